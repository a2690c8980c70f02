// Blocks of whole sheets deleted and copied in the chooser's grid.
#include "sheets/model/sheet_blocks.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// Puts one-row sheets into the job folder, runs block operations on them and judges the results
// mainly by the files left behind. A block is a range of kinds by a range of floors: it is built
// from two corners, a target of the same size is derived from it, and the paste or deletion
// reports in a BlockOutcome.
class BlockTest : public qrt95::testing::JobFolderTest {
protected:
    void put(int kind, int floor, const QString& name)
    {
        SheetRow r;
        r.C_MeiSyo = name;
        r.StGr_MeiSyo = QStringLiteral("捨ｺﾝ");
        r.KisoSuteAtu = 0.05f;
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, floor, true)), {r}));
    }
    QString nameAt(int kind, int floor)
    {
        vb::Array1<SheetRow> rows(kSheetMaxRows);
        int16_t n = 0;
        SheetCategory_Read(int16_t(kind), int16_t(floor), n, rows);
        return n > 0 ? rows(1).C_MeiSyo : QString();
    }
    float subBaseAt(int kind, int floor)
    {
        vb::Array1<SheetRow> rows(kSheetMaxRows);
        int16_t n = 0;
        SheetCategory_Read(int16_t(kind), int16_t(floor), n, rows);
        // -1 marks a sheet without rows, since 0 would look like a dropped thickness.
        return n > 0 ? rows(1).KisoSuteAtu : -1;
    }
};

} // namespace

TEST_F(BlockTest, CopyMovesTheBlockByItsHighestFloorAndFirstKind)
{
    put(COLM, 2, "c2");
    put(BEAM, 3, "b3");
    const SheetBlock src = SheetBlock_FromCorners(BEAM, 3, COLM, 2);
    // Floor 5 is the top of the target, not its bottom. The block is two floors high, so it covers
    // 4 and 5, and COLM 2 goes to 4, BEAM 3 to 5.
    const SheetBlock dst = SheetBlock_PasteTarget(src, COLM, 5);
    EXPECT_EQ(dst.floorMin, 4);
    EXPECT_EQ(dst.floorMax, 5);
    const BlockOutcome o = SheetBlock_Paste(src, dst, {});
    EXPECT_FALSE(o.refused);
    EXPECT_TRUE(o.failed.isEmpty());
    EXPECT_EQ(nameAt(COLM, 4), QStringLiteral("c2"));
    EXPECT_EQ(nameAt(BEAM, 5), QStringLiteral("b3"));
    EXPECT_TRUE(nameAt(COLM, 5).isEmpty());   // no source: nothing written
}

TEST_F(BlockTest, AnOverlappingPasteCopiesFromTheStateBefore)
{
    put(ZAT1, 1, "one");
    put(ZAT1, 2, "two");
    const SheetBlock src = SheetBlock_FromCorners(ZAT1, 1, ZAT1, 2);
    // Writing floor 1 to 2 before floor 2 was read would lose "two", and both targets would end up
    // as "one".
    SheetBlock_Paste(src, SheetBlock_PasteTarget(src, ZAT1, 3), {});   // floors 2, 3
    EXPECT_EQ(nameAt(ZAT1, 2), QStringLiteral("one"));
    EXPECT_EQ(nameAt(ZAT1, 3), QStringLiteral("two"));
}

TEST_F(BlockTest, BlocksPastTheGridAreRefused)
{
    put(ZAT3, 1, "z");
    // The block is two kinds wide, so a target starting at ZAT3 lacks room for the second.
    const SheetBlock src = SheetBlock_FromCorners(ZAT2, 1, ZAT3, 1);
    const BlockOutcome o = SheetBlock_Paste(src, SheetBlock_PasteTarget(src, ZAT3, 1), {});
    EXPECT_TRUE(o.refused);
    const SheetBlock high = SheetBlock_FromCorners(COLM, 25, COLM, 26);
    EXPECT_FALSE(SheetBlock_Inside(high));
    EXPECT_TRUE(SheetBlock_Paste(high, high, {}).refused);
    EXPECT_TRUE(SheetBlock_Paste(src, SheetBlock_PasteTarget(src, ZAT2, -1), {}).refused);
}

TEST_F(BlockTest, SubBaseQuestionDropsOrKeeps)
{
    EXPECT_TRUE(SheetBlock_AsksSubBase(DOMA, SLAB));
    EXPECT_TRUE(SheetBlock_AsksSubBase(KISO, WALL));
    EXPECT_FALSE(SheetBlock_AsksSubBase(DOMA, KSLB));
    EXPECT_FALSE(SheetBlock_AsksSubBase(KISO, ZAT1));
    EXPECT_FALSE(SheetBlock_AsksSubBase(KSLB, COLM));

    put(DOMA, 1, "d");
    put(ZAT1, 1, "z");
    const SheetBlock one = SheetBlock_FromCorners(DOMA, 1, DOMA, 1);
    // An answer of true drops the sub-base: 0.05 becomes 0 while the name is still copied. The
    // false below keeps 0.05.
    SheetBlock_Paste(one, SheetBlock_PasteTarget(one, SLAB, 1), [](int, int) { return true; });
    EXPECT_EQ(nameAt(SLAB, 1), QStringLiteral("d"));
    EXPECT_FLOAT_EQ(subBaseAt(SLAB, 1), 0.0f);
    SheetBlock_Paste(one, SheetBlock_PasteTarget(one, WALL, 2), [](int, int) { return false; });
    EXPECT_FLOAT_EQ(subBaseAt(WALL, 2), 0.05f);
}

// The corners also span sheets that were not put there, such as COLM 2, and their absence is not
// reported as a failure. SLAB 3 shares a floor with the block but not its kinds, so it stays.
TEST_F(BlockTest, DeleteRemovesTheSheetsOfTheBlock)
{
    put(COLM, 1, "a");
    put(BEAM, 3, "b");
    put(SLAB, 3, "c");
    const BlockOutcome o = SheetBlock_Delete(SheetBlock_FromCorners(COLM, 1, BEAM, 3));
    EXPECT_TRUE(o.failed.isEmpty());
    EXPECT_FALSE(jobFileExists(SheetFile_Name(COLM, 1, true)));
    EXPECT_FALSE(jobFileExists(SheetFile_Name(BEAM, 3, true)));
    EXPECT_TRUE(jobFileExists(SheetFile_Name(SLAB, 3, true)));
}
