// Grid names in the window: the keyboard panel, a name taken over by further balls of the same
// line, the prefix of the last name, the undo of a ball.
#include "kjs_command_step.h"
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_names.h"

#include <QApplication>

using namespace kjstest;
using plan::GridNameCommand;
using Step = GridNameCommand::Step;

TEST_F(KjsMoreTest, GridNameTypedOnThePanelAndTakenOverByTheNextBall)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 20000, 10000, 0, 20000, 30000}});
    open();
    w->Torisin->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 直線または円弧を指示 "));
    // A click that finds no line leaves the command at its first step.
    click(25000, 5000);                       // nothing there
    EXPECT_EQ(stepOf<GridNameCommand>(*w), Step::PickLine);
    click(10000, 20000);                      // the first line
    ASSERT_EQ(stepOf<GridNameCommand>(*w), Step::PickPosition);
    EXPECT_EQ(prompt(), QStringLiteral(" 表示位置を指示して下さい。"));
    move(9500, 31000);
    // The pointer is at x 9500, but the guide is centred on the vertical line at x 10000. The
    // probe sits 300 to the right of that centre, on the circle itself.
    EXPECT_TRUE(redNear(10000 + 300, 31000)) << "the guide circle stands on the line's carrier";
    // The line ends at y 30000. The click at 31000 is accepted, because the position is taken
    // along the line's extension.
    click(9500, 31000);                       // beyond the line's end
    ASSERT_EQ(stepOf<GridNameCommand>(*w), Step::TypeName);
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_FALSE(w->WariCom(0).isVisible()) << "the panel hides the view buttons";
    keyboard(31);                             // X
    keyboard(1);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("X1"));
    // Key 39 is the panel's Enter. It stores the ball and closes the panel.
    keyboard(39);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_TRUE(w->WariCom(0).isVisible());
    ASSERT_EQ(balls().size(), 1);
    const qrt95::GridBall b = balls()[0];
    EXPECT_EQ(b.name, QStringLiteral("X1"));
    // x comes from the vertical line and is exact. y comes from the clicked pixel, so it gets a
    // tolerance.
    EXPECT_EQ(b.x, 10000);
    EXPECT_TRUE(near(b.y, 31000, 40));
    EXPECT_EQ(b.lvr, 2);
    // The ball record carries the ends of its line, so y2 stays 30000 although the ball stands at
    // 31000.
    EXPECT_EQ(b.line.y2, 30000);
    EXPECT_EQ(stepOf<GridNameCommand>(*w), Step::PickLine);
    EXPECT_EQ(prompt(), QStringLiteral(" 線を指示して下さい。"));
    EXPECT_TRUE(yellowNear(10000 + 270, b.y)) << "the ball's circle";

    // A second ball for the same line needs no name.
    click(10000, 15000);
    // This display click lies beyond the other end of the line, below its start at y 10000. The
    // line already has a ball, so the ball is stored by this click and the panel stays closed.
    click(10200, 8000);
    ASSERT_EQ(balls().size(), 2);
    EXPECT_EQ(balls()[1].name, QStringLiteral("X1"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(qrt95::GridBalls_Read(jobFile(QStringLiteral("Ball.d8e"))).size(), 2)
        << "a ball stored by the display click reaches the job at once";

    // The next line: the digit 2 as the first key continues the last name's letters.
    click(20000, 20000);
    click(20000, 30800);
    keyboard(2);
    // The letters of the last name X1 are kept and its number is replaced by the key, which gives
    // X2.
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("X2"));
    keyboard(39);
    EXPECT_EQ(balls().back().name, QStringLiteral("X2"));
    EXPECT_EQ(qrt95::GridBalls_Read(jobFile(QStringLiteral("Ball.d8e"))).size(), 2)
        << "a ball stored by Enter waits for the next click";
    // There is no line at this spot, so the click adds no ball, yet it brings the file from two
    // balls to three.
    click(30000, 5000);
    EXPECT_EQ(qrt95::GridBalls_Read(jobFile(QStringLiteral("Ball.d8e"))).size(), 3);

    undo();
    EXPECT_EQ(balls().size(), 2) << "undo takes the last ball off";
}

TEST_F(KjsMoreTest, TypedNamesFollowTheCaseAndAnEmptyEnterRepeatsTheLastName)
{
    // One line for each case: a name typed in the box, an empty Enter, and a cancelled entry. A
    // line that already had a ball would not open the panel.
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 20000, 10000, 0, 20000, 30000},
                   {2, 30000, 10000, 0, 30000, 30000}});
    open();
    w->Torisin->click();
    click(10000, 20000);
    click(10000, 31000);
    testsupport::typeText(w->KeyDspText, QStringLiteral("y3"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("Y3")) << "capitals while CAPS is on";
    // Return typed in the box stores the name, as key 39 does on the panel.
    testsupport::typeText(w->KeyDspText, QStringLiteral("\r"));
    ASSERT_EQ(balls().size(), 1);
    EXPECT_EQ(balls()[0].name, QStringLiteral("Y3"));

    click(20000, 20000);
    click(20000, 31000);
    keyboard(39);                             // nothing typed: the last name again
    ASSERT_EQ(balls().size(), 2);
    EXPECT_EQ(balls()[1].name, QStringLiteral("Y3"));

    click(30000, 20000);
    click(30000, 31000);
    keyboard(37);                             // CAPS off
    keyboard(16);                             // y
    // A letter as the first key replaces the last name, so the box shows y and not Y3y. A digit
    // would have kept the letters.
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("y"));
    click(30000, 31000, 2);                   // the right button cancels, panel and all
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->Command_Active(), nullptr);
    // The cancel drops the third ball and leaves the two stored ones alone.
    EXPECT_EQ(balls().size(), 2);
}

