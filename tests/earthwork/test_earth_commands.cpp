// The earthwork window's commands driven with clicks, the calculator and the right button on the
// plan job's grid (x 10000 and 16000, y 10000 and 17000): auxiliary points and lines, the site
// figure refused across a beam, overall excavations with their depths, the buried wall on floor 2,
// the earthwork file after each step and the state read back on reopening.
#include "earthwork/commands/earth_aux_cmd.h"
#include "earthwork/commands/earth_help.h"
#include "earthwork/commands/earth_outline_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_aux.h"
#include "platform/core/vbpath.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/view_button.h"
#include "support/entry_keys_walk.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>

namespace {

using earthwork::FrmDokoji;
using qrt95::LineArc;
using qrt95::PlanPoint;

const QString kCommandsJob = QStringLiteral("\\data\\d8e_002_土工事命令\\");

// A ground beam inside the square the auxiliary lines below make, across its diagonal.
const LineArc kBeam{12500, 14000, 0, 13500, 13000};

class EarthCommandsTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override { setUpWindowJob(kCommandsJob, QStringLiteral("土工事命令"), 20, {}); }

    FrmDokoji& openWithStructure()
    {
        open();
        structure();
        return *w;
    }
    // The floor's member and grid lines as the activation gathers them.
    void structure()
    {
        qrt95::EarthPlan& s = w->Plan;   // the job has no members: the lines as they would be
        s.BuzaiLine = {{10000, 5000, 0, 10000, 25000}, {16000, 5000, 0, 16000, 25000},
                       {5000, 10000, 0, 25000, 10000}, {5000, 17000, 0, 25000, 17000}, kBeam};
        s.KutaiLine = {kBeam};
        s.KakuTen = {{12500, 14000}, {13500, 13000}};
    }

    void menu(vbui::MenuItem* parent, vbui::MenuItem* item)
    {
        parent->click();   // the menu opens: its items enabled or not
        item->click();
    }
    // A parallel auxiliary line: base line, side, distance.
    void parallel(PlanPoint base, PlanPoint side, const QString& distance)
    {
        menu(w->MnuHojyoSen, w->Sen2Koten);
        click(base.x, base.y);
        move(side.x, side.y);
        click(side.x, side.y);
        type(distance);
    }
    // The lines x 11200 and 14800, y 11200 and 15800: 1200 inside the grid's square.
    void squareLines()
    {
        parallel({10000, 13000}, {11000, 13000}, QStringLiteral("1200"));
        parallel({16000, 13000}, {15000, 13000}, QStringLiteral("1200"));
        parallel({13000, 10000}, {13000, 11000}, QStringLiteral("1200"));
        parallel({13000, 17000}, {13000, 16000}, QStringLiteral("1200"));
    }
    void clicks(std::initializer_list<PlanPoint> points)
    {
        for (const PlanPoint& p : points)
            click(p.x, p.y);
    }
    static qrt95::DokojiRec saved() { return qrt95::DokojiFile_Read().rec; }
    // The state's saved lists as the file holds them.
    qrt95::DokojiRec stateRec() const { return w->State.Dokoji().stored(); }
    // With FRAMEQS_SHOTS naming a folder, the screen as it stands (for looking at, not checked).
    static void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // The next message box is expected (and answered OK).
    static void expectMessage() { testsupport::dialogs().answer(vbui::vbOK); }
    QString lastMessage() const
    {
        return testsupport::dialogs().records().empty() ? QString() : testsupport::dialogs().last().text;
    }
    size_t messages() const { return testsupport::dialogs().records().size(); }
};

// Within a pixel of the canvas (a click lands on a pixel: about 20 mm at the scale of the job).
void expectLine(const LineArc& e, float x1, float y1, float x2, float y2)
{
    EXPECT_NEAR(e.x1, x1, 30) << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;
    EXPECT_NEAR(e.y1, y1, 30);
    EXPECT_NEAR(e.x2, x2, 30);
    EXPECT_NEAR(e.y2, y2, 30);
}

