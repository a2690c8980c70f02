#pragma once
// PlanFloors: the floors of a plan window, written once for every plan window that goes from
// floor to floor, on the floor stepping of FloorSteps. The window configures it (PlanFloorSetup: its floor number, its files, its
// texts, its previous-floor copy and its delete-all) and calls it from its menus:
//
//   Enter         (Form_Activate, and after every move) the floor a resume code gives, kept
//                 within 1 .. KaiSu + 1; the heading, the view reset, the window's files read,
//                 the command ended, the previous-floor copy offered, the move menus captioned
//   Up / Down     refused while busy or by the window's check; the floor saved (busy) and left
//                 for the next one; above the top level the next work step (NextStep), below
//                 the first floor the start window
//   NextStep      where the step ends (stepEndRoute): first pass: progress and title file
//                 written, the step's successor opened; re-edit: the step's pass, else the start window
//   Suspend       asked, the resume code of the step and floor written, the program ended
//   GridEdit      the floor saved, the grid-line window opened; it brings the window back
//   PrevCopy      the copy button: asked, undo copy, the window's copy, the command ended
//   AllDelete     asked, undo copy, the window's delete, the command ended
// Every save goes through the window's save, which tells the user itself when a file could not
// be written; a failed save keeps the floor.
#include "shared/model/jobfiles/read_report.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/nav/floor_steps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qrt95 {
// The floor's files not read whole, and the files its saves leave as they were (those, and any
// written only together with one of them).
struct PlanFilesUnread {
    QStringList unread;
    QStringList left;
    // The files left in the groups each written only together (PlanFiles_UnreadGroups); empty:
    // all of them one group where `left` holds more than `unread`, else each file alone.
    std::vector<QStringList> groups;
};
} // namespace qrt95

namespace vbui {
class CommandButton;
class MenuItem;
} // namespace vbui

namespace qrt95 {

class PlanCommandForm;
class WorkFileUndo;

// The question on a window's files not read whole, for a window with floors (PlanFloors, on each
// floor) and for one without (the grid-line window). After the files were read the user is told
// which were not read whole; with `agreed` given, the first change asks once whether they may be
// written over (PlanFiles_RewriteAsk, いいえ the default) and はい calls it. After either answer
// nothing is asked until the files are read again.
class PlanFilesQuestion {
public:
    // `edited` names what the window changes ("この階", "基準線"). With `state` (the window's
    // working files, which hold all it shows), their content as read is kept for Rewrites.
    void Read(const PlanFilesUnread& files, const QString& title, const QString& edited, std::function<void()> agreed,
              const WorkFileUndo* state = nullptr);
    // The same for a window whose state is held in memory (a floor): the job files left are kept
    // as they stand (their bytes, or that there was none); at はい, before the change, `save`
    // writes the floor as read and what it wrote is kept beside them, for Settle.
    void ReadFloor(const PlanFilesUnread& files, const QString& title, std::function<void()> agreed,
                   std::function<bool()> save);
    // Before a change (PlanCommandForm::BeforeChange_Set).
    void AskOnce();
    // The user answered はい and, where the working files were kept, they no longer hold what was
    // read (with `work` given, that working file alone): an edit undone back to what was read, or
    // never made to that file, writes nothing over.
    bool Rewrites(const QString& work = QString()) const;
    // After a save of the floor (ReadFloor): a job file left that the save wrote as it wrote the
    // floor as read is put back as it stood when read, so that edits undone back to what was read
    // leave it byte for byte; the files of a group (PlanFiles_UnreadGroups) only together.
    void Settle() const;
    // The floor is left: nothing is asked or put back for its files any more, so that a window
    // that takes its undo copy while the next floor is read asks nothing over the floor it left.
    void Forget() { *this = PlanFilesQuestion(); }

private:
    struct FloorFile {
        QString path;          // Windows path
        bool found = false;    // as read
        bool kept = false;     // `read` holds its bytes (or there was none)
        QByteArray read;
        bool saved = false;    // the save at はい wrote the floor as read
        bool savedFound = false;
        QByteArray savedBytes;
        int group = 0;         // files of one group are put back only together
    };
    void readFiles(const PlanFilesUnread& files, const QString& title, std::function<void()> agreed);

