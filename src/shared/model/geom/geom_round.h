#pragma once
// Sheet rounding of quantities (Round_ToUnit, Fmt_2dec) for the geometry: one implementation
// with the formula layer.
#include "shared/model/formula/rounding.h"
