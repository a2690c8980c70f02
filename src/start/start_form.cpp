#include "start/start_form.h"

#include "start/start_board.h"
#include "start/start_history.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"

#include <utility>
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/plan_view_state.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace start {

namespace {

constexpr int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr int kGrey = rgb(128, 128, 128);
constexpr int kWhite = rgb(255, 255, 255);
constexpr int kSilver = rgb(192, 192, 192);
constexpr int kCyan = rgb(0, 255, 255);
constexpr int kBlack = 0;
constexpr int kBoxCyan = 0xFFFF00;   // &HFFFF00
constexpr int kButtonText = static_cast<int>(0x80000012);

const QString kCopyPrompt = QStringLiteral("コピー先を指示して下さい｡");
const QString kBoardPrompt = QStringLiteral("← →キー＋[Ret]で処理を選んで下さい");
const QString kTitleCaption = QStringLiteral("zize「Frameqs」");

std::function<QDateTime()>& clockFn()
{
    static std::function<QDateTime()> f = [] { return QDateTime::currentDateTime(); };
    return f;
}

auto& ctx() { return qrt95::jobContext(); }

void ctlVisible(vbui::Control* c, bool v) { c->setVisible(v); }
void ctlEnabled(vbui::Control* c, bool e) { c->setEnabled(e); }
qrt95::RunState& st() { return qrt95::runState(); }

QPixmap videoPixmap()
{
    QPixmap pm(250, 40);
    pm.fill(QColor(0, 32, 96));
    QPainter p(&pm);
    p.setPen(QColor(255, 255, 255));
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("▶ 操作説明動画"));
    return pm;
}

} // namespace

// ---------------------------------------------------------------- setup

QRT95StartFrm::QRT95StartFrm() : vbui::Form(kName)
{
    buildControls();
    qApp->installEventFilter(this);
}

QRT95StartFrm::~QRT95StartFrm()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void QRT95StartFrm::registerForm() { vbui::Forms::registerForm<QRT95StartFrm>(kName); }

