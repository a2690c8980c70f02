// The drawn column in the window: temporary lines from grid lines at typed distances, closed
// into a part that goes to the floor's column files.
#include "clm_window_fixture.h"

#include "plan/column/clm_drawn_cmd.h"
#include "support/want_texts.h"

using namespace clmwin;
using Step = plan::ClmDrawnCmd::Step;

namespace {

class ClmDrawnWindowTest : public ClmWindowTest {
protected:
    // One temporary line: the grid line picked at (gx, gy), the side at (sx, sy), the distance typed
    // ("" takes the distance offered).
    void kariLine(double gx, double gy, double sx, double sy, const QString& distance)
    {
        click(gx, gy);
        ASSERT_EQ(prompt(), QStringLiteral("柱線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
        move(sx, sy);
        click(sx, sy);
        ASSERT_EQ(prompt(), QStringLiteral("柱線までの距離を入力(例→1200[Ret])。"));
        ASSERT_TRUE(w->CalcPicture->isVisible());
        keys(distance);
        enter();
    }
    // The first `count` sides of the 600 × 600 square about the grid crossing (10000, 10000).
    void squareSides(int count)
    {
        const double sides[4][4] = {
            {10000, 13000, 9000, 13000}, {10000, 13000, 11000, 13000}, {13000, 10000, 13000, 9000}, {13000, 10000, 13000, 11000}};
        for (int i = 0; i < count; ++i)
            kariLine(sides[i][0], sides[i][1], sides[i][2], sides[i][3], QStringLiteral("300"));
    }
    int kariSu() const { return w->Drawn->Kari.kariSu(); }
};

} // namespace

TEST_F(ClmDrawnWindowTest, FourTemporaryLinesCloseIntoAPartWrittenToTheFloor)
{
    open();
    w->MnuSakuzuCLM->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuCLM);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    kariLine(10000, 13000, 9000, 13000, QStringLiteral("300"));
    EXPECT_FALSE(w->MnuToJyokai->Enabled()) << "a grid pick locks the menus";
    kariLine(10000, 13000, 11000, 13000, QStringLiteral("300"));
    EXPECT_FALSE(w->KariEndCom->isVisible());
    kariLine(13000, 10000, 13000, 9000, QStringLiteral("300"));
    EXPECT_TRUE(w->KariEndCom->isVisible()) << "shown once three lines stand";
    // Enter alone takes the distance offered, that of the line two before.
    kariLine(13000, 10000, 13000, 11000, QString());
    ASSERT_EQ(kariSu(), 4);
    EXPECT_FLOAT_EQ(w->Drawn->Kari.lines[3].line.y1, 10300);
    EXPECT_TRUE(colourNear(9700, 12000, 0x808000)) << "temporary lines in olive";

    testsupport::click(w->KariEndCom, QPoint(3, 3));
    EXPECT_EQ(kariSu(), 0);
    EXPECT_EQ(w->Drawn->step(), Step::PickGridLine);
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuCLM) << "the command goes on";
    EXPECT_TRUE(w->MnuToJyokai->Enabled());
    EXPECT_FALSE(colourNear(9700, 12000, 0x808000)) << "the lines are taken off";
    EXPECT_TRUE(colourNear(9700, 10000, plan::kClmFreePartColour));

    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.partSu(), 1);
    const plan::ColumnPartRec& p = f.part(1);
    EXPECT_EQ(p.TogoFlag, 0);
    ASSERT_EQ(p.Edges.size(), 4u);
    EXPECT_FLOAT_EQ(p.Edges[0].e.x1, 10300);
    EXPECT_FLOAT_EQ(p.Edges[0].e.y1, 10300);
    EXPECT_FLOAT_EQ(p.Edges[1].e.x1, 9700);
    EXPECT_FLOAT_EQ(p.Edges[2].e.y1, 9700);

    // Named, the part becomes a column of the floor's files.
    w->MnuCLMname->click();
    click(10100, 10150);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C"));
    testsupport::click(&w->KeyCom(1), QPoint(3, 3));
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));   // Return
    const plan::ClmFloorData named = jobFloor(1);
    ASSERT_EQ(named.clmSu(), 1);
    EXPECT_EQ(named.column(1).Name, QStringLiteral("C1"));
    EXPECT_NEAR(named.column(1).Menseki, 0.36f, 1e-6);
    EXPECT_EQ(named.column(1).Parts, std::vector<int16_t>{1});
}

