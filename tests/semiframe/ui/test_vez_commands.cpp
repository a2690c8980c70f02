// The semi-frame wall window's commands with real clicks and keys on a small job: the columns at
// the four grid crossings (x 10000 and 16000, y 10000 and 17000), the menus starting the
// commands, the drawn walls from provisional to solid lines, heights, the right button.
#include "semiframe/commands/vez_command_names.h"
#include "semiframe/commands/vez_drawn_cmd.h"
#include "semiframe/commands/vez_pick_cmds.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include "platform/ui/screen.h"

#include <functional>
#include "support/want_texts.h"

namespace vezcmd_test {

using semiframe::frmJnVuvWall;

// The path has no drive letter: setUpWindowJob takes it as it stands, while the LINE.d8e path
// further down puts D: in front. It must end in a backslash, since the file name is appended
// directly.
const QString kDrawJobFolder = QStringLiteral("\\data\\d8e_002_準躯体壁作図\\");

// SetUp only puts the job on disk; each test opens the window itself, through open or
// openWithKind. Walls, openings and sheets a test needs on its floor are therefore written before
// that call, so that the window finds them when it opens.
class VezCommandsTest : public winfix::PlanWindowTest<frmJnVuvWall> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kDrawJobFolder, QStringLiteral("準躯体壁作図"), 27, {});
        qrt95::JobSettings& s = qrt95::jobSettings();
        // One storey and the roof: floor 1, and floor 2 named R. Both get a height of 3000 and
        // their own columns, so a test can go up to floor 2 and back, and the roof test finds the
        // top floor at number 2.
        s.TijoSu = QStringLiteral("1");
        s.KaiSu = 1;
        s.KaiName(2) = QStringLiteral("R");
        for (int floor = 1; floor <= 2; ++floor) {
            s.KaiHeight(floor) = QStringLiteral("3000");
            winfix::writeCrossingColumns(floor);
        }
        qrt95::VuvSyoki_Write(s, false, false);
        // The job's grid and a circle of 2000 about (13000, 13500).
        testsupport::writeCp932File(QStringLiteral("D:") + kDrawJobFolder + QStringLiteral("LINE.d8e"),
                                    QStringList{QStringLiteral("2,10000,5000,0,10000,25000,0"),
                                                QStringLiteral("2,16000,5000,0,16000,25000,0"),
                                                QStringLiteral("2,5000,10000,0,25000,10000,0"),
                                                QStringLiteral("2,5000,17000,0,25000,17000,0"),
                                                QStringLiteral("3,13000,13500,2000,0,360,0")});
    }
    // The window holds this command object whether or not the command is running, so a test can
    // still read its lists after the command has ended and see that they are empty.
    semiframe::VezSakuzuWallCommand& drawn() const { return *w->VezDrawnCmd; }
    // One button ends both stages. While provisional lines are drawn it turns them into cross
    // points, and in the solid line stage it makes the walls, so a complete drawing calls this
    // twice.
    void kariEnd() { testsupport::click(w->KariEndCom, QPoint(3, 3)); }
    void drawnScreens(QSize screen);
    // One provisional line: the grid line under `pick`, the side of the face and its distance,
    // the side of the thickness and the thickness ("" takes the one offered).
    void kariLine(qrt95::PlanPoint pick, qrt95::PlanPoint side, const QString& distance, qrt95::PlanPoint thickSide,
                  const QString& thick)
    {
        // The five entries follow the command's steps in order: base line, direction, distance,
        // thickness side, thickness. For example {13000, 10000}, up, 1000, up, 120 gives faces at
        // y 11000 and 11120. The moves go before the clicks as with a hand on the mouse; the steps
        // also go forward on clicks alone, as the table in TheRightButtonStepsTheDrawingBack
        // shows.
        click(pick.x, pick.y);
        move(side.x, side.y);
        click(side.x, side.y);
        type(distance);
        move(thickSide.x, thickSide.y);
        click(thickSide.x, thickSide.y);
        type(thick);
    }
    // A magnifier of the lower left column, away from the clicks of the drawing; W+ ended.
    void openMagnifier()
    {
        w->ComMakeWindow_Click();
        // The first two clicks frame the part to enlarge, 1500 by 1500 about the column at (10000,
        // 10000); the next two frame the place for the window, 3000 by 3000. That place ends at y
        // 13000, so right clicks at (20000, 20000) still reach the canvas.
        click(9500, 9500);
        click(11000, 11000);
        click(20000, 10000);
        click(23000, 13000);
        // A failed ASSERT returns from this helper only, not from the test that called it. Callers
        // therefore ask HasFatalFailure afterwards and return themselves, or they would go on
        // without a magnifier.
        ASSERT_TRUE(w->PicWindow(1).isVisible());
        w->WariCom_Click(int(qrt95::ViewButton::Redraw)); // ends W+, which waits for a second window
        ASSERT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);
    }
    void openWithKind(const char* control)
    {
        // The order matters: the kind menus belong to the window, so it must be open before one
        // can be looked up and clicked.
        open();
        kind(control)->onClick();
    }
    // KindMenus runs parallel to kVezKindItems, so the index found by name in the one picks the
    // menu item in the other. An unknown name gives null, and the callers use the result at once,
    // so the name must be one from that table.
    vbui::MenuItem* kind(const char* control) const
    {
        for (size_t i = 0; i < semiframe::kVezKindItems.size(); ++i)
            if (QString::fromUtf8(semiframe::kVezKindItems[i].name) == QString::fromUtf8(control))
                return w->KindMenus[i];
        return nullptr;
    }
    // This reads the file anew at each call, so it shows what was really saved. What the window
    // holds in memory is w->Floor.plan.walls, and several tests compare the two.
    std::vector<qrt95::VezWallRec> wallFile(int floor = 1) const { return qrt95::VezWallFile_Read(floor).recs; }
    void writeWalls(const std::vector<qrt95::VezWallRec>& walls, int floor = 1)
    {
        // MayRewrite::Yes lets the test replace a wall file that is already there. A status other
        // than Written ends the helper with a fatal failure.
        ASSERT_EQ(qrt95::VezWallFile_Write(floor, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    }
    // A straight level wall with its centre line at y and a face half the thickness to each side:
    // y 13000 with t 100 gives faces at 12950 and 13050. The third number of each line is its
    // radius, 0 for a straight one. A click at y 13010 thus falls inside the wall, one at 14000
    // beside it.
    static qrt95::VezWallRec heightWallAlongX(const char* kind, float x1, float x2, float y, int16_t t)
    {
        qrt95::VezWallRec v;
        v.Thick = t;
        v.KindText = kind;
        v.Cen = {x1, y, 0, x2, y};
        v.Face1 = {x1, y - t / 2.0f, 0, x2, y - t / 2.0f};
        v.Face2 = {x1, y + t / 2.0f, 0, x2, y + t / 2.0f};
        return v;
    }
};

TEST_F(VezCommandsTest, TheMenusStartTheirCommandsWithNameAndPrompt)
{
    // The height menu needs a floor with walls: FullListsAreRefusedBeforeAnythingIsAdded looks for
    // it to be enabled once a wall has been made. So one wall is written before the window opens.
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100)});
    openWithKind("mnuCB100");
    struct Case {
        // A pointer to member names the menu without needing a window, and the loop applies it to
        // the open one. A further command takes one more row with its name and first prompt.
        vbui::MenuItem* frmJnVuvWall::*menu;
        QString cmd, prompt;
    } cases[] = {
        {&frmJnVuvWall::mnuJnktyWallSunpo, want::kCmdWallSunpo, QStringLiteral("準躯体壁を指示(中止→[清]ｸﾘｯｸ)")},
        {&frmJnVuvWall::mnuJnVuvWallheight, want::kCmdWallHeight, QStringLiteral("壁高さ入力する壁を指示。")},
    };
    for (const Case& c : cases) {
        (w->*c.menu)->onClick();
        EXPECT_EQ(w->Command_Name(), c.cmd);
        EXPECT_EQ(w->CMDdspLabel->Caption(), QLatin1Char(' ') + c.cmd + QLatin1Char(' '));
        EXPECT_EQ(prompt(), c.prompt);
        // The right button ends a command that still stands at its first step and leaves the
        // chosen kind alone. The next row can therefore start its command at once, without
        // choosing a kind again.
        click(30000, 30000, 2);
        EXPECT_TRUE(w->Command_Name().isEmpty());
        EXPECT_EQ(prompt(), want::kIdlePrompt) << "the kind stays chosen";
    }
}

