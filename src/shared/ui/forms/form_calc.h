#pragma once
// The on-screen calculator panel: layout, placement beside the clicked point, the list-cell entry,
// the entry history; and the quarter test that places the floating panels and end buttons.
#include <QLineF>
#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

namespace vbui {
class Control;
class Form;
class Label;
class Surface;
}

namespace qrt95 {

// ---- quarter test ----
// The visible area of a canvas in its user scale (y axis up).
struct CanvasArea {
    double xl = 0, xr = 0, yt = 0, yb = 0, cx = 0, cy = 0;
};
// signedHeight: bottom and centre from ScaleTop + ScaleHeight (the plan canvas); otherwise from
// ScaleTop − |ScaleHeight| (the list sheet). Both agree on a y-up scale.
CanvasArea visibleArea(const vbui::Surface& canvas, bool signedHeight = true);

// A lower left (the centre included), B upper left, C upper right, D lower right; None on the
// vertical centre line above the centre or the horizontal one right of it.
enum class Quarter { None, A, B, C, D };
Quarter quarterOf(const CanvasArea& area, double x, double y);

enum class Corner { TopRight, BottomRight, BottomLeft, TopLeft };
// Puts a control with its edges `gap` inside the corner of the area.
void placeInCorner(vbui::Control& control, const CanvasArea& area, Corner corner, double gap);
// Corner diagonally opposite the point's quarter (calculator, keyboard): A→TopRight, B→BottomRight,
// C→BottomLeft, D→TopLeft. Returns false (control not moved) for a point in no quarter.
bool placeOpposite(vbui::Control& control, const CanvasArea& area, double x, double y, double gap);
// Corner of the point's own quarter (end buttons): A→BottomLeft, B→TopLeft, C→TopRight, D→BottomRight.
bool placeSame(vbui::Control& control, const CanvasArea& area, double x, double y, double gap);

// ---- calculator ----
// Builds the panel on the window (from its load handler, while the canvas measures in twips).
void CalcPicture_Layout(vbui::Form& form);
// On CurForm: hides SijiEndCom, shows the panel opposite the point of Picture1, empties the entry box.
void CalcPicture_Show(float x, float y);
// The same, in the first corner as clearCorner takes it where the panel covers none of the
// segments (Picture1's scale), else where it covers least of them.
void CalcPicture_Show(float x, float y, const QVector<QLineF>& keepClear);
// On CurForm: shows the panel opposite the point of the list sheet Picture2; when the window's
// CalcKeepClear gives rectangles, on Picture1 clear of them (the point taken over to Picture1).
void CalcPicture_ListPlace(float x, float y);
// On CurForm: shows the panel on the canvas Picture1 (taking it off the list sheet) in the corner
// opposite the point's quarter (a point of Picture1's scale), else in the first other corner, where
// it meets none of `keepClear` (Picture1 pixels); where each corner meets one, in the corner where it
// covers least of them. The entry box is emptied, shown and focused as above.
void CalcPicture_ListPlace(float x, float y, const QVector<QRect>& keepClear);
// The corner for a box of `size` inside `area` (both pixels), `gap` in from its edges: `first`
// when it meets none of `keepClear`, else the first of TopRight, BottomRight, BottomLeft, TopLeft
// that meets none, else the one covering least of them.
QRect clearCorner(const QRect& area, const QSize& size, int gap, Corner first, const QVector<QRect>& keepClear);
// The same for segments (pixels), least meaning the shortest length covered.
QRect clearCorner(const QRect& area, const QSize& size, int gap, Corner first, const QVector<QLineF>& keepClear);
// On CurForm (the wall window): shows SlitKsanPicture at the left edge, away from the point.
void SlitKsanPicture_Show(float x, float y);
// Puts a confirmed entry at the top of the history unless it is empty or already there.
void CalcDspCombo_Add(vbui::Form& form, const QString& text);
// On CurForm: a panel standing over the cell (the cell on the panel's picture or on a picture
// inside it) moves into the first corner of its picture clear of it (and, on Picture1, of
// CalcKeepClear), else where it covers least; a panel clear of it stays.
void CalcPicture_ClearOf(const QWidget& cell);
// Opens a cell label of a list window for entry (the fourth argument is not used); the panel
// is kept off the cell (CalcPicture_ClearOf).
void ListEdit_Open(vbui::Form& form, vbui::Label& cell, const QString& text, const QString& value,
                   const QString& prompt, float fontSize);

// The characters keys 0..19 append to the entry ("" for 16 confirm and 17 backspace).
QString CalcKey_Text(int index);
// What a key does to the entry text: appends its character; 17 (BS) first moves a kept previous
// entry into an empty entry (emptying calcMaeText), then deletes the last character.
// Returns false, changing nothing, for key 16 (confirm) and unknown keys.
bool CalcKey_Apply(int index, QString& calcText, QString& calcMaeText);

} // namespace qrt95
