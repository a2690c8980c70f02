/*
 * Checks the drawing pieces of the beam list by their output: each call fills a BemFigure with
 * lines, dimensions, texts, fills and labels, and the tests look for exact coordinates in it
 * without a window. The pieces are linked through the figure's secTopY: the section drawing sets
 * it, the dimension and stirrup drawings measure from it, and tests of the latter therefore set it
 * by hand. Most tables hold one input beside the values worked out for it. The last test alone
 * paints figures on a surface and compares the pixels.
 */
#include "lists/beam/bem_fig_pieces.h"

#include "bem_fig_fixture.h"
#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "support/want_texts.h"

using namespace lists;

namespace {

// A measure with fixed metrics: 10 units a character and 40 high for every size.
BemFigEnv env(BemTarget t = BemTarget::Sheet)
{
    // A new environment for each call, which a test may change without affecting others. cardX is
    // the card's centre: with a width of 6000 it runs from 2000 to 8000.
    BemFigEnv e;
    e.target = t;
    e.mark = 1;
    e.cardX = 5000, e.cardY = 3000, e.cardW = 6000, e.cardH = 7000, e.cardY0 = 500, e.textH = 300;
    bemtest::fillFit(e.fit);
    e.listRitu = 1.5;
    // With these metrics label sizes can be worked out by hand: "700" is 30 wide, and its half,
    // 15, turns up in the expected places.
    e.measure = [](const QString& t, double, bool) { return QSizeF(10.0 * t.size(), 40); };
    return e;
}

// Coordinates come out of divisions and float values, so they are compared within 0.01 and not for
// equality.
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

// A line of the figure, the extension lines of its dimensions included.
bool hasLine(const BemFigure& f, double x1, double y1, double x2, double y2, int colour = -2)
{
    // Works on a copy with the extension lines added, leaving the figure as it was. The ends must
    // match in the given order, so a line drawn from right to left is not found by its mirrored
    // coordinates. The colour −2 means any colour.
    std::vector<ListFigLine> all = f.fig.lines;
    for (const ListFigDim& d : f.fig.dims)
        all.insert(all.end(), d.ext.begin(), d.ext.end());
    return std::any_of(all.begin(), all.end(), [&](const ListFigLine& l) {
        return near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2) && (colour == -2 || l.colour == colour);
    });
}

// Gathers the free texts first and then those of the dimensions, leaving out empty ones, so a test
// need not know which kind carries a text.
QStringList texts(const BemFigure& f)
{
    QStringList t;
    for (const ListFigText& x : f.fig.texts)
        t << x.text;
    for (const ListFigDim& d : f.fig.dims)
        if (!d.text.text.isEmpty())
            t << d.text.text;
    return t;
}

// Only name, plan width and section type are set; heights and bars stay empty, so a test gets the
// fallbacks unless it fills them in.
BeamMarkRecord mark(const QString& name, const QString& type = want::kBemZendan)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = QStringLiteral("300");
    m.DanmenType = type;
    return m;
}

} // namespace

TEST(BemSection, ReferenceHeightBySectionType)
{
    // L, M and R are the heights entered for left, middle and right; h is the height handed to the
    // call, which is used when the entries give none.
    struct Case {
        QString type, L, M, R;
        double h, expect;
    };
    // Which height counts depends on the type. With three sections, 600, 900 and 700 give 700, and
    // two ends of "0" fall back to the 1000 passed in whatever the middle says. A full section
    // entered as 2500 counts as 2000.
    const Case cases[] = {
        {QString(), "", "700", "", 1000, 700},
        {kBemRyotanChuo, "600", "600", "", 1000, 600},      // equal heights: the end's
        {kBemRyotanChuo, "600", "900", "", 1000, 900},
        {kBemShitanChuoShutan, "0", "900", "0", 1000, 1000},      // the middle only tests
        {kBemShitanChuoShutan, "600", "900", "700", 1000, 700},
        {kBemShitanChuoShutan, "0", "900", "800", 1000, 800},
        {kBemMotoSaki, "0", "", "0", 1000, 1000},       // the height passed
        {want::kBemZendan, "", "2500", "", 2000, 2000},
        {QStringLiteral("他"), "", "900", "", 1000, 1000},
    };
    for (const Case& c : cases) {
        BeamMarkRecord m = mark(QStringLiteral("G1"), c.type);
        m.Lheigt = c.L, m.Mheigt = c.M, m.Rheigt = c.R;
        BemFigure f;
        BemSection_Draw(f, m, env(), 0, 0, 300, c.h, kBemOlive);
        // The section is centred on y = 0, so its top is half the height found: 700 gives 350.
        EXPECT_DOUBLE_EQ(f.secTopY, c.expect / 2) << c.type.toStdString() << c.M.toStdString();
    }
}

