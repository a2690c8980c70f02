/*
 * Filters a floor's openings by its walls, on loading and on taking over from another floor, and
 * carries the reader's rewrite answer from Load to Save.
 */
#include "plan/door/model/door_floor.h"

namespace door {

DoorFloor DoorFloor::Load(int floor, const std::vector<qrt95::WallRec>& walls, const qrt95::PlanTolerance& tol)
{
    DoorFloor f;
    f.NowKai = floor;
    qrt95::ReadReport read;
    f.Doors = Doors_OnWalls(qrt95::DoorFile_Read(floor, qrt95::kMaxDoors, &read), walls, tol);
    f.Rewrite = read.mayRewrite();
    f.DoorsC = f.Doors;
    return f;
}

bool DoorFloor::Save() const { return qrt95::DoorFile_Write(NowKai, Doors, Rewrite); }

bool DoorFloor::Delete(int k)
{
    // Position k is element k - 1: with three openings, 1 to 3 pass.
    if (k < 1 || k > int(Doors.size()))
        return false;
    Doors.erase(Doors.begin() + (k - 1));
    return true;
}

int DoorFloor::TakeOver(int fromFloor, const std::vector<qrt95::WallRec>& walls)
{
    Doors = Doors_TakeOver(qrt95::DoorFile_Read(fromFloor), walls);
    return int(Doors.size());
}

} // namespace door
