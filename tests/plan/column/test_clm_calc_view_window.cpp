// The calculator Enter, the drawing scale, the view buttons and the help button.
#include "clm_window_fixture.h"
#include "shared/ui/grid/grid_extent.h"

#include <QLineEdit>
#include "support/want_texts.h"

using namespace clmwin;

// Each case opens a window of its own and starts the scale command while a zoom box is still
// pending, so the command has to take over from the interrupt. 5 and 601 lie just outside the
// accepted range, 10 and 600 are its two ends, and "150-50" has to be worked out to 100 before the
// range is applied.
TEST_F(ClmWindowTest, ScaleSettingTakesTenToSixHundredAndRedrawsTheBaseView)
{
    struct Case {
        const char* entry;
        // Zero can mark a refusal because it lies below the range and so is no scale an entry
        // could give.
        float scale;   // 0: refused
    };
    for (const Case& c : {Case{"5", 0}, Case{"601", 0}, Case{"10", 10}, Case{"600", 600}, Case{"150-50", 100}}) {
        SCOPED_TRACE(c.entry);
        open();
        wari(2);   // a zoom box waiting for its first corner
        w->Mnufile1->click();
        EXPECT_EQ(prompt(), QStringLiteral("10 ～ 600 までの値を入力 "));
        ASSERT_TRUE(w->CalcPicture->isVisible());
        keys(QString::fromUtf8(c.entry));
        enter();
        const qrt95::PlanViewState& v = qrt95::planView();
        if (c.scale == 0) {
            // A refused entry has two effects: the scale keeps the 150 it had before, and the
            // command ends, unlike an accepted one, which stays active.
            EXPECT_FLOAT_EQ(v.ZuScale, 150);
            EXPECT_TRUE(w->Command_Name().isEmpty());
        } else {
            EXPECT_FLOAT_EQ(v.ZuScale, c.scale);
            if (c.scale == 600) {
                // At 600 the view keeps factor 1: it starts at -32 × 600 = -19200 and is 317 × 600
                // = 190200 wide.
                EXPECT_FLOAT_EQ(v.ViewWidth, 317 * c.scale);
                EXPECT_FLOAT_EQ(v.ViewLeft, -32 * c.scale);
                EXPECT_FLOAT_EQ(v.ViewRitu, 1);
            } else {
                // the grid reaches beyond a sheet of 1:10 or 1:100: the base view shows it whole
                qrt95::PlanExtent e;
                // The extent is asked for with the factor now in force, and the four bounds below
                // must enclose it. ViewTop is the larger y and ViewHeight counts downwards as a
                // negative number, so top plus height gives the lower edge.
                ASSERT_TRUE(qrt95::Grid_Extent(v.ViewRitu, e));
                EXPECT_LT(v.ViewRitu, 1);
                EXPECT_LE(v.ViewLeft, e.xmin);
                EXPECT_GE(v.ViewLeft + v.ViewWidth, e.xmax);
                EXPECT_GE(v.ViewTop, e.ymax);
                EXPECT_LE(v.ViewTop + v.ViewHeight, e.ymin);
            }
            EXPECT_EQ(w->Command_Name(), want::kCmdScale) << "the command stays";
        }
        // The scale is held in the state behind planView(), not in the window, so deleting the
        // window does not reset it. It goes back to 150 by hand to give each case the same start.
        qrt95::planView().ZuScale = 150;
        delete w;
    }
    // The loop deleted every window it opened; clearing the member keeps anything that runs later
    // from using or deleting the last one again.
    w = nullptr;
}

TEST_F(ClmWindowTest, EnterEvaluatesSumsAndHandsThePlacedColumnItsEntry)
{
    struct Case {
        const char* entry;
        const char* handed;   // "" : the command was cancelled without a message
    };
    open();
    registerStandIn(want::kCmdOkiCLM);
    for (const Case& c : {Case{"600+300", "900"}, Case{"600*800", "600*800"}, Case{"5000", "5000"}, Case{"6000", ""}}) {
        SCOPED_TRACE(c.entry);
        standInEntries.clear();
        w->MnuOkiCLM->click();
        w->Calc_Open(10000, 10000);
        keys(QString::fromUtf8(c.entry));
        enter();
        EXPECT_FALSE(w->CalcPicture->isVisible());
        // The first character decides: an empty string begins with its terminator and selects the
        // cancelled branch.
        if (*c.handed) {
            EXPECT_EQ(standInEntries, QStringList{QString::fromUtf8(c.handed)});
            EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM);
        } else {
            EXPECT_TRUE(standInEntries.isEmpty());
            EXPECT_TRUE(w->Command_Name().isEmpty());
        }
    }
}