TEST(BemSection, LevelStepPutsTheSlabAndFillsARaisedOne)
{
    // The expected slab position and two consequences: whether the space is filled, and whether a
    // vertical line has to join slab and beam.
    struct Case {
        const char* name;
        double slabTop;   // relative to the section top
        bool fill, joins;
    };
    // The number after a capital H is the step down, so a negative one raises the slab. The slab
    // is 150 thick: raised by 150 its underside just meets the beam's top, raised by 200 it leaves
    // 50 open and needs the joining line. A small h gives no step.
    const Case cases[] = {
        {"G1H150", -150, false, false}, {"G1H-100", 100, true, false}, {"G1H-150", 150, true, false},
        {"G1H-200", 200, true, true},   {"G1h-200", 0, false, false},  {"FG1H-200", 0, false, false},
    };
    for (const Case& c : cases) {
        BeamMarkRecord m = mark(QString::fromLatin1(c.name));
        m.Mheigt = QStringLiteral("600");
        BemFigure f;
        BemSection_Draw(f, m, env(), 0, 0, 300, 600, kBemOlive);
        const double T = f.secTopY, s = T + c.slabTop;
        if (QString::fromLatin1(c.name).startsWith(QLatin1Char('F')))
            continue;   // a ground beam has no slab stubs
        // The stub runs 200 out from the beam's left side at −150, as a top line and an underside
        // 150 below it.
        EXPECT_TRUE(hasLine(f, -350, s, -150, s)) << c.name;
        EXPECT_TRUE(hasLine(f, -350, s - 150, -150, s - 150)) << c.name;
        EXPECT_EQ(f.fig.fills.size(), c.fill ? 1u : 0u) << c.name;
        EXPECT_EQ(hasLine(f, -150, s - 150, -150, T), c.joins) << c.name;
        // the sheet draws the section top blue under a raised slab
        EXPECT_EQ(hasLine(f, 150, T, -150, T, kBemBlue), c.fill) << c.name;
    }
    // on paper: one slab-top line across, no fill and no top edge
    BeamMarkRecord m = mark(QStringLiteral("G1H150"));
    m.Mheigt = QStringLiteral("600");
    BemFigure p;
    BemSection_Draw(p, m, env(BemTarget::Paper), 0, 0, 300, 600, kBemOlive);
    // The top is at 600 / 2 = 300 and the slab 150 lower, so one line at 150 crosses the whole
    // figure.
    EXPECT_TRUE(hasLine(p, -350, 150, 350, 150, kBemBlack));
    EXPECT_FALSE(hasLine(p, 150, 300, -150, 300));
    EXPECT_TRUE(p.fig.fills.empty());
}

TEST(BemSection, VMarksAndGroundBeamLayers)
{
    BeamMarkRecord v = mark(QStringLiteral("V1"));
    v.Mheigt = QStringLiteral("900");
    BemFigure fv;
    BemSection_Draw(fv, v, env(), 0, 0, 300, 1000, kBemOlive);
    // The depth of 250 is halved for the top; the 900 entered and the 1000 passed in do not move
    // it.
    EXPECT_DOUBLE_EQ(fv.secTopY, 125);   // a slab-like member: 250 whatever was entered
    EXPECT_TRUE(hasLine(fv, -150, 125, 650, 125));
    // The lower line does follow the height passed: 125 − 1000 = −875.
    EXPECT_TRUE(hasLine(fv, -350, -875, 650, -875));

    // stCon and guri are the two layers under the beam, haba the entered overhang; top, sw and
    // layers are the results expected from them.
    struct Case {
        QString stCon, guri, haba;
        double top, sw, layers[2];
    };
    // Both layers count when the figure is centred: (600 + 80 + 120) / 2 = 400 and, with the two
    // defaults, (600 + 50 + 50) / 2 = 350. An overhang of 75 is drawn as 0, while 50 and 100 are
    // taken as they are.
    const Case cases[] = {
        {"", "", "100", 350, 100, {50, 50}},   // empty: 50 each
        {"0", "", "50", 350, 50, {0, 50}},     // "0": centred as 50, drawn with no thickness
        {"80", "120", "75", 400, 0, {80, 120}},
    };
    for (const Case& c : cases) {
        BeamMarkRecord f = mark(QStringLiteral("FG1"));
        f.Mheigt = QStringLiteral("600");
        f.StCon = c.stCon, f.Guri = c.guri;
        BemFigEnv e = env();
        e.kBemSuteHaba = c.haba;
        BemFigure fig;
        BemSection_Draw(fig, f, e, 0, 0, 300, 600, kBemOlive);
        EXPECT_DOUBLE_EQ(fig.secTopY, c.top) << c.stCon.toStdString();
        // Goes down from the beam's underside layer by layer; in the last case the lines lie at
        // −200, −280 and −400.
        const double yb = c.top - 600, yb1 = yb - c.layers[0], yb2 = yb1 - c.layers[1];
        for (double y : {yb, yb1, yb2})
            EXPECT_TRUE(hasLine(fig, -150 - c.sw, y, 150 + c.sw, y)) << c.haba.toStdString() << y;
        EXPECT_TRUE(hasLine(fig, 150 + c.sw, yb, 150 + c.sw, yb2));
    }
}

