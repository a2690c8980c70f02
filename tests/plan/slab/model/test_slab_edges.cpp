// Edge kinds: the judgement of a new slab, the marks, the click toggle and its cycle.
#include "plan/slab/model/slab_edges.h"

#include <gtest/gtest.h>

namespace plan::slab {
namespace {

using qrt95::LineArc;
using qrt95::SlabEdgeRec;
using qrt95::SlabRec;

// The sides come in the order low y, high x, high y, low x; the edge indexes and kind lists
// expected below rely on it.
std::vector<LineArc> box(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

SlabRec slab(const QString& name, float x0, float y0, float x1, float y1)
{
    SlabRec s;
    s.SlabName = name;
    s.SlabPosX = (x0 + x1) / 2;
    s.SlabPosY = (y0 + y1) / 2;
    for (const LineArc& l : box(x0, y0, x1, y1))
        s.SlabEdges.push_back(SlabEdgeRec{{}, 0, 0, l});
    return s;
}

QStringList kinds(const SlabRec& s)
{
    QStringList out;
    for (const SlabEdgeRec& e : s.SlabEdges)
        out << e.SlabEdgeKind;
    return out;
}

TEST(SlabEdgeKind, Cycle)
{
    QString k = QStringLiteral("A");
    QStringList seen;
    for (int i = 0; i < 4; ++i)
        seen << (k = SlabEdgeKind_Next(k));
    EXPECT_EQ(seen, (QStringList{"P", "E", "", "A"}));
}

TEST(SlabEdgeKind, JudgedFromWhatLiesBeyond)
{
    // bay 1000..5000 × 1000..4000; beam below (y 800..1000), column on the right, a slab on top
    SlabRec s = slab(QStringLiteral("S1"), 1000, 1000, 5000, 4000);
    SlabJudgeScene scene;
    // The column touches only y 2000 to 3000 of the right side, which runs 1000 to 4000, but
    // covers its middle at 2500, and that is enough for A.
    scene.members = {box(1000, 800, 5000, 1000), box(5000, 2000, 5400, 3000)};
    // The judged slab is in the scene too, and its own area must not count as a neighbour: its
    // left side still comes out as E.
    scene.slabs = {slab(QStringLiteral("S2"), 1000, 4000, 5000, 7000), s};
    SlabEdgeKind_Judge(s, scene);
    EXPECT_EQ(kinds(s), (QStringList{"A", "A", "", "E"}));
    // the mark: inward middle moved 50 left and 50 up
    EXPECT_NEAR(s.SlabEdges[0].SlabEdgeMarkX, 3000 - 50, 0.5);
    // The middle (3000, 1000) moves 100 inward to (3000, 1100), then to (2950, 1150).
    EXPECT_NEAR(s.SlabEdges[0].SlabEdgeMarkY, 1100 + 50, 0.5);

    // a hollow slab beyond counts as an anchor ("VS" and "@"); a stair area too
    scene.slabs[0].SlabName = QStringLiteral("VS1-150@500*0L1L2.00p1p3");
    scene.stairs = {box(0, 1000, 1000, 4000)};
    SlabEdgeKind_Judge(s, scene);
    EXPECT_EQ(kinds(s), (QStringList{"A", "A", "A", "A"}));
}

TEST(SlabEdgeKind, ClickPicksTheFirstEdgeNearItsMiddle)
{
    const SlabRec s = slab(QStringLiteral("S1"), 1000, 1000, 9000, 1200);
    EXPECT_EQ(SlabEdgeKind_PickEdge(s, 5000, 1050), 0) << "both long edges in range: the first";
    // The middle of the short edge, (1000, 1100), is about 224 away; that of the long edge is 3800
    // away, though the click lies on that edge.
    EXPECT_EQ(SlabEdgeKind_PickEdge(s, 1200, 1000), 3) << "near the end of a long edge: only the short one";
    EXPECT_EQ(SlabEdgeKind_PickEdge(s, 2500, 1000), -1);
    EXPECT_EQ(SlabEdgeKind_PickEdge(s, 5000, 2000), -1);
}

TEST(SlabEdgeKind, RectangleTest)
{
    EXPECT_TRUE(SlabRec_IsRectangle(slab(QStringLiteral("S1"), 1000, 1000, 5000, 4000)));
    SlabRec trapezoid;
    for (const LineArc& l : std::vector<LineArc>{{1000, 1000, 0, 7000, 1000}, {7000, 1000, 0, 6000, 4000},
                                                 {6000, 4000, 0, 2000, 4000}, {2000, 4000, 0, 1000, 1000}})
        trapezoid.SlabEdges.push_back(SlabEdgeRec{{}, 0, 0, l});
    EXPECT_TRUE(SlabRec_IsRectangle(trapezoid)) << "equal diagonals";
    // Both edges that meet at the corner move, or the outline would open. One diagonal grows from
    // about 5831 to 5917 while the other stays, and the rectangle test fails.
    trapezoid.SlabEdges[1].SlabEdge.x1 = 7100;
    trapezoid.SlabEdges[0].SlabEdge.x2 = 7100;
    EXPECT_FALSE(SlabRec_IsRectangle(trapezoid));
}

} // namespace
} // namespace plan::slab
