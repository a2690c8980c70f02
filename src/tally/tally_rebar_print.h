#pragma once
// The rebar tallies on paper, each in its own columns inside the rebar page frame
// (tally_print.h): the normal tally with its first-page summary, the spiral and ウルボン
// tallies, the tally by floor and diameter and the tally by element group. Each reads the
// tally as it stands and returns the pages printed (0: nothing to print).
#include "shared/model/tally/tally_data.h"

#include <QString>

namespace vbui {
class Surface;
}

namespace tally {

// Rows of a rebar tally page; row r stands in slot 27 p - r + 1 of its page p.
constexpr int kRebarPageRows = 27;

// `weights`: the rows as weights in kg, else lengths in m.
int Tally_NormalRebarPrint(vbui::Surface& p, const qrt95::TallyData& t, bool weights, const QString& remark);
// The print Tally_SpiralRebarPrint and Tally_UrbonRebarPrint share: cls 1 spiral, 2 ウルボン;
// nothing while its design weight total is 0.
int Tally_ClassRebarPrint(vbui::Surface& p, const qrt95::TallyData& t, int cls, bool weights, const QString& remark);
int Tally_RebarDiaPrint(vbui::Surface& p, const qrt95::TallyData& t, const QString& remark);
int Tally_RebarByElementPrint(vbui::Surface& p, const qrt95::TallyData& t);

// The job's premium rate as a whole number, halves to even.
int Tally_RateInt();

} // namespace tally
