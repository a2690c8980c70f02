// The wall window's editing commands through the canvas and the panels: attributes, deletion
// one by one, by box and all at once, the parallel and mirror copies, the thickness display.
#include "wall_window_fixture.h"

#include "shared/model/jobfiles/wall_file.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

using namespace wallwin;

namespace {

// Three walls of 150 along y = 12000, 13000 and 14000, from x = 11000 to 15000.
std::vector<qrt95::WallRec> threeWalls()
{
    // The order gives the numbers the tests use: Floor.wall(2) is the wall at y = 13000. The walls
    // stand 1000 apart, and a click at y = 11000 is 1000 below the first, on none of them.
    return {straightWall(11000, 12000, 15000, 12000, 150), straightWall(11000, 13000, 15000, 13000, 150),
            straightWall(11000, 14000, 15000, 14000, 150)};
}

} // namespace

TEST_F(WallWindowTest, AttributesAreComposedFromTheEntryAndTheThickness)
{
    writeWalls(1, threeWalls());
    open();
    w->MnuWallZokusei->click();
    EXPECT_EQ(prompt(), QStringLiteral("属性入力する壁を指示して下さい。"));
    click(13000, 11000);
    EXPECT_FALSE(w->KeyPicture->isVisible()) << "beside every wall";

    // Keys: 1..9 digits, 10 "0", 11 q .. 20 p, 21 a .. 29 l, 38 BS; the panel shows capitals.
    struct Case {
        // Indexes into KeyCom, pressed in this order. Enter, key 39, is left out because the loop
        // presses it after every case.
        std::vector<int> keys;
        QString stored;
    };
    // The cases depend on their order, since all of them edit wall 2 and the later ones start from
    // the entry left before. Wall 2 is 150 thick, so 1200 is stored as 150H1200 and A1500 as
    // A150H1500: the letter, the thickness, then H and the height.
    const std::vector<Case> cases = {
        {{1, 2, 10, 10}, QStringLiteral("150H1200")},
        {{21, 1, 5, 10, 10}, QStringLiteral("A150H1500")},       // A (capitals), 1500
        {{}, QStringLiteral("A150H1500")},                        // Enter alone repeats the last entry
        {{38}, QString()},                                        // BS drops the proposal: removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        click(13000, 13000);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        EXPECT_EQ(prompt(), QStringLiteral("壁属性を入力(例→Ａ[Ret] 1200[Ret] A1200[Ret])"));
        for (int k : c.keys)
            testsupport::click(&w->KeyCom(k), QPoint(3, 3));
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
        EXPECT_EQ(w->Floor.wall(2).WallZokusei, c.stored);
        EXPECT_FALSE(w->KeyPicture->isVisible());
    }

    // H and W are refused with their messages; the entry is emptied.
    click(13000, 12000);
    // The answer is set before the key that brings the message up. Counting from 21 for a, key 26
    // is H; counting from 11 for q, key 12 is W.
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(&w->KeyCom(26), QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("腰壁高さ入力エラー"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(&w->KeyCom(12), QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("特殊配筋記号入力エラー"));
    EXPECT_TRUE(w->KeyPicture->isVisible());
    // The right button closes the panel without an entry, so wall 2 keeps the empty attribute of
    // the last case.
    click(13000, 13000, 2);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    // Attributes reach the file at the next save point.
    w->mnuToKakai->click();
    // The list read from the file counts from 0, so at(1) is the wall that Floor.wall(2) names.
    EXPECT_EQ(qrt95::WallFile_Read(1).at(1).WallZokusei, QString());
}

TEST_F(WallWindowTest, AnAttributeTakesNoQuote)
{
    writeWalls(1, threeWalls());
    open();
    w->MnuWallZokusei->click();
    click(13000, 13000);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    // The lambda reads the attribute anew at each call, so the helper can see the value as it
    // stands after its own key presses.
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは壁属性に使えない"), [&] { return w->Floor.wall(2).WallZokusei; });
    // The entry is held both in the shown text and in the form state. Both are emptied so that the
    // keys below start from nothing.
    w->KeyDspText->setText(QString());
    qrt95::formState().KeyText.clear();
    // A, 1, 2, 0, 0 and Enter: the entry A1200 on a wall 150 thick gives A150H1200.
    for (int k : {21, 1, 2, 10, 10, 39})
        testsupport::click(&w->KeyCom(k), QPoint(3, 3));
    EXPECT_EQ(w->Floor.wall(2).WallZokusei, QStringLiteral("A150H1200"));
}

TEST_F(WallWindowTest, DeletingOneByNumberByBoxAndAllWithUndo)
{
    writeWalls(1, threeWalls());
    open();
    w->MnuYosoSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 削除する壁(番号)を指示。"));
    // One hit among three points 200 from the middle is enough, so the check does not hang on one
    // part of the circle.
    EXPECT_TRUE(colourNear(13000 + 200, 13000, plan::kWallYellow) || colourNear(13000, 13000 + 200, plan::kWallYellow) ||
                colourNear(13000 - 200, 13000, plan::kWallYellow))
        << "the number circle about the middle";
    click(13000, 13000);
    ASSERT_EQ(w->wallSu(), 2);
    // The wall at y = 14000 moves from number 3 to number 2, so a number kept from before a
    // deletion may name another wall.
    EXPECT_NEAR(w->Floor.wall(2).Sin.y1, 14000, 1) << "the others close up";
    EXPECT_EQ(qrt95::WallFile_Read(1).size(), 2u) << "written at once";
    click(13000, 11000);
    EXPECT_EQ(w->wallSu(), 2) << "beside every wall";
    click(13000, 11000, 2);
    // wari(5) is the undo. It brings the wall back although the file was already written with two.
    wari(5);
    EXPECT_EQ(w->wallSu(), 3);

    w->NnuKuiSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
    // The box from (10500, 11500) to (15500, 13500) holds the walls at y = 12000 and 13000 whole
    // and leaves out the one at 14000, so one wall remains.
    click(10500, 11500);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
    move(15500, 13500);
    click(15500, 13500);
    EXPECT_EQ(w->wallSu(), 1);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    click(13000, 11000, 2);

    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuAllSakujyo->click();
    EXPECT_EQ(w->wallSu(), 1);
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuAllSakujyo->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("作図した現階壁データをすべて削除します。"));
    EXPECT_EQ(w->wallSu(), 0);
    // The file still holds the wall left by the box deletion. Unlike deleting by number, deleting
    // all does not write at once.
    EXPECT_EQ(qrt95::WallFile_Read(1).size(), 1u) << "written at the next save point";
    EXPECT_FALSE(w->MnuKabeSakujyo->Enabled());
    // The undo goes back one step, to the single wall before the last command, not to the three at
    // the start.
    wari(5);
    EXPECT_EQ(w->wallSu(), 1);
}

TEST_F(WallWindowTest, ParallelCopyByTwoGridPointsAndMirrorCopyAboutAGridLine)
{
    writeWalls(1, {straightWall(10300, 10000, 15700, 10000, 200)});
    open();
    w->MnuWallHeikoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    click(9000, 9000);
    move(17000, 11000);
    click(17000, 11000);
    EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示して下さい。"));
    EXPECT_EQ(w->Floor.wall(1).WallSelFlg, 1);
    ASSERT_TRUE(w->SijiEndCom->isVisible());
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点１を指示して下さい。"));
    // The copy is shifted by the way from the first base point to the second: from y = 10000 to y
    // = 17000 is 7000, which puts the wall at y = 10000 on y = 17000.
    click(10000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点２を指示して下さい。"));
    move(10000, 17000);
    click(10000, 17000);
    ASSERT_EQ(w->wallSu(), 2);
    EXPECT_NEAR(w->Floor.wall(2).Sin.y1, 17000, 1);
    EXPECT_EQ(w->Floor.wall(1).WallSelFlg, 0);
    EXPECT_EQ(qrt95::WallFile_Read(1).size(), 2u);
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    click(13000, 13000, 2);

    // Mirror the wall at y = 17000 about the grid line x = 16000.
    w->MnuWallTaiSyouCopy->click();
    // This box spans y = 16000 to 18000, so it takes the copy alone and leaves the wall at y =
    // 10000 out.
    click(9000, 16000);
    click(17000, 18000);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー基準直線を指示して下さい。"));
    click(16000, 20000);
    ASSERT_EQ(w->wallSu(), 3);
    // Mirrored about x = 16000, the end at 15700 lands on 2 × 16000 - 15700 = 16300 and the end at
    // 10300 on 21700. The smaller x is taken so that the test does not depend on which end is
    // stored first.
    EXPECT_NEAR(std::min(w->Floor.wall(3).Sin.x1, w->Floor.wall(3).Sin.x2), 16300, 1);
    // The same mirror again overlaps: refused with its message.
    click(9000, 16000);
    click(17000, 18000);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    testsupport::dialogs().answer(vbui::vbOK);
    click(16000, 20000);
    EXPECT_EQ(testsupport::dialogs().last().text, want::kTaiSyouOverlapText);
    EXPECT_EQ(w->wallSu(), 3);
}

TEST_F(WallWindowTest, ThicknessDisplayDrawsADimensionAcrossTheWall)
{
    writeWalls(1, {straightWall(10300, 12000, 15700, 12000, 200)});
    open();
    w->MnuWallSunpo->click();
    EXPECT_EQ(prompt(), QStringLiteral("壁を指示(中止→[清]ｸﾘｯｸ)"));
    EXPECT_TRUE(w->mnuToJyokai->Enabled()) << "the menus stay as they are";
    click(13000, 12000);
    EXPECT_TRUE(colourNear(13000, 12000, plan::kWallDimColour));
}

TEST_F(WallWindowTest, RadiusAfterAnUndoThatTookAWallAwayRoundsNothing)
{
    writeColumns(1, fourColumns());
    writeWalls(1, {straightWall(10000, 10300, 10000, 16700, 200)});
    open();
    w->ClmKanKabe->click();
    clmKan({10000, 10000}, {16000, 10000}, {13000, 10050}, QStringLiteral("200"));
    ASSERT_EQ(w->wallSu(), 2);
    click(13000, 13000, 2);

    w->Mnu2Enko->click();
    // The wall between the columns is picked first, then the upright one at x = 10000. The undo
    // comes while the command waits for the radius, so one of its two picks no longer exists when
    // 1000 is typed. The command must then change nothing and go back to its first step.
    click(13000, 10000);
    click(10000, 13500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    wari(5);   // the undo takes the column-to-column wall away
    ASSERT_EQ(w->wallSu(), 1);
    type(QStringLiteral("1000"));
    EXPECT_EQ(w->wallSu(), 1);
    EXPECT_EQ(w->Command_As<plan::WallEnkoCommand>()->step(), plan::WallEnkoCommand::Step::PickFirst);
}

TEST_F(WallWindowTest, WallsChangedInPlaceAreHeldAsTheFileReadsThemBack)
{
    writeWalls(1, threeWalls());
    open();
    // A move leaves values the file cannot hold to the last bit.
    qrt95::WallRec& wall = w->Floor.walls.at(1);
    // Thirds and sevenths have no finite decimal form, so writing them as text must round them.
    wall.Sin.x1 += 1.0f / 3;
    wall.L2.y2 += 2.0f / 7;
    ASSERT_TRUE(w->Wall_Write());
    // The comparison is exact on purpose: after the write, the walls in memory must equal what a
    // fresh read gives, not just come near it.
    EXPECT_EQ(qrt95::WallFile_Read(1), w->Floor.walls);
}
