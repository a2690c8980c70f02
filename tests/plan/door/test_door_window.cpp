// The openings window driven by clicks and keys: openings placed on walls with symbol and number,
// re-labelled, copied, deleted one by one and all, undone, taken over from the floor below, the
// file read back as written, and the floors shown again after a move and a new opening.
#include "door_window_fixture.h"

#include "shared/model/jobfiles/resume_marker.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

using namespace doorwin;

namespace {

const QString kKigoError = QStringLiteral("建具記号入力エラー");

} // namespace

TEST_F(DoorWindowTest, OpensOnTheFirstFloorWithItsMenus)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("zize 建具伏図作成 工事名(建具窓)"));
    EXPECT_EQ(w->DoorMidasiLAbel->Caption(), QStringLiteral(" 1階 建具伏図 "));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->MNuTojyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_FALSE(w->MnuDoorSakujyo->Enabled()) << "no opening to delete";
    EXPECT_FALSE(w->MnuDoorCopy->Enabled());
    EXPECT_EQ(w->DoorWalls.size(), 4u);
    EXPECT_TRUE(colourNear(12000, 9900, plan::kDoorYellow)) << "named walls are yellow";
    EXPECT_FALSE(w->ComDoorCopy->isVisible());
    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。")) << "the close is the suspend";
    EXPECT_TRUE(w->isVisible());
}

// A quote typed into the symbol or the number is refused with its message, not dropped unsaid.
TEST_F(DoorWindowTest, ASymbolOrNumberTakesNoQuote)
{
    open();
    w->DoorHaiti->click();
    click(12000, 10060);
    click(12000, 9000);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    auto stored = [&] { return doors().empty() ? QString() : doors()[0].Kigo + doors()[0].Bango; };
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは建具記号に使えない"), stored);
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("aw"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdDoorBango);
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは建具番号に使えない"), stored);
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("1"));
    ASSERT_EQ(doors().size(), 1u);
    EXPECT_EQ(stored(), QStringLiteral("AW1"));
}

