/*
 * Commits typed values to the cells of a strip footing's list mark and checks the result kind, the
 * value left in the mark and the cell that opens next. A cell is looked up by its Japanese item
 * name in the CftCells_All table, which gives both the id to commit to and the field to read back.
 * The remembered last values go in beside the mark, because an empty or zero entry can fall back
 * on them.
 */
#include "lists/strip/cft_list_entry.h"

#include "list_entry_case.h"

#include <gtest/gtest.h>

using namespace lists;
using K = ListCommitKind;

namespace {

// The id of the cell with the item name, 0 for none.
int cftCellId(const QString& item)
{
    const ListCellDef* c = ListCell_ByItem(CftCells_All(), item);
    return c ? c->id : 0;
}

} // namespace

TEST(CftListEntry, RowsByDefaultAndBounds)
{
    // The columns are item, remembered value, typed text, expected kind and stored value. Limits
    // stand in pairs, as 149 refused and 150 taken, or 1999 taken and 2000 refused. A typed 0
    // brings back the remembered 200 for 立上壁厚さ but is stored as 0 for 捨ｺﾝ高. The refused 2500 of
    // 砂利高 stays in the field, while the other refusals leave it empty.
    const listtest::EntryCase cases[] = {
        {"立上壁厚さ", "200", "0", K::Accepted, "200"},   {"立上壁厚さ", "", "150", K::Accepted, "150"},
        {"立上壁厚さ", "", "149", K::Refused, ""},        {"立上壁厚さ", "", "1999", K::Accepted, "1999"},
        {"立上壁厚さ", "", "2000", K::Refused, ""},       {"捨ｺﾝ高", "50", "0", K::Accepted, "0"},
        {"法面高", "", "1998", K::Accepted, "1998"},      {"法面高", "", "1999", K::Refused, ""},
        {"布基礎壁横筋本数", "", "98", K::Accepted, "98"}, {"布基礎壁横筋本数", "", "99", K::Refused, ""},
        {"ﾊｶﾏ端筋本数", "", "29", K::Accepted, "29"},    {"ﾊｶﾏ端筋本数", "", "30", K::Refused, ""},
        {"ﾊｶﾏ端筋本数", "", "0", K::Refused, ""},         {"ベース高", "", "100", K::Refused, ""},
        {"ベース高", "", "101", K::Accepted, "101"},      {"立上壁高さ", "", "100+50", K::Accepted, "100+50"},
        {"立上壁高さ", "", "", K::Accepted, ""},          {"砂利高", "", "2500", K::Refused, "2500"},
        {"基礎短辺主筋径", "", "10+13", K::Accepted, "10+13"}, {"基礎短辺主筋径", "", "13+10", K::Accepted, "13+10"},
        {"基礎短辺主筋径", "", "38", K::Accepted, "38"},  {"基礎短辺主筋径", "", "10+13+16", K::Accepted, "10+13+16"},
        {"基礎短辺主筋径", "", "130", K::Refused, ""},    {"基礎短辺主筋径", "", "13+1", K::Refused, ""},
        {"基礎短辺主筋径", "13", "", K::Refused, ""},     {"布基礎壁縦筋径", "", "38", K::Refused, ""},
        {"布基礎壁縦筋径", "", "10+13", K::Refused, ""},  {"布基礎壁縦筋径", "13", "", K::Accepted, "13"},
    };
    for (const listtest::EntryCase& c : cases) {
        // A new mark and new last values for each row keep one commit from feeding the next.
        CftMark m;
        m.CftName() = "01+f1";
        m.CftWallWidth = 150;
        CftLastValues last;
        const CftItem f = CftItem(ListCell_ByItem(CftCells_All(), QString::fromUtf8(c.item))->field);
        last[f] = QString::fromUtf8(c.remembered);
        QString entry = QString::fromUtf8(c.typed);
        const ListCommitResult r = CftCell_Commit(cftCellId(QString::fromUtf8(c.item)), entry, m, last);
        EXPECT_EQ(r.kind, c.kind) << c.item << " " << c.typed;
        EXPECT_EQ(m.v(f), QString::fromUtf8(c.stored)) << c.item << " " << c.typed;
    }
}

TEST(CftListEntry, EffectsAndIgnoredCommits)
{
    CftMark m;
    m.CftName() = "01+f1";
    CftLastValues last;
    // A count of 0 sets the matching diameter to 0 as well. That diameter's cell then takes no
    // entry: 13 gives NoCell and the 0 stays.
    QString entry = "0";
    EXPECT_EQ(CftCell_Commit(cftCellId("基礎長辺残本数"), entry, m, last).kind, K::Accepted);
    EXPECT_EQ(m.v(CFTtyoKei), "0");
    entry = "13";
    EXPECT_EQ(CftCell_Commit(cftCellId("基礎長辺残筋径"), entry, m, last).kind, K::NoCell);
    EXPECT_EQ(m.v(CFTtyoKei), "0");

    entry = "0";
    EXPECT_EQ(CftCell_Commit(cftCellId("ﾊｶﾏ筋径"), entry, m, last).kind, K::Accepted);
    for (CftItem i : {CFTHakKei, CFTHakKan, CFTHakEdgHon, CFTHakEdgKei})
        EXPECT_EQ(m.v(i), "0");
    CftMark_PlanValues(m);
    EXPECT_EQ(m.v(CFTHaktyoKei), "0");

    entry = "200";
    const ListCommitResult r = CftCell_Commit(cftCellId("布基礎壁縦筋間隔"), entry, m, last);
    ASSERT_EQ(r.captions.size(), 1u);
    EXPECT_EQ(r.captions[0].second, "@200");
}

TEST(CftListEntry, EnterOpensTheFirstEmptyCellOfTheEntryOrder)
{
    CftMark m;
    m.CftName() = "01+f1";
    EXPECT_STREQ(CftEntry_NextCell(m, "1")->label, "LblCFTHb");
    for (CftItem i : {CFTHb, CFTkb, CFTnr, CFTbs, CFTsc, CFTgr})
        m.v(i) = "100";
    // With switch 0 nothing is left to ask once the six dimensions are filled; with 1 the bar
    // cells follow.
    EXPECT_EQ(CftEntry_NextCell(m, "0"), nullptr);
    EXPECT_STREQ(CftEntry_NextCell(m, "1")->label, "LblCFTedgKei");
    for (int n = CFTEdgKei; n <= CFTHaktyoKei; ++n)
        m.item(n) = "13";
    m.v(CFTHakEdgHon) = "0";   // hakama bars present: a zero count is asked again
    EXPECT_STREQ(CftEntry_NextCell(m, "1")->label, "LblCFTHakEdgHon");
    // The count is made non-zero again so that the emptied CFTVkan is the one cell left to ask
    // for.
    m.v(CFTHakEdgHon) = "4";
    m.v(CFTVkan) = "";
    EXPECT_STREQ(CftEntry_NextCell(m, "1")->label, "LblCFTVkan");
}
