/*
 * Holds one bounding box for each indexed column and each wall of a floor, and uses the boxes to
 * pass over far elements before the exact geometry runs. The constructor reads the floor as it
 * stands; from then on each wall appended to the floor must be given to wallAdded in the same
 * order, because a box and its wall are matched by position alone. The edge count queries and
 * sideLinesNear refill buffers owned by the index and return references to them, so a result holds
 * only until the next query that refills the same buffer.
 */
#include "plan/wall/model/wall_index.h"

#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace plan {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Corner codes take corners 20 mm off; lines hold points within scale / 1000, arcs within 0.1.
float marginFor(float scale)
{
    // A scale of 100 gives 50 + 0.2 = 50.2; fabs keeps a negative scale from narrowing the margin.
    const float m = 50 + 2 * std::fabs(scale) / 1000;
    // With an infinite margin no comparison in near can exclude anything, so an unusable scale
    // costs speed and not correctness.
    return std::isfinite(m) ? m : kInf;
}

// The box round the points; everything when one is not a number.
WallNearBox boxOf(std::initializer_list<qrt95::PlanPoint> pts)
{
    WallNearBox b;
    for (const auto& [x, y] : pts) {
        if (std::isnan(x) || std::isnan(y))
            return WallNearBox::everything();
        b.add(WallNearBox::of(LineArc{x, y, 0, x, y}));
    }
    return b;
}

} // namespace

// The inverted infinities are the neutral start for add: the first box added replaces all four.
// Left empty, the box is near no finite point at a finite margin.
WallNearBox::WallNearBox() : x1(kInf), y1(kInf), x2(-kInf), y2(-kInf) {}

WallNearBox WallNearBox::everything()
{
    WallNearBox b;
    b.x1 = b.y1 = -kInf;
    b.x2 = b.y2 = kInf;
    return b;
}

WallNearBox WallNearBox::of(const LineArc& e)
{
    if (!qrt95::LineArc_IsFinite(e))
        return everything();
    WallNearBox b;
    // The sweep is ignored, so the box may be larger than the arc but not smaller. Centre (1000,
    // 2000) with R -300 gives x 700 to 1300 and y 1700 to 2300.
    if (e.R != 0) {
        const float r = std::fabs(e.R);
        b.x1 = e.x1 - r;
        b.x2 = e.x1 + r;
        b.y1 = e.y1 - r;
        b.y2 = e.y1 + r;
    } else {
        b.x1 = std::min(e.x1, e.x2);
        b.x2 = std::max(e.x1, e.x2);
        b.y1 = std::min(e.y1, e.y2);
        b.y2 = std::max(e.y1, e.y2);
    }
    return b;
}

void WallNearBox::add(const WallNearBox& b)
{
    x1 = std::min(x1, b.x1);
    y1 = std::min(y1, b.y1);
    x2 = std::max(x2, b.x2);
    y2 = std::max(y2, b.y2);
}

// In double, so that the margin is not lost on large coordinates.
bool WallNearBox::near(float x, float y, float margin) const
{
    const double m = margin;
    // The outside tests are negated as a whole because a comparison with NaN is false, which makes
    // a NaN come out near.
    return !(x < x1 - m || x > x2 + m || y < y1 - m || y > y2 + m);
}

bool WallNearBox::near(const WallNearBox& b, float margin) const
{
    const double m = margin;
    return !(b.x2 < x1 - m || b.x1 > x2 + m || b.y2 < y1 - m || b.y1 > y2 + m);
}

WallFloorIndex::WallFloorIndex(const WallFloor& floor)
    : floor_(floor), margin_(marginFor(qrt95::planTolerance().scale)), edgeCounts_(floor.columns.c.EdgeCount)
{
    const WallColumns& cols = floor.columns;
    // The smallest of the four bounds keeps cols.edge inside every coordinate array.
    const int edgeBound = std::min({cols.c.X1.UBound(2), cols.c.Y1.UBound(2), cols.c.X2.UBound(2),
                                    cols.c.Y2.UBound(2)});
    // The floor of 0 stops a negative count from becoming a huge size_t.
    columns_.resize(size_t(std::max(std::min<int>(cols.count, cols.c.EdgeCount.UBound()), 0)));
    for (int i = 1; i <= columnsIndexed(); ++i) {
        WallNearBox& b = columns_[size_t(i - 1)];
        const int edges = std::min<int>(cols.c.EdgeCount(i), edgeBound);
        for (int e = 1; e <= edges; ++e)
            b.add(WallNearBox::of(cols.edge(i, e)));
    }
    walls_.reserve(floor.walls.size());
    for (const WallRec& w : floor.walls)
        wallAdded(w);
}

