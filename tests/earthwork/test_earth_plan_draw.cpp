// The earthwork plan drawn on a recording surface: dimensions and their labels, strip footings on
// the canvas and the page, members shaded by floor with their labels and depths, the regions'
// labels and the values the drawing works out.
#include "earthwork/earth_plan_draw.h"
#include "earthwork/earth_snpo_draw.h"
#include "earthwork/earth_strip_draw.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/state/job_context.h"
#include "support/recorded_texts.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// A canvas of 30 m x 20 m at 1:150, y up, from (0, 20000).
struct Canvas {
    vbui::RecordingSurface s{QSize(900, 600)};
    Canvas()
    {
        s.setScaleWidth(30000);
        s.setScaleHeight(-20000);
        s.setScaleLeft(0);
        s.setScaleTop(20000);
    }
    EarthDrawSheet sheet(EarthMode mode = EarthMode::Screen, float ritu = 1) { return EarthDrawSheet(s, mode, 150, ritu); }
};

std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

QSet<int> coloursOf(const vbui::RecordingSurface& s, vbui::Primitive::Kind kind)
{
    QSet<int> out;
    for (const vbui::Primitive& p : s.ofKind(kind))
        out.insert(p.color);
    return out;
}

TEST(EarthSnpo, LabelTurnsSoThatItNeverReadsUpsideDown)
{
    struct Case {
        PlanPoint a, b;
        double angle;
        bool exchanged;
    } cases[] = {
        {{1000, 1000}, {5000, 1000}, 0, false},
        {{5000, 1000}, {1000, 1000}, 0, true},
        {{1000, 1000}, {1000, 5000}, 90, false},
        {{1000, 5000}, {1000, 1000}, 90, true},
        {{5000, 1000}, {1000, 5000}, 315, true},    // 135
        {{5000, 5000}, {1000, 1000}, 45, true},     // 225
        {{1000, 1000}, {float(1000 - 4000 * 0.0087265), 5000}, 90, false},   // 90.5: turned twice
    };
    Canvas c;
    EarthDrawSheet sheet = c.sheet();
    for (const Case& k : cases) {
        float x1 = k.a.x, y1 = k.a.y, x2 = k.b.x, y2 = k.b.y;
        const EarthSnpoPlace p =
            Earth_SnpoText_Place(sheet, QStringLiteral("4000"), 3, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2);
        EXPECT_NEAR(p.angle, k.angle, 0.01) << k.a.x << "," << k.a.y;
        EXPECT_EQ(PlanPoint(x1, y1) == k.b, k.exchanged) << k.a.x << "," << k.a.y;
    }
    // a horizontal label starts half its width left of the middle, raised by its height
    float x1 = 1000, y1 = 1000, x2 = 5000, y2 = 1000;
    const EarthSnpoPlace p = Earth_SnpoText_Place(sheet, QStringLiteral("4000"), 3, x1, y1, x2, y2, 3000, 1000);
    sheet.font(kDokojiFontName, 3);
    EXPECT_NEAR(p.tx, 3000 - sheet.textWidth(QStringLiteral("4000")) / 2, 0.5);
    EXPECT_NEAR(p.ty, 1000 + std::fabs(c.s.ScaleY(3, vbui::vbPixels, vbui::vbUser)), 0.5);
}

TEST(EarthSnpo, LabelTextsAndTheTwoSheets)
{
    const std::pair<const char*, const char*> texts[] = {{"0", ""}, {"0.4", ""}, {"", ""}, {"12.6", "13"}, {"12.3", "12"},
                                                         {"4000.5", "4001"}};
    for (const auto& t : texts)
        EXPECT_EQ(Earth_SnpoLabel_Text(QString::fromUtf8(t.first)), t.second) << t.first;

    Canvas screen;
    EarthDrawSheet d = screen.sheet();
    float x1 = 5000, y1 = 1000, x2 = 1000, y2 = 1000;
    Earth_Snpo_Draw(d, QStringLiteral("4000"), 3, 0xFF, x1, y1, x2, y2);
    EXPECT_EQ(x1, 1000);   // the ends come back exchanged
    EXPECT_EQ(screen.s.ofKind(vbui::Primitive::Line).size(), 1);
    EXPECT_EQ(screen.s.ofKind(vbui::Primitive::Circle).size(), 2);
    EXPECT_EQ(screen.s.texts(), QStringList{"4000"});

    Canvas page;
    EarthDrawSheet p = page.sheet(EarthMode::Paper);
    p.measureOn(screen.s);
    x1 = 1000, x2 = 5000;
    Earth_Snpo_Draw(p, QStringLiteral("4000"), 3, 0xFF, x1, y1, x2, y2);
    EXPECT_TRUE(page.s.texts().isEmpty());   // stroke digits, black
    EXPECT_EQ(coloursOf(page.s, vbui::Primitive::Circle), QSet<int>{0xFF});
    EXPECT_EQ(coloursOf(page.s, vbui::Primitive::Line), (QSet<int>{0xFF, 0}));

    Canvas none;
    EarthDrawSheet n = none.sheet(EarthMode::None);
    Earth_Snpo_Draw(n, QStringLiteral("4000"), 3, 0xFF, x1, y1, x2, y2);
    EXPECT_TRUE(none.s.primitives().isEmpty());
}