    PlanFilesUnread files_;     // until asked
    QString title_;
    std::function<void()> agreed_;
    bool yes_ = false;
    std::vector<std::pair<QString, QByteArray>> asRead_;   // working file (Windows path), content
    bool kept_ = false;
    std::function<bool()> save_;
    std::vector<FloorFile> floorFiles_;
};

// A re-edit of a window's own that passes on from the top level (a test window's chain): when the
// job was entered at `entry` (None: at any step) and the progress has reached `next`, `next` opens.
// The plan windows' passes are rows of the work-step table (reEditPasses).
struct PlanFloorPass {
    WorkStep entry = WorkStep::None;
    WorkStep next = WorkStep::None;
    bool rewritesTitle = false;   // the title file is written first
};

// The copy of the floor left last onto the floor entered, offered by a button on the canvas.
struct PlanFloorCopy {
    vbui::CommandButton* button = nullptr;
    // The floor to copy from (0: none) and whether the floor entered is offered the copy.
    std::function<int()> from;
    std::function<bool()> offered;
    QString buttonAfter;            // button caption: the floor's name, then this
    bool buttonNumber = false;      // the caption names the floor by its two digits
    bool buttonInset = true;        // placed a little inside the canvas's upper left corner
    bool buttonRaised = true;
    bool endsCommandFirst = false;  // the running command ends before the question
    QString command;                // shown as the command ("" none)
    // Prompt and question: the floor's name, then these; no question when `questionAfter` is "".
    QString promptAfter, questionAfter, title;
    bool backsUp = true;            // the undo copy is taken before the copy
    std::function<void(int from)> copy;   // busy; the window copies, saves and draws
    std::function<void()> copied;         // after the command ended
};

// The deletion of everything the window draws on the floor.
struct PlanFloorDelete {
    bool endsCommandFirst = true;   // else the help button is hidden first
    QString command;                // shown as the command ("" none)
    std::function<bool()> any;      // nothing to delete: no question (empty: always asked)
    QString prompt, question, title;
    std::function<void()> answered; // after the question, either answer
    bool backsUp = true;            // the undo copy is taken before the delete
    std::function<void()> remove;   // busy; the window deletes (and saves and draws)
};

struct PlanFloorSetup {
    WorkStep step = WorkStep::None;
    QString caption;                      // the window's caption: title of the title-file message
    // The window's floor number.
    std::function<int()> floor;
    std::function<void(int)> floor_Set;
    vbui::MenuItem* up = nullptr;         // 上階へ / 次処理へ
    vbui::MenuItem* down = nullptr;       // 下階へ / ﾒﾆｭｰ画面へ

    // ---- entering ----
    QString headingBefore, headingAfter;  // heading: these round the floor's name
    bool setsJobFloor = false;            // the job's FloorNo follows the floor
    float* scaleSave = nullptr;           // takes the drawing scale of the floor entered
    std::function<void()> entering;       // first: the window's state of the last floor cleared
    bool baseViewEachFloor = false;       // after entering: every floor shows the whole sheet
    std::function<void(int floor)> read;  // the floor's files read, the plan drawn
    // After read: the names of the floor's files that were not read whole and of those its saves
    // leave as they were (PlanFiles_Unread). The user is told once that the floor shows what could
    // be read and which files are not written over; the window's save leaves them and goes on.
    std::function<PlanFilesUnread()> unread;
    // The user agreed, at the floor's first change, that the files left be written over with what
    // was read and the edits (PlanFiles_RewriteAsk, はい): the window's answers for them become Yes.
    // Empty: the window never asks, and the files stay left.
    std::function<void()> unreadAgreed;
    std::function<void(int floor)> entered;   // last