void QRT95StartFrm::setClock(std::function<QDateTime()> clock)
{
    clockFn() = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void QRT95StartFrm::setProgramEnd(std::function<void()> end) { qrt95::setProgramEnd(std::move(end)); }

QString QRT95StartFrm::videoAddress()
{
    const QString env = qEnvironmentVariable("FRAMEQS_VIDEO_URL");
    if (!env.isEmpty())
        return env.trimmed();
    QString addr;
    try {
        const QString path = programFolder() + QStringLiteral("VideoUrl.dat");
        if (!qrt95::runState().PrgDrive.isEmpty() && vb::FileExists(path)) {
            vb::InputFile f(path);
            f.input(addr);
        }
    } catch (const vb::Error&) {
        addr.clear();
    }
    return addr.trimmed();
}

void QRT95StartFrm::buildControls()
{
    using namespace vbui;
    ComKosinRireki = new CommandButton(this, QStringLiteral("更新履歴"));
    ComKosinRireki->setStyle(1);
    ComKosinRireki->setBackColor(0xC0C0C0);
    GridKosin = new FlexGrid(this, 512, 2);

    QRT95StartPic1 = new PictureBox(this);
    QRT95StartPic1->setFillColor(0x800000);
    QRT95StartPic1->setBorderStyle(0);

    CalcErrorPicture = new PictureBox(this);
    ImageCalcError = new Image(CalcErrorPicture);
    ImageCalcError->setStretch(true);
    ImageCalcError->setPicture(qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    CalcErrorLabel = new Label(CalcErrorPicture,
        QStringLiteral("開発者のプログラムミスにより以下の無効な計算式が発生しました。この行の計算値は空白にしています。"
                       "[計算書編集及び印刷]で正確な計算式にして下さい。また、この内容を御一報下さい。早々に対応します。"));
    CalcErrorLabel->setWordWrap(true);
    CalcErrorList = new ListBox(CalcErrorPicture);
    ComCalcErrorPrint = new CommandButton(CalcErrorPicture, QStringLiteral("内容を印刷"));
    ComCalcErrorClose = new CommandButton(CalcErrorPicture, QStringLiteral("閉じる"));

    DragPicture = new PictureBox(QRT95StartPic1);
    DragPicture->setBackColor(0xFFFFC0);
    DragPicture->setBorderStyle(0);
    GridKojiList = new FlexGrid(QRT95StartPic1, 513, 3);

    const char* funcCaptions[] = {"ファイル操作", "", "▲", "▼", "土工事処理", "終了"};
    for (int i = 0; i <= 5; ++i) {
        auto* b = new CommandButton(QRT95StartPic1, QString::fromUtf8(funcCaptions[i]));
        b->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        b->setHeight(375);
        FuncCom.add(i, b);
    }
    auto bigButton = [this](const QString& cap, bool bold) {
        auto* b = new CommandButton(QRT95StartPic1, cap);
        b->setFontName(QStringLiteral("ＭＳ ゴシック"));
        b->setFontSize(10.5);
        b->setFontBold(bold);
        return b;
    };
    KojiOkCom = bigButton(QStringLiteral("実行"), true);
    KojiEndCom = bigButton(QStringLiteral("終了"), true);
    DataDELCom = bigButton(QStringLiteral("ﾃﾞｰﾀ削除"), false);
    DataDrvCHNGcom = bigButton(QStringLiteral("ﾃﾞｰﾀﾄﾞﾗｲﾌﾞ変更"), false);
    copyfilecom = bigButton(QStringLiteral("コピー"), false);

    KojiInpPic = new PictureBox(QRT95StartPic1);
    KojiInpPic->setBorderStyle(0);
    KojiMeiLabel = new Label(KojiInpPic, QStringLiteral(" 工事名"));
    KojiMeiText = new TextBox(KojiInpPic, QString(20, QChar(0x56FD)));
    KojiMeiText->setBackColor(kWhite);
    KojiMeiText->setForeColor(kBlack);
    SekiDayLabel = new Label(KojiInpPic, QStringLiteral("積算年月日"));
    SekiDayLabel->setAlignment(vbCenter);
    SekiDayText = new TextBox(KojiInpPic, QStringLiteral("1996/11/23"));
    SekiDayText->setBackColor(kWhite);
    SekiDayText->setForeColor(kBlack);

    WorkFrame = new Frame(QRT95StartPic1, QStringLiteral("作業進捗状況"));
    WorkFrame->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    WorkFrame->setForeColor(0xFFFFFF);
    for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
        auto* l = new Label(WorkFrame, verticalCaption(workLabelCaption(k)));
        l->setAlignment(vbCenter);
        l->setBorderStyle(k == 18 ? 0 : 1);
        l->setFontName(k == 1 || k == 20 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック"));
        WorkLabel.add(k, l);
    }

    MarloImage = new Image(QRT95StartPic1);
    MarloImage->setStretch(true);
    MarloImage->setBorderStyle(1);
    MarloImage->setPicture(videoPixmap());

    KojiSelectIfmLabel = new Label(QRT95StartPic1, QStringLiteral("工事ファイルを選んで下さい。"));
    KojiSelectIfmLabel->setBackStyle(0);
    KojiSelectIfmLabel->setAutoSize(true);
    KojiSelectIfmLabel->setFontSize(12);
    LabelTytle1 = new Label(QRT95StartPic1, kTitleCaption);
    LabelTytle2 = new Label(QRT95StartPic1, kTitleCaption);
    for (Label* l : {LabelTytle1, LabelTytle2}) {
        l->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        l->setFontSize(28.5);
        l->setAutoSize(true);
        l->setBackStyle(0);
    }
    LabelTytle1->setForeColor(kBlack);
    LabelTytle2->setForeColor(0xC00000);
    LabelTytle2->raise();

    NenGaPPiLabel1 = new Label(this);
    NenGaPPiLabel2 = new Label(this);
    VerLabel1 = new Label(this, QStringLiteral("Ver　３．０"));
    VerLabel2 = new Label(this, QStringLiteral("Ver　３．０"));

    // Events.
    ComKosinRireki->onClick = [this] { ComKosinRireki_Click(); };
    ComCalcErrorClose->onClick = [this] { ComCalcErrorClose_Click(); };
    ComCalcErrorPrint->onClick = [this] { ComCalcErrorPrint_Click(); };
    KojiOkCom->onClick = [this] { KojiOkCom_Click(); };
    KojiEndCom->onClick = [this] { KojiEndCom_Click(); };
    DataDELCom->onClick = [this] { DataDELCom_Click(); };
    DataDrvCHNGcom->onClick = [this] { DataDrvCHNGcom_Click(); };
    copyfilecom->onClick = [this] { copyfilecom_Click(); };
    GridKojiList->onClick = [this] { GridKojiList_Click(); };
    GridKojiList->onDblClick = [this] { GridKojiList_DblClick(); };
    GridKojiList->onKeyPress = [this](int& k) { GridKojiList_KeyPress(k); };
    GridKojiList->onGotFocus = [this] { GridKojiList_GotFocus(); };
    GridKojiList->onMouseDown = [this](int b, int s, double x, double y) { GridKojiList_MouseDown(b, s, x, y); };
    GridKojiList->onMouseMove = [this](int b, int s, double x, double y) { GridKojiList_MouseMove(b, s, x, y); };
    GridKojiList->onDragDrop = [this](vbui::Control*, double x, double y) { GridKojiList_DragDrop(x, y); };
    DragPicture->onMouseMove = [this](int b, int s, double x, double y) { DragPicture_MouseMove(b, s, x, y); };
    WorkLabel.onClick = [this](int k) { WorkLabel_Click(k); };
    QRT95StartPic1->onKeyDown = [this](int& k, int s) { QRT95StartPic1_KeyDown(k, s); };
    QRT95StartPic1->onKeyPress = [this](int& k) { QRT95StartPic1_KeyPress(k); };
    FuncCom.onClick = [this](int i) { FuncCom_Click(i); };
    FuncCom.onLostFocus = [this](int i) { FuncCom_LostFocus(i); };
    KojiMeiText->onClick = [this] { KojiMeiText_Click(); };
    KojiMeiText->onGotFocus = [this] { KojiMeiText_GotFocus(); };
    KojiMeiText->onKeyPress = [this](int& k) { KojiMeiText_KeyPress(k); };
    KojiMeiText->onLostFocus = [this] { KojiMeiText_LostFocus(); };
    SekiDayText->onClick = [this] { SekiDayText_Click(); };
    SekiDayText->onGotFocus = [this] { SekiDayText_GotFocus(); };
    SekiDayText->onKeyPress = [this](int& k) { SekiDayText_KeyPress(k); };
    SekiDayText->onLostFocus = [this] { SekiDayText_LostFocus(); };
    LabelTytle2->onClick = [this] { LabelTytle2_Click(); };
    MarloImage->onClick = [this] { MarloImage_Click(); };
    VerLabel2->onClick = [] {};
    QRT95StartPic1->setFocusPolicy(Qt::StrongFocus);
}

QString QRT95StartFrm::verticalCaption(const QString& caption)
{
    if (caption.size() < 3)
        return caption;
    const bool digits = caption.right(2).at(0).isDigit() && caption.right(2).at(1).isDigit();
    const QString body = digits ? caption.left(caption.size() - 2) : caption;
    QStringList lines;
    for (QChar c : body)
        lines << QString(c);
    if (digits)
        lines << caption.right(2);
    return lines.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- load

void QRT95StartFrm::Form_Load()
{
    qrt95::setCurForm(this);
    float fitTable[13] = {};
    float w = 0, h = 0;
    qrt95::Form_FitScreen(*this, fitTable, w, h);
    for (int i = 0; i < 12; ++i) {
        ScrnFit[static_cast<size_t>(i)] = fitTable[i + 1];
        qrt95::formState().ScrnFit[i + 1] = fitTable[i + 1];
    }
    layoutWindow();
    fillHistory();

    if (st().PrgDrive.isEmpty())
        DriveLetterType = recordDriveKinds();
    else
        DriveLetterType = QStringList(26, QString());

    // Initial states: everything but the history button and the labels hidden.
    ctlVisible(GridKosin, false);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{
             SekiDayText, KojiMeiLabel, SekiDayLabel, KojiOkCom, DataDrvCHNGcom, DataDELCom, copyfilecom, KojiEndCom,
             GridKojiList, KojiSelectIfmLabel, KojiInpPic, WorkFrame, KojiMeiText, QRT95StartPic1, LabelTytle2,
             LabelTytle1, CalcErrorPicture})
        ctlVisible(c, false);
    ctlEnabled(KojiOkCom, false);
    ctlEnabled(DataDELCom, false);
    ctlEnabled(copyfilecom, false);
    for (int i = 0; i <= 5; ++i) {
        ctlVisible(&FuncCom(i), false);
        FuncCom(i).setFontSize(fit(5));
    }

    qrt95::calcErrors().SikiErrBasyo.clear();
    qrt95::calcErrors().SikiErrBasyoRow = 0;

    // The work-step windows start afresh.
    static const char* const kStepForms[] = {
        "frmIFMqrtEdit", "SyokiSetFrm", "frmCLM", "frmKJS", "frmWALL", "frmDoor", "FrmBeam", "frmKISO",
        "frmKyokai", "FrmSlab", "FrmKisoList", "FrmCFTlist", "FrmCLMlist", "FrmBEMlist", "FrmSLBList",
        "FrmWAllList", "FrmKDNList", "FrmDoorList", "FrmKeisanIFM", "frmKisoKeisan", "FrmCLMkeisan",
        "FrmBEAMkeisan", "FrmSLABkeisan", "FrmWALLkeisan", "FrmKaidankeisan", "frmSyukeiHyo", "FrmINSATU"};
    for (const char* name : kStepForms)
        vbui::Forms::unload(QString::fromUtf8(name));
}

void QRT95StartFrm::layoutWindow()
{
    const double W = Width();
    const double H = Height();
    setFontName(QStringLiteral("ＭＳ ゴシック"));
    setFontSize(fit(5));
    setCaption(QStringLiteral("zizeスタート"));
    setBackColor(0x808080);
    setForeColor(0xFF0000);
    setBorderStyle(1);
    setLeft(st().FrmLeftSave != 0 ? st().FrmLeftSave : (vbui::Screen::Width() - W) / 2);
    setTop(0);

    const double wA = TextWidth(QStringLiteral("A"));
    const double hA = TextHeight(QStringLiteral("A"));
    const double wStar = TextWidth(QStringLiteral("*"));
    const double hStar = TextHeight(QStringLiteral("*"));
    const double c = TextWidth(QStringLiteral("国"));
    const double r = TextHeight(QStringLiteral("国"));

    // Start picture, centred.
    QRT95StartPic1->setWidth(0.9 * W);
    QRT95StartPic1->setHeight(0.8 * H);
    QRT95StartPic1->setLeft((W - QRT95StartPic1->Width()) / 2);
    QRT95StartPic1->setTop((H - QRT95StartPic1->Height()) / 2);
    const double picL = QRT95StartPic1->Left(), picT = QRT95StartPic1->Top();
    const double picW = QRT95StartPic1->Width(), picH = QRT95StartPic1->Height();

    WorkFrame->setFontSize(fit(6));

    MarloImage->setHeight(2 * hA);
    MarloImage->setWidth(25 * wA);
    MarloImage->setLeft(picW - MarloImage->Width() - wA);
    MarloImage->setTop(picH - MarloImage->Height() - wA);

    // Release date and version.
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
    NenGaPPiLabel2->setForeColor(0xFF);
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

    // Calculation-error panel.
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

    ctlVisible(GridKojiList, false);

    // Work-progress board: 27 narrow labels side by side, centred in the frame.
    vbui::Label& l1 = WorkLabel(1);
    l1.setFontSize(fit(6));
    l1.setWidth(1.6 * c);
    l1.setHeight(11.5 * r);
    WorkFrame->setWidth(28 * l1.Width());
    WorkFrame->setHeight(1.2 * l1.Height());
    WorkFrame->setLeft((picW - WorkFrame->Width()) / 2);
    l1.setTop(1.5 * hStar);
    l1.setLeft((WorkFrame->Width() - 27 * l1.Width()) / 2);
    for (int k = 2; k <= qrt95::kBoardSteps; ++k) {
        vbui::Label& l = WorkLabel(k);
        l.setFontSize(l1.FontSize());
        l.setWidth(l1.Width());
        l.setHeight(l1.Height());
        l.setTop(l1.Top());
        l.setLeft(WorkLabel(k - 1).Left() + WorkLabel(k - 1).Width());
    }

    // Job name line.
    KojiMeiLabel->setFontSize(fit(6));
    KojiMeiLabel->setAutoSize(true);
    KojiMeiLabel->setBackStyle(0);
    KojiMeiLabel->setLeft(0);
    KojiMeiText->setFontSize(fit(5));
    KojiMeiText->setWidth(TextWidth(QString(20, QChar(0x56FD))));
    KojiMeiText->setHeight(1.1 * r);
    KojiSelectIfmLabel->setTop(LabelTytle1->Top() + 1.5 * LabelTytle1->Height());
    KojiInpPic->setWidth(WorkFrame->Width());
    KojiInpPic->setHeight(1.1 * KojiMeiText->Height());
    KojiInpPic->setTop(KojiSelectIfmLabel->Top() + 2 * KojiSelectIfmLabel->Height());
    KojiInpPic->setLeft((picW - KojiInpPic->Width()) / 2);
    SekiDayText->setFontSize(fit(6));
    SekiDayText->setWidth(TextWidth(QStringLiteral("1996/11/2300")));
    SekiDayText->setHeight(KojiMeiText->Height());
    SekiDayText->setLeft(KojiInpPic->Width() - SekiDayText->Width());
    SekiDayLabel->setFontSize(fit(6));
    SekiDayLabel->setAutoSize(true);
    SekiDayLabel->setBackStyle(0);
    SekiDayLabel->setLeft(KojiInpPic->Width() - SekiDayText->Width() - SekiDayLabel->Width() - wStar);
    KojiMeiText->setLeft(KojiMeiLabel->Width());
    KojiMeiText->setTop((KojiInpPic->Height() - KojiMeiText->Height()) / 2);
    SekiDayText->setTop(KojiMeiText->Top());
    KojiMeiLabel->setTop((KojiInpPic->Height() - KojiMeiLabel->Height()) / 2);
    SekiDayLabel->setTop(KojiMeiLabel->Top());
    WorkFrame->setTop(KojiInpPic->Top() + 3 * KojiInpPic->Height());

    // Update history.
    ComKosinRireki->setWidth(W / 5);
    ComKosinRireki->setHeight(ComKosinRireki->Width() / 8);
    ComKosinRireki->setLeft(wStar / 3);
    ComKosinRireki->setTop(wStar / 6);
    GridKosin->setWidth(0.98 * W);
    GridKosin->setHeight(picT + picH);
    GridKosin->setLeft(ComKosinRireki->Left());
    GridKosin->setTop(ComKosinRireki->Top() + ComKosinRireki->Height());
    GridKosin->setScrollBars(3);
    GridKosin->setFixedRows(1);
    GridKosin->setFixedCols(1);
    GridKosin->setRowHeight(-1, std::round(2 * hStar));
    GridKosin->setRowHeight(0, std::round(hStar));
    GridKosin->setColWidth(0, std::round(TextWidth(QStringLiteral("01/123/"))));
    GridKosin->setColWidth(1, std::round(108 * TextWidth(QStringLiteral("8"))));
    GridKosin->setColAlignment(0, vbui::flexAlignLeftCenter);
    GridKosin->setColAlignment(1, vbui::flexAlignLeftCenter);
    GridKosin->raise();
    ComKosinRireki->raise();
}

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

// ---------------------------------------------------------------- activation

void QRT95StartFrm::Form_Activate()
{
    auto& c = ctx();
    c.EntryWork = 0;
    qrt95::clearStartSettings();
    try {
        qrt95::FormServicesState& fs = qrt95::formState();
        const vbui::Surface& prn = vbui::Printer();
        fs.PrtTwipsX = float(prn.TwipsPerPixelX());
        fs.PrtTwipsY = float(prn.TwipsPerPixelY());
        qrt95::Printer_Landscape_Init();
        fs.PrtPageLong = fs.PrtScaleWidth;
        fs.PrtPageShort = fs.PrtScaleHeight;
        if (fs.PrtPageLong < fs.PrtPageShort)
            std::swap(fs.PrtPageLong, fs.PrtPageShort);
    } catch (...) {
        // No printer: the window works without one.
    }
    ctlVisible(DragPicture, false);
    ctlVisible(QRT95StartPic1, true);
    Tytle_Dsp();
    paintStartPicture();
    locateProgramDrive();

    if (!c.KojiNo.isEmpty() && st().StartedUp) {
        WorkBoard_Dsp();
        KojiMeiText->SetFocus();
        if (qrt95::calcErrors().SikiErrCount > 0)
            CalcError_Dsp();
    } else if (!st().StartedUp) {
        VuvDrvFrd_Read();
        QString folder = c.DataFolder.trimmed();
        while (folder.endsWith(QLatin1Char('\\')))
            folder.chop(1);
        if (!folder.isEmpty() && !folder.startsWith(QLatin1Char('\\')))
            folder.prepend(QLatin1Char('\\'));
        if (folder.isEmpty())
            folder = qrt95::kDefaultDataFolder;
        if (st().DataDrive.isEmpty())
            st().DataDrive = st().PrgDrive.isEmpty() ? st().CurrentDrive : st().PrgDrive;
        try {
            vb::mapPath(st().DataDrive + folder);
        } catch (const vb::Error&) {
            // A data root that names no place on this machine: the defaults.
            st().DataDrive = st().PrgDrive.isEmpty() ? st().CurrentDrive : st().PrgDrive;
            folder = qrt95::kDefaultDataFolder;
        }
        c.DataFolder = folder;
        st().PrgWorkFolder = st().PrgDrive + qrt95::kProgramFolder;
        int16_t errCD = 0;
        VuvFile_Open(errCD, DriveLetterType);
        OldKojiFolder_Rename(st().DataDrive);
        const ScanResult scan = SijiDrvVuvFile_Open(st().DataDrive);
        if (!scan.ok) {
            vbui::MsgBox(strayFileMessage(st().DataDrive + c.DataFolder, scan.strayFile), vbui::vbExclamation);
            programEnd();
            return;
        }
        st().StartedUp = true;
        KojiList_Dsp();
    } else {
        KojiList_Dsp();
    }
    VerLabel2->setForeColor(0xFFFF80);
}

void QRT95StartFrm::paintStartPicture()
{
    QRT95StartPic1->Cls();
    const QSize px = QRT95StartPic1->pixelSize();
    if (px.isEmpty())
        return;
    QImage img(px, QImage::Format_RGB32);
    for (int y = 0; y < px.height(); ++y) {
        const int blue = std::max(0, 255 - (y + 1));
        const QRgb colour = qRgb(0, 0, blue);
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < px.width(); ++x)
            line[x] = colour;
    }
    QRT95StartPic1->setPicture(img, true);
}

void QRT95StartFrm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void QRT95StartFrm::Form_Unload(int& cancel)
{
    (void)cancel;
    st().FrmLeftSave = static_cast<float>(Left());
}

void QRT95StartFrm::Form_KeyPress(int& keyAscii) { (void)keyAscii; }

// ---------------------------------------------------------------- layout of the upper part

QString QRT95StartFrm::listPrompt() const
{
    return QStringLiteral("工事ファイルを選んで下さい｡(現在") + ctx().DriveInUse.toUpper() + ctx().DataFolder
        + QLatin1Char(')');
}

void QRT95StartFrm::DSp_KojiSelectIfmLabel()
{
    KojiSelectIfmLabel->setFontSize(fit(8));
    KojiSelectIfmLabel->setForeColor(rgb(255, 255, 0));
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    KojiSelectIfmLabel->setTop(LabelTytle1->Top() + 1.25 * LabelTytle1->Height());
    KojiInpPic->setTop(KojiSelectIfmLabel->Top() + 1.5 * KojiSelectIfmLabel->Height());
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
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::Dsp_KojiDirList()
{
    const double h = TextHeight(QStringLiteral("事"));
    const double d = TextWidth(QStringLiteral("8"));
    if (KojiSelectIfmLabel->Caption() != kCopyPrompt)
        KojiSelectIfmLabel->setCaption(listPrompt());
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);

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

    const double w = LabelTytle2->Width() / 7;
    const double top = g->Top() + g->Height() + 1.5 * h / 5;
    struct B {
        vbui::CommandButton* b;
        double size, width, left;
    };
    const double gl = g->Left();
    const B row[] = {
        {KojiOkCom, fit(5), w, gl},
        {DataDELCom, fit(5), w, gl + w},
        {DataDrvCHNGcom, fit(2), 2.5 * w, gl + 2 * w},
        {copyfilecom, fit(5), g->Width() - 5.5 * w, gl + 4.5 * w},
        {KojiEndCom, fit(5), w, gl + 4.5 * w + (g->Width() - 5.5 * w)},
    };
    for (const B& x : row) {
        x.b->setFontSize(x.size);
        x.b->setWidth(x.width);
        x.b->setLeft(x.left);
        x.b->setHeight(1.5 * h);
        x.b->setTop(top);
        ctlVisible(x.b, true);
    }
    DataDrvCHNGcom->setCaption(QStringLiteral("ドライブ変更(現在") + st().DataDrive.toUpper() + ctx().DataFolder
                               + QLatin1Char(')'));
}

void QRT95StartFrm::showListButtons(bool show)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiOkCom, DataDrvCHNGcom, DataDELCom,
                                                                  copyfilecom, KojiEndCom})
        ctlVisible(c, show);
}

