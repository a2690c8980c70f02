/*
 * Turns mark numbers into pages, rows and columns and back, with plain arithmetic and no window.
 * Marks, pages, rows and columns count from 1, which leaves 0 free to mean "none". The same slot
 * formula serves drawing and hit testing, so a click finds the mark that was drawn there.
 */
#include "lists/common/list_cards.h"

#include <cmath>

namespace lists {

int ListPage_Count(const ListCardGrid& g, int marks)
{
    if (marks <= 0 || g.perPage() <= 0)
        return 0;
    // A part page counts as a whole one: 12 marks at 8 a page give 1 + 1 = 2.
    return marks / g.perPage() + (marks % g.perPage() != 0 ? 1 : 0);
}

void ListCard_SlotOf(const ListCardGrid& g, int mark, int& r, int& c)
{
    // Needs a grid with at least one slot and a mark from 1. In 3 rows of 4, mark 11 has slot 10,
    // which is row 3, column 3.
    const int slot = (mark - 1) % g.perPage();
    r = slot / g.cols + 1;
    c = slot % g.cols + 1;
}

std::vector<ListCardSlot> ListPage_Slots(const ListCardGrid& g, int page, int marks, int capacity)
{
    std::vector<ListCardSlot> out;
    for (int r = 1; r <= g.rows; ++r)
        for (int c = 1; c <= g.cols; ++c) {
            const int k = ListCard_SlotMark(g, page, r, c);
            out.push_back({k, r, c, k >= 1 && k <= marks && k <= capacity});
        }
    return out;
}

std::vector<ListCardSlot> ListPage_FilledSlots(const ListCardGrid& g, int page, int marks, int capacity)
{
    std::vector<ListCardSlot> filled;
    for (const ListCardSlot& s : ListPage_Slots(g, page, marks, capacity))
        if (s.filled)
            filled.push_back(s);
    return filled;
}

int ListCard_Hit(const ListCardGrid& g, int page, int marks, int capacity, int r, int c)
{
    if (page < 1 || r < 1 || r > g.rows || c < 1 || c > g.cols)
        return 0;
    const int k = ListCard_SlotMark(g, page, r, c);
    return k <= marks && k <= capacity ? k : 0;
}

int ListCard_Cell(float offset, float size, int count)
{
    // Written as a negation so that a NaN size is refused too.
    if (!(size > 0) || !std::isfinite(offset) || offset < 0)
        return 0;
    // Offset 25 in cells of 10 gives 3. The far edge belongs to no cell: offset 30 of three cells
    // gives 4, hence 0.
    const int i = int(std::floor(offset / size)) + 1;
    return i <= count ? i : 0;
}

ListCardQuadrants ListCard_Quadrants(float cx, float cy, float w, float h)
{
    ListCardQuadrants q;
    const float dx = w / 4, dy = h / 4;
    const float xs[4] = {cx - dx, cx + dx, cx - dx, cx + dx};
    const float ys[4] = {cy + dy, cy + dy, cy - dy, cy - dy};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
    }
    return q;
}

} // namespace lists
