#pragma once
// A strip footing's outline on the earthwork plans: its faces, the lines closing its ends and
// its reference line, on the canvas in its colour or on the page in black.
#include "earthwork/earth_sheet.h"
#include "earthwork/model/earth_structure.h"

namespace qrt95 {

void Earth_StripFooting_Draw(EarthDrawSheet& sheet, const NunoKisoRec& strip, int32_t colour);

} // namespace qrt95
