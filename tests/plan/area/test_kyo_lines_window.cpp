// Boundary lines in the area-boundary window: temporary lines offset from grid lines, real lines
// between their marks, a region picked along boundary lines and walls, the copies, and the lines of
// the drafting program taken as boundary lines.
#include "kyo_window_fixture.h"

#include "shared/model/jobfiles/jw_lines_file.h"
#include "support/want_texts.h"

using namespace kyowin;

namespace {

// Compares field by field with a tolerance of 0.5, so that a failure names the field that is off.
// R is compared too, which keeps an arc from passing as a straight line. For an arc the last two
// fields hold angles, as in {10000, 10000, 1000, 0, 90}, and there the tolerance means half a
// degree.
void expectNear(const qrt95::LineArc& got, const qrt95::LineArc& want, const char* what)
{
    EXPECT_NEAR(got.x1, want.x1, 0.5) << what;
    EXPECT_NEAR(got.y1, want.y1, 0.5) << what;
    EXPECT_NEAR(got.R, want.R, 0.5) << what;
    EXPECT_NEAR(got.x2, want.x2, 0.5) << what;
    EXPECT_NEAR(got.y2, want.y2, 0.5) << what;
}

} // namespace

// Adds to the window fixture a click on an end button and a view of the floor's boundary lines.
// The temporary and real lines under construction are held apart from these in w->Build, so
// lines() stays unchanged until a command hands its result over to the floor.
class KyoLinesTest : public KyoWindowTest {
protected:
    // A button that is not visible fails here instead of being clicked. The ASSERT leaves this
    // helper only, not the calling test, so the steps after it still run and may report failures
    // that follow from the first one.
    void endButton(vbui::CommandButton* b)
    {
        ASSERT_TRUE(b->isVisible());
        testsupport::click(b, QPoint(3, 3));
    }
    // Returns a reference into the window that w points to now. Copy the vector before deleting
    // the window, and call lines() again after reopening instead of keeping the reference.
    const std::vector<qrt95::LineArc>& lines() const { return w->Floor.Data.KyoSen; }
};

