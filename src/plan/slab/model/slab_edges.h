#pragma once
// The edge kinds of a slab: "A" anchor, "E" end, "P" pass, "" none. A new slab's edges are judged
// from what lies just beyond them; a click on an edge's letter moves it one step round the cycle.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/slab_file.h"

#include <vector>

namespace plan::slab {

inline constexpr float kEdgeProbeOffset = 100.0f;   // outward probe, inward mark line
inline constexpr float kEdgeMarkShift = 50.0f;      // mark point: left and up of the inward middle
inline constexpr float kEdgePickDistance = 300.0f;

// A → P → E → none → A.
QString SlabEdgeKind_Next(const QString& kind);

// What the judgement looks at, each as a closed outline: the columns, walls and beams (their
// side lines closed by end lines), the slabs of the floor (the new one included) and the stair
// areas, tested in that order.
struct SlabJudgeScene {
    std::vector<std::vector<qrt95::LineArc>> members;   // columns, then walls, then beams
    std::vector<qrt95::SlabRec> slabs;
    std::vector<std::vector<qrt95::LineArc>> stairs;
};

// Judges every edge of s and places its mark: beyond a member, a hollow slab or a stair "A",
// beyond another slab none, beyond nothing "E".
void SlabEdgeKind_Judge(qrt95::SlabRec& s, const SlabJudgeScene& scene);

// The edge (0-based) a click at (x, y) toggles: the first one nearer than 300 both to the edge
// and to its middle; -1 when none.
int SlabEdgeKind_PickEdge(const qrt95::SlabRec& s, float x, float y);

// Four straight edges whose diagonals differ by less than 1.
bool SlabRec_IsRectangle(const qrt95::SlabRec& s);

// The middle of an edge: the mean of a line's ends, the point half-way round an arc.
void SlabEdge_Middle(const qrt95::LineArc& e, float& mx, float& my);

// True when (x, y) lies inside the closed outline.
bool Outline_Contains(const std::vector<qrt95::LineArc>& outline, float x, float y);
std::vector<qrt95::LineArc> SlabRec_Outline(const qrt95::SlabRec& s);
// The outline moved by distance (positive inwards); at most 256 edges.
std::vector<qrt95::LineArc> Outline_Offset(const std::vector<qrt95::LineArc>& outline, float distance);

} // namespace plan::slab
