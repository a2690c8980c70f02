/*
 * Finds a point inside an outline, its bounds, its area and its perimeter. For the inner point,
 * the arc-aware bounds and the area, arcs are first replaced by points along their sweep, and each
 * function chooses its own step. Radius 0 marks a straight edge given by its two ends; a positive
 * radius marks an arc given by centre, start angle and sweep in degrees. These three functions
 * leave out edges of negative radius.
 */
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/core/vb_runtime.h"

namespace qrt95 {

// Lays a long line through the middle of the outline's box, across its shorter dimension, and
// returns the midpoint of the first two distinct crossings in edge order. For a rectangle 4000
// wide and 3000 high the line x = 2000 meets the sides at y = 0 and y = 3000, which gives (2000,
// 1500).
PlanPoint Polygon_InnerPoint(int16_t n, const ElementArray& x1, const ElementArray& y1, const ElementArray& x2,
                             const ElementArray& y2)
{
    float minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
    // Start points are enough for the box, because in a closed outline each side ends where the
    // next one starts.
    for (int i = 1; i <= n; ++i) {
        minX = std::min(minX, x1(i));
        maxX = std::max(maxX, x1(i));
        minY = std::min(minY, y1(i));
        maxY = std::max(maxY, y1(i));
    }
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    float lx1, ly1, lx2, ly2;
    if (maxY - minY > maxX - minX) {
        lx1 = cx - 100000;
        lx2 = cx + 100000;
        ly1 = ly2 = cy;
    } else {
        lx1 = lx2 = cx;
        ly1 = cy - 100000;
        ly2 = cy + 100000;
    }
    // room for every crossing (at most one a side), 192 at least
    vb::Array1<float> kx(std::max<int>(192, n)), ky(std::max<int>(192, n));
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        int16_t c = 0;
        float X = 0, Y = 0;
        const auto cross2 = Element_Intersect({0.0, 0.0}, 1, LineArc{lx1, ly1, 0, lx2, ly2},
                                              LineArc{x1(i), y1(i), 0, x2(i), y2(i)});
        c = cross2.count;
        X = cross2.at.x;
        Y = cross2.at.y;
        if (c == 0)
            continue;
        bool repeat = false;
        // A line through a corner meets both sides that share it. If the second hit counted, the
        // midpoint could be the corner itself.
        for (int j = 1; j <= cnt && !repeat; ++j)
            repeat = geom::fixZero(double(X) - kx(j)) && geom::fixZero(double(Y) - ky(j));
        if (repeat)
            continue;
        ++cnt;
        kx(cnt) = X;
        ky(cnt) = Y;
    }
    return {(kx(1) + kx(2)) / 2, (ky(1) + ky(2)) / 2};
}

namespace {

void arcPoint(float cx, float cy, float r, double deg, float& x, float& y)
{
    x = static_cast<float>(cx + r * std::cos(deg * kDegToRad));
    y = static_cast<float>(cy + r * std::sin(deg * kDegToRad));
}

} // namespace

// Turns arcs into chords so that Polygon_InnerPoint can treat the whole outline as straight sides.
PlanPoint ArcPolygon_InnerPoint(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                                const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    // Arc length divided by the length of 15 degrees of the same circle, rounded. A 90 degree arc
    // gives 6; the filling loop runs from 0 to 6 and so makes 7 chords.
    auto chords = [&](int i) {
        const float r = R(p, i);
        const float L = Element_Length(LineArc{x1(p, i), y1(p, i), r, x2(p, i), y2(p, i)}).metres;
        const double c = (2.0 * r / 1000) * 180 * kDegToRad / 24;
        return int(vb::CInt(L / c));
    };
    // Counts by the same cases as the filling loop below. The two must change together, or cnt
    // runs past the arrays.
    int room = 0;
    for (int i = 1; i <= n; ++i)
        room += R(p, i) == 0 ? 1 : (R(p, i) > 0 ? std::max(0, chords(i) + 1) : 0);
    room = std::max(192, room);
    ElementArray lx1(room), ly1(room), lx2(room), ly2(room);
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            lx1(cnt) = x1(p, i);
            ly1(cnt) = y1(p, i);
            lx2(cnt) = x2(p, i);
            ly2(cnt) = y2(p, i);
        } else if (r > 0) {
            const int m = chords(i);
            const float st = x2(p, i), sw = y2(p, i);
            for (int j = 0; j <= m; ++j) {
                ++cnt;
                // Neighbouring chords take their common end from the same fraction of the sweep,
                // so they join without a gap.
                arcPoint(x1(p, i), y1(p, i), r, st + double(sw) * j / (m + 1), lx1(cnt), ly1(cnt));
                arcPoint(x1(p, i), y1(p, i), r, st + double(sw) * (j + 1) / (m + 1), lx2(cnt), ly2(cnt));
            }
        }
    }
    return Polygon_InnerPoint(static_cast<int16_t>(cnt), lx1, ly1, lx2, ly2);
}

