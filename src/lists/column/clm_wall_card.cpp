/*
 * Draws a wall column on the index card, the open sheet or the printer. WcFigure_Draw takes the
 * sheet whenever Picture2 is visible and the index page otherwise, and lays down the grid lines
 * first, then the heading and the outline; the sheet also gets the section figure. The grid lines
 * are cut in plan coordinates by wallGridPieces and moved onto the card before WcGridLine_Draw
 * sees them. WcFigure_Print follows the same path on paper, without grid lines.
 */
#include "lists/column/clm_wall_card.h"

#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_font.h"
#include "lists/column/clm_wall_section.h"
#include "platform/ui/surface.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_print.h"

#include <cmath>

namespace clm {

namespace {

using qrt95::kKindArc;
using qrt95::kKindLine;

struct Box {
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
};

// Only the start points of the edges are measured. In a closed outline these are all its corners.
Box outlineBox(const ClmFig& m)
{
    Box b;
    const auto bounds = qrt95::Bounds_MinMax(1, m.EdgeSu, m.X1, m.Y1);
    b.xmin = bounds.minX;
    b.xmax = bounds.maxX;
    b.ymin = bounds.minY;
    b.ymax = bounds.maxY;
    return b;
}

// The end that carries the ball: the upper end of a vertical piece, else the left one.
void ballEnd(const GridPiece& p, bool& has, float& ex, float& ey)
{
    has = true;
    // Truncation lets a piece count as vertical while its ends differ by less than 1 in x, so
    // 1000.6 against 1000 still does. If the y values are equal too, the piece has no direction
    // and gets no ball.
    if (std::trunc(p.x1 - p.x2) == 0) {
        if (p.y1 > p.y2) {
            ex = p.x1;
            ey = p.y1;
        } else if (p.y1 < p.y2) {
            ex = p.x2;
            ey = p.y2;
        } else {
            has = false;
        }
        return;
    }
    const bool p1 = p.x1 < p.x2;
    ex = p1 ? p.x1 : p.x2;
    ey = p1 ? p.y1 : p.y2;
}

} // namespace

QString wallHeading(const QString& kaiName, const QString& clmName)
{
    // Without a plus sign the whole name is kept: "C1+W2" on floor 3 gives "<3階>C1", and "C1"
    // gives the same.
    const int plus = clmName.indexOf(QLatin1Char('+'));
    return QStringLiteral("<") + kaiName + QStringLiteral("階>") + (plus >= 0 ? clmName.left(plus) : clmName);
}

// Cuts each grid line at the column's plan box grown by 200 and keeps at most one piece of it,
// which is enough because a straight line passes through a rectangle only once.
QVector<GridPiece> wallGridPieces(const ClmFig& m, const QVector<FigGridLine>& grid)
{
    QVector<GridPiece> out;
    if (m.EdgeSu < 1)
        return out;
    float pxmin = 1000000, pxmax = -1000000, pymin = 1000000, pymax = -1000000;
    for (int e = 1; e <= m.EdgeSu; ++e) {
        pxmin = std::min(pxmin, m.PlanX1(e));
        pxmax = std::max(pxmax, m.PlanX1(e));
        pymin = std::min(pymin, m.PlanY1(e));
        pymax = std::max(pymax, m.PlanY1(e));
    }
    // The way from plan to card, taken from the first outline point and used for every piece. A
    // corner at 1200 in plan and 5200 on the card gives dx = 4000.
    const float dx = m.X1(1, 1) - m.PlanX1(1), dy = m.Y1(1, 1) - m.PlanY1(1);
    // The fifth corner repeats the first, so that side e can run from corner e - 1 to corner e and
    // the fourth side closes the box.
    const float fx[5] = {pxmin - 200, pxmax + 200, pxmax + 200, pxmin - 200, pxmin - 200};
    const float fy[5] = {pymin - 200, pymin - 200, pymax + 200, pymax + 200, pymin - 200};
    vb::Array2<float> F1(1, 4), G1(1, 4), FR(1, 4), F2(1, 4), G2(1, 4);
    for (int e = 1; e <= 4; ++e) {
        F1(1, e) = fx[e - 1];
        G1(1, e) = fy[e - 1];
        F2(1, e) = fx[e];
        G2(1, e) = fy[e];
    }
    const float cx = (pxmin + pxmax) / 2, cy = (pymin + pymax) / 2;
    auto inside = [&](float x, float y) {
        return qrt95::Point_InPolygon({x, y}, 1, 4, F1, G1, FR, F2, G2);
    };
    for (const FigGridLine& g : grid) {
        const qrt95::LineArc& e = g.e;
        if (e.R != 0 || e.y2 == 0)
            continue;
        // Room for 8 is ample: at most four crossings and the line's two ends are entered.
        vb::Array1<float> X(8), Y(8), K(8);
        int16_t n = 0;
        for (int k = 1; k <= 4; ++k) {
            int16_t count = 0;
            float x = 0, y = 0;
            // An intersection that throws counts as no crossing, and the remaining sides are still
            // tried.
            try {
                const auto cross = qrt95::Element_Intersect({cx, cy}, 1, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2},
                                                            qrt95::LineArc{F1(1, k), G1(1, k), 0, F2(1, k), G2(1, k)});
                count = cross.count;
                x = cross.at.x;
                y = cross.at.y;
            } catch (...) {
                count = 0;
            }
            if (count > 0) {
                ++n;
                X(n) = x;
                Y(n) = y;
            }
        }
        if (n > 0) {
            // The line's own ends join the crossings, so that a line ending inside the box also
            // yields a piece. Ordered by distance from the start, the points bound intervals, and
            // the first with its middle inside is kept: for 0, 3000, 5000 and 10000 with the box
            // from 3000 to 5000, the middle 1500 is outside and 4000 inside.
            X(n + 1) = e.x1;
            Y(n + 1) = e.y1;
            X(n + 2) = e.x2;
            Y(n + 2) = e.y2;
            n += 2;
            for (int k = 1; k <= n; ++k)
                K(k) = std::hypot(X(k) - e.x1, Y(k) - e.y1);
            qrt95::Points_Order(n, X, Y, K);
            for (int k = 1; k < n; ++k) {
                const float mx = (X(k) + X(k + 1)) / 2, my = (Y(k) + Y(k + 1)) / 2;
                if (inside(mx, my)) {
                    out.append({mx + dx, my + dy, X(k) + dx, Y(k) + dy, X(k + 1) + dx, Y(k + 1) + dy, g.name});
                    break;
                }
            }
        } else if (inside(e.x1, e.y1) && inside(e.x2, e.y2)) {
            out.append({(e.x1 + e.x2) / 2 + dx, (e.y1 + e.y2) / 2 + dy, e.x1 + dx, e.y1 + dy, e.x2 + dx, e.y2 + dy,
                        g.name});
        }
    }
    return out;
}

