/*
 * Lays out a floor's beams, columns and areas once, then answers what stands beyond a slab's side
 * and how long the sides truly are. The constructor fills two box indexes whose box numbers are
 * the positions of the beams and columns, so a search gives a short ascending list of candidates
 * and the exact geometry tests run on those alone. For a support width, a point just outside the
 * side is looked up among the beams first and the columns second. The true lengths come from the
 * areas and can be chained into a new outline. The beams and marks are held by pointer and must
 * outlive the object.
 */
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/slabcalc/slab_joints.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_sort.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

// The probe crossings a support width is measured from.
constexpr size_t kProbePoints = 16;

// Meant for straight elements: on an arc, x1 and y1 are the centre.
PlanPoint startOf(const LineArc& e) { return {e.x1, e.y1}; }
PlanPoint endOf(const LineArc& e) { return {e.x2, e.y2}; }

// How far past its faces' extent a beam is looked at: wider than the on-element tolerance of
// any drawing scale and than the body search's own box.
constexpr float kNearMargin = 50;

// Grows the extent in place, so the caller starts it inside out, from INFINITY to -INFINITY, and
// the first element sets it.
void widen(float& left, float& bottom, float& right, float& top, const LineArc& e)
{
    if (e.R > 0) {
        left = std::min(left, e.x1 - e.R), right = std::max(right, e.x1 + e.R);
        bottom = std::min(bottom, e.y1 - e.R), top = std::max(top, e.y1 + e.R);
        return;
    }
    left = std::min({left, e.x1, e.x2}), right = std::max({right, e.x1, e.x2});
    bottom = std::min({bottom, e.y1, e.y2}), top = std::max({top, e.y1, e.y2});
}

bool finite(const LineArc& e)
{
    return std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.R) && std::isfinite(e.x2) && std::isfinite(e.y2);
}

// A face the beam boxes hold as the slab edge search needs them: a line or arc (of its whole
// circle) of finite numbers within 100 km of the origin.
bool edgePlaceable(const LineArc& e)
{
    // Written as a negated "<=" so that NaN, which fails every comparison, is refused as well.
    for (const float v : {e.x1, e.y1, e.R, e.x2, e.y2})
        if (!(std::fabs(v) <= 1e8f))
            return false;
    return e.R >= 0;
}

// The cells of the box index, and the most cells a box is put in.
constexpr float kCell = 4000;
constexpr int kMostCells = 64;

// floor keeps the cells equally wide across the origin: -1 falls in cell -1 and 1 in cell 0, where
// plain truncation would put both in 0.
int cellOf(float v) { return int(std::floor(v / kCell)); }
// cy goes through uint32_t so that a negative one fills only the lower half and leaves the bits of
// cx alone.
qint64 cellKey(int cx, int cy) { return (qint64(cx) << 32) ^ qint64(uint32_t(cy)); }

// A width in m as its decimal text reads it back, so that it matches the text written.
float viaText(float metres) { return float(LeadNum(QString::number(double(metres), 'g', 7))); }

} // namespace

void SlabBoxIndex::add(Box b)
{
    const int k = int(boxes_.size());
    boxes_.push_back(b);
    // Beyond these limits a box gets no cells; staying within 1e9 also keeps the cell numbers
    // within int.
    if (!(std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) && std::isfinite(b.top)) ||
        std::fabs(b.left) > 1e9f || std::fabs(b.right) > 1e9f || std::fabs(b.bottom) > 1e9f || std::fabs(b.top) > 1e9f) {
        large_.push_back(k);
        return;
    }
    const int x0 = cellOf(b.left), x1 = cellOf(b.right), y0 = cellOf(b.bottom), y1 = cellOf(b.top);
    // Counted in double because the product can pass the range of int. A box from 0 to 40000 both
    // ways covers 11 × 11 = 121 cells, over 64, and goes to the large ones.
    if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > kMostCells) {
        large_.push_back(k);
        return;
    }
    for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy)
            cells_.push_back({cellKey(cx, cy), k});
    sorted_ = false;
}

void SlabBoxIndex::sortCells() const
{
    if (sorted_)
        return;
    // The sort is stable, so the boxes of one cell stay in the order added, which holding() relies
    // on. It is put off until a search needs it, so a run of adds costs one sort.
    std::stable_sort(cells_.begin(), cells_.end(), byCell);
    sorted_ = true;
}

