// The area-boundary window on a floor of walls and columns with two boundary lines: level, sloped
// and stair regions made by clicks, the floor files read back as written, and the floors shown
// again after a move and after the window is opened anew.
#include "kyo_window_fixture.h"

#include "shared/model/jobfiles/job_readers_plan.h"
#include "support/list_plan_marks.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

using namespace kyowin;

namespace {

// Boundary lines dividing the room: x = 13000 across it, y = 13500 on its right half.
const std::vector<qrt95::LineArc> kDividers = {line(13000, 10100, 13000, 16900), line(13000, 13500, 15900, 13500)};

} // namespace

TEST_F(KyoWindowTest, OpensOnTheFirstFloorWithItsFloorMenus)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("zize 領域属性指定 工事名(領域窓)"));
    EXPECT_EQ(w->KyokaiMidasiLAbel->Caption(), QStringLiteral("1階 境界線・属性"));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->MnuTojyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->MnuTokakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_FALSE(w->ZkSakujyo->Enabled()) << "no region to delete";
    EXPECT_EQ(w->Columns.size(), 4u);
    EXPECT_EQ(w->Walls.size(), 4u);
    // The point lies on the lower wall's outer side, 100 below the grid line at y = 10000.
    EXPECT_TRUE(colourNear(12000, 9900, plan::kKyoYellow)) << "the walls are drawn";
    // Floor 1 has no floor below it whose regions could be copied, so the copy button stays
    // hidden.
    EXPECT_FALSE(w->ComKyokaiCopy->isVisible());

    // The answer is queued before close(), because the question is asked inside that call.
    // Cancelling it must leave the window open.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。")) << "the close is the suspend";
    EXPECT_TRUE(w->isVisible());
}

// The name is the last thing a stair asks for, so all earlier steps have to be gone through first:
// the room, the entry side, the top side, the number of steps and the rise.
TEST_F(KyoWindowTest, AStairNameTakesNoQuote)
{
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, kDividers, qrt95::MayRewrite::Yes));
    open();
    w->KaidanRyoiki->click();
    click(14500, 15000);
    click(14000, 13500);
    move(14300, 15500);
    click(14000, 16900);
    type(QStringLiteral("12"));
    type(QStringLiteral("2000"));
    ASSERT_TRUE(w->KeyPicture->isVisible());
    ASSERT_EQ(areas().size(), 1u);
    // The name is passed as a function so that it can be read afresh after the refused entry. An
    // accepted name follows, which shows that the refusal leaves the name pad usable.
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは階段名称に使えない"), [&] { return areas()[0].AreaName; });
    name(QStringLiteral("K1"));
    EXPECT_EQ(areas()[0].AreaName, QStringLiteral("K1"));
}

