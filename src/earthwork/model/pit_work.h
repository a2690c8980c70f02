#pragma once
// The region lists the excavation builders work against (WorkArea: the regions a new region must
// respect; UsedArea: those the outline being built meets) and their services: the used-region
// writer, the free-point filter, the four-ray trace of a region round a point and the append of a
// finished loop. Not saved.
#include "earthwork/model/pit_marks.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxWorkAreas = 1400;      // work regions
inline constexpr int kMaxWorkAreaEdges = 192;

struct WorkAreaRec {
    QString label;
    std::vector<LineArc> edges;
};

struct UsedAreaRec {
    int no = 0;                  // 1-based number of the WorkArea region
    std::vector<LineArc> edges;  // its outline when it was added
};

struct PitWorkLists {
    std::vector<WorkAreaRec> WorkArea;
    std::vector<UsedAreaRec> UsedArea;

    // The used outlines alone, for the tests on shared boundaries (kept in step by the adder).
    std::vector<std::vector<LineArc>> usedOutlines;

    void clearUsed();
};

// Adds WorkArea region k (1-based) to UsedArea unless it is there already.
void Earth_UsedRegion_Add(PitWorkLists& w, int k);

// The points (in order) that coincide (1 mm rule) with the start point of no edge of the regions
// nor of the elements.
std::vector<PlanPoint> Earth_FreePoints_Filter(const std::vector<PlanPoint>& points,
                                               const std::vector<std::vector<LineArc>>& regions,
                                               std::span<const LineArc> elements);

// The region round a point found by four rays: the rays and what they met (for flashing), the
// three or four elements found, the closed region (empty when the collection failed), and the
// message when no region can be traced here.
struct ClickRegionTrace {
    std::vector<LineArc> found;
    std::vector<LineArc> region;   // 3 or 4 edges
    QString message;               // "この位置で領域指定はできません" when it fails with a message
};
inline constexpr const char* kClickRegionTitle = "領域指定エラー";
ClickRegionTrace Earth_ClickRegion_Trace(PlanPoint at, const std::vector<LineArc>& elements,
                                         const PitMarkHook* marks = nullptr);

// `Earth_WorkRegion_Draw`: appends the outline to WorkArea (its label left empty) when the diagonal
// of its bounding box is over 100, and marks it; false when dropped (too small or the list full).
bool Earth_WorkRegion_Append(PitWorkLists& w, std::span<const LineArc> edges, int32_t colour,
                             const PitMarkHook* marks = nullptr);

// The diagonal of an outline's bounding box (arcs cut into 10 chords).
float PitOutline_Diagonal(std::span<const LineArc> edges);

// The point of e at distance r from p (the circle about p crossing e); (0, 0) when none.
PlanPoint Pit_ProbeAt(PlanPoint p, float r, const LineArc& e);
// The length in metres (0.01) of e between a and b; 0 when it cannot be measured.
float Pit_PartLength(const LineArc& e, PlanPoint a, PlanPoint b);

// Items in ascending order of their keys by the exchange sort of Points_Order (each later item
// with a strictly smaller key swapped into the place).
template <typename T, typename Key>
void Pit_OrderByKey(std::vector<T>& items, std::vector<Key>& keys)
{
    const size_t n = items.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(items[i], items[j]);
            }
}

// Two plan points coincide when each coordinate differs by less than 1 (truncated difference 0).
bool Pit_SamePoint(PlanPoint a, PlanPoint b);
bool Pit_PointListed(const std::vector<PlanPoint>& list, PlanPoint p);

} // namespace qrt95