void WcGridLine_Draw(int16_t flag, const GridPiece& p)
{
    const bool sheet = qrt95::Canvas_Picture2Visible();
    vbui::Surface& s = sheet ? qrt95::Canvas_Picture2() : qrt95::Canvas_Picture1();
    const int32_t segColour = flag ? kPalMaroon : (sheet ? kPalNavy : kPalBlack);
    ClmLines_Draw(s, {{p.x1, p.y1, p.x2, p.y2}}, segColour, 0);
    s.setFontName(kScreenFont);
    setFontSizeIfUsable(s, qrt95::formState().ScrnFit[11]);
    const double q = s.TextWidth(QStringLiteral("?"));
    // The ball's centre lies d beyond the end of the piece. On the index page the circle has
    // radius d / 2, which leaves a gap of d / 2 between line and circle.
    const float d = float(sheet ? 1.25 * q : 1.25 * q / 2);
    bool has = false;
    float ex = 0, ey = 0;
    ballEnd(p, has, ex, ey);
    if (!has || p.name.isEmpty())
        return;
    float vx = 0, vy = 0;
    // Points from the piece's middle through its end, hence away from the column. An upper end at
    // (5000, 8000) with d = 300 puts the ball at (5000, 8300).
    const auto v = qrt95::Unit_Vector({p.refX, p.refY}, {ex, ey}, d);
    vx = v.x;
    vy = v.y;
    const float bx = ex + vx, by = ey + vy;
    if (sheet) {
        qrt95::Ball_Draw_Pic(bx, by, p.name, flag ? 14 : 0);
    } else {
        qrt95::Label_Text_Draw(bx, by, p.name, 10, flag ? kPalYellow : kPalBlack);
        ClmCircle_Draw(qrt95::Canvas_Picture1(), bx, by, d / 2, flag ? kPalOlive : kPalBlack);
    }
}