TEST_F(ClmWindowTest, EmptyEnterWaitsOrRepeatsThePreviousEntry)
{
    open();
    registerStandIn(want::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    w->Calc_Open(10000, 10000);
    enter();
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "nothing to take yet";
    EXPECT_TRUE(standInEntries.isEmpty());

    // The previous entry is planted in the form state while the calculator still stands open, so
    // the same empty Enter that waited a moment ago now hands over 600.
    qrt95::formState().CalcMaeText = QStringLiteral("600");
    enter();
    EXPECT_EQ(standInEntries, QStringList{QStringLiteral("600")});

    // The key BS on an empty entry brings the previous one back without its last character.
    w->Calc_Open(10000, 10000);
    // Key 17 is BS. The entry is empty after the calculator opens again, so the previous 600
    // returns shortened to 60.
    testsupport::click(&w->CalcCom(17), QPoint(3, 3));
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("60"));
}

TEST_F(ClmWindowTest, ZoomBoxFitsTheLongerSideAndKeepsTheViewForABoxWithoutSize)
{
    open();
    auto& standIn = registerStandIn(want::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    click(10000, 10000);
    // This one click is the baseline: the count must still be 1 after the four clicks of the two
    // zoom boxes.
    ASSERT_EQ(standIn.clicks(), 1);
    const qrt95::PlanViewState& v = qrt95::planView();

    wari(2);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
    // Both corners fall on one point. A factor taken from a width of 0 would be a division by
    // zero, so the box is dropped and the interrupt ends with the view at 1.
    click(10000, 10000);
    click(10000, 10000);
    EXPECT_FLOAT_EQ(v.ViewRitu, 1) << "a box without size leaves the view";
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);

    wari(2);
    click(9000, 9000);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第２点を指示して下さい"));
    click(10000, 9100);
    // The box is 1000 wide and 100 high, much flatter than the view, so its width limits the zoom:
    // 47550 / 1000 = 47.55, with a tenth allowed either way.
    EXPECT_NEAR(v.ViewRitu, 317 * 150 / 1000.0, 317 * 150 / 1000.0 * 0.1) << "the width decides";
    // The box's middle is at y = 9050, and half the visible height is 500 / 1.4142, about 354, so
    // the top comes to about 9404.
    EXPECT_NEAR(v.ViewTop, 9050 + 500 / 1.4142, 80);
    EXPECT_EQ(standIn.clicks(), 1) << "the command keeps its step";
    EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM);
    EXPECT_EQ(standInClicks.size(), 1u);
}

TEST_F(ClmWindowTest, PanBaseViewAndZoomOut)
{
    open();
    const qrt95::PlanViewState& v = qrt95::planView();
    // These are copies on purpose: v is a reference and follows the pan, so the starting values
    // have to be kept apart.
    const float left = v.ViewLeft, top = v.ViewTop;
    wari(1);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("移動起点を指示して下さい"));
    click(10050, 10050);   // snaps to the grid crossing
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral(" 移動先を指示して下さい。"));
    click(13000, 12000);
    // The start counts as the snapped (10000, 10000), not the clicked 10050. The plan moves 3000
    // right and 2000 up, so the window's left and top drop by those amounts; 70 leaves room for
    // clicks falling on whole pixels.
    EXPECT_NEAR(v.ViewLeft, left + 10000 - 13000, 70);
    EXPECT_NEAR(v.ViewTop, top + 10000 - 12000, 70);
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::None);

    wari(4);
    // Each press divides the factor by 1.5, so two give 1 / 2.25.
    EXPECT_NEAR(v.ViewRitu, 1 / 1.5, 1e-5);
    wari(4);
    EXPECT_NEAR(v.ViewRitu, 1 / 2.25, 1e-5);
    wari(3);
    // The base view undoes the pan as well as the zoom: left returns to -4800 and top to 31425.
    EXPECT_FLOAT_EQ(v.ViewRitu, 1);
    EXPECT_FLOAT_EQ(v.ViewLeft, -32 * 150);
    EXPECT_FLOAT_EQ(v.ViewTop, 209.5f * 150);
}

