// The slab bar row builders: rows of one direction per reinforcement type, their names,
// counts, lengths and joints, and the shared diameter and hook rules.
#include "shared/model/rebar/slab_bars.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_settings.h"

#include "rebar_test_support.h"

#include <QStringList>
#include <initializer_list>
#include "support/sheet_count_expect.h"
#include "support/want_texts.h"

using namespace qrt95;

namespace {

// One sheet row as plain text. The defaulted comparison covers all five fields, so a whole table
// can be checked with a single EXPECT_EQ.
struct Row {
    QString name, dia, count, len, joint;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row;
// without it a failed comparison would not show the readable cells.
void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.name.toStdString() << " | " << r.dia.toStdString() << " | " << r.count.toStdString() << " | "
        << r.len.toStdString() << " | " << r.joint.toStdString() << "}";
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// The literals hold Japanese text in UTF-8, so they are converted explicitly.
QString S(const char* s) { return QString::fromUtf8(s); }

// GoogleTest builds a new fixture for each test, so a test starts with its own row table. Within a
// test the table is carried from one builder call to the next unless it is cleared.
class SlabBarTest : public qrt95::testing::RebarTest {
protected:
    // Rows is the number of rows written so far, and a builder appends behind it. Tests use this
    // both ways: they clear the table to start again at row 1, or set Rows to stand in for rows
    // written earlier.
    BarRows rows{kSlabBarRows};

    // A 6.00 x 3.60 panel without end terms; every diameter 13 at 200.
    static SlabBarHead head(const char* side, const char* type)
    {
        SlabBarHead h;
        h.TanChoSw = S(side);
        h.ChoHen = "6.00";
        h.TanHen = "3.60";
        h.BuiMei = S("ｽﾗﾌﾞ・S1");
        h.SlabAtu = "0.150";
        h.HaikinType = S(type);
        h.Kei.fill(QStringLiteral("13"));
        h.Kan.fill(QStringLiteral("200"));
        return h;
    }
    // k counts from 1, as in Kei01 to Kei12, while the array counts from 0; at() throws on a
    // number outside it. A missing spacing keeps the present one, whereas an empty string
    // overwrites it, which is how tests ask for "no spacing".
    static void set(SlabBarHead& h, int k, const char* dia, const char* spacing = nullptr)
    {
        h.Kei.at(std::size_t(k - 1)) = S(dia);
        if (spacing)
            h.Kan.at(std::size_t(k - 1)) = S(spacing);
    }

