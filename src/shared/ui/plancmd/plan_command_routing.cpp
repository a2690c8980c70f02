// The event routing of a plan window: clicks, pointer moves and keys on the canvas and in the
// magnifier windows handed to waiting elements, the view commands or the active command; the
// right button's step back or cancel (Return_Menu); the end buttons.
#include "shared/ui/plancmd/plan_command_form.h"

#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

// ------------------------------------------------------------------ canvas events

void PlanCommandForm::Picture1_MouseDown(int button, int shift, double x, double y)
{
    // Window number 0 stands for the canvas itself; the magnifier windows store their own k in the
    // same PickWinNo field.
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

// A left click is offered in a fixed order: open entry panel, pending element, view command, then
// the active command. The idle handler gets it only when no command runs and pickWin is 0. The
// first taker ends the click, so changing the order changes who wins.
void PlanCommandForm::Plan_Click(int button, int, float x, float y, int16_t pickWin)
{
    if (Busy())
        return;
    const PlanCommand* active = Command_Active();
    // The panel lets a click through only if it is a left click and the active command accepts
    // clicks during entry. A right click with the panel open ends in Calc_CanvasClick in either
    // case.
    if (Calc_Shown() && !(button == 1 && active && active->entryTakesClicks())) {
        Calc_CanvasClick(button);
        return;
    }
    PlanPoint p{x, y};
    if (button == 1) {
        if (Pending_Place(p))
            return;
        // Set before view_->click, so the view command and the active command both find the window
        // number of this click and not of the last one.
        planView().PickWinNo = pickWin;
        if (view_->click(p))
            return;
        // Asked again instead of reusing active, because the pending element and the view have run
        // since then.
        if (PlanCommand* c = Command_Active())
            Guarded([&] {
                c->click(p);
                Prompt_Refresh();
            });
        else if (idle_ && pickWin == 0)
            Guarded([&] { idle_->click(p); });
        // Reached whether or not a command took the point, but not when the pending element or the
        // view used up the click.
        if (document_)
            Guarded([&] { document_->saveChanges(); });
    } else if (button == 2) {
        pointer_ = p;
        Plan_RightClick();
    }
}

bool PlanCommandForm::Pending_Place(PlanPoint& p) { return pending_ && pending_->place(p); }

// One right click undoes one step. Only when the command has nothing to step back to, or no
// command runs, does it fall through to the full cancel.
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

// Under AnyCancels both buttons cancel, the right one after a redraw. In the other modes a left
// click is ignored, and a right click either steps back or cancels outright.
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
    // Stored even while busy or during entry, since a later key click uses pointer_ as its point.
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
    // Unlike the canvas, entryTakesClicks is not consulted here: while the panel is open a window
    // click does not reach the command.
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
        // Turns plan coordinates into an offset inside the window. With ScaleLeft 100, ScaleWidth
        // 50 and Width 200, x 110 gives 10 * 200 / 50 = 40. Vertically the offset is taken down
        // from ScaleTop, because plan y grows upward.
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

// The command sees the raw key first. Only a key it leaves unused can become a click at the last
// pointer position, and then only Enter (13) or a keypad key.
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
    // Decided before keyClick runs, as that call may open the entry panel. With the panel already
    // open a keypad key is no click.
    const bool keypad = isKeypadKey(keyCode) && !Calc_Shown();
    if (!keypad && keyCode != 13)
        return;
    PlanPoint p = pointer_;
    Guarded([&] {
        c->keyClick(p);
        Prompt_Refresh();
    });
    if (keypad) {
        // Keypad key codes lie 48 above their characters: keypad 1 is 97, and 97 - 48 = 49 is the
        // character 1. The key that clicked thus also becomes the first character of the entry.
        int ch = keyCode - 48;
        CalcDspCombo_KeyPress(ch);
    }
}

// ------------------------------------------------------------------ cancel, buttons

void PlanCommandForm::Return_Menu()
{
    if (pending_)
        pending_->drop();
    // The command is cancelled while it is still the active one; active_ is cleared further down.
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

    // An interrupting view command survives the cancel of the command beneath it, with its picks
    // and label, unless the window's routing says that cancel ends the view too.
    if (routing.cancelEndsView || view_->active() == PlanViewCommands::Interrupt::None) {
        view_->reset();
        resetPlanPick();
        formState().WcLabelText.clear();
        WCLabel_Show();
    }

    Prompt_ShowMessage(kIdlePrompt);
    // Told last, when the form is already back in its idle state.
    if (document_)
        document_->commandEnded();
}

void PlanCommandForm::SijiEndCom_Click()
{
    // Hidden before endList, so that a command showing the button again for a further list is not
    // overruled.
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

} // namespace qrt95
