// The semi-frame wall window on a small job of two floors and the roof: opened from the board,
// a wall kind chosen, the floors moved up and down with their files, the previous-floor copy with
// its undo, a damaged wall file, and the close box.
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/forms/form_state.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/vez_files.h"
#include "platform/core/vbpath.h"
#include "support/plan_window_test.h"

#include <QCoreApplication>
#include <QTimer>
#include <QFile>

#include "platform/ui/flexgrid.h"
#include "platform/ui/screen.h"

#include "semiframe_job.h"
#include "support/want_texts.h"

namespace {

using namespace semitest;
using semiframe::frmJnVuvWall;

// Each test starts from the job that SetUp writes to disk, then drives the real window through
// menus, buttons and plan clicks. Results are read in three places: the controls, the window's own
// lists under w->Floor, and the job files read back. A test's extra files must be written before
// open(), since the window loads the floor there. Dialog answers are queued before the action that
// raises the dialog, and the dialog record then shows what was asked and how often.
class SemiFrameWindowTest : public SemiFrameJobTest {
protected:
    // It returns void because ASSERT_ and GTEST_SKIP leave the function with a plain return. That
    // return ends only this function, so a caller with checks after it would carry on.
    void screens(QSize screen);
};

// The plan of floor 1 draws on two floor numbers: walls, openings, the RC wall and the area are
// filed under 1, while the beam and slab lying over the floor are filed under 2.
TEST_F(SemiFrameWindowTest, OpensOnFloorOneAskingForAKind)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("準躯体壁伏図作成 工事名(準躯体)"));
    EXPECT_EQ(w->JnVuvWallMidasiLAbel->Caption(), QStringLiteral("1階準躯体壁伏図 "));
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF) << "the kind prompt stands on magenta";
    EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled());
    EXPECT_FALSE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuSakujyo->Enabled()) << "the floor has walls";
    EXPECT_TRUE(w->MnuJnktyKaiko->Enabled());
    EXPECT_FALSE(w->mnuJnktySyukei->Enabled()) << "the tally is the roof level's";
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->mnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_EQ(w->Floor.plan.walls, floorOneWalls());
    ASSERT_EQ(w->Floor.plan.doors.size(), 1u);
    EXPECT_EQ(w->Floor.plan.rcWalls.size(), 1u);
    EXPECT_EQ(w->Floor.plan.columns.count, 4);
    EXPECT_EQ(w->Floor.plan.upperBeams.size(), 1u) << "the beams of the floor above";
    EXPECT_EQ(w->Floor.plan.upperSlabs.size(), 1u) << "the slabs of the floor above";
    EXPECT_EQ(w->Floor.plan.areas.size(), 1u);
    EXPECT_EQ(w->VezOpeningTextOffset, 300.0f);
    // The CB100 wall runs along y = 13000 and is 100 thick, so one face lies at 13000 - 50 =
    // 12950; x = 14000 keeps clear of the opening placed at 12000.
    EXPECT_TRUE(colourNear(14000, 12950, semiframe::kVezWallWhite)) << "the block wall's face";
    EXPECT_TRUE(colourNear(12000, 13000, 0)) << "the opening's gap is black";
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "not on the first floor shown";

    // The refusal has to be silent as well: the window stays up and the empty dialog record shows
    // that nothing was asked.
    w->close();
    EXPECT_TRUE(w->isVisible()) << "the close box is refused";
    EXPECT_TRUE(testsupport::dialogs().records().empty());
}

TEST_F(SemiFrameWindowTest, ChoosingAKindShowsItAndOpensTheWallMenus)
{
    open();
    // kindMenu finds the item by its exact control name in kVezKindItems and takes the menu at the
    // same index of KindMenus, so the two lists must keep one order. An unknown name gives null.
    kindMenu("mnuLGSt65a300")->click();
    EXPECT_EQ(w->VezKind, QStringLiteral("LGS65_300"));
    EXPECT_TRUE(w->LabelJnkty->isVisible());
    EXPECT_EQ(w->LabelJnkty->Caption(), QStringLiteral("LGS t65@300"));
    EXPECT_TRUE(w->mnuClmKanJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuCopy->Enabled());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->KindMenus.size(), 28u);
}

