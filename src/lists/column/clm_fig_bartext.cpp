/*
 * Writes the bar texts of an ordinary column mark onto the detail sheet, the index card or the
 * printed card. ClmBarText_Draw fills the sheet's labels while Picture2 is visible and otherwise
 * draws the card's lines; ClmBarText_Print does the paper version. All of them find the card
 * through cardCell and set their texts in bands 2 to 9, counted in row heights from the card's
 * base. The line builders return one string per band, so band k is entry k - 2. Drawing the sheet
 * also copies values into env.kept and can change diameters in the mark itself, while the card and
 * the print leave the mark as it is.
 */
#include "lists/column/clm_fig_bartext.h"

#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_font.h"
#include "platform/ui/surface.h"
#include "shared/model/state/list_view_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/model/formula/number_reading.h"
#include "shared/ui/forms/form_state.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace clm {

namespace {

// Lines are centred by the width of these samples and not by their own, so they start at the same
// place on each card whatever the values are.
const QString kSampleJoint = QStringLiteral("頭仕口HOOP-D22@999");
const QString kSampleBand = QStringLiteral("DDHOOP8D22-@999");

// Placement of the detail sheet's cells.
struct SheetCells {
    // Holds references, so it must not outlive the environment and labels it was built from. Band
    // k runs from base + (k - 1) * h to base + k * h.
    ClmSheetEnv& env;
    SheetLabels& L;
    double base, h;

