// The semi-frame wall window's wall and opening commands with real clicks and keys on the small
// job (columns at the grid crossings x 10000 and 16000, y 10000 and 17000; on floor 1 a CB100
// wall along y = 13000 with the opening AW 1 and an ALC100 wall along x = 13000): walls between
// column corners, openings placed and sized, the deletes, the copies, the magnifier windows; the
// files after each step.
#include "semiframe/commands/vez_box_cmd.h"
#include "semiframe/commands/vez_clmkan_cmd.h"
#include "semiframe/commands/vez_command_names.h"
#include "semiframe/commands/vez_door_cmd.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/model/vez_doors.h"
#include "placed_texts.h"
#include "semiframe_job.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/forms/form_fit.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QLineF>
#include <QRectF>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/ui/screen.h"
#include "support/screen_sizes.h"
#include "support/want_texts.h"

namespace vez_edit_test {

using namespace semitest;
using semiframe::VezClmKanCommand;
using semiframe::VezCopyCommand;
using semiframe::VezDoorCommand;

class VezEditCommandsTest : public SemiFrameJobTest {
protected:
    std::vector<qrt95::VezDoorRec> doorFile(int floor) const { return qrt95::VezDoorFile_Read(floor).recs; }
    bool sheetFileThere(int floor) const { return qrt95::JobFileExists(qrt95::JnVuvKsansyoFileName(floor)); }
    void writeSheet(int floor)
    {
        qrt95::VezSheetRec s;
        s.types = {{QStringLiteral("CB100"), 10.5f, 1.2f}};
        s.rows = {{QStringLiteral("CB100"), QStringLiteral("5.40*3.00"), QString(), QStringLiteral("16.20"), QString(),
                   QStringLiteral("CB100")}};
        ASSERT_EQ(qrt95::JnVuvKsansyoFile_Write(floor, s, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    }
    // Floor 1 holding the walls and no openings, the window open on it.
    void openOnWalls(const std::vector<qrt95::VezWallRec>& walls)
    {
        ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        ASSERT_EQ(qrt95::VezDoorFile_Write(1, {}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        open();
    }
    // The keyboard panel's box typed into, Return at the end.
    void keys(const QString& text) { testsupport::typeText(w->KeyDspText, text + QLatin1Char('\r')); }
    VezDoorCommand& opening() { return *w->Command_As<VezDoorCommand>(); }
    void sizeBox(char letter, const QString& text)
    {
        vbui::TextBox& b = opening().panel().box(QLatin1Char(letter));
        b.setText(QString());
        testsupport::typeText(&b, text + QLatin1Char('\r'));
    }
    // 柱間壁 of a wooden stud kind from C3's corner to C4's, the side to the left: the thickness
    // is asked.
    void woodenWallBetweenColumnsToItsThickness()
    {
        kindMenu("mnuWDt45a300")->click();
        w->mnuClmKanJnVuvKabe->click();
        click(15690, 10310);
        click(15690, 16690);
        move(15400, 13500);
        click(15400, 13500);
    }
    void picture(int shape) { testsupport::click(opening().panel().Doorimage[size_t(shape)], QPoint(20, 20)); }
    // Floor 1 with the CB wall's height "H2400" and the opening AW 1 on its middle; its walls.
    std::vector<qrt95::VezWallRec> heightAndMiddleOpening()
    {
        std::vector<qrt95::VezWallRec> walls = floorOneWalls();
        walls[0].KindText = QStringLiteral("CB100H2400");
        EXPECT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        EXPECT_EQ(qrt95::VezDoorFile_Write(1, {vezrec::vezDoor(13000, 13000, "1", 0, 600, "1.2")}, qrt95::MayRewrite::Yes),
                  qrt95::VezWriteStatus::Written);
        return walls;
    }
    // An opening placed on the wall at `at` (x, y), its symbol 600 above.
    void placeAt(float x, float y)
    {
        click(x, y + 20);
        move(x, y + 600);
        click(x, y + 600);
    }
};

TEST_F(VezEditCommandsTest, WallsBetweenColumnCornersByKindAndThickness)
{
    open();
    kindMenu("mnuCB100")->click();
    w->mnuClmKanJnVuvKabe->click();
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
    click(10310, 16690);   // C2's corner (10300, 16700)
    EXPECT_EQ(prompt(), QStringLiteral("柱端点２を指示して下さい。"));
    click(15690, 16690);   // C4's
    EXPECT_EQ(prompt(), QStringLiteral("壁のある方向を指示"));
    move(13000, 16950);
    click(13000, 16950);   // above the line, farther than 100 mm: the wall on that side
    ASSERT_EQ(w->Floor.plan.wallCount(), 3) << "a CB wall at once, no calculator";
    EXPECT_FALSE(w->CalcPicture->isVisible());
    qrt95::VezWallRec cb = wallFile(1).back();
    EXPECT_EQ(cb.KindText, QStringLiteral("CB100"));
    EXPECT_EQ(cb.Thick, 100);
    EXPECT_FLOAT_EQ(cb.Cen.y1, 16750);
    EXPECT_FLOAT_EQ(std::min(cb.Face1.y1, cb.Face2.y1), 16700);
    EXPECT_FLOAT_EQ(cb.Cen.x1, 10300);
    EXPECT_FLOAT_EQ(cb.Cen.x2, 15700);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。")) << "ready for the next wall";

    // A wooden stud wall waits for its thickness: C3's and C4's corners, the side to the left.
    kindMenu("mnuWDt45a300")->click();
    click(15690, 10310);
    click(15690, 16690);
    move(15400, 13500);
    click(15400, 13500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("壁厚を入力して下さい。"));
    EXPECT_EQ(w->Floor.plan.wallCount(), 3) << "nothing before the thickness";
    type(QStringLiteral("0"));
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "no thickness: it is asked again";
    EXPECT_EQ(w->Floor.plan.wallCount(), 3);
    type(QStringLiteral("75"));
    // Cut where it meets the CB wall along y = 13000.
    std::vector<qrt95::VezWallRec> file = wallFile(1);
    ASSERT_GT(file.size(), 3u);
    for (size_t i = 3; i < file.size(); ++i) {
        EXPECT_EQ(file[i].KindText, QStringLiteral("WD45_300"));
        EXPECT_EQ(file[i].Thick, 75);
        EXPECT_NEAR(std::max(file[i].Face1.x1, file[i].Face2.x1), 15700, 0.5) << "a face on the corners' line";
        EXPECT_NEAR(std::fabs(file[i].Face1.x1 - file[i].Face2.x1), 75, 0.5);
    }
    // From column to column: the CB wall it crosses does not pull its ends in.
    EXPECT_NEAR(std::min(file[3].Cen.y1, file[3].Cen.y2), 10300, 0.5);
    EXPECT_NEAR(std::max(file.back().Cen.y1, file.back().Cen.y2), 16700, 0.5);
    const size_t before = file.size();

    // The side clicked on the guides (within 100 mm of the line) centres the wall: between the
    // middles of C1's and C3's facing edges.
    click(10310, 10010);
    click(15690, 10010);
    move(13000, 10050);
    EXPECT_TRUE(w->Command_As<VezClmKanCommand>()->guidesShown());
    click(13000, 10050);
    type(QStringLiteral("60"));
    file = wallFile(1);
    ASSERT_GT(file.size(), before);
    EXPECT_NEAR(file[before].Cen.y1, 10000, 0.5);
    EXPECT_NEAR(std::min(file[before].Face1.y1, file[before].Face2.y1), 9970, 0.5);
    EXPECT_EQ(w->Floor.plan.walls, file);
}

// A wooden stud wall between columns takes no thickness under 50: the calculator stays open with
// the entry, typed on the keyboard or on the calculator, and no wall is made until 50.
TEST_F(VezEditCommandsTest, AWoodenWallBetweenColumnsWaitsForAThicknessOf50)
{
    open();
    woodenWallBetweenColumnsToItsThickness();
    ASSERT_TRUE(w->CalcPicture->isVisible());
    for (const bool keyboard : {true, false}) {
        if (keyboard)
            testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("40\r"));
        else
            type(QStringLiteral("45"));
        const QString typed = keyboard ? QStringLiteral("40") : QStringLiteral("45");
        EXPECT_TRUE(w->CalcPicture->isVisible()) << keyboard;
        EXPECT_EQ(w->CalcDspCombo->Text(), typed) << "the entry waits to be corrected";
        EXPECT_EQ(w->Floor.plan.wallCount(), 2) << keyboard;
        EXPECT_EQ(prompt(), QStringLiteral("壁厚を入力して下さい。"));
        testsupport::pressKey(w->CalcDspCombo, 8);   // Backspace empties the entry
    }
    EXPECT_EQ(wallFile(1).size(), 2u);
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("50\r"));
    EXPECT_FALSE(w->CalcPicture->isVisible());
    const std::vector<qrt95::VezWallRec> file = wallFile(1);
    ASSERT_GT(file.size(), 2u);
    EXPECT_EQ(file.back().KindText, QStringLiteral("WD45_300"));
    EXPECT_EQ(file.back().Thick, 50);
}

TEST_F(VezEditCommandsTest, TheRedrawOfAWallMadeIsBusy)
{
    open();
    kindMenu("mnuCB100")->click();
    w->mnuClmKanJnVuvKabe->click();
    click(10310, 16690);
    click(15690, 16690);
    move(13000, 16950);
    // What the user does while the redraw lets events through waits for it.
    bool ran = false, busy = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        busy = w->Busy();
        w->mnuSakuzuJnVuvKabe->click();
        w->mnuToJyokai->click();
    });
    click(13000, 16950);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(busy);
    EXPECT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->Floor.plan.wallCount(), 3);
    EXPECT_EQ(w->Command_Name(), want::kCmdClmKanWall);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
}

