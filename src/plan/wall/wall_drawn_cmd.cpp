// Drawn walls: 作図壁 (provisional sets), the candidate points of 壁仮線終了, 壁実線作図 (pieces)
// and the joining and building of 壁実線終了.
#include "plan/wall/wall_drawn_cmd.h"

#include "plan/wall/frm_wall.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/end_join.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

// Caps the candidate point list and sizes the X and Y scratch arrays in WallKari_Marks. Once the
// list is full, addPoint drops further points without a message.
constexpr int kMaxMarks = 500;

const QString kRefPrompt = QStringLiteral("基準線を指示して下さい。");

// The vector of length d from f towards p (zero when p lies on f).
PlanPoint towards(const PlanPoint& f, const PlanPoint& p, double d)
{
    const double dx = double(p.x) - f.x, dy = double(p.y) - f.y, l = std::hypot(dx, dy);
    // Guards the division by l. With p on f there is no direction, so moved() then shifts the
    // element by nothing. Otherwise f (0,0), p (300,400), d 100 gives l = 500 and the vector
    // (60,80).
    if (l == 0)
        return PlanPoint{};
    return PlanPoint{float(dx / l * d), float(dy / l * d)};
}

// For straight elements: R is written as 0, so an arc passed here would lose its radius. Callers
// test R first and send arcs to offsetArc.
LineArc moved(const LineArc& e, const PlanPoint& v) { return LineArc{e.x1 + v.x, e.y1 + v.y, 0, e.x2 + v.x, e.y2 + v.y}; }

// The arc of e's circle on the side of p, its radius changed by d.
LineArc offsetArc(const LineArc& e, const PlanPoint& p, double d)
{
    const double D = std::hypot(double(p.x) - e.x1, double(p.y) - e.y1);
    // With R 1000 and d 150, a p 800 from the centre gives 850 and one 1200 away gives 1150. A p
    // exactly on the circle counts as outside.
    return LineArc{e.x1, e.y1, float(D < e.R ? e.R - d : e.R + d), e.x2, e.y2};
}

bool samePoint(float ax, float ay, float bx, float by)
{
    // The difference is cut to its whole part on each axis, so points less than 1 apart in both x
    // and y are the same: 100 and 100.9 match, 100 and 101 do not.
    return std::trunc(double(ax) - bx) == 0 && std::trunc(double(ay) - by) == 0;
}

void addPoint(std::vector<PlanPoint>& pts, double x, double y)
{
    // A zero in either coordinate means "no crossing here", so KariSen_CrossAdd can pass both
    // results on without testing them.
    if (x == 0 || y == 0 || int(pts.size()) >= kMaxMarks)
        return;
    // The first point found keeps its place; later ones within the samePoint tolerance are
    // dropped, so pts must be passed on from call to call for this to work across sets.
    for (const PlanPoint& q : pts)
        if (samePoint(float(x), float(y), q.x, q.y))
            return;
    pts.push_back(PlanPoint{float(x), float(y)});
}

} // namespace

// ------------------------------------------------------------------ the provisional elements

const QString WallDrawn::kDrawName = kCmdSakuzuWall;
const int32_t WallDrawn::kPieceColour = kWallYellow;
const int32_t WallDrawn::kBandColour = kWallRed;

const LineArc* WallDrawn::arcAt(const std::vector<ProvisionalMember>& sets, const PlanPoint& q, const PlanPoint& s)
{
    // The set number counts from 1, with 0 for no arc hit. The returned pointer points into sets,
    // so it holds only until that vector is changed.
    const int i = KariSen_ArcAt(sets, q.x, q.y, s.x, s.y);
    return i == 0 ? nullptr : &sets[size_t(i - 1)].centre;
}

std::optional<ProvisionalMember> WallDrawn::piece(const WallKari& kari, const PlanPoint& s, const PlanPoint& e,
                                                const LineArc& arc)
{
    const int k = KariSen_SetFor(kari.sets, s.x, s.y, e.x, e.y, arc);
    // No set fits both ends (and the arc, if one was clicked), so there is no piece to cut and the
    // caller gets an empty result.
    if (k == 0)
        return std::nullopt;
    const ProvisionalMember& set = kari.sets[size_t(k - 1)];
    // The set gives the side lines and the width; s and e only bound the piece. An arc with R = 0
    // stands for "no arc clicked" and gives a straight piece.
    return arc.R > 0 ? WallPiece_Arc(set, s.x, s.y, e.x, e.y, arc.y2) : WallPiece_Straight(set, s.x, s.y, e.x, e.y);
}

