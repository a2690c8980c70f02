#pragma once
// Dimensions and centred labels of the earthwork plans, on the canvas or the page.
#include "earthwork/earth_sheet.h"

#include <QString>
#include <optional>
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
// The place the dimension's length label takes on the sheet, as `Earth_Snpo_Draw` writes it at
// that size; none without a label.
std::optional<EarthTextBox> Earth_SnpoLabel_Box(EarthDrawSheet& sheet, const QString& lengthText, double size,
                                                float x1, float y1, float x2, float y2);

// How far up (a negative value down) a text box is moved so that it covers none of the boxes
// taken: 0 where it covers none; else the least of whole text heights, up to 8 either way, after
// which it covers none and its middle stays inside the outline; where the outline has no such
// place, the least after which it covers none; 0 where there is none.
double Earth_TextBox_Clear(const EarthTextBox& box, const std::vector<EarthTextBox>& taken,
                           const std::vector<LineArc>& outline);

// The labels of one plan sheet, canvas or page, as they are placed: the texts taken stay where
// they are written; a depth placed later and a region's offset dimension keep off them.
class EarthLabelLayout {
public:
    void take(const EarthTextBox& b) { taken_.push_back(b); }
    // The text with its top left at (x, y) in the sheet's current font.
    void takeText(const EarthDrawSheet& sheet, double x, double y, const QString& text);
    const std::vector<EarthTextBox>& taken() const { return taken_; }
    // How far up (down when negative) the text with its top left at (x, y) in the sheet's current
    // font is moved off the texts taken: `Earth_TextBox_Clear`.
    double shift(const EarthDrawSheet& sheet, double x, double y, const QString& text,
                 const std::vector<LineArc>& outline) const;
    // The offset dimension of a region, from (x1, y1) to (x2, y2), with its length label at the
    // size, one end on a straight edge of the outline: where its line, an end circle or its label
    // touches a text taken, slid along that edge, square to itself and by its length short of the
    // edge's ends, to the nearest clear place within 50 m; left where it is clear or no clear place
    // is found.
    void dimensionClear(EarthDrawSheet& sheet, const QString& lengthText, double size, float& x1, float& y1,
                        float& x2, float& y2, const std::vector<LineArc>& outline) const;

private:
    std::vector<EarthTextBox> taken_;
};

} // namespace qrt95
