// The excavation plan and the fill plan printed from the earthwork window's print panel, read back
// from their PDFs: titles, the current-GL note, drawing numbers and labels; copies, a copies text
// that is no number, a failing printer and the stop; a region deleted before a print. And the
// values the prints work out apart from the printer.
#include "earthwork/frm_dokoji.h"
#include "earthwork/print/earth_plan_print.h"
#include "earthwork/print/earth_print_panel.h"
#include "platform/core/vb_error.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/grid/dim_text.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "platform/ui/screen.h"
#include "support/list_page_shots.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QProcess>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include "support/recorded_texts.h"
#include "support/want_texts.h"

namespace {

using earthwork::EarthPrintPanel;
using earthwork::FrmDokoji;

// ---- values ----

TEST(EarthPlanPrintValues, SizesDepthsNamesAndTitles)
{
    struct Size {
        float zu, member, region;
    };
    for (const Size& s : {Size{150, 5, 5}, Size{299, 5, 5}, Size{300, 3, 4}, Size{399, 3, 4}, Size{400, 3, 3},
                          Size{499, 3, 3}, Size{500, 1.5f, 3}}) {
        EXPECT_EQ(earthwork::EarthPrint_MemberSize(s.zu), s.member) << s.zu;
        EXPECT_EQ(earthwork::EarthPrint_RegionSize(s.zu), s.region) << s.zu;
    }
    EXPECT_EQ(earthwork::EarthPlan_PrintTitle("1", want::kNGRPlanTitle), "1階 根切り計画図");
    EXPECT_EQ(earthwork::EarthPrint_RegionName("01+F1-F1"), "F1");
    EXPECT_EQ(earthwork::EarthPrint_RegionName("F1"), "F1");
    EXPECT_EQ(earthwork::EarthPrint_RegionName("01+F1-ABCDEFGHIJKL"), "ABCDEFGHIJ");
    struct Depth {
        double gl, soko;
        const char* depth;
        const char* region;
        const char* member;
    };
    for (const Depth& d : {Depth{-200, 0, "1500", "現GL-1500", "現GL-1500"}, Depth{0, 0, "1500", "GL-1500", "GL-1500"},
                           Depth{-200, 1200, "1500", "総底-1500", "総底-1500"}, Depth{0, 0, "0", "現GL+0", ""}}) {
        EXPECT_EQ(earthwork::EarthPrint_RegionDepth(d.gl, d.soko, d.depth), QString::fromUtf8(d.region));
        EXPECT_EQ(earthwork::EarthPrint_MemberDepth(d.gl, d.soko, d.depth), QString::fromUtf8(d.member));
    }
    EXPECT_EQ(earthwork::EarthPrint_FillLabel(3, "№3-01+DS1"), "[№3]DS1");
    EXPECT_EQ(earthwork::EarthPrint_FillLabel(1, "DS12345678901"), "[№1]DS12345678");
}

TEST(EarthPlanPrintValues, FillColoursByHeight)
{
    std::vector<qrt95::MoridoAreaRec> r(4);
    r[0].Atusa = "300";
    r[1].Atusa = "500";
    r[2].Atusa = "300";
    r[3].Atusa = "300.0";   // another text, another height
    EXPECT_EQ(earthwork::EarthPrint_FillColours(r), (std::vector<int32_t>{0xFF00FF, 0x80FF, 0xFF00FF, 0xFF8080}));
    std::vector<qrt95::MoridoAreaRec> many(37);
    for (size_t i = 0; i < many.size(); ++i)
        many[i].Atusa = QString::number(i + 1);
    const std::vector<int32_t> c = earthwork::EarthPrint_FillColours(many);
    EXPECT_EQ(c[16], 0xFF00FF) << "entry 17 repeats the colour of entry 1";
    EXPECT_EQ(c[35], 0xFFFFFF);
    EXPECT_EQ(c[36], 0) << "the 37th height gets black";
}

TEST(EarthPlanPrintValues, CopiesTexts)
{
    struct Case {
        const char* text;
        std::optional<int16_t> copies;
    };
    for (const Case& c : {Case{"1", 1}, Case{"0", 1}, Case{"3", 3}, Case{" 2 ", 2}, Case{"2.5", 2}, Case{"3.5", 4},
                          Case{"３", 3}, Case{"-1", -1}, Case{"", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"2枚", std::nullopt}, Case{"40000", std::nullopt}})
        EXPECT_EQ(earthwork::EarthPrint_Copies(QString::fromUtf8(c.text)), c.copies) << c.text;
}

// ---- the layers on a recorded page ----

std::vector<qrt95::LineArc> rect4(float x1, float y1, float x2, float y2);

// A page of 30 m x 20 m at 1:150, y up, with a small floor: a ground beam outside the region and
// one inside it, a strip footing, a buried-structure figure, an excavation region.
struct LayerPage : ::testing::Test {
    vbui::RecordingSurface page{QSize(900, 600)};
    qrt95::EarthDrawSheet sheet{page, qrt95::EarthMode::Paper, 150, 1};
    qrt95::EarthPlan plan;
    qrt95::EarthworkState state;
    earthwork::EarthPlanPrintInput in;
    std::vector<int> bar;
    earthwork::EarthPlanPrintRun run;

