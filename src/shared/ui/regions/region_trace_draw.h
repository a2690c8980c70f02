#pragma once
// Region tracing on the plan canvas: the walk drawn as it goes and a failure reported.
#include "platform/core/vbarray.h"
#include "shared/model/regions/region_trace.h"

namespace qrt95 {

// Traces the region around the click from the elements, drawing its progress on the current plan
// canvas and its magnifier windows; a failure shows "領域作成失敗". The start element's flag
// (1-based, the caller's array) is set to 1.
RegionTraceResult Region_Trace_Draw(float px, float py, const std::vector<LineArc>& elements,
                                    vb::Array1<int16_t>& startFlags);

} // namespace qrt95
