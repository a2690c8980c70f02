// The wall window's floors: moving between them with their saves, the previous-floor copy, the
// way out, suspend and resume, the grid-line edit, the scale, undo, and damaged files.
#include "wall_window_fixture.h"

#include "shared/model/jobfiles/wall_file.h"
#include "shared/ui/forms/form_fit.h"
#include "support/want_texts.h"

using namespace wallwin;

TEST_F(WallWindowTest, UpAndDownSaveTheFloorAndOfferTheLeftFloorsWalls)
{
    writeColumns(1, fourColumns());
    writeColumns(2, fourColumns());
    writeWalls(1, {straightWall(10300, 10000, 15700, 10000, 200)});
    open();
    // Set in memory only, after the window has opened. The file can show this value later only if
    // leaving the floor saved it.
    w->Floor.wall(1).WallZokusei = QStringLiteral("200H900");
    w->mnuToJyokai->click();
    EXPECT_EQ(w->NowKai, 2);
    EXPECT_EQ(w->WallMidasiLAbel->Caption(), QStringLiteral("2階 壁伏図 "));
    EXPECT_EQ(w->mnuToKakai->Caption(), QStringLiteral("下階へ"));
    EXPECT_EQ(qrt95::WallFile_Read(1).at(0).WallZokusei, QStringLiteral("200H900")) << "saved on leaving";
    EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("Slit01.d8e"))));
    EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("SlitKakuKai01.d8e"))));
    ASSERT_TRUE(w->ComWallCopy->isVisible()) << "an empty floor after a floor with walls";
    EXPECT_EQ(w->ComWallCopy->Caption(), QStringLiteral("1階壁コピー"));

    // Cancel copies nothing and hides the button.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->ComWallCopy, QPoint(3, 3));
    EXPECT_EQ(w->wallSu(), 0);
    EXPECT_FALSE(w->ComWallCopy->isVisible());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // Down and up again: OK copies the walls; undo empties the floor again.
    w->mnuToKakai->click();
    EXPECT_EQ(w->NowKai, 1);
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "the floor has walls";
    w->mnuToJyokai->click();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComWallCopy, QPoint(3, 3));
    EXPECT_NE(testsupport::dialogs().last().text.indexOf(QStringLiteral("1 の壁データをコピーします。")), -1);
    ASSERT_EQ(w->wallSu(), 1);
    EXPECT_EQ(w->Floor.wall(1).WallZokusei, QStringLiteral("200H900"));
    EXPECT_TRUE(qrt95::WallFile_Read(2).empty()) << "the copy waits for a save point";
    // The undo swaps the present state with the one before it: one wall, none, then one again.
    wari(5);
    EXPECT_EQ(w->wallSu(), 0);
    wari(5);
    EXPECT_EQ(w->wallSu(), 1) << "a second undo redoes";
}

TEST_F(WallWindowTest, DownFromTheFirstFloorSavesAndReturnsToTheStart)
{
    open();
    // Added in memory only, so the one wall found in the file proves that the way out through the
    // first floor saves.
    w->Floor.walls.push_back(straightWall(10300, 10000, 15700, 10000, 200));
    w->mnuToKakai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(qrt95::WallFile_Read(1).size(), 1u);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 3) << "the progress is not changed";
}

TEST_F(WallWindowTest, ReEditLeavesTheTopLevelForTheOpeningsOrTheStart)
{
    struct Case {
        int16_t progress;
        bool start;
    };
    // The cases stand on both sides of the limit: progress 5 goes back to the start window, 6 and
    // 9 open window 6.
    for (const Case& c : {Case{5, true}, Case{6, false}, Case{9, false}}) {
        SCOPED_TRACE(c.progress);
        // The record of opened windows and the start window are cleared in each round, so that a
        // result of the round before cannot pass for one of this round.
        opened.clear();
        vbui::Forms::unload(qrt95::kStartWindowName);
        qrt95::JobContext& job = qrt95::jobContext();
        job.EntryWork = 4;
        job.SinkouStep = c.progress;
        // ReturnKai makes the window open on that floor. From floor 4 the up command leaves the
        // window instead of changing floors.
        job.ReturnKai = 4;
        open();
        w->mnuToJyokai->click();
        EXPECT_EQ(startShown(), c.start);
        EXPECT_EQ(opened[6], c.start ? 0 : 1);
        EXPECT_EQ(job.SinkouStep, c.progress);
        delete w;
    }
    // The last round has deleted the window, so the pointer is cleared to keep later code from
    // using it.
    w = nullptr;
}

