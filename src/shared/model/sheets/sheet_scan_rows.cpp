#include "shared/model/sheets/sheet_scan_rows.h"

namespace qrt95 {

namespace {

// The sub-base values that `Sheet_LastRow` weighs: the thicknesses and the moisture-proof areas.
constexpr int kLayerLeads[] = {27, 30, 33, 36, 37, 40, 43, 46, 49, 50};

template <typename Used>
int16_t lastUsed(const vb::Array1<SheetRow>& rows, Used used)
{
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
        if (!r.F1.isEmpty() || !r.F2.isEmpty() || !r.F6.isEmpty() || !r.F12.isEmpty() || !r.F14.isEmpty()
            || !r.F17.isEmpty() || !r.F22.isEmpty())
            return true;
        for (int f : kLayerLeads)
            if (r.F(f) > 0)
                return true;
        return false;
    });
}

int16_t Sheet_LastRow2(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        return !r.F1.isEmpty() || !r.F2.isEmpty() || !r.F6.isEmpty() || r.F5.raw() != 0 || r.F9.raw() != 0
            || r.F10.raw() != 0;
    });
}

int16_t Sheet_LastRow3(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        return !r.F14.isEmpty() || !r.F17.isEmpty() || r.F15.raw() != 0 || r.F16 != 0 || r.F18.raw() != 0
            || r.F20.raw() != 0 || r.F21.raw() != 0;
    });
}

int16_t Sheet_LastRow4(const vb::Array1<SheetRow>& rows)
{
    return lastUsed(rows, [](const SheetRow& r) {
        if (!r.F22.isEmpty() || !r.F23.isEmpty() || r.F24 != 0 || r.F26.raw() != 0)
            return true;
        for (float v : r.SubBase)
            if (v != 0)
                return true;
        return false;
    });
}

} // namespace qrt95
