/*
 * Scans sheet rows from the highest index down and stops at the first one that counts as used. The
 * four scans share one loop, `lastUsed`, and differ only in the test they hand to it, so the row
 * limits live in one place. `SheetRows_At` applies the same limits to a single look-up. Nothing is
 * remembered between calls: a scan starts afresh each time.
 */
#include "shared/model/sheets/sheet_scan_rows.h"

namespace qrt95 {

namespace {

// The sub-base values that `Sheet_LastRow` weighs: the thicknesses and the moisture-proof areas.
constexpr SheetField kLayerLeads[] = {
    SheetField::KisoSuteAtu, SheetField::KisoJariAtu, SheetField::KisoDannetuAtu, SheetField::KisoBousituM2,
    SheetField::KisoSunaAtu, SheetField::DomaSuteAtu, SheetField::DomaJariAtu, SheetField::DomaDannetuAtu,
    SheetField::DomaBousituM2, SheetField::DomaSunaAtu};

template <typename Used>
int16_t lastUsed(const vb::Array1<SheetRow>& rows, Used used)
{
    // Both ends are clamped: an array of 0 to 100 is read from 100 down to 1, and index 0 is left
    // out. When the array has no row in range, top lies below bottom, the loop does not run and
    // the result is 0.
    const int top = rows.UBound() < kSheetMaxRows ? rows.UBound() : kSheetMaxRows;
    const int bottom = rows.LBound() > 1 ? rows.LBound() : 1;
    for (int i = top; i >= bottom; --i)
        if (used(rows(i)))
            return int16_t(i);
    return 0;
}

} // namespace

const SheetRow* SheetRows_At(const vb::Array1<SheetRow>& rows, int i)
{
    if (i < 1 || i > kSheetMaxRows || !rows.inRange(i))
        return nullptr;
    return &rows(i);
}

int16_t Sheet_LastRow(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        if (!r.C_MeiSyo.isEmpty() || !r.C_ConcSiki.isEmpty() || !r.C_KataSiki.isEmpty() || !r.T_MeiSyo.isEmpty() || !r.T_NagaSiki.isEmpty()
            || !r.T_HonSiki.isEmpty() || !r.StGr_MeiSyo.isEmpty())
            return true;
        // Only values above 0 count here, whereas `Sheet_LastRow4` also takes a negative value as
        // used.
        for (SheetField f : kLayerLeads)
            if (r.subBase(f) > 0)
                return true;
        return false;
    });
}

int16_t Sheet_LastRow2(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        return !r.C_MeiSyo.isEmpty() || !r.C_ConcSiki.isEmpty() || !r.C_KataSiki.isEmpty() || r.C_ConcVol.raw() != 0 || r.C_HeimenKata.raw() != 0
            || r.C_KyokumenKata.raw() != 0;
    });
}

int16_t Sheet_LastRow3(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        return !r.T_NagaSiki.isEmpty() || !r.T_HonSiki.isEmpty() || r.T_TaniNaga.raw() != 0 || r.T_TugiteSu != 0 || r.T_HonSu.raw() != 0
            || r.T_ZenNaga.raw() != 0 || r.T_TugiteKasyo.raw() != 0;
    });
}

int16_t Sheet_LastRow4(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        if (!r.StGr_MeiSyo.isEmpty() || !r.StGr_Siki.isEmpty() || r.StGr_Menseki != 0 || r.StGr_MensekiKei.raw() != 0)
            return true;
        for (float v : r.subBaseValues())
            if (v != 0)
                return true;
        return false;
    });
}

} // namespace qrt95
