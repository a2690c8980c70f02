/*
 * Snapping and picking search the working line file for the grid line nearest a point and answer
 * through reference arguments, with a flag of 1 for a hit and 0 for none. The tests write that
 * file first, call LineA_Snap or LineA_Pick, then compare the returned values with the primitives
 * recorded on the canvas. A snap moves the point and leaves a circle; a pick returns the line's
 * geometry and redraws it in grey.
 */
#include "grid_ui_fixture.h"

#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_pick.h"

using namespace qrt95;
using namespace grid_test;

namespace {

// The two records of kind 2 cross at (15000, 10000): one runs along y = 10000 from x 10000 to
// 20000, the other along x = 15000 from y 5000 to 15000.
const QStringList kGrid = {"1,30000,30000,0,0,0,0", "2,10000,10000,0,20000,10000,0",
                           "2,15000,5000,0,15000,15000,0"};

} // namespace

TEST_F(GridUiTest, SnapMovesThePointAndLeavesALastingMark)
{
    writeWork(GridFileKind::Lines, kGrid);
    planView().ViewRitu = 2;
    struct Case {
        const char* what;
        float x, y;
        int16_t flag;
        float sx, sy;
    };
    const Case cases[] = {
        {"line end", 10070, 9930, 1, 10000, 10000},
        {"crossing", 15060, 10050, 1, 15000, 10000},
        {"nothing near", 25000, 25000, 0, 25000, 25000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p1().clear();
        // Reset for each case, so a count of 1 can only come from this call.
        SnapFlag().count = 0;
        rig->p1->setDrawMode(vbui::vbXorPen);   // the caller was drawing a band
        float x = c.x, y = c.y;
        int16_t flag = -1;
        LineA_Snap(x, y, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_FLOAT_EQ(x, c.sx);
        EXPECT_FLOAT_EQ(y, c.sy);
        // The pen mode ends as copy even when nothing was near, so a caller that goes on drawing
        // its band must set exclusive-or again.
        EXPECT_EQ(rig->p1->DrawMode(), vbui::vbCopyPen);
        const auto marks = ofColour(p1(), Primitive::Circle, 0x0000FF);
        if (c.flag == 1) {
            EXPECT_EQ(SnapFlag().count, 1);
            ASSERT_EQ(marks.size(), 1);
            EXPECT_EQ(marks[0].v.mid(0, 3), (QVector<double>{c.sx, c.sy, 50}));   // ZuScale / 3
            EXPECT_EQ(marks[0].drawMode, vbui::vbXorPen);
        } else {
            EXPECT_EQ(SnapFlag().count, 0);
            EXPECT_TRUE(p1().primitives().isEmpty());
        }
    }
}

TEST_F(GridUiTest, SnapAndPickWithoutAWorkingFileFindNothing)
{
    // The outputs start with values other than the expected ones, so the zeros below prove that
    // the calls write them on a miss as well.
    float x = 10000, y = 10000;
    int16_t flag = -1;
    LineA_Snap(x, y, flag);
    EXPECT_EQ(flag, 0);
    int16_t kind = 9;
    float xs = 1, ys = 1, r = 1, xe = 1, ye = 1;
    LineA_Pick(10000, 10000, kind, xs, ys, r, xe, ye, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(xs + ys + r + xe + ye, 0);
}

TEST_F(GridUiTest, PickHighlightsTheGridLineInLightGrey)
{
    // The record of kind 1 at (12000, 10000) is as close to the first pick point as the line is,
    // 50 units away, yet the pick passes over it and returns the line.
    writeWork(GridFileKind::Lines, {"1,12000,10000,0,0,0,0", "2,30000,20000,5000,0,90,0",
                                    "2,10000,10000,0,20000,10000,1"});
    // With a second window open the highlight has to appear on both surfaces, once on each.
    rig->openWindow(1, 2);
    int16_t kind = 0, flag = 0;
    float xs, ys, r, xe, ye;
    LineA_Pick(12000, 10050, kind, xs, ys, r, xe, ye, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ((QVector<float>{xs, ys, r, xe, ye}), (QVector<float>{10000, 10000, 0, 20000, 10000}));
    for (auto* s : {&p1(), &w1()}) {
        const auto grey = ofColour(*s, Primitive::Line, kGridLightGrey);
        ASSERT_EQ(grey.size(), 1);
        EXPECT_EQ(grey[0].v, (QVector<double>{10000, 10000, 20000, 10000}));
    }
    // the stored kind 2 with a radius comes back as an arc
    LineA_Pick(35000, 20050, kind, xs, ys, r, xe, ye, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(r, 5000);
}
