// The seismic slit step of the wall window through the mouse: slits placed at a wall end and a
// wall middle with their sheet rows and files, a slit selected, the openings drawn on the walls,
// the step refused before the openings list, carried to the next floor with its slit copy, ended
// by the right button, and the floor's slits deleted with its walls.
#include "wall_window_fixture.h"

#include "lists/slit/slit_panels.h"
#include "platform/ui/flexgrid.h"
#include "plan/wall/wall_slit_cmd.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/ui/nav/slit_panels.h"

#include <cmath>
#include "support/want_texts.h"

using namespace wallwin;

namespace {

class WallSlitWindowTest : public WallWindowTest {
protected:
    void SetUp() override
    {
        WallWindowTest::SetUp();
        slit::registerSlitPanels();
        qrt95::jobContext().SinkouStep = 17;
        // storey height 3500 on floor 1, in the settings file the window reads
        qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3500");
        qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, false);
        for (int f = 1; f <= 3; ++f) {
            writeColumns(f, fourColumns());
            // W1 along y = 10000 between C1 and C2, W2 along x = 10000 between C1 and C3
            writeWalls(f, {straightWall(10300, 10000, 15700, 10000, 180),
                           straightWall(10000, 10300, 10000, 16700, 180)});
        }
        // An opening AW1 2000 wide centred at (14500, 10000) on W1; its list mark 1200 high.
        testsupport::writeCp932File(jobFile(QStringLiteral("Door01.d8e")),
                                    {QStringLiteral("1"), QStringLiteral("14500,10000,0,0,\"AW\",\"1\",\"引違い\"")});
        QStringList mark;
        for (int k = 1; k <= 53; ++k)
            mark << (k == 1 ? QStringLiteral("\"AW\"")
                     : k == 2 ? QStringLiteral("\"001\"")
                     : k == 4 ? QStringLiteral("0")
                     : k == 8 ? QStringLiteral("\"2000\"")
                     : k == 9 ? QStringLiteral("\"1200\"")
                              : QStringLiteral("\"0\""));
        // its two lines as the list writes them: 37 values, then 16
        testsupport::writeCp932File(jobFile(QStringLiteral("Doorlist.d8e")),
                                    {QStringLiteral("1"), mark.mid(0, 37).join(','), mark.mid(37).join(',')});
    }
    void TearDown() override
    {
        qrt95::registerSlitPanels({});
        WallWindowTest::TearDown();
    }

    slit::SlitKsanPanel& panel() { return dynamic_cast<slit::SlitKsanPanel&>(*w->SlitPanels); }
    QString cell(int row, int col) { return panel().GridKsanSlit->TextMatrix(row, col); }
    bool inStep() const { return w->Command_Name() == plan::kCmdTaisinSlit; }
    // The slits as the file keeps them (the opening values are the window's only).
    static std::vector<qrt95::SlitRec> stored(std::vector<qrt95::SlitRec> slits)
    {
        for (qrt95::SlitRec& s : slits)
            s.SlitDoorV = s.SlitDoorH = QString();
        return slits;
    }
};

