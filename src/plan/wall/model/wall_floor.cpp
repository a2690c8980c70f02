/*
 * Keeps a floor's walls in step with their file and turns a provisional wall into stored ones.
 * Wall_Make cuts the centre line at column edges and earlier wall sides, drops the pieces lying
 * inside either, trims both faces for the rest and passes each piece to addWall. That step settles
 * the joints, appends the record, updates the index and calls the save hook. The index is built
 * from the floor at the start of a call, so while it is in use walls must be added through
 * addWall.
 */
#include "plan/wall/model/wall_floor.h"

#include "plan/wall/model/wall_index.h"

#include "platform/core/vb_error.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/state/outline_state.h"

#include <algorithm>
#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

bool onElement(PlanPoint p, const LineArc& e)
{
    return Point_OnElement_Check({p.x, p.y}, e);
}

bool hasLength(const LineArc& e)
{
    if (!LineArc_IsFinite(e) || e.R < 0)
        return false;
    // For an arc y2 holds the sweep, so 0 means no arc; a straight line needs two different ends.
    if (e.R > 0)
        return e.y2 != 0;
    return e.x1 != e.x2 || e.y1 != e.y2;
}

bool isHalfColumn(const WallColumns& cols, int i) { return cols.c.Name(i).contains(QLatin1Char('H')); }

bool picked(PlanPoint p, const LineArc& e)
{
    return Element_Pick_Check(p, e);
}

// The first column edge, else the first wall outline element, that hit takes for the point;
// columns and walls that near(column) / nearWall(wall) rule out are passed over.
template <class Hit, class NearColumn, class NearWall>
LineArc firstOutlineElement(const WallFloor& floor, float x, float y, Hit hit, NearColumn nearColumn,
                            NearWall nearWall)
{
    const WallColumns::Arrays& c = floor.columns.c;
    // Columns are searched before walls and the first hit wins, so a point on both a column edge
    // and a wall outline gives the column edge.
    for (int i = 1; i <= floor.columns.count; ++i) {
        if (!nearColumn(i))
            continue;
        for (int e = 1; e <= c.EdgeCount(i); ++e) {
            const LineArc edge{c.X1(i, e), c.Y1(i, e), 0, c.X2(i, e), c.Y2(i, e)};
            if (hit({x, y}, edge))
                return edge;
        }
    }
    for (int k = 1; k <= floor.wallSu(); ++k) {
        if (!nearWall(k))
            continue;
        const WallRec& w = floor.wall(k);
        LineArc back;
        // L2 is reversed so that the outline runs round as one loop: along L1, across to the end
        // of L2, back along L2 and across to the start of L1.
        back = Element_ReverseCopy(w.L2);
        const PlanPoint a1 = LineArc_Start(w.L1), a2 = LineArc_End(w.L1), b1 = LineArc_Start(w.L2), b2 = LineArc_End(w.L2);
        const LineArc outline[4] = {w.L1, LineArc{a2.x, a2.y, 0, b2.x, b2.y}, back,
                                    LineArc{b1.x, b1.y, 0, a1.x, a1.y}};
        for (const LineArc& e : outline)
            if (hit({x, y}, e))
                return e;
    }
    // Without a hit the caller gets a default LineArc.
    return LineArc{};
}

bool always(int) { return true; }

LineArc outlineElementAt(const WallFloor& floor, const WallFloorIndex& index, float x, float y)
{
    // The index only passes over distant columns and walls; onElement makes the decision.
    return firstOutlineElement(
        floor, x, y, onElement, [&](int i) { return index.columnNear(i, x, y); },
        [&](int k) { return index.wallNear(k, x, y); });
}

void WallSide_Cross_Add(const WallFloor& floor, const WallFloorIndex& index, const LineArc& e, std::vector<float>& xs,
                   std::vector<float>& ys)
{
    PlanPoint m;
    m = Element_MidPoint(e);
    const WallNearBox box = WallNearBox::of(e);
    for (int k = 1; k <= floor.wallSu(); ++k) {
        if (!index.wallNear(k, box))
            continue;
        const WallRec& w = floor.wall(k);
        // Only the two faces are crossed, not the lines closing the wall's ends, and each face
        // adds at most one point.
        for (const LineArc* side : {&w.L1, &w.L2}) {
            if (const auto p = Element_Crossing(m.x, m.y, 1, e, *side)) {
                xs.push_back(p->x);
                ys.push_back(p->y);
            }
        }
    }
}

// Wall_Add with the floor's index, which it keeps in step.
bool addWall(WallFloor& floor, WallFloorIndex& index, int16_t atu, const QString& zokusei, LineArc sin, LineArc l1,
             LineArc l2)
{
    // A full list is refused before the list, the index or the hooks are touched.
    if (floor.wallSu() >= kMaxWalls)
        return false;
    const PlanPoint cs = LineArc_Start(sin), ce = LineArc_End(sin), as = LineArc_Start(l1), ae = LineArc_End(l1),
                    bs = LineArc_Start(l2), be = LineArc_End(l2);
    const WallColumns::Arrays& c = floor.columns.c;
    const vb::Array1<int16_t>& edges = index.edgeCountsNear({{as.x, as.y}, {ae.x, ae.y}, {bs.x, bs.y}, {be.x, be.y}});
    MemberPiece m{sin, l1, l2};
    // The wall count is the one before the new wall is appended, so it covers the earlier walls
    // only.
    JointCodes j = Joint_Codes_Find(m, {index.lastNearColumn(), c.EnFlag, edges, c.X1, c.Y1, c.X2, c.Y2},
                                    int16_t(floor.wallSu()), index.sideLinesNear(cs.x, cs.y, ce.x, ce.y));
    // This must come before the record is built, which takes its lines from m and its codes from
    // j.
    if (!j.complete())
        Wall_EndCut(m, j, {floor.columns.count, c.EnFlag, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2}, c.RefX, c.RefY);
    floor.walls.push_back(WallRec{0, atu, zokusei, m.centre, m.sideA, m.sideB, j.start, j.end}.stored());
    // The index receives the record as stored, not the lines passed in, so that list and index
    // hold the same figures.
    index.wallAdded(floor.walls.back());
    // The hook is optional and runs once per wall, when the list and the index already contain it.
    if (floor.save)
        floor.save();
    return true;
}

} // namespace