void QRT95StartFrm::fillJobRow(int i)
{
    GridKojiList->setTextMatrix(i, 0, QStringLiteral(" №") + jobNumberText(i) + QStringLiteral("  "));
    GridKojiList->setTextMatrix(i, 1, st().KojiMeiList.value(i));
    GridKojiList->setTextMatrix(i, 2, st().SekiDayList.value(i));
}

void QRT95StartFrm::KojiList_Dsp()
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiInpPic, KojiSelectIfmLabel, GridKojiList,
                                                                  WorkFrame})
        ctlVisible(c, false);
    showListButtons(false);
    for (int i = 0; i <= 5; ++i)
        ctlVisible(&FuncCom(i), false);

    DSp_KojiSelectIfmLabel();
    GridKojiList->Clear();
    Dsp_KojiDirList();
    const int last = st().DriveInUseType == QLatin1String("FLPdisk") ? 1 : qrt95::kMaxJobs;
    for (int i = 1; i <= last; ++i)
        fillJobRow(i);
    ctlVisible(GridKojiList, true);
    if (st().KojiListRow != 0) {
        GridKojiList->setTopRow(std::clamp<int>(st().KojiListTopRow, 1, qrt95::kMaxJobs) <= 1 ? 0 : st().KojiListTopRow);
        GridKojiList->setRow(std::clamp<int>(st().KojiListRow, 1, qrt95::kMaxJobs));
    } else {
        GridKojiList->setTopRow(0);
        GridKojiList->setRow(1);
    }
    GridKojiList->setColSel(0);
    GridKojiList->SetFocus();
}