TEST_F(WallSlitWindowTest, SlitsPlacedWrittenAndShownAgainOnReopening)
{
    open();
    w->TaisinSLit->click();
    ASSERT_TRUE(inStep());
    EXPECT_EQ(prompt(), QStringLiteral("ｽﾘｯﾄ位置指示(端→縦ｽﾘｯﾄ 中→水平ｽﾘｯﾄ）"));
    EXPECT_FALSE(w->ClmKanKabe->Enabled());
    EXPECT_TRUE(w->mnuToJyokai->Enabled()) << "the step goes from floor to floor";
    EXPECT_TRUE(w->mnuToKakai->Enabled());
    // The opening on W1 (13500 to 15500): its face in grey between its jambs.
    EXPECT_TRUE(colourNear(13800, 10090, plan::kTateguGrey));
    EXPECT_FALSE(colourNear(12800, 10090, plan::kTateguGrey));

    // Near the end of W1 at C2: a vertical slit 150 inside the end, next to the opening.
    click(15600, 10000);
    ASSERT_EQ(w->Slits.size(), 1u);
    EXPECT_FLOAT_EQ(w->Slits[0].SlitX, 15550);
    EXPECT_FLOAT_EQ(w->Slits[0].SlitY, 10000);
    EXPECT_EQ(cell(1, 1), QStringLiteral("縦t=180)"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("3.50"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("▲AW1(1.20"));
    // The middle of W2: a horizontal slit as long as the wall.
    click(10000, 13500);
    ASSERT_EQ(w->Slits.size(), 2u);
    EXPECT_EQ(cell(2, 1), QStringLiteral("横t=180)"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("6.40"));
    EXPECT_EQ(cell(2, 3), QString());

    // Each placement saved both files; read back they are what the window holds.
    EXPECT_EQ(qrt95::Slit_Read(1), stored(w->Slits));
    const std::vector<qrt95::SlitSheetRow> kinds = qrt95::SlitKakuKai_Read(1);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].SlitKindName, QStringLiteral("縦t=180)"));
    EXPECT_FLOAT_EQ(kinds[0].SlitKindTotal, 2.3f);
    EXPECT_FLOAT_EQ(kinds[1].SlitKindTotal, 6.4f);

    // A click beside slit 1 selects its row and makes no slit.
    click(15500, 10100);
    EXPECT_EQ(w->Slits.size(), 2u);
    EXPECT_TRUE(panel().SlitKsanPicture->isVisible());
    EXPECT_EQ(panel().GridKsanSlit->Row(), 1);
    EXPECT_EQ(panel().LabelSlitKsansyo->Caption(), QStringLiteral("1階スリット計算書"));

    // Closed and opened again: the slits and their rows are back.
    const std::vector<qrt95::SlitRec> before = stored(w->Slits);
    delete w;
    open();
    EXPECT_EQ(w->Slits, before);
    w->TaisinSLit->click();
    EXPECT_EQ(cell(1, 3), QStringLiteral("▲AW1(1.20"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("横t=180)"));
    EXPECT_EQ(qrt95::Slit_Read(1), before) << "opening the step writes nothing new";
}

TEST_F(WallSlitWindowTest, DeletingASheetRowRewritesTheFloorsSlits)
{
    open();
    w->TaisinSLit->click();
    click(15600, 10000);
    click(10000, 13500);
    click(15500, 10100);   // slit 1's row
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(panel().ComSlitGyoSakujyo, QPoint(3, 3));
    ASSERT_EQ(w->Slits.size(), 1u);
    EXPECT_EQ(w->Slits[0].SlitKind, 2);
    EXPECT_EQ(qrt95::Slit_Read(1), stored(w->Slits));
    const std::vector<qrt95::SlitSheetRow> kinds = qrt95::SlitKakuKai_Read(1);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].SlitKindName, QStringLiteral("横t=180)"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("横t=180)"));
    EXPECT_EQ(cell(2, 1), QString());
}

TEST_F(WallSlitWindowTest, RefusedBeforeTheOpeningsListIsFinished)
{
    qrt95::jobContext().SinkouStep = 16;
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->TaisinSLit->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("耐震スリット"));
    EXPECT_NE(testsupport::dialogs().last().text.indexOf(QStringLiteral("建具リストが終了していないので")), -1);
    EXPECT_FALSE(inStep());
    click(15600, 10000);
    EXPECT_TRUE(w->Slits.empty());
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("Slit01.d8e"))));
}

TEST_F(WallSlitWindowTest, DamagedBeamListIsToldOnceAndTheStepGoesOn)
{
    // The floor's beam list gives one mark and holds none.
    const QString name = qrt95::BemListFileName(1);
    testsupport::writeCp932File(jobFile(name), QStringList{QStringLiteral("1")});
    const QString before = testsupport::readCp932File(jobFile(name));
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->TaisinSLit->click();
    int told = 0;
    for (const testsupport::DialogRecord& r : testsupport::dialogs().records())
        told += r.text.contains(name) ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("耐震スリット"));
    ASSERT_TRUE(inStep());
    click(15600, 10000);
    EXPECT_EQ(w->Slits.size(), 1u);
    EXPECT_EQ(testsupport::readCp932File(jobFile(name)), before);
}

