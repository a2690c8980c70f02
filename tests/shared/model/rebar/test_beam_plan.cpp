// Column outlines copied between tables of other sizes.
#include "shared/model/rebar/beam_plan.h"

#include "platform/core/vb_error.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// A square column and a pentagonal one: the second grows the table to five edges.
ColumnPlan twoColumns()
{
    ColumnPlan p(2, 4);
    p.addPolygon(QStringLiteral("C1"), {{0, 0}, {600, 0}, {600, 600}, {0, 600}});
    p.addPolygon(QStringLiteral("W1"), {{1000, 0}, {1600, 10}, {1700, 400}, {1300, 700}, {900, 300}});
    return p;
}

// `count` is a's edge count when it differs from the edges compared.
void expectSameEdges(const ClumOutlines& a, int i, const ClumOutlines& b, int k, int edges, int count = 0)
{
    EXPECT_EQ(a.EdgeCount(i), count > 0 ? count : edges);
    for (int e = 1; e <= edges; ++e) {
        EXPECT_EQ(a.X1(i, e), b.X1(k, e)) << e;
        EXPECT_EQ(a.Y1(i, e), b.Y1(k, e)) << e;
        EXPECT_EQ(a.X2(i, e), b.X2(k, e)) << e;
        EXPECT_EQ(a.Y2(i, e), b.Y2(k, e)) << e;
    }
}

} // namespace

TEST(ColumnOutlines, ColumnsCopiedIntoTablesOfOtherSizes)
{
    const ColumnPlan p = twoColumns();
    ASSERT_EQ(p.Outlines.X1.UBound(2), 5);
    expectSameEdges(p.Outlines, 1, p.Outlines, 1, 4);   // kept through the growing
    EXPECT_EQ(p.Outlines.X2(2, 5), 1000);

    ClumOutlines wide;
    wide.ReDim(3, 7);
    wide.X1(3, 5) = -1;
    wide.copyColumn(3, p.Outlines, 1, 4);
    expectSameEdges(wide, 3, p.Outlines, 1, 4);
    EXPECT_EQ(wide.X1(3, 5), -1);   // beyond the edges copied
    wide.viewColumn(1, p.Outlines, 2, 5);
    expectSameEdges(wide, 1, p.Outlines, 2, 5);
    EXPECT_EQ(wide.Name(1), QStringLiteral("W1"));
    EXPECT_EQ(wide.Name(3), QStringLiteral("C1"));
    wide.copyColumn(2, p.Outlines, 2, 0);
    EXPECT_EQ(wide.EdgeCount(2), 0);
    EXPECT_EQ(wide.X1(2, 1), 0);

    // edges beyond a table fail as reading them one by one does, after those within it
    ClumOutlines narrow;
    narrow.ReDim(1, 3);
    EXPECT_THROW(narrow.copyColumn(1, p.Outlines, 2, 5), vb::Error);
    expectSameEdges(narrow, 1, p.Outlines, 2, 3, 5);
    EXPECT_THROW(wide.copyColumn(4, p.Outlines, 1, 4), vb::Error);
    EXPECT_THROW(wide.copyColumn(1, p.Outlines, 3, 4), vb::Error);
    expectSameEdges(wide, 1, p.Outlines, 2, 5);
}

TEST(BeamPlanCopies, ABeamViewedFromAnotherPlan)
{
    BeamPlan p(1);   // grown on the second beam
    p.add(QStringLiteral("G1"), 300, {0, 0, 0, 6000, 0}, {0, -150, 0, 6000, -150}, {0, 150, 0, 6000, 150});
    p.add(QStringLiteral("B2"), 250, {0, 0, 3000, 0, 90}, {0, 0, 2875, 0, 90}, {0, 0, 3125, 0, 90});
    BeamPlan near(0);
    for (int k : {2, 1, 2}) {
        const int i = near.addView(p, k);
        EXPECT_EQ(near.Name(i), p.Name(k));
        EXPECT_EQ(near.Width(i), p.Width(k));
        EXPECT_EQ(near.Centre.at(i), p.Centre.at(k));
        EXPECT_EQ(near.Side1.at(i), p.Side1.at(k));
        EXPECT_EQ(near.Side2.at(i), p.Side2.at(k));
    }
    EXPECT_EQ(near.Count, 3);
    EXPECT_THROW(near.addView(p, p.Name.UBound() + 1), vb::Error);   // beyond the arrays
    EXPECT_EQ(near.Count, 3);
}
