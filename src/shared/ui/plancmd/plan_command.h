#pragma once
// A plan command as a plan window registers it, and the state of the active command.
//
// A plan window (PlanCommandForm) keeps a table of its commands by name. A menu item starts a
// command by its name (Command_Start); from then on the window routes to that command:
//   canvas left clicks      -> onClick(x, y)        the Part's click procedure (NitenSen, OkiCLM …)
//   pointer moves (step>0)  -> onMove(x, y)         rubber bands and guides (XorBand)
//   calculator Enter        -> onComplete(entry, answer)   the command's "…Kettei" glue
//   cancel (Return_Menu)    -> onCancel()           takes off what only the command knows of
//   指示終了 button          -> onEndList()          ends a selection or point list
// Every handler is optional. The step counter is PlanForm_Shell::CmdStep (the shared canvas
// services read it there); prompts are formState().CmdIfmText / CmdIfmSave.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

namespace qrt95 {

struct PlanCommand {
    QString name;           // CmdName: the command text shown in CMDdspLabel ("普通平行線")
    QString firstPrompt;    // prompt shown when the command starts (step 0)
    // Prompts of later steps, shown by PlanCommandForm::Step_Go(n) when listed here.
    std::map<int16_t, QString> stepPrompts;
    // Keys on the canvas: while the prompt is exactly keyPrompt, Enter or a numeric-keypad key
    // (calculator hidden) sets CmdStep to keyStep and clicks at the last pointer position; a keypad
    // key then starts the calculator entry with its character.
    QString keyPrompt;
    int16_t keyStep = 0;
    // Menu items that leave the marks of earlier snaps on the canvas when they start this command.
    bool keepsMarks = false;

    std::function<void()> onStart;                    // clears the command's own values
    std::function<void(float& x, float& y)> onClick;  // x, y may be moved onto a snapped point
    std::function<void(float x, float y)> onMove;
    std::function<void(const QString& entry, QString& answer)> onComplete;
    std::function<void()> onCancel;
    std::function<void()> onEndList;
};

// A view command that runs inside the active command (pan, zoom box …): it takes the canvas
// clicks and pointer moves while WcCmd names it; the active command keeps its name and step.
struct PlanInterrupt {
    QString name;                                     // WcCmd ("画面移動")
    std::function<void(float& x, float& y)> onClick;
    // Returns true when it drew its band (the command's band is then left alone).
    std::function<bool(float x, float y)> onMove;
};

// One line or arc in the five values of a grid record, with its kind (2 line, 3 arc; 0 none).
struct PickedElement {
    int16_t kind = 0;
    float x1 = 0, y1 = 0, r = 0, x2 = 0, y2 = 0;
    bool found() const { return kind != 0; }
};

// The state of the active command besides the step and the prompts.
struct PlanCommand_State {
    QString CmdName;                 // empty: no command (idle)
    // Interrupt command (view command running inside the active command).
    QString WcCmd;
    int16_t WcIdoStep = 0, WcKakuStep = 0;
    float WcX1 = 0, WcY1 = 0;        // free end of the interrupt band at the previous move
    // Clicked points of the command (the move, copy and rotation commands use all five).
    float TenX1 = 0, TenY1 = 0, TenX2 = 0, TenY2 = 0;
    float TenX3 = 0, TenY3 = 0, TenX4 = 0, TenY4 = 0, TenX5 = 0, TenY5 = 0;
    // Free end of the command's rubber band at the previous move (XorBand keeps the figure).
    float KariX = 0, KariY = 0;
    // First and second element picked by the command.
    PickedElement Yoso1, Yoso2;
    // Kind of the element last found by the pick (its values are PlanForm_Shell::SijiX1 …).
    int16_t SijiKind = 0;
    // Last pointer position over the canvas (the keys on the canvas click there).
    float MouseX = 0, MouseY = 0;
    // Grab offset of a panel being dragged over the canvas.
    float DragX = 0, DragY = 0;
    // Answer text of the calculator handed to the completion; "Error" refuses the entry.
    QString CalcAnswer;
};

inline const QString kCalcRefused = QStringLiteral("Error");

} // namespace qrt95
