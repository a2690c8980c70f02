// The drafting-program lines of the wall window and the walls made from them.
#include "plan/wall/wall_jw_cmd.h"
#include "platform/core/palette.h"

#include "plan/wall/frm_wall.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "shared/model/elements/face_search.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/plancmd/jw_import.h"
#include "shared/ui/plancmd/jw_lines.h"

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::setShown;

constexpr int32_t kRayColour = vb::palette::kRed;
constexpr int32_t kDimColour = vb::palette::kDarkYellow;

const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");

// Exclusive-or drawing: the first call shows the line and an identical second call removes it.
// Each caller must keep track of whether the line is on the canvas.
void xorLine(const LineArc& e)
{
    qrt95::Rubber_DrawElement(e, kKariColour);
}

// A line with all four end coordinates at 0 stands for "none"; assigning LineArc{} is how the
// first picked line is dropped.
bool isSet(const LineArc& e) { return e.x1 != 0 || e.y1 != 0 || e.x2 != 0 || e.y2 != 0; }

// A message constant on the canvas (WCLabel_Says tells it is still shown).
void label(const QString& message) { qrt95::WCLabel_ShowMessage(message); }

} // namespace

QString JwLines_File(const QString& prefix, int floor)
{
    return qrt95::JobFilePath(qrt95::JwLinesFileName(prefix, floor));
}

// kari_ is held by reference, so the sets picked here are the same ones the provisional-line
// command goes on with when the mode ends. The object must outlive this command.
WallJwCommand::WallJwCommand(qrt95::PlanCommandForm& window, WallKari& kari) : WallCommand(window), kari_(kari) {}

QString WallJwCommand::name() const { return kCmdJwWall; }

WallJwCommand::Step WallJwCommand::step() const
{
    // Waiting lines take precedence over ask_, because they must be placed before any line can be
    // picked.
    if (!w.Jw.waiting.empty())
        return Step::PlaceLines;
    return ask_ == Ask::Face2 ? Step::PickSecond : Step::PickFirst;
}

QString WallJwCommand::prompt() const
{
    switch (ask_) {
    case Ask::BasePoint: return kJwPlacePrompt;
    case Ask::FaceOrRegion: return kJwIdlePrompt;
    case Ask::FaceAgain: return QStringLiteral("壁１線を指示(壁領域ｸﾘｯｸで決定？)");
    case Ask::Face1: return kJwFirstPrompt;
    case Ask::Face2: return kJwSecondPrompt;
    }
    return QString();
}

void WallJwCommand::say(Ask ask)
{
    // ask_ is set first, since prompt() derives its text from it.
    ask_ = ask;
    w.Prompt_Show(prompt());
}

// ------------------------------------------------------------------ the menu

void WallJwCommand::mnuOpenJW_Click()
{
    // Text that is not a number gives 0, so the item for the floor left last then depends on a
    // file of floor 0.
    const int mae = w.MaeFloorNo.toInt();
    w.mnuNowWallJwData->setEnabled(vb::FileExists(JwLines_File(qrt95::kJwWallPrefix, w.NowKai)));
    w.mnuMaeWallJwData->setEnabled(vb::FileExists(JwLines_File(qrt95::kJwWallPrefix, mae)));
    w.mnuNowClmJwData->setEnabled(vb::FileExists(JwLines_File(qrt95::kJwClmPrefix, w.NowKai)));
    w.mnuGetNewJW->setEnabled(true);
}

void WallJwCommand::menusAndPanelsOff()
{
    w.WallMenus_Disable();
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.CalcPicture), static_cast<vbui::Control*>(w.KeyPicture),
                             static_cast<vbui::Control*>(w.Picture2), static_cast<vbui::Control*>(w.ComWallCopy),
                             static_cast<vbui::Control*>(w.KariEndCom)})
        if (c && c->Visible())
            setShown(*c, false);
}

void WallJwCommand::enterMode()
{
    w.ImportMode_Enter(kJwModeBack);
    // The wall count at entry is the limit for taking walls back: with 10 walls at entry and 12
    // now, right clicks can remove numbers 12 and 11 but not the 10 older ones.
    kaisiWallSu_ = w.wallSu();
    men1_ = LineArc{};
    menusAndPanelsOff();
    w.Command_Start(kCmdJwWall);
    w.SijiEndCom->setCaption(kCloseCaption);
    w.EndButton_Show(*w.SijiEndCom, PlanPoint{});
    label(kJwDeleteLabel);
}

