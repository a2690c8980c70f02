#include "shared/ui/canvas/canvas_sheet_labels.h"

#include "platform/core/palette.h"
#include "shared/ui/canvas/canvas_text.h"

namespace qrt95 {

namespace {
constexpr double kTypeLabelSize = 6;
constexpr int32_t kTypeLabelColour = vb::palette::kRed;
} // namespace

PlanLabelSink CalcSheet_PlanLabels()
{
    return [](double x, double y, const QString& text) { Label_Text_Draw(x, y, text, kTypeLabelSize, kTypeLabelColour); };
}

} // namespace qrt95