TEST(BemDimensions, CentreHeightDrawnHeightAndLevelStep)
{
    struct Case {
        const char* name;
        double h, span;   // the dimension line's length with its overruns
        bool step;
        double stepLen;
    };
    // Each span is the drawn height plus 100 beyond either end. An empty height counts as 1000 and
    // gives 1200, 2500 is cut to 2000 and gives 2200, and V1 is 250 deep and gives 450, while VF1
    // keeps its 600.
    const Case cases[] = {
        {"G1", 0, 1200, false, 0},       {"G1", 2500, 2200, false, 0}, {"V1", 600, 450, false, 0},
        {"VF1", 600, 800, false, 0},     {"G1H300", 600, 800, true, 300}, {"G1h300", 600, 800, false, 0},
        {"G1H", 600, 800, true, 0},      {"G1H-150", 600, 800, true, -150},
    };
    for (const Case& c : cases) {
        BeamMarkRecord m = mark(QString::fromLatin1(c.name));
        BemFigure f;
        // Stands in for the section drawing, which would have left the top here.
        f.secTopY = 1000;
        BemMidHeight_Draw(f, m, env(BemTarget::Card), 5000, 3000, 300, c.h, QStringLiteral("600"), kBemOlive);
        ASSERT_EQ(f.fig.dims.size(), 1u) << c.name;
        const ListFigDim& d = f.fig.dims[0];
        EXPECT_DOUBLE_EQ(std::fabs(d.a.y() - d.b.y()) + 2 * d.overrun, c.span) << c.name;
        // The step's line lies 600 left of the centre and passes the two levels by 100 each. For
        // G1H300 it runs from 1100 to 600, for G1H-150 from 1100 to 1050.
        EXPECT_EQ(hasLine(f, 4400, 1100, 4400, 1000 - c.stepLen - 100), c.step) << c.name;
        if (c.step) {
            EXPECT_TRUE(texts(f).contains(BemFig_Number(c.stepLen))) << c.name;
        }
    }
    // G1H-150 shows 150, without the sign
    EXPECT_EQ(BemFig_Number(-150), QStringLiteral("150"));
    // Numbers below one are written without the leading zero.
    EXPECT_EQ(BemFig_Number(0.5), QStringLiteral(".5"));
}

TEST(BemDimensions, CentreHeightLabelByTypeOnTheSheet)
{
    BeamMarkRecord m = mark(QStringLiteral("CG1"), kBemMotoSaki);
    // One position either side of the card's centre at 5000. For this type the side decides
    // whether the label is the left or the right height, and there is no middle label.
    for (double x : {3500.0, 6500.0}) {
        BemFigure f;
        f.secTopY = 1000;
        BemMidHeight_Draw(f, m, env(), x, 3000, 300, 700, QStringLiteral("700"), kBemOlive);
        const BemLabelPlace* l = f.label(x < 5000 ? QStringLiteral("LblBvLheigt") : QStringLiteral("LblBvRheigt"));
        ASSERT_NE(l, nullptr);
        EXPECT_DOUBLE_EQ(l->left + l->width / 2, x + 1500 - 15);   // 1500 right, less half its width
        EXPECT_DOUBLE_EQ(l->top - l->height / 2, 1000 - 350);       // mid-height of the section
        EXPECT_EQ(f.label(QStringLiteral("LblBvMheigt")), nullptr);
    }
    BeamMarkRecord s = mark(QStringLiteral("G3"), kBemShitanChuoShutan);
    BemFigure f;
    f.secTopY = 1000;
    BemMidHeight_Draw(f, s, env(), 7000, 3000, 300, 700, QStringLiteral("700"), kBemOlive);
    EXPECT_DOUBLE_EQ(f.fig.dims[0].a.x(), 5000 + 1000);   // CardX + CardW/6
    // The extension lines start 100 outside the half width of 150, thus at 5250, and pass the
    // dimension line by 100.
    EXPECT_TRUE(hasLine(f, 5250, 1000, 6100, 1000));      // back to 100 beyond the middle section
    EXPECT_TRUE(hasLine(f, 5300, 300, 6100, 300));
}

