#pragma once
// The wall marks of the wall list without the window: the parts of a mark key, its sort value,
// the gathering of the marks of every floor's wall plan with the stored entries taken over, and
// the completeness of a mark.
#include "shared/model/jobfiles/wall_list_file.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <tuple>
#include <vector>

namespace qrt95 {

// A key read by its structure: floor (two digits), the letter's code (two digits as a rule,
// three for a lower-case letter, five for a two-byte one; "00" common), the number (the last four
// digits before the "."), the height after the first ".".
struct WallKeyParts {
    QString floor, code, number, height;
    int floorNo() const;
    int codeNo() const;
    bool common() const { return codeNo() == 0; }
    bool upstand() const;       // the height's number is above 0
    QString markText() const;   // number and letter: "0150W"; the number alone when common
    int thickness() const;      // the number, at most 500
};
WallKeyParts WallKey_Parts(const QString& key);

// Sort value: floor, code, number and height in this order (the key's decimal value when the
// code has two digits, the height as four decimals).
using WallSortValue = std::tuple<int64_t, int64_t, int64_t, int64_t>;
WallSortValue WallKey_SortValue(const QString& key);

// A wall of a floor's plan as the gathering reads it.
struct WallOnPlan {
    int16_t thickness = 0;
    QString name;   // "W150", "W150H2400"; "" unnamed
};
struct WallFloorPlan {
    int floor = 0;
    std::vector<WallOnPlan> walls;
};

// The walls of floors 1 to kaiSu + 1 (a missing file gives none).
std::vector<WallFloorPlan> WallPlans_Read(int kaiSu);

struct WallGatherResult {
    std::vector<WallListRecord> marks;
    QStringList leftOut;   // walls whose mark found no room, as "floor: name"
    QString leftOutText() const;
};

// One mark a distinct key over all floors (key 1 in the form the list file reads back), sorted by WallKey_SortValue (the exchange sort, equal
// values kept in gathering order); each takes the entries of the first stored record whose key
// is its key 1 or its key 2.
WallGatherResult WallMarks_Gather(const std::vector<WallFloorPlan>& plans, const std::vector<WallListRecord>& stored);

// Complete when bars are not entered (tekkinInpSw not "1"), or layout, diameters and spacings
// are entered, and for an upstand wall the end bars too.
bool WallMark_IsComplete(const WallListRecord& m, const QString& tekkinInpSw);

} // namespace qrt95