    void SetUp() override
    {
        qrt95::jobSettings().KaiName(1) = QStringLiteral("1");
        page.setScaleWidth(30000);
        page.setScaleHeight(-20000);
        page.setScaleLeft(0);
        page.setScaleTop(20000);
        sheet.setTwipsPerPixel(2.4);
        auto beam = [](const QString& name, float y) {
            qrt95::KisoBeamRec b;
            b.Name = name;
            b.Cen = {2000, y, 0, 8000, y};
            b.Men1 = {2000, y - 200, 0, 8000, y - 200};
            b.Men2 = {2000, y + 200, 0, 8000, y + 200};
            b.DepthText = QStringLiteral("800");
            return b;
        };
        plan.Kai = 1;
        plan.KisoBeam = {beam(QStringLiteral("01+FG1"), 3000), beam(QStringLiteral("01+FG9"), 12000)};
        qrt95::NunoKisoRec st;
        st.Name = QStringLiteral("01+f1");
        st.Cen = {12000, 2000, 0, 12000, 8000};
        st.Men1 = {11700, 2000, 0, 11700, 8000};
        st.Men2 = {12300, 2000, 0, 12300, 8000};
        st.DepthText = QStringLiteral("600");
        plan.NunoKiso = {st};
        qrt95::MysetuAreaRec m;
        m.Fukasa = QStringLiteral("2000");
        m.LabelX = 22000;
        m.LabelY = 5000;
        m.edges = rect4(20000, 3000, 24000, 7000);
        state.MysetuArea = {m};
        qrt95::NGRAreaRec r;
        r.Name = QStringLiteral("01+P1-P1");
        r.Fukasa = QStringLiteral("950");
        r.edges = rect4(1000, 10000, 9000, 14000);
        state.NGRArea = {r};
        in.plan = &plan;
        in.state = &state;
        in.zuNb = {4};
        run.page = &sheet;
        run.progress = [this](int v) { bar.push_back(v); };
    }
    // The lines drawn on the page that lie on the buried figure's left edge.
    int buriedEdgeLines() const
    {
        int n = 0;
        for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line))
            if (p.v[0] == 20000 && p.v[2] == 20000)
                ++n;
        return n;
    }
    // The texts wanted are printed, no label over another and no white box over another label.
    void expectLabelsApart(const QStringList& wanted)
    {
        const std::vector<testsupport::RecordedText> texts = testsupport::recordedTexts(page);
        QStringList printed;
        for (const testsupport::RecordedText& t : texts)
            printed << t.text;
        for (const QString& w : wanted)
            EXPECT_TRUE(printed.contains(w)) << w.toStdString() << " not printed";
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].overlaps(texts[j]))
                    << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
        for (const testsupport::RecordedText& w : testsupport::recordedFilledBoxes(page))
            for (const testsupport::RecordedText& t : texts) {
                const bool own = std::fabs(w.left - t.left) < 0.5 && std::fabs(w.top - t.top) < 0.5;
                EXPECT_TRUE(own || !w.overlaps(t)) << "a white box over " << t.text.toStdString();
            }
    }
    int textColour(const QString& t) const
    {
        for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Text))
            if (p.text == t)
                return p.color;
        return -1;
    }
};

TEST_F(LayerPage, TheExcavationPlansLayersInTheirColours)
{
    earthwork::Earth_NGRPlan_Layers(run, in);
    EXPECT_EQ(bar, (std::vector<int>{10, 30, 50, 60, 70, 80, 90, 100}));
    const QStringList t = page.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("現GLは、設計GLと同じ")));
    EXPECT_TRUE(t.contains(QStringLiteral("(1)FG1")));
    EXPECT_FALSE(t.contains(QStringLiteral("(1)FG9"))) << "a beam in a region is labelled by the region";
    EXPECT_FALSE(t.contains(QStringLiteral("GL-800"))) << "a beam outside overall excavations prints no depth";
    EXPECT_EQ(textColour(QStringLiteral("(1)f1")), 0xFFFF00) << "strip labels in cyan";
    EXPECT_EQ(textColour(QStringLiteral("GL-600")), 0xFFFF00);
    EXPECT_EQ(textColour(QStringLiteral("(1)FG1")), 0);
    EXPECT_EQ(textColour(QStringLiteral(" №4")), 0x0000FF);
    EXPECT_EQ(textColour(QStringLiteral("P1")), 0);
    EXPECT_EQ(textColour(QStringLiteral("GL-950")), 0);
    EXPECT_EQ(textColour(QStringLiteral("2000")), 0x0000FF) << "the buried figure's depth in red";
    // every label on a white box of its own
    const QVector<vbui::Primitive> boxes = page.ofKind(vbui::Primitive::FilledBox);
    EXPECT_GE(boxes.size(), 6);
    for (const vbui::Primitive& b : boxes)
        EXPECT_EQ(b.color, 0xFFFFFF);
    // the buried walls: red at width 4 in the first pass, green over it in the second
    QSet<int> buried;
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line))
        if (p.v[0] == 20000 && p.v[2] == 20000)
            buried.insert(p.color * 100 + p.drawWidth);
    EXPECT_EQ(buried, (QSet<int>{0x0000FF * 100 + 7, 0x00FF00 * 100 + 2}));
}

// On the page an overall excavation's depth and a buried figure's depth whose label points fall
// on a beam's label are printed clear of it, inside their regions.
TEST_F(LayerPage, RegionDepthsPrintClearOfTheMembersLabels)
{
    qrt95::SouHoriAreaRec o;
    o.Fukasa = QStringLiteral("1500");
    o.LabelX = 5000;
    o.LabelY = 3000;   // on FG1's label
    for (const qrt95::LineArc& e : rect4(1000, 1000, 9000, 5500))
        o.edges.push_back({e});
    state.SouHoriArea = {o};
    state.MysetuArea[0].edges = rect4(1500, 1500, 8500, 5000);
    state.MysetuArea[0].LabelX = 5000;
    state.MysetuArea[0].LabelY = 3000;
    earthwork::Earth_NGRPlan_Layers(run, in);
    struct Box {
        QString text;
        double left, top, right, bottom;   // y up
    };
    auto boxOf = [&](const QString& text) {
        for (const vbui::Primitive& t : page.ofKind(vbui::Primitive::Text))
            if (t.text == text) {
                page.setFontName(t.fontName);
                page.setFontSize(t.fontSize);
                return Box{text, t.v[0], t.v[1], t.v[0] + std::fabs(page.TextWidth(text)),
                           t.v[1] - std::fabs(page.TextHeight(text))};
            }
        ADD_FAILURE() << text.toStdString() << " not printed";
        return Box{};
    };
    const Box name = boxOf(QStringLiteral("(1)FG1")), depth = boxOf(QStringLiteral("総底-800"));
    for (const Box& d : {boxOf(QStringLiteral("GL-1500")), boxOf(QStringLiteral("2000"))}) {
        for (const Box& m : {name, depth})
            EXPECT_FALSE(d.left < m.right && m.left < d.right && d.bottom < m.top && m.bottom < d.top)
                << d.text.toStdString() << " over " << m.text.toStdString();
        EXPECT_GT((d.top + d.bottom) / 2, 1500);
        EXPECT_LT((d.top + d.bottom) / 2, 5000);
    }
}

