// The mouse on the index page (cards, data copy, wall-column layout) and on the wall-column
// detail sheet (hoop segment pick, label placement band, drops) of the column list window.
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_list_entry_window.h"
#include "lists/column/clm_list_mouse.h"
#include "lists/column/clm_sheet_binding.h"
#include "lists/column/frm_clm_list.h"
#include "lists/common/list_colours.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "platform/core/palette.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

namespace {

constexpr int32_t kLayoutRed = vb::palette::kRed;   // palette colour 12
inline const QString kLayoutItem = QStringLiteral("壁柱レイアウト");
inline const QString kLayoutPick = QStringLiteral("レイアウトする壁柱を指示して下さい。");
inline const QString kLayoutMove = QStringLiteral("適当な位置に移動し、ｸﾘｯｸして下さい。");
inline const QString kCopyBusy = QStringLiteral("しばらくお待ち下さい。");

// The prompt's caption doubles as the lock: while it shows the busy text, the handlers that ask
// here ignore the mouse.
bool busy(const FrmCLMlist& f) { return f.CMDIfmLabel->Caption() == prompt::Busy; }

} // namespace

// ---------------------------------------------------------------- index page

void ClmEntry::Picture1_MouseDown(int, int, double x, double y)
{
    // Clicks are ignored while the detail sheet covers the page or a copy is running. After that a
    // click drops the copy buffer and the current mark, so a miss leaves no mark selected.
    ClmListModel& M = f.M;
    if (busy(f) || f.CMDIfmLabel->Caption() == kCopyBusy || f.Picture2->Visible())
        return;
    M.st.CopyBuf = ClmCopyBuf{};
    M.st.CurMark = 0;
    // A running item owns the click: the layout mode handles it, and under another item it does
    // nothing.
    if (!M.st.ItemName.isEmpty()) {
        if (M.st.ItemName == kLayoutItem)
            layoutClick(x, y);
        return;
    }
    const int hit = ClmCard_HitAt(M, M.st.CurPage, float(x), float(y));
    if (hit == 0)
        return;
    M.st.CurMark = hit;
    // The pending-copy prompt turns the click into the choice of the copy source; otherwise the
    // hit mark's sheet opens.
    if (qrt95::formState().CmdIfmText == prompt::CopyPending) {
        dataCopy(hit);
        return;
    }
    Sheet_OpenCurrent();
}

// Opens the sheet of st.CurMark and decides which entry comes first. dataCopy ends here as well,
// so CurMark has to be set before the call.
void ClmEntry::Sheet_OpenCurrent()
{
    ClmListModel& M = f.M;
    const int k = M.st.CurMark;
    f.ClmSheet_Open(k);
    ClmListMark& mk = M.mark(k);
    switch (mk.kind()) {
    case ClmKind::Other:
        return;
    case ClmKind::Ordinary:
        // An ordinary column without a SKhon value starts straight in that cell; one that has it
        // opens with no item active.
        if (mk.SKhon.isEmpty()) {
            OrdinaryCell_Click(QStringLiteral("LblCvSKhon"));
            return;
        }
        f.ListPrompt_Show(qrt95::formState().CmdIfmText, kPromptGrey);
        M.st.ItemName.clear();
        return;
    case ClmKind::Wall:
        break;
    }
    f.WcHoopShape_Begin();
    if (M.st.ItemName == item::HoopShapeMode) {
        proposeLabels(1);
        return;
    }
    // With shapes and bars all set there is nothing left to ask for, so the sheet opens idle.
    if (M.st.WcShapesSet == 1 && M.st.WcShapesSet2 == 1 && M.st.WcBarsSet == 1) {
        f.ListPrompt_Show(prompt::Idle, kPromptGrey);
        M.st.ItemName.clear();
        return;
    }
    f.ListPrompt_Show(prompt::WallBarsFirst, kPromptGrey);
    // Entry starts at the first group whose count is zero, or at group 1 when there is none:
    // counts of 4, 0 and 6 lead to group 2.
    int j = 1;
    for (int g = 1; g <= mk.WcSKsu(); ++g) {
        if (qrt95::ListField_Number(mk.sk(g).WcSKhon) == 0) {
            j = g;
            break;
        }
    }
    WallCell_Click(QStringLiteral("LblWcSKhon"), j);
}

