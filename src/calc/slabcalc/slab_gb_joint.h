#pragma once
// The edge rows of a slab or slab on grade resting on ground beams: where the ground beam's top
// lies below the slab, the part between is poured with the slab. Per strip of beam top under the
// slab's edges (on a beam named with "F" or "f"): the joint concrete, the joint formwork below
// the slab, the walls standing in the joint, the joint reinforcement; then the formwork of the
// slab's free outer edges.
#include "calc/slabcalc/ground_slab_perimeter.h"
#include "calc/slabcalc/slab_floor.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_rows.h"
#include "calc/slabcalc/slab_strips.h"
#include "calc/slabcalc/slab_supports.h"
#include "calc/family/calc_run.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace calc {

enum class SlabEdgeCalc { Slab, GroundSlab };

// A beam name that counts as a ground beam for the edge rows: "F" or "f" in it.
bool BeamName_HasF(const QString& name);

// The level the joint heights are measured from, mm: the floor's "GCL" entry plus the level
// offset of the first level area ("水平") holding the slab point; for slabs 0 from floor 6 on.
float SlabJoint_BaseLevel(SlabEdgeCalc calc, const qrt95::SlabRec& slab, const std::vector<qrt95::AreaRec>& areas,
                          int16_t floor, const qrt95::JobSettings& settings);

// A wall's piece inside a strip: its length text and the parts of its two sides opposite it.
struct SlabWallPiece {
    qrt95::SheetFormula lengthText;
    qrt95::LineArc sideA, sideB;
};

// The walls inside the strip deducted from the joint concrete (thickness × piece × H), one row a
// piece; walls after `wallFileCount` are wall-column parts ("壁柱埋没差引"). Each piece is marked.
// `wallFloor` is the walls' floor, by which a wall's values its reader could not read are named.
std::vector<SlabWallPiece> SlabJoint_WallDeductions(const SlabBeamStrip& strip, float H,
                                                    const std::vector<qrt95::WallRec>& walls, size_t wallFileCount,
                                                    SlabRows& rows, qrt95::CalcMarks& marks = qrt95::noCalcMarks(),
                                                    int16_t wallFloor = 0);

// The joint formwork the pieces cover: for a slab "▲壁に計上" rows and the pairs the wall
// calculation deducts; for a slab on grade the length of the pieces flush with exactly one long
// side of the strip, added to outerWallLength.
void SlabJoint_WallFormwork(SlabEdgeCalc calc, const SlabBeamStrip& strip, float H,
                            const std::vector<SlabWallPiece>& pieces, SlabRows& rows, QVector<qrt95::BemWallPair>& pairs,
                            float& outerWallLength);

// The joint reinforcement of a strip from the beam's mark: receiving main bars along the strip
// and reinforcing stirrups across the beam. L2 is the job's lap length in d.
void SlabJoint_BarRows(const SlabBeamStrip& strip, const qrt95::BeamMarkRecord& mark, float H, float thick,
                       const qrt95::SheetDimension& L2, SlabRows& rows);

// "外周型枠": the slab's edges whose point 500 mm beyond the widest strip beam lies in no slab of
// the floor and no beam (SlabEdges_Outside), straight and curved apart, times the thickness text.
void Slab_PerimeterFormRows(const qrt95::SlabRec& slab, const qrt95::SheetFormula& thickText, float widestStripBeam,
                            const std::vector<qrt95::OutlineRow>& slabOutlines, const SlabSupports& supports,
                            SlabRows& rows);

// What the edge step reads of the floor: its records and settings, the beams as supports (with
// the painter) and the outlines of all its slabs.
struct SlabEdgeFloor {
    const SlabFloor& floor;
    const qrt95::JobSettings& settings;
    const SlabSupports& supports;
    const std::vector<qrt95::OutlineRow>& slabOutlines;
};

// What the edge rows leave for the rest of the calculation.
struct SlabEdgeRowsResult {
    std::vector<SlabBeamStrip> strips;    // the slab's strips, recorded for the floor
    std::optional<float> jointHeight;     // H of the last strip whose beam has a mark
    float outerWallLength = 0;            // m, slabs on grade
    bool beamListUnusable = false;        // a ground beam under the slab, the beam list missing or damaged
    bool wallsDamaged = false;            // a joint to deduct walls from, the wall file damaged
    QString beamName;                     // that ground beam

    // What the perimeter of a slab on grade reads.
    SlabEdgeFacts facts() const;
};

// The edge step of one slab: nothing unless the slab lies on ground beams (Slab_Edge_Find
// reports 1). A slab's free outer edges get "外周型枠" when the last H is above 0; a slab on
// grade leaves its perimeter to its own step.
SlabEdgeRowsResult Slab_EdgeRows(SlabEdgeCalc calc, const qrt95::SlabRec& slab, const SlabIdentity& id,
                                 const SlabEdgeFloor& floor, SlabRows& rows,
                                 std::vector<qrt95::BeamTopStripRec>& recorded, QVector<qrt95::BemWallPair>& pairs);

// Why a slab on a ground beam cannot be calculated: the floor's beam list is missing or damaged.
QString SlabJoint_BeamListText(const QString& file, bool found, const QString& slab, const QString& beam);
// Why walls cannot be deducted from a slab's joint: the floor's wall file holds lines that make
// no wall (the first of them named).
QString SlabJoint_WallFileText(const QString& file, int wall, const QString& slab, const QString& beam);
// The stop of a floor whose beam list or wall file a slab on a ground beam needs (Slab_EdgeRows'
// report); none when the edge rows went through.
std::optional<CalcFailure> SlabJoint_Failure(const SlabFloor& floor, const QString& slab,
                                             const SlabEdgeRowsResult& edge);

} // namespace calc