TEST_F(WallSlitWindowTest, RightButtonEndsTheStep)
{
    open();
    w->TaisinSLit->click();
    click(15600, 10000, 2);
    EXPECT_FALSE(inStep());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(w->ClmKanKabe->Enabled());
    // A click now places nothing.
    click(10000, 13500);
    EXPECT_TRUE(w->Slits.empty());
}

TEST_F(WallSlitWindowTest, AClickInAMagnifierWindowPlacesNoSlit)
{
    open();
    w->TaisinSLit->click();
    // A magnifier window of the end of W1, placed away from the walls.
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    click(14000, 9000);
    click(17000, 11000);
    click(30000, 20000);
    move(31000, 20500);
    click(31000, 20500);
    ASSERT_TRUE(w->PicWindow(1).isVisible());
    testsupport::click(&w->WariCom(0), QPoint(3, 3));   // the redraw ends the window command
    ASSERT_TRUE(inStep());
    testsupport::clickAt(w->PicWindow(1), 15600, 10000);
    EXPECT_TRUE(w->Slits.empty());
    click(15600, 10000);
    EXPECT_EQ(w->Slits.size(), 1u);
}

TEST_F(WallSlitWindowTest, TheStepGoesUpWithItsSlitCopyAndDownAgain)
{
    open();
    w->TaisinSLit->click();
    click(15600, 10000);
    click(10000, 13500);
    w->mnuToJyokai->click();
    ASSERT_EQ(w->NowKai, 2);
    EXPECT_TRUE(inStep()) << "a floor with walls and columns opens in the step";
    ASSERT_TRUE(w->ComWallCopy->isVisible());
    EXPECT_EQ(w->ComWallCopy->Caption(), QStringLiteral("1階スリットコピー"));
    testsupport::click(w->ComWallCopy, QPoint(3, 3));
    ASSERT_EQ(w->Slits.size(), 2u);
    EXPECT_FLOAT_EQ(w->Slits[0].SlitX, 15550);
    EXPECT_EQ(w->Slits[1].SlitKind, 2);
    EXPECT_EQ(qrt95::Slit_Read(2).size(), 2u) << "each copied slit is saved";
    EXPECT_EQ(cell(2, 2), QStringLiteral("6.40"));

    // Down again in the step: floor 1 shows its own slits, the step still on.
    w->mnuToKakai->click();
    ASSERT_EQ(w->NowKai, 1);
    EXPECT_TRUE(inStep());
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "the floor has slits";
    EXPECT_EQ(w->Slits.size(), 2u);
    // The right button ends the carried step too.
    click(30000, 25000, 2);
    EXPECT_FALSE(inStep());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(WallSlitWindowTest, GoingDownKeepsTheStepGoingUpWithoutSlitsEndsIt)
{
    open();
    w->TaisinSLit->click();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->NowKai, 2);
    EXPECT_FALSE(inStep()) << "no slits on the floor left: nothing to carry up";
    EXPECT_FALSE(w->ComWallCopy->isVisible());
    w->TaisinSLit->click();
    w->mnuToKakai->click();
    ASSERT_EQ(w->NowKai, 1);
    EXPECT_TRUE(inStep()) << "going down keeps the step on a floor with walls";
    click(10000, 13500);
    EXPECT_EQ(w->Slits.size(), 1u);
}

TEST_F(WallSlitWindowTest, DeletingAllWallsEmptiesTheFloorsSlitSheetToo)
{
    open();
    w->TaisinSLit->click();
    click(15600, 10000);
    click(w->Picture1->ScaleLeft() + 10, w->Picture1->ScaleTop() - 10, 2);
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuAllSakujyo->click();
    w->mnuToJyokai->click();
    EXPECT_TRUE(qrt95::Slit_Read(1).empty());
    EXPECT_TRUE(qrt95::SlitKakuKai_Read(1).empty()) << "no total of deleted slits is left for the tally";
    EXPECT_FALSE(inStep()) << "another wall menu ends the carried step";
}