TEST(BemDimensions, WidthTextsAndEndDimensions)
{
    BeamMarkRecord m = mark(QStringLiteral("G1"));
    // Changes the shared mark before each drawing and returns the height of the width text, so two
    // layer settings can be compared directly.
    auto widthTop = [&](const QString& st, const QString& gr) {
        m.StCon = st, m.Guri = gr;
        BemFigure f;
        BemMidWidth_Draw(f, m, env(BemTarget::Card), QStringLiteral("LblBvMhanti"), 0, 0, 300, 600, kBemOlive);
        return f.fig.texts.at(0).y;
    };
    // Empty layers count 50 each, a "0" counts nothing, so the text lies 100 lower in the first
    // case.
    EXPECT_DOUBLE_EQ(widthTop(QString(), QString()), widthTop(QStringLiteral("0"), QStringLiteral("0")) - 100);

    BemFigure w;
    w.secTopY = 1000;
    // The leading zero has to survive in the caption, while the drawn width uses the number 350,
    // hence the 175 to each side.
    m.PlanWidth = QStringLiteral("0350");
    BemEndWidth_Draw(w, m, env(), QStringLiteral("LblBvLwide"), 3500, 3000, 0);
    const BemLabelPlace* lw = w.label(QStringLiteral("LblBvLwide"));
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->caption, QStringLiteral("0350"));   // the plan width as stored
    EXPECT_EQ(lw->back, kBemBlue);
    // Measured from the card's upper edge, 3000 + 7000 / 2 = 6500, less 1200 and the text's height
    // of 40.
    const double L = 3000 + 3500 - 1200 - 40;
    EXPECT_TRUE(hasLine(w, 3500 - 175 - 100, L, 3500 + 175 + 100, L));
    BemFigure card;
    BemEndWidth_Draw(card, m, env(BemTarget::Card), QStringLiteral("LblBvLwide"), 3500, 3000, 0);
    EXPECT_TRUE(card.fig.lines.empty() && card.labels.empty());

    struct Case {
        QString Lheigt;
        double h, x;
        QString caption;
        int back;
        bool border;
        double D;
    };
    // An empty height and a "0" both show the placeholder with a border and are drawn as 1000, but
    // only the empty one has a blue ground. 2400 is shown as entered and drawn as 2000.
    const Case cases[] = {
        {"", 0, 3500, "梁高", kBemBlue, true, 1000},
        {"0", 0, 6500, "梁高", kBemBlack, true, 1000},
        {"2400", 2400, 3500, "2400", kBemBlack, false, 2000},
    };
    for (const Case& c : cases) {
        BeamMarkRecord e = mark(QStringLiteral("G1"), kBemRyotanChuo);
        // Sets both ends alike, so the same row works on whichever side x selects.
        e.Lheigt = e.Rheigt = c.Lheigt;
        BemFigure f;
        f.secTopY = 1000;
        const QString name = c.x < 5000 ? QStringLiteral("LblBvLheigt") : QStringLiteral("LblBvRheigt");
        BemEndHeight_Draw(f, e, env(), name, c.x, 300, c.h);
        const BemLabelPlace* l = f.label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption, c.caption);
        EXPECT_EQ(l->back, c.back);
        EXPECT_EQ(l->border, c.border);
        // The line goes through the middle of the label, which sits 100 inside the card's edge:
        // "2400" is 40 wide, so on the left x is 2000 + 100 + 20 = 2120.
        const double xt = c.x < 5000 ? 2000 + 100 + l->width / 2 : 8000 - 100 - l->width / 2;
        EXPECT_TRUE(hasLine(f, xt, 1000 - c.D - (c.x < 5000 ? 100 : 0), xt, 1100)) << c.caption.toStdString();
    }
}

TEST(BemStirrup, LegsFromTheLegCount)
{
    struct Case {
        QString type;
        size_t lines;
        QString word;
    };
    // From two legs on, four lines make the hoop and each further leg adds one: 4 gives 4 + 2 = 6
    // and 10 gives 4 + 8 = 12. A single leg is one line, an empty count none. Of "999" two digits
    // are read and the last 9 is left as the word; 60 legs then make 4 + 58 = 62 lines.
    const Case cases[] = {
        {"4", 6, "普通ｽﾀﾗｯﾌﾟ"},
        {"10Urbｽﾀﾗｯﾌﾟ", 12, "Urbｽﾀﾗｯﾌﾟ"},
        {"1", 1, "普通ｽﾀﾗｯﾌﾟ"},
        {"1Urbｽﾀﾗｯﾌﾟ", 1, "Urbｽﾀﾗｯﾌﾟ"},
        {"2ｽﾊﾟｲﾗﾙのみ", 4, "ｽﾊﾟｲﾗﾙのみ"},
        {"", 0, "普通ｽﾀﾗｯﾌﾟ"},
        {"999", 62, "9"},   // a count beyond any beam's is cut at 60 legs
    };
    for (const Case& c : cases) {
        BemFigure f;
        f.secTopY = 1000;
        // A variable and not a constant, because the call may lower the height it is given.
        double h = 700;
        BemStirrup_Draw(f, mark(QStringLiteral("G1")), env(), c.type, 0, 0, 400, h, kBemSilver);
        EXPECT_EQ(f.fig.lines.size(), c.lines) << c.type.toStdString();
        EXPECT_TRUE(std::all_of(f.fig.lines.begin(), f.fig.lines.end(), [](const ListFigLine& l) { return l.xorPen; }));
        ASSERT_EQ(f.fig.texts.size(), 1u);
        EXPECT_EQ(f.fig.texts[0].text, c.word);
        EXPECT_DOUBLE_EQ(f.fig.texts[0].y, -175);
    }
    // "4", 400 by 700 under a top at 1000: hoop from (−150, 350) to (150, 950), legs at ±50
    BemFigure f;
    f.secTopY = 1000;
    double h = 700;
    BemStirrup_Draw(f, mark(QStringLiteral("G1")), env(), QStringLiteral("4"), 0, 0, 400, h, kBemSilver);
    EXPECT_TRUE(hasLine(f, -150, 350, 150, 350));
    // The hoop is 300 wide, so four legs stand 100 apart: two are the hoop's sides at ±150, the
    // others fall at ±50.
    EXPECT_TRUE(hasLine(f, -150 + 100, 950, -50, 350));
    EXPECT_TRUE(hasLine(f, 50, 950, 50, 350));
    // a section above 2000 is drawn 2000 high, and the caller sees the cut
    double tall = 2500;
    BemStirrup_Draw(f, mark(QStringLiteral("G1")), env(), QStringLiteral("2"), 0, 0, 400, tall, kBemSilver);
    EXPECT_DOUBLE_EQ(tall, 2000);
}