TEST_F(VezCommandsTest, ARightClickWithNoCommandGivesUpTheKind)
{
    openWithKind("mnuALCt100w600");
    // Checked before the click, so that the disabled menu at the end is known to come from giving
    // up the kind and not from a menu that was never enabled.
    EXPECT_TRUE(w->mnuSakuzuJnVuvKabe->Enabled());
    click(30000, 30000, 2);
    EXPECT_TRUE(w->VezKind.isEmpty());
    EXPECT_FALSE(w->LabelJnkty->Visible());
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF);
    EXPECT_FALSE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled());
}

TEST_F(VezCommandsTest, WallHeightByOneClickAndTheCalculator)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100), heightWallAlongX("ALC100H2100", 10300, 15700, 15000, 100)});
    openWithKind("mnuCB100");
    w->mnuJnVuvWallheight->onClick();
    // Both walls run from x 10300 to 15700 at y 13000 and 15000, so y 14000 is 950 from the nearer
    // face of each. A miss leaves the command waiting with the same prompt and no calculator.
    click(13000, 14000);   // beside every wall
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral("壁高さ入力する壁を指示。"));
    click(13000, 13010);
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral("準躯体壁高さを入力(例2250[Ret])"));
    // Qt stacks sibling widgets in the order of the parent's child list, with later ones on top. A
    // smaller index for the label therefore means that the calculator covers it.
    const QObjectList stack = w->Picture1->children();
    EXPECT_LT(stack.indexOf(w->LabelJnkty), stack.indexOf(w->CalcPicture)) << "the kind label under the calculator";
    type(QStringLiteral("0"));
    EXPECT_TRUE(w->Calc_Shown()) << "a height of 0 is not taken";
    // The refused 0 does not close the calculator. Its shared text is emptied by hand so that the
    // next entry starts from nothing and 2400 is read alone.
    qrt95::formState().CalcText.clear();
    type(QStringLiteral("2400"));
    EXPECT_FALSE(w->Calc_Shown());
    // The height is kept in the kind text as H and the number after the kind: CB100 becomes
    // CB100H2400. An H part that is already there is exchanged, not added to, so ALC100H2100
    // becomes ALC100H2250 below.
    EXPECT_EQ(wallFile()[0].KindText, QStringLiteral("CB100H2400"));
    // An earlier height is replaced.
    click(13000, 15010);
    type(QStringLiteral("2250"));
    EXPECT_EQ(wallFile()[1].KindText, QStringLiteral("ALC100H2250"));
    // Taking a height leads back to picking a wall and does not end the command, which is why the
    // second wall could be clicked without the menu.
    EXPECT_EQ(w->Command_As<semiframe::VezWallHeightCommand>()->step(), semiframe::VezWallHeightCommand::Step::PickWall);
    // The undo gives the last height back.
    w->Undo_Run();
    EXPECT_EQ(w->Floor.plan.walls[1].KindText, QStringLiteral("ALC100H2100"));
}

