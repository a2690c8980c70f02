/*
 * Boxes drawn round columns, beams and other plan elements are sorted into the square cells of a
 * grid, so that a search at a point tests only the few elements nearby. PlanBoxGrid does the cell
 * work and knows only box numbers from 1; the grids built on it translate those back to element
 * numbers. An element whose lines give no usable box goes to a separate unplaced list and joins
 * the answer of each search. Cells are laid out lazily: adding a box marks them stale, and the
 * next search builds them. Answers are candidates in ascending order, except in TwoSidedGrid,
 * which runs the search itself on them.
 */
#include "calc/family/plan_box_grid.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_polygon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

constexpr float kCell = 2000;      // mm
constexpr int kMostCells = 1024;   // along either axis: wider plans take wider cells
// Beyond this (mm) a side's or a point's place is left to the plain search: the single-precision
// arc test loses millimetres out there.
constexpr float kFarOut = 1.0e7f;

bool nearIn(float v) { return std::fabs(v) <= kFarOut; }   // false for NaN

// The box of a line: a line's ends, or an arc's circle (of either sign of radius) with the
// tenth of a millimetre the arc test allows; false when the line is not placed so.
bool addLine(PlanBox& b, const LineArc& l)
{
    // This test has to come before the box is made, because min and max pass over a NaN that
    // follows a number: min({1e30, NaN, 500}) is 500, and a line with one bad end would look
    // placed.
    if (!(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.R) && std::isfinite(l.x2) &&
          std::isfinite(l.y2)))
        return false;
    PlanBox s;
    if (l.R == 0) {
        s.add(l);
    } else {
        // The negative radius is dealt with here, since PlanBox::add makes a circle only of R > 0
        // and would take the ends of anything else.
        const float r = std::fabs(l.R) + 0.1f;
        s = {l.x1 - r, l.y1 - r, l.x1 + r, l.y1 + r};
    }
    // The line's own box is tested before b is touched, so a refused line leaves b as it was.
    if (!PlanBox_Placeable(s))
        return false;
    b = {std::min(b.x1, s.x1), std::min(b.y1, s.y1), std::max(b.x2, s.x2), std::max(b.y2, s.y2)};
    return true;
}

// The box round a member's two sides as Element_Find_AtPoint takes it: a line's ends, an arc's
// circle.
PlanBox twoSidedBox(const TwoSidedArrays& m, int i)
{
    const auto side = [](float x1, float y1, float R, float x2, float y2) {
        if (R == 0)
            return PlanBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        const float r = std::fabs(R);
        return PlanBox{x1 - r, y1 - r, x1 + r, y1 + r};
    };
    const PlanBox a = side(m.ax1(i), m.ay1(i), m.aR(i), m.ax2(i), m.ay2(i));
    const PlanBox b = side(m.bx1(i), m.by1(i), m.bR(i), m.bx2(i), m.by2(i));
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// A smaller margin here would drop members that the search itself would still find.
constexpr float kTwoSidedMargin = 40;   // at least the search's own margin about the box
constexpr int kMostTwoSided = 999;      // the search fails past this many members

} // namespace

void PlanBox::add(const LineArc& l)
{
    // With R > 0, (x1, y1) is the centre: centre (1000, 500) and R 300 add 700 to 1300 by 200 to
    // 800. Any other radius adds the two ends.
    if (l.R > 0) {
        x1 = std::min(x1, l.x1 - l.R);
        y1 = std::min(y1, l.y1 - l.R);
        x2 = std::max(x2, l.x1 + l.R);
        y2 = std::max(y2, l.y1 + l.R);
        return;
    }
    x1 = std::min({x1, l.x1, l.x2});
    y1 = std::min({y1, l.y1, l.y2});
    x2 = std::max({x2, l.x1, l.x2});
    y2 = std::max({y2, l.y1, l.y2});
}

// An empty box fails too, its corners being at 1e30, so a caller that treats empty boxes
// differently has to ask empty() first.
bool PlanBox_Placeable(const PlanBox& b) { return nearIn(b.x1) && nearIn(b.y1) && nearIn(b.x2) && nearIn(b.y2); }

PlanBox PlanBox_Of(std::initializer_list<LineArc> lines)
{
    PlanBox b;
    for (const LineArc& l : lines)
        b.add(l);
    return b;
}

int PlanBoxGrid::add(const PlanBox& b)
{
    boxes_.push_back(b);
    indexed_ = false;
    return int(boxes_.size());
}

