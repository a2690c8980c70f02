#include "shared/ui/plancmd/plan_command_form.h"

#include "platform/ui/dialogs.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

PlanCommandForm::PlanCommandForm(const QString& name, const PlanShellOptions& options, QWidget* parent)
    : PlanForm_Shell(name, options, parent)
{
    Picture1->onKeyDown = [this](int& k, int s) { Picture1_KeyDown(k, s); };
}

// ------------------------------------------------------------------ commands

PlanCommand& PlanCommandForm::Command_Register(PlanCommand command)
{
    const QString key = command.name;
    return commands_[key] = std::move(command);
}

const PlanCommand* PlanCommandForm::Command_Find(const QString& name) const
{
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

const PlanCommand* PlanCommandForm::Command_Active() const
{
    return Cmd.CmdName.isEmpty() ? nullptr : Command_Find(Cmd.CmdName);
}

void PlanCommandForm::Command_Start(const QString& name)
{
    const PlanCommand* c = Command_Find(name);
    if (!c)
        return;
    if (!c->keepsMarks)
        Marks_Erase();
    // What the previous command left in exclusive-or goes with it.
    Bands_Erase();
    DirectionArrow_Erase();
    CmdStep = 0;
    Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
    Cmd.TenX3 = Cmd.TenY3 = Cmd.TenX4 = Cmd.TenY4 = Cmd.TenX5 = Cmd.TenY5 = 0;
    Cmd.KariX = Cmd.KariY = 0;
    Cmd.Yoso1 = Cmd.Yoso2 = PickedElement{};
    if (c->onStart)
        c->onStart();
    Cmd.CmdName = c->name;
    CMDdspLabel->setCaption(c->name);
    Prompt_Show(c->firstPrompt);
}

void PlanCommandForm::Interrupt_Register(PlanInterrupt interrupt)
{
    const QString key = interrupt.name;
    interrupts_[key] = std::move(interrupt);
}

const PlanInterrupt* PlanCommandForm::Interrupt_Active() const
{
    if (Cmd.WcCmd.isEmpty())
        return nullptr;
    auto it = interrupts_.find(Cmd.WcCmd);
    return it == interrupts_.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------------ prompts, busy

void PlanCommandForm::Prompt_Show(const QString& text)
{
    formState().CmdIfmText = text;
    CmdIfm_Show();
}

void PlanCommandForm::Step_Go(int16_t step)
{
    CmdStep = step;
    if (const PlanCommand* c = Command_Active()) {
        auto it = c->stepPrompts.find(step);
        if (it != c->stepPrompts.end())
            Prompt_Show(it->second);
    }
}

bool PlanCommandForm::Busy() const
{
    return CMDIfmLabel && CMDIfmLabel->Caption() == kBusyText;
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

void PlanCommandForm::DirectionArrow_Erase()
{
    if (SijiIdx1 != 0 || SijiIdy1 != 0)
        Rubber_Line_Draw(SijiIdx2, SijiIdy2, SijiIdx1, SijiIdy1, 15, 3.0 * planView().ZuScale);
    SijiIdx1 = SijiIdy1 = SijiIdx2 = SijiIdy2 = 0;
}

// ------------------------------------------------------------------ undo

void PlanCommandForm::Undo_Set(WorkFileUndo undo) { undo_ = std::make_unique<WorkFileUndo>(std::move(undo)); }

void PlanCommandForm::Undo_Backup()
{
    if (undo_)
        undo_->backup();
}

void PlanCommandForm::Undo_Run()
{
    if (!undo_)
        return;
    undo_->swap();
    Plan_Redraw();
}

// ------------------------------------------------------------------ calculator

void PlanCommandForm::Calc_Open(float x, float y)
{
    formState().CalcText.clear();
    CalcPicture_Show(x, y);
}

bool PlanCommandForm::Calc_Shown() const { return CalcPicture && CalcPicture->isVisible(); }

void PlanCommandForm::Calc_Close()
{
    setShown(*CalcPicture, false);
    WariCom_Show();
}

void PlanCommandForm::Calc_History(const QString& entry)
{
    CalcDspCombo_Add(*this, entry);
    formState().CalcText.clear();
}

void PlanCommandForm::CalcEnter()
{
    if (!Calc_EnterAccepted())
        return;
    Calc_Close();
    const QString entry = formState().CalcText;
    Cmd.CalcAnswer.clear();
    const PlanCommand* c = Command_Active();
    if (c && c->onComplete)
        c->onComplete(entry, Cmd.CalcAnswer);
    else
        Calc_NoCompletion(entry);
    if (Cmd.CalcAnswer == kCalcRefused) {
        Marks_Erase();
        Return_Menu();
    }
}

void PlanCommandForm::Calc_NoCompletion(const QString&) {}

void PlanCommandForm::CalcDspCombo_KeyPress(int& keyAscii)
{
    FormServicesState& st = formState();
    CalcDspCombo->setText(QString());
    const QChar ch(keyAscii);
    if (keyAscii < 128 && (ch.isDigit() || QStringLiteral("*+,-./").contains(ch))) {
        st.CalcText += ch;
        keyAscii = 0;
    } else if (keyAscii == 8) {
        st.CalcText.clear();
        keyAscii = 0;
    } else if (keyAscii == 13) {
        keyAscii = 0;
        if (st.CalcText.contains(QLatin1Char('.'))) {
            const int r = vbui::MsgBox(QStringLiteral("数値に小数点が含まれています。ｷｰﾎﾞｰﾄﾞ入力を\r"
                                                      "間違えている可能性があります。このまま続けますか？"),
                                       vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("数値ﾁｪｯｸ"));
            if (r != vbui::vbOK) {
                st.CalcText.clear();
                CalcDspCombo->setText(QString());
                return;
            }
        }
        CalcCom_Click(16);
        return;
    }
    CalcDspCombo->setText(st.CalcText);
}

void PlanCommandForm::CalcDspCombo_Click() { formState().CalcText = CalcDspCombo->Text(); }

// ------------------------------------------------------------------ canvas events

void PlanCommandForm::Picture1_MouseDown(int button, int shift, double x, double y)
{
    Plan_Click(button, shift, float(x), float(y), 0);
}

void PlanCommandForm::Picture1_MouseMove(int, int, double x, double y) { Plan_Move(float(x), float(y)); }

void PlanCommandForm::Plan_Click(int button, int, float x, float y, int16_t pickWin)
{
    if (Busy())
        return;
    if (Calc_Shown()) {
        Calc_CanvasClick(button);
        return;
    }
    if (button == 1) {
        if (Plan_ClickTaken(x, y))
            return;
        planView().PickWinNo = pickWin;
        const PlanInterrupt* wc = Interrupt_Active();
        if (wc && wc->onClick) {
            wc->onClick(x, y);
            return;
        }
        const PlanCommand* c = Command_Active();
        if (c && c->onClick)
            c->onClick(x, y);
        Plan_AfterLeftClick();
    } else if (button == 2) {
        Plan_RightClick();
    }
}

void PlanCommandForm::Calc_CanvasClick(int button)
{
    if (button == 2)
        WariCom_Click(0);
    Return_Menu();
}

bool PlanCommandForm::Plan_ClickTaken(float&, float&) { return false; }

void PlanCommandForm::Plan_MoveAlways(float, float) {}

void PlanCommandForm::Plan_Move(float x, float y)
{
    Cmd.MouseX = x;
    Cmd.MouseY = y;
    if (Busy() || Calc_Shown())
        return;
    Plan_MoveAlways(x, y);
    const PlanInterrupt* wc = Interrupt_Active();
    if (wc && wc->onMove && wc->onMove(x, y))
        return;
    if (CmdStep <= 0)
        return;
    const PlanCommand* c = Command_Active();
    if (c && c->onMove)
        c->onMove(x, y);
}

void PlanCommandForm::Picture1_KeyDown(int& keyCode, int)
{
    const PlanCommand* c = Command_Active();
    if (!c || !c->onClick || c->keyPrompt.isEmpty() || formState().CmdIfmText != c->keyPrompt)
        return;
    const bool keypad = isKeypadKey(keyCode) && !Calc_Shown();
    if (!keypad && keyCode != 13)
        return;
    CmdStep = c->keyStep;
    float x = Cmd.MouseX, y = Cmd.MouseY;
    c->onClick(x, y);
    if (keypad) {
        int ch = keyCode - 48;
        CalcDspCombo_KeyPress(ch);
    }
}

// ------------------------------------------------------------------ cancel, buttons

void PlanCommandForm::Return_Menu()
{
    Cmd.WcIdoStep = Cmd.WcKakuStep = 0;
    if (const PlanCommand* c = Command_Active(); c && c->onCancel)
        c->onCancel();
    CmdStep = 0;
    if (KeyPicture)
        setShown(*KeyPicture, false);
    setShown(*SijiEndCom, false);
    setShown(*CalcPicture, false);
    Bands_Erase();
    DirectionArrow_Erase();

    CMDIfmLabel->setBackColor(0x80FF);
    CMDdspLabel->setCaption(QString());
    CMDdspLabel->setWidth(0);
    Cmd.CmdName.clear();

    Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
    Cmd.TenX3 = Cmd.TenY3 = Cmd.TenX4 = Cmd.TenY4 = Cmd.TenX5 = Cmd.TenY5 = 0;
    Cmd.KariX = Cmd.KariY = 0;
    Cmd.Yoso1 = Cmd.Yoso2 = PickedElement{};
    Cmd.SijiKind = 0;
    SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
    formState().CalcText.clear();
    Cmd.CalcAnswer.clear();
    Command_ClearValues();

    WariCom_Show();

    Cmd.WcCmd.clear();
    Cmd.WcX1 = Cmd.WcY1 = 0;
    resetPlanPick();
    formState().WcLabelText.clear();
    WCLabel_Show();

    Prompt_Show(kIdlePrompt);
}

void PlanCommandForm::SijiEndCom_Click()
{
    setShown(*SijiEndCom, false);
    if (const PlanCommand* c = Command_Active(); c && c->onEndList)
        c->onEndList();
}

void PlanCommandForm::WariCom_Click(int index)
{
    if (index == 0)
        Plan_Redraw();
    else if (index == 5)
        Undo_Run();
    else
        WariCom_View(index);
}

void PlanCommandForm::WariCom_View(int) {}

void PlanCommandForm::Plan_Redraw()
{
    Picture1->Cls();
    Bands_Forget();
}

void PlanCommandForm::Panels_Draggable()
{
    Picture1->onDragDrop = [this](vbui::Control*, double x, double y) {
        if (CalcPicture->isVisible()) {
            CalcPicture->setLeft(x - Cmd.DragX);
            CalcPicture->setTop(y + Cmd.DragY);
            CalcDspCombo->setFocus();
        } else if (KeyPicture && KeyPicture->isVisible()) {
            KeyPicture->setLeft(x - Cmd.DragX);
            KeyPicture->setTop(y + Cmd.DragY);
            KeyDspText->setFocus();
        }
    };
    for (vbui::PictureBox* panel : {CalcPicture, KeyPicture}) {
        if (!panel)
            continue;
        panel->onMouseDown = [this, panel](int, int, double x, double y) {
            Cmd.DragX = float(x * panel->Width() / panel->ScaleWidth());
            Cmd.DragY = float(y * panel->Height() / panel->ScaleHeight());
            panel->Drag(1);
        };
    }
}

} // namespace qrt95