// An overall excavation whose label point falls on the label of a slab on grade to be stripped:
// its depth prints clear of the slab's name and depth, and no white box hides another label.
TEST_F(LayerPage, AnOverallDepthPrintsClearOfASlabsLabels)
{
    qrt95::EarthSlab slab;
    slab.name = QStringLiteral("S1");
    slab.height = QStringLiteral("-350");
    slab.edges = rect4(12000, 14000, 16000, 18000);
    in.slabs = {slab};
    const qrt95::PlanPoint at = qrt95::Outline_InnerPoint(slab.edges);
    qrt95::SouHoriAreaRec o;
    o.Fukasa = QStringLiteral("100");
    o.LabelX = at.x - 300;
    o.LabelY = at.y + 100;   // over the slab's name
    for (const qrt95::LineArc& e : rect4(11000, 13000, 17000, 19000))
        o.edges.push_back({e});
    state.SouHoriArea = {o};
    earthwork::Earth_NGRPlan_Layers(run, in);
    expectLabelsApart({QStringLiteral("GL-100"), QStringLiteral("(1階)S1")});
}

// An overall excavation whose label point is a pit's inner point, and a pit whose offset
// dimension runs through a beam's label outside it: every label prints on its own white box, none
// over another, and the dimension keeps its length on its edge, clear of the labels.
TEST_F(LayerPage, OverallDepthsAndPitDimensionsPrintClearOfTheLabels)
{
    state.GenjyoGL = QStringLiteral("-200");
    qrt95::SouHoriAreaRec o;
    o.Fukasa = QStringLiteral("300");
    o.LabelX = 5000;
    o.LabelY = 12000;   // the pit P1's inner point
    for (const qrt95::LineArc& e : rect4(500, 9000, 9200, 15000))
        o.edges.push_back({e});
    state.SouHoriArea = {o};
    // a footing F1 in its pit, a beam from the left ending at it with its label across the pit's edge
    qrt95::DokuKisoRec f;
    f.Name = QStringLiteral("01+F1");
    f.Edges = rect4(10000, 10000, 12000, 12000);
    f.DepthText = QStringLiteral("1425");
    plan.DokuKiso = {f};
    qrt95::KisoBeamRec b = plan.KisoBeam[0];
    b.Name = QStringLiteral("01+FG5");
    b.Cen = {7000, 11000, 0, 11600, 11000};
    b.Men1 = {7000, 10800, 0, 11600, 10800};
    b.Men2 = {7000, 11200, 0, 11600, 11200};
    plan.KisoBeam.push_back(b);
    qrt95::NGRAreaRec pit;
    pit.Name = QStringLiteral("01+F1-F1");
    pit.Fukasa = QStringLiteral("1425");
    pit.edges = rect4(9500, 9500, 12500, 12500);
    state.NGRArea.push_back(pit);

    earthwork::Earth_NGRPlan_Layers(run, in);
    testsupport::RecordedText beamLabel;
    for (const testsupport::RecordedText& t : testsupport::recordedTexts(page))
        if (t.text == QStringLiteral("(1)FG5"))
            beamLabel = t;
    ASSERT_FALSE(beamLabel.text.isEmpty());
    ASSERT_GT(beamLabel.right, 9600) << "the beam's label reaches into the pit";
    // the dimension from the pit's left edge to the footing's face, through the beam's label
    const float y = float((beamLabel.top + beamLabel.bottom) / 2);
    state.NGRArea.back().SnpoXs = 9500;
    state.NGRArea.back().SnpoYs = y;
    state.NGRArea.back().SnpoXe = 10000;
    state.NGRArea.back().SnpoYe = y;
    page.clear();
    earthwork::Earth_NGRPlan_Layers(run, in);

    expectLabelsApart({QStringLiteral("現GL-300"), QStringLiteral("総底-950")});
    const std::vector<testsupport::RecordedText> texts = testsupport::recordedTexts(page);
    int dimensions = 0;
    for (const vbui::Primitive& l : page.ofKind(vbui::Primitive::Line)) {
        if (l.color != 0x0000FF || l.v[1] != l.v[3] || std::fabs(std::fabs(l.v[2] - l.v[0]) - 500) > 0.5)
            continue;
        ++dimensions;
        EXPECT_NEAR(std::min(l.v[0], l.v[2]), 9500, 0.5) << "from the pit's edge";
        EXPECT_GE(l.v[1], 10000);
        EXPECT_LE(l.v[1], 12000);
        for (const testsupport::RecordedText& t : texts)
            EXPECT_FALSE(t.crossedBy(l.v[0], l.v[1], l.v[2], l.v[3])) << "through " << t.text.toStdString();
        // its length "500": the short black strokes just above its line, on no label
        double from = INFINITY, to = -INFINITY;
        for (const vbui::Primitive& k : page.ofKind(vbui::Primitive::Line)) {
            const double top = std::max(k.v[1], k.v[3]), bottom = std::min(k.v[1], k.v[3]);
            if (k.color != 0 || std::hypot(k.v[2] - k.v[0], k.v[3] - k.v[1]) > 350 || bottom < l.v[1] ||
                top > l.v[1] + 600 || std::min(k.v[0], k.v[2]) < 9400 || std::max(k.v[0], k.v[2]) > 10300)
                continue;
            from = std::min({from, k.v[0], k.v[2]});
            to = std::max({to, k.v[0], k.v[2]});
            for (const testsupport::RecordedText& t : texts)
                EXPECT_FALSE(t.crossedBy(k.v[0], k.v[1], k.v[2], k.v[3]))
                    << "its length through " << t.text.toStdString();
        }
        // three characters of 225 mm at 7/8 of their size apart
        EXPECT_NEAR(to - from, 2 * 225 * 7 / 8.0 + 225 * 0.5, 60) << "its three digits";
    }
    EXPECT_EQ(dimensions, 1);
}

