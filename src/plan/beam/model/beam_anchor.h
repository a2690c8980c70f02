#pragma once
// Mechanical anchorage (機械式定着) of beam ends and the reversal of a beam, without the window.
// An anchored end carries "ANC" at the end of its joint code; only an end whose code meets a
// column (a "C" or "c" in it) can carry it.
#include "shared/model/elements/corner_round.h"

#include <QString>

namespace plan {

inline const QString kAnchorSuffix = QStringLiteral("ANC");

enum class BemEnd { None, Start, End };

// The end a click means: the nearer one, less than 0.45 m from the click along the centre line
// (lengths in metres rounded to 0.01 m); None when both are that far or equally far.
BemEnd BemAnchor_End(const qrt95::LineArc& centre, float x, float y);

// Toggles the mark on the end's code: appended, or taken off when the code holds it. False,
// changing nothing, when the end meets no column.
bool BemAnchor_Toggle(QString& code);

// The click reverses the beam: its centre line lies under the click (pick tolerance) and the
// click is less than 500 from the centre line's middle.
bool Beam_ReverseHit(const qrt95::LineArc& centre, float x, float y);

// Reverses the beam: the three lines run the other way (a beam whose name has a capital "V" as
// its first or second character keeps its centre line and exchanges its side lines), and the
// two joint codes change places with their marks.
void Beam_ReverseLines(qrt95::CornerMember& lines, QString& tanS, QString& tanE, const QString& name);

} // namespace plan
