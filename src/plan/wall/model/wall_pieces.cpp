/*
 * Cuts provisional sets down to the piece between two points and copies the walls of another floor
 * into this one. The searches look at the centre lines of the sets alone; the piece makers take
 * one set, leave it unchanged and return a new member. WallFloor_CopyFrom changes floor.walls in
 * memory and neither writes the file nor calls the keep and save hooks.
 */
#include "plan/wall/model/wall_pieces.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/joint_refit.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

// A width that CInt rejects becomes 0, a thickness from which Wall_Make builds no wall.
int16_t thicknessOf(const ProvisionalMember& set)
{
    try {
        return vb::CInt(set.width);
    } catch (const vb::Error&) {
        return 0;
    }
}

LineArc feet(const LineArc& face, float sx, float sy, float ex, float ey)
{
    LineArc r;
    // Radius 0 makes the face count as the straight line through its ends. Where no foot is found,
    // that end stays at zero.
    if (const auto foot = Point_FootOnElement({sx, sy}, LineArc{face.x1, face.y1, 0, face.x2, face.y2})) {
        r.x1 = foot->x;
        r.y1 = foot->y;
    }
    if (const auto foot = Point_FootOnElement({ex, ey}, LineArc{face.x1, face.y1, 0, face.x2, face.y2})) {
        r.x2 = foot->x;
        r.y2 = foot->y;
    }
    return r;
}

} // namespace

namespace {

// Keeps the order of the sets, so a position among the centre lines is also the position of the
// set.
std::vector<LineArc> centresOf(const std::vector<ProvisionalMember>& sets)
{
    std::vector<LineArc> c;
    for (const ProvisionalMember& s : sets)
        c.push_back(s.centre);
    return c;
}

} // namespace

int KariSen_SetFor(const std::vector<ProvisionalMember>& sets, float sx, float sy, float ex, float ey, const LineArc& jissen)
{
    return CentreLine_Carrying(centresOf(sets), sx, sy, ex, ey, jissen);
}

int KariSen_ArcAt(const std::vector<ProvisionalMember>& sets, float x, float y, float sx, float sy)
{
    return CentreLine_ArcAt(centresOf(sets), x, y, sx, sy);
}

ProvisionalMember WallPiece_Straight(const ProvisionalMember& set, float sx, float sy, float ex, float ey)
{
    ProvisionalMember k;
    k.width = thicknessOf(set);
    k.centre = LineArc{sx, sy, 0, ex, ey};
    k.side1 = feet(set.side1, sx, sy, ex, ey);
    k.side2 = feet(set.side2, sx, sy, ex, ey);
    return k;
}

ProvisionalMember WallPiece_Arc(const ProvisionalMember& set, float sx, float sy, float ex, float ey, float hint)
{
    const LineArc& c = set.centre;
    float start = 0, sweep = 0;
    // The hint travels in the sweep field of the arc passed in.
    const auto angles = Arc_FromCentre2Points(LineArc{c.x1, c.y1, c.R, 0, hint}, {sx, sy}, {ex, ey});
    start = angles.start;
    sweep = angles.sweep;
    ProvisionalMember k;
    k.width = thicknessOf(set);
    k.centre = LineArc{c.x1, c.y1, c.R, start, sweep};
    // Centre line and sides share centre, start and sweep and differ only in radius, so the ends
    // of the piece line up along the same radii.
    k.side1 = LineArc{c.x1, c.y1, set.side1.R, start, sweep};
    k.side2 = LineArc{c.x1, c.y1, set.side2.R, start, sweep};
    return k;
}

int WallFloor_CopyFrom(WallFloor& floor, int fromFloor)
{
    const int room = kMaxWalls - floor.wallSu();
    if (room <= 0)
        return 0;
    // The read is limited to the free room, so the copy does not take the floor past kMaxWalls.
    const std::vector<WallRec> source = WallFile_Read(fromFloor, WallReadMode::All, room);
    const WallColumns::Arrays& c = floor.columns.c;
    for (const WallRec& w : source) {
        floor.walls.push_back(w);
        WallRec& n = floor.walls.back();
        // Arc walls stay as read; only straight ones are refitted to this floor's columns and
        // walls.
        if (n.Sin.R != 0)
            continue;
        // Built anew for each wall, so the refit sees the walls copied before it and the wall
        // itself, but none still to come.
        const std::vector<MemberPiece> members = MemberPieces(floor.walls);
        MemberPiece m = n.piece();
        Joint_Codes_Refit(m, {n.WallJointS, n.WallJointE},
                          {floor.columns.count, c.EnFlag, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2},
                          int16_t(floor.wallSu()), members);
        n.Sin = m.centre;
        n.L1 = m.sideA;
        n.L2 = m.sideB;
    }
    return int(source.size());
}

} // namespace plan
