/*
 * Shows a grid of floors against kinds of drawing, in which printable cells carry a mark, and
 * prints the selected cell or all marked ones. Both print buttons put a cell into SelKai and
 * SelCol and call CellINSATU, which lays the form out for the run, prints the cell's drawings and
 * has PrintIFMgrid_Fill rebuild the idle view. During drawing elementHook pumps events, so clicks
 * can arrive in the middle of a run; printing_ makes the handlers for printing and closing ignore
 * them. The stop button sets stopAsked_, on which the hook throws to leave the drawing.
 */
#include "print/frm_insatu.h"

#include "platform/core/palette.h"
#include "print/insatu_plans.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace insatu {

namespace {
constexpr int kFit8 = 8;     // ScrnFit entry of the base size
constexpr int kFit10 = 10;   // 1.4 times the base size
constexpr int kYieldEvery = 16;   // elements drawn between two looks at the stop button

template <class T>
T* named(T* c, const char* name)
{
    c->setName(QString::fromLatin1(name));
    return c;
}

// The qualified call runs Control's own setVisible, whatever a derived class declares under that
// name.
void shown(vbui::Control* c, bool v) { c->vbui::Control::setVisible(v); }

// Centres the cells of the fixed rows and columns (a column's alignment leaves fixed cells as
// they are); the current cell stays where it was.
void centreFixedCells(vbui::FlexGrid& g)
{
    const int row = g.Row(), col = g.Col();
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            if (r < g.FixedRows() || c < g.FixedCols()) {
                // Alignment is set on the current cell, so the current cell has to travel over the
                // fixed ones.
                g.setRow(r);
                g.setCol(c);
                g.setCellAlignment(vbui::flexAlignCenterCenter);
            }
    g.setRow(std::min(row, g.Rows() - 1));
    g.setCol(std::min(col, g.Cols() - 1));
}
} // namespace

void FrmINSATU::registerWindow()
{
    vbui::Forms::registerForm<FrmINSATU>(kName);
    // The lambda refers to the window by kName alone, so no instance needs to exist when the step
    // is registered.
    registerStepWindow(WorkStep::DrawingPrint, [] { vbui::Forms::show(kName); });
}

FrmINSATU::FrmINSATU() : FormShell(kName)
{
    setCaption(QStringLiteral("躯体伏図印刷"));
    MidasiPicture->setName(QStringLiteral("InsatuMidasiPicture"));
    shown(CMDIfmLabel, false);
    shown(ComHelpBotn, false);
    InsatuMidasiLabel = named(new vbui::Label(MidasiPicture, QStringLiteral("図面印刷")), "InsatuMidasiLabel");
    InsatuMidasiLabel->setAutoSize(true);
    InsatuMidasiLabel->setBackStyle(0);
    InsatuMidasiLabel->setFontBold(true);
    // The 27 rows are a starting size; PrintIFMgrid_Fill sets the count from
    // Settings_FloorGridRows.
    PrintIFMgrid = named(new vbui::FlexGrid(this, 27, kGridCols), "PrintIFMgrid");
    PrintIFMgrid->setBackColorFixed(vb::palette::kLightGrey);
    PrintIFMgrid->setBackColorSel(vb::palette::kRed);
    comPrintBuiKettei = named(new vbui::CommandButton(this), "comPrintBuiKettei");
    comPrintBuiKettei->setCaption(QStringLiteral("選択ｾﾙ(赤)のみ-印刷"));
    comAllAllFlr = named(new vbui::CommandButton(this), "comAllAllFlr");
    comAllAllFlr->setCaption(QStringLiteral("◎印全部印刷"));
    comPrintCanSel = named(new vbui::CommandButton(this), "comPrintCanSel");
    comPrintCanSel->setCaption(QStringLiteral("閉じる"));
    comKillPrintJob = named(new vbui::CommandButton(this), "comKillPrintJob");
    comKillPrintJob->setCaption(QStringLiteral("稼動中のﾌﾟﾘﾝﾀを中止する"));
    Picture1->setForeColor(vb::palette::kWhite);
    // The panel lies inside Picture1 and the stop button inside the panel, so both have to be
    // shown before the button can be reached.
    PicPrintTyuu = named(new vbui::PictureBox(Picture1), "PicPrintTyuu");
    PicPrintTyuu->setBackColor(vb::palette::kCyan);
    LabelPrintTyu = named(new vbui::Label(PicPrintTyuu, QStringLiteral("印刷中！")), "LabelPrintTyu");
    LabelPrintTyu->setAutoSize(true);
    LabelPrintTyu->setBackStyle(0);
    comPrintStop = named(new vbui::CommandButton(PicPrintTyuu), "comPrintStop");
    comPrintStop->setCaption(QStringLiteral("印刷中止"));
    Picture2 = named(new vbui::PictureBox(Picture1), "Picture2");
    shown(Picture2, false);

    PrintIFMgrid->onRowColChange = [this] { PrintIFMgrid_RowColChange(); };
    comPrintBuiKettei->onClick = [this] { comPrintBuiKettei_Click(); };
    comAllAllFlr->onClick = [this] { comAllAllFlr_Click(); };
    comPrintCanSel->onClick = [this] { comPrintCanSel_Click(); };
    comKillPrintJob->onClick = [this] { comKillPrintJob_Click(); };
    comPrintStop->onClick = [this] { comPrintStop_Click(); };
}

