/*
 * Draws short member lists with Beams_Draw, Beams_Draw_Named and FoundationBeams_Draw and checks
 * what reaches the surface rig.p1. The tests build a Rig first, fill a Members list with straight
 * or add, and hand over its count and list. Tests about strokes and texts read the recording from
 * rig.rec, while the solid fill is checked on pixels of an image from Rig(true). Colours, dots and
 * fills follow from the member's name, so the names in the lists are the real test input.
 */
#include "elements_test_support.h"

#include "shared/model/elements/element_names.h"
#include "shared/ui/elements/beam_draw.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::hasLine;
using elements_test::Members;
using vbui::Primitive;

namespace {

// The recorded stroke along side A of a straight member at height y - 100 (x from 1000 to 5000).
const Primitive* sideA(const vbui::RecordingSurface& s, float y)
{
    // The compare is exact and keeps direction: straight with a width of 200 puts side A at y -
    // 100, so y = 3000 looks for the stroke from (1000, 2900) to (5000, 2900). Another width, or
    // swapped ends, finds nothing.
    for (const Primitive& p : s.primitives())
        if (p.kind == Primitive::Line && p.v[0] == 1000 && p.v[1] == y - 100 && p.v[2] == 5000 && p.v[3] == y - 100)
            return &p;
    return nullptr;
}

TEST(BeamsDraw, ColourComesFromTheName)
{
    // Letter case matters in an odd way: "cfg3" counts as a ground beam and turns cyan, but "CFg1"
    // does not. A caller's blue gives way to yellow for plain names and to white for an empty one.
    // A caller's green survives on G1 but not on FG1.
    const struct {
        const char* name;
        int32_t caller, colour;
    } cases[] = {
        {"FG1", kOutlineBlue, kOutlineCyan},   {"fb2", kOutlineBlue, kOutlineCyan},
        {"cfg3", kOutlineBlue, kOutlineCyan},  {"G1", kOutlineBlue, kOutlineYellow},
        {"WFG1", kOutlineBlue, kOutlineYellow}, {"CFg1", kOutlineBlue, kOutlineYellow},
        {"", kOutlineBlue, kOutlineWhite},     {"G1", kOutlineGreen, kOutlineGreen},
        {"FG1", kOutlineGreen, kOutlineCyan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        Members m;
        m.straight(QString::fromLatin1(c.name), 1000, 5000, 3000, 200);
        Beams_Draw(m.n, m.list, c.caller);
        const auto& p1 = rig.rec(rig.p1);
        const auto lines = p1.ofKind(Primitive::Line);
        // Two sides and two end lines. The end lines run across the width, from 2900 to 3100 at x
        // = 1000 and at x = 5000.
        ASSERT_EQ(lines.size(), 4);
        for (const Primitive& p : lines) {
            EXPECT_EQ(p.color, c.colour);
            EXPECT_EQ(p.drawStyle, 0);
        }
        EXPECT_TRUE(hasLine(p1, 1000, 2900, 1000, 3100));
        EXPECT_TRUE(hasLine(p1, 5000, 2900, 5000, 3100));
    }
}

TEST(BeamsDraw, StraightVoidBeamsAreDottedCurvedOnesSolid)
{
    Rig rig;
    Members m;
    m.straight(QStringLiteral("VG1"), 1000, 5000, 3000, 200);
    m.add(QStringLiteral("VG2"), {10000, 10000, 3000, 0, 90}, {10000, 10000, 2900, 0, 90}, {10000, 10000, 3100, 0, 90});
    Beams_Draw(m.n, m.list, kOutlineBlue);
    const auto& p1 = rig.rec(rig.p1);
    const Primitive* a = sideA(p1, 3000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->drawStyle, 0);
    int dotted = 0;
    for (const Primitive& p : p1.ofKind(Primitive::Line))
        dotted += p.drawStyle == kStyleDotted;
    // Three of VG1's four lines are dotted, since its side A was just found solid. The count
    // covers the whole list, so it also shows that the end lines of the curved VG2 are not dotted.
    EXPECT_EQ(dotted, 3);
    for (const Primitive& p : p1.ofKind(Primitive::Circle))
        EXPECT_EQ(p.drawStyle, 0);

    // Without this clear, the side A stroke left by Beams_Draw would still be found.
    // FoundationBeams_Draw must leave that stroke out for a straight void beam and draw just the
    // three dotted ones.
    rig.rec(rig.p1).clear();
    FoundationBeams_Draw(m.n, m.list, kOutlineBlue);
    EXPECT_EQ(sideA(rig.rec(rig.p1), 3000), nullptr);
    int lines = 0;
    for (const Primitive& p : rig.rec(rig.p1).ofKind(Primitive::Line))
        lines += (p.drawStyle == kStyleDotted && p.v[0] < 6000);
    EXPECT_EQ(lines, 3);
}

TEST(BeamsDraw, ArcElementsGetTheirEndLinesFromBothSides)
{
    Rig rig;
    Members m;
    m.add(QStringLiteral("G3"), {10000, 10000, 3000, 0, 90}, {10000, 10000, 2900, 0, 90}, {10000, 10000, 3100, 0, 90});
    Beams_Draw(m.n, m.list, kOutlineBlue);
    const auto& p1 = rig.rec(rig.p1);
    // At 0 degrees the ends lie at 10000 + 2900 and 10000 + 3100 on x. At 90 degrees the same
    // radii are added to y, and the wider tolerance there allows for rounding in the sine and
    // cosine.
    EXPECT_TRUE(hasLine(p1, 12900, 10000, 13100, 10000, kOutlineYellow));
    EXPECT_TRUE(hasLine(p1, 10000, 12900, 10000, 13100, kOutlineYellow, 0.1));
}

TEST(BeamsDrawNamed, NamesInYellowAtTheSizeSetting)
{
    Rig rig;
    planView().SnpoMojiSize = 2;
    Members m;
    m.straight(QStringLiteral("G1"), 1000, 5000, 3000, 200);
    m.straight(QString(), 1000, 5000, 6000, 200);
    // The name line starts at (0, 0), which must not be mistaken for an empty slot; the unnamed
    // member before it gives no text. Two texts are therefore expected from three members.
    m.add(QStringLiteral("G2"), {0, 0, 0, 6000, 0}, {0, -100, 0, 6000, -100}, {0, 100, 0, 6000, 100});   // from the origin
    Beams_Draw_Named(m.n, m.list, kOutlineBlue);
    const auto texts = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("G1"));
    EXPECT_EQ(texts[0].color, kOutlineYellow);
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 8 * std::sqrt(double(planView().ViewRitu)));
    EXPECT_EQ(texts[1].text, QStringLiteral("G2"));
}

