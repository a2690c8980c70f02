#pragma once
// Beam corner rounding (梁角丸め) without the window: the radius bound the prompt names, the
// radii taken, and the rounding, which cuts both straight beams back to the tangent points and
// gives the arc beam of the same width that joins them.
#include "shared/model/elements/corner_round.h"

#include <QString>
#include <cstdint>

namespace plan {

// Whether b2 may be the second beam after b1 (both straight): the same width, centre lines that
// cross as endless lines.
bool BemEnko_SecondOk(const qrt95::LineArc& c1, int16_t w1, const qrt95::LineArc& c2, int16_t w2);

// min(L1, L2) − w / 2 over the full lengths of the two centre lines, as plain decimal text.
QString BemEnko_HankeiMax(const qrt95::LineArc& c1, const qrt95::LineArc& c2, int16_t width);

// The prompt of the radius step.
QString BemEnko_Prompt(const QString& bound);

// A radius is taken from 150 up to the bound, and only above half the width (the inner face
// needs a radius).
bool BemEnko_RadiusOk(float R, const QString& bound, int16_t width);

// Rounds the corner: b1 and b2 picked at the feet p1, p2 on their centre lines; arc gets the arc
// beam's centre line and side lines (A outside at R + w / 2, B at R − w / 2). False, changing
// nothing, when the rounding has no corner to work on (see Corner_Round).
bool BemEnko_Round(qrt95::CornerMember& b1, qrt95::CornerMember& b2, int16_t width, float p1x, float p1y, float p2x,
                   float p2y, float R, qrt95::CornerMember& arc);

} // namespace plan
