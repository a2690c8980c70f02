#pragma once
// What the calculation sheet printers compute before they draw: which rows a page
// holds, the titles and page labels, the right-aligned number cells, the totals of
// the concrete and formwork and of the sub-base sheet, and the packing of a sheet
// without its blank rows.
#include "platform/core/currency.h"
#include "shared/model/sheets/sheet_file.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

namespace qrt95 {

constexpr int kSheetPageRows = 40;   // body rows of a printed page

// Pages that the callers print for a sheet: (last ÷ 40, whole-number division) + 1.
int SheetPage_Count(int lastRow);
// First and last sheet row of page p: 40·(p − 1) + 1 and 40·p.
int SheetPage_First(int page);
int SheetPage_Last(int page);
// A page carries the sheet totals when 40·p ≥ the last row.
bool SheetPage_HasSheetTotals(int page, int lastRow);

// Title endings of the three sheets (the text after the kind name).
inline const QString kConcFormTitleEnd = QStringLiteral("】ｺﾝｸﾘｰﾄ･型枠計算書 ");
inline const QString kRebarTitleEnd = QStringLiteral("】鉄 筋 計算書 ");
inline const QString kGravelFootingTitleEnd = QStringLiteral("】基礎　捨ｺﾝ砂利計算書 ");
inline const QString kGravelSlabTitleEnd = QStringLiteral("】土間　捨ｺﾝ砂利計算書 ");

// " NN層( name階 )【K" & ending on a named floor, " NN層【K" & ending otherwise. With
// floorAbove, a 梁 or ｽﾗﾌﾞ sheet of a named floor names the floor above instead:
// " NN層【 name above階床K" & ending (no name beyond the floor table).
QString SheetPage_Title(int kind, int floor, const QString& ending, bool floorAbove);

// prefix & letter & "(" & K & ")" & NN & "-" & PP: the letter "A" + kind, PP the page
// number's last two digits ("ｺﾝ･型枠-G(柱)03-01").
QString SheetPage_Label(const QString& prefix, int kind, int floor, int page);

// The product banner with the date and time: "zize｢Frameqs｣ 03-09-2024 14:05:09".
QString SheetBanner_Text(const QDateTime& at);

// k blanks and then the text, of which the last k characters: a longer text loses
// its leading characters.
QString Str_RightIn(const QString& text, int k);
// A formatted figure right-aligned in k characters: leading zeros of the pattern ("0#.000") that
// the field has no room for are left out; a significant digit never is, so a longer figure
// comes back whole, longer than k (its printer narrows it).
QString Figure_RightIn(const QString& formatted, int k);

// ---- concrete and formwork sheet ----

// Sums of the quantity columns: concrete (field 5), plane (9), curved (10), deck formwork (11).
struct ConcFormTotals {
    vb::Currency conc, plane, curved, deck;
};
// Over rows first .. last; rows outside the array count as blank.
ConcFormTotals ConcForm_Sum(const vb::Array1<SheetRow>& rows, int first, int last);

// Both formulas empty and fields 3, 5, 7, 9, 10 and 11 all 0 (name and counts not looked at).
bool ConcFormRow_IsBlank(const SheetRow& row);

// ---- sub-base sheet ----

enum class SubBaseSet { Footing = 0, Slab = 1 };
constexpr int kSubBaseSetFields = 13;
// The field of the set's first value: KisoSuteAtu (基礎) or DomaSuteAtu (土間).
SheetField SubBaseSet_FirstField(SubBaseSet set);
// "基礎" or "土間", written in front of the set's heads and total labels.
QString SubBaseSet_Word(SubBaseSet set);

// The values of a set by their offset from its first field.
enum SubBaseValue : int {
    kBlindT = 0, kBlindArea, kBlindVol, kGravelT, kGravelArea, kGravelVol, kInsulT, kInsulArea, kInsulVol,
    kDampArea, kSandT, kSandArea, kSandVol,
};
// The nine areas and volumes that are summed, in column order.
constexpr std::array<int, 9> kSubBaseSummed = {kBlindArea, kBlindVol, kGravelArea, kGravelVol, kInsulArea,
                                               kInsulVol,  kDampArea, kSandArea,   kSandVol};
// The field of a value of a set (the two sets stand alike in the row).
inline SheetField SubBaseSet_Field(SubBaseSet set, int value)
{
    return SheetField(int(SubBaseSet_FirstField(set)) + value);
}

// A set is present on page p when any of its 13 values in the page's rows is greater than 0.
bool SubBaseSet_Present(const vb::Array1<SheetRow>& rows, int page, SubBaseSet set);
// The nine summed values of the set over rows first .. last, in single precision and
// row order (indexed like kSubBaseSummed).
std::array<float, 9> SubBase_Sum(const vb::Array1<SheetRow>& rows, int first, int last, SubBaseSet set);

// Formula empty and unit area, count and all 26 layer values of both sets 0 (the name
// is not looked at). Every value that the page totals add keeps its row, so a packed
// sheet totals the same as the sheet itself.
bool GravelRow_IsBlank(const SheetRow& row);

// ---- packing ----

// The rows 1 .. rowCount that are not blank, in order, as rows 1 .. k of a new array;
// each keeps its position in the sheet as its row number (RowNo).
vb::Array1<SheetRow> SheetRows_Pack(const vb::Array1<SheetRow>& rows, int rowCount,
                                    bool (*isBlank)(const SheetRow&));

} // namespace qrt95
