// The plan and list window shells: controls by name, their containers, the load sequence and CurForm.
#include <gtest/gtest.h>

#include "platform/core/vb_error.h"
#include "platform/ui/screen.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "support/test_support.h"

using namespace qrt95;

namespace {

class FormShellTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        vbui::Screen::setPixelSizeOverride(QSize(1024, 768));
        vbui::Screen::setDpiOverride(96);
        // Form state and current form are global, so each test starts by clearing what an earlier
        // one left.
        resetFormState();
        setCurForm(nullptr);
    }
    void TearDown() override
    {
        vbui::Screen::setDpiOverride(0);
        testsupport::UiTest::TearDown();
    }
};

// The child's geometry is relative to its direct parent, so only that parent may be passed.
// QRect's right and bottom are the last pixel inside, hence the strict comparison: a child 100
// wide at 0 has right 99 and still fits a parent 100 wide.
bool inside(const QWidget* child, const QWidget* parent)
{
    const QRect r = child->geometry();
    return r.left() >= 0 && r.top() >= 0 && r.right() < parent->width() && r.bottom() < parent->height();
}

} // namespace

TEST_F(FormShellTest, PlanShellLoadsWithItsControlsInPlace)
{
    auto* f = new PlanForm_Shell(QStringLiteral("frmShellTest"));
    f->Load();
    f->Show();
    // Loading makes the window current without a call to setCurForm; curPlanForm gives the same
    // object by its plan type.
    EXPECT_EQ(CurForm(), f);
    EXPECT_EQ(&curPlanForm(), f);

    // Canvas, magnifier windows and the overlay picture live on Picture1; panels start hidden.
    EXPECT_TRUE(inside(f->Picture1, f));
    EXPECT_GT(f->Picture1->Top(), f->MidasiPicture->Top());
    for (int k = 1; k <= 2; ++k) {
        // The magnifier windows are children of the canvas, so their positions are relative to
        // Picture1 and not to the form.
        EXPECT_EQ(f->PicWindow(k).parentWidget(), f->Picture1);
        EXPECT_EQ(f->PicWindow(k).BackColor(), 0x400000);
        EXPECT_FALSE(f->PicWindow(k).Visible());
    }
    EXPECT_EQ(f->Picture1->BackColor(), 0x000000);
    EXPECT_FALSE(f->Picture2->Visible());
    EXPECT_FALSE(f->CalcPicture->Visible());
    EXPECT_FALSE(f->KeyPicture->Visible());
    EXPECT_FALSE(f->SijiEndCom->Visible());
    EXPECT_EQ(f->SijiEndCom->Caption(), QStringLiteral("指示終了"));

    // Heading bar: magnifier buttons, the six view buttons and the help button edge to edge.
    const QStringList captions = {"清", "移", "拡", "基", "縮", "undo"};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f->WariCom(i).Caption(), captions[i]);
    // From left to right the bar runs ComMakeWindow, ComKillWindow, WariCom 0 to 5, ComHelpBotn.
    // Each right edge must meet the next left edge within one pixel (15 twips).
    EXPECT_NEAR(f->WariCom(5).Left() + f->WariCom(5).Width(), f->ComHelpBotn->Left(), 15);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(f->WariCom(i).Left() + f->WariCom(i).Width(), f->WariCom(i + 1).Left(), 15);
    EXPECT_NEAR(f->ComKillWindow->Left() + f->ComKillWindow->Width(), f->WariCom(0).Left(), 15);
    EXPECT_NEAR(f->ComMakeWindow->Left() + f->ComMakeWindow->Width(), f->ComKillWindow->Left(), 15);
    EXPECT_TRUE(inside(f->ComHelpBotn, f->MidasiPicture));
    // View buttons at 0.8 of the base size, the magnifier buttons smaller at 0.6.
    const double base = f->Width() / 1000;
    // Font sizes follow the form's width: a form 15360 twips wide has a base of 15.36, giving
    // about 12.3 for the view buttons and 9.2 for the magnifier buttons.
    EXPECT_NEAR(f->WariCom(0).FontSize(), 0.8 * base, 0.1);
    EXPECT_NEAR(f->ComMakeWindow->FontSize(), 0.6 * base, 0.1);
    EXPECT_NEAR(f->ComKillWindow->FontSize(), 0.6 * base, 0.1);

    // Heading, command name and prompt line side by side once the window names them.
    f->MidasiLAbel->setCaption(QStringLiteral("1階 柱伏図"));
    f->CMDdspLabel->setCaption(QStringLiteral("置き柱"));
    // The captions must be set before this call, because each label is placed where the one before
    // it ends and that depends on the width its caption needs.
    f->Heading_Place();
    EXPECT_NEAR(f->CMDdspLabel->Left(), f->MidasiLAbel->Left() + f->MidasiLAbel->Width(), 15);
    EXPECT_NEAR(f->CMDIfmLabel->Left(), f->CMDdspLabel->Left() + f->CMDdspLabel->Width(), 15);
    EXPECT_GT(f->CMDdspLabel->Width(), 0);

    // The calculator and keyboard are built at load.
    EXPECT_EQ(f->CalcCom.Count(), 20);
    EXPECT_EQ(f->KeyCom.Count(), 39);
}

