// The semi-frame estimate sheet and tally on paper.
#include "semiframe/print/vez_sheet_print.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/printer.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/planprint/plan_sheet.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace semiframe {

namespace {

// Draws the estimate sheet and the tally on landscape A4 as ruled grids whose positions are
// multiples of a digit width and a row pitch. Both print-all functions count their pages and hand
// a page callback to oneDocument, which runs the page set-up before each page, checks for a failed
// document and ends or kills it. The set-up must come first: it finds the font, measures the units
// into the shared VezPrintState and moves the origin to the frame's corner. Sheet pages run down
// before across, and only the first page down of each column carries the head.
constexpr int kBlack = vb::palette::kBlack;
// Trial sizes for the page font, in points: from 20 down to 3 by 0.1, which makes 170 steps.
constexpr float kFontFrom = 20, kFontTo = 3, kFontStep = 0.1f;

// Extents are taken as magnitudes, so the layout sums do not depend on the sign the surface
// reports. Both helpers measure in the font in force, so the size must be set before they are
// called.
double textW(vbui::Surface& pr, const QString& t) { return std::fabs(pr.TextWidth(t)); }
double textH(vbui::Surface& pr, const QString& t) { return std::fabs(pr.TextHeight(t)); }

void at(vbui::Surface& pr, double x, double y, const QString& t) { qrt95::Printer_PrintAt(pr, x, y, t); }
// Centres across only; y is passed on unchanged.
void centred(vbui::Surface& pr, double x, double y, const QString& t) { at(pr, x - textW(pr, t) / 2, y, t); }
// A value ending where the n-th character of a field starting at x ends; a longer one stands
// whole in a size narrowed until it fits the field (to no less than 60 % of the size in force,
// so that its digits stay apart), on the same foot.
void rightIn(vbui::Surface& pr, double x, double y, const QString& t, int n)
{
    if (t.isEmpty())
        return;
    // The field is n widths of "8" in the current font, so the same n gives a narrower field after
    // the size is reduced.
    const double right = x + n * textW(pr, QStringLiteral("8"));
    // The choice goes by character count, not by measured width: with n = 6, "123.45" is set at
    // the current size and "1234.56" is narrowed.
    if (t.size() <= n) {
        at(pr, right - textW(pr, t), y, t);
        return;
    }
    qrt95::Printer_PrintNarrowed(pr, right, y, t, right - x);
}

void line(vbui::Surface& pr, int width, double x1, double y1, double x2, double y2)
{
    pr.setDrawWidth(width);
    pr.Line(x1, y1, x2, y2, kBlack);
}
void box(vbui::Surface& pr, int width, double x1, double y1, double x2, double y2)
{
    pr.setDrawWidth(width);
    pr.Line(x1, y1, x2, y2, kBlack, vbui::LineBox::B);
}

// The banner just below the frame, at the base size − 2.
void banner(vbui::Surface& pr, const VezPrintState& st)
{
    // The size stays at base − 2 on return, even when the banner is switched off, so both callers
    // set their own size before they measure anything.
    pr.setFontSize(st.VezPrintFontSize - 2);
    if (qrt95::runState().PrtBannerOff != 1)
        at(pr, 0, 45 * st.VezPrintRowPitch + st.VezPrintRowPitch / 10,
           qrt95::SheetBanner_Text(QDateTime::currentDateTime()));
}

// Types past the limit are neither counted for pages nor drawn.
int sheetTypes(const qrt95::VezSheetRec& s) { return std::min(int(s.types.size()), qrt95::kMaxVezSheetTypes); }

// Pads to three digits: type 7 prints as "007".
QString typeNumber(int t) { return vb::Format(t, QStringLiteral("000")); }

// A row value as printed: "###0.#0" of its number, "" for an empty text.
QString rowValue(const QString& text)
{
    // Blank text stays blank instead of becoming a zero. Text that is not a number is printed as
    // it was entered, and 12.5 becomes "12.50".
    if (text.trimmed().isEmpty())
        return QString();
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    return ok ? vb::Format(v, QStringLiteral("###0.#0")) : text;
}

// Where the texts of slot m stand, in digit widths: the head's centre, the two labels' centres,
// the two floor totals' starts and the two row values' starts.
struct SlotX {
    double centre, areaLabel, lintelLabel, areaTotal, lintelTotal, areaValue, lintelValue;
};
// A slot is 16 digit widths wide, with its two labels 4 either side of the centre. On page 1 the
// slots begin at 62, so slot 1 spans 62 to 78 with centre 70; on further pages they begin at 5, so
// slot 1 spans 5 to 21 with centre 13.
SlotX slotX(int p, int m)
{
    if (p == 1)
        return {16.0 * m + 54, 16.0 * m + 50, 16.0 * m + 58, 16.0 * m + 51, 16.0 * m + 59, 16.0 * m + 51,
                16.0 * m + 59};
    return {16.0 * m - 3, 16.0 * m - 7, 16.0 * m + 1, 16.0 * m - 7, 16.0 * m + 1, 16.0 * m - 6, 16.0 * m + 2};
}
int slotsOf(int p) { return p == 1 ? kVezSheetFirstTypes : kVezSheetMoreTypes; }

} // namespace

