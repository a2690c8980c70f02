// Beams between column points: the column crossings, the cut of the centre and side lines, the
// provisional beam from two points, the side and the width, and the width rules.
#include "beam_test_fixture.h"

#include "plan/beam/model/beam_c2c.h"

namespace plan {
namespace {

using namespace beamtest;

// Holds a floor that starts empty for each test, so a test adds its columns before calling make,
// which reads them at that moment.
class ClmKanHariTest : public ::testing::Test {
protected:
    BeamFloor f;
    // The scale lives in the shared plan view state, not in the fixture, so it is set before each
    // test. Tests in ClmKanHariRules lack this fixture and set it themselves where they look for
    // column points.
    void SetUp() override { setPlanScale(); }
    std::optional<ProvisionalMember> make(qrt95::PlanPoint e1, qrt95::PlanPoint e2, qrt95::PlanPoint side, bool centred, double width,
                                       bool wallColumnsOn = true)
    {
        return ClmKanHari_Make(f.columns, wallColumnsOn, e1, e2, side, centred, width);
    }
};

// With centred false the picked line becomes side 1, and the side point only tells which way the
// width goes. Here it lies below, so from y = 10300 the centre is 150 lower at 10150 and side 2 is
// 300 lower at 10000.
TEST_F(ClmKanHariTest, OffsetBeamHasFaceAOnTheColumnFacesAndItsCentreBetweenThem)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    // The two facing upper corners, the side shown below their line.
    const auto k = make({10300, 10300}, {15700, 10300}, {13000, 9000}, false, 300);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->width, 300);
    // The sides run 1000 past the cuts at both ends: 10300 - 1000 = 9300 and 15700 + 1000 = 16700.
    // The centre line below stops at the column faces themselves.
    EXPECT_FLOAT_EQ(k->side1.x1, 9300);
    EXPECT_FLOAT_EQ(k->side1.x2, 16700);
    EXPECT_FLOAT_EQ(k->side1.y1, 10300);
    EXPECT_FLOAT_EQ(k->centre.x1, 10300);
    EXPECT_FLOAT_EQ(k->centre.x2, 15700);
    EXPECT_FLOAT_EQ(k->centre.y1, 10150);
    EXPECT_FLOAT_EQ(k->side2.y1, 10000);
    EXPECT_FLOAT_EQ(k->side2.x1, 9300);
    EXPECT_FLOAT_EQ(k->side2.x2, 16700);
}

// With centred true the picked line stays the centre line, uncut even though its ends lie inside
// the columns. The sides stand 400 / 2 = 200 off it, are cut at the facing faces 10300 and 15700,
// and are then lengthened by 1000.
TEST_F(ClmKanHariTest, CentredBeamRunsBetweenThePickedPointsWithItsSidesCutAtTheColumns)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    const auto k = make({10000, 10000}, {16000, 10000}, {13000, 10050}, true, 400);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->centre.x1, 10000);
    EXPECT_FLOAT_EQ(k->centre.x2, 16000);
    EXPECT_FLOAT_EQ(k->side1.y1, 10200);
    EXPECT_FLOAT_EQ(k->side1.x1, 9300);
    EXPECT_FLOAT_EQ(k->side1.x2, 16700);
    EXPECT_FLOAT_EQ(k->side2.y1, 9800);
    EXPECT_FLOAT_EQ(k->side2.x2, 16700);
}

// Each end is settled by itself: the start is cut at 10300 and becomes 9300, while the far end has
// no column, so the picked 16000 is lengthened to 17000.
TEST_F(ClmKanHariTest, CentredSideMeetingNoColumnKeepsThePickedEnds)
{
    addSquare(f, "C1", 10000, 10000);
    const auto k = make({10000, 10000}, {16000, 10000}, {13000, 10000}, true, 400);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->side1.x1, 9300) << "cut at the column, lengthened";
    EXPECT_FLOAT_EQ(k->side1.x2, 17000) << "the picked end, lengthened";
}

// The floor has no columns at all, so only the offset acts: the centre moves 300 / 2 = 150 toward
// the side point, from 10000 to 9850.
TEST_F(ClmKanHariTest, OffsetCentreLineMeetingNoColumnKeepsItsEnds)
{
    const auto k = make({10000, 10000}, {16000, 10000}, {13000, 9000}, false, 300);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->centre.x1, 10000);
    EXPECT_FLOAT_EQ(k->centre.x2, 16000);
    EXPECT_FLOAT_EQ(k->centre.y1, 9850);
}

