// Mixed main-bar arrangements, the bar counts of the beam beyond a support, and what a
// beam end rests on.
#include "shared/model/rebar/beam_pass_counts.h"

#include "rebar/rebar_test_support.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/rebar/beam_main_bars.h"
#include "support/sheet_count_expect.h"

#include "platform/core/vb_runtime.h"

using namespace qrt95;

namespace {

class BeamPassCountsTest : public qrt95::testing::RebarTest {};

BarPosTexts same(const char* v) { return {v, v, v, v, v, v}; }
// The texts of the six counts as their rows write them.
BarPosTexts texts(const BarPosCounts& c)
{
    BarPosTexts t;
    for (size_t p = 0; p < t.size(); ++p)
        t[p] = c[p].text();
    return t;
}

} // namespace

TEST_F(BeamPassCountsTest, MixedSplitTellsOneOrTwoDiameters)
{
    MixedSplit one;
    MainBars_MixedSplit(same("25"), {"4", "4", "4", "3", "3", "3"}, one);
    EXPECT_EQ(one.diaCount, 1);
    EXPECT_EQ(one.pairAt, -1);
    EXPECT_EQ(one.dia1, "25");
    EXPECT_EQ(one.dia2, "");
    EXPECT_EQ(texts(one.first), (BarPosTexts{"4", "4", "4", "3", "3", "3"}));
    EXPECT_EQ(texts(one.second), BarPosTexts{});

    MixedSplit two;
    MainBars_MixedSplit({"22D19", "22", "22", "22", "22", "22"}, {"4+2", "4", "4", "4", "", "4"}, two);
    EXPECT_EQ(two.diaCount, 2);
    EXPECT_EQ(two.pairAt, TopStart);
    EXPECT_EQ(two.dia1, "22");
    EXPECT_EQ(two.dia2, "19");
    EXPECT_EQ(texts(two.first), (BarPosTexts{"4", "4", "4", "4", "0", "4"}));
    EXPECT_EQ(texts(two.second), (BarPosTexts{"2", "", "", "", "", ""}));
    // the pair by the one reading of a joined diameter: whole diameters, or none at all
    for (const auto& [dia, first, second] : {std::tuple{"9D13", "9", "13"}, {"22D1e999", "", ""}, {"22", "22", ""},
                                             {"1E+308", "", ""}, {"22+19", "", ""}}) {
        MixedSplit s;
        MainBars_MixedSplit({dia, "22", "22", "22", "22", "22"}, {"4+2", "4", "4", "4", "4", "4"}, s);
        EXPECT_EQ(s.dia1, first) << dia;
        EXPECT_EQ(s.dia2, second) << dia;
    }

    // a count joined by the full-width plus is a mixed count, split there as at "+"
    MixedSplit wide;
    MainBars_MixedSplit({"22D19", "22", "22", "22", "22", "22"}, {"4＋2", "4", "4", "3＋1", "", "4"}, wide);
    EXPECT_EQ(wide.diaCount, 2);
    EXPECT_EQ(wide.pairAt, TopStart);
    EXPECT_EQ(wide.dia1, "22");
    EXPECT_EQ(wide.dia2, "19");
    EXPECT_EQ(texts(wide.first), (BarPosTexts{"4", "4", "4", "3", "0", "4"}));
    EXPECT_EQ(texts(wide.second), (BarPosTexts{"2", "", "", "1", "", ""}));

    // one diameter: the first a field gives by the one reading of a joined field, whole as a row
    // writes it; a field of no bar gives none and the next is taken
    for (const auto& [first, dia] : {std::pair{"１３", "13"}, {"22D19", "22"}, {"13.5", "19"}, {"1E+308", "19"},
                                     {"4*5000", "19"}, {"13", "13"}}) {
        MixedSplit s;
        MainBars_MixedSplit({first, "19", "25", "25", "25", "25"}, same("4"), s);
        EXPECT_EQ(s.diaCount, 1) << first;
        EXPECT_EQ(s.dia1, dia) << first;
        EXPECT_EQ(s.dia2, "") << first;
    }

    // the first positive diameter in position order; none leaves the diameters as they were
    MixedSplit later;
    MainBars_MixedSplit({"", "0", "19", "25", "", ""}, same("2"), later);
    EXPECT_EQ(later.dia1, "19");
    MixedSplit none;
    none.dia1 = "keep1";
    none.dia2 = "keep2";
    MainBars_MixedSplit(same(""), same("2"), none);
    EXPECT_EQ(none.dia1, "keep1");
    EXPECT_EQ(none.dia2, "keep2");
}

