#pragma once
// The sub-base layers under the foundations (blinding, gravel, insulation, sand bed) summed
// from the element calculation sheets of the job into the twenty surplus-soil totals of the
// earthwork sheet.
#include "shared/model/sheets/sheet_file.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace qrt95 {

inline constexpr int kSubBaseRows = 20;

// One total: its row name, element kind and layer.
struct SubBaseRowDef {
    const char16_t* name;
    int kind;                 // BuiKind index
    const SubBaseLayer* layer;
};
extern const std::array<SubBaseRowDef, kSubBaseRows> kSubBaseRowDefs;

struct SubBaseTotals {
    std::array<float, kSubBaseRows> total{};
    QStringList damaged;      // element sheets read only up to a damaged row, by name
};

// Reads the rows of one element sheet (kind, KaiNo); damagedRow as SheetFile_ReadPath gives it.
// The job's sheets are read with each row's sub-base items by the row's own layout.
using SubBaseSheetReader = std::function<QVector<SheetRow>(int kind, int kaiNo, int16_t* damagedRow)>;
SubBaseSheetReader SubBase_JobSheets();

// `EarthSubBase_Read`: the sheets of KaiNo 0 .. lastKaiNo of the six kinds that carry a
// sub-base total. The calculations of floor f write KaiNo f - 1, so the earthwork floor K
// reads KaiNo 0 .. K - 1. A damaged row and the rows after it count nothing.
SubBaseTotals EarthSubBase_Read(int lastKaiNo, const SubBaseSheetReader& read = SubBase_JobSheets());

// The KaiNo of the element sheets written for the members of floor `floor`.
inline int SubBase_KaiNoOfFloor(int floor) { return floor - 1; }

} // namespace qrt95
