// Cell labels of the detail sheet and the hoop-type picker of the column list window.
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_list_entry_window.h"
#include "lists/column/frm_clm_list.h"
#include "lists/common/list_colours.h"
#include "platform/core/palette.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace lists {

namespace {


// The reference is to the shared entry text, so clearing or assigning through it changes what the
// entry itself holds.
QString& calcText() { return ListEntry::Text(); }
float fit(int i) { return qrt95::formState().ScrnFit[i]; }

// The picker box: a square a quarter of the sheet wide, over the sheet's top right corner.
void showPickerBox(vbui::PictureBox& p2, vbui::PictureBox& p3)
{
    // The box is inset from the right edge and raised above the top by a twentieth of its width:
    // for a sheet 8000 wide, w is 2000 and both shifts are 100.
    const double w = p2.Width() / 4;
    p3.setWidth(w);
    p3.setHeight(w);
    p3.setLeft(p2.ScaleLeft() + p2.ScaleWidth() - w - w / 20);
    p3.setTop(p2.ScaleTop() - w / 20);
    qrt95::setShown(p3, true);
    p3.ZOrder(0);
}

} // namespace

// ---------------------------------------------------------------- opening a cell

void ClmEntry::OrdinaryCell_Click(const QString& name)
{
    const ListCellDef* d = ListCell_ByLabel(ClmCells_All(), name);
    ClmListModel& M = f.M;
    if (!d || M.st.CurMark < 1 || M.st.CurMark > M.ClmSu())
        return;
    // While the calculator shows, an entry is under way, and a click on another cell must not
    // replace its item name or text.
    if (f.CalcPicture->Visible())
        return;
    ClmListMark& mk = M.mark(M.st.CurMark);
    // A stored diameter of "0" is emptied and the type picker opens instead of an entry. Once a
    // type is chosen with the diameter still empty, Diamond_Click calls this method again for the
    // same cell, which then opens normally.
    if (d->field == clmf::DHPkei && mk.DHPkei == QLatin1String("0")) {
        mk.DHPkei.clear();
        openDiamondPicker();
        return;
    }
    // Set before the hoop type test below, because MainHoop_Click hands the item name to
    // MainHoop_Choose, which uses it to tell whether the picker came from the diameter cell.
    M.st.ItemName = QString::fromUtf8(d->itemName);
    calcText().clear();
    const bool hoopDia = d->field == clmf::HPkei || d->field == clmf::TopHPkei || d->field == clmf::BotHPkei;
    // The main, head and foot hoop diameters all wait for a main hoop type. Without one the picker
    // opens in place of the entry.
    if (hoopDia && mk.HPtyp.isEmpty()) {
        openMainPicker();
        return;
    }
    vbui::Label* lbl = label(name);
    if (!lbl)
        return;
    entry_.Open(*lbl, ClmLast_Value(M.st.last, d->field), ClmSection_Value(mk, d->field), QString::fromUtf8(d->prompt));
    f.CalcPicture->ZOrder(0);   // above the sheet's cell labels
}

void ClmEntry::WallCell_Click(const QString& name, int j)
{
    const ListCellDef* d = ListCell_ByLabel(WcCells_All(), name);
    ClmListModel& M = f.M;
    if (!d || M.st.CurMark < 1 || M.st.CurMark > M.ClmSu())
        return;
    ClmListMark& mk = M.mark(M.st.CurMark);
    // The upper limit depends on the cell's group: with 4 corner groups and 2 hoop segments, j = 3
    // is accepted for a corner cell and refused for a hoop cell.
    if (j < 1 || j > (d->group == kClmCornerGroup ? mk.WcSKsu() : mk.WcHPsu()))
        return;
    // This check reads the item name of the entry so far, so it has to come before ItemName is
    // overwritten. A refused click leaves CurSub and ItemName as they were.
    if (!WcCell_Opens(*d, M.st.ItemName, qrt95::formState().CmdIfmText, f.CalcPicture->Visible()))
        return;
    vbui::Label* lbl = label(name, j);
    if (!lbl)
        return;
    M.st.CurSub = j;
    M.st.ItemName = QString::fromUtf8(d->itemName);
    const QString& memory = ClmLast_Value(M.st.last, d->field);
    entry_.Open(*lbl, memory, WcCell_Field(*d, mk, j), QString::fromUtf8(d->prompt));
    f.CalcPicture->ZOrder(0);
    // Only the sub-bar count goes on to the remembered pitch and the two hints.
    if (d->field != clmf::WcHKhon)
        return;
    // a remembered pitch repeats on a plain Enter
    if (memory.startsWith(QLatin1Char('@')))
        calcText() = memory;
    printHint(QStringLiteral("主筋移動⇒⇒⇒当該本数を右クリック"), 0, f.ComListClose->Top() - f.ComListClose->Height());
    printHint(QStringLiteral("副筋が混合の場合、合計本数を入れて下さい"), 0xFF, f.ComListClose->Top());
}

