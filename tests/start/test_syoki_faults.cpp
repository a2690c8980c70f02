// The settings window as a new user meets it: keys typed and clicks made on its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <functional>

#include "platform/ui/screen.h"
#include "shared/model/formula/number_reading.h"
#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_env.h"
#include "start/syoki_set_frm.h"
#include "support/boxes_closed_by_pointer.h"
#include "support/qstring_print.h"
#include "test_syoki_util.h"
#include "support/want_texts.h"

using namespace syoki_test;
using syoki::SyokiSetFrm;

namespace {

// A way of leaving a box, as the user does it.
struct Way {
    const char* name;
    std::function<void(SyokiSetFrm*)> leave;
};

class SyokiByUser : public testsupport::UiTest {
protected:
    JobDir job;

    void SetUp() override
    {
        registerStandInStartWindow();
        qrt95::clearStepWindows();
    }
    static SyokiSetFrm* open() { return openSettingsWindow(); }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // A click on a control as the mouse makes it: on a combo box into its text, not its button.
    static void clickOn(QWidget* w)
    {
        const int x = qobject_cast<QComboBox*>(w) ? 4 : w->width() / 2;
        testsupport::clickWithFocus(w, QPoint(x, w->height() / 2));
        vbui::DoEvents();
    }
    // Keys as the keyboard sends them: to the control that has the focus.
    static void type(const QString& text)
    {
        testsupport::typeText(focus(), text);
        vbui::DoEvents();
    }
    // The window open with the floor counts typed, the keys in the first storey-height box.
    static SyokiSetFrm* openAtTheFirstStoreyHeight(const QString& tijo)
    {
        SyokiSetFrm* f = open();
        if (!f)
            return nullptr;
        typeCounts(f, "0", tijo, "0");
        type("\r");
        return focus() == f->KaiText[1] ? f : nullptr;
    }
    // The calculator's keys clicked in turn.
    static void clickKeys(SyokiSetFrm* f, std::initializer_list<int> keys)
    {
        for (int k : keys)
            clickOn(f->CalcCom[k]);
    }
    static void key(int vbKeyCode)
    {
        testsupport::pressKey(focus(), vbKeyCode);
        vbui::DoEvents();
    }
    // Floor counts typed into the three count boxes.
    static void typeCounts(SyokiSetFrm* f, const QString& tika, const QString& tijo, const QString& toya)
    {
        clickOn(f->TikaCombo());
        type(tika);
        clickOn(f->TijoCombo());
        type(tijo + "\r");
        clickOn(f->ToyaCombo());
        type(toya);
    }
};

} // namespace

TEST_F(SyokiByUser, AboveGroundCountTakesTheDigitsAsTyped)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"10", "10"}, {"12", "12"}, {"05", "05"}, {"7", "7"}, {"00", "00"},
        {"251", "1"},   // a full box starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clickOn(f->TijoCombo());
        f->TijoCombo()->setEditText(QString());
        type(c.typed);
        EXPECT_EQ(f->TijoCombo()->currentText(), c.shown);
        EXPECT_TRUE(qrt95::jobSettings().TijoSu.isEmpty());   // nothing is stored before Enter
    }
    f->TijoCombo()->setEditText(QString());
    clickOn(f->TijoCombo());
    type("12\r");
    EXPECT_EQ(qrt95::jobSettings().TijoSu, "12");
    EXPECT_EQ(focus(), f->ToyaCombo());
}

TEST_F(SyokiByUser, AcceptedPenthouseCountHandsTheEntryToTheFirstStoreyHeight)
{
    // a penthouse digit is taken at once; a digit it cannot take becomes 0 on Enter
    for (const char* toya : {"1", "4\r"}) {
        SCOPED_TRACE(toya);
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        typeCounts(f, "1", "03", toya);
        EXPECT_EQ(f->KaiCount, toya[0] == '1' ? 5 : 4);
        EXPECT_EQ(focus(), f->KaiText[1]);
        EXPECT_FALSE(f->EachKaiL1Combo->hasFocus());
        EXPECT_FALSE(f->CalcPicture->isHidden());   // the height box's own focus handling ran
        // the first height goes into the box that has the caret
        type("3500\r");
        EXPECT_EQ(qrt95::jobSettings().KaiHeight[1], "3500");
        EXPECT_EQ(focus(), f->KaiText[2]);
        f->Unload();
        vbui::DoEvents();
    }
}

// Enter moves from one count box to the next once, also after a digit the box took at once;
// the first digit typed into a box replaces the count standing there; every committed box
// redraws the section. Digits typed full-width count as their narrow ones.
TEST_F(SyokiByUser, CountBoxesMoveOnceOnEnterAndTheSectionFollowsEveryCommittedBox)
{
    for (const char* keys : {"0\r2\r0\r", "０\r２\r０\r"}) {
        SCOPED_TRACE(QString::fromUtf8(keys).replace(QLatin1Char('\r'), QLatin1Char('|')).toStdString());
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        auto& s = qrt95::jobSettings();
        clickOn(f->TikaCombo());
        for (QChar k : QString::fromUtf8(keys))   // each key to the box that has the focus then
            type(QString(k));
        EXPECT_EQ(s.TikaSu, "0");
        EXPECT_EQ(s.TijoSu, "2");
        EXPECT_EQ(s.ToyaSu, "0");
        EXPECT_EQ(f->TijoCombo()->currentText(), "2");
        EXPECT_EQ(f->KaiCount, 2);
        EXPECT_FALSE(f->KaiText[2]->isHidden());
        EXPECT_TRUE(f->KaiText[3]->isHidden());
        EXPECT_EQ(focus(), f->KaiText[1]);
        EXPECT_TRUE(s.KaiHeight[1].isEmpty());

        // Back in a box holding a count: the digit replaces it, the section follows.
        clickOn(f->TijoCombo());
        type("3");
        EXPECT_EQ(f->TijoCombo()->currentText(), "3") << "not 23";
        type("\r");
        EXPECT_EQ(s.TijoSu, "3");
        EXPECT_EQ(f->KaiCount, 3);
        EXPECT_FALSE(f->KaiText[3]->isHidden());
        EXPECT_EQ(focus(), f->ToyaCombo());
        clickOn(f->TikaCombo());
        type("1");
        EXPECT_EQ(s.TikaSu, "1");
        EXPECT_EQ(f->KaiCount, 4);
        EXPECT_EQ(s.KaiName[1], "B1");
        EXPECT_EQ(focus(), f->TijoCombo());
        f->Unload();
        vbui::DoEvents();
    }
}

// A basement or penthouse count typed with two digits ("00") is taken by its first digit; the
// second is that count's, not the next box's, when that box holds an entry: the above-ground
// count and the first storey height entered before stay. Into an empty box the 0 is its own.
TEST_F(SyokiByUser, ACountTypedDoubleZeroLeavesTheNextBoxAsItWas)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    auto keys = [](const QString& typed) {
        for (QChar k : typed)   // each key to the box that has the focus then
            type(QString(k));
    };
    clickOn(f->TikaCombo());
    keys("002\r");
    EXPECT_EQ(s.TikaSu, "0");
    EXPECT_EQ(s.TijoSu, "02");
    ASSERT_EQ(focus(), f->ToyaCombo());
    keys("0");
    ASSERT_EQ(focus(), f->KaiText[1]);
    keys("3500\r");
    ASSERT_EQ(s.KaiHeight[1], "3500");

    clickOn(f->ToyaCombo());
    keys("00");
    EXPECT_EQ(s.ToyaSu, "0");
    EXPECT_EQ(f->ToyaCombo()->currentText(), "0");
    ASSERT_EQ(focus(), f->KaiText[1]);
    EXPECT_EQ(f->KaiText[1]->text(), "3500");

    clickOn(f->TikaCombo());
    keys("00");
    EXPECT_EQ(s.TikaSu, "0");
    EXPECT_EQ(focus(), f->TijoCombo());
    EXPECT_EQ(f->TijoCombo()->currentText(), "02");
    EXPECT_EQ(s.TijoSu, "02");
    EXPECT_EQ(f->KaiCount, 2);

    // The next key is the box's own again: a digit replaces the count shown there.
    keys("3\r");
    EXPECT_EQ(s.TijoSu, "3");
    EXPECT_EQ(f->KaiCount, 3);
    // Only a 0 after a 0: another digit after the basement digit is the next box's.
    clickOn(f->TikaCombo());
    keys("15\r");
    EXPECT_EQ(s.TikaSu, "1");
    EXPECT_EQ(s.TijoSu, "5");
    EXPECT_EQ(f->KaiCount, 6);
}

// A mouse click after the basement digit ends that count: the 0 typed next is the above-ground
// box's own, whether the click went into that box or onto the window's heading.
TEST_F(SyokiByUser, AClickAfterTheBasementDigitGivesTheNextZeroToTheAboveGroundBox)
{
    const Way clicks[] = {
        {"into the above-ground box", [](SyokiSetFrm* f) { clickOn(f->TijoCombo()); }},
        {"onto the heading", [](SyokiSetFrm* f) { clickOn(f->SyokiSetLabel); }},
    };
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    clickOn(f->TikaCombo());
    type("0");
    ASSERT_EQ(focus(), f->TijoCombo());
    type("02\r");
    ASSERT_EQ(s.TijoSu, "02");
    for (const Way& w : clicks) {
        SCOPED_TRACE(w.name);
        clickOn(f->TikaCombo());
        type("0");
        ASSERT_EQ(focus(), f->TijoCombo());
        ASSERT_FALSE(f->TijoCombo()->currentText().isEmpty());
        w.leave(f);
        ASSERT_EQ(focus(), f->TijoCombo());
        type("0");
        type("5");
        key(vbui::vbKeyReturn);
        EXPECT_EQ(s.TijoSu, "05");
    }
}