TEST_F(VezEditCommandsTest, TheSecondEndAtLeast100mmAwayAndTheRightButtonStepsBack)
{
    open();
    kindMenu("mnuCB100")->click();
    w->mnuClmKanJnVuvKabe->click();
    auto& c = *w->Command_As<VezClmKanCommand>();
    using Step = VezClmKanCommand::Step;
    // Exact points (a click on the canvas lands on its pixel).
    auto at = [&](double x, double y, int button = 1) { w->Picture1_MouseDown(button, 0, x, y); };
    at(12960, 10310);   // the ALC wall's corner (12950, 10300)
    ASSERT_EQ(c.step(), Step::PickSecond);
    at(13049, 10300);   // 99 mm from the first end, on the other corner
    EXPECT_EQ(c.step(), Step::PickSecond);
    at(13050, 10300);
    EXPECT_EQ(c.step(), Step::PickSide);
    at(20000, 20000, 2);
    EXPECT_EQ(c.step(), Step::PickSecond);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点2を指示して下さい。"));
    at(20000, 20000, 2);
    EXPECT_EQ(c.step(), Step::PickFirst);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
    at(20000, 20000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // Open space is no end on a floor of four columns.
    ASSERT_TRUE(w->mnuClmKanJnVuvKabe->Enabled());
    w->mnuClmKanJnVuvKabe->click();
    ASSERT_TRUE(w->Command_As<VezClmKanCommand>());
    click(12000, 15500);
    EXPECT_EQ(w->Command_As<VezClmKanCommand>()->step(), Step::PickFirst);

    // The right button at the thickness entry ends the command in the menu prompt.
    kindMenu("mnuWDt45a300")->click();
    click(15690, 10310);
    click(15690, 16690);
    click(15400, 13500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    click(20000, 20000, 2);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(wallFile(1).size(), 2u);
}

TEST_F(VezEditCommandsTest, OpeningsPlacedShapedAndSizedOrTakenOver)
{
    // AW 1 nowhere yet; a wall on floor 2; SD 001 in the openings list.
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezWallFile_Write(2, {floorOneWalls()[0]}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    qrt95::DoorMark sd;
    sd.Symbol = "SD";
    sd.Number = "001";
    sd.OpeningType = "2";
    sd.maxW = "900";
    sd.maxH = "2100";
    sd.hR = "600";
    sd.wR = "300";
    ASSERT_TRUE(qrt95::DoorList_Write({sd}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    open();
    w->MnuJnktyKaiko->click();
    EXPECT_EQ(prompt(), QStringLiteral("準躯体壁を指示して下さい。"));
    click(14000, 15500);
    EXPECT_EQ(opening().step(), VezDoorCommand::Step::PickWall) << "beside every wall";
    click(14000, 13030);
    EXPECT_EQ(prompt(), QStringLiteral(" 建具記号表示位置を指示して下さい。"));
    EXPECT_EQ(opening().step(), VezDoorCommand::Step::PickLabel);
    move(14000, 13600);
    click(14000, 13600);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral(" ？の建具記号を入力して下さい。"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::typeText(w->KeyDspText, QStringLiteral("1"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("建具記号は全てアルファベットです。"));
    keys(QStringLiteral("AW"));
    EXPECT_EQ(w->PlanCommand_State(), want::kCmdDoorNumber);
    EXPECT_EQ(prompt(), QStringLiteral(" ？の建具番号を入力して下さい。"));
    keys(QStringLiteral("1"));
    EXPECT_EQ(w->PlanCommand_State(), want::kCmdDoorType);
    EXPECT_EQ(prompt(), QStringLiteral("AW1の建具タイプをクリックして下さい"));
    ASSERT_TRUE(opening().panel().shown());
    EXPECT_TRUE(w->Floor.plan.doors.empty()) << "no opening before its sizes";

    picture(1);
    EXPECT_EQ(prompt(), QStringLiteral("Ａ以降の寸法を㍍単位で入力して下さい"));
    EXPECT_TRUE(opening().panel().box('A').isVisible());
    EXPECT_FALSE(opening().panel().box('C').isVisible());
    for (char l : {'A', 'B'})
        EXPECT_TRUE(opening().panel().box(QLatin1Char(l)).Text().isEmpty()) << "a box never shows its letter: " << l;
    testsupport::dialogs().answer(vbui::vbOK);
    sizeBox('A', QStringLiteral("900"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("入力警告"));
    EXPECT_TRUE(opening().pending().SnpA.isEmpty());
    sizeBox('A', QStringLiteral("6"));   // past the wall of 5.40 m
    EXPECT_TRUE(opening().panel().box('A').Text().isEmpty());
    sizeBox('A', QStringLiteral("0.9"));
    sizeBox('B', QStringLiteral("2.1m"));
    ASSERT_EQ(doorFile(1).size(), 1u);
    qrt95::VezDoorRec aw = doorFile(1)[0];
    EXPECT_EQ(aw.jDkg, QStringLiteral("AW"));
    EXPECT_EQ(aw.jDnb, QStringLiteral("1"));
    EXPECT_EQ(aw.jDtp, QStringLiteral("1"));
    EXPECT_EQ(aw.SnpA, QStringLiteral("0.9"));
    EXPECT_EQ(aw.SnpB, QStringLiteral("2.1"));
    EXPECT_FLOAT_EQ(aw.Drmy, 13000);
    EXPECT_NEAR(aw.jDhjY, 13600, 50);
    EXPECT_FALSE(opening().panel().shown());
    EXPECT_EQ(prompt(), QStringLiteral(" 壁上に建具を配置して下さい。"));

    // Floor 2: AW 1 again takes floor 1's shape and sizes at once; SD 1 the list's.
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 2);
    EXPECT_TRUE(sheetFileThere(1)) << "the sheet of the floor left upwards";
    w->MnuJnktyKaiko->click();
    placeAt(11000, 13000);
    keys(QString());   // the last symbol
    keys(QString());   // the last number
    ASSERT_EQ(doorFile(2).size(), 1u);
    EXPECT_EQ(doorFile(2)[0].jDkg, QStringLiteral("AW"));
    EXPECT_EQ(doorFile(2)[0].jDtp, QStringLiteral("1"));
    EXPECT_EQ(doorFile(2)[0].SnpB, QStringLiteral("2.1"));
    placeAt(14500, 13000);
    keys(QStringLiteral("SD"));
    keys(QStringLiteral("1"));
    ASSERT_EQ(doorFile(2).size(), 2u);
    const qrt95::VezDoorRec s = doorFile(2)[1];
    EXPECT_EQ(s.jDtp, QStringLiteral("2"));
    EXPECT_EQ(s.SnpA, QStringLiteral(".9"));
    EXPECT_EQ(s.SnpB, QStringLiteral("2.1"));
    EXPECT_EQ(s.SnpC, QStringLiteral(".6"));
    EXPECT_EQ(s.SnpD, QStringLiteral(".3"));
    EXPECT_EQ(w->Command_As<VezDoorCommand>()->step(), VezDoorCommand::Step::PickWall);

    // The right button: from the symbol's place back to the wall, then the command ends.
    click(11000, 13020);
    click(20000, 20000, 2);
    EXPECT_EQ(prompt(), QStringLiteral("準躯体壁を指示して下さい。"));
    click(20000, 20000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
}

// A width too long for the wall is refused and not kept: the other sizes never complete the
// opening with it. A round head of radius 1.5 is 3 m wide on the ALC wall of 2.65 m.
TEST_F(VezEditCommandsTest, AWidthTooLongForTheWallNeverCompletesTheOpening)
{
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    w->MnuJnktyKaiko->click();
    click(13020, 11500);
    move(13600, 11500);
    click(13600, 11500);
    keys(QStringLiteral("RW"));
    keys(QStringLiteral("1"));
    ASSERT_TRUE(opening().panel().shown());
    picture(8);
    sizeBox('A', QStringLiteral("1.5"));
    EXPECT_TRUE(opening().panel().box('A').Text().isEmpty());
    EXPECT_TRUE(opening().pending().SnpA.isEmpty()) << "the refused width is not kept";
    sizeBox('B', QStringLiteral("1.2"));
    EXPECT_TRUE(doorFile(1).empty()) << "no opening wider than its wall";
    EXPECT_TRUE(opening().panel().shown());
    EXPECT_EQ(opening().pending().SnpB, QStringLiteral("1.2"));
    sizeBox('A', QStringLiteral("1.3"));
    ASSERT_EQ(doorFile(1).size(), 1u);
    EXPECT_EQ(doorFile(1)[0].jDtp, QStringLiteral("8"));
    EXPECT_EQ(doorFile(1)[0].SnpA, QStringLiteral("1.3"));
    EXPECT_EQ(doorFile(1)[0].SnpB, QStringLiteral("1.2"));
}

// An opening taller than its wall is refused as one wider than it, typed box by box or taken over
// from another floor: the round head WD 2 (A 2.5, B 2: 4.5 m high) on the CB wall of 2.40 m.
TEST_F(VezEditCommandsTest, AnOpeningTallerThanItsWallIsRefused)
{
    std::vector<qrt95::VezWallRec> walls = floorOneWalls();
    walls[0].KindText = QStringLiteral("CB100H2400");
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(2, {tallRoundHead(12000, 13000)}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    w->MnuJnktyKaiko->click();
    placeAt(13000, 13000);
    keys(QStringLiteral("WD"));
    testsupport::dialogs().answer(vbui::vbOK);
    keys(QStringLiteral("2"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("WD2は大きすぎます。"));
    EXPECT_FALSE(opening().panel().shown());
    EXPECT_EQ(w->PlanCommand_State(), want::kCmdDoorNumber) << "the number asked again";

    keys(QStringLiteral("3"));
    ASSERT_TRUE(opening().panel().shown());
    picture(8);
    sizeBox('A', QStringLiteral("2.5"));   // 5 m wide fits the 5.40 m, 2.5 m high does not
    EXPECT_TRUE(opening().panel().box('A').Text().isEmpty());
    EXPECT_TRUE(opening().pending().SnpA.isEmpty());
    sizeBox('A', QStringLiteral("1"));
    sizeBox('B', QStringLiteral("2"));
    EXPECT_TRUE(opening().panel().box('B').Text().isEmpty());
    EXPECT_TRUE(opening().pending().SnpB.isEmpty());
    EXPECT_TRUE(opening().panel().shown());
    EXPECT_TRUE(doorFile(1).empty()) << "no opening taller than its wall";
    sizeBox('B', QStringLiteral("1.4"));
    ASSERT_EQ(doorFile(1).size(), 1u);
    EXPECT_EQ(doorFile(1)[0].SnpA, QStringLiteral("1"));
    EXPECT_EQ(doorFile(1)[0].SnpB, QStringLiteral("1.4"));
}

// Digits and points typed full-width with the input method on count as narrow ones in the size
// boxes and the opening's number, as in the calculator.
TEST_F(VezEditCommandsTest, FullWidthDigitsInTheOpeningBoxesCountAsNarrow)
{
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    w->MnuJnktyKaiko->click();
    placeAt(14000, 13000);
    keys(QStringLiteral("AW"));
    keys(QStringLiteral("１２"));
    ASSERT_TRUE(opening().panel().shown()) << "the number １２ taken as 12";
    EXPECT_EQ(prompt(), QStringLiteral("AW12の建具タイプをクリックして下さい"));
    picture(1);
    sizeBox('A', QStringLiteral("０．９"));
    EXPECT_EQ(opening().panel().box('A').Text(), QStringLiteral("0.9"));
    sizeBox('B', QStringLiteral("２．１"));
    ASSERT_EQ(doorFile(1).size(), 1u);
    const qrt95::VezDoorRec d = doorFile(1)[0];
    EXPECT_EQ(d.jDnb, QStringLiteral("12"));
    EXPECT_EQ(d.SnpA, QStringLiteral("0.9"));
    EXPECT_EQ(d.SnpB, QStringLiteral("2.1"));
}

// A picked wall drawn in light cyan keeps its height readable: the label is drawn over it again,
// picked and given back.
TEST_F(VezEditCommandsTest, APickedWallKeepsItsHeightOnTop)
{
    std::vector<qrt95::VezWallRec> walls = floorOneWalls();
    walls[0].KindText = QStringLiteral("CB100H2400");
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    kindMenu("mnuCB100")->click();
    vbui::PictureBox& pic = *w->Picture1;
    const double px = std::fabs(pic.ScaleWidth()) / pic.pixelSize().width();
    auto magenta = [&] {
        int n = 0;
        for (double x = 10300; x <= 15700; x += px)
            for (double y = 12500; y <= 14500; y += px)
                n += pic.Point(x, y) == 0xFF00FF;
        return n;
    };
    const int shown = magenta();
    ASSERT_GT(shown, 0) << "the height label on the plan";
    w->mnuWallHeikoCopy->click();
    click(10200, 12900);
    click(15800, 13100);
    ASSERT_EQ(w->Floor.plan.walls[0].SelMark, 1);
    EXPECT_GE(magenta(), shown) << "picked";
    click(13000, 13000);   // taken out of the selection: drawn white again
    ASSERT_EQ(w->Floor.plan.walls[0].SelMark, 0);
    EXPECT_GE(magenta(), shown) << "given back";
}

// A wall's height stands whole beside the wall: off its faces and clear of the label of the opening
// on its middle, after the window's drawing, after 清 and while the wall is picked for a height.
TEST_F(VezEditCommandsTest, AWallsHeightStandsClearOfItsFacesAndOpenings)
{
    heightAndMiddleOpening();
    open();
    vbui::PictureBox& pic = *w->Picture1;
    const double px = std::fabs(pic.ScaleWidth()) / pic.pixelSize().width();
    // The pixels of a colour around the CB wall, as a box in plan millimetres.
    const auto boxOf = [&](int32_t colour) {
        QRectF box;
        for (double x = 10300; x <= 15700; x += px)
            for (double y = 11500; y <= 15000; y += px)
                if (pic.Point(x, y) == colour)
                    box = box.united(QRectF(x, y, px, px));
        return box;
    };
    const auto check = [&](const char* when) {
        const QRectF height = boxOf(0xFF00FF), label = boxOf(0x00FFFF);
        EXPECT_FALSE(height.isEmpty()) << when;
        EXPECT_FALSE(label.isEmpty()) << when;
        EXPECT_TRUE(height.top() > 13050 + px || height.bottom() < 12950 - px) << when << ": off the wall's faces";
        EXPECT_FALSE(height.intersects(label)) << when << ": clear of the opening's label";
        pic.setFontSize(6 * std::sqrt(double(qrt95::planView().ViewRitu)));
        EXPECT_GE(height.height(), 0.5 * std::fabs(pic.TextHeight(QStringLiteral("H2400")))) << when << ": whole";
        return height;
    };
    const QRectF drawn = check("drawn");
    wari(0);
    EXPECT_EQ(check("after 清"), drawn);
    // In a magnifier of the wall's middle, where both texts are drawn larger.
    w->ComMakeWindow_Click();
    click(12000, 11500);
    click(15000, 14500);
    click(20000, 10000);
    click(23000, 13000);
    vbui::PictureBox& mag = w->PicWindow(1);
    ASSERT_TRUE(mag.isVisible());
    const double mpx = std::fabs(mag.ScaleWidth()) / mag.pixelSize().width();
    const auto magBox = [&](int32_t colour) {
        QRectF box;
        for (double x = 12000; x <= 15000; x += mpx)
            for (double y = 11500; y <= 14500; y += mpx)
                if (mag.Point(x, y) == colour)
                    box = box.united(QRectF(x, y, mpx, mpx));
        return box;
    };
    const QRectF height = magBox(0xFF00FF), label = magBox(0x00FFFF);
    ASSERT_FALSE(height.isEmpty());
    ASSERT_FALSE(label.isEmpty());
    EXPECT_TRUE(height.top() > 13050 + mpx || height.bottom() < 12950 - mpx) << "off the wall's faces";
    EXPECT_FALSE(height.intersects(label)) << "clear of the opening's label";
    w->mnuJnVuvWallheight->click();
    click(14500, 13000);
    EXPECT_EQ(check("picked for its height"), drawn);
}

// The lines a recording canvas holds, in plan millimetres: lines, boxes' and polygons' edges,
// pixel lines; circles and arcs as the boxes round them.
QVector<QLineF> recordedLines(const vbui::RecordingSurface& s)
{
    QVector<QLineF> out;
    QPointF at;
    const auto ring = [&](const std::vector<QPointF>& c) {
        for (size_t i = 0; i < c.size(); ++i)
            out.append(QLineF(c[i], c[(i + 1) % c.size()]));
    };
    for (const vbui::Primitive& p : s.primitives()) {
        const QVector<double>& v = p.v;
        switch (p.kind) {
        case vbui::Primitive::Line: out.append(QLineF(v[0], v[1], v[2], v[3])); break;
        case vbui::Primitive::Box:
        case vbui::Primitive::FilledBox: ring({{v[0], v[1]}, {v[2], v[1]}, {v[2], v[3]}, {v[0], v[3]}}); break;
        case vbui::Primitive::Polygon: {
            std::vector<QPointF> c;
            for (qsizetype i = 0; i + 1 < v.size(); i += 2)
                c.emplace_back(v[i], v[i + 1]);
            ring(c);
            break;
        }
        case vbui::Primitive::Circle:
            ring({{v[0] - v[2], v[1] - v[2]}, {v[0] + v[2], v[1] - v[2]}, {v[0] + v[2], v[1] + v[2]}, {v[0] - v[2], v[1] + v[2]}});
            break;
        case vbui::Primitive::MoveTo: at = s.fromPixel(v[0], v[1]); break;
        case vbui::Primitive::LineTo: {
            const QPointF to = s.fromPixel(v[0], v[1]);
            out.append(QLineF(at, to));
            at = to;
            break;
        }
        default: break;
        }
    }
    return out;
}

// Picture1 drawn on a recording canvas of its size and scale while this lives; no magnifier.
struct RecordedPicture1 {
    vbui::RecordingSurface rec;
    explicit RecordedPicture1(semiframe::frmJnVuvWall& w) : rec(w.Picture1->pixelSize())
    {
        rec.setBackColor(0);
        qrt95::CanvasSurfaceProvider pv;
        pv.picture1 = [this, &w]() -> vbui::Surface* {
            const vbui::PictureBox& pic = *w.Picture1;
            rec.setScaleWidth(pic.ScaleWidth());
            rec.setScaleHeight(pic.ScaleHeight());
            rec.setScaleLeft(pic.ScaleLeft());
            rec.setScaleTop(pic.ScaleTop());
            return &rec;
        };
        pv.picWindow = [](int) -> qrt95::CanvasWindow* { return nullptr; };
        pv.picture2 = [&w]() -> vbui::Surface* { return w.Picture2; };
        pv.picture2Visible = [] { return false; };
        pv.labelKaku = [](const QString&) {};
        pv.hideWcLabel = [] {};
        pv.setWcLabelText = [](const QString&) {};
        pv.showPrompt = [](const QString& t) { qrt95::CmdIfm_Say(t); };
        pv.printer = []() -> vbui::Surface* { return &vbui::Printer(); };
        qrt95::Canvas_SetProvider(pv);
    }
    ~RecordedPicture1() { qrt95::Canvas_ResetProvider(); }
    RecordedPicture1(const RecordedPicture1&) = delete;
    RecordedPicture1& operator=(const RecordedPicture1&) = delete;
};

// The box, in plan millimetres, of the text last written on the recording canvas; none when it
// was not written.
std::optional<QRectF> lastTextBox(vbui::RecordingSurface& rec, const QString& text)
{
    std::optional<QRectF> box;
    for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Text))
        if (p.text == text) {
            rec.setFontName(p.fontName);
            rec.setFontSize(p.fontSize);
            box = QRectF(p.v[0], p.v[1], rec.TextWidth(p.text), rec.TextHeight(p.text)).normalized();
        }
    return box;
}

// A wall's height is crossed by no line of the plan where the opening on its middle and a wall
// just above leave no room over it: after 清, after the floor is opened again and zoomed out, the
// plan drawn on a recording canvas of Picture1's size and scale.
TEST_F(VezEditCommandsTest, AWallsHeightIsCrossedByNoLineOfThePlan)
{
    std::vector<qrt95::VezWallRec> walls = heightAndMiddleOpening();
    open();
    vbui::PictureBox& pic = *w->Picture1;
    pic.setFontName(QStringLiteral("ＭＳ ゴシック"));
    pic.setFontSize(6 * std::sqrt(double(qrt95::planView().ViewRitu)));
    const double h = std::fabs(pic.TextHeight(QStringLiteral("H2400")));
    // The wall above: its lower face where the height would stand over the opening's label.
    walls.push_back(vezWall("CB100", 10300, float(13050 + 1.4 * h), 15700, float(13050 + 1.4 * h), 100));
    w->Floor.plan.walls = walls;
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);

    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;

    const auto check = [&](const char* when) {
        const std::optional<QRectF> box = lastTextBox(rec, QStringLiteral("H2400"));
        ASSERT_TRUE(box) << when;
        for (const QLineF& l : recordedLines(rec))
            EXPECT_FALSE(crosses(*box, l)) << when << ": (" << l.x1() << ", " << l.y1() << ")-(" << l.x2() << ", "
                                           << l.y2() << ") through the height at " << box->center().x() << ", "
                                           << box->center().y();
        EXPECT_TRUE(box->top() > 13050 || box->bottom() < 12950) << when << ": off the wall's faces";
        EXPECT_LT(std::fabs(box->center().y() - 13000), 50 + 2 * box->height()) << when << ": beside its wall";
        EXPECT_TRUE(box->center().x() >= 10300 && box->center().x() <= 15700) << when << ": along its wall";
        rec.clear();
    };
    wari(0);
    check("after 清");
    w->mnuToJyokai->click();
    w->mnuToKakai->click();
    ASSERT_EQ(w->VezFloor, 1);
    check("the floor opened again");
    wari(4);
    check("zoomed out");
}

// A wall's height keeps clear of the sheet frame's lines too: under a wall just below the frame's
// top edge, where above it the edge would run through the height, after 清.
TEST_F(VezEditCommandsTest, AWallsHeightKeepsClearOfTheFrame)
{
    open();
    vbui::PictureBox& pic = *w->Picture1;
    pic.setFontName(QStringLiteral("ＭＳ ゴシック"));
    pic.setFontSize(6 * std::sqrt(double(qrt95::planView().ViewRitu)));
    const double h = std::fabs(pic.TextHeight(QStringLiteral("H2400")));
    const qrt95::SheetRect frame = qrt95::DrawingFrame_Rect(qrt95::planView().ZuScale);
    const double top = frame.bottom + frame.height;
    const float y = float(top - 50 - 0.8 * h);
    std::vector<qrt95::VezWallRec> walls = {vezWall("CB100H2400", 10300, y, 15700, y, 100)};
    w->Floor.plan.walls = walls;
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    wari(0);
    const double px = std::fabs(pic.ScaleWidth()) / pic.pixelSize().width();
    QRectF height;
    for (double x = 10300; x <= 15700; x += px)
        for (double yy = y - 4 * h; yy <= y + 4 * h; yy += px)
            if (pic.Point(x, yy) == 0xFF00FF)
                height = height.united(QRectF(x, yy, px, px));
    ASSERT_FALSE(height.isEmpty());
    EXPECT_LT(height.bottom(), y - 50) << "below the wall, clear of the edge at " << top;
}

// Three CB100 walls 1,009 and 441 apart, the first two with heights.
std::vector<qrt95::VezWallRec> threeSideBySide()
{
    return {vezWall("CB100H2400", 10300, 13000, 15700, 13000, 100), vezWall("CB100H1800", 10300, 14009, 15700, 14009, 100),
            vezWall("CB100", 10300, 14450, 15700, 14450, 100)};
}

// Walls close side by side keep their heights clear of each other: three CB100 walls 1,009 and
// 441 apart, the first two with heights, after 清, while the second is picked for a copy and for
// its height (written again where 清 placed it), and on the canvas while the plan prints.
TEST_F(VezEditCommandsTest, HeightsOfWallsSideBySideKeepClearOfEachOther)
{
    const std::vector<qrt95::VezWallRec> walls = threeSideBySide();
    ASSERT_NO_FATAL_FAILURE(openOnWalls(walls));
    kindMenu("mnuCB100")->click();
    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;
    const auto heights = [&](const char* when) {
        const std::optional<QRectF> a = lastTextBox(rec, QStringLiteral("H2400"));
        const std::optional<QRectF> b = lastTextBox(rec, QStringLiteral("H1800"));
        EXPECT_TRUE(a && b) << when;
        if (!a || !b)
            return QRectF();
        EXPECT_FALSE(a->intersects(*b)) << when << ": H2400 at " << a->center().x() << ", " << a->center().y()
                                        << " and H1800 at " << b->center().x() << ", " << b->center().y();
        for (const qrt95::VezWallRec& v : walls)
            for (const QRectF& box : {*a, *b})
                EXPECT_TRUE(box.top() > v.Cen.y1 + 50 || box.bottom() < v.Cen.y1 - 50)
                    << when << ": off the faces of the wall at " << v.Cen.y1;
        rec.clear();
        return *b;
    };
    wari(0);
    const QRectF placed = heights("after 清");
    // The second wall picked for a copy is drawn again with its height.
    w->mnuWallHeikoCopy->click();
    click(10200, 13900);
    click(15800, 14100);
    ASSERT_EQ(w->Floor.plan.walls[1].SelMark, 1);
    EXPECT_EQ(lastTextBox(rec, QStringLiteral("H1800")), placed) << "picked for a copy";
    rec.clear();
    w->mnuJnVuvWallheight->click();
    click(13000, 14009);
    EXPECT_EQ(lastTextBox(rec, QStringLiteral("H1800")), placed) << "picked for its height";
    type(QStringLiteral("1800"));
    ASSERT_FALSE(w->Calc_Shown());
    heights("its height typed again");
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuJnktyWallPrint->click();
    heights("printed");
}

// Three CB100 walls side by side 1,009 and 441 apart, an upright and a slanting wall across them
// and two short walls, each with a height of its own.
std::vector<qrt95::VezWallRec> heightsAcrossWalls()
{
    return {vezWall("CB100H2400", 10300, 13000, 15700, 13000, 100), vezWall("CB100H1800", 10300, 14009, 15700, 14009, 100),
            vezWall("CB100H2600", 10300, 14450, 15700, 14450, 100), vezWall("CB100H2200", 12000, 12500, 12000, 15000, 100),
            vezWall("CB100H2000", 13500, 12600, 15200, 14900, 100), vezWall("CB100H1500", 10400, 12200, 11400, 12200, 100),
            vezWall("CB100H1200", 15300, 15300, 15300, 16300, 100)};
}

// The heights of the walls at their `boxes` (none where not written, a failure): each beside its
// own wall within the wall's length (at its middle where the height is the longer), crossed by
// none of the `lines` and clear of the heights of the walls before it and of those centred on
// their walls; or, where it stands centred on its wall, counted in `centred`.
void expectHeightsBeside(const std::vector<std::optional<QRectF>>& boxes, const QVector<QLineF>& lines,
                         const std::vector<qrt95::VezWallRec>& walls, const std::string& when, int* centred = nullptr)
{
    const auto onMiddle = [&](size_t i) {
        const qrt95::VezWallRec& v = walls[i];
        const QLineF cen(v.Cen.x1, v.Cen.y1, v.Cen.x2, v.Cen.y2);
        return boxes[i] && QLineF(cen.center(), boxes[i]->center()).length() < 1e-3 * cen.length();
    };
    for (size_t i = 0; i < walls.size(); ++i) {
        const qrt95::VezWallRec& v = walls[i];
        const QString text = semiframe::VezHeight_Text(v.KindText);
        const std::string what = when + ": " + text.toStdString();
        if (!boxes[i]) {
            ADD_FAILURE() << what << " not written";
            continue;
        }
        const QRectF box = *boxes[i];
        const QPointF a(v.Cen.x1, v.Cen.y1), b(v.Cen.x2, v.Cen.y2);
        const double len = QLineF(a, b).length();
        const QPointF d = (b - a) / len, n(-d.y(), d.x());
        const double reach = box.height() / 4 + 1e-6 * len;   // the gap beside a height, a quarter of its height
        if (onMiddle(i)) {
            if (centred)
                ++*centred;
            continue;
        }
        double alongLo = 1e300, alongHi = -1e300, acrossLo = 1e300, acrossHi = -1e300;
        for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const QPointF r = c - a;
            const double u = r.x() * d.x() + r.y() * d.y(), t = r.x() * n.x() + r.y() * n.y();
            alongLo = std::min(alongLo, u);
            alongHi = std::max(alongHi, u);
            acrossLo = std::min(acrossLo, t);
            acrossHi = std::max(acrossHi, t);
        }
        // A height longer than its wall stands beside the wall's middle.
        if (alongHi - alongLo > len) {
            EXPECT_NEAR((alongLo + alongHi) / 2, len / 2, 1e-6 * len) << what << " off the middle of its shorter wall";
        } else {
            EXPECT_TRUE(alongLo >= -1e-6 * len && alongHi <= len * (1 + 1e-6))
                << what << " at " << box.center().x() << ", " << box.center().y() << " runs past its wall's ends ("
                << alongLo << " to " << alongHi << " of " << len << ")";
        }
        const double half = v.Thick / 2.0;
        // Up to the gap past the faces, or where that is taken, up to its own height further out.
        const double out = 2 * reach + box.height();
        const bool above = acrossLo > half && acrossLo < half + out, below = acrossHi < -half && acrossHi > -half - out;
        EXPECT_TRUE(above || below) << what << " at " << box.center().x() << ", " << box.center().y()
                                    << " not just beside its wall (" << acrossLo << " to " << acrossHi << " across it)";
        for (const QLineF& l : lines)
            if (crosses(box, l)) {
                ADD_FAILURE() << what << " at " << box.center().x() << ", " << box.center().y() << " crossed by (" << l.x1()
                              << ", " << l.y1() << ")-(" << l.x2() << ", " << l.y2() << ")";
                break;
            }
        for (size_t j = 0; j < walls.size(); ++j)
            if (boxes[j] && j != i && (j < i || onMiddle(j))) {
                EXPECT_FALSE(box.intersects(*boxes[j]))
                    << what << " over " << semiframe::VezHeight_Text(walls[j].KindText).toStdString();
            }
    }
}

// The same for the heights last written on the recording canvas and its lines.
void expectHeightsBeside(vbui::RecordingSurface& rec, const std::vector<qrt95::VezWallRec>& walls, const std::string& when,
                         int* centred = nullptr)
{
    std::vector<std::optional<QRectF>> boxes;
    for (const qrt95::VezWallRec& v : walls)
        boxes.push_back(lastTextBox(rec, semiframe::VezHeight_Text(v.KindText)));
    expectHeightsBeside(boxes, recordedLines(rec), walls, when, centred);
}

// The same for the heights the window placed on its canvas (or on its magnifier window
// `surface`; their boxes less the gap of a quarter of the text's height round them) and the lines
// it traced there.
void expectHeightsBeside(const semiframe::frmJnVuvWall& w, const std::vector<qrt95::VezWallRec>& walls,
                         const std::string& when, int* centred = nullptr, int surface = 0)
{
    std::vector<std::optional<QRectF>> boxes;
    for (size_t i = 0; i < walls.size(); ++i) {
        const qrt95::BesideNames::Placed* p = w.PlanHeights.find(surface, int(i + 1));
        if (!p) {
            boxes.emplace_back();
            continue;
        }
        const double gap = p->box.h / 6;
        boxes.emplace_back(QRectF(p->box.x - p->box.w / 2 + gap, p->box.y - p->box.h / 2 + gap, p->box.w - 2 * gap,
                                  p->box.h - 2 * gap));
    }
    const std::vector<QLineF> near = w.PlanLines.near(QRectF(-1e7, -1e7, 2e7, 2e7));
    expectHeightsBeside(boxes, QVector<QLineF>(near.begin(), near.end()), walls, when, centred);
}

// The heights of walls side by side, across and short at the window sizes of 1366 × 768 and
// 1920 × 1080: each beside its own wall within its length and clear of every line and of the
// heights before it, after 清, after one and two 縮 and after a 拡 round the walls; centred on its
// wall only where no such place is left, and nowhere at 1920 × 1080 after 清.
class VezHeightScalesTest : public VezEditCommandsTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The floors of the heights and generated ones after 清, each of three 縮, a 拡, 基 and a 拡
    // from there and a 拡 into part of the floor from 清, looked at against a search of every place beside each wall out to `farther`
    // heights of its text past the gap.
    void heightsClearAtEveryStep(double farther);
};

TEST_P(VezHeightScalesTest, EachHeightBesideItsOwnWallAtEveryScale)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const std::vector<qrt95::VezWallRec> walls = heightsAcrossWalls();
    ASSERT_NO_FATAL_FAILURE(openOnWalls(walls));
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    int centred = 0;
    {
        RecordedPicture1 recorded(*w);
        vbui::RecordingSurface& rec = recorded.rec;
        wari(0);
        expectHeightsBeside(rec, walls, size + " after 清", &centred);
        if (GetParam().width() >= 1920) {
            EXPECT_EQ(centred, 0) << size << ": every height has room beside its wall in the first view";
        }
        rec.clear();
        wari(4);
        expectHeightsBeside(rec, walls, size + " after 縮", &centred);
        rec.clear();
        wari(4);
        expectHeightsBeside(rec, walls, size + " after two 縮", &centred);
        rec.clear();
        wari(2);
        click(9700, 15600);
        click(16300, 12000);
        expectHeightsBeside(rec, walls, size + " after 拡", &centred);
    }
    // A magnifier window of the walls across (W+: its area, its place and size; ended by 清), on
    // the window's own canvas: the heights on it at its own size, and on the canvas again.
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    click(11500, 12800);
    click(14500, 14700);
    click(9800, 16000);
    move(11500, 15200);
    click(11500, 15200);
    ASSERT_TRUE(qrt95::Canvas_WindowOpen(1)) << size << ": the magnifier window not open";
    wari(0);
    ASSERT_NE(w->PlanHeights.find(1, 1), nullptr) << size << ": no heights placed on the magnifier window";
    expectHeightsBeside(*w, walls, size + " on the magnifier window", &centred, 1);
    expectHeightsBeside(*w, walls, size + " with the magnifier window open", &centred, 0);
}

// A floor without heights, where the plan's lines are not traced: the first height given by
// 壁高さ入力 and the wall then picked for a copy stand beside the wall as a redraw places them.
TEST_P(VezHeightScalesTest, TheFirstHeightOfAFloorStandsBesideItsWall)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    std::vector<qrt95::VezWallRec> walls = heightsAcrossWalls();
    for (qrt95::VezWallRec& v : walls)
        v.KindText = QStringLiteral("CB100");
    ASSERT_NO_FATAL_FAILURE(openOnWalls(walls));
    kindMenu("mnuCB100")->click();
    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;
    wari(4);
    rec.clear();
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    w->mnuJnVuvWallheight->click();
    click(13000, 14009);
    ASSERT_TRUE(w->Calc_Shown());
    type(QStringLiteral("1800"));
    ASSERT_EQ(w->Floor.plan.walls[1].KindText, QStringLiteral("CB100H1800"));
    walls[1].KindText = QStringLiteral("CB100H1800");
    const std::vector<qrt95::VezWallRec> one = {walls[1]};
    expectHeightsBeside(rec, one, size + " its height typed");
    const std::optional<QRectF> placed = lastTextBox(rec, QStringLiteral("H1800"));
    rec.clear();
    w->mnuWallHeikoCopy->click();
    click(10200, 13900);
    click(15800, 14100);
    ASSERT_EQ(w->Floor.plan.walls[1].SelMark, 1);
    EXPECT_EQ(lastTextBox(rec, QStringLiteral("H1800")), placed) << size << ": picked for a copy";
}


// A floor's walls with their heights and openings.
struct HeightsFloor {
    const char* what;
    std::vector<qrt95::VezWallRec> walls;
    std::vector<qrt95::VezDoorRec> doors;
    float scale;
    // The heights (by their walls, 0-based) that have room beside their walls clear of the labels
    // and lines in every view of the window sizes' first, cleared and zoomed-out views (the first
    // two 縮 at 1920 × 1080 and none at 1366 × 768).
    std::vector<size_t> roomy;
};

std::vector<HeightsFloor> heightsFloors()
{
    // Walls side by side, across and short, and a 4 m CB150 wall with an opening on its middle
    // and nothing above or below it.
    std::vector<qrt95::VezWallRec> across = heightsAcrossWalls();
    across[2].KindText = QStringLiteral("CB100H1200");
    across[6].KindText = QStringLiteral("CB100H1300");
    across.push_back(vezWall("CB150H2700", 20000, 13000, 24000, 13000, 150));
    // Walls of other lengths and spacings, an opening near one end of each.
    const std::vector<qrt95::VezWallRec> ends = {
        vezWall("CB120H2400", 10300, 12000, 13300, 12000, 120), vezWall("CB100H2100", 10300, 12800, 15700, 12800, 100),
        vezWall("CB150H3000", 17500, 10500, 17500, 16500, 150), vezWall("CB100H2700", 19000, 16000, 24500, 16000, 100)};
    // An upright wall of 4 m and level walls 1.2 m apart of 4, 2 and 2.5 m: openings near both
    // ends of the first two, near the start of the third and near the end of the last.
    const std::vector<qrt95::VezWallRec> both = {
        vezWall("CB100H2400", 11000, 10500, 11000, 14500, 100), vezWall("CB120H1800", 12500, 11200, 16500, 11200, 120),
        vezWall("CB100H2100", 12500, 12400, 14500, 12400, 100), vezWall("CB150H3000", 15000, 13600, 17500, 13600, 150)};
    const std::vector<qrt95::VezDoorRec> bothDoors = {
        vezrec::vezDoor(11000, 11000, "1", 0, 600, "1.2"), vezrec::vezDoor(11000, 14000, "2", 0, 600, "1.2"),
        vezrec::vezDoor(13000, 11200, "3", 0, 600, "1.2"), vezrec::vezDoor(16000, 11200, "4", 0, 600, "1.2"),
        vezrec::vezDoor(12900, 12400, "5", 0, 600, "1.2"), vezrec::vezDoor(17000, 13600, "6", 0, 600, "1.2")};
    return {{"walls across", across, {vezrec::vezDoor(22000, 13000, "1", 0, 600, "1.2")}, 150, {7}},
            {"openings at the ends",
             ends,
             {vezrec::vezDoor(10800, 12000, "1", 0, 600, "1.2"), vezrec::vezDoor(15200, 12800, "2", 0, 600, "1.2"),
              vezrec::vezDoor(17500, 11000, "3", 0, 600, "1.2"), vezrec::vezDoor(24000, 16000, "4", 0, 600, "1.2")},
             150,
             {0, 1, 2, 3}},
            {"openings at both ends", both, bothDoors, 200, {0, 1, 2, 3}}};
}

// The texts of the openings' labels last written on the recording canvas.
std::vector<QRectF> labelBoxes(vbui::RecordingSurface& rec, const std::vector<qrt95::VezDoorRec>& doors)
{
    std::vector<QRectF> out;
    for (const qrt95::VezDoorRec& d : doors)
        if (const std::optional<QRectF> b = lastTextBox(rec, d.jDkg + d.jDnb))
            out.push_back(*b);
    return out;
}

// Each height beside its own wall (expectHeightsBeside) and over none of the openings' labels
// but where it stands centred on its wall; the `roomy` ones never centred.
void expectHeightsClear(vbui::RecordingSurface& rec, const HeightsFloor& f, const std::string& when, bool roomy)
{
    int centred = 0;
    expectHeightsBeside(rec, f.walls, when, &centred);
    const std::vector<QRectF> labels = labelBoxes(rec, f.doors);
    EXPECT_EQ(labels.size(), f.doors.size()) << when << ": every label written";
    for (size_t i = 0; i < f.walls.size(); ++i) {
        const qrt95::VezWallRec& v = f.walls[i];
        const std::optional<QRectF> box = lastTextBox(rec, semiframe::VezHeight_Text(v.KindText));
        if (!box)
            continue;
        const QPointF mid((v.Cen.x1 + v.Cen.x2) / 2, (v.Cen.y1 + v.Cen.y2) / 2);
        const bool onMiddle = QLineF(mid, box->center()).length() < 1;
        const std::string what = when + ": " + semiframe::VezHeight_Text(v.KindText).toStdString();
        if (roomy && std::find(f.roomy.begin(), f.roomy.end(), i) != f.roomy.end()) {
            EXPECT_FALSE(onMiddle) << what << " centred on its wall though it has room beside it";
        }
        if (onMiddle)
            continue;
        for (const QRectF& l : labels)
            EXPECT_FALSE(box->intersects(l)) << what << " at " << box->center().x() << ", " << box->center().y()
                                             << " over the label at " << l.center().x() << ", " << l.center().y();
    }
}

// The heights of walls side by side, across, short and of other lengths, with openings on their
// middles and near their ends, at both window sizes: after the floor is opened, after 清, after
// each of three 縮 and a 拡, each beside its own wall within its length, clear of the lines, of the
// heights before it and of the openings' labels; the heights with room beside their walls never
// centred on them in the first views.
TEST_P(VezHeightScalesTest, HeightsWithRoomBesideTheirWallsStandThere)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const bool wide = GetParam().width() >= 1920;
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    for (const HeightsFloor& f : heightsFloors()) {
        SCOPED_TRACE(f.what);
        ASSERT_EQ(qrt95::VezWallFile_Write(1, f.walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        ASSERT_EQ(qrt95::VezDoorFile_Write(1, f.doors, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        qrt95::planView().ZuScale = f.scale;
        open();
        for (size_t i : f.roomy) {
            const qrt95::BesideNames::Placed* p = w->PlanHeights.find(0, int(i + 1));
            EXPECT_TRUE(p && !p->centred) << size << " opened: the height of wall " << i + 1 << " centred or not written";
        }
        RecordedPicture1 recorded(*w);
        vbui::RecordingSurface& rec = recorded.rec;
        wari(0);
        expectHeightsClear(rec, f, size + " after 清", true);
        for (int out = 1; out <= 3; ++out) {
            rec.clear();
            wari(4);
            expectHeightsClear(rec, f, size + " after " + std::to_string(out) + " 縮", wide && out <= 2);
        }
        rec.clear();
        wari(2);
        click(9700, 17000);
        click(25000, 10000);
        expectHeightsClear(rec, f, size + " after 拡", false);
        w->close();
    }
}

// The floor of walls across after 清 and one 縮: every place beside the upright and the slanting
// wall lies nearer one of the level walls across them, so their heights stand centred on their
// middles, reaching into the gaps between the level walls; the second wall's height, where a place
// beside it is left clear of them (at 1920 × 1080), stands there rather than on its wall.
TEST_P(VezHeightScalesTest, HeightsOfWallsCrossedEverywhereStandOnTheirMiddles)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    HeightsFloor f = heightsFloors().front();
    const bool wide = GetParam().width() >= 1920;
    f.roomy = {1};
    ASSERT_EQ(qrt95::VezWallFile_Write(1, f.walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, f.doors, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    qrt95::planView().ZuScale = f.scale;
    open();
    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;
    wari(0);
    rec.clear();
    wari(4);
    expectHeightsClear(rec, f, size + " after 縮", wide);
    for (const char* text : {"H2200", "H2000"}) {
        const std::optional<QRectF> box = lastTextBox(rec, QString::fromUtf8(text));
        ASSERT_TRUE(box) << text;
        EXPECT_NEAR(box->center().x(), text == std::string("H2200") ? 12000 : 14350, 1) << size << ": " << text;
        EXPECT_NEAR(box->center().y(), 13750, 1) << size << ": " << text;
    }
}

// Eight CB100 walls 4 m long and 700 apart at 1:300, openings on the middles of the first and the last, no
// height yet: the height 123 given to the first by 壁高さ入力 stands beside it clear of its
// opening's label (at 1920 × 1080, where there is room below it), and 清 leaves it there; after
// each of three 縮 it stands beside the wall or centred on it, and after a 拡 round the walls
// beside it.
TEST_P(VezHeightScalesTest, AFirstHeightKeepsClearOfItsOpeningsLabel)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    HeightsFloor f{"eight walls", {}, {vezrec::vezDoor(13000, 11000, "1", 0, 600, "1.2"),
                                       vezrec::vezDoor(13000, 15900, "2", 0, 600, "1.2")}, 300, {0}};
    for (int k = 0; k < 8; ++k)
        f.walls.push_back(vezWall("CB100", 11000, float(11000 + 700 * k), 15000, float(11000 + 700 * k), 100));
    ASSERT_EQ(qrt95::VezWallFile_Write(1, f.walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, f.doors, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    qrt95::planView().ZuScale = 300;
    open();
    kindMenu("mnuCB100")->click();
    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;
    wari(0);
    w->mnuJnVuvWallheight->click();
    click(14000, 11000);
    ASSERT_TRUE(w->Calc_Shown());
    type(QStringLiteral("123"));
    ASSERT_EQ(w->Floor.plan.walls[0].KindText, QStringLiteral("CB100H123"));
    f.walls[0].KindText = QStringLiteral("CB100H123");
    const std::optional<QRectF> typed = lastTextBox(rec, QStringLiteral("H123"));
    ASSERT_TRUE(typed);
    // At 1366 × 768 the height is too tall for the room below the wall, above the grid line.
    const bool wide = GetParam().width() >= 1920;
    const std::vector<qrt95::VezWallRec> first = {f.walls[0]};
    const HeightsFloor one{"the first wall", first, {f.doors[0]}, 300, {0}};
    expectHeightsClear(rec, one, size + " its height typed", wide);
    rec.clear();
    wari(0);
    expectHeightsClear(rec, one, size + " after 清", wide);
    EXPECT_EQ(lastTextBox(rec, QStringLiteral("H123")), typed) << size << ": 清 leaves it where it was typed";
    // Beside its wall or centred on it at every scale after.
    for (int out = 1; out <= 3; ++out) {
        rec.clear();
        wari(4);
        expectHeightsClear(rec, one, size + " after " + std::to_string(out) + " 縮", false);
    }
    rec.clear();
    wari(2);
    click(10500, 16500);
    click(15500, 10500);
    expectHeightsClear(rec, one, size + " after 拡", true);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, VezHeightScalesTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);

// A full floor: the wall or the opening refused with a message before anything is added.
// The close button stands whole inside the type panel and covers no picture, before and after a
// shape is chosen (a lower-row shape put it past the panel's edge); a shape's boxes stand inside
// its picture.
TEST_F(VezEditCommandsTest, TheTypePanelKeepsItsBoxesAndCloseButtonInPlace)
{
    open();
    w->MnuJnktyKaiko->click();
    placeAt(14500, 13000);
    keys(QStringLiteral("SD"));
    keys(QStringLiteral("5"));
    ASSERT_TRUE(opening().panel().shown());
    const semiframe::VezDoorTypePanel& panel = opening().panel();
    auto clear = [&](const char* when) {
        const QRect button = panel.ComSnpoEnd->geometry();
        EXPECT_TRUE(panel.ComSnpoEnd->isVisible()) << when;
        EXPECT_TRUE(QRect(QPoint(0, 0), panel.DoorTypePicture->size()).contains(button)) << when;
        for (int n = 1; n <= 8; ++n)
            EXPECT_FALSE(panel.Doorimage[size_t(n)]->geometry().intersects(button)) << when << " picture " << n;
    };
    clear("shown");
    for (int shape = 1; shape <= 8; ++shape) {
        picture(shape);
        const std::string when = "shape " + std::to_string(shape);
        clear(when.c_str());
        EXPECT_EQ(panel.ComSnpoEnd->x(), panel.Doorimage[size_t(shape)]->x()) << "under its column";
        for (const vbui::TextBox* box : panel.Text) {
            if (!box->isVisible())
                continue;
            EXPECT_TRUE(panel.Doorimage[size_t(shape)]->geometry().contains(box->geometry()))
                << when << " box " << box->Name().toStdString();
        }
    }
}

TEST_F(VezEditCommandsTest, AFullFloorRefusesBeforeAdding)
{
    std::vector<qrt95::VezWallRec> walls = floorOneWalls();
    while (walls.size() < size_t(qrt95::kMaxVezWalls) - 1)
        walls.push_back(vezWall("CB100", 20000, 20000.0f + 200 * float(walls.size()), 24000,
                                20000.0f + 200 * float(walls.size()), 100));
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    std::vector<qrt95::VezDoorRec> doors(size_t(qrt95::kMaxVezDoors), doorOnCb());
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, doors, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    open();
    kindMenu("mnuWDt45a300")->click();
    // Between C1's and C2's corners the wall is cut at the CB wall: two pieces for the one place left.
    w->mnuClmKanJnVuvKabe->click();
    click(10310, 10310);
    click(10310, 16690);
    click(10600, 13500);
    testsupport::dialogs().answer(vbui::vbOK);
    type(QStringLiteral("60"));
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::VezWall_FullMessage());
    EXPECT_EQ(wallFile(1).size(), walls.size()) << "not one piece";

    w->MnuJnktyKaiko->click();
    placeAt(14500, 13000);
    keys(QStringLiteral("AW"));
    testsupport::dialogs().answer(vbui::vbOK);
    keys(QStringLiteral("1"));
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::VezDoor_FullMessage());
    EXPECT_EQ(doorFile(1).size(), doors.size());
    EXPECT_EQ(opening().step(), VezDoorCommand::Step::PickWall);
}

TEST_F(VezEditCommandsTest, DeletesTakeTheOpeningsAndTheSheetOnlyWhenSomethingGoes)
{
    writeSheet(1);
    open();
    kindMenu("mnuCB100")->click();
    w->mnuKuiSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdKuiDelete) << "without the spaces";
    click(18000, 18000);
    click(19000, 19000);   // an empty box
    EXPECT_TRUE(testsupport::dialogs().records().empty()) << "no warning, nothing deleted";
    EXPECT_TRUE(sheetFileThere(1));
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    testsupport::dialogs().answer(vbui::vbOK);
    click(10200, 12900);
    click(15800, 13100);   // the CB wall and its opening
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁計算書削除"));
    EXPECT_FALSE(sheetFileThere(1));
    ASSERT_EQ(wallFile(1).size(), 1u);
    EXPECT_EQ(wallFile(1)[0].KindText, QStringLiteral("ALC100"));
    EXPECT_TRUE(doorFile(1).empty());
    wari(5);   // undo: the wall with its opening, and the sheet made for them
    EXPECT_EQ(w->Floor.plan.walls, floorOneWalls());
    EXPECT_EQ(w->Floor.plan.doors, std::vector<qrt95::VezDoorRec>{doorOnCb()});
    EXPECT_EQ(wallFile(1), floorOneWalls());
    EXPECT_EQ(doorFile(1).size(), 1u);
    EXPECT_TRUE(sheetFileThere(1));

    // The opening near a click; the undo brings it back.
    w->mnuVezDoorYosoSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 削除する建具を指示。"));
    click(11000, 13000);   // 1000 mm from it: it stays
    EXPECT_EQ(doorFile(1).size(), 1u);
    testsupport::dialogs().answer(vbui::vbOK);
    click(12300, 13000);
    EXPECT_TRUE(doorFile(1).empty());
    EXPECT_FALSE(sheetFileThere(1));
    wari(5);
    EXPECT_EQ(w->Floor.plan.doors.size(), 1u);
    EXPECT_EQ(doorFile(1).size(), 1u);

    // The wall under each click with its opening, until none is left.
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuVezYosoSakujyo->click();
    click(11000, 13010);
    EXPECT_EQ(wallFile(1).size(), 1u);
    EXPECT_TRUE(doorFile(1).empty());
    click(12000, 15500);
    EXPECT_EQ(wallFile(1).size(), 1u) << "beside every wall";
    click(13010, 11000);
    EXPECT_TRUE(wallFile(1).empty());
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "the last wall gone ends it";
}

TEST_F(VezEditCommandsTest, CopiesAllOrNothingAndTheSelectionIsTheCommands)
{
    open();
    kindMenu("mnuCB100")->click();
    // 平行コピー of the CB wall by a grid point to another: up 7000.
    w->mnuWallHeikoCopy->click();
    click(10200, 12900);
    click(15800, 13100);
    EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示して下さい。"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    EXPECT_EQ(w->Floor.plan.walls[0].SelMark, 1);
    click(13000, 11000);   // the ALC wall added, then taken out again
    EXPECT_EQ(w->Floor.plan.walls[1].SelMark, 1);
    click(13000, 11000);
    EXPECT_EQ(w->Floor.plan.walls[1].SelMark, 0);
    w->SijiEndCom->click();
    EXPECT_FALSE(w->SijiEndCom->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点１を指示して下さい。"));
    click(10020, 10020);
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点２を指示して下さい。"));
    click(10020, 17020);
    ASSERT_EQ(wallFile(1).size(), 3u);
    EXPECT_FLOAT_EQ(wallFile(1)[2].Cen.y1, 20000);
    ASSERT_EQ(doorFile(1).size(), 2u);
    EXPECT_FLOAT_EQ(doorFile(1)[1].Drmy, 20000);
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));

    // The same again lands on that copy: nothing.
    click(10200, 12900);
    click(15800, 13100);
    w->SijiEndCom->click();
    click(10020, 10020);
    testsupport::dialogs().answer(vbui::vbOK);
    click(10020, 17020);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の壁と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(wallFile(1).size(), 3u);
    for (const qrt95::VezWallRec& r : w->Floor.plan.walls)
        EXPECT_EQ(r.SelMark, 0);

    // 対称コピー of the ALC wall about y = 17000, then of both ALC walls: the first lands on the
    // second's copy, and nothing at all is copied.
    w->mnuWallTaisyoCopy->click();
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdTaisyoCopy);
    click(12900, 10200);
    click(13100, 13000);
    w->SijiEndCom->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー基準直線を指示して下さい。"));
    click(12000, 17020);
    ASSERT_EQ(wallFile(1).size(), 4u);
    EXPECT_NEAR(std::max(wallFile(1)[3].Cen.y1, wallFile(1)[3].Cen.y2), 23700, 0.5);
    click(12900, 10200);
    click(13100, 23800);
    EXPECT_EQ(w->Floor.plan.walls[1].SelMark + w->Floor.plan.walls[3].SelMark, 2);
    w->SijiEndCom->click();
    testsupport::dialogs().answer(vbui::vbOK);
    click(12000, 17020);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の壁と重なりました。対称コピーを中止します。"));
    EXPECT_EQ(wallFile(1).size(), 4u);

    // A cancelled copy leaves no selection behind.
    w->mnuWallHeikoCopy->click();
    click(10200, 12900);
    click(15800, 13100);
    ASSERT_EQ(w->Floor.plan.walls[0].SelMark, 1);
    click(20000, 20000, 2);
    for (const qrt95::VezWallRec& r : w->Floor.plan.walls)
        EXPECT_EQ(r.SelMark, 0);
    EXPECT_FALSE(w->SijiEndCom->isVisible());
}

// The right button ending each command from its steps, with and without a kind: nothing of the
// command left on the canvas or the buttons, the help button back, the menu prompt (or the kind
// prompt on magenta) and the kind's label shown while a kind is in force.
TEST_F(VezEditCommandsTest, TheRightButtonEndsEveryCommandInTheIdleWindow)
{
    open();
    struct Case {
        const char* what;
        const char* kind;   // nullptr: none chosen
        std::function<void()> run;
    } cases[] = {
        {"準躯壁要素削除", "mnuCB100", [&] { w->mnuVezYosoSakujyo->click(); }},
        {"建具要素削除", nullptr, [&] { w->mnuVezDoorYosoSakujyo->click(); }},
        {"矩囲削除, second corner", nullptr,
         [&] {
             w->mnuKuiSakujyo->click();
             click(18000, 18000);
             move(19000, 19000);
         }},
        {"平行コピー, selection", "mnuALCt100w600",
         [&] {
             w->mnuWallHeikoCopy->click();
             click(10200, 12900);
             click(15800, 13100);
         }},
        {"平行コピー, base point 2", nullptr,
         [&] {
             w->mnuWallHeikoCopy->click();
             click(10200, 12900);
             click(15800, 13100);
             w->SijiEndCom->click();
             click(10020, 10020);
             move(12000, 15000);
         }},
        {"対称コピー, mirror line", "mnuCB100",
         [&] {
             w->mnuWallTaisyoCopy->click();
             click(10200, 12900);
             click(15800, 13100);
             w->SijiEndCom->click();
         }},
        {"準躯体開口, symbol typed", "mnuCB100",
         [&] {
             w->MnuJnktyKaiko->click();
             placeAt(14500, 13000);
         }},
        {"壁高さ入力, height typed", nullptr,
         [&] {
             w->mnuJnVuvWallheight->click();
             click(11000, 13010);
         }},
    };
    for (const Case& c : cases) {
        if (c.kind)
            kindMenu(c.kind)->click();
        c.run();
        ASSERT_FALSE(w->Command_Name().isEmpty()) << c.what;
        bool drawn = false;
        for (int slot = 0; slot <= 12; ++slot)
            drawn = drawn || w->Band(slot).shown();
        click(20000, 20000, 2);
        EXPECT_TRUE(w->Command_Name().isEmpty()) << c.what;
        EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty()) << c.what;
        for (int slot = 0; slot <= 12; ++slot)
            EXPECT_FALSE(w->Band(slot).shown()) << c.what << " band " << slot << (drawn ? "" : " (none before)");
        for (vbui::Control* p : {static_cast<vbui::Control*>(w->SijiEndCom), static_cast<vbui::Control*>(w->KeyPicture),
                                 static_cast<vbui::Control*>(w->CalcPicture)})
            EXPECT_FALSE(p->Visible()) << c.what << " " << p->Name().toStdString();
        EXPECT_TRUE(w->ComHelpBotn->isVisible()) << c.what;
        EXPECT_TRUE(w->WariCom(0).isVisible()) << c.what;
        for (const qrt95::VezWallRec& r : w->Floor.plan.walls)
            EXPECT_EQ(r.SelMark, 0) << c.what;
        if (c.kind) {
            EXPECT_EQ(prompt(), want::kIdlePrompt) << c.what;
            EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0x0080FF) << c.what;
            EXPECT_TRUE(w->LabelJnkty->isVisible()) << c.what;
            EXPECT_TRUE(w->mnuClmKanJnVuvKabe->Enabled()) << c.what;
            click(20000, 20000, 2);   // the kind given up for the next case
        }
        ASSERT_TRUE(w->VezKind.isEmpty()) << c.what;
        EXPECT_EQ(prompt(), want::kWallKindPrompt) << c.what;
        EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF) << c.what;
        EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled()) << c.what;
        EXPECT_EQ(wallFile(1), floorOneWalls()) << c.what;
    }

    // Down from floor 2 the kind stays in force, and so does its label.
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 2);
    kindMenu("mnuLGSt65a300")->click();
    w->mnuToKakai->click();
    ASSERT_EQ(w->VezFloor, 1);
    EXPECT_EQ(w->VezKind, QStringLiteral("LGS65_300"));
    EXPECT_TRUE(w->LabelJnkty->isVisible());
    EXPECT_EQ(w->LabelJnkty->Caption(), QStringLiteral("LGS t65@300"));
    EXPECT_TRUE(w->mnuClmKanJnVuvKabe->Enabled());
}