// The job of the window's story: each step saved as it is done, all of it read back.
TEST_F(EarthCommandsTest, AJobDrawnWithClicksIsSavedAfterEachStepAndReadBackTheSame)
{
    openWithStructure();

    // A relative point 5000 right and 2000 down from the grid crossing (10000, 10000).
    menu(w->MnuHojyoSen, w->TeigiTen);
    click(10040, 9960);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("5000,-2000"));
    ASSERT_EQ(w->State.HojoTen.size(), 1u);
    EXPECT_EQ(w->State.HojoTen[0], (PlanPoint{15000, 8000}));
    EXPECT_EQ(w->Command_Name(), QStringLiteral("相対点")) << "the command stays for the next point";
    EXPECT_TRUE(colourNear(15000, 8000, 0x00FF00));

    // Parallel lines at 1200 from the four grid lines, each across the sheet.
    squareLines();
    ASSERT_EQ(w->State.HojoSen.size(), 4u);
    shot(QStringLiteral("earth_aux"));
    const LineArc& x11200 = w->State.HojoSen[0];
    EXPECT_NEAR(x11200.x1, 11200, 0.5);
    EXPECT_NEAR(x11200.x2, 11200, 0.5);
    EXPECT_LT(std::min(x11200.y1, x11200.y2), 0) << "from the bottom of the sheet frame";
    EXPECT_GT(std::max(x11200.y1, x11200.y2), 30000) << "to its top";
    ASSERT_EQ(w->State.HeikoSnpo.size(), 4u);
    expectLine(w->State.HeikoSnpo[0], 10000, 13000, 11200, 13000);
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::DokojiFileName())) << "auxiliary data is not saved";

    // The site figure: its diagonal crosses the beam and is refused, then the square closes.
    menu(w->DokoKankyo, w->MnuMakeSekouLine);
    click(11200, 11200);
    auto* site = w->Command_As<earthwork::SekouLineCommand>();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->step(), earthwork::EarthOutlineCommand::Step::NextPoint);
    testsupport::dialogs().reset();
    expectMessage();
    click(14800, 15800);
    EXPECT_EQ(lastMessage(), QStringLiteral("躯体ラインと交わる敷地境界ラインは引けません"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事処理　エラー"));
    EXPECT_TRUE(w->State.SekouLine.empty());
    EXPECT_TRUE(site->corners().empty()) << "the first point stays, nothing else";
    clicks({{14800, 11200}, {14800, 15800}, {11200, 15800}});
    move(11500, 12500);
    shot(QStringLiteral("earth_site_open"));
    EXPECT_EQ(w->State.SekouLine.size(), 3u);
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::DokojiFileName())) << "an open figure is not saved";
    click(11200, 11200);
    EXPECT_EQ(w->Command_Active(), nullptr) << "closing ends the command";
    EXPECT_TRUE(colourNear(12000, 11200, 0x00FFFF)) << "drawn as a site line, not as an edge being drawn";
    ASSERT_EQ(w->State.SekouLine.size(), 4u);
    EXPECT_TRUE(w->State.HojoSen.empty());
    EXPECT_TRUE(w->State.HojoTen.empty());
    // The left edge (x 11200) takes the dimension from the grid line x 10000.
    const qrt95::EarthDimLine& left = w->State.SekouLine[3];
    expectLine(left.line, 11200, 15800, 11200, 11200);
    EXPECT_EQ(left.SnpoXs, 10000);
    EXPECT_NEAR(left.SnpoXe, 11200, 0.5);
    const qrt95::EarthDimLine& bottom = w->State.SekouLine[0];
    expectLine({bottom.SnpoXs, bottom.SnpoYs, 0, bottom.SnpoXe, bottom.SnpoYe}, 13000, 10000, 13000, 11200);
    EXPECT_EQ(saved(), stateRec());

    // Two overall excavations with their depths; the second deleted by a click inside it.
    squareLines();
    menu(w->DokoKankyo, w->MnuSouHoriLine);
    clicks({{11200, 11200}, {14800, 11200}, {14800, 15800}, {11200, 15800}, {11200, 11200}});
    auto* souHori = w->Command_As<earthwork::SouHoriLineCommand>();
    ASSERT_NE(souHori, nullptr);
    EXPECT_EQ(w->PlanCommand_State(), QStringLiteral("総掘り深さ"));
    EXPECT_EQ(prompt(), QStringLiteral("現状ＧＬからの総掘り深さを入力"));
    EXPECT_TRUE(w->CalcPicture->isVisible());
    shot(QStringLiteral("earth_depth"));
    EXPECT_TRUE(w->State.SouHoriArea.empty()) << "a region enters its list with its depth";
    type(QStringLiteral("1500"));
    ASSERT_EQ(w->State.SouHoriArea.size(), 1u);
    EXPECT_EQ(w->State.SouHoriArea[0].Fukasa, "1500");
    EXPECT_EQ(w->State.SouHoriArea[0].edges.size(), 4u);
    EXPECT_NEAR(qrt95::SouHori_BottomLevel(w->State.SouHoriArea[0], w->State), -1500, 0.01);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(saved(), stateRec());

    parallel({16000, 13000}, {17000, 13000}, QStringLiteral("1200"));
    parallel({16000, 13000}, {17000, 13000}, QStringLiteral("2400"));
    parallel({13000, 10000}, {13000, 11000}, QStringLiteral("1200"));
    parallel({13000, 17000}, {13000, 16000}, QStringLiteral("1200"));
    menu(w->DokoKankyo, w->MnuSouHoriLine);
    clicks({{17200, 11200}, {18400, 11200}, {18400, 15800}, {17200, 15800}, {17200, 11200}});
    type(QStringLiteral("1000+200"));
    ASSERT_EQ(w->State.SouHoriArea.size(), 2u);
    EXPECT_EQ(w->State.SouHoriArea[1].Fukasa, "1200") << "a depth is stored as its value";
    EXPECT_EQ(saved(), stateRec());

    menu(w->DokoKankyo, w->MnuKiLLSouHori);
    click(17800, 13000);
    ASSERT_EQ(w->State.SouHoriArea.size(), 1u);
    EXPECT_EQ(w->State.SouHoriArea[0].Fukasa, "1500");
    EXPECT_EQ(w->Command_Name(), QStringLiteral("総掘り領域削除")) << "one region is left";
    EXPECT_EQ(saved(), stateRec());
    click(8000, 8000, 2);

    // The buried wall on floor 2, traced on the walls of floor 1.
    ASSERT_TRUE(qrt95::WallFile_Write(1, {winfix::straightWall("W1", 10000, 10000, 16000, 10000),
                                          winfix::straightWall("W2", 16000, 10000, 16000, 17000),
                                          winfix::straightWall("W3", 16000, 17000, 10000, 17000),
                                          winfix::straightWall("W4", 10000, 17000, 10000, 10000)}, qrt95::MayRewrite::Yes));
    winfix::writeCrossingColumns(1);
    qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3500");
    qrt95::jobSettings().KisoSyoki(2) = QStringLiteral("500");
    w->MnuToUp->click();
    ASSERT_EQ(w->Kai, 2);
    structure();
    menu(w->DokoKankyo, w->MnuMysetuLine);
    auto* buried = w->Command_As<earthwork::MysetuLineCommand>();
    ASSERT_NE(buried, nullptr);
    // traced over the overall excavation as the command shows it: blue edges, dark-blue offsets
    EXPECT_TRUE(colourNear(11200, 13500, earthwork::kEarthBlue));
    EXPECT_TRUE(colourNear(11500, 13500, 0x800000));
    EXPECT_FALSE(colourNear(11200, 13500, earthwork::kEarthYellow)) << "not the plan's slope marks";
    EXPECT_EQ(buried->walls().size(), 4u);
    EXPECT_EQ(w->Mysetu.MysetuClm.size(), 4u);
    EXPECT_EQ(w->Mysetu.MysetuKutaiLine.size(), 4u * 4 + 8) << "the column edges, the wall faces";
    clicks({{10000, 9900}, {16000, 9900}, {16000, 17100}});
    move(12000, 17100);
    shot(QStringLiteral("earth_buried"));
    clicks({{10000, 17100}, {10000, 9900}});
    EXPECT_EQ(w->PlanCommand_State(), QStringLiteral("埋設躯体深さ"));
    // The floors' depths offered, the first in the box: Enter without typing takes it.
    ASSERT_EQ(w->CalcDspCombo->ListCount(), 2);
    EXPECT_EQ(w->CalcDspCombo->List(1), "0");
    EXPECT_EQ(w->CalcDspCombo->Text(), "3000");
    qrt95::KisoBeamRec member;   // a member of the floor, to be drawn once the command has ended
    member.Name = QStringLiteral("02+FG9");
    member.Cen = {18000, 20000, 0, 22000, 20000};
    member.Men1 = {18000, 19800, 0, 22000, 19800};
    member.Men2 = {18000, 20200, 0, 22000, 20200};
    w->Plan.KisoBeam = {member};
    type(QString());
    EXPECT_TRUE(colourNear(20000, 20200, 0xFFFFC0)) << "the plan drawn with its members after the depth";
    ASSERT_EQ(w->State.MysetuArea.size(), 1u);
    EXPECT_EQ(w->State.MysetuArea[0].Fukasa, "3000");
    ASSERT_EQ(w->State.MysetuArea[0].edges.size(), 4u);
    expectLine(w->State.MysetuArea[0].edges[0], 10000, 9900, 16000, 9900);
    EXPECT_EQ(saved(), stateRec());

    // Reopened: the same.
    const qrt95::DokojiRec before = stateRec();
    w->Unload();
    open();
    EXPECT_EQ(stateRec(), before);
}

