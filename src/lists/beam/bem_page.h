#pragma once
// The beam list's index page and detail sheet as drawings: the page frame with its card grid, the
// card centres of a page's six marks, where a detail sheet opens and at what scale, and the two
// drawing calls of the window: an index page of a list of marks, and a mark's detail sheet.
#include "lists/beam/bem_card.h"

#include <QRectF>
#include <vector>

namespace lists {

inline constexpr double kBemZuScale = 75;   // BemZuScale: the list is drawn at 1:75
inline constexpr int kBemCardsPerPage = 6;

// The card grid a frame fixes (the screen's, or the printer's set).
struct BemPageGeom {
    double headH = 0;    // HeadH: the title band
    double cardX0 = 0;   // CardX0: the first card column's left edge
    double cardY0 = 0;   // CardY0: the bottom of card row 1
    double cardW = 0;    // CardW
    double cardH = 0;    // CardH
    double textH = 0;    // TextH: one text row
};

// What a page shows besides its cards.
struct BemPageJob {
    QString floorName;   // KaiName of the floor shown
    int pageNo = 1, pageCount = 1;
    QString kojiMei;
    float fit[13] = {};
    double viewRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    QString kBemSuteHaba = QStringLiteral("100");
    QString heading() const { return floorName + QStringLiteral("階 梁リスト"); }
};

// The 42 cell labels of the detail sheet, in the order a new sheet hides them.
const std::vector<QString>& BemSheet_Labels();

// The index page's view: ViewLeft, ViewTop, ViewWidth, ViewHeight (y up).
QRectF BemIndexPage_View();

// The page frame: paper outline, title band, head column, card boxes, bands and row heads, on the
// index page or paper. On a detail sheet (sheetMark > 0) the card grid of the page is kept and
// the head column, bands and heads are those of the mark's row alone, left of its card, and the
// title band's texts stand between shownLeft and shownRight (the part of the page it shows).
// BemPageFrame_Print: paper.
BemPageGeom BemPageFrame_Draw(ListFigure& f, const BemPageJob& job, bool paper,
                              const std::function<QSizeF(const QString&, double, bool)>& measure,
                              int sheetMark = 0, const BemPageGeom& page = {}, double listRitu = 1,
                              double shownLeft = 0, double shownRight = 0);

// The centre of a mark's card on its page (the mark numbered from 1 on its floor).
QPointF BemCard_Centre(const BemPageGeom& g, int mark);
// The marks a page shows: the first and the last (0, -1 past the end).
std::pair<int, int> BemPage_Marks(int pageNo, int markCount);
int BemPage_Count(int markCount);

// Where a mark's detail sheet opens over the index page (Picture1's units) and its scale: the
// card enlarged 1.5 times with its row's head column and 8 paper millimetres around.
struct BemSheetView {
    QRectF box;                        // Picture2 on Picture1: left, top (y up), width, height
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    double sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
    double listRitu = 1;
};
// view: Picture1's scale (y up); buttonH: the height of the page buttons on it.
BemSheetView BemSheet_Open(const BemPageGeom& g, const QRectF& view, double buttonH, int mark);

// Draws an index page on the surface, its scale set to the page's view: the frame and the page's
// cards in the colour of their completeness (complete[i] for mark i + 1; black on paper).
BemPageGeom BemIndexPage_Draw(vbui::Surface& s, const std::vector<BeamMarkRecord>& marks, const std::vector<bool>& complete,
                              const BemPageJob& job, bool paper);
// Draws mark markNo's detail sheet on the sheet's surface, its scale set from view, over the
// sheet frame; the labels to place come back.
BemSheetResult BemSheetPage_Draw(vbui::Surface& s, const std::vector<BeamMarkRecord>& marks, int markNo,
                                 const BemPageGeom& page, const BemPageJob& job, const BemSheetView& view);

// The stirrup of one section of mark markNo's open sheet drawn again over it in a colour (the sheet's
// scale as BemSheetPage_Draw left it): the stirrup-type choice marks its position in yellow.
void BemSheetStirrup_Draw(vbui::Surface& s, const std::vector<BeamMarkRecord>& marks, int markNo, const BemPageGeom& page,
                          const BemPageJob& job, const BemSheetView& view, const QString& type, double x, double w,
                          double h, int colour);
// The type word of that stirrup printed over the sheet in a colour (the sheet's navy effaces it).
void BemSheetStirrupWord_Draw(vbui::Surface& s, const std::vector<BeamMarkRecord>& marks, int markNo,
                              const BemPageGeom& page, const BemPageJob& job, const BemSheetView& view,
                              const QString& word, double x, double h, int colour);

} // namespace lists
