/*
 * Runs a plan window floor by floor: entering, moving up or down, suspending, going on to the next
 * step, copying the previous floor and deleting all. Setup_Set wires the window's callbacks into
 * the floor stepper, and Enter then reads a floor and takes stock of files that could not be read
 * whole. The first change triggers AskOnce, which asks whether such files may be rewritten. If the
 * user agrees, the floor is saved unchanged to learn what a plain save writes. After each later
 * save, Settle compares the files with that result and restores the original bytes where the
 * user's edits changed nothing.
 */
#include "shared/ui/plancmd/plan_floors.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/plancmd/work_file_undo.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/floor_steps.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace qrt95 {

QString FloorTwoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

// Keeps only the files whose answer is not Yes. Each stands for itself here: left equals unread
// and groups stays empty, which ReadFloor later takes as one group per file.
PlanFilesUnread PlanFiles_Unread(std::initializer_list<std::pair<QString, MayRewrite>> files)
{
    PlanFilesUnread out;
    for (const auto& [name, rewrite] : files)
        if (rewrite != MayRewrite::Yes)
            out.unread << name;
    out.left = out.unread;
    return out;
}

// One unread file holds back its whole group. With {A: Yes, B: No} and {C: Yes}, unread is B, left
// is A and B, and C drops out as freely rewritable.
PlanFilesUnread PlanFiles_UnreadGroups(std::initializer_list<PlanFileReads> groups)
{
    PlanFilesUnread out;
    for (const PlanFileReads& group : groups) {
        QStringList names, unread;
        for (const auto& [name, rewrite] : group) {
            names << name;
            if (rewrite != MayRewrite::Yes)
                unread << name;
        }
        if (unread.isEmpty())
            continue;
        out.unread << unread;
        out.left << names;
        out.groups.push_back(names);
    }
    return out;
}

// The order of the answers does not matter: Yes, No, AskFirst gives No, and Yes, AskFirst gives
// AskFirst. An empty group gives Yes.
MayRewrite PlanFiles_GroupRewrite(std::initializer_list<MayRewrite> group)
{
    // the most guarded answer of the group: No before AskFirst before Yes
    MayRewrite out = MayRewrite::Yes;
    for (const MayRewrite r : group)
        if (r == MayRewrite::No || (r == MayRewrite::AskFirst && out == MayRewrite::Yes))
            out = r;
    return out;
}

namespace {

QString quoted(const QStringList& names)
{
    return QStringLiteral("「") + names.join(QStringLiteral("」「")) + QStringLiteral("」");
}

} // namespace

// The second button, No, is the default, so pressing Enter without reading leaves the files alone.
bool PlanFiles_RewriteAsk(const PlanFilesUnread& files, const QString& title)
{
    // files left with those not read whole (they name each other's records) are named as well
    const QString with = files.left == files.unread ? QString() : quoted(files.left) + QStringLiteral("を");
    return vbui::MsgBox(quoted(files.unread) + QStringLiteral("は全部は読めていません。この変更で") + with +
                            QStringLiteral("書き換えると、読めなかったデータは失われます。書き換えますか？\r"
                                           "「いいえ」では書き換えません。"),
                        vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2, title) == vbui::vbYes;
}

