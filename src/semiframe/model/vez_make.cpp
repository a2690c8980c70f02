/*
 * Cuts one provisional wall at the columns and walls on its centre line and appends the pieces
 * that survive to the floor's wall list. A pick between two column corners is first built into a
 * provisional wall, with column clipping when centred and end snapping otherwise, and then goes
 * through the same maker as a drawn wall. The maker works in stages: gather the cut points, put
 * them in order, drop pieces, trim the faces to the element under each piece's ends, append. The
 * floor is changed only by that last stage.
 */
#include "semiframe/model/vez_make.h"

#include "semiframe/model/vez_cross.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom.h"
#include "shared/model/state/outline_state.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr double kDegToRadian = 3.14159265358979323846 / 180.0;

bool isHalfColumnName(const QString& name) { return name.contains(QLatin1Char('H')); }

// The column edges that cut for the command.
void columnCrossings(const PlanColumns& cols, const LineArc& e, ColumnCrossFor crossFor, VezPointList& pts,
                     bool distinct)
{
    // Columns and their edges are counted from 1, so both loops run up to and including the count.
    for (int i = 1; i <= cols.count; ++i) {
        if (Column_LeftOut(crossFor, cols.c.Name(i), 1))
            continue;
        for (int j = 1; j <= cols.c.EdgeCount(i); ++j) {
            const Crossings c = Element_Intersect_D(1, e, cols.edge(i, j));
            for (int k = 0; k < c.count && k < 2; ++k) {
                const PlanPointD q = k == 0 ? c.first : c.second;
                const PlanPoint p{float(q.x), float(q.y)};
                // With `distinct` a point already held is not added again. The wall maker passes
                // false and thins the points itself, in whole millimetres.
                if (distinct)
                    pts.addNew(p);
                else
                    pts.add(p);
            }
        }
    }
}

// How far along e (mm) the point lies from e's start.
double distanceAlong(const LineArc& e, PlanPoint p)
{
    // For an arc x1, y1 is the centre, x2 the start angle and y2 the signed sweep, both in
    // degrees. The angle travelled from the start becomes millimetres through the radius.
    if (e.R > 0) {
        const double th = std::atan2(double(p.y) - e.y1, double(p.x) - e.x1) / kDegToRadian;
        double d = Arc_AngleAlong(th, e.x2, e.y2);
        // A point a hair before the start reads as nearly a full turn: it stands at the start.
        const double sweep = std::fabs(e.y2);
        // The gap outside the sweep is halved: its far half belongs to the start, its near half to
        // the end. With a sweep of 90 the gap is 270, so 359.9 lies 269.9 past the end, more than
        // 135, and becomes -0.1, while 91 stays 91.
        if (d > sweep && d - sweep > (360 - sweep) / 2)
            d -= 360;
        return d * kDegToRadian * e.R;
    }
    // For a straight line the distance is the point's projection on the direction of e, so a point
    // slightly off the line still gets its place in the order. A line of no length has no
    // direction and answers 0.
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len = std::hypot(dx, dy);
    if (len == 0)
        return 0;
    return ((double(p.x) - e.x1) * dx + (double(p.y) - e.y1) * dy) / len;
}

// Fractions are cut off, not rounded: 1000.2 and 1000.9 are the same place, 999.9 and 1000.1 are
// two.
bool sameWholeMm(PlanPoint a, PlanPoint b) { return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y); }

// The pieces stand in the order of the walls, one for each.
std::vector<MemberPiece> piecesOf(const std::vector<VezWallRec>& walls)
{
    std::vector<MemberPiece> out;
    out.reserve(walls.size());
    for (const VezWallRec& w : walls)
        out.push_back({w.Cen, w.Face1, w.Face2});
    return out;
}

// The face trimmed at one end to its crossing with the element there (both taken whole) nearer
// the piece's end; the face's own end when nothing lies there or they do not cross.
PlanPoint trimmedEnd(const LineArc& face, const std::optional<LineArc>& at, PlanPoint pieceEnd, PlanPoint own)
{
    if (!at)
        return own;
    if (const auto c = Element_Crossing(pieceEnd.x, pieceEnd.y, 0, face, *at))
        return *c;
    return own;
}

