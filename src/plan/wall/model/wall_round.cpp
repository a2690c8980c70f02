/*
 * Rounds the corner between two straight walls: a pick by centre line, a check of the pair, the
 * largest radius as text and the rounding itself, which turns both walls' ends onto a new arc
 * wall. Wall numbers are 1-based throughout. WallEnko_Round repeats the pair check but tests the
 * radius only against half the thickness; the 150 minimum and the length limit are held by
 * WallEnko_RadiusOk alone.
 */
#include "plan/wall/model/wall_round.h"

#include "platform/core/vb_runtime.h"
#include "plan/wall/model/wall_edit.h"
#include "shared/model/elements/corner_round.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using namespace qrt95;

int WallEnko_PickWall(const std::vector<WallRec>& walls, float x, float y) { return WallAt_Pick(walls, x, y, true); }

bool WallEnko_SecondOk(const std::vector<WallRec>& walls, int k1, int k2)
{
    if (k1 < 1 || k2 < 1 || k1 == k2 || k1 > int(walls.size()) || k2 > int(walls.size()))
        return false;
    const WallRec& a = walls[size_t(k1 - 1)];
    const WallRec& b = walls[size_t(k2 - 1)];
    return a.WallAtu == b.WallAtu && Corner_Crossing(a.Sin, b.Sin).has_value();
}

QString WallEnko_HankeiMax(const WallRec& w1, const WallRec& w2)
{
    const double L1 = std::hypot(double(w1.Sin.x2) - w1.Sin.x1, double(w1.Sin.y2) - w1.Sin.y1);
    const double L2 = std::hypot(double(w2.Sin.x2) - w2.Sin.x1, double(w2.Sin.y2) - w2.Sin.y1);
    // The first character dropped is the sign place of Str: lengths 3000 and 4000 at thickness 150
    // give 3000 - 75, " 2925", so "2925".
    return vb::Str(std::min(L1, L2) - double(w1.WallAtu) / 2).mid(1, 5);
}

bool WallEnko_RadiusOk(float R, const QString& hankeiMax) { return !(R > qrt95::Stored_Number(hankeiMax) || R < 150); }

bool WallEnko_Round(WallFloor& floor, int k1, int k2, float p1x, float p1y, float p2x, float p2y, float R)
{
    if (floor.wallSu() >= kMaxWalls || !WallEnko_SecondOk(floor.walls, k1, k2))
        return false;
    // Worked on as copies, so a refusal by Corner_Round leaves the floor unchanged.
    WallRec w1 = floor.wall(k1), w2 = floor.wall(k2);
    const int16_t t = w1.WallAtu;
    if (!(R > float(t) / 2))
        return false;
    CornerMember m1{w1.Sin, w1.L1, w1.L2}, m2{w2.Sin, w2.L1, w2.L2};
    LineArc arc;
    if (!Corner_Round(m1, m2, p1x, p1y, p2x, p2y, R, arc))
        return false;

    // Called after the last refusal and before the first write, so it meets the walls as they
    // were.
    if (floor.keep)
        floor.keep();
    w1.Sin = m1.centre, w1.L1 = m1.sideA, w1.L2 = m1.sideB;
    w2.Sin = m2.centre, w2.L1 = m2.sideA, w2.L2 = m2.sideB;
    floor.wall(k1) = w1;
    floor.wall(k2) = w2;
    LineArc outer = arc, inner = arc;
    // Same centre and angles as the centre arc: R 1000 at thickness 150 gives faces of 1075 and
    // 925.
    outer.R = R + float(t) / 2;
    inner.R = R - float(t) / 2;
    floor.walls.push_back(WallRec{0, t, w1.WallZokusei, arc, outer, inner, {}, {}}.stored());
    if (floor.save)
        floor.save();
    return true;
}

} // namespace plan
