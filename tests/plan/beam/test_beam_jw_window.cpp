// The drafting-program lines in the beam window, taken through a stand-in companion program:
// placed on a grid point, kept in the floor's file, turned into beams by a click between two
// face lines or into guide lines by picking the faces one by one (beams once the mode closes),
// stepped back and deleted by the right button, and the mode closed.
#include "beam_window_fixture.h"

#include "plan/beam/beam_drawn_cmd.h"
#include "plan/beam/beam_jw_cmd.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "support/want_texts.h"

using namespace beamwin;

namespace {

// Two face lines 300 apart about the reference point (6000 long), a 100 mm line that is left out,
// and an arc.
const QStringList kFaces = {QStringLiteral("2,500,1850,0,5500,1850,0"), QStringLiteral("2,500,2150,0,5500,2150,0"),
                            QStringLiteral("2,0,0,0,100,0,0"), QStringLiteral("3,100,0,500,30,90,0")};

class BeamJwWindowTest : public BeamWindowTest {
protected:
    plan::BeamJwCommand& jw() { return *dynamic_cast<plan::BeamJwCommand*>(w->Command_Find(want::kCmdJwBeam)); }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    QString label() const { return qrt95::formState().WcLabelText; }
    std::vector<plan::ProvisionalMember>& guides() const
    {
        return static_cast<plan::SakuzuHariCommand*>(w->Command_Find(plan::kCmdSakuzuHari))->kari().sets;
    }
    // The floor's saved lines opened in the Jw mode.
    void openSaved(const std::vector<qrt95::LineArc>& lines)
    {
        winfix::writeCompanion(kFaces);
        ASSERT_TRUE(qrt95::JwLines_Write(want::kJwBeamPrefix, 1, lines, qrt95::MayRewrite::Yes));
        open();
        w->mnuJwSaved->click();
        ASSERT_EQ(w->Command_Name(), want::kCmdJwBeam);
    }
};

// Face lines along the grid line y = 10000, 248 apart, across the two columns on it.
const qrt95::LineArc kLow{9000, 9875, 0, 17000, 9875};
const qrt95::LineArc kHigh{9000, 10123, 0, 17000, 10123};

} // namespace

TEST_F(BeamJwWindowTest, ImportPlaceMakeABeamAndClose)
{
    winfix::writeCompanion(kFaces);
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuOpenJW->click();
    EXPECT_FALSE(w->mnuJwSaved->Enabled()) << "no file of this floor or the one before";

    w->mnuJwNew->click();
    ASSERT_EQ(jw().Lines.waiting.lines.size(), 3u) << "the 100 mm line is left out";
    EXPECT_EQ(w->Command_Name(), want::kCmdJwBeam);
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい"));
    EXPECT_EQ(w->BackColor(), plan::kBeamJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    EXPECT_FALSE(w->MnuToJyokai->Enabled());
    EXPECT_FALSE(w->MnuHariCopy->Enabled());

    // 10 m from every grid point: the lines stay pending and follow the pointer.
    move(20000, 27000);
    click(20000, 27000);
    EXPECT_TRUE(jw().Lines.placed.empty());
    EXPECT_EQ(jw().Lines.waiting.lines.size(), 3u);
    move(10000, 10000);
    EXPECT_TRUE(colourNear(13000, 11850, 0x0000FF)) << "the pending lines in red at the pointer";

    click(10030, 9980);   // snaps to (10000, 10000)
    ASSERT_EQ(jw().Lines.placed.size(), 3u);
    EXPECT_EQ(jw().Lines.placed[0], (qrt95::LineArc{10500, 11850, 0, 15500, 11850}));
    EXPECT_EQ(jw().Lines.placed[2], (qrt95::LineArc{10100, 10000, 500, 30, 90})) << "an arc keeps its angles";
    EXPECT_EQ(qrt95::JwLines_Read(want::kJwBeamPrefix, 1), jw().Lines.placed);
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
    EXPECT_EQ(w->Command_Name(), want::kCmdJwBeam);
    EXPECT_EQ(jw().Lines.placed.size(), 3u) << "the saved lines reopened";

    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_NE(w->BackColor(), plan::kBeamJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));
    EXPECT_TRUE(w->MnuToJyokai->Enabled());
    EXPECT_EQ(qrt95::JwLines_Read(want::kJwBeamPrefix, 1).size(), 3u);
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuJwSaved->Enabled());
}