// Lays the boxes out by cell in two passes, one counting and one filling, so that all cells share
// a single array. It runs from the const searches and writes the mutable members, so even a const
// search can change the grid.
void PlanBoxGrid::index() const
{
    indexed_ = true;
    // a box of no place (empty, or not of finite numbers) is near no point
    const auto placed = [](const PlanBox& b) {
        return !b.empty() && std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
    };
    PlanBox all;
    for (const PlanBox& b : boxes_)
        if (placed(b))
            all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::max(all.x2, b.x2), std::max(all.y2, b.y2)};
    // Zero columns is the sign that no box has a place; the searches return on it before they use
    // the origin or the cell sizes.
    columns_ = rows_ = 0;
    start_.assign(1, 0);
    numbers_.clear();
    if (all.empty())
        return;
    x0_ = all.x1;
    y0_ = all.y1;
    // A plan 50000 mm wide keeps cells of 2000 and gets 25 + 1 = 26 columns, the extra one taking
    // boxes on the far edge. One 3000000 mm wide gets cells of about 2933 and 1024 columns. A plan
    // of no width still gets one column.
    cellW_ = std::max(kCell, (all.x2 - all.x1) / (kMostCells - 1));
    cellH_ = std::max(kCell, (all.y2 - all.y1) / (kMostCells - 1));
    columns_ = std::min(kMostCells, int((all.x2 - all.x1) / cellW_) + 1);
    rows_ = std::min(kMostCells, int((all.y2 - all.y1) / cellH_) + 1);
    const auto cells = [&](const PlanBox& b, auto&& each) {
        // The clamp keeps a box on the far edge inside the last cell when the division rounds up.
        const int i1 = std::clamp(int((b.x1 - x0_) / cellW_), 0, columns_ - 1);
        const int i2 = std::clamp(int((b.x2 - x0_) / cellW_), 0, columns_ - 1);
        const int j1 = std::clamp(int((b.y1 - y0_) / cellH_), 0, rows_ - 1);
        const int j2 = std::clamp(int((b.y2 - y0_) / cellH_), 0, rows_ - 1);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i)
                each(j * columns_ + i);
    };
    // Counts are kept one place up, so that the running sum turns them into first slots: cells of
    // 2, 0 and 3 boxes give 0, 2, 0, 3 and then 0, 2, 2, 5, where the third cell owns slots 2 to
    // 4.
    std::vector<int> counts(size_t(columns_) * size_t(rows_) + 1, 0);
    for (const PlanBox& b : boxes_)
        if (placed(b))
            cells(b, [&](int c) { ++counts[size_t(c) + 1]; });
    for (size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    // The copy is taken before the filling pass, which moves each entry of counts forward as it
    // writes.
    start_ = counts;
    numbers_.resize(size_t(start_.back()));
    for (size_t k = 0; k < boxes_.size(); ++k)
        if (placed(boxes_[k]))
            cells(boxes_[k], [&](int c) { numbers_[size_t(counts[size_t(c)]++)] = int(k) + 1; });
}

// A box lying in several of the cells is tested and added once for each, so out can hold repeats
// and is not in order; the callers sort it and remove them.
template <class Test>
void PlanBoxGrid::collect(float x1, float y1, float x2, float y2, const Test& test, std::vector<int>& out) const
{
    const float lx = (x1 - x0_) / cellW_, hx = (x2 - x0_) / cellW_;
    const float ly = (y1 - y0_) / cellH_, hy = (y2 - y0_) / cellH_;
    // Written as a negation so that a NaN coordinate, for which comparisons are false, returns
    // here along with areas wholly off the grid.
    if (!(hx >= 0 && hy >= 0 && lx < float(columns_) && ly < float(rows_)))
        return;
    // The limits are applied as floats before the conversion, as turning a float too large for int
    // into one is undefined. hx may come out as columns_ itself, hence the second limit of
    // columns_ - 1.
    const int i1 = std::max(0, int(std::max(lx, 0.0f))), i2 = std::min(columns_ - 1, int(std::min(hx, float(columns_))));
    const int j1 = std::max(0, int(std::max(ly, 0.0f))), j2 = std::min(rows_ - 1, int(std::min(hy, float(rows_))));
    for (int j = j1; j <= j2; ++j)
        for (int i = i1; i <= i2; ++i) {
            const size_t c = size_t(j * columns_ + i);
            for (int n = start_[c]; n < start_[c + 1]; ++n) {
                const int k = numbers_[size_t(n)];
                if (test(boxes_[size_t(k - 1)]))
                    out.push_back(k);
            }
        }
}