// Follows one drawing through both stages to the file: three provisional lines, the two points
// where they cross, one solid line between those, and the wall made of it. The prompts are checked
// on the way because they tell which step the command has reached.
TEST_F(VezCommandsTest, DrawnWallFromProvisionalToSolidLinesIntoTheFile)
{
    openWithKind("mnuCB120");
    w->mnuSakuzuJnVuvKabe->onClick();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_FALSE(w->KariEndCom->isVisible());

    // On the grid line y = 10000, the face 1000 above it, the thickness above the face.
    click(13000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    move(12500, 10800);
    click(12500, 10800);
    EXPECT_EQ(prompt(), QStringLiteral("壁面までの距離を入力して下さい。"));
    type(QStringLiteral("1000"));
    EXPECT_EQ(prompt(), QStringLiteral("壁厚の方向を指示して下さい。"));
    move(12500, 11500);
    click(12500, 11500);
    EXPECT_EQ(prompt(), QStringLiteral("壁厚を確認して下さい。"));
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("120")) << "the kind's thickness offered";
    // 100 is refused for a kind of 120, and 120 is put back into the entry. The empty entry that
    // follows accepts it, and only then is the provisional line added.
    type(QStringLiteral("100"));
    ASSERT_TRUE(w->Calc_Shown()) << "another thickness than the kind's is offered back";
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("120"));
    type(QString());
    ASSERT_EQ(drawn().VezKariLines().size(), 1u);
    const qrt95::ProvisionalMember k = drawn().VezKariLines()[0];
    // The numbers from the base line at y 10000: the distance 1000 upwards puts the first face at
    // 11000, the thickness 120 upwards the second at 11120, and the centre halfway between them at
    // 11060.
    EXPECT_EQ(k.width, 120);
    EXPECT_NEAR(k.side1.y1, 11000, 0.5);
    EXPECT_NEAR(k.side2.y1, 11120, 0.5);
    EXPECT_NEAR(k.centre.y1, 11060, 0.5);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->KariEndCom->Caption(), want::kKariLinesEnd);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    // A stop line of thickness 0 at x = 12000, and a wall line whose centre is at x = 14940.
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariLine({16000, 13000}, {15500, 12000}, QStringLiteral("1000"), {14500, 12000}, QString());
    ASSERT_EQ(drawn().VezKariLines().size(), 3u);
    EXPECT_EQ(drawn().VezKariLines()[1].width, 0);
    EXPECT_NEAR(drawn().VezKariLines()[1].centre.x1, 12000, 0.5);
    EXPECT_NEAR(drawn().VezKariLines()[2].centre.x1, 14940, 0.5);

    // 壁仮線終了: the cross points on the first line.
    kariEnd();
    EXPECT_EQ(w->Command_Name(), want::kCmdJituLine);
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral(" 壁実線作図 "));
    EXPECT_EQ(w->KariEndCom->Caption(), want::kJituLinesEnd);
    EXPECT_EQ(w->KariEndCom->BackColor(), 0x80FFFF);
    EXPECT_FALSE(w->KariEndCom->isVisible()) << "until the first solid line";
    EXPECT_EQ(prompt(), QStringLiteral("壁始点を指示して下さい"));
    // The two upright lines cross the level one at (12000, 11060) and (14940, 11060). They are
    // parallel to each other, so three lines give two points, not three.
    ASSERT_EQ(drawn().VezCrossPts().size(), 2u);

    // The solid line between them.
    click(13000, 11060);   // on no cross point: nothing
    EXPECT_EQ(prompt(), QStringLiteral("壁始点を指示して下さい"));
    // The clicks are 10 off the points in each direction, as a hand would be, while the wall read
    // back later begins at 12000 and ends at 14940 within 0.5. The cross point counts, not the
    // place clicked.
    click(12010, 11070);
    EXPECT_EQ(prompt(), QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"));
    move(13500, 11060);
    click(14950, 11050);
    ASSERT_EQ(drawn().VezJituLines().size(), 1u);
    EXPECT_EQ(prompt(), QStringLiteral(" 壁の始点を指示。"));
    EXPECT_TRUE(w->KariEndCom->isVisible());

    // 壁実線終了: the wall in the file, the command back at its first step with empty lists.
    kariEnd();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(w->KariEndCom->Caption(), want::kKariLinesEnd);
    EXPECT_FALSE(w->KariEndCom->isVisible());
    // All three lists must be empty here, for the command stands at its first step again and a
    // line left over would go into the next drawing.
    EXPECT_TRUE(drawn().VezKariLines().empty() && drawn().VezCrossPts().empty() && drawn().VezJituLines().empty());
    const std::vector<qrt95::VezWallRec> file = wallFile();
    ASSERT_EQ(file.size(), 1u);
    const qrt95::VezWallRec& v = file[0];
    EXPECT_EQ(v.KindText, QStringLiteral("CB120"));
    EXPECT_EQ(v.Thick, 120);
    EXPECT_NEAR(v.Cen.x1, 12000, 0.5);
    EXPECT_NEAR(v.Cen.x2, 14940, 0.5);
    EXPECT_NEAR(v.Cen.y1, 11060, 0.5);
    EXPECT_NEAR(v.Face1.y1, 11000, 0.5);
    EXPECT_NEAR(v.Face2.y2, 11120, 0.5);
    // The plan in memory and the file must agree after the walls are made. The copy in file is
    // kept for the comparison after the floor has been left and entered again.
    EXPECT_EQ(w->Floor.plan.walls, file);

    // Read again on coming back to the floor: the same.
    w->mnuToJyokai->onClick();
    w->mnuToKakai->onClick();
    EXPECT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->Floor.plan.walls, file);
}

// A refused thickness typed on the keyboard leaves the calculator open with the entry, or with
// the kind's own thickness offered back; a wooden wall of 50 is drawn.
TEST_F(VezCommandsTest, ARefusedThicknessStaysInTheCalculator)
{
    struct Case {
        // The thicknesses are refused in two ways. 49 and 30 stay in the entry as typed, while 100
        // for a kind of 120 is replaced by 120, so each row names the text expected afterwards.
        const char* kind;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"mnuWDt45a300", "49", "49"},
        {"mnuCB120", "30", "30"},
        {"mnuCB120", "100", "120"},
    };
    open();
    for (const Case& c : cases) {
        // The steps up to the thickness are written out because kariLine would type the thickness
        // too. Here it has to go by real key events into the entry of the calculator, with the
        // carriage return at the end to enter it.
        kind(c.kind)->onClick();
        w->mnuSakuzuJnVuvKabe->onClick();
        click(13000, 10000);
        move(12500, 10800);
        click(12500, 10800);
        type(QStringLiteral("1000"));
        move(12500, 11500);
        click(12500, 11500);
        ASSERT_TRUE(w->Calc_Shown()) << c.kind;
        testsupport::pressKey(w->CalcDspCombo, 8);
        testsupport::typeText(w->CalcDspCombo->lineEdit(), QString::fromUtf8(c.typed) + QLatin1Char('\r'));
        EXPECT_TRUE(w->Calc_Shown()) << c.kind << " " << c.typed;
        EXPECT_EQ(w->CalcDspCombo->Text(), QString::fromUtf8(c.shown)) << c.kind << " " << c.typed;
        EXPECT_TRUE(drawn().VezKariLines().empty()) << c.kind << " " << c.typed;
        // Leaves the refused drawing behind, so that the next row begins with its own kind and a
        // new command, with no calculator open.
        w->Return_Menu();
    }
    kind("mnuWDt45a300")->onClick();
    w->mnuSakuzuJnVuvKabe->onClick();
    // One more than the refused 49 and the line is drawn, which puts the least thickness taken for
    // this kind at 50 when whole numbers are typed.
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QStringLiteral("50"));
    ASSERT_EQ(drawn().VezKariLines().size(), 1u);
    EXPECT_EQ(drawn().VezKariLines()[0].width, 50);
}

