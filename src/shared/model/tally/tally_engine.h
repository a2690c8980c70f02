#pragma once
// The tally engine: every working sheet of every element kind and floor index of the open
// job summed into the tally (Tally_Load), and the premium-rate change that follows a tally.
#include "shared/model/tally/tally_data.h"

#include <functional>

namespace qrt95 {

constexpr int kTallyProgressMax = 2 * kTallyPairs;   // 756: two passes over the 378 pairs

// Rebuilds every field of the tally from the job folder; FlrMenseki, KntkMenseki and
// KozoBikoStr keep their values where their files are missing, the remarks Biko theirs.
// progress, when given,
// receives 1 .. 756 as the passes go on.
void Tally_Load(TallyData& t, const std::function<void(int)>& progress = {});

// Sets the premium rate of group g and diameter d and recomputes the by-group tally and
// every required weight.
// Refused (false, nothing changed) for a rate outside 0 .. 20 or a group and diameter
// without bars.
bool Tally_SetRate(TallyData& t, int g, int d, double rate);
// What the rate box says when it refuses a rate.
inline const QString kTallyRateRefusedText = QStringLiteral("割増率は0～20の数値で入力して下さい。");

// The rows the tally left out, one line each ("柱 03層 行12 SPR D19"), for the window's note.
QStringList Tally_SkippedNote(const TallyData& t);

} // namespace qrt95
