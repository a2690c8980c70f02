/*
 * Feeds typed text to the entry cells of the footing list and checks what is stored, refused,
 * captioned and asked for next. Rig holds the mark, the remembered values and the entry text; its
 * commit finds the cell by item name and hands all of them to DksCell_Commit, whose result carries
 * the kind, the captions and the labels to hide or reopen. A Rig keeps its state between commits,
 * so the tables use a new one for each row, while the longer sequences depend on their order. The
 * remaining tests cover the cell table, number texts and the cell that Enter moves to.
 */
#include "lists/footing/dks_list_entry.h"

#include "list_entry_case.h"

#include <gtest/gtest.h>

using namespace lists;
using K = DksCommitKind;

namespace {

// The id of the cell with the item name, 0 for none.
int dksCellId(const QString& item)
{
    // An id of 0 makes DksCell_Commit answer NoCell, which the level test checks with an empty
    // item name.
    const ListCellDef* c = ListCell_ByItem(DksCells_All(), item);
    return c ? c->id : 0;
}

struct Rig {
    DksMark m;
    DksLastValues last;
    QString entry;
    DksCommitResult commit(const char* item, const char* typed)
    {
        entry = QString::fromUtf8(typed);
        return DksCell_Commit(dksCellId(QString::fromUtf8(item)), entry, m, last);
    }
    QString caption(const DksCommitResult& r, const char* label) const
    {
        for (const auto& [l, c] : r.captions)
            if (l == QLatin1String(label))
                return c;
        return QStringLiteral("<none>");
    }
};

} // namespace

TEST(DksListEntry, LevelItemsByRangeAndRememberedValue)
{
    // The limits are tried from both sides: 9999 passes and 10000 does not, 1998.9 passes and 1999
    // does not, a base of 101 passes and 100 does not. An empty entry takes the remembered value,
    // but a remembered 0 gives an empty 柱脚長 and a 0 for 法面高. A typed 0 also recalls the 400 for
    // ベース高 and is refused there with nothing remembered, while 捨ｺﾝ高 stores it even with 50
    // remembered.
    const listtest::EntryCase cases[] = {
        {"柱脚長", "", "9999", K::Accepted, "9999"},   {"柱脚長", "", "10000", K::Refused, ""},
        {"柱脚長", "", "-1", K::Refused, ""},         {"柱脚長", "500", "", K::Accepted, "500"},
        {"柱脚長", "0", "", K::Accepted, ""},         {"法面高", "", "1999", K::Refused, ""},
        {"法面高", "", "1998.9", K::Accepted, "1998.9"}, {"法面高", "0", "", K::Accepted, "0"},
        {"ベース高", "", "100", K::Refused, ""},       {"ベース高", "", "101", K::Accepted, "101"},
        {"ベース高", "", "6000", K::Refused, ""},      {"ベース高", "400", "0", K::Accepted, "400"},
        {"ベース高", "", "0", K::Refused, ""},         {"捨ｺﾝ高", "50", "0", K::Accepted, "0"},
        {"捨ｺﾝ高", "50", "", K::Accepted, "50"},       {"捨ｺﾝ高", "", "5000", K::Refused, ""},
        {"砂利高", "", "2000", K::Refused, ""},        {"砂利高", "", "0", K::Accepted, "0"},
    };
    for (const listtest::EntryCase& c : cases) {
        Rig g;
        // The lookup is dereferenced unchecked, so each item in the table above must exist as a
        // cell.
        const DksItem f = DksItem(ListCell_ByItem(DksCells_All(), QString::fromUtf8(c.item))->field);
        g.last[f] = QString::fromUtf8(c.remembered);
        // No row stores this text, so the refused rows, which expect an empty field, show that a
        // refusal clears the old value.
        g.m.v(f) = "old";
        const DksCommitResult r = g.commit(c.item, c.typed);
        EXPECT_EQ(r.kind, c.kind) << c.item << " " << c.typed;
        EXPECT_EQ(g.m.v(f), QString::fromUtf8(c.stored)) << c.item << " " << c.typed;
        // A refused entry must leave the remembered value alone, or the next empty entry would
        // bring the bad one back.
        if (c.kind == K::Refused) {
            EXPECT_EQ(g.last[f], QString::fromUtf8(c.remembered));
        }
    }
    Rig g;
    EXPECT_EQ(g.commit("", "5").kind, K::NoCell);
}

