#include "test_form_fixture.h"

#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/grid/line_pick_command.h"

using namespace qrt95;

namespace {

class LinePickCommandTest : public formtest::ShellTest {
protected:
    PlanForm_Shell* f = nullptr;
    int16_t N = 0;
    vb::Array1<float> X1{16}, Y1{16}, R{16}, X2{16}, Y2{16};

    void SetUp() override
    {
        formtest::ShellTest::SetUp();
        Canvas_ResetProvider();
        f = loadPlan();
        homeView(*f->Picture1);
        f->Picture1->setBackColor(0);
        planView().ZuScale = 150;
        planView().ViewRitu = 1;
    }
    void TearDown() override
    {
        resetPlanView();
        formtest::ShellTest::TearDown();
    }
    void pick(float x, float y, float x1, float y1, float r, float x2, float y2)
    {
        Line_Pick_Command(QStringLiteral("べた基礎"), x, y, x1, y1, r, x2, y2, N, X1, Y1, R, X2, Y2, 0xFF00FF);
    }
    QRgb at(double x, double y) const
    {
        const QPoint p = f->Picture1->toPixel(x, y);
        return f->Picture1->picture().pixel(p) & 0xFFFFFF;
    }
};

} // namespace

// The band is exclusive-or: trimming erases the old side, the prompt line asks for the next
// side, and the end button shows from the third side on.
TEST_F(LinePickCommandTest, TraceKeepsTheBandPromptAndEndButton)
{
    const QRgb magenta = qRgb(255, 0, 255) & 0xFFFFFF;
    pick(10000, 10000, 5000, 10000, 0, 20000, 10000);
    EXPECT_EQ(formState().CmdIfmText, QStringLiteral(" べた基礎の第 2 線を指示。"));
    EXPECT_EQ(f->CMDIfmLabel->Caption(), formState().CmdIfmText);
    EXPECT_EQ(at(25000, 10000), magenta);
    EXPECT_FALSE(f->SijiEndCom->Visible());

    pick(15000, 15000, 15000, 5000, 0, 15000, 20000);
    EXPECT_EQ(at(12000, 10000), magenta);    // kept up to the joint
    EXPECT_EQ(at(25000, 10000), 0u);         // the part beyond it erased
    EXPECT_EQ(at(15000, 18000), magenta);    // the new open side
    EXPECT_FALSE(f->SijiEndCom->Visible());
    EXPECT_EQ(formState().CmdIfmText, QStringLiteral(" べた基礎の第 3 線を指示。"));

    pick(10000, 20000, 5000, 20000, 0, 20000, 20000);
    EXPECT_EQ(N, 3);
    EXPECT_TRUE(f->SijiEndCom->Visible());
    EXPECT_EQ(at(15000, 25000), 0u);         // the second side cut at y = 20000
    EXPECT_EQ(formState().CmdIfmText, QStringLiteral(" べた基礎の第 4 線を指示。"));

    // a side that never meets the last one leaves everything as it was
    const QImage before = f->Picture1->picture();
    pick(10000, 30000, 5000, 30000, 0, 20000, 30000);
    EXPECT_EQ(N, 3);
    EXPECT_EQ(f->Picture1->picture(), before);
}
