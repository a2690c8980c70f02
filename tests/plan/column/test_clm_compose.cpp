/*
 * Builds small floors of parts by hand, composes the part picked by its number and checks the
 * resulting column: closed outline, label point, area, perimeter, member list and the flag left on
 * its parts. Numbers given to part(), column() and ClmParts_Compose start at 1, while the vectors
 * behind them start at 0. Menseki and Syutyo use a unit a thousand times that of the coordinates,
 * so 600 by 800 gives 0.48 and 2.8. A refused outline returns column 0 with a message and adds
 * nothing to the floor.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_compose.h"

#include <cmath>

using namespace plan;
using namespace clmtest;

namespace {

struct Seg {
    float x1, y1, x2, y2;
};

std::vector<Seg> outline(const ColumnRec& c)
{
    std::vector<Seg> v;
    for (const qrt95::LineArc& e : c.Edges)
        v.push_back({e.x1, e.y1, e.x2, e.y2});
    return v;
}

// Every edge starts where the one before ends, the last closing on the first.
bool closedChain(const ColumnRec& c)
{
    const size_t n = c.Edges.size();
    for (size_t j = 0; j < n; ++j) {
        const qrt95::LineArc& a = c.Edges[j];
        // The modulo leads the last edge back to the first: with four edges, the end of edge 3 is
        // compared with the start of edge 0.
        const qrt95::LineArc& b = c.Edges[(j + 1) % n];
        if (!Clm_Coincide(a.x2, a.y2, b.x1, b.y1))
            return false;
    }
    // An outline without edges passes the loop untested, so it is ruled out here.
    return n > 0;
}

// Works on its own copy of the part and sets the flag that composing leaves on the parts it used.
// No column record goes with it, so a floor holding such a part still counts no column for it.
ColumnPartRec named(ColumnPartRec p)
{
    p.TogoFlag = 1;
    return p;
}

// A polygon of n corners on a circle of radius 2000 about (10000, 10000).
ColumnPartRec ring(int n)
{
    ColumnPartRec p;
    auto at = [&](int k, float& x, float& y) {
        const double a = 2 * 3.14159265358979 * k / n;
        // Rounding makes the ring close exactly: corner n lies at a full turn, where the sine is a
        // tiny amount off 0, and it rounds to (12000, 10000) just as corner 0 does.
        x = float(std::round(10000 + 2000 * std::cos(a)));
        y = float(std::round(10000 + 2000 * std::sin(a)));
    };
    for (int k = 0; k < n; ++k) {
        float x1, y1, x2, y2;
        at(k, x1, y1);
        at(k + 1, x2, y2);
        p.Edges.push_back(ClmEdge{2, qrt95::LineArc{x1, y1, 0, x2, y2}});
    }
    return p;
}

} // namespace

TEST_F(ClmTest, SingleRectangleBecomesAColumnOfItsOwnOutline)
{
    struct Case {
        const char* label;
        float w, h;
        // The label point of a rectangle is its centre, in the first row 1000 + 600 / 2 = 1300 and
        // 1000 + 800 / 2 = 1400.
        float labelX, labelY, area, perimeter;
    } cases[] = {
        {"600 wide, 800 high", 600, 800, 1300, 1400, 0.48f, 2.8f},
        {"square", 600, 600, 1300, 1300, 0.36f, 2.4f},
        {"800 wide, 600 high", 800, 600, 1400, 1300, 0.48f, 2.8f},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        f.parts = {rectPart(1000, 1000, 1000 + c.w, 1000 + c.h)};
        const ClmComposeResult r = ClmParts_Compose(f, 1);
        ASSERT_EQ(r.column, 1) << c.label;
        const ColumnRec& col = f.column(1);
        EXPECT_EQ(col.Edges.size(), 4u) << c.label;
        EXPECT_TRUE(closedChain(col)) << c.label;
        EXPECT_FLOAT_EQ(col.X, c.labelX) << c.label;
        EXPECT_FLOAT_EQ(col.Y, c.labelY) << c.label;
        EXPECT_FLOAT_EQ(col.Menseki, c.area) << c.label;
        EXPECT_FLOAT_EQ(col.Syutyo, c.perimeter) << c.label;
        EXPECT_EQ(col.Parts, std::vector<int16_t>{1}) << c.label;
        EXPECT_TRUE(col.Name.isEmpty()) << c.label;
        EXPECT_EQ(f.part(1).TogoFlag, 1) << c.label;
    }
}

TEST_F(ClmTest, LShapedWallColumnFromTwoOverlappingRectangles)
{
    ClmFloorData f;
    // An upright and a flat arm share the square from (0, 0) to (100, 100). Counted once, it gives
    // 30000 + 30000 - 10000 = 50000, the area of 0.05 expected below.
    f.parts = {rectPart(0, 0, 100, 300), rectPart(0, 0, 300, 100)};
    const ClmComposeResult r = ClmParts_Compose(f, 1);
    ASSERT_EQ(r.column, 1);
    EXPECT_EQ(r.work.members, (std::vector<int>{1, 2}));
    ASSERT_EQ(r.work.crossings.size(), 1u);
    // The one crossing is the inner corner of the L, where the upright's side x = 100 meets the
    // flat arm's side y = 100.
    EXPECT_DOUBLE_EQ(r.work.crossings[0].x, 100);
    EXPECT_DOUBLE_EQ(r.work.crossings[0].y, 100);

    // The order matters, as the edges are compared one by one: the outline starts at the crossing,
    // runs up the upright and returns along the flat arm.
    const std::vector<Seg> expected = {{100, 100, 100, 300}, {100, 300, 0, 300}, {0, 300, 0, 0},
                                       {0, 0, 300, 0},       {300, 0, 300, 100}, {300, 100, 100, 100}};
    const ColumnRec& c = f.column(1);
    const std::vector<Seg> got = outline(c);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t j = 0; j < got.size(); ++j) {
        EXPECT_FLOAT_EQ(got[j].x1, expected[j].x1) << j;
        EXPECT_FLOAT_EQ(got[j].y1, expected[j].y1) << j;
        EXPECT_FLOAT_EQ(got[j].x2, expected[j].x2) << j;
        EXPECT_FLOAT_EQ(got[j].y2, expected[j].y2) << j;
    }
    EXPECT_FLOAT_EQ(c.X, 150);
    EXPECT_FLOAT_EQ(c.Y, 50);
    EXPECT_FLOAT_EQ(c.Menseki, 0.05f);
    EXPECT_FLOAT_EQ(c.Syutyo, 1.2f);
    EXPECT_EQ(c.Parts, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(f.part(2).TogoFlag, 1);
}

TEST_F(ClmTest, TouchingPartsComposeIntoOneClosedOutline)
{
    struct Case {
        const char* label;
        std::vector<ColumnPartRec> parts;
        int click;
        size_t edges;
        float area, perimeter;
        // The picked part comes first and the others follow in floor order, so picking the middle
        // of the U gives 2, 1, 3. Its outer parts do not touch each other and join only through
        // part 2.
        std::vector<int16_t> members;
    } cases[] = {
        {"T shape", {rectPart(0, 200, 300, 300), rectPart(100, 0, 200, 300)}, 1, 8, 0.05f, 1.2f, {1, 2}},
        {"T shape picked at the stem", {rectPart(0, 200, 300, 300), rectPart(100, 0, 200, 300)}, 2, 8, 0.05f,
         1.2f, {2, 1}},
        {"cross", {rectPart(1000, 1200, 1600, 1400), rectPart(1200, 1000, 1400, 1600)}, 1, 12, 0.2f, 2.4f, {1, 2}},
        {"U of three, the middle picked",
         {rectPart(1000, 1000, 1200, 2000), rectPart(1000, 1000, 2000, 1200), rectPart(1800, 1000, 2000, 1500)},
         2, 8, 0.42f, 4.6f, {2, 1, 3}},
        {"beside a named column",
         {named(rectPart(-600, 0, 0, 300)), rectPart(0, 0, 100, 300), rectPart(0, 0, 300, 100)}, 2, 6, 0.05f, 1.2f,
         {2, 3}},
        {"single part beside a named column", {named(rectPart(400, 400, 1000, 1000)), rectPart(1000, 400, 1600, 1000)},
         2, 4, 0.36f, 2.4f, {2}},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        f.parts = c.parts;
        const ClmComposeResult r = ClmParts_Compose(f, c.click);
        // A new column goes to the end of the list, so its number equals the column count.
        ASSERT_EQ(r.column, f.clmSu()) << c.label;
        const ColumnRec& col = f.column(r.column);
        EXPECT_EQ(col.Edges.size(), c.edges) << c.label;
        EXPECT_TRUE(closedChain(col)) << c.label;
        EXPECT_NEAR(col.Menseki, c.area, 1e-5) << c.label;
        EXPECT_NEAR(col.Syutyo, c.perimeter, 1e-5) << c.label;
        EXPECT_EQ(col.Parts, c.members) << c.label;
        for (int16_t m : c.members)
            EXPECT_EQ(f.part(m).TogoFlag, 1) << c.label;
    }
}

TEST_F(ClmTest, TShapeLabelPointLiesInTheStem)
{
    ClmFloorData f;
    f.parts = {rectPart(0, 200, 300, 300), rectPart(100, 0, 200, 300)};
    ClmParts_Compose(f, 1);
    // The stem runs from x = 100 to 200 and the bar starts at y = 200, so (150, 150) is inside the
    // stem and below the bar.
    EXPECT_FLOAT_EQ(f.column(1).X, 150);
    EXPECT_FLOAT_EQ(f.column(1).Y, 150);
}

TEST_F(ClmTest, OutlineWithTooManyCornersIsRefusedAndThePartsStayFree)
{
    ClmFloorData f;
    // The two rings stand on either side of the corner limit: 32 edges are accepted and 33
    // refused.
    f.parts = {ring(32), ring(33)};
    f.parts[1] = ring(33);
    // Far apart: each part alone.
    for (ClmEdge& e : f.parts[1].Edges) {
        // Moving x alone is enough: the second ring then spans 18000 to 22000, while the first
        // ends at 12000.
        e.e.x1 += 10000;
        e.e.x2 += 10000;
    }
    ClmComposeResult ok = ClmParts_Compose(f, 1);
    EXPECT_EQ(ok.column, 1);
    EXPECT_EQ(f.column(1).Edges.size(), 32u);

    ClmComposeResult refused = ClmParts_Compose(f, 2);
    EXPECT_EQ(refused.column, 0);
    EXPECT_EQ(refused.message, QStringLiteral("柱の角数が多過ぎます。"));
    EXPECT_EQ(refused.title, QStringLiteral("柱合成エラー"));
    EXPECT_EQ(f.clmSu(), 1);
    // The flag stays 0 after the refusal, and the column composed before it keeps its own part.
    EXPECT_EQ(f.part(2).TogoFlag, 0);
    EXPECT_EQ(f.part(1).TogoFlag, 1);
}
