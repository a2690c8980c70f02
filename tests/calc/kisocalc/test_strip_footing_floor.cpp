// A floor's strip footings into its table of types.
#include "strip_footing_fixture.h"

using namespace calc;
using namespace striptest;

TEST(StripFootingFloor, IdenticalStripsBecomeOneTypeWithTheirPlaces)
{
    FloorData d;
    // The third strip differs from the first in position alone and joins its type. The second has
    // another mark, and the fourth is 1000 longer, so each of them opens a type of its own.
    d.strips = {StripX("FG1", 1000, 7000, 1000), StripX("f1", 1000, 7000, 4000), StripX("FG1", 1000, 7000, 8000),
                StripX("FG1", 1000, 8000, 12000)};
    d.list = {BeamMark("01*FG1"), WallMark("01+f1")};
    const StripFootingFloorResult r = StripFooting_Calc(d.input(), d.settings);
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(r.types.typeCount(), 3);
    const qrt95::CalcRowType& fg1 = r.types.types[0];
    ASSERT_EQ(fg1.places.size(), 2);
    // Element numbers are the strips' places in the input, counted from 1, and the position is the
    // middle of the strip: (1000 + 7000) / 2 = 4000.
    EXPECT_EQ(fg1.places[0].elementNo, 1);
    EXPECT_EQ(fg1.places[1].elementNo, 3);
    EXPECT_DOUBLE_EQ(fg1.places[1].x, 4000);
    EXPECT_DOUBLE_EQ(fg1.places[1].y, 8000);
    // Rows side by side: base and haunch concrete, one sub-base row, three bar rows.
    ASSERT_EQ(fg1.rows.size(), 3);
    EXPECT_EQ(fg1.rows[0].col(kKisoConcrete), "1.00*0.30*6.00");
    EXPECT_EQ(fg1.rows[0].col(kKisoSubArea), "(1.00+0.20)*6.00");
    EXPECT_EQ(fg1.rows[2].col(kKisoConcrete), "");
    EXPECT_EQ(fg1.rows[2].col(kKisoCount), "3");
    EXPECT_EQ(r.types.types[1].places[0].elementNo, 2);
    EXPECT_EQ(r.types.types[2].rows[0].col(kKisoConcrete), "1.00*0.30*7.00");   // longer: a type of its own
}

TEST(StripFootingFloor, StripsWithoutMarkAreNamedNotCalculated)
{
    FloorData d;
    d.floor = 2;
    d.strips = {StripX("FG1", 1000, 7000, 1000), StripX("FG9", 1000, 7000, 4000), StripX("f3", 1000, 7000, 8000)};
    // A mark called FG9 exists, but for floor 1, while floor 2 is calculated. For f3 there is no
    // mark of that name. Both count as not found, and FG1 is still calculated.
    d.list = {BeamMark("02*FG1"), BeamMark("01*FG9"), WallMark("02+f1")};
    const StripFootingFloorResult r = StripFooting_Calc(d.input(), d.settings);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0].strip, 2);
    EXPECT_EQ(r.problems[0].name, "FG9");
    EXPECT_EQ(r.problems[0].title, "布基礎名称エラー");
    EXPECT_TRUE(r.problems[0].nameError);
    EXPECT_EQ(r.problems[0].text, "処理できない布基礎<FG9>があります。\r　\r"
                                  "ご面倒をおかけしますが、本プログラムを再起動し、基礎伏図で、該当布基礎を描き直して下さい。");
    EXPECT_EQ(r.problems[1].name, "f3");
    ASSERT_EQ(r.types.typeCount(), 1);   // FG1 only
    EXPECT_EQ(r.types.types[0].places.size(), 1);
}

TEST(StripFootingFloor, PlacesBeyondTheTypeTableAreNamed)
{
    FloorData d;
    // One strip more than a type has places for. The mark is found, so this is not a name error;
    // the strip is reported by its number, and the 128 places already taken stay.
    d.strips.assign(129, StripX("FG1", 1000, 7000, 1000));
    d.list = {BeamMark("01*FG1")};
    const StripFootingFloorResult r = StripFooting_Calc(d.input(), d.settings);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].strip, 129);
    EXPECT_FALSE(r.problems[0].nameError);
    EXPECT_EQ(r.types.types[0].places.size(), 128);
}

TEST(StripFootingFloor, NoStripsNoTypes)
{
    FloorData d;
    const StripFootingFloorResult r = StripFooting_Calc(d.input(), d.settings);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.types.typeCount(), 0);
}

TEST(KisoRows, CountIsTheLargestCounterAndRowsStopAt32)
{
    KisoRows rows;
    rows.nextConcrete();
    rows.nextSubBase();
    for (int k = 0; k < 5; ++k)
        rows.nextBar();
    // One concrete, one sub-base and five bar rows share the same lines, so five rows are in use.
    EXPECT_EQ(rows.count(), 5);
    EXPECT_EQ(rows.forGrouping().size(), 5);
    // Fills the table up to its last row. The request after that has to throw, as does reading row
    // 33, one past the end.
    for (int k = 5; k < kKisoRows; ++k)
        rows.nextBar();
    EXPECT_THROW(rows.nextBar(), KisoRowsFull);
    EXPECT_THROW(rows.at(33, kKisoName), KisoRowsFull);
    // Counting full-width characters as two, the name takes 10 places and the text 6, so 14 blanks
    // fill the 30.
    EXPECT_EQ(KisoRow_FirstName("独基礎(F1)", "ｺﾝｸﾘｰﾄ"), "独基礎(F1)" + QString(14, ' ') + "ｺﾝｸﾘｰﾄ");
}