NunoKisoRec straightStrip(int16_t sj, int16_t ej)
{
    NunoKisoRec s;
    s.Cen = {1000, 3000, 0, 9000, 3000};
    s.Men1 = {1000, 2700, 0, 9000, 2700};
    s.Men2 = {1000, 3300, 0, 9000, 3300};
    s.SJ = sj;
    s.EJ = ej;
    return s;
}

TEST(EarthStripDraw, EndsByTheirKindsOnTheCanvasAndThePage)
{
    struct Case {
        int16_t sj, ej;
        int coloured, black;
    } cases[] = {
        {0, 0, 7, 4},   // faces, both open ends, reference line, two end lines; four joins
        {1, 2, 5, 4},   // no closing lines of their own, still the end lines
        {3, 3, 5, 6},   // kind 3: black closing lines first
    };
    for (const Case& k : cases) {
        Canvas c;
        EarthDrawSheet sheet = c.sheet();
        Earth_StripFooting_Draw(sheet, straightStrip(k.sj, k.ej), 0xFFFFC0);
        int coloured = 0, black = 0;
        for (const vbui::Primitive& p : c.s.ofKind(vbui::Primitive::Line))
            (p.color == 0 ? black : coloured) += 1;
        EXPECT_EQ(coloured, k.coloured) << k.sj << k.ej;
        EXPECT_EQ(black, k.black) << k.sj << k.ej;
    }
    Canvas page;
    EarthDrawSheet p = page.sheet(EarthMode::Paper);
    p.setTwipsPerPixel(2.4);   // 600 dpi: width 2 is 3 pixels
    Earth_StripFooting_Draw(p, straightStrip(0, 0), 0xFFFFC0);
    EXPECT_EQ(coloursOf(page.s, vbui::Primitive::Line), QSet<int>{0});
    for (const vbui::Primitive& l : page.s.ofKind(vbui::Primitive::Line))
        EXPECT_GT(l.drawWidth, 1);

    // an arc strip: the second face from its far end, the same arc
    NunoKisoRec arc;
    arc.Cen = {5000, 5000, 3000, 0, 90};
    arc.Men1 = {5000, 5000, 2700, 0, 90};
    arc.Men2 = {5000, 5000, 3300, 300, 90};   // 300 + 90 passes 360: starts at 30
    Canvas a;
    EarthDrawSheet as = a.sheet();
    Earth_StripFooting_Draw(as, arc, 0xFFFFC0);
    // drawn over 300 to 360 and 0 to 30 degrees, as stored
    QSet<int> pieces;
    for (const vbui::Primitive& circle : a.s.ofKind(vbui::Primitive::Circle))
        if (std::fabs(circle.v[2] - 3300) < 0.5)
            pieces.insert(int(std::lround(circle.v[3] * 180 / M_PI)) * 1000 + int(std::lround(circle.v[4] * 180 / M_PI)));
    EXPECT_EQ(pieces, (QSet<int>{300 * 1000 + 360, 0 * 1000 + 30}));
}

class EarthPlanDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        JobSettings& js = jobSettings();
        js.KaiName(1) = QStringLiteral("1");
        js.KaiName(2) = QStringLiteral("2");
        js.KaiHeight(1) = QStringLiteral("3500");
        js.KisoSyoki(2) = QStringLiteral("500");
    }
    void TearDown() override { jobSettings() = JobSettings{}; }

    static KisoBeamRec beam(const QString& name, float y)
    {
        KisoBeamRec b;
        b.Name = name;
        b.Cen = {2000, y, 0, 8000, y};
        b.Men1 = {2000, y - 200, 0, 8000, y - 200};
        b.Men2 = {2000, y + 200, 0, 8000, y + 200};
        b.MidHeight = QStringLiteral("1000");
        b.GLCL = QStringLiteral("100");
        b.StCon = QStringLiteral("50");
        b.Guri = QStringLiteral("100");
        return b;
    }
    static SouHoriAreaRec overall(const std::vector<LineArc>& edges, PlanPoint label, const QString& depth)
    {
        SouHoriAreaRec o;
        o.Fukasa = depth;
        o.LabelX = label.x;
        o.LabelY = label.y;
        for (const LineArc& e : edges)
            o.edges.push_back({e});
        return o;
    }
    static MoridoAreaRec fillRegion(const std::vector<LineArc>& edges)
    {
        MoridoAreaRec m;
        m.Name = QStringLiteral("№1-01+DS1");
        m.Atusa = QStringLiteral("300");
        m.edges = edges;
        return m;
    }
    EarthPlan plan()
    {
        EarthPlan p;
        p.Kai = 2;
        p.KisoBeam = {beam("01+FG1", 3000), beam("02+FG2", 6000)};
        DokuKisoRec f;
        f.Name = QStringLiteral("01+F1*C3");
        f.Edges = box(10000, 10000, 12000, 12000);
        f.bs = QStringLiteral("500");
        p.DokuKiso = {f};
        return p;
    }
};

TEST_F(EarthPlanDrawTest, MembersShadedByFloorAndLabelledOnce)
{
    Canvas c;
    EarthDrawSheet sheet = c.sheet();
    EarthPlan p = plan();
    EarthworkState s;
    const EarthPlanDrawn d = Earth_Plan_Draw(sheet, p, s);
    EXPECT_EQ(p.KaiFukasa, (std::vector<QString>{"", "3000", "0"}));
    QSet<int> lineColours;
    for (const vbui::Primitive& l : c.s.ofKind(vbui::Primitive::LineTo))
        lineColours.insert(l.color);
    EXPECT_EQ(lineColours, (QSet<int>{0xFFFFC0, 0xFFC0C0}));
    // floor 1's beam: 3000 (floor level) + 1000 - 100 + 50 + 100
    EXPECT_EQ(p.KisoBeam[0].DepthText, "4050");
    EXPECT_EQ(p.KisoBeam[1].DepthText, "1050");
    EXPECT_EQ(p.DokuKiso[0].DepthText, "3500");
    EXPECT_EQ(c.s.texts(), (QStringList{"(1階)FG1", "GL-4050", "(2階)FG2", "GL-1050", "(1階)01+F1", "GL-3500"}));
    EXPECT_EQ(d.textColour, kEarthLabelWhite);
    EXPECT_FALSE(d.regions);
    EXPECT_EQ(p.KisoBeam[0].MemberAnchor, (PlanPoint{5000, 3000}));
    EXPECT_EQ(d.genjyoGLCaption, "現GLは、設計GLと同じ");

    // the labels keep the texts of the first drawing until the floor is loaded again
    s.GenjyoGL = QStringLiteral("-200");
    Canvas again;
    EarthDrawSheet sheet2 = again.sheet();
    const EarthPlanDrawn d2 = Earth_Plan_Draw(sheet2, p, s);
    EXPECT_EQ(again.s.texts().at(1), "GL-4050");
    EXPECT_EQ(d2.genjyoGLCaption, "現GLは、設計GL-200");
}

