// The drawing print: the floor grid and its marks, the drawings of a cell, the plan printers on
// a recorded page, and the window printing a job into PDF files.
#include "print/frm_insatu.h"
#include "print/insatu_logic.h"
#include "print/insatu_plans.h"

#include "insatu_job.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/window_job_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include "support/want_texts.h"

using namespace insatu;
using namespace insatutest;

namespace {

SheetFlags flagsOf(std::initializer_list<std::pair<int, int>> kindFloor)
{
    SheetFlags f{};
    for (auto [kind, kai] : kindFloor)
        f[size_t(kind)][size_t(kai)] = 1;
    return f;
}

enum { KISO = 0, DOMA = 3, COLM = 6, BEAM = 7, SLAB = 8, WALL = 9 };

// A job of three floors: rows header, 04 .. 01 and 00; 04 is the top row.
TEST(InsatuGrid, CellsAreMarkedByTheKindsOfTheirGroup)
{
    constexpr int rows = 6;
    struct Case {
        int kind, kai, col;
        bool marked;
    } cases[] = {
        {KISO, 0, kColKiso, true},   {SLAB, 0, kColKiso, true},   {SLAB, 2, kColKiso, false},
        {DOMA, 2, kColKiso, true},   {COLM, 2, kColKutai, true},  {WALL, 3, kColKutai, true},
        {COLM, 4, kColKutai, false}, {COLM, 4, kColParapet, true}, {BEAM, 4, kColParapet, false},
        {COLM, 3, kColParapet, false}, {KISO, 4, kColKiso, false}, {COLM, 0, kColKutai, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell_HasData(flagsOf({{c.kind, c.kai}}), rows, c.kai, c.col), c.marked)
            << "kind " << c.kind << " KaiNo " << c.kai << " column " << c.col;

    CellMarks marks{};
    EXPECT_FALSE(CellMarks_Set(marks, SheetFlags{}, rows));
    marks[1][kColKutai] = 1;   // a mark once set stays
    EXPECT_TRUE(CellMarks_Set(marks, flagsOf({{KISO, 0}}), rows));
    EXPECT_EQ(marks[0][kColKiso], 1);
    EXPECT_EQ(marks[1][kColKutai], 1);
}

TEST(InsatuGrid, DrawingsOfACellAndTheirTitles)
{
    qrt95::jobSettings().KaiName(3) = QStringLiteral("2");
    const auto kiso = Cell_Drawings(0, kColKiso);
    ASSERT_EQ(kiso.size(), 2u);
    EXPECT_EQ(kiso[0].kind, DrawingKind::FoundationPlan);
    EXPECT_EQ(kiso[0].title, QStringLiteral("00層 独立基礎･べた基礎･布基礎･基礎壁伏図"));
    EXPECT_EQ(kiso[1].title, QStringLiteral("00層 基礎柱･地中梁･スラブ伏図"));
    const auto kutai = Cell_Drawings(3, kColKutai);
    ASSERT_EQ(kutai.size(), 2u);
    EXPECT_EQ(kutai[0].title, QStringLiteral("03層(2階)平面図"));
    EXPECT_EQ(kutai[0].heading, QStringLiteral("03層(2階)平面図 印刷中"));
    EXPECT_EQ(kutai[1].kind, DrawingKind::FramePlan);
    EXPECT_EQ(kutai[1].title, QStringLiteral("03層(2階)躯体図"));
    const auto parapet = Cell_Drawings(12, kColParapet);
    ASSERT_EQ(parapet.size(), 1u);
    EXPECT_EQ(parapet[0].kind, DrawingKind::FloorPlan);
    EXPECT_EQ(parapet[0].title, QStringLiteral("12層(階)平面図"));
    EXPECT_TRUE(Cell_Drawings(3, 1).empty());
    EXPECT_EQ(Run_Caption(0, kColKiso, QStringLiteral("現場")), QStringLiteral("00層 基礎印刷 工事名(現場)"));
    EXPECT_EQ(Cell_Question(7, kColParapet),
              QStringLiteral("07層のﾊﾟﾗﾍﾟｯﾄ壁、増築柱を印刷します。プリンタの準備をして下さい"));
}

TEST(InsatuGrid, NamesOfStripsAndVoidSlabs)
{
    for (const char* n : {"f1", "f3", "fa"})
        EXPECT_TRUE(WallStrip_Name(QString::fromLatin1(n))) << n;
    for (const char* n : {"fg1", "fb2", "F1", "CFG1"})
        EXPECT_FALSE(WallStrip_Name(QString::fromLatin1(n))) << n;
    EXPECT_EQ(VoidSlab_Label(QStringLiteral("VS1-150@500*90")), QStringLiteral("VS1-150@500"));
    EXPECT_EQ(VoidSlab_Label(QStringLiteral("VS1-150@500")), QStringLiteral("VS1-150@500"));
}

// The plan printers on a recorded printer page.
class InsatuPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJobFolder(QStringLiteral("\\data\\d8e_001_印刷"), QStringLiteral("印刷テスト"));
        qrt95::planView().ZuScale = 150;
        vbui::setPrinter(&paper);
    }
    void TearDown() override { vbui::setPrinter(nullptr); }