// For straight lines only: R is written as 0 and x2, y2 are shifted as an end point, where an arc
// holds angles.
LineArc moved(const LineArc& l, PlanPoint v) { return LineArc{l.x1 + v.x, l.y1 + v.y, 0, l.x2 + v.x, l.y2 + v.y}; }

} // namespace

// The order of the loops is the priority: where a column edge and a wall face both pass through
// the point, the column edge is returned and the faces are later trimmed to it. The line comes
// back whole, not cut at the point.
std::optional<LineArc> GetCGWLine_On_SijiTen(const VezPlanFloor& f, PlanPoint p)
{
    for (int i = 1; i <= f.columns.count; ++i)
        for (int j = 1; j <= f.columns.c.EdgeCount(i); ++j)
            if (Point_OnElement_Check({p.x, p.y}, f.columns.edge(i, j)))
                return f.columns.edge(i, j);
    for (const LineArc& l : f.boundaryLines)
        if (Point_OnElement_Check({p.x, p.y}, l))
            return l;
    // A beam that yields no outline is passed over.
    for (const BeamRec& b : f.upperBeams)
        if (const auto o = Member_OutlineEdges(b.piece()))
            for (const LineArc& e : o->e)
                if (Point_OnElement_Check({p.x, p.y}, e))
                    return e;
    for (const WallRec& w : f.rcWalls)
        for (const LineArc* e : {&w.L1, &w.L2})
            if (Point_OnElement_Check({p.x, p.y}, *e))
                return *e;
    for (const VezWallRec& w : f.walls)
        for (const LineArc* e : {&w.Face1, &w.Face2})
            if (Point_OnElement_Check({p.x, p.y}, *e))
                return *e;
    return std::nullopt;
}

