// Label and text services.
#include "test_form_fixture.h"

#include "platform/ui/fonts.h"
#include "platform/ui/recording_surface.h"
#include "shared/ui/forms/form_text.h"
#include "support/want_texts.h"

using namespace qrt95;

namespace {

class FormTextTest : public formtest::ShellTest {};

} // namespace

TEST_F(FormTextTest, PageButtonsFollowThePageOfTheEntry)
{
    // Fields p, c and i are the entries per page, the number of entries and the current entry.
    // With 6, 13 and 7, entry 7 is on page 2, which ends at 12, so a 13th entry needs the next
    // button and page 1 the previous one. Entry 0 gives page 0, from which next is offered as soon
    // as there is an entry.
    struct Case {
        int p, c, i;
        int page;
        bool next, prev;
    } cases[] = {
        {6, 6, 1, 1, false, false}, {6, 6, 6, 1, false, false}, {6, 7, 6, 1, true, false},
        {6, 7, 7, 2, false, true},  {6, 13, 7, 2, true, true},   {6, 5, 0, 0, true, false},
        {6, 0, 0, 0, false, false},
    };
    auto* l = new ListForm_Shell(QStringLiteral("frmPages"));
    l->Load();
    l->Show();
    for (const Case& c : cases) {
        const PageButtons b = pageButtonsFor(c.p, c.c, c.i);
        EXPECT_EQ(b.page, c.page) << c.c << " " << c.i;
        // Both buttons are first set to the opposite of the expected state, so the call has to
        // change each of them to pass.
        setShown(*l->ComNextPage, !c.next);
        setShown(*l->ComMaePage, !c.prev);
        Page_Buttons_Set(*l, int16_t(c.p), int16_t(c.c), int16_t(c.i));
        EXPECT_EQ(l->ComNextPage->Visible(), c.next) << c.c << " " << c.i;
        EXPECT_EQ(l->ComMaePage->Visible(), c.prev) << c.c << " " << c.i;
    }
    // No page can be worked out from 0 entries per page, so this raises an error.
    EXPECT_THROW(pageButtonsFor(0, 5, 1), vb::Error);
}

TEST_F(FormTextTest, FInTheFirstThreeCharacters)
{
    // The F counts up to the third character, in either case: "G1F" gives 1 and "G12F" gives 0.
    const struct {
        const char* text;
        int16_t flag;
    } cases[] = {{"2FG1", 1}, {"G1F", 1}, {"GF", 1}, {"f", 1}, {"G12F", 0}, {"", 0}, {"G1", 0}};
    for (const auto& c : cases) {
        // Starting from 7 shows that the flag is also written when there is no F.
        int16_t flag = 7;
        Str_F_InFirst3(QString::fromLatin1(c.text), flag);
        EXPECT_EQ(flag, c.flag) << c.text;
    }
}

TEST_F(FormTextTest, FootingSketchLabelsLookByTheirCaption)
{
    auto* pic = new vbui::PictureBox(nullptr);
    pic->resize(400, 300);
    // A number after D or @ makes the difference: "D13" and "@200" are unframed, "D", "Dx" and "@"
    // framed. The arrow text "4×→" is framed only with words after it, and "-5" is left hidden.
    const struct {
        const char* caption;
        SketchLook look;
    } cases[] = {
        {"D", SketchLook::Framed},          {"D13", SketchLook::Unframed},     {"D13@", SketchLook::Unframed},
        {"@", SketchLook::Framed},          {"@200", SketchLook::Unframed},    {"13", SketchLook::Unframed},
        {"0", SketchLook::Unframed},        {"", SketchLook::Framed},          {"-5", SketchLook::Untouched},
        {"なし", SketchLook::Unframed},     {"斜筋-2-D13", SketchLook::Unframed},
        {"4×→斜筋本数", SketchLook::Framed}, {"4×→", SketchLook::VisibleOnly}, {"ﾊｶﾏ間隔", SketchLook::Framed},
        {"ﾊｶﾏ筋-D10", SketchLook::Unframed}, {"abc", SketchLook::Framed},      {"Dx", SketchLook::Framed},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(kisoSketchLook(caption), c.look) << c.caption;
        auto* l = new vbui::Label(pic);
        // The label starts hidden, transparent, borderless and in an unusual colour, so that a
        // look which sets no style can be told from one that does.
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setBorderStyle(0);
        l->setForeColor(0x123456);
        setShown(*l, false);
        KisoList_Sketch_Label(*l, 9, caption, 200, 100);
        EXPECT_EQ(l->Caption(), caption);
        EXPECT_EQ(l->FontName(), want::kGothic);
        const bool styled = c.look == SketchLook::Framed || c.look == SketchLook::Unframed;
        // The picture box is never shown, so isVisible() would be false for all its labels;
        // isHidden() reads the label's own flag.
        EXPECT_EQ(!l->isHidden(), c.look != SketchLook::Untouched) << c.caption;
        EXPECT_EQ(l->ForeColor(), styled ? 0x00FFFF : 0x123456) << c.caption;
        if (styled) {
            EXPECT_EQ(l->BackStyle(), 1);
            EXPECT_EQ(l->BackColor(), 0);
            EXPECT_EQ(l->BorderStyle(), c.look == SketchLook::Framed ? 1 : 0) << c.caption;
        }
    }
    // The labels are children of the picture box and are deleted with it.
    delete pic;
}