void QRT95StartFrm::setFocusListRow(int row)
{
    row = std::clamp(row, 1, qrt95::kMaxJobs);
    st().KojiListRow = static_cast<int16_t>(row);
    GridKojiList->setRow(row);
    GridKojiList->setCol(0);
    GridKojiList->setColSel(2);
    GridKojiList->SetFocus();
}

// ---------------------------------------------------------------- job list events

void QRT95StartFrm::GridKojiList_Click()
{
    ctlEnabled(KojiOkCom, true);
    ctlEnabled(DataDELCom, true);
    ctlEnabled(copyfilecom, true);
    if (ChngDrvKind == QLatin1String("CDROM")) {
        ctlEnabled(KojiOkCom, false);
        ctlEnabled(DataDELCom, false);
    }
}

void QRT95StartFrm::GridKojiList_GotFocus()
{
    if (st().KojiListRow == 0)
        st().KojiListRow = 1;
    GridKojiList->setRow(st().KojiListRow);
    GridKojiList->setCol(0);
    GridKojiList->setColSel(2);
    GridKojiList_Click();
}

void QRT95StartFrm::GridKojiList_DblClick() { KojiOkCom_Click(); }

void QRT95StartFrm::GridKojiList_KeyPress(int& keyAscii)
{
    if (keyAscii == 13)
        KojiOkCom_Click();
}

void QRT95StartFrm::GridKojiList_MouseDown(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
    if (DragPicture->isVisibleTo(QRT95StartPic1) && KojiSelectIfmLabel->Caption() == kCopyPrompt) {
        const int t = GridKojiList->MouseRow() > 0 ? GridKojiList->MouseRow() : GridKojiList->Row();
        doCopy(t);
    }
}

void QRT95StartFrm::GridKojiList_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    if (!DragPicture->isVisibleTo(QRT95StartPic1))
        return;
    DragPicture->setLeft(GridKojiList->Left() + GridKojiList->ColWidth(0) + 50);
    DragPicture->setTop(GridKojiList->Top() + y + 100);
}

void QRT95StartFrm::DragPicture_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    DragPicture->setLeft(GridKojiList->Left() + GridKojiList->ColWidth(0) + 50);
    DragPicture->setTop(DragPicture->Top() + y);
}

void QRT95StartFrm::GridKojiList_DragDrop(double x, double y)
{
    (void)x;
    if (!DragPicture->isVisibleTo(QRT95StartPic1))
        return;
    DragPicture->setLeft(GridKojiList->Left() + GridKojiList->ColWidth(0));
    DragPicture->setTop(GridKojiList->Top() + y);
    DragPicture->Drag(0);
}

// ---------------------------------------------------------------- opening a job

bool QRT95StartFrm::calcPanelShown() const { return CalcErrorPicture->isVisibleTo(const_cast<QRT95StartFrm*>(this)); }

