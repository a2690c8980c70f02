// The semi-frame wall window's estimate sheet view: the floor's sheet in its grid over the
// canvas (computed from the walls where it has no rows), its formulas edited, saved, and left
// with 終了 for the plan again.
#include "semiframe/frm_jnvuv_wall.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "semiframe/model/vez_quantities.h"
#include "shared/model/formula/rounding.h"
#include "shared/ui/forms/form_state.h"

namespace semiframe {

using qrt95::setShown;

namespace {

QString sumText(float v)
{
    QString t;
    qrt95::Fmt_2dec(v, t);
    return t;
}

} // namespace

std::vector<vbui::MenuItem*> frmJnVuvWall::PlanMenus() const
{
    return {file1, mnuJnktySyurui, mnuClmKanJnVuvKabe, mnuSakuzuJnVuvKabe, MnuJnktyKaiko, mnuSakujyo, mnuCopy,
            mnuJnktyWallSunpo, mnuJnVuvWallheight, mnuJnktyWallPrint, JnktyWallKsansyo, mnuToJyokai, mnuToKakai};
}

// Opens the sheet view over the plan. A sheet that already has rows is shown as it stands; a
// refused computation returns before VezSheetShown is set, so the plan stays and the end button
// does nothing.
void frmJnVuvWall::JnktyWallKsansyo_Click()
{
    if (VezSheetShown || VezTallyShown)
        return;
    Return_Menu();
    setShown(*ComWallCopy, false);
    if (Floor.sheet.rows.empty() && !VezSheet_Compute())
        return;
    VezSheetShown = true;
    CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdVezSheet + QStringLiteral(" "));
    VezSheet_Build();
}

void frmJnVuvWall::VezSheet_Build()
{
    VezGridView_Enter(QStringLiteral("計算書 印刷"));
    setShown(*Picture1, false);

    // Summed before the totals are read below, because the tally fills the area and lintel sums of
    // the sheet's types. The columns it returns place each row's figures.
    const qrt95::VezTypeColumns cols = qrt95::VezTally_Sum(Floor.sheet);
    qrt95::SheetGridLayout layout;
    layout.numberHead = QStringLiteral("行№");
    layout.nameHead = QStringLiteral("図№ / 名称 / 備考");
    layout.formulaHead = QStringLiteral(" 計    算    式 ");
    layout.totalsHead = QStringLiteral("現階計");
    layout.firstHead = QStringLiteral("面積㎡");
    layout.secondHead = QStringLiteral("まぐさm");
    // Filled in the same loop as the type names, so that each pair of totals matches its type's
    // name.
    std::vector<std::pair<QString, QString>> totals;
    for (const qrt95::VezSheetTypeRec& t : Floor.sheet.types) {
        layout.typeNames << t.TypeName;
        totals.emplace_back(sumText(t.VezTypeAreaSum), sumText(t.VezTypeLintelSum));
    }
    VezSheetGrid.Build(layout, VezSheet_GridRows(cols), totals, Picture1->Top(), qrt95::formState().ScrnFit[3]);
    // Writes at once, so a sheet just computed for this view reaches the floor's file without
    // waiting for an edit.
    jnVuvKsansyo_Out();
}

std::vector<qrt95::SheetGridRow> frmJnVuvWall::VezSheet_GridRows(const qrt95::VezTypeColumns& cols) const
{
    std::vector<qrt95::SheetGridRow> rows;
    for (size_t i = 0; i < Floor.sheet.rows.size(); ++i) {
        const qrt95::VezSheetRowRec& r = Floor.sheet.rows[i];
        qrt95::SheetGridRow g;
        g.name = r.VezSheetName;
        g.formula = r.VezSheetFormula;
        // A row beyond the tally's columns still appears with its name and formula, and its type
        // and figures keep their defaults.
        if (i < cols.typeOfRow.size()) {
            g.type = cols.typeOfRow[i];
            g.first = cols.area[i];
            g.second = cols.lintel[i];
        }
        rows.push_back(g);
    }
    return rows;
}

// Takes an edited formula for a row numbered from 1. An empty return means it was accepted;
// otherwise the text is the refusal already shown to the user, and the grid is not refreshed.
QString frmJnVuvWall::VezSheet_FormulaEntered(int row, const QString& formula)
{
    QString message;
    if (!qrt95::VezSheet_FormulaEdit(Floor.sheet, row, formula, &message)) {
        if (message.isEmpty())
            message = QStringLiteral("計算式が正確ではありません｡");
        vbui::MsgBox(message, vbui::vbCritical, QStringLiteral("計算式入力エラー"));
        return message;
    }
    // One formula can change its type's sums, so the whole sheet is tallied again, but only the
    // edited row and the totals are set in the grid.
    const qrt95::VezTypeColumns cols = qrt95::VezTally_Sum(Floor.sheet);
    const std::vector<qrt95::SheetGridRow> rows = VezSheet_GridRows(cols);
    // Row 3 of the grid is rows[2].
    VezSheetGrid.Row_Set(row, rows[size_t(row - 1)]);
    std::vector<std::pair<QString, QString>> totals;
    for (const qrt95::VezSheetTypeRec& t : Floor.sheet.types)
        totals.emplace_back(sumText(t.VezTypeAreaSum), sumText(t.VezTypeLintelSum));
    VezSheetGrid.Totals_Set(totals);
    // A warning only: the edit stands and the return is still empty.
    if (const QStringList over = qrt95::VezSheet_OverDeducted(Floor.sheet, row); !over.isEmpty())
        vbui::MsgBox(qrt95::VezSheet_OverDeductedMessage(over), vbui::vbExclamation, QStringLiteral("準躯体壁計算書"));
    return QString();
}

void frmJnVuvWall::comJnVuvEditEND_Click()
{
    // The same button ends the tally view, which is checked first and leaves the sheet's own state
    // alone.
    if (VezTallyShown) {
        VezTally_End();
        return;
    }
    if (!VezSheetShown)
        return;
    // Edited formulas change only the sheet in memory until this write, which leaves alone a file
    // that was not read whole.
    jnVuvKsansyo_Out();
    VezSheetShown = false;
    VezSheetGrid.Hide();
    setShown(*Picture1, true);
    VezGridView_Leave();
}

} // namespace semiframe
