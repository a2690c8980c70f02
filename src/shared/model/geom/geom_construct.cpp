#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_point.h"

namespace qrt95 {

void Dist_PointElement(float px, float py, float x1, float y1, float R, float x2, float y2, float& d,
                       int16_t& status)
{
    status = 0;
    if (R == 0) {
        float fx = px, fy = py;
        int16_t err = 0;
        if (const auto foot = Point_FootOnElement({px, py}, LineArc{x1, y1, 0, x2, y2})) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        if (err != 0) {
            status = 1;
            d = 0;
            return;
        }
        d = Dist({px, py}, {fx, fy});
        return;
    }
    float c = Dist({px, py}, {x1, y1});
    d = std::fabs(c - R);
}

void Dist_MidToLine(float ax, float ay, float bx, float by, float l1x, float l1y, float l2x, float l2y,
                    float& d)
{
    const float mx = static_cast<float>((double(ax) + bx) / 2);
    const float my = static_cast<float>((double(ay) + by) / 2);
    int16_t status = 0;
    Dist_PointElement(mx, my, l1x, l1y, 0, l2x, l2y, d, status);
}

void Point_Mirror(float px, float py, float l1x, float l1y, float l2x, float l2y, float& qx, float& qy)
{
    float fx = px, fy = py;
    int16_t err = 0;
    if (const auto foot = Point_FootOnElement({px, py}, LineArc{l1x, l1y, 0, l2x, l2y})) {
        fx = foot->x;
        fy = foot->y;
    } else {
        err = 1;
    }
    float d = Dist({px, py}, {fx, fy});
    if (err != 0 || geom::fixZero(d)) {
        qx = px;
        qy = py;
        return;
    }
    float vx, vy;
    const auto v = Unit_Vector({px, py}, {fx, fy}, d);
    vx = v.x;
    vy = v.y;
    qx = fx + vx;
    qy = fy + vy;
}

LineArc Element_Moved(const LineArc& e, float dx, float dy)
{
    if (e.R > 0)
        return LineArc{e.x1 + dx, e.y1 + dy, e.R, e.x2, e.y2};
    return LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy};
}

LineArc Element_Mirrored(const LineArc& e, const LineArc& m)
{
    LineArc r = e;
    if (e.R > 0) {
        float sx = 0, sy = 0;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
        sx = ends.start.x;
        sy = ends.start.y;
        Point_Mirror(e.x1, e.y1, m.x1, m.y1, m.x2, m.y2, r.x1, r.y1);
        float msx = 0, msy = 0;
        Point_Mirror(sx, sy, m.x1, m.y1, m.x2, m.y2, msx, msy);
        r.x2 = Seg_Angle({msx, msy}, {r.x1, r.y1});
        r.y2 = -e.y2;
        return r;
    }
    Point_Mirror(e.x1, e.y1, m.x1, m.y1, m.x2, m.y2, r.x1, r.y1);
    Point_Mirror(e.x2, e.y2, m.x1, m.y1, m.x2, m.y2, r.x2, r.y2);
    return r;
}

namespace {

struct Side {
    float x1, y1, x2, y2;
};

void windowSides(float w1x, float w1y, float w2x, float w2y, Side s[4])
{
    s[0] = {w1x, w1y, w2x, w1y};
    s[1] = {w2x, w1y, w2x, w2y};
    s[2] = {w2x, w2y, w1x, w2y};
    s[3] = {w1x, w2y, w1x, w1y};
}

bool insideWindow(const Side s[4], float px, float py)
{
    for (int i = 0; i < 4; ++i) {
        float fx = px, fy = py;
        const LineArc side{s[i].x1, s[i].y1, 0, s[i].x2, s[i].y2};
        if (const auto foot = Point_FootOnElement({px, py}, side)) {
            fx = foot->x;
            fy = foot->y;
        }
        if (!Element_Pick_Check({fx, fy}, side))
            return false;
    }
    return true;
}

} // namespace

void Element_InWindow_Check(float w1x, float w1y, float w2x, float w2y, int16_t mode, float x1, float y1,
                            float R, float x2, float y2, int16_t& flag)
{
    flag = 0;
    Side s[4];
    windowSides(w1x, w1y, w2x, w2y, s);
    if (mode == 1) {
        if (insideWindow(s, x1, y1))
            flag = 1;
    } else if (mode == 2) {
        if (insideWindow(s, x1, y1) && insideWindow(s, x2, y2))
            flag = 1;
    } else if (mode == 3) {
        const float sx = static_cast<float>(x1 + R * std::cos(x2 * kDegToRad));
        const float sy = static_cast<float>(y1 + R * std::sin(x2 * kDegToRad));
        float e = x2 + y2;
        if (e >= 360)
            e -= 360;
        else if (e < 0)
            e += 360;
        const float ex = static_cast<float>(x1 + R * std::cos(e * kDegToRad));
        const float ey = static_cast<float>(y1 + R * std::sin(e * kDegToRad));
        if (!insideWindow(s, sx, sy) || !insideWindow(s, ex, ey))
            return;
        for (int i = 0; i < 4; ++i) {
            int16_t count = 0;
            float cx = 0, cy = 0;
            const auto cross = Element_Intersect({0, 0}, 1, LineArc{s[i].x1, s[i].y1, 0, s[i].x2, s[i].y2},
                                                 LineArc{x1, y1, R, x2, y2});
            count = cross.count;
            cx = cross.at.x;
            cy = cross.at.y;
            if (count > 0) {
                const bool pick = Element_Pick_Check({cx, cy}, LineArc{x1, y1, R, x2, y2});
                if (pick == 1)
                    return;
            }
        }
        flag = 1;
    }
}

