// The foundation plan of a floor: loaded from and written to its three files, undone by command,
// emptied by delete all.
#include "kiso_test_helpers.h"
#include "test_job_fixture.h"

#include "plan/foundation/model/kiso_floor.h"
#include "plan/foundation/model/kiso_footing.h"

namespace plan {
namespace {

using namespace kisotest;
using qrt95::testing::JobFolderTest;

class KisoFloorTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }

    // Floor 1 with one of each: a named footing, a beam strip under beam 2, a wall strip, a mat.
    KisoFloor filled()
    {
        KisoFloor f;
        KisoFloor_Load(f, 1);
        f.Bem = {beam("G1", 1000, 5000, 9000, 5000), beam("FG1", 1000, 1000, 9000, 1000)};
        EXPECT_FALSE(Footing_NamePrompt(f, squareEdges(2000, 2000, 1500), 0, 0).refused());
        Footing_NameStore(f, "F1");
        f.Cft = {strip("FG1", 2, 1000, 1000, 9000, 1000).stored(), strip("f1", 1, 1000, 8000, 9000, 8000).stored()};
        EXPECT_FALSE(Mat_Append(f, squareEdges(20000, 20000, 4000), {}, 22000, 22000).refused());
        MatName_Store(f, "FS1");
        MatDepth_Store(f, "GL-300");
        return f;
    }
};

TEST_F(KisoFloorTest, FloorWithoutFilesIsEmptyAndWritesThreeEmptyFiles)
{
    KisoFloor f = filled();
    KisoFloor_Load(f, 2);
    EXPECT_EQ(f.KisoKai, 2);
    EXPECT_EQ(f.DksCount() + f.CftCount() + f.BetaCount() + f.WkCftCount(), 0);
    EXPECT_TRUE(f.DksB.empty() && f.CftB.empty() && f.BetaB.empty());
    ASSERT_TRUE(KisoFiles_Write(f));
    for (const char* name : {"Kiso02.d8e", "CFKiso02.d8e", "BetaKiso02.d8e"})
        EXPECT_EQ(jobBytes(QString::fromLatin1(name)), QByteArray("0\r\n")) << name;
}

