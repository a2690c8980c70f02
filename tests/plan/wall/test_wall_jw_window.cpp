// Walls from drafting-program lines in the wall window, taken through a stand-in companion
// program: placed on a grid point and kept per floor, walls made by a click between two lines
// (or from the region the rays find), provisional sets from two picked lines, the right button's
// steps back, and the end of the mode.
#include "wall_window_fixture.h"

#include "plan/wall/wall_jw_cmd.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/plancmd/jw_import.h"

#include <QProcess>
#include "support/want_texts.h"

using namespace wallwin;

namespace {

// Relative to the reference point: two lines 150 apart, an 80 mm stroke (dropped) and an arc.
const QStringList kPair = {QStringLiteral("2,1000,2000,0,4000,2000,0"), QStringLiteral("2,1000,2150,0,4000,2150,0"),
                           QStringLiteral("2,0,0,0,80,0,0"), QStringLiteral("3,-3000,-3000,500,0,90,0")};

// A region 3000 × 150 whose top line runs on for 2000: a click between the long lines looks
// doubtful (the ends lie far apart), the rays find the region.
const std::vector<qrt95::LineArc> kLongTop = {{11000, 12000, 0, 14000, 12000}, {11000, 12150, 0, 16000, 12150},
                                              {11000, 12000, 0, 11000, 12150}, {14000, 12000, 0, 14000, 12150}};

} // namespace

class WallJwWindowTest : public WallWindowTest {
protected:
    plan::WallJwCommand* jw() const { return w->Command_As<plan::WallJwCommand>(); }
    QString floorFile(const char* prefix, int floor) const
    {
        return jobFile(qrt95::JwLinesFileName(QString::fromLatin1(prefix), floor));
    }
    std::vector<qrt95::LineArc> kept(const char* prefix, int floor) const
    {
        return qrt95::JwLines_ReadPath(floorFile(prefix, floor)).lines;
    }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    QString label() const { return qrt95::formState().WcLabelText; }
};

TEST_F(WallJwWindowTest, MenuOnlyWhereTheCompanionProgramStands)
{
    open();
    EXPECT_FALSE(w->mnuOpenJW->Visible());
    w->Unload();
    winfix::writeCompanion({});
    open();
    EXPECT_TRUE(w->mnuOpenJW->Visible());
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuGetNewJW->Enabled());
    EXPECT_FALSE(w->mnuNowWallJwData->Enabled());
    EXPECT_FALSE(w->mnuMaeWallJwData->Enabled()) << "no floor left yet";
    EXPECT_FALSE(w->mnuNowClmJwData->Enabled());
    ASSERT_TRUE(qrt95::JwLines_WritePath(floorFile("JwWall", 1), {{1, 2, 0, 3, 4}}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::JwLines_WritePath(floorFile("JwCLM", 1), {{1, 2, 0, 3, 4}}, qrt95::MayRewrite::Yes));
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuNowWallJwData->Enabled());
    EXPECT_TRUE(w->mnuNowClmJwData->Enabled());
}

