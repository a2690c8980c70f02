#pragma once
// The computation of one sheet row and what an entry into one cell of the editor's three
// pages stores. The page display, the entry box, the paste and the diameter box all use
// the same row computations, so a row shows what it holds.
#include "sheets/model/open_sheet.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qrt95 {

// The fields behind the columns of the editor's three pages (column 0, the row number, has
// none; nor has the rebar page's anchorage count, column 11, nor its spiral and ウルボン totals,
// columns 12 and 13, which show T_ZenNaga by the row's kind).
inline constexpr std::array<SheetField, 11> kConcPageFields = {
    SheetField::C_MeiSyo, SheetField::C_ConcSiki, SheetField::C_ConcTi, SheetField::C_ConcKasyo,
    SheetField::C_ConcVol, SheetField::C_KataSiki, SheetField::C_KataTi, SheetField::C_KataKasyo,
    SheetField::C_HeimenKata, SheetField::C_KyokumenKata, SheetField::C_DeckKata};
inline constexpr std::array<SheetField, 10> kRebarPageFields = {
    SheetField::T_MeiSyo, SheetField::T_Kei, SheetField::T_NagaSiki, SheetField::T_TaniNaga,
    SheetField::T_TugiteSu, SheetField::T_HonSiki, SheetField::T_HonSu, SheetField::T_Kasyo,
    SheetField::T_ZenNaga, SheetField::T_TugiteKasyo};
// Sub-base page: name, formula, unit area, places, then per item area, thickness and volume
// (the moisture-proof sheets their area alone).
inline constexpr std::array<SheetField, 30> kSubBasePageFields = {
    SheetField::StGr_MeiSyo, SheetField::StGr_Siki, SheetField::StGr_Menseki, SheetField::StGr_Kasyo,
    SheetField::KisoSuteM2, SheetField::KisoSuteAtu, SheetField::KisoSuteM3,
    SheetField::KisoJariM2, SheetField::KisoJariAtu, SheetField::KisoJariM3,
    SheetField::KisoDannetuM2, SheetField::KisoDannetuAtu, SheetField::KisoDannetuM3,
    SheetField::KisoBousituM2,
    SheetField::KisoSunaM2, SheetField::KisoSunaAtu, SheetField::KisoSunaM3,
    SheetField::DomaSuteM2, SheetField::DomaSuteAtu, SheetField::DomaSuteM3,
    SheetField::DomaJariM2, SheetField::DomaJariAtu, SheetField::DomaJariM3,
    SheetField::DomaDannetuM2, SheetField::DomaDannetuAtu, SheetField::DomaDannetuM3,
    SheetField::DomaBousituM2,
    SheetField::DomaSunaM2, SheetField::DomaSunaAtu, SheetField::DomaSunaM3};

// The rebar page's column of the anchorage count, kept beside the row (OpenSheet::KikaiAnc).
constexpr int kRebarAnchorageColumn = 11;

// The field of a page column; none outside the table.
template <size_t N>
constexpr std::optional<SheetField> PageColumn_Field(const std::array<SheetField, N>& page, int col)
{
    if (col < 1 || col > int(N))
        return std::nullopt;
    return page[size_t(col - 1)];
}
inline constexpr std::optional<SheetField> ConcPage_Field(int col) { return PageColumn_Field(kConcPageFields, col); }
inline constexpr std::optional<SheetField> RebarPage_Field(int col) { return PageColumn_Field(kRebarPageFields, col); }
inline constexpr std::optional<SheetField> SubBasePage_Field(int col) { return PageColumn_Field(kSubBasePageFields, col); }

// Concrete and formwork part: field 3 from the concrete formula (2), the volume 5 =
// count 4 × field 3, field 7 from the formwork formula (6) and its area (count 8 × field
// 7) in plane (9), curved (10, formula holds "B") or deck formwork (11, holds "DPL").
void ConcRow_Compute(SheetRow& row);

// Rebar part: the unit length 15 from the length formula 14 with the diameter 13 (when
// 15 is 0), the count 18 from the count formula 17 rounded half up to a whole number, the
// total 20 = 15 × 18 × 19 rounded to 0.01 with the joints 21 = 16 × 18 × 19, and the
// anchorage count from the "P" marks of the formula when it is 0.
void RebarRow_Compute(SheetRow& row, vb::Currency& anc);

// Sub-base part: the unit area 24 from the area formula 23 (rounded to 0.01), the area
// 26 = count 25 × unit area, each item's area and volume from its thickness (none without
// one), and the damp-proofing areas of the row. The items' steps: StGrCell_KisoSute_Dsp,
// StGrCell_KisoJari_Dsp, StGrCell_KisoDannetu_Dsp, StGrCell_KisoBositu_Dsp, StGrCell_KisoSuna_Dsp,
// StGrCell_DomaSute_Dsp, StGrCell_DomaJari_Dsp, StGrCell_DomaDannetu_Dsp, StGrCell_DomaBositu_Dsp,
// StGrCell_DomaSuna_Dsp.
void SubBaseRow_Compute(SheetRow& row);

