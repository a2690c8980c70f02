/*
 * Finds the point, column point or polygon that belongs to a position, sorts points by distance
 * and rounds numbers to fives. The column search is built on the nearest-point search, whose index
 * of 0 means that nothing was close enough. The only state kept between calls is the mark hook,
 * which that search calls with the point it has chosen. Arrays are counted from 1 throughout.
 */
#include "shared/model/grid/nearest_points.h"

#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_sort.h"

#include <cmath>
#include <limits>

namespace qrt95 {

// Returned by reference so that a caller can set or clear the one shared hook. It is created at
// first use and starts out empty, which is why it is tested before each call.
PointMarkHook& pointMarkHook()
{
    static PointMarkHook hook;
    return hook;
}

// One or two points are answered at once, without the window test and without the hook, so k is 0
// only for an empty list or for three or more points with none in the window.
void Point_Nearest(float px, float py, int16_t n, const vb::Array1<float>& X, const vb::Array1<float>& Y,
                   int16_t& k)
{
    auto dist = [&](int i) { return std::hypot(double(X(i)) - px, double(Y(i)) - py); };
    if (n == 1) {
        k = 1;
        return;
    }
    if (n == 2) {
        // Equal distances choose point 1.
        k = dist(1) > dist(2) ? 2 : 1;
        return;
    }
    k = 0;
    int candidates = 0;
    double best = std::numeric_limits<double>::infinity();
    // The limit counts points inside the window, not points looked at. Once it is reached the rest
    // are never examined, so the order of the list matters when many lie close together.
    for (int i = 1; i <= n && candidates < kNearestCandidates; ++i) {
        // In this negated form a NaN coordinate fails the comparison and is passed over.
        if (!(std::fabs(double(X(i)) - px) < kNearestWindow && std::fabs(double(Y(i)) - py) < kNearestWindow))
            continue;
        ++candidates;
        const double d = dist(i);
        if (k == 0 || d < best) {
            k = int16_t(i);
            best = d;
        }
    }
    if (k > 0 && pointMarkHook())
        pointMarkHook()(X(k), Y(k));
}

void Points_SortByDist(float px, float py, int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, int16_t& m)
{
    if (n > 1) {
        vb::Array1<float> key(n);
        // Filled with nothing and dropped afterwards; it only serves the sorting call, which takes
        // an array to carry along with the keys.
        vb::Array1<int16_t> carried(n);
        for (int i = 1; i <= n; ++i)
            key(i) = float(std::hypot(double(X(i)) - px, double(Y(i)) - py));
        Points_OrderByKey(n, X, Y, key, carried);
    }
    m = n;
}

// Tries the outlines in order, each with its corners first and then its edge midpoints, and turns
// to the column centres only when no outline gave a point. A corner of an earlier outline
// therefore wins over a nearer one of a later outline.
std::optional<PlanPoint> Column_Point_Snap(float px, float py, int16_t count, const vb::Array1<int16_t>& edges,
                                           const vb::Array1<float>& cX, const vb::Array1<float>& cY,
                                           const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                                           const vb::Array2<float>& X2, const vb::Array2<float>& Y2)
{
    auto choose = [](float x, float y) { return std::optional<PlanPoint>(PlanPoint{x, y}); };
    for (int j = 1; j <= count; ++j) {
        const int16_t m = edges(j);
        if (m < 1)
            continue;
        vb::Array1<float> xs(m), ys(m);
        for (int i = 1; i <= m; ++i) {
            xs(i) = X1(j, i);
            ys(i) = Y1(j, i);
        }
        int16_t k = 0;
        Point_Nearest(px, py, m, xs, ys, k);
        if (k > 0)
            return choose(xs(k), ys(k));
        // The buffers are reused for the midpoints: an edge from x = 1000 to 4000 gives 2500. The
        // sum is taken in double before it is halved.
        for (int i = 1; i <= m; ++i) {
            xs(i) = float((double(X1(j, i)) + X2(j, i)) / 2);
            ys(i) = float((double(Y1(j, i)) + Y2(j, i)) / 2);
        }
        Point_Nearest(px, py, m, xs, ys, k);
        if (k > 0)
            return choose(xs(k), ys(k));
    }
    int16_t k = 0;
    Point_Nearest(px, py, count, cX, cY, k);
    if (k > 0)
        return choose(cX(k), cY(k));
    return std::nullopt;
}

void Polygon_Find_AtPoint(float px, float py, int16_t count, const vb::Array1<int16_t>& edges,
                          const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                          const vb::Array2<float>& Y2, int16_t& found, int16_t& index)
{
    // Cleared first, so both stay 0 when no polygon holds the point.
    found = 0;
    index = 0;
    for (int i = 1; i <= count; ++i) {
        const int16_t m = edges(i);
        if (m < 1)
            continue;
        // The polygon test works on row 1 of outline arrays, so row i is copied there for each
        // polygon. Where polygons overlap, the lowest index is returned.
        OutlineArray x1(1, m), y1(1, m), R(1, m), x2(1, m), y2(1, m);
        for (int e = 1; e <= m; ++e) {
            x1(1, e) = X1(i, e);
            y1(1, e) = Y1(i, e);
            x2(1, e) = X2(i, e);
            y2(1, e) = Y2(i, e);
        }
        const bool inside = Point_InPolygon({px, py}, 1, m, x1, y1, R, x2, y2);
        if (inside > 0) {
            found = 1;
            index = int16_t(i);
            return;
        }
    }
}

void Round5(int16_t& n)
{
    const int r = n % 5;
    const int base = (n / 5) * 5;
    // Remainders 0 to 2 go down and 3 or 4 go up: 12 becomes 10, 13 becomes 15.
    n = int16_t(r < 3 ? base : base + 5);
}

} // namespace qrt95