// A storey height typed full-width is taken as its number, on the height box and on the
// calculator box; text that is no number is refused with a word and never read as the floor
// below's height.
TEST_F(SyokiByUser, StoreyHeightsTypedFullWidthAreTakenAndOtherTextIsRefused)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "03", "0");
    ASSERT_EQ(focus(), f->KaiText[1]);
    // The box shows what is typed: wide enough for five digits, light text on its dark ground.
    type("3500");
    const QLineEdit* box = f->KaiText[1];
    EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
    EXPECT_GE(box->height(), box->fontMetrics().height());
    const QPalette pal = box->palette();
    EXPECT_GT(std::abs(pal.color(QPalette::Text).lightness() - pal.color(QPalette::Base).lightness()), 100);
    type("\r");
    ASSERT_EQ(focus(), f->KaiText[2]);
    type("３０００");
    EXPECT_EQ(f->KaiText[2]->text(), "3000") << "shown as it will be read";
    type("\r");
    EXPECT_EQ(s.KaiHeight[2], "3000");
    ASSERT_EQ(focus(), f->KaiText[3]);

    testsupport::dialogs().answer(vbui::vbOK);
    f->KaiText[3]->setText(QStringLiteral("３千"));
    type("\r");
    EXPECT_EQ(testsupport::dialogs().last().text, "階高は数字（mm）で入力して下さい。");
    EXPECT_TRUE(s.KaiHeight[3].isEmpty()) << "not the 3000 of the floor below";
    EXPECT_TRUE(f->KaiText[3]->text().isEmpty());
    EXPECT_EQ(focus(), f->KaiText[3]);

    clickOn(f->CalcDspCombo);
    type("３５００");
    EXPECT_EQ(f->CalcDspCombo->currentText(), "3500");
    type("\r");
    EXPECT_EQ(s.KaiHeight[3], "3500");
    EXPECT_EQ(f->KaiText[3]->text(), "3500");
}

TEST_F(SyokiByUser, EveryWayOfLeavingAPerFloorLengthBoxChecksTheLength)
{
    const Way ways[] = {
        {"Enter", [](SyokiSetFrm*) { key(vbui::vbKeyReturn); }},
        {"Up arrow", [](SyokiSetFrm*) { key(vbui::vbKeyUp); }},
        {"Left arrow at the start", [](SyokiSetFrm*) {
             key(36);   // Home
             key(vbui::vbKeyLeft);
         }},
        {"Right arrow at the end", [](SyokiSetFrm*) { key(vbui::vbKeyRight); }},
        {"mouse on another box", [](SyokiSetFrm* f) { clickOn(f->KaiText[2]); }},
    };
    // a stored job of two floors
    QStringList lines = {R"("1","1","0","4","40*35*20","40","35","20")", R"("0","","0","02","0")"};
    for (int i = 1; i <= 25; ++i)
        lines << (i <= 2 ? R"("","3000-40+35")" : R"("","-+")");
    for (int k = 1; k <= 5; ++k)
        lines << R"("")";
    lines << R"("1.5","上伸長下ｱﾝｶｰ","","1/2","","","","")" << R"("100")" << R"("0")";
    testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    for (int which = 1; which <= 2; ++which) {
        vbui::ComboBox* box = which == 1 ? f->EachKaiL1Combo : f->EachKaiL2Combo;
        for (const Way& way : ways) {
            for (const char* entry : {"351234567", "9", "51"}) {
                SCOPED_TRACE(std::string(which == 1 ? "L1 " : "L2 ") + way.name + " " + entry);
                s.KaiL1[1] = "40";
                s.KaiL2[1] = "35";
                clickOn(f->KaiText[1]);
                clickOn(box);
                ASSERT_EQ(focus(), box);
                box->setEditText(QString());
                type(entry);
                const bool enter = std::string(way.name) == "Enter";
                testsupport::dialogs().reset();
                if (enter)   // Enter refuses with a word; the other ways keep the box as it is
                    testsupport::dialogs().answer(vbui::vbOK);
                way.leave(f);
                if (enter) {
                    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
                    EXPECT_EQ(testsupport::dialogs().last().title, which == 1 ? "L1入力" : "L2入力");
                }
                EXPECT_EQ(s.KaiL1[1], "40");
                EXPECT_EQ(s.KaiL2[1], "35");
                EXPECT_NE(f->KaiL1L2Label[1]->Caption(), QString("(L1=%1d").arg(entry));
            }
        }
    }
    // a length that passes is taken whichever way the box is left
    clickOn(f->KaiText[1]);
    clickOn(f->EachKaiL2Combo);
    f->EachKaiL2Combo->setEditText(QString());
    type("45");
    clickOn(f->KaiText[2]);
    EXPECT_EQ(s.KaiL2[1], "45");
    EXPECT_EQ(f->KaiL1L2Label[1]->Caption(), "(L1=40d L2=45d)");
}

// The per-floor L1/L2 editors beside a storey's height: Enter and a double click take a length
// and move on, the arrows move between the height and the two editors taking what they leave,
// the Up arrow stores the floor and goes up; digits typed full-width are the narrow ones.
TEST_F(SyokiByUser, PerFloorLengthsAreTakenByEnterDoubleClickAndTheArrows)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "03", "0");
    ASSERT_EQ(focus(), f->KaiText[1]);
    ASSERT_TRUE(f->EachKaiL1Combo->isVisible());
    ASSERT_TRUE(f->EachKaiL2Combo->isVisible());
    type("3500");
    key(vbui::vbKeyRight);   // at the end of a height above 999
    ASSERT_EQ(focus(), f->EachKaiL1Combo);

    f->EachKaiL1Combo->setEditText(QString());
    type(QStringLiteral("４５\r"));
    EXPECT_EQ(s.KaiL1[1], "45");
    EXPECT_TRUE(f->KaiL1L2Label[1]->Caption().startsWith("(L1=45d L2=")) << f->KaiL1L2Label[1]->Caption().toStdString();
    ASSERT_EQ(focus(), f->EachKaiL2Combo);
    f->EachKaiL2Combo->setEditText(QString());
    type("30");
    key(36);   // Home
    key(vbui::vbKeyLeft);
    EXPECT_EQ(s.KaiL2[1], "30");
    ASSERT_EQ(focus(), f->EachKaiL1Combo);
    key(36);
    key(vbui::vbKeyLeft);
    ASSERT_EQ(focus(), f->KaiText[1]);
    EXPECT_EQ(f->KaiL1L2Label[1]->Caption(), "(L1=45d L2=30d)");

    // The Up arrow in an editor stores both lengths and the height, then the floor above.
    clickOn(f->EachKaiL2Combo);
    f->EachKaiL2Combo->setEditText(QString());
    type("32");
    key(vbui::vbKeyUp);
    EXPECT_EQ(s.KaiL2[1], "32");
    EXPECT_EQ(s.KaiHeight[1], "3500");
    ASSERT_EQ(focus(), f->KaiText[2]);
    // The next floor starts from the lengths of the floor below.
    EXPECT_EQ(f->EachKaiL1Combo->currentText(), "45");
    EXPECT_EQ(f->EachKaiL2Combo->currentText(), "32");

    // A double click takes the length as Enter does.
    clickOn(f->EachKaiL1Combo);
    f->EachKaiL1Combo->setEditText("20");
    testsupport::doubleClick(f->EachKaiL1Combo->lineEdit(), QPoint(4, f->EachKaiL1Combo->height() / 2));
    vbui::DoEvents();
    EXPECT_EQ(s.KaiL1[2], "20");
    EXPECT_EQ(focus(), f->EachKaiL2Combo);
    type("\r");
    EXPECT_EQ(s.KaiL2[2], "32");
    EXPECT_EQ(focus(), f->KaiText[2]);
}

// On every storey row the calculator stands clear of the row's L1/L2 editors, and an empty
// height box shows where the entry goes on the black section.
TEST_F(SyokiByUser, TheCalculatorNeverCoversAStoreysLengthEditors)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    typeCounts(f, "2", "20", "3");
    ASSERT_EQ(f->KaiCount, 25);
    auto rectOf = [f](QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        clickOn(f->KaiText[i]);
        ASSERT_EQ(focus(), f->KaiText[i]);
        ASSERT_FALSE(f->CalcPicture->isHidden());
        const QRect calc = rectOf(f->CalcPicture);
        const QRect table = rectOf(f->Picture1);
        EXPECT_TRUE(table.contains(calc)) << "the calculator stays on the table";
        for (QWidget* e : std::initializer_list<QWidget*>{f->EachKaiL1Combo, f->EachKaiL2Combo, f->KaiText[i]}) {
            ASSERT_TRUE(e->isVisible());
            EXPECT_FALSE(calc.intersects(rectOf(e)));
        }
        const QPalette pal = f->KaiText[i]->palette();
        EXPECT_NE(pal.color(QPalette::Base), QColor(Qt::black)) << "an empty box is seen";
    }
}

