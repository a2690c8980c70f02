#pragma once
// A list figure in page units with the cell labels it places on a detail sheet, the measure its
// texts are placed by, and the pieces a page frame is drawn of (boxes, lines, the title band).
#include "lists/common/list_figure.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace lists {

inline const QString kListGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kListMincho = QStringLiteral("ＭＳ 明朝");

// Width and height of a text at a font size, in the surface's units ("ＭＳ 明朝" when mincho).
using ListMeasure = std::function<QSizeF(const QString& text, double size, bool mincho)>;
// A measure from a surface: its font set for each text and given back.
ListMeasure ListFig_SurfaceMeasure(vbui::Surface& s);

// ScrnFit of factor tenths (3 for 0.3k … 10 for k, up to 18); fit[1] is 0.3k … fit[12] 1.8k.
double ListFit_Of(const float* fit, int tenths);

// A cell label of a detail sheet as a figure places it: caption, look and box in page units (top
// is its upper edge; the sheet's y axis points up).
struct ListLabelPlace {
    QString name;
    QString caption;
    double left = 0, top = 0, width = 0, height = 0;
    int fore = 0x00FFFF, back = 0;
    bool opaque = true, border = false;
    double size = 0;
    bool visible = true;
};

// A figure with the labels it places, in order (a label placed again takes its last place).
struct ListLabelFigure {
    ListFigure fig;
    std::vector<ListLabelPlace> labels;

    void line(double x1, double y1, double x2, double y2, int colour, int style = 0, bool xorPen = false);
    void text(const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour, double size,
              const QString& font);
    // Centred on (x, y) as Label_Put_Centre places it; left-aligned at x as Label_Put_Left.
    ListLabelPlace& labelCentre(const ListMeasure& measure, const QString& name, const QString& caption, double x,
                                double y, int fore, int back, double size, bool opaque = true, bool border = false);
    ListLabelPlace& labelLeft(const ListMeasure& measure, const QString& name, const QString& caption, double left,
                              double y, int fore, int back, double size, bool opaque = true, bool border = false);
    void hide(const QString& name);
    // The label's last place, or null when none was placed.
    const ListLabelPlace* label(const QString& name) const;
};

// A box from (x, y) extending w by h, a line and a text hanging from its top left corner.
void ListFigBox_Add(ListFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1);
void ListFigLine_Add(ListFigure& f, double x1, double y1, double x2, double y2, int colour, int style = 0);
void ListFigText_Hang(ListFigure& f, const QString& t, double x, double top, int colour, double size,
                      const QString& font);

// A grid of card boxes, rows from the bottom at y = bottom, columns from x = 0.
void ListFigCardBoxes_Add(ListFigure& f, int rows, int columns, double cardW, double cardH, double bottom, int colour,
                          int width = 1);

// The title band along the bottom of a list page, from (0, 0) length long: the title, the page
// number, "工事名称" with the job name and the scale text, with their separators. Its height is
// that of the font's name at bandSize; the scale text is placed by its width at scaleSize and
// printed at scalePrint (0: scaleSize).
struct ListTitleBand {
    QString title, kojiMei, font;
    int pageNo = 1, pageCount = 1, scale = 1;
    int colour = 0;
    double length = 0;
    double bandSize = 0, titleSize = 0, jobSize = 0, scaleSize = 0, scalePrint = 0;
};
// Draws the band and gives its height.
double ListTitleBand_Draw(ListFigure& f, const ListTitleBand& band, const ListMeasure& measure);

} // namespace lists
