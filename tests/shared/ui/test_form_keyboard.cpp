// The keyboard panel: layout, key characters under CAPS, placement and the view buttons.
#include "test_form_fixture.h"

#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_keyboard.h"

using namespace qrt95;

namespace {

class FormKeyboardTest : public formtest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        f = loadPlan();
        // The canvas is 40000 units wide and 28000 high with y up. The visible area is read after
        // this call because it is expressed in these units.
        f->Picture1->Scale(-4000, 24000, 36000, -4000);
        area = visibleArea(*f->Picture1);
    }
    // Starts from an empty text, so an index without a character gives an empty result. Index 37
    // would also switch CAPS as a side effect.
    QString typed(int index)
    {
        QString r;
        KeyCode_ToChar(index, r);
        return r;
    }
    PlanForm_Shell* f = nullptr;
    CanvasArea area;
};

} // namespace

TEST_F(FormKeyboardTest, LayoutPlacesThirtyNineKeys)
{
    auto* g = new PlanForm_Shell(QStringLiteral("frmKeyLayout"));
    g->Load();
    const float* fit = formState().ScrnFit;
    // Ten digits, 26 letters, CAPS, BS and the key without a caption make 39.
    EXPECT_EQ(g->KeyCom.Count(), 39);
    EXPECT_NEAR(g->KeyPicture->Width(), g->Picture1->Width() / 3, 15);
    EXPECT_NEAR(g->KeyPicture->Height(), g->Picture1->Width() / 5.82, 15);
    const double w = g->KeyCom(1).Width(), h = g->KeyCom(1).Height();
    // Key 1 is the origin of the grid; the other keys are checked as whole key steps from it.
    const double x0 = g->KeyCom(1).Left(), y0 = g->KeyCom(1).Top();
    EXPECT_NEAR(w, h, 15);
    EXPECT_NEAR(x0, g->KeyDspText->Left(), 15);
    EXPECT_GT(y0, g->KeyDspText->Top() + g->KeyDspText->Height() - 15);
    // index, column, row (0 the top), width and height in keys, caption
    struct Key {
        int i, col, row, kw, kh;
        const char* caption;
    } keys[] = {{1, 0, 0, 1, 1, "1"},  {10, 9, 0, 1, 1, "0"},  {11, 0, 1, 1, 1, "Q"}, {20, 9, 1, 1, 1, "P"},
                {21, 0, 2, 1, 1, "A"}, {29, 8, 2, 1, 1, "L"},  {30, 0, 3, 1, 1, "Z"}, {36, 6, 3, 1, 1, "M"},
                {37, 7, 3, 2, 1, "CAPS"}, {38, 10, 0, 1, 2, "BS"}, {39, 9, 2, 2, 2, ""}};
    // CAPS, for example, is expected at x0 + 7w and y0 + 3h with a width of 2w. The tolerance is
    // two pixels (30 twips), since the origin and the key size used in the sum are each rounded to
    // whole pixels.
    for (const Key& k : keys) {
        vbui::CommandButton& b = g->KeyCom(k.i);
        EXPECT_EQ(b.Caption(), QString::fromLatin1(k.caption)) << k.i;
        EXPECT_NEAR(b.Left(), x0 + k.col * w, 30) << k.i;
        EXPECT_NEAR(b.Top(), y0 + k.row * h, 30) << k.i;
        EXPECT_NEAR(b.Width(), k.kw * w, 30) << k.i;
        EXPECT_NEAR(b.Height(), k.kh * h, 30) << k.i;
    }
    EXPECT_EQ(g->KeyCom(11).FontSize(), fit[7]);
    EXPECT_EQ(g->KeyCom(37).FontSize(), fit[4]);
    EXPECT_EQ(g->KeyCom(38).FontSize(), fit[4]);
    EXPECT_EQ(g->KeyDspText->FontSize(), fit[8]);
    EXPECT_EQ(g->KeyDspText->Text(), QString());
    // Laid out again: still 39 keys.
    KeyPicture_Layout(*g);
    // A second layout must reuse the existing keys, not add to the control array or fail on
    // indices already loaded.
    EXPECT_EQ(g->KeyCom.Count(), 39);
}

TEST_F(FormKeyboardTest, KeyIndicesMapToCharacters)
{
    // Indices 1 to 36 are key positions, while the last four lie beyond the panel's 39 keys and
    // equal the ASCII codes of their characters, such as 43 for "+" and 64 for "@".
    const struct {
        int index;
        const char* ch;
    } table[] = {{1, "1"}, {9, "9"}, {10, "0"}, {11, "Q"}, {20, "P"}, {21, "A"}, {29, "L"}, {30, "Z"},
                 {36, "M"}, {43, "+"}, {45, "-"}, {46, "."}, {64, "@"}};
    for (const auto& t : table) EXPECT_EQ(typed(t.index), QString::fromLatin1(t.ch)) << t.index;
    // Keys without a character leave the caller's text as it was.
    for (int index : {38, 39, 0, 40, 99}) {
        // The preset text tells an untouched argument from one that was cleared.
        QString r = QStringLiteral("keep");
        KeyCode_ToChar(index, r);
        EXPECT_EQ(r, QStringLiteral("keep")) << index;
    }
}

