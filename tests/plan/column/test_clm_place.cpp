/*
 * Checks how a column is placed at a grid crossing from a click and a typed size. The offset of
 * the click from the crossing selects one of nine placement types, which decides the prompt, the
 * guide square and how the typed numbers are spread to the four sides. ClmPlace_Build then turns
 * crossing, type and entry into a free rectangular part, or returns a status and leaves the floor
 * as it was.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_place.h"

using namespace plan;
using namespace clmtest;

namespace {

TEST(ClmPlaceType, NineCellsAroundTheCrossing)
{
    // The near zone reaches this far to each side of the crossing, limit included: (200, -200) is
    // still on it, while (0, -201) is below. The two axes are judged separately, so (-150, 900) is
    // above and not upper left.
    const double t = 200;  // 2 × 1:100 at the home zoom
    struct Case {
        double dx, dy;
        int16_t type;
    } cases[] = {
        {0, 0, kPlaceOn},        {200, -200, kPlaceOn},      {0, -201, kPlaceBelow},   {-150, 900, kPlaceAbove},
        {-900, 0, kPlaceLeft},   {900, 200, kPlaceRight},    {900, 900, kPlaceUpperRight},
        {-900, 900, kPlaceUpperLeft}, {-900, -900, kPlaceLowerLeft}, {900, -900, kPlaceLowerRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClmPlace_Type(c.dx, c.dy, t), c.type) << c.dx << "," << c.dy;
    // At twice the zoom the near zone is half as wide.
    EXPECT_EQ(ClmPlace_Type(150, 0, 100), kPlaceRight);
}

TEST(ClmPlaceType, PromptsAndGuideSquares)
{
    // Prompts are compared character by character, so the leading and trailing spaces count.
    EXPECT_EQ(ClmPlace_Prompt(kPlaceOn), QStringLiteral("W･H寸法を入力(例→ 600[Ret] or 600×800[Ret] "));
    EXPECT_EQ(ClmPlace_Prompt(kPlaceLeft), QStringLiteral("寸法を入力(例→ 600×75,525[Ret] "));
    EXPECT_EQ(ClmPlace_Prompt(kPlaceLowerRight), QStringLiteral(" W･H 寸法を入力(例→75,525×75,525[Ret] "));
    // Offsets from the crossing. The square has sides of 1800 for every type: centred it reaches
    // 900 each way, otherwise 1600 towards the chosen side and 200 past the crossing on the other.
    struct Case {
        int16_t type;
        float x1, y1, x2, y2;
    } cases[] = {
        {kPlaceOn, -900, -900, 900, 900},       {kPlaceAbove, -900, -200, 900, 1600},
        {kPlaceBelow, -900, -1600, 900, 200},   {kPlaceRight, -200, -900, 1600, 900},
        {kPlaceLeft, -1600, -900, 200, 900},    {kPlaceUpperRight, -200, -200, 1600, 1600},
        {kPlaceUpperLeft, -1600, -200, 200, 1600}, {kPlaceLowerLeft, -1600, -1600, 200, 200},
        {kPlaceLowerRight, -200, -1600, 1600, 200},
    };
    for (const Case& c : cases) {
        // A crossing away from the origin, with different x and y, shows up swapped or forgotten
        // coordinates.
        const ClmRect r = ClmPlace_Guide(c.type, 1000, 2000);
        EXPECT_FLOAT_EQ(r.x1, 1000 + c.x1) << c.type;
        EXPECT_FLOAT_EQ(r.y1, 2000 + c.y1) << c.type;
        EXPECT_FLOAT_EQ(r.x2, 1000 + c.x2) << c.type;
        EXPECT_FLOAT_EQ(r.y2, 2000 + c.y2) << c.type;
    }
}

TEST(ClmPlaceExtents, EntryFormsByPlacement)
{
    // L, R, D and U are distances from the crossing to the left, right, lower and upper side. A
    // single size is halved. A pair gives the near and the far distance, so 75,525 is L 75, R 525
    // to the right and the reverse to the left; on an axis without a direction its sum is halved.
    // For the four straight sides a lone pair goes to the axis of the placement whichever side of
    // the * it stands on: 75,525*800 above gives D 75, U 525 and a width of 800.
    struct Case {
        const char* entry;
        int16_t type;
        double L, R, D, U;
    } cases[] = {
        {"600", kPlaceOn, 300, 300, 300, 300},
        {"600", kPlaceLowerLeft, 300, 300, 300, 300},
        {"600*800", kPlaceUpperRight, 300, 300, 400, 400},
        {"600*800", kPlaceLeft, 300, 300, 400, 400},
        {"75,525", kPlaceOn, 300, 300, 300, 300},
        {"75,525", kPlaceRight, 75, 525, 300, 300},
        {"75,525", kPlaceLeft, 525, 75, 300, 300},
        {"75,525", kPlaceUpperRight, 75, 525, 75, 525},
        {"75,525", kPlaceLowerLeft, 525, 75, 525, 75},
        {"75,525", kPlaceBelow, 300, 300, 525, 75},
        {"600*75,525", kPlaceAbove, 300, 300, 75, 525},
        {"600*75,525", kPlaceLeft, 525, 75, 300, 300},
        {"600*75,525", kPlaceLowerRight, 300, 300, 525, 75},
        {"75,525*800", kPlaceAbove, 400, 400, 75, 525},
        {"75,525*800", kPlaceRight, 75, 525, 400, 400},
        {"75,525*75,725", kPlaceUpperRight, 75, 525, 75, 725},
        {"75,525*75,725", kPlaceOn, 300, 300, 400, 400},
        {"75,525*75,725", kPlaceLowerLeft, 525, 75, 725, 75},
        {"600,", kPlaceRight, 600, 0, 300, 300},
        {"75,525000", kPlaceRight, 75, 52500, 26287.5, 26287.5},
        {"600*123456", kPlaceOn, 300, 300, 6172.5, 6172.5},
        {"600*800*900", kPlaceOn, 300, 300, 400, 400},
        {"600*", kPlaceOn, 300, 300, 0, 0},
    };
    for (const Case& c : cases) {
        ClmExtents e;
        // An entry that is refused has no extents to compare, so the test stops at it. 600* does
        // pass here, with a height of 0; ClmPlace_Build is the one to turn it down.
        ASSERT_TRUE(ClmPlace_Extents(QString::fromUtf8(c.entry), c.type, e)) << c.entry;
        EXPECT_DOUBLE_EQ(e.L, c.L) << c.entry << " type " << c.type;
        EXPECT_DOUBLE_EQ(e.R, c.R) << c.entry << " type " << c.type;
        EXPECT_DOUBLE_EQ(e.D, c.D) << c.entry << " type " << c.type;
        EXPECT_DOUBLE_EQ(e.U, c.U) << c.entry << " type " << c.type;
    }
    // The first number needs at least two digits, which the first five entries lack. In the last
    // one the number before the second comma is too long and is refused, not cut to five digits
    // like the 525000 above.
    for (const char* bad : {"5,600", "6*600", "6,5*600", "*600", ",600", "600*12345678901,5"}) {
        ClmExtents e;
        EXPECT_FALSE(ClmPlace_Extents(QString::fromUtf8(bad), kPlaceRight, e)) << bad;
    }
}

class ClmPlaceBuild : public ClmTest {};

TEST_F(ClmPlaceBuild, StoresAnAnticlockwiseFreePart)
{
    ClmFloorData floor;
    // The entry gives L 75, R 525, D 75 and U 725, so the corners lie at x 9925 and 10525, y 19925
    // and 20725.
    const ClmPlaceOutcome r = ClmPlace_Build(floor, 10000, 20000, kPlaceUpperRight, QStringLiteral("75,525*75,725"));
    ASSERT_EQ(r.status, ClmPlaceStatus::Stored);
    ASSERT_EQ(floor.partSu(), 1);
    const ColumnPartRec& p = floor.part(1);
    // The part is stored free; building it does not make a column.
    EXPECT_EQ(p.TogoFlag, 0);
    EXPECT_EQ(p.EnFlag, 0);
    ASSERT_EQ(p.Edges.size(), 4u);
    // The fifth value repeats the first, so edge k can be checked against corners k and k + 1 and
    // the last edge closes the outline. The order runs from the lower left corner to the right,
    // then up.
    const float xs[5] = {9925, 10525, 10525, 9925, 9925};
    const float ys[5] = {19925, 19925, 20725, 20725, 19925};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.Edges[size_t(k)].Kind, 2);
        EXPECT_EQ(p.Edges[size_t(k)].e.R, 0);
        EXPECT_FLOAT_EQ(p.Edges[size_t(k)].e.x1, xs[k]);
        EXPECT_FLOAT_EQ(p.Edges[size_t(k)].e.y1, ys[k]);
        EXPECT_FLOAT_EQ(p.Edges[size_t(k)].e.x2, xs[k + 1]);
        EXPECT_FLOAT_EQ(p.Edges[size_t(k)].e.y2, ys[k + 1]);
    }
}

TEST_F(ClmPlaceBuild, RefusalsLeaveTheFloorUnchanged)
{
    ClmFloorData floor;
    EXPECT_EQ(ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("6*600")).status,
              ClmPlaceStatus::NotRecognised);
    // This entry can be read, but its height is 0, so the refusal comes from the length of the
    // sides and not from the reading.
    const ClmPlaceOutcome zero = ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("600*"));
    EXPECT_EQ(zero.status, ClmPlaceStatus::TooShort);
    EXPECT_EQ(zero.message, QStringLiteral("置き柱作図エラー"));
    EXPECT_EQ(floor.partSu(), 0);

    // The first column has to be in place, or the repeat below would have nothing to meet.
    ASSERT_EQ(ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("600")).status, ClmPlaceStatus::Stored);
    const ClmPlaceOutcome again = ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("600"));
    EXPECT_EQ(again.status, ClmPlaceStatus::Overlap);
    EXPECT_EQ(again.message, QStringLiteral("前の柱と重なりました。柱作図を中止します。"));
    EXPECT_EQ(floor.partSu(), 1);
}

TEST_F(ClmPlaceBuild, OverlapTestDecidesOnTheLastCorner)
{
    // An existing 600 × 600 column centred on (10000, 20000).
    struct Case {
        const char* what;
        float x0, y0;
        bool refused;
    } cases[] = {
        {"right neighbour sharing an edge", 10600, 20000, true},
        {"neighbour below sharing an edge", 10000, 19400, true},
        {"left neighbour", 9400, 20000, false},
        {"neighbour above", 10000, 20600, false},
        {"overlapping without shared corner", 10100, 20100, false},
    };
    for (const Case& c : cases) {
        ClmFloorData floor;
        ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("600"));
        const ClmPlaceOutcome r = ClmPlace_Build(floor, c.x0, c.y0, kPlaceOn, QStringLiteral("600"));
        EXPECT_EQ(r.status == ClmPlaceStatus::Overlap, c.refused) << c.what;
    }
}

TEST_F(ClmPlaceBuild, AFullFloorTakesNoMorePart)
{
    ClmFloorData floor;
    // The filling parts stand apart from each other and far from the crossing, so only their
    // number can cause the refusal.
    for (int i = 0; i < kClmMaxParts; ++i)
        floor.parts.push_back(rectPart(float(i * 1000 + 100000), 100000, float(i * 1000 + 100600), 100600));
    const ClmPlaceOutcome r = ClmPlace_Build(floor, 10000, 20000, kPlaceOn, QStringLiteral("600"));
    EXPECT_EQ(r.status, ClmPlaceStatus::Full);
    // Only the presence of a message is required here, its wording is left open.
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(floor.partSu(), kClmMaxParts);
}

} // namespace
