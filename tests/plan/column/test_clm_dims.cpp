/*
 * Checks which column or free part a point selects for dimensioning, and the dimensions then
 * derived from its outline. An outline gives one ClmEdgeDim per edge, holding the edge and the
 * point its dimension passes through, and dimText turns that into the text shown.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_dims.h"
#include "shared/model/grid/dim_build.h"

#include <cmath>

using namespace plan;
using namespace clmtest;

namespace {

class ClmDims : public ClmTest {};

ColumnRec columnOf(const ColumnPartRec& p)
{
    ColumnRec c;
    c.Name = QStringLiteral("C1");
    for (const ClmEdge& e : p.Edges)
        c.Edges.push_back(e.e);
    // The member number is fixed at 1, so the part given must be the floor's first.
    c.Parts = {1};
    return c;
}

// The text a dimension of the edge through the point shows.
QString dimText(const ClmEdgeDim& d)
{
    qrt95::GridDimension g;
    qrt95::Snpo_Build(d.edge, d.px, d.py, g);
    return g.pts[0].snp;
}

TEST_F(ClmDims, ColumnWinsOverTheFreePartInsideIt)
{
    ClmFloorData floor;
    floor.parts.push_back(rectPart(10000, 10000, 11000, 11000));
    floor.parts.back().TogoFlag = 1;
    floor.parts.push_back(rectPart(10200, 10200, 10400, 10400));
    floor.columns.push_back(columnOf(floor.part(1)));

    const ClmDimTarget inBoth = ClmSnpo_Find(floor, 10300, 10300);
    EXPECT_EQ(inBoth.column, 1);
    // Numbers start at 1, so 0 means that no part was hit.
    EXPECT_EQ(inBoth.part, 0);
    floor.columns.clear();
    // With the column gone, the flag must be cleared too for part 1 to count as free.
    floor.part(1).TogoFlag = 0;
    EXPECT_EQ(ClmSnpo_Find(floor, 10300, 10300).part, 1);  // the lowest free part
    EXPECT_FALSE(ClmSnpo_Find(floor, 5000, 5000).found());
}

TEST_F(ClmDims, EachEdgeMeasuredOneMetreOutside)
{
    const ColumnPartRec p = rectPart(10000, 20000, 10600, 20600);
    const std::vector<ClmEdgeDim> dims = ClmSnpo_Dims(ClmPart_Outline(p));
    ASSERT_EQ(dims.size(), 4u);
    // Middles of the four sides moved 1000 mm outwards.
    const float fx[4] = {10300, 11600, 10300, 9000};
    const float fy[4] = {19000, 20300, 21600, 20300};
    // The bottom side has its middle at (10300, 20000), which moves down to (10300, 19000); the
    // right side's (10600, 20300) moves to (11600, 20300).
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(dims[j].px, fx[j], 0.5) << j;
        EXPECT_NEAR(dims[j].py, fy[j], 0.5) << j;
        EXPECT_EQ(dimText(dims[j]), QStringLiteral("600"));
    }
}

TEST_F(ClmDims, LengthsRoundToWholeMillimetres)
{
    // The bottom edge is 1234.5 long and must show 1235, so a half goes up; rounding halves to the
    // even number would give 1234.
    const ColumnPartRec a = rectPart(10000, 20000, 11234.5f, 20600);
    EXPECT_EQ(dimText(ClmSnpo_Dims(ClmPart_Outline(a))[0]), QStringLiteral("1235"));
    const ColumnPartRec b = rectPart(10000, 20000, 11234.4f, 20600);
    EXPECT_EQ(dimText(ClmSnpo_Dims(ClmPart_Outline(b))[0]), QStringLiteral("1234"));
}

} // namespace