// 相対点: an entry without a comma is offered again empty, one beyond the sheet is refused with
// a message; the right button only withdraws the base point; a click with the calculator open
// picks the base point anew.
TEST_F(EarthCommandsTest, RelativePointAsksAgainRefusesBeyondTheSheetAndKeepsTheCommand)
{
    openWithStructure();
    menu(w->MnuHojyoSen, w->TeigiTen);
    auto* c = w->Command_As<earthwork::SoutaiTenCommand>();
    ASSERT_NE(c, nullptr);
    click(3000, 3000);
    EXPECT_EQ(c->step(), earthwork::SoutaiTenCommand::Step::PickBase) << "no point there";
    click(12480, 14030);
    EXPECT_EQ(c->base(), (PlanPoint{12500, 14000})) << "a member corner point";
    click(16030, 17020);
    EXPECT_EQ(c->base(), (PlanPoint{16000, 17000})) << "picked anew while the calculator is open";
    shot(QStringLiteral("earth_relative"));
    type(QStringLiteral("5000"));
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_TRUE(w->CalcDspCombo->Text().isEmpty());
    EXPECT_TRUE(w->State.HojoTen.empty());
    testsupport::dialogs().reset();
    expectMessage();
    type(QStringLiteral("50000,0"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_TRUE(w->State.HojoTen.empty());
    click(0, 0, 2);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->Command_Name(), QStringLiteral("相対点"));
    EXPECT_EQ(c->step(), earthwork::SoutaiTenCommand::Step::PickBase);
    click(10000, 10000);
    type(QStringLiteral("-1500,2500"));
    ASSERT_EQ(w->State.HojoTen.size(), 1u);
    EXPECT_EQ(w->State.HojoTen[0], (PlanPoint{8500, 12500}));

    // Deleted under a click (the line through the point with it); the end of a command clears the rest.
    parallel({10000, 13000}, {9000, 13000}, QStringLiteral("1500"));
    parallel({13000, 10000}, {13000, 11000}, QStringLiteral("2500"));
    ASSERT_EQ(w->State.HojoSen.size(), 2u);
    EXPECT_EQ(w->State.HojoTen.size(), 1u) << "another command keeps the auxiliary points";
    menu(w->MnuHojyoSen, w->HojoTenKiLL);
    click(8520, 12480);
    EXPECT_TRUE(w->State.HojoTen.empty());
    EXPECT_TRUE(w->State.HojoSen.empty()) << "both lines pass the deleted point";
    EXPECT_EQ(w->Command_Name(), QStringLiteral("補助点・線削除"));
    parallel({10000, 13000}, {9000, 13000}, QStringLiteral("1500"));
    menu(w->MnuHojyoSen, w->HojoTenKiLL);
    ASSERT_EQ(w->State.HojoSen.size(), 1u);
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->State.HojoSen.empty()) << "ending a command clears the auxiliary lines";
}

