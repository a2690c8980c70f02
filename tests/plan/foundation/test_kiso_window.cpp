// The foundation window and its floors: what a floor opens with and draws, the files written back
// as they were read, the way on in the first pass and in a re-edit, suspend and resume, the
// grid-line change, delete-all with undo.
#include <gtest/gtest.h>

#include <functional>

#include "plan/column/clm_model.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_mat_cmd.h"
#include "plan/foundation/kiso_strip_cmd.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/work_step.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

#include "foundation/kiso_window_fixture.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

namespace {

// The folder carries no drive letter: SetUp hands it on as it is, and jobFile puts "D:" in front
// where a test looks at a file on disk by itself.
const QString kJobFolder = QStringLiteral("\\data\\d8e_001_基礎窓\\");
QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

using kisowin::footing;
using kisowin::matFS1;
using kisowin::square;
using kisowin::stripUnderFG1;

// The axis runs along y = 10000 from x = 10300 to 15700. The two side lines lie 200 above and
// below it, at 10200 and 9800, so they stand 400 apart, the figure in the second field. A change
// of one of these needs the others changed with it.
qrt95::BeamRec groundBeam()
{
    return qrt95::BeamRec{0, 400, QStringLiteral("FG1"), {10300, 10000, 0, 15700, 10000},
                          {10300, 10200, 0, 15700, 10200}, {10300, 9800, 0, 15700, 9800}, {}, {}};
}

// Base of the window tests here. A test first writes floor files or sets the job context, then
// calls open(), because the window takes both in while it opens; what is written later is not in
// `w->Floor` until a floor is loaded again.
class KisoWindowTest : public winfix::PlanWindowTest<plan::frmKISO> {
protected:
    // The numbers 2, 9 and 10 are the steps whose openings the tests count in `opened`: the
    // grid-line change, the slab step and the footing list.
    void SetUp() override { setUpWindowJob(kJobFolder, QStringLiteral("基礎窓"), 7, {2, 9, 10}); }

