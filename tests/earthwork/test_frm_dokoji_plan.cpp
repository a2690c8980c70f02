// The earthwork window on the board and on its floor: the board's step opens it, each activation
// loads the structure of floors 1 up to the floor shown and draws the plan, and the menus, the
// paint button and the current-GL label follow the floor's earthwork.
#include "earthwork/frm_dokoji.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/state/plan_view_state.h"
#include "support/list_page_shots.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QAction>
#include <QMenuBar>

namespace {

using earthwork::FrmDokoji;

const QString kPlanJob = QStringLiteral("\\data\\d8e_001_土工事\\");

class DokojiPlanTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override { setUpWindowJob(kPlanJob, QStringLiteral("土工事"), 20, {}); }

    static qrt95::BeamRec beam(const QString& name, float y)
    {
        qrt95::BeamRec b;
        b.BemName = name;
        b.BemHaba = 400;
        b.Sin = {10000, y, 0, 16000, y};
        b.A = {10000, y - 200, 0, 16000, y - 200};
        b.B = {10000, y + 200, 0, 16000, y + 200};
        return b;
    }
};

TEST_F(DokojiPlanTest, TheBoardsStepOpensTheWindow)
{
    FrmDokoji::registerWindow();
    ASSERT_TRUE(qrt95::hasStepWindow(qrt95::kStepEarthwork));
    ASSERT_TRUE(qrt95::openStepWindow(qrt95::kStepEarthwork));
    EXPECT_NE(vbui::Forms::find(FrmDokoji::kName), nullptr);
}

TEST_F(DokojiPlanTest, EachFloorLoadsTheFloorsBelowAndDrawsThem)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("FG1", 10000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam("FG2", 17000), beam("G1", 13000)}, qrt95::MayRewrite::Yes));
    open();
    qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3500");
    ASSERT_EQ(w->Kai, 1);
    ASSERT_EQ(w->Plan.KisoBeam.size(), 1u);
    EXPECT_EQ(w->Plan.KisoBeam[0].Name, "01+FG1");
    EXPECT_EQ(w->Plan.KisoBeam[0].DepthText, "0");   // no beam list: at the floor's level
    EXPECT_FALSE(w->Plan.BuzaiLine.empty());
    EXPECT_TRUE(w->LblGenjyoGL->Visible());
    EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GLと同じ");
    EXPECT_FALSE(w->ComPaint->Visible());
    // without regions there is nothing to print, list or strip
    EXPECT_FALSE(w->MnuDokojiPrint->Enabled());
    EXPECT_FALSE(w->MnuDokojiHensyu->Enabled());
    EXPECT_FALSE(w->MnuDmSKTR->Enabled());

    qrt95::planView().ViewRitu = 2.5f;   // zoomed in on floor 1
    qrt95::planView().ViewLeft = 9000;
    w->MnuToUp->click();
    ASSERT_EQ(w->Kai, 2);
    EXPECT_EQ(qrt95::planView().ViewRitu, 1) << "each floor opens on the whole sheet";
    EXPECT_EQ(qrt95::planView().ViewLeft, -32 * qrt95::planView().ZuScale);
    ASSERT_EQ(w->Plan.KisoBeam.size(), 2u);
    EXPECT_EQ(w->Plan.KisoBeam[1].Name, "02+FG2");
    EXPECT_EQ(w->KaiFukasa, (QStringList{"3500", "0"}));
    EXPECT_EQ(w->Plan.KisoBeam[0].DepthText, "3500");
}

// A magnifier window (W+) shows the plan as the canvas does, drawn again with every redraw.
TEST_F(DokojiPlanTest, AMagnifierWindowShowsThePlan)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("FG1", 10000)}, qrt95::MayRewrite::Yes));
    open();
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    testsupport::clickAt(*w->Picture1, 12500, 9950);
    testsupport::clickAt(*w->Picture1, 13500, 10450);
    testsupport::clickAt(*w->Picture1, 25000, 25000);
    testsupport::moveTo(*w->Picture1, 26000, 25500);
    testsupport::clickAt(*w->Picture1, 26000, 25500);
    ASSERT_TRUE(w->PicWindow(1).isVisible());
    w->WariCom(0).click();
    EXPECT_TRUE(winfix::colourNear(w->PicWindow(1), 13000, 10200, 0xFFFFC0)) << "the beam's face in its floor's shade";
}

