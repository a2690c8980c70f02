// Lines cut to slab regions, slab edges on beam sides, pieces inside a band, projections.
#include "test_geom_helpers.h"

#include "shared/model/regions/slab_clip.h"

#include <cmath>

using namespace qrt95;
using geomtest::Outline;

namespace {

using SlabClip = geomtest::GeomView;

LineArc L(float ax, float ay, float bx, float by) { return {ax, ay, 0, bx, by}; }

QVector<PlanSegment> clip(const Outline& o, float x1, float y1, float x2, float y2, float dx = 0, float dy = 0)
{
    return Line_ClipToRegion(dx, dy, x1, y1, x2, y2, 1, o.count(), o.x1, o.y1, o.R, o.x2, o.y2);
}

} // namespace

TEST_F(SlabClip, LinesCutToARegion)
{
    Outline square;
    square.polygon(1, {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}});
    Outline u;   // concave: a U open at the top between x 2000 and 4000
    u.polygon(1, {{1000, 1000}, {5000, 1000}, {5000, 5000}, {4000, 5000}, {4000, 2000}, {2000, 2000},
                  {2000, 5000}, {1000, 5000}});
    struct Case {
        const char* name;
        const Outline* region;
        float x1, y1, x2, y2, dx;
        QVector<PlanSegment> expected;
    };
    const Case cases[] = {
        {"across", &square, 0, 3000, 9000, 3000, 0, {{1000, 3000, 5000, 3000}}},
        {"moved by the offset", &square, -1000, 3000, 8000, 3000, 1000, {{1000, 3000, 5000, 3000}}},
        {"starts inside: nothing up to the first crossing", &square, 3000, 3000, 9000, 3000, 0, {}},
        {"along an edge", &square, 0, 1000, 9000, 1000, 0, {}},
        {"concave: the outside part skipped", &u, 9000, 4000, 0, 4000, 0,
         {{5000, 4000, 4000, 4000}, {2000, 4000, 1000, 4000}}},
        {"crossing on the axis is ignored", &square, 3000, 0, 3000, 9000, 0, {{3000, 1000, 3000, 5000}}},
    };
    for (const Case& c : cases) {
        const QVector<PlanSegment> got = clip(*c.region, c.x1, c.y1, c.x2, c.y2, c.dx);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].start.x, c.expected[i].start.x, 0.01) << c.name;
            EXPECT_NEAR(got[i].start.y, c.expected[i].start.y, 0.01) << c.name;
            EXPECT_NEAR(got[i].end.x, c.expected[i].end.x, 0.01) << c.name;
            EXPECT_NEAR(got[i].end.y, c.expected[i].end.y, 0.01) << c.name;
        }
    }
    // A region touching the y axis: its crossing at x = 0 is not listed, so only one crossing
    // remains and the line gives nothing.
    Outline onAxis;
    onAxis.polygon(1, {{0, 1000}, {4000, 1000}, {4000, 5000}, {0, 5000}});
    EXPECT_TRUE(clip(onAxis, -1000, 3000, 9000, 3000).isEmpty());
}

TEST_F(SlabClip, NameTallyIsCaseSensitive)
{
    QStringList names;
    QVector<int> counts;
    for (const char* n : {"3.25", "2.80", "3.25", "a", "A", "3.25"})
        Name_Tally_Add(QString::fromLatin1(n), names, counts);
    EXPECT_EQ(names, (QStringList{"3.25", "2.80", "a", "A"}));
    EXPECT_EQ(counts, (QVector<int>{3, 1, 1, 1}));
}