TEST_F(DoorWindowTest, OpeningsPlacedOnWallsTakeTheSymbolAndNumberTyped)
{
    open();
    w->DoorHaiti->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 壁上に建具を配置して下さい。"));
    click(12000, 12000);   // inside the room, on no wall
    EXPECT_EQ(w->Command_As<plan::DoorPlaceCommand>()->step(), plan::DoorPlaceCommand::Step::PickWall);

    click(12000, 10060);   // beside W18: the opening stands on its centre line
    EXPECT_EQ(prompt(), want::kDoorKigoPlacePrompt);
    move(12000, 9000);
    EXPECT_TRUE(colourNear(12000, 9000 + 600, plan::kDoorYellow)) << "the symbol follows the pointer";
    click(12000, 9000);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), want::kDoorKigoPrompt);
    EXPECT_FALSE(w->WariCom(0).isVisible()) << "the view buttons wait for the entry";

    // a digit is no symbol, neither on the keys nor typed into the box
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    key(keyIndex(QLatin1Char('1')));
    testsupport::typeText(w->KeyDspText, QStringLiteral("7"));
    EXPECT_EQ(testsupport::dialogs().last().title, kKigoError);
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("建具記号は全てアルファベットです。\r英字（A～Z）を入力して下さい。建具番号の数字は次に入力します。"))
        << "the message says what the box takes";
    EXPECT_TRUE(w->KeyDspText->Text().isEmpty());
    keys(QStringLiteral("awds"));   // four letters: cleared and asked again, without a message
    EXPECT_EQ(prompt(), want::kDoorKigoPrompt);
    EXPECT_TRUE(w->KeyDspText->Text().isEmpty());
    keys(QStringLiteral("aw"));
    EXPECT_EQ(prompt(), QStringLiteral(" ？の建具番号を入力して下さい。"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdDoorBango);

    testsupport::dialogs().answer(vbui::vbOK);
    keys(QStringLiteral("1234"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("建具番号は３桁以内にして下さい。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("建具番号入力エラー"));
    keys(QStringLiteral("0"));
    EXPECT_TRUE(doors().empty()) << "0 is no number";
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("1"));
    ASSERT_EQ(doors().size(), 1u);
    expectDoor(doors()[0], {12000, 10000, 12000, 9000, "AW", "1", "W18"});
    EXPECT_EQ(doors()[0].WallY, 10000) << "on the wall's centre line";
    EXPECT_EQ(file(1), doors()) << "written at once";
    EXPECT_EQ(prompt(), QStringLiteral(" 壁上に建具を配置して下さい。")) << "waiting for the next one";
    EXPECT_TRUE(w->MnuDoorCopy->Enabled());

    // The next opening is offered AW and 1. A refused digit, on the panel or typed full-width with
    // the input method on, leaves the offered symbol standing; Enter takes it. Its wall has no name.
    click(13000, 16950);
    click(13000, 18200);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("AW"));
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    key(keyIndex(QLatin1Char('1')));
    testsupport::typeText(w->KeyDspText, QStringLiteral("１"));
    EXPECT_EQ(testsupport::dialogs().last().title, kKigoError);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("AW"));
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("AW")) << "still offered";
    key(39);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("1"));
    // The number typed full-width is taken as its digits.
    testsupport::typeText(w->KeyDspText, QStringLiteral("２\r"));
    ASSERT_EQ(doors().size(), 2u);
    expectDoor(doors()[1], {13000, 17000, 13000, 18200, "AW", "2", ""});

    // Typed into the box in lower case, Enter on the box: upper case; "5A" is a number.
    place(10050, 13000, 9000, 13000, QString(), QString());
    ASSERT_EQ(doors().size(), 3u);
    click(10050, 14500);
    click(9000, 14500);
    w->KeyDspText->setText(QString());
    testsupport::typeText(w->KeyDspText, QStringLiteral("sd\r"));
    w->KeyDspText->setText(QString());
    testsupport::typeText(w->KeyDspText, QStringLiteral("5a\r"));
    ASSERT_EQ(doors().size(), 4u);
    EXPECT_EQ(doors()[3].Kigo, QStringLiteral("SD"));
    EXPECT_EQ(doors()[3].Bango, QStringLiteral("5A"));
    EXPECT_EQ(doors()[3].WallName, QStringLiteral("W20"));
}

TEST_F(DoorWindowTest, AClickOnASymbolRelabelsItsOpeningInPlace)
{
    ASSERT_TRUE(qrt95::DoorFile_Write(1, {{12000, 10000, 12000, 9000, "AW", "1", "W18"}}, qrt95::MayRewrite::Yes));
    open();
    w->DoorHaiti->click();
    click(14000, 10000);   // a new opening on W18 ...
    click(12300, 9200);    // ... whose symbol place is within the first one's circle
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_TRUE(w->KeyDspText->Text().isEmpty()) << "a re-label offers nothing";
    keys(QStringLiteral("sd"));
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("2"));
    ASSERT_EQ(doors().size(), 1u);
    EXPECT_EQ(doors()[0], (qrt95::DoorRec{12000, 10000, 12000, 9000, "SD", "2", "W18"}));
    EXPECT_EQ(file(1), doors());
}

TEST_F(DoorWindowTest, RightClickLeavesNoOpeningAndNoMark)
{
    open();
    w->DoorHaiti->click();
    click(12000, 10000);
    move(12000, 9000);
    click(0, 0, 2);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(colourNear(12000, 9600, plan::kDoorYellow)) << "the band is gone";

    w->DoorHaiti->click();
    click(12000, 10000);
    click(12000, 9000);
    keys(QStringLiteral("aw"));
    EXPECT_TRUE(colourNear(12000, 9600, plan::kDoorYellow));
    click(0, 0, 2);   // during the number
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_FALSE(colourNear(12000, 9600, plan::kDoorYellow)) << "circle, leader and texts are gone";
    EXPECT_TRUE(doors().empty());
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("Door01.d8e"))));

    // a left click during the number ends the command as well, storing nothing
    w->DoorHaiti->click();
    click(12000, 10000);
    click(12000, 9000);
    key(39);   // AW, offered
    click(14000, 14000);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(doors().empty());
}