// Each command menu: its name (padded but for 矩囲削除 and 対称コピー), its first prompt, the help
// button, and whether 柱間壁 and 作図壁 stay open while it runs; busy, it does nothing. A kind chosen
// while busy keeps the window busy.
TEST_F(SemiFrameWindowTest, TheCommandMenusByTheirRow)
{
    open();
    kindMenu("mnuCB100")->click();
    enum Help { Hidden, Shown, Unchanged };
    struct Row {
        // A pointer to the window's member, not to a menu, so a row names the menu without a
        // window at hand and (w->*r.menu) picks it out when clicked.
        vbui::MenuItem* frmJnVuvWall::*menu;
        const char* cmd;
        // True where the command label shows the name with a space on both sides, while
        // Command_Name() stays without them.
        bool padded;
        const char* prompt;
        Help help;
        bool wallMenusOpen;
    } rows[] = {
        {&frmJnVuvWall::mnuClmKanJnVuvKabe, "柱間壁", true, "柱端点１を指示して下さい。", Shown, true},
        {&frmJnVuvWall::mnuSakuzuJnVuvKabe, "作図壁", true, "基準線を指示して下さい。", Shown, true},
        {&frmJnVuvWall::MnuJnktyKaiko, "準躯体開口", true, "準躯体壁を指示して下さい。", Shown, false},
        {&frmJnVuvWall::mnuVezYosoSakujyo, "準躯壁要素削除", true, " 削除する準躯体壁を指示。", Hidden, false},
        {&frmJnVuvWall::mnuVezDoorYosoSakujyo, "建具要素削除", true, " 削除する建具を指示。", Hidden, false},
        {&frmJnVuvWall::mnuKuiSakujyo, "矩囲削除", false, " 矩囲領域の第1点を指示。", Hidden, false},
        {&frmJnVuvWall::mnuWallHeikoCopy, "平行コピー", true, " 平行コピー領域の第1点を指示。", Hidden, false},
        {&frmJnVuvWall::mnuWallTaisyoCopy, "対称コピー", false, " 対称コピー領域の第1点を指示。", Hidden, false},
        {&frmJnVuvWall::mnuJnktyWallSunpo, "壁厚表示", true, "準躯体壁を指示(中止→[清]ｸﾘｯｸ)", Unchanged, true},
        {&frmJnVuvWall::mnuJnVuvWallheight, "壁高さ入力", true, "壁高さ入力する壁を指示。", Shown, true},
    };
    for (const Row& r : rows) {
        const QString cmd = QString::fromUtf8(r.cmd);
        // The button is first put in the state opposite to the one expected, so a command that
        // does not touch it cannot pass by chance: Shown starts hidden, Hidden starts shown.
        // Unchanged starts shown and must still be shown.
        const bool helpBefore = r.help != Shown;
        qrt95::setShown(*w->ComHelpBotn, helpBefore);
        (w->*r.menu)->click();
        EXPECT_EQ(w->Command_Name(), cmd);
        EXPECT_EQ(w->CMDdspLabel->Caption(), r.padded ? QLatin1Char(' ') + cmd + QLatin1Char(' ') : cmd) << r.cmd;
        EXPECT_EQ(prompt(), QString::fromUtf8(r.prompt)) << r.cmd;
        EXPECT_EQ(w->ComHelpBotn->isVisible(), r.help == Unchanged ? helpBefore : r.help == Shown) << r.cmd;
        EXPECT_EQ(w->mnuClmKanJnVuvKabe->Enabled(), r.wallMenusOpen) << r.cmd;
        EXPECT_EQ(w->mnuSakuzuJnVuvKabe->Enabled(), r.wallMenusOpen) << r.cmd;
        // With a command running, this click with button 2 ends the command and keeps the kind,
        // which the next row needs for its wall menus. With no command running, the same click
        // gives up the kind, as used after the loop.
        click(30000, 30000, 2);
        ASSERT_TRUE(w->Command_Name().isEmpty()) << r.cmd;
        {
            // The window is busy for as long as this object lives. The inner braces end it before
            // the idle prompt is checked.
            qrt95::PlanBusy busy(*w);
            (w->*r.menu)->click();
            EXPECT_TRUE(w->Command_Name().isEmpty()) << r.cmd << " while busy";
            EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty()) << r.cmd << " while busy";
        }
        EXPECT_EQ(prompt(), want::kIdlePrompt) << r.cmd;
    }

    // The kind menu is taken while busy; the window stays busy and shows the menu prompt after.
    click(30000, 30000, 2);   // the kind given up
    ASSERT_TRUE(w->VezKind.isEmpty());
    {
        qrt95::PlanBusy busy(*w);
        kindMenu("mnuALCt100w600")->click();
        EXPECT_EQ(w->VezKind, QStringLiteral("ALC100"));
        EXPECT_TRUE(w->Busy());
        // A kind is chosen by now, so a missing kind cannot be what stops this command; only the
        // busy state can.
        w->mnuClmKanJnVuvKabe->click();
        EXPECT_TRUE(w->Command_Name().isEmpty());
    }
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // 矩囲削除 leaves the previous-floor copy offered; 柱間壁 takes it away.
    w->mnuToJyokai->click();
    ASSERT_TRUE(w->ComWallCopy->isVisible());
    // Going up cleared the kind, and 柱間壁 is disabled without one, so it is chosen again before the
    // commands are tried.
    kindMenu("mnuCB100")->click();
    w->mnuKuiSakujyo->click();
    EXPECT_EQ(w->Command_Name(), QStringLiteral("矩囲削除"));
    EXPECT_TRUE(w->ComWallCopy->isVisible());
    click(30000, 30000, 2);
    w->mnuClmKanJnVuvKabe->click();
    EXPECT_FALSE(w->ComWallCopy->isVisible());
}