TEST_F(KyoWindowTest, RegionsMadeByClicksAreWrittenReadBackAndShownAgain)
{
    // The two dividers split the inside of the walls into three rooms: left of x = 13000 over the
    // full height, and right of it one below and one above y = 13500. The three kinds of region
    // made below use one room each.
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, kDividers, qrt95::MayRewrite::Yes));
    open();
    ASSERT_EQ(w->Floor.Data.KyoSen.size(), 2u);
    EXPECT_TRUE(colourNear(13000, 12000, plan::kKyoLineColour));

    // 水平: a click in the left room, then its level.
    w->LevelRyoiki->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdLevelRyoiki);
    EXPECT_EQ(prompt(), QStringLiteral(" 水平レベル(領域)を指示。"));
    EXPECT_FALSE(w->MnuTojyokai->Enabled()) << "the floor menus wait for the command";
    click(11500, 13500);
    // The region is held from the click on, before its level is known, but the file is written
    // only once the level has been entered. A region without its values therefore exists in the
    // window alone.
    ASSERT_EQ(areas().size(), 1u);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("ＦＬからのﾚﾍﾞﾙを入力(例→＋350又は－500)"));
    type(QStringLiteral("350"));
    EXPECT_EQ(areas()[0].AreaKind, want::kAreaLevel);
    EXPECT_EQ(areas()[0].AreaName, QStringLiteral("+350"));
    EXPECT_EQ(areas()[0].AreaHen.size(), 4u);
    EXPECT_EQ(prompt(), QStringLiteral(" 水平レベル(領域)を指示。")) << "ready for the next region";
    EXPECT_TRUE(w->MnuTojyokai->Enabled());
    EXPECT_EQ(qrt95::AllAreaFile_Read(1).size(), 1u) << "written when the level is in";

    // The same room again is refused.
    testsupport::dialogs().answer(vbui::vbOK);
    // A different point of the same room is clicked on purpose: what counts is that the regions
    // overlap, not that the same place is clicked twice.
    click(11000, 12000);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の領域と重なりました"));
    EXPECT_EQ(areas().size(), 1u);
    click(0, 0, 2);

    // 斜版: the lower right room with levels 0, 0 and 200 at three corners.
    w->ShabanRyoiki->click();
    click(14500, 12000);
    ASSERT_EQ(areas().size(), 2u);
    EXPECT_EQ(prompt(), QStringLiteral("レベル入力する角点を指示。"));
    // The three clicks are up to 30 off and are taken to the corners (13000, 10100), (15900,
    // 10100) and (15900, 13500). Levels 0, 0 and 200 there describe a slab that is level along x
    // and rises along y.
    click(13030, 10130);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("0"));
    click(15880, 10120);
    type(QStringLiteral("0"));
    click(15890, 13490);
    type(QStringLiteral("200"));
    // This reference points into the region vector and is used up before the stair is added, since
    // a growing vector may move its elements.
    const qrt95::AreaRec& slope = areas()[1];
    EXPECT_EQ(slope.AreaKind, want::kAreaSloped);
    EXPECT_EQ(slope.AreaName, QStringLiteral("0"));
    EXPECT_NEAR(slope.Height, 200, 0.01);
    // The slab rises by 200 over 13500 - 10100 = 3400, and the gradient is stored with a negative
    // sign. The spacing of 1700 is the run over which the level changes by 100: 100 * 3400 / 200.
    EXPECT_NEAR(slope.Gradient, -200.0 / 3400, 1e-5);
    EXPECT_NEAR(slope.Spacing, 1700, 0.1);
    EXPECT_EQ(prompt(), QStringLiteral(" 斜版(領域)を指示。"));
    click(0, 0, 2);

    // 階段: the upper right room, entry on its lower side and top on its upper side.
    w->KaidanRyoiki->click();
    click(14500, 15000);
    ASSERT_EQ(areas().size(), 3u);
    EXPECT_EQ(prompt(), QStringLiteral("階段昇り口の線を指示。"));
    click(14000, 13500);
    EXPECT_EQ(prompt(), QStringLiteral("階段ﾄｯﾌﾟの線を指示。"));
    move(14300, 15500);
    click(14000, 16900);
    EXPECT_EQ(prompt(), QStringLiteral("この階段の段数を入力。(2以上50未満)"));
    // 60 is outside the range of 2 to 49 named in the prompt. The entry is refused without a step
    // forward, and the region stays waiting for a valid number.
    type(QStringLiteral("60"));
    EXPECT_EQ(prompt(), QStringLiteral("この階段の段数を入力。(2以上50未満)")) << "60 steps are asked again";
    type(QStringLiteral("12"));
    EXPECT_EQ(prompt(), QStringLiteral("この階段の昇り高さを入力。"));
    type(QStringLiteral("2000"));
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("K"));
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("K")) << "the proposal stands selected";
    testsupport::dialogs().answer(vbui::vbOK);
    name(QStringLiteral("KA"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("階段名称エラー"));
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("K"));
    // Typed straight into the text box, because the selected "K" has to be replaced by the first
    // character. The closing \r ends the entry, and the lower-case k is accepted and not changed.
    testsupport::typeText(w->KeyDspText, QStringLiteral("kD1\r"));   // over the "K": not "KkD1"
    const qrt95::AreaRec& stair = areas()[2];
    EXPECT_EQ(stair.AreaKind, want::kAreaStairs);
    EXPECT_EQ(stair.AreaName, QStringLiteral("kD1")) << "kept as typed";
    // The meaning of these fields depends on the kind of region. For stairs Spacing holds the
    // number of steps and Height the rise, while for the sloped slab above Spacing is a distance.
    EXPECT_EQ(stair.Spacing, 12);
    EXPECT_EQ(stair.Height, 2000);
    EXPECT_NEAR(stair.Line1Y1, 13500, 0.5) << "entry line on the lower side";
    EXPECT_NEAR(stair.Line2Y1, 16900, 0.5) << "top line on the upper side";
    EXPECT_FALSE(w->KeyPicture->isVisible());
    click(0, 0, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());

    // The files read back as the window holds them, by both readers.
    const std::vector<qrt95::AreaRec> held = areas();
    EXPECT_EQ(qrt95::AllAreaFile_Read(1), held);
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), kDividers);
    qrt95::AllAreaArrays a;
    a.ReDim(qrt95::kMaxAreas, qrt95::kMaxAreaEdges);
    int16_t count = 0;
    qrt95::AllArea_Read(1, count, a);
    ASSERT_EQ(count, 3);
    // The array reader counts from 1, so index 2 is areas()[1]. Its names are easily confused:
    // Text holds the kind of region and Kind holds the name given to it. The arrays are given
    // their full size before reading.
    EXPECT_EQ(a.Text(2), want::kAreaSloped);
    EXPECT_EQ(a.Kind(3), QStringLiteral("kD1"));
    EXPECT_EQ(a.Spacing(3), 12);

    // Up and down again: the floor comes back from its files.
    w->MnuTojyokai->click();
    EXPECT_EQ(w->NowKai(), 2);
    EXPECT_EQ(w->KyokaiMidasiLAbel->Caption(), QStringLiteral("2階 境界線・属性"));
    EXPECT_TRUE(w->ComKyokaiCopy->isVisible()) << "the floor below can be copied";
    EXPECT_EQ(w->ComKyokaiCopy->Caption(), QStringLiteral("1階領域ﾃﾞｰﾀｺﾋﾟｰ"));
    EXPECT_TRUE(w->Picture1->rect().contains(w->ComKyokaiCopy->geometry())) << "on the canvas, at its top left";
    // Taking over the floor below also writes floor 2 at once, without a further command. The
    // return to floor 1 afterwards checks that the source of the copy is unchanged.
    testsupport::click(w->ComKyokaiCopy, QPoint(3, 3));
    EXPECT_FALSE(w->ComKyokaiCopy->isVisible());
    EXPECT_EQ(areas(), held) << "the floor below taken over";
    EXPECT_EQ(qrt95::AllAreaFile_Read(2), held);
    w->MnuTokakai->click();
    EXPECT_EQ(w->NowKai(), 1);
    EXPECT_EQ(areas(), held);

    // A new window shows them.
    delete w;
    open();
    EXPECT_EQ(areas(), held);
    EXPECT_TRUE(w->ZkSakujyo->Enabled());
    EXPECT_TRUE(colourNear(13000, 12000, plan::kKyoLineColour));
}

