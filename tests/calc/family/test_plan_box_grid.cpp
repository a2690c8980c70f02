// The boxes near a point found through the grid: the same as a test of every box, and the
// searches that take their candidates from a grid the same as those of every element.
#include "calc/family/plan_box_grid.h"
#include "platform/core/vb_error.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/beam_wall_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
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

TEST(BeamPlanGrid, SupportCodesAsASearchOfEveryBeamAndColumn)
{
    // columns on a 6 m grid, beams between their faces, across them, meeting end to end within
    // and just beyond 1 mm, girders wider than any column, arcs, cantilevers; beams with an arc of
    // negative radius, a number not finite and a place far off
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::mt19937 rng(46);
    std::uniform_real_distribution<float> jitter(-150, 150), hair(-1.2f, 1.2f);
    const auto columnWidth = [](int i, int j) { return (i + 7 * j) % 5 == 0 ? 900.0f : 500.0f; };
    qrt95::ColumnPlan columns(0);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 7; ++i) {
            const float x = float(i) * 6000, y = float(j) * 6000, h = columnWidth(i, j) / 2;
            columns.addPolygon("C" + QString::number(i + 7 * j), {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}});
        }
    qrt95::BeamPlan beams(0);
    const auto straight = [&](const QString& name, float x1, float y1, float x2, float y2, float width) {
        const double len = std::hypot(double(x2) - x1, double(y2) - y1);
        const float nx = len > 0 ? float(-(double(y2) - y1) / len * width / 2) : 0;
        const float ny = len > 0 ? float((double(x2) - x1) / len * width / 2) : width / 2;
        beams.add(name, width, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                  {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny});
    };
    int k = 0;
    const auto name = [&] {
        ++k;
        return QString::fromLatin1(k % 11 == 0 ? "c" : "G") + QString::number(k);
    };
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 7; ++i) {
            const float x = float(i) * 6000, y = float(j) * 6000;
            const float off = k % 4 == 0 ? jitter(rng) : 0;
            if (i < 6)   // face to face, some girders wider than any column
                straight(name(), x + columnWidth(i, j) / 2, y + off, x + 6000 - columnWidth(i + 1, j) / 2, y + off,
                         k % 6 == 0 ? 1200 : 400);
            if (j < 4)
                straight(name(), x, y + columnWidth(i, j) / 2, x, y + 6000 - columnWidth(i, j + 1) / 2, 400);
            if (i < 6 && j < 4)   // on the girders either side
                straight(name(), x + 3000 + off, y + 200, x + 3000 + off, y + 5800, 300);
        }
    for (int i = 0; i < 6; ++i) {   // end to end runs, the ends within and just beyond 1 mm
        const float y = 32000;
        straight(name(), float(i) * 6000 + hair(rng), y, float(i) * 6000 + 3000, y, 300);
        straight(name(), float(i) * 6000 + 3000 + (i % 2 ? 0 : hair(rng)), y + (i % 3 ? 0 : 2000), float(i + 1) * 6000,
                 y, 300);
    }
    beams.add("G900", 300, {3000, 3000, 2000, 0, 90}, {3000, 3000, 1850, 0, 90}, {3000, 3000, 2150, 0, 90});
    beams.add("G901", 300, {9000, 0, 0, 9000, 6000}, {8850, 0, -50, 0, 90}, {9150, 0, 0, 9150, 6000});
    beams.add("G902", 300, {12000, 250, 0, 12000, nan}, {11850, 250, 0, 11850, 6000}, {12150, 250, 0, 12150, 6000});
    beams.add("G903", 300, {1e20f, 0, 0, 1e20f, 6000}, {1e20f, 0, 0, 1e20f, 6000}, {1e20f, 0, 0, 1e20f, 6000});
    beams.add("G904", 300, {6000, 6000, 0, 6000, 6000}, {5850, 6000, 0, 5850, 6000}, {6150, 6000, 0, 6150, 6000});

    const BeamPlanGrid beamGrid(beams);
    const ColumnPlanGrid columnGrid(columns);
    const qrt95::SupportNear near{
        [&](std::initializer_list<qrt95::PlanPoint> p, float r) { return beamGrid.near(p, r); },
        [&](qrt95::PlanPoint p, float r) { return columnGrid.near(p, r); }};
    for (const qrt95::PlanTolerance t : {qrt95::PlanTolerance{150, 1, true}, qrt95::PlanTolerance{1000, 0.2f, true}}) {
        qrt95::PlanToleranceScope scope(t);
        vb::Array1<QString> all1, all2, near1, near2;
        qrt95::BeamEnds_SupportCodes(beams, columns, all1, all2);
        qrt95::BeamEnds_SupportCodes(beams, columns, near1, near2, qrt95::noCalcMarks(), near);
        std::map<QString, int> kinds;
        for (int i = 1; i <= beams.Count; ++i) {
            EXPECT_EQ(near1(i), all1(i)) << i;
            EXPECT_EQ(near2(i), all2(i)) << i;
            QString one1, one2;
            qrt95::BeamEnd_SupportCodes(beams, columns, i, one1, one2, qrt95::noCalcMarks(), near);
            EXPECT_EQ(one1, all1(i)) << i;
            EXPECT_EQ(one2, all2(i)) << i;
            for (const QString& c : {all1(i), all2(i)})
                ++kinds[c.contains(u'№') ? QStringLiteral("pass") : c];
        }
        // every kind of code is among them
        for (const char* kind : {"K", "J", "A", "pass", ""})
            EXPECT_GT(kinds[QString::fromLatin1(kind)], 3) << kind;
    }
    {   // with no bound on the pick tolerance both searches fail alike
        qrt95::PlanToleranceScope scope(qrt95::PlanTolerance{150, 1, false});
        vb::Array1<QString> c1, c2;
        EXPECT_THROW(qrt95::BeamEnds_SupportCodes(beams, columns, c1, c2), vb::Error);
        EXPECT_THROW(qrt95::BeamEnds_SupportCodes(beams, columns, c1, c2, qrt95::noCalcMarks(), near), vb::Error);
    }
    // the beams of no place (a number not finite, far out) are offered to every search, in order
    for (const qrt95::PlanPoint p : {qrt95::PlanPoint{-1e6f, 5e5f}, qrt95::PlanPoint{nan, 0}}) {
        EXPECT_EQ(beamGrid.near({p}, 31), (std::vector<int>{beams.Count - 2, beams.Count - 1}));
    }
    const std::vector<int> about = beamGrid.near({{6000, 6000}, {3000, 1000}}, 31);
    EXPECT_TRUE(std::is_sorted(about.begin(), about.end()));
    EXPECT_EQ(std::count(about.begin(), about.end(), int(beams.Count)), 1);
}
