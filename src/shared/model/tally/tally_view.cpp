/*
 * Prepares the texts and tables of the tally window from plain values and TallyData. Area text
 * passes through Tally_AreaValue to the range-checked entries, and a generated rebar remark passes
 * through a second function that decides whether it may replace the box's text. Both tables are
 * built anew on each call. Tally_FloorDiaTable needs only the summed sheet entries, while
 * Tally_KozoTable reads group totals, so Tally_RebarByGroup_Sum has to run before it.
 */
#include "shared/model/tally/tally_view.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/tally/tally_weights.h"

#include <QRegularExpression>
#include <algorithm>

namespace qrt95 {

QString Tally_AmountText(Cur v)
{
    return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("######0.00"));
}

TallyRowSlot TallyRow_Slot(int row, int perPage)
{
    perPage = std::max(1, perPage);
    // With 10 slots a page, row 1 stands on page 1 in slot 10, row 10 in slot 1, and row 11 on
    // page 2 in slot 10.
    const int page = (std::max(1, row) - 1) / perPage + 1;
    return {page, perPage * page - row + 1};
}

int TallyRow_AtSlot(int page, int slot, int perPage)
{
    // The inverse of TallyRow_Slot for the same perPage: page 2, slot 10 of 10 gives 20 - 10 + 1 =
    // row 11. The two formulas must change together.
    return perPage * page - slot + 1;
}

int TallyRow_Pages(int rows, int perPage)
{
    perPage = std::max(1, perPage);
    // Adding perPage - 1 rounds the division up: 21 rows at 10 a page give 30 / 10 = 3 pages.
    return std::max(1, (rows + perPage - 1) / perPage);
}

Cur Tally_AreaValue(const QString& text)
{
    // Narrowing comes before the comma removal, which matches only the ASCII comma.
    QString s = NumberText_Narrow(text);
    s.remove(QLatin1Char(','));
    const double v = LeadDecimal(s);
    // A number too large for Currency raises an error and reads as 0, which the floor entry
    // refuses and the building entry accepts.
    try {
        return vb::CCur(v);
    } catch (const vb::Error&) {
        return {};
    }
}

std::optional<Cur> Tally_FloorAreaEntry(const QString& text)
{
    const Cur v = Tally_AreaValue(text);
    if (v < Cur::fromInt(1) || v > Cur::fromInt(100000))
        return std::nullopt;
    return v;
}

std::optional<Cur> Tally_BuildingAreaEntry(const QString& text)
{
    const Cur v = Tally_AreaValue(text);
    if (v < Cur{} || v > Cur::fromInt(100000))
        return std::nullopt;
    return v;
}

QString Tally_AreaText(Cur v)
{
    // Right keeps the last ten characters, which is just enough for the largest accepted entry,
    // "100,000.00". 1234.5 becomes "1,234.50" behind two spaces.
    return vb::Right(vb::Space(10) + vb::Format(v, QStringLiteral("###,###.#0")), 10);
}

Cur Tally_RatioArea(const TallyData& t)
{
    return t.FlrMenseki != Cur{} ? t.FlrMenseki : t.SekoFlrMenseki;
}

namespace {
const QString kRemarkHead = QStringLiteral("備考: 加工組立数量 細物(D10-D13)設計数量=");
}

QString Tally_RebarRemark(const DiaCur& sekkyKg, int n, Cur sekkyKei)
{
    Cur thin = sekkyKg[1] + sekkyKg[2];
    Cur thick;
    for (size_t d = 3; d <= size_t(n); ++d)
        thick += sekkyKg[d];
    const double rate = Tally_JobRate();
    // 10000 kg at a rate of 4 gives 10000 x 0.04 x 0.7 = 280 kg. The remark prints rate / 100 to
    // two decimals, but the product uses the full rate.
    const float scrap = float(sekkyKei.toDouble() * rate / 100.0 * 0.7);
    const QString f = QStringLiteral("####,##0.00");
    return kRemarkHead + vb::Format(thin, f) + QStringLiteral("kg  太物(D16以上)設計数量=") + vb::Format(thick, f)
        + QStringLiteral("kg") + QStringLiteral("      スクラップ控除 = ") + vb::Format(sekkyKei, f)
        + QStringLiteral("(設計数量)×") + vb::Format(rate / 100.0, QStringLiteral("#0.#0")) + QStringLiteral("×0.7=")
        + vb::Format(double(scrap), f) + QStringLiteral("Kg");
}

