#pragma once
// Boundary lines of a floor, as every plan window that draws them shares them: temporary lines
// laid parallel to a grid line (optionally turned about a grid point in 15-degree steps), real
// lines drawn from mark to mark, the marks themselves, and deleting and copying the floor's lines.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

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

// Adds a temporary line unless it equals one already held or the list holds `limit`; false when
// not added.
bool KariSen_Add(std::vector<LineArc>& kariSen, const LineArc& line, int limit);

// The entry the calculator's Enter hands to a step: an entry holding "+" or "-" is evaluated
// ("ERROR" for an invalid formula, whose value is 0); an empty entry takes the previous entry
// when that one's value is not 0.
QString CalcEntry_HandOver(const QString& entry, const QString& previous);

// Marks listed once each: a point is the same as a listed one when the differences in x and y
// both truncate to 0 (near = 0), or are both below `near`. At most `limit` marks.
class MarkList {
public:
    explicit MarkList(float near, int limit) : near_(near), limit_(limit) {}
    void add(double x, double y);
    // The crossings lying on both elements; one with a coordinate of exactly 0 counts as none.
    void addCrossings(const LineArc& a, const LineArc& b);
    // Both ends of the element (an arc's at its start angle and at the end of its sweep).
    void addEnds(const LineArc& e);
    std::vector<PlanPoint> take() { return std::move(marks_); }

private:
    bool same(double d) const;
    float near_;
    int limit_;
    std::vector<PlanPoint> marks_;
};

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

// Appends the real lines to the boundary lines as far as `limit` leaves room; how many were appended.
int RealLines_Append(std::vector<LineArc>& lines, const std::vector<LineArc>& realLines, int limit);

// Whether the line lies inside the rectangle of the two corners (either diagonal): a straight line
// with both ends inside, an arc that also crosses no side.
bool KyoSen_InRect(const LineArc& line, PlanPoint c1, PlanPoint c2);
// Whether the click lies within the pick tolerance of the line.
bool KyoSen_Picked(const LineArc& line, PlanPoint click);

// Removes the lines inside the rectangle, or every line under the click (lines lying on each other
// go together); the others close up in their order. Returns how many were removed.
int KyoSen_RemoveInRect(std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2);
int KyoSen_RemoveAtClick(std::vector<LineArc>& lines, PlanPoint click);

// Copy marks, one per boundary line: set from a rectangle, or the first line under a click toggled.
std::vector<char> KyoSenCopy_RectSelect(const std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2);
void KyoSenCopy_SelToggle(const std::vector<LineArc>& lines, std::vector<char>& marks, PlanPoint click);

// The mirror image of a line about the carrier of the axis (an arc: mirrored centre, start angle
// towards the mirrored start point, sweep reversed).
LineArc KyoSen_Mirror(const LineArc& line, const LineArc& axis);

enum class BoundaryCopyResult {
    Copied,
    NoMove,    // the base points are less than 1 apart: nothing copied
    Overlap,   // a copy would lie on a boundary line
    Full       // the copies would take the floor beyond its room for boundary lines: nothing copied
};

// Mirror copy of the marked lines: appended in order; on the first copy equal to a boundary line
// (the copies so far included) it stops there, keeping the copies made before it (Overlap).
BoundaryCopyResult KyoSen_MirrorAppend(std::vector<LineArc>& lines, const std::vector<char>& marks,
                                       const LineArc& axis, int limit);

// Parallel copy of the marked lines by the vector from `from` to `to`; nothing is copied when a
// moved line would lie on a boundary line end to end (and, with `reverseOverlaps`, in the other
// direction too).
BoundaryCopyResult KyoSen_MoveAppend(std::vector<LineArc>& lines, const std::vector<char>& marks, PlanPoint from,
                                     PlanPoint to, bool reverseOverlaps, int limit);

} // namespace qrt95
