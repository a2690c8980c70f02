// The drawing document, its list operations and archive numbering, plane geometry, arc
// flattening, entity transforms and block expansion.
#include <gtest/gtest.h>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_dimtext.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_transform.h"

#include <cmath>

#include "jww_make.h"

using namespace cadpick;
using cadpicktest::sen;

namespace {

// Reduces the draw order to (kind, index) pairs that gtest can compare and print. In the pairs
// below a line is kind 1 and an arc kind 2, and the index counts from 1 within its kind, so {1, 2}
// means lines[1].
std::vector<std::pair<int, int>> order(const JwwEntityLists& l)
{
    std::vector<std::pair<int, int>> r;
    for (const JwwOrderEntry& e : l.drawOrder)
        r.emplace_back(e.kind, e.index);
    return r;
}

using Order = std::vector<std::pair<int, int>>;

}  // namespace

TEST(JwwDocument, AFreshDocument)
{
    JwwDocument d;
    // A stray line and a changed scale go in before JwwDoc_Init, so the checks below show that it
    // resets a used document and not merely that the defaults are right.
    d.data.entities.lines.push_back(CDataSen{});
    d.header.groupScale[3] = 7;
    JwwDoc_Init(d);
    EXPECT_EQ(d.header.version, 351);
    EXPECT_EQ(d.header.signature, QStringLiteral("JwwData."));
    EXPECT_EQ(d.header.paperSize, 1);
    for (int g = 0; g < kGroups; ++g) {
        // Index 0 of the groups, and of the layers in each group, gets state 3, the others state
        // 2.
        EXPECT_EQ(d.header.groupState[g], g == 0 ? 3 : 2);
        EXPECT_EQ(d.header.groupScale[g], 1.0);
        for (int l = 0; l < kLayers; ++l)
            EXPECT_EQ(d.header.layerState[g][l], l == 0 ? 3 : 2);
    }
    EXPECT_TRUE(d.data.entities.empty());
    EXPECT_EQ(d.header.penColor[2], 0x000000);
    EXPECT_EQ(d.header.penWidth[100], 18);
    EXPECT_EQ(d.header.colorName[2], QStringLiteral("red"));
    EXPECT_EQ(d.header.lineTypePattern[46], 0xFFFFFFFFu);
    EXPECT_EQ(d.header.lineTypePrintPitch[45], 20);
}

TEST(JwwLists, OrderKeptThroughAddDeleteMergeAndWithoutKind)
{
    JwwEntityLists l;
    JwwLists_AddSen(l, sen(0, 0, 1, 0));
    JwwLists_AddEnko(l, CDataEnko{});
    JwwLists_AddSen(l, sen(0, 0, 2, 0));
    EXPECT_EQ(order(l), (Order{{1, 1}, {2, 1}, {1, 2}}));

    // Deletes work on a copy, because l must keep its three entries for the merge and filter
    // checks further down.
    JwwEntityLists d = l;
    EXPECT_TRUE(JwwLists_DeleteSen(d, 1));
    EXPECT_EQ(order(d), (Order{{2, 1}, {1, 1}}));
    EXPECT_EQ(d.lines[0].endX, 2);
    // One line is left, and numbers start at 1: both 3 and 0 are out of range, so the call returns
    // false and must leave the order untouched.
    EXPECT_FALSE(JwwLists_DeleteSen(d, 3));
    EXPECT_FALSE(JwwLists_DeleteSen(d, 0));
    EXPECT_EQ(order(d), (Order{{2, 1}, {1, 1}}));

    JwwEntityLists one;
    JwwLists_AddSen(one, sen(0, 0, 9, 0));
    const JwwEntityLists m = JwwLists_Merge(l, one);
    EXPECT_EQ(m.lines.size(), 3u);
    // The merged-in line was {1, 1} in its own lists. Two lines stand before it here, so its entry
    // becomes 1 + 2 = {1, 3}, which is lines[2].
    EXPECT_EQ(order(m).back(), (std::pair<int, int>{1, 3}));
    EXPECT_EQ(m.lines[2].endX, 9);

    EXPECT_EQ(order(JwwLists_WithoutKind(l, kKindEnko)), (Order{{1, 1}, {1, 2}}));
    // No entry of l has kind 9, so filtering by it changes nothing.
    EXPECT_EQ(order(JwwLists_WithoutKind(l, 9)), order(l));
}