// The parallel line: the side comes from the click (-1200 is 1200), a base arc's radius, the
// two-ended line cut to its ends, and the right button stepping back through the steps.
TEST_F(EarthCommandsTest, ParallelLinesTakeTheirSideFromTheClickAndTwoEndedOnesTheirEnds)
{
    openWithStructure();
    parallel({10000, 13000}, {9000, 13000}, QStringLiteral("-1200"));
    ASSERT_EQ(w->State.HojoSen.size(), 1u);
    EXPECT_NEAR(w->State.HojoSen[0].x1, 8800, 0.5);

    // The right button at the base line removes the newest line; with none it ends the command.
    click(0, 0, 2);
    EXPECT_TRUE(w->State.HojoSen.empty());
    EXPECT_EQ(w->Command_Name(), QStringLiteral("平行補助線"));
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);

    menu(w->MnuHojyoSen, w->TanHeikoSen);
    auto* c = w->Command_As<earthwork::HeikoCommand>();
    ASSERT_NE(c, nullptr);
    click(13000, 10000);
    move(13000, 11000);
    click(13000, 11000);
    type(QStringLiteral("1200"));
    EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::PickEnd1);
    EXPECT_TRUE(w->State.HojoSen.empty()) << "the full-length line waits for its ends";
    // Back to the distance and again: the withdrawn line's dimension goes with it.
    click(13000, 12000, 2);
    EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::TypeDistance);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->State.HeikoSnpo.size(), 1u) << "only the record of the first line";
    type(QStringLiteral("2000"));
    move(11000, 12000);
    shot(QStringLiteral("earth_two_ended"));
    EXPECT_TRUE(c->markerShown());
    click(11000, 12000);
    EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::PickEnd2);
    EXPECT_FALSE(c->markerShown()) << "end 1 is the piece's start now, not a marker";
    click(11000, 12000, 2);
    EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::PickEnd1);
    EXPECT_TRUE(c->markerShown());
    click(11000, 12000);
    move(15000, 12500);
    click(15000, 12500);
    ASSERT_EQ(w->State.HojoSen.size(), 1u);
    expectLine(w->State.HojoSen[0], 11000, 12000, 15000, 12000);
    ASSERT_EQ(w->State.HeikoSnpo.size(), 2u);
    expectLine(w->State.HeikoSnpo[1], 13000, 10000, 13000, 12000);
    EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::PickBase);

    // With the dimension records full the line is still made, without its record (said).
    w->State.HeikoSnpo.resize(qrt95::kMaxHeikoSnpo);
    testsupport::dialogs().reset();
    expectMessage();
    parallel({10000, 13000}, {11000, 13000}, QStringLiteral("500"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(w->State.HojoSen.size(), 2u);
    EXPECT_EQ(w->State.HeikoSnpo.size(), size_t(qrt95::kMaxHeikoSnpo));

    // A distance of 0 ends the command; one beyond the sheet is refused and asked again.
    click(13000, 10000);
    click(13000, 11000);
    testsupport::dialogs().reset();
    expectMessage();
    type(QStringLiteral("99999"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("0"));
    EXPECT_EQ(w->Command_Active(), nullptr);
}

// The site figure's rules: too few auxiliary elements refuse the start; an end on the point
// the edge starts from or on an earlier corner adds nothing; the right button takes edges back
// and restarts; a figure left open is dropped, never saved.
TEST_F(EarthCommandsTest, SiteFigureRefusesNoEdgesAndDropsAnOpenFigure)
{
    openWithStructure();
    parallel({10000, 13000}, {11000, 13000}, QStringLiteral("1200"));
    testsupport::dialogs().reset();
    expectMessage();
    menu(w->DokoKankyo, w->MnuMakeSekouLine);
    EXPECT_EQ(messages(), 1u);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("敷地ラインを引くための補助点・線がないので")));
    EXPECT_EQ(lastMessage().count(QLatin1Char('\r')), 21) << "22 lines";
    EXPECT_EQ(w->Command_Name(), QStringLiteral("平行補助線")) << "the running command stays";

    parallel({16000, 13000}, {15000, 13000}, QStringLiteral("1200"));
    parallel({13000, 10000}, {13000, 11000}, QStringLiteral("1200"));
    parallel({13000, 17000}, {13000, 16000}, QStringLiteral("1200"));
    menu(w->DokoKankyo, w->MnuMakeSekouLine);
    auto* c = w->Command_As<earthwork::SekouLineCommand>();
    ASSERT_NE(c, nullptr);
    click(3000, 3000);
    EXPECT_EQ(c->step(), earthwork::EarthOutlineCommand::Step::FirstPoint);
    EXPECT_EQ(prompt(), QStringLiteral("始点(補助点/補線交点)を指示"));
    click(11200, 11200);
    click(11200, 11200);
    EXPECT_TRUE(w->State.SekouLine.empty()) << "the first edge may not end where it starts";
    clicks({{14800, 11200}, {14800, 15800}});
    click(14800, 11200);
    EXPECT_EQ(w->State.SekouLine.size(), 2u) << "an earlier corner adds nothing";
    EXPECT_EQ(prompt(), QStringLiteral("終点(補助点/補助線交点)を指示"));
    click(0, 0, 2);
    EXPECT_EQ(w->State.SekouLine.size(), 1u);
    click(0, 0, 2);
    EXPECT_TRUE(w->State.SekouLine.empty());
    EXPECT_EQ(c->step(), earthwork::EarthOutlineCommand::Step::FirstPoint) << "started afresh";
    clicks({{11200, 11200}, {14800, 11200}, {14800, 15800}});
    menu(w->MnuHojyoSen, w->TeigiTen);
    EXPECT_TRUE(w->State.SekouLine.empty()) << "another command drops the open figure";
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::DokojiFileName()));
}

