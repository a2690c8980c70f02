#pragma once
// The sheet chooser frmIFMqrtEdit ("計算書編集及出力", work step 25): the grid of floors by
// element kinds with a mark on every working copy that holds a row, opening the editor on
// the red cell, printing one kind on all floors or every marked sheet, and deleting and
// copying blocks of sheets.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "sheets/model/sheet_blocks.h"
#include "sheets/model/chooser_logic.h"

namespace sheets {

class frmIFMqrtEdit : public vbui::Form {
public:
    static inline const QString kName = QStringLiteral("frmIFMqrtEdit");
    static inline const QString kCopyCaption = QStringLiteral("コピー[Ctrl+C]");
    static inline const QString kCopyCaptionAgain = QStringLiteral("コピー(Ctrl+C)");
    static QString pasteCaption() { return QStringLiteral("貼付(Ctrl+V)") + QChar(13) + QStringLiteral("中止→Esc"); }

    frmIFMqrtEdit();

    vbui::PictureBox* qrtEditMidasiPicture = nullptr;
    vbui::Label* qrtEditMidasiLAbel = nullptr;
    vbui::Label* CMDIfmLabel = nullptr;
    vbui::FlexGrid* EditIFMgrid = nullptr;
    vbui::CommandButton* comZatuBuiKettei = nullptr;
    vbui::CommandButton* comBuiKill = nullptr;
    vbui::CommandButton* comBuiCopy = nullptr;
    vbui::CommandButton* comBuiAllFlr = nullptr;
    vbui::CommandButton* comAllAllFlr = nullptr;
    vbui::CommandButton* comZatuBuiCanSel = nullptr;
    vbui::CommandButton* comKillPrintJob = nullptr;
    vbui::PictureBox* PicPrintTyuu = nullptr;
    vbui::Label* LabelPrintTyu = nullptr;
    vbui::CommandButton* comPrintStop = nullptr;
    vbui::MenuItem* mnuFile = nullptr;
    vbui::MenuItem* comIFMkettei = nullptr;
    vbui::MenuItem* comIFMcansel = nullptr;

    SheetMarks PrtList1{};
    int16_t GridBusy = 0;
    qrt95::SheetBlock copyBlock;   // CopyFloorMin .. CopyKindMax of the marked block
    bool copyMode() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_KeyDown(int& keyCode, int shift) override;

    void SheetMark_Dsp();
    void comIFMkettei_Click();
    void comIFMcansel_Click();
    void comBuiCopy_Click();
    void comBuiKill_Click();
    void comPrintStop_Click();
    void comKillPrintJob_Click();
    void comBuiAllFlr_Click();
    void comAllAllFlr_Click();
    void EditIFMgrid_RowColChange();
    void EditIFMgrid_SelChange();
    void EditIFMgrid_KeyDown(int& keyCode, int shift);
    void EditIFMgrid_KeyPress(int& keyAscii);

private:
    void layoutButtons();
    void setIdle(bool idle);
    void endCopyMode();
    void paintBlock(const qrt95::SheetBlock& b, bool marked);
    void collapseSelection();
    void reportFailures(const QStringList& failed);
    // Prints the sheets of the kinds and floors; false when the user stopped.
    void printRun(bool allKinds);
    bool printSheet(int kind, int kaiNo, int16_t blankChoice, bool testEarly);
    void bottomRowButtonsEnabled(bool on);
};

// Registers the chooser and the editor as the windows of work step 25.
void registerSheetWindows();

} // namespace sheets
