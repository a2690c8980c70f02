#pragma once
// Where semi-frame walls meet: the crossing points the wall maker cuts at, the points the wall
// between columns snaps to, the joints of provisional wall lines, and the wall corner nearest a
// pick. A point is reported by a found flag, never by a coordinate 0, so walls on the grid axes
// (x or y 0) cut and snap like any other.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <span>
#include <vector>

namespace qrt95 {

inline constexpr int kVezCutPointRoom = 128;     // the wall maker's and the end snap's lists
inline constexpr int kVezJointPointRoom = 399;   // the joints of the provisional wall lines

// A point list of a fixed room. The collectors append after the last point and never clear it;
// a point that finds the list full is not stored and sets `full`, so the caller can refuse.
struct VezPointList {
    explicit VezPointList(int room_ = kVezCutPointRoom) : room(room_) {}
    std::vector<PlanPoint> pts;
    int room;
    bool full = false;

    int count() const { return int(pts.size()); }
    // The same point: both differences truncate to 0 (under 1 mm each).
    bool holds(PlanPoint p) const;
    // Stores p (as a single); false when the list is full.
    bool add(PlanPoint p);
    // Stores p unless the same point is listed.
    void addNew(PlanPoint p);
};

// A wall as the collectors take it: its two faces (a semi-frame wall's Face1 and Face2, a
// structural wall's side lines).
struct VezFaces {
    LineArc face1, face2;
};
std::vector<VezFaces> VezFaces_Of(const std::vector<VezWallRec>& walls);
std::vector<VezFaces> VezFaces_Of(const std::vector<WallRec>& walls);

// The crossings of e with each element, without repeats. Two straight elements give the crossing
// of their carriers also beyond their ends (lines that stop short still give their corner);
// with an arc only points on both count.
void VezWall_CrossPts_Add(const LineArc& e, VezPointList& pts, std::span<const LineArc> elements);

struct VezCorner {
    bool found = false;
    PlanPoint at;
};
// The corner of the first wall in list order with a corner within 100 mm in x and in y of the
// pick (the nearest of its four, the earlier on a tie). An arc wall offers the ends of its faces.
VezCorner VezWall_NearestEnd(PlanPoint pick, std::span<const VezFaces> walls);

// The crossings of e with the outline of every wall (face 1, end, face 2, end), points on both,
// without repeats.
void VezWall_OutlineCrossPts_Add(const LineArc& e, std::span<const VezFaces> walls, VezPointList& pts);

// For every wall its crossing with face 1 and with face 2 on both elements, each the one nearer
// e's middle; repeats are kept.
void VezWall_CrossPts_Collect(const LineArc& e, VezPointList& pts, std::span<const VezFaces> walls);

} // namespace qrt95
