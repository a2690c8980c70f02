// Moving between floors: the checks that keep a floor until every part is named and every
// top-level column carries a storey height, the saves, the hand-over to the next work step,
// suspending and resuming, the grid-line edit, and files that cannot be written or read whole.
#include "clm_window_fixture.h"

#include <QDir>

#include "shared/ui/forms/form_fit.h"
#include "support/want_texts.h"

using namespace clmwin;

namespace {

// The refusals for going up and going down differ in wording, so a test that compares the text
// also proves which of the two moves refused.
const QString kNoNameUp = QStringLiteral("名称の無い柱があります。全部の柱に名称をして階を移動して下さい。");
const QString kNoNameDown = QStringLiteral("名称の無い柱があります。全部の柱に名称を入力して階を移動して下さい。");
const QString kNoHeight = QStringLiteral("最上階の柱は全部 増築柱です。「名称入力」で 柱高さ を入力して下さい。");

} // namespace

TEST_F(ClmWindowTest, UpRefusesAFreePartMarksItAndStartsTheNaming)
{
    // Floor 1 holds a named part and a free one. With the axis part added in the window there are
    // three, and the refused move leaves two: the drop happens even though the floor is not left.
    plan::ClmFloorData d = oneColumn();
    d.parts.push_back(rect(15700, 16700, 16300, 17300));
    writeFloor(1, d);
    open();
    registerStandIn(want::kCmdClmName);
    // A part on the axis cannot be stored; it is dropped rather than blocking the move.
    w->Floor.parts.push_back(rect(0.5f, 1000, 600, 1600));

    // The answer is queued before the click, because the message box opens and closes inside the
    // click.
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().text, kNoNameUp);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("メニュー指示エラー"));
    EXPECT_EQ(w->GenKai, 1);
    EXPECT_EQ(w->Floor.partSu(), 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdClmName);
    EXPECT_TRUE(colourNear(15700, 16800, plan::kClmRed)) << "the free part stays outlined in red";
    EXPECT_TRUE(w->NoNameMarks.empty()) << "the marks went with the message";
    // The free part's centre is (16000, 17000), so this looks for the white mark 750 away from it,
    // which must be gone once the message is closed.
    EXPECT_FALSE(colourNear(16000, 17000 + 5 * 150, plan::kClmWhite));
}

TEST_F(ClmWindowTest, DownRefusesAFreePartUntilAPointerMoveFindsItNamed)
{
    writeFloor(1, oneColumn());
    plan::ClmFloorData d = oneColumn();
    d.parts.push_back(rect(15700, 16700, 16300, 17300));
    writeFloor(2, d);
    // The window opens on the floor named here, so the test starts on floor 2 and has a floor
    // below to move to.
    qrt95::jobContext().ReturnKai = 2;
    open();

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToKakai->click();
    EXPECT_EQ(testsupport::dialogs().last().text, kNoNameDown);
    EXPECT_EQ(w->GenKai, 2);
    EXPECT_FALSE(colourNear(15700, 16800, plan::kClmRed)) << "going down draws no marks";

    // Named by a command of another file; the flag is worked out again at the next pointer move.
    w->Floor.part(2).TogoFlag = 1;
    // Setting the flag directly is not enough: the move relies on what the last pointer move
    // found, so this second try is still refused. Only after move() does the window see that no
    // free part is left.
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToKakai->click();
    EXPECT_EQ(w->GenKai, 2);
    move(20000, 20000);
    w->MnuToKakai->click();
    EXPECT_EQ(w->GenKai, 1);
    EXPECT_EQ(jobFloor(2).partSu(), 2);
}

TEST_F(ClmWindowTest, UpSavesAndOffersTheLastFloorWithColumnsOnEmptyFloors)
{
    writeFloor(1, oneColumn());
    open();
    // The name is changed only in memory, so finding C7 in the job file after the move proves that
    // leaving the floor wrote it.
    w->Floor.column(1).Name = QStringLiteral("C7");   // a change made in the window
    w->MnuToJyokai->click();
    EXPECT_EQ(w->GenKai, 2);
    EXPECT_EQ(jobFloor(1).column(1).Name, QStringLiteral("C7"));
    EXPECT_EQ(w->MaeKaiStr, QStringLiteral("01"));
    EXPECT_TRUE(w->ComClmCopy->isVisible());
    EXPECT_EQ(w->ComClmCopy->Caption(), QStringLiteral("1階柱コピー"));

    // Floor 2 has no columns, so leaving it keeps 01 as the floor to copy from. On floor 3 the
    // button therefore still offers floor 1, two levels down.
    w->MnuToJyokai->click();
    EXPECT_EQ(w->GenKai, 3);
    EXPECT_EQ(w->MaeKaiStr, QStringLiteral("01")) << "an empty floor does not replace it";
    EXPECT_EQ(w->ComClmCopy->Caption(), QStringLiteral("1階柱コピー"));

    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComClmCopy, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("1階の柱データをすべてコピーします。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階柱データコピー"));
    ASSERT_EQ(w->Floor.clmSu(), 1);
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C7"));
    EXPECT_EQ(jobFloor(3).column(1).Name, QStringLiteral("C7")) << "the copy is saved at once";
    EXPECT_TRUE(w->MaeKaiStr.isEmpty());
    EXPECT_FALSE(w->ComClmCopy->isVisible());
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour));
    // The copy's text does not stay on the prompt line once the copy is done.
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
    EXPECT_TRUE(w->Command_Name().isEmpty());

    wari(5);   // undo: the floor as it was before the copy
    EXPECT_EQ(w->Floor.clmSu(), 0);
    EXPECT_EQ(jobFloor(3).clmSu(), 1) << "undo does not write the job files";
}

