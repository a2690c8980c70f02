/*
 * Works out footing outlines from drafted or picked lines, finds footings and columns under a
 * point, and copies or turns footings. The outline functions only return geometry: offset lines
 * give crossings, and lines with crossings give a rectangle, while picked lines are filtered and
 * closed into a ring. Only the two copy commands and the turn change the floor; they map a record
 * through a point function and let Footing_Refused judge the result before it enters the table.
 * Footing numbers count from 1, and a selection holds 1 for each chosen footing.
 */
#include "plan/foundation/model/kiso_footing_edit.h"

#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

// Radians per degree. Footing_Rotate90 divides and multiplies by this same value, so the measured
// angle comes back as it was and only the added 90 and 360 degrees depend on its digits.
constexpr double kDeg = 0.01745329277777778;

bool inOutline(const std::vector<LineArc>& edges, float x, float y)
{
    // No edges means nothing can be inside, and no row is built from an empty list.
    if (edges.empty())
        return false;
    const qrt95::OutlineRow row(edges);
    return qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

// Uses the edge ends alone, as FootingEdgeArrays drops R; arcInnerPoint hands on the whole edges.
PlanPoint innerPoint(const std::vector<LineArc>& edges)
{
    const FootingEdgeArrays a(edges);
    float px = 0, py = 0;
    const auto inner = qrt95::Polygon_InnerPoint(a.n, a.x1, a.y1, a.x2, a.y2);
    px = inner.x;
    py = inner.y;
    return {px, py};
}

PlanPoint arcInnerPoint(const std::vector<LineArc>& edges)
{
    return qrt95::Outline_InnerPoint(edges);
}

// Each coordinate may differ by less than 1 mm either way: 1000 and 1000.9 agree, 1000 and 1001 do
// not. Direction counts, so a line with its ends swapped is another line.
bool sameLine(const LineArc& a, const LineArc& b)
{
    return std::trunc(a.x1 - b.x1) == 0 && std::trunc(a.y1 - b.y1) == 0 && std::trunc(a.x2 - b.x2) == 0 &&
           std::trunc(a.y2 - b.y2) == 0;
}

// A copy of footing `src` with its edges and reference point mapped; name, area and perimeter kept.
template <class Map>
KisoRec mapped(const KisoRec& src, Map map)
{
    KisoRec c = src;
    for (LineArc& e : c.DksEdge) {
        // Both ends go through the same map, so corners shared by neighbouring edges stay shared
        // and the outline stays closed.
        const PlanPoint a = map(PlanPoint{e.x1, e.y1}), b = map(PlanPoint{e.x2, e.y2});
        e = LineArc{a.x, a.y, 0, b.x, b.y};
    }
    const PlanPoint r = map(PlanPoint{c.DksX, c.DksY});
    c.DksX = r.x;
    c.DksY = r.y;
    return c.stored();
}

// Whether the copy lies on a footing of the floor (its source included).
bool onAFooting(const KisoFloor& f, const KisoRec& copy)
{
    // Compares with the table only; copies gathered by the same command are not in it yet.
    return std::any_of(f.Dks.begin(), f.Dks.end(), [&](const KisoRec& k) { return Footing_Coincides(k, copy); });
}

// The copies appended when each passes Footing_Refused (all of them counted against the table).
FootingCopyOutcome append(KisoFloor& f, const std::vector<KisoRec>& copies, const QString& title)
{
    // Checking finishes before anything is pushed, so either the whole set is added or none of it.
    // With three copies each check asks for room for three.
    for (const KisoRec& c : copies) {
        KisoRefusal r = Footing_Refused(f, c.DksEdge, int(copies.size()));
        if (r.refused())
            return {FootingCopyOutcome::Refused, r.message, title};
    }
    for (const KisoRec& c : copies)
        f.Dks.push_back(c);
    f.DksNoCut.resize(f.Dks.size(), 0);
    return {};
}

} // namespace

// Not transitive: 0 matches 0.9 and 0.9 matches 1.8, but 0 does not match 1.8. Which points of a
// close group are kept thus depends on their order.
bool Kiso_SamePoint(const PlanPoint& a, const PlanPoint& b)
{
    return std::trunc(a.x - b.x) == 0 && std::trunc(a.y - b.y) == 0;
}

