// Whole-floor undo and delete-all, and the cancel by the right button.
#include "clm_window_fixture.h"

#include "shared/ui/forms/form_fit.h"

#include <QDir>
#include "support/want_texts.h"

using namespace clmwin;

// Delete-all and undo work on w->Floor in memory. The job file still holds one column after the
// delete and loses it only when MnuToJyokai leaves the floor.
TEST_F(ClmWindowTest, UndoSwapsTheFloorWithItsCopyWithoutTouchingTheJobFiles)
{
    plan::ClmFloorData d = oneColumn();
    d.parts.push_back(rect(15700, 16700, 16300, 17300));
    writeFloor(1, d);
    open();
    // Loading fills the undo copy too, so this swap exchanges two equal floors. With an empty copy
    // the first undo would wipe the plan.
    wari(5);   // right after loading: the floor as loaded
    EXPECT_EQ(w->Floor.partSu(), 2);
    EXPECT_EQ(w->Floor.clmSu(), 1);

    // The reply is queued before the click, because the dialog is asked and answered while the
    // click is still running.
    testsupport::dialogs().answer(vbui::vbOK);
    w->AllClmSakujyo->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("作図した現階柱データをすべて削除します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱データ全削除"));
    EXPECT_EQ(w->Floor.partSu(), 0);
    EXPECT_EQ(w->Floor.clmSu(), 0);
    EXPECT_FALSE(colourNear(9700, 9850, plan::kClmColumnColour));
    EXPECT_FALSE(colourNear(15700, 16800, plan::kClmFreePartColour));
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(w->MnuCLMname->Enabled());
    EXPECT_EQ(jobFloor(1).clmSu(), 1) << "delete-all does not write the job files";

    wari(5);
    EXPECT_EQ(w->Floor.partSu(), 2);
    ASSERT_EQ(w->Floor.clmSu(), 1);
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C1"));
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour)) << "undo redraws the plan";
    wari(5);   // a second undo takes back the first
    EXPECT_EQ(w->Floor.partSu(), 0);

    // The floor reaches the job files with the next save.
    w->MnuToJyokai->click();
    EXPECT_EQ(jobFloor(1).clmSu(), 0);
}

TEST_F(ClmWindowTest, CancelledDeleteAllKeepsTheFloor)
{
    writeFloor(1, oneColumn());
    open();
    testsupport::dialogs().answer(vbui::vbCancel);
    w->AllClmSakujyo->click();
    EXPECT_EQ(w->Floor.clmSu(), 1);
    // A refused delete must not leave its command active, or later canvas clicks would go to it.
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour));
}

TEST_F(ClmWindowTest, UndoWaitsWhileTemporaryLinesArePending)
{
    writeFloor(1, oneColumn());
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->AllClmSakujyo->click();
    // The visible KariEndCom button is what marks temporary lines as pending. While it shows, undo
    // does nothing, so the floor stays at 0 columns instead of getting its column back.
    qrt95::setShown(*w->KariEndCom, true);
    wari(5);
    EXPECT_EQ(w->Floor.clmSu(), 0);
}

TEST_F(ClmWindowTest, RightClickTakesTheBandOffAndEndsTheCommand)
{
    writeFloor(1, oneColumn());
    open();
    registerStandIn(plan::kCmdWakuSakujyo);
    w->MnuCLMkill02->click();
    click(12000, 12000);
    move(14000, 14500);
    ASSERT_TRUE(colourNear(12000, 13000, plan::kClmRed)) << "the box band follows the pointer";
    // The menus are disabled by hand so that the Enabled checks below prove the cancel turns them
    // on again.
    w->ClmMenus_Disable();

    // The 2 is the right mouse button. The click must erase the band already drawn as well as end
    // the command.
    click(14000, 14500, 2);
    EXPECT_FALSE(colourNear(12000, 13000, plan::kClmRed));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->CMDdspLabel->Caption(), QString());
    EXPECT_TRUE(w->MnuOkiCLM->Enabled());
    EXPECT_TRUE(w->MnuToJyokai->Enabled());
    move(15000, 15000);
    EXPECT_FALSE(colourNear(12000, 14000, plan::kClmRed)) << "no band after the cancel";
}