// Only informs. askedAtChange picks the closing words: either the user will be asked at the first
// change, or the files will not be rewritten at all. It has to match whether an agreed callback
// exists, since AskOnce asks nothing without one.
void PlanFiles_UnreadTell(const PlanFilesUnread& files, const QString& title, const QString& edited,
                          bool askedAtChange)
{
    QString left;
    if (files.left == files.unread)
        left = files.left.size() == 1 ? QStringLiteral("このファイル") : QStringLiteral("これらのファイル");
    else
        left = quoted(files.left);
    const QString after = askedAtChange ? QStringLiteral("を変更するときに、") + left +
                                              QStringLiteral("を書き換えるかどうか確かめます。")
                                        : QStringLiteral("を変更しても、") + left + QStringLiteral("は書き換えません。");
    vbui::MsgBox(quoted(files.unread) + QStringLiteral("を全部は読めませんでした。読めたデータで表示します。") + edited +
                     after,
                 vbui::vbExclamation, title);
}

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so callers cannot
// tell the two apart.
QByteArray contentOf(const QString& winPath)
{
    QFile f(vb::mapPath(winPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Clears everything left from the previous files. With yes_ false, Rewrites answers false and
// Settle does nothing until AskOnce gets a new agreement.
void PlanFilesQuestion::readFiles(const PlanFilesUnread& files, const QString& title, std::function<void()> agreed)
{
    files_ = files;
    title_ = title;
    agreed_ = std::move(agreed);
    yes_ = false;
    asRead_.clear();
    kept_ = false;
    save_ = {};
    floorFiles_.clear();
}

void PlanFilesQuestion::Read(const PlanFilesUnread& files, const QString& title, const QString& edited,
                             std::function<void()> agreed, const WorkFileUndo* state)
{
    readFiles(files, title, std::move(agreed));
    kept_ = state != nullptr;
    if (files_.unread.isEmpty())
        return;
    // Keeps the work files' bytes as they stand now; Rewrites later compares against them to see
    // which were really changed.
    if (state)
        for (const WorkFilePair& p : state->pairs())
            asRead_.emplace_back(p.work, contentOf(p.work));
    PlanFiles_UnreadTell(files_, title_, edited, bool(agreed_));
}

void PlanFilesQuestion::ReadFloor(const PlanFilesUnread& files, const QString& title, std::function<void()> agreed,
                                  std::function<bool()> save)
{
    readFiles(files, title, std::move(agreed));
    if (files_.unread.isEmpty())
        return;
    save_ = std::move(save);
    // No groups, but more files left than unread, means that all of them belong together. They
    // then share the default group number, while independent files get 0, 1, 2 and so on.
    const bool oneGroup = files_.groups.empty() && files_.left != files_.unread;
    for (const QString& name : files_.left) {
        FloorFile f;
        if (!files_.groups.empty()) {
            const auto in = std::find_if(files_.groups.begin(), files_.groups.end(),
                                         [&](const QStringList& g) { return g.contains(name); });
            f.group = int(in - files_.groups.begin());
        } else if (!oneGroup) {
            f.group = int(floorFiles_.size());
        }
        f.path = JobFilePath(name);
        // Absence is remembered as well: a file that did not exist is put back by deleting what
        // the save created.
        f.found = vb::FileExists(f.path);
        // a file standing there whose bytes cannot be had is never put back
        f.kept = !f.found || vb::FileBytes_Read(f.path, f.read);
        floorFiles_.push_back(std::move(f));
    }
    PlanFiles_UnreadTell(files_, title_, QStringLiteral("この階"), bool(agreed_));
}

void PlanFilesQuestion::AskOnce()
{
    if (files_.left.isEmpty() || !agreed_)
        return;
    // Emptied before the question is shown, so a further change returns at the check above,
    // whatever the answer was. After No, yes_ stays false and nothing is rewritten or put back.
    const PlanFilesUnread files = std::exchange(files_, {});
    if (!PlanFiles_RewriteAsk(files, title_))
        return;
    yes_ = true;
    agreed_();
    // Nothing is changed yet: what the save writes now is the floor as read.
    if (!save_ || floorFiles_.empty() || !save_())
        return;
    // These bytes are the yardstick for Settle: a file that still equals them after a later save
    // carries no edit by the user.
    for (FloorFile& f : floorFiles_) {
        f.savedFound = vb::FileBytes_Read(f.path, f.savedBytes);
        f.saved = true;
    }
    // and the files go back at once: until the window writes a change they stand as read, so
    // that a window that writes only when the floor is left loses nothing if it never gets there
    Settle();
}

// Say a file was read as abc and the unchanged save wrote ab. If it now holds ab, abc is put back;
// if it holds abd, an edit is in it and it stays. If the save in AskOnce failed, saved is not set
// and no file goes back.
void PlanFilesQuestion::Settle() const
{
    if (!yes_)
        return;
    std::vector<const FloorFile*> back;
    std::vector<int> notBack;   // groups with a file that does not go back
    for (const FloorFile& f : floorFiles_) {
        QByteArray now;
        const bool found = vb::FileBytes_Read(f.path, now);
        if (f.kept && f.saved && found == f.savedFound && now == f.savedBytes)
            back.push_back(&f);
        else
            notBack.push_back(f.group);
    }
    // a group goes back only whole
    std::erase_if(back, [&](const FloorFile* f) {
        return std::find(notBack.begin(), notBack.end(), f->group) != notBack.end();
    });
    for (const FloorFile* f : back) {
        if (!f->found) {
            try {
                if (vb::FileExists(f->path))
                    vb::Kill(f->path);
            } catch (const vb::Error&) {
                // left as the floor as read writes it, as the user agreed
            }
        } else if (f->read != f->savedBytes) {
            // a failure leaves the file as the floor as read writes it, as the user agreed
            JobFile_Rewrite(f->path, [&](vb::OutputFile& out) { out.printBytes(f->read); });
        }
    }
}

// An empty name asks about any of the files. Without kept bytes the user's agreement alone
// decides; with them, a file also has to differ from what was read.
bool PlanFilesQuestion::Rewrites(const QString& work) const
{
    if (!yes_)
        return false;
    if (!kept_)
        return true;
    return std::any_of(asRead_.begin(), asRead_.end(), [&](const auto& file) {
        return (work.isEmpty() || file.first == work) && contentOf(file.first) != file.second;
    });
}

// One level above KaiSu: with KaiSu 3 the window steps through 1 to 4.
int PlanFloors::TopLevel() { return jobSettings().KaiSu + 1; }

// ------------------------------------------------------------------ entering

void PlanFloors::Enter()
{
    if (s_.entering)
        s_.entering();
    if (s_.baseViewEachFloor)
        PlanView_BaseAtScale();
    // The stepper settles the floor; heading, reading and the entered callback below all use this
    // value.
    const int floor = steps_.Enter();
    if (s_.setsJobFloor)
        jobContext().FloorNo = FloorTwoDigits(floor);

    form_.CMDdspLabel->setWidth(0);
    form_.MidasiLAbel->setCaption(s_.headingBefore + KaiName_At(floor) + s_.headingAfter);
    form_.Heading_Place();
    const float scale = PlanFloor_ViewReset(form_);
    if (s_.scaleSave)
        *s_.scaleSave = scale;

    unread_.Forget();
    s_.read(floor);
    // Comes after s_.read, so that s_.unread can report on the floor just read. The callback is
    // the window's bare save, not save() of this class, because AskOnce must see the written files
    // before Settle restores them.
    unread_.ReadFloor(s_.unread ? s_.unread() : PlanFilesUnread{}, s_.caption, s_.unreadAgreed,
                      [this] { return s_.save(); });
    form_.Return_Menu();
    if (vbui::CommandButton* b = s_.prevCopy.button) {
        setShown(*b, false);
        // Without an offered callback the button stays hidden.
        if (s_.prevCopy.offered && s_.prevCopy.offered())
            CopyButton_Show();
    }

    steps_.Menus_Set();
    if (s_.entered)
        s_.entered(floor);
}

void PlanFloors::CopyButton_Show()
{
    const PlanFloorCopy& c = s_.prevCopy;
    const int from = c.from();
    c.button->setCaption((c.buttonNumber ? FloorTwoDigits(from) : KaiName_At(from)) + c.buttonAfter);
    // Just inside the canvas's upper left corner.
    const double inset = c.buttonInset ? form_.KariEndCom->Width() / 20 : 0;
    c.button->setLeft(form_.Picture1->ScaleLeft() + inset);
    // Plan y grows upward, so subtracting the inset moves the button down into the canvas.
    c.button->setTop(form_.Picture1->ScaleTop() - inset);
    setShown(*c.button, true);
    if (c.buttonRaised)
        c.button->raise();
}

// ------------------------------------------------------------------ moves

bool PlanFloors::Leave(int newFloor)
{
    if (s_.leaving)
        s_.leaving();
    return steps_.Move(newFloor);
}

void PlanFloors::Up() { steps_.Up(); }
void PlanFloors::Down() { steps_.Down(); }

void PlanFloors::NextStep()
{
    JobContext& c = jobContext();
    std::vector<ReEditPass> own;
    for (const PlanFloorPass& p : s_.passes)
        own.push_back({s_.step, p.entry, p.next, p.rewritesTitle});
    // The route depends on the step, how it was entered, the progress so far and the window's own
    // passes.
    const StepEndRoute r = stepEndRoute(s_.step, c.EntryWork, c.SinkouStep, own);
    // A negative progress means leave SinkouStep as it is.
    if (r.progress >= 0)
        c.SinkouStep = r.progress;
    if (r.writesTitle)
        titleFile_Rewrite(s_.caption, planView().ZuScale);
    // The start window is the fallback both when no step follows and when the hand-over does not
    // succeed, so the user is not left on a finished window.
    if (r.next == WorkStep::None || !handOverToStep(r.next, &form_))
        returnToStartWindow(&form_);
}

// ------------------------------------------------------------------ suspend, grid-line edit

void PlanFloors::Setup_Set(PlanFloorSetup setup)
{
    s_ = std::move(setup);
    // Hooks the rewrite question to the moment before a change, while the files can still be
    // recorded as read.
    form_.BeforeChange_Set([this] { unread_.AskOnce(); });
    if (s_.closeBoxIgnored)
        form_.CloseBox_Set({});
    else
        form_.CloseBox_Set([this] { Suspend(); });
    FloorStepSetup f;
    f.form = &form_;
    f.floor = s_.floor;
    f.floor_Set = s_.floor_Set;
    f.top = [] { return TopLevel(); };
    f.up = s_.up;
    f.down = s_.down;
    // A move is refused while busy. A window without mayMove puts no condition of its own.
    f.refused = [this](bool up) { return form_.Busy() || (s_.mayMove && !s_.mayMove(up)); };
    f.leavesUnsaved = s_.leavesWindow;
    f.plainCaptions = s_.plainCaptions;
    f.leaving = [this](int to) {
        // With TopLevel 4, targets 0 and 5 are not floors, so stepping past either end does not
        // run the leaving callback.
        if (to >= 1 && to <= TopLevel() && s_.leaving)
            s_.leaving();
    };
    f.save = [this] {
        PlanBusy busy(form_);
        return save();
    };
    f.endSave = [this] { return save(); };
    f.left = s_.left;
    f.enter = [this] { Enter(); };
    f.moved = s_.moved;
    // Going past the top ends the step only if the window is ready and the save succeeds;
    // otherwise the user stays on the floor.
    f.pastTop = [this] {
        if ((s_.topReady && !s_.topReady()) || !save())
            return;
        if (s_.endsAtStart)
            returnToStartWindow(&form_);
        else
            NextStep();
    };
    steps_.Setup_Set(std::move(f));
}

// Settle runs even after a failed save, since files may already have been written by then. The
// window's own gridSave replaces the normal save only for grid editing, and only if there is one.
bool PlanFloors::save(bool forGridEdit)
{
    const bool saved = forGridEdit && s_.gridSave ? s_.gridSave() : s_.save();
    unread_.Settle();
    return saved;
}

// Windows that do not save here suspend without a question. The others ask first and go on only
// with answer 1 and a successful save, so a failed save keeps the window open.
void PlanFloors::Suspend()
{
    if (!s_.savesOnSuspend) {
        // what the window last wrote stays; a file left back as read is put back as it stood
        unread_.Settle();
        suspendPlanWindow(form_, s_.step, Floor());
        return;
    }
    int16_t answer = 0;
    Ask_Chudan(answer);
    if (answer != 1 || !save())
        return;
    const WorkStep step = s_.step;
    const int floor = Floor();
    // Step and floor are captured by value, so the resume marker is written from copies and not
    // from this object.
    suspendAndEnd(form_, [step, floor] { StrStop_Write(makeResumeCode(step, floor, 0)); });
}

void PlanFloors::GridEdit()
{
    if (form_.Busy())
        return;
    if (s_.gridEditing)
        s_.gridEditing();
    {
        // The block ends the busy state before the hand-over below; a failed save cancels the
        // hand-over.
        PlanBusy busy(form_);
        if (!save(true))
            return;
    }
    handOverToGridEdit(form_, s_.step, Floor());
}

// ------------------------------------------------------------------ previous-floor copy, delete all

void PlanFloors::PrevCopy()
{
    const PlanFloorCopy& c = s_.prevCopy;
    if (form_.Busy())
        return;
    // Hidden before the question, and this method does not bring it back after Cancel; Enter
    // offers it again.
    setShown(*c.button, false);
    if (c.endsCommandFirst)
        form_.Return_Menu();
    if (!c.command.isEmpty())
        form_.CMDdspLabel->setCaption(c.command);
    const int from = c.from();
    // A window without question text copies at once.
    if (!c.questionAfter.isEmpty()) {
        const QString name = KaiName_At(from);
        form_.Prompt_Show(name + c.promptAfter);
        if (vbui::MsgBox(name + c.questionAfter, vbui::vbOKCancel | vbui::vbExclamation, c.title) != vbui::vbOK) {
            form_.Return_Menu();
            return;
        }
    }
    {
        PlanBusy busy(form_);
        // The backup has to be taken before copy overwrites the floor, or undo would have nothing
        // older to return to.
        if (c.backsUp)
            form_.Undo_Backup();
        c.copy(from);
    }
    form_.Return_Menu();
    if (c.copied)
        c.copied();
}

void PlanFloors::AllDelete()
{
    const PlanFloorDelete& d = s_.allDelete;
    if (form_.Busy())
        return;
    // Chosen while another command runs, it ends that command first.
    if (d.endsCommandFirst)
        form_.Return_Menu();
    else
        setShown(*form_.ComHelpBotn, false);
    if (!d.command.isEmpty())
        form_.CMDdspLabel->setCaption(d.command);
    // Without an any callback the question is always put. If any reports nothing to delete, only
    // the return to idle remains.
    if (!d.any || d.any()) {
        form_.Prompt_Show(d.prompt);
        const int answer = vbui::MsgBox(d.question, vbui::vbOKCancel | vbui::vbExclamation, d.title);
        // Runs for OK and Cancel alike, before anything is removed.
        if (d.answered)
            d.answered();
        if (answer == vbui::vbOK) {
            PlanBusy busy(form_);
            if (d.backsUp)
                form_.Undo_Backup();
            d.remove();
        }
    }
    form_.Return_Menu();
}

} // namespace qrt95
