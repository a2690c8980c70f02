/*
 * Follows a click on the plan to a column and the name offered for it. ClmName_Pick finds the
 * column under the point or composes one from a free part there, ClmName_Proposal works out the
 * text to offer, and ClmName_Store writes the chosen name to the floor. A pick can change the
 * floor, so the order of calls matters and the tests build their own floors.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_naming.h"

#include <cmath>
#include "support/want_texts.h"

using namespace plan;
using namespace clmtest;

namespace {

// The empty subclass keeps the fixture of ClmTest and lists these tests under a name of their own.
class ClmNaming : public ClmTest {};

TEST_F(ClmNaming, FreePartBecomesAnUnnamedColumn)
{
    ClmFloorData floor;
    floor.parts.push_back(rectPart(10000, 20000, 10600, 20800));
    const ClmNamingPick pick = ClmName_Pick(floor, 10300, 20400);
    // Stops here on a failed pick, as the lines below read column 1.
    ASSERT_EQ(pick.target, 1);
    EXPECT_TRUE(pick.made);
    EXPECT_EQ(pick.part, 1);
    ASSERT_EQ(floor.clmSu(), 1);
    EXPECT_TRUE(floor.column(1).Name.isEmpty());
    // Coordinates are in millimetres, results in metres: 0.6 x 0.8 = 0.48 for the area and 2 x
    // (0.6 + 0.8) = 2.8 for the perimeter.
    EXPECT_FLOAT_EQ(floor.column(1).Menseki, 0.48f);
    EXPECT_FLOAT_EQ(floor.column(1).Syutyo, 2.8f);
    // The flag goes from 0 to 1 when a part is taken into a column.
    EXPECT_EQ(floor.part(1).TogoFlag, 1);
    EXPECT_EQ(ClmName_Proposal(floor, pick, QString()), QStringLiteral("C"));

    // A second click inside picks the column; nothing new is made.
    ClmName_Store(floor, 1, QStringLiteral("C1"));
    const ClmNamingPick again = ClmName_Pick(floor, 10300, 20400);
    EXPECT_EQ(again.column, 1);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(floor.clmSu(), 1);
    // A name the column already has wins over the remembered C9.
    EXPECT_EQ(ClmName_Proposal(floor, again, QStringLiteral("C9")), QStringLiteral("C1"));
}

TEST_F(ClmNaming, RoundPartBecomesARoundColumn)
{
    ClmFloorData floor;
    floor.parts.push_back(rectPart(10000, 20000, 10600, 20600));
    // The flag alone makes the part round; its edges remain those of the enclosing square.
    floor.part(1).EnFlag = 1;
    const ClmNamingPick pick = ClmName_Pick(floor, 10300, 20300);
    ASSERT_EQ(pick.target, 1);
    EXPECT_TRUE(pick.round);
    const ColumnRec& c = floor.column(1);
    EXPECT_EQ(c.EnFlag, 1);
    EXPECT_EQ(c.Edges.size(), 4u);
    // The circle has a diameter of 0.6: pi x 0.3 x 0.3 = 0.2827 and pi x 0.6 = 1.885, held to two
    // decimals. The square would give 0.36 and 2.4.
    EXPECT_FLOAT_EQ(c.Menseki, 0.28f);
    EXPECT_FLOAT_EQ(c.Syutyo, 1.88f);
    EXPECT_FLOAT_EQ(c.X, 10300);
    EXPECT_FLOAT_EQ(c.Y, 20300);
    EXPECT_EQ(ClmName_Proposal(floor, pick, QString()), QStringLiteral("C"));
}

TEST_F(ClmNaming, ProposalsFollowMembersAndThePreviousColumn)
{
    ClmFloorData floor;
    floor.parts.push_back(rectPart(10000, 10000, 10100, 10300));
    floor.parts.push_back(rectPart(10000, 10000, 10300, 10100));
    // The point lies in the upright rectangle only, as the other one ends at y = 10100. The column
    // still receives both.
    const ClmNamingPick wall = ClmName_Pick(floor, 10050, 10200);
    ASSERT_EQ(wall.target, 1);
    EXPECT_EQ(floor.column(1).Parts.size(), 2u);
    EXPECT_EQ(ClmName_Proposal(floor, wall, QStringLiteral("C1")), QStringLiteral("wC"));

    // Two columns of one size: the second is offered the remembered name.
    ClmFloorData same;
    same.parts.push_back(rectPart(10000, 20000, 10600, 20600));
    same.parts.push_back(rectPart(20000, 20000, 20600, 20600));
    same.parts.push_back(rectPart(30000, 20000, 30700, 20600));
    ClmName_Pick(same, 10300, 20300);
    ClmName_Store(same, 1, QStringLiteral("C1"));
    const ClmNamingPick second = ClmName_Pick(same, 20300, 20300);
    EXPECT_EQ(ClmName_Proposal(same, second, QStringLiteral("C1")), QStringLiteral("C1"));
    // Without a remembered name the plain prefix is offered, although a column of the same size is
    // already called C1.
    EXPECT_EQ(ClmName_Proposal(same, second, QString()), QStringLiteral("C"));
    const ClmNamingPick other = ClmName_Pick(same, 30300, 20300);
    // This column is 700 wide, so the remembered C1 does not fit it.
    EXPECT_EQ(ClmName_Proposal(same, other, QStringLiteral("C1")), QStringLiteral("C"));
}

TEST_F(ClmNaming, ClickOnNothingOrOnTooManyCorners)
{
    ClmFloorData floor;
    floor.parts.push_back(rectPart(10000, 20000, 10600, 20600));
    const ClmNamingPick none = ClmName_Pick(floor, 5000, 5000);
    EXPECT_EQ(none.target, 0);
    // A click on empty ground is no error and gives no message, unlike the refusal below.
    EXPECT_TRUE(none.message.isEmpty());
    EXPECT_EQ(floor.clmSu(), 0);

    // A forty-cornered outline is refused; the part stays free.
    ColumnPartRec ring;
    // Rounding to whole coordinates makes each edge end exactly where the next begins, and the
    // last one close on the first point.
    for (int k = 0; k < 40; ++k) {
        const double a0 = 2 * 3.14159265358979 * k / 40, a1 = 2 * 3.14159265358979 * (k + 1) / 40;
        ring.Edges.push_back(ClmEdge{2, qrt95::LineArc{float(std::round(50000 + 2000 * std::cos(a0))),
                                                       float(std::round(50000 + 2000 * std::sin(a0))), 0,
                                                       float(std::round(50000 + 2000 * std::cos(a1))),
                                                       float(std::round(50000 + 2000 * std::sin(a1)))}});
    }
    floor.parts.push_back(ring);
    const ClmNamingPick refused = ClmName_Pick(floor, 50000, 50000);
    EXPECT_EQ(refused.target, 0);
    EXPECT_EQ(refused.message, want::kClmTooManyCorners);
    EXPECT_EQ(refused.title, want::kClmComposeTitle);
    // A refusal must leave no trace: the part keeps its flag at 0 and no column is added.
    EXPECT_EQ(floor.part(2).TogoFlag, 0);
    EXPECT_EQ(floor.clmSu(), 0);
}

} // namespace
