// The sheet editor's printing of the page shown or of the whole sheet.
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/system.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/ui/sheetprint/sheet_concform_print.h"
#include "shared/ui/sheetprint/sheet_gravel_print.h"
#include "shared/ui/sheetprint/sheet_print_ask.h"
#include "shared/ui/sheetprint/sheet_rebar_print.h"

using namespace qrt95;

namespace sheets {

void frmQRTedit::comF11_Click()
{
    printPages(false);
}

void frmQRTedit::comF12_Click()
{
    printPages(true);
}

// Shared by both print buttons, with all telling the whole sheet from the page shown. While a copy
// is pending it goes back to the grid before any question is asked.
void frmQRTedit::printPages(bool all)
{
    // Queued events are handled first, so the copy state and the entry box are read as those
    // events leave them.
    vbui::DoEvents();
    if (session.copy.pending()) {   // a copy waits: nothing is printed
        pageGrid()->SetFocus();
        return;
    }
    printShownPages(all);
    // the keys go back to the entry left open, else to the grid, never to the print button
    if (InputText->isVisible())
        InputText->SetFocus();
    else
        pageGrid()->SetFocus();
}

// The rebar page asks for a plain confirmation, the other two pages ask how blank rows are to be
// treated. The stop button appears after the question is answered and is hidden again at the end,
// so a cancelled question never shows it.
void frmQRTedit::printShownPages(bool all)
{
    const auto kind = session.sheet.kind, floor = session.sheet.kaiNo;
    const vb::Array1<SheetRow>& rows = session.sheet.rows;
    const auto page = int16_t(session.PageNo);
    const int16_t rowCount = int16_t(OpenSheet_LastUsedRow(session.sheet));
    if (session.page == EditPage::Tekn) {
        const QString q = all ? QStringLiteral("鉄筋計算書を全部印刷します。") : QStringLiteral("鉄筋計算書｢現㌻だけ｣印刷します。");
        if (vbui::MsgBox(q, vbui::vbOKCancel + vbui::vbQuestion, QStringLiteral("鉄筋計算書印刷")) != vbui::vbOK)
            return;
        comPrintStop->vbui::Control::setVisible(true);
        const int last = Sheet_LastRow3(rows);
        // With last at 0 the quotient is 0 and the loop still runs once, for page 1; the concrete
        // and gravel branch tests for that case itself.
        for (int p = all ? 1 : page; p <= (all ? last / kSheetRowsPerPage + 1 : page); ++p)
            Sheet_Rebar_Print(kind, floor, int16_t(p), rows, session.sheet.KikaiAnc);
    } else {
        // An answer of 2 cancels and 1 prints packed; any other value prints page by page. The
        // packed calls take no page number, so both buttons make the same call there.
        const int16_t choice = Ask_FillBlankRows();
        if (choice == 2)
            return;
        comPrintStop->vbui::Control::setVisible(true);
        const bool conc = session.page == EditPage::Conc;
        if (choice == 1) {
            if (conc)
                Sheet_ConcForm_PrintPacked(kind, floor, rowCount, rows);
            else
                Sheet_Gravel_PrintPacked(kind, floor, rowCount, rows);
        } else {
            const int16_t last = conc ? Sheet_LastRow2(rows) : Sheet_LastRow4(rows);
            // A full run stops at the last row found for this page's own entries, while a single
            // page is given the sheet's last used row.
            const int16_t lastRow = all ? last : rowCount;
            // A full run with no such row prints nothing, but a single page is printed even when
            // it is empty.
            if (!all || last > 0)
                for (int p = all ? 1 : page; p <= (all ? last / kSheetRowsPerPage + 1 : page); ++p) {
                    if (conc)
                        Sheet_ConcForm_Print(kind, floor, int16_t(p), lastRow, rows);
                    else
                        Sheet_Gravel_Print(kind, floor, int16_t(p), lastRow, rows);
                }
        }
    }
    comPrintStop->vbui::Control::setVisible(false);
}

} // namespace sheets