TEST_F(KisoFloorTest, WrittenTablesLoadBackUnchanged)
{
    const KisoFloor f = filled();
    ASSERT_TRUE(qrt95::BeamFile_Write(1, f.Bem, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(KisoFiles_Write(f));
    KisoFloor g;
    KisoFloor_Load(g, 1);
    EXPECT_EQ(g.Dks, f.Dks);
    EXPECT_EQ(g.Cft, f.Cft);
    EXPECT_EQ(g.Beta, f.Beta);
    // the beam under the beam strip is marked again; the wall strip's source marks no beam
    EXPECT_EQ(g.BemCftFlag, (std::vector<int16_t>{0, 1}));
}

// A damaged or cut-off file opens with the records read whole before the fault.
TEST_F(KisoFloorTest, DamagedFilesOpenWithWhatCouldBeRead)
{
    writeLines("Kiso01.d8e", {"3", "\"F1\",2750,2750,2.25,6000", "4", "2000,2000,3500,2000", "3500,2000,3500,3500",
                              "3500,3500,2000,3500", "2000,3500,2000,2000", "\"F2\",1,1,x"});
    writeLines("CFKiso01.d8e", {"2", "2,\"FG1\",600,300,300", "1000,1000,0,9000,1000,400", "1000,1300,0,9000,1300",
                                "1000,700,0,9000,700", "0,0", "1,\"f1\",600"});
    writeBytes("BetaKiso01.d8e", "1\r\n4,0,22000,22000,\"FS1\",\"GL-3");
    KisoFloor f;
    KisoFloor_Load(f, 1);
    ASSERT_EQ(f.DksCount(), 1);
    EXPECT_EQ(f.Dks[0].DksName, "F1");
    EXPECT_EQ(f.Dks[0].DksEdge.size(), 4u);
    ASSERT_EQ(f.CftCount(), 1);
    EXPECT_EQ(f.Cft[0].CftName, "FG1");
    EXPECT_EQ(f.BetaCount(), 0);
    EXPECT_EQ(f.DksB, f.Dks);
}

// The undo button exchanges the table of the command in progress (all three outside these
// commands); a second press exchanges back.
TEST_F(KisoFloorTest, UndoByCommand)
{
    struct Case {
        const char16_t* cmd;
        bool footings, strips, mats;
    };
    const Case cases[] = {
        {u"作図基礎", true, false, false},       {u"基礎回転", true, false, false},
        {u"平行コピー", true, false, false},     {u"対称コピー", true, false, false},
        {u"梁下布基礎", false, true, false},     {u"壁下布基礎", false, true, false},
        {u"布基礎端部処理", false, true, false}, {u"領域べた基礎", false, false, true},
        {u"境界線べた基礎", false, false, true}, {u"べた基礎名称", false, false, true},
        {u"", true, true, true},                 {u"全削除", true, true, true},
    };
    for (const Case& c : cases) {
        const QString cmd = QString::fromUtf16(c.cmd);
        KisoFloor f = filled();
        const KisoFloor before = f;
        Footing_Backup(f);
        StripFooting_Backup(f);
        MatFoundation_Backup(f);
        f.Dks.clear();
        f.Cft.clear();
        f.Beta.clear();
        f.BemCftFlag.assign(2, 0);
        Kiso_Undo(f, cmd);
        EXPECT_EQ(f.DksCount(), c.footings ? 1 : 0) << cmd.toStdString();
        EXPECT_EQ(f.CftCount(), c.strips ? 2 : 0) << cmd.toStdString();
        EXPECT_EQ(f.BetaCount(), c.mats ? 1 : 0) << cmd.toStdString();
        EXPECT_EQ(f.BemCftFlag, (std::vector<int16_t>{0, int16_t(c.strips ? 1 : 0)})) << cmd.toStdString();
        Kiso_Undo(f, cmd);
        EXPECT_EQ(f.DksCount() + f.CftCount() + f.BetaCount(), 0) << cmd.toStdString();
        Kiso_Undo(f, cmd);
        EXPECT_EQ(f.Dks, c.footings ? before.Dks : std::vector<KisoRec>{});
    }
}

TEST_F(KisoFloorTest, DeleteAllIsUndoneAndRedone)
{
    KisoFloor f = filled();
    const KisoFloor before = f;
    f.WkCft = {strip("f2", 1, 1000, 9000, 9000, 9000)};
    Kiso_AllKill(f);
    EXPECT_EQ(f.DksCount() + f.CftCount() + f.BetaCount() + f.WkCftCount(), 0);
    Kiso_Undo(f, QString());
    EXPECT_EQ(f.Dks, before.Dks);
    EXPECT_EQ(f.Cft, before.Cft);
    EXPECT_EQ(f.Beta, before.Beta);
    Kiso_Undo(f, QString());
    EXPECT_EQ(f.DksCount() + f.CftCount() + f.BetaCount(), 0);
}

// Entering a floor retakes every copy: an undo there never brings back another floor's elements.
TEST_F(KisoFloorTest, UndoAfterFloorChangeKeepsThisFloor)
{
    KisoFloor f = filled();
    ASSERT_TRUE(KisoFiles_Write(f));
    StripFooting_Backup(f);
    f.Cft.clear();   // a strip change on floor 1
    MatFoundation_Backup(f);
    KisoFloor_Load(f, 2);
    ASSERT_TRUE(KisoFiles_Write(f));
    Kiso_Undo(f, QString());
    EXPECT_EQ(f.DksCount() + f.CftCount() + f.BetaCount(), 0);
    ASSERT_TRUE(KisoFiles_Write(f));
    EXPECT_EQ(jobBytes("CFKiso02.d8e"), QByteArray("0\r\n"));
}

} // namespace
} // namespace plan
