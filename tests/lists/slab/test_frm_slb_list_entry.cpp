// The commits of the slab sheet's cells as a table of entries and what they leave: thickness
// (ordinary and void slabs), the four sub-base parts, the gravel, the spacings ignored before the
// bar entry, and what an empty entry takes.
#include "lists/slab/slb_list_cells.h"
#include "lists/slab/slb_list_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lists::ListCommitKind;
using K = ListCommitKind;

// The id of the cell with the item name, 0 for none.
int slbCellId(const QString& item)
{
    const lists::ListCellDef* c = lists::ListCell_ByItem(lists::SlbCells_All(), item);
    return c ? c->id : 0;
}

struct Case {
    const char* item;
    const char* name;
    const char* subBase;
    const char* entry;
    int field;             // the record's item that changes
    const char* stored;    // its text afterwards
    ListCommitKind kind;
};

const Case kCases[] = {
    {"ｽﾗﾌﾞ厚さ入力", "S1", "", "150", lists::kSlbFAtu, "150", K::Accepted},
    {"ｽﾗﾌﾞ厚さ入力", "S1", "", "15", lists::kSlbFAtu, "", K::Invalid},
    {"ｽﾗﾌﾞ厚さ入力", "S1", "", "4000", lists::kSlbFAtu, "", K::Invalid},
    {"ｽﾗﾌﾞ厚さ入力", "VS1-150@500", "", "150", lists::kSlbFAtu, "", K::Invalid},
    {"ｽﾗﾌﾞ厚さ入力", "VS1-150@500", "", "151", lists::kSlbFAtu, "151", K::Accepted},
    {"ｽﾗﾌﾞ厚さ入力", "VS2+@500", "", "100", lists::kSlbFAtu, "", K::Invalid},
    {"ｽﾗﾌﾞ厚さ入力", "VS2+@500", "", "101", lists::kSlbFAtu, "101", K::Accepted},
    {"断熱ﾌｫｰﾑ厚さ入力", "D1", "", "9", lists::kSlbFSubBase, "", K::Invalid},
    {"断熱ﾌｫｰﾑ厚さ入力", "D1", "", "10", lists::kSlbFSubBase, "Scnlf10pnlsnl", K::Accepted},
    {"断熱ﾌｫｰﾑ厚さ入力", "D1", "", "300", lists::kSlbFSubBase, "Scnlf300pnlsnl", K::Accepted},
    {"断熱ﾌｫｰﾑ厚さ入力", "D1", "Sc50f25p1s30", "301", lists::kSlbFSubBase, "Sc50f25p1s30", K::Invalid},
    {"砂敷き厚さ入力", "D1", "", "199", lists::kSlbFSubBase, "Scnlfnlpnls199", K::Accepted},
    {"砂敷き厚さ入力", "D1", "", "200", lists::kSlbFSubBase, "", K::Invalid},
    {"捨ｺﾝ厚さ入力", "D1", "", "4999", lists::kSlbFSubBase, "Sc4999fnlpnlsnl", K::Accepted},
    {"捨ｺﾝ厚さ入力", "D1", "", "5000", lists::kSlbFSubBase, "", K::Invalid},
    {"捨ｺﾝ厚さ入力", "D1", "Sc50f25p1s30", "0", lists::kSlbFSubBase, "Sc0f25p1s0", K::Accepted},
    {"防湿ｼｰﾄ入力", "D1", "Sc50f25p0s30", "5", lists::kSlbFSubBase, "Sc50f25p1s30", K::Accepted},
    {"防湿ｼｰﾄ入力", "D1", "Sc50f25p1s30", "", lists::kSlbFSubBase, "Sc50f25p0s30", K::Accepted},
    {"砂利厚さ入力", "D1", "", "20", lists::kSlbFGuri, "", K::Invalid},
    {"砂利厚さ入力", "D1", "", "21", lists::kSlbFGuri, "21", K::Accepted},
    {"砂利厚さ入力", "D1", "", "1500", lists::kSlbFGuri, "1500", K::Accepted},
    {"砂利厚さ入力", "D1", "", "1501", lists::kSlbFGuri, "", K::Invalid},
    {"砂利厚さ入力", "D1", "", "0", lists::kSlbFGuri, "0", K::Accepted},
    {"間03入力", "S1", "", "30", lists::SlbField_Kan(3), "", K::NoCell},
    {"径03入力", "S1", "", "1600", lists::SlbField_Kei(3), "", K::NoCell},
};

class SlbCommitTable : public ::testing::TestWithParam<Case> {};