// The clicked mark s is the source; the target's mark, page, floor and kind were stored in the
// state when the copy was requested.
void ClmEntry::dataCopy(int s)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    const QString kind = ClmCopy_Kind(M.mark(s).ClmName);
    if (!kind.isEmpty())
        st.CopySrcKind = kind;
    // A source of the wrong kind leaves the pending prompt in place, so another card can be
    // clicked.
    if (st.CopySrcKind != st.CopyKind)
        return;
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    f.ListPrompt_Show(kCopyBusy, 0xFF);
    st.CopySrcMark = s;
    st.CopySrcPage = st.CurPage;
    st.CopySrcKai = st.CurKai;
    const int t = st.CopyMark;
    if (st.CopySrcKai == st.CopyKai) {
        // The target may be on another page of the same floor, and that page is shown before its
        // mark is written.
        if (st.CopySrcPage != st.CopyPage) {
            st.CurPage = st.CopyPage;
            f.ClmPage_ShowAll();
        }
        if (t >= 1 && t <= M.ClmSu())
            ClmCopy_SameFloor(M, s, t);
    } else {
        // The source has to be buffered before Floor_Activate, because M holds the target floor's
        // marks afterwards.
        const ClmCopyBuf buf = ClmCopy_Take(M.mark(s));
        st.CurKai = st.CopyKai;
        f.Floor_Activate();
        st.CurPage = st.CopyPage;
        f.ClmPage_ShowAll();
        // The target number can be checked only now, since ClmSu() counts the marks of the floor
        // just opened.
        if (t < 1 || t > M.ClmSu())
            return;
        ClmCopy_Give(buf, M.mark(t));
    }
    st.CurMark = t;
    st.CurPage = st.CopyPage;
    Sheet_OpenCurrent();
}

// The outline is drawn in exclusive-or mode, so drawing the same edges a second time removes them.
// LayRb remembers what is on screen; the mark's Card cannot serve for that, because
// ClmLayout_MoveTo has already replaced it when this runs. With k at 0 the old outline goes and no
// new one appears.
void ClmEntry::rubberOutline(int k)
{
    ClmListState& st = f.M.st;
    for (const qrt95::LineArc& e : st.LayRb)
        qrt95::Rubber_Draw(2, e.x1, e.y1, 0, e.x2, e.y2, kLayoutRed, 0);
    st.LayRb.clear();
    if (k == 0)
        return;
    for (const qrt95::LineArc& e : f.M.mark(k).Card) {
        qrt95::Rubber_Draw(2, e.x1, e.y1, 0, e.x2, e.y2, kLayoutRed, 0);
        st.LayRb.push_back(e);
    }
}

// Enters the layout mode, provided no other item is active. ItemName then routes page clicks to
// layoutClick, and LayMark at 0 means that no column has been picked yet.
void ClmEntry::mnuWClayOut_Click()
{
    ClmListState& st = f.M.st;
    if (busy(f) || !st.ItemName.isEmpty())
        return;
    st.ItemName = kLayoutItem;
    f.ComWCLayOut->setCaption(QStringLiteral("ﾚｲｱｳﾄ終了"));
    qrt95::setShown(*f.ComWCLayOut, true);
    // These commands stay disabled so that the floor or file cannot change under a column being
    // dragged.
    for (vbui::MenuItem* m : {f.mnuToKakai, f.mnuToJyokai, f.mnuWClayOut, f.mnufile})
        m->setEnabled(false);
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    f.ListPrompt_Show(kLayoutPick, kPromptGrey);
    st.LayMark = 0;
    st.LayRb.clear();
}

// Clicks alternate: the first picks a wall column, the second drops it. The mode stays on after a
// drop, ready for the next pick.
void ClmEntry::layoutClick(double x, double y)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    if (st.LayMark == 0) {
        const int k = ClmLayout_PickAt(M, st.CurPage, float(x), float(y));
        if (k == 0)
            return;
        st.LayMark = k;
        // The card's figure is redrawn in colour 0 before the rubber outline takes its place.
        f.ClmFigure_Draw(k, 0);
        rubberOutline(k);
        return;
    }
    const int k = st.LayMark;
    // The rubber outline has to go before the figure is drawn for good, otherwise removing it
    // would invert pixels of the finished figure.
    rubberOutline(0);
    ClmLayout_Place(M, k, float(x), float(y));
    f.ClmFigure_Draw(k, f.cardColour(k));
    qrt95::formState().CmdIfmSave = qrt95::formState().CmdIfmText;
    f.ListPrompt_Show(kLayoutPick, kPromptGrey);
    st.LayMark = 0;
}