TEST_F(VezEditCommandsTest, MagnifierWindowsTakeViewPicksAndOnlyTheWallBetweenColumns)
{
    open();
    // A zoom box with no kind chosen: the kind is asked for again.
    wari(2);
    click(9500, 9500);
    click(17000, 17500);
    EXPECT_GT(qrt95::planView().ViewRitu, 1);
    EXPECT_EQ(prompt(), want::kWallKindPrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF);
    wari(3);
    kindMenu("mnuCB100")->click();
    // A magnifier of the lower left column, twice its size.
    w->ComMakeWindow_Click();
    click(9500, 9500);
    click(11000, 11000);
    click(20000, 10000);
    click(23000, 13000);
    ASSERT_TRUE(w->PicWindow(1).isVisible());
    const float zoom = qrt95::planView().WinRitu[1];
    ASSERT_GT(zoom, 0);

    // 移 picked in the magnifier: its own view moves, the canvas stays.
    const double left = w->PicWindow(1).ScaleLeft(), canvasLeft = w->Picture1->ScaleLeft();
    wari(1);
    w->PicWindow_MouseDown(1, 1, 0, 10000, 10000);
    w->PicWindow_MouseDown(1, 1, 0, 10200, 10000);
    EXPECT_NEAR(w->PicWindow(1).ScaleLeft(), left - 200, 1);
    EXPECT_DOUBLE_EQ(w->Picture1->ScaleLeft(), canvasLeft);

    // While a magnifier shows, 拡 is off; the second magnifier's region is cut in the first.
    move(12000, 12000);
    EXPECT_FALSE(w->WariCom(2).Enabled());
    w->ComMakeWindow_Click();
    w->PicWindow_MouseDown(1, 1, 0, 9900, 9900);
    w->PicWindow_MouseDown(1, 1, 0, 10500, 10500);
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::Paste);
    click(20000, 14000);
    click(23000, 17000);
    EXPECT_TRUE(w->PicWindow(2).isVisible());
    EXPECT_GT(qrt95::planView().WinRitu[2], zoom) << "the smaller region shown larger";
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None) << "both in use";

    // 柱間壁 takes its ends in the magnifier; an opening's wall is not picked there.
    w->mnuClmKanJnVuvKabe->click();
    w->PicWindow_MouseDown(1, 1, 0, 10310, 10310);
    EXPECT_EQ(w->Command_As<VezClmKanCommand>()->step(), VezClmKanCommand::Step::PickSecond);
    w->MnuJnktyKaiko->click();
    w->PicWindow_MouseDown(1, 1, 0, 11000, 13000);
    EXPECT_EQ(w->Command_As<VezDoorCommand>()->step(), VezDoorCommand::Step::PickWall);

    // 清 ends a zoom box waiting for its second point; the next click is the command's.
    wari(2);
    click(11000, 12000);
    wari(0);
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);
    click(11000, 13020);
    EXPECT_EQ(w->Command_As<VezDoorCommand>()->step(), VezDoorCommand::Step::PickLabel);
}

