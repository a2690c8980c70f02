#pragma once
// Deleting walls (one by pick, by box), the box selection of the copy commands, and the
// parallel and mirror copies with their refusal rules, without the window.
#include "plan/wall/model/wall_floor.h"

#include <vector>

namespace plan {

// The first wall (1-based) whose centre line passes the pick test at the point (with straightOnly,
// arc walls passed over); 0 when none.
int WallAt_Pick(const std::vector<WallRec>& walls, float x, float y, bool straightOnly = false);
// The wall whose attribute a click names.
inline int WallZokusei_Pick(const std::vector<WallRec>& walls, float x, float y) { return WallAt_Pick(walls, x, y); }

// Removes wall i (1-based); the others close up in their order with their selection marks
// cleared. False for a number that is no wall.
bool Wall_Delete(std::vector<WallRec>& walls, int i);

struct WallBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Both ends of the wall's centre line lie inside the box (an arc's bulge may lie outside).
bool WallBox_Inside(const WallRec& w, const WallBox& box);

// Deletes every wall inside the box; the others close up with their marks cleared. Returns the
// number deleted.
int WallBox_Delete(std::vector<WallRec>& walls, const WallBox& box);

// Marks (WallSelFlg 1) the walls inside the box and clears every other mark.
void WallBox_Mark(std::vector<WallRec>& walls, const WallBox& box);

// A wall moved by (dx, dy): a straight wall's ends, an arc wall's centres.
WallRec Wall_Moved(const WallRec& w, float dx, float dy);
// A wall mirrored about the endless line through the mirror's ends: a straight wall's ends; an
// arc wall's centres, each line's start angle taken from its mirrored start point, sweeps negated.
WallRec Wall_Mirrored(const WallRec& w, const LineArc& mirror);

struct WallCopyResult {
    int copied = 0;
    bool refused = false;   // an overlap stopped the copy
};

inline const QString kHeikoOverlapText = QStringLiteral("前の壁と重なりました。平行コピーを中止します。");
inline const QString kHeikoOverlapTitle = QStringLiteral("壁平行コピーエラー");
inline const QString kTaiSyouOverlapText = QStringLiteral("前の壁と重なりました。対称コピーを中止します。");
inline const QString kTaiSyouOverlapTitle = QStringLiteral("壁対称コピーエラー");

// Parallel copy of the marked walls by (dx, dy). Nothing is copied when both components are under
// 1 mm (the command waits for another base point: result not refused, nothing copied), or when
// any moved centre line is the same as a wall's centre line (refused). The copies go through
// the wall adder; every mark is cleared afterwards (also when refused).
WallCopyResult Wall_HeikoCopy(WallFloor& floor, float dx, float dy);

// Mirror copy of the marked walls about a straight line, wall by wall: the first mirrored wall
// that is the same as a wall on the floor (copies already made included) stops the copy; the
// copies made before it stay. Every mark is cleared afterwards.
WallCopyResult Wall_TaiSyouCopy(WallFloor& floor, const LineArc& mirror);

} // namespace plan
