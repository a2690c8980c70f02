#pragma once
// What the tally window shows, without widgets: amount texts, the area entries, the
// rebar-tab remarks, the tables per floor and diameter and per element group.
#include "shared/model/tally/tally_data.h"

#include <optional>

namespace qrt95 {

// "######0.00"; "" for an exact 0.
QString Tally_AmountText(Cur v);

// Value of an area box: commas dropped, the leading decimal number (none gives 0).
Cur Tally_AreaValue(const QString& text);
// Floor area accepted in 1 .. 100000, building area in 0 .. 100000; nullopt refused.
std::optional<Cur> Tally_FloorAreaEntry(const QString& text);
std::optional<Cur> Tally_BuildingAreaEntry(const QString& text);
// "###,###.#0" right-aligned in ten characters.
QString Tally_AreaText(Cur v);
// The floor area the ratios use: the typed one, else the slab and beam area.
Cur Tally_RatioArea(const TallyData& t);

// Rebar tally rows listed from the bottom slot up, `perPage` slots a page (slot 1 the top one):
// row r (1 ..) stands on page p = (r - 1) / perPage + 1 in slot s = perPage x p - r + 1.
struct TallyRowSlot {
    int page = 1;
    int slot = 1;
};
TallyRowSlot TallyRow_Slot(int row, int perPage);
// The row in slot s of page p; a row past the tally leaves its slot empty.
int TallyRow_AtSlot(int page, int slot, int perPage);
// Pages for `rows` rows: exactly as many as the rows need, at least one.
int TallyRow_Pages(int rows, int perPage);

// Design weights of one bar class (d = 1 .. n) and the remark the rebar tabs generate
// from them: thin bars D10 and D13, thick bars D16 and up, the scrap deduction at the job rate.
QString Tally_RebarRemark(const DiaCur& sekkyKg, int n, Cur sekkyKei);
// The remark a rebar tab shows after a fill: the generated one in place of an empty remark,
// "備考:" or a remark the program generated whose figures no longer match; a user's text stays.
QString Tally_RebarRemarkAfterFill(const QString& box, const QString& generated);

// Per floor (0 .. 26) and diameter: length of all bar classes, weight with the premium of
// its bars (length x unit mass x factor, rounded once to 0.01),
// joints left as counts (pressure welds) and anchorages; totals per floor and diameter.
struct TallyFloorDia {
    std::array<DiaCur, kSheetFloors> Naga{}, Jyu{}, Tugite{}, Kitei{};
    std::array<Cur, kSheetFloors> JyuKei{};
    DiaCur JyuDia{}, TugiteDia{}, KiteiDia{};
    Cur SoJyuGokei;
};
TallyFloorDia Tally_FloorDiaTable(const TallyData& t);

// The structure comparison per group (1 .. 10, 11 the total): concrete, formwork, rebar,
// and their ratios per floor area and per concrete volume, rounded to three decimals; no
// ratio where a term is 0 (a ratio that rounds to 0.000 is one).
struct TallyKozoRow {
    Cur Con, Frm, Tekn;
    // Ratios are singles rounded to 0.001, shown in their seven-digit form.
    std::optional<float> ConPerArea, FrmPerArea, TeknPerArea, FrmPerCon, TeknPerCon;
};
std::array<TallyKozoRow, kRituGroups + 2> Tally_KozoTable(const TallyData& t);

} // namespace qrt95
