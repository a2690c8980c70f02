#include "plan/wall/model/wall_round.h"

#include "platform/core/vb_runtime.h"
#include "plan/wall/model/wall_edit.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

constexpr double kDegree = 0.01745329277777778;

double degrees(double dx, double dy)
{
    double a = 0;
    Vec_Atn2(dx, dy, a);
    a /= kDegree;
    return a < 0 ? a + 360 : a;
}

bool centreCrossing(const WallRec& a, const WallRec& b, float gx, float gy, float& x, float& y)
{
    int16_t found = 0;
    Element_Intersect(gx, gy, 0, found, x, y, a.Sin.x1, a.Sin.y1, 0, a.Sin.x2, a.Sin.y2, b.Sin.x1, b.Sin.y1, 0,
                      b.Sin.x2, b.Sin.y2);
    return found != 0;
}

struct Foot {
    float x = 0, y = 0;
};

Foot footOn(float px, float py, const LineArc& e)
{
    Foot f;
    int16_t err = 0;
    Point_FootOnElement(px, py, e.x1, e.y1, 0, e.x2, e.y2, f.x, f.y, err);
    return f;
}

// Moves the end of the wall on the crossing's side of the pick to the tangent point.
void cutAt(WallRec& w, float px, float py, float X, float Y, double cx, double cy, Foot t)
{
    float dX = 0, dS = 0, dE = 0;
    Seg_Angle(px, py, X, Y, dX);
    Seg_Angle(px, py, w.Sin.x1, w.Sin.y1, dS);
    Seg_Angle(px, py, w.Sin.x2, w.Sin.y2, dE);
    const Foot f1 = footOn(float(cx), float(cy), w.L1);
    const Foot f2 = footOn(float(cx), float(cy), w.L2);
    const bool moveStart = std::trunc(dX - dE) != 0;
    const bool moveEnd = std::trunc(dX - dS) != 0;
    if (moveStart) {
        w.Sin.x1 = t.x, w.Sin.y1 = t.y;
        w.L1.x1 = f1.x, w.L1.y1 = f1.y;
        w.L2.x1 = f2.x, w.L2.y1 = f2.y;
    }
    if (moveEnd) {
        w.Sin.x2 = t.x, w.Sin.y2 = t.y;
        w.L1.x2 = f1.x, w.L1.y2 = f1.y;
        w.L2.x2 = f2.x, w.L2.y2 = f2.y;
    }
}

} // namespace

int WallEnko_PickWall(const std::vector<WallRec>& walls, float x, float y) { return WallAt_Pick(walls, x, y, true); }

bool WallEnko_SecondOk(const std::vector<WallRec>& walls, int k1, int k2)
{
    if (k1 < 1 || k2 < 1 || k1 == k2 || k1 > int(walls.size()) || k2 > int(walls.size()))
        return false;
    const WallRec& a = walls[size_t(k1 - 1)];
    const WallRec& b = walls[size_t(k2 - 1)];
    float x = 0, y = 0;
    return a.WallAtu == b.WallAtu && centreCrossing(a, b, a.Sin.x1, a.Sin.y1, x, y);
}

QString WallEnko_HankeiMax(const WallRec& w1, const WallRec& w2)
{
    const double L1 = std::hypot(double(w1.Sin.x2) - w1.Sin.x1, double(w1.Sin.y2) - w1.Sin.y1);
    const double L2 = std::hypot(double(w2.Sin.x2) - w2.Sin.x1, double(w2.Sin.y2) - w2.Sin.y1);
    return vb::Str(std::min(L1, L2) - double(w1.WallAtu) / 2).mid(1, 5);
}

bool WallEnko_RadiusOk(float R, const QString& hankeiMax) { return !(R > vb::Val(hankeiMax) || R < 150); }

bool WallEnko_Round(WallFloor& floor, int k1, int k2, float p1x, float p1y, float p2x, float p2y, float R)
{
    if (floor.wallSu() >= kMaxWalls || !WallEnko_SecondOk(floor.walls, k1, k2))
        return false;
    WallRec w1 = floor.wall(k1), w2 = floor.wall(k2);
    const int16_t t = w1.WallAtu;
    if (!(R > float(t) / 2))
        return false;
    float X = 0, Y = 0;
    if (!centreCrossing(w1, w2, p1x, p1y, X, Y))
        return false;
    auto onCrossing = [&](float px, float py) { return std::trunc(px - X) == 0 && std::trunc(py - Y) == 0; };
    if (onCrossing(p1x, p1y) || onCrossing(p2x, p2y))
        return false;

    double A1 = degrees(double(p1x) - X, double(p1y) - Y), A2 = degrees(double(p2x) - X, double(p2y) - Y);
    if (A1 > A2)
        std::swap(A1, A2);
    double half = (A2 - A1) / 2, bis = A1 + half;
    if (A2 - A1 > 180) {
        half = (360 - A2 + A1) / 2;
        bis = A2 + half;
        if (bis > 360)
            bis -= 360;
    }
    const double d = double(R) / std::sin(half * kDegree);
    const double cx = X + d * std::cos(bis * kDegree), cy = Y + d * std::sin(bis * kDegree);
    const Foot T1 = footOn(float(cx), float(cy), w1.Sin);
    const Foot T2 = footOn(float(cx), float(cy), w2.Sin);
    const double a1 = degrees(T1.x - cx, T1.y - cy), a2 = degrees(T2.x - cx, T2.y - cy);
    double sweep = a2 - a1;
    if (sweep > 180)
        sweep = a2 - 360 - a1;
    if (sweep < -180)
        sweep = 360 - a1 + a2;

    if (floor.keep)
        floor.keep();
    cutAt(w1, p1x, p1y, X, Y, cx, cy, T1);
    cutAt(w2, p2x, p2y, X, Y, cx, cy, T2);
    floor.wall(k1) = w1;
    floor.wall(k2) = w2;
    const float fcx = float(cx), fcy = float(cy), fa1 = float(a1), fsw = float(sweep);
    floor.walls.push_back(WallRec{0, t, w1.WallZokusei, {fcx, fcy, R, fa1, fsw},
                                  {fcx, fcy, R + float(t) / 2, fa1, fsw}, {fcx, fcy, R - float(t) / 2, fa1, fsw}, {},
                                  {}});
    if (floor.save)
        floor.save();
    return true;
}

} // namespace plan
