#include "plan/wall/model/wall_floor.h"

#include "platform/core/vb_error.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/outline_state.h"

#include <algorithm>
#include <cmath>

namespace plan {

using namespace qrt95;

bool WallColumns::add(const QString& name, int16_t roundFlag, float cx, float cy, const std::vector<LineArc>& edges)
{
    if (count >= c.Name.UBound() || int(edges.size()) > c.X1.UBound(2))
        return false;
    ++count;
    c.Name(count) = name;
    c.Value3(count) = roundFlag;
    c.RefX(count) = cx;
    c.RefY(count) = cy;
    c.EdgeCount(count) = int16_t(edges.size());
    for (size_t j = 0; j < edges.size(); ++j) {
        const int k = int(j) + 1;
        c.X1(count, k) = edges[j].x1;
        c.Y1(count, k) = edges[j].y1;
        c.X2(count, k) = edges[j].x2;
        c.Y2(count, k) = edges[j].y2;
    }
    return true;
}

void WallColumns::Arrays::ReDim(int columns, int edges)
{
    Value3.ReDim(columns);
    Name.ReDim(columns);
    RefX.ReDim(columns);
    RefY.ReDim(columns);
    EdgeCount.ReDim(columns);
    X1.ReDim(columns, edges);
    Y1.ReDim(columns, edges);
    X2.ReDim(columns, edges);
    Y2.ReDim(columns, edges);
}

WallColumns WallColumns::read(int floor)
{
    WallColumns w;
    for (const ColumnRec& col : TogoClum_Read(floor))
        w.add(col.Name, col.EnFlag, col.X, col.Y, col.Edges);
    return w;
}

namespace {

struct Pt {
    float x = 0, y = 0;
};

Pt startOf(const LineArc& e)
{
    Pt s, t;
    ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2, s.x, s.y, t.x, t.y);
    return s;
}

Pt endOf(const LineArc& e)
{
    Pt s, t;
    ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2, s.x, s.y, t.x, t.y);
    return t;
}

// The part of e's line or circle between two points (the sign of e's sweep kept).
LineArc between(const LineArc& e, Pt a, Pt b)
{
    LineArc r;
    Element_FromEnds(e.x1, e.y1, e.R, e.x2, e.y2, a.x, a.y, b.x, b.y, r.x1, r.y1, r.R, r.x2, r.y2);
    return r;
}

// The crossing of a and b (one, the nearer to the reference point); false when none. A zero
// line against an arc has none.
bool crossing(double gx, double gy, int16_t mode, const LineArc& a, const LineArc& b, Pt& p)
{
    int16_t found = 0;
    try {
        Element_Intersect(gx, gy, mode, found, p.x, p.y, a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2,
                          b.y2);
    } catch (const vb::Error&) {
        return false;
    }
    return found != 0;
}

bool onElement(Pt p, const LineArc& e)
{
    int16_t on = 0;
    Point_OnElement_Check(p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2, on);
    return on != 0;
}

bool hasLength(const LineArc& e)
{
    if (!LineArc_IsFinite(e) || e.R < 0)
        return false;
    if (e.R > 0)
        return e.y2 != 0;
    return e.x1 != e.x2 || e.y1 != e.y2;
}

bool isHalfColumn(const WallColumns& cols, int i) { return cols.c.Name(i).contains(QLatin1Char('H')); }

// The first column (in column order) whose outline holds the point; 0 when none.
int columnAt(const WallColumns& cols, Pt p)
{
    const WallColumns::Arrays& c = cols.c;
    for (int i = 1; i <= cols.count; ++i) {
        const int m = c.EdgeCount(i);
        if (m < 1)
            continue;
        float minX = c.X1(i, 1), maxX = minX, minY = c.Y1(i, 1), maxY = minY;
        for (int e = 1; e <= m; ++e) {
            minX = std::min({minX, c.X1(i, e), c.X2(i, e)});
            maxX = std::max({maxX, c.X1(i, e), c.X2(i, e)});
            minY = std::min({minY, c.Y1(i, e), c.Y2(i, e)});
            maxY = std::max({maxY, c.Y1(i, e), c.Y2(i, e)});
        }
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY)
            continue;
        int16_t found = 0, index = 0;
        vb::Array1<int16_t> edges(1);
        edges(1) = int16_t(m);
        vb::Array2<float> x1(1, m), y1(1, m), x2(1, m), y2(1, m);
        for (int e = 1; e <= m; ++e) {
            x1(1, e) = c.X1(i, e);
            y1(1, e) = c.Y1(i, e);
            x2(1, e) = c.X2(i, e);
            y2(1, e) = c.Y2(i, e);
        }
        Polygon_Find_AtPoint(p.x, p.y, 1, edges, x1, y1, x2, y2, found, index);
        if (found)
            return i;
    }
    return 0;
}

