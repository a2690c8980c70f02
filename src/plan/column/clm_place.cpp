/*
 * Places a rectangular column part from a picked point, a placement type and a typed size. The
 * type is derived from the offset to the point and selects the prompt, the guide rectangle and the
 * way the size is read. ClmPlace_Build runs the whole chain: ClmPlace_Check turns the entry into
 * distances and corners and tests them, and ClmPlace_Append adds the part only if every test
 * passed, so a refusal leaves the floor unchanged.
 */
#include "plan/column/clm_place.h"

#include "plan/column/clm_outline_check.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

// A size on one axis: one number (both faces at half of it) or a pair of face distances.
struct AxisSize {
    // When false, only `a` counts and holds the full width; when true, `a` and `b` are the two
    // face distances in typed order.
    bool pair = false;
    double a = 0, b = 0;
};

AxisSize single(double w) { return AxisSize{false, w, 0}; }
AxisSize pairOf(double p, double q) { return AxisSize{true, p, q}; }

// This test and the next rely on the numeric order of the placement constants, so renumbering them
// changes which axes count as offset.
bool xOffset(int16_t t) { return t >= kPlaceLeft; }
bool yOffset(int16_t t) { return t == kPlaceBelow || t == kPlaceAbove || t >= kPlaceUpperRight; }
bool pointsRight(int16_t t) { return t == kPlaceRight || t == kPlaceUpperRight || t == kPlaceLowerRight; }
bool pointsUp(int16_t t) { return t == kPlaceAbove || t == kPlaceUpperRight || t == kPlaceUpperLeft; }

// Near and far face of an axis; the first of an eccentric pair is the face away from the pick.
void axisExtents(const AxisSize& s, bool offset, bool towardsPositive, double& neg, double& pos)
{
    // "600" gives 300 on both sides. The pair 75,525 gives 75 negative and 525 positive when
    // pointing to positive, the reverse when pointing to negative, and 300 each way on an axis
    // that is not offset.
    if (!s.pair) {
        neg = pos = s.a / 2;
    } else if (!offset) {
        neg = pos = (s.a + s.b) / 2;
    } else if (towardsPositive) {
        neg = s.a;
        pos = s.b;
    } else {
        neg = s.b;
        pos = s.a;
    }
}

// Leading number of the n characters after position pos (1-based) of e.
double after(const QString& e, int pos, int n) { return qrt95::Entry_Number(vb::Mid(e, pos + 1, n)); }

// Coordinates less than 1 apart count as equal.
bool agrees(float a, float b) { return std::trunc(double(a) - double(b)) == 0; }

} // namespace

int16_t ClmPlace_Type(double dx, double dy, double t)
{
    // An offset of exactly t still counts as on the axis. With t = 50, (30, -200) gives
    // kPlaceBelow and (200, 100) gives kPlaceUpperRight.
    const bool xOff = std::fabs(dx) > t;
    const bool yOff = std::fabs(dy) > t;
    if (!xOff && !yOff)
        return kPlaceOn;
    if (!xOff)
        return dy < 0 ? kPlaceBelow : kPlaceAbove;
    if (!yOff)
        return dx < 0 ? kPlaceLeft : kPlaceRight;
    if (dx > 0)
        return dy > 0 ? kPlaceUpperRight : kPlaceLowerRight;
    return dy > 0 ? kPlaceUpperLeft : kPlaceLowerLeft;
}

QString ClmPlace_Prompt(int16_t type)
{
    if (type == kPlaceOn)
        return QStringLiteral("W･H寸法を入力(例→ 600[Ret] or 600×800[Ret] ");
    if (type >= kPlaceUpperRight)
        return QStringLiteral(" W･H 寸法を入力(例→75,525×75,525[Ret] ");
    return QStringLiteral("寸法を入力(例→ 600×75,525[Ret] ");
}