TEST_F(WallWindowTest, SuspendWritesTheResumeCodeOfTheFloorAndAResumeOpensIt)
{
    writeWalls(3, {straightWall(10300, 10000, 15700, 10000, 200)});
    qrt95::jobContext().ReturnKai = 3;
    qrt95::jobContext().SinkouStep = 4;
    open();
    // Cancel comes first, to show that the program goes on when the question is refused. The same
    // command then ends it with OK.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    // In the resume code, 04 agrees with the step of this window and 03 with the floor it stands
    // on, here floor 3.
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))), QStringLiteral("\"04*03+000\",4,0\r\n"));
    delete w;
    w = nullptr;

    qrt95::jobContext().ResumeCode = QStringLiteral("04*03+000");
    plan::frmWALL::registerWindow();
    ASSERT_TRUE(qrt95::openStepWindow(4));
    // This window is made by the resume and not by open(), so it has to be found by its name; w
    // stays null.
    auto* shown = dynamic_cast<plan::frmWALL*>(vbui::Forms::find(plan::frmWALL::kName));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->NowKai, 3);
    EXPECT_EQ(shown->wallSu(), 1);
    // The suspend file is gone once the resume has opened the window.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
}

// The title bar's close is the window's suspend, asked first, as in the other plan windows.
TEST_F(WallWindowTest, TheTitleBarCloseAsksToSuspend)
{
    writeWalls(3, {straightWall(10300, 10000, 15700, 10000, 200)});
    qrt95::jobContext().ReturnKai = 3;
    qrt95::jobContext().SinkouStep = 4;
    open();
    // Closing goes through the same question as the menu's suspend. After Cancel the window must
    // still be visible, and after OK the file must hold the same line as the menu command writes.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))), QStringLiteral("\"04*03+000\",4,0\r\n"));
}

TEST_F(WallWindowTest, GridEditSavesAndComesBackToTheFloor)
{
    open();
    // While the window waits, both the grid edit and the change of floor are ignored. The same
    // commands work again after the restore, which must therefore come before the next step.
    qrt95::CmdIfm_Wait(*w);
    w->WallKJShenko->click();
    w->mnuToJyokai->click();
    EXPECT_EQ(opened[2], 0) << "busy";
    EXPECT_EQ(w->NowKai, 1);
    qrt95::CmdIfm_Restore();
    w->mnuToJyokai->click();
    w->Floor.walls.push_back(straightWall(10300, 10000, 15700, 10000, 200));
    w->WallKJShenko->click();
    EXPECT_EQ(opened[2], 1);
    // These two values carry the way back: the work to return to and the floor. The next window
    // opens on floor 2 because of them.
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 4);
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 2);
    EXPECT_EQ(qrt95::WallFile_Read(2).size(), 1u);
    delete w;
    open();
    EXPECT_EQ(w->NowKai, 2);
    EXPECT_EQ(w->wallSu(), 1);
    // The return floor is used once and then set to 0.
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 0);
}

TEST_F(WallWindowTest, ScaleFrom10To600IsTakenOthersLeaveItAsItWas)
{
    open();
    struct Case {
        const char* entry;
        float scale;
    };
    // 10 and 600 are themselves accepted, while 9 and 601 leave the 150 set before each entry.
    // 150.75 becomes 150.7: the entry is cut after one decimal, not rounded to 150.8, and the
    // tolerance of 0.01 tells the two apart.
    for (const Case& c : {Case{"9", 150}, Case{"601", 150}, Case{"10", 10}, Case{"600", 600}, Case{"150.75", 150.7f}}) {
        SCOPED_TRACE(c.entry);
        qrt95::planView().ZuScale = 150;
        w->settey->click();
        EXPECT_EQ(prompt(), QStringLiteral("10 ～ 600 までの値を入力 "));
        type(QString::fromLatin1(c.entry));
        EXPECT_NEAR(qrt95::planView().ZuScale, c.scale, 0.01);
        click(13000, 13000, 2);
    }
}

