/*
 * Works out a line through a base point that turns with the pointer in 15-degree steps from a
 * reference line or arc. Rect_Corners_Rotate finds two far points along the reference and the
 * angle of its normal; Angle_Label_Show takes such points and such an angle and turns the line by
 * the pointer's snapped deviation. The caller holds the previous coordinates between calls, as
 * they are needed for erasing.
 */
#include "shared/ui/canvas/canvas_guide.h"
#include "platform/core/palette.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

namespace qrt95 {

namespace {

using vb::palette::kRed;

// Direction in degrees, 0 <= a < 360.
double direction(double dx, double dy)
{
    double a = geom::vecAtn2(dx, dy) / kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

// Direction with the right-angle snap: near-axis directions come out exact.
double directionSnapped(double dx, double dy)
{
    // Within half a degree of an axis the direction counts as exact: 89.6 gives 90, while 44.8
    // stays. From 359.7 the result is 360, not 0, which is the same to the sines and cosines it
    // feeds.
    const double a = direction(dx, dy);
    const double r = std::nearbyint(a);   // halves to even
    if (std::fmod(r, 90.0) == 0)
        return r;
    return a;
}

} // namespace

// The first bound not below the input picks the step, so 100 gives 105. The bounds are not evenly
// spaced: 40 gives 30, but 43 gives 45. Above 172.5 the result is 0, as a line turned by 180
// degrees is the same line.
float Angle_Snap15(float I)
{
    static const float bounds[] = {7.5f, 22.5f, 42.5f, 52.5f, 67.5f, 82.5f, 97.5f, 112.5f, 127.5f, 142.5f, 162.5f,
                                   172.5f};
    for (int i = 0; i < 12; ++i)
        if (I <= bounds[i])
            return 15.0f * i;
    return 0;
}

QString Angle_Caption(float snapped)
{
    return QString::number(std::fabs(double(snapped)), 'g', 4).left(4) + QStringLiteral("度");
}

void Rect_Corners_Rotate(float bx, float by, float x1, float y1, float R, float x2, float y2, float& c, float& qx,
                         float& qy, float& dx, float& dy, float& fx, float& fy)
{
    for (float v : {bx, by, x1, y1, R, x2, y2})
        if (!std::isfinite(v))
            return;
    // For an arc, (x1, y1) is the centre, and the two points lie on the tangent at the base point,
    // 90 degrees either side of the radius.
    double lx, ly, mx, my;
    if (R > 0) {
        const double a = directionSnapped(double(bx) - x1, double(by) - y1);
        lx = bx + R * std::cos((a + 90) * kDegToRad);
        ly = by + R * std::sin((a + 90) * kDegToRad);
        mx = bx + R * std::cos((a - 90) * kDegToRad);
        my = by + R * std::sin((a - 90) * kDegToRad);
    } else if (R == 0) {
        lx = x1;
        ly = y1;
        mx = x2;
        my = y2;
    } else {
        return;     // no direction along a point mark
    }
    int16_t flag = 0;
    float Dx = dx, Dy = dy, Fx = fx, Fy = fy;
    if (const auto at = Point_AtDist({bx, by}, {float(lx), float(ly)}, kGuideFar)) {
        Dx = at->x;
        Dy = at->y;
        flag = 0;
    } else {
        flag = 1;
    }
    // A failure at this point leaves every output as it came in; one at the second point leaves dx
    // and dy already changed.
    if (flag != 0)
        return;
    dx = Dx;
    dy = Dy;
    if (const auto at = Point_AtDist({bx, by}, {float(mx), float(my)}, kGuideFar)) {
        Fx = at->x;
        Fy = at->y;
        flag = 0;
    } else {
        flag = 1;
    }
    if (flag != 0)
        return;
    fx = Fx;
    fy = Fy;

    const double a1 = directionSnapped(double(bx) - dx, double(by) - dy);
    const double a2 = directionSnapped(double(bx) - fx, double(by) - fy);
    const double q1x = bx + kGuideFar * std::cos((a1 + 90) * kDegToRad);
    const double q1y = by + kGuideFar * std::sin((a1 + 90) * kDegToRad);
    const double q2x = bx + kGuideFar * std::cos((a2 + 90) * kDegToRad);
    const double q2y = by + kGuideFar * std::sin((a2 + 90) * kDegToRad);
    const double t1 = direction(q1x - bx, q1y - by);
    const double t2 = direction(q2x - bx, q2y - by);
    if (std::trunc(t1 - t2) == 0) {
        c = 90;
        if (t1 > 0) {
            qx = float(q1x);
            qy = float(q1y);
        }
        if (t2 > 0) {
            qx = float(q2x);
            qy = float(q2y);
        }
    }
    // Of two different normals the one with the smaller angle wins. With the base at (0, 0)
    // between two ends on the x axis they point to 90 and 270, so c becomes 90.
    if (t2 > t1) {
        qx = float(q1x);
        qy = float(q1y);
        c = float(t1);
    } else if (t1 > t2) {
        qx = float(q2x);
        qy = float(q2y);
        c = float(t2);
    }
}

void Angle_Label_Show(double px, double py, float& prevX, float& prevY, double bx, double by, double c, double dx,
                      double dy, double fx, double fy, float& gx1, float& gy1, float& gR, float& gx2, float& gy2,
                      float& pgx1, float& pgy1, float& pgR, float& pgx2, float& pgy2)
{
    for (double v : {px, py, bx, by, c, dx, dy, fx, fy})
        if (!std::isfinite(v))
            return;
    const double n = planView().ZuScale;
    const double m = geom::vecAtn2(px - bx, py - by) / kDegToRad;
    double C = m - c;
    // A pointer at -170 against c = 90 differs by -260, which becomes 100 and snaps to 105.
    if (C < -180)
        C += 360;

    // Drawing the same line again takes it off the canvas, so the coordinates and ZuScale must be
    // those it was drawn with. A zero coordinate stands for nothing drawn yet.
    if (prevX != 0 && prevY != 0)
        Rubber_Line_Draw(prevX, prevY, bx, by, 15, 3 * n);
    Rubber_Line_Draw(px, py, bx, by, 15, 3 * n);
    prevX = float(px);
    prevY = float(py);

    if (pgx1 != 0 && pgy1 != 0 && pgx2 != 0 && pgy2 != 0)
        Rubber_Draw(kKindLine, pgx1, pgy1, 0, pgx2, pgy2, kRed, 0);

    const float mag = Angle_Snap15(float(std::fabs(C)));
    const double S = C < 0 ? -double(mag) : double(mag);

    const double d1 = direction(bx - dx, by - dy);
    const double d2 = direction(bx - fx, by - fy);
    // S turns both directions alike, so with d and f on opposite sides of the base the two ends
    // stay on one straight line; S = 0 gives the reference direction itself.
    gx1 = float(bx + kGuideFar * std::cos((d1 + S) * kDegToRad));
    gy1 = float(by + kGuideFar * std::sin((d1 + S) * kDegToRad));
    gx2 = float(bx + kGuideFar * std::cos((d2 + S) * kDegToRad));
    gy2 = float(by + kGuideFar * std::sin((d2 + S) * kDegToRad));
    gR = 0;

    Canvas_SetLabelKaku(Angle_Caption(float(S)));
    Rubber_Draw(kKindLine, gx1, gy1, 0, gx2, gy2, kRed, 0);

    pgx1 = gx1;
    pgy1 = gy1;
    pgR = 0;
    pgx2 = gx2;
    pgy2 = gy2;
}

} // namespace qrt95
