// 作図壁 (provisional lines), 壁仮線終了 (cross points), 壁実線作図 (solid lines) and 壁実線終了
// (joints and walls).
#include "semiframe/commands/vez_drawn_cmd.h"

#include "platform/ui/dialogs.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_entry.h"
#include "semiframe/model/vez_kind.h"
#include "semiframe/model/vez_make.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace semiframe {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::ProvisionalMember;

namespace {

const QString kDrawnTitle = QStringLiteral("準躯体壁作図");

void fullSay(const QString& message) { vbui::MsgBox(message, vbui::vbExclamation, kDrawnTitle); }

// Keeps the order of lines, so a position in the result is also the position in the list given.
std::vector<LineArc> centresOf(const std::vector<ProvisionalMember>& lines)
{
    std::vector<LineArc> c;
    for (const ProvisionalMember& k : lines)
        c.push_back(k.centre);
    return c;
}

// The foot of p on e's carrier line.
PlanPoint footOn(const PlanPoint& p, const LineArc& e)
{
    // The radius is passed as 0, so e is taken as straight. If there is no foot, p comes back, and
    // offsetTowards then finds a distance of 0 and does not move the line.
    const auto f = qrt95::Point_FootOnElement(p, LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    return f ? *f : p;
}

// e moved by d towards the side of p (straight), or its radius changed by d towards p (arc).
LineArc offsetTowards(const LineArc& e, const PlanPoint& p, double d)
{
    // For an arc x1, y1 is the centre and only the radius changes. With R 5000 and d 200, a p 3000
    // from the centre gives 4800 and one 6000 away gives 5200. A p exactly on the arc makes it
    // grow. Inside, a d of R or more gives a radius of 0 or less, which arcOffsetKept looks for.
    if (e.R > 0) {
        const double D = std::hypot(double(p.x) - e.x1, double(p.y) - e.y1);
        return LineArc{e.x1, e.y1, float(D < e.R ? e.R - d : e.R + d), e.x2, e.y2};
    }
    const PlanPoint f = footOn(p, e);
    // The vector from foot to p is scaled to length d and added to both ends. For a line along y =
    // 0, p (1000, 300) and d 150, the foot is (1000, 0) and the line moves to y = 150. With p on
    // the line there is no side, and it stays where it is.
    const double dx = double(p.x) - f.x, dy = double(p.y) - f.y, l = std::hypot(dx, dy);
    const float vx = l == 0 ? 0 : float(dx / l * d), vy = l == 0 ? 0 : float(dy / l * d);
    return LineArc{e.x1 + vx, e.y1 + vy, 0, e.x2 + vx, e.y2 + vy};
}

} // namespace

// ------------------------------------------------------------------ the drawn member

const LineArc* VezDrawn::arcAt(const std::vector<ProvisionalMember>& kari, const PlanPoint& q, const PlanPoint& s)
{
    // The result counts from 1, with 0 for no arc. The pointer returned leads into kari and holds
    // only until that list changes.
    const int i = qrt95::CentreLine_ArcAt(centresOf(kari), q.x, q.y, s.x, s.y);
    return i == 0 ? nullptr : &kari[size_t(i - 1)].centre;
}

std::optional<ProvisionalMember> VezDrawn::piece(const VezKari& kari, const PlanPoint& s, const PlanPoint& e,
                                                 const LineArc& arc)
{
    std::optional<ProvisionalMember> j = qrt95::VezJituLine_Make(kari.sets, s, e, arc);
    // The limit matters only when a piece was really made, so a pick that yields none brings no
    // message. Both cases return an empty result.
    if (j && int(kari.pieces.size()) >= qrt95::kVezDrawnRoom) {
        fullSay(qrt95::VezJituLine_FullMessage());
        return std::nullopt;
    }
    return j;
}

// ------------------------------------------------------------------ 作図壁

VezSakuzuWallCommand::VezSakuzuWallCommand(qrt95::PlanCommandForm& window)
    : DrawnSetsCommand(window, VezKariHolder::kari,
                       {QStringLiteral("基準線を指示して下さい。"), QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"),
                        QStringLiteral("壁線の方向を指示"), QStringLiteral("壁面までの距離を入力して下さい。"),
                        QStringLiteral("壁厚の方向を指示して下さい。"), QStringLiteral("壁厚を入力して下さい。")},
                       kVezRubberColour)
{
}

double VezSakuzuWallCommand::fixedThickness() const
{
    const qrt95::VezKindParts k = qrt95::VezKind_Parse(w.VezKind);
    // 0 stands for a thickness the kind does not fix, which is so for None and WD; callers test
    // for a value above 0.
    return k.wallClass == qrt95::VezWallClass::None || k.wallClass == qrt95::VezWallClass::WD ? 0 : k.thickness;
}

QString VezSakuzuWallCommand::prompt() const
{
    if (step() == Step::TypeWidth && fixedThickness() > 0)
        return QStringLiteral("壁厚を確認して下さい。");
    return DrawnSetsCommand::prompt();
}

void VezSakuzuWallCommand::start()
{
    // From the menu the typed values' defaults are forgotten; back from 壁実線作図 too (壁仮線終了
    // forgot them).
    forgetMaeKyori();
    setMaeWidth(QString());
    DrawnSetsCommand::start();
}

void VezSakuzuWallCommand::VezDrawnWall_Pick(PlanPoint& p)
{
    // A full list takes no further line: refused before anything is picked.
    if (step() == Step::PickReference && int(kari_.sets.size()) >= qrt95::kVezDrawnRoom) {
        fullSay(qrt95::VezKariLine_FullMessage());
        return;
    }
    // The thickness side of a fixed kind offers the kind's own thickness.
    if (step() == Step::PickWidthSide)
        if (const double t = fixedThickness(); t > 0)
            setMaeWidth(qrt95::PlainText(t));
    // The step is compared before and after the base class's click, so p is kept only by the click
    // that opens the distance entry. entryReady needs that side later to judge an arc.
    const Step before = step();
    DrawnSetsCommand::click(p);
    if (before != Step::TypeDistance && step() == Step::TypeDistance)
        distanceSide_ = p;
}

bool VezSakuzuWallCommand::arcOffsetKept(const LineArc& arc, const PlanPoint& side, double d)
{
    // A straight line can be moved by any distance. For an arc of radius 1000 with the side
    // inside, 999 leaves 1 and is kept, 1000 leaves 0 and is refused.
    return arc.R <= 0 || offsetTowards(arc, side, d).R > 0;
}

bool VezSakuzuWallCommand::entryReady(const QString& entry) const
{
    // The general test comes first; the checks below only narrow what it lets through.
    if (!VezCommand::entryReady(entry))
        return false;
    // An arc face or wall may not shrink to its centre: the distance or thickness is refused.
    if (step() == Step::TypeDistance) {
        const std::optional<double> d = qrt95::VezDrawnDist_Entry(entry, maeKyori());
        // An entry that yields no distance is not held back here; only a distance that would use
        // up the arc's radius is.
        return !d || arcOffsetKept(reference().memberLine(), distanceSide_, *d);
    }
    if (step() != Step::TypeWidth)
        return true;
    const qrt95::VezThickEntry v =
        qrt95::VezWallThick_Entry(w.VezKind, entry, maeWidth(), qrt95::VezWallCommand::Drawn);
    // An accepted thickness can still fail: the far side of an arc wall must keep a radius above
    // 0.
    if (v.verdict == qrt95::VezThickVerdict::Accept && !arcOffsetKept(ref_.face(), widthSide(), v.value))
        return false;
    if (v.verdict == qrt95::VezThickVerdict::Reconfirm) {
        // The kind's thickness offered back for the next Enter.
        w.CalcText_Clear();
        // The entry is not ready yet, so false is returned below; the box now holds the kind's
        // value and the next Enter is judged on that.
        w.CalcDspCombo->setText(qrt95::PlainText(v.value));
    }
    return v.verdict == qrt95::VezThickVerdict::Accept;
}

bool VezSakuzuWallCommand::widthTaken(QString& t)
{
    // Judged again because the accepted value can differ from the typed text; t is then rewritten
    // from that value.
    const qrt95::VezThickEntry v = qrt95::VezWallThick_Entry(w.VezKind, t, maeWidth(), qrt95::VezWallCommand::Drawn);
    if (v.verdict != qrt95::VezThickVerdict::Accept) {
        // The entry is opened again at the side point, and no line is added.
        w.Calc_Open(widthSide().x, widthSide().y);
        return false;
    }
    t = qrt95::PlainText(v.value);
    const float thick = float(v.value);
    const LineArc& faceA = ref_.face();
    ProvisionalMember s;
    s.width = thick;
    s.side1 = faceA;
    // The first face stays where it was given and the whole thickness lies towards the picked
    // side: a face at y = 0 with thickness 150 and the side above gives a second face at 150 and a
    // centre at 75.
    s.side2 = offsetTowards(faceA, widthSide(), thick);
    // An arc's centre line comes from half the thickness on the radius, 5000 growing outwards by
    // 150 giving 5075. The averaging of end points in the other branch writes a radius of 0 and
    // would turn it into a straight line.
    if (faceA.R > 0)
        s.centre = offsetTowards(faceA, widthSide(), thick / 2.0);
    else
        s.centre = LineArc{(s.side1.x1 + s.side2.x1) / 2, (s.side1.y1 + s.side2.y1) / 2, 0,
                           (s.side1.x2 + s.side2.x2) / 2, (s.side1.y2 + s.side2.y2) / 2};
    setAdd(s);
    return true;
}

void VezSakuzuWallCommand::referencePicked()
{
    // Hidden while a line is under way, so the drawing cannot be ended in the middle of one.
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
}

LineArc VezSakuzuWallCommand::faceWithoutReference(const PlanPoint& p)
{
    // With no line found at p, an empty LineArc goes back instead of a failure.
    return qrt95::GetCGWLine_On_SijiTen(w.Floor.plan, p).value_or(LineArc{});
}

LineArc VezSakuzuWallCommand::lineAt(const PlanPoint& p) { return faceWithoutReference(p); }

void VezSakuzuWallCommand::entryOpened() { qrt95::setShown(*w.ComHCLM, false); }

LineArc VezSakuzuWallCommand::faceAtDistance(const LineArc& line, const PlanPoint& side, double d)
{
    return offsetTowards(line, side, d);
}

void VezSakuzuWallCommand::memberMade() { w.VezWallMenus_Enable(); }

void VezSakuzuWallCommand::setTakenBack()
{
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
}

void VezSakuzuWallCommand::backAtStart()
{
    w.VezWallMenus_Enable();
    // Without any finished line there is nothing to end, so the button stays away.
    if (!kari_.sets.empty())
        endButtonShow(PlanPoint{});
}

void VezSakuzuWallCommand::endButtonShow(const PlanPoint& from) { w.VezComHCLM_Show(from); }

void VezSakuzuWallCommand::redrawn()
{
    // Brings the button back after a redraw only between two lines, when at least one is finished
    // and it is not already visible.
    if (!kari_.sets.empty() && step() == Step::PickReference && !w.KariEndCom->isVisible())
        endButtonShow(referencePick());
}

bool VezSakuzuWallCommand::stepBack(const PlanPoint& at)
{
    // Closed before the base class goes back, so the calculator does not stay open for a step that
    // was left.
    if (w.Calc_Shown())
        w.Calc_Close();
    return DrawnSetsCommand::stepBack(at);
}

void VezSakuzuWallCommand::cancel()
{
    DrawnSetsCommand::cancel();
    // The lines of an abandoned drawing never become walls.
    kari_.allXor();
    // Emptied only after allXor, which needs the lists still filled to take the lines off the
    // canvas.
    kari_.clear();
}

void VezSakuzuWallCommand::toPieces()
{
    // Without a result the provisional lines are left untouched and the command stays where it is.
    // The defaults and buttons are cleared only once the points exist.
    std::optional<std::vector<PlanPoint>> pts = qrt95::VezCrossPts_Make(w.Floor.plan, kari_.sets);
    if (!pts) {
        fullSay(qrt95::VezCrossPts_FullMessage());
        return;
    }
    forgetMaeKyori();
    setMaeWidth(QString());
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
    kari_.toPieces(w, std::move(*pts));
}

// ------------------------------------------------------------------ 壁実線作図

void VezJituLineCommand::cancel()
{
    DrawnPieceCommand::cancel();
    kari_.allXor();
    kari_.clear();
    // The end button is set back on this way out as in piecesBuilt, so it serves the provisional
    // lines again.
    VezKari::setsEndButton(w);
}

void VezJituLineCommand::piecesBuilt()
{
    w.Prompt_Show(QStringLiteral("  壁線接続状況調整中！！  "));
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
    // Declared outside the block, because its message is shown after busy and hold have ended.
    qrt95::VezMakeResult made;
    {
        qrt95::PlanBusy busy(w);
        // The backup must precede VezJituLines_WallsMake, which changes the plan, so that undo
        // returns to the floor without the new walls.
        w.Undo_Backup();
        kari_.allXor();
        const frmJnVuvWall::VezWallWriteHold hold(w);
        made = qrt95::VezJituLines_WallsMake(w.Floor.plan, kari_.pieces, w.VezKind);
        // The pieces are the input of the call above, so they may go only after it.
        kari_.clear();
    }
    VezKari::setsEndButton(w);
    // The user returns to drawing provisional lines, whose start() forgets the earlier distance
    // and thickness.
    w.Command_Start(kCmdSakuzuWall);
    w.Plan_Redraw();
    // The floor has walls now: copies, thicknesses and heights open.
    w.VezWallMenus_Enable();
    // Shown last, when the plan is redrawn and the menus are set, so the message box does not hold
    // up either.
    if (!made.message.isEmpty())
        vbui::MsgBox(made.message, vbui::vbExclamation, kDrawnTitle);
}

} // namespace semiframe
