/*
 * Draws a wall column's section on the detail sheet and prints it, with corner groups, hoops,
 * leaders and texts. Both paths derive the corners afresh from the mark and the page's walls,
 * store them in the mark, label them, and go on to the hoops only when every corner group is
 * complete. The hoop helpers take the selected segment and leader from env.sel, which the segment
 * loops fill and clear again. Drawing also changes the mark: missing label places get defaults and
 * anchored shape names are rebuilt to fit the anchors found.
 */
#include "lists/column/clm_wall_section.h"

#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_wall_corners.h"
#include "lists/column/clm_wall_hoops.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace clm {

namespace {

using qrt95::kKindArc;
using qrt95::kKindLine;

// The order is shared with caps and fields in segmentTexts, and WcSection_Draw measures entries 1
// and 2 by index, so all of them must change together.
const QString kSegLabels[5] = {QStringLiteral("LblWcHPkj"), QStringLiteral("LblWcHPkei"), QStringLiteral("LblWcHPkan"),
                               QStringLiteral("LblWcHKhon"), QStringLiteral("LblWcHKkei")};

void cornerLabels(ClmFig& m, ClmSheetEnv& env)
{
    for (int g = 1; g <= m.corners.size(); ++g) {
        WcCorner& c = m.corners[g - 1];
        // A zero coordinate marks a label that was never placed. The default is stored in the
        // group, so later draws find it there instead of working it out again.
        if (c.LblX == 0 || c.LblY == 0) {
            float ox = 0, oy = 0;
            cornerOffset(m, c, 500, 500, ox, oy);
            c.LblX = c.SheetX + ox;
            c.LblY = c.SheetY + oy;
        }
        ClmLines_Draw(qrt95::Canvas_Picture2(), {{c.SheetX, c.SheetY, c.LblX, c.LblY}}, kPalOlive, 0);
        // The leader line is drawn even when there are no label controls to fill.
        if (!env.labels)
            continue;
        SheetLabels& L = *env.labels;
        const QString hon = QStringLiteral("LblWcSKhon"), kei = QStringLiteral("LblWcSKkei");
        L.setCaption(hon, g, c.WcSKhon.isEmpty() ? QStringLiteral("本数") : c.WcSKhon + QStringLiteral("-"));
        L.setCaption(kei, g, c.WcSKkei.isEmpty() ? QStringLiteral("径") : QStringLiteral("D") + c.WcSKkei);
        const float size = qrt95::formState().ScrnFit[6];
        L.style(hon, g, size, 1, 0, kPalYellow, kPalBlack);
        L.style(kei, g, size, 1, 0, kPalYellow, kPalBlack);
        L.setVisible(hon, g, true);
        L.setVisible(kei, g, true);
        L.move(hon, g, c.LblX - L.width(hon, g) / 2, c.LblY + L.height(hon, g) / 2);
        // The diameter label stands a quarter of its height to the right of the count label, so
        // the count label has to be captioned, styled and moved first.
        L.move(kei, g, L.left(hon, g) + L.width(hon, g) + L.height(kei, g) / 4, L.top(hon, g));
    }
}

// The default label place of a segment whose labels were never placed.
void defaultLabelPlace(ClmFig& m, ClmSheetEnv& env, int s)
{
    // This must run first: it leaves the leader start and the baseline in env.sel, which are
    // copied into the segment below.
    WcHoopLabel_Place(m, env, s);
    const vbui::Surface& p2 = qrt95::Canvas_Picture2();
    // The centre is fixed before the leader is stored, because the stored values are offsets from
    // it: a start at x = 1200 with FigCX = 1000 is kept as 200, and adding FigCX gives the sheet
    // position back.
    m.FigCX = float(p2.ScaleLeft() + p2.ScaleWidth() / 2);
    m.FigCY = float(p2.ScaleTop() + p2.ScaleHeight() / 2);
    WcSeg& g = m.segs[s - 1];
    const WcSelection& sel = env.sel;
    g.LeadX1 = sel.SelLeadX1 - m.FigCX;
    g.LeadY1 = sel.SelLeadY1 - m.FigCY;
    float ux = 0, uy = 0;
    const auto v2 = qrt95::Unit_Vector({m.FigCX, m.FigCY}, {sel.SelLeadX1, sel.SelLeadY1}, 500);
    ux = v2.x;
    uy = v2.y;
    // The leader's end lies 500 from its start, on the line through the centre and that start.
    g.LeadX2 = g.LeadX1 - ux;
    g.LeadY2 = g.LeadY1 - uy;
    g.EdgeX1 = sel.SelEdgeX1;
    g.EdgeY1 = sel.SelEdgeY1;
    g.EdgeX2 = sel.SelEdgeX2;
    g.EdgeY2 = sel.SelEdgeY2;
    // Covers the lime outline that WcHoopLabel_Place drew while looking for an edge.
    hoopOutline(m, s, kPalNavy);
}

// Each branch tests the stored name again, and the single-anchor branch can rewrite it, so the
// order of the branches matters. WcHoopSel must already be s, because WcHoop_Draw works on the
// selected segment.
void drawHoop(ClmFig& m, ClmSheetEnv& env, int s)
{
    WcSeg& g = m.segs[s - 1];
    WcSelection& sel = env.sel;
    auto edgeToSel = [&] {
        sel.SelEdgeX1 = g.EdgeX1;
        sel.SelEdgeY1 = g.EdgeY1;
        sel.SelEdgeX2 = g.EdgeX2;
        sel.SelEdgeY2 = g.EdgeY2;
    };
    if (g.WcHPkj == QStringLiteral("単線ﾌｰﾌﾟ")) {
        edgeToSel();
        strokeHoop(m, s, g.WcHPkj, kPalYellow);
    }
    if (g.WcHPkj.contains(qrt95::kHoopSingleAnchor)) {
        edgeToSel();
        WcHoop_Draw(m, env);
        // The base name is passed without its suffix, and the suffix is rebuilt from the legs
        // found now: a shape stored with *SE becomes *E if only the end still has an anchor.
        const AnchorLegs legs = strokeHoop(m, s, qrt95::kHoopSingleAnchor, kPalYellow);
        if (!legs.start() && !legs.end()) {
            vbui::MsgBox(QStringLiteral("ここでは「単線ﾌｰﾌﾟｱﾝｶｰ」はできません。「単線ﾌｰﾌﾟ」にします。"), vbui::vbExclamation,
                         QStringLiteral("柱リスト"));
            if (env.labels)
                env.labels->setForeColour(QStringLiteral("LblWcHPkj"), s, kPalYellow);
            // With no legs at either end strokeHoop has drawn just the bar, so the name can change
            // to the plain single hoop without drawing again.
            g.WcHPkj = QStringLiteral("単線ﾌｰﾌﾟ");
        } else {
            g.WcHPkj = anchoredShape(qrt95::kHoopSingleAnchor, legs.start(), legs.end());
        }
    }
    if (g.WcHPkj.contains(qrt95::kHoopNormalAnchor)) {
        const AnchorLegs legs = strokeHoop(m, s, qrt95::kHoopNormalAnchor, kPalYellow);
        // When neither end has a leg, the stored name is left as it is.
        if (legs.start() || legs.end())
            g.WcHPkj = anchoredShape(qrt95::kHoopNormalAnchor, legs.start(), legs.end());
    }
    if (g.WcHPkj == QStringLiteral("普通ﾌｰﾌﾟ") || g.WcHPkj == QStringLiteral("７形ﾌｰﾌﾟ")) {
        // The outline is first covered in navy and then stroked in yellow.
        hoopOutline(m, s, kPalNavy);
        strokeHoop(m, s, g.WcHPkj, kPalYellow);
    }
}

void segmentTexts(ClmFig& m, ClmSheetEnv& env, int s)
{
    if (!env.labels)
        return;
    SheetLabels& L = *env.labels;
    const WcSeg& g = m.segs[s - 1];
    QString kj = g.WcHPkj;
    // The suffix from the asterisk on records the anchored ends for the program and is cut from
    // the caption.
    if (kj.contains(QStringLiteral("ｱﾝｶｰ")) && kj.contains(QLatin1Char('*')))
        kj = kj.left(kj.indexOf(QLatin1Char('*')));
    const QString caps[5] = {kj, QStringLiteral("D") + g.WcHPkei + QStringLiteral("-"), QStringLiteral("@") + g.WcHPkan,
                             g.WcHKhon + QStringLiteral("-"), QStringLiteral("D") + g.WcHKkei};
    const QString* fields[5] = {&g.WcHPkj, &g.WcHPkei, &g.WcHPkan, &g.WcHKhon, &g.WcHKkei};
    for (int i = 0; i < 5; ++i) {
        // An empty field keeps its label's caption; WcHoopLabels_Show supplies the texts for
        // missing values, except for the shape label, whose caption it doesn't set.
        if (fields[i]->isEmpty())
            continue;
        L.setCaption(kSegLabels[i], s, caps[i]);
        L.setBackStyle(kSegLabels[i], s, 0, 0);
    }
}

} // namespace

