// The beam window and its floors: opening a floor with what it loads, the menus, moving between
// floors with their saves, unnamed beams, the way out, suspend and resume, the grid-line change,
// delete-all with undo, the toggles and damaged files.
#include "beam_window_fixture.h"

#include "shared/model/jobfiles/resume_marker.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_text.h"

#include <cmath>
#include "support/want_texts.h"

using namespace beamwin;

// Opening reads the columns, walls and beams of floor 1 from the job files. The beam commands are
// enabled here because the floor has both columns and a beam.
TEST_F(BeamWindowTest, OpensTheFirstFloorWithWhatItLoads)
{
    writeColumns(1, fourColumns());
    writeWalls(1, {straightWall(10000, 17000, 16000, 17000, 200)});
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
    open();
    EXPECT_EQ(w->BemKai, 1);
    EXPECT_EQ(w->BeamMidasiLAbel->Caption(), QStringLiteral("1階床の 梁伏図 "));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->bemCount(), 1);
    EXPECT_EQ(w->clmCount(), 4);
    EXPECT_EQ(w->Floor.walls.size(), 1u);
    EXPECT_EQ(qrt95::jobContext().FloorNo, QStringLiteral("01"));
    EXPECT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("上階へ"));
    // Below floor 1 there is no floor to go to, so the down menu carries the way back to the menu
    // screen instead of 下階へ.
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    for (vbui::MenuItem* m : {w->MnuClmKanHari, w->MnuHariSakujyo, w->MnuHariCopy, w->MnuHariHaba, w->MnuHariName})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_FALSE(w->ComWCLM->isVisible());
    EXPECT_FALSE(w->mnuKikaiAnchor->Enabled()) << "bars are not entered in the lists";
    // The named beam in yellow, the columns filled grey.
    EXPECT_TRUE(colourNear(11500, 10150, plan::kBeamYellow));
    // The beam check above samples x = 11500, well away from the name at the middle (13000), and y
    // = 10150, the upper face: 10000 plus half of the width 300.
    EXPECT_TRUE(colourNear(10000, 10000, plan::kBeamGrey));
}

TEST_F(BeamWindowTest, BeamNamesStandClearOfTheBeamLines)
{
    writeColumns(1, fourColumns());
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1")),
                   straightBeam(10000, 10300, 10000, 16700, 300, QStringLiteral("G2"))});
    open();
    vbui::PictureBox& pic = *w->Picture1;
    // Size of one device pixel in plan units, used both as the sampling step and as the margin, so
    // the test holds for whatever pixel size the picture has.
    const double px = std::fabs(pic.ScaleWidth()) / pic.pixelSize().width();
    pic.setFontName(qrt95::kPlanFontName);
    // The font must be set as the plan sets it before measuring, or the box tested is not the
    // name's box. At zoom 1 the size is 1 * 8 / 10 + 6 = 6.8.
    pic.setFontSize(double(qrt95::planView().ViewRitu) * 8 / 10 + 6);
    const double tw = pic.TextWidth(QStringLiteral("G1")), th = std::fabs(pic.TextHeight(QStringLiteral("G1")));
    // Guards against an empty test: if half the name's height were under 150, the faces would pass
    // outside the letters and no crossing could be found even with unbroken lines.
    ASSERT_GT(th / 2, 150 + 2 * px) << "the name is taller than the beam is wide";
    // The faces of G1 (y = 9850 and 10150) and of G2 (x = 9850 and 10150) show away from the
    // names; within the names' boxes no face pixel runs through the letters.
    EXPECT_TRUE(colourNear(11500, 10150, plan::kBeamYellow));
    EXPECT_TRUE(colourNear(10150, 11500, plan::kBeamYellow));
    int crossing = 0;
    for (double face : {-150.0, 150.0}) {
        // Walks along a face of G1 through the name's box, centred on the beam's middle x = (10300
        // + 15700) / 2 = 13000. Two pixels are left out at both ends, where the line may start
        // again.
        for (double d = -tw / 2 + 2 * px; d <= tw / 2 - 2 * px; d += px)
            crossing += pic.Point(13000 + d, 10000 + face) == plan::kBeamYellow ? 1 : 0;
        // G2 runs upright, so its faces meet the name only when half the name's width is over 150
        // plus the margin; a narrower name stands between the faces and has nothing to check.
        if (150 < tw / 2 - 2 * px)
            for (double d = -th / 2 + 2 * px; d <= th / 2 - 2 * px; d += px)
                crossing += pic.Point(10000 + face, 13500 + d) == plan::kBeamYellow ? 1 : 0;
    }
    EXPECT_EQ(crossing, 0);
}