// A face or thickness inside a circle takes its length off the radius, and nothing may come down
// to 0. The test meets the limit twice, with the distance 2000 - 2000 and with the thickness 100 -
// 100, and each time the command stays at the entry that was refused.
TEST_F(VezCommandsTest, AnArcWallNeverShrinksToItsCentre)
{
    openWithKind("mnuALCt100w600");
    using Step = semiframe::VezSakuzuWallCommand::Step;
    w->mnuSakuzuJnVuvKabe->onClick();
    // The circle (R 2000) picked, the face inside it at the radius: refused, the entry waits.
    click(13000, 15500);
    move(13000, 15000);
    click(13000, 15000);
    type(QStringLiteral("2000"));
    EXPECT_EQ(drawn().step(), Step::TypeDistance);
    EXPECT_TRUE(w->Calc_Shown());
    // 1900 gives a face of R 100; a thickness of 100 towards the centre is refused too.
    qrt95::formState().CalcText.clear();
    w->CalcDspCombo->setText(QString());
    type(QStringLiteral("1900"));
    ASSERT_EQ(drawn().step(), Step::PickWidthSide);
    // The point is 50 above the centre at (13000, 13500), so inside the face of radius 100: the
    // thickness goes inwards and its second face would have radius 0. Later (13000, 15000) is 1500
    // from the centre and therefore outside that face.
    move(13000, 13550);
    click(13000, 13550);
    type(QStringLiteral("100"));
    EXPECT_EQ(drawn().step(), Step::TypeWidth);
    EXPECT_TRUE(drawn().VezKariLines().empty());
    // Away from the centre the same thickness is taken.
    click(20000, 20000, 2);
    click(20000, 20000, 2);
    ASSERT_EQ(drawn().step(), Step::PickReference);
    click(13000, 15500);
    move(13000, 15000);
    click(13000, 15000);
    type(QStringLiteral("1900"));
    move(13000, 15000);
    click(13000, 15000);
    type(QStringLiteral("100"));
    ASSERT_EQ(drawn().VezKariLines().size(), 1u);
    // Away from the centre the faces have the radii 100 and 200, so the centre line lies at 150.
    EXPECT_NEAR(drawn().VezKariLines()[0].centre.R, 150, 0.5);
}

TEST_F(VezCommandsTest, SolidLineAlongAnArcTakesTheSideClicked)
{
    openWithKind("mnuALCt100w600");
    w->mnuSakuzuJnVuvKabe->onClick();
    // The circle as the face, the wall inside it; a straight line across at y = 14950.
    kariLine({13000, 15500}, {13000, 15800}, QStringLiteral("0"), {13000, 15000}, QString());
    ASSERT_EQ(drawn().VezKariLines().size(), 1u);
    EXPECT_NEAR(drawn().VezKariLines()[0].centre.R, 1950, 0.5);
    // From y 17000 the distance 2000 downwards gives 15000 and the thickness 100 gives 14900, so
    // the centre is y 14950, 1450 above the circle's centre. It meets the radius 1950 about 1304
    // to each side, at x 11696 and 14304.
    kariLine({13000, 17000}, {13000, 16000}, QStringLiteral("2000"), {13000, 14500}, QString());
    ASSERT_EQ(drawn().VezKariLines().size(), 2u);
    kariEnd();
    ASSERT_EQ(drawn().VezCrossPts().size(), 2u) << "where the line crosses the circle's wall";
    const qrt95::PlanPoint a = drawn().VezCrossPts()[0], b = drawn().VezCrossPts()[1];
    // The order of the cross points is not relied on. They are sorted by x, because the rest of
    // the test speaks of the left and the right one.
    const qrt95::PlanPoint left = a.x < b.x ? a : b, right = a.x < b.x ? b : a;

    // From the left point over the top of the circle to the right one.
    click(left.x, left.y);
    // Two points on a circle bound two arcs, so a click on the arc itself tells which one is
    // meant. This one is 1950 above the centre, and the later one at y 11550 is 1950 below it.
    click(13000, 15450);
    EXPECT_EQ(prompt(), QStringLiteral(" 円弧壁の終点を指示。"));
    move(13500, 15400);
    click(right.x, right.y);
    ASSERT_EQ(drawn().VezJituLines().size(), 1u);
    const qrt95::LineArc top = drawn().VezJituLines()[0].centre;
    EXPECT_NEAR(top.R, 1950, 0.5);
    // The same ends under the circle: the other side of it.
    click(left.x, left.y);
    click(13000, 11550);
    click(right.x, right.y);
    ASSERT_EQ(drawn().VezJituLines().size(), 2u);
    const qrt95::LineArc low = drawn().VezJituLines()[1].centre;
    EXPECT_NEAR(std::fabs(top.y2) + std::fabs(low.y2), 360, 0.1) << top.y2 << " " << low.y2;
    EXPECT_LT(std::fabs(top.y2), 180) << "the top arc is the short one: the line lies above the centre";

    kariEnd();
    const std::vector<qrt95::VezWallRec> file = wallFile();
    // The number of records is bounded from below only. What every record must have is the radius
    // of the centre line and the kind ALC100.
    ASSERT_GE(file.size(), 2u);
    for (const qrt95::VezWallRec& v : file) {
        EXPECT_NEAR(v.Cen.R, 1950, 0.5);
        EXPECT_EQ(v.KindText, QStringLiteral("ALC100"));
    }
}

// Leaving the top floor is refused while one of its walls has no height in its kind text. The
// refusal starts the height command itself, so the test clicks the wall straight away without
// using the menu.
TEST_F(VezCommandsTest, TheRoofIsLeftOnlyWithEveryParapetsHeight)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100), heightWallAlongX("ALC100", 10300, 15700, 15000, 100)},
               2);
    openWithKind("mnuCB100");
    w->mnuToJyokai->onClick();
    ASSERT_EQ(w->VezFloor, 2);
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("次処理へ"));
    // The first wall without a height stops it and 壁高さ入力 starts.
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->onClick();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("メニュー指示エラー"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("最上階の壁は全部 腰壁です。「壁高さ入力」で 腰壁高さ を入力して下さい。"));
    EXPECT_EQ(w->VezFloor, 2);
    EXPECT_FALSE(startShown());
    EXPECT_EQ(w->Command_Name(), want::kCmdWallHeight);
    EXPECT_EQ(prompt(), QStringLiteral("壁高さ入力する壁を指示。"));
    click(13000, 13010);
    type(QStringLiteral("2400"));
    EXPECT_EQ(wallFile(2)[0].KindText, QStringLiteral("CB100H2400"));
    // Then the second, and with both heights the window goes on to the start window.
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->onClick();
    // This count is taken again after the third try. It still being 2 shows that the window went
    // on without a further question once both walls had heights.
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u);
    EXPECT_EQ(w->VezFloor, 2);
    click(13000, 15010);
    type(QStringLiteral("1200"));
    w->mnuToJyokai->onClick();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u);
    EXPECT_EQ(wallFile(2)[1].KindText, QStringLiteral("ALC100H1200"));
}

