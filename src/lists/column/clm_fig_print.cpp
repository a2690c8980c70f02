/*
 * Prints a column's section on the printer surface: outline, diamond ties and bars, hoops, the
 * hoop type as a caption, and dimensions. ClmFigure_Print chooses the parts from the mark's type
 * texts and counts, and passes wall marks on to WcFigure_Print. The geometry comes from functions
 * that work on the ClmFig, while the helpers here set colour, line style and pen width. The circle
 * of a round column is computed first because its hoop reuses the centre and radius.
 */
#include "lists/column/clm_fig_column.h"

#include "lists/column/clm_fig_legs.h"
#include "lists/column/clm_wall_card.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/grid/dim_build.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_print.h"

#include <cmath>

namespace clm {

namespace {

using qrt95::kKindArc;
using qrt95::kKindLine;

void printPartHoops(ClmFig& m)
{
    // Each hoop is a list of edges of which only the end points are taken, so every edge prints as
    // a straight line.
    for (const QVector<qrt95::LineArc>& hoop : partHoops(m, kNoDraw)) {
        QVector<FigLine> lines;
        for (const qrt95::LineArc& e : hoop)
            lines.append({e.x1, e.y1, e.x2, e.y2});
        ClmLines_Draw(qrt95::Canvas_Printer(), lines, kPalBlack, 2, qrt95::Print_PenPixels(1));
    }
}

void printCountLegs(ClmFig& m, const QString& v, const QString& h)
{
    // The counts come in as arguments, not from m, so that the caller can pass them raised by
    // plusTwo; a count of 0 prints no legs.
    if (textValue(v) > 0)
        ClmHoopLegs_Print(QStringLiteral("V"), v, m, 0);
    if (textValue(h) > 0)
        ClmHoopLegs_Print(QStringLiteral("H"), h, m, 0);
}

void printDimensions(ClmFig& m, const ClmPage& page)
{
    if (m.EdgeSu < 1)
        return;
    vbui::Surface& pr = qrt95::Canvas_Printer();
    for (const FigDimFoot& f : sectionDimensionFeet(m, page, kNoDraw)) {
        qrt95::GridDimension dim;
        const qrt95::SnpoTextLine t = qrt95::Snpo_Build(f.edge, f.fx, f.fy, dim);
        // The text place is written into the first point, so a dimension built without points has
        // to be skipped.
        if (dim.pts.isEmpty())
            continue;
        qrt95::GridDimPoint& p = dim.pts[0];
        // Half the printed width is needed to place the text around its middle; a width that is
        // not finite counts as 0 so that it cannot spoil the position.
        const double hw = pr.TextWidth(p.snp) / 2;
        const qrt95::SnpoTextPlace at = qrt95::SnpoText_Place({{t.ax, t.ay}, {t.bx, t.by}}, {t.mx, t.my}, {f.fx, f.fy},
                                                              {t.fx, t.fy}, std::isfinite(hw) ? hw : 0, 30);
        // Angle and position must be in the point before Dim_Print2 is called, since it receives
        // nothing but dim.
        p.mj_k = at.angle;
        p.mjx = at.at.x;
        p.mjy = at.at.y;
        qrt95::Dim_Print2(kKindLine, dim, kPalBlack);
    }
}

} // namespace

void ClmDHPPlus_Print(ClmFig& m)
{
    ClmLines_Draw(qrt95::Canvas_Printer(), plusDiamondTies(m), kPalGrey, 2, qrt95::Print_PenPixels(1));
}

void ClmDHPCross_Print(ClmFig& m)
{
    ClmLines_Draw(qrt95::Canvas_Printer(), crossDiamondTies(m), kPalGrey, 2, qrt95::Print_PenPixels(1));
}

void ClmFigure_Print(ClmFig& m, ClmSheetEnv& env, int32_t colour)
{
    if (isWallMark(m.ClmName))
        WcFigure_Print(m, env, colour);
    if (!isOrdinaryMark(m.ClmName))
        return;
    vbui::Surface& pr = qrt95::Canvas_Printer();
    const bool round = m.EnClmFlag == 1;
    // Filled for a round column only, and read further down only where round holds.
    float xc = 0, yc = 0, r = 0;
    if (round) {
        roundColumnCircle(m, xc, yc, r);
        ClmCircle_Draw(pr, xc, yc, r, colour, qrt95::Print_PenPixels(1));
    }
    // For a round column the circle is already drawn, and the polygon edges follow in line style 2
    // instead of 0.
    ClmLines_Draw(pr, outlineEdges(m), kPalBlack, round ? 2 : 0, qrt95::Print_PenPixels(1));
    if (m.DHPtyp == QLatin1String("+"))
        ClmDHPPlus_Print(m);
    else if (m.DHPtyp == QLatin1String("*"))
        ClmDHPCross_Print(m);
    // The test reads the stored count, not the plusTwo text, so a stored 0 prints no diamond bars.
    if (textValue(m.VdiaHon) > 0)
        ClmHoopLegs_Print(QStringLiteral("Vdia"), plusTwo(m.VdiaHon), m, 0);
    if (textValue(m.HdiaHon) > 0)
        ClmHoopLegs_Print(QStringLiteral("Hdia"), plusTwo(m.HdiaHon), m, 0);
    // Both counts must exceed 1: with 2 and 1 there are no part hoops.
    const bool above1 = qrt95::ListField_Count(m.VhoopHon) > 1 && qrt95::ListField_Count(m.HhoopHon) > 1;
    if (isPlainHoop(m.HPtyp)) {
        // The round hoop lies 50 inside the outline, so a radius of 400 gives 350; it takes the
        // place of the part hoops.
        if (round)
            ClmCircle_Draw(pr, xc, yc, r - 50, kPalBlack, qrt95::Print_PenPixels(1));
        else if (above1)
            printPartHoops(m);
    }
    if (isCountHoop(m.HPtyp)) {
        printCountLegs(m, m.VhoopHon, m.HhoopHon);
        if (above1)
            printPartHoops(m);
    }
    // This type prints its part hoops whatever above1 says, and its leg counts are raised before
    // printCountLegs tests them.
    if (m.HPtyp == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ")) {
        printCountLegs(m, plusTwo(m.VhoopHon), plusTwo(m.HhoopHon));
        printPartHoops(m);
    }
    const QString t = m.HPtyp + QStringLiteral("ﾌｰﾌﾟ");
    // Font and size have to be set before TextWidth, or the caption would be centred by the wrong
    // width. A size of 0 or less leaves the printer's size alone.
    pr.setFontName(kPaperFont);
    const float size = qrt95::formState().ScrnFit[1];
    if (size > 0)
        pr.setFontSize(size);
    ClmText_Draw(pr, t, m.ClmCenX - pr.TextWidth(t) / 2, m.ClmCenY - env.page.PrtCardHeight / 4 + 100, kPalBlack);
    printDimensions(m, env.page);
    pr.setForeColor(kPalBlack);
}

} // namespace clm