int VezSheet_ColPages(int types)
{
    if (types <= kVezSheetFirstTypes)
        return 1;
    // Rounds the types left over from the first page up to whole pages: 19 types leave 11 and give
    // 2 pages, 20 leave 12 and give 3.
    return 1 + (types - kVezSheetFirstTypes + kVezSheetMoreTypes - 1) / kVezSheetMoreTypes;
}

// Rounds up: 40 rows take one page, 41 take two, and no rows still give one.
int VezSheet_RowPages(int rows) { return std::max(1, (rows + kVezSheetRowsPage - 1) / kVezSheetRowsPage); }

int VezTally_ColPages(int types)
{
    return std::max(1, (types + kVezTallyTypesPrinted - 1) / kVezTallyTypesPrinted);
}

int VezSheet_SlotType(int p, int m)
{
    if (m < 1 || m > slotsOf(p))
        return 0;
    // Page 2 starts at type 9 and page 3 at type 20. The result can exceed the number of types, so
    // callers compare it with their count before indexing.
    return p == 1 ? m : kVezSheetFirstTypes + kVezSheetMoreTypes * (p - 2) + m;
}

// Turns the page size into the units the drawing uses. It leaves the page counts, VezPrintY and
// VezSheetBodyTop alone, so those carry over from one page to the next.
void VezPrint_PageSetup(vbui::Surface& pr, VezPrintState& st)
{
    // The scale extents are read before paper and orientation are set and assigned back
    // afterwards, so the measurements and the centring below work in the same units.
    const qrt95::SheetPrinterState ps = qrt95::SheetPrinter_State(pr);
    pr.setPaperSize(vbui::vbPRPSA4);
    pr.setOrientation(vbui::vbPRORLandscape);
    pr.setScaleWidth(ps.scaleWidth);
    pr.setScaleHeight(ps.scaleHeight);
    pr.setForeColor(kBlack);
    pr.setDrawStyle(vbui::vbSolid);
    pr.setFontSize(20);
    pr.setFontName(qrt95::kSheetFontName);
    // One row is 2 % of the short side, so 45 rows fill 90 % of it.
    st.VezPrintRowPitch = float(ps.pageShort * 90 / 100 / 45);
    pr.setFontName(qrt95::kSheetFontName);
    pr.setFontSize(10);
    // Printing a space makes the printer begin its page, so oneDocument can ask straight after the
    // set-up whether the document failed.
    pr.Print(QStringLiteral(" "));
    // This is 1.44 % of the short side against a row pitch of 2 %, so a glyph that passes takes
    // less than 72 % of its row.
    const float limit = float(ps.pageShort * 90 / 100 / 50 * 0.8);
    // Rounded, not truncated: 0.1 is inexact as a float, and a quotient just under 170 would lose
    // the last size.
    const int sizes = int(std::lround((kFontFrom - kFontTo) / kFontStep));
    for (int k = 0; k <= sizes; ++k) {
        // Each size is computed from k, so rounding errors do not add up over the steps. If no
        // size passes the limit, the smallest one stays in force.
        pr.setFontSize(kFontFrom - kFontStep * k);
        st.VezPrintGlyphHeight = float(textH(pr, QStringLiteral("国")));
        if (limit > st.VezPrintGlyphHeight)
            break;
    }
    // Read back from the printer, which may have settled on a size other than the one requested;
    // the digit width is measured at that same size.
    st.VezPrintFontSize = float(pr.FontSize());
    st.VezPrintDigitWidth = float(textW(pr, QStringLiteral("8")));
    st.thick = qrt95::SheetLine_Px(16, ps.twipsX);
    st.thin = qrt95::SheetLine_Px(4, ps.twipsX);
    // A negative left and top put (0, 0) at the frame's corner, with equal margins on both sides.
    // If the page is 200 digit widths wide, the left edge becomes −5 and the frame runs from 0 to
    // 190.
    pr.setScaleLeft(-(ps.scaleWidth - 190 * double(st.VezPrintDigitWidth)) / 2);
    pr.setScaleTop(-(ps.scaleHeight - 45 * double(st.VezPrintRowPitch)) / 2);
}

