/*
 * Draws slit marks on a recording canvas and compares the recorded lines, fills and texts with
 * geometry worked out from the slit point. A mark is up to two filled wedges, opening from the
 * slit point towards the two wall faces, plus the slit's number. The tests go from one mark
 * through the point on a face, on an axis and at the origin, to the array loop and the bare wedge.
 * A fresh rig in a test or loop pass starts with an empty recording; where one is reused, it is
 * cleared between draws.
 */
#include "elements_test_support.h"

#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom_point.h"
#include "shared/ui/elements/slit_draw.h"
#include "shared/ui/forms/form_state.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::hasLine;
using elements_test::linesIn;
using vbui::Primitive;

namespace {

// The faces lie 100 either side of y = 5000, the middle 0 marking a straight line. The wedges
// expected below still have sides 500 long, so the distance to a face does not set their size.
const LineArc kFace1{1000, 4900, 0, 9000, 4900};
const LineArc kFace2{1000, 5100, 0, 9000, 5100};

// Sets the size used for the slit number and resets the form state afterwards, because that state
// is shared and would otherwise carry over into later tests.
struct SlitRig : Rig {
    SlitRig(bool boxes = false) : Rig(boxes) { formState().ScrnFit[3] = 9; }
    ~SlitRig() { resetFormState(); }
};

TEST(SlitMarkDraw, WedgesTowardsBothFacesByKind)
{
    // Half the opening angle in degrees: kind 1 gives a narrow wedge of 30 degrees, kind 2 a flat
    // one of 150.
    const struct {
        int16_t kind;
        double half;
    } cases[] = {{1, 15}, {2, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SlitRig rig;
        Slit_Mark_Draw(1, c.kind, 5000, 5000, kFace1, kFace2);
        const auto& p1 = rig.rec(rig.p1);
        // Offsets of a wedge corner from the slit point. For 15 degrees they are about 129 across
        // and 483 towards the face, for 75 degrees the other way round.
        const double sx = 500 * std::sin(c.half * kDegToRad), sy = 500 * std::cos(c.half * kDegToRad);
        EXPECT_TRUE(hasLine(p1, 5000, 5000, 5000 + sx, 5000 - sy, kOutlineBlue, 0.1));
        EXPECT_TRUE(hasLine(p1, 5000, 5000, 5000 - sx, 5000 - sy, kOutlineBlue, 0.1));
        EXPECT_TRUE(hasLine(p1, 5000 - sx, 5000 - sy, 5000 + sx, 5000 - sy, kOutlineBlue, 0.1));
        EXPECT_TRUE(hasLine(p1, 5000, 5000, 5000 + sx, 5000 + sy, kOutlineBlue, 0.1));
        EXPECT_EQ(p1.ofKind(Primitive::FloodFill).size(), 2);
        const auto texts = p1.ofKind(Primitive::Text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].text, QStringLiteral("1"));
        EXPECT_EQ(texts[0].color, kOutlineCyan);
        EXPECT_DOUBLE_EQ(texts[0].fontSize, 9 * std::sqrt(double(planView().ViewRitu)));
    }
}

TEST(SlitMarkDraw, WedgeIsFilledGrey)
{
    SlitRig rig(true);
    // The view covers x 4000..6000 and y 4600..6000, so the base of the lower wedge, at about y =
    // 4517, falls outside it.
    canvas_test::setScale(*rig.p1, 4000, 6000, 2000, -1400);
    Slit_Mark_Draw(1, 1, 5000, 5000, {1000, 4500, 0, 9000, 4500}, {1000, 5500, 0, 9000, 5500});
    const QImage img = rig.image(rig.p1);
    // Both grey samples lie 350 from the slit point on the wedge's centre line, where the wedge is
    // about 94 wide to each side and still short of its base at 483.
    EXPECT_EQ(img.pixel(rig.p1->toPixel(5000, 4650)) & 0xFFFFFF, canvas_test::rgbOf(kOutlineGrey));
    EXPECT_EQ(img.pixel(rig.p1->toPixel(5000, 5350)) & 0xFFFFFF, canvas_test::rgbOf(kOutlineGrey));
    EXPECT_EQ(img.pixel(rig.p1->toPixel(5300, 5000)) & 0xFFFFFF, 0u);   // beside the wedges
    EXPECT_EQ(img.pixel(rig.p1->toPixel(4200, 5800)) & 0xFFFFFF, 0u);
}

TEST(SlitMarkDraw, OtherKindsShowOnlyTheNumberCutToThreeCharacters)
{
    for (int16_t kind : {int16_t(0), int16_t(3)}) {
        SlitRig rig;
        Slit_Mark_Draw(1234, kind, 5000, 5000, kFace1, kFace2);
        const auto& p1 = rig.rec(rig.p1);
        EXPECT_TRUE(p1.ofKind(Primitive::Line).isEmpty());
        EXPECT_EQ(p1.texts(), QStringList{QStringLiteral("123")});
    }
}

TEST(SlitMarkDraw, PointOnAFaceDrawsNoWedgeThereAndTheOriginAloneNothing)
{
    SlitRig rig;
    auto& p1 = rig.rec(rig.p1);
    // The point lies on face 1, so there is no direction to that face, while face 2 is 200 away.
    Slit_Mark_Draw(2, 1, 5000, 4900, kFace1, kFace2);
    // Only the wedge towards the other face: its sides, then its filled outline.
    EXPECT_EQ(p1.ofKind(Primitive::FloodFill).size(), 1);
    EXPECT_EQ(linesIn(p1, kOutlineBlue).size(), 6);
    EXPECT_TRUE(hasLine(p1, 5000, 4900, 5000 + 500 * std::sin(15 * kDegToRad), 4900 + 500 * std::cos(15 * kDegToRad),
                        kOutlineBlue, 0.1));
    p1.clear();
    // Only both coordinates being 0 marks an empty slot; valid faces do not change that.
    Slit_Mark_Draw(3, 1, 0, 0, kFace1, kFace2);   // an empty slot
    EXPECT_TRUE(p1.primitives().isEmpty());
}

// Walls on the plan axes: the slit point has a coordinate 0 and is drawn like any other.
TEST(SlitMarkDraw, SlitsOnTheAxesAreDrawn)
{
    const struct {
        float x, y;
        LineArc face1, face2;
        double ux, uy;   // from the slit point towards face 1
    } cases[] = {
        {0, 4000, {-100, 1000, 0, -100, 9000}, {100, 1000, 0, 100, 9000}, -1, 0},   // on the y axis
        {5000, 0, {1000, -100, 0, 9000, -100}, {1000, 100, 0, 9000, 100}, 0, -1},   // on the x axis
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        SlitRig rig;
        Slit_Mark_Draw(1, 1, c.x, c.y, c.face1, c.face2);
        const auto& p1 = rig.rec(rig.p1);
        EXPECT_EQ(p1.ofKind(Primitive::FloodFill).size(), 2);
        // Two wedges of six blue lines each, twice the count for the single wedge in the test
        // above.
        EXPECT_EQ(linesIn(p1, kOutlineBlue).size(), 12);
        // Face 1's wedge: its side turned 15 degrees clockwise from the direction to the face.
        const double co = 500 * std::cos(15 * kDegToRad), si = 500 * std::sin(15 * kDegToRad);
        // Rotates the unit direction by -15 degrees. On the y axis the direction (-1, 0) puts the
        // corner at about (-483, 4129).
        EXPECT_TRUE(hasLine(p1, c.x, c.y, c.x + c.ux * co + c.uy * si, c.y - c.ux * si + c.uy * co, kOutlineBlue,
                            0.1));
        EXPECT_EQ(p1.texts(), QStringList{QStringLiteral("1")});
    }
}

TEST(SlitsDraw, EverySlitNumberedByItsIndex)
{
    SlitRig rig;
    vb::Array1<int16_t> kind(3);
    vb::Array1<float> x(3), y(3);
    vb::Array1<LineArc> s1(3), s2(3);
    for (int i = 1; i <= 3; ++i) {
        // Gives kinds 1, 2 and 3 in turn, so one call covers both wedge shapes and a kind without
        // wedges.
        kind(i) = int16_t(i);
        x(i) = 2000.0f * float(i);
        y(i) = 5000;
        s1(i) = kFace1;
        s2(i) = kFace2;
    }
    Slits_Draw(9, kind, x, y, s1, s2);   // a count beyond the arrays stops at their end
    EXPECT_EQ(rig.rec(rig.p1).texts(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Slits 1 and 2 add two fills each.
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::FloodFill).size(), 4);   // slit 3 is of no known kind
}

TEST(WedgeDraw, ColourZeroDrawsBlackAndNoDirectionDrawsNothing)
{
    SlitRig rig;
    auto& p1 = rig.rec(rig.p1);
    Wedge_Draw(0, 5000, 5000, 5000, 5500, 15, 500);
    EXPECT_EQ(linesIn(p1, 0).size(), 3);
    p1.clear();
    // The target equals the wedge's own point, which leaves no direction to open towards.
    Wedge_Draw(kOutlineBlue, 5000, 5000, 5000, 5000, 15, 500);
    EXPECT_TRUE(p1.primitives().isEmpty());
}

} // namespace