void WallJwCommand::mnuGetNewJW_Click()
{
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kJwModeBack, qrt95::kJwLinesMax);
    if (!read.fileThere) {
        qrt95::JwImport_Leave(w);
        return;
    }
    // Keeps arcs of any length but drops straight lines up to 100 long: (0, 0) to (60, 80)
    // measures exactly 100 and goes, (0, 0) to (60, 81) stays.
    std::vector<LineArc> taken;
    for (const LineArc& l : read.lines) {
        float len = 0;
        if (l.R == 0)
            len = qrt95::Dist({l.x1, l.y1}, {l.x2, l.y2});
        if (l.R != 0 || len > 100)
            taken.push_back(l);
    }
    // What was placed before goes, whether or not the new file holds a line.
    if (!w.Jw.placed.empty()) {
        w.Jw.clear();
        // The redraw follows the clearing so that the old lines also vanish from the canvas.
        w.Plan_Redraw();
    }
    if (taken.empty()) {
        qrt95::JwImport_Leave(w);
        return;
    }
    w.Jw.clear();
    w.Jw.waiting.set(taken);
    // The empty name keeps endList from writing these lines over a kept file; placed() saves them
    // under the current floor.
    fileName_.clear();
    ask_ = Ask::BasePoint;
    enterMode();
}

void WallJwCommand::mnuKeptLines_Click(const QString& winPath)
{
    fileName_ = winPath;
    qrt95::JwLinesRead r = qrt95::JwLines_ReadPath(winPath);
    if (!r.report.whole()) {
        // What could be read is offered; the file is not rewritten over the part that could not
        // (the reading's answer, kept with the lines).
        vbui::MsgBox(QStringLiteral("JWデータの一部が読めませんでした。読めた線だけを表示します。"), vbui::vbOKOnly,
                     QStringLiteral("JWデータ読込"));
    }
    if (r.lines.empty())
        return;
    w.Jw.clear();
    // The reading's permission to rewrite travels with the lines, and endList checks it before
    // writing them back.
    w.Jw.keep(std::move(r));
    ask_ = Ask::FaceOrRegion;
    enterMode();
    // The floor's own lines can be picked as faces too; Rule C searches them when no imported line
    // is hit.
    pickLines_ = PickLine_Build(w.Floor);
    w.Plan_Redraw();
}

// Called once the waiting lines have their position. They are saved at once as the current floor's
// wall lines, and only then does the prompt turn to picking.
void WallJwCommand::placed(const PlanPoint&)
{
    if (!qrt95::JwLines_WritePath(JwLines_File(qrt95::kJwWallPrefix, w.NowKai), w.Jw.placed, w.Jw.rewrite))
        vbui::MsgBox(QStringLiteral("JW壁データを保存できませんでした。"), vbui::vbOKOnly,
                     QStringLiteral("JWデータ保存"));
    pickLines_ = PickLine_Build(w.Floor);
    w.Plan_Redraw();
    // Another command may be active by now, so this one is started again before its prompt is
    // shown.
    if (w.Command_Active() != this)
        w.Command_Start(kCmdJwWall);
    say(Ask::FaceOrRegion);
}

// ------------------------------------------------------------------ clicks

void WallJwCommand::xorMen1()
{
    if (isSet(men1_))
        xorLine(men1_);
}