// One long path in which each stage uses the result of the one before: two temporary lines cross
// at (13000, 13500), real lines are drawn between the marks they give, and a region is then closed
// along those real lines. Changing an early distance therefore moves the clicks and expected
// values further down.
TEST_F(KyoLinesTest, OffsetAndRealLinesBecomeBoundaryLinesAndBoundARegion)
{
    open();
    w->RSsakuzu->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenOfs);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));

    // 3000 right of the grid line x = 10000.
    click(10000, 13000);
    EXPECT_EQ(prompt(), QStringLiteral("境界線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    // The pointer settles on which side the line goes. x = 11000 lies right of the grid line at
    // 10000, so a distance of 3000 gives 10000 + 3000 = 13000. The grid line's own ends, y = 5000
    // and 25000, are kept.
    move(11000, 12500);
    click(11000, 12500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("境界線までの距離を入力(例→1200[Ret])。"));
    type(QStringLiteral("3000"));
    ASSERT_EQ(w->Build.KariSen.size(), 1u);
    expectNear(w->Build.KariSen[0], line(13000, 5000, 13000, 25000), "the grid line's ends moved across");
    EXPECT_EQ(w->Build.Cross.size(), 4u) << "the four wall sides it crosses";
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("境界仮線終了"));
    EXPECT_TRUE(w->MnuTojyokai->Enabled()) << "the menus open again after each temporary line";

    // The same distance on the same side adds nothing and asks again.
    click(10000, 13000);
    click(11000, 12500);
    type(QStringLiteral("3000"));
    EXPECT_EQ(w->Build.KariSen.size(), 1u);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    click(0, 0, 2);
    EXPECT_EQ(w->Build.KariSen.size(), 1u) << "the right button goes back to the grid-line step only";
    EXPECT_EQ(w->Command_As<plan::KyoOffsetCommand>()->step(), plan::KyoOffsetCommand::Step::PickGridLine);

    // 3500 above y = 10000, with the distance typed after Enter on the canvas.
    click(12000, 10000);
    // A key press carries no position, so the pointer has to be moved first. Its last place, y =
    // 12000, is above the grid line at 10000 and makes the distance count upwards: 10000 + 3500 =
    // 13500.
    move(12000, 12000);
    int enter = 13;
    w->Picture1_KeyDown(enter, 0);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("3500"));
    ASSERT_EQ(w->Build.KariSen.size(), 2u);
    expectNear(w->Build.KariSen[1], line(5000, 13500, 25000, 13500), "above the grid line");
    // The spot at y = 20000 is chosen because the temporary line runs there while the real line
    // drawn later ends at 13500. The same spot can therefore show, once the real lines end, that
    // the temporary line has been wiped.
    EXPECT_TRUE(colourNear(13000, 20000, plan::kKyoKariColour));

    // On to the real lines: two of them, and one taken back.
    endButton(w->KariEndCom);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenJitu);
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("実線終了"));
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の始点を指示"));
    // Clicks need not be exact. This one is 40 and 30 away from the mark at (13000, 10100), where
    // the first temporary line meets a wall side, and the line starts on the mark itself.
    click(13040, 10130);
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の終点を指示。円弧の場合→円弧をｸﾘｯｸ"));
    move(13000, 12000);
    // Taken to (13000, 13500), the crossing of the two temporary lines. Temporary lines thus give
    // marks with one another as well as with the walls.
    click(12980, 13520);
    ASSERT_EQ(w->Build.JituSen.size(), 1u);
    expectNear(w->Build.JituSen[0], line(13000, 10100, 13000, 13500), "from mark to mark");
    // This prompt ends with a full stop while the one shown on entering the command does not. The
    // two texts are compared exactly, so they must not be made alike here.
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の始点を指示。"));
    click(13000, 13500);
    click(13000, 13500, 2);
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の始点を指示。")) << "the start point dropped";
    EXPECT_EQ(w->Build.JituSen.size(), 1u);
    // The right button dropped the start point, so it has to be given again. Without this click
    // the next one would be taken as a start and no second line would come about.
    click(13000, 13500);
    click(15900, 13500);
    ASSERT_EQ(w->Build.JituSen.size(), 2u);

    // Ending the real lines moves them from Build to the floor, writes the file, clears the
    // construction and puts the offset command back in charge. The checks below follow these
    // effects one by one.
    endButton(w->KariEndCom);
    ASSERT_EQ(lines().size(), 2u);
    expectNear(lines()[1], line(13000, 13500, 15900, 13500), "the second real line");
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), lines()) << "written when the real lines end";
    EXPECT_TRUE(w->Build.empty()) << "the construction goes";
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenOfs) << "the offset command waits again";
    EXPECT_TRUE(colourNear(13000, 12000, plan::kKyoLineColour));
    EXPECT_FALSE(colourNear(13000, 20000, plan::kKyoKariColour)) << "the temporary lines are gone";

    // A region picked along both boundary lines and two wall sides, closed with 指示終了.
    w->LevelKyokai->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 水平レベル(境界)の第1線を指示。"));
    // The edges are picked in order round the room: x = 13000, y = 13500, x = 15900 and y = 10100.
    // They enclose 13000 to 15900 by 10100 to 13500, which is why (14500, 12000) is inside further
    // down and (12000, 12000) is not.
    click(13000, 12000);
    EXPECT_EQ(prompt(), QStringLiteral(" 領域境界の第 2 線を指示。"));
    click(14500, 13500);
    click(15900, 12000);
    EXPECT_TRUE(w->SijiEndCom->isVisible()) << "three edges can be closed";
    click(14500, 10100);
    // With edges already picked the right button takes back the last one and the command goes on.
    // The edge is then picked once more so that the region closes with four edges, not three.
    click(14500, 10100, 2);
    EXPECT_EQ(prompt(), QStringLiteral("境界の第 4線を指示。")) << "the fourth edge taken back";
    click(14500, 10100);
    endButton(w->SijiEndCom);
    ASSERT_EQ(areas().size(), 1u);
    EXPECT_EQ(areas()[0].AreaHen.size(), 4u);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("150"));
    EXPECT_EQ(areas()[0].AreaName, QStringLiteral("+150"));
    EXPECT_TRUE(plan::area::Area_Contains(areas()[0], 14500, 12000));
    EXPECT_FALSE(plan::area::Area_Contains(areas()[0], 12000, 12000));
    EXPECT_EQ(prompt(), QStringLiteral(" 水平レベル(境界)の第1線を指示。"));
    click(0, 0, 2);

    // The files read back unchanged, and a new window shows the lines and the region.
    const std::vector<qrt95::LineArc> held = lines();
    // The copy in held outlives the window. It is compared with the file before the window is
    // deleted and with the new window's lines afterwards, so a difference can be traced either to
    // writing or to reading.
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), held);
    EXPECT_EQ(qrt95::AllAreaFile_Read(1), areas());
    delete w;
    open();
    EXPECT_EQ(lines(), held);
    EXPECT_EQ(areas().size(), 1u);
    EXPECT_TRUE(colourNear(13000, 12000, plan::kKyoLineColour));
    EXPECT_TRUE(colourNear(14500, 13500, plan::kKyoLineColour));
}