// The vector from the click's foot on the guide to the click sets the side, and d sets the
// distance. For a guide from (0, 0) to (5000, 0), a click at (2000, 300) and d = 500, the foot is
// (2000, 0) and the result runs from (0, 500) to (5000, 500). A negative d goes to the other side.
std::optional<LineArc> KariSen_Line(const LineArc& guide, const PlanPoint& slopeClick, float d)
{
    float fx = 0, fy = 0;
    int16_t err = 0;
    if (const auto foot = qrt95::Point_FootOnElement(slopeClick,
                                                     qrt95::LineArc{guide.x1, guide.y1, 0, guide.x2, guide.y2})) {
        fx = foot->x;
        fy = foot->y;
    } else {
        err = 1;
    }
    const double vx = double(slopeClick.x) - fx, vy = double(slopeClick.y) - fy;
    const double len = std::hypot(vx, vy);
    // A click on the guide itself shows no side, and dividing by its length would fail.
    if (err != 0 || len < 0.01)
        return std::nullopt;
    const float mx = float(vx / len * d), my = float(vy / len * d);
    return LineArc{guide.x1 + mx, guide.y1 + my, 0, guide.x2 + mx, guide.y2 + my};
}

bool KariSen_Has(const std::vector<LineArc>& lines, const LineArc& line)
{
    for (const LineArc& l : lines)
        if (sameLine(l, line))
            return true;
    return false;
}

// The inner loop starts after i, so each pair is crossed once. Points follow the order of the
// lines, and the list ends as soon as a further new point would exceed kKariMax.
std::vector<PlanPoint> KariTen_Rebuild(const std::vector<LineArc>& lines)
{
    std::vector<PlanPoint> out;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const LineArc& a = lines[i];
            const LineArc& b = lines[j];
            int16_t count = 0;
            double x = 0, y = 0;
            const auto cross = qrt95::Element_Intersect({0, 0}, 1, qrt95::LineArc{a.x1, a.y1, 0, a.x2, a.y2},
                                                        qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2});
            count = cross.count;
            x = cross.at.x;
            y = cross.at.y;
            if (count == 0)
                continue;
            const PlanPoint p{float(x), float(y)};
            bool known = false;
            // Several lines through one spot give the same crossing repeatedly; only the first is
            // kept.
            for (const PlanPoint& q : out)
                known = known || Kiso_SamePoint(p, q);
            if (known)
                continue;
            if (int(out.size()) >= kKariMax)
                return out;
            out.push_back(p);
        }
    return out;
}

// Walks round from the edge a to b, adding three edges. With lines at x = 1000, x = 3000, y = 1000
// and y = 2000, a = (1000, 1000) and b = (3000, 1000), it turns at b onto x = 3000 and goes to
// (3000, 2000), then to (1000, 2000), then back to (1000, 1000). Where several lines or crossings
// fit, the first in the list wins.
std::optional<std::vector<LineArc>> Footing_RectComplete(const std::vector<LineArc>& lines,
                                                         const std::vector<PlanPoint>& crossings, const PlanPoint& a,
                                                         const PlanPoint& b)
{
    std::vector<LineArc> edges{LineArc{a.x, a.y, 0, b.x, b.y}};
    for (int j = 0; j < 3; ++j) {
        const LineArc e = edges.back();
        const LineArc* along = nullptr;
        for (const LineArc& l : lines) {
            int16_t endOn = 0, startOn = 0;
            endOn = qrt95::Point_OnElement_Check({e.x2, e.y2}, qrt95::LineArc{l.x1, l.y1, 0, l.x2, l.y2});
            startOn = qrt95::Point_OnElement_Check({e.x1, e.y1}, qrt95::LineArc{l.x1, l.y1, 0, l.x2, l.y2});
            // The line must hold the end of the last edge but not its start; one that holds both
            // is the line just walked along.
            if (endOn != 0 && startOn == 0) {
                along = &l;
                break;
            }
        }
        if (!along)
            return std::nullopt;
        const PlanPoint end{e.x2, e.y2};
        const PlanPoint* next = nullptr;
        for (const PlanPoint& c : crossings) {
            const bool on = qrt95::Point_OnElement_Check({c.x, c.y},
                                              qrt95::LineArc{along->x1, along->y1, 0, along->x2, along->y2});
            // Leaves out the corner it stands on, which would give an edge without length.
            if (on != 0 && !Kiso_SamePoint(c, end)) {
                next = &c;
                break;
            }
        }
        if (!next)
            return std::nullopt;
        edges.push_back(LineArc{end.x, end.y, 0, next->x, next->y});
    }
    return edges;
}

std::vector<LineArc> Footing_OutlineEdges(const std::vector<PlanPoint>& points)
{
    std::vector<LineArc> edges;
    for (size_t k = 0; k < points.size(); ++k) {
        const PlanPoint& a = points[k];
        // The remainder joins the last point to the first: with four points, k = 3 takes point 0.
        const PlanPoint& b = points[(k + 1) % points.size()];
        edges.push_back(LineArc{a.x, a.y, 0, b.x, b.y});
    }
    return edges;
}