TEST_F(BeamJwWindowTest, DeletedLinesComeBackWithABeamDeletion)
{
    winfix::writeCompanion(kFaces);
    ASSERT_TRUE(qrt95::JwLines_Write(want::kJwBeamPrefix, 1, {{10500, 11850, 0, 15500, 11850}, {10500, 12150, 0, 15500, 12150},
                                            {10500, 16000, 0, 15500, 16000}}, qrt95::MayRewrite::Yes));
    writeBeams(1, {straightBeam(10500, 14000, 15500, 14000, 300, QStringLiteral("G1"))});
    open();
    w->mnuJwSaved->click();
    ASSERT_EQ(jw().Lines.placed.size(), 3u);
    EXPECT_EQ(label(), QStringLiteral("不要なJW線を右クリックで削除できます"));
    w->MnuHariSakujyo->click();
    EXPECT_TRUE(w->MnuYosoSakujyo->Enabled());
    EXPECT_FALSE(w->MnuKuiSakujyo->Enabled()) << "no box deletion while lines are placed";
    EXPECT_FALSE(w->mnuAllSakujyo->Enabled());

    click(13000, 16000, 2);   // deletes the line under the pointer, in memory only
    ASSERT_EQ(jw().Lines.placed.size(), 2u);
    EXPECT_EQ(qrt95::JwLines_Read(want::kJwBeamPrefix, 1).size(), 3u);

    w->MnuYosoSakujyo->click();
    click(13000, 14000);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwBeam) << "the Jw mode opens again";
    EXPECT_EQ(jw().Lines.placed.size(), 3u) << "with the lines as last saved";
}

// An import closed before its lines are placed (by the right button or the end button) leaves the
// lines saved before in the floor's file; so does closing a damaged file read in part.
TEST_F(BeamJwWindowTest, AnImportNotPlacedOrADamagedFileLeavesTheSavedLines)
{
    winfix::writeCompanion(kFaces);
    const QString file = jobFile(QStringLiteral("JwBeam01.d8e"));
    ASSERT_TRUE(qrt95::JwLines_Write(want::kJwBeamPrefix, 1, {{10500, 11850, 0, 15500, 11850}}, qrt95::MayRewrite::Yes));
    const QByteArray saved = testsupport::readBytes(file);
    open();
    w->mnuJwNew->click();
    ASSERT_FALSE(jw().Lines.waiting.empty());
    click(20000, 27000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(jw().Lines.waiting.empty());
    EXPECT_EQ(testsupport::readBytes(file), saved);

    w->mnuOpenJW->click();
    w->mnuJwSaved->click();
    ASSERT_EQ(jw().Lines.placed.size(), 1u);
    w->mnuJwNew->click();
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(testsupport::readBytes(file), saved);

    testsupport::writeCp932File(file, QStringList{QStringLiteral("3"), QStringLiteral("10500,11850,0,15500,11850"),
                                                  QStringLiteral("10500,x")});
    const QByteArray damaged = testsupport::readBytes(file);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuOpenJW->click();
    w->mnuJwSaved->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("JW梁データの一部が読めませんでした。読めた線だけを表示します。"));
    ASSERT_EQ(jw().Lines.placed.size(), 1u);
    endButton();
    EXPECT_EQ(testsupport::readBytes(file), damaged);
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
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    winfix::writeCompanion({QStringLiteral("2,0,0,0,100,0,0")});
    w->mnuJwNew->click();
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "only a 100 mm line: nothing to place";
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // While another command runs the import does not start.
    winfix::writeCompanion(kFaces);
    w->MnuHariHaba->click();
    w->mnuJwNew->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdHariHaba);
}

TEST_F(BeamJwWindowTest, TwoPickedFacesMakeAGuideLineThatBecomesBeamsWhenTheModeCloses)
{
    writeColumns(1, fourColumns());
    openSaved({kLow, kHigh, {9875, 11000, 0, 9875, 16000}});
    EXPECT_EQ(prompt(), want::kJwPickPrompt);

    // Below the lower face nothing lies beyond it: the click picks it as the first face.
    click(13000, 9830);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(prompt(), QStringLiteral("梁２線を指示"));
    EXPECT_TRUE(colourNear(8500, 9875, plan::kBeamTeal)) << "the first face stretched past the line";
    // A line across it is no second face.
    click(9875, 13000);
    EXPECT_EQ(prompt(), QStringLiteral("梁２線を指示"));
    EXPECT_TRUE(guides().empty());

    click(13000, 10170);
    ASSERT_EQ(guides().size(), 1u);
    EXPECT_EQ(prompt(), QStringLiteral("梁１線を指示"));
    const plan::ProvisionalMember& g = guides()[0];
    EXPECT_EQ(g.width, 250) << "248 rounded to 5 mm";
    EXPECT_FLOAT_EQ(g.side1.y1, 9875);
    EXPECT_NEAR(g.side2.y1, 10125, 0.01) << "the second face moved out to the width";
    EXPECT_NEAR(g.centre.y1, 10000, 0.01);
    EXPECT_TRUE(colourNear(8500, 10125, plan::kBeamTeal));
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 1) << "the dimension text size is restored";

    // The lower face again cannot start another guide line.
    click(12000, 9875);
    EXPECT_EQ(prompt(), QStringLiteral("梁１線を指示"));
    EXPECT_EQ(jw().step(), plan::BeamJwCommand::Step::PickRegion);

    // Closing the mode hands the guide line to the finishing of 作図梁: crossing points at the
    // column edges, a provisional beam between two of them, the beams.
    endButton();
    EXPECT_EQ(qrt95::JwLines_Read(want::kJwBeamPrefix, 1).size(), 3u);
    EXPECT_NE(w->BackColor(), plan::kBeamJwModeBack);
    ASSERT_EQ(w->Command_Name(), want::kCmdKariBem);
    EXPECT_EQ(prompt(), QStringLiteral("梁始点を指示して下さい"));
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("梁実線終了"));
    click(10310, 10010);
    click(15690, 9990);
    ASSERT_TRUE(w->KariEndCom->isVisible());
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    ASSERT_EQ(w->bemCount(), 1);
    const qrt95::BeamRec& b = w->Floor.beam(1);
    EXPECT_EQ(b.BemHaba, 250);
    EXPECT_FLOAT_EQ(b.Sin.x1, 10300);
    EXPECT_FLOAT_EQ(b.Sin.x2, 15700);
    EXPECT_NEAR(b.Sin.y1, 10000, 0.01);
    EXPECT_EQ(qrt95::BeamFile_Read(1), w->Floor.beams) << "written to the floor's beam file";
    EXPECT_TRUE(guides().empty());
}