// The plan redrawn inside a long action holds the window busy itself; its end leaves the window
// busy until the action is over. Through the redraw button: what the redraw lets through waits.
TEST_F(SemiFrameWindowTest, ARedrawInsideALongActionLeavesTheWindowBusy)
{
    open();
    kindMenu("mnuCB100")->click();
    const std::vector<qrt95::VezWallRec> walls = w->Floor.plan.walls;
    // Starts a command, deletes, changes floor, undoes and clicks on the plan. Any of these
    // getting through would show in the command name, the floor number, the wall list or the
    // dialog record checked below.
    auto tryEverything = [&] {
        w->mnuClmKanJnVuvKabe->click();
        w->mnuAllSakujyo->click();
        w->mnuToJyokai->click();
        wari(5);   // undo
        click(12000, 13000);
    };
    {
        qrt95::PlanBusy busy(*w);
        w->Plan_Redraw();
        // Plan_Redraw takes and releases a busy hold of its own inside the outer one. If its end
        // simply cleared the state, the window would be open to input here, halfway through the
        // action.
        EXPECT_TRUE(w->Busy());
        EXPECT_EQ(prompt(), want::kBusyText);
        tryEverything();
        EXPECT_TRUE(w->Command_Name().isEmpty());
        EXPECT_EQ(w->VezFloor, 1);
        EXPECT_EQ(w->Floor.plan.walls, walls);
    }
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    bool ran = false, busy = false;
    // Queued before the button is pressed, so it can run only when the redraw itself processes
    // events. The flag ran proves that this happened, without which the checks on the refused
    // input would say nothing.
    QTimer::singleShot(0, [&] {
        ran = true;
        busy = w->Busy();
        tryEverything();
    });
    wari(0);   // 再描画
    ASSERT_TRUE(ran) << "the redraw lets events through";
    EXPECT_TRUE(busy);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->Floor.plan.walls, walls);
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(testsupport::dialogs().records().empty());
}

// Up saves walls and openings and forgets the kind; the empty floor above offers the copy, which
// the undo takes back and gives again; up from the roof and down from floor 1 reach the start.
TEST_F(SemiFrameWindowTest, FloorMovesSaveAndOfferThePreviousFloorCopy)
{
    open();
    kindMenu("mnuCB100")->click();
    // With the file gone, the opening read back from floor 1 below can only have been written by
    // the move up.
    QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::VezDoorFileName(1))));
    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 2);
    EXPECT_TRUE(w->VezKind.isEmpty()) << "each floor reached upwards starts without a kind";
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
    EXPECT_EQ(wallFile(1), floorOneWalls());
    EXPECT_EQ(qrt95::VezDoorFile_Read(1).recs.size(), 1u) << "going up writes the openings";
    const qrt95::VezSheetRec sheet1 = qrt95::JnVuvKsansyoFile_Read(1).recs;
    ASSERT_EQ(sheet1.types.size(), 2u) << "and the sheet, computed from the walls";
    EXPECT_EQ(sheet1.rows.size(), 3u) << "two walls and the opening's deduction";
    EXPECT_GT(sheet1.types[0].VezTypeAreaSum + sheet1.types[1].VezTypeAreaSum, 0.f) << "with its sums";
    ASSERT_TRUE(w->ComWallCopy->isVisible());
    EXPECT_EQ(w->ComWallCopy->Caption(), QStringLiteral("1階準壁コピー"));

    testsupport::dialogs().answer(vbui::vbOK);
    w->ComWallCopy->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階準壁データコピー"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("1 の準躯体壁データをコピーします。\r円弧壁を除き、柱ｻｲｽﾞの変化に伴う壁の変更を\r"
                             "可能な限り行います。あとで確認して下さい。"));
    EXPECT_FALSE(w->ComWallCopy->isVisible());
    EXPECT_EQ(w->Floor.plan.walls, floorOneWalls());
    // The copy writes the wall and opening files of floor 2 at once, without waiting for a floor
    // move.
    EXPECT_EQ(wallFile(2), floorOneWalls());
    EXPECT_EQ(qrt95::VezDoorFile_Read(2).recs, std::vector<qrt95::VezDoorRec>{doorOnCb()});
    EXPECT_EQ(prompt(), want::kWallKindPrompt);

    // The undo swaps the present floor with the kept one, so pressing it twice returns to the
    // copy. Walls, openings and the wall file have to change together both times.
    wari(5);   // undo: the floor as it was, its opening gone with the walls
    EXPECT_TRUE(w->Floor.plan.walls.empty());
    EXPECT_TRUE(w->Floor.plan.doors.empty());
    EXPECT_TRUE(wallFile(2).empty()) << "the wall file follows the undo";
    wari(5);   // and again: the copy back with its opening
    EXPECT_EQ(w->Floor.plan.walls, floorOneWalls());
    EXPECT_EQ(wallFile(2), floorOneWalls());
    EXPECT_EQ(w->Floor.plan.doors, std::vector<qrt95::VezDoorRec>{doorOnCb()});

    // Floor 3 is the level above the two floors that SetUp gives in KaiSu. Its name is R, hence
    // the caption R階, and the tally menu opens only here.
    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 3);
    EXPECT_EQ(w->JnVuvWallMidasiLAbel->Caption(), QStringLiteral("R階準躯体壁伏図 "));
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("次処理へ"));
    EXPECT_TRUE(w->mnuJnktySyukei->Enabled());
    EXPECT_TRUE(w->Floor.plan.isRoof());
    w->mnuToKakai->click();
    EXPECT_EQ(w->VezFloor, 2);
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "floor 2 has walls";
    // The first step goes from floor 2 to floor 1, the second from floor 1 to the start window.
    // The wall file of floor 1 must come through the whole round trip unchanged.
    w->mnuToKakai->click();
    w->mnuToKakai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(wallFile(1), floorOneWalls());
}

