/*
 * Computes the geometry of an opening's figure from its outline: the closed path, the dimension
 * lines with their text points, the bars with their label points and the break marks. The geometry
 * functions return plain values and draw nothing, so the sheet and the cards place their own texts
 * on the same shapes; only the outline and the break marks are added to a figure here. Coordinates
 * are page units with y up, and the edges L, R, B and T come from the outline.
 */
#include "lists/door/door_fig_pieces.h"

namespace lists {

std::vector<QPointF> DoorOutline_Path(const DoorOutline& o, const QString& type)
{
    const double L = o.L(), R = o.R(), B = o.B(), T = o.T();
    // The notch is cut from the lower right corner. With edges at -1000 and 1000 and a notch of
    // 1000 by 1000, the path turns in at (1000, 0), reaches (0, 0) and goes down to (0, -1000).
    if (type == QStringLiteral("2"))
        return {{L, B}, {L, T}, {R, T}, {R, B + o.dhR}, {R - o.dwR, B + o.dhR}, {R - o.dwR, B}, {L, B}};
    if (type == QStringLiteral("3"))
        return {{L, B + o.dhL},          {L, T},          {R, T},          {R, B + o.dhR},         {R - o.dwR, B + o.dhR},
                {R - o.dwR, B},          {L + o.dwL, B},  {L + o.dwL, B + o.dhL}, {L, B + o.dhL}};
    return {{L, B}, {R, B}, {R, T}, {L, T}, {L, B}};
}

void DoorOutline_Draw(ListFigure& f, const DoorOutline& o, const QString& type, int colour)
{
    const std::vector<QPointF> p = DoorOutline_Path(o, type);
    // Stops one point early, since each stroke needs the next point; the path ends on its first
    // point, so the outline still closes.
    for (size_t i = 0; i + 1 < p.size(); ++i)
        ListFigLine_Add(f, p[i].x(), p[i].y(), p[i + 1].x(), p[i + 1].y(), colour);
}

QString DoorDim_Label(DoorDim d)
{
    // Indexed by the enum's value, so the names must stand in DoorDim's order.
    static const char* const n[] = {"LblmaxW", "LblmaxH", "LblwR", "LblhR", "LblwL", "LblhL"};
    return QString::fromLatin1(n[int(d)]);
}

DoorDimGeom DoorDim_Geom(DoorDim d, const DoorOutline& o, double cw, double ch, double w, double h)
{
    const double L = o.L(), R = o.R(), B = o.B(), T = o.T(), cx = o.cx, cy = o.cy;
    DoorDimGeom g;
    switch (d) {
    case DoorDim::maxW: {
        // One text height below the card's top edge, which leaves half a height free above the
        // centred text.
        const double y = cy + ch / 2 - h;
        g.lines = {{L - 100, y, R + 100, y}, {L, y - 500, L, y + 100}, {R, y - 500, R, y + 100}};
        g.at = {cx, y};
        break;
    }
    case DoorDim::maxH: {
        // The text's left side ends up 150 inside the card's left edge, whatever its width,
        // because the text point adds 150 to this x.
        const double x = cx - cw / 2 + w / 2;
        g.lines = {{x + 50, T, x + 550, T}, {x + 50, B, x + 550, B}, {x + 150, T + 100, x + 150, B - 100}};
        g.at = {x + 150, cy};
        break;
    }
    case DoorDim::wR: {
        // Measured from the card's bottom edge, leaving room for the heading there. The wL case
        // uses the same height, so both notch widths line up when their texts are equally high.
        const double y = cy - ch / 2 + 2.5 * h;
        g.lines = {{R + 100, y, R - o.dwR - 100, y}, {R, y - 100, R, y + 400}, {R - o.dwR, y - 100, R - o.dwR, y + 400}};
        g.at = {R - o.dwR / 2, y};
        break;
    }
    case DoorDim::hR: {
        // Measured from the card's right edge by the text's width, so a wider text moves the whole
        // dimension inward.
        const double x = cx + cw / 2 - w;
        g.lines = {{x, B + o.dhR + 100, x, B - 100}, {x + 100, B + o.dhR, x - 400, B + o.dhR}, {x + 100, B, x - 400, B}};
        g.at = {x, B + o.dhR / 2};
        break;
    }
    case DoorDim::wL: {
        const double y = cy - ch / 2 + 2.5 * h;
        g.lines = {{L - 100, y, L + o.dwL + 100, y}, {L, y - 100, L, y + 400}, {L + o.dwL, y - 100, L + o.dwL, y + 400}};
        g.at = {L + o.dwL / 2, y};
        break;
    }
    case DoorDim::hL: {
        // One and a half text widths in, because the total height already stands at the card's
        // left edge.
        const double x = cx - cw / 2 + 1.5 * w;
        g.lines = {{x, B + o.dhL + 100, x, B - 100}, {x - 100, B + o.dhL, x + 400, B + o.dhL}, {x - 100, B, x + 400, B}};
        g.at = {x, B + o.dhL / 2};
        break;
    }
    }
    return g;
}

namespace {

DoorBarGeom straight(double x1, double y1, double x2, double y2, double ax, double ay)
{
    DoorBarGeom g;
    g.strokes = {{x1, y1, x2, y2}};
    // Sheet and card share one point unless the caller moves cardAt, as RH1 does.
    g.anchor = g.cardAt = {ax, ay};
    return g;
}

// Two strokes of 500 by 500 from P, the first towards (sx, sy), the other the opposite way.
DoorBarGeom corner(double px, double py, double sx, double sy, DoorBarLayout l)
{
    DoorBarGeom g;
    // Both strokes lie on one diagonal, so opposite signs give the same line. From (L - 100, B -
    // 100) with (-1, 1) it runs from (L - 600, B + 400) to (L + 400, B - 600), crossing in front
    // of the corner.
    g.strokes = {{px, py, px + 500 * sx, py + 500 * sy}, {px, py, px - 500 * sx, py - 500 * sy}};
    g.anchor = g.cardAt = {px, py};
    g.layout = l;
    return g;
}

} // namespace

DoorBarGeom DoorBar_Geom(const DoorBarPos& p, const DoorOutline& o)
{
    const double L = o.L(), R = o.R(), B = o.B(), T = o.T(), cx = o.cx, cy = o.cy;
    const QLatin1String k(p.key);
    using Lo = DoorBarLayout;
    // Bars run 100 off the outline and pass the corner by 500 at each free end. The labels stand
    // at the middle of the edge they follow.
    if (k == QLatin1String("LV"))
        return straight(L - 100, B - 500, L - 100, T + 500, L - 100, cy);
    if (k == QLatin1String("HU"))
        return straight(L - 500, T + 100, R + 500, T + 100, cx, T + 100);
    if (k == QLatin1String("RV"))
        return straight(R + 100, B - 500, R + 100, T + 500, R + 100, cy);
    if (k == QLatin1String("HD"))
        return straight(L - 500, B - 100, R + 500, B - 100, cx, B - 100);
    // Follows only the part of the left side above the notch, so half the notch height is added to
    // find its middle.
    if (k == QLatin1String("LV1"))
        return straight(L - 100, T + 500, L - 100, B + o.dhL - 500, L - 100, cy + o.dhL / 2);
    // Starts at the notch's inner corner, at the same point as LH1, and runs down without passing
    // that corner. The 600 at the other end is the 100 offset and the 500 beyond it. RV2 and RH1
    // meet in the same way on the right.
    if (k == QLatin1String("LV2"))
        return straight(L + o.dwL - 100, B + o.dhL - 100, L + o.dwL - 100, B - 600, L + o.dwL - 100, B + o.dhL / 2);
    if (k == QLatin1String("RV1"))
        return straight(R + 100, T + 500, R + 100, B + o.dhR - 500, R + 100, cy + o.dhR / 2);
    if (k == QLatin1String("RV2"))
        return straight(R - o.dwR + 100, B + o.dhR - 100, R - o.dwR + 100, B - 600, R - o.dwR + 100, B + o.dhR / 2);
    if (k == QLatin1String("RH1")) {
        // the sheet's labels stand a further 100 to the right
        DoorBarGeom g = straight(R - o.dwR + 100, B + o.dhR - 100, R + 600, B + o.dhR - 100, R - o.dwR / 2 + 100,
                                 B + o.dhR - 100);
        g.cardAt.setX(R - o.dwR / 2);
        return g;
    }
    if (k == QLatin1String("LH1"))
        return straight(L + o.dwL - 100, B + o.dhL - 100, L - 600, B + o.dhL - 100, L + o.dwL / 2, B + o.dhL - 100);
    if (k == QLatin1String("RH2"))
        return straight(L - 500, B - 100, R - o.dwR + 500, B - 100, cx - o.dwR / 2, B - 100);
    // The bottom edge left between two notches has its middle moved by half their difference:
    // notches of 1000 on the left and 600 on the right move it 200 to the right.
    if (k == QLatin1String("RH3"))
        return straight(L + o.dwL - 500, B - 100, R - o.dwR + 500, B - 100, cx + o.dwL / 2 - o.dwR / 2, B - 100);
    if (k == QLatin1String("BYLD"))
        return corner(L - 100, B - 100, -1, 1, Lo::LeftBelow);
    if (k == QLatin1String("BYLU"))
        return corner(L - 100, T + 100, 1, 1, Lo::LeftAbove);
    if (k == QLatin1String("BYRU"))
        return corner(R + 100, T + 100, -1, 1, Lo::RightAbove);
    if (k == QLatin1String("BYRD"))
        return corner(R + 100, B - 100, 1, 1, Lo::RightBelow);
    if (k == QLatin1String("BYR1"))
        return corner(R + 100, B + o.dhR - 100, 1, 1, Lo::RightBelow);
    // Signs opposite to BYLD's, yet the same slope; only the order of the two strokes differs.
    if (k == QLatin1String("BYL1"))
        return corner(L - 100, B + o.dhL - 100, 1, -1, Lo::LeftBelow);
    if (k == QLatin1String("BYRD3"))
        return corner(R - o.dwR + 100, B - 100, 1, 1, Lo::RightBelow);
    // Every key without a branch above lands here, so a new position needs its own branch or it is
    // drawn as BYLD3.
    return corner(L + o.dwL - 100, B - 100, -1, 1, Lo::LeftBelow);   // BYLD3
}

QPointF DoorBar_CornerCentre(DoorBarLayout l, const QPointF& a, double w, double h)
{
    // Valid for corner layouts only, as Straight would be treated as left and below; cardBar tests
    // for that first. RightAbove at (0, 0) with a text of 600 by 300 gives (400, 250), leaving 100
    // free both ways.
    const double sx = l == DoorBarLayout::RightAbove || l == DoorBarLayout::RightBelow ? 1 : -1;
    const double sy = l == DoorBarLayout::LeftAbove || l == DoorBarLayout::RightAbove ? 1 : -1;
    return {a.x() + sx * (w / 2 + 100), a.y() + sy * (h / 2 + 100)};
}

void DoorBreakMarks_Draw(ListFigure& f, const DoorOutline& o, bool width, bool height, int colour)
{
    const double L = o.L(), R = o.R(), B = o.B(), T = o.T(), cx = o.cx, cy = o.cy;
    if (width) {
        // The break sits a quarter of the width from the left: with L at -2750 and W at 5500 the
        // pair stands at -1475 and -1275.
        const double xb = L + o.W / 4;
        for (double x : {xb - 100, xb + 100}) {
            ListFigLine_Add(f, x, B - 200, x, T + 200, colour);
            // Four points give three strokes, a zigzag that leaves the line by 200 to either side
            // and returns to it.
            const double p[4][2] = {{x, cy - 400}, {x - 200, cy - 200}, {x + 200, cy + 200}, {x, cy + 400}};
            for (int i = 0; i < 3; ++i)
                ListFigLine_Add(f, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], colour);
        }
    }
    if (height) {
        // The same quarter, measured down from the top: with T at 1750 and H at 3500 the pair
        // stands at 975 and 775.
        const double yb = T - o.H / 4;
        for (double y : {yb + 100, yb - 100}) {
            ListFigLine_Add(f, L - 200, y, R + 200, y, colour);
            const double p[4][2] = {{cx - 400, y}, {cx - 200, y + 200}, {cx + 200, y - 200}, {cx + 400, y}};
            for (int i = 0; i < 3; ++i)
                ListFigLine_Add(f, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], colour);
        }
    }
}

} // namespace lists