// An edge taken back by the right button leaves the canvas as it was under it: black off the
// auxiliary lines, the grey auxiliary line where it ran along one.
TEST_F(EarthCommandsTest, AnEdgeTakenBackLeavesNoGreyLineOffTheAuxiliaryLines)
{
    openWithStructure();
    squareLines();
    w->State.HojoTen = {{20000, 20000}, {22000, 21000}};
    for (const PlanPoint& p : w->State.HojoTen)
        earthwork::HojoTen_Draw(p);
    struct Case {
        const char* what;
        PlanPoint from, to;
        bool greyAfter;   // the edge's place grey once it is taken back
    };
    for (const Case& c : {Case{"between two auxiliary points", {20000, 20000}, {22000, 21000}, false},
                          Case{"along an auxiliary line", {11200, 11200}, {14800, 11200}, true}}) {
        SCOPED_TRACE(c.what);
        menu(w->DokoKankyo, w->MnuMakeSekouLine);
        clicks({c.from, c.to});
        const PlanPoint mid{(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2};
        ASSERT_EQ(w->State.SekouLine.size(), 1u);
        ASSERT_TRUE(colourNear(mid.x, mid.y, earthwork::kEarthRed));
        click(mid.x + 3000, mid.y + 3000, 2);
        shot(QStringLiteral("earth_takeback_%1").arg(c.greyAfter ? QStringLiteral("along") : QStringLiteral("off")));
        EXPECT_TRUE(w->State.SekouLine.empty());
        EXPECT_FALSE(colourNear(mid.x, mid.y, earthwork::kEarthRed));
        int grey = 0;
        for (int k = 1; k < 20; ++k) {
            const float x = c.from.x + (c.to.x - c.from.x) * k / 20, y = c.from.y + (c.to.y - c.from.y) * k / 20;
            grey += colourNear(x, y, earthwork::kEarthGrey) ? 1 : 0;
        }
        EXPECT_EQ(grey, c.greyAfter ? 19 : 0) << "of 19 points along the edge";
    }
}

// The overall excavation's depth: a negative one refused with the calculator kept, a cancel drops
// the closed figure, 0 is stored; the menus follow the lists.
// The "?" of a closed figure waiting for its depth is written at the plan's text size, which
// grows with the zoom as the region's depth text does.
TEST_F(EarthCommandsTest, TheWaitingQuestionMarkGrowsWithTheZoom)
{
    openWithStructure();
    // Rows of the canvas with a mark inside the square (its blue edges left out), in pixels.
    auto markHeight = [&] {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        int rows = 0;
        for (double y = 12200; y < 13800; y += px) {
            bool marked = false;
            for (double x = 12200; x < 13800 && !marked; x += px) {
                const int c = w->Picture1->Point(x, y);
                marked = c != 0 && c != earthwork::kEarthBlue;
            }
            rows += marked;
        }
        return rows;
    };
    auto closeSquare = [&] {
        w->State.HojoTen = {{12000, 12000}, {14000, 12000}, {14000, 14000}, {12000, 14000}};
        menu(w->DokoKankyo, w->MnuSouHoriLine);
        clicks({{12000, 12000}, {14000, 12000}, {14000, 14000}, {12000, 14000}, {12000, 12000}});
        ASSERT_EQ(w->PlanCommand_State(), QStringLiteral("総掘り深さ"));
    };
    closeSquare();
    const int base = markHeight();
    EXPECT_GT(base, 4);
    click(13000, 13000, 2);   // dropped
    wari(2);                   // a zoom box about twice the base view
    click(-2000, 0);
    click(24000, 16000);
    const float zoom = qrt95::planView().ViewRitu;
    ASSERT_GT(zoom, 1.5f);
    closeSquare();
    EXPECT_NEAR(double(markHeight()) / base, zoom, 0.15 * zoom);
}

TEST_F(EarthCommandsTest, OverallExcavationDepthRefusedOrCancelledLeavesNoRegion)
{
    openWithStructure();
    auto square = [&] {
        squareLines();
        menu(w->DokoKankyo, w->MnuSouHoriLine);
        clicks({{11200, 11200}, {14800, 11200}, {14800, 15800}, {11200, 15800}, {11200, 11200}});
    };
    w->DokoKankyo->click();
    w->MnuSouHori->click();
    EXPECT_FALSE(w->MnuKiLLSouHori->Enabled());
    square();
    testsupport::dialogs().reset();
    expectMessage();
    type(QStringLiteral("-100"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->PlanCommand_State(), QStringLiteral("総掘り深さ"));
    click(13000, 13000);
    EXPECT_EQ(w->PlanCommand_State(), QStringLiteral("総掘り深さ")) << "a left click does nothing";
    click(13000, 13000, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->State.SouHoriArea.empty()) << "the cancelled figure is dropped";
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::DokojiFileName()));

    square();
    type(QStringLiteral("0"));
    ASSERT_EQ(w->State.SouHoriArea.size(), 1u);
    EXPECT_EQ(w->State.SouHoriArea[0].Fukasa, "0");
    w->MnuSouHori->click();
    EXPECT_TRUE(w->MnuKiLLSouHori->Enabled());
    w->MnuHojyoSen->click();
    EXPECT_FALSE(w->HojoTenKiLL->Enabled()) << "no auxiliary line left";

    // The buried wall needs a floor below.
    testsupport::dialogs().reset();
    expectMessage();
    menu(w->DokoKankyo, w->MnuMysetuLine);
    EXPECT_EQ(lastMessage(), QStringLiteral("現地盤の下に階がない場合「埋設躯体外壁ライン」は入力できません。"));
    EXPECT_EQ(w->Command_Active(), nullptr);
}