// Three moves up: floor 1 to 2, 2 to the roof at 3, and from there out of the window. The value 27
// is the one SetUp passes to setUpWindowJob, and it must still stand after leaving.
TEST_F(SemiFrameWindowTest, UpFromTheRoofReachesTheStartWindow)
{
    open();
    w->mnuToJyokai->click();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 3);
    w->mnuToJyokai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 27) << "the progress is not the window's";
}

TEST_F(SemiFrameWindowTest, ReEnteredFromTheBoardFloorOneOffersOnlyTheWayUp)
{
    // Must be set before open(), since the checks look at the menus as they stand on opening. On
    // an ordinary opening the way down from floor 1 leads to the menu screen; here it is closed.
    qrt95::jobContext().EntryWork = int16_t(qrt95::WorkStep::SemiFrame);
    open();
    EXPECT_FALSE(w->mnuToKakai->Enabled());
    EXPECT_TRUE(w->mnuToJyokai->Enabled());
}

TEST_F(SemiFrameWindowTest, CopyOntoAFloorWithASavedSheetDeletesTheSheetOnce)
{
    // Floor 2 gets a saved sheet but no walls, so the copy is still offered there and has a sheet
    // to delete.
    qrt95::VezSheetRec sheet;
    sheet.types = {{"CB100", 12.5f, 0}};
    sheet.rows = {{"[図番1]CB100", "5.40*2.50", "", "13.50", "", "CB100"}};
    ASSERT_EQ(qrt95::JnVuvKsansyoFile_Write(2, sheet, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    w->mnuToJyokai->click();
    EXPECT_EQ(w->Floor.VezSheetLoaded, 1);
    // One answer is for the copy question and one for the sheet warning. The copy brings two
    // walls, so a warning for each wall would make three dialogs instead of the two counted below.
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    w->ComWallCopy->click();
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u) << "one warning for all the walls copied";
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁計算書削除"));
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::JnVuvKsansyoFileName(2)));
    EXPECT_TRUE(w->Floor.sheet.rows.empty());
}

// A floor holding only an opening: the menus that reach it stay offered; the copy it is offered
// and refused leaves both floors' lists and files as they were.
TEST_F(SemiFrameWindowTest, OpeningsAloneKeepTheirMenusAndARefusedCopyChangesNothing)
{
    ASSERT_EQ(qrt95::VezDoorFile_Write(2, {doorOnCb()}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    const QString doors2 = qrt95::VezDoorFileName(2);
    const QByteArray before = bytes(doors2);
    open();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 2);
    ASSERT_TRUE(w->Floor.plan.walls.empty());
    ASSERT_EQ(w->Floor.plan.doors.size(), 1u);
    for (vbui::MenuItem* m : {w->mnuSakujyo, w->mnuCopy, w->mnuJnktyWallSunpo, w->mnuJnVuvWallheight})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled());
    EXPECT_FALSE(w->MnuJnktyKaiko->Enabled()) << "no wall to place an opening on";

    ASSERT_TRUE(w->ComWallCopy->isVisible());
    // bytes() gives an empty array for a file that cannot be opened, so comparing bytes cannot
    // tell a missing file from an empty one. That is why the wall file of floor 2 is checked with
    // JobFileExists instead.
    const QByteArray walls1 = bytes(qrt95::VezWallFileName(1));
    testsupport::dialogs().answer(vbui::vbCancel);
    w->ComWallCopy->click();
    EXPECT_FALSE(w->ComWallCopy->isVisible());
    EXPECT_TRUE(w->Floor.plan.walls.empty());
    EXPECT_EQ(w->Floor.plan.doors.size(), 1u);
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::VezWallFileName(2)));
    EXPECT_EQ(bytes(doors2), before);
    EXPECT_EQ(bytes(qrt95::VezWallFileName(1)), walls1);
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
}

TEST_F(SemiFrameWindowTest, DamagedWallFileOpensWithWhatWasReadAndIsNotWrittenOver)
{
    const QString name = qrt95::VezWallFileName(1);
    // The first record is whole; the second has x where a coordinate belongs and then breaks off.
    // Reading keeps the one good wall and reports the file by name.
    testsupport::writeCp932File(qrt95::JobFilePath(name),
                                {QStringLiteral("0,100,\"CB100\",13000,13000,0,15000,13000,13000,12950,0,15000,12950,"
                                                "13000,13050,0,15000,13050,\"\",\"\""),
                                 QStringLiteral("0,100,\"CB100\",x,13000")});
    const QByteArray before = bytes(name);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(name));
    EXPECT_EQ(w->Floor.plan.walls.size(), 1u);
    // A move up normally saves the walls. Here the list holds only the one record that was read,
    // and saving it would wipe out the damaged line, so the file must stay the same byte for byte.
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 2) << "the move goes on";
    EXPECT_EQ(bytes(name), before);
}