PlanPoint Outline_InnerPoint(std::span<const LineArc> edges)
{
    const OutlineRow row(edges);
    return ArcPolygon_InnerPoint(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

// Bounds of sampled points: the start of each line and ten points of each arc, at tenths of its
// sweep. A 90 degree arc is sampled at 0, 9 and so on to 81 degrees from its start; its end comes
// in as the start of the next edge.
PlanBounds ArcPolygon_Bounds(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                             const OutlineArray& x2, const OutlineArray& y2)
{
    ElementArray sx(std::max(192, 10 * int(n))), sy(std::max(192, 10 * int(n)));
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            sx(cnt) = x1(p, i);
            sy(cnt) = y1(p, i);
        } else if (r > 0) {
            for (int j = 0; j <= 9; ++j) {
                ++cnt;
                arcPoint(x1(p, i), y1(p, i), r, x2(p, i) + double(y2(p, i)) * j / 10, sx(cnt), sy(cnt));
            }
        }
    }
    // With no points these values are returned as they are, the minimum above the maximum.
    PlanBounds b{1000000, 1000000, -1000000, -1000000};
    for (int i = 1; i <= cnt; ++i) {
        if (sx(i) < b.minX) b.minX = sx(i);
        if (sy(i) < b.minY) b.minY = sy(i);
        if (sx(i) > b.maxX) b.maxX = sx(i);
        if (sy(i) > b.maxY) b.maxY = sy(i);
    }
    return b;
}

float ArcPolygon_Area(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                      const OutlineArray& x2, const OutlineArray& y2)
{
    // Steps for an arc by the size of its sweep, finer for short ones: 45 degrees gives 14, 90
    // gives 29, 180 gives 29 and 360 gives 35. The result is at least 1, so the division by k
    // below holds.
    auto chordCount = [&](int i) {
        const double s = std::fabs(double(y2(p, i)));
        if (s <= 10)
            return 1;
        if (s <= 90)
            return int(s / 3) - 1;
        if (s <= 180)
            return int(s / 6) - 1;
        return int(s / 10) - 1; // also for sweeps beyond a full turn
    };
    int room = 0;
    for (int i = 1; i <= n; ++i)
        room += R(p, i) == 0 ? 1 : (R(p, i) > 0 ? chordCount(i) + 1 : 0);
    room = std::max(256, room);
    ElementArray px(room), py(room);
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            px(cnt) = x1(p, i);
            py(cnt) = y1(p, i);
        } else if (r > 0) {
            const float sw = y2(p, i);
            const int k = chordCount(i);
            // Both ends of the arc are taken, hence k + 1 points. The last repeats the start of
            // the next edge, which adds only a side of no length.
            for (int j = 0; j <= k; ++j) {
                ++cnt;
                arcPoint(x1(p, i), y1(p, i), r, x2(p, i) + double(sw) * j / k, px(cnt), py(cnt));
            }
        }
    }
    float a = Points_Area(static_cast<int16_t>(cnt), px, py);
    Round_ToUnit(0.01f, a);
    return a;
}

SheetLength Polygon_Perimeter(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                              const OutlineArray& x2, const OutlineArray& y2)
{
    float sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += Element_Length(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)}).metres;
    // Rounded once, after the sum, so that rounding differences do not add up over the edges.
    Round_ToUnit(0.01f, sum);
    return {sum, vb::Str(sum).mid(1, 10)};
}

// Compares the array values as they stand, without regard to radius, so for an arc's entry it sees
// whatever pair the caller stored there.
PlanBounds Bounds_MinMax(int p, int16_t n, const OutlineArray& x, const OutlineArray& y)
{
    PlanBounds b{1000000, 1000000, -1000000, -1000000};
    for (int i = 1; i <= n; ++i) {
        if (x(p, i) < b.minX) b.minX = x(p, i);
        if (x(p, i) > b.maxX) b.maxX = x(p, i);
        if (y(p, i) < b.minY) b.minY = y(p, i);
        if (y(p, i) > b.maxY) b.maxY = y(p, i);
    }
    return b;
}

} // namespace qrt95
