#include "plan/beam/model/beam_gen.h"

#include "plan/beam/model/beam_boxes.h"
#include "plan/beam/model/beam_c2c.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/plan_columns.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace plan {

using namespace qrt95;

namespace {

PlanPoint midOf(const LineArc& e)
{
    PlanPoint m;
    m = Element_MidPoint(e);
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
    return Point_OnElement_Check({x, y}, e);
}

bool picked(float x, float y, const LineArc& e)
{
    return Element_Pick_Check({x, y}, e);
}

LineArc edgeOf(const BeamColumns& c, int i, int e) { return LineArc{c.X1(i, e), c.Y1(i, e), 0, c.X2(i, e), c.Y2(i, e)}; }

// The box round a beam's outline: the ends of two straight faces, or the circles of two arc
// faces; faces of mixed or negative radius reject nothing.
BeamNearBox facesBox(const BeamRec& b)
{
    BeamNearBox box;
    if ((b.A.R == 0 && b.B.R == 0) || (b.A.R > 0 && b.B.R > 0)) {
        box.add(b.A);
        box.add(b.B);
    } else {
        box.bounded = false;
    }
    return box;
}

} // namespace

// What the generations read of the floor over and over, kept from one to the next in the floor:
// the boxes of the column outlines and of the beams (kept up as beams are stored), which columns
// take part (as far as a lookup reaches them), and how far outside a box the on-element and
// crossing tests can still hit, at the tolerance in force. Each generation first holds it against
// the floor as it is: columns whose edges or names differ in any bit from those boxed are boxed
// anew, and so are the beams unless those boxed are the first of the floor's, unchanged.
struct BeamNearIndex {
    double onReach = 0, crossReach = 0;
    const BeamColumnBoxes* col = nullptr;   // of the floor's columns
    std::vector<BeamNearBox> beams;     // beam i at i - 1
    BeamBoxCells beamCells;
    const vb::Array1<int16_t>* counts = nullptr;
    vb::Array1<int16_t> edges;

    void refresh(const BeamFloor& f, bool wallColumnsOn, float scale)
    {
        onReach = BeamBox_OnReach(scale);
        crossReach = BeamBox_CrossReach(scale);
        const BeamColumns& c = f.columns;
        counts = &c.EdgeCount;
        for (int i : edgesSet_)
            edges(i) = 0;
        edgesSet_.clear();
        col = &c.boxes();
        if (col->made != columnsMade_ || edges.LBound() != c.EdgeCount.LBound() ||
            edges.UBound() != c.EdgeCount.UBound()) {
            columnsMade_ = col->made;
            // every column left out until a search takes it
            edges = c.EdgeCount;
            for (int i = edges.LBound(); i <= edges.UBound(); ++i)
                edges(i) = 0;
            takesPart_.assign(col->boxes.size(), -1);
            wallColumn_.assign(col->boxes.size(), -1);
        } else if (wallColumnsOn != wallColumnsOn_) {
            takesPart_.assign(col->boxes.size(), -1);
        }
        wallColumnsOn_ = wallColumnsOn;

        size_t same = 0;
        while (same < beams.size() && same < f.beams.size() && beams[same].sameAs(facesBox(f.beams[same])))
            ++same;
        if (same < beams.size()) {
            beams.clear();
            beamCells = BeamBoxCells();
            same = 0;
        }
        for (size_t k = same; k < f.beams.size(); ++k)
            beamAdded(f.beams[k]);
        beamCells.fold();
    }
    void beamAdded(const BeamRec& b)
    {
        beams.push_back(facesBox(b));
        beamCells.add(beams.back());
    }
    bool columnClear(int i, float x, float y) const { return col->of(i).clear(x, y, onReach); }
    bool beamClear(size_t k, float x, float y) const { return k < beams.size() && beams[k].clear(x, y, onReach); }
    // The columns (1-based, ascending) that may not be clear of the point by the on-element reach.
    const std::vector<int>& columnsNear(float x, float y) const { return col->cells.near(x, y, onReach); }
    // The beams (0-based, ascending) of `all` that may not be clear of the point by `margin`: those
    // the cells hold near it, and any the index does not hold yet.
    std::vector<size_t> beamsNear(size_t all, double x, double y, double margin) const
    {
        std::vector<size_t> out;
        for (int n : beamCells.near(x, y, margin))
            if (size_t(n) <= all)
                out.push_back(size_t(n - 1));
        for (size_t k = beams.size(); k < all; ++k)
            out.push_back(k);
        return out;
    }