TEST_F(DoorWindowTest, CopyDeleteOneByOneAndAllWithUndo)
{
    open();
    place(12000, 10000, 12000, 9000, QStringLiteral("aw"), QStringLiteral("1"));
    place(14000, 10000, 14000, 9000, QStringLiteral("sd"), QStringLiteral("2"));
    place(16000, 13000, 17000, 13000, QStringLiteral("d"), QStringLiteral("3"));
    ASSERT_EQ(doors().size(), 3u);

    // SD 2 copied onto the unnamed wall
    w->MnuDoorCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" コピーする建具を指示 "));
    click(13000, 13000);   // no symbol
    click(14100, 9100);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー先の壁を指示 "));
    move(13000, 15000);
    click(13000, 16960);
    EXPECT_EQ(prompt(), want::kDoorKigoPlacePrompt);
    move(13000, 18000);
    click(13000, 18000);
    ASSERT_EQ(doors().size(), 4u);
    expectDoor(doors()[3], {13000, 17000, 13000, 18000, "SD", "2", ""});
    EXPECT_EQ(doors()[1].Kigo, QStringLiteral("SD")) << "the source stays";
    EXPECT_EQ(prompt(), QStringLiteral(" コピーする建具を指示して下さい。"));
    EXPECT_EQ(file(1), doors());

    // the middle one deleted; undo brings it back at its place, a second undo takes it away again
    w->MnuYosoSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 削除する建具を指示して下さい。"));
    click(14000, 9000);
    ASSERT_EQ(doors().size(), 3u);
    EXPECT_EQ(doors()[1].Kigo, QStringLiteral("D"));
    EXPECT_EQ(file(1), doors());
    wari(5);
    ASSERT_EQ(doors().size(), 4u);
    EXPECT_EQ(doors()[1].Kigo, QStringLiteral("SD"));
    wari(5);
    EXPECT_EQ(doors().size(), 3u);
    wari(5);
    ASSERT_EQ(doors().size(), 4u);
    // a click on no symbol takes the undo copy too: the next undo changes nothing
    click(5000, 5000);
    wari(5);
    EXPECT_EQ(doors().size(), 4u);
    EXPECT_EQ(file(1).size(), 4u);

    // delete all: Cancel keeps everything, OK leaves the file of the single line 0
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuAllSakujyo->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("作図したこの階建具データをすべて削除します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("建具データ全削除"));
    EXPECT_EQ(doors().size(), 4u);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuAllSakujyo->click();
    EXPECT_TRUE(doors().empty());
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Door01.d8e"))), QByteArray("0\r\n"));
    EXPECT_FALSE(w->MnuDoorSakujyo->Enabled());
    wari(5);
    EXPECT_EQ(doors().size(), 4u) << "undo gives them back";
}

