// The start window: its controls, their events, load and activation.
#include "start/start_form.h"

#include "platform/core/palette.h"
#include "start/start_board.h"
#include "start/start_form_parts.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/nav/step_handover.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace start {

using namespace detail;

// Returns a reference to one shared function object, so setClock can replace the time source for
// the default job name and date everywhere in this window.
std::function<QDateTime()>& detail::clockFn()
{
    static std::function<QDateTime()> f = [] { return QDateTime::currentDateTime(); };
    return f;
}

namespace {

// The work-step windows that start afresh from every start window.
const char* const kStepForms[] = {
    "frmIFMqrtEdit", "SyokiSetFrm", "frmCLM", "frmKJS", "frmWALL", "frmDoor", "FrmBeam", "frmKISO",
    "frmKyokai", "FrmSlab", "FrmKisoList", "FrmCFTlist", "FrmCLMlist", "FrmBEMlist", "FrmSLBList",
    "FrmWAllList", "FrmKDNList", "FrmDoorList", "FrmKeisanIFM", "frmKisoKeisan", "FrmCLMkeisan",
    "FrmBEAMkeisan", "FrmSLABkeisan", "FrmWALLkeisan", "FrmKaidankeisan", "frmSyukeiHyo", "FrmINSATU"};

} // namespace

// ---------------------------------------------------------------- setup

QRT95StartFrm::QRT95StartFrm() : vbui::Form(kName)
{
    // The order matters: the board is built inside a picture made by buildControls, and the events
    // and tab order need all these controls to exist.
    buildControls();
    buildBoardAndNameLine();
    connectEvents();
    orderTabStops();
    // Installed on the application, not just the window, so that wheel events sent to child
    // controls are seen too. The destructor takes the filter out again.
    qApp->installEventFilter(this);
}

QRT95StartFrm::~QRT95StartFrm()
{
    // The application object may already be gone when a window is destroyed at exit.
    if (qApp)
        qApp->removeEventFilter(this);
}

void QRT95StartFrm::registerForm() { vbui::Forms::registerForm<QRT95StartFrm>(kName); }

