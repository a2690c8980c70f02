/*
 * Merges overlapping lines and closes region outlines, two separate jobs on the same kind of edge.
 * Lines_MergeOverlaps wraps Lines_Join_Collinear for 1-based arrays. Region_Edges_Close first
 * orients the arcs, then computes the joints between neighbouring edges, and last rebuilds each
 * edge between its two joints. The output arrays are not resized here, so the caller must provide
 * enough room.
 */
#include "shared/model/grid/edge_lists.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_sort.h"

#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

using Edge = LineArc;

bool longerThanTenthMetre(const Edge& e)
{
    float len = 0;
    QString text;
    try {
        const auto len2 = Element_Length(e);
        len = len2.metres;
        text = len2.text;
    } catch (const vb::Error&) {
        // An edge whose length cannot be computed counts as too short: it is left out, and the
        // rest of the list is still processed.
        return false;
    }
    return len > 0.1f;
}

bool mergeable(const Edge& a, const Edge& b)
{
    int16_t parallel = 0, overlap = 0;
    parallel = Element_Parallel_Check(a, b);
    if (parallel != 1)
        return false;
    overlap = Lines_Overlap_Check(a, b);
    return overlap != 0;
}

// The line between the outermost of the four ends, ordered by distance from the origin.
Edge merged(const Edge& a, const Edge& b)
{
    vb::Array1<float> xs(4), ys(4), key(4);
    const float px[4] = {a.x1, a.x2, b.x1, b.x2}, py[4] = {a.y1, a.y2, b.y1, b.y2};
    for (int i = 1; i <= 4; ++i) {
        xs(i) = px[i - 1];
        ys(i) = py[i - 1];
        key(i) = float(std::hypot(double(xs(i)), double(ys(i))));
    }
    // After sorting, entries 1 and 4 are the nearest and the farthest end. Lines from (1000, 0) to
    // (3000, 0) and from (2000, 0) to (5000, 0) have the keys 1000, 3000, 2000 and 5000 and give
    // one line between (1000, 0) and (5000, 0).
    Points_Order(4, xs, ys, key);
    return {xs(1), ys(1), 0, xs(4), ys(4)};
}

} // namespace

std::vector<LineArc> Lines_Join_Collinear(const std::vector<LineArc>& edges)
{
    std::vector<LineArc> out;
    const size_t count = edges.size();
    std::vector<bool> used(count, false);
    for (size_t i = 0; i < count; ++i) {
        if (used[i])
            continue;
        used[i] = true;
        Edge cur = edges[i];
        for (size_t j = 0; j < count; ++j) {
            if (used[j] || !mergeable(cur, edges[j]))
                continue;
            cur = merged(cur, edges[j]);
            used[j] = true;
            // The increment wraps this to 0. The rescan is needed because the grown line may now
            // reach one rejected earlier: with spans 0 to 1000, 1800 to 3000 and 900 to 2000, the
            // second joins only after the third has extended the first to 2000. Each restart uses
            // up one line, so the loop ends.
            j = size_t(-1);   // scan again from the first line
        }
        // The length is tested after merging, so short pieces still count towards a longer line:
        // two pieces of 80 mm that overlap by 20 mm give 140 mm and are kept.
        if (longerThanTenthMetre(cur))
            out.push_back(cur);
    }
    return out;
}

void Lines_MergeOverlaps(int16_t count, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                         const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2,
                         int16_t& outCount, vb::Array1<float>& oX1, vb::Array1<float>& oY1, vb::Array1<float>& oR,
                         vb::Array1<float>& oX2, vb::Array1<float>& oY2)
{
    if (count < 1)
        return;
    // The input is copied in full before the first result is written.
    std::vector<LineArc> in;
    in.reserve(size_t(count));
    for (int i = 1; i <= count; ++i)
        in.push_back(Edge{X1(i), Y1(i), R(i), X2(i), Y2(i)});
    for (const Edge& cur : Lines_Join_Collinear(in)) {
        const int k = outCount + 1;
        oX1(k) = cur.x1;
        oY1(k) = cur.y1;
        oR(k) = cur.R;
        oX2(k) = cur.x2;
        oY2(k) = cur.y2;
        outCount = int16_t(k);
    }
}

