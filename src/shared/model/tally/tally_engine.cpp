/*
 * Builds the whole tally from the job's sheets and applies later changes of premium rates.
 * Tally_Load reads each kind and floor once, adding quantities to the matrices and making one
 * entry per sheet that has used rebar rows. A second pass over the matrices gives the floor and
 * grand totals, and then the rebar weights and the sub-base table follow. Everything passes
 * through the one TallyData, so the order of the steps matters: later ones read what earlier ones
 * stored.
 */
#include "shared/model/tally/tally_engine.h"

#include "shared/model/formula/rounding.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/tally/tally_areas.h"
#include "shared/model/tally/tally_export.h"
#include "shared/model/tally/tally_job_files.h"
#include "shared/model/tally/tally_rebar_rows.h"
#include "shared/model/tally/tally_weights.h"

#include <optional>

namespace qrt95 {

namespace {

// A sub-base item: the field of its value and the fields that must not be 0 for it to count.
struct SubBaseSource {
    int item;
    SheetField value;
    SheetField gate1;
    std::optional<SheetField> gate2;
};
using F = SheetField;

// The gates are often not the value itself: the KsSuteM3 volume counts only where the KisoSuteM2
// area is not 0, and most other items need both a thickness and an area. Each row names its own
// matrix through item.
constexpr SubBaseSource kSubBase[kSubBaseItems] = {
    {KsSuteM2, F::KisoSuteM2, F::KisoSuteM2, std::nullopt},
    {KsSuteM3, F::KisoSuteM3, F::KisoSuteM2, std::nullopt},
    {KsJariM2, F::KisoJariM2, F::KisoJariAtu, F::KisoJariM2},
    {KsJariM3, F::KisoJariM3, F::KisoJariAtu, F::KisoJariM2},
    {KsDanM2, F::KisoDannetuM2, F::KisoDannetuAtu, F::KisoDannetuM2},
    {KsDanM3, F::KisoDannetuM3, F::KisoDannetuAtu, F::KisoDannetuM2},
    {KsBosM2, F::KisoBousituM2, F::KisoBousituM2, std::nullopt},
    {KsSunaM2, F::KisoSunaM2, F::KisoSunaAtu, F::KisoSunaM2},
    {KsSunaM3, F::KisoSunaM3, F::KisoSunaAtu, F::KisoSunaM2},
    {DmSuteM2, F::DomaSuteM2, F::DomaSuteAtu, F::DomaSuteM2},
    {DmSuteM3, F::DomaSuteM3, F::DomaSuteAtu, F::DomaSuteM2},
    {DmJariM2, F::DomaJariM2, F::DomaJariAtu, F::DomaJariM2},
    {DmJariM3, F::DomaJariM3, F::DomaJariAtu, F::DomaJariM2},
    {DmDanM2, F::DomaDannetuM2, F::DomaDannetuAtu, F::DomaDannetuM2},
    {DmDanM3, F::DomaDannetuM3, F::DomaDannetuAtu, F::DomaDannetuM2},
    {DmBosM2, F::DomaBousituM2, F::DomaBousituM2, std::nullopt},
    {DmSunaM2, F::DomaSunaM2, F::DomaSunaAtu, F::DomaSunaM2},
    {DmSunaM3, F::DomaSunaM3, F::DomaSunaAtu, F::DomaSunaM2},
};

// k is the floor and b the kind, in the index order of SyukeiCel. Swapping them would still
// compile, but floors run to 26 and kinds only to 13.
void addQuantities(TallyData& t, size_t k, size_t b, const SheetRow& r)
{
    const Cur zero;
    if (r.C_ConcVol != zero)
        t.ConCel[k][b] += r.C_ConcVol;
    if (r.C_HeimenKata != zero)
        t.StFrmCel[k][b] += r.C_HeimenKata;
    if (r.C_KyokumenKata != zero)
        t.BndFrmCel[k][b] += r.C_KyokumenKata;
    if (r.C_DeckKata != zero)
        t.DplFrmCel[k][b] += r.C_DeckKata;
    for (const SubBaseSource& s : kSubBase) {
        if (r.subBase(s.gate1) == 0 || (s.gate2 && r.subBase(*s.gate2) == 0))
            continue;
        t.SubBaseCel[size_t(s.item)][k][b] += vb::CCur(double(r.subBase(s.value)));
    }
}

// Both ends are included, so callers pass the last index and not the count.
template <size_t N>
Cur sumOf(const std::array<Cur, N>& a, size_t from, size_t to)
{
    Cur s;
    for (size_t i = from; i <= to; ++i)
        s += a[i];
    return s;
}

// Lengths are summed over all entries first and then converted to weight once per diameter;
// weights of single sheets are not added up. It needs t.Sht complete and its own totals still at
// zero, because it adds to them.
void rebarTotals(TallyData& t)
{
    for (const TallySheetEntry& e : t.Sht) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            t.NomalSekkyM[d] += e.ShtNomalM[d];
            t.NomalTugite[d] += e.ShtNomalTugite[d];
            // Positions 1 to 3 are D10, D13 and D16. Mechanical anchorages start at D19, position
            // 4, while spiral and ウルボン bars stop at position 3.
            if (d >= 4)
                t.NomalKitei[d] += e.ShtNomalKitei[d];
            if (d <= kSprKei) {
                t.SprSekkyM[d] += e.ShtSprM[d];
                t.SprTugite[d] += e.ShtSprTugite[d];
                t.UrbSekkyM[d] += e.ShtUrbM[d];
                t.UrbTugite[d] += e.ShtUrbTugite[d];
            }
        }
    }
    for (size_t d = 1; d <= kTeknKei; ++d) {
        const int code = TeknKei_Code(int(d));
        t.NomalSekkyKg[d] = Tally_LengthToWeight(code, t.NomalSekkyM[d]);
        if (d <= kSprKei) {
            t.SprSekkyKg[d] = Tally_LengthToWeight(code, t.SprSekkyM[d]);
            t.UrbSekkyKg[d] = Tally_LengthToWeight(code, t.UrbSekkyM[d]);
        }
    }
    t.NomalSekkyKgKei = sumOf(t.NomalSekkyKg, 1, kTeknKei);
    t.SprSekkyKgKei = sumOf(t.SprSekkyKg, 1, kSprKei);
    t.UrbSekkyKgKei = sumOf(t.UrbSekkyKg, 1, kSprKei);
}