TEST_F(BeamJwWindowTest, RightButtonStepsBackAndTheModeStaysOpen)
{
    const qrt95::LineArc far{9000, 10700, 0, 17000, 10700};
    openSaved({kLow, kHigh, far});

    // Second-face prompt: the pending first face goes.
    click(13000, 9830);
    ASSERT_EQ(prompt(), QStringLiteral("梁２線を指示"));
    click(13000, 12500, 2);
    EXPECT_EQ(prompt(), want::kJwPickPrompt);
    EXPECT_EQ(jw().step(), plan::BeamJwCommand::Step::PickRegion);
    EXPECT_FALSE(colourNear(8500, 9875, plan::kBeamTeal)) << "its highlight erased";

    // Two guide lines: 9875 to 10123 (250) and 10700 to 10123 (577, taken as 575).
    click(13000, 9830);
    click(13000, 10170);
    click(13000, 10750);
    click(13000, 10170);
    ASSERT_EQ(guides().size(), 2u);
    EXPECT_EQ(guides()[1].width, 575);
    ASSERT_EQ(prompt(), QStringLiteral("梁１線を指示"));
    // One right click away from every line: the last guide line goes, and the one before goes
    // back to its first face.
    click(13000, 12500, 2);
    EXPECT_TRUE(guides().empty());
    EXPECT_EQ(prompt(), QStringLiteral("梁２線を指示"));
    EXPECT_EQ(jw().FirstFace.y1, 9875);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwBeam);
    click(13000, 12500, 2);
    EXPECT_EQ(prompt(), want::kJwPickPrompt);

    // A region beam taken back switches the region click to guide lines.
    click(13000, 10000);
    ASSERT_EQ(w->bemCount(), 1);
    EXPECT_EQ(w->Floor.beam(1).BemHaba, 248);
    click(13000, 12500, 2);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(label(), want::kJwGuideLabel);
    click(13000, 10000);
    EXPECT_EQ(w->bemCount(), 0);
    ASSERT_EQ(guides().size(), 1u);
    EXPECT_EQ(guides()[0].width, 248) << "a pair found by a click keeps its width";
    EXPECT_EQ(prompt(), want::kJwPickPrompt);
    EXPECT_EQ(label(), want::kJwGuideLabel);

    // That guide line goes back; further right clicks change nothing and the mode stays.
    click(13000, 12500, 2);
    EXPECT_TRUE(guides().empty());
    EXPECT_EQ(prompt(), want::kJwPickPrompt);
    click(13000, 12500, 2);
    click(13000, 9875, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwBeam);
    EXPECT_EQ(jw().Lines.placed.size(), 3u) << "lines are deleted only under the deletion message";
    EXPECT_EQ(w->BackColor(), plan::kBeamJwModeBack);

    // Closing without guide lines: the idle window.
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(BeamJwWindowTest, APickThatMadeNoGuideLineLeavesTheDrawnBeamNoDistanceToOffer)
{
    winfix::writeCompanion(kFaces);
    open();
    w->MnuSakuzuHari->click();
    click(13000, 10000);
    move(13000, 9000);
    click(13000, 9000);
    type(QStringLiteral("150"));
    auto* sakuzu = static_cast<plan::SakuzuHariCommand*>(w->Command_Find(plan::kCmdSakuzuHari));
    ASSERT_EQ(sakuzu->maeKyori(), QStringLiteral("150"));
    for (int i = 0; i < 4 && !w->Command_Name().isEmpty(); ++i)
        click(13000, 9000, 2);
    ASSERT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(sakuzu->maeKyori(), QStringLiteral("150")) << "kept while the window is open";

    w->mnuJwNew->click();
    click(10030, 9980);
    ASSERT_EQ(jw().Lines.placed.size(), 3u);
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(sakuzu->maeKyori().isEmpty());
}
