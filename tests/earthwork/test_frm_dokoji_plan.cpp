// The earthwork window on the board and on its floor: the board's step opens it, each activation
// loads the structure of floors 1 up to the floor shown and draws the plan, and the menus follow
// the floor's regions.
#include "earthwork/frm_dokoji.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

namespace {

using earthwork::FrmDokoji;

const QString kPlanJob = QStringLiteral("\\data\\d8e_001_土工事\\");

class DokojiPlanTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override { setUpWindowJob(kPlanJob, QStringLiteral("土工事"), 20, {}); }

    static qrt95::BeamRec beam(const QString& name, float y)
    {
        qrt95::BeamRec b;
        b.BemName = name;
        b.BemHaba = 400;
        b.Sin = {10000, y, 0, 16000, y};
        b.A = {10000, y - 200, 0, 16000, y - 200};
        b.B = {10000, y + 200, 0, 16000, y + 200};
        return b;
    }
};

TEST_F(DokojiPlanTest, TheBoardsStepOpensTheWindow)
{
    FrmDokoji::registerWindow();
    ASSERT_TRUE(qrt95::hasStepWindow(qrt95::kStepEarthwork));
    ASSERT_TRUE(qrt95::openStepWindow(qrt95::kStepEarthwork));
    EXPECT_NE(vbui::Forms::find(FrmDokoji::kName), nullptr);
}

TEST_F(DokojiPlanTest, EachFloorLoadsTheFloorsBelowAndDrawsThem)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("FG1", 10000)}));
    ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam("FG2", 17000), beam("G1", 13000)}));
    open();
    qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3500");
    ASSERT_EQ(w->Kai, 1);
    ASSERT_EQ(w->Plan.KisoBeam.size(), 1u);
    EXPECT_EQ(w->Plan.KisoBeam[0].Name, "01+FG1");
    EXPECT_EQ(w->Plan.KisoBeam[0].DepthText, "0");   // no beam list: at the floor's level
    EXPECT_FALSE(w->Plan.BuzaiLine.empty());
    EXPECT_TRUE(w->LblGenjyoGL->Visible());
    EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GLと同じ");
    EXPECT_FALSE(w->ComPaint->Visible());
    // without regions there is nothing to print, list or strip
    EXPECT_FALSE(w->MnuDokojiPrint->Enabled());
    EXPECT_FALSE(w->MnuDokojiHensyu->Enabled());
    EXPECT_FALSE(w->MnuDmSKTR->Enabled());

    w->MnuToUp->click();
    ASSERT_EQ(w->Kai, 2);
    ASSERT_EQ(w->Plan.KisoBeam.size(), 2u);
    EXPECT_EQ(w->Plan.KisoBeam[1].Name, "02+FG2");
    EXPECT_EQ(w->KaiFukasa, (QStringList{"3500", "0"}));
    EXPECT_EQ(w->Plan.KisoBeam[0].DepthText, "3500");
}

} // namespace
