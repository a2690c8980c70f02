#include "plan/beam/model/beam_gen.h"

#include "plan/beam/model/beam_c2c.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/plan_columns.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

struct Pt {
    float x = 0, y = 0;
};

Pt startOf(const LineArc& e)
{
    Pt s, t;
    LineArc_Ends(e, s.x, s.y, t.x, t.y);
    return s;
}

Pt endOf(const LineArc& e)
{
    Pt s, t;
    LineArc_Ends(e, s.x, s.y, t.x, t.y);
    return t;
}

Pt midOf(const LineArc& e)
{
    Pt m;
    Element_MidPoint(e.x1, e.y1, e.R, e.x2, e.y2, m.x, m.y);
    return m;
}

bool hasLength(const LineArc& e)
{
    if (!LineArc_IsFinite(e) || e.R < 0)
        return false;
    if (e.R > 0)
        return e.y2 != 0;
    return e.x1 != e.x2 || e.y1 != e.y2;
}

bool onElement(float x, float y, const LineArc& e)
{
    int16_t on = 0;
    Point_OnElement_Check(x, y, e.x1, e.y1, e.R, e.x2, e.y2, on);
    return on != 0;
}

bool picked(float x, float y, const LineArc& e)
{
    int16_t flag = 0;
    Element_Pick_Check(x, y, e.x1, e.y1, e.R, e.x2, e.y2, flag);
    return flag != 0;
}

LineArc edgeOf(const BeamColumns& c, int i, int e) { return LineArc{c.X1(i, e), c.Y1(i, e), 0, c.X2(i, e), c.Y2(i, e)}; }

// The first column edge that hit takes (wall columns only while they count), else none.
template <class Hit>
bool columnEdgeAt(const BeamColumns& cols, bool wallColumnsOn, float x, float y, Hit hit, LineArc& line)
{
    for (int i = 1; i <= cols.count; ++i) {
        if (!wallColumnsOn && BeamColumn_IsWallColumn(cols.Name(i)))
            continue;
        for (int e = 1; e <= cols.EdgeCount(i); ++e)
            if (hit(x, y, edgeOf(cols, i, e))) {
                line = edgeOf(cols, i, e);
                return true;
            }
    }
    return false;
}

template <class Hit>
bool beamOutlineAt(const std::vector<BeamRec>& beams, float x, float y, Hit hit, LineArc& line)
{
    for (const BeamRec& b : beams) {
        MemberOutline o;
        if (!Member_OutlineEdges(b.toLine(), o))
            continue;
        for (const LineArc& e : o.e)
            if (hit(x, y, e)) {
                line = e;
                return true;
            }
    }
    return false;
}

template <class Hit>
bool wallFaceAt(const std::vector<WallRec>& walls, float x, float y, Hit hit, LineArc& line)
{
    for (const WallRec& w : walls)
        for (const LineArc* face : {&w.L1, &w.L2})
            if (hit(x, y, *face)) {
                line = *face;
                return true;
            }
    return false;
}

template <class Hit>
bool lineAt(const std::vector<LineArc>& lines, float x, float y, Hit hit, LineArc& line)
{
    for (const LineArc& l : lines)
        if (hit(x, y, l)) {
            line = l;
            return true;
        }
    return false;
}

// Where the centre line crosses the edges of the columns that count, none repeated within 1 mm.
void columnCrossings(const BeamColumns& cols, bool wallColumnsOn, const LineArc& e, std::vector<float>& xs,
                     std::vector<float>& ys)
{
    for (int i = 1; i <= cols.count; ++i) {
        if (!BeamColumn_TakesPart(cols.Name(i), wallColumnsOn))
            continue;
        for (int j = 1; j <= cols.EdgeCount(i); ++j) {
            const LineArc edge = edgeOf(cols, i, j);
            int16_t n = 0;
            double x[2] = {0, 0}, y[2] = {0, 0};
            Element_Intersect_D(1, n, x[0], y[0], x[1], y[1], e.x1, e.y1, e.R, e.x2, e.y2, edge.x1, edge.y1, 0,
                                edge.x2, edge.y2);
            for (int k = 0; k < n && k < 2; ++k) {
                bool listed = false;
                for (size_t p = 0; p < xs.size() && !listed; ++p)
                    listed = std::trunc(xs[p] - float(x[k])) == 0 && std::trunc(ys[p] - float(y[k])) == 0;
                if (!listed) {
                    xs.push_back(float(x[k]));
                    ys.push_back(float(y[k]));
                }
            }
        }
    }
}

} // namespace

KariBeam KariBeam_Straight(float x1, float y1, float x2, float y2, float haba)
{
    KariBeam k;
    k.Haba = haba;
    k.C = {x1, y1, 0, x2, y2};
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    if (len == 0)
        return k;
    const double half = BemHaba_Round(haba) / 2.0;
    const float nx = float(-(double(y2) - y1) / len * half), ny = float((double(x2) - x1) / len * half);
    k.A = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    k.B = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return k;
}

bool BeamClmInOutChk(const BeamColumns& columns, bool wallColumnsOn, float x, float y)
{
    for (int i = 1; i <= columns.count; ++i)
        if (BeamColumn_TakesPart(columns.Name(i), wallColumnsOn) &&
            Column_Holds(columns.EdgeCount, columns.X1, columns.Y1, columns.X2, columns.Y2, i, x, y))
            return true;
    return false;
}

