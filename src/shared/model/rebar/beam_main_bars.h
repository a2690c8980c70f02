#pragma once
// Main-bar rows of a beam: the length formula with its end terms, and the split of a
// row into the bars that run on through a support and those that end there.
#include "shared/model/formula/number_reading.h"
#include "shared/model/rebar/bar_rows.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Length formula and joint count of a main-bar row as if no bar ran on. position holds
// "上" (top bars) or "下" (bottom bars); wallColumn is 1 when an end rests on a wall column.
void BeamBar_Anchor_Text(const QString& beamName, const QString& position, const QString& startCode,
                         const QString& endCode, const QString& dia, const SheetFormula& middle, int16_t wallColumn,
                         const SheetFormula& startTerm, const SheetFormula& endTerm, SheetFormula& formula,
                         QString& joints);

// The ends' passing state of one beam, handed from builder to builder: continuation
// terms (LenPair_Fmt of the support codes), passing counts and end terms.
struct BeamEndTerms {
    SheetFormula cA, cB;   // continuation terms
    SheetCount rA, rB;   // passing counts, reduced by the bars that run on
    SheetFormula tA, tB;   // end terms
};

// Rewrites the current row (rows.Rows) and appends up to two rows when an end carries a
// continuation term: as many of the n bars as the passing count allows run on with the
// continuation term, the rest keep the end term. span in metres chooses the joint count.
// The calculations' BeamBar_Lap_Text.
void BeamBar_Pass_Rows(int16_t n, const QString& dia, const QString& startCode, const QString& endCode,
                       BeamEndTerms& ends, float span, const SheetFormula& middle, const QString& rowName,
                       int16_t nameWidth, BarRows& rows);

namespace beambars {
// Half a joint for every started `stepTenths` tenths of a metre of value (" .5", " 1").
QString halfJoints(double value, int stepTenths);
} // namespace beambars

} // namespace qrt95
