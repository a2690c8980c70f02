// The earthwork window opened on a job: its floor, its menus, the floor moves (tied to the floor of
// the excavation, never saving), the end command with and without the stripping flag, and a
// damaged earthwork file opened with what could be read and not written over unasked.
#include "earthwork/frm_dokoji.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QFile>

namespace {

using earthwork::FrmDokoji;

const QString kJob = QStringLiteral("\\data\\d8e_001_土工事\\");

class DokojiWindowTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override { setUpWindowJob(kJob, QStringLiteral("土工事"), 20, {}); }

    // A saved earthwork tied to a floor.
    static void writeEarthKai(int floor)
    {
        qrt95::DokojiRec d;
        d.EarthKai = int16_t(floor);
        d.GenjyoGL = QStringLiteral("-300");
        ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
    }
    static void writeGroundSlab()
    {
        qrt95::SlabRec s;
        s.SlabName = QStringLiteral("DS1");
        s.SlabPosX = 13000;
        s.SlabPosY = 13500;
        for (const qrt95::LineArc& e : {qrt95::LineArc{10000, 10000, 0, 16000, 10000},
                                        qrt95::LineArc{16000, 10000, 0, 16000, 17000},
                                        qrt95::LineArc{16000, 17000, 0, 10000, 17000},
                                        qrt95::LineArc{10000, 17000, 0, 10000, 10000}}) {
            qrt95::SlabEdgeRec r;
            r.SlabEdge = e;
            s.SlabEdges.push_back(r);
        }
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {s}, qrt95::MayRewrite::Yes));
    }
    static bool earthFileExists() { return qrt95::JobFileExists(qrt95::DokojiFileName()); }
    static QByteArray dokojiBytes()
    {
        QFile f(vb::localPath(qrt95::JobFilePath(qrt95::DokojiFileName())));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DokojiWindowTest, OpensOnTheFirstFloorWithItsMenus)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("zize 土工事処理 工事名(土工事)"));
    EXPECT_EQ(w->Kai, 1);
    EXPECT_EQ(w->MidasiLAbel->Caption(), QStringLiteral("1階 土工事処理 "));
    EXPECT_EQ(prompt(), QStringLiteral(" メニューの命令をクリックして下さい "));
    EXPECT_EQ(w->MnuToUp->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->MnuToDn->Caption(), QStringLiteral("下階へ"));
    EXPECT_TRUE(w->MnuDokojiEND->Enabled());
    EXPECT_EQ(w->State.EarthKai, 0);
    EXPECT_TRUE(w->State.GenjyoGL.isEmpty());
    w->close();   // the title bar's close does nothing
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(testsupport::dialogs().records().empty());
}

// Moves between floors keep the state and save nothing; the ends of the floors leave.
TEST_F(DokojiWindowTest, FloorMovesLeaveAtTheEndsWithoutSaving)
{
    open();
    w->State.GenjyoGL = QStringLiteral("-300");
    w->State.HojoSen = {{0, 0, 0, 1, 1}};
    w->MnuToUp->click();
    EXPECT_EQ(w->Kai, 2);
    EXPECT_EQ(w->MidasiLAbel->Caption(), QStringLiteral("2階 土工事処理 "));
    EXPECT_EQ(qrt95::jobContext().FloorNo, "02");
    EXPECT_EQ(w->State.GenjyoGL, "-300");
    EXPECT_TRUE(w->State.HojoSen.empty());
    w->MnuToUp->click();
    w->MnuToUp->click();
    EXPECT_EQ(w->Kai, 4);
    EXPECT_EQ(w->MnuToUp->Caption(), QStringLiteral("上階へ"));
    w->MnuToUp->click();   // past the roof level
    EXPECT_TRUE(startShown());
    EXPECT_FALSE(earthFileExists());

    open();
    w->MnuToDn->click();   // below floor 1, opened from the start window
    EXPECT_TRUE(startShown());
    EXPECT_FALSE(earthFileExists());
}

TEST_F(DokojiWindowTest, FloorOneOfAReEditStays)
{
    qrt95::jobContext().EntryWork = 5;
    open();
    w->MnuToDn->click();
    EXPECT_EQ(w->Kai, 1);
    EXPECT_FALSE(startShown());
    EXPECT_TRUE(w->isVisible());
}

// An earthwork on floor 2 opens there, and either move leaves the window unsaved.
TEST_F(DokojiWindowTest, TiedFloorOpensThereAndBothMovesLeave)
{
    for (bool up : {true, false}) {
        writeEarthKai(2);
        const QByteArray before = dokojiBytes();
        open();
        EXPECT_EQ(w->Kai, 2);
        EXPECT_EQ(w->MidasiLAbel->Caption(), QStringLiteral("2階 土工事処理 "));
        EXPECT_EQ(w->State.GenjyoGL, "-300");
        w->State.GenjyoGL = QStringLiteral("-500");
        (up ? w->MnuToUp : w->MnuToDn)->click();
        EXPECT_TRUE(startShown()) << up;
        EXPECT_EQ(dokojiBytes(), before) << "a move does not save";
    }
}