TEST_F(LayerPage, TheBuriedWallCommandLeavesTheMembersOutAndTheFillPlanTheWalls)
{
    in.command = qrt95::kCmdMysetuGaiheki;
    earthwork::Earth_NGRPlan_Layers(run, in);
    EXPECT_EQ(bar, (std::vector<int>{10, 30, 50, 90, 100}));
    EXPECT_FALSE(page.texts().contains(QStringLiteral("(1)FG1")));
    EXPECT_FALSE(page.texts().contains(QStringLiteral("(1)f1")));

    page.clear();
    bar.clear();
    in.command.clear();
    earthwork::Earth_MoridoPlan_Layers(run, in);
    EXPECT_EQ(bar, (std::vector<int>{10, 30, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(buriedEdgeLines(), 0) << "buried walls never reach the fill plan's paper";
    EXPECT_FALSE(page.texts().contains(QStringLiteral("(1)FG1")));
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line)) {
        if (p.v[1] == 2800 || p.v[1] == 3200) {
            EXPECT_EQ(p.color, 0) << "members black on paper";
        }
    }
}

// One element on the page by its kind: a point mark is a solid cross reaching half the scale, a
// line keeps its style, an arc through 0 degrees prints in two pieces, a sweep of 0 or another kind
// prints nothing.
TEST_F(LayerPage, TheShapePrimitiveByKind)
{
    struct Case {
        int16_t kind;
        qrt95::LineArc e;
        int lines, circles;
    };
    for (const Case& c : {Case{1, {5000, 5000, 0, 0, 0}, 2, 0}, Case{2, {1000, 1000, 0, 4000, 1000}, 1, 0},
                          Case{3, {5000, 5000, 500, 0, 360}, 0, 1}, Case{3, {5000, 5000, 500, 350, 20}, 0, 2},
                          Case{3, {5000, 5000, 500, 30, 0}, 0, 0}, Case{4, {1000, 1000, 0, 4000, 1000}, 0, 0}}) {
        page.clear();
        earthwork::Earth_Shape_Print(sheet, c.kind, c.e, 0x0000FF, 2, 1);
        const QVector<vbui::Primitive> lines = page.ofKind(vbui::Primitive::Line);
        EXPECT_EQ(lines.size(), c.lines) << c.kind;
        EXPECT_EQ(page.ofKind(vbui::Primitive::Circle).size(), c.circles) << c.kind;
        for (const vbui::Primitive& l : lines) {
            EXPECT_EQ(l.drawStyle, c.kind == 1 ? 0 : 2) << c.kind;
            EXPECT_EQ(l.drawWidth, 2);
            EXPECT_EQ(l.color, 0x0000FF);
        }
    }
    page.clear();
    earthwork::Earth_Shape_Print(sheet, 1, {5000, 5000, 0, 0, 0}, 0, 0, 1);
    const QVector<vbui::Primitive> cross = page.ofKind(vbui::Primitive::Line);
    ASSERT_EQ(cross.size(), 2);
    EXPECT_EQ(cross[0].v, (QVector<double>{4925, 4925, 5075, 5075}));
    EXPECT_EQ(cross[1].v, (QVector<double>{4925, 5075, 5075, 4925}));
}

// Offset outlines on the page: a round buried wall whose arc cannot be offset by 300 or more keeps
// the offsets it has and the print goes on; offset edges with a 0 among their values (an arc from
// 0 degrees, a line on an axis) are printed too, and the fill plan hatches the whole outline.
TEST_F(LayerPage, OffsetOutlinesOfARoundWallAndOfEdgesOnTheAxes)
{
    qrt95::MysetuAreaRec round;
    round.Fukasa = QStringLiteral("2000");
    round.LabelX = 22000;
    round.LabelY = 5200;
    round.edges = {{22000, 5000, 300, 0, 180}, {21700, 5000, 0, 22300, 5000}};
    state.MysetuArea = {round};
    for (const qrt95::LineArc& e : rect4(100, 100, 29000, 19000)) {
        qrt95::EarthDimLine l;
        l.line = e;
        state.SekouLine.push_back(l);
    }
    ASSERT_NO_THROW(earthwork::Earth_NGRPlan_Layers(run, in));
    EXPECT_EQ(bar.back(), 100);
    QMap<int, QSet<int>> arcs;   // radius: colour and width
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Circle))
        if (p.v[0] == 22000 && p.v[1] == 5000)
            arcs[int(std::lround(p.v[2]))].insert(p.color * 100 + p.drawWidth);
    EXPECT_EQ(arcs.keys(), (QList<int>{100, 200, 300}));
    EXPECT_EQ(arcs[200], QSet<int>{0x0000FF * 100 + 2});
    EXPECT_EQ(arcs[300], (QSet<int>{0x0000FF * 100 + 7, 0x00FF00 * 100 + 2}));
    int onAxis = 0;
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line))
        if (p.v[0] == 0 && p.v[2] == 0 && p.color == 0 && p.drawStyle == 2)
            ++onAxis;
    EXPECT_EQ(onAxis, 1) << "the site's first offset runs along x = 0";

    page.clear();
    std::vector<qrt95::MoridoAreaRec> fill(1);
    fill[0].Name = QStringLiteral("№1-01+DS1");
    fill[0].Atusa = QStringLiteral("300");
    fill[0].edges = rect4(-100, 1000, 3000, 3000);
    state.MoridoArea = fill;
    state.SekouLine.clear();
    earthwork::Earth_MoridoPlan_Layers(run, in);
    int dotted = 0, hatch = 0;
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line)) {
        if (p.color != 0xFF00FF)
            continue;
        dotted += p.drawStyle == 2;
        hatch += p.drawWidth > 1;
    }
    EXPECT_EQ(dotted, 4) << "the offset outline whole, its left edge on x = 0";
    EXPECT_GT(hatch, 0);
}

