/*
 * Runs the footing calculation on a small hand-made floor and checks its two results: the types
 * with their places and sheet rows, and the problems for footings that get none. Most tests share
 * the same floor, list and bar switch, so changing a coordinate, a mark or the order of the
 * footings moves expected values in several of them. Footings are numbered from 1 in floor order,
 * and places and problems both refer to that number. The last test turns the problems of such a
 * run into calculation failures.
 */
#include "calc/kisocalc/footing_calc.h"

#include "kisocalc_test_data.h"

using namespace calc;
using namespace kisotest;

namespace {

// Compared character by character, as the problem's text and as the text of the failure made from
// it, so the carriage returns and the full-width blank between them count.
const QString kNoMarkText = QStringLiteral(
    "処理できない独立基礎<01+F9>があります。\r　\rご面倒をおかけしますが、本プログラムを再起動し、基礎伏図で、該当独立基礎を描き直して下さい。");

// Only the 縦 and 横 base bars are entered, which gives two bar rows: a type without a haunch then
// has two sheet rows, and one row when bars are switched off.
qrt95::DksListRec barredMark(const MarkSpec& spec)
{
    qrt95::DksListRec m = mark(spec);
    m.v(qrt95::DKSVhon) = QStringLiteral("10");
    m.v(qrt95::DKSVkei) = QStringLiteral("13");
    m.v(qrt95::DKSHhon) = QStringLiteral("10");
    m.v(qrt95::DKSHkei) = QStringLiteral("13");
    return m;
}

// Two F1 on a C1 each, F2 on C3 with a haunch, F4 on the wall column W1 (its part on the
// ordinary beam G1) with a haunch, F9 without a list mark and F3 of two edges.
KisoFloor floorSet()
{
    KisoFloor f;
    f.floor = 1;
    // 400 x 200 around the middle of W1+400, the .08 square metres that F4's haunch formula must
    // show.
    f.columns.parts = {part(34800, 4900, 35200, 5100)};
    f.columns.columns = {column("C1", 5000, 5000), column("C1", 15000, 5000), column("C3", 25000, 5000, 500, 500),
                         column("W1+400", 35000, 5000, 400, 200, {1})};
    f.beams = {beam("G1", 5000)};
    // The order fixes the numbers expected below: F2 is 3, F4 is 4, F9 is 5 and F3 is 6. The
    // second F1's own point lies 200 off the middle of its outline in y, so its place shows which
    // of the two is written.
    f.footings = {
        footing("F1", box(4000, 4000, 6000, 6000), 5000, 5000),
        footing("F1", box(14000, 4000, 16000, 6000), 15000, 5200),
        footing("F2", box(24000, 4000, 26000, 6000), 25000, 5000),
        footing("F4", box(34000, 4000, 36000, 6000), 35000, 5000),
        footing("F9", box(44000, 4000, 46000, 6000), 45000, 5000),
        footing("F3", {{54000, 4000, 0, 56000, 4000}, {56000, 4000, 0, 54000, 4000}}, 55000, 4000),
    };
    return f;
}

// F3 has no mark here either, yet it is expected as an outline problem, so the outline takes
// precedence over the missing mark. The floor's W1+400 has to find the mark of plain W1.
std::vector<qrt95::DksListRec> listSet()
{
    return {barredMark({"01+F1*C1"}), barredMark({"01+F2*C3", "600"}), barredMark({"01+F4*W1", "600"})};
}

qrt95::JobSettings settings(const char* bars)
{
    qrt95::JobSettings s;
    s.TekkinInpSw = QString::fromUtf8(bars);
    return s;
}

} // namespace

TEST(FootingCalc, IdenticalFootingsShareATypeAndUnmatchedOnesAreNamed)
{
    const FootingCalcResult r = Footing_Calc(floorSet(), listSet(), settings("1"));

    // Of six footings F9 and F3 drop out, and the two F1 share one type.
    ASSERT_EQ(r.groups.typeCount(), 3);
    const qrt95::CalcRowType& f1 = r.groups.types[0];
    ASSERT_EQ(f1.places.size(), 2);
    EXPECT_EQ(f1.places[0].elementNo, 1);
    EXPECT_EQ(f1.places[0].x, 5000);
    EXPECT_EQ(f1.places[0].y, 5000);
    EXPECT_EQ(f1.places[1].elementNo, 2);
    EXPECT_EQ(f1.places[1].x, 15000);
    EXPECT_EQ(f1.places[1].y, 5200);
    ASSERT_EQ(f1.rows.size(), 2);   // two base bar rows beside one concrete, formwork and sub-base row
    EXPECT_EQ(f1.rows[0].col(kKisoConcrete), "(2.00*2.00)*0.50");
    EXPECT_EQ(f1.rows[0].col(kKisoFormwork), "((2.00+2.00)*2)*0.50");
    EXPECT_EQ(f1.rows[0].col(kKisoSubArea), "2.20*2.20");
    EXPECT_EQ(f1.rows[0].col(kKisoSubName), "独基礎(F1+C1)");
    EXPECT_EQ(f1.rows[0].col(kKisoLength), "2.00");
    // The second row is there for the second bar entry alone; repeating the concrete in it would
    // count it twice.
    EXPECT_EQ(f1.rows[1].col(kKisoConcrete), "");
    EXPECT_EQ(f1.rows[1].col(kKisoLength), "2.00");

    const qrt95::CalcRowType& f2 = r.groups.types[1];
    ASSERT_EQ(f2.places.size(), 1);
    EXPECT_EQ(f2.places[0].elementNo, 3);
    ASSERT_EQ(f2.rows.size(), 2);
    // Base area 4.00, column section 0.50 x 0.50 = .25 and the root of their product, 1: 5.25 *
    // 0.60 / 3 = 1.05.
    EXPECT_EQ(f2.rows[1].col(kKisoConcrete), "(4.00+.25+√(4.00*.25))*0.60/3");
    EXPECT_NEAR(value(f2.rows[1].col(kKisoConcrete)), 1.05, 1e-9);

    // the wall column's own section under the haunch: 0.4 x 0.2
    const qrt95::CalcRowType& f4 = r.groups.types[2];
    EXPECT_EQ(f4.places[0].elementNo, 4);
    EXPECT_EQ(f4.rows[0].col(kKisoSubName), "独基礎(F4+W1)");
    EXPECT_EQ(f4.rows[1].col(kKisoConcrete), "(4.00+.08+√(4.00*.08))*0.60/3");

    const QVector<FootingProblem> problems = {
        {FootingProblem::NoMark, 5, "01+F9", "独立基礎名称エラー", kNoMarkText},
        {FootingProblem::Outline, 6, "01+F3", "独立基礎名称エラー", FootingName_ErrorText("01+F3")},
    };
    EXPECT_EQ(r.problems, problems);
}

