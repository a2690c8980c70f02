/*
 * Turns each two-faced member into four joined edges, then either copies them into edge arrays or
 * crosses a drawn line or arc with them. Column edges take the same crossing path once the name
 * filter has let the column through. Both collectors append to the caller's count, X and Y without
 * resetting them, so successive calls build one list, and a point found by an earlier call is not
 * added again.
 */
#include "shared/model/elements/wall_edges.h"

#include "shared/model/geom/geom.h"
#include "shared/model/state/outline_state.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qrt95 {

std::optional<MemberOutline> Member_OutlineEdges(const MemberPiece& m)
{
    const LineArc& a = m.sideA;
    const LineArc& b = m.sideB;
    if (a.R < 0)
        return std::nullopt;
    MemberOutline out;
    // Radius 0 marks a straight member. Only face A's radius is tested, so face B must be of the
    // same kind: two end points when straight; centre, radius, start angle and sweep when an arc.
    if (a.R == 0) {
        out.e[0] = LineArc{a.x1, a.y1, 0, a.x2, a.y2};
        out.e[1] = LineArc{a.x2, a.y2, 0, b.x2, b.y2};
        out.e[2] = LineArc{b.x2, b.y2, 0, b.x1, b.y1};
        out.e[3] = LineArc{b.x1, b.y1, 0, a.x1, a.y1};
        return out;
    }
    const auto [aS, aE] = ArcEnds_FromCentre(a);
    const auto [bS, bE] = ArcEnds_FromCentre(b);
    // Face B from its other end; the start is kept within 0..360 (exactly 360 stays) so the
    // on-arc tests see the same arc.
    float start = b.x2 + b.y2;
    // Start 350 with sweep 30 ends at 380, so the reversed arc starts at 20 with sweep -30. One
    // turn is corrected at most, which is enough for sums from -360 to 720.
    if (start > 360)
        start -= 360;
    if (start < 0)
        start += 360;
    out.e[0] = a;
    out.e[1] = LineArc{aE.x, aE.y, 0, bE.x, bE.y};
    out.e[2] = LineArc{b.x1, b.y1, b.R, start, -b.y2};
    out.e[3] = LineArc{bS.x, bS.y, 0, aS.x, aS.y};
    return out;
}

namespace {

bool holds(const vb::Array2<float>& a, int row, int cols)
{
    return row >= a.LBound(1) && row <= a.UBound(1) && a.LBound(2) <= 1 && a.UBound(2) >= cols;
}

// Adds one crossing unless it has a zero coordinate, repeats a listed point or does not fit.
void addPoint(double x, double y, int16_t& count, vb::Array1<float>& X, vb::Array1<float>& Y)
{
    if (x == 0 || y == 0 || !std::isfinite(x) || !std::isfinite(y))
        return;
    // The list is 1-based and count is 16-bit, so the shorter array or SHRT_MAX sets the limit. A
    // larger count is cut to it before stored points are read.
    const int cap = std::min({X.UBound(), Y.UBound(), int(SHRT_MAX)});
    const int listed = std::min(int(count), cap);
    // Both axes must agree, so two points with the same x but far apart in y are both kept.
    for (int i = 1; i <= listed; ++i)
        if (geom::fixZero(x - X(i)) && geom::fixZero(y - Y(i)))
            return;
    if (count < 0 || count >= cap)
        return;
    ++count;
    X(count) = static_cast<float>(x);
    Y(count) = static_cast<float>(y);
}

void crossAndAdd(const LineArc& drawn, const LineArc& edge, int16_t& count, vb::Array1<float>& X,
                 vb::Array1<float>& Y)
{
    int16_t found = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto crossings = Element_Intersect_D(1, drawn, edge);
    found = crossings.count;
    x1 = crossings.first.x;
    y1 = crossings.first.y;
    x2 = crossings.second.x;
    y2 = crossings.second.y;
    if (found >= 1)
        addPoint(x1, y1, count, X, Y);
    if (found >= 2)
        addPoint(x2, y2, count, X, Y);
}

} // namespace