TEST_F(ClmKanHariTest, WallColumnCutsOnlyWhileWallColumnsAreOn)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "WC1", 13000, 10000);
    addSquare(f, "C2", 16000, 10000);
    // From the middle of C1 to the middle of C2: one face of each, both faces of the wall column.
    const LineArc line{10000, 10100, 0, 16000, 10100};
    // The line starts and ends inside columns, so C1 gives only x = 10300 and C2 only 15700. WC1
    // adds 12700 and 13300 while wall columns are on.
    EXPECT_EQ(ClmOutline_Cross(f.columns, true, line).size(), 4u);
    EXPECT_EQ(ClmOutline_Cross(f.columns, false, line).size(), 2u);
    // A pole column never cuts.
    addSquare(f, "P1", 14500, 10000);
    EXPECT_EQ(ClmOutline_Cross(f.columns, true, line).size(), 4u);
}

// The diagonal enters at (9700, 9700) and leaves at (10300, 10300). Two edges share each of these
// corners, so without merging equal points there would be four entries rather than two.
TEST_F(ClmKanHariTest, LineThroughAColumnCornerListsTheCornerOnce)
{
    addSquare(f, "C1", 10000, 10000);
    const std::vector<qrt95::PlanPoint> pts = ClmOutline_Cross(f.columns, true, LineArc{9000, 9000, 0, 11000, 11000});
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, 9700, 0.01);
    EXPECT_NEAR(pts[1].x, 10300, 0.01);
}

// The right face of C1 lies at x = -300 + 300 = 0. A crossing at coordinate 0 must count as a real
// cut and not as "nothing found".
TEST_F(ClmKanHariTest, ColumnFaceOnTheAxisCutsLikeAnyOther)
{
    addSquare(f, "C1", -300, 10000);
    addSquare(f, "C2", 6000, 10000);
    const auto k = make({0, 10300}, {5700, 10300}, {3000, 9000}, false, 300);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->centre.x1, 0);
    EXPECT_FLOAT_EQ(k->centre.x2, 5700);
}

// The half goes up to 251, where rounding to even would give 250. The sides must lie 125.5 either
// side of the centre, so that their distance equals the stored width.
TEST_F(ClmKanHariTest, WidthIsRoundedOnceAndTheFacesFollowIt)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    const auto k = make({10000, 10000}, {16000, 10000}, {13000, 10000}, true, 250.5);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->width, 251);
    EXPECT_FLOAT_EQ(k->side1.y1 - k->side2.y1, 251);
}

TEST_F(ClmKanHariTest, NoBeamForAWidthOfZeroOrBelowOrASideOnTheLine)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    EXPECT_FALSE(make({10000, 10000}, {16000, 10000}, {13000, 9000}, false, 0));
    EXPECT_FALSE(make({10000, 10000}, {16000, 10000}, {13000, 9000}, false, -300));
    // A side point on the picked line gives an offset beam no direction to go in.
    EXPECT_FALSE(make({10000, 10000}, {16000, 10000}, {13000, 10000}, false, 300));
    // Equal end points leave the line without a direction, so even a centred beam is refused.
    EXPECT_FALSE(make({10000, 10000}, {10000, 10000}, {13000, 9000}, true, 300));
}

TEST(ClmKanHariRules, WidthRoundingAndRefusal)
{
    struct Case {
        double width;
        int16_t kept;
        bool refused;
    };
    // Refusal looks at the width before rounding, strictly between 0 and 100: 99.9 is refused
    // although it rounds to 100, and 0.4 although it rounds to 0. Zero and negative widths are not
    // refused here, though make gives no beam for them. 99999 does not fit in int16_t and is kept
    // as 0.
    for (const Case& c : {Case{0, 0, false}, Case{50, 50, true}, Case{99.9, 100, true}, Case{100, 100, false},
                          Case{0.4, 0, true}, Case{300.5, 301, false}, Case{300.49, 300, false},
                          Case{-250.5, -251, false}, Case{99999, 0, false}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BemHaba_Round(c.width), c.kept);
        EXPECT_EQ(ClmKanHari_WidthRefused(c.width), c.refused);
    }
    // An empty or "0" first entry gives way to the second, unless that is "0" too, in which case
    // the result is empty.
    EXPECT_EQ(ClmKanHari_Entry(QStringLiteral(""), QStringLiteral("450")), QStringLiteral("450"));
    EXPECT_EQ(ClmKanHari_Entry(QStringLiteral("0"), QStringLiteral("450")), QStringLiteral("450"));
    EXPECT_EQ(ClmKanHari_Entry(QStringLiteral("300"), QStringLiteral("450")), QStringLiteral("300"));
    EXPECT_EQ(ClmKanHari_Entry(QStringLiteral(""), QStringLiteral("0")), QStringLiteral(""));
}

