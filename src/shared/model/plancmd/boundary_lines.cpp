/*
 * Holds the geometry and list work behind drawing, deleting and copying boundary lines. Temporary
 * lines are offset or turned from a picked line, their crossings and ends can be gathered as
 * marks, and a real line runs from one taken point to another, along a temporary arc if wanted,
 * before being appended to the floor's list. The functions keep no state of their own: lists,
 * marks and the draft belong to the caller. Throughout, R above 0 means an arc with its centre in
 * x1, y1 and its start angle and signed sweep in degrees in x2, y2; otherwise x2, y2 is the second
 * end.
 */
#include "shared/model/plancmd/boundary_lines.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbarray.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>
#include <cstdlib>

namespace qrt95 {

namespace {

// Degrees to radians with pi taken as 3.1415927, so it differs from pi / 180 in the tenth decimal.
constexpr double kDeg = 0.01745329277777778;

// Direction in degrees of `to` seen from `from`; Seg_Angle takes the target point first, hence the
// swapped order.
double angleOf(PlanPoint from, PlanPoint to)
{
    return Seg_Angle({double(to.x), double(to.y)}, {double(from.x), double(from.y)});
}

bool hasSign(const QString& t) { return t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-')); }

} // namespace

int OffsetTurn_Angle(double c)
{
    struct Band {
        double upTo;
        int angle;
    } bands[] = {{7.5, 0},    {22.5, 15},   {42.5, 30},   {52.5, 45},   {67.5, 60},   {82.5, 75},  {97.5, 90},
                 {112.5, 105}, {127.5, 120}, {142.5, 135}, {162.5, 150}, {172.5, 165}};
    const double m = std::abs(c);
    int a = 0;
    for (const Band& b : bands)
        if (m <= b.upTo) {
            a = b.angle;
            break;
        }
    return c < 0 ? -a : a;
}

QString OffsetTurn_Label(int angle) { return QString::number(std::abs(angle)) + QStringLiteral("度"); }

LineArc OffsetTurn_Line(PlanPoint centre, PlanPoint p1, PlanPoint p2, int angle)
{
    // The direction runs from the point to the centre, so the first end falls beyond the centre,
    // opposite p1. With the centre at 0, 0, p1 at 50000, 0 and no turn, it is at -50000, 0. The
    // second end does the same for p2, so the carrier is right but the ends are exchanged.
    const double t1 = (angleOf(p1, centre) + angle) * kDeg;
    const double t2 = (angleOf(p2, centre) + angle) * kDeg;
    return LineArc{float(centre.x + 50000 * std::cos(t1)), float(centre.y + 50000 * std::sin(t1)), 0,
                   float(centre.x + 50000 * std::cos(t2)), float(centre.y + 50000 * std::sin(t2))};
}

std::optional<LineArc> KariSen_Offset(const LineArc& ofs, PlanPoint dir, float s)
{
    if (ofs.R > 0) {
        const double d = std::hypot(double(dir.x) - ofs.x1, double(dir.y) - ofs.y1);
        if (d == ofs.R)
            return std::nullopt;
        // With radius 1000 and s = 200, a direction point inside gives 800 and one outside 1200. A
        // negative s swaps the two, so the radius has to be tested after this step.
        const float r = d < ofs.R ? ofs.R - s : ofs.R + s;
        if (r <= 0)
            return std::nullopt;
        return LineArc{ofs.x1, ofs.y1, r, ofs.x2, ofs.y2};
    }
    float fx = 0, fy = 0;
    if (const auto foot = Point_FootOnElement(dir, LineArc{ofs.x1, ofs.y1, 0, ofs.x2, ofs.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    float vx = 0, vy = 0;
    // The vector runs from the foot of the perpendicular towards the direction point, scaled to s.
    // Adding it to both ends keeps length and direction.
    const auto v2 = Unit_Vector({fx, fy}, dir, s);
    vx = v2.x;
    vy = v2.y;
    return LineArc{ofs.x1 + vx, ofs.y1 + vy, 0, ofs.x2 + vx, ofs.y2 + vy};
}

namespace {

bool sameLine(const LineArc& a, const LineArc& b)
{
    return Element_Same_Check(a, b);
}

} // namespace

bool KariSen_Add(std::vector<LineArc>& kariSen, const LineArc& line, int limit)
{
    if (int(kariSen.size()) >= limit)
        return false;
    for (const LineArc& k : kariSen)
        if (sameLine(k, line))
            return false;
    kariSen.push_back(line);
    return true;
}

// Only "+" and "-" trigger evaluation, a leading sign included; other text passes on as typed. The
// error text is handed over as it is, so the receiving step can tell it from a number.
QString CalcEntry_HandOver(const QString& entry, const QString& previous)
{
    QString t = entry;
    if (hasSign(entry)) {
        const QString v = Formula_Eval(entry);
        t = v == kFormulaError ? v : vb::NumText(qrt95::Entry_Number(v));
    }
    if (t.isEmpty() && qrt95::Entry_Number(previous) != 0)
        t = previous;
    return t;
}

// ------------------------------------------------------------------ marks

bool MarkList::same(double d) const { return near_ > 0 ? std::abs(d) < near_ : std::trunc(d) == 0; }

void MarkList::add(double x, double y)
{
    if (int(marks_.size()) >= limit_)
        return;
    for (const PlanPoint& m : marks_)
        if (same(m.x - x) && same(m.y - y))
            return;
    marks_.push_back({float(x), float(y)});
}

void MarkList::addCrossings(const LineArc& a, const LineArc& b)
{
    int16_t n = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto crossings = Element_Intersect_D(1, a, b);
    n = crossings.count;
    x1 = crossings.first.x;
    y1 = crossings.first.y;
    x2 = crossings.second.x;
    y2 = crossings.second.y;
    // Each crossing is tested on its own, so passing over the first does not lose the second.
    if (n >= 1 && x1 != 0 && y1 != 0)
        add(x1, y1);
    if (n >= 2 && x2 != 0 && y2 != 0)
        add(x2, y2);
}

void MarkList::addEnds(const LineArc& e)
{
    const PlanEnds p = ArcEnds_FromCentre(e);
    add(p.start.x, p.start.y);
    add(p.end.x, p.end.y);
}

// ------------------------------------------------------------------ real lines

namespace {

// The tolerance shrinks as the pick zoom grows. It bounds x and y separately, so the area around a
// corner is a square.
bool withinPick(PlanPoint a, PlanPoint b)
{
    const PlanTolerance t = planTolerance();
    const double tol = t.scale / geom::pickZoom(t);
    return std::abs(double(a.x) - b.x) < tol && std::abs(double(a.y) - b.y) < tol;
}

} // namespace

std::optional<PlanPoint> RealLine_TakePoint(PlanPoint click, std::vector<PlanPoint>& marks,
                                            const CornerSources& corners)
{
    if (!marks.empty()) {
        const int n = int(marks.size());
        // Point_Nearest works on arrays counted from 1 and leaves k at 0 when no mark serves,
        // hence the shifts by one here and on return.
        vb::Array1<float> xs(n), ys(n);
        for (int i = 1; i <= n; ++i) {
            xs(i) = marks[size_t(i - 1)].x;
            ys(i) = marks[size_t(i - 1)].y;
        }
        int16_t k = 0;
        Point_Nearest(click.x, click.y, int16_t(n), xs, ys, k);
        if (k > 0)
            return marks[size_t(k - 1)];
    }
    for (const auto& column : corners.ColumnEdges)
        for (const LineArc& e : column)
            if (withinPick(click, {e.x1, e.y1})) {
                // Once appended, the corner is an ordinary mark that later clicks find in the
                // search above.
                marks.push_back({e.x1, e.y1});
                return marks.back();
            }
    for (const auto& [w1, w2] : corners.WallSides)
        for (const LineArc* side : {&w1, &w2})
            if (const PlanPoint s = LineArc_Start(*side); withinPick(click, s)) {
                marks.push_back(s);
                return s;
            }
    return std::nullopt;
}

// Needs a started draft, and leaves the draft untouched when it returns false. The click and the
// start point must both lie on the same temporary arc.
bool RealLine_FollowArc(RealLineDraft& draft, PlanPoint click, const std::vector<LineArc>& kariSen)
{
    if (!draft.started)
        return false;
    for (const LineArc& k : kariSen) {
        if (k.R <= 0)
            continue;
        int16_t picked = 0, carries = 0;
        picked = Element_Pick_Check(click, k);
        carries = Point_OnElement_Check({draft.start.x, draft.start.y}, k);
        if (!picked || !carries)
            continue;
        const PlanPoint centre{k.x1, k.y1};
        const double a1 = angleOf(centre, draft.start);
        double d = angleOf(centre, click) - a1;
        // Brings the sweep into -180 to 180. From a start at 350 degrees to a click at 10 the raw
        // difference is -340, which becomes 20, so the arc crosses 0 instead of going the long way
        // round.
        if (d > 180)
            d -= 360;
        if (d < -180)
            d += 360;
        draft.arc = LineArc{k.x1, k.y1, k.R, float(a1), float(d)};
        return true;
    }
    return false;
}

std::optional<LineArc> RealLine_Finish(const RealLineDraft& draft, PlanPoint end, PlanPoint click)
{
    if (std::trunc(end.x - draft.start.x) == 0 && std::trunc(end.y - draft.start.y) == 0)
        return std::nullopt;
    if (draft.arc.R <= 0)
        return LineArc{draft.start.x, draft.start.y, 0, end.x, end.y};
    const LineArc& a = draft.arc;
    float start = 0, sweep = 0;
    // For an arc, `end` serves only the test against the start point. The angles are worked out
    // anew from the click, which may have moved since the draft began to follow the arc.
    const auto angles = Arc_FromCentre2Points(a, {draft.start.x, draft.start.y}, {click.x, click.y});
    start = angles.start;
    sweep = angles.sweep;
    return LineArc{a.x1, a.y1, a.R, start, sweep};
}

// Takes the lines from the front without looking for duplicates; a result below realLines.size()
// tells the caller that some found no room.
int RealLines_Append(std::vector<LineArc>& lines, const std::vector<LineArc>& realLines, int limit)
{
    int added = 0;
    for (const LineArc& e : realLines) {
        if (int(lines.size()) >= limit)
            break;
        lines.push_back(e);
        ++added;
    }
    return added;
}

// ------------------------------------------------------------------ deleting and copying

bool KyoSen_InRect(const LineArc& line, PlanPoint c1, PlanPoint c2)
{
    return Element_InWindow_Check(c1, c2, line.R > 0 ? 3 : 2, line);
}

bool KyoSen_Picked(const LineArc& e, PlanPoint click)
{
    return Element_Pick_Check(click, e);
}

namespace {

template <class Removes> int removeWhere(std::vector<LineArc>& lines, Removes removes)
{
    std::vector<LineArc> kept;
    for (const LineArc& e : lines)
        if (!removes(e))
            kept.push_back(e);
    const int removed = int(lines.size() - kept.size());
    lines = std::move(kept);
    return removed;
}

int markedCount(const std::vector<char>& marks)
{
    int n = 0;
    for (char m : marks)
        n += m ? 1 : 0;
    return n;
}

// Marks may be fewer than the lines; a line without a mark counts as not selected.
bool marked(const std::vector<char>& marks, size_t i) { return i < marks.size() && marks[i]; }

void ends(const LineArc& e, float& sx, float& sy, float& ex, float& ey)
{
    const PlanEnds p = ArcEnds_FromCentre(e);
    sx = p.start.x;
    sy = p.start.y;
    ex = p.end.x;
    ey = p.end.y;
}

// True when the values are less than 1 apart, whichever is larger.
bool within1(float a, float b) { return std::trunc(a - b) == 0; }

} // namespace

int KyoSen_RemoveInRect(std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2)
{
    return removeWhere(lines, [&](const LineArc& e) { return KyoSen_InRect(e, c1, c2); });
}

int KyoSen_RemoveAtClick(std::vector<LineArc>& lines, PlanPoint click)
{
    return removeWhere(lines, [&](const LineArc& e) { return KyoSen_Picked(e, click); });
}

std::vector<char> KyoSenCopy_RectSelect(const std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2)
{
    std::vector<char> marks;
    for (const LineArc& e : lines)
        marks.push_back(KyoSen_InRect(e, c1, c2) ? 1 : 0);
    return marks;
}

void KyoSenCopy_SelToggle(const std::vector<LineArc>& lines, std::vector<char>& marks, PlanPoint click)
{
    // Fits the marks to the current number of lines, new ones unselected, so indexing below stays
    // in range.
    marks.resize(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i)
        if (KyoSen_Picked(lines[i], click)) {
            marks[i] = marks[i] ? 0 : 1;
            return;
        }
}

// A straight line has both ends mirrored. An arc has its centre and start point mirrored, and the
// new start angle is taken between the two. Reflection reverses the turning sense, so the sweep
// changes sign: an arc about 0, 0 from 0 through 90 degrees, mirrored in the y axis, starts at 180
// and sweeps -90, ending at 90 as before.
LineArc KyoSen_Mirror(const LineArc& e, const LineArc& axis)
{
    LineArc m = e;
    if (e.R <= 0) {
        const auto mirrored = Point_Mirror({e.x1, e.y1}, {axis.x1, axis.y1}, {axis.x2, axis.y2});
        m.x1 = mirrored.x;
        m.y1 = mirrored.y;
        const auto mirrored2 = Point_Mirror({e.x2, e.y2}, {axis.x1, axis.y1}, {axis.x2, axis.y2});
        m.x2 = mirrored2.x;
        m.y2 = mirrored2.y;
        m.R = 0;
        return m;
    }
    const auto mirrored3 = Point_Mirror({e.x1, e.y1}, {axis.x1, axis.y1}, {axis.x2, axis.y2});
    m.x1 = mirrored3.x;
    m.y1 = mirrored3.y;
    const double a0 = double(e.x2) * kDeg;
    float sx = 0, sy = 0;
    const auto mirrored4 = Point_Mirror({float(e.x1 + e.R * std::cos(a0)), float(e.y1 + e.R * std::sin(a0))},
                                        {axis.x1, axis.y1}, {axis.x2, axis.y2});
    sx = mirrored4.x;
    sy = mirrored4.y;
    float start = Seg_Angle({double(sx), double(sy)}, {double(m.x1), double(m.y1)});
    m.x2 = start;
    m.y2 = -e.y2;
    return m;
}

BoundaryCopyResult KyoSen_MirrorAppend(std::vector<LineArc>& lines, const std::vector<char>& marks,
                                       const LineArc& axis, int limit)
{
    if (int(lines.size()) + markedCount(marks) > limit)
        return BoundaryCopyResult::Full;
    // The count is fixed before appending, so the copies are not themselves copied.
    const size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!marked(marks, i))
            continue;
        const LineArc copy = KyoSen_Mirror(lines[i], axis);
        // Checking and appending alternate, so on Overlap the list may already have grown, unlike
        // in KyoSen_MoveAppend.
        for (const LineArc& held : lines)
            if (sameLine(copy, held))
                return BoundaryCopyResult::Overlap;
        lines.push_back(copy);
    }
    return BoundaryCopyResult::Copied;
}

BoundaryCopyResult KyoSen_MoveAppend(std::vector<LineArc>& lines, const std::vector<char>& marks, PlanPoint from,
                                     PlanPoint to, bool reverseOverlaps, int limit)
{
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0)
        return BoundaryCopyResult::NoMove;
    if (int(lines.size()) + markedCount(marks) > limit)
        return BoundaryCopyResult::Full;
    // All marked lines are checked before the first is appended, so Overlap leaves the list
    // unchanged.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!marked(marks, i))
            continue;
        float sx, sy, ex, ey;
        ends(lines[i], sx, sy, ex, ey);
        sx += dx, sy += dy, ex += dx, ey += dy;
        for (const LineArc& held : lines) {
            float hsx, hsy, hex, hey;
            ends(held, hsx, hsy, hex, hey);
            // Only the ends are compared, so a straight line and an arc sharing both ends count as
            // overlapping.
            const bool sameWay = within1(hsx, sx) && within1(hsy, sy) && within1(hex, ex) && within1(hey, ey);
            const bool otherWay = within1(hsx, ex) && within1(hsy, ey) && within1(hex, sx) && within1(hey, sy);
            if (sameWay || (reverseOverlaps && otherWay))
                return BoundaryCopyResult::Overlap;
        }
    }
    const size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!marked(marks, i))
            continue;
        LineArc c = lines[i];
        c.x1 += dx, c.y1 += dy;
        // For an arc x2 and y2 are angles, which a parallel move leaves alone.
        if (c.R <= 0)
            c.x2 += dx, c.y2 += dy;
        lines.push_back(c);
    }
    return BoundaryCopyResult::Copied;
}

} // namespace qrt95