TEST_P(SlbCommitTable, StoresOrRefuses)
{
    const Case& c = GetParam();
    qrt95::SlbListRec m;
    m.SlbName = QString::fromUtf8(c.name);
    m.SlbSubBase = QString::fromUtf8(c.subBase);
    lists::SlbLastValues last;
    lists::SlbEntryState st;
    QString entry = QString::fromUtf8(c.entry);
    const lists::ListCommitResult r = lists::SlbCell_Commit(slbCellId(QString::fromUtf8(c.item)), entry, m, last, st);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(m.item(c.field), QString::fromUtf8(c.stored));
    if (c.kind == K::Invalid) {
        EXPECT_TRUE(entry.isEmpty());
    }
    if (c.kind == K::NoCell) {
        EXPECT_EQ(entry, QString::fromUtf8(c.entry));   // ignored: the box keeps it
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, SlbCommitTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return "entry" + std::to_string(i.index); });

// A thickness of 0 takes the bars out and the type with them; a refused one empties the thickness
// stored before; an empty entry repeats the last thickness accepted, on any mark.
TEST(SlbCommit, ThicknessZeroRefusalAndRepeat)
{
    qrt95::SlbListRec m;
    m.SlbName = QStringLiteral("S1");
    m.SlbType = QStringLiteral("B形配筋");
    m.kei(3) = QStringLiteral("13");
    lists::SlbLastValues last;
    lists::SlbEntryState st;
    QString entry = QStringLiteral("0");
    lists::SlbCell_Commit(slbCellId(lists::kSlbAtuItem), entry, m, last, st);
    EXPECT_EQ(m.SlbAtu, "0");
    EXPECT_EQ(m.SlbType, "");
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(m.kei(n) == "0" && m.kan(n) == "0") << n;

    entry = QStringLiteral("200");
    lists::SlbCell_Commit(slbCellId(lists::kSlbAtuItem), entry, m, last, st);
    entry = QStringLiteral("12");
    EXPECT_EQ(lists::SlbCell_Commit(slbCellId(lists::kSlbAtuItem), entry, m, last, st).kind, K::Invalid);
    EXPECT_EQ(m.SlbAtu, "");

    qrt95::SlbListRec other;
    other.SlbName = QStringLiteral("S2");
    entry.clear();
    EXPECT_EQ(lists::SlbCell_Commit(slbCellId(lists::kSlbAtuItem), entry, other, last, st).kind, K::Accepted);
    EXPECT_EQ(other.SlbAtu, "200");
}

// A refusal that empties the thickness or the gravel stored before gives its label the caption of
// the empty value, so that the sheet shows what is stored.
TEST(SlbCommit, RefusalThatEmptiesShowsOnTheLabel)
{
    const struct {
        const char* item;
        const char* entry;
        const char* label;
        const char* caption;
    } cases[] = {
        {"ｽﾗﾌﾞ厚さ入力", "15", "LblSLBatu", "床版"},
        {"砂利厚さ入力", "20", "LblSLBGuri", "砂利"},
    };
    for (const auto& c : cases) {
        qrt95::SlbListRec m;
        m.SlbName = QStringLiteral("D1");
        m.SlbAtu = QStringLiteral("150");
        m.SlbGuri = QStringLiteral("100");
        lists::SlbLastValues last;
        lists::SlbEntryState st;
        QString entry = QString::fromUtf8(c.entry);
        const lists::ListCommitResult r = lists::SlbCell_Commit(slbCellId(QString::fromUtf8(c.item)), entry, m, last, st);
        EXPECT_EQ(r.kind, K::Invalid) << c.item;
        ASSERT_EQ(r.captions.size(), 1u) << c.item;
        EXPECT_EQ(r.captions[0].first, QString::fromUtf8(c.label));
        EXPECT_EQ(r.captions[0].second, QString::fromUtf8(c.caption));
    }
}

// Only a diameter or spacing that its cell took is offered again.
TEST(SlbCommit, RefusedBarEntryIsNotRemembered)
{
    qrt95::SlbListRec m;
    m.SlbName = QStringLiteral("S1");
    for (int n = 1; n <= 12; ++n) {
        m.kei(n) = QStringLiteral("13");
        m.kan(n) = QStringLiteral("200");
    }
    lists::SlbLastValues last;
    lists::SlbEntryState st;
    QString entry = QStringLiteral("12");
    EXPECT_EQ(lists::SlbCell_Commit(slbCellId(QStringLiteral("径03入力")), entry, m, last, st).kind, K::NoCell);
    EXPECT_EQ(last.kei, "");
    entry = QStringLiteral("16");
    EXPECT_EQ(lists::SlbCell_Commit(slbCellId(QStringLiteral("径03入力")), entry, m, last, st).kind, K::Accepted);
    EXPECT_EQ(last.kei, "16");
    EXPECT_EQ(m.kei(3), "16");
}

} // namespace
