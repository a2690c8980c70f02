/*
 * Decides whether two beams can share a rounded corner, which radii are allowed, and applies the
 * rounding. The bound travels as text, so the radius is tested against the very number the prompt
 * shows.
 */
#include "plan/beam/model/beam_round.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

double fullLength(const LineArc& c) { return std::hypot(double(c.x2) - c.x1, double(c.y2) - c.y1); }

} // namespace

bool BemEnko_SecondOk(const LineArc& c1, int16_t w1, const LineArc& c2, int16_t w2)
{
    return w1 == w2 && c1.R == 0 && c2.R == 0 && Corner_Crossing(c1, c2).has_value();
}

QString BemEnko_HankeiMax(const LineArc& c1, const LineArc& c2, int16_t width)
{
    // Lengths 3000 and 2000 with width 300 give 2000 - 150 = 1850.
    return vb::NumText(std::min(fullLength(c1), fullLength(c2)) - double(width) / 2);
}

QString BemEnko_Prompt(const QString& bound)
{
    return QStringLiteral(" 半径を入力して下さい。( ") + bound + QStringLiteral("以内 )");
}

bool BemEnko_RadiusOk(float R, const QString& bound, int16_t width)
{
    return !(R > qrt95::Stored_Number(bound) || R < 150) && R > float(width) / 2;
}

bool BemEnko_Round(CornerMember& b1, CornerMember& b2, int16_t width, float p1x, float p1y, float p2x, float p2y,
                   float R, CornerMember& arc)
{
    // Work on copies, so a refusal leaves both beams as they were.
    CornerMember m1 = b1, m2 = b2;
    LineArc centre;
    if (!Corner_Round(m1, m2, p1x, p1y, p2x, p2y, R, centre))
        return false;
    b1 = m1;
    b2 = m2;
    arc.centre = arc.sideA = arc.sideB = centre;
    // R 500 and width 300 give side radii 650 and 350.
    arc.sideA.R = R + float(width) / 2;
    arc.sideB.R = R - float(width) / 2;
    return true;
}

} // namespace plan
