// Placing the start window's controls: the window and its banner, the
// calculation-error panel, the board and the name line, the history grid,
// the prompt and the job list.
#include "start/start_form.h"

#include "start/start_form_parts.h"
#include "start/start_history.h"

#include "platform/core/palette.h"
#include "platform/ui/color.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace start {

using namespace detail;

void QRT95StartFrm::layoutWindow()
{
    const double W = Width();
    const double H = Height();
    setFontName(QStringLiteral("ＭＳ ゴシック"));
    setFontSize(fit(5));
    setCaption(QStringLiteral("zizeスタート"));
    setBackColor(vb::palette::kGrey);
    setForeColor(vb::palette::kBlue);
    setBorderStyle(1);
    setLeft(st().FrmLeftSave != 0 ? st().FrmLeftSave : (vbui::Screen::Width() - W) / 2);
    setTop(0);

    // Start picture, centred.
    QRT95StartPic1->setWidth(0.9 * W);
    QRT95StartPic1->setHeight(0.8 * H);
    QRT95StartPic1->setLeft((W - QRT95StartPic1->Width()) / 2);
    QRT95StartPic1->setTop((H - QRT95StartPic1->Height()) / 2);
    const double picL = QRT95StartPic1->Left(), picT = QRT95StartPic1->Top();
    const double picW = QRT95StartPic1->Width(), picH = QRT95StartPic1->Height();

    layoutBanner(picL, picT, picW, H);
    layoutCalcPanel(picL);
    ctlVisible(GridKojiList, false);
    // The prompt is placed now; the name line under it and the board are laid out later.
    KojiSelectIfmLabel->setTop(LabelTytle1->Top() + 1.5 * LabelTytle1->Height());
    const double nameLineTop = KojiSelectIfmLabel->Top() + 2 * KojiSelectIfmLabel->Height();
    pendingBoard_ = [this, picW, nameLineTop] {
        // The frame's font with the board: a group box measures its title at every font change.
        // Size before name: the board's Gothic labels use this size too.
        WorkFrame->setFontSize(fit(6));
        WorkFrame->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        layoutBoard(picW);
        layoutNameLine(picW, nameLineTop);
        // Placed under the prompt meanwhile: again, now that their sizes are known.
        if (underPromptPlaced_)
            placeUnderPrompt();
    };
    layoutHistory(W, picT + picH);
}

void QRT95StartFrm::layoutBanner(double picL, double picT, double picW, double H)
{
    const double wA = TextWidth(QStringLiteral("A"));
    const double hA = TextHeight(QStringLiteral("A"));
    const double picH = QRT95StartPic1->Height();
    MarloImage->setHeight(2 * hA);
    MarloImage->setWidth(25 * wA);
    MarloImage->setLeft(picW - MarloImage->Width() - wA);
    MarloImage->setTop(picH - MarloImage->Height() - wA);
    paintVideoPicture();

    // Release date and version, each with its shadow 30 twips up and left.
    for (vbui::Label* l : {NenGaPPiLabel1, NenGaPPiLabel2}) {
        l->setCaption(QStringLiteral("2025/04/09"));
        l->setFontSize(fit(7));
        l->setFontBold(true);
        l->setFontItalic(false);
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setBorderStyle(0);
    }
    NenGaPPiLabel1->setForeColor(kBlack);
    NenGaPPiLabel2->setForeColor(vb::palette::kRed);
    NenGaPPiLabel1->setTop(0.9 * H + 100);
    NenGaPPiLabel1->setLeft(picL + picW - TextWidth(QStringLiteral("0000/00/00000:00")));
    NenGaPPiLabel2->setTop(NenGaPPiLabel1->Top() - 30);
    NenGaPPiLabel2->setLeft(NenGaPPiLabel1->Left() - 30);
    for (vbui::Label* l : {VerLabel1, VerLabel2}) {
        l->setCaption(QStringLiteral("Ver..3-VeZ"));
        l->setFontSize(2 * fit(8));
        l->setFontBold(true);
        l->setFontItalic(false);
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setBorderStyle(0);
    }
    VerLabel1->setForeColor(kBlack);
    VerLabel2->setForeColor(0xFFFF80);
    VerLabel1->setTop(picT - VerLabel1->Height());
    VerLabel1->setLeft(picL + picW - VerLabel1->Width());
    VerLabel2->setTop(VerLabel1->Top() - 30);
    VerLabel2->setLeft(VerLabel1->Left() - 30);
    VerLabel2->raise();
}

