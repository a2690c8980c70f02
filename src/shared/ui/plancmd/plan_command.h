#pragma once
// Plan commands: what a plan window hands the framework (PlanCommandForm).
//
//   PlanCommand   one menu command: its own values and an `enum class Step` named for what each
//                 step waits for; the framework calls it for clicks, pointer moves, typed entries,
//                 keys, the right button and the instruction-end button.
//   PlanDocument  the floor's elements in memory: drawn on a redraw, saved after a click, read
//                 again after an undo exchanged the working files.
//   PlanPending   elements waiting to be placed (imported lines following the pointer): they take
//                 the left clicks and pointer moves ahead of every command.
#include "shared/model/geom/plan_point.h"
#include "shared/model/plancmd/plan_entry.h"

#include <QChar>
#include <QString>
#include <cstdint>

#include "shared/ui/forms/view_button.h"

namespace qrt95 {

class PlanCommandForm;

// What a typed entry (calculator or keyboard panel) did.
enum class Entry {
    Taken,     // the command went on (or finished) with it
    Refused,   // the framework erases the marks and cancels the command
};

class PlanCommand {
public:
    explicit PlanCommand(PlanCommandForm& window) : window_(window) {}
    virtual ~PlanCommand() = default;
    PlanCommand(const PlanCommand&) = delete;
    PlanCommand& operator=(const PlanCommand&) = delete;

    // The menu name it is registered under.
    virtual QString name() const = 0;
    // What CMDdspLabel shows while it runs: its name, unless it goes on from another command
    // whose name stays shown.
    virtual QString caption() const { return name(); }
    // The prompt of the step the command waits in. The framework shows it after the start and
    // after every event it routed to the command; an empty text leaves the prompt line as it is.
    virtual QString prompt() const = 0;
    // The name of the step it waits in, where that step has one of its own (a naming step, a
    // typed length); empty: the command's name stands for it (PlanCommand_State).
    virtual QString stepName() const { return QString(); }

    // Whether its menu may start it now (Command_Switch asks before the running command ends); a
    // refusal says why itself, and the running command goes on.
    virtual bool mayStart() { return true; }
    // The menu started it: own values cleared, first step.
    virtual void start() {}
    // Left click on the plan (p may be moved onto a snapped point).
    virtual void click(PlanPoint& p) { (void)p; }
    // Pointer over the plan: the rubber band of the current step.
    virtual void move(const PlanPoint& p) { (void)p; }
    // Left clicks in a magnifier window go to click; false: they do nothing there (the view
    // commands still take them).
    virtual bool takesWindowClicks() const { return true; }
    // Pointer moves in a magnifier window go to move; false: its band follows the pointer on the
    // plan canvas only (the view commands' bands still follow it there).
    virtual bool takesWindowMoves() const { return true; }
    // Left clicks on the plan while the calculator is open go to click (a base point picked
    // anew); otherwise the window's routing.entryClicks decides.
    virtual bool entryTakesClicks() const { return false; }
    // Enter on the calculator: false keeps the panel open with the entry as it is.
    virtual bool entryReady(const QString& entry) const { (void)entry; return true; }
    // The calculator entry, after the panel has closed.
    virtual Entry typed(const QString& entry) { (void)entry; return Entry::Taken; }
    // The text every calculator entry of this step begins with (a mat's "GL-"): what is typed, on
    // the panel or the keyboard, goes after it, and a backspace never takes it off. Empty: none.
    virtual QString entryPrefix() const { return QString(); }
    // Enter on the keyboard panel (names).
    virtual Entry keyed(const QString& text) { (void)text; return Entry::Taken; }
    // The refusal of a quote while this step takes a name that becomes a list's mark (PlanName_Quote):
    // the framework drops a quote typed into the panel's box and refuses Enter on an entry that holds
    // one, with its message, before the command sees either. None: the step takes no such name.
    virtual PlanNameQuote nameQuote() const { return {}; }
    // Right click at `at`: one step back; false when there is nothing to take back, and the
    // framework then cancels the command.
    virtual bool stepBack(const PlanPoint& at) { (void)at; return false; }
    // The command ends by a cancel (right click, another command, a refused entry): it takes off
    // what only it knows of. The framework then takes off every band and resets the prompt line.
    virtual void cancel() {}
    // The instruction-end button (指示終了, 仮線終了 …).
    virtual void endList() {}
    // A key of the keyboard panel other than its Enter; true when the command took it (the panel's
    // own typing otherwise).
    virtual bool panelKey(int index) { (void)index; return false; }
    // A key of the keyboard panel this step does not take: true after the command has said so
    // (a message); the entry and a name offered there stay as they are.
    virtual bool panelRefused(int index) { (void)index; return false; }
    // A character typed on the keyboard into the panel's entry box, before the box takes it; true
    // when the command took it (keyAscii 0 drops it from the box). Enter reaches keyed afterwards
    // unless taken here.
    virtual bool panelChar(int& keyAscii) { (void)keyAscii; return false; }
    // Enter or a numeric-keypad key on the canvas in this step: true makes it a click at the
    // pointer (keyClick); a keypad key then starts the calculator entry with its character.
    virtual bool takesKeyClicks() const { return false; }
    virtual void keyClick(PlanPoint& p) { click(p); }
    // Any other key on the canvas; true when used.
    virtual bool key(int keyCode) { (void)keyCode; return false; }
    // The marks of earlier snaps stay on the canvas when it starts.
    virtual bool keepsMarks() const { return false; }
    // After a view command (pan, zoom box, magnifier window) redrew the plan: draws its own
    // highlights again.
    virtual void redrawn() {}

protected:
    PlanCommandForm& window() const { return window_; }

private:
    PlanCommandForm& window_;
};

class PlanDocument {
public:
    virtual ~PlanDocument() = default;
    // The whole plan onto the cleared canvas (and the open magnifier windows).
    virtual void draw() = 0;
    // After each left click on the plan: writes what changed since the last save.
    virtual void saveChanges() {}
    // Whether the undo button may exchange the working files now.
    virtual bool undoAllowed() const { return true; }
    // The working files were exchanged with their undo copies: read them again.
    virtual void reload() {}
    // Every pointer move over the plan while not busy and no entry is open (menus that depend on
    // what the pointer or a companion program left).
    virtual void pointerMoved(const PlanPoint& p) { (void)p; }
    // After every cancel (Return_Menu), a command active or not: what the window shows between
    // commands.
    virtual void commandEnded() {}
    // A right click (canvas or magnifier window) while no command runs, before the cancel.
    virtual void idleRightClick() {}
    // A view button has done its part: the window puts back what its own buttons and panels show
    // after it.
    virtual void viewButtonDone(ViewButton b) { (void)b; }
    // The names on the plan drawn again, over a line that a command has just drawn across them.
    virtual void namesDraw() {}
};

class PlanPending {
public:
    virtual ~PlanPending() = default;
    // A left click: true when it placed the waiting elements (the click ends there).
    virtual bool place(PlanPoint& p) = 0;
    // The waiting elements follow the pointer.
    virtual void follow(const PlanPoint& p) = 0;
    // A cancel drops them.
    virtual void drop() {}
};

// One line or arc in the five values of a grid record, with its kind (2 line, 3 arc; 0 none).
struct PickedElement {
    int16_t kind = 0;
    float x1 = 0, y1 = 0, r = 0, x2 = 0, y2 = 0;
    bool found() const { return kind != 0; }
};

// The answer an entry check gives for a refused entry.
inline const QString kCalcRefused = QStringLiteral("Error");

} // namespace qrt95