TEST_F(EarthPlanDrawTest, RegionsTakeTheLabelsAndShowTheirDepths)
{
    Canvas c;
    EarthDrawSheet sheet = c.sheet();
    EarthPlan p = plan();
    EarthworkState s;
    NGRAreaRec r;
    r.Name = QStringLiteral("01+FG1-FG1");
    r.Fukasa = QStringLiteral("1500");
    r.Col = 0x00FF00;
    r.edges = box(1000, 2000, 9000, 4000);   // under floor 1's beam
    s.NGRArea = {r};
    s.SouHoriArea = {overall(box(18000, 13000, 22000, 17000), {20000, 15000}, QString())};   // no depth yet
    s.MoridoArea = {fillRegion(box(24000, 2000, 28000, 6000))};
    EarthDimLine site;
    site.line = {-5000, -100, 0, -1000, -100};
    site.SnpoXs = -5000;
    site.SnpoYs = -600;
    site.SnpoXe = -1000;
    site.SnpoYe = -600;
    s.SekouLine = {site};

    const EarthPlanDrawn d = Earth_Plan_Draw(sheet, p, s);
    EXPECT_TRUE(d.regions);
    EXPECT_TRUE(d.overall);
    EXPECT_EQ(d.textColour, kEarthLabelMagenta);
    EXPECT_EQ(d.NGRVisible, std::vector<int16_t>{1});
    const QStringList texts = c.s.texts();
    EXPECT_FALSE(texts.contains("(1階)FG1"));   // the region carries the label
    EXPECT_TRUE(texts.contains("(2階)FG2"));
    EXPECT_TRUE(texts.contains("？"));
    EXPECT_TRUE(texts.contains("FG1"));
    EXPECT_TRUE(texts.contains("GL-1500"));
    EXPECT_TRUE(texts.contains("[№1]DS1"));
    EXPECT_TRUE(texts.contains("現GL+300"));
    EXPECT_TRUE(texts.contains("4000"));   // the site line's dimension left of the origin
    EXPECT_FALSE(texts.contains("[001]"));   // no drawing numbers
}

// The buried-structure figure in yellow with five light-grey offsets and its depth, drawn under
// and over the region labels; the overall excavation's depth read below the current ground; the
// dimension texts at their larger size; the fill region cross-hatched in
// the base view only.
TEST_F(EarthPlanDrawTest, BuriedFiguresFillHatchAndTheDepthReferences)
{
    EarthPlan p;
    p.Kai = 2;
    EarthworkState s;
    s.GenjyoGL = QStringLiteral("-300");
    MysetuAreaRec buried;
    buried.Fukasa = QStringLiteral("3000");
    buried.LabelX = 5000;
    buried.LabelY = 11000;
    buried.edges = box(2000, 8000, 8000, 14000);
    s.MysetuArea = {buried};
    s.SouHoriArea = {overall(box(13000, 13000, 17000, 17000), {15000, 15000}, QStringLiteral("1500"))};
    s.MoridoArea = {fillRegion(box(20000, 2000, 28000, 10000))};

    Canvas c;
    EarthDrawSheet sheet = c.sheet();
    Earth_Plan_Draw(sheet, p, s);
    int yellow = 0, grey = 0;
    for (const vbui::Primitive& l : c.s.ofKind(vbui::Primitive::Line)) {
        yellow += l.color == 0x00FFFF;
        grey += l.color == 0xC0C0C0;
    }
    EXPECT_EQ(yellow, 2 * 4) << "the figure twice: under and over the region labels";
    EXPECT_EQ(grey, 2 * 5 * 4) << "five offsets of four edges, twice";
    int depths = 0;
    for (const vbui::Primitive& t : c.s.ofKind(vbui::Primitive::Text))
        if (t.text == "3000") {
            ++depths;
            EXPECT_EQ(t.color, 0x00FFFF);
        }
    EXPECT_EQ(depths, 2);
    const QStringList texts = c.s.texts();
    EXPECT_TRUE(texts.contains("現GL-1500")) << "1500 below this ground, 300 below the design GL";
    EXPECT_FALSE(texts.contains("GL-1500"));

    // the fill region: dark-blue cross hatch inside, white between its strokes
    auto hatch = [](const vbui::RecordingSurface& r) {
        int blue = 0, white = 0;
        for (float x = 20500; x < 27500; x += 100)
            for (float y = 2500; y < 4500; y += 100) {   // below the labels
                const int colour = r.Point(x, y);
                blue += colour == 0x800000;
                white += colour == 0xFFFFFF;
            }
        return std::pair{blue, white};
    };
    const auto [blue, white] = hatch(c.s);
    EXPECT_GT(blue, 50);
    EXPECT_GT(white, 50);
    Canvas zoomed;
    EarthDrawSheet z = zoomed.sheet(EarthMode::Screen, 2);
    Earth_Plan_Draw(z, p, s);
    EXPECT_EQ(hatch(zoomed.s).first, 0) << "outlined only when zoomed";

    // the dimension texts at the larger size are twice as high
    EarthDimLine site;
    site.line = {1000, 18000, 0, 9000, 18000};
    site.SnpoXs = 1000;
    site.SnpoYs = 17500;
    site.SnpoXe = 9000;
    site.SnpoYe = 17500;
    s.SekouLine = {site};
    auto dimensionFont = [&](int16_t size) {
        Canvas d;
        EarthDrawSheet ds = d.sheet();
        ds.setSnpoMojiSize(size);
        Earth_Plan_Draw(ds, p, s);
        for (const vbui::Primitive& t : d.s.ofKind(vbui::Primitive::Text))
            if (t.text == "8000")
                return t.fontSize;
        return 0.0;
    };
    EXPECT_GT(dimensionFont(1), 0);
    EXPECT_NEAR(dimensionFont(2), 2 * dimensionFont(1), 0.6);

    // a round figure whose arc cannot be offset by 300 or more still draws with the offsets it has
    MysetuAreaRec round = buried;
    round.edges = {{5000, 11000, 300, 0, 180}, {4700, 11000, 0, 5300, 11000}};
    s.MysetuArea = {round};
    Canvas r;
    EarthDrawSheet rs = r.sheet();
    EXPECT_NO_THROW(Earth_Plan_Draw(rs, p, s));
}

