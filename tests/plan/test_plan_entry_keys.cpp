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
        if (auto* size = w.template findChild<vbui::CommandButton*>(QStringLiteral("CmSpMJ")); size && size->isVisible())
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