// The thickness of a wall between columns typed on the keyboard and ended with Enter: the keys go
// back to the canvas, so a stray Enter opens no help.
TEST_F(VezEditCommandsTest, AThicknessEnteredOnTheKeyboardLeavesTheKeysOnTheCanvas)
{
    // The window's own focus, not the application's: that one is empty while the window is not
    // the active one, which a run under load may leave it for a moment.
    open();
    w->activateWindow();
    woodenWallBetweenColumnsToItsThickness();
    ASSERT_TRUE(w->CalcPicture->isVisible());
    const int walls = w->Floor.plan.wallCount();
    QTest::keyClicks(w->focusWidget(), QStringLiteral("75"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_GT(w->Floor.plan.wallCount(), walls);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Picture1);
    testsupport::dialogs().reset();
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(testsupport::dialogs().records().empty()) << "no help opened";
}

// The same wall with its side picked by a double-click (0.2 s): the first press opens the
// calculator, the second comes to the canvas as a double-click; the thickness typed after it
// reaches the calculator's entry box.
TEST_F(VezEditCommandsTest, AThicknessAfterADoubleClickForTheSideReachesTheCalculator)
{
    open();
    testsupport::activate(w);
    kindMenu("mnuWDt45a300")->click();
    w->mnuClmKanJnVuvKabe->click();
    click(15690, 10310);
    click(15690, 16690);
    const testsupport::UserInput user;
    user.doubleClick(w->Picture1, testsupport::pixelOf(*w->Picture1, 15400, 13500));
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo));
    const int walls = w->Floor.plan.wallCount();
    user.type(w, QStringLiteral("75\r"));
    EXPECT_GT(w->Floor.plan.wallCount(), walls);
    EXPECT_EQ(w->focusWidget(), w->Picture1);
}

} // namespace vez_edit_test