void QRT95StartFrm::layoutCalcPanel(double picL)
{
    const double b = FuncCom(0).Height();
    CalcErrorLabel->setFontName(QStringLiteral("ＭＳ ゴシック"));
    CalcErrorLabel->setFontSize(fit(5));
    CalcErrorLabel->setWidth(TextWidth(QStringLiteral("開発者のプログラムミスにより、以下の無効な式が発 ")));
    CalcErrorLabel->setHeight(4 * TextHeight(QStringLiteral("開発者")));
    ImageCalcError->setWidth(TextWidth(QStringLiteral("開発者")));
    ImageCalcError->setHeight(CalcErrorLabel->Height());
    CalcErrorList->setFontName(QStringLiteral("ＭＳ ゴシック"));
    CalcErrorList->setFontSize(fit(5));
    CalcErrorList->setWidth(CalcErrorLabel->Width() + ImageCalcError->Width());
    CalcErrorList->setHeight(CalcErrorList->Width() / 3);
    ComCalcErrorPrint->setWidth(CalcErrorList->Width() / 3);
    ComCalcErrorPrint->setHeight(ComCalcErrorPrint->Width() / 5);
    ComCalcErrorClose->setWidth(ComCalcErrorPrint->Width());
    ComCalcErrorClose->setHeight(ComCalcErrorPrint->Height());
    CalcErrorPicture->setWidth(1.1 * CalcErrorList->Width());
    CalcErrorPicture->setHeight(CalcErrorLabel->Height() + CalcErrorList->Height() + 2 * ComCalcErrorPrint->Height()
                                + b);
    // The board frame's designed top, before the name line moves it.
    CalcErrorPicture->setLeft((QRT95StartPic1->Width() - CalcErrorPicture->Width()) / 2 + picL);
    CalcErrorPicture->setTop(b / 3 + 1500);
    ImageCalcError->setLeft((CalcErrorPicture->Width() - ImageCalcError->Width() - CalcErrorLabel->Width()) / 2);
    ImageCalcError->setTop(b / 3);
    CalcErrorLabel->setLeft(ImageCalcError->Left() + ImageCalcError->Width());
    CalcErrorLabel->setTop(ImageCalcError->Top());
    CalcErrorList->setLeft(ImageCalcError->Left());
    CalcErrorList->setTop(ImageCalcError->Top() + ImageCalcError->Height() + b / 3);
    ComCalcErrorPrint->setLeft(CalcErrorList->Left() + ComCalcErrorPrint->Width() / 3);
    ComCalcErrorClose->setLeft(ComCalcErrorPrint->Left() + 4.0 / 3.0 * ComCalcErrorPrint->Width());
    ComCalcErrorPrint->setTop(CalcErrorList->Top() + CalcErrorList->Height() + b / 6);
    ComCalcErrorClose->setTop(ComCalcErrorPrint->Top());
    CalcErrorPicture->raise();
}