// The pattern repeats the wording of Tally_RebarRemark, so a change to that text must be made here
// too, or remarks already generated would count as the user's. It is anchored at both ends: a
// generated remark with words added before or after it is kept.
QString Tally_RebarRemarkAfterFill(const QString& box, const QString& generated)
{
    if (box.isEmpty() || box == QStringLiteral("備考:"))
        return generated;
    // The generated form with any figures: the program wrote it, so it follows the tally.
    static const QRegularExpression form(QStringLiteral(
        "^備考: 加工組立数量 細物\\(D10-D13\\)設計数量=[-0-9,.]+kg  太物\\(D16以上\\)設計数量=[-0-9,.]+kg"
        "      スクラップ控除 = [-0-9,.]+\\(設計数量\\)×[-0-9,.]+×0\\.7=[-0-9,.]+Kg$"));
    return form.match(box).hasMatch() ? generated : box;
}

TallyFloorDia Tally_FloorDiaTable(const TallyData& t)
{
    TallyFloorDia r;
    for (const TallySheetEntry& e : t.Sht) {
        // The floor number is the table index itself, so entries must keep to 0 .. kSheetFloors -
        // 1.
        const auto f = size_t(e.KaiNo);
        for (size_t d = 1; d <= kTeknKei; ++d) {
            Cur len = e.ShtNomalM[d];
            Cur joints = e.ShtNomalTugite[d];
            if (d <= kSprKei) {
                len = len + e.ShtSprM[d] + e.ShtUrbM[d];
                joints = joints + e.ShtSprTugite[d] + e.ShtUrbTugite[d];
            }
            r.Naga[f][d] += len;
            r.Tugite[f][d] += joints;
            r.Kitei[f][d] += e.ShtNomalKitei[d];
        }
    }
    const float F = Tally_PremiumFactor();
    for (size_t f = 0; f < kSheetFloors; ++f) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            // Length x unit mass x premium in one product, given two decimals once and read back.
            const double kg = r.Naga[f][d].toDouble() * TeknKei_Mass(TeknKei_Code(int(d))) * double(F);
            const Cur w = vb::CCur(vb::Format(kg, QStringLiteral("######0.00")).toDouble());
            // The totals add this rounded weight rather than kg, so floor, diameter and overall
            // sums agree with the cells shown.
            r.Jyu[f][d] = w;
            r.JyuKei[f] += w;
            r.JyuDia[d] += w;
            r.TugiteDia[d] += r.Tugite[f][d];
            r.KiteiDia[d] += r.Kitei[f][d];
        }
        r.SoJyuGokei += r.JyuKei[f];
    }
    return r;
}

std::array<TallyKozoRow, kRituGroups + 2> Tally_KozoTable(const TallyData& t)
{
    // Rows are indexed by group number, so row 0 stays empty.
    std::array<TallyKozoRow, kRituGroups + 2> rows{};
    // A negative typed area gives no per-area figures.
    const Cur area = t.FlrMenseki > Cur{} ? t.FlrMenseki : t.FlrMenseki < Cur{} ? Cur{} : t.SekoFlrMenseki;
    auto ratio = [](Cur a, Cur b) -> std::optional<float> {
        if (a == Cur{} || b == Cur{})
            return std::nullopt;
        // 450 over an area of 1200 gives 0.375. The zero test above also keeps this division from
        // a zero divisor.
        float r = float(a.toDouble() / b.toDouble());
        Round_ToUnit(0.001f, r);
        return r;
    };
    for (size_t g = 1; g <= kRituGroups + 1; ++g) {
        TallyKozoRow& r = rows[g];
        if (g <= kRituGroups) {
            r.Con = t.KozoCon[g];
            r.Frm = t.KozoFrm[g];
            r.Tekn = t.KozoTekn[g];
        } else {
            // The last row takes the stored totals instead of adding up the rows above, so those
            // totals must be current.
            r.Con = t.KozoConKei;
            r.Frm = t.KozoFrmKei;
            r.Tekn = t.KozoTeknKei;
        }
        r.ConPerArea = ratio(r.Con, area);
        r.FrmPerArea = ratio(r.Frm, area);
        r.TeknPerArea = ratio(r.Tekn, area);
        r.FrmPerCon = ratio(r.Frm, r.Con);
        r.TeknPerCon = ratio(r.Tekn, r.Con);
    }
    return rows;
}

} // namespace qrt95