TEST_F(BeamPassCountsTest, CountsComeFromTheEndOfTheBeamBeyondThatTouchesThisOne)
{
    BeamMarkBars marks;
    marks.add("G3", same("25"), {"5", "3", "6", "4", "2", "7"});
    marks.add("G4", {"22D19", "22", "22", "22", "22", "22"}, {"4+2", "4", "3", "4", "4", "2+1"});
    marks.add("G3", same("25"), same("9"));   // a later mark of the same name is not the one found
    marks.add("G123456789", same("25"), same("8"));
    // beam 1 runs 0..6000; beams 2 and 3 lie beyond a 600 column at 6600, one each way round
    ElementLines centres;
    centres.ReDim(4);
    centres.set(1, {0, 0, 0, 6000, 0});
    centres.set(2, {6600, 0, 0, 12000, 0});
    centres.set(3, {12000, 0, 0, 6600, 0});
    centres.set(4, {-6600, 0, 0, -600, 0});
    const struct {
        const char* sc;
        const char* ec;
        std::array<const char*, 8> out;   // top first, top second, bottom first, bottom second: start, end
    } cases[] = {
        {"A", "0.60/2№2(G3", {"", "5", "", "", "", "4", "", ""}},
        {"A", "0.60/2№3(G3", {"", "6", "", "", "", "7", "", ""}},
        {"0.60/2№4(G4", "", {"3", "", "", "", "2", "", "1", ""}},
        {"0.60/2№4(G4", "0.60/2№2(G4", {"3", "4", "", "2", "2", "4", "1", ""}},
        // a mark not in the list, a beam outside the tables, a plain number: nothing runs on
        {"A", "0.60/2№2(G9", {"", "", "", "", "", "", "", ""}},
        {"A", "0.60/2№99(G3", {"", "", "", "", "", "", "", ""}},
        {"1.20", "0.60/2№0(G3", {"", "", "", "", "", "", "", ""}},
        // the beam's number as Val reads it; the mark of ten characters at most
        {"A", "0.60/2№2.6(G3", {"", "6", "", "", "", "7", "", ""}},
        {"A", "0.60/2№ 3 (G3", {"", "6", "", "", "", "7", "", ""}},
        {"A", "0.60/2№0003(G3", {"", "6", "", "", "", "7", "", ""}},
        {"A", "0.60/2№2 1(G3", {"", "", "", "", "", "", "", ""}},
        {"A", "0.60/2№3(G1234567890", {"", "8", "", "", "", "8", "", ""}},
        {"A", "0.60/2№3(G12345678", {"", "", "", "", "", "", "", ""}},
        // a code that begins with a letter reads no number: nothing runs on
        {"E5№2(G3", " 0.60/2№2(G3", {"", "5", "", "", "", "4", "", ""}},
    };
    for (const auto& c : cases) {
        PassCounts p;
        p.topFirst = {SheetCount::Counted(12345), SheetCount::Counted(12345)};
        PassBeam_BarCounts(c.sc, c.ec, 0, 0, 6000, 0, marks, centres, 4, p);
        const std::array<QString, 8> got = {p.topFirst[0].text(),  p.topFirst[1].text(),  p.topSecond[0].text(),
                                            p.topSecond[1].text(), p.botFirst[0].text(),  p.botFirst[1].text(),
                                            p.botSecond[0].text(), p.botSecond[1].text()};
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(got[k], c.out[k]) << c.sc << " | " << c.ec << " output " << k;
    }
}