// Flags the group and diameter pairs that carry weight and clears the rate of all others,
// including one just read from the rates file. Tally_SetRate relies on these flags, so GrpTeknKg
// must be filled before this runs.
void markRates(TallyData& t)
{
    for (size_t g = 1; g <= kRituGroups; ++g) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            t.RituUmu[g][d] = t.GrpTeknKg[g][d] != Cur{} ? 1 : 0;
            if (!t.RituUmu[g][d])
                t.TknRitu[g][d] = 0;
        }
    }
}

} // namespace

void Tally_Load(TallyData& t, const std::function<void(int)>& progress)
{
    // Starting from an empty tally keeps a second run from adding to the first. The kept fields
    // must be copied over before the move, which overwrites all of t.
    TallyData fresh;
    fresh.FlrMenseki = t.FlrMenseki;
    fresh.KntkMenseki = t.KntkMenseki;
    fresh.KozoBikoStr = t.KozoBikoStr;
    fresh.Biko = t.Biko;
    t = std::move(fresh);
    int P = 0;
    // Called once per kind and floor in each of the two passes: 2 * 14 * 27 = 756 reports.
    auto step = [&] {
        ++P;
        if (progress)
            progress(P);
    };

    Tally_SlabArea_Sum(t.SlabMenseki);
    Tally_BeamArea_Sum(t.BeamMenseki);
    t.SekoFlrMenseki = t.SlabMenseki + t.BeamMenseki;
    Round_ToUnit(0.01f, t.SekoFlrMenseki);

    std::vector<SheetRow> rows;
    std::vector<TallyRebarRow> rebar;
    // Kind outside and floor inside fixes the order of t.Sht, and with it the line order of the
    // exported sheet files.
    for (int b = 0; b < kBuiKindCount; ++b) {
        for (int k = 0; k < kSheetFloors; ++k) {
            int16_t damagedRow = 0;
            SheetCategory_Rows(int16_t(b), int16_t(k), rows, &damagedRow);
            const int count = int(rows.size());
            // The rows that were read before the damage are still tallied below; the note only
            // tells where reading stopped.
            if (damagedRow)
                t.DamagedFiles << QStringLiteral("%1 %2行目以降").arg(SheetFile_Name(b, k, true)).arg(damagedRow);
            int L = 0;
            rebar.clear();
            for (int i = 1; i <= count; ++i) {
                SheetRow& r = rows[size_t(i - 1)];
                addQuantities(t, size_t(k), size_t(b), r);
                const Cur anchors = Tally_RowAnchors(r);
                // L ends as the number of the last used row. With used rows 2 and 7 out of 10, L
                // is 7: rows 8 to 10 are cut off, while the unused ones between stay, so positions
                // still match row numbers.
                if (Tally_IsUsedRebarRow(r))
                    L = i;
                rebar.push_back({i, r.T_MeiSyo, r.T_Kei, r.T_ZenNaga, r.T_TugiteKasyo, anchors});
            }
            // A sheet without used rebar rows gets no entry, though its concrete, formwork and
            // sub-base quantities have already been added.
            if (L >= 1) {
                rebar.resize(size_t(L));
                TallySheetEntry e;
                e.Kind = int16_t(b);
                e.KaiNo = int16_t(k);
                e.ShtBuiName = BuiKind_Name(b);
                e.ShtKaiNo = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
                e.ShtKaiName = Tally_KaiName(k);
                Tally_RebarRows_Sum(k, b, rebar, e, t.SprUmu, t.UrbUmu, &t.Skipped);
                t.Sht.push_back(std::move(e));
            }
            step();
            t.ConBuiKei[size_t(b)] += t.ConCel[size_t(k)][size_t(b)];
            t.StFrmBuiKei[size_t(b)] += t.StFrmCel[size_t(k)][size_t(b)];
            t.BndFrmBuiKei[size_t(b)] += t.BndFrmCel[size_t(k)][size_t(b)];
            t.DplFrmBuiKei[size_t(b)] += t.DplFrmCel[size_t(k)][size_t(b)];
        }
    }

    for (int b = 0; b < kBuiKindCount; ++b) {
        const auto g = size_t(RituGroup_OfKind(b));
        const auto B = size_t(b);
        t.KozoCon[g] += t.ConBuiKei[B];
        // Plain, curved and deck formwork are merged here into one figure per structure group.
        t.KozoFrm[g] = t.KozoFrm[g] + t.StFrmBuiKei[B] + t.BndFrmBuiKei[B] + t.DplFrmBuiKei[B];
    }
    t.KozoConKei = sumOf(t.KozoCon, 1, kRituGroups);
    t.KozoFrmKei = sumOf(t.KozoFrm, 1, kRituGroups);

    // Rates must be loaded after the reset above, which cleared them, and before the by-group sum
    // and markRates use them. The areas and the remark likewise replace the values carried over.
    Tally_RatesRead(t);
    Tally_AreasRead(t);
    Tally_KozoBikoRead(t);

    // Second pass, over the matrices in memory only. Floor totals have two more slots than there
    // are floors; those stay 0.
    for (size_t k = 0; k < kSheetFloors; ++k) {
        for (size_t b = 0; b < kBuiKindCount; ++b) {
            t.ConKaiKei[k] += t.ConCel[k][b];
            t.StFrmKaiKei[k] += t.StFrmCel[k][b];
            t.BndFrmKaiKei[k] += t.BndFrmCel[k][b];
            t.DplFrmKaiKei[k] += t.DplFrmCel[k][b];
            for (size_t i = 0; i < kSubBaseItems; ++i)
                t.SubBaseKei[i] += t.SubBaseCel[i][k][b];
            step();
        }
    }
    t.ConSouKei = sumOf(t.ConBuiKei, 0, kBuiKindCount - 1);
    t.StFrmSouKei = sumOf(t.StFrmBuiKei, 0, kBuiKindCount - 1);
    t.BndFrmSouKei = sumOf(t.BndFrmBuiKei, 0, kBuiKindCount - 1);
    t.DplFrmSouKei = sumOf(t.DplFrmBuiKei, 0, kBuiKindCount - 1);

    // markRates comes before the required weights, so these are computed with rates already
    // cleared where a group has no bars of that diameter.
    rebarTotals(t);
    Tally_RebarByGroup_Sum(t);
    markRates(t);
    Tally_RequiredWeights(t);
    Tally_SubBaseTable(t);
}

// The range test is written as a negated "inside" so that NaN, which fails every comparison, is
// refused too. All checks come before the first write, which leaves t unchanged on refusal.
bool Tally_SetRate(TallyData& t, int g, int d, double rate)
{
    if (g < 1 || g > kRituGroups || d < 1 || d > kTeknKei || !(rate >= 0 && rate <= 20))
        return false;
    // RituUmu is set by Tally_Load, so on an empty tally every rate is refused.
    if (!t.RituUmu[size_t(g)][size_t(d)])
        return false;
    t.TknRitu[size_t(g)][size_t(d)] = float(rate);
    Tally_RebarByGroup_Sum(t);
    return true;
}

QStringList Tally_SkippedNote(const TallyData& t)
{
    QStringList out;
    for (const TallySkippedRow& s : t.Skipped)
        out << QStringLiteral("%1 %2 行%3 %4 D%5")
                   .arg(BuiKind_Name(s.Kind), Tally_KaiName(s.KaiNo))
                   .arg(s.RowNo)
                   .arg(s.Name.trimmed())
                   .arg(s.Code);
    return out;
}

} // namespace qrt95
