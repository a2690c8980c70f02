// The earthwork state saved and loaded: three files all or none, the stripping outlines kept in
// step with the excavation regions, and files read partly never written over without consent.
#include "earthwork/model/earthwork_state.h"
#include "platform/core/cp932.h"
#include "shared/model/jobfiles/job_files.h"
#include "test_job_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace qrt95;

class EarthData : public qrt95::testing::JobFolderTest {
protected:
    // Gives the file as raw bytes, so a test can show it was left untouched, not merely that it
    // still reads the same.
    QByteArray bytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// A state with something in each saved list. It has two regions but one stripping outline, so a
// save and load also shows how the shorter list is brought up to the number of regions.
EarthworkState job()
{
    EarthworkState s;
    s.EarthKai = 1;
    s.GenjyoGL = QStringLiteral("-300");
    EarthDimLine site;
    site.line = {0, 0, 0, 8000, 0};
    s.SekouLine = {site};
    SouHoriAreaRec a;
    a.Fukasa = QStringLiteral("1500");
    a.edges.resize(4);
    s.SouHoriArea = {a};
    s.MysetuArea = {MysetuAreaRec{QStringLiteral("2400"), 10, 10, {{0, 0, 0, 1, 0}}}};
    NGRAreaRec p;
    p.Name = QStringLiteral("F1");
    p.Fukasa = QStringLiteral("1100");
    p.edges = {{0, 0, 0, 1, 0}};
    // The same region twice: equal entries must both come back, and the count of 2 is what the
    // stripping outlines are matched to.
    s.NGRArea = {p, p};
    s.DomaHydo = {DomaHydoRec{QStringLiteral("S"), QStringLiteral("150"), {}}};   // the second not filled
    s.MoridoArea = {MoridoAreaRec{QStringLiteral("M"), QStringLiteral("200"), {}, 0, 0, {}}};
    s.HojoTen = {{1, 1}};   // working lists are not saved
    return s;
}

TEST_F(EarthData, SavedAndLoadedTheSame)
{
    EarthworkState s = job();
    const EarthDataSave w = Earth_Data_Save(s);
    ASSERT_TRUE(w.ok()) << w.message.toStdString();
    // Loaded into a fresh state, so nothing found in it can be left over from the one saved.
    EarthworkState back;
    const EarthDataLoad r = Earth_Data_Load(back);
    EXPECT_TRUE(r.messages.isEmpty()) << r.message().toStdString();
    EXPECT_EQ(back.EarthKai, 1);
    EXPECT_EQ(back.GenjyoGL, "-300");
    // The level is held as text, and genjyoGLValue turns "-300" into the number -300.
    EXPECT_EQ(back.genjyoGLValue(), -300);
    EXPECT_EQ(back.SekouLine, s.SekouLine);
    EXPECT_EQ(back.SouHoriArea, s.SouHoriArea);
    EXPECT_EQ(back.MysetuArea, s.MysetuArea);
    EXPECT_EQ(back.NGRArea, s.NGRArea);
    ASSERT_EQ(back.DomaHydo.size(), 2u);   // one per region, the unfilled one empty
    EXPECT_EQ(back.DomaHydo[0], s.DomaHydo[0]);
    EXPECT_EQ(back.DomaHydo[1], DomaHydoRec{});
    EXPECT_EQ(back.MoridoArea, s.MoridoArea);
    EXPECT_TRUE(back.HojoTen.empty());
}

// This test writes no file first, and the load must still give no message: a job without earthwork
// data is not a read error.
TEST_F(EarthData, NewJobOpensEmpty)
{
    EarthworkState s;
    EXPECT_TRUE(Earth_Data_Load(s).messages.isEmpty());
    EXPECT_EQ(s.EarthKai, 0);
    EXPECT_TRUE(s.GenjyoGL.isEmpty());
    EXPECT_TRUE(s.NGRArea.empty());
    EXPECT_TRUE(s.DomaHydo.empty());
}

TEST_F(EarthData, StrippingCountOtherThanRegionsIsSaidAndKeptInStep)
{
    EarthworkState s = job();
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    // The leading 3 announces three records, one more than the two regions in the saved job.
    writeLines(QStringLiteral("Doma_Hydo.d8e"), {"3", "\"A\",\"1\",0", "\"B\",\"2\",0", "\"C\",\"3\",0"});
    EarthworkState back;
    const EarthDataLoad r = Earth_Data_Load(back);
    // The list is cut to the regions' count: "A" and "B" keep their places and "C" is dropped.
    ASSERT_EQ(back.DomaHydo.size(), 2u);
    EXPECT_EQ(back.DomaHydo[1].Name, "B");
    EXPECT_TRUE(r.message().contains("Doma_Hydo.d8e"));
    EXPECT_TRUE(r.message().contains("根切り領域の数 2"));
    // Though each record could be read, the file counts as partly read, because the next save
    // would lose "C".
    EXPECT_EQ(back.partlyRead, QStringList{"Doma_Hydo.d8e"});
}

// A file read partly is not written over until the user agrees; then all three are written.
TEST_F(EarthData, PartlyReadFileWaitsForConsent)
{
    // The outline's line breaks off after four values where a line has five, so the file reads
    // well only up to there.
    writeLines(QStringLiteral("Dokoji.d8e"), {"1,\"-300\"", "1,\"\"", "0,0,0,1000"});
    const QByteArray damaged = bytes(QStringLiteral("Dokoji.d8e"));
    EarthworkState s;
    const EarthDataLoad r = Earth_Data_Load(s);
    EXPECT_TRUE(r.message().contains("Dokoji.d8e"));
    // What was read before the break is kept in the state.
    EXPECT_EQ(s.GenjyoGL, "-300");

    const EarthDataSave asked = Earth_Data_Save(s);
    EXPECT_EQ(asked.status, EarthDataSave::NeedsConsent);
    EXPECT_EQ(asked.file, "Dokoji.d8e");
    EXPECT_TRUE(asked.message.contains("Dokoji.d8e"));
    EXPECT_EQ(bytes(QStringLiteral("Dokoji.d8e")), damaged);
    // The question comes before any writing, so even a file with nothing wrong with it is not
    // created.
    EXPECT_FALSE(jobFileExists(QStringLiteral("Doma_Hydo.d8e")));

    EXPECT_TRUE(Earth_Data_Save(s, EarthSaveOver::PartlyRead).ok());
    EXPECT_NE(bytes(QStringLiteral("Dokoji.d8e")), damaged);
    // A save made with consent clears the list of partly read files, which is why the plain save
    // after it no longer asks.
    EXPECT_TRUE(s.partlyRead.isEmpty());
    EXPECT_TRUE(Earth_Data_Save(s).ok());
}

// A file that cannot be written is named and none of the three changes.
TEST_F(EarthData, FailedFileNamedOthersAsThey)
{
    EarthworkState s = job();
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    const QByteArray dokoji = bytes(QStringLiteral("Dokoji.d8e"));
    QFile::remove(jobDir() + QStringLiteral("/DoKJmorido.d8e"));
    ASSERT_TRUE(QDir(jobDir()).mkdir(QStringLiteral("DoKJmorido.d8e")));   // a folder in its place
    // Changed after the first save, so Dokoji.d8e would differ if this save had written it: "-500"
    // in place of "-300".
    s.GenjyoGL = QStringLiteral("-500");
    const EarthDataSave w = Earth_Data_Save(s);
    EXPECT_EQ(w.status, EarthDataSave::Failed);
    EXPECT_EQ(w.file, "DoKJmorido.d8e");
    EXPECT_TRUE(w.message.contains("DoKJmorido.d8e"));
    EXPECT_EQ(bytes(QStringLiteral("Dokoji.d8e")), dokoji);
}

TEST_F(EarthData, ListPastItsLimitIsNotWritten)
{
    EarthworkState s = job();
    // One entry past the limit. Nothing has been saved in this test before, so a missing
    // Dokoji.d8e shows that the limits are checked before the first file is written.
    s.MoridoArea.resize(kMaxMoridoAreas + 1);
    const EarthDataSave w = Earth_Data_Save(s);
    EXPECT_EQ(w.status, EarthDataSave::Unwritable);
    EXPECT_EQ(w.file, "DoKJmorido.d8e");
    EXPECT_FALSE(jobFileExists(QStringLiteral("Dokoji.d8e")));
}

// One reference for an overall excavation's depth: the current ground.
TEST(EarthDepthReference, OverallExcavationBelowTheCurrentGround)
{
    EarthworkState s;
    s.GenjyoGL = QStringLiteral("-300");
    SouHoriAreaRec a;
    a.Fukasa = QStringLiteral("1500");
    // The depth is a positive number counted down from the ground level: -300 - 1500 = -1800.
    EXPECT_EQ(SouHori_BottomLevel(a, s), -1800);
    s.GenjyoGL.clear();
    // An empty ground level counts as 0, which gives 0 - 1500 = -1500.
    EXPECT_EQ(SouHori_BottomLevel(a, s), -1500);
}

} // namespace