// Nor the level-step boxes and their labels, which climb up to the calculator's corner.
TEST_F(SyokiByUser, TheCalculatorNeverCoversALevelStep)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    typeCounts(f, "0", "02", "0");
    type("3500\r");
    type("3000\r");
    auto rectOf = [f](QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(focus(), f->ClGlText[k]);
        ASSERT_FALSE(f->CalcPicture->isHidden());
        const QRect calc = rectOf(f->CalcPicture);
        EXPECT_TRUE(rectOf(f->Picture1).contains(calc));
        EXPECT_FALSE(calc.intersects(rectOf(f->ClGlText[k])));
        EXPECT_FALSE(calc.intersects(rectOf(f->ClGlLabel[k])));
        type("100\r");
    }
    EXPECT_EQ(focus(), f->SyokiEndCom);
}

TEST_F(SyokiByUser, FinishOfTheFirstPassSaysWhyWhenTheNextStepHasNoWindow)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    typeCounts(f, "0", "00", "0");   // no floors: the first level step takes the entry
    ASSERT_EQ(focus(), f->ClGlText[1]);
    type("\r");
    ASSERT_TRUE(f->SyokiEndCom->isEnabled());
    testsupport::dialogs().answer(vbui::vbYes).answer(vbui::vbOK);
    clickOn(f->SyokiEndCom);
    const auto& boxes = testsupport::dialogs().records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "初期設定確認");
    EXPECT_EQ(boxes[1].text, qrt95::stepMissingText(2));
    EXPECT_TRUE(job.exists("VuvSyoki.d8e"));
    EXPECT_NE(vbui::Forms::find("QRT95StartFrm"), nullptr);
}

TEST_F(SyokiByUser, PremiumRateTakesWholeNumbersOnly)
{
    const Way ways[] = {
        {"Enter", [](SyokiSetFrm*) { key(vbui::vbKeyReturn); }},
        {"Right arrow at the end", [](SyokiSetFrm*) { key(vbui::vbKeyRight); }},
        {"mouse on another box", [](SyokiSetFrm* f) { clickOn(f->dmCombo[2]); }},
    };
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    for (const Way& way : ways) {
        for (const char* entry : {"abc", "1a", "-2", "1.5", ""}) {
            SCOPED_TRACE(std::string(way.name) + " \"" + entry + "\"");
            clickOn(f->TekkinRituCombo);
            ASSERT_EQ(focus(), f->TekkinRituCombo);
            f->TekkinRituCombo->setEditText(QString());
            type(entry);
            way.leave(f);
            EXPECT_EQ(s.TekkinRitu, "4");
            EXPECT_EQ(f->TekkinRituCombo->currentText(), "4");
        }
    }
    clickOn(f->TekkinRituCombo);
    f->TekkinRituCombo->setEditText(QString());
    type("12\r");
    EXPECT_EQ(s.TekkinRitu, "12");
    EXPECT_EQ(focus(), f->dmCombo[1]);

    // letters confirmed with Enter never reach the settings file
    clickOn(f->TekkinRituCombo);
    f->TekkinRituCombo->setEditText(QString());
    type("abc\r");
    EXPECT_EQ(focus(), f->TekkinRituCombo);
    typeCounts(f, "0", "00", "0");
    type("\r");
    testsupport::dialogs().answer(vbui::vbYes).answer(vbui::vbOK);
    clickOn(f->SyokiEndCom);
    ASSERT_TRUE(job.exists("VuvSyoki.d8e"));
    EXPECT_EQ(job.text("VuvSyoki.d8e").section(',', 3, 3), R"("12")");
}

// Digits typed with the input method on count as narrow ones in every box that takes a number:
// the premium rate and the anchorage lengths, as in the calculator.
TEST_F(SyokiByUser, FullWidthDigitsCountAsNarrowInTheConditionBoxes)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    clickOn(f->TekkinRituCombo);
    f->TekkinRituCombo->setEditText(QString());
    type(QStringLiteral("１２\r"));
    EXPECT_EQ(s.TekkinRitu, "12");
    ASSERT_EQ(focus(), f->dmCombo[1]);
    f->dmCombo[1]->setEditText(QString());
    type(QStringLiteral("３５\r"));
    EXPECT_EQ(s.Syoki_dmL1, "35");
    clickOn(f->LCombo[1]);
    f->LCombo[1]->setEditText(QString());
    type(QStringLiteral("４５\r"));
    EXPECT_EQ(s.Syoki_L1, "45");
    EXPECT_EQ(focus(), f->LCombo[2]);
}

TEST_F(SyokiByUser, StoreyHeightEnteredOnTheCalculatorStaysInItsBox)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "02", "0");
    type("\r");
    ASSERT_EQ(focus(), f->KaiText[1]);
    auto keys = [f](std::initializer_list<int> ks) {
        for (int k : ks)
            clickOn(f->CalcCom[k]);
    };
    // 3000 on the keys, then the calculator's Enter
    keys({3, 0, 0, 0, 16});
    EXPECT_EQ(s.KaiHeight[1], "3000");
    EXPECT_EQ(f->KaiText[1]->text(), "3000");
    ASSERT_EQ(focus(), f->KaiText[2]);
    // an empty entry on the next floor repeats the floor below
    keys({16});
    EXPECT_EQ(s.KaiHeight[2], "3000");
    EXPECT_EQ(f->KaiText[2]->text(), "3000");
    // an entry the box refuses (under 100 mm) leaves it showing the height still stored
    clickOn(f->KaiText[1]);
    testsupport::dialogs().answer(vbui::vbOK);
    keys({5, 0, 16});
    EXPECT_EQ(testsupport::dialogs().last().text, "階高は100～99999の数値（mm）で入力して下さい。");
    EXPECT_EQ(s.KaiHeight[1], "3000");
    EXPECT_EQ(f->KaiText[1]->text(), "3000");
    // back to each box: Enter there takes what it shows
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        clickOn(f->KaiText[i]);
        EXPECT_EQ(f->KaiText[i]->text(), "3000");
        key(vbui::vbKeyReturn);
        EXPECT_EQ(s.KaiHeight[i], "3000");
        EXPECT_EQ(f->KaiText[i]->text(), "3000");
        EXPECT_NE(focus(), f->KaiText[i]);
    }
}

TEST_F(SyokiByUser, LevelStepsAreLabelledAskedForAndTheCalculatorLeavesWhenTheyAreDone)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "01", "0");
    type("\r");
    ASSERT_EQ(focus(), f->KaiText[1]);
    ASSERT_TRUE(f->CalcPicture->isVisible());
    EXPECT_EQ(f->CalcAskLabel->Caption(), want::kKaiAsk) << "the calculator says what it asks for";
    EXPECT_TRUE(f->CalcAskLabel->isVisible());
    type("3000\r");
    ASSERT_EQ(focus(), f->ClGlText[1]);
    EXPECT_TRUE(f->ClGlLabel[1]->isVisible()) << "the level-step box has its label";
    EXPECT_EQ(f->ClGlLabel[1]->Caption(), want::kClGlCaption);
    EXPECT_GE(f->ClGlLabel[1]->x(), f->ClGlText[1]->x() + f->ClGlText[1]->width()) << "beside the box, not over it";
    ASSERT_TRUE(f->CalcPicture->isVisible());
    EXPECT_EQ(f->CalcAskLabel->Caption(), want::kClGlAsk);
    const QRect keys = f->CalcAskLabel->geometry();
    EXPECT_LE(keys.bottom(), f->CalcPicture->height()) << "inside the panel";

    // A level step typed full-width is its number; text that is no number is refused with a word.
    testsupport::dialogs().answer(vbui::vbOK);
    type(QStringLiteral("３千\r"));
    EXPECT_EQ(testsupport::dialogs().last().text, "CL-GLは数字（mm）で入力して下さい。");
    EXPECT_TRUE(s.KisoSyoki[1].isEmpty()) << "not 3";
    ASSERT_EQ(focus(), f->ClGlText[1]);
    f->ClGlText[1]->setText(QString());
    type(QStringLiteral("３００\r"));
    EXPECT_EQ(s.KisoSyoki[1], "300");
    ASSERT_EQ(focus(), f->ClGlText[2]);
    EXPECT_TRUE(f->ClGlLabel[2]->isVisible());
    type("\r");   // the last level step: entry complete
    EXPECT_EQ(focus(), f->SyokiEndCom);
    EXPECT_FALSE(f->CalcPicture->isVisible()) << "the calculator does not stay over the section";
    EXPECT_TRUE(f->ClGlLabel[1]->isVisible()) << "the recorded step keeps its label";
    EXPECT_FALSE(f->ClGlLabel[2]->isVisible()) << "no step recorded, no box, no label";
}

