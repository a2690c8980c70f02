/*
 * Lines around a point are collected by casting up to four rays from it and keeping the nearest
 * line each one crosses. RegionRays_Cast chooses the directions, while cast tests one ray against
 * all lines and records the ray, its crossings and the line in the shared result. Later directions
 * depend on lines already found, so the rays must be cast in order, and the first one that crosses
 * nothing ends the search.
 */
#include "shared/model/plancmd/region_rays.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace qrt95 {

namespace {

bool sameLine(const LineArc& a, const LineArc& b)
{
    // Truncation makes any difference below 1 count as equal: 100 and 100.5 match, 100 and 101 do
    // not. Ends are compared in stored order, so a line stored the other way round is a different
    // one.
    auto z = [](float p, float q) { return std::trunc(double(p) - q) == 0; };
    return z(a.x1, b.x1) && z(a.y1, b.y1) && z(a.R, b.R) && z(a.x2, b.x2) && z(a.y2, b.y2);
}

// One ray: the nearest line it crosses joins the found lines unless already there. False when
// it crosses none.
bool cast(const std::vector<LineArc>& lines, float x, float y, float ex, float ey, RegionRays& out)
{
    RegionRay ray{PlanPoint{x, y}, PlanPoint{ex, ey}, {}};
    int best = -1;
    double bestD = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineArc& l = lines[i];
        int16_t n = 0;
        float cx = 0, cy = 0;
        try {
            const auto cross = Element_Intersect({x, y}, 1, LineArc{x, y, 0, ex, ey}, l);
            n = cross.count;
            cx = cross.at.x;
            cy = cross.at.y;
        } catch (const vb::Error&) {
            // A pair of elements whose intersection raises an error counts as not crossing, and
            // the search goes on with the next line.
            n = 0;
        }
        if (n == 0)
            continue;
        // The cap limits only the stored points; the distance test below still runs for crossings
        // beyond it.
        if (int(ray.hits.size()) < kRegionRayHits)
            ray.hits.push_back(PlanPoint{cx, cy});
        const double d = std::hypot(double(cx) - x, double(cy) - y);
        // The strict comparison lets the earlier line win when two crossings are equally far.
        if (best < 0 || d < bestD) {
            best = int(i);
            bestD = d;
        }
    }
    // The ray is recorded before the miss is tested, so a ray that found nothing is also in the
    // result.
    out.rays.push_back(ray);
    if (best < 0) {
        out.missed = true;
        return false;
    }
    const LineArc& cand = lines[size_t(best)];
    // A line found before still returns true, but found does not grow; the caller's loop relies on
    // that.
    for (const LineArc& f : out.found)
        if (sameLine(f, cand))
            return true;
    out.found.push_back(cand);
    return true;
}

} // namespace

RegionRays RegionRays_Cast(const std::vector<LineArc>& lines, float x, float y, RegionRayTurn turn)
{
    RegionRays out;
    if (!cast(lines, x, y, x + kRegionRayLength, y, out))
        return out;
    if (turn == RegionRayTurn::FromFirstRay) {
        double theta = 0;
        const LineArc& first = out.found.front();
        if (first.R == 0) {
            if (const auto foot = Point_FootOnElement({x, y}, first))
                theta = Seg_Angle(PlanPointD{foot->x, foot->y}, PlanPointD{x, y});
        }
        for (int k = 1; k <= 3; ++k) {
            float ex = x, ey = y;
            if (theta > 0) {
                double a = theta + 90.0 * k;
                // One subtraction is enough for θ below 360: 200 + 270 = 470 becomes 110.
                if (a >= 360)
                    a -= 360;
                ex = static_cast<float>(x + kRegionRayLength * std::cos(a * kDegToRad));
                ey = static_cast<float>(y + kRegionRayLength * std::sin(a * kDegToRad));
            } else {
                static constexpr float kDir[3][2] = {{0, 1}, {-1, 0}, {0, -1}};
                ex = x + kRegionRayLength * kDir[k - 1][0];
                ey = y + kRegionRayLength * kDir[k - 1][1];
            }
            if (!cast(lines, x, y, ex, ey, out))
                return out;
        }
        return out;
    }
    for (size_t k = 1; k <= 3; ++k) {
        // If a ray only meets a known line, the size stays behind k and the remaining rounds are
        // skipped: with one line found after k = 1, neither 2 nor 3 matches.
        if (out.found.size() != k)
            continue;
        const LineArc& e = out.found[k - 1];
        float fx = x, fy = y;
        if (const auto foot = Point_FootOnElement({x, y}, e)) {
            fx = foot->x;
            fy = foot->y;
        }
        float ux = 0, uy = 0;
        const auto v = Unit_Vector({x, y}, {fx, fy}, kRegionRayLength);
        ux = v.x;
        uy = v.y;
        float ex = 0, ey = 0;
        // With the click at (0, 0) and a wall at x = 1000, the foot is (1000, 0), the lengthened
        // point (51000, 0) and the turned end (0, 51000), so the ray runs parallel to the wall.
        const auto q2 = Seg_Rotate90({x, y}, {fx + ux, fy + uy});
        ex = q2.x;
        ey = q2.y;
        if (!cast(lines, x, y, ex, ey, out))
            return out;
    }
    return out;
}

} // namespace qrt95
