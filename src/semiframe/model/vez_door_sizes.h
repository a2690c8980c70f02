#pragma once
// The dimension boxes of a new opening as model steps: what a box keeps of what is typed into it,
// and what Enter in a box does with the opening (the size stored as typed, the wall fit of A, the
// relations of the notches, the next size still to give or the opening complete).
#include "shared/model/jobfiles/vez_files.h"

#include <QChar>
#include <QString>

namespace qrt95 {

// The text a box keeps: full-width digits and points as narrow ones, its own letter never (every
// occurrence taken out), and for A to E no last character that is not a digit or a point; F
// keeps any character.
QString VezDoor_BoxText(QChar letter, const QString& typed);

enum class VezSizeStep {
    UnitWarning,   // above 99: millimetres typed for metres; nothing stored
    Ignored,       // 0, empty or no number: nothing stored
    TooWide,       // A (twice A for the circle and the round head) longer than the wall: box A
                   // emptied, nothing stored for A
    TooHigh,       // the opening taller than the wall (B, twice A for the circle, C for the
                   // trapezoid, A and B for the round head): the box emptied, nothing stored for it
    Refused,       // a notch that does not fit its opening: nothing stored for it, the focus stays
    Next,          // stored; `next` is the box still to give
    Complete,      // stored; every size of the shape given
    Stays,         // stored; no size is missing but one is not above 0 (a negative F)
};
struct VezSizeEnter {
    VezSizeStep step = VezSizeStep::Ignored;
    QChar next;
};
// Enter in box `letter` with `text`, the opening's wall `wallMetres` long (its centre line) and
// `wallHeight` m high as its sheet row reckons it (0: not known, no height test).
VezSizeEnter VezDoor_SizeEnter(VezDoorRec& d, QChar letter, const QString& text, double wallMetres,
                               double wallHeight = 0);

} // namespace qrt95
