/*
 * Checks the step from bar lengths to weights: unit mass by diameter, the premium rate, the lap
 * weight of joints and the tally by group. Weights are rounded to two decimals at several stages,
 * so many expected figures depend on where the rounding happens. The job tests change the rate or
 * lap length in the shared settings and calculate again, which shows that the settings are read at
 * each call.
 */
#include "shared/model/tally/tally_weights.h"

#include "tally_fixture.h"

using namespace qrt95;
using namespace qrt95::testing;

namespace {

TEST(TallyWeights, LengthToWeightAndPremium)
{
    // 0.9 m of D13 is 0.8955 kg and rounds to 0.90. Code 12 is no known diameter and weighs
    // nothing.
    struct { int code; double len, kg; } weights[] = {{10, 100, 56}, {41, 1, 10.5}, {13, 0.9, 0.9}, {12, 5, 0}};
    for (const auto& c : weights)
        EXPECT_EQ(Tally_LengthToWeight(c.code, cur(c.len)).toDouble(), c.kg) << c.code;
    struct { float rate; double kg, req; } premiums[] = {{4, 100, 104}, {0, 12.34, 12.34}, {10, 50, 55}, {12.5, 10, 11.25}};
    for (const auto& c : premiums)
        EXPECT_EQ(Tally_ApplyPremium(c.rate, cur(c.kg)).toDouble(), c.req) << c.rate;
}

class TallyWeightJob : public TallyJobTest {};

TEST_F(TallyWeightJob, EntryWeightAtTheJobRate)
{
    TallySheetEntry e;
    e.ShtNomalM[1] = cur(10);
    e.ShtSprM[1] = cur(5);
    EXPECT_EQ(Tally_RebarLenToWeight(e).toDouble(), 8.74);   // 8.40 x 1.04
    jobSettings().TekkinRitu = "10";
    EXPECT_EQ(Tally_RebarLenToWeight(e).toDouble(), 9.24);
    jobSettings().TekkinRitu = "0";
    e.ShtUrbM[2] = cur(1);
    EXPECT_EQ(Tally_RebarLenToWeight(e).toDouble(), 9.40);   // 8.40 + 1.00 (0.995)
}

// A premium rate or lap length in a form no entry writes ("1e3", "&H10", eight digits) counts as 0
// in the weights, as the settings window says when it opens.
TEST_F(TallyWeightJob, ARateOrLapNoEntryWritesCountsAsZero)
{
    TallySheetEntry e;
    e.ShtNomalM[1] = cur(10);
    e.ShtSprM[1] = cur(5);
    jobSettings().TekkinRitu = "0";
    // Both reference figures are taken with a plain "0" before the loop, so each damaged text is
    // compared with what a real zero gives.
    const double atZero = Tally_RebarLenToWeight(e).toDouble();
    jobSettings().Syoki_L1 = "0";
    const double noLap = Tally_DiaWeight_Calc(25, cur(1000), cur(10)).toDouble();
    for (const char* held : {"1e3", "&H10", "12345678", "1e999", "4D1"}) {
        SCOPED_TRACE(held);
        jobSettings().TekkinRitu = held;
        EXPECT_EQ(Tally_JobRate(), 0);
        EXPECT_EQ(Tally_JobRateText(), "0");   // the labels show the rate the figures use
        EXPECT_EQ(Tally_PremiumFactor(), 1.0f);
        EXPECT_EQ(Tally_RebarLenToWeight(e).toDouble(), atZero);
        jobSettings().Syoki_L1 = held;
        EXPECT_EQ(Tally_DiaWeight_Calc(25, cur(1000), cur(10)).toDouble(), noLap);
    }
    // the rate's entry writes a plain number alone: one that only starts with a number is damaged
    jobSettings().TekkinRitu = "4%";
    EXPECT_EQ(Tally_JobRate(), 0);
    EXPECT_EQ(Tally_JobRateText(), "0");
    jobSettings().TekkinRitu = "4";
    EXPECT_EQ(Tally_JobRate(), 4);
    EXPECT_EQ(Tally_JobRateText(), "4");
    EXPECT_EQ(Tally_RebarLenToWeight(e).toDouble(), 8.74);
}

TEST_F(TallyWeightJob, LapWeightOfOneDiameter)
{
    // One lap is 40 x 0.025 = 1 m, so ten joints add 10 m x 3.98 = 39.8 kg. Ten negative joints
    // take the same weight away.
    EXPECT_EQ(Tally_DiaWeight_Calc(25, cur(1000), cur(10)).toDouble(), 1039.8);
    EXPECT_EQ(Tally_DiaWeight_Calc(25, cur(1000.006), cur(0)).toDouble(), 1000.01);
    EXPECT_EQ(Tally_DiaWeight_Calc(25, cur(1000), cur(-10)).toDouble(), 960.2);
    // For an unknown diameter the result is 0; even the 1000 kg passed in is dropped.
    EXPECT_EQ(Tally_DiaWeight_Calc(6, cur(1000), cur(10)).toDouble(), 0);
    jobSettings().Syoki_L1 = "";
    EXPECT_EQ(Tally_DiaWeight_Calc(25, cur(1000), cur(10)).toDouble(), 1000);
}

TEST_F(TallyWeightJob, ByGroupTallyAndWeldedJoints)
{
    TallyData t;
    auto add = [&](int kind, int d, double len, double joints = 0) {
        TallySheetEntry e;
        e.Kind = int16_t(kind);
        e.ShtNomalM[size_t(d)] = cur(len);
        e.ShtNomalTugite[size_t(d)] = cur(joints);
        t.Sht.push_back(e);
    };
    add(KCLM, 1, 0.9);   // group 10
    add(DOMA, 1, 0.9);   // group 4
    TallySheetEntry mixed;
    mixed.Kind = COLM;
    mixed.ShtNomalM[2] = cur(10);
    mixed.ShtSprM[2] = cur(2);
    mixed.ShtUrbM[2] = cur(3);
    mixed.ShtNomalM[4] = cur(4);
    // Added last on purpose: the joints set further down reach this entry through back().
    t.Sht.push_back(mixed);
    for (auto& g : t.TknRitu)
        g.fill(4);
    Tally_RebarByGroup_Sum(t);
    const TeknBuiSyukei& b = t.Bui;
    // Each group rounds its own 0.504 kg to 0.50. The total below is weighed from the summed
    // length, 1.008 kg, and so differs from the sum of the groups.
    EXPECT_EQ(b.SekkyKg[10][1].toDouble(), 0.5);
    EXPECT_EQ(b.SekkyKg[4][1].toDouble(), 0.5);
    EXPECT_EQ(b.KeiSekkyKg[1].toDouble(), 1.01);   // 1.8 m at once
    // Normal, spiral and URB lengths of one diameter go together: 10 + 2 + 3.
    EXPECT_EQ(b.SekkyLen[9][2].toDouble(), 15);
    EXPECT_EQ(b.SekkyLen[9][4].toDouble(), 4);
    // The weight is rounded before the premium: 14.925 becomes 14.93 and then 15.53. Unrounded it
    // would give 15.52.
    EXPECT_EQ(b.SyoYoKg[9][2].toDouble(), 15.53);   // 14.93 x 1.04
    EXPECT_EQ(t.KozoTekn[9], b.BuiSyoYoKg[9]);
    const Cur before = t.GrpTeknKg[9][4];

    // Joints left in an entry are pressure welds: they add no weight.
    t.Sht.back().ShtNomalTugite[4] = cur(12);
    // The same data is summed a second time, so the totals have to start again from zero;
    // otherwise the weight compared below would double.
    Tally_RebarByGroup_Sum(t);
    EXPECT_EQ(t.Bui.TugiteSu[9][4].toDouble(), 12);
    EXPECT_EQ(t.GrpTeknKg[9][4], before);
    // A rate change moves only the required weights.
    const Cur sekky = t.Bui.SouSekkyKg;
    t.TknRitu[9][2] = 10;
    Tally_RebarByGroup_Sum(t);
    EXPECT_EQ(t.Bui.SouSekkyKg, sekky);
    // 14.93 x 1.10 = 16.423.
    EXPECT_EQ(t.Bui.SyoYoKg[9][2].toDouble(), 16.42);
}

} // namespace