TEST_F(SyokiByUser, TheCalculatorDisplayFollowsWhatIsTypedIntoTheBoxInEntry)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "03", "0");
    type("\r");
    ASSERT_EQ(focus(), f->KaiText[1]);
    // Enter typed, then the calculator's own Enter key: each time the next floor's box in entry,
    // the display offering the floor below's height
    type("3500\r");
    ASSERT_EQ(focus(), f->KaiText[2]);
    EXPECT_EQ(f->CalcDspCombo->currentText(), "3500") << "Enter typed";
    type("3600");
    testsupport::UserInput{}.click(f->CalcCom[16], f->CalcCom[16]->rect().center());
    vbui::DoEvents();
    ASSERT_EQ(focus(), f->KaiText[3]);
    EXPECT_EQ(s.KaiHeight[2], "3600");
    EXPECT_EQ(f->CalcDspCombo->currentText(), "3600") << "the calculator's Enter key";
    // Keys as they come, Backspace and full-width digits included: the display shows the box.
    const struct {
        const char* keys;   // empty: Backspace
        const char* shown;
    } steps[] = {{"3", "3"}, {"3", "33"}, {"0", "330"}, {"", "33"}, {"００", "3300"}};
    for (const auto& st : steps) {
        if (*st.keys)
            type(QString::fromUtf8(st.keys));
        else
            key(vbui::vbKeyBack);
        EXPECT_EQ(f->KaiText[3]->text(), QString::fromUtf8(st.shown)) << st.keys;
        EXPECT_EQ(f->CalcDspCombo->currentText(), QString::fromUtf8(st.shown)) << st.keys;
    }
    type("\r");
    EXPECT_EQ(s.KaiHeight[3], "3300");

    // The level-step box in entry the same way.
    ASSERT_EQ(focus(), f->ClGlText[1]);
    type("15");
    EXPECT_EQ(f->CalcDspCombo->currentText(), QStringLiteral("15"));
    type("0\r");
    EXPECT_EQ(s.KisoSyoki[1], "150");
}

// The calculator's keys and the keyboard make one entry of the box the calculator is open for:
// a key clicked leaves the keys in the box, and neither a press on the calculator's face nor a
// click into the box takes them or what was entered from it. A storey height ("1" "2" clicked,
// "3" typed, Enter on the keyboard) and two level steps (the keys, the calculator's face and
// the box pressed in turn, Enter on the keyboard or on the calculator). Returns when a check
// failed that later ones depend on.
static void walkCalculatorKeys(SyokiSetFrm* f, const testsupport::UserInput& user)
{
    auto& s = qrt95::jobSettings();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    const auto key = [&](int k) {
        user.click(f->CalcCom[k], f->CalcCom[k]->rect().center());
        settle();
    };
    const auto typed = [&](const char* text) {
        user.type(f, QString::fromLatin1(text));
        settle();
    };
    // a spot of the calculator's face that no control of it covers
    QPoint face(1, 1);
    for (QWidget* c : f->CalcPicture->findChildren<QWidget*>())
        if (c->isVisible() && c->geometry().adjusted(-1, -1, 1, 1).contains(face))
            face = QPoint(f->CalcPicture->width() - 2, 1);
    ASSERT_EQ(f->CalcPicture->childAt(face), nullptr);
    const auto pressFace = [&] {
        user.click(f->CalcPicture, face);
        settle();
    };
    const auto keysIn = [&](vbui::TextBox* box, const char* shown, const char* after) {
        EXPECT_TRUE(f->CalcPicture->isVisible()) << after;
        EXPECT_EQ(QApplication::focusWidget(), box) << after << ": the keys are in "
                                                     << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        EXPECT_EQ(box->text(), QString::fromLatin1(shown)) << after;
        EXPECT_EQ(f->CalcDspCombo->currentText(), QString::fromLatin1(shown)) << after;
    };

    ASSERT_EQ(QApplication::focusWidget(), f->KaiText[1]);
    key(1);
    keysIn(f->KaiText[1], "1", "the key 1");
    key(2);
    keysIn(f->KaiText[1], "12", "the key 2");
    typed("3");
    keysIn(f->KaiText[1], "123", "3 typed");
    typed("\r");
    EXPECT_EQ(s.KaiHeight[1], "123");
    ASSERT_EQ(QApplication::focusWidget(), f->ClGlText[1]);

    key(4);
    pressFace();
    keysIn(f->ClGlText[1], "4", "a press on the calculator's face");
    typed("5");
    key(0);
    keysIn(f->ClGlText[1], "450", "the key 0");
    typed("\r");
    EXPECT_EQ(s.KisoSyoki[1], "450");
    ASSERT_EQ(QApplication::focusWidget(), f->ClGlText[2]);

    typed("1");
    key(2);
    user.click(f->ClGlText[2], QPoint(f->ClGlText[2]->width() - 2, f->ClGlText[2]->height() / 2));
    settle();
    keysIn(f->ClGlText[2], "12", "a click into the box");
    typed("5");
    keysIn(f->ClGlText[2], "125", "5 typed");
    key(16);
    EXPECT_EQ(s.KisoSyoki[2], "125");
    EXPECT_EQ(QApplication::focusWidget(), f->SyokiEndCom) << "the last level step taken";
}

TEST_F(SyokiByUser, KeysClickedAndTypedMakeOneEntryOfTheBox)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    typeCounts(f, "0", "01", "0");
    walkCalculatorKeys(f, {});
}

// The same with the real pointer and keyboard, the window laid out for the screen it stands on.
TEST_F(SyokiByUser, KeysClickedAndTypedOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    testsupport::activate(f);
    typeCounts(f, "0", "01", "0");
    walkCalculatorKeys(f, {true});
    testsupport::xShot(f, QStringLiteral("settings-calculator-keys"));
}

// A settings file holding values no entry could have written (a storey height of twenty digits,
// an exponent in a level step): the window names them when it opens, and keeps them as they are.
TEST_F(SyokiByUser, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheFileOpens)
{
    QStringList lines = {R"("1","1","0","4","40*35*20","40","35","20")", R"("0","","0","02","0")"};
    for (int i = 1; i <= 25; ++i)
        lines << (i == 1 ? R"("1","99999999999999999999-40+35")" : i == 2 ? R"("2","3000-40+35")" : R"("","-+")");
    lines << R"("1e3")";
    for (int k = 2; k <= 5; ++k)
        lines << R"("")";
    lines << R"("1.5","上伸長下ｱﾝｶｰ","","1/2","","","","")" << R"("100")" << R"("0")";
    testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbOK);
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, "初期設定");
    EXPECT_EQ(testsupport::dialogs().last().text,
              "初期設定(VuvSyoki.d8e)に入力できない値があります。\r計算ではこの値を 0 とします。\r"
              "1階 階高 99999999999999999999\rCL-GL(1) 1e3");
    EXPECT_EQ(qrt95::jobSettings().KaiHeight[1], "99999999999999999999");
    EXPECT_EQ(qrt95::jobSettings().KaiHeight[2], "3000");
}