    QStringList texts() const { return paper.texts(); }
    const vbui::Primitive* textAt(const QString& t) const
    {
        for (const vbui::Primitive& p : paper.primitives())
            if (p.kind == vbui::Primitive::Text && p.text == t)
                return &p;
        return nullptr;
    }
    // Lines of a pen width (in printer pixels of a width factor) from a to b in either direction.
    int linesBetween(QPointF a, QPointF b, double width) const
    {
        int n = 0;
        const int px = qrt95::Print_PenPixels(width);
        for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Line)) {
            const QPointF s(p.v[0], p.v[1]), e(p.v[2], p.v[3]);
            if (p.drawWidth == px && ((s == a && e == b) || (s == b && e == a)))
                ++n;
        }
        return n;
    }

    // A text's top left: the point + (fx w, fy h), w and h its size on the printer at `size`.
    void expectTextAt(const char* text, double px, double py, double fx, double fy, double size = 5)
    {
        const QString t = QString::fromUtf8(text);
        const vbui::Primitive* p = textAt(t);
        ASSERT_NE(p, nullptr) << text;
        EXPECT_EQ(p->fontSize, size) << text;
        paper.setFontSize(size);
        const double w = std::fabs(paper.TextWidth(t)), h = std::fabs(paper.TextHeight(t));
        EXPECT_NEAR(p->v[0], px + fx * w, 0.5) << text;
        EXPECT_NEAR(p->v[1], py + fy * h, 0.5) << text;
    }
    int circlesAt(QPointF c, double r, double width) const
    {
        int n = 0;
        for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Circle))
            if (QPointF(p.v[0], p.v[1]) == c && std::fabs(p.v[2] - r) < 0.5 &&
                p.drawWidth == qrt95::Print_PenPixels(width))
                ++n;
        return n;
    }

    vbui::RecordingSurface paper{QSize(7016, 4961), 600};
};

TEST_F(InsatuPlans, FoundationPlanLabelsEveryFootingStripAndWallByItsGroup)
{
    writePlans();
    PlanSheet sheet(5, false);
    FoundationPlan_Print(sheet, 0);
    const QStringList t = texts();
    for (const char* s : {"F1(№3)", "(№1)", "f1(№2)", "f1基礎壁№1", "MAT1", "C1", "C2"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The footing's label two thirds of the way from the listed point to its lower-left corner.
    const vbui::Primitive* f = textAt(QStringLiteral("F1(№3)"));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->v[0], 3000 - 2.0 / 3 * 1000, 0.5);
    EXPECT_NEAR(f->v[1], 3000 - 2.0 / 3 * 1000, 0.5);
    // The wall on strip f1 as a heavy band between the feet of the strip's axis ends.
    EXPECT_EQ(linesBetween({3300, 6075}, {8700, 6075}, 4), 1);
    EXPECT_EQ(linesBetween({3300, 6075}, {3300, 5925}, 4), 1);
    // The strip's closed ends, code 0 on both.
    EXPECT_EQ(linesBetween({8700, 6300}, {8700, 5700}, 2), 1);
    EXPECT_TRUE(sheet.notes().isEmpty()) << sheet.notes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(InsatuPlans, StripsThePlanWindowCannotDrawAreLeftOut)
{
    CfKisoRec bent;
    bent.CftName = QStringLiteral("f2");
    bent.CftSrc = 1;
    bent.CftAxis = {5000, 5000, -300, 0, 90};   // negative radius: not drawn on the plan
    bent.CftS1 = {5000, 5000, 300, 0, 90};
    bent.CftS2 = {5000, 5000, 600, 0, 90};
    CfKisoRec badSide = bent;
    badSide.CftAxis = {5000, 5000, 450, 0, 90};
    badSide.CftS1.R = -300;
    WallRec w;
    w.L1 = {5000, 5000, 400, 0, 90};
    w.L2 = {5000, 5000, 500, 0, 90};
    PlanSheet sheet(5, false);
    StripFootings_Print(sheet, {bent, badSide}, {w});
    // The first prints its two side arcs but neither ties nor wall band; the second nothing.
    EXPECT_EQ(paper.ofKind(vbui::Primitive::Circle).size(), 2u);
    for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Circle))
        EXPECT_NE(p.drawWidth, qrt95::Print_PenPixels(4));
}