namespace vez_edit_test {

// Real clicks and keys on the X screen (xdotool) into the window, and pictures of the window and
// of the whole screen into the folder `out`.
struct XInput {
    semiframe::frmJnVuvWall& w;
    QString out;
    XInput(semiframe::frmJnVuvWall& window, QString folder) : w(window), out(std::move(folder))
    {
        w.activateWindow();
    }
    static bool available() { return testsupport::xInput(); }
    static void settle() { testsupport::xSettle(); }
    static void xdo(const QStringList& args)
    {
        QProcess::execute(QStringLiteral("xdotool"), args);
        settle();
    }
    static void clickAt(QPoint g)
    {
        xdo({QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    }
    void clickPlan(double x, double y) const { clickAt(w.Picture1->mapToGlobal(testsupport::pixelOf(*w.Picture1, x, y))); }
    static void clickWidget(QWidget* c) { clickAt(c->mapToGlobal(c->rect().center())); }
    // The text typed, then Return.
    static void keysX(const QString& text)
    {
        if (!text.isEmpty())
            xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text});
        xdo({QStringLiteral("key"), QStringLiteral("Return")});
    }
    void shot(const char* name) const
    {
        settle();
        w.grab().save(out + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
        if (!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         out + QLatin1Char('/') + QString::fromUtf8(name) +
                                                             QStringLiteral("-screen.png")});
    }
};

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder): a wall's
// height beside it with an opening on its middle, after 清, and an opening taller than its wall
// refused; the clicks and keys from xdotool, the pictures of the window and of the whole screen.
TEST_F(VezEditCommandsTest, HeightsAndATallOpeningOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !XInput::available())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    std::vector<qrt95::VezWallRec> walls = floorOneWalls();
    walls[0].KindText = QStringLiteral("CB100H2400");
    walls[1].KindText = QStringLiteral("ALC100H2650");
    ASSERT_EQ(qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {vezrec::vezDoor(13000, 13000, "1", 0, 600, "1.2")}, qrt95::MayRewrite::Yes),
              qrt95::VezWriteStatus::Written);
    open();
    const XInput x(*w, out);
    x.settle();
    x.shot("semi-height-beside");
    x.clickWidget(&w->WariCom(0));
    x.shot("semi-height-after-clear");
    w->MnuJnktyKaiko->click();
    x.clickPlan(14000, 13020);
    x.clickPlan(14000, 13600);
    x.keysX(QStringLiteral("WD"));
    x.keysX(QStringLiteral("2"));
    ASSERT_TRUE(opening().panel().shown());
    x.clickWidget(opening().panel().Doorimage[8]);
    x.keysX(QStringLiteral("1"));
    x.keysX(QStringLiteral("2"));
    EXPECT_TRUE(opening().panel().box('B').Text().isEmpty()) << "1 + 2 m over the wall of 2.40 m";
    EXPECT_TRUE(doorFile(1).size() == 1u);
    x.shot("semi-door-taller-refused");
    x.keysX(QStringLiteral("1.4"));
    EXPECT_EQ(doorFile(1).size(), 2u);
    x.shot("semi-door-taller-then-fitting");
    // The plan on paper: the wall numbers beside the labels of the openings on the walls' middles.
    ASSERT_TRUE(w->VezPlan_PrintJob());
    for (const QString& pdf : testsupport::printedPdfs())
        QFile::copy(pdf, out + QStringLiteral("/semi-numbers-print.pdf"));
}