void ClmEntry::Picture1_MouseMove(int, int, double x, double y)
{
    ClmListState& st = f.M.st;
    // Moves count only between the pick and the drop of a column.
    if (st.LayMark < 1 || st.ItemName != kLayoutItem)
        return;
    ClmLayout_MoveTo(f.M, st.LayMark, float(x), float(y));
    rubberOutline(st.LayMark);
    f.ListPrompt_Show(kLayoutMove, kPromptGrey);
}

// Leaves the layout mode and redraws the whole page. A column picked but not dropped keeps its
// stored offset, since ClmLayout_Place has not run for it.
void ClmEntry::ComWCLayOut_Click()
{
    ClmListState& st = f.M.st;
    if (st.ItemName != kLayoutItem)
        return;
    st.ItemName.clear();
    qrt95::setShown(*f.ComWCLayOut, false);
    for (vbui::MenuItem* m : {f.mnuToKakai, f.mnuToJyokai, f.mnufile})
        m->setEnabled(true);
    f.mnuWClayOut->setEnabled(false);
    rubberOutline(0);
    f.ClmPageFrame_Draw(f.pageTitle());
    f.ClmIndexCards_Draw();
    f.ListPrompt_Show(prompt::IndexIdle, kPromptGrey);
    st.LayMark = 0;
}

// ---------------------------------------------------------------- detail sheet

std::vector<qrt95::LineArc> ClmEntry::partEdges(int s) const
{
    const ClmListMark& mk = f.M.mark(f.M.st.CurMark);
    // Segment numbers start at 1; a number outside the placed parts gives no edges.
    if (s < 1 || size_t(s) > mk.CardPart.size())
        return {};
    return mk.CardPart[size_t(s - 1)];
}

// The hoop selection exists twice, in the list state and in the sheet's environment. Code that
// calls the sheet copies it over with this first and fetches the result with fromSheetSel
// afterwards.
void ClmEntry::toSheetSel()
{
    clm::hoopSelectionFromState(f.M.st, f.Sheet->env().sel);
}

void ClmEntry::fromSheetSel()
{
    clm::hoopSelectionToState(f.Sheet->env().sel, f.M.st);
}

// Here the order is the reverse of proposeLabels: Picture2_MouseDown works on the list state, so
// the sheet's selection comes in first and goes back after the click.
void ClmEntry::drawingClick(double x, double y)
{
    fromSheetSel();
    Picture2_MouseDown(0, 0, x, y);
    toSheetSel();
}

void ClmEntry::proposeLabels(int s)
{
    toSheetSel();
    f.Sheet->hoopLabelPlace(s);
    fromSheetSel();
}

void ClmEntry::eraseHoop(int s)
{
    // HpSel must be set before toSheetSel, which hands the segment over to the sheet.
    f.M.st.HpSel = s;
    toSheetSel();
    f.Sheet->hoopErase();
    fromSheetSel();
}

void ClmEntry::showHoopLabels(int s)
{
    f.M.st.HpSel = s;
    toSheetSel();
    f.Sheet->hoopLabelsShow();
    fromSheetSel();
    // yellow like the finished cells, readable on the dark sheet also while a value is missing
    for (auto* arr : {&f.LblWcHPkei, &f.LblWcHPkan, &f.LblWcHKhon, &f.LblWcHKkei})
        if (arr->exists(s))
            (*arr)(s).setForeColor(vb::palette::kYellow);
}