// A site line with its dimension prints it twice over: laid out through its middle (traced on the
// canvas, its lines in QBColor(6), printed in the plan's layout colour with the length in whole millimetres),
// then as the red dimension of its two ends.
TEST_F(LayerPage, ASiteLinePrintsItsDimensionLaidOutAndInRed)
{
    vbui::RecordingSurface canvas{QSize(900, 600)};
    canvas.setScaleWidth(30000);
    canvas.setScaleHeight(-20000);
    canvas.setScaleLeft(0);
    canvas.setScaleTop(20000);
    qrt95::CanvasSurfaceProvider surfaces;
    surfaces.picture1 = [&]() -> vbui::Surface* { return &canvas; };
    surfaces.printer = [&]() -> vbui::Surface* { return &page; };
    qrt95::Canvas_SetProvider(surfaces);
    qrt95::planView().ZuScale = 150;
    qrt95::planView().ViewRitu = 1;
    qrt95::EarthDimLine site;
    site.line = {2000, 17000, 0, 7000.6f, 17000};
    site.SnpoXs = 2000;
    site.SnpoYs = 17000;
    site.SnpoXe = 7000.6f;
    site.SnpoYe = 17000;
    state.SekouLine = {site};
    auto strokes = [](QString t) { return int(qrt95::DimText_Strokes(t, 0, 0, 1, 0, 0, 0, 1.5, 0).size()); };
    ASSERT_NE(strokes(QStringLiteral("5001")), strokes(QStringLiteral("5000")));

    struct Plan {
        const char* name;
        void (*layers)(earthwork::EarthPlanPrintRun&, const earthwork::EarthPlanPrintInput&);
        int layoutColour, siteColour;
    };
    for (const Plan& c : {Plan{"excavation", &earthwork::Earth_NGRPlan_Layers, 0x800000, 0x800000},
                          Plan{"fill", &earthwork::Earth_MoridoPlan_Layers, 0xFF0000, 0x008080}}) {
        SCOPED_TRACE(c.name);
        page.clear();
        canvas.clear();
        c.layers(run, in);
        // the layout: its line, two extension lines and the stroked text "5001", two point circles
        int layoutLines = 0, layoutCircles = 0, redAlong = 0;
        for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line)) {
            if (p.color == c.layoutColour)
                ++layoutLines;
            if (p.color == 0x0000FF && p.v[1] == 17000 && p.v[3] == 17000)
                ++redAlong;
        }
        for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Circle))
            if (p.color == c.layoutColour)
                ++layoutCircles;
        // (the excavation plan prints the site line itself in the same dark blue)
        EXPECT_EQ(layoutLines, (c.layoutColour == c.siteColour ? 1 : 0) + 3 + strokes(QStringLiteral("5001")));
        EXPECT_EQ(layoutCircles, 2);
        EXPECT_EQ(redAlong, 1) << "the red dimension of the two ends";
        int traced = 0;
        for (const vbui::Primitive& p : canvas.ofKind(vbui::Primitive::Line))
            traced += p.color == 0x008080;
        EXPECT_EQ(traced, 3) << "the layout's lines traced in QBColor(6)";
        EXPECT_TRUE(canvas.texts().contains(QStringLiteral("5001"))) << canvas.texts().join(u'|').toStdString();
    }
    qrt95::Canvas_ResetProvider();
    qrt95::resetPlanView();
}

// ---- the prints from the window ----

const QString kPrintJob = QStringLiteral("\\data\\d8e_002_土工事印刷\\");