TEST_F(KyoWindowTest, ClickOutsideEveryClosedRegionSaysSoAndChangesNothing)
{
    open();
    w->LevelRyoiki->click();
    testsupport::dialogs().answer(vbui::vbOK);
    click(20000, 13500);   // right of the building: the ray to the right meets nothing
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("この位置で領域指定はできません"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("領域指定エラー"));
    EXPECT_TRUE(areas().empty());
    // The refused click must leave no trace on disk either: no file is created for a floor that
    // still has no region.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("AllArea01.d8e"))));
    EXPECT_EQ(w->Command_Name(), want::kCmdLevelRyoiki) << "the command waits for another click";
}

TEST_F(KyoWindowTest, CancelTakesBackTheRegionWaitingForItsValues)
{
    open();
    w->ShabanRyoiki->click();
    click(12000, 12000);
    ASSERT_EQ(areas().size(), 1u);
    click(10100, 10100);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    // The right button is pressed while the pad waits for a corner level. It closes the pad,
    // removes the region that has no levels yet and opens the floor menus again. Since the region
    // was never complete, no file appears.
    click(12000, 12000, 2);
    EXPECT_TRUE(areas().empty());
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_TRUE(w->MnuTojyokai->Enabled());
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("AllArea01.d8e"))));
}

TEST_F(KyoWindowTest, EqualCornerLevelsRefuseTheSlopeAndTakeTheRegionOut)
{
    open();
    w->ShabanRyoiki->click();
    click(12000, 12000);
    for (const auto& [x, y] : {std::pair{10100.0, 10100.0}, {15900.0, 10100.0}, {15900.0, 16900.0}}) {
        click(x, y);
        // The answer is queued just before the last level, as the message comes with the third
        // value. Three equal levels of 300 make a flat plane, which has no direction of slope, so
        // the region is removed and the command asks for the next one.
        if (x == 15900.0 && y == 16900.0)
            testsupport::dialogs().answer(vbui::vbOK);
        type(QStringLiteral("300"));
    }
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("高さ指定エラー"));
    EXPECT_TRUE(areas().empty());
    EXPECT_EQ(prompt(), QStringLiteral(" 斜版(領域)を指示。"));
}

