/*
 * Turns guide lines into provisional beams and hands those to the beam generation. A face is laid
 * off from a beam line, a second face and centre line are added at the given width, and the centre
 * lines are crossed with the floor's elements to give points a beam may run between. A provisional
 * beam then copies its guide line's faces between two such points. Joining edits those faces in
 * place and has to come before generation, which reads them. Throughout, a LineArc with R above 0
 * is an arc: x1, y1 hold its centre and x2, y2 its start angle and sweep.
 */
#include "plan/beam/model/beam_guides.h"

#include "plan/beam/model/beam_c2c.h"

#include "shared/model/elements/end_join.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

// The radius is passed as 0 so that the line is treated as straight whatever its R. When no foot
// can be found, the default-constructed point is returned, so callers get no sign of failure.
PlanPoint footOn(const LineArc& line, float px, float py)
{
    PlanPoint f;
    if (const auto foot = Point_FootOnElement({px, py}, LineArc{line.x1, line.y1, 0, line.x2, line.y2})) {
        f = *foot;
    }
    return f;
}

// A straight line moved by the vector of length d from the point's foot on it towards the point.
LineArc movedTowards(const LineArc& line, float px, float py, float d)
{
    // The direction runs from the foot to the point, so the result depends only on the side the
    // point lies on, not on its distance. A negative d reverses the shift.
    const PlanPoint f = footOn(line, px, py);
    float vx = 0, vy = 0;
    const auto v = Unit_Vector(f, {px, py}, d);
    vx = v.x;
    vy = v.y;
    return LineArc{line.x1 + vx, line.y1 + vy, 0, line.x2 + vx, line.y2 + vy};
}

// The radius of a circle of the arc's centre shifted by d: inwards when the point lies inside.
float radiusTowards(const LineArc& arc, float px, float py, float d)
{
    // With R 5000 and d 300, a point 4000 from the centre gives 4700 and one 6000 away gives 5300.
    // A point exactly on the circle counts as outside.
    const double D = std::hypot(double(px) - arc.x1, double(py) - arc.y1);
    return D < arc.R ? arc.R - d : arc.R + d;
}

// Gathers crossing points into a list owned by the caller, which must outlive this object. The
// filters and the size limit sit in add, so the order of the calls decides which points remain
// once the list is full.
class PointList {
public:
    explicit PointList(std::vector<PlanPoint>& pts) : pts_(pts) {}
    // Points on an axis are left out; with check, a point within 1 mm of a listed one too.
    void add(double x, double y, bool check = true)
    {
        // Truncation makes this a band, not an exact zero: 0.9 and -0.9 are dropped, 1.0 is kept.
        // Once the list is full, further points are dropped silently.
        if (std::trunc(x) == 0 || std::trunc(y) == 0 || int(pts_.size()) >= kMaxKasenTen)
            return;
        if (check)
            for (const PlanPoint& q : pts_)
                if (std::trunc(float(x) - q.x) == 0 && std::trunc(float(y) - q.y) == 0)
                    return;
        pts_.push_back({float(x), float(y)});
    }
    void crossings(const LineArc& a, const LineArc& b, bool check = true)
    {
        int16_t n = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings2 = Element_Intersect_D(1, a, b);
        n = crossings2.count;
        x1 = crossings2.first.x;
        y1 = crossings2.first.y;
        x2 = crossings2.second.x;
        y2 = crossings2.second.y;
        if (n >= 1)
            add(x1, y1, check);
        if (n >= 2)
            add(x2, y2, check);
    }

private:
    std::vector<PlanPoint>& pts_;
};

} // namespace

LineArc Kasen_FirstFace(const LineArc& beamLine, float px, float py, float distance)
{
    if (beamLine.R > 0)
        return LineArc{beamLine.x1, beamLine.y1, radiusTowards(beamLine, px, py, distance), beamLine.x2,
                       beamLine.y2};
    return movedTowards(beamLine, px, py, distance);
}

ProvisionalMember Kasen_Make(const LineArc& faceA, float px, float py, float width)
{
    ProvisionalMember k;
    k.width = width;
    k.side1 = faceA;
    const float w = BemHaba_Round(width);
    if (faceA.R > 0) {
        const LineArc& a = faceA;
        k.side2 = LineArc{a.x1, a.y1, radiusTowards(a, px, py, w), a.x2, a.y2};
        k.centre = LineArc{a.x1, a.y1, radiusTowards(a, px, py, w / 2), a.x2, a.y2};
        return k;
    }
    k.side2 = movedTowards(faceA, px, py, w);
    k.centre = LineArc{(k.side1.x1 + k.side2.x1) / 2, (k.side1.y1 + k.side2.y1) / 2, 0, (k.side1.x2 + k.side2.x2) / 2, (k.side1.y2 + k.side2.y2) / 2};
    return k;
}

namespace {

// The crossings of the line with the centre line of every guide line.
void KasenTen_AddKasen(PointList& list, const LineArc& line, const std::vector<ProvisionalMember>& kasen)
{
    for (const ProvisionalMember& o : kasen)
        list.crossings(line, o.centre);
}

// The crossings of the line with every area-boundary line of the floor.
void KasenTen_AddKyokai(PointList& list, const LineArc& line, const std::vector<LineArc>& boundaries)
{
    for (const LineArc& b : boundaries)
        list.crossings(line, b);
}

} // namespace