TEST_F(VezCommandsTest, AllDeleteEndsTheDrawingAndItsUndoGivesEverythingBack)
{
    const std::vector<qrt95::VezWallRec> walls = {heightWallAlongX("CB100", 10300, 15700, 13000, 100)};
    writeWalls(walls);
    // An opening and a calculation sheet are written as well, so that the deletion and its undo
    // have all three kinds of data to handle. The sheet's row fits the wall: 15700 - 10300 is 5.40
    // long, times the height 3.00 is 16.20.
    qrt95::VezDoorRec d;
    d.Drmx = 12000;
    d.Drmy = 13000;
    d.jDkg = "AW";
    d.jDnb = "1";
    d.jDtp = "1";
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {d}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    qrt95::VezSheetRec sheet;
    sheet.types = {{QStringLiteral("CB100"), 16.2f, 0}};
    sheet.rows = {{QStringLiteral("CB100"), QStringLiteral("5.40*3.00"), QString(), QStringLiteral("16.20"), QString(),
                   QStringLiteral("CB100")}};
    ASSERT_EQ(qrt95::JnVuvKsansyoFile_Write(1, sheet, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    const QString sheetFile = qrt95::JnVuvKsansyoFileName(1);
    openWithKind("mnuCB100");

    // A drawing with a provisional line running.
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    ASSERT_EQ(drawn().VezKariLines().size(), 1u);

    // Cancel: nothing deleted, the drawing ended all the same.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuAllSakujyo->onClick();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁データ全削除"));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(drawn().VezKariLines().empty());
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(wallFile(), walls);
    EXPECT_TRUE(qrt95::JobFileExists(sheetFile));

    // OK: walls, openings and the sheet go (with the sheet's warning), both files written.
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    w->mnuAllSakujyo->onClick();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁計算書削除"));
    EXPECT_TRUE(w->Floor.plan.walls.empty() && w->Floor.plan.doors.empty());
    EXPECT_TRUE(wallFile().empty());
    EXPECT_TRUE(qrt95::VezDoorFile_Read(1).recs.empty());
    EXPECT_FALSE(qrt95::JobFileExists(sheetFile));
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // The undo: all three back, in memory and in the files.
    wari(5);
    EXPECT_EQ(w->Floor.plan.walls, walls);
    EXPECT_EQ(wallFile(), walls);
    EXPECT_EQ(qrt95::VezDoorFile_Read(1).recs.size(), 1u);
    EXPECT_EQ(qrt95::JnVuvKsansyoFile_Read(1).recs, sheet);
    EXPECT_EQ(w->Floor.sheet, sheet);

    // On an empty floor nothing is asked.
    testsupport::dialogs().answer(vbui::vbOK);   // the sheet's warning: the undo of the undo deletes again
    wari(5);
    EXPECT_TRUE(w->Floor.plan.walls.empty());
    EXPECT_FALSE(qrt95::JobFileExists(sheetFile));
    // The number of dialogs so far is noted because the records cover the whole test. If it is
    // unchanged after the menu, an empty floor was left without a question.
    const size_t asked = testsupport::dialogs().records().size();
    w->mnuAllSakujyo->onClick();
    EXPECT_EQ(testsupport::dialogs().records().size(), asked);
}

TEST_F(VezCommandsTest, TheRightButtonStepsTheDrawingBack)
{
    openWithKind("mnuCB120");
    using Step = semiframe::VezSakuzuWallCommand::Step;
    const QString base = QStringLiteral("基準線を指示して下さい。");
    // Each row: clicks and entries that lead to a step, then where one right click takes it.
    struct Case {
        const char* what;
        std::function<void()> lead;
        Step back;
        QString prompt;
    } cases[] = {
        {"direction awaited", [&] { click(13000, 10000); }, Step::PickReference, base},
        {"distance being typed", [&] { click(13000, 10000); click(12500, 10800); }, Step::PickReference, base},
        {"thickness side awaited",
         [&] {
             click(13000, 10000);
             click(12500, 10800);
             type(QStringLiteral("1000"));
         },
         Step::PickDirection, QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)")},
        {"thickness being typed",
         [&] {
             click(13000, 10000);
             click(12500, 10800);
             type(QStringLiteral("1000"));
             click(12500, 11500);
         },
         Step::PickDirection, QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)")},
    };
    // A right click can go back more than one step. From the direction or the distance it returns
    // to the base line, and from the thickness side or the thickness to the direction. The menu at
    // the top of each round starts afresh, whatever step the row before ended in.
    for (const Case& c : cases) {
        w->mnuSakuzuJnVuvKabe->onClick();
        c.lead();
        click(20000, 20000, 2);
        EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall) << c.what;
        EXPECT_EQ(drawn().step(), c.back) << c.what;
        EXPECT_EQ(prompt(), c.prompt) << c.what;
        EXPECT_FALSE(w->Calc_Shown()) << c.what;
    }

    // Three provisional lines: three right clicks take them back, last first; the fourth ends.
    w->mnuSakuzuJnVuvKabe->onClick();
    EXPECT_TRUE(drawn().VezKariLines().empty()) << "every start from the menu with empty lists";
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariLine({16000, 13000}, {15500, 12000}, QStringLiteral("1000"), {14500, 12000}, QString());
    // With no line half drawn, each right click takes away the newest provisional line and the
    // command goes on even when the list has just become empty. Ending the command takes one click
    // more.
    for (size_t n : {2u, 1u, 0u}) {
        click(20000, 20000, 2);
        ASSERT_EQ(drawn().VezKariLines().size(), n);
        EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    }
    click(20000, 20000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->VezKind, QStringLiteral("CB120")) << "the kind stays";
}

TEST_F(VezCommandsTest, ARightClickInAMagnifierStepsTheDrawingBackAsOnTheCanvas)
{
    openWithKind("mnuCB120");
    openMagnifier();
    if (HasFatalFailure())
        return;

    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    ASSERT_EQ(drawn().VezKariLines().size(), 2u);
    for (size_t n : {1u, 0u}) {
        // The arguments are the window's number, the button (2 is the right one), the shift state
        // and a place in plan coordinates. The place lies in the part this magnifier shows.
        w->PicWindow_MouseDown(1, 2, 0, 10000, 10000);
        ASSERT_EQ(drawn().VezKariLines().size(), n);
        EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    }
    w->PicWindow_MouseDown(1, 2, 0, 10000, 10000);
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "with nothing left to take back the command ends";
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(w->PicWindow(1).isVisible());
}

TEST_F(VezCommandsTest, ClosingTheLastMagnifierStepsTheRunningCommandBack)
{
    openWithKind("mnuCB120");
    openMagnifier();
    if (HasFatalFailure())
        return;
    // A second magnifier, of the upper right column.
    w->ComMakeWindow_Click();
    // The column at (16000, 17000), shown in a window from y 14000 to 17000. The first window ends
    // at y 13000, so the two do not cover each other.
    click(15500, 16500);
    click(16500, 17500);
    click(20000, 14000);
    click(23000, 17000);
    ASSERT_TRUE(w->PicWindow(2).isVisible());

    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    ASSERT_EQ(drawn().VezKariLines().size(), 2u);
    w->ComKillWindow_Click();
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("閉じるウィンドウを指示して下さい"));
    // The closing stays active as long as a magnifier is left. Closing this one therefore leaves
    // the drawing alone with its two lines; closing the last one ends the closing and acts on the
    // drawing like one right click.
    w->PicWindow_MouseDown(2, 1, 0, 16000, 17000);
    EXPECT_FALSE(w->PicWindow(2).isVisible());
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::Close) << "it stays for the other one";
    EXPECT_EQ(drawn().VezKariLines().size(), 2u);
    w->PicWindow_MouseDown(1, 1, 0, 10000, 10000);
    EXPECT_FALSE(w->PicWindow(1).isVisible());
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);
    EXPECT_FALSE(w->WCLabel->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall) << "as the right button: one line taken back";
    EXPECT_EQ(drawn().VezKariLines().size(), 1u);

    // With no command the close gives up the kind, as the right button does.
    w->WariCom_Click(int(qrt95::ViewButton::Redraw));
    // One provisional line is left, so the first click takes it back and the second ends the
    // command. Without a command the next close has only the kind to give up.
    click(20000, 20000, 2);
    click(20000, 20000, 2);
    ASSERT_TRUE(w->Command_Name().isEmpty());
    openMagnifier();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(w->VezKind, QStringLiteral("CB120"));
    w->ComKillWindow_Click();
    w->PicWindow_MouseDown(1, 2, 0, 10000, 10000);
    EXPECT_TRUE(w->VezKind.isEmpty());
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
}

