// The sheet editor's row commands: opening and deleting rows, range copy and paste.
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"

#include <algorithm>

using namespace qrt95;

namespace sheets {

void frmQRTedit::comF8_Click()
{
    vbui::FlexGrid* g = pageGrid();
    const int at = SheetPage_FirstRow(session.PageNo) + std::max(1, g->Row()) - 1;
    if (!OpenSheet_InsertRows(session.sheet, at, 1)) {
        vbui::MsgBox(QStringLiteral("最終行(5000行)にデータがあるため、行を開けられません。"), vbui::vbExclamation,
                     QStringLiteral("行開け"));
        return;
    }
    Page_Dsp();
}

void frmQRTedit::comF9_Click()
{
    vbui::FlexGrid* g = pageGrid();
    const int at = SheetPage_FirstRow(session.PageNo) + std::max(1, g->Row()) - 1;
    if (vbui::MsgBox(QStringLiteral("%1行目を削除します。(ｺﾝｸﾘｰﾄ・鉄筋・捨ｺﾝ砂利の全画面)").arg(at),
                     vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("行削除")) != vbui::vbOK)
        return;
    OpenSheet_DeleteRows(session.sheet, at, 1);
    Page_Dsp();
}

void frmQRTedit::comF10_Click()
{
    vbui::FlexGrid* g = pageGrid();
    if (session.page == EditPage::StGr)
        return;
    if (!session.copy.pending()) {
        Range_Copy(session, g->Row(), g->RowSel(), g->Col(), g->ColSel());
        comF[10]->setBackColor(0xFFFF);
        comF[10]->setCaption(kPasteCaption);
        return;
    }
    const QString refused = Range_Paste(session, std::max(1, std::min(g->Row(), g->RowSel())));
    if (!refused.isEmpty()) {
        vbui::MsgBox(refused, vbui::vbExclamation, QStringLiteral("貼付"));
        return;
    }
    comF[10]->setCaption(kCopyCaption);
    comF[10]->setBackColor(0xC0C0C0);
    Page_Dsp();
}

} // namespace sheets
