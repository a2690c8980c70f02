// The beam window's view buttons and undo with the beam commands: a zoom box between two picks
// of a command, the base view, undo and its second press, undo while guide lines wait, and the
// right button with no command.
#include "beam_window_fixture.h"

#include "plan/beam/beam_c2c_cmd.h"
#include "support/want_texts.h"

using namespace beamwin;

// wari(2) lays the zoom over the running command: while its two box corners are being taken,
// clicks go to the zoom, and the command sits at PickSecond until the box is closed.
TEST_F(BeamWindowTest, ZoomBoxBetweenTwoPicksKeepsTheCommandsStepAndTheBaseViewComesBack)
{
    writeColumns(1, fourColumns());
    open();
    const qrt95::PlanViewState& v = qrt95::planView();
    w->MnuClmKanHari->click();
    click(10290, 10290);
    auto* cmd = w->Command_As<plan::ClmKanHariCommand>();
    ASSERT_EQ(cmd->step(), plan::ClmKanHariCommand::Step::PickSecond);

    wari(2);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
    click(9000, 9000);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第２点を指示して下さい"));
    click(17000, 18000);
    EXPECT_GT(v.ViewRitu, 1);
    EXPECT_EQ(cmd->step(), plan::ClmKanHariCommand::Step::PickSecond) << "the zoom took both clicks";
    EXPECT_TRUE(colourNear(13000, 10000, plan::kBeamRed)) << "the grid drawn again in the new view";

    move(15710, 10290);
    // The first click after the zoom belongs to the command again, so its second pick is taken in
    // the enlarged view and the step goes on to PickSide.
    click(15710, 10290);
    EXPECT_EQ(cmd->step(), plan::ClmKanHariCommand::Step::PickSide);

    wari(3);
    EXPECT_FLOAT_EQ(v.ViewRitu, 1);
    EXPECT_FLOAT_EQ(v.ViewLeft, -32 * 150);
    EXPECT_EQ(cmd->step(), plan::ClmKanHariCommand::Step::PickSide);
}

TEST_F(BeamWindowTest, UndoExchangesWithTheCopyAndWaitsWhileGuideLinesAreHeld)
{
    writeColumns(1, fourColumns());
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
    open();
    // Undo swaps the floor with the copy. Both hold the same single beam just after opening, so
    // the count stays 1; an empty starting copy would give 0 here.
    wari(5);
    EXPECT_EQ(w->bemCount(), 1) << "the copy taken on entering the floor is the floor as read";

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuAllSakujyo->click();
    ASSERT_EQ(w->bemCount(), 0);
    // The visible KariEndCom button is what makes undo hold back, so the test shows it by hand
    // instead of running a command that leaves guide lines.
    qrt95::setShown(*w->KariEndCom, true);
    wari(5);
    EXPECT_EQ(w->bemCount(), 0) << "guide lines wait for their finishing";
    qrt95::setShown(*w->KariEndCom, false);
    wari(5);
    EXPECT_EQ(w->bemCount(), 1);
    EXPECT_TRUE(colourNear(11500, 10150, plan::kBeamYellow)) << "the plan follows";
    EXPECT_TRUE(w->MnuHariSakujyo->Enabled());
    wari(5);
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_FALSE(colourNear(11500, 10150, plan::kBeamYellow));
    EXPECT_FALSE(w->MnuHariSakujyo->Enabled());
    EXPECT_TRUE(qrt95::BeamFile_Read(1).size() == 1u) << "undo writes no file";
}

TEST_F(BeamWindowTest, RightButtonWithNoCommandRedrawsAndRestoresTheIdleWindow)
{
    writeColumns(1, fourColumns());
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"))});
    open();
    w->MnuHariHaba->click();
    click(12000, 10050);
    ASSERT_TRUE(colourNear(12000, 10000, plan::kBeamOlive));
    // Two right clicks: the first ends the width display command, the second arrives with no
    // command running and must leave the idle window as it is.
    click(12000, 10050, 2);
    click(12000, 10050, 2);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(colourNear(12000, 10000, plan::kBeamOlive));
    EXPECT_TRUE(w->MnuClmKanHari->Enabled());
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
}
