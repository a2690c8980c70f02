// Where the editor's cursor may rest: the rules past the computed columns of the three pages,
// the entry box's limits and space filter, and which sheets offer the sub-base page.
#include "sheets/model/editor_cursor.h"

#include "shared/model/sheets/sheet_kinds.h"

#include <gtest/gtest.h>

#include <set>

using namespace sheets;
using namespace qrt95;

namespace {

const char* pageName(EditPage p) { return p == EditPage::Conc ? "conc" : p == EditPage::Tekn ? "tekn" : "stgr"; }

TEST(EditorCursorTest, TheCursorPassesOverComputedColumnsInItsDirection)
{
    const struct {
        EditPage page;
        int col, prev;
        std::set<int> filled;   // sub-base cells of the row that hold a value
        int to;
    } cases[] = {
        // concrete: right 2 → 4, 4 → 6, 6 → 8; left 8 → 6, 6 → 4, 4 → 2; down a column stays
        {EditPage::Conc, 3, 2, {}, 4}, {EditPage::Conc, 5, 4, {}, 6},  {EditPage::Conc, 7, 6, {}, 8},
        {EditPage::Conc, 7, 8, {}, 6}, {EditPage::Conc, 5, 6, {}, 4},  {EditPage::Conc, 3, 4, {}, 2},
        {EditPage::Conc, 3, 0, {}, 4}, {EditPage::Conc, 4, 4, {}, 4},  {EditPage::Conc, 9, 8, {}, 9},
        // rebar: right 3 → 5, 6 → 8, 8 → 11; left 11 → 9, 8 → 6, 5 → 3; 9 → 10 goes on to 11
        {EditPage::Tekn, 4, 3, {}, 5}, {EditPage::Tekn, 7, 6, {}, 8},  {EditPage::Tekn, 9, 8, {}, 11},
        {EditPage::Tekn, 10, 11, {}, 9}, {EditPage::Tekn, 7, 8, {}, 6}, {EditPage::Tekn, 4, 5, {}, 3},
        {EditPage::Tekn, 10, 9, {}, 11}, {EditPage::Tekn, 9, 1, {}, 9},  {EditPage::Tekn, 12, 11, {}, 12},
        // sub-base: onto an empty thickness, else the cursor stays on the area
        {EditPage::StGr, 3, 2, {}, 4},  {EditPage::StGr, 3, 4, {}, 2},   {EditPage::StGr, 5, 4, {}, 6},
        {EditPage::StGr, 5, 4, {6}, 5}, {EditPage::StGr, 5, 6, {}, 4},   {EditPage::StGr, 7, 6, {}, 9},
        {EditPage::StGr, 7, 6, {9}, 7}, {EditPage::StGr, 13, 12, {12}, 14}, {EditPage::StGr, 15, 14, {}, 16},
        {EditPage::StGr, 26, 25, {25, 27}, 27}, {EditPage::StGr, 30, 29, {}, 29}, {EditPage::StGr, 30, 29, {29}, 30},
    };
    for (const auto& c : cases) {
        int fixed = 1;
        const auto empty = [&c](int col) { return c.filled.count(col) == 0; };
        EXPECT_EQ(Cursor_RuleColumn(c.page, c.col, c.prev, empty, fixed), c.to)
            << pageName(c.page) << " column " << c.col << " from " << c.prev;
    }
}

// Right of column 15 the sub-base page keeps its first columns in sight; back on the count
// they scroll again.
TEST(EditorCursorTest, TheSubBaseRulesFixTheFirstColumnsRightOfTheSand)
{
    const auto empty = [](int) { return true; };
    int fixed = 1;
    EXPECT_EQ(Cursor_RuleColumn(EditPage::StGr, 15, 14, empty, fixed), 16);
    EXPECT_EQ(fixed, 5);
    EXPECT_EQ(Cursor_RuleColumn(EditPage::StGr, 4, 5, empty, fixed), 4);
    EXPECT_EQ(fixed, 1);
    EXPECT_EQ(Cursor_RuleColumn(EditPage::StGr, 4, 5, empty, fixed), 4);   // only from 5 fixed columns
    EXPECT_EQ(fixed, 1);
}

TEST(EditorCursorTest, EntryBoxLimitsAndFormulaColumns)
{
    const struct {
        EditPage page;
        int col, maxLen;
        bool spaceFree;
    } cases[] = {
        {EditPage::Conc, 1, 31, false}, {EditPage::Conc, 2, 31, true},  {EditPage::Conc, 4, 4, false},
        {EditPage::Conc, 6, 31, false}, {EditPage::Conc, 8, 4, false},  {EditPage::Conc, 3, 0, false},
        {EditPage::Tekn, 1, 30, false}, {EditPage::Tekn, 3, 30, true},  {EditPage::Tekn, 5, 6, false},
        {EditPage::Tekn, 6, 30, true},  {EditPage::Tekn, 8, 5, false},  {EditPage::Tekn, 11, 0, false},
        {EditPage::StGr, 1, 31, false}, {EditPage::StGr, 2, 31, true},  {EditPage::StGr, 4, 4, false},
        {EditPage::StGr, 9, 8, false},  {EditPage::StGr, 14, 8, false}, {EditPage::StGr, 29, 8, false},
        {EditPage::StGr, 5, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryBox_MaxLen(c.page, c.col), c.maxLen) << pageName(c.page) << " column " << c.col;
        EXPECT_EQ(EntryBox_SpaceFree(c.page, c.col), c.spaceFree) << pageName(c.page) << " column " << c.col;
    }
    EXPECT_EQ(EntryBox_SpacesOut(QStringLiteral(" 1.2 *\u30003.5 ")), QStringLiteral("1.2*3.5"));
    EXPECT_EQ(EntryBox_SpacesOut(QString(40, QLatin1Char('1'))), QString(30, QLatin1Char('1')));
}

TEST(EditorCursorTest, TheSubBasePageIsOfferedWhereItHoldsOrMayHoldValues)
{
    const struct {
        int kind;
        bool subBaseRow;
        bool offered;
    } cases[] = {
        {KISO, false, true}, {DOMA, false, true}, {KCLM, false, false}, {COLM, false, false}, {STEP, false, false},
        {ZAT1, false, true}, {COLM, true, true},  {WALL, true, true},
    };
    for (const auto& c : cases) {
        EditorSession s;
        s.sheet.kind = int16_t(c.kind);
        if (c.subBaseRow)
            s.sheet.row(4999).StGr_MeiSyo = QStringLiteral("C1");
        EXPECT_EQ(SubBasePage_Offered(s), c.offered) << "kind " << c.kind << (c.subBaseRow ? " with sub-base" : "");
    }
}

} // namespace