// An edge along an auxiliary arc: picked off the points from a point on its circle, ended on
// the next crossing; the half disc closes with a straight edge.
TEST_F(EarthCommandsTest, ArcEdgeFollowsAPickedCircleFromAPointOnIt)
{
    openWithStructure();
    w->Plan.BuzaiLine.push_back({13000, 13000, 2000, 0, 180});   // an upper half circle
    parallel({13000, 15000}, {13000, 15300}, QStringLiteral("500"));
    ASSERT_EQ(w->State.HojoSen.size(), 1u);
    EXPECT_EQ(w->State.HojoSen[0], (LineArc{13000, 13000, 2500, 0, 180})) << "concentric, outside";
    EXPECT_TRUE(w->State.HeikoSnpo.empty()) << "no dimension from an arc";
    parallel({13000, 10000}, {13000, 11000}, QStringLiteral("3000"));   // y 13000

    menu(w->DokoKankyo, w->MnuSouHoriLine);
    click(10500, 13000);
    auto* c = w->Command_As<earthwork::SouHoriLineCommand>();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->first().x, 10500, 1);
    click(13000, 15500);   // on the arc, off the points
    EXPECT_EQ(prompt(), QStringLiteral("終点(補助点/補助線交点)を指示"));
    move(14800, 14700);
    click(15500, 13000);
    ASSERT_EQ(w->State.SouHoriLine.size(), 1u);
    const LineArc arc = w->State.SouHoriLine[0];
    EXPECT_EQ(arc.R, 2500);
    EXPECT_EQ(arc.x1, 13000);
    EXPECT_NEAR(std::abs(arc.y2), 180, 0.5) << "through the top, the smaller turn";
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(arc);
    EXPECT_NEAR(ends.start.x, 10500, 1);
    EXPECT_NEAR(ends.end.x, 15500, 1);
    click(10500, 13000);
    ASSERT_EQ(w->PlanCommand_State(), QStringLiteral("総掘り深さ"));
    type(QStringLiteral("800"));
    ASSERT_EQ(w->State.SouHoriArea.size(), 1u);
    EXPECT_EQ(w->State.SouHoriArea[0].edges.size(), 2u);
    EXPECT_EQ(w->State.SouHoriArea[0].edges[0].line, arc);
}

// The pan inside a command: both picks snapped to the grid, the command's step kept; undo redraws.
TEST_F(EarthCommandsTest, PanSnapsToTheGridAndKeepsTheCommand)
{
    openWithStructure();
    expectMessage();
    menu(w->DokoKankyo, w->MnuSouHoriLine);
    EXPECT_EQ(messages(), 1u) << "no auxiliary points and lines yet";
    EXPECT_EQ(lastMessage().count(QLatin1Char('\r')), 22) << "23 lines";
    EXPECT_EQ(w->Command_Active(), nullptr);
    testsupport::dialogs().reset();
    squareLines();
    menu(w->DokoKankyo, w->MnuSouHoriLine);
    click(11200, 11200);
    const float left = qrt95::planView().ViewLeft, top = qrt95::planView().ViewTop;
    wari(int(qrt95::ViewButton::Pan));
    click(10060, 9950);
    click(15950, 17040);
    EXPECT_FLOAT_EQ(qrt95::planView().ViewLeft - left, -6000);
    EXPECT_FLOAT_EQ(qrt95::planView().ViewTop - top, -7000);
    auto* c = w->Command_As<earthwork::SouHoriLineCommand>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->step(), earthwork::EarthOutlineCommand::Step::NextPoint);
    wari(int(qrt95::ViewButton::Undo));
    EXPECT_EQ(w->Command_As<earthwork::SouHoriLineCommand>(), c);
    click(14800, 11200);
    EXPECT_EQ(w->State.SouHoriLine.size(), 1u) << "the figure goes on after the view commands";
}

// The right button acts on the command (or on no command) while a pan or zoom box waits for its
// second point: the view command stays waiting and its next click completes it.
TEST_F(EarthCommandsTest, APanOrZoomBoxWaitsThroughTheRightButton)
{
    using Interrupt = qrt95::PlanViewCommands::Interrupt;
    openWithStructure();
    squareLines();
    menu(w->DokoKankyo, w->MnuSouHoriLine);
    clicks({{11200, 11200}, {14800, 11200}, {14800, 15800}});
    ASSERT_EQ(w->State.SouHoriLine.size(), 2u);
    const qrt95::PlanViewState& v = qrt95::planView();
    const float left = v.ViewLeft, top = v.ViewTop;
    wari(int(qrt95::ViewButton::Pan));
    click(15950, 17040);
    click(0, 0, 2);
    EXPECT_EQ(w->State.SouHoriLine.size(), 1u) << "the command stepped back";
    EXPECT_EQ(w->View().active(), Interrupt::Pan);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral(" 移動先を指示して下さい。"));
    click(10060, 9950);
    EXPECT_FLOAT_EQ(v.ViewLeft - left, 6000);
    EXPECT_FLOAT_EQ(v.ViewTop - top, 7000);
    EXPECT_EQ(w->View().active(), Interrupt::None);
    click(14800, 15800);
    EXPECT_EQ(w->State.SouHoriLine.size(), 2u) << "the figure goes on from its first edge";

    click(0, 0, 2);
    click(0, 0, 2);
    click(0, 0, 2);
    ASSERT_EQ(w->Command_Active(), nullptr);
    wari(int(qrt95::ViewButton::ZoomBox));
    click(11000, 11000);
    click(0, 0, 2);
    EXPECT_EQ(w->View().active(), Interrupt::ZoomBox) << "idle, the right button leaves it waiting";
    click(15000, 12000);
    EXPECT_EQ(w->View().active(), Interrupt::None);
    EXPECT_NEAR(v.ViewRitu, 317 * v.ZuScale / 4000, 0.02 * v.ViewRitu);
}