    // Gives a floor one record of each foundation kind over four columns and one beam, so that a
    // count of 1 or 0 tells at once whether a kind was loaded, deleted or restored. The strip goes
    // with FG1, so the beam has to be written too. A failing ASSERT returns from this helper only:
    // the calling test is marked failed but runs on.
    void writeFloor(int floor)
    {
        ASSERT_TRUE(plan::CLMdataOut(floor, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
        ASSERT_TRUE(qrt95::BeamFile_Write(floor, {groundBeam()}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::KisoFile_Write(floor, {footing(QStringLiteral("F1"), 16000, 17000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::CfKisoFile_Write(floor, {stripUnderFG1()}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::BetaKisoFile_Write(floor, {matFS1()}, qrt95::MayRewrite::Yes));
    }
};

TEST_F(KisoWindowTest, OpensTheFloorWithItsFoundationsAndDrawsThem)
{
    writeFloor(1);
    open();
    EXPECT_EQ(w->CurKai, 1);
    EXPECT_EQ(w->KisoMidasiLAbel->Caption(), QStringLiteral("1階 基礎伏図 "));
    EXPECT_EQ(w->Caption(), QStringLiteral("zize基礎伏図作成 工事名(基礎窓)"));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(qrt95::jobContext().FloorNo, QStringLiteral("01"));
    EXPECT_EQ(w->Floor.DksCount(), 1);
    EXPECT_EQ(w->Floor.CftCount(), 1);
    EXPECT_EQ(w->Floor.BetaCount(), 1);
    EXPECT_EQ(w->Floor.ClmCount(), 4);
    EXPECT_EQ(w->Floor.BemCount(), 1);
    // The whole vector is compared, so this also shows that there is one flag for the one beam.
    EXPECT_EQ(w->Floor.BemCftFlag, std::vector<int16_t>{1}) << "the beam carries the strip";
    // The footing filled grey, the strip's sides in green.
    EXPECT_TRUE(colourNear(16600, 17600, plan::kKisoGrey));
    // The point lies 400 above the axis of FG1 and so 200 outside the beam's own side line at
    // 10200: the green found there is the strip's side, not the beam's.
    EXPECT_TRUE(colourNear(12500, 10400, 0x00FF00));
}

TEST_F(KisoWindowTest, FilesReadBackUnchangedAndReopeningShowsThem)
{
    writeFloor(1);
    // The records are read before the window opens and serve as the measure for both later checks:
    // the file after the floor was left, and the floor in memory after the return to it.
    const auto dks = qrt95::KisoFile_Read(1);
    const auto cft = qrt95::CfKisoFile_Read(1);
    const auto beta = qrt95::BetaKisoFile_Read(1);
    open();
    w->MnuToJyoKai->click();
    EXPECT_EQ(w->CurKai, 2);
    EXPECT_EQ(w->Floor.DksCount(), 0) << "floor 2 has none";
    EXPECT_EQ(qrt95::KisoFile_Read(1), dks);
    EXPECT_EQ(qrt95::CfKisoFile_Read(1), cft);
    EXPECT_EQ(qrt95::BetaKisoFile_Read(1), beta);
    // Leaving an empty floor writes its three files empty.
    w->MnuToKakai->click();
    // The files are looked for on disk, because a floor without a foundation file also reads as
    // having no records, so an empty result would not show that anything was written.
    for (const QString& f : {qrt95::KisoFileName(2), qrt95::CfKisoFileName(2), qrt95::BetaKisoFileName(2)})
        EXPECT_TRUE(vb::FileExists(jobFile(f))) << f.toStdString();
    EXPECT_EQ(w->CurKai, 1);
    EXPECT_EQ(w->Floor.Dks, dks);
    EXPECT_EQ(w->Floor.Beta, beta);
}

// A footing file not read whole: the floor opens with what was read and says so; a footing
// command and the move up leave that file as it was, the floor's other files written as before.
// A footing file not read whole is told of at opening; the floor's first change, which the model
// takes its own undo copy for, asks whether to write it over: いいえ leaves it byte for byte, はい
// writes the change.
TEST_F(KisoWindowTest, AFootingFileNotReadWholeIsToldOfAndLeftAsItWas)
{
    // Both answers go through the same steps. The floor is written anew in each round, since the
    // round before has damaged the footing file and emptied the strips.
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
        delete w;
        w = nullptr;
        writeFloor(1);
        const QString kiso = jobFile(qrt95::KisoFileName(1));
        // The added line has too few fields for a footing. The good record ahead of it is still
        // read, which is why the floor opens with a count of 1 while the file counts as not read
        // whole.
        testsupport::writeCp932File(kiso, testsupport::readCp932File(kiso) + QStringLiteral("1,2\r\n"));
        // Taken after the damage, since the damaged bytes themselves are what いいえ has to leave in
        // place.
        const QByteArray damaged = testsupport::readBytes(kiso);
        const QByteArray strips = testsupport::readBytes(jobFile(qrt95::CfKisoFileName(1)));
        // An answer has to be queued before the call that shows the box, because the box is
        // answered inside that call.
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Kiso01.d8e」")));
        EXPECT_EQ(w->Floor.DksCount(), 1);
        testsupport::dialogs().answer(answer);
        // The model function is called directly and not through the menu, whose own question about
        // deleting everything would come first and use up the queued answer.
        Kiso_AllKill(w->Floor);
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Kiso01.d8e」は全部は読めていません。")))
            << "asked at the change";
        // Refusing to write over the damaged file does not count as a failed save; otherwise the
        // move up that follows could not be told from one after a real write error.
        EXPECT_TRUE(w->KisoData_Save()) << "no save error for the file left as it was";
        w->MnuToJyoKai->click();
        EXPECT_EQ(w->CurKai, 2);
        if (answer == vbui::vbNo)
            EXPECT_EQ(testsupport::readBytes(kiso), damaged);
        else
            EXPECT_TRUE(qrt95::KisoFile_Read(1).empty()) << "the change written";
        // The deletion emptied the strips as well, and that file was read whole, so it is
        // rewritten in both rounds whatever was answered about the footings.
        EXPECT_NE(testsupport::readBytes(jobFile(qrt95::CfKisoFileName(1))), strips) << "the strips, read whole, written";
    }
}

// Walks the first pass from end to end: the step after the beam plan is this window, it starts at
// floor 1, climbs to the top floor, and the move up from there records the progress and opens the
// next step.
TEST_F(KisoWindowTest, TheFirstPassComesFromTheBeamWindowAndGoesOnToTheSlabStep)
{
    // With EntryWork at 0 the window runs in the first pass; the re-edit test sets 8 instead.
    qrt95::jobContext().EntryWork = 0;
    // The window is registered before openStepWindow is asked for its step. That call only reports
    // success, so the window is then fetched by its name.
    plan::frmKISO::registerWindow();
    EXPECT_EQ(qrt95::firstPassNext(qrt95::WorkStep::BeamPlan), plan::frmKISO::kStep);
    ASSERT_TRUE(qrt95::openStepWindow(qrt95::stepCode(qrt95::firstPassNext(qrt95::WorkStep::BeamPlan))));
    w = dynamic_cast<plan::frmKISO*>(vbui::Forms::find(plan::frmKISO::kName));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurKai, 1);
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("下階へ")) << "first pass";
    // Three moves lead from floor 1 to floor 4, the top one. There the same button changes its
    // caption to 次処理へ, and the next click leaves the window instead of climbing.
    for (int i = 0; i < 3; ++i)
        w->MnuToJyoKai->click();
    EXPECT_EQ(w->CurKai, 4);
    EXPECT_EQ(w->MnuToJyoKai->Caption(), QStringLiteral("次処理へ"));
    w->MnuToJyoKai->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 8);
    EXPECT_EQ(opened[9], 1);
}

TEST_F(KisoWindowTest, AReEditGoesOnToTheFootingListOnlyOnceTheListsWereReached)
{
    // Two re-edits that differ only in the progress reached. With 12 the footing list opens; with
    // 9 it does not, and the start window is shown instead.
    for (const auto& [progress, list] : {std::pair{12, 1}, std::pair{9, 0}}) {
        qrt95::jobContext().EntryWork = 8;
        qrt95::jobContext().SinkouStep = int16_t(progress);
        // Opening on floor 4 puts the button at 次処理へ at once, without climbing through the floors.
        qrt95::jobContext().ReturnKai = 4;
        open();
        EXPECT_EQ(w->MnuToJyoKai->Caption(), QStringLiteral("次処理へ"));
        w->MnuToJyoKai->click();
        EXPECT_EQ(opened[10], list) << progress;
        EXPECT_EQ(startShown(), list == 0) << progress;
        EXPECT_EQ(qrt95::jobContext().SinkouStep, progress) << "a re-edit keeps the progress";
        // The round has to leave nothing behind: a count of 1 kept in `opened[10]` would fail the
        // second round, which expects 0, and `w` must not go on pointing at a window that has been
        // torn down.
        winfix::tearDownWindows();
        w = nullptr;
        opened.clear();
    }
}

TEST_F(KisoWindowTest, SuspendWritesTheResumeCodeOfTheFloorAndAResumeOpensIt)
{
    writeFloor(3);
    qrt95::jobContext().ReturnKai = 3;
    open();
    // The footing is added in memory only. The two records read from the file after the suspend
    // therefore show that suspending saves the floor before the program ends.
    w->Floor.Dks.push_back(footing(QStringLiteral("F2"), 10000, 17000));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    // The "03" in the code goes with floor 3, the floor open at the suspend, and the same code is
    // given back below for the resume.
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))),
              QStringLiteral("\"08*03+000\",7,0\r\n"));
    EXPECT_EQ(qrt95::KisoFile_Read(3).size(), 2u);
    delete w;
    w = nullptr;

