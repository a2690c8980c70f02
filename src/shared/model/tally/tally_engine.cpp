#include "shared/model/tally/tally_engine.h"

#include "platform/core/vbarray.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_sheets.h"
#include "shared/model/tally/tally_areas.h"
#include "shared/model/tally/tally_export.h"
#include "shared/model/jobfiles/tally_files.h"
#include "shared/model/tally/tally_rebar_rows.h"
#include "shared/model/tally/tally_weights.h"

namespace qrt95 {

namespace {

// A sub-base item: the field of its value and the fields that must not be 0 for it to count.
struct SubBaseSource {
    int item;
    int value;
    int gate1;
    int gate2;   // 0: none
};

constexpr SubBaseSource kSubBase[kSubBaseItems] = {
    {KsSuteM2, 28, 28, 0}, {KsSuteM3, 29, 28, 0}, {KsJariM2, 31, 30, 31}, {KsJariM3, 32, 30, 31},
    {KsDanM2, 34, 33, 34}, {KsDanM3, 35, 33, 34}, {KsBosM2, 36, 36, 0},   {KsSunaM2, 38, 37, 38},
    {KsSunaM3, 39, 37, 38}, {DmSuteM2, 41, 40, 41}, {DmSuteM3, 42, 40, 41}, {DmJariM2, 44, 43, 44},
    {DmJariM3, 45, 43, 44}, {DmDanM2, 47, 46, 47}, {DmDanM3, 48, 46, 47}, {DmBosM2, 49, 49, 0},
    {DmSunaM2, 51, 50, 51}, {DmSunaM3, 52, 50, 51},
};

void addQuantities(TallyData& t, size_t k, size_t b, const SheetRow& r)
{
    const Cur zero;
    if (r.F5 != zero)
        t.ConCel[k][b] += r.F5;
    if (r.F9 != zero)
        t.StFrmCel[k][b] += r.F9;
    if (r.F10 != zero)
        t.BndFrmCel[k][b] += r.F10;
    if (r.F11 != zero)
        t.DplFrmCel[k][b] += r.F11;
    for (const SubBaseSource& s : kSubBase) {
        if (r.F(s.gate1) == 0 || (s.gate2 && r.F(s.gate2) == 0))
            continue;
        t.SubBaseCel[size_t(s.item)][k][b] += vb::CCur(double(r.F(s.value)));
    }
}

template <size_t N>
Cur sumOf(const std::array<Cur, N>& a, size_t from, size_t to)
{
    Cur s;
    for (size_t i = from; i <= to; ++i)
        s += a[i];
    return s;
}

void rebarTotals(TallyData& t)
{
    for (const TallySheetEntry& e : t.Sht) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            t.NomalSekkyM[d] += e.ShtNomalM[d];
            t.NomalTugite[d] += e.ShtNomalTugite[d];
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
    TallyData fresh;
    fresh.FlrMenseki = t.FlrMenseki;
    fresh.KntkMenseki = t.KntkMenseki;
    fresh.KozoBikoStr = t.KozoBikoStr;
    t = std::move(fresh);
    int P = 0;
    auto step = [&] {
        ++P;
        if (progress)
            progress(P);
    };

    Tally_SlabArea_Sum(t.SlabMenseki);
    Tally_BeamArea_Sum(t.BeamMenseki);
    t.SekoFlrMenseki = t.SlabMenseki + t.BeamMenseki;
    Round_ToUnit(0.01f, t.SekoFlrMenseki);

    vb::Array1<SheetRow> rows(kSheetMaxRows);
    std::vector<TallyRebarRow> rebar;
    for (int b = 0; b < kBuiKindCount; ++b) {
        for (int k = 0; k < kSheetFloors; ++k) {
            int16_t count = 0;
            int16_t damagedRow = 0;
            SheetCategory_Read(int16_t(b), int16_t(k), count, rows, &damagedRow);
            if (damagedRow)
                t.DamagedFiles << QStringLiteral("%1 %2行目以降").arg(SheetFile_Name(b, k, true)).arg(damagedRow);
            int L = 0;
            rebar.clear();
            for (int i = 1; i <= count; ++i) {
                SheetRow& r = rows(i);
                addQuantities(t, size_t(k), size_t(b), r);
                const Cur anchors = Tally_RowAnchors(r);
                if (Tally_IsUsedRebarRow(r))
                    L = i;
                rebar.push_back({i, r.F12, r.F13, r.F20, r.F21, anchors});
            }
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
        t.KozoFrm[g] = t.KozoFrm[g] + t.StFrmBuiKei[B] + t.BndFrmBuiKei[B] + t.DplFrmBuiKei[B];
    }
    t.KozoConKei = sumOf(t.KozoCon, 1, kRituGroups);
    t.KozoFrmKei = sumOf(t.KozoFrm, 1, kRituGroups);

    Tally_RatesRead(t);
    Tally_AreasRead(t);
    Tally_KozoBikoRead(t);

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

    rebarTotals(t);
    Tally_RebarByGroup_Sum(t);
    markRates(t);
    Tally_RequiredWeights(t);
    Tally_SubBaseTable(t);
}

bool Tally_SetRate(TallyData& t, int g, int d, double rate)
{
    if (g < 1 || g > kRituGroups || d < 1 || d > kTeknKei || !(rate >= 0 && rate <= 20))
        return false;
    if (!t.RituUmu[size_t(g)][size_t(d)])
        return false;
    t.TknRitu[size_t(g)][size_t(d)] = float(rate);
    Tally_RebarByGroup_Sum(t);
    Tally_RequiredWeights(t);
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