void WallFloorIndex::wallAdded(const WallRec& w)
{
    WallNearBox b = WallNearBox::of(w.L1);
    b.add(WallNearBox::of(w.L2));
    walls_.push_back(b);
}

const vb::Array1<int16_t>& WallFloorIndex::edgeCountsNear(const WallNearBox& b)
{
    // Reset first, so that a query with no column near leaves 0 and not the previous answer. With
    // columns 2 and 5 near it ends at 5.
    lastNear_ = 0;
    for (int i = 1; i <= columnsIndexed(); ++i) {
        edgeCounts_(i) = columnNear(i, b) ? floor_.columns.c.EdgeCount(i) : int16_t(0);
        if (edgeCounts_(i) != 0)
            lastNear_ = int16_t(i);
    }
    return edgeCounts_;
}

const vb::Array1<int16_t>& WallFloorIndex::edgeCountsNear(std::initializer_list<qrt95::PlanPoint> pts)
{
    const WallNearBox all = boxOf(pts);
    lastNear_ = 0;
    for (int i = 1; i <= columnsIndexed(); ++i) {
        const auto nearPoint = [&](const auto& p) { return columnNear(i, p.x, p.y); };
        // The joint box is a cheap first test only: with points at x 0 and x 10000, a column at x
        // 5000 lies in it yet is far from both, so the points are tested singly as well.
        const bool near = columnNear(i, all) && std::any_of(pts.begin(), pts.end(), nearPoint);
        edgeCounts_(i) = near ? floor_.columns.c.EdgeCount(i) : int16_t(0);
        if (edgeCounts_(i) != 0)
            lastNear_ = int16_t(i);
    }
    return edgeCounts_;
}

bool WallFloorIndex::anyWallNear(float x, float y) const
{
    return std::any_of(walls_.begin(), walls_.end(), [&](const WallNearBox& b) { return b.near(x, y, margin_); });
}

void WallFloorIndex::columnCrossings(qrt95::ColumnCrossFor crossFor, const LineArc& line, std::vector<float>& xs,
                                     std::vector<float>& ys)
{
    const vb::Array1<int16_t>& counts = edgeCountsNear(WallNearBox::of(line));
    // Room for two crossings an edge: the list is never cut short.
    size_t room = std::min(xs.size(), ys.size()) + 1;
    for (int i = 1; i <= counts.UBound(); ++i)
        room += 2 * size_t(std::max<int16_t>(counts(i), 0));
    // The cap matches n, an int16_t, which could not count further. Three listed points and two
    // near columns of four edges ask for 4 + 16 = 20 entries.
    vb::Array1<float> X(int(std::min<size_t>(room, SHRT_MAX))), Y(X.UBound());
    int16_t n = 0;
    for (; size_t(n) < xs.size() && size_t(n) < ys.size() && n < X.UBound(); ++n) {
        X(n + 1) = xs[size_t(n)];
        Y(n + 1) = ys[size_t(n)];
    }
    const WallColumns::Arrays& c = floor_.columns.c;
    Column_CrossPts_Collect(crossFor, line, lastNear_, c.Name, 1, counts, c.X1, c.Y1, c.X2, c.Y2, n, X, Y);
    xs.assign(X.begin(), X.begin() + n);
    ys.assign(Y.begin(), Y.begin() + n);
}

const std::vector<qrt95::MemberPiece>& WallFloorIndex::sideLinesNear(float ax, float ay, float bx, float by)
{
    // Only the entries filled by the previous call are cleared, so the cost follows the near walls
    // and not the whole floor.
    for (int k : sidesSet_)
        sides_[size_t(k - 1)].sideA = sides_[size_t(k - 1)].sideB = LineArc{};
    sidesSet_.clear();
    const int n = int(walls_.size());
    // Grows by doubling, from 64 entries to 128 at the 65th wall, so the list is usually longer
    // than the floor's walls.
    if (int(sides_.size()) < std::max(n, 1))
        sides_.resize(size_t(std::max({n, 2 * int(sides_.size()), 64})));
    const WallNearBox both = boxOf({{ax, ay}, {bx, by}});
    for (int k = 1; k <= n; ++k)
        if (wallNear(k, both) && (wallNear(k, ax, ay) || wallNear(k, bx, by))) {
            const WallRec& w = floor_.walls[size_t(k - 1)];
            sides_[size_t(k - 1)].sideA = w.L1;
            sides_[size_t(k - 1)].sideB = w.L2;
            sidesSet_.push_back(k);
        }
    return sides_;
}

} // namespace plan