TEST_F(DokojiPlanTest, ABasementFloorAsksOnceWhetherToMoveUp)
{
    qrt95::jobSettings().KaiName(1) = QStringLiteral("B1");
    testsupport::dialogs().answer(vbui::vbNo);
    open();
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事処理　推奨"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("現在、B1階です。")));
    EXPECT_EQ(w->Kai, 1);
    w->WariCom(0).click();   // a redraw does not ask again
    EXPECT_EQ(testsupport::dialogs().records().size(), 1u);
}

// 着色 fills the regions in view that have a depth with their colour and goes; 寸法文字→大 makes the
// dimension texts large and turns into 寸法文字→小.
TEST_F(DokojiPlanTest, PaintButtonFillsTheRegionsAndTheSizeButtonTurns)
{
    auto square = [](float x1, float y1, float x2, float y2) {
        return std::vector<qrt95::LineArc>{
            {x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
    };
    qrt95::DokojiRec d;
    qrt95::NGRAreaRec deep;
    deep.Name = QStringLiteral("01+F1-F1");
    deep.Fukasa = QStringLiteral("950");
    deep.Col = 0x00C0FF;
    deep.edges = square(15000, 9000, 19000, 13000);
    qrt95::NGRAreaRec flat = deep;   // no depth: neither outlined nor painted
    flat.Fukasa = QStringLiteral("0");
    flat.Col = 0x00FF00;
    flat.edges = square(22000, 9000, 26000, 13000);
    d.NGRArea = {deep, flat};
    ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
    open();
    ASSERT_TRUE(w->ComPaint->Visible());
    // a point away from the region's labels
    EXPECT_FALSE(colourNear(15600, 12500, deep.Col));
    w->ComPaint->click();
    EXPECT_FALSE(w->ComPaint->Visible());
    for (const qrt95::PlanPoint p : {qrt95::PlanPoint{15600, 12500}, qrt95::PlanPoint{18400, 9600}})
        EXPECT_TRUE(colourNear(p.x, p.y, deep.Col)) << p.x << "," << p.y;
    EXPECT_FALSE(colourNear(22600, 12500, flat.Col));
    w->WariCom(0).click();   // a redraw takes the paint off and shows the button again
    EXPECT_FALSE(colourNear(15600, 12500, deep.Col));
    EXPECT_TRUE(w->ComPaint->Visible());

    // the current-GL label stays under the calculator, which opens at the canvas's upper right
    w->Calc_Open(5000, 5000);
    w->WariCom(0).click();
    const QWidget* label = w->LblGenjyoGL->widget();
    const QWidget* calc = w->CalcPicture->widget();
    ASSERT_EQ(label->parentWidget(), calc->parentWidget());
    const QObjectList& stack = label->parentWidget()->children();   // back to front
    EXPECT_LT(stack.indexOf(label), stack.indexOf(calc));
    w->Calc_Close();

    ASSERT_NE(w->CmSpMJ, nullptr);
    EXPECT_EQ(w->CmSpMJ->Caption(), "寸法文字→大");
    w->CmSpMJ->click();
    EXPECT_EQ(w->CmSpMJ->Caption(), "寸法文字→小");
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 2);
    w->CmSpMJ->click();
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 1);
}

