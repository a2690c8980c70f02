#pragma once
// Ground beams for the tests of the ground-beam calculation.
#include "shared/model/jobfiles/beam_file.h"

#include <QString>

namespace kisotest {

// A straight beam w wide from (x1, y) to (x2, y).
inline qrt95::BeamRec straight(const QString& name, float x1, float x2, float y = 5000, int16_t w = 450)
{
    qrt95::BeamRec b;
    b.BemName = name;
    b.BemHaba = w;
    b.Sin = {x1, y, 0, x2, y};
    b.A = {x1, y - w / 2.f, 0, x2, y - w / 2.f};
    b.B = {x1, y + w / 2.f, 0, x2, y + w / 2.f};
    return b;
}

} // namespace kisotest
