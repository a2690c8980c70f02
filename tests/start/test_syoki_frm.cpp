// The settings window driven through its handlers as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/screen.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_env.h"
#include "start/syoki_set_frm.h"
#include "test_syoki_draw.h"
#include "test_syoki_util.h"

using namespace syoki_test;
using syoki::SyokiSetFrm;

namespace {

// Tests call the window's handlers directly and then look at three places: the shared job record,
// the files in the job folder and the recorded message boxes. Message boxes are answered from a
// queue, so a test has to queue its answer before the call that opens the box.
class SyokiFrm : public testsupport::UiTest {
protected:
    JobDir job;
    // Counts calls of the end-of-program hook, so a suspend can be tested without the test process
    // ending.
    int ended = 0;

    void SetUp() override
    {
        // The hook captures this fixture, so it has to be set anew for each test before a window
        // can call it.
        SyokiSetFrm::EndProgramHook() = [this] { ++ended; };
        registerStandInStartWindow();
        qrt95::clearStepWindows();   // no next-step window: the finish returns to the start window
    }
    // The records pile up over a test until dialogs().reset() is called, so expected sizes count
    // the earlier boxes too.
    static const std::vector<testsupport::DialogRecord>& boxes() { return testsupport::dialogs().records(); }

    SyokiSetFrm* open() { return openSettingsWindow(); }
    // The handler takes the key code by reference and may change it. The change is lost here; a
    // test that wants to see it calls Count_KeyPress with its own variable.
    static void key(SyokiSetFrm* f, int box, int ascii)
    {
        int a = ascii;
        f->Count_KeyPress(box, a);
    }
    // Enters basement, ground and penthouse counts in that order, each committed with Enter (13).
    // The section is built once all three are stored, so the floor boxes can be used after this
    // call.
    static void typeCounts(SyokiSetFrm* f, const QString& b, const QString& g, const QString& t)
    {
        f->TikaCombo()->setEditText(b);
        key(f, 0, 13);
        f->TijoCombo()->setEditText(g);
        key(f, 1, 13);
        f->ToyaCombo()->setEditText(t);
        key(f, 2, 13);
    }
    // The box gets the focus before its text is set, as with a user; the calculator and the
    // per-floor length boxes also work on the floor whose box was last in use.
    static void enterHeight(SyokiSetFrm* f, int i, const QString& h)
    {
        f->SetFocusTo(f->KaiText[i]);
        f->KaiText[i]->setText(h);
        int a = 13;
        f->KaiText_KeyPress(i, a);
    }
    // A step goes into KisoSyoki under the same index k. An empty text is accepted as well and
    // moves on.
    static void enterStep(SyokiSetFrm* f, int k, const QString& v)
    {
        f->SetFocusTo(f->ClGlText[k]);
        f->ClGlText[k]->setText(v);
        int a = 13;
        f->ClGlText_KeyPress(k, a);
    }
};

} // namespace

TEST_F(SyokiFrm, NewJobOpensWithTheDefaults)
{
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    // A reference to the shared record, so it shows later changes made by the window without being
    // fetched again.
    const auto& s = qrt95::jobSettings();
    EXPECT_EQ(f->windowTitle(), "zize初期設定 工事名(TEST)");
    EXPECT_TRUE(f->SasihikiOpt[1]->isChecked());
    EXPECT_EQ(s.KataSasihiki, "1");
    EXPECT_TRUE(f->tekkinYnOpt[1]->isChecked());
    EXPECT_EQ(s.TekkinInpSw, "1");
    EXPECT_EQ(f->TekkinRituCombo->currentText(), "4");
    EXPECT_EQ(f->LCombo[1]->currentText(), "40");
    EXPECT_EQ(f->LCombo[2]->currentText(), "35");
    EXPECT_EQ(f->LCombo[3]->currentText(), "20");
    EXPECT_EQ(f->dmCombo[1]->currentText(), "40");
    EXPECT_EQ(f->dmCombo[2]->currentText(), "35");
    EXPECT_EQ(f->dmCombo[3]->currentText(), "20");
    EXPECT_TRUE(f->AssetuOpt[0]->isChecked());
    EXPECT_TRUE(f->AssetuCombo->isHidden());
    EXPECT_TRUE(f->KuiYnOpt[0]->isChecked());
    EXPECT_TRUE(f->ComboSD390->isHidden());
    EXPECT_EQ(s.SD390Dia, "0");
    EXPECT_TRUE(f->ClmHoopBTN[1]->isChecked());
    EXPECT_EQ(s.ClmHoopRitu, "1.5");   // the option's handling ran, so a finish writes it
    EXPECT_EQ(s.WallBeamSw, "上伸長下ｱﾝｶｰ");
    EXPECT_EQ(s.PassSlabSpec, "1/2");
    EXPECT_TRUE(f->fBeamConHaba[1]->isChecked());
    EXPECT_TRUE(f->OptBtnClmTopHukk[1]->isChecked());
    // With no stored counts the three boxes are open and empty; reopening a finished job locks
    // them instead.
    for (auto* c : f->CountCombo) {
        EXPECT_TRUE(c->isEnabled());
        EXPECT_TRUE(c->currentText().isEmpty());
    }
    EXPECT_FALSE(f->SyokiEndCom->isEnabled());
    EXPECT_TRUE(f->ComOption->isEnabled());
    EXPECT_EQ(f->focused(), f->TekkinRituCombo);
    // Opening fills the record with defaults but leaves the job folder as it was.
    EXPECT_FALSE(job.exists("VuvSyoki.d8e"));
    // The floor boxes stay hidden until the counts say how many are needed.
    for (int i = 0; i <= 26; ++i)
        EXPECT_TRUE(f->KaiText[i]->isHidden());
}

