#pragma once
// What the slit formula reads of a floor, gathered from the job files when the slit step starts:
// the beams and beam lists of the floor and the floor above, the slab list, the slabs of the floor
// above, the floor's areas and its storey height and CL-GL step.
#include "shared/model/slits/slit_formula.h"
#include "shared/model/slits/slit_sheet_edit.h"

namespace qrt95 {

// The data of floor `floor` (1-based) of a job of `kaiSu` floors (the wall window shows floors 1
// to kaiSu + 1): the floor above is read only while floor <= kaiSu, as are its beam list and the
// slab list. Missing files give empty tables.
SlitFloorData SlitFloorData_Read(int floor, int kaiSu);

// The openings of the floor in file order, their lines on the walls still empty; sets FloorNo to
// the floor's code. `zeroed`, where given, gets each opening's point its file's reader could not
// read (kept as 0), which every slit placed reads to find the openings on its wall.
std::vector<SlitOpening> SlitOpenings_Read(int floor, QVector<ZeroedValue>* zeroed = nullptr);
// The marks of the job's openings list in file order; `zeroed`, where given, gets the sizes and
// notches in a damaged form, which a slit's opening deduction counts as 0.
std::vector<SlitDoorMark> SlitDoorMarks_Read(QVector<ZeroedValue>* zeroed = nullptr);
// The position (1-based) of the first mark with the key; 0 when none.
int SlitDoorMark_Find(const std::vector<SlitDoorMark>& marks, const QString& key);

} // namespace qrt95
