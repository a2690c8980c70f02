/*
 * Runs the commands of a plan window and keeps its bands, buttons, undo copies and redraw in step
 * with the active one. A menu click passes the busy check of Menu_Set, then Command_Switch ends
 * the running command and Command_Start records the new name in active_ and calls its start.
 * Command_Active looks that name up at each call, so an empty active_ is the idle state.
 * Exclusive-or figures have to be erased while the canvas still shows them, but only forgotten
 * when the canvas is about to be cleared.
 */
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

#include <QDebug>
#include <algorithm>

namespace qrt95 {

PlanCommandForm::PlanCommandForm(const QString& name, const PlanShellOptions& options, QWidget* parent)
    : PlanForm_Shell(name, options, parent), view_(std::make_unique<PlanViewCommands>(*this))
{
    // Goes through the virtual Picture1_KeyDown, so a window that overrides it receives the canvas
    // keys without wiring them again.
    Picture1->onKeyDown = [this](int& k, int s) { Picture1_KeyDown(k, s); };
}

PlanCommandForm::~PlanCommandForm() = default;

// Without a fault text, errors pass straight to the caller. With one, a vb::Error is shown as the
// fault text, a line break and the error's own text, then the command is cancelled; other
// exception types still pass through. Since f may stop halfway, a caller must give the variables f
// fills a sensible value beforehand.
void PlanCommandForm::Guarded(const std::function<void()>& f)
{
    if (routing.faultText.isEmpty()) {
        f();
        return;
    }
    try {
        f();
    } catch (const vb::Error& e) {
        vbui::MsgBox(routing.faultText + QStringLiteral("\r") + e.text, vbui::vbExclamation, routing.faultTitle);
        Return_Menu();
    }
}

vbui::MenuItem* PlanCommandForm::subItem(vbui::MenuItem* parent, const char* caption)
{
    return new vbui::MenuItem(parent, QString::fromUtf8(caption));
}

void PlanCommandForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != vbui::vbFormControlMenu)
        return;
    // Set before the checks, so each path from the title bar's close leaves the window loaded,
    // even when it is busy or has no closeBox_.
    cancel = 1;
    if (Busy() || !closeBox_)
        return;
    if (Command_Active()) {
        vbui::MsgBox(QStringLiteral("コマンドの実行中は画面を閉じられません。") + QStringLiteral("\r") +
                         QStringLiteral("右クリックでコマンドを終えてから閉じて下さい。"),
                     vbui::vbOKOnly | vbui::vbInformation, Caption());
        return;
    }
    closeBox_();
}

void PlanCommandForm::Form_Unload(int&)
{
    // Another window may have become the current form meanwhile; that one must not be cleared.
    if (CurForm() == this)
        setCurForm(nullptr);
}

// ------------------------------------------------------------------ commands

void PlanCommandForm::Command_Adopt(std::unique_ptr<PlanCommand> command)
{
    // The name is taken while command still owns the object. Adopting a second command under the
    // same name destroys the first, and with it any reference Command_Add returned for it.
    const QString key = command->name();
    commands_[key] = std::move(command);
}

PlanCommand* PlanCommandForm::Command_Find(const QString& name) const
{
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second.get();
}

PlanCommand* PlanCommandForm::Command_Active() const
{
    return active_.isEmpty() ? nullptr : Command_Find(active_);
}

// An empty stepName counts as no step, so the command's own name is returned instead.
QString PlanCommandForm::PlanCommand_State() const
{
    if (const PlanCommand* c = Command_Active())
        if (QString step = c->stepName(); !step.isEmpty())
            return step;
    return Command_Name();
}

// The old marks and bands go first, then active_ is set, then start runs, and only then are the
// caption and prompt shown. A probe or an unknown name returns before anything on the window
// changes.
void PlanCommandForm::Command_Start(const QString& name)
{
    PlanCommand* c = Command_Find(name);
    if (!c) {
        Command_Unknown(name);
        return;
    }
    if (probe_) {
        probe_->append(name);
        return;
    }
    // Erasing precedes start, because start may already draw marks or bands of its own.
    if (!c->keepsMarks())
        Marks_Erase();
    // What the previous command left in exclusive-or goes with it.
    Bands_Erase();
    DirectionArrow_Erase();
    Guarded([&] {
        // Set before start, so that code running inside it finds the command through
        // Command_Active and can end it with Command_Done.
        active_ = c->name();
        c->start();
        // A command that ended itself has changed active_; showing its caption now would overwrite
        // the idle state Command_Done has just set up.
        if (active_ != c->name())
            return;   // it did its work in its start (Command_Done) or was cancelled there
        CMDdspLabel->setCaption(c->caption());
        setShown(*CMDdspLabel, true);   // a print may have hidden it
        Prompt_Refresh();
    });
}