TEST_F(DoorWindowTest, TheFloorAboveTakesOverTheOpeningsOnItsWalls)
{
    // floor 2: W18's wall under another name, the wall at x = 10000 moved to 10500
    writeFrame(2, {straightWall("W15", 10300, 10000, 15700, 10000), straightWall("W20", 10500, 10300, 10500, 16700)});
    open();
    place(12000, 10000, 12000, 9000, QStringLiteral("aw"), QStringLiteral("1"));
    place(10000, 13000, 9000, 13000, QStringLiteral("sd"), QStringLiteral("2"));
    w->MNuTojyokai->click();
    ASSERT_EQ(w->DoorKai(), 2);
    EXPECT_EQ(w->DoorMidasiLAbel->Caption(), QStringLiteral(" 2階 建具伏図 "));
    ASSERT_TRUE(w->ComDoorCopy->isVisible());
    EXPECT_EQ(w->ComDoorCopy->Caption(), QStringLiteral("01階建具コピー"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComDoorCopy, QPoint(5, 5));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("1 の建具データをコピーします。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階建具データコピー"));
    ASSERT_EQ(doors().size(), 1u);
    expectDoor(doors()[0], {12000, 10000, 12000, 9000, "AW", "1", "W15"});
    EXPECT_EQ(file(2), doors());
    EXPECT_FALSE(w->ComDoorCopy->isVisible());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // floor 3 has no walls: floor 2 is offered, and the copy takes nothing
    w->MNuTojyokai->click();
    ASSERT_TRUE(w->ComDoorCopy->isVisible());
    EXPECT_EQ(w->ComDoorCopy->Caption(), QStringLiteral("02階建具コピー"));
    w->DoorHaiti->click();
    EXPECT_FALSE(w->ComDoorCopy->isVisible()) << "the placement hides it";
    // leaving a floor without openings forgets the source
    w->MNuTojyokai->click();
    EXPECT_FALSE(w->ComDoorCopy->isVisible());
}

