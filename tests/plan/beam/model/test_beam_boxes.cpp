// The boxes that pass over far columns and beams: whatever the exact on-element and crossing tests
// accept lies within the reach of the boxes, at every drawing scale.
#include "plan/beam/model/beam_boxes.h"

#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace plan {
namespace {

using qrt95::LineArc;

const LineArc kElements[] = {
    {10000, 10000, 0, 16000, 10000},        // along x
    {10000, 10000, 0, 10000, 17000},        // along y
    {10000, 10000, 0, 10600, 10450},        // slanted
    {10000.5f, 9999.7f, 0, 10000.6f, 9999.8f},   // a fraction of a millimetre
    {20000, 20000, 3000, 30, 100},          // arc
};

const float kScales[] = {1, 150, 600, 30000};

// Points about the element's ends and middle, some just on it, some just off.
std::vector<std::pair<float, float>> around(const LineArc& e)
{
    float sx = 0, sy = 0, ex = 0, ey = 0, mx = 0, my = 0;
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e);
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
    const auto mid = qrt95::Element_MidPoint(e);
    mx = mid.x;
    my = mid.y;
    std::vector<std::pair<float, float>> pts;
    for (const auto& [px, py] : {std::pair{sx, sy}, std::pair{ex, ey}, std::pair{mx, my}})
        for (float d : {0.0f, 0.05f, 0.1f, 0.5f, 1.0f, 5.0f, 20.0f, 40.0f, 59.0f, 61.0f, 90.0f})
            for (const auto& [ux, uy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1},
                                         std::pair{1, 1}, std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}})
                pts.push_back({px + ux * d, py + uy * d});
    return pts;
}

// The element moved so that its start lies on (x, y).
LineArc movedTo(const LineArc& e, float x, float y)
{
    float sx = 0, sy = 0;
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e);
    sx = ends.start.x;
    sy = ends.start.y;
    const float dx = x - sx, dy = y - sy;
    if (e.R > 0)
        return LineArc{e.x1 + dx, e.y1 + dy, e.R, e.x2, e.y2};
    return LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy};
}

TEST(BeamBoxes, EveryPointOnAnElementIsWithinTheOnReachOfItsBox)
{
    for (float scale : kScales) {
        const qrt95::PlanToleranceScope t(qrt95::PlanTolerance{scale, 1});
        for (const LineArc& e : kElements) {
            const BeamNearBox box = BeamNearBox::of(e);
            for (const auto& [x, y] : around(e)) {
                if (qrt95::geom::pointOnElement(x, y, e.x1, e.y1, e.R, e.x2, e.y2)) {
                    EXPECT_FALSE(box.clear(x, y, BeamBox_OnReach(scale)))
                        << "scale " << scale << " element " << e.x1 << "," << e.y1 << " point " << x << "," << y;
                }
            }
        }
    }
}

TEST(BeamBoxes, EveryCrossingOnBothElementsIsWithinTheCrossReachOfBothBoxes)
{
    for (float scale : kScales) {
        const qrt95::PlanToleranceScope t(qrt95::PlanTolerance{scale, 1});
        for (const LineArc& a : kElements)
            for (const LineArc& e : kElements) {
                // The second element moved about the first one's ends, so that they just meet or just miss.
                for (const auto& [x, y] : around(a)) {
                    const LineArc b = movedTo(e, x, y);
                    int16_t n = 0;
                    const auto crossings = qrt95::Element_Intersect_D(1, a, b);
                    n = crossings.count;
                    bool crossed = n > 0;
                    try {
                        int16_t found = 0;
                        const auto cross = qrt95::Element_Intersect({x, y}, 1, a, b);
                        found = cross.count;
                        crossed = crossed || found != 0;
                    } catch (...) {
                    }
                    if (crossed) {
                        EXPECT_FALSE(BeamNearBox::of(a).clear(BeamNearBox::of(b), 2 * BeamBox_CrossReach(scale)))
                            << "scale " << scale << " at " << x << "," << y;
                    }
                }
            }
    }
}

