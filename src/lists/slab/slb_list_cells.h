#pragma once
// The cells of the slab list's detail sheet: the record's texts by field number (file order), the
// cell table (thickness, gravel, the four sub-base parts, twelve diameters and spacings, the void
// stirrup's diameter and spacing) and the prompts each cell shows.
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/slab_list_file.h"

namespace lists {

// Field numbers of a slab mark, in file order: line A 1 to 5, line B 6 to 29.
enum SlbFieldNo : int {
    kSlbFName = 1, kSlbFAtu, kSlbFType, kSlbFGuri, kSlbFSubBase,
    kSlbFKei01 = 6,    // 径01 .. 径12: 6 .. 17
    kSlbFKan01 = 18,   // 間01 .. 間12: 18 .. 29
};
inline constexpr int kSlbFieldCount = qrt95::kSlbListItems;
using qrt95::kSlbBarCells;
inline int SlbField_Kei(int n) { return kSlbFKei01 + n - 1; }
inline int SlbField_Kan(int n) { return kSlbFKan01 + n - 1; }

// The void stirrup's cells stand on no record field of their own: the name carries them.
inline constexpr int kSlbFVoidKei = 30, kSlbFVoidKan = 31;

// The cells' ids: thickness, the four sub-base parts and gravel, the bar cells 径01 .. 径12 and
// 間01 .. 間12 by number, the void stirrup's cells; continuous bar entry and the void stirrup's type
// are items opened without a cell of their own.
enum SlbCellId : int {
    kSlbAtuCell = 1, kSlbStyloCell, kSlbPolyFilmCell, kSlbSunaCell, kSlbStConCell, kSlbGuriCell,
    kSlbKei01Cell = 11,   // 径01 .. 径12: 11 .. 22
    kSlbKan01Cell = 31,   // 間01 .. 間12: 31 .. 42
    kSlbVoidKeiCell = 51, kSlbVoidKanCell,
    kSlbContinuousId = 61, kSlbVoidTypeId,
};
inline int SlbCell_Kei(int n) { return kSlbKei01Cell + n - 1; }
inline int SlbCell_Kan(int n) { return kSlbKan01Cell + n - 1; }

// Item names of the cells.
inline const QString kSlbAtuItem = QStringLiteral("ｽﾗﾌﾞ厚さ入力");
inline const QString kSlbGuriItem = QStringLiteral("砂利厚さ入力");
inline const QString kSlbStConItem = QStringLiteral("捨ｺﾝ厚さ入力");
inline const QString kSlbStyloItem = QStringLiteral("断熱ﾌｫｰﾑ厚さ入力");
inline const QString kSlbPolyFilmItem = QStringLiteral("防湿ｼｰﾄ入力");
inline const QString kSlbSunaItem = QStringLiteral("砂敷き厚さ入力");
inline const QString kSlbVoidKeiItem = QStringLiteral("ボイドStrpの径入力");
inline const QString kSlbVoidKanItem = QStringLiteral("ボイドStrpの間隔入力");
inline const QString kSlbVoidTypeItem = QStringLiteral("ボイドStrpタイプ入力");

const ListCellTable& SlbCells_All();
const ListCellDef* SlbCell(const QString& label);
// The bar cell's label: "LblKei05", "LblKan12".
QString SlbKei_Label(int n);
QString SlbKan_Label(int n);
// The void-slab prompt of a diameter cell (its ordinary prompt is the table's).
QString SlbKei_VoidPrompt(int n);

} // namespace lists