void BeamSide_Crossings_Add(const std::vector<BeamRec>& beams, const LineArc& e, std::vector<float>& xs,
                            std::vector<float>& ys)
{
    const Pt m = midOf(e);
    for (const BeamRec& b : beams)
        for (const LineArc* side : {&b.A, &b.B}) {
            float x = 0, y = 0;
            if (Element_Crossing(m.x, m.y, 1, e, *side, x, y)) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
}

LineArc GetLine_On_SijiTen(const BeamSite& site, float x, float y)
{
    const BeamFloor& f = site.floor;
    LineArc line;
    if (columnEdgeAt(f.columns, site.wallColumnsOn, x, y, onElement, line) ||
        beamOutlineAt(f.beams, x, y, onElement, line))
        return line;
    if (site.wallLinesOn &&
        (wallFaceAt(f.walls, x, y, onElement, line) || lineAt(f.boundaries, x, y, onElement, line)))
        return line;
    return LineArc{};
}

bool Get_Wall_Kyokai_Line_On_SijiTen(const BeamSite& site, float x, float y, LineArc& line)
{
    const BeamFloor& f = site.floor;
    line = LineArc{};
    LineArc found;
    if (columnEdgeAt(f.columns, true, x, y, picked, found) || lineAt(f.boundaries, x, y, picked, found) ||
        beamOutlineAt(f.beams, x, y, picked, found) || wallFaceAt(f.walls, x, y, picked, found)) {
        line = found;
        return true;
    }
    return false;
}

bool Beam_Add(BeamSite& site, float haba, const QString& name, LineArc centre, LineArc sideA, LineArc sideB)
{
    BeamFloor& f = site.floor;
    if (f.bemCount() >= kMaxBeams)
        return false;
    const Pt cs = startOf(centre), ce = endOf(centre), as = startOf(sideA), ae = endOf(sideA), bs = startOf(sideB),
             be = endOf(sideB);
    const BeamColumns& c = f.columns;
    QString js, je;
    Joint_Codes_Find(cs.x, cs.y, ce.x, ce.y, as.x, as.y, ae.x, ae.y, bs.x, bs.y, be.x, be.y, js, je, c.count,
                     c.Kind, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, int16_t(f.bemCount()), BeamLines(f.beams));
    if (js.isEmpty() || je.isEmpty())
        Wall_EndCut(centre, sideA, sideB, js, je, c.count, c.Kind, c.EdgeCount, c.RefX, c.RefY, c.X1, c.Y1, c.X2,
                    c.Y2);
    f.beams.push_back(BeamRec{0, BemHaba_Round(haba), name, centre, sideA, sideB, js, je});
    if (site.save)
        site.save();
    return true;
}

BeamGenResult Beam_FromKariBem(BeamSite& site, const KariBeam& k)
{
    BeamGenResult result;
    const LineArc& C = k.C;
    if (!(k.Haba > 0) || !hasLength(C) || !hasLength(k.A) || !hasLength(k.B))
        return result;

    // Division points: the start, the column edges, the faces of the beams on the floor, the end.
    const Pt cs = startOf(C), ce = endOf(C);
    std::vector<float> xs{cs.x}, ys{cs.y};
    BeamFloor& f = site.floor;
    columnCrossings(f.columns, site.wallColumnsOn, C, xs, ys);
    BeamSide_Crossings_Add(f.beams, C, xs, ys);
    xs.push_back(ce.x);
    ys.push_back(ce.y);
    const std::vector<LineArc> cuts = CentreLine_Pieces(C, xs, ys, &result.points);

    // Every piece is judged against the beams that were there before any is added.
    const TwoSidedArrays sides = TwoSidedArrays::of(BeamLines(f.beams), f.bemCount());
    std::vector<LineArc> pieces;
    for (const LineArc& piece : cuts) {
        const Pt mid = midOf(piece);
        int16_t inBeam = 0;
        Element_Find_AtPoint_All(mid.x, mid.y, inBeam, sides.count, sides.ref());
        if (inBeam > 0 || BeamClmInOutChk(f.columns, site.wallColumnsOn, mid.x, mid.y))
            continue;
        pieces.push_back(piece);
    }

    for (const LineArc& piece : pieces) {
        const Pt s = startOf(piece), e = endOf(piece);
        const LineArc atS = GetLine_On_SijiTen(site, s.x, s.y);
        const LineArc atE = GetLine_On_SijiTen(site, e.x, e.y);
        const LineArc a = FaceLine_Trim(k.A, atS, atE, s.x, s.y, e.x, e.y);
        const LineArc b = FaceLine_Trim(k.B, atS, atE, s.x, s.y, e.x, e.y);
        if (FaceLines_Twisted(a, b, s.x, s.y))
            continue;
        if (f.bemCount() >= kMaxBeams)
            break;
        f.BemUndo_Save();
        if (!Beam_Add(site, k.Haba, QString(), piece, a, b))
            break;
        result.stored.push_back(f.bemCount());
    }
    return result;
}

} // namespace plan