TEST_F(WallWindowTest, DamagedWallFileOpensWhatCanBeRead)
{
    const qrt95::WallRec good = straightWall(10300, 10000, 15700, 10000, 200);
    writeWalls(1, {good});
    const QString text = testsupport::readCp932File(jobFile(QStringLiteral("Wall01.d8e")));
    testsupport::writeCp932File(jobFile(QStringLiteral("Wall01.d8e")),
                                text + QStringLiteral("0,150,\"\",12000,1"));   // cut short
    // The count announces three, but the one row that follows holds no numbers.
    testsupport::writeCp932File(jobFile(QStringLiteral("Slit01.d8e")), QStringLiteral("3\r\nx,y\r\n"));
    // The bytes are taken after the damage is done, so the comparison at the end covers the broken
    // parts too.
    const QByteArray walls = testsupport::readBytes(jobFile(QStringLiteral("Wall01.d8e")));
    const QByteArray slits = testsupport::readBytes(jobFile(QStringLiteral("Slit01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Wall01.d8e」「Slit01.d8e」")));
    ASSERT_GE(w->wallSu(), 1);
    EXPECT_EQ(w->Floor.wall(1), good);
    // Only the upper bound is fixed, the three that the file announces; how many are kept from a
    // damaged file is left open.
    EXPECT_TRUE(w->Slits.size() <= 3u);
    // Leaving the floor leaves the files not read whole as they were.
    w->mnuToKakai->click();
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Wall01.d8e"))), walls);
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Slit01.d8e"))), slits);
}

// The slit file not read whole is left as told, and with it its kind file, which holds its
// totals: the kind file is not written, so its failure cannot come up. The wall file, read whole,
// is written apart from them, and its failure is still told.
TEST_F(WallWindowTest, AFileThatCannotBeWrittenIsReportedWhenAnotherGroupWasNotReadWhole)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("Slit01.d8e")), QStringLiteral("3\r\nx,y\r\n"));
    const QByteArray slits = testsupport::readBytes(jobFile(QStringLiteral("Slit01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Slit01.d8e」")));
    // A folder under the kind file's name makes any attempt to write it fail. If the number of
    // messages does not grow, no write was tried.
    vb::MkDir(jobFile(QStringLiteral("SlitKakuKai01.d8e")));
    const size_t told = testsupport::dialogs().records().size();
    w->mnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().records().size(), told) << "the kind file is left with its slit file";
    EXPECT_EQ(w->NowKai, 2);
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Slit01.d8e"))), slits);

    testsupport::dialogs().answer(vbui::vbOK);   // floor 1 read again: told again
    w->mnuToKakai->click();
    ASSERT_EQ(w->NowKai, 1);
    // The file has to go before a folder can take its name. From here on the wall file fails while
    // the slit file is still the one left alone.
    vb::Kill(jobFile(QStringLiteral("Wall01.d8e")));
    vb::MkDir(jobFile(QStringLiteral("Wall01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Wall01.d8e」を保存できませんでした")))
        << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(w->NowKai, 1) << "the floor is not left";
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Slit01.d8e"))), slits);
}

TEST_F(WallWindowTest, WallFileThatCannotBeWrittenIsReportedAndTheFloorStays)
{
    open();
    w->Floor.walls.push_back(straightWall(10300, 10000, 15700, 10000, 200));
    // A folder in the file's place: the file cannot be written.
    vb::MkDir(jobFile(QStringLiteral("Wall01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_NE(testsupport::dialogs().last().text.indexOf(QStringLiteral("Wall01.d8e")), -1);
    EXPECT_EQ(w->NowKai, 1) << "the floor is not left";
    // The failed save loses nothing: the wall that never reached the file is still in memory, and
    // the user can try again.
    EXPECT_EQ(w->wallSu(), 1);
}
