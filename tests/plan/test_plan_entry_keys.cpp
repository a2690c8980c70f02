// The keys of an open calculator in every plan window: a click on one of its keys, on a view
// button (清, 拡, 縮, 寸法文字→大 and →小) or on the help button, its box closed with OK, leaves
// them in the entry box: what is typed after reaches it, and Enter takes the entry (never
// presses a clicked key again). With the window's buttons as they stand, offscreen and, with
// the real pointer and keyboard, on the X screen.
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
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "support/entry_keys_walk.h"
#include "support/qstring_print.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

#include <QAbstractButton>
#include <functional>
#include <vector>

namespace plan_entry_keys_test {

const QString kFolder = QStringLiteral("\\data\\d8e_001_鍵\\");

// The step each window opens at.
template <class Form> struct Step;
template <> struct Step<plan::frmKJS> { static constexpr int step = 1; };
template <> struct Step<plan::frmCLM> { static constexpr int step = 2; };
template <> struct Step<plan::frmWALL> { static constexpr int step = 3; };
template <> struct Step<plan::frmKyokai> { static constexpr int step = 4; };
template <> struct Step<plan::frmDoor> { static constexpr int step = 6; };
template <> struct Step<plan::FrmBeam> { static constexpr int step = 6; };
template <> struct Step<plan::frmKISO> { static constexpr int step = 7; };
template <> struct Step<plan::FrmSlab> { static constexpr int step = 8; };
template <> struct Step<semiframe::frmJnVuvWall> { static constexpr int step = 27; };
template <> struct Step<earthwork::FrmDokoji> { static constexpr int step = 20; };

template <class Form> class PlanEntryKeysTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override
    {
        this->setUpWindowJob(kFolder, QStringLiteral("鍵"), Step<Form>::step,
                             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17});
    }

    // The calculator opened as a command opens it, for a point in the upper left of the plan
    // (it stands lower right); the view buttons, the text-size button where the window has one
    // (twice: 大, then 小) and the help button clicked while it is open; Enter takes the entry.
    void walk(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        Form& w = this->open();
        if constexpr (requires { w.KindMenus; })
            w.KindMenus.front()->click();   // the semi-frame window asks for a wall kind first
        testsupport::activate(&w);
        vbui::PictureBox& c = *w.Picture1;
        w.Calc_Open(float(c.ScaleLeft() + c.ScaleWidth() / 4), float(c.ScaleTop() + c.ScaleHeight() / 4));
        testsupport::entryKeysSettle();
        ASSERT_TRUE(w.Calc_Shown());
        std::vector<QAbstractButton*> buttons{&w.WariCom(int(qrt95::ViewButton::Redraw)),
                                              &w.WariCom(int(qrt95::ViewButton::ZoomBox)),
                                              &w.WariCom(int(qrt95::ViewButton::ZoomOut))};
        if (auto* size = w.template findChild<vbui::CommandButton*>(QStringLiteral("CmSpMJ")); size && size->isVisible()) {
            buttons.push_back(size);
            buttons.push_back(size);
        }
        if (w.ComHelpBotn->isVisible())
            buttons.push_back(w.ComHelpBotn);
        const QString typed = testsupport::walkCalculatorKeys(w, user, buttons);
        testsupport::xShot(&w, QStringLiteral("entry-keys-") + w.objectName());
        user.type(&w, QStringLiteral("\r"));
        testsupport::entryKeysSettle();
        EXPECT_FALSE(w.Calc_Shown()) << "Enter took the entry";
        ASSERT_GT(w.CalcDspCombo->ListCount(), 0);
        EXPECT_EQ(w.CalcDspCombo->List(0), typed) << "the entry taken is the one typed";
    }

    // The keyboard panel opened as a naming opens it: a click on its key S, 1 typed, then the
    // buttons the panel leaves shown (the text-size and help buttons) clicked with a digit typed
    // after each: the keys stay in the panel's box and every character reaches it.
    void walkKeyboard(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        Form& w = this->open();
        if constexpr (requires { w.KindMenus; })
            w.KindMenus.front()->click();
        if (!w.KeyPicture)
            GTEST_SKIP() << "the window has no keyboard panel";
        testsupport::activate(&w);
        vbui::PictureBox& c = *w.Picture1;
        qrt95::KeyPicture_Show(float(c.ScaleLeft() + c.ScaleWidth() / 4), float(c.ScaleTop() + c.ScaleHeight() / 4));
        testsupport::entryKeysSettle();
        ASSERT_TRUE(w.KeyPicture->isVisible());
        QWidget* box = w.KeyDspText;
        const auto keysInBox = [&](const char* after) {
            testsupport::entryKeysSettle();
            EXPECT_TRUE(w.KeyPicture->isVisible()) << after;
            EXPECT_EQ(QApplication::focusWidget(), box) << after;
        };
        keysInBox("the panel opened");
        vbui::CommandButton& key = w.KeyCom(22);   // S, as a name starts
        user.click(&key, key.rect().center());
        keysInBox("the panel's key S");
        // what the box makes of a character is the window's (a slab name's own rules); it reaches it
        const auto typedReaches = [&](QChar ch, const std::string& after) {
            const QString before = w.KeyDspText->Text();
            user.type(&w, QString(ch));
            EXPECT_NE(w.KeyDspText->Text(), before) << ch.toLatin1() << " typed after " << after;
        };
        typedReaches(QLatin1Char('1'), "the panel's key S");
        std::vector<QAbstractButton*> buttons;
        auto* size = w.template findChild<vbui::CommandButton*>(QStringLiteral("CmSpMJ"));
        const QString sizeBefore = size ? size->Caption() : QString();
        if (size && size->isVisible())
            buttons.push_back(size);
        if (w.ComHelpBotn->isVisible())
            buttons.push_back(w.ComHelpBotn);
        char digit = '2';
        for (QAbstractButton* b : buttons) {
            const std::string name = b->text().toStdString();
            const size_t asked = testsupport::dialogs().records().size();
            testsupport::BoxesClosedByPointer real;
            vbui::DialogService* before = nullptr;
            const bool help = b == w.ComHelpBotn;
            if (help && user.real)
                before = vbui::setDialogService(&real);
            else if (help)
                testsupport::dialogs().answer(vbui::vbOK);
            user.click(b, b->rect().center());
            if (help && user.real)
                vbui::setDialogService(before);
            else if (help && testsupport::dialogs().records().size() == asked)
                testsupport::dialogs().reset();
            keysInBox(name.c_str());
            typedReaches(QLatin1Char(digit++), name);
        }
        // the pointer reached the text-size button (no control covers it): its size changed
        if (size && size->isVisible()) {
            EXPECT_NE(size->Caption(), sizeBefore) << "寸法文字 clicked once";
        }
        testsupport::xShot(&w, QStringLiteral("keyboard-keys-") + w.objectName());
    }
};

