#pragma once
// Whether a beam mark's entry is complete, by its section type, its kind and the job's
// bar-entry switch; on the way the record takes the copies its section type implies.
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

// The flag of the mark (1 complete, 0 not); the record may change: the copies of its section
// type, "全断" for a V mark, "0" for unused slab-joint fields, "L2" for an empty anchorage.
int16_t BemMark_IsComplete(BeamMarkRecord& m, const QString& tekkinInpSw);

inline constexpr int kBemListMaxFloors = 26;   // list floors 1 to 26

// The flags of the floors' marks as the list window keeps them while it is open: a floor's
// flags are those of the last test of each of its marks; a floor not tested has none.
class BemDoneFlags {
public:
    // Tests every mark of the floor (each record normalised on the way) and keeps the flags.
    void testFloor(int floor, std::vector<BeamMarkRecord>& marks, const QString& tekkinInpSw);
    // Tests one mark (1-based) of the floor and keeps its flag; the floor grows to hold it.
    int16_t testMark(int floor, int mark, BeamMarkRecord& m, const QString& tekkinInpSw);
    // 0 for a mark not tested.
    int16_t flag(int floor, int mark) const;
    // No flag 0 on any floor; floors not tested count as complete.
    bool listComplete() const;

private:
    std::array<std::vector<int16_t>, kBemListMaxFloors + 1> flags_{};
};

} // namespace qrt95