TEST_F(ClmWindowTest, CancelledCopyLeavesTheFloorEmptyAndTheButtonHidden)
{
    writeFloor(1, oneColumn());
    open();
    w->MnuToJyokai->click();
    // Cancel uses up the offer as well: the button goes away, although nothing was copied and no
    // column file was written for floor 2.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->ComClmCopy, QPoint(3, 3));
    EXPECT_EQ(w->Floor.clmSu(), 0);
    EXPECT_FALSE(w->ComClmCopy->isVisible());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("TogoCLUM02.d8e"))));
}

TEST_F(ClmWindowTest, TopLevelNeedsAStoreyHeightInEveryNameThenHandsOverInTheFirstPass)
{
    // Floor 4 is the top level in these tests, which is why the button for going up reads as the
    // step to the next work. The plain name C1 carries no height and must hold the floor back.
    writeFloor(4, oneColumn(QStringLiteral("C1")));
    qrt95::jobContext().ReturnKai = 4;
    open();
    registerStandIn(want::kCmdClmName);
    EXPECT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("次処理へ"));

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().text, kNoHeight);
    EXPECT_EQ(w->Command_Name(), want::kCmdClmName);
    EXPECT_FALSE(colourNear(10000 + 2000, 10000, plan::kClmWhite)) << "the circle went with the message";
    EXPECT_EQ(opened[4], 0);

    // A height written as 0 counts as entered, since it is read as 100, so this name lets the
    // floor go. The hand-over then saves the floor, raises the progress to 3 and writes that
    // progress to the title file.
    w->Floor.column(1).Name = QStringLiteral("C1H0");
    w->MnuToJyokai->click();
    EXPECT_EQ(opened[4], 1) << "the wall window follows";
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 3);
    EXPECT_TRUE(testsupport::readCp932File(jobFile(QStringLiteral("tytle.d8e"))).contains(QStringLiteral(",3,150")));
    EXPECT_EQ(jobFloor(4).column(1).Name, QStringLiteral("C1H0"));
}

// A damaged column file: a storey height too large to hold is none, and the window asks for one.
TEST_F(ClmWindowTest, ATopLevelHeightTooLargeToHoldIsAskedFor)
{
    // 1e999 is past the range of a double and is read as height 0, so this name is treated just
    // like a plain C1.
    writeFloor(4, oneColumn(QStringLiteral("C1H1e999")));
    qrt95::jobContext().ReturnKai = 4;
    open();
    registerStandIn(want::kCmdClmName);
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().text, kNoHeight);
    EXPECT_EQ(w->Command_Name(), want::kCmdClmName);
    EXPECT_EQ(opened[4], 0);
}

TEST_F(ClmWindowTest, ReEditLeavesTheTopLevelForTheStartOrTheFirstList)
{
    struct Case {
        int16_t progress;
        bool start;
    };
    // With progress 9 the re-edit goes back to the start window; from 10 on it opens the first
    // list instead. The floor has no columns here, so the height check has nothing to refuse.
    for (const Case& c : {Case{9, true}, Case{10, false}, Case{12, false}}) {
        SCOPED_TRACE(c.progress);
        // The counters and the start window outlive a round, so both are cleared; otherwise a
        // window opened in one round would pass for a result of the next.
        opened.clear();
        vbui::Forms::unload(qrt95::kStartWindowName);
        qrt95::JobContext& job = qrt95::jobContext();
        job.EntryWork = 3;
        job.SinkouStep = c.progress;
        job.ReturnKai = 4;
        open();
        w->MnuToJyokai->click();
        EXPECT_EQ(startShown(), c.start);
        EXPECT_EQ(opened[10], c.start ? 0 : 1);
        EXPECT_EQ(job.SinkouStep, c.progress) << "a re-edit keeps the progress";
        delete w;
    }
    // The last round deleted the window, so the fixture's pointer is cleared to keep later code
    // from using freed memory.
    w = nullptr;
}

TEST_F(ClmWindowTest, DownFromTheFirstFloorSavesAndReturnsToTheStart)
{
    open();
    // The column is put straight into the window's data, so its presence in the job file
    // afterwards can only come from the save made on the way out.
    w->Floor = oneColumn();
    w->MnuToKakai->click();
    EXPECT_TRUE(startShown());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(jobFloor(1).clmSu(), 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 2);
}