TEST_F(KyoWindowTest, RegionDeleteUndoAndDeleteAll)
{
    open();
    w->LevelRyoiki->click();
    click(12000, 12000);
    type(QStringLiteral("-150"));
    click(0, 0, 2);
    ASSERT_EQ(areas().size(), 1u);
    EXPECT_EQ(areas()[0].AreaName, QStringLiteral("-150"));

    w->ZkSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 削除する領域を指示して下さい。"));
    // A click inside no region deletes nothing and leaves the delete command running, so the next
    // click can still pick one.
    click(20000, 20000);   // inside no region
    EXPECT_EQ(areas().size(), 1u);
    click(12000, 12000);
    EXPECT_TRUE(areas().empty());
    EXPECT_TRUE(qrt95::AllAreaFile_Read(1).empty());
    // The deletion has already been written when undo is used, so the region has to come back from
    // the copy held by the window and not from the file.
    wari(5);
    EXPECT_EQ(areas().size(), 1u) << "undo brings the region back";
    click(0, 0, 2);

    // Deleting everything asks first, hence the OK queued here. The deletion of a single region
    // above needs no such answer.
    testsupport::dialogs().answer(vbui::vbOK);
    w->AllZkSakujyo->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("領域属性データ全削除"));
    EXPECT_TRUE(areas().empty());
    EXPECT_TRUE(qrt95::AllAreaFile_Read(1).empty());
}

// Starting on floor 4 makes the upper menu lead to the next step instead of a floor above. Using
// it opens the next window and sets the progress to 5.
TEST_F(KyoWindowTest, NextStepFromTheTopFloorRaisesTheProgressAndOpensTheOpenings)
{
    qrt95::jobContext().ReturnKai = 4;   // as a grid-line change started on the top floor comes back
    open();
    EXPECT_EQ(w->NowKai(), 4);
    EXPECT_EQ(w->MnuTojyokai->Caption(), QStringLiteral("次処理へ"));
    w->MnuTojyokai->click();
    EXPECT_EQ(opened[6], 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 5);
}

TEST_F(KyoWindowTest, ReEditGoesBackToTheStartOrToTheStairList)
{
    for (int progress : {15, 16}) {
        // The job settings are given anew in each pass, so the second one does not depend on what
        // the first left behind. EntryWork marks the re-edit, and the progress decides where it
        // leads: 15 to the start window and 16 to the stair list.
        qrt95::jobContext().EntryWork = 5;
        qrt95::jobContext().SinkouStep = int16_t(progress);
        qrt95::jobContext().ReturnKai = 4;
        open();
        w->MnuTojyokai->click();
        if (progress == 16)
            EXPECT_EQ(opened[16], 1);
        else
            EXPECT_TRUE(startShown());
        EXPECT_EQ(qrt95::jobContext().SinkouStep, progress) << "re-edit keeps the progress";
        // Clears the windows of this pass and registers the start window again, so that the next
        // pass does not find the one shown here.
        vbui::Forms::reset();
        vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    }
}

TEST_F(KyoWindowTest, SuspendWritesTheResumeCodeOfStepFive)
{
    qrt95::jobContext().ReturnKai = 3;
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnufileStop->click();
    EXPECT_EQ(programEnds, 1);
    // The 03 in the resume code is the floor shown when the work is suspended, the same 3 that
    // ReturnKai set before opening. The file is read as CP932 and must begin with the quoted code.
    EXPECT_TRUE(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e")))
                    .startsWith(QStringLiteral("\"05*03+000\"")));
}

