#pragma once
// One floor of the beam list opened and left: its marks gathered from the floor's beam file with
// the stored list merged back, and on leaving tested, written and kept as the previous floor.
#include "shared/model/beamlist/bem_complete.h"
#include "shared/model/beamlist/bem_copies.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <vector>

namespace qrt95 {

struct BemFloorOpen {
    std::vector<BeamMarkRecord> marks;
    QString notice;   // "" when everything was read and listed; otherwise what was not
    ListKept<BeamMarkRecord> kept;   // the damaged marks of the file, and whether it may be written over
    std::vector<BeamMarkRecord> stored;   // the file's marks as read
    std::vector<QString> storedWidths;    // per mark, BemGatherResult::storedWidths
};

// The marks of the floor's beam plan ("Beam"NN) with the values of its list file ("BEMlist"NN).
BemFloorOpen BemFloor_Open(int floor);

// Leaving the floor: every mark tested (its record normalised, its flag kept), the list written
// and, once written, kept as the previous-floor copy.
// A file the opening may not write over (kept) is left as it was.
BemListWriteResult BemFloor_Leave(int floor, std::vector<BeamMarkRecord>& marks, const QString& tekkinInpSw,
                                  BemDoneFlags& flags, BemPrevFloorCopy& previous,
                                  const ListKept<BeamMarkRecord>& kept);
// Suspending: the list written as it stands, untested, and kept as the previous-floor copy.
BemListWriteResult BemFloor_Save(int floor, std::vector<BeamMarkRecord>& marks, BemPrevFloorCopy& previous,
                                 const ListKept<BeamMarkRecord>& kept);

} // namespace qrt95
