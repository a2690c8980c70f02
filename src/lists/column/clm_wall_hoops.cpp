/*
 * Guides the choice of a hoop shape for each segment of a wall column and places the five labels
 * that go with it. WcHoopShape_Begin opens the step once the corner bars are entered;
 * WcHoopLabel_Place then finds a baseline edge, either selecting it directly or passing a click to
 * the window. WcHoopLabels_Show arranges the labels round the leader's end. These steps hand over
 * through env.sel, which holds the selected segment, its baseline, the leader and the label
 * block's size, so WcHoopSel has to be set before labels are shown or a hoop is taken off.
 */
#include "lists/column/clm_wall_hoops.h"

#include "platform/ui/surface.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

#include <cmath>

namespace clm {

namespace {

const QString kLblKj = QStringLiteral("LblWcHPkj");
const QString kLblKei = QStringLiteral("LblWcHPkei");
const QString kLblKan = QStringLiteral("LblWcHPkan");
const QString kLblHon = QStringLiteral("LblWcHKhon");
const QString kLblHkei = QStringLiteral("LblWcHKkei");

// The radius is passed as 0, so an arc edge is tested along its chord.
bool onStraight(float px, float py, const qrt95::LineArc& e)
{
    return qrt95::Point_OnElement_Check({px, py}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
}

// Inside polygon q, a point on its boundary included.
bool insidePart(const ClmFig& m, int q, float x, float y)
{
    // The edges are tested first so that a point lying on one counts as inside, whatever
    // Point_InPolygon returns for the boundary.
    for (int e = 1; e <= m.PartEdgeSu(q); ++e)
        if (onStraight(x, y, m.partEdge(q, e)))
            return true;
    return qrt95::Point_InPolygon({x, y}, int16_t(q), m.PartEdgeSu(q), m.PX1, m.PY1, m.PR, m.PX2, m.PY2);
}

void midpoint(const qrt95::LineArc& e, float& x, float& y)
{
    x = (e.x1 + e.x2) / 2;
    y = (e.y1 + e.y2) / 2;
}

double length(const qrt95::LineArc& e)
{
    return std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1);
}

} // namespace

int16_t WcHoopShapes_AllSet(const ClmFig& m)
{
    // value() yields a default segment when the list is shorter than SegSu, so a segment without
    // an entry counts as having no shape. With SegSu = 0 the answer is 1.
    for (int s = 1; s <= m.SegSu; ++s)
        if (m.segs.value(s - 1).WcHPkj.isEmpty())
            return 0;
    return 1;
}

void WcHoopShape_Begin(ClmFig& m, ClmSheetEnv& env)
{
    WcSelection& sel = env.sel;
    // The flag starts at 1 and a single corner group lacking a count or diameter clears it. A
    // column without corner groups therefore passes.
    sel.WcCornersSet = 1;
    for (const WcCorner& c : m.corners)
        if (qrt95::ListField_Count(c.WcSKhon) == 0 || !cornerDiaGiven(c))
            sel.WcCornersSet = 0;
    if (sel.WcCornersSet == 0)
        return;
    sel.WcShapesSet = WcHoopShapes_AllSet(m);
    sel.WcShapesSet2 = sel.WcShapesSet;
    // With a shape on every segment there is nothing left to ask, so controls, outlines and prompt
    // stay as they are.
    if (sel.WcShapesSet == 1 && sel.WcShapesSet2 == 1)
        return;
    if (env.window) {
        env.window->setControlVisible(QStringLiteral("ComListClose"), false);
        env.window->setControlVisible(QStringLiteral("ComListCopy"), false);
        env.window->setItemName(kItemShape);
    }
    for (int s = 1; s <= m.SegSu; ++s)
        strokeOutline(hoopOutline(m, s, kPalBlack), kPalYellow);
    if (env.window)
        env.window->showPrompt(QStringLiteral(" フープ筋形状指定をします。フープ筋を指示して下さい"), kPalLightGrey);
}

void GetKxKy(int16_t, float PCxs1, float PCys1, float PCr1, float PCxe1, float PCye1, float PCxs2, float PCys2,
             float PCr2, float PCxe2, float PCye2, int16_t& PHenNb, float& Kx, float& Ky)
{
    const vbui::Surface& p2 = qrt95::Canvas_Picture2();
    const float cx = float(p2.ScaleLeft() + p2.ScaleWidth() / 2), cy = float(p2.ScaleTop() + p2.ScaleHeight() / 2);
    float d1 = 0, d2 = 0;
    // An edge for which no distance is found counts as distance 0, so it loses to an edge lying
    // off the centre. With the centre at (0,0) and edges along x = -500 and x = 300, the distances
    // are 500 and 300 and edge 1 is chosen.
    d1 = qrt95::Dist_PointElement({cx, cy}, qrt95::LineArc{PCxs1, PCys1, PCr1, PCxe1, PCye1}).value_or(0);
    d2 = qrt95::Dist_PointElement({cx, cy}, qrt95::LineArc{PCxs2, PCys2, PCr2, PCxe2, PCye2}).value_or(0);
    if (d1 > d2) {
        PHenNb = 1;
        // The midpoint is taken with radius 0, on the chord, although the distance above used the
        // arc.
        const auto mid2 = qrt95::Element_MidPoint(qrt95::LineArc{PCxs1, PCys1, 0, PCxe1, PCye1});
        Kx = mid2.x;
        Ky = mid2.y;
    } else {
        PHenNb = 2;
        const auto mid3 = qrt95::Element_MidPoint(qrt95::LineArc{PCxs2, PCys2, 0, PCxe2, PCye2});
        Kx = mid3.x;
        Ky = mid3.y;
    }
}

namespace {

// The first hoop-outline edge of the segment that crosses an edge of any segment's polygon; 0 none.
int crossingEdge(const ClmFig& m, const HoopOutline& o)
{
    for (int k = 1; k <= std::min<int>(4, o.n); ++k) {
        const qrt95::LineArc a = o.edge(k);
        // The segment's own polygon is among those tested. The search stops at the lowest crossing
        // edge k, so the edge order of the outline decides when several cross.
        for (int c = 1; c <= m.SegSu; ++c) {
            const int qc = m.PartNo(c, 1);
            for (int b = 1; b <= std::min<int>(4, m.PartEdgeSu(qc)); ++b) {
                const qrt95::LineArc pe = m.partEdge(qc, b);
                int16_t count = 0;
                try {
                    const auto cross = qrt95::Element_Intersect({a.x1, a.y1}, 1,
                                                                qrt95::LineArc{a.x1, a.y1, 0, a.x2, a.y2},
                                                                qrt95::LineArc{pe.x1, pe.y1, 0, pe.x2, pe.y2});
                    count = cross.count;
                } catch (...) {
                    // A failed intersection counts as no crossing, so one bad pair of edges
                    // doesn't end the search.
                    count = 0;
                }
                if (count > 0)
                    return k;
            }
        }
    }
    return 0;
}

// Selects segment s with hoop-outline edge k as its baseline; the leader starts on k or on its
// opposite edge, whichever side of the part lies farther from the sheet's centre.
void selectBySide(ClmFig& m, ClmSheetEnv& env, int s, const HoopOutline& o, int k)
{
    const int q = m.PartNo(s, 1);
    // Opposite edges of a four-sided part are two numbers apart: 1 pairs with 3 and 2 with 4. The
    // part must have four edges for j to be valid.
    const int j = k > 2 ? k - 2 : k + 2;
    const qrt95::LineArc ek = m.partEdge(q, k), ej = m.partEdge(q, j);
    int16_t chosen = 0;
    float kx = 0, ky = 0;
    GetKxKy(int16_t(q), ek.x1, ek.y1, ek.R, ek.x2, ek.y2, ej.x1, ej.y1, ej.R, ej.x2, ej.y2, chosen, kx, ky);
    const qrt95::LineArc side = o.edge(chosen == 1 ? k : j);
    float lx = 0, ly = 0;
    if (const auto foot = qrt95::Point_FootOnElement({kx, ky},
                                                      qrt95::LineArc{side.x1, side.y1, 0, side.x2, side.y2})) {
        lx = foot->x;
        ly = foot->y;
    }
    // The outline edge is shorter than the part edge it was offset from, so the foot can fall
    // beyond its ends; the leader then starts at the edge's middle.
    if (!onStraight(lx, ly, side))
        midpoint(side, lx, ly);
    WcSelection& sel = env.sel;
    sel.WcHoopSel = int16_t(s);
    // The baseline stays on the crossing edge k even when the leader starts on the opposite edge
    // j.
    const qrt95::LineArc base = o.edge(k);
    sel.SelEdgeX1 = base.x1;
    sel.SelEdgeY1 = base.y1;
    sel.SelEdgeX2 = base.x2;
    sel.SelEdgeY2 = base.y2;
    // WcHoop_Draw reads WcHoopSel, so the selection is set before the old hoop is taken off. The
    // leader is cleared here and gets its new start just below.
    if (!m.segs.value(s - 1).WcHPkj.isEmpty()) {
        WcHoop_Draw(m, env);
        sel.SelLeadX1 = sel.SelLeadY1 = sel.SelRubX = sel.SelRubY = 0;
    }
    qrt95::Rubber_Draw_List(qrt95::kKindArc, lx, ly, 10, 0, 360, kPalOlive, 0);
    sel.SelLeadX1 = lx;
    sel.SelLeadY1 = ly;
    if (env.labels) {
        // The placeholder captions give the labels a size before any value is entered; the block
        // is two labels wide and three rows high.
        SheetLabels& L = *env.labels;
        L.setCaption(kLblKei, s, QStringLiteral("D\?\?-"));
        L.setCaption(kLblKan, s, QStringLiteral("@\?\??"));
        L.setCaption(kLblHon, s, QStringLiteral("\?\?-"));
        L.setCaption(kLblHkei, s, QStringLiteral("D\?\?"));
        sel.HoopLblW = float(L.width(kLblKan, s) + L.width(kLblKei, s));
        sel.HoopLblH = float(3 * L.height(kLblKei, s));
    }
    if (env.window) {
        env.window->setItemName(kItemLabelPlace);
        env.window->showPrompt(QStringLiteral(" フープ筋・副筋のラベル表示位置を指示して下さい"), kPalLightGrey);
    }
}

// Without a crossing: the foot, on the nearest hoop-outline edge, of the middle of the longest
// outline edge that runs along segment s and along no other segment. False when there is none.
bool ownEdgePoint(ClmFig& m, int s, float& px, float& py)
{
    const int q = m.PartNo(s, 1);
    int best = 0;
    double bestLen = -1;
    for (int e = 1; e <= m.EdgeSu; ++e) {
        const qrt95::LineArc oe = m.edge(e);
        const double len = length(oe);
        // Outline edges of length 100 or less are passed over.
        if (len <= 100)
            continue;
        float mx = 0, my = 0;
        midpoint(oe, mx, my);
        if (!insidePart(m, q, mx, my))
            continue;
        // An edge whose middle also lies in or on another segment's part is shared, and would not
        // tell which segment is meant.
        bool other = false;
        for (int c = 1; c <= m.SegSu; ++c)
            other = other || (c != s && insidePart(m, m.PartNo(c, 1), mx, my));
        if (!other && len > bestLen) {
            best = e;
            bestLen = len;
        }
    }
    if (best == 0)
        return false;
    float qx = 0, qy = 0;
    midpoint(m.edge(best), qx, qy);
    const HoopOutline o = hoopOutline(m, s, kPalBlack);
    int nearest = 1;
    float dmin = 0;
    for (int e = 1; e <= o.n; ++e) {
        float d = 0;
        d = qrt95::Dist_PointElement({qx, qy}, qrt95::LineArc{o.x1(e), o.y1(e), 0, o.x2(e), o.y2(e)}).value_or(0);
        // The first edge sets the minimum, and the strict comparison keeps the lower edge number
        // on a tie.
        if (e == 1 || d < dmin) {
            dmin = d;
            nearest = e;
        }
    }
    if (const auto foot = qrt95::Point_FootOnElement(
            {qx, qy}, qrt95::LineArc{o.x1(nearest), o.y1(nearest), 0, o.x2(nearest), o.y2(nearest)})) {
        px = foot->x;
        py = foot->y;
    }
    return true;
}

} // namespace

void WcHoopLabel_Place(ClmFig& m, ClmSheetEnv& env, int s)
{
    if (s < 1 || s > m.SegSu)
        return;
    const HoopOutline o = hoopOutline(m, s, kPalLime);
    float px = 0, py = 0;
    // A lone part has no neighbour to cross, so the longer of its edges 1 and 2 is used, and edge
    // 1 when both are equal.
    if (m.SegSu < 2) {
        const int e = length(o.edge(2)) > length(o.edge(1)) ? 2 : 1;
        midpoint(o.edge(e), px, py);
    } else if (const int k = crossingEdge(m, o); k > 0) {
        selectBySide(m, env, s, o, k);
        return;
    } else if (!ownEdgePoint(m, s, px, py)) {
        return;
    }
    // Only a crossing edge is selected directly. The other two cases pass their point on as a
    // click on the sheet, and without a window nothing is selected.
    if (env.window)
        env.window->sheetClick(px, py);
}

void WcHoopLabels_Show(ClmFig& m, ClmSheetEnv& env)
{
    const int s = env.sel.WcHoopSel;
    if (!env.labels || s < 1 || s > m.segs.size())
        return;
    SheetLabels& L = *env.labels;
    WcSeg& g = m.segs[s - 1];
    const double x = env.sel.SelLeadX2, y = env.sel.SelLeadY2, W = env.sel.HoopLblW, H = env.sel.HoopLblH;
    const QString ids[5] = {kLblKj, kLblKei, kLblKan, kLblHon, kLblHkei};
    const QString* fields[5] = {&g.WcHPkj, &g.WcHPkei, &g.WcHPkan, &g.WcHKhon, &g.WcHKkei};
    for (int i = 0; i < 5; ++i) {
        L.setBackStyle(ids[i], s, 0, 1);
        if (!fields[i]->isEmpty())
            L.setBackStyle(ids[i], s, 1, 0);
    }
    // The shape label is the anchor: the other four are placed from its position and from the
    // widths of labels already captioned, so each caption must be set before the move that depends
    // on it. Here y grows upward: with y = 1000, H = 300 and rows 100 high, the tops lie at 1150,
    // 1050 and 950.
    L.move(kLblKj, s, x - W / 2, y + H / 2);
    L.setVisible(kLblKj, s, true);

    L.setCaption(kLblKei, s,
                 segmentDiaGiven(g.WcHPkei, &qrt95::ClmListHoopRec::WcHPkei) ? QStringLiteral("D") + g.WcHPkei + QStringLiteral("-") : QStringLiteral("ﾌｰﾌﾟ径\?\?"));
    L.move(kLblKei, s, L.left(kLblKj, s), L.top(kLblKj, s) - L.height(kLblKj, s));
    L.setVisible(kLblKei, s, true);

    L.setCaption(kLblKan, s, textValue(g.WcHPkan) > 0 ? QStringLiteral("@") + g.WcHPkan : QStringLiteral("ﾌｰﾌﾟ間隔"));
    L.move(kLblKan, s, L.left(kLblKj, s) + L.width(kLblKei, s), L.top(kLblKei, s));
    L.setVisible(kLblKan, s, true);

    QString hon = g.WcHKhon + QStringLiteral("-");
    if (g.WcHKhon.isEmpty())
        hon = QStringLiteral("副筋本数\?\?");
    else if (g.WcHKhon == QLatin1String("0")) {
        // A count of "0" means that there are no sub-bars. The diameter is then written back to
        // the mark as "0", so showing the labels can change the segment.
        hon = QStringLiteral("副筋");
        g.WcHKkei = QStringLiteral("0");
    } else if (qrt95::ListField_Count(g.WcHKhon) <= 0) {
        hon = QStringLiteral("副筋本数\?\?");
    }
    L.setCaption(kLblHon, s, hon);
    L.move(kLblHon, s, x - W / 2, L.top(kLblKei, s) - L.height(kLblHon, s));
    L.setVisible(kLblHon, s, true);

    QString kei = QStringLiteral("D") + g.WcHKkei;
    if (g.WcHKkei.isEmpty())
        kei = QStringLiteral("副筋径");
    else if (g.WcHKkei == QLatin1String("0"))
        kei = QStringLiteral("なし");
    // This check comes last because it overrides the texts above: a positive count with a diameter
    // that segmentDiaGiven rejects asks for the diameter again.
    if (qrt95::ListField_Count(g.WcHKhon) > 0 && !segmentDiaGiven(g.WcHKkei, &qrt95::ClmListHoopRec::WcHKkei))
        kei = QStringLiteral("副筋径");
    L.setCaption(kLblHkei, s, kei);
    L.move(kLblHkei, s, L.left(kLblHon, s) + L.width(kLblHon, s), L.top(kLblHon, s));
    L.setVisible(kLblHkei, s, true);
}

QString WcSubBarCount_Calc(const QString& pitch, const ClmFig& m, int s, int q)
{
    double longest = -1000000;
    for (int e = 1; e <= std::min<int>(4, m.PartEdgeSu(q)); ++e)
        longest = std::max(longest, length(m.partEdge(q, e)));
    QString L;
    qrt95::Fmt_2dec(longest / 1000.0, L);
    QString v = qrt95::Formula_Eval(L + QStringLiteral("@") + pitch + QStringLiteral("+1"));
    const QString shape = m.segs.value(s - 1).WcHPkj;
    const bool single = shape.contains(QStringLiteral("単線"));
    // A hoop other than the single one has bars on two faces, so the count along the longest edge
    // is doubled before the corner bars come off.
    if (!single)
        qrt95::Fmt_2dec(2 * textValue(v), v);
    int sum = 0;
    for (const WcCorner& c : m.corners) {
        if (!insidePart(m, q, c.SheetX, c.SheetY))
            continue;
        // Bars after a plus sign are read separately, from up to four characters, and added to the
        // group's count. The corner's SheetX and SheetY must already be set, because they decide
        // whether the group belongs to this part.
        const int plus = c.WcSKhon.indexOf(QLatin1Char('+'));
        double n = qrt95::ListField_Count(c.WcSKhon);
        if (plus >= 0)
            n += qrt95::ListField_Count(c.WcSKhon.mid(plus + 1, 4));
        sum += int(std::nearbyint(n));
    }
    // For example, 11 bars along the edge make 22 on two faces; with 8 corner bars inside, 14
    // remain. If the corners use up the whole count, one bar is returned for a single hoop and two
    // otherwise.
    const double n = textValue(v) - sum;
    if (n > 0)
        return plainNumber(n).left(4);
    return single ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace clm
