#pragma once
// The rules of the openings plan, callable without a window: where an opening stands on its wall,
// which wall or opening a click picks, which openings a floor keeps and takes over from another,
// and what the keyboard entries of symbol and number must be.
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <vector>

namespace door {

// The point of the wall's element nearest the click: the foot of the perpendicular on a straight
// wall, on an arc wall the point of its circle in the direction of the click from the centre.
qrt95::PlanPoint DoorWall_Point(const qrt95::LineArc& e, float x, float y);

// Position (1-based) of the first wall whose element the click picks at the tolerance; 0 none.
int DoorWall_Pick(const std::vector<qrt95::WallRec>& walls, float x, float y, const qrt95::PlanTolerance& tol);

// Radius of the symbol circle at the drawing scale.
inline float DoorKigo_Radius(float zuScale) { return 4 * zuScale; }

// Position (1-based) of the first opening whose symbol centre lies within the symbol radius of
// the click; 0 none.
int Door_Pick(const std::vector<qrt95::DoorRec>& doors, float x, float y, float zuScale);

// The openings, in order, whose wall point some wall's element picks at the tolerance: those
// whose wall was removed or moved are dropped.
std::vector<qrt95::DoorRec> Doors_OnWalls(const std::vector<qrt95::DoorRec>& doors,
                                          const std::vector<qrt95::WallRec>& walls, const qrt95::PlanTolerance& tol);

// The openings of another floor that this floor takes over: those whose wall point lies on a wall
// of this floor (the strict test), named after that wall, at most kMaxDoors.
std::vector<qrt95::DoorRec> Doors_TakeOver(const std::vector<qrt95::DoorRec>& from,
                                           const std::vector<qrt95::WallRec>& walls);

// What Enter does with a keyboard entry.
enum class EntryCheck {
    Taken,     // stored
    Ignored,   // nothing happens; the same question stays
    TooLong,   // cleared and asked again
};

// A symbol: not empty, without digits or double quotes, at most 3 characters.
EntryCheck DoorKigo_Check(const QString& text);
// A number: at most 3 characters, no double quote, whose value read from the start is above 0
// ("12A" is one).
EntryCheck DoorBango_Check(const QString& text);
// Characters the entry box never takes: a double quote has no place in the file's texts, and a
// symbol takes no digit, narrow or full-width.
bool DoorEntry_Refuses(QChar ch, bool symbol);

} // namespace door
