#pragma once
// The width of the wall or beam under a click, drawn as a dimension across it.
#include "shared/model/geom/member_piece.h"

#include <cstdint>
#include <span>

namespace vbui { class Form; }

namespace qrt95 {

// The dimension between the feet of the click on the two sides of the member holding it (the
// only member of a list of one), in the colour, on form's Picture1; its text runs along the
// dimension, centred. Nothing when no member holds the click.
void Width_Dim_Draw(vbui::Form& form, float X, float Y, int32_t colour, int16_t count,
                    std::span<const MemberPiece> members);
// The same on the current form.
void Width_Dim_Draw(float X, float Y, int32_t colour, int16_t count, std::span<const MemberPiece> members);

} // namespace qrt95
