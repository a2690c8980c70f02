/*
 * Turns the crossings of temporary lines into closed column parts. ClmKari_Close either builds
 * parts at once or hands the crossings back for a vertex pick, which ClmVertex_Click then advances
 * one click at a time. Both routes look for collapsed sides and make the outline with
 * ClmPart_FromCorners; only the direct route also checks the size and the contact with the floor's
 * columns, and appends to the floor itself. The caller keeps the ClmVertexPick between clicks,
 * because it holds the whole progress of the pick.
 */
#include "plan/column/clm_close.h"

#include "plan/column/clm_outline_check.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

// Truncation drops the fraction on both sides of zero: 100.5 matches 100, 101 does not. The
// relation does not chain (0 matches 0.75 and 0.75 matches 1.5, but 0 does not match 1.5), so the
// order of comparison matters.
bool sameFlat(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b)
{
    return std::trunc(double(a.x) - b.x) == 0 && std::trunc(double(a.y) - b.y) == 0;
}

// Writes p only when a crossing is found; on false it keeps its old value.
bool cross(double rx, double ry, const qrt95::LineArc& a, const qrt95::LineArc& b, qrt95::PlanPoint& p)
{
    int16_t n = 0;
    float x = 0, y = 0;
    try {
        const auto cross2 = qrt95::Element_Intersect({rx, ry}, 1, a, b);
        n = cross2.count;
        x = cross2.at.x;
        y = cross2.at.y;
    } catch (const vb::Error&) {
        return false;   // a line without length meets nothing
    }
    if (n == 0)
        return false;
    p = qrt95::PlanPoint{x, y};
    return true;
}

// Points to the part check's arrays (1..n), closed with the first point again.
bool shortSide(const std::vector<qrt95::PlanPoint>& closed)
{
    vb::Array1<float> xs(int(closed.size())), ys(int(closed.size()));
    for (size_t k = 0; k < closed.size(); ++k) {
        xs(int(k) + 1) = closed[k].x;
        ys(int(k) + 1) = closed[k].y;
    }
    int16_t er = 0;
    // The count includes the repeated first point, so a four-sided part goes in as five points.
    PartCLMchk(int16_t(closed.size()), xs, ys, er);
    return er != 0;
}

} // namespace

// The four lines of a rectangle make six pairs; the two parallel pairs do not cross, which leaves
// four points.
std::vector<qrt95::PlanPoint> ClmCross_Points(const std::vector<qrt95::LineArc>& els, float rx, float ry, int limit)
{
    std::vector<qrt95::PlanPoint> pts;
    for (size_t i = 0; i < els.size(); ++i)
        for (size_t k = i + 1; k < els.size(); ++k) {
            qrt95::PlanPoint p;
            if (!cross(rx, ry, els[i], els[k], p))
                continue;
            // Three lines through one point make three pairs but must give one point, since the
            // callers choose their route by the count.
            if (std::any_of(pts.begin(), pts.end(), [&](const qrt95::PlanPoint& q) { return sameFlat(p, q); }))
                continue;
            // At the limit the points found so far are returned as a normal result.
            if (int(pts.size()) >= limit)
                return pts;
            pts.push_back(p);
        }
    return pts;
}

// The points must come without the first repeated at the end, because the modulo below closes the
// outline. Only floor.columns is examined, so parts still in floor.parts do not count as contact.
bool KabeCLMchk(const ClmFloorData& floor, const std::vector<qrt95::PlanPoint>& pts)
{
    const size_t l = pts.size();
    for (const ColumnRec& c : floor.columns)
        for (const qrt95::LineArc& e : c.Edges)
            for (size_t k = 0; k < l; ++k) {
                const qrt95::PlanPoint& a = pts[k];
                const qrt95::PlanPoint& b = pts[(k + 1) % l];
                qrt95::PlanPoint p;
                // Only the existence of a crossing matters here, so (0, 0) will do as the choosing
                // point.
                if (cross(0, 0, e, qrt95::LineArc{a.x, a.y, 0, b.x, b.y}, p))
                    return true;
            }
    return false;
}

