#pragma once
// The slab list's index page and detail sheet as drawings: the page frame with its eight card
// slots and bar tables, the card centres, where a detail sheet opens and at what scale, and the
// window's drawing calls: an index page (screen or paper), its cards, and a mark's detail sheet.
#include "lists/slab/slb_card.h"

#include <QRectF>
#include <vector>

namespace lists {

// What a page shows besides its cards.
struct SlbPageJob {
    int pageNo = 1, pageCount = 1;
    QString kojiMei;
    float fit[13] = {};
    double viewRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    QString heading = QStringLiteral("床版リスト");
};

// The detail sheet's cell labels, in the order a new sheet hides them (the type label first),
// then the void-stirrup labels the section places.
const std::vector<QString>& SlbSheet_Labels();

// The index page's view (y up).
QRectF SlbIndexPage_View();

// The card slot of mark n on its page: row 1 (lowest) to 4, column 1 or 2.
int SlbCard_Row(int n);
int SlbCard_Column(int n);
// CardCX, CardCY: the centre of mark n's card body.
QPointF SlbCard_Centre(const SlbPageGeom& g, int n);
int SlbPage_Count(int markCount);
// The marks a page shows: the first and the last (0, -1 past the end).
std::pair<int, int> SlbPage_Marks(int pageNo, int markCount);

// SlbPageFrame_Draw (target Card), SlbPageFrame_Print (Paper) and SlbSheetFrame_Draw (Sheet,
// sheetMark the open mark, page the grid of the last index frame): the dotted sheet outline, the
// title band, the eight card boxes and the bar tables of the slots holding a mark (complete[i]
// for mark i + 1 colours the heads on the screen page; the band's texts on the part of the band
// between shownLeft and shownRight, both 0 the whole band). Returns the frame's measures.
SlbPageGeom SlbPageFrame_Draw(ListSheetFigure& f, const SlbPageJob& job, SlbTarget target, const ListTextMeasure& measure,
                              int markCount, const std::vector<bool>& complete, int sheetMark = 0,
                              const SlbPageGeom& page = {}, double listRitu = 1, double shownLeft = 0,
                              double shownRight = 0);

// Where mark n's detail sheet opens over the index page (Picture1's units) and its scale: the
// card slot with 8 paper millimetres around, 1.7 times larger, in the corner away from the card.
struct SlbSheetView {
    QRectF box;   // Picture2 on Picture1: left, top (y up), width, height
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    double sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
    double listRitu = 1;
};
// view: Picture1's scale (left, top, width, height; y up); buttonH: the page buttons' height.
SlbSheetView SlbSheet_Open(const SlbPageGeom& g, const QRectF& view, double buttonH, int n);

// SlbIndexPage_Draw / SlbIndexPage_Print: the surface's scale set to the page's view and the frame
// drawn; the frame's measures come back for the cards and the hit test.
SlbPageGeom SlbIndexPage_Draw(vbui::Surface& s, const SlbPageJob& job, int markCount, const std::vector<bool>& complete,
                              bool paper);
// SlbIndexCards_Draw / SlbIndexCards_Print: the page's cards, each in the colour of its
// completeness on screen, black on paper.
void SlbIndexCards_Draw(vbui::Surface& s, const std::vector<SlbFigMark>& marks, const std::vector<bool>& complete,
                        const SlbPageGeom& g, const SlbPageJob& job, bool paper);

// SlbSheet_Show: mark n's detail sheet on the sheet's surface, its scale set from view: the sheet
// frame, then the mark's contents; the labels to place and the cell to open come back.
struct SlbSheetShown {
    SlbSheetResult sheet;
    SlbPageGeom frame;   // the sheet frame's measures (its HeadH, CardH8, CardH15)
};
SlbSheetShown SlbSheet_Show(vbui::Surface& s, const std::vector<SlbFigMark>& marks, int n, const SlbPageGeom& page,
                            const SlbPageJob& job, const SlbSheetView& view);

} // namespace lists
