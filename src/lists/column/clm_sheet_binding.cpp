/*
 * Lets the column drawings reach the window FrmCLMlist through the two interfaces held in env_:
 * one finds labels by name, the other serves the prompt, buttons, menus and detail sheet. A
 * drawing call on ClmSheetBinding first runs refresh(), which rebuilds the page values, bar entry
 * and selection from the window's model, then the drawing, then finish(), which writes the
 * selection back. The hoop calls also work on a figure copied out of the model and stored back
 * afterwards. outlineRubber() and subBarCount() take a read-only figure and skip refresh() and
 * finish().
 */
#include "lists/column/clm_sheet_binding.h"

#include "lists/column/clm_fig_model.h"
#include "lists/column/clm_list_complete.h"
#include "lists/column/clm_sheet_open.h"
#include "lists/column/frm_clm_list.h"
#include "platform/ui/surface.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

#include <cmath>

namespace clm {

// An index above 0 picks an element of a label array; 0 or less picks a single label or a widget
// on Picture2. Null means there is no such label, and the callers then turn to kept_ or do
// nothing.
vbui::Label* FrmSheetLabels::find(const QString& id, int index) const
{
    lists::FrmCLMlist& f = f_;
    if (index > 0) {
        // The two tables run in parallel: entry i of one must belong to entry i of the other, and
        // the loop bound 7 must change with them.
        vbui::ControlArray<vbui::Label>* arrays[] = {&f.LblWcSKhon, &f.LblWcSKkei, &f.LblWcHPkei, &f.LblWcHPkan,
                                                     &f.LblWcHPkj,  &f.LblWcHKhon, &f.LblWcHKkei};
        const char* names[] = {"LblWcSKhon", "LblWcSKkei", "LblWcHPkei", "LblWcHPkan",
                               "LblWcHPkj",  "LblWcHKhon", "LblWcHKkei"};
        // A listed name whose element does not exist gives null at once, without a look at the
        // single labels: LblWcSKkei with index 3 needs exists(3).
        for (int i = 0; i < 7; ++i)
            if (id == QLatin1String(names[i]))
                return arrays[i]->exists(index) ? &(*arrays[i])(index) : nullptr;
        return nullptr;
    }
    const struct {
        const char* name;
        vbui::Label* label;
    } singles[] = {{"LblCvSKhon", f.LblCvSKhon},       {"LblCvSKkei", f.LblCvSKkei},
                   {"LblCvKYhon", f.LblCvKYhon},       {"LblCvKYkei", f.LblCvKYkei},
                   {"LblCvCThon", f.LblCvCThon},       {"LblCvCTkei", f.LblCvCTkei},
                   {"LblCvHKhon", f.LblCvHKhon},       {"LblCvHKkei", f.LblCvHKkei},
                   {"LblCvHPkei", f.LblCvHPkei},       {"LblCvHPkan", f.LblCvHPkan},
                   {"LblCvTopHPkei", f.LblCvTopHPkei}, {"LblCvTopHPkan", f.LblCvTopHPkan},
                   {"LblCvBotHPkei", f.LblCvBotHPkei}, {"LblCvBotHPkan", f.LblCvBotHPkan},
                   {"LblCvHPtyp", f.LblCvHPtyp},       {"LblCvDHPkei", f.LblCvDHPkei},
                   {"LblCvDHPkan", f.LblCvDHPkan},     {"LblCvDHPtyp", f.LblCvDHPtyp},
                   {"LblVdiaHon", f.LblVdiaHon},       {"LblHdiaHon", f.LblHdiaHon},
                   {"LblVhoopHon", f.LblVhoopHon},     {"LblHhoopHon", f.LblHhoopHon}};
    for (const auto& s : singles)
        if (id == QLatin1String(s.name))
            return s.label;
    // labels the window names only on the sheet (the joint-hoop row heads)
    if (QWidget* w = f.Picture2 ? f.Picture2->findChild<QWidget*>(id) : nullptr)
        return dynamic_cast<vbui::Label*>(w);
    return nullptr;
}

// The text goes to one place, the label if find() gives one and kept_ otherwise. caption() makes
// the same choice, so text set under a name without a label is read back by the same id and index.
void FrmSheetLabels::setCaption(const QString& id, int index, const QString& text)
{
    if (vbui::Label* l = find(id, index))
        l->setCaption(text);
    else
        kept_.setCaption(id, index, text);
}

QString FrmSheetLabels::caption(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Caption() : kept_.caption(id, index);
}

void FrmSheetLabels::move(const QString& id, int index, double left, double top)
{
    if (vbui::Label* l = find(id, index)) {
        l->setLeft(left);
        l->setTop(top);
    } else {
        kept_.move(id, index, left, top);
    }
}

double FrmSheetLabels::left(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Left() : kept_.left(id, index);
}

double FrmSheetLabels::top(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Top() : kept_.top(id, index);
}

double FrmSheetLabels::width(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Width() : kept_.width(id, index);
}

double FrmSheetLabels::height(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Height() : kept_.height(id, index);
}

void FrmSheetLabels::setVisible(const QString& id, int index, bool v)
{
    if (vbui::Label* l = find(id, index))
        qrt95::setShown(*l, v);
    else
        kept_.setVisible(id, index, v);
}

bool FrmSheetLabels::visible(const QString& id, int index) const
{
    const vbui::Label* l = find(id, index);
    return l ? l->Visible() : kept_.visible(id, index);
}

// A name without a label is passed over here and in the two setters below; kept_ is not told.
// Label_Font_Set takes the back colour before the fore colour, the reverse of this method's order.
void FrmSheetLabels::style(const QString& id, int index, float fontSize, int16_t backStyle, int16_t border,
                           int32_t fore, int32_t back)
{
    if (vbui::Label* l = find(id, index))
        qrt95::Label_Font_Set(*l, back, fore, fontSize, backStyle, border);
}

void FrmSheetLabels::setBackStyle(const QString& id, int index, int16_t backStyle, int16_t border)
{
    if (vbui::Label* l = find(id, index)) {
        l->setBackStyle(backStyle);
        l->setBorderStyle(border);
    }
}

void FrmSheetLabels::setForeColour(const QString& id, int index, int32_t colour)
{
    if (vbui::Label* l = find(id, index))
        l->setForeColor(colour);
}

QString FrmSheetWindow::itemName() const
{
    return f_.M.st.ItemName;
}

void FrmSheetWindow::setItemName(const QString& name)
{
    f_.M.st.ItemName = name;
}

void FrmSheetWindow::showPrompt(const QString& text, int32_t backColour)
{
    SheetWindow::showPrompt(text, backColour);
    f_.ListPrompt_Show(text, backColour);
}

namespace {

vbui::Control* controlNamed(lists::FrmCLMlist& f, const QString& name)
{
    const struct {
        const char* name;
        vbui::Control* c;
    } all[] = {{"ComListClose", f.ComListClose},     {"ComListCopy", f.ComListCopy},
               {"ComMaeListCopy", f.ComMaeListCopy}, {"ComPrint", f.ComPrint},
               {"ComNextPage", f.ComNextPage},       {"ComMaePage", f.ComMaePage},
               {"ComHelpBotn", f.ComHelpBotn},       {"Picture2", f.Picture2},
               {"Picture3", f.Picture3}};
    for (const auto& a : all)
        if (name == QLatin1String(a.name))
            return a.c;
    return nullptr;
}

vbui::MenuItem* menuNamed(lists::FrmCLMlist& f, const QString& name)
{
    if (name == QLatin1String("mnuWClayOut"))
        return f.mnuWClayOut;
    if (name == QLatin1String("mnuToJyokai"))
        return f.mnuToJyokai;
    if (name == QLatin1String("mnuToKakai"))
        return f.mnuToKakai;
    if (name == QLatin1String("mnufile"))
        return f.mnufile;
    return nullptr;
}

} // namespace

// Looks among the controls only, so a menu name has no effect here, while setControlEnabled()
// tries the menus first. An unlisted name is ignored by both.
void FrmSheetWindow::setControlVisible(const QString& name, bool visible)
{
    if (vbui::Control* c = controlNamed(f_, name))
        qrt95::setShown(*c, visible);
}

void FrmSheetWindow::setControlEnabled(const QString& name, bool enabled)
{
    if (vbui::MenuItem* m = menuNamed(f_, name))
        m->setEnabled(enabled);
    else if (vbui::Control* c = controlNamed(f_, name))
        c->setEnabled(enabled);
}

// The pairs must match hoopSelectionToState() field for field; otherwise a refresh() and finish()
// would alter the selection even when the drawing left it alone.
void hoopSelectionFromState(const lists::ClmListState& st, WcSelection& sel)
{
    sel.WcHoopSel = int16_t(st.HpSel);
    sel.SelLeadX1 = st.HpPx;
    sel.SelLeadY1 = st.HpPy;
    sel.SelLeadX2 = st.HpLx;
    sel.SelLeadY2 = st.HpLy;
    sel.SelRubX = st.HpWx;
    sel.SelRubY = st.HpWy;
    sel.SelEdgeX1 = st.HpSx1;
    sel.SelEdgeY1 = st.HpSy1;
    sel.SelEdgeX2 = st.HpSx2;
    sel.SelEdgeY2 = st.HpSy2;
    sel.HoopLblW = st.HpLblW;
    sel.HoopLblH = st.HpLblH;
}

// Adds the three set flags to the hoop part. WcBarsSet in the state is WcCornersSet in the
// selection.
void selectionFromState(const lists::ClmListState& st, WcSelection& sel)
{
    hoopSelectionFromState(st, sel);
    sel.WcCornersSet = int16_t(st.WcBarsSet);
    sel.WcShapesSet = int16_t(st.WcShapesSet);
    sel.WcShapesSet2 = int16_t(st.WcShapesSet2);
}

void hoopSelectionToState(const WcSelection& sel, lists::ClmListState& st)
{
    st.HpSel = sel.WcHoopSel;
    st.HpPx = sel.SelLeadX1;
    st.HpPy = sel.SelLeadY1;
    st.HpLx = sel.SelLeadX2;
    st.HpLy = sel.SelLeadY2;
    st.HpWx = sel.SelRubX;
    st.HpWy = sel.SelRubY;
    st.HpSx1 = sel.SelEdgeX1;
    st.HpSy1 = sel.SelEdgeY1;
    st.HpSx2 = sel.SelEdgeX2;
    st.HpSy2 = sel.SelEdgeY2;
    st.HpLblW = sel.HoopLblW;
    st.HpLblH = sel.HoopLblH;
}

void selectionToState(const WcSelection& sel, lists::ClmListState& st)
{
    hoopSelectionToState(sel, st);
    st.WcBarsSet = sel.WcCornersSet;
    st.WcShapesSet = sel.WcShapesSet;
    st.WcShapesSet2 = sel.WcShapesSet2;
}

// A drawing's selection reaches the state only in finish(), so a click made in the middle of a
// drawing has to push it there first.
void FrmSheetWindow::sheetClick(double x, double y)
{
    // the controller's handler reads and sets the selection in the window's state
    selectionToState(env_.sel, f_.M.st);
    // A handler in onSheetClick replaces the sheet's own. With neither set, the selection just
    // goes to the state and back.
    if (onSheetClick)
        onSheetClick(x, y);
    else if (f_.Picture2 && f_.Picture2->onMouseDown)
        f_.Picture2->onMouseDown(1, 0, x, y);
    // Without this the running drawing would go on with its old selection, and its finish() would
    // then overwrite what the handler chose.
    selectionFromState(f_.M.st, env_.sel);
}

// Position and size are set before showing, so a hidden sheet appears already in its new place.
// Picture2 must exist.
void FrmSheetWindow::placeSheet(double left, double top, double width, double height)
{
    f_.Picture2->setLeft(left);
    f_.Picture2->setTop(top);
    f_.Picture2->setWidth(width);
    f_.Picture2->setHeight(height);
    qrt95::setShown(*f_.Picture2, true);
}

// Reads ListZuScale from page, so that must be filled in beforehand. The printer is left with the
// font name and size set here.
void printedPageValues(ClmPage& page)
{
    vbui::Surface& pr = qrt95::Canvas_Printer();
    // A ratio of 0 or less counts as 1. With fit[4] at 10 and a ratio of 1.5 the font size becomes
    // 15; a fit entry of 0 or less leaves the current size.
    const float v = qrt95::planView().ViewRitu > 0 ? qrt95::planView().ViewRitu : 1;
    const float* fit = qrt95::formState().ScrnFit;
    pr.setFontName(kPaperFont);
    if (fit[4] > 0)
        pr.setFontSize(fit[4] * v);
    // TextHeight measures in the current font, so the size has to be set first. The heading band
    // is 1.2 times that height.
    page.PrtMidasiHeight = float(1.2 * std::fabs(pr.TextHeight(QStringLiteral("全"))));
    if (fit[3] > 0)
        pr.setFontSize(fit[3] * v);
    page.PrtRowHeight = float(std::fabs(pr.TextHeight(QStringLiteral("全"))));
    // The height left under the heading is halved and the width cut in six: with ListZuScale 1 and
    // a heading of 5, a card is (195 - 5) / 2 = 95 high and 260 / 6, about 43.3, wide.
    page.PrtCardHeight = (195 * page.ListZuScale - page.PrtMidasiHeight) / 2;
    page.PrtCardWidth = 260 * page.ListZuScale / 6;
}

// env_ points at members of this same object and window_ refers back to env_, so a copy would
// still reach the first binding's labels and window.
ClmSheetBinding::ClmSheetBinding(lists::FrmCLMlist& f) : f_(f), labels_(f), window_(f, env_)
{
    env_.labels = &labels_;
    env_.window = &window_;
}

// env_.page is replaced as a whole, so nothing a drawing changes in it lasts into the next call.
void ClmSheetBinding::refresh()
{
    env_.page = pageFromModel(f_.M, qrt95::jobSettings().KaiName(f_.M.st.CurKai), qrt95::jobContext().KojiMei);
    env_.barEntry = f_.barEntry();
    selectionFromState(f_.M.st, env_.sel);
}

// Only the selection goes back to the state; changes to the page or bar entry are not stored.
void ClmSheetBinding::finish()
{
    selectionToState(env_.sel, f_.M.st);
}

void ClmSheetBinding::drawCard(int k, int32_t colour)
{
    refresh();
    ClmCard_Draw(f_.M, k, env_, colour);
    finish();
}

void ClmSheetBinding::printCard(int k)
{
    refresh();
    // Has to follow refresh(), which would otherwise replace these printer measures. The next
    // refresh() drops them again, so they do not carry over into the screen drawings.
    printedPageValues(env_.page);
    ClmCard_Print(f_.M, k, env_);
    finish();
}

void ClmSheetBinding::openSheet(int k)
{
    refresh();
    ClmSheet_Open(f_.M, k, env_);
    finish();
}

void ClmSheetBinding::redrawSheet()
{
    refresh();
    ClmSheet_Redraw(f_.M, env_);
    finish();
}

namespace {

// Runs fn on a copy of the open mark's figure, then stores the copy back, so fn's changes reach
// the model only after it returns. Marks count from 1; with CurMark at 0 or above ClmSu() fn is
// not run, though the caller's refresh() and finish() still are.
template <typename Fn>
void onOpenMark(lists::FrmCLMlist& f, Fn fn)
{
    const int k = f.M.st.CurMark;
    if (k < 1 || k > f.M.ClmSu())
        return;
    ClmFig fig = figFromModel(f.M, k);
    fn(fig);
    figToModel(fig, f.M, k);
}

} // namespace

void ClmSheetBinding::hoopShapeBegin()
{
    refresh();
    onOpenMark(f_, [&](ClmFig& fig) { WcHoopShape_Begin(fig, env_); });
    finish();
}

void ClmSheetBinding::hoopLabelPlace(int s)
{
    refresh();
    onOpenMark(f_, [&](ClmFig& fig) { WcHoopLabel_Place(fig, env_, s); });
    finish();
}

void ClmSheetBinding::hoopLabelsShow()
{
    refresh();
    onOpenMark(f_, [&](ClmFig& fig) { WcHoopLabels_Show(fig, env_); });
    finish();
}

void ClmSheetBinding::hoopErase()
{
    refresh();
    onOpenMark(f_, [&](ClmFig& fig) { WcHoop_Draw(fig, env_); });
    finish();
}

// The mark comes from the caller, not from CurMark, and the figure is not stored back. rubber_ is
// a member, so its contents outlast the call.
void ClmSheetBinding::outlineRubber(int k)
{
    if (k < 1 || k > f_.M.ClmSu())
        return;
    const ClmFig fig = figFromModel(f_.M, k);
    WcOutline_Rubber(fig, rubber_);
}

// Gives an empty string when CurMark names no mark or s lies outside 1 to SegSu: with SegSu 3,
// both 0 and 4 are turned away before PartNo(s, 1) is read.
QString ClmSheetBinding::subBarCount(const QString& pitch, int s)
{
    const int k = f_.M.st.CurMark;
    if (k < 1 || k > f_.M.ClmSu())
        return QString();
    const ClmFig fig = figFromModel(f_.M, k);
    if (s < 1 || s > fig.SegSu)
        return QString();
    return WcSubBarCount_Calc(pitch, fig, s, fig.PartNo(s, 1));
}

} // namespace clm
