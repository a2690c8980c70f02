/*
 * Gathers a floor's lines, builds slab outlines from them and answers geometric questions about
 * slabs. A click runs through SlabRegion_Lines and Slab_Region_Pick, hand-picked sides through
 * SlabSide_Find and SlabSides_Close, and SlabRec_FromOutline can make a record of the outline. The
 * later functions look round such a record for beams, void directions and cutting lines. A LineArc
 * with R 0 joins two points; otherwise x1, y1 is the centre and x2, y2 are start angle and sweep
 * in degrees, so its ends must be computed.
 */
#include "plan/slab/model/slab_region.h"

#include "plan/slab/model/slab_edges.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/plancmd/region_rays.h"
#include "shared/model/regions/region_outline.h"
#include "shared/model/regions/slab_clip.h"

#include <cmath>

namespace plan::slab {

using qrt95::LineArc;
using qrt95::SlabRec;

bool Beam_IsVoidEnd(const QString& name)
{
    // Finds the first capital V: "V1" gives 0 and "BV1" gives 1, both true; "ABV" gives 2 and a
    // name without V gives -1, both false.
    const int v = name.indexOf(QLatin1Char('V'));
    return v == 0 || v == 1;
}

std::vector<LineArc> SlabRegion_Lines(const SlabScene& scene, bool withWalls)
{
    std::vector<LineArc> out;
    for (const SlabRec& s : scene.slabs)
        for (const qrt95::SlabEdgeRec& e : s.SlabEdges)
            out.push_back(e.SlabEdge);
    if (withWalls) {
        out.insert(out.end(), scene.boundary.begin(), scene.boundary.end());
        for (const qrt95::AreaRec& a : scene.areas)
            out.insert(out.end(), a.AreaHen.begin(), a.AreaHen.end());
        for (const qrt95::WallRec& w : scene.walls) {
            out.push_back(w.L1);
            out.push_back(w.L2);
        }
    }
    for (const qrt95::BeamRec& b : scene.beams) {
        out.push_back(b.A);
        if (!Beam_IsVoidEnd(b.BemName))
            out.push_back(b.B);
    }
    // Curved column edges are skipped, so a column bounds a region with its straight edges alone.
    for (const qrt95::ColumnRec& c : scene.columns)
        for (const LineArc& e : c.Edges)
            if (e.R == 0)
                out.push_back(e);
    return out;
}

std::optional<LineArc> SlabSide_Find(const SlabScene& scene, bool withWalls, float x, float y)
{
    // The order is a priority: where a wall side and a slab edge coincide, the wall side is
    // returned. SlabRegion_Lines uses another order, with slab edges first.
    std::vector<LineArc> lines;
    if (withWalls)
        for (const qrt95::WallRec& w : scene.walls) {
            lines.push_back(w.L1);
            lines.push_back(w.L2);
        }
    for (const qrt95::BeamRec& b : scene.beams) {
        lines.push_back(b.A);
        if (!Beam_IsVoidEnd(b.BemName))
            lines.push_back(b.B);
    }
    for (const qrt95::ColumnRec& c : scene.columns)
        for (const LineArc& e : c.Edges)
            lines.push_back({e.x1, e.y1, 0, e.x2, e.y2});
    if (withWalls) {
        lines.insert(lines.end(), scene.boundary.begin(), scene.boundary.end());
        for (const qrt95::AreaRec& a : scene.areas)
            lines.insert(lines.end(), a.AreaHen.begin(), a.AreaHen.end());
    }
    for (const SlabRec& s : scene.slabs)
        for (const qrt95::SlabEdgeRec& e : s.SlabEdges)
            lines.push_back(e.SlabEdge);
    for (const LineArc& e : lines) {
        const bool flag = qrt95::Element_Pick_Check({x, y}, e);
        if (flag == 1)
            return e;
    }
    return std::nullopt;
}

int Beam_AtPoint(const std::vector<qrt95::BeamRec>& beams, float x, float y)
{
    for (size_t i = 0; i < beams.size(); ++i) {
        const qrt95::BeamRec& b = beams[i];
        if (b.A.R != 0 || b.B.R != 0)
            continue;   // arc beams: their faces bound, their body is not tested
        // Runs along face A and back along face B from its far end. With faces pointing the same
        // way, starting at the near end of B would make the ring cross itself.
        const std::vector<LineArc> body = {{b.A.x1, b.A.y1, 0, b.A.x2, b.A.y2},
                                           {b.A.x2, b.A.y2, 0, b.B.x2, b.B.y2},
                                           {b.B.x2, b.B.y2, 0, b.B.x1, b.B.y1},
                                           {b.B.x1, b.B.y1, 0, b.A.x1, b.A.y1}};
        if (Outline_Contains(body, x, y))
            return int(i);
    }
    return -1;
}

std::optional<std::vector<LineArc>> Slab_Region_Pick(const std::vector<LineArc>& lines, float x, float y,
                                                     const QString& cmdName)
{
    // The count is tested twice because three lines may be hit and still give fewer collected
    // sides. A missed ray ends the pick even when enough lines were found.
    const qrt95::RegionRays rays = qrt95::RegionRays_Cast(lines, x, y);
    if (rays.missed || rays.found.size() < 3)
        return std::nullopt;
    auto sides = qrt95::Element_AreaEdges_Collect(cmdName, {x, y}, rays.found);
    if (!sides || sides->size() < 3)
        return std::nullopt;
    return sides;
}

namespace {

constexpr double kDegToRad = 0.01745329277777778;

double angleOf(double cx, double cy, double px, double py)
{
    // atan2 gives -180 to 180; adding 360 to negatives brings the result into 0 to 360, so -90
    // becomes 270.
    double a = std::atan2(py - cy, px - cx) / kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

// The piece of the arc's circle from p to q that holds the point t.
LineArc arcPieceThrough(const LineArc& arc, double px, double py, double qx, double qy, double tx, double ty)
{
    // Angles are measured from p, and the 360 added before fmod keeps differences from going
    // negative. With p at 10, q at 100 and t at 200, the sweep is 90 but t lies at 190, beyond q,
    // so the piece turns backwards by 90 - 360 = -270 and passes through t.
    const double a1 = angleOf(arc.x1, arc.y1, px, py);
    double sweep = std::fmod(angleOf(arc.x1, arc.y1, qx, qy) - a1 + 360, 360);
    const double at = std::fmod(angleOf(arc.x1, arc.y1, tx, ty) - a1 + 360, 360);
    if (at > sweep)
        sweep -= 360;   // the other way round
    return {arc.x1, arc.y1, arc.R, float(a1), float(sweep)};
}

// The outline's inner point into (x, y).
void innerPoint(const std::vector<LineArc>& outline, float& x, float& y)
{
    const qrt95::PlanPoint p = qrt95::Outline_InnerPoint(outline);
    x = p.x;
    y = p.y;
}

// The arc re-made on its circle from s to e, turning as it turned.
LineArc arcBetween(const LineArc& arc, double sx, double sy, double ex, double ey)
{
    float start = 0, sweep = 0;
    const auto angles = qrt95::Arc_FromCentre2Points(arc, {sx, sy}, {ex, ey});
    start = angles.start;
    sweep = angles.sweep;
    return {arc.x1, arc.y1, arc.R, start, sweep};
}

} // namespace

std::optional<ClosedSides> SlabSides_Close(const std::vector<PickedSide>& sides)
{
    ClosedSides out;
    if (sides.size() == 2) {
        const LineArc& a = sides[0].e;
        const LineArc& b = sides[1].e;
        // Two straight lines cross at most once and enclose nothing.
        if (a.R == 0 && b.R == 0)
            return std::nullopt;
        int16_t count = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings2 = qrt95::Element_Intersect_D(0, a, b);
        count = crossings2.count;
        x1 = crossings2.first.x;
        y1 = crossings2.first.y;
        x2 = crossings2.second.x;
        y2 = crossings2.second.y;
        if (count < 2)
            return std::nullopt;
        // Both pieces of a circle join p to q, so an arc needs its pick point to choose one. It is
        // stored as chords, which leaves a two-sided outline without arcs.
        auto piece = [&](const PickedSide& s, double px, double py, double qx, double qy) {
            if (s.e.R == 0)
                out.outline.push_back({float(px), float(py), 0, float(qx), float(qy)});
            else {
                const std::vector<LineArc> chords = qrt95::Arc_Chords(arcPieceThrough(s.e, px, py, qx, qy, s.px, s.py));
                out.outline.insert(out.outline.end(), chords.begin(), chords.end());
            }
        };
        // The second side runs back from the second crossing to the first, so the outline ends
        // where it began.
        piece(sides[0], x1, y1, x2, y2);
        piece(sides[1], x2, y2, x1, y1);
        innerPoint({a, b}, out.innerX, out.innerY);
        return out;
    }
    if (sides.size() < 3)
        return std::nullopt;
    // The joint between last and first is the one closed here; the other sides must already meet
    // when they come in.
    std::vector<LineArc> e;
    for (const PickedSide& s : sides)
        e.push_back(s.e);
    LineArc& first = e.front();
    LineArc& last = e.back();
    int16_t count = 0;
    double X = 0, Y = 0;
    // The last pick point goes along because an arc can cross the other side twice and one
    // crossing has to be chosen.
    const auto cross = qrt95::Element_Intersect({sides.back().px, sides.back().py}, 0, first, last);
    count = cross.count;
    X = cross.at.x;
    Y = cross.at.y;
    if (count < 1)
        return std::nullopt;
    // The last side keeps its start and now ends at the crossing. An arc stores no end points, so
    // its start is computed before its angles are rebuilt.
    if (last.R == 0) {
        last.x2 = float(X);
        last.y2 = float(Y);
    } else {
        float sx, sy;
        const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(last);
        sx = ends.start.x;
        sy = ends.start.y;
        last = arcBetween(last, sx, sy, X, Y);
    }
    // The first side keeps its end and starts at the same X, Y, which joins the two.
    if (first.R == 0) {
        first.x1 = float(X);
        first.y1 = float(Y);
    } else {
        float ex, ey;
        const qrt95::PlanEnds ends2 = qrt95::ArcEnds_FromCentre(first);
        ex = ends2.end.x;
        ey = ends2.end.y;
        first = arcBetween(first, X, Y, ex, ey);
    }
    out.outline = e;
    innerPoint(e, out.innerX, out.innerY);
    return out;
}

std::optional<SlabRec> SlabRec_FromOutline(const std::vector<LineArc>& outline)
{
    // Too many sides are refused instead of cut off, since a shortened outline would be open.
    if (outline.empty() || int(outline.size()) > qrt95::kMaxSlabEdges)
        return std::nullopt;
    SlabRec s;
    innerPoint(outline, s.SlabPosX, s.SlabPosY);
    // Slab_SamePoint and VoidDir_Candidates use this point to stand for the slab, so it has to lie
    // within the edges.
    if (!Outline_Contains(outline, s.SlabPosX, s.SlabPosY))
        return std::nullopt;
    for (const LineArc& e : outline)
        s.SlabEdges.push_back(qrt95::SlabEdgeRec{{}, 0, 0, e});
    return s;
}

int Slab_AtPoint(const std::vector<SlabRec>& slabs, float x, float y)
{
    // Where slabs overlap, the lowest index wins.
    for (size_t i = 0; i < slabs.size(); ++i)
        if (Outline_Contains(SlabRec_Outline(slabs[i]), x, y))
            return int(i);
    return -1;
}

int Slab_SamePoint(const std::vector<SlabRec>& slabs, const SlabRec& s)
{
    // trunc cuts towards zero, so differences of 0.9 and -0.9 match and 1.0 does not. Both axes
    // must match. The slab s must not be in the list yet, or it matches itself.
    for (size_t i = 0; i < slabs.size(); ++i)
        if (std::trunc(double(slabs[i].SlabPosX) - s.SlabPosX) == 0
            && std::trunc(double(slabs[i].SlabPosY) - s.SlabPosY) == 0)
            return int(i);
    return -1;
}

std::vector<int> VoidEndBeam_Check(const SlabRec& s, const std::vector<qrt95::BeamRec>& beams)
{
    std::vector<int> out;
    const std::vector<LineArc> outline = SlabRec_Outline(s);
    for (size_t j = 0; j < outline.size(); ++j) {
        const LineArc& e = outline[j];
        for (const qrt95::BeamRec& b : beams) {
            if (!Beam_IsVoidEnd(b.BemName))
                continue;
            float mx = 0, my = 0;
            // A face can overlap the edge from inside or outside the slab; the middle of the
            // centre line tells which, and a beam lying inside is not reported.
            const auto mid = qrt95::Element_MidPoint(b.Sin);
            mx = mid.x;
            my = mid.y;
            int16_t fa = 0, fb = 0;
            fa = qrt95::Element_Overlap_Check(e, b.A);
            fb = qrt95::Element_Overlap_Check(e, b.B);
            if ((fa != 0 || fb != 0) && !Outline_Contains(outline, mx, my)) {
                out.push_back(int(j));
                break;   // once an edge
            }
        }
    }
    return out;
}

int SlabGroundBeam_Find(const SlabRec& s, const std::vector<qrt95::BeamRec>& beams)
{
    const qrt95::OutlineRow row(SlabRec_Outline(s));
    QVector<qrt95::SlabMember> members;
    for (const qrt95::BeamRec& b : beams)
        members.push_back({b.BemName, b.Sin, b.A, b.B});
    return qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, members);
}

namespace {

// One candidate a direction: the line through the slab point between the nearest crossings on
// each side with the inner outline (its arcs included); nothing for a direction already listed.
void VoidDir_Candidate_Add(std::vector<LineArc>& out, const LineArc& e, const std::vector<LineArc>& inner, double px,
                           double py)
{
    if (out.size() >= 64)
        return;
    // The edge supplies a direction alone. Below a length of 1e-6 there is no usable direction,
    // and the division would blow up.
    double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len = std::hypot(dx, dy);
    if (len < 1e-6)
        return;
    dx /= len;
    dy /= len;
    for (const LineArc& c : out) {
        const double cx = double(c.x2) - c.x1, cy = double(c.y2) - c.y1;
        const double cl = std::hypot(cx, cy);
        // This is the sine of the angle between the directions, and abs makes opposite ones equal.
        // Below 1e-4, about 0.006 degrees, they count as one, so the parallel sides of a rectangle
        // share a candidate.
        if (cl > 0 && std::abs(dx * cy - dy * cx) / cl < 1e-4)
            return;
    }
    const double reach = 200000;
    const LineArc along{float(px - dx * reach), float(py - dy * reach), 0, float(px + dx * reach),
                        float(py + dy * reach)};
    // Region_PointAdd and Element_PieceEnds_AtPoint in one pass: the crossings with the inner
    // outline, the nearest behind and ahead of the slab point kept.
    double back = -1e18, ahead = 1e18;
    for (const LineArc& f : inner) {
        int16_t n = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings3 = qrt95::Element_Intersect_D(1, qrt95::LineArc{along.x1, along.y1, 0, along.x2, along.y2},
                                                           f);
        n = crossings3.count;
        x1 = crossings3.first.x;
        y1 = crossings3.first.y;
        x2 = crossings3.second.x;
        y2 = crossings3.second.y;
        for (int k = 0; k < n && k < 2; ++k) {
            // Signed distance from the slab point along the direction. Crossings at -900, -300 and
            // 400 leave back at -300 and ahead at 400, the piece round the point even in a concave
            // outline. A crossing exactly on the point counts as ahead.
            const double t = ((k == 0 ? x1 : x2) - px) * dx + ((k == 0 ? y1 : y2) - py) * dy;
            if (t < 0 && t > back)
                back = t;
            if (t >= 0 && t < ahead)
                ahead = t;
        }
    }
    // A start value is still in place when one side had no crossing, as with an empty inner
    // outline; the direction then gives no candidate.
    if (back <= -1e18 || ahead >= 1e18)
        return;
    out.push_back({float(px + dx * back), float(py + dy * back), 0, float(px + dx * ahead), float(py + dy * ahead)});
}

} // namespace

std::vector<LineArc> VoidDir_Candidates(const SlabRec& s, const std::vector<qrt95::AreaRec>& areas)
{
    std::vector<LineArc> out;
    const std::vector<LineArc> outline = SlabRec_Outline(s);
    if (outline.size() < 3 || outline.size() > 256)
        return out;
    const std::vector<LineArc> inner = Outline_Offset(outline, 100);
    const double px = s.SlabPosX, py = s.SlabPosY;
    // A sloped slab under the slab point gives its two lines first.
    for (const qrt95::AreaRec& a : areas)
        if (a.AreaKind == QStringLiteral("斜版") && Outline_Contains(a.AreaHen, s.SlabPosX, s.SlabPosY)) {
            // Added before the edges, so a slope line takes the place of an edge parallel to it.
            VoidDir_Candidate_Add(out, {a.Line2X1, a.Line2Y1, 0, a.Line2X2, a.Line2Y2}, inner, px, py);
            VoidDir_Candidate_Add(out, {a.Line1X1, a.Line1Y1, 0, a.Line1X2, a.Line1Y2}, inner, px, py);
            break;
        }
    // A curved edge has no single direction and adds no candidate, though its offset can still end
    // one.
    for (const LineArc& e : outline)
        if (e.R == 0)
            VoidDir_Candidate_Add(out, e, inner, px, py);
    return out;
}

std::vector<LineArc> VoidRegion_Lines(const SlabRec& s, const std::vector<qrt95::ColumnRec>& columns,
                                      const std::vector<std::vector<LineArc>>& vfFootings)
{
    std::vector<LineArc> out;
    const std::vector<LineArc> outline = SlabRec_Outline(s);
    // A "VF" footing reaching into the slab cuts it; one wholly inside or outside does not.
    for (const std::vector<LineArc>& f : vfFootings) {
        // For a footing with four corners, 0 inside means outside, 4 means wholly inside, and 1 to
        // 3 means it crosses the slab's edge. An empty footing counts 0 and is skipped.
        int in = 0;
        for (const LineArc& e : f)
            in += Outline_Contains(outline, e.x1, e.y1) ? 1 : 0;
        if (in == 0 || in == int(f.size()))
            continue;
        for (const LineArc& e : f)
            out.push_back({e.x1, e.y1, 0, e.x2, e.y2});
    }
    // Testing against an outline 5 smaller keeps a column that stands flush with the slab edge
    // from counting as reaching in.
    const std::vector<LineArc> shrunk = outline.size() <= 256 ? Outline_Offset(outline, 5) : outline;
    for (const qrt95::ColumnRec& c : columns) {
        int in = 0;
        for (const LineArc& e : c.Edges)
            in += Outline_Contains(shrunk, e.x1, e.y1) ? 1 : 0;
        if (in == 0 || in == int(c.Edges.size()))
            continue;   // wholly outside or wholly inside
        for (const LineArc& e : c.Edges)
            out.push_back({e.x1, e.y1, 0, e.x2, e.y2});
    }
    out.insert(out.end(), outline.begin(), outline.end());
    if (out.size() > 256)
        out.resize(256);
    return out;
}

} // namespace plan::slab
