#pragma once
// The loop builders: from the grown outline of a member and the work regions it meets, the closed
// loops a new excavation region may take.
//   Earth_RegionLoop_Make (mats) and Earth_DomaLoop_Make (slabs on grade): one builder, walking
//   along the boundaries of the regions met; the slab builder also walks along the grown outline.
//   Earth_AreaLoop_Make (footings, strips, beams; stripping): the grown outline less the regions
//   it meets.
// Each empties UsedArea and fills it with the regions met. Marks go to the hook only.
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_work.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qrt95 {

struct PitLoops {
    std::vector<std::vector<LineArc>> loops;   // in walking order
    int FreePointCount = 0;                    // free points left (region builders), crossings found (area maker)
    QString traceMessage;                      // the fallback trace's message, "" when none
};

// The settings that tell the two region builders apart.
struct RegionLoopSettings {
    int loopEdgesMax = 128;      // a loop past this is dropped
    bool walkOutline = false;    // outline pieces join the merged edges
    bool markPhases = false;     // the slab builder's extra marks

    static RegionLoopSettings region() { return {}; }
    static RegionLoopSettings doma() { return {600, true, true}; }
};

PitLoops Earth_RegionLoop_Build(std::span<const LineArc> member, std::span<const LineArc> outline, PitWorkLists& w,
                                const RegionLoopSettings& settings, const PitMarkHook* marks = nullptr);

inline PitLoops Earth_RegionLoop_Make(std::span<const LineArc> member, std::span<const LineArc> outline,
                                      PitWorkLists& w, const PitMarkHook* marks = nullptr)
{
    return Earth_RegionLoop_Build(member, outline, w, RegionLoopSettings::region(), marks);
}

inline PitLoops Earth_DomaLoop_Make(std::span<const LineArc> member, std::span<const LineArc> outline,
                                    PitWorkLists& w, const PitMarkHook* marks = nullptr)
{
    return Earth_RegionLoop_Build(member, outline, w, RegionLoopSettings::doma(), marks);
}

// What a loop walk asks of the next point (any hook may be empty): edgeTried before a merged
// edge is looked at, skip for an edge through B the walk may not take, pointTried before a
// free point is looked at on an edge through B, accept for a free point on such an edge, and
// lastWord to change the targets found along an edge before they count.
struct PitWalkRules {
    std::function<void(const LineArc& along)> edgeTried;
    std::function<bool(const LineArc& along)> skip;
    std::function<void(PlanPoint f)> pointTried;
    std::function<bool(const LineArc& along, PlanPoint f)> accept;
    std::function<void(const LineArc& along, std::vector<PlanPoint>& targets, std::vector<float>& keys)> lastWord;
};

// The step a walk takes from its last edge A → B.
struct PitWalkStep {
    size_t along = 0;    // the merged edge walked along
    PlanPoint target;    // the free point reached
    LineArc edge;        // the piece of that edge from B to the target
};

// The next point of a loop walk: on the first merged edge through B that leads to an accepted
// free point (other than A and B), the one nearest B along it; none when no edge does.
std::optional<PitWalkStep> Pit_NextPoint_Find(const std::vector<LineArc>& merged, const std::vector<PlanPoint>& free,
                                              PlanPoint A, PlanPoint B, const PitWalkRules& rules);

// Sets the flag of the first listed element equal to e (Element_Same_Check); false when none.
bool Earth_SameElement_Mark(const LineArc& e, const std::vector<LineArc>& list, std::vector<char>& flags);

inline constexpr int kAreaLoopEdgesMax = 192;
inline constexpr int kAreaLoopTraceMax = 192;

PitLoops Earth_AreaLoop_Make(std::span<const LineArc> outline, PitWorkLists& w, const PitMarkHook* marks = nullptr);

} // namespace qrt95