void Arc_Through3Points(float ax, float ay, float bx, float by, float dx, float dy, float& ox1, float& oy1,
                        float& oR, float& ox2, float& oy2)
{
    const float m1x = static_cast<float>((double(ax) + bx) / 2), m1y = static_cast<float>((double(ay) + by) / 2);
    const float m2x = static_cast<float>((double(bx) + dx) / 2), m2y = static_cast<float>((double(by) + dy) / 2);
    // turn(x, y) = (-y, x)
    const float p1x = m1x - (ay - m1y), p1y = m1y + (ax - m1x);
    const float p2x = m1x - (by - m1y), p2y = m1y + (bx - m1x);
    const float q1x = m2x - (by - m2y), q1y = m2y + (bx - m2x);
    const float q2x = m2x - (dy - m2y), q2y = m2y + (dx - m2x);
    int16_t count = 0;
    float ox = 0, oy = 0;
    const auto cross2 = Element_Intersect({dx, dy}, 0, LineArc{p1x, p1y, 0, p2x, p2y}, LineArc{q1x, q1y, 0, q2x, q2y});
    count = cross2.count;
    ox = cross2.at.x;
    oy = cross2.at.y;
    if (count == 0)
        return;
    float r = Dist({ax, ay}, {ox, oy});
    auto dir = [&](float px, float py) {
        float a = static_cast<float>(geom::vecAtn2(px - ox, py - oy) / kDegToRad);
        if (a < 0)
            a += 360;
        return a;
    };
    const float aA = dir(ax, ay), aB = dir(bx, by), aD = dir(dx, dy);
    double P = 0, Q = 0;
    const auto sweep2 = geom::arcSweepFind(aA, aB, aD);
    P = sweep2.P;
    Q = sweep2.Q;
    ox1 = ox;
    oy1 = oy;
    oR = r;
    ox2 = aA;
    oy2 = static_cast<float>((std::fabs(P) + std::fabs(Q)) * geom::sgn(Q));
}

void Arc_Points_Make(float ax, float ay, float bx, float by, float cx, float cy, float R, float start,
                     float sweep, float& qx, float& qy)
{
    if (R == 0) {
        qx = static_cast<float>((double(ax) + bx) / 2);
        qy = static_cast<float>((double(ay) + by) / 2);
        return;
    }
    auto dir = [&](float px, float py) {
        float a = static_cast<float>(geom::vecAtn2(px - cx, py - cy) / kDegToRad);
        if (a < 0)
            a += 360;
        return a;
    };
    auto norm = [](float g) {
        if (g >= 360)
            g -= 360;
        else if (g < 0)
            g += 360;
        return g;
    };
    const float a = dir(ax, ay), b = dir(bx, by);
    const float g = norm(b - a > 0 ? a + (b - a) / 2 : a + (b - a + 360) / 2);
    float tx = static_cast<float>(cx + R * std::cos(g * kDegToRad));
    float ty = static_cast<float>(cy + R * std::sin(g * kDegToRad));
    if (geom::pointOnElement(tx, ty, cx, cy, R, start, sweep)) {
        qx = tx;
        qy = ty;
        return;
    }
    const float h = norm(a - b > 0 ? a - (a - b) / 2 : a - (a - b + 360) / 2);
    qx = static_cast<float>(cx + R * std::cos(h * kDegToRad));
    qy = static_cast<float>(cy + R * std::sin(h * kDegToRad));
}

void Element_Cross_Nearest(int16_t mode, float fx, float fy, float ax1, float ay1, float aR, float ax2,
                           float ay2, float bx1, float by1, float bR, float bx2, float by2, int16_t& count,
                           float& qx, float& qy)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto crossings = Element_Intersect_D(mode, LineArc{ax1, ay1, aR, ax2, ay2}, LineArc{bx1, by1, bR, bx2, by2});
    count = crossings.count;
    x1 = crossings.first.x;
    y1 = crossings.first.y;
    x2 = crossings.second.x;
    y2 = crossings.second.y;
    if (count <= 0)
        return;
    if (count == 1) {
        qx = static_cast<float>(x1);
        qy = static_cast<float>(y1);
        return;
    }
    float d1, d2;
    d1 = Dist({fx, fy}, {static_cast<float>(x1), static_cast<float>(y1)});
    d2 = Dist({fx, fy}, {static_cast<float>(x2), static_cast<float>(y2)});
    if (d1 <= d2) {
        qx = static_cast<float>(x1);
        qy = static_cast<float>(y1);
    } else {
        qx = static_cast<float>(x2);
        qy = static_cast<float>(y2);
    }
}

} // namespace qrt95