// The zoom box from either corner, its zoom from the box's relatively longer side; a box of no
// size and a pan whose picks coincide keep the view; undo redraws; 基 after them the whole sheet.
TEST_F(EarthCommandsTest, ViewButtonsZoomPanAndReturnToTheSheet)
{
    openWithStructure();
    qrt95::PlanViewState& v = qrt95::planView();
    const float n = v.ZuScale;
    struct Box {
        PlanPoint a, b;
        float zoom;
    };
    // 4000 by 1000 is wider than the sheet's 317 by 223.87; 1000 by 4000 is narrower.
    for (const Box& box : {Box{{11000, 11000}, {15000, 12000}, 317 * n / 4000},
                           Box{{11000, 11000}, {12000, 15000}, float((210 + 6.8655 + 7) * n / 4000)}}) {
        qrt95::PlanViewState views[2];
        for (int reversed = 0; reversed < 2; ++reversed) {
            wari(int(qrt95::ViewButton::BaseView));
            wari(int(qrt95::ViewButton::ZoomBox));
            click(reversed ? box.b.x : box.a.x, reversed ? box.b.y : box.a.y);
            click(reversed ? box.a.x : box.b.x, reversed ? box.a.y : box.b.y);
            views[reversed] = v;
        }
        EXPECT_NEAR(views[0].ViewRitu, box.zoom, 0.01 * box.zoom) << box.b.x;
        EXPECT_FLOAT_EQ(views[1].ViewRitu, views[0].ViewRitu);
        EXPECT_FLOAT_EQ(views[1].ViewLeft, views[0].ViewLeft);
        EXPECT_FLOAT_EQ(views[1].ViewTop, views[0].ViewTop);
    }
    const qrt95::PlanViewState zoomed = v;
    auto sameView = [&](const char* what) {
        EXPECT_FLOAT_EQ(v.ViewRitu, zoomed.ViewRitu) << what;
        EXPECT_FLOAT_EQ(v.ViewLeft, zoomed.ViewLeft) << what;
        EXPECT_FLOAT_EQ(v.ViewTop, zoomed.ViewTop) << what;
        EXPECT_FLOAT_EQ(v.ViewWidth, zoomed.ViewWidth) << what;
    };
    wari(int(qrt95::ViewButton::ZoomBox));
    click(11500, 13000);
    click(11500, 13000);
    sameView("a box of no size");
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);
    wari(int(qrt95::ViewButton::Pan));
    click(11500, 13000);
    click(11500, 13000);
    sameView("a pan onto its start");
    wari(int(qrt95::ViewButton::Undo));
    sameView("undo");
    wari(int(qrt95::ViewButton::BaseView));
    EXPECT_EQ(v.ViewRitu, 1);
    EXPECT_FLOAT_EQ(v.ViewLeft, -32 * n);
    EXPECT_FLOAT_EQ(v.ViewTop, float((195 + 7.5 + 7) * n));
}

// The larger dimension texts while the zoom box waits for its second corner: the plan redrawn
// with them, the box's band shown again, and the next click completes the zoom.
TEST_F(EarthCommandsTest, TheTextSizeButtonKeepsAWaitingZoomBox)
{
    openWithStructure();
    wari(int(qrt95::ViewButton::ZoomBox));
    click(11000, 11000);
    move(15000, 12000);
    testsupport::click(w->CmSpMJ, QPoint(3, 3));
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 2);
    EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→小"));
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第２点を指示して下さい"));
    EXPECT_TRUE(colourNear(13000, 12000, 0x0000FF)) << "the band along the box's edge";
    click(15000, 12000);
    EXPECT_GT(qrt95::planView().ViewRitu, 2);
}

// The right button by step: a parallel line's side or distance goes back to its base line (the
// calculator closed), a site figure with only its first point ends, and with no command the
// auxiliary points and lines leave the canvas and their lists.
TEST_F(EarthCommandsTest, TheRightButtonStepsBackOrEndsAndIdleClearsTheAuxiliaryMarks)
{
    openWithStructure();
    menu(w->MnuHojyoSen, w->Sen2Koten);
    auto* c = w->Command_As<earthwork::HeikoCommand>();
    ASSERT_NE(c, nullptr);
    for (bool distance : {false, true}) {
        click(10000, 13000);
        move(11000, 13000);
        if (distance)
            click(11000, 13000);
        EXPECT_EQ(w->CalcPicture->isVisible(), distance);
        click(11000, 13000, 2);
        EXPECT_EQ(c->step(), earthwork::HeikoCommand::Step::PickBase) << distance;
        EXPECT_FALSE(w->CalcPicture->isVisible());
        EXPECT_EQ(w->Command_Name(), QStringLiteral("平行補助線"));
        EXPECT_EQ(prompt(), QStringLiteral("基準の通り芯、基礎部材線を指示"));
    }
    squareLines();
    menu(w->DokoKankyo, w->MnuMakeSekouLine);
    click(11200, 11200);
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->State.HojoSen.empty());

    w->State.HojoTen = {{13000, 12000}};
    earthwork::HojoTen_Draw(w->State.HojoTen[0]);
    ASSERT_TRUE(colourNear(13000, 12000, 0x00FF00));
    click(0, 0, 2);
    EXPECT_TRUE(w->State.HojoTen.empty());
    EXPECT_FALSE(colourNear(13000, 12000, 0x00FF00));
}

