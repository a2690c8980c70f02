#pragma once
// The concrete deduction rows of a void slab, read from its name: its tube groups ("-"
// diameter, "L1L".."L3L" lengths, "p1p".."p3p" counts) and its void formers ("+" volume before
// the next "@", "ヵ所" count).
#include "calc/slabcalc/slab_rows.h"

#include <QString>

namespace calc {

void Slab_VoidRows(const QString& name, SlabRows& rows);

} // namespace calc