// An overall excavation and a buried figure whose label points fall on the members' labels: their
// depths are written clear of those labels, inside their regions; a depth with no label near it
// stays at its label point.
TEST_F(EarthPlanDrawTest, RegionDepthsKeepOffTheMembersLabels)
{
    EarthPlan p = plan();   // FG1 along y 3000, FG2 along y 6000, x 2000 to 8000
    EarthworkState s;
    s.SouHoriArea = {overall(box(1000, 4500, 9000, 8500), {5000, 6000}, QStringLiteral("1500")),
                     overall(box(13000, 13000, 17000, 17000), {15000, 15000}, QStringLiteral("900"))};
    MysetuAreaRec buried;
    buried.Fukasa = QStringLiteral("1200");
    buried.LabelX = 5000;
    buried.LabelY = 3000;
    buried.edges = box(1500, 500, 8500, 4400);
    s.MysetuArea = {buried};
    Canvas c;
    EarthDrawSheet sheet = c.sheet();
    Earth_Plan_Draw(sheet, p, s);

    using testsupport::RecordedText;
    std::vector<RecordedText> members, depths;
    for (const RecordedText& b : testsupport::recordedTexts(c.s)) {
        if (b.text == "GL-1500" || b.text == "1200" || b.text == "GL-900")
            depths.push_back(b);
        else
            members.push_back(b);   // nothing else is written on this plan
    }
    ASSERT_EQ(members.size(), 6u) << "both beams' and the footing's name and depth";
    ASSERT_EQ(depths.size(), 4u) << "the overall depths once, the buried one twice";
    for (const RecordedText& d : depths)
        for (const RecordedText& m : members)
            EXPECT_FALSE(d.overlaps(m, 0)) << d.text.toStdString() << " over " << m.text.toStdString();
    for (const RecordedText& d : depths) {
        const double cy = (d.top + d.bottom) / 2;
        if (d.text == "GL-1500") {
            EXPECT_GT(cy, 4500);
            EXPECT_LT(cy, 8500);
        } else if (d.text == "1200") {
            EXPECT_GT(cy, 500);
            EXPECT_LT(cy, 4400);
        } else {
            EXPECT_NEAR(d.top, 15000, 0.5) << "nothing near: at its label point";
        }
    }
}

