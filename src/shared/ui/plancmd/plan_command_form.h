#pragma once
// PlanCommandForm: a plan window with its command machinery, built once for every plan window.
// A window derives from it and gives four things: its menus (each command item calls
// Command_Switch(name)), its document (Document_Set), its redraw (PlanDocument::draw) and its
// commands (Command_Add<C>()). The routing below is the framework's; a window overrides none of it.
//
//   left click    busy → ignored; calculator open → by routing.entryClicks (unless the command
//                 takes clicks during its entry, entryTakesClicks); waiting elements
//                 (Pending_Set) place; a view interrupt (pan, zoom box, magnifier windows) takes
//                 it; else the active command's click (with none, the idle command's on the
//                 canvas itself); then the document saves its changes
//   right click   the command's stepBack, else the cancel (Return_Menu); W- closing the last
//                 magnifier window does the same
//   pointer move  Pointer() recorded; busy or calculator open → nothing; waiting elements follow;
//                 the view interrupt's band, else the command's move (its rubber band; in a
//                 magnifier window only where the command takesWindowMoves)
//   canvas keys   the command's key; Enter and keypad keys click at the pointer where the step
//                 takesKeyClicks (a keypad key then starts the calculator entry)
//   calculator    Enter closes the panel and hands the entry to the command's typed; Refused cancels
//   key panel     characters typed into its box to the command's panelChar first; Enter hands
//                 the text to the command's keyed
//   end button    指示終了 / 仮線終了: the command's endList (EndButton_Show places it away from the
//                 last point)
//   view buttons  View() — one implementation for every plan window
//   undo          Undo_Backup before a change, the undo button exchanges the working files, the
//                 document reloads and the plan is redrawn
// After each routed event the command's prompt() is shown.
#include <QLineF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "shared/model/plancmd/work_file_undo.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/plan_view_commands.h"
#include "shared/ui/plancmd/xor_band.h"

namespace vbui {
class MenuItem;
}

namespace qrt95 {

// How a window's canvas answers clicks while the calculator is open, and how a file fault inside a
// command is reported. Set by the window once (its constructor).
struct PlanRouting {
    enum class EntryClicks {
        RightCancels,          // only the right button cancels; left clicks are ignored
        AnyCancels,            // any click cancels; the right button first redraws the plan
        RightStepsBack,        // only the right button counts: the command's step back, else the cancel
    };
    EntryClicks entryClicks = EntryClicks::RightCancels;
    // A cancel also ends a view interrupt waiting for its second point (pan, zoom box); false
    // leaves it waiting.
    bool cancelEndsView = true;
    // A vb::Error out of a command becomes this message (the error's text follows) and a cancel;
    // empty lets the error through.
    QString faultText;
    QString faultTitle;
    // Return in the keyboard panel's box makes what was typed into the box the entry (the panel's
    // keys rebuild the box from the entry) before the panel's Enter.
    bool keyBoxIsEntry = false;
    // The keyboard panel's BS forgets the text kept for the next offer (KeyMaeText) before the
    // key goes on.
    bool bsForgetsOffer = false;
};

// How a menu's switch to another command ends the one running.
enum class PlanRunningEnd {
    ReturnMenu,   // cancelled as the right button does (Return_Menu): the window's idle state
    Cancel,       // only the command's own cancel and the calculator closed: the window's marks stay
    Kept,         // not ended: the new command takes over
};
struct PlanCommandSwitch {
    PlanRunningEnd running = PlanRunningEnd::ReturnMenu;
    // The same command chosen again goes on with what it built (not ended).
    bool sameGoesOn = false;
    // A button hidden at the switch when it shows (the window's copy button).
    vbui::Control* hides = nullptr;
    // What the window changes after the running command ended, before the start.
    std::function<void()> prepare;

    PlanCommandSwitch& endedBy(PlanRunningEnd e) { running = e; return *this; }
    PlanCommandSwitch& sameGoingOn(bool on) { sameGoesOn = on; return *this; }
    PlanCommandSwitch& hiding(vbui::Control* button) { hides = button; return *this; }
    PlanCommandSwitch& preparing(std::function<void()> f) { prepare = std::move(f); return *this; }
};

class PlanCommandForm : public PlanForm_Shell {
public:
    explicit PlanCommandForm(const QString& name, const PlanShellOptions& options = {}, QWidget* parent = nullptr);
    ~PlanCommandForm() override;