    // Comes before place for the same label, because centred and right read the label's height and
    // width once its font and caption are set.
    void cell(const QString& id, const QString& caption)
    {
        L.style(id, 0, qrt95::formState().ScrnFit[6], 1, 0, kPalYellow, kPalBlack);
        L.setCaption(id, 0, caption);
        L.setVisible(id, 0, true);
    }
    // Top of a label centred in band k, measured with the height of `by`.
    double centred(int k, const QString& by) const { return base + k * h - (h - L.height(by, 0)) / 2; }
    void place(const QString& id, double left, double top) { L.move(id, 0, left, top); }
    double right(const QString& id) const { return L.left(id, 0) + L.width(id, 0); }
};

// One of bands 3..5: count N with diameter D.
void countBand(SheetCells& c, int k, const QString& lnId, const QString& ldId, const QString& prevCountId,
               QString& N, QString& D, QString& keptN, QString& keptD)
{
    QString cap = R3(N) + QStringLiteral("-");
    keptN = N;
    // N and D refer to the mark's own fields, so a count of "0" overwrites the stored diameter;
    // its label is hidden at the end.
    if (N == QLatin1String("0")) {
        cap = QStringLiteral("なし");
        D = QStringLiteral("なし");
    }
    // Without this an empty count would show as three blanks and a dash.
    if (N.isEmpty())
        cap = QStringLiteral("本数");
    c.cell(lnId, cap);
    // Takes its left edge from the count of the band before, so the bands have to be filled in the
    // order 2, 3, 4, 5.
    c.place(lnId, c.L.left(prevCountId, 0), c.centred(k, lnId));

    QString dcap = QStringLiteral("D") + diaShown(D);
    // Kept after a zero count has set "なし" but before D may be emptied below, so the kept diameter
    // can differ from the one left in the mark.
    keptD = D;
    // a diameter an entry writes for no bar ("0", "なし") under a count is emptied for the entry;
    // a stored number it does not write stays as stored for the save
    if (textValue(N) > 0 && qrt95::BarDia_Blank(D))
        D.clear();
    // a diameter the calculations count as no bar is drawn as none
    if (D.isEmpty() || diaZeroed(D))
        dcap = QStringLiteral("径");
    c.cell(ldId, dcap);
    c.place(ldId, c.right(lnId), c.centred(k, ldId));
    c.L.setVisible(ldId, 0, N != QLatin1String("0"));
}

// Bands 6 and 8: a joint hoop's diameter and spacing beside its row head.
void jointBand(SheetCells& c, int k, const QString& typId, const QString& keiId, const QString& kanId,
               double typLeft, double gap, const QString& kei, const QString& kan, QString& keptKei, QString& keptKan)
{
    // The caption is read back from the label and written again with the sheet's style, so
    // sheetCells has to set the captions before the first call.
    c.cell(typId, c.L.caption(typId, 0));
    // Centred by the height of the band 5 diameter label, which therefore must already be styled.
    c.place(typId, typLeft, c.centred(k, QStringLiteral("LblCvHKkei")));
    QString cap = QStringLiteral("径");
    // The kept value changes only when a diameter is given; otherwise the previous one stays. The
    // same holds for the spacing below, unlike bands 2 to 5 and 7, which keep even an empty value.
    if (diaGiven(kei)) {
        cap = QStringLiteral("D") + diaShown(kei);
        keptKei = kei;
    }
    c.cell(keiId, cap);
    // never under the row head, whose font follows the index card
    c.place(keiId, std::max(c.L.left(QStringLiteral("LblCvHKhon"), 0) + gap, c.right(typId)), c.L.top(typId, 0));
    cap = QStringLiteral("HOOP間隔");
    if (textValue(kan) > 0) {
        cap = QStringLiteral("@") + kan;
        keptKan = kan;
    }
    c.cell(kanId, cap);
    c.place(kanId, std::max(c.L.left(QStringLiteral("LblCvSKkei"), 0) + gap, c.right(keiId)), c.L.top(keiId, 0));
}

// Fills bands 2 to 9 from the mark. The order of the bands matters, since later ones take their
// positions from labels placed earlier.
void sheetCells(ClmFig& m, ClmSheetEnv& env)
{
    // Without labels nothing is drawn, and nothing is kept either.
    if (!env.labels)
        return;
    vbui::Surface& p2 = qrt95::Canvas_Picture2();
    vbui::Surface& p1 = qrt95::Canvas_Picture1();
    const ClmPage& page = env.page;
    ClmKept& kept = env.kept;
    p2.setForeColor(kPalYellow);
    p2.setFontName(kScreenFont);
    // The font is set before X0, th and the row head widths are measured, as they depend on it.
    setFontSizeIfUsable(p2, qrt95::formState().ScrnFit[2] * qrt95::listView().ListRitu);
    int c = 1, r = 1;
    cardCell(m.Mark, page.PageNo, c, r);
    const double W = page.CardWidth;
    SheetCells cells{env, *env.labels, (r - 1) * page.CardHeight + page.MidasiHeight, page.SheetRowHeight};
    // Without a gap from the environment the width of a dash in the default font is used, times
    // 15: a width of 6 gives 90.
    const double gap = env.gapTwips > 0 ? env.gapTwips
                                        : QFontMetricsF(QFont()).horizontalAdvance(QLatin1Char('-')) * 15.0;
    const double X0 = (c - 1) * W + (W - p2.TextWidth(QStringLiteral("全主筋***10***D10"))) / 2;
    const double th = std::fabs(p2.TextHeight(QStringLiteral("全")));
    // With h 300 and a text height of 200, band 2 gives base + 550. That is the same y centred
    // gives a label 200 high, so row heads and cells line up.
    auto rowHead = [&](int k, const QString& text) {
        ClmText_Draw(p2, text, X0, cells.base + (k - 1) * cells.h + (cells.h + th) / 2, p2.ForeColor());
    };

    rowHead(2, QStringLiteral("全主筋"));
    const QString skhon = QStringLiteral("LblCvSKhon"), skkei = QStringLiteral("LblCvSKkei");
    cells.cell(skhon, m.SKhon.isEmpty() ? QStringLiteral("本数") : R3(m.SKhon) + QStringLiteral("-"));
    kept.MaeSKhon = m.SKhon;
    // The two trailing blanks in the measured text set the distance from row head to count; bands
    // 3 to 5 take over this left edge.
    cells.place(skhon, X0 + p2.TextWidth(QStringLiteral("全主筋  ")), cells.centred(2, skhon));
    cells.cell(skkei, m.SKkei.isEmpty() || diaZeroed(m.SKkei) ? QStringLiteral("径") : QStringLiteral("D") + diaShown(m.SKkei));
    kept.MaeSKkei = m.SKkei;
    cells.place(skkei, cells.right(skhon), cells.centred(2, skkei));

    rowHead(3, QStringLiteral("柱脚筋"));
    countBand(cells, 3, QStringLiteral("LblCvKYhon"), QStringLiteral("LblCvKYkei"), skhon, m.KYhon, m.KYkei,
              kept.MaeKYhon, kept.MaeKYkei);
    rowHead(4, QStringLiteral("柱頭筋"));
    countBand(cells, 4, QStringLiteral("LblCvCThon"), QStringLiteral("LblCvCTkei"), QStringLiteral("LblCvKYhon"),
              m.CThon, m.CTkei, kept.MaeCThon, kept.MaeCTkei);
    rowHead(5, QStringLiteral("全副筋"));
    countBand(cells, 5, QStringLiteral("LblCvHKhon"), QStringLiteral("LblCvHKkei"), QStringLiteral("LblCvCThon"),
              m.HKhon, m.HKkei, kept.MaeHKhon, kept.MaeHKkei);

    // the row heads of the hoop bands are placed by the index card's bar-line font
    p1.setFontName(kScreenFont);
    setFontSizeIfUsable(p1, qrt95::formState().ScrnFit[2] * sheetViewRitu());
    const double X1 = (c - 1) * W + (W - p1.TextWidth(kSampleBand)) / 2;
    SheetLabels& L = *env.labels;
    // One empty caption stands for all four, so they are set together and only once.
    if (L.caption(QStringLiteral("LblCvBotHPtyp"), 0).isEmpty()) {
        L.setCaption(QStringLiteral("LblCvBotHPtyp"), 0, QStringLiteral("脚仕口HOOP"));
        L.setCaption(QStringLiteral("LblCvHPtyp"), 0, QStringLiteral("主　HOOP筋"));
        L.setCaption(QStringLiteral("LblCvTopHPtyp"), 0, QStringLiteral("頭仕口HOOP"));
        L.setCaption(QStringLiteral("LblCvDHPtyp"), 0, QStringLiteral("D･HOOP"));
    }
    jointBand(cells, 6, QStringLiteral("LblCvBotHPtyp"), QStringLiteral("LblCvBotHPkei"),
              QStringLiteral("LblCvBotHPkan"), X1, gap, m.BotHPkei, m.BotHPkan, kept.MaeBotHPkei, kept.MaeBotHPkan);

    const QString hptyp = QStringLiteral("LblCvHPtyp"), hpkei = QStringLiteral("LblCvHPkei"),
                  hpkan = QStringLiteral("LblCvHPkan");
    cells.cell(hptyp, L.caption(hptyp, 0));
    cells.place(hptyp, X1, cells.centred(7, hptyp));
    cells.cell(hpkei, m.HPkei.isEmpty() ? QStringLiteral("径") : QStringLiteral("D") + diaShown(m.HPkei));
    kept.MaeHPkei = m.HPkei;
    // Band 7 lines up with the diameter and spacing of band 6, so it has to follow that band.
    cells.place(hpkei, L.left(QStringLiteral("LblCvBotHPkei"), 0), cells.centred(7, hpkei));
    cells.cell(hpkan, m.HPkan.isEmpty() ? QStringLiteral("HOOP間隔") : QStringLiteral("@") + m.HPkan);
    kept.MaeHPkan = m.HPkan;
    cells.place(hpkan, L.left(QStringLiteral("LblCvBotHPkan"), 0), L.top(hpkei, 0));

    // jointBand sets the two cells by the width of this band's own head; the moves after it
    // replace that position.
    jointBand(cells, 8, QStringLiteral("LblCvTopHPtyp"), QStringLiteral("LblCvTopHPkei"),
              QStringLiteral("LblCvTopHPkan"), L.left(hptyp, 0), gap, m.TopHPkei, m.TopHPkan, kept.MaeTopHPkei,
              kept.MaeTopHPkan);
    // the joint diameters and spacings stand under those of band 6
    L.move(QStringLiteral("LblCvTopHPkei"), 0, L.left(QStringLiteral("LblCvBotHPkei"), 0),
           L.top(QStringLiteral("LblCvTopHPtyp"), 0));
    L.move(QStringLiteral("LblCvTopHPkan"), 0, L.left(QStringLiteral("LblCvBotHPkan"), 0),
           L.top(QStringLiteral("LblCvTopHPkei"), 0));

    const QString dtyp = QStringLiteral("LblCvDHPtyp"), dkei = QStringLiteral("LblCvDHPkei"),
                  dkan = QStringLiteral("LblCvDHPkan");
    cells.cell(dtyp, L.caption(dtyp, 0));
    cells.place(dtyp, X0, cells.centred(9, dtyp));
    // A type of "0" means no diamond hoop: the diameter cell reads "なし", the spacing cell is
    // hidden, and the kept diameter is left alone.
    const bool none = m.DHPtyp == QLatin1String("0");
    // Starts from the caption already shown. With no diameter in the mark but one kept earlier,
    // that caption stays; with neither, it becomes "D?".
    QString dcap = L.caption(dkei, 0);
    if (!none) {
        if (diaGiven(m.DHPkei)) {
            dcap = QStringLiteral("D") + diaShown(m.DHPkei);
            kept.MaeDHPkei = m.DHPkei;
        }
        if (!diaGiven(m.DHPkei) && !diaGiven(kept.MaeDHPkei))
            dcap = QStringLiteral("D?");
    } else {
        dcap = QStringLiteral("なし");
    }
    cells.cell(dkei, dcap);
    cells.place(dkei, L.left(hpkei, 0), cells.centred(9, dkei));
    QString kcap = QStringLiteral("@") + m.DHPkan;
    kept.MaeDHPkan = m.DHPkan;
    if (!none && textValue(m.DHPkan) == 0)
        kcap = QStringLiteral("D･HOOP間隔");
    cells.cell(dkan, kcap);
    cells.place(dkan, L.left(QStringLiteral("LblCvBotHPkan"), 0), L.top(dkei, 0));
    L.setVisible(dkan, 0, !none);
}

void cardLines(const ClmFig& m, const ClmPage& page)
{
    vbui::Surface& p1 = qrt95::Canvas_Picture1();
    setFontSizeIfUsable(p1, qrt95::formState().ScrnFit[2] * sheetViewRitu());
    int c = 1, r = 1;
    cardCell(m.Mark, page.PageNo, c, r);
    const double W = page.CardWidth, h = page.CardRowHeight;
    const double base = (r - 1) * page.CardHeight + page.MidasiHeight;
    const double x0 = (c - 1) * W + (W - p1.TextWidth(kSampleJoint)) / 2;
    // Blacks out bands 2 to 9 before drawing, or the former text would show through the new one.
    // The five extra asterisks widen the box beyond the sample, for lines that run longer.
    p1.Line(x0, base + 9 * h, x0 + p1.TextWidth(kSampleJoint + QStringLiteral("*****")), base + h, kPalBlack,
            vbui::LineBox::BF);
    p1.Line((c - 1) * W, base + h, c * W, base + h, kPalOlive);
    const QStringList lines = cardBarLines(m);
    const double th = std::fabs(p1.TextHeight(QStringLiteral("全")));
    for (int k = 2; k <= 9; ++k) {
        // Bands 6 and 8 carry the joint hoops, whose row heads are longer, and are centred by
        // their own sample.
        const QString& sample = (k == 6 || k == 8) ? kSampleJoint : kSampleBand;
        // in the page's colour of the moment
        ClmText_Draw(p1, lines.at(k - 2), (c - 1) * W + (W - p1.TextWidth(sample)) / 2,
                     base + (k - 1) * h + (h + th) / 2, p1.ForeColor());
        p1.Line((c - 1) * W, base + k * h, c * W, base + k * h, kPalOlive);
    }
}

} // namespace