TEST_F(DoorWindowTest, ReopeningShowsTheOpeningsAndDropsThoseWhoseWallMoved)
{
    open();
    place(12000, 10000, 12000, 9000, QStringLiteral("aw"), QStringLiteral("1"));
    place(10000, 13000, 9000, 13000, QStringLiteral("sd"), QStringLiteral("12"));
    const QByteArray written = testsupport::readBytes(jobFile(QStringLiteral("Door01.d8e")));
    w->MnuToKakai->click();   // ﾒﾆｭｰ画面へ
    EXPECT_TRUE(startShown());
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Door01.d8e"))), written) << "read back unchanged";

    open();
    ASSERT_EQ(doors().size(), 2u);
    EXPECT_EQ(doors()[1].Bango, QStringLiteral("12"));
    EXPECT_TRUE(w->MnuDoorSakujyo->Enabled());
    w->MnuToKakai->click();
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Door01.d8e"))), written);

    // the wall at x = 10000 moves: its opening is dropped, and from the file at the next save
    std::vector<qrt95::WallRec> walls = floorOneWalls();
    walls[2] = straightWall("W20", 10400, 10300, 10400, 16700);
    ASSERT_TRUE(qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
    open();
    ASSERT_EQ(doors().size(), 1u);
    EXPECT_EQ(doors()[0].Kigo, QStringLiteral("AW"));
    w->MNuTojyokai->click();
    EXPECT_EQ(file(1).size(), 1u);
}

TEST_F(DoorWindowTest, TheTopFloorHandsOverByEntryAndProgress)
{
    struct Case {
        const char* label;
        int16_t entry, progress;
        int opens;          // step opened; 0 the start window
        int16_t progressAfter;
    } cases[] = {
        {"first pass: the beam plan", 0, 5, 7, 6},
        {"re-edit from the wall plan, lists begun", 4, 15, 15, 15},
        {"re-edit from the wall plan", 4, 14, 0, 14},
        {"re-edit of this step", 6, 16, 0, 16},
        {"re-edit of this step, lists begun", 6, 17, 17, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        opened.clear();
        qrt95::JobContext& job = qrt95::jobContext();
        job.EntryWork = c.entry;
        job.SinkouStep = c.progress;
        open();
        for (int floor = 1; floor <= 3; ++floor)
            w->MNuTojyokai->click();
        ASSERT_EQ(w->DoorKai(), 4);
        EXPECT_EQ(w->MNuTojyokai->Caption(), QStringLiteral("次処理へ"));
        w->MNuTojyokai->click();
        EXPECT_EQ(job.SinkouStep, c.progressAfter);
        if (c.opens > 0)
            EXPECT_EQ(opened[c.opens], 1);
        else
            EXPECT_TRUE(startShown());
        EXPECT_EQ(vbui::Forms::find(plan::frmDoor::kName), nullptr) << "the window unloaded";
        vbui::Forms::reset();
        vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    }
}

TEST_F(DoorWindowTest, SuspendAndResumeOnAFloor)
{
    qrt95::jobContext().EntryWork = 6;
    qrt95::jobContext().ResumeCode = QStringLiteral("06*03+000");
    open();
    EXPECT_EQ(w->DoorKai(), 3);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    w->MnuToKakai->click();
    EXPECT_EQ(w->DoorKai(), 2) << "the marker is read once";

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    const QStringList marker =
        testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(marker.size(), 1);
    EXPECT_EQ(marker[0], QStringLiteral("\"06*02+000\",6,6"));
}

TEST_F(DoorWindowTest, AFullFloorTakesNoMoreOpeningsAndAnUndoneSourceIsNotCopied)
{
    // 500 openings along W18: a placement or copy onto a wall is refused with a message
    std::vector<qrt95::DoorRec> full;
    for (int i = 0; i < qrt95::kMaxDoors; ++i)
        full.push_back({10400.0f + i * 10, 10000, 10400.0f + i * 10, 8000, "AW", "1", "W18"});
    ASSERT_TRUE(qrt95::DoorFile_Write(1, full, qrt95::MayRewrite::Yes));
    open();
    ASSERT_EQ(doors().size(), size_t(qrt95::kMaxDoors));
    w->DoorHaiti->click();
    testsupport::dialogs().answer(vbui::vbOK);
    click(10000, 14000);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("この階の建具は500箇所までです。"));
    EXPECT_EQ(w->Command_As<plan::DoorPlaceCommand>()->step(), plan::DoorPlaceCommand::Step::PickWall);
    w->MnuDoorCopy->click();
    click(10400, 8000);
    testsupport::dialogs().answer(vbui::vbOK);
    click(10000, 14000);
    EXPECT_EQ(w->Command_As<plan::DoorCopyCommand>()->step(), plan::DoorCopyCommand::Step::PickWall);
    EXPECT_EQ(doors().size(), size_t(qrt95::kMaxDoors));
    click(0, 0, 2);

    // an undo while the copy waits for its wall takes its source away: the copy starts afresh
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuAllSakujyo->click();
    ASSERT_TRUE(doors().empty());
    place(12000, 10000, 12000, 9000, QStringLiteral("aw"), QStringLiteral("1"));
    place(14000, 10000, 14000, 9000, QStringLiteral("sd"), QStringLiteral("2"));
    w->MnuDoorCopy->click();
    click(14000, 9000);
    ASSERT_EQ(w->Command_As<plan::DoorCopyCommand>()->step(), plan::DoorCopyCommand::Step::PickWall);
    wari(5);
    ASSERT_EQ(doors().size(), 1u);
    click(13000, 16950);
    click(13000, 18000);
    EXPECT_EQ(doors().size(), 1u) << "nothing copied from an opening that is gone";
    EXPECT_EQ(w->Command_As<plan::DoorCopyCommand>()->step(), plan::DoorCopyCommand::Step::PickSource);
}

TEST_F(DoorWindowTest, EnterOnTheCanvasPutsTheSymbolAtThePointer)
{
    open();
    w->DoorHaiti->click();
    click(12000, 10000);
    move(12500, 9000);
    testsupport::pressKey(w->Picture1, 13);
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), want::kDoorKigoPrompt);
    click(0, 0, 2);
    EXPECT_TRUE(doors().empty());

    place(12000, 10000, 12000, 9000, QStringLiteral("aw"), QStringLiteral("1"));
    w->MnuDoorCopy->click();
    click(12000, 9000);
    click(13000, 16950);
    move(13000, 18000);
    testsupport::pressKey(w->Picture1, 13);   // in the copy, Enter places the copy's symbol
    ASSERT_EQ(doors().size(), 2u);
    expectDoor(doors()[1], {13000, 17000, 13000, 18000, "AW", "1", ""});
    EXPECT_EQ(w->Command_Name(), want::kCmdDoorCopy) << "the copy goes on";
}