std::vector<qrt95::LineArc> rect4(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

class EarthPlanPrintTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kPrintJob, QStringLiteral("土工事印刷"), 20, {});
        qrt95::BeamRec b;
        b.BemName = QStringLiteral("FG1");
        b.BemHaba = 400;
        b.Sin = {8000, 9000, 0, 16000, 9000};
        b.A = {8000, 8800, 0, 16000, 8800};
        b.B = {8000, 9200, 0, 16000, 9200};
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {b}, qrt95::MayRewrite::Yes));
        std::vector<qrt95::BeamMarkRecord> marks(1);
        marks[0].MarkName = QStringLiteral("FG1");
        marks[0].Mheigt = QStringLiteral("1200");
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        qrt95::KisoRec f;
        f.DksName = QStringLiteral("F1");
        f.DksX = 17000;
        f.DksY = 11000;
        f.DksArea = 1.44f;
        f.DksPerim = 4800;
        f.DksEdge = rect4(16400, 10400, 17600, 11600);
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {f}, qrt95::MayRewrite::Yes));
        qrt95::DksListRec dk;
        dk.MarkName() = QStringLiteral("01+F1");
        dk.v(qrt95::DKSbs) = QStringLiteral("600");
        ASSERT_TRUE(qrt95::DksListFile_Write({dk}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());

        d.GenjyoGL = QStringLiteral("-300");
        for (const qrt95::LineArc& e : rect4(6000, 6000, 24000, 20000)) {
            qrt95::EarthDimLine l;
            l.line = e;
            d.SekouLine.push_back(l);
        }
        d.SekouLine[0].SnpoXs = 6000;
        d.SekouLine[0].SnpoYs = 5000;
        d.SekouLine[0].SnpoXe = 24000;
        d.SekouLine[0].SnpoYe = 5000;
        qrt95::SouHoriAreaRec o;
        o.Fukasa = QStringLiteral("1500");
        o.LabelX = 20000;
        o.LabelY = 18000;
        for (const qrt95::LineArc& e : rect4(18000, 17000, 23000, 19000))
            o.edges.push_back({e});
        d.SouHoriArea = {o};
        qrt95::NGRAreaRec p1;
        p1.Name = QStringLiteral("01+P1-P1");
        p1.Fukasa = QStringLiteral("950");
        p1.Col = 0x00C0FF;
        p1.edges = rect4(9000, 12000, 12000, 15000);
        qrt95::NGRAreaRec p2 = p1;
        p2.Name = QStringLiteral("01+P2-P2");
        p2.Fukasa = QStringLiteral("1200");
        p2.edges = rect4(14000, 13000, 16000, 15000);
        d.NGRArea = {p1, p2};
        ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::NegiriZuNbFile_WritePath(qrt95::JobFilePath(qrt95::NegiriZuNbFileName()), {7, 9}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        vbui::setPrinter(nullptr);
        winfix::PlanWindowTest<FrmDokoji>::TearDown();
    }

    EarthPrintPanel& panel() const { return *w->PictureDokoINSATU; }
    void menu(vbui::MenuItem* item)
    {
        w->MnuDokojiPrint->click();
        item->click();
    }
    // The copies typed into the box and OK taken with Enter.
    void copies(const QString& text)
    {
        panel().INSATUmaiCOMBO->setText(QString());
        testsupport::typeText(panel().INSATUmaiCOMBO, text);
        testsupport::pressKey(panel().INSATUmaiCOMBO, 13);
    }
    // The text of each PDF printed; where FRAMEQS_SHOTS names a folder the first page is kept
    // there as a picture.
    static QStringList pages(const QString& keepAs)
    {
        QStringList t;
        const QString keep = qEnvironmentVariable("FRAMEQS_SHOTS");
        for (const QString& pdf : testsupport::printedPdfs()) {
            t << testsupport::pdfText(pdf);
            if (!keep.isEmpty() && t.size() == 1) {
                QFile::copy(pdf, QDir(keep).filePath(keepAs + QStringLiteral(".pdf")));
                QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                               QStringLiteral("110"), QStringLiteral("-singlefile"), pdf,
                                                               QDir(keep).filePath(keepAs)});
            }
        }
        return t;
    }
    // One copy of a plan printed on a recorded page at the resolution.
    QVector<vbui::Primitive> recordedPrint(vbui::MenuItem* item, double dpi = 600)
    {
        vbui::RecordingSurface page(QSize(int(297 / 25.4 * dpi), int(210 / 25.4 * dpi)), dpi);
        vbui::setPrinter(&page);
        menu(item);
        copies(QStringLiteral("1"));
        vbui::setPrinter(nullptr);
        return page.primitives();
    }
    // The window idle again with the plan.
    void expectIdle() const
    {
        EXPECT_FALSE(panel().Shown());
        EXPECT_FALSE(panel().Printing());
        EXPECT_TRUE(w->Command_Name().isEmpty());
        EXPECT_TRUE(w->Prompt_Idle());
        EXPECT_TRUE(w->WariCom(0).Visible());
        EXPECT_TRUE(w->MnuDokojiPrint->Enabled());
    }

    qrt95::DokojiRec d;
};

TEST_F(EarthPlanPrintTest, TheExcavationPlanPrintsItsTitleNoteNumbersAndLabels)
{
    open();
    menu(w->MnuNGRZuInsatu);
    ASSERT_TRUE(panel().Shown());
    EXPECT_EQ(panel().LabelDokoINSATU->Caption(), QStringLiteral("根切り図面を印刷します"));
    EXPECT_TRUE(panel().INSATUmaiCOMBO->Visible());
    EXPECT_EQ(panel().INSATUmaiCOMBO->Text(), "1");
    EXPECT_EQ(w->CMDdspLabel->Caption(), "根切り図面出力");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral("プリンタ接続を確認してください"));
    EXPECT_FALSE(w->WariCom(0).Visible());
    // the panel inside the window, its controls inside the panel
    const QRect inside = w->rect();
    EXPECT_TRUE(inside.contains(panel().geometry()));
    for (QWidget* c : std::initializer_list<QWidget*>{panel().LabelDokoINSATU, panel().INSATUmaiCOMBO,
                                                      panel().ComDokoInSatu, panel().ComInSatuCanCel})
        EXPECT_TRUE(panel().rect().contains(c->geometry())) << c->objectName().toStdString();
    testsupport::shot(*w, QStringLiteral("earth_print_panel"));
    copies(QStringLiteral("2"));
    EXPECT_EQ(panel().CopiesPrinted(), 2);
    EXPECT_EQ(panel().DokoINsatuProgressBar->Value(), 100);
    expectIdle();
    testsupport::shot(*w, QStringLiteral("earth_plan_after_print"));
    const QStringList t = pages(QStringLiteral("earth_ngr_plan"));
    ASSERT_EQ(t.size(), 2) << "each copy its own document";
    EXPECT_EQ(t[0], t[1]);
    const QString& p = t[0];
    for (const char* s : {"1階 根切り計画図", "現GLは、設計GL-300", "№7", "№9", "P1", "P2", "現GL-950", "現GL-1200",
                          "(1)FG1", "(1)01+F1", "現GL-1500"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(s))) << s << "\n" << p.toStdString();
    // the copies text stands for the next opening
    menu(w->MnuNGRZuInsatu);
    EXPECT_EQ(panel().INSATUmaiCOMBO->Text(), "2");
    testsupport::click(panel().ComInSatuCanCel, QPoint(3, 3));
    expectIdle();
    EXPECT_EQ(testsupport::printedPdfs().size(), 2);
}