TEST_F(BeamWindowTest, KeyboardPanelLabelsStandWholeInsideThePanel)
{
    const auto rect = [](const vbui::Control& c) { return QRectF(c.Left(), c.Top(), c.Width(), c.Height()); };
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        // The screen size must be set before open(), since the window takes its layout from it;
        // for the same reason the windows are torn down at the end of the pass.
        vbui::Screen::setPixelSizeOverride(screen);
        open();
        const QRectF panel(0, 0, w->KeyPicture->ScaleWidth(), w->KeyPicture->ScaleHeight());
        const QRectF text = rect(*w->KeyDspText), keys = rect(w->KeyCom(1));
        for (const QString& mode : {QStringLiteral("大梁"), QStringLiteral("小梁(中空ｽﾗﾌﾞ)"),
                                    QStringLiteral("大梁(中空ｽﾗﾌﾞ)")}) {
            w->LabelBigSmall->setCaption(mode);
            // Measured after the caption is set, so that a label whose size follows its text is
            // checked at the length of this mode's caption.
            const QRectF m = rect(*w->LabelBigSmall), caps = rect(*w->Labelcaps);
            const std::string at = std::to_string(screen.width()) + " " + mode.toStdString();
            for (const QRectF& r : {m, caps}) {
                EXPECT_TRUE(panel.contains(r)) << at << ": cut at the panel's edge";
                EXPECT_GE(r.left(), text.right()) << at;
                EXPECT_LE(r.bottom(), keys.top()) << at << ": over the keys";
            }
            EXPECT_FALSE(m.intersects(caps)) << at;
        }
        winfix::tearDownWindows();
    }
}

TEST_F(BeamWindowTest, AnEmptyFloorWithoutColumnsOffersNoBeamCommands)
{
    // No job files are written first, so the floor has neither columns nor beams: there is nothing
    // for a beam to span and nothing to delete, copy, measure or name.
    open();
    for (vbui::MenuItem* m : {w->MnuClmKanHari, w->MnuHariSakujyo, w->MnuHariCopy, w->MnuHariHaba, w->MnuHariName})
        EXPECT_FALSE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_TRUE(w->file1->Enabled());
}

TEST_F(BeamWindowTest, FloorMenusOfAOneStoreyJob)
{
    // One storey still gives two beam floors: floor 1 and the roof level, named as floor 2. Going
    // up once therefore reaches the top, where the up menu turns into 次処理へ.
    qrt95::jobSettings().TijoSu = QStringLiteral("1");
    qrt95::jobSettings().KaiSu = 1;
    qrt95::jobSettings().KaiName(2) = QStringLiteral("R");
    open();
    EXPECT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    w->MnuToJyokai->click();
    EXPECT_EQ(w->BemKai, 2);
    EXPECT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("次処理へ"));
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("下階へ"));
}

TEST_F(BeamWindowTest, UpAndDownSaveTheFloorAndKeepTheFloorLeft)
{
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
    open();
    // Changed straight in the floor's data, so G2 can reach the file only through the save made on
    // leaving.
    w->Floor.beam(1).BemName = QStringLiteral("G2");
    w->MnuToJyokai->click();
    EXPECT_EQ(w->BemKai, 2);
    EXPECT_EQ(w->BeamMidasiLAbel->Caption(), QStringLiteral("2階床の 梁伏図 "));
    EXPECT_EQ(qrt95::BeamFile_Read(1).at(0).BemName, QStringLiteral("G2")) << "saved on leaving";
    EXPECT_EQ(w->MaeKaiNo, QStringLiteral("01"));
    ASSERT_TRUE(w->ComBeamCopy->isVisible()) << "an empty floor after a floor was left";
    EXPECT_EQ(w->ComBeamCopy->Caption(), QStringLiteral("1階梁コピー"));

    // Up from an empty floor replaces the floor left; down from an empty floor keeps it.
    w->MnuToJyokai->click();
    // MaeKaiNo is the floor the copy button offers. Going 1 to 2 set it to 01 and 2 to 3 sets it
    // to 02; coming down from the empty floor 3 must not turn it into 03.
    EXPECT_EQ(w->MaeKaiNo, QStringLiteral("02"));
    w->MnuToKakai->click();
    EXPECT_EQ(w->BemKai, 2);
    EXPECT_EQ(w->MaeKaiNo, QStringLiteral("02"));
    w->MnuToKakai->click();
    EXPECT_EQ(w->BemKai, 1);
    EXPECT_FALSE(w->ComBeamCopy->isVisible()) << "the floor has beams";
    // Floor 2 never had a beam, yet leaving it writes its file: an empty floor is saved like any
    // other.
    EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("Beam02.d8e"))));
}

