// Where the column window's canvas input goes: the keys standing in for a click, lines waiting
// to be placed, the right button in the Jw_cad mode, and the way to the grid-line window and back.
#include "clm_window_fixture.h"

#include "plan/grid/frm_kjs.h"

using namespace clmwin;

TEST_F(ClmWindowTest, KeypadUnderTheCommandsKeyPromptClicksAtThePointerAndStartsTheEntry)
{
    open();
    const QString keyPrompt = QStringLiteral("柱芯の位置を指示して下さい。");
    std::vector<std::pair<int16_t, float>> clicks;
    qrt95::PlanCommandHooks c;
    c.name = plan::kCmdOkiCLM;
    c.firstPrompt = keyPrompt;
    c.keyPrompt = keyPrompt;
    c.keyStep = 2;
    c.onClick = [&](float& x, float&) {
        clicks.emplace_back(w->CmdStep, x);
        w->Calc_Open(x, 0);
    };
    w->Command_Register(c);
    w->MnuOkiCLM->click();
    move(12000, 11000);
    testsupport::pressKey(w->Picture1, 101);   // keypad 5
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 2);
    EXPECT_NEAR(clicks[0].second, 12000, 80);
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("5"));

    // Under any other prompt the key does nothing.
    w->Calc_Close();
    w->Prompt_Show(QStringLiteral("Ｗ×Ｈ寸法を入力"));
    testsupport::pressKey(w->Picture1, 101);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ClmWindowTest, WaitingLinesTakeOnlyTheClicksTheyArePlacedWith)
{
    open();
    registerStandIn(plan::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    int offered = 0;
    std::vector<std::pair<float, float>> followed;
    w->Jw.placeWaiting = [&](float&, float&) { return ++offered == 2; };   // the second click snaps
    w->Jw.moveWaiting = [&](float x, float y) { followed.emplace_back(x, y); };
    click(12000, 12000);
    EXPECT_EQ(standInClicks.size(), 1u) << "a click that places nothing goes to the command";
    click(10000, 10000);
    EXPECT_EQ(standInClicks.size(), 1u);
    move(11000, 11000);
    EXPECT_EQ(followed.size(), 1u);
}

TEST_F(ClmWindowTest, RightButtonInTheJwModeGoesToItsHandlerInsteadOfCancelling)
{
    open();
    registerStandIn(plan::kCmdJwCLM);
    w->Command_Start(plan::kCmdJwCLM);
    std::vector<std::pair<float, float>> rights;
    w->Jw.rightClick = [&](float x, float y) { rights.emplace_back(x, y); };
    click(12000, 13000, 2);
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_NEAR(rights[0].second, 13000, 80);
    EXPECT_EQ(w->Cmd.CmdName, plan::kCmdJwCLM);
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