TEST_F(InsatuPlans, DrawingNumbersBeyondTheTablesAreNamedNotPrinted)
{
    std::vector<ZuNbType> many(400, ZuNbType{{1, 5000, 5000}});
    zuNb(ZuNbFile::KSbeam, 1, many);
    PlanSheet sheet(5, false);
    const auto read = DrawingNumbers_Read(sheet, ZuNbFile::KSbeam, 1, 384, 32767, true);
    EXPECT_EQ(read.size(), 384u);
    ASSERT_EQ(sheet.notes().size(), 1);
    EXPECT_TRUE(sheet.notes()[0].contains(QStringLiteral("KSbeamZuNb01.d8e")));

    PlanSheet quiet(5, false), told(5, false);
    EXPECT_TRUE(DrawingNumbers_Read(quiet, ZuNbFile::Beam, 3, 999, 32767, false).empty());
    EXPECT_TRUE(quiet.notes().isEmpty());
    DrawingNumbers_Read(told, ZuNbFile::Beam, 3, 999, 32767, true);
    ASSERT_EQ(told.notes().size(), 1);
    EXPECT_TRUE(told.notes()[0].contains(QStringLiteral("BeamZuNb03.d8e")));

    // A damaged file keeps the groups before the fault.
    writeJobFile(QStringLiteral("WallZuNb02.d8e"), {QStringLiteral("3"), QStringLiteral("1"),
                                                    QStringLiteral("1,100,200"), QStringLiteral("2"),
                                                    QStringLiteral("x,1,1")});
    PlanSheet damaged(5, false);
    const auto part = DrawingNumbers_Read(damaged, ZuNbFile::Wall, 2, 999, 32767, true);
    ASSERT_GE(part.size(), 1u);
    EXPECT_EQ(part[0].size(), 1u);
    EXPECT_EQ(damaged.notes().size(), 1);
}

TEST_F(InsatuPlans, FrameLevelSlabNumbersStandAtTheirSlabs)
{
    writePlans();
    // Slab 2 of the ground-slab file is a void slab; slab 9 is not on the plan.
    zuNb(ZuNbFile::Doma, 0, {{{2, 0, 0}, {9, 0, 0}}});
    PlanSheet sheet(5, false);
    FoundationFramePlan_Print(sheet, 0);
    const QStringList t = texts();
    for (const char* s : {"FG1", "Slb№1", "Slb№2", "梁№1", "VS1-150@500", "S1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    const vbui::Primitive* n = textAt(QStringLiteral("Slb№2"));
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->v[1], 4500, 0.5);   // the void slab's label point, not the file's (0, 0)
    const vbui::Primitive* beam = textAt(QStringLiteral("梁№1"));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->color, kRed);
    ASSERT_EQ(sheet.notes().size(), 1);
    EXPECT_TRUE(sheet.notes()[0].contains(QStringLiteral("DomaZuNb00.d8e")));
}

