#pragma once
// The view buttons of a plan window, the elements of its WariCom control array.

namespace qrt95 {

// "清" "移" "拡" "基" "縮" "undo".
enum class ViewButton { Redraw = 0, Pan = 1, ZoomBox = 2, BaseView = 3, ZoomOut = 4, Undo = 5 };

} // namespace qrt95
