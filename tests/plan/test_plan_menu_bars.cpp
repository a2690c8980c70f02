// Every plan window's menu bar holds all its titles at 1366×768 (no overflow button "»" with menus
// behind it), also after a title is recaptioned or shown again.
#include "earthwork/frm_dokoji.h"
#include "plan/area/frm_kyokai.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/frm_clm.h"
#include "plan/door/frm_door.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/grid/frm_kjs.h"
#include "plan/slab/frm_slab.h"
#include "plan/wall/frm_wall.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "support/plan_window_test.h"
#include "support/qstring_print.h"
#include "support/window_job_fixture.h"

#include "platform/ui/screen.h"
#include "platform/ui/system.h"

#include <QAction>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The folder of the one job that each window of this suite opens; SetUp hands it to setUpWindowJob
// together with the window's step.
const QString kBarsJobFolder = QStringLiteral("\\data\\d8e_001_献立\\");

// Declared without a body on purpose of the compiler check it gives: a window put in BarWindows
// without its own BarStep does not compile, because SetUp reads the value.
template <class Form> struct BarStep;
template <> struct BarStep<plan::frmKJS> { static constexpr int value = 1; };
template <> struct BarStep<plan::frmCLM> { static constexpr int value = 2; };
template <> struct BarStep<plan::frmWALL> { static constexpr int value = 3; };
template <> struct BarStep<plan::frmKyokai> { static constexpr int value = 4; };
// The door and the beam window share step 6, so the step alone does not tell which window is
// tested; the Form type does.
template <> struct BarStep<plan::frmDoor> { static constexpr int value = 6; };
template <> struct BarStep<plan::FrmBeam> { static constexpr int value = 6; };
template <> struct BarStep<plan::frmKISO> { static constexpr int value = 7; };
template <> struct BarStep<plan::FrmSlab> { static constexpr int value = 8; };
template <> struct BarStep<semiframe::frmJnVuvWall> { static constexpr int value = 27; };
template <> struct BarStep<earthwork::FrmDokoji> { static constexpr int value = 20; };

// The titles of the bar that do not stand whole on it; "»" when its overflow button shows.
QStringList bar_OffTitles(QMenuBar& bar)
{
    // QRect's right() is the last pixel inside, x + width - 1. A title at x 1300 and 66 wide ends
    // at 1365 and stands on a bar 1366 wide; one pixel wider it ends at 1366 and is listed.
    QStringList out;
    for (QAction* a : bar.actions())
        if (a->isVisible() && !a->isSeparator() && bar.actionGeometry(a).right() >= bar.width())
            out << a->text();
    // findChildren goes through the whole tree below the bar, so any visible tool button there
    // counts as the overflow button.
    for (QToolButton* b : bar.findChildren<QToolButton*>())
        if (b->isVisible())
            out << QStringLiteral("»");
    return out;
}

// Last in the bar's order, not by position on the screen; nullptr when no action is visible.
QAction* bar_LastShown(QMenuBar& bar)
{
    QAction* last = nullptr;
    for (QAction* a : bar.actions())
        if (a->isVisible())
            last = a;
    return last;
}

template <class Form> class PlanMenuBarsTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override
    {
        this->setUpWindowJob(kBarsJobFolder, QStringLiteral("献立"), BarStep<Form>::value, {});
        // Must be set before the test calls open(), so that the window is built for the small
        // screen.
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    }
};

using BarWindows = ::testing::Types<plan::frmKJS, plan::frmCLM, plan::frmWALL, plan::frmKyokai, plan::frmDoor,
                                 plan::FrmBeam, plan::frmKISO, plan::FrmSlab, semiframe::frmJnVuvWall,
                                 earthwork::FrmDokoji>;

} // namespace

TYPED_TEST_SUITE(PlanMenuBarsTest, BarWindows);

TYPED_TEST(PlanMenuBarsTest, EveryTitleStandsOnTheBarAt1366)
{
    TypeParam& w = this->open();
    // Lets pending layout events run; the geometry read below would otherwise be that of an
    // earlier layout.
    vbui::DoEvents();
    QMenuBar& bar = *w.menuBar();
    // A bar with no titles has none standing off it, so the checks below would pass without having
    // looked at anything.
    ASSERT_GE(bar.actions().size(), 3);
    EXPECT_EQ(bar_OffTitles(bar).join(QStringLiteral(", ")), QString());
    // bar_OffTitles measures against the bar's own width, so a bar reaching past the window would
    // still pass there.
    EXPECT_LE(bar.geometry().right(), w.width()) << "the bar within the window";

    // A title recaptioned longer (as a floor move makes 上階へ 次処理へ) stays on the bar too.
    QAction* last = bar_LastShown(bar);
    ASSERT_NE(last, nullptr);
    last->setText(last->text() + QStringLiteral("（次処理へ）"));
    vbui::DoEvents();
    EXPECT_EQ(bar_OffTitles(bar).join(QStringLiteral(", ")), QString()) << "after the caption change";

    // Every menu shown, the drafting-program import included.
    for (QAction* a : bar.actions())
        a->setVisible(true);
    // The longer caption from above is still in place, so this layout has to hold the widest bar
    // of the test.
    vbui::DoEvents();
    EXPECT_EQ(bar_OffTitles(bar).join(QStringLiteral(", ")), QString()) << "with every menu shown";
}
