#pragma once
// The tally window frmSyukeiHyo ("集計表", work step 26): every activation sums the working
// sheets of all kinds and floors (Tally_Load) and fills twelve tabs; the user edits remarks,
// areas and premium rates and leaves with "終 了", which writes the job and export files.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "shared/model/tally/tally_data.h"
#include "shared/model/tally/tally_job_files.h"

#include <array>
#include <optional>

namespace tally {

// The tabs of TabSyukei in strip order.
enum TallyTab : int {
    TabCon, TabStFrm, TabBndFrm, TabNormal, TabSpiral, TabByElement, TabSubBase, TabKozo, TabUrbon, TabDplFrm,
    TabTeknKg, TabFloorDia, kTallyTabs
};

// One tab of floors by element kinds (concrete, the three formworks, total rebar weight).
struct KindTab {
    vbui::FlexGrid* MainGrid = nullptr;
    vbui::FlexGrid* BuiKeiGrid = nullptr;
    vbui::FlexGrid* KaiKeiGrid = nullptr;
    vbui::Label* ALLkeiLabel = nullptr;
    double ALLkeiMinWidth = 0;   // the grand total's box and font as the layout gives them
    double ALLkeiFontSize = 0;
    double GridFontSize = 0;     // the grids' font as the layout gives it, before the figures' fit
    double U = 0;                // the column unit and the three grids' places as the layout gives them
    double MainPlace[4] = {}, BuiKeiPlace[4] = {}, KaiKeiPlace[4] = {};
    int RowPx = 0;               // the rows' height in pixels as the layout gives it
    vbui::MultiLineTextBox* InpText = nullptr;
};

// One rebar class tab (normal, spiral, ウルボン): tally rows by diameter, totals, remark. The
// normal tab's totals grid has three rows; the spiral and ウルボン tabs have three one-row
// totals grids (design length, design weight, required weight).
struct RebarTab {
    vbui::FlexGrid* MainGrid = nullptr;
    vbui::FlexGrid* BuiKeiGrid = nullptr;
    vbui::FlexGrid* KgKeiGridT0 = nullptr;
    vbui::FlexGrid* KgKeiGridT4 = nullptr;
    vbui::Label* ALLkeiLabelT0 = nullptr;
    vbui::Label* ALLkeiLabelT4 = nullptr;
    vbui::MultiLineTextBox* InpText = nullptr;
};

class frmSyukeiHyo : public vbui::Form {
public:
    static inline const QString kName = QStringLiteral("frmSyukeiHyo");
    static void registerWindow();

    frmSyukeiHyo();

    vbui::SSTab* TabSyukei = nullptr;
    vbui::ProgressBar* ProgressBar = nullptr;
    vbui::Label* ProgressBarLabel = nullptr;
    vbui::CommandButton* ComAllSyukeiPrint = nullptr;
    vbui::CommandButton* ComSyuukeiEnd = nullptr;
    vbui::CommandButton* ComPrintStop = nullptr;
    vbui::Label* SkippedLabel = nullptr;   // damaged job files and rows the tally left out
    std::array<vbui::CommandButton*, kTallyTabs> ComPagePrin{};

    KindTab Con, StFrm, BndFrm, DplFrm, TeknKg;
    RebarTab Normal, Spiral, Urbon;
    vbui::CommandButton* ComKg = nullptr;
    vbui::FlexGrid* MgridT4 = nullptr;
    vbui::TextBox* RituText = nullptr;
    vbui::FlexGrid* KisoSGGrid = nullptr;
    vbui::FlexGrid* DomaSGGrid = nullptr;
    vbui::FlexGrid* KisoSGGoKeiGrid = nullptr;
    vbui::FlexGrid* DomaSGGoKeiGrid = nullptr;
    vbui::MultiLineTextBox* inpTextSG = nullptr;
    vbui::Label* LabelkisoTigyo = nullptr;
    vbui::Label* LabelDomaTigyo = nullptr;
    vbui::Label* LabelFlr = nullptr;    // "床面積"
    vbui::Label* LabelKntk = nullptr;   // "建築面積"
    vbui::FlexGrid* MainGridKZ = nullptr;
    vbui::TextBox* FlrMNSKtext = nullptr;
    vbui::TextBox* KNTKmskText = nullptr;
    vbui::Label* SekoFlrLabel = nullptr;
    vbui::Label* KozoHeadLabel = nullptr;   // job name and floor counts
    vbui::Label* NobeMensekiLabel = nullptr;
    vbui::MultiLineTextBox* KozoBikoText = nullptr;
    vbui::FlexGrid* TeknKbetuSoBetuGrid = nullptr;
    vbui::FlexGrid* TeknKbetuGokeiGrid = nullptr;
    vbui::FlexGrid* TeknEachSoGokeiGrid = nullptr;
    vbui::FlexGrid* TknKbetuSoBetuALLkeiGrid = nullptr;
    vbui::Label* LabelTeknKbetuSobetu = nullptr;
    vbui::MultiLineTextBox* TeknKbetuSobetuInpText = nullptr;

    qrt95::TallyData T;
    int16_t KgHyoji = 0;   // rebar tabs: 0 lengths, 1 weights
    int Fills = 0;         // tallies loaded and filled into the grids since the window was made

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void ComSyuukeiEnd_Click();
    void ComKg_Click();
    void FlrMNSKtext_KeyPress(int& keyAscii);
    void KNTKmskText_KeyPress(int& keyAscii);
    void MgridT4_KeyDown(int& keyCode, int shift);
    void RituText_KeyPress(int& keyAscii);
    void TabSyukei_Click(int previousTab);