void QRT95StartFrm::KojiOkCom_Click()
{
    if (calcPanelShown())
        return;
    auto& c = ctx();
    c.KojiMei.clear();
    c.SekiDay.clear();
    c.KojiNo.clear();
    c.SinkouStep = 0;
    c.EntryWork = 0;
    qrt95::planView().ZuScale = 0;
    try {
        const int r = GridKojiList->Row();
        if (r < 1 || r > qrt95::kMaxJobs)
            return;
        c.KojiNo = jobNumberText(r);
        QString folder = jobFolderName(c.DriveInUse, c.DataFolder, r);
        if (folder.isEmpty())
            folder = QStringLiteral("d8e_") + c.KojiNo + QLatin1Char('_') + st().KojiMeiList.value(r);
        c.KojiFolder = c.DataFolder + QLatin1Char('\\') + folder + QLatin1Char('\\');
        st().KojiListRow = static_cast<int16_t>(r);
        st().KojiListTopRow = static_cast<int16_t>(GridKojiList->TopRow());
        int16_t step = 0;
        float scale = 0;
        qrt95::Tytle_Read(c.DriveInUse + c.KojiFolder + QStringLiteral("tytle.d8e"), c.KojiMei, c.SekiDay, step, scale);
        c.SinkouStep = step;
        qrt95::planView().ZuScale = scale;
        qrt95::StrStop_Read();
        if (!c.ResumeCode.isEmpty()) {
            StrStop_Resume();
            return;
        }
        st().ZatuWarnFlag = 0;
        WorkBoard_Dsp();
        KojiMeiText->SetFocus();
        ctlEnabled(&FuncCom(4), c.SinkouStep >= 23);
    } catch (const vb::Error&) {
        c.KojiMei.clear();
        c.SekiDay.clear();
        c.SinkouStep = 0;
        c.EntryWork = 0;
    }
}

void QRT95StartFrm::StrStop_Resume()
{
    if (qrt95::resumeSuspendedStep(this))
        return;
    // Nothing could take the job over: its board instead, the marker stays.
    WorkBoard_Dsp();
    ctlEnabled(&FuncCom(4), ctx().SinkouStep >= 23);
}

void QRT95StartFrm::KojiEndCom_Click()
{
    if (calcPanelShown())
        return;
    programEnd();
}

void QRT95StartFrm::programEnd() { qrt95::endProgram(); }

// ---------------------------------------------------------------- board

int QRT95StartFrm::workLabelColor(int k) const
{
    switch (boardColour(k, boardProgress(ctx().SinkouStep))) {
    case BoardColour::White: return kWhite;
    case BoardColour::Silver: return kSilver;
    case BoardColour::Cyan: return kCyan;
    case BoardColour::Grey: break;
    }
    return kGrey;
}

void QRT95StartFrm::WorkBoard_Dsp()
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiOkCom, KojiEndCom, copyfilecom, DataDELCom,
                                                                  DataDrvCHNGcom, KojiSelectIfmLabel, GridKojiList})
        ctlVisible(c, false);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{WorkFrame, KojiMeiLabel, KojiInpPic, KojiMeiText,
                                                                  SekiDayText, SekiDayLabel})
        ctlVisible(c, true);
    for (int i = 0; i <= 5; ++i)
        ctlVisible(&FuncCom(i), true);
    DSp_KojiSelectIfmLabel();
    const int P = boardProgress(ctx().SinkouStep);
    FuncCom(1).setCaption(P > 22 ? kSemiFrameCaption : QString());
    KojiMeiText->setText(ctx().KojiMei);
    SekiDayText->setText(ctx().SekiDay);
    for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
        WorkLabel(k).setBackColor(workLabelColor(k));
        WorkLabel(k).setForeColor(kBlack);
    }
    ctlVisible(WorkFrame, true);
}

void QRT95StartFrm::selectStep(int step, bool byUser)
{
    (void)byUser;
    const int P = boardProgress(ctx().SinkouStep);
    const int prev = st().BoardWork;
    if (prev >= 1 && prev <= qrt95::kBoardSteps)
        WorkLabel(prev).setBackColor(workLabelColor(prev));
    st().BoardWork = static_cast<int16_t>(step);
    WorkLabel(step).setBackColor(kCyan);
    JikkoCom_Dsp();
    // A step after the progress is done for the first time: no re-edit.
    ctx().EntryWork = static_cast<int16_t>(isReEdit(step, P) ? step : 0);
}

void QRT95StartFrm::WorkLabel_NextSelect()
{
    const int step = nextSelectStep(boardProgress(ctx().SinkouStep));
    if (step < 1 || step > qrt95::kBoardSteps)
        return;
    selectStep(step, false);
    if (ctx().SinkouStep == 23)
        ctlVisible(WorkFrame, true);
}

void QRT95StartFrm::JikkoCom_Dsp()
{
    ctlEnabled(&FuncCom(1), true);
    const int b = st().BoardWork;
    if (b >= 1 && b <= qrt95::kBoardSteps)
        FuncCom(1).setCaption(runCaption(b));
}

void QRT95StartFrm::WorkLabel_Click(int index)
{
    if (calcPanelShown())
        return;
    selectStep(clickTarget(index, boardProgress(ctx().SinkouStep)), true);
    ctlVisible(SekiDayLabel, false);
    KojiSelectIfmLabel->setCaption(kBoardPrompt);
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    ctlVisible(KojiSelectIfmLabel, true);
    QRT95StartPic1->SetFocus();
}

void QRT95StartFrm::QRT95StartPic1_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (GridKojiList->isVisibleTo(QRT95StartPic1)) {
        st().KojiListRow = static_cast<int16_t>(GridKojiList->Row());
        setFocusListRow(GridKojiList->Row());
        return;
    }
    const int P = boardProgress(ctx().SinkouStep);
    const int cur = st().BoardWork;
    if (keyCode == 38) {
        for (int i = 0; i <= 4; ++i)
            ctlEnabled(&FuncCom(i), true);
        WorkBoard_Dsp();
        FuncCom(0).SetFocus();
    } else if (keyCode == 39) {
        if (cur >= 1 && cur < 27) {
            const int next = rightMove(cur, P);
            if (next != cur)
                selectStep(next, true);
        }
    } else if (keyCode == 37) {
        if (cur >= 2) {
            const int prev = leftMove(cur, P);
            if (prev != cur)
                selectStep(prev, true);
        }
    }
}

void QRT95StartFrm::QRT95StartPic1_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    const int b = st().BoardWork;
    if (b >= 1 && b <= qrt95::kBoardSteps)
        dispatch(b);
}

bool QRT95StartFrm::titleWriteOrReport()
{
    if (ctx().KojiMei.isEmpty())
        KojiMeiText_LostFocus();   // a job is never written without a name
    const OpResult r = writeTitle();
    if (!r.ok) {
        vbui::MsgBox(QStringLiteral("工事ファイル「tytle.d8e」を書き込めませんでした。\r") + r.error,
                     vbui::vbExclamation, QStringLiteral("zize書込みエラー"));
        return false;
    }
    return true;
}

void QRT95StartFrm::dispatch(int step)
{
    handOver(step, true, true);
}

void QRT95StartFrm::handOver(int step, bool writeTitleFirst, bool setView)
{
    if (!qrt95::stepWindowOrReport(step))
        return;
    if (setView)
        qrt95::planView().ViewRitu = 0;
    if (writeTitleFirst && !titleWriteOrReport())
        return;
    qrt95::handOverToStep(step, this);
}

void QRT95StartFrm::FuncCom_Click(int index)
{
    if (calcPanelShown())
        return;
    switch (index) {
    case 0:
        if (!titleWriteOrReport())
            return;
        KojiSelectIfmLabel->setCaption(listPrompt());
        readJobList(ctx().DriveInUse, ctx().DataFolder);
        KojiList_Dsp();
        break;
    case 1: {
        const QString cap = FuncCom(1).Caption();
        if (cap == kSemiFrameCaption)
            handOver(qrt95::kStepSemiFrame, false, false);
        else if (!cap.isEmpty() && st().BoardWork >= 1 && st().BoardWork <= qrt95::kBoardSteps)
            dispatch(st().BoardWork);
        break;
    }
    case 2:
        KojiMeiText_Click();
        FuncCom(1).setCaption(kSemiFrameCaption);
        ctlEnabled(&FuncCom(1), true);
        break;
    case 3: {
        int k = 13;
        SekiDayText_KeyPress(k);
        break;
    }
    case 4:
        handOver(qrt95::kStepEarthwork, true, false);
        break;
    case 5:
        if (vbui::MsgBox(QStringLiteral("現zizeの処理を終了します。"), vbui::vbYesNo + vbui::vbExclamation,
                         QStringLiteral("zize処理終了"))
            == vbui::vbYes) {
            if (titleWriteOrReport())
                programEnd();
        } else {
            ctlVisible(SekiDayText, true);
            ctlEnabled(KojiMeiText, true);
            KojiMeiText->SetFocus();
        }
        break;
    default: break;
    }
}