TEST_F(InsatuPlans, FloorPlanPlacesItsTextsAndOutlinesOnTheStorey)
{
    writePlans();
    // A round column whose label point is off its circle's centre.
    ColumnRec c3 = column(QStringLiteral("C3"), 15000, 3000, 1);
    c3.Y = 3600;
    TogoClum_Write(JobFilePath(ClmTogoFileName(1)), {column(QStringLiteral("C1"), 3000, 3000, 0),
                                                     column(QStringLiteral("C2"), 9000, 3000, 1), c3}, qrt95::MayRewrite::Yes);
    zuNb(ZuNbFile::Clm, 1, {{{1, 3000, 2500}}, {{7, 9000, 2500}, {8, 15000, 2500}, {9, 20000, 2500}}});
    // A deduction type of the wall sheet: a place without an element and without a point.
    zuNb(ZuNbFile::Wall, 1, {{{1, 6000, 6500}}, {{0, 0, 0}}});
    PlanSheet sheet(5, false);
    FloorPlan_Print(sheet, 1);
    EXPECT_FALSE(texts().contains(QStringLiteral("w№2")));

    expectTextAt("+350", 12000, 8000, -0.45, 0.45);
    expectTextAt("AW", 5000, 7500, -0.5, -0.1, 7);
    expectTextAt("3", 5000, 7500, -0.5, 1.1, 7);
    expectTextAt("C1", 3000, 3000, -0.45, 0.9);
    expectTextAt("C3", 15000, 3600, -0.45, 0.9);
    expectTextAt("№1", 3000, 2500, -0.45, 0);
    expectTextAt("w№1", 6000, 6500, -0.45, 0.5);
    // The second group's three places, whatever element numbers they hold.
    QVector<double> twos;
    for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Text))
        if (p.text == QStringLiteral("№2"))
            twos << p.v[1];
    EXPECT_EQ(twos.size(), 3);

    // The opening: its circle and diameter, and the leader from the symbol to the wall.
    EXPECT_EQ(circlesAt({5000, 7500}, 3 * 150, 2), 1);
    EXPECT_EQ(linesBetween({4550, 7500}, {5450, 7500}, 2), 1);
    EXPECT_EQ(linesBetween({5000, 7500}, {5000, 6075}, 1), 1);
    // Columns: the square's four edges, the round ones as circles about their squares' middles.
    EXPECT_EQ(linesBetween({2700, 2700}, {3300, 2700}, 2), 1);
    EXPECT_EQ(circlesAt({9000, 3000}, 300, 2), 1);
    EXPECT_EQ(circlesAt({15000, 3000}, 300, 2), 1);
    // The wall as a closed outline; the boundary line thin.
    EXPECT_EQ(linesBetween({3300, 6075}, {8700, 6075}, 2), 1);
    EXPECT_EQ(linesBetween({3300, 6075}, {3300, 5925}, 2), 1);
    EXPECT_EQ(linesBetween({8700, 6075}, {8700, 5925}, 2), 1);
    EXPECT_EQ(linesBetween({2000, 12000}, {16000, 12000}, 1), 1);
    EXPECT_TRUE(sheet.notes().isEmpty()) << sheet.notes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(InsatuPlans, FramePlanPlacesItsTextsAndOutlinesOnTheStorey)
{
    writePlans();
    // Storey 01: walls of floor 01, the rest of floor 02, the columns of both.
    TogoClum_Write(JobFilePath(ClmTogoFileName(1)), {column(QStringLiteral("C9"), 20000, 3000, 0)}, qrt95::MayRewrite::Yes);
    zuNb(ZuNbFile::Slab, 1, {{{2, 0, 0}}, {{9, 0, 0}}, {{1, 0, 0}, {1, 50, 50}}});
    zuNb(ZuNbFile::Doma, 1, {{{1, 0, 0}}});
    PlanSheet sheet(5, false);
    FramePlan_Print(sheet, 1);

    expectTextAt("+350", 12000, 8000, -0.45, 0.45);
    expectTextAt("G1", 6000, 3000, -0.45, 0.9);
    expectTextAt("S1", 6000, 4500, -0.45, 0.9);
    expectTextAt("VS1-150@500", 12000, 4500, -0.45, 0.9);
    // Slab numbers at their slabs' label points, not at the files' points; beam numbers at theirs.
    expectTextAt("№1", 12000, 4500, -0.45, 0);
    expectTextAt("№2", 6000, 2400, -0.45, 0);
    expectTextAt("№3", 6000, 4500, -0.45, 0);
    EXPECT_EQ(texts().count(QStringLiteral("№3")), 2);
    // A round column's name centred on its circle; the column of the floor below is there too.
    expectTextAt("C1", 3000, 3000, -0.45, 0.5);
    expectTextAt("C2", 9000, 3000, -0.45, 0.5);
    expectTextAt("C9", 20000, 3000, -0.45, 0.5);
    EXPECT_EQ(circlesAt({9000, 3000}, 300, 2), 1);

    // Walls and slab edges thin, beams heavy.
    EXPECT_EQ(linesBetween({3300, 6075}, {8700, 6075}, 1), 1);
    EXPECT_EQ(linesBetween({3300, 3200}, {8700, 3200}, 2), 1);
    EXPECT_EQ(linesBetween({3300, 3200}, {3300, 2800}, 2), 1);
    EXPECT_EQ(linesBetween({8700, 3200}, {8700, 5925}, 1), 1);
    EXPECT_EQ(linesBetween({2000, 12000}, {16000, 12000}, 1), 1);
    // The void slab gets no outline of its own.
    EXPECT_EQ(linesBetween({9300, 3200}, {14700, 3200}, 1), 0);
    // Slab 9 is not on the plan: named, not printed at (0, 0); the beams' "№2" is the only one.
    EXPECT_EQ(texts().count(QStringLiteral("№2")), 1);
    ASSERT_EQ(sheet.notes().size(), 1);
    EXPECT_TRUE(sheet.notes()[0].contains(QStringLiteral("SlabZuNb01.d8e")));
}

