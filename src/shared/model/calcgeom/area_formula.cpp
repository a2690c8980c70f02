/*
 * Turns a plan outline into an area and a perimeter, with the formula texts behind them where the
 * shape allows one. Shapes are tried from the simplest to the most general, while an arc edge or
 * an unsuited edge count goes to the polygon routines, which give values and leave the texts
 * empty. In the formula branches, lengths and heights are rounded to 0.01 m before they are
 * multiplied, so the area follows from the rounded figures and not from the raw coordinates.
 * Coordinates are in millimetres, results in metres and square metres.
 */
#include "shared/model/calcgeom/area_formula.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"

#include <QStringBuilder>
#include <array>
#include <cmath>

namespace qrt95 {

namespace {

float metres(float mm)
{
    // Rounding comes before any product is formed: 3456 mm becomes 3.46 m, and both the area and
    // its text work from that figure.
    float v = mm / 1000;
    Round_ToUnit(0.01f, v);
    return v;
}

float r2(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

float dist(PlanPoint a, PlanPoint b)
{
    // The result stays in unrounded millimetres, the scale on which the rectangle test compares
    // diagonals.
    return Dist(a, b);
}

// Distance of p from the unbounded line through a and b, in metres.
float height(PlanPoint p, PlanPoint a, PlanPoint b)
{
    float d = 0;
    d = Dist_PointElement(p, LineArc{a.x, a.y, 0, b.x, b.y}).value_or(0);
    return metres(d);
}

bool parallelAngles(float a, float b)
{
    // Truncation gives a tolerance of just under one degree. Angles of 10.4 and 190.9 differ by
    // 180.5, which leaves 0.5 and truncates to 0, so edges running in opposite directions count as
    // parallel.
    return std::trunc(a - b) == 0 || std::trunc(std::fabs(a - b) - 180) == 0;
}

QString f2(float v) { return Fmt2dec(v); }

// The six-edge number form: short, no sign, no leading zero, at most 6 characters.
QString f6(float v) { return vb::NumText(std::fabs(v)).left(6); }

void general(int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1, const vb::Array1<float>& R,
             const vb::Array1<float>& X2, const vb::Array1<float>& Y2, float& area, float& perimeter)
{
    // The polygon routines take two-dimensional tables, so the outline is copied into row 1. One
    // column is dimensioned even for n = 0, which then returns zeros.
    const int edges = std::max<int>(n, 1);
    OutlineArray x1(1, edges), y1(1, edges), r(1, edges), x2(1, edges), y2(1, edges);
    for (int i = 1; i <= n; ++i) {
        x1(1, i) = X1(i);
        y1(1, i) = Y1(i);
        r(1, i) = R(i);
        x2(1, i) = X2(i);
        y2(1, i) = Y2(i);
    }
    area = 0;
    perimeter = 0;
    if (n < 1)
        return;
    area = ArcPolygon_Area(1, n, x1, y1, r, x2, y2);
    QString text;
    const auto perimeter2 = Polygon_Perimeter(1, n, x1, y1, r, x2, y2);
    perimeter = perimeter2.metres;
    text = perimeter2.text;
    area = r2(area);
    perimeter = r2(perimeter);
}

} // namespace

void Area_Formula_Text(int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                       const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2,
                       QString& areaText, QString& perimeterText, float& area, float& perimeter)
{
    // Outputs are reset first, so the early return and the value-only paths leave no text from an
    // earlier call.
    areaText.clear();
    perimeterText.clear();
    area = 0;
    perimeter = 0;
    if (n < 0 || n > X1.UBound() || n > Y1.UBound() || n > R.UBound() || n > X2.UBound() || n > Y2.UBound())
        return;
    bool arcs = false;
    for (int i = 1; i <= n; ++i)
        arcs = arcs || R(i) > 0;
    if (arcs || (n != 3 && n != 4 && n != 6)) {
        general(n, X1, Y1, R, X2, Y2, area, perimeter);
        return;
    }
    // corners P1 .. Pn (edge starts) and edge lengths L1 .. Ln
    std::array<PlanPoint, 7> P{};   // n is 3, 4 or 6 here
    std::array<float, 7> L{};
    for (int i = 1; i <= n; ++i) {
        P[size_t(i)] = {X1(i), Y1(i)};
        L[size_t(i)] = metres(dist({X1(i), Y1(i)}, {X2(i), Y2(i)}));
    }
    auto sumL = [&]() {
        float s = 0;
        for (int i = 1; i <= n; ++i)
            s += L[size_t(i)];
        // The sum runs over lengths already rounded, and this last rounding removes the residue of
        // the float additions.
        return r2(s);
    };

    if (n == 3) {
        // Edge 1 is the base and the end of edge 2 the apex: a base of 3 m and a height of 4 m
        // give 6 square metres.
        const float h = height({X2(2), Y2(2)}, P[1], {X2(1), Y2(1)});
        area = r2(L[1] * h / 2);
        perimeter = sumL();
        areaText = f2(L[1]) % '*' % f2(h) % QStringLiteral("/2");
        perimeterText = f2(L[1]) % '+' % f2(L[2]) % '+' % f2(L[3]);
        return;
    }
    if (n == 4) {
        const float d13 = dist(P[1], P[3]);
        const float d24 = dist(P[2], P[4]);
        // Nearly equal diagonals with nearly the same midpoint mark a rectangle. An outline of
        // 4000 by 3000 has two diagonals of 5000 and gives 12 square metres and a perimeter of 14
        // m. This test must precede the parallel tests, which a rectangle would pass as well.
        const bool midX = std::fabs(std::trunc((P[1].x + P[3].x) / 2 - (P[2].x + P[4].x) / 2)) < 30;
        const bool midY = std::fabs(std::trunc((P[1].y + P[3].y) / 2 - (P[2].y + P[4].y) / 2)) < 30;
        if (std::fabs(d13 - d24) < 100 && midX && midY) {
            area = r2(L[1] * L[2]);
            perimeter = r2((L[1] + L[2]) * 2);
            areaText = f2(L[1]) % '*' % f2(L[2]);
            perimeterText = '(' % f2(L[1]) % '+' % f2(L[2]) % QStringLiteral(")*2");
            return;
        }
        float a1 = 0, a3 = 0;
        const QString fourSum = f2(L[1]) % '+' % f2(L[2]) % '+' % f2(L[3]) % '+' % f2(L[4]);
        a1 = Seg_Angle({X1(1), Y1(1)}, {X2(1), Y2(1)});
        a3 = Seg_Angle({X1(3), Y1(3)}, {X2(3), Y2(3)});
        const bool par24 =
            Element_Parallel_Check(LineArc{X1(2), Y1(2), 0, X2(2), Y2(2)}, LineArc{X1(4), Y1(4), 0, X2(4), Y2(4)});
        perimeter = sumL();
        if (parallelAngles(a1, a3)) {
            // Edges 1 and 3 are the parallel sides, so corner 3 gives the height above edge 1.
            // Sides of 4 and 2 m at a height of 3 m give 9 square metres.
            const float h = height(P[3], P[1], {X2(1), Y2(1)});
            area = r2((L[1] + L[3]) * h / 2);
            areaText = '(' % f2(L[1]) % '+' % f2(L[3]) % QStringLiteral(")*") % f2(h) % QStringLiteral("/2");
            perimeterText = fourSum;
        } else if (par24 == 1) {
            float d = Dist_MidToLine({X1(2), Y1(2)}, {X2(2), Y2(2)}, {X1(4), Y1(4)}, {X2(4), Y2(4)});
            const float h = metres(d);
            area = r2((L[2] + L[4]) * h / 2);
            areaText = '(' % f2(L[2]) % '+' % f2(L[4]) % QStringLiteral(")*") % f2(h) % QStringLiteral("/2");
            perimeterText = f2(L[2]) % '+' % f2(L[3]) % '+' % f2(L[4]) % '+' % f2(L[1]);
        } else {
            // With no parallel pair, the diagonal from corner 1 to corner 3 is the common base of
            // two triangles: d = 5, h1 = 2.4 and h2 = 3 give 6 + 7.5 = 13.5.
            const float d = metres(d13);
            const float h1 = height(P[2], P[1], P[3]);
            const float h2 = height(P[4], P[1], P[3]);
            area = r2(d * h1 / 2 + d * h2 / 2);
            areaText = f2(d) % '*' % f2(h1) % QStringLiteral("/2+") % f2(d) % '*' % f2(h2) % QStringLiteral("/2");
            perimeterText = fourSum;
        }
        return;
    }
    // six edges alternating between two lengths
    if (!(L[1] == L[3] && L[2] == L[4] && L[3] == L[5] && L[4] == L[6] && L[5] == L[1])) {
        // Exact comparison of floats works above because the lengths were all rounded by the same
        // function.
        general(n, X1, Y1, R, X2, Y2, area, perimeter);
        return;
    }
    // The diagonal between the ends of edges 2 and 5 splits the outline into two trapezoids, with
    // edges 1 and 4 as their shorter sides. For a regular hexagon of side 1 m, d = 2 and both
    // heights are 0.87, so each half is 3 * 0.87 / 2 and the area 2.61.
    const PlanPoint p3 = {X2(2), Y2(2)};
    const PlanPoint p6 = {X2(5), Y2(5)};
    const float d = metres(dist(p3, p6));
    const float h1 = height(P[1], p3, p6);
    const float h2 = height({X2(3), Y2(3)}, p3, p6);
    area = r2((d + L[1]) * h1 / 2 + (d + L[4]) * h2 / 2);
    perimeter = sumL();
    areaText = QStringLiteral("((") % f6(d) % '+' % f6(L[1]) % QStringLiteral(")*") % f6(h1) % QStringLiteral("+(") %
               f6(d) % '+' % f6(L[4]) % QStringLiteral(")*") % f6(h2) % QStringLiteral(")/2");
    perimeterText = QStringLiteral("(") % f6(L[1]) % '+' % f6(L[2]) % '+' % f6(L[3]) % '+' % f6(L[4]) % '+' %
                    f6(L[5]) % '+' % f6(L[6]) % QStringLiteral(")");
}

AreaFormula Area_Formula(int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1, const vb::Array1<float>& R,
                         const vb::Array1<float>& X2, const vb::Array1<float>& Y2)
{
    QString area, perimeter;
    AreaFormula f;
    Area_Formula_Text(n, X1, Y1, R, X2, Y2, area, perimeter, f.A, f.P);
    // Only the texts are wrapped here. The numbers went straight into f.A and f.P, so an outline
    // without a formula still carries its values.
    f.area = SheetFormula::Figure(area);
    f.perimeter = SheetFormula::Figure(perimeter);
    return f;
}

} // namespace qrt95