TEST(BemStirrup, VoidFiguresAndPaper)
{
    BemFigure f;
    f.secTopY = 1000;
    double h = 1000;
    // VF1 draws its figure even without a leg count, where an ordinary beam would draw no lines.
    BemStirrup_Draw(f, mark(QStringLiteral("VF1")), env(), QString(), 0, 0, 300, h, kBemSilver);
    ASSERT_EQ(f.fig.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(f.fig.arcs[0].r, 400);
    // The upright line at −100 is 900 long, from 50 to 950; half of that, 450, gives the arc's
    // centre to its right, and 500 is the middle of the height.
    EXPECT_DOUBLE_EQ(f.fig.arcs[0].cx, -100 + 450);
    EXPECT_DOUBLE_EQ(f.fig.arcs[0].cy, 500);
    EXPECT_EQ(f.fig.arcs[0].style, 2);
    EXPECT_TRUE(hasLine(f, -100, 50, -100, 950));

    BemFigure v;
    v.secTopY = 125;
    BemStirrup_Draw(v, mark(QStringLiteral("V1")), env(), QStringLiteral("3"), 0, 0, 300, h, kBemSilver);
    // For a V mark the count gives whole figures, each an arc with its line, in place of the legs
    // of a hoop.
    EXPECT_EQ(v.fig.arcs.size(), 3u);
    EXPECT_EQ(v.fig.lines.size(), 3u);

    BemFigure p;
    p.secTopY = 125;
    BemStirrup_Draw(p, mark(QStringLiteral("V1")), env(BemTarget::Paper), QStringLiteral("3"), 0, 0, 300, h, kBemSilver);
    EXPECT_TRUE(p.fig.texts.empty());   // the printed card prints the word itself
    // On paper the lines are plain black ones without the exclusive-or pen, since nothing printed
    // is taken off again by a second drawing.
    for (const ListFigLine& l : p.fig.lines) {
        EXPECT_EQ(l.colour, kBemBlack);
        EXPECT_EQ(l.style, 2);
        EXPECT_FALSE(l.xorPen);
    }
}

TEST(BemBreakMark, BandOnScreenLinesEverywhere)
{
    BemFigure f;
    BemBreakMark_Draw(f, env(), 0, 0, 300, kBemOlive);
    ASSERT_EQ(f.fig.breaks.size(), 1u);
    const ListFigBreak& b = f.fig.breaks[0];
    // The mark reaches 100 past the section's half width of 150 on both sides.
    EXPECT_DOUBLE_EQ(b.x1, -250);
    EXPECT_DOUBLE_EQ(b.x2, 250);
    EXPECT_EQ(b.band, kBemBlack);
    const std::vector<ListFigLine> lines = ListFigBreak_Lines(b);
    ASSERT_EQ(lines.size(), 10u);
    // Six points make five pieces: flat, up, down through the middle, up, and flat again. Each
    // piece ends where the next begins, so the loop compares starts with point i and ends with
    // point i + 1.
    const double upper[][2] = {{-250, 25}, {-50, 25}, {-25, 75}, {25, -25}, {50, 25}, {250, 25}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].x1, upper[i][0]);
        EXPECT_DOUBLE_EQ(lines[i].y1, upper[i][1]);
        EXPECT_DOUBLE_EQ(lines[i + 5].y2, upper[i + 1][1] - 50);   // the lower line: the upper moved down 50
    }
}