bool cornersComplete(const ClmFig& m)
{
    // A column without corner groups counts as complete.
    for (const WcCorner& c : m.corners)
        if (qrt95::ListField_Count(c.WcSKhon) == 0 || !cornerDiaGiven(c))
            return false;
    return true;
}

void cornerOffset(const ClmFig& m, const WcCorner& c, float length, float fallback, float& ox, float& oy)
{
    // Differences below 1 are truncated to 0, so a corner level with the centre in x or y takes
    // the fallback in both directions and its leader runs diagonally. Otherwise the offset has the
    // given length: centre (1000,1000), corner (1300,1400) and length 500 give components of size
    // 300 and 400, while a corner at (1000.4,3000) gets the fallback.
    if (std::trunc(m.FigCX - c.SheetX) != 0 && std::trunc(m.FigCY - c.SheetY) != 0) {
        const auto v3 = qrt95::Unit_Vector({m.FigCX, m.FigCY}, {c.SheetX, c.SheetY}, length);
        ox = v3.x;
        oy = v3.y;
    } else {
        ox = fallback;
        oy = fallback;
    }
}

// strokeHoop and drawHoop look for the base name with contains, so they still recognise a name
// with the suffix added here.
QString anchoredShape(const QString& base, bool start, bool end)
{
    if (start && end)
        return base + QStringLiteral("*SE");
    if (end)
        return base + QStringLiteral("*E");
    if (start)
        return base + QStringLiteral("*S");
    return base;
}