    // The code is put straight into the job context, as the state a resumed job starts from, and
    // must be there before the window is opened. The second window then shows floor 3 with both
    // footings.
    qrt95::jobContext().ResumeCode = QStringLiteral("08*03+000");
    plan::frmKISO::registerWindow();
    ASSERT_TRUE(qrt95::openStepWindow(8));
    w = dynamic_cast<plan::frmKISO*>(vbui::Forms::find(plan::frmKISO::kName));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurKai, 3);
    EXPECT_EQ(w->Floor.DksCount(), 2);
    // The suspend file is gone once the resumed window is open, so one suspend serves one resume.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
}

// No files are written first, so the job starts with empty floors, and the one footing found at
// the end can only come from the save made when the window was left for the grid lines.
TEST_F(KisoWindowTest, GridLineChangeSavesAndComesBackToTheFloor)
{
    open();
    w->MnuToJyoKai->click();
    w->Floor.Dks.push_back(footing(QStringLiteral("F1"), 10000, 10000));
    w->MnuToKksHenko->click();
    EXPECT_EQ(opened[2], 1);
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 7);
    // ReturnKai holds the floor left behind. The second open() starts from it, which is why the
    // window comes back to floor 2 and not to floor 1.
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 2);
    EXPECT_EQ(qrt95::KisoFile_Read(2).size(), 1u);
    delete w;
    open();
    EXPECT_EQ(w->CurKai, 2);
    EXPECT_EQ(w->Floor.DksCount(), 1);
}