TEST(BemJointBars, NegativeLevelStepOnly)
{
    for (const char* name : {"G1", "G1h-300", "G1H300", "G1H0"}) {
        BemFigure f;
        // An arbitrary value that no drawing would arrive at. Finding it unchanged shows that the
        // call returned before touching the figure.
        f.secTopY = 77;
        BemJointBars_Draw(f, mark(QString::fromLatin1(name)), env(), 0, 0, 300, 600, kBemOlive);
        EXPECT_TRUE(f.fig.lines.empty() && f.labels.empty()) << name;
        EXPECT_DOUBLE_EQ(f.secTopY, 77) << name;
    }
    // The two sides of the limit: a slab 150 thick raised by 150 rests on the beam, raised by 151
    // it leaves a gap of 1, which needs the joining line.
    for (auto [name, joins] : {std::pair{"G1H-150", false}, {"G1H-151", true}}) {
        BeamMarkRecord m = mark(QString::fromLatin1(name));
        m.Mheigt = QStringLiteral("600");
        BemFigure f;
        BemJointBars_Draw(f, m, env(), 0, 0, 300, 600, kBemOlive);
        EXPECT_DOUBLE_EQ(f.secTopY, 300);
        // The slab's top, counted from the beam's top at 300. For 151 it is 451, so the joining
        // line runs from 301 down to 300 and the bar lies at 401.
        const double S = 300 + (joins ? 151 : 150);
        EXPECT_EQ(hasLine(f, -150, S - 150, -150, 300), joins) << name;
        EXPECT_TRUE(hasLine(f, -125, S - 50, 125, S - 50, kBemAqua)) << name;
    }
}

