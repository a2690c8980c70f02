#pragma once
// The card page of a section list, without the window: cards a page in rows and columns, the
// slots of a page with the mark each shows, the hit test of a click, and the quadrants of a card.
// A slot past the list's last mark (or past its capacity) is empty: it shows its dotted cross and
// a click on it finds no mark.
#include <vector>

namespace lists {

struct ListCardGrid {
    int rows = 1;   // rows a page, counted from the lower one
    int cols = 1;   // cards a row
    int perPage() const { return rows * cols; }
};

// Pages of a list of `marks` marks; 0 pages without marks.
int ListPage_Count(const ListCardGrid& g, int marks);

// Mark number shown in row r (1 lower) and column c (1 left) of page p.
inline int ListCard_SlotMark(const ListCardGrid& g, int page, int r, int c)
{
    return (page - 1) * g.perPage() + (r - 1) * g.cols + c;
}

// Row and column of a mark on its page.
void ListCard_SlotOf(const ListCardGrid& g, int mark, int& r, int& c);

struct ListCardSlot {
    int mark = 0, row = 0, col = 0;
    bool filled = false;   // the slot shows a mark (else its dotted cross)
};
// Every slot of a page, lower row first; a slot is filled up to `marks` and the list's capacity.
std::vector<ListCardSlot> ListPage_Slots(const ListCardGrid& g, int page, int marks, int capacity);
// The filled slots only.
std::vector<ListCardSlot> ListPage_FilledSlots(const ListCardGrid& g, int page, int marks, int capacity);

// The mark of the slot at row r, column c of the page; 0 for an empty slot or a place off the grid.
int ListCard_Hit(const ListCardGrid& g, int page, int marks, int capacity, int r, int c);

// Row or column (1-based) of a coordinate measured from the grid's origin in cells of `size`;
// 0 off the grid.
int ListCard_Cell(float offset, float size, int count);

// The four quadrant centres of a card centred at (cx, cy), w wide and h high: 1 upper left,
// 2 upper right, 3 lower left, 4 lower right.
struct ListCardQuadrants {
    float x[4] = {}, y[4] = {};
};
ListCardQuadrants ListCard_Quadrants(float cx, float cy, float w, float h);

} // namespace lists