void KariSen_CrossAdd(const LineArc& e, const std::vector<ProvisionalMember>& sets, std::vector<PlanPoint>& pts)
{
    // When WallKari_Marks calls this for each set in turn, a crossing pair comes up twice, once
    // from either side; addPoint drops the repeat.
    for (const ProvisionalMember& o : sets) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings = qrt95::Element_Intersect_D(1, e, o.centre);
        x1 = crossings.first.x;
        y1 = crossings.first.y;
        x2 = crossings.second.x;
        y2 = crossings.second.y;
        addPoint(pts, x1, y1);
        addPoint(pts, x2, y2);
    }
}

std::vector<PlanPoint> WallKari_Marks(const WallFloor& floor, const std::vector<ProvisionalMember>& sets, qrt95::ColumnCrossFor crossFor)
{
    std::vector<PlanPoint> pts;
    const WallColumns::Arrays& c = floor.columns.c;
    // Converted once before the loop, since the walls do not change while the sets are gone
    // through.
    const std::vector<qrt95::MemberPiece> walls = qrt95::MemberPieces(floor.walls);
    for (const ProvisionalMember& s : sets) {
        const LineArc& e = s.centre;
        KariSen_CrossAdd(e, sets, pts);
        // Arrays and count start afresh for each set and go through both collectors, so the loop
        // below reads whatever n has reached, from index 1.
        vb::Array1<float> X(kMaxMarks), Y(kMaxMarks);
        int16_t n = 0;
        qrt95::Column_CrossPts_Collect(crossFor, e, floor.columns.count, c.Name, 1, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2,
                                       n, X, Y);
        if (s.width > 10)
            qrt95::Wall_CrossPts_Collect(e, int16_t(floor.wallSu()), walls, n, X, Y);
        for (int i = 1; i <= n; ++i)
            addPoint(pts, X(i), Y(i));
    }
    return pts;
}

void WallKari_JoinEnds(std::vector<ProvisionalMember>& pieces)
{
    std::vector<qrt95::MemberLines> lines;
    // The entries point at the lines inside pieces, so joining changes the pieces themselves.
    // pieces must not grow or shrink while lines is in use.
    for (ProvisionalMember& k : pieces)
        lines.push_back({&k.centre, &k.side1, &k.side2});
    qrt95::Members_JoinEnds(lines);
}

// ------------------------------------------------------------------ 作図壁

SakuzuWallCommand::SakuzuWallCommand(qrt95::PlanCommandForm& window, WallKari& kari)
    : DrawnSetsCommand(window, kari,
                       {kRefPrompt, QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"), QStringLiteral("壁線の方向を指示"),
                        QStringLiteral("壁面までの距離を入力して下さい。"), QStringLiteral("壁厚の方向を指示して下さい。"),
                        QStringLiteral("壁厚を入力して下さい。")},
                       kWallRed)
{
}

void SakuzuWallCommand::start()
{
    begin();
    DrawnSetsCommand::start();
}

void SakuzuWallCommand::referencePicked()
{
    // A new set is now under way, so the end buttons go away until it is finished or taken back.
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
}

// Uses the same lookup as lineAt: without a reference line, the line found at the click serves
// directly as the first face.
LineArc SakuzuWallCommand::faceWithoutReference(const PlanPoint& p) { return Get_Wall_Line_On_SijiTen(w.Floor, p.x, p.y); }

LineArc SakuzuWallCommand::lineAt(const PlanPoint& p) { return Get_Wall_Line_On_SijiTen(w.Floor, p.x, p.y); }

void SakuzuWallCommand::entryOpened() { qrt95::setShown(*w.ComHCLM, false); }

LineArc SakuzuWallCommand::faceAtDistance(const LineArc& line, const PlanPoint& side, double d)
{
    // A straight line moves along the perpendicular from its foot point towards side: for a line
    // on y = 0, side (500,300) and d 120, the foot is (500,0) and the face lands on y = 120.
    return line.R > 0 ? offsetArc(line, side, d) : moved(line, towards(Wall_FootOn(side, line), side, d));
}

bool SakuzuWallCommand::key(int keyCode)
{
    // The tests run left to right, so the arrow is turned only in the thickness side step and only
    // for an arrow key; any other key is reported as not handled.
    return step() == Step::PickWidthSide && qrt95::isArrowKey(keyCode) && w.SideArrow_Turn(kDrawnArrowBand);
}