std::vector<int> SlabBoxIndex::meeting(Box b) const
{
    std::vector<int> out;
    const auto meets = [&](int k) {
        const Box& x = boxes_[size_t(k)];
        return b.left <= x.right && b.right >= x.left && b.bottom <= x.top && b.top >= x.bottom;
    };
    const bool finite = std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) &&
                        std::isfinite(b.top) && std::fabs(b.left) <= 1e9f && std::fabs(b.right) <= 1e9f &&
                        std::fabs(b.bottom) <= 1e9f && std::fabs(b.top) <= 1e9f;
    const int x0 = finite ? cellOf(b.left) : 0, x1 = finite ? cellOf(b.right) : 0;
    const int y0 = finite ? cellOf(b.bottom) : 0, y1 = finite ? cellOf(b.top) : 0;
    // A query that is not finite, too far out or over too many cells is compared with every box
    // directly, which gives the same ascending order.
    if (!finite || double(x1 - x0 + 1) * double(y1 - y0 + 1) > kMostCells) {
        for (size_t k = 0; k < boxes_.size(); ++k)
            if (meets(int(k)))
                out.push_back(int(k));
        return out;
    }
    sortCells();
    out = large_;
    for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy) {
            const auto [from, to] = std::equal_range(cells_.begin(), cells_.end(), CellEntry{cellKey(cx, cy), 0}, byCell);
            for (auto it = from; it != to; ++it)
                out.push_back(it->box);
        }
    // A box covering several of the visited cells was collected once for each, hence the sort and
    // unique. Sharing a cell does not mean touching, so the boxes are still tested afterwards.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.erase(std::remove_if(out.begin(), out.end(), [&](int k) { return !meets(k); }), out.end());
    return out;
}

std::vector<int> SlabBoxIndex::holding(PlanPoint at) const
{
    std::vector<int> out;
    const auto holds = [&](int k) {
        const Box& x = boxes_[size_t(k)];
        return at.x >= x.left && at.x <= x.right && at.y >= x.bottom && at.y <= x.top;
    };
    std::vector<int> candidates = large_;
    if (std::isfinite(at.x) && std::isfinite(at.y) && std::fabs(at.x) <= 1e9f && std::fabs(at.y) <= 1e9f) {
        sortCells();
        const auto [from, to] = std::equal_range(cells_.begin(), cells_.end(), CellEntry{cellKey(cellOf(at.x), cellOf(at.y)), 0}, byCell);
        // A point lies in one cell, so no box can turn up twice here, unlike in meeting().
        if (large_.empty()) {
            // the cell's boxes alone, already in order
            for (auto it = from; it != to; ++it)
                if (holds(it->box))
                    out.push_back(it->box);
            return out;
        }
        for (auto it = from; it != to; ++it)
            candidates.push_back(it->box);
    } else {
        // Every box becomes a candidate; the large ones copied above are overwritten, not added
        // to, so none is listed twice.
        candidates.resize(boxes_.size());
        for (size_t k = 0; k < boxes_.size(); ++k)
            candidates[k] = int(k);
    }
    // Large boxes stand ahead of the cell's boxes whatever their numbers, so the two runs are
    // merged into ascending order.
    if (!large_.empty())
        std::sort(candidates.begin(), candidates.end());
    for (int k : candidates)
        if (holds(k))
            out.push_back(k);
    return out;
}

SlabSupports::SlabSupports() = default;

SlabSupports::SlabSupports(const std::vector<BeamRec>& b, const std::vector<FloorColumn>& cols,
                           const std::vector<AreaRec>& a, CalcMarks& m, int16_t f)
    : beams(&b), floor(f), marks(&m)
{
    columns.reserve(cols.size());
    for (const FloorColumn& c : cols) {
        // A copy is straightened, so the caller's columns keep their arcs.
        std::vector<LineArc> edges = c.rec.Edges;
        for (LineArc& e : edges)
            e.R = 0;
        columns.emplace_back(edges);
    }
    // The area arrays are sized for the area with the most edges, and hold at least one area and
    // one edge even on a floor without areas.
    size_t edges = 1;
    for (const AreaRec& r : a)
        edges = std::max(edges, r.AreaHen.size());
    areas.ReDim(int(std::max<size_t>(a.size(), 1)), int(edges));
    areaCount = AllAreaArrays_Put(a, areas);
    areas.Floor = f;
    // With a drawing scale of 100 the margin is 50 + 4 × 100 / 1000 = 50.4.
    const float margin = kNearMargin + 4 * planTolerance().scale / 1000;
    edgeMembers.reserve(qsizetype(b.size()));
    groundBeams_.reserve(b.size());
    for (const BeamRec& beam : b) {
        edgeMembers.push_back({beam.BemName, beam.Sin, beam.A, beam.B});
        groundBeams_.push_back(BeamName_IsGroundBeam(beam.BemName));
        foundationNamed = foundationNamed || beam.BemName.contains(QLatin1Char('F')) || beam.BemName.contains(QLatin1Char('f'));
    }
    // These beams cannot be found reliably by their boxes, so they are listed here and added to
    // the answers of the searches along an element.
    for (size_t k = 0; k < b.size(); ++k) {
        if (!finite(b[k].A) || !finite(b[k].B))
            unplacedBeams_.push_back(int(k));
        if (!edgePlaceable(b[k].A) || !edgePlaceable(b[k].B))
            oddEdgeBeams_.push_back(int(k));
    }
    // No beam is skipped, even one with unusable numbers: box k must remain beam k.
    for (const BeamRec& beam : b) {
        float l = INFINITY, bo = INFINITY, r = -INFINITY, t = -INFINITY;
        widen(l, bo, r, t, beam.A);
        widen(l, bo, r, t, beam.B);
        beamBoxes_.add({l - margin, bo - margin, r + margin, t + margin});
    }
    // Reaches at least 1 past the outline margin, so that the box search does not drop a point the
    // outline test would still accept.
    const float outside = std::max(margin, Outline_Margin() + 1);
    for (const OutlineRow& c : columns)
        columnBoxes_.add({c.left - outside, c.bottom - outside, c.right + outside, c.top + outside});
}