TEST_F(WallJwWindowTest, ImportPlaceAndMakeAWallByAClickBetweenTheLines)
{
    winfix::writeCompanion(kPair);
    open();
    w->mnuGetNewJW->click();
    ASSERT_NE(jw(), nullptr);
    EXPECT_EQ(w->Jw.waiting.lines.size(), 3u) << "the short stroke is dropped, the arc kept";
    EXPECT_EQ(jw()->step(), plan::WallJwCommand::Step::PlaceLines);
    EXPECT_EQ(w->BackColor(), plan::kJwModeBack);
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい"));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    EXPECT_EQ(label(), QStringLiteral("不要なJW線を右クリックで削除できます"));
    for (vbui::MenuItem* m : {w->File1, w->ClmKanKabe, w->SakuzuWall, w->mnuToJyokai, w->mnuToKakai})
        EXPECT_FALSE(m->Enabled()) << m->Caption().toStdString();

    // The help in the mode while the lines wait: how to take lines in.
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    QString howTo;
    qrt95::JwImport_HelpText(howTo);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("Jwc取込み　概要説明"));
    EXPECT_EQ(testsupport::dialogs().last().text, howTo);

    move(13000, 13000);
    click(13000, 13000);
    EXPECT_EQ(w->Jw.waiting.lines.size(), 3u) << "a click off the grid points places nothing";
    EXPECT_TRUE(colourNear(15000, 15000, 0x0000FF)) << "the lines follow the pointer";
    click(10030, 9980);   // the grid crossing (10000, 10000)
    ASSERT_EQ(w->Jw.placed.size(), 3u);
    EXPECT_FLOAT_EQ(w->Jw.placed[0].x1, 11000);
    EXPECT_FLOAT_EQ(w->Jw.placed[1].y1, 12150);
    EXPECT_FLOAT_EQ(w->Jw.placed[2].x1, 7000) << "an arc moves with its centre";
    EXPECT_EQ(kept("JwWall", 1).size(), 3u);
    EXPECT_EQ(prompt(), QStringLiteral("壁１線を指示(壁領域ｸﾘｯｸで決定?)"));
    EXPECT_TRUE(colourNear(12000, 12000, 0x808080)) << "placed lines in dark grey";

    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("取り込んだJWcadデータから壁を作図する場合")));

    // A click between the lines: the wall at once.
    click(12000, 12040);
    std::vector<qrt95::WallRec> walls = qrt95::WallFile_Read(1);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].WallAtu, 150);
    EXPECT_NEAR(walls[0].Sin.y1, 12075, 0.5);
    EXPECT_EQ(label(), QStringLiteral("ダメなら右クリック！！！"));

    // The right button takes it back and offers double provisional lines by region clicks.
    click(20000, 20000, 2);
    EXPECT_TRUE(qrt95::WallFile_Read(1).empty());
    EXPECT_EQ(label(), QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます"));
    EXPECT_EQ(w->Jw.placed.size(), 3u);
    click(12000, 12040);
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_FLOAT_EQ(w->Kari.sets[0].width, 150);
    EXPECT_TRUE(qrt95::WallFile_Read(1).empty()) << "a set, no wall";

    // The end of the mode with a set pending: on to the wall lines.
    endButton();
    EXPECT_EQ(w->Command_Name(), want::kCmdJissen);
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("壁実線終了"));
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_TRUE(w->Jw.placed.empty());
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));
    EXPECT_EQ(kept("JwWall", 1).size(), 3u) << "a new import's file is not rewritten at the end";
}

TEST_F(WallJwWindowTest, ANewImportClosedBeforePlacingWritesNoFile)
{
    winfix::writeCompanion(kPair);
    open();
    w->mnuGetNewJW->click();
    ASSERT_EQ(w->Jw.waiting.lines.size(), 3u);
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_FALSE(vb::FileExists(floorFile("JwWall", 1)));
    EXPECT_TRUE(w->mnuToJyokai->Enabled());

    // Only short strokes: nothing taken, no message, the window as it was.
    winfix::writeCompanion({QStringLiteral("2,0,0,0,100,0,0"), QStringLiteral("garbage")});
    w->mnuGetNewJW->click();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // No coordinate file at all: the message with the instructions.
    winfix::writeCompanion({});
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuGetNewJW->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(want::kJwNoDataText));
    EXPECT_EQ(w->BackColor(), int(0x80000000));
}