TEST(JwwLists, RunningNumbersOfTheArchive)
{
    // A short tag counts up by one until 0xFFFE. The next step switches to the marker 0x7FFF, and
    // from then on the long number counts instead: 0x80007FFE, 0x80007FFF, 0x80008000. A tag with
    // neither the high bit nor the marker gives {0, 0}.
    const struct {
        JwwClassTag in, out;
    } cases[] = {
        {{0x8000, 0x80007FFE}, {0x8001, 0x80007FFE}},
        {{0xFFFD, 5}, {0xFFFE, 5}},
        {{0xFFFE, 0x80007FFE}, {0x7FFF, 0x80007FFF}},
        {{0x7FFF, 0x80007FFF}, {0x7FFF, 0x80008000}},
        {{0x0001, 7}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JwwTag_Next(c.in), c.out) << std::hex << c.in.tag;
}

TEST(JwwGeometry, AnglesBoxesAndCrossings)
{
    // EXPECT_DOUBLE_EQ allows four units in the last place, about 1.8e-15 here. The constant lies
    // about 3.1e-15 below pi, so a result built on full-precision pi would fail. The next value is
    // 1.5 times the same constant.
    EXPECT_DOUBLE_EQ(Geo_Angle(0, 0, -1, 0), 3.14159265358979);
    EXPECT_DOUBLE_EQ(Geo_Angle(0, 0, 0, -1), 4.712388980384685);
    // A direction a hair below the positive x axis must come out just under a whole turn, neither
    // negative nor rounded up to kTwoPi.
    EXPECT_LT(Geo_Angle(0, 0, 1, -1e-9), kTwoPi);
    EXPECT_GT(Geo_Angle(0, 0, 1, -1e-9), kTwoPi - 1e-6);
    // Two equal points have no direction. The answer -1 lies outside the range of real angles, so
    // a caller can test for it.
    EXPECT_EQ(Geo_Angle(0, 0, 0, 0), -1);
    // The box has no width here, x running from 5 to 5, yet a point 5e-6 beside it counts as
    // inside. The next check is 0.1 outside and must fail, so the tolerance lies between the two.
    EXPECT_TRUE(Geo_InSegmentBox(5 + 5e-6, 3, 5, 0, 5, 10));
    EXPECT_FALSE(Geo_InSegmentBox(5.2, 3, 0, 0, 5.1, 10));
    EXPECT_EQ(Geo_LineCross(0, 0, 1, 0, 1, 0, 1, 1).valid, 4);
    // These lines are perpendicular. Their determinant is 0.001 * 0.001 - 0 * 0 = 1e-6, so it is
    // the shortness of the segments, not their direction, that makes them count as parallel.
    EXPECT_EQ(Geo_LineCross(0, 0, 0.001, 0, 0, 0, 0, 0.001).valid, 0) << "|m| = 1e-6 counts as parallel";
    const JwwPickPoint foot = Geo_PerpendicularFoot(3, 4, 0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(foot.x, 3);
    EXPECT_EQ(foot.valid, 2);

    CDataEnko a;
    a.radius = 1;
    a.flatness = 1;
    // The arc runs from 350 degrees through 0 to 10. A point at 5 degrees is on it only if the
    // test wraps past the zero direction; a plain comparison with 350 would refuse it.
    a.startAngle = 350 * kDegree;
    a.arcAngle = 20 * kDegree;
    EXPECT_TRUE(Enko_AngleOnArc(std::cos(5 * kDegree), std::sin(5 * kDegree), a));
    EXPECT_FALSE(Enko_AngleOnArc(-1, 0, a));
}

TEST(JwwGeometry, FlatteningEndsOnEveryFlatness)
{
    CDataEnko c;
    c.radius = 10;
    c.flatness = 1;
    c.fullCircle = 1;
    std::vector<JwwPickPoint> p = JwwEnko_Flatten(c);
    // Steps of 0.1 give the parameters 0, 0.1 up to 6.2, which is 63 points, and the end of the
    // turn at 6.283 is the 64th. It falls on the first point, so the polyline closes.
    EXPECT_EQ(p.size(), 64u);
    EXPECT_NEAR(p.front().x, p.back().x, 1e-9);
    EXPECT_NEAR(p.front().y, p.back().y, 1e-9);

    CDataEnko arc;
    arc.radius = 1;
    arc.flatness = 1;
    arc.startAngle = 1;
    arc.arcAngle = -1;   // from parameter 0 to 1
    p = JwwEnko_Flatten(arc);
    // A negative sweep is walked from its far end: 1 + (-1) = 0 comes first and the start angle 1
    // comes last.
    EXPECT_NEAR(p.front().x, 1, 1e-12);
    EXPECT_NEAR(p.back().x, std::cos(1.0), 1e-12);
    EXPECT_EQ(p.size(), 12u) << "ten steps of 0.1 add up to just under 1";
    CDataEnko none = arc;
    none.arcAngle = 0;   // no sweep and no full-circle flag: a whole turn
    p = JwwEnko_Flatten(none);
    EXPECT_EQ(p.size(), 64u);
    EXPECT_NEAR(p.front().x, p.back().x, 1e-9);
    for (double flat : {0.5, 2.0}) {
        CDataEnko e = c;
        e.flatness = flat;
        // At half the step the parameters run from 0 to 6.25, which is 126 points, and the closing
        // point makes 127.
        EXPECT_EQ(JwwEnko_Flatten(e).size(), 127u) << "steps of 0.05 at flatness " << flat;
    }

    // These rows set bounds, not exact counts: whatever the flatness, the walk must end and return
    // at least one point. Zero, negative and NaN give exactly one, and extreme ratios stop at a
    // ceiling.
    const struct {
        double flatness;
        size_t atMost;
    } cases[] = {
        {0.5, 128}, {2, 128}, {0, 1}, {-1, 1}, {std::nan(""), 1}, {1e-300, 100002}, {1e300, 100002},
    };
    for (const auto& k : cases) {
        CDataEnko e = c;
        e.flatness = k.flatness;
        const size_t n = JwwEnko_Flatten(e).size();
        EXPECT_LE(n, k.atMost) << k.flatness;
        EXPECT_GE(n, 1u) << k.flatness;
    }
    CDataEnko far = arc;
    far.startAngle = -2.3e297;   // too large to wrap: its fraction is lost
    far.arcAngle = 1e297;
    EXPECT_EQ(JwwEnko_Flatten(far).size(), 1u);
    EXPECT_EQ(JwwTen_MarkShape(0, 0, 3).size(), 1u);
    const std::vector<JwwPickPoint> s8 = JwwTen_MarkShape(0, 0, 8);
    EXPECT_EQ(s8.size() % 2, 1u);
    // The first and last points lie opposite each other through the mark's centre at (0, 0), so
    // unlike the circles above this polyline is not closed.
    EXPECT_NEAR(s8.front().x, 1.75, 1e-12);
    EXPECT_NEAR(s8.front().y, 1.75, 1e-12);
    EXPECT_NEAR(s8.back().x, -1.75, 1e-12);
    EXPECT_NEAR(s8.back().y, -1.75, 1e-12);
}

TEST(JwwTransform, PointsLinesCirclesTextsAndInserts)
{
    const CDataSen moved = JwwSen_Transform(sen(100, 50, 200, 50), JwwTransform_Move(-100, -50));
    EXPECT_EQ(moved.startX, 0);
    EXPECT_EQ(moved.endX, 100);
    EXPECT_EQ(moved.endY, 0);
    // The move goes in before the scaling about the base point: (11 - 10 + 1) * 2 + 10 = 14.
    // Scaling first and moving afterwards would give 13.
    const JwwPickPoint p = Jww_TransformPoint(11, 10, JwwTransform{10, 10, 1, 0, 2, 2, 0});
    EXPECT_EQ(p.x, 14);
    EXPECT_EQ(p.y, 10);

    CDataEnko circle;
    circle.radius = 5;
    circle.flatness = 1;
    circle.startAngle = 1;
    const CDataEnko c2 = JwwEnko_Transform(circle, JwwTransform{0, 0, 30, -7, 1, 1, 0.5});
    EXPECT_NEAR(c2.radius, 5, 1e-12);
    EXPECT_NEAR(c2.flatness, 1, 1e-12);
    // A circle looks the same at any tilt, so the transform may choose one and make up for it in
    // the start angle. Here the tilt is about 1.285 and the start about 0.215, and their sum 1.5
    // is the old start 1 plus the turn 0.5.
    EXPECT_NEAR(c2.tiltAngle, kPi / 4 + 0.5, 1e-12);
    EXPECT_NEAR(Angle_Wrap(c2.startAngle + c2.tiltAngle), 1.5, 1e-9) << "start plus tilt turns with the drawing";

    // Unequal scales: a circle becomes an ellipse, and an upright ellipse of flatness 0.5
    // stretched across becomes a circle.
    const CDataEnko wide = JwwEnko_Transform(circle, JwwTransform{0, 0, 0, 0, 2, 1, 0});
    // The radius is the longer half-axis: 5 * 2 = 10 across against 5 upright, which makes the
    // flatness 5 / 10 = 0.5.
    EXPECT_NEAR(wide.radius, 10, 1e-9);
    EXPECT_NEAR(wide.flatness, 0.5, 1e-12);
    EXPECT_NEAR(wide.tiltAngle, 0, 1e-12);
    CDataEnko upright = circle;
    upright.flatness = 0.5;
    // Tilted by a quarter turn, the half-axis of 5 stands upright and the one of 2.5 lies across.
    // Doubling x makes both 5.
    upright.tiltAngle = kPi / 2;
    const CDataEnko round = JwwEnko_Transform(upright, JwwTransform{0, 0, 0, 0, 2, 1, 0});
    EXPECT_NEAR(round.radius, 5, 1e-9);
    EXPECT_NEAR(round.flatness, 1, 1e-9);

    CDataEnko arc = circle;
    arc.arcAngle = 1;
    // Mirroring one axis reverses the sense of rotation, so the sweep changes sign.
    EXPECT_EQ(JwwEnko_Transform(arc, JwwTransform{0, 0, 0, 0, -1, 1, 0}).arcAngle, -1);
    CDataEnko flat0 = arc;
    flat0.flatness = 0;
    EXPECT_EQ(JwwEnko_Transform(flat0, JwwTransform_Move(5, 5)).centerX, 0) << "unchanged, not even moved";

    CDataMoji t;
    t.endX = 10 * std::cos(30 * kDegree);
    t.endY = 10 * std::sin(30 * kDegree);
    t.sizeX = t.sizeY = 3;
    t.angle = 30;
    const CDataMoji mirrored = JwwMoji_Transform(t, JwwTransform{0, 0, 0, 0, -1, 1, 0});
    // Mirrored, the base line's free end lies at (-8.66, 5). Read from left to right it runs from
    // there down to (0, 0), which is -30 or 330 degrees, so start and end have to change places.
    // Text angles are in degrees, while those of arcs and inserts are in radians.
    EXPECT_NEAR(mirrored.angle, 330, 1e-6);
    EXPECT_LT(mirrored.startX, mirrored.endX + 1e-9) << "it still reads forwards";
    t.angle = 0;
    t.endX = 10;
    t.endY = 0;
    EXPECT_NEAR(JwwMoji_Transform(t, JwwTransform{0, 0, 0, 0, -1, 1, 0}).angle, 0, 1e-9);

    CDataBlock b;
    b.scaleX = b.scaleY = 1;
    b.angle = 7;
    // The wrap keeps the sign: 7 becomes about 0.717 and -7 becomes about -0.717, not 5.566.
    EXPECT_DOUBLE_EQ(JwwBlock_Transform(b, JwwTransform_Move(1, 1)).angle, 7 - kTwoPi);
    b.angle = -7;
    EXPECT_DOUBLE_EQ(JwwBlock_Transform(b, JwwTransform_Move(1, 1)).angle, -7 + kTwoPi);

    // An unrotated insert under unequal scales stays an insert; a rotated one is expanded.
    JwwDocument doc;
    JwwDoc_Init(doc);
    CDataList def;
    def.number = 1;
    JwwLists_AddSen(def.entities, sen(0, 0, 10, 0));
    doc.data.blocks.push_back(def);
    // The index holds one entry more than there are blocks, with 0 in front, so block number 1
    // goes with entry 1. It has to grow together with the blocks.
    doc.data.blockIndex = {0, 1};
    JwwEntityLists l;
    b.blockNumber = 1;
    b.angle = 0;
    JwwLists_AddBlock(l, b);
    const JwwEntityLists straight = JwwLists_Transform(l, doc, JwwTransform{0, 0, 0, 0, 2, 3, 0});
    ASSERT_EQ(straight.blockInserts.size(), 1u);
    EXPECT_EQ(straight.blockInserts[0].scaleY, 3);
    // Turned by 0.5, the block's own axes no longer lie along the scaling axes. Scaling by 2 and 3
    // would skew them, which an insert with two scales and one angle cannot express, so its line
    // is placed instead.
    l.blockInserts[0].angle = 0.5;
    const JwwEntityLists turned = JwwLists_Transform(l, doc, JwwTransform{0, 0, 0, 0, 2, 3, 0});
    EXPECT_TRUE(turned.blockInserts.empty());
    EXPECT_EQ(turned.lines.size(), 1u);
    // The insert's entry is gone from the draw order and the line it became stands in its place.
    EXPECT_EQ(order(turned), (Order{{1, 1}}));
}

TEST(JwwTransform, AMoveMovesAndChangesNothingElse)
{
    const JwwTransform move = JwwTransform_Move(-10, -20);
    // A text whose base line has no length, or one too short for its foot to be found.
    for (double length : {0.0, 0.001}) {
        SCOPED_TRACE(length);
        CDataMoji t;
        t.startX = 180, t.startY = 52;
        t.endX = 180 + length, t.endY = 52;
        t.sizeX = t.sizeY = 3;
        t.angle = 30;
        const CDataMoji m = JwwMoji_Transform(t, move);
        EXPECT_DOUBLE_EQ(m.startX, 170);
        EXPECT_DOUBLE_EQ(m.startY, 32);
        EXPECT_DOUBLE_EQ(m.endX, 170 + length);
        EXPECT_NEAR(m.sizeY, 3, 1e-6);   // its offsets held in single precision
        if (length == 0) {
            EXPECT_EQ(m.angle, 30) << "no direction to measure: the angle stays";
        }
        CDataSunpou d;
        d.line = sen(100, 50, 300, 50);
        d.text = t;
        // The last argument false asks for no new measurement, so the text must simply move along
        // with its dimension line.
        const CDataSunpou md = JwwSunpou_Transform(d, JwwHeader{}, move, false);
        EXPECT_DOUBLE_EQ(md.text.startX, 170);
        EXPECT_DOUBLE_EQ(md.text.startY, 32);
    }
    CDataMoji tall;
    tall.endX = 10;
    tall.sizeX = 3;
    tall.sizeY = INFINITY;
    const CDataMoji mt = JwwMoji_Transform(tall, move);
    EXPECT_EQ(mt.sizeY, INFINITY) << "a size not finite stays";
    EXPECT_DOUBLE_EQ(mt.startX, -10);
    EXPECT_DOUBLE_EQ(mt.endY, -20);

    // Arcs keep their shape to the last bit, only the centre moves: very flat and very round
    // ellipses, tilted ones, circles, values not finite.
    const struct {
        double radius, flatness, span, tilt;
    } kept[] = {{100, 1e8, 1, 0},        {100, 1e-8, 1, 0},   {100, 0.5, 1, 2.0}, {5, 1, 1, 0},
                {INFINITY, 1, 1, 0},     {INFINITY, 0.5, 1, 0}, {5, INFINITY, 1, 0}, {5, 1, INFINITY, 0},
                {1e300, 1e10, 1, 0}};
    for (const auto& k : kept) {
        SCOPED_TRACE(testing::Message() << k.radius << " " << k.flatness << " " << k.span << " " << k.tilt);
        CDataEnko a = cadpicktest::enko(1, 2, k.radius, 0.5, k.span);
        a.flatness = k.flatness;
        a.tiltAngle = k.tilt;
        // The comparisons below are exact on purpose. Recomputing the shape from its axes would
        // round the last bits, or overflow for the large rows, so a pure move must leave these
        // fields alone.
        const CDataEnko m = JwwEnko_Transform(a, move);
        EXPECT_EQ(m.centerX, -9);
        EXPECT_EQ(m.centerY, -18);
        EXPECT_EQ(m.radius, k.radius);
        EXPECT_EQ(m.flatness, k.flatness);
        EXPECT_EQ(m.startAngle, 0.5);
        EXPECT_EQ(m.tiltAngle, k.tilt);
        EXPECT_EQ(m.arcAngle, k.span);
    }
    // Here the drawing also turns, so the shape really is recomputed. 1e300 squared would be
    // 1e600, far above the largest double of about 1.8e308.
    const CDataEnko huge = JwwEnko_Transform(cadpicktest::enko(0, 0, 1e300, 0.5, 1), JwwTransform{0, 0, 0, 0, 1, 1, 0.1});
    EXPECT_NEAR(huge.radius / 1e300, 1, 1e-12) << "the square of the radius overflows, the radius does not";

    // Texts keep their sizes, spacing and angle, whatever their sign or base line.
    CDataMoji low;
    low.startX = 3, low.startY = 4;
    low.endX = 13, low.endY = 4;
    low.sizeX = 2, low.sizeY = -1.5;
    low.spacing = 0.25;
    // The base line runs along x, at 0 degrees, while the stored angle says 29. A move must not
    // derive the angle afresh from the base line, and the result has to be the same with and
    // without flag 0x20.
    low.angle = 29;
    for (int16_t flags : {int16_t(0), int16_t(0x20)}) {
        low.flags = flags;
        const CDataMoji m = JwwMoji_Transform(low, move);
        EXPECT_EQ(m.startX, -7);
        EXPECT_EQ(m.startY, -16);
        EXPECT_EQ(m.endX, 3);
        EXPECT_EQ(m.endY, -16);
        EXPECT_EQ(m.sizeX, 2);
        EXPECT_EQ(m.sizeY, -1.5);
        EXPECT_EQ(m.spacing, 0.25);
        EXPECT_EQ(m.angle, 29);
    }

    // Angles not finite stay; one too large for the turn formula comes within a turn.
    CDataTen p;
    p.penStyle = 100;
    p.angle = INFINITY;
    EXPECT_EQ(JwwTen_Transform(p, move).angle, INFINITY);
    CDataBlock b;
    b.scaleX = b.scaleY = 1;
    b.angle = 1e300;
    // Near 1e300 neighbouring doubles lie much further apart than 2 pi, so taking off one turn
    // leaves the number unchanged. The result has to be brought into range some other way, and a
    // second move must then keep it exactly.
    const double turned = JwwBlock_Transform(b, move).angle;
    EXPECT_LT(std::fabs(turned), kTwoPi);
    EXPECT_EQ(JwwBlock_Transform(JwwBlock_Transform(b, move), move).angle, turned) << "and stays there";
}

TEST(JwwExpand, PlacedNestedAndLayered)
{
    JwwDocument doc;
    JwwDoc_Init(doc);
    CDataList one;
    one.number = 1;
    CDataSen own = sen(0, 0, 10, 0);
    // Layer 4 in group 2 differs from the insert's layer 7 in group 3, so the checks can tell
    // whose layers the placed line took.
    own.layer = 4;
    own.layerGroup = 2;
    JwwLists_AddSen(one.entities, own);
    CDataList two;
    two.number = 2;
    CDataBlock inner;
    inner.blockNumber = 1;
    inner.x = 5;
    inner.scaleX = inner.scaleY = 1;
    JwwLists_AddBlock(two.entities, inner);
    doc.data.blocks = {one, two};
    doc.data.blockIndex = {0, 1, 2};

    CDataBlock b;
    b.blockNumber = 1;
    b.x = 100;
    b.scaleX = b.scaleY = 2;
    b.angle = kPi / 2;
    b.layer = 7;
    b.layerGroup = 3;
    JwwEntityLists e = JwwBlock_Expand(doc, b);
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_NEAR(e.lines[0].startX, 100, 1e-12);
    EXPECT_NEAR(e.lines[0].endX, 100, 1e-12);
    // The line's end (10, 0) is scaled to (20, 0), turned a quarter to (0, 20) and then moved by
    // 100 to (100, 20).
    EXPECT_NEAR(e.lines[0].endY, 20, 1e-12);
    EXPECT_EQ(e.lines[0].layer, 7);
    EXPECT_EQ(e.lines[0].layerGroup, 3);
    b.penStyle = 0x40;
    e = JwwBlock_Expand(doc, b);
    EXPECT_EQ(e.lines[0].layer, 4) << "keep-layers bit";
    EXPECT_EQ(e.lines[0].layerGroup, 2);

    CDataBlock outer;
    outer.blockNumber = 2;
    outer.y = 1;
    outer.scaleX = outer.scaleY = 1;
    e = JwwBlock_Expand(doc, outer);
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_TRUE(e.blockInserts.empty());
    // Both inserts add up: the inner one shifts x by 5, giving 5 to 15, and the outer one shifts y
    // by 1. No insert is left over in the result.
    EXPECT_EQ(e.lines[0].startX, 5);
    EXPECT_EQ(e.lines[0].endX, 15);
    EXPECT_EQ(e.lines[0].startY, 1);
}

TEST(JwwExpand, HostileInsertsEnd)
{
    JwwDocument doc;
    JwwDoc_Init(doc);
    // Block 1 inserts itself; block 2 inserts block 3, which inserts block 2; block 4 holds a line
    // and ten inserts of itself.
    const auto def = [](int32_t number, std::initializer_list<int32_t> inserts) {
        CDataList d;
        d.number = number;
        // Since a block holds exactly one line, the line count of a result tells how many blocks
        // were really placed.
        JwwLists_AddSen(d.entities, sen(0, 0, 1, 0));
        for (int32_t n : inserts) {
            CDataBlock b;
            b.blockNumber = n;
            b.scaleX = b.scaleY = 0.5;
            JwwLists_AddBlock(d.entities, b);
        }
        return d;
    };
    doc.data.blocks = {def(1, {1}), def(2, {3}), def(3, {2}), def(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4})};
    doc.data.blockIndex = {0, 1, 2, 3, 4};
    // Block 2 places its own line and that of block 3, then the way back to 2 is refused: two
    // lines, one fault. Block 4 places one line and refuses its ten inserts one by one. A scale of
    // 0 or NaN, or an unknown number, places nothing.
    const struct {
        int32_t number;
        double scale;
        size_t lines;
        int recursive, badScale, missing;
    } cases[] = {
        {1, 1, 1, 1, 0, 0}, {2, 1, 2, 1, 0, 0}, {4, 1, 1, 10, 0, 0},
        {1, 0, 0, 0, 1, 0}, {1, std::nan(""), 0, 0, 1, 0}, {5, 1, 0, 0, 0, 1}, {-3, 1, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        CDataBlock b;
        b.blockNumber = c.number;
        b.scaleX = b.scaleY = c.scale;
        // The counters start from zero for each row, so faults of one case cannot add to the next.
        JwwExpandFaults f;
        const JwwEntityLists e = JwwBlock_Expand(doc, b, &f);
        EXPECT_EQ(e.lines.size(), c.lines) << c.number;
        EXPECT_EQ(f.recursive, c.recursive) << c.number;
        EXPECT_EQ(f.badScale, c.badScale) << c.number;
        EXPECT_EQ(f.missing, c.missing) << c.number;
    }
}

TEST(JwwExpand, AFanOutOfInsertsStopsAtItsBudget)
{
    // Blocks 1 to 8, each a line and ten inserts of the next: 10^8 lines in all.
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.data.blockIndex = {0};
    for (int32_t n = 1; n <= 8; ++n) {
        CDataList d;
        d.number = n;
        JwwLists_AddSen(d.entities, sen(0, 0, 1, 0));
        // Block 8 gets no inserts, so the chain ends there without recursion. It would still be
        // placed 10^7 times, which leaves the size budget as the limit that has to stop the
        // expansion.
        for (int i = 0; i < 10 && n < 8; ++i) {
            CDataBlock b;
            b.blockNumber = n + 1;
            b.scaleX = b.scaleY = 1;
            JwwLists_AddBlock(d.entities, b);
        }
        doc.data.blocks.push_back(d);
        doc.data.blockIndex.push_back(n);
    }
    CDataBlock top;
    top.blockNumber = 1;
    top.scaleX = top.scaleY = 1;
    JwwExpandFaults f;
    const JwwEntityLists e = JwwBlock_Expand(doc, top, &f);
    EXPECT_GE(f.tooLarge, 1);
    // The draw order has an entry for an entity of whatever kind, so its length is what is held
    // against the budget.
    EXPECT_LE(e.drawOrder.size(), kExpandMaxEntities);
    EXPECT_GT(e.lines.size(), 1000u) << "what fits the budget is placed";
}

TEST(JwwDimText, ValueTextsInTheirFormat)
{
    // The new number takes over the look of the old one: text around it, comma or space as
    // separator, full-width digits. Rows 3 and 4 differ in bit 0x80 alone, 2.4 against 2.40; 0x100
    // cuts 1234.56 to 1234.5 where 0x200 rounds it to 1234.6. Without an old number the value is
    // appended, and NaN leaves the text as it was.
    const struct {
        QString old;
        double value;
        int bits;
        QString text;
    } cases[] = {
        {QStringLiteral("L=1,000mm"), 1234.5, 0x40 | 0x1000, QStringLiteral("L=1,234.5mm")},
        {QStringLiteral("１２００"), 1500, 0x08, QStringLiteral("１５００")},
        {QStringLiteral("3600"), 2400, 0x10 | 0x2000, QStringLiteral("2.4")},
        {QStringLiteral("3600"), 2400, 0x10 | 0x2000 | 0x80, QStringLiteral("2.40")},
        {QStringLiteral("1000"), 1234.56, 0x1000 | 0x100, QStringLiteral("1234.5")},
        {QStringLiteral("1000"), 1234.56, 0x1000 | 0x200, QStringLiteral("1234.6")},
        {QStringLiteral("1000"), 1234.5, 0, QStringLiteral("1235")},   // half away from zero
        {QStringLiteral("W 1 000"), 1234567, 0x40, QStringLiteral("W 1 234 567")},
        {QStringLiteral("abc"), 12, 0, QStringLiteral("abc12")},
        {QStringLiteral("1000"), std::nan(""), 0, QStringLiteral("1000")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JwwSunpou_FormatValue(c.old, c.value, int16_t(c.bits)), c.text) << c.old.toStdString();

    CDataMoji t;
    t.sizeX = 3;
    t.spacing = 1;
    // A full-width character takes 3 + 1 = 4 and a half-width one half of that, 2, with the
    // spacing after the last one left out. "AB" is 2 * 2 - 0.5 = 3.5 and the full-width pair 2 * 4
    // - 1 = 7.
    const struct {
        QString text;
        float width;
    } widths[] = {
        {QStringLiteral("AB"), 3.5f},
        {QStringLiteral("ＡＢ"), 7.0f},
        {QStringLiteral("A^^^#B"), 3.5f},   // "^^" turns the codes on, a code counts nothing
        {QStringLiteral("A^^#B"), 5.5f},    // a character after them counts
        {QStringLiteral("AB^2"), 3.5f},     // a trailing ^ and digit end the walk
        {QStringLiteral("A^B"), 3.5f},      // a ^ outside code mode counts nothing
        {QString(), -0.0f},
    };
    for (const auto& w : widths) {
        t.text = w.text;
        EXPECT_FLOAT_EQ(JwwMoji_TextWidth(t), w.width) << w.text.toStdString();
    }
}

TEST(JwwDimText, ADimensionReMeasuredKeepsItsAlignment)
{
    JwwDocument doc;
    JwwDoc_Init(doc);
    CDataSunpou d;
    d.line = sen(0, 0, 1000, 0);
    d.text.text = QStringLiteral("1000");
    d.text.sizeX = d.text.sizeY = 2;
    d.text.startX = 400;
    d.text.endX = 600;
    d.text.penStyle = 2;   // centred
    const JwwTransform twice{0, 0, 0, 0, 2, 2, 0};
    const CDataSunpou kept = JwwSunpou_Transform(d, doc.header, twice, false);
    EXPECT_EQ(kept.text.text, QStringLiteral("1000"));
    const CDataSunpou m = JwwSunpou_Transform(d, doc.header, twice, true);
    EXPECT_EQ(m.text.text, QStringLiteral("2000"));
    EXPECT_NEAR((m.text.startX + m.text.endX) / 2, 1000, 1e-6) << "the midpoint stays (moved with the text)";
    // The base line is cut to the text's own width about its midpoint, roughly 996 to 1004. Merely
    // scaling the old one would have made it 2 * 200 = 400 long.
    EXPECT_NEAR(m.text.endX - m.text.startX, 2 * 4.0, 1e-4) << "four half-width characters of width 2, doubled";
}