TEST_F(SemiFrameWindowTest, DamagedBeamListAboveIsToldOnOpening)
{
    // The beam list over floor 1 gives one mark and holds none.
    const QString name = qrt95::BemListFileName(2);
    testsupport::writeCp932File(qrt95::JobFilePath(name), QStringList{QStringLiteral("1")});
    const QByteArray before = bytes(name);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    // Exactly one dialog, and the floor opens all the same with both its walls: a damaged list
    // over the floor does not stop work on the floor itself.
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(name));
    EXPECT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->Floor.plan.walls.size(), 2u);
    EXPECT_EQ(bytes(name), before);
}

TEST_F(SemiFrameWindowTest, BoardButtonOpensTheWindow)
{
    // This test does not use open(): the hand-over makes the window by way of its registration, so
    // registering comes first. The window is then looked up by name and put in w, where the
    // fixture's helpers expect it.
    frmJnVuvWall::registerWindow();
    ASSERT_TRUE(qrt95::handOverToStep(qrt95::WorkStep::SemiFrame, nullptr));
    w = dynamic_cast<frmJnVuvWall*>(vbui::Forms::find(frmJnVuvWall::kName));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->VezFloor, 1);
}

TEST_F(SemiFrameWindowTest, HelpTextIsTheOverview)
{
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁　概要説明"));
    // The message separates its lines with a bare carriage return. The indexes count from 0, so 14
    // and 15 are the 15th and 16th of the 21 lines.
    const QStringList lines = testsupport::dialogs().last().text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[14], QStringLiteral("RC立上り壁の上に準躯体壁が乗っている場合も対応します、作図して下さい。"));
    EXPECT_EQ(lines[15], QStringLiteral("RC立上り壁上に準躯体壁があり、「壁高さ」を入力する場合、RC壁も含めた高さを入力します。"));
}

} // namespace

namespace {

// The model's wall maker appends through VezWall_Add: the window draws the wall, writes the file
// and deletes a saved sheet at the first wall only.
TEST_F(SemiFrameWindowTest, WallsAddedByTheModelAreDrawnAndWritten)
{
    qrt95::VezSheetRec sheet;
    sheet.types = {{"CB100", 13.5f, 0}};
    ASSERT_EQ(qrt95::JnVuvKsansyoFile_Write(1, sheet, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    const qrt95::VezWallRec wall = vezWall("WD45_450", 10300, 15000, 15700, 15000, 120);
    // One answer is enough for two walls: the first addition asks and deletes the sheet, and the
    // second finds no sheet left to ask about.
    testsupport::dialogs().answer(vbui::vbOK);
    ASSERT_TRUE(qrt95::VezWall_Add(w->Floor.plan, wall.Thick, wall.KindText, wall.Cen, wall.Face1, wall.Face2));
    ASSERT_TRUE(qrt95::VezWall_Add(w->Floor.plan, wall.Thick, wall.KindText, wall.Cen, wall.Face1, wall.Face2));
    EXPECT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁計算書削除"));
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::JnVuvKsansyoFileName(1)));
    // Two walls from SetUp and two added make 4. The added ones are identical, so this also shows
    // that duplicates are kept and not merged.
    EXPECT_EQ(wallFile(1).size(), 4u);
    // The wall is centred on y = 15000 and 120 thick, so face 2 lies at 15000 + 60 = 15060.
    EXPECT_TRUE(colourNear(13000, 15060, semiframe::kVezWallWhite)) << "a stud's line on face 2";
}

} // namespace