void WallJwCommand::JwWall_Pick(PlanPoint& p)
{
    // Clicks are ignored while the rays of a region search are on screen and while imported lines
    // still wait for their base point.
    if (regionRunning_ || !w.Jw.waiting.empty())
        return;
    const float x = p.x, y = p.y;
    // Rule A: after a wall was taken back, region clicks lay out double provisional lines.
    if (w.WCLabel && w.WCLabel->Visible() && qrt95::WCLabel_Says(kJwDoubleLabel)) {
        const JwDoubleSet d = JwWall_DoubleSet(w.Jw.placed, x, y);
        // No lines on both sides lets the click fall through to the rules below; lines that do not
        // fit as a wall use the click up without effect.
        if (d.sides) {
            if (!d.fits)
                return;
            xorLine(d.set.side1);
            xorLine(d.set.side2);
            kari_.sets.push_back(d.set);
            std::vector<qrt95::MemberPiece> faces;
            for (const ProvisionalMember& s : kari_.sets)
                faces.push_back({s.centre, s.side1, s.side2});
            qrt95::PlanViewState& v = qrt95::planView();
            const int16_t size = v.SnpoMojiSize;
            // The text size is shared by the whole plan view, so it is changed for this one
            // dimension only and put back right after.
            v.SnpoMojiSize = 2;
            qrt95::Width_Dim_Draw(x, y, kDimColour, int16_t(faces.size()), faces);
            v.SnpoMojiSize = size;
            return;
        }
    }
    // Rule B: a click between two lines makes the wall at once.
    if (!isSet(men1_) && kari_.sets.empty()) {
        // Tried only with no first line and no set pending, so that a click meant for the second
        // face is not taken as a new wall.
        const JwDirectWall d = JwWall_Direct(w.Jw.placed, x, y);
        if (d.sides) {
            if (d.fits)
                directWall(d, x, y);
            return;
        }
    }
    // Rule C: the two lines picked one by one.
    LineArc line;
    // Imported lines win over the floor's own. The index starts at 0, and a negative one means no
    // hit; among pickLines_ the first hit is taken.
    const int k = w.Jw.placedAt(x, y);
    if (k >= 0) {
        line = w.Jw.placed[size_t(k)];
    } else {
        bool found = false;
        for (const LineArc& l : pickLines_) {
            const bool hit = qrt95::Element_Pick_Check({x, y}, l);
            if (hit != 0) {
                line = l;
                found = true;
                break;
            }
        }
        if (!found)
            return;
    }
    if (asksFace1()) {
        LineArc m;
        // The line actually kept is made from the click and the line hit. It is then compared with
        // both sides of each set, and one already in use is refused without changing the prompt.
        qrt95::Guide_Element_Make(x, y, line, m);
        for (const ProvisionalMember& s : kari_.sets)
            for (const LineArc* e : {&s.side1, &s.side2}) {
                const bool same = qrt95::Element_Same_Check(m, qrt95::LineArc{e->x1, e->y1, e->R, e->x2, e->y2});
                if (same != 0)
                    return;
            }
        men1_ = m;
        xorMen1();
        say(Ask::Face2);
        return;
    }
    // Leaves out the base-point state, the only one other than Face2 that gets this far.
    if (ask_ != Ask::Face2)
        return;
    const JwSecondPick r = JwWall_SecondPick(men1_, line, x, y, !kari_.sets.empty());
    // A pair that cannot be made leaves the first line and the prompt as they are, so another
    // second line can be picked.
    if (!r.made)
        return;
    // The same line twice shows once: as the first line.
    if (!r.sameLine)
        xorLine(r.men2);
    kari_.sets.push_back(r.set);
    // Forgotten without erasing: the line on the canvas is now the first side of the set just
    // stored.
    men1_ = LineArc{};
    say(Ask::Face1);
}

// Makes the wall from the two lines around the click. A doubtful one is deleted again and made
// anew by regionPick from the same point.
void WallJwCommand::directWall(const JwDirectWall& d, float x, float y)
{
    {
        // The inner block ends the busy state before the redraw and the region search.
        qrt95::PlanBusy busy(w);
        // The backup precedes the first change, so one undo covers both the making and the
        // deletion of a doubtful wall.
        w.Undo_Backup();
        if (Wall_Make(w.Floor, d.wall, qrt95::ColumnCrossFor::Wall) > 0)
            w.Wall_Write();
        if (d.doubtful) {
            // The new wall is found by the click position. The pick returns 0 when nothing is
            // there, and then nothing is deleted.
            const int k = WallAt_Pick(w.Floor.walls, x, y);
            if (k > 0) {
                Wall_Delete(w.Floor.walls, k);
                w.Wall_Write();
            }
        }
    }
    w.Plan_Redraw();
    if (d.doubtful)
        regionPick(x, y);
    label(d.doubtful ? kJwDoubtLabel : kJwUndoLabel);
}

void WallJwCommand::regionPick(float x, float y)
{
    // From here on the pick list also takes in the placed lines, as the rays need them as
    // boundaries.
    pickLines_ = PickLine_BuildJw(w.Floor, w.Jw.placed);
    if (w.Jw.placed.empty() || !kari_.sets.empty())
        return;
    // Set around the display of the rays, so that clicks, right clicks and the end button do
    // nothing until it is over.
    regionRunning_ = true;
    const JwRegionOutcome r = JwWall_RegionPick(w.Floor, pickLines_, x, y);
    qrt95::RegionRays_Flash(r.rays, kRayColour, 100);
    regionRunning_ = false;
    switch (r.result) {
    case JwRegion::NoRegion:
        vbui::MsgBox(kJwRegionError, vbui::vbOKOnly, kJwRegionTitle);
        return;
    case JwRegion::Overlap:
        vbui::MsgBox(kJwOverlap, vbui::vbOKOnly, kJwOverlapTitle);
        return;
    // Ends here without a message of its own, leaving the plan unchanged by this function.
    case JwRegion::BadThickness:
        return;
    case JwRegion::Made:
        break;
    }
    if (r.made > 0)
        w.Wall_Write();
    w.Plan_Redraw();
    w.SijiEndCom->setCaption(kCloseCaption);
    w.EndButton_Show(*w.SijiEndCom, PlanPoint{x, y});
}

