#pragma once
// Corner joins of two walls or beams meeting at a common centre-line end, and the width of
// the member under a click.
#include "shared/model/geom/member_piece.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qrt95 {

// code "SS", "SE", "ES" or "EE" names the ends of member 1 and member 2 at the shared point
// (X, Y). The outer sides are stretched to their crossing beyond both members and the inner
// sides cut back to their crossing; all four sides are rewritten only when a join is found.
void Element_EndJoin(const QString& code, float X, float Y, LineArc& a1, LineArc& b1, LineArc& a2, LineArc& b2);

// The three lines of one provisional wall or beam, changed in place by the joins.
struct MemberLines {
    LineArc* centre;
    LineArc* sideA;
    LineArc* sideB;
};

// Joins the members whose centre lines share an end (less than 1 mm apart in x and in y): for
// i and j ≠ i in order, the tests start–start, start–end, end–start, end–end; an end takes part
// in at most one join. Two straight members continuing each other in one line are left as they
// are (their ends still count as joined); every other pair goes through Element_EndJoin.
void Members_JoinEnds(const std::vector<MemberLines>& members);

// The feet of a click on the two sides of the member holding it and the width between them.
struct WidthDim {
    PlanPoint p1;   // on side A
    PlanPoint p2;   // on side B
    QString text;   // rounded to 0.1 mm ("180", "180.4")
};

// The width across the member of 1..count whose body holds the click (the only member of a
// list of one); none when no member holds the click.
std::optional<WidthDim> Width_Dim_Find(float X, float Y, int16_t count, std::span<const MemberPiece> members);

} // namespace qrt95