std::vector<PlanPoint> KasenTen_Collect(const BeamSite& site, const std::vector<ProvisionalMember>& kasen)
{
    std::vector<PlanPoint> pts;
    PointList list(pts);
    // Two different guide lines meet here twice, once from either side; the check in the list
    // keeps the second finding out.
    for (const ProvisionalMember& k : kasen)
        KasenTen_AddKasen(list, k.centre, kasen);
    const BeamFloor& f = site.floor;
    const BeamColumns& cols = f.columns;
    for (const ProvisionalMember& k : kasen) {
        for (int i = 1; i <= cols.count; ++i) {
            if (!BeamColumn_TakesPart(cols.Name(i), site.wallColumnsOn))
                continue;
            for (int e = 1; e <= cols.EdgeCount(i); ++e)
                list.crossings(k.centre, LineArc{cols.X1(i, e), cols.Y1(i, e), 0, cols.X2(i, e), cols.Y2(i, e)});
        }
        // The width tested is that of the guide line, not of the floor beam. A beam for which no
        // outline can be made adds no points.
        if (k.width > 10)
            for (const BeamRec& b : f.beams) {
                if (const std::optional<MemberOutline> o = Member_OutlineEdges(b.piece()))
                    for (const LineArc& e : o->e)
                        list.crossings(k.centre, e);
            }
        if (site.wallLinesOn) {
            for (const WallRec& w : f.walls) {
                list.crossings(k.centre, w.L1, false);
                list.crossings(k.centre, w.L2, false);
            }
            KasenTen_AddKyokai(list, k.centre, f.boundaries);
        }
    }
    return pts;
}

namespace {

// Keeps the order of the guide lines, so a 1-based number found in this list is also valid for the
// guide lines themselves.
std::vector<LineArc> centresOf(const std::vector<ProvisionalMember>& kasen)
{
    std::vector<LineArc> c;
    for (const ProvisionalMember& k : kasen)
        c.push_back(k.centre);
    return c;
}

} // namespace

int Kasen_Carrying(const std::vector<ProvisionalMember>& kasen, float sx, float sy, float ex, float ey, float arcR, float cx,
                   float cy)
{
    return CentreLine_Carrying(centresOf(kasen), sx, sy, ex, ey, LineArc{cx, cy, arcR, 0, 0});
}

int Kasen_ArcAt(const std::vector<ProvisionalMember>& kasen, float x, float y, float sx, float sy)
{
    return CentreLine_ArcAt(centresOf(kasen), x, y, sx, sy);
}

ProvisionalMember KariBem_Make(const ProvisionalMember& k, float sx, float sy, float ex, float ey, float sense)
{
    ProvisionalMember b;
    b.width = std::abs(BemHaba_Round(k.width));
    // Both conditions are needed for an arc beam. The angles are worked out once on the centre
    // circle and shared by the three circles, so both faces end on the same radial lines as the
    // centre line.
    if (sense != 0 && k.centre.R > 0) {
        float start = 0, sweep = 0;
        const auto angles = Arc_FromCentre2Points(LineArc{k.centre.x1, k.centre.y1, k.centre.R, 0, sense}, {sx, sy}, {ex, ey});
        start = angles.start;
        sweep = angles.sweep;
        b.centre = LineArc{k.centre.x1, k.centre.y1, k.centre.R, start, sweep};
        b.side1 = LineArc{k.centre.x1, k.centre.y1, k.side1.R, start, sweep};
        b.side2 = LineArc{k.centre.x1, k.centre.y1, k.side2.R, start, sweep};
        return b;
    }
    b.centre = LineArc{sx, sy, 0, ex, ey};
    for (auto [face, out] : {std::pair{&k.side1, &b.side1}, std::pair{&k.side2, &b.side2}}) {
        // Dropping perpendiculars makes the ends square: with a face 150 beside the centre line,
        // an end at 2000 along the line gives a face end at 2000 too.
        const PlanPoint fs = footOn(*face, sx, sy), fe = footOn(*face, ex, ey);
        *out = LineArc{fs.x, fs.y, 0, fe.x, fe.y};
    }
    return b;
}

void KariBem_Join(std::vector<ProvisionalMember>& kari)
{
    // The entries point into kari, so the join changes the provisional beams directly. The vector
    // must not grow or shrink while these pointers are in use.
    std::vector<MemberLines> lines;
    for (ProvisionalMember& k : kari)
        lines.push_back({&k.centre, &k.side1, &k.side2});
    Members_JoinEnds(lines);
}

std::vector<int> KariBem_Finish(BeamSite& site, std::vector<ProvisionalMember>& kari)
{
    KariBem_Join(kari);
    std::vector<int> stored;
    for (const ProvisionalMember& k : kari) {
        // The beams go in list order, and one stored here is already on the floor when the next is
        // generated, so the order can affect where later beams are cut.
        const BeamGenResult r = Beam_FromKariBem(site, k);
        stored.insert(stored.end(), r.stored.begin(), r.stored.end());
    }
    return stored;
}

} // namespace plan