// On an X screen (FRAMEQS_SHOTS names the pictures' folder): the heights of three walls side by
// side after 清, with the second picked for a copy and given its height again, and the plan
// printed (its PDF kept beside the pictures).
TEST_F(VezEditCommandsTest, HeightsSideBySideOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !XInput::available())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    ASSERT_NO_FATAL_FAILURE(openOnWalls(threeSideBySide()));
    const XInput x(*w, out);
    x.settle();
    x.shot("semi-heights-side-by-side");
    x.clickWidget(&w->WariCom(0));
    x.shot("semi-heights-after-clear");
    kindMenu("mnuCB100")->click();
    w->mnuWallHeikoCopy->click();
    x.clickPlan(10200, 13900);
    x.clickPlan(15800, 14100);
    EXPECT_EQ(w->Floor.plan.walls[1].SelMark, 1);
    x.shot("semi-heights-copy-picked");
    w->mnuJnVuvWallheight->click();
    x.clickPlan(13000, 14009);
    ASSERT_TRUE(w->Calc_Shown());
    x.shot("semi-heights-height-picked");
    x.keysX(QStringLiteral("1800"));
    x.shot("semi-heights-height-typed");
    ASSERT_TRUE(w->VezPlan_PrintJob());
    x.shot("semi-heights-printed");
    for (const QString& pdf : testsupport::printedPdfs())
        QFile::copy(pdf, out + QStringLiteral("/semi-heights-print.pdf"));
}

