/*
 * Shows one column mark enlarged on the detail sheet (Picture2) over the index page (Picture1),
 * and draws the single index cards. ClmSheet_Open has sheetPlacement work out where the sheet
 * stands and which part of the page it frames, stores both, and hands over to ClmSheet_Redraw. The
 * redraw takes the enlargement from the stored rectangle and draws frame, figure and bar text for
 * an ordinary column, or the wall figure for a wall column. Figures are drawn from a ClmFig copy
 * of the mark, which is then written back to the model.
 */
#include "lists/column/clm_sheet_open.h"

#include "lists/column/clm_fig_font.h"
#include "lists/column/clm_fig_bartext.h"
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_model.h"
#include "lists/column/clm_list_complete.h"
#include "lists/column/clm_outline.h"
#include "lists/column/clm_wall_card.h"
#include "platform/ui/system.h"
#include "platform/ui/surface.h"
#include "shared/model/state/list_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"

#include <algorithm>
#include <cmath>

namespace clm {

namespace {

// Single labels, addressed with index 0; the ids in kArrayLabels are control arrays, addressed
// from 1 to kFigPartMax. A new cell label has to be entered in one of the two lists, or hideLabels
// leaves it standing when another mark is opened.
const char* const kCellLabels[] = {"LblCvSKhon", "LblCvSKkei", "LblCvKYhon", "LblCvKYkei", "LblCvCThon",
                                   "LblCvCTkei", "LblCvHKhon", "LblCvHKkei", "LblCvTopHPtyp", "LblCvTopHPkei",
                                   "LblCvTopHPkan", "LblCvHPtyp", "LblCvHPkei", "LblCvHPkan", "LblCvBotHPtyp",
                                   "LblCvBotHPkei", "LblCvBotHPkan", "LblCvDHPtyp", "LblCvDHPkei", "LblCvDHPkan",
                                   "LblVhoopHon", "LblHhoopHon", "LblVdiaHon", "LblHdiaHon"};
const char* const kArrayLabels[] = {"LblWcSKhon", "LblWcSKkei", "LblWcHKhon", "LblWcHKkei",
                                    "LblWcHPkj", "LblWcHPkei", "LblWcHPkan"};

void control(ClmSheetEnv& env, const char* name, bool visible)
{
    if (env.window)
        env.window->setControlVisible(QString::fromLatin1(name), visible);
}

void hideLabels(ClmSheetEnv& env)
{
    if (!env.labels)
        return;
    for (const char* id : kCellLabels)
        env.labels->setVisible(QString::fromLatin1(id), 0, false);
    for (const char* id : kArrayLabels)
        for (int i = 1; i <= kFigPartMax; ++i)
            env.labels->setVisible(QString::fromLatin1(id), i, false);
}

int32_t cardColour(const lists::ClmListModel& model, int k)
{
    return model.comp.get(model.st.CurKai, k) == 0 ? kPalNavy : kPalOlive;
}

} // namespace

// The smaller of the two ratios wins, so that the rectangle fits both ways. With n = 100 and a
// rectangle 6340 wide and 2238.655 high, the width gives 5 and the height 10, and the result is 5.
// The corners may come in either order.
float sheetRitu(float n, float x1, float y1, float x2, float y2)
{
    const double a = 317.0 * n / std::fabs(x1 - x2);
    const double b = (210 + 6.8655 + 7) * n / std::fabs(y1 - y2);
    return float(b < a ? b : a);
}

// A mark that is neither ordinary nor wall leaves with shown false and all values zero. For an
// ordinary column CardW, CardH, TextH and CardHeadY must already be set in model.st, because
// ClmSheet_Open places the sheet before the redraw sets the card sizes anew.
SheetPlacement sheetPlacement(const lists::ClmListModel& model, int k, double L, double T, double W, double H)
{
    SheetPlacement p;
    const lists::ClmListMark& mk = model.mark(k);
    const float n = model.st.ClmScale;
    if (mk.kind() == lists::ClmKind::Ordinary) {
        // t is half the height left over, used as the gap above the sheet and beside the page's
        // middle. With n = 100 and |H| = 21000 the sheet is 13000 by 19500 and t is 750.
        const double pcx = L + W / 2, t = (std::fabs(H) - 195 * n) / 2;
        p.width = 130 * n;
        p.height = 195 * n;
        p.top = T - t;
        // The sheet goes to the half of the page away from the card, so a card left of the middle,
        // or on it, gets the sheet on the right.
        p.left = mk.FigX <= pcx ? pcx + t : pcx - p.width - t;
        // the card with half a text line above it, and below it as far down again as the page's
        // foot row lies under the first row of cards, so that this row shows whole
        const double band = model.st.CardH + model.st.TextH;
        // Negative because y runs up. With a band of 9000 and a CardHeadY of 600 the sheet is 9600
        // high and 6400 wide in user units; its top lies 4500 above FigY2 and its bottom 5100
        // below, so the extra 600 falls wholly under the card.
        p.scaleHeight = -(band + model.st.CardHeadY);
        p.scaleWidth = std::fabs(p.scaleHeight) * 130 / 195;
        p.scaleLeft = mk.FigX - p.scaleWidth / 2;
        p.scaleTop = band / 2 + mk.FigY2;
        // The framed rectangle is the card with its half text line only. It leaves out the foot
        // strip, which therefore has no influence on sheetRitu.
        const float hw = (model.st.CardW + model.st.TextH) / 2, hh = float(band / 2);
        p.areaX1 = mk.FigX - hw;
        p.areaY1 = mk.FigY2 - hh;
        p.areaX2 = mk.FigX + hw;
        p.areaY2 = mk.FigY2 + hh;
        p.shown = true;
    } else if (mk.kind() == lists::ClmKind::Wall) {
        const lists::ClmBox box = lists::ClmOutline_StartBox(mk.Card);
        float xmin = box.xmin, xmax = box.xmax, ymin = box.ymin, ymax = box.ymax;
        xmin -= 2000;
        ymin -= 2000;
        xmax += 2000;
        ymax += 2000;
        const double w = std::fabs(xmax - xmin), h = std::fabs(ymax - ymin);
        // The sheet is 1.414 times as wide as high, and this test picks the side that rules. A box
        // of 10000 by 9000 is ruled by its height (10800 >= 10000) and gets a scale of 12726 by
        // 9000; one of 20000 by 9000 is ruled by its width.
        if (1.2 * h >= w) {
            p.height = std::fabs(H) * 29 / 30;
            p.width = p.height * 1.414;
            p.scaleWidth = h * 1.414;
            p.scaleHeight = -h;
            p.scaleLeft = (xmin + xmax) / 2.0 - p.scaleWidth / 2;
            p.scaleTop = (ymin + ymax) / 2.0 + h / 2;
        } else {
            p.width = W * 29 / 30;
            p.height = p.width / 1.414;
            p.scaleWidth = w;
            p.scaleHeight = -w / 1.414;
            p.scaleLeft = (xmin + xmax) / 2.0 - w / 2;
            p.scaleTop = (ymin + ymax) / 2.0 + w / 1.414 / 2;
        }
        p.left = L + (W - p.width) / 2;
        p.top = T - (std::fabs(H) - p.height) / 2;
        p.areaX1 = xmin;
        p.areaY1 = ymin;
        p.areaX2 = xmax;
        p.areaY2 = ymax;
        p.shown = true;
    }
    return p;
}

void ClmSheet_Open(lists::ClmListModel& model, int k, ClmSheetEnv& env)
{
    if (k < 1 || k > model.ClmSu())
        return;
    // Cleared before anything can return early, so that a previous-floor mark found for another
    // column is not kept; ClmSheet_Redraw searches again.
    model.st.MaeIdx = 0;
    control(env, "Picture3", false);
    hideLabels(env);
    control(env, "ComPrint", false);
    const vbui::Surface& p1 = qrt95::Canvas_Picture1();
    const SheetPlacement p = sheetPlacement(model, k, p1.ScaleLeft(), p1.ScaleTop(), p1.ScaleWidth(), p1.ScaleHeight());
    if (!p.shown) {
        control(env, "ComNextPage", false);
        control(env, "ComMaePage", false);
        return;
    }
    // CurMark, the scale and the framed rectangle must all be set before ClmSheet_Redraw, which
    // gets no mark number and reads them from the model, the surface and env.
    model.st.CurMark = k;
    if (env.window)
        env.window->placeSheet(p.left, p.top, p.width, p.height);
    vbui::Surface& p2 = qrt95::Canvas_Picture2();
    p2.setScaleWidth(p.scaleWidth);
    p2.setScaleHeight(p.scaleHeight);
    p2.setScaleLeft(p.scaleLeft);
    p2.setScaleTop(p.scaleTop);
    env.SheetAreaX1 = model.st.ShtX1 = p.areaX1;
    env.SheetAreaY1 = model.st.ShtY1 = p.areaY1;
    env.SheetAreaX2 = model.st.ShtX2 = p.areaX2;
    env.SheetAreaY2 = model.st.ShtY2 = p.areaY2;
    const bool ordinary = model.mark(k).kind() == lists::ClmKind::Ordinary;
    // Run ahead of the redraw, whose card colour is read from model.comp.
    if (ordinary)
        lists::ClmMark_IsComplete(model, model.st.CurKai, k, env.barEntry);
    ClmSheet_Redraw(model, env);
    vbui::DoEvents();
    control(env, "ComListClose", true);
    control(env, "ComListCopy", true);
    if (ordinary && env.window)
        env.window->setControlEnabled(QStringLiteral("ComListClose"), true);
    if (env.window)
        env.window->showPrompt(QStringLiteral(" 入力する項目をクリックして下さい "), kPromptOrange);
    control(env, "ComNextPage", false);
    control(env, "ComMaePage", false);
}

void ClmSheet_Redraw(lists::ClmListModel& model, ClmSheetEnv& env)
{
    const int k = model.st.CurMark;
    if (k < 1 || k > model.ClmSu())
        return;
    vbui::Surface& p2 = qrt95::Canvas_Picture2();
    p2.Cls();
    // The sheet must be visible before a wall column is drawn: WcFigure_Draw asks
    // Canvas_Picture2Visible whether to draw on the sheet or on the index page.
    control(env, "Picture2", true);
    if (env.window)
        for (const char* menu : {"mnuWClayOut", "mnuToJyokai", "mnuToKakai", "mnufile"})
            env.window->setControlEnabled(QString::fromLatin1(menu), false);
    qrt95::listView().ListRitu =
        sheetRitu(model.st.ClmScale, env.SheetAreaX1, env.SheetAreaY1, env.SheetAreaX2, env.SheetAreaY2);
    const int32_t colour = cardColour(model, k);
    if (model.mark(k).kind() == lists::ClmKind::Ordinary) {
        // The frame comes first because it clears the surface again and sets the card sizes in
        // env.page that the figures can use.
        ClmSheetFrame_Draw(env.page.KaiName + QStringLiteral("階 柱リスト"), model, env);
        ClmFig f = figFromModel(model, k);
        ClmFigure_Draw(f, env, colour);
        ClmBarText_Draw(f, env);
        figToModel(f, model, k);
    } else {
        ClmFig f = figFromModel(model, k);
        WcFigure_Draw(f, env, colour);
        figToModel(f, model, k);
    }
    model.st.MaeIdx = lists::ClmPrevFloor_Find(model, k, env.barEntry);
    control(env, "ComMaeListCopy", model.st.MaeIdx > 0);
    control(env, "ComHelpBotn", true);
}

// Draws in index page coordinates, of which the sheet shows a part. Besides drawing, it sets the
// heading height and card size in both model.st and env.page.
void ClmSheetFrame_Draw(const QString& title, lists::ClmListModel& model, ClmSheetEnv& env)
{
    vbui::Surface& s = qrt95::Canvas_Picture2();
    const float n = model.st.ClmScale;
    const float* fit = qrt95::formState().ScrnFit;
    const double ritu = std::trunc(qrt95::listView().ListRitu);
    s.Cls();
    vbui::DoEvents();
    s.setFontName(kScreenFont);
    setFontSizeIfUsable(s, ritu * fit[4]);
    s.setForeColor(kPalOlive);
    // TextHeight is negative in a scale with y up, so M is positive and the band runs from 0 up to
    // M. M is measured at full type size and kept when the type shrinks, so the gaps and cards
    // stay where they are.
    const double M = -s.TextHeight(QStringLiteral("全"));
    s.Line(0, 0, 260 * n, M, kPalOlive, vbui::LineBox::B);
    auto text = [&](double x, double y, const QString& t) {
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.Print(t);
        return s.TextWidth(t);
    };
    // The band's texts stand on the part of the band the sheet shows (the page is seen zoomed),
    // their type made smaller where they would run past its edge.
    const double viewL = std::max(0.0, std::min(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()));
    const double viewR = std::min(260.0 * n, std::max(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()));
    const QString pages = QString::number(model.st.CurPage).left(4) + QStringLiteral("/") +
                          QString::number(model.st.PageSu).left(4);
    const QString scale = QStringLiteral("縮尺=1／") + plainNumber(n).left(5);
    const QString kojiHead = QStringLiteral("工事名称");
    const double texts = s.TextWidth(title) + s.TextWidth(pages) + s.TextWidth(kojiHead) +
                         s.TextWidth(env.page.KojiMei) + s.TextWidth(scale);
    // The gaps take 3 M up to the job name and M around the scale text, with half an M to spare.
    // With M = 600 and a view 13000 wide the room is 10300; texts of 12875 are then set at 0.8 of
    // their size.
    const double room = viewR - viewL - 4.5 * std::fabs(M);
    const bool smaller = texts > room && texts > 0 && room > 0;
    if (smaller)
        setFontSizeIfUsable(s, ritu * fit[4] * room / texts);
    // When the sheet shows no part of the band, the texts are laid out over its whole length.
    const double x0 = viewR > viewL ? viewL : 0, xEnd = viewR > viewL ? viewR : 260.0 * n;
    const double h = s.TextHeight(QStringLiteral("1/2"));
    // Title and page hang from the band's upper rule; made smaller, they stand centred in the
    // band as the job name does, clear of both rules.
    const double hang = smaller ? (M - h) / 2 : M;
    const double w1 = text(x0 + M / 2, hang, title);
    s.Line(x0 + w1 + M, 0, x0 + w1 + M, M, kPalOlive);
    const double w2 = text(x0 + w1 + 1.5 * M, hang, pages);
    s.Line(x0 + w1 + w2 + 2 * M, 0, x0 + w1 + w2 + 2 * M, M, kPalOlive);
    const double w3 = text(x0 + w1 + w2 + 2.5 * M, (M - h) / 2, kojiHead);
    s.setDrawStyle(vbui::vbDot);
    s.Line(x0 + w1 + w2 + w3 + 2.75 * M, 0, x0 + w1 + w2 + w3 + 2.75 * M, M, kPalOlive);
    s.setDrawStyle(vbui::vbSolid);
    text(x0 + w1 + w2 + w3 + 3 * M, (M - h) / 2, env.page.KojiMei);
    const double x = xEnd - s.TextWidth(scale) - M / 2;
    text(x, (M - h) / 2, scale);
    s.Line(x - M / 2, 0, x - M / 2, M, kPalOlive);
    setFontSizeIfUsable(s, ritu * fit[4]);

    // Two rows of six cards fill the page above the band. With n = 100 and M = 600 a card is 9450
    // high, and the upper row ends at 19500, which is 195 * n.
    const double cardH = (195 * n - M) / 2, cardW = 260.0 * n / 6;
    model.st.CardHeadY = env.page.MidasiHeight = float(M);
    model.st.CardH = env.page.CardHeight = float(cardH);
    model.st.CardW = env.page.CardWidth = float(cardW);
    const double rowH = env.page.SheetRowHeight;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 6; ++j) {
            // Twelve marks to a page, counted from the lower row: page 2, row 2, column 3 is mark
            // 12 + 6 + 3 = 21.
            const int k = (model.st.CurPage - 1) * 12 + (i - 1) * 6 + j;
            if (k < 1 || k > model.ClmSu() || model.mark(k).kind() != lists::ClmKind::Ordinary)
                continue;
            const double y0 = (i - 1) * cardH + M;
            s.Line((j - 1) * cardW, y0, j * cardW, i * cardH + M, kPalOlive, vbui::LineBox::B);
            if (k != model.st.CurMark)
                continue;
            for (int b = 1; b <= 9; ++b)
                s.Line((j - 1) * cardW, y0 + b * rowH, j * cardW, y0 + b * rowH, kPalOlive);
            const lists::ClmListMark& mk = model.mark(k);
            const QString head = QStringLiteral("<") + env.page.KaiName + QStringLiteral("階>") + mk.ClmName +
                                 QStringLiteral("(") + QString::number(mk.KasyoSu) + QStringLiteral("ｶ所)");
            setFontSizeIfUsable(s, ritu * fit[3]);
            s.setForeColor(kPalWhite);
            // Centres the heading in the card's lowest row. With a row of 500 and type 300 high,
            // the text starts 400 above y0 and ends 100 above it.
            text(mk.FigX - s.TextWidth(head) / 2, y0 + rowH - (rowH - std::fabs(s.TextHeight(head))) / 2, head);
            s.setForeColor(kPalOlive);
        }
    }
}

// The caller passes a k from 1 to ClmSu(), as it is not checked here.
void ClmCard_Draw(lists::ClmListModel& model, int k, ClmSheetEnv& env, int32_t colour)
{
    ClmFig f = figFromModel(model, k);
    ClmFigure_Draw(f, env, colour);
    ClmBarText_Draw(f, env);
    figToModel(f, model, k);
}

void ClmCard_Print(lists::ClmListModel& model, int k, ClmSheetEnv& env)
{
    ClmFig f = figFromModel(model, k);
    ClmFigure_Print(f, env, 0);
    ClmBarText_Print(f, env);
    figToModel(f, model, k);
}

} // namespace clm
