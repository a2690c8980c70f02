/*
 * Draws two paper tables on the printer surface: a floor's slit rows, each with its length under
 * one kind column, and a table of floors against kinds. Both set up a SheetPage, shift it with
 * centre, then place everything by widths of "8" across and by the row height R down. The sheet is
 * drawn by one sheetPage call per page, each ending its own document, while the tally is drawn in
 * a single pass. Lengths go through two small helpers because the column pitch differs, 10 widths
 * on the sheet and 11 on the tally.
 */
#include "lists/slit/slit_print.h"

#include "lists/slit/slit_panels.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/slits/slit_sheet_edit.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <algorithm>

namespace slit {

namespace {

// The row unit handed to SheetPage. centre counts the same 60 rows as a literal, so the two have
// to change together.
constexpr double kRowsPerShort = 60;
// Has to agree with the page count from SlitSheet_PrintPages. Below these rows the last page still
// needs room for the total row at Y0 + 50 R and the banner just under Y0 + 51 R.
constexpr int kRowsPerPage = 50;
constexpr double kSheetWidth = 231;   // the frame, in widths of "8"
constexpr double kTallyWidth = 171;

// Centres a block of the given widths of "8" and 60 rows on the page.
void centre(qrt95::SheetPage& pg, double widthW)
{
    // Passes minus half of the room left over: a page 250 widths across and a block of 230 leave
    // 20, so the offset is -10 widths.
    pg.place(-(pg.st.scaleWidth - widthW * pg.w) / 2, -(pg.st.scaleHeight - 60 * pg.u) / 2);
}

// A length of kind column k (1 ..) on the sheet: its ten places start half a width left of the
// column's rule, so a figure that fills them is narrowed to stand right of the rule.
void sheetValue(qrt95::SheetPage& pg, int k, double y, float v)
{
    // An empty text leaves the cell blank. Kind 3 has its rule at 100, so its figure starts at
    // 99.5 and is held to 100.
    const QString t = qrt95::SlitPrint_ValueText(v);
    if (!t.isEmpty())
        pg.figure(79.5 + 10 * (k - 1), y, t, 10, 80 + 10 * (k - 1));
}

// A length of kind column k (1 ..) on the tally, whole in its column.
void tallyValue(qrt95::SheetPage& pg, int k, double y, float v)
{
    const QString t = qrt95::SlitPrint_ValueText(v);
    // Kind 2 lies between the rules at 16.5 and 27.5; its ten places run from 17 to 27, so no
    // narrowing limit is passed.
    if (!t.isEmpty())
        pg.figure(6 + 11 * (k - 1), y, t, 10);
}

// Draws one page and ends it as a document, which is why the printer setup is repeated on each
// call. The row numbers and rules fill the whole page even where the slits run out.
void sheetPage(const QString& floorName, const std::vector<qrt95::SlitRec>& slits, const qrt95::SlitSheetCalc& sheet,
               int page, int pages)
{
    qrt95::Printer_Landscape_Init();
    vbui::Surface& p = qrt95::Canvas_Printer();
    qrt95::SheetPage pg(p, kRowsPerShort);
    centre(pg, 230);
    const double R = pg.u;
    const double F = pg.FS;

    const int B = pg.titleBox(qrt95::SlitSheet_PrintTitle(floorName, page, pages));
    pg.font(F);
    qrt95::Printer_PrintAt(p, pg.W * (B + 5), 0, QStringLiteral("工事名：") + qrt95::jobContext().KojiMei);
    const double band = pg.y0;        // 1.2·T1
    const double Y0 = band + R;
    const double T1 = pg.H;
    pg.pen(pg.medium);
    pg.box(0, band, kSheetWidth, R);
    pg.text(1.5, band + R / 10, QStringLiteral("№"));
    pg.text(7, band + R / 10, QStringLiteral("ｽﾘｯﾄ種類"));
    pg.text(26.5, band + R / 10, QStringLiteral("スリット 計 算 式"));
    pg.text(56.5, band + R / 10, QStringLiteral("建具の差引き"));
    // Caps headings, lengths and totals alike. A slit of a 16th kind still prints its name and
    // formula, but no length.
    const int kinds = std::min<int>(int(sheet.kinds.size()), kShownKinds);
    pg.font(F - 2);
    pg.pen(pg.fine);
    for (int k = 1; k <= kinds; ++k)
        pg.text(80.5 + 10 * (k - 1), band + R / 5, sheet.kinds[size_t(k - 1)].SlitKindName);

    for (int m = 1; m <= kRowsPerPage; ++m) {
        // Rows are numbered through the whole sheet: the first row of page 2 is 50 * 1 + 1 = 51.
        const int n = kRowsPerPage * (page - 1) + m;
        const double y = Y0 + (m - 1) * R;
        pg.font(F);
        pg.text(1.5, y + R / 10, vb::Format(n, QStringLiteral("##0")));
        if (n <= int(slits.size())) {
            const qrt95::SlitRec& s = slits[size_t(n - 1)];
            pg.font(F - 2);
            pg.text(7, y + R / 5, s.SlitName);
            pg.font(F);
            pg.text(18.5, y + R / 10, s.SlitSki);
            pg.text(49.5, y + R / 10, s.SlitDoorText);
            // rowKind may be shorter than the slit list; a row without an entry gets kind 0 and
            // prints no length.
            const int kind = size_t(n) <= sheet.rowKind.size() ? sheet.rowKind[size_t(n - 1)] : 0;
            if (kind >= 1 && kind <= kinds) {
                sheetValue(pg, kind, y + R / 10, sheet.rowValue[size_t(n - 1)]);
            }
        }
        pg.hline(0, kSheetWidth, Y0 + m * R);
    }

    const double length = 49 * R + Y0;
    pg.vline(0, band, length);
    for (double x : {5.5, 17.5, 48.5})
        pg.vline(x, band, length - T1 / 5);
    for (int k = 1; k <= kShownKinds; ++k)
        pg.vline(10 * k + 70, band, length - T1 / 5);
    pg.vline(kSheetWidth, band, length - T1 / 5);

    if (page == pages) {
        const double y = Y0 + kRowsPerPage * R;
        pg.pen(pg.medium);
        pg.box(0, y, kSheetWidth, R);
        for (int k = 1; k <= kShownKinds; ++k)
            pg.vline(10 * k + 70, y, R);
        pg.font(F);
        pg.text(70.5, y + R / 10, QStringLiteral("計"));
        // The totals come ready from the calculation and are not summed from the rows drawn, so
        // they do not depend on what this page shows.
        for (int k = 1; k <= kinds; ++k) {
            sheetValue(pg, k, y + R / 10, sheet.kinds[size_t(k - 1)].SlitKindTotal);
        }
    }
    pg.banner(0, Y0 + 51 * R + R / 10);
    p.EndDoc();
    qrt95::Printer_SetLandscape();
}

} // namespace

void SlitSheet_Print(const QString& floorName, const std::vector<qrt95::SlitRec>& slits,
                     const qrt95::SlitSheetCalc& sheet)
{
    qrt95::Printer_Landscape_Init();
    // The count goes by the last used row, so blank rows after it add no page. With zero pages the
    // loop does not run.
    const int pages = qrt95::SlitSheet_PrintPages(qrt95::SlitSheet_LastUsedRow(slits));
    for (int page = 1; page <= pages; ++page)
        sheetPage(floorName, slits, sheet, page, pages);
}

void SlitTally_Print(const qrt95::SlitTally& tally)
{
    vbui::Surface& p = qrt95::Canvas_Printer();
    qrt95::SheetPage pg(p, kRowsPerShort);
    centre(pg, 170);
    const double R = pg.u;
    const double F = pg.FS;
    const int N = int(tally.matrix.size());

    const int B = pg.titleBox(QStringLiteral("スリット集計表"));
    const double band = pg.y0;
    const double Y0 = band + R;
    pg.font(F);
    qrt95::Printer_PrintAt(p, pg.W * (B + 5), 0.12 * pg.H, QStringLiteral("工事名：") + qrt95::jobContext().KojiMei);
    pg.pen(pg.medium);
    pg.box(0, band, kTallyWidth, R);
    pg.text(1.5, band + R / 10, QStringLiteral("階"));
    pg.pen(pg.fine);
    for (int k = 1; k <= std::min<int>(int(tally.kindNames.size()), kShownKinds); ++k)
        pg.text(6.5 + 11 * (k - 1), band + R / 5, tally.kindNames[size_t(k - 1)]);

    for (int j = 1; j <= N; ++j) {
        const int f = N - j + 1;
        const double y = Y0 + (j - 1) * R;
        pg.text(1.5, y + R / 10, qrt95::KaiName_At(f));
        const std::vector<float>& row = tally.matrix[size_t(f - 1)];
        for (int k = 1; k <= kShownKinds && k <= int(row.size()); ++k) {
            tallyValue(pg, k, y + R / 10, row[size_t(k - 1)]);
        }
        pg.hline(0, kTallyWidth, Y0 + j * R);
    }
    pg.vline(0, Y0, N * R);
    // The column rules span the heading, the N floor rows and the total row, hence N + 2 row
    // heights from the band.
    for (int k = 1; k <= kShownKinds; ++k)
        pg.vline(5.5 + 11 * (k - 1), band, (N + 2) * R);
    pg.vline(kTallyWidth, Y0, N * R);

    const double y = Y0 + N * R;
    pg.pen(pg.wide);
    pg.box(0, y, kTallyWidth, R);
    pg.pen(pg.fine);
    pg.text(1.5, y + R / 10, QStringLiteral("計"));
    for (int k = 1; k <= kShownKinds; ++k) {
        float sum = 0;
        for (const std::vector<float>& row : tally.matrix)
            sum += row[size_t(k - 1)];
        tallyValue(pg, k, y + R / 10, sum);
    }
    pg.banner(0, Y0 + (N + 1) * R + R / 10);
    pg.font(F);
    p.EndDoc();
}

} // namespace slit
