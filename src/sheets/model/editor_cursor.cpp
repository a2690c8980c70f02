#include "sheets/model/editor_cursor.h"

#include "shared/model/sheets/sheet_kinds.h"

#include <algorithm>

using namespace qrt95;

namespace sheets {

namespace {

// One cursor rule: arriving on col from a column prevLo .. prevHi goes on to `to` (when the
// row's cell emptyCol is empty, if one is named); a rule with fixed > 0 sets the fixed columns
// instead (while the grid has fixedWhile of them, if named) and leaves the cursor.
struct CursorRule {
    int col, prevLo, prevHi, to;
    int emptyCol = 0;
    int fixed = 0, fixedWhile = 0;
};
constexpr int kAny = 99;

// Concrete and formwork page: the values of columns 3, 5 and 7 are passed over.
const CursorRule kConcRules[] = {
    {3, 0, 2, 4}, {5, 0, 4, 6}, {7, 0, 6, 8}, {7, 8, kAny, 6}, {5, 6, kAny, 4}, {3, 4, kAny, 2},
};
// Rebar page: unit length 4, bar count 7 and joint count 10; from the places on to the anchorages.
const CursorRule kTeknRules[] = {
    {4, 0, 3, 5}, {4, 5, kAny, 3}, {7, 0, 6, 8}, {7, 8, kAny, 6}, {9, 8, 8, 11}, {10, 11, 11, 9}, {10, 9, 9, 11},
};
// Sub-base page: onto the thickness of the item beside an area or volume when it is still empty.
const CursorRule kStGrRules[] = {
    {3, 4, 4, 2},       {3, 2, 2, 4},       {5, 6, 6, 4},        {5, 4, 4, 6, 6},      {7, 6, 6, 9, 9},
    {8, 9, 9, 6, 6},    {10, 9, 9, 12, 12}, {11, 12, 12, 9, 9},  {13, 12, 12, 14},     {13, 14, 14, 12, 12},
    {15, 14, 14, 16, 16}, {16, 15, 15, 0, 0, 5}, {4, 5, 5, 0, 0, 1, 5}, {15, 16, 16, 14}, {17, 16, 16, 19, 19},
    {18, 19, 19, 16, 16}, {20, 19, 19, 22, 22}, {20, 21, 21, 19, 19}, {21, 22, 22, 19, 19}, {23, 22, 22, 25, 25},
    {24, 25, 25, 22, 22}, {26, 25, 25, 27},     {26, 27, 27, 25, 25}, {28, 27, 27, 29, 29}, {28, 29, 29, 27, 27},
    {30, 29, 29, 29, 29},
};

template <size_t N>
int applyRules(const CursorRule (&rules)[N], int col, int prevCol, const std::function<bool(int)>& empty, int& fixedCols)
{
    // A move raises the rules again on the column reached, with the column left as the one before.
    for (int moves = 0; moves < 8; ++moves) {
        bool moved = false;
        for (const CursorRule& r : rules) {
            if (col != r.col || prevCol < r.prevLo || prevCol > r.prevHi)
                continue;
            if (r.fixed > 0) {
                if (r.fixedWhile == 0 || fixedCols == r.fixedWhile)
                    fixedCols = r.fixed;
                continue;
            }
            if (r.emptyCol > 0 && !(empty && empty(r.emptyCol)))
                continue;
            prevCol = col;
            col = r.to;
            moved = true;
            break;
        }
        if (!moved)
            break;
    }
    return col;
}

} // namespace

bool Page_TakesEntry(EditPage page, int col)
{
    switch (page) {
    case EditPage::Conc:
        return col == 1 || col == 2 || col == 4 || col == 6 || col == 8;
    case EditPage::Tekn:
        return (col >= 1 && col <= 3) || col == 5 || col == 6 || col == 8 || col == kTeknAncCol;
    case EditPage::StGr:
        break;
    }
    return col == 1 || col == 2 || col == 4 || col == 6 || col == 9 || col == 12 || col == 14 || col == 16 || col == 19 ||
           col == 22 || col == 25 || col == 27 || col == 29;
}

int Cursor_RuleColumn(EditPage page, int col, int prevCol, const std::function<bool(int)>& empty, int& fixedCols)
{
    switch (page) {
    case EditPage::Conc:
        return applyRules(kConcRules, col, prevCol, empty, fixedCols);
    case EditPage::Tekn:
        return applyRules(kTeknRules, col, prevCol, empty, fixedCols);
    case EditPage::StGr:
        break;
    }
    return applyRules(kStGrRules, col, prevCol, empty, fixedCols);
}

int EntryBox_MaxLen(EditPage page, int col)
{
    switch (page) {
    case EditPage::Conc:   // ConcInput_MaxLen
        return col == 1 || col == 2 || col == 6 ? 31 : col == 4 || col == 8 ? 4 : 0;
    case EditPage::Tekn:   // TeknInput_MaxLen
        return col == 1 || col == 3 || col == 6 ? 30 : col == 5 ? 6 : col == 8 ? 5 : 0;
    case EditPage::StGr:
        break;
    }
    // StGrInput_MaxLen: the name and formula as on the concrete page, the count as a count, the
    // thicknesses and damp-proofing switches as the gravel thickness
    if (col == 1 || col == 2)
        return 31;
    if (col == 4)
        return 4;
    return Page_TakesEntry(EditPage::StGr, col) ? 8 : 0;
}

bool EntryBox_SpaceFree(EditPage page, int col)
{
    switch (page) {
    case EditPage::Conc:
        return col == 2;
    case EditPage::Tekn:
        return col == 3 || col == 6;
    case EditPage::StGr:
        break;
    }
    return col == 2;
}

bool EntryBox_Refuses(int keyAscii)
{
    return keyAscii == 34 || keyAscii == 39 || keyAscii == 58 || keyAscii == 59 || keyAscii == 44;
}

QString EntryBox_SpacesOut(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c != QChar(0x20) && c != QChar(0x3000))
            out += c;
    return out.left(30);
}

bool Sheet_HasSubBase(const EditorSession& s)
{
    for (int i = 1; i <= kSheetMaxRows; ++i)
        if (SheetRow_HoldsDataOn(EditPage::StGr, s.sheet.row(i)))
            return true;
    return false;
}

bool SubBasePage_Offered(const EditorSession& s)
{
    return s.sheet.kind < KCLM || s.sheet.kind > STEP || Sheet_HasSubBase(s);
}

} // namespace sheets