void QRT95StartFrm::layoutBoard(double picW)
{
    // 27 narrow labels side by side, centred in a frame 28 labels wide. They
    // are 1.6 by 11.5 "国" of the window's font, and larger where a caption
    // would not fit whole in the label's own font.
    double needW = 0, needH = 0;
    // The captions share most of their characters and rules: each line is measured once per font.
    QHash<QString, double> advances;
    for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
        vbui::Label& l = WorkLabel(k);
        l.setFontSize(fit(6));
        const QFontMetricsF fm(l.font());
        const QString fontKey = l.font().key();
        const QStringList lines = l.Caption().split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString key = fontKey + QLatin1Char('\n') + line;
            auto it = advances.constFind(key);
            if (it == advances.cend())
                it = advances.insert(key, fm.horizontalAdvance(line));
            needW = std::max(needW, *it);
        }
        // As laid out: lines of a fallback font (the rules "│") are taller than the label font's.
        const QRectF laid = fm.boundingRect(QRectF(0, 0, 1e5, 1e5), Qt::AlignLeft | Qt::AlignTop, l.Caption());
        needH = std::max({needH, lines.size() * fm.lineSpacing(), laid.height()});
    }
    // The label's border and the pixels it keeps clear beside its caption, in whole pixels: a
    // label a fraction too narrow wraps its step number.
    vbui::Label& l1 = WorkLabel(1);
    const QSize margins = l1.CaptionMargins();
    needW = std::ceil(needW + margins.width()) * TwipsPerPixelX();
    needH = std::ceil(needH + margins.height() + 1) * TwipsPerPixelY();
    l1.setWidth(std::max(1.6 * TextWidth(QStringLiteral("国")), needW));
    l1.setHeight(std::max(11.5 * TextHeight(QStringLiteral("国")), needH));
    WorkFrame->setWidth(28 * l1.Width());
    WorkFrame->setHeight(1.2 * l1.Height());
    WorkFrame->setLeft((picW - WorkFrame->Width()) / 2);
    l1.setTop(1.5 * TextHeight(QStringLiteral("*")));
    l1.setLeft((WorkFrame->Width() - 27 * l1.Width()) / 2);
    for (int k = 2; k <= qrt95::kBoardSteps; ++k) {
        vbui::Label& l = WorkLabel(k);
        l.setWidth(l1.Width());
        l.setHeight(l1.Height());
        l.setTop(l1.Top());
        l.setLeft(WorkLabel(k - 1).Left() + WorkLabel(k - 1).Width());
    }
}

namespace {

// What a text box needs besides its text: frame and inner margins, in pixels.
QSize boxPadding(const vbui::TextBox* box)
{
    const QFontMetrics fm(box->font());
    const QSize hint = box->sizeHint();
    return {hint.width() - 17 * fm.horizontalAdvance(QLatin1Char('x')), hint.height() - fm.height()};
}

} // namespace