std::vector<int> PlanBoxGrid::near(std::initializer_list<PlanPoint> points, float margin) const
{
    if (!indexed_)
        index();
    std::vector<int> out;
    if (columns_ == 0)
        return out;
    out.reserve(16);   // a point's cells hold few boxes
    // the cells the square of the margin about each point touches (a little wider: the boxes'
    // own test decides)
    const float m = margin * 1.001f + 1;
    for (PlanPoint p : points)
        collect(p.x - m, p.y - m, p.x + m, p.y + m, [&](const PlanBox& b) { return b.near(p, margin); }, out);
    // Cells are walked row by row and the squares about two points may overlap, so the numbers
    // need sorting before the repeats can be removed.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<int> PlanBoxGrid::near(const PlanBox& box, float margin) const
{
    if (!indexed_)
        index();
    std::vector<int> out;
    if (columns_ == 0 || box.empty())
        return out;
    const float m = margin * 1.001f + 1;
    collect(box.x1 - m, box.y1 - m, box.x2 + m, box.y2 + m, [&](const PlanBox& b) { return b.near(box, margin); }, out);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

ColumnPlanGrid::ColumnPlanGrid(const ColumnPlan& columns)
    : ColumnPlanGrid(columns.Count, columns.Outlines.EdgeCount, columns.Outlines.X1, columns.Outlines.Y1,
                     columns.Outlines.X2, columns.Outlines.Y2)
{
}

ColumnPlanGrid::ColumnPlanGrid(int count, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                               const vb::Array2<float>& Y1, const vb::Array2<float>& X2, const vb::Array2<float>& Y2)
{
    count = std::min(count, edgeCount.UBound());
    for (int c = 1; c <= count; ++c) {
        PlanBox b;
        // Kept apart from the box, because a NaN coordinate can vanish in the min and max of
        // PlanBox::add and leave a box that looks sound.
        bool finite = true;
        // A negative edge count is taken as 0, and one beyond the table's second dimension is cut
        // to it.
        const int edges = std::clamp<int>(edgeCount(c), 0, X1.UBound(2));
        for (int e = 1; e <= edges; ++e) {
            const LineArc l{X1(c, e), Y1(c, e), 0, X2(c, e), Y2(c, e)};
            finite = finite && std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
            b.add(l);
        }
        // A column without edges has an empty box and goes into neither list, so no search offers
        // it.
        if (!finite || (!b.empty() && !PlanBox_Placeable(b))) {
            unplaced_.push_back(c);
        } else if (!b.empty()) {
            grid_.add(b);
            numbers_.push_back(c);
        }
    }
}

std::vector<int> ColumnPlanGrid::near(PlanPoint p, float reach) const
{
    std::vector<int> out = grid_.near({p}, reach);
    for (int& k : out)
        k = numbers_[size_t(k - 1)];
    // A column is either in the grid or unplaced, so joining the two brings no repeats and sorting
    // is enough.
    out.insert(out.end(), unplaced_.begin(), unplaced_.end());
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// The box of a beam's centre-line ends and sides, none when it has no place.
std::optional<PlanBox> beamBox(const LineArc& centre, const LineArc& side1, const LineArc& side2)
{
    // The centre line counts by its two ends alone, passed as a straight line of radius 0, even
    // where the beam is an arc.
    const PlanEnds ends = ArcEnds_FromCentre(centre);
    PlanBox b;
    if (!addLine(b, {ends.start.x, ends.start.y, 0, ends.end.x, ends.end.y}) || !addLine(b, side1) ||
        !addLine(b, side2))
        return std::nullopt;
    return b;
}

} // namespace

BeamPlanGrid::BeamPlanGrid(const BeamPlan& beams)
{
    for (int k = 1; k <= beams.Count; ++k) {
        const std::optional<PlanBox> b = beamBox(beams.Centre.at(k), beams.Side1.at(k), beams.Side2.at(k));
        // An unplaced beam still adds an empty box, which the index skips. This keeps box k equal
        // to beam k, and no table of numbers is needed.
        grid_.add(b ? *b : PlanBox{});
        if (!b)
            unplaced_.push_back(k);
    }
}

std::vector<int> BeamPlanGrid::near(std::initializer_list<PlanPoint> points, float reach) const
{
    const std::vector<int> placed = grid_.near(points, reach);
    if (unplaced_.empty())
        return placed;
    std::vector<int> out;
    out.reserve(placed.size() + unplaced_.size());
    // Both lists are ascending and share no beam, so a merge keeps the order without sorting.
    std::merge(placed.begin(), placed.end(), unplaced_.begin(), unplaced_.end(), std::back_inserter(out));
    return out;
}

void PlanLinesGrid::add(const std::vector<LineArc>& lines)
{
    // The number is used up even when a line is refused, so later elements keep their places. One
    // refused line leaves the whole element unplaced.
    const int k = ++count_;
    PlanBox b;
    for (const LineArc& l : lines)
        if (!addLine(b, l)) {
            unplaced_.push_back(k);
            return;
        }
    grid_.add(b);
    numbers_.push_back(k);
}

std::vector<int> PlanLinesGrid::near(PlanPoint p, float reach) const
{
    std::vector<int> out;
    if (!(nearIn(p.x) && nearIn(p.y))) {
        for (int k = 1; k <= count_; ++k)
            out.push_back(k);
        return out;
    }
    out = unplaced_;
    for (int k : grid_.near({p}, reach))
        out.push_back(numbers_[size_t(k - 1)]);
    std::sort(out.begin(), out.end());
    return out;
}

PlanLinesGrid BeamSides_Grid(const BeamPlan& beams)
{
    PlanLinesGrid g;
    if (beams.Count <= beams.Side1.size() && beams.Count <= beams.Side2.size())
        for (int k = 1; k <= beams.Count; ++k)
            g.add({beams.Side1.at(k), beams.Side2.at(k)});
    return g;
}

PlanLinesGrid ColumnEdges_Grid(const ColumnPlan& columns)
{
    PlanLinesGrid g;
    const ClumOutlines& o = columns.Outlines;
    if (columns.Count > o.Name.UBound() || columns.Count > o.EdgeCount.UBound())
        return g;
    std::vector<LineArc> edges;
    for (int c = 1; c <= columns.Count; ++c) {
        edges.clear();
        for (int e = 1; e <= columns.edges(c); ++e)
            edges.push_back({o.X1(c, e), o.Y1(c, e), 0, o.X2(c, e), o.Y2(c, e)});
        // A column without edges is added as well, so that element c of the grid stays column c.
        g.add(edges);
    }
    return g;
}

TwoSidedGrid::TwoSidedGrid(const TwoSidedArrays& members) : count_(members.count)
{
    indexed_ = count_ <= kMostTwoSided && members.ref().members(count_) == count_;
    for (int i = 1; indexed_ && i <= count_; ++i) {
        const PlanBox b = twoSidedBox(members, i);
        if (PlanBox_Placeable(b)) {
            grid_.add(b);
            numbers_.push_back(i);
        } else {
            unplaced_.push_back(i);
        }
    }
}

int16_t TwoSidedGrid::findAtPoint(const TwoSidedArrays& m, PlanPoint at, int16_t skip, bool enlarged) const
{
    const auto find = enlarged ? Element_Find_AtPoint2 : Element_Find_AtPoint;
    // Only the count is compared: coordinates changed since the grid was made go unnoticed while
    // the count stays the same.
    if (!indexed_ || m.count != count_)
        return find(at, skip, m.count, m.ax1, m.ay1, m.aR, m.ax2, m.ay2, m.bx1, m.by1, m.bR, m.bx2, m.by2);
    std::vector<int> near = unplaced_;
    for (int k : grid_.near({at}, kTwoSidedMargin))
        near.push_back(numbers_[size_t(k - 1)]);
    std::sort(near.begin(), near.end());
    // The skipped member is taken out here, and the search below gets 0 for skip, because the
    // members are renumbered for it.
    near.erase(std::remove(near.begin(), near.end(), int(skip)), near.end());
    if (near.empty())
        return 0;
    // the near members in their order, searched as the whole family
    TwoSidedArrays s;
    // Fits in int16_t, as an indexed family has at most 999 members.
    s.count = int16_t(near.size());
    for (vb::Array1<float>* a : {&s.ax1, &s.ay1, &s.aR, &s.ax2, &s.ay2, &s.bx1, &s.by1, &s.bR, &s.bx2, &s.by2})
        a->ReDim(1, s.count);
    for (int j = 1; j <= s.count; ++j) {
        const int i = near[size_t(j - 1)];
        s.ax1(j) = m.ax1(i), s.ay1(j) = m.ay1(i), s.aR(j) = m.aR(i), s.ax2(j) = m.ax2(i), s.ay2(j) = m.ay2(i);
        s.bx1(j) = m.bx1(i), s.by1(j) = m.by1(i), s.bR(j) = m.bR(i), s.bx2(j) = m.bx2(i), s.by2(j) = m.by2(i);
    }
    const int16_t found = find(at, 0, s.count, s.ax1, s.ay1, s.aR, s.ax2, s.ay2, s.bx1, s.by1, s.bR, s.bx2, s.by2);
    // Turns the position among the near members back into the member's number: with 4, 9 and 17
    // near and 9 skipped, a find of 2 means member 17.
    return found > 0 ? int16_t(near[size_t(found - 1)]) : int16_t(0);
}

} // namespace calc