// Covers both answers to the question, then the undo. Deleting writes the files at once, while the
// three kinds brought back are looked at in memory first and in the strip file after the next move
// up.
TEST_F(KisoWindowTest, DeleteAllAsksFirstAndUndoBringsAllThreeBack)
{
    writeFloor(1);
    open();
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuAllKill->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("作図した基礎データをすべて削除します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基礎データ全削除"));
    EXPECT_EQ(w->Floor.DksCount(), 1);

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuAllKill->click();
    // Counts cannot be negative, so a sum of 0 means that each of the three kinds is empty.
    EXPECT_EQ(w->Floor.DksCount() + w->Floor.CftCount() + w->Floor.BetaCount(), 0);
    EXPECT_TRUE(qrt95::KisoFile_Read(1).empty()) << "written at once";
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    // wari(5) works the undo button of the window; the other tests use it in the same way.
    wari(5);
    EXPECT_EQ(w->Floor.DksCount(), 1);
    EXPECT_EQ(w->Floor.CftCount(), 1);
    EXPECT_EQ(w->Floor.BetaCount(), 1);
    // The beam's mark has to come back together with its strip. With the mark left at 0 the beam
    // would be offered for a second strip.
    EXPECT_EQ(w->Floor.BemCftFlag, std::vector<int16_t>{1});
    w->MnuToJyoKai->click();
    EXPECT_EQ(qrt95::CfKisoFile_Read(1).size(), 1u);
}

TEST_F(KisoWindowTest, UndoAfterAFloorChangeBringsNothingOfTheFloorLeft)
{
    writeFloor(1);
    open();
    w->MnuToJyoKai->click();
    // The undo is pressed on floor 2 right after the move. Had anything of floor 1 been kept for
    // it, that floor's foundations would land here, and the move down would then write them into
    // the files of floor 2.
    wari(5);
    EXPECT_EQ(w->Floor.DksCount() + w->Floor.CftCount() + w->Floor.BetaCount(), 0);
    w->MnuToKakai->click();
    EXPECT_TRUE(qrt95::KisoFile_Read(2).empty());
}

} // namespace