TEST_F(BeamWindowTest, UnnamedBeamsBlockEveryFloorMove)
{
    writeBeams(2, {straightBeam(10300, 10000, 15700, 10000, 300), straightBeam(10000, 10300, 10000, 16700, 300),
                   straightBeam(16000, 10300, 16000, 16700, 300, QStringLiteral("G1"))});
    // ReturnKai chooses the floor on which the window opens; with 0 it opens on floor 1.
    qrt95::jobContext().ReturnKai = 2;
    open();
    ASSERT_EQ(w->BemKai, 2);
    const QString message = QStringLiteral("名称の無い梁があります。全部の梁に名称をして階を移動して下さい。");
    for (vbui::MenuItem* m : {w->MnuToJyokai, w->MnuToKakai}) {
        // One answer is queued per click, because either menu shows its own message and the move
        // is refused in both directions.
        testsupport::dialogs().answer(vbui::vbOK);
        m->click();
        EXPECT_EQ(testsupport::dialogs().last().text, message);
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("メニュー指示エラー"));
        EXPECT_EQ(w->BemKai, 2);
    }
    // The red circles about the unnamed beams' middles are taken off again after the message.
    EXPECT_FALSE(colourNear(13000, 10750, plan::kBeamRed));
    // Both samples lie 750 from a middle: the first beam's is (13000, 10000), sampled 750 above,
    // and the second's is (10000, 13500), sampled 750 to the right.
    EXPECT_FALSE(colourNear(10750, 13500, plan::kBeamRed));
    EXPECT_TRUE(qrt95::BeamFile_Read(2).size() == 3u) << "the file as it was";
}

TEST_F(BeamWindowTest, TopFloorInTheFirstPassRaisesTheProgressAndReportsTheMissingStep)
{
    // EntryWork 0 is the first pass through the job. Leaving the top floor then raises the
    // progress from 6 to 7, both in the job context and in tytle.d8e, before the next step is
    // looked for.
    qrt95::jobContext().EntryWork = 0;
    qrt95::jobContext().ReturnKai = 4;
    open();
    ASSERT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("次処理へ"));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 7);
    EXPECT_NE(testsupport::readCp932File(jobFile(QStringLiteral("tytle.d8e"))).indexOf(QStringLiteral(",7,")), -1);
    EXPECT_TRUE(startShown()) << "the foundation plan is not there: the start window";
    EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("Beam04.d8e"))));
}

TEST_F(BeamWindowTest, ReEditLeavesTheTopFloorForTheStartOrTheBeamList)
{
    struct Case {
        int16_t entry, progress;
        bool list;
    };
    // With entry 7, progress 12 goes to the start window while 13 and 20 go on to the beam list.
    // With entry 3 even progress 20 goes to the start, so both values decide.
    for (const Case& c : {Case{7, 12, false}, Case{7, 13, true}, Case{7, 20, true}, Case{3, 20, false}}) {
        SCOPED_TRACE(c.progress);
        opened.clear();
        // A start window left from the case before would make startShown() true for a case that
        // opened the list, so it is unloaded and the counts are cleared first.
        vbui::Forms::unload(qrt95::kStartWindowName);
        qrt95::JobContext& job = qrt95::jobContext();
        job.EntryWork = c.entry;
        job.SinkouStep = c.progress;
        job.ReturnKai = 4;
        open();
        w->MnuToJyokai->click();
        EXPECT_EQ(startShown(), !c.list);
        EXPECT_EQ(opened[13], c.list ? 1 : 0);
        EXPECT_EQ(job.SinkouStep, c.progress);
        delete w;
    }
    // The last pass deleted the window; the pointer is cleared so that nothing after the loop
    // touches or deletes it again.
    w = nullptr;
}