// Pads on the left to two characters and keeps the last two: "8" gives " 8", while "120" gives
// "20".
QString R2(const QString& x)
{
    return (QStringLiteral("  ") + x).right(2);
}

// As R2 with three characters: "75" gives " 75", and an empty text gives three blanks.
QString R3(const QString& x)
{
    return (QStringLiteral("   ") + x).right(3);
}

// Finds column 1 to 6 and the row of a mark, with twelve marks to a page in rows of six. Mark 20
// on page 2 gives c = 2 and r = (20 - 12 - 2) / 6 + 1 = 2. The row is right only for the page that
// holds the mark: with page 1 the same mark would give row 4.
void cardCell(int mark, int pageNo, int& c, int& r)
{
    // Adding 6 and taking the remainder again keeps c within 1 to 6 even for mark 0, where C++
    // gives a remainder of -1; c is then 6.
    c = ((mark - 1) % 6 + 6) % 6 + 1;
    r = (mark - 12 * (pageNo - 1) - c) / 6 + 1;
}

// The order is that of bands 2 to 9, and cardLines relies on it: a line added or moved here shifts
// the texts on the card.
QStringList cardBarLines(const ClmFig& m)
{
    // each diameter as the calculations take it (diaShown)
    return {QStringLiteral("全主筋  ") + R2(m.SKhon) + QStringLiteral("-D") + diaShown(m.SKkei),
            QStringLiteral("柱脚筋  ") + R2(m.KYhon) + QStringLiteral("-D") + diaShown(m.KYkei),
            QStringLiteral("柱頭筋  ") + R2(m.CThon) + QStringLiteral("-D") + diaShown(m.CTkei),
            QStringLiteral("全副筋  ") + R2(m.HKhon) + QStringLiteral("-D") + diaShown(m.HKkei),
            QStringLiteral("脚仕口HOOP D") + diaShown(m.BotHPkei) + QStringLiteral("-@") + R3(m.BotHPkan),
            QStringLiteral("主HOOP筋  D") + diaShown(m.HPkei) + QStringLiteral("-@") + R3(m.HPkan),
            QStringLiteral("頭仕口HOOP D") + diaShown(m.TopHPkei) + QStringLiteral("-@") + R3(m.TopHPkan),
            // No diamond hoop: "なし", as the detail sheet shows it.
            m.DHPtyp == QLatin1String("0")
                ? QStringLiteral("D･HOOP なし")
                : QStringLiteral("D･HOOP D") + diaShown(m.DHPkei) + QStringLiteral("-@") + R3(m.DHPkan)};
}

