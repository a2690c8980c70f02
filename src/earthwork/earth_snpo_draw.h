#pragma once
// Dimensions and centred labels of the earthwork plans, on the canvas or the page.
#include "earthwork/earth_sheet.h"

#include <QString>
#include <vector>

namespace qrt95 {

// The dimension font of the earthwork plans.
inline const QString kDokojiFontName = QStringLiteral("ＭＳ ゴシック");

// The label of a dimension: its length text read as a number, whole (halves away from zero),
// "" when that is 0.
QString Earth_SnpoLabel_Text(const QString& lengthText);

// Where a dimension's label starts and at what angle: turned so that it never reads upside down
// (the ends exchanged where it turns), centred on (mx, my), lifted off the line by its height.
struct EarthSnpoPlace {
    double angle = 0;
    double tx = 0, ty = 0;
};
EarthSnpoPlace Earth_SnpoText_Place(EarthDrawSheet& sheet, const QString& label, double size, float& x1, float& y1,
                                    float& x2, float& y2, double mx, double my);

// The dimension from (x1, y1) to (x2, y2): its line, a circle of radius 50 at each end and the
// length label along the line. On the canvas all in the colour; on the page the label in the
// stroke font, black. The ends come back exchanged where the label turned. On a printer sheet it
// is `Earth_Snpo_Print`.
void Earth_Snpo_Draw(EarthDrawSheet& sheet, const QString& lengthText, double size, int32_t colour, float& x1, float& y1,
                     float& x2, float& y2);

// The text centred on x, its top at y, at ViewRitu x size points in the earthwork font.
void Earth_CenterText_Draw(EarthDrawSheet& sheet, double x, double y, const QString& text, double size, int32_t colour);

// The place a text takes, in plan mm (y up): its left, its bottom, its width and height.
struct EarthTextBox {
    double left = 0, bottom = 0, width = 0, height = 0;
    bool overlaps(const EarthTextBox& o) const
    {
        return left < o.left + o.width && o.left < left + width && bottom < o.bottom + o.height &&
               o.bottom < bottom + height;
    }
};
// The box of a text of width w and height h with its top left at (x, y).
inline EarthTextBox Earth_TextBox(double x, double y, double w, double h) { return {x, y - h, w, h}; }
// How far up (a negative value down) a text box is moved so that it covers none of the boxes
// taken: 0 where it covers none; else the least of whole text heights, up to 8 either way, after
// which it covers none and its middle stays inside the outline; where the outline has no such
// place, the least after which it covers none; 0 where there is none.
double Earth_TextBox_Clear(const EarthTextBox& box, const std::vector<EarthTextBox>& taken,
                           const std::vector<LineArc>& outline);

} // namespace qrt95