// Draws the title and the type heads for page p across. Besides returning the start of the rows in
// top, it leaves the head's own top in VezSheetBodyTop.
void VezSheet_PrintHead(vbui::Surface& pr, VezPrintState& st, const qrt95::VezSheetRec& sheet,
                        const VezPrintNames& names, int p, int /*q*/, float& top)
{
    const double base = st.VezPrintFontSize, R = st.VezPrintRowPitch;
    // Without a floor name the title is empty, and its box shrinks to a single digit width.
    const QString title =
        names.kaiName.isEmpty() ? QString() : names.kaiName + QStringLiteral("階 ) 準躯体壁計算書");
    banner(pr, st);
    pr.setFontSize(base);
    // The title's width in digit units sizes the box at n + 1, and the job name starts four digit
    // widths to the right of it.
    const int n = qrt95::StrByteWidth(title);
    pr.setFontSize(base + 1);
    const double w1 = textW(pr, QStringLiteral("8")), g1 = textH(pr, QStringLiteral("国"));
    box(pr, st.thick, 0, 0, (n + 1) * w1, 1.2 * g1);
    at(pr, w1 / 2, 0.12 * g1, title);
    at(pr, (n + 5) * w1, 0, QStringLiteral("工事名：") + names.kojiMei);

    pr.setFontSize(base);
    const double w = textW(pr, QStringLiteral("8")), g = textH(pr, QStringLiteral("国"));
    // The head hangs from the bottom of the title box, so this uses the glyph height measured at
    // base + 1, not the one at the base size.
    const double H0 = 1.2 * g1;
    st.VezSheetBodyTop = float(H0);
    box(pr, st.thick, 0, H0, 5 * w, H0 + 4 * R);
    at(pr, w / 2, H0 + 3 * R, QStringLiteral("行№"));

    // The slot area is a whole number of slots: 8 × 16 = 128 from 62 to 190, or 11 × 16 = 176 from
    // 5 to 181.
    const double from = p == 1 ? 62 : 5, to = p == 1 ? 190 : 181;
    if (p == 1) {
        box(pr, st.thick, 5 * w, H0, 31 * w, H0 + 3 * R);
        at(pr, 9 * w, H0 + 2 * g, QStringLiteral("図№/名称/備考"));
        box(pr, st.thick, 31 * w, H0, 62 * w, H0 + 3 * R);
        at(pr, 41 * w, H0 + 2 * g, QStringLiteral("計 　 算  　式"));
        box(pr, st.thick, 5 * w, H0 + 3 * R, 62 * w, H0 + 4 * R);
        at(pr, 52 * w, H0 + 3.1 * R, QStringLiteral("→現階計"));
    }
    for (double y : {H0, H0 + 3 * R, H0 + 4 * R})
        line(pr, st.thick, from * w, y, to * w, y);
    for (double y : {H0 + R, H0 + 2 * R})
        line(pr, st.thin, from * w, y, to * w, y);
    const int slotCount = slotsOf(p), types = sheetTypes(sheet);
    for (int m = 1; m <= slotCount; ++m) {
        const double right = p == 1 ? 16.0 * m + 62 : 16.0 * m + 5;
        line(pr, st.thick, right * w, H0, right * w, H0 + 4 * R);
        // The thin divider starts below the number and name rows, so those span the slot while the
        // area and lintel columns are split.
        line(pr, st.thin, slotX(p, m).centre * w, H0 + 2 * R, slotX(p, m).centre * w, H0 + 4 * R);
    }
    // Measured once at the base size. Half of it shifts each total's field to the left, so that
    // the field lies about under its label.
    const double W = textW(pr, QStringLiteral("面積(㎡"));
    for (int m = 1; m <= slotCount; ++m) {
        const int t = VezSheet_SlotType(p, m);
        // The count is tested first, which keeps the index in range. A type without a name leaves
        // its slot ruled but blank, and later types keep their places.
        if (t > types || sheet.types[size_t(t - 1)].TypeName.isEmpty())
            continue;
        const qrt95::VezSheetTypeRec& type = sheet.types[size_t(t - 1)];
        const SlotX x = slotX(p, m);
        centred(pr, x.centre * w, H0 + R / 5, typeNumber(t));
        centred(pr, x.centre * w, H0 + R + R / 5, type.TypeName);
        pr.setFontSize(base - 1);
        centred(pr, x.areaLabel * w, H0 + 2 * R + R / 5, QStringLiteral("面積(㎡"));
        centred(pr, x.lintelLabel * w, H0 + 2 * R + R / 5, QStringLiteral("まぐさm"));
        // The base size must be back before the totals, because rightIn measures its field in the
        // font in force; the next slot's number and name rely on it too.
        pr.setFontSize(base);
        rightIn(pr, x.areaTotal * w - W / 2, H0 + 3 * R + R / 5, vb::Format(type.VezTypeAreaSum, QStringLiteral("##0.#0")), 6);
        rightIn(pr, x.lintelTotal * w - W / 2, H0 + 3 * R + R / 5,
                vb::Format(type.VezTypeLintelSum, QStringLiteral("##0.#0")), 6);
    }
    top = float(H0 + 4 * R);
}