namespace {

// Pictures of the window at 1366 × 768 for a look (FRAMEQS_SHOTS names their folder).
// With FRAMEQS_SHOTS naming a folder, the window at a screen size and the prints of the plan, the
// sheet and the tally (for looking at, not checked).
void SemiFrameWindowTest::screens(QSize screen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    // Set before open(), so that the window comes up on a screen of this size.
    vbui::Screen::setPixelSizeOverride(screen);
    std::vector<qrt95::VezWallRec> walls = floorOneWalls();
    walls.push_back(vezWall("A_PC100", 10300, 11500, 15700, 11500, 100));
    walls.push_back(vezWall("LGS65_450", 10300, 15000, 15700, 15000, 65));
    walls.push_back(vezWall("WD45_300H2400", 10300, 16000, 13000, 16000, 120));
    walls.push_back(vezWall("CB190H1800", 16300, 10300, 16300, 16700, 190));
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    // The width alone marks the file names, such as semi-floor1-1366.png, so two sizes of the same
    // width would write to the same files.
    const QString size = QStringLiteral("-%1").arg(screen.width());
    // Several rounds of event processing let pending layout and painting finish before the window
    // is grabbed.
    auto shot = [&](const char* name) {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QLatin1Char('/') + QString::fromUtf8(name) + size + QStringLiteral(".png"));
    };
    shot("semi-floor1");
    wari(2);   // the zoom box round the floor
    click(9700, 17400);
    click(16900, 9600);
    shot("semi-floor1-zoom");
    wari(2);
    click(10200, 13300);
    click(11800, 11200);
    shot("semi-floor1-zoom-close");
    wari(3);
    // Queued ahead of the print job to catch the window while it prints. It fires there only if
    // the job processes events; otherwise it runs in the event rounds of the next shot.
    QTimer::singleShot(0, [&] { w->grab().save(out + QStringLiteral("/semi-floor1-printing") + size + QStringLiteral(".png")); });
    w->VezPlan_PrintJob();
    shot("semi-floor1-printed");
    w->JnktyWallKsansyo->click();
    shot("semi-sheet");
    testsupport::dialogs().answer(vbui::vbOK);
    w->comJnVuvEditPrint->click();
    w->comJnVuvEditEND->click();
    kindMenu("mnuALCt100w600")->click();
    shot("semi-floor1-kind");
    w->mnuToJyokai->click();
    shot("semi-floor2-copy");
    w->mnuToJyokai->click();
    w->mnuJnktySyukei->click();
    shot("semi-tally");
    testsupport::dialogs().answer(vbui::vbOK);
    w->comJnVuvEditPrint->click();
    // Counts from 1, giving names such as semi-print-1-1366.pdf. QFile::copy does not replace an
    // existing file, so a PDF already in the folder under that name stays as it is.
    int n = 0;
    for (const QString& pdf : testsupport::printedPdfs())
        QFile::copy(pdf, out + QStringLiteral("/semi-print-%1%2.pdf").arg(++n).arg(size));
}

TEST_F(SemiFrameWindowTest, ScreensAt1366) { screens(QSize(1366, 768)); }
TEST_F(SemiFrameWindowTest, ScreensAt1920) { screens(QSize(1920, 1080)); }

} // namespace

namespace {

// The sheet view: computed from the walls, shown over the canvas with a column pair per type and
// the totals; a formula edited by Enter; spare rows and values past 9999999 refused; 終了 saves
// and brings the plan back; shown again, the edit is there.
TEST_F(SemiFrameWindowTest, SheetViewEditsAFormulaAndSavesIt)
{
    open();
    w->JnktyWallKsansyo->click();
    vbui::FlexGrid& g = *w->VezSheetGrid.Grid;
    ASSERT_TRUE(g.isVisible());
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->comJnVuvEditEND->isVisible());
    EXPECT_FALSE(w->mnuToJyokai->Enabled());
    EXPECT_FALSE(w->WariCom(0).isVisible());
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral(" 準躯体壁　計算書 "));
    // A reference to the window's own sheet, not a copy, so the checks after each edit see the
    // values as they then stand.
    const qrt95::VezSheetRec& sheet = w->Floor.sheet;
    ASSERT_EQ(sheet.types.size(), 2u);
    ASSERT_EQ(sheet.rows.size(), 3u);
    // Three fixed columns, for the row number, the name and the formula, then two for each type: 3
    // and 4 for the first type, 5 and 6 for the second.
    EXPECT_EQ(g.Cols(), 2 * 2 + 3);
    // Rows 0 to 2 are heads, row 3 holds the totals, then come 3 sheet rows and 40 spare ones: 4 +
    // 3 + 40 = 47. The last index is 46, and its label is 43 because numbering starts below the
    // totals.
    EXPECT_EQ(g.Rows(), 3 + 44);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("行№"));
    EXPECT_EQ(g.TextMatrix(1, 3), sheet.types[0].TypeName);
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("まぐさm"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("現階計"));
    EXPECT_EQ(g.TextMatrix(4 + 3 + 39, 0), QStringLiteral("43")) << "40 spare rows";
    const qrt95::VezSheetRec saved = qrt95::JnVuvKsansyoFile_Read(1).recs;
    EXPECT_EQ(saved.rows, sheet.rows) << "saved at once";
    ASSERT_EQ(saved.types.size(), 2u);
    // The sums are compared within half a hundredth and not for equality, so a sum rounded to two
    // decimals in the file still passes.
    EXPECT_NEAR(saved.types[0].VezTypeAreaSum, sheet.types[0].VezTypeAreaSum, 0.005);

    // the first wall's formula edited in its box
    const int cbType = sheet.types[0].TypeName == QLatin1String("CB100") ? 1 : 2;
    // sheet.rows[i] stands at grid row 4 + i, so row 4 is the first wall. The cursor has to be
    // placed first, because Grid_Enter opens the box on the cell under it.
    g.setRow(4);
    g.setCol(2);
    w->VezSheetGrid.Grid_Enter();
    ASSERT_TRUE(w->VezSheetGrid.Box->isVisible());
    EXPECT_EQ(w->VezSheetGrid.Box->Text(), sheet.rows[0].VezSheetFormula);
    w->VezSheetGrid.Box->setText(QStringLiteral("5.40*2.00"));
    w->VezSheetGrid.Box_Enter();
    EXPECT_FALSE(w->VezSheetGrid.Box->isVisible());
    EXPECT_EQ(sheet.rows[0].VezSheetFormula, QStringLiteral("5.40*2.00"));
    EXPECT_EQ(sheet.rows[0].VezSheetArea, QStringLiteral("10.80"));
    EXPECT_EQ(g.TextMatrix(4, 2 * cbType + 1), QStringLiteral("10.80"));
    // The totals row follows the edit at once: 5.40 * 2.00 = 10.80 for the wall, less 1.08 for the
    // opening, leaves 9.72. Type number t has its area in column 2t + 1, so 3 or 5 here.
    EXPECT_EQ(g.TextMatrix(3, 2 * cbType + 1), QStringLiteral("9.72")) << "less the opening's 1.08";

    struct Refused {
        int gridRow;
        const char* formula;
    };
    // Three different grounds for refusal: 9999*9999 = 99980001 is past the limit of 9999999,
    // 5.40* is unfinished, and 1+1 is a good formula but stands in the first spare row, 4 + 3 = 7.
    for (const Refused r : {Refused{4, "9999*9999"}, Refused{4, "5.40*"}, Refused{4 + 3, "1+1"}}) {
        g.setRow(r.gridRow);
        g.setCol(2);
        w->VezSheetGrid.Grid_Enter();
        w->VezSheetGrid.Box->setText(QString::fromUtf8(r.formula));
        testsupport::dialogs().answer(vbui::vbOK);
        w->VezSheetGrid.Box_Enter();
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("計算式入力エラー")) << r.formula;
        EXPECT_TRUE(w->VezSheetGrid.Box->isVisible()) << r.formula;
        // A refusal leaves the box open for correction, so it is closed here before the next case
        // starts from the grid.
        w->VezSheetGrid.Hide();
    }
    EXPECT_EQ(sheet.rows[0].VezSheetFormula, QStringLiteral("5.40*2.00"));
    EXPECT_EQ(sheet.rows.size(), 3u);

    w->comJnVuvEditEND->click();
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_TRUE(w->mnuToJyokai->Enabled());
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
    EXPECT_EQ(qrt95::JnVuvKsansyoFile_Read(1).recs.rows[0].VezSheetFormula, QStringLiteral("5.40*2.00"));
    w->JnktyWallKsansyo->click();
    EXPECT_EQ(g.TextMatrix(4, 2), QStringLiteral("5.40*2.00")) << "the edit stays";
    w->comJnVuvEditEND->click();
}