TEST_F(SyokiFrm, WindowStandsAtTheKeptLeftEdgeOrCentred)
{
    qrt95::runState().FrmLeftSave = 1500;
    // The position is worked out when the window opens, which is why it is unloaded before the
    // second case. A kept left edge of 0 counts as none and centres the window.
    SyokiSetFrm* f = open();
    EXPECT_NEAR(f->Left(), 1500, 15);
    EXPECT_NEAR(f->Top(), 0, 15);
    f->Unload();
    qrt95::runState().FrmLeftSave = 0;
    f = open();
    EXPECT_NEAR(f->Left(), (vbui::Screen::Width() - f->Width()) / 2, 15);
}

TEST_F(SyokiFrm, FloorCountsBuildTheSection)
{
    SyokiSetFrm* f = open();
    // 3 + 10 + 2 gives 15 floors. The names run one further, since the roof also gets one.
    typeCounts(f, "3", "10", "2");
    const auto& s = qrt95::jobSettings();
    EXPECT_EQ(f->KaiCount, 15);
    const char* names[] = {"", "B3", "B2", "B1", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "P1", "P2", "PR"};
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(s.KaiName[n], names[n]) << n;
    for (int n = 1; n <= 15; ++n)
        EXPECT_FALSE(f->KaiText[n]->isHidden()) << n;
    // The roof row has a name but no height to enter, so its box stays hidden.
    EXPECT_TRUE(f->KaiText[16]->isHidden());
    EXPECT_EQ(f->focused(), f->KaiText[1]);
    const vbui::RecordingSurface rec = drawnSection(f);
    // Layers are counted from 00 and include the roof line, hence 17 for 15 floors, while the
    // floor names number 16.
    EXPECT_EQ(textsEndingWith(rec, "層"), 17);   // 00層 .. 16層
    EXPECT_EQ(textsEndingWith(rec, "階"), 16);
    // the ground line lies three pitches above the bottom line
    const double H = f->Picture1->Height();
    // The height is divided into floors + 4 pitches, 15 + 4 = 19, and the section is centred. With
    // a height of 1900 a pitch is 100, the bottom line lies at 950 + 750 = 1700 and the ground
    // line, above three basements, at 1400.
    const double P = H / 19;
    const double bottom = H / 2 + 15 * P / 2;
    bool ground = false;
    // The v values are x1, y1, x2, y2. Equal y values make the line horizontal, and x2 > x1 leaves
    // out one without length.
    for (const auto& p : rec.ofKind(vbui::Primitive::Line))
        if (p.color == 0x00FFFF && p.v[1] == p.v[3] && std::abs(p.v[1] - (bottom - 3 * P)) < 0.5 && p.v[2] > p.v[0])
            ground = true;
    EXPECT_TRUE(ground);
}

TEST_F(SyokiFrm, CountsOverTwentyFiveAreRefused)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    f->TikaCombo()->setEditText("3");
    key(f, 0, 13);
    f->TijoCombo()->setEditText("22");
    key(f, 1, 13);
    // 3 + 22 is exactly 25, the largest total accepted.
    EXPECT_EQ(s.TijoSu, "22");
    // typing 1 in the penthouse box: 3 + 22 + 1 exceeds 25, the digit is only typed
    int a = '1';
    // Called directly and not through key(), because the key code is checked after the call.
    f->Count_KeyPress(2, a);
    EXPECT_EQ(a, '1');
    EXPECT_TRUE(s.ToyaSu.isEmpty());
    f->ToyaCombo()->setEditText("1");
    // Enter on a penthouse count that does not fit puts 0 in its place, so the total stays at 25
    // and the section can still be built.
    key(f, 2, 13);   // replaced by 0 and accepted
    EXPECT_EQ(s.ToyaSu, "0");
    EXPECT_EQ(f->KaiCount, 25);
    // The roof row comes after the 25th floor, so the names need index 26. Without a penthouse the
    // roof is called R, with one PR.
    EXPECT_EQ(s.KaiName[26], "R");
    // a list choice that passes 25 is not kept
    f->TijoCombo()->setEditText("23");
    // 3 + 23 + 0 = 26. A choice from the list is taken back altogether, both in the box and in the
    // record, unlike the typed penthouse count above.
    f->Count_Click(1);
    EXPECT_TRUE(s.TijoSu.isEmpty());
    EXPECT_TRUE(f->TijoCombo()->currentText().isEmpty());
}

