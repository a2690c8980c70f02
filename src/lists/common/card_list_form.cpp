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

using card_sheet::calcText;
using card_sheet::fit;
using card_sheet::kSheetH;
using card_sheet::kSheetW;

namespace {

constexpr int kOlive = kListFigOlive;
using vb::palette::kYellow;
constexpr int32_t kSheetBlue = vb::palette::kDarkBlue;

} // namespace

CardListForm::CardListForm(const QString& name, qrt95::WorkStep step, const ListCellTable& cells, ListCardGrid grid)
    : SectionListForm(name, step), cells_(cells), grid_(grid), entry_(*this, *this, ListEntryRules{})
{
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* l = new vbui::Label(Picture2);
        l->setName(QString::fromLatin1(cells[i].label));
        l->setAutoSize(true);
        l->onClick = [this, i] { Cell_Click(int(i)); };
        qrt95::setShown(*l, false);
        Cells.push_back(l);
    }
    CalcPicture->onMouseDown = [this](int b, int sh, double x, double y) { CalcPicture_MouseDown(b, sh, x, y); };
    if (member().perFloor) {
        ComMaeListCopy = new vbui::CommandButton(Picture2, QStringLiteral("前階ﾃﾞｰﾀｺﾋﾟｰ"));
        ComMaeListCopy->setName(QStringLiteral("ComMaeListCopy"));
        ComMaeListCopy->onClick = [this] { ComMaeListCopy_Click(); };
        qrt95::setShown(*ComMaeListCopy, false);
    }
    Picture2->onDragDrop = [this](vbui::Control* src, double x, double y) { Picture2_DragDrop(src, x, y); };
    Picture1->onDragDrop = [this](vbui::Control* src, double x, double y) { Picture1_DragDrop(src, x, y); };
    CalcKeepClear = [this] { return calcKeepClear(); };
}

