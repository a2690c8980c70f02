/*
 * Sums the rebar rows of one sheet into lengths, joint counts and anchorages per diameter.
 * Tally_RebarRows_Sum first adds each row it can place to the entry, then goes over the normal
 * diameters and turns lapped joints into bar length; Tally_IsLapped decides which diameters lap
 * and Tally_LapFactor supplies the factor. Joints that are not lapped stay as counts. These
 * choices read the shared job settings, which must be loaded before the sum runs.
 */
#include "shared/model/tally/tally_rebar_rows.h"

#include <cmath>

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/sheets/rebar_class.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

Cur Tally_RowAnchors(SheetRow& row)
{
    // "300k4" gives 4 anchorages and leaves "300" in the field. The cut means a second call no
    // longer finds that "k", so take the count once per row. Without a "k", two "P" with 10 bars
    // at 3 places give 2 x 10 x 3 = 60.
    const int k = vb::InStr(1, row.T_NagaSiki, QStringLiteral("k"));
    if (k > 0) {
        const double n = qrt95::CalcField_Read(vb::Mid(row.T_NagaSiki, k + 1, 10)).orZero();
        row.T_NagaSiki = vb::Left(row.T_NagaSiki, k - 1);
        // A count no Currency holds is no count, as one too large for a Double.
        constexpr double kCurLimit = 922337203685477.0;
        return std::abs(n) < kCurLimit ? vb::CCur(n) : Cur{};
    }
    const int p = int(row.T_NagaSiki.count(QLatin1Char('P')));
    if (p > 0)
        return Cur::fromInt(p) * row.T_HonSu * Cur::fromInt(row.T_Kasyo);
    return {};
}

bool Tally_IsUsedRebarRow(const SheetRow& r)
{
    const Cur zero;
    return !r.T_MeiSyo.isEmpty() || r.T_Kei > 0 || !r.T_NagaSiki.isEmpty() || r.T_TaniNaga != zero || r.T_TugiteSu != 0
        || !r.T_HonSiki.isEmpty() || r.T_HonSu != zero || r.T_ZenNaga != zero || r.T_TugiteKasyo != zero;
}

QString Tally_LapFactor(int kind, int kaiNo)
{
    const JobSettings& s = jobSettings();
    QString L;
    switch (kind) {
    case DOMA:
        L = s.Syoki_dmL1;
        break;
    case KISO: case KBEM: case KSLB: case KWAL: case KCLM:
        L = s.Syoki_L1;
        break;
    default:
        // The floor just above the top one borrows the top floor's factor: with KaiSu = 5, floor 6
        // reads KaiL1(5) and floor 7 takes the job L1.
        if (kaiNo >= 1 && kaiNo <= s.KaiSu && s.KaiL1.inRange(kaiNo))
            L = s.KaiL1(kaiNo);
        else if (kaiNo == s.KaiSu + 1 && s.KaiSu >= 1 && s.KaiL1.inRange(s.KaiSu))
            L = s.KaiL1(s.KaiSu);
        else
            L = s.Syoki_L1;
        break;
    }
    return L.isEmpty() ? s.Syoki_L1 : L;
}

bool Tally_IsLapped(int kind, int code)
{
    const JobSettings& s = jobSettings();
    // A leading 0 laps every joint. 1 applies the diameter limit to all kinds, 2 to columns, 3 to
    // beams and 4 to both; kinds outside the limit are lapped at every diameter. Other numbers lap
    // nothing.
    const double a = LeadDecimal(s.AssetuSpec);
    const bool column = kind == COLM || kind == KCLM;
    const bool beam = kind == BEAM || kind == KBEM;
    bool threshold = false;
    if (a == 1)
        threshold = true;
    else if (a == 2)
        threshold = column;
    else if (a == 3)
        threshold = beam;
    else if (a == 4)
        threshold = column || beam;
    else if (a != 0)
        return false;
    if (!threshold)
        return true;
    // The limit must be a whole number and a known diameter code, otherwise no joint of this kind
    // is lapped. The limit itself is not lapped: at 19, D16 laps and D19 keeps its joint count.
    const double t = LeadDecimal(s.Syoki2_2);
    if (t != double(int(t)) || TeknKei_Of(int(t)) == 0)
        return false;
    return code < int(t);
}

void Tally_RebarRows_Sum(int kaiNo, int kind, const std::vector<TallyRebarRow>& rows, TallySheetEntry& e,
                         int16_t& sprUmu, int16_t& urbUmu, std::vector<TallySkippedRow>* skipped)
{
    auto skip = [&](const TallyRebarRow& r) {
        if (skipped)
            skipped->push_back({int16_t(kind), int16_t(kaiNo), r.RowNo, r.Name, r.Code});
    };
    for (const TallyRebarRow& r : rows) {
        const auto d = size_t(TeknKei_Of(r.Code));
        const bool spiral = RebarClass_IsSpiral(r.Name);
        const bool urubon = !spiral && RebarClass_IsUrubon(r.Name);
        if (spiral || urubon) {
            if (d < 1 || d > kSprKei) {
                if (r.Code != 0 || r.Length != Cur{} || r.Joints != Cur{})
                    skip(r);
                continue;
            }
            DiaCur& m = spiral ? e.ShtSprM : e.ShtUrbM;
            DiaCur& j = spiral ? e.ShtSprTugite : e.ShtUrbTugite;
            m[d] += r.Length;
            j[d] += r.Joints;
            (spiral ? sprUmu : urbUmu) = 1;
            continue;
        }
        if (d == 0) {
            // A row without diameter, length or joints (a heading) leaves nothing out.
            if (r.Length != Cur{} || r.Joints != Cur{} || r.Code != 0)
                skip(r);
            continue;
        }
        e.ShtNomalM[d] += r.Length;
        e.ShtNomalTugite[d] += r.Joints;
        // Anchorages count from the fourth diameter up; the entry takes none from thinner bars or
        // from spiral and ウルボン rows.
        if (d >= 4)
            e.ShtNomalKitei[d] += r.Anchors;
    }

    const QString kindName = BuiKind_Name(kind);
    const QString L = Tally_LapFactor(kind, kaiNo);
    for (size_t d = 1; d <= kTeknKei; ++d) {
        const int code = TeknKei_Code(int(d));
        if (!Tally_IsLapped(kind, code))
            continue;
        if (e.ShtNomalM[d] == Cur{} && e.ShtNomalTugite[d] == Cur{})
            continue;
        // A fresh copy for each diameter keeps an adjustment for one code from carrying over to
        // the next.
        QString Lt = L;
        SD390_Lap_Adjust(kindName, QString::number(code), Lt);
        // a lap length no entry writes is no lap (CalcField_Entered)
        float lap = float(CalcField_Entered(Lt).orZero() * (code / 1000.0));
        // The lap is rounded before it is multiplied: factor 40 at D16 gives 40 x 0.016 = 0.64 m,
        // so 25 joints add 16.00 m.
        Round_ToUnit(0.01f, lap);
        e.ShtNomalM[d] += vb::CCur(e.ShtNomalTugite[d].toDouble() * double(lap));
        Round_ToUnit(0.01f, e.ShtNomalM[d]);
        // Cleared because the joints are now length. The weight tables treat what remains as
        // pressure welds, and a further call on this entry would otherwise add the same laps
        // again.
        e.ShtNomalTugite[d] = {};
    }
}

} // namespace qrt95