TEST_F(SyokiFrm, EntryChecksKeepThePreviousValue)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    // each refusal answers at once with what the box takes
    auto refused = [](const QString& text, const QString& title) {
        ASSERT_FALSE(boxes().empty()) << text.toStdString();
        EXPECT_EQ(boxes().back().text, text);
        EXPECT_EQ(boxes().back().title, title);
        EXPECT_EQ(boxes().back().style, vbui::vbOKOnly | vbui::vbExclamation);
        testsupport::dialogs().reset();
    };
    typeCounts(f, "0", "3", "0");
    enterHeight(f, 1, "3500");
    EXPECT_EQ(s.KaiHeight[1], "3500");
    EXPECT_EQ(f->focused(), f->KaiText[2]);
    EXPECT_TRUE(boxes().empty());
    // below 100 or above 99999: emptied, stored height and focus unchanged
    for (const char* h : {"99", "100000"}) {
        testsupport::dialogs().answer(vbui::vbOK);
        enterHeight(f, 2, h);
        refused("階高は100～99999の数値（mm）で入力して下さい。", "階高入力");
        EXPECT_TRUE(f->KaiText[2]->text().isEmpty()) << h;
        EXPECT_TRUE(s.KaiHeight[2].isEmpty()) << h;
        EXPECT_EQ(f->focused(), f->KaiText[2]) << h;
    }
    // an empty entry repeats the floor below
    enterHeight(f, 2, "");
    EXPECT_EQ(s.KaiHeight[2], "3500");
    // foundation L1: 10 refused, 60 refused, 55 accepted
    f->SetFocusTo(f->LCombo[1]);
    // Both limits are exclusive for the foundation, so 10 and 60 themselves are refused. After a
    // refusal the record still holds the default 40.
    for (auto [text, stored] : {std::pair{"10", "40"}, {"60", "40"}, {"55", "55"}}) {
        const bool refuse = QLatin1String(text) != QLatin1String("55");
        if (refuse)
            testsupport::dialogs().answer(vbui::vbOK);
        f->LCombo[1]->setEditText(text);
        int a = 13;
        f->LCombo_KeyPress(1, a);
        EXPECT_EQ(s.Syoki_L1, stored) << text;
        if (refuse) {
            refused("L1は10を超え60未満の数値（d）で入力して下さい。", "L1入力");
            EXPECT_EQ(f->focused(), f->LCombo[1]) << text;
        }
    }
    EXPECT_TRUE(boxes().empty());
    // level step over 3000 typed: emptied, nothing stored
    enterHeight(f, 3, "3000");
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    testsupport::dialogs().answer(vbui::vbOK);
    enterStep(f, 1, "3500");
    refused("CL-GLは0～3000の数値（mm）で入力して下さい。", "CL-GL入力");
    EXPECT_TRUE(s.KisoSyoki[1].isEmpty());
    EXPECT_TRUE(f->ClGlText[1]->text().isEmpty());
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    // per-floor L1 55 with Enter is refused
    f->SetFocusTo(f->KaiText[1]);
    f->SetFocusTo(f->EachKaiL1Combo);
    // 55 was fine for the foundation just above, but a single floor takes 10 to 50 at most.
    f->EachKaiL1Combo->setEditText("55");
    testsupport::dialogs().answer(vbui::vbOK);
    int a = 13;
    f->EachKai_KeyPress(1, a);
    refused("L1は10～50の数値（d）で入力して下さい。", "L1入力");
    EXPECT_TRUE(f->EachKaiL1Combo->currentText().isEmpty());
    // The floor keeps its 40 although the foundation L1 has become 55 in the meantime.
    EXPECT_EQ(s.KaiL1[1], "40");
    EXPECT_EQ(f->focused(), f->EachKaiL1Combo);
}

// The length boxes share one refusal: each names its own length.
TEST_F(SyokiFrm, EveryLengthBoxSaysWhatItTakes)
{
    SyokiSetFrm* f = open();
    typeCounts(f, "0", "2", "0");
    enterHeight(f, 1, "3500");
    // One row per box: name marks a failure, and enter calls the handler with the key code by
    // reference, as the handlers expect.
    struct Case {
        const char* name;
        vbui::ComboBox* box;
        std::function<void(int&)> enter;
        QString text, title;
    };
    const QString foundation = QStringLiteral("は10を超え60未満の数値（d）で入力して下さい。");
    const QString floor = QStringLiteral("は10～50の数値（d）で入力して下さい。");
    std::vector<Case> cases;
    // The lambdas capture i by value, since they run after this loop has ended.
    for (int i = 1; i <= 3; ++i) {
        const QString l = QStringLiteral("L") + QString::number(i);
        cases.push_back({"foundation", f->LCombo[i], [f, i](int& a) { f->LCombo_KeyPress(i, a); }, l + foundation,
                         l + "入力"});
        cases.push_back({"ground slab", f->dmCombo[i], [f, i](int& a) { f->dmCombo_KeyPress(i, a); }, l + foundation,
                         l + "入力"});
    }
    cases.push_back({"floor", f->EachKaiL2Combo, [f](int& a) { f->EachKai_KeyPress(2, a); }, "L2" + floor, "L2入力"});
    for (const Case& c : cases) {
        // The per-floor box needs a floor to work on, so one is picked through its height box
        // first.
        if (c.box == f->EachKaiL2Combo)
            f->SetFocusTo(f->KaiText[1]);
        f->SetFocusTo(c.box);
        // 70 lies outside both ranges, 10 to 60 for foundation and ground slab and 10 to 50 for a
        // floor, so one value serves every case.
        c.box->setEditText("70");
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        int a = 13;
        c.enter(a);
        ASSERT_EQ(boxes().size(), 1u) << c.name << " " << c.title.toStdString();
        EXPECT_EQ(boxes()[0].text, c.text) << c.name;
        EXPECT_EQ(boxes()[0].title, c.title) << c.name;
        EXPECT_EQ(f->focused(), c.box) << c.name << " " << c.title.toStdString();
    }
}

