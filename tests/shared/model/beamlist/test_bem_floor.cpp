// A floor of the beam list opened from its beam file and list file, and left again.
#include "shared/model/beamlist/bem_floor.h"
#include "shared/model/jobfiles/beam_file.h"

#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

BeamRec beam(const QString& name, int16_t width, float y)
{
    return BeamRec{0, width, name, {0, y, 0, 6000, y}, {0, y + width / 2.0f, 0, 6000, y + width / 2.0f},
                   {0, y - width / 2.0f, 0, 6000, y - width / 2.0f}, {}, {}};
}

BeamMarkRecord entered(const QString& name, const QString& width)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = width;
    m.DanmenType = "全断";
    m.Mheigt = "700";
    m.MstrpKei = "10";
    m.LstrpKei = "13";
    return m;
}

} // namespace

TEST_F(JobFolderTest, BemFloorOpensTheBeamPlanWithTheStoredValues)
{
    ASSERT_TRUE(BeamFile_Write(2, {beam("G1", 300, 0), beam("FG1", 500, 3000), beam("G1", 350, 6000)}, qrt95::MayRewrite::Yes));
    std::vector<BeamMarkRecord> stored{entered("G1", "300"), entered("OLD", "300"), entered("FG1", "600")};
    ASSERT_TRUE(BemList_Write(2, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());

    const BemFloorOpen open = BemFloor_Open(2);
    // the stored FG1 does not fit the plan's width: named before a save drops its values
    EXPECT_TRUE(open.notice.endsWith(QStringLiteral("：\rFG1（幅 600 → 500）"))) << open.notice.toStdString();
    ASSERT_EQ(open.marks.size(), 2u);
    EXPECT_EQ(open.marks[0].MarkName, "FG1");
    EXPECT_EQ(open.marks[0].PlanWidth, "500");
    EXPECT_EQ(open.marks[0].DanmenType, "");   // the stored FG1 had another plan width
    EXPECT_EQ(open.marks[1].MarkName, "G1");
    EXPECT_EQ(open.marks[1].Mheigt, "700");

    // a floor without a beam file or list has no marks and nothing to say
    const BemFloorOpen empty = BemFloor_Open(3);
    EXPECT_TRUE(empty.marks.empty());
    EXPECT_EQ(empty.notice, "");
}

TEST_F(JobFolderTest, BemFloorOpenSaysWhatTheListFileLacked)
{
    ASSERT_TRUE(BeamFile_Write(4, {beam("G1", 300, 0)}, qrt95::MayRewrite::Yes));
    writeBytes("BEMlist04.d8e", vb::toCp932(QStringLiteral("3\r\n\"G1\",\"300\",\"全断\"")));   // its bytes end within G1
    const BemFloorOpen open = BemFloor_Open(4);
    ASSERT_EQ(open.marks.size(), 1u);
    EXPECT_EQ(open.marks[0].DanmenType, "全断");
    EXPECT_TRUE(open.notice.contains("BEMlist04.d8e")) << open.notice.toStdString();
}

TEST_F(JobFolderTest, BemFloorLeaveTestsWritesAndKeepsThePreviousFloor)
{
    std::vector<BeamMarkRecord> marks{entered("G1", "300"), entered("G2", "300")};
    marks[1].DanmenType.clear();
    BemDoneFlags flags;
    BemPrevFloorCopy previous;
    ASSERT_TRUE(BemFloor_Leave(5, marks, "0", flags, previous, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    EXPECT_EQ(flags.flag(5, 1), 1);
    EXPECT_EQ(flags.flag(5, 2), 0);
    EXPECT_EQ(marks[0].LstrpKei, "10");   // written normalised
    EXPECT_EQ(BemList_Read(5).marks, marks);
    EXPECT_EQ(BemPrevFloor_Find(previous, "G2"), 2);

    // a refused write keeps the previous floor as it was
    std::vector<BeamMarkRecord> bad{entered("G3", "300")};
    bad[0].BodyKei = "a\",b";
    EXPECT_EQ(BemFloor_Save(6, bad, previous, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).status, BemListWriteStatus::Unreadable);
    EXPECT_EQ(BemPrevFloor_Find(previous, "G3"), 0);
    EXPECT_EQ(previous.marks.size(), 2u);
}