TEST_F(BeamWindowTest, DownFromTheFirstFloorSavesAndReturnsToTheStart)
{
    qrt95::jobContext().EntryWork = 0;
    open();
    // Put in memory without a command: the one beam found in the file below shows that going down
    // from floor 1 saves before the start window comes up.
    w->Floor.beams.push_back(straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1")));
    w->MnuToKakai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(qrt95::BeamFile_Read(1).size(), 1u);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 6) << "the progress is not changed";
}

TEST_F(BeamWindowTest, SuspendWritesTheResumeCodeOfTheFloorAndAResumeOpensIt)
{
    writeBeams(3, {straightBeam(10300, 10000, 15700, 10000, 300)});
    qrt95::jobContext().ReturnKai = 3;
    open();
    w->Floor.beams.push_back(straightBeam(10300, 17000, 15700, 17000, 300));
    // Cancel must leave the program running; the same menu is then answered with OK, which writes
    // the floor and the resume code and ends the program.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1) << "unnamed beams do not stop the suspend";
    // The two digits after the star are the floor, 03 here; the same suspend on floor 1 gives
    // 07*01+000.
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))), QStringLiteral("\"07*03+000\",6,0\r\n"));
    EXPECT_EQ(qrt95::BeamFile_Read(3).size(), 2u);
    delete w;
    w = nullptr;

    // The code is handed over as a restart would hand it. The window is then made by the step
    // dispatch and not by open(), so it has to be registered first and found by its name.
    qrt95::jobContext().ResumeCode = QStringLiteral("07*03+000");
    plan::FrmBeam::registerWindow();
    ASSERT_TRUE(qrt95::openStepWindow(7));
    auto* shown = dynamic_cast<plan::FrmBeam*>(vbui::Forms::find(plan::FrmBeam::kName));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->BemKai, 3);
    EXPECT_EQ(shown->bemCount(), 2);
    // The resume uses up the marker, so a later start does not come back to this floor a second
    // time.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
}

// The title bar's close is the window's own suspend, asked first; while a command runs it says
// how to end the command instead.
TEST_F(BeamWindowTest, TheTitleBarCloseAsksToSuspendAndWaitsForARunningCommand)
{
    writeColumns(1, fourColumns());
    open();
    w->MnuSakuzuHari->click();
    ASSERT_FALSE(w->Command_Name().isEmpty());
    // The OK only closes the notice about the running command. The suspend question does not come
    // at all, so no answer is queued for it.
    testsupport::dialogs().answer(vbui::vbOK);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("コマンドの実行中は画面を閉じられません。\r右クリックでコマンドを終えてから閉じて下さい。"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Command_Name().isEmpty()) << "the command goes on";
    // The right button ends the command; from here on the title bar's close leads to the suspend
    // question.
    click(13000, 13500, 2);
    ASSERT_TRUE(w->Command_Name().isEmpty());

    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))), QStringLiteral("\"07*01+000\",6,0\r\n"));
}

TEST_F(BeamWindowTest, GridLineChangeSavesAndComesBackToTheFloor)
{
    open();
    w->MnuToJyokai->click();
    // The beam has no name. That would block a move to another floor, but the way to the grid
    // lines saves it and goes on.
    w->Floor.beams.push_back(straightBeam(10300, 10000, 15700, 10000, 300));
    // While the window is marked busy the menu click must do nothing; after CmdIfm_Restore the
    // same click opens the grid-line window.
    qrt95::CmdIfm_Wait(*w);
    w->MnuToKjsHenko->click();
    EXPECT_EQ(opened[2], 0) << "busy";
    qrt95::CmdIfm_Restore();
    w->MnuToKjsHenko->click();
    EXPECT_EQ(opened[2], 1);
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 6);
    // The floor is handed over through ReturnKai. The next open() goes to floor 2 by it and sets
    // it back to 0, so it serves for one return.
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 2);
    EXPECT_EQ(qrt95::BeamFile_Read(2).size(), 1u);
    delete w;
    open();
    EXPECT_EQ(w->BemKai, 2);
    EXPECT_EQ(w->bemCount(), 1);
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 0);
}