TEST(FootingCalc, BarRowsOnlyWhenBarsAreEntered)
{
    for (const char* sw : {"0", "", "2"}) {
        const FootingCalcResult r = Footing_Calc(floorSet(), listSet(), settings(sw));
        ASSERT_EQ(r.groups.typeCount(), 3) << sw;
        EXPECT_EQ(r.groups.types[0].rows.size(), 1) << sw;
        EXPECT_EQ(r.groups.types[0].rows[0].col(kKisoBarName), "") << sw;
        EXPECT_EQ(r.groups.types[1].rows.size(), 2) << sw;   // base and haunch concrete
        EXPECT_EQ(r.groups.types[1].rows[1].col(kKisoBarName), "") << sw;
    }
}

TEST(FootingCalc, AFloorWithoutFootingsOrListGivesNothingToWriteButNamesEveryFooting)
{
    KisoFloor empty;
    empty.floor = 2;
    const FootingCalcResult none = Footing_Calc(empty, listSet(), settings("1"));
    EXPECT_EQ(none.groups.typeCount(), 0);
    EXPECT_TRUE(none.problems.isEmpty());

    const FootingCalcResult noList = Footing_Calc(floorSet(), {}, settings("1"));
    EXPECT_EQ(noList.groups.typeCount(), 0);
    QStringList keys;
    for (const FootingProblem& p : noList.problems)
        keys << p.key;
    // Nothing is grouped here, so F1 is named twice. W1 keeps its +400 because a problem carries
    // the floor's key, not the shorter list key.
    EXPECT_EQ(keys, QStringList({"01+F1*C1", "01+F1*C1", "01+F2*C3", "01+F4*W1+400", "01+F9", "01+F3"}));
}

TEST(FootingCalc, MoreIdenticalFootingsThanATypeHoldsAreNamed)
{
    KisoFloor f;
    f.floor = 1;
    const int places = qrt95::kFoundationGroups.placesPerType;
    // Runs one past the limit. The 2000 wide boxes stand 3000 apart, so the footings are identical
    // but never overlap.
    for (int i = 0; i <= places; ++i) {
        const float x = 1000.f + 3000.f * float(i);
        f.footings.push_back(footing("F1", box(x, 1000, x + 2000, 3000), x + 1000, 2000));
    }
    const FootingCalcResult r = Footing_Calc(f, {mark("01+F1")}, settings("0"));
    ASSERT_EQ(r.groups.typeCount(), 1);
    EXPECT_EQ(r.groups.types[0].places.size(), places);
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_EQ(r.problems[0].kind, FootingProblem::TableFull);
    // The type stays full, and the footing named is the last one, the first to find no place.
    EXPECT_EQ(r.problems[0].footing, places + 1);
}

TEST(FootingCalc, AProblemStopsTheCalculationAsAnElementNameNamingTheFootingAndForAnOutlineTheFile)
{
    const FootingCalcResult r = Footing_Calc(floorSet(), listSet(), settings("1"));
    ASSERT_EQ(r.problems.size(), 2);
    const CalcFailure noMark = FootingProblem_Failure(r.problems[0], 1);
    EXPECT_EQ(noMark.title, "独立基礎名称エラー");
    EXPECT_EQ(noMark.text, kNoMarkText);
    EXPECT_EQ(noMark.mark, "01+F9");
    EXPECT_EQ(noMark.file, "");
    EXPECT_TRUE(noMark.nameError);
    // The 1 passed as the floor becomes the 01 of the file name; only the outline problem points
    // to a file.
    const CalcFailure outline = FootingProblem_Failure(r.problems[1], 1);
    EXPECT_EQ(outline.mark, "01+F3");
    EXPECT_EQ(outline.file, "Kiso01.d8e");
    EXPECT_TRUE(outline.nameError);
}