void QRT95StartFrm::layoutNameLine(double picW, double top)
{
    // The boxes are twenty "国" and "1996/11/2300" (or a full-width date) wide and 1.1 "国" high in
    // the window's font, and larger where their own font and frame need more
    // to show a whole name or date.
    const double r = TextHeight(QStringLiteral("国"));
    const double tppX = TwipsPerPixelX(), tppY = TwipsPerPixelY();
    KojiMeiLabel->setFontSize(fit(6));
    KojiMeiLabel->setAutoSize(true);
    KojiMeiLabel->setBackStyle(0);
    KojiMeiLabel->setLeft(0);
    KojiMeiText->setFontSize(fit(5));
    SekiDayText->setFontSize(fit(6));
    const QString twenty(20, QChar(0x56FD));
    // the date box also shows a date typed as the prompt's full-width example, with the
    // margin of the design's "00"
    const QString sampleDate = QStringLiteral("1996/11/2300");
    const QString typedDate = QStringLiteral("２００８-０８-１５00");
    const QSize namePad = boxPadding(KojiMeiText), datePad = boxPadding(SekiDayText);
    const double nameText = QFontMetricsF(KojiMeiText->font()).horizontalAdvance(twenty);
    const double dateText = std::max(QFontMetricsF(SekiDayText->font()).horizontalAdvance(sampleDate),
                                     QFontMetricsF(SekiDayText->font()).horizontalAdvance(typedDate));
    const double boxH = std::max({1.1 * r, (QFontMetricsF(KojiMeiText->font()).height() + namePad.height()) * tppY,
                                  (QFontMetricsF(SekiDayText->font()).height() + datePad.height()) * tppY});
    KojiMeiText->setWidth(std::max(TextWidth(twenty), (nameText + namePad.width()) * tppX));
    KojiMeiText->setHeight(boxH);
    KojiInpPic->setWidth(WorkFrame->Width());
    KojiInpPic->setHeight(1.1 * KojiMeiText->Height());
    KojiInpPic->setTop(top);
    KojiInpPic->setLeft((picW - KojiInpPic->Width()) / 2);
    SekiDayText->setWidth(
        std::max({TextWidth(sampleDate), TextWidth(typedDate), (dateText + datePad.width()) * tppX}));
    SekiDayText->setHeight(KojiMeiText->Height());
    SekiDayText->setLeft(KojiInpPic->Width() - SekiDayText->Width());
    SekiDayLabel->setFontSize(fit(6));
    SekiDayLabel->setAutoSize(true);
    SekiDayLabel->setBackStyle(0);
    SekiDayLabel->setLeft(KojiInpPic->Width() - SekiDayText->Width() - SekiDayLabel->Width()
                          - TextWidth(QStringLiteral("*")));
    KojiMeiText->setLeft(KojiMeiLabel->Width());
    KojiMeiText->setTop((KojiInpPic->Height() - KojiMeiText->Height()) / 2);
    SekiDayText->setTop(KojiMeiText->Top());
    KojiMeiLabel->setTop((KojiInpPic->Height() - KojiMeiLabel->Height()) / 2);
    SekiDayLabel->setTop(KojiMeiLabel->Top());
    WorkFrame->setTop(KojiInpPic->Top() + 3 * KojiInpPic->Height());
}

void QRT95StartFrm::layoutHistory(double W, double picBottom)
{
    const double wStar = TextWidth(QStringLiteral("*"));
    const double hStar = TextHeight(QStringLiteral("*"));
    ComKosinRireki->setWidth(W / 5);
    ComKosinRireki->setHeight(ComKosinRireki->Width() / 8);
    ComKosinRireki->setLeft(wStar / 3);
    ComKosinRireki->setTop(wStar / 6);
    // The grid is measured now, in the window's font as it is, and laid out and filled later.
    const double left = ComKosinRireki->Left(), top = ComKosinRireki->Top() + ComKosinRireki->Height();
    const double col0 = std::round(TextWidth(QStringLiteral("01/123/")));
    const double col1 = std::round(108 * TextWidth(QStringLiteral("8")));
    pendingHistory_ = [this, W, picBottom, hStar, left, top, col0, col1] {
        makeHistoryGrid();
        GridKosin->setWidth(0.98 * W);
        GridKosin->setHeight(picBottom);
        GridKosin->setLeft(left);
        GridKosin->setTop(top);
        GridKosin->setScrollBars(3);
        GridKosin->setFixedRows(1);
        GridKosin->setFixedCols(1);
        GridKosin->setRowHeight(-1, std::round(2 * hStar));
        GridKosin->setRowHeight(0, std::round(hStar));
        GridKosin->setColWidth(0, col0);
        GridKosin->setColWidth(1, col1);
        GridKosin->setColAlignment(0, vbui::flexAlignLeftCenter);
        GridKosin->setColAlignment(1, vbui::flexAlignLeftCenter);
        fillHistory();
        GridKosin->raise();
        ComKosinRireki->raise();
    };
}

void QRT95StartFrm::makeHistoryGrid()
{
    if (GridKosin)
        return;
    GridKosin = new vbui::FlexGrid(this, 512, 2);
    GridKosin->hide();
    // In the tab chain after the history button.
    QWidget::setTabOrder(ComKosinRireki, GridKosin);
    QWidget::setTabOrder(GridKosin, CalcErrorList);
}

namespace {

void runPending(std::function<void()>& pending)
{
    if (!pending)
        return;
    const std::function<void()> run = std::move(pending);
    pending = nullptr;
    run();
}

} // namespace