// In a magnifier only 柱間壁's band and the box commands' follow the pointer.
TEST_F(VezCommandsTest, APointerInAMagnifierDrivesOnlyTheBandsShownThere)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100)});
    openWithKind("mnuCB100");
    openMagnifier();
    if (HasFatalFailure())
        return;
    struct Case {
        const char* what;
        // Each lead starts its own menu and stops where a band would follow the pointer on the
        // canvas. What the row before left running does not matter, since starting another menu
        // drops it.
        std::function<void()> lead;
        bool follows;
    } cases[] = {
        {"作図壁, direction awaited",
         [&] {
             w->mnuSakuzuJnVuvKabe->onClick();
             click(13000, 10000);
             move(12500, 10800);
         },
         false},
        {"壁実線作図, start point taken",
         [&] {
             w->mnuSakuzuJnVuvKabe->onClick();
             kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
             kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
             kariEnd();
             click(12000, 11060);
             move(13000, 11060);
         },
         false},
        {"準躯体開口, symbol place awaited",
         [&] {
             w->MnuJnktyKaiko->onClick();
             click(14000, 13030);
             move(14000, 13600);
         },
         false},
        {"柱間壁, second end awaited",
         [&] {
             w->mnuClmKanJnVuvKabe->onClick();
             click(10310, 10310);
             move(12000, 10310);
         },
         true},
        {"矩囲削除, second corner awaited",
         [&] {
             w->mnuKuiSakujyo->onClick();
             click(18000, 18000);
             move(19000, 19000);
         },
         true},
    };
    for (const Case& c : cases) {
        c.lead();
        // A deep copy, so that drawing on the canvas afterwards cannot change it. The pointer then
        // goes to (10600, 10600), inside the enlarged part from 9500 to 11000, and any pixel that
        // differs means the band followed.
        const QImage before = w->Picture1->picture().copy();
        w->PicWindow_MouseMove(1, 0, 0, 10600, 10600);
        EXPECT_EQ(w->Picture1->picture() != before, c.follows) << c.what;
        click(20000, 20000, 2);
        w->WariCom_Click(int(qrt95::ViewButton::Redraw));
        EXPECT_TRUE(w->PicWindow(1).isVisible()) << c.what;
    }
}

TEST_F(VezCommandsTest, ALeftClickInAMagnifierGoesToNoCommandButTheWallBetweenColumns)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100)});
    openWithKind("mnuCB100");
    openMagnifier();
    if (HasFatalFailure())
        return;

    w->mnuSakuzuJnVuvKabe->onClick();
    const QString basePrompt = prompt();
    // The magnifier's handler gets the very point that the canvas accepts right afterwards. Only
    // the window differs between the two clicks, so the place cannot be the reason why the first
    // one is ignored.
    w->PicWindow_MouseDown(1, 1, 0, 13000, 10000);
    EXPECT_EQ(prompt(), basePrompt) << "the base line is not picked in the magnifier";
    click(13000, 10000);
    EXPECT_NE(prompt(), basePrompt) << "the same pick on the canvas is taken";
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariEnd();
    ASSERT_EQ(w->Command_Name(), want::kCmdJituLine);
    const QString startPrompt = prompt();
    w->PicWindow_MouseDown(1, 1, 0, 12000, 11060);
    EXPECT_EQ(prompt(), startPrompt) << "no solid line started in the magnifier";

    w->mnuJnktyWallSunpo->onClick();
    // The canvas is searched for the dimension's colour near the wall. The magnifier's click must
    // leave none, and the same click on the canvas then shows it, which proves that the search
    // looks in the right place.
    w->PicWindow_MouseDown(1, 1, 0, 12000, 13010);
    EXPECT_FALSE(colourNear(12000, 13000, 0x008080)) << "no thickness shown from the magnifier";
    click(12000, 13010);
    EXPECT_TRUE(colourNear(12000, 13000, 0x008080));

    w->mnuJnVuvWallheight->onClick();
    w->PicWindow_MouseDown(1, 1, 0, 12000, 13010);
    EXPECT_EQ(w->Command_As<semiframe::VezWallHeightCommand>()->step(), semiframe::VezWallHeightCommand::Step::PickWall);
    EXPECT_FALSE(w->Calc_Shown());
}