TEST_F(ClmWindowTest, TextSizeSwitchKeepsAPanWaitingForItsEnd)
{
    open();
    wari(1);
    click(10000, 10000);
    // The move gives the pan an arrow from (10000, 10000) to (14000, 14000). Its middle, (12000,
    // 12000), is the point checked after the button has redrawn the plan.
    move(14000, 14000);
    testsupport::click(w->CmSpMJ, QPoint(3, 3));
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 2);
    EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→小"));
    EXPECT_EQ(w->View().active(), qrt95::PlanViewCommands::Interrupt::Pan);
    EXPECT_EQ(w->View().step(), qrt95::PlanViewCommands::Step::SecondPoint);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral(" 移動先を指示して下さい。"));
    EXPECT_TRUE(colourNear(12000, 12000, plan::kClmRed)) << "its arrow is drawn again";
    testsupport::click(w->CmSpMJ, QPoint(3, 3));
    EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→大"));
}

TEST_F(ClmWindowTest, HelpButtonExplainsWhatTheUserIsDoing)
{
    struct Case {
        QString command;
        bool jwMode;
        QString prompt;
        QString title;   // "" : no help
        QString firstLine;
    };
    // The first and last cases both have no command and no import mode. They differ in the prompt
    // shown for the last one, and that alone takes the help away.
    const std::vector<Case> cases{
        {QString(), false, QString(), QStringLiteral("柱作図　概要説明"), QStringLiteral("｢Frameqs｣はＲＣ造")},
        {want::kCmdOkiCLM, false, QStringLiteral("x"), QStringLiteral("置き柱　概要説明"),
         QStringLiteral("置き柱は『通り芯交点")},
        {want::kCmdSakuzuCLM, false, QStringLiteral("x"), QStringLiteral("作図柱　概要説明"),
         QStringLiteral("作図柱は基準線から")},
        {want::kCmdClmName, false, QStringLiteral("x"), QStringLiteral("柱名称　概要説明"),
         QStringLiteral("柱名称は通常Ｃ？")},
        {plan::kCmdKobetuSakujyo, false, QStringLiteral("x"), QString(), QString()},
        {want::kCmdJwCLM, true, QString(), QStringLiteral("Jwc取込み　概要説明"),
         QStringLiteral("取り込んだJWcadデータから柱を作図する場合、2つの方法があります。\r　\r①柱の領域内をｸﾘｯｸ")},
        {QString(), true, QStringLiteral("基準点を指示して下さい"), QStringLiteral("Jwc取込み　概要説明"),
         QStringLiteral("JWcadからデータを取り込みむ場合、本マシンでJW_cadが起動できる必要があります。\r　\r①")},
        {QString(), false, QStringLiteral("メニューの命令をクリックして下さい"), QString(), QString()},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString() + " " + c.command.toStdString());
        // All cases share one window, so the command of the case before has to end first. The
        // case's prompt is set last, because starting a command shows a prompt of its own.
        w->Return_Menu();
        if (!c.command.isEmpty())
            w->Command_Start(c.command);   // JW柱作図 starts asking for a line or a region click
        if (c.jwMode)
            w->ImportMode_Enter(plan::kClmJwModeBack);
        else
            w->ImportMode_Leave();
        if (!c.prompt.isEmpty())
            w->Prompt_Show(c.prompt);   // a step's prompt, even one that reads like the menu's
        // The records pile up over the cases, so a case without help is checked by the count not
        // growing.
        const size_t before = testsupport::dialogs().records().size();
        if (!c.title.isEmpty())
            testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComHelpBotn, QPoint(3, 3));
        if (c.title.isEmpty()) {
            EXPECT_EQ(testsupport::dialogs().records().size(), before);
            continue;
        }
        EXPECT_EQ(testsupport::dialogs().last().title, c.title);
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(c.firstLine));
        EXPECT_FALSE(testsupport::dialogs().last().text.endsWith(QLatin1Char('\r')));
    }
}

