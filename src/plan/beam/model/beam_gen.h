#pragma once
// Beams from provisional beams: the centre line cut at column edges and the faces of the beams
// already on the floor, pieces inside a beam or a column dropped, each piece's faces cut back
// to the column face, beam face, wall face or boundary line at its ends, joint codes, and the
// beam stored. Also the element lookups of the beam plan at a point.
#include "plan/beam/model/beam_floor.h"
#include "shared/model/elements/provisional_member.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plan {

// A provisional beam (仮梁) is a provisional member: width, centre line and face lines side1 (A)
// and side2 (B); concentric arcs for an arc beam.
using qrt95::ProvisionalMember;

// A straight provisional beam on the centre line from (x1, y1) to (x2, y2) with its faces at
// half the stored width (BemHaba_Round): A on the left of the direction, B on the right.
ProvisionalMember KariBeam_Straight(float x1, float y1, float x2, float y2, float haba);

// The floor the generation reads and appends to, with the canvas toggles 壁柱有効 (wall columns
// count) and 壁線有効 (walls and boundary lines count).
struct BeamSite {
    BeamFloor& floor;
    bool wallColumnsOn = true;
    bool wallLinesOn = true;
    // Once the beams of a change are stored: the beam file.
    std::function<void()> save;
    // Before a change: the undo copy (the window's Undo_Backup); without it the floor's own copy.
    std::function<void()> backup;
};

// Takes the undo copy of the site before a change.
void BeamSite_Backup(BeamSite& site);

// Appends one beam: joint codes from the columns of kind 0 and the beams already on the floor,
// then for an end left free the cut at a column of a kind above 0 (which may recut the lines).
// The width is rounded as BemHaba_Round; the name given; not selected. False, storing nothing,
// when the floor already holds kMaxBeams beams.
bool Beam_Add(BeamSite& site, float haba, const QString& name, LineArc centre, LineArc sideA, LineArc sideB);

// What one generation did: the numbers (1-based) of the beams stored, and the division points
// in their order along the centre line (the marks the guide-line mode drew there).
struct BeamGenResult {
    std::vector<int> stored;
    std::vector<qrt95::PlanPoint> points;
};

// Builds the beams of a provisional beam (none for a zero line or a width of 0 or less). The
// undo copy holds the floor before the last stored beam; the site saves once, after the last.
BeamGenResult Beam_FromKariBem(BeamSite& site, const ProvisionalMember& k);

// The crossings of the element with face A, then face B, of every beam (only points on both;
// of two, the one nearer the element's middle), appended in beam order.
void BeamSide_Crossings_Add(const std::vector<BeamRec>& beams, const LineArc& e, std::vector<float>& xs,
                            std::vector<float>& ys);

// The line a point lies on (strict test): a column edge (no wall column while they are off), a
// beam's outline edge, while wall lines count a wall face or a boundary line; all zero when none.
LineArc GetLine_On_SijiTen(const BeamSite& site, float x, float y);

// The line a click picks (pick tolerance): a column edge, a boundary line, a beam's outline edge,
// a wall face A then B, in that order; all zero (and false) when none.
bool Get_Wall_Kyokai_Line_On_SijiTen(const BeamSite& site, float x, float y, LineArc& line);

// Whether the point lies inside a column that takes part (BeamColumn_TakesPart).
bool BeamClmInOutChk(const BeamColumns& columns, bool wallColumnsOn, float x, float y);

} // namespace plan
