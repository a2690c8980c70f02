/*
 * Prepares an A4 landscape page for the calculation sheets and supplies the drawing calls they
 * share. The SheetPage constructor fixes the scale, the row height u, the font size FS, the digit
 * width w and the pens, in an order that matters. A caller then sets the origin with place and
 * calls titleBox, which gives W, H and y0 their values, before drawing anything that depends on
 * them. Text, figures, lines and boxes take x in w but y in the surface's own units, and font and
 * pen stay as last set.
 */
#include "shared/ui/sheetprint/sheet_page_frame.h"
#include "platform/core/palette.h"

#include "platform/ui/printer.h"
#include "platform/ui/surface.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr int kBlack = vb::palette::kBlack;
constexpr double kFontStart = 20.0;
constexpr double kFontStep = 0.25;
constexpr int kFontSizes = 61;   // 20.0 down to 5.0

} // namespace

// Prefers the values saved in the form state and fills in those that are not positive from the
// printer. That can change its orientation and reset its scale, so the constructor sets both again
// afterwards.
SheetPrinterState SheetPrinter_State(vbui::Surface& p)
{
    const FormServicesState& fs = formState();
    SheetPrinterState st;
    st.scaleWidth = fs.PrtScaleSaved ? fs.PrtScaleWidth : 0;
    st.scaleHeight = fs.PrtScaleSaved ? fs.PrtScaleHeight : 0;
    st.pageShort = fs.PrtPageShort;
    st.twipsX = fs.PrtTwipsX;
    if (st.scaleWidth <= 0 || st.scaleHeight <= 0 || st.pageShort <= 0) {
        // Not recorded yet (no start window in this run): the printer's own landscape page.
        p.setOrientation(vbui::vbPRORLandscape);
        p.ScaleDefault();
        // Replaced as a pair, so width and height describe the same page.
        if (st.scaleWidth <= 0 || st.scaleHeight <= 0) {
            st.scaleWidth = p.ScaleWidth();
            st.scaleHeight = p.ScaleHeight();
        }
        if (st.pageShort <= 0)
            st.pageShort = std::min(st.scaleWidth, st.scaleHeight);
    }
    if (st.twipsX <= 0)
        st.twipsX = p.TwipsPerPixelX();
    return st;
}

// Ties go to even in the default rounding mode. At 2.4 twips per pixel, pens of 16, 12, 8 and 4
// twips become 7, 5, 3 and 2 pixels.
int SheetLine_Px(double twips, double twipsX)
{
    return int(std::nearbyint(twips / twipsX));
}

// Tries sizes from large to small and leaves the first that fits selected, which the constructor
// needs to measure w. The glyph must be strictly lower than share × u. If none fits, the result is
// 4.75, one step below the last size tried.
double SheetFont_Fit(vbui::Surface& p, double u, double share)
{
    const float limit = float(share * u);
    for (int k = 0; k < kFontSizes; ++k) {
        const double size = kFontStart - kFontStep * k;
        p.setFontSize(size);
        if (double(limit) > std::fabs(p.TextHeight(QStringLiteral("国"))))
            return size;
    }
    return kFontStart - kFontStep * kFontSizes;
}

void Printer_PrintAt(vbui::Surface& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text);
}

// Shrinks in quarter points until the text fits, but not below 60%: from 10 points it tries 9.75,
// 9.5 and so on down to 6. Text still too wide runs out to the left, since the right edge is kept.
void Printer_PrintNarrowed(vbui::Surface& p, double right, double y, const QString& text, double room)
{
    const double size = p.FontSize();
    const double height = p.TextHeight(text);
    double fit = size;
    while (p.TextWidth(text) > room && fit > size * 0.6) {
        fit = std::max(size * 0.6, fit - 0.25);
        p.setFontSize(fit);
    }
    // Adding the height lost by shrinking keeps the text's bottom edge where it was at full size.
    Printer_PrintAt(p, right - p.TextWidth(text), y + height - p.TextHeight(text), text);
    p.setFontSize(size);
}

void Printer_PrintAt(double x, double y, const QString& text)
{
    Printer_PrintAt(Canvas_Printer(), x, y, text);
}