// The window on a job folder, printing into PDF files.
class InsatuWindow : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\d8e_001_印刷"), QStringLiteral("印刷テスト"), 27);
        qrt95::planView().ZuScale = 150;
        writePlans();
        qrt95::clearStepWindows();
        FrmINSATU::registerWindow();
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
        qrt95::openStepWindow(27);
        w = dynamic_cast<FrmINSATU*>(vbui::Forms::find(FrmINSATU::kName));
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        qrt95::clearStepWindows();
        testsupport::UiTest::TearDown();
    }
    QStringList pdfTexts() const
    {
        QStringList r;
        for (const QString& p : testsupport::printedPdfs())
            r << testsupport::pdfText(p).replace(QChar(0x00B7), QChar(0xFF65));   // pdftotext's reading of "･"
        return r;
    }

    // With FRAMEQS_SHOTS naming a folder, the screen as it stands and the printed PDFs (for
    // looking at, not checked).
    static void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 800)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/insatu-") + name +
                                                             QStringLiteral(".png"));
        int n = 0;
        for (const QString& pdf : testsupport::printedPdfs())
            QFile::copy(pdf, dir + QStringLiteral("/insatu-%1-%2.pdf").arg(name).arg(++n));
    }

    FrmINSATU* w = nullptr;
};

TEST_F(InsatuWindow, GridShowsTheFloorsAndMarksTheCellsWithSheets)
{
    vbui::FlexGrid& g = *w->PrintIFMgrid;
    ASSERT_EQ(g.Rows(), 7);   // four floors, the top row and the foundations
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("00層"));
    EXPECT_EQ(g.TextMatrix(6, 1), QStringLiteral("基礎"));
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("B1階"));
    EXPECT_EQ(g.TextMatrix(6, kColKiso), want::kInsatuMark);
    EXPECT_EQ(g.TextMatrix(5, kColKutai), want::kInsatuMark);
    EXPECT_EQ(g.TextMatrix(1, kColParapet), want::kInsatuMark);
    EXPECT_EQ(g.TextMatrix(1, kColKutai), QString());
    // Right after opening the foundations cell is current; an unmarked cell disables printing.
    EXPECT_EQ(g.Row(), 6);
    EXPECT_EQ(g.Col(), kColKiso);
    EXPECT_TRUE(w->comPrintBuiKettei->vbui::Control::Enabled());
    testsupport::clickCell(g, 4, kColKutai);
    EXPECT_FALSE(w->comPrintBuiKettei->vbui::Control::Enabled());
    const double span = w->comPrintCanSel->Left() + w->comPrintCanSel->Width() - w->comPrintBuiKettei->Left();
    EXPECT_NEAR(span, g.Width(), 30);
    // Headers and floor labels centred.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{6, 0}, std::pair{5, 1}}) {
        g.setRow(r);
        g.setCol(c);
        EXPECT_EQ(g.CellAlignment(), vbui::flexAlignCenterCenter) << r << ", " << c;
    }
}