    PlanRouting routing;

    // ---- commands ----
    // Makes a command C(*this, args...) and registers it under its name(); returns it.
    template <class C, class... Args>
    C& Command_Add(Args&&... args)
    {
        static_assert(std::is_base_of_v<PlanCommand, C>);
        auto c = std::make_unique<C>(*this, std::forward<Args>(args)...);
        C& ref = *c;
        Command_Adopt(std::move(c));
        return ref;
    }
    void Command_Adopt(std::unique_ptr<PlanCommand> command);
    PlanCommand* Command_Find(const QString& name) const;
    // The active command; nullptr when idle.
    PlanCommand* Command_Active() const;
    // The active command's name; empty when idle.
    QString Command_Name() const { return active_; }
    // The command as the help and undo buttons read it: the name of the active command's step
    // where it has one (stepName), else the command's name; empty when idle.
    QString PlanCommand_State() const;
    // A command that takes the left clicks on the canvas itself while no command is active (a
    // plain click on an element); it is never started and shows no name. Clicks in the
    // magnifier windows do not reach it.
    void Command_Idle(PlanCommand* command) { idle_ = command; }
    // The active command as C (nullptr when another or none is active).
    template <class C>
    C* Command_As() const { return dynamic_cast<C*>(Command_Active()); }
    // What a menu item does: marks erased (unless the command keeps them), bands of the previous
    // command taken off, the command started, its name and prompt shown. A running view
    // interrupt stays. A name no command has goes to the unknown-command handler, as in
    // Command_Switch; under a probe (Command_Probe) the name is only added to it.
    void Command_Start(const QString& name);
    using RunningEnd = PlanRunningEnd;
    using CommandSwitch = PlanCommandSwitch;
    // A menu's command: nothing when its mayStart refuses; else the running command ended as `how`
    // says, then this one started (Command_Start). True when started. A name no command has is a
    // fault of the window's menus: it goes to the unknown-command handler (Command_UnknownSet).
    bool Command_Switch(const QString& name, const CommandSwitch& how = {});
    // What a switch to a name no command has does: by default a warning in the log and, in a
    // debug build, a failed assertion. Tests give their own (an empty function restores it).
    static void Command_UnknownSet(std::function<void(const QString& name)> handler);
    // While a probe is given, a switch to a known command only adds its name to it and starts
    // nothing (no mayStart, no end of the running command): what a menu item reaches. nullptr ends it.
    void Command_Probe(QStringList* reached) { probe_ = reached; }
    // A command that has done its work within its start (a one-shot menu command) leaves the
    // window idle: no cancel and no commandEnded, so that what other commands left (auxiliary
    // lines) stays; the menu prompt and the view buttons shown.
    void Command_Done();

    // ---- menus ----
    // A menu item's click: refused while the window is busy (a long action holds it), else f.
    void Menu_Set(vbui::MenuItem& item, std::function<void()> f);
    // Every item set with Menu_Set, in the order set.
    const std::vector<vbui::MenuItem*>& Menu_Items() const { return menuItems_; }
    // A command's menu item: Menu_Set switching to the command (Command_Switch with `how`).
    void Menu_SetCommand(vbui::MenuItem& item, const QString& name, const CommandSwitch& how = {});

    // ---- the window's document and waiting elements ----
    void Document_Set(PlanDocument* document) { document_ = document; }
    PlanDocument* Document() const { return document_; }
    void Pending_Set(PlanPending* pending) { pending_ = pending; }

    // ---- prompts, busy state, pointer ----
    void Prompt_Show(const QString& text);
    // A prompt constant (static storage) shown; Prompt_Says tells whether it is the one shown, until
    // another prompt is: a state (the help a window gives) is read from it, never from the text.
    void Prompt_ShowMessage(const QString& prompt);
    bool Prompt_Says(const QString& prompt) const;
    // The menu prompt kIdlePrompt, shown by Return_Menu, is the one shown.
    bool Prompt_Idle() const;
    // The active command's prompt(), when it gives one.
    void Prompt_Refresh();
    bool Busy() const;
    // The last pointer position over the plan (a magnifier window counts too).
    PlanPoint Pointer() const { return pointer_; }