TEST_F(BeamWindowTest, DeleteAllAsksFirstAndUndoBringsTheBeamsBack)
{
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1")),
                   straightBeam(10300, 17000, 15700, 17000, 300, QStringLiteral("G2"))});
    open();
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuAllSakujyo->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("作図したこの階梁データをすべて削除します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("梁データ全削除"));
    EXPECT_EQ(w->bemCount(), 2);
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuAllSakujyo->click();
    EXPECT_EQ(w->bemCount(), 0);
    // Delete-all changes the floor in memory and leaves the file with its two beams. The empty
    // floor reaches the file when the floor is left, after the second undo has emptied it again.
    EXPECT_EQ(qrt95::BeamFile_Read(1).size(), 2u) << "the file follows at the next write";
    EXPECT_FALSE(w->MnuHariSakujyo->Enabled());
    wari(5);
    EXPECT_EQ(w->bemCount(), 2);
    EXPECT_TRUE(w->MnuHariSakujyo->Enabled());
    wari(5);
    EXPECT_EQ(w->bemCount(), 0) << "a second undo redoes";
    w->MnuToJyokai->click();
    EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("Beam01.d8e"))));
    EXPECT_TRUE(qrt95::BeamFile_Read(1).empty());
}

TEST_F(BeamWindowTest, WallColumnToggleStartsOffOnAFloorWithWallColumns)
{
    // The beams of a floor stand on the columns of the floor below: floor 2 sees the wall
    // columns of floor 1, floor 3 does not.
    writeColumns(1, fourColumns(QStringLiteral("WC")));
    // Floor 3 looks at the columns of floor 2, which has none, so WallClmAri is 0 and WallClmYuko
    // stays 1. One floor down, the WC columns of floor 1 set them to 1 and 0.
    qrt95::jobContext().ReturnKai = 3;
    open();
    EXPECT_EQ(w->WallClmAri, 0);
    EXPECT_EQ(w->WallClmYuko, 1);
    w->MnuToKakai->click();
    EXPECT_EQ(w->WallClmAri, 1);
    EXPECT_EQ(w->WallClmYuko, 0);
    EXPECT_EQ(w->ComWCLM->Caption(), QStringLiteral("壁柱無効"));
    EXPECT_FALSE(w->ComWCLM->isVisible()) << "shown only with the guide-line buttons";
    // The handler is called directly because the button is hidden at this point and cannot be
    // clicked.
    w->ComWCLM_Click();
    EXPECT_EQ(w->ComWCLM->Caption(), QStringLiteral("壁柱有効"));
    EXPECT_EQ(w->WallClmYuko, 1);

    // The wall-line toggle keeps its state across floors.
    EXPECT_EQ(w->ComWsenYK->Caption(), QStringLiteral("壁線無効"));
    w->ComWsenYK_Click();
    EXPECT_TRUE(w->WallSenYuko());
    EXPECT_EQ(w->ComWsenYK->BackColor(), plan::kBeamLightBlue);
    w->MnuToJyokai->click();
    EXPECT_EQ(w->BemKai, 3);
    EXPECT_TRUE(w->WallSenYuko());
    w->ComWsenYK_Click();
    EXPECT_FALSE(w->WallSenYuko());
    EXPECT_EQ(w->ComWsenYK->BackColor(), plan::kBeamGrey);
}

TEST_F(BeamWindowTest, DamagedBeamFileOpensWhatCanBeRead)
{
    const qrt95::BeamRec good = straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"));
    writeBeams(1, {good});
    const QString text = testsupport::readCp932File(jobFile(QStringLiteral("Beam01.d8e")));
    testsupport::writeCp932File(jobFile(QStringLiteral("Beam01.d8e")),
                                text + QStringLiteral("0,300,\"G2\",12000,1"));   // cut short
    // Taken after the damage, so the comparison at the end is with the cut file and not with the
    // one first written.
    const QByteArray before = testsupport::readBytes(jobFile(QStringLiteral("Beam01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Beam01.d8e」")));
    // At least one, since the cut record may or may not leave a beam behind; what counts is that
    // the whole record before it is read unchanged.
    ASSERT_GE(w->bemCount(), 1);
    EXPECT_EQ(w->Floor.beam(1), good);
    // Leaving the floor leaves the file not read whole as it was.
    for (qrt95::BeamRec& b : w->Floor.beams)
        if (b.BemName.isEmpty())
            b.BemName = QStringLiteral("G9");
    // The loop above names whatever the cut record left, or the check for unnamed beams would stop
    // the move before the save is reached and the unchanged file would prove nothing.
    w->MnuToKakai->click();
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Beam01.d8e"))), before);
}

