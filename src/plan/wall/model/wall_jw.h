#pragma once
// Walls from the drafting-program lines placed on a floor, without the window: the pick-line list,
// a wall (or a provisional set) from a click between two lines, the provisional set of two picked
// lines, and the wall of the region found by rays around a click.
#include "plan/wall/model/wall_pieces.h"
#include "shared/model/plancmd/region_rays.h"

#include <vector>

namespace plan {

inline const QString kCmdJwWall = QStringLiteral("JW壁作図");
// Entries of the pick-line list.
inline constexpr size_t kJwPickLinesMax = 3000;

// The lines a pick may take as a wall line, without repeats (Element_InList): the placed lines
// (when given), the edges of the floor's columns, the four outline elements of every wall.
std::vector<LineArc> PickLine_Build(const WallFloor& floor, const std::vector<LineArc>& placedFirst = {});
// The same with the placed drafting-program lines first (the region pick).
inline std::vector<LineArc> PickLine_BuildJw(const WallFloor& floor, const std::vector<LineArc>& placed)
{
    return PickLine_Build(floor, placed);
}

// The two sides around a click among the lines (the nearest whose foot lies on it within d, the
// parallel or concentric one crossed within 2d beyond it), the second run the way of the first.
// False when either is missing.
bool JwWall_Sides(const std::vector<LineArc>& lines, float x, float y, float d, LineArc& first, LineArc& second);

// The thickness of two sides: straight, the distance from the middle of the first to the line
// through the second, to the millimetre; arcs, the difference of the radii, to the millimetre.
// Either then to a multiple of 5 when round5. Mixed sides give -1.
int JwWall_Thickness(const LineArc& a, const LineArc& b, bool round5);

// The centre line between two sides running the same way: straight, from the middle of the starts
// to the middle of the ends; arcs, the first's centre, start angle and sweep at the mean radius.
LineArc JwWall_Centre(const LineArc& a, const LineArc& b);

// A wall by a click between two placed lines (100 mm to the first, 200 beyond): sides found,
// thickness (unrounded for straight sides) within 50 to 499. `doubtful` when the starts or the
// ends of the two sides lie more than three thicknesses apart.
struct JwDirectWall {
    bool sides = false;        // both sides found (else the click is a line pick)
    bool fits = false;         // the thickness lies within 50 to 499
    bool doubtful = false;
    ProvisionalMember wall;
};
JwDirectWall JwWall_Direct(const std::vector<LineArc>& placed, float x, float y);

// A provisional set by a click between two placed lines (150 mm to the first, 300 beyond):
// thickness rounded to 5 within 50 to 499; the faces are the sides as guide lines for the click.
struct JwDoubleSet {
    bool sides = false;
    bool fits = false;
    ProvisionalMember set;
};
JwDoubleSet JwWall_DoubleSet(const std::vector<LineArc>& placed, float x, float y);

// The provisional set of two faces (guide lines): thickness as given, centre line between them
// (for arcs at the radius `sinR`).
ProvisionalMember JwWall_Set(const LineArc& men1, const LineArc& men2, int thickness, float sinR);

// The second pick of a two-line pick, after the first face `men1` (a guide line): the picked line
// checked and turned into the second face. Refused (nothing made) for a straight line more than
// 2000 from the first, lines neither parallel nor concentric, the same line again while no set
// is pending, arcs of one radius, or a thickness above 1000.
struct JwSecondPick {
    bool made = false;
    bool sameLine = false;   // the first line picked again: a single-line set of thickness 0
    ProvisionalMember set;
    LineArc men2;
};
JwSecondPick JwWall_SecondPick(const LineArc& men1, const LineArc& picked, float x, float y, bool setsPending);

// The wall of the region round a click found by rays across the pick lines.
enum class JwRegion {
    Made,          // the wall went to the builder
    NoRegion,      // "この位置で壁はできません"
    Overlap,       // "前の壁と重なりました" (a stored wall there, or no short end)
    BadThickness,  // below 50 or above 499: no wall, no message
};
struct JwRegionOutcome {
    JwRegion result = JwRegion::NoRegion;
    qrt95::RegionRays rays;
    int thickness = 0;   // when the sides were found
    int made = 0;        // walls stored
};
JwRegionOutcome JwWall_RegionPick(WallFloor& floor, const std::vector<LineArc>& pickLines, float x, float y);

inline const QString kJwRegionError = QStringLiteral("この位置で壁はできません");
inline const QString kJwRegionTitle = QStringLiteral("領域指定エラー");
inline const QString kJwOverlap = QStringLiteral("前の壁と重なりました");
inline const QString kJwOverlapTitle = QStringLiteral("壁作図エラー");

} // namespace plan