TEST_F(SyokiFrm, CalculatorCommitsHeightsAndSteps)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    // 1 + 03 + 0 gives four floors, so four heights have to be entered before the level steps
    // begin.
    typeCounts(f, "1", "03", "0");
    f->SetFocusTo(f->KaiText[1]);
    EXPECT_FALSE(f->CalcPicture->isHidden());
    // Keys 0 to 9 append their digit, 16 commits the text to the box in use and 17 takes off the
    // last character.
    for (int k : {3, 0, 0, 0})
        f->CalcCom_Click(k);
    EXPECT_EQ(f->CalcDspCombo->currentText(), "3000");
    f->CalcCom_Click(16);
    EXPECT_EQ(s.KaiHeight[1], "3000");
    EXPECT_EQ(f->focused(), f->KaiText[2]);
    // an empty entry repeats the floor below; 5 is refused
    f->CalcCom_Click(16);
    EXPECT_EQ(s.KaiHeight[2], "3000");
    // The calculator has its own upper limit: 10000 for a height against 99999 when typed. The
    // lower limit of 100 is the same.
    f->CalcCom_Click(5);
    testsupport::dialogs().answer(vbui::vbOK);
    f->CalcCom_Click(16);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "階高は100～10000の数値（mm）で入力して下さい。");
    EXPECT_EQ(boxes()[0].title, "階高入力");
    EXPECT_TRUE(s.KaiHeight[3].isEmpty());
    EXPECT_EQ(f->focused(), f->KaiText[3]);
    // Takes off the refused 5, which the calculator still holds.
    f->CalcCom_Click(17);
    enterHeight(f, 3, "3200");
    enterHeight(f, 4, "3200");
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    EXPECT_FALSE(f->ClGlText[1]->isHidden());
    // 1200 through the keys: step 2 gets its mark and the focus
    for (int k : {1, 2, 0, 0})
        f->CalcCom_Click(k);
    f->CalcCom_Click(16);
    EXPECT_EQ(s.KisoSyoki[1], "1200");
    EXPECT_EQ(f->focused(), f->ClGlText[2]);
    EXPECT_FALSE(f->ClGlText[2]->isHidden());
    // 2500 through the calculator is refused, typed it is accepted
    for (int k : {2, 5, 0, 0})
        f->CalcCom_Click(k);
    testsupport::dialogs().answer(vbui::vbOK);
    f->CalcCom_Click(16);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "CL-GLは0～2000の数値（mm）で入力して下さい。");
    EXPECT_TRUE(s.KisoSyoki[2].isEmpty());
    EXPECT_EQ(f->focused(), f->ClGlText[2]);
    enterStep(f, 2, "2500");
    EXPECT_EQ(s.KisoSyoki[2], "2500");
    // 0 is a real step and is stored as such, while an empty entry leaves the layer without one.
    enterStep(f, 3, "0");
    // layers up to 1 + 3 + 1 = 5 take a step
    EXPECT_EQ(f->focused(), f->ClGlText[4]);
    enterStep(f, 4, "");
    enterStep(f, 5, "");
    // After the last layer there is nothing left to enter, so the focus goes to the finish button,
    // which is enabled by now.
    EXPECT_EQ(f->focused(), f->SyokiEndCom);
    EXPECT_TRUE(f->SyokiEndCom->isEnabled());
}

TEST_F(SyokiFrm, CalculatorRefusesALevelStepItCannotEvaluate)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    typeCounts(f, "0", "01", "0");
    enterHeight(f, 1, "3000");
    ASSERT_EQ(f->focused(), f->ClGlText[1]);
    // A text ending in an operator has no value, so it gets the message about digits and not the
    // one about the range.
    f->CalcDspCombo->setEditText("300/");
    testsupport::dialogs().answer(vbui::vbOK);
    f->CalcCom_Click(16);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "CL-GLは数字（mm）で入力して下さい。");
    EXPECT_TRUE(s.KisoSyoki[1].isEmpty());
    EXPECT_TRUE(f->ClGlText[1]->text().isEmpty());
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    EXPECT_EQ(syoki::CalcTextRef(), "300/");   // kept for correction
    // Removes just the slash. The remaining 300 can then be committed without typing it again, and
    // no further box opens.
    f->CalcCom_Click(17);
    f->CalcCom_Click(16);
    EXPECT_EQ(s.KisoSyoki[1], "300");
}