    // The remark boxes of the seven saved remarks, in the order of their files.
    std::array<vbui::MultiLineTextBox*, qrt95::kTallyRemarks> remarkBoxes() const;
    // Every remark box in the order of T.Biko; each writes its text there as it changes.
    std::array<vbui::MultiLineTextBox*, qrt95::kTallyPrintRemarks> printRemarkBoxes() const;

    // Prints (tally_print_commands.cpp).
    void ComPagePrin_Click(int tab);
    void ComAllSyukeiPrint_Click();
    void ComPrintStop_Click();
    void Tally_QuantityPrint(int tab);
    void Tally_NormalRebarPrint();
    void Tally_SpiralRebarPrint();
    void Tally_UrbonRebarPrint();
    void Tally_RebarByElementPrint();
    void Tally_RebarDiaPrint();
    void Tally_SubBasePrint();
    void Tally_StructureComparePrint();

    // Fills (tally_grids.cpp).
    void Tally_FillGrids();
    // After a premium rate changed: every grid that shows a required weight.
    void Tally_RateChange_Refill();
    // The tabs of required weights: by floor and kind, normal, spiral and ウルボン bars.
    void Tally_WeightGrids_Fill();
    // The rebar-weight tab: the required weights by floor and kind with their totals.
    void Tally_KindWeightGrid_Fill();
    void Tally_KindGrid_Fill(KindTab& tab, const qrt95::SyukeiCel& m, const std::array<qrt95::Cur, 14>& buiKei,
                             const std::array<qrt95::Cur, 29>& kaiKei, qrt95::Cur souKei, const QString& unit);
    // Rebar tabs (tally_rebar_grids.cpp, tally_rebar_dia.cpp): each lays its tab out and fills it.
    void Tally_NormalRebarGrid();
    void Tally_SpiralRebarGrid();
    void Tally_UrbonRebarGrid();
    // The step Tally_SpiralRebarGrid and Tally_UrbonRebarGrid share.
    void Tally_SprUrbRebarGrid(RebarTab& tab, bool spiral);
    double Tally_RebarUnits(double& ketaHaba, double& mojiTaka);
    double Tally_RebarPlace(vbui::FlexGrid* g, double width, double height, double below, double above, double mojiTaka,
                            vbui::MultiLineTextBox* remark);
    void Tally_RateGrid();
    // The by-element grid's figures again: per group its length, design weight, rate and required
    // weight rows, then the totals.
    void Tally_RateGrid_Refresh();
    void Tally_RateGrid_NagasaRow(int g);
    void Tally_RateGrid_SekkeiJyuRow(int g);
    void Tally_RateGrid_SyoyoJyuRow(int g);
    void Tally_RateGrid_RituRows();
    void Tally_RateGrid_RituCell(int g, int d);
    void Tally_RateGrid_RowCell(int row, int col, const qrt95::DiaCur& values, const qrt95::DiaCur& joints);
    void Tally_SubBaseGrid_Fill();   // also Tally_SubBaseGrid
    // The structure comparison: the whole tab; the three per-floor-area columns again after a
    // change of the floor area; one ratio cell, empty where there is no ratio.
    void Tally_CompareGrid_Fill();
    void Tally_FloorAreaRatios_Set();
    void Tally_RatioCell_Set(int row, int col, std::optional<float> ratio);
    void Tally_RebarDiaGrid();

    // Layouts (tally_layout.cpp). FitFontSize is the trial size of the font-fitting loops.
    float FitFontSize = 0;
    double Tally_FitFont(double unit, double& rowUnit);
    void Tally_KindGrid_Layout(KindTab& tab);
    void Tally_KindGrid_Columns(KindTab& tab);
    void Tally_KindGrid_Room(KindTab& tab, bool widened);
    // The grand total of a kind tab, its box widened to the figure.
    void Tally_TotalLabel_Set(KindTab& tab, const QString& caption);
    void Tally_RateGrid_Layout();
    double tabRowsHeight() const;

    // The notes of damaged files and of rebar rows left out of the tally, as far as their box
    // shows them.
    void Tally_Notes_Show();
    // The tab strip, the print-all and end buttons and the print stop hidden while the tally loads.
    void Tally_TabControls_Hide();

private:
    void build();
    void buildFrame();
    void buildKindTabs();
    void buildRebarTabs();
    void buildByElementTab();
    void buildSubBaseTab();
    void buildCompareTab();
    void buildFloorDiaTab();
    void layout();
    QWidget* page(int tab) const;
    void areaEntered(bool floorArea);
    void printTab(int tab);
    // Puts the cursor on a rate cell of MgridT4 in cyan; the cell it leaves turns white.
    void rateCell_Select(int row, int col);
    int rateRow_ = 0, rateCol_ = 0;
    // The fonts the layout gives the by-element, sub-base and comparison grids: each fill fits
    // its figures from these down.
    double rateGridPt_ = 0, subBasePt_ = 0, comparePt_ = 0;
    bool activating_ = false;
    // The notes' box as the layout places it (left, top, width, height) and the highest top it
    // may grow up to, in the free band above the buttons.
    double notesBox_[4] = {0, 0, 0, 0};
    double notesTopMost_ = 0;
};

} // namespace tally