TEST_F(FormKeyboardTest, CapsSwitchesTheLettersAndTheirCaptions)
{
    EXPECT_EQ(f->KeyCom(11).Caption(), QStringLiteral("Q"));
    QString r;
    // Key 37 types nothing. It flips KeyCapsFlag from 1 to 0 and rewrites the letter captions on
    // the current form; digits keep theirs, and a second press restores the capitals.
    KeyCode_ToChar(37, r);
    EXPECT_EQ(r, QString());
    EXPECT_EQ(formState().KeyCapsFlag, 0);
    EXPECT_EQ(f->KeyCom(11).Caption(), QStringLiteral("q"));
    EXPECT_EQ(f->KeyCom(36).Caption(), QStringLiteral("m"));
    EXPECT_EQ(f->KeyCom(1).Caption(), QStringLiteral("1"));
    EXPECT_EQ(typed(11), QStringLiteral("q"));
    EXPECT_EQ(typed(5), QStringLiteral("5"));
    KeyCode_ToChar(37, r);
    EXPECT_EQ(f->KeyCom(11).Caption(), QStringLiteral("Q"));
    EXPECT_EQ(typed(11), QStringLiteral("Q"));
}

TEST_F(FormKeyboardTest, ANewWindowStartsInUpperCase)
{
    // CAPS is switched off through the first window. The flag lives in the shared form state, so
    // loading the second window has to set it back to 1, or its capital captions would disagree
    // with the letters typed.
    QString r;
    KeyCode_ToChar(37, r);
    ASSERT_EQ(formState().KeyCapsFlag, 0);
    PlanForm_Shell* g = loadPlan({}, QStringLiteral("frmKeySecond"));
    EXPECT_EQ(formState().KeyCapsFlag, 1);
    EXPECT_EQ(g->KeyCom(21).Caption(), QStringLiteral("A"));
    EXPECT_EQ(typed(21), QStringLiteral("A"));
}

TEST_F(FormKeyboardTest, KeyClicksTypeIntoTheTextBox)
{
    // The typed text is shared form state and not part of the window, so it is emptied before the
    // clicks.
    formState().KeyText.clear();
    // The text grows as C, Cd, Cd3; BS then takes the 3 away and the last click makes it Cd1. The
    // two CAPS clicks add no character.
    for (int i : {32, 37, 23, 37, 3, 38, 1}) f->KeyCom(i).click();   // C, caps, d, caps, 3, BS, 1
    EXPECT_EQ(formState().KeyText, QStringLiteral("Cd1"));
    EXPECT_EQ(f->KeyDspText->Text(), QStringLiteral("Cd1"));
}

TEST_F(FormKeyboardTest, ShowGoesOppositeAndHidesTheViewButtons)
{
    vbui::PictureBox& panel = *f->KeyPicture;
    // The panel keeps a margin of a twentieth of its own width from the edges of the visible area;
    // px allows two device pixels in canvas units.
    const double w = panel.Width(), g = w / 20, px = 2 * pixel(*f->Picture1);
    KeyPicture_Show(float(area.xl + 100), float(area.yb + 100));   // lower left: top-right corner
    // Left is the panel's left edge, so its width and the margin both come off the right limit.
    // With y up, the margin is subtracted from the top limit as well.
    EXPECT_NEAR(panel.Left(), area.xr - w - g, px);
    EXPECT_NEAR(panel.Top(), area.yt - g, px);
    EXPECT_TRUE(panel.Visible());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f->WariCom(i).Visible()) << i;
    EXPECT_FALSE(f->ComMakeWindow->Visible());
    EXPECT_FALSE(f->ComKillWindow->Visible());
    EXPECT_TRUE(f->ComHelpBotn->Visible());

    // On the vertical centre line above the centre: left where it was.
    const double left = panel.Left(), top = panel.Top();
    // The point has moved to the upper half, yet on the centre line the panel keeps the place of
    // the call before, so this check depends on the first KeyPicture_Show.
    KeyPicture_Show(float(area.cx), float(area.yt - 100));
    EXPECT_NEAR(panel.Left(), left, px);
    EXPECT_NEAR(panel.Top(), top, px);
}

TEST_F(FormKeyboardTest, WindowWithoutMagnifierButtonsShowsTheKeyboard)
{
    PlanShellOptions opt;
    opt.magnifierButtons = false;
    PlanForm_Shell* g = loadPlan(opt, QStringLiteral("frmKeyNoMagnifier"));
    // This window has no ComMakeWindow or ComKillWindow to hide, so the call must pass over them.
    // It acts on the current form, which is now g and not the fixture's f.
    EXPECT_NO_THROW(KeyPicture_Show(0, 0));
    EXPECT_TRUE(g->KeyPicture->Visible());
}
