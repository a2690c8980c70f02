// The boxes near a point found through the grid: the same as a test of every box.
#include "calc/family/plan_box_grid.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/rebar/beam_wall_columns.h"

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

TEST(ColumnPlanGrid, WallColumnEndsAsATestOfEveryColumn)
{
    // wall and other columns on a 3 m grid, beams from face to face and across; one column
    // with an edge of no finite place, one of no edges
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::mt19937 rng(44);
    std::uniform_real_distribution<float> jitter(-400, 400);
    qrt95::ColumnPlan columns(0);
    for (int k = 0; k < 120; ++k) {
        const float x = float(k % 12) * 3000, y = float(k / 12) * 3000;
        const float w = k % 3 == 0 ? 180 : 600, h = 600;
        columns.addPolygon(k % 3 == 0 ? (k % 2 ? "W" : "w") + QString::number(k) : "C" + QString::number(k),
                           {{x - w / 2, y - h / 2}, {x + w / 2, y - h / 2}, {x + w / 2, y + h / 2}, {x - w / 2, y + h / 2}});
    }
    const int odd = columns.addPolygon("W900", {{0, 0}, {100, 0}, {100, 100}});
    columns.Outlines.X2(odd, 2) = nan;
    const int bare = columns.addPolygon("W901", {});
    qrt95::BeamPlan beams(0);
    for (int k = 0; k < 110; ++k) {
        const float x = float(k % 11) * 3000 + (k % 4 == 0 ? jitter(rng) : 0);
        const float y = float(k / 11) * 3000 + (k % 2 ? 1500 : 300) + (k % 5 == 0 ? jitter(rng) : 0);
        const float dx = k % 2 ? 3000 : 0, dy = k % 2 ? 0 : 2400;
        beams.add("G" + QString::number(k), 300, {x, y, 0, x + dx, y + dy}, {x, y - 150, 0, x + dx, y + dy - 150},
                  {x, y + 150, 0, x + dx, y + dy + 150});
    }
    const ColumnPlanGrid grid(columns);
    for (const qrt95::PlanTolerance t : {qrt95::PlanTolerance{150, 1, true}, qrt95::PlanTolerance{1000, 0.2f, true},
                                         qrt95::PlanTolerance{150, -1, true}}) {
        qrt95::PlanToleranceScope scope(t);
        const std::optional<float> reach = qrt95::Elem_AtPoint_Reach();
        ASSERT_TRUE(reach);
        int walls = 0;
        for (int16_t i = 1; i <= beams.Count; ++i)
            for (const char* code : {"A", "0.60/2№9(G9", ""}) {
                int16_t f1 = 9, f2 = 9;
                float a1 = 9, b1 = 9, a2 = 9, b2 = 9;
                qrt95::BeamEnds_WallColumnLen(i, code, "A", f1, a1, b1, beams, columns);
                qrt95::BeamEnds_WallColumnLen(i, code, "A", f2, a2, b2, beams, columns,
                                              [&](qrt95::PlanPoint p, float r) { return grid.near(p, r); });
                EXPECT_EQ(f1, f2) << i;
                EXPECT_EQ(a1, a2) << i;
                EXPECT_EQ(b1, b2) << i;
                walls += f1;
            }
        EXPECT_TRUE(t.zoom < 0 || walls > 30) << walls;   // a closed view picks nothing
        // points about the corners, in and just out of the pick tolerance
        const qrt95::ClumOutlines& o = columns.Outlines;
        std::uniform_real_distribution<float> off(-3 * *reach, 3 * *reach);
        for (int q = 0; q < 3000; ++q) {
            const int c = 1 + q % 120;
            const float x = o.X1(c, 1 + q % 4) + off(rng), y = o.Y1(c, 1 + q % 4) + off(rng);
            int16_t all = 0, near = 0;
            qrt95::Elem_AtPoint_Find(x, y, columns.Count, o.EdgeCount, o.X1, o.Y1, o.X2, o.Y2, all);
            qrt95::Elem_AtPoint_Find(x, y, grid.near({x, y}, *reach), columns.Count, o.EdgeCount, o.X1, o.Y1, o.X2,
                                     o.Y2, near);
            EXPECT_EQ(all, near) << x << " " << y;
        }
    }
    // the column of no finite extent is offered everywhere, the column of no edges nowhere
    for (const qrt95::PlanPoint p : {qrt95::PlanPoint{-1e6f, 5e5f}, qrt95::PlanPoint{0, 0}, qrt95::PlanPoint{nan, 0}}) {
        const std::vector<int> near = grid.near(p, 10);
        EXPECT_EQ(std::count(near.begin(), near.end(), odd), 1);
        EXPECT_EQ(std::count(near.begin(), near.end(), bare), 0);
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
    }
}