TEST(ClmKanHariRules, CentreMarksAndTheLineBand)
{
    const auto marks = ClmKanHari_CentreMarks({10000, 10000}, {16000, 10000});
    // The marks reach 200 to either side of the line.
    EXPECT_FLOAT_EQ(marks[0].y1, 10200);
    EXPECT_FLOAT_EQ(marks[1].y2, 9800);
    // The band includes its limit: 100 off the line is near, 101 is not.
    EXPECT_TRUE(ClmKanHari_NearLine({10000, 10000}, {16000, 10000}, {13000, 10100}));
    EXPECT_FALSE(ClmKanHari_NearLine({10000, 10000}, {16000, 10000}, {13000, 10101}));
}

TEST(ClmKanHariRules, ColumnPointPrefersCornersThenMiddlesThenCentres)
{
    setPlanScale();
    BeamFloor f;
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    addSquare(f, "C3", 22000, 10000);
    // The corner (10300, 10300) is about 28 from the point. In the next check the nearest corner
    // is about 280 away, beyond the 150 pick distance, so the middle of the upper edge is taken.
    EXPECT_EQ(ClmKanHari_ColumnPoint(f.columns, 10280, 10320), (qrt95::PlanPoint{10300, 10300}));
    EXPECT_EQ(ClmKanHari_ColumnPoint(f.columns, 16020, 10280), (qrt95::PlanPoint{16000, 10300}));
    EXPECT_FALSE(ClmKanHari_ColumnPoint(f.columns, 13000, 13000)) << "more than two columns: none within reach";
}

// Within a hold the column boxes are held against the columns once; after it, a list assigned
// anew and a copy, the columns are read as they now are.
TEST(ClmKanHariRules, ColumnsChangedAreSeenOnceTheBoxesHoldEnds)
{
    setPlanScale();
    BeamFloor f;
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C2", 16000, 10000);
    addSquare(f, "C3", 22000, 10000);
    BeamColumns& c = f.columns;
    // Shifts the edges of column i in x only; columns and edges both count from 1.
    auto move = [](BeamColumns& cs, int i, float dx) {
        for (int e = 1; e <= cs.EdgeCount(i); ++e) {
            cs.X1(i, e) += dx;
            cs.X2(i, e) += dx;
        }
    };
    {
        const BeamColumns::BoxesHold held(c);
        // Asking before the move makes sure the boxes have been used with C3 in its old place, so
        // the check after the hold would fail if they were kept.
        ASSERT_EQ(ClmKanHari_ColumnPoint(c, 22280, 10320), (qrt95::PlanPoint{22300, 10300}));
        move(c, 3, 3000);
    }
    EXPECT_EQ(ClmKanHari_ColumnPoint(c, 25280, 10320), (qrt95::PlanPoint{25300, 10300})) << "after the hold";

    // This hold lasts to the end of the test, so the assignment and the copy below both happen
    // while it is in force.
    const BeamColumns::BoxesHold held(c);
    ASSERT_EQ(ClmKanHari_ColumnPoint(c, 25280, 10320), (qrt95::PlanPoint{25300, 10300}));
    BeamFloor other;
    addSquare(other, "C1", 10000, 10000);
    addSquare(other, "C2", 16000, 10000);
    addSquare(other, "C3", 30000, 10000);
    c = other.columns;
    EXPECT_EQ(ClmKanHari_ColumnPoint(c, 30280, 10320), (qrt95::PlanPoint{30300, 10300})) << "a list assigned anew";
    BeamColumns copy = c;
    // Moving the copy's C3 from 30300 to 26300 must leave the original's point at 30300, as the
    // last check confirms.
    move(copy, 3, -4000);
    EXPECT_EQ(ClmKanHari_ColumnPoint(copy, 26280, 10320), (qrt95::PlanPoint{26300, 10300})) << "a copy";
    EXPECT_EQ(ClmKanHari_ColumnPoint(c, 30280, 10320), (qrt95::PlanPoint{30300, 10300}));
}

// A column of one or two edges offers the nearer of their starts however far away it lies.
TEST(ClmKanHariRules, ColumnOfTwoEdgesOffersAPointFromAnyDistance)
{
    setPlanScale();
    BeamFloor f;
    f.columns.add("C1", 0, "NW", 40000, 40000, {{39700, 39700, 0, 40300, 39700}, {40300, 39700, 0, 40300, 40300}});
    addSquare(f, "C2", 10000, 10000);
    // The start (39700, 39700) wins over (40300, 39700) as the nearer of the two, and even over
    // the corner of C2 only about 28 away.
    EXPECT_EQ(ClmKanHari_ColumnPoint(f.columns, 10280, 10320), (qrt95::PlanPoint{39700, 39700}));
}

} // namespace
} // namespace plan
