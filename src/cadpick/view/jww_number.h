#pragma once
// The number form of the hand-over file: general decimal form with at most 15 significant digits,
// a point as decimal mark, an exponent form ("1E-05", "1E+15") below 1e-4 and from 1e15 on.
#include <QByteArray>

namespace cadpick {

// Empty for a value that is not finite (the hand-over never writes one).
QByteArray Cadz_Number(double v);

}  // namespace cadpick
