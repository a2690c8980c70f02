/*
 * Places the inner legs of a hoop between the sides of the section's outline offset by 50, and
 * draws or prints them. The count text becomes a number, the number becomes positions across the
 * box, and each position becomes a line over the box's full height or width. Drawing and printing
 * share this path and differ in canvas, colour and whether the offset outline is drawn.
 */
#include "lists/column/clm_fig_legs.h"
#include "lists/column/clm_fig_column.h"

#include "shared/model/geom/geom_polygon.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"

#include <cmath>

namespace clm {

namespace {

struct HoopBox {
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
};

// The outline 50 inside, drawn in the colour unless it is the no-draw colour; its box.
HoopBox hoopBox(ClmFig& m, int32_t colour)
{
    HoopBox b;
    if (m.EdgeSu < 1)
        return b;
    // Edge starts are enough for the box, since in a closed outline each edge ends where the next
    // one starts.
    for (const qrt95::LineArc& e : qrt95::Polygon_Offset(1, m.EdgeSu, 50, colour, 0, m.X1, m.Y1, m.R, m.X2, m.Y2)) {
        b.xmin = std::min(b.xmin, e.x1);
        b.xmax = std::max(b.xmax, e.x1);
        b.ymin = std::min(b.ymin, e.y1);
        b.ymax = std::max(b.ymax, e.y1);
    }
    return b;
}

// The first letter of kind gives the direction, and anything after it, as in "Vdia", marks a
// diamond hoop.
QVector<HoopLeg> legsOver(const QString& kind, const QString& count, const ClmFig& m, const HoopBox& b)
{
    QVector<HoopLeg> legs;
    const QString first = kind.left(1);
    const bool vertical = first == QLatin1String("V");
    if (!vertical && first != QLatin1String("H"))
        return legs;
    const bool diamond = kind.size() > 1;
    const int n = legCount(count);
    if (vertical) {
        for (double x : legPositions(diamond, n, b.xmin, b.xmax, m.ClmCenX))
            legs.append({x, b.ymin, x, b.ymax});
    } else {
        for (double y : legPositions(diamond, n, b.ymin, b.ymax, m.ClmCenY))
            legs.append({b.xmin, y, b.xmax, y});
    }
    return legs;
}

QVector<FigLine> asLines(const QVector<HoopLeg>& legs)
{
    QVector<FigLine> lines;
    for (const HoopLeg& l : legs)
        lines.append({l.x1, l.y1, l.x2, l.y2});
    return lines;
}

} // namespace

int legCount(const QString& count)
{
    const double v = textValue(count);
    if (!std::isfinite(v) || v > 30000 || v < -30000)
        return 0;
    // Halves go to the even number under the default rounding, so "2.5" gives 2 and "3.5" gives 4.
    return int(std::nearbyint(v));
}

// Between 0 and 900 a count of 4 gives 0, 900, 300 and 600, the outer legs first. As a diamond it
// gives only the inner two, moved by 30: 330 and 630. A diamond of exactly 2 keeps the outer pair,
// at 30 and 930.
QVector<double> legPositions(bool diamond, int n, double low, double high, double centre)
{
    QVector<double> at;
    const double shift = diamond ? 30 : 0;
    if (n <= 0)
        return at;
    if (n == 1) {
        at.append(centre + shift);
        return at;
    }
    if (!diamond) {
        at.append(low);
        at.append(high);
    } else if (n == 2) {
        at.append(low + shift);
        at.append(high + shift);
        return at;
    }
    // n is at least 2 here, so the divisor is never 0.
    const double pitch = std::fabs(high - low) / (n - 1);
    for (int k = 1; k <= n - 2; ++k)
        at.append(low + k * pitch + shift);
    return at;
}

QVector<HoopLeg> hoopLegs(const QString& kind, const QString& count, ClmFig& m)
{
    return legsOver(kind, count, m, hoopBox(m, kNoDraw));
}

void ClmHoopLegs_Draw(const QString& kind, const QString& count, ClmFig& m, int32_t colour)
{
    // The offset outline is drawn in black as a side effect of finding the box, before the legs go
    // over it.
    const HoopBox b = hoopBox(m, kPalBlack);
    const QVector<FigLine> legs = asLines(legsOver(kind, count, m, b));
    if (qrt95::Canvas_Picture2Visible())
        ClmLines_Draw(qrt95::Canvas_Picture2(), legs, colour, 0);
    ClmLines_Draw(qrt95::Canvas_Picture1(), legs, colour, 0);
}

void ClmHoopLegs_Print(const QString& kind, const QString& count, ClmFig& m, int32_t)
{
    const bool diamond = kind.size() > 1;
    // hoopLegs finds the box with kNoDraw, so only the legs reach the paper.
    ClmLines_Draw(qrt95::Canvas_Printer(), asLines(hoopLegs(kind, count, m)), diamond ? kPalGrey : kPalBlack,
                  diamond ? 2 : 0, qrt95::Print_PenPixels(1));
}

} // namespace clm