TEST_F(FormTextTest, LabelsArePlacedFromTheirOwnSize)
{
    auto* pic = new vbui::PictureBox(nullptr);
    pic->resize(600, 400);
    pic->Scale(0, 200, 300, 0);   // y up
    auto* l = new vbui::Label(pic);
    l->setAutoSize(true);
    Label_Put_Centre(*l, 0xFFFFFF, 0xFF0000, 12, QStringLiteral("Ｃ１"), 150, 100, 1, 1);
    EXPECT_EQ(l->FontName(), want::kGothic);
    EXPECT_EQ(l->FontSize(), 12);
    EXPECT_EQ(l->BackColor(), 0xFFFFFF);
    EXPECT_EQ(l->ForeColor(), 0xFF0000);
    EXPECT_EQ(l->BorderStyle(), 1);
    EXPECT_GT(l->Width(), 0);
    const double px = 1;   // 0.5 user units a pixel
    // The given point is the centre. A label 40 wide and 16 high at (150, 100) gets Left 130 and
    // Top 108, half the height being added because y points up.
    EXPECT_NEAR(l->Left(), 150 - l->Width() / 2, px);
    EXPECT_NEAR(l->Top(), 100 + l->Height() / 2, px);
    Label_Put_Left(*l, 0, 0xFFFFFF, 12, QStringLiteral("Ｃ１"), 20, 100, 0, 0);
    // Here x is the left edge itself, while y is still the middle of the label's height.
    EXPECT_NEAR(l->Left(), 20, px);
    EXPECT_NEAR(l->Top(), 100 + l->Height() / 2, px);

    float w = 0, h = 0;
    // Measuring applies the font size and caption to the label itself, so the returned size
    // matches the label afterwards, in the picture box's user units.
    Label_Measure(*l, 24, 1, 0, QStringLiteral("Ｃ１Ｃ１"), w, h);
    EXPECT_NEAR(w, l->Width(), 1e-3);
    EXPECT_NEAR(h, l->Height(), 1e-3);
    float w2 = 0, h2 = 0;
    Label_Caption_Size(*l, 12, QStringLiteral("Ｃ１Ｃ１"), w2, h2);
    // The same caption at 12 points must be narrower than at 24.
    EXPECT_LT(w2, w);
    EXPECT_GT(h2, 0);

    Label_Color_Set(*l, QStringLiteral("x"), 0x00FF00, 0x0000FF, 0, 1);
    EXPECT_EQ(l->Caption(), QStringLiteral("x"));
    EXPECT_EQ(l->BackColor(), 0x00FF00);
    EXPECT_EQ(l->ForeColor(), 0x0000FF);
    EXPECT_EQ(l->BackStyle(), 0);
    EXPECT_EQ(l->BorderStyle(), 1);
    delete pic;
}

TEST_F(FormTextTest, TextsAreMeasuredAndPrintedInTheRightFont)
{
    vbui::RecordingSurface s;
    s.Scale(0, 1000, 2000, 0);   // y up
    float w = 0, h = 0;
    // Measuring leaves the surface in the gothic font. The width and height are used below to
    // check the text printed at the same size.
    Text_Measure(s, QStringLiteral("通り芯"), 12, w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(s.FontName(), want::kGothic);

    // The first argument selects the font and not the target: all three calls draw on the same
    // surface, "Prn" in Mincho and "Pc1" in gothic.
    Text_PrintCentre(QStringLiteral("Prn"), s, QStringLiteral("通り芯"), 0xFF, 12, 1000, 500);
    Text_PrintCentre(QStringLiteral("Pc1"), s, QStringLiteral("通り芯"), 0xFF00, 12, 1000, 500);
    Text_PrintTopLeft(QStringLiteral("Prn"), s, QStringLiteral("X1"), 0, 10, 30, 40);
    const auto texts = s.ofKind(vbui::Primitive::Text);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].fontName, want::kMincho);
    EXPECT_EQ(texts[0].color, 0xFF);
    EXPECT_EQ(texts[1].fontName, want::kGothic);
    EXPECT_EQ(texts[1].color, 0xFF00);
    EXPECT_EQ(texts[1].fontSize, 12);
    // Centred: half the width left of x, half the height above y (y up).
    EXPECT_NEAR(texts[1].v[0], 1000 - w / 2, 1e-3);
    // Only the gothic text is compared with the measured size, since the Mincho one may have a
    // different width.
    EXPECT_NEAR(texts[1].v[1], 500 + h / 2, 1e-3);
    EXPECT_EQ(texts[2].v[0], 30);
    EXPECT_EQ(texts[2].v[1], 40);
    EXPECT_EQ(texts[2].fontName, want::kMincho);
}

TEST_F(FormTextTest, JwImportInstructions)
{
    QString t;
    JwImport_HelpText(t);
    // Lines are separated by a carriage return alone; a line feed would stay inside the pieces
    // when the text is split at character 13.
    EXPECT_FALSE(t.contains(QChar(10)));
    const QStringList lines = t.split(QChar(13));
    // Nine lines of text with eight spacers between them make 17. The spacers, at the odd indices,
    // hold one full-width space and are not empty.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("JWcadからデータを取り込みむ場合、本マシンでJW_cadが起動できる必要があります。"));
    for (int i = 1; i < 16; i += 2) EXPECT_EQ(lines[i], QStringLiteral("　")) << i;
    EXPECT_EQ(lines[16], QStringLiteral("新しくJWcadから取込みを行うと、JWデータは更新されます"));
}
