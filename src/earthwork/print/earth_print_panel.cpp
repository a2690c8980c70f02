/*
 * Puts up the window's print panel, prints the chosen plan or calculation sheet and restores the
 * window afterwards. An opener (Plan_Open, Sheet_Open) sets the waiting caption, and that caption
 * is the panel's state: OK and cancel look the mode up from it through modeOf. OK then switches
 * the panel to its printing look and runs the copies, plans through planPrint and the layers,
 * sheets through their own print routines. While printing_ is set, the openers, OK and cancel
 * return at once; the stop button only raises stopAsked_, which the running loop picks up.
 */
#include "earthwork/print/earth_print_panel.h"
#include "platform/core/palette.h"

#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/print/earth_plan_print.h"
#include "earthwork/sheet/earth_sheet_panel.h"
#include "earthwork/sheet/earth_sheet_print.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/printer.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace earthwork {

using qrt95::setShown;

namespace {

constexpr int32_t kWaitingGrey = vb::palette::kLightGrey;
constexpr int32_t kPlanCyan = vb::palette::kCyan;
constexpr int32_t kSheetYellow = 0xC0FFFF;
// With 1, `++elements_ % kYieldEvery` is 0 at each element, so events are taken every time; 10
// would take them at elements 10, 20 and so on, and a stop click would wait as long.
constexpr int kYieldEvery = 1;   // items printed between two looks at the stop button

// One kind of print. `waiting` points at the caption constant that identifies it, `printing`
// replaces that caption during the run, `plan` separates the drawn plans (with copies) from the
// calculation sheets, and `fill` picks the 盛土 variant of either.
struct PrintMode {
    const QString* waiting;
    QString printing;
    int32_t colour;
    bool plan;
    bool fill;
};

// Finds the mode by exact comparison with the waiting captions. Once a run has put up the printing
// caption nothing matches, so callers look the mode up before changing the label; the pointer
// stays valid because the table is static.
const PrintMode* modeOf(const QString& caption)
{
    static const PrintMode modes[] = {
        {&kNGRPlanWaiting, QStringLiteral("根切り図面印刷中"), kPlanCyan, true, false},
        {&kMoridoPlanWaiting, QStringLiteral("盛土図面印刷中"), kPlanCyan, true, true},
        {&kEarthSheetWaiting, QStringLiteral("土工事計算書印刷中"), kSheetYellow, false, false},
        {&kFillSheetWaiting, QStringLiteral("盛土計算書印刷中"), kSheetYellow, false, true},
    };
    for (const PrintMode& m : modes)
        if (*m.waiting == caption)
            return &m;
    // Null for a caption outside the table: OK then does nothing, while cancel closes the panel
    // the way it does for a plan.
    return nullptr;
}

// The plan of the window's floor printed through the layers on the page, traced on its canvas.
qrt95::PlanPrintEnd planPrint(FrmDokoji& w, qrt95::PlanSheet& run, bool fill, const std::function<void(int)>& progress)
{
    // The window's state is gathered once per copy, before the run starts. For a fill plan `slabs`
    // and `zuNb` stay empty, as only the excavation plan is given them.
    EarthPlanPrintInput in;
    in.plan = &w.Plan;
    in.state = &w.State;
    in.kai = w.Kai;
    in.command = w.PlanCommand_State();
    in.hatch = !w.ComPaint->Visible();
    if (!fill) {
        try {
            in.slabs = qrt95::Earth_Areas_Collect(float(w.State.genjyoGLValue()), int16_t(w.Kai));
        } catch (const vb::Error&) {
            // An unreadable slab file does not end the print: the plan goes on with no slabs. The
            // note reaches the user only if the run ends as Failed, when the notes are appended to
            // the message.
            run.note(QStringLiteral("土間（スラブファイルが読めません）"));
        }
        in.zuNb = qrt95::NegiriZuNb_OrMade(
            qrt95::EarthSheetInput_Of(w.State, int16_t(w.Kai), qrt95::EarthSheetMembers_Of(w.Plan)));
    }
    const QString title = EarthPlan_PrintTitle(qrt95::KaiName_At(w.Kai), fill ? kMoridoPlanTitle : kNGRPlanTitle);
    return qrt95::PlanPrint_Run(
        w, run, title,
        [&] {
            // Scale, view ratio and the printer's twips are read when PlanPrint_Run calls this
            // function, not when planPrint is entered. `page`, `trace` and `r` are locals that the
            // layers reach by pointer, so the layers must finish within this call.
            const qrt95::PlanViewState& v = qrt95::planView();
            qrt95::EarthDrawSheet page(qrt95::Canvas_Printer(), qrt95::EarthMode::Paper, v.ZuScale, 1);
            page.setTwipsPerPixel(qrt95::Canvas_PrtTwipsX());
            page.setSnpoMojiSize(v.SnpoMojiSize);
            page.placeOn(qrt95::Canvas_Picture1(), v.ViewRitu);
            qrt95::EarthDrawSheet trace = qrt95::EarthDrawSheet_Screen();
            EarthPlanPrintRun r;
            r.page = &page;
            r.trace = &trace;
            // The grid is drawn from the window and the run rather than from the two sheets, so it
            // is bound here and the layer routine only decides when it comes.
            r.grid = [&] { Earth_Grid_Print(w, run); };
            r.progress = progress;
            r.tick = [&] { run.tick(); };
            if (fill)
                Earth_MoridoPlan_Layers(r, in);
            else
                Earth_NGRPlan_Layers(r, in);
            // Reached only when the layers have returned normally; an exception thrown from a tick
            // leaves before it.
            run.finish();
        },
        false);
}

} // namespace