void Wall_Lines_Copy(int16_t n, std::span<const MemberPiece> members, vb::Array2<float>& EX1,
                     vb::Array2<float>& EY1, vb::Array2<float>& ER, vb::Array2<float>& EX2, vb::Array2<float>& EY2)
{
    const int last = std::min(int(n), int(members.size()));
    for (int i = 1; i <= last; ++i) {
        const std::optional<MemberOutline> o = Member_OutlineEdges(members[size_t(i - 1)]);
        // The row of a skipped member keeps what it held, so row numbers still match member
        // numbers.
        if (!o)
            continue;
        if (!holds(EX1, i, 4) || !holds(EY1, i, 4) || !holds(ER, i, 4) || !holds(EX2, i, 4) || !holds(EY2, i, 4))
            return;
        for (int k = 1; k <= 4; ++k) {
            const LineArc& e = o->e[k - 1];
            EX1(i, k) = e.x1;
            EY1(i, k) = e.y1;
            ER(i, k) = e.R;
            EX2(i, k) = e.x2;
            EY2(i, k) = e.y2;
        }
    }
}

void Wall_CrossPts_Collect(const LineArc& drawn, int16_t n, std::span<const MemberPiece> members,
                           int16_t& count, vb::Array1<float>& X, vb::Array1<float>& Y)
{
    const int last = std::min(int(n), int(members.size()));
    for (int i = 1; i <= last; ++i) {
        const std::optional<MemberOutline> o = Member_OutlineEdges(members[size_t(i - 1)]);
        if (!o)
            continue;
        // Neighbouring edges share a corner; when both report a crossing there, addPoint keeps
        // one.
        for (const LineArc& e : o->e)
            crossAndAdd(drawn, e, count, X, Y);
    }
}

bool Column_LeftOut(ColumnCrossFor crossFor, const QString& name, int16_t includeWallColumns)
{
    // The capital H may stand anywhere in the name, and any non-zero HanClmFlag keeps the column.
    if (crossFor == ColumnCrossFor::DrawnWall && name.contains(QLatin1Char('H')) && outlineState().HanClmFlag == 0)
        return true;
    // Applies to every purpose and matches anywhere in the name, while the P test below looks at
    // the first letter alone.
    if (includeWallColumns == 0 && (name.contains(QStringLiteral("wC")) || name.contains(QStringLiteral("WC"))))
        return true;
    if (crossFor == ColumnCrossFor::Beam && (name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('p'))))
        return true;
    return false;
}

void Column_CrossPts_Collect(ColumnCrossFor crossFor, const LineArc& drawn, int16_t n,
                             const vb::Array1<QString>& names, int16_t includeWallColumns,
                             const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& CX1,
                             const vb::Array2<float>& CY1, const vb::Array2<float>& CX2,
                             const vb::Array2<float>& CY2, int16_t& count, vb::Array1<float>& X,
                             vb::Array1<float>& Y)
{
    const int last = std::min({int(n), names.UBound(), edgeCount.UBound(), CX1.UBound(1), CY1.UBound(1),
                               CX2.UBound(1), CY2.UBound(1)});
    const int edgeBound = std::min({CX1.UBound(2), CY1.UBound(2), CX2.UBound(2), CY2.UBound(2)});
    for (int i = 1; i <= last; ++i) {
        if (Column_LeftOut(crossFor, names(i), includeWallColumns))
            continue;
        // An edge count of 6 with arrays four edges wide gives 4; zero or less gives no edges.
        const int edges = std::min(int(edgeCount(i)), edgeBound);
        for (int j = 1; j <= edges; ++j)
            crossAndAdd(drawn, LineArc{CX1(i, j), CY1(i, j), 0, CX2(i, j), CY2(i, j)}, count, X, Y);
    }
}

} // namespace qrt95