TEST_F(SyokiFrm, FinishWritesWhatWasEnteredAndReadsBack)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    // conditions
    f->SasihikiOpt_Click(2);
    f->TekkinRituCombo->setEditText("6");
    int a = 13;
    f->TekkinRituCombo_KeyPress(a);
    EXPECT_EQ(f->focused(), f->dmCombo[1]);
    // Enter leads through the three ground slab lengths and then on to the foundation lengths.
    f->dmCombo[1]->setEditText("45");
    a = 13;
    f->dmCombo_KeyPress(1, a);
    f->dmCombo[2]->setEditText("40");
    a = 13;
    f->dmCombo_KeyPress(2, a);
    f->dmCombo[3]->setEditText("25");
    a = 13;
    f->dmCombo_KeyPress(3, a);
    EXPECT_EQ(f->focused(), f->LCombo[1]);
    // The foundation L3 box was not touched: entering 25 for the ground slab carried over to it
    // from the default 20.
    EXPECT_EQ(s.Syoki_L3, "25");
    f->KuiYnOpt_Click(1);
    EXPECT_EQ(f->ComboSD390->currentText(), "29φ以上");
    // The list shows a text, but the record takes just the digits: "32φ以上" is stored as "32".
    f->ComboSD390->setEditText("32φ以上");
    a = 13;
    f->ComboSD390_KeyPress(a);
    EXPECT_EQ(s.SD390Dia, "32");
    f->AssetuOpt_Click(2);
    EXPECT_EQ(f->AssetuCombo->currentText(), "19");
    EXPECT_EQ(f->AssetuCombo->count(), 6);
    // options panel
    f->ComOption_Click();
    EXPECT_FALSE(f->OptPicture->isHidden());
    EXPECT_FALSE(f->KozoFrame->isEnabled());
    f->WallBeamBTN_Click(2);
    f->PassSlabBTN_Click(1);
    // A real click, so the button's own signal has to reach the handler; the neighbouring calls go
    // to the handlers directly.
    f->BeamHukuBTN[1]->click();
    EXPECT_EQ(f->focused(), f->BeamHukuBTNCombo);
    // The d is for display: "25d" is stored as "25" and gets its d back when the job is reopened.
    f->BeamHukuBTNCombo->setEditText("25d");
    f->BeamHukuBTNCombo_Commit();
    EXPECT_EQ(s.BeamHukuSpec, "25");
    f->cSlabCombo[0]->setEditText("10+13");
    f->cSlab_Commit(0);
    f->cSlabCombo[1]->setEditText("2+1");
    f->cSlab_Commit(1);
    // These two options supply the writer's flags. The second choice of each ends up in the file
    // as "50" and "1".
    f->fBeamConHaba[2]->click();
    f->OptBtnClmTopHukk[2]->click();
    f->OptEndCom_Click();
    EXPECT_TRUE(f->OptPicture->isHidden());
    EXPECT_EQ(f->focused(), f->TekkinRituCombo);
    // floors
    typeCounts(f, "1", "02", "1");
    enterHeight(f, 1, "4000");
    f->SetFocusTo(f->KaiText[2]);
    // The height is typed but not yet committed while the lengths are entered. Enter in the L2 box
    // returns to the height box, and Enter there stores the 3500.
    f->KaiText[2]->setText("3500");
    f->SetFocusTo(f->EachKaiL1Combo);
    f->EachKaiL1Combo->setEditText("45");
    a = 13;
    f->EachKai_KeyPress(1, a);
    f->EachKaiL2Combo->setEditText("40");
    a = 13;
    f->EachKai_KeyPress(2, a);
    EXPECT_EQ(f->KaiL1L2Label[2]->Caption(), "(L1=45d L2=40d)");
    EXPECT_EQ(f->focused(), f->KaiText[2]);
    a = 13;
    f->KaiText_KeyPress(2, a);
    enterHeight(f, 3, "3500");
    enterHeight(f, 4, "2800");
    enterStep(f, 1, "300");
    enterStep(f, 2, "0");
    enterStep(f, 3, "");
    EXPECT_EQ(f->focused(), f->ClGlText[4]);
    enterStep(f, 4, "");   // 1 + 2 + 1: the last layer with a step
    ASSERT_EQ(f->focused(), f->SyokiEndCom);

    // what was entered, taken before the window hands over: the window shown next may clear
    // the shared record and the job when it activates
    const qrt95::JobSettings entered = s;
    // Also a copy. It is put back before the file is read, so that the reader works on the same
    // job.
    const qrt95::JobContext job0 = qrt95::jobContext();
    // Yes answers the first-pass confirmation, OK the message before the return to the start
    // window.
    testsupport::dialogs().answer(vbui::vbYes).answer(vbui::vbOK);
    f->SyokiEndCom_Click();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "初期設定確認");
    ASSERT_TRUE(job.exists("VuvSyoki.d8e"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 1);
    EXPECT_TRUE(job.text("tytle.d8e").startsWith("\"TEST\""));
    // no grid-line window in this build: the start window comes back after saying so
    EXPECT_NE(vbui::Forms::find("QRT95StartFrm"), nullptr);
    // With false the call returns the window if there is one and creates none, so null means that
    // it is gone.
    EXPECT_EQ(syoki::syokiSetFrm(false), nullptr);

    qrt95::jobContext() = job0;
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const auto& r = qrt95::jobSettings();
    EXPECT_EQ(r.KataSasihiki, "2");
    EXPECT_EQ(r.TekkinRitu, "6");
    EXPECT_EQ(r.Syoki_dmL1, "45");
    EXPECT_EQ(r.Syoki_dmL2, "40");
    EXPECT_EQ(r.Syoki_dmL3, "25");
    EXPECT_EQ(r.Syoki_L3, "25");
    EXPECT_EQ(r.SD390Dia, "32");
    EXPECT_EQ(r.AssetuSpec, "2");
    EXPECT_EQ(r.Syoki2_2, "19");   // shown in the box, taken over by the finish
    EXPECT_EQ(r.TikaSu, "1");
    EXPECT_EQ(r.TijoSu, "02");
    EXPECT_EQ(r.ToyaSu, "1");
    const char* names[] = {"", "B1", "01", "02", "P1", "PR"};
    const char* heights[] = {"", "4000", "3500", "3500", "2800", ""};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(r.KaiName[i], names[i]) << i;
        EXPECT_EQ(r.KaiHeight[i], heights[i]) << i;
        // The roof row is left out of this comparison, because its empty lengths are replaced when
        // the file is read.
        if (i <= 4) {
            EXPECT_EQ(r.KaiL1[i], entered.KaiL1[i]) << i;
            EXPECT_EQ(r.KaiL2[i], entered.KaiL2[i]) << i;
        }
    }
    EXPECT_EQ(r.KaiL1[5], "40");   // a row past the floors reads with the foundation lengths
    EXPECT_EQ(r.KaiL1[2], "45");
    EXPECT_EQ(r.KaiL2[2], "40");
    EXPECT_EQ(r.KisoSyoki[1], "300");
    EXPECT_EQ(r.KisoSyoki[2], "0");
    EXPECT_EQ(r.KisoSyoki[3], "");
    EXPECT_EQ(r.ClmHoopRitu, "1.5");   // the default option, never clicked
    EXPECT_EQ(r.WallBeamSw, "上伸長下伸長");
    EXPECT_EQ(r.PassSlabSpec, "10d150");
    EXPECT_EQ(r.BeamHukuSpec, "25");
    EXPECT_EQ(r.cSlabBotKei, "10+13");
    EXPECT_EQ(r.cSlabBotHon, "2+1");
    EXPECT_EQ(r.KBemSuteHaba, "50");
    EXPECT_EQ(r.ClmTopHook, "1");

    // reopening the job shows what was written, with the counts fixed
    QCoreApplication::processEvents();
    qrt95::jobContext().EntryWork = 1;
    SyokiSetFrm* g = open();
    // A new window is expected. From here on f serves for comparison at most, as its window has
    // been closed.
    ASSERT_NE(g, f);
    EXPECT_FALSE(g->TikaCombo()->isEnabled());
    EXPECT_EQ(g->TijoCombo()->currentText(), "02");
    EXPECT_TRUE(g->SyokiEndCom->isEnabled());
    EXPECT_EQ(g->ComboSD390->currentText(), "32φ以上");
    EXPECT_TRUE(g->AssetuOpt[2]->isChecked());
    EXPECT_EQ(g->AssetuCombo->currentText(), "19");
    EXPECT_TRUE(g->WallBeamBTN[2]->isChecked());
    EXPECT_EQ(g->BeamHukuBTNCombo->currentText(), "25d");
    EXPECT_TRUE(g->fBeamConHaba[2]->isChecked());
    EXPECT_TRUE(g->OptBtnClmTopHukk[2]->isChecked());
    EXPECT_EQ(g->KaiText[2]->text(), "3500");
    EXPECT_EQ(g->KaiL1L2Label[2]->Caption(), "(L1=45d L2=40d)");
}