TEST(DksListEntry, BaseBarCountsAndDiameters)
{
    // Counts lose leading zeros and the sign: 010 is stored as 10 and -5 as 5. Either part of a
    // mixed count is invalid at 50, and 100 is refused. Diameters must be known sizes, so 13, 38
    // and 41 pass but 14 and 31 do not. Once a count is entered the diameter needs as many parts:
    // 13+10 fits 10+8 but not 10, and 13 does not fit 10+8.
    struct Case {
        const char* item;
        const char* count;   // the direction's count field before
        const char* dia;     // the direction's diameter field before
        const char* typed;
        K kind;
        const char* stored;
    } cases[] = {
        {"縦筋本数", "", "", "010", K::Accepted, "10"}, {"縦筋本数", "", "", "10+8", K::Accepted, "10+8"},
        {"縦筋本数", "", "", "50+8", K::Invalid, ""},   {"縦筋本数", "", "", "10+50", K::Invalid, ""},
        {"縦筋本数", "", "", "100", K::Refused, ""},    {"縦筋本数", "", "", "0", K::Invalid, ""},
        {"縦筋本数", "", "", "", K::Invalid, ""},       {"縦筋本数", "", "", "-5", K::Accepted, "5"},
        {"縦筋本数", "", "13", "10+8", K::Reopen, "10+8"},
        {"縦筋径", "", "", "13", K::Accepted, "13"},    {"縦筋径", "", "", "38", K::Accepted, "38"},
        {"縦筋径", "", "", "41", K::Accepted, "41"},    {"縦筋径", "", "", "14", K::Invalid, ""},
        {"縦筋径", "", "", "31", K::Invalid, ""},       {"縦筋径", "", "", "130", K::Invalid, ""},
        {"縦筋径", "", "", "1", K::Invalid, ""},        {"縦筋径", "10", "", "13+10", K::Invalid, ""},
        {"縦筋径", "10+8", "", "13+10", K::Accepted, "13+10"}, {"縦筋径", "", "", "13+10", K::Accepted, "13+10"},
        {"縦筋径", "10+8", "", "13", K::Invalid, ""},
    };
    for (const Case& c : cases) {
        Rig g;
        g.m.v(DKSVhon) = QString::fromUtf8(c.count);
        g.m.v(DKSVkei) = QString::fromUtf8(c.dia);
        const DksCommitResult r = g.commit(c.item, c.typed);
        EXPECT_EQ(r.kind, c.kind) << c.item << " " << c.typed;
        // The rows hold just these two items, so a name other than 縦筋本数 means the diameter.
        const DksItem f = QString::fromUtf8(c.item) == "縦筋本数" ? DKSVhon : DKSVkei;
        EXPECT_EQ(g.m.v(f), QString::fromUtf8(c.stored)) << c.item << " " << c.typed;
        // The count 10+8 is stored although the single diameter 13 no longer fits it; the result
        // names the diameter's cell to be opened again.
        if (r.kind == K::Reopen) {
            EXPECT_EQ(r.reopenLabel, "LblDKSVkei");
        }
    }
    Rig g;
    // The same rig is used for all three: the stored 10 has one part, so 13 fits, and the two
    // captions together read 10-D13.
    EXPECT_EQ(g.caption(g.commit("縦筋本数", "010"), "LblDKSVhon"), "10-");
    EXPECT_EQ(g.caption(g.commit("縦筋径", "13"), "LblDKSVkei"), "D13");
    EXPECT_TRUE(g.commit("縦筋径", "14").focusEntry);
}

