#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_polygon_edges.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include "platform/core/vb_error.h"

namespace qrt95 {

using geom::PolyEdge;
using geom::polyEdge;
using geom::putEdge;

namespace {

struct Box {
    float lx = 0, hx = 0, ly = 0, hy = 0;
};

// The box round a side; an arc's is its circle's.
Box sideBox(float x1, float y1, float R, float x2, float y2)
{
    if (R == 0)
        return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    const float r = std::fabs(R);
    return {x1 - r, x1 + r, y1 - r, y1 + r};
}

// Whether (x, y) lies within `margin` of the box round both sides, which holds their outline.
bool nearSides(float x, float y, float margin, const Box& a, const Box& b)
{
    return x >= std::min(a.lx, b.lx) - margin && x <= std::max(a.hx, b.hx) + margin
        && y >= std::min(a.ly, b.ly) - margin && y <= std::max(a.hy, b.hy) + margin;
}

constexpr int kMaxFindElements = 999;

// The elements 1 .. count in order.
struct EveryElement {
    int16_t count;
    template <class Each>
    bool each(const Each& f) const
    {
        for (int i = 1; i <= count; ++i)
            if (f(i))
                return true;
        return false;
    }
};

// The listed elements in their (ascending) order, those past `count` left out; the elements
// between them are known to be far from the point.
struct ListedElements {
    const std::vector<int>& numbers;
    int16_t count;
    template <class Each>
    bool each(const Each& f) const
    {
        for (int i : numbers) {
            if (i > count)
                break;
            if (i >= 1 && i <= kMaxFindElements && f(i))
                return true;
        }
        // as the search of every element, refuses the first element past the limit
        for (int i = kMaxFindElements + 1; i <= count; ++i)
            if (f(i))
                return true;
        return false;
    }
};

template <class Elements>
int16_t findAtPoint(bool enlarged, PlanPoint at, int16_t skip, const Elements& elements, const ElementArray& ax1,
                    const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2, const ElementArray& ay2,
                    const ElementArray& bx1, const ElementArray& by1, const ElementArray& bR, const ElementArray& bx2,
                    const ElementArray& by2)
{
    const float x = at.x, y = at.y;
    // the outline tested, empty edges for the first element near the point; the enlarged test
    // reads it from arrays kept from search to search
    std::array<LineArc, 4> outline{};
    thread_local OutlineRow kept(std::array<LineArc, 4>{}, 4);
    int16_t found = 0;
    elements.each([&](int i) {
        if (i == skip)
            return false;
        if (i > kMaxFindElements)
            throw vb::Error(vb::ErrSubscript);
        // A point well clear of the box round the two sides is outside their outline.
        if (!nearSides(x, y, enlarged ? 40.0f : 30.0f, sideBox(ax1(i), ay1(i), aR(i), ax2(i), ay2(i)),
                       sideBox(bx1(i), by1(i), bR(i), bx2(i), by2(i))))
            return false;
        // A side of negative radius leaves the outline of the element before.
        if (const auto sides = Outline_FromSides(LineArc{ax1(i), ay1(i), aR(i), ax2(i), ay2(i)},
                                                 LineArc{bx1(i), by1(i), bR(i), bx2(i), by2(i)}))
            outline = *sides;
        bool in = false;
        if (enlarged) {
            for (int j = 1; j <= 4; ++j)
                putEdge(kept, j, outline[size_t(j - 1)]);
            in = Point_InEnlargedPolygon(at, 1, 4, kept.X1, kept.Y1, kept.R, kept.X2, kept.Y2);
        } else {
            // Point_InPolygon of the four edges, read without the arrays
            const std::array<PolyEdge, 4> edges{polyEdge(outline[0]), polyEdge(outline[1]), polyEdge(outline[2]),
                                                polyEdge(outline[3])};
            in = pointInEdges(at, edges, planTolerance());
        }
        if (in)
            found = static_cast<int16_t>(i);
        return in;
    });
    return found;
}

} // namespace

int16_t Element_Find_AtPoint(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                             const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                             const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                             const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(false, at, skip, EveryElement{count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
}

int16_t Element_Find_AtPoint_Listed(PlanPoint at, int16_t skip, const std::vector<int>& candidates,
                                    int16_t count, const ElementArray& ax1, const ElementArray& ay1,
                                    const ElementArray& aR, const ElementArray& ax2, const ElementArray& ay2,
                                    const ElementArray& bx1, const ElementArray& by1, const ElementArray& bR,
                                    const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(false, at, skip, ListedElements{candidates, count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2,
                       by2);
}

int16_t Element_Find_AtPoint2(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                              const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                              const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                              const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(true, at, skip, EveryElement{count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
}

} // namespace qrt95
