// A floor of the area-boundary window: loading, the lower-floor copy, deleting all regions, undo.
#include "test_job_fixture.h"

#include "plan/area/model/area_floor.h"
#include "support/want_texts.h"

namespace plan::area {
namespace {

using qrt95::testing::JobFolderTest;

// Exercises changes to a whole floor: taking a floor's data into a LowerFloorBuffer, offering and
// applying it one floor up, and deleting all regions. The changes are made on an AreaFloor in
// memory, and the job folder of the fixture lets the tests load the floor again to see what was
// written. A change first keeps the old data in Undo, and KyokaiDataRikabari puts it back. The
// region built here is a 1000 x 1000 square whose label point is its centre.
AreaRec levelRegion(float x0, const char* level)
{
    AreaRec a;
    a.AreaKind = want::kAreaLevel;
    a.AreaX = x0 + 500;
    a.AreaY = 1500;
    a.AreaHen = {{x0, 1000, 0, x0 + 1000, 1000}, {x0 + 1000, 1000, 0, x0 + 1000, 2000},
                 {x0 + 1000, 2000, 0, x0, 2000}, {x0, 2000, 0, x0, 1000}};
    a.AreaName = QString::fromUtf8(level);
    return a;
}

const LineArc kLine{1000, 1000, 0, 9000, 1000};

class AreaFloorTest : public JobFolderTest {};

TEST_F(AreaFloorTest, LowerFloorCopyIsOfferedOnTheFloorAboveOnly)
{
    AreaFloor second = AreaFloor::Load(2);
    // The first list holds the boundary lines, the second the regions.
    second.Data = {{kLine}, {levelRegion(1000, "+350")}};
    LowerFloorBuffer buffer;
    LowerFloor_Take(buffer, second);

    // The offer needs the floor directly above the buffered one, 2 + 1 = 3, and at least one of
    // its two lists empty. Floors 4 and 1 are empty here, so only their number can refuse them.
    struct Case {
        const char* label;
        int floor;
        AreaFloorData data;
        bool offered;
    } cases[] = {
        {"empty floor above", 3, {}, true},
        {"floor above with lines but no regions", 3, {{kLine}, {}}, true},
        {"floor above with regions but no lines", 3, {{}, {levelRegion(3000, "-50")}}, true},
        {"floor above with both", 3, {{kLine}, {levelRegion(3000, "-50")}}, false},
        {"floor two above", 4, {}, false},
        {"floor below (after a move down)", 1, {}, false},
    };
    for (const Case& c : cases) {
        AreaFloor f;
        // The number and the data are set by hand, so each case depends on nothing in the job
        // folder.
        f.NowKai = c.floor;
        f.Data = c.data;
        EXPECT_EQ(KyokaiCopy_Offer(buffer, f), c.offered) << c.label;
    }
    AreaFloor f = AreaFloor::Load(3);
    EXPECT_FALSE(KyokaiCopy_Offer(LowerFloorBuffer{}, f)) << "nothing left yet";
    LowerFloorBuffer emptyBuffer;
    LowerFloor_Take(emptyBuffer, AreaFloor{2, {}, {}});
    // f is floor 3 and empty, so the number and the lists would allow the offer; the empty buffer
    // alone prevents it.
    EXPECT_FALSE(KyokaiCopy_Offer(emptyBuffer, f)) << "the floor below had nothing";
}

TEST_F(AreaFloorTest, CopyReplacesLinesAndRegionsWritesThemAndCanBeUndone)
{
    AreaFloor below = AreaFloor::Load(2);
    below.Data = {{kLine}, {levelRegion(1000, "+350")}};
    LowerFloorBuffer buffer;
    LowerFloor_Take(buffer, below);

    AreaFloor f = AreaFloor::Load(3);
    // One line differs from the floor below and one equals it, so a merge would leave two lines
    // and show up in the comparison.
    f.Data = {{LineArc{5000, 5000, 0, 7000, 5000}, kLine}, {}};
    const AreaFloorData before = f.Data;
    ASSERT_TRUE(KyokaiCopy_Apply(f, buffer));
    EXPECT_EQ(f.Data, below.Data);   // the floor's own lines are replaced, not merged
    // A fresh load sees only what is on file, which proves that the copy was written as well as
    // made in memory.
    EXPECT_EQ(AreaFloor::Load(3).Data, below.Data);
    f.KyokaiDataRikabari();
    EXPECT_EQ(f.Data, before);
}

TEST_F(AreaFloorTest, DeletingAllRegionsKeepsTheLines)
{
    AreaFloor f = AreaFloor::Load(1);
    f.Data = {{kLine}, {levelRegion(1000, "+350"), levelRegion(3000, "-50")}};
    ASSERT_EQ(AreaAll_Delete(f), DeleteAllResult::Deleted);
    EXPECT_TRUE(f.Data.Areas.empty());
    EXPECT_EQ(f.Data.KyoSen.size(), 1u);
    const AreaFloor back = AreaFloor::Load(1);
    // Both lists are read back: the regions must be gone from the file too, while the lines stay
    // there.
    EXPECT_TRUE(back.Data.Areas.empty());
    EXPECT_EQ(back.Data.KyoSen, f.Data.KyoSen);
    f.KyokaiDataRikabari();
    EXPECT_EQ(f.Data.Areas.size(), 2u);
}

TEST_F(AreaFloorTest, AChangeTakesItsUndoCopyThroughTheWindowWhereItGaveOne)
{
    AreaFloor f = AreaFloor::Load(1);
    f.Data = {{kLine}, {levelRegion(1000, "+350")}};
    int taken = 0;
    // Once backup is set, the change calls it for the undo copy. The lambda holds f by reference
    // and has to call KyokaiData_Backup itself for Undo to be filled.
    f.backup = [&] {
        ++taken;
        f.KyokaiData_Backup();
    };
    ASSERT_EQ(AreaAll_Delete(f), DeleteAllResult::Deleted);
    EXPECT_EQ(taken, 1);
    // One region in Undo shows that the copy was taken before the list was emptied.
    EXPECT_EQ(f.Undo.Areas.size(), 1u);
}

TEST_F(AreaFloorTest, DeletingAllOnAFloorWithoutRegionsWritesNothing)
{
    AreaFloor f = AreaFloor::Load(5);
    f.Data = {{kLine}, {}};
    // Undo gets a region that differs from Data, so that a needless backup would overwrite it and
    // be noticed.
    f.Undo = {{}, {levelRegion(1000, "+1")}};
    const AreaFloor kept = f;
    EXPECT_EQ(AreaAll_Delete(f), DeleteAllResult::NoRegions);
    EXPECT_FALSE(jobFileExists(QStringLiteral("AllArea05.d8e")));
    EXPECT_FALSE(jobFileExists(QStringLiteral("KyoKaiSen05.d8e")));
    EXPECT_EQ(f.Undo, kept.Undo);
}

TEST_F(AreaFloorTest, DeletingAllIntoAnUnwritableFolderSaysSo)
{
    // The folder is changed before the load, so the delete has nowhere to write its files.
    qrt95::jobContext().KojiFolder = QStringLiteral("\\VUZodeデータ\\missing\\");
    AreaFloor f = AreaFloor::Load(1);
    f.Data = {{kLine}, {levelRegion(1000, "+350")}};
    EXPECT_EQ(AreaAll_Delete(f), DeleteAllResult::NotWritten);
    // This works only because the undo copy is taken before the write is tried; a failed write
    // must not cost the user the regions.
    f.KyokaiDataRikabari();
    EXPECT_EQ(f.Data.Areas.size(), 1u) << "the regions can be brought back";
}

} // namespace
} // namespace plan::area
