/*
 * Wires the column list window's controls to one ClmEntry object and carries a typed value from
 * the calculator into the selected mark and on to the sheet's labels and figure. Keys go through
 * the ListEntry driver, which calls back into this class to commit on Enter and to open the next
 * cell. The store functions change the mark and return an outcome; the methods here turn it into
 * captions, message boxes, visibility and prompts. CurMark, CurSub and ItemName in the form's
 * model state say which cell is open, so they must be set before an entry is committed.
 */
#include "lists/column/clm_list_entry_window.h"

#include "lists/column/clm_list_store.h"
#include "lists/column/clm_sheet_binding.h"
#include "lists/column/frm_clm_list.h"
#include "lists/common/list_colours.h"
#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace lists {

namespace {


QString& calcText() { return ListEntry::Text(); }
float fit(int i) { return qrt95::formState().ScrnFit[i]; }

} // namespace

// ---------------------------------------------------------------- wiring

void FrmCLMlist::Entry_Wire()
{
    // The form is the object's QObject parent and deletes it, so the handlers below can hold the
    // bare pointer for as long as the window lives.
    auto* e = new ClmEntry(*this);
    CalcCom.onClick = [e](int i) { e->CalcCom_Click(i); };
    CalcDspCombo->onClick = [e] { e->CalcDspCombo_Click(); };
    CalcDspCombo->onGotFocus = [e] { e->CalcDspCombo_GotFocus(); };
    CalcDspCombo->onKeyPress = [e](int& k) { e->CalcDspCombo_KeyPress(k); };
    CalcPicture->onMouseDown = [e](int b, int s, double x, double y) { e->CalcPicture_MouseDown(b, s, x, y); };
    for (const ListCellDef& d : ClmCells_All()) {
        if (vbui::Label* l = e->label(QLatin1String(d.label))) {
            // The handler keeps its own copy of the name, because this local is gone by the time a
            // click arrives.
            const QString name = QLatin1String(d.label);
            l->onClick = [e, name] { e->OrdinaryCell_Click(name); };
        }
    }
    auto wallArray = [e](vbui::ControlArray<vbui::Label>& arr, const char* name) {
        const QString n = QLatin1String(name);
        arr.onClick = [e, n](int j) { e->WallCell_Click(n, j); };
    };
    wallArray(LblWcSKhon, "LblWcSKhon");
    wallArray(LblWcSKkei, "LblWcSKkei");
    wallArray(LblWcHKhon, "LblWcHKhon");
    wallArray(LblWcHKkei, "LblWcHKkei");
    wallArray(LblWcHPkei, "LblWcHPkei");
    wallArray(LblWcHPkan, "LblWcHPkan");
    LblWcSKhon.onMouseDown = [e](int j, int b, int, double, double) { e->CornerLabel_MouseDown(true, j, b); };
    LblWcSKkei.onMouseDown = [e](int j, int b, int, double, double) { e->CornerLabel_MouseDown(false, j, b); };
    LblWcHPkj.onClick = [e](int j) { e->LblWcHPkj_Click(j); };

    LblCvHPtyp->onClick = [e] { e->LblCvHPtyp_Click(); };
    LblCvDHPtyp->onClick = [e] { e->LblCvDHPtyp_Click(); };
    // the joint type cells, placed and captioned by the sheet's bar texts
    for (const auto& [name, head] : {std::pair{"LblCvTopHPtyp", true}, std::pair{"LblCvBotHPtyp", false}}) {
        // Neither name is in label()'s tables, so this lookup ends in its search by control name.
        // A label is created only when that search finds none, and the name given to it here is
        // what later label() calls look for. It stays hidden until something places it.
        vbui::Label* l = e->label(QLatin1String(name));
        if (!l) {
            l = new vbui::Label(Picture2);
            l->setName(QLatin1String(name));
            l->setAutoSize(true);
            qrt95::setShown(*l, false);
        }
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding by its plain name.
        l->onClick = [e, head = head] { e->JointType_Click(head); };
    }
    LblCvHUTUhoop->onClick = [e] { e->MainHoop_Click(MainHoopChoice::Normal); };
    LblCvVHsjhoop->onClick = [e] { e->MainHoop_Click(MainHoopChoice::VerticalHorizontal); };
    LblCvVhUrBon->onClick = [e] { e->MainHoop_Click(MainHoopChoice::UrBon); };
    LblCvStRaphoop->onClick = [e] { e->MainHoop_Click(MainHoopChoice::Spiral); };
    LblCvNkgStRaphoop->onClick = [e] { e->MainHoop_Click(MainHoopChoice::NakagoSpiral); };
    LblNoDiaHoop->onClick = [e] { e->Diamond_Click(DiamondChoice::None); };
    LblPLSdiaHoop->onClick = [e] { e->Diamond_Click(DiamondChoice::Plus); };
    LblXdiaHoop->onClick = [e] { e->Diamond_Click(DiamondChoice::Cross); };
    LbldiaVHsj->onClick = [e] { e->Diamond_Click(DiamondChoice::Counts); };
    LabelsktHutu->onClick = [e] { e->Joint_Click(true); };
    LabelSktOnaj->onClick = [e] { e->Joint_Click(false); };
    LblWcHpKJ1->onClick = [e] { e->HoopShape_Click(WcHoopChoice::Single); };
    LblWcHpKJ2->onClick = [e] { e->HoopShape_Click(WcHoopChoice::Normal); };
    LblWcHpKJ3->onClick = [e] { e->HoopShape_Click(WcHoopChoice::Seven); };
    LblWcHpKJ5->onClick = [e] { e->HoopShape_Click(WcHoopChoice::SingleAnchor); };
    LblWcHpKJ6->onClick = [e] { e->HoopShape_Click(WcHoopChoice::NormalAnchor); };

    Picture1->onMouseDown = [e](int b, int s, double x, double y) { e->Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [e](int b, int s, double x, double y) { e->Picture1_MouseMove(b, s, x, y); };
    Picture2->onMouseDown = [e](int b, int s, double x, double y) { e->Picture2_MouseDown(b, s, x, y); };
    Picture2->onMouseMove = [e](int b, int s, double x, double y) { e->Picture2_MouseMove(b, s, x, y); };
    Picture2->onDragDrop = [e](vbui::Control* src, double x, double y) { e->Picture2_DragDrop(src, x, y); };
    mnuWClayOut->onClick = [e] { e->mnuWClayOut_Click(); };
    Sheet->window().onSheetClick = [e](double x, double y) { e->drawingClick(x, y); };
    ComWCLayOut->onClick = [e] { e->ComWCLayOut_Click(); };
}

ClmEntry::ClmEntry(FrmCLMlist& form)
    : QObject(&form), f(form), entry_(form, *this, ListEntryRules{false, false, false})
{
    setObjectName(QStringLiteral("ClmEntry"));
}

// Finds the object by the name its constructor gives it, so the two strings must stay equal. The
// result is dereferenced unchecked: Entry_Wire must have run for this form first.
ClmEntry& ClmEntry::of(FrmCLMlist& form)
{
    return *form.findChild<ClmEntry*>(QStringLiteral("ClmEntry"), Qt::FindDirectChildrenOnly);
}

// Searches the single labels, then the arrays, then the form's controls by name. The index counts
// only for the arrays: a single label ignores it, and an index that an array lacks gives nullptr
// at once, without going on to the search by name. Callers therefore test the result before using
// it where a label may be absent.
vbui::Label* ClmEntry::label(const QString& name, int index) const
{
    const std::pair<const char*, vbui::Label*> singles[] = {
        {"LblCvSKhon", f.LblCvSKhon},       {"LblCvSKkei", f.LblCvSKkei},     {"LblCvKYhon", f.LblCvKYhon},
        {"LblCvKYkei", f.LblCvKYkei},       {"LblCvCThon", f.LblCvCThon},     {"LblCvCTkei", f.LblCvCTkei},
        {"LblCvHKhon", f.LblCvHKhon},       {"LblCvHKkei", f.LblCvHKkei},     {"LblCvHPkei", f.LblCvHPkei},
        {"LblCvHPkan", f.LblCvHPkan},       {"LblCvTopHPkei", f.LblCvTopHPkei}, {"LblCvTopHPkan", f.LblCvTopHPkan},
        {"LblCvBotHPkei", f.LblCvBotHPkei}, {"LblCvBotHPkan", f.LblCvBotHPkan}, {"LblCvHPtyp", f.LblCvHPtyp},
        {"LblCvDHPkei", f.LblCvDHPkei},     {"LblCvDHPkan", f.LblCvDHPkan},   {"LblCvDHPtyp", f.LblCvDHPtyp},
        {"LblVdiaHon", f.LblVdiaHon},       {"LblHdiaHon", f.LblHdiaHon},     {"LblVhoopHon", f.LblVhoopHon},
        {"LblHhoopHon", f.LblHhoopHon},
    };
    for (const auto& [n, l] : singles)
        if (name == QLatin1String(n))
            return l;
    const std::pair<const char*, vbui::ControlArray<vbui::Label>*> arrays[] = {
        {"LblWcSKhon", &f.LblWcSKhon}, {"LblWcSKkei", &f.LblWcSKkei}, {"LblWcHPkei", &f.LblWcHPkei},
        {"LblWcHPkan", &f.LblWcHPkan}, {"LblWcHPkj", &f.LblWcHPkj},   {"LblWcHKhon", &f.LblWcHKhon},
        {"LblWcHKkei", &f.LblWcHKkei},
    };
    for (const auto& [n, arr] : arrays)
        if (name == QLatin1String(n))
            return arr->exists(index) ? arr->at(index) : nullptr;
    // labels the window may name otherwise
    return qrt95::findControlAs<vbui::Label>(f, name.toLatin1().constData());
}

// ---------------------------------------------------------------- calculator keys

void ClmEntry::showEntry()
{
    entry_.Show();
}

void ClmEntry::CalcCom_Click(int index)
{
    entry_.Key(index);
}

void ClmEntry::CalcDspCombo_Click()
{
    entry_.BoxClick();
}

void ClmEntry::CalcDspCombo_GotFocus()
{
    entry_.BoxFocus();
}

void ClmEntry::CalcDspCombo_KeyPress(int& keyAscii)
{
    entry_.KeyPress(keyAscii);
}

// True means the driver need not handle the key. Both the plain and the full-width at sign
// (0xFF20) are caught, but only the WcHKhon cell adds one to the entry, and then as the plain
// character: 4 followed by a full-width sign gives "4@". There the key code is zeroed so that the
// box does not insert the character a second time.
bool ClmEntry::Entry_OwnKey(int& keyAscii)
{
    if (keyAscii != '@' && keyAscii != 0xFF20)
        return false;
    if (f.M.st.ItemName != item::WcHKhon)
        return true;   // shown in the box, not part of the entry
    keyAscii = 0;
    calcText() += QLatin1Char('@');
    showEntry();
    return true;
}

ListEntryCell ClmEntry::Entry_OpenCell() const
{
    return {f.M.st.ItemName, f.M.st.CurSub};
}

void ClmEntry::CalcPicture_MouseDown(int, int, double x, double y)
{
    // The mouse position arrives in the picture's scale units and is kept in the units of its
    // Width and Height. With Width 3000, ScaleWidth 200 and x 50, CalcGrabX becomes 750. It is
    // stored before the drag starts.
    vbui::PictureBox& p = *f.CalcPicture;
    f.M.st.CalcGrabX = float(p.Width() * x / p.ScaleWidth());
    f.M.st.CalcGrabY = float(p.Height() * y / p.ScaleHeight());
    p.Drag(1);
}

// ---------------------------------------------------------------- Enter

void ClmEntry::CalcEnter()
{
    ClmListModel& M = f.M;
    // Marks are numbered from 1, so a CurMark of 0 or one past ClmSu() means no mark is selected
    // and nothing is stored.
    if (M.st.CurMark < 1 || M.st.CurMark > M.ClmSu()) {
        showEntry();
        return;
    }
    if (M.mark(M.st.CurMark).kind() == ClmKind::Wall) {
        wallEnter();
        return;
    }
    if (ClmCell_Commit() != 0) {
        showEntry();   // a refused value shows the emptied entry
        return;
    }
    // Two cases stop here. After a vertical count, ClmCell_Commit has already moved ItemName on to
    // the horizontal one, and the panel must stay open for the second number. After the horizontal
    // count itself, its branch there has already hidden the panel and checked the mark, so
    // endOfEntry is not needed.
    if (isHorizontalCountItem(M.st.ItemName))
        return;
    endOfEntry();
}

void ClmEntry::applyCaptions(const QVector<LabelCaption>& captions)
{
    for (const LabelCaption& c : captions)
        if (vbui::Label* l = label(c.label, c.index))
            l->setCaption(c.caption);
}

// ClmCell_Store does the checking and storing; this method shows the result. The question about
// the foot bars is passed in as a callback, so the user's answer is known before the store returns
// its outcome.
int ClmEntry::ClmCell_Commit()
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    ClmListMark& mk = M.mark(k);
    const QString hoopRitu = qrt95::jobSettings().ClmHoopRitu;
    const StoreOutcome out = ClmCell_Store(M.st.ItemName, calcText(), hoopRitu, mk, M.st.last, [] {
        return vbui::MsgBox(footBarsWarning(), vbui::vbYesNo | vbui::vbCritical, kClmWarningTitle) == vbui::vbYes;
    });
    auto emptyBox = [&] {
        f.CalcDspCombo->setText(QString());
        f.CalcDspCombo->SetFocus();
    };
    switch (out.kind) {
    case StoreKind::NotACell:
    case StoreKind::Refused:
        break;
    case StoreKind::HeadBarsRefused:
        vbui::MsgBox(headBarsWarning(), vbui::vbOKOnly, kClmWarningTitle);
        emptyBox();
        break;
    case StoreKind::FootBarsRefused:
        // The user has just answered the question in the callback, so no further message appears
        // here, unlike for the head bars.
        emptyBox();
        break;
    case StoreKind::Taken:
    case StoreKind::ZeroCount:
    case StoreKind::NoDiamond:
        applyCaptions(out.captions);
        if (!out.hiddenLabel.isEmpty())
            if (vbui::Label* l = label(out.hiddenLabel))
                qrt95::setShown(*l, false);
        if (M.st.ItemName == item::KYhon)
            f.CalcDspCombo->SetFocus();
        f.ClmBarText_Draw(k, kListOlive);
        if (out.kind == StoreKind::NoDiamond)
            f.ClmFigure_Draw(k, kListOlive);
        break;
    case StoreKind::VerticalTaken: {
        qrt95::setShown(*f.CalcPicture, false);
        if (vbui::Label* v = label(out.hiddenLabel))
            qrt95::setShown(*v, false);
        f.ClmFigure_Draw(k, kListOlive);
        // From here on the open cell is the horizontal count, so the next Enter is stored there.
        // CalcEnter also reads this name on return to decide whether the entry goes on.
        M.st.ItemName = out.nextItem;
        vbui::Label& h = *label(out.horizontalLabel);
        qrt95::Label_Font_Set(h, vb::palette::kBlue, kListYellow, fit(6), 1, 1);
        // The font is set first because the top is worked out from the label's height. The left
        // edge lies half a card width before CardPx, plus 100: CardPx 2000 and CardW 1200 give
        // 1500.
        h.setLeft(mk.CardPx - M.st.CardW / 2 + 100);
        h.setTop(mk.CardPy + h.Height() / 2);
        if (!out.horizontalCaption.isEmpty())
            h.setCaption(out.horizontalCaption);
        qrt95::setShown(h, true);
        f.ListPrompt_Show(out.prompt, kPromptGrey);
        // Closing and copying are withheld while only one of the two counts is in; the horizontal
        // branch brings them back once the mark's state is 2.
        qrt95::setShown(*f.ComListClose, false);
        qrt95::setShown(*f.ComListCopy, false);
        qrt95::CalcPicture_ListPlace(0, float(mk.CardPy + h.Height() / 2));
        f.CalcPicture->ZOrder(0);
        f.CalcDspCombo->setText(out.entryBoxText);
        f.CalcDspCombo->SetFocus();
        break;
    }
    case StoreKind::HorizontalTaken:
    case StoreKind::HorizontalDiaTaken:
        qrt95::setShown(*f.CalcPicture, false);
        if (vbui::Label* h = label(out.hiddenLabel))
            qrt95::setShown(*h, false);
        // The saved list can hold fewer marks than the window does, so a newly added mark has no
        // saved values to clear.
        if (out.clearSavedDiamond && k <= M.saved.size()) {
            M.saved(k).DHPtyp.clear();
            M.saved(k).VdiaHon.clear();
            M.saved(k).HdiaHon.clear();
        }
        f.ClmFigure_Draw(k, kListOlive);
        f.ClmBarText_Draw(k, kListOlive);
        f.ClmMark_IsComplete(k);
        // Read only after ClmMark_IsComplete has run for this mark, so that the state reflects the
        // count just stored.
        if (M.comp.get(M.st.CurKai, k) == 2) {
            qrt95::setShown(*f.ComListClose, true);
            qrt95::setShown(*f.ComListCopy, true);
        }
        break;
    }
    return out.result;
}

