// The card figures and the detail sheet as this window draws them: the mark's outline on its
// card (a wall column with its heading and completeness circle), its printed twin, and the
// sheet opened on the mark with its buttons. The full section figures, bar texts and the
// wall-column hoop drawing take their place in the sheet drawings.
#include "lists/clm/clm_list_complete.h"
#include "lists/clm/frm_clm_list.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace lists {

namespace {

void drawEdges(vbui::Surface& s, const std::vector<qrt95::LineArc>& edges, int colour)
{
    for (const qrt95::LineArc& e : edges)
        s.Line(e.x1, e.y1, e.x2, e.y2, colour);
}

// A wall column's card: heading (its name up to the "+", then "<" floor "階>"), outline and
// the completeness circle.
void drawWallCard(vbui::Surface& s, const ClmListModel& m, int k, int colour, const QString& font)
{
    const ClmListMark& mk = m.mark(k);
    drawEdges(s, mk.Card, colour);
    s.Circle(mk.FigX, mk.FigY2, m.st.CardW / 2 - 500, colour);
    const int plus = mk.ClmName.indexOf(QLatin1Char('+'));
    const QString text = (plus >= 0 ? mk.ClmName.left(plus) : mk.ClmName) + QStringLiteral("<") +
                         qrt95::jobSettings().KaiName(m.st.CurKai) + QStringLiteral("階>");
    s.setFontName(font);
    s.setFontSize(qrt95::formState().ScrnFit[3] * qrt95::planView().ViewRitu);
    s.setForeColor(colour);
    s.setCurrentX(mk.FigX - s.TextWidth(text) / 2);
    s.setCurrentY(mk.FigY2 + m.st.CardW / 2 - 500 + std::fabs(s.TextHeight(text)));
    s.Print(text, false);
}

} // namespace

void FrmCLMlist::ClmFigure_Draw(int mark, int colour)
{
    const ClmListMark& mk = M.mark(mark);
    if (Picture2->Visible()) {
        drawEdges(*Picture2, mk.Card, colour);
        return;
    }
    switch (mk.kind()) {
    case ClmKind::Ordinary:
        drawEdges(*Picture1, mk.Card, colour);
        break;
    case ClmKind::Wall:
        drawWallCard(*Picture1, M, mark, colour, vbui::kGothic);
        mnuWClayOut->setEnabled(true);
        break;
    case ClmKind::Other:
        break;
    }
}

void FrmCLMlist::ClmBarText_Draw(int, int)
{
    // The bar summary belongs to the sheet drawings; the plain card carries its outline only.
}

void FrmCLMlist::ClmFigure_Print(int mark, int colour)
{
    vbui::Surface& p = vbui::Printer();
    const ClmListMark& mk = M.mark(mark);
    if (mk.kind() == ClmKind::Ordinary)
        drawEdges(p, mk.Card, colour);
    else if (mk.kind() == ClmKind::Wall)
        drawWallCard(p, M, mark, colour, vbui::kMincho);
}

void FrmCLMlist::ClmBarText_Print(int, int) {}

void FrmCLMlist::ClmSheet_Open(int mark)
{
    ClmListState& st = M.st;
    st.CurMark = mark;
    for (vbui::Control* c :
         std::initializer_list<vbui::Control*>{Picture3, ComPrint, ComMaePage, ComNextPage, ComMaeListCopy})
        c->setVisible(false);
    const ClmListMark& mk = M.mark(mark);
    if (mk.kind() == ClmKind::Other)
        return;
    // The sheet shows the mark's card magnified, the whole card in its height.
    const float h = 1.1f * st.CardH;
    const float w = float(h * Picture2->Width() / Picture2->Height());
    st.ShtX1 = mk.FigX - w / 2;
    st.ShtX2 = mk.FigX + w / 2;
    st.ShtY1 = mk.FigY2 - h / 2;
    st.ShtY2 = mk.FigY2 + h / 2;
    Picture2->Scale(st.ShtX1, st.ShtY2, st.ShtX2, st.ShtY1);
    if (mk.kind() == ClmKind::Ordinary)
        ClmMark_IsComplete(mark);
    Picture2->Cls();
    qrt95::setShown(*Picture2, true);
    for (vbui::MenuItem* menu : {mnuWClayOut, mnuToJyokai, mnuToKakai, mnufile})
        menu->setEnabled(false);
    ClmFigure_Draw(mark, cardColour(mark));
    st.MaeIdx = ClmPrevFloor_Find(M, mark, barEntry());
    qrt95::setShown(*ComMaeListCopy, st.MaeIdx > 0);
    qrt95::setShown(*ComHelpBotn, true);
    qrt95::setShown(*ComListClose, true);
    qrt95::setShown(*ComListCopy, true);
    ListPrompt_Show(kListIdleSheetPrompt, kPromptOrange);
}

void FrmCLMlist::WcHoopShape_Begin()
{
    ClmListState& st = M.st;
    const ClmListMark& mk = M.mark(st.CurMark);
    st.WcBarsSet = 1;
    for (const ClmCornerGroup& g : mk.WcSK)
        if (qrt95::LeadNum(g.WcSKhon) == 0 || qrt95::LeadNum(g.WcSKkei) == 0)
            st.WcBarsSet = 0;
    if (st.WcBarsSet == 0)
        return;
    st.WcShapesSet = 1;
    for (const ClmHoopSeg& h : mk.WcHP)
        if (h.WcHPkj.isEmpty())
            st.WcShapesSet = 0;
    st.WcShapesSet2 = st.WcShapesSet;
    if (st.WcShapesSet == 1)
        return;
    qrt95::setShown(*ComListClose, false);
    qrt95::setShown(*ComListCopy, false);
    st.ItemName = kHoopShapeMode;
    for (size_t j = 0; j < mk.CardPart.size(); ++j)
        drawEdges(*Picture2, mk.CardPart[j], 0x00FFFF);
    ListPrompt_Show(QStringLiteral(" フープ筋形状指定をします。フープ筋を指示して下さい"), kPromptGrey);
}

} // namespace lists
