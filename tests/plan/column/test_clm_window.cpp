// The column window opens on a floor with its stored columns, and its menus start the commands
// registered under their names.
#include "clm_window_fixture.h"
#include "support/want_texts.h"

using namespace clmwin;

TEST_F(ClmWindowTest, OpensOnTheFirstFloorWithItsStoredColumnsAndFreeParts)
{
    plan::ClmFloorData d = oneColumn();
    // No column lists this part as a member, so it stays free: two parts but one column, and a
    // different colour on the plan.
    d.parts.push_back(rect(15700, 16700, 16300, 17300));
    writeFloor(1, d);
    open();

    EXPECT_EQ(w->windowTitle(), QStringLiteral("zize柱伏図作成 工事名(柱窓)"));
    EXPECT_EQ(w->CLMmidasiLAbel->Caption(), QStringLiteral("1階 柱伏図"));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->MnuToJyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_TRUE(w->MnuCLMname->Enabled());
    EXPECT_TRUE(w->MnuCLMkill->Enabled());
    EXPECT_EQ(w->AllTogoFlag, 0) << "a free part was found";
    ASSERT_EQ(w->Floor.partSu(), 2);
    ASSERT_EQ(w->Floor.clmSu(), 1);

    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmColumnColour));
    EXPECT_TRUE(colourNear(15700, 17000, plan::kClmFreePartColour));
    EXPECT_FALSE(colourNear(9700, 9850, plan::kClmFreePartColour)) << "member parts are drawn as their column";
    EXPECT_FALSE(w->ComClmCopy->isVisible());
    EXPECT_FALSE(w->CalcPicture->isVisible());
}

TEST_F(ClmWindowTest, EmptyFloorGreysTheEditMenusAndShowsTheFloorBelowInDarkBlue)
{
    writeFloor(1, oneColumn());
    qrt95::jobContext().ReturnKai = 2;   // as a grid-line edit started on floor 2 comes back
    qrt95::jobContext().ReturnWork = 3;
    open();

    EXPECT_EQ(w->GenKai, 2);
    // Both return values are used up by the opening; left standing, they would send the next
    // opening to floor 2 again.
    EXPECT_EQ(qrt95::jobContext().ReturnKai, 0);
    EXPECT_EQ(qrt95::jobContext().ReturnWork, 0);
    EXPECT_EQ(w->CLMmidasiLAbel->Caption(), QStringLiteral("2階 柱伏図"));
    EXPECT_EQ(w->MnuToKakai->Caption(), QStringLiteral("下階へ"));
    // These four menus work on columns that exist, and floor 2 has none. MnuOkiCLM stays enabled
    // because it places the first one.
    for (vbui::MenuItem* m : {w->MnuClmCopy, w->MnuCLMkill, w->CLMsunpo, w->MnuCLMname})
        EXPECT_FALSE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_TRUE(w->MnuOkiCLM->Enabled());
    // The column drawn here belongs to floor 1 and appears at the same coordinates under the empty
    // floor 2.
    EXPECT_TRUE(colourNear(9700, 9850, plan::kClmLowerColour));
    EXPECT_FALSE(w->ComClmCopy->isVisible()) << "no floor was left with columns yet";
}

TEST_F(ClmWindowTest, MenuItemsStartTheCommandRegisteredUnderTheirName)
{
    writeFloor(1, oneColumn());
    open();
    // Registered before the click, as the menu looks the command up by name; the second text is
    // the prompt shown once it runs.
    registerStandIn(want::kCmdOkiCLM, QStringLiteral("通り芯交点を指示して下さい。"));

    w->MnuOkiCLM->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM);
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdOkiCLM);
    EXPECT_EQ(prompt(), QStringLiteral("通り芯交点を指示して下さい。"));
    click(12000, 12000);
    ASSERT_EQ(standInClicks.size(), 1u);
    EXPECT_NEAR(standInClicks[0].first, 12000, 60);

    // A menu whose command is not there changes nothing and is reported.
    QStringList unknown;
    qrt95::PlanCommandForm::Command_UnknownSet([&](const QString& name) { unknown << name; });
    w->Menu_Command(QStringLiteral("未登録の命令"), true);
    // The handler holds a reference to the local list, so it is cleared before the list goes out
    // of scope.
    qrt95::PlanCommandForm::Command_UnknownSet({});
    // A failed lookup must leave the running command active, not end it first.
    EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("未登録の命令")});
}

TEST_F(ClmWindowTest, CloseBoxIsRefusedAndTheJwMenuNeedsTheCompanionProgram)
{
    open();
    EXPECT_FALSE(w->mnuOpenJW->Visible());
    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。")) << "the close is the suspend";
    EXPECT_TRUE(w->isVisible());
    // The window refused to close, so it is deleted here to let a new one open.
    delete w;

    // The menu's visibility is settled when the window opens, so the file must exist before
    // open(). Its content is a dummy; its presence is enough.
    testsupport::writeCp932File(workFile(QStringLiteral("CadPick.exe")), QStringLiteral("x"));
    open();
    EXPECT_TRUE(w->mnuOpenJW->Visible());
}
