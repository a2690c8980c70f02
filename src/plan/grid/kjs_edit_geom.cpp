/*
 * Works out grid-line edits on plain LineArc values and draws nothing. An element with R above 0
 * is an arc, with its centre in x1, y1, its start angle in x2 and its signed sweep in y2;
 * otherwise the two pairs are the ends of a line. For arcs, the cut, the stretch and the arrow
 * turn a point into a direction from the centre and work from the sweeps on either side of it. The
 * intersection delete takes two calls: Koten_Points lists the ends and the crossings found by
 * MakeAnyKtn, then Koten_Pieces splits the element by that list.
 */
#include "plan/grid/kjs_edit_geom.h"

#include "plan/grid/kjs_geom_common.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_nearest.h"
#include "shared/model/geom/geom_tolerance.h"

#include <cmath>

namespace plan {

using namespace kjsgeom;
using qrt95::LineArc;

namespace {

int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The arc's end angle brought once into [0, 360).
double endAngle(const LineArc& e)
{
    // One correction is enough only while start plus sweep lies from -360 to under 720: start 350
    // with sweep 30 gives 380, then 20.
    double E = double(e.x2) + e.y2;
    if (E < 0)
        E += 360;
    if (E >= 360)
        E -= 360;
    return E;
}

bool onBoth(double x, double y, const LineArc& a, const LineArc& b)
{
    int16_t f1 = 0, f2 = 0;
    f1 = qrt95::Element_Pick_Check({float(x), float(y)}, a);
    f2 = qrt95::Element_Pick_Check({float(x), float(y)}, b);
    return f1 == 1 && f2 == 1;
}

// Crossings of a line with an arc's circle: none within one unit of tangency.
int lineArc(const LineArc& line, const LineArc& arc, double p[2][2])
{
    const double dx = double(line.x2) - line.x1, dy = double(line.y2) - line.y1;
    const double len = std::hypot(dx, dy);
    if (!(len > 0))
        return 0;
    const double ux = dx / len, uy = dy / len;
    // e is the signed distance of the centre from the line and s below is half the chord: R 5 with
    // e 3 gives s 4. Slot 0 lies towards the line's start, slot 1 towards its end.
    const double e = (double(arc.x1) - line.x1) * -uy + (double(arc.y1) - line.y1) * ux;
    // The negated comparison also turns away a NaN distance, and it keeps the root below from
    // getting a negative number.
    if (!(std::fabs(e) <= double(arc.R) - 1))
        return 0;
    double fx = 0, fy = 0;
    footOnLine(arc.x1, arc.y1, line.x1, line.y1, line.x2, line.y2, fx, fy);
    const double s = std::sqrt(double(arc.R) * arc.R - e * e);
    p[0][0] = fx - s * ux;
    p[0][1] = fy - s * uy;
    p[1][0] = fx + s * ux;
    p[1][1] = fy + s * uy;
    return 2;
}

int arcArc(const LineArc& a, const LineArc& b, double p[2][2])
{
    const double d = std::hypot(double(b.x1) - a.x1, double(b.y1) - a.y1);
    // Centres less than one unit apart give no dependable direction between them, and d is a
    // divisor below.
    if (std::trunc(d) == 0)
        return 0;
    // Subtracting the two circle equations leaves the line through both crossings, n·x = k.
    // Centres (0, 0) and (8, 0) with both radii 5 give k 4, e -4 and s 3, so the crossings are (4,
    // 3) and (4, -3).
    const double nx = (double(b.x1) - a.x1) / d, ny = (double(b.y1) - a.y1) / d;
    const double c1 = double(a.x1) * a.x1 + double(a.y1) * a.y1, c2 = double(b.x1) * b.x1 + double(b.y1) * b.y1;
    const double k = (double(a.R) * a.R - c1 - double(b.R) * b.R + c2) / (2 * d);
    const double e = nx * a.x1 + ny * a.y1 - k;
    if (!(std::fabs(e) <= double(a.R) - 1))
        return 0;
    const double s = std::sqrt(double(a.R) * a.R - e * e);
    const double fx = a.x1 - e * nx, fy = a.y1 - e * ny;
    p[0][0] = fx + s * -ny;
    p[0][1] = fy + s * nx;
    p[1][0] = fx - s * -ny;
    p[1][1] = fy - s * nx;
    return 2;
}

} // namespace

bool Cut_Pieces(const LineArc& e, double px, double py, LineArc& p1, LineArc& p2)
{
    if (!(e.R > 0)) {
        p1 = LineArc{e.x1, e.y1, e.R, float(px), float(py)};
        p2 = LineArc{float(px), float(py), e.R, e.x2, e.y2};
        return true;
    }
    const double E = endAngle(e);
    const double Ac = dirTo(e.x1, e.y1, px, py);
    double o1 = 0, o2 = 0;
    const auto sweep = qrt95::Arc_Sweep_Find(double(e.x2), Ac, E);
    o1 = sweep.P;
    o2 = sweep.Q;
    // p1 and p2 are written only after this test, so a refused cut leaves them as the caller had
    // them.
    if (std::trunc(std::fabs(o1)) == 0 || std::trunc(std::fabs(o2)) == 0)
        return false;
    p1 = LineArc{e.x1, e.y1, e.R, float(Ac), float(o1)};
    p2 = LineArc{e.x1, e.y1, e.R, float(Ac), float(o2)};
    return true;
}

LineArc Stretch_Element(const LineArc& e, double kx, double ky, double tx, double ty)
{
    if (!(e.R > 0)) {
        const double ds = (kx - e.x1) * (kx - e.x1) + (ky - e.y1) * (ky - e.y1);
        const double de = (kx - e.x2) * (kx - e.x2) + (ky - e.y2) * (ky - e.y2);
        // On a tie the end point moves and the start stays.
        if (ds < de)
            return LineArc{e.x2, e.y2, 0, float(tx), float(ty)};
        return LineArc{e.x1, e.y1, 0, float(tx), float(ty)};
    }
    const double A0 = e.x2;
    double E = A0 + e.y2;
    if (E < 0)
        E += 360;
    if (E > 360)
        E -= 360;
    const double Ac = dirTo(e.x1, e.y1, kx, ky), At = dirTo(e.x1, e.y1, tx, ty);
    double o1 = 0, o2 = 0;
    const auto sweep2 = qrt95::Arc_Sweep_Find(A0, Ac, E);
    o1 = sweep2.P;
    o2 = sweep2.Q;
    double F = A0;
    int s = sgn(o2);
    // The smaller sweep from the click marks the end that moves. The other end becomes the fixed
    // angle F, and s takes the sign of the sweep from the click towards the moving end, which is
    // the sense the new arc runs in.
    if (std::fabs(o1) < std::fabs(o2)) {
        F = E;
        s = sgn(o1);
    }
    double d = 0;
    // d is the turn from F to the target in the sense s. F 350 and target 20 with s positive give
    // -330, then 30; F 20 and target 350 with s negative give 360 - 330 = 30, stored as -30.
    if (s > 0) {
        d = At - F;
        if (d < 0)
            d += 360;
    } else if (s < 0) {
        d = 360 - (At - F);
        if (d > 360)
            d -= 360;
    }
    return LineArc{e.x1, e.y1, e.R, float(F), float(std::fabs(d) * s)};
}

bool Stretch_Arrow(const LineArc& e, double kx, double ky, double zuScale, double zoom, bool useRef, double refX,
                   double refY, double& tipX, double& tipY, double& baseX, double& baseY)
{
    double xs = e.x1, ys = e.y1, xe = e.x2, ye = e.y2;
    double fx = 0, fy = 0;
    if (e.R > 0) {
        const double d = std::hypot(kx - e.x1, ky - e.y1);
        if (!(d > 0))
            return false;
        fx = e.x1 + (kx - e.x1) * e.R / d;
        fy = e.y1 + (ky - e.y1) * e.R / d;
        const double Af = dirTo(e.x1, e.y1, fx, fy);
        double o1 = 0, o2 = 0;
        const auto sweep3 = qrt95::Arc_Sweep_Find(double(e.x2), Af, turn360(double(e.x2) + e.y2));
        o1 = sweep3.P;
        o2 = sweep3.Q;
        // The longer sweep points to the far end of the arc. From here the arc is replaced by its
        // tangent at the foot, one radius long on that side, so the code below can treat it like a
        // line.
        const double g = std::fabs(o2) < std::fabs(o1) ? o1 : o2;
        double qx = 0, qy = 0;
        onCircle(fx, fy, e.R, Af + 90.0 * sgn(g), qx, qy);
        xs = fx;
        ys = fy;
        xe = qx;
        ye = qy;
    } else {
        if (std::hypot(xe - xs, ye - ys) < 1e-9)
            return false;
        footOnLine(kx, ky, xs, ys, xe, ye, fx, fy);
    }
    const double z = zoom != 0 ? zoom : 1;
    const double d = 3 * zuScale / z;
    double toX = kx, toY = ky;
    // A click on the element gives no direction away from it, and L would be near zero as a
    // divisor, so the base is moved off diagonally instead.
    if (std::hypot(kx - fx, ky - fy) < 0.01) {
        toX = fx + d;
        toY = fy + d;
    }
    const double L = std::hypot(toX - fx, toY - fy);
    baseX = fx + (toX - fx) / L * d;
    baseY = fy + (toY - fy) / L * d;

    double nx = xe, ny = ye;
    if (useRef) {
        nx = refX;
        ny = refY;
    } else if (!(e.R > 0)) {
        // The reference point is the end farther from the click, so that the arrow points away
        // from it and towards the end that moves.
        const double ds = std::hypot(kx - xs, ky - ys), de = std::hypot(kx - xe, ky - ye);
        if (ds > de) {
            nx = xs;
            ny = ys;
        }
    }
    // The element gives the slope and the click's side of the reference point gives the signs. On
    // a line from (0, 0) to (400, 300) with the click at (390, 310), this becomes (0.8, 0.6).
    double ux = sgn(kx - nx) * std::fabs(xe - xs), uy = sgn(ky - ny) * std::fabs(ye - ys);
    const double ul = std::hypot(ux, uy);
    if (ul > 0) {
        ux /= ul;
        uy /= ul;
    }
    tipX = baseX + ux * 15 * zuScale / z;
    tipY = baseY + uy * 15 * zuScale / z;
    return true;
}

int MakeAnyKtn(const LineArc& a, const LineArc& b, double& kx1, double& ky1, double& kx2, double& ky2)
{
    // Callers read (0, 0) as an empty slot, so the slots are cleared before any return.
    kx1 = ky1 = kx2 = ky2 = 0;
    const bool la = !(a.R > 0), lb = !(b.R > 0);
    if (la && lb) {
        const double a1 = double(a.y2) - a.y1, b1 = double(a.x1) - a.x2, c1 = double(a.x1) * a.y2 - double(a.x2) * a.y1;
        const double a2 = double(b.y2) - b.y1, b2 = double(b.x1) - b.x2, c2 = double(b.x1) * b.y2 - double(b.x2) * b.y1;
        if (std::fabs(a1 - a2) < 3 && std::fabs(b1 - b2) < 3)
            return 0;
        // det is the cross product of the two direction vectors. It is near zero for parallel
        // lines and divides both coordinates below.
        const double det = a1 * b2 - b1 * a2;
        if (std::fabs(det) < 3)
            return 0;
        const double kx = (b2 * c1 - b1 * c2) / det, ky = (a1 * c2 - a2 * c1) / det;
        const double zu = qrt95::planTolerance().scale;
        auto within = [&](const LineArc& l) {
            const double dx = double(l.x2) - l.x1, dy = double(l.y2) - l.y1;
            // g widens the span at both ends. On a horizontal line from x 0 to 1000 with scale 50,
            // g is 50000 and the accepted x runs from -50 to 1050; a sloping line gets slightly
            // more.
            const double g = zu * (std::fabs(dx) + std::fabs(dy));
            const double dk = dx * kx + dy * ky;
            return (dk - (dx * l.x1 + dy * l.y1) + g) * (dk - (dx * l.x2 + dy * l.y2) - g) < 0;
        };
        if (!within(a) || !within(b))
            return 0;
        kx1 = kx;
        ky1 = ky;
        return 1;
    }
    double p[2][2] = {{0, 0}, {0, 0}};
    int n = 0;
    if (la)
        n = lineArc(a, b, p);
    else if (lb)
        n = lineArc(b, a, p);
    else
        n = arcArc(a, b, p);
    int count = 0;
    // A crossing keeps its own slot. When only the second one lies on both elements, the count is
    // 1 and slot 1 stays empty, so callers must test the slots and not rely on the count.
    for (int i = 0; i < n; ++i) {
        if (!onBoth(p[i][0], p[i][1], a, b))
            continue;
        ++count;
        (i == 0 ? kx1 : kx2) = p[i][0];
        (i == 0 ? ky1 : ky2) = p[i][1];
    }
    return count;
}

QVector<qrt95::PlanPointD> Koten_Points(const LineArc& e, const QVector<qrt95::GridLine>& records)
{
    constexpr int kMaxPoints = 80;
    double sx = 0, sy = 0, ex = 0, ey = 0;
    elementEnds(e, sx, sy, ex, ey);
    QVector<qrt95::PlanPointD> pts{{sx, sy}, {ex, ey}};
    for (const qrt95::GridLine& r : records) {
        const LineArc& o = r.e;
        // Skips the element's own record, and with it any other record whose four values match to
        // within one unit.
        if (same(o.x1, e.x1) && same(o.y1, e.y1) && same(o.x2, e.x2) && same(o.y2, e.y2))
            continue;
        if (std::trunc(o.x1) == 0 || std::trunc(o.y1) == 0 || std::trunc(o.x2) == 0 || std::trunc(o.y2) == 0)
            continue;
        double k[2][2];
        MakeAnyKtn(e, o, k[0][0], k[0][1], k[1][0], k[1][1]);
        bool atEnd = false;
        // Empty slots are passed over here, otherwise (0, 0) would match an element end near the
        // origin and drop the record.
        for (const auto& c : k)
            if ((c[0] != 0 || c[1] != 0) &&
                (samePoint(c[0], c[1], sx, sy) || samePoint(c[0], c[1], ex, ey)))
                atEnd = true;
        if (atEnd)
            continue;
        for (const auto& c : k)
            if (c[0] != 0 && c[1] != 0 && pts.size() < kMaxPoints)
                pts << qrt95::PlanPointD{c[0], c[1]};
    }
    return pts;
}

bool Koten_Pieces(const LineArc& e, double cx, double cy, const QVector<qrt95::PlanPointD>& points, LineArc& p1, LineArc& p2)
{
    const int n = int(points.size());
    // These arrays are filled from 1 to n, while the vector counts from 0.
    vb::Array1<float> xs(n), ys(n);
    for (int i = 1; i <= n; ++i) {
        xs(i) = float(points[i - 1].x);
        ys(i) = float(points[i - 1].y);
    }
    std::optional<qrt95::PiecesAtPoint> found;
    try {
        found = qrt95::Element_Piece_AtPoint({float(cx), float(cy)}, e.R > 0 ? 3 : 2, e, int16_t(n), xs, ys);
    } catch (const vb::Error&) {
        return false;
    }
    p1 = found->side1;
    p2 = found->side2;
    // Only the start angles are normalised, so -30 becomes 330; the sweeps keep their sign and
    // size.
    if (e.R > 0) {
        p1.x2 = float(turn360(p1.x2));
        p2.x2 = float(turn360(p2.x2));
    }
    return true;
}

} // namespace plan