void QRT95StartFrm::prepareHistory() { runPending(pendingHistory_); }

void QRT95StartFrm::prepareBoard() { runPending(pendingBoard_); }

void QRT95StartFrm::prepareJobRows() { runPending(pendingRows_); }

void QRT95StartFrm::keepHeadRow(vbui::FlexGrid* g, int cols)
{
    // The head row stays in place while the rows scroll: the table's own header shows it.
    QStringList heads;
    for (int c = 0; c < cols; ++c)
        heads << g->TextMatrix(0, c);
    g->setHorizontalHeaderLabels(heads);
    QHeaderView* head = g->horizontalHeader();
    head->setFont(g->font());
    head->setDefaultAlignment(Qt::AlignCenter);
    head->setFixedHeight(std::max(1, g->rowHeight(1)));
    head->setSectionResizeMode(QHeaderView::Fixed);
    head->show();
    g->setRowHidden(0, true);
}

void QRT95StartFrm::fillHistory()
{
    GridKosin->setTextArray(0, QStringLiteral("日付＼"));
    GridKosin->setTextArray(1, QStringLiteral("　 更     　新　     内     　容　 "));
    const QString drive = st().PrgDrive.isEmpty() ? st().CurrentDrive : st().PrgDrive;
    const int roomForFile = kHistoryRows - 1 - kBuiltinHistoryCount;
    const auto fileEntries = readHistoryFile(drive + qrt95::kProgramFolder + QStringLiteral("kousinrireki.d8e"), roomForFile);
    int n = 0;
    for (const auto& e : fileEntries) {
        ++n;
        GridKosin->setTextMatrix(n, 0, e.date);
        GridKosin->setTextMatrix(n, 1, e.text);
    }
    const auto builtin = builtinHistory();
    for (int k = 1; k <= builtin.size(); ++k) {
        GridKosin->setTextMatrix(n + k, 0, builtin[k - 1].date);
        GridKosin->setTextMatrix(n + k, 1, builtin[k - 1].text);
    }
    keepHeadRow(GridKosin, 2);
    historyTopRow = n + kHistoryScrollEntry;
    GridKosin->setTopRow(historyTopRow);
}

void QRT95StartFrm::paintVideoPicture()
{
    // Drawn at the picture's own size in the bold face of 実行, so it needs no font of its own.
    QPixmap pm(MarloImage->contentsRect().size());
    pm.fill(QColor(0, 32, 96));
    QPainter p(&pm);
    p.setPen(vbui::toQColor(vb::palette::kWhite));
    p.setFont(vbui::makeFont(QStringLiteral("ＭＳ ゴシック"), fit(5), true));
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("▶ 操作説明動画"));
    p.end();
    MarloImage->setPicture(pm);
}

void QRT95StartFrm::paintStartPicture()
{
    // Blue at the top fading to black, a row at a time.
    QRT95StartPic1->Cls();
    QRT95StartPic1->setBackdrop([](QPainter& p, QSize size) {
        const int fading = std::min(size.height(), 254);
        for (int y = 0; y < fading; ++y)
            p.fillRect(0, y, size.width(), 1, QColor(0, 0, 255 - (y + 1)));
        p.fillRect(0, fading, size.width(), size.height() - fading, Qt::black);
    });
}

// ---------------------------------------------------------------- prompt and job list

QString QRT95StartFrm::listPrompt() const
{
    return QStringLiteral("工事ファイルを選んで下さい｡(現在") + ctx().DriveInUse.toUpper() + ctx().DataFolder
        + QLatin1Char(')');
}

void QRT95StartFrm::setPrompt(const QString& caption)
{
    KojiSelectIfmLabel->setCaption(caption);
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
}