// All pieces are chosen before the first wall is appended, so walls made by this call neither cut
// nor drop its other pieces. A wall that yields no piece returns made = 0 with an empty message; a
// message is set only for too many cut points or a full wall list.
VezMakeResult VezWall_Make(VezPlanFloor& f, const VezProvWall& p, VezWallCommand command, const QString& kind)
{
    VezMakeResult result;
    const LineArc& C = p.ProvCen;
    // A wall without thickness or with a negative radius makes nothing and says nothing. The next
    // test does the same for a straight line whose ends coincide; an arc is exempt, as a full
    // circle starts and ends at one point.
    if (p.ProvThick <= 0 || C.R < 0 || p.ProvFace1.R < 0 || p.ProvFace2.R < 0)
        return result;
    const PlanPoint cs = LineArc_Start(C), ce = LineArc_End(C);
    if (C.R == 0 && cs == ce)
        return result;
    const bool halfColumnsCount = outlineState().HanClmFlag != 0;
    const ColumnCrossFor crossFor = command == VezWallCommand::Drawn ? ColumnCrossFor::DrawnWall : ColumnCrossFor::Wall;

    // Cut points: the start, the column edges, the faces of the structural and semi-frame walls,
    // the end.
    VezPointList cuts(kVezCutPointRoom);
    // The start goes in first, so when a crossing falls in the same whole millimetre the thinning
    // below keeps the exact start and drops the crossing.
    cuts.add(cs);
    columnCrossings(f.columns, C, crossFor, cuts, false);
    const std::vector<VezFaces> rcFaces = VezFaces_Of(f.rcWalls);
    const std::vector<VezFaces> vezFaces = VezFaces_Of(f.walls);
    VezWall_CrossPts_Collect(C, cuts, rcFaces);
    VezWall_CrossPts_Collect(C, cuts, vezFaces);
    cuts.add(ce);
    // Tested once after everything is gathered and before the floor is touched, so a refusal
    // leaves the walls as they were.
    if (cuts.full) {
        result.message = QStringLiteral("壁が柱・壁と交わる点が%1を超えるため、この壁は作図できません。").arg(kVezCutPointRoom);
        return result;
    }

    // Distinct points in whole millimetres, in order along the centre line.
    struct Cut {
        PlanPoint at;
        double along;
    };
    std::vector<Cut> kept;
    for (const PlanPoint& q : cuts.pts) {
        // The first point of a whole millimetre wins. Without this, crossings shared by a column
        // edge and a wall face would give pieces of next to no length.
        if (std::any_of(kept.begin(), kept.end(), [&](const Cut& k) { return sameWholeMm(k.at, q); }))
            continue;
        kept.push_back({q, distanceAlong(C, q)});
    }
    // Neighbours in this order become pieces, so the order must follow the centre line and not the
    // order of gathering. Points at an equal distance keep their gathering order.
    std::stable_sort(kept.begin(), kept.end(), [](const Cut& a, const Cut& b) { return a.along < b.along; });

    // Pieces kept unless their middle lies in a wall and in a column.
    std::vector<MemberPiece> rcBodies;
    // A structural wall with "H" in WallZokusei is no body here, so a piece inside it is not
    // dropped, though its faces were among the cuts above.
    for (const WallRec& w : f.rcWalls)
        if (!w.WallZokusei.contains(QLatin1Char('H')))
            rcBodies.push_back(w.piece());
    const std::vector<MemberPiece> vezBodies = piecesOf(f.walls);
    std::vector<LineArc> pieces;
    // Each pair of neighbours makes one piece: cuts at 0, 300, 2700 and 3000 make three. With
    // fewer than two points left the loop does not run; writing i + 1 < size also keeps the
    // unsigned size from wrapping when the list is empty.
    for (size_t i = 0; i + 1 < kept.size(); ++i) {
        const LineArc piece = Element_FromEnds(C, kept[i].at, kept[i + 1].at);
        const PlanPoint m = Element_MidPoint(piece);
        // Holds the number of the wall found, counted from 1, and 0 for none. The semi-frame walls
        // are searched only when no structural wall holds the middle.
        int16_t inWall = 0;
        Element_Find_AtPoint_All(m.x, m.y, inWall, int16_t(rcBodies.size()), rcBodies);
        if (inWall == 0)
            Element_Find_AtPoint_All(m.x, m.y, inWall, int16_t(vezBodies.size()), vezBodies);
        // Both conditions are needed: a middle in a wall but in no column keeps its piece, and so
        // does one in a column but in no wall.
        if (inWall > 0) {
            // Half columns are skipped in this test while HanClmFlag is 0, whichever command makes
            // the wall.
            const auto counts = [&](int c) { return halfColumnsCount || !isHalfColumnName(f.columns.c.Name(c)); };
            if (f.columns.containing(m.x, m.y, counts) > 0)
                continue;
        }
        pieces.push_back(piece);
    }

    // The faces' own ends, used where trimming finds nothing to cut at.
    const PlanEnds f1 = ArcEnds_FromCentre(p.ProvFace1), f2 = ArcEnds_FromCentre(p.ProvFace2);
    // Where nothing crosses a face at a piece's end, a drawn wall's face keeps its own end (a
    // joint or a free end). A wall between columns has faces reaching 1000 mm beyond its ends to
    // be cut there: uncut, the face ends square with the piece, not a metre past it.
    const auto ownEnd = [&](const LineArc& face, PlanPoint pieceEnd, PlanPoint own) {
        if (command != VezWallCommand::ClmKan)
            return own;
        // The foot of the piece's end on the face is the square end; the face's own end serves
        // only when there is no foot.
        return Point_FootOnElement(pieceEnd, face).value_or(own);
    };
    const auto faceEnd = [&](const LineArc& face, const std::optional<LineArc>& at, PlanPoint pieceEnd,
                             PlanPoint own) { return trimmedEnd(face, at, pieceEnd, ownEnd(face, pieceEnd, own)); };
    int refused = 0;
    for (const LineArc& piece : pieces) {
        const PlanPoint s = LineArc_Start(piece), e = LineArc_End(piece);
        const std::optional<LineArc> atS = GetCGWLine_On_SijiTen(f, s);
        const std::optional<LineArc> atE = GetCGWLine_On_SijiTen(f, e);
        const LineArc a = Element_FromEnds(p.ProvFace1, faceEnd(p.ProvFace1, atS, s, f1.start),
                                           faceEnd(p.ProvFace1, atE, e, f1.end));
        const LineArc b = Element_FromEnds(p.ProvFace2, faceEnd(p.ProvFace2, atS, s, f2.start),
                                           faceEnd(p.ProvFace2, atE, e, f2.end));
        // Faces that change sides between their ends enclose no proper wall body. Such a piece is
        // dropped without being counted as refused.
        if (FaceLines_Twisted(a, b, s.x, s.y))
            continue;
        // A refusal does not stop the loop, so `made` and `refused` together cover every piece
        // that got this far, and walls already appended stay.
        if (!VezWall_Add(f, p.ProvThick, kind, piece, a, b)) {
            ++refused;
            continue;
        }
        ++result.made;
    }
    if (refused > 0)
        result.message = VezWall_FullMessage();
    return result;
}

