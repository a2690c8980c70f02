#pragma once
// The entry of a wall mark's six cells: the checks and the stored form of each value, and the
// value last committed in each cell.
#include "shared/model/jobfiles/wall_list_file.h"

#include <QString>

namespace qrt95 {

// The cells' item names.
inline const QString kWallItemVKei = QStringLiteral("縦筋径入力");
inline const QString kWallItemVKan = QStringLiteral("縦筋間隔入力");
inline const QString kWallItemHKei = QStringLiteral("横筋径入力");
inline const QString kWallItemHKan = QStringLiteral("横筋間隔入力");
inline const QString kWallItemTanHon = QStringLiteral("端部筋本数入力");
inline const QString kWallItemTanKei = QStringLiteral("端部筋径入力");
inline const QString kWallItemLayout = QStringLiteral("シングルorダブル");
// The cells, as the wall list's cell table numbers them.
enum class WallCell : int { None = 0, VKei, VKan, HKei, HKan, TanHon, TanKei, Layout };

// The value last committed in each cell, on any mark.
struct WallLastValues {
    QString VKei, VKan, HKei, HKan, TanHon, TanKei;
};

// Found in the code list "101316192225293235" at the start of a code ("1" and "1013" are).
bool WallDiameter_InCodeList(const QString& t);
// A bar diameter code: exactly two characters, one of 10, 13, 16, 19, 22, 25, 29, 32, 35.
bool WallDiameter_IsCode(const QString& t);
// The number a text spells, written without sign, blank or a zero before the point (.5), cut to
// `width` characters: N5 and N10 of the entry.
QString WallNumber_Text(const QString& t, int width);

enum class WallCommit {
    Stored,     // the value stored, the cell closes
    Closed,     // a diameter of 0 or less: the value unchanged, the cell closes
    Rejected,   // the value unchanged, the cell stays open
    Emptied,    // the value emptied, the cell stays open
    NoItem,     // no cell of the list
};

// Commits the entry to the cell of mark m; an empty entry takes the cell's last value first.
WallCommit WallCell_Commit(WallCell cell, QString& entry, WallListRecord& m, WallLastValues& last);

} // namespace qrt95
