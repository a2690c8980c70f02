// The wall window opens on a floor with its columns and walls; walls made column to column and
// by corner rounding reach the wall file, which reads back as the window holds them.
#include "wall_window_fixture.h"

#include "plan/column/frm_clm.h"
#include "shared/model/jobfiles/wall_file.h"
#include "support/want_texts.h"

using namespace wallwin;
using qrt95::PlanPoint;

TEST_F(WallWindowTest, OpensOnTheFirstFloorWithItsColumnsAndWalls)
{
    writeColumns(1, fourColumns());
    writeWalls(1, {straightWall(10300, 10000, 15700, 10000, 200)});
    open();

    EXPECT_EQ(w->windowTitle(), QStringLiteral("zize壁伏図作成 工事名(壁窓)"));
    EXPECT_EQ(w->WallMidasiLAbel->Caption(), QStringLiteral("1階 壁伏図 "));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->mnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_EQ(w->clmSu(), 4);
    ASSERT_EQ(w->wallSu(), 1);
    for (vbui::MenuItem* m : {w->ClmKanKabe, w->MnuKabeSakujyo, w->Mnu2Enko, w->MnuWallCopy, w->MnuWallZokusei})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_TRUE(colourNear(13000, 10100, plan::kWallLineColour)) << "the wall's face";
    EXPECT_TRUE(colourNear(9700, 10000, plan::kWallColumnColour)) << "the column's edge";
    EXPECT_FALSE(w->ComWallCopy->isVisible());
}

TEST_F(WallWindowTest, EmptyFloorWithoutColumnsGreysTheWallMenus)
{
    open();
    EXPECT_FALSE(w->ClmKanKabe->Enabled()) << "no columns";
    EXPECT_TRUE(w->SakuzuWall->Enabled());
    for (vbui::MenuItem* m : {w->MnuKabeSakujyo, w->Mnu2Enko, w->MnuWallCopy, w->MnuWallSunpo, w->MnuWallZokusei})
        EXPECT_FALSE(m->Enabled()) << m->Caption().toStdString();
}

TEST_F(WallWindowTest, RoadColumnToColumnAndCornerRoundingReachTheFileAndReopen)
{
    writeColumns(1, fourColumns());
    open();

    // A centred wall from the centre of C1 to that of C2: the side shown near the line.
    w->ClmKanKabe->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdClmKan);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
    EXPECT_FALSE(w->mnuToJyokai->Enabled());
    click(10010, 9990);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点２を指示して下さい。"));
    move(16000, 10000);
    click(16000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral("壁のある方向を指示"));
    move(13000, 12000);
    move(13000, 10050);
    EXPECT_TRUE(w->Command_As<plan::ClmKanCommand>()->guidesShown()) << "near the line: centred";
    click(13000, 10050);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("壁厚を入力して下さい。"));
    // A thickness under 50 is typed again, the box saying what it takes: on the calculator, and
    // typed on the keyboard, where "1E+40" is taken as 1+40 (the box takes no letter).
    for (const bool keyboard : {false, true}) {
        testsupport::dialogs().answer(vbui::vbOK);
        if (keyboard)
            testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("1E+40\r"));
        else
            type(QStringLiteral("30"));
        const testsupport::DialogRecord& said = testsupport::dialogs().last();
        EXPECT_EQ(said.title, QStringLiteral("壁厚入力エラー")) << keyboard;
        EXPECT_TRUE(said.text.startsWith(QStringLiteral("壁厚は50以上の数値（mm）で入力して下さい。"))) << keyboard;
        EXPECT_EQ(said.style, vbui::vbOKOnly | vbui::vbExclamation) << keyboard;
        EXPECT_TRUE(w->CalcPicture->isVisible()) << keyboard;
        EXPECT_EQ(w->CalcDspCombo->Text(), QString()) << keyboard;
        EXPECT_EQ(w->wallSu(), 0) << keyboard;
    }
    type(QStringLiteral("100+100"));
    ASSERT_EQ(w->wallSu(), 1);
    const qrt95::WallRec& a = w->Floor.wall(1);
    EXPECT_EQ(a.WallAtu, 200);
    EXPECT_NEAR(a.Sin.x1, 10300, 1);
    EXPECT_NEAR(a.Sin.x2, 15700, 1);
    EXPECT_NEAR(std::fabs(a.L1.y1 - a.L2.y1), 200, 1);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。")) << "the command waits for the next wall";

    // An offset wall from C1 to C3 with its face on the columns' left edge line, the wall to the right.
    move(9700, 9700);
    click(9700, 9700);
    move(9700, 17300);
    click(9700, 17300);
    move(12000, 13000);
    EXPECT_FALSE(w->Command_As<plan::ClmKanCommand>()->guidesShown()) << "away from the line: offset";
    click(12000, 13000);
    type(QStringLiteral("0"));   // 0 takes the previous entry
    ASSERT_EQ(w->wallSu(), 2);
    const qrt95::WallRec& b = w->Floor.wall(2);
    EXPECT_EQ(b.WallAtu, 200);
    EXPECT_NEAR(b.Sin.x1, 9800, 1);
    EXPECT_NEAR(std::min(b.Sin.y1, b.Sin.y2), 10300, 1) << "from the face of C1";
    EXPECT_NEAR(std::max(b.Sin.y1, b.Sin.y2), 16700, 1) << "to the face of C3";
    click(13000, 13000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // The two walls do not share a centre line crossing inside both: round the corner of the
    // first with a wall of the same thickness drawn from C1 to C3 through the centres.
    w->Floor.wall(2) = straightWall(10000, 10300, 10000, 16700, 200);
    w->Mnu2Enko->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 第１壁を指示して下さい。"));
    click(13000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 第２壁を指示して下さい。"));
    click(10000, 13500);
    EXPECT_EQ(prompt(), QStringLiteral(" 半径を入力して下さい。( 5300以内 )"));
    type(QStringLiteral("100"));
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "under 150 is typed again";
    type(QStringLiteral("1000"));
    ASSERT_EQ(w->wallSu(), 3);
    const qrt95::WallRec& arc = w->Floor.wall(3);
    EXPECT_TRUE(arc.isArc());
    EXPECT_NEAR(arc.Sin.R, 1000, 0.5);
    EXPECT_NEAR(w->Floor.wall(1).Sin.x1, 11000, 1) << "the first wall now starts at the tangent point";
    click(13000, 13000, 2);

    // What the window holds, the wall reader reads back.
    const std::vector<qrt95::WallRec> held = w->Floor.walls;
    EXPECT_EQ(qrt95::WallFile_Read(1), held);

    // Reopening shows the floor's walls again.
    delete w;
    open();
    EXPECT_EQ(w->Floor.walls, held);
    EXPECT_TRUE(colourNear(13000, 10100, plan::kWallLineColour));
}

TEST_F(WallWindowTest, FirstPassGoesOnFromTheColumnWindowToTheWallWindow)
{
    writeColumns(4, plan::ClmFloorData{});
    plan::frmWALL::registerWindow();
    qrt95::jobContext().ReturnKai = 4;
    auto* clm = new plan::frmCLM;
    clm->Load();
    clm->Show();
    clm->MnuToJyokai->click();
    auto* shown = dynamic_cast<plan::frmWALL*>(vbui::Forms::find(plan::frmWALL::kName));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->NowKai, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 3);
}