void ClmEntry::finishedStyle(vbui::Label& lbl)
{
    qrt95::Label_Font_Set(lbl, 0, kListYellow, fit(6), 1, 0);
}

// Centres the count label on WcSKlx with its top half a label height below WcSKly, then puts the
// size label to its right with a gap of a quarter of that label's height. For WcSKlx 1000, a count
// label 200 wide and a size label 160 high, the left edges are 900 and 1140. The captions must be
// set beforehand, since the widths enter the result.
void ClmEntry::placeGroupLabels(int j)
{
    const ClmCornerGroup& g = f.M.mark(f.M.st.CurMark).sk(j);
    vbui::Label& hon = f.LblWcSKhon(j);
    vbui::Label& kei = f.LblWcSKkei(j);
    hon.setTop(g.WcSKly + hon.Height() / 2);
    hon.setLeft(g.WcSKlx - hon.Width() / 2);
    kei.setTop(hon.Top());
    kei.setLeft(hon.Left() + hon.Width() + kei.Height() / 4);
}

void ClmEntry::wallEnter()
{
    ClmListModel& M = f.M;
    const int j = M.st.CurSub;
    const QString itemName = M.st.ItemName;
    ClmListMark& mk = M.mark(M.st.CurMark);
    // Read from the sheet, not from the mark: the label still shows the word 副筋 (sub-bars) instead
    // of a count. The exists test comes first because j may have no such label.
    const bool noSubBars = f.LblWcHKhon.exists(j) && f.LblWcHKhon(j).Caption() == QStringLiteral("副筋");
    const WcEntryOutcome out = WcCell_Store(itemName, calcText(), mk, j, M.st.last, noSubBars,
                                            [this, j](const QString& pitch) { return subBarCount(j, pitch); });
    switch (out.kind) {
    case WcEntryKind::NotWallItem:
    case WcEntryKind::Refused:
        showEntry();
        return;
    case WcEntryKind::PitchMistake:
        vbui::MsgBox(kPitchMistakeText, vbui::vbOKOnly, kPitchMistakeTitle);
        f.CalcDspCombo->setText(QString());
        // Opens the count cell of the same segment again, so the user can retype the entry at
        // once.
        WallCell_Click(QStringLiteral("LblWcHKhon"), j);
        return;
    case WcEntryKind::Accepted:
        break;
    }
    qrt95::setShown(*f.CalcPicture, false);
    applyCaptions(out.captions);
    for (const LabelCaption& c : out.captions)
        if (vbui::Label* l = label(c.label, c.index))
            finishedStyle(*l);
    // the right-hand label of a segment's pair follows the left one
    auto follow = [&](vbui::ControlArray<vbui::Label>& left, vbui::ControlArray<vbui::Label>& right) {
        // Runs after the captions and the font are set, because both can change the left label's
        // width. A left label at 400 that is 250 wide puts the right one at 650.
        if (left.exists(j) && right.exists(j))
            right(j).setLeft(left(j).Left() + left(j).Width());
    };
    if (itemName == item::WcHPkei || itemName == item::WcHPkan)
        follow(f.LblWcHPkei, f.LblWcHPkan);
    if (itemName == item::WcHKhon || itemName == item::WcHKkei)
        follow(f.LblWcHKhon, f.LblWcHKkei);
    if (out.groupLabelsPlaced) {
        placeGroupLabels(j);
        f.WcHoopShape_Begin();
        // A changed item name shows that WcHoopShape_Begin has started its own step; going on to
        // endOfEntry would clear that name and replace its prompt.
        if (M.st.ItemName != itemName)
            return;   // the hoop-shape choice has begun
    }
    endOfEntry();
}