// An arc wall over the x direction (312 to 408 degrees, radius 3000 about (13000, 13000)) with
// an opening 2000 wide whose piece of the centre line starts a hair under 360 degrees: the step
// draws that piece in grey and nothing on the far side of the circle.
TEST_F(WallSlitWindowTest, OpeningOnAnArcWallOverZeroDegreesDrawsOnlyItsPiece)
{
    qrt95::WallRec arc;
    arc.WallAtu = 200;
    arc.Sin = {13000, 13000, 3000, 312, 96};
    arc.L1 = {13000, 13000, 3100, 312, 96};
    arc.L2 = {13000, 13000, 2900, 312, 96};
    writeWalls(1, {arc});
    constexpr double kDeg = 0.01745329277777778;
    // the circle of radius 1000 about the opening cuts the centre line 19.19 degrees either side
    const double half = 2 * std::asin(1000.0 / 6000) / kDeg;
    const double at = (half - 0.01) * kDeg;
    const float ox = float(13000 + 3000 * std::cos(at)), oy = float(13000 + 3000 * std::sin(at));
    testsupport::writeCp932File(jobFile(QStringLiteral("Door01.d8e")),
                                {QStringLiteral("1"), QString::number(ox, 'f', 3) + QLatin1Char(',') +
                                                          QString::number(oy, 'f', 3) +
                                                          QStringLiteral(",0,0,\"AW\",\"1\",\"引違い\"")});
    open();
    w->TaisinSLit->click();
    ASSERT_TRUE(inStep());
    auto onCircle = [](double deg) {
        return std::pair<double, double>{13000 + 3000 * std::cos(deg * kDeg), 13000 + 3000 * std::sin(deg * kDeg)};
    };
    const auto [mx, my] = onCircle(half / 2);
    EXPECT_TRUE(colourNear(mx, my, plan::kTateguGrey)) << "the opening's piece of the centre line";
    for (double deg : {90.0, 150.0, 200.0, 250.0}) {
        const auto [x, y] = onCircle(deg);
        EXPECT_FALSE(colourNear(x, y, plan::kTateguGrey)) << "far side at " << deg;
    }
}

} // namespace

TEST_F(WallSlitWindowTest, ViewButtonsKeepTheSheetOnlyWhileSlitsArePlaced)
{
    open();
    w->TaisinSLit->click();
    click(15600, 10000);
    click(15500, 10100);   // beside the slit: its row, the sheet shown
    ASSERT_TRUE(panel().SlitKsanPicture->isVisible());
    testsupport::click(&w->WariCom(0), QPoint(3, 3));
    EXPECT_TRUE(panel().SlitKsanPicture->isVisible()) << "in the step the sheet stays";

    w->Return_Menu();
    panel().SlitKsanPicture->QWidget::setVisible(true);
    testsupport::click(&w->WariCom(3), QPoint(3, 3));
    EXPECT_FALSE(panel().SlitKsanPicture->isVisible()) << "outside the step a view button hides it";
}

namespace {

// A vertical slit's line of the slit file at x on W1, its first value and its wall thickness as
// given.
QString slitLine(const QString& first, float x, const QString& thickness)
{
    return QStringLiteral("%1,10000,%2,1,%3,9910,0,%3,10090,%4,9910,0,%4,10090,0,\"縦t=180)\",\"3.50\",\"\"")
        .arg(first, thickness)
        .arg(x)
        .arg(x + 25);
}

} // namespace