    // The columns' edge counts with 0 for every column that lies clear of the points' box by more
    // than a joint's corner distance (20 mm) and the on-edge reach: no joint code can name it.
    // last: the last column not left out.
    const vb::Array1<int16_t>& edgesNear(std::initializer_list<float> xs, std::initializer_list<float> ys,
                                         int16_t& last)
    {
        BeamNearBox points;
        for (auto x = xs.begin(), y = ys.begin(); x != xs.end() && y != ys.end(); ++x, ++y)
            points.add(*x, *y);
        const double reach = std::max(21.0, onReach);
        for (int i : edgesSet_)
            edges(i) = 0;
        edgesSet_.clear();
        last = 0;
        for (int i : col->cells.near(points, reach)) {
            if (col->of(i).clear(points, reach))
                continue;
            edges(i) = (*counts)(i);
            edgesSet_.push_back(i);
            last = int16_t(i);
        }
        return edges;
    }
    // The columns edgesNear last gave their counts, ascending.
    const std::vector<int>& columnsEdgesNear() const { return edgesSet_; }
    bool takesPart(const BeamColumns& c, int i)
    {
        int8_t& t = takesPart_[size_t(i - 1)];
        if (t < 0)
            t = BeamColumn_TakesPart(c.Name(i), wallColumnsOn_) ? 1 : 0;
        return t != 0;
    }
    bool isWallColumn(const BeamColumns& c, int i)
    {
        int8_t& t = wallColumn_[size_t(i - 1)];
        if (t < 0)
            t = BeamColumn_IsWallColumn(c.Name(i)) ? 1 : 0;
        return t != 0;
    }

private:
    bool wallColumnsOn_ = true;
    // Worked out for the columns a lookup reaches: -1 not yet, else 0 or 1.
    std::vector<int8_t> takesPart_, wallColumn_;
    std::vector<int> edgesSet_;   // the columns edgesNear last gave their counts
    int columnsMade_ = 0;         // the column boxes the caches above were worked out with
};