// A small job on floor 2 as the plan shows it: ground beams, footings and strips of both floors,
// a mat, the site figure with a dimension, two overall excavations (one without its depth yet),
// an excavation region and a fill region, the current ground 300 below the design GL.
TEST_F(DokojiPlanTest, ASmallJobOnItsScreens)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        std::vector<qrt95::BeamMarkRecord> marks(1);
        marks[0].MarkName = QStringLiteral("FG1");
        marks[0].GLCL = QStringLiteral("50");
        marks[0].Mheigt = QStringLiteral("1200");
        marks[0].StCon = QStringLiteral("50");
        marks[0].Guri = QStringLiteral("100");
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        // the third beam inside the overall excavation, under its depth
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("FG1", 10000), beam("FG1", 17000), beam("FG1", 19500)}, qrt95::MayRewrite::Yes));
        qrt95::BeamRec up = beam("FG2", 10000);
        up.Sin = {10000, 10300, 0, 10000, 16700};
        up.A = {9800, 10300, 0, 9800, 16700};
        up.B = {10200, 10300, 0, 10200, 16700};
        ASSERT_TRUE(qrt95::BeamFile_Write(2, {up}, qrt95::MayRewrite::Yes));
        qrt95::KisoRec f;
        f.DksName = QStringLiteral("F1");
        f.DksX = 16000;
        f.DksY = 10000;
        f.DksArea = 1.44f;
        f.DksPerim = 4800;
        f.DksEdge = {{15400, 9400, 0, 16600, 9400}, {16600, 9400, 0, 16600, 10600}, {16600, 10600, 0, 15400, 10600},
                     {15400, 10600, 0, 15400, 9400}};
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {f}, qrt95::MayRewrite::Yes));
        qrt95::DksListRec dk;
        dk.MarkName() = QStringLiteral("01+F1");
        dk.v(qrt95::DKSbs) = QStringLiteral("600");
        dk.v(qrt95::DKSsc) = QStringLiteral("50");
        ASSERT_TRUE(qrt95::DksListFile_Write({dk}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        qrt95::CfKisoRec s;
        s.CftName = QStringLiteral("f1");
        s.CftWidth = 600;
        s.CftAxis = {16000, 11000, 0, 16000, 16500};
        s.CftS1 = {15700, 11000, 0, 15700, 16500};
        s.CftS2 = {16300, 11000, 0, 16300, 16500};
        ASSERT_TRUE(qrt95::CfKisoFile_Write(2, {s}, qrt95::MayRewrite::Yes));
        qrt95::CftListRec cm;
        cm.item(1) = QStringLiteral("02+f1");
        cm.item(qrt95::CFTbs) = QStringLiteral("300");
        ASSERT_TRUE(qrt95::CftListFile_Write({cm}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());

        qrt95::DokojiRec d;
        d.GenjyoGL = QStringLiteral("-300");
        const qrt95::LineArc site[] = {{7000, 7000, 0, 22000, 7000}, {22000, 7000, 0, 22000, 21000},
                                       {22000, 21000, 0, 7000, 21000}, {7000, 21000, 0, 7000, 7000}};
        for (const qrt95::LineArc& e : site) {
            qrt95::EarthDimLine l;
            l.line = e;
            d.SekouLine.push_back(l);
        }
        d.SekouLine[0].SnpoXs = 7000;
        d.SekouLine[0].SnpoYs = 6000;
        d.SekouLine[0].SnpoXe = 22000;
        d.SekouLine[0].SnpoYe = 6000;
        auto region = [](float x1, float y1, float x2, float y2) {
            return std::vector<qrt95::LineArc>{
                {x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
        };
        qrt95::SouHoriAreaRec o;
        o.Fukasa = QStringLiteral("1500");
        o.LabelX = 12000;
        o.LabelY = 19500;
        for (const qrt95::LineArc& e : region(8500, 18500, 15500, 20500))
            o.edges.push_back({e});
        qrt95::SouHoriAreaRec q = o;
        q.Fukasa.clear();
        q.LabelX = 19500;
        q.LabelY = 19500;
        q.edges.clear();
        for (const qrt95::LineArc& e : region(18000, 18500, 21000, 20500))
            q.edges.push_back({e});
        d.SouHoriArea = {o, q};
        qrt95::NGRAreaRec n;
        n.Name = QStringLiteral("01+F1-F1");
        n.Fukasa = QStringLiteral("950");
        n.Col = 0x00C0FF;
        n.edges = region(15000, 9000, 17000, 11000);
        d.NGRArea = {n};
        ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::NegiriZuNbFile_WritePath(qrt95::JobFilePath(qrt95::NegiriZuNbFileName()), {12}, qrt95::MayRewrite::Yes));

        open();
        w->MnuToUp->click();
        ASSERT_EQ(w->Kai, 2);
        EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GL-300");
        EXPECT_TRUE(w->ComPaint->Visible());
        EXPECT_TRUE(w->MnuDokojiPrint->Enabled());
        EXPECT_TRUE(w->MnuDmSKTR->Enabled());
        EXPECT_EQ(w->Drawn.NGRZuNb, std::vector<int16_t>{12});
        EXPECT_EQ(w->Drawn.textColour, 0xFF00FF);
        QMenuBar* bar = w->menuBar();
        for (QAction* a : bar->actions())   // every menu title on the bar, none behind its overflow
            if (a->isVisible()) {
                EXPECT_LT(bar->actionGeometry(a).right(), bar->width()) << a->text().toStdString();
            }
        testsupport::shot(*w, QStringLiteral("earth_plan_%1").arg(screen.width()));
        vbui::Forms::reset();
        w = nullptr;
    }
}

} // namespace