TEST_F(FormShellTest, PlanShellWithoutOptionalControls)
{
    PlanShellOptions opt;
    opt.magnifierWindows = false;
    opt.magnifierButtons = false;
    opt.kariEndCom = false;
    opt.keyboard = false;
    auto* f = new PlanForm_Shell(QStringLiteral("frmShellBare"), opt);
    f->Load();
    // A control that is switched off is not created at all: a control array has no such element
    // and a single control's pointer stays null. Code shared between windows has to test for this
    // or go through need().
    EXPECT_FALSE(f->PicWindow.exists(1));
    EXPECT_EQ(f->ComMakeWindow, nullptr);
    EXPECT_EQ(f->KeyPicture, nullptr);
    try {
        // need() turns a null control into error 438, Visual Basic's number for a member the
        // object does not support, so callers get a catchable error and not a null pointer access.
        need(f->KariEndCom, "KariEndCom");
        FAIL() << "a missing control must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number, 438);
    }
}

TEST_F(FormShellTest, ListShellPutsTheCalculatorOnTheSheet)
{
    auto* f = new ListForm_Shell(QStringLiteral("frmListShellTest"));
    f->Load();
    f->Show();
    EXPECT_EQ(&curListForm(), f);
    // The list window nests its controls: the calculator and the close button sit on the sheet
    // Picture2, which itself sits on Picture1, while the page button is placed directly on
    // Picture1.
    EXPECT_EQ(f->Picture2->parentWidget(), f->Picture1);
    EXPECT_EQ(f->Picture2->BackColor(), 0x800000);
    EXPECT_TRUE(inside(f->Picture2, f->Picture1));
    EXPECT_EQ(f->CalcPicture->parentWidget(), f->Picture2);
    EXPECT_EQ(f->ComListClose->parentWidget(), f->Picture2);
    EXPECT_EQ(f->ComListClose->Caption(), QStringLiteral("閉じる"));
    EXPECT_EQ(f->ComListCopy->Caption(), QStringLiteral("ﾃﾞｰﾀｺﾋﾟｰ"));
    EXPECT_EQ(f->ComNextPage->parentWidget(), f->Picture1);
    EXPECT_FALSE(f->ComListClose->Visible());
    EXPECT_FALSE(f->ComNextPage->Visible());
    // A list window is current, so asking for a plan window raises an error and does not return a
    // pointer of the wrong type.
    EXPECT_THROW(curPlanForm(), vb::Error);
}

TEST_F(FormShellTest, CurFormIsClearedWhenTheWindowGoes)
{
    EXPECT_THROW(curShell(), vb::Error);
    auto* f = new PlanForm_Shell(QStringLiteral("frmShellGone"));
    f->Load();
    EXPECT_EQ(CurForm(), f);
    // Destroying the window has to clear the global pointer, which would otherwise dangle. After
    // that CurForm() returns null, while curShell() raises error 91, Visual Basic's number for an
    // object variable that is not set.
    delete f;
    EXPECT_EQ(CurForm(), nullptr);
    try {
        curShell();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number, 91);
    }
}

// An entry left empty, or with zeroToo one reading 0, repeats the previous value unless that is 0.
TEST_F(FormShellTest, AnEmptyEntryRepeatsThePreviousValue)
{
    // With previous value 250, the entry "0" stays "0" unless zeroToo is set, and then becomes
    // "250". A previous "0", "abc" or empty text is never taken over, so the empty entry stays
    // empty.
    struct Case {
        const char* entry;
        const char* previous;
        bool zeroToo;
        const char* taken;
    } cases[] = {
        {"", "250", false, "250"},  {"", "250", true, "250"},   {"0", "250", false, "0"},
        {"0", "250", true, "250"},  {"300", "250", true, "300"}, {"", "0", true, ""},
        {"", "abc", false, ""},     {"", "", false, ""},
    };
    for (const Case& c : cases) {
        // No window is loaded here: both calls are static, and the previous value is kept in the
        // shared form state.
        FormShell::CalcMae_Set(QString::fromUtf8(c.previous));
        QString entry = QString::fromUtf8(c.entry);
        FormShell::CalcMae_Repeat(entry, c.zeroToo);
        EXPECT_EQ(entry, QString::fromUtf8(c.taken)) << c.entry << " / " << c.previous << " / " << c.zeroToo;
        // Repeating does not use the value up, so several empty entries in a row can take it.
        EXPECT_EQ(formState().CalcMaeText, QString::fromUtf8(c.previous)) << "the previous value stays";
    }
}
