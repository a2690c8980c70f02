// Stirrup and tie rows: zone plans by the equality of the three entries, type
// words, diameter pairs, and the zones of haunched beams.
#include "shared/model/rebar/stirrups.h"
#include "support/sheet_formula.h"

#include "rebar/rebar_test_support.h"
#include "support/sheet_count_expect.h"

#include <QStringList>

using namespace qrt95;

namespace {

// Runs Stirrup_Text and Stirrup_Haunch_Text on tables of cases and compares the rows they write
// into a BarRows table with the expected cells. Each case gives three entries, for the start,
// centre and end of a beam, and expectRows checks diameter, name, count, length formula and joints
// of every resulting row. Expected cells are texts, so a change of spacing, sign or decimals fails
// a case just as a wrong number does. The last test has no literal counts: it runs the same writer
// twice, with a spacing as stored and as counted, and compares the two results.
class StirrupsTest : public qrt95::testing::RebarTest {};

// The cases fill these by position, so the order of the fields must stay. Joints are text too: "
// 0" with its leading blank and "" are different results, and the ordinary tie rows expect the
// empty one.
struct Expect {
    const char* dia;
    const char* name;
    const char* count;
    const char* length;
    const char* joints;
};

void expectRows(const BarRows& rows, const std::vector<Expect>& want, const std::string& label)
{
    // A failed ASSERT leaves this helper alone, before want could be indexed past its end; the
    // caller's loop goes on with its next case.
    ASSERT_EQ(rows.Rows, int(want.size())) << label;
    for (int r = 1; r <= rows.Rows; ++r) {
        // Rows of the table count from 1, the expected vector from 0.
        const Expect& w = want[size_t(r - 1)];
        EXPECT_EQ(rows.Dia(r), w.dia) << label << " row " << r;
        // Names are compared without their leading blanks here; the padding has its own check in
        // the zone plan test.
        EXPECT_EQ(qrt95::testing::bareName(rows.Name(r)), w.name) << label << " row " << r;
        EXPECT_EQ(rows.Count(r).text(), w.count) << label << " row " << r;
        EXPECT_EQ(rows.Formula(r), w.length) << label << " row " << r;
        EXPECT_EQ(rows.Joint(r), w.joints) << label << " row " << r;
    }
}

} // namespace

