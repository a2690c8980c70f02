/*
 * Copies one mark of the column list model into the ClmFig that the drawings work on, gathers the
 * page values into a ClmPage, and carries a drawing's results back to the mark. A drawing changes
 * only its ClmFig, so nothing reaches the model until figToModel runs, which needs the same k that
 * figFromModel was given. The way back is narrower than the way in: a few diameters and the figure
 * centre for any mark, corner groups and hoop segments for wall marks alone.
 */
#include "lists/column/clm_fig_model.h"

namespace clm {

ClmFig figFromModel(const lists::ClmListModel& model, int k)
{
    ClmFig f;
    const lists::ClmListMark& mk = model.mark(k);
    f.Mark = int16_t(k);
    f.ClmName = mk.ClmName;
    f.EnClmFlag = mk.EnFlag;
    f.SKhon = mk.SKhon;
    f.SKkei = mk.SKkei;
    f.KYhon = mk.KYhon;
    f.KYkei = mk.KYkei;
    f.CThon = mk.CThon;
    f.CTkei = mk.CTkei;
    f.HKhon = mk.HKhon;
    f.HKkei = mk.HKkei;
    f.HPkei = mk.HPkei;
    f.HPkan = mk.HPkan;
    f.TopHPkei = mk.TopHPkei;
    f.TopHPkan = mk.TopHPkan;
    f.BotHPkei = mk.BotHPkei;
    f.BotHPkan = mk.BotHPkan;
    f.HPtyp = mk.HPtyp;
    f.DHPkei = mk.DHPkei;
    f.DHPkan = mk.DHPkan;
    f.DHPtyp = mk.DHPtyp;
    f.VdiaHon = mk.VdiaHon;
    f.HdiaHon = mk.HdiaHon;
    f.VhoopHon = mk.VhoopHon;
    f.HhoopHon = mk.HhoopHon;
    f.ClmPlaceSu = mk.KasyoSu;
    // The flag is kept per floor and mark, so it is looked up for floor st.CurKai.
    f.DoneFlag = model.comp.get(model.st.CurKai, k);
    for (size_t e = 0; e < mk.Card.size(); ++e) {
        // The card may hold more edges than the plan; with 5 card edges and 4 plan edges the fifth
        // takes a default LineArc instead of reading past the end of Hen.
        const qrt95::LineArc plan = e < mk.Hen.size() ? mk.Hen[e] : qrt95::LineArc{};
        f.addEdge(mk.Card[e], plan.x1, plan.y1);
    }
    for (const auto& part : mk.CardPart)
        f.addPart(QVector<qrt95::LineArc>(part.begin(), part.end()));
    f.ClmCenX = mk.CardPx;
    f.ClmCenY = mk.CardPy;
    f.FigCX = mk.FigX;
    f.FigCY = mk.FigY;
    f.CardCenX = mk.CardCx;
    f.CardCenY = mk.CardCy;
    f.CardOfsX = mk.LayOfsX;
    f.CardOfsY = mk.LayOfsY;
    f.CardMidY = mk.FigY2;
    f.ClmPlanX = mk.ClmX;
    f.ClmPlanY = mk.ClmY;
    for (const lists::ClmCornerGroup& g : mk.WcSK)
        f.corners.append({g.WcSKx, g.WcSKy, g.WcSKhon, g.WcSKkei, g.WcSKpx, g.WcSKpy, g.WcSKlx, g.WcSKly});
    // Starting from an empty list keeps segs in step with WcHP by index, which figToModel relies
    // on when it writes segment s back.
    f.segs.clear();
    for (const lists::ClmHoopSeg& s : mk.WcHP)
        f.segs.append({s.WcHPkj, s.WcHPkei, s.WcHPkan, s.WcHKhon, s.WcHKkei, s.WcHPpx, s.WcHPpy, s.WcHPlx, s.WcHPly,
                       s.WcHPsx1, s.WcHPsy1, s.WcHPsx2, s.WcHPsy2});
    // Pads with empty segments up to SegSu, so 2 stored segments and a SegSu of 4 give 2 empty
    // ones; a longer list is not cut.
    while (f.segs.size() < f.SegSu)
        f.segs.append(WcSeg{});
    return f;
}

void figToModel(const ClmFig& f, lists::ClmListModel& model, int k)
{
    lists::ClmListMark& mk = model.mark(k);
    mk.KYkei = f.KYkei;
    mk.CTkei = f.CTkei;
    mk.HKkei = f.HKkei;
    mk.FigX = f.FigCX;
    mk.FigY = f.FigCY;
    if (!isWallMark(f.ClmName))
        return;
    // The figure decides how many corner groups the mark has: surplus groups are dropped and new
    // ones are filled below.
    mk.WcSK.resize(size_t(f.corners.size()));
    for (int g = 0; g < f.corners.size(); ++g) {
        const WcCorner& c = f.corners[g];
        lists::ClmCornerGroup& t = mk.WcSK[size_t(g)];
        t.WcSKx = c.CornerX;
        t.WcSKy = c.CornerY;
        t.WcSKhon = c.WcSKhon;
        t.WcSKkei = c.WcSKkei;
        t.WcSKpx = c.SheetX;
        t.WcSKpy = c.SheetY;
        t.WcSKlx = c.LblX;
        t.WcSKly = c.LblY;
    }
    // Unlike the corner groups, WcHP keeps its size, so the segments padded on by figFromModel are
    // not stored. Hoop diameter, spacing and sub-bar count are not written back either and stay as
    // entered.
    for (int s = 0; s < f.segs.size() && size_t(s) < mk.WcHP.size(); ++s) {
        const WcSeg& g = f.segs[s];
        lists::ClmHoopSeg& t = mk.WcHP[size_t(s)];
        t.WcHPkj = g.WcHPkj;
        t.WcHKkei = g.WcHKkei;
        t.WcHPpx = g.LeadX1;
        t.WcHPpy = g.LeadY1;
        t.WcHPlx = g.LeadX2;
        t.WcHPly = g.LeadY2;
        t.WcHPsx1 = g.EdgeX1;
        t.WcHPsy1 = g.EdgeY1;
        t.WcHPsx2 = g.EdgeX2;
        t.WcHPsy2 = g.EdgeY2;
    }
}

ClmPage pageFromModel(const lists::ClmListModel& model, const QString& kaiName, const QString& kojiMei)
{
    ClmPage p;
    const lists::ClmListState& st = model.st;
    p.ListZuScale = st.ClmScale;
    p.CardWidth = st.CardW;
    p.CardHeight = st.CardH;
    p.CardRowHeight = st.TextH;
    p.SheetRowHeight = st.TextH2;
    p.MidasiHeight = st.CardHeadY;
    p.PageNo = int16_t(st.CurPage);
    p.PageSu = int16_t(st.PageSu);
    p.KaiName = kaiName;
    p.KojiMei = kojiMei;
    for (const lists::ClmListMark& mk : model.marks.marks)
        p.names.append(mk.ClmName);
    for (const lists::ClmPlanWall& w : model.plan.walls)
        p.walls.append({w.Atu, w.Cen, w.Face1, w.Face2});
    for (const lists::ClmGridLine& g : model.plan.grid)
        p.grid.append({g.e, g.Name});
    return p;
}

} // namespace clm
