/*
 * Measures lines, arcs and closed outlines in plan millimetres and gives the results in metres to
 * 0.01. Whole and part lengths are first worked out in float, then go through one shared rounding
 * step that also makes the text and remembers recent results per thread. The outline extents
 * bypass that step and round their own figures.
 */
#include "shared/model/geom/geom_length.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qrt95 {

namespace {

// Whole millimetres ("########", empty text reads as 0) to metres, then 0.01 m.
SheetLength sheetRoundOnce(float mm)
{
    // The rounding has two stages, so the centimetre is chosen from whole millimetres: 1234.4
    // becomes 1234, then 1.234, then 1.23.
    const QString whole = vb::Format(mm, QStringLiteral("########"));
    float m = static_cast<float>(qrt95::CalcField_Read(whole).orOverflow() / 1000);
    Round_ToUnit(0.01f, m);
    SheetLength r{m, QString()};
    Fmt_2dec(r.metres, r.text);
    return r;
}

// The same, remembered for the lengths met last: a plan repeats its lengths, and the texts cost.
SheetLength sheetRound(float mm)
{
    struct Slot {
        // The exact bit pattern of the length is the key, so only an identical float hits.
        uint32_t bits = 0;
        // Needed because 0.0f has the bits 0, which an unfilled slot also holds.
        bool used = false;
        SheetLength length;
    };
    constexpr size_t kSlots = 1024;
    thread_local std::array<Slot, kSlots> remembered;
    const uint32_t bits = std::bit_cast<uint32_t>(mm);
    Slot& s = remembered[(bits ^ (bits >> 13)) % kSlots];
    // Lengths that fall on the same slot overwrite each other, which costs only a recalculation.
    if (!s.used || s.bits != bits)
        s = Slot{bits, true, sheetRoundOnce(mm)};
    return s.length;
}

} // namespace

SheetLength Element_Length(const LineArc& e)
{
    const float x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2;
    float L = 0;
    if (R == 0)
        L = Dist({x1, y1}, {x2, y2});
    else if (R > 0)
        L = static_cast<float>(std::fabs(double(R) * 2 * kDegToRad * 180 * y2 / 360));
    return sheetRound(geom::finiteF(L));
}

SheetLength Element_PartLength(const LineArc& e, PlanPoint a, PlanPoint b, float givenMm)
{
    const float x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2, ax = a.x, ay = a.y, bx = b.x, by = b.y;
    float L = givenMm;
    if (R == 0) {
        L = Dist({ax, ay}, {bx, by});
    } else if (R > 0) {
        float sx = 0, sy = 0;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{x1, y1, R, x2, y2});
        sx = ends.start.x;
        sy = ends.start.y;
        double sA = 0, sB = 0;
        const auto angles = geom::arcFromCentre2Points(x1, y1, y2, sx, sy, ax, ay);
        sA = angles.sweep;
        const auto angles2 = geom::arcFromCentre2Points(x1, y1, y2, sx, sy, bx, by);
        sB = angles2.sweep;
        // Both sweeps run from the arc's start, so their difference is the piece, whichever of a
        // and b comes first: 30 and 75 degrees leave 45.
        L = static_cast<float>(double(R) * 2 * kPi * std::fabs(std::fabs(sB) - std::fabs(sA)) / 360);
    }
    return sheetRound(geom::finiteF(L));
}

OutlineExtents Outline_Extents(int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                               const vb::Array1<float>& XE, const vb::Array1<float>& YE, int maxEdges)
{
    OutlineExtents r;
    vb::Array1<float> d(maxEdges);
    float best = -1000000;
    // The last edge is left out, as in a closed outline it ends on the first edge's start.
    for (int i = 2; i <= n - 1; ++i) {
        d(i) = Dist_PointElement({XE(i), YE(i)}, LineArc{XS(1), YS(1), 0, XE(1), YE(1)}).value_or(0);
        if (d(i) > best)
            best = d(i);
    }
    float ac = best / 1000;
    Round_ToUnit(0.01f, ac);
    r.across = ac;

    float fx = XE(2), fy = YE(2);
    if (const auto foot = Point_FootOnElement({XE(2), YE(2)}, LineArc{XS(1), YS(1), 0, XE(1), YE(1)})) {
        fx = foot->x;
        fy = foot->y;
    }
    float vx, vy;
    const auto v = Unit_Vector({XS(1), YS(1)}, {XE(1), YE(1)}, 10000);
    vx = v.x;
    vy = v.y;
    // The reference line stands square to the first edge, pushed 10000 along it to keep the
    // outline on one side. For a 4000 × 3000 rectangle the starts lie 10000 to 14000 away, so
    // along is 4.00.
    const float r1x = XE(2) + vx, r1y = YE(2) + vy, r2x = fx + vx, r2y = fy + vy;
    vb::Array1<float> e(maxEdges);
    float emin = 1000000, emax = -1000000;
    for (int i = 1; i <= n; ++i) {
        e(i) = Dist_PointElement({XS(i), YS(i)}, LineArc{r1x, r1y, 0, r2x, r2y}).value_or(0);
        if (e(i) < emin)
            emin = e(i);
        if (e(i) > emax)
            emax = e(i);
    }
    Round_ToUnit(0.01f, emin);
    Round_ToUnit(0.01f, emax);
    float al = (emax - emin) / 1000;
    Round_ToUnit(0.01f, al);
    r.along = al;
    return r;
}

} // namespace qrt95
