/*
 * Opening merges the beam plan with the stored list and gathers everything the user must be told
 * into one notice. The kept value it returns belongs to that reading of the file and has to be
 * handed back to BemFloor_Save or BemFloor_Leave.
 */
#include "shared/model/beamlist/bem_floor.h"

#include "shared/model/beamlist/bem_gather.h"
#include "shared/model/jobfiles/beam_file.h"

#include <QStringList>

namespace qrt95 {

BemFloorOpen BemFloor_Open(int floor)
{
    const BemListRead stored = BemList_Read(floor);
    BemGatherResult g = BemMarks_Gather(BeamFile_Read(floor), stored.marks);
    QStringList notes;
    if (!stored.whole())
        notes << stored.message(BemListFileName(floor));
    if (!g.leftOut.isEmpty())
        notes << g.leftOutText();
    if (!g.widthChanged.isEmpty())
        notes << g.widthChangedText();
    // The notices are finished by now, so moving the marks and widths out of g is harmless.
    return {std::move(g.marks), notes.join(QLatin1Char('\r')), stored.kept, stored.marks, std::move(g.storedWidths)};
}

BemListWriteResult BemFloor_Save(int floor, std::vector<BeamMarkRecord>& marks, BemPrevFloorCopy& previous,
                                 const ListKept<BeamMarkRecord>& kept)
{
    const BemListWriteResult r = BemList_Write(floor, marks, kept);
    // A failed write leaves the previous-floor copy as it was.
    if (r.ok())
        BemPrevFloor_Refresh(previous, marks);
    return r;
}

BemListWriteResult BemFloor_Leave(int floor, std::vector<BeamMarkRecord>& marks, const QString& tekkinInpSw,
                                  BemDoneFlags& flags, BemPrevFloorCopy& previous,
                                  const ListKept<BeamMarkRecord>& kept)
{
    // Testing comes first because it normalises the records that are then written.
    flags.testFloor(floor, marks, tekkinInpSw);
    return BemFloor_Save(floor, marks, previous, kept);
}

} // namespace qrt95
