// 作図壁 with its direction turned about a grid point of the reference line, and the thickness
// side turned over with an arrow key.
#include "wall_window_fixture.h"

#include "plan/wall/wall_drawn_cmd.h"

using namespace wallwin;

class WallTurnTest : public WallWindowTest {
protected:
    void SetUp() override
    {
        WallWindowTest::SetUp();
        open();
        w->SakuzuWall->click();
    }
    plan::SakuzuWallCommand* sakuzu() const { return w->Command_As<plan::SakuzuWallCommand>(); }
    void key(int code) { testsupport::pressKey(w->Picture1, code); }
};

TEST_F(WallTurnTest, DirectionTurnedAboutAGridCrossingOfTheReferenceLine)
{
    click(13000, 10000);   // the grid line y = 10000
    ASSERT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickDirection);
    click(10010, 16990);   // the grid crossing (10000, 17000), off the reference line: not taken
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickDirection);

    click(16020, 10010);   // the crossing (16000, 10000): the pivot
    ASSERT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::TurnDirection);
    EXPECT_EQ(prompt(), QStringLiteral("壁線の方向を指示"));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    EXPECT_LE(w->CMDIfmLabel->Left() + w->CMDIfmLabel->Width(), w->LabelKaku->Left() + 1);

    move(18000, 12100);    // 46° from +x: the guide stands at 90°, so a turn of 45°
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("45度"));
    // With the angle shown, the prompt stands a tenth of the command name's width right of it
    // and the angle label right after the prompt.
    const double nameLeft = w->CMDdspLabel->Left(), nameWidth = w->CMDdspLabel->Width();
    ASSERT_GT(nameWidth, 0);
    EXPECT_NEAR(w->CMDIfmLabel->Left(), nameLeft + 1.1 * nameWidth, 1);
    EXPECT_NEAR(w->LabelKaku->Left(), w->CMDIfmLabel->Left() + w->CMDIfmLabel->Width(), 1);
    move(18000, 13000);
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("30度"));
    // The right button returns to picking the pivot or the side.
    click(18000, 13000, 2);
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickDirection);
    EXPECT_FALSE(w->LabelKaku->isVisible());
    EXPECT_TRUE(colourNear(13000, 10000, plan::kWallRed)) << "the reference line as picked";

    click(16000, 10000);
    move(18000, 12100);
    click(18000, 12100);
    EXPECT_EQ(prompt(), QStringLiteral("壁面までの距離を入力して下さい。"));
    EXPECT_FALSE(w->LabelKaku->isVisible());
    type(QStringLiteral("0"));
    move(16000, 13000);
    click(16000, 13000);
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    const qrt95::LineArc& f = w->Kari.sets[0].side1;
    EXPECT_NEAR(std::fabs(double(f.y2) - f.y1), std::fabs(double(f.x2) - f.x1), 1) << "the face runs at 45°";
    // It runs through the pivot.
    const double t = (16000.0 - f.x1) / (double(f.x2) - f.x1);
    EXPECT_NEAR(f.y1 + t * (double(f.y2) - f.y1), 10000, 1);
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickReference);
}

// From the pivot click on, before any pointer move, the angle label stands at the right end of
// the step's prompt, not of the longer prompt before it.
TEST_F(WallTurnTest, TheAngleLabelStandsJustRightOfThePromptFromTheTurnsStart)
{
    click(13000, 10000);
    ASSERT_EQ(prompt(), QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    click(16020, 10010);
    ASSERT_EQ(prompt(), QStringLiteral("壁線の方向を指示"));
    ASSERT_TRUE(w->LabelKaku->isVisible());
    EXPECT_NEAR(w->LabelKaku->Left(), w->CMDIfmLabel->Left() + w->CMDIfmLabel->Width(), 1);
}

TEST_F(WallTurnTest, KeysTakeTheTurnedDirectionAndAnArrowKeyTurnsTheThicknessSide)
{
    click(13000, 17000);   // the grid line y = 17000
    click(10000, 17000);   // pivot on the crossing (10000, 17000)
    move(12000, 19000);
    ASSERT_EQ(w->LabelKaku->Caption(), QStringLiteral("45度"));
    key(13);               // Enter at the pointer: the side of the turned direction
    EXPECT_EQ(prompt(), QStringLiteral("壁面までの距離を入力して下さい。"));
    type(QStringLiteral("0"));
    ASSERT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickWidthSide);
    move(12000, 16000);
    key(13);
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    const qrt95::LineArc& turned = w->Kari.sets[0].side1;
    EXPECT_NEAR(std::fabs(double(turned.y2) - turned.y1), std::fabs(double(turned.x2) - turned.x1), 1)
        << "Enter keeps the turn";

    // A plain set to see the sides: the first face on y = 17000.
    click(13000, 17000);
    move(12500, 16000);
    click(12500, 16000);
    type(QStringLiteral("0"));
    move(12500, 16500);    // the arrow points at the line from below
    key(38);               // up: the arrow turns to the other side
    key(13);
    EXPECT_EQ(prompt(), QStringLiteral("壁厚を入力して下さい。"));
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 2u);
    EXPECT_NEAR(w->Kari.sets[1].side2.y1, 17200, 0.5) << "the thickness on the side the arrow was turned to";
}

// At the thickness side the arrow keys turn the arrow over; no typed character does, nor does
// one take the side as the keypad's keys and Enter do.
TEST_F(WallTurnTest, TypedCharactersLeaveTheThicknessSideAsShown)
{
    click(13000, 17000);
    move(12500, 16000);
    click(12500, 16000);
    type(QStringLiteral("0"));
    move(12500, 16500);
    ASSERT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickWidthSide);
    constexpr int kSideArrowBand = 7;   // where the drawing commands show the side arrow
    const qrt95::XorFigure shown = w->Band(kSideArrowBand).figure();
    ASSERT_EQ(shown.kind, qrt95::XorFigure::kArrow);
    w->Picture1->SetFocus();
    for (QChar ch : testsupport::typedCharacters()) {
        testsupport::typeKey(ch);
        const qrt95::XorFigure now = w->Band(kSideArrowBand).figure();
        EXPECT_EQ(now.x1, shown.x1) << QString(ch).toStdString();
        EXPECT_EQ(now.y1, shown.y1) << QString(ch).toStdString();
        EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickWidthSide) << QString(ch).toStdString();
    }
    key(13);
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_NEAR(w->Kari.sets[0].side2.y1, 16800, 0.5) << "the thickness on the side first shown";
}