// A slit's value its file cannot read (too large for its field, or no number at all): the floor
// opens with its slits (that value 0) and says the file was not read whole; left with no change,
// up a floor or down to the menu, nothing is asked (the next floor read takes its undo copy) and
// the floor's slit files stay byte for byte.
TEST_F(WallSlitWindowTest, ASlitValueItsFileCannotReadIsToldAndTheFilesLeftAsTheyWere)
{
    const struct Case {
        const char* what;
        QStringList slits;
    } cases[] = {
        {"the first slit's point too large",
         {"2", slitLine("1E+39", 15550, "180"), slitLine("10450", 10450, "180")}},
        {"the last slit's wall thickness no number holds",
         {"2", slitLine("15550", 15550, "180"), slitLine("10450", 10450, "1e999")}},
    };
    const QString slits = jobFile(QStringLiteral("Slit01.d8e")), kinds = jobFile(QStringLiteral("SlitKakuKai01.d8e"));
    for (const Case& c : cases) {
        for (const bool up : {true, false}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(up ? "up" : "down to the menu");
            closeWindows();
            testsupport::writeCp932File(slits, c.slits);
            testsupport::writeCp932File(kinds, {QStringLiteral("1"), QStringLiteral("\"縦t=180)\",7")});
            const QByteArray before = testsupport::readBytes(slits), kindsBefore = testsupport::readBytes(kinds);
            testsupport::dialogs().answer(vbui::vbOK);
            open();
            EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Slit01.d8e」")))
                << testsupport::dialogs().last().text.toStdString();
            EXPECT_EQ(w->Slits.size(), 2u);
            if (up) {
                w->mnuToJyokai->click();
                EXPECT_EQ(w->NowKai, 2);
            } else {
                w->mnuToKakai->click();
                EXPECT_TRUE(startShown());
            }
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            EXPECT_EQ(testsupport::readBytes(slits), before);
            EXPECT_EQ(testsupport::readBytes(kinds), kindsBefore);
        }
    }
}

