// Walls between column points: the provisional wall from two points, the side and the thickness,
// and what the builder makes of it.
#include "wall_test_fixture.h"

#include "plan/wall/model/clmkan.h"

namespace plan {
namespace {

using namespace walltest;

ClmKanGuides centred()
{
    ClmKanGuides g;
    for (int i = 0; i < 4; ++i)
        g.HabaSen1[i] = g.HabaSen2[i] = 1;
    return g;
}

class ClmKanTest : public ::testing::Test {
protected:
    WallFloor f;
    void SetUp() override { setPlanScale(); }

    // Builds the wall as the thickness step does; the walls the builder stored.
    int make(qrt95::PlanPoint p1, qrt95::PlanPoint p2, qrt95::PlanPoint side, const ClmKanGuides& g, int16_t atu)
    {
        const std::optional<ProvisionalMember> k = ClmKan_Wall(f, p1, p2, side, g, atu);
        return k ? Wall_Make(f, *k, qrt95::ColumnCrossFor::Wall) : 0;
    }
};

TEST_F(ClmKanTest, CentredWallBetweenTwoColumnCentres)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C1", 16000, 10000);
    const std::optional<ProvisionalMember> k = ClmKan_Wall(f, {10000, 10000}, {16000, 10000}, {13000, 10050}, centred(), 200);
    ASSERT_TRUE(k);
    // Each face ends on the column faces it meets, lengthened 1000 beyond them for the builder.
    EXPECT_NEAR(k->side1.x1, 9300, 0.01);
    EXPECT_NEAR(k->side1.y1, 10100, 0.01);
    EXPECT_NEAR(k->side1.x2, 16700, 0.01);
    EXPECT_NEAR(k->side2.y2, 9900, 0.01);
    ASSERT_EQ(Wall_Make(f, *k, qrt95::ColumnCrossFor::Wall), 1);
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x1, 10300);
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x2, 15700);
    EXPECT_FLOAT_EQ(f.wall(1).L1.x1, 10300);
    EXPECT_FLOAT_EQ(f.wall(1).L2.x2, 15700);
}

TEST_F(ClmKanTest, OffsetWallHasOneFaceOnThePickedLine)
{
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C1", 16000, 10000);
    // Two upper corners, the side shown below the line: the wall lies between y 10100 and 10300.
    ASSERT_EQ(make({10300, 10300}, {15700, 10300}, {13000, 9000}, ClmKanGuides{}, 200), 1);
    const WallRec& w = f.wall(1);
    EXPECT_FLOAT_EQ(w.Sin.y1, 10200);
    EXPECT_FLOAT_EQ(w.Sin.x1, 10300);
    EXPECT_FLOAT_EQ(w.Sin.x2, 15700);
    EXPECT_FLOAT_EQ(w.L1.y1, 10300);
    EXPECT_FLOAT_EQ(w.L2.y1, 10100);
}

TEST_F(ClmKanTest, FirstToLastColumnOfARowMakesOneWallPerSpan)
{
    for (float x : {10000.f, 14000.f, 18000.f, 22000.f})
        addSquare(f, "C1", x, 10000);
    EXPECT_EQ(make({10000, 10000}, {22000, 10000}, {16000, 10000}, centred(), 180), 3);
}

struct NoWallCase {
    const char* name;
    qrt95::PlanPoint p1, p2, side;
    ClmKanGuides guides;
    int16_t atu;
};

void PrintTo(const NoWallCase& c, std::ostream* os) { *os << c.name; }

class ClmKanNoWall : public ::testing::TestWithParam<NoWallCase> {};

TEST_P(ClmKanNoWall, NoWallComesOfIt)
{
    setPlanScale();
    WallFloor f;
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C1", 16000, 10000);
    addSquare(f, "C2", 16000, 20000, 50);   // a small column the faces of a thick wall miss
    const NoWallCase& c = GetParam();
    EXPECT_FALSE(ClmKan_Wall(f, c.p1, c.p2, c.side, c.guides, c.atu));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClmKanNoWall,
    ::testing::Values(
        NoWallCase{"thickness 0", {10000, 10000}, {16000, 10000}, {13000, 10050}, centred(), 0},
        NoWallCase{"guides neither all set nor all clear", {10000, 10000}, {16000, 10000}, {13000, 10050},
                   [] {
                       ClmKanGuides g;
                       g.HabaSen1[0] = 5;
                       return g;
                   }(),
                   200},
        // The centre line of the offset wall, 100 above the columns, crosses no column edge.
        NoWallCase{"offset centre line on no column", {10300, 10300}, {15700, 10300}, {13000, 11000}, ClmKanGuides{},
                   200},
        // The faces find the edges of the first column only: no zero line reaches the builder.
        NoWallCase{"centred faces that miss the second column", {10000, 10000}, {16000, 20000}, {13000, 15000},
                   centred(), 300}));

TEST(ClmKanThickness, ZeroTakesThePreviousEntryAndAloneMakesNoWall)
{
    EXPECT_EQ(ClmKan_Thickness(ClmKan_Entry(QStringLiteral("0"), QStringLiteral("200"))), 200);
    EXPECT_EQ(ClmKan_Thickness(ClmKan_Entry(QStringLiteral("180"), QStringLiteral("200"))), 180);
    EXPECT_EQ(ClmKan_Thickness(ClmKan_Entry(QStringLiteral("0"), QString())), 0);
    EXPECT_EQ(ClmKan_Thickness(ClmKan_Entry(QStringLiteral("0"), QStringLiteral("0"))), 0);
}

TEST(ClmKanThickness, EntryGivesTheThickness)
{
    const std::pair<const char*, int16_t> cases[] = {
        {"200", 200}, {"150.5", 150}, {"151.5", 152}, {"0", 0}, {"", 0}, {"-5", 0}, {"99999", 0}, {"18O", 18}};
    for (const auto& [entry, t] : cases)
        EXPECT_EQ(ClmKan_Thickness(QString::fromUtf8(entry)), t) << entry;
}

} // namespace
} // namespace plan
