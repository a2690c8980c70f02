/*
 * Checks where DoorTypePicture_Show puts the door panel for a given point, that it shows the panel
 * and hides the controls on it, and which errors it raises. The function receives only the point,
 * so it depends on the current form, which the fixture prepares with a named panel and child
 * controls. Positions are in the picture's own units with y running upwards.
 */
#include "test_form_fixture.h"

#include "shared/ui/elements/region_door_panel.h"
#include "shared/ui/forms/form_calc.h"

using namespace qrt95;

namespace {

class DoorPanelTest : public formtest::ShellTest {
protected:
    PlanForm_Shell* f = nullptr;
    vbui::PictureBox* panel = nullptr;
    // Child controls that a call must hide. They are made visible beforehand, as otherwise the
    // check would prove nothing.
    std::vector<vbui::Control*> hidden;
    CanvasArea area;

    void SetUp() override
    {
        formtest::ShellTest::SetUp();
        f = loadPlan({}, QStringLiteral("frmDoorPanelTest"));
        // The view is set before the panel is sized and the visible area read, because both depend
        // on the picture's scale.
        homeView(*f->Picture1);
        panel = new vbui::PictureBox(f->Picture1);
        panel->setName(QStringLiteral("DoorTypePicture"));
        panel->setWidth(f->Picture1->ScaleWidth() / 4);
        // ScaleHeight is negative while y runs upwards; the minus sign makes the panel's height
        // positive.
        panel->setHeight(-f->Picture1->ScaleHeight() / 4);
        setShown(*panel, false);
        for (const char* name : {"TextA", "TextB", "TextC", "TextD", "TextE", "TextF"}) {
            auto* t = new vbui::TextBox(panel);
            t->setName(QString::fromLatin1(name));
            hidden.push_back(t);
        }
        auto* end = new vbui::CommandButton(panel, QStringLiteral("閉じる"));
        end->setName(QStringLiteral("ComSnpoEnd"));
        hidden.push_back(end);
        for (vbui::Control* c : hidden)
            setShown(*c, true);
        area = visibleArea(*f->Picture1);
    }
    void TearDown() override
    {
        // The current form is cleared before the form is deleted, so that it never points to a
        // destroyed object.
        setCurForm(nullptr);
        delete f;
        formtest::ShellTest::TearDown();
    }
};

TEST_F(DoorPanelTest, PanelGoesToTheCornerAwayFromThePoint)
{
    const double w = panel->Width(), h = panel->Height();
    // The panel keeps a gap of a twentieth of the key picture's width from the border. Positions
    // may differ by two pixels.
    const double g = f->KeyPicture->Width() / 20, px = 2 * pixel(*f->Picture1);
    struct Case {
        const char* name;
        double x, y, left, top;
    };
    // Top is the panel's upper edge, so a panel in a lower corner has its top at yb + h + g, and
    // one in an upper corner at yt - g.
    const std::vector<Case> cases = {
        {"lower left", area.xl + 100, area.yb + 100, area.xr - w - g, area.yt - g},
        {"centre counts as lower left", area.cx, area.cy, area.xr - w - g, area.yt - g},
        {"upper left", area.xl + 100, area.yt - 100, area.xr - w - g, area.yb + h + g},
        {"upper right", area.xr - 100, area.yt - 100, area.xl + g, area.yb + h + g},
        {"lower right", area.xr - 100, area.yb + 100, area.xl + g, area.yt - g},
    };
    for (const Case& c : cases) {
        // Starting from the centre, which is no expected position, makes each case prove that the
        // panel was moved.
        panel->setLeft(area.cx);
        panel->setTop(area.cy);
        for (vbui::Control* ctl : hidden)
            setShown(*ctl, true);
        setShown(*panel, false);
        DoorTypePicture_Show(float(c.x), float(c.y));
        EXPECT_NEAR(panel->Left(), c.left, px) << c.name;
        EXPECT_NEAR(panel->Top(), c.top, px) << c.name;
        EXPECT_TRUE(panel->Visible()) << c.name;
        for (vbui::Control* ctl : hidden)
            EXPECT_FALSE(ctl->Visible()) << c.name << " " << ctl->Name().toStdString();
    }
}

TEST_F(DoorPanelTest, PointOnACentreLineLeavesThePanelButShowsIt)
{
    // A point at the lower left first sends the panel to the upper right corner, which gives a
    // known position to compare with.
    DoorTypePicture_Show(float(area.xl + 100), float(area.yb + 100));
    const double left = panel->Left(), top = panel->Top(), px = 2 * pixel(*f->Picture1);
    // Only one coordinate lies on a centre line here. With both on it, the point counts as lower
    // left and the panel moves.
    for (const std::pair<double, double>& p : {std::pair{area.cx, area.yt - 100}, std::pair{area.xr - 100, area.cy}}) {
        setShown(*panel, false);
        for (vbui::Control* ctl : hidden)
            setShown(*ctl, true);
        DoorTypePicture_Show(float(p.first), float(p.second));
        EXPECT_NEAR(panel->Left(), left, px);
        EXPECT_NEAR(panel->Top(), top, px);
        EXPECT_TRUE(panel->Visible());
        for (vbui::Control* ctl : hidden)
            EXPECT_FALSE(ctl->Visible());
    }
}

TEST_F(DoorPanelTest, MissingWindowOrPanelIsAnError)
{
    // The form stays current while its panel is gone, which gives error 438; with no current form
    // at all the error is 91.
    delete panel;
    panel = nullptr;
    EXPECT_EQ(testsupport::errorOf([&] { DoorTypePicture_Show(1000, 1000); }), 438);
    setCurForm(nullptr);
    EXPECT_EQ(testsupport::errorOf([&] { DoorTypePicture_Show(1000, 1000); }), 91);
}

} // namespace
