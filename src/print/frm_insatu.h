#pragma once
// The drawing-print window FrmINSATU ("図面印刷", work step 27): the floors of the job against
// the three drawing groups, a mark on every cell whose calculation sheets exist, and the print
// of one cell or of every marked cell, one document a drawing, with a preview on the canvas.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"
#include "print/insatu_logic.h"
#include "shared/ui/forms/form_shell.h"

#include <QStringList>

namespace insatu {

class FrmINSATU : public qrt95::FormShell {
public:
    static inline const QString kName = QStringLiteral("FrmINSATU");
    static void registerWindow();

    FrmINSATU();

    vbui::Label* InsatuMidasiLabel = nullptr;   // in MidasiPicture, the heading strip
    vbui::FlexGrid* PrintIFMgrid = nullptr;
    vbui::CommandButton* comPrintBuiKettei = nullptr;
    vbui::CommandButton* comAllAllFlr = nullptr;
    vbui::CommandButton* comPrintCanSel = nullptr;
    vbui::CommandButton* comKillPrintJob = nullptr;
    vbui::PictureBox* PicPrintTyuu = nullptr;   // in Picture1
    vbui::Label* LabelPrintTyu = nullptr;
    vbui::CommandButton* comPrintStop = nullptr;

    CellMarks PrintMark{};
    CellMarks AllMark{};
    SheetFlags PrtList1{};
    int16_t SelCol = 0;
    int16_t SelKai = 0;
    float FitWidth = 0, FitHeight = 0;
    float PrtGridFontSize = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Shell_Layout() override {}

    void PrintIFMgrid_Fill();
    void PrintIFMgrid_RowColChange();
    void comPrintBuiKettei_Click();
    void comAllAllFlr_Click();
    void comKillPrintJob_Click();
    void comPrintStop_Click();
    void comPrintCanSel_Click();
    // Prints the drawings of the cell (SelKai, SelCol); false when the user stopped.
    bool CellINSATU();

    // Whether a run is going on (a second run and closing wait for it).
    bool printing() const { return printing_; }
    // What the last run could not print, as its message said.
    const QStringList& lastNotes() const { return notes_; }

private:
    void runLayout();
    static QString idleCaption();
    void panelLayout();
    void setIdleControls(bool visible);
    void currentCellBack();
    void elementHook();
    void reportNotes();

    bool printing_ = false;
    bool stopAsked_ = false;
    int elementCount_ = 0;
    QStringList notes_;
};

} // namespace insatu
