// The boxes that pass over far columns and beams: whatever the exact on-element and crossing tests
// accept lies within the reach of the boxes, at every drawing scale.
#include "plan/beam/model/beam_boxes.h"

#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

} // namespace
} // namespace plan