bool SakuzuWallCommand::widthTaken(QString& t)
{
    const double v = qrt95::Entry_Number(t);
    // Refuses values strictly between 0 and 50: 49 is refused, 50 goes on. An empty entry has to
    // get past this test to reach the previous width below.
    if (v > 0 && v < 50) {
        thicknessRefused(widthSide());
        return false;
    }
    // An empty entry repeats the previous width if there is one. t is the caller's string, so the
    // caller sees the width really used.
    if (t.isEmpty() && qrt95::Entry_Number(maeWidth()) != 0)
        t = maeWidth();
    int16_t atu = 0;
    try {
        // The width is kept in 16 bits. A number too large for that, such as 40000, makes CInt
        // throw and is refused like one that is too small.
        atu = vb::CInt(qrt95::Entry_Number(t));
    } catch (const vb::Error&) {
        thicknessRefused(widthSide());
        return false;
    }
    const PlanPoint& atuSide = widthSide();
    ProvisionalMember s;
    s.width = atu;
    const LineArc& men1 = ref_.face();
    s.side1 = men1;
    if (men1.R > 0) {
        // The first face may be the inner or the outer one, depending on the side clicked: R 1000
        // and width 200 give side2 1200 and centre 1100 outside, 800 and 900 inside. Dividing by
        // 2.0 keeps the half of an odd width.
        s.side2 = offsetArc(men1, atuSide, atu);
        s.centre = offsetArc(men1, atuSide, atu / 2.0);
    } else {
        s.side2 = moved(men1, towards(Wall_FootOn(atuSide, men1), atuSide, atu));
        // The centre is the mean of the two faces, so it stays midway between them whichever side
        // was clicked.
        s.centre = LineArc{(s.side1.x1 + s.side2.x1) / 2, (s.side1.y1 + s.side2.y1) / 2, 0, (s.side1.x2 + s.side2.x2) / 2,
                        (s.side1.y2 + s.side2.y2) / 2};
    }
    setAdd(s);
    return true;
}

void SakuzuWallCommand::memberMade() { w.WallMenus_Enable(); }

void SakuzuWallCommand::setTakenBack()
{
    // Hidden first and shown again only if sets remain: with none left there is nothing to turn
    // into pieces.
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
    if (!kari_.sets.empty())
        endButtonShow(PlanPoint{});
}

void SakuzuWallCommand::backAtStart()
{
    w.WallMenus_Enable();
    if (!kari_.sets.empty())
        endButtonShow(PlanPoint{});
}

void SakuzuWallCommand::endButtonShow(const PlanPoint& from) { w.KariEndCom_Show(from); }

void SakuzuWallCommand::redrawn() { w.KariEndCom_Restore(); }

void SakuzuWallCommand::toPieces() { WallKari_ToJissen(w, kari_, WallDrawn::kCrossFor); }

void WallKari_ToJissen(frmWALL& w, WallKari& kari, qrt95::ColumnCrossFor crossFor)
{
    w.Undo_Backup();
    // The marks are worked out from the sets before kari.toPieces takes over, and after the undo
    // copy.
    std::vector<PlanPoint> marks = WallKari_Marks(w.Floor, kari.sets, crossFor);
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
    kari.toPieces(w, std::move(marks));
}

// ------------------------------------------------------------------ 壁実線終了

void WallJissenCommand::piecesBuilt()
{
    {
        // The inner block ends the busy state before the next command starts and the plan is
        // redrawn.
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        // Must come before Wall_Make, which builds each wall from the piece's lines as they then
        // stand.
        WallKari_JoinEnds(kari_.pieces);
        int made = 0;
        for (const ProvisionalMember& k : kari_.pieces)
            made += Wall_Make(w.Floor, k, WallDrawn::kCrossFor);
        // Nothing is written if no piece became a wall; the provisional data is cleared in either
        // case.
        if (made > 0)
            w.Wall_Write();
        kari_.clear();
    }
    WallKari::setsEndButton(w);
    // kari_ has just been emptied, so the new 作図壁 starts without sets and its end button stays
    // hidden.
    qrt95::setShown(*w.KariEndCom, false);
    w.Command_Start(kCmdSakuzuWall);
    w.Plan_Redraw();
}

} // namespace plan
