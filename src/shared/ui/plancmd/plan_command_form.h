#pragma once
// PlanCommandForm: the plan window with its command machinery, built once for the eight plan
// windows. A window derives from it, registers its commands (plan_command.h) and its undo files,
// builds its menus so that each item calls Command_Start(name), and overrides the few hooks below.
//
// Routing (the defaults follow the grid-line window; a window overrides a hook where it differs):
//   left click   busy → ignored; calculator open → Calc_CanvasClick (cancels); Plan_ClickTaken
//                (pending imports …); PickWinNo; the interrupt command named by WcCmd; else the
//                active command's onClick; then Plan_AfterLeftClick (the window's save)
//   right click  Plan_RightClick → Return_Menu
//   pointer move MouseX/Y recorded; busy or calculator open → nothing; Plan_MoveAlways;
//                the interrupt's band; at CmdStep > 0 the command's onMove
//   canvas keys  under the command's keyPrompt: Enter or a keypad key click at the pointer
//   calculator   keys build CalcText; Enter closes the panel and calls the command's onComplete;
//                an answer "Error" cancels the command
//   cancel       Return_Menu: onCancel, every band taken off, command state cleared, idle prompt
//   undo         Undo_Backup before a change, Undo_Run (WariCom 5) exchanges and redraws
#include <QString>
#include <QVector>
#include <map>
#include <memory>

#include "shared/model/plancmd/work_file_undo.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

namespace qrt95 {

class PlanCommandForm : public PlanForm_Shell {
public:
    explicit PlanCommandForm(const QString& name, const PlanShellOptions& options = {}, QWidget* parent = nullptr);

    PlanCommand_State Cmd;

    // ---- commands ----
    // Adds a command (replacing one of the same name); returns the stored entry.
    PlanCommand& Command_Register(PlanCommand command);
    const PlanCommand* Command_Find(const QString& name) const;
    // The command named by Cmd.CmdName; nullptr when idle or unregistered.
    const PlanCommand* Command_Active() const;
    // What a menu item does: marks erased (unless the command keeps them), bands of the previous
    // command taken off, step 0, clicked points and picks cleared, onStart, name and first prompt.
    // It neither hides the panels nor ends a waiting interrupt command.
    void Command_Start(const QString& name);

    void Interrupt_Register(PlanInterrupt interrupt);
    const PlanInterrupt* Interrupt_Active() const;

    // ---- steps, prompts, busy state ----
    // CmdIfmText = text, shown in the prompt line.
    void Prompt_Show(const QString& text);
    // CmdStep = step; shows the prompt listed for that step of the active command, if any.
    void Step_Go(int16_t step);
    // True while the prompt line shows the busy text (the caption, not CmdIfmText, is tested).
    bool Busy() const;

    // ---- rubber bands ----
    // Band slots of the window (slot numbers are the commands' own choice).
    XorBand& Band(int slot = 0);
    void Bands_Erase();
    // After the canvas was cleared: nothing is shown any more.
    void Bands_Forget();
    // Takes off the side arrow of Direction_Pick when one is recorded, and forgets it.
    void DirectionArrow_Erase();

    // ---- undo of the working files ----
    void Undo_Set(WorkFileUndo undo);
    WorkFileUndo* Undo() { return undo_.get(); }
    // Takes the undo copies (before a change of the working files).
    void Undo_Backup();
    // Exchanges the working files with their copies and redraws the plan.
    void Undo_Run();

    // ---- calculator ----
    // Shows the panel away from (x, y) with an empty entry.
    void Calc_Open(float x, float y);
    bool Calc_Shown() const;
    // Hides the panel and shows the view buttons again.
    void Calc_Close();
    // Puts the entry into the history list and empties the entry.
    void Calc_History(const QString& entry);
    // A press on the calculator or name panel starts dragging it; the drop over the canvas puts
    // the shown panel with its grab point under the pointer.
    void Panels_Draggable();

    // ---- routed events ----
    // A mouse press on the plan at (x, y) (plan millimetres) taken by view pickWin (0 canvas,
    // 1 or 2 a magnifier window, which calls this with its own number).
    void Plan_Click(int button, int shift, float x, float y, int16_t pickWin);
    void Plan_Move(float x, float y);
    virtual void Picture1_KeyDown(int& keyCode, int shift);

    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Picture1_MouseMove(int button, int shift, double x, double y) override;
    void CalcEnter() override;
    void CalcDspCombo_KeyPress(int& keyAscii) override;
    void CalcDspCombo_Click() override;
    void Return_Menu() override;
    void SijiEndCom_Click() override;
    // 0 redraws (Plan_Redraw), 5 undoes (Undo_Run), the others go to WariCom_View.
    void WariCom_Click(int index) override;

protected:
    // ---- hooks of the window ----
    // Redraws the plan from scratch (the "清" button). The default clears the canvas.
    virtual void Plan_Redraw();
    // A left click taken before any command (pending imported lines); true ends the click.
    virtual bool Plan_ClickTaken(float& x, float& y);
    // After the left click's procedure (the grid-line window saves its job files here).
    virtual void Plan_AfterLeftClick() {}
    virtual void Plan_RightClick() { Return_Menu(); }
    // A click on the canvas while the calculator is open: a right click redraws, any click cancels.
    virtual void Calc_CanvasClick(int button);
    // Every pointer move while not busy and the calculator is closed (header buttons, imports).
    virtual void Plan_MoveAlways(float x, float y);
    // The window's own working values cleared by a cancel.
    virtual void Command_ClearValues() {}
    // Enter on the calculator goes ahead (a window may keep the panel open on an empty entry).
    virtual bool Calc_EnterAccepted() { return true; }
    // Enter for a command without a completion (the scale setting …).
    virtual void Calc_NoCompletion(const QString& entry);
    // The view buttons 1 to 4 (pan, zoom box, base view, zoom out).
    virtual void WariCom_View(int index);

private:
    std::map<QString, PlanCommand> commands_;
    std::map<QString, PlanInterrupt> interrupts_;
    std::map<int, XorBand> bands_;
    std::unique_ptr<WorkFileUndo> undo_;
};

// Shows the busy text in the prompt line for the life of the object, then the prompt again.
class PlanBusy {
public:
    explicit PlanBusy(PlanCommandForm& form);
    ~PlanBusy();
    PlanBusy(const PlanBusy&) = delete;
    PlanBusy& operator=(const PlanBusy&) = delete;
};

// The numeric-keypad key codes (0 to 9, *, +, separator, −, ., /).
inline bool isKeypadKey(int keyCode) { return keyCode >= 96 && keyCode <= 109; }

} // namespace qrt95
