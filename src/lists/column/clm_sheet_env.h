#pragma once
// What the column list drawings share with the window around them: the page values, the
// detail sheet's cell labels, the window's item name, prompt and buttons, and the selection
// state of a wall column's hoop segment.
#include "lists/column/clm_fig_data.h"
#include "lists/column/clm_sheet_labels.h"

#include <QString>
#include <cstdint>

namespace clm {

// The selected hoop segment of the open wall column and its work values.
struct WcSelection {
    int16_t WcHoopSel = 0;
    float SelLeadX1 = 0, SelLeadY1 = 0, SelLeadX2 = 0, SelLeadY2 = 0;
    float SelRubX = 0, SelRubY = 0;
    float SelEdgeX1 = 0, SelEdgeY1 = 0, SelEdgeX2 = 0, SelEdgeY2 = 0;
    float HoopLblW = 0, HoopLblH = 0;
    int16_t WcCornersSet = 0, WcShapesSet = 0, WcShapesSet2 = 0;
};

// The window's side of the drawings. Every call has a harmless default.
class SheetWindow {
public:
    virtual ~SheetWindow() = default;
    virtual QString itemName() const { return item_; }
    virtual void setItemName(const QString& name) { item_ = name; }
    // CmdIfmText := text, shown in CMDIfmLabel right of WorkMidasiLAbel on the colour.
    virtual void showPrompt(const QString& text, int32_t backColour)
    {
        prompt_ = text;
        promptBack_ = backColour;
    }
    QString prompt() const { return prompt_; }
    int32_t promptBack() const { return promptBack_; }
    // Buttons and menus by their control names ("ComListClose", "mnuWClayOut" ...).
    virtual void setControlVisible(const QString&, bool) {}
    virtual void setControlEnabled(const QString&, bool) {}
    // The click handler of the detail sheet, given a point of the sheet.
    virtual void sheetClick(double, double) {}
    // Places the detail sheet inside the index page (Picture1 units) and shows it.
    virtual void placeSheet(double, double, double, double) {}
    virtual void hideSheet() {}

private:
    QString item_, prompt_;
    int32_t promptBack_ = 0;
};

// The values the detail sheet last showed in its cells (one per cell, not per mark).
struct ClmKept {
    QString MaeSKhon, MaeSKkei, MaeKYhon, MaeKYkei, MaeCThon, MaeCTkei, MaeHKhon, MaeHKkei;
    QString MaeBotHPkei, MaeBotHPkan, MaeHPkei, MaeHPkan, MaeTopHPkei, MaeTopHPkan, MaeDHPkei, MaeDHPkan;
};

struct ClmSheetEnv {
    ClmPage page;
    SheetLabels* labels = nullptr;
    SheetWindow* window = nullptr;
    WcSelection sel;
    ClmKept kept;
    // width of "-" in the window's own font, in twips, used as a gap in sheet units; 0: measured
    double gapTwips = 0;
    // the job's bar-entry switch ("1"): completeness and the previous-floor search work only with it
    bool barEntry = true;
    // the rectangle of page coordinates the open sheet frames
    float SheetAreaX1 = 0, SheetAreaY1 = 0, SheetAreaX2 = 0, SheetAreaY2 = 0;
};

} // namespace clm