TEST_F(DokojiWindowTest, EndAsksForStrippingOnlyWithGroundSlabsAndNoFlag)
{
    struct Case {
        bool slab;
        int flag;   // -1 no flag file
        bool asked;
    };
    for (const Case& c : {Case{false, -1, false}, Case{true, 1, false}, Case{true, 0, true}, Case{true, -1, true}}) {
        SCOPED_TRACE(testing::Message() << c.slab << " " << c.flag);
        QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::SlabFileName(1))));
        QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::SkMrFlgFileName())));
        QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::DokojiFileName())));
        if (c.slab)
            writeGroundSlab();
        if (c.flag >= 0) {
            ASSERT_TRUE(qrt95::SkMrFlg_Write(int16_t(c.flag), qrt95::MayRewrite::Yes));
        }
        open();
        testsupport::dialogs().reset();
        if (c.asked) {
            testsupport::dialogs().answer(vbui::vbCancel);
            w->MnuDokojiEND->click();
            ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
            EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("鋤取り・盛土が未処理"));
            EXPECT_EQ(testsupport::dialogs().last().text,
                      QStringLiteral("鋤取り・盛土が、未処理のまま終了しようとしています。\r　\r"
                                     "画面上部メニューの「鋤取り・盛土」をｸﾘｯｸし、土間の鋤取り領域をｸﾘｯｸして下さい。\r　\r"
                                     "「盛土」は、メニューの「鋤取り・盛土」をｸﾘｯｸしないと処理を行いません\r　\r"
                                     "このまま終了する場合は[OK]を、鋤取り･盛土を行う場合は[ｷｬﾝｾﾙ]をｸﾘｯｸして下さい。"));
            EXPECT_TRUE(w->isVisible()) << "Cancel keeps the window";
            EXPECT_FALSE(earthFileExists());
            testsupport::dialogs().answer(vbui::vbOK);
        }
        w->MnuDokojiEND->click();
        EXPECT_TRUE(startShown());
        EXPECT_TRUE(earthFileExists()) << "the end saves";
        EXPECT_EQ(testsupport::dialogs().records().size(), c.asked ? 2u : 0u);
    }
}

// A damaged file opens with what could be read, said; the end asks before writing over it.
TEST_F(DokojiWindowTest, DamagedFileOpensWithWhatWasReadAndAsksBeforeTheSave)
{
    testsupport::writeCp932File(qrt95::JobFilePath(qrt95::DokojiFileName()),
                                {QStringLiteral("0,\"-300\""), QStringLiteral("1,\"\""), QStringLiteral("0,0,0")});
    const QByteArray damaged = dokojiBytes();
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("Dokoji.d8e")));
    EXPECT_EQ(w->State.GenjyoGL, "-300");

    testsupport::dialogs().answer(vbui::vbNo);
    w->MnuDokojiEND->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("書き換えてもよろしいですか")));
    EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2)
        << "Enter keeps the file";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dokojiBytes(), damaged);

    testsupport::dialogs().answer(vbui::vbYes);
    w->MnuDokojiEND->click();
    EXPECT_TRUE(startShown());
    EXPECT_NE(dokojiBytes(), damaged);
    EXPECT_EQ(qrt95::DokojiFile_Read().rec.GenjyoGL, "-300");
}

// A run flag file not read whole is named at the opening, alone or with a damaged earthwork file,
// so that the question at its later write ("…は開いたときに全部は読めませんでした…") tells the
// truth; the end does not ask about it (it is no part of the data saved) and leaves it as it was.
TEST_F(DokojiWindowTest, ARunFlagNotReadWholeIsNamedAtTheOpening)
{
    const QString flagPath = qrt95::JobFilePath(qrt95::SkMrFlgFileName());
    for (const bool dataDamaged : {false, true}) {
        SCOPED_TRACE(dataDamaged);
        if (w) {
            winfix::tearDownWindows();
            w = nullptr;
        }
        testsupport::dialogs().reset();
        writeEarthKai(1);
        if (dataDamaged)
            testsupport::writeCp932File(qrt95::JobFilePath(qrt95::DokojiFileName()),
                                        {QStringLiteral("0,\"-300\""), QStringLiteral("1,\"\""), QStringLiteral("0,0,0")});
        testsupport::writeCp932File(flagPath, QStringList{QStringLiteral("済")});
        const QString before = testsupport::readCp932File(flagPath);
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        ASSERT_EQ(testsupport::dialogs().records().size(), 1u) << "one message names them all";
        const QString said = testsupport::dialogs().last().text;
        EXPECT_TRUE(said.contains(qrt95::SkMrFlgFileName())) << said.toStdString();
        EXPECT_EQ(said.contains(qrt95::DokojiFileName()), dataDamaged) << said.toStdString();
        EXPECT_TRUE(w->State.partlyRead.isEmpty() == !dataDamaged) << "the flag is no data file of the save";

        testsupport::dialogs().answer(vbui::vbYes);
        w->MnuDokojiEND->click();
        EXPECT_TRUE(startShown());
        EXPECT_EQ(testsupport::dialogs().records().size(), dataDamaged ? 2u : 1u);
        EXPECT_EQ(testsupport::readCp932File(flagPath), before);
    }
}

} // namespace