// The print hides the command label; every command started after it shows its name again,
// whether the print ran or was cancelled.
TEST_F(EarthPlanPrintTest, ACommandAfterThePrintShowsItsName)
{
    open();
    for (bool printed : {true, false}) {
        SCOPED_TRACE(printed);
        menu(w->MnuNGRZuInsatu);
        if (printed)
            copies(QStringLiteral("1"));
        else
            testsupport::click(panel().ComInSatuCanCel, QPoint(3, 3));
        expectIdle();
        EXPECT_FALSE(w->CMDdspLabel->Visible());
        w->MnuHojyoSen->click();
        w->TeigiTen->click();
        EXPECT_TRUE(w->CMDdspLabel->Visible());
        EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("相対点"));
        w->Sen2Koten->click();
        EXPECT_TRUE(w->CMDdspLabel->Visible());
        EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("平行補助線"));
        w->Return_Menu();
    }
}

// The print taken with Enter on the keyboard leaves the keys on the canvas: a stray Enter after
// it neither prints again nor opens the help.
TEST_F(EarthPlanPrintTest, AfterAPrintTakenWithEnterTheKeysAreOnTheCanvas)
{
    open();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    menu(w->MnuNGRZuInsatu);
    ASSERT_TRUE(panel().Shown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(testsupport::printedPdfs().size(), 1);
    expectIdle();
    EXPECT_EQ(QApplication::focusWidget(), w->Picture1);
    testsupport::dialogs().reset();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(testsupport::printedPdfs().size(), 1);
    EXPECT_TRUE(testsupport::dialogs().records().empty()) << "no help opened";
}

// Once 着色 was used the regions print hatched, each in its own colour, under their outlines;
// before it they print without hatch.
TEST_F(EarthPlanPrintTest, RegionsPrintHatchedOnceThePaintButtonWasUsed)
{
    open();
    w->State.NGRArea[1].Col = 0x80FF80;
    // the hatch's strokes across a region's box (wider than any pen of the plan), by colour
    auto hatch = [](const QVector<vbui::Primitive>& page, float x1, float x2) {
        QMap<int, int> n;
        for (const vbui::Primitive& p : page)
            if (p.kind == vbui::Primitive::Line && p.drawWidth > 7 && p.v[1] == p.v[3] && p.v[0] <= x1 &&
                p.v[2] >= x2 && p.v[0] > x1 - 1000 && p.v[2] < x2 + 1000)
                ++n[p.color];
        return n;
    };
    ASSERT_TRUE(w->ComPaint->Visible());
    const QVector<vbui::Primitive> before = recordedPrint(w->MnuNGRZuInsatu);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(hatch(before, 9000, 12000).isEmpty());
    EXPECT_TRUE(hatch(before, 14000, 16000).isEmpty());

    testsupport::click(w->ComPaint, QPoint(3, 3));
    ASSERT_FALSE(w->ComPaint->Visible());
    const QVector<vbui::Primitive> after = recordedPrint(w->MnuNGRZuInsatu);
    const QMap<int, int> p1 = hatch(after, 9000, 12000), p2 = hatch(after, 14000, 16000);
    EXPECT_EQ(p1.keys(), QList<int>{0x00C0FF});
    EXPECT_GT(p1.value(0x00C0FF), 5);
    EXPECT_EQ(p2.keys(), QList<int>{0x80FF80});
    EXPECT_GT(p2.value(0x80FF80), 5);
    // the hatch first, the blue outline over it
    qsizetype firstHatch = -1, outline = -1;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const vbui::Primitive& p = after[i];
        if (p.kind != vbui::Primitive::Line)
            continue;
        if (firstHatch < 0 && p.color == 0x00C0FF && p.drawWidth > 7)
            firstHatch = i;
        if (p.color == 0xFF0000 && p.v[0] == 9000 && p.v[1] == 12000)
            outline = i;
    }
    EXPECT_GE(firstHatch, 0);
    EXPECT_GT(outline, firstHatch);
    expectIdle();
}

// A printed dimension's length stands off its line by the label height the canvas gives, as on the
// screen, at any printer resolution.
TEST_F(EarthPlanPrintTest, APrintedDimensionsLengthStandsOffItsLineAsOnTheScreen)
{
    open();
    const double H =
        std::fabs(qrt95::Canvas_Picture1().ScaleY(3 * qrt95::planView().ViewRitu, vbui::vbPixels, vbui::vbUser));
    for (double dpi : {600.0, 1200.0}) {
        // the black strokes of the site dimension's "18000", above its line at y = 5000
        double lowest = 1e9;
        for (const vbui::Primitive& p : recordedPrint(w->MnuNGRZuInsatu, dpi))
            if (p.kind == vbui::Primitive::Line && p.color == 0 && p.v[0] > 13000 && p.v[0] < 17000 && p.v[1] > 4990 &&
                p.v[1] < 5500)
                lowest = std::min({lowest, p.v[1], p.v[3]});
        EXPECT_NEAR(lowest - 5000, H, H / 4) << dpi;
    }
}

// The drawing numbers go with the sheet when a region is deleted; the print numbers the regions
// left as the next sheet will.
TEST_F(EarthPlanPrintTest, ARegionDeletedBeforeThePrintNumbersTheOthersAsTheNextSheetWill)
{
    open();
    w->NGRsakujyo->click();
    w->EchNGRkill->click();
    click(10500, 13500);   // inside P1
    ASSERT_EQ(w->State.NGRArea.size(), 1u);
    click(0, 0, 2);
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::NegiriZuNbFileName())) << "the numbers of the regions as they were";
    menu(w->MnuNGRZuInsatu);
    copies(QStringLiteral("1"));
    const QStringList t = pages(QStringLiteral("earth_ngr_plan_deleted"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("P2")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("P1")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("№7"))) << "P2 would carry P1's number";
    EXPECT_FALSE(t[0].contains(QStringLiteral("№9")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("№0")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("№1")));
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::NegiriZuNbFileName())) << "the print writes no numbers";
}