// Same order as cardBarLines, but each line depends on its two values: both zero gives a
// placeholder, both positive gives the bar text, and one without the other gives an empty string.
QStringList printedBarLines(const ClmFig& m)
{
    QStringList out;
    // a count or spacing by its number, a diameter by whether it gives a bar
    auto dia = [](const QString& d) { return diaGiven(d) ? 1.0 : 0.0; };
    // Each branch appends exactly one string, the empty one included, so the later lines keep
    // their index. A count of "8" without a diameter takes the last branch.
    auto band = [&](double va, double vb, const QString& zero, const QString& pos) {
        if (va == 0 && vb == 0)
            out << zero;
        else if (va > 0 && vb > 0)
            out << pos;
        else
            out << QString();
    };
    const QString none = QStringLiteral("-- --");
    band(textValue(R2(m.SKhon)), dia(m.SKkei), QStringLiteral("全主筋  \?\?-D\?\?"),
         QStringLiteral("全主筋  ") + R2(m.SKhon) + QStringLiteral(" - D") + diaShown(m.SKkei));
    band(textValue(R2(m.KYhon)), dia(m.KYkei), QStringLiteral("柱脚筋  ") + none,
         QStringLiteral("柱脚筋  ") + R2(m.KYhon) + QStringLiteral("-D") + diaShown(m.KYkei));
    band(textValue(R2(m.CThon)), dia(m.CTkei), QStringLiteral("柱頭筋  ") + none,
         QStringLiteral("柱頭筋  ") + R2(m.CThon) + QStringLiteral("-D") + diaShown(m.CTkei));
    band(textValue(R2(m.HKhon)), dia(m.HKkei), QStringLiteral("全副筋  ") + none,
         QStringLiteral("全副筋  ") + R2(m.HKhon) + QStringLiteral("-D") + diaShown(m.HKkei));
    band(dia(m.BotHPkei), textValue(R3(m.BotHPkan)), QStringLiteral("脚仕口HOOP D\?\?-@\?\?"),
         QStringLiteral("脚仕口HOOP D") + diaShown(m.BotHPkei) + QStringLiteral("-@") + R3(m.BotHPkan));
    band(dia(m.HPkei), textValue(R3(m.HPkan)), QStringLiteral("HOOP筋 D\?\?") + diaShown(m.HPkei) + QStringLiteral("-@\?\?"),
         QStringLiteral("HOOP筋　 D") + diaShown(m.HPkei) + QStringLiteral("-@") + R3(m.HPkan));
    band(dia(m.TopHPkei), textValue(R3(m.TopHPkan)), QStringLiteral("頭仕口HOOP D\?\?-@\?\?"),
         QStringLiteral("頭仕口HOOP D") + diaShown(m.TopHPkei) + QStringLiteral("-@") + R3(m.TopHPkan));
    band(dia(m.DHPkei), textValue(R3(m.DHPkan)), QStringLiteral("D･HOOP  ") + none,
         QStringLiteral("D･HOOP D") + diaShown(m.DHPkei) + QStringLiteral("-@") + R3(m.DHPkan));
    return out;
}