TEST_F(VezCommandsTest, TheRightButtonTakesSolidLinesBackToTheProvisionalOnes)
{
    openWithKind("mnuCB120");
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    // From x 10000 the distance 3500 gives a second stop line at 13500. The level line is now
    // crossed at 12000, 13500 and 14940, enough for two solid lines end to end.
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("3500"), {12500, 13000}, QStringLiteral("0"));
    kariLine({16000, 13000}, {15500, 12000}, QStringLiteral("1000"), {14500, 12000}, QString());
    kariEnd();
    ASSERT_EQ(drawn().VezCrossPts().size(), 3u);
    click(12000, 11060);
    click(13500, 11060);
    // The same cross point is clicked twice, first as the end of the one solid line and then as
    // the start of the next. An end is not carried over as a new start.
    click(13500, 11060);
    click(14940, 11060);
    ASSERT_EQ(drawn().VezJituLines().size(), 2u);
    click(12000, 11060);   // a start held
    move(13000, 11060);

    // The right clicks undo in the reverse order: first the start held, then the second solid
    // line, then the first. Taking the last one away leads back to the provisional lines in the
    // same click, with the cross points dropped and the four lines kept.
    click(20000, 20000, 2);
    EXPECT_EQ(prompt(), QStringLiteral(" 壁の始点を指示。"));
    EXPECT_EQ(drawn().VezJituLines().size(), 2u);
    click(20000, 20000, 2);
    EXPECT_EQ(drawn().VezJituLines().size(), 1u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJituLine);
    click(20000, 20000, 2);
    EXPECT_TRUE(drawn().VezJituLines().empty());
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(w->KariEndCom->Caption(), want::kKariLinesEnd);
    EXPECT_EQ(drawn().VezKariLines().size(), 4u) << "the provisional lines stay";
    EXPECT_TRUE(drawn().VezCrossPts().empty());

    // 壁仮線終了 again, a solid line, then another menu: the drawing is dropped and never made.
    kariEnd();
    click(12000, 11060);
    click(13500, 11060);
    ASSERT_EQ(drawn().VezJituLines().size(), 1u);
    // Starting another command drops both lists without making walls. The solid line from 12000 to
    // 13500 must not come back: the file holds one wall at the end, and it reaches to 14940.
    w->mnuJnVuvWallheight->onClick();
    EXPECT_TRUE(drawn().VezKariLines().empty() && drawn().VezJituLines().empty());
    EXPECT_FALSE(w->KariEndCom->isVisible());
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariLine({16000, 13000}, {15500, 12000}, QStringLiteral("1000"), {14500, 12000}, QString());
    kariEnd();
    click(12000, 11060);
    click(14940, 11060);
    kariEnd();
    ASSERT_EQ(wallFile().size(), 1u) << "only the solid line of this drawing";
    EXPECT_NEAR(wallFile()[0].Cen.x2, 14940, 0.5);
}

TEST_F(VezCommandsTest, ThePrintAsksFirstAndEndsInTheMenuPrompt)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100)});
    openWithKind("mnuCB100");
    testsupport::dialogs().answer(vbui::vbCancel);
    // The command exists while its question is open, so after Cancel its name, its label and its
    // prompt all have to be cleared again.
    w->mnuJnktyWallPrint->onClick();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("現画面を印刷"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("現画面を印刷します。"));
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "a cancelled question leaves no command behind";
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
}

TEST_F(VezCommandsTest, WhileThePlanPrintsTheWindowIsBusy)
{
    std::vector<qrt95::VezWallRec> walls;
    // Twenty walls from y 10500 to 16200, 300 apart, give the print something to draw. Their
    // number also shows afterwards that the deletion menu clicked meanwhile did nothing.
    for (int i = 0; i < 20; ++i)
        walls.push_back(heightWallAlongX("CB100", 10300, 15700, 10500 + 300.0f * i, 100));
    writeWalls(walls);
    openWithKind("mnuCB100");
    // What the user does while the print lets events through: nothing but its stop is taken.
    bool ran = false, busy = false;
    QString during;
    // A timer of 0 fires as soon as events are processed, which here is in the middle of the
    // print. The clicks inside it stand for a user who goes on working, and the results are kept
    // in locals to be checked after the print.
    QTimer::singleShot(0, [&] {
        ran = true;
        busy = w->Busy();
        w->mnuClmKanJnVuvKabe->click();
        click(10000, 10000);
        w->mnuAllSakujyo->click();
        w->mnuToJyokai->click();
        wari(5);   // undo
        during = w->Command_Name();
    });
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuJnktyWallPrint->click();
    // If the print never let events through, the lambda would not have run and the unchanged floor
    // and walls below would prove nothing.
    ASSERT_TRUE(ran);
    EXPECT_TRUE(busy);
    EXPECT_EQ(during, want::kCmdVezPrint);
    EXPECT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->Floor.plan.walls.size(), walls.size());
    EXPECT_EQ(wallFile().size(), walls.size());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(VezCommandsTest, ThicknessByOneClickAndNothingWhileBusy)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100), heightWallAlongX("CB150", 10300, 15700, 15000, 150)});
    openWithKind("mnuCB100");
    w->mnuJnktyWallSunpo->onClick();
    // Looked for before any click, so that the colour found later is known to come from the
    // dimension and not from the wall itself.
    EXPECT_FALSE(colourNear(12000, 15000, 0x008080));
    click(12000, 14000);   // beside both walls
    EXPECT_FALSE(colourNear(12000, 15000, 0x008080));
    click(12000, 15010);
    click(14000, 13010);
    EXPECT_TRUE(colourNear(12000, 15000, 0x008080)) << "the dimension across the first wall picked";
    EXPECT_TRUE(colourNear(14000, 13000, 0x008080)) << "and the second: both stay";
    EXPECT_EQ(w->Command_Name(), want::kCmdWallSunpo);
    wari(0);   // 清
    EXPECT_FALSE(colourNear(12000, 15000, 0x008080));
    EXPECT_EQ(w->Command_Name(), want::kCmdWallSunpo) << "until the right button";

    // Busy: clicks of either button and the command menus do nothing.
    {
        // The busy state lasts as long as this object, so the braces set its end. After them the
        // same right click that was ignored inside ends the command.
        qrt95::PlanBusy busy(*w);
        click(20000, 20000, 2);
        EXPECT_EQ(w->Command_Name(), want::kCmdWallSunpo);
        w->mnuSakuzuJnVuvKabe->onClick();
        EXPECT_EQ(w->Command_Name(), want::kCmdWallSunpo);
        click(12000, 15010);
        EXPECT_FALSE(colourNear(12000, 15000, 0x008080));
    }
    click(20000, 20000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
}