namespace {

// Adds a closed bay without foundations and a way to enter a name. A mat is found from a click
// inside the ring of beams, so these tests need all four, where the base class writes only FG1.
class KisoMatWindowTest : public KisoWindowTest {
protected:
    // Four ground beams round the grid's bay, (10000, 10000) to (16000, 17000).
    void writeBay()
    {
        ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
        auto beam = [](const QString& name, float x1, float y1, float x2, float y2) {
            // Beams here run along one of the axes, and the sides are offset across the run. FG1
            // has equal y values, so its sides lie at y = 10200 and 9800; FG2 has not, so dx is
            // 200 and its sides lie at x = 15800 and 16200. Both ends are given the same literal,
            // so the exact float comparison holds.
            const bool across = y1 == y2;
            const float dx = across ? 0 : 200, dy = across ? 200 : 0;
            return qrt95::BeamRec{0, 400, name, {x1, y1, 0, x2, y2}, {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy},
                                  {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy}, {}, {}};
        };
        // The beams follow one another round the bay, each axis ending 300 short of the corners.
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam(QStringLiteral("FG1"), 10300, 10000, 15700, 10000),
                                              beam(QStringLiteral("FG2"), 16000, 10300, 16000, 16700),
                                              beam(QStringLiteral("FG3"), 15700, 17000, 10300, 17000),
                                              beam(QStringLiteral("FG4"), 10000, 16700, 10000, 10300)}, qrt95::MayRewrite::Yes));
    }
    // Text put in by setText does not come from a key press, so KeyText is set by hand to the same
    // value. Panel key 39 is Enter and hands the name over.
    void keyEnter(const QString& text)
    {
        w->KeyDspText->setText(text);
        qrt95::formState().KeyText = text;
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
};

// Follows one mat through its whole life. The click traces and adds it, the name comes next, then
// the depth, and with the depth the file is written and the command waits for another click.
TEST_F(KisoMatWindowTest, AMatByOneClickIsNamedGivenItsDepthAndSaved)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎を指示。"));
    // The floor cannot be changed while the command runs; the right click near the end of the test
    // frees the move again.
    EXPECT_FALSE(w->MnuToJyoKai->Enabled());
    // The middle of the bay: halfway between 10000 and 16000, and between 10000 and 17000.
    click(13000, 13500);
    // The mat is already in the floor's list while its name is still asked. That is why dropping
    // the naming has to take it out again.
    ASSERT_EQ(w->Floor.BetaCount(), 1);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("FS"));
    testsupport::dialogs().answer(vbui::vbOK);
    keyEnter(QStringLiteral("SF-1"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基礎名称エラー"));
    EXPECT_TRUE(w->KeyPicture->isVisible()) << "a refused name keeps the keyboard open";
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("FS"));
    keyEnter(QStringLiteral("FS1"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("GL-"));
    // type() enters the digits and then Enter. The panel puts them after its "GL-", so "1500" is
    // stored as "GL-1500".
    type(QStringLiteral("1500"));
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎を指示。")) << "ready for the next mat";
    const auto read = qrt95::BetaKisoFile_Read(1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].BetaName, QStringLiteral("FS1"));
    EXPECT_EQ(read[0].BetaDepth, QStringLiteral("GL-1500"));
    // One edge for each of the four beams round the bay.
    EXPECT_EQ(read[0].BetaEdge.size(), 4u);
    // A second click in the same bay is the earlier mat's region.
    testsupport::dialogs().answer(vbui::vbOK);
    click(13000, 13500);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前のべた基礎領域と重なりました"));
    EXPECT_EQ(w->Floor.BetaCount(), 1);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    click(13000, 13500, 2);
    EXPECT_TRUE(w->MnuToJyoKai->Enabled());
    w->MnuToJyoKai->click();
    // The save on moving up gives the same record as before, so the refused second click left
    // nothing behind.
    EXPECT_EQ(qrt95::BetaKisoFile_Read(1), read);
}

TEST_F(KisoMatWindowTest, AMatNameTakesNoQuote)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    // The shared case gets a function that reads the name as it now stands. It returns an empty
    // string when there is no mat, because Beta[0] must not be touched on an empty list.
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュはべた基礎名称に使えない"),
                                    [&] { return w->Floor.BetaCount() ? w->Floor.Beta[0].BetaName : QString(); });
    keyEnter(QStringLiteral("FS1"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->Floor.Beta[0].BetaName, QStringLiteral("FS1"));
}

