// The card lists' picker: the choices of a cell shown beside it on the sheet, and a choice taken.
#include "lists/common/card_list_form.h"
#include "lists/common/card_list_sheet.h"
#include "platform/core/palette.h"

#include "lists/common/list_figure.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/nav/step_resume.h"

namespace lists {

using card_sheet::fit;
using card_sheet::kSheetH;
using card_sheet::kSheetW;

// PickerCell is both the index of the cell that opened the picker and the open flag. Cell 0 is a
// valid cell, so "closed" is the -1 that pickerHide stores, and the test must be >= 0.
bool CardListForm::PickerShown() const { return PickerCell >= 0; }

// The picker's labels one below the other beside the cell that opened it, inside the sheet.
void CardListForm::pickerOpen(int cell, int picker)
{
    const std::vector<ListPickerChoice> choices = List_PickerChoices(picker, OpenMark);
    // Labels are pooled: the list grows to the longest set of choices met so far and is then
    // reused. Going from 3 choices to 5 creates only two more.
    while (PickerLabels.size() < choices.size()) {
        auto* l = new vbui::Label(Picture2);
        l->setAutoSize(true);
        // The number handed to Picker_Click starts at 1, so PickerLabels[0] reports 1. It is
        // captured by value and stays with the label, whichever picker uses it later.
        const int k = int(PickerLabels.size()) + 1;
        l->onClick = [this, k] { Picker_Click(k); };
        PickerLabels.push_back(l);
    }
    PickerId = picker;
    PickerCell = cell;
    const vbui::Label& at = *Cells[size_t(cell)];
    const ListPickerPlace p = List_PickerPlace(picker, OpenMark);
    // A place without a panel size, or no place at all, leaves the labels standing directly on the
    // sheet.
    const bool panel = p.set && p.panelW > 0 && p.panelH > 0;
    double width = 0;
    for (size_t i = 0; i < PickerLabels.size(); ++i) {
        vbui::Label& l = *PickerLabels[i];
        // Labels left over from a longer picker are hidden, otherwise old choices would stay on
        // the sheet and be clickable.
        if (i >= choices.size()) {
            qrt95::setShown(l, false);
            continue;
        }
        l.setName(choices[i].name);
        const float size = p.labelSize > 0 ? p.labelSize : fit(6);
        if (panel)
            qrt95::Label_Font_Set(l, kPromptGrey, 0, size, 0, 0);
        else
            qrt95::Label_Font_Set(l, vb::palette::kWhite, 0, size, 1, 1);
        // The labels size themselves, so font and caption must both be set before Width is read
        // for the widest one.
        l.setCaption(choices[i].caption);
        width = std::max(width, l.Width());
    }
    // The labels share one font size, so the first one's height serves for all. Without choices
    // there may be no first label to ask.
    const double h = choices.empty() ? 0 : PickerLabels[0]->Height();
    if (panel) {
        pickerPanelOpen(p, choices.size(), width, h);
        return;
    }
    double left = 0, top = 0;
    if (p.set) {
        // The labels step by 1.2 heights. With h = 2 and three choices the block is 7.2, so the
        // first top lies 3.6 above p.y.
        const double block = h * 1.2 * double(choices.size());
        // Align 0 puts the left edge on p.x, 2 the right edge, and other values the middle of the
        // widest label.
        left = p.align == 0 ? p.x : p.align == 2 ? p.x - width : p.x - width / 2;
        top = p.y + block / 2;
    } else {
        // Placed left of the cell with a gap of 1, then held inside the sheet: a cell at 3 with
        // labels 10 wide gives -8, which becomes 1. The inner max keeps the upper bound from
        // falling below 1, since std::clamp needs ordered bounds.
        left = std::clamp(at.Left() - width - 1, 1.0, std::max(1.0, double(kSheetW) - width - 1));
        top = std::clamp(at.Top(), h * double(choices.size()) + 1, double(kSheetH) - 1);
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        vbui::Label& l = *PickerLabels[i];
        l.setLeft(left);
        l.setTop(top);
        top -= h * 1.2;
        qrt95::setShown(l, true);
        l.raise();
    }
}

// The panel centred on the place, at least as wide and high as its labels need; the labels
// centred across it with equal gaps above, between and below them.
void CardListForm::pickerPanelOpen(const ListPickerPlace& p, size_t count, double labelW, double labelH)
{
    // The panel is made on first need and kept; pickerHide only hides it.
    if (!PickerPanel) {
        PickerPanel = new vbui::Label(Picture2);
        PickerPanel->setName(QStringLiteral("PickerPanel"));
        PickerPanel->setAutoSize(false);
    }
    const double n = double(count);
    // The place's size is a minimum. Three labels 20 wide and 4 high need at least 23 by 17,
    // whatever the place gives.
    const double w = std::max(p.panelW, labelW * 1.15), h = std::max(p.panelH, labelH * (n * 1.25 + 0.5));
    const double left = p.x - w / 2, top = p.y + h / 2;   // the sheet's y axis points up
    PickerPanel->setCaption(QString());
    PickerPanel->setBackStyle(1);
    PickerPanel->setBorderStyle(1);
    PickerPanel->setBackColor(kPromptGrey);
    PickerPanel->setLeft(left);
    PickerPanel->setTop(top);
    PickerPanel->setWidth(w);
    PickerPanel->setHeight(h);
    qrt95::setShown(*PickerPanel, true);
    // The panel is raised before its labels are, so that each label raised below ends up on top of
    // it.
    PickerPanel->raise();
    // n labels leave n + 1 gaps: a height of 17 with three labels of 4 gives (17 - 12) / 4 = 1.25.
    // The minimum height above keeps this positive.
    const double gap = (h - n * labelH) / (n + 1);
    for (size_t i = 0; i < count; ++i) {
        vbui::Label& l = *PickerLabels[i];
        l.setLeft(left + (w - l.Width()) / 2);
        l.setTop(top - gap * double(i + 1) - labelH * double(i));
        qrt95::setShown(l, true);
        l.raise();
    }
}

void CardListForm::pickerHide()
{
    if (PickerPanel)
        qrt95::setShown(*PickerPanel, false);
    for (vbui::Label* l : PickerLabels)
        qrt95::setShown(*l, false);
    // PickerId is left as it is, because Picker_Click still needs it after hiding the picker.
    PickerCell = -1;
}

void CardListForm::Picker_Click(int index)
{
    if (!PickerShown() || OpenMark < 1 || ListBusy())
        return;
    // Taken before pickerHide, which resets PickerCell to -1.
    const int cell = PickerCell;
    pickerHide();
    ListMark_Edited(OpenMark);
    const ListPickResult r = List_Pick(PickerId, index, cell, OpenMark);
    // An item to open means the choice leads on to the calculator in the same cell, so the sheet
    // is not reopened on this path.
    if (!r.openItem.isEmpty()) {
        ItemName = r.openItem;
        ItemId = r.openId;
        entry_.Open(*Cells[size_t(cell)], r.proposal, QString(), r.prompt);
        if (r.hideButtons)
            sheetButtonsHide();
        List_Picked(PickerId, OpenMark);
        return;
    }
    // Held in a local so that List_Picked gets the picker that was clicked, whatever sheetOpen
    // does to PickerId.
    const int picker = PickerId;
    sheetOpen(OpenMark, false);
    List_Picked(picker, OpenMark);
    if (!r.nextLabel.isEmpty())
        Cell_Open(r.nextLabel);
}

} // namespace lists