// The corner (10300, 10300) lies 300 off both grid lines through (10000, 10000), so the offset
// command takes it as an end point and hands the click on to the real lines. No temporary line
// exists, hence the marks come from the floor's own end points.
TEST_F(KyoLinesTest, RealLinesStartedAtOnceBetweenEndPoints)
{
    open();
    w->RSsakuzu->click();
    // A column corner, not a grid line: the real lines start at once from it.
    click(10300, 10300);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenJitu);
    EXPECT_FALSE(w->Build.Cross.empty()) << "the floor's end points are the marks";
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の終点を指示。円弧の場合→円弧をｸﾘｯｸ")) << "the same click started the line";
    click(15700, 16700);
    ASSERT_EQ(w->Build.JituSen.size(), 1u);
    expectNear(w->Build.JituSen[0], line(10300, 10300, 15700, 16700), "corner to corner");
    // Taking back the only real line returns to the offset command; its cancel drops everything.
    click(0, 0, 2);
    // The right button works back one stage at a time: the first press removes the finished line
    // and returns to the offset command, the second ends that command and clears the marks.
    EXPECT_TRUE(w->Build.JituSen.empty());
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenOfs);
    click(0, 0, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->Build.empty());
    EXPECT_TRUE(lines().empty());
    // Nothing reached the floor's lines, so the boundary file must not have been created, not even
    // as an empty one.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("KyoKaiSen01.d8e"))));
}