// The two ways out of a naming differ in the button used, but both have to close the keyboard and
// remove the unnamed mat, or a mat without name and depth would stay on the floor.
TEST_F(KisoMatWindowTest, RightClickOrUndoWhileTheNameIsAskedDropsTheMatAndNamesNothingElse)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    click(13000, 13500, 2);
    EXPECT_EQ(w->Floor.BetaCount(), 0);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdRyoikiBeta) << "the command waits for the next mat";

    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    wari(5);
    EXPECT_FALSE(w->KeyPicture->isVisible()) << "the naming ends first";
    EXPECT_EQ(w->Floor.BetaCount(), 0);
    // Enter after the naming has ended must have no effect: it neither brings the mat back nor
    // looks for another one to name.
    keyEnter(QStringLiteral("FS1"));
    EXPECT_EQ(w->Floor.BetaCount(), 0);
    EXPECT_TRUE(qrt95::BetaKisoFile_Read(1).empty());
}

TEST_F(KisoMatWindowTest, TheMatNameKeepsItsFSUnderThePanelsBackspaceAndThePanelTypesAfterIt)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("FS")) << "the proposal stands selected";
    // A remembered name is planted so that the panel's BS has something to forget.
    qrt95::formState().KeyMaeText = QStringLiteral("FS7");
    testsupport::click(&w->KeyCom(qrt95::kKeyBs), QPoint(3, 3));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("FS"));
    EXPECT_TRUE(qrt95::formState().KeyMaeText.isEmpty()) << "BS forgets the remembered name";
    for (int key : {1, 2})   // the keys "1" and "2"
        testsupport::click(&w->KeyCom(key), QPoint(3, 3));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("FS12"));
    // Three presses from "FS12" give "FS1", then "FS", then "FS" again: the two letters are the
    // floor of what BS can remove.
    for (const char* after : {"FS1", "FS", "FS"}) {
        testsupport::click(&w->KeyCom(qrt95::kKeyBs), QPoint(3, 3));
        EXPECT_EQ(w->KeyDspText->Text(), QString::fromLatin1(after));
    }
    // A refused name starts again from "FS", selected: typing replaces it.
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("FSのあと、数字が続きます。"));
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("FS"));
    // The typed text has to replace the selected "FS". Typed after it, the name would read
    // "FSFS3".
    testsupport::typeText(w->KeyDspText, QStringLiteral("FS3\r"));
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(w->Floor.Beta.back().BetaName, QStringLiteral("FS3"));
}

// The depth entry starts empty under the depth given last: what is typed on the panel or the
// keyboard replaces it after "GL-", Enter on nothing typed takes it.
TEST_F(KisoMatWindowTest, TheDepthEntryReplacesThePreviousDepthAndEnterAloneTakesIt)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    // Each round: a mat traced and named, its depth entered, then taken off by the undo button
    // so that the bay is free for the next one.
    struct Round {
        std::function<void()> enter;
        const char* shownAtStart;
        const char* stored;
    };
    // The rounds build on one another and must stay in this order: each shownAtStart is the depth
    // stored in the round before, and the first has only "GL-". In the second round "700" typed
    // under "GL-1500" gives "GL-700", not "GL-1500700". Panel key 16 is Enter, so the third round
    // takes the old depth as it stands.
    const Round rounds[] = {
        {[&] { type(QStringLiteral("1500")); }, "GL-", "GL-1500"},
        {[&] { type(QStringLiteral("700")); }, "GL-1500", "GL-700"},
        {[&] { testsupport::click(&w->CalcCom(16), QPoint(3, 3)); }, "GL-700", "GL-700"},
        {[&] { testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("900\r")); }, "GL-700", "GL-900"},
        {[&] {
             testsupport::click(&w->CalcCom(17), QPoint(3, 3));   // BS on nothing typed: "GL-" stays
             type(QStringLiteral("45"));
         },
         "GL-900", "GL-45"},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.stored);
        click(13000, 13500);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        testsupport::typeText(w->KeyDspText, QStringLiteral("FS1\r"));
        ASSERT_TRUE(w->Calc_Shown());
        EXPECT_EQ(w->CalcDspCombo->Text(), QString::fromLatin1(r.shownAtStart));
        // The earlier depth is shown but does not count as typed. The empty CalcText is what tells
        // the two apart when Enter comes.
        EXPECT_TRUE(qrt95::formState().CalcText.isEmpty());
        r.enter();
        EXPECT_FALSE(w->Calc_Shown());
        const auto read = qrt95::BetaKisoFile_Read(1);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].BetaDepth, QString::fromLatin1(r.stored));
        // Without this undo the next click would meet the mat just stored and be refused as an
        // overlap.
        wari(5);
        ASSERT_EQ(w->Floor.BetaCount(), 0);
    }
    // "GL-" alone keeps the panel open, nothing stored.
    qrt95::formState().CalcMaeText.clear();
    click(13000, 13500);
    testsupport::typeText(w->KeyDspText, QStringLiteral("FS2\r"));
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\b\r"));
    EXPECT_TRUE(w->Calc_Shown());
}