// The caption while no run prints: the window's own with the job's name.
QString FrmINSATU::idleCaption() { return QStringLiteral("zize 躯体伏図印刷  工事名(") + jobContext().KojiMei + QLatin1Char(')'); }

void FrmINSATU::Form_Load()
{
    setCurForm(this);
    FormServicesState& st = formState();
    Form_FitScreen(*this, st.ScrnFit, FitWidth, FitHeight);
    VuvSyoki_Open();
    setFontSize(st.ScrnFit[kFit8]);
    setBackColor(vb::palette::kLightGrey);
    setCaption(idleCaption());
    PrintIFMgrid_Fill();
    shown(PicPrintTyuu, false);
    shown(comKillPrintJob, false);
    shown(Picture1, false);
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

// Rebuilds texts, marks, sizes and positions from scratch. It runs on load, after each printed
// cell and on a stop, because runLayout has changed the form's size and heading in between. Text
// is measured in the form's own font, which must already have the base size.
void FrmINSATU::PrintIFMgrid_Fill()
{
    const FormServicesState& st = formState();
    vbui::FlexGrid& g = *PrintIFMgrid;
    g.setFontName(vbui::kGothic);
    g.setFontSize(st.ScrnFit[kFit8]);
    g.setCols(kGridCols);
    const int rows = Settings_FloorGridRows();
    g.setRows(rows);
    g.setFixedCols(2);
    g.setFixedRows(1);

    InsatuMidasiLabel->setFontName(vbui::kGothic);
    InsatuMidasiLabel->setFontSize(st.ScrnFit[kFit10]);
    InsatuMidasiLabel->setLeft(0);
    InsatuMidasiLabel->setTop(0);
    InsatuMidasiLabel->setCaption(QStringLiteral("図面印刷"));
    MidasiPicture->setTop(0);
    MidasiPicture->setHeight(1.2 * InsatuMidasiLabel->Height());

    // Rows as high as the grid's font needs, the whole grid without scrolling; when the window
    // would not fit on the screen, the rows and the grid's font shrink so that every floor shows.
    const double fontRowH = std::round(1.3 * TextHeight(QStringLiteral("層")));
    // What is left for the rows on 95 % of the screen, after the window's frame and the five
    // heading heights that the window's height also includes below.
    const double room = 0.95 * vbui::Screen::Height() - (Height() - ScaleHeight()) - 5 * MidasiPicture->ScaleHeight();
    // Rounded down to whole pixels: with room 12000, 28 rows and 15 twips per pixel, 428.6 becomes
    // 28 * 15 = 420 twips.
    const double fitRowH = std::floor(room / rows / vbui::Screen::TwipsPerPixelY()) * vbui::Screen::TwipsPerPixelY();
    // The font shrinks in step with the rows: 420 against a wanted 500 gives 0.84 of the base
    // size. When there is no room at all, the font's own row height is kept.
    if (fitRowH < fontRowH && fitRowH > 0) {
        g.setFontSize(st.ScrnFit[kFit8] * float(fitRowH / fontRowH));
        g.setRowHeight(-1, fitRowH);
    } else {
        g.setRowHeight(-1, fontRowH);
    }
    g.setScrollBars(0);
    const double rowH = g.RowHeight(0);
    // Without scroll bars a row outside this height could not be reached. 28 rows of 420 give 28.1
    // * 420 = 11802, a tenth of a row to spare.
    g.setHeight((rows + 0.1) * rowH);
    // Measured in the form's font, so the columns keep their width even when the grid's font was
    // shrunk.
    const double widths[kGridCols] = {std::round(2 * TextWidth(QStringLiteral("00層"))),
                                      std::round(2 * TextWidth(QStringLiteral("PR階"))),
                                      std::round(TextWidth(QStringLiteral("     パラペット"))),
                                      std::round(TextWidth(QStringLiteral("     パラペット"))),
                                      std::round(TextWidth(QStringLiteral("     パラペット")))};
    double gridW = 0;
    for (int c = 0; c < kGridCols; ++c) {
        g.setColWidth(c, widths[c]);
        gridW += widths[c];
    }
    g.setWidth(gridW);

    // Floors run upwards from the last row: with 28 rows, k = 0 is row 27 and k = 26 is row 1, row
    // 0 being the header. The other methods convert with the same Rows() - 1 - k.
    for (int k = 0; k <= rows - 2; ++k) {
        g.setTextMatrix(rows - 1 - k, 0, Insatu_LevelText(k));
        g.setTextMatrix(rows - 1 - k, 1, Insatu_FloorText(k));
    }
    g.setColAlignment(0, vbui::flexAlignCenterCenter);
    g.setColAlignment(1, vbui::flexAlignCenterCenter);
    for (int c = 0; c < kGridCols; ++c)
        g.setTextMatrix(0, c, Insatu_Header(c));
    centreFixedCells(g);

    // The scan has to come before CellMarks_Set, which takes the marks from this list;
    // comAllAllFlr_Click uses the same list later.
    PrtList1_Scan(PrtList1, rows);
    CellMarks marks{};
    CellMarks_Set(marks, PrtList1, rows);
    // Bounded by the grid's floors and by kMarkFloors, so neither the grid nor the mark arrays are
    // indexed past their end.
    for (int k = 0; k <= std::min(rows - 2, kMarkFloors - 1); ++k)
        for (int c = kColKiso; c <= kColParapet; ++c)
            if (marks[size_t(k)][size_t(c)] == 1) {
                g.setTextArray(Grid_CellIndex(g, int16_t(rows - 1 - k), int16_t(c)), QString::fromUtf16(kMark));
                // Kept beside the visible mark so that PrintIFMgrid_RowColChange can test a cell
                // without reading its text.
                PrintMark[size_t(k)][size_t(c)] = 1;
            }

    // Buttons across the grid's width by their captions' byte widths.
    const double b1 = StrByteWidth(comPrintBuiKettei->Caption()), b2 = StrByteWidth(comAllAllFlr->Caption()),
                 b3 = StrByteWidth(comPrintCanSel->Caption());
    // The three buttons and two gaps fill the grid's width exactly: byte widths 20, 10, 10 on 4000
    // give a gap of 40 and widths 1960, 960 and 1000, and 3920 + 80 = 4000.
    const double sum = b1 + b2 + b3, gap = gridW / 100;
    const double bh = 1.5 * TextHeight(comPrintBuiKettei->Caption());
    comPrintBuiKettei->setWidth(gridW * b1 / sum - gap);
    comAllAllFlr->setWidth(gridW * b2 / sum - gap);
    comPrintCanSel->setWidth(gridW * b3 / sum);
    for (auto* b : {comPrintBuiKettei, comAllAllFlr, comPrintCanSel})
        b->setHeight(bh);
    comKillPrintJob->setWidth(1.2 * TextWidth(comKillPrintJob->Caption()));
    comKillPrintJob->setHeight(1.2 * TextHeight(comKillPrintJob->Caption()));

    // The window is sized before anything is placed, because the positions below are worked out
    // from the new ScaleWidth and ScaleHeight.
    setWidth(gridW / 10 + gridW);
    setHeight(5 * MidasiPicture->ScaleHeight() + rows * rowH);
    setLeft((vbui::Screen::Width() - Width()) / 2);
    setTop((vbui::Screen::Height() - Height()) / 2);
    g.setLeft((ScaleWidth() - gridW) / 2);
    g.setTop(2 * MidasiPicture->Height());
    MidasiPicture->setWidth(gridW);
    MidasiPicture->setLeft(g.Left());
    const double gridBottom = g.Top() + g.Height();
    // Centres the button row in the strip left between the grid and the window's lower edge.
    const double top = gridBottom + (ScaleHeight() - gridBottom - bh) / 2;
    comPrintBuiKettei->Move(g.Left(), top);
    comAllAllFlr->Move(comPrintBuiKettei->Left() + comPrintBuiKettei->Width() + gap, top);
    comPrintCanSel->Move(comAllAllFlr->Left() + comAllAllFlr->Width() + gap, top);
    const double headBottom = MidasiPicture->Top() + MidasiPicture->Height();
    // Centred in the gap between the heading and the grid, so it covers neither when shown.
    comKillPrintJob->Move(g.Left(), headBottom + (g.Top() - headBottom - comKillPrintJob->Height()) / 2);
    setIdleControls(true);
}

void FrmINSATU::setIdleControls(bool visible)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{PrintIFMgrid, comPrintBuiKettei, comAllAllFlr,
                                                                   comPrintCanSel})
        shown(c, visible);
}