// An overall excavation deleted leaves the excavation regions where they were: the plan still
// prints their drawing numbers.
TEST_F(EarthPlanPrintTest, AnOverallExcavationDeletedKeepsTheRegionsNumbers)
{
    open();
    w->DokoKankyo->click();
    w->MnuSouHori->click();
    w->MnuKiLLSouHori->click();
    click(20000, 18000);   // inside the overall excavation
    ASSERT_TRUE(w->State.SouHoriArea.empty());
    ASSERT_TRUE(qrt95::DokojiFile_Read().rec.SouHoriArea.empty()) << "saved";
    menu(w->MnuNGRZuInsatu);
    copies(QStringLiteral("1"));
    const QStringList t = pages(QStringLiteral("earth_ngr_plan_outline_deleted"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("№7")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("№9")));
}

TEST_F(EarthPlanPrintTest, TheFillPlanIsOfferedWithFillRegionsAndPrintsThem)
{
    open();
    w->MnuDokojiPrint->click();
    EXPECT_FALSE(w->MnuMoriDoInsatu->Enabled());
    EXPECT_TRUE(w->MnuNGRZuInsatu->Enabled());

    std::vector<qrt95::MoridoAreaRec> fill(2);
    fill[0].Name = QStringLiteral("№1-01+DS1");
    fill[0].Atusa = QStringLiteral("300");
    fill[0].edges = rect4(9000, 16000, 12000, 18000);
    fill[1].Name = QStringLiteral("№2-01+DS2");
    fill[1].Atusa = QStringLiteral("450");
    fill[1].edges = rect4(13000, 16000, 16000, 18000);
    w->State.MoridoArea = fill;
    w->Plan_Redraw();
    menu(w->MnuMoriDoInsatu);
    ASSERT_TRUE(panel().Shown());
    EXPECT_EQ(panel().LabelDokoINSATU->Caption(), QStringLiteral("盛土図面を印刷します"));
    copies(QStringLiteral("1"));
    expectIdle();
    const QStringList t = pages(QStringLiteral("earth_fill_plan"));
    ASSERT_EQ(t.size(), 1);
    for (const char* s : {"1階 盛土計画図", "[№1]DS1", "[№2]DS2", "現GL+300", "現GL+450", "GL-1500"})
        EXPECT_TRUE(t[0].contains(QString::fromUtf8(s))) << s << "\n" << t[0].toStdString();
    EXPECT_FALSE(t[0].contains(QStringLiteral("(1)FG1"))) << "the fill plan carries no member labels";
}

TEST_F(EarthPlanPrintTest, CopiesTextsAFailingPrinterAndTheStop)
{
    open();
    // no number: said, the panel waits with the text, nothing printed
    menu(w->MnuNGRZuInsatu);
    testsupport::dialogs().answer(vbui::vbOK);
    copies(QStringLiteral("abc"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("印刷部数は数字で入力して下さい。"));
    EXPECT_TRUE(panel().Shown());
    EXPECT_TRUE(panel().ComDokoInSatu->Visible());
    EXPECT_EQ(panel().INSATUmaiCOMBO->Text(), "abc");
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());
    // "0" one copy, a negative count none; the window idle after both
    copies(QStringLiteral("0"));
    EXPECT_EQ(testsupport::printedPdfs().size(), 1);
    expectIdle();
    menu(w->MnuNGRZuInsatu);
    copies(QStringLiteral("-2"));
    EXPECT_EQ(testsupport::printedPdfs().size(), 1);
    expectIdle();

    // a printer failing at the end of the document: said, the document abandoned, no further copy
    struct FailingPrinter : vbui::RecordingSurface {
        int killed = 0, ended = 0;
        FailingPrinter() : vbui::RecordingSurface(QSize(7016, 4961), 600.0) {}
        void EndDoc() override
        {
            ++ended;
            throw vb::Error(482, QStringLiteral("プリンタエラー"));
        }
        void KillDoc() override { ++killed; }
    } failing;
    vbui::setPrinter(&failing);
    menu(w->MnuNGRZuInsatu);
    testsupport::dialogs().answer(vbui::vbOK);
    copies(QStringLiteral("3"));
    vbui::setPrinter(nullptr);
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("根切り計画図を印刷できませんでした。")));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("プリンタエラー")));
    EXPECT_EQ(failing.ended, 1);
    EXPECT_EQ(failing.killed, 1);
    expectIdle();

    // the stop during the first of three copies: nothing of it and nothing after it printed
    menu(w->MnuNGRZuInsatu);
    QTimer::singleShot(0, panel().comKillPrintJob, [this] {
        EXPECT_TRUE(panel().Printing());
        EXPECT_TRUE(panel().comKillPrintJob->Visible());
        EXPECT_FALSE(panel().ComDokoInSatu->Visible());
        EXPECT_EQ(panel().LabelDokoINSATU->Caption(), QStringLiteral("根切り図面印刷中"));
        EXPECT_TRUE(w->Busy()) << "other commands refused while it prints";
        testsupport::shot(*w, QStringLiteral("earth_print_panel_printing"));
        testsupport::click(panel().comKillPrintJob, QPoint(3, 3));
    });
    copies(QStringLiteral("3"));
    EXPECT_EQ(panel().CopiesPrinted(), 0);
    EXPECT_EQ(testsupport::printedPdfs().size(), 1);
    expectIdle();
}

} // namespace