// A pit region in an overall excavation, its inner point on the overall's label point: its number,
// name and depth stand one above the other without touching, and the overall's depth keeps off
// them, at the scales and zooms where the labels are larger than the canvas's first font.
TEST_F(EarthPlanDrawTest, RegionLabelsAndTheOverallDepthStandApart)
{
    JobContext& job = jobContext();
    job.DriveInUse = QStringLiteral("D:");
    job.KojiFolder = QStringLiteral("\\VUZodeデータ\\d8e_001_テスト\\");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(testsupport::localPath(JobFilePath(NegiriZuNbFileName()))).path()));
    ASSERT_TRUE(NegiriZuNbFile_WritePath(JobFilePath(NegiriZuNbFileName()), {1}, MayRewrite::Yes));
    EarthPlan p;
    p.Kai = 1;
    EarthworkState s;
    NGRAreaRec r;
    r.Name = QStringLiteral("T1K1独基1-F2*C1");
    r.Fukasa = QStringLiteral("2100");
    r.Col = 0x00FF00;
    r.edges = box(8500, 8500, 11500, 11500);   // its inner point (10000, 10000)
    s.NGRArea = {r};

    struct Case {
        float zuScale, ritu;
        bool tight;   // the overall excavation hardly larger than the pit: no room inside
    } cases[] = {{150, 1, false}, {100, 1, false}, {150, 2, false}, {50, 1, false}, {150, 1, true}};
    for (const Case& k : cases) {
        s.SouHoriArea = {overall(k.tight ? box(9300, 9300, 10700, 10700) : box(6000, 6000, 16000, 14000), {10000, 10000},
                                 QStringLiteral("1000"))};
        Canvas c;
        EarthDrawSheet sheet(c.s, EarthMode::Screen, k.zuScale, k.ritu);
        Earth_Plan_Draw(sheet, p, s);
        const std::vector<testsupport::RecordedText> boxes = testsupport::recordedTexts(c.s);
        QStringList texts;
        for (const testsupport::RecordedText& b : boxes)
            texts << b.text;
        ASSERT_EQ(texts, (QStringList{"GL-1000", "[001]", "F2*C1", "総底-2100"})) << k.zuScale << "/" << k.ritu;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const testsupport::RecordedText &a = boxes[i], &b = boxes[j];
                // lines that touch are apart: half a millimetre of the plan is let through
                EXPECT_FALSE(a.overlaps(b)) << a.text.toStdString() << " over " << b.text.toStdString() << " at 1:"
                                            << k.zuScale << " x" << k.ritu;
            }
        if (!k.tight) {
            EXPECT_GT(boxes[0].bottom, 6000) << "inside its outline";
            EXPECT_LT(boxes[0].top, 14000);
        }
    }
}

// A pit's offset dimension, from its edge to its footing's face, where a beam's depth outside the
// pit is written across it: zoomed in, it is drawn along the same edge at its length, clear of
// every label.
TEST_F(EarthPlanDrawTest, APitsDimensionRunsClearOfTheLabels)
{
    EarthPlan p;
    p.Kai = 1;
    DokuKisoRec f;
    f.Name = QStringLiteral("01+F1");
    f.Edges = box(10000, 10000, 13000, 12000);
    f.bs = QStringLiteral("500");
    KisoBeamRec b = beam("01+FG5", 11000);
    b.Cen = {7000, 11000, 0, 11600, 11000};   // ends at the footing: its middle outside the pit
    b.Men1 = {7000, 10800, 0, 11600, 10800};
    b.Men2 = {7000, 11200, 0, 11600, 11200};
    p.DokuKiso = {f};
    p.KisoBeam = {b};
    EarthworkState s;
    s.GenjyoGL = QStringLiteral("-200");
    NGRAreaRec r;
    r.Name = QStringLiteral("01+F1-F1");
    r.Fukasa = QStringLiteral("1425");
    r.Col = 0x00FF00;
    r.edges = box(9500, 9500, 13500, 12500);
    s.NGRArea = {r};

    auto draw = [&](Canvas& c) {
        EarthDrawSheet sheet = c.sheet(EarthMode::Screen, 2);
        EarthPlan q = p;
        Earth_Plan_Draw(sheet, q, s);
        return testsupport::recordedTexts(c.s);
    };
    Canvas first;
    testsupport::RecordedText depth;
    for (const testsupport::RecordedText& t : draw(first))
        if (t.text.startsWith(QStringLiteral("現GL-")) && t.right < 10500)
            depth = t;
    ASSERT_FALSE(depth.text.isEmpty()) << "the beam's depth";
    ASSERT_GT(depth.right, 9600) << "reaching into the pit";
    // through the depth, and just under it, where only its length, written over the line, would
    // stand over the depth
    for (const float y : {float((depth.top + depth.bottom) / 2), float(depth.bottom - 60)}) {
        SCOPED_TRACE(y);
        s.NGRArea[0].SnpoXs = 9500;
        s.NGRArea[0].SnpoYs = y;
        s.NGRArea[0].SnpoXe = 10000;
        s.NGRArea[0].SnpoYe = y;
        Canvas c;
        const std::vector<testsupport::RecordedText> texts = draw(c);
        int dimensions = 0;
        for (const vbui::Primitive& l : c.s.ofKind(vbui::Primitive::Line)) {
            if (l.color != 0x0000FF)
                continue;
            ++dimensions;
            EXPECT_NEAR(std::fabs(l.v[2] - l.v[0]), 500, 0.5);
            EXPECT_NEAR(l.v[1], l.v[3], 0.5) << "square to the edge";
            EXPECT_NEAR(std::min(l.v[0], l.v[2]), 9500, 0.5) << "from the pit's edge";
            EXPECT_GE(l.v[1], 10000);
            EXPECT_LE(l.v[1], 12000);
            for (const testsupport::RecordedText& t : texts)
                if (t.text != QStringLiteral("500")) {   // its own length
                    EXPECT_FALSE(t.crossedBy(l.v[0], l.v[1], l.v[2], l.v[3])) << "through " << t.text.toStdString();
                }
        }
        EXPECT_EQ(dimensions, 1);
        int lengths = 0;
        for (const testsupport::RecordedText& length : texts) {
            if (length.text != QStringLiteral("500"))
                continue;
            ++lengths;
            for (const testsupport::RecordedText& t : texts)
                EXPECT_TRUE(&t == &length || !length.overlaps(t)) << "its length over " << t.text.toStdString();
        }
        EXPECT_EQ(lengths, 1);
    }
}