// A name typed on the keyboard shows, and is taken, in the case of the panel's letter keys.
TEST_F(KisoMatWindowTest, ANameTypedOnTheKeyboardFollowsThePanelsCase)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    // Each name is typed in the case opposite to the one expected: "fs3" must become "FS3", and
    // "FS4" after the caps key must become "fs4". A box that only passed the keys through would
    // fail both.
    struct Case {
        bool capsOff;
        const char *typed, *shown;
    } cases[] = {{false, "fs3", "FS3"}, {true, "FS4", "fs4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        click(13000, 13500);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        // Clicked in the second round only, after its naming has started, so the panel's letters
        // are lower case from there on.
        if (c.capsOff)
            testsupport::click(&w->KeyCom(qrt95::kKeyCaps), QPoint(3, 3));
        testsupport::typeText(w->KeyDspText, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->KeyDspText->Text(), QString::fromLatin1(c.shown));
        testsupport::typeText(w->KeyDspText, QStringLiteral("\r"));
        ASSERT_TRUE(w->Calc_Shown());
        EXPECT_EQ(w->Floor.Beta.back().BetaName, QString::fromLatin1(c.shown));
        type(QStringLiteral("500"));
        wari(5);
        ASSERT_EQ(w->Floor.BetaCount(), 0);
    }
}

// A depth above 4999 is questioned with what "GL" means on the floor; Cancel asks the depth
// again, OK stores it. The menus stay locked while a mat is named and come back with its depth.
TEST_F(KisoMatWindowTest, ALargeDepthIsQuestionedAndTheMenusComeBackWithTheStoredMat)
{
    writeBay();
    open();
    w->BetaKiso1->click();
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_FALSE(w->MnuBetaKiso->Enabled());
    testsupport::typeText(w->KeyDspText, QStringLiteral("FS1\r"));
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_FALSE(w->MnuBetaKiso->Enabled()) << "locked while the depth is asked";

    testsupport::dialogs().answer(vbui::vbCancel);
    // Seven digits are typed, but the question names 12345: the entry holds five digits at most
    // and ignores the rest.
    type(QStringLiteral("1234567"));
    const QString floor = qrt95::jobSettings().KaiName(1);
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("数値<12345>が大きいのですが\r　\r『") + floor +
                  QStringLiteral("階の[GL]』の意味は\r　\r基準階ならＧＬ、地下階ならその階のＦＬです。\r　\rこのまま続けますか？"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("数値ﾁｪｯｸ"));
    // The low three bits of a message box style give the buttons, and the bits under 0x70 give the
    // icon, so each part is masked out before it is compared.
    EXPECT_EQ(testsupport::dialogs().last().style & 7, vbui::vbOKCancel);
    EXPECT_EQ(testsupport::dialogs().last().style & 0x70, vbui::vbExclamation);
    EXPECT_TRUE(w->Calc_Shown()) << "Cancel asks the depth again";
    EXPECT_TRUE(qrt95::BetaKisoFile_Read(1).empty());

    testsupport::dialogs().answer(vbui::vbOK);
    // The depth is typed afresh after Cancel. The next question names 6000 alone, so nothing of
    // the refused 12345 is left in the entry.
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("6000\r"));
    EXPECT_EQ(testsupport::dialogs().last().text.left(12), QStringLiteral("数値<6000>が大きい"));
    EXPECT_FALSE(w->Calc_Shown());
    const auto read = qrt95::BetaKisoFile_Read(1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].BetaDepth, QStringLiteral("GL-6000"));
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎を指示。"));
    EXPECT_TRUE(w->MnuBetaKiso->Enabled()) << "the mat is done: the menus are free";
    EXPECT_TRUE(w->MnuToJyoKai->Enabled());

    // A right click while the next mat is named drops it and frees the menus again.
    wari(5);
    ASSERT_EQ(w->Floor.BetaCount(), 0);
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_FALSE(w->MnuBetaKiso->Enabled());
    click(13000, 13500, 2);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_TRUE(w->MnuBetaKiso->Enabled());
}

} // namespace