TEST_F(SyokiFrm, CountsStoredByTheLeftArrowGetTheirFloorNames)
{
    SyokiSetFrm* f = open();
    // the Left arrow stores each count; the section follows once all three stand
    f->ToyaCombo()->setEditText("1");
    f->Count_KeyDown(2, vbui::vbKeyLeft);
    f->TijoCombo()->setEditText("2");
    f->Count_KeyDown(1, vbui::vbKeyLeft);
    // Two of three counts are stored, so there is no section yet. The third makes 1 + 2 + 1 = 4
    // floors, which shows boxes 1 to 4.
    EXPECT_TRUE(f->KaiText[1]->isHidden());
    f->TikaCombo()->setEditText("1");
    f->Count_KeyDown(0, vbui::vbKeyLeft);
    EXPECT_FALSE(f->KaiText[4]->isHidden());
    EXPECT_TRUE(f->KaiText[5]->isHidden());
    f->OptEndCom_Click();   // enables 入力終了
    testsupport::dialogs().answer(vbui::vbYes).answer(vbui::vbOK);
    // No height has been entered. The finish writes the file all the same, and the names have to
    // be in it.
    f->SyokiEndCom_Click();
    ASSERT_TRUE(job.exists("VuvSyoki.d8e"));
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const auto& r = qrt95::jobSettings();
    const char* names[] = {"", "B1", "01", "02", "P1", "PR"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(r.KaiName[i], names[i]) << i;
}

TEST_F(SyokiFrm, DecliningTheFirstPassConfirmationWritesNothing)
{
    SyokiSetFrm* f = open();
    // Zero floors are allowed. There is no height to enter, so the focus goes straight to the
    // first level step.
    typeCounts(f, "0", "0", "0");
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    testsupport::dialogs().answer(vbui::vbNo);
    f->SyokiEndCom_Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(job.exists("VuvSyoki.d8e"));
    // Declining opens the counts for correction and puts the focus on the first of them, with the
    // window still in place.
    EXPECT_EQ(f->KaisuOpenFlag, 1);
    EXPECT_EQ(f->focused(), f->TikaCombo());
    EXPECT_EQ(syoki::syokiSetFrm(false), f);
}

TEST_F(SyokiFrm, FinishStopsAtAMissingCountOrDiameter)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    // Set without Enter: the finish takes over the pending text itself, then stops at the next
    // count that is empty.
    f->TikaCombo()->setEditText("1");
    f->SyokiEndCom_Click();
    EXPECT_EQ(s.TikaSu, "1");
    EXPECT_EQ(f->focused(), f->TijoCombo());
    f->TijoCombo()->setEditText("02");
    f->ToyaCombo()->setEditText("0");
    // This welding choice needs a diameter, so an emptied box holds up the finish.
    f->AssetuOpt_Click(1);
    f->AssetuCombo->setEditText("");
    f->SyokiEndCom_Click();
    EXPECT_EQ(f->focused(), f->AssetuCombo);
    // Both stops are silent: the focus alone shows what is absent.
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(job.exists("VuvSyoki.d8e"));
}