void WcGridLines_Draw(int16_t flag, const ClmFig& m, const ClmPage& page)
{
    for (const GridPiece& p : wallGridPieces(m, page.grid))
        WcGridLine_Draw(flag, p);
}

void WcFigure_Draw(ClmFig& m, ClmSheetEnv& env, int32_t colour)
{
    if (!isWallMark(m.ClmName))
        return;
    const int16_t flag = colour > 0 ? 1 : 0;
    const Box b = outlineBox(m);
    const float cx = (b.xmin + b.xmax) / 2, cy = (b.ymin + b.ymax) / 2;
    WcGridLines_Draw(flag, m, env.page);
    const QString heading = wallHeading(env.page.KaiName, m.ClmName);
    const bool sheet = qrt95::Canvas_Picture2Visible();
    const float* fit = qrt95::formState().ScrnFit;
    if (!sheet) {
        vbui::Surface& p1 = qrt95::Canvas_Picture1();
        // Drawn whatever the colour argument is, and black only when DoneFlag is 2. A card width
        // of 4333 gives a radius of about 1666.
        ClmCircle_Draw(p1, cx, cy, env.page.CardWidth / 2 - 500, m.DoneFlag == 2 ? kPalBlack : kPureRed);
        p1.setFontName(kScreenFont);
        setFontSizeIfUsable(p1, fit[4] * sheetViewRitu());
        ClmText_Draw(p1, heading, cx - p1.TextWidth(heading) / 2, b.ymin + p1.TextHeight(heading),
                     colour > 0 ? kPalYellow : colour);
        // Available again on the index page; ClmSheet_Redraw disables this menu while the sheet is
        // open.
        if (env.window)
            env.window->setControlEnabled(QStringLiteral("mnuWClayOut"), true);
    } else {
        vbui::Surface& p2 = qrt95::Canvas_Picture2();
        p2.setFontName(kScreenFont);
        setFontSizeIfUsable(p2, fit[11]);
        // Puts the heading one text height above the sheet's lower edge. This takes cy for the
        // middle of the sheet, which holds because sheetPlacement centres a wall column's scale on
        // its box.
        ClmText_Draw(p2, heading, cx - p2.TextWidth(heading) / 2,
                     cy - std::fabs(p2.ScaleHeight()) / 2 + std::fabs(p2.TextHeight(heading)),
                     colour > 0 ? kPalYellow : kPalNavy);
    }
    ClmLines_Draw(sheet ? qrt95::Canvas_Picture2() : qrt95::Canvas_Picture1(), outlineEdges(m), sheet ? kPalOlive : colour, 0);
    if (sheet)
        WcSection_Draw(m, env);
}

// Paper has no separate detail sheet, so the section is printed with every wall mark. The colour
// argument is not used.
void WcFigure_Print(ClmFig& m, ClmSheetEnv& env, int32_t)
{
    if (!isWallMark(m.ClmName))
        return;
    const Box b = outlineBox(m);
    const float cx = (b.xmin + b.xmax) / 2, cy = (b.ymin + b.ymax) / 2;
    const QString heading = wallHeading(env.page.KaiName, m.ClmName);
    vbui::Surface& pr = qrt95::Canvas_Printer();
    ClmCircle_Draw(pr, cx, cy, env.page.CardWidth / 2 - 500, m.DoneFlag == 2 ? kPalBlack : kPureRed, qrt95::Print_PenPixels(1));
    pr.setFontName(kPaperFont);
    setFontSizeIfUsable(pr, qrt95::formState().ScrnFit[3] * sheetViewRitu());
    ClmText_Draw(pr, heading, cx - pr.TextWidth(heading) / 2, b.ymin + pr.TextHeight(heading), kPalBlack);
    ClmLines_Draw(pr, outlineEdges(m), kPalBlack, 0, qrt95::Print_PenPixels(1));
    WcSection_Print(m, env);
}

void WcFigures_DrawAll(QVector<ClmFig>& marks, ClmSheetEnv& env, int32_t colour)
{
    // The list may mix both kinds of column, since WcFigure_Draw returns at once for a mark that
    // is not a wall column.
    for (ClmFig& m : marks)
        WcFigure_Draw(m, env, colour);
}

} // namespace clm