void CardListForm::Form_Load()
{
    SectionListForm::Form_Load();
    const double fromLeft = qrt95::runState().FrmLeftSave;
    setLeft(fromLeft != 0 ? fromLeft : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    setFontSize(fit(7));
    for (vbui::CommandButton* b : {ComPrint, ComMaePage, ComNextPage})
        qrt95::setShown(*b, false);
    qrt95::setShown(*CalcPicture, false);
    qrt95::setShown(*Picture2, false);
    mnuFileStop->setEnabled(true);
    qrt95::VuvSyoki_Open();
    CalcDspCombo->Clear();
    CalcDspCombo->setText(QString());
}

void CardListForm::Form_Activate()
{
    qrt95::setCurForm(this);
    if (member().perFloor) {
        ListFloor_Resume();
        ListFloor_Open();
        return;
    }
    ListPrompt_Show(qrt95::kBusyText, List_OpenBusyColour());
    int resumeFloor = 0;
    qrt95::takeResume(resumeFloor);   // the list always opens on page 1
    if (!pageOpen()) {
        ListEnd_Click();
        return;
    }
    ListPrompt_Show(List_PagePrompt(), List_PagePromptColour());
}

// Gathers the marks (of the floor shown, per floor) and shows index page 1; false when there are none.
bool CardListForm::pageOpen()
{
    Picture1->Cls();
    edited_.clear();
    const Gathered g = List_Gather();
    GatherNote = g.floorsNote;
    WCLabel->setCaption(GatherNote);
    qrt95::setShown(*WCLabel, true);
    if (!g.readMessage.isEmpty())
        vbui::MsgBox(g.readMessage, vbui::vbExclamation, member().caption);
    if (!g.leftOutText.isEmpty())
        vbui::MsgBox(g.leftOutText, vbui::vbExclamation, member().caption);
    if (g.count == 0) {
        for (vbui::CommandButton* b : {ComPrint, ComMaePage, ComNextPage})
            qrt95::setShown(*b, false);
        return false;
    }
    ListScale = g.scale;
    qrt95::PlanViewState& v = qrt95::planView();
    const float s = ListScale;
    v.ViewRitu = 1;
    v.ViewWidth = 317 * s;
    v.ViewHeight = float(-(210 + 6.8655 + 7) * s);
    v.ViewLeft = -32 * s + v.PanX;
    v.ViewTop = float((195 + 7.5 + 7) * s + v.PanY);
    v.PanX = 0;
    v.PanY = 0;
    // index page 1 (IndexPage_Init)
    PageNo = 1;
    ListPage_Show();
    // the floors note under the page frame
    WCLabel->setLeft(0);
    WCLabel->setTop(-2 * s);
    return true;
}

// The floor activation of a list per floor: the floor gathered and its first page shown; a floor
// without marks reached going up is passed on upward, its file written as it stands.
void CardListForm::ListFloor_Open()
{
    ItemName.clear();
    OpenMark = 0;
    const bool copying = ListCopyPending();
    WorkMidasiLAbel->setCaption(List_FloorHeading());
    if (!copying)
        ListPrompt_Show(qrt95::kBusyText, kPromptRed);
    const bool any = pageOpen();
    FloorMenus_Set();
    if (!any) {
        if (ListFloor_PassUpward())
            return;
        if (!copying)
            ListPrompt_Show(List_EmptyFloorPrompt(), kPromptGrey);
        return;
    }
    if (!copying)
        ListPrompt_Show(List_PagePrompt(), kPromptGrey);
}

void CardListForm::ListFloor_Leave()
{
    for (int k = 1; k <= List_Count() && k <= List_Capacity(); ++k)
        List_MarkComplete(k);
}

ListCardPage CardListForm::page() const
{
    ListCardPage p;
    p.grid = grid_;
    p.width = 260 * ListScale;
    p.height = 195 * ListScale;
    p.titleHeight = 12 * ListScale;
    return p;
}

// The index page: its frame, title and the cards of page PageNo, each with its title and figure
// (IndexPage_Draw, PageFrame_Draw, IndexCard_Redraw; the strip list's CftPageFrame_Draw,
// CftCard_Draw, CftPage_Redraw; on paper IndexPage_Print, PageFrame_Print, CftPageFrame_Print,
// CftPage_Print).
void CardListForm::pageDraw(vbui::Surface& s, const ListPageLook& look)
{
    const qrt95::PlanViewState& v = qrt95::planView();
    s.Scale(v.ViewLeft, v.ViewTop, v.ViewLeft + v.ViewWidth, v.ViewTop + v.ViewHeight);
    const bool paper = look.title == 0;
    ListPageLook withJob = look;
    withJob.jobName = qrt95::jobContext().KojiMei;
    withJob.scale = QString::number(double(ListScale), 'g', 7).left(5);
    ListCardPage_Draw(s, page(), withJob, List_PageTitle(paper), PageNo, List_Count(), List_Capacity(),
                      [&](const ListCardSlot& slot, const QRectF& box) {
                          const bool complete = List_MarkComplete(slot.mark);
                          s.setForeColor(paper ? 0 : kYellow);
                          s.setCurrentX(box.left() + box.width() * 0.03);
                          s.setCurrentY(box.bottom() - box.height() * 0.03);
                          s.Print(List_CardTitle(slot.mark), false);
                          List_Figure(s, slot.mark, box.adjusted(0, 0, 0, -box.height() * 0.12),
                                      ListFigure_Colour(paper ? 0 : kOlive, false, complete), false);
                      });
}

// The page on screen and its page buttons (CftPage_Show).
void CardListForm::ListPage_Show()
{
    Picture1->Cls();
    ListPageLook look;
    look.font = vbui::kGothic;
    look.fontSize = fit(4) * qrt95::planView().ViewRitu;
    pageDraw(*Picture1, look);
    const int marks = std::min(List_Count(), List_Capacity());
    PageButtons_Show(PageNo > 1, PageNo * grid_.perPage() < marks, true);
}

void CardListForm::PageButtons_Show(bool previous, bool next, bool print)
{
    qrt95::setShown(*ComMaePage, previous);
    qrt95::setShown(*ComNextPage, next);
    PrintButton_Place(ListScale);
    qrt95::setShown(*ComPrint, print);
}

void CardListForm::ListPage_Print(vbui::Surface& printer)
{
    const ListPageLook look{0, 0, vb::palette::kRed, vbui::kMincho, 9, QString(), QString()};   // empty slots crossed in red
    pageDraw(printer, look);
}

bool CardListForm::ListFile_Write()
{
    const WriteLoses loses = List_WriteLoses();
    if (!loses.lost.isEmpty()) {
        const int answer = vbui::MsgBox(loses.question, vbui::vbYesNoCancel | vbui::vbExclamation, member().caption);
        if (answer == vbui::vbCancel)
            return false;
        if (answer != vbui::vbYes)
            return true;   // the file left as it was
        return ListWrite_Run([this] { return List_WriteAgreed(); });
    }
    return ListWrite_Run([this] { return List_Write(); });
}

void CardListForm::Picture1_MouseDown(int, int, double x, double y)
{
    if (ListBusy() || Picture2->Visible())
        return;
    pagePress_ = QPointF(x, y);
    const int hit = List_CardHit(x, y);
    if (hit == 0)
        return;   // an empty slot opens and copies nothing
    if (ListCopyPending() && CopyToMark > 0) {
        if (List_CopyRefused(hit, CopyToMark))
            return;
        if (const QString busy = List_CopyBusyPrompt(); !busy.isEmpty()) {
            qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
            ListPrompt_Show(busy, kPromptRed);
        }
        if (member().perFloor && CopyToFloor != ListFloor()) {
            copyFromFloor(hit);
            return;
        }
        ListMark_Edited(CopyToMark);
        List_CopyValues(valuesOf(hit), CopyToMark);
        // the source picked on another page: the target's page is shown again under its sheet
        if (PageNo != CopyToPage) {
            PageNo = CopyToPage;
            ListPage_Show();
        }
        sheetOpen(CopyToMark);
        CopyToMark = 0;
    } else {
        sheetOpen(hit);
    }
    // a mark still without its first value opens that cell at once
    if (const ListCellDef* first = List_FirstCell(OpenMark))
        Cell_Open(QString::fromLatin1(first->label));
}

void CardListForm::Picture2_MouseDown(int, int, double x, double y)
{
    if (ListBusy() || OpenMark < 1 || !Picture2->Visible() || CalcPicture->Visible())
        return;
    List_SheetPress(OpenMark, x, y);
}

int CardListForm::List_CardHit(double x, double y)
{
    int r = 0, c = 0;
    if (!page().slotAt(float(x), float(y), r, c))
        return 0;
    return ListCard_Hit(grid_, PageNo, List_Count(), List_Capacity(), r, c);
}

bool CardListForm::Cell_Open(const QString& label)
{
    for (size_t i = 0; i < cells_.size(); ++i)
        if (label == QLatin1String(cells_[i].label)) {
            Cell_Click(int(i));
            return true;
        }
    return false;
}

QString CardListForm::cellCaption(int index) const { return List_CellCaption(index, OpenMark); }

QString CardListForm::List_CellCaption(int index, int mark) const
{
    const ListCellDef& c = cells_[size_t(index)];
    const QString& v = const_cast<CardListForm*>(this)->List_Value(mark, c.field);
    return QString::fromUtf8(c.itemName) + QStringLiteral("：") + (v.isEmpty() ? QStringLiteral("＿＿") : v);
}

// The cell labels of the open sheet, sized and placed (DksLabels_FontSet, DksLabels_Show; the strip
// list's CftCellLabels_Size).
void CardListForm::cellsShow()
{
    Picture2->Scale(0, kSheetH, kSheetW, 0);
    // one column of cells, two for a long table; each caption kept inside its column
    size_t shown = 0;
    for (size_t i = 0; i < Cells.size(); ++i)
        shown += List_CellShown(int(i), OpenMark) ? 1 : 0;
    const size_t n = std::max<size_t>(shown, 1), cols = n > 16 ? 2 : 1, rows = (n + cols - 1) / cols;
    const double pitch = 86.0 / double(rows), left = 79, colW = (kSheetW - left - 1) / double(cols);
    size_t k = 0;
    for (size_t j = 0; j < Cells.size(); ++j) {
        vbui::Label& l = *Cells[j];
        if (!List_CellShown(int(j), OpenMark)) {
            qrt95::setShown(l, false);
            continue;
        }
        const size_t i = k++;
        const float size = std::min(fit(6), float(pitch * 1.6));
        qrt95::Label_Font_Set(l, 0, kYellow, size, 1, 0);
        l.setCaption(cellCaption(int(j)));
        if (l.Width() > colW - 1)
            l.setFontSize(size * float((colW - 1) / l.Width()));
        l.setLeft(left + colW * double(i / rows));
        l.setTop(kSheetH - 10 - pitch * double(i % rows));
        qrt95::setShown(l, true);
    }
}

// The detail sheet of the mark: frame, title, figure and cells (DetailSheet_Open, SheetFrame_Draw,
// DetailSheet_Draw; the strip list's CftSheet_Open, CftSheetFrame_Draw, CftSheet_Draw).
void CardListForm::sheetOpen(int mark, bool opening)
{
    OpenMark = mark;
    pickerHide();
    List_SheetOpening(mark);
    List_MarkComplete(mark);   // the flags the figures are coloured by
    for (vbui::CommandButton* b : {ComPrint, ComMaePage, ComNextPage})
        qrt95::setShown(*b, false);
    const QRectF box = List_SheetBox(mark);
    if (!box.isNull()) {
        Picture2->setLeft(box.left());
        Picture2->setTop(box.top());
        Picture2->setWidth(std::fabs(box.width()));
        Picture2->setHeight(std::fabs(box.height()));
    }
    Picture2->setBackColor(kSheetBlue);
    Picture2->Cls();
    qrt95::setShown(*Picture2, true);
    const ListSheetDrawing drawing = List_SheetDraw(*Picture2, mark);
    sheetFigure_ = drawing.drawn ? drawing.figure : QRectF(2, 4, 76, 80);
    if (drawing.drawn) {
        labelsPlace(drawing.labels);
    } else {
        Picture2->Scale(0, kSheetH, kSheetW, 0);
        Picture2->setForeColor(kYellow);
        Picture2->setFontSize(fit(8));
        Picture2->setCurrentX(4);
        Picture2->setCurrentY(kSheetH - 12);
        Picture2->Print(List_SheetTitle(mark), false);
        List_Figure(*Picture2, mark, sheetFigure_, kOlive, true);
        cellsShow();
    }
    qrt95::setShown(*ComListClose, true);
    qrt95::setShown(*ComListCopy, true);
    qrt95::setShown(*ComHelpBotn, !List_HelpLines(0).isEmpty());
    if (ComMaeListCopy && opening) {
        // offered once an opening when the mark stands on the floor written last
        PrevFloorMark = List_PrevFloorFind(mark);
        ComMaeListCopy->setFontSize(fit(6));
        if (!drawing.drawn) {
            // at the lower right of the sheet
            ComMaeListCopy->setHeight(kSheetH / 20);
            ComMaeListCopy->setWidth(kSheetW / 7);
            ComMaeListCopy->setLeft(kSheetW - ComMaeListCopy->Width() - 1);
            ComMaeListCopy->setTop(ComMaeListCopy->Height() + 1);
        }
        qrt95::setShown(*ComMaeListCopy, PrevFloorMark > 0);
    }
    if (drawing.drawn)
        sheetButtonsPlace();
    ItemName.clear();
    ListPrompt_Show(kListIdleSheetPrompt, kPromptOrange);
    if (!drawing.openLabel.isEmpty())
        Cell_Open(drawing.openLabel);
}

vbui::Label* CardListForm::SheetLabel(const QString& name) const
{
    for (vbui::Label* l : Cells)
        if (l->Name() == name)
            return l;
    for (vbui::Label* l : SheetLabels)
        if (l->Name() == name)
            return l;
    return nullptr;
}

// The labels of a member's sheet where its drawing placed them (the shown cells and their
// captions are the drawing's); every other cell hidden.
void CardListForm::labelsPlace(const std::vector<ListCellPlace>& places)
{
    for (vbui::Label* l : Cells)
        qrt95::setShown(*l, false);
    for (vbui::Label* l : SheetLabels)
        qrt95::setShown(*l, false);
    for (const ListCellPlace& p : places) {
        vbui::Label* l = SheetLabel(p.label);
        if (l == nullptr) {
            if (p.label.isEmpty())
                continue;
            l = new vbui::Label(Picture2);
            l->setName(p.label);
            l->setAutoSize(true);
            l->onClick = [this, name = p.label] { LabelClick(name); };
            SheetLabels.push_back(l);
        }
        if (!p.visible) {
            qrt95::setShown(*l, false);
            continue;
        }
        qrt95::Label_Font_Set(*l, p.back, p.fore, float(p.size), p.opaque ? 1 : 0, p.border ? 1 : 0);
        l->setCaption(p.caption);
        l->setLeft(p.left);
        l->setTop(p.top);
        qrt95::setShown(*l, true);
    }
    // the calculator and the pickers stay above the labels
    CalcPicture->raise();
    if (PickerPanel)
        PickerPanel->raise();
    for (vbui::Label* l : PickerLabels)
        l->raise();
}

// The sheet's buttons in the corners of its scale: close at the upper left, copy at the upper
// right, a twentieth of their width and a fifth of their height in (the sheet's y axis up or
// down). The previous-floor copy, 1.4 times as wide, stands level with them just left of the
// copy: at the lower right it would cover the title band's job name or the card below.
void CardListForm::sheetButtonsPlace()
{
    const double left = Picture2->ScaleLeft(), right = left + Picture2->ScaleWidth();
    const double top = Picture2->ScaleTop();
    const double down = Picture2->ScaleHeight() < 0 ? -1 : 1;   // a step downward
    const double w = ComListClose->Width(), h = ComListClose->Height();
    ComListClose->setLeft(left + w / 20);
    ComListClose->setTop(top + down * h / 5);
    ComListCopy->setLeft(right - w - w / 20);
    ComListCopy->setTop(ComListClose->Top());
    if (ComMaeListCopy) {
        ComMaeListCopy->setWidth(1.4 * w);
        ComMaeListCopy->setHeight(h);
        ComMaeListCopy->setLeft(ComListCopy->Left() - 1.4 * w - w / 20);
        ComMaeListCopy->setTop(ComListClose->Top());
    }
}

void CardListForm::sheetButtonsHide()
{
    for (vbui::CommandButton* b : {ComListClose, ComListCopy, ComMaeListCopy})
        if (b)
            qrt95::setShown(*b, false);
}

void CardListForm::LabelClick(const QString& name)
{
    if (ListBusy() || OpenMark < 1 || !List_LabelClick(OpenMark, name))
        return;
    ListMark_Edited(OpenMark);
    qrt95::setShown(*CalcPicture, false);
    ItemName.clear();
    sheetOpen(OpenMark);
}

void CardListForm::Cell_Click(int index)
{
    if (ListBusy() || OpenMark < 1)
        return;
    if (CalcPicture->Visible()) {
        List_CellClickedWhileOpen(index, OpenMark);
        return;
    }
    const ListCellDef& c = cells_[size_t(index)];
    ListCellOpening o;
    o.opens = List_CellOpens(index, OpenMark);
    o.item = QString::fromUtf8(c.itemName);
    o.proposal = List_Proposal(c.field);
    if (o.proposal.isEmpty() && c.sister != 0)
        o.proposal = List_Proposal(c.sister);
    o.prompt = QString::fromUtf8(c.prompt);
    o.id = c.id;
    List_CellOpening(index, OpenMark, o);
    if (!o.opens)
        return;
    pickerHide();
    ItemName = o.item;
    ItemId = o.id;
    if (c.picker != 0) {
        pickerOpen(index, c.picker);
        ListPrompt_Show(o.prompt, kPromptGrey);
        return;
    }
    vbui::Label& cell = *Cells[size_t(index)];
    if (!o.plain) {
        entry_.Open(cell, o.proposal, List_Value(OpenMark, c.field), o.prompt, o.labelSize);
        if (o.hideButtons)
            sheetButtonsHide();
        List_CellOpened(index, OpenMark);
        return;
    }
    // unmarked, without the sheet's buttons until the next cell opens
    sheetButtonsHide();
    cell.setBackStyle(0);
    calcText().clear();
    qrt95::CalcPicture_ListPlace(float(o.calcAt.x()), float(o.calcAt.y()));
    CalcDspCombo->setText(o.shown);
    ListPrompt_Show(o.prompt, kPromptGrey);
}

void CardListForm::ComListClose_Click()
{
    if (ListBusy())
        return;
    if (OpenMark >= 1 && Picture2->Visible() && !List_SheetCloses(OpenMark))
        return;
    sheetClose();
}

// The sheet closed, its cell labels hidden (CftCellLabels_Hide), the page drawn again.
void CardListForm::sheetClose()
{
    qrt95::setShown(*CalcPicture, false);
    ItemName.clear();
    pickerHide();
    for (vbui::Label* l : Cells)
        qrt95::setShown(*l, false);
    // The keyboard stays with the page: a hidden button must not hand it to the print button.
    Picture1->setFocus();
    qrt95::setShown(*Picture2, false);
    qrt95::setShown(*ComHelpBotn, false);
    if (ComMaeListCopy)
        qrt95::setShown(*ComMaeListCopy, false);
    ListPage_Show();
    ListPrompt_Show(List_ClosePrompt(), List_BackPromptColour());
}

void CardListForm::ListEnd_Click()
{
    // the gathering's busy prompt stands: nothing is written and the window stays
    if (List_Count() > 0 && ListBusy())
        return;
    const int first = List_FirstIncomplete();
    ListStep_End(first == 0, first > 0 ? List_MarkPlace(first) : QString());
}

void CardListForm::ComHelpBotn_Click()
{
    const QStringList lines = List_HelpLines(ItemName.isEmpty() ? 0 : ItemId);
    if (!lines.isEmpty())
        vbui::MsgBox(lines.join(QStringLiteral("\r　\r")), vbui::vbOKOnly, List_HelpTitle());
}

void CardListForm::mnuFileStop_Click()
{
    if (ListBusy())
        return;
    SectionListForm::mnuFileStop_Click();
}

} // namespace lists