TEST_F(ClmWindowTest, FloorMovesAndTheGridEditWaitWhileBusy)
{
    writeFloor(1, oneColumn());
    open();
    // While the window is busy both clicks are dropped, not queued: after the restore the floor is
    // still 1, and the grid window opens only on a new click.
    qrt95::CmdIfm_Wait(*w);
    w->MnuToJyokai->click();
    w->CLMKJShenko->click();
    EXPECT_EQ(w->GenKai, 1);
    EXPECT_EQ(opened[2], 0);
    qrt95::CmdIfm_Restore();
    w->CLMKJShenko->click();
    EXPECT_EQ(opened[2], 1);
    // These two values tell the grid window where to return to: work step 3 and the floor that was
    // left.
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 3);
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 1);
}

TEST_F(ClmWindowTest, SuspendWritesTheResumeCodeOfTheFloorAndAResumeOpensIt)
{
    writeFloor(2, oneColumn());
    qrt95::jobContext().ReturnKai = 2;
    qrt95::jobContext().SinkouStep = 5;
    qrt95::jobContext().EntryWork = 3;
    open();
    // Cancelling must neither end the program nor leave a stop file, since such a file would
    // describe a suspension that never took place.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnufileStop->click();
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnufileStop->click();
    EXPECT_EQ(programEnds, 1);
    // The code starts with work step 03 and floor 02, and after it come the progress 5 and the
    // entry work 3 set above.
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))), QStringLiteral("\"03*02+000\",5,3\r\n"));
    delete w;
    w = nullptr;

    qrt95::jobContext().ResumeCode = QStringLiteral("03*02+000");
    plan::frmCLM::registerWindow();
    ASSERT_TRUE(qrt95::openStepWindow(3));
    auto* shown = dynamic_cast<plan::frmCLM*>(vbui::Forms::find(plan::frmCLM::kName));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GenKai, 2);
    EXPECT_EQ(shown->Floor.clmSu(), 1);
    // Resuming uses up the stop file, so the same suspension is not taken up twice.
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
    EXPECT_FALSE(shown->ComClmCopy->isVisible());
}

TEST_F(ClmWindowTest, FileThatCannotBeWrittenIsReportedAndTheFloorStays)
{
    writeFloor(1, oneColumn());
    open();
    w->Floor.column(1).Name = QStringLiteral("C9");
    // The column file's place is taken by a folder: it cannot be replaced.
    vb::Kill(jobFile(QStringLiteral("TogoCLUM01.d8e")));
    // The file had to be deleted first, because a folder cannot be made where a file of that name
    // stands. The path is mapped to the host's file system for Qt.
    ASSERT_TRUE(QDir().mkpath(vb::mapPath(jobFile(QStringLiteral("TogoCLUM01.d8e")))));

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱データ保存エラー"));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("TogoCLUM01.d8e")));
    EXPECT_EQ(w->GenKai, 1) << "the floor's data stay in the window";
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C9"));
    EXPECT_EQ(jobFloor(1).partSu(), 1) << "the other file is still written";
}

TEST_F(ClmWindowTest, DamagedColumnFileOpensTheColumnsBeforeTheDamage)
{
    plan::ClmFloorData d = oneColumn();
    d.parts.push_back(rect(15700, 16700, 16300, 17300, 1));
    d.columns.push_back(column(QStringLiteral("C2"), 2, 15700, 16700, 16300, 17300));
    writeFloor(1, d);
    QString text = testsupport::readCp932File(jobFile(QStringLiteral("TogoCLUM01.d8e")));
    // The search starts three characters from the end to pass over the final line break, so it
    // finds the one before the last line. With "a\r\nb\r\n", six characters long, it starts at 3,
    // finds 1 and leaves "a". A broken line then takes the place of the one cut off.
    text.truncate(text.lastIndexOf(QStringLiteral("\r\n"), text.size() - 3));
    text += QStringLiteral("\r\n2,abc");
    testsupport::writeCp932File(jobFile(QStringLiteral("TogoCLUM01.d8e")), text);
    // The bytes are taken after the damage was done and before the window opens, so the comparison
    // at the end covers both opening and saving.
    const QByteArray parts = testsupport::readBytes(jobFile(QStringLiteral("PartCLUM01.d8e")));
    const QByteArray columns = testsupport::readBytes(jobFile(QStringLiteral("TogoCLUM01.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「TogoCLUM01.d8e」を全部は読めませんでした")));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(
        QStringLiteral("この階を変更するときに、「PartCLUM01.d8e」「TogoCLUM01.d8e」を書き換えるかどうか確かめます。")))
        << "the file read whole is left too, and the user is told so";
    ASSERT_EQ(w->Floor.clmSu(), 1);
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C1"));
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    // Neither file of the floor is written over: the columns name their parts by number.
    EXPECT_TRUE(w->Floor_Save());
    // The save reports success although it wrote nothing. Saving the shortened column list would
    // lose C2 for good.
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("PartCLUM01.d8e"))), parts);
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("TogoCLUM01.d8e"))), columns);
}