TEST(BeamBoxes, ValuesThatAreNoNumbersRejectNothing)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const BeamNearBox far = BeamNearBox::of(LineArc{90000, 90000, 0, 91000, 90000});
    for (const LineArc& e : {LineArc{nan, 0, 0, 10, 10}, LineArc{0, 0, 0, inf, 10}, LineArc{0, 0, nan, 5, 5},
                             LineArc{0, 0, -5, 5, 5}}) {
        const BeamNearBox b = BeamNearBox::of(e);
        EXPECT_FALSE(b.clear(50000, 50000, 1));
        EXPECT_FALSE(b.clear(far, 1));
        EXPECT_FALSE(far.clear(b, 1));
    }
    EXPECT_FALSE(far.clear(nan, 90000, 1));
    EXPECT_FALSE(far.clear(0, 0, std::nan("")));
    EXPECT_TRUE(far.clear(0, 0, 1));
    EXPECT_TRUE(BeamNearBox{}.clear(0, 0, 1)) << "nothing in it";
}

// The cells offer, in ascending order, every box the clear test keeps, for boxes and searches of
// every kind: across cells, over many cells, unbounded, empty, far out, and searches of a point or
// box not bounded or far out.
TEST(BeamBoxCells, OfferEveryBoxTheClearTestKeeps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BeamNearBox> boxes;
    for (int k = 0; k < 40; ++k)   // small boxes along a row, some across a cell's edge
        boxes.push_back(BeamNearBox::of({3990.0f + 350 * float(k), 1000, 0, 4010.0f + 350 * float(k) + 200, 1300}));
    boxes.push_back(BeamNearBox::of({-50000, -50000, 0, 90000, 90000}));   // over many cells
    boxes.push_back(BeamNearBox::of({0, 0, nan, 10, 10}));                  // not bounded
    boxes.push_back(BeamNearBox{});                                         // nothing in it
    boxes.push_back(BeamNearBox::of({2e9f, 0, 0, 2e9f + 100, 100}));       // far out
    boxes.push_back(BeamNearBox::of({-4000, -4000, 0, -3999, -3999}));     // at a cell's corner
    BeamBoxCells cells;
    for (const BeamNearBox& b : boxes)
        cells.add(b);
    ASSERT_EQ(cells.size(), int(boxes.size()));
    const auto expectOffered = [&](const std::vector<int>& got, auto keeps) {
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        for (size_t k = 0; k < boxes.size(); ++k) {
            if (keeps(boxes[k])) {
                EXPECT_TRUE(std::binary_search(got.begin(), got.end(), int(k + 1))) << "box " << k + 1;
            }
        }
    };
    const auto searchAll = [&] {
        const std::pair<float, float> points[] = {{4000, 1150}, {3999.9f, 1000}, {8000, 8000}, {-4000, -4000},
                                                  {-4001.5f, -4000}, {2e9f + 50, 50}, {nan, 0}, {1e30f, 1e30f}};
        for (const auto& point : points)
            for (double margin : {0.0, 1.0, 30.0, 61.0, 2500.0}) {
                const float x = point.first, y = point.second;
                SCOPED_TRACE(testing::Message() << x << ", " << y << " within " << margin);
                expectOffered(cells.near(x, y, margin), [&](const BeamNearBox& b) { return !b.clear(x, y, margin); });
            }
        const BeamNearBox searched[] = {BeamNearBox::of({4500, 1200, 0, 9000, 1200}), BeamNearBox::of({0, 0, nan, 1, 1}),
                                        BeamNearBox{}, BeamNearBox::of({-1e8f, 0, 0, 1e8f, 0})};
        for (const BeamNearBox& s : searched)
            for (double margin : {0.0, 8.0}) {
                SCOPED_TRACE(margin);
                expectOffered(cells.near(s, margin), [&](const BeamNearBox& b) { return !b.clear(s, margin); });
            }
    };
    searchAll();
    EXPECT_EQ(cells.near(4000, 1150, 30).size(), size_t(15))
        << "a point's search takes the boxes of its cell (12) and those offered always (3)";
    // boxes added after the searches began are offered as well
    for (const BeamNearBox& b : {BeamNearBox::of({4100, 1100, 0, 4150, 1150}), BeamNearBox::of({0, 0, nan, 1, 1}),
                                 BeamNearBox::of({-90000, 0, 0, 90000, 0})}) {
        boxes.push_back(b);
        cells.add(b);
    }
    searchAll();
}

} // namespace
} // namespace plan
