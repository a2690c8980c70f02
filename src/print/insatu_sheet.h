#pragma once
// The drawing print's page of one plan drawing is the shared PlanSheet; its colours.
#include "shared/ui/planprint/plan_sheet.h"
#include "platform/core/palette.h"

#include <cstdint>

namespace insatu {

using qrt95::kNoPreview;
using qrt95::PlanSheet;
using qrt95::PrintStopped;

inline constexpr int32_t kBlue = qrt95::kPlanSheetBlue;
inline constexpr int32_t kBlack = vb::palette::kBlack;
using vb::palette::kRed;
inline constexpr int32_t kWhite = qrt95::kPlanSheetWhite;
using vb::palette::kLightGrey;
inline constexpr int32_t kOlive = vb::palette::kDarkYellow;
inline constexpr int32_t kSlabHatch = 0x80C0FF;   // RGB(255, 192, 128)
inline constexpr int32_t kLevelHatch = 0xFFFF80;  // RGB(128, 255, 255)

} // namespace insatu