TEST_F(KyoWindowTest, GridLineChangeComesBackToTheSameFloor)
{
    open();
    // Moves up one floor first, so that the returned floor is 2 and cannot be mistaken for the
    // floor on which a job opens by default.
    w->MnuTojyokai->click();
    w->MnuToKjsHenko->click();
    EXPECT_EQ(opened[2], 1);
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 2);
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 8);   // the grid-line window brings it back
}

TEST_F(KyoWindowTest, BoundaryLinesDeletedByRectangleAndClickUndoneWithoutLosingRegions)
{
    const qrt95::LineArc outside = line(20000, 10000, 20000, 16000);
    // The third line at x = 20000 stands outside the building. It lies beyond the rectangle below,
    // and it can be deleted by a click without bordering the region made here.
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {kDividers[0], kDividers[1], outside}, qrt95::MayRewrite::Yes));
    open();
    EXPECT_TRUE(w->RSsakujyo->Enabled());
    w->LevelRyoiki->click();
    click(11500, 13500);
    type(QStringLiteral("100"));
    click(0, 0, 2);
    ASSERT_EQ(areas().size(), 1u);

    w->RSsakujyo2->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第1点を指示して下さい。"));
    // The corners span x from 12900 to 15950 and y from 13000 to 14000. The divider at y = 13500
    // fits wholly inside; the one at x = 13000 runs from 10100 to 16900, so it only passes through
    // and stays.
    click(15950, 13000);   // the corners in either diagonal order
    move(12000, 14000);
    click(12900, 14000);
    EXPECT_EQ(w->Floor.Data.KyoSen, (std::vector<qrt95::LineArc>{kDividers[0], outside}))
        << "only the line wholly inside goes";
    // From the second round on this prompt has a full-width １ where the first one has a half-width
    // 1. The strings are compared exactly, so both spellings are needed.
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1).size(), 2u);

    w->RSsakujyo1->click();
    click(20000, 12000);
    EXPECT_EQ(w->Floor.Data.KyoSen, (std::vector<qrt95::LineArc>{kDividers[0]}));
    EXPECT_EQ(areas().size(), 1u) << "a region keeps its own edges";

    // Undo goes back one step, to the two lines left by the rectangle, and not to the three at the
    // start. The region must survive it, as it was there before the line was deleted.
    wari(5);
    EXPECT_EQ(w->Floor.Data.KyoSen.size(), 2u) << "undo brings back the line";
    EXPECT_EQ(areas().size(), 1u) << "and keeps the region made before the deletions";
}

TEST_F(KyoWindowTest, DamagedFloorFilesOpenWhatCanBeRead)
{
    // A sloped slab whose level-line spacing is all but 0, then a region cut short; a boundary line
    // with a field that is no number, and a count larger than the lines that follow.
    testsupport::writeCp932File(jobFile(QStringLiteral("AllArea01.d8e")),
                                QStringList{QStringLiteral("3"), QStringLiteral("\"斜版\",12000,12000,4"),
                                            QStringLiteral("10100,10100,0,15900,10100"),
                                            QStringLiteral("15900,10100,0,15900,16900"),
                                            QStringLiteral("15900,16900,0,10100,16900"),
                                            QStringLiteral("10100,16900,0,10100,10100"),
                                            QStringLiteral("\"0\",200,-.05,1E-30,-72000,16900,78000,16900,"
                                                           "10100,16900,10100,10100"),
                                            QStringLiteral("\"水平\",13000,13000,4"),
                                            QStringLiteral("10100,10100,0,15900")});
    // The count says 5 but two lines follow, and the second has a field that is no number. Both
    // are still shown, and the first must come through unchanged.
    testsupport::writeCp932File(jobFile(QStringLiteral("KyoKaiSen01.d8e")),
                                QStringList{QStringLiteral("5"), QStringLiteral("13000,10100,0,13000,16900"),
                                            QStringLiteral("13000,abc,0,15900,13500")});
    const QByteArray lines = testsupport::readBytes(jobFile(QStringLiteral("KyoKaiSen01.d8e")));
    const QByteArray regions = testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    // Opening has to come to an end although the slab's level lines are 1E-30 apart; stepping
    // across the slab at that spacing would practically never finish.
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「KyoKaiSen01.d8e」「AllArea01.d8e」")));
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(QStringLiteral("これらのファイルを書き換えるかどうか確かめます。")));
    // At least one region is required and no exact number, so the test leaves open whether the
    // region cut short is shown. The ASSERT guards the access to areas()[0].
    ASSERT_GE(areas().size(), 1u);
    EXPECT_EQ(areas()[0].AreaKind, want::kAreaSloped);
    EXPECT_EQ(w->Floor.Data.KyoSen.size(), 2u);
    EXPECT_EQ(w->Floor.Data.KyoSen[0], kDividers[0]);
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // The floor is left; the files not read whole stay as they were.
    w->MnuTojyokai->click();
    EXPECT_EQ(w->NowKai(), 2);
    // Leaving a floor normally writes its files. These were read in part, and writing the part
    // held would lose the rest, so the contents are compared byte for byte with those taken before
    // the window opened.
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("KyoKaiSen01.d8e"))), lines);
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e"))), regions);
}

