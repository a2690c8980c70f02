/*
 * Takes drawn walls from provisional lines to finished walls. VezCrossPts_Make collects the points
 * where the provisional lines cross columns, walls and each other; VezJituLine_Make cuts a real
 * line between two points out of the provisional line that carries them; VezJituLines_WallsMake
 * joins the real lines' ends and makes walls of them. Each line travels as a centre line with two
 * side lines and a width.
 */
#include "semiframe/model/vez_jitu.h"

#include "platform/core/vbarray.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/end_join.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"

#include <cmath>

namespace qrt95 {

namespace {

QString fullMessage(const char* what)
{
    return QString::fromUtf8(what) + QStringLiteral("は%1までです。これ以上は追加できません。").arg(kVezDrawnRoom);
}

int16_t wholeThick(float t)
{
    try {
        return vb::CInt(t);
    } catch (const vb::Error&) {
        // A width that does not fit 16 bits becomes 0 instead of letting the error leave this
        // function.
        return 0;
    }
}

// The feet of s and e on the carrier of a straight face.
LineArc feet(const LineArc& face, PlanPoint s, PlanPoint e)
{
    // Built from the face's end points with R = 0, so the feet are taken on the straight line of
    // the face.
    const LineArc carrier{face.x1, face.y1, 0, face.x2, face.y2};
    LineArc r;
    if (const auto f = Point_FootOnElement(s, carrier)) {
        r.x1 = f->x;
        r.y1 = f->y;
    }
    if (const auto f = Point_FootOnElement(e, carrier)) {
        r.x2 = f->x;
        r.y2 = f->y;
    }
    return r;
}

} // namespace

QString VezKariLine_FullMessage() { return fullMessage("準躯体壁の仮線"); }
QString VezCrossPts_FullMessage() { return fullMessage("仮線の交点"); }
QString VezJituLine_FullMessage() { return fullMessage("準躯体壁の実線"); }

std::optional<std::vector<PlanPoint>> VezCrossPts_Make(const VezPlanFloor& f, const std::vector<VezDrawnLine>& kari)
{
    VezPointList pts(kVezDrawnRoom);
    const std::vector<VezFaces> rc = VezFaces_Of(f.rcWalls), vez = VezFaces_Of(f.walls);
    // Collected in full before the main loop, because each line is crossed with the centre lines
    // of the whole set, also those after it.
    std::vector<LineArc> centres;
    for (const VezDrawnLine& k : kari)
        centres.push_back(k.centre);
    const PlanColumns::Arrays& c = f.columns.c;
    constexpr int kColumnRoom = 512;
    for (const VezDrawnLine& k : kari) {
        // New arrays and a zero count for each line, so that points of the line before are not
        // added again.
        vb::Array1<float> X(kColumnRoom), Y(kColumnRoom);
        int16_t n = 0;
        if (f.columns.count > 0)
            Column_CrossPts_Collect(ColumnCrossFor::DrawnWall, k.centre, int16_t(f.columns.count), c.Name, 1,
                                    c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, n, X, Y);
        for (int i = 1; i <= n; ++i)
            pts.addNew(PlanPoint{X(i), Y(i)});
        // Lines of width 10 or less get no crossings with wall outlines, but still those with
        // columns and other centre lines.
        if (k.width > 10) {
            VezWall_OutlineCrossPts_Add(k.centre, rc, pts);
            VezWall_OutlineCrossPts_Add(k.centre, vez, pts);
        }
        VezWall_CrossPts_Add(k.centre, pts, centres);
        // Once the room is used up the whole result is dropped: the caller gets none, not a
        // partial list.
        if (pts.full)
            return std::nullopt;
    }
    return pts.pts;
}

std::optional<VezDrawnLine> VezJituLine_Make(const std::vector<VezDrawnLine>& kari, PlanPoint s, PlanPoint e,
                                             const LineArc& arc)
{
    std::vector<LineArc> centres;
    for (const VezDrawnLine& k : kari)
        centres.push_back(k.centre);
    // The index is 1-based with 0 for no carrying line, hence the i - 1 below.
    const int i = CentreLine_Carrying(centres, s.x, s.y, e.x, e.y, arc);
    if (i == 0)
        return std::nullopt;
    const VezDrawnLine& k = kari[size_t(i - 1)];
    VezDrawnLine j;
    j.width = wholeThick(k.width);
    if (arc.R <= 0) {
        // Tests the provisional width itself, not the whole number in j.width. A straight line of
        // width 0 serves for crossings but gives no real line.
        if (k.width == 0)
            return std::nullopt;
        j.centre = LineArc{s.x, s.y, 0, e.x, e.y};
        // The sides are cut at the feet of s and e, so each keeps its own distance from the centre
        // line.
        j.side1 = feet(k.side1, s, e);
        j.side2 = feet(k.side2, s, e);
        return j;
    }
    const LineArc& c = k.centre;
    // An arc holds its start in x2 and its sweep in y2. Centre and radius come from the
    // provisional line, the sweep from the arc passed in; start and sweep are then worked out anew
    // from s and e.
    const auto a = Arc_FromCentre2Points(LineArc{c.x1, c.y1, c.R, 0, arc.y2}, PlanPointD{s.x, s.y}, PlanPointD{e.x, e.y});
    const float start = float(a.start), sweep = float(a.sweep);
    j.centre = LineArc{c.x1, c.y1, c.R, start, sweep};
    // Both sides share the centre and the angles and differ only in radius, which keeps them
    // concentric with the centre line.
    j.side1 = LineArc{c.x1, c.y1, k.side1.R, start, sweep};
    j.side2 = LineArc{c.x1, c.y1, k.side2.R, start, sweep};
    return j;
}

void VezJituLines_Join(std::vector<VezDrawnLine>& jitu)
{
    std::vector<MemberLines> lines;
    // These are pointers into jitu, so the vector must not grow or shrink until the join is done.
    for (VezDrawnLine& k : jitu)
        lines.push_back({&k.centre, &k.side1, &k.side2});
    Members_JoinEnds(lines);
}

VezMakeResult VezJituLines_WallsMake(VezPlanFloor& f, std::vector<VezDrawnLine>& jitu, const QString& kind)
{
    // Joining comes first because it may change centre and side lines in place, and the walls are
    // made from those lines. The caller's jitu keeps the joined ends.
    VezJituLines_Join(jitu);
    VezMakeResult r;
    for (const VezDrawnLine& k : jitu) {
        const VezProvWall p{wholeThick(k.width), k.centre, k.side1, k.side2};
        const VezMakeResult m = VezWall_Make(f, p, VezWallCommand::Drawn, kind);
        r.made += m.made;
        // Only the first message is kept, and the loop goes on after it, so a result can carry
        // both walls made and a message.
        if (r.message.isEmpty())
            r.message = m.message;
    }
    return r;
}

} // namespace qrt95