TEST_F(StirrupsTest, ZonePlansByEqualityOfTheSpecifications)
{
    const StirrupEntry s200{"2", "10", "200"};
    const StirrupEntry s100{"2", "10", "100"};
    const StirrupEntry s150{"2", "10", "150"};
    const QString hoop = "(0.30+0.65)*2";
    const struct {
        const char* label;
        StirrupEntry S, M, E;
        const char* span;
        std::vector<Expect> rows;
    } cases[] = {
        {"all equal", s200, s200, s200, "6.00", {{"10", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"}}},
        {"ends equal", s100, s200, s100, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(中央)", "3.00@200+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(両端)", "1.50@100*2", "(0.30+0.65)*2", " 0"}}},
        {"start and centre", s200, s200, s100, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(始～中央)", "4.50@200+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(終端)", "1.50@100+1", "(0.30+0.65)*2", " 0"}}},
        {"centre and end", s100, s200, s200, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(始端)", "1.50@100+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(中央～終端)", "4.50@200+1", "(0.30+0.65)*2", " 0"}}},
        {"all different", s100, s200, s150, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(始端)", "1.50@100+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(中央)", "3.00@200+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(終端)", "1.50@150+1", "(0.30+0.65)*2", " 0"}}},
        // differing only in the type text, diameter or pitch text counts as different
        {"pitch text differs", {"2", "10", "200"}, {"2", "10", "200"}, {"2", "10", "0200"}, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(始～中央)", "4.50@200+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(終端)", "1.50@0200+1", "(0.30+0.65)*2", " 0"}}},
        // root and tip: no centre pitch
        {"root and tip equal", s100, {"2", "10", ""}, s100, "6.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@100+1", "(0.30+0.65)*2", " 0"}}},
        {"root and tip", s100, {"2", "10", ""}, s150, "3.00",
         {{"10", "ｽﾀﾗｯﾌﾟ(元端)", "2.00@100+1", "(0.30+0.65)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(先端)", "1.00@150+1", "(0.30+0.65)*2", " 0"}}},
        {"negative centre pitch", s100, {"2", "10", "-1"}, s150, "3.00", {}},
        // the span is rounded to 0.01 first
        {"span rounding", s200, s200, s200, "6.004", {{"10", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"}}},
    };
    for (const auto& c : cases) {
        // A new table per case, so the row count checked belongs to that case alone.
        BarRows rows;
        Stirrup_Text("0.30", "0.65", c.span, c.S, c.M, c.E, rows);
        expectRows(rows, c.rows, c.label);
    }
    BarRows one;
    Stirrup_Text("0.30", "0.65", "6.00", s200, s200, s200, one);
    // The full name carries 18 blanks in front of the word, which expectRows does not show.
    EXPECT_EQ(one.Name(1), QString(18, ' ') + "ｽﾀﾗｯﾌﾟ(全域)");
    EXPECT_EQ(hoop, one.Formula(1));
}

// The number that opens the type text is the count of legs. Two legs make the hoop, (0.30+0.65)*2,
// and further legs add the depth once each: ten legs give 2.80*8. Where the word names ties, those
// further legs move to a row of their own, 0.65*2 for four legs and 0.65 for three, and with one
// or two legs there is no tie row. An unknown word yields no row at all, but an empty type still
// yields one, with its length and joints blank.
TEST_F(StirrupsTest, TypeWordsLegsAndDiameterPairs)
{
    const struct {
        const char* label;
        StirrupEntry spec;
        const char* D;
        std::vector<Expect> rows;
    } cases[] = {
        {"one leg", {"1", "13", "200"}, "0.65", {{"13", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "0.65", " 0"}}},
        {"spiral with ties", {"4Spir普中子", "13", "200"}, "0.65",
         {{"13", "スパイラルｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"},
          {"13", "普通中子筋(全域)", "6.00@200+1", "0.65*2", ""}}},
        {"urbon ties", {"3SpirUrb中子", "13", "200"}, "0.65",
         {{"13", "スパイラルｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"},
          {"13", "ウルボン中子筋(全域)", "6.00@200+1", "0.65", " 0"}}},
        {"spiral of two legs", {"2Spir普中子", "13", "200"}, "0.65",
         {{"13", "スパイラルｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"}}},
        {"spiral of one", {"1Spir普中子", "13", "200"}, "0.65",
         {{"13", "スパイラルｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2", " 0"}}},
        {"spiral only", {"4ｽﾊﾟｲﾗﾙのみ", "13", "200"}, "0.65",
         {{"13", "スパイラルｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+0.65)*2+0.65*2", " 0"}}},
        // ten legs: the type word starts at the third character; joints of the hoop alone
        {"ten legs", {"10Urbｽﾀﾗｯﾌﾟ", "13", "200"}, "2.80",
         {{"13", "ウルボンｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "(0.30+2.80)*2+2.80*8", " 1"}}},
        {"pair", {"2", "10+13", "200"}, "0.65",
         {{"10", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@400+1", "(0.30+0.65)*2", " 0"},
          {"13", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@400", "(0.30+0.65)*2", " 0"}}},
        {"empty type", {"", "10", "200"}, "0.65", {{"10", "ｽﾀﾗｯﾌﾟ(全域)", "6.00@200+1", "", ""}}},
        {"unknown word", {"4Hoop", "10", "200"}, "0.65", {}},
    };
    for (const auto& c : cases) {
        BarRows rows;
        // The same entry at all three places keeps the plan at one full-length zone, so the cases
        // differ by type word and diameter, not by zones.
        Stirrup_Text("0.30", testsupport::FormulaOf(c.D), "6.00", c.spec, c.spec, c.spec, rows);
        expectRows(rows, c.rows, c.label);
    }
}

// Each diameter of a pair takes every second bar, so its pitch is doubled: 300 becomes 600 in the
// centre and 200 becomes 400 at the ends. In the centre the closing bar goes to the first diameter
// alone; in the both-ends form neither has one, and both read 1.50@400*2. The centre rows come
// before those of the ends.
TEST_F(StirrupsTest, BothEndsZoneOfADiameterPair)
{
    BarRows rows;
    const StirrupEntry ends{"2", "10+13", "200"};
    const StirrupEntry centre{"2", "10+13", "300"};
    Stirrup_Text("0.30", "0.65", "6.00", ends, centre, ends, rows);
    expectRows(rows,
               {{"10", "ｽﾀﾗｯﾌﾟ(中央)", "3.00@600+1", "(0.30+0.65)*2", " 0"},
                {"13", "ｽﾀﾗｯﾌﾟ(中央)", "3.00@600", "(0.30+0.65)*2", " 0"},
                {"10", "ｽﾀﾗｯﾌﾟ(両端)", "1.50@400*2", "(0.30+0.65)*2", " 0"},
                {"13", "ｽﾀﾗｯﾌﾟ(両端)", "1.50@400*2", "(0.30+0.65)*2", " 0"}},
               "pair both ends");
}

TEST_F(StirrupsTest, RowsStopAtTheTableCapacity)
{
    // Two zones, two diameters, and a hoop and a tie row for each would need eight rows; with room
    // for three, the writer must stop there in the middle of the plan.
    BarRows rows(3);
    const StirrupEntry a{"4Spir普中子", "10+13", "100"};
    const StirrupEntry b{"4Spir普中子", "10+13", "200"};
    Stirrup_Text("0.30", "0.65", "6.00", a, b, a, rows);
    EXPECT_EQ(rows.Rows, 3);
}

// Zone lengths are given here, not divided from a span, and equal entries are not merged: "same
// sections" still gives three rows. A haunch zone takes the mean of its outer section and the
// centre section: depths 0.90 and 0.60 give 0.75, widths 0.55 and 0.45 give 0.50. A zone of zero
// or negative length, or without a diameter, drops out without stopping the others, and a centre
// left out in this way still supplies its section to the means.
TEST_F(StirrupsTest, HaunchZonesTakeTheMeanSections)
{
    const StirrupEntry s{"2", "10", "100"};
    const struct {
        const char* label;
        // Width, depth and length of the start, the centre and the end, in the order the call
        // takes them.
        const char *B1, *D1, *L1, *B, *D, *Lc, *B2, *D2, *L2;
        StirrupEntry S, M, E;
        std::vector<Expect> rows;
    } cases[] = {
        {"start haunch", "0.40", "0.90", "1.00", "0.40", "0.60", "5.00", "0.40", "0.60", "0.00", s, s, s,
         {{"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ始端)", "1.00@100+1", "(0.40+0.75)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(中央)", "5.00@100+1", "(0.40+0.60)*2", " 0"}}},
        {"same sections", "0.40", "0.60", "1.00", "0.40", "0.60", "5.00", "0.40", "0.60", "1.00", s, s, s,
         {{"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ始端)", "1.00@100+1", "(0.40+0.60)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(中央)", "5.00@100+1", "(0.40+0.60)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ終端)", "1.00@100+1", "(0.40+0.60)*2", " 0"}}},
        {"end haunch", "0.40", "0.90", "0", "0.45", "0.60", "5.20", "0.55", "1.00", "0.80", {"2", "13", "100"},
         {"4Urbｽﾀﾗｯﾌﾟ", "10", "200"}, {"4Spir普中子", "10", "150"},
         {{"10", "ウルボンｽﾀﾗｯﾌﾟ(中央)", "5.20@200+1", "(0.45+0.60)*2+0.60*2", " 0"},
          {"10", "スパイラルｽﾀﾗｯﾌﾟ(ﾊﾝﾁ終端)", "0.80@150+1", "(0.50+0.80)*2", " 0"},
          {"10", "普通中子筋(ﾊﾝﾁ終端)", "0.80@150+1", "0.80*2", ""}}},
        {"no centre diameter", "0.40", "0.90", "1.00", "0.40", "0.60", "5.00", "0.40", "0.60", "0", s,
         {"2", "", "100"}, s, {{"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ始端)", "1.00@100+1", "(0.40+0.75)*2", " 0"}}},
        {"no centre length", "0.40", "0.90", "3.00", "0.40", "0.60", "-0.50", "0.40", "0.90", "3.50", s, s, s,
         {{"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ始端)", "3.00@100+1", "(0.40+0.75)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ終端)", "3.50@100+1", "(0.40+0.75)*2", " 0"}}},
        // the centre section is rewritten with two decimals; a pair has no both-ends form here
        {"three-decimal width", "0.40", "0.90", "1.00", "0.405", "0.60", "5.00", "0.40", "0.60", "0", s,
         {"2", "10+13", "100"}, s,
         {{"10", "ｽﾀﾗｯﾌﾟ(ﾊﾝﾁ始端)", "1.00@100+1", "(0.40+0.75)*2", " 0"},
          {"10", "ｽﾀﾗｯﾌﾟ(中央)", "5.00@200+1", "(0.41+0.60)*2", " 0"},
          {"13", "ｽﾀﾗｯﾌﾟ(中央)", "5.00@200", "(0.41+0.60)*2", " 0"}}},
    };
    for (const auto& c : cases) {
        BarRows rows;
        Stirrup_Haunch_Text(c.B1, c.D1, c.L1, c.B, c.D, c.Lc, c.B2, c.D2, c.L2, c.S, c.M, c.E, rows);
        expectRows(rows, c.rows, c.label);
    }
}

// Every stirrup count reads on the sheet as the rows of the spacing the calculation counts, for
// one diameter and a pair at twice it, in every zone plan of a plain and of a haunched beam.
TEST_F(StirrupsTest, EveryCountCellReadsOnTheSheetAsTheSpacingCounted)
{
    // Returns the count cells of one beam, top row first. One entry serves both ends, so a plain
    // beam gives either a single zone or the centre with both ends, depending on whether the
    // centre pitch has the same text.
    const auto counts = [](const char* dia, const QString& end, const QString& centre, bool haunched) {
        const StirrupEntry E{"2", dia, end}, M{"2", dia, centre};
        BarRows rows;
        if (haunched)
            Stirrup_Haunch_Text("0.30", "0.80", "1.00", "0.30", "0.65", "4.00", "0.30", "0.80", "1.00", E, M, E, rows);
        else
            Stirrup_Text("0.30", "0.65", "6.00", E, M, E, rows);
        QStringList out;
        for (int r = 1; r <= rows.Rows; ++r)
            out << rows.Count(r).text();
        return out;
    };
    // Without zones the centre repeats the spacing of the ends; with zones it is held at 125 so
    // that the spacing under test stands in the end zones.
    for (const bool haunched : {false, true})
        for (const char* dia : {"10", "10+13"})
            for (const bool zones : {false, true})
                for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
                    SCOPED_TRACE(std::string(dia) + " " + c.stored + (zones ? " at the ends" : "") + (haunched ? " haunched" : ""));
                    const QString centre = zones ? QStringLiteral("125") : QString::fromUtf8(c.stored);
                    const QStringList written = counts(dia, QString::fromUtf8(c.stored), centre, haunched);
                    // The centre must change to the counted text together with the ends. Entries
                    // are matched as text, so a centre left as stored, such as "0200" beside
                    // "200", would split the beam into zones and the two lists would no longer
                    // pair up.
                    const QStringList want = counts(dia, c.counted, zones ? QStringLiteral("125") : c.counted, haunched);
                    sheetcount::expectReadsAsCounted(written, want);
                }
}