TEST(FoundationBeamsDraw, GroundBeamsAreFilledTealOthersNot)
{
    Rig rig(true);
    Members m;
    m.straight(QStringLiteral("FG1"), 3000, 15000, 6000, 3000);
    m.straight(QStringLiteral("G1"), 3000, 15000, 14000, 3000);
    FoundationBeams_Draw(m.n, m.list, kOutlineBlue);
    const QImage img = rig.image(rig.p1);
    // The mask drops the alpha byte. FG1 is probed on its centre line, G1 likewise, and the last
    // point lies outside both, where colour would mean that the fill had leaked.
    EXPECT_EQ(img.pixel(rig.p1->toPixel(9000, 6000)) & 0xFFFFFF, canvas_test::rgbOf(kOutlineTeal));
    EXPECT_EQ(img.pixel(rig.p1->toPixel(9000, 14000)) & 0xFFFFFF, 0u);
    EXPECT_EQ(img.pixel(rig.p1->toPixel(20000, 20000)) & 0xFFFFFF, 0u);
}

TEST(FoundationBeamsDraw, CurvedGroundBeamIsHatched)
{
    Rig rig;
    Members m;
    m.add(QStringLiteral("FG2"), {10000, 10000, 6000, 0, 90}, {10000, 10000, 5000, 0, 90}, {10000, 10000, 7000, 0, 90});
    FoundationBeams_Draw(m.n, m.list, kOutlineBlue);
    int teal = 0;
    for (const Primitive& p : rig.rec(rig.p1).ofKind(Primitive::Line))
        teal += p.color == kOutlineTeal;
    EXPECT_GT(teal, 0);
    // A curved beam gets its teal as separate strokes, so no flood fill may be recorded for it.
    EXPECT_TRUE(rig.rec(rig.p1).ofKind(Primitive::FloodFill).isEmpty());
}

TEST(BeamsDraw, EmptySlotsAndCountsBeyondTheListDrawNothingAtTheOrigin)
{
    Rig rig;
    Members m(2);
    m.straight(QStringLiteral("G1"), 1000, 5000, 3000, 200);
    m.add(QStringLiteral("G2"), {}, {}, {});
    // The list holds two records but the count says 40, so the drawing code has to stop at the
    // list's own size.
    Beams_Draw(40, m.list, kOutlineBlue);
    Beams_Draw_Named(40, m.list, kOutlineBlue);
    FoundationBeams_Draw(40, m.list, kOutlineBlue);
    EXPECT_TRUE(elements_test::nothingAtZero(rig.rec(rig.p1)));
    // G1 gives four lines in each of the three calls, 3 * 4 = 12, and the all-zero G2 adds none.
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 12);
}

} // namespace