TEST_F(WallWindowTest, TopLevelNeedsALowWallHeightThenTheNextStepIsReported)
{
    qrt95::WallRec low = straightWall(10300, 10000, 15700, 10000, 150);
    writeWalls(4, {low});
    qrt95::jobContext().ReturnKai = 4;
    open();
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("次処理へ"));

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("最上階の壁は全部 腰壁です。「属性入力」で 腰壁高さ を入力して下さい。"));
    EXPECT_EQ(w->Command_Name(), want::kCmdWallZokusei);

    click(13000, 10000);
    EXPECT_TRUE(w->KeyPicture->isVisible());
    panel({1, 2, 10, 10});   // 1200
    EXPECT_EQ(w->Floor.wall(1).WallZokusei, QStringLiteral("150H1200"));
    click(13000, 13000, 2);

    // The first pass goes on to a step this program does not have yet: the user is told.
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 4);
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::stepMissingText(5));
    EXPECT_TRUE(startShown());
    EXPECT_EQ(qrt95::WallFile_Read(4).at(0).WallZokusei, QStringLiteral("150H1200"));
    EXPECT_TRUE(testsupport::readCp932File(jobFile(QStringLiteral("tytle.d8e"))).contains(QStringLiteral(",4,150")));
}

TEST_F(WallWindowTest, HelpExplainsTheCommandInProgress)
{
    writeColumns(1, fourColumns());
    writeWalls(1, {straightWall(10300, 10000, 15700, 10000, 200)});
    open();
    struct Case {
        vbui::MenuItem* menu;
        QString title;   // empty: no message
    };
    const std::vector<Case> cases = {
        {nullptr, QStringLiteral("壁作図　概要説明")},
        {w->ClmKanKabe, QStringLiteral("柱間壁　概要説明")},
        {w->SakuzuWall, QStringLiteral("作図壁　概要説明")},
        {w->Mnu2Enko, QStringLiteral("壁角丸め　概要説明")},
        {w->MnuWallZokusei, QStringLiteral("壁属性入力　概要説明")},
        {w->MnuYosoSakujyo, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        if (c.menu)
            c.menu->click();
        const int before = int(testsupport::dialogs().records().size());
        if (!c.title.isEmpty())
            testsupport::dialogs().answer(vbui::vbOK);
        w->ComHelpBotn_MouseDown(1);
        if (c.title.isEmpty()) {
            EXPECT_EQ(int(testsupport::dialogs().records().size()), before);
        } else {
            EXPECT_EQ(testsupport::dialogs().last().title, c.title);
            EXPECT_FALSE(testsupport::dialogs().last().text.isEmpty());
        }
        click(13000, 13000, 2);
    }
}

// The wall file after each column-to-column wall and after an undo and the next wall holds the
// bytes the window has always written; undo and redo give the floor before and after.
TEST_F(WallWindowTest, ColumnToColumnWallsWriteTheSameFileAndUndoStillChangesPlaces)
{
    writeColumns(1, fourColumns());
    open();
    const QString file = jobFile(QStringLiteral("Wall01.d8e"));
    std::vector<QByteArray> written;

    w->ClmKanKabe->click();
    clmKan({10000, 10000}, {16000, 10000}, {13000, 10050}, QStringLiteral("200"));
    written.push_back(testsupport::readBytes(file));
    clmKan({10000, 10000}, {10000, 17000}, {10050, 13500}, QStringLiteral("150"));
    written.push_back(testsupport::readBytes(file));
    click(13000, 13000, 2);
    ASSERT_EQ(w->wallSu(), 2);
    const std::vector<qrt95::WallRec> two = w->Floor.walls;

    wari(5);
    ASSERT_EQ(w->wallSu(), 1) << "undo takes the second wall away";
    EXPECT_EQ(testsupport::readBytes(file), written.back()) << "undo writes no file";
    wari(5);
    EXPECT_EQ(w->Floor.walls, two) << "a second undo brings it back";
    wari(5);

    w->ClmKanKabe->click();
    clmKan({10000, 17000}, {16000, 17000}, {13000, 17050}, QStringLiteral("180"));
    written.push_back(testsupport::readBytes(file));
    click(13000, 13000, 2);
    ASSERT_EQ(w->wallSu(), 2);
    EXPECT_EQ(qrt95::WallFile_Read(1), w->Floor.walls);

    const QByteArray first = "0,200,\"\",10300,10000,0,15700,10000,10300,10100,0,15700,10100,10300,9900,0,15700,9900,"
                             "\"C1On*1\",\"C1On*2\"\r\n";
    EXPECT_EQ(written[0], first);
    EXPECT_EQ(written[1], first + "0,150,\"\",10000,10300,0,10000,16700,9925,10300,0,9925,16700,10075,10300,0,10075,"
                                  "16700,\"C1On*1\",\"C1On*3\"\r\n");
    EXPECT_EQ(written[2], first + "0,180,\"\",10300,17000,0,15700,17000,10300,17090,0,15700,17090,10300,16910,0,15700,"
                                  "16910,\"C1On*3\",\"C1On*4\"\r\n");
}

namespace {

class WallWindowKeysTest : public WallWindowTest {
protected:
    // 柱間壁 to the side, picked with two presses 0.2 s apart, on the canvas or in a magnifier
    // window: the first opens the calculator, the second comes as a double-click; the thickness
    // typed on the keyboard after it reaches the calculator's entry box, and Enter takes it.
    void sideByADoubleClick(const testsupport::UserInput& user)
    {
        writeColumns(1, fourColumns());
        open();
        testsupport::activate(w);
        // a magnifier window of the upper columns, placed away from them
        testsupport::click(w->ComMakeWindow, QPoint(3, 3));
        click(9000, 16000);
        click(17000, 18000);
        click(22000, 9000);
        move(38000, 5000);
        click(38000, 5000);
        ASSERT_TRUE(w->PicWindow(1).isVisible());
        wari(0);   // the redraw ends the window command
        const struct {
            vbui::PictureBox* on;
            double y;   // of the columns' row
        } places[] = {{w->Picture1, 10000}, {&w->PicWindow(1), 17000}};
        for (const auto& [on, y] : places) {
            SCOPED_TRACE(on == w->Picture1 ? "on the canvas" : "in the magnifier window");
            const int before = w->wallSu();
            w->ClmKanKabe->click();
            const auto at = [on, y](double x, double dy) { return testsupport::pixelOf(*on, x, y + dy); };
            user.click(on, at(10010, -10));
            user.click(on, at(16000, 0));
            user.doubleClick(on, at(13000, 50));
            ASSERT_TRUE(w->CalcPicture->isVisible());
            EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo));
            user.type(w, QStringLiteral("150"));
            testsupport::xShot(w, QStringLiteral("wall-side-double-click"));
            EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("150"));
            user.type(w, QStringLiteral("\r"));
            EXPECT_EQ(w->wallSu(), before + 1);
            if (w->wallSu() == before + 1) {
                EXPECT_EQ(w->Floor.wall(before + 1).WallAtu, 150);
            }
            EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->Picture1)) << "the keys home, on no button";
            w->Return_Menu();
        }
    }
};

} // namespace

TEST_F(WallWindowKeysTest, ADoubleClickForTheSideLeavesTheKeysInTheCalculator) { sideByADoubleClick({}); }

TEST_F(WallWindowKeysTest, ADoubleClickForTheSideOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    sideByADoubleClick({true});
}
