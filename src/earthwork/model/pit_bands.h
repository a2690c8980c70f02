#pragma once
// Barrier bands along the overall excavations and the compaction of the excavation list.
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_work.h"

#include <QStringList>

namespace qrt95 {

inline constexpr float kSouHoriBandWidth = 5000;

// Along the outside of every overall-excavation region, one band 5000 wide per edge (none where
// the band's middle lies inside an overall excavation), each appended to WorkArea and, as a
// barrier region (label "", depth "0", colour 0), to NGRArea; then the parallel-line records are
// emptied. A band past the limit of either list is not appended: the message says which region.
QStringList Earth_SouHoriAuto_Make(EarthworkState& s, PitWorkLists& w, const PitMarkHook* marks = nullptr);

// The band of edge c (0-based) of an outline and its grown copy.
std::vector<LineArc> SouHori_Band(const LineArc& edge, const LineArc& grown);

// When WorkArea is empty: one band 1000 wide outside each site line (the site lines taken as one
// closed outline), appended to WorkArea with the empty label. A message when they cannot be grown.
QStringList Earth_SekouBand_Make(const EarthworkState& s, PitWorkLists& w, const PitMarkHook* marks = nullptr);

// Keeps the excavation regions whose depth has a value above 0, in order; each keeps its stripping
// record (DomaHydo at the same index).
void Earth_NGRArea_Compact(EarthworkState& s);

// DomaHydo padded with empty records to one per excavation region.
void Earth_StripRecords_Sync(EarthworkState& s);

} // namespace qrt95