// An opening that takes its wall below nothing deducts nothing and is named when the sheet is
// made: the round head of 4.5 m on the CB wall of 2.40 m (12.96 less 19.81). Where an edit of the
// rows takes the wall below nothing (the opening's formula written back), the wall is named.
TEST_F(SemiFrameWindowTest, AWallTakenBelowNothingByItsOpeningsIsTold)
{
    std::vector<qrt95::VezWallRec> walls = semitest::floorOneWalls();
    // The wall is 5.40 m long and H2400 makes it 2.40 m high: 12.96. The opening is a half circle
    // of about 9.81 over 5 * 2 = 10.00, so the wall would come to 12.96 - 19.81 = -6.85.
    walls[0].KindText = QStringLiteral("CB100H2400");
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {semitest::tallRoundHead(13000, 13000)}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->JnktyWallKsansyo->click();
    ASSERT_TRUE(w->VezSheetGrid.Grid->isVisible());
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    const testsupport::DialogRecord made = testsupport::dialogs().last();
    EXPECT_TRUE(made.text.startsWith(QStringLiteral("次の部分は数量を計上しませんでした。"))) << made.text.toStdString();
    EXPECT_TRUE(made.text.endsWith(QStringLiteral("1階の[図番1]CB100の開口差引WD2 差引が数量を超える"))) << made.text.toStdString();
    // The deduction keeps its row but carries no area, so it takes nothing from the total.
    EXPECT_EQ(w->Floor.sheet.rows[1].VezSheetArea, QString());

    vbui::FlexGrid& g = *w->VezSheetGrid.Grid;
    const auto edit = [&](int row, const QString& formula) {
        g.setRow(row);
        g.setCol(2);
        w->VezSheetGrid.Grid_Enter();
        w->VezSheetGrid.Box->setText(formula);
        w->VezSheetGrid.Box_Enter();
    };
    testsupport::dialogs().answer(vbui::vbOK);
    // Grid row 5 is sheet.rows[1], the opening's row. The leading ▲ makes the formula a deduction,
    // so its area comes out as -19.81.
    edit(5, QStringLiteral("▲") + qrt95::VezDoor_Formulas(semitest::tallRoundHead(13000, 13000)).area);
    ASSERT_EQ(testsupport::dialogs().records().size(), 2u);
    // Held as a copy, because last() will stand for a newer dialog when this text is compared
    // again further down.
    const testsupport::DialogRecord told = testsupport::dialogs().last();
    EXPECT_EQ(told.title, QStringLiteral("準躯体壁計算書"));
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("開口の差引が壁の面積を超えています。"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.endsWith(QStringLiteral("\r[図番1]CB100"))) << told.text.toStdString();
    EXPECT_EQ(w->Floor.sheet.rows[1].VezSheetArea, QStringLiteral("-19.81"));

    edit(4, QStringLiteral("5.40*4.00"));
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u) << "21.60 less 19.81 says nothing";
    testsupport::dialogs().answer(vbui::vbOK);
    // 5.40 * 3.00 = 16.20, less 19.81, is below nothing again, so the same message returns. Unlike
    // a refused formula, this edit is kept and only reported.
    edit(4, QStringLiteral("5.40*3.00"));
    ASSERT_EQ(testsupport::dialogs().records().size(), 3u);
    EXPECT_EQ(testsupport::dialogs().last().text, told.text);
    EXPECT_EQ(w->Floor.sheet.rows[0].VezSheetFormula, QStringLiteral("5.40*3.00")) << "the edit stays, told";
    w->comJnVuvEditEND->click();
}

} // namespace