void QRT95StartFrm::FuncCom_LostFocus(int index)
{
    // Keeps Tab inside the button row.
    QTimer::singleShot(0, this, [this, index] {
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == KojiMeiText || now == SekiDayText || now == QRT95StartPic1
            || now == GridKojiList)
            return;
        if (index == 5 && FuncCom(4).isEnabled() && FuncCom(4).isVisible() && now != &FuncCom(4))
            FuncCom(4).SetFocus();
        else if (index == 0 && FuncCom(2).isEnabled() && FuncCom(2).isVisible() && now != &FuncCom(2))
            FuncCom(2).SetFocus();
    });
}

// ---------------------------------------------------------------- name and date

QString QRT95StartFrm::todayText() const
{
    return clockFn()().date().toString(QStringLiteral("MM-dd-yyyy"));
}

void QRT95StartFrm::KojiMeiText_Click()
{
    if (!KojiMeiText->Text().isEmpty())
        vbui::MsgBox(QStringLiteral("工事名称を変更する場合は、\r[ﾌｧｲﾙ操作]→ﾌｧｲﾙ選択画面→[コピー]で\r"
                                    "ファイルをコピーしておいて下さい"),
                     vbui::vbExclamation, QStringLiteral("zize 予備ファイル作成"));
    if (st().BoardWork > 0) {
        WorkBoard_Dsp();
        st().BoardWork = 0;
    }
    FuncCom(1).setCaption(QString());
    KojiMeiText->SetFocus();
}

void QRT95StartFrm::KojiMeiText_GotFocus()
{
    KojiMeiText->setIMEMode(vbui::vbIMEOn);
    KojiMeiText->setBackColor(kBoxCyan);
    KojiSelectIfmLabel->setCaption(QStringLiteral("工事名称を入力（全角２０文字まで）"));
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::KojiMeiText_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        SekiDayText->SetFocus();
    }
}

void QRT95StartFrm::KojiMeiText_LostFocus()
{
    auto& c = ctx();
    QString text = KojiMeiText->Text();
    if (text.isEmpty()) {
        const QDateTime now = clockFn()();
        text = QStringLiteral("新規積算") + now.date().toString(QStringLiteral("MM-dd-yyyy"))
            + now.time().toString(QStringLiteral("HH:mm:ss"));
    }
    const QString cleaned = cleanJobName(text);
    if (cleaned != c.KojiMei) {
        const int n = c.KojiNo.toInt();
        const QString have = n >= 1 ? jobFolderName(c.DriveInUse, c.DataFolder, n) : QString();
        const QString want = QStringLiteral("d8e_") + c.KojiNo + QLatin1Char('_') + cleaned;
        if (!have.isEmpty() && have != want) {
            const OpResult r = renameJobFolder(c.DriveInUse, c.DataFolder, have, want);
            if (!r.ok) {
                vbui::MsgBox(QStringLiteral("工事ファイルの名前を「") + want + QStringLiteral("」に変更できません。\r")
                                 + r.error,
                             vbui::vbExclamation, QStringLiteral("zize工事名変更"));
                KojiMeiText->setText(c.KojiMei);
                KojiMeiText->setBackColor(kWhite);
                KojiMeiText->setForeColor(kBlack);
                KojiMeiText->setIMEMode(vbui::vbIMEOff);
                return;
            }
            c.KojiFolder = c.DataFolder + QLatin1Char('\\') + want + QLatin1Char('\\');
        }
        if (n >= 1 && n <= qrt95::kMaxJobs)
            st().KojiMeiList[n] = cleaned;
    }
    c.KojiMei = cleaned;
    KojiMeiText->setText(cleaned);
    KojiMeiText->setBackColor(kWhite);
    KojiMeiText->setForeColor(kBlack);
    KojiMeiText->setIMEMode(vbui::vbIMEOff);
}

void QRT95StartFrm::SekiDayText_Click()
{
    if (st().BoardWork > 0) {
        WorkBoard_Dsp();
        st().BoardWork = 0;
    }
    FuncCom(1).setCaption(QString());
    SekiDayText->SetFocus();
}

void QRT95StartFrm::SekiDayText_GotFocus()
{
    SekiDayText->setIMEMode(vbui::vbIMEOff);
    SekiDayText->setBackColor(kBoxCyan);
    KojiSelectIfmLabel->setCaption(QStringLiteral("積算年月日を入力（例→２００８-０８-１５）"));
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::SekiDayText_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    if (SekiDayText->Text().isEmpty())
        SekiDayText->setText(todayText());
    ctx().SekiDay = SekiDayText->Text();
    ctlVisible(KojiSelectIfmLabel, false);
    ctlVisible(SekiDayLabel, false);
    KojiSelectIfmLabel->setCaption(kBoardPrompt);
    KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
    ctlVisible(KojiSelectIfmLabel, true);
    WorkLabel_NextSelect();
    QRT95StartPic1->SetFocus();
    JikkoCom_Dsp();
}

void QRT95StartFrm::SekiDayText_LostFocus()
{
    SekiDayText->setBackColor(kWhite);
    SekiDayText->setForeColor(kBlack);
    if (SekiDayText->Text().isEmpty())
        SekiDayText->setText(todayText());
    ctx().SekiDay = SekiDayText->Text();
}

// ---------------------------------------------------------------- copy

void QRT95StartFrm::copyfilecom_Click()
{
    if (calcPanelShown())
        return;
    auto reset = [this] {
        CopyCount = 0;
        CopySrcDrive.clear();
        CopySrcFolder.clear();
        CopyList = QStringList(qrt95::kMaxCopyJobs + 1, QString());
    };
    reset();
    int first = GridKojiList->Row();
    int last = GridKojiList->RowSel();
    if (last < first)
        std::swap(first, last);
    first = std::max(first, 1);
    if (last - first + 1 > qrt95::kMaxCopyJobs) {
        vbui::MsgBox(QStringLiteral("一度にコピーできるのは%1件までです。").arg(qrt95::kMaxCopyJobs), vbui::vbExclamation,
                     QStringLiteral("コピー不可"));
        return;
    }
    const QMap<int, QString> folders = jobFolderIndex(st().DataDrive, ctx().DataFolder);
    for (int i = first; i <= last; ++i) {
        KojiSelectIfmLabel->setCaption(kCopyPrompt);
        KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
        if (!folders.contains(i) || st().KojiMeiList.value(i).isEmpty()) {
            reset();
            KojiSelectIfmLabel->setCaption(listPrompt());
            KojiSelectIfmLabel->setLeft((QRT95StartPic1->Width() - KojiSelectIfmLabel->Width()) / 2);
            return;
        }
        ++CopyCount;
        CopyList[CopyCount] = folders.value(i) + QStringLiteral("***") + st().SekiDayList.value(i);
    }
    CopySrcDrive = st().DataDrive;
    CopySrcFolder = ctx().DataFolder;

    vbui::FlexGrid* g = GridKojiList;
    const double cellH = g->RowHeight(1);
    DragPicture->setWidth(g->ColWidth(1) + g->ColWidth(2));
    DragPicture->setHeight(cellH * (last - first + 1));
    DragPicture->setFontName(QStringLiteral("ＭＳ ゴシック"));
    DragPicture->setFontSize(fit(6));
    DragPicture->Cls();
    for (int j = 1; j <= CopyCount; ++j) {
        const QString entry = CopyList[j];
        const QString folder = entry.section(QStringLiteral("***"), 0, 0);
        const QString date = entry.section(QStringLiteral("***"), 1).left(20);
        DragPicture->setCurrentX(100);
        DragPicture->setCurrentY(cellH * (j - 1));
        DragPicture->Print(folderJobName(folder), false);
        DragPicture->setCurrentX(g->ColWidth(1) + 100);
        DragPicture->setCurrentY(cellH * (j - 1));
        DragPicture->Print(date, false);
    }
    DragPicture->setLeft(g->Left() + g->ColWidth(0) + 50);
    DragPicture->setTop(g->Top() + g->RowHeight(0) * (g->Row() - g->TopRow()) + 100);
    ctlVisible(DragPicture, true);
    DragPicture->raise();
}