// Stops at the shorter of table and selection, so a short list leaves the later footings
// unselected. Where footings overlap, the lowest number wins.
int Footing_EdgeAt(const KisoFloor& f, const std::vector<int16_t>& sel, float x, float y)
{
    for (int i = 1; i <= f.DksCount() && size_t(i) <= sel.size(); ++i) {
        if (sel[size_t(i - 1)] != 1)
            continue;
        for (const LineArc& e : f.Dks[size_t(i - 1)].DksEdge) {
            const bool hit = qrt95::Element_Pick_Check({x, y}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
            if (hit != 0)
                return i;
        }
    }
    return 0;
}

// Needs i within 1 to DksCount(), as it is not checked. The first column centred inside the
// outline is the pivot; without one, the footing's reference point is.
PlanPoint Footing_Pivot(const KisoFloor& f, int i)
{
    const KisoRec& k = f.Dks[size_t(i - 1)];
    for (const qrt95::FloorColumn& c : f.Clm)
        if (inOutline(k.DksEdge, c.rec.X, c.rec.Y))
            return {c.rec.X, c.rec.Y};
    return {k.DksX, k.DksY};
}

// Returns the column's own X and Y, not the click, so a click anywhere in its outline gives the
// same point.
std::optional<PlanPoint> Column_CentreAt(const KisoFloor& f, float x, float y)
{
    for (const qrt95::FloorColumn& c : f.Clm)
        if (inOutline(c.rec.Edges, x, y))
            return PlanPoint{c.rec.X, c.rec.Y};
    return std::nullopt;
}

bool Footing_Coincides(const KisoRec& k, const KisoRec& copy)
{
    // An empty footing would otherwise match everything, and one with more edges than the copy
    // would read past the copy's end.
    if (k.DksEdge.empty() || k.DksEdge.size() > copy.DksEdge.size())
        return false;
    bool numbered = true;
    for (size_t e = 0; e < k.DksEdge.size() && numbered; ++e)
        numbered = sameLine(k.DksEdge[e], copy.DksEdge[e]);
    // In this numbered comparison a footing with fewer edges matches when they equal the first
    // edges of the copy.
    if (numbered)
        return true;
    if (k.DksEdge.size() != copy.DksEdge.size())
        return false;
    // Catches the same outline begun at another corner or running the other way round, as a
    // mirrored copy does.
    for (const LineArc& a : k.DksEdge) {
        const bool found = std::any_of(copy.DksEdge.begin(), copy.DksEdge.end(), [&](const LineArc& b) {
            return sameLine(a, b) || sameLine(a, LineArc{b.x2, b.y2, 0, b.x1, b.y1});
        });
        if (!found)
            return false;
    }
    return true;
}

// An overlap found at any selected footing returns before append, so no copy is added, though the
// undo copy has been taken by then. A shift of (0, 0) puts the copy on its own source and is
// reported as an overlap.
FootingCopyOutcome Footing_ParallelCopy(KisoFloor& f, const std::vector<int16_t>& sel, float dx, float dy)
{
    Footing_Backup(f);
    std::vector<KisoRec> copies;
    const int n = std::min(f.DksCount(), int(sel.size()));
    for (int i = 1; i <= n; ++i) {
        if (sel[size_t(i - 1)] != 1)
            continue;
        const KisoRec c = mapped(f.Dks[size_t(i - 1)], [&](PlanPoint p) { return PlanPoint{p.x + dx, p.y + dy}; });
        if (onAFooting(f, c))
            return {FootingCopyOutcome::Overlap, QStringLiteral("前の基礎と重なりました。平行コピーを中止します。"),
                    kHeikoCopyTitle};
        copies.push_back(c);
    }
    return append(f, copies, kHeikoCopyTitle);
}

FootingCopyOutcome Footing_MirrorCopy(KisoFloor& f, const std::vector<int16_t>& sel, const LineArc& axis)
{
    Footing_Backup(f);
    auto mirror = [&](PlanPoint p) {
        float qx = 0, qy = 0;
        const auto mirrored = qrt95::Point_Mirror(p, {axis.x1, axis.y1}, {axis.x2, axis.y2});
        qx = mirrored.x;
        qy = mirrored.y;
        return PlanPoint{qx, qy};
    };
    std::vector<KisoRec> copies;
    const int n = std::min(f.DksCount(), int(sel.size()));
    for (int i = 1; i <= n; ++i) {
        if (sel[size_t(i - 1)] != 1)
            continue;
        const KisoRec& src = f.Dks[size_t(i - 1)];
        const FootingCopyOutcome overlap{FootingCopyOutcome::Overlap,
                                         QStringLiteral("前の基礎と重なりました。対称コピーを中止します。"),
                                         kTaisyoCopyTitle};
        // Footing_Coincides only sees outlines that match. This step also stops a copy that
        // reaches partly over its source, when a mirrored corner falls inside it. A footing from x
        // = 1000 to 3000 mirrored at x = 4000 lands at 5000 to 7000 and passes.
        for (const LineArc& e : src.DksEdge)
            for (const PlanPoint& p : {mirror({e.x1, e.y1}), mirror({e.x2, e.y2})})
                if (inOutline(src.DksEdge, p.x, p.y))
                    return overlap;
        const KisoRec c = mapped(src, mirror);
        if (onAFooting(f, c))
            return overlap;
        copies.push_back(c);
    }
    return append(f, copies, kTaisyoCopyTitle);
}

// Turns by +90 degrees in plan coordinates. About (1000, 1000), the corner (2000, 1000) has radius
// 1000 and angle 0 and goes to (1000, 2000). As in Footing_Pivot, i must be a valid number.
KisoRefusal Footing_Rotate90(KisoFloor& f, int i)
{
    const PlanPoint c = Footing_Pivot(f, i);
    KisoRec turned = mapped(f.Dks[size_t(i - 1)], [&](PlanPoint p) {
        const double r = std::hypot(double(p.x) - c.x, double(p.y) - c.y);
        double a = std::atan2(double(p.y) - c.y, double(p.x) - c.x) / kDeg;
        if (a < 0)
            a += 360;
        return PlanPoint{float(c.x + r * std::cos((a + 90) * kDeg)), float(c.y + r * std::sin((a + 90) * kDeg))};
    });
    const KisoRec& old = f.Dks[size_t(i - 1)];
    // The reference point stays where it was; mapped had turned it with the edges.
    turned.DksX = old.DksX;
    turned.DksY = old.DksY;
    // The footing replaces itself, so it is checked against an empty floor: a full table does not
    // stop a turn, only the shape can.
    KisoFloor others;
    KisoRefusal r = Footing_Refused(others, turned.DksEdge);
    if (r.refused())
        return r;
    // Taken only once the turn is accepted, so a refused one leaves the earlier undo copy in
    // place.
    Footing_Backup(f);
    f.Dks[size_t(i - 1)] = turned;
    return {};
}

// Arcs are kept whatever their length. A straight line of exactly 100 mm is dropped, one of 101 mm
// stays, and dropped lines do not count toward the limit.
std::vector<LineArc> JwKiso_Usable(const std::vector<LineArc>& lines, int limit)
{
    std::vector<LineArc> out;
    for (const LineArc& l : lines) {
        if (int(out.size()) >= limit)
            break;
        if (l.R == 0 && std::hypot(double(l.x2) - l.x1, double(l.y2) - l.y1) <= 100)
            continue;
        out.push_back(l);
    }
    return out;
}

// Compares one inside point per outline to the millimetre, not the edges, so the starting corner
// need not agree.
bool JwKiso_Duplicates(const KisoFloor& f, const std::vector<LineArc>& outline)
{
    const PlanPoint n = innerPoint(outline);
    for (const KisoRec& k : f.Dks)
        if (Kiso_SamePoint(arcInnerPoint(k.DksEdge), n))
            return true;
    return false;
}

// Expects the lines in order round the outline. Only the open joint is closed: where the first and
// last lines cross becomes the start of the first and the end of the last. The other joints stay
// as picked, and arcs become their chords.
std::optional<std::vector<LineArc>> JwKiso_CloseOutline(const std::vector<LineArc>& picked)
{
    if (picked.size() < 2)
        return std::nullopt;
    const LineArc& a = picked.front();
    const LineArc& b = picked.back();
    int16_t count = 0;
    double x = 0, y = 0;
    const auto cross2 = qrt95::Element_Intersect({0, 0}, 0, qrt95::LineArc{a.x1, a.y1, 0, a.x2, a.y2},
                                                 qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2});
    count = cross2.count;
    x = cross2.at.x;
    y = cross2.at.y;
    if (count == 0)
        return std::nullopt;
    std::vector<LineArc> out;
    for (const LineArc& l : picked)
        out.push_back(LineArc{l.x1, l.y1, 0, l.x2, l.y2});
    out.front().x1 = float(x);
    out.front().y1 = float(y);
    out.back().x2 = float(x);
    out.back().y2 = float(y);
    return out;
}

} // namespace plan