TEST_F(KyoWindowTest, ABoundaryFileThatCannotBeWrittenIsReportedWhenTheAreaFileWasNotReadWhole)
{
    // The area file, cut short, is left as told; the boundary file, read whole, cannot be written.
    testsupport::writeCp932File(jobFile(QStringLiteral("AllArea01.d8e")),
                                QStringList{QStringLiteral("2"), QStringLiteral("\"水平\",13000,13000,4"),
                                            QStringLiteral("10100,10100,0,15900")});
    const QByteArray regions = testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(
        QStringLiteral("「AllArea01.d8e」を全部は読めませんでした。読めたデータで表示します。"
                       "この階を変更するときに、このファイルを書き換えるかどうか確かめます。")));
    // A folder with the file's name makes writing the file impossible. It is created after
    // opening, so that the window first finds no boundary file there and the failure belongs to
    // the saving alone.
    vb::MkDir(jobFile(QStringLiteral("KyoKaiSen01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuTojyokai->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("保存できませんでした")))
        << testsupport::dialogs().last().text.toStdString();
    // A failed save keeps the user on the floor, since moving on would drop the data that could
    // not be written.
    EXPECT_EQ(w->NowKai(), 1) << "the floor is not left";
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e"))), regions);
}

TEST_F(KyoWindowTest, ABoundaryFileNotReadWholeLeavesTheAreaFileTooAndSaysSo)
{
    // This area file is whole. It is left alone all the same, because the two files describe one
    // floor and would no longer match if just one of them were written.
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {listplans::stairArea(QStringLiteral("K1"), 11000)}, qrt95::MayRewrite::Yes));
    testsupport::writeCp932File(jobFile(QStringLiteral("KyoKaiSen01.d8e")),
                                QStringList{QStringLiteral("2"), QStringLiteral("13000,10100,0,13000,16900")});
    const QByteArray lines = testsupport::readBytes(jobFile(QStringLiteral("KyoKaiSen01.d8e")));
    const QByteArray regions = testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(
        QStringLiteral("「KyoKaiSen01.d8e」を全部は読めませんでした。読めたデータで表示します。"
                       "この階を変更するときに、「KyoKaiSen01.d8e」「AllArea01.d8e」を書き換えるかどうか確かめます。")))
        << testsupport::dialogs().last().text.toStdString();
    const size_t told = testsupport::dialogs().records().size();
    w->MnuTojyokai->click();
    EXPECT_EQ(w->NowKai(), 2) << "the floor is left without a save error";
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("KyoKaiSen01.d8e"))), lines);
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("AllArea01.d8e"))), regions);
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuTokakai->click();
    // The count taken after the first opening grows by exactly one over the way up and back.
    // Leaving floor 1 and opening floor 2 therefore brought no message, and the one added comes
    // from floor 1 being read again.
    EXPECT_EQ(testsupport::dialogs().records().size(), told + 1) << "told once again as the floor opens again";
    EXPECT_EQ(w->NowKai(), 1);
}

