#pragma once
// The floor's element lines that bound slabs, the region round a click found by the framework's
// ray search, and the outline made a new slab waiting for its name.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <optional>
#include <vector>

namespace plan::slab {

// What the window has loaded of the floor. Walls, boundary lines and areas take part only under
// the wall line sources.
struct SlabScene {
    std::vector<qrt95::SlabRec> slabs;
    std::vector<qrt95::LineArc> boundary;
    std::vector<qrt95::AreaRec> areas;
    std::vector<qrt95::WallRec> walls;
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::ColumnRec> columns;
    std::vector<std::vector<qrt95::LineArc>> vfFootings;   // outlines of the footings named "VF"
};

// A beam whose first or second character is "V" (a void end beam) bounds by its face A only.
bool Beam_IsVoidEnd(const QString& name);

// The candidate lines in scan order: slab edges, boundary lines, area edges, wall faces, beam
// faces, column edges (straight). Without walls: no walls, boundary lines or areas.
std::vector<qrt95::LineArc> SlabRegion_Lines(const SlabScene& scene, bool withWalls);

// The element line a side pick takes: the first under the point of the wall sides (first, then
// second), the beam faces (face B not for a void end beam), the column edges (straight), the
// boundary lines, the area edges and the slab edges. Without walls: no walls, boundary lines or
// areas. nullopt when none.
std::optional<qrt95::LineArc> SlabSide_Find(const SlabScene& scene, bool withWalls, float x, float y);

// Index of the first beam whose body holds the point; -1 when none.
int Beam_AtPoint(const std::vector<qrt95::BeamRec>& beams, float x, float y);

// The region round a click: the sides of the closed outline; nullopt when the rays find fewer
// than three lines or the outline cannot be closed.
std::optional<std::vector<qrt95::LineArc>> Slab_Region_Pick(const std::vector<qrt95::LineArc>& lines, float x,
                                                            float y, const QString& cmdName);

// Picked sides closed into an outline, with the inner point.
struct PickedSide {
    qrt95::LineArc e;
    float px = 0, py = 0;   // where it was picked
};
struct ClosedSides {
    std::vector<qrt95::LineArc> outline;
    float innerX = 0, innerY = 0;
};
// Two sides (at least one an arc) crossing at two points: each side cut between the crossings,
// an arc keeping the piece through the point where it was picked, arcs cut into 10 chords.
// Three or more sides (joined end to end by the pick): the last joined to the first at their
// carriers' crossing nearest the last pick. nullopt: fewer than two sides, two straight ones,
// two that do not cross twice, or a last and first that do not cross.
std::optional<ClosedSides> SlabSides_Close(const std::vector<PickedSide>& sides);

// The new slab of an outline: its edges and an inner point; nullopt when the inner point falls
// outside the outline.
std::optional<qrt95::SlabRec> SlabRec_FromOutline(const std::vector<qrt95::LineArc>& outline);

// The slab (0-based) whose outline holds the point; -1 when none.
int Slab_AtPoint(const std::vector<qrt95::SlabRec>& slabs, float x, float y);

// An earlier slab whose point lies within 1 of the new one's (the overlap question); -1 none.
int Slab_SamePoint(const std::vector<qrt95::SlabRec>& slabs, const qrt95::SlabRec& s);

// The void end beams a hollow slab touches from outside: for each edge (0-based, in order), whether
// a face of a beam whose first "V" is its first or second character overlaps the edge while the
// middle of the beam's centre line lies outside the slab. One entry an edge that warns.
std::vector<int> VoidEndBeam_Check(const qrt95::SlabRec& s, const std::vector<qrt95::BeamRec>& beams);
inline const QString kVoidEndBeamWarning =
    QStringLiteral("このボイドスラブは、ボイド端部梁に接しています。\r\rボイドの端部梁は、ボイドスラブの領域内にある必要があります。"
                   "このまま続けますか？\r\r続ける→OK　取り消し描きなおす→ｷｬﾝｾﾙ");

// The ground-beam note of a new slab: 1 "地中梁接続考慮", -1 "地中梁接続無視", 0 none.
int SlabGroundBeam_Find(const qrt95::SlabRec& s, const std::vector<qrt95::BeamRec>& beams);

// The candidate void directions of a hollow slab: the two lines of the first sloped slab (斜版)
// holding the slab point (values 8 to 11, then 4 to 7), then one line per direction of its straight
// edges; each through the slab point, between the crossings nearest on each side with the outline
// shrunk by 100 (arcs included). One candidate a direction, the first kept; at most 64.
std::vector<qrt95::LineArc> VoidDir_Candidates(const qrt95::SlabRec& s, const std::vector<qrt95::AreaRec>& areas = {});

// The lines the void region is traced through: the edges of the "VF" footings that reach into the
// slab, those of the columns that do (a corner on the slab edge counts as outside), then the slab's
// own edges; at most 256.
std::vector<qrt95::LineArc> VoidRegion_Lines(const qrt95::SlabRec& s, const std::vector<qrt95::ColumnRec>& columns,
                                             const std::vector<std::vector<qrt95::LineArc>>& vfFootings = {});

} // namespace plan::slab
