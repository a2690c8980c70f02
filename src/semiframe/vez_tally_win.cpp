// The semi-frame wall window's tally view (the roof level's 準躯体集計表): area and lintel length of
// every wall type on every level from the saved sheets, in a grid over the canvas, the roof level
// first; and the print button of the sheet and tally views.
#include "semiframe/frm_jnvuv_wall.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/printer.h"
#include "semiframe/model/vez_tally.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_system.h"

#include <algorithm>
#include <cmath>

namespace semiframe {

using qrt95::setShown;

namespace {

constexpr int32_t kAreaTint = 0xFFFFC0;   // RGB(192, 255, 255)
const QString kCmdVezTally = QStringLiteral("準躯体壁集計表");

} // namespace

// CmdIfm_Show sets CMDIfmLabel just right of CMDdspLabel, the place the print button takes here,
// so the label stays hidden as long as a grid view is up.
void frmJnVuvWall::VezGridView_Enter(const QString& printCaption)
{
    VezPlanControls_Show(false);
    VezEditButtons_Show(printCaption);
    setShown(*CMDIfmLabel, false);
}

void frmJnVuvWall::VezGridView_Leave()
{
    VezPlanControls_Show(true);
    setShown(*comJnVuvEditEND, false);
    setShown(*comJnVuvEditPrint, false);
    setShown(*CMDIfmLabel, true);
    CMDdspLabel->setCaption(QString());
    Floors.Enter();
}

void frmJnVuvWall::VezPlanControls_Show(bool shown)
{
    for (int i = 0; i <= 5; ++i)
        setShown(WariCom(i), shown);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{ComHelpBotn, ComMakeWindow, ComKillWindow})
        if (c)
            setShown(*c, shown);
    for (vbui::MenuItem* m : PlanMenus())
        m->setEnabled(shown);
}

// Lays both buttons out from CMDdspLabel, so the label must have its final place and size first.
// The print button starts half a label height past the label: left 100, width 400 and height 40
// put it at 520. The end button then follows from the print button's left and width.
void frmJnVuvWall::VezEditButtons_Show(const QString& printCaption)
{
    const double h = CMDdspLabel->Height();
    comJnVuvEditPrint->setCaption(printCaption);
    comJnVuvEditPrint->setFontSize(CMDdspLabel->FontSize() * 0.8);
    comJnVuvEditPrint->setWidth(1.2 * TextWidth(QStringLiteral("計算書 印刷")));
    comJnVuvEditPrint->setHeight(h);
    comJnVuvEditPrint->setTop(CMDdspLabel->Top());
    comJnVuvEditPrint->setLeft(CMDdspLabel->Left() + CMDdspLabel->Width() + h / 2);
    comJnVuvEditEND->setHeight(h);
    comJnVuvEditEND->setTop(CMDdspLabel->Top());
    comJnVuvEditEND->setLeft(comJnVuvEditPrint->Left() + comJnVuvEditPrint->Width());
    setShown(*comJnVuvEditPrint, true);
    setShown(*comJnVuvEditEND, true);
}

void frmJnVuvWall::JnktySyuKeiHyo_Click()
{
    // The sheet and the tally share the two buttons and the caption, so the tally does not open
    // over the sheet.
    if (VezSheetShown)
        return;
    Return_Menu();
    setShown(*ComWallCopy, false);
    CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdVezTally + QStringLiteral(" "));
    VezTally_Show();
}

