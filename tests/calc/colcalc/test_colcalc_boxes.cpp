// The grid over a set's outline boxes finds, for any point, what a look at every box finds.
#include "calc/colcalc/outline_boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace calc;

namespace {

// The first outline 1 .. count that may hold the point and that take takes, looking at every box.
template <class Take>
int firstByScan(const std::vector<OutlineBox>& boxes, int count, float x, float y, float margin, Take take)
{
    for (int i = 1; i <= count; ++i)
        if ((size_t(i) >= boxes.size() || boxes[size_t(i)].holds(x, y, margin)) && take(i))
            return i;
    return 0;
}

OutlineBox box(float x0, float y0, float x1, float y1)
{
    OutlineBox b;
    b.addPoint(x0, y0);
    b.addPoint(x1, y1);
    return b;
}

TEST(OutlineBoxGrid, FindsWhatALookAtEveryBoxFinds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<OutlineBox> boxes(1);   // index 0 unused
    // Beams of a 16 × 8 grid of 6 m bays, both ways, meeting at the crossings.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 15; ++i)
            boxes.push_back(box(6000.0f * float(i), 6000.0f * float(j) - 150, 6000.0f * float(i + 1), 6000.0f * float(j) + 150));
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 7; ++j)
            boxes.push_back(box(6000.0f * float(i) - 150, 6000.0f * float(j), 6000.0f * float(i) + 150, 6000.0f * float(j + 1)));
    boxes.push_back(box(-1e6f, -1e6f, 1e6f, 1e6f));             // one over everything
    boxes.push_back(OutlineBox());                              // no edges
    boxes.push_back(box(12000, 12000, 12000, 12000));           // a point
    boxes.push_back(box(nan, 0, 100, 100));                     // a number that is none
    boxes.push_back(box(0, 0, inf, 10));                        // reaching to infinity
    boxes.push_back(box(-inf, 3000, 5000, 3001));
    boxes.push_back(box(89999.5f, 41999.5f, 90000.5f, 42000.5f));
    const int boxed = int(boxes.size()) - 1;

    struct Take {
        const char* what;
        std::function<bool(int)> take;
    };
    const Take takes[] = {
        {"every one", [](int) { return true; }},
        {"every third", [](int i) { return i % 3 == 0; }},
        {"none of the first hundred", [](int i) { return i > 100; }},
    };
    std::vector<std::pair<float, float>> points = {
        {0, 0}, {12000, 12000}, {6000, 150}, {6000, 151}, {6000, 151.5f}, {-151, 0}, {-151.5f, 0}, {90000.5f, 42000.5f},
        {90001.5f, 42001.5f}, {90001.6f, 42000}, {nan, 0}, {0, nan}, {inf, 5}, {-inf, 3000}, {1e9f, 1e9f}, {-2e6f, 0},
    };
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-2000, 92000), up(-2000, 44000);
    for (int k = 0; k < 3000; ++k)
        points.emplace_back(across(rng), up(rng));
    // Points just inside and just outside each box's grown bounds.
    for (size_t i = 1; i < boxes.size(); ++i) {
        const OutlineBox& b = boxes[i];
        for (float m : {0.0f, 1.0f})
            for (float d : {-0.001f, 0.0f, 0.001f}) {
                points.emplace_back(b.x0 - m + d, b.y0);
                points.emplace_back(b.x1 + m + d, b.y1 + m + d);
                points.emplace_back(std::nextafter(b.x0 - m, -inf), std::nextafter(b.y1 + m, inf));
            }
    }

    for (int count : {boxed, boxed - 40, boxed + 3, 0}) {
        const OutlineBoxes grid(boxes);
        for (const Take& t : takes)
            for (float margin : {0.0f, 0.5f, OutlineBoxes::kGridMargin})
                for (const auto& [x, y] : points)
                    ASSERT_EQ(grid.firstNear(count, x, y, margin, t.take), firstByScan(boxes, count, x, y, margin, t.take))
                        << t.what << ", " << count << " outlines, margin " << margin << " at " << x << ", " << y;
    }
}

// A set of few outlines is looked at whole, and one with outlines beyond its boxes takes them as
// holding every point.
TEST(OutlineBoxGrid, FewBoxesAndOutlinesWithoutABox)
{
    const OutlineBoxes few(std::vector<OutlineBox>{OutlineBox(), box(0, 0, 10, 10), box(5, 5, 20, 20)});
    const auto all = [](int) { return true; };
    EXPECT_EQ(few.firstNear(2, 7, 7, 1, all), 1);
    EXPECT_EQ(few.firstNear(2, 15, 15, 1, all), 2);
    EXPECT_EQ(few.firstNear(2, 50, 50, 1, all), 0);
    EXPECT_EQ(few.firstNear(4, 50, 50, 1, all), 3);
    EXPECT_EQ(OutlineBoxes().firstNear(2, 50, 50, 1, all), 1);
}

} // namespace