void WallJwCommand::redrawn()
{
    // The canvas was cleared: the first line of a pair is shown again.
    xorMen1();
}

// ------------------------------------------------------------------ right button and the end

bool WallJwCommand::stepBack(const PlanPoint& at)
{
    // The right click is used up while the rays are shown.
    if (regionRunning_)
        return true;
    if (asksFace1()) {
        if (!kari_.sets.empty()) {
            const ProvisionalMember& s = kari_.sets.back();
            xorLine(s.side1);
            // A set of width 0 has both sides on one line, which was drawn once. Erasing the
            // second side as well would make the line appear again.
            if (s.width > 0)
                xorLine(s.side2);
            kari_.sets.pop_back();
            if (kari_.sets.empty()) {
                xorMen1();
                men1_ = LineArc{};
            }
        }
        // Takes back the newest wall, the one with the highest number, but only when no set is
        // pending and the wall was made since the mode began.
        if (kari_.sets.empty() && w.wallSu() > kaisiWallSu_) {
            {
                qrt95::PlanBusy busy(w);
                w.Undo_Backup();
                Wall_Delete(w.Floor.walls, w.wallSu());
                w.Wall_Write();
            }
            w.Plan_Redraw();
            // This label is also a switch: JwWall_Pick follows Rule A as long as it is shown.
            label(kJwDoubleLabel);
            return true;
        }
    }
    if (ask_ == Ask::Face2) {
        xorMen1();
        men1_ = LineArc{};
        say(Ask::FaceAgain);
    }
    if (!w.Jw.placed.empty()) {
        // The right click counts as handled even if no line lies under the pointer, so the mode
        // does not end while placed lines remain.
        w.Jw.removeAt(at.x, at.y);
        setShown(*w.SijiEndCom, true);
        return true;
    }
    // No placed line left: the mode ends as by its button. The sets picked go on as provisional
    // lines of 作図壁, waiting for the next reference line.
    w.Jw.waiting.discard();
    endList();
    // endList may have made another command active, which then takes the same step back. The test
    // against this prevents a call to itself.
    if (qrt95::PlanCommand* c = w.Command_Active(); c && c != this)
        c->stepBack(at);
    return true;
}

// Restores the captions and buttons and drops the lines, the first picked line and the prompt
// state. It saves nothing, so endList writes the lines before calling it.
void WallJwCommand::leaveMode()
{
    w.ImportMode_Leave();
    setShown(*w.SijiEndCom, false);
    w.Jw.clear();
    // Only the deletion hint is hidden; any other label keeps showing.
    if (qrt95::WCLabel_Says(kJwDeleteLabel) && w.WCLabel)
        setShown(*w.WCLabel, false);
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    w.KariEndCom->setCaption(QStringLiteral("壁仮線終了"));
    setShown(*w.KariEndCom, false);
    // The line is erased before it is forgotten, as its coordinates are needed to remove it from
    // the canvas.
    xorMen1();
    men1_ = LineArc{};
    ask_ = Ask::FaceOrRegion;
}

void WallJwCommand::endList()
{
    if (regionRunning_)
        return;
    // Lines never placed are thrown away and no file is written. Otherwise the lines go back to
    // the file they came from, provided it was read whole.
    if (!w.Jw.waiting.empty()) {
        w.Jw.waiting.discard();
        w.Jw.clear();
    } else if (!fileName_.isEmpty() && w.Jw.rewrite == qrt95::MayRewrite::Yes &&
               !qrt95::JwLines_WritePath(fileName_, w.Jw.placed, w.Jw.rewrite)) {
        vbui::MsgBox(QStringLiteral("JWデータを保存できませんでした。"), vbui::vbOKOnly, QStringLiteral("JWデータ保存"));
    }
    leaveMode();
    // Sets already picked are handed to the provisional-line step to become walls; without any,
    // the window returns to its menu.
    if (!kari_.sets.empty()) {
        WallKari_ToJissen(w, kari_, qrt95::ColumnCrossFor::Wall);
        return;
    }
    w.Return_Menu();
}

// Leaves the mode without writing the lines back, and does nothing when another command is active.
void WallJwCommand::cancel()
{
    if (w.Command_Active() != this)
        return;
    leaveMode();
}

} // namespace plan