// An entry the box's own Enter refuses is gone with it: the box shows what is stored and the
// calculator's next key starts a new entry, in a storey-height box and in a level-step box.
TEST_F(SyokiByUser, AnEntryTheBoxRefusedNeverComesBackOnTheNextKey)
{
    SyokiSetFrm* f = openAtTheFirstStoreyHeight("01");
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    const auto keys = [f](std::initializer_list<int> ks) { clickKeys(f, ks); };
    keys({3, 0, 0, 0});
    type("\r");
    ASSERT_EQ(s.KaiHeight[1], "3000");
    const struct {
        vbui::TextBox* box;
        std::initializer_list<int> refused;   // keyed, then Enter on the keyboard
        const char* shown;                    // the box after the refusal
    } cases[] = {{f->KaiText[1], {5}, "3000"}, {f->ClGlText[1], {4, 0, 0, 0}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        clickOn(c.box);
        testsupport::dialogs().answer(vbui::vbOK);
        keys(c.refused);
        type("\r");
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << "refused with a word";
        ASSERT_EQ(focus(), c.box);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
        keys({1, 2});
        EXPECT_EQ(c.box->text(), "12") << "the refused entry came back";
        EXPECT_EQ(f->CalcDspCombo->currentText(), "12");
        EXPECT_EQ(syoki::CalcTextRef(), "12");
    }
}

// Typed into the calculator's display: that is the entry, the box shows it, its Enter takes it
// whole and the next box keeps its own text.
TEST_F(SyokiByUser, TypedIntoTheCalculatorsDisplayIsTheEntry)
{
    SyokiSetFrm* f = openAtTheFirstStoreyHeight("02");
    ASSERT_NE(f, nullptr);
    auto& s = qrt95::jobSettings();
    clickKeys(f, {1, 2});
    clickOn(f->CalcDspCombo);
    ASSERT_EQ(focus(), f->CalcDspCombo);
    type("34");
    EXPECT_EQ(f->CalcDspCombo->currentText(), "1234");
    EXPECT_EQ(f->KaiText[1]->text(), "1234");
    type("\r");
    EXPECT_EQ(s.KaiHeight[1], "1234") << "the typed 3 and 4 lost";
    ASSERT_EQ(focus(), f->KaiText[2]);
    EXPECT_TRUE(f->KaiText[2]->text().isEmpty());
    EXPECT_TRUE(syoki::CalcTextRef().isEmpty());
}

// ---- values the window did not edit, and damaged values shown ----

namespace {

// (the last stands as ""35" in the file, a quote no writer writes, and reads as "35)
const char* const kDamagedForms[] = {"1e+15", "2,800+", "3500-1", "1D999", "12345678901234567890", "x", "３５００", "\"35"};

QString quoted(const QStringList& items)
{
    QStringList q;
    for (const QString& t : items)
        q << '"' + t + '"';
    return q.join(',');
}

// A settings file of one above-ground floor 3500 mm high whose every other item holds `form`:
// the items of lines 1 and 2 but the counts, the rows past the floor (their names, their heights
// as the whole item, before the lengths and as a length), the level steps and lines 33 to 35.
QStringList filledWith(const QString& form)
{
    QStringList lines;
    lines << quoted(QStringList(8, form)) << quoted({form, form, "0", "01", "0"});
    lines << quoted({"01", "3500-40+35"}) << quoted({"R", form + "-40+35"});
    const QStringList items = {form, "3500-" + form + "+35", "3500-40+" + form, form + "-+"};
    for (int i = 3; i <= qrt95::kMaxFloors; ++i)
        lines << quoted({form, items[(i - 3) % items.size()]});
    for (int k = 1; k <= qrt95::kLevelCount; ++k)
        lines << quoted({form});
    lines << quoted(QStringList(8, form)) << quoted({form}) << quoted({form});
    return lines;
}

// The lines of two settings files that differ, for a failure to name.
std::string differingLines(const QByteArray& now, const QByteArray& was)
{
    const QStringList a = vb::fromCp932(now).split("\r\n"), b = vb::fromCp932(was).split("\r\n");
    std::string out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out += "line " + std::to_string(i + 1) + ": " + a.value(i).toStdString() + "  (was " + b.value(i).toStdString() + ")\n";
    return out;
}

// What the window says when it opens the file: its message answered OK where it names values.
void answerTheOpeningMessage()
{
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    if (!qrt95::Settings_DamagedMessage(qrt95::jobSettings()).isEmpty())
        testsupport::dialogs().answer(vbui::vbOK);
    qrt95::resetJobSettings();
}

// What the window shows of the settings: the choice of each option group (-1: none), the
// conditions' and counts' boxes, the storey heights and level steps, for a failure to name.
QStringList shownSettings(const SyokiSetFrm* f)
{
    QStringList out;
    const auto choice = [&](const char* group, auto& buttons) {
        int chosen = -1;
        for (size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k] && buttons[k]->isChecked())
                chosen = int(k);
        out << QStringLiteral("%1 %2").arg(QString::fromUtf8(group)).arg(chosen);
    };
    choice("型枠取継ぎ部の差し引き", f->SasihikiOpt);
    choice("鉄筋の計算", f->tekkinYnOpt);
    choice("SD390", f->KuiYnOpt);
    choice("鉄筋圧接", f->AssetuOpt);
    choice("柱フープ", f->ClmHoopBTN);
    choice("壁構造開口部", f->WallBeamBTN);
    choice("梁腹筋", f->BeamHukuBTN);
    choice("貫通スラブ", f->PassSlabBTN);
    choice("捨てコン", f->fBeamConHaba);
    choice("柱頭フック", f->OptBtnClmTopHukk);
    out << QStringLiteral("割増率 ") + f->TekkinRituCombo->currentText();
    for (int i = 1; i <= 3; ++i)
        out << QStringLiteral("L%1 ").arg(i) + f->LCombo[size_t(i)]->currentText()
            << QStringLiteral("土間L%1 ").arg(i) + f->dmCombo[size_t(i)]->currentText();
    if (f->ComboSD390->isVisible())
        out << QStringLiteral("SD390 ") + f->ComboSD390->currentText();
    if (f->AssetuCombo->isVisible())
        out << QStringLiteral("圧接径 ") + f->AssetuCombo->currentText();
    for (const vbui::ComboBox* c : f->CountCombo)
        out << QStringLiteral("階数 ") + c->currentText();
    for (int i = 1; i <= qrt95::kMaxFloors; ++i)
        if (f->KaiText[size_t(i)]->isVisible())
            out << QStringLiteral("階高%1 ").arg(i) + f->KaiText[size_t(i)]->text();
    for (int k = 1; k <= qrt95::kLevelCount; ++k)
        if (f->ClGlText[size_t(k)]->isVisible())
            out << QStringLiteral("CL-GL%1 ").arg(k) + f->ClGlText[size_t(k)]->text();
    return out;
}

// Whether a section box shows its whole text: the text within the box's inner width (its two
// inner margins of 2 pixels), the text not scrolled out.
::testing::AssertionResult showsWhole(const vbui::TextBox* box)
{
    const int textPx = int(std::ceil(QFontMetricsF(box->font()).horizontalAdvance(box->text())));
    if (textPx + syoki::SyokiSetFrm::kBoxTextMargin <= box->width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << box->text().toStdString() << "\" needs " << textPx << " px, the box is "
                                         << box->width() << " px wide";
}

} // namespace

// The cantilever slabs' end bars the slab calculation counts as 0 or no bar, by the reading it
// counts them by: the window names them when it opens, and keeps them as they are. A diameter
// field gives no bar but where it holds one whole diameter or a mixed pair ("10+13"); a word is
// an entry's no bar, named by nothing. A count is read only where its diameter gives bars.
TEST_F(SyokiByUser, CantileverEndBarsCountedAsNoBarAreNamedWhenTheFileOpens)
{
    const QString head = QStringLiteral("初期設定(VuvSyoki.d8e)に入力できない値があります。\r計算ではこの値を 0 とします。\r");
    const struct {
        const char* dia;
        const char* count;
        const char* named;   // the lines named, "" none
    } cases[] = {
        {"13", "2", ""},
        {"10+13", "2+1", ""},
        {"10+13", "2＋1", ""},
        {"１３", "2", ""},
        {"13.5", "2", "片持ちスラブ元端筋径 13.5"},
        {"1E+308", "2", "片持ちスラブ元端筋径 1E+308"},
        {"1e3", "2", "片持ちスラブ元端筋径 1e3"},
        {"13+1e999", "2", "片持ちスラブ元端筋径 13+1e999"},
        {"10+3D3", "2", "片持ちスラブ元端筋径 10+3D3"},
        {"2＋2", "2", "片持ちスラブ元端筋径 2＋2"},
        {"22D19", "2", "片持ちスラブ元端筋径 22D19"},
        {"x", "2", ""},
        {"", "2", ""},
        {"13", "1E+308", "片持ちスラブ元端筋本数 1E+308"},
        {"13", "1e3", "片持ちスラブ元端筋本数 1e3"},
        {"13", "x", "片持ちスラブ元端筋本数 x"},
        {"13", "", ""},
        {"10+13", "2+1e999", "片持ちスラブ元端筋本数 2+1e999"},
        {"1e3", "x", "片持ちスラブ元端筋径 1e3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dia) + " / " + c.count);
        QStringList lines = {R"("1","1","0","4","40*35*20","40","35","20")", R"("0","","0","01","0")"};
        for (int i = 1; i <= 25; ++i)
            lines << (i == 1 ? R"("1","3000-40+35")" : R"("","-+")");
        for (int k = 1; k <= 5; ++k)
            lines << R"("")";
        // the root end's diameter and count, the tip end's as the root end's
        lines << QStringLiteral("\"1.5\",\"上伸長下ｱﾝｶｰ\",\"\",\"1/2\",\"%1\",\"%2\",\"%1\",\"%2\"")
                     .arg(QString::fromUtf8(c.dia), QString::fromUtf8(c.count))
              << R"("100")" << R"("0")";
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        const QByteArray stored = job.bytes("VuvSyoki.d8e");
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        const QString named = QString::fromUtf8(c.named);
        if (named.isEmpty()) {
            EXPECT_EQ(testsupport::dialogs().records().size(), 0u);
            testsupport::dialogs().reset();
        } else {
            ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
            EXPECT_EQ(testsupport::dialogs().last().title, "初期設定");
            EXPECT_EQ(testsupport::dialogs().last().text, head + named + '\r' + QString(named).replace("元端", "先端"));
        }
        EXPECT_EQ(qrt95::jobSettings().cSlabBotKei, QString::fromUtf8(c.dia));
        EXPECT_EQ(qrt95::jobSettings().cSlabBotHon, QString::fromUtf8(c.count));
        // ended with no edit, the file as it was
        qrt95::jobContext().EntryWork = 1;
        ASSERT_TRUE(f->SyokiEndCom->isEnabled());
        clickOn(f->SyokiEndCom);
        EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << "the window ended";
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << differingLines(job.bytes("VuvSyoki.d8e"), stored);
        testsupport::dialogs().reset();
    }
}

// A file whose every item the window does not enter holds a value in a form no entry writes,
// opened in the settings window and ended with 入力終了 with no edit, straight away or after a
// click into each box of the conditions with nothing typed: the file byte for byte as it was,
// each form in turn; the values named when the window opens are named when it opens again.
TEST_F(SyokiByUser, ValuesNobodyEditedAreWrittenBackAsStoredAtTheEnd)
{
    qrt95::jobContext().EntryWork = 1;   // a job whose settings were entered before
    for (const bool clickedThrough : {false, true})
    for (const char* form : kDamagedForms) {
        SCOPED_TRACE(form);
        SCOPED_TRACE(clickedThrough ? "the boxes clicked through" : "ended at once");
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), filledWith(QString::fromUtf8(form)));
        const QByteArray stored = job.bytes("VuvSyoki.d8e");
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        const QStringList named = qrt95::Settings_DamagedValues(qrt95::jobSettings());
        if (clickedThrough)
            for (QWidget* box : std::initializer_list<QWidget*>{f->TekkinRituCombo, f->dmCombo[1], f->dmCombo[2], f->dmCombo[3],
                                                                 f->LCombo[1], f->LCombo[2], f->LCombo[3], f->ComboSD390,
                                                                 f->AssetuCombo})
                if (box->isVisible() && box->isEnabled())
                    clickOn(box);
        ASSERT_TRUE(f->SyokiEndCom->isEnabled());
        clickOn(f->SyokiEndCom);
        EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << "the window ended";
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << differingLines(job.bytes("VuvSyoki.d8e"), stored);
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        EXPECT_EQ(qrt95::Settings_DamagedValues(qrt95::jobSettings()), named);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// The same file with one storey height typed anew (floor 01's, the one whole value among them) and
// ended with 入力終了: that floor's line is written with the new height, every other line goes
// back byte for byte, and the values named when the window opens are named when it opens again.
TEST_F(SyokiByUser, ValuesNobodyEditedStayAsStoredBesideAnEditedStoreyHeight)
{
    qrt95::jobContext().EntryWork = 1;
    for (const char* form : kDamagedForms) {
        SCOPED_TRACE(form);
        const QStringList lines = filledWith(QString::fromUtf8(form));
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        const QStringList named = qrt95::Settings_DamagedValues(qrt95::jobSettings());
        ASSERT_FALSE(f->KaiText[1]->isHidden());
        clickOn(f->KaiText[1]);
        f->KaiText[1]->selectAll();
        type("3600\r");
        ASSERT_EQ(qrt95::jobSettings().KaiHeight[1], "3600");
        clickOn(f->SyokiEndCom);
        EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << "the window ended";
        QStringList want = lines;
        want[2] = quoted({"01", "3600-40+35"});
        testsupport::writeCp932File(job.local("want.d8e"), want);
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == job.bytes("want.d8e"))
            << differingLines(job.bytes("VuvSyoki.d8e"), job.bytes("want.d8e"));
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        EXPECT_EQ(qrt95::Settings_DamagedValues(qrt95::jobSettings()), named);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// The same for the floor names of the storey rows and the floor counts, each in every damaged form:
// opened and ended with no edit, straight away or after leaving every box by Tab or by the arrow
// keys, the file byte for byte as it was and the values named as they were. Where a count gives no
// floors to show, the window asks for the counts and cannot end without them: the file stays.
TEST_F(SyokiByUser, DamagedFloorNamesAndCountsGoBackAsStoredAtTheEnd)
{
    qrt95::jobContext().EntryWork = 1;
    const struct {
        const char* label;
        bool ends;   // 入力終了 ends the window for every form
        std::function<void(QStringList&, const QString&)> damage;
    } places[] = {
        {"the storey rows' names", true,
         [](QStringList& l, const QString& form) {
             l[qrt95::kFirstFloorLine - 1] = quoted({form, "3500-40+35"});
             l[qrt95::kFirstFloorLine] = quoted({form, form + "-40+35"});
         }},
        {"the basement count", false, [](QStringList& l, const QString& form) { l[1] = quoted({form, form, form, "01", "0"}); }},
        {"the above-ground count", false, [](QStringList& l, const QString& form) { l[1] = quoted({form, form, "0", form, "0"}); }},
        {"the penthouse count", false, [](QStringList& l, const QString& form) { l[1] = quoted({form, form, "0", "01", form}); }},
    };
    const struct {
        const char* name;
        std::vector<int> keys;   // pressed in turn on the box with the focus, 30 times each
    } ways[] = {{"ended at once", {}},
                {"left by Tab", {vbui::vbKeyTab}},
                {"left by the arrow right", {vbui::vbKeyRight}}};
    int endedOverDamagedCounts = 0;
    for (const auto& place : places)
        for (const auto& way : ways)
            for (const char* form : kDamagedForms) {
                SCOPED_TRACE(form);
                SCOPED_TRACE(way.name);
                SCOPED_TRACE(place.label);
                QStringList lines = filledWith(QString::fromUtf8(form));
                place.damage(lines, QString::fromUtf8(form));
                testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
                const QByteArray stored = job.bytes("VuvSyoki.d8e");
                testsupport::dialogs().reset();
                qrt95::VuvSyoki_Open();
                const QStringList named = qrt95::Settings_DamagedValues(qrt95::jobSettings());
                answerTheOpeningMessage();
                SyokiSetFrm* f = open();
                ASSERT_NE(f, nullptr);
                for (const int k : way.keys)
                    for (int i = 0; i < 30; ++i)
                        key(k);
                if (f->SyokiEndCom->isEnabled())
                    clickOn(f->SyokiEndCom);
                // a count that gives storeys whose heights are damaged, or no floors, leaves no
                // end without an entry: the window stays and the file with it
                const bool ended = !syoki::syokiSetFrm(false);
                EXPECT_TRUE(ended || !place.ends) << "the window did not end";
                endedOverDamagedCounts += ended && !place.ends ? 1 : 0;
                if (!ended)
                    f->Unload();
                EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << differingLines(job.bytes("VuvSyoki.d8e"), stored);
                qrt95::resetJobSettings();
                qrt95::VuvSyoki_Open();
                EXPECT_EQ(qrt95::Settings_DamagedValues(qrt95::jobSettings()), named);
                EXPECT_EQ(testsupport::dialogs().pending(), 0);
            }
    EXPECT_GT(endedOverDamagedCounts, 0) << "no damaged count let the window end";
}

// A count no box can show (a basement count of 3500, twenty digits, a fraction, or one the job
// counts as other floors than the box would show: "1e1" is 10 basement floors to the job) opens
// its own box alone: the other two stand in theirs as stored, the count typed into the open box is
// the one edit written, and the file keeps the other counts as it held them.
TEST_F(SyokiByUser, ACountNoBoxCanShowOpensItsOwnBoxAlone)
{
    qrt95::jobContext().EntryWork = 1;
    for (const char* count : {"3500-1", "12345678901234567890", "0.5", "1e1", "1e+15", "&H2"}) {
        SCOPED_TRACE(count);
        QStringList lines = filledWith(QStringLiteral("x"));
        lines[1] = quoted({"0", "", count, "01", "0"});
        lines[qrt95::kFirstLevelLine - 1] = quoted({"150"});
        lines[qrt95::kFirstLevelLine] = quoted({""});
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TikaCombo()->currentText(), "");
        EXPECT_EQ(f->TijoCombo()->currentText(), "01");
        EXPECT_EQ(f->ToyaCombo()->currentText(), "0");
        ASSERT_TRUE(f->TikaCombo()->isEnabled());
        clickOn(f->TikaCombo());
        type("0");
        clickOn(f->SyokiEndCom);
        ASSERT_EQ(syoki::syokiSetFrm(false), nullptr) << "the window did not end";
        lines[1] = quoted({"0", "", "0", "01", "0"});
        lines << QString();
        const QByteArray want = vb::toCp932(lines.join("\r\n"));
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == want) << differingLines(job.bytes("VuvSyoki.d8e"), want);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// A welding choice in a form none of the options is (past the last, between two, "x") is shown as
// lap joints with no diameter box: 入力終了 with no edit ends the window and leaves the file as it
// was, the diameter asked for only where an option that takes one is shown.
TEST_F(SyokiByUser, AWeldingChoiceNoOptionShowsAsksForNoDiameter)
{
    qrt95::jobContext().EntryWork = 1;
    const struct {
        const char* choice;
        const char* dia;
        bool asked;   // the option shown takes a diameter, and the file gives none
    } cases[] = {
        {"7", "", false}, {"5", "0", false}, {"0.5", "", false}, {"12345678901234567890", "", false},
        {"0", "", false}, {"x", "", false}, {"-1", "", false}, {"2", "", true}, {"4.5", "0", true}, {"1e+15", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " / " + c.dia);
        QStringList lines = filledWith(QStringLiteral("x"));
        lines[1] = quoted({c.choice, c.dia, "0", "01", "0"});
        lines[qrt95::kFirstLevelLine - 1] = quoted({"150"});
        lines[qrt95::kFirstLevelLine] = quoted({""});
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        const QByteArray stored = job.bytes("VuvSyoki.d8e");
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->SyokiEndCom->isEnabled());
        EXPECT_EQ(f->AssetuCombo->isVisible(), c.asked);
        clickOn(f->SyokiEndCom);
        if (c.asked) {
            EXPECT_NE(syoki::syokiSetFrm(false), nullptr) << "the window ended";
            EXPECT_TRUE(f->AssetuCombo->isVisible());
        } else {
            EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << "the window did not end";
        }
        if (syoki::syokiSetFrm(false))
            syoki::syokiSetFrm(false)->Unload();
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << differingLines(job.bytes("VuvSyoki.d8e"), stored);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// A storey height of a floor in a form no entry writes is read as the calculations count it: 入力終了
// stays disabled where they count it as 0, the box shows it as stored, also once the level steps
// are entered past it by a click (the box then takes the entry); the height typed anew is the one
// edit written, every other item stays as the file held it.
TEST_F(SyokiByUser, AStoreyHeightCountedAsZeroIsNoHeightToFinishWith)
{
    qrt95::jobContext().EntryWork = 1;
    for (const char* form : kDamagedForms) {
        SCOPED_TRACE(form);
        const QString height = QString::fromUtf8(form);
        QStringList lines = filledWith(QStringLiteral("x"));
        lines[qrt95::kFirstFloorLine - 1] = quoted({"01", height + "-40+35"});
        lines[qrt95::kFirstLevelLine - 1] = quoted({"150"});
        lines[qrt95::kFirstLevelLine] = quoted({""});
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr);
        const bool counted = qrt95::StoreyHeight_Entered(height).orZero() > 0;
        EXPECT_EQ(f->SyokiEndCom->isEnabled(), counted);
        EXPECT_EQ(f->KaiText[1]->text(), height);
        EXPECT_TRUE(showsWhole(f->KaiText[1]));
        clickOn(f->ClGlText[1]);
        type("\r");
        ASSERT_EQ(focus(), f->ClGlText[2]);
        type("\r");   // the last step
        EXPECT_EQ(f->SyokiEndCom->isEnabled(), counted);
        EXPECT_EQ(focus(), counted ? static_cast<QWidget*>(f->SyokiEndCom) : f->KaiText[1]);
        clickOn(f->KaiText[1]);
        f->KaiText[1]->setText(QString());
        type("3200\r");
        ASSERT_EQ(qrt95::jobSettings().KaiHeight[1], "3200");
        ASSERT_EQ(focus(), f->ClGlText[1]);
        type("\r");   // the level steps as they stand
        ASSERT_EQ(focus(), f->ClGlText[2]);
        type("\r");
        ASSERT_TRUE(f->SyokiEndCom->isEnabled());
        clickOn(f->SyokiEndCom);
        lines[qrt95::kFirstFloorLine - 1] = quoted({"01", "3200-40+35"});
        lines << QString();
        const QByteArray want = vb::toCp932(lines.join("\r\n"));
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == want) << differingLines(job.bytes("VuvSyoki.d8e"), want);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// Damaged values stand whole in their boxes once the message naming them is closed: a level step
// "150mm", a storey height of twenty digits and one "x", each box wide enough for its text and
// the floor's lengths beside it, not over it.
static void expectDamagedValuesShownWhole(SyokiSetFrm* f)
{
    const auto& s = qrt95::jobSettings();
    const struct {
        vbui::TextBox* box;
        const QWidget* beside;
        QString stored;
    } boxes[] = {{f->KaiText[1], f->KaiL1L2Label[1], s.KaiHeight[1]},
                 {f->KaiText[2], f->KaiL1L2Label[2], s.KaiHeight[2]},
                 {f->ClGlText[1], f->ClGlLabel[1], s.KisoSyoki[1]}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.stored.toStdString());
        EXPECT_TRUE(b.box->isVisible());
        EXPECT_EQ(b.box->text(), b.stored);
        EXPECT_TRUE(showsWhole(b.box));
        EXPECT_FALSE(b.box->geometry().intersects(b.beside->geometry())) << "the label beside covers the box";
        EXPECT_TRUE(f->Picture1->rect().contains(b.box->geometry())) << "the box leaves the section";
    }
}

static void openWithDamagedValuesShown(const JobDir& job)
{
    QStringList lines = filledWith(QString());
    lines[1] = quoted({"0", "", "0", "02", "0"});
    lines[qrt95::kFirstFloorLine - 1] = quoted({"01", "12345678901234567890-40+35"});
    lines[qrt95::kFirstFloorLine] = quoted({"02", "x-40+35"});
    lines[qrt95::kFirstFloorLine + 1] = quoted({"R", "-+"});
    lines[qrt95::kFirstLevelLine - 1] = quoted({"150mm"});
    testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
    testsupport::dialogs().reset();
}

TEST_F(SyokiByUser, DamagedValuesStandWholeInTheirBoxes)
{
    qrt95::jobContext().EntryWork = 1;
    openWithDamagedValuesShown(job);
    testsupport::dialogs().answer(vbui::vbOK);
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(testsupport::dialogs().pending(), 0) << "the values named";
    expectDamagedValuesShownWhole(f);
    // a refused entry shows the stored value whole again
    clickOn(f->KaiText[2]);
    f->KaiText[2]->setText(QString());
    testsupport::dialogs().answer(vbui::vbOK);
    type("abc\r");
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    expectDamagedValuesShownWhole(f);
}

TEST_F(SyokiByUser, DamagedValuesStandWholeInTheirBoxesOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    qrt95::jobContext().EntryWork = 1;
    openWithDamagedValuesShown(job);
    testsupport::BoxesClosedByPointer real;
    vbui::DialogService* before = vbui::setDialogService(&real);
    SyokiSetFrm* f = open();
    vbui::setDialogService(before);
    ASSERT_NE(f, nullptr);
    testsupport::activate(f);
    testsupport::xSettle();
    EXPECT_EQ(real.shown, 1) << "the values named";
    EXPECT_TRUE(real.wrapped().isEmpty())
        << "the message breaks no line of its own: " << real.wrapped().join("|").toStdString();
    expectDamagedValuesShownWhole(f);
    testsupport::xShot(f, QStringLiteral("settings-damaged-values"));
}

// After an entry the calculator's Enter refused, with the message closed, the box has its stored
// value and the calculator stands open for it again: its keys go into the box, in a storey-height
// box (a height of 4) and a level-step box (a step of 2600). With real message boxes closed by
// the pointer on the X screen the focus they give back comes from the window system.
static void walkRefusedCalculatorEntries(SyokiSetFrm* f, const testsupport::UserInput& user)
{
    auto& s = qrt95::jobSettings();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (testsupport::xInput())
            testsupport::xSettle();
    };
    const auto key = [&](int k) {
        user.click(f->CalcCom[k], f->CalcCom[k]->rect().center());
        settle();
    };
    const auto refusedThenKeys = [&](vbui::TextBox* box, std::initializer_list<int> keys, const QString& stored,
                                     const QString& message) {
        user.click(box, QPoint(2, box->height() / 2));
        settle();
        ASSERT_TRUE(f->CalcPicture->isVisible());
        testsupport::BoxesClosedByPointer real;
        vbui::DialogService* before = nullptr;
        const size_t asked = testsupport::dialogs().records().size();
        if (user.real)
            before = vbui::setDialogService(&real);
        else
            testsupport::dialogs().answer(vbui::vbOK);
        for (int k : keys)
            key(k);
        key(16);
        if (user.real) {
            vbui::setDialogService(before);
            EXPECT_EQ(real.shown, 1) << "the refusal's message";
        } else {
            ASSERT_EQ(testsupport::dialogs().records().size(), asked + 1);
            EXPECT_EQ(testsupport::dialogs().last().text, message);
        }
        settle();
        EXPECT_EQ(box->text(), stored);
        EXPECT_TRUE(f->CalcPicture->isVisible()) << "the calculator is gone";
        EXPECT_EQ(f->CalcEntryBox(), box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // the keys where they stood go into the box, the refused entry not with them
        key(7);
        EXPECT_EQ(box->text(), "7");
        user.type(f, QStringLiteral("5"));
        settle();
        EXPECT_EQ(box->text(), "75");
        EXPECT_EQ(f->CalcDspCombo->currentText(), "75");
    };
    ASSERT_EQ(QApplication::focusWidget(), f->KaiText[1]);
    user.type(f, QStringLiteral("3000\r"));
    settle();
    ASSERT_EQ(s.KaiHeight[1], "3000");
    refusedThenKeys(f->KaiText[1], {4}, "3000", QStringLiteral("階高は100～10000の数値（mm）で入力して下さい。"));
    user.type(f, QStringLiteral("0\r"));   // 750
    settle();
    EXPECT_EQ(s.KaiHeight[1], "750");
    ASSERT_EQ(QApplication::focusWidget(), f->ClGlText[1]);
    refusedThenKeys(f->ClGlText[1], {2, 6, 0, 0}, "", QStringLiteral("CL-GLは0～2000の数値（mm）で入力して下さい。"));
    key(16);
    EXPECT_EQ(s.KisoSyoki[1], "75");
}

TEST_F(SyokiByUser, TheCalculatorStandsOpenAgainAfterARefusedEntry)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    typeCounts(f, "0", "01", "0");
    walkRefusedCalculatorEntries(f, {});
}

TEST_F(SyokiByUser, TheCalculatorStandsOpenAgainAfterARefusedEntryOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    testsupport::activate(f);
    typeCounts(f, "0", "01", "0");
    walkRefusedCalculatorEntries(f, {true});
    testsupport::xShot(f, QStringLiteral("settings-calculator-after-refusal"));
}

// A line of the file holding a value too many or too few (the first, the top floor's storey row,
// whose name the window gives from the counts, a row past the floors, a level step, line 33 and
// the last), opened in the settings window and ended with no edit: the file byte for byte as it was.
// The window's opening message names the line, also where it holds none of the values it names
// one by one (line 33 and the last: options). An item of a line not read takes no default (the last line's hook
// stays empty); where the window gives an item a value of its own all the same (the first line's
// SD390 choice and concrete class, line 33's options the panel's values), the window asks
// before writing the file over, naming the line; いいえ leaves the file and the window stays.
TEST_F(SyokiByUser, ALineNotReadWholeGoesBackAsStoredAtTheEnd)
{
    qrt95::jobContext().EntryWork = 1;
    const struct {
        int line;
        bool ends;
    } places[] = {{1, false}, {qrt95::kFirstFloorLine + 1, true}, {qrt95::kFirstFloorLine + 5, true}, {qrt95::kFirstLevelLine, true},
                  {qrt95::kSettingsLines - 2, false}, {qrt95::kSettingsLines, true}};
    for (const auto& place : places)
        for (const bool tooMany : {true, false}) {
            const std::string what = "line " + std::to_string(place.line) + (tooMany ? " a value too many" : " a value too few");
            QStringList lines = filledWith(QStringLiteral("x"));
            QString& l = lines[place.line - 1];
            l = tooMany ? l + QStringLiteral(",\"7\"") : l.contains(',') ? l.left(l.lastIndexOf(',')) : QStringLiteral("\"x\",\"\"");
            testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
            const QByteArray stored = job.bytes("VuvSyoki.d8e");
            testsupport::dialogs().reset();
            answerTheOpeningMessage();
            SyokiSetFrm* f = open();
            ASSERT_NE(f, nullptr) << what;
            ASSERT_FALSE(testsupport::dialogs().records().empty()) << what << ": no opening message";
            EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("(%1 行目を読めません)").arg(place.line)))
                << what << testsupport::dialogs().last().text.toStdString();
            ASSERT_TRUE(f->SyokiEndCom->isEnabled()) << what;
            if (!place.ends)
                testsupport::dialogs().answer(vbui::vbNo);
            clickOn(f->SyokiEndCom);
            const bool ended = !syoki::syokiSetFrm(false);
            EXPECT_EQ(ended, place.ends) << what;
            if (!ended) {
                EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("の %1 行目は値の数が違うため読めませんでした。").arg(place.line)))
                    << what << testsupport::dialogs().last().text.toStdString();
                f->Unload();
            }
            EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << what << "\n" << differingLines(job.bytes("VuvSyoki.d8e"), stored);
            EXPECT_EQ(testsupport::dialogs().pending(), 0) << what;
        }
}

