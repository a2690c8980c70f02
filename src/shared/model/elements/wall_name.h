#pragma once
// What a wall's attribute text (its name on the plan) says: "A150H1200" is a wall of the
// variant A, 150 thick, 1200 high. Every reader of the wall name takes the height by this one
// rule: the number that follows the first capital "H". A small "h" marks nothing; the
// attribute entry never writes one.
#include <QString>

namespace qrt95 {

// The text carries the height mark: a capital "H".
bool WallName_HasHeightMark(const QString& name);

// The height in mm: the leading number of the (at most ten) characters after the first capital
// "H"; 0 without the mark or without a number after it; a number too large to hold raises
// vb::Error 6 (the wall calculation stops on it).
double WallName_Height(const QString& name);
// The same for a window: a number too large to hold is no height, 0.
double WallName_StoredHeight(const QString& name);

} // namespace qrt95