SheetPage::SheetPage(vbui::Surface& printer, double rowsPerShort, double fontShare)
    : p(printer), st(SheetPrinter_State(printer))
{
    p.setPaperSize(vbui::vbPRPSA4);
    p.setOrientation(vbui::vbPRORLandscape);
    // Scale and font name come before the fit, because text is measured in that scale and font.
    p.setScaleWidth(st.scaleWidth);
    p.setScaleHeight(st.scaleHeight);
    p.setFontSize(kFontStart);
    p.setFontName(kSheetFontName);
    p.setForeColor(kBlack);
    p.setDrawStyle(vbui::vbSolid);
    // A short side of 9000 with 45 rows gives 7650 / 45 = 170.
    u = st.pageShort * 85 / 100 / rowsPerShort;
    FS = SheetFont_Fit(p, u, fontShare);
    // Measured once at FS and kept, so columns stay put when another font size is chosen later.
    w = p.TextWidth(QStringLiteral("8"));
    wide = SheetLine_Px(16, st.twipsX);
    strong = SheetLine_Px(12, st.twipsX);
    medium = SheetLine_Px(8, st.twipsX);
    fine = SheetLine_Px(4, st.twipsX);
}

void SheetPage::place(double left, double top)
{
    p.setScaleLeft(left);
    p.setScaleTop(top);
}

void SheetPage::font(double size)
{
    p.setFontSize(size);
}

void SheetPage::pen(int pixels)
{
    p.setDrawWidth(pixels);
}

void SheetPage::text(double xw, double y, const QString& t)
{
    Printer_PrintAt(p, xw * w, y, t);
}

// Right-aligns a number in k digit widths of the current font, counted from xw. fromXw is how far
// left the text may reach; NaN means xw itself.
void SheetPage::figure(double xw, double y, const QString& formatted, int k, double fromXw)
{
    const QString s = Figure_RightIn(formatted, k);
    const double c8 = p.TextWidth(QStringLiteral("8"));
    const double right = xw * w + k * c8;
    const double from = (std::isnan(fromXw) ? xw : fromXw) * w;
    // Printed as it is when it has at most k characters and its trimmed text stays right of the
    // limit, with w / 1000 to absorb rounding. Ten characters with k = 9 are narrowed instead.
    if (s.size() <= k && right - p.TextWidth(s.trimmed()) >= from - w / 1000) {
        text(xw, y, s);
        return;
    }
    // a tenth of a digit clear of the cell's rule
    Printer_PrintNarrowed(p, right, y, s.trimmed(), right - from - c8 / 10);
}

void SheetPage::hline(double xw1, double xw2, double y)
{
    p.Line(xw1 * w, y, xw2 * w, y, kBlack);
}

void SheetPage::vline(double xw, double y, double length)
{
    p.Line(xw * w, y, xw * w, y + length, kBlack);
}

void SheetPage::box(double xw, double y, double widthW, double height)
{
    p.Line(xw * w, y, (xw + widthW) * w, y + height, kBlack, vbui::LineBox::B);
}

// Changes the font to FS - 3 even when the banner is switched off, so callers must select a size
// before their next text.
void SheetPage::banner(double x, double y)
{
    font(FS - 3);
    if (runState().PrtBannerOff != 1)
        Printer_PrintAt(p, x, y, SheetBanner_Text(QDateTime::currentDateTime()));
}

// W and H are measured one point above FS, and y0 is the box's lower edge, so the table starts
// right under the title. The larger font and the wide pen stay selected on return.
int SheetPage::titleBox(const QString& title)
{
    font(FS);
    const int n = StrByteWidth(title);
    pen(wide);
    font(FS + 1);
    W = p.TextWidth(QStringLiteral("8"));
    H = std::fabs(p.TextHeight(QStringLiteral("国")));
    y0 = 1.2 * H;
    p.Line(0, 0, W * (n + 1), 1.2 * H, kBlack, vbui::LineBox::B);
    Printer_PrintAt(p, w / 2, 1.2 * H / 10, title);
    return n;
}

// x is in surface units, not in w. Also brings the font back to FS after titleBox.
void SheetPage::jobLine(double x)
{
    font(FS);
    Printer_PrintAt(p, x, 0, QStringLiteral("工事名：") + jobContext().KojiMei);
}

} // namespace qrt95