void QRT95StartFrm::setClock(std::function<QDateTime()> clock)
{
    // An empty function restores the system clock, so the stored clock can always be called.
    clockFn() = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void QRT95StartFrm::setProgramEnd(std::function<void()> end) { qrt95::setProgramEnd(std::move(end)); }

QString QRT95StartFrm::videoAddress()
{
    // The environment variable takes precedence over the file in the program folder. If neither
    // yields a value, the result is empty.
    const QString env = qEnvironmentVariable("FRAMEQS_VIDEO_URL");
    if (!env.isEmpty())
        return env.trimmed();
    QString addr;
    try {
        const QString path = programFolder() + QStringLiteral("VideoUrl.dat");
        // Without a program drive the path would not be complete, so the file is not looked for.
        if (!st().PrgDrive.isEmpty() && vb::FileExists(path)) {
            vb::InputFile f(path);
            f.input(addr);
        }
    } catch (const vb::Error&) {
        // Drops whatever a failed read may have left behind, so that an error gives an empty
        // address and not part of one.
        addr.clear();
    }
    return addr.trimmed();
}

void QRT95StartFrm::buildControls()
{
    using namespace vbui;
    ComKosinRireki = new CommandButton(this, QStringLiteral("更新履歴"));
    ComKosinRireki->setStyle(1);
    ComKosinRireki->setBackColor(vb::palette::kLightGrey);
    // GridKosin: made with its layout, after the first paint or when first opened.

    QRT95StartPic1 = new PictureBox(this);
    QRT95StartPic1->setFillColor(vb::palette::kDarkBlue);
    QRT95StartPic1->setBorderStyle(0);
    // Only a first setting: orderTabStops changes it to click focus at the end of construction.
    QRT95StartPic1->setFocusPolicy(Qt::StrongFocus);

    CalcErrorPicture = new PictureBox(this);
    ImageCalcError = new Image(CalcErrorPicture);
    ImageCalcError->setStretch(true);
    CalcErrorLabel = new Label(CalcErrorPicture,
        QStringLiteral("開発者のプログラムミスにより以下の無効な計算式が発生しました。この行の計算値は空白にしています。"
                       "[計算書編集及び印刷]で正確な計算式にして下さい。また、この内容を御一報下さい。早々に対応します。"));
    CalcErrorLabel->setWordWrap(true);
    CalcErrorList = new ListBox(CalcErrorPicture);
    ComCalcErrorPrint = new CommandButton(CalcErrorPicture, QStringLiteral("内容を印刷"));
    ComCalcErrorClose = new CommandButton(CalcErrorPicture, QStringLiteral("閉じる"));

    // The drag picture, job list and buttons are children of the start picture, so hiding that
    // picture in Form_Load hides them with it.
    DragPicture = new PictureBox(QRT95StartPic1);
    DragPicture->setBackColor(0xFFFFC0);
    DragPicture->setBorderStyle(0);
    GridKojiList = new FlexGrid(QRT95StartPic1, 513, 3);

    // Button 1 starts blank because its caption depends on the progress and the selected step;
    // WorkBoard_Dsp and JikkoCom_Dsp fill it in.
    const char* funcCaptions[] = {"ファイル操作", "", "▲", "▼", "土工事処理", "終了"};
    for (int i = 0; i <= 5; ++i) {
        auto* b = new CommandButton(QRT95StartPic1, QString::fromUtf8(funcCaptions[i]));
        b->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        b->setHeight(375);
        // The index given here is the one FuncCom_Click switches on, so the caption order and the
        // cases there must agree.
        FuncCom.add(i, b);
    }
    // The job-list buttons share font and size; only the caption and weight differ.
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
}

void QRT95StartFrm::buildBoardAndNameLine()
{
    using namespace vbui;
    KojiInpPic = new PictureBox(QRT95StartPic1);
    KojiInpPic->setBorderStyle(0);
    KojiMeiLabel = new Label(KojiInpPic, QStringLiteral(" 工事名"));
    // The sample texts in this box and the date box are replaced by the job's own values when
    // WorkBoard_Dsp runs.
    KojiMeiText = new TextBox(KojiInpPic, QString(20, QChar(0x56FD)));
    KojiMeiText->setBackColor(kWhite);
    KojiMeiText->setForeColor(kBlack);
    // The length limit is attached after the box exists and applies to what the user enters from
    // then on.
    limitJobNameBox();
    SekiDayLabel = new Label(KojiInpPic, QStringLiteral("積算年月日"));
    SekiDayLabel->setAlignment(vbCenter);
    SekiDayText = new TextBox(KojiInpPic, QStringLiteral("1996/11/23"));
    SekiDayText->setBackColor(kWhite);
    SekiDayText->setForeColor(kBlack);

    WorkFrame = new Frame(QRT95StartPic1, QStringLiteral("作業進捗状況"));   // font: layoutWindow
    WorkFrame->setForeColor(vb::palette::kWhite);
    for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
        auto* l = new Label(WorkFrame, verticalCaption(workLabelCaption(k)));
        l->setAlignment(vbCenter);
        // Step 18, all calculations, is drawn without a border. It is also the one label without a
        // number.
        l->setBorderStyle(k == 18 ? 0 : 1);
        l->setFontName(k == 1 || k == 20 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック"));
        WorkLabel.add(k, l);
    }

    MarloImage = new Image(QRT95StartPic1);
    MarloImage->setStretch(true);
    MarloImage->setBorderStyle(1);   // its picture: layoutBanner

    KojiSelectIfmLabel = new Label(QRT95StartPic1, QStringLiteral("工事ファイルを選んで下さい。"));
    KojiSelectIfmLabel->setBackStyle(0);
    KojiSelectIfmLabel->setAutoSize(true);   // its size: DSp_KojiSelectIfmLabel
    // The titles size themselves in Tytle_Dsp, once their font is complete.
    LabelTytle1 = new Label(QRT95StartPic1, kTitleCaption);
    LabelTytle2 = new Label(QRT95StartPic1, kTitleCaption);
    // Both titles carry the same text. The second lies on top in its own colour, which is why only
    // LabelTytle2 has a click handler.
    for (Label* l : {LabelTytle1, LabelTytle2}) {
        l->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        l->setFontSize(28.5);
        l->setBackStyle(0);
    }
    LabelTytle1->setForeColor(kBlack);
    LabelTytle2->setForeColor(0xC00000);
    LabelTytle2->raise();

    NenGaPPiLabel1 = new Label(this);
    NenGaPPiLabel2 = new Label(this);
    VerLabel1 = new Label(this, QStringLiteral("Ver　３．０"));
    VerLabel2 = new Label(this, QStringLiteral("Ver　３．０"));
}

// Tab follows the work: the job list and its buttons left to right; the name and date
// boxes and the board's buttons; the update history last. The board takes keys only
// when the date is confirmed or a step clicked.
void QRT95StartFrm::orderTabStops()
{
    // Click focus keeps Tab from landing on the board, while SetFocus from the code still works.
    QRT95StartPic1->setFocusPolicy(Qt::ClickFocus);
    QList<QWidget*> chain{GridKojiList, KojiOkCom, DataDELCom, DataDrvCHNGcom, copyfilecom, KojiEndCom,
                          KojiMeiText, SekiDayText};
    for (int i = 0; i <= 5; ++i)
        chain << &FuncCom(i);
    chain << ComKosinRireki << CalcErrorList << ComCalcErrorPrint << ComCalcErrorClose;
    // Qt sets the tab order in pairs, so each control is linked to the one before it. A new
    // control must be inserted in the chain at its place, not just appended.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Connects each control to its handler. Key handlers take the key code by reference, so they can
// alter it for the control. The control arrays also pass the index of the button or label
// concerned.
void QRT95StartFrm::connectEvents()
{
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
    // The source control of the drop is ignored; only the position is passed on.
    GridKojiList->onDragDrop = [this](vbui::Control*, double x, double y) { GridKojiList_DragDrop(x, y); };
    DragPicture->onMouseDown = [this](int b, int s, double x, double y) { DragPicture_MouseDown(b, s, x, y); };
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
}

// Stacks the characters one per line but keeps a two-digit number together at the bottom. The
// caption of step 1 becomes nine single characters and a last line "01"; that of step 18 has no
// number and is split completely.
QString QRT95StartFrm::verticalCaption(const QString& caption)
{
    // The two character tests below read the last two places, so shorter captions are returned
    // before them.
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
    // fitTable and the shared table count from 1 and the window's own table from 0: fitTable[1]
    // goes to ScrnFit[0] here and to ScrnFit[1] in the form state.
    for (int i = 0; i < 12; ++i) {
        ScrnFit[static_cast<size_t>(i)] = fitTable[i + 1];
        qrt95::formState().ScrnFit[i + 1] = fitTable[i + 1];
    }
    layoutWindow();

    // The drive kinds are recorded only while no program drive is known. Later loads use 26 blank
    // entries, one for each drive letter, so the list has a fixed size either way.
    if (st().PrgDrive.isEmpty())
        DriveLetterType = recordDriveKinds();
    else
        DriveLetterType = QStringList(26, QString());

    // Everything but the history button and the labels hidden.
    if (GridKosin)
        ctlVisible(GridKosin, false);
    // Loading shows none of the working controls. Form_Activate and the display methods it calls
    // decide whether the board or the job list appears.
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

    // Clears the recorded place of formula errors, but not their count, which Form_Activate still
    // needs to decide whether to show the error panel.
    qrt95::calcErrors().SikiErrBasyo.clear();
    qrt95::calcErrors().SikiErrBasyoRow = 0;

    for (const char* name : kStepForms)
        vbui::Forms::unload(QString::fromUtf8(name));
}

// ---------------------------------------------------------------- activation

void QRT95StartFrm::Form_Activate()
{
    // No step is being re-edited until one is selected. Board_Ask may set this again further down,
    // so the reset has to come first.
    ctx().EntryWork = 0;
    qrt95::clearStartSettings();
    // The printer's page is recorded once the window has shown itself (eventFilter):
    // asking the print system takes a while, and nothing prints before then.
    printerPagePending_ = true;
    ctlVisible(DragPicture, false);
    ctlVisible(QRT95StartPic1, true);
    Tytle_Dsp();
    paintStartPicture();
    locateProgramDrive();

    // There are three ways on: an open job shows its board, the first activation waits for the
    // folder scan, and any later one without a job shows the list at once.
    if (!ctx().KojiNo.isEmpty() && st().StartedUp) {
        WorkBoard_Dsp();
        // Must follow WorkBoard_Dsp, whose repaint would wipe out the cyan mark of the step
        // selected here.
        Board_Ask();
        // The error panel comes last, over the finished board. While it is visible, the board
        // labels and the button row ignore clicks.
        if (qrt95::calcErrors().SikiErrCount > 0)
            CalcError_Dsp();
    } else if (!st().StartedUp) {
        // A visible window first: the data folder is read once it has painted itself (eventFilter).
        scanPending_ = true;
    } else {
        KojiList_Dsp();
    }
    VerLabel2->setForeColor(0xFFFF80);
}

// Reads the data folder once, at the first start. It returns false after ending the program, and
// the caller must then do nothing more.
bool QRT95StartFrm::StartUp_Scan()
{
    // Cleared before the scan, so that the request is not taken up a second time if the message
    // box lets other events run.
    scanPending_ = false;
    const ScanResult scan = startUpScan(DriveLetterType);
    if (!scan.ok) {
        vbui::MsgBox(strayFileMessage(st().DataDrive + ctx().DataFolder, scan.strayFile), vbui::vbExclamation);
        programEnd();
        return false;
    }
    // Set only after a good scan, because Form_Activate takes it as the sign that the job list can
    // be shown.
    st().StartedUp = true;
    KojiList_Dsp();
    return true;
}

void QRT95StartFrm::recordPrinterPage()
{
    try {
        qrt95::FormServicesState& fs = qrt95::formState();
        const vbui::Surface& prn = vbui::Printer();
        fs.PrtTwipsX = float(prn.TwipsPerPixelX());
        fs.PrtTwipsY = float(prn.TwipsPerPixelY());
        // The page width and height read next are taken from the form state after this call, so
        // the two steps must not be swapped.
        qrt95::Printer_Landscape_Init();
        fs.PrtPageLong = fs.PrtScaleWidth;
        fs.PrtPageShort = fs.PrtScaleHeight;
        // The longer side always ends up in PrtPageLong: a page reported as 11000 by 16000 is kept
        // as 16000 and 11000.
        if (fs.PrtPageLong < fs.PrtPageShort)
            std::swap(fs.PrtPageLong, fs.PrtPageShort);
    } catch (...) {
        // No printer: the window works without one.
    }
}

// Refuses closing from the window's own close box or system menu. The program is left through its
// end buttons, which can first write the title; other kinds of unloading pass.
void QRT95StartFrm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void QRT95StartFrm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Keeps the window's left position in the shared state, where it outlives this window.
    st().FrmLeftSave = static_cast<float>(Left());
}

// Does two jobs: it starts the slow preparations after the first paint, and it sends wheel turns
// over any control of this window to one handler.
bool QRT95StartFrm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Paint && o == this && printerPagePending_) {
        // Cleared at once, so that further paints before the timer fires do not queue the work
        // again. Form_Activate sets it anew on each activation.
        printerPagePending_ = false;
        // A zero timer runs once control is back in the event loop, so the paint is finished and
        // the window visible before the work begins.
        QTimer::singleShot(0, this, [this] {
            // The scan comes first because the user is waiting for the job list. If it fails, the
            // program is ending and the other preparations are skipped.
            if (scanPending_ && !StartUp_Scan())
                return;
            recordPrinterPage();
            prepareJobRows();
            prepareBoard();
            prepareHistory();
        });
    }
    if (e->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(o);
        // The filter sees the wheel events of the whole application, so those of other windows
        // must be passed on.
        if (w && w->window() == this && isVisible()) {
            auto* we = static_cast<QWheelEvent*>(e);
            const int delta = we->angleDelta().y();
            // A purely horizontal turn has a vertical delta of 0 and is left to the control
            // itself.
            if (delta != 0) {
                // The position is relative to the control under the pointer that received the
                // event, not to the window.
                WheelCon_Wheel(delta, int(we->position().x()), int(we->position().y()));
                // Returning true stops the event here, so the control does not scroll a second
                // time by itself.
                return true;
            }
        }
    }
    return vbui::Form::eventFilter(o, e);
}

} // namespace start