ClmRect ClmPlace_Guide(int16_t type, float x0, float y0)
{
    // Near side 200 and far side 1600 on an offset axis, 900 each way otherwise.
    double l = 900, r = 900, d = 900, u = 900;
    // For the upper right placement at 0,0 the guide runs from -200,-200 to 1600,1600.
    if (xOffset(type)) {
        l = pointsRight(type) ? 200 : 1600;
        r = pointsRight(type) ? 1600 : 200;
    }
    if (yOffset(type)) {
        d = pointsUp(type) ? 200 : 1600;
        u = pointsUp(type) ? 1600 : 200;
    }
    return ClmRect{float(x0 - l), float(y0 - d), float(x0 + r), float(y0 + u)};
}

bool ClmPlace_Extents(const QString& e, int16_t type, ClmExtents& ext)
{
    // Positions are counted from 1 and 0 means absent. The tests for more than 2 below ask for at
    // least two characters before a separator, so "6*800" is rejected and "60*800" is read.
    const int a = vb::InStr(e, QStringLiteral("*"));
    const int c = vb::InStr(e, QStringLiteral(","));
    AxisSize xs, ys;
    if (a == 0 && c == 0) {
        xs = ys = single(qrt95::Entry_Number(e));
    } else if (a > 2 && c == 0) {
        xs = single(qrt95::Entry_Number(e));
        ys = single(after(e, a, 5));
    } else if (a == 0 && c > 2) {
        xs = ys = pairOf(qrt95::Entry_Number(e), after(e, c, 5));
    } else if (a > 2 && c > 2) {
        const bool commaBefore = c < a;
        const int cAfter = vb::InStr(a + 1, e, QStringLiteral(","));
        // `c` is the first comma of the whole text, so a comma after the star is searched for
        // separately, and only within ten characters of it.
        const bool commaAfter = cAfter > 0 && cAfter <= a + 10;
        if (commaBefore && !commaAfter) {
            // p,q×H: the pair goes to the offset axis when only y is offset.
            const AxisSize pq = pairOf(qrt95::Entry_Number(e), after(e, c, 5));
            const AxisSize h = single(after(e, a, 5));
            const bool yPair = type == kPlaceBelow || type == kPlaceAbove;
            // "75,525*600" gives x the pair and y 300 each way when placed to the right; placed
            // above, y takes the pair and x the 600. Other placements keep the typed order.
            xs = yPair ? h : pq;
            ys = yPair ? pq : h;
        } else if (!commaBefore && commaAfter) {
            // W×p,q: the pair goes to x when only x is offset.
            const AxisSize w = single(qrt95::Entry_Number(e));
            const AxisSize pq = pairOf(after(e, a, 5), after(e, c, 5));
            const bool xPair = type == kPlaceLeft || type == kPlaceRight;
            xs = xPair ? pq : w;
            ys = xPair ? w : pq;
        } else if (commaBefore && commaAfter) {
            // In "75,525*75,525" the star is at 7 and the commas at 3 and 10. Both axes have their
            // own pair, so nothing is swapped by type.
            xs = pairOf(qrt95::Entry_Number(vb::Mid(e, 1, a - 1)), after(e, c, 5));
            ys = pairOf(after(e, a, 10), after(e, cAfter, 5));
        } else {
            return false;
        }
    } else {
        return false;
    }
    // Reached only with both sizes read; on failure `ext` is left untouched.
    axisExtents(xs, xOffset(type), pointsRight(type), ext.L, ext.R);
    axisExtents(ys, yOffset(type), pointsUp(type), ext.D, ext.U);
    return true;
}

std::array<qrt95::PlanPoint, 4> ClmPlace_Corners(float x0, float y0, const ClmExtents& ext)
{
    // Computed in double and narrowed once per corner. The order is lower left, lower right, upper
    // right, upper left, so neighbours in the array form the sides.
    const double xl = double(x0) - ext.L, xr = double(x0) + ext.R;
    const double yd = double(y0) - ext.D, yu = double(y0) + ext.U;
    return {qrt95::PlanPoint{float(xl), float(yd)}, qrt95::PlanPoint{float(xr), float(yd)}, qrt95::PlanPoint{float(xr), float(yu)},
            qrt95::PlanPoint{float(xl), float(yu)}};
}