// The line is lengthened so that faces beyond its ends are met as well, and `reach` then limits
// how far an end may move. With a reach of 100, an end at 0 with crossings at -40 and 70 moves to
// -40; with crossings only at 150 it stays.
PlanEnds VezWall_EndSnap(const VezPlanFloor& f, PlanPoint a, PlanPoint b, double reach)
{
    const LineArc longLine = Line_Lengthened(LineArc{a.x, a.y, 0, b.x, b.y}, 10000);
    VezPointList pts(kVezCutPointRoom);
    columnCrossings(f.columns, longLine, ColumnCrossFor::Wall, pts, true);
    VezWall_OutlineCrossPts_Add(longLine, VezFaces_Of(f.rcWalls), pts);
    VezWall_OutlineCrossPts_Add(longLine, VezFaces_Of(f.walls), pts);
    // A bestD below 0 means nothing found yet. The strict comparison keeps the first of two
    // equally near points.
    const auto nearest = [&](PlanPoint to) {
        PlanPoint best = to;
        double bestD = -1;
        for (const PlanPoint& q : pts.pts) {
            const double d = std::hypot(double(q.x) - to.x, double(q.y) - to.y);
            if (d > reach)
                continue;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = q;
            }
        }
        return best;
    };
    return {nearest(a), nearest(b)};
}

// Crossings are sorted by side of the line's middle, and on each side the innermost wins. For a
// line from 0 to 3000 with column edges at -300, 300, 2700 and 3300 the middle is 1500, the signed
// distances are -1800, -1200, 1200 and 1800, and the result runs from 300 to 2700.
PlanEnds VezWall_ColumnClip(const VezPlanFloor& f, PlanPoint a, PlanPoint b)
{
    // Returning here also guards the division by len below.
    const double len = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    if (len == 0)
        return {a, b};
    const LineArc longLine = Line_Lengthened(LineArc{a.x, a.y, 0, b.x, b.y}, 1000);
    VezPointList pts(kVezCutPointRoom);
    columnCrossings(f.columns, longLine, ColumnCrossFor::Wall, pts, true);
    const double mx = (double(a.x) + b.x) / 2, my = (double(a.y) + b.y) / 2;
    const double ux = (double(b.x) - a.x) / len, uy = (double(b.y) - a.y) / len;
    PlanEnds out{a, b};
    double bestA = -1, bestB = -1;
    for (const PlanPoint& q : pts.pts) {
        // A crossing 1000 mm or more from both ends belongs to a column standing farther in, and
        // must not shorten the line.
        const bool nearEnd = std::hypot(double(q.x) - a.x, double(q.y) - a.y) < 1000 ||
                             std::hypot(double(q.x) - b.x, double(q.y) - b.y) < 1000;
        if (!nearEnd)
            continue;
        // Signed distance from the middle along a to b: negative on a's side, positive on b's. A
        // crossing exactly at the middle moves neither end.
        const double s = (q.x - mx) * ux + (q.y - my) * uy;
        if (s < 0 && (bestA < 0 || -s < bestA)) {
            bestA = -s;
            out.start = q;
        } else if (s > 0 && (bestB < 0 || s < bestB)) {
            bestB = s;
            out.end = q;
        }
    }
    return out;
}