void WallFloor::readWalls(int floor)
{
    qrt95::ReadReport read;
    walls = qrt95::WallFile_Read(floor, qrt95::WallReadMode::Kept, qrt95::kMaxWalls, &read);
    // Remembered for writeWalls, which hands it to WallFile_Write.
    wallsRewrite = read.mayRewrite();
}

bool WallFloor::writeWalls(int floor)
{
    // Moved, mirrored and copied walls too are held as the file reads them back.
    qrt95::WallRecs_Store(walls);
    return qrt95::WallFile_Write(floor, walls, wallsRewrite);
}

bool HalfColumns_Exist(const WallColumns& cols)
{
    for (int i = 1; i <= cols.count; ++i)
        if (isHalfColumn(cols, i))
            return true;
    return false;
}

LineArc Get_Wall_Line_On_SijiTen(const WallFloor& floor, float x, float y)
{
    return firstOutlineElement(floor, x, y, picked, always, always);
}

bool Wall_Add(WallFloor& floor, int16_t atu, const QString& zokusei, LineArc sin, LineArc l1, LineArc l2)
{
    // Each call builds a fresh index, whereas Wall_Make shares one among all its pieces.
    WallFloorIndex index(floor);
    return addWall(floor, index, atu, zokusei, sin, l1, l2);
}

int Wall_Make(WallFloor& floor, const ProvisionalMember& k, qrt95::ColumnCrossFor crossFor)
{
    const LineArc& C = k.centre;
    const LineArc& A = k.side1;
    const LineArc& B = k.side2;
    // A centre whose ends coincide, as ClmKan_SinEnds gives for a single crossing, stops here with
    // nothing stored.
    if (k.width <= 0 || !hasLength(C) || !hasLength(A) || !hasLength(B))
        return 0;
    const bool halfColumnsCount = outlineState().HanClmFlag != 0;
    const PlanPoint cs = LineArc_Start(C), ce = LineArc_End(C);
    WallFloorIndex index(floor);

    // Cut points: C's start, the column edges, the sides of the earlier walls, C's end.
    std::vector<float> cutX{cs.x}, cutY{cs.y};
    index.columnCrossings(crossFor, C, cutX, cutY);
    WallSide_Cross_Add(floor, index, C, cutX, cutY);
    cutX.push_back(ce.x);
    cutY.push_back(ce.y);

    // Pieces outside the columns and the earlier walls.
    const std::vector<LineArc> cuts = CentreLine_Pieces(C, cutX, cutY);
    // Taken before any piece is added, so pieces are judged against the earlier walls and not
    // against each other.
    const TwoSidedArrays sides = TwoSidedArrays::of(MemberPieces(floor.walls), floor.wallSu());
    std::vector<LineArc> pieces;
    for (const LineArc& piece : cuts) {
        PlanPoint mid;
        // The midpoint can speak for the whole piece because the line was cut where it crosses an
        // edge or a face. With C from 0 to 6000 and columns covering 0 to 300 and 5700 to 6000,
        // the midpoints are 150, 3000 and 5850, and only the middle piece stays.
        mid = Element_MidPoint(piece);
        int16_t inWall = 0;
        // When no wall is near, the full search is spared and inWall stays 0.
        if (index.anyWallNear(mid.x, mid.y))
            Element_Find_AtPoint_All(mid.x, mid.y, inWall, sides.count, sides.ref());
        if (inWall > 0)
            continue;
        const auto near = [&](int i) { return index.columnNear(i, mid.x, mid.y); };
        const int col = floor.columns.containing(mid.x, mid.y, near);
        // A column drops the piece, except a half column while HanClmFlag is 0: the wall then runs
        // through it.
        if (col > 0 && !(isHalfColumn(floor.columns, col) && !halfColumnsCount))
            continue;
        pieces.push_back(piece);
    }

    int stored = 0;
    for (const LineArc& piece : pieces) {
        const PlanPoint s = LineArc_Start(piece), e = LineArc_End(piece);
        // The lookup includes pieces added earlier in this loop, since addWall updates both the
        // floor and the index.
        const LineArc atS = outlineElementAt(floor, index, s.x, s.y);
        const LineArc atE = outlineElementAt(floor, index, e.x, e.y);
        const LineArc a = FaceLine_Trim(A, atS, atE, s.x, s.y, e.x, e.y);
        const LineArc b = FaceLine_Trim(B, atS, atE, s.x, s.y, e.x, e.y);
        // A piece whose trimmed faces are twisted is left out and not counted, and the remaining
        // pieces still go ahead.
        if (FaceLines_Twisted(a, b, s.x, s.y))
            continue;
        // This hook runs before the list changes, while save runs after, so the order of the two
        // calls matters.
        if (floor.keep)
            floor.keep();
        if (addWall(floor, index, int16_t(k.width), k.attribute, piece, a, b))
            ++stored;
    }
    return stored;
}

} // namespace plan