TEST_F(BeamPassCountsTest, TheBeamNumberOfAPassCodeIsTheNumberValReads)
{
    for (const char* text : {"2(G3", "12", "0003(G3", "999999999(G1", "1234567890(G1", "2.6(G3", " 3 (G3",
                             "2 1(G3", "(G3", "", "12a(G3", "-2(G3", "1E2(G3", "&H10(G3"}) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(PassCode_BeamNumber(t), vb::Val(t)) << text;
    }
}

TEST_F(BeamPassCountsTest, EndSupportKinds)
{
    ColumnPlan columns;
    qrt95::testing::addColumn(columns, "W3", 0, 0, 600, 180);
    qrt95::testing::addColumn(columns, "C1", 5000, 0, 600, 600);
    qrt95::testing::addColumn(columns, "P1", 10000, 0, 600, 600);
    qrt95::testing::addColumn(columns, "c2", 15000, 0, 600, 600);
    BeamPlan beams;
    qrt95::testing::addBeam(beams, "G1", 0, 90, 0, 3000);                  // the beam examined
    qrt95::testing::addBeam(beams, "G2", 9000, -300, 11000, -300, 600);    // its face y = 0 passes P1's corner
    const struct {
        float x, y;
        const char* kind;
    } cases[] = {
        {0, 90, "W"},        {100, -90, "W"},   {4700, 0, "C"},  {15300, 100, "C"},
        {10300, 0, "B"},     // on P1, a plain column: on to the beams
        {10000, 300, ""},    // on P1 only
        {20000, 0, ""},
    };
    for (const auto& c : cases) {
        QString s = "old", e = "old";
        BeamEnd_Support_Get(c.x, c.y, 20000, 20000, 1, columns, beams, s, e);
        EXPECT_EQ(s, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(e, "");
    }
    // the beam's own faces do not count
    QString s, e;
    BeamEnd_Support_Get(10300, 0, 9500, 0, 2, columns, beams, s, e);
    EXPECT_EQ(s, "");
    EXPECT_EQ(e, "");
}

// The passing counts of a mark, as the main bars of the beam before it write them into their
// rows, read on the sheet as the calculation counts them: a count the sheet would read as a
// formula ("4*5000": 20000 bars) or not at all is held as counted, for one diameter and for the
// second of a mixed pair.
TEST_F(BeamPassCountsTest, PassingCountsReadOnTheSheetAsCounted)
{
    const auto passRows = [](const SheetCount& passing) {
        BarRows rows(kBeamBarRows);
        BarRow_Append(rows, "上主筋", StrByteWidth("上主筋"), "25");
        BeamEndTerms e{"0.60/2", "0.50/2", passing, SheetCount::Counted(9), "40d", "40d"};
        BeamBar_Pass_Rows(6, "25", "", "A", e, 6.0f, "6.00", "上主筋", StrByteWidth("上主筋"), rows);
        QStringList out;
        for (int r = 1; r <= rows.Rows; ++r)
            out << rows.Count(r).text();
        return out;
    };
    const struct {
        const char* stored;
        double counted;
    } cases[] = {{"4*5000", 4}, {"4+99999", 4}, {"３", 3}, {"1e3", 0}, {"&H3", 0}, {"12345", 0}, {"x", 0}, {"4", 4}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MixedSplit one, two;
        MainBars_MixedSplit(same("25"), same(c.stored), one);
        MainBars_MixedSplit(same("22D19"), same((std::string("2+") + c.stored).c_str()), two);
        // the second count of a pair is its four characters after "+" ("12345" as 1234)
        const double second = CalcField_Count(QString::fromUtf8(c.stored).left(4));
        for (const auto& [held, counted] : {std::pair{one.first[0], c.counted}, std::pair{two.second[0], second}}) {
            EXPECT_TRUE(sheetcount::readsAsCount(held.text(), counted)) << held.text().toStdString();
            EXPECT_EQ(CalcField_Count(held.text()), counted);
            sheetcount::expectReadsAsCounted(passRows(held), passRows(SheetCount::Counted(counted)));
        }
    }
}