// Loads the tables, sizes the grid, fills headers, totals and levels, and only then shows it.
// Below four header rows come kaiSu + 1 level rows: with kaiSu 3 there are 8 rows, level 4 in row
// 4 and level 1 in row 7.
void frmJnVuvWall::VezTally_Show()
{
    const int kaiSu = qrt95::PlanFloors::TopLevel() - 1;
    // Kept in the member because comJnVuvEditPrint_Click prints these tables without loading them
    // again.
    VezTallyTables = qrt95::VezTally_Load(kaiSu);
    VezTallyShown = true;
    VezGridView_Enter(QStringLiteral("集計表 印刷"));

    const qrt95::VezTally& t = VezTallyTables;
    const int types = t.types.TypeCount();
    vbui::FlexGrid& g = *GridJnVuvSyukei;
    const double h = Picture1->Height() / 50;
    g.setFontName(QStringLiteral("ＭＳ ゴシック"));
    g.setFontSize(0.5 * Width() / 1000);
    g.setRowHeight(-1, std::round(h));
    // An empty tally keeps one empty type pair.
    g.setCols(2 * std::max(types, 1) + 1);
    g.setFillStyle(0);
    g.setFixedCols(1);
    g.setFixedRows(4);
    g.setRows(kaiSu + 5);
    g.setWidth(Picture1->Width());
    g.setHeight(h * (kaiSu + 5 + 1.25));
    g.setTop(Picture1->Top());
    g.setLeft((ScaleWidth() - g.Width()) / 2);
    g.Clear();
    g.setColWidth(0, std::round(2.5 * h));
    for (int c = 1; c < g.Cols(); ++c)
        g.setColWidth(c, std::round(4 * h));
    g.setMergeCells(4);
    g.setMergeColRows(4);   // level rows with equal values stay apart
    g.setMergeCol(0, true);
    for (int i = 1; i <= types; ++i)
        g.setMergeCol(2 * i, true);
    // Merging joins neighbours with equal text, which is why number and name are written into both
    // columns of a type's pair.
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);

    // setTextMatrix addresses a cell directly, but the alignment goes to the current cell, so row
    // and column are moved there first.
    auto cell = [&g](int r, int c, const QString& text) {
        g.setTextMatrix(r, c, text);
        g.setRow(r);
        g.setCol(c);
        g.setCellAlignment(vbui::flexAlignCenterCenter);
    };
    for (int r = 0; r <= 2; ++r)
        cell(r, 0, QStringLiteral("種類"));
    cell(3, 0, QStringLiteral("計"));
    // Type i is 1-based and owns column 2i - 1 for area and 2i for lintel, so type 3 uses columns
    // 5 and 6 and index 2 of the arrays.
    for (int i = 1; i <= types; ++i) {
        const QString number = QStringLiteral("(") + QString::number(i) + QStringLiteral(")");
        cell(0, 2 * i - 1, number);
        cell(0, 2 * i, number);
        cell(1, 2 * i - 1, t.types.TypeName[size_t(i - 1)]);
        cell(1, 2 * i, t.types.TypeName[size_t(i - 1)]);
        cell(2, 2 * i - 1, QStringLiteral("面積㎡"));
        cell(2, 2 * i, QStringLiteral("まぐさm"));
        cell(3, 2 * i - 1, qrt95::VezTally_Text(t.areaTotal[size_t(i - 1)]));
        cell(3, 2 * i, qrt95::VezTally_Text(t.lintelTotal[size_t(i - 1)]));
        for (int r = 4; r <= kaiSu + 4; ++r) {
            g.setRow(r);
            g.setCol(2 * i - 1);
            g.setCellBackColor(kAreaTint);
        }
    }
    g.setScrollBars(3);
    for (int f = 1; f <= t.levels; ++f) {
        const int r = kaiSu - f + 5;
        // A level above kaiSu + 1 would land in the header rows, for example level kaiSu + 2 on
        // the totals in row 3.
        if (r < 4 || r >= g.Rows())
            continue;
        cell(r, 0, qrt95::KaiName_At(f) + QStringLiteral("階"));
        for (int i = 1; i <= types; ++i) {
            g.setTextMatrix(r, 2 * i - 1, qrt95::VezTally_Text(t.areaOf(f, i)));
            g.setTextMatrix(r, 2 * i, qrt95::VezTally_Text(t.lintelOf(f, i)));
        }
    }
    // cell() and the tinting leave the current cell elsewhere, so it goes back to the first body
    // cell, which exists even without types.
    g.setRow(4);
    g.setCol(1);
    setShown(g, true);
    g.raise();
    for (const QString& m : t.messages)
        vbui::MsgBox(m, vbui::vbExclamation, QStringLiteral("準躯体集計表"));
}

void frmJnVuvWall::VezTally_End()
{
    // The flag steers the print button, so it drops with the view; the loaded tables stay until
    // the next VezTally_Show.
    VezTallyShown = false;
    setShown(*GridJnVuvSyukei, false);
    VezGridView_Leave();
}

// Prints whichever view is up, testing for the sheet first, and does nothing when neither is.
// Cancelling the question returns before any printing.
void frmJnVuvWall::comJnVuvEditPrint_Click()
{
    const VezPrintNames names{qrt95::jobContext().KojiMei, qrt95::KaiName_At(VezFloor)};
    bool printed = true;
    QString title;
    if (VezSheetShown) {
        title = QStringLiteral("準躯体計算書印刷");
        if (vbui::MsgBox(QStringLiteral("準躯体計算書を印刷します。"), vbui::vbOKCancel | vbui::vbQuestion, title) !=
            vbui::vbOK)
            return;
        // The sheet as it stands in the grid is the saved one.
        jnVuvKsansyo_Out();
        printed = VezSheet_PrintAll(vbui::Printer(), VezPrint, Floor.sheet, names);
    } else if (VezTallyShown) {
        title = QStringLiteral("準躯体集計表印刷");
        if (vbui::MsgBox(QStringLiteral("準躯体集計表を印刷します。"), vbui::vbOKCancel | vbui::vbQuestion, title) !=
            vbui::vbOK)
            return;
        printed = VezTally_PrintAll(vbui::Printer(), VezPrint, VezTallyTables, names);
    } else {
        return;
    }
    // Runs after a failed print as well as a good one, but not after a cancel.
    qrt95::Printer_SetLandscape();
    if (!printed)
        vbui::MsgBox(QStringLiteral("印刷できませんでした。プリンタを確かめて下さい。"), vbui::vbOKOnly | vbui::vbExclamation,
                     title);
}

} // namespace semiframe