// An opening whose point its file cannot read lies on no wall, as one at 0 does: the first slit
// placed names that point, once, where it is placed (the floor's other opening deducted as
// before); the step writes no openings file.
TEST_F(WallSlitWindowTest, AnOpeningsPointItsFileCannotReadIsNamedOnceBySlitsPlaced)
{
    const QString doorFile = jobFile(QStringLiteral("Door01.d8e"));
    testsupport::writeCp932File(doorFile, {QStringLiteral("2"), QStringLiteral("14500,10000,0,0,\"AW\",\"1\",\"引違い\""),
                                           QStringLiteral("12000,1E+39,0,0,\"SD\",\"2\",\"片開き\"")});
    const QByteArray doors = testsupport::readBytes(doorFile);
    open();
    w->TaisinSLit->click();
    ASSERT_TRUE(inStep());
    testsupport::dialogs().answer(vbui::vbOK);
    click(15600, 10000);
    ASSERT_EQ(w->Slits.size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("耐震スリット"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("入力できない値を 0 として計算しました。\r1階の建具伏図(Door01.d8e)の建具<SD2>の位置 1E+39"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("▲AW1(1.20"));
    const size_t told = testsupport::dialogs().records().size();
    click(10000, 13500);
    ASSERT_EQ(w->Slits.size(), 2u);
    EXPECT_EQ(testsupport::dialogs().records().size(), told) << "named once";
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    EXPECT_EQ(testsupport::readBytes(doorFile), doors);
}

// A slit placed in the step on a floor whose slit or slit kind file keeps a value as 0 (the
// first, a middle or the last record's) asks first whether to write it over. The kind file holds
// the totals of the slit file, so the two are written only together: いいえ leaves both byte for
// byte through the move up (no tally of a slit the slit file lacks, nor the reverse), はい writes
// both as the window holds them. The wall file is apart: its own damage leaves it alone, and the
// slit files are written; the slit files' damage leaves it as the window writes it.
TEST_F(WallSlitWindowTest, ASlitPlacedOverAValueItsFileCannotReadAsksFirst)
{
    const QString kindsLine = QStringLiteral("\"縦t=180)\",7");
    const QStringList whole = {"3", slitLine("15550", 15550, "180"), slitLine("12000", 12000, "180"),
                               slitLine("10450", 10450, "180")};
    const struct Case {
        const char* what;
        QStringList slits, kinds;
        QString unread;   // the file named
        bool wallDamaged = false;
    } cases[] = {
        {"the first slit's point too large",
         {"3", slitLine("1E+39", 15550, "180"), slitLine("12000", 12000, "180"), slitLine("10450", 10450, "180")},
         {"1", kindsLine}, "Slit01.d8e"},
        {"a middle slit's wall thickness no number holds",
         {"3", slitLine("15550", 15550, "180"), slitLine("12000", 12000, "1e999"), slitLine("10450", 10450, "180")},
         {"1", kindsLine}, "Slit01.d8e"},
        {"the first kind's total past a single", whole, {"2", "\"縦t=180)\",1E+39", "\"横t=180)\",3"},
         "SlitKakuKai01.d8e"},
        {"a middle kind's total no number holds", whole,
         {"3", kindsLine, "\"横t=150)\",1e999", "\"横t=180)\",3"}, "SlitKakuKai01.d8e"},
        {"the last kind's total past a single", whole, {"2", kindsLine, "\"横t=180)\",1E+39"}, "SlitKakuKai01.d8e"},
        {"the wall file more after its records", whole, {"1", kindsLine}, "Wall01.d8e", true},
    };
    const QString slits = jobFile(QStringLiteral("Slit01.d8e")), kinds = jobFile(QStringLiteral("SlitKakuKai01.d8e"));
    const QString walls = jobFile(qrt95::WallFileName(1));
    const QByteArray wallsWhole = testsupport::readBytes(walls);
    const auto names = [](const std::vector<qrt95::SlitSheetRow>& rows) {
        std::vector<std::pair<QString, float>> out;
        for (const qrt95::SlitSheetRow& r : rows)
            out.emplace_back(r.SlitKindName, r.SlitKindTotal);
        return out;
    };
    for (const Case& c : cases) {
        for (const int answer : {vbui::vbNo, vbui::vbYes}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
            closeWindows();
            testsupport::writeCp932File(slits, c.slits);
            testsupport::writeCp932File(kinds, c.kinds);
            testsupport::writeBytes(walls, c.wallDamaged ? wallsWhole + "1,2\r\n" : wallsWhole);
            const QByteArray slitsBefore = testsupport::readBytes(slits), kindsBefore = testsupport::readBytes(kinds),
                             wallsBefore = testsupport::readBytes(walls);
            testsupport::dialogs().answer(vbui::vbOK);
            open();
            ASSERT_EQ(w->Slits.size(), 3u);
            w->TaisinSLit->click();
            ASSERT_TRUE(inStep());
            testsupport::dialogs().answer(answer);
            click(10000, 13500);
            EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
                QStringLiteral("「") + c.unread + QStringLiteral("」は全部は読めていません。")))
                << testsupport::dialogs().last().text.toStdString();
            ASSERT_EQ(w->Slits.size(), 4u);
            const std::vector<qrt95::SlitRec> held = stored(w->Slits);
            const auto heldKinds = names(w->SlitKinds);
            w->mnuToJyokai->click();
            EXPECT_EQ(w->NowKai, 2);
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            if (answer == vbui::vbNo && !c.wallDamaged) {
                EXPECT_EQ(testsupport::readBytes(slits), slitsBefore);
                EXPECT_EQ(testsupport::readBytes(kinds), kindsBefore) << "the tally keeps no total of the new slit";
                EXPECT_EQ(testsupport::readBytes(walls), wallsWhole) << "the wall file as the window writes it";
            } else {
                // both slit files written, agreeing with each other as the window held them
                EXPECT_EQ(qrt95::Slit_Read(1), held);
                EXPECT_EQ(names(qrt95::SlitKakuKai_Read(1)), heldKinds);
                if (answer == vbui::vbNo) {
                    EXPECT_EQ(testsupport::readBytes(walls), wallsBefore);
                }
            }
        }
    }
}