// Compares corner points, not areas: a new corner has to agree on both axes with the start of one
// of a part's first four edges. The flag is carried from corner to corner, and an edge start that
// differs on both axes takes it back until a later match sets it again. Placing the same rectangle
// twice ends with the flag set by the fourth corner.
bool ClmPlace_Overlaps(const ClmFloorData& floor, const std::array<qrt95::PlanPoint, 4>& corners)
{
    for (const ColumnPartRec& p : floor.parts) {
        bool flag = false;
        const size_t edges = std::min<size_t>(4, p.Edges.size());
        for (const qrt95::PlanPoint& c : corners) {
            for (size_t k = 0; k < edges; ++k) {
                const bool ax = agrees(c.x, p.Edges[k].e.x1);
                const bool ay = agrees(c.y, p.Edges[k].e.y1);
                if (ax && ay) {
                    flag = true;
                    break;
                }
                if (!ax && !ay)
                    flag = false;
            }
        }
        if (flag)
            return true;
    }
    return false;
}

ClmPlaceOutcome ClmPlace_Check(const ClmFloorData& floor, float x0, float y0, int16_t type, const QString& entry)
{
    ClmPlaceOutcome out;
    ClmExtents ext;
    // An entry that cannot be read returns the outcome as constructed, without a message or
    // corners.
    if (!ClmPlace_Extents(entry, type, ext))
        return out;
    out.corners = ClmPlace_Corners(x0, y0, ext);

    // PartCLMchk works on lists numbered from 1. It does not test the closing side from point 4 to
    // point 1, but in a rectangle that side is as long as the one from 2 to 3, which is tested.
    vb::Array1<float> tx(1, 4), ty(1, 4);
    for (int k = 0; k < 4; ++k) {
        tx(k + 1) = out.corners[size_t(k)].x;
        ty(k + 1) = out.corners[size_t(k)].y;
    }
    // Must start at 0, because PartCLMchk writes only on a fault.
    int16_t er = 0;
    PartCLMchk(4, tx, ty, er);
    if (er == 1) {
        out.status = ClmPlaceStatus::TooShort;
        out.message = QStringLiteral("置き柱作図エラー");
        return out;
    }
    if (ClmPlace_Overlaps(floor, out.corners)) {
        out.status = ClmPlaceStatus::Overlap;
        out.message = QStringLiteral("前の柱と重なりました。柱作図を中止します。");
        return out;
    }
    // ClmPlace_Append does not test the limit itself, so this check has to precede it.
    if (floor.partSu() >= kClmMaxParts) {
        out.status = ClmPlaceStatus::Full;
        out.message = QStringLiteral("１つの階に作図できる柱は５１２までです。柱作図を中止します。");
        return out;
    }
    // At this point the status only means that the part may be stored; ClmPlace_Build does the
    // storing.
    out.status = ClmPlaceStatus::Stored;
    return out;
}

int ClmPlace_Append(ClmFloorData& floor, const std::array<qrt95::PlanPoint, 4>& corners)
{
    ColumnPartRec p;
    for (int k = 0; k < 4; ++k) {
        const qrt95::PlanPoint& s = corners[size_t(k)];
        // The remainder closes the outline: the fourth side runs from the last corner back to the
        // first.
        const qrt95::PlanPoint& t = corners[size_t((k + 1) % 4)];
        p.Edges.push_back(ClmEdge{2, qrt95::LineArc{s.x, s.y, 0, t.x, t.y}});
    }
    floor.parts.push_back(std::move(p));
    // The new part is the last one, so the count is also its number.
    return floor.partSu();
}

ClmPlaceOutcome ClmPlace_Build(ClmFloorData& floor, float x0, float y0, int16_t type, const QString& entry)
{
    ClmPlaceOutcome out = ClmPlace_Check(floor, x0, y0, type, entry);
    // `part` is set only when the part has been added; after a refusal it keeps its initial value.
    if (out.status == ClmPlaceStatus::Stored)
        out.part = ClmPlace_Append(floor, out.corners);
    return out;
}

} // namespace plan
