#include "shared/ui/plancmd/plan_command_form.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_extent.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

PlanCommandForm::PlanCommandForm(const QString& name, const PlanShellOptions& options, QWidget* parent)
    : PlanForm_Shell(name, options, parent), view_(std::make_unique<PlanViewCommands>(*this))
{
    Picture1->onKeyDown = [this](int& k, int s) { Picture1_KeyDown(k, s); };
}

PlanCommandForm::~PlanCommandForm() = default;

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
    if (CurForm() == this)
        setCurForm(nullptr);
}

// ------------------------------------------------------------------ commands

void PlanCommandForm::Command_Adopt(std::unique_ptr<PlanCommand> command)
{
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

QString PlanCommandForm::PlanCommand_State() const
{
    if (const PlanCommand* c = Command_Active())
        if (QString step = c->stepName(); !step.isEmpty())
            return step;
    return Command_Name();
}

void PlanCommandForm::Command_Start(const QString& name)
{
    PlanCommand* c = Command_Find(name);
    if (!c)
        return;
    if (!c->keepsMarks())
        Marks_Erase();
    // What the previous command left in exclusive-or goes with it.
    Bands_Erase();
    DirectionArrow_Erase();
    Guarded([&] {
        active_ = c->name();
        c->start();
        if (active_ != c->name())
            return;   // it did its work in its start (Command_Done) or was cancelled there
        CMDdspLabel->setCaption(c->caption());
        setShown(*CMDdspLabel, true);   // a print may have hidden it
        Prompt_Refresh();
    });
}

bool PlanCommandForm::Command_Switch(const QString& name, const CommandSwitch& how)
{
    PlanCommand* c = Command_Find(name);
    if (!c || !c->mayStart())
        return false;
    if (PlanCommand* running = Command_Active(); running && !(how.sameGoesOn && running == c)) {
        switch (how.running) {
        case RunningEnd::ReturnMenu:
            Return_Menu();
            break;
        case RunningEnd::Cancel:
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
    if (how.prepare)
        how.prepare();
    Command_Start(name);
    return true;
}

void PlanCommandForm::Command_Done()
{
    active_.clear();
    CMDdspLabel->setCaption(QString());
    CMDdspLabel->setWidth(0);
    WariCom_Show();
    Prompt_ShowMessage(kIdlePrompt);
}

// ------------------------------------------------------------------ menus

void PlanCommandForm::Menu_Set(vbui::MenuItem& item, std::function<void()> f)
{
    item.onClick = [this, f = std::move(f)] {
        if (!Busy())
            f();
    };
}

void PlanCommandForm::Menu_SetCommand(vbui::MenuItem& item, const QString& name, const CommandSwitch& how)
{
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
    const QString p = c->prompt();
    if (!p.isEmpty())
        Prompt_Show(p);
}

bool PlanCommandForm::Busy() const
{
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

void PlanCommandForm::Bands_Forget()
{
    for (auto& [slot, band] : bands_)
        band.forget();
    SijiIdx1 = SijiIdy1 = SijiIdx2 = SijiIdy2 = 0;
}

bool PlanCommandForm::SideArrow_Turn(int slot)
{
    XorBand& b = Band(slot);
    if (!b.shown() || b.figure().kind != XorFigure::kArrow)
        return false;
    XorFigure f = b.figure();
    f.x1 = 2 * f.x2 - f.x1;
    f.y1 = 2 * f.y2 - f.y1;
    b.show(f);
    pointer_ = PlanPoint{float(f.x1), float(f.y1)};
    return true;
}

void PlanCommandForm::DirectionArrow_Erase()
{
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
    return button;
}

vbui::CommandButton* PlanCommandForm::CanvasButton_Make(const QString& caption, const QString& name,
                                                        std::function<void()> onClick)
{
    auto* button = new vbui::CommandButton(Picture1, caption);
    button->setName(name);
    button->onClick = std::move(onClick);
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

void PlanCommandForm::WcMaeSyori()
{
    Bands_Erase();
    DirectionArrow_Erase();
}

void PlanCommandForm::WcAtoSyori() { View_Done(); }

// ------------------------------------------------------------------ end buttons

void PlanCommandForm::EndButton_Show(vbui::CommandButton& button, const PlanPoint& lastPoint)
{
    if (&button == SijiEndCom && CalcPicture)
        setShown(*CalcPicture, false);
    EndButton_Place(*this, button, lastPoint.x, lastPoint.y);
}

// ------------------------------------------------------------------ undo

void PlanCommandForm::Undo_Set(WorkFileUndo undo) { undo_ = std::make_unique<WorkFileUndo>(std::move(undo)); }

void PlanCommandForm::Undo_Backup()
{
    if (undo_)
        undo_->backup();
}

void PlanCommandForm::Undo_BackupFile(const QString& work, const std::function<void(const QString& backup)>& write)
{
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
    undo_->swap();
    if (document_)
        document_->reload();
    Plan_Redraw();
}

// ------------------------------------------------------------------ calculator

void PlanCommandForm::Calc_Open(float x, float y)
{
    CalcText_Clear();
    CalcPicture_Show(x, y);
}

void PlanCommandForm::Calc_Open(float x, float y, const QVector<QLineF>& keepClear)
{
    CalcText_Clear();
    CalcPicture_Show(x, y, keepClear);
}

void PlanCommandForm::Calc_OpenAwayFromGrid(float x, float y) { Calc_Open(x, y, Grid_Segments()); }

bool PlanCommandForm::Calc_Shown() const { return CalcPicture && CalcPicture->isVisible(); }

void PlanCommandForm::Calc_Close()
{
    setShown(*CalcPicture, false);
    WariCom_Show();
}

void PlanCommandForm::Calc_History(const QString& entry)
{
    CalcDspCombo_Add(*this, entry);
    CalcText_Clear();
}

void PlanCommandForm::Entry_RefusedSay(const QString& takes, const QString& title)
{
    vbui::MsgBox(takes, vbui::vbOKOnly | vbui::vbExclamation, title);
}

void PlanCommandForm::CalcEnter()
{
    const QString entry = CalcText();
    PlanCommand* c = Command_Active();
    if (c && !c->entryReady(entry)) {
        // The calculator stays open with the entry (the Enter key emptied the display), unless
        // the command put another in its place.
        if (CalcText() == entry)
            CalcDspCombo->setText(entry);
        return;
    }
    Calc_Close();
    Entry outcome = Entry::Taken;
    Guarded([&] {
        if (c)
            outcome = c->typed(entry);
        else
            Calc_NoCompletion(entry);
    });
    if (outcome == Entry::Refused) {
        Marks_Erase();
        Return_Menu();
        return;
    }
    Prompt_Refresh();
}

void PlanCommandForm::Calc_NoCompletion(const QString& entry)
{
    QString answer;
    SikiKeisan(entry, answer);
    Calc_History(entry);
}

QString PlanCommandForm::Calc_Prefix() const
{
    const PlanCommand* c = Command_Active();
    return c ? c->entryPrefix() : QString();
}

void PlanCommandForm::CalcCom_Click(int index)
{
    const QString prefix = Calc_Prefix();
    if (prefix.isEmpty() || index == 16) {
        FormShell::CalcCom_Click(index);
        return;
    }
    FormServicesState& st = formState();
    if (index == 17) {
        st.CalcText.chop(1);
        if (st.CalcText.size() <= prefix.size())
            st.CalcText = prefix;
    } else {
        const QString ch = CalcKey_Text(index);
        if (ch.isEmpty())
            return;
        if (!st.CalcText.startsWith(prefix))
            st.CalcText = prefix;
        st.CalcText += ch;
    }
    CalcDspCombo->setText(st.CalcText);
}

void PlanCommandForm::CalcDspCombo_KeyPress(int& keyAscii)
{
    FormServicesState& st = formState();
    const QString prefix = Calc_Prefix();
    CalcDspCombo->setText(QString());
    // With the input method on, digits and operators arrive full-width.
    const int key = CalcKey_ForChar(keyAscii);
    if (key >= 0 && key <= 15) {
        if (!st.CalcText.startsWith(prefix))
            st.CalcText = prefix;
        st.CalcText += CalcKey_Text(key);
        keyAscii = 0;
    } else if (keyAscii == 8) {
        st.CalcText = prefix;
        keyAscii = 0;
    } else if (keyAscii == 13) {
        keyAscii = 0;
        if (st.CalcText.contains(QLatin1Char('.'))) {
            const int r = vbui::MsgBox(QStringLiteral("数値に小数点が含まれています。ｷｰﾎﾞｰﾄﾞ入力を\r"
                                                      "間違えている可能性があります。このまま続けますか？"),
                                       vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("数値ﾁｪｯｸ"));
            if (r != vbui::vbOK) {
                st.CalcText = prefix;
                CalcDspCombo->setText(prefix);
                return;
            }
        }
        CalcCom_Click(16);
        return;
    } else if (keyAscii >= 32) {
        keyAscii = 0;   // what the entry would not take is not shown either
    }
    CalcDspCombo->setText(st.CalcText);
}

void PlanCommandForm::CalcDspCombo_Click() { CalcText_Set(CalcDspCombo->Text()); }

void PlanCommandForm::KeyCom_Click(int index)
{
    PlanCommand* c = Command_Active();
    if (c && index != 39) {
        bool refused = false;
        Guarded([&] { refused = c->panelRefused(index); });
        if (refused) {
            KeyDspText->SetFocus();
            return;
        }
    }
    KeyProposal_Key(*this, index);
    bool taken = false;
    if (c && index != 39)   // 39: the panel's Enter
        Guarded([&] { taken = c->panelKey(index); });
    if (!taken)
        PlanForm_Shell::KeyCom_Click(index);
    KeyProposal_Check(*this);
}

void PlanCommandForm::KeyDspText_KeyPress(int& keyAscii)
{
    if (keyAscii == 13 && routing.keyBoxIsEntry)
        formState().KeyText = KeyDspText->Text();
    // Control characters and Ctrl chords (Ctrl+A and the like) are the box's own.
    if (KeyBox_OwnKey(*this, keyAscii))
        return;
    PlanCommand* c = Command_Active();
    bool taken = false;
    if (c)
        Guarded([&] { taken = c->panelChar(keyAscii); });
    if (taken) {
        KeyProposal_Check(*this);
        return;
    }
    if (keyAscii != 13) {
        KeyProposal_Char(*this, keyAscii);
        return;
    }
    keyAscii = 0;
    KeyEnter();
}

void PlanCommandForm::KeyEnter()
{
    KeyProposal_End(*this);
    PlanCommand* c = Command_Active();
    if (!c)
        return;
    Entry outcome = Entry::Taken;
    Guarded([&] { outcome = c->keyed(formState().KeyText); });
    if (outcome == Entry::Refused) {
        Return_Menu();
        return;
    }
    Prompt_Refresh();
}

// ------------------------------------------------------------------ canvas events

void PlanCommandForm::Picture1_MouseDown(int button, int shift, double x, double y)
{
    Plan_Click(button, shift, float(x), float(y), 0);
    Panel_KeepKeyboard();
}

void PlanCommandForm::Panel_KeepKeyboard()
{
    // A click on the plan takes the focus; an open entry panel keeps the keyboard.
    if (KeyPicture && KeyPicture->isVisible() && KeyDspText)
        KeyDspText->SetFocus();
    else if (Calc_Shown())
        CalcDspCombo->setFocus();
}

void PlanCommandForm::Picture1_MouseMove(int, int, double x, double y) { Plan_Move(float(x), float(y)); }

void PlanCommandForm::Plan_Click(int button, int, float x, float y, int16_t pickWin)
{
    if (Busy())
        return;
    const PlanCommand* active = Command_Active();
    if (Calc_Shown() && !(button == 1 && active && active->entryTakesClicks())) {
        Calc_CanvasClick(button);
        return;
    }
    PlanPoint p{x, y};
    if (button == 1) {
        if (Pending_Place(p))
            return;
        planView().PickWinNo = pickWin;
        if (view_->click(p))
            return;
        if (PlanCommand* c = Command_Active())
            Guarded([&] {
                c->click(p);
                Prompt_Refresh();
            });
        else if (idle_ && pickWin == 0)
            Guarded([&] { idle_->click(p); });
        if (document_)
            Guarded([&] { document_->saveChanges(); });
    } else if (button == 2) {
        pointer_ = p;
        Plan_RightClick();
    }
}

bool PlanCommandForm::Pending_Place(PlanPoint& p) { return pending_ && pending_->place(p); }

void PlanCommandForm::Plan_RightClick()
{
    PlanCommand* c = Command_Active();
    bool stepped = false;
    if (c)
        Guarded([&] { stepped = c->stepBack(pointer_); });
    if (stepped) {
        Prompt_Refresh();
        return;
    }
    if (!c && document_)
        document_->idleRightClick();
    Return_Menu();
}

void PlanCommandForm::Calc_CanvasClick(int button)
{
    if (routing.entryClicks == PlanRouting::EntryClicks::AnyCancels) {
        if (button == 2)
            ViewButton_Click(ViewButton::Redraw);
        Return_Menu();
    } else if (button == 2) {
        if (routing.entryClicks == PlanRouting::EntryClicks::RightStepsBack)
            Plan_RightClick();
        else
            Return_Menu();
    }
}

void PlanCommandForm::Plan_MoveAlways(const PlanPoint& p)
{
    if (document_)
        document_->pointerMoved(p);
    if (pending_)
        pending_->follow(p);
    view_->windowButtons(true);
}

void PlanCommandForm::Plan_Move(float x, float y)
{
    pointer_ = PlanPoint{x, y};
    if (Busy() || Calc_Shown())
        return;
    Plan_MoveAlways(pointer_);
    if (view_->move(pointer_))
        return;
    if (PlanCommand* c = Command_Active())
        Guarded([&] { c->move(pointer_); });
}

void PlanCommandForm::PicWindow_MouseDown(int k, int button, int, double dx, double dy)
{
    if (Busy())
        return;
    if (Calc_Shown()) {
        Calc_CanvasClick(button);
        return;
    }
    const PlanPoint p{float(dx), float(dy)};
    if (view_->windowClick(k, button, p))
        return;
    if (button == 2) {
        // As on the canvas: the running command steps back first.
        pointer_ = p;
        Plan_RightClick();
        return;
    }
    if (button != 1)
        return;
    PlanViewState& v = planView();
    v.PickWinNo = int16_t(k);
    PlanCommand* c = Command_Active();
    if (!c && view_->active() == PlanViewCommands::Interrupt::None) {
        // No command: the click starts dragging the window.
        vbui::PictureBox& win = PicWindow(k);
        drag_.x = float((p.x - win.ScaleLeft()) * win.Width() / win.ScaleWidth());
        drag_.y = float((win.ScaleTop() - p.y) * win.Height() / win.ScaleHeight());
        v.WinNo = int16_t(k);
        win.Drag(1);
        return;
    }
    PlanPoint q = p;
    if (view_->click(q))
        return;
    // The changes are saved by the next click on the plan canvas.
    if (c && c->takesWindowClicks())
        Guarded([&] {
            c->click(q);
            Prompt_Refresh();
        });
}

void PlanCommandForm::PicWindow_MouseMove(int, int, int, double dx, double dy)
{
    pointer_ = PlanPoint{float(dx), float(dy)};
    if (Busy() || Calc_Shown())
        return;
    view_->windowButtons(false);
    if (view_->move(pointer_))
        return;
    PlanCommand* c = Command_Active();
    if (c && c->takesWindowMoves())
        Guarded([&] { c->move(pointer_); });
}

void PlanCommandForm::Picture1_KeyDown(int& keyCode, int)
{
    PlanCommand* c = Command_Active();
    // A key of a key step is a click: busy, it waits like one.
    if (!c || Busy())
        return;
    bool used = false;
    Guarded([&] { used = c->key(keyCode); });
    if (used) {
        Prompt_Refresh();
        return;
    }
    if (!c->takesKeyClicks())
        return;
    const bool keypad = isKeypadKey(keyCode) && !Calc_Shown();
    if (!keypad && keyCode != 13)
        return;
    PlanPoint p = pointer_;
    Guarded([&] {
        c->keyClick(p);
        Prompt_Refresh();
    });
    if (keypad) {
        int ch = keyCode - 48;
        CalcDspCombo_KeyPress(ch);
    }
}

// ------------------------------------------------------------------ cancel, buttons

void PlanCommandForm::Return_Menu()
{
    if (pending_)
        pending_->drop();
    if (PlanCommand* c = Command_Active())
        c->cancel();
    if (KeyPicture)
        setShown(*KeyPicture, false);
    KeyProposal_End(*this);
    setShown(*SijiEndCom, false);
    setShown(*CalcPicture, false);
    Bands_Erase();
    DirectionArrow_Erase();

    CMDIfmLabel->setBackColor(0x80FF);
    CMDdspLabel->setCaption(QString());
    CMDdspLabel->setWidth(0);
    active_.clear();

    SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
    CalcText_Clear();

    WariCom_Show();

    if (routing.cancelEndsView || view_->active() == PlanViewCommands::Interrupt::None) {
        view_->reset();
        resetPlanPick();
        formState().WcLabelText.clear();
        WCLabel_Show();
    }

    Prompt_ShowMessage(kIdlePrompt);
    if (document_)
        document_->commandEnded();
}

void PlanCommandForm::SijiEndCom_Click()
{
    setShown(*SijiEndCom, false);
    if (PlanCommand* c = Command_Active())
        Guarded([&] {
            c->endList();
            Prompt_Refresh();
        });
}

void PlanCommandForm::KariEndCom_Click()
{
    if (PlanCommand* c = Command_Active())
        Guarded([&] {
            c->endList();
            Prompt_Refresh();
        });
}

void PlanCommandForm::PlanWindow_Open(const QString& caption, std::initializer_list<vbui::Control*> hidden)
{
    planView().WinRitu[1] = planView().WinRitu[2] = 0;
    PlanForm_Shell::Form_Load();
    // Busy until the first floor is read: the read's own hold, or its prompt, ends it.
    CmdIfm_WaitShow(*this);
    const float left = runState().FrmLeftSave;
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    ImportMode_Leave(0xC0C0C0);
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
    Picture1->onDragDrop = [this](vbui::Control*, double x, double y) {
        PlanViewState& v = planView();
        if (CalcPicture->isVisible()) {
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
            v.WinNo = 0;
        }
    };
    // CalcPicture_MouseDown, KeyPicture_MouseDown: the grab offset kept, the panel dragged.
    for (vbui::PictureBox* panel : {CalcPicture, KeyPicture}) {
        if (!panel)
            continue;
        panel->onMouseDown = [this, panel](int, int, double x, double y) {
            drag_.x = float(x * panel->Width() / panel->ScaleWidth());
            drag_.y = float(y * panel->Height() / panel->ScaleHeight());
            panel->Drag(1);
        };
    }
}

} // namespace qrt95