// Corners A, B, C, D give the edges AB, BC, CD, DA, so the input must not repeat its first point.
ColumnPartRec ClmPart_FromCorners(const std::vector<qrt95::PlanPoint>& corners)
{
    ColumnPartRec part;
    for (size_t k = 0; k < corners.size(); ++k) {
        const qrt95::PlanPoint& a = corners[k];
        const qrt95::PlanPoint& b = corners[(k + 1) % corners.size()];
        part.Edges.push_back(ClmEdge{2, qrt95::LineArc{a.x, a.y, 0, b.x, b.y}});
    }
    return part;
}

ClmBuildResult ClmClose_Build4(const ClmFloorData& floor, const std::vector<qrt95::PlanPoint>& pts)
{
    ClmBuildResult r;
    if (pts.size() != 4)
        return r;
    // The box starts inside out, so the first point sets all four bounds; this holds for
    // coordinates within 1000000 of zero.
    float xmin = 1000000, ymin = 1000000, xmax = -1000000, ymax = -1000000;
    for (const qrt95::PlanPoint& p : pts) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // A span of exactly 20000 still passes.
    if (std::fabs(xmax - xmin) > kClmMaxColumnSpan || std::fabs(ymax - ymin) > kClmMaxColumnSpan) {
        r.result = ClmBuild::TooLarge;
        return r;
    }
    r.centre = qrt95::PlanPoint{(xmin + xmax) / 2, (ymin + ymax) / 2};
    std::vector<qrt95::PlanPoint> p = pts;
    std::vector<float> ang;
    for (const qrt95::PlanPoint& q : p) {
        // The division turns radians into degrees. Negative angles are raised by 360, so -90 sorts
        // as 270, after 180 and not before 0.
        float a = float(qrt95::geom::vecAtn2(double(q.x) - r.centre.x, double(q.y) - r.centre.y) /
                        0.01745329277777778);
        if (a < 0)
            a += 360;
        ang.push_back(a);
    }
    // Points are swapped together with their angles, so the corners of a rectangle end up in ring
    // order whatever order the crossings came in.
    for (size_t a = 0; a < 3; ++a)
        for (size_t b = a + 1; b < 4; ++b)
            if (ang[b] < ang[a]) {
                std::swap(ang[a], ang[b]);
                std::swap(p[a], p[b]);
            }
    // Set before the checks, because the contact message shows these corners as its outline.
    r.corners = p;
    std::vector<qrt95::PlanPoint> closed = p;
    closed.push_back(p.front());
    if (shortSide(closed)) {
        r.result = ClmBuild::ShortSide;
        return r;
    }
    if (KabeCLMchk(floor, p)) {
        r.result = ClmBuild::Contact;
        return r;
    }
    r.result = ClmBuild::Built;
    return r;
}

