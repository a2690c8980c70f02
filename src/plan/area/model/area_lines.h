#pragma once
// Boundary lines: temporary lines laid parallel to a grid line (optionally turned about a grid point
// in 15-degree steps), and real lines drawn from mark to mark that become the floor's boundary lines.
#include "plan/area/model/area_floor.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>
#include <vector>

namespace plan::area {

inline constexpr int kMaxKariSen = 64;   // temporary lines held

using qrt95::PlanPoint;

// The turning angle for the mouse seen from the rotation centre at c degrees from the guide
// (anticlockwise positive): 15-degree steps with the bands of the table (30 and 150 are 20 degrees
// wide, 45 and 165 only 10), 0 beyond 172.5; the sign of c.
int OffsetTurn_Angle(double c);
// The angle label: the angle without its sign and "度" ("15度").
QString OffsetTurn_Label(int angle);
// The picked line turned by `angle` about the centre: a straight line 100000 long through the
// centre; p1 and p2 are the points 50000 from the centre along the picked line (or its tangent).
LineArc OffsetTurn_Line(PlanPoint centre, PlanPoint p1, PlanPoint p2, int angle);

// The temporary line `s` across from `ofs` on the side of the direction point: a straight line moved
// across with its length kept (a negative s goes the other way); an arc concentric over the same
// angles with its radius made smaller (direction point inside the circle) or larger. None for an
// arc when the direction point lies on the circle or the new radius would not be above 0.
std::optional<LineArc> KariSen_Offset(const LineArc& ofs, PlanPoint dir, float s);

// Adds a temporary line unless it equals one already held or the list is full; false when not added.
bool KariSen_Add(std::vector<LineArc>& kariSen, const LineArc& line);

// Columns and walls whose corners a real line may start or end at when no mark is near.
struct CornerSources {
    std::vector<std::vector<LineArc>> ColumnEdges;        // corners: edge start points
    std::vector<std::pair<LineArc, LineArc>> WallSides;   // corners: the start of each side line
};

// The point a click takes: the nearest mark (one mark: always; two: the nearer; more: the nearest
// within 100 in x and y), else the first column corner and then the first wall side start within
// the pick distance of the view, which is appended to the marks. None when nothing is taken.
std::optional<PlanPoint> RealLine_TakePoint(PlanPoint click, std::vector<PlanPoint>& marks,
                                            const CornerSources& corners);

// The real line being drawn.
struct RealLineDraft {
    bool started = false;
    PlanPoint start;
    LineArc arc;   // R > 0 once it follows a temporary arc: centre, radius, start angle, signed sweep
};

// Following a temporary arc: the first temporary arc under the click that carries the start point
// turns the draft into an arc from the start point, running the shorter way towards the click.
// False when no temporary arc serves.
bool RealLine_FollowArc(RealLineDraft& draft, PlanPoint click, const std::vector<LineArc>& kariSen);

// The finished real line ending at the point taken (an arc ends in the direction of the click); none
// when the point equals the start point (less than 1 apart in x and y).
std::optional<LineArc> RealLine_Finish(const RealLineDraft& draft, PlanPoint end, PlanPoint click);

// "実線終了": takes the undo copy, appends the real lines to the floor's boundary lines (as far as
// there is room), writes the floor files and returns how many were appended.
int RealLines_Commit(AreaFloor& floor, const std::vector<LineArc>& realLines);

} // namespace plan::area
