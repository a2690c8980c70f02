#include "shared/model/elements/face_search.h"

#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"

#include <QVector>
#include <algorithm>
#include <vector>

namespace qrt95 {

namespace {

struct Candidate {
    LineArc e;
    float x = 0, y = 0;
};

// The candidate nearest to the click by the nearest-point rule; false when none is chosen.
bool nearest(float X, float Y, const QVector<Candidate>& list, LineArc& chosen, float& cx, float& cy)
{
    const int n = std::min(int(list.size()), 32767);
    if (n < 1)
        return false;
    vb::Array1<float> xs(n), ys(n);
    for (int i = 1; i <= n; ++i) {
        xs(i) = list[i - 1].x;
        ys(i) = list[i - 1].y;
    }
    int16_t k = 0;
    Point_Nearest(X, Y, int16_t(n), xs, ys, k);
    if (k < 1 || k > n)
        return false;
    chosen = list[k - 1].e;
    cx = list[k - 1].x;
    cy = list[k - 1].y;
    return true;
}

} // namespace

void LinePair_Find(float X, float Y, float D, int16_t count, const vb::Array1<float>& x1,
                   const vb::Array1<float>& y1, const vb::Array1<float>& R, const vb::Array1<float>& x2,
                   const vb::Array1<float>& y2, LineArc& first, LineArc& second)
{
    const int last = std::min({int(count), x1.UBound(), y1.UBound(), R.UBound(), x2.UBound(), y2.UBound()});
    QVector<LineArc> guides;
    for (int i = 1; i <= last; ++i)
        if (x1(i) != 0 && y1(i) != 0 && x2(i) != 0 && y2(i) != 0)
            guides.append(LineArc{x1(i), y1(i), R(i), x2(i), y2(i)});

    QVector<Candidate> table;
    for (const LineArc& g : guides) {
        float fx = 0, fy = 0, d = 0;
        int16_t err = 0, on = 0;
        if (const auto foot = Point_FootOnElement({X, Y}, g)) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        if (err != 0)
            continue;
        on = Point_OnElement_Check({fx, fy}, g);
        d = Dist({X, Y}, {fx, fy});
        if (on > 0 && d < D)
            table.append(Candidate{g, fx, fy});
    }
    LineArc f;
    float f1x = 0, f1y = 0;
    if (!nearest(X, Y, table, f, f1x, f1y))
        return;
    first = f;

    float vx = 0, vy = 0;
    const auto v = Unit_Vector({X, Y}, {f1x, f1y}, -2 * D);
    vx = v.x;
    vy = v.y;
    const LineArc search{X, Y, 0, f1x + vx, f1y + vy};
    table.clear();
    for (const LineArc& g : guides) {
        const bool parallel = Element_Parallel_Check(f, g);
        if (parallel != 1)
            continue;
        if (const auto c = Element_Crossing(X, Y, 1, search, g))
            table.append(Candidate{g, c->x, c->y});
    }
    LineArc s;
    float sx = 0, sy = 0;
    if (!nearest(X, Y, table, s, sx, sy))
        return;
    if (Element_Crossing(X, Y, 1, LineArc{f.x1, f.y1, 0, s.x1, s.y1}, LineArc{f.x2, f.y2, 0, s.x2, s.y2}))
        s = Element_Reverse(s);
    second = s;
}

void Guide_Element_Make(float X, float Y, const LineArc& element, LineArc& guide)
{
    guide = LineArc{};
    const LineArc& e = element;
    if (e.R == 0) {
        float fx = X, fy = Y;
        if (const auto foot = Point_FootOnElement({X, Y}, LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
            fx = foot->x;
            fy = foot->y;
        }
        float v1x = 0, v1y = 0, v2x = 0, v2y = 0;
        const auto v2 = Unit_Vector({fx, fy}, {e.x1, e.y1}, 100000);
        v1x = v2.x;
        v1y = v2.y;
        const auto v3 = Unit_Vector({fx, fy}, {e.x2, e.y2}, 100000);
        v2x = v3.x;
        v2y = v3.y;
        guide = LineArc{e.x1 + v1x, e.y1 + v1y, 0, e.x2 + v2x, e.y2 + v2y};
        return;
    }
    if (e.R < 0)
        return;
    float theta = Seg_Angle({X, Y}, {e.x1, e.y1});
    float s = theta - 150;
    if (s <= 0) {
        s += 360;
        if (s == 360)
            s = 0;
    }
    guide = LineArc{e.x1, e.y1, e.R, s, 300};
}

void TwoLine_Pick(const LineArc& first, const LineArc& second, LineArc& result, int16_t& failed)
{
    failed = 0;
    result = second;
    const bool parallel = Element_Parallel_Check(first, second);
    if (parallel != 1) {
        failed = 1;
        return;
    }
    if (first.R == 0 && second.R == 0) {
        float d1 = 0, d2 = 0;
        d1 = Dist({first.x1, first.y1}, {second.x1, second.y1});
        d2 = Dist({first.x1, first.y1}, {second.x2, second.y2});
        if (d1 > d2) {
            std::swap(result.x1, result.x2);
            std::swap(result.y1, result.y2);
        }
        return;
    }
    if (first.R > 0 && second.R > 0) {
        if (geom::sgn(first.y2) != geom::sgn(second.y2))
            result = Element_ReverseCopy(second);
        return;
    }
    failed = 1;
}

} // namespace qrt95
