// Where the column window's canvas input goes: the keys standing in for a click, lines waiting
// to be placed, the right button in the Jw_cad mode, and the way to the grid-line window and back.
#include "clm_window_fixture.h"

#include "plan/column/clm_jw_cmd.h"
#include "plan/grid/frm_kjs.h"
#include "support/want_texts.h"

using namespace clmwin;

TEST_F(ClmWindowTest, KeypadWhileTheSideIsPickedClicksAtThePointerAndStartsTheEntry)
{
    open();
    w->MnuOkiCLM->click();
    auto* place = w->Command_As<plan::ClmPlaceCommand>();
    ASSERT_NE(place, nullptr);
    move(12000, 11000);
    testsupport::pressKey(w->Picture1, 101);   // keypad 5: no side to pick yet
    EXPECT_EQ(place->step(), plan::ClmPlaceCommand::Step::PickCrossing);

    click(10000, 10000);
    move(12000, 11000);
    testsupport::pressKey(w->Picture1, 101);
    EXPECT_EQ(place->step(), plan::ClmPlaceCommand::Step::TypeSize);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("5"));
    EXPECT_EQ(prompt(), plan::ClmPlace_Prompt(plan::kPlaceUpperRight)) << "the side at the pointer";
}

TEST_F(ClmWindowTest, WaitingLinesTakeOnlyTheClicksTheyArePlacedWith)
{
    open();
    registerStandIn(want::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    struct Waiting final : qrt95::PlanPending {
        int offered = 0;
        std::vector<qrt95::PlanPoint> followed;
        bool place(qrt95::PlanPoint&) override { return ++offered == 2; }   // the second click snaps
        void follow(const qrt95::PlanPoint& p) override { followed.push_back(p); }
    } waiting;
    w->Pending_Set(&waiting);
    click(12000, 12000);
    EXPECT_EQ(standInClicks.size(), 1u) << "a click that places nothing goes to the command";
    click(10000, 10000);
    EXPECT_EQ(standInClicks.size(), 1u);
    move(11000, 11000);
    EXPECT_EQ(waiting.followed.size(), 1u);
    w->Pending_Set(nullptr);
}

TEST_F(ClmWindowTest, RightButtonInTheJwModeStaysInIt)
{
    open();
    w->Command_Start(want::kCmdJwCLM);
    click(12000, 13000, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwCLM);
    EXPECT_EQ(prompt(), want::kClmJwIdlePrompt);
}

TEST_F(ClmWindowTest, GridLineEditComesBackToTheFloorItLeft)
{
    plan::ClmFloorData d = oneColumn();
    writeFloor(2, d);
    qrt95::jobContext().ReturnKai = 2;
    qrt95::jobContext().EntryWork = 3;
    plan::frmKJS::registerWindow();
    plan::frmCLM::registerWindow();
    ASSERT_TRUE(qrt95::openStepWindow(3));
    auto* clm = dynamic_cast<plan::frmCLM*>(vbui::Forms::find(plan::frmCLM::kName));
    ASSERT_NE(clm, nullptr);
    ASSERT_EQ(clm->GenKai, 2);
    clm->Floor.column(1).Name = QStringLiteral("C5");

    clm->CLMKJShenko->click();
    EXPECT_EQ(jobFloor(2).column(1).Name, QStringLiteral("C5")) << "the floor is saved first";
    auto* kjs = dynamic_cast<plan::frmKJS*>(vbui::Forms::find(plan::frmKJS::kName));
    ASSERT_NE(kjs, nullptr);
    EXPECT_TRUE(kjs->isVisible());
    EXPECT_EQ(kjs->ToReturn->Caption(), QStringLiteral("柱の処理へ戻る"));

    kjs->ToReturn->click();
    clm = dynamic_cast<plan::frmCLM*>(vbui::Forms::find(plan::frmCLM::kName));
    ASSERT_NE(clm, nullptr);
    EXPECT_TRUE(clm->isVisible());
    EXPECT_EQ(clm->GenKai, 2);
    EXPECT_EQ(clm->Floor.column(1).Name, QStringLiteral("C5"));
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 0);
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 0);
}

namespace {

class ClmWindowKeysTest : public ClmWindowTest {
protected:
    // 置柱 at the crossing, its centre there by a double-click: the first press opens the
    // calculator, the second comes to the canvas as a double-click; the size typed on the
    // keyboard after it reaches the calculator's entry box.
    void centreByADoubleClick(const testsupport::UserInput& user)
    {
        open();
        testsupport::activate(w);
        w->MnuOkiCLM->click();
        const QPoint crossing = testsupport::pixelOf(*w->Picture1, 10000, 10000);
        user.click(w->Picture1, crossing);
        user.doubleClick(w->Picture1, crossing);
        ASSERT_TRUE(w->CalcPicture->isVisible());
        EXPECT_EQ(prompt(), plan::ClmPlace_Prompt(plan::kPlaceOn));
        EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo));
        user.type(w, QStringLiteral("150"));
        testsupport::xShot(w, QStringLiteral("column-centre-double-click"));
        EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("150"));
    }
};

} // namespace

TEST_F(ClmWindowKeysTest, ADoubleClickForTheCentreLeavesTheKeysInTheCalculator) { centreByADoubleClick({}); }

TEST_F(ClmWindowKeysTest, ADoubleClickForTheCentreOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    centreByADoubleClick({true});
}