TEST(BemJointBars, LabelsAndTextsByTheJointValues)
{
    BeamMarkRecord m = mark(QStringLiteral("G1H-300"));
    m.Mheigt = QStringLiteral("600");
    // no joint reinforcement: only 補強筋なし on the sheet, no leaders
    m.RkSkHon = QStringLiteral("0");
    BemFigure none;
    BemJointBars_Draw(none, m, env(), 0, 0, 300, 600, kBemOlive);
    // A "0" means that there is no reinforcement, unlike an empty value, which means not yet
    // entered and gets placeholders.
    const BemLabelPlace* l = none.label(QStringLiteral("LblRkSkHon"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->caption, QStringLiteral("補強筋なし"));
    EXPECT_DOUBLE_EQ(l->top - l->height, 300 + 750);
    // The other label is still in the figure but hidden, so looking it up yields an entry and not
    // null.
    EXPECT_FALSE(none.label(QStringLiteral("LblRkSkKei"))->visible);
    EXPECT_FALSE(hasLine(none, 350, 225, 350, 350));
    // the card still draws the leaders and the anchorage mark
    BemFigure card;
    BemJointBars_Draw(card, m, env(BemTarget::Card), 0, 0, 300, 600, kBemOlive);
    EXPECT_TRUE(texts(card).contains(QStringLiteral("補強筋なし")));
    EXPECT_TRUE(texts(card).contains(QStringLiteral("L2")));
    EXPECT_TRUE(hasLine(card, 350, -100, 350, 350));

    // all empty: the placeholders; entered values read 2-D13 and D10-@200
    m.RkSkHon.clear();
    // The sheet has a label for each value, while the card below puts each pair into one text; the
    // placeholders are therefore worded differently.
    BemFigure empty;
    BemJointBars_Draw(empty, m, env(), 0, 0, 300, 600, kBemOlive);
    EXPECT_EQ(empty.label(QStringLiteral("LblRkSkHon"))->caption, QStringLiteral("受主筋本数"));
    EXPECT_EQ(empty.label(QStringLiteral("LblRkSkKei"))->caption, QStringLiteral("-径"));
    EXPECT_EQ(empty.label(QStringLiteral("LblRkStrpKei"))->caption, QStringLiteral("補strp径"));
    EXPECT_EQ(empty.label(QStringLiteral("LblRkStrpKan"))->caption, QStringLiteral("-@"));
    BemFigure emptyCard;
    BemJointBars_Draw(emptyCard, m, env(BemTarget::Card), 0, 0, 300, 600, kBemOlive);
    EXPECT_TRUE(texts(emptyCard).contains(QStringLiteral("受本数-D受筋径")));
    EXPECT_TRUE(texts(emptyCard).contains(QStringLiteral("補ｽﾀﾗｯﾌﾟ径@間隔")));

    m.RkSkHon = QStringLiteral("2+1"), m.RkSkKei = QStringLiteral("13"), m.RkStrpKei = QStringLiteral("10"),
    m.RkStrpKan = QStringLiteral("200");
    BemFigure full;
    BemJointBars_Draw(full, m, env(), 0, 0, 300, 600, kBemOlive);
    const BemLabelPlace *hon = full.label(QStringLiteral("LblRkSkHon")), *kei = full.label(QStringLiteral("LblRkSkKei"));
    EXPECT_EQ(hon->caption + kei->caption, QStringLiteral("2+1-D13"));
    // The two labels form one reading, so the second has to begin exactly where the first ends,
    // whatever the caption's length.
    EXPECT_DOUBLE_EQ(kei->left, hon->left + hon->width);
    const BemLabelPlace *sk = full.label(QStringLiteral("LblRkStrpKei")), *sp = full.label(QStringLiteral("LblRkStrpKan"));
    EXPECT_EQ(sk->caption + sp->caption, QStringLiteral("D10-@200"));
    EXPECT_DOUBLE_EQ(sk->left, -150 - 1200);
    // line 18 of a 400-wide beam ends at R + 400 on the sheet
    BemFigure wide;
    BemJointBars_Draw(wide, m, env(), 0, 0, 400, 600, kBemOlive);
    // With a half width of 200 the line ends at x = 200 + 400 − 75 = 525 and y = 1100. A width
    // other than 300 shows that the end follows the beam's side and not its centre.
    EXPECT_TRUE(hasLine(wide, 125, 300 + 300 - 125, 200 + 400 - 75, 300 + 300 + 500));
}

TEST(BemFndJointBars, BlockStirrupShapeAndTexts)
{
    BeamMarkRecord m = mark(QStringLiteral("FG1"));
    m.Mheigt = QStringLiteral("1000");
    // the switch off: block and slab lines only
    BemFigEnv off = env();
    // Turns off the input of bars, which leaves the concrete outline and removes every label.
    off.tekkinInpSw = QStringLiteral("0");
    BemFigure f0;
    BemFndJointBars_Draw(f0, m, off, 0, 0, 300, kBemOlive);
    EXPECT_DOUBLE_EQ(f0.secTopY, 550);   // (1000 + 50 + 50) / 2
    EXPECT_EQ(f0.fig.fills.size(), 1u);
    EXPECT_EQ(f0.fig.lines.size(), 5u);
    EXPECT_TRUE(f0.labels.empty());

    struct Case {
        QString ank, anchor;
        bool l2;
    };
    // A number gets a "d" behind it, an empty value is captioned L2. The shape goes by the entry
    // and not by the caption: only an entered L2 gives the line at −75 up to 830, the others have
    // it at −125 up to 850.
    const Case cases[] = {{"L2", "L2", true}, {"35", "35d", false}, {"", "L2", false}};
    for (const Case& c : cases) {
        m.RkStrpAnkL = c.ank;
        m.RkSkHon = QStringLiteral("2");
        BemFigure f;
        BemFndJointBars_Draw(f, m, env(), 0, 0, 300, kBemOlive);
        EXPECT_EQ(hasLine(f, -75, 50, -75, 830, kBemGreen), c.l2) << c.ank.toStdString();
        EXPECT_EQ(hasLine(f, -125, 50, -125, 850, kBemGreen), !c.l2) << c.ank.toStdString();
        EXPECT_EQ(f.label(QStringLiteral("LblRkStrpAnkL"))->caption, c.anchor);
        EXPECT_TRUE(texts(f).contains(QStringLiteral("打継厚(自動計算)")));
    }
    // no joint reinforcement on paper: 補強筋なし, the anchorage with L2 and the caption
    m.RkSkHon = QStringLiteral("0");
    m.RkStrpAnkL = QStringLiteral("0");
    BemFigure p;
    BemFndJointBars_Draw(p, m, env(BemTarget::Paper), 0, 0, 300, kBemOlive);
    for (const char* t : {"補強筋なし", "L2", "打継厚(自動計算)"})
        EXPECT_TRUE(texts(p).contains(QString::fromUtf8(t))) << t;
    // On paper the block is hatched, so its fill must carry a hatch style.
    EXPECT_TRUE(p.fig.fills[0].hatch > 0);
    // not a foundation beam: the top alone
    BemFigure g;
    BemFndJointBars_Draw(g, mark(QStringLiteral("G1")), env(), 0, 0, 300, kBemOlive);
    EXPECT_TRUE(g.fig.lines.empty() && g.fig.fills.empty());
    // The top is set all the same; without an entered height it comes out as for one of 1000.
    EXPECT_DOUBLE_EQ(g.secTopY, 500);
}

TEST(BemGLCL, GroundLevelAgainstTheBeamTop)
{
    // hIn is the height passed and hOut what the caller finds in it afterwards; figures is the
    // number of sections drawn, d the ground level's distance above or below the beam's top.
    struct Case {
        QString type, L, M, R, glcl;
        double hIn, hOut;
        size_t figures;
        double d;
    };
    // An entered height replaces the one passed: 2400 is cut to 2000, 900 and 1200 give the
    // middle's 1200, and with three sections the right end's 700 counts. A word such as 自動 is
    // shown as it stands but measures as 0.
    const Case cases[] = {
        {want::kBemZendan, "", "2400", "", "", 2400, 2000, 1, 0},
        {want::kBemZendan, "", "600", "", "500", 600, 600, 1, 500},
        {want::kBemZendan, "", "600", "", "-300", 600, 600, 1, -300},
        {kBemRyotanChuo, "900", "1200", "", "自動", 1000, 1200, 2, 0},
        {kBemRyotanChuo, "", "", "", "", 2500, 2500, 2, 0},   // the height passed, not cut
        {kBemShitanChuoShutan, "600", "1500", "700", "", 1000, 700, 3, 0},
    };
    for (const Case& c : cases) {
        BeamMarkRecord m = mark(QStringLiteral("FG1"), c.type);
        m.Lheigt = c.L, m.Mheigt = c.M, m.Rheigt = c.R, m.GLCL = c.glcl;
        BemFigure f;
        f.secTopY = 1000;
        double h = c.hIn;
        BemGLCL_Draw(f, m, env(BemTarget::Card), 300, h, kBemOlive);
        EXPECT_DOUBLE_EQ(h, c.hOut) << c.type.toStdString();
        // Five lines belong to each section, so the three-section type has 15.
        EXPECT_EQ(f.fig.lines.size(), 5 * c.figures) << c.type.toStdString();
        ASSERT_EQ(f.fig.dims.size(), 1u);
        // A positive value puts the mark below the beam's top, a negative one above it: 500 gives
        // 500 and −300 gives 1300.
        EXPECT_DOUBLE_EQ(f.fig.dims[0].b.y(), 1000 - c.d);
        EXPECT_EQ(f.fig.dims[0].text.text, c.glcl.isEmpty() ? QStringLiteral("GLCL") : c.glcl);
    }
    BemFigure none;
    double h = 600;
    // A type that the drawing does not know yields nothing at all, not a default section.
    BemGLCL_Draw(none, mark(QStringLiteral("FG1"), QStringLiteral("他")), env(), 300, h, kBemOlive);
    EXPECT_TRUE(none.fig.lines.empty() && none.labels.empty());
}

TEST(BemBarLabels, CaptionsMeetAtTheColumn)
{
    BemFigure f;
    const BemBarLabelNames n{"a", "b", "c", "d", "e", "g"};
    // Six values in three pairs, each pair a row. The pair in the middle is left empty to show
    // placeholders between filled rows.
    BemBarLabels_Set(f, env(), {"4", "25", "", "", "10", "200"}, n, 1000, 2000);
    struct Case {
        const char* name;
        const char* caption;
        bool rightAtX;
        double y;
    };
    // The first caption of a pair ends at x = 1000 and the second begins there, so a pair reads as
    // one, such as 4-D25. The rows are 300 apart: 2000, 1700 and 1400.
    const Case cases[] = {{"a", "4-", true, 2000},    {"b", "D25", false, 2000}, {"c", "本数-", true, 1700},
                          {"d", "D??", false, 1700}, {"e", "D10-", true, 1400}, {"g", "@200", false, 1400}};
    for (const Case& c : cases) {
        const BemLabelPlace* l = f.label(QString::fromLatin1(c.name));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption, QString::fromUtf8(c.caption));
        EXPECT_DOUBLE_EQ(c.rightAtX ? l->left + l->width : l->left, 1000) << c.name;
        EXPECT_DOUBLE_EQ(l->top - l->height / 2, c.y) << c.name;
        EXPECT_EQ(l->fore, kBemYellow);
    }
    BemFigure e;
    // With every value empty the third row has placeholders of its own, different from those of
    // the bar rows.
    BemBarLabels_Set(e, env(), {}, n, 0, 0);
    EXPECT_EQ(e.label(QStringLiteral("e"))->caption, QStringLiteral("D径-"));
    EXPECT_EQ(e.label(QStringLiteral("g"))->caption, QStringLiteral("@???"));
}