// The new start or end of a side line: its crossing with the element the piece's end lies on,
// else its own end.
Pt trimmedEnd(const LineArc& side, const LineArc& at, Pt pieceEnd, Pt own)
{
    const bool found = at.x1 != 0 && at.y1 != 0 && at.y2 != 0;
    Pt p;
    if (found && crossing(pieceEnd.x, pieceEnd.y, 0, side, at, p))
        return p;
    return own;
}

bool picked(Pt p, const LineArc& e)
{
    int16_t flag = 0;
    Element_Pick_Check(p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2, flag);
    return flag != 0;
}

// The first column edge, else the first wall outline element, that hit takes for the point.
template <class Hit>
LineArc firstOutlineElement(const WallFloor& floor, float x, float y, Hit hit)
{
    const WallColumns::Arrays& c = floor.columns.c;
    for (int i = 1; i <= floor.columns.count; ++i)
        for (int e = 1; e <= c.EdgeCount(i); ++e) {
            const LineArc edge{c.X1(i, e), c.Y1(i, e), 0, c.X2(i, e), c.Y2(i, e)};
            if (hit({x, y}, edge))
                return edge;
        }
    for (const WallRec& w : floor.walls) {
        LineArc back;
        Element_ReverseCopy(w.L2.x1, w.L2.y1, w.L2.R, w.L2.x2, w.L2.y2, back.x1, back.y1, back.R, back.x2, back.y2);
        const Pt a1 = startOf(w.L1), a2 = endOf(w.L1), b1 = startOf(w.L2), b2 = endOf(w.L2);
        const LineArc outline[4] = {w.L1, LineArc{a2.x, a2.y, 0, b2.x, b2.y}, back,
                                    LineArc{b1.x, b1.y, 0, a1.x, a1.y}};
        for (const LineArc& e : outline)
            if (hit({x, y}, e))
                return e;
    }
    return LineArc{};
}

} // namespace

LineArc GetLine_On_SijiTen(const WallFloor& floor, float x, float y)
{
    return firstOutlineElement(floor, x, y, onElement);
}

LineArc Get_Wall_Line_On_SijiTen(const WallFloor& floor, float x, float y)
{
    return firstOutlineElement(floor, x, y, picked);
}

void WallSide_Cross_Add(const WallFloor& floor, const LineArc& e, std::vector<float>& xs, std::vector<float>& ys)
{
    Pt m;
    Element_MidPoint(e.x1, e.y1, e.R, e.x2, e.y2, m.x, m.y);
    for (const WallRec& w : floor.walls)
        for (const LineArc* side : {&w.L1, &w.L2}) {
            Pt p;
            if (crossing(m.x, m.y, 1, e, *side, p)) {
                xs.push_back(p.x);
                ys.push_back(p.y);
            }
        }
}

bool Wall_Add(WallFloor& floor, int16_t atu, const QString& zokusei, LineArc sin, LineArc l1, LineArc l2)
{
    if (floor.wallSu() >= kMaxWalls)
        return false;
    const Pt cs = startOf(sin), ce = endOf(sin), as = startOf(l1), ae = endOf(l1), bs = startOf(l2), be = endOf(l2);
    const WallColumns::Arrays& c = floor.columns.c;
    const vb::Array1<WallBeamRec> members = WallLines(floor.walls);
    QString js, je;
    Joint_Codes_Find(cs.x, cs.y, ce.x, ce.y, as.x, as.y, ae.x, ae.y, bs.x, bs.y, be.x, be.y, js, je,
                     floor.columns.count, c.Value3, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, int16_t(floor.wallSu()),
                     members);
    if (js.isEmpty() || je.isEmpty())
        Wall_EndCut(sin, l1, l2, js, je, floor.columns.count, c.Value3, c.EdgeCount, c.RefX, c.RefY, c.X1, c.Y1,
                    c.X2, c.Y2);
    floor.walls.push_back(WallRec{0, atu, zokusei, sin, l1, l2, js, je});
    if (floor.save)
        floor.save();
    return true;
}

