#pragma once
// What stands beyond a slab's sides: the beam or column that supports a parallelogram slab past
// a side (its width goes into the side's bar-end text), and the true lengths of the sides along
// the floor's attributed areas.
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/regions/slab_clip.h"

#include <QVector>

#include <array>
#include <vector>

namespace calc {

// Boxes on a grid of cells, numbered from 0 in the order added: the boxes that may hold a point.
class SlabBoxIndex {
public:
    struct Box {
        float left, bottom, right, top;
    };
    void add(Box b);
    // The boxes holding the point, ascending.
    std::vector<int> holding(qrt95::PlanPoint at) const;
    // The boxes meeting the box (edges touching count), ascending.
    std::vector<int> meeting(Box b) const;

private:
    struct CellEntry {
        qint64 cell;
        int box;
    };
    std::vector<Box> boxes_;
    // (cell, box) of every cell a box covers, by cell once searched; a cell's boxes in the order added
    mutable std::vector<CellEntry> cells_;
    mutable bool sorted_ = true;
    static bool byCell(const CellEntry& a, const CellEntry& b) { return a.cell < b.cell; }
    void sortCells() const;
    std::vector<int> large_;   // boxes over too many cells, looked at always
};

// The floor's beams, columns (straight edges) and areas, laid out once a floor for the searches.
struct SlabSupports {
    const std::vector<qrt95::BeamRec>* beams = nullptr;
    int16_t floor = 0;   // the beams', to name the values of one a slab rests on by
    std::vector<qrt95::OutlineRow> columns;
    int16_t areaCount = 0;
    qrt95::AllAreaArrays areas;
    qrt95::CalcMarks* marks = &qrt95::noCalcMarks();
    // The beams as the search for slab edges on foundation beams takes them, and whether one is
    // named with "F" or "f" (without one no edge is marked).
    QVector<qrt95::SlabMember> edgeMembers;
    bool foundationNamed = false;

    SlabSupports();
    SlabSupports(const std::vector<qrt95::BeamRec>& beams, const std::vector<qrt95::FloorColumn>& columns,
                 const std::vector<qrt95::AreaRec>& areas, qrt95::CalcMarks& marks, int16_t floor = 0);
    size_t beamCount() const { return beams ? beams->size() : 0; }
    // The beams (0-based, in order) whose faces come near the point: the only ones whose faces
    // or body can hold it.
    std::vector<int> beamsNear(qrt95::PlanPoint at) const { return beamBoxes_.holding(at); }
    // The columns (0-based, in order) whose outlines may hold the point.
    std::vector<int> columnsNear(qrt95::PlanPoint at) const { return columnBoxes_.holding(at); }
    // Whether beam k (0-based) is named as a ground beam (BeamName_IsGroundBeam).
    bool groundBeam(int k) const { return groundBeams_[size_t(k)] != 0; }
    // The beams (0-based, in order) whose faces may share a stretch with the line or arc: those
    // whose faces' extent comes near it, and those with faces not of finite numbers.
    std::vector<int> beamsAlong(const qrt95::LineArc& e) const;
    // The beams (0-based, in order) that may lie along a slab edge, as Slab_Edge_Find takes them
    // (qrt95::SlabMembersAlong) of edgeMembers.
    std::vector<int> edgeMembersAlong(const qrt95::LineArc& edge) const;

private:
    std::vector<char> groundBeams_;
    std::vector<int> unplacedBeams_;   // beams with a face not of finite numbers
    std::vector<int> oddEdgeBeams_;    // beams with a face of a negative radius, not of finite numbers or beyond 100 km
    SlabBoxIndex beamBoxes_;     // both faces of each beam, widened by the search tolerances
    SlabBoxIndex columnBoxes_;   // each column's outline, widened the same
};

// The distinct points where the probe crosses the column outlines, in the order met: a point
// within 1 mm in x and in y of one already taken is taken once, a point on x = 0 or y = 0 not
// at all.
std::vector<qrt95::PlanPoint> Column_Crossings(const qrt95::LineArc& probe,
                                               const std::vector<qrt95::OutlineRow>& columns);

// The point 100 mm outside the middle of a side, away from the centre of its slab.
qrt95::PlanPoint SlabSide_OutsidePoint(const qrt95::LineArc& side, qrt95::PlanPoint centre);

// The first beam (1-based) whose body holds the point, 0 none.
int16_t SlabSupports_BeamAt(const SlabSupports& s, qrt95::PlanPoint at);

// The width in m of what supports the slab past side `side`: the beam 100 mm outside its middle,
// else how far the last column holding that point reaches past the side (the second crossing of
// a 1000 mm probe); 0 for nothing. The beam's outline and the probe are marked.
float Edge_SupportWidth(const qrt95::LineArc& side, qrt95::PlanPoint centre, const SlabSupports& s);

// The length in m of each side along the floor's areas (the plan length off every area).
std::array<float, 4> Slab_EdgeTrueLengths(const std::array<qrt95::LineArc, 4>& sides, const SlabSupports& s);

// The sides laid out again at their true lengths from the first corner, each keeping its
// direction; the fourth closes the figure.
std::array<qrt95::LineArc, 4> Outline_ChainTrueLengths(const std::array<qrt95::LineArc, 4>& sides,
                                                       const std::array<float, 4>& lengths);

} // namespace calc
