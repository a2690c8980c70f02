#pragma once
// A list figure in page units with the cell labels a detail sheet places: what a list's drawing
// functions build for the sheet, the index card and the printed card, and how they are drawn.
#include "lists/common/list_figure.h"
#include "platform/core/palette.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace lists {

inline const QString kListGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kListMincho = QStringLiteral("ＭＳ 明朝");

// Width and height of a text at a font size, in page units ("ＭＳ 明朝" when mincho).
using ListTextMeasure = std::function<QSizeF(const QString& text, double size, bool mincho)>;

// A measure from a surface: its font set for each text and given back.
ListTextMeasure ListFig_SurfaceMeasure(vbui::Surface& s);

// ScrnFit of factor tenths (3 for 0.3k … 18 for 1.8k) from the window's fit sizes 1 … 12; 0 for
// a factor it lacks.
double ListFit_Of(const float* fit, int tenths);

// An index page's view at the list's drawing scale: ViewLeft, ViewTop, ViewWidth, ViewHeight
// (y up): the A4 sheet with 10 mm left and right, 7 mm above and 6.8655 mm below.
QRectF ListIndexPage_View(double zuScale);

// A cell label as a figure places it: caption, look and box in page units (top is its upper
// edge; the sheet's y axis points up).
struct ListLabelPlace {
    QString name;
    QString caption;
    double left = 0, top = 0, width = 0, height = 0;
    int fore = vb::palette::kYellow, back = 0;
    bool opaque = true, border = false;
    double size = 0;
    bool visible = true;
};

// A figure with the labels it places, in order (a label placed again takes its last place).
struct ListSheetFigure {
    ListFigure fig;
    std::vector<ListLabelPlace> labels;

    void line(double x1, double y1, double x2, double y2, int colour, int style = 0, bool xorPen = false);
    void text(const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour, double size,
              const QString& font);
    // Centred on (x, y) as Label_Put_Centre places it; left-aligned at x as Label_Put_Left. The
    // label sizes itself to its caption by the measure.
    ListLabelPlace& labelCentre(const ListTextMeasure& measure, const QString& name, const QString& caption, double x,
                                double y, int fore, int back, double size, bool opaque = true, bool border = false);
    ListLabelPlace& labelLeft(const ListTextMeasure& measure, const QString& name, const QString& caption, double left,
                              double y, int fore, int back, double size, bool opaque = true, bool border = false);
    void hide(const QString& name);
    // The label's last place, or null when none was placed.
    const ListLabelPlace* label(const QString& name) const;
};

// Draws a figure in page units at scale 1: on paper with the printer pen and black, else in colour.
void ListSheetFigure_Draw(vbui::Surface& s, const ListFigure& f, bool paper, int colour);

} // namespace lists
