#pragma once
// The colours of the list windows, as &HBBGGRR values.

namespace lists {

inline constexpr int kListOlive = 0x008080;      // a complete mark's figure
inline constexpr int kListYellow = 0x00FFFF;     // an incomplete mark's figure; texts on the sheet
inline constexpr int kListDarkBlue = 0x800000;   // the sheet's back
inline constexpr int kListRed = 0x0000FF;
inline constexpr int kListBlue = 0xFF0000;
inline constexpr int kListWhite = 0xFFFFFF;

} // namespace lists