TEST_F(KyoWindowTest, ABoundaryFileWithMoreLinesThanCanBeReadIsShownAndNeverWrittenOver)
{
    QStringList lines{QString::number(qrt95::kMaxBoundaryLines + 6)};
    // A single arg() call replaces both %1 markers, so each line is vertical with one x for its
    // two ends. The count written at the top matches the lines that follow; the file is sound and
    // merely longer than the limit.
    for (int i = 0; i < qrt95::kMaxBoundaryLines + 6; ++i)
        lines << QStringLiteral("%1,30000,0,%1,31000").arg(40000 + 10 * i);   // away from the bays
    const QString path = jobFile(QStringLiteral("KyoKaiSen01.d8e"));
    testsupport::writeCp932File(path, lines);
    const QByteArray before = testsupport::readBytes(path);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("KyoKaiSen01.d8e")));
    EXPECT_EQ(w->Floor.Data.KyoSen.size(), size_t(qrt95::kMaxBoundaryLines));

    // A change is held on screen but not written: the save failure says the old files remain.
    testsupport::dialogs().answer(vbui::vbOK);
    w->LevelRyoiki->click();
    // The new region is a valid change to a floor whose boundary lines are held only up to the
    // limit. Writing them would cut the surplus 6 lines from the file, so neither the boundary
    // file nor the area file is written.
    click(12000, 12000);
    type(QStringLiteral("-150"));
    click(0, 0, 2);
    EXPECT_EQ(testsupport::readBytes(path), before);
    EXPECT_TRUE(qrt95::AllAreaFile_Read(1).empty());
}

TEST_F(KyoWindowTest, ArchTakesItsSpanLineAndARadiusOfAtLeastHalfOfIt)
{
    open();
    w->ArchRyouiki->click();
    click(12000, 12000);
    ASSERT_EQ(areas().size(), 1u);
    EXPECT_EQ(prompt(), QStringLiteral("アーチ梁間方向の線を指示。"));
    // The side runs from x = 10100 to 15900, so the span is 5800 and the smallest radius is 5800 /
    // 2 = 2900. A smaller circle could not reach both ends; 2899 tests the entry just below the
    // limit.
    click(12000, 10100);   // the lower side, 5800 long
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("このアーチの半径を入力。( 2900 )以上"));
    type(QStringLiteral("2899"));
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "asked again";
    EXPECT_TRUE(qrt95::AllAreaFile_Read(1).empty());
    type(QStringLiteral("4000"));
    const qrt95::AreaRec& a = areas()[0];
    EXPECT_EQ(a.AreaKind, want::kAreaArch);
    // For an arch Height holds the radius. Line2 is the crown line, and it starts at the middle of
    // the span, (10100 + 15900) / 2 = 13000.
    EXPECT_EQ(a.Height, 4000);
    EXPECT_NEAR(a.Line2X1, 13000, 0.5) << "the crown starts at the span line's midpoint";
    EXPECT_NEAR(a.Line2Y2, 16900, 0.5) << "and ends on the opposite side";
    EXPECT_EQ(qrt95::AllAreaFile_Read(1), areas());
}

TEST_F(KyoWindowTest, RegionMenusChosenWhileARegionWaitsEndThatCommandFirst)
{
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, kDividers, qrt95::MayRewrite::Yes));
    open();
    w->LevelRyoiki->click();
    click(11500, 13500);
    type(QStringLiteral("100"));
    // The level command is left here without a right click. Its region already has its level and
    // is kept, in contrast to the slab below, which is still waiting when the next menu is chosen.
    w->ShabanRyoiki->click();
    click(14500, 12000);
    ASSERT_EQ(areas().size(), 2u);
    EXPECT_TRUE(w->ZkSakujyo->Enabled()) << "the region delete menu stays open during a command";
    w->ZkSakujyo->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdAreaDelete);
    ASSERT_EQ(areas().size(), 1u) << "the slab without its levels is taken out, not left behind";
    EXPECT_EQ(areas()[0].AreaKind, want::kAreaLevel);
    // The file must match the window after the switch, so the slab that was taken out is not in it
    // either.
    EXPECT_EQ(qrt95::AllAreaFile_Read(1), areas());
}