// Rules the grid and fills the 40 rows of one page. The units are measured again at the base size
// because the head and the banner change the font.
void VezSheet_PrintPage(vbui::Surface& pr, const VezPrintState& st, const qrt95::VezSheetRec& sheet,
                        const VezPrintNames& names, int p, int q, float top)
{
    const double R = st.VezPrintRowPitch;
    pr.setFontSize(st.VezPrintFontSize);
    const double w = textW(pr, QStringLiteral("8")), g = textH(pr, QStringLiteral("国"));
    const double X = (p == 1 ? 190 : 181) * w;
    double Y = top;
    // Pages further down have no head, so the grid starts at a fixed 4 R whatever top holds, and
    // needs its own upper line. On the first page down the head's bottom line serves for that.
    if (q > 1) {
        line(pr, st.thick, 0, 4 * R, X, 4 * R);
        Y = 4 * R;
    }
    for (int k = 1; k <= 39; ++k)
        line(pr, st.thin, 0, Y + k * R, X, Y + k * R);
    line(pr, st.thick, 0, Y + 40 * R, X, Y + 40 * R);
    // Takes its position in digit widths, which is why the right border is passed as X / w.
    auto vertical = [&](int width, double xw) { line(pr, width, xw * w, Y, xw * w, Y + 40 * R); };
    const int slotCount = slotsOf(p);
    vertical(st.thick, 0);
    vertical(st.thick, X / w);
    if (p == 1) {
        vertical(st.thick, 5);
        vertical(st.thin, 31);
        // Draws the left edge of each slot, 62 to 174; the last slot's right edge at 190 is the
        // border already drawn.
        for (int m = 0; m <= 7; ++m)
            vertical(st.thick, 16.0 * m + 62);
    } else {
        for (int m = 0; m <= 10; ++m)
            vertical(st.thick, 16.0 * m + 5);
    }
    for (int m = 1; m <= slotCount; ++m)
        vertical(st.thin, slotX(p, m).centre);

    const int types = sheetTypes(sheet);
    const double V = textW(pr, QStringLiteral("1234567"));
    for (int k = 1; k <= kVezSheetRowsPage; ++k) {
        // Row numbers run on over the pages down: the first row of page 2 is 41.
        const int r = kVezSheetRowsPage * (q - 1) + k;
        const double y = Y + (k - 1) * R + g / 5;
        // Printed before the check for data, so empty rows are numbered as well.
        rightIn(pr, 0.5 * w, y, vb::Format(r, QStringLiteral("###")), 4);
        if (r > int(sheet.rows.size()))
            continue;
        const qrt95::VezSheetRowRec& row = sheet.rows[size_t(r - 1)];
        // Further pages across repeat only the row number; name and formula have columns on page 1
        // alone.
        if (p == 1) {
            at(pr, 5.5 * w, y, row.VezSheetName);
            at(pr, 31.5 * w, y, row.VezSheetFormula);
        }
        if (row.VezSheetType.isEmpty())
            continue;
        for (int m = 1; m <= slotCount; ++m) {
            const int t = VezSheet_SlotType(p, m);
            // A row finds its column by type name, so its values appear on the page across that
            // holds that type. If two slots on a page share the name, the break leaves the values
            // in the first.
            if (t > types || sheet.types[size_t(t - 1)].TypeName != row.VezSheetType)
                continue;
            const SlotX x = slotX(p, m);
            rightIn(pr, x.areaValue * w - V / 2, y, rowValue(row.VezSheetArea), 6);
            rightIn(pr, x.lintelValue * w - V / 2, y, rowValue(row.VezSheetLintel), 6);
            break;
        }
    }
    const QString foot = QStringLiteral("工事名：") + names.kojiMei + QStringLiteral("：") + names.kaiName +
                         QStringLiteral("階 ) 準躯体壁計算書→") + QString::number(p) + QStringLiteral("枚目↓") +
                         QString::number(q) + QStringLiteral("枚目");
    at(pr, X - textW(pr, foot), Y + 40 * R + st.VezPrintGlyphHeight / 5, foot);
}