void WcSection_Draw(ClmFig& m, ClmSheetEnv& env)
{
    const CornerDerivation d = deriveCorners(m, env.page.walls);
    for (const WallFaceStroke& f : d.faces)
        qrt95::Shape_Draw_Pic(qrt95::LineArc_Kind(f.face), f.face.x1, f.face.y1, f.face.R, f.face.x2, f.face.y2, kPalBlack, 0);
    // The corners have to be stored before cornerLabels and cornersComplete, which read them from
    // the mark and not from the derivation.
    storeCorners(m, d, true);
    cornerLabels(m, env);
    if (!cornersComplete(m))
        return;
    // The list is filled up to SegSu so that the index s - 1 is valid throughout the loop and in
    // the helpers it calls.
    while (m.segs.size() < m.SegSu)
        m.segs.append(WcSeg{});
    WcSelection& sel = env.sel;
    for (int s = 1; s <= m.SegSu; ++s) {
        // drawHoop and WcHoopLabels_Show depend on this selection, so it is set before either is
        // called.
        sel.WcHoopSel = int16_t(s);
        if (env.labels)
            for (const QString& id : kSegLabels)
                env.labels->style(id, s, qrt95::formState().ScrnFit[6], 1, 0, kPalYellow, kPalBlack);
        WcSeg& g = m.segs[s - 1];
        if (g.WcHPkj.isEmpty()) {
            sel.WcHoopSel = 0;
            sel.SelLeadX1 = sel.SelLeadY1 = sel.SelLeadX2 = sel.SelLeadY2 = 0;
            continue;
        }
        // Both offsets at 0 mean that the labels were never placed. This comes before drawHoop
        // because it also supplies the baseline for single and anchored hoops.
        if (g.LeadX1 == 0 && g.LeadY1 == 0)
            defaultLabelPlace(m, env, s);
        drawHoop(m, env, s);
        sel.SelLeadX1 = g.LeadX1 + m.FigCX;
        sel.SelLeadY1 = g.LeadY1 + m.FigCY;
        sel.SelLeadX2 = g.LeadX2 + m.FigCX;
        sel.SelLeadY2 = g.LeadY2 + m.FigCY;
        segmentTexts(m, env, s);
        ClmLines_Draw(qrt95::Canvas_Picture2(), {{sel.SelLeadX1, sel.SelLeadY1, sel.SelLeadX2, sel.SelLeadY2}}, kPalOlive, 0);
        sel.WcHoopSel = int16_t(s);
        if (env.labels) {
            // The block is measured after segmentTexts has set the captions, since
            // WcHoopLabels_Show centres the labels on the leader's end by this width.
            sel.HoopLblW = float(env.labels->width(kSegLabels[2], s) + env.labels->width(kSegLabels[1], s));
            sel.HoopLblH = float(3 * env.labels->height(kSegLabels[1], s));
        }
        WcHoopLabels_Show(m, env);
        sel.WcHoopSel = 0;
        sel.SelLeadX1 = sel.SelLeadY1 = sel.SelLeadX2 = sel.SelLeadY2 = 0;
    }
}