TEST_F(SyokiFrm, SuspendWritesTheMarkerAndActivationConsumesIt)
{
    SyokiSetFrm* f = open();
    // The marker stores the progress step after the code, so it is fixed here for the text
    // expected below.
    qrt95::jobContext().SinkouStep = 0;
    typeCounts(f, "0", "02", "0");
    testsupport::dialogs().answer(vbui::vbOK);
    f->SyokiEscCom_Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "中断します。");
    EXPECT_EQ(job.text("StrStop.d8e"), "\"01*00+000\",0,0\r\n");
    // A suspend leaves the settings file unwritten, so the counts typed above are not there after
    // resuming.
    EXPECT_FALSE(job.exists("VuvSyoki.d8e"));
    EXPECT_EQ(ended, 1);
    EXPECT_NE(vbui::Forms::find("QRT95StartFrm"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(syoki::syokiSetFrm(false), nullptr);

    // the resumed window deletes the marker as it opens, and starts from the file (none)
    qrt95::jobContext().ResumeCode = "01*00+000";
    SyokiSetFrm* g = open();
    EXPECT_FALSE(job.exists("StrStop.d8e"));
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_TRUE(g->TijoCombo()->currentText().isEmpty());
}

TEST_F(SyokiFrm, SuspendCancelledReturnsToTheWindowWithItsEntries)
{
    SyokiSetFrm* f = open();
    typeCounts(f, "0", "02", "0");
    testsupport::dialogs().answer(vbui::vbCancel);   // also what Esc on the box answers
    // Goes through the real button with a point inside it, so the click has to reach the suspend
    // handler by its signal.
    testsupport::click(f->SyokiEscCom, QPoint(5, 5));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "中断します。");
    EXPECT_FALSE(job.exists("StrStop.d8e"));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(vbui::Forms::find("QRT95StartFrm"), nullptr);
    // Anything the cancelled suspend might have posted runs first; the same window must still be
    // there afterwards.
    QCoreApplication::processEvents();
    ASSERT_EQ(syoki::syokiSetFrm(false), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->TijoCombo()->currentText(), "02");
}

TEST_F(SyokiFrm, DamagedFileOpensWithDefaultsAndIsNotRewritten)
{
    // The file breaks off after three lines. Its ground count of 99 is beyond 25, its welding
    // option is 7 and its first floor has "abc" for a height.
    const QString damaged = "\"9\",\"x\",\"1\",\"\",\"\",\"\",\"\",\"\"\r\n\"7\",\"\",\"2\",\"99\",\"1\"\r\n\"B1\",\"abc-+\"\r\n";
    job.put("VuvSyoki.d8e", damaged);
    // the storey height "abc", which its entry never writes, is named as the window opens
    testsupport::dialogs().answer(vbui::vbOK);
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    const auto& s = qrt95::jobSettings();
    // a count beyond 25 floors is not taken: the boxes are open again, the other counts as stored
    EXPECT_TRUE(f->TikaCombo()->isEnabled());
    EXPECT_TRUE(s.TijoSu.isEmpty());
    EXPECT_EQ(f->TijoCombo()->currentText(), "");
    EXPECT_EQ(s.TikaSu, "2");
    EXPECT_EQ(s.ToyaSu, "1");
    // a welding option that does not exist shows as lap joints; the item stays as stored
    EXPECT_EQ(s.AssetuSpec, "7");
    EXPECT_TRUE(f->AssetuOpt[0]->isChecked());
    EXPECT_EQ(f->LCombo[1]->currentText(), "40");
    EXPECT_EQ(s.TekkinRitu, "4");
    EXPECT_FALSE(f->SyokiEndCom->isEnabled());
    // Opening replaces bad values in the window and the record, but the file keeps its bytes until
    // a finish.
    EXPECT_EQ(job.text("VuvSyoki.d8e"), damaged);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].text.endsWith(QStringLiteral("\rB1階 階高 abc"))) << boxes()[0].text.toStdString();
}