// Takes the mark by non-const reference because the sheet branch can change its diameters.
void ClmBarText_Draw(ClmFig& m, ClmSheetEnv& env)
{
    if (!isOrdinaryMark(m.ClmName))
        return;
    if (qrt95::Canvas_Picture2Visible())
        sheetCells(m, env);
    else
        cardLines(m, env.page);
}

// Uses the paper sizes of the page with the same card and band arithmetic as the screen. The pen
// is set to black before the mark is tested, so that happens even when nothing is printed.
void ClmBarText_Print(ClmFig& m, ClmSheetEnv& env)
{
    vbui::Surface& pr = qrt95::Canvas_Printer();
    pr.setForeColor(kPalBlack);
    if (!isOrdinaryMark(m.ClmName))
        return;
    const ClmPage& page = env.page;
    pr.setFontName(kPaperFont);
    setFontSizeIfUsable(pr, qrt95::formState().ScrnFit[2] * sheetViewRitu());
    int c = 1, r = 1;
    cardCell(m.Mark, page.PageNo, c, r);
    const double W = page.PrtCardWidth, h = page.PrtRowHeight;
    const double base = (r - 1) * page.PrtCardHeight + page.PrtMidasiHeight;
    const double th = std::fabs(pr.TextHeight(QStringLiteral("全")));
    const QStringList lines = printedBarLines(m);
    for (int k = 2; k <= 9; ++k) {
        // An empty line stands for a half-entered pair and leaves its band blank; the following
        // bands keep their places.
        if (lines.at(k - 2).isEmpty())
            continue;
        // On paper all bands are centred by the one sample, so the joint hoop lines start at the
        // same x as the others.
        ClmText_Draw(pr, lines.at(k - 2), (c - 1) * W + (W - pr.TextWidth(kSampleBand)) / 2,
                     base + (k - 1) * h + (h + th) / 2, kPalBlack);
    }
    pr.setForeColor(kPalBlack);
}

} // namespace clm