namespace {

std::function<void(const QString&)>& unknownCommandHandler()
{
    // One handler shared by all windows, created on first use; while it is empty, Command_Unknown
    // falls back to the log and the assertion.
    static std::function<void(const QString&)> handler;
    return handler;
}

} // namespace

void PlanCommandForm::Command_UnknownSet(std::function<void(const QString& name)> handler)
{
    unknownCommandHandler() = std::move(handler);
}

void PlanCommandForm::Command_Unknown(const QString& name) const
{
    if (const auto& handler = unknownCommandHandler()) {
        handler(name);
        return;
    }
    qWarning().noquote() << Name() << QStringLiteral("has no command named") << name;
    Q_ASSERT_X(false, "PlanCommandForm", "a menu names no command of its window");
}

// Everything that can refuse comes first, so a refused switch leaves the running command as it
// was. True says that the start was called, not that the command is still active: it may have
// finished within its start.
bool PlanCommandForm::Command_Switch(const QString& name, const CommandSwitch& how)
{
    PlanCommand* c = Command_Find(name);
    if (!c) {
        Command_Unknown(name);
        return false;
    }
    if (probe_) {
        probe_->append(name);
        return false;
    }
    if (!c->mayStart())
        return false;
    // With sameGoesOn and the same command running, the ending is skipped but Command_Start still
    // calls start again, so that start must cope with what was already built.
    if (PlanCommand* running = Command_Active(); running && !(how.sameGoesOn && running == c)) {
        switch (how.running) {
        case RunningEnd::ReturnMenu:
            Return_Menu();
            break;
        case RunningEnd::Cancel:
            // active_ is not cleared here; Command_Start overwrites it below.
            running->cancel();
            if (Calc_Shown())
                Calc_Close();
            break;
        case RunningEnd::Kept:
            break;
        }
    }
    if (how.hides && how.hides->widget()->isVisible())
        setShown(*how.hides, false);
    // Runs after the old command has ended, so its cancel cannot undo what is prepared here, and
    // before start, which may rely on it.
    if (how.prepare)
        how.prepare();
    Command_Start(name);
    return true;
}

void PlanCommandForm::Command_Done()
{
    // This is what Command_Start tests after start, and it makes Prompt_Refresh do nothing, so the
    // idle prompt below stays.
    active_.clear();
    CMDdspLabel->setCaption(QString());
    CMDdspLabel->setWidth(0);
    WariCom_Show();
    Prompt_ShowMessage(kIdlePrompt);
}

// ------------------------------------------------------------------ menus

void PlanCommandForm::Menu_Set(vbui::MenuItem& item, std::function<void()> f)
{
    // An item set twice is listed once, while its click takes the newer action.
    if (std::find(menuItems_.begin(), menuItems_.end(), &item) == menuItems_.end())
        menuItems_.push_back(&item);
    // Busy is asked at each click, not when the menu is built.
    item.onClick = [this, f = std::move(f)] {
        if (!Busy())
            f();
    };
}

void PlanCommandForm::Menu_SetCommand(vbui::MenuItem& item, const QString& name, const CommandSwitch& how)
{
    // The name and the switch options are captured by value, so temporaries may be passed; the
    // control that hides points to is not copied and must live as long as the item.
    Menu_Set(item, [this, name, how] { Command_Switch(name, how); });
}

// ------------------------------------------------------------------ prompts, busy

void PlanCommandForm::Prompt_Show(const QString& text) { CmdIfm_Say(text); }

void PlanCommandForm::Prompt_ShowMessage(const QString& prompt) { CmdIfm_ShowMessage(prompt); }

bool PlanCommandForm::Prompt_Says(const QString& prompt) const { return CmdIfm_Says(prompt); }

bool PlanCommandForm::Prompt_Idle() const { return CmdIfm_Says(kIdlePrompt); }

void PlanCommandForm::ImportMode_Enter(int32_t back)
{
    importMode_ = true;
    setBackColor(back);
}

void PlanCommandForm::ImportMode_Leave(int32_t back)
{
    importMode_ = false;
    setBackColor(back);
}

void PlanCommandForm::Prompt_Refresh()
{
    PlanCommand* c = Command_Active();
    if (!c)
        return;
    // An empty prompt leaves the line as it is, so a command can show its own text and return
    // nothing here.
    const QString p = c->prompt();
    if (!p.isEmpty())
        Prompt_Show(p);
}

bool PlanCommandForm::Busy() const
{
    // The wait counts only when the busy line is this window's own label; a wait shown in another
    // window's label does not block this one.
    return CMDIfmLabel && formState().BusyLine == CMDIfmLabel;
}