TEST(DksListEntry, DiagonalSkirtEndAndRise)
{
    // One rig runs through the whole test, so each commit sees what the earlier ones stored. The
    // first mixed rise below depends on the base bar counts still being empty.
    Rig g;
    EXPECT_EQ(g.commit("斜筋本数", "4").kind, K::Accepted);
    EXPECT_EQ(g.commit("斜筋本数", "3").kind, K::Refused);
    // A count of 0 also writes 0 into the diameter, and 斜筋-なし is split over the two labels, its
    // first half on the diameter's.
    DksCommitResult r = g.commit("斜筋本数", "0");
    EXPECT_EQ(g.m.v(DKSBhon), "0");
    EXPECT_EQ(g.m.v(DKSBkei), "0");
    EXPECT_EQ(g.caption(r, "LblDKSBkei"), "斜筋");
    EXPECT_EQ(g.caption(r, "LblDKSBhon"), "-なし");
    // 38 is accepted for 縦筋径 but not for the diagonal bars.
    EXPECT_EQ(g.commit("斜筋径", "38").kind, K::Refused);
    EXPECT_EQ(g.commit("斜筋径", "13").kind, K::Accepted);

    // The caption sets a D before each diameter, turning 4-13+2-10 into 4-D13+2-D10.
    EXPECT_EQ(g.caption(g.commit("ﾊｶﾏ筋縦", "4-13"), "LblDKSHakKei"), "ﾊｶﾏ縦_4-D13");
    EXPECT_EQ(g.caption(g.commit("ﾊｶﾏ筋縦", "4-13+2-10"), "LblDKSHakKei"), "ﾊｶﾏ縦_4-D13+2-D10");
    EXPECT_EQ(g.commit("ﾊｶﾏ筋縦", "123-13").kind, K::Refused);
    // Without skirt bars there are no end bars: the 0 spreads to the other skirt direction and to
    // the end bar, whose label is hidden.
    r = g.commit("ﾊｶﾏ筋縦", "0");
    EXPECT_EQ(r.hiddenLabels, QStringList{"LblDKSTanKei"});
    EXPECT_EQ(g.m.v(DKSHakKan), "0");
    EXPECT_EQ(g.m.v(DKSTanKei), "0");

    EXPECT_EQ(g.caption(g.commit("端筋径", "13"), "LblDKSTanKei"), "D13");
    // The part after the plus needs both a count and a diameter, so 2-10 passes and a lone 2 is
    // refused.
    EXPECT_EQ(g.commit("端筋径", "13+2-10").kind, K::Accepted);
    EXPECT_EQ(g.m.v(DKSTanKei), "13+2-10");
    EXPECT_EQ(g.commit("端筋径", "13+2").kind, K::Refused);
    EXPECT_EQ(g.commit("端筋径", "130").kind, K::Refused);

    EXPECT_EQ(g.commit("ﾍﾞｰｽ立上", "35").kind, K::Accepted);
    r = g.commit("ﾍﾞｰｽ立上", "600+35");   // base bars not mixed: told, the cell closes empty
    // Accepted alone does not mean that the value was kept: here it comes with an error title and
    // an empty field, and the 35 stored just before is gone. A caller has to look at errorTitle as
    // well.
    EXPECT_EQ(r.kind, K::Accepted);
    EXPECT_EQ(r.errorTitle, "基礎リストエラー");
    EXPECT_EQ(g.m.v(DKSTatiag), "");
    // Written straight into the mark to make both directions mixed; the same 600+35 is then
    // stored, with a d added.
    g.m.v(DKSVhon) = "10+8";
    g.m.v(DKSHhon) = "10+8";
    EXPECT_EQ(g.commit("ﾍﾞｰｽ立上", "600+35").kind, K::Accepted);
    EXPECT_EQ(g.m.v(DKSTatiag), "600+35d");
    EXPECT_EQ(g.commit("ﾍﾞｰｽ立上", "15+35").kind, K::Refused);
}

TEST(DksListEntry, CellTableLooksUpAndFindsTheNextEmptyCell)
{
    const ListCellTable& cells = DksCells_All();
    // Stops the test on a wrong size, since cells.back() below needs a table that is not empty.
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(ListCell_ByLabel(cells, "LblDKSHkei")->sister, int(DKSVkei));
    EXPECT_EQ(ListCell_ByLabel(cells, "LblDKSal"), nullptr);
    DksMark m;
    m.v(DKSkb) = "1";
    m.v(DKSbs) = "1";
    auto empty = [&](int f) { return m.item(f).isEmpty(); };
    EXPECT_STREQ(ListCell_NextEmpty(cells, nullptr, empty)->label, "LblDKSnr");
    // The search starts after the given cell: LblDKSnr is empty itself but is passed, and DKSbs is
    // filled, so LblDKSsc comes next.
    EXPECT_STREQ(ListCell_NextEmpty(cells, ListCell_ByLabel(cells, "LblDKSnr"), empty)->label, "LblDKSsc");
    // Nothing follows the last cell, and the search does not wrap round to the empty cells before
    // it.
    EXPECT_EQ(ListCell_NextEmpty(cells, &cells.back(), empty), nullptr);
}