// A dimension square to its edge under a label slides to the nearest clear place along a straight
// edge long enough; on an edge of no length, an arc, an edge too short for it or one of no
// measure, it stays, and the search ends.
TEST(EarthLabelLayout, ADimensionSlidesAlongItsEdgeOrStays)
{
    Canvas c;
    EarthDrawSheet sheet = c.sheet(EarthMode::Screen, 2);
    const float huge = 1e30f, half = huge / 2;
    struct Case {
        const char* what;
        LineArc edge;
        PlanPoint a, b;
        float slidX;   // where the dimension ends up; its own x where it stays
    } cases[] = {
        {"a long edge", {0, 10000, 0, 20000, 10000}, {5000, 10000}, {5000, 10500}, 4800},   // its length left of it
        {"an edge of no length", {5000, 10000, 0, 5000, 10000}, {5000, 10000}, {5000, 10500}, 5000},
        {"an arc", {5000, 5000, 5000, 0, 180}, {5000, 10000}, {5000, 10500}, 5000},
        {"an edge shorter than the dimension", {4800, 10000, 0, 5200, 10000}, {5000, 10000}, {5000, 10500}, 5000},
        {"an edge twice its length", {4500, 10000, 0, 5500, 10000}, {5000, 10000}, {5000, 10500}, 5000},
        {"an edge of no measure", {0, 10000, 0, huge, 10000}, {half, 10000}, {half, 10000 + huge * 0.6f}, half},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarthLabelLayout layout;
        layout.take({k.a.x - 100, 10100, 200, 300});   // a label over the dimension's line
        float x1 = k.a.x, y1 = k.a.y, x2 = k.b.x, y2 = k.b.y;
        layout.dimensionClear(sheet, QStringLiteral("500"), 3, x1, y1, x2, y2, {k.edge});
        EXPECT_FLOAT_EQ(x1, k.slidX);
        EXPECT_FLOAT_EQ(x2, k.slidX);
        EXPECT_FLOAT_EQ(y1, k.a.y);
        EXPECT_FLOAT_EQ(y2, k.b.y);
    }
}

TEST_F(EarthPlanDrawTest, ZoomedInLeavesOutWhatLiesOutsideTheView)
{
    Canvas c;
    c.s.setScaleWidth(6000);
    c.s.setScaleHeight(-4000);
    c.s.setScaleLeft(0);
    c.s.setScaleTop(8000);   // 0..6000 x 4000..8000
    EarthDrawSheet sheet = c.sheet(EarthMode::Screen, 5);
    EarthPlan p = plan();
    p.KisoBeam[1].Cen = {-1000, 6000, 0, 9000, 6000};   // passes through the view
    EarthworkState s;
    Earth_Plan_Draw(sheet, p, s);
    const QStringList texts = c.s.texts();
    EXPECT_TRUE(texts.contains("(2階)FG2"));
    EXPECT_FALSE(texts.contains("(1階)FG1"));
    EXPECT_FALSE(texts.contains("(1階)01+F1"));
}

} // namespace
