/*
 * Draws the figure of an ordinary column mark on the index card (Picture1) and, while it is
 * visible, on the detail sheet (Picture2). ClmFigure_Draw hands wall marks on, places the outline,
 * then runs a sheet pass and a card pass that choose hoops, ties and legs by DHPtyp and HPtyp. The
 * geometry functions work out lines, feet and circles in page units from the edges and parts held
 * in ClmFig, and the small drawing functions pass these to the list figure drawing. The tie and
 * leg functions pick their canvases themselves, so neither pass passes them a surface.
 */
#include "lists/column/clm_fig_column.h"

#include "lists/column/clm_fig_legs.h"
#include "lists/column/clm_wall_card.h"
#include "lists/common/list_figure.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_outline_size.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/list_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/snpo_make.h"

#include <cmath>

namespace clm {

namespace {

using qrt95::kKindArc;
using qrt95::kKindLine;

// The legs are asked for with the entered count plus two because legPositions leaves out both
// outer legs of a diamond kind from three up. VdiaHon "2" goes in as "4" and gives two legs, at
// one and two thirds of the hoop's width.
void diamondCountsLegs(ClmFig& m)
{
    if (textValue(m.VdiaHon) > 0)
        ClmHoopLegs_Draw(QStringLiteral("Vdia"), plusTwo(m.VdiaHon), m, kPalGreen);
    if (textValue(m.HdiaHon) > 0)
        ClmHoopLegs_Draw(QStringLiteral("Hdia"), plusTwo(m.HdiaHon), m, kPalGreen);
}

// With plusTwoCounts the entered counts are the inner ties alone, and the two added legs are the
// sides of the hoop. An empty count then still becomes "2" and draws both sides; without the flag
// it draws nothing.
void countLegs(ClmFig& m, bool plusTwoCounts)
{
    const QString v = plusTwoCounts ? plusTwo(m.VhoopHon) : m.VhoopHon;
    const QString h = plusTwoCounts ? plusTwo(m.HhoopHon) : m.HhoopHon;
    if (textValue(v) > 0)
        ClmHoopLegs_Draw(QStringLiteral("V"), v, m, kPalGrey);
    if (textValue(h) > 0)
        ClmHoopLegs_Draw(QStringLiteral("H"), h, m, kPalGrey);
}

// Condition for drawing the closed hoop around the legs: 2 by 2 passes, 2 by 1 does not.
bool bothCountsAbove1(const ClmFig& m)
{
    return qrt95::ListField_Count(m.VhoopHon) > 1 && qrt95::ListField_Count(m.HhoopHon) > 1;
}

void caption(vbui::Surface& s, const ClmFig& m, const ClmPage& page, int32_t colour, double size)
{
    const QString t = m.HPtyp + QStringLiteral("ﾌｰﾌﾟ");
    // The font and size must be set before the text is measured below, or the caption would be
    // centred by the width of another font.
    s.setFontName(kScreenFont);
    if (size > 0)
        s.setFontSize(size);
    // Y runs up, so the caption starts half a text height below the line a quarter card under the
    // figure's centre. fabs keeps this true where the surface reports a negative height for its
    // upward scale.
    ClmText_Draw(s, t, m.ClmCenX - s.TextWidth(t) / 2,
                 m.ClmCenY - page.CardHeight / 4 - std::fabs(s.TextHeight(m.HPtyp)) / 2, colour);
}

void sheetDimensions(ClmFig& m, const ClmPage& page)
{
    if (m.EdgeSu < 1)
        return;
    // Navy is also the colour ClmFigure_Draw fills the sheet field with, so the offset outline
    // does not stand out against it beside the olive dimensions.
    for (const FigDimFoot& f : sectionDimensionFeet(m, page, kPalNavy)) {
        qrt95::GridDimension dim;
        qrt95::Snpo_Make(f.edge, f.fx, f.fy, dim, kPalOlive);
    }
}

} // namespace

bool isPlainHoop(const QString& t)
{
    // Matching by content lets 中子入ｽﾊﾟｲﾗﾙ through as well, so a caller that treats that type
    // separately has to compare whole names.
    return t == QStringLiteral("通常") || t.contains(QStringLiteral("ｽﾊﾟｲﾗﾙ")) || t.contains(QStringLiteral("スパイラル"));
}

bool isCountHoop(const QString& t)
{
    return t == QStringLiteral("縦横指定") || t == QStringLiteral("ウルボン縦横指定");
}

// "3" gives "5", and a text without a leading number gives "2".
QString plusTwo(const QString& count)
{
    return plainNumber(textValue(count) + 2);
}

// The drawing callers want only the side effect of Polygon_Offset, which draws each hoop in the
// colour, and drop the returned outlines.
QVector<QVector<qrt95::LineArc>> partHoops(ClmFig& m, int32_t colour)
{
    QVector<QVector<qrt95::LineArc>> hoops;
    for (int j = 1; j <= m.SegSu; ++j) {
        // A part number outside the arrays or a part without edges is passed over without an empty
        // entry, so hoops[k] need not belong to segment k + 1.
        const int16_t q = m.PartNo(j, 1);
        if (q < 1 || q > kFigPartMax || m.PartEdgeSu(q) < 1)
            continue;
        const auto o = qrt95::Polygon_Offset(q, m.PartEdgeSu(q), 50, colour, 0, m.PX1, m.PY1, m.PR, m.PX2, m.PY2);
        hoops.push_back(QVector<qrt95::LineArc>(o.begin(), o.end()));
    }
    return hoops;
}

QVector<FigDimFoot> sectionDimensionFeet(ClmFig& m, const ClmPage& page, int32_t colour)
{
    QVector<FigDimFoot> feet;
    if (m.EdgeSu < 1)
        return feet;
    const float d = 200 - (page.CardWidth - 1000 * sectionWidth(m)) / 2;
    const auto o = qrt95::Polygon_Offset(1, m.EdgeSu, d, colour, 0, m.X1, m.Y1, m.R, m.X2, m.Y2);
    for (int i = 1; i <= m.EdgeSu; ++i) {
        const float mx = (m.X1(1, i) + m.X2(1, i)) / 2, my = (m.Y1(1, i) + m.Y2(1, i)) / 2;
        FigDimFoot f;
        f.edge = qrt95::LineArc{m.X1(1, i), m.Y1(1, i), 0, m.X2(1, i), m.Y2(1, i)};
        // This relies on the offset outline having one element per section edge, in the same
        // order. Both are taken as straight, with radius 0.
        if (const auto foot = qrt95::Point_FootOnElement({mx, my}, qrt95::LineArc{o[size_t(i - 1)].x1, o[size_t(i - 1)].y1, 0, o[size_t(i - 1)].x2, o[size_t(i - 1)].y2})) {
            f.fx = foot->x;
            f.fy = foot->y;
        }
        // An edge whose middle has no foot is still appended, with fx and fy at 0, so that feet[i
        // - 1] stays the entry of edge i.
        feet.push_back(f);
    }
    return feet;
}

float sectionWidth(const ClmFig& m)
{
    // The outline is row 1 of two-dimensional arrays, while Outline_DepthWidth takes
    // one-dimensional ones, hence the copy.
    vb::Array1<float> x1(kFigEdgeMax), y1(kFigEdgeMax), x2(kFigEdgeMax), y2(kFigEdgeMax);
    for (int e = 1; e <= m.EdgeSu; ++e) {
        x1(e) = m.X1(1, e);
        y1(e) = m.Y1(1, e);
        x2(e) = m.X2(1, e);
        y2(e) = m.Y2(1, e);
    }
    float width = 0;
    const auto size2 = qrt95::Outline_DepthWidth(m.EdgeSu, x1, y1, x2, y2);
    width = size2.width;
    return width;
}

// For a square of 800 around (0, 0) the centre is (0, 0) and every side lies 400 away, so r is
// 400. Without edges the start values cancel out and centre and radius are all 0.
void roundColumnCircle(const ClmFig& m, float& cx, float& cy, float& r)
{
    const int n = std::min<int>(4, m.EdgeSu);
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
    for (int e = 1; e <= n; ++e) {
        xmin = std::min(xmin, m.X1(1, e));
        xmax = std::max(xmax, m.X1(1, e));
        ymin = std::min(ymin, m.Y1(1, e));
        ymax = std::max(ymax, m.Y1(1, e));
    }
    cx = (xmin + xmax) / 2;
    cy = (ymin + ymax) / 2;
    double best = 1e30;
    for (int e = 1; e <= n; ++e) {
        const double dx = m.X2(1, e) - m.X1(1, e), dy = m.Y2(1, e) - m.Y1(1, e);
        const double len = std::hypot(dx, dy);
        // An edge of no length has no direction, and its distance would be a division by zero.
        if (len <= 0)
            continue;
        // The cross product of the edge with the vector from its start to the centre, divided by
        // the edge's length, is the distance to the edge's line.
        best = std::min(best, std::fabs((cx - m.X1(1, e)) * dy - (cy - m.Y1(1, e)) * dx) / len);
    }
    r = best < 1e30 ? float(std::nearbyint(best)) : 0;
}

// Each tie is a long probe cut off where it meets the outline. One runs level 30 above the centre,
// the other upright 30 to its right, and both reach 5000 either way. In a square of 800 around (0,
// 0) the level tie joins x = -400 and x = 400 at y = 30.
QVector<FigLine> plusDiamondTies(const ClmFig& m)
{
    QVector<FigLine> ties;
    const double cx = m.ClmCenX, cy = m.ClmCenY;
    const FigLine probes[2] = {{cx - 5000, cy + 30, cx + 5000, cy + 30}, {cx + 30, cy - 5000, cx + 30, cy + 5000}};
    for (const FigLine& p : probes) {
        double px[2] = {0, 0}, py[2] = {0, 0};
        int found = 0;
        for (int j = 1; j <= m.EdgeSu && found < 2; ++j) {
            int16_t count = 0;
            double x = 0, y = 0;
            try {
                const auto cross = qrt95::Element_Intersect(
                    {cx, cy}, 0, qrt95::LineArc{float(p.x1), float(p.y1), 0, float(p.x2), float(p.y2)},
                    qrt95::LineArc{m.X1(1, j), m.Y1(1, j), 0, m.X2(1, j), m.Y2(1, j)});
                count = cross.count;
                x = cross.at.x;
                // An intersection that throws counts as a miss, so the remaining edges are still
                // tried.
                y = cross.at.y;
            } catch (...) {
                count = 0;
            }
            if (count > 0) {
                px[found] = x;
                py[found] = y;
                ++found;
            }
        }
        // A single crossing gives no second end, so that probe adds no tie.
        if (found == 2)
            ties.append({px[0], py[0], px[1], py[1]});
    }
    return ties;
}

QVector<FigLine> crossDiamondTies(const ClmFig& m)
{
    if (m.EdgeSu < 1)
        return {};
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
    // The box is taken from the edge starts, so its diagonals meet the section's corners only
    // where the section is an upright rectangle.
    const auto bounds = qrt95::Bounds_MinMax(1, m.EdgeSu, m.X1, m.Y1);
    xmin = bounds.minX;
    xmax = bounds.maxX;
    ymin = bounds.minY;
    ymax = bounds.maxY;
    return {{xmin, ymin, xmax, ymax}, {xmin, ymax, xmax, ymin}};
}

QVector<FigLine> outlineEdges(const ClmFig& m)
{
    QVector<FigLine> edges;
    // The radius is left out here: an arc edge becomes its chord.
    for (int j = 1; j <= m.EdgeSu; ++j)
        edges.append({m.X1(1, j), m.Y1(1, j), m.X2(1, j), m.Y2(1, j)});
    return edges;
}

void ClmLines_Draw(vbui::Surface& s, const QVector<FigLine>& lines, int32_t colour, int16_t style, int printerPen)
{
    lists::ListFigure f;
    for (const FigLine& l : lines)
        f.lines.push_back({l.x1, l.y1, l.x2, l.y2});
    lists::ListFigAt at;   // page units as they are
    at.printerPen = printerPen;
    // Every pen kind gets the same look. The lambda holds references to the parameters, so it must
    // not be kept beyond this call.
    at.look = [&](lists::ListPen) { return lists::ListPenLook{colour, style}; };
    lists::ListFigure_DrawAt(s, f, at, colour);
}

void ClmText_Draw(vbui::Surface& s, const QString& text, double left, double top, int32_t colour)
{
    lists::ListFigure f;
    f.texts.push_back({text, left, top, 0, lists::ListFigText::Hang, 0});
    lists::ListFigAt at;
    at.textLines = true;
    lists::ListFigure_DrawAt(s, f, at, colour);
}

void ClmCircle_Draw(vbui::Surface& s, double cx, double cy, double r, int32_t colour, int printerPen)
{
    lists::ListFigure f;
    f.circles.push_back({cx, cy});
    lists::ListFigAt at;
    // A circle in a list figure is only a centre, so the radius travels as the bar radius of the
    // placement.
    at.barRadius = r;
    at.printerPen = printerPen;
    at.look = [&](lists::ListPen) { return lists::ListPenLook{colour, 0}; };
    lists::ListFigure_DrawAt(s, f, at, colour);
}

// The ties go to one canvas: the sheet while it is visible, otherwise the card.
void ClmDHPPlus_Draw(ClmFig& m, int32_t)
{
    const bool sheet = qrt95::Canvas_Picture2Visible();
    ClmLines_Draw(sheet ? qrt95::Canvas_Picture2() : qrt95::Canvas_Picture1(), plusDiamondTies(m), kPalGreen, 0);
}

// The card gets these ties in either case, the sheet in addition while it is visible.
void ClmDHPCross_Draw(ClmFig& m, int32_t)
{
    const QVector<FigLine> ties = crossDiamondTies(m);
    if (qrt95::Canvas_Picture2Visible())
        ClmLines_Draw(qrt95::Canvas_Picture2(), ties, kPalGreen, 0);
    ClmLines_Draw(qrt95::Canvas_Picture1(), ties, kPalGreen, 0);
}

void ClmFigure_Draw(ClmFig& m, ClmSheetEnv& env, int32_t colour)
{
    const ClmPage& page = env.page;
    if (isWallMark(m.ClmName)) {
        WcFigure_Draw(m, env, colour);
        return;
    }
    if (!isOrdinaryMark(m.ClmName))
        return;
    const bool sheet = qrt95::Canvas_Picture2Visible();
    vbui::Surface& p1 = qrt95::Canvas_Picture1();
    const double cx = m.ClmCenX, cy = m.ClmCenY, W = page.CardWidth, H = page.CardHeight;
    const float* fit = qrt95::formState().ScrnFit;
    const float listRitu = qrt95::listView().ListRitu;

    if (sheet) {
        vbui::Surface& p2 = qrt95::Canvas_Picture2();
        const double h = p2.TextHeight(QStringLiteral("A"));
        const double x1 = cx - W / 2 + 100, y1 = cy - H / 4 - 100 - std::fabs(h);
        const double x2 = cx + W / 2 - 100, y2 = cy + H / 4 + 100;
        // Both fields are filled before anything else is drawn, since a later fill would cover the
        // figure. They reach below the quarter-card line to take in the caption's place.
        p2.Line(x1, y1 + 15, x2, y2, kPalNavy, vbui::LineBox::BF);
        p1.Line(x1, y1 + 25, x2, y2, kPalBlack, vbui::LineBox::BF);
    }
    const bool round = m.EnClmFlag != 0;
    float xc = 0, yc = 0, r = 0;
    if (round) {
        // This also supplies xc, yc and r, which the hoop circles of both passes use, so it has to
        // come before them.
        qrt95::ColumnQuad_Draw(1, m.X1, m.Y1, m.X2, m.Y2, colour, xc, yc, r);
        if (sheet)
            qrt95::ColumnQuad_DrawPic(1, m.X1, m.Y1, m.X2, m.Y2, kPalOlive, xc, yc, r);
    }
    // A round column shows its straight edges too, in another line style than those of a
    // straight-sided one.
    const int16_t style = round ? 2 : 0;
    const QVector<FigLine> edges = outlineEdges(m);
    ClmLines_Draw(p1, edges, colour, style);
    if (sheet)
        ClmLines_Draw(qrt95::Canvas_Picture2(), edges, kPalOlive, style);

    if (sheet) {
        if (m.DHPtyp == QLatin1String("+"))
            ClmDHPPlus_Draw(m, colour);
        else if (m.DHPtyp == QLatin1String("*"))
            ClmDHPCross_Draw(m, colour);
        else if (m.DHPtyp.contains(QStringLiteral("diaVH")))
            diamondCountsLegs(m);
        if (round) {
            // The hoop runs 50 inside the column's face: a radius of 400 gives a hoop of 350.
            if (isPlainHoop(m.HPtyp))
                ClmCircle_Draw(qrt95::Canvas_Picture2(), xc, yc, r - 50, kPalGrey);
        } else if (m.HPtyp == QStringLiteral("通常") || m.HPtyp == QStringLiteral("ｽﾊﾟｲﾗﾙ") ||
                   m.HPtyp == QStringLiteral("スパイラル")) {
            // Whole names are compared above, not isPlainHoop, because 中子入ｽﾊﾟｲﾗﾙ draws its part
            // hoops in its own branch below and would otherwise get them twice in this pass.
            partHoops(m, kPalGrey);
        }
        if (isCountHoop(m.HPtyp)) {
            countLegs(m, false);
            if (bothCountsAbove1(m))
                partHoops(m, kPalGrey);
        }
        if (m.HPtyp == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ")) {
            countLegs(m, true);
            partHoops(m, colour);
        }
        // If the product is 0, caption keeps the size the sheet already has.
        caption(qrt95::Canvas_Picture2(), m, page, kPalYellow, fit[2] * listRitu);
        sheetDimensions(m, page);
    }

    // the card pass
    if (m.DHPtyp == QLatin1String("+"))
        ClmDHPPlus_Draw(m, colour);
    else if (m.DHPtyp == QLatin1String("*"))
        ClmDHPCross_Draw(m, colour);
    // No diamond type is asked for here: the counts alone decide, and empty ones draw nothing.
    diamondCountsLegs(m);
    if (round) {
        if (isPlainHoop(m.HPtyp))
            ClmCircle_Draw(p1, xc, yc, r - 50, kPalGrey);
    } else if (bothCountsAbove1(m) && isPlainHoop(m.HPtyp)) {
        // The card asks more than the sheet does: a straight-sided column gets its plain hoops
        // only with both leg counts above 1.
        partHoops(m, kPalGrey);
    }
    if (isCountHoop(m.HPtyp)) {
        countLegs(m, false);
        if (bothCountsAbove1(m))
            partHoops(m, colour);
    }
    if (m.HPtyp == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ")) {
        countLegs(m, true);
        partHoops(m, colour);
    }
    caption(p1, m, page, colour, fit[3]);
}

} // namespace clm
