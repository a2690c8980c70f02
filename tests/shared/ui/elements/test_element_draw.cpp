/*
 * Checks the strokes and texts for single members: sides, end joins, direction arrows, names and
 * end marks. Most tests share one straight member made of a name line and two sides, and swap the
 * name, colours or end texts around it. The functions under test draw straight to the canvas, so
 * results are read from the recording of rig.p1, cleared between calls when one test draws several
 * times. Zoom comes from the shared planView state and not from an argument.
 */
#include "elements_test_support.h"

#include "shared/model/elements/element_names.h"
#include "shared/ui/elements/element_draw.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::hasLine;
using elements_test::linesIn;
using elements_test::Members;
using vbui::Primitive;

namespace {

// The arrow head has sides 400 long at 15 degrees to the line, so its back corners lie 400 * cos
// 15 = 386.4 behind the tip and 400 * sin 15 = 103.5 to either side.
constexpr double kSin15 = 0.25881904510252074, kCos15 = 0.9659258262890683;
// A zero third value means a straight line given by its two end points. A non-zero one is a
// radius, with the centre before it and the start and end angles in degrees after it.
const LineArc kN{1000, 1000, 0, 7000, 1000};
const LineArc kA{1000, 900, 0, 7000, 900};
const LineArc kB{1000, 1100, 0, 7000, 1100};

TEST(BeamSymbolDraw, ColoursOfOutlineArrowAndNameByGroundCode)
{
    // The caller passes blue both times, yet no expected colour is blue: the name alone picks all
    // three. The arrow follows the outline for G1 but turns white for the ground beam FG1.
    const struct {
        const char* name;
        int32_t outline, arrow, text;
    } cases[] = {
        {"FG1", kOutlineCyan, kOutlineWhite, kOutlineYellow},
        {"G1", kOutlineYellow, kOutlineYellow, kOutlineCyan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        Members m;
        m.add(QString::fromLatin1(c.name), kN, kA, kB);
        // An output argument: the call has to replace this 0 with the colour it used for the name.
        int32_t nameColour = 0;
        Beam_Symbol_Draw(m.n, m.list, kOutlineBlue, nameColour);
        const auto& p1 = rig.rec(rig.p1);
        EXPECT_TRUE(hasLine(p1, 1000, 900, 7000, 900, c.outline));
        EXPECT_TRUE(hasLine(p1, 4750, 1000, 4750 - 400 * kCos15, 1000 + 400 * kSin15, c.arrow, 0.1));
        const auto texts = p1.ofKind(Primitive::Text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].color, c.text);
        EXPECT_EQ(nameColour, c.text);
        EXPECT_TRUE(linesIn(p1, kOutlineMagenta).isEmpty());
    }
}

TEST(BeamSymbolDraw, AnchorageMarksFromTheEndTexts)
{
    // A mark depends on the letters ANC in that end's text, alone or after other text. The two
    // ends are judged separately, so a start text never marks the far end.
    const struct {
        const char *t1, *t2;
        bool atStart, atEnd;
    } cases[] = {
        {"C1Eg*1ANC", "", true, false},
        {"", "W1On*2ANC", false, true},
        {"ANC", "ANC", true, true},
        {"C1Eg*1", "C2Eg*2", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " / " << c.t2);
        Rig rig;
        Members m;
        m.add(QStringLiteral("G1"), kN, kA, kB, QString::fromLatin1(c.t1), QString::fromLatin1(c.t2));
        int32_t nameColour = 0;
        Beam_Symbol_Draw(m.n, m.list, kOutlineBlue, nameColour);
        const auto& p1 = rig.rec(rig.p1);
        // The mark reaches 500 to either side of the member's end: from 1500 to 500 around x =
        // 1000, and from 6500 to 7500 around x = 7000.
        EXPECT_EQ(hasLine(p1, 1500, 1000, 500, 1000, kOutlineMagenta), c.atStart);
        EXPECT_EQ(hasLine(p1, 6500, 1000, 7500, 1000, kOutlineMagenta), c.atEnd);
        // Each mark is made of four magenta lines, so two marked ends give eight and none gives
        // zero.
        EXPECT_EQ(linesIn(p1, kOutlineMagenta).size(), 4 * (int(c.atStart) + int(c.atEnd)));
    }
}

TEST(BeamDirArrow, HeadAtTheRightPlaceForTheLength)
{
    Rig rig;
    Beam_DirArrow_Draw(kOutlineYellow, kN);
    auto& p1 = rig.rec(rig.p1);
    // The head is a closed triangle, two sides and a back edge, with its tip at x = 4750 on this
    // line of length 6000.
    ASSERT_EQ(p1.ofKind(Primitive::Line).size(), 3);
    EXPECT_TRUE(hasLine(p1, 4750, 1000, 4750 - 400 * kCos15, 1000 - 400 * kSin15, kOutlineYellow, 0.1));
    EXPECT_TRUE(hasLine(p1, 4750 - 400 * kCos15, 1000 - 400 * kSin15, 4750 - 400 * kCos15, 1000 + 400 * kSin15,
                        kOutlineYellow, 0.1));
    p1.clear();
    // On a line only 1200 long the tip sits at the end point, x = 2200, instead of part of the way
    // along.
    Beam_DirArrow_Draw(kOutlineYellow, {1000, 1000, 0, 2200, 1000});
    EXPECT_TRUE(hasLine(p1, 2200, 1000, 2200 - 400 * kCos15, 1000 + 400 * kSin15, kOutlineYellow, 0.1));
    p1.clear();
    // Two equal points give no direction to turn the head to, so nothing may be drawn.
    Arrow_Head_Draw(kOutlineYellow, 3000, 3000, 3000, 3000, 15, 400);
    EXPECT_TRUE(p1.primitives().isEmpty());
}

TEST(BeamNameDraw, GroundBeamColourUnlessKeptOrErased)
{
    const struct {
        // Only an ordinary colour is replaced by the ground beam's cyan. Black has to stay black
        // or an erasing call would repaint the beam, and kKeepColour is passed on unchanged.
        int32_t colour, lines;
    } cases[] = {{kOutlineBlue, kOutlineCyan}, {kKeepColour, kKeepColour}, {kOutlineBlack, kOutlineBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        Rig rig;
        Beam_Name_Draw(QStringLiteral("FG1"), kN, kA, kB, c.colour, kOutlineWhite);
        const auto& p1 = rig.rec(rig.p1);
        EXPECT_TRUE(hasLine(p1, 1000, 900, 7000, 900, c.lines));
        EXPECT_TRUE(hasLine(p1, 1000, 1000, 1000, 900, c.lines));    // name line start to side A start
        EXPECT_TRUE(hasLine(p1, 1000, 1100, 1000, 1000, c.lines));   // side B start to name line start
        // The arrow keeps the caller's colour.
        EXPECT_EQ(linesIn(p1, c.colour).size() - (c.lines == c.colour ? 6 : 0), 3);
    }
}

TEST(BeamNameDraw, VoidNamesRedrawSideBBlackDottedForBeamsDashedForFootings)
{
    Rig rig;
    auto& p1 = rig.rec(rig.p1);
    // Picks the black strokes that lie wholly on side B, at y = 1100. It reads the live recording
    // through a reference, so after a clear it sees just the next call's strokes.
    auto sideBStyles = [&] {
        QVector<int> styles;
        for (const Primitive& p : p1.ofKind(Primitive::Line))
            if (p.color == 0 && p.v[1] == 1100 && p.v[3] == 1100)
                styles.append(p.drawStyle);
        return styles;
    };
    Beam_Name_Draw(QStringLiteral("vg1"), kN, kA, kB, kOutlineYellow, kOutlineWhite);
    EXPECT_EQ(sideBStyles(), QVector<int>{kStyleDotted});
    p1.clear();
    Footing_Name_Draw(QStringLiteral("Vf1"), kN, kA, kB, kOutlineYellow, kOutlineWhite);
    EXPECT_EQ(sideBStyles(), QVector<int>{kStyleDashed});
    EXPECT_TRUE(linesIn(p1, kOutlineYellow).size() == 6);   // no arrow on footings
    p1.clear();
    Beam_Name_Draw(QStringLiteral("G1"), kN, kA, kB, kOutlineYellow, kOutlineWhite);
    EXPECT_TRUE(sideBStyles().isEmpty());
}

TEST(BeamNameDraw, AMemberFromThePlanOriginIsDrawnAnEmptyNameLineIsNot)
{
    // A beam on the first grid lines: its name line starts at the origin and runs along the x axis.
    const LineArc n{0, 0, 0, 6000, 0}, a{0, -100, 0, 6000, -100}, b{0, 100, 0, 6000, 100};
    // Both functions must tell a start point at the origin from an empty line, so they run through
    // the same checks.
    for (const bool footing : {false, true}) {
        SCOPED_TRACE(footing ? "footing" : "beam");
        Rig rig;
        if (footing)
            Footing_Name_Draw(QStringLiteral("f1"), n, a, b, kOutlineYellow, kOutlineWhite);
        else
            Beam_Name_Draw(QStringLiteral("G1"), n, a, b, kOutlineYellow, kOutlineWhite);
        auto& p1 = rig.rec(rig.p1);
        EXPECT_TRUE(hasLine(p1, 0, -100, 6000, -100, kOutlineYellow));
        EXPECT_TRUE(hasLine(p1, 0, 100, 6000, 100, kOutlineYellow));
        EXPECT_TRUE(hasLine(p1, 0, 0, 0, -100, kOutlineYellow));   // name line start to side A start
        EXPECT_EQ(p1.ofKind(Primitive::Text).size(), 1);

        p1.clear();
        // An all-zero name line suppresses the whole member, although its two sides still hold
        // real coordinates.
        if (footing)
            Footing_Name_Draw(QStringLiteral("f1"), LineArc{}, a, b, kOutlineYellow, kOutlineWhite);
        else
            Beam_Name_Draw(QStringLiteral("G1"), LineArc{}, a, b, kOutlineYellow, kOutlineWhite);
        EXPECT_TRUE(p1.primitives().isEmpty());
    }
}

TEST(BeamNameDraw, NameSizeGrowsWithTheZoom)
{
    Rig rig;
    planView().ViewRitu = 4;
    Footing_Name_Draw(QStringLiteral("FG1"), kN, kA, kB, kOutlineCyan, kOutlineWhite);
    const auto texts = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 1);
    // At ViewRitu = 4 this comes to (3.2 + 6) * 2 = 18.4.
    EXPECT_DOUBLE_EQ(texts[0].fontSize, (4.0 * 8 / 10 + 6) * 2);
    EXPECT_EQ(texts[0].color, kOutlineWhite);
}

TEST(ElementSidesDraw, ArcElementJoinsTheEndsOfBothSides)
{
    Rig rig;
    const LineArc n{10000, 10000, 3000, 0, 90}, a{10000, 10000, 2900, 0, 90}, b{10000, 10000, 3100, 0, 90};
    Element_Sides_Draw(QStringLiteral("W1"), n, a, b, kOutlineYellow, kOutlineCyan);
    const auto& p1 = rig.rec(rig.p1);
    // One circle primitive for each side; the name line between them is not drawn as an arc.
    EXPECT_EQ(p1.ofKind(Primitive::Circle).size(), 2);
    EXPECT_TRUE(hasLine(p1, 12900, 10000, 13100, 10000, kOutlineYellow));
    EXPECT_TRUE(hasLine(p1, 10000, 12900, 10000, 13100, kOutlineYellow, 0.1));
    const auto texts = p1.ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].color, kOutlineCyan);
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 4 * std::sqrt(double(planView().ViewRitu)));

    // The reference p1 still names the same recording, so after the clear it shows only the second
    // call: a straight member with two sides and two end lines, and no text for the empty name.
    rig.rec(rig.p1).clear();
    Element_Sides_Draw(QString(), kN, kA, kB, kOutlineYellow, kOutlineCyan);
    EXPECT_EQ(p1.ofKind(Primitive::Line).size(), 4);
    EXPECT_TRUE(p1.ofKind(Primitive::Text).isEmpty());
}

TEST(BeamEndMark, FlagZeroErasesInBlackAndUnknownMarksDrawNothing)
{
    Rig rig;
    auto& p1 = rig.rec(rig.p1);
    Beam_EndMark_Make(0, QStringLiteral("E"), kN);
    // The same four lines as a drawn mark, but in black, which wipes one drawn earlier.
    EXPECT_EQ(linesIn(p1, kOutlineBlack).size(), 4);
    p1.clear();
    Beam_EndMark_Make(1, QStringLiteral("X"), kN);
    EXPECT_TRUE(p1.primitives().isEmpty());
    Beam_EndMark_Make(1, QStringLiteral("S"), {10000, 10000, 5000, 0, 90});
    EXPECT_EQ(p1.ofKind(Primitive::Circle).size(), 2);   // the piece runs through 0 degrees
    // On an arc the stretch along the member is drawn as a curve, which leaves three straight
    // lines where a straight member has four.
    EXPECT_EQ(linesIn(p1, kOutlineMagenta).size(), 3);
}

} // namespace