    // Reads rows 1 to Rows, so text lying in the table beyond the count is not compared.
    QVector<Row> all() const
    {
        QVector<Row> out;
        for (int r = 1; r <= rows.Rows; ++r)
            out.push_back({rows.Name(r), rows.Dia(r), rows.Count(r).text(), rows.Formula(r).text(), rows.Joint(r)});
        return out;
    }
    // Picks one field through a member pointer, for tests in which just the diameters or just the
    // counts matter.
    QStringList column(QString Row::*field) const
    {
        QStringList out;
        for (const Row& r : all())
            out << r.*field;
        return out;
    }
    // Leading blanks are trimmed, so tests using this check the labels and their order but not the
    // indentation.
    QStringList names() const
    {
        QStringList out;
        for (const Row& r : all())
            out << r.name.trimmed();
        return out;
    }
};

} // namespace

// The larger of the two diameters is raised to the next receiving size: 10 becomes 13, 25 and 28
// become 29, while 13, 16 and 29 stay. Where no size fits, as for 8 or 0, the result keeps what
// the caller had in it.
TEST_F(SlabBarTest, ReceivingDiameterRules)
{
    const struct {
        int a, b;
        const char* result;
    } cases[] = {{13, 10, "13"}, {10, 10, "13"}, {16, 16, "16"}, {25, 0, "29"},   {0, 10, "13"},
                 {29, 29, "29"}, {28, 10, "29"}, {-1000, 1000, "x"}, {8, 8, "x"}, {0, 0, "x"}};
    for (const auto& c : cases) {
        // The seed "x" tells an untouched result from one that was set to empty.
        QString result = QStringLiteral("x");
        Dia_Larger_Get(int16_t(c.a), int16_t(c.b), result);
        EXPECT_EQ(result, S(c.result)) << c.a << " " << c.b;
    }
    // An entry of "0" is skipped; otherwise the smallest would be 0 and not 10.
    const DiaRange split = Dia_Pair_Split("10+13", "0", "10", "10");
    EXPECT_EQ(split.largest, 13);
    EXPECT_EQ(split.smallest, 10);
    // With no usable diameter the range keeps its start values. The pair -1000 and 1000 is one of
    // the cases above and leaves the receiving diameter unset, so the two functions can be chained
    // without a check between them.
    const DiaRange none = Dia_Pair_Split("0", "", "D", "-3");
    EXPECT_EQ(none.largest, -1000);
    EXPECT_EQ(none.smallest, 1000);
}

// On a slab an end term of 35d is replaced by the hook, 0.15 for D13 and 10d for D16 and D19. A
// length such as 0.5 is kept under "1/2" but also becomes the hook under "10d150". An empty end
// adds no term at all, and the 基礎耐圧版 keeps its 35d as entered.
TEST_F(SlabBarTest, HookTermsByEndKindAndPassSetting)
{
    const struct {
        const char* buiMei;
        const char* a;
        const char* b;
        const char* dia;
        const char* pass;
        const char* length;
    } cases[] = {
        {"ｽﾗﾌﾞ・S1", "35d", "35d", "13", "1/2", "0.15+3.50+0.15"},
        {"ｽﾗﾌﾞ・S1", "35d", "35d", "16", "1/2", "10d+3.50+10d"},
        {"ｽﾗﾌﾞ・S1", "", "35d", "13", "1/2", "3.50+0.15"},
        {"ｽﾗﾌﾞ・S1", "0.5", "35d", "13", "1/2", "0.5+3.50+0.15"},
        {"ｽﾗﾌﾞ・S1", "0.5", "35d", "13", "10d150", "0.15+3.50+0.15"},
        {"ｽﾗﾌﾞ・S1", "35d", "0.3", "13", "1/2", "0.15+3.50+0.3"},
        {"ｽﾗﾌﾞ・S1", "0.2", "0.3", "13", "1/2", "0.2+3.50+0.3"},
        {"ｽﾗﾌﾞ・S1", "0.2", "0.3", "13", "10d150", "0.15+3.50+0.15"},
        {"ｽﾗﾌﾞ・S1", "", "0.3", "19", "1/2", "3.50+0.3"},
        {"ｽﾗﾌﾞ・S1", "", "0.3", "19", "10d150", "3.50+10d"},
        {"ｽﾗﾌﾞ・S1", "35d", "", "13", "1/2", "0.15+3.50"},
        {"ｽﾗﾌﾞ・S1", "0.2", "", "13", "1/2", "0.2+3.50"},
        {"ｽﾗﾌﾞ・S1", "0.2", "", "13", "10d150", "0.15+3.50"},
        {"ｽﾗﾌﾞ・S1", "", "", "13", "1/2", "3.50"},
        {"基礎耐圧版(FS1)", "35d", "", "13", "1/2", "35d+3.50"},
        {"基礎耐圧版(FS1)", "35d", "35d", "13", "1/2", "35d+3.50+35d"},
    };
    for (const auto& c : cases) {
        jobSettings().PassSlabSpec = S(c.pass);
        // The old text must vanish: despite its name the function replaces the formula and does
        // not append to it.
        SheetFormula length = "old";
        Hook_Text_Add(S(c.buiMei), SheetFormula::Figure(S(c.a)), SheetFormula::Figure(S(c.b)), "3.50", S(c.dia), length);
        EXPECT_EQ(length, S(c.length)) << c.buiMei << " " << c.a << " " << c.b << " " << c.pass;
    }
}

// The edge strip is a quarter of the short side, 3.60 / 4 = 0.90, which leaves 6.00 - 2 × 0.90 =
// 4.20 in the middle. Bent and top bars share the middle strip, so each gets twice the spacing,
// 400, while the bottom bars keep 200.
TEST_F(SlabBarTest, ATypeShortDirectionRowByRow)
{
    SlabBarHead h = head("短", "A形配筋");
    // Entries 2 and 4 are the terms before and after the short span. They reach the upper bars as
    // 35d, but on the bottom rows the hook rule turns them into 0.15.
    h.HasiSiki = {"", "35d", "", "35d"};
    set(h, 3, "10", "250");
    set(h, 6, "10", "250");
    SlabBar_AB_Text(h, rows);
    const QVector<Row> expected = {
        {S("ｽﾗﾌﾞ・S1.短辺ﾍﾞﾝﾄﾞ筋"), "13", "4.20@400", "35d+3.60+0.150+35d", " 0"},
        {S("6.00×3.60･A形") + blanks(6) + S("短辺ﾄｯﾌﾟ筋"), "13", "4.20@400", "35d+(0.90+15d)*2+35d", ""},
        {blanks(18) + S("短辺中央下筋"), "13", "4.20@200", "0.15+3.60+0.15", " 0"},
        {blanks(18) + S("短辺両端上筋"), "10", "(0.90@250)*2", "35d+3.60+35d", " 0"},
        {blanks(18) + S("短辺両端下筋"), "10", "(0.90@250)*2", "0.15+3.60+0.15", " 0"},
        {blanks(16) + S("短辺Bend部受筋"), "13", "2", "35d+3.60+35d", " 0"},
    };
    EXPECT_EQ(all(), expected);
}

// Bars of the long direction are counted across the short side, so the middle strip is 3.60 - 2 ×
// 0.90 = 1.80 wide. Entry 1 is the term before the long span; as nothing is entered for the other
// end, the formulas stop after the span or the bent bar's thickness.
TEST_F(SlabBarTest, BTypeLongDirectionCarriesTheTypeOnItsBentRow)
{
    SlabBarHead h = head("長", "B形配筋");
    h.HasiSiki = {"35d", "", "", ""};
    rows.Rows = 6;   // the short direction's rows stand before
    SlabBar_AB_Text(h, rows);
    ASSERT_EQ(rows.Rows, 12);
    EXPECT_EQ(rows.Name(7), blanks(18) + S("(B形)長辺ﾍﾞﾝﾄﾞ筋"));
    EXPECT_EQ(rows.Name(8), blanks(18) + S("長辺中央上筋"));
    EXPECT_EQ(rows.Count(7).text(), "1.80@400");
    EXPECT_EQ(rows.Formula(7), "35d+6.00+0.150");
    EXPECT_EQ(rows.Formula(8), "35d+6.00");
    EXPECT_EQ(rows.Count(10).text(), "(0.90@200)*2");
}

// The bent bar takes a diameter shared by the top and the mid-span entry, and the second row takes
// the other one. If both are shared the side decides: 10+13 over 13+10 bends the 13 on the short
// side and the 10 on the long side. If none is shared both cells stay blank but the rows remain.
TEST_F(SlabBarTest, ABDiametersOfSplitEntries)
{
    const struct {
        const char* side;
        const char* top;      // Kei01 / Kei07
        const char* mid;      // Kei05 / Kei11
        const char* support;  // Kei04 / Kei10
        const char* bent;
        const char* second;
        const char* bottom;
    } cases[] = {
        {"短", "10+13", "10+13", "10", "13", "10", "10"},
        {"短", "10+13", "13", "16", "13", "10", "13"},      // the mid-span entry is the bottom bar
        {"短", "13", "10+13", "13", "13", "13", "13"},
        {"短", "10", "10+13", "10+13", "10", "13", "13"},
        {"短", "13", "13", "10+13", "13", "13", "10+13"},  // a plain case keeps the support entry whole
        {"短", "10+13", "16", "13", "", "", "16"},          // no shared diameter
        {"長", "10+13", "13+10", "10", "10", "13", "10"},   // the long side refers to the mid-span entry
        {"短", "10+13", "13+10", "10", "13", "10", "10"},
    };
    for (const auto& c : cases) {
        SlabBarHead h = head(c.side, "A形配筋");
        // The same three entries sit six places further on for the long direction.
        const int base = QString::fromUtf8(c.side) == S("短") ? 0 : 6;
        set(h, base + 1, c.top);
        set(h, base + 5, c.mid);
        set(h, base + 4, c.support);
        rows.clear();
        SlabBar_AB_Text(h, rows);
        EXPECT_EQ(rows.Dia(1), S(c.bent)) << c.side << c.top << " " << c.mid << " " << c.support;
        EXPECT_EQ(rows.Dia(2), S(c.second)) << c.side << c.top << " " << c.mid << " " << c.support;
        EXPECT_EQ(rows.Dia(3), S(c.bottom)) << c.side << c.top << " " << c.mid << " " << c.support;
        // The bent bars stay at twice the default 200, however the diameters are divided.
        EXPECT_EQ(rows.Count(1).text().section('@', 1), "400");
    }
}

// An entry with two diameters becomes two rows, each at double spacing, since the bars alternate:
// 200 turns into 400 and 250 into 500. The list starts behind the bent, second and bottom rows.
TEST_F(SlabBarTest, ABEdgeAndReceivingRows)
{
    SlabBarHead h = head("短", "A形配筋");
    set(h, 3, "10+13", "200");
    set(h, 6, "13+16", "250");
    SlabBar_AB_Text(h, rows);
    EXPECT_EQ(column(&Row::dia).mid(3), (QStringList{"10", "13", "13", "16", "13"}));
    EXPECT_EQ(column(&Row::count).mid(3),
              (QStringList{"(0.90@400)*2", "(0.90@400)*2", "(0.90@500)*2", "(0.90@500)*2", "2"}));
    EXPECT_EQ(rows.Formula(4), "3.60");   // no end terms: the span alone

    // The receiving bar follows the largest of entries 1, 2, 4 and 5, raised by the receiving
    // rule, so four times 10 gives 13. Entries 3 and 6 still hold 13 from the head, yet the last
    // case is blank: edge bars have no say here.
    const struct {
        const char* k1;
        const char* k2;
        const char* k4;
        const char* k5;
        const char* dia;
    } receiving[] = {{"10", "10", "10", "10", "13"}, {"10+13", "0", "10", "10", "13"}, {"13+16", "13", "13", "13", "16"},
                     {"0", "0", "0", "0", ""}};
    for (const auto& c : receiving) {
        h = head("短", "A形配筋");
        set(h, 1, c.k1);
        set(h, 2, c.k2);
        set(h, 4, c.k4);
        set(h, 5, c.k5);
        rows.clear();
        SlabBar_AB_Text(h, rows);
        EXPECT_EQ(rows.Dia(rows.Rows), S(c.dia)) << c.k1 << " " << c.k2;
    }
}

// A quarter of 4.20 is 1.05, leaving 6.00 - 2 × 1.05 = 3.90 between the strips. The top bars are
// two pieces of 1.05 + 15d rather than a run over the span, and their joint cell is empty where
// the through bars show 0. The split bottom entry at 150 gives two rows at 300.
TEST_F(SlabBarTest, CTypeWidthsNamesAndThroughDiameter)
{
    SlabBarHead h = head("短", "C形配筋");
    h.TanHen = "4.20";
    set(h, 1, "10", "200");
    set(h, 4, "10+13", "150");
    set(h, 3, "10+13");
    SlabBar_C_Text(h, rows);
    const QVector<Row> expected = {
        {S("ｽﾗﾌﾞ・S1.短辺ﾄｯﾌﾟ筋"), "10", "3.90@400", "(1.05+15d)*2", ""},
        {S("6.00×4.20･C形") + blanks(4) + S("短辺中央上筋"), "10", "3.90@400", "4.20", " 0"},
        {blanks(18) + S("短辺中央下筋"), "10", "3.90@300", "4.20", " 0"},
        {blanks(18) + S("短辺中央下筋"), "13", "3.90@300", "4.20", " 0"},
        {blanks(18) + S("短辺両端上筋"), "10", "(1.05@400)*2", "4.20", " 0"},
        {blanks(18) + S("短辺両端上筋"), "13", "(1.05@400)*2", "4.20", " 0"},
        {blanks(18) + S("短辺両端下筋"), "13", "(1.05@200)*2", "4.20", " 0"},
        {blanks(16) + S("短辺Bend部受筋"), "13", "2", "4.20", " 0"},
    };
    EXPECT_EQ(all(), expected);

    // Entry 2 names the diameter that runs through the middle; the other half of 10+13 becomes the
    // top bar. A through diameter of 16 is not in the pair, so both cells stay blank.
    const struct {
        const char* k2;
        const char* top;
        const char* centre;
    } through[] = {{"10", "13", "10"}, {"13", "10", "13"}, {"16", "", ""}, {"13+10", "10", "13"}};
    for (const auto& c : through) {
        h = head("短", "C形配筋");
        set(h, 1, "10+13");
        set(h, 2, c.k2);
        rows.clear();
        SlabBar_C_Text(h, rows);
        EXPECT_EQ(rows.Dia(1), S(c.top)) << c.k2;
        EXPECT_EQ(rows.Dia(2), S(c.centre)) << c.k2;
    }

    // A quarter of 4.35 is 1.0875. The middle strip is taken from the rounded 1.09, so the printed
    // widths add up to the printed side.
    h = head("短", "C形配筋");
    h.TanHen = "4.35";
    rows.clear();
    SlabBar_C_Text(h, rows);
    EXPECT_EQ(rows.Formula(1), "(1.09+15d)*2");
    EXPECT_EQ(rows.Count(1).text(), "3.82@400");   // 6.00 - 2 x 1.09
}

// Both builders get the same panel and are compared cell by cell. A name carrying the C mark is
// checked just for its Sb mark, because the mark's length shifts the blanks; names without it have
// to be identical.
TEST_F(SlabBarTest, SbTypeDiffersFromCOnlyInItsMarks)
{
    for (const char* side : {"短", "長"}) {
        // Entry 7 belongs to the long direction, so the split is exercised in the second pass,
        // while the first compares plain diameters.
        SlabBarHead c = head(side, "C形配筋");
        set(c, 7, "10+13");
        SlabBarHead sb = c;
        sb.HaikinType = S("Sb形配筋");
        BarRows sbRows{kSlabBarRows};
        SlabBar_C_Text(c, rows);
        SlabBar_Sb_Text(sb, sbRows);
        ASSERT_EQ(rows.Rows, sbRows.Rows);
        for (int r = 1; r <= rows.Rows; ++r) {
            if (rows.Name(r).contains(S("C形")))
                EXPECT_TRUE(sbRows.Name(r).contains(S("Sb形"))) << r;
            else
                EXPECT_EQ(rows.Name(r), sbRows.Name(r)) << r;
            EXPECT_EQ(rows.Dia(r), sbRows.Dia(r));
            EXPECT_EQ(rows.Count(r).text(), sbRows.Count(r).text());
            EXPECT_EQ(rows.Formula(r), sbRows.Formula(r));
            EXPECT_EQ(rows.Joint(r), sbRows.Joint(r));
        }
        // The C rows go into the fixture's table, which outlives the pass; the Sb rows get a new
        // table each time.
        rows.clear();
    }
    SlabBarHead sb = head("短", "Sb形配筋");
    SlabBar_Sb_Text(sb, rows);
    EXPECT_EQ(rows.Name(2), S("6.00×3.60･Sb形") + blanks(3) + S("短辺中央上筋"));
    rows.clear();
    sb = head("長", "Sb形配筋");
    set(sb, 7, "10+13");
    SlabBar_Sb_Text(sb, rows);
    EXPECT_EQ(rows.Name(1), blanks(18) + S("(Sb形)長辺ﾄｯﾌﾟ筋"));
    EXPECT_EQ(rows.Name(2), blanks(18) + S("長辺中央上筋"));
}

// Plain entries give one row for each of centre top, centre bottom, edge top and edge bottom. Row
// 2 carries the size header whatever bar it describes, so the header moves to the second
// centre-top row once entry 1 is split.
TEST_F(SlabBarTest, NFTypeRowsAndPartnerOrder)
{
    SlabBarHead h = head("短", "NF形配筋");
    SlabBar_NF_Text(h, rows);
    EXPECT_EQ(names(), (QStringList{S("ｽﾗﾌﾞ・S1.短辺中央上筋"), S("6.00×3.60･NF形") + blanks(3) + S("短辺中央下筋"),
                                    S("短辺両端上筋"), S("短辺両端下筋")}));
    EXPECT_EQ(rows.Count(1).text(), "4.20@200");

    // With these entries split, the four groups of a direction give two rows each, hence 8.
    for (int k : {1, 3, 4, 6, 7, 9, 10, 12})
        set(h, k, "10+13");
    rows.clear();
    SlabBar_NF_Text(h, rows);
    EXPECT_EQ(rows.Rows, 8);
    EXPECT_EQ(rows.Name(2), S("6.00×3.60･NF形") + blanks(3) + S("短辺中央上筋"));   // second centre-top row
    h.TanChoSw = S("長");
    // The table is not cleared, so the long direction follows at row 9, as it would in a whole
    // panel.
    SlabBar_NF_Text(h, rows);
    EXPECT_EQ(rows.Rows, 16);
    EXPECT_EQ(rows.Name(9), blanks(19) + S("(NF形)長辺中央上筋"));
    EXPECT_EQ(rows.Name(10), blanks(18) + S("長辺中央上筋"));

    // The partner in entry 2 is written second: 10+13 with partner 13 lists 10 and then 13. A
    // partner outside the pair blanks both diameters, but the two rows keep their doubled spacing.
    const struct {
        const char* partner;
        const char* first;
        const char* second;
    } partner[] = {{"13", "10", "13"}, {"10", "13", "10"}, {"16", "", ""}};
    for (const auto& c : partner) {
        h = head("短", "nF形配筋");
        set(h, 1, "10+13", "200");
        set(h, 2, c.partner);
        rows.clear();
        SlabBar_NF_Text(h, rows);
        EXPECT_EQ(rows.Dia(1), S(c.first)) << c.partner;
        EXPECT_EQ(rows.Dia(2), S(c.second)) << c.partner;
        EXPECT_EQ(rows.Count(2).text(), "4.20@400");
    }
    h = head("短", "nF形配筋");
    set(h, 4, "10+13", "5000");
    rows.clear();
    SlabBar_NF_Text(h, rows);
    EXPECT_EQ(rows.Count(2).text(), "4.20@1000");   // the doubled spacing keeps four characters
}

// On the short side a split top entry writes a row for both diameters. On the long side there is a
// single top row, holding the half that entry 8 does not name: 10+13 with 13 leaves 10. This is
// why fully split entries give 9 rows on the short side and 8 on the long.
TEST_F(SlabBarTest, SaTypeTopBarsOfEachSide)
{
    SlabBarHead h = head("短", "Sa形配筋");
    SlabBar_Sa_Text(h, rows);
    EXPECT_EQ(rows.Rows, 5);
    EXPECT_EQ(rows.Count(1).text(), "4.20@400");   // top bars always at the doubled spacing
    EXPECT_EQ(rows.Joint(1), "");
    EXPECT_EQ(rows.Count(2).text(), "4.20@200");
    EXPECT_EQ(rows.Count(5).text(), "2");
    EXPECT_EQ(rows.Formula(5), "3.60");

    for (int k = 1; k <= 12; ++k)
        set(h, k, "10+13");
    rows.clear();
    SlabBar_Sa_Text(h, rows);
    EXPECT_EQ(rows.Rows, 9);
    EXPECT_EQ(column(&Row::dia).mid(0, 2), (QStringList{"10", "13"}));
    EXPECT_EQ(rows.Name(2), S("6.00×3.60･Sa形") + blanks(5) + S("短辺ﾄｯﾌﾟ筋"));
    h.TanChoSw = S("長");
    rows.clear();
    SlabBar_Sa_Text(h, rows);
    EXPECT_EQ(rows.Rows, 8);
    EXPECT_EQ(rows.Name(1), blanks(18) + S("(Sa形)長辺ﾄｯﾌﾟ筋"));

    const struct {
        const char* k8;
        const char* dia;
    } partner[] = {{"13", "10"}, {"10", "13"}, {"", ""}};
    for (const auto& c : partner) {
        h = head("長", "Sa形配筋");
        set(h, 7, "10+13");
        set(h, 8, c.k8);
        rows.clear();
        SlabBar_Sa_Text(h, rows);
        EXPECT_EQ(rows.Rows, 5);
        EXPECT_EQ(rows.Dia(1), S(c.dia)) << c.k8;
    }
}

// Bars run over the whole side without strips, so the count is the full 6.00 at the spacing plus
// one closing bar. A split entry must still add up to 6.00 / 0.20 + 1 = 31 bars: the first row
// counts 16 at 400 and the second takes the rest, 31 - 16 = 15.
TEST_F(SlabBarTest, DFTypeWholeAreaGroups)
{
    SlabBarHead h = head("短", "D形配筋");
    h.TanHen = "3.00";
    SlabBar_DF_Text(h, rows);
    EXPECT_EQ(all(), (QVector<Row>{
                         {S("ｽﾗﾌﾞ・S1.短辺全域上筋"), "13", "6.00@200+1", "3.00", " 0"},
                         {S("6.00×3.00･D形") + blanks(4) + S("短辺全域下筋"), "13", "6.00@200+1", "3.00", " 0"},
                     }));

    set(h, 1, "10+13");
    rows.clear();
    SlabBar_DF_Text(h, rows);
    EXPECT_EQ(column(&Row::dia), (QStringList{"13", "10", "13"}));
    EXPECT_EQ(column(&Row::count), (QStringList{"6.00@400+1", " 31-(6.00@400+1)", "6.00@200+1"}));

    // A plain entry needs both a diameter and a spacing to give a row. A split one passes with a
    // spacing of 0, and its two rows are written all the same.
    const struct {
        const char* entry;
        const char* spacing;
        int rows;
    } gates[] = {{"0", "200", 0}, {"", "200", 0}, {"13", "0", 0}, {"13", "", 0}, {"13+10", "0", 2}, {"13", "200", 1}};
    for (const auto& c : gates) {
        h = head("長", "F形配筋");
        set(h, 7, c.entry, c.spacing);
        set(h, 10, "0");
        rows.clear();
        SlabBar_DF_Text(h, rows);
        EXPECT_EQ(rows.Rows, c.rows) << c.entry << " " << c.spacing;
    }
    h = head("長", "D形配筋");
    set(h, 7, "13+13");
    // Starting at row 2 puts the long direction where the short one would print the size header.
    rows.Rows = 1;
    SlabBar_DF_Text(h, rows);
    EXPECT_EQ(rows.Name(2), blanks(16) + S("(D形)長辺全域上筋"));   // never the size header on the long side
    EXPECT_EQ(rows.Name(3), blanks(18) + S("長辺全域上筋"));
    EXPECT_EQ(rows.Dia(3), "13");
}

// For a CS element the slab thickness fills whichever short end has no term, so 0.15 stands before
// or after the span. An S element gets no such addition, and neither does the long direction.
// Types D and E are run through the dispatcher because both have to follow this rule.
TEST_F(SlabBarTest, DFAndECantileverAndFirstRowNames)
{
    for (const char* type : {"D形配筋", "E形配筋"}) {
        SlabBarHead h = head("短", type);
        h.TanHen = "3.00";
        h.HasiSiki = {"", "", "", "35d"};
        h.SlabAtu = "0.15";
        h.BuiMei = S("ｽﾗﾌﾞ・CS1");
        rows.clear();
        SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
        EXPECT_EQ(rows.Formula(1), "0.15+3.00+35d") << type;
        h.HasiSiki = {"", "35d", "", ""};
        rows.clear();
        SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
        EXPECT_EQ(rows.Formula(1), "35d+3.00+0.15") << type;
        h.BuiMei = S("ｽﾗﾌﾞ・S1");
        rows.clear();
        SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
        EXPECT_EQ(rows.Formula(1), "35d+3.00") << type;
        h.BuiMei = S("ｽﾗﾌﾞ・CS1");
        h.TanChoSw = S("長");
        h.HasiSiki = {"35d", "", "", ""};
        rows.clear();
        SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
        EXPECT_EQ(rows.Formula(1), "35d+6.00") << type;   // no thickness on the long side
    }
    // Without short top bars the bottom row is row 1: the element, blanks and the label.
    SlabBarHead h = head("短", "D形配筋");
    set(h, 1, "0");
    rows.clear();
    SlabBar_DF_Text(h, rows);
    EXPECT_EQ(rows.Name(1), S("ｽﾗﾌﾞ・S1") + blanks(10) + S("短辺全域下筋"));
}

// One layer per direction, fed by entries 1 and 7. Unlike type D there is no gate: an empty
// diameter with an empty spacing still writes its row.
TEST_F(SlabBarTest, ETypeSingleLayer)
{
    SlabBarHead h = head("短", "E形配筋");
    h.TanHen = "3.00";
    set(h, 7, "13", "250");
    SlabBar_Panel(SlabBarCaller::Slab, h, S("E形配筋"), rows);
    EXPECT_EQ(all(), (QVector<Row>{
                         {S("ｽﾗﾌﾞ・S1.短辺全域筋"), "13", "6.00@200+1", "3.00", " 0"},
                         {S("6.00×3.00･E形") + blanks(6) + S("長辺全域筋"), "13", "3.00@250+1", "6.00", " 1"},
                     }));
    set(h, 1, "", "");
    rows.clear();
    SlabBar_E_Text(h, rows);
    EXPECT_EQ(rows.Rows, 1);
    EXPECT_EQ(rows.Dia(1), "");
    EXPECT_EQ(rows.Count(1).text(), "6.00@0+1");   // no spacing is a spacing of 0, not a run over "+1"
    set(h, 1, "10+13", "200");
    // Entry 1 now fills two rows, which moves the long direction to row 3, behind the row that
    // takes the size header.
    rows.clear();
    SlabBar_Panel(SlabBarCaller::GroundSlab, h, S("E形配筋"), rows);
    EXPECT_EQ(column(&Row::count), (QStringList{"6.00@400+1", " 31-(6.00@400+1)", "3.00@250+1"}));
    EXPECT_EQ(rows.Name(3), blanks(20) + S("長辺全域筋"));
}

// An entry such as 3D10 means three D10 at each position, hence the factor 3. With voids the
// positions are the sum of the second number of each pair: p1p4p2p6 gives 4 + 6 = 10. Without
// voids they come from the spacing: 6000 / 200 = 30.
TEST_F(SlabBarTest, VoidDTypeCountsFromVoidsOrSpacing)
{
    jobSettings().Syoki_L2 = QStringLiteral("35");
    SlabBarHead h = head("短", "vD形配筋");
    h.TanHen = "3.00";
    set(h, 1, "3D10", "200");
    set(h, 4, "0");
    h.BuiMei = S("ｽﾗﾌﾞ・VS1-p1p4");
    SlabBar_vD_Text(h, rows);
    EXPECT_EQ(all(), (QVector<Row>{{S("ｽﾗﾌﾞ・VS1.主方向全域上筋"), "10", "3*(4+1)", "35d+3.00+35d", " 0"}}));

    const struct {
        const char* buiMei;
        const char* count;
    } voids[] = {{"ｽﾗﾌﾞ・VS1-p1p4p2p6", "3*(10+1)"}, {"ｽﾗﾌﾞ・VS1-p1p4p2p6p3p2", "3*(12+1)"}, {"ｽﾗﾌﾞ・VS1", "3*(30+1)"}};
    for (const auto& c : voids) {
        h.BuiMei = S(c.buiMei);
        rows.clear();
        SlabBar_vD_Text(h, rows);
        EXPECT_EQ(rows.Count(1).text(), S(c.count)) << c.buiMei;
    }
    EXPECT_TRUE(rows.Name(1).isEmpty());   // a label without "-" or "+" leaves row 1 unnamed

    set(h, 1, "3D10+1D13");
    set(h, 4, "2D13", "250");
    h.BuiMei = S("ｽﾗﾌﾞ・VS1+p1p4");
    rows.clear();
    SlabBar_vD_Text(h, rows);
    EXPECT_EQ(column(&Row::dia), (QStringList{"10", "13", "13"}));
    EXPECT_EQ(column(&Row::count), (QStringList{"3*(4+1)", "1*(4+1)", "2*(4+1)"}));
    EXPECT_EQ(rows.Name(2), S("6.00×3.00vD形") + blanks(2) + S("主方向全域上筋"));
    EXPECT_EQ(rows.Formula(3), "15d+3.00+15d");

    // The distribution direction ignores the voids in the name and divides the short side: 3000 /
    // 250 = 12 and 3000 / 200 = 15.
    h = head("長", "vD形配筋");
    h.TanHen = "3.00";
    h.BuiMei = S("ｽﾗﾌﾞ・VS1-p1p4");
    set(h, 7, "2D13", "250");
    set(h, 10, "2D10", "200");
    rows.clear();
    SlabBar_vD_Text(h, rows);
    EXPECT_EQ(column(&Row::count), (QStringList{"2*(12+1)", "2*(15+1)"}));
    EXPECT_EQ(rows.Name(1), blanks(13) + S("(vD形)配力方向全域上筋"));

    // A group count of 0, a spacing of 0 and a bare 0 each suppress the row. Both layers are set
    // alike, so none may remain.
    for (const auto& [entry, spacing] : {std::pair{"0D10", "200"}, {"2D10", "0"}, {"0", "200"}}) {
        set(h, 7, entry, spacing);
        set(h, 10, entry, spacing);
        rows.clear();
        SlabBar_vD_Text(h, rows);
        EXPECT_EQ(rows.Rows, 0) << entry << " " << spacing;
    }
}

TEST_F(SlabBarTest, VoidGroupCountsAreWrittenAsTheSheetReadsThemAsCounted)
{
    // a group's count that the sheet would read otherwise ("2*5") or in a form no entry writes
    // ("1e3") is written as the count it counts as
    const struct {
        const char *entry, *count;
    } cases[] = {{"2D13+1D10", "2*(1.00@450)*2"}, {"2*5D13+1D10", "2*(1.00@450)*2"},
                 {"1e3D13+1D10", "0*(1.00@450)*2"}, {"&H2D13+1D10", "0*(1.00@450)*2"}};
    for (const auto& c : cases) {
        SlabBarHead h = head("短", "vF形配筋");
        h.TanHen = "4.00";
        h.BuiMei = S("ｽﾗﾌﾞ・VS2-p1p3");
        set(h, 1, "3D10", "450");
        set(h, 3, c.entry, "450");
        set(h, 4, "2D10", "200");
        set(h, 6, "0");
        rows.clear();
        SlabBar_vF_Text(h, rows);
        // Row 2 is the first edge-top group, behind the centre-top row of entry 1. The assertion
        // stops the test before a row that was not written is read.
        ASSERT_GE(rows.Rows, 2) << c.entry;
        EXPECT_EQ(rows.Count(2).text(), QString::fromUtf8(c.count)) << c.entry;
    }
}

TEST_F(SlabBarTest, VoidFTypeStripsAndGates)
{
    SlabBarHead h = head("短", "vF形配筋");
    h.TanHen = "4.00";
    h.BuiMei = S("ｽﾗﾌﾞ・VS2-p1p3");
    set(h, 1, "3D10", "450");
    set(h, 3, "2D13+1D10", "450");
    set(h, 4, "2D10", "200");
    set(h, 6, "0");
    SlabBar_vF_Text(h, rows);
    EXPECT_EQ(all(), (QVector<Row>{
                         {S("ｽﾗﾌﾞ・VS2.短辺中央上筋"), "10", "3*(4.00@450+1)", "4.00", " 0"},
                         {S("6.00×4.00･vF形") + blanks(3) + S("短辺両端上筋"), "13", "2*(1.00@450)*2", "4.00", " 0"},
                         {blanks(18) + S("短辺両端上筋"), "10", "1*(1.00@450)*2", "4.00", " 0"},
                         {blanks(18) + S("短辺中央下筋"), "10", "2*(4.00@200+1)", "15d+4.00+15d", " 0"},
                     }));

    set(h, 1, "0");   // closes the plain top entries; a "+" edge entry still gives its rows
    set(h, 3, "2D13");
    rows.clear();
    SlabBar_vF_Text(h, rows);
    EXPECT_EQ(names(), (QStringList{S("短辺中央下筋")}));
    set(h, 3, "2D13+1D10");
    rows.clear();
    SlabBar_vF_Text(h, rows);
    EXPECT_EQ(rows.Rows, 3);

    // Across the short side the middle strip is 4.00 - 2 × 1.00 = 2.00 wide.
    h = head("長", "vF形配筋");
    h.TanHen = "4.00";
    set(h, 7, "1D10+1D13", "300");
    set(h, 9, "0");
    set(h, 10, "0");
    set(h, 12, "0");
    rows.clear();
    SlabBar_vF_Text(h, rows);
    ASSERT_EQ(rows.Rows, 2);
    EXPECT_EQ(rows.Name(1), blanks(15) + S("(vF形)長辺中央上筋"));
    EXPECT_EQ(rows.Name(2), blanks(18) + S("長辺中央上筋"));   // a long centre-top row never takes the size header
    EXPECT_EQ(rows.Count(1).text(), "1*(2.00@300+1)");
}

// The voids give 5 + 4 = 9 positions, and the 6 edge bars leave 3 for the middle. Entry 2 is what
// runs through, so the support bars are the difference 3 - 1 = 2, doubled for the two ends:
// 2*2*(3+1). The bottom bars use all 9 positions.
TEST_F(SlabBarTest, VoidBTypeMainAndDistributionRows)
{
    jobSettings().Syoki_L2 = QStringLiteral("40");
    SlabBarHead h = head("短", "vB形配筋");
    h.TanHen = "4.00";
    h.BuiMei = S("ｽﾗﾌﾞ・VS3-p1p5p2p4");
    set(h, 1, "3D13", "200");
    set(h, 2, "1D13");
    set(h, 3, "0", "450");
    set(h, 4, "2D10", "200");
    set(h, 5, "0");
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(all(), (QVector<Row>{
                         {S("ｽﾗﾌﾞ・VS3.主方向ﾄｯﾌﾟ筋"), "13", "2*2*(3+1)", "40d+1.00+15d", " 0"},
                         {S("6.00×4.00･vB形") + blanks(1) + S("主方向中央上筋"), "13", "1*(3+1)", "40d+4.00+40d", " 0"},
                         {blanks(14) + S("主方向Bend部受筋"), "13", "2", "40d+4.00+40d", " 0"},
                         {blanks(16) + S("主方向全域下筋"), "10", "2*(9+1)", "4.00", " 0"},
                     }));


    // Without voids the support bars are counted at twice the spacing, which replaces the second
    // factor of 2 seen above: 15 - 6 = 9 positions. The through bars have 30 - 6 = 24, and the
    // bottom bars keep the full 30.
    h.BuiMei = S("ｽﾗﾌﾞ・VS3");   // no voids: positions from the long span
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(rows.Count(1).text(), "2*(9+1)");    // 6000 \ 400 - 6
    EXPECT_EQ(rows.Count(2).text(), "1*(24+1)");   // 6000 \ 200 - 6
    EXPECT_EQ(rows.Count(4).text(), "2*(30+1)");

    set(h, 2, "3D13");   // equal counts: no top rows
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(names().first(), S("主方向Bend部受筋"));

    set(h, 1, "3D10+1D13");
    h.BuiMei = S("ｽﾗﾌﾞ・VS3-p1p5p2p4");
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(column(&Row::count).mid(0, 2), (QStringList{"3*(9+1)", "1*(9+1)"}));
    EXPECT_EQ(rows.Dia(3), "13");

    // The receiving row has no gate of its own and stays with a blank diameter. As row 1 it also
    // goes without the element name.
    for (int k : {1, 2, 4, 5})
        set(h, k, "0");
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(all(), (QVector<Row>{{blanks(14) + S("主方向Bend部受筋"), "", "2", "40d+4.00+40d", " 0"}}));

    // The distribution bars divide the short side by their own spacings: 4000 / 200 = 20 and 4000
    // / 250 = 16.
    h = head("長", "vB形配筋");
    h.TanHen = "4.00";
    set(h, 7, "2D13", "200");
    set(h, 10, "1D10+1D13", "250");
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(column(&Row::count), (QStringList{"2*(20+1)", "1*(16+1)", "1*(16+1)"}));
    EXPECT_EQ(rows.Name(1), blanks(14) + S("配力方向全域上筋"));
}

// A closed middle strip also closes a plain edge entry, but not one joined by "+". An edge entry
// with a count of zero, 0D13, still writes its row, whereas a bare 0 does not. Top and bottom get
// the same entries, hence twice the listed rows.
TEST_F(SlabBarTest, VoidFTypeEdgeStripsOpenByTheirMiddleStrip)
{
    const struct {
        const char* middle;   // Kei01 / Kei04 / Kei07 / Kei10
        const char* edge;     // Kei03 / Kei06 / Kei09 / Kei12
        int rows;
    } cases[] = {{"3D10", "2D13", 2},      {"0", "2D13", 0},  {"0", "2D13+1D10", 2}, {"3D10", "0D13", 2},
                 {"3D10", "0", 1},         {"0", "0", 0}};
    for (const char* side : {"短", "長"}) {
        for (const auto& c : cases) {
            SlabBarHead h = head(side, "vF形配筋");
            const int base = S(side) == S("短") ? 0 : 6;
            set(h, base + 1, c.middle);
            set(h, base + 3, c.edge);
            set(h, base + 4, c.middle);
            set(h, base + 6, c.edge);
            rows.clear();
            SlabBar_vF_Text(h, rows);
            EXPECT_EQ(rows.Rows, 2 * c.rows) << side << " " << c.middle << " " << c.edge;
        }
    }
}

// The difference is held at -1, so that the closing +1 brings the count to 0 bars: p1p4 gives 4 -
// 6 = -2 and is written as -1. Without the limit the sheet would compute a negative number of
// bars. With p1p6 the difference is 0 and one position remains.
TEST_F(SlabBarTest, VoidBTypeMiddlePositionsNeverBelowNone)
{
    // TanHen 4.00 and Kan03 450 give E = 6 edge bars.
    const struct {
        const char* buiMei;
        const char* chohen;
        const char* top;
        const char* centre;
    } cases[] = {
        {"ｽﾗﾌﾞ・VS3-p1p4", "6.00", "2*2*(-1+1)", "1*(-1+1)"},   // fewer voids than edge bars
        {"ｽﾗﾌﾞ・VS3-p1p5", "6.00", "2*2*(-1+1)", "1*(-1+1)"},
        {"ｽﾗﾌﾞ・VS3-p1p6", "6.00", "2*2*(0+1)", "1*(0+1)"},
        {"ｽﾗﾌﾞ・VS3-p1p9", "6.00", "2*2*(3+1)", "1*(3+1)"},
        {"ｽﾗﾌﾞ・VS3", "2.00", "2*(-1+1)", "1*(4+1)"},   // without voids: 2000 / 400 - 6, 2000 / 200 - 6
        {"ｽﾗﾌﾞ・VS3", "1.00", "2*(-1+1)", "1*(-1+1)"},
    };
    for (const auto& c : cases) {
        SlabBarHead h = head("短", "vB形配筋");
        h.TanHen = "4.00";
        h.ChoHen = SheetFormula::Figure(S(c.chohen));
        h.BuiMei = S(c.buiMei);
        set(h, 1, "3D13", "200");
        set(h, 2, "1D13");
        set(h, 3, "0", "450");
        rows.clear();
        SlabBar_vB_Text(h, rows);
        EXPECT_EQ(rows.Count(1).text(), S(c.top)) << c.buiMei << " " << c.chohen;
        EXPECT_EQ(rows.Count(2).text(), S(c.centre)) << c.buiMei << " " << c.chohen;
        for (int r : {1, 2}) {
            bool number = false;
            EXPECT_GE(Formula_Eval(rows.Count(r).text()).trimmed().toDouble(&number), 0) << r;
            EXPECT_TRUE(number) << r;
        }
    }
    EXPECT_EQ(Formula_Eval(QStringLiteral("2*2*(-1+1)")).trimmed(), "0");   // no bars
}

// Group counts may have decimals, and the difference is written without a leading zero: 3.5 - 3
// prints .5. The positions are 9 - 6 = 3 throughout.
TEST_F(SlabBarTest, VoidBTypeSupportCountIsTheDifferenceAsWritten)
{
    const struct {
        const char* k1;
        const char* k2;
        const char* count;
    } cases[] = {{"3D13", "1D13", "2*2*(3+1)"}, {"2.5D13", "1D13", "1.5*2*(3+1)"}, {"3.5D13", "3D13", ".5*2*(3+1)"}};
    for (const auto& c : cases) {
        SlabBarHead h = head("短", "vB形配筋");
        h.TanHen = "4.00";
        h.BuiMei = S("ｽﾗﾌﾞ・VS3-p1p9");
        set(h, 1, c.k1, "200");
        set(h, 2, c.k2);
        set(h, 3, "0", "450");
        rows.clear();
        SlabBar_vB_Text(h, rows);
        EXPECT_EQ(rows.Count(1).text(), S(c.count)) << c.k1 << " " << c.k2;
    }
}

// A "+" takes precedence as the mark, and "-" is used when there is none: A-B+p1p4 keeps A-B,
// while A+B-p1p4 is cut to A. A name with nothing before the mark leaves the bare point.
TEST_F(SlabBarTest, VoidElementNameTakesThePartBeforeTheMark)
{
    const struct {
        const char* buiMei;
        const char* name;   // empty: row 1 keeps what the caller left
    } cases[] = {{"ｽﾗﾌﾞ・VS1-p1p4", "ｽﾗﾌﾞ・VS1."},  {"ｽﾗﾌﾞ・VS1+p1p4", "ｽﾗﾌﾞ・VS1."},
                 {"ｽﾗﾌﾞ・A-B+p1p4", "ｽﾗﾌﾞ・A-B."}, {"ｽﾗﾌﾞ・A+B-p1p4", "ｽﾗﾌﾞ・A."},
                 {"-p1p4", "."},                 {"ｽﾗﾌﾞ・VS1", ""}};
    for (const auto& c : cases) {
        for (const char* type : {"vD形配筋", "vF形配筋", "vB形配筋"}) {
            SlabBarHead h = head("短", type);
            h.BuiMei = S(c.buiMei);
            set(h, 1, "3D13+1D13", "200");
            set(h, 4, "3D13", "200");
            rows.clear();
            // Written after clear(), since the marker has to be in row 1 when the builder starts;
            // it shows whether the builder left the name alone.
            rows.Name(1) = QStringLiteral("caller");
            SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
            // The split entry 1 makes vB print whole-area rows like vD, so just vF needs a label
            // of its own.
            const QString label = S(type) == S("vF形配筋") ? S("短辺中央上筋") : S("主方向全域上筋");
            EXPECT_EQ(rows.Name(1), *c.name ? S(c.name) + label : QStringLiteral("caller")) << c.buiMei << " " << type;
        }
    }
}

// The builder does not stop at a missing spacing; it writes the division 0/0 into the cell and
// leaves the refusal to the evaluator. An edge spacing that is empty has the same effect on the
// support bars, although their own spacing is 200.
TEST_F(SlabBarTest, ACountDividingByAZeroSpacingIsRefusedByTheEvaluator)
{
    SlabBarHead h = head("短", "vB形配筋");
    set(h, 1, "3D10+1D13", "0");
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(rows.Count(1).text(), "3*(0/0+1)");
    EXPECT_EQ(Formula_Eval(rows.Count(1).text()), want::kFormulaError);
    h = head("短", "vB形配筋");
    set(h, 1, "3D13");
    set(h, 2, "1D13");
    set(h, 3, "13", "");   // no edge spacing: the edge bars cannot be counted
    rows.clear();
    SlabBar_vB_Text(h, rows);
    EXPECT_EQ(rows.Count(1).text(), "2*(0/0+1)");
}

// The blanks shrink by the characters the size gains and stop at none. In type A the usual 6
// blanks lose 4 to 100.00×100.00, leaving 2; with 10000.00 nothing is left, and the label follows
// the header directly.
TEST_F(SlabBarTest, SizeHeaderTooWideForItsBlanksStandsRightBeforeTheLabel)
{
    const struct {
        const char* type;
        const char* chohen;
        const char* label;   // row 2
        int blanks;
    } cases[] = {
        {"A形配筋", "100.00", "短辺ﾄｯﾌﾟ筋", 2},    {"A形配筋", "10000.00", "短辺ﾄｯﾌﾟ筋", 0},
        {"C形配筋", "100.00", "短辺中央上筋", 0},  {"Sb形配筋", "100.00", "短辺中央上筋", 0},
        {"NF形配筋", "1000.00", "短辺中央下筋", 0}, {"Sa形配筋", "10.00", "短辺中央下筋", 0},
        {"D形配筋", "1000.00", "短辺全域下筋", 0},
    };
    for (const auto& c : cases) {
        SlabBarHead h = head("短", c.type);
        h.ChoHen = SheetFormula::Figure(S(c.chohen));
        h.TanHen = "100.00";
        rows.clear();
        SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
        // The letters run up to and including 形, the part of the type name that the header
        // repeats.
        const QString letters = S(c.type).left(S(c.type).indexOf(S("形")) + 1);
        EXPECT_EQ(rows.Name(2), h.ChoHen.text() + S("×100.00･") + letters + blanks(c.blanks) + S(c.label))
            << c.type << " " << c.chohen;
    }
}

TEST_F(SlabBarTest, DispatchByCallerAndDirectionTypes)
{
    EXPECT_EQ(SlabBar_DirectionType(S("A/B形配筋"), S("短")), S("A形配筋"));
    EXPECT_EQ(SlabBar_DirectionType(S("A/B形配筋"), S("長")), S("B形配筋"));
    EXPECT_EQ(SlabBar_DirectionType(S("C形配筋"), S("長")), S("C形配筋"));

    SlabBarHead h = head("短", "A形配筋");
    // The head says short and A, yet both directions are filled: the panel derives side and type
    // for each, six A rows and then six B rows.
    SlabBar_Panel(SlabBarCaller::Slab, h, S("A/B形配筋"), rows);
    EXPECT_EQ(rows.Rows, 12);
    EXPECT_TRUE(rows.Name(2).startsWith(S("6.00×3.60･A形")));
    EXPECT_EQ(rows.Name(7), blanks(18) + S("(B形)長辺ﾍﾞﾝﾄﾞ筋"));
    EXPECT_EQ(rows.Name(8).trimmed(), S("長辺中央上筋"));

    // The caller decides how a type is read: NF on a slab has centre and edge rows, while a ground
    // or mat slab treats nF and NF as whole-area bars. vD on a ground slab and an unknown type
    // write nothing.
    const struct {
        SlabBarCaller caller;
        const char* type;
        const char* firstRow;
    } cases[] = {
        {SlabBarCaller::Slab, "NF形配筋", "ｽﾗﾌﾞ・S1.短辺中央上筋"},
        {SlabBarCaller::GroundSlab, "nF形配筋", "ｽﾗﾌﾞ・S1.短辺全域上筋"},
        {SlabBarCaller::MatSlab, "NF形配筋", "ｽﾗﾌﾞ・S1.短辺全域上筋"},
        {SlabBarCaller::GroundSlab, "vD形配筋", ""},
        {SlabBarCaller::Slab, "X形配筋", ""},
    };
    for (const auto& c : cases) {
        h = head("短", c.type);
        rows.clear();
        SlabBar_Dispatch(c.caller, h, rows);
        EXPECT_EQ(rows.Rows > 0 ? rows.Name(1) : QString(), S(c.firstRow)) << c.type;
    }
    // A side that is neither short nor long matches no builder, even with a valid type.
    h.TanChoSw = S("横");
    h.HaikinType = S("A形配筋");
    rows.clear();
    SlabBar_Dispatch(SlabBarCaller::Slab, h, rows);
    EXPECT_EQ(rows.Rows, 0);
}

// Type A needs six rows. The fourth does not fit into a table of three and raises, while the three
// rows already written stay counted.
TEST_F(SlabBarTest, AFullRowTableRaisesAndKeepsItsRows)
{
    BarRows small{3};
    SlabBarHead h = head("短", "A形配筋");
    EXPECT_THROW(SlabBar_AB_Text(h, small), vb::Error);
    EXPECT_EQ(small.Rows, 3);
}

// Every count cell of every reinforcement type reads on the sheet as the rows of the spacing the
// calculation counts: a spacing the sheet would read as a formula ("3*5000": 5000 times the bars)
// or not at all ("２００") is written as the number counted, one of no number or in a form no
// entry writes as the spacing of 0; a plain one as typed.
TEST_F(SlabBarTest, EveryCountCellReadsOnTheSheetAsTheSpacingCounted)
{
    using Builder = void (*)(const SlabBarHead&, BarRows&);
    const std::pair<const char*, Builder> types[] = {
        {"A形配筋", SlabBar_AB_Text}, {"C形配筋", SlabBar_C_Text},   {"Sb形配筋", SlabBar_Sb_Text},
        {"NF形配筋", SlabBar_NF_Text}, {"Sa形配筋", SlabBar_Sa_Text}, {"D形配筋", SlabBar_DF_Text},
        {"vD形配筋", SlabBar_vD_Text}, {"E形配筋", SlabBar_E_Text},   {"vF形配筋", SlabBar_vF_Text},
        {"vB形配筋", SlabBar_vB_Text}};
    // Uses a table of its own, so the two runs being compared do not append to each other or to
    // the fixture's rows.
    const auto counts = [](const SlabBarHead& h, Builder build) {
        BarRows rows{kSlabBarRows};
        build(h, rows);
        QStringList out;
        for (int r = 1; r <= rows.Rows; ++r)
            out << rows.Count(r).text();
        return out;
    };
    for (const auto& [type, build] : types)
        for (const char* dias : {"13", "10+13"})
            for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
                // The comparison sits in a shared helper, so a failure would not otherwise tell
                // which type, diameter and spacing it belongs to.
                SCOPED_TRACE(std::string(type) + " " + dias + " " + c.stored);
                SlabBarHead h = head("短", type);
                h.Kei.fill(S(dias));
                // Copied before the spacings are filled in, so the two heads differ in the spacing
                // text alone and a different reading can be put down to that.
                SlabBarHead counted = h;
                h.Kan.fill(S(c.stored));
                counted.Kan.fill(S(c.counted));
                const QStringList written = counts(h, build), want = counts(counted, build);
                sheetcount::expectReadsAsCounted(written, want);
            }
}