    // ---- rubber bands ----
    XorBand& Band(int slot = 0);
    void Bands_Erase();
    void Bands_Forget();
    void DirectionArrow_Erase();
    // The arrow key of a side pick: the arrow shown in the slot turns to the other side (its head
    // mirrored through its tail) and the pointer takes the new head, so that a following Enter or
    // keypad key picks that side. False when the slot shows no arrow.
    bool SideArrow_Turn(int slot);

    // ---- import mode ----
    // The window taking lines imported from the drafting program: its background in `back`. The
    // mode is read with ImportMode(), never from the colour.
    void ImportMode_Enter(int32_t back);
    // The mode left: the window in `back` (the system colour unless given).
    void ImportMode_Leave(int32_t back = kSystemBack);
    bool ImportMode() const { return importMode_; }
    static constexpr int32_t kSystemBack = int32_t(0x80000000);

    // ---- view commands ----
    PlanViewCommands& View() { return *view_; }
    // The dimension-text size button "寸法文字→大" of the window (CmSpMJ, wired to View().textSize),
    // placed at the canvas's upper right corner by each layout of the shell.
    vbui::CommandButton* TextSizeButton_Make();
    void Shell_Layout() override;
    // A button of the window on the canvas, under its control name; the panels stay above it.
    vbui::CommandButton* CanvasButton_Make(const QString& caption, const QString& name,
                                           std::function<void()> onClick = {});
    // After a view command redrew the plan: the command draws its own figures again.
    void View_Done();

    // ---- end buttons ----
    // Shows SijiEndCom or KariEndCom in the quarter of the canvas away from the last point, so that
    // the next click near the point does not fall on it.
    void EndButton_Show(vbui::CommandButton& button, const PlanPoint& lastPoint);

    // ---- undo of the working files ----
    void Undo_Set(WorkFileUndo undo);
    WorkFileUndo* Undo() { return undo_.get(); }
    // What is asked before every change of the plan, ahead of its undo copy (Undo_Backup,
    // Undo_BackupFile), or through BeforeChange: the floor framework's question on files not read
    // whole. Empty: nothing.
    void BeforeChange_Set(std::function<void()> ask) { beforeChange_ = std::move(ask); }
    // Before a change that takes no undo copy of the window's (a name typed, an end mark toggled,
    // a change whose model keeps its own copy): what is asked before every change.
    void BeforeChange()
    {
        if (beforeChange_)
            beforeChange_();
    }
    void Undo_Backup();
    // The undo copy of one working file only (WorkFileUndo::backupFile): a change to that file
    // alone, the other copies kept.
    void Undo_BackupFile(const QString& work, const std::function<void(const QString& backup)>& write = {});
    // Exchanges the working files with their copies, reloads the document and redraws; without
    // an undo copy (Undo_Set never called) it only redraws.
    void Undo_Run();

    // ---- calculator ----
    void Calc_Open(float x, float y);
    // Opens it clear of the segments where it can (Picture1's scale): a line the entry is about.
    void Calc_Open(float x, float y, const QVector<QLineF>& keepClear);
    // Opens it clear of the working grid's lines and balls where it can, for an entry with no
    // point picked.
    void Calc_OpenAwayFromGrid(float x, float y);
    bool Calc_Shown() const;
    void Calc_Close();
    void Calc_History(const QString& entry);
    // Says what an entry box takes when it refuses an entry: an OK box with the exclamation icon.
    static void Entry_RefusedSay(const QString& takes, const QString& title);
    void Panels_Draggable();
    // The entry of an open keyboard or calculator panel takes the keyboard back.
    void Panel_KeepKeyboard();

    // ---- opening a work-step window ----
    // What a plan window of a work step does first on loading: the magnifier windows closed, the
    // shell loaded, the busy prompt, placed at the top (centred, or where the last window stood),
    // grey, captioned with the job's name, the given controls hidden, the job settings read and
    // the grid copied into the working files.
    void PlanWindow_Open(const QString& caption, std::initializer_list<vbui::Control*> hidden);
    // The calculator and keyboard entries and the formula location tag emptied.
    void PlanWindow_ClearEntries();

    // ---- redraw ----
    // Draws the frame in the current view (clearing the canvas) and the document. Without a
    // document it only clears the canvas.
    virtual void Plan_Redraw();