void ClmEntry::printHint(const QString& text, int colour, double top)
{
    vbui::PictureBox& p = *f.Picture2;
    const ClmListMark& mk = f.M.mark(f.M.st.CurMark);
    const int keep = p.ForeColor();
    // The size has to be set before TextWidth is asked, since centring the text on FigX depends on
    // it.
    p.setFontSize(fit(4));
    p.setForeColor(colour);
    p.setCurrentX(mk.FigX - p.TextWidth(text) / 2);
    p.setCurrentY(top);
    p.Print(text, false);
    p.setForeColor(keep);
}

// ---------------------------------------------------------------- pickers

void ClmEntry::hideChoices()
{
    // The main, diamond and joint pickers share Picture3, so each one first hides every choice
    // here and then shows its own. A choice label added to the box belongs in this list too, or it
    // would stay visible in the other pickers.
    for (vbui::Label* l : {f.LblCvHUTUhoop, f.LblCvVHsjhoop, f.LblCvVhUrBon, f.LblCvStRaphoop, f.LblCvNkgStRaphoop,
                           f.LblNoDiaHoop, f.LblPLSdiaHoop, f.LblXdiaHoop, f.LbldiaVHsj, f.LabelsktHutu,
                           f.LabelSktOnaj, f.LblWcHpKJ1, f.LblWcHpKJ2, f.LblWcHpKJ3, f.LblWcHpKJ5, f.LblWcHpKJ6})
        qrt95::setShown(*l, false);
}

void ClmEntry::openMainPicker()
{
    // An open entry or picker blocks this one, as both pickers and entries work on the same
    // current mark and prompt.
    if (f.CalcPicture->Visible() || f.Picture3->Visible())
        return;
    ClmListModel& M = f.M;
    qrt95::setShown(*f.ComSelctHoopType, false);
    qrt95::setShown(*f.ComListCopy, false);
    hideChoices();
    for (vbui::Label* l : {f.LblVhoopHon, f.LblHhoopHon, f.LblVdiaHon, f.LblHdiaHon})
        qrt95::setShown(*l, false);
    vbui::PictureBox& p3 = *f.Picture3;
    showPickerBox(*f.Picture2, p3);
    // The close button is offered only when the mark already has a type to fall back on.
    if (!M.mark(M.st.CurMark).HPtyp.isEmpty()) {
        f.ComSelctHoopType->setLeft(50);
        f.ComSelctHoopType->setTop(50);
        qrt95::setShown(*f.ComSelctHoopType, true);
    }
    // the choices stand below the close button when it shows, so that it covers none
    const double h = f.LblCvVHsjhoop->Height();
    const double top0 = f.ComSelctHoopType->Visible()
                            ? f.ComSelctHoopType->Top() + f.ComSelctHoopType->Height()
                            : p3.ScaleTop();
    // Five labels leave six equal gaps. With a scale height of 3000 from 0, no close button and
    // labels 300 high, g is 250: the labels start at 250, 800, 1350, 1900 and 2450, and the last
    // ends 250 above the bottom.
    const double g = (p3.ScaleTop() + p3.ScaleHeight() - top0 - 5 * h) / 6;
    double top = top0 + g;
    for (vbui::Label* l : {f.LblCvStRaphoop, f.LblCvNkgStRaphoop, f.LblCvVHsjhoop, f.LblCvVhUrBon, f.LblCvHUTUhoop}) {
        l->setLeft((p3.ScaleWidth() - l->Width()) / 2 + p3.ScaleLeft());
        l->setTop(top);
        qrt95::setShown(*l, true);
        top += l->Height() + g;
    }
    // The prompt text is saved before ListPrompt_Show puts the picker's prompt in its place.
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    f.ListPrompt_Show(prompt::MainHoop, kPromptGrey);
}

