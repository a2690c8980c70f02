/*
 * Snpo_Make turns a line or arc and a reference point into a finished dimension record and draws
 * it at once. The colour argument also chooses the target: olive goes to the plan canvas, while
 * kSnpoPrintColour goes to the list sheet and the printer. The tests read the filled record first,
 * then the surfaces that should have been drawn on and those that should have stayed empty.
 */
#include "grid_ui_fixture.h"

#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/snpo_make.h"

using namespace qrt95;
using namespace grid_test;

namespace {

// The scale of 100 sets the overrun of the dimension line. ScrnFit belongs to shared form state,
// so TearDown resets it before the base fixture closes.
class SnpoMakeTest : public GridUiTest {
protected:
    void SetUp() override
    {
        GridUiTest::SetUp();
        planView().ZuScale = 100;
        formState().ScrnFit[2] = 8;
    }
    void TearDown() override
    {
        resetFormState();
        GridUiTest::TearDown();
    }
};

} // namespace

TEST_F(SnpoMakeTest, LineDimensionIsBuiltPlacedAndDrawn)
{
    GridDimension d;
    Snpo_Make({1000, 1000, 0, 4600, 1000}, 2800, 2000, d, kGridOlive);
    EXPECT_EQ(d.pts[0].snp, "3600");
    EXPECT_EQ(d.pts[0].mj_k, 0);
    // centred on the dimension line's middle, lifted 6 pixels towards the reference point
    p1().setFontSize(8);
    // TextWidth measures in the current font, so the size has to be set before this line. The
    // middle of the measured line is (1000 + 4600) / 2 = 2800.
    const double hw = p1().TextWidth("3600") / 2;
    // The vertical scale may carry a sign, as y grows upwards on the canvas; only the size of the
    // six pixels matters here.
    const double lift = std::fabs(p1().ScaleY(6, vbui::vbPixels, vbui::vbUser));
    EXPECT_NEAR(d.pts[0].mjx, 2800 - hw, 0.05);
    EXPECT_NEAR(d.pts[0].mjy, 2000 + lift, 0.05);

    const auto olive = ofColour(p1(), Primitive::Line, kGridOlive);
    ASSERT_EQ(olive.size(), 3);
    // The dimension line passes through the reference point's y and runs 50 units past the
    // measured line at both ends, from 950 to 4650. The other two lines are the extension lines.
    EXPECT_EQ(olive[0].v, (QVector<double>{950, 2000, 4650, 2000}));
    EXPECT_EQ(p1().texts().last(), "3600");
    EXPECT_TRUE(p2().primitives().isEmpty());
    EXPECT_TRUE(printer(*rig).primitives().isEmpty());
}

TEST_F(SnpoMakeTest, ArcTextKeepsItsTenthsWhileTheCanvasShowsItWhole)
{
    GridDimension d;
    // The reference point lies 2000 from the centre at 45 degrees, the middle of the sweep. The
    // arc length is 1000 * pi / 2 = 1570.8: the record keeps the tenth and the canvas rounds it to
    // 1571.
    Snpo_Make({10000, 10000, 1000, 0, 90}, 10000 + 2000 * 0.7071f, 10000 + 2000 * 0.7071f, d, kGridOlive);
    EXPECT_EQ(d.pts[0].snp, "1570.8");
    EXPECT_TRUE(p1().texts().contains("1571"));
    EXPECT_NEAR(d.pts[0].mj_k, 315, 0.01);   // the tangent at 45 degrees, turned upright
}

TEST_F(SnpoMakeTest, ListSheetAndPrinter)
{
    rig->p2Visible = true;
    GridDimension d;
    Snpo_Make({1000, 1000, 0, 4600, 1000}, 2800, 2000, d, kSnpoPrintColour);
    EXPECT_TRUE(p1().primitives().isEmpty());
    EXPECT_EQ(p2().texts(), QStringList{"3600"});
    for (const Primitive& l : p2().ofKind(Primitive::Line))
        EXPECT_EQ(l.color, 0);   // not a drawing colour: black
    // printed too: its lines and the strokes of the value, in black
    const auto printed = printer(*rig).ofKind(Primitive::Line);
    // More than the dimension line and its two extension lines: the rest are the strokes of the
    // value.
    EXPECT_GT(printed.size(), 3);
    for (const Primitive& l : printed)
        EXPECT_EQ(l.color, 0);
    EXPECT_EQ(d.pts[0].snp, "3600");
}