TEST_F(KyoLinesTest, ParallelAndMirrorCopies)
{
    // Written before the window opens, because the floor is read on opening. The copy menu checked
    // below is enabled with this one line on the floor.
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {line(13000, 10100, 13000, 16900)}, qrt95::MayRewrite::Yes));
    open();
    ASSERT_TRUE(w->RScopy->Enabled());

    w->SenHeikoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    click(12500, 9000);
    move(13500, 18000);
    click(13500, 18000);
    // marks() holds one entry for each boundary line, 1 for chosen and 0 for left out. The
    // rectangle from (12500, 9000) to (13500, 18000) encloses the whole line at x = 13000, so it
    // starts out chosen.
    EXPECT_EQ(w->Command_As<plan::KyoCopyCommand>()->marks(), std::vector<char>{1});
    EXPECT_TRUE(colourNear(13000, 12000, plan::kKyoCopyColour));
    click(13000, 12000);
    EXPECT_EQ(w->Command_As<plan::KyoCopyCommand>()->marks(), std::vector<char>{0}) << "a click takes it out";
    // Chooses the line again. The click before had taken it out, and the copy below needs
    // something to copy.
    click(13000, 12000);
    endButton(w->SijiEndCom);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。"));
    click(12000, 12000);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。")) << "no grid point there";
    click(10020, 10030);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー先の基点(通芯交点)を指示。"));
    // The two clicks are taken to the grid points (10000, 10000) and (16000, 10000). The shift is
    // therefore exactly 6000 and not the 5970 between the clicks, and the copy lands at 13000 +
    // 6000 = 19000.
    click(15990, 10010);
    ASSERT_EQ(lines().size(), 2u);
    expectNear(lines()[1], line(19000, 10100, 19000, 16900), "moved by the two grid points");
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), lines()) << "the copy is written with the floor";
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    click(0, 0, 2);

    // Mirrored about x = 16000 the first line lies on the copy: refused.
    w->SenTaisyoCopy->click();
    click(12500, 9000);
    click(13500, 17000);
    endButton(w->SijiEndCom);
    EXPECT_EQ(prompt(), QStringLiteral("対称コピーの基準線を指示"));
    testsupport::dialogs().answer(vbui::vbOK);
    // Mirroring gives 2 * 16000 - 13000 = 19000, just where the parallel copy already lies. A
    // duplicate is not added, and the command returns to its first rectangle corner, so the next
    // attempt starts without choosing the menu again.
    click(16000, 12000);
    ASSERT_EQ(lines().size(), 2u);
    ASSERT_FALSE(testsupport::dialogs().records().empty());
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("境界線対称コピーエラー"));

    // About y = 17000 it is new.
    click(12500, 9000);
    click(13500, 17000);
    endButton(w->SijiEndCom);
    click(12000, 17000);
    ASSERT_EQ(lines().size(), 3u);
    // The y values are reflected as 2 * 17000 - 10100 = 23900 and 2 * 17000 - 16900 = 17100. Start
    // stays start and end stays end, so the mirrored line runs downwards.
    expectNear(lines()[2], line(13000, 23900, 13000, 17100), "mirrored end by end");
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1).size(), 3u);

    // Undo brings back the lines before the last copy.
    wari(5);
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(KyoLinesTest, DraftingProgramLinesPlacedAndTakenAsBoundaryLines)
{
    winfix::writeCompanion({QStringLiteral("2,0,0,0,3000,0,0"), QStringLiteral("2,0,0,0,60,0,0"),
                            QStringLiteral("3,0,0,1000,0,90,0")});
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuOpenJW->click();
    EXPECT_FALSE(w->mnuUseJWdata->Enabled()) << "nothing kept yet";

    w->mnuGetNewJW->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdJwPick);
    // Imported lines pass through three stages: Waiting until a grid point is clicked, then JwSen
    // as guide lines on the floor, and finally the boundary lines as they are picked singly. Only
    // the last stage touches lines().
    ASSERT_EQ(w->JwCmd->Waiting.lines.size(), 2u) << "the short line is left out";
    EXPECT_EQ(w->BackColor(), plan::kKyoJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    move(12000, 12000);
    click(12000, 12000);
    EXPECT_EQ(w->JwCmd->Waiting.lines.size(), 2u) << "away from a grid point the lines still wait";
    // Taken to the grid crossing (10000, 10000), which is added to the coordinates: the line from
    // 0 to 3000 becomes 10000 to 13000. The same click empties Waiting and writes the guide lines
    // to their own file.
    click(10030, 10020);
    EXPECT_TRUE(w->JwCmd->Waiting.lines.empty());
    ASSERT_EQ(w->JwSen.size(), 2u);
    expectNear(w->JwSen[0], line(10000, 10000, 13000, 10000), "placed on the grid crossing");
    expectNear(w->JwSen[1], qrt95::LineArc{10000, 10000, 1000, 0, 90}, "an arc by its centre");
    EXPECT_EQ(qrt95::JwLines_ReadPath(jobFile(QStringLiteral("JwKyokai01.d8e"))).lines, w->JwSen);
    EXPECT_EQ(prompt(), QStringLiteral("取り込むJW線を指示して下さい"));

    click(12000, 10000);
    // The second click on the same guide line must not add it again. The guide line stays where it
    // is after being taken, so such a repeated click is easily made.
    click(12000, 10000);
    ASSERT_EQ(lines().size(), 1u) << "taken once";
    expectNear(lines()[0], line(10000, 10000, 13000, 10000), "the guide line as it lies");
    EXPECT_EQ(prompt(), QStringLiteral("取り込むJW線を指示"));
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), lines());
    // Every click takes the undo copy: after a click on nothing, undo leaves the line taken.
    click(20017, 20033);
    wari(5);
    EXPECT_EQ(lines().size(), 1u);

    // Closing the import empties the guide lines in the window but leaves their file alone. That
    // file is what brings both lines back at the end of the test.
    endButton(w->SijiEndCom);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->JwSen.empty());
    EXPECT_NE(w->BackColor(), plan::kKyoJwModeBack);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));

    // The kept lines come back without the companion program.
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuNowJwData->Enabled());
    EXPECT_FALSE(w->mnuMaeJwData->Enabled()) << "no floor left yet";
    w->mnuNowJwData->click();
    EXPECT_EQ(w->JwSen.size(), 2u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwPick);
}