int Wall_Make(WallFloor& floor, const ProvisionalWall& k, const QString& nowCmd)
{
    const LineArc& C = k.Sin;
    const LineArc& A = k.L1;
    const LineArc& B = k.L2;
    if (k.Atu <= 0 || !hasLength(C) || !hasLength(A) || !hasLength(B))
        return 0;
    const bool halfColumnsCount = outlineState().HanClmFlag != 0;
    const Pt cs = startOf(C), ce = endOf(C);

    // Cut points: C's start, the column edges, the sides of the earlier walls, C's end.
    const WallColumns::Arrays& c = floor.columns.c;
    const int room = 2 + 2 * floor.columns.count * std::max(c.X1.UBound(2), 1);
    vb::Array1<float> X(room), Y(room);
    int16_t n = 1;
    X(1) = cs.x;
    Y(1) = cs.y;
    Column_CrossPts_Collect(nowCmd, C, floor.columns.count, c.Name, 1, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, n, X, Y);
    std::vector<float> cutX(X.begin(), X.begin() + n), cutY(Y.begin(), Y.begin() + n);
    WallSide_Cross_Add(floor, C, cutX, cutY);
    cutX.push_back(ce.x);
    cutY.push_back(ce.y);

    // Ordered points: usable, distinct within 1 mm, keyed by their length along C.
    const int total = int(cutX.size());
    vb::Array1<float> OX(total), OY(total), key(total);
    int16_t m = 0;
    for (int i = 0; i < total; ++i) {
        const float x = cutX[size_t(i)], y = cutY[size_t(i)];
        if (std::trunc(x) == 0 || std::trunc(y) == 0)
            continue;
        int16_t listed = 0;
        if (m > 0)
            Point_InList(x, y, m, OX, OY, listed);
        if (listed)
            continue;
        ++m;
        OX(m) = x;
        OY(m) = y;
        QString text;
        Element_PartLength(C.x1, C.y1, C.R, C.x2, C.y2, cs.x, cs.y, x, y, key(m), text);
    }
    Points_Order(m, OX, OY, key);

    // Pieces outside the columns and the earlier walls.
    const TwoSidedArrays sides = TwoSidedArrays::of(WallLines(floor.walls), floor.wallSu());
    std::vector<LineArc> pieces;
    for (int i = 1; i < m; ++i) {
        const LineArc piece = between(C, {OX(i), OY(i)}, {OX(i + 1), OY(i + 1)});
        Pt mid;
        Element_MidPoint(piece.x1, piece.y1, piece.R, piece.x2, piece.y2, mid.x, mid.y);
        int16_t inWall = 0;
        Element_Find_AtPoint_All(mid.x, mid.y, inWall, sides.count, sides.ref());
        if (inWall > 0)
            continue;
        const int col = columnAt(floor.columns, mid);
        if (col > 0 && !(isHalfColumn(floor.columns, col) && !halfColumnsCount))
            continue;
        pieces.push_back(piece);
    }

    int stored = 0;
    const Pt as = startOf(A), ae = endOf(A), bs = startOf(B), be = endOf(B);
    for (const LineArc& piece : pieces) {
        const Pt s = startOf(piece), e = endOf(piece);
        const LineArc atS = GetLine_On_SijiTen(floor, s.x, s.y);
        const LineArc atE = GetLine_On_SijiTen(floor, e.x, e.y);
        const LineArc a = between(A, trimmedEnd(A, atS, s, as), trimmedEnd(A, atE, e, ae));
        const LineArc b = between(B, trimmedEnd(B, atS, s, bs), trimmedEnd(B, atE, e, be));
        const Pt a0 = startOf(a), a9 = endOf(a), b0 = startOf(b), b9 = endOf(b);
        Pt twist;
        if (crossing(s.x, s.y, 1, LineArc{a0.x, a0.y, 0, b0.x, b0.y}, LineArc{a9.x, a9.y, 0, b9.x, b9.y}, twist))
            continue;
        if (floor.keep)
            floor.keep();
        if (Wall_Add(floor, k.Atu, k.Zokusei, piece, a, b))
            ++stored;
    }
    return stored;
}

} // namespace plan
