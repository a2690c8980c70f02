// The index page: frame and title band, card boxes and rule lines, the cards of the page
// shown, on screen and on the printer.
#include "lists/column/clm_list_page.h"
#include "lists/column/frm_clm_list.h"
#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace lists {

namespace {

// What differs between the screen page and its printed twin.
struct PageLook {
    bool printer = false;
    QString font;
    // Colours by part of the page; kPaper sets all of them to 0, so print comes out in black.
    int a4 = 0, frame = 0, title = 0, info = 0, heading = 0;
};

// The values are matched to PageLook by position, so a field added in the middle of the struct
// shifts the colours here and in kPaper.
const PageLook kScreen{false,
                       vbui::kGothic,
                       vb::palette::kYellow,
                       vb::palette::kDarkYellow,
                       vb::palette::kDarkYellow,
                       vb::palette::kLightGrey,
                       vb::palette::kYellow};
const PageLook kPaper{true, vbui::kMincho, 0, 0, 0, 0, 0};

// Both sizes grow with ViewRitu. applyView turns a zero ratio into 1, so it has to run before text
// is measured.
float largeFont() { return qrt95::formState().ScrnFit[4] * qrt95::planView().ViewRitu; }
float smallFont() { return qrt95::formState().ScrnFit[3] * qrt95::planView().ViewRitu; }

// Text height at a size, positive on the page's y-up scale.
float textHeight(vbui::Surface& s, const QString& font, float size)
{
    // The font has to be set before measuring, and it stays set on the surface: paintFrame prints
    // its title band in the font left by this call.
    s.setFontName(font);
    s.setFontSize(size);
    return float(std::fabs(s.TextHeight(QStringLiteral("柱"))));
}

void printAt(vbui::Surface& s, double x, double top, const QString& text, int colour)
{
    s.setForeColor(colour);
    s.setCurrentX(x);
    s.setCurrentY(top);
    s.Print(text, false);
}

void applyView(vbui::Surface& s)
{
    qrt95::PlanViewState& v = qrt95::planView();
    if (v.ViewRitu == 0)
        v.ViewRitu = 1;
    // Scale takes two opposite corners, so the size is added to the upper left one; a negative
    // ViewHeight makes y grow upward.
    s.Scale(v.ViewLeft, v.ViewTop, v.ViewLeft + v.ViewWidth, v.ViewTop + v.ViewHeight);
}

// The frame of the page: A4 outline, band with its texts, boxes and rule lines of the ordinary
// columns' cards. Returns the band height and the card measures it drew with.
ClmPageMeasures paintFrame(vbui::Surface& s, const PageLook& look, const ClmListModel& m, const QString& title)
{
    const float n = m.st.ClmScale;
    s.setDrawWidth(1);
    s.setDrawStyle(2);
    // From -22 to 275 is 297 and from -7.5 to 202.5 is 210: a landscape A4 sheet in millimetres,
    // times the scale.
    s.Line(-22 * n, -7.5 * n, 275 * n, 202.5 * n, look.a4, vbui::LineBox::B);
    s.setDrawStyle(0);

    const float th = textHeight(s, look.font, largeFont());
    const float head = 1.2f * th;
    s.Line(0, 0, 260 * n, head, look.frame, vbui::LineBox::B);
    // The band is 1.2 text heights tall and the text's upper edge lies at 0.9 of it, or 1.08 text
    // heights. The letters therefore end 0.08 above the band's lower line and 0.12 below its upper
    // one.
    const double top = 0.9 * head;
    printAt(s, 150, top, title, look.title);
    // The band is laid out from left to right: each text's measured width is added to the position
    // of the next text and divider, so the widths must be taken in the font they are printed in.
    const double w1 = s.TextWidth(title);
    s.Line(150 + w1, 0, 150 + w1, head, look.frame);
    const QString pages = QString::number(m.st.CurPage) + QStringLiteral("/") + QString::number(m.st.PageSu);
    printAt(s, w1 + 1.5 * head, top, pages, look.info);
    const double w2 = s.TextWidth(pages);
    s.Line(w1 + w2 + 2 * head, 0, w1 + w2 + 2 * head, head, look.frame);
    const QString koji = QStringLiteral("工事名称");
    printAt(s, w1 + w2 + 2.5 * head, top, koji, look.title);
    const double w3 = s.TextWidth(koji);
    s.setDrawStyle(2);
    s.Line(w1 + w2 + w3 + 2.75 * head, 0, w1 + w2 + w3 + 2.75 * head, head, look.frame);
    s.setDrawStyle(0);
    printAt(s, w1 + w2 + w3 + 3 * head, top, qrt95::jobContext().KojiMei, look.info);
    // Cut to five characters, so a scale of 33.3333 shows as 33.33.
    const QString scale = QStringLiteral("縮尺=1／") + vb::Left(vb::NumText(double(n)), 5);
    // Set from the right edge instead: the text ends half a band height before 260 n, and its
    // divider stands half a band height to its left.
    const double sx = 260 * n - s.TextWidth(scale) - head / 2;
    printAt(s, sx, top, scale, look.title);
    s.Line(sx - head / 2, 0, sx - head / 2, head, look.frame);

    ClmPageMeasures pm = ClmPage_Measures(n, th);
    // On paper the rule lines follow the height of the small font. The call also leaves the
    // printer set to that font.
    if (look.printer)
        pm.TextH = textHeight(s, look.font, smallFont());
    for (const ClmPageSlot& slot : ClmPage_FilledSlots(m, m.st.CurPage)) {
        if (m.mark(slot.mark).kind() != ClmKind::Ordinary)
            continue;
        const int r = slot.row, c = slot.col;
        // Row 1 starts at CardHeadY and each further row one CardH higher, so the box below ends
        // exactly where the next row begins.
        const double y0 = (r - 1) * pm.CardH + pm.CardHeadY;
        s.setDrawWidth(look.printer ? 2 : 1);
        s.Line((c - 1) * pm.CardW, y0, c * pm.CardW, r * pm.CardH + pm.CardHeadY, look.frame, vbui::LineBox::B);
        s.setDrawWidth(1);
        // Nine lines, one TextH apart, counted upward from the box's lower edge.
        for (int l = 1; l <= 9; ++l)
            s.Line((c - 1) * pm.CardW, y0 + l * pm.TextH, c * pm.CardW, y0 + l * pm.TextH, look.frame);
    }
    return pm;
}

// "<" floor "階>" name "(" places "ｶ所)", centred on the figure point, hanging from rule line 1.
void paintHeading(vbui::Surface& s, const PageLook& look, const ClmListModel& m, int k, int r, float cardH, float head,
                  float pitch)
{
    const ClmListMark& mk = m.mark(k);
    const QString text = QStringLiteral("<") + qrt95::jobSettings().KaiName(m.st.CurKai) + QStringLiteral("階>") +
                         mk.ClmName + QStringLiteral("(") + QString::number(mk.KasyoSu) + QStringLiteral("ｶ所)");
    // Measured in the large font although the heading prints in the small one; the size is changed
    // right after, before the width is taken for centring.
    const float h = textHeight(s, look.font, largeFont());
    s.setFontSize(smallFont());
    // With a pitch of 10 and a height of 6, the screen heading hangs from 8 above the card's foot,
    // leaving 2 free on either side of that height; on paper it hangs from 10, the rule line
    // itself.
    const double top = (r - 1) * cardH + head + pitch - (look.printer ? 0 : (pitch - h) / 2);
    printAt(s, mk.FigX - s.TextWidth(text) / 2, top, text, look.heading);
}

} // namespace