TEST_F(DoorWindowTest, TheZoomBoxDrawsTheColumnsLightGreyUntilTheNextRedraw)
{
    open();
    EXPECT_TRUE(colourNear(9700, 9800, plan::kDoorColumnColour));
    wari(2);
    click(8000, 8000);
    move(13000, 12000);
    click(13000, 12000);
    EXPECT_TRUE(colourNear(9700, 9800, plan::kDoorColumnZoomColour)) << "after the zoom box";
    EXPECT_FALSE(colourNear(9700, 9800, plan::kDoorColumnColour));
    wari(0);
    EXPECT_TRUE(colourNear(9700, 9800, plan::kDoorColumnColour)) << "after the redraw";
}

TEST_F(DoorWindowTest, OfferedSymbolAndNumberAreReplacedByTypingAndEditedByBackspace)
{
    open();
    place(12000, 10060, 12000, 9000, QStringLiteral("AW"), QStringLiteral("1"));
    ASSERT_EQ(doors().size(), 1u);

    // Typed on the computer keyboard: the offers AW and 1 are replaced, not added to.
    click(13000, 16950);
    click(13000, 18200);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("AW"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("AW")) << "the offer is shown selected";
    testsupport::typeText(w->KeyDspText, QStringLiteral("sd\r"));
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("1"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("3\r"));
    ASSERT_EQ(doors().size(), 2u);
    EXPECT_EQ(doors()[1].Kigo, QStringLiteral("SD"));
    EXPECT_EQ(doors()[1].Bango, QStringLiteral("3"));
    EXPECT_EQ(file(1), doors()) << "as stored in the floor's file";

    // Backspace edits the offer from its end; the panel's keys replace it as typing does.
    click(10050, 13000);
    click(9000, 13000);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("SD"));
    testsupport::pressKey(w->KeyDspText, 8);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("S"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("w\r"));
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("3"));
    key(keyIndex(QLatin1Char('4')));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("4"));
    key(39);
    ASSERT_EQ(doors().size(), 3u);
    EXPECT_EQ(doors()[2].Kigo, QStringLiteral("SW"));
    EXPECT_EQ(doors()[2].Bango, QStringLiteral("4"));

    // Ctrl+A selects what was typed, and the next key replaces it.
    click(13000, 16950);
    click(13000, 18200);
    testsupport::typeText(w->KeyDspText, QStringLiteral("a"));
    testsupport::pressKey(w->KeyDspText, 'A', 2);
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("A"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("d\r"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("4")) << "on to the number, the symbol D taken";
}

// The symbol's place picked with a double-click: the first press opens the keyboard panel, the
// second comes to the canvas as a double-click; the symbol typed after it reaches the panel's box.
TEST_F(DoorWindowTest, ADoubleClickForTheSymbolLeavesTheKeysInTheKeyboardPanel)
{
    open();
    testsupport::activate(w);
    w->DoorHaiti->click();
    const testsupport::UserInput user;
    user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 12000, 10060));
    user.doubleClick(w->Picture1, testsupport::pixelOf(*w->Picture1, 12000, 9000));
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->KeyDspText));
    user.type(w, QStringLiteral("AW"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("AW"));
}