// On an X screen (FRAMEQS_SHOTS names the pictures' folder; at the screen's size, run at 1366 × 768
// and at 1920 × 1080): the heights of walls side by side, across and short, of the floors of
// walls across with a 4 m wall beside them and of openings near the walls' ends, and of the
// generator's first floors (eight walls 600 apart without the grid among them), each beside its
// own wall within its length and clear of the plan's lines and of the heights before it, or
// centred on its wall, after 清, one and two 縮 and a 拡 clicked; a picture after each.
TEST_F(VezEditCommandsTest, HeightsAtEveryScaleOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !XInput::available())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());   // the X screen's own size
    // The floors above and the first floors of the generator: a 4 m wall, eight walls 600 apart
    // without the grid at 1:300 and 1:150, openings at both ends and a short wall.
    std::vector<MadeFloor> floors{{"across", heightsAcrossWalls(), {}, true, 150}};
    for (const HeightsFloor& f : heightsFloors())
        floors.push_back({f.what, f.walls, f.doors, true, f.scale});
    for (MadeFloor& f : madeFloors(0, 0))
        floors.push_back(std::move(f));
    const char* names[] = {"", "-across4m", "-ends", "-bothends", "-4m", "-eight300", "-eight150", "-short"};
    ASSERT_EQ(floors.size(), std::size(names));
    for (size_t fi = 0; fi < floors.size(); ++fi) {
        const MadeFloor& f = floors[fi];
        SCOPED_TRACE(f.what);
        ASSERT_NO_FATAL_FAILURE(writeMadeFloor(f));
        qrt95::planView().ZuScale = f.scale;
        open();
        const std::vector<qrt95::VezWallRec>& walls = f.walls;
        const XInput x(*w, out);
        x.settle();
        const QSize screen = vbui::Screen::pixelSize();
        const std::string size = std::to_string(screen.width()) + " × " + std::to_string(screen.height());
        // The heights checked after a step, and a picture named after it.
        const auto looked = [&](const char* name, const char* when) {
            expectHeightsBeside(*w, walls, size + when);
            x.shot(QStringLiteral("semi-heights%1-%2-%3")
                       .arg(QString::fromUtf8(names[fi]), QString::fromUtf8(name))
                       .arg(screen.width())
                       .toUtf8()
                       .constData());
        };
        looked("opened", " opened");
        const struct {
            int button;
            const char *name, *when;
        } steps[] = {{0, "clear", " after 清"}, {4, "out", " after 縮"}, {4, "out2", " after two 縮"}};
        for (const auto& step : steps) {
            x.clickWidget(&w->WariCom(step.button));
            looked(step.name, step.when);
        }
        x.clickWidget(&w->WariCom(2));
        x.clickPlan(9700, 17000);
        x.clickPlan(25000, 10000);
        looked("in", " after 拡");
        w->close();
    }
}

