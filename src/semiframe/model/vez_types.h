#pragma once
// The ordered list of semi-frame wall types of a sheet or the tally: each sheet type name once,
// block walls first, then perforated PC, ALC, light-gauge steel and wooden studs, each by size.
#include <QString>
#include <limits>
#include <vector>

namespace qrt95 {

struct VezTypeList {
    explicit VezTypeList(int room_ = std::numeric_limits<int>::max()) : room(room_) {}
    std::vector<QString> TypeName;
    std::vector<float> TypeKey;
    int room;

    int TypeCount() const { return int(TypeName.size()); }
    // 1-based position of the name, 0 when absent (case-sensitive).
    int find(const QString& name) const;
};

// The sort key of a type name: class, size and suffix read as one number ("CB100" 1100000,
// "穴開PC70" 2070000, "ALC70" 3070000, "LGS50_450" 4050000, "木軸30@450t100" 530450100); 0 for
// a name of no class.
float VezWallType_Key(const QString& name);

// Registers the name: nothing for a name already listed; else appended and the whole list
// re-sorted by the exchange sort. False, changing nothing, when the list is full.
bool VezWallType_AddSorted(const QString& name, VezTypeList& list);

} // namespace qrt95