// The two option items of the last lines as stored, opened in the settings window: the opening
// message names a form no choice writes, the hook's option is the one the column calculation
// makes of the item ("2x" counts as 0: always), 入力終了 with no edit leaves the file byte for
// byte, and a hook option changed writes its choice.
TEST_F(SyokiByUser, OptionItemsAsStoredAreShownAsCountedAndKeptUntilChanged)
{
    qrt95::jobContext().EntryWork = 1;
    const struct {
        const char* projection;
        const char* hook;
        bool hundred;      // the lean concrete's option (1)
        bool hookAlways;   // the hook's option (1)
        bool named;
    } cases[] = {
        {"100", "1", true, false, false}, {"50", "0", false, true, false}, {"100", "2", true, false, false},
        {"100", "-1", true, true, false}, {"80", "2x", false, true, true},  {"x", "1e+15", false, true, true},
        {"１００", "１", false, false, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.projection) + " / " + c.hook;
        QStringList lines = filledWith(QStringLiteral("1"));
        lines[qrt95::kSettingsLines - 2] = quoted({QString::fromUtf8(c.projection)});
        lines[qrt95::kSettingsLines - 1] = quoted({QString::fromUtf8(c.hook)});
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
        const QByteArray stored = job.bytes("VuvSyoki.d8e");
        testsupport::dialogs().reset();
        answerTheOpeningMessage();
        SyokiSetFrm* f = open();
        ASSERT_NE(f, nullptr) << what;
        QString opening;
        for (const testsupport::DialogRecord& r : testsupport::dialogs().records())
            opening += r.text;
        EXPECT_EQ(opening.contains(QStringLiteral("地中梁捨コンの出巾 ") + QString::fromUtf8(c.projection)),
                  c.named && QByteArray(c.projection) != "100" && QByteArray(c.projection) != "50")
            << what << opening.toStdString();
        EXPECT_EQ(opening.contains(QStringLiteral("柱筋頂上のフック ")), c.named && QByteArray(c.hook) != "１")
            << what << opening.toStdString();
        EXPECT_EQ(f->fBeamConHaba[1]->isChecked(), c.hundred) << what;
        EXPECT_EQ(f->OptBtnClmTopHukk[1]->isChecked(), c.hookAlways) << what;
        EXPECT_EQ(f->OptBtnClmTopHukk[2]->isChecked(), !c.hookAlways) << what;
        clickOn(f->SyokiEndCom);
        EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << what << ": the window ended";
        EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << what << "\n" << differingLines(job.bytes("VuvSyoki.d8e"), stored);
        // the hook's other option chosen: written as that choice writes it
        answerTheOpeningMessage();
        f = open();
        ASSERT_NE(f, nullptr) << what;
        clickOn(f->OptBtnClmTopHukk[c.hookAlways ? 2 : 1]);
        clickOn(f->SyokiEndCom);
        EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << what << ": the window ended";
        QStringList want = lines;
        want[qrt95::kSettingsLines - 1] = quoted({c.hookAlways ? QStringLiteral("1") : QStringLiteral("0")});
        EXPECT_TRUE(vb::fromCp932(job.bytes("VuvSyoki.d8e")).split("\r\n").mid(0, qrt95::kSettingsLines) == want)
            << what << "\n" << vb::fromCp932(job.bytes("VuvSyoki.d8e")).toStdString();
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << what;
    }
}

