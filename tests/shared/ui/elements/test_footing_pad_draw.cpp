/*
 * Checks mat foundations, with their hatch, inset outlines and two texts, and isolated footings,
 * with their edges, grey fill and name. The small structs Mats and Footings build edge arrays in
 * memory, both through Mats::rect, and pass them to MatFoundation_Draw and Footing_Fill_Draw.
 * Footing_Fill_Draw can also write a label point back into the arrays, so calling it twice on the
 * same Footings is part of the test. Strokes and texts are read from the recording, fills from
 * image pixels through pixelAt.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/elements/footing_pad_draw.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;
using canvas_test::Rig;
using canvas_test::rgbOf;
using vbui::Primitive;

namespace {

constexpr int32_t kRed = 0x0000FF;
// The hatch strokes are told apart from the outlines by this colour alone.
constexpr int32_t kDarkYellow = 0x008080;

// Mats in the shape of the mat file: rows (mat, edge).
struct Mats {
    // Rows and edges count from 1, with room for four mats of eight edges. The first set is the
    // outer outline and the arrays starting with c hold the second, inner one.
    vb::Array2<float> x1{4, 8}, y1{4, 8}, R{4, 8}, x2{4, 8}, y2{4, 8};
    vb::Array2<float> cx1{4, 8}, cy1{4, 8}, cR{4, 8}, cx2{4, 8}, cy2{4, 8};
    int16_t n1 = 0, n2 = 0;
    static void rect(vb::Array2<float>& a, vb::Array2<float>& b, vb::Array2<float>& c, vb::Array2<float>& d, int m,
                     float ax, float ay, float bx, float by)
    {
        // The fifth point repeats the first, so edge 4 runs from (ax, by) back to (ax, ay) and the
        // outline closes. Edge e goes from p[e - 1] to p[e].
        const float p[5][2] = {{ax, ay}, {bx, ay}, {bx, by}, {ax, by}, {ax, ay}};
        for (int e = 1; e <= 4; ++e) {
            a(m, e) = p[e - 1][0];
            b(m, e) = p[e - 1][1];
            c(m, e) = p[e][0];
            d(m, e) = p[e][1];
        }
    }
    // Mat 2 by default, which leaves row 1 empty, so code that ignored the mat number would find
    // no edges. The inner rectangle lies 2000 inside the outer one on every side.
    explicit Mats(int m = 2)
    {
        rect(x1, y1, x2, y2, m, 1000, 1000, 21000, 15000);
        rect(cx1, cy1, cx2, cy2, m, 3000, 3000, 19000, 13000);
        n1 = n2 = 4;
    }
    MatEdgeSetRef first() const { return {n1, x1, y1, R, x2, y2}; }
    MatEdgeSetRef second() const { return {n2, cx1, cy1, cR, cx2, cy2}; }
};

// Stricter than a plain match of end points: direction, colour and draw style must agree too, so a
// solid stroke cannot pass for a dotted one.
bool hasLine(const QVector<Primitive>& lines, double ax, double ay, double bx, double by, int colour, int style)
{
    for (const Primitive& l : lines)
        if (l.color == colour && l.drawStyle == style && std::fabs(l.v[0] - ax) < 0.5 &&
            std::fabs(l.v[1] - ay) < 0.5 && std::fabs(l.v[2] - bx) < 0.5 && std::fabs(l.v[3] - by) < 0.5)
            return true;
    return false;
}

TEST(FootingMatDraw, HatchInsetOutlinesAndTexts)
{
    Rig rig;
    Mats m;
    MatFoundation_Draw(2, kRed, 0xFFFFFF, 0x00FF00, 11000, 8000, QStringLiteral("BF1"), QStringLiteral("GL-500"),
                       m.first(), m.second());
    auto& p1 = rig.rec(rig.p1);
    const QVector<Primitive> lines = p1.ofKind(Primitive::Line);
    // First set 50 inside, dotted; second set 100 inside, solid.
    EXPECT_TRUE(hasLine(lines, 1050, 1050, 20950, 1050, kRed, 2));
    // Edge 3 runs backwards along y = 15000, from x = 21000 to 1000. Moved 50 inwards it goes from
    // (20950, 14950) to (1050, 14950).
    EXPECT_TRUE(hasLine(lines, 20950, 14950, 1050, 14950, kRed, 2));
    EXPECT_TRUE(hasLine(lines, 3100, 3100, 18900, 3100, kRed, 0));
    EXPECT_TRUE(hasLine(lines, 3100, 12900, 3100, 3100, kRed, 0));
    int hatch = 0;
    for (const Primitive& l : lines) {
        if (l.color != kDarkYellow)
            continue;
        ++hatch;
        EXPECT_DOUBLE_EQ(l.v[1], l.v[3]);   // horizontal strokes inside the second set
        // The half unit allows for rounding where a stroke meets the outline. In y the strokes
        // must stay strictly between the inner rectangle's edges.
        EXPECT_GE(std::min(l.v[0], l.v[2]), 3000 - 0.5);
        EXPECT_LE(std::max(l.v[0], l.v[2]), 19000 + 0.5);
        EXPECT_GT(l.v[1], 3000);
        EXPECT_LT(l.v[1], 13000);
    }
    EXPECT_GT(hatch, 0);
    const QVector<Primitive> texts = p1.ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "BF1");
    EXPECT_EQ(texts[0].color, 0xFFFFFF);
    EXPECT_EQ(texts[1].text, "GL-500");
    EXPECT_EQ(texts[1].color, 0x00FF00);
}

TEST(FootingMatDraw, ColourZeroWipesEverything)
{
    Rig rig;
    Mats m;
    MatFoundation_Draw(2, 0, 0, 0, 11000, 8000, QStringLiteral("BF1"), QStringLiteral("GL-500"), m.first(),
                       m.second());
    const QVector<Primitive> prims = rig.rec(rig.p1).primitives();
    ASSERT_FALSE(prims.isEmpty());
    for (const Primitive& p : prims) {
        EXPECT_EQ(p.color, 0);
        if (p.kind == Primitive::Line) {
            // Wiping needs solid lines even where the drawing was dotted, because black dots would
            // leave parts of the old stroke standing.
            EXPECT_EQ(p.drawStyle, 0);   // both inset outlines solid
        }
    }
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Text).size(), 2);
}

TEST(FootingMatDraw, EmptyNameShowsAQuestionMarkAndNoSecondText)
{
    Rig rig;
    Mats m;
    MatFoundation_Draw(2, kRed, 0xFFFFFF, 0x00FF00, 11000, 8000, QString(), QString(), m.first(), m.second());
    // The question mark stands in for the mat's name only; an empty second text is left out.
    EXPECT_EQ(rig.rec(rig.p1).texts(), QStringList{"?"});
}

TEST(FootingMatDraw, DamagedEdgeSetsAreLeftOut)
{
    Rig rig;
    Mats m;
    // One NaN coordinate is enough to drop the whole first set, not just the edge that holds it.
    m.x1(2, 3) = std::nanf("");      // first set broken
    m.cx1(2, 2) = 0;                 // second set with an edge from the y axis
    m.cy1(2, 2) = 0;
    // The label's x is 0 in this call, and the name BF1 is not drawn either, so the recording
    // stays empty.
    MatFoundation_Draw(2, kRed, 0xFFFFFF, 0x00FF00, 0, 8000, QStringLiteral("BF1"), QString(), m.first(),
                       m.second());
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());

    // Counts beyond the arrays and a mat number outside them draw nothing either.
    Mats big;
    big.n1 = 99;
    big.n2 = -4;
    MatFoundation_Draw(7, kRed, 0xFFFFFF, 0x00FF00, 0, 0, QString(), QString(), big.first(), big.second());
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

// Isolated footings in the shape of the footing file: straight edges by (footing, edge).
struct Footings {
    vb::Array1<QString> names{4};
    // The label point, left at zero by square. Footing_Fill_Draw fills it in for a footing that
    // has none, and a test sets it beforehand to choose the place itself.
    vb::Array1<float> lx{4}, ly{4};
    vb::Array1<int16_t> counts{4};
    vb::Array2<float> x1{4, 8}, y1{4, 8}, x2{4, 8}, y2{4, 8};
    void square(int f, float ax, float ay, float side, const QString& name)
    {
        Mats::rect(x1, y1, x2, y2, f, ax, ay, ax + side, ay + side);
        counts(f) = 4;
        names(f) = name;
    }
    void draw(int16_t count) { Footing_Fill_Draw(count, names, lx, ly, counts, x1, y1, x2, y2, 0x00FFFF, 0xFFFFFF); }
};

// Goes through the surface's own scaling, so the probes stay in plan units. The mask drops the
// alpha byte to match rgbOf. A failed conversion is reported but does not stop the test.
QRgb pixelAt(Rig& rig, double x, double y)
{
    int px = 0, py = 0;
    EXPECT_TRUE(Surface_ModelToPixel(*rig.p1, x, y, px, py));
    return rig.image(rig.p1).pixel(px, py) & 0xFFFFFF;
}

TEST(FootingFillDraw, FootingWithoutLabelGetsOneInsideAndIsFilledGrey)
{
    Rig rig(true);
    Footings f;
    f.square(1, 3000, 3000, 6000, QStringLiteral("F1"));
    f.draw(1);
    EXPECT_GT(f.lx(1), 3000);
    EXPECT_LT(f.lx(1), 9000);
    EXPECT_GT(f.ly(1), 3000);
    EXPECT_LT(f.ly(1), 9000);
    // The name is centred halfway between the label and the corner (3000, 3000). With the label
    // below 9000 that centre is below 6000, so this probe is off the middle of the text.
    EXPECT_EQ(pixelAt(rig, 7500, 7500), rgbOf(0x808080));
    EXPECT_EQ(pixelAt(rig, 3000, 6000), rgbOf(0xFFFFFF));   // the white border
    EXPECT_EQ(pixelAt(rig, 12000, 6000), rgbOf(0));         // outside stays black

    // The stored point is kept by the next redraw.
    const float lx = f.lx(1), ly = f.ly(1);
    // A second draw must find the label already set and leave it alone, or the name would move on
    // redraw.
    f.draw(1);
    EXPECT_EQ(f.lx(1), lx);
    EXPECT_EQ(f.ly(1), ly);
}

TEST(FootingFillDraw, NameHalfwayBetweenLabelAndFirstCorner)
{
    Rig rig;
    Footings f;
    f.square(1, 3000, 3000, 6000, QStringLiteral("F1"));
    f.lx(1) = 6000;
    f.ly(1) = 6000;
    f.draw(1);
    auto& p1 = rig.rec(rig.p1);
    const QVector<Primitive> texts = p1.ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, "F1");
    EXPECT_EQ(texts[0].color, 0xFFFFFF);
    // The text size has to be set on the surface before measuring, since TextWidth and TextHeight
    // depend on it.
    p1.setFontSize(texts[0].fontSize);
    // The recorded position is the text's corner, so half its size is added to get the centre:
    // (6000 + 3000) / 2 = 4500 in both directions.
    EXPECT_NEAR(texts[0].v[0] + p1.TextWidth("F1") / 2, 4500, 1e-3);
    EXPECT_NEAR(texts[0].v[1] + p1.TextHeight("F1") / 2, 4500, 1e-3);
    // Edges first in the outline colour, then the white border of the fill.
    const QVector<Primitive> lines = p1.ofKind(Primitive::Line);
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].color, 0x00FFFF);
    EXPECT_EQ(lines[4].color, 0xFFFFFF);
}

TEST(FootingFillDraw, LabelOutsideIsNotFilledFromAndBadEdgesAreSkipped)
{
    Rig rig(true);
    Footings f;
    f.square(1, 3000, 3000, 6000, QStringLiteral("F1"));
    // A fill started here would colour everything around the footing instead of its inside, so
    // both the inside and the label point must stay black.
    f.lx(1) = 15000;   // outside its outline
    f.ly(1) = 6000;
    f.square(2, 20000, 3000, 6000, QStringLiteral("F2"));
    // A single NaN end leaves footing 2 without a closed outline, so it must not be filled.
    f.x2(2, 2) = std::nanf("");
    f.counts(3) = 50;   // more edges than the arrays hold, all empty
    f.draw(3);
    EXPECT_EQ(pixelAt(rig, 6000, 6000), rgbOf(0));
    EXPECT_EQ(pixelAt(rig, 15000, 6000), rgbOf(0));
    EXPECT_EQ(pixelAt(rig, 23000, 6000), rgbOf(0));
    EXPECT_EQ(f.lx(3), 0);   // nothing to place a label in

    // The same footings again on a recording Rig, because pixels cannot show a stroke with a bad
    // coordinate.
    Rig recording;
    f.draw(3);
    for (const Primitive& p : recording.rec(recording.p1).primitives()) {
        EXPECT_TRUE(canvas_test::finiteValues(p));
        if (p.kind == Primitive::Line) {
            // Only a point with both coordinates 0 is refused, as that is what an empty edge would
            // give.
            EXPECT_FALSE(p.v[0] == 0 && p.v[1] == 0);
            EXPECT_FALSE(p.v[2] == 0 && p.v[3] == 0);
        }
    }
}

} // namespace
