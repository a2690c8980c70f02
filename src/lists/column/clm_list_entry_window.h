#pragma once
// The cell entry of the column list window: the calculator on the detail sheet, the cell labels
// and the hoop-type picker, the wall-column hoop shapes, and the mouse on the index page and on
// the sheet. One object per window, created by FrmCLMlist::Entry_Wire, which connects it to the
// window's controls.
#include "lists/column/clm_list_entry.h"
#include "lists/column/clm_list_labels.h"
#include "lists/column/clm_list_hoops.h"
#include "lists/common/list_entry.h"

#include <QObject>

namespace vbui {
class Control;
class Label;
} // namespace vbui

namespace lists {

class FrmCLMlist;

class ClmEntry : public QObject, private ListEntryHost {
public:
    explicit ClmEntry(FrmCLMlist& form);
    // The entry object of a window (created by Entry_Wire).
    static ClmEntry& of(FrmCLMlist& form);

    // ---- calculator ----
    void CalcCom_Click(int index);
    void CalcDspCombo_Click();
    void CalcDspCombo_GotFocus();
    void CalcDspCombo_KeyPress(int& keyAscii);
    void CalcPicture_MouseDown(int button, int shift, double x, double y);
    // Enter on the panel (index 16): stores the entry, opens no next cell.
    void CalcEnter();
    // The store of an ordinary cell with its checks; 0 handled, 1 the entry stays open.
    int ClmCell_Commit();

    // ---- cells and pickers ----
    void OrdinaryCell_Click(const QString& label);
    void WallCell_Click(const QString& label, int j);
    void LblCvHPtyp_Click();
    void LblCvDHPtyp_Click();
    void JointType_Click(bool head);
    void MainHoop_Click(MainHoopChoice choice);
    void Diamond_Click(DiamondChoice choice);
    void Joint_Click(bool plainBars);
    void CornerLabel_MouseDown(bool countLabel, int j, int button);

    // ---- wall-column hoop shapes ----
    void LblWcHPkj_Click(int j);
    void HoopShape_Click(WcHoopChoice choice);

    // ---- index page ----
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void mnuWClayOut_Click();
    void ComWCLayOut_Click();
    // Opens the sheet of the current mark and starts its entry.
    void Sheet_OpenCurrent();

    // ---- detail sheet ----
    void Picture2_MouseDown(int button, int shift, double x, double y);
    void Picture2_MouseMove(int button, int shift, double x, double y);
    void Picture2_DragDrop(vbui::Control* source, double x, double y);
    // A click that the sheet drawings make on the sheet (the label place they propose).
    void drawingClick(double x, double y);

    // A cell label by its control name and index (0 for a single label); nullptr when absent.
    vbui::Label* label(const QString& name, int index = 0) const;

private:
    FrmCLMlist& f;
    // The family's driver: Backspace takes off a character, other characters are dropped, Enter
    // commits without the decimal-point question.
    ListEntry entry_;

    // "@" starts a sub-bar pitch in a hoop segment's count cell.
    bool Entry_OwnKey(int& keyAscii) override;
    ListEntryCell Entry_OpenCell() const override;
    void Entry_Commit() override { CalcEnter(); }
    void Entry_Next(const ListEntryCell& saved) override { entryOrder(saved.item, saved.sub); }

    // entry helpers
    void showEntry();
    void endOfEntry();
    void wallEnter();
    void entryOrder(const QString& savedItem, int savedSub);
    void finishedStyle(vbui::Label& lbl);
    void placeGroupLabels(int j);
    void applyCaptions(const QVector<LabelCaption>& captions);
    QString subBarCount(int j, const QString& pitch);
    void returnToIdle();
    void startCountEntry(const CountEntry& count);
    void openMainPicker();
    void openDiamondPicker();
    void hideChoices();
    // sheet helpers
    std::vector<qrt95::LineArc> partEdges(int s) const;
    // Proposes the label place of hoop segment s: a click just inside its labelled side.
    void proposeLabels(int s);
    // Takes segment s's drawn shape, leader and labels off the sheet.
    void eraseHoop(int s);
    // Draws the shape of segment s along the side in the colour; the anchor suffix it found.
    QString drawShape(int s, const QString& shape, const qrt95::LineArc& side, int colour);
    void showHoopLabels(int s);
    // The selected segment's work values shared with the sheet drawings.
    void toSheetSel();
    void fromSheetSel();

    void selectSegment(const WcHoopPick& pick);
    void drawBand(float x, float y);
    void printHint(const QString& text, int colour, double top);
    // index page helpers
    void dataCopy(int source);
    void layoutClick(double x, double y);
    void rubberOutline(int k);
};

} // namespace lists
