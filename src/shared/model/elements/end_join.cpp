#include "shared/model/elements/end_join.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

bool onElement(float x, float y, const LineArc& e)
{
    return Point_OnElement_Check({x, y}, e);
}

bool crossNearest(int16_t mode, float X, float Y, const LineArc& a, const LineArc& b, float& x, float& y)
{
    int16_t count = 0;
    if (const auto nearest = Element_Cross_Nearest(mode, {X, Y}, a, b)) {
        x = nearest->x;
        y = nearest->y;
        count = 1;
    } else {
        count = 0;
    }
    return count > 0;
}

} // namespace

void Element_EndJoin(const QString& code, float X, float Y, LineArc& a1, LineArc& b1, LineArc& a2, LineArc& b2)
{
    if (code != QLatin1String("SS") && code != QLatin1String("SE") && code != QLatin1String("ES") &&
        code != QLatin1String("EE"))
        return;
    const QChar end1 = code.at(0), end2 = code.at(1);
    // Each try: the tested pair (member-1 side, member-2 side), then the following pair.
    LineArc* const tries[4][4] = {
        {&a1, &a2, &b1, &b2},
        {&a1, &b2, &b1, &a2},
        {&b1, &a2, &a1, &b2},
        {&b1, &b2, &a1, &a2},
    };
    for (const auto& t : tries) {
        float ox = 0, oy = 0;
        if (!crossNearest(0, X, Y, *t[0], *t[1], ox, oy))
            continue;
        if (onElement(ox, oy, a1) || onElement(ox, oy, b1) || onElement(ox, oy, a2) || onElement(ox, oy, b2))
            continue;
        float ix = 0, iy = 0;
        // Without an inner crossing the corner cannot be closed; the sides are left alone.
        if (!crossNearest(1, X, Y, *t[2], *t[3], ix, iy))
            continue;
        const LineArc t0 = Element_WithEnd(*t[0], end1 == QLatin1Char('S'), {ox, oy});
        const LineArc t1 = Element_WithEnd(*t[1], end2 == QLatin1Char('S'), {ox, oy});
        const LineArc f0 = Element_WithEnd(*t[2], end1 == QLatin1Char('S'), {ix, iy});
        const LineArc f1 = Element_WithEnd(*t[3], end2 == QLatin1Char('S'), {ix, iy});
        *t[0] = t0;
        *t[1] = t1;
        *t[2] = f0;
        *t[3] = f1;
        return;
    }
}

std::optional<WidthDim> Width_Dim_Find(float X, float Y, int16_t count, std::span<const MemberPiece> members)
{
    const int n = std::min({int(count), int(members.size()), 999});
    if (n < 1)
        return std::nullopt;
    ElementArray ax1(n), ay1(n), aR(n), ax2(n), ay2(n), bx1(n), by1(n), bR(n), bx2(n), by2(n);
    for (int i = 1; i <= n; ++i) {
        const LineArc& a = members[size_t(i - 1)].sideA;
        const LineArc& b = members[size_t(i - 1)].sideB;
        ax1(i) = a.x1;
        ay1(i) = a.y1;
        aR(i) = a.R;
        ax2(i) = a.x2;
        ay2(i) = a.y2;
        bx1(i) = b.x1;
        by1(i) = b.y1;
        bR(i) = b.R;
        bx2(i) = b.x2;
        by2(i) = b.y2;
    }
    int16_t k = Element_Find_AtPoint({X, Y}, 0, int16_t(n), ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
    if (n == 1 && k == 0)
        k = 1;
    if (k < 1)
        return std::nullopt;
    const LineArc& a = members[size_t(k - 1)].sideA;
    const LineArc& b = members[size_t(k - 1)].sideB;
    WidthDim r;
    r.p1 = r.p2 = {X, Y};
    if (const auto foot = Point_FootOnElement({X, Y}, a))
        r.p1 = *foot;
    if (const auto foot = Point_FootOnElement({X, Y}, b))
        r.p2 = *foot;
    const double dx = double(r.p2.x) - r.p1.x, dy = double(r.p2.y) - r.p1.y;
    const double w = std::floor(std::sqrt(dx * dx + dy * dy) * 10 + 0.5) / 10;
    if (!std::isfinite(w))
        return std::nullopt;
    r.text = vb::NumText(static_cast<float>(w)).trimmed();
    return r;
}

namespace {

bool sameEnd(float ax, float ay, float bx, float by)
{
    return std::trunc(double(ax) - bx) == 0 && std::trunc(double(ay) - by) == 0;
}

} // namespace

void Members_JoinEnds(const std::vector<MemberLines>& members)
{
    const size_t n = members.size();
    std::vector<char> joinS(n, 0), joinE(n, 0);
    struct Test {
        const char* code;
        bool iStart, jStart;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j)
                continue;
            for (const Test& t : {Test{"SS", true, true}, Test{"SE", true, false}, Test{"ES", false, true},
                                  Test{"EE", false, false}}) {
                char& mi = t.iStart ? joinS[i] : joinE[i];
                char& mj = t.jStart ? joinS[j] : joinE[j];
                if (mi != 0 || mj != 0)
                    continue;
                const LineArc& ci = *members[i].centre;
                const LineArc& cj = *members[j].centre;
                const auto [si, ei] = ArcEnds_FromCentre(ci);
                const auto [sj, ej] = ArcEnds_FromCentre(cj);
                const float ax = t.iStart ? si.x : ei.x, ay = t.iStart ? si.y : ei.y;
                const float bx = t.jStart ? sj.x : ej.x, by = t.jStart ? sj.y : ej.y;
                if (!sameEnd(ax, ay, bx, by))
                    continue;
                const float fx = t.jStart ? ej.x : sj.x, fy = t.jStart ? ej.y : sj.y;
                const bool on = Point_OnLineCircle_Check({fx, fy}, ci);
                if (!(ci.R == 0 && cj.R == 0 && on != 0))
                    Element_EndJoin(QString::fromLatin1(t.code), ax, ay, *members[i].sideA, *members[i].sideB,
                                    *members[j].sideA, *members[j].sideB);
                mi = mj = 1;
            }
        }
}

} // namespace qrt95