void FrmINSATU::Form_Activate()
{
    setCurForm(this);
    PrintIFMgrid->SetFocus();
    // Each activation puts the selection back on the lowest floor and the first printable column.
    SelCol = kColKiso;
    SelKai = 0;
    currentCellBack();
    // A scale of 200 gives 5, one of 300 gives 3. A scale still at 0 gives 5 too, which agrees
    // with the 150 that CellINSATU puts in its place.
    PrtGridFontSize = planView().ZuScale < 300 ? 5 : 3;
}

void FrmINSATU::currentCellBack()
{
    PrintIFMgrid->setCol(SelCol);
    PrintIFMgrid->setRow(PrintIFMgrid->Rows() - 1 - SelKai);
    // Called directly, so that the print button's state is right even if the current cell did not
    // move but its mark changed.
    PrintIFMgrid_RowColChange();
}

void FrmINSATU::PrintIFMgrid_RowColChange()
{
    const int k = PrintIFMgrid->Rows() - 1 - PrintIFMgrid->Row(), c = PrintIFMgrid->Col();
    // The range tests come first, so PrintMark is never read outside its bounds; a cell without a
    // mark disables the single print button.
    const bool marked = k >= 0 && k < kMarkFloors && c >= 0 && c < kGridCols && PrintMark[size_t(k)][size_t(c)] == 1;
    comPrintBuiKettei->vbui::Control::setEnabled(marked);
}

