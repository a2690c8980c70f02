// The drafting-program lines in the beam window, taken through a stand-in companion program:
// placed on a grid point, kept in the floor's file, turned into beams by a click between two
// face lines, deleted by the right button, and the mode closed.
#include "beam_window_fixture.h"

#include "plan/beam/beam_jw_cmd.h"
#include "shared/model/jobfiles/jw_lines_file.h"

using namespace beamwin;

namespace {

// Two face lines 300 apart about the reference point (6000 long), a 100 mm line that is left out,
// and an arc.
const QStringList kFaces = {QStringLiteral("2,500,1850,0,5500,1850,0"), QStringLiteral("2,500,2150,0,5500,2150,0"),
                            QStringLiteral("2,0,0,0,100,0,0"), QStringLiteral("3,100,0,500,30,90,0")};

class BeamJwWindowTest : public BeamWindowTest {
protected:
    plan::BeamJwCommand& jw() { return *dynamic_cast<plan::BeamJwCommand*>(w->Command_Find(plan::kCmdJwBeam)); }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    QString label() const { return qrt95::formState().WcLabelText; }
};

} // namespace

TEST_F(BeamJwWindowTest, ImportPlaceMakeABeamAndClose)
{
    winfix::writeCompanion(kFaces);
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuOpenJW->click();
    EXPECT_FALSE(w->mnuJwSaved->Enabled()) << "no file of this floor or the one before";

    w->mnuJwNew->click();
    ASSERT_EQ(jw().Waiting.lines.size(), 3u) << "the 100 mm line is left out";
    EXPECT_EQ(w->Command_Name(), plan::kCmdJwBeam);
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい"));
    EXPECT_EQ(w->BackColor(), plan::kBeamJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    EXPECT_FALSE(w->MnuToJyokai->Enabled());
    EXPECT_FALSE(w->MnuHariCopy->Enabled());

    // 10 m from every grid point: the lines stay pending and follow the pointer.
    move(20000, 27000);
    click(20000, 27000);
    EXPECT_TRUE(jw().Sen.empty());
    EXPECT_EQ(jw().Waiting.lines.size(), 3u);
    move(10000, 10000);
    EXPECT_TRUE(colourNear(13000, 11850, 0x0000FF)) << "the pending lines in red at the pointer";

    click(10030, 9980);   // snaps to (10000, 10000)
    ASSERT_EQ(jw().Sen.size(), 3u);
    EXPECT_EQ(jw().Sen[0], (qrt95::LineArc{10500, 11850, 0, 15500, 11850}));
    EXPECT_EQ(jw().Sen[2], (qrt95::LineArc{10100, 10000, 500, 30, 90})) << "an arc keeps its angles";
    EXPECT_EQ(qrt95::JwLines_Read(qrt95::kJwBeamPrefix, 1), jw().Sen);
    EXPECT_EQ(prompt(), QStringLiteral("梁１線を指示(領域ｸﾘｯｸで決定?)"));
    EXPECT_EQ(label(), QStringLiteral("不要なJW線を右クリックで削除できます"));

    click(13000, 12050);   // between the two faces
    ASSERT_EQ(w->bemCount(), 1);
    EXPECT_EQ(w->Floor.beam(1).BemHaba, 300);
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.y1, 12000);
    EXPECT_EQ(label(), QStringLiteral("ダメなら右クリック！！！"));

    // The right button takes the beam back and switches the region click to guide pairs.
    click(13000, 12050, 2);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(label(), QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます"));
    EXPECT_EQ(w->Command_Name(), plan::kCmdJwBeam);
    EXPECT_EQ(jw().Sen.size(), 3u) << "the saved lines reopened";

    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_NE(w->BackColor(), plan::kBeamJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));
    EXPECT_TRUE(w->MnuToJyokai->Enabled());
    EXPECT_EQ(qrt95::JwLines_Read(qrt95::kJwBeamPrefix, 1).size(), 3u);
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuJwSaved->Enabled());
}

TEST_F(BeamJwWindowTest, DeletedLinesComeBackWithABeamDeletion)
{
    winfix::writeCompanion(kFaces);
    ASSERT_TRUE(qrt95::JwLines_Write(qrt95::kJwBeamPrefix, 1, {{10500, 11850, 0, 15500, 11850}, {10500, 12150, 0, 15500, 12150},
                                            {10500, 16000, 0, 15500, 16000}}));
    writeBeams(1, {straightBeam(10500, 14000, 15500, 14000, 300, QStringLiteral("G1"))});
    open();
    w->mnuJwSaved->click();
    ASSERT_EQ(jw().Sen.size(), 3u);
    EXPECT_EQ(label(), QStringLiteral("不要なJW線を右クリックで削除できます"));
    w->MnuHariSakujyo->click();
    EXPECT_TRUE(w->MnuYosoSakujyo->Enabled());
    EXPECT_FALSE(w->MnuKuiSakujyo->Enabled()) << "no box deletion while lines are placed";
    EXPECT_FALSE(w->mnuAllSakujyo->Enabled());

    click(13000, 16000, 2);   // deletes the line under the pointer, in memory only
    ASSERT_EQ(jw().Sen.size(), 2u);
    EXPECT_EQ(qrt95::JwLines_Read(qrt95::kJwBeamPrefix, 1).size(), 3u);

    w->MnuYosoSakujyo->click();
    click(13000, 14000);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(w->Command_Name(), plan::kCmdJwBeam) << "the Jw mode opens again";
    EXPECT_EQ(jw().Sen.size(), 3u) << "with the lines as last saved";
}

TEST_F(BeamJwWindowTest, RightButtonBeforeTheReferencePointClosesWithNoLines)
{
    winfix::writeCompanion(kFaces);
    ASSERT_TRUE(qrt95::JwLines_Write(qrt95::kJwBeamPrefix, 1, {{10500, 11850, 0, 15500, 11850}}));
    open();
    w->mnuJwNew->click();
    ASSERT_FALSE(jw().Waiting.empty());
    click(20000, 27000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(jw().Waiting.empty());
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("JwBeam01.d8e"))), QByteArray("0\r\n"));
}

TEST_F(BeamJwWindowTest, NoFileOrNoUsableLineLeavesTheWindowAsItWas)
{
    winfix::writeCompanion({});
    writeBeams(1, {straightBeam(10500, 14000, 15500, 14000, 300, QStringLiteral("G1"))});
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuJwNew->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
        QStringLiteral("JWからのデータがありません！、JW画面で、データ抽出、基準点変更、コピー、の操作を行ってください。")));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_NE(w->BackColor(), plan::kBeamJwModeBack);
    EXPECT_EQ(prompt(), qrt95::kIdlePrompt);

    winfix::writeCompanion({QStringLiteral("2,0,0,0,100,0,0")});
    w->mnuJwNew->click();
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "only a 100 mm line: nothing to place";
    EXPECT_EQ(prompt(), qrt95::kIdlePrompt);

    // While another command runs the import does not start.
    winfix::writeCompanion(kFaces);
    w->MnuHariHaba->click();
    w->mnuJwNew->click();
    EXPECT_EQ(w->Command_Name(), plan::kCmdHariHaba);
}