    // ---- saving and moving ----
    std::function<bool()> save;           // the floor's files; false (the user told) keeps the floor
    std::function<bool()> gridSave;       // what the grid-line edit saves; empty: save
    std::function<bool(bool up)> mayMove; // before a move or the next step; false refuses it
    // After mayMove: true when the move leaves the window for the start window without saving
    // (a window tied to one floor).
    std::function<bool(bool up)> leavesWindow;
    bool plainCaptions = false;           // the move menus stay "上階へ" / "下階へ"
    bool closeBoxIgnored = false;         // the title bar's close does nothing (no suspend)
    std::function<void()> leaving;        // before the save of a move
    std::function<void(int from, int to)> left;   // after it: the previous-floor record
    std::function<void(bool up)> moved;   // after the next floor was entered
    std::function<bool()> topReady;       // at the top level, before the next step's save
    bool endsAtStart = false;             // past the top level the start window (no step chain)
    std::vector<PlanFloorPass> passes;    // own re-edit passes; empty: the work-step table's
    std::function<void()> gridEditing;    // before the grid-line edit's save
    bool savesOnSuspend = false;          // the suspend saves after the question

    PlanFloorCopy prevCopy;
    PlanFloorDelete allDelete;
};

class PlanFloors {
public:
    explicit PlanFloors(PlanCommandForm& form) : form_(form) {}
    // Takes the window's floors; the title bar's close of the window becomes the suspend.
    void Setup_Set(PlanFloorSetup setup);
    const PlanFloorSetup& setup() const { return s_; }

    int Floor() const { return s_.floor(); }
    // KaiSu + 1: the roof level.
    static int TopLevel();

    void Enter();
    void Up();
    void Down();
    // Saves the floor and enters another; false (the floor kept) when the save failed.
    bool Leave(int newFloor);
    void NextStep();
    void Suspend();
    void GridEdit();
    void PrevCopy();
    void AllDelete();
    // The previous-floor copy button, captioned with the floor to copy from and placed.
    void CopyButton_Show();

private:
    PlanCommandForm& form_;
    // The window's save (or its grid-line edit's), the files left then settled.
    bool save(bool forGridEdit = false);

    PlanFloorSetup s_;
    FloorSteps steps_;
    PlanFilesQuestion unread_;   // the floor's files left; asked at the floor's first change
};

// A floor as two digits ("03").
QString FloorTwoDigits(int floor);

// The names of the files whose reading's answer is not Yes, in order; those files are left.
PlanFilesUnread PlanFiles_Unread(std::initializer_list<std::pair<QString, MayRewrite>> files);
// The same for a window whose files fall into groups each written only together (files that name
// each other's records, a file and the one that holds its totals), the groups apart from each
// other: every file of a group is left when one of them is, and a window's save leaves the group
// whole (PlanFiles_GroupRewrite).
using PlanFileReads = std::vector<std::pair<QString, MayRewrite>>;
PlanFilesUnread PlanFiles_UnreadGroups(std::initializer_list<PlanFileReads> groups);
// The answer a save gives every file of a group: Yes only when it is every file's.
MayRewrite PlanFiles_GroupRewrite(std::initializer_list<MayRewrite> group);
// Tells that the floor's files were not read whole: shown as far as read, and which files are
// never written over when `edited` (the floor; the grid for the grid-line window) is changed, or,
// `askedAtChange`, which the first change asks about (PlanFiles_RewriteAsk).
void PlanFiles_UnreadTell(const PlanFilesUnread& files, const QString& title,
                          const QString& edited = QStringLiteral("この階"), bool askedAtChange = false);
// Asks (はい/いいえ) whether the files left may be written over with what was read and the edits,
// what was not read then lost; true for はい.
bool PlanFiles_RewriteAsk(const PlanFilesUnread& files, const QString& title);

} // namespace qrt95