QString ClmEntry::subBarCount(int j, const QString& pitch)
{
    return f.Sheet->subBarCount(pitch, j);
}

void ClmEntry::endOfEntry()
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    if (!calcText().isEmpty())
        qrt95::CalcDspCombo_Add(f, calcText());
    qrt95::setShown(*f.CalcPicture, false);
    f.ClmMark_IsComplete(k);
    qrt95::setShown(*f.ComListClose, true);
    // The button is shown and enabled before SetFocus below, as a hidden or disabled control
    // cannot take the focus.
    static_cast<vbui::Control*>(f.ComListClose)->setEnabled(true);
    if (M.comp.get(M.st.CurKai, k) == 2)
        f.ComListClose->SetFocus();
    const bool wall = M.mark(k).kind() == ClmKind::Wall;
    if (!wall)
        qrt95::setShown(*f.ComListCopy, true);
    // The idle prompt goes first so that the wall-column steps below can replace it with their
    // own.
    f.ListPrompt_Show(prompt::Idle, kPromptGrey);
    if (wall) {
        f.WcHoopShape_Begin();
        if (M.st.WcBarsSet == 0)
            f.ListPrompt_Show(prompt::WallBarsFirst, kPromptGrey);
    }
    // An empty name means that no cell is open. entryOrder depends on this: after a refused value
    // the name is still the saved one and the panel is still visible, and it then opens no other
    // cell.
    M.st.ItemName.clear();
}