// Draws one whole tally page, head and levels together, on a grid 181 digit widths wide. Type and
// level numbers are 1-based and come from the page record.
void VezTally_Print(vbui::Surface& pr, const VezPrintState& st, const qrt95::VezTally& tally,
                    const qrt95::VezTallyPage& page, const VezPrintNames& names, int pageAcross, int pageDown,
                    bool levelPages, float& top)
{
    const double FS = st.VezPrintFontSize, P = st.VezPrintRowPitch;
    banner(pr, st);
    pr.setFontSize(FS + 1);
    const double w1 = textW(pr, QStringLiteral("8")), h1 = textH(pr, QStringLiteral("国"));
    const QString title = QStringLiteral(" 準躯体壁 集計表");
    const int L = qrt95::StrByteWidth(title);
    box(pr, st.thick, 0, 0, w1 * (L + 1), 1.2 * h1);
    at(pr, w1 / 2, 1.2 * h1 / 10, title);
    at(pr, w1 * (L + 5), 0, QStringLiteral("工事名：") + names.kojiMei);
    const double Y = 1.2 * h1;

    pr.setFontSize(FS);
    const double w = textW(pr, QStringLiteral("8")), h = textH(pr, QStringLiteral("国"));
    box(pr, st.thick, 0, Y, 5 * w, Y + 4 * P);
    for (double y : {Y, Y + 3 * P, Y + 4 * P})
        line(pr, st.thick, 5 * w, y, 181 * w, y);
    for (double y : {Y + P, Y + 2 * P})
        line(pr, st.thin, 5 * w, y, 181 * w, y);
    for (int c = 1; c <= kVezTallyTypesPrinted; ++c) {
        line(pr, st.thick, w * (16 * c + 5), Y, w * (16 * c + 5), Y + 4 * P);
        line(pr, st.thin, w * (16 * c - 3), Y + 2 * P, w * (16 * c - 3), Y + 4 * P);
    }
    at(pr, w / 2, Y + P + P / 5, QStringLiteral("種類"));
    at(pr, w, Y + 3 * P + P / 5, QStringLiteral("/計"));

    const double W = textW(pr, QStringLiteral("面積(㎡"));
    for (int c = 1; c <= std::min(page.typeCount, kVezTallyTypesPrinted); ++c) {
        // With firstType 12, the first column shows type 12, stored at index 11.
        const int k = page.firstType + c - 1;
        const QString& name = tally.types.TypeName[size_t(k - 1)];
        if (name.isEmpty())
            continue;
        centred(pr, w * (16 * c - 3), Y + P / 5, typeNumber(k));
        centred(pr, w * (16 * c - 3), Y + P + P / 5, name);
        pr.setFontSize(FS - 1);
        centred(pr, w * (16 * c - 7), Y + 2 * P + P / 5, QStringLiteral("面積(㎡"));
        centred(pr, w * (16 * c + 1), Y + 2 * P + P / 5, QStringLiteral("まぐさm"));
        pr.setFontSize(FS);
        rightIn(pr, w * (16 * c - 7) - W / 2, Y + 3 * P + P / 5,
                vb::Format(tally.areaTotal[size_t(k - 1)], QStringLiteral("####0.#0")), 7);
        rightIn(pr, w * (16 * c + 1) - W / 2, Y + 3 * P + P / 5,
                vb::Format(tally.lintelTotal[size_t(k - 1)], QStringLiteral("####0.#0")), 7);
    }

    // The body grid starts two rows up, inside the head, and its 25 rows are the head's last two
    // plus 23 levels. It therefore overdraws part of the head's ruling.
    const double B = Y + 2 * P;
    for (int k = 1; k <= 25; ++k)
        line(pr, k == 25 ? st.thick : st.thin, 0, B + k * P, 181 * w, B + k * P);
    line(pr, st.thick, 0, B, 0, B + 25 * P);
    line(pr, st.thick, 181 * w, B, 181 * w, B + 25 * P);
    for (int b = 0; b <= 10; ++b)
        line(pr, st.thick, w * (16 * b + 5), B, w * (16 * b + 5), B + 25 * P);
    for (int c = 1; c <= kVezTallyTypesPrinted; ++c)
        line(pr, st.thin, w * (16 * c - 3), B, w * (16 * c - 3), B + 25 * P);

    const double V = textW(pr, QStringLiteral("1234567"));
    for (int r = 1; r <= std::min(page.levelCount, kVezTallyLevelsPrinted); ++r) {
        // Levels go down the page from the highest: with topLevel 5, row 1 is level 5 and row 3 is
        // level 3.
        const int f = page.topLevel - r + 1;
        // The extra row skips the two head rows in the grid: row 1 starts at B + 2 P, the head's
        // bottom, and row 23 ends at B + 25 P.
        const double rowTop = B + (r + 1) * P;
        at(pr, w / 2, rowTop + h / 5, qrt95::KaiName_At(f) + QStringLiteral("階"));
        for (int c = 1; c <= std::min(page.typeCount, kVezTallyTypesPrinted); ++c) {
            const int k = page.firstType + c - 1;
            rightIn(pr, w * (16 * c - 7) - V / 2, rowTop + P / 5, qrt95::VezTally_Text(tally.areaOf(f, k)), 7);
            rightIn(pr, w * (16 * c + 1) - V / 2, rowTop + P / 5, qrt95::VezTally_Text(tally.lintelOf(f, k)), 7);
        }
    }

    QString foot = QStringLiteral("工事名：") + names.kojiMei + QStringLiteral("：") + names.kaiName +
                   QStringLiteral("階 ) 準躯体壁集計表→") + QString::number(pageAcross) + QStringLiteral("枚目");
    if (levelPages)
        foot += QStringLiteral("↓") + QString::number(pageDown) + QStringLiteral("枚目");
    at(pr, 181 * w - textW(pr, foot), B + 25 * P + st.VezPrintGlyphHeight / 5, foot);
    top = 0;
}