TEST_F(KyoLinesTest, HelpFollowsTheCommand)
{
    open();
    // The first row has no menu and asks for help while no command runs. The last row shows the
    // same title as that one, so a command without a help text of its own falls back to the
    // general one.
    struct Case {
        vbui::MenuItem* menu;
        const char* title;
    } cases[] = {{nullptr, "領域属性　概要説明"}, {w->RSsakuzu, "柱間壁　概要説明"}, {w->ArchKyoukai, "領域属性　概要説明"}};
    for (const Case& c : cases) {
        if (c.menu)
            c.menu->click();
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComHelpBotn, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().last().title, QString::fromUtf8(c.title));
        // Ends the command of this row, so that the next row starts from an idle window and its
        // help title cannot come from the command before.
        click(0, 0, 2);
    }
}

TEST_F(KyoLinesTest, TemporaryLineTurnedAboutAGridPointAndTypedAtOnce)
{
    open();
    w->RSsakuzu->click();
    click(10000, 13000);
    // A grid crossing on the picked line: the line turns about it with the pointer.
    click(10020, 16980);
    EXPECT_EQ(prompt(), QStringLiteral("境界線の方向を指示"));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    move(11000, 18050);   // 47 degrees from the guide: 45
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("45度"));
    // One click fixes both the angle and the side. The turned line keeps x + y = 27000 through
    // (10000, 17000), and the click has 11000 + 18050 = 29050, so the distance counts towards
    // larger sums. Moving 1000 across the line adds 1000 * 1.4142 = 1414.2 to the sum.
    click(11000, 18050);
    EXPECT_FALSE(w->LabelKaku->isVisible());
    type(QStringLiteral("1000"));
    ASSERT_EQ(w->Build.KariSen.size(), 1u);
    const qrt95::LineArc& k = w->Build.KariSen[0];
    EXPECT_NEAR(k.x1 + k.y1, 27000 + 1414.2, 1) << "turned by 45 degrees, 1000 across";
    EXPECT_NEAR(k.x2 + k.y2, 27000 + 1414.2, 1);
    EXPECT_NEAR(std::hypot(k.x2 - k.x1, k.y2 - k.y1), 100000, 1) << "100000 long about the grid point";

    // A keypad digit in the side step takes the pointer as the side and starts the distance.
    click(12000, 17000);
    move(12000, 17500);
    int keypad5 = 101;
    w->Picture1_KeyDown(keypad5, 0);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("5"));
    // The pad buttons carry on the number that the key began, so 5, 0 and 0 make 500. The pointer
    // at y = 17500 is above the grid line at 17000, which puts the line at 17500.
    testsupport::click(&w->CalcCom(winfix::calcKeyIndex(QLatin1Char('0'))), QPoint(3, 3));
    testsupport::click(&w->CalcCom(winfix::calcKeyIndex(QLatin1Char('0'))), QPoint(3, 3));
    testsupport::click(&w->CalcCom(16), QPoint(3, 3));
    ASSERT_EQ(w->Build.KariSen.size(), 2u);
    expectNear(w->Build.KariSen[1], line(5000, 17500, 25000, 17500), "500 above y = 17000");
}