void FrmINSATU::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The window's close box is refused at all times. While printing every unload is refused,
    // since CellINSATU is still on the stack and goes on using the form.
    if (unloadMode == vbui::vbFormControlMenu || printing_)
        cancel = 1;
}

void FrmINSATU::comPrintBuiKettei_Click()
{
    if (printing_)
        return;
    // The run works from these two members and not from the grid's current cell, and
    // currentCellBack returns to them after the grid was rebuilt.
    SelCol = int16_t(PrintIFMgrid->Col());
    SelKai = int16_t(PrintIFMgrid->Rows() - 1 - PrintIFMgrid->Row());
    if (vbui::MsgBox(Cell_Question(SelKai, SelCol), vbui::vbOKCancel | vbui::vbExclamation,
                     QString::fromUtf16(kTitle)) != vbui::vbOK)
        return;
    // Notes gather over a whole run, so those of the run before are dropped here.
    notes_.clear();
    setIdleControls(false);
    CellINSATU();
    reportNotes();
}

void FrmINSATU::comAllAllFlr_Click()
{
    if (printing_)
        return;
    SelCol = int16_t(PrintIFMgrid->Col());
    SelKai = int16_t(PrintIFMgrid->Rows() - 1 - PrintIFMgrid->Row());
    if (vbui::MsgBox(QString::fromUtf16(kAllQuestion), vbui::vbOKCancel | vbui::vbExclamation,
                     QString::fromUtf16(kTitle)) != vbui::vbOK)
        return;
    // A copy of the marks taken once for the whole run: CellINSATU rebuilds the grid and rescans
    // PrtList1 after each cell, and the loop must not depend on that.
    AllMark = {};
    const int rows = PrintIFMgrid->Rows();
    if (!CellMarks_Set(AllMark, PrtList1, rows))
        return;
    notes_.clear();
    bool go = true;
    // Goes from the lowest floor upwards and through each floor's columns from left to right. go
    // turns false when a cell was stopped and ends both loops.
    for (int k = 0; k <= rows - 2 && go; ++k)
        for (int c = kColKiso; c <= kColParapet && go; ++c) {
            if (AllMark[size_t(k)][size_t(c)] != 1)
                continue;
            SelKai = int16_t(k);
            SelCol = int16_t(c);
            // Needed for each cell, because the grid rebuild at the end of CellINSATU shows these
            // controls again.
            setIdleControls(false);
            go = CellINSATU();
        }
    // Also reached after a stop, so the notes gathered up to then are still shown.
    reportNotes();
}

