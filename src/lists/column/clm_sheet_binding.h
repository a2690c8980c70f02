#pragma once
// The column list drawings bound to the window FrmCLMlist: its cell labels, buttons, menus and
// prompt as the drawings reach them, and one call per drawing on the window's model.
#include "lists/column/clm_sheet_env.h"
#include "lists/column/clm_sheet_labels.h"
#include "lists/column/clm_wall_hoops.h"

#include <functional>

namespace lists {
class FrmCLMlist;
struct ClmListState;
} // namespace lists
namespace vbui { class Label; }

namespace clm {

// The window's labels by name; a name the window has no label for is kept as a value.
class FrmSheetLabels : public SheetLabels {
public:
    explicit FrmSheetLabels(lists::FrmCLMlist& f) : f_(f) {}
    void setCaption(const QString& id, int index, const QString& text) override;
    QString caption(const QString& id, int index) const override;
    void move(const QString& id, int index, double left, double top) override;
    double left(const QString& id, int index) const override;
    double top(const QString& id, int index) const override;
    double width(const QString& id, int index) const override;
    double height(const QString& id, int index) const override;
    void setVisible(const QString& id, int index, bool visible) override;
    bool visible(const QString& id, int index) const override;
    void style(const QString& id, int index, float fontSize, int16_t backStyle, int16_t border, int32_t fore,
               int32_t back) override;
    void setBackStyle(const QString& id, int index, int16_t backStyle, int16_t border) override;
    void setForeColour(const QString& id, int index, int32_t colour) override;

private:
    vbui::Label* find(const QString& id, int index) const;
    lists::FrmCLMlist& f_;
    mutable PlainSheetLabels kept_{100, 300};
};

// The selected hoop segment as the drawings and as the window's controller hold it; the
// hoop-only pair leaves the corner and shape picks alone.
void hoopSelectionFromState(const lists::ClmListState& st, WcSelection& sel);
void hoopSelectionToState(const WcSelection& sel, lists::ClmListState& st);
void selectionFromState(const lists::ClmListState& st, WcSelection& sel);
void selectionToState(const WcSelection& sel, lists::ClmListState& st);

class FrmSheetWindow : public SheetWindow {
public:
    FrmSheetWindow(lists::FrmCLMlist& f, ClmSheetEnv& env) : f_(f), env_(env) {}
    QString itemName() const override;
    void setItemName(const QString& name) override;
    void showPrompt(const QString& text, int32_t backColour) override;
    void setControlVisible(const QString& name, bool visible) override;
    void setControlEnabled(const QString& name, bool enabled) override;
    void sheetClick(double x, double y) override;
    void placeSheet(double left, double top, double width, double height) override;
    // The window's click handler of the detail sheet; unset, the sheet's MouseDown gets the click.
    std::function<void(double, double)> onSheetClick;

private:
    lists::FrmCLMlist& f_;
    ClmSheetEnv& env_;
};

// The printed page's card and band measures, from the printer's "ＭＳ 明朝".
void printedPageValues(ClmPage& page);

// One binding per window: the environment of the drawings refreshed from the window's model
// before every call.
class ClmSheetBinding {
public:
    explicit ClmSheetBinding(lists::FrmCLMlist& f);
    ClmSheetEnv& env() { return env_; }
    FrmSheetWindow& window() { return window_; }

    void drawCard(int k, int32_t colour);      // figure and bar lines on the card (or the open sheet)
    void printCard(int k);                     // the printed twin
    void openSheet(int k);                     // ClmSheet_Open
    void redrawSheet();                        // ClmSheet_Redraw
    void hoopShapeBegin();                     // WcHoopShape_Begin on the open mark
    void hoopLabelPlace(int s);                // WcHoopLabel_Place
    void hoopLabelsShow();                     // WcHoopLabels_Show of the selected segment
    void hoopErase();                          // WcHoop_Draw of the selected segment
    void outlineRubber(int k);                 // WcOutline_Rubber
    QString subBarCount(const QString& pitch, int s);   // WcSubBarCount_Calc on the open mark

private:
    void refresh();
    lists::FrmCLMlist& f_;
    void finish();
    ClmSheetEnv env_;
    FrmSheetLabels labels_;
    FrmSheetWindow window_;
    RubberOutline rubber_;
};

} // namespace clm