TEST_F(KyoLinesTest, RealLinesBeyondTheFloorsRoomAreToldAndLeftOut)
{
    std::vector<qrt95::LineArc> many;
    // One line fewer than the maximum leaves room for exactly one more. The lines stand 40 apart
    // from x = 30000 on, far from the building, so that none of them equals a line drawn below.
    for (int i = 0; i < qrt95::kMaxBoundaryLines - 1; ++i)
        many.push_back(line(30000 + 40 * i, 0, 30000 + 40 * i, 1000));
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, many, qrt95::MayRewrite::Yes));
    open();
    w->RSsakuzu->click();
    // Column corners: the end-point marks are full with the far lines' ends.
    for (const auto& [x, y] : {std::pair{10300.0, 10300.0}, {15700.0, 16700.0}, {10300.0, 16700.0}, {15700.0, 10300.0}})
        click(x, y);
    // Four clicks make two lines, each from a start and an end. Both are accepted while under
    // construction; the limit is applied when they are handed to the floor, where the first fills
    // the last place and the second is left out with a message.
    ASSERT_EQ(w->Build.JituSen.size(), 2u);
    testsupport::dialogs().answer(vbui::vbOK);
    endButton(w->KariEndCom);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("境界線作図エラー"));
    ASSERT_EQ(lines().size(), size_t(qrt95::kMaxBoundaryLines));
    expectNear(lines().back(), line(10300, 10300, 15700, 16700), "the first real line fits");
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1).size(), size_t(qrt95::kMaxBoundaryLines));
}

TEST_F(KyoLinesTest, AnImportDuringAnotherCommandKeepsItsLinesWaiting)
{
    winfix::writeCompanion({QStringLiteral("2,0,0,0,3000,0,0")});
    open();
    w->LevelRyoiki->click();
    // Choosing the import ends the level command first. That ending must not clear the imported
    // lines, or there would be nothing left to place.
    w->mnuGetNewJW->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdJwPick);
    ASSERT_EQ(w->JwCmd->Waiting.lines.size(), 1u) << "ending the level command keeps the new lines";
    move(10030, 10020);
    click(10030, 10020);
    ASSERT_EQ(w->JwSen.size(), 1u);
    expectNear(w->JwSen[0], line(10000, 10000, 13000, 10000), "placed on the grid crossing");
}

TEST_F(KyoLinesTest, RightButtonWithLinesWaitingEndsTheImport)
{
    winfix::writeCompanion({QStringLiteral("2,0,0,0,3000,0,0")});
    // The kept line differs from the one the companion program supplies, so overwriting the file
    // with the waiting line would show up in the comparison at the end.
    ASSERT_TRUE(qrt95::JwLines_WritePath(jobFile(QStringLiteral("JwKyokai01.d8e")), {line(1, 2, 3000, 2)}, qrt95::MayRewrite::Yes));
    open();
    w->mnuGetNewJW->click();
    ASSERT_EQ(w->JwCmd->Waiting.lines.size(), 1u);
    move(12000, 12000);
    click(12000, 12000, 2);
    EXPECT_TRUE(w->JwCmd->Waiting.lines.empty());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_NE(w->BackColor(), plan::kKyoJwModeBack);
    EXPECT_EQ(qrt95::JwLines_ReadPath(jobFile(QStringLiteral("JwKyokai01.d8e"))).lines,
              std::vector<qrt95::LineArc>{line(1, 2, 3000, 2)})
        << "the kept lines are rewritten only by a placing click";
}