// Shows the notes of all drawings in one message after the run, one to a line; with none, no
// message appears.
void FrmINSATU::reportNotes()
{
    if (notes_.isEmpty())
        return;
    vbui::MsgBox(QStringLiteral("次のものは印刷していません。") + QChar(13) + notes_.join(QChar(13)),
                 vbui::vbOKOnly | vbui::vbExclamation, QString::fromUtf16(kTitle));
}

// Gives the form its full size and the heading of the cell in SelKai and SelCol, replacing the
// size PrintIFMgrid_Fill had fitted to the grid.
void FrmINSATU::runLayout()
{
    const double f = formState().ScrnFit[kFit8];
    setFontSize(f);
    setWidth(FitWidth);
    setHeight(FitHeight);
    setLeft((vbui::Screen::Width() - Width()) / 2);
    setTop((vbui::Screen::Height() - Height()) / 2);
    setBackColor(vb::palette::kLightGrey);
    setCaption(Run_Caption(SelKai, SelCol, jobContext().KojiMei));
    InsatuMidasiLabel->setFontName(vbui::kGothic);
    InsatuMidasiLabel->setFontSize(1.4 * f);
    MidasiPicture->setTop(0);
    MidasiPicture->setHeight(InsatuMidasiLabel->Height() * 1.2);
    MidasiPicture->setWidth(Width() * 29 / 30);
    MidasiPicture->setLeft((ScaleWidth() - MidasiPicture->Width()) / 2);
    InsatuMidasiLabel->Move(0, 0);
    InsatuMidasiLabel->setCaption(Run_Heading(SelKai, SelCol));
    const double labelBottom = InsatuMidasiLabel->Top() + InsatuMidasiLabel->Height();
    const double h = (ScaleHeight() - InsatuMidasiLabel->Height()) * 19 / 20;
    Picture1->setHeight(h);
    // The sides of a landscape A-series sheet, the square root of 2 to 1: a height of 1000 gives a
    // width of 1414.
    Picture1->setWidth(h * 1.414);
    Picture1->setLeft((ScaleWidth() - Picture1->Width()) / 2);
    Picture1->setTop(labelBottom + (ScaleHeight() - labelBottom - h) / 2);
    shown(Picture2, false);
    shown(Picture1, true);
}

// Places the label and stop button in the middle of Picture1. It has to follow runLayout, whose
// sizes for MidasiPicture and Picture1 it builds on.
void FrmINSATU::panelLayout()
{
    const double f = formState().ScrnFit[kFit8];
    PicPrintTyuu->setWidth(MidasiPicture->Width() / 2);
    PicPrintTyuu->setHeight(PicPrintTyuu->Width() / 6);
    LabelPrintTyu->setFontName(vbui::kGothic);
    LabelPrintTyu->setFontSize(1.2 * f);
    comPrintStop->setFontName(vbui::kGothic);
    comPrintStop->setFontSize(0.8 * f);
    comPrintStop->setWidth(1.5 * TextWidth(QStringLiteral("印刷中止")));
    comPrintStop->setHeight(comPrintStop->Width() / 4);
    const double inW = PicPrintTyuu->ScaleWidth(), inH = PicPrintTyuu->ScaleHeight();
    // The label sizes itself, so its width is read only after its font is set; label and button
    // are then centred as one block.
    const double left = (inW - (LabelPrintTyu->Width() + comPrintStop->Width())) / 2;
    LabelPrintTyu->Move(left, (inH - LabelPrintTyu->Height()) / 2);
    comPrintStop->Move(left + LabelPrintTyu->Width(), (inH - comPrintStop->Height()) / 2);
    PicPrintTyuu->Move((Picture1->ScaleWidth() - PicPrintTyuu->Width()) / 2,
                       (Picture1->ScaleHeight() - PicPrintTyuu->Height()) / 2);
    shown(LabelPrintTyu, true);
    shown(comPrintStop, true);
    shown(PicPrintTyuu, true);
}