void QRT95StartFrm::DSp_KojiSelectIfmLabel()
{
    KojiSelectIfmLabel->setFontSize(fit(8));
    KojiSelectIfmLabel->setForeColor(rgb(255, 255, 0));
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    KojiSelectIfmLabel->setTop(LabelTytle1->Top() + 1.25 * LabelTytle1->Height());
    placeUnderPrompt();
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::placeUnderPrompt()
{
    underPromptPlaced_ = true;
    KojiInpPic->setTop(KojiSelectIfmLabel->Top() + 1.5 * KojiSelectIfmLabel->Height());
    // Six buttons exactly as wide as the name line.
    const double iw = KojiInpPic->Width();
    double left = KojiInpPic->Left();
    for (int i = 0; i <= 5; ++i) {
        vbui::CommandButton& b = FuncCom(i);
        b.setWidth(i == 2 || i == 3 ? iw / 10 : iw / 5);
        b.setHeight(KojiMeiText->Height());
        b.setTop(KojiInpPic->Top() + 1.5 * KojiInpPic->Height());
        b.setLeft(left);
        left += b.Width();
    }
    WorkFrame->setTop(KojiInpPic->Top() + 3 * KojiInpPic->Height());
}

void QRT95StartFrm::Dsp_KojiDirList()
{
    const double h = TextHeight(QStringLiteral("事"));
    const double d = TextWidth(QStringLiteral("8"));
    setPrompt(KojiSelectIfmLabel->Caption() != kCopyPrompt ? listPrompt() : kCopyPrompt);

    vbui::FlexGrid* g = GridKojiList;
    g->setFontName(QStringLiteral("ＭＳ ゴシック"));
    g->setFontSize(fit(6));
    g->setTop(KojiSelectIfmLabel->Top() + KojiSelectIfmLabel->Height() + h / 3);
    g->setCols(3);
    g->setFillStyle(0);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setRows(qrt95::kMaxJobs + 1);
    g->setScrollBars(2);
    g->setColWidth(0, std::round(8 * d));
    g->setColWidth(1, std::round(52 * d));
    g->setColWidth(2, std::round(14 * d));
    g->setWidth(76 * d);
    g->setRowHeight(-1, std::round(1.12 * h * fit(6) / fit(5)));
    g->setHeight(16 * g->RowHeight(1));
    g->setLeft((QRT95StartPic1->Width() - g->Width()) / 2);
    g->setColAlignment(0, vbui::flexAlignCenterCenter);
    g->setColAlignment(1, vbui::flexAlignLeftCenter);
    g->setColAlignment(2, vbui::flexAlignLeftCenter);
    g->setTextArray(0, QStringLiteral("工事№"));
    g->setTextArray(1, QStringLiteral("工　　  事　  　名　  　称"));
    g->setTextArray(2, QStringLiteral("積算年月日"));
    keepHeadRow(g, 3);
    layoutListButtons();
    DataDrvCHNGcom->setCaption(QStringLiteral("ドライブ変更(現在") + st().DataDrive.toUpper() + ctx().DataFolder
                               + QLatin1Char(')'));
}

void QRT95StartFrm::layoutListButtons()
{
    // Five buttons under the grid, together exactly as wide as it.
    const vbui::FlexGrid* g = GridKojiList;
    const double h = TextHeight(QStringLiteral("事"));
    const double w = LabelTytle2->Width() / 7;
    const double top = g->Top() + g->Height() + 1.5 * h / 5;
    const double gl = g->Left();
    const struct {
        vbui::CommandButton* b;
        double size, width, left;
    } row[] = {
        {KojiOkCom, fit(5), w, gl},
        {DataDELCom, fit(5), w, gl + w},
        {DataDrvCHNGcom, fit(2), 2.5 * w, gl + 2 * w},
        {copyfilecom, fit(5), g->Width() - 5.5 * w, gl + 4.5 * w},
        {KojiEndCom, fit(5), w, gl + 4.5 * w + (g->Width() - 5.5 * w)},
    };
    for (const auto& x : row) {
        x.b->setFontSize(x.size);
        x.b->setWidth(x.width);
        x.b->setLeft(x.left);
        x.b->setHeight(1.5 * h);
        x.b->setTop(top);
        ctlVisible(x.b, true);
    }
}

} // namespace start