// The kind of the row's rebar name and the total-length column it shows in (9, 12 or 13).
int RebarRow_TotalColumn(const SheetRow& row);

// What an entry did.
enum class EntryResult {
    Stored,      // the row changed
    Cleared,     // an empty entry cleared the cell and what follows from it
    Unchanged,   // the text is the cell's own: nothing changes, nothing is recorded
    Refused,     // the box stays open; message may tell why
    Ignored,     // a column that takes no entry
};
struct EntryOutcome {
    EntryResult result = EntryResult::Ignored;
    QString text;      // the text the cell takes
    QString message;   // a refusal the user is told of (empty: refused silently)
    bool emptyBox = false;   // the box is emptied (the formula could not be evaluated)
    // Refused until the user answers Yes to kSlashQuestionText; the entry is then made again
    // with the "/" taken.
    bool askSlash = false;
};

// Empty in the sense of the entry box: nothing but half-width blanks, or exactly "0" (or "０")
// (Str_NonSpaceCount or Text_NonBlankCount of 0).
bool Entry_IsEmpty(const QString& text);

// Page columns: concrete and formwork 1 .. 11, rebar 1 .. 11 (11 the anchorage count),
// sub-base 1 .. 30. shown is the cell's text when the box was opened. `restoring`: the text
// is a formula the sheet held before (the history), taken as it stood without the typing
// filters.
EntryOutcome ConcEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown,
                             bool restoring = false);
// The cells of its grid row that an entry of that outcome on the concrete page writes; the
// row's other cells keep what they show (a volume left by a formula on a row without its count).
QList<int> ConcEntry_Cells(int col, EntryResult result, const SheetRow& row);
// On the rebar page a count formula holding "/" is refused with askSlash unless slashTaken.
// An anchorage count (column 11) is stored as typed.
EntryOutcome RebarEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown,
                              bool slashTaken = false, bool restoring = false);
EntryOutcome SubBaseEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown);

// The diameter box: "D13", "d13", "13"; an empty text clears fields 13 to 21. Any other
// text (as "D" alone) is refused and nothing changes.
EntryOutcome RebarDiameter_Apply(OpenSheet& sheet, int row, const QString& text);

// Enter on a formwork area column (9 plane, 10 curved, 11 deck): the row's formwork area
// moves into that column and the formula's marker follows ("B" curved, "DPL" deck), so the
// next computation of the row keeps it there. False when nothing moved.
bool ConcRow_SwapFormwork(SheetRow& row, int col);

// Enter on a rebar total column (9 normal, 12 spiral, 13 ウルボン): the name's marks change so
// that the row becomes that kind. Spiral and ウルボン need a total and a diameter up to D16;
// a normal row keeps the name's layout (each mark overwritten by blanks of its width).
// False when nothing changed.
bool RebarRow_MakeKind(SheetRow& row, int col);

// The sub-base thickness of a typed number: above 9 millimetres, below 1 metres. From 1 to
// 9 and negative numbers are refused (false).
bool SubBaseThickness_FromEntry(double typed, float& thickness);

inline const QString kThicknessRefusedText =
    QStringLiteral("厚さは1未満(m)か、9を超える値(mm)で入力して下さい。");
inline const QString kDiameterRefusedText = QStringLiteral("鉄筋径はD10～D41で入力して下さい。");
// What the count cells take, told when a typed count holds anything else.
inline const QString kCountRefusedText = QStringLiteral("ｹ所数は数字で入力して下さい。");
inline const QString kAnchorageRefusedText = QStringLiteral("機械定着数は数字で入力して下さい。");
// What the formula cells take, told when a typed formula holds anything else.
inline const QString kAreaFormulaRefusedText = QStringLiteral("計算式は数字と . + - * / ( ) √ B で入力して下さい。") +
                                               QChar(13) +
                                               QStringLiteral("▲ と 面積= 周長= 捨ｺﾝ面積= は式の先頭にだけ使えます。");
inline const QString kBarLengthRefusedText =
    QStringLiteral("長さの計算式は数字と . + - * / ( ) √ ▲ d P で入力して下さい。");
inline const QString kBarLengthNeedsDiameterText = QStringLiteral("d を使う長さの計算式は、先に鉄筋径を入力して下さい。");
inline const QString kBarCountRefusedText =
    QStringLiteral("本数の計算式は数字と . + - * / ( ) @ √ 段 ▲ で入力して下さい。");
inline const QString kSlashQuestionText =
    QStringLiteral("割付本数式に「/」が使われています。「/」ではなく「@」を使用して下さい") + QChar(13) + QChar(0x3000) +
    QChar(13) + QStringLiteral("このまま続けますか？続ける場合は→「はい」、再入力→「いいえ」をクリック");
inline const QString kSlashQuestionTitle = QStringLiteral("計算式");

} // namespace qrt95
