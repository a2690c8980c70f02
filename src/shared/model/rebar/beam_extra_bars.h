#pragma once
// Extra-bar rows at the ends of a beam: short ones reaching a quarter of the span (two
// thirds on a cantilever) and long ones reaching three quarters, at the start or the end.
// Bars at an end that runs on share the passing count the main bars left.
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_main_bars.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Each appends one row, or two when the bars split at a support. The continuation terms
// of `ends` are rewritten from the two codes; the builder's own passing count and end
// term may change. span in metres; nameWidth receives the row name's byte width.
void BeamBar_TopEnd_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                             const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                             int16_t& nameWidth, BarRows& rows);
void BeamBar_TopCont_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                           const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                           int16_t& nameWidth, BarRows& rows);
void BeamBar_BottomEnd_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                                const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                                int16_t& nameWidth, BarRows& rows);
void BeamBar_Bottom_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                              const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                              int16_t& nameWidth, BarRows& rows);

} // namespace qrt95