TEST_F(ClmDrawnWindowTest, UndoGivesBackTheFloorBeforeTheClosing)
{
    open();
    w->MnuSakuzuCLM->click();
    squareSides(4);
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    ASSERT_EQ(w->Floor.partSu(), 1);
    wari(5);
    EXPECT_EQ(w->Floor.partSu(), 0);
}

TEST_F(ClmDrawnWindowTest, RightButtonStepsBack)
{
    open();
    w->MnuSakuzuCLM->click();
    squareSides(3);
    ASSERT_TRUE(w->KariEndCom->isVisible());

    // A picked grid line is given back; the lines stay.
    click(13000, 10000);
    ASSERT_EQ(w->Drawn->step(), Step::PickSide);
    click(13000, 10000, 2);
    EXPECT_EQ(w->Drawn->step(), Step::PickGridLine);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(kariSu(), 3);
    EXPECT_TRUE(w->MnuToJyokai->Enabled());

    // At step 0 each right click takes the last line away; without lines the command ends.
    click(5000, 5000, 2);
    EXPECT_EQ(kariSu(), 2);
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_FALSE(colourNear(12000, 9700, 0x808000));
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuCLM);
    click(5000, 5000, 2);
    click(5000, 5000, 2);
    EXPECT_EQ(kariSu(), 0);
    click(5000, 5000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(ClmDrawnWindowTest, RefusedDistancesAndTheLineLimit)
{
    open();
    w->MnuSakuzuCLM->click();
    kariLine(10000, 13000, 9000, 13000, QStringLiteral("300"));
    kariLine(10000, 13000, 9000, 13000, QStringLiteral("300"));
    EXPECT_EQ(kariSu(), 1);
    EXPECT_EQ(prompt(), QStringLiteral("柱線までの距離を入力(例→575[Ret])。"));
    EXPECT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("500"));
    enter();
    EXPECT_EQ(kariSu(), 2);
    EXPECT_FLOAT_EQ(w->Drawn->Kari.lines[1].line.x1, 9500);

    kariLine(13000, 10000, 13000, 9000, QStringLiteral("6000"));
    EXPECT_EQ(kariSu(), 2);
    EXPECT_EQ(w->Drawn->step(), Step::PickGridLine);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    // The store holds 64 lines: a further grid pick is refused with a message.
    while (kariSu() < 64)
        w->Drawn->Kari.add(w->Drawn->Kari.lines[0], QStringLiteral("300"));
    testsupport::dialogs().answer(vbui::vbOK);
    click(13000, 10000);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱作図エラー"));
    EXPECT_EQ(w->Drawn->step(), Step::PickGridLine);
}

TEST_F(ClmDrawnWindowTest, TurningAboutAGridCrossingShowsTheAngle)
{
    open();
    w->MnuSakuzuCLM->click();
    click(10000, 13000);
    move(10000, 10000);
    click(10000, 10000);   // the crossing on the picked line: the rotation centre
    ASSERT_EQ(w->Drawn->step(), Step::PickTurnedSide);
    EXPECT_EQ(prompt(), QStringLiteral("柱線の方向を指示"));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    // The perpendicular guide of a vertical line points along +x; 10 degrees anticlockwise gives 15.
    const double a = 10 * 3.14159265 / 180;
    move(10000 + 3000 * std::cos(a), 10000 + 3000 * std::sin(a));
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("15度"));
    move(10000 + 3000 * std::cos(-45 * 3.14159265 / 180), 10000 + 3000 * std::sin(-45 * 3.14159265 / 180));
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("45度"));
    click(12000, 8000);
    keys(QStringLiteral("0"));
    enter();
    ASSERT_EQ(kariSu(), 1);
    // The line through the centre turned by -45 degrees from the vertical.
    const qrt95::LineArc& l = w->Drawn->Kari.lines[0].line;
    EXPECT_NEAR((l.y2 - l.y1) / (l.x2 - l.x1), 1.0, 1e-3);
    EXPECT_FALSE(w->LabelKaku->isVisible());
}

