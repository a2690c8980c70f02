#pragma once
// Geometry of the index page of the column list: the page window at the list scale, twelve
// card slots a page in two rows of six above the title band, the anchors of the marks of a
// page, and each mark's outline placed on its card (ordinary columns turned square).
#include "lists/column/clm_list_model.h"

namespace lists {

// Pages of a floor: 12 cards a page, 0 pages without marks.
int ClmPage_Count(int clmSu);

// The page window at the list scale 1:n (y up), as the view state holds it.
struct ClmPageView {
    float left = 0, top = 0, width = 0, height = 0;
};
ClmPageView ClmPage_View(float n, float panX, float panY);

// The measured band and card sizes of a page, in page units.
struct ClmPageMeasures {
    float CardHeadY = 0;   // band height: 1.2 × text height of the larger list font
    float CardW = 0;
    float CardH = 0;
    float TextH = 0;       // rule-line pitch
};
ClmPageMeasures ClmPage_Measures(float n, float textHeight);

// Mark number in row r (1 lower, 2 upper) and column c (1 .. 6) of page p.
inline int ClmPage_SlotMark(int page, int r, int c) { return (page - 1) * kClmCardsPerPage + (r - 1) * 6 + c; }
// The filled card slots of a page, lower row first: each mark there (up to the floor's
// count and the list's limit) with its row and column.
struct ClmPageSlot {
    int mark = 0, row = 0, col = 0;
};
std::vector<ClmPageSlot> ClmPage_FilledSlots(const ClmListModel& m, int page);
// Row and column of a mark on its page.
void ClmPage_SlotOf(int mark, int& r, int& c);

// Sets CardCx, CardCy, FigX, FigY, FigY2 of the marks of the page (and the window's copies
// of the measures).
void ClmPage_Anchors(ClmListModel& m, int page, const ClmPageMeasures& pm);

// Places mark k's outline, part edges and plan point on its card from its plan values and
// its anchors; an ordinary column is turned square to the page. Every call starts again
// from the plan values.
void ClmCardOutline_Place(ClmListModel& m, int k);

// The turn (degrees, anticlockwise) that squares an ordinary column's placed outline; 0
// when it is already square or has a horizontal edge.
double ClmCard_SquareTurn(const std::vector<qrt95::LineArc>& edges);

} // namespace lists