TEST_F(InsatuWindow, EveryFloorOfATwentyFiveFloorJobShowsOnA768PixelScreen)
{
    vbui::Forms::reset();
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    QStringList settings{QStringLiteral(R"("1","1","0","4","40*35*20","40","35","20")"),
                         QStringLiteral(R"("0","","2","21","2")")};
    for (int f = 1; f <= 25; ++f)
        settings << QStringLiteral(R"("%1","3200")").arg(f);
    writeJobFile(QStringLiteral("VuvSyoki.d8e"), settings);
    qrt95::openStepWindow(27);
    w = dynamic_cast<FrmINSATU*>(vbui::Forms::find(FrmINSATU::kName));
    ASSERT_NE(w, nullptr);
    const vbui::FlexGrid& g = *w->PrintIFMgrid;
    ASSERT_EQ(g.Rows(), 28);
    EXPECT_GE(w->Top(), 0);
    EXPECT_LE(w->Top() + w->Height(), vbui::Screen::Height());
    // The last row (the foundations) and the buttons below the grid inside the window.
    EXPECT_LE(g.Rows() * g.RowHeight(0), g.Height());
    EXPECT_LE(g.Top() + g.Height(), w->comPrintBuiKettei->Top());
    EXPECT_LE(w->comPrintBuiKettei->Top() + w->comPrintBuiKettei->Height(), w->ScaleHeight());
    shot(QStringLiteral("grid25"));
}

TEST_F(InsatuWindow, FullRunPrintsEveryDrawingOfEveryMarkedCellAsItsOwnDocument)
{
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->comAllAllFlr, QPoint(5, 5));
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 5);
    const char* const expected[5][6] = {
        {"00層 独立基礎･べた基礎･布基礎･基礎壁伏図", "F1(№3)", "f1(№2)", "f1基礎壁№1", "MAT1", "(№1)"},
        {"00層 基礎柱･地中梁･スラブ伏図", "Slb№2", "梁№1", "FG1", "VS1-150@500", "C2"},
        {"01層(B1階)平面図", "w№1", "№2", "AW", "+350", "C1"},
        {"01層(B1階)躯体図", "G1", "№2", "VS1-150@500", "S1", "C2"},
        {"05層(", "階)平面図", "工事名称", "印刷テスト", "縮尺=1/150", "X1"},
    };
    for (int i = 0; i < 5; ++i)
        for (const char* s : expected[i])
            EXPECT_TRUE(pages[i].contains(QString::fromUtf8(s))) << "page " << i + 1 << ": " << s;
    EXPECT_FALSE(w->printing());
    EXPECT_TRUE(w->comKillPrintJob->vbui::Control::Visible());
    EXPECT_TRUE(w->PrintIFMgrid->vbui::Control::Visible());
    EXPECT_FALSE(w->Picture1->vbui::Control::Visible());
    // the caption and the heading no longer name the last cell printed
    EXPECT_EQ(w->Caption(), QStringLiteral("zize 躯体伏図印刷  工事名(") + qrt95::jobContext().KojiMei + QLatin1Char(')'));
    EXPECT_EQ(w->InsatuMidasiLabel->Caption(), QStringLiteral("図面印刷"));
    shot(QStringLiteral("fullrun"));
    // Nothing is written into the job folder.
    EXPECT_FALSE(qrt95::JobFileExists(QStringLiteral("LineA.d8e")));
}

TEST_F(InsatuWindow, AMissingDrawingNumberFileIsNamedOnThePageAndAfterTheRun)
{
    QFile::remove(testsupport::localPath(JobFilePath(QStringLiteral("WallZuNb01.d8e"))));
    testsupport::clickCell(*w->PrintIFMgrid, 5, kColKutai);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    testsupport::click(w->comPrintBuiKettei, QPoint(5, 5));
    const auto& records = testsupport::dialogs().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, QStringLiteral("01層の躯体伏図を印刷します。プリンタの準備をして下さい"));
    EXPECT_TRUE(records[1].text.contains(QStringLiteral("WallZuNb01.d8e")));
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("WallZuNb01.d8e")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("w№1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("№2")));   // the column numbers still print
}