PlanBusy::PlanBusy(PlanCommandForm& form) { CmdIfm_Wait(form); }

PlanBusy::~PlanBusy() { CmdIfm_Restore(); }

// ------------------------------------------------------------------ bands

XorBand& PlanCommandForm::Band(int slot) { return bands_[slot]; }

void PlanCommandForm::Bands_Erase()
{
    for (auto& [slot, band] : bands_)
        band.erase();
}

// Drops the record of the figures without drawing. Zeroing the arrow's coordinates makes a later
// DirectionArrow_Erase draw nothing.
void PlanCommandForm::Bands_Forget()
{
    for (auto& [slot, band] : bands_)
        band.forget();
    SijiIdx1 = SijiIdy1 = SijiIdx2 = SijiIdy2 = 0;
}

bool PlanCommandForm::SideArrow_Turn(int slot)
{
    XorBand& b = Band(slot);
    // Asking for a slot not used before creates its band in bands_, hence the test that something
    // is shown.
    if (!b.shown() || b.figure().kind != XorFigure::kArrow)
        return false;
    XorFigure f = b.figure();
    // Mirrors the head (x1, y1) through the tail (x2, y2): head (10, 5) and tail (4, 5) give
    // 2*4-10 = -2 and 2*5-5 = 5, so the new head is (-2, 5). A second turn gives (10, 5) again.
    f.x1 = 2 * f.x2 - f.x1;
    f.y1 = 2 * f.y2 - f.y1;
    b.show(f);
    pointer_ = PlanPoint{float(f.x1), float(f.y1)};
    return true;
}

void PlanCommandForm::DirectionArrow_Erase()
{
    // Zero in both first coordinates means no arrow. Otherwise the same line is drawn again in
    // exclusive-or, which removes it; as the call depends on ZuScale, this has to happen before
    // the scale changes.
    if (SijiIdx1 != 0 || SijiIdy1 != 0)
        Rubber_Line_Draw(SijiIdx2, SijiIdy2, SijiIdx1, SijiIdy1, 15, 3.0 * planView().ZuScale);
    SijiIdx1 = SijiIdy1 = SijiIdx2 = SijiIdy2 = 0;
}

// ------------------------------------------------------------------ view

vbui::CommandButton* PlanCommandForm::TextSizeButton_Make()
{
    auto* button = new vbui::CommandButton(this, QStringLiteral("寸法文字→大"));
    button->setName(QStringLiteral("CmSpMJ"));
    button->onClick = [this, button] { Guarded([&] { view_->textSize(*button); }); };
    // Remembered for Shell_Layout, which places the button at each layout and skips it while none
    // has been made.
    textSize_ = button;
    return button;
}

void PlanCommandForm::Shell_Layout()
{
    PlanForm_Shell::Shell_Layout();
    if (textSize_)
        TextSizeButton_Layout(*this, *textSize_);
}

vbui::CommandButton* PlanCommandForm::CanvasButton_Make(const QString& caption, const QString& name,
                                                        std::function<void()> onClick)
{
    auto* button = new vbui::CommandButton(Picture1, caption);
    button->setName(name);
    button->onClick = std::move(onClick);
    // A new child widget lies on top of its siblings, so the panels are raised again or the button
    // would cover them.
    CalcPicture->raise();
    if (KeyPicture)
        KeyPicture->raise();
    return button;
}

void PlanCommandForm::View_Done()
{
    if (PlanCommand* c = Command_Active())
        c->redrawn();
}

void PlanCommandForm::WariCom_Click(int index)
{
    Guarded([&] { view_->button(ViewButton(index)); });
}

void PlanCommandForm::ComMakeWindow_Click() { view_->makeWindow(); }

void PlanCommandForm::ComKillWindow_Click() { view_->killWindow(); }

// Takes the exclusive-or figures off the canvas; WcAtoSyori is the counterpart that lets the
// active command draw its own again.
void PlanCommandForm::WcMaeSyori()
{
    Bands_Erase();
    DirectionArrow_Erase();
}

void PlanCommandForm::WcAtoSyori() { View_Done(); }

// ------------------------------------------------------------------ end buttons

void PlanCommandForm::EndButton_Show(vbui::CommandButton& button, const PlanPoint& lastPoint)
{
    // Only the panel is hidden, without Calc_Close, so WariCom_Show is not called here.
    if (&button == SijiEndCom && CalcPicture)
        setShown(*CalcPicture, false);
    EndButton_Place(*this, button, lastPoint.x, lastPoint.y);
}

// ------------------------------------------------------------------ undo

void PlanCommandForm::Undo_Set(WorkFileUndo undo) { undo_ = std::make_unique<WorkFileUndo>(std::move(undo)); }