using Windows = ::testing::Types<plan::frmKJS, plan::frmCLM, plan::frmWALL, plan::frmKyokai, plan::frmDoor,
                                 plan::FrmBeam, plan::frmKISO, plan::FrmSlab, semiframe::frmJnVuvWall,
                                 earthwork::FrmDokoji>;
TYPED_TEST_SUITE(PlanEntryKeysTest, Windows);

TYPED_TEST(PlanEntryKeysTest, KeysClickedAndViewButtonsLeaveTheKeysInTheCalculator) { this->walk({}); }

TYPED_TEST(PlanEntryKeysTest, KeysClickedAndViewButtonsOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    this->walk({true});
}

} // namespace plan_entry_keys_test

namespace plan_entry_keys_test {

TYPED_TEST(PlanEntryKeysTest, KeyboardKeysAndButtonsLeaveTheKeysInItsBox) { this->walkKeyboard({}); }

TYPED_TEST(PlanEntryKeysTest, KeyboardKeysAndButtonsOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    this->walkKeyboard({true});
}

} // namespace plan_entry_keys_test

namespace plan_entry_keys_test {

// The text-size button stands at the canvas's upper right corner, over its top edge, inside the
// window, under no other control and clear of the heading bar's buttons.
TYPED_TEST(PlanEntryKeysTest, TheTextSizeButtonStandsClearAtTheCanvasCorner)
{
    TypeParam& w = this->open();
    auto* size = w.template findChild<vbui::CommandButton*>(QStringLiteral("CmSpMJ"));
    if (!size)
        GTEST_SKIP() << "the window has no text-size button";
    testsupport::activate(&w);
    ASSERT_TRUE(size->isVisible());
    const QRect b(size->mapTo(&w, QPoint(0, 0)), size->size());
    const QRect canvas(w.Picture1->mapTo(&w, QPoint(0, 0)), w.Picture1->size());
    EXPECT_TRUE(w.rect().contains(b)) << "inside the window";
    EXPECT_NEAR(b.right(), canvas.right(), 1) << "at the canvas's right edge";
    EXPECT_LT(b.top(), canvas.top()) << "over the canvas's top edge";
    EXPECT_GT(b.bottom(), canvas.top()) << "over the canvas's top edge";
    EXPECT_EQ(w.childAt(b.center()), size) << "no control covers it";
    std::vector<QWidget*> heading{w.ComHelpBotn};
    for (int i = 0; i <= 5; ++i)
        heading.push_back(&w.WariCom(i));
    for (QWidget* h : heading)
        EXPECT_FALSE(b.intersects(QRect(h->mapTo(&w, QPoint(0, 0)), h->size())))
            << "clear of " << h->objectName().toStdString();
}

// What a button of the window does with the keys while the calculator is shown, and without it.
class EntryKeysButtonTest : public winfix::PlanWindowTest<plan::frmCLM> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kFolder, QStringLiteral("鍵"), Step<plan::frmCLM>::step, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        open();
        testsupport::activate(w);
        other = new vbui::TextBox(w);
        other->setGeometry(10, 10, 80, 20);
        other->show();
        button = new vbui::CommandButton(w->Picture1, QStringLiteral("試"));
        button->setGeometry(20, 20, 60, 24);
        button->show();
        button->raise();
    }
    void calcOpen()
    {
        vbui::PictureBox& c = *w->Picture1;
        w->Calc_Open(float(c.ScaleLeft() + c.ScaleWidth() / 4), float(c.ScaleTop() + c.ScaleHeight() / 4));
        testsupport::entryKeysSettle();
        ASSERT_TRUE(w->Calc_Shown());
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w->CalcDspCombo));
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    vbui::TextBox* other = nullptr;
    vbui::CommandButton* button = nullptr;
};