// The keyboard and the calculator keys differ here: a typed Backspace clears the whole entry,
// while the BS key removes one character.
TEST_F(ClmWindowTest, KeyboardEntryTakesNumbersOnlyAndWarnsOfADecimalPoint)
{
    open();
    registerStandIn(want::kCmdOkiCLM);
    w->MnuOkiCLM->click();
    w->Calc_Open(10000, 10000);
    QLineEdit* box = w->CalcDspCombo->lineEdit();
    testsupport::typeText(box, QStringLiteral("6(0)"));
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("60")) << "parentheses come only from the keys";
    testsupport::typeText(box, QStringLiteral("\b"));
    EXPECT_TRUE(qrt95::formState().CalcText.isEmpty()) << "Backspace empties the whole entry";

    testsupport::typeText(box, QStringLiteral("600.5"));
    // The answer must be ready before Return is typed, because the warning appears while that key
    // is handled. Cancel discards the entry and leaves the calculator open with nothing handed on.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::typeText(box, QStringLiteral("\r"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("数値ﾁｪｯｸ"));
    EXPECT_TRUE(qrt95::formState().CalcText.isEmpty());
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_TRUE(standInEntries.isEmpty());

    testsupport::typeText(box, QStringLiteral("600.5"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::typeText(box, QStringLiteral("\r"));
    // OK accepts the decimal point, and the entry goes on as typed, without rounding.
    EXPECT_EQ(standInEntries, QStringList{QStringLiteral("600.5")});
}

TEST_F(ClmWindowTest, ZoomBoxBandTakesThePointerFromTheCommandsBand)
{
    writeFloor(1, oneColumn());
    open();
    registerStandIn(plan::kCmdWakuSakujyo);
    w->MnuCLMkill02->click();
    click(12000, 12000);
    move(13000, 13000);
    // This has to stop the test if it fails: the later checks that the band is gone would pass
    // without meaning had it never been drawn.
    ASSERT_TRUE(colourNear(12000, 12500, plan::kClmRed));
    wari(2);
    click(20000, 20000);
    // Two moves are needed. The first puts the box's right side at x = 22000, the second must wipe
    // it and draw it at 21000. (22000, 21500) lies on the first figure only.
    move(22000, 22000);
    move(21000, 21000);
    EXPECT_TRUE(colourNear(21000, 20500, plan::kClmRed)) << "the zoom box follows";
    EXPECT_FALSE(colourNear(22000, 21500, plan::kClmRed)) << "and takes its last figure off";
    EXPECT_FALSE(colourNear(12000, 12500, plan::kClmRed)) << "the zoom box took the command's band off";
    // Had the command's band followed the pointer to (21000, 21000), its left side would run
    // through this point.
    EXPECT_FALSE(colourNear(12000, 14000, plan::kClmRed));
}

TEST_F(ClmWindowTest, PanelDroppedOnTheCanvasKeepsItsGrabPointUnderThePointer)
{
    open();
    w->Mnufile1->click();
    ASSERT_TRUE(w->CalcPicture->isVisible());
    const QPoint grab(14, 9);
    testsupport::mouseDown(w->CalcPicture, grab);
    w->Picture1->dropFrom(w->CalcPicture, 20000, 8000);
    w->CalcPicture->Drag(0);
    const int border = w->Picture1->BorderStyle() ? 2 : 0;   // the canvas's pixels start inside it
    const QPoint target = w->Picture1->toPixel(20000, 8000) + QPoint(border, border);
    // pos() is relative to the parent widget, so adding the grab offset gives the place where the
    // grabbed spot of the panel landed.
    const QPoint landed = w->CalcPicture->pos() + grab;
    EXPECT_NEAR(landed.x(), target.x(), 3);
    EXPECT_NEAR(landed.y(), target.y(), 3);
}