// Makes the picked segment current, highlights it, fills its labels with placeholders and starts
// the label placement. The next click on the sheet then fixes the label block.
void ClmEntry::selectSegment(const WcHoopPick& pick)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    ClmListMark& mk = M.mark(st.CurMark);
    const int s = pick.seg;
    st.HpSel = s;
    st.HpSx1 = pick.side.x1;
    st.HpSy1 = pick.side.y1;
    st.HpSx2 = pick.side.x2;
    st.HpSy2 = pick.side.y2;
    if (!mk.hp(s).WcHPkj.isEmpty()) {
        eraseHoop(s);
        // The erase may have brought back old positions. Zero in HpWx and HpWy tells
        // Picture2_MouseMove that no band is on screen to remove.
        st.HpPx = st.HpPy = st.HpWx = st.HpWy = 0;
    }
    for (const qrt95::LineArc& e : WcHoop_Outline(partEdges(s))) {
        // In exclusive-or mode this second olive pass takes away the olive outline of a segment
        // without a shape, leaving the red one to stand alone.
        if (mk.hp(s).WcHPkj.isEmpty())
            qrt95::Rubber_Draw_List(2, e.x1, e.y1, 0, e.x2, e.y2, kListOlive, 0);
        qrt95::Rubber_Draw_List(2, e.x1, e.y1, 0, e.x2, e.y2, kListRed, 0);
    }
    qrt95::Rubber_Draw_List(3, pick.fx, pick.fy, 10, 0, 360, kListOlive, 0);
    // This point anchors the leader of the label band; zero in either coordinate counts as no
    // anchor.
    st.HpPx = pick.fx;
    st.HpPy = pick.fy;
    // The literal is split because two question marks followed by a hyphen form a trigraph, which
    // some language modes turn into a tilde.
    f.LblWcHPkei(s).setCaption(QStringLiteral("D?" "?-"));
    f.LblWcHPkan(s).setCaption(QStringLiteral("@???"));
    f.LblWcHKhon(s).setCaption(QStringLiteral("?" "?-"));
    f.LblWcHKkei(s).setCaption(QStringLiteral("D??"));
    // The block is two labels wide and three rows high: widths of 20 and 30 with a height of 8
    // give 50 by 24.
    st.HpLblW = float(f.LblWcHPkan(s).Width() + f.LblWcHPkei(s).Width());
    st.HpLblH = float(3 * f.LblWcHPkei(s).Height());
    st.ItemName = item::HoopLabelMode;
    f.ListPrompt_Show(prompt::LabelPlace, kPromptGrey);
}

// One handler serves two steps, told apart by ItemName: picking a hoop segment, then fixing its
// label block and opening the shape picker. Other items are ignored.
void ClmEntry::Picture2_MouseDown(int, int, double x, double y)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    if (st.CurMark < 1 || st.CurMark > M.ClmSu())
        return;
    const QString& text = qrt95::formState().CmdIfmText;
    // The prompt acts as state here: while bars are missing or a shape is being chosen, the sheet
    // takes no clicks.
    if (busy(f) || M.mark(st.CurMark).kind() != ClmKind::Wall || text == prompt::WallBarsFirst ||
        text == prompt::ShapeChoice)
        return;
    if (st.ItemName.isEmpty() || st.ItemName == item::HoopShapeMode) {
        // Cleared before the search, so a click that hits no segment leaves none selected.
        st.HpSel = 0;
        st.HpLblW = st.HpLblH = 0;
        const auto pick = WcHoop_PickAt(float(x), float(y), M.mark(st.CurMark).WcHPsu(),
                                        [this](int s) { return partEdges(s); });
        if (pick)
            selectSegment(*pick);
        return;
    }
    if (st.ItemName != item::HoopLabelMode || st.HpPx == 0 || st.HpPy == 0)
        return;
    st.ItemName = item::HoopShapeMode;
    // This prompt also blocks further sheet clicks through the test above until a shape has been
    // chosen.
    f.ListPrompt_Show(prompt::ShapeChoice, kPromptGrey);
    qrt95::setShown(*f.ComListCopy, false);
    qrt95::setShown(*f.LblHhoopHon, false);
    qrt95::setShown(*f.LblVhoopHon, false);
    hideChoices();
    qrt95::setShown(*f.ComSelctHoopType, false);
    vbui::PictureBox& p2 = *f.Picture2;
    vbui::PictureBox& p3 = *f.Picture3;
    // The picker is made a square of one sixth of the sheet's width, sized before WcPicker_Place
    // needs its height.
    const double w = p2.ScaleWidth() / 6;
    p3.setWidth(w);
    p3.setHeight(w);
    const ClmListMark& mk = M.mark(st.CurMark);
    if (const auto at = WcPicker_Place(float(x), float(y), mk.FigX, mk.FigY, float(p2.ScaleLeft()),
                                       float(p2.ScaleTop()), float(p2.ScaleWidth()), float(p2.ScaleHeight()),
                                       float(w), float(p3.Height()))) {
        p3.setLeft(at->x);
        p3.setTop(at->y);
    }
    const double h2 = f.LblWcHpKJ2->Height();
    const double left = (p3.ScaleWidth() - f.LblWcHpKJ2->Width()) / 2 + p3.ScaleLeft();
    // LblWcHpKJ2 is centred in the picker and the other rows are set from it in label heights.
    // With a scale height of 200, a scale top of 0 and labels 20 high, it starts at 90 and the
    // rows at 40, 60, 110 and 130, leaving half a row free above it.
    const double top2 = std::fabs(p3.ScaleHeight() / 2) + p3.ScaleTop() - std::fabs(h2 / 2);
    const std::pair<vbui::Label*, double> rows[] = {{f.LblWcHpKJ1, -2.5}, {f.LblWcHpKJ5, -1.5}, {f.LblWcHpKJ2, 0},
                                                    {f.LblWcHpKJ6, 1},    {f.LblWcHpKJ3, 2}};
    for (const auto& [l, step] : rows) {
        l->setLeft(left);
        l->setTop(top2 + step * h2);
    }
    // The clicked point is kept as the label position for the shape still to be chosen.
    st.HpLx = float(x);
    st.HpLy = float(y);
    qrt95::setShown(p3, true);
    p3.ZOrder(0);
    for (const auto& [l, step] : rows)
        qrt95::setShown(*l, true);
}