TEST_F(ClmWindowTest, PanWaitingForItsEndSurvivesTheCancel)
{
    writeFloor(1, oneColumn());
    open();
    registerStandIn(want::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    wari(1);
    // This is the pan's first point, not a click for the placement command, which the pan has
    // interrupted. The right click that follows ends only the command and is not taken as the
    // pan's second point.
    click(10000, 10000);
    ASSERT_EQ(w->View().step(), qrt95::PlanViewCommands::Step::SecondPoint);
    click(20000, 20000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::Pan);
    // The view shifts by first point minus second, 10000 - 12000 = -2000, so ViewLeft drops by
    // 2000. The margin of 60 allows for clicks landing on whole pixels.
    const float left = qrt95::planView().ViewLeft;
    click(12000, 10000);
    EXPECT_NEAR(qrt95::planView().ViewLeft, left - 2000, 60) << "the next click ends the pan";
    EXPECT_TRUE(standInClicks.empty());
}

TEST_F(ClmWindowTest, CalculatorLocksTheCanvasUntilTheRightButtonCancels)
{
    open();
    w->MnuOkiCLM->click();
    click(10000, 10000);
    // The second click completes the position and brings up the calculator for the size. From then
    // on a left click on the canvas must neither advance the step nor close the calculator.
    click(10500, 10500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    auto* place = w->Command_As<plan::ClmPlaceCommand>();
    click(12000, 12000);
    EXPECT_EQ(place->step(), plan::ClmPlaceCommand::Step::TypeSize);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM);

    move(13000, 13000);
    EXPECT_FALSE(w->MnuOkiCLM->Enabled()) << "the menus wait for the entry";
    EXPECT_FALSE(w->MnuToKakai->Enabled());

    click(12000, 12000, 2);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->MnuOkiCLM->Enabled());
}

TEST_F(ClmWindowTest, StepBackOfACommandKeepsItUntilNothingIsLeft)
{
    open();
    // A command with two things to take back, one a right click.
    struct TwoBack final : plan::ClmCommand {
        using plan::ClmCommand::ClmCommand;
        int left = 2;
        QString name() const override { return want::kCmdSakuzuCLM; }
        QString prompt() const override { return QStringLiteral("基準線を指示して下さい。"); }
        // Gives true for left 2 and 1 and false at 0, so the first two right clicks are used up
        // inside the command and the third one ends it.
        bool stepBack(const qrt95::PlanPoint&) override { return left-- > 0; }
    };
    // The command has to be added before the menu click, since the menu finds it by its name.
    w->Command_Add<TwoBack>();
    w->MnuSakuzuCLM->click();
    const QString commandPrompt = prompt();
    click(1000, 1000, 2);
    click(1000, 1000, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuCLM);
    EXPECT_EQ(prompt(), commandPrompt);
    click(1000, 1000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(ClmWindowTest, PointerMovesWhileBusyChangeNothing)
{
    open();
    move(11000, 11000);
    // Used as a probe: the 0 written here must survive the pointer move made while the program is
    // busy.
    w->AllTogoFlag = 0;
    qrt95::CmdIfm_Wait(*w);
    move(20000, 20000);
    EXPECT_EQ(w->AllTogoFlag, 0);
    // Pairs with CmdIfm_Wait, so the busy state does not outlast this test.
    qrt95::CmdIfm_Restore();
}

TEST_F(ClmWindowTest, UndoCopyThatCannotBeWrittenIsReportedAndUndoKeepsTheFloor)
{
    writeFloor(1, oneColumn());
    // The copy's place in the work folder is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(vb::mapPath(workFile(QStringLiteral("PartCLMB.d8e")))));
    testsupport::dialogs().answer(vbui::vbOK);
    // Opening the floor writes the undo copy, so the failure already shows here and its reply must
    // be waiting.
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱データ保存エラー"));
    wari(5);
    // Without a copy the undo has to leave the column alone; swapping in an empty floor would lose
    // it.
    EXPECT_EQ(w->Floor.clmSu(), 1);
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour));
}