// An opening's value its file cannot read (too large for its field, or no number at all): the
// floor opens with the openings (that value 0; one whose point so lies on no wall left off) and
// says the file was not read whole; left with no change, up a floor or down to the menu, the file
// stays byte for byte.
TEST_F(DoorWindowTest, AValueItsFileCannotReadIsToldAndTheFileLeftAsItWas)
{
    const struct Case {
        const char* what;
        QStringList lines;
        size_t shown;   // the openings the window holds
    } cases[] = {
        {"a middle opening's symbol place too large",
         {"3", "12000,10000,12000,9000,\"AW\",\"1\",\"W18\"", "13000,10000,1E+39,9000,\"AW\",\"2\",\"W18\"",
          "14000,10000,14000,9000,\"AW\",\"3\",\"W18\""},
         3},
        {"the last opening's point no number holds",
         {"3", "12000,10000,12000,9000,\"AW\",\"1\",\"W18\"", "13000,10000,13000,9000,\"AW\",\"2\",\"W18\"",
          "14000,1e999,14000,9000,\"AW\",\"3\",\"W18\""},
         2},
    };
    const QString file = jobFile(QStringLiteral("Door01.d8e"));
    for (const Case& c : cases) {
        for (const bool up : {true, false}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(up ? "up" : "down to the menu");
            closeWindows();
            testsupport::writeCp932File(file, c.lines);
            const QByteArray before = testsupport::readBytes(file);
            testsupport::dialogs().answer(vbui::vbOK);
            open();
            EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Door01.d8e」")))
                << testsupport::dialogs().last().text.toStdString();
            EXPECT_EQ(doors().size(), c.shown);
            if (up) {
                w->MNuTojyokai->click();
                EXPECT_EQ(w->DoorMidasiLAbel->Caption(), QStringLiteral(" 2階 建具伏図 "));
            } else {
                w->MnuToKakai->click();
                EXPECT_TRUE(startShown());
            }
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            EXPECT_EQ(testsupport::readBytes(file), before);
        }
    }
}

// The first change on a floor whose openings file keeps a value as 0 (the first, a middle or the
// last opening's) asks once whether to write it over: いいえ leaves the file byte for byte through
// the move up, はい writes the floor with the new opening.
TEST_F(DoorWindowTest, AChangeOverAValueItsFileCannotReadAsksFirst)
{
    const QStringList good{"12000,10000,12000,9000,\"AW\",\"1\",\"W18\"", "13000,10000,13000,9000,\"AW\",\"2\",\"W18\"",
                           "14000,10000,14000,9000,\"AW\",\"3\",\"W18\""};
    const struct Case {
        const char* what;
        int at;   // the opening whose value is damaged, from 0
        QString from, to;
    } cases[] = {
        {"the first opening's point too large", 0, "12000,10000,", "12000,1E+39,"},
        {"a middle opening's symbol place no number holds", 1, "13000,10000,13000,", "13000,10000,1e999,"},
        {"the last opening's point past a single", 2, "14000,10000,", "1E+39,10000,"},
    };
    const QString path = jobFile(QStringLiteral("Door01.d8e"));
    for (const Case& c : cases) {
        for (const int answer : {vbui::vbNo, vbui::vbYes}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
            closeWindows();
            QStringList lines = good;
            ASSERT_TRUE(lines[c.at].startsWith(c.from));
            lines[c.at].replace(0, c.from.size(), c.to);
            lines.prepend(QStringLiteral("3"));
            testsupport::writeCp932File(path, lines);
            const QByteArray before = testsupport::readBytes(path);
            testsupport::dialogs().answer(vbui::vbOK);
            open();
            const size_t held = doors().size();
            testsupport::dialogs().answer(answer);
            place(10050, 13000, 9000, 13000, QStringLiteral("sd"), QStringLiteral("1"));
            EXPECT_EQ(testsupport::dialogs().last().text,
                      QStringLiteral("「Door01.d8e」は全部は読めていません。この変更で書き換えると、"
                                     "読めなかったデータは失われます。書き換えますか？\r「いいえ」では書き換えません。"));
            ASSERT_EQ(doors().size(), held + 1);
            w->MNuTojyokai->click();
            EXPECT_EQ(w->DoorMidasiLAbel->Caption(), QStringLiteral(" 2階 建具伏図 "));
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            if (answer == vbui::vbNo) {
                EXPECT_EQ(testsupport::readBytes(path), before);
            } else {
                const std::vector<qrt95::DoorRec> written = file(1);
                ASSERT_EQ(written.size(), held + 1);
                EXPECT_EQ(written.back().Kigo + written.back().Bango, QStringLiteral("SD1"));
            }
        }
    }
}