// Drawn in exclusive-or mode: a second call with the same point and block size removes the band.
void ClmEntry::drawBand(float x, float y)
{
    const ClmListState& st = f.M.st;
    for (const qrt95::LineArc& e : WcLabel_Band(st.HpPx, st.HpPy, x, y, st.HpLblW, st.HpLblH))
        qrt95::Rubber_Draw_List(2, e.x1, e.y1, 0, e.x2, e.y2, kListRed, 0);
}

void ClmEntry::Picture2_MouseMove(int, int, double x, double y)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    if (st.CurMark < 1 || st.CurMark > M.ClmSu())
        return;
    if (st.ItemName == item::WcHKhon)
        printHint(QStringLiteral("副筋が混合の場合、合計本数を入れて下さい"), 0xFF, f.ComListClose->Top());
    if (st.ItemName == item::HoopLabelMode && st.HpPx != 0 && st.HpPy != 0) {
        // The previous band is removed at its recorded point before the new point overwrites it;
        // zero there means that none was drawn.
        if (st.HpWx != 0 && st.HpWy != 0)
            drawBand(st.HpWx, st.HpWy);
        st.HpWx = float(x);
        st.HpWy = float(y);
        drawBand(st.HpWx, st.HpWy);
    }
    if (M.mark(st.CurMark).kind() == ClmKind::Wall && qrt95::formState().CmdIfmText == prompt::Idle)
        printHint(QStringLiteral("主筋移動⇒⇒⇒当該本数を右クリック"), 0xFF,
                  f.ComListClose->Top() - f.ComListClose->Height());
}

void ClmEntry::Picture2_DragDrop(vbui::Control* source, double x, double y)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    if (source == f.CalcPicture) {
        if (!f.CalcPicture->Visible())
            return;
        // The container changes first, because Left and Top are measured in the container's own
        // coordinates.
        f.CalcPicture->setContainer(f.Picture2);   // dropped on the sheet: it stays there
        f.CalcPicture->setLeft(x - st.CalcGrabX);
        // The grab offset is added here but subtracted in x, as the sheet's y axis points upward.
        f.CalcPicture->setTop(y + st.CalcGrabY);
        source->Drag(2);
        f.CalcDspCombo->SetFocus();
        return;
    }
    if (st.CurMark < 1 || st.CurMark > M.ClmSu() || !source)
        return;
    ClmListMark& mk = M.mark(st.CurMark);
    auto* dropped = dynamic_cast<vbui::Label*>(source);
    if (!dropped)
        return;
    for (int g = 1; g <= mk.WcSKsu(); ++g) {
        vbui::Label& hon = f.LblWcSKhon(g);
        vbui::Label& kei = f.LblWcSKkei(g);
        const bool countDrop = hon.Caption() == dropped->Caption();
        if (!countDrop && kei.Caption() != dropped->Caption())
            continue;
        dropped->setLeft(x);
        dropped->setTop(y);
        source->Drag(2);
        // The partner label follows the dropped one: the diameter goes directly right of the
        // count, or the count directly left of the diameter, so the pair reads as one text.
        if (countDrop) {
            kei.setTop(hon.Top());
            kei.setLeft(hon.Left() + hon.Width());
        } else {
            hon.setTop(kei.Top());
            hon.setLeft(kei.Left() - hon.Width());
        }
        ClmCornerGroup& cg = mk.sk(g);
        cg.WcSKlx = float(x);
        // The label hangs down from y, so half its height lower is its middle, where the line from
        // the group's point ends.
        cg.WcSKly = float(y - hon.Height() / 2);
        clm::ClmLines_Draw(qrt95::Canvas_Picture2(), {{cg.WcSKpx, cg.WcSKpy, cg.WcSKlx, cg.WcSKly}}, kListOlive, 0);
        return;
    }
}

} // namespace lists