void QRT95StartFrm::doCopy(int t)
{
    ctlVisible(DragPicture, false);
    KojiSelectIfmLabel->setCaption(QStringLiteral("コピー中"));
    DSp_KojiSelectIfmLabel();
    const QString dataDrive = st().DataDrive;
    const QString dataFolder = ctx().DataFolder;
    for (int k = 1; k <= CopyCount; ++k) {
        const int n = t + k - 1;
        const QString entry = CopyList[k];
        const QString folder = entry.section(QStringLiteral("***"), 0, 0);
        if (n > qrt95::kMaxJobs) {
            vbui::MsgBox(QStringLiteral("№%1 以降はありません。工事№は%2までです。").arg(n).arg(qrt95::kMaxJobs),
                         vbui::vbExclamation, QStringLiteral("コピー不可"));
            break;
        }
        const QString nnn = jobNumberText(n);
        if (!jobFolderName(dataDrive, dataFolder, n).isEmpty()) {
            const int a = vbui::MsgBox(QStringLiteral("№") + nnn + QStringLiteral("行には既にデータがあります。"),
                                       vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("コピー不可"));
            if (a == vbui::vbCancel)
                break;
        } else {
            const QString src = CopySrcDrive + CopySrcFolder + QLatin1Char('\\') + folder;
            const QString dst = dataDrive + dataFolder + QStringLiteral("\\d8e_") + nnn + QLatin1Char('_')
                + folderJobName(folder);
            const OpResult r = copyJobFolder(src, dst);
            if (!r.ok) {
                vbui::MsgBox(QStringLiteral("№") + nnn + QStringLiteral("へのコピーが途中で失敗しました。")
                                 + QStringLiteral("コピー元はそのままです。\r") + r.error,
                             vbui::vbExclamation, QStringLiteral("コピー不可"));
                break;
            }
        }
        const int m = static_cast<int>(std::lround(k * 18.0 / CopyCount));
        KojiSelectIfmLabel->setCaption(QStringLiteral("コピー中") + QString(m, QLatin1Char('.')));
        DSp_KojiSelectIfmLabel();
    }
    KojiSelectIfmLabel->setCaption(listPrompt());
    DSp_KojiSelectIfmLabel();
    GridKojiList->Clear();
    Dsp_KojiDirList();
    readJobList(dataDrive, dataFolder);
    for (int i = 1; i <= qrt95::kMaxJobs; ++i)
        fillJobRow(i);
    vbui::DoEvents();
    ctlVisible(GridKojiList, true);
    const int lastRow = std::min(t + CopyCount - 1, qrt95::kMaxJobs);
    setFocusListRow(lastRow);
}

// ---------------------------------------------------------------- delete

void QRT95StartFrm::deleteRow(int row, const QString& folder)
{
    if (!folder.isEmpty()) {
        const OpResult r = deleteJobFolder(st().DataDrive, ctx().DataFolder, folder);
        if (!r.ok) {
            const bool stillThere = !jobFolderName(st().DataDrive, ctx().DataFolder, row).isEmpty();
            vbui::MsgBox(QStringLiteral("№") + jobNumberText(row) + QStringLiteral("[") + folder
                             + (stillThere ? QStringLiteral("] のデータを削除できませんでした。データはそのままです。\r")
                                           : QStringLiteral("] のデータを一部削除できませんでした。\r"))
                             + r.error,
                         vbui::vbExclamation, QStringLiteral("zizeデータ削除"));
            if (stillThere)
                return;
        }
    }
    GridKojiList->setTextMatrix(row, 1, QString());
    GridKojiList->setTextMatrix(row, 2, QString());
    st().KojiMeiList[row].clear();
    st().SekiDayList[row].clear();
    ctx().SinkouStep = 0;
    qrt95::planView().ZuScale = 0;
}

void QRT95StartFrm::DataDELCom_Click()
{
    if (calcPanelShown())
        return;
    int first = GridKojiList->Row();
    int last = GridKojiList->RowSel();
    if (last < first)
        std::swap(first, last);
    first = std::clamp(first, 1, qrt95::kMaxJobs);
    last = std::clamp(last, 1, qrt95::kMaxJobs);
    const QString f1s = jobNumberText(first), f2s = jobNumberText(last);
    const QMap<int, QString> folders = jobFolderIndex(st().DataDrive, ctx().DataFolder);
    const QString askTitle = QStringLiteral("zizeデータ削除");
    const QString againTitle = QStringLiteral("データ削除確認！！");
    if (first == last) {
        const QString f = folders.value(first);
        if (!f.isEmpty()) {
            const QString what = QStringLiteral("№") + f1s + QStringLiteral("[") + f + QStringLiteral("] のデータを削除します。");
            if (vbui::MsgBox(what, vbui::vbOKCancel + vbui::vbExclamation, askTitle) == vbui::vbOK
                && vbui::MsgBox(QStringLiteral("もう一度確認します。") + what, vbui::vbOKCancel + vbui::vbCritical,
                                againTitle)
                    == vbui::vbOK)
                deleteRow(first, f);
        }
    } else {
        const QString what = QStringLiteral("№") + f1s + QStringLiteral("[") + folders.value(first)
            + QStringLiteral("]～") + QStringLiteral("№") + f2s + QStringLiteral("[") + folders.value(last)
            + QStringLiteral("]のデータを削除します。");
        if (vbui::MsgBox(what, vbui::vbOKCancel + vbui::vbExclamation, askTitle) == vbui::vbOK
            && vbui::MsgBox(QStringLiteral("もう一度確認します。") + what, vbui::vbOKCancel + vbui::vbCritical,
                            againTitle)
                == vbui::vbOK) {
            for (int i = first; i <= last; ++i) {
                const QString before = st().KojiMeiList[i];
                deleteRow(i, folders.value(i));
                if (!folders.value(i).isEmpty() && !jobFolderName(st().DataDrive, ctx().DataFolder, i).isEmpty())
                    break;   // a job that could not be deleted stops the rest
                (void)before;
            }
        }
    }
    st().KojiListRow = static_cast<int16_t>(last);
    setFocusListRow(last);
}

// ---------------------------------------------------------------- data drive

void QRT95StartFrm::DataDrvCHNGcom_Click()
{
    if (calcPanelShown())
        return;
    DataDrv_Change();
}

QString QRT95StartFrm::DataFolder_Browse(const QString& current)
{
    const QString kept = KojiSelectIfmLabel->Caption();
    KojiSelectIfmLabel->setCaption(QStringLiteral("Frameqs躯体データのドライブ/フォルダを選んで下さい"));
    DSp_KojiSelectIfmLabel();
    const QString chosen = qrt95::Browse_Folder(current, 0, 0, 1, QStringLiteral("c:\\temp"));
    KojiSelectIfmLabel->setCaption(kept);
    return chosen;
}