// ---------------------------------------------------------------- entry order

void ClmEntry::entryOrder(const QString& saved, int savedSub)
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    if (k < 1 || k > M.ClmSu())
        return;
    ClmListMark& mk = M.mark(k);
    if (mk.kind() == ClmKind::Wall) {
        const WcRepeat rep = WcEntryOrder_Repeat(saved, M.st.last.WcSKhon, calcText());
        // The repeated Enter can itself store or refuse a value, so the test for a refused value
        // has to come after it.
        if (rep.again)
            CalcEnter();
        if (rep.stopOrder)
            return;
        // a refused value keeps its own cell open rather than passing on to the next one
        if (f.CalcPicture->Visible() && M.st.ItemName == saved)
            return;
        // Works from the cell the driver saved before the commit, because endOfEntry has cleared
        // ItemName by now.
        const WcOrderStep step = WcEntryOrder_Next(saved, savedSub, mk);
        if (!step.openItem.isEmpty()) {
            if (const ListCellDef* d = ListCell_ByItem(WcCells_All(), step.openItem))
                WallCell_Click(QLatin1String(d->label), step.index);
        } else if (step.placeFirstHoopLabels) {
            proposeLabels(1);
        }
        return;
    }
    // Unlike the wall column, the next cell is chosen from the mark's contents and the last
    // values, without regard to the cell just left. An empty openItem means there is nothing more
    // to open.
    const OrderStep step = ClmEntryOrder_Next(mk, M.st.last);
    if (step.redrawFigure)
        f.ClmFigure_Draw(k, kListOlive);
    if (!step.openItem.isEmpty()) {
        OrdinaryCell_Click(ordinaryCellLabel(step.openItem));
        return;
    }
    f.ClmMark_IsComplete(k);
    if (M.comp.get(M.st.CurKai, k) == 2 && f.ComListClose->Visible() && static_cast<vbui::Control*>(f.ComListClose)->Enabled())
        f.ComListClose->SetFocus();
}

} // namespace lists
