#pragma once
// Element kinds of the calculation results and the names of their sheet files.
#include <QString>

#include <cstdint>

namespace qrt95 {

// Element kinds in data order.
enum BuiKind : int16_t {
    KISO = 0, KBEM, KSLB, DOMA, KWAL, KCLM, COLM, BEAM, SLAB, WALL, STEP, ZAT1, ZAT2, ZAT3,
};
constexpr int kBuiKindCount = 14;
constexpr int kSheetFloors = 27;   // floor index KaiNo 0 .. 26, 0 the foundation level

// File key of a kind ("KISO" .. "ZAT3"); "" outside 0 .. 13.
QString BuiKind_Key(int kind);

// Display name of a kind (基礎 .. 雑③); "" outside 0 .. 13.
QString BuiKind_Name(int kind);
inline void BuiKind_Name(int kind, QString& name) { name = BuiKind_Name(kind); }

// Sheet file names in the job folder: the automatic result key & "_CT" & NN & ".d8e"
// and the working copy key & "_CTG_LST" & NN & ".d8e" (NN the two-digit floor index).
// "" for a kind or floor index out of range.
QString SheetFile_Name(int kind, int kaiNo, bool workingCopy);

} // namespace qrt95