// Where the keys are once the button's press is over and its action has run.
TEST_F(EntryKeysButtonTest, AButtonHandsTheKeysBackUnlessItsActionMovedThemOrHidTheCalculator)
{
    enum class Then { Entry, Other, NotEntry };
    struct Case {
        const char* action;
        std::function<void()> run;
        Then then;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, Then::Entry},
        {"the keys given to another box", [this] { other->setFocus(); }, Then::Other},
        {"the calculator hidden", [this] { qrt95::setShown(*w->CalcPicture, false); }, Then::NotEntry},
        {"a message box closed with OK",
         [] { vbui::MsgBox(QStringLiteral("試し"), vbui::vbOKOnly, QStringLiteral("試")); }, Then::Entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        calcOpen();
        int ran = 0;
        button->onClick = [&] {
            ++ran;
            c.run();
        };
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::userClick(button, button->rect().center());
        testsupport::entryKeysSettle();
        testsupport::dialogs().reset();
        EXPECT_EQ(ran, 1);
        switch (c.then) {
        case Then::Entry:
            EXPECT_TRUE(w->Calc_Shown());
            EXPECT_EQ(focus(), static_cast<QWidget*>(w->CalcDspCombo));
            break;
        case Then::Other: EXPECT_EQ(focus(), static_cast<QWidget*>(other)); break;
        case Then::NotEntry: EXPECT_NE(focus(), static_cast<QWidget*>(w->CalcDspCombo)); break;
        }
        qrt95::setShown(*w->CalcPicture, false);
    }
}

// A press that leaves the button before its release runs nothing and gives the keys back.
TEST_F(EntryKeysButtonTest, APressMovedOffTheButtonGivesTheKeysBack)
{
    calcOpen();
    int ran = 0;
    button->onClick = [&] { ++ran; };
    const QPoint off(button->width() + 40, button->height() + 40);
    button->setFocus(Qt::MouseFocusReason);   // as the press gives it
    testsupport::mouseDown(button, button->rect().center());
    testsupport::entryKeysSettle();
    ASSERT_TRUE(button->isDown());
    testsupport::mouseMove(button, off, 1);
    testsupport::mouseUp(button, off);
    testsupport::entryKeysSettle();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(focus(), static_cast<QWidget*>(w->CalcDspCombo));
}

// With no calculator shown, a button that holds the keys keeps them, and Space or Enter on it
// presses it.
TEST_F(EntryKeysButtonTest, WithoutTheCalculatorAButtonKeepsTheKeysAndTheKeyboardPressesIt)
{
    ASSERT_FALSE(w->Calc_Shown());
    int ran = 0;
    button->onClick = [&] { ++ran; };
    button->setFocus(Qt::TabFocusReason);
    testsupport::entryKeysSettle();
    ASSERT_EQ(focus(), static_cast<QWidget*>(button));
    testsupport::pressKey(button, 32);
    testsupport::entryKeysSettle();
    EXPECT_EQ(ran, 1) << "Space";
    testsupport::pressKey(button, 13);
    testsupport::entryKeysSettle();
    EXPECT_EQ(ran, 2) << "Enter";
    EXPECT_EQ(focus(), static_cast<QWidget*>(button));
}

} // namespace plan_entry_keys_test
