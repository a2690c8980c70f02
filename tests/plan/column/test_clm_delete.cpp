/*
 * Checks that deletion from a floor removes the right free parts and named columns and leaves
 * consistent lists. A click or a box yields marks, and ClmFloor_Compact then applies them to the
 * floor. Compaction puts free parts ahead of column members, so part and column numbers taken
 * before it must not be used after it.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_delete.h"
#include "plan/column/clm_naming.h"

using namespace plan;
using namespace clmtest;

namespace {

class ClmDelete : public ClmTest {
protected:
    // Free parts 1 and 2 overlapping at (10000..10600); a named column of part 3 at 20000 and a
    // named wall column of parts 4 and 5 at 30000; a free part 6 at 40000.
    ClmFloorData floor()
    {
        ClmFloorData f;
        f.parts.push_back(rectPart(10000, 10000, 10600, 10600));
        f.parts.push_back(rectPart(10300, 10300, 10900, 10900));
        f.parts.push_back(rectPart(20000, 10000, 20600, 10600));
        f.parts.push_back(rectPart(30000, 10000, 30100, 10300));
        f.parts.push_back(rectPart(30000, 10000, 30300, 10100));
        f.parts.push_back(rectPart(40000, 10000, 40600, 10600));
        // C1 is stored first and becomes column 1, wC1 column 2. The second pick at (30050, 10200)
        // lies in part 4 only; part 5 joins the same column because the two rectangles overlap.
        ClmName_Store(f, ClmName_Pick(f, 20300, 10300).target, QStringLiteral("C1"));
        ClmName_Store(f, ClmName_Pick(f, 30050, 10200).target, QStringLiteral("wC1"));
        return f;
    }
};

TEST_F(ClmDelete, ClickTakesTheLowestFreePartAndEveryColumnUnderIt)
{
    ClmFloorData f = floor();
    // The point lies in part 1 (10000..10600) and in part 2 (10300..10900) alike.
    ClmDeleteMarks m = ClmKobetu_Marks(f, 10400, 10400);
    EXPECT_EQ(m.markedParts(f), std::vector<int>{1});
    EXPECT_TRUE(m.markedColumns().empty());
    ClmFloor_Compact(f, m);
    ASSERT_EQ(f.partSu(), 5);
    EXPECT_FLOAT_EQ(f.part(1).Edges[0].e.x1, 10300);  // the other overlapping part is next

    m = ClmKobetu_Marks(f, 20300, 10300);
    EXPECT_EQ(m.markedColumns(), std::vector<int>{1});
    ClmFloor_Compact(f, m);
    ASSERT_EQ(f.clmSu(), 1);
    EXPECT_EQ(f.column(1).Name, QStringLiteral("wC1"));
    // Free parts first, then the wall column's two members renumbered.
    ASSERT_EQ(f.partSu(), 4);
    EXPECT_EQ(f.part(1).TogoFlag, 0);
    EXPECT_EQ(f.part(2).TogoFlag, 0);
    EXPECT_EQ(f.column(1).Parts, (std::vector<int16_t>{3, 4}));
    EXPECT_EQ(f.part(3).TogoFlag, 1);
    // x 30300 is the right side of the wider wall member, so the two members keep their order when
    // 4 and 5 become 3 and 4.
    EXPECT_FLOAT_EQ(f.part(4).Edges[1].e.x1, 30300);
}

TEST_F(ClmDelete, ClickOnNothingStillRebuildsTheLists)
{
    ClmFloorData f = floor();
    f.part(3).Edges[0].e.R = 0;
    f.part(3).EnFlag = 1;  // a round member loses its flag; its column keeps it
    // No shape holds (0, 0), so nothing is marked. Free part 6 moves up to 3, C1's member goes
    // from 3 to 4 and the wall pair from 4 and 5 to 5 and 6.
    ClmFloor_Compact(f, ClmKobetu_Marks(f, 0, 0));
    ASSERT_EQ(f.partSu(), 6);
    EXPECT_EQ(f.clmSu(), 2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.part(i).TogoFlag, 0) << i;
    EXPECT_EQ(f.column(1).Parts, std::vector<int16_t>{4});
    EXPECT_EQ(f.column(2).Parts, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(f.part(4).EnFlag, 0);
}

TEST_F(ClmDelete, BoxTakesWhatLiesWhollyInside)
{
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        int parts, columns;
    } cases[] = {
        {"around the first two free parts", 9000, 9000, 11000, 11000, 4, 2},
        {"the same box drawn the other way", 11000, 11000, 9000, 9000, 4, 2},
        {"through the first part", 10300, 9000, 11000, 11000, 5, 2},
        {"around the wall column", 29000, 9000, 31000, 11000, 4, 1},
        {"around everything", 0, 0, 50000, 50000, 0, 0},
        {"zero width", 10000, 0, 10000, 50000, 6, 2},
    };
    for (const Case& c : cases) {
        // Compaction changes the floor, so each case needs a fresh one.
        ClmFloorData f = floor();
        // A side lying on the box still counts as inside: with the box starting at x 10300, part 2
        // goes and part 1, which starts at 10000, stays, leaving 5 of 6.
        ClmFloor_Compact(f, ClmWaku_Marks(f, c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(f.partSu(), c.parts) << c.what;
        EXPECT_EQ(f.clmSu(), c.columns) << c.what;
    }
}

} // namespace