// The stirrup-type picker marks a position by drawing its stirrups again: on screen the second
// drawing in the same colour takes the legs off and gives the picture back; the word stays.
TEST(BemStirrup, DrawnTwiceOnScreenTheLegsAreGone)
{
    vbui::RecordingSurface s(QSize(400, 400));
    // The y axis runs upwards, from 100 at the bottom to 1100 at the top. One pixel is 1000 / 400
    // = 2.5 units.
    s.Scale(-500, 1100, 500, 100);
    s.setBackColor(kBemNavy);
    s.Cls();
    BemFigure f;
    BemSection_Draw(f, mark(QStringLiteral("G1")), env(), 0, 0, 400, 700, kBemOlive);
    BemFigure_Draw(s, f, BemTarget::Sheet);
    // A copy of the pixels, since the surface is drawn on further and the picture has to be
    // compared with this state.
    const QImage outline = s.picture().copy();
    BemFigure legs;
    // The legs are placed from the section's own top, so they fall inside the outline already
    // drawn.
    legs.secTopY = f.secTopY;
    double h = 700;
    BemStirrup_Draw(legs, mark(QStringLiteral("G1")), env(), QStringLiteral("4"), 0, 0, 400, h, kBemSilver);
    // The word is not drawn with the exclusive-or pen, so it would remain after the second drawing
    // and the pictures could not be equal.
    legs.fig.texts.clear();
    BemFigure_Draw(s, legs, BemTarget::Sheet);
    // Makes sure the first drawing left a mark; otherwise the equality after the second would hold
    // even if nothing were drawn.
    EXPECT_NE(s.picture(), outline);
    BemFigure_Draw(s, legs, BemTarget::Sheet);
    EXPECT_EQ(s.picture(), outline);
    // The pen mode has to be back to plain copying, or whatever is drawn next would be mixed with
    // the picture below.
    EXPECT_EQ(s.DrawMode(), vbui::vbCopyPen);
}
