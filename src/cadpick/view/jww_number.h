#pragma once
// The number form of the hand-over file: general decimal form with at most 15 significant digits,
// a point as decimal mark, an exponent form ("1E-05", "1E+15") below 1e-4 and from 1e15 on.
#include <QByteArray>

namespace cadpick {

// Room that one number takes at most.
inline constexpr int kCadzNumberMax = 32;

// Writes the number at `out` and returns the end; nothing for a value that is not finite (the
// hand-over never writes one).
char* Cadz_NumberTo(char* out, double v);
QByteArray Cadz_Number(double v);

}  // namespace cadpick