// The frame comes first: it clears the picture and stores the measures, from which the anchors are
// then set. Outlines are placed for all marks of the floor, not just those on this page, before
// the cards are drawn.
void FrmCLMlist::ClmPage_ShowAll()
{
    ClmIndexPage_Draw();
    for (int k = 1; k <= M.ClmSu(); ++k)
        ClmCardOutline_Place(k);
    ClmIndexCards_Draw();
}

void FrmCLMlist::ClmPageFrame_Draw(const QString& title)
{
    Picture1->Cls();
    vbui::DoEvents();
    applyView(*Picture1);
    const float n = M.st.ClmScale;
    ComPrint->setWidth(ComMaePage->Width());
    ComPrint->setHeight(0.8 * ComWCLayOut->Height());
    ComPrint->setLeft(-32 * n + 10);
    // Top is the button's upper edge on a y-up scale, so adding its height puts the lower edge at
    // -14 n + 10.
    ComPrint->setTop(-14 * n + ComPrint->Height() + 10);
    const ClmPageMeasures pm = paintFrame(*Picture1, kScreen, M, title);
    // Kept in the state so that anchors and headings drawn later line up with the frame just
    // painted.
    M.st.CardHeadY = pm.CardHeadY;
    M.st.CardH = pm.CardH;
    M.st.CardW = pm.CardW;
    M.st.TextH = M.st.TextH2 = pm.TextH;
    qrt95::setShown(*ComPrint, true);
}

