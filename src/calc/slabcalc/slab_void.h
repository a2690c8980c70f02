#pragma once
// The concrete deduction rows of a void slab, read from its name: its tube groups ("-"
// diameter, "L1L".."L3L" lengths, "p1p".."p3p" counts) and its void formers ("+" volume before
// the next "@", "ヵ所" count).
#include "calc/slabcalc/slab_rows.h"

#include <QString>

namespace calc {

// A void slab's deduction rows by its name's tubes and cushions; `floor` is the slab plan's, by
// which a number of the name counted as 0 is named. A tube group or the void formers of a
// dimension below 0 (a diameter, length, count or volume of the name) deduct nothing: their row
// is not written and the slab is named in `leftOut` (LeftOut_FieldBelowZero("ボイド寸法")).
void Slab_VoidRows(const QString& name, SlabRows& rows, int floor = 0, QVector<qrt95::LeftOutPart>* leftOut = nullptr);

} // namespace calc