namespace {

// The numbers of `out` and of `always` together, ascending, each once.
std::vector<int> withAlways(std::vector<int> out, const std::vector<int>& always)
{
    // The list from the index is already ascending and free of repeats, so it can go back as it
    // is.
    if (always.empty())
        return out;
    out.insert(out.end(), always.begin(), always.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::vector<int> SlabSupports::beamsAlong(const LineArc& e) const
{
    // An element without a usable extent cannot narrow the search, so all the beams are returned.
    if (!finite(e)) {
        std::vector<int> all(beamCount());
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = int(k);
        return all;
    }
    float l = INFINITY, bo = INFINITY, r = -INFINITY, t = -INFINITY;
    widen(l, bo, r, t, e);
    // The element's own extent is not widened, since the beam boxes already carry the margin.
    return withAlways(beamBoxes_.meeting({l, bo, r, t}), unplacedBeams_);
}

std::vector<int> SlabSupports::edgeMembersAlong(const LineArc& edge) const
{
    return withAlways(beamsAlong(edge), oddEdgeBeams_);
}

std::vector<PlanPoint> Column_Crossings(const LineArc& probe, const std::vector<OutlineRow>& columns)
{
    std::vector<PlanPoint> out;
    const auto take = [&](PlanPointD p) {
        if (p.x == 0 || p.y == 0)
            return;
        for (const PlanPoint& q : out)
            if (vb::Fix(double(q.x) - p.x) == 0 && vb::Fix(double(q.y) - p.y) == 0)
                return;
        out.push_back({float(p.x), float(p.y)});
    };
    for (const OutlineRow& c : columns) {
        for (int e = 1; e <= c.n; ++e) {
            const LineArc edge{c.X1(1, e), c.Y1(1, e), 0, c.X2(1, e), c.Y2(1, e)};
            const Crossings x = Element_Intersect_D(1, probe, edge);
            if (x.count < 1)
                continue;
            take(x.first);
            // Offered even when only one crossing is counted; a second point with a zero
            // coordinate is dropped by take.
            take(x.second);
        }
    }
    return out;
}

PlanPoint SlabSide_OutsidePoint(const LineArc& side, PlanPoint centre)
{
    const LineArc carrier{side.x1, side.y1, 0, side.x2, side.y2};
    // For the side (0, 0) to (4000, 0) and the centre (2000, 1500), the foot is (2000, 0), the
    // step (0, -100) and the result (2000, -100).
    const PlanPoint F = Point_FootOnElement(centre, carrier).value_or(centre);
    const PlanPoint u = Unit_Vector(centre, F, 100);
    return {(side.x1 + side.x2) / 2 + u.x, (side.y1 + side.y2) / 2 + u.y};
}

int16_t SlabSupports_BeamAt(const SlabSupports& s, PlanPoint at)
{
    // the search over the beams near the point, in their order
    const std::vector<int> near = s.beamsNear(at);
    if (near.empty())
        return 0;
    std::vector<MemberPiece> pieces;
    pieces.reserve(near.size());
    for (int k : near)
        pieces.push_back((*s.beams)[size_t(k)].piece());
    const TwoSidedArrays b = TwoSidedArrays::of(pieces, int(pieces.size()));
    const int16_t hit =
        Element_Find_AtPoint(at, 0, b.count, b.ax1, b.ay1, b.aR, b.ax2, b.ay2, b.bx1, b.by1, b.bR, b.bx2, b.by2);
    // hit counts from 1 within the nearby beams and is turned back into a number of the whole
    // list: with near {3, 7}, hit 2 gives 7 + 1 = 8. As near is ascending, the first hit is also
    // the first in the floor's order.
    return hit > 0 ? int16_t(near[size_t(hit - 1)] + 1) : 0;
}

float Edge_SupportWidth(const LineArc& side, PlanPoint centre, const SlabSupports& s)
{
    const PlanPoint T = SlabSide_OutsidePoint(side, centre);
    // A beam settles the width at once, so columns count only where no beam holds the point.
    if (const int16_t b = SlabSupports_BeamAt(s, T); b >= 1) {
        const BeamRec& beam = (*s.beams)[size_t(b - 1)];
        s.marks->named(QString(), beam.Sin, beam.A, beam.B, kMarkRed);
        ZeroedReadings_PlanTaken(s.floor, ZeroedPlan::Beams, beam.BemName, beam.unread);
        return viaText(float(beam.BemHaba) / 1000);
    }
    float width = 0;
    const LineArc carrier{side.x1, side.y1, 0, side.x2, side.y2};
    // The loop does not stop at a hit: a later column that holds the point replaces the width,
    // while one with fewer than two crossings leaves it as it was.
    for (int k : s.columnsNear(T)) {
        if (!Point_InOutline(T, s.columns[size_t(k)]))
            continue;
        // The probe starts on the side's line and runs outwards through T, so that distances from
        // G are distances past the side.
        const PlanPoint G = Point_FootOnElement(T, carrier).value_or(T);
        const PlanPoint H = Point_AtDist(G, T, 1000).value_or(T);
        const LineArc probe{G.x, G.y, 0, H.x, H.y};
        s.marks->shape(kMarkLine, probe, kMarkWhite);
        std::vector<PlanPoint> pts = Column_Crossings(probe, s.columns);
        if (pts.size() > kProbePoints)
            pts.resize(kProbePoints);
        if (pts.size() < 2)
            continue;
        const int16_t n = int16_t(pts.size());
        vb::Array1<float> X(n), Y(n), K(n);
        for (int k = 1; k <= n; ++k) {
            X(k) = pts[size_t(k - 1)].x;
            Y(k) = pts[size_t(k - 1)].y;
            K(k) = Dist(G, pts[size_t(k - 1)]);
        }
        // The crossings come in the order of the columns' edges, so they are ordered by distance
        // from G before the second is read. Crossings 0 and 600 mm from G give K(2) = 600 and a
        // width of 0.6 m.
        Points_Order(n, X, Y, K);
        float d2 = K(2);
        Round_ToUnit(0.01f, d2);
        width = viaText(d2 / 1000);
    }
    return width;
}

std::array<float, 4> Slab_EdgeTrueLengths(const std::array<LineArc, 4>& sides, const SlabSupports& s)
{
    std::array<float, 4> len{};
    for (size_t j = 0; j < 4; ++j) {
        // The side is measured as a straight line, whatever its R.
        const LineArc side{sides[j].x1, sides[j].y1, 0, sides[j].x2, sides[j].y2};
        SlopeResult r;
        Slope_Quantity_Calc(side, r, s.areaCount, s.areas, *s.marks);
        len[j] = float(r.totalLength);
    }
    return len;
}

// The lengths are in m and the coordinates in mm. Only the first three lengths are used; the
// fourth side takes whatever length closes the figure.
std::array<LineArc, 4> Outline_ChainTrueLengths(const std::array<LineArc, 4>& sides, const std::array<float, 4>& lengths)
{
    std::array<LineArc, 4> out{};
    const auto lay = [&](size_t j, PlanPoint from, PlanPoint towards) {
        const PlanPoint to = Point_AtDist(from, towards, lengths[j] * 1000).value_or(towards);
        out[j] = {from.x, from.y, 0, to.x, to.y};
    };
    lay(0, startOf(sides[0]), endOf(sides[0]));
    for (size_t j = 1; j <= 2; ++j) {
        const PlanPoint from = endOf(out[j - 1]);
        // The side's old end is moved by the same offset as its start, which keeps the direction.
        // For a 4000 × 3000 rectangle from (0, 0) with lengths 4.1 and 3.2, side 1 starts at
        // (4100, 0), aims at (4100, 3000) and ends at (4100, 3200).
        const PlanPoint d = from - startOf(sides[j]);
        lay(j, from, endOf(sides[j]) + d);
    }
    out[3] = {out[2].x2, out[2].y2, 0, out[0].x1, out[0].y1};
    return out;
}

} // namespace calc
