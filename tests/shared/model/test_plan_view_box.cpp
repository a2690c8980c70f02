// The base view and what it must show of the drawing besides the sheet.
#include "shared/model/state/plan_view_box.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qrt95;

namespace {

// Sets the plan's extent source for one scope and clears it at the end, however the scope is left.
// The sources used here may hold references to locals, so they must not stay set beyond it. It
// clears to null and restores no earlier source, so two should not overlap.
struct Source {
    explicit Source(PlanExtentSource s) { setPlanExtentSource(std::move(s)); }
    ~Source() { setPlanExtentSource(nullptr); }
};

PlanViewState at(float n)
{
    PlanViewState v;
    v.ZuScale = n;
    return v;
}

bool shows(const PlanViewState& v, const PlanExtent& e)
{
    // ViewHeight is negative: the view runs down from ViewTop, and its lower edge is ViewTop +
    // ViewHeight. Touching an edge counts as shown.
    return e.xmin >= v.ViewLeft && e.xmax <= v.ViewLeft + v.ViewWidth && e.ymin >= v.ViewTop + v.ViewHeight &&
           e.ymax <= v.ViewTop;
}

} // namespace

TEST(PlanViewBase, TheSheetAloneOrTheDrawingWholeBesideIt)
{
    // the sheet, a millimetre in from its edges
    const PlanExtent sheet{-32 * 150.0f + 1, -14.3655f * 150 + 1, 285 * 150.0f - 1, 209.5f * 150 - 1};
    struct Case {
        const char* what;
        bool has;
        PlanExtent e;
        bool sheetView;
    };
    // At scale 150 the sheet spans x from -4800 to 42750 and reaches up to y 31425. So 34000
    // passes its top and -20000 its left edge. An infinite extent counts as nothing drawn.
    const Case cases[] = {
        {"nothing drawn", false, {}, true},
        {"inside the sheet", true, {0, 0, 39000, 29000}, true},
        {"balls over the top", true, {-3000, -2000, 38000, 34000}, false},
        {"far to the left", true, {-20000, 0, 10000, 10000}, false},
        {"not finite", true, {0, 0, INFINITY, 10}, true},
    };
    for (const Case& c : cases) {
        Source s([&](float, PlanExtent& e) {
            e = c.e;
            return c.has;
        });
        PlanViewState v = at(150);
        // A pan left over from before, which the base view must clear.
        v.PanX = 500;
        PlanView_Base(v);
        EXPECT_EQ(v.PanX, 0) << c.what;
        EXPECT_TRUE(shows(v, sheet)) << c.what;
        if (c.sheetView) {
            EXPECT_EQ(v.ViewRitu, 1) << c.what;
            EXPECT_FLOAT_EQ(v.ViewLeft, -32 * 150.0f) << c.what;
            EXPECT_FLOAT_EQ(v.ViewWidth, 317 * 150.0f) << c.what;
        } else {
            EXPECT_LT(v.ViewRitu, 1) << c.what;
            EXPECT_TRUE(shows(v, c.e)) << c.what;
            // The widened view keeps the proportions of the sheet, 317 wide to 209.5 + 14.3655 =
            // 223.8655 high. The minus sign makes up for the negative height.
            EXPECT_NEAR(v.ViewWidth / -v.ViewHeight, 317 / 223.8655, 0.01) << c.what;
        }
    }
}

TEST(PlanViewBase, TextsThatGrowAsTheViewZoomsOutStillFit)
{
    // a text at the top right whose model size is 2000 / sqrt(zoom), as on the screen
    Source s([](float zoom, PlanExtent& e) {
        // The extent depends on the zoom: t is 2000 at zoom 1 but 4000 at zoom 0.25. Fitting the
        // extent of zoom 1 alone would leave the text outside.
        const float t = 2000 / std::sqrt(zoom);
        e = {0, 0, 40000 + t, 30000 + t};
        return true;
    });
    PlanViewState v = at(150);
    PlanView_Base(v);
    // Worked out again from the zoom finally chosen, since that is the size the text then has.
    const float t = 2000 / std::sqrt(v.ViewRitu);
    EXPECT_TRUE(shows(v, {0, 0, 40000 + t, 30000 + t})) << v.ViewRitu;
}
