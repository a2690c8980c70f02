#include "lists/strip/cft_figures.h"

#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lists;

namespace {

CftMark strip(const QString& name)
{
    CftMark m;
    m.CftName() = name;
    m.CftWallWidth = 200;
    m.CftBaseLeft = 500;
    m.CftBaseRight = 400;
    return m;
}
bool hasLine(const ListFigure& f, double x1, double y1, double x2, double y2)
{
    return std::any_of(f.lines.begin(), f.lines.end(), [&](const ListFigLine& l) {
        return std::fabs(l.x1 - x1) < 0.01 && std::fabs(l.y1 - y1) < 0.01 && std::fabs(l.x2 - x2) < 0.01 &&
               std::fabs(l.y2 - y2) < 0.01;
    });
}
QStringList texts(const ListFigure& f)
{
    QStringList t;
    for (const ListFigText& x : f.texts)
        t << x.text;
    return t;
}

} // namespace

TEST(CftSectionFigure, WallMarkWithDefaultSizes)
{
    // K 500, N 250, B 300, S 50, G 100: H 1200, ground at 600, slope run 180
    const ListFigure f = CftSection_Figure(strip("01+f1"), "1", {}, false);
    EXPECT_TRUE(hasLine(f, -980, 600, -800, -600));   // pit side from xL - 300 - r
    EXPECT_TRUE(hasLine(f, -800, -600, 700, -600));
    EXPECT_TRUE(hasLine(f, 700, -600, 880, 600));
    EXPECT_TRUE(hasLine(f, -600, -500, 500, -500));   // gravel top
    EXPECT_TRUE(hasLine(f, -600, -450, 500, -450));   // blinding top
    EXPECT_TRUE(hasLine(f, -500, -150, -125, 100));   // haunch to the wall, 50 wider than the plan's
    EXPECT_TRUE(hasLine(f, -100, 600, -100, 1100));   // inner line above GL, 25 inside, up by K
    EXPECT_TRUE(hasLine(f, -125, 100, -125, 600));
    EXPECT_EQ(texts(f), (QStringList{"1GL", "f1"}));
}

TEST(CftSectionFigure, FoundationBeamLevels)
{
    struct Case {
        CftBeamLevels beam;
        double top, under;
    } cases[] = {
        {{"", ""}, 700, -100},       // no beam found: top 100 above GL, depth 800
        {{"0", "0"}, 600, -200},     // top on the ground line, depth 0 taken as 800
        {{"200", "1500"}, 800, -700},
    };
    for (const Case& c : cases) {
        const ListFigure f = CftSection_Figure(strip("01*FG1"), "1", c.beam, false);
        EXPECT_TRUE(hasLine(f, -100, c.top, 100, c.top)) << c.beam.top.toStdString();
        EXPECT_TRUE(hasLine(f, -100, c.under, 100, c.under)) << c.beam.top.toStdString();
        EXPECT_TRUE(hasLine(f, -100, c.under, 100, c.top)) << "diagonal";
        EXPECT_TRUE(hasLine(f, -100, c.under, -100, 100)) << "face down to the beam or the wall foot";
    }
}

TEST(CftSectionFigure, SheetChainAndDepth)
{
    CftMark m = strip("01+f1");
    EXPECT_EQ(texts(CftSection_Figure(m, "1", {}, true)),
              (QStringList{"1GL", "f1", "立上壁巾", "根伐深さ", "柱脚", "法高", "基礎高", "捨ｺﾝ", "砂利"}));
    for (auto [i, v] : {std::pair{CFTkb, "400"}, {CFTnr, "200"}, {CFTbs, "250"}, {CFTsc, "50"}, {CFTgr, "100"}})
        m.v(i) = QString::fromLatin1(v);
    m.v(CFTHb) = "250";
    const ListFigure f = CftSection_Figure(m, "1", {}, true);
    EXPECT_EQ(texts(f), (QStringList{"1GL", "f1", "250", "1000", "400", "200", "250", "50", "100"}));
    EXPECT_EQ(f.circles.size(), 2u) << "the wall-width dimension's two circles";
    m.v(CFTgr) = "100.25";
    EXPECT_TRUE(texts(CftSection_Figure(m, "1", {}, true)).contains("1000."))
        << "the depth shows its first five characters";
}

TEST(CftPlanFigures, OutlineWithTheBaseWidth)
{
    CftMark m = strip("01+f1");
    m.CftBaseLeft = 600;
    const ListFigure f = CftOutline_Figure(m, true);
    for (double x : {-100.0, 100.0, -600.0, 400.0})
        EXPECT_TRUE(hasLine(f, x, -600, x, 600)) << x;   // piece half length 0.6 of 1000
    EXPECT_EQ(texts(f), QStringList{"1000"});
    m.CftBaseLeft = 0;
    EXPECT_TRUE(hasLine(CftOutline_Figure(m, false), 0, -500, 0, 500)) << "a base extent of 0 on the centre line";
    EXPECT_TRUE(texts(CftOutline_Figure(m, false)).isEmpty());
}