// The floor's first change on a file not read whole asks once whether to write it over: いいえ
// leaves it byte for byte, はい writes what the floor holds.
TEST_F(BeamWindowTest, AChangeOverAFileNotReadWholeAsksOnceWhetherToWriteItOver)
{
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
        writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
        const QString text = testsupport::readCp932File(jobFile(QStringLiteral("Beam01.d8e")));
        testsupport::writeCp932File(jobFile(QStringLiteral("Beam01.d8e")),
                                    text + QStringLiteral("0,300,\"G2\",12000,1"));   // cut short
        const QByteArray before = testsupport::readBytes(jobFile(QStringLiteral("Beam01.d8e")));
        delete w;
        // This OK is for the notice shown while the damaged file is being read, so it must be
        // queued before open().
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        // Two questions follow one another: the OK confirms the delete-all, and the second answer
        // goes to the question about writing the file over.
        testsupport::dialogs().answer(vbui::vbOK).answer(answer);
        w->mnuAllSakujyo->click();
        EXPECT_EQ(testsupport::dialogs().last().text,
                  QStringLiteral("「Beam01.d8e」は全部は読めていません。この変更で書き換えると、"
                                 "読めなかったデータは失われます。書き換えますか？\r「いいえ」では書き換えません。"));
        EXPECT_EQ(w->bemCount(), 0) << "the change is made either way";
        const size_t asked = testsupport::dialogs().records().size();
        // Stands for the start of a further change. The number of dialogs must not grow, as the
        // first answer holds for the floor whichever it was.
        w->Undo_Backup();
        EXPECT_EQ(testsupport::dialogs().records().size(), asked) << "asked once";
        w->MnuToJyokai->click();
        EXPECT_EQ(w->BemKai, 2);
        if (answer == vbui::vbNo) {
            EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Beam01.d8e"))), before);
        } else {
            // An empty result alone could also come from a file that cannot be read, so the report
            // has to say that the file was read whole: the cut record is gone and an empty floor
            // is written.
            qrt95::ReadReport report;
            EXPECT_TRUE(qrt95::BeamFile_Read(1, qrt95::kMaxBeams, &report).empty());
            EXPECT_TRUE(report.whole());
        }
    }
}

TEST_F(BeamWindowTest, BeamFileThatCannotBeWrittenIsReportedAndTheFloorStays)
{
    open();
    w->Floor.beams.push_back(straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1")));
    // A folder in the file's place: the file cannot be written.
    vb::MkDir(jobFile(QStringLiteral("Beam01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_NE(testsupport::dialogs().last().text.indexOf(QStringLiteral("Beam01.d8e")), -1);
    // The move depends on the save. If the floor changed in spite of the failure, the beam held in
    // memory would be lost.
    EXPECT_EQ(w->BemKai, 1) << "the floor is not left";
    EXPECT_EQ(w->bemCount(), 1);
}

TEST_F(BeamWindowTest, WidthDisplayDrawsTheWidthOfTheBeamClicked)
{
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
    open();
    w->MnuHariHaba->click();
    EXPECT_EQ(w->CMDdspLabel->Caption().trimmed(), QStringLiteral("梁巾表示"));
    EXPECT_EQ(prompt(), QStringLiteral("表示する梁を指示(中止→[清書]ｸﾘｯｸ)"));
    EXPECT_FALSE(w->ComHelpBotn->isVisible());
    // The click is 50 off the axis but inside the beam, whose width 300 reaches from y = 9850 to
    // 10150; the width mark is then looked for on the axis.
    click(12000, 10050);
    EXPECT_TRUE(colourNear(12000, 10000, plan::kBeamOlive));
    wari(0);
    EXPECT_FALSE(colourNear(12000, 10000, plan::kBeamOlive)) << "the redraw clears it";
    // The redraw took the mark away but not the command, so a right click is still needed to come
    // back to the idle prompt and the help button.
    click(12000, 10050, 2);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
}
