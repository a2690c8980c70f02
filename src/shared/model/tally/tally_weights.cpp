/*
 * Turns bar lengths into weights and gathers them into the tally's totals. There are two separate
 * paths: Tally_RequiredWeights applies the one job rate, while Tally_RebarByGroup_Sum applies the
 * rates in TknRitu per group and diameter, so their sums may differ. Both expect entries whose
 * lapped joints have already become length, and both rebuild their results, so they can be run
 * again after a change. Tally_RequiredWeights also needs the design weights per bar class filled
 * in beforehand.
 */
#include "shared/model/tally/tally_weights.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "platform/core/vb_runtime.h"

namespace qrt95 {

double Tally_JobRate() { return CalcField_PlainEntered(jobSettings().TekkinRitu).orZero(); }

QString Tally_JobRateText()
{
    const QString& rate = jobSettings().TekkinRitu;
    return CalcField_PlainEntered(rate).damaged() ? QStringLiteral("0") : rate;
}

float Tally_PremiumFactor()
{
    // A rate of 4 gives 1.04. The single-precision result is part of the figures: keeping it in
    // double could move a weight that lies on a rounding edge.
    return float(1.0 + Tally_JobRate() / 100.0);
}

Cur Tally_LengthToWeight(int code, Cur length)
{
    const double mass = TeknKei_Mass(code);
    if (mass == 0)
        return {};
    Cur w = vb::CCur(length.toDouble() * mass);
    Round_ToUnit(0.01f, w);
    return w;
}

Cur Tally_ApplyPremium(float rate, Cur weight)
{
    // The factor is formed in single precision, then the product in double: 250.00 at rate 4 gives
    // 260.00.
    const float factor = rate / 100.0f + 1.0f;
    Cur r = vb::CCur(weight.toDouble() * double(factor));
    Round_ToUnit(0.01f, r);
    return r;
}

Cur Tally_RebarLenToWeight(const TallySheetEntry& e)
{
    std::array<float, kTeknKei + 1> f{};
    f.fill(Tally_PremiumFactor());
    return Tally_RebarLenToWeight(e, f);
}

Cur Tally_RebarLenToWeight(const TallySheetEntry& e, const std::array<float, kTeknKei + 1>& factors)
{
    long double sum = 0;
    for (int d = 1; d <= kTeknKei; ++d) {
        // The three bar classes share one unit mass, so their lengths are added first and rounded
        // as one weight.
        Cur len = e.ShtNomalM[size_t(d)];
        if (d <= kSprKei)
            len = len + e.ShtUrbM[size_t(d)] + e.ShtSprM[size_t(d)];
        float w = float(len.toDouble() * TeknKei_Mass(TeknKei_Code(d)));
        Round_ToUnit(0.01f, w);
        // The premium works on the rounded weight: 10.01 at factor 1.04 gives 10.4104, hence
        // 10.41. Rounding only once at the end could shift the sum by hundredths.
        float r = w * factors[size_t(d)];
        Round_ToUnit(0.01f, r);
        sum += r;
    }
    return vb::CCur(double(sum));
}

void Tally_RequiredWeights(TallyData& t)
{
    for (auto& row : t.TeknKgCel)
        row.fill(Cur{});
    // Assigned, not added: the table expects one entry per floor and kind, and a later one
    // replaces an earlier one.
    for (const TallySheetEntry& e : t.Sht)
        t.TeknKgCel[size_t(e.KaiNo)][size_t(e.Kind)] = Tally_RebarLenToWeight(e);
    // The totals sum the weights to two decimals, as the tab shows them.
    t.TeknKgBuiKei = {};
    t.TeknKgKaiKei = {};
    t.TeknKgSouKei = Cur{};
    for (size_t k = 0; k < kSheetFloors; ++k)
        for (size_t b = 0; b < kBuiKindCount; ++b) {
            const Cur shown = vb::CCur(vb::Format(t.TeknKgCel[k][b], QStringLiteral("######0.00")).toDouble());
            t.TeknKgKaiKei[k] += shown;
            t.TeknKgBuiKei[b] += shown;
        }
    for (Cur v : t.TeknKgBuiKei)
        t.TeknKgSouKei += v;
    const float F = Tally_PremiumFactor();
    // Rounds each diameter over the whole job, whereas TeknKgCel rounds each diameter within a
    // sheet, so the two sets of totals can differ slightly.
    auto required = [F](Cur w) {
        Cur r = vb::CCur(w.toDouble() * double(F));
        Round_ToUnit(0.01f, r);
        return r;
    };
    t.NomalSyoyoKgKei = t.SprSyoyoKgKei = t.UrbSyoyoKgKei = Cur{};
    for (size_t d = 1; d <= kTeknKei; ++d) {
        t.NomalSyoyoKg[d] = required(t.NomalSekkyKg[d]);
        t.NomalSyoyoKgKei += t.NomalSyoyoKg[d];
        if (d <= kSprKei) {
            t.SprSyoyoKg[d] = required(t.SprSekkyKg[d]);
            t.UrbSyoyoKg[d] = required(t.UrbSekkyKg[d]);
            t.SprSyoyoKgKei += t.SprSyoyoKg[d];
            t.UrbSyoyoKgKei += t.UrbSyoyoKg[d];
        }
    }
}

Cur Tally_DiaWeight_Calc(int code, Cur base, Cur lappedJoints)
{
    // The lap is rounded to 0.01 m before use: code 16 with L1 = 40 gives 0.64 m, so 10 joints
    // weigh 6.40 m of bar.
    float lap = float(code / 1000.0 * CalcField_Entered(jobSettings().Syoki_L1).orZero());
    Round_ToUnit(0.01f, lap);
    const double mass = TeknKei_Mass(code);
    if (mass == 0)
        return {};
    Cur r = base + vb::CCur(lappedJoints.toDouble() * double(lap) * mass);
    Round_ToUnit(0.01f, r);
    return r;
}

void Tally_RebarByGroup_Sum(TallyData& t)
{
    TeknBuiSyukei& b = t.Bui;
    b = TeknBuiSyukei{};
    for (const TallySheetEntry& e : t.Sht) {
        // Group 0 means the kind belongs to no group; its bars stay out of this tally, the overall
        // totals included.
        const auto g = size_t(RituGroup_OfKind(e.Kind));
        if (g == 0)
            continue;
        for (size_t d = 1; d <= kTeknKei; ++d) {
            b.SekkyLen[g][d] += e.ShtNomalM[d];
            if (d <= kSprKei)
                b.SekkyLen[g][d] = b.SekkyLen[g][d] + e.ShtSprM[d] + e.ShtUrbM[d];
            // Only joints of normal bars are counted here, while Tally_FloorDiaTable also counts
            // those of spiral and ウルボン bars.
            b.TugiteSu[g][d] += e.ShtNomalTugite[d];
        }
    }
    t.KozoTeknKei = {};
    for (size_t g = 1; g <= kRituGroups; ++g) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            const int code = TeknKei_Code(int(d));
            b.SekkyKg[g][d] = Tally_LengthToWeight(code, b.SekkyLen[g][d]);
            b.SyoYoKg[g][d] = Tally_ApplyPremium(t.TknRitu[g][d], b.SekkyKg[g][d]);
            // Lapped joints were turned into bar length with the rows; what joints remain
            // are pressure welds.
            b.SyoYoLapKg[g][d] = Tally_DiaWeight_Calc(code, b.SyoYoKg[g][d], Cur{});
            t.GrpTeknKg[g][d] = b.SyoYoLapKg[g][d];
            b.BuiSekkyKg[g] += b.SekkyKg[g][d];
            b.BuiSyoYoKg[g] += b.SyoYoKg[g][d];
            b.KeiSekkyLen[d] += b.SekkyLen[g][d];
            b.KeiTugiteSu[d] += b.TugiteSu[g][d];
            // Required weights are summed from the groups because each group has its own rate;
            // they cannot be derived from the total length.
            b.KeiSyoYoKg[d] += b.SyoYoKg[g][d];
        }
        t.KozoTekn[g] = b.BuiSyoYoKg[g];
        t.KozoTeknKei += t.KozoTekn[g];
    }
    for (size_t d = 1; d <= kTeknKei; ++d) {
        // The design weight is taken from the total length and rounded once, so it can differ by
        // hundredths from the sum of the groups' SekkyKg.
        b.KeiSekkyKg[d] = Tally_LengthToWeight(TeknKei_Code(int(d)), b.KeiSekkyLen[d]);
        b.SouSekkyKg += b.KeiSekkyKg[d];
        b.SouSyoYoKg += b.KeiSyoYoKg[d];
    }
}

} // namespace qrt95
