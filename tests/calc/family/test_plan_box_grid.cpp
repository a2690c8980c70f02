// The boxes near a point found through the grid: the same as a test of every box.
#include "calc/family/plan_box_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace calc;

namespace {

std::vector<int> everyBox(const std::vector<PlanBox>& boxes, std::initializer_list<qrt95::PlanPoint> points,
                          float margin)
{
    std::vector<int> out;
    for (size_t k = 0; k < boxes.size(); ++k)
        for (qrt95::PlanPoint p : points)
            if (boxes[k].near(p, margin)) {
                out.push_back(int(k) + 1);
                break;
            }
    return out;
}

} // namespace

TEST(PlanBoxGrid, FindsWhatATestOfEveryBoxFinds)
{
    // a plan of 100 m and one of 10 km (wider cells), boxes of lines and arcs, empty boxes
    for (const float extent : {100000.0f, 1.0e7f}) {
        std::mt19937 rng(45);
        std::uniform_real_distribution<float> at(-0.1f * extent, 1.1f * extent), size(0, 8000);
        std::vector<PlanBox> boxes;
        PlanBoxGrid grid;
        for (int k = 0; k < 400; ++k) {
            PlanBox b;
            const float x = at(rng), y = at(rng);
            if (k % 7 == 1)
                b.add({x, y, size(rng), 0, 0});
            else if (k % 7 != 3)
                b.add({x, y, 0, x + size(rng), y - size(rng)});
            boxes.push_back(b);
            EXPECT_EQ(grid.add(b), k + 1);
        }
        for (int q = 0; q < 2000; ++q) {
            const float margin = q % 3 == 0 ? 100.0f : 1100.0f;
            qrt95::PlanPoint p{at(rng), at(rng)}, r{at(rng), at(rng)};
            if (q % 5 == 0) {   // a point exactly the margin off a box's corner
                const PlanBox& b = boxes[size_t(q) % boxes.size()];
                p = {b.x2 + margin, b.y1 - margin};
            }
            EXPECT_EQ(grid.near({p, r}, margin), everyBox(boxes, {p, r}, margin)) << extent << " " << q;
            // the boxes near a box: of a line from p to r, or of a point
            PlanBox around;
            around.add({p.x, p.y, 0, q % 4 == 0 ? p.x : r.x, q % 4 == 0 ? p.y : r.y});
            std::vector<int> expected;
            for (size_t k = 0; k < boxes.size(); ++k)
                if (!boxes[k].empty() && boxes[k].near(around, margin))
                    expected.push_back(int(k) + 1);
            EXPECT_EQ(grid.near(around, margin), expected) << extent << " " << q;
        }
        // a box added after a search is found too
        PlanBox late;
        late.add({-5000, -5000, 0, -4000, -4000});
        boxes.push_back(late);
        grid.add(late);
        EXPECT_EQ(grid.near({{-4500, -4500}}, 100), everyBox(boxes, {{-4500, -4500}}, 100));
        EXPECT_FALSE(grid.near({{-4500, -4500}}, 100).empty());
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlanBoxGrid none;
    none.add(PlanBox{});
    EXPECT_TRUE(none.near({{0, 0}}, 1e6f).empty());
    EXPECT_TRUE(none.near({{nan, nan}}, 100).empty());
    EXPECT_TRUE(none.near(PlanBox{nan, nan, nan, nan}, 100).empty());
    EXPECT_TRUE(none.near(PlanBox{}, 1e6f).empty());
}