namespace {

// Pages drawn one after another into one document: false, the document abandoned, when the
// printer could not open it.
template <class Pages>
bool oneDocument(vbui::Surface& pr, VezPrintState& st, int pages, Pages page)
{
    for (int i = 0; i < pages; ++i) {
        // A page break comes only between pages, so no blank page follows the last one.
        if (i > 0)
            pr.NewPage();
        VezPrint_PageSetup(pr, st);
        // Asked after the set-up, which has already printed to the page, and before any content is
        // drawn.
        if (qrt95::PrintDocument_Failed()) {
            pr.KillDoc();
            return false;
        }
        page(i);
    }
    // Catches a failure that arises while the last page is drawn, which no later set-up would
    // notice.
    if (qrt95::PrintDocument_Failed()) {
        pr.KillDoc();
        return false;
    }
    pr.EndDoc();
    return true;
}

} // namespace

bool VezSheet_PrintAll(vbui::Surface& pr, VezPrintState& st, const qrt95::VezSheetRec& sheet,
                       const VezPrintNames& names)
{
    st.VezPrintColPages = VezSheet_ColPages(sheetTypes(sheet));
    st.VezPrintRowPages = VezSheet_RowPages(int(sheet.rows.size()));
    const int down = st.VezPrintRowPages;
    return oneDocument(pr, st, st.VezPrintColPages * down, [&](int n) {
        // Splits the running number, down first: with 2 pages down, n = 3 is the second page
        // across and the second down.
        const int i = n / down + 1, j = n % down + 1;
        if (j == 1) {
            st.VezPrintY = 0;
            // VezPrintY is passed by reference as top, so the head overwrites it with the start of
            // the rows before PrintPage reads it.
            VezSheet_PrintHead(pr, st, sheet, names, i, j, st.VezPrintY);
        } else {
            st.VezPrintY = st.VezSheetBodyTop;
        }
        VezSheet_PrintPage(pr, st, sheet, names, i, j, st.VezPrintY);
    });
}

bool VezTally_PrintAll(vbui::Surface& pr, VezPrintState& st, const qrt95::VezTally& tally,
                       const VezPrintNames& names)
{
    const std::vector<qrt95::VezTallyPage> pages =
        qrt95::VezTally_Pages(tally, kVezTallyTypesPrinted, kVezTallyLevelsPrinted);
    st.VezPrintColPages = VezTally_ColPages(tally.types.TypeCount());
    // The pages down follow from the list's length, which relies on each group of types having the
    // same number of level pages.
    st.VezPrintRowPages = int(pages.size()) / std::max(1, st.VezPrintColPages);
    const bool levelPages = st.VezPrintRowPages > 1;
    return oneDocument(pr, st, int(pages.size()), [&](int n) {
        const int down = std::max(1, st.VezPrintRowPages);
        st.VezPrintY = 0;
        // The page name is split down first, as for the sheet, so the list must hold all level
        // pages of one group of types before the next group.
        VezTally_Print(pr, st, tally, pages[size_t(n)], names, n / down + 1, n % down + 1, levelPages, st.VezPrintY);
    });
}

} // namespace semiframe