// A line not read whole (the first, the top floor's storey row, a row past the floors, the last)
// and an option changed in the window: 入力終了 asks before writing the file over, naming the
// line. いいえ leaves the file byte for byte and the window open; はい writes it afresh: the window
// opened again shows what it showed at はい, the next reading reads every line whole, holds the
// changed option, the storey row names its floor as the window does, and every line the damage
// and the change did not touch is as it was.
TEST_F(SyokiByUser, ADamagedLineIsWrittenOverOnlyOnTheUsersWord)
{
    qrt95::jobContext().EntryWork = 1;
    for (const int line : {1, qrt95::kFirstFloorLine + 1, qrt95::kFirstFloorLine + 5, qrt95::kSettingsLines})
        for (const bool tooMany : {true, false}) {
            const std::string what = "line " + std::to_string(line) + (tooMany ? " a value too many" : " a value too few");
            const QStringList whole = filledWith(QStringLiteral("x"));
            QStringList lines = whole;
            QString& l = lines[line - 1];
            l = tooMany ? l + QStringLiteral(",\"7\"") : l.contains(',') ? l.left(l.lastIndexOf(',')) : QStringLiteral("\"x\",\"\"");
            testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
            const QByteArray stored = job.bytes("VuvSyoki.d8e");
            testsupport::dialogs().reset();
            answerTheOpeningMessage();
            SyokiSetFrm* f = open();
            ASSERT_NE(f, nullptr) << what;
            ASSERT_FALSE(f->fBeamConHaba[1]->isChecked()) << what;   // "x": 50 mm
            clickOn(f->fBeamConHaba[1]);
            ASSERT_TRUE(f->SyokiEndCom->isEnabled()) << what;

            testsupport::dialogs().answer(vbui::vbNo);
            clickOn(f->SyokiEndCom);
            EXPECT_EQ(testsupport::dialogs().last().text.startsWith(
                          QStringLiteral("初期設定(VuvSyoki.d8e)の %1 行目は値の数が違うため読めませんでした。書き込むと").arg(line)),
                      true)
                << what << testsupport::dialogs().last().text.toStdString();
            ASSERT_NE(syoki::syokiSetFrm(false), nullptr) << what << ": the window stays";
            EXPECT_TRUE(job.bytes("VuvSyoki.d8e") == stored) << what << "\n" << differingLines(job.bytes("VuvSyoki.d8e"), stored);

            const QStringList onScreen = shownSettings(f);
            testsupport::dialogs().answer(vbui::vbYes);
            clickOn(f->SyokiEndCom);
            EXPECT_EQ(syoki::syokiSetFrm(false), nullptr) << what << ": the window ended";
            EXPECT_EQ(testsupport::dialogs().pending(), 0) << what;
            // the line written with the window's values: opened again, the window shows them
            answerTheOpeningMessage();
            SyokiSetFrm* again = open();
            ASSERT_NE(again, nullptr) << what;
            EXPECT_EQ(shownSettings(again).join(" | "), onScreen.join(" | ")) << what;
            again->Unload();
            EXPECT_EQ(testsupport::dialogs().pending(), 0) << what;
            qrt95::resetJobSettings();
            qrt95::VuvSyoki_Open();
            const qrt95::JobSettings& s = qrt95::jobSettings();
            EXPECT_TRUE(s.heldLines.empty()) << what << "\n" << differingLines(job.bytes("VuvSyoki.d8e"), stored);
            for (size_t n = 0; n < s.stored.size(); ++n) {
                EXPECT_TRUE(s.stored[n].present) << what << " item " << n;
            }
            EXPECT_EQ(s.KBemSuteHaba, QStringLiteral("100")) << what;
            const QStringList now = vb::fromCp932(job.bytes("VuvSyoki.d8e")).split("\r\n");
            ASSERT_EQ(now.size(), qrt95::kSettingsLines + 1) << what;   // each line with its line end
            if (line == qrt95::kFirstFloorLine + 1) {
                EXPECT_TRUE(now[line - 1].startsWith(QStringLiteral("\"R\","))) << what << " " << now[line - 1].toStdString();
            }
            // (with the first line's lengths taken anew, a storey row whose lap follows them is
            // written with the lengths it reads as, as after an edit of those lengths)
            const bool rowsFollow = line == 1;
            for (int k = 1; k <= qrt95::kSettingsLines; ++k)
                if (k != line && k != qrt95::kSettingsLines - 1
                    && !(rowsFollow && k >= qrt95::kFirstFloorLine && k < qrt95::kFirstLevelLine)) {
                    EXPECT_EQ(now[k - 1], whole[k - 1]) << what << " line " << k;
                }
        }
}
