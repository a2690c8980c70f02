#pragma once
// Web bars along the sides of a beam and the spacer bars that tie them across.
#include "shared/model/formula/number_reading.h"
#include "shared/model/rebar/bar_rows.h"

#include <QString>

namespace qrt95 {

// Appends the row "腹筋": the web-bar count and diameter, the span term anchored at each
// end as the job's BeamHukuSpec says, and its joint count.
void BeamBar_Web_Text(const SheetFormula& span, const SheetCount& webCount, const QString& webDia, BarRows& rows);

// Appends the row "巾止め筋": count (span@pitch+1)*tiers段, tiers being half the web-bar
// count, and the length of one spacer bar; the joint cell is not touched.
void Spacer_Bar_Text(const QString& spacerLength, const SheetFormula& span, const SheetCount& webCount,
                     const QString& spacerDia, const SheetCount& pitch, BarRows& rows);

} // namespace qrt95