void QRT95StartFrm::DataDrv_Change()
{
    ctlVisible(KojiSelectIfmLabel, false);
    ctlVisible(GridKojiList, false);
    showListButtons(false);
    const QString p = DataFolder_Browse(st().DataDrive + ctx().DataFolder);
    st().KojiListRow = static_cast<int16_t>(GridKojiList->Row());
    st().KojiListTopRow = static_cast<int16_t>(GridKojiList->TopRow());
    auto showAgain = [this] {
        ctlVisible(KojiSelectIfmLabel, true);
        ctlVisible(GridKojiList, true);
        showListButtons(true);
    };
    if (p.isEmpty()) {
        showAgain();
        setFocusListRow(st().KojiListRow);
        return;
    }
    if (p.endsWith(QStringLiteral(":\\"))) {
        vbui::MsgBox(QStringLiteral("ドライブのルートは指示できません\rフォルダを指定して下さい"), vbui::vbExclamation,
                     QStringLiteral("zize フォルダ指定不適"));
        showAgain();
        return;
    }
    st().DataDrive = p.left(2);
    QString folder = p.mid(2, 128);
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    ctx().DataFolder = folder;
    const int letter = p.at(0).toLower().unicode() - 'a';
    ChngDrvKind = letter >= 0 && letter < DriveLetterType.size() ? DriveLetterType[letter] : QString();
    try {
        VuvDrvFrd_Write();
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("データフォルダの設定を保存できませんでした。\r") + e.text, vbui::vbExclamation,
                     QStringLiteral("zize フォルダ指定"));
    }
    OldKojiFolder_Rename(st().DataDrive);
    const bool cd = ChngDrvKind == QLatin1String("CDROM");
    ctlEnabled(KojiOkCom, !cd);
    ctlEnabled(DataDELCom, !cd);
    ctx().DriveInUse = st().DataDrive;
    const ScanResult scan = SijiDrvVuvFile_Open(ctx().DriveInUse);
    if (!scan.ok) {
        vbui::MsgBox(strayFileMessage(ctx().DriveInUse + ctx().DataFolder, scan.strayFile), vbui::vbExclamation);
        programEnd();
        return;
    }
    KojiList_Dsp();
}

// ---------------------------------------------------------------- side panels

void QRT95StartFrm::Tytle_Dsp()
{
    for (vbui::Label* l : {LabelTytle1, LabelTytle2}) {
        l->setAutoSize(true);
        l->setCaption(kTitleCaption);
        l->setFontItalic(false);
        l->setFontBold(true);
        l->setBackStyle(0);
        l->setBorderStyle(0);
        l->setFontSize(4 * fit(7));
    }
    LabelTytle1->setForeColor(kButtonText);
    const bool off = st().PrtBannerOff != 0;
    LabelTytle2->setForeColor(off ? rgb(0, 0, 192) : rgb(128, 128, 255));
    LabelTytle2->setToolTipText(off ? QStringLiteral("ｸﾘｯｸすると、印刷時に「zizeFrameqs」を表示します。")
                                    : QStringLiteral("ｸﾘｯｸすると、印刷時に「zizeFrameqs」表示を中止します。"));
    const double fs = LabelTytle1->FontSize();
    LabelTytle1->setTop(QRT95StartPic1->Height() / 15);
    LabelTytle1->setLeft((QRT95StartPic1->Width() - LabelTytle1->Width()) / 2);
    LabelTytle2->setTop(LabelTytle1->Top() - fs - 20);
    LabelTytle2->setLeft(LabelTytle1->Left() - fs - 20);
    ctlVisible(LabelTytle1, true);
    ctlVisible(LabelTytle2, true);
    LabelTytle2->raise();
}

void QRT95StartFrm::LabelTytle2_Click()
{
    st().PrtBannerOff = st().PrtBannerOff == 1 ? 0 : 1;
    Tytle_Dsp();
}

void QRT95StartFrm::CalcError_Dsp()
{
    CalcErrorList->Clear();
    const auto& e = qrt95::calcErrors();
    for (int i = 1; i <= e.SikiErrCount; ++i)
        CalcErrorList->AddItem(calcErrorLine(e.SikiErrText[i], e.SikiErrRow[i]), i - 1);
    ctlVisible(CalcErrorPicture, true);
    CalcErrorPicture->raise();
}

void QRT95StartFrm::ComCalcErrorClose_Click()
{
    if (vbui::MsgBox(QStringLiteral("今回発生したエラー情報を削除します｡"), vbui::vbOKCancel + vbui::vbExclamation,
                     QStringLiteral("エラー情報削除"))
        != vbui::vbOK)
        return;
    qrt95::calcErrors().clear();
    ctlVisible(CalcErrorPicture, false);
    KojiMeiText->SetFocus();
}

void QRT95StartFrm::ComCalcErrorPrint_Click()
{
    vbui::MsgBox(QStringLiteral("今回発生したエラー情報を印刷します｡"), vbui::vbOKOnly + vbui::vbExclamation,
                 QStringLiteral("エラー情報印刷"));
    vbui::Surface& p = vbui::Printer();
    p.setOrientation(vbui::vbPRORPortrait);
    p.setFontName(QStringLiteral("ＭＳ 明朝"));
    p.setFontSize(10);
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral("開発者のプログラムミスにより以下の無効な計算式が発生しました。"));
    p.Print(QStringLiteral("この行の計算値は空白にしています。"));
    p.Print(QStringLiteral("[計算書編集及び印刷]で正確な計算式にして下さい。また、この内容"));
    p.Print(QStringLiteral("を御一報下さい。早々に対応します。"));
    p.Print(QString());
    const auto& e = qrt95::calcErrors();
    for (int i = 1; i <= e.SikiErrCount; ++i)
        p.Print(QString(23, QLatin1Char(' ')) + calcErrorLine(e.SikiErrText[i], e.SikiErrRow[i]));
    p.EndDoc();
}

void QRT95StartFrm::ComKosinRireki_Click()
{
    if (GridKosin->isVisibleTo(this)) {
        ctlVisible(GridKosin, false);
        ComKosinRireki->setBackColor(kSilver);
        ComKosinRireki->setCaption(QStringLiteral("更新履歴"));
        if (GridKojiList->isVisibleTo(QRT95StartPic1))
            setFocusListRow(st().KojiListRow);
    } else {
        GridKosin->setScrollBars(3);
        ctlVisible(GridKosin, true);
        if (!historyShown_) {
            historyShown_ = true;
            GridKosin->setTopRow(historyTopRow);
        }
        GridKosin->raise();
        ComKosinRireki->raise();
        ComKosinRireki->setBackColor(rgb(255, 128, 0));
        ComKosinRireki->setCaption(QStringLiteral("更新履歴 閉じる"));
        if (GridKojiList->isVisibleTo(QRT95StartPic1))
            st().KojiListRow = static_cast<int16_t>(GridKojiList->Row());
    }
}

void QRT95StartFrm::WheelCon_Wheel(int zDelta, int xPos, int yPos)
{
    (void)xPos;
    (void)yPos;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != this)
        return;
    const int key = zDelta > 0 ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void QRT95StartFrm::MarloImage_Click()
{
    const QString addr = videoAddress();
    const QUrl url(addr);
    if (addr.isEmpty() || !url.isValid()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        vbui::MsgBox(QStringLiteral("操作説明動画のアドレスが設定されていません。"), vbui::vbInformation,
                     QStringLiteral("zize操作説明動画"));
        return;
    }
    vbui::OpenUrl(url);
}

bool QRT95StartFrm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->window() == this && isVisible()) {
            auto* we = static_cast<QWheelEvent*>(e);
            const int delta = we->angleDelta().y();
            if (delta != 0) {
                WheelCon_Wheel(delta, int(we->position().x()), int(we->position().y()));
                return true;
            }
        }
    }
    return vbui::Form::eventFilter(o, e);
}

} // namespace start