void ClmEntry::openDiamondPicker()
{
    if (f.CalcPicture->Visible() || f.Picture3->Visible())
        return;
    qrt95::setShown(*f.ComListCopy, false);
    hideChoices();
    qrt95::setShown(*f.LblHhoopHon, false);
    qrt95::setShown(*f.LblVhoopHon, false);
    vbui::PictureBox& p3 = *f.Picture3;
    showPickerBox(*f.Picture2, p3);
    f.ComSelctHoopType->setLeft(p3.ScaleLeft());
    f.ComSelctHoopType->setTop(p3.ScaleTop());
    const double h = f.LblXdiaHoop->Height();
    const double left = (p3.ScaleWidth() - f.LblPLSdiaHoop->Width()) / 2 + p3.ScaleLeft();
    // The four rows are one label high with half a label between them, 5.5 h in all, centred in
    // the box. For h = 200 and a scale height of 2000 from 0 they start at 450, 750, 1050 and
    // 1350.
    const double top = (p3.ScaleHeight() - 5.5 * h) / 2 + p3.ScaleTop();
    const std::pair<vbui::Label*, double> rows[] = {
        {f.LblXdiaHoop, 0}, {f.LblPLSdiaHoop, 1.5}, {f.LbldiaVHsj, 3}, {f.LblNoDiaHoop, 4.5}};
    for (const auto& [l, step] : rows) {
        l->setLeft(l == f.LbldiaVHsj ? p3.ScaleLeft() + 300 : left);
        l->setTop(top + step * h);
        qrt95::setShown(*l, true);
    }
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    f.ListPrompt_Show(prompt::Diamond, kPromptGrey);
}

void ClmEntry::LblCvHPtyp_Click()
{
    openMainPicker();
}

void ClmEntry::LblCvDHPtyp_Click()
{
    openDiamondPicker();
}

void ClmEntry::JointType_Click(bool head)
{
    ClmListModel& M = f.M;
    if (!Joint_PickerOpens(M.mark(M.st.CurMark)) || f.CalcPicture->Visible() || f.Picture3->Visible())
        return;
    qrt95::setShown(*f.ComSelctHoopType, false);
    qrt95::setShown(*f.ComListCopy, false);
    hideChoices();
    for (vbui::Label* l : {f.LblVhoopHon, f.LblHhoopHon, f.LblVdiaHon, f.LblHdiaHon})
        qrt95::setShown(*l, false);
    vbui::Label* typeCell = label(QStringLiteral("LblCvTopHPtyp"));
    // Both joint pickers take their size from the head type cell; the main type cell stands in
    // when that label is not found.
    const double cellW = typeCell ? typeCell->Width() : f.LblCvHPtyp->Width();
    const double cellH = typeCell ? typeCell->Height() : f.LblCvHPtyp->Height();
    vbui::PictureBox& p2 = *f.Picture2;
    vbui::PictureBox& p3 = *f.Picture3;
    const double w = cellW * 1.2;
    p3.setWidth(w);
    p3.setLeft(p2.ScaleLeft() + p2.ScaleWidth() - w - w / 20);
    // The head box is a square level with the diamond spacing cell, the foot box five cells tall
    // and level with the sub-bar count cell.
    if (head) {
        p3.setHeight(w);
        p3.setTop(f.LblCvDHPkan->Top());
    } else {
        p3.setHeight(5 * cellH);
        p3.setTop(f.LblCvHKhon->Top());
    }
    qrt95::setShown(p3, true);
    p3.ZOrder(0);
    f.ComSelctHoopType->setLeft(50);
    f.ComSelctHoopType->setTop(50);
    qrt95::setShown(*f.ComSelctHoopType, true);
    // For a head box with cells 1500 by 200, w is 1800 and, if the scale height equals the height,
    // a is (1800 - 1000) / 5 = 160. In the foot box a is close to zero, so button and labels stand
    // almost directly under each other.
    const double a = (p3.ScaleHeight() - 5 * cellH) / 5;
    double top = f.ComSelctHoopType->Top() + f.ComSelctHoopType->Height() + a;
    for (vbui::Label* l : {f.LabelsktHutu, f.LabelSktOnaj}) {
        l->setLeft((p3.ScaleWidth() - l->Width()) / 2 + p3.ScaleLeft());
        l->setTop(top);
        qrt95::setShown(*l, true);
        top += l->Height() + a;
    }
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    // The prompt also records which joint is being picked: Joint_Click passes the shown text to
    // Joint_Choose. Showing another prompt while the picker is open, or giving both joints the
    // same text, would lose that.
    f.ListPrompt_Show(head ? prompt::HeadJoint : prompt::FootJoint, kPromptGrey);
}

void ClmEntry::returnToIdle()
{
    f.ClmMark_IsComplete(f.M.st.CurMark);
    // Brings back the two buttons that startCountEntry and the pickers hide.
    qrt95::setShown(*f.ComListClose, true);
    static_cast<vbui::Control*>(f.ComListClose)->setEnabled(true);
    qrt95::setShown(*f.ComListCopy, true);
    f.ListPrompt_Show(prompt::Idle, kPromptOrange);
}