void Region_Edges_Close(const QString& kind, float px, float py, int16_t& count, vb::Array1<float>& X1,
                        vb::Array1<float>& Y1, vb::Array1<float>& R, vb::Array1<float>& X2, vb::Array1<float>& Y2,
                        vb::Array1<float>& oX1, vb::Array1<float>& oY1, vb::Array1<float>& oR,
                        vb::Array1<float>& oX2, vb::Array1<float>& oY2, int16_t& failed)
{
    failed = 0;
    auto put = [&](int i, const Edge& e) {
        oX1(i) = e.x1;
        oY1(i) = e.y1;
        oR(i) = e.R;
        oX2(i) = e.x2;
        oY2(i) = e.y2;
    };
    // This way out precedes the orientation and joint steps, so the edges keep their own ends and
    // failed stays 0.
    if (kind.contains(QStringLiteral("境界"))) {
        for (int i = 1; i <= count; ++i)
            put(i, {X1(i), Y1(i), R(i), X2(i), Y2(i)});
        return;
    }
    if (count < 1)
        return;

    for (int i = 1; i <= count; ++i) {
        if (!(R(i) > 0))
            continue;
        // Positive when the click lies inside the circle, negative outside, in whole millimetres;
        // a click within about half a millimetre of the circle gives 0 and leaves the arc alone.
        // With R = 2000 and a click 500 from the centre k is 1500, so an arc with sweep -90 is
        // reversed. Outside the circle a positive sweep is reversed instead.
        const double k = std::nearbyint(double(R(i)) - std::hypot(double(px) - X1(i), double(py) - Y1(i)));
        if ((Y2(i) < 0 && k > 0) || (Y2(i) > 0 && k < 0)) {
            const auto reversed = Element_Reverse(LineArc{X1(i), Y1(i), R(i), X2(i), Y2(i)});
            X1(i) = reversed.x1;
            Y1(i) = reversed.y1;
            R(i) = reversed.R;
            X2(i) = reversed.x2;
            Y2(i) = reversed.y2;
        }
    }

    // joint i: the crossing of edge i - 1 and edge i (edge 0 being the last)
    std::vector<float> jx(size_t(count) + 2, 0), jy(size_t(count) + 2, 0);
    auto crossing = [&](int a, int b, float& x, float& y) {
        double ax = 0, ay = 0;
        const auto crossings = Element_Intersect_D(0, LineArc{X1(a), Y1(a), R(a), X2(a), Y2(a)},
                                                   LineArc{X1(b), Y1(b), R(b), X2(b), Y2(b)});
        ax = crossings.first.x;
        ay = crossings.first.y;
        x = float(ax);
        y = float(ay);
    };
    // The first joint is repeated at count + 1, so edge i runs from joint i to joint i + 1 without
    // a special case for the last one. With four edges, joints 1 and 5 are both the crossing of
    // edges 1 and 4.
    crossing(1, count, jx[1], jy[1]);
    jx[size_t(count) + 1] = jx[1];
    jy[size_t(count) + 1] = jy[1];
    for (int i = 1; i < count; ++i)
        crossing(i, i + 1, jx[size_t(i) + 1], jy[size_t(i) + 1]);

    for (int i = 1; i <= count; ++i) {
        Edge o;
        o = Element_FromEnds(LineArc{X1(i), Y1(i), R(i), X2(i), Y2(i)}, {jx[size_t(i)], jy[size_t(i)]},
                             {jx[size_t(i) + 1], jy[size_t(i) + 1]});
        put(i, o);
        const bool emptySlot = o.x1 == 0 || o.y1 == 0 || o.x2 == 0 || o.y2 == 0;
        // Ends within the same whole millimetre count as one point: (1000.2, 500.7) and (1000.9,
        // 500.1) both truncate to (1000, 500).
        const bool noLength = o.R == 0 && std::trunc(o.x1) == std::trunc(o.x2) && std::trunc(o.y1) == std::trunc(o.y2);
        if (emptySlot || noLength)
            failed = 1;
    }
    // One bad edge discards the whole outline, including edges already written. Arcs reversed
    // above stay reversed in the input arrays.
    if (failed) {
        count = 0;
        oX1.fill(0);
        oY1.fill(0);
        oR.fill(0);
        oX2.fill(0);
        oY2.fill(0);
    }
}

} // namespace qrt95
