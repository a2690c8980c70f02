/*
 * Checks how drafting lines become column parts, calling the functions directly without a window.
 * A region click sends rays out from the clicked point, takes the lines they meet first as edges
 * and cuts these with each other to get the corners. An outline can also be closed from lines
 * picked in order. Both ways add the new part to the floor data passed in, and a refusal leaves
 * that data unchanged. The last test covers the file that keeps a floor's placed lines.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_jw.h"
#include "platform/core/vbpath.h"

#include <QFile>
#include <cmath>

using namespace plan;
using namespace clmtest;
using qrt95::LineArc;

namespace {

// The four sides of a w × h rectangle about (cx, cy) turned by `deg`, each lengthened 200 mm
// beyond its corners as drawing lines usually are.
std::vector<LineArc> rectangleLines(float cx, float cy, float w, float h, double deg, std::vector<qrt95::PlanPoint>* corners = nullptr)
{
    const double t = deg * 3.14159265358979 / 180;
    // Turns an offset (u, v) from the centre by the angle and moves it to the centre, so the sides
    // below can be written as if the rectangle were upright.
    auto at = [&](double u, double v) {
        return qrt95::PlanPoint{float(cx + u * std::cos(t) - v * std::sin(t)), float(cy + u * std::sin(t) + v * std::cos(t))};
    };
    const double a = w / 2, b = h / 2, e = 200;
    std::vector<LineArc> v;
    auto line = [&](qrt95::PlanPoint p, qrt95::PlanPoint q) { v.push_back(LineArc{p.x, p.y, 0, q.x, q.y}); };
    // The sides run bottom, right, top, left. For 600 × 400 about (10000, 10000) without a turn,
    // the bottom one goes from (9500, 9800) to (10500, 9800), while the true corners lie at x 9700
    // and 10300.
    line(at(-a - e, -b), at(a + e, -b));
    line(at(a, -b - e), at(a, b + e));
    line(at(a + e, b), at(-a - e, b));
    line(at(-a, b + e), at(-a, -b - e));
    if (corners)
        *corners = {at(-a, -b), at(a, -b), at(a, b), at(-a, b)};
    return v;
}

bool hasCorner(const ColumnPartRec& p, const qrt95::PlanPoint& c)
{
    // Looking at the start points is enough, since in a closed outline each corner starts one
    // edge. The half millimetre allows for rounding in turned rectangles.
    for (const ClmEdge& e : p.Edges)
        if (std::fabs(e.e.x1 - c.x) < 0.5 && std::fabs(e.e.y1 - c.y) < 0.5)
            return true;
    return false;
}

} // namespace

TEST_F(ClmTest, RegionClickInsideRectangles)
{
    for (double deg : {0.0, 30.0}) {
        ClmFloorData f;
        std::vector<qrt95::PlanPoint> corners;
        const std::vector<LineArc> placed = rectangleLines(10000, 10000, 600, 400, deg, &corners);
        const ClmRegionOutcome r = ClmJw_RegionClick(f, placed, 10050, 10020);
        ASSERT_EQ(r.result, ClmRegion::Made) << deg;
        EXPECT_EQ(r.part, 1);
        ASSERT_EQ(r.rays.size(), 4u) << deg;
        // Ray 1 runs to the right whatever the turn.
        EXPECT_FLOAT_EQ(r.rays[0].to.y, 10020);
        // The ray is far longer than the distance to the side it meets at about 10300, so lines a
        // long way off can be found too.
        EXPECT_GT(r.rays[0].to.x, 50000);
        const ColumnPartRec& p = f.part(1);
        EXPECT_EQ(p.TogoFlag, 0);
        ASSERT_EQ(p.Edges.size(), 4u);
        for (const qrt95::PlanPoint& c : corners)
            EXPECT_TRUE(hasCorner(p, c)) << deg << " " << c.x << "," << c.y;
        // The same region again lies on the part just made.
        EXPECT_EQ(ClmJw_RegionClick(f, placed, 10000, 10000).result, ClmRegion::Overlap) << deg;
        EXPECT_EQ(f.partSu(), 1);
    }
}

TEST_F(ClmTest, RegionClickRefusalsAndTies)
{
    ClmFloorData f;
    // Nothing to the right of the click.
    EXPECT_EQ(ClmJw_RegionClick(f, rectangleLines(10000, 10000, 600, 400, 0), 20000, 10000).result,
              ClmRegion::NoRegion);
    // Two lines only: fewer than three edges.
    const std::vector<LineArc> two = {LineArc{11000, 5000, 0, 11000, 15000}, LineArc{5000, 11000, 0, 15000, 11000}};
    EXPECT_EQ(ClmJw_RegionClick(f, two, 10000, 10000).result, ClmRegion::NoRegion);
    // A region bounded by an arc is not made.
    std::vector<LineArc> arcSide = rectangleLines(10000, 10000, 600, 400, 0);
    // The arc replaces the right side and also reaches x 10300, so the ray to the right meets an
    // arc where it met a line before.
    arcSide[1] = LineArc{10000, 10000, 300, 270, 180};
    EXPECT_EQ(ClmJw_RegionClick(f, arcSide, 10000, 10000).result, ClmRegion::NoRegion);
    EXPECT_EQ(f.partSu(), 0);
    // Two lines met at the same distance: the one stored first is the edge.
    std::vector<LineArc> tie = rectangleLines(10000, 10000, 600, 400, 0);
    // This line and the rectangle's right side both lie at x 10300, 300 from the click. Their
    // start points tell them apart: 9700 for the one put in front, 9600 for the side.
    tie.insert(tie.begin(), LineArc{10300, 9700, 0, 10300, 10100});
    const ClmRegionOutcome r = ClmJw_RegionClick(f, tie, 10000, 10000);
    ASSERT_FALSE(r.edges.empty());
    EXPECT_FLOAT_EQ(r.edges[0].y1, 9700);
}

TEST_F(ClmTest, RegionClickInAnLShapedOutlineUsesFourOfItsLines)
{
    // From (10300, 10300) the rays meet only the four outer lines; the two at the notch, both at
    // 10600, are missed. The part is therefore the full 2000 × 2000 square, with a corner at
    // (12000, 12000) that the outline does not have.
    const std::vector<std::pair<float, float>> pts = {{10000, 10000}, {12000, 10000}, {12000, 10600},
                                                      {10600, 10600}, {10600, 12000}, {10000, 12000}};
    std::vector<LineArc> placed;
    for (size_t k = 0; k < pts.size(); ++k) {
        const auto& a = pts[k];
        const auto& b = pts[(k + 1) % pts.size()];
        placed.push_back(LineArc{a.first, a.second, 0, b.first, b.second});
    }
    ClmFloorData f;
    const ClmRegionOutcome r = ClmJw_RegionClick(f, placed, 10300, 10300);
    ASSERT_EQ(r.result, ClmRegion::Made);
    ASSERT_EQ(f.part(1).Edges.size(), 4u);
    for (const qrt95::PlanPoint& c : {qrt95::PlanPoint{10000, 10000}, qrt95::PlanPoint{12000, 10000}, qrt95::PlanPoint{12000, 12000}, qrt95::PlanPoint{10000, 12000}})
        EXPECT_TRUE(hasCorner(f.part(1), c));
}

TEST_F(ClmTest, OutlinePickedLineByLineClosesAtTheFirstAndLastLine)
{
    ClmFloorData f;
    // The first and last lines run far past the corner, as picked lines may. Their crossing at
    // (10000, 10000) becomes both the start of the first edge and the end of the last.
    std::vector<LineArc> picked = {LineArc{-90000, 10000, 0, 10600, 10000}, LineArc{10600, 10000, 0, 10600, 10600},
                                   LineArc{10600, 10600, 0, 10000, 10600}, LineArc{10000, 10600, 0, 10000, -90000}};
    qrt95::PlanPoint inner;
    ASSERT_EQ(ClmJw_CloseOutline(f, picked, inner), 1);
    const ColumnPartRec& p = f.part(1);
    ASSERT_EQ(p.Edges.size(), 4u);
    EXPECT_FLOAT_EQ(p.Edges[0].e.x1, 10000);
    EXPECT_FLOAT_EQ(p.Edges[0].e.y1, 10000);
    EXPECT_FLOAT_EQ(p.Edges[3].e.x2, 10000);
    EXPECT_FLOAT_EQ(p.Edges[3].e.y2, 10000);
    EXPECT_GT(inner.x, 10000);
    EXPECT_LT(inner.x, 10600);
    EXPECT_GT(inner.y, 10000);
    EXPECT_LT(inner.y, 10600);
    // First and last parallel: nothing is made.
    std::vector<LineArc> open = {LineArc{-90000, 10000, 0, 10600, 10000}, LineArc{10600, 10000, 0, 10600, 10600},
                                 LineArc{10600, 10600, 0, -90000, 10600}};
    EXPECT_EQ(ClmJw_CloseOutline(f, open, inner), 0);
    EXPECT_EQ(f.partSu(), 1);
}

TEST_F(ClmTest, PlacedLinesFileRoundTripAndDamage)
{
    const QString path = ClmJw_FilePath(QStringLiteral("02"));
    EXPECT_EQ(path, jobFile(QStringLiteral("JwCLM02.d8e")));
    // Starts as true, so the check below passes only if the reader itself clears the flag for a
    // missing file.
    bool damaged = true;
    EXPECT_TRUE(JwCLMdataInp(path, &damaged).empty());   // missing: no lines
    EXPECT_FALSE(damaged);

    const std::vector<LineArc> lines = {LineArc{1000.5f, 2000, 0, 3000, 4000}, LineArc{5000, 6000, 250, 30, 120}};
    ASSERT_TRUE(JwCLMdataOut(path, lines, qrt95::MayRewrite::Yes));
    const std::vector<LineArc> back = JwCLMdataInp(path, &damaged);
    EXPECT_FALSE(damaged);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FLOAT_EQ(back[0].x1, 1000.5f);
    EXPECT_FLOAT_EQ(back[1].R, 250);
    EXPECT_FLOAT_EQ(back[1].y2, 120);
    ASSERT_TRUE(JwCLMdataOut(path, {}, qrt95::MayRewrite::Yes));
    EXPECT_TRUE(JwCLMdataInp(path).empty());

    // A damaged file gives the lines before the damage.
    for (const char* text : {"3\r\n1,2,0,3,4\r\nx,y,z\r\n", "5\r\n1,2,0,3,4\r\n", "2\r\n1,2,0,3,1e999\r\n"}) {
        // The three texts promise more lines than can be read: one has a line that is no number,
        // one ends too early, and one holds a coordinate too large to store. No more than the one
        // good line may come back.
        QFile file(vb::mapPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing writes out the buffered text; without it the reader could find an empty file.
        file.close();
        const std::vector<LineArc> got = JwCLMdataInp(path, &damaged);
        EXPECT_TRUE(damaged) << text;
        EXPECT_LE(got.size(), 1u) << text;
    }
}
