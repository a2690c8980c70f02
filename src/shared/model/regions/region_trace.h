#pragma once
// The closed region around a click point, traced from the lines and arcs that a window hands
// over: a ray straight down finds the start element, then the walk turns as far left as it can at
// every crossing until it is back at the start point, keeping the click on its left.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qrt95 {

inline constexpr int kTracePiecesMax = 150;        // most pieces in one region
inline constexpr float kTraceRayLength = 100000;   // the search ray, straight down from the click
inline constexpr float kTraceAreaMin = 0.1f;       // m²; smaller regions are refused

// Why a trace failed; every failure has a message.
enum class TraceFailure { None, NoElement, DeadEnd, TooManyPieces, TooSmall };

struct RegionTraceResult {
    std::vector<LineArc> pieces;   // the region in walking order, anticlockwise; empty on failure
    float innerX = 0, innerY = 0;  // a point inside (also set by a region refused as too small)
    bool innerSet = false;
    int startElement = 0;          // 1-based index of the element under the click, 0 when none
    TraceFailure failure = TraceFailure::None;
    std::vector<LineArc> traced;   // the pieces walked, also when it failed (for redrawing them)

    int16_t flag() const { return failure == TraceFailure::None ? 0 : 1; }
    bool showsMessage() const { return failure != TraceFailure::None; }
};

// Progress of a trace: a piece to draw in a colour (&HBBGGRR).
using TraceDrawHook = std::function<void(const LineArc& piece, int32_t colour)>;

// Traces the region around (px, py) from elements 1..n (elements[0] is element 1).
RegionTraceResult Region_Trace(float px, float py, const std::vector<LineArc>& elements,
                               const TraceDrawHook& draw = {});

// All distinct crossing points (1 mm rule) of one element with elements 1..n in element order,
// first point before second; mode as Element_Intersect_D takes it.
void Element_Crossings_Collect(int16_t mode, const LineArc& e, const std::vector<LineArc>& elements,
                               std::vector<float>& xs, std::vector<float>& ys);

// The nearest listed crossing on each side of the point of the element. A line: A (start) on the
// side of the first listed point, B (end) on the other. An arc: A behind, B ahead in the sense of
// its sweep. A side without points is (0, 0).
PlanEnds Element_PieceEnds_AtPoint(PlanPoint at, const std::vector<float>& xs, const std::vector<float>& ys,
                                   const LineArc& e);

} // namespace qrt95