TEST_F(KjsMoreTest, DisplayClickNearABallLinesUpWithIt)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 16000, 10000, 0, 16000, 30000}});
    open();
    w->Torisin->click();
    click(10000, 20000);
    click(10000, 30800);
    keyboard(11);                             // Q
    keyboard(39);
    // Read back from the stored ball, because the click at 30800 was rounded to a pixel and the
    // check below is exact.
    const float y0 = balls()[0].y;
    click(16000, 20000);
    // At x 10200 the click is 200 from the first ball on both axes but 5800 from its own line at x
    // 16000. Being near the ball is what decides the height.
    click(16000 - 5800, y0 + 200);            // near the first ball
    keyboard(39);
    ASSERT_EQ(balls().size(), 2);
    EXPECT_EQ(balls()[1].x, 16000);
    // Without the alignment the ball would stand about 200 higher, at the clicked height. Its x
    // still comes from its own line.
    EXPECT_EQ(balls()[1].y, y0) << "the same distance along the lines";
}

TEST_F(KjsMoreTest, NameTypedForTheNextLineReplacesTheProposedText)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 20000, 10000, 0, 20000, 30000}});
    open();
    w->Torisin->click();
    const struct {
        double x;
        const char* typed;
    } lines[] = {{10000, "X1"}, {20000, "X2"}};
    // In the second pass the box already offers X1. The typed text has to replace it, or the name
    // would become X1X2.
    for (const auto& l : lines) {
        click(l.x, 20000);
        click(l.x, 31000);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        testsupport::typeText(w->KeyDspText, QString::fromUtf8(l.typed) + QStringLiteral("\r"));
        ASSERT_FALSE(w->KeyPicture->isVisible());
        EXPECT_EQ(balls().back().name, QString::fromUtf8(l.typed));
    }
}

TEST_F(KjsMoreTest, ClickOnThePlanLeavesTheKeyboardWithTheOpenNamePanel)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}});
    open();
    // Qt reports a focus widget for the active window, so the window is activated before the focus
    // is asked for below.
    w->activateWindow();
    w->Torisin->click();
    click(10000, 20000);
    click(10000, 31000);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    // Nothing lies at this point. A left click on the plan while the name is being typed must
    // neither close the panel nor keep the focus on the plan.
    testsupport::clickWithFocus(w->Picture1, testsupport::pixelOf(*w->Picture1, 25000, 5000));
    ASSERT_TRUE(w->KeyPicture->isVisible());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The keys go to whichever widget has the focus, not to the name box directly. Had the plan
    // kept the focus, the name would be lost.
    testsupport::typeText(focused, QStringLiteral("Y1\r"));
    ASSERT_FALSE(balls().isEmpty()) << "the typed name reached the panel";
    EXPECT_EQ(balls().back().name, QStringLiteral("Y1"));
}

TEST_F(KjsMoreTest, TextTypedIntoTheBoxCountsOnlyWithReturnInTheBox)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 20000, 10000, 0, 20000, 30000}});
    open();
    w->Torisin->click();
    click(10000, 20000);
    click(10000, 31000);
    keyboard(31);                             // X
    keyboard(1);
    keyboard(39);
    click(20000, 20000);
    click(20000, 31000);
    // The text ends without a return, so the box has not handed it over when the panel's Enter is
    // pressed.
    testsupport::typeText(w->KeyDspText, QStringLiteral("Q7"));
    keyboard(39);                             // the panel's Enter: nothing came from its keys
    ASSERT_EQ(balls().size(), 2);
    // The panel's Enter counts what its own keys entered. None was pressed for this line, so Q7 is
    // dropped and the name X1 is repeated.
    EXPECT_EQ(balls()[1].name, QStringLiteral("X1")) << "the last name again";
    EXPECT_EQ(stepOf<GridNameCommand>(*w), Step::PickLine);
    EXPECT_EQ(prompt(), QStringLiteral(" 線を指示して下さい。"));
}

TEST_F(KjsMoreTest, AClickOnThePlanKeepsTheLastNameOfferedForReplacing)
{
    writeJobLines({{2, 10000, 10000, 0, 10000, 30000}, {2, 20000, 10000, 0, 20000, 30000}});
    open();
    w->activateWindow();
    w->Torisin->click();
    click(10000, 20000);
    click(10000, 31000);
    testsupport::typeText(w->KeyDspText, QStringLiteral("X4\r"));
    ASSERT_EQ(balls().back().name, QStringLiteral("X4"));

    click(20000, 20000);
    click(20000, 31000);
    // The box opens with the last name in it. This must hold before the click, or the check for
    // the selected text would prove nothing.
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("X4"));
    testsupport::clickWithFocus(w->Picture1, testsupport::pixelOf(*w->Picture1, 25000, 5000));
    ASSERT_EQ(QApplication::focusWidget(), w->KeyDspText);
    // Typing over a selection replaces it. If the focus came back without the selection, Y1 would
    // be added to the offered X4.
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("X4")) << "offered again with the focus";
    testsupport::typeText(QApplication::focusWidget(), QStringLiteral("Y1\r"));
    ASSERT_EQ(balls().size(), 2);
    EXPECT_EQ(balls().back().name, QStringLiteral("Y1")) << "not X4Y1";
}
