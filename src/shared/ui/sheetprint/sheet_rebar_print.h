#pragma once
// The rebar calculation sheet on the printer: one page per call, its own print
// document, with the rows, the diameter marks and the per-diameter total blocks.
#include "platform/core/currency.h"
#include "shared/model/sheets/sheet_file.h"

#include <cstdint>

namespace qrt95 {

// Prints page p (rows 40·(p − 1) + 1 to 40·p) of the rebar sheet of element kind
// `kind` and floor index `floor`. mech holds each row's mechanical anchorage count
// (the caller keeps it beside the rows; rows it lacks count 0). The last used row is
// found with Sheet_LastRow3; a sheet without one prints nothing.
void Sheet_Rebar_Print(int16_t kind, int16_t floor, int16_t page, const vb::Array1<SheetRow>& rows,
                       const vb::Array1<vb::Currency>& mech);

} // namespace qrt95