TEST(CftPlanFigures, BaseBarsAndTheirTexts)
{
    struct Case {
        QString edge, dia, spacing, count, countDia;
        int shortBars;
        std::vector<double> longXs;
        QStringList shown;
    } cases[] = {
        // piece 1000 long over a base from -500 to 400: end bars at -400 and 300
        {"", "", "", "", "", 6, {}, {"端筋径", "短筋径短筋間隔", "長筋本数長筋径"}},
        {"13", "13", "250", "3", "10", 5, {-225, -50, 125}, {"D13", "D13@250", "3-D10"}},
        {"13", "13", "0", "0", "0", 0, {}, {"D13", "D13@0", "長筋-なし"}},   // a spacing of 0 draws no bar
        {"13", "13", "300", "2", "0", 4, {-400 + 700.0 / 3, -400 + 1400.0 / 3}, {"D13", "D13@300", "2-長筋径"}},
    };
    for (const Case& c : cases) {
        CftMark m = strip("01+f1");
        m.v(CFTEdgKei) = c.edge;
        m.v(CFTtankei) = c.dia;
        m.v(CFTtanKan) = c.spacing;
        m.v(CFTtyoHon) = c.count;
        m.v(CFTtyoKei) = c.countDia;
        const ListFigure f = CftBasePlan_Figure(m, true);
        int shortBars = 0;
        std::vector<double> longXs;
        for (const ListFigLine& l : f.lines) {
            if (l.pen != ListPen::Bar)
                continue;
            if (l.y1 == l.y2)
                ++shortBars;
            else if (std::fabs(l.x1 + 400) > 0.01 && std::fabs(l.x1 - 300) > 0.01)   // not the end bars
                longXs.push_back(l.x1);
        }
        EXPECT_EQ(shortBars, c.shortBars) << c.spacing.toStdString();
        ASSERT_EQ(longXs.size(), c.longXs.size()) << c.count.toStdString();
        for (size_t i = 0; i < longXs.size(); ++i)
            EXPECT_NEAR(longXs[i], c.longXs[i], 0.01);
        EXPECT_EQ(texts(f), c.shown);
    }
    EXPECT_EQ(CftBasePlan_Figure(strip("01+f1"), false).lines.size(), 3u) << "the card: centre line and edges";
}

TEST(CftRebarFigure, CardShowsTheOutlineAndABeamStripsStirrup)
{
    // defaults: ground 600, foot of the wall 100; a beam strip's beam 100 above GL and 800 deep
    const ListFigure wall = CftRebar_Figure(strip("01+f1"), {}, CftRebarLook::Card);
    EXPECT_TRUE(hasLine(wall, -800, -600, 700, -600));   // pit bottom
    EXPECT_TRUE(hasLine(wall, -100, 600, -100, 1100));   // wall stepping in at GL
    EXPECT_TRUE(wall.texts.empty());
    EXPECT_TRUE(wall.circles.empty());
    const ListFigure beam = CftRebar_Figure(strip("01*FG1"), {"0", ""}, CftRebarLook::Card);
    EXPECT_TRUE(hasLine(beam, -100, 700, 100, 700));   // a top of 0 is taken as none here: 100 above
    const auto stirrups = std::count_if(beam.lines.begin(), beam.lines.end(),
                                        [](const ListFigLine& l) { return l.pen == ListPen::Stirrup; });
    EXPECT_EQ(stirrups, 4);
    EXPECT_TRUE(hasLine(beam, -50, -50, 50, -50));   // stirrup bottom 150 below the foot of the wall
}

TEST(CftRebarFigure, WallBarLayoutByTheTopBarCount)
{
    struct Case {
        const char* top;
        size_t circles;
        bool axisBar;
    } cases[] = {{"", 4, false}, {"2", 4, false}, {"3", 4, false}, {"1", 2, true}, {"0", 0, false}, {"1.5", 0, false}};
    for (const Case& c : cases) {
        CftMark m = strip("01+f1");
        m.v(CFTtopHon) = QString::fromLatin1(c.top);
        const ListFigure f = CftRebar_Figure(m, {}, CftRebarLook::Sheet);
        EXPECT_EQ(f.circles.size(), c.circles) << c.top;
        // wall 250 wide: bars 25 inside the faces, from GL down to 50 above the base's underside
        EXPECT_EQ(hasLine(f, 0, 600, 0, -400), c.axisBar) << c.top;
        EXPECT_EQ(hasLine(f, -100, 600, -100, -400), c.circles == 4) << c.top;
    }
    // a beam strip has the hakama bar and no wall bars
    const ListFigure beam = CftRebar_Figure(strip("01*FG1"), {}, CftRebarLook::Sheet);
    EXPECT_TRUE(beam.circles.empty());
    EXPECT_TRUE(hasLine(beam, -500 + 100, -150 - 100, -100, 0));   // hakama bar up the left slope
}