// Called through the sheet's onElement. Events are handled at elements 16, 32 and so on, which is
// when a click on the stop button gets through.
void FrmINSATU::elementHook()
{
    if (++elementCount_ % kYieldEvery == 0)
        vbui::DoEvents();
    // Tested after the pump, so a stop clicked during DoEvents ends the drawing at this same
    // element. The exception leaves the drawing code from any depth.
    if (stopAsked_)
        throw PrintStopped{};
}

// Prints all drawings of the cell in SelKai and SelCol, then restores the idle view. Returns false
// when the run was stopped, which also ends a run over all marks.
bool FrmINSATU::CellINSATU()
{
    // Set before anything can pump events. Clearing stopAsked_ keeps an earlier stop from ending
    // this run at its first element.
    printing_ = true;
    stopAsked_ = false;
    elementCount_ = 0;
    runLayout();
    VuvSyoki_Open();
    GridFiles_LoadWork();
    PlanViewState& v = planView();
    // A scale of 0 would make every extent below 0. With 150, ViewLeft is -4800 and ViewWidth
    // 47550.
    if (v.ZuScale == 0)
        v.ZuScale = 150;
    v.PanX = 0;
    v.PanY = 0;
    v.ViewRitu = 1;
    v.ViewLeft = -32 * v.ZuScale;
    v.ViewTop = (195 + 7.5f + 7) * v.ZuScale;
    v.ViewWidth = 317 * v.ZuScale;
    // Negative because the view's y axis points up: at 150 the top is 31425 and the bottom about
    // 31425 - 33580 = -2155.
    v.ViewHeight = -(210 + 6.8655f + 7) * v.ZuScale;

    const std::vector<Drawing> drawings = Cell_Drawings(SelKai, SelCol);
    bool completed = true;
    for (size_t d = 0; d < drawings.size() && completed; ++d) {
        const Drawing& dr = drawings[d];
        if (d == 0) {
            Picture1->Cls();
            panelLayout();
        }
        // A new sheet for each drawing, so its notes can be listed under that drawing's title.
        PlanSheet sheet(PrtGridFontSize, true);
        sheet.onElement = [this] { elementHook(); };
        InsatuMidasiLabel->setCaption(dr.heading);
        completed = PlanPrint_Run(*this, sheet, dr.title, [&] { Drawing_Print(sheet, dr.kind, SelKai); }) !=
                    PlanPrintEnd::Stopped;
        // Collected after a stopped drawing as well, before completed ends the loop.
        for (const QString& n : sheet.notes())
            notes_ << dr.title + QStringLiteral(": ") + n;
    }

    shown(Picture1, false);
    shown(PicPrintTyuu, false);
    // the caption names the cell only while it prints
    setCaption(idleCaption());
    // Has to come before the focus and currentCellBack, which need the grid visible, with its rows
    // and marks in place.
    PrintIFMgrid_Fill();
    shown(comKillPrintJob, true);
    PrintIFMgrid->SetFocus();
    currentCellBack();
    Printer_SetLandscape();
    // Cleared last, so that a click handled while the view is being restored still meets the
    // guard.
    printing_ = false;
    return completed;
}

void FrmINSATU::comKillPrintJob_Click()
{
    // The platform offers no purge of the printer's queue: the documents already sent stay.
    Printer_SetLandscape();
    shown(comKillPrintJob, false);
}

void FrmINSATU::comPrintStop_Click()
{
    // This handler runs inside the DoEvents of elementHook, which throws only after it has
    // returned.
    stopAsked_ = true;
    comKillPrintJob_Click();
    PrintIFMgrid_Fill();
    shown(comKillPrintJob, false);
    PrintIFMgrid->SetFocus();
    currentCellBack();
}

void FrmINSATU::comPrintCanSel_Click()
{
    // Leaving is refused during a run, since CellINSATU would come back to a form already handed
    // to returnToStartWindow.
    if (printing_)
        return;
    RunState& rs = runState();
    rs.EditBuiKind = 0;
    rs.EditKaiNo = 0;
    returnToStartWindow(this);
}

} // namespace insatu