// Each entry typed on the keyboard and ended with Enter hands the keys back to the canvas: a
// stray Enter after it paints nothing and turns no button.
TEST_F(EarthCommandsTest, AnEntryEndedWithEnterLeavesTheKeysOnTheCanvas)
{
    openWithStructure();
    qrt95::NGRAreaRec a;
    a.Name = QStringLiteral("P1");
    a.Fukasa = QStringLiteral("1000");
    a.edges = {{20000, 20000, 0, 23000, 20000}, {23000, 20000, 0, 23000, 23000},
               {23000, 23000, 0, 20000, 23000}, {20000, 23000, 0, 20000, 20000}};
    w->State.NGRArea = {a};
    w->Plan_Redraw();
    ASSERT_TRUE(w->ComPaint->Visible());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    auto enter = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    struct Case {
        const char* what;
        std::function<void()> entry;
        size_t points, lines;
    };
    const Case cases[] = {
        {"relative point", [&] {
             menu(w->MnuHojyoSen, w->TeigiTen);
             click(16030, 17020);
             enter(QStringLiteral("-1500,2500"));
         }, 1, 0},
        {"parallel line", [&] {
             menu(w->MnuHojyoSen, w->Sen2Koten);
             click(10000, 13000);
             move(11000, 13000);
             click(11000, 13000);
             enter(QStringLiteral("1200"));
         }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.entry();
        EXPECT_EQ(w->State.HojoTen.size(), c.points);
        EXPECT_EQ(w->State.HojoSen.size(), c.lines);
        EXPECT_FALSE(w->CalcPicture->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w->Picture1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(w->ComPaint->Visible()) << "no region painted";
        EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→大"));
        w->Return_Menu();
        w->State.HojoTen.clear();
        w->State.HojoSen.clear();
        w->Plan_Redraw();
    }
}

// 中断 keeps the work: the running command ended (an open figure dropped), the state saved, the
// start window, with no stripping question.
TEST_F(EarthCommandsTest, InterruptSavesAndLeavesForTheStartWindow)
{
    openWithStructure();
    w->State.GenjyoGL = QStringLiteral("-300");
    squareLines();
    menu(w->DokoKankyo, w->MnuMakeSekouLine);
    clicks({{11200, 11200}, {14800, 11200}});
    testsupport::dialogs().reset();
    w->MnuFile->click();
    w->MnuFileStop->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(messages(), 0u);
    const qrt95::DokojiRec d = saved();
    EXPECT_EQ(d.GenjyoGL, "-300");
    EXPECT_TRUE(d.SekouLine.empty()) << "the open figure is not kept";
}

TEST_F(EarthCommandsTest, HelpTextsFollowTheCommandAndTheMenuPrompt)
{
    struct Case {
        bool panel;
        QString command;
        bool idle;
        QString title;   // "" no text
        int lines;
    };
    const QString overview = QStringLiteral("土工事処理　概要説明");
    for (const Case& c : {Case{true, earthwork::kCmdHeiko, false, overview, 15},
                          Case{false, QString(), true, overview, 18},
                          Case{false, QString(), false, QString(), 0},
                          Case{false, QStringLiteral("ｸﾘｯｸつぼ掘り"), false, overview, 9},
                          Case{false, QStringLiteral("点指示つぼ掘り"), false, overview, 7},
                          Case{false, earthwork::kCmdSoutaiTen, false, QStringLiteral("相対点　概要説明"), 7},
                          Case{false, earthwork::kCmdHeiko, false, QStringLiteral("平行補助線　概要説明"), 5},
                          Case{false, earthwork::kCmdSekouLine, false, QStringLiteral("敷地ライン作図　概要説明"), 16},
                          Case{false, earthwork::kCmdSouHoriLine, false, QStringLiteral("総掘りライン作図　概要説明"), 17},
                          Case{false, earthwork::kCmdRyotanHeiko, false, QString(), 0},
                          Case{false, earthwork::kStepSouHoriDepth, false, QString(), 0},
                          Case{false, earthwork::kStepMysetuDepth, false, QString(), 0},
                          Case{false, earthwork::kCmdMysetuLine, false, QString(), 0}}) {
        SCOPED_TRACE(c.command.toStdString());
        const auto h = earthwork::EarthHelp_For(c.panel, c.command, c.idle);
        ASSERT_EQ(h.has_value(), !c.title.isEmpty());
        if (!h)
            continue;
        EXPECT_EQ(h->title, c.title);
        EXPECT_EQ(h->lines.size(), c.lines);
    }
    const auto d = earthwork::EarthHelp_For(false, QString(), true);
    EXPECT_EQ(d->lines[16], QStringLiteral("⑧根切り図面出力ではプリンタ機種によりカラー印刷や拡大印刷ができます。ただし、"));
    EXPECT_EQ(d->lines[17], QStringLiteral("　Windowsのプリンタ設定プロパティで拡大印刷の設定をご自分でして下さい。"));
    const auto g = earthwork::EarthHelp_For(false, earthwork::kCmdSekouLine, false);
    EXPECT_EQ(g->lines[9], QStringLiteral("　"));
    EXPECT_EQ(g->lines[10], QStringLiteral("　"));
    EXPECT_EQ(g->lines[14], QStringLiteral(" "));

    openWithStructure();
    testsupport::dialogs().reset();
    expectMessage();
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    ASSERT_EQ(messages(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, overview);
}

// 平行補助線 with its calculator open for the distance: a click on the calculator's key 1, 2 typed,
// then 清, 寸法文字→大 and the help button and its box, a 0 typed after each; Enter takes 12000
// (the line drawn 12 m off), not the key 1 pressed again.
class EarthKeysTest : public EarthCommandsTest {
protected:
    void parallelKeys(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        openWithStructure();
        testsupport::activate(w);
        menu(w->MnuHojyoSen, w->Sen2Koten);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 10000, 13000));
        move(11000, 13000);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 11000, 13000));
        ASSERT_TRUE(w->CalcPicture->isVisible());
        const QString typed = testsupport::walkCalculatorKeys(
            *w, user, {&w->WariCom(int(qrt95::ViewButton::Redraw)), w->CmSpMJ, w->ComHelpBotn}, QStringLiteral("12000"));
        EXPECT_EQ(typed, QStringLiteral("12000"));
        testsupport::xShot(w, QStringLiteral("earth-parallel-key-clicked"));
        user.type(w, QStringLiteral("\r"));
        EXPECT_FALSE(w->CalcPicture->isVisible());
        ASSERT_EQ(w->State.HojoSen.size(), 1u) << "the line drawn";
        const auto& l = w->State.HojoSen.front();
        EXPECT_NEAR(l.x1, 22000, 1);
        EXPECT_NEAR(l.x2, 22000, 1);
    }
};

TEST_F(EarthKeysTest, AClickedKeyAndTheViewButtonsLeaveTheKeysInTheCalculator) { parallelKeys({}); }

TEST_F(EarthKeysTest, AClickedKeyAndTheViewButtonsOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    parallelKeys({true});
}

} // namespace
