#pragma once
// The openings of the floor shown, with their one-level undo copy: loaded from the floor's file
// (keeping those that still stand on a wall), changed by the commands, written after each change.
#include "plan/door/model/door_rules.h"

#include <vector>

namespace door {

class DoorFloor {
public:
    int NowKai = 0;                         // floor shown; 0 before the first
    std::vector<qrt95::DoorRec> Doors;      // in order of creation
    std::vector<qrt95::DoorRec> DoorsC;     // the undo copy
    // The answer of the reading of the floor's file, handed to its writer: a file not read whole
    // is not written over.
    qrt95::MayRewrite Rewrite = qrt95::MayRewrite::No;

    // The floor's openings that stand on one of its walls; the undo copy equal to them.
    static DoorFloor Load(int floor, const std::vector<qrt95::WallRec>& walls, const qrt95::PlanTolerance& tol);
    // Writes the floor's file; false when it could not be written or may not be written over
    // (the file keeps its contents).
    bool Save() const;

    bool full() const { return int(Doors.size()) >= qrt95::kMaxDoors; }
    // The undo copy taken before a change.
    void Door_UndoSnapshot() { DoorsC = Doors; }
    // The undo: exchanges the openings with the undo copy, so a second undo gives back the first.
    void DoorDataRikabari() { Doors.swap(DoorsC); }
    // Removes the opening at the position (1-based; others keep their order). False when none is there.
    bool Delete(int k);
    // Takes over the openings of another floor's file (Doors_TakeOver); the count taken.
    int TakeOver(int fromFloor, const std::vector<qrt95::WallRec>& walls);
};

} // namespace door