// Turns the copies text into a count, or nothing when it can't be used. "3" gives 3 and "0" gives
// 1; "40000" is beyond 16 bits, so CInt raises an overflow and the result is empty, which the
// caller answers with a message.
std::optional<int16_t> EarthPrint_Copies(const QString& text)
{
    const std::optional<double> v = qrt95::Entry_Whole(text);
    if (!v)
        return std::nullopt;
    try {
        const int16_t n = vb::CInt(*v);
        return n == 0 ? int16_t(1) : n;
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

qrt95::PlanPrintEnd Earth_NGRPlan_Print(FrmDokoji& w, qrt95::PlanSheet& run, const std::function<void(int)>& progress)
{
    return planPrint(w, run, false, progress);
}

qrt95::PlanPrintEnd Earth_MoridoPlan_Print(FrmDokoji& w, qrt95::PlanSheet& run,
                                           const std::function<void(int)>& progress)
{
    return planPrint(w, run, true, progress);
}

EarthPrintPanel::EarthPrintPanel(FrmDokoji& w) : vbui::PictureBox(&w), w_(w)
{
    setName(QStringLiteral("PictureDokoINSATU"));
    setBorderStyle(1);
    setBackColor(kWaitingGrey);
    LabelDokoINSATU = new vbui::Label(this, kNGRPlanWaiting);
    LabelDokoINSATU->setName(QStringLiteral("LabelDokoINSATU"));
    LabelDokoINSATU->setAutoSize(true);
    LabelDokoINSATU->setBackStyle(0);
    LabelDokoINSATU->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    // The list offers 2 and 3 with 1 preset as text. The box's text, not its list position, is
    // read when printing starts.
    INSATUmaiCOMBO = new vbui::ComboBox(this, 0);
    INSATUmaiCOMBO->setName(QStringLiteral("INSATUmaiCOMBO"));
    INSATUmaiCOMBO->AddItem(QStringLiteral("2"));
    INSATUmaiCOMBO->AddItem(QStringLiteral("3"));
    INSATUmaiCOMBO->setText(QStringLiteral("1"));
    ComDokoInSatu = new vbui::CommandButton(this, QStringLiteral("OK"));
    ComDokoInSatu->setName(QStringLiteral("ComDokoInSatu"));
    ComInSatuCanCel = new vbui::CommandButton(this, QStringLiteral("キャンセル"));
    ComInSatuCanCel->setName(QStringLiteral("ComInSatuCanCel"));
    DokoINsatuProgressBar = new vbui::ProgressBar(this);
    DokoINsatuProgressBar->setName(QStringLiteral("DokoINsatuProgressBar"));
    DokoINsatuProgressBar->setMin(0);
    DokoINsatuProgressBar->setMax(100);
    comKillPrintJob = new vbui::CommandButton(this, QStringLiteral("稼動中のﾌﾟﾘﾝﾀを中止する"));
    comKillPrintJob->setName(QStringLiteral("comKillPrintJob"));
    comKillPrintJob->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    ComDokoInSatu->onClick = [this] { ComDokoInSatu_Click(); };
    ComInSatuCanCel->onClick = [this] { ComInSatuCanCel_Click(); };
    comKillPrintJob->onClick = [this] { comKillPrintJob_Click(); };
    vbui::EnterRuns(*INSATUmaiCOMBO, [this] { ComDokoInSatu_Click(); });
    setShown(*DokoINsatuProgressBar, false);
    setShown(*comKillPrintJob, false);
    // The panel is built once with the window and starts hidden; waiting_Show brings it up.
    vbui::Control::setVisible(false);
}

bool EarthPrintPanel::Shown() const { return isVisible(); }

// Sizes and places everything from the form's font size, 9 when none is set. The label sizes
// itself to its caption, so its font must be set before any width or height is taken from it.
void EarthPrintPanel::Layout(bool copies)
{
    const float base = qrt95::formState().ScrnFit[8];
    const float size = base > 0 ? base : 9;
    LabelDokoINSATU->setFontSize(size * 1.5);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{INSATUmaiCOMBO, ComDokoInSatu, ComInSatuCanCel})
        c->setFontSize(size);
    comKillPrintJob->setFontSize(size * 0.9);
    // sized on the design caption
    const QString caption = LabelDokoINSATU->Caption();
    // The panel is measured with one fixed caption and the real one is put back afterwards, so it
    // has the same size in all four modes at a given font size. lw and lh stay those of the design
    // caption; later uses of Width() see the real one.
    LabelDokoINSATU->setCaption(kNGRPlanWaiting);
    const double lw = LabelDokoINSATU->Width(), lh = LabelDokoINSATU->Height();
    LabelDokoINSATU->setCaption(caption);
    const double pw = 1.5 * lw, ph = 5 * lh;
    setWidth(pw);
    setHeight(ph);
    setLeft((w_.ScaleWidth() - pw) / 2);
    setTop((w_.ScaleHeight() - ph) / 2);
    // the copies box as wide as "88888" in its font, the buttons as their longer caption
    setFontSize(size);
    const double comboW = 1.3 * TextWidth(QStringLiteral("88888"));
    const double captionW = 1.4 * TextWidth(QStringLiteral("キャンセル"));
    // The label and, for plans, the copies box are centred as one block. Its width also carries
    // the button row, whose outer edges line up with `left` and `left + together`.
    const double together = LabelDokoINSATU->Width() + (copies ? comboW : 0);
    const double left = (ScaleWidth() - together) / 2;
    LabelDokoINSATU->Move(left, lh / 2);
    INSATUmaiCOMBO->setWidth(comboW);
    INSATUmaiCOMBO->Move(left + LabelDokoINSATU->Width(), lh / 2 + (lh - INSATUmaiCOMBO->Height()) / 2);
    const double buttonTop = lh / 2 + 2 * lh;
    // Wide enough for the caption and at least 2 lh, but capped at 45% of the block so the two
    // buttons can't meet. With together 200, captionW 60 and lh 20 the width is 60; with together
    // 100 it is cut to 45, leaving a gap of 10.
    const double buttonW = std::min(std::max(captionW, 2 * lh), 0.45 * together);
    for (vbui::CommandButton* b : {ComDokoInSatu, ComInSatuCanCel}) {
        b->setWidth(buttonW);
        b->setHeight(1.2 * lh);
    }
    ComDokoInSatu->Move(left, buttonTop);
    ComInSatuCanCel->Move(left + together - buttonW, buttonTop);
}

void EarthPrintPanel::viewButtons_Show(bool on)
{
    for (int i = 0; i <= 5; ++i)
        setShown(w_.WariCom(i), on);
}

// Puts the panel into its asking state, undoing what an earlier run left: colour, caption, hidden
// buttons, visible bar. The caption must be one of the four waiting captions or OK will not find a
// mode. Focus is set last, after the panel is visible and raised.
void EarthPrintPanel::waiting_Show(const QString& caption, bool copies)
{
    setBackColor(kWaitingGrey);
    LabelDokoINSATU->setCaption(caption);
    setShown(*INSATUmaiCOMBO, copies);
    setShown(*ComDokoInSatu, true);
    setShown(*ComInSatuCanCel, true);
    setShown(*DokoINsatuProgressBar, false);
    setShown(*comKillPrintJob, false);
    Layout(copies);
    vbui::Control::setVisible(true);
    raise();
    if (copies)
        INSATUmaiCOMBO->setFocus();
    else
        ComDokoInSatu->setFocus();
}

void EarthPrintPanel::Plan_Open(bool fill)
{
    // Plans are not offered over an open calculation sheet; those prints come through Sheet_Open.
    if (printing_ || (w_.Sheets && w_.Sheets->Shown()))
        return;
    // A running command is ended first, so that the prompt and captions set below are the ones
    // that remain.
    if (w_.Command_Active())
        w_.Return_Menu();
    viewButtons_Show(false);
    w_.CMDdspLabel->setCaption(fill ? QStringLiteral("盛土図面出力") : QStringLiteral("根切り図面出力"));
    setShown(*w_.CMDdspLabel, true);
    w_.Prompt_Show(kPrintCheckPrompt);
    setShown(*w_.CMDIfmLabel, true);
    setShown(*w_.ComHelpBotn, true);
    waiting_Show(fill ? kMoridoPlanWaiting : kNGRPlanWaiting, true);
}

void EarthPrintPanel::MnuNGRZuInsatu_Click() { Plan_Open(false); }
void EarthPrintPanel::MnuMoriDoInsatu_Click() { Plan_Open(true); }

// Needs the sheet panel to exist, as it is used without a test. The row buttons are hidden before
// sheetButtons_Place, and the sheet's buttons stay disabled while the panel is up;
// sheetButtons_Show reverses both after printing or cancel.
void EarthPrintPanel::Sheet_Open(bool fill)
{
    if (printing_)
        return;
    EarthSheetPanel& s = *w_.Sheets;
    setShown(*s.ComDKJGyoDel, false);
    setShown(*s.ComDKJGyoAke, false);
    w_.CMDdspLabel->setCaption(fill ? QStringLiteral("盛土計算書出力") : QStringLiteral("土工事計算書出力"));
    setShown(*w_.CMDdspLabel, true);
    s.sheetButtons_Place();
    w_.Prompt_Show(kPrintCheckPrompt);
    setShown(*w_.CMDIfmLabel, true);
    waiting_Show(fill ? kFillSheetWaiting : kEarthSheetWaiting, false);
    s.sheetButtons_Enable(false);
}

// Gives the sheet back its buttons and puts the focus in whichever grid is showing. Does nothing
// when the sheet panel is absent or closed.
void EarthPrintPanel::sheetButtons_Show()
{
    if (!w_.Sheets || !w_.Sheets->Shown())
        return;
    EarthSheetPanel& s = *w_.Sheets;
    for (vbui::CommandButton* b : {s.ComDKJMorido, s.ComDKJGyoDel, s.ComDKJGyoAke})
        setShown(*b, true);
    s.commandName_Clear();
    s.sheetButtons_Place();
    s.sheetButtons_Enable(true);
    qrt95::SheetGrid& g = s.EarthShown() ? s.GridDokoji : s.GridMorido;
    if (g.Grid)
        g.Grid->setFocus();
}

// After a plan: the plan drawn again, the window idle as between commands.
void EarthPrintPanel::planEnd()
{
    // The layers were also traced on the canvas, so the plan is redrawn whether the run printed,
    // failed or was stopped. Return_Menu comes last to leave the menu state in force.
    w_.Plan_Redraw();
    setShown(*w_.CMDdspLabel, false);
    viewButtons_Show(true);
    setShown(*w_.ComHelpBotn, true);
    w_.Return_Menu();
}

void EarthPrintPanel::ComInSatuCanCel_Click()
{
    if (printing_ || !Shown())
        return;
    // Read before the panel closes, because it decides which opener's changes must be undone.
    const PrintMode* m = modeOf(LabelDokoINSATU->Caption());
    vbui::Control::setVisible(false);
    setShown(*w_.CMDdspLabel, false);
    setShown(*w_.CMDIfmLabel, false);
    setShown(*w_.ComHelpBotn, true);
    if (m && !m->plan) {
        sheetButtons_Show();
        return;
    }
    // a plan's opener hid the view buttons: they come back with the menu prompt
    viewButtons_Show(true);
    setShown(*w_.CMDIfmLabel, true);
    w_.Return_Menu();
}

void EarthPrintPanel::comKillPrintJob_Click()
{
    // The platform offers no purge of the printer's queue: the copy in progress is abandoned at
    // its next element and no further copy is printed.
    stopAsked_ = true;
    qrt95::Printer_SetLandscape();
    setShown(*comKillPrintJob, false);
}

void EarthPrintPanel::ComDokoInSatu_Click()
{
    if (printing_ || !Shown())
        return;
    // Held for the whole run: the caption changes below, so a second lookup would find nothing.
    const PrintMode* m = modeOf(LabelDokoINSATU->Caption());
    if (!m)
        return;
    // Calculation sheets have no copies box and go out once.
    InsatuMaiSu = 1;
    if (m->plan) {
        const std::optional<int16_t> copies = EarthPrint_Copies(INSATUmaiCOMBO->Text());
        if (!copies) {
            vbui::MsgBox(QStringLiteral("印刷部数は数字で入力して下さい。"), vbui::vbOKOnly | vbui::vbExclamation,
                         *m->waiting);
            INSATUmaiCOMBO->setFocus();
            return;
        }
        InsatuMaiSu = *copies;
    }

    setBackColor(m->colour);
    LabelDokoINSATU->setCaption(m->printing);
    // The new caption has changed the label's width, so it is centred again, and the bar and stop
    // button take their size from it.
    LabelDokoINSATU->setLeft((ScaleWidth() - LabelDokoINSATU->Width()) / 2);
    setShown(*ComDokoInSatu, false);
    setShown(*ComInSatuCanCel, false);
    setShown(*INSATUmaiCOMBO, false);
    DokoINsatuProgressBar->setWidth(LabelDokoINSATU->Width());
    DokoINsatuProgressBar->setHeight(LabelDokoINSATU->Height());
    DokoINsatuProgressBar->setLeft((ScaleWidth() - DokoINsatuProgressBar->Width()) / 2);
    DokoINsatuProgressBar->setValue(0);
    comKillPrintJob->setWidth(DokoINsatuProgressBar->Width());
    comKillPrintJob->setHeight(DokoINsatuProgressBar->Height());
    // The stop button takes the place of the hidden OK button, with the bar directly below. With a
    // label lh high, the button runs from 2.5 to 3.5 lh and the bar from 3.5 to 4.5 lh in a panel
    // 5 lh high.
    comKillPrintJob->Move(DokoINsatuProgressBar->Left(), ComDokoInSatu->Top());
    DokoINsatuProgressBar->setTop(comKillPrintJob->Top() + comKillPrintJob->Height());
    setShown(*DokoINsatuProgressBar, true);
    setShown(*comKillPrintJob, true);

    // Set before the first DoEvents can run, since clicks handled there re-enter this class.
    // stopAsked_ is cleared here so that a stop from an earlier run doesn't cancel this one.
    printing_ = true;
    stopAsked_ = false;
    printed_ = 0;
    QString failure;
    {
        // The block ends `busy` before the message box and the window's restoration below.
        qrt95::PlanBusy busy(w_);
        for (int copy = 1; copy <= InsatuMaiSu && !stopAsked_; ++copy) {
            if (m->plan) {
                // Each copy is a complete run with its own sheet, so 3 copies draw the layers
                // three times and the element count restarts each time.
                qrt95::PlanSheet run(5, true);
                elements_ = 0;
                run.onElement = [this] {
                    // Events come before the test, so a stop click handled here ends the copy at
                    // this same element. The exception unwinds out of the layer being drawn.
                    if (++elements_ % kYieldEvery == 0)
                        vbui::DoEvents();
                    if (stopAsked_)
                        throw qrt95::PrintStopped{};
                };
                auto bar = [this](int v) { DokoINsatuProgressBar->setValue(v); };
                const qrt95::PlanPrintEnd end =
                    m->fill ? Earth_MoridoPlan_Print(w_, run, bar) : Earth_NGRPlan_Print(w_, run, bar);
                // A failure abandons the remaining copies. A stopped copy needs no break: it isn't
                // counted in printed_, and the loop's own test of stopAsked_ ends the run.
                if (end == qrt95::PlanPrintEnd::Failed) {
                    failure = (m->fill ? kMoridoPlanTitle : kNGRPlanTitle) + QStringLiteral("を印刷できませんでした。");
                    // One note per line under the message, such as the unreadable slab file noted
                    // by planPrint.
                    for (const QString& n : run.notes())
                        failure += QChar(13) + n;
                    break;
                }
                if (end == qrt95::PlanPrintEnd::Printed)
                    ++printed_;
            } else {
                try {
                    if (m->fill)
                        MoridoKsansyo_Print(w_.Sheets->Fill);
                    else
                        DokojiKsansyo_Print(w_.Sheets->Sheet);
                    ++printed_;
                } catch (const vb::Error& e) {
                    failure = (m->fill ? QStringLiteral("盛土計算書を印刷できませんでした。")
                                       : QStringLiteral("土工事計算書を印刷できませんでした。")) +
                              QChar(13) + e.text;
                    break;
                }
            }
            if (m->fill || !m->plan)
                qrt95::Printer_SetLandscape();
        }
    }
    // Covers the paths that skip the call in the loop: a break after a failure, and the excavation
    // plan.
    qrt95::Printer_SetLandscape();
    // Cleared and the panel hidden before the message box, so the window is out of its printing
    // state while the message waits.
    printing_ = false;
    vbui::Control::setVisible(false);
    if (!failure.isEmpty())
        vbui::MsgBox(failure, vbui::vbOKOnly | vbui::vbExclamation, FrmDokoji::kTitle);
    if (m->plan) {
        planEnd();
    } else {
        setShown(*w_.CMDdspLabel, false);
        setShown(*w_.CMDIfmLabel, false);
        sheetButtons_Show();
    }
}

// ------------------------------------------------------------------ the window's print menus

void FrmDokoji::Print_Register()
{
    MnuNGRZuInsatu = subItem(MnuDokojiPrint, "根切り図面出力");
    MnuMoriDoInsatu = subItem(MnuDokojiPrint, "盛土図面出力");
    PictureDokoINSATU = new EarthPrintPanel(*this);
    EntryPanel_Add(*PictureDokoINSATU);   // closed, it hands the keys back to the canvas
    Menu_Set(*MnuNGRZuInsatu, [this] { PictureDokoINSATU->MnuNGRZuInsatu_Click(); });
    Menu_Set(*MnuMoriDoInsatu, [this] { PictureDokoINSATU->MnuMoriDoInsatu_Click(); });
    // the fill plan only where there are fill regions (set on every opening of the menu)
    Menu_Set(*MnuDokojiPrint, [this] { PrintMenus_Set(); });
}

// The state is tested afresh at each opening of the menu, so adding the first fill region or
// removing the last needs no menu update of its own.
void FrmDokoji::PrintMenus_Set()
{
    if (MnuMoriDoInsatu)
        MnuMoriDoInsatu->setEnabled(!State.MoridoArea.empty());
}

} // namespace earthwork
