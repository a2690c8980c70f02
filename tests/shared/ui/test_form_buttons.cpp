// The end buttons on the plan canvas and the view buttons of the heading bar.
#include "test_form_fixture.h"

#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"

using namespace qrt95;

namespace {

// Loads a plan window with a canvas whose y axis points up; the expected button places are worked
// out from area, the visible part of that canvas.
class FormButtonsTest : public formtest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        f = loadPlan();
        f->Picture1->Scale(-4000, 24000, 36000, -4000);
        // Must follow Scale, because the area is expressed in the canvas's current units.
        area = visibleArea(*f->Picture1);
    }
    PlanForm_Shell* f = nullptr;
    CanvasArea area;
};

} // namespace

TEST_F(FormButtonsTest, EndButtonGoesToTheCornerAwayFromTheClickedQuarter)
{
    vbui::CommandButton& b = *f->SijiEndCom;
    // The gap g is a twentieth of the button's width and is used vertically too; px allows two
    // pixels of rounding.
    const double w = b.Width(), h = b.Height(), g = w / 20, px = 2 * pixel(*f->Picture1);
    // Top is the upper edge and y grows upwards, so a button at the bottom has its Top at yb + h +
    // g. The exact centre counts as the lower left quarter.
    struct Case {
        const char* name;
        double x, y, left, top;
    } cases[] = {
        {"lower left", area.xl + 100, area.yb + 100, area.xr - w - g, area.yt - g},
        {"centre", area.cx, area.cy, area.xr - w - g, area.yt - g},
        {"upper left", area.xl + 100, area.yt - 100, area.xr - w - g, area.yb + h + g},
        {"upper right", area.xr - 100, area.yt - 100, area.xl + g, area.yb + h + g},
        {"lower right", area.xr - 100, area.yb + 100, area.xl + g, area.yt - g},
    };
    for (const Case& c : cases) {
        // Hidden before each call, so that the visibility check proves the call itself shows the
        // button.
        setShown(b, false);
        SijiEndCom_Place(float(c.x), float(c.y));
        EXPECT_NEAR(b.Left(), c.left, px) << c.name;
        EXPECT_NEAR(b.Top(), c.top, px) << c.name;
        EXPECT_TRUE(b.Visible()) << c.name;
    }
    // On the centre lines: shown where it last stood.
    const double left = b.Left(), top = b.Top();
    // The last case, a click at the lower right, left the button at the upper left. A click level
    // with the centre but to its right belongs to no quarter, so that place is kept.
    setShown(b, false);
    SijiEndCom_Place(float(area.xr - 100), float(area.cy));
    EXPECT_NEAR(b.Left(), left, px);
    EXPECT_NEAR(b.Top(), top, px);
    EXPECT_TRUE(b.Visible());
}

TEST_F(FormButtonsTest, PlacingTheEndButtonHidesTheCalculatorButTheGuideButtonDoesNot)
{
    CalcPicture_Show(float(area.xl + 100), float(area.yb + 100));
    ASSERT_TRUE(f->CalcPicture->Visible());
    f->KariEndCom->setCaption(QStringLiteral("柱仮線終了"));
    KariEndCom_Place(float(area.xl + 100), float(area.yb + 100));
    EXPECT_TRUE(f->CalcPicture->Visible());
    EXPECT_TRUE(f->KariEndCom->Visible());
    const double g = f->KariEndCom->Width() / 20, px = 2 * pixel(*f->Picture1);
    EXPECT_NEAR(f->KariEndCom->Left(), area.xr - f->KariEndCom->Width() - g, px);
    EXPECT_NEAR(f->KariEndCom->Top(), area.yt - g, px);
    SijiEndCom_Place(float(area.xl + 100), float(area.yb + 100));
    EXPECT_FALSE(f->CalcPicture->Visible());
    // and showing the calculator hides the end button again
    CalcPicture_Show(float(area.xl + 100), float(area.yb + 100));
    EXPECT_FALSE(f->SijiEndCom->Visible());
}

TEST_F(FormButtonsTest, ViewButtonsHideAndComeBackAsLoaded)
{
    // Read before the first hide, because hiding also moves these two buttons.
    const double makeLeft = f->ComMakeWindow->Left(), killLeft = f->ComKillWindow->Left();
    const double w = f->ComKillWindow->Width();
    WariCom_Hide();
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f->WariCom(i).Visible()) << i;
    EXPECT_FALSE(f->ComMakeWindow->Visible());
    EXPECT_FALSE(f->ComKillWindow->Visible());
    EXPECT_TRUE(f->ComHelpBotn->Visible());
    // With the view buttons gone, the pair closes up against the help button: ComKillWindow one
    // width to its left, ComMakeWindow two widths. They take these places although they are hidden
    // themselves.
    EXPECT_NEAR(f->ComKillWindow->Left(), f->ComHelpBotn->Left() - w, 15);
    EXPECT_NEAR(f->ComMakeWindow->Left(), f->ComKillWindow->Left() - w, 15);

    WariCom_Show();
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(f->WariCom(i).Visible()) << i;
    EXPECT_TRUE(f->ComMakeWindow->Visible());
    EXPECT_TRUE(f->ComKillWindow->Visible());
    EXPECT_NEAR(f->ComKillWindow->Left(), killLeft, 15);
    EXPECT_NEAR(f->ComMakeWindow->Left(), makeLeft, 15);
    EXPECT_NEAR(f->ComKillWindow->Left() + w, f->WariCom(0).Left(), 15);

    // Shown again while already visible: only moved.
    f->ComMakeWindow->setLeft(0);
    WariCom_Show();
    EXPECT_NEAR(f->ComMakeWindow->Left(), makeLeft, 15);
    EXPECT_TRUE(f->ComMakeWindow->Visible());
}

TEST_F(FormButtonsTest, MissingControlsRaise)
{
    PlanShellOptions opt;
    opt.kariEndCom = false;
    opt.magnifierButtons = false;
    // The placing calls name no window; they act on this newly loaded one, so the absent guide
    // button raises while the end button, which it still has, does not.
    PlanForm_Shell* bare = loadPlan(opt, QStringLiteral("frmButtonsBare"));
    EXPECT_THROW(KariEndCom_Place(0, 0), vb::Error);
    EXPECT_NO_THROW(SijiEndCom_Place(0, 0));
    // A window without magnifier windows hides and shows its view buttons all the same.
    ASSERT_NO_THROW(WariCom_Hide());
    EXPECT_FALSE(bare->WariCom(0).isVisible());
    ASSERT_NO_THROW(WariCom_Show());
    // In Qt, isVisible() also depends on the parents being shown, whereas isHidden() reports the
    // button's own state.
    EXPECT_FALSE(bare->WariCom(0).isHidden());
}