TEST_F(VezEditCommandsTest, ScreensAt1366)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    open();
    auto shot = [&](const char* name) {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
    };
    kindMenu("mnuCB100")->click();
    wari(2);
    click(9000, 9000);
    click(17000, 17800);
    w->mnuClmKanJnVuvKabe->click();
    click(10310, 16690);
    click(15690, 16690);
    move(13000, 16740);
    shot("semi-clmkan-guides");
    move(13000, 17100);
    shot("semi-clmkan-arrow");
    click(13000, 17100);
    shot("semi-clmkan-made");
    w->MnuJnktyKaiko->click();
    placeAt(14500, 13000);
    keys(QStringLiteral("SD"));
    keys(QStringLiteral("5"));
    shot("semi-door-types");
    picture(3);
    shot("semi-door-sizes");
    w->mnuWallHeikoCopy->click();
    click(10200, 12900);
    click(15800, 13100);
    shot("semi-copy-selection");
    click(20000, 20000, 2);
    shot("semi-copy-cancelled");
}

} // namespace vez_edit_test

namespace vez_edit_test {

// ------------------------------------------------------------------ heights against every place

// The heights, the openings' labels and the lines last drawn on the recording canvas.
PlacedTexts heightsDrawn(vbui::RecordingSurface& rec, const MadeFloor& f)
{
    PlacedTexts p;
    p.lines = recordedLines(rec);
    for (const qrt95::VezDoorRec& d : f.doors)
        if (const std::optional<QRectF> b = lastTextBox(rec, d.jDkg + d.jDnb))
            p.labels.push_back(*b);
    for (const qrt95::VezWallRec& v : f.walls)
        p.texts.push_back(lastTextBox(rec, semiframe::VezHeight_Text(v.KindText)));
    return p;
}

void VezHeightScalesTest::heightsClearAtEveryStep(double farther)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    ASSERT_TRUE(qrt95::WallFile_Write(1, {}, qrt95::MayRewrite::Yes));
    std::vector<MadeFloor> floors;
    for (const HeightsFloor& f : heightsFloors())
        floors.push_back({f.what, f.walls, f.doors, true, f.scale});
    for (MadeFloor& f : madeFloors(102, 8))
        floors.push_back(std::move(f));
    for (const MadeFloor& f : floors) {
        SCOPED_TRACE(f.what);
        ASSERT_NO_FATAL_FAILURE(writeMadeFloor(f));
        qrt95::planView().ZuScale = f.scale;
        open();
        {
            RecordedPicture1 recorded(*w);
            vbui::RecordingSurface& rec = recorded.rec;
            const auto look = [&](const std::string& when) {
                expectClearWhereAPlaceIs(heightsDrawn(rec, f), f.walls, size + " 1:" + std::to_string(int(f.scale)) + " " + when,
                                         true, false, true, "height", farther);
                rec.clear();
            };
            const auto closer = [&] {
                wari(2);
                click(9500, 16500);
                click(25000, 9500);
            };
            wari(0);
            look("after 清");
            for (int out = 1; out <= 3; ++out) {
                wari(4);
                look("after " + std::to_string(out) + " 縮");
            }
            closer();
            look("after a 拡 after three 縮");
            wari(3);
            look("after 基");
            closer();
            look("after a 拡 from 基");
            wari(0);
            rec.clear();
            wari(2);
            click(11000, 14000);
            click(17000, 10000);
            look("after a 拡 into part of the floor from 清");
        }
        w->close();
    }
}

// The floors above and generated ones at both window sizes: after 清, each of three 縮 and a 拡
// round the floor after them, 基 and a 拡 from there, and a 拡 into part of the floor from 清,
// each height by its own wall and clear of
// every line, label and other height wherever a search of every place beside its wall finds such
// a place: from half the gap past the faces out to one height of the text past the gap, nearer its
// own wall than any other and with no line between it and the wall (where the places just past
// the gap are taken, as for the 3 m wall's height between its openings' labels after three 縮, the
// height stands further out rather than on its middle).
TEST_P(VezHeightScalesTest, HeightsStandClearWhereverAClearPlaceIs)
{
    heightsClearAtEveryStep(1);
}

// A wall's height between two walls 300 either side of it, nearer one of them at every place
// beside it, stands on its middle; once those walls are moved 1.5 m off, 清 places it beside its
// wall: what was found of the walls near is not kept for walls that have changed.
TEST_P(VezHeightScalesTest, AHeightBetweenWallsMovedOffStandsBesideItsWall)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    std::vector<qrt95::VezWallRec> walls = {vezWall("CB100H2400", 10300, 13000, 15700, 13000, 100),
                                            vezWall("CB100", 10300, 12700, 15700, 12700, 100),
                                            vezWall("CB100", 10300, 13300, 15700, 13300, 100)};
    ASSERT_NO_FATAL_FAILURE(openOnWalls(walls));
    RecordedPicture1 recorded(*w);
    vbui::RecordingSurface& rec = recorded.rec;
    wari(0);
    const std::optional<QRectF> between = lastTextBox(rec, QStringLiteral("H2400"));
    ASSERT_TRUE(between);
    EXPECT_NEAR(between->center().x(), 13000, 1);
    EXPECT_NEAR(between->center().y(), 13000, 1);
    walls[1] = vezWall("CB100", 10300, 11500, 15700, 11500, 100);
    walls[2] = vezWall("CB100", 10300, 14500, 15700, 14500, 100);
    w->Floor.plan.walls = walls;
    rec.clear();
    wari(0);
    int centred = 0;
    expectHeightsBeside(rec, {walls[0]}, "the walls moved off", &centred);
    EXPECT_EQ(centred, 0) << "still on its middle";
}

// The plan print of the generator's first floors and generated ones at every print scale from 1:100 to
// 1:600, at both window sizes: the heights drawn again on the canvas as it prints, each by its own
// wall and clear of every line, label and other height wherever a place beside its wall is.
TEST_P(VezHeightScalesTest, HeightsOnThePrintStandClearWhereverAClearPlaceIs)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    const std::string size = std::to_string(GetParam().width()) + " × " + std::to_string(GetParam().height());
    vbui::RecordingSurface paper{QSize(7016, 4961), 600};
    vbui::setPrinter(&paper);
    ASSERT_TRUE(qrt95::WallFile_Write(1, {}, qrt95::MayRewrite::Yes));
    for (const MadeFloor& f : madeFloors(2, 4)) {
        SCOPED_TRACE(f.what);
        ASSERT_NO_FATAL_FAILURE(writeMadeFloor(f));
        open();
        {
            RecordedPicture1 recorded(*w);
            vbui::RecordingSurface& rec = recorded.rec;
            for (const float scale : kPrintScales) {
                qrt95::planView().ZuScale = scale;
                rec.clear();
                ASSERT_TRUE(w->VezPlan_PrintJob());
                expectClearWhereAPlaceIs(heightsDrawn(rec, f), f.walls, size + " printed at 1:" + std::to_string(int(scale)),
                                         true, false, true, "height", 1);
            }
        }
        w->close();
    }
    vbui::setPrinter(nullptr);
}

} // namespace vez_edit_test
