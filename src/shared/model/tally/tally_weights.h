#pragma once
// Rebar weights of the tally: lengths to weights by unit mass, premium rates, the
// weight of a sheet entry, lap-joint weight and the by-group tally.
#include "shared/model/tally/tally_data.h"

#include <optional>

namespace qrt95 {

// 1 + (leading number of the job's TekkinRitu) / 100, single precision.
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

// The premium factor of an element kind's bars of diameter d: its group's rate (TknRitu) where
// the group has bars of d, else the job rate; the job rate's factor itself where they are equal.
float Tally_RateFactor(const TallyData& t, int kind, int d);

// A premium factor over bars of several groups: the factor of the bars when all have one, else
// the mean of their factors weighted by length.
class TallyFactorMix {
public:
    void add(Cur length, float factor);
    float factor(float none) const;
    // No bars, or all at one factor.
    bool single() const { return !mixed_; }
    float first() const { return first_; }

private:
    double len_ = 0, lenF_ = 0;
    float first_ = 0;
    bool any_ = false, mixed_ = false;
};

// The rate in per cent of all bars of a class (0 normal, 1 spiral, 2 ウルボン) when they share
// one; nullopt where the groups' rates differ.
std::optional<float> Tally_ClassRate(const TallyData& t, int cls);
// The rate text of a class's required weight: the job rate as typed where the class is at it,
// another single rate as a number, "部位別" where the groups' rates differ.
QString Tally_ClassRateText(const TallyData& t, int cls);

// The required weights at the rates in force: TeknKgCel per entry with its totals by kind, by
// floor and overall, and per diameter of each bar class the design weight times the factor of its bars (NomalSyoyoKg .. UrbSyoyoKgKei).
void Tally_RequiredWeights(TallyData& t);
// Tally_AddLapWeight: base + lapped joints x lap (job L1 x diameter, rounded to 0.01 m) x
// unit mass, rounded to 0.01; 0 for an unknown code.
Cur Tally_DiaWeight_Calc(int code, Cur base, Cur lappedJoints);

// The by-group tally (Tally_ByElementSum, Tally_RateGroupSum, Tally_RebarByElement_Calc) from
// the sheet entries and TknRitu: Bui, GrpTeknKg, KozoTekn and KozoTeknKei. Joints left in the entries are pressure welds and take no lap weight.
void Tally_RebarByGroup_Sum(TallyData& t);

} // namespace qrt95
