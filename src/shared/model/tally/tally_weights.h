#pragma once
// Rebar weights of the tally: lengths to weights by unit mass, premium rates, the
// weight of a sheet entry, lap-joint weight and the by-group tally.
#include "shared/model/tally/tally_data.h"

namespace qrt95 {

// The job's premium rate in % (TekkinRitu) as a calculation reads it: 0 where the setting holds
// no number or one its entry never writes, which writes a plain number alone ("1e3", "4%":
// qrt95::CalcField_PlainEntered).
double Tally_JobRate();
// The rate as the tally's labels show it: the setting as it stands, "0" where no entry could have
// written it ("1e999", "4%"), the 0 the figures use.
QString Tally_JobRateText();
// 1 + Tally_JobRate() / 100, single precision.
float Tally_PremiumFactor();

// Length (m) times the unit mass of the code, rounded to 0.01; 0 for an unknown code.
Cur Tally_LengthToWeight(int code, Cur length);
// Weight times (1 + rate / 100), rounded to 0.01.
Cur Tally_ApplyPremium(float rate, Cur weight);
// Required weight of one sheet entry (Tally_RowRequiredWeight): per diameter the length of
// all three bar classes weighed and rounded, then the premium factor of the diameter applied
// and rounded again. Without factors, the job rate's for every diameter.
Cur Tally_RebarLenToWeight(const TallySheetEntry& e);
Cur Tally_RebarLenToWeight(const TallySheetEntry& e, const std::array<float, kTeknKei + 1>& factors);

// The required weights at the job's rate: TeknKgCel per entry with its totals by kind, by floor
// and overall, and per diameter of each bar class (NomalSyoyoKg .. UrbSyoyoKgKei). The groups'
// own rates reach only the by-group tally.
void Tally_RequiredWeights(TallyData& t);
// Tally_AddLapWeight: base + lapped joints x lap (job L1 x diameter, rounded to 0.01 m) x
// unit mass, rounded to 0.01; 0 for an unknown code.
Cur Tally_DiaWeight_Calc(int code, Cur base, Cur lappedJoints);

// The by-group tally (Tally_ByElementSum, Tally_RateGroupSum, Tally_RebarByElement_Calc) from
// the sheet entries and TknRitu: Bui, GrpTeknKg, KozoTekn and KozoTeknKei. Joints left in the entries are pressure welds and take no lap weight.
void Tally_RebarByGroup_Sum(TallyData& t);

} // namespace qrt95