    // ---- routed events ----
    void Plan_Click(int button, int shift, float x, float y, int16_t pickWin);
    void Plan_Move(float x, float y);
    // The right button, and the close of the last magnifier window: the command's step back, else
    // the cancel.
    void Plan_RightClick();
    virtual void Picture1_KeyDown(int& keyCode, int shift);

    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Picture1_MouseMove(int button, int shift, double x, double y) override;
    void PicWindow_MouseDown(int index, int button, int shift, double x, double y) override;
    void PicWindow_MouseMove(int index, int button, int shift, double x, double y) override;
    // A key of the calculator panel; under the active step's entry prefix it types after it.
    void CalcCom_Click(int index) override;
    void CalcEnter() override;
    void CalcDspCombo_KeyPress(int& keyAscii) override;
    void CalcDspCombo_Click() override;
    void KeyEnter() override;
    // The active command's refusal of a quote in the name it takes, told; false when it takes none.
    bool NameQuote_Refused(PlanCommand& c);
    // A key of the keyboard panel: the command's panelKey first, Return on the entry box is Enter.
    void KeyCom_Click(int index) override;
    void KeyDspText_KeyPress(int& keyAscii) override;
    void Return_Menu() override;
    void SijiEndCom_Click() override;
    void KariEndCom_Click() override;
    void WariCom_Click(int index) override;
    void ViewButton_Click(ViewButton b) { WariCom_Click(int(b)); }
    void ComMakeWindow_Click() override;
    void ComKillWindow_Click() override;
    void WcMaeSyori() override;
    void WcAtoSyori() override;

    // A sub-item of a window's menu.
    static vbui::MenuItem* subItem(vbui::MenuItem* parent, const char* caption);

    // Runs f; a vb::Error becomes routing.faultText and a cancel (when the window set one).
    void Guarded(const std::function<void()>& f);

    // The title bar's close does what the window's own end does (CloseBox_Set: the suspend of a
    // window with floors, which asks first), and tells the user while a command runs; it never
    // unloads the window itself. Unloaded, the window is no longer the current form.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void CloseBox_Set(std::function<void()> end) { closeBox_ = std::move(end); }
    void Form_Unload(int& cancel) override;

private:
    vbui::CommandButton* textSize_ = nullptr;
    // Waiting elements placed by a left click; true when they took it.
    bool Pending_Place(PlanPoint& p);
    // A click on the plan while the calculator is open (routing.entryClicks).
    void Calc_CanvasClick(int button);
    // Every pointer move while not busy and no entry is open.
    void Plan_MoveAlways(const PlanPoint& p);
    // Enter with no command: the entry is read as an expression into the history.
    void Calc_NoCompletion(const QString& entry);
    // A switch or start to a name no command has: the unknown-command handler.
    void Command_Unknown(const QString& name) const;
    // The active command's entry prefix (PlanCommand::entryPrefix), empty without one.
    QString Calc_Prefix() const;

    std::map<QString, std::unique_ptr<PlanCommand>> commands_;
    std::vector<vbui::MenuItem*> menuItems_;
    QStringList* probe_ = nullptr;
    QString active_;   // the active command's name; empty when idle
    std::map<int, XorBand> bands_;
    std::unique_ptr<WorkFileUndo> undo_;
    std::function<void()> beforeChange_;
    std::function<void()> closeBox_;
    std::unique_ptr<PlanViewCommands> view_;
    PlanDocument* document_ = nullptr;
    PlanPending* pending_ = nullptr;
    PlanCommand* idle_ = nullptr;
    PlanPoint pointer_{};
    bool importMode_ = false;
    PlanPoint drag_{};   // where a dragged panel or magnifier window was taken, in its own units
};

// Shows the busy text in the prompt line for the life of the object, then the prompt again.
// Holds nest: an inner one ending leaves the window busy; the outermost brings the prompt back.
class PlanBusy {
public:
    explicit PlanBusy(PlanCommandForm& form);
    ~PlanBusy();
    PlanBusy(const PlanBusy&) = delete;
    PlanBusy& operator=(const PlanBusy&) = delete;
};

// The numeric-keypad key codes (0 to 9, *, +, separator, −, ., /).
inline bool isKeypadKey(int keyCode) { return keyCode >= 96 && keyCode <= 109; }
// The arrow keys (left, up, right, down).
inline bool isArrowKey(int keyCode) { return keyCode >= 37 && keyCode <= 40; }

} // namespace qrt95