namespace {

using semitest::SemiFrameJobTest;

class SemiFrameSheetCursorTest : public SemiFrameJobTest {
protected:
    // Reads the background set on the cell itself, not a pixel on the screen, so no painting is
    // needed before a check.
    QColor back(int r, int c) const { return w->VezSheetGrid.Grid->item(r, c)->background().color(); }
};

TEST_F(SemiFrameSheetCursorTest, CursorCellIsCyanAndACellLeftTakesItsOwnBackAgain)
{
    open();
    w->JnktyWallKsansyo->click();
    vbui::FlexGrid& g = *w->VezSheetGrid.Grid;
    const QColor cyan(0, 255, 255), white(255, 255, 255), tint(192, 255, 255);
    EXPECT_EQ(back(4, 1), cyan) << "the first row's name after the build";
    // Moving the cursor has to give the left cell the colour of its column back: white for a name,
    // the light tint for an area. Restoring one fixed colour would pass here and fail at the next
    // move.
    g.setCol(3);   // an area column
    EXPECT_EQ(back(4, 1), white);
    EXPECT_EQ(back(4, 3), cyan);
    g.setRow(5);
    EXPECT_EQ(back(4, 3), tint) << "the area cell keeps its tint";
    EXPECT_EQ(back(5, 3), cyan);
    g.setRow(4 + 3 + 39);   // the last spare row
    EXPECT_EQ(back(5, 3), tint);
    EXPECT_EQ(back(4 + 3 + 39, 3), cyan);
}

} // namespace

namespace {

using semitest::SemiFrameJobTest;

// Adds nothing to the job fixture; the separate name gives the magnifier test a suite of its own.
class SemiFrameMagnifierTest : public SemiFrameJobTest {};

TEST_F(SemiFrameMagnifierTest, PanInAMagnifierMovesOnlyItsViewAndRedrawsThePlan)
{
    open();
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    // These two clicks are opposite corners of a box whose middle is (13000, 13000), the point the
    // magnifier then shows. PicWindow(1) is visible once the last click is made.
    click(10000, 10000);
    click(16000, 16000);
    click(30000, 20000);
    move(31000, 20500);
    click(31000, 20500);
    ASSERT_TRUE(w->PicWindow(1).isVisible());
    testsupport::click(&w->WariCom(0), QPoint(3, 3));
    vbui::PictureBox& win = w->PicWindow(1);
    const double left = win.ScaleLeft(), top = win.ScaleTop();
    const double mainLeft = w->Picture1->ScaleLeft(), mainTop = w->Picture1->ScaleTop();
    // Wiped first, so that white found at the end can only come from the plan being drawn again
    // after the pan.
    win.Cls();
    wari(1);
    // The window shows a few centimetres round (13000, 13000): moved 40 mm down, the CB100
    // wall's face at y = 12950 comes into it.
    testsupport::clickAt(win, 12950, 12990);
    testsupport::clickAt(win, 12950, 13030);
    // Plan units per pixel. The height is taken without its sign because y grows upwards here and
    // ScaleHeight is negative. Both pan clicks may be off by a pixel, hence the tolerance of two.
    const double pixel = std::fabs(win.ScaleHeight()) / win.height();   // clicks land on whole pixels
    EXPECT_NEAR(win.ScaleLeft(), left, 2 * pixel);
    EXPECT_NEAR(win.ScaleTop(), top - 40, 2 * pixel);
    EXPECT_DOUBLE_EQ(w->Picture1->ScaleLeft(), mainLeft);
    EXPECT_DOUBLE_EQ(w->Picture1->ScaleTop(), mainTop);
    EXPECT_TRUE(w->View().name().isEmpty());
    // The plan drawn again into the moved window: the face in white.
    bool white = false;
    // Scans from the top edge down in steps of 1 mm, as ScaleTop + ScaleHeight is the lower edge.
    // x = 12990 lies between the ALC100 wall's faces at 12950 and 13050, so the scan does not run
    // along either of them.
    for (double y = win.ScaleTop(); y >= win.ScaleTop() + win.ScaleHeight() && !white; y -= 1)
        white = win.Point(12990, y) == 0xFFFFFF;
    EXPECT_TRUE(white);
}

} // namespace
