#pragma once
// A column job on which the whole calculation chain runs, with the sheet editor and the tally
// registered; no dialog may be left unanswered at the end.
#include "colcalc/colcalc_fixture.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"
#include "shared/model/state/run_state.h"
#include "support/calc_chain.h"
#include "support/test_support.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "tally/frm_syukei_hyo.h"

#include <QVector>

namespace testsupport {

class ChainJob : public colcalctest::ColumnJob {
protected:
    void SetUp() override
    {
        useChainScreen();
        ColumnJob::SetUp();
        openCalcChain();
        sheets::registerSheetWindows();
        tally::frmSyukeiHyo::registerWindow();
    }
    void TearDown() override
    {
        closeCalcChain();
        EXPECT_EQ(dialogs().pending(), 0);
        ColumnJob::TearDown();
    }

    // The working copy of the sheet of `kind` on floor index `nn`.
    static QVector<qrt95::SheetRow> workingRows(int kind, int nn)
    {
        return qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(kind, nn, true)), kind);
    }
    static qrt95::Cur concrete(const QVector<qrt95::SheetRow>& rows)
    {
        qrt95::Cur sum{};
        for (const qrt95::SheetRow& r : rows)
            sum = sum + r.C_ConcVol;
        return sum;
    }
};

// The window `name` once the events are through, if it is shown.
template <class W>
W* shownWindow(const QString& name)
{
    vbui::DoEvents();
    auto* w = dynamic_cast<W*>(vbui::Forms::find(name));
    return w && w->isVisible() ? w : nullptr;
}

// The sheet in `row` and the column of `kind` of the chooser `c` picked and opened (the automatic
// calculation's area message answered where it comes); the sheet editor if it is shown.
inline sheets::frmQRTedit* openSheet(sheets::frmIFMqrtEdit& c, int row, int kind)
{
    clickCell(*c.EditIFMgrid, row, kind + 2);
    if (qrt95::runState().ZatuWarnFlag == 0)
        dialogs().answer(vbui::vbOK);
    click(c.comZatuBuiKettei, QPoint(4, 4));
    return shownWindow<sheets::frmQRTedit>(sheets::frmQRTedit::kName);
}

// The sheet chooser closed (the editor handed back to it first) and the tally shown; the tally
// window if it is shown.
inline tally::frmSyukeiHyo* chooserClosedTallyShown()
{
    auto* c = shownWindow<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
    if (!c)
        return nullptr;
    click(c->comZatuBuiCanSel, QPoint(4, 4));
    vbui::Forms::show(tally::frmSyukeiHyo::kName);
    return shownWindow<tally::frmSyukeiHyo>(tally::frmSyukeiHyo::kName);
}

} // namespace testsupport
