#pragma once
// Corner rounding (壁角丸め) without the window: the two straight walls of one thickness, the
// largest radius, and the rounding itself, which cuts both walls at the points where an arc of
// the radius touches their centre lines and adds the arc wall between them.
#include "plan/wall/model/wall_floor.h"

#include <QString>

namespace plan {

// The first straight wall (1-based) whose centre line passes the pick test at the point.
int WallEnko_PickWall(const std::vector<WallRec>& walls, float x, float y);

// Whether wall k2 may be the second wall after k1: another wall of the same thickness whose
// centre line crosses k1's (as endless lines).
bool WallEnko_SecondOk(const std::vector<WallRec>& walls, int k1, int k2);

// The largest radius as the prompt shows it: min(L1, L2) − t / 2 written as a number converts
// to text, from its second character, at most five characters ("2925", "2849.", "12345").
QString WallEnko_HankeiMax(const WallRec& w1, const WallRec& w2);

// The radius is taken: from 150 up to the largest radius.
bool WallEnko_RadiusOk(float R, const QString& hankeiMax);

// Rounds the corner between walls k1 and k2 picked at the feet (p1x, p1y) and (p2x, p2y) on their
// centre lines. Refused (false, nothing changed) when the floor has no room for the arc wall,
// when the radius is not above half the thickness (the inner face would have no radius), when the
// centre lines do not cross, or when a pick lies on the crossing (it gives no side to keep).
bool WallEnko_Round(WallFloor& floor, int k1, int k2, float p1x, float p1y, float p2x, float p2y, float R);

} // namespace plan
