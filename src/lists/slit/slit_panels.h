#pragma once
// The wall window's slit panels: the floor's slit calculation sheet SlitKsanPicture (grid, total
// row, formula box, opening list, delete, close, print and tally buttons) and the all-floor slit
// tally SlitSyukeiPicture, both on the window's canvas. What they show is the host's slit table;
// the grids are its view.
#include "shared/model/slits/slit_sheet_edit.h"
#include "shared/ui/nav/slit_panels.h"

#include <QString>

namespace vbui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class PictureBox;
class TextBox;
} // namespace vbui

namespace slit {

inline constexpr int kSheetCols = 19;        // №, type, formula, deduction, 15 kind columns
inline constexpr int kFirstKindCol = 4;
inline constexpr int kShownKinds = 15;
inline constexpr int kTallyCols = 16;        // floor, 15 kinds

class SlitKsanPanel final : public qrt95::SlitPanels {
public:
    explicit SlitKsanPanel(qrt95::SlitSheetHost& host);
    ~SlitKsanPanel() override;

    void SlitKsanPicture_Load() override;
    void SlitGrid_Clear() override;
    void SlitGrid_RowSet(int row, const QString& type, const QString& formula, const QString& doorText) override;
    void SlitSheet_Select(int n, float x, float y) override;
    void SlitKsanPicture_Hide() override;
    void SlitSyukeiPicture_Hide() override;

    // Row n's value into the kept values, the kind columns and the totals.
    void SlitRow_Calc(int row, const QString& type, const QString& formula, const QString& doorText);
    // Refills the opening list for a horizontal slit at (x, y).
    void SlitDoorCombo_Fill(float x, float y);

    // Event handlers.
    void GridKsanSlit_KeyDown(int& keyCode, int shift);
    void GridKsanSlit_DblClick();
    void GridKsanSlit_Scroll();
    void SlitInputText_KeyPress(int& keyAscii);
    void SlitDoorCombo_KeyPress(int& keyAscii);
    void SlitDoorCombo_Click();
    void ComSlitGyoSakujyo_Click();
    void ComSlitClose_Click();
    void ComSlitKsansyoInsatu_Click();
    void ComSlitAllFlrInsatu_Click();
    void ComSyukeiSlitInsatu_Click();
    void ComSyukeiSlitClose_Click();
    // Shows the gathered tally in SlitSyukeiPicture.
    void SlitSyukeiPicture_Load(const qrt95::SlitTally& tally);

    // The controls (owned by the host's canvas).
    vbui::PictureBox* SlitKsanPicture = nullptr;
    vbui::Label* LabelSlitKsansyo = nullptr;
    vbui::FlexGrid* GridKsanSlit = nullptr;
    vbui::FlexGrid* GridKsanSlitKei = nullptr;
    vbui::TextBox* SlitInputText = nullptr;
    vbui::ComboBox* SlitDoorCombo = nullptr;
    vbui::CommandButton* ComSlitGyoSakujyo = nullptr;
    vbui::CommandButton* ComSlitClose = nullptr;
    vbui::CommandButton* ComSlitAllFlrInsatu = nullptr;
    vbui::CommandButton* ComSlitKsansyoInsatu = nullptr;
    vbui::PictureBox* SlitSyukeiPicture = nullptr;
    vbui::FlexGrid* GridSyukeiSlit = nullptr;
    vbui::FlexGrid* GridSyukeiSlitKei = nullptr;
    vbui::CommandButton* ComSyukeiSlitInsatu = nullptr;
    vbui::CommandButton* ComSyukeiSlitClose = nullptr;

    // The column unit of the sheet grid (twips).
    double unit() const { return u_; }
    // The tally as last gathered.
    const qrt95::SlitTally& tally() const { return tally_; }

private:
    void build();
    // Columns 0 to 3 of a row.
    void rowCells(int row, const QString& type, const QString& formula, const QString& doorText);
    void sheetHeadings(const QString& doorHeading);
    void totalRow(bool allCaptions);
    void showKinds(const qrt95::SlitSheetCalc& c);
    void recalcAll();
    // A committed formula (column 2) or deduction (column 3) into the current row and its slit.
    void commitCell(int col, const QString& text);
    qrt95::SlitSheetCalc sheetCalc() const;
    void printSheet();
    void printTally();
    bool busy() const;

    qrt95::SlitSheetHost& host_;
    qrt95::SlitSheetValues values_;
    qrt95::SlitTally tally_;
    double u_ = 0;
};

// Registers the panels as what the wall window gets from qrt95::makeSlitPanels.
void registerSlitPanels();

} // namespace slit