// A file whose defaulted items are all empty, ended with no edit: each item counts, for every
// reader of the file before and after the finish, as the window shows it, and a stored value
// next to them stays as stored.
TEST_F(SyokiFrm, EmptyItemsCountAsTheWindowShowsThemBeforeAndAfterAFinishWithNoEdit)
{
    // Floor 1 has its own lengths, floor 2 has a height with both lengths empty. Floor 2 therefore
    // shows whether the foundation defaults reach a floor.
    QString file = "\"\",\"\",\"0\",\"\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"0\",\"01\",\"0\"\r\n"
                   "\"1\",\"3500-40+35\"\r\n\"2\",\"3500-+\"\r\n";
    for (int n = 5; n <= 32; ++n)   // floors 3 to 25, then the level steps
        file += n <= 27 ? "\"\",\"\"\r\n" : "\"\"\r\n";
    file += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"\"\r\n\"\"\r\n";
    job.put("VuvSyoki.d8e", file);
    using F = QString qrt95::JobSettings::*;
    const struct {
        F field;
        const char* counted;
    } cases[] = {
        {&qrt95::JobSettings::KataSasihiki, "1"}, {&qrt95::JobSettings::TekkinInpSw, "1"},
        {&qrt95::JobSettings::TekkinRitu, "4"},   {&qrt95::JobSettings::Syoki_L1, "40"},
        {&qrt95::JobSettings::Syoki_L2, "35"},    {&qrt95::JobSettings::Syoki_L3, "20"},
        {&qrt95::JobSettings::AssetuSpec, "0"},   {&qrt95::JobSettings::ClmHoopRitu, "1.5"},
        {&qrt95::JobSettings::WallBeamSw, "上伸長下ｱﾝｶｰ"}, {&qrt95::JobSettings::PassSlabSpec, "1/2"},
        {&qrt95::JobSettings::KBemSuteHaba, "100"}, {&qrt95::JobSettings::ClmTopHook, "0"},
    };
    const auto expectCounted = [&](const char* when) {
        SCOPED_TRACE(when);
        // Cleared first, so that the values can come from the file alone and not from what the
        // window left in the record.
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        const auto& s = qrt95::jobSettings();
        for (const auto& c : cases)
            EXPECT_EQ(s.*c.field, QString::fromUtf8(c.counted));
        EXPECT_EQ(s.Syoki3, "0");
        EXPECT_EQ(s.KaiL1(2), "40");   // the floor without lengths takes the foundation lengths
        EXPECT_EQ(s.KaiL2(2), "35");
    };
    expectCounted("before");
    qrt95::jobContext().EntryWork = 19;   // a re-edit: no first-pass question
    SyokiSetFrm* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TekkinRituCombo->currentText(), "4");
    EXPECT_EQ(f->LCombo[2]->currentText(), "35");
    EXPECT_TRUE(f->SasihikiOpt[1]->isChecked());
    EXPECT_TRUE(f->tekkinYnOpt[1]->isChecked());
    EXPECT_TRUE(f->PassSlabBTN[0]->isChecked());
    ASSERT_TRUE(f->SyokiEndCom->isEnabled());
    // No answer is queued, since a re-edit ends without the confirmation.
    f->SyokiEndCom_Click();
    expectCounted("after");
    EXPECT_EQ(syoki::syokiSetFrm(false), nullptr);   // finished
    // the items the window showed by default go back as the file held them
    EXPECT_EQ(job.text("VuvSyoki.d8e").toStdString(), file.toStdString());
}

TEST_F(SyokiFrm, ClosingFromTheTitleBarIsRefused)
{
    SyokiSetFrm* f = open();
    // close() sends the same close event as the title bar. The window leaves through its finish or
    // suspend button instead.
    f->close();
    EXPECT_FALSE(f->isHidden());
    EXPECT_EQ(syoki::syokiSetFrm(false), f);
}

TEST_F(SyokiFrm, HelpShowsTheAdviceOfTheBoxInUse)
{
    SyokiSetFrm* f = open();
    // The advice follows the box that had the focus, and afterwards the focus goes to the first
    // box of that group, here from box 2 to box 1.
    f->SetFocusTo(f->dmCombo[2]);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    f->ComHelpBotn_MouseDown();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "土間鉄筋のL1/L2入力");
    EXPECT_EQ(f->focused(), f->dmCombo[1]);
    // after the premium-rate box the drop-down advice shows once
    f->SetFocusTo(f->TekkinRituCombo);
    f->ComHelpBotn_MouseDown();
    f->ComHelpBotn_MouseDown();
    // Two presses add one record to the earlier one, so the drop-down advice is not repeated.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].title, "ﾄﾞﾛｯﾌﾟダウンｺﾝﾎﾞ");
}

TEST_F(SyokiFrm, RateChangeDeletesTheTallyRateTableOnlyWhenChanged)
{
    job.put("TKNritu.d8e", "x");
    SyokiSetFrm* f = open();
    // Passing through the box with the rate unchanged must not count as a change, so the table
    // survives.
    f->SetFocusTo(f->TekkinRituCombo);
    f->SetFocusTo(f->dmCombo[1]);
    EXPECT_TRUE(job.exists("TKNritu.d8e"));
    f->SetFocusTo(f->TekkinRituCombo);
    // The new rate is typed without Enter. Leaving the box is enough to commit it, and that
    // deletes the table made with the old rate.
    f->TekkinRituCombo->setEditText("5");
    f->SetFocusTo(f->dmCombo[1]);
    EXPECT_FALSE(job.exists("TKNritu.d8e"));
}
