#pragma once
// The openings list's index page and detail sheet as drawings: the page frame with its 3 by 3 card
// grid, the card centres of a page's nine marks, where a detail sheet opens and at what scale, the
// sheet frame, and the window's drawing calls: an index page (screen or paper) and a mark's sheet.
#include "lists/door/door_card.h"

#include <QRectF>

namespace lists {

// The card grid a frame fixes (the screen's, or the printer's).
struct DoorPageGeom {
    double bandH = 0;              // BandHeight: the title band
    double gridLeft = 0, gridBottom = 0;
    double cardW = 0, cardH = 0;   // CardWidth, CardHeight (GridCardWidth, GridCardHeight)
    double textH = 0;              // one line of the band's font
};

// What a page shows besides its cards.
struct DoorPageJob {
    int pageNo = 1, pageCount = 1;   // CurPage, PageCount
    QString kojiMei;
    float fit[13] = {};
    double viewRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    QStringList kaiName;
};

inline const QString kDoorListTitle = QStringLiteral("建具リスト");

// The index page's view: left -32, top 209.5, 317 wide, 210 + 6.8655 + 7 high (y up), in page units.
QRectF DoorIndexPage_View();

// DoorPageFrame_Draw and DoorPageFrame_Print: the page frame on the index page or paper: the
// dotted paper outline, the title band and the nine card boxes (three times as thick on paper).
DoorPageGeom DoorPageFrame_Draw(ListFigure& f, const DoorPageJob& job, bool paper, const ListTextMeasure& measure);

// Mark k's slot on its page: column 1 to 3 from the left, row 1 to 3 from the bottom.
int DoorCard_Column(int mark);
int DoorCard_Row(int mark);
QPointF DoorCard_Centre(const DoorPageGeom& g, int mark);
int DoorPage_Count(int markCount);
// The marks a page shows: the first and the last (0, -1 past the end).
std::pair<int, int> DoorPage_Marks(int pageNo, int markCount);
// The page buttons: 次ページ while marks follow the page, 前ページ after the first page.
struct DoorPageButtons {
    bool next = false, previous = false;
};
DoorPageButtons DoorPage_Buttons(int pageNo, int markCount);
// The print button on the index page: the page buttons' width and 0.8 of their height, its bottom
// left corner in the page's bottom left corner (left, top with y up).
QRectF DoorPrintButton_Box(double buttonW, double buttonH);

// Where a mark's detail sheet opens over the index page (Picture1's units) and its scale: the
// card's cell widened by 8 paper millimetres each side at twice its size, in the quarter of the
// page away from the click.
struct DoorSheetView {
    QRectF box;   // Picture2 on Picture1: left, top (y up), width, height
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    double sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
    double listRitu = 1;
};
// view: Picture1's scale (y up); buttonH: the height of the page buttons; (x, y) the click.
DoorSheetView DoorSheet_Open(const DoorPageGeom& g, const QRectF& view, double buttonH, int mark, double x, double y);
// The data-copy button's left edge on the sheet, by the close button's width.
double DoorListCopy_Left(const DoorSheetView& v, double closeW);

// The sheet frame: the open card cleared in the sheet's blue, the title band and the card boxes at
// the sheet's enlargement; the band height measured on the sheet comes back.
double DoorSheetFrame_Draw(ListFigure& f, const DoorPageJob& job, const DoorPageGeom& page, const DoorSheetView& v,
                           const ListTextMeasure& measure);

// Draws an index page on the surface, its scale set to the page's view: the frame and the page's
// cards in the colour of their completeness (complete[i] for mark i + 1; black on paper, where
// completeness is not asked).
struct DoorPageResult {
    DoorPageGeom geom;
    std::vector<QPointF> centres;   // CardCX, CardCY of the page's marks
    int curMark = 0;                // the last mark drawn
    DoorPageButtons buttons;
};
DoorPageResult DoorIndexPage_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks,
                                  const std::vector<bool>& complete, const DoorPageJob& job);
DoorPageResult DoorIndexPage_Print(vbui::Surface& s, const std::vector<DoorMark>& marks, const DoorPageJob& job);
// One card drawn again over the page as it stands (the sheet's close), in its completeness colour.
void DoorCardAgain_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks, int markNo, bool complete,
                        const DoorPageGeom& g, const DoorPageJob& job);

// Draws mark markNo's detail sheet on the sheet's surface, its scale set from the view: the sheet
// frame, then the mark's figure; the labels to place come back, and the band height the frame
// measured.
struct DoorSheetPage {
    DoorSheetResult sheet;
    double bandH = 0;
};
DoorSheetPage DoorSheetPage_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks, int markNo,
                                 const DoorPageGeom& page, const DoorPageJob& job, const DoorSheetView& view);

// Draws a figure in page units on the sheet, the index page or paper.
void DoorFigure_Draw(vbui::Surface& s, const ListFigure& f, DoorTarget target);

} // namespace lists