void WcSection_Print(ClmFig& m, ClmSheetEnv& env)
{
    vbui::Surface& pr = qrt95::Canvas_Printer();
    const CornerDerivation d = deriveCorners(m, env.page.walls);
    for (const WallFaceStroke& f : d.faces)
        qrt95::Shape_Print(qrt95::LineArc_Kind(f.face), f.face.x1, f.face.y1, f.face.R, f.face.x2, f.face.y2, kPalLightGrey,
                           f.atStart ? 0 : 2, 1);
    storeCorners(m, d, true);
    const float v = qrt95::planView().ViewRitu;
    // The font follows the view's scale; a scale of 0 or less counts as 1.
    const double size = qrt95::formState().ScrnFit[1] * (v > 0 ? v : 1);
    auto font = [&] {
        pr.setFontName(kPaperFont);
        // A size of 0 or less leaves the printer's current font size in place.
        if (size > 0)
            pr.setFontSize(size);
        pr.setForeColor(kPalBlack);
    };
    for (const WcCorner& c : m.corners) {
        const QString text = (c.WcSKhon.isEmpty() ? QStringLiteral("本数") : c.WcSKhon + QStringLiteral("-")) +
                             (c.WcSKkei.isEmpty() ? QStringLiteral("径") : QStringLiteral("D") + c.WcSKkei);
        float ox = 0, oy = 0;
        cornerOffset(m, c, 500, 215, ox, oy);
        const float ax = c.SheetX + ox, ay = c.SheetY + oy;
        ClmLines_Draw(pr, {{c.SheetX, c.SheetY, ax, ay}}, kPalBlack, 0, qrt95::Print_PenPixels(1));
        font();
        // Text left of its corner ends at the leader's tip and other text starts there, so it
        // doesn't run back over the leader.
        pr.setCurrentX(ox < 0 ? ax - pr.TextWidth(text) : ax);
        pr.setCurrentY(ay - pr.TextHeight(QStringLiteral("A")) / 2);
        pr.Print(text);
    }
    if (!cornersComplete(m))
        return;
    WcSelection& sel = env.sel;
    // Printing doesn't extend the segment list, so the loop is also bounded by its length.
    for (int s = 1; s <= m.SegSu && s <= m.segs.size(); ++s) {
        const WcSeg& g = m.segs[s - 1];
        ClmLines_Draw(pr, {{g.EdgeX1, g.EdgeY1, g.EdgeX2, g.EdgeY2}}, kPalOlive, 0, qrt95::Print_PenPixels(1));
        if (!g.WcHPkj.isEmpty()) {
            if (g.WcHPkj == QStringLiteral("普通ﾌｰﾌﾟ") || g.WcHPkj == QStringLiteral("７形ﾌｰﾌﾟ")) {
                // kNoDraw keeps the outline off the screen, because the edges go to the printer
                // below.
                const HoopOutline o = hoopOutline(m, s, kNoDraw);
                for (int e = 1; e <= o.n; ++e)
                    qrt95::Shape_Print(o.R(e) > 0 ? kKindArc : kKindLine, o.x1(e), o.y1(e), o.R(e), o.x2(e), o.y2(e),
                                       kPalBlack, 0, 1);
            }
            sel.SelLeadX1 = g.LeadX1 + m.FigCX;
            sel.SelLeadY1 = g.LeadY1 + m.FigCY;
            sel.SelLeadX2 = g.LeadX2 + m.FigCX;
            sel.SelLeadY2 = g.LeadY2 + m.FigCY;
            font();
            // An empty field gives an empty string instead of a bare D or @; the lambda at then
            // skips it, and it adds nothing to the measured width.
            const QString hoop = g.WcHPkei.isEmpty() ? QString() : QStringLiteral("D") + g.WcHPkei + QStringLiteral("-");
            const QString kan = g.WcHPkan.isEmpty() ? QString() : QStringLiteral("@") + g.WcHPkan;
            const QString hon = g.WcHKhon.isEmpty() ? QString() : g.WcHKhon + QStringLiteral("-");
            const QString kei = g.WcHKkei.isEmpty() ? QString() : QStringLiteral("D") + g.WcHKkei;
            ClmLines_Draw(pr, {{sel.SelLeadX1, sel.SelLeadY1, sel.SelLeadX2, sel.SelLeadY2}}, kPalOlive, 0, qrt95::Print_PenPixels(1));
            font();
            // Widths and heights depend on the font, so it is set before measuring. The block is
            // centred on the leader's end by the width of the hoop diameter and pitch together.
            sel.HoopLblW = float(pr.TextWidth(hoop + kan));
            sel.HoopLblH = float(pr.TextHeight(hoop + kan));
            const double x0 = sel.SelLeadX2 - sel.HoopLblW / 2;
            const double h = pr.TextHeight(QStringLiteral("A"));
            const double hw = pr.TextWidth(hoop);
            auto at = [&](double x, double y, const QString& t) {
                if (t.isEmpty())
                    return;
                pr.setCurrentX(x);
                pr.setCurrentY(y);
                pr.Print(t);
            };
            // The rows run downward with growing y, the opposite of the screen labels. With h =
            // 200 they start at -100, +100 and +300 from the leader's end. The sub-bar diameter
            // uses the same offset hw as the pitch, so the two line up.
            at(x0, sel.SelLeadY2 - h / 2, g.WcHPkj);
            at(x0, sel.SelLeadY2 + h - h / 2, hoop);
            at(x0 + hw, sel.SelLeadY2 + h - h / 2, kan);
            at(x0, sel.SelLeadY2 + 2 * h - h / 2, hon);
            at(x0 + hw, sel.SelLeadY2 + 2 * h - h / 2, kei);
        }
        // The selection and leader are cleared after each segment, so nothing from this one
        // carries over to the next or to the caller.
        sel.WcHoopSel = 0;
        sel.SelLeadX1 = sel.SelLeadY1 = sel.SelLeadX2 = sel.SelLeadY2 = 0;
    }
}

} // namespace clm
