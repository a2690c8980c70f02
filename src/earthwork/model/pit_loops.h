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

// Sets the flag of the first listed element equal to e (Element_Same_Check); false when none.
bool Earth_SameElement_Mark(const LineArc& e, const std::vector<LineArc>& list, std::vector<char>& flags);

inline constexpr int kAreaLoopEdgesMax = 192;
inline constexpr int kAreaLoopTraceMax = 192;

PitLoops Earth_AreaLoop_Make(std::span<const LineArc> outline, PitWorkLists& w, const PitMarkHook* marks = nullptr);

} // namespace qrt95