TEST_F(VezCommandsTest, FullListsAreRefusedBeforeAnythingIsAdded)
{
    openWithKind("mnuCB120");
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariLine({16000, 13000}, {15500, 12000}, QStringLiteral("1000"), {14500, 12000}, QString());
    // A reference to the command's own lists, so the test can fill them directly and need not draw
    // every line up to the limit. Changes made through k are seen by the running command.
    semiframe::VezKari& k = drawn().lists();
    // Far away, parallel to the first line.
    const qrt95::ProvisionalMember far(100, {30000, 30000, 0, 31000, 30000}, {30000, 29950, 0, 31000, 29950},
                                       {30000, 30050, 0, 31000, 30050});
    // resize keeps the three real lines at the front and fills the rest with copies. The filler
    // lies at y 30000 from x 30000 to 31000, far from the clicks at y 11060, so the real cross
    // points stay usable.
    k.sets.resize(qrt95::kVezDrawnRoom, far);
    testsupport::dialogs().answer(vbui::vbOK);
    // The click on the grid line y 17000 is refused at once, before a direction or distance is
    // asked. The step and the size of the list are as before.
    click(13000, 17000);
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::VezKariLine_FullMessage());
    EXPECT_EQ(drawn().step(), semiframe::VezSakuzuWallCommand::Step::PickReference);
    EXPECT_EQ(k.sets.size(), size_t(qrt95::kVezDrawnRoom));

    // A kind chosen while the lines are drawn is the one the walls get.
    kind("mnuALCt120w600")->onClick();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall) << "the kind leaves the command running";
    kariEnd();
    ASSERT_EQ(w->Command_Name(), want::kCmdJituLine);
    k.pieces.resize(qrt95::kVezDrawnRoom, far);
    testsupport::dialogs().answer(vbui::vbOK);
    // The start is accepted although the list of solid lines is full; the refusal comes with the
    // end. As the start is kept, a single click on the end is enough once there is room.
    click(12000, 11060);
    click(14940, 11060);
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::VezJituLine_FullMessage());
    EXPECT_EQ(k.pieces.size(), size_t(qrt95::kVezDrawnRoom)) << "the start stays held";
    k.pieces.clear();
    click(14940, 11060);
    ASSERT_EQ(k.pieces.size(), 1u);
    kariEnd();
    // Only solid lines become walls. The list of provisional lines is still full of filler at this
    // point, and yet the file gets one wall.
    ASSERT_EQ(wallFile().size(), 1u);
    EXPECT_EQ(wallFile()[0].KindText, QStringLiteral("ALC120"));
    EXPECT_EQ(wallFile()[0].Thick, 120) << "the thickness of the provisional line";
    EXPECT_TRUE(w->mnuJnVuvWallheight->Enabled()) << "the floor has walls now";
}

// A pointer move while a solid line's start is held touches only the pixels of its band (the
// start to the pointer, old and new); taking the start back leaves the canvas as it was.
TEST_F(VezCommandsTest, APointerMoveRedrawsOnlyItsBand)
{
    openWithKind("mnuCB120");
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    kariEnd();
    ASSERT_EQ(w->Command_Name(), want::kCmdJituLine);
    click(12010, 11070);
    ASSERT_EQ(prompt(), QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"));
    vbui::PictureBox& pic = *w->Picture1;
    // The state with the start held and no band yet. It serves twice: as the base for the first
    // band, and at the end as the picture the canvas must return to.
    const QImage held = pic.picture().copy();

    // The pixels that differ between two images, as one rectangle.
    auto changed = [](const QImage& a, const QImage& b) {
        // An empty QRect joined with another gives the other, so the result is empty exactly when
        // no pixel differs. The loops run over the size of a, so both images must have the same
        // size.
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    // The band's room: from the held start to the pointers, a few pixels round.
    auto room = [&](std::initializer_list<qrt95::PlanPoint> ends) {
        // Each point enters as a rectangle of one pixel and the union grows to hold them all. This
        // way it does not matter in which direction a pointer lies from the start, here once above
        // to the right and once below.
        QRect r(pic.toPixel(12000, 11060), QSize(1, 1));
        for (const qrt95::PlanPoint& p : ends)
            r |= QRect(pic.toPixel(p.x, p.y), QSize(1, 1));
        return r.adjusted(-4, -4, 4, 4);
    };

    move(14500, 12500);
    const QImage first = pic.picture().copy();
    const QRect one = changed(held, first);
    ASSERT_FALSE(one.isEmpty()) << "the band is drawn";
    EXPECT_TRUE(room({{14500, 12500}}).contains(one)) << "changed: " << one.x() << "," << one.y() << " "
                                                       << one.width() << "x" << one.height();

    move(13000, 9500);
    // Compared with the first band and not with the held picture, for this move must also remove
    // the old band. Its room therefore takes in both pointers.
    const QRect two = changed(first, pic.picture().copy());
    ASSERT_FALSE(two.isEmpty());
    EXPECT_TRUE(room({{14500, 12500}, {13000, 9500}}).contains(two)) << "the old band taken off, the new drawn";

    click(20000, 20000, 2);   // the start taken back, its band with it
    ASSERT_EQ(prompt(), QStringLiteral("壁始点を指示して下さい"));
    EXPECT_TRUE(changed(held, pic.picture().copy()).isEmpty()) << "nothing of the band left";
}

// The drawing on the screen: provisional lines with their bands, cross points and a solid line,
// the walls made with nothing left on the canvas, a height being asked, the kind given up.
void VezCommandsTest::drawnScreens(QSize screen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    // Without the folder in FRAMEQS_SHOTS the tests are skipped. The macro returns from this
    // function only, which is enough because the two tests do nothing but call it.
    if (out.isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    // The screen size is set before the window opens, so that the window is laid out for it from
    // the start.
    vbui::Screen::setPixelSizeOverride(screen);
    openWithKind("mnuCB120");
    const QString size = QStringLiteral("-%1").arg(screen.width());
    auto shot = [&](const char* name) {
        // Several rounds of event processing let repaints and layout changes that follow one
        // another finish before the window is grabbed. The width goes into the name, as in
        // vez-jitu-band-1366.png, so the two sizes do not overwrite each other.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QLatin1Char('/') + QString::fromUtf8(name) + size + QStringLiteral(".png"));
    };
    w->mnuSakuzuJnVuvKabe->onClick();
    kariLine({13000, 10000}, {12500, 10800}, QStringLiteral("1000"), {12500, 11500}, QString());
    kariLine({10000, 13000}, {11500, 13000}, QStringLiteral("2000"), {12500, 13000}, QStringLiteral("0"));
    click(16000, 13000);
    move(15000, 12500);
    shot("vez-drawn-direction");
    click(15500, 12000);
    type(QStringLiteral("1000"));
    move(14500, 12000);
    click(14500, 12000);
    shot("vez-drawn-thickness");
    type(QString());
    kariEnd();
    click(12000, 11060);
    move(13800, 11300);
    shot("vez-jitu-band");
    click(14940, 11060);
    shot("vez-jitu-line");
    kariEnd();
    shot("vez-walls-made");
    w->mnuJnVuvWallheight->onClick();
    click(13000, 11060);
    shot("vez-height-asked");
    click(20000, 20000, 2);
    click(20000, 20000, 2);
    shot("vez-no-kind");
}

TEST_F(VezCommandsTest, ScreensOfTheDrawingAt1366) { drawnScreens(QSize(1366, 768)); }
TEST_F(VezCommandsTest, ScreensOfTheDrawingAt1920) { drawnScreens(QSize(1920, 1080)); }

} // namespace vezcmd_test