TEST(CftRebarFigure, SheetAndPaperTexts)
{
    CftMark m = strip("01+f1");
    EXPECT_EQ(texts(CftRebar_Figure(m, {}, CftRebarLook::Sheet)),
              (QStringList{"ﾊｶﾏ径:ﾊｶﾏ間隔", "ﾊｶﾏ長辺端筋本数", "ﾊｶﾏ長辺端部筋径", "ﾊｶﾏ長辺残り筋本数", "ﾊｶﾏ長辺残り筋径",
                           "上端筋本数", "壁上端筋径", "下端筋本数", "壁下端筋径", "立上壁縦筋径", "立上壁縦筋間隔",
                           "立上壁横筋本数", "立上壁横筋径"}));
    // on paper a pair needs its guarding value
    EXPECT_EQ(texts(CftRebar_Figure(m, {}, CftRebarLook::Paper)), (QStringList{"ﾊｶﾏ径:ﾊｶﾏ間隔"}));
    m.v(CFTHakKei) = "13";
    m.v(CFTHakKan) = "200";
    m.v(CFTHakEdgHon) = "2";
    m.v(CFTHaktyoKei) = "13";
    m.v(CFTtopHon) = "3";
    m.v(CFTtopKei) = "13";
    m.v(CFTVkei) = "13";
    m.v(CFTVkan) = "200";
    EXPECT_EQ(texts(CftRebar_Figure(m, {}, CftRebarLook::Paper)),
              (QStringList{"D13-@200", "2-ﾊｶﾏ長辺端部筋径", "ﾊｶﾏ長辺残り筋本数D13", "3-D13", "D-13@200",
                           "立上壁横筋本数立上壁横筋径"}));
    // on the sheet an entered pair reads as one text, the others stand one under the other
    EXPECT_EQ(texts(CftRebar_Figure(m, {}, CftRebarLook::Sheet)),
              (QStringList{"D13-@200", "2-ﾊｶﾏ長辺端部筋径", "ﾊｶﾏ長辺残り筋本数D13", "3-D13", "下端筋本数", "壁下端筋径",
                           "D-13@200", "立上壁横筋本数", "立上壁横筋径"}));
    m.v(CFTHakKan) = "0";
    EXPECT_EQ(texts(CftRebar_Figure(m, {}, CftRebarLook::Paper)).front(), "D13-ﾊｶﾏ間隔");
    // no hakama: the end and remaining bars leave the sheet
    m.v(CFTHakKei) = "0";
    const QStringList sheet = texts(CftRebar_Figure(m, {}, CftRebarLook::Sheet));
    EXPECT_EQ(sheet.front(), "ﾊｶﾏ筋-:なし");
    EXPECT_FALSE(sheet.join(' ').contains("ﾊｶﾏ長辺"));
}

namespace {

constexpr int kBlack = 0, kRed = 0x0000FF, kBlue = 0xFF0000, kCyan = 0xFFFF00, kGrey = 0x808080, kOlive = 0x008080;

// The colours the figure's lines and circles take when drawn in colour (0 on paper), in the order
// of the model's lines.
struct Drawn {
    std::vector<int> lines, circles;
};
Drawn drawn(const ListFigure& f, int colour)
{
    vbui::RecordingSurface s(QSize(2000, 1400), 600.0);
    ListFigure_Draw(s, f, QRectF(0, 0, s.ScaleWidth(), s.ScaleHeight()), colour);
    Drawn d;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Line))
        d.lines.push_back(p.color);
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Circle))
        d.circles.push_back(p.color);
    return d;
}
// The colour the line from (x1, y1) to (x2, y2) is drawn in; -1 when the figure has no such line.
int colourOf(const ListFigure& f, const Drawn& d, double x1, double y1, double x2, double y2)
{
    for (size_t i = 0; i < f.lines.size(); ++i) {
        const ListFigLine& l = f.lines[i];
        if (std::fabs(l.x1 - x1) < 0.01 && std::fabs(l.y1 - y1) < 0.01 && std::fabs(l.x2 - x2) < 0.01 &&
            std::fabs(l.y2 - y2) < 0.01)
            return d.lines.at(i);
    }
    return -1;
}

} // namespace