void ClmEntry::startCountEntry(const CountEntry& count)
{
    ClmListModel& M = f.M;
    const ClmListMark& mk = M.mark(M.st.CurMark);
    M.st.ItemName = count.itemName;
    calcText().clear();
    qrt95::setShown(*f.Picture3, false);
    vbui::Label& l = *label(count.label);
    qrt95::Label_Font_Set(l, vb::palette::kBlue, kListYellow, fit(6), 1, 1);
    l.setCaption(count.caption);
    l.setLeft(mk.FigX - l.Width() / 2);
    // With CardPy 1000, CardW 2000 and a label 300 high, the label stands at 2000 and the
    // calculator is given 1600, which is 100 plus a label height above it.
    l.setTop(mk.CardPy + M.st.CardW / 2);
    qrt95::setShown(l, true);
    f.ListPrompt_Show(count.prompt, kPromptGrey);
    qrt95::setShown(*f.ComListClose, false);
    qrt95::setShown(*f.ComListCopy, false);
    qrt95::CalcPicture_ListPlace(0, float(mk.CardPy + M.st.CardW / 2 - 100 - l.Height()));
    f.CalcPicture->ZOrder(0);
    f.CalcDspCombo->setText(count.memory);
}

void ClmEntry::MainHoop_Click(MainHoopChoice choice)
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    // The choice is stored in the mark and the last values first. The outcome then picks one of
    // three ways on: a count entry, which skips the redraw here, the diameter cell again, or the
    // idle sheet.
    const ChoiceOutcome out = MainHoop_Choose(choice, M.st.ItemName, M.mark(k), M.st.last);
    calcText().clear();
    if (out.countEntry) {
        startCountEntry(out.count);
        return;
    }
    qrt95::setShown(*f.Picture3, false);
    f.ClmFigure_Draw(k, kListOlive);
    f.ClmBarText_Draw(k, kListOlive);
    // Picture3 is already hidden here, so nothing of the picker covers the reopened entry, and
    // returnToIdle is skipped because the sheet is not idle.
    if (out.reopenHoopDiameter) {
        OrdinaryCell_Click(QStringLiteral("LblCvHPkei"));
        return;
    }
    returnToIdle();
}

void ClmEntry::Diamond_Click(DiamondChoice choice)
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    const ChoiceOutcome out = Diamond_Choose(choice, M.mark(k), M.st.last);
    if (out.countEntry) {
        startCountEntry(out.count);
        return;
    }
    if (choice != DiamondChoice::None) {
        f.LblCvDHPkei->setCaption(QStringLiteral("径"));
        f.LblCvDHPkan->setCaption(QStringLiteral("D･HOOP間隔"));
    }
    qrt95::setShown(*f.Picture3, false);
    f.ClmFigure_Draw(k, kListOlive);
    f.ClmBarText_Draw(k, kListOlive);
    returnToIdle();
    // Opened last, since returnToIdle would otherwise put the idle prompt and buttons over the
    // entry just started.
    if (out.openDiamondDiameter) {
        f.ListPrompt_Show(prompt::Idle, kPromptGrey);
        OrdinaryCell_Click(QStringLiteral("LblCvDHPkei"));
    }
}

void ClmEntry::Joint_Click(bool plainBars)
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    if (!Joint_Choose(plainBars, qrt95::formState().CmdIfmText, M.mark(k)))
        return;
    qrt95::setShown(*f.Picture3, false);
    f.ClmBarText_Draw(k, kListOlive);
    f.ListPrompt_Show(prompt::Idle, f.CMDIfmLabel->BackColor());
}

void ClmEntry::CornerLabel_MouseDown(bool countLabel, int j, int button)
{
    // Button 2 is the right button, the one the hint in WallCell_Click tells the user to press on
    // a count to move main bars.
    if (button != 2)
        return;
    ClmListModel& M = f.M;
    const ClmListMark& mk = M.mark(M.st.CurMark);
    if (j < 1 || j > mk.WcSKsu())
        return;
    const ClmCornerGroup& g = mk.sk(j);
    // Draws the line from the bar centre to the group's label place in dark blue, then Drag(1)
    // starts dragging whichever label, count or diameter, was pressed.
    clm::ClmLines_Draw(qrt95::Canvas_Picture2(), {{g.WcSKpx, g.WcSKpy, g.WcSKlx, g.WcSKly}}, kListDarkBlue, 0);
    (countLabel ? f.LblWcSKhon(j) : f.LblWcSKkei(j)).Drag(1);
}

} // namespace lists