// An openings file with a value its reader could not read (an opening's symbol place too large
// for its field, or its point no number holds), or cut before the openings its count gives: the
// floor plan prints the openings read whole and leaves that one out, naming the value (its plan,
// opening and field, as the calculations name it) or the file on the page and after the run.
TEST_F(InsatuWindow, AnOpeningsValueItsFileCannotReadIsNamedOnThePageAndAfterTheRun)
{
    const QString good = QStringLiteral("5000,6075,5000,7500,\"AW\",\"3\",\"W15\"");
    const struct Case {
        const char* what;
        QStringList lines;
        QString named;
    } cases[] = {
        {"a symbol place too large",
         {"2", good, "6000,6075,1E+39,7500,\"SD\",\"9Z\",\"W15\""},
         QStringLiteral("建具伏図(Door01.d8e)の建具<SD9Z>の記号位置 1E+39 を読めないため、その建具は印刷していません")},
        {"a point no number holds",
         {"2", good, "1e999,6075,6000,7500,\"SD\",\"9Z\",\"W15\""},
         QStringLiteral("建具伏図(Door01.d8e)の建具<SD9Z>の位置 1e999 を読めないため、その建具は印刷していません")},
        {"a file cut short",
         {"3", good},
         QStringLiteral("建具伏図 Door01.d8e は全部は読めないため、読めなかった建具は印刷していません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::dialogs().reset();
        const qsizetype printed = testsupport::printedPdfs().size();
        testsupport::writeCp932File(JobFilePath(QStringLiteral("Door01.d8e")), c.lines);
        testsupport::clickCell(*w->PrintIFMgrid, 5, kColKutai);
        testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
        testsupport::click(w->comPrintBuiKettei, QPoint(5, 5));
        const auto& records = testsupport::dialogs().records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_TRUE(records[1].text.contains(QStringLiteral("01層(B1階)平面図: ")));
        EXPECT_TRUE(records[1].text.contains(c.named)) << records[1].text.toStdString();
        EXPECT_EQ(records[1].text.count(QStringLiteral("建具")), c.named.count(QStringLiteral("建具")));
        const QStringList pages = pdfTexts().mid(printed);
        ASSERT_EQ(pages.size(), 2);   // the floor plan, then the frame plan
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Door01.d8e")));
        // the opening left out: its number on the page only where the note names it
        EXPECT_EQ(pages[0].count(QStringLiteral("9Z")), c.named.count(QStringLiteral("9Z")));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("AW")));   // the opening read whole still prints
    }
}

TEST_F(InsatuWindow, StopEndsTheRunAtTheNextElementLeavingCompleteDocuments)
{
    QTimer stopper;
    bool refused = false;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!w->InsatuMidasiLabel->Caption().contains(QStringLiteral("基礎柱")))
            return;
        stopper.stop();
        shot(QStringLiteral("printing"));
        testsupport::click(w->comPrintStop, QPoint(5, 5));
        // The grid and buttons are back, but a second run and closing wait for this one.
        testsupport::click(w->comAllAllFlr, QPoint(5, 5));
        testsupport::click(w->comPrintCanSel, QPoint(5, 5));
        refused = vbui::Forms::find(FrmINSATU::kName) == w && w->printing();
    });
    stopper.start(0);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->comAllAllFlr, QPoint(5, 5));
    EXPECT_TRUE(refused);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("独立基礎･べた基礎･布基礎･基礎壁伏図")));
    EXPECT_FALSE(w->printing());
    EXPECT_FALSE(w->comKillPrintJob->vbui::Control::Visible() && w->Picture1->vbui::Control::Visible());
}

TEST_F(InsatuWindow, CloseReturnsToTheStartWindowAndClearsTheSheetChoice)
{
    qrt95::runState().EditBuiKind = 3;
    qrt95::runState().EditKaiNo = 2;
    testsupport::click(w->comPrintCanSel, QPoint(5, 5));
    EXPECT_EQ(vbui::Forms::find(FrmINSATU::kName), nullptr);
    EXPECT_NE(vbui::Forms::find(qrt95::kStartWindowName), nullptr);
    EXPECT_EQ(qrt95::runState().EditBuiKind, 0);
    EXPECT_EQ(qrt95::runState().EditKaiNo, 0);
}

} // namespace
