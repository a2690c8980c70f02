#pragma once
// The concrete row and the bottom formwork row of a slab on its calculation outline.
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_rows.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <array>

namespace calc {

// The area formula of four edges ("6.00*4.50"), or its value where no formula is built.
qrt95::SheetFormula SlabOutline_AreaText(const std::array<qrt95::LineArc, 4>& edges);

// Row 1: "スラブ・(name)" (the key name for a name with "*") and "(area)*thickness"; a void slab's
// deduction rows after it; the bottom formwork on row 1: the area, curved ("B") on an arch, deck
// plate ("DPL") for a DPL name, none ("土間仕様") for an SD or FV name.
// `floor` is the slab plan's, `leftOut` where a void part is named (Slab_VoidRows).
void Slab_ConcFormRows(const QString& name, const SlabIdentity& id, const std::array<qrt95::LineArc, 4>& outline,
                       bool onArch, SlabRows& rows, int floor = 0, QVector<qrt95::LeftOutPart>* leftOut = nullptr);

} // namespace calc