void FrmCLMlist::ClmPageFrame_Print(const QString& title)
{
    vbui::DoEvents();
    vbui::Surface& p = vbui::Printer();
    applyView(p);
    const ClmPageMeasures pm = paintFrame(p, kPaper, M, title);
    // Kept apart from the screen's measures, so printing does not disturb the page on screen.
    M.st.PrnHeadY = pm.CardHeadY;
    M.st.PrnCardH = pm.CardH;
    M.st.PrnCardW = pm.CardW;
    M.st.PrnTextH = pm.TextH;
}

void FrmCLMlist::ClmIndexPage_Draw()
{
    ClmPageFrame_Draw(pageTitle());
    ClmPage_Anchors(M, M.st.CurPage, ClmPageMeasures{M.st.CardHeadY, M.st.CardW, M.st.CardH, M.st.TextH});
    qrt95::Page_Buttons_Set(*this, kClmCardsPerPage, int16_t(M.ClmSu()), int16_t(M.st.CurPage * kClmCardsPerPage));
}

void FrmCLMlist::ClmIndexPage_Print()
{
    ClmPageFrame_Print(pageTitle());
    // The anchors use the screen's measures, which ClmPageFrame_Print does not fill in;
    // ClmPageFrame_Draw must have run before.
    ClmPage_Anchors(M, M.st.CurPage, ClmPageMeasures{M.st.CardHeadY, M.st.CardW, M.st.CardH, M.st.TextH});
    qrt95::Page_Buttons_Set(*this, kClmCardsPerPage, int16_t(M.ClmSu()), int16_t(M.st.CurPage * kClmCardsPerPage));
}

void FrmCLMlist::ClmCardOutline_Place(int mark)
{
    lists::ClmCardOutline_Place(M, mark);
}

// Only ordinary columns get a heading and bar text; other kinds get their figure alone. The page
// buttons are set again at the end, after the last card.
void FrmCLMlist::ClmIndexCards_Draw()
{
    mnuWClayOut->setEnabled(false);
    for (const ClmPageSlot& slot : ClmPage_FilledSlots(M, M.st.CurPage)) {
        const int k = slot.mark;
        if (M.mark(k).kind() == ClmKind::Ordinary)
            paintHeading(*Picture1, kScreen, M, k, slot.row, M.st.CardH, M.st.CardHeadY, M.st.TextH);
        // Must come before cardColour, which only reads the stored level.
        ClmMark_IsComplete(k);
        const int colour = cardColour(k);
        ClmFigure_Draw(k, colour);
        if (M.mark(k).kind() == ClmKind::Ordinary)
            ClmBarText_Draw(k, colour);
    }
    qrt95::Page_Buttons_Set(*this, kClmCardsPerPage, int16_t(M.ClmSu()), int16_t(M.st.CurPage * kClmCardsPerPage));
}

// Follows the same steps as the screen version with the printer's own measures, but draws in
// colour 0 whether or not the mark is complete.
void FrmCLMlist::ClmIndexCards_Print()
{
    vbui::Surface& p = vbui::Printer();
    for (const ClmPageSlot& slot : ClmPage_FilledSlots(M, M.st.CurPage)) {
        const int k = slot.mark;
        if (M.mark(k).kind() == ClmKind::Ordinary)
            paintHeading(p, kPaper, M, k, slot.row, M.st.PrnCardH, M.st.PrnHeadY, M.st.PrnTextH);
        ClmMark_IsComplete(k);
        ClmFigure_Print(k, 0);
        if (M.mark(k).kind() == ClmKind::Ordinary)
            ClmBarText_Print(k, 0);
    }
}

// The surface passed in is not used; the steps below fetch the printer themselves. Their order
// matches ClmPage_ShowAll: frame and anchors, outlines of all marks, then the cards.
void FrmCLMlist::ListPage_Print(vbui::Surface&)
{
    ClmIndexPage_Print();
    for (int k = 1; k <= M.ClmSu(); ++k)
        ClmCardOutline_Place(k);
    ClmIndexCards_Print();
}

} // namespace lists