void PlanCommandForm::Undo_Backup()
{
    // Asked ahead of the copy, so an error thrown by the question leaves the earlier undo copy in
    // place.
    BeforeChange();
    if (undo_)
        undo_->backup();
}

void PlanCommandForm::Undo_BackupFile(const QString& work, const std::function<void(const QString& backup)>& write)
{
    BeforeChange();
    if (undo_)
        undo_->backupFile(work, write);
}

void PlanCommandForm::Undo_Run()
{
    if (!undo_) {
        // A window that keeps no undo copy: the button redraws.
        Plan_Redraw();
        return;
    }
    if (document_ && !document_->undoAllowed())
        return;
    // An exchange, not a restore: running undo twice brings the change back. The document reloads
    // only afterwards, since before the swap it would read the old contents again.
    undo_->swap();
    if (document_)
        document_->reload();
    Plan_Redraw();
}

void PlanCommandForm::PlanWindow_Open(const QString& caption, std::initializer_list<vbui::Control*> hidden)
{
    // Reset before the shell loads, so loading starts without magnifier windows carried over in
    // the shared view state.
    planView().WinRitu[1] = planView().WinRitu[2] = 0;
    // The qualified call goes to the shell's own Form_Load, so a window may call this from its
    // override without recursion.
    PlanForm_Shell::Form_Load();
    // Busy until the first floor is read: the read's own hold, or its prompt, ends it.
    CmdIfm_WaitShow(*this);
    const float left = runState().FrmLeftSave;
    // A saved position of 0 counts as none: a screen 20000 wide and a window of 16000 then give
    // 2000, while a saved 300 is used as it is.
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    ImportMode_Leave(vb::palette::kLightGrey);
    setCaption(caption + QStringLiteral(" 工事名(") + jobContext().KojiMei + QStringLiteral(")"));
    for (vbui::Control* c : hidden)
        if (c)
            setShown(*c, false);
    VuvSyoki_Open();
    GridFiles_LoadWork();
}

void PlanCommandForm::PlanWindow_ClearEntries()
{
    CalcDspCombo->Clear();
    CalcDspCombo->setText(QString());
    if (KeyDspText)
        KeyDspText->setText(QString());
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

void PlanCommandForm::Plan_Redraw()
{
    // The figures are forgotten rather than erased because the canvas is cleared below; an
    // exclusive-or erase on the cleared canvas would paint them back.
    Bands_Forget();
    view_->forget();
    if (!document_) {
        Picture1->Cls();
        return;
    }
    // The frame applies the view (zoom, pan) and clears the canvas and the magnifier windows.
    Frame_Draw(*this);
    document_->draw();
}

void PlanCommandForm::Panels_Draggable()
{
    // One drop handler serves all panels and picks what to move by visibility: the calculator
    // first, then the keyboard panel, then the magnifier window in WinNo. They also share the
    // single grab offset drag_.
    Picture1->onDragDrop = [this](vbui::Control*, double x, double y) {
        PlanViewState& v = planView();
        if (CalcPicture->isVisible()) {
            // Subtracting the grab offset keeps the grabbed spot under the pointer: taken 40 from
            // the left edge and dropped at 500, the panel's left becomes 460.
            CalcPicture->setLeft(x - drag_.x);
            CalcPicture->setTop(y + drag_.y);
            CalcDspCombo->setFocus();
        } else if (KeyPicture && KeyPicture->isVisible()) {
            KeyPicture->setLeft(x - drag_.x);
            KeyPicture->setTop(y + drag_.y);
            KeyDspText->setFocus();
        } else if (v.WinNo > 0 && PicWindow.exists(v.WinNo) && PicWindow(v.WinNo).isVisible()) {
            PicWindow(v.WinNo).setLeft(x - drag_.x);
            PicWindow(v.WinNo).setTop(y - drag_.y);
            // Ends the magnifier's drag, so a later drop does not move it until WinNo is set
            // again.
            v.WinNo = 0;
        }
    };
    // CalcPicture_MouseDown, KeyPicture_MouseDown: the grab offset kept, the panel dragged.
    for (vbui::PictureBox* panel : {CalcPicture, KeyPicture}) {
        if (!panel)
            continue;
        panel->onMouseDown = [this, panel](int, int, double x, double y) {
            // Converts from the panel's inner scale to the units of its Width: x = 50 with
            // ScaleWidth 200 and Width 3000 gives 750.
            drag_.x = float(x * panel->Width() / panel->ScaleWidth());
            drag_.y = float(y * panel->Height() / panel->ScaleHeight());
            panel->Drag(1);
        };
    }
}

} // namespace qrt95
