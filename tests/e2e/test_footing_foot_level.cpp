// A footing drawn in the foundation window gives the column standing in it its foot level in the
// column calculation.
#include <gtest/gtest.h>

#include "calc/colcalc/column_calc_input.h"
#include "calc/colcalc/column_heights.h"
#include "plan/column/clm_model.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_footing_cmd.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace {

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_柱脚\\");

// Both readings of the foot level go through footOfC1(), which builds a fresh calculation input
// each time, so a footing drawn in the window has to be saved before the second reading can
// reflect it.
class FootingFootLevel : public winfix::PlanWindowTest<plan::frmKISO> {
protected:
    // The level area's square runs from 1000 to 30000 both ways, so it surrounds C1 at (10000,
    // 10000). A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("柱脚"), 7, {2, 9, 10});
        ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
        qrt95::jobSettings().KisoSyoki(1) = QStringLiteral("50");
        // A level area 150 below the floor over the whole plan.
        testsupport::writeCp932File(QStringLiteral("D:") + kJobFolder + QStringLiteral("AllArea01.d8e"),
                                    QStringList{"1", "\"水平\",0,0,4", "1000,1000,0,30000,1000", "30000,1000,0,30000,30000",
                                                "30000,30000,0,1000,30000", "1000,30000,0,1000,1000",
                                                "\"-150\",0,0,0,0,0,0,0,0,0,0,0"});
    }
    // The foot level of column C1 (at 10000, 10000) as the column calculation finds it.
    float footOfC1()
    {
        // The tolerance is a named local so that it lasts until the return, covering both the
        // reading and the level search. The foot is read only after startColumn has picked the
        // column and ColumnLevels_Find has run.
        qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance::calculation(150)};
        calc::ColumnCalcInput in;
        QString ritu;
        calc::ColumnCalcInput_Read(in, 1, qrt95::jobSettings().KaiSu, ritu);
        calc::ColumnCalc c(in, qrt95::jobSettings(), qrt95::noCalcMarks());
        c.startColumn(1);
        calc::ColumnLevels_Find(c);
        return c.h.foot;
    }
    // The point tells which side of the column the line falls on: 900 typed at x = 8000 and x =
    // 12000 gives 10000 - 900 = 9100 and 10000 + 900 = 10900, the coordinates clicked later as
    // footing corners.
    void kariSen(float x, float y, const QString& distance)
    {
        move(x, y);
        click(x, y);
        type(distance);
    }
};

TEST_F(FootingFootLevel, TheColumnStandsOnTheFootingDrawnUnderIt)
{
    // The area's -150 comes back as a positive depth in metres, 0.15. Checking it first shows that
    // the later 0.0 is due to the footing.
    EXPECT_FLOAT_EQ(footOfC1(), 0.15f) << "without a footing the area gives the foot";

    open();
    w->MnuSakuzuKiso->click();
    click(10000, 10000);
    click(13000, 10000);
    kariSen(10000, 12000, QStringLiteral("900"));
    kariSen(10000, 8000, QStringLiteral("900"));
    kariSen(12000, 10000, QStringLiteral("900"));
    kariSen(8000, 10000, QStringLiteral("900"));
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    click(9100, 9100);
    click(10900, 9100);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    w->KeyDspText->setText(QStringLiteral("F1"));
    qrt95::formState().KeyText = QStringLiteral("F1");
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    click(0, 0, 2);
    w->MnuToJyoKai->click();   // the floor is saved on leaving it too
    ASSERT_EQ(w->CurKai, 2);

    EXPECT_FLOAT_EQ(footOfC1(), 0.0f) << "the footing's base is the foot";
}

} // namespace