namespace {

using FloorIndex = BeamNearIndex;

bool isWallColumn(const BeamColumns& cols, FloorIndex* idx, int i)
{
    return idx ? idx->isWallColumn(cols, i) : BeamColumn_IsWallColumn(cols.Name(i));
}

bool takesPart(const BeamColumns& cols, bool wallColumnsOn, FloorIndex* idx, int i)
{
    return idx ? idx->takesPart(cols, i) : BeamColumn_TakesPart(cols.Name(i), wallColumnsOn);
}

// The first column edge that hit takes (wall columns only while they count), else none. With an
// index, hit is the on-element test.
template <class Hit>
bool columnEdgeAt(const BeamColumns& cols, bool wallColumnsOn, float x, float y, Hit hit, LineArc& line,
                  FloorIndex* idx = nullptr)
{
    std::vector<int> every;
    if (!idx)
        for (int i = 1; i <= cols.count; ++i)
            every.push_back(i);
    for (int i : idx ? idx->columnsNear(x, y) : every) {
        if (i > cols.count)
            break;
        if (idx && idx->columnClear(i, x, y))
            continue;
        if (!wallColumnsOn && isWallColumn(cols, idx, i))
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
bool beamOutlineAt(const std::vector<BeamRec>& beams, float x, float y, Hit hit, LineArc& line,
                   const FloorIndex* idx = nullptr)
{
    std::vector<size_t> every;
    if (!idx)
        for (size_t k = 0; k < beams.size(); ++k)
            every.push_back(k);
    for (size_t k : idx ? idx->beamsNear(beams.size(), x, y, idx->onReach) : every) {
        if (idx && idx->beamClear(k, x, y))
            continue;
        const std::optional<MemberOutline> o = Member_OutlineEdges(beams[k].piece());
        if (!o)
            continue;
        for (const LineArc& e : o->e)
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

// The line across a straight piece at its point (x, y), reaching past both faces.
LineArc squareCap(const LineArc& piece, float x, float y, float haba)
{
    const double ux = double(piece.x2) - piece.x1, uy = double(piece.y2) - piece.y1;
    const double len = std::hypot(ux, uy);
    const double reach = double(haba) + 1000;
    const double nx = -uy / len * reach, ny = ux / len * reach;
    return LineArc{float(x + nx), float(y + ny), 0, float(x - nx), float(y - ny)};
}

LineArc lineOn(const BeamSite& site, float x, float y, FloorIndex* idx)
{
    const BeamFloor& f = site.floor;
    LineArc line;
    if (columnEdgeAt(f.columns, site.wallColumnsOn, x, y, onElement, line, idx) ||
        beamOutlineAt(f.beams, x, y, onElement, line, idx))
        return line;
    if (site.wallLinesOn &&
        (wallFaceAt(f.walls, x, y, onElement, line) || lineAt(f.boundaries, x, y, onElement, line)))
        return line;
    return LineArc{};
}

// Whether the point lies inside the outline of a beam. The outline test passes over a beam whose
// faces' box lies more than 30 away (in single precision, as it counts); only the rest go to it.
bool inBeam(const std::vector<BeamRec>& beams, const FloorIndex& idx, float x, float y)
{
    std::vector<const BeamRec*> nearby;
    for (size_t k : idx.beamsNear(std::min(beams.size(), idx.beams.size()), x, y, 30.0)) {
        const BeamNearBox& b = idx.beams[k];
        if (!b.bounded || (x >= b.minX - 30.0f && x <= b.maxX + 30.0f && y >= b.minY - 30.0f && y <= b.maxY + 30.0f))
            nearby.push_back(&beams[k]);
    }
    if (nearby.empty())
        return false;
    std::vector<MemberPiece> lines(nearby.size());
    for (size_t k = 0; k < nearby.size(); ++k) {
        lines[k].sideA = nearby[k]->A;
        lines[k].sideB = nearby[k]->B;
    }
    int16_t found = 0;
    Element_Find_AtPoint_All(x, y, found, int16_t(nearby.size()), lines);
    return found > 0;
}

bool inColumn(const BeamColumns& columns, bool wallColumnsOn, float x, float y, FloorIndex* idx)
{
    std::vector<int> every;
    if (!idx)
        for (int i = 1; i <= columns.count; ++i)
            every.push_back(i);
    for (int i : idx ? idx->col->cells.near(x, y, 0) : every) {
        if (i > columns.count)
            break;
        // Column_Holds passes over a point outside the box of the column's edges at once.
        if (idx && idx->col->of(i).clear(x, y, 0))
            continue;
        if (takesPart(columns, wallColumnsOn, idx, i) &&
            Column_Holds(columns.EdgeCount, columns.X1, columns.Y1, columns.X2, columns.Y2, i, x, y))
            return true;
    }
    return false;
}

// Where the centre line crosses the edges of the columns that count, none repeated within 1 mm.
void columnCrossings(const BeamColumns& cols, bool wallColumnsOn, const LineArc& e, std::vector<float>& xs,
                     std::vector<float>& ys, FloorIndex& idx)
{
    const BeamNearBox eBox = BeamNearBox::of(e);
    for (int i : idx.col->cells.near(eBox, 2 * idx.crossReach)) {
        if (i > cols.count)
            break;
        if (idx.col->of(i).clear(eBox, 2 * idx.crossReach) || !takesPart(cols, wallColumnsOn, &idx, i))
            continue;
        for (int j = 1; j <= cols.EdgeCount(i); ++j) {
            const LineArc edge = edgeOf(cols, i, j);
            int16_t n = 0;
            double x[2] = {0, 0}, y[2] = {0, 0};
            const auto crossings = Element_Intersect_D(1, e, LineArc{edge.x1, edge.y1, 0, edge.x2, edge.y2});
            n = crossings.count;
            x[0] = crossings.first.x;
            y[0] = crossings.first.y;
            x[1] = crossings.second.x;
            y[1] = crossings.second.y;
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

void sideCrossings(const std::vector<BeamRec>& beams, const LineArc& e, std::vector<float>& xs, std::vector<float>& ys,
                   const FloorIndex* idx)
{
    const PlanPoint m = midOf(e);
    const BeamNearBox eBox = BeamNearBox::of(e);
    for (const BeamRec& b : beams)
        for (const LineArc* side : {&b.A, &b.B}) {
            if (idx && BeamNearBox::of(*side).clear(eBox, 2 * idx->crossReach))
                continue;
            if (const auto c = Element_Crossing(m.x, m.y, 1, e, *side)) {
                xs.push_back(c->x);
                ys.push_back(c->y);
            }
        }
}

// Beam_Add with the floor's beams as pieces kept beside it (members holds beams 1..count; the
// new beam is appended). With an index, the joint codes look only at the columns near the face ends.
bool addBeam(BeamSite& site, std::vector<MemberPiece>& members, float haba, const QString& name, LineArc centre,
             LineArc sideA, LineArc sideB, FloorIndex* idx = nullptr)
{
    BeamFloor& f = site.floor;
    if (f.bemCount() >= kMaxBeams)
        return false;
    MemberPiece m{centre, sideA, sideB};
    const PlanPoint as = LineArc_Start(sideA), ae = LineArc_End(sideA), bs = LineArc_Start(sideB),
                    be = LineArc_End(sideB);
    const BeamColumns& c = f.columns;
    int16_t columnsLooked = c.count;
    const vb::Array1<int16_t>& edges =
        idx ? idx->edgesNear({as.x, ae.x, bs.x, be.x}, {as.y, ae.y, bs.y, be.y}, columnsLooked) : c.EdgeCount;
    // with an index only the columns near the face ends are read; with none near, none
    JointCodes j = Joint_Codes_Find(m, {columnsLooked, c.Kind, edges, c.X1, c.Y1, c.X2, c.Y2},
                                    int16_t(f.bemCount()), members, {}, {},
                                    idx ? std::span<const int>(idx->columnsEdgesNear()) : std::span<const int>());
    if (!j.complete())
        Wall_EndCut(m, j, {c.count, c.Kind, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2}, c.RefX, c.RefY);
    f.beams.push_back(BeamRec{0, BemHaba_Round(haba), name, m.centre, m.sideA, m.sideB, j.start, j.end}.stored());
    members.resize(size_t(f.bemCount()) - 1);
    members.push_back(f.beams.back().piece());
    return true;
}

} // namespace

ProvisionalMember KariBeam_Straight(float x1, float y1, float x2, float y2, float haba)
{
    ProvisionalMember k;
    k.width = haba;
    k.centre = {x1, y1, 0, x2, y2};
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    if (len == 0)
        return k;
    const double half = BemHaba_Round(haba) / 2.0;
    const float nx = float(-(double(y2) - y1) / len * half), ny = float((double(x2) - x1) / len * half);
    k.side1 = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    k.side2 = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return k;
}

bool BeamClmInOutChk(const BeamColumns& columns, bool wallColumnsOn, float x, float y)
{
    return inColumn(columns, wallColumnsOn, x, y, nullptr);
}

void BeamSide_Crossings_Add(const std::vector<BeamRec>& beams, const LineArc& e, std::vector<float>& xs,
                            std::vector<float>& ys)
{
    sideCrossings(beams, e, xs, ys, nullptr);
}

LineArc GetLine_On_SijiTen(const BeamSite& site, float x, float y) { return lineOn(site, x, y, nullptr); }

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

void BeamSite_Backup(BeamSite& site)
{
    if (site.backup)
        site.backup();
    else
        site.floor.BemUndo_Save();
}

bool Beam_Add(BeamSite& site, float haba, const QString& name, LineArc centre, LineArc sideA, LineArc sideB)
{
    std::vector<MemberPiece> members = MemberPieces(site.floor.beams);
    if (!addBeam(site, members, haba, name, centre, sideA, sideB))
        return false;
    if (site.save)
        site.save();
    return true;
}

BeamGenResult Beam_FromKariBem(BeamSite& site, const ProvisionalMember& k)
{
    BeamGenResult result;
    const LineArc& C = k.centre;
    if (!(k.width > 0) || !hasLength(C) || !hasLength(k.side1) || !hasLength(k.side2))
        return result;

    // The tolerance of the view is read once for the whole generation.
    const PlanToleranceScope tolerance(planTolerance());
    BeamFloor& f = site.floor;
    if (!f.nearIndex)
        f.nearIndex = std::make_shared<BeamNearIndex>();
    FloorIndex& idx = *f.nearIndex;
    idx.refresh(f, site.wallColumnsOn, planTolerance().scale);

    // Division points: the start, the column edges, the faces of the beams on the floor, the end.
    const PlanPoint cs = LineArc_Start(C), ce = LineArc_End(C);
    std::vector<float> xs{cs.x}, ys{cs.y};
    columnCrossings(f.columns, site.wallColumnsOn, C, xs, ys, idx);
    sideCrossings(f.beams, C, xs, ys, &idx);
    xs.push_back(ce.x);
    ys.push_back(ce.y);
    const std::vector<LineArc> cuts = CentreLine_Pieces(C, xs, ys, &result.points);

    // Every piece is judged against the beams that were there before any is added.
    std::vector<LineArc> pieces;
    for (const LineArc& piece : cuts) {
        const PlanPoint mid = midOf(piece);
        if (inBeam(f.beams, idx, mid.x, mid.y) || inColumn(f.columns, site.wallColumnsOn, mid.x, mid.y, &idx))
            continue;
        pieces.push_back(piece);
    }

    std::vector<MemberPiece> members = MemberPieces(f.beams);
    members.reserve(members.size() + pieces.size());
    for (const LineArc& piece : pieces) {
        const PlanPoint s = LineArc_Start(piece), e = LineArc_End(piece);
        LineArc atS = lineOn(site, s.x, s.y, &idx);
        LineArc atE = lineOn(site, e.x, e.y, &idx);
        if (k.squareFreeEnds && piece.R == 0) {
            if (atS == LineArc{})
                atS = squareCap(piece, s.x, s.y, k.width);
            if (atE == LineArc{})
                atE = squareCap(piece, e.x, e.y, k.width);
        }
        const LineArc a = FaceLine_Trim(k.side1, atS, atE, s.x, s.y, e.x, e.y);
        const LineArc b = FaceLine_Trim(k.side2, atS, atE, s.x, s.y, e.x, e.y);
        if (FaceLines_Twisted(a, b, s.x, s.y))
            continue;
        if (f.bemCount() >= kMaxBeams)
            break;
        if (!addBeam(site, members, k.width, QString(), piece, a, b, &idx))
            break;
        idx.beamAdded(f.beams.back());
        result.stored.push_back(f.bemCount());
    }
    if (result.stored.empty())
        return result;
    // The undo copy is the floor before the last beam, taken once; the file is written once.
    BeamRec last = std::move(f.beams.back());
    f.beams.pop_back();
    BeamSite_Backup(site);
    f.beams.push_back(std::move(last));
    if (site.save)
        site.save();
    return result;
}

} // namespace plan
