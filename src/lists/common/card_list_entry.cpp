// The card lists' entry through the calculator: its keys, the value entered into the open cell and
// the next cell, and the calculator panel dragged about the sheet.
#include "lists/common/card_list_form.h"
#include "lists/common/card_list_sheet.h"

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

using card_sheet::calcText;

void CardListForm::CalcCom_Click(int index)
{
    entry_.Key(index);
}

void CardListForm::CalcDspCombo_KeyPress(int& keyAscii)
{
    entry_.KeyPress(keyAscii);
}

void CardListForm::Entry_Next(const ListEntryCell& saved)
{
    if (!ItemName.isEmpty() || OpenMark < 1)
        return;
    if (const ListCellDef* next = List_NextCellAfter(OpenMark, saved.item))
        Cell_Open(QString::fromLatin1(next->label));
    // nothing left to enter: the next Enter closes the sheet
    if (ItemName.isEmpty() && List_MarkComplete(OpenMark) && ComListClose->Visible() && ComListClose->Enabled())
        ComListClose->setFocus();
}

void CardListForm::CalcDspCombo_Click()
{
    entry_.BoxClick();
}

void CardListForm::CalcEnter()
{
    QString& entry = calcText();
    const bool afterCommit = List_HistoryOnAccept() && !ItemName.isEmpty() && OpenMark >= 1;
    if (!afterCommit)
        qrt95::CalcDspCombo_Add(*this, entry);
    if (ItemName.isEmpty() || OpenMark < 1) {
        CalcDspCombo->setText(entry);
        return;
    }
    ListMark_Edited(OpenMark);
    const ListCommitResult r = List_Commit(ItemId, entry, OpenMark);
    if (!r.errorText.isEmpty())
        vbui::MsgBox(r.errorText, vbui::vbOKOnly | r.errorIcon, r.errorTitle);
    switch (r.kind) {
    case ListCommitKind::Refused:
    case ListCommitKind::Invalid:
    case ListCommitKind::NoCell:
        CalcDspCombo->setText(entry);
        // a refusal that emptied the value: its label shows what is stored
        for (const auto& [label, caption] : r.captions)
            if (vbui::Label* l = SheetLabel(label))
                l->setCaption(caption);
        if (!r.promptText.isEmpty())
            ListPrompt_Show(r.promptText, kPromptGrey);
        if (r.focusEntry)
            CalcDspCombo->setFocus();
        return;
    case ListCommitKind::Reopen:
        if (afterCommit && !entry.isEmpty())
            qrt95::CalcDspCombo_Add(*this, entry);
        // the value shown, then the next cell opened in its place
        qrt95::setShown(*CalcPicture, false);
        sheetOpen(OpenMark, false);
        Cell_Open(r.reopenLabel);
        return;
    case ListCommitKind::Accepted: break;
    }
    if (afterCommit && !entry.isEmpty())
        qrt95::CalcDspCombo_Add(*this, entry);
    qrt95::setShown(*CalcPicture, false);   // the keys stay on the sheet (Keys_Home)
    sheetOpen(OpenMark, false);   // the figure and the cells drawn again with the new value
    for (vbui::Label* l : Cells)
        if (r.hiddenLabels.contains(l->Name()))
            qrt95::setShown(*l, false);
    ItemName.clear();
    ListPrompt_Show(kListIdleSheetPrompt, kPromptOrange);
}

void CardListForm::CalcPicture_MouseDown(int, int, double x, double y)
{
    CalcGrabX = x * CalcPicture->width() / CalcPicture->ScaleWidth();
    CalcGrabY = y * CalcPicture->height() / CalcPicture->ScaleHeight();
    CalcPicture->Drag(1);
}

void CardListForm::Picture2_DragDrop(vbui::Control* source, double x, double y)
{
    calcDrop(*Picture2, source, x, y);
}

void CardListForm::Picture1_DragDrop(vbui::Control* source, double x, double y)
{
    calcDrop(*Picture1, source, x, y);
}

// The grabbed point of the calculator lands on the drop point, on the picture dropped on.
void CardListForm::calcDrop(vbui::PictureBox& on, vbui::Control* source, double x, double y)
{
    if (source != CalcPicture || !CalcPicture->Visible())
        return;
    CalcPicture->setContainer(&on);
    const QPointF at = on.toPixelF(x, y);
    CalcPicture->move(qRound(at.x() - CalcGrabX), qRound(at.y() - CalcGrabY));
    CalcPicture->raise();
    CalcPicture->Drag(0);   // the drag ends here
    CalcDspCombo->setFocus();
}

QVector<QRect> CardListForm::calcKeepClear() const
{
    QVector<QRect> keep;
    if (OpenMark < 1 || !Picture2->isVisible())
        return keep;
    for (const vbui::CommandButton* b : {ComListClose, ComListCopy, ComMaeListCopy})
        if (b && b->isVisible())
            keep << QRect(b->mapTo(Picture1, QPoint(0, 0)), b->size());
    if (!sheetFigure_.isNull()) {
        const QRect r = QRect(Picture2->toPixel(sheetFigure_.left(), sheetFigure_.top()),
                              Picture2->toPixel(sheetFigure_.right(), sheetFigure_.bottom()))
                            .normalized();
        keep << QRect(Picture2->mapTo(Picture1, r.topLeft()), r.size());
    }
    return keep;
}

} // namespace lists
