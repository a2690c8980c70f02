#pragma once
// The openings list without its window: the marks gathered from the openings and walls of every
// floor by their mark keys, sorted, the saved list merged back; the completeness of a mark, the
// same-diameter check of its bars and the bar positions its opening type uses.
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// The openings and walls of one floor.
struct DoorFloorPlan {
    int floor = 0;
    std::vector<DoorRec> doors;
    std::vector<WallRec> walls;
};

// Floors 1 to kaiSu + 1; a missing file reads as empty. `reports`, where given, gets the reading
// of each floor's openings file (whether it was read whole).
std::vector<DoorFloorPlan> DoorPlans_Read(int kaiSu, std::vector<ReadReport>* reports = nullptr);

// DoorName_SortKeys of one wall: the wall-name key of a wall on the floor (the wall list's second
// key: floor, letter code, number, ".", height after "H"; "0000" & thickness & "." for a wall
// without a name).
QString DoorWall_Key(int floor, const WallRec& wall);

// Six digits: the last two decimal digits of each character's code ("00W" gives 484887).
QString DoorChar_Keys(const QString& threeChars);

// The order of the list: the number SymbolKey & NumberKey & WallKey reads as (digits up to the
// first character that cannot continue it), compared digit for digit, so that keys of twenty
// digits and more keep their order.
bool DoorMark_SortsBefore(const DoorMark& a, const DoorMark& b);

struct DoorGatherResult {
    std::vector<DoorMark> marks;
    QStringList leftOut;   // marks past kMaxDoorListMarks, as "AW001 (01087001.)"
    QString leftOutText() const;
};

// DoorMarks_Gather: the marks of the plans in list order, each with the values of the first saved
// entry of its mark key (the saved entries that match no mark are dropped).
DoorGatherResult DoorMarks_Gather(const std::vector<DoorFloorPlan>& plans, const std::vector<DoorMark>& saved);

// The bar positions (1 to 20) an opening type uses; none for no type or another one.
const std::vector<int>& DoorType_Positions(const QString& type);

// DoorMark_IsComplete: every value the type requires is there (switch "1": the bars too; any
// switch but "0" and "1": always complete).
bool DoorMark_IsComplete(const DoorMark& m, const QString& tekkinInpSw);
// The first incomplete mark (1-based), 0 when every mark is complete.
int DoorList_FirstIncomplete(const std::vector<DoorMark>& marks, const QString& tekkinInpSw);

// DoorBarKei_Check: true when the bars of one kind do not share a diameter.
bool DoorBarKei_Mismatch(const DoorMark& m);
inline const QString kDoorBarKeiTitle = QStringLiteral("開口補強筋入力エラー");
inline const QString kDoorBarKeiText =
    QStringLiteral("開口縦補強筋・横補強筋・斜補強筋はそれぞれ同じ径である\r必要があります｡確認してください｡");

// The count and diameter of every position the mark's type does not use emptied (a mark
// without a type keeps all).
void DoorMark_EmptyUnused(DoorMark& m);

// The opening type and the 46 values of the source into the target.
void DoorMark_CopyValues(const DoorMark& source, DoorMark& target);

} // namespace qrt95