// The angle label stands just right of the prompt of the turn, from the crossing click on and
// whether or not a pointer move changes the angle.
TEST_F(ClmDrawnWindowTest, TheAngleLabelStandsJustRightOfTheTurnPrompt)
{
    open();
    w->MnuSakuzuCLM->click();
    click(10000, 13000);
    move(10000, 10000);
    click(10000, 10000);
    ASSERT_EQ(prompt(), QStringLiteral("柱線の方向を指示"));
    auto promptEnd = [&] { return w->CMDIfmLabel->Left() + w->CMDIfmLabel->Width(); };
    EXPECT_NEAR(w->LabelKaku->Left(), promptEnd(), 1) << "at the crossing click";
    const double deg = 3.14159265 / 180;
    for (double a : {10.0, 12.0, 40.0}) {   // 15, 15 again, 30
        SCOPED_TRACE(a);
        move(10000 + 3000 * std::cos(a * deg), 10000 + 3000 * std::sin(a * deg));
        EXPECT_NEAR(w->LabelKaku->Left(), promptEnd(), 1);
    }
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("30度"));
}

TEST_F(ClmDrawnWindowTest, FiveLinesOfOneCrossingAreClosedByPickingTheVertices)
{
    open();
    w->MnuSakuzuCLM->click();
    squareSides(4);
    kariLine(10000, 13000, 11000, 13000, QStringLiteral("600"));
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    ASSERT_EQ(w->Drawn->step(), Step::PickVertices);
    EXPECT_EQ(prompt(), QStringLiteral("柱の始点、終点を指示して下さい。"));
    EXPECT_EQ(w->Drawn->Pick.kouten.size(), 6u);
    EXPECT_EQ(w->Floor.partSu(), 0);

    click(9710, 9690);
    click(10300, 9700);
    click(10590, 9710);   // in a row with the last two: ignored
    click(9700, 9700);    // a vertex taken twice: ignored
    EXPECT_EQ(w->Drawn->Pick.choten.size(), 2u);
    click(10300, 10300);
    EXPECT_EQ(w->Drawn->Pick.choten.size(), 3u);
    // The right button takes vertices back one by one.
    for (int k = 0; k < 3; ++k)
        click(12000, 12000, 2);
    ASSERT_TRUE(w->Drawn->Pick.choten.empty());
    EXPECT_EQ(w->Drawn->step(), Step::PickVertices);

    click(9700, 9700);
    click(10600, 9700);
    click(10600, 10300);
    click(9700, 9700);    // the first again after only three: not a closing
    EXPECT_EQ(w->Drawn->Pick.choten.size(), 3u);
    click(9700, 10300);
    click(9700, 9700);
    EXPECT_EQ(w->Drawn->step(), Step::PickGridLine);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(w->Drawn->Kari.kariSu(), 0);
    EXPECT_FALSE(colourNear(10600, 12000, 0x808000)) << "the temporary lines are taken off";
    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.partSu(), 1);
    ASSERT_EQ(f.part(1).Edges.size(), 4u);
    EXPECT_FLOAT_EQ(f.part(1).Edges[1].e.x1, 10600);
    EXPECT_FLOAT_EQ(f.part(1).Edges[2].e.y1, 10300);
}

TEST_F(ClmDrawnWindowTest, KeypadKeyPointsTheSideAtThePointerAndStartsTheDistance)
{
    open();
    w->MnuSakuzuCLM->click();
    click(10000, 13000);
    move(11000, 13000);
    testsupport::pressKey(w->Picture1, 99);   // keypad 3
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("柱線までの距離を入力(例→1200[Ret])。"));
    keys(QStringLiteral("00"));
    enter();
    ASSERT_EQ(kariSu(), 1);
    EXPECT_FLOAT_EQ(w->Drawn->Kari.lines[0].line.x1, 10300);
}