TEST(DksListEntry, PlainNumbers)
{
    // The sign goes, and so does the zero before a decimal point, but 0 alone stays a digit
    // instead of becoming empty text.
    EXPECT_EQ(Dks_PlainNumber(12), "12");
    EXPECT_EQ(Dks_PlainNumber(-5), "5");
    EXPECT_EQ(Dks_PlainNumber(0.5), ".5");
    EXPECT_EQ(Dks_PlainNumber(0), "0");
}

TEST(DksListEntry, EnterGoesOnToTheNextCellOfTheEntryOrder)
{
    using V = std::vector<std::pair<DksItem, const char*>>;
    const V bars{{DKSVhon, "10"}, {DKSVkei, "13"}, {DKSHhon, "10"}, {DKSHkei, "13"}};
    // bars is copied for each row, so the rows cannot affect one another.
    auto with = [&](V more) {
        V v = bars;
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // The five sizes come first, and a stored 0 counts as entered, so DKSnr 0 leads on to
    // LblDKSbs. After them, sw 0 ends the entry and sw 1 goes on to the bars. A diagonal count of
    // 0 skips its diameter, and a skirt of 0 skips both the other skirt direction and the end bar,
    // straight to LblDKSTatiag. With the rise entered no cell is left.
    struct Case {
        bool sizes;   // the five sizes entered
        V values;
        const char* sw;
        const char* next;   // its label, "" none
    } cases[] = {
        {false, {}, "1", "LblDKSkb"},
        {false, {{DKSkb, "500"}, {DKSnr, "0"}}, "1", "LblDKSbs"},
        {true, {}, "0", ""},
        {true, {}, "1", "LblDKSVhon"},
        {true, with({{DKSBhon, "0"}}), "1", "LblDKSHakKei"},
        {true, with({{DKSBhon, "4"}, {DKSBkei, "0"}}), "1", "LblDKSBkei"},
        // a diameter the calculation reads as no bar is asked for again
        {true, with({{DKSBhon, "4"}, {DKSBkei, "4*5000"}}), "1", "LblDKSBkei"},
        {true, with({{DKSBhon, "4"}, {DKSBkei, "13+19"}}), "1", "LblDKSBkei"},
        {true, with({{DKSBhon, "4"}, {DKSBkei, "13"}}), "1", "LblDKSHakKei"},
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "9-10"}, {DKSHakKan, "9-10"}}), "1", "LblDKSTanKei"},
        // end bars the calculation reads as no bar are asked for again
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "9-10"}, {DKSHakKan, "9-10"}, {DKSTanKei, "13.5"}}), "1", "LblDKSTanKei"},
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "9-10"}, {DKSHakKan, "9-10"}, {DKSTanKei, "1e3"}}), "1", "LblDKSTanKei"},
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "9-10"}, {DKSHakKan, "9-10"}, {DKSTanKei, "13+2-10"}}), "1", "LblDKSTatiag"},
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "0"}}), "1", "LblDKSTatiag"},
        {true, with({{DKSBhon, "0"}, {DKSHakKei, "0"}, {DKSTatiag, "15"}}), "1", ""},
    };
    for (const Case& c : cases) {
        DksMark m;
        m.MarkName() = "01+F1";
        if (c.sizes)
            for (DksItem i : {DKSkb, DKSnr, DKSbs, DKSsc, DKSgr})
                m.v(i) = QStringLiteral("100");
        for (auto [i, v] : c.values)
            m.v(i) = QString::fromLatin1(v);
        const ListCellDef* next = DksEntry_NextCell(m, QString::fromLatin1(c.sw));
        // EXPECT_STREQ treats a null pointer and an empty string as different, so no next cell is
        // turned into the empty label of the table.
        EXPECT_STREQ(next ? next->label : "", c.next) << c.values.size() << " " << c.sw;
    }
    // a footing without a column stores no slope, so Enter passes over it
    DksMark m;
    // The 0 stored here is not empty text, which is what makes the cell count as filled.
    DksMark_PlanValues(m);
    EXPECT_EQ(m.v(DKSnr), "0");
}