TEST_F(KyoLinesTest, ViewButtonsShowTheEndButtonByTheirOwnCounts)
{
    open();
    w->RSsakuzu->click();
    click(10000, 13000);
    move(11000, 12500);
    click(11000, 12500);
    type(QStringLiteral("3000"));
    ASSERT_EQ(w->Build.KariSen.size(), 1u);
    ASSERT_EQ(w->Build.Cross.size(), 4u);
    // A copy and not a reference, since the loop below empties and refills the very vector this
    // element belongs to.
    const qrt95::LineArc kari = w->Build.KariSen[0];

    // The marks are rebuilt from the temporary lines by the redraw: none without lines, four with one.
    struct Case {
        int button;   // 0 清, 3 基, 4 縮
        size_t lines;
        bool shown;
    } cases[] = {{0, 0, false}, {0, 1, true}, {3, 0, false}, {3, 1, true}, {4, 0, false}, {4, 1, true}};
    for (const Case& c : cases) {
        // Fills the vector directly, without the offset command, so the button still has the state
        // of the previous row when the view button is clicked. Rows with 0 and 1 lines alternate,
        // which makes every view button both hide and show it.
        w->Build.KariSen.assign(c.lines, kari);
        testsupport::click(&w->WariCom(c.button), QPoint(3, 3));
        EXPECT_EQ(w->KariEndCom->isVisible(), c.shown) << c.button << " with " << c.lines << " lines";
    }
}

TEST_F(KyoLinesTest, OffsetStepsBackOneStepOffersItsOwnDistanceAndItsEndButtonCannotBeHitTwice)
{
    open();
    w->activateWindow();
    // A level region first: its "±0" is the level's entry, not a distance.
    w->LevelRyoiki->click();
    click(13000, 13500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("0"));
    ASSERT_EQ(areas().size(), 1u);
    ASSERT_EQ(areas()[0].AreaName, QStringLiteral("±0"));
    click(0, 0, 2);

    using Step = plan::KyoOffsetCommand::Step;
    // Looks up the running command on each call, so the step read is the current one and no
    // pointer to a finished command is kept.
    auto step = [&] { return w->Command_As<plan::KyoOffsetCommand>()->step(); };
    w->RSsakuzu->click();
    click(10000, 13000);
    ASSERT_EQ(step(), Step::PickSide);
    click(11000, 12500, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenOfs) << "the right button steps back, it does not end";
    EXPECT_EQ(step(), Step::PickGridLine);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));

    click(10000, 13000);
    click(11000, 12500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->CalcDspCombo->Text(), QString()) << "no level offered as a distance";
    type(QStringLiteral("3000"));
    click(12000, 10000);
    click(12000, 12000);
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("3000")) << "the last distance offered";
    type(QStringLiteral("3500"));
    ASSERT_EQ(w->Build.KariSen.size(), 2u);
    ASSERT_TRUE(w->KariEndCom->isVisible());

    // 境界仮線終了 clicked twice on one place: the second click does not end the real lines.
    const QPoint at = w->KariEndCom->mapTo(w, w->KariEndCom->rect().center());
    // The place is worked out once, before the first click, because the button may move or hide
    // afterwards. clickThrough gives back the widget that was hit there, which shows whether the
    // second click still reaches the end button.
    ASSERT_EQ(testsupport::clickThrough(w, at), w->KariEndCom);
    ASSERT_EQ(w->Command_Name(), want::kCmdKyoSenJitu);
    EXPECT_NE(testsupport::clickThrough(w, at), w->KariEndCom);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyoSenJitu) << "the real lines still wait";
    EXPECT_EQ(w->Build.KariSen.size(), 2u);

    // 実線終了 comes with the first real line, away from its end.
    click(13040, 10130);
    click(12980, 13520);
    ASSERT_EQ(w->Build.JituSen.size(), 1u);
    ASSERT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("実線終了"));
    // The button must not cover the mark just clicked, since that mark is the likely start of the
    // next line and a click there would end the command instead.
    EXPECT_FALSE(w->KariEndCom->geometry().contains(testsupport::pixelOf(*w->Picture1, 12980, 13520)));
}