namespace {

using KisoStripWindowTest = KisoMatWindowTest;

// Strips are built as a batch. Each beam picked asks for two split widths and adds a strip to the
// working list WkCft; only the end button moves that list into the floor and its file. The test
// also checks that an undo afterwards takes the batch off as one step.
TEST_F(KisoStripWindowTest, StripsUnderBeamsAreStoredAtTheInstructionEnd)
{
    writeBay();
    open();
    w->MnuBeamCFT->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎を持つ梁を指示。"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(13000, 10000);
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral(" 図？の布基礎振り分け寸法を入力。"));
    // A right click in the first split takes the pick back, nothing else.
    click(13000, 10000, 2);
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamCft);
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎を持つ梁を指示。"));

    // The picks lie on FG1 and then on FG2, and the stored strips are expected in this same order.
    for (const auto& [x, y] : {std::pair{13000.f, 10000.f}, std::pair{16000.f, 13500.f}}) {
        click(x, y);
        ASSERT_TRUE(w->Calc_Shown()) << x;
        type(QStringLiteral("400"));
        ASSERT_TRUE(w->Calc_Shown()) << "the second split";
        // One split goes to each side of the beam, so 400 and 400 give the stored width of 800.
        type(QStringLiteral("400"));
        EXPECT_FALSE(w->Calc_Shown());
    }
    EXPECT_EQ(w->Floor.WkCftCount(), 2);
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty()) << "nothing stored before the instruction end";
    EXPECT_FALSE(w->MnuBetaKiso->Enabled()) << "the menus stay locked while a batch is built";
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_EQ(w->Floor.WkCftCount(), 0);
    const auto stored = qrt95::CfKisoFile_Read(1);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].CftName, QStringLiteral("FG1"));
    EXPECT_EQ(stored[0].CftWidth, 800);
    EXPECT_EQ(stored[1].CftName, QStringLiteral("FG2"));
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎を持つ梁を指示。"));
    // The batch has ended: the menus are free, the end button waits for the next strip.
    for (vbui::MenuItem* m : {w->MnuFile, w->MnuDokurituKiso, w->MnuBeamCFT, w->MnuWallCFT, w->MnuBetaKiso,
                              w->MnuKisoKill, w->MnuToJyoKai, w->MnuToKakai})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_FALSE(w->SijiEndCom->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamCft) << "the command goes on with its first step";
    // A beam with its strip is offered no more.
    click(13000, 10000);
    EXPECT_FALSE(w->Calc_Shown());
    // Undo gives back the strips before the batch.
    wari(5);
    EXPECT_EQ(w->Floor.CftCount(), 0);
    // This ends the command before the move up, whose save then writes floor 1 with no strips.
    click(13000, 10000, 2);
    w->MnuToJyoKai->click();
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty());
}

} // namespace
