#pragma once
// Stirrup and tie rows of a beam, zone by zone: the zone plan of a beam without haunches
// follows the equality of its start, centre and end entries; a haunched beam has
// its start haunch, centre part and end haunch as zones.
#include "shared/model/formula/number_reading.h"
#include "shared/model/rebar/bar_rows.h"

#include <QString>

namespace qrt95 {

// One stirrup entry of the beam list: type text (legs then type word),
// diameter ("10" or "10+13") and pitch in millimetres.
struct StirrupEntry {
    QString type, dia, pitch;
    bool operator==(const StirrupEntry&) const = default;
};

enum class StirrupCount { Ordinary, BothEnds };   // "+1" or "*2" after the spacing term

// Beam without haunches: B width, D depth and span in metres as texts.
void Stirrup_Text(const SheetFormula& B, const SheetFormula& D, const QString& span, const StirrupEntry& S,
                  const StirrupEntry& M, const StirrupEntry& E, BarRows& rows);

// Haunched beam: the start haunch (B1, D1 at the start end, length L1), the centre part
// (B, D, length Lc) and the end haunch (B2, D2, length L2).
void Stirrup_Haunch_Text(const QString& B1, const QString& D1, const QString& L1, const QString& B,
                         const QString& D, const QString& Lc, const QString& B2, const QString& D2,
                         const QString& L2, const StirrupEntry& S, const StirrupEntry& M, const StirrupEntry& E,
                         BarRows& rows);

// The rows of one zone by the type word of its entry.
void StirrupZone_Rows(const QString& label, float zoneLength, const StirrupEntry& spec, const SheetFormula& B,
                      const SheetFormula& D, StirrupCount form, BarRows& rows);

// The row, or the two rows of a "+" diameter pair, of one bar kind in one zone.
void StirrupRow_Append(const QString& rowName, const SheetFormula& zoneLength, const QString& dia, const SheetCount& pitch,
                       const QString& legs, const SheetFormula& B, const SheetFormula& D, StirrupCount form,
                       BarRows& rows);

} // namespace qrt95
