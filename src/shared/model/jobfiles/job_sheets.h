#pragma once
// Working copies of the calculation sheets: key & NN & ".d8e" in the job folder,
// one SheetRow per line (key by element kind, NN the floor index 0 .. 26).
#include "platform/core/currency.h"
#include "platform/core/vbarray.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qrt95 {

constexpr int kSheetMaxRows = 5000;
constexpr int kSheetKinds = 14;   // element kind index 0 .. 13

// The file key of an element kind index ("KISO_CTG_LST" .. "ZAT3_CTG_LST"); "" outside 0 .. 13.
QString SheetCategory_Key(int kind);

// One calculation-sheet row: the row number and fields 1 to 52.
struct SheetRow {
    int16_t RowNo = 0;
    QString F1;
    QString F2;
    vb::Currency F3;
    int16_t F4 = 0;
    vb::Currency F5;
    QString F6;            // formwork formula
    vb::Currency F7;
    int16_t F8 = 0;
    vb::Currency F9;
    vb::Currency F10;
    vb::Currency F11;      // 0 in rows of the older layout
    QString F12;
    int16_t F13 = 0;
    QString F14;
    vb::Currency F15;
    float F16 = 0;
    QString F17;
    vb::Currency F18;
    int16_t F19 = 0;
    vb::Currency F20;
    vb::Currency F21;
    QString F22;
    QString F23;
    float F24 = 0;
    int16_t F25 = 0;
    vb::Currency F26;      // sub-base area
    std::array<float, 26> SubBase{};   // fields 27 to 52

    // Field 27 .. 52 of the sub-base block.
    float& F(int field) { return SubBase.at(size_t(field - 27)); }
    float F(int field) const { return SubBase.at(size_t(field - 27)); }
};

// Reads the sheet of element kind `kind` and floor index `kaiNo`: clears the count
// and every row of the array, then stores the rows from index 1. Rows of the older
// layouts are upgraded; the "***" layout marks of fields 6 and 22 are removed.
// Reading stops at the first failure (the failing row is counted, with the fields read
// before the failure), at kSheetMaxRows rows, or at the bound of the array. A failure is a
// number field whose text is not a number as a whole ("abc", "12x"), a number out of its
// field's range, or a row cut short by the end of the file; the rows after it are not read.
// damagedRow, when given, receives the failing row (0 when the file was read whole).
void SheetCategory_Read(int16_t kind, int16_t kaiNo, int16_t& count, vb::Array1<SheetRow>& rows,
                        int16_t* damagedRow = nullptr);

// Deletes the sheets of floor indexes firstFloor .. lastFloor and kinds
// firstKind .. lastKind that exist.
void SheetCategory_Delete(int16_t firstFloor, int16_t lastFloor, int16_t firstKind, int16_t lastKind);

} // namespace qrt95