// Builds either of two layouts: centred, with the corner line as the centre line and a face on
// each side, or one-sided, with the corner line as face 1 and the wall lying towards the side
// point.
std::optional<VezProvWall> VezClmKan_ProvWall(const VezPlanFloor& f, const VezClmKanPick& pick)
{
    const double t = LeadNum(pick.calcText);
    // Written as !(t > 0) so that a value that is no number is refused along with 0 and negatives.
    // The upper limit is the largest value ProvThick can hold.
    if (!(t > 0) || t > 32767)
        return std::nullopt;
    if (pick.c1 == pick.c2)
        return std::nullopt;
    VezProvWall w;
    // Only the stored thickness is rounded; the offsets use the entry as typed. An entry of 100.5
    // stores 100 in the default rounding mode, which takes halves to the even number, while each
    // offset is 50.25.
    w.ProvThick = int16_t(std::nearbyint(t));
    const LineArc L{pick.c1.x, pick.c1.y, 0, pick.c2.x, pick.c2.y};
    const float half = float(t / 2);
    if (pick.centred) {
        // A quarter turn from the line's direction. For a line along +x and a thickness of 100 the
        // offset is (0, 50), putting face 1 at y + 50 and face 2 at y - 50.
        const double a = std::atan2(double(L.y2) - L.y1, double(L.x2) - L.x1) + 3.14159265358979323846 / 2;
        const PlanPoint o{float(half * std::cos(a)), float(half * std::sin(a))};
        const auto face = [&](PlanPoint v) {
            // Each face is clipped by itself, since it may meet a column at another place than the
            // centre line does. It is then lengthened by 1000 mm so that the maker has something
            // to cut at the piece's ends.
            const LineArc shifted = moved(L, v);
            const PlanEnds c = VezWall_ColumnClip(f, {shifted.x1, shifted.y1}, {shifted.x2, shifted.y2});
            return Line_Lengthened(LineArc{c.start.x, c.start.y, 0, c.end.x, c.end.y}, 1000);
        };
        w.ProvCen = L;
        w.ProvFace1 = face(o);
        w.ProvFace2 = face(PlanPoint{-o.x, -o.y});
        return w;
    }
    const PlanPoint v = Side_Offset(pick.side, L, half).value_or(PlanPoint{0, 0});
    // The same offset is used twice: with a thickness of 100, face 1 lies at 0, the centre line at
    // 50 and face 2 at 100 from the corner line.
    const LineArc shifted = moved(L, v);
    // The ends may move by no more than the wall's own thickness.
    const PlanEnds snapped = VezWall_EndSnap(f, {shifted.x1, shifted.y1}, {shifted.x2, shifted.y2}, t);
    w.ProvCen = LineArc{snapped.start.x, snapped.start.y, 0, snapped.end.x, snapped.end.y};
    w.ProvFace1 = Line_Lengthened(L, 1000);
    w.ProvFace2 = Line_Lengthened(moved(w.ProvCen, v), 1000);
    return w;
}

// A pick that gives no provisional wall returns 0 walls and no message, as a thickness entry of 0
// does.
VezMakeResult VezClmKanWall_Pick(VezPlanFloor& f, const VezClmKanPick& pick, const QString& kind)
{
    const std::optional<VezProvWall> w = VezClmKan_ProvWall(f, pick);
    if (!w)
        return {};
    return VezWall_Make(f, *w, VezWallCommand::ClmKan, kind);
}

} // namespace qrt95
