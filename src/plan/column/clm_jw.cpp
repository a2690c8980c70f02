/*
 * Turns drafting-program lines into column parts in two ways. ClmJw_RegionClick starts from a
 * point: it casts rays with castRay, gathers the nearest line of each ray, has them joined into a
 * closed region and appends the part to the floor. ClmJw_CloseOutline starts from lines picked in
 * order and joins the last to the first. Both leave the floor untouched unless a part is made, and
 * both give edges with radius 0. Drawing and saving the floor are left to the caller, who gets the
 * rays, the part number or the inner point for it.
 */
#include "plan/column/clm_jw.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/state/job_context.h"

#include <cmath>

namespace plan {

namespace {

constexpr float kRay = 50000;

// Each value may differ by less than 1: x1 of 1000.4 and 1001.3 match, 1000 and 1001 do not. The
// ends are compared in order, so a line and its reverse count as two lines.
bool sameLine(const qrt95::LineArc& a, const qrt95::LineArc& b)
{
    auto z = [](float p, float q) { return std::trunc(double(p) - q) == 0; };
    return z(a.x1, b.x1) && z(a.y1, b.y1) && z(a.R, b.R) && z(a.x2, b.x2) && z(a.y2, b.y2);
}

qrt95::LineArc straight(float x1, float y1, float x2, float y2) { return qrt95::LineArc{x1, y1, 0, x2, y2}; }

// The radius is dropped here, so both callers turn arcs away first. The arrays count from 1, the
// vector from 0.
qrt95::PlanPoint innerOf(const std::vector<qrt95::LineArc>& sides)
{
    const int n = int(sides.size());
    qrt95::ElementArray x1(n), y1(n), x2(n), y2(n);
    for (int k = 1; k <= n; ++k) {
        x1(k) = sides[size_t(k - 1)].x1;
        y1(k) = sides[size_t(k - 1)].y1;
        x2(k) = sides[size_t(k - 1)].x2;
        y2(k) = sides[size_t(k - 1)].y2;
    }
    qrt95::PlanPoint p;
    p = qrt95::Polygon_InnerPoint(int16_t(n), x1, y1, x2, y2);
    return p;
}

// Casts one ray and appends the nearest line it meets to the edges (unless already there).
// False when it meets no line.
bool castRay(const std::vector<qrt95::LineArc>& placed, float x, float y, float ex, float ey, ClmRegionOutcome& out)
{
    ClmJwRay ray{qrt95::PlanPoint{x, y}, qrt95::PlanPoint{ex, ey}, {}};
    std::vector<int> hitNo;
    // The search stops once kClmJwMaxHits crossings are found; lines later in the list are then
    // not tried, and the nearest is chosen among those met so far.
    for (size_t i = 0; i < placed.size() && int(ray.hits.size()) < kClmJwMaxHits; ++i) {
        const qrt95::LineArc& l = placed[i];
        int16_t n = 0;
        float cx = 0, cy = 0;
        try {
            const auto cross = qrt95::Element_Intersect({0, 0}, 1, qrt95::LineArc{x, y, 0, ex, ey}, l);
            n = cross.count;
            cx = cross.at.x;
            cy = cross.at.y;
        } catch (const vb::Error&) {
            // A line whose crossing cannot be calculated counts as not met, and the search goes
            // on.
            n = 0;
        }
        if (n == 0)
            continue;
        ray.hits.push_back(qrt95::PlanPoint{cx, cy});
        hitNo.push_back(int(i));
    }
    // The ray is kept even without a hit, because the caller draws rays that failed too.
    out.rays.push_back(ray);
    if (ray.hits.empty())
        return false;
    size_t best = 0;
    double bestD = 0;
    for (size_t h = 0; h < ray.hits.size(); ++h) {
        const double d = std::hypot(double(ray.hits[h].x) - x, double(ray.hits[h].y) - y);
        if (h == 0 || d < bestD) {
            best = h;
            bestD = d;
        }
    }
    const qrt95::LineArc& cand = placed[size_t(hitNo[best])];
    // A line found before still gives true, but the edges do not grow; the loop in
    // ClmJw_RegionClick takes that as its sign to stop.
    for (const qrt95::LineArc& e : out.edges)
        if (sameLine(e, cand))
            return true;
    out.edges.push_back(cand);
    return true;
}

} // namespace

QString ClmJw_FilePath(const QString& floorSuffix) { return qrt95::JwLines_Path(qrt95::kJwClmPrefix, floorSuffix); }

qrt95::JwLinesRead JwCLMdata_Read(const QString& winPath) { return qrt95::JwLines_ReadPath(winPath, kClmJwMaxLines); }

std::vector<qrt95::LineArc> JwCLMdataInp(const QString& winPath, bool* damaged)
{
    qrt95::JwLinesRead read = JwCLMdata_Read(winPath);
    if (damaged)
        *damaged = !read.report.whole();
    return std::move(read.lines);
}

bool JwCLMdataOut(const QString& winPath, const std::vector<qrt95::LineArc>& lines, qrt95::MayRewrite rewrite)
{
    return qrt95::JwLines_WritePath(winPath, lines, rewrite, kClmJwMaxLines);
}

qrt95::PlanPoint ClmPart_InnerPoint(const ColumnPartRec& part)
{
    const int n = int(part.Edges.size());
    if (n == 0)
        return {};
    qrt95::OutlineArray x1(1, n), y1(1, n), r(1, n), x2(1, n), y2(1, n);
    for (int j = 1; j <= n; ++j) {
        const qrt95::LineArc& e = part.Edges[size_t(j - 1)].e;
        x1(1, j) = e.x1;
        y1(1, j) = e.y1;
        r(1, j) = e.R;
        x2(1, j) = e.x2;
        y2(1, j) = e.y2;
    }
    qrt95::PlanPoint p;
    p = qrt95::ArcPolygon_InnerPoint(1, int16_t(n), x1, y1, r, x2, y2);
    return p;
}

ClmRegionOutcome ClmJw_RegionClick(ClmFloorData& floor, const std::vector<qrt95::LineArc>& placed, float x, float y)
{
    ClmRegionOutcome out;
    if (!castRay(placed, x, y, x + kRay, y, out))
        return out;
    // Goes on while every ray has brought a new line. A repeat on the fourth ray leaves three
    // edges, a triangle; a repeat on the second or third leaves fewer than three and so no region.
    // A ray that meets nothing ends the attempt at once.
    for (size_t k = 1; k <= 3 && out.edges.size() == k; ++k) {
        const qrt95::LineArc& e = out.edges[k - 1];
        float fx = x, fy = y;
        // The direction from the click to its foot is square to the edge, so turning it by 90
        // degrees gives a ray along that edge, towards the next side.
        if (const auto foot = qrt95::Point_FootOnElement({x, y}, e)) {
            fx = foot->x;
            fy = foot->y;
        }
        float ux = 0, uy = 0;
        const auto v = qrt95::Unit_Vector({x, y}, {fx, fy}, kRay);
        ux = v.x;
        uy = v.y;
        const float px = (k == 1 ? fx : x) + ux;
        const float py = (k == 1 ? fy : y) + uy;
        float ex = 0, ey = 0;
        const auto q2 = qrt95::Seg_Rotate90({x, y}, {px, py});
        ex = q2.x;
        ey = q2.y;
        if (!castRay(placed, x, y, ex, ey, out))
            return out;
    }
    if (out.edges.size() < 3)
        return out;
    for (const qrt95::LineArc& e : out.edges)
        if (e.R != 0)
            return out;
    const auto collected = qrt95::Element_AreaEdges_Collect(QStringLiteral("JW柱作図"), {x, y}, out.edges);
    if (!collected)
        return out;
    const std::vector<qrt95::LineArc>& sides = *collected;
    const qrt95::PlanPoint in = innerOf(sides);
    for (const ColumnPartRec& p : floor.parts) {
        const qrt95::PlanPoint q = ClmPart_InnerPoint(p);
        // The same region is recognised by its inner point, less than 1 away in both x and y; the
        // outlines are not compared.
        if (std::trunc(double(in.x) - q.x) == 0 && std::trunc(double(in.y) - q.y) == 0) {
            out.result = ClmRegion::Overlap;
            return out;
        }
    }
    // Tested after the overlap, so a click in a region already used reports Overlap even on a full
    // floor.
    if (floor.partSu() >= kClmMaxParts) {
        out.result = ClmRegion::TooMany;
        return out;
    }
    ColumnPartRec part;
    // The kind must not be 0, or ClmPart_IsWritable would keep the part out of the file.
    for (const qrt95::LineArc& s : sides)
        part.Edges.push_back(ClmEdge{2, straight(s.x1, s.y1, s.x2, s.y2)});
    floor.parts.push_back(std::move(part));
    out.part = floor.partSu();
    out.result = ClmRegion::Made;
    return out;
}

int ClmJw_CloseOutline(ClmFloorData& floor, std::vector<qrt95::LineArc>& picked, qrt95::PlanPoint& inner)
{
    if (picked.empty())
        return 0;
    qrt95::LineArc& first = picked.front();
    qrt95::LineArc& last = picked.back();
    int16_t n = 0;
    float cx = 0, cy = 0;
    try {
        const auto cross2 = qrt95::Element_Intersect({0, 0}, 0, first, last);
        n = cross2.count;
        cx = cross2.at.x;
        cy = cross2.at.y;
    } catch (const vb::Error&) {
        n = 0;
    }
    // All refusals come before the first change, so a 0 leaves the picked lines, the floor and
    // inner as they were.
    if (n == 0 || picked.size() < 3 || floor.partSu() >= kClmMaxParts)
        return 0;
    for (const qrt95::LineArc& l : picked)
        if (l.R != 0)
            return 0;
    // With a crossing at (500, 800) the first line now starts there and the last one ends there;
    // the joints between the other lines are taken as they come.
    first.x1 = cx;
    first.y1 = cy;
    last.x2 = cx;
    last.y2 = cy;
    ColumnPartRec part;
    for (const qrt95::LineArc& l : picked)
        part.Edges.push_back(ClmEdge{2, straight(l.x1, l.y1, l.x2, l.y2)});
    inner = innerOf(picked);
    floor.parts.push_back(std::move(part));
    return floor.partSu();
}

} // namespace plan