TEST_F(WallJwWindowTest, TwoLinePickRightButtonAndTheKeptFileRewritten)
{
    winfix::writeCompanion({});
    const std::vector<qrt95::LineArc> lines = {{11000, 12000, 0, 14000, 12000},
                                               {11000, 12153, 0, 14000, 12153},
                                               {11000, 13000, 0, 14000, 13000},
                                               {11000, 14000, 0, 14000, 14000}};
    ASSERT_TRUE(qrt95::JwLines_WritePath(floorFile("JwWall", 1), lines, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    w->mnuNowWallJwData->click();
    ASSERT_NE(jw(), nullptr);
    EXPECT_EQ(w->BackColor(), plan::kJwModeBack);
    EXPECT_EQ(w->Jw.placed.size(), 4u);
    EXPECT_EQ(jw()->loadedFrom(), floorFile("JwWall", 1));

    // On a line: the first line of a pair, then the second.
    click(12000, 12000);
    EXPECT_EQ(prompt(), QStringLiteral("壁２線を指示"));
    EXPECT_EQ(jw()->step(), plan::WallJwCommand::Step::PickSecond);
    click(12000, 12153);
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_FLOAT_EQ(w->Kari.sets[0].width, 155);
    EXPECT_EQ(prompt(), QStringLiteral("壁１線を指示"));
    // A line that bounds the pending set cannot start another.
    click(12500, 12000);
    EXPECT_EQ(prompt(), QStringLiteral("壁１線を指示"));
    // A second line 1000 away is taken as it is (not beyond 1000).
    click(12000, 13000);
    EXPECT_EQ(prompt(), QStringLiteral("壁２線を指示"));
    click(12000, 14000);
    ASSERT_EQ(w->Kari.sets.size(), 2u);
    EXPECT_FLOAT_EQ(w->Kari.sets[1].width, 1000);

    // Right button beside the lines: the last set goes, the first keeps its thickness.
    click(20000, 20000, 2);
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_FLOAT_EQ(w->Kari.sets[0].width, 155);
    EXPECT_EQ(w->Jw.placed.size(), 4u) << "no line under the click";
    // Half a pair taken back.
    click(12000, 13000);
    ASSERT_EQ(prompt(), QStringLiteral("壁２線を指示"));
    click(20000, 20000, 2);
    EXPECT_EQ(prompt(), QStringLiteral("壁１線を指示(壁領域ｸﾘｯｸで決定？)"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    // On lines: each goes from the placed lines.
    click(12000, 13000, 2);
    EXPECT_TRUE(w->Kari.sets.empty()) << "the prompt asks for a first line: the set goes too";
    click(12000, 14000, 2);
    EXPECT_EQ(w->Jw.placed.size(), 2u);

    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    const std::vector<qrt95::LineArc> after = kept("JwWall", 1);
    ASSERT_EQ(after.size(), 2u) << "the loaded file is rewritten with the lines left";
    EXPECT_EQ(after[1], lines[1]);
}

TEST_F(WallJwWindowTest, RightButtonWithNoLineLeftEndsTheModeAndKeepsTheSets)
{
    winfix::writeCompanion({});
    writeColumns(1, fourColumns());
    const std::vector<qrt95::LineArc> lines = {{11000, 12000, 0, 14000, 12000}, {11000, 12200, 0, 14000, 12200}};
    ASSERT_TRUE(qrt95::JwLines_WritePath(floorFile("JwCLM", 1), lines, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    w->mnuNowClmJwData->click();
    click(12000, 12000);
    click(12000, 12200);
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    // A column edge may be picked too. With a second line asked for, the right button takes the
    // first back and the line under the click goes; the set stays.
    for (float y : {12000.0f, 12200.0f}) {
        click(10300, 10000);
        ASSERT_EQ(prompt(), QStringLiteral("壁２線を指示"));
        click(12500, y, 2);
        EXPECT_EQ(prompt(), QStringLiteral("壁１線を指示(壁領域ｸﾘｯｸで決定？)"));
    }
    ASSERT_TRUE(w->Jw.placed.empty());
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwWall);

    click(10300, 10000);
    click(20000, 20000, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall) << "no line left: the mode ends, the set goes on";
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("壁仮線終了"));
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_EQ(testsupport::readCp932File(floorFile("JwCLM", 1)), QStringLiteral("0\r\n"))
        << "the column window's file is rewritten in its layout";
}

TEST_F(WallJwWindowTest, ADoubtfulWallIsMadeAgainFromTheRegion)
{
    winfix::writeCompanion({});
    ASSERT_TRUE(qrt95::JwLines_WritePath(floorFile("JwWall", 1), kLongTop, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    w->mnuNowWallJwData->click();
    click(12000, 12040);
    const std::vector<qrt95::WallRec> walls = qrt95::WallFile_Read(1);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].WallAtu, 150);
    EXPECT_NEAR(std::fabs(double(walls[0].Sin.x2) - walls[0].Sin.x1), 3000, 1) << "the region's length";
    EXPECT_EQ(label(), QStringLiteral("ダメの可能性あり！！！ダメなら右クリック！！！"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    EXPECT_FALSE(colourNear(13000, 12075, 0x0000FF)) << "the rays are taken off again";

    click(20000, 20000, 2);
    EXPECT_TRUE(qrt95::WallFile_Read(1).empty()) << "the right button takes the wall back";
    EXPECT_EQ(label(), QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます"));
}

TEST_F(WallJwWindowTest, ADamagedKeptFileOpensWhatCanBeReadAndIsNotRewritten)
{
    winfix::writeCompanion({});
    const QStringList text = {QStringLiteral("3"), QStringLiteral("11000,12000,0,14000,12000"),
                              QStringLiteral("11000,12150,0,14000,12150"), QStringLiteral("11000,1e999")};
    testsupport::writeCp932File(floorFile("JwWall", 1), text);
    const QString before = testsupport::readCp932File(floorFile("JwWall", 1));
    open();
    w->mnuOpenJW->click();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuNowWallJwData->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("読めた線だけ")));
    ASSERT_EQ(w->Jw.placed.size(), 2u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwWall);
    click(12000, 12000, 2);   // a line removed in the mode
    EXPECT_EQ(w->Jw.placed.size(), 1u);
    endButton();
    EXPECT_EQ(testsupport::readCp932File(floorFile("JwWall", 1)), before) << "the unreadable rest is not lost";
}

#if defined(CADPICK_PROGRAM) && defined(CLIP_OWNER_PROGRAM)
// The real companion program, copied into the program folder as a Windows folder holds it,
// reading a "Jw_win" block that another process holds on the X11 clipboard. Runs where
// FRAMEQS_X11_DISPLAY names an X server; skipped elsewhere.
TEST_F(WallJwWindowTest, TheRealCompanionTakesTheBlockFromTheClipboardOnTheXScreen)
{
    const QByteArray display = qgetenv("FRAMEQS_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "no X server named in FRAMEQS_X11_DISPLAY";
    const auto f64 = [](QByteArray& b, double d) { b.append(reinterpret_cast<const char*>(&d), 8); };
    const auto u16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    // Reference point (500, 500), scales 1; two lines 150 apart and a stroke, as the drafting
    // program copies them.
    QByteArray block;
    f64(block, 500);
    f64(block, 500);
    for (int g = 0; g < 16; ++g)
        f64(block, 1);
    u16(block, 3);
    const double lines[3][4] = {{1500, 2500, 4500, 2500}, {1500, 2650, 4500, 2650}, {500, 500, 580, 500}};
    for (int i = 0; i < 3; ++i) {
        if (i == 0) {
            u16(block, 0xFFFF);
            u16(block, 1);
            u16(block, 8);
            block.append("CDataSen");
        } else {
            u16(block, 0x8001);
        }
        block.append(QByteArray("\0\0\0\0\x01\x02\0\x01\0\0\0\0\0\0\0", 15));
        for (double v : lines[i])
            f64(block, v);
    }
    u16(block, 0);
    const QString blockFile = testsupport::localPath(QStringLiteral("C:\\block.bin"));
    QFile bf(blockFile);
    ASSERT_TRUE(bf.open(QIODevice::WriteOnly));
    bf.write(block);
    bf.close();
    ASSERT_TRUE(QFile::link(QStringLiteral(CADPICK_PROGRAM),
                            testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\CadPick.exe"))));

    QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
    x11.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
    x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess owner;
    owner.setProcessEnvironment(x11);
    owner.start(QStringLiteral(CLIP_OWNER_PROGRAM), {QStringLiteral("Jw_win"), blockFile});
    ASSERT_TRUE(owner.waitForStarted(10000) && owner.waitForReadyRead(10000));

    // The companion inherits this program's environment: the X server's clipboard for it.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), ownDisplay = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display);
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuGetNewJW->click();
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("DISPLAY", ownDisplay);
    owner.closeWriteChannel();
    owner.waitForFinished(10000);

    ASSERT_NE(jw(), nullptr);
    ASSERT_EQ(w->Jw.waiting.lines.size(), 2u) << "the short stroke is dropped";
    move(13000, 13000);
    EXPECT_TRUE(colourNear(15000, 15000, 0x0000FF)) << "the lines follow the pointer";
    click(10030, 9980);
    ASSERT_EQ(w->Jw.placed.size(), 2u);
    EXPECT_FLOAT_EQ(w->Jw.placed[0].x1, 11000);
    EXPECT_FLOAT_EQ(w->Jw.placed[1].y1, 12150);

    // The owner is gone and the clipboard with it: the companion finds no block, leaves no file.
    endButton();
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuGetNewJW->click();
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("DISPLAY", ownDisplay);
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(want::kJwNoDataText));
    EXPECT_FALSE(vb::FileExists(QStringLiteral("C:\\ZURodiDoderuz\\CADZFile.txt")));
}
#endif