// On paper the bars print blue, the end bars' leaders cyan, the leaders of the hakama and of the
// top and bottom wall bars dark grey, three ticks of the size chain olive; the base edges, long-side
// bars, dimensions and the vertical-bar leaders black, the centre line red.
TEST(CftFiguresOnPaper, LinesInTheirPrintedColours)
{
    CftMark m = strip("01+f1");
    m.v(CFTtyoHon) = "3";
    // default sizes: GL 600, base bottom -450 to top -150, wall 250 wide; plan piece 540 each way
    const struct Case {
        const char* what;
        ListFigure f;
        double x1, y1, x2, y2;
        int paper;
    } cases[] = {
        {"plan centre line", CftBasePlan_Figure(m, true), 0, -690, 0, 690, kRed},
        {"base edge", CftBasePlan_Figure(m, true), -500, -540, -500, 540, kBlack},
        {"end bar", CftBasePlan_Figure(m, true), -400, -540, -400, 540, kBlue},
        {"end bar leader", CftBasePlan_Figure(m, true), -400, 540, 600, 940, kCyan},
        {"short-side bar", CftBasePlan_Figure(m, true), -400, -540, 300, -540, kBlue},
        {"long-side bar", CftBasePlan_Figure(m, true), -225, -540, -225, 540, kBlack},
        {"spacing dimension", CftBasePlan_Figure(m, true), 700, -540, 700, 540, kBlack},
        {"outline centre line", CftOutline_Figure(m, true), 0, -690, 0, 690, kRed},
        {"outline wall face", CftOutline_Figure(m, true), -100, -540, -100, 540, kBlack},
        {"chain tick at the base top", CftSection_Figure(m, "1", {}, true), 930, -150, 1130, -150, kOlive},
        {"chain tick at the blinding top", CftSection_Figure(m, "1", {}, true), 930, -450, 1130, -450, kOlive},
        {"chain tick at the gravel top", CftSection_Figure(m, "1", {}, true), 930, -500, 1130, -500, kOlive},
        {"chain tick at the pit bottom", CftSection_Figure(m, "1", {}, true), 930, -600, 1130, -600, kBlack},
        {"chain line", CftSection_Figure(m, "1", {}, true), 1030, 600, 1030, -600, kBlack},
        {"excavation", CftRebar_Figure(m, {}, CftRebarLook::Paper), -980, 600, -800, -600, kBlack},
        {"hakama bar", CftRebar_Figure(m, {}, CftRebarLook::Paper), -125, 0, 125, 0, kBlue},
        {"hakama leader", CftRebar_Figure(m, {}, CftRebarLook::Paper), -312.5, -125, -980, 600, kGrey},
        {"wall bar", CftRebar_Figure(m, {}, CftRebarLook::Paper), -100, 600, -100, -400, kBlue},
        {"top bar leader", CftRebar_Figure(m, {}, CftRebarLook::Paper), -100, 600, 400, 1100, kGrey},
        {"top bar leader's end", CftRebar_Figure(m, {}, CftRebarLook::Paper), 400, 1100, 700, 1100, kGrey},
        {"vertical bar leader", CftRebar_Figure(m, {}, CftRebarLook::Paper), -100, -300, 400, 350, kBlack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourOf(c.f, drawn(c.f, 0), c.x1, c.y1, c.x2, c.y2), c.paper) << c.what;
        // the screen keeps its colours: the outline colour for all but bars, centre lines and ticks
        const int screen = colourOf(c.f, drawn(c.f, kOlive), c.x1, c.y1, c.x2, c.y2);
        EXPECT_TRUE(screen == kOlive || screen == kBlue || screen == kRed) << c.what;
    }
    const ListFigure rebar = CftRebar_Figure(m, {}, CftRebarLook::Paper);
    const Drawn paper = drawn(rebar, 0);
    EXPECT_EQ(paper.circles, std::vector<int>(4, kBlue));
    const ListFigure section = CftSection_Figure(m, "1", {}, true);
    EXPECT_EQ(drawn(section, 0).circles, std::vector<int>(2, kBlack));   // the wall-width dimension
}

// Without hakama its leader prints black; a beam strip's dotted stirrup prints blue.
TEST(CftFiguresOnPaper, NoHakamaLeaderBlackAndTheStirrupBlue)
{
    CftMark m = strip("01+f1");
    m.v(CFTHakKei) = "0";
    ListFigure f = CftRebar_Figure(m, {}, CftRebarLook::Paper);
    EXPECT_EQ(colourOf(f, drawn(f, 0), -312.5, -125, -980, 600), kBlack);
    f = CftRebar_Figure(strip("01*FG1"), {}, CftRebarLook::Paper);
    // W 200: the stirrup 50 inside the wall faces, from 50 under the beam top (700) to 50 over its underside
    EXPECT_EQ(colourOf(f, drawn(f, 0), -50, -50, -50, 650), kBlue);
}