TEST_F(SlabClip, SlabEdgesOnBeamSides)
{
    // Slab 1000..5000 square; beams along its bottom edge (below it) and its right edge.
    Outline slab;
    slab.polygon(1, {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}});
    auto beam = [](const char* name, LineArc centre, LineArc side1, LineArc side2) {
        return SlabMember{QString::fromLatin1(name), centre, side1, side2};
    };
    // Bottom beam: centre below the slab, its upper side (second element) on the bottom edge.
    const SlabMember fBottom = beam("FG1", L(0, 800, 6000, 800), L(0, 1000, 6000, 1000), L(0, 600, 6000, 600));
    // Last edge (left, x = 1000): a beam whose third element lies on it, centre outside.
    const SlabMember left = beam("G1", L(800, 0, 800, 6000), L(600, 0, 600, 6000), L(1000, 0, 1000, 6000));
    // A member on the top edge whose centre line lies inside the slab.
    const SlabMember inside = beam("FB1", L(0, 4800, 6000, 4800), L(0, 5000, 6000, 5000), L(0, 4600, 6000, 4600));
    struct Case {
        const char* name;
        QVector<SlabMember> members;
        int16_t expected;
    };
    const Case cases[] = {
        {"no member on any edge", {}, 0},
        {"F beam on an edge, last edge on a side", {fBottom, left}, 1},
        {"F beam on an edge, last edge free", {fBottom}, -1},
        {"plain beam on the last edge only", {left}, 0},
        {"member inside the slab ends the search", {inside, fBottom, left}, -1},
        {"member inside, nothing marked before it", {beam("G2", L(0, 4800, 6000, 4800), L(0, 5000, 6000, 5000),
                                                          L(0, 4600, 6000, 4600)),
                                                     left},
         0},
        {"members far from every edge passed over", {beam("FG9", L(0, 20800, 6000, 20800), L(0, 21000, 6000, 21000),
                                                          L(0, 20600, 6000, 20600)),
                                                     fBottom, left},
         1},
        {"F beam meeting an edge only at its end",
         {beam("FG2", L(5000.1f, 800, 9000, 800), L(5000.1f, 1000, 9000, 1000), L(5000.1f, 600, 9000, 600)), left},
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slab_Edge_Find(1, slab.count(), slab.x1, slab.y1, slab.R, slab.x2, slab.y2, c.members), c.expected)
            << c.name;
}

TEST_F(SlabClip, PieceInsideABand)
{
    const LineArc A = L(1000, 1000, 5000, 1000), B = L(1000, 3000, 5000, 3000);
    struct Case {
        const char* name;
        LineArc P;
        bool found;
        float x1, x2;
    };
    const Case cases[] = {
        {"not parallel", L(1000, 1500, 5000, 2500), false, 0, 0},
        {"wholly inside", L(2000, 2000, 4000, 2000), true, 2000, 4000},
        {"through the band", L(0, 2000, 9000, 2000), true, 1000, 5000},
        {"reversed through the band", L(9000, 2000, 0, 2000), true, 5000, 1000},
        {"outside the band", L(6000, 2000, 9000, 2000), false, 0, 0},
    };
    for (const Case& c : cases) {
        LineArc piece{};
        ASSERT_EQ(Element_Band_Clip(c.P, A, B, piece), c.found) << c.name;
        if (c.found) {
            EXPECT_NEAR(piece.x1, c.x1, 0.01) << c.name;
            EXPECT_NEAR(piece.x2, c.x2, 0.01) << c.name;
            EXPECT_NEAR(piece.y1, 2000, 0.01) << c.name;
        }
    }
}

TEST_F(SlabClip, ProjectionOntoTwoElements)
{
    LineArc a, b;
    // G shorter than E1: the part of E1 opposite G.
    Element_Project_Pair(L(0, 1000, 9000, 1000), L(0, 3000, 9000, 3000), L(2000, 2000, 5000, 2000), a, b);
    EXPECT_NEAR(a.x1, 2000, 0.01);
    EXPECT_NEAR(a.x2, 5000, 0.01);
    EXPECT_NEAR(a.y1, 1000, 0.01);
    EXPECT_NEAR(b.y2, 3000, 0.01);
    // An arc E1 keeps the sense in which the feet follow each other.
    const LineArc arc{5000, 5000, 3000, 0, 180};
    Element_Project_Pair(arc, arc, L(9000, 5000, 5000, 9000), a, b);
    EXPECT_FLOAT_EQ(a.R, 3000);
    EXPECT_NEAR(a.x2, 0, 0.01);
    EXPECT_NEAR(a.y2, 90, 0.01);
    Element_Project_Pair(arc, arc, L(5000, 9000, 9000, 5000), a, b);
    EXPECT_NEAR(a.x2, 90, 0.01);
    EXPECT_NEAR(a.y2, -90, 0.01);
}
