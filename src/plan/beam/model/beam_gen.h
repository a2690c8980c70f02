#pragma once
// Beams from provisional beams: the centre line cut at column edges and the faces of the beams
// already on the floor, pieces inside a beam or a column dropped, each piece's faces cut back
// to the column face, beam face, wall face or boundary line at its ends, joint codes, and the
// beam stored. Also the element lookups of the beam plan at a point.
#include "shared/model/elements/plan_columns.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanColumns;
using qrt95::WallBeamRec;

inline constexpr int kMaxBeams = 999;   // beams a floor

// A beam record's fields under their beam names (the beam file's twenty values).
inline int16_t& BemSel(WallBeamRec& r) { return r.Value1; }
inline int16_t& BemHaba(WallBeamRec& r) { return r.Value2; }
inline QString& BemTanS(WallBeamRec& r) { return r.Text1; }
inline QString& BemTanE(WallBeamRec& r) { return r.Text2; }

// A provisional beam (仮梁): width, centre line and face lines A and B; concentric arcs for an
// arc beam. Face lines may run past the ends of the centre line.
struct KariBeam {
    float Haba = 0;
    LineArc C, A, B;
};

// The stored width of an entered one: rounded to a whole number, halves to even.
int16_t Beam_Width(float haba);

// A straight provisional beam on the centre line from (x1, y1) to (x2, y2) with its faces at
// half the stored width: A on the left of the direction, B on the right.
KariBeam KariBeam_Straight(float x1, float y1, float x2, float y2, float haba);

// What the generation reads of the floor and the beams it appends to. The toggles are those
// of the canvas buttons: 壁柱有効 (wall columns count) and 壁線有効 (walls and boundary lines count).
struct BeamSite {
    std::vector<WallBeamRec>& beams;
    const PlanColumns& columns;
    const std::vector<qrt95::WallRec>& walls;
    const std::vector<LineArc>& boundaries;
    bool wallColumnsCount = true;
    bool wallLinesCount = true;
    // Called before each stored beam (the undo copy) and after it (the beam file).
    std::function<void()> keep;
    std::function<void()> save;
};

// Whether a column takes no part in cutting a beam or holding a piece: a name beginning with
// "P" or "p", or a wall column (name with "wC", "wc", "WC" or "Wc") while wall columns do not
// count.
bool Beam_ColumnLeftOut(const QString& name, bool wallColumnsCount);

// Appends one beam: joint codes from the columns of kind 0 and the beams already on the floor,
// then for an end left free the cut at a column of a kind above 0 (which may recut the lines).
// The width is rounded as Beam_Width; the name given; not selected. False, storing nothing,
// when the floor already holds kMaxBeams beams.
bool Beam_Add(BeamSite& site, float haba, const QString& name, LineArc centre, LineArc sideA, LineArc sideB);

// What one generation did: the numbers (1-based) of the beams stored, and the division points
// in their order along the centre line (the marks the guide-line mode drew there).
struct BeamGenResult {
    std::vector<int> stored;
    std::vector<std::pair<float, float>> points;
};

// Builds the beams of a provisional beam (none for a zero line or a width of 0 or less).
BeamGenResult Beam_FromKariBem(BeamSite& site, const KariBeam& k);

// The crossings of the element with face A, then face B, of every beam (only points on both;
// of two, the one nearer the element's middle), appended in beam order.
void BeamSide_Crossings_Add(const std::vector<WallBeamRec>& beams, const LineArc& e, std::vector<float>& xs,
                            std::vector<float>& ys);

// The line a point lies on (strict test): a column edge, a beam's outline edge, a wall face or a
// boundary line, in that order; all zero when none.
LineArc GetLine_On_SijiTen(const BeamSite& site, float x, float y);

// The line a click picks (pick tolerance): a column edge, a boundary line, a beam's outline edge,
// a wall face A then B, in that order; all zero (and false) when none.
bool Get_Wall_Kyokai_Line_On_SijiTen(const BeamSite& site, float x, float y, LineArc& line);

// Whether the point lies inside a column that counts (Beam_ColumnLeftOut).
bool BeamClmInOutChk(const PlanColumns& columns, bool wallColumnsCount, float x, float y);

} // namespace plan