ClmCloseOutcome ClmKari_Close(ClmFloorData& floor, const std::vector<ClmKariLine>& lines, float ten1x, float ten1y)
{
    ClmCloseOutcome out;
    std::vector<qrt95::LineArc> kari, moto;
    for (const ClmKariLine& k : lines) {
        kari.push_back(k.line);
        moto.push_back(k.moto);
    }
    const std::vector<qrt95::PlanPoint> crossings = ClmCross_Points(kari, ten1x, ten1y, kClmMaxKariCross);
    const int n = int(crossings.size());

    // Builds one part; false when the click ends here.
    auto build = [&](const std::vector<qrt95::PlanPoint>& pts) {
        const ClmBuildResult b = ClmClose_Build4(floor, pts);
        switch (b.result) {
        case ClmBuild::Nothing:
            return true;
        case ClmBuild::TooLarge:
            // Reported, yet the click goes on: the remaining base crossings are still tried.
            out.messages.push_back({kClmTooLarge, kClmDrawTitle, {}});
            return true;
        case ClmBuild::ShortSide:
            out.messages.push_back({kClmDrawTitle, kClmDrawTitle, {}});
            out.shortSide = true;
            return false;
        case ClmBuild::Contact:
            out.messages.push_back({kClmWallContact, kClmDrawTitle, b.corners});
            return false;
        case ClmBuild::Built:
            break;
        }
        if (floor.partSu() >= kClmMaxParts)
            return false;
        floor.parts.push_back(ClmPart_FromCorners(b.corners));
        // Read after the append, so the number is that of the new part.
        out.newParts.push_back(floor.partSu());
        out.centres.push_back(b.centre);
        return true;
    };

    // Three crossings also end here: ClmClose_Build4 answers Nothing for them, so no part and no
    // message result.
    if (n == 3 || n == 4) {
        build(crossings);
        return out;
    }
    const std::vector<qrt95::PlanPoint> bases = ClmCross_Points(moto, ten1x, ten1y, kClmMaxMotoCross);
    const int j = int(bases.size());
    // Two base crossings with 6 line crossings lead to the vertex pick; two with 8 go on to the
    // loop below.
    if ((j >= 2 && n >= 5 && n <= 7) || (j == 1 && n >= 5)) {
        out.mode = ClmCloseMode::VertexPick;
        out.kouten = crossings;
        if (int(out.kouten.size()) > kClmMaxKari)
            out.kouten.resize(size_t(kClmMaxKari));
        return out;
    }
    for (const qrt95::PlanPoint& g : bases) {
        std::vector<qrt95::LineArc> four;
        for (const ClmKariLine& k : lines) {
            const bool on = qrt95::Point_OnElement_Check({g.x, g.y}, k.moto);
            if (on)
                four.push_back(k.line);
        }
        // A base crossing is used only when exactly four temporary lines have a base line through
        // it.
        if (four.size() != 4)
            continue;
        // Parts appended by earlier rounds stay when a later one stops the loop.
        if (!build(ClmCross_Points(four, ten1x, ten1y, kClmMaxKariCross)))
            break;
    }
    return out;
}

ClmVertexStep ClmVertex_Click(ClmVertexPick& pick, int index, ColumnPartRec& part)
{
    if (index < 1 || index > int(pick.kouten.size()))
        return ClmVertexStep::Ignored;
    const qrt95::PlanPoint p = pick.kouten[size_t(index - 1)];
    std::vector<qrt95::PlanPoint>& v = pick.choten;
    const bool isFirst = !v.empty() && sameFlat(p, v.front());
    // With at most three vertices a repeat is ignored, the first one included; from four on, the
    // first vertex closes the outline.
    if (v.size() <= 3 && std::any_of(v.begin(), v.end(), [&](const qrt95::PlanPoint& q) { return sameFlat(p, q); }))
        return ClmVertexStep::Ignored;
    if (v.size() >= 4 && isFirst) {
        // Added before the check, which needs the closed outline, so choten ends with the first
        // point for ShortSide as well as Closed.
        v.push_back(p);
        if (shortSide(v))
            return ClmVertexStep::ShortSide;
        part = ClmPart_FromCorners(std::vector<qrt95::PlanPoint>(v.begin(), v.end() - 1));
        return ClmVertexStep::Closed;
    }
    // A point in line with the last two vertices would make no corner, so it is ignored.
    if (v.size() >= 2) {
        const qrt95::PlanPoint& a = v[v.size() - 2];
        const qrt95::PlanPoint& b = v.back();
        const bool on = qrt95::Point_OnLineCircle_Check({p.x, p.y}, qrt95::LineArc{a.x, a.y, 0, b.x, b.y});
        if (on)
            return ClmVertexStep::Ignored;
    }
    // Tested after the closing case, so an outline already at kClmMaxEdges vertices can still be
    // closed.
    if (int(v.size()) >= kClmMaxEdges)
        return ClmVertexStep::TooMany;
    v.push_back(p);
    return ClmVertexStep::Added;
}

} // namespace plan
