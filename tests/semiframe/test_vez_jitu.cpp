// The drawn walls without a window: the cross points of provisional lines, the solid lines picked
// on them and the joint of the solid lines' ends before their walls are made.
#include "semiframe/model/vez_jitu.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;

namespace vez_jitu_test {

LineArc line(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

// A straight line a-b of thickness t: face A on the left, face B on the right.
VezDrawnLine straight(float x1, float y1, float x2, float y2, float t)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    const float nx = float(-(y2 - y1) / len * t / 2), ny = float((x2 - x1) / len * t / 2);
    return VezDrawnLine(t, line(x1, y1, x2, y2), line(x1 + nx, y1 + ny, x2 + nx, y2 + ny),
                        line(x1 - nx, y1 - ny, x2 - nx, y2 - ny));
}

void addColumn(VezPlanFloor& f, const QString& name, float cx, float cy, float h = 300)
{
    f.columns.add(name, 0, cx, cy,
                  {line(cx - h, cy - h, cx + h, cy - h), line(cx + h, cy - h, cx + h, cy + h),
                   line(cx + h, cy + h, cx - h, cy + h), line(cx - h, cy + h, cx - h, cy - h)});
}

bool near(float a, double b) { return std::fabs(a - b) < 0.01; }

TEST(VezJitu, JointsOfSolidLinesEnds)
{
    // A corner: the outer faces meet beyond both, the inner ones where they cross.
    std::vector<VezDrawnLine> corner = {straight(1000, 1000, 3000, 1000, 100), straight(3000, 1000, 3000, 3000, 100)};
    VezJituLines_Join(corner);
    const LineArc &a1 = corner[0].side1, &a2 = corner[0].side2, &b1 = corner[1].side1, &b2 = corner[1].side2;
    EXPECT_TRUE(near(a1.x2, 2950) && near(a1.y2, 1050)) << a1.x2 << "," << a1.y2;
    EXPECT_TRUE(near(a2.x2, 3050) && near(a2.y2, 950)) << a2.x2 << "," << a2.y2;
    EXPECT_TRUE(near(b1.x1, 2950) && near(b1.y1, 1050)) << b1.x1 << "," << b1.y1;
    EXPECT_TRUE(near(b2.x1, 3050) && near(b2.y1, 950)) << b2.x1 << "," << b2.y1;
    EXPECT_TRUE(near(a1.x1, 1000) && near(b1.y2, 3000)) << "the far ends stay";

    struct Case {
        const char* what;
        float bx, by;   // start of the second line, the first ending at (3000, 1000)
        bool joined;
    } cases[] = {
        {"0.9 mm apart in x and y", 3000.9f, 1000.9f, true},
        {"1 mm apart in x", 3001, 1000, false},
    };
    for (const Case& c : cases) {
        std::vector<VezDrawnLine> two = {straight(1000, 1000, 3000, 1000, 100), straight(c.bx, c.by, c.bx, 3000, 100)};
        const std::vector<VezDrawnLine> before = two;
        VezJituLines_Join(two);
        EXPECT_EQ(!(two[0].side1 == before[0].side1), c.joined) << c.what;
    }

    // A straight continuation is left as it is.
    std::vector<VezDrawnLine> along = {straight(1000, 1000, 3000, 1000, 100), straight(3000, 1000, 5000, 1000, 100)};
    const std::vector<VezDrawnLine> alongBefore = along;
    VezJituLines_Join(along);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(along[i].side1 == alongBefore[i].side1 && along[i].side2 == alongBefore[i].side2);

    // Three at one point: the first pair found is joined, the third keeps its faces.
    std::vector<VezDrawnLine> three = {straight(1000, 1000, 3000, 1000, 100), straight(3000, 1000, 3000, 3000, 100),
                                       straight(3000, 1000, 3000, 500, 100)};
    const VezDrawnLine third = three[2];
    VezJituLines_Join(three);
    EXPECT_TRUE(near(three[1].side2.y1, 950));
    EXPECT_TRUE(three[2].side1 == third.side1 && three[2].side2 == third.side2);
}

TEST(VezJitu, CrossPointsOfProvisionalLines)
{
    VezPlanFloor f;
    addColumn(f, "C1", 2000, 2000);
    VezWallRec v;
    v.Thick = 100;
    v.KindText = "CB100";
    v.Cen = line(5000, 1000, 5000, 9000);
    v.Face1 = line(4950, 1000, 4950, 9000);
    v.Face2 = line(5050, 1000, 5050, 9000);
    f.walls.push_back(v);
    // A thick line along y = 2000 through the column and across the wall, a thin one crossing it.
    const std::vector<VezDrawnLine> kari = {straight(1000, 2000, 8000, 2000, 120), straight(3000, 500, 3000, 8000, 10)};
    const auto pts = VezCrossPts_Make(f, kari);
    ASSERT_TRUE(pts);
    auto has = [&](float x, float y) {
        for (const PlanPoint& p : *pts)
            if (std::fabs(p.x - x) < 1 && std::fabs(p.y - y) < 1)
                return true;
        return false;
    };
    EXPECT_TRUE(has(1700, 2000) && has(2300, 2000)) << "the column's edges";
    EXPECT_TRUE(has(4950, 2000) && has(5050, 2000)) << "the semi-frame wall's faces";
    EXPECT_TRUE(has(3000, 2000)) << "the other provisional line";
    EXPECT_EQ(pts->size(), 5u) << "the 10 mm line takes no wall points, and no point comes twice";

    // Past the room nothing is kept.
    std::vector<VezDrawnLine> many;
    for (int i = 0; i < 21; ++i)
        many.push_back(straight(1000, 10000 + 100 * i, 9000, 10000 + 100 * i, 100));
    for (int i = 0; i < 20; ++i)
        many.push_back(straight(1000 + 100 * i, 9000, 1000 + 100 * i, 13000, 100));
    EXPECT_FALSE(VezCrossPts_Make(f, many)) << "420 crossings";
}

TEST(VezJitu, SolidLinesOnTheProvisionalLines)
{
    const std::vector<VezDrawnLine> kari = {straight(1000, 1000, 9000, 1000, 100), straight(2000, 500, 2000, 5000, 0)};
    // Straight, between the feet on the provisional faces.
    const auto j = VezJituLine_Make(kari, {2000, 1000}, {6000, 1000}, LineArc{});
    ASSERT_TRUE(j);
    EXPECT_EQ(j->width, 100);
    EXPECT_TRUE(j->centre == line(2000, 1000, 6000, 1000));
    EXPECT_TRUE(near(j->side1.y1, 1050) && near(j->side1.x1, 2000) && near(j->side1.x2, 6000));
    EXPECT_TRUE(near(j->side2.y2, 950));
    // On the stop line of thickness 0, and across two lines: none.
    EXPECT_FALSE(VezJituLine_Make(kari, {2000, 1000}, {2000, 4000}, LineArc{}));
    EXPECT_FALSE(VezJituLine_Make(kari, {6000, 1000}, {2000, 4000}, LineArc{}));

    // Along an arc: from the start, turning the way the direction click gave.
    const float R = 3000;
    VezDrawnLine arc(120, LineArc{5000, 5000, R, 0, 180}, LineArc{5000, 5000, R + 60, 0, 180},
                     LineArc{5000, 5000, R - 60, 0, 180});
    const std::vector<VezDrawnLine> arcs = {arc};
    const PlanPoint s{5000 + R, 5000}, e{5000, 5000 + R};
    const auto ccw = VezJituLine_Make(arcs, s, e, LineArc{5000, 5000, R, 0, 40});
    const auto cw = VezJituLine_Make(arcs, s, e, LineArc{5000, 5000, R, 0, -40});
    ASSERT_TRUE(ccw && cw);
    EXPECT_TRUE(near(ccw->centre.R, R) && near(ccw->side1.R, R + 60) && near(ccw->side2.R, R - 60));
    EXPECT_NEAR(ccw->centre.y2, 90, 0.01);
    EXPECT_NEAR(cw->centre.y2, -270, 0.01) << "the other way round is the complementary arc";
}

TEST(VezJitu, WallsMadeFromJoinedSolidLines)
{
    VezPlanFloor f;
    std::vector<VezDrawnLine> jitu = {straight(1000, 1000, 3000, 1000, 100), straight(3000, 1000, 3000, 3000, 100)};
    const VezMakeResult r = VezJituLines_WallsMake(f, jitu, "ALC100");
    EXPECT_EQ(r.made, 2);
    ASSERT_EQ(f.walls.size(), 2u);
    EXPECT_EQ(f.walls[0].KindText, QStringLiteral("ALC100"));
    EXPECT_EQ(f.walls[0].Thick, 100);
    // The corner closed: one face of the first wall reaches the outer corner.
    EXPECT_TRUE(near(std::max(f.walls[0].Face1.x2, f.walls[0].Face2.x2), 3050));
}

} // namespace vez_jitu_test
