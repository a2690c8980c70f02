#include "calc/family/plan_box_grid.h"

#include "shared/model/geom/geom_arc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

constexpr float kCell = 2000;      // mm
constexpr int kMostCells = 1024;   // along either axis: wider plans take wider cells

} // namespace

void PlanBox::add(const LineArc& l)
{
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
    columns_ = rows_ = 0;
    start_.assign(1, 0);
    numbers_.clear();
    if (all.empty())
        return;
    x0_ = all.x1;
    y0_ = all.y1;
    cellW_ = std::max(kCell, (all.x2 - all.x1) / (kMostCells - 1));
    cellH_ = std::max(kCell, (all.y2 - all.y1) / (kMostCells - 1));
    columns_ = std::min(kMostCells, int((all.x2 - all.x1) / cellW_) + 1);
    rows_ = std::min(kMostCells, int((all.y2 - all.y1) / cellH_) + 1);
    const auto cells = [&](const PlanBox& b, auto&& each) {
        const int i1 = std::clamp(int((b.x1 - x0_) / cellW_), 0, columns_ - 1);
        const int i2 = std::clamp(int((b.x2 - x0_) / cellW_), 0, columns_ - 1);
        const int j1 = std::clamp(int((b.y1 - y0_) / cellH_), 0, rows_ - 1);
        const int j2 = std::clamp(int((b.y2 - y0_) / cellH_), 0, rows_ - 1);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i)
                each(j * columns_ + i);
    };
    std::vector<int> counts(size_t(columns_) * size_t(rows_) + 1, 0);
    for (const PlanBox& b : boxes_)
        if (placed(b))
            cells(b, [&](int c) { ++counts[size_t(c) + 1]; });
    for (size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    start_ = counts;
    numbers_.resize(size_t(start_.back()));
    for (size_t k = 0; k < boxes_.size(); ++k)
        if (placed(boxes_[k]))
            cells(boxes_[k], [&](int c) { numbers_[size_t(counts[size_t(c)]++)] = int(k) + 1; });
}

template <class Test>
void PlanBoxGrid::collect(float x1, float y1, float x2, float y2, const Test& test, std::vector<int>& out) const
{
    const float lx = (x1 - x0_) / cellW_, hx = (x2 - x0_) / cellW_;
    const float ly = (y1 - y0_) / cellH_, hy = (y2 - y0_) / cellH_;
    if (!(hx >= 0 && hy >= 0 && lx < float(columns_) && ly < float(rows_)))
        return;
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
    // the cells the square of the margin about each point touches (a little wider: the boxes'
    // own test decides)
    const float m = margin * 1.001f + 1;
    for (PlanPoint p : points)
        collect(p.x - m, p.y - m, p.x + m, p.y + m, [&](const PlanBox& b) { return b.near(p, margin); }, out);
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
{
    const ClumOutlines& o = columns.Outlines;
    const int count = std::min<int>(columns.Count, o.EdgeCount.UBound());
    for (int c = 1; c <= count; ++c) {
        PlanBox b;
        bool finite = true;
        for (int e = 1; e <= columns.edges(c); ++e) {
            const LineArc l{o.X1(c, e), o.Y1(c, e), 0, o.X2(c, e), o.Y2(c, e)};
            finite = finite && std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
            b.add(l);
        }
        if (!finite) {
            unplaced_.push_back(c);
        } else if (!b.empty()) {
            grid_.add(b);
            numbers_.push_back(c);
        }
    }
}

std::vector<int> ColumnPlanGrid::near(PlanPoint p, float reach) const
{
    std::vector<int> out = unplaced_;
    for (int k : grid_.near({p}, reach))
        out.push_back(numbers_[size_t(k - 1)]);
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

bool finiteLine(const LineArc& l)
{
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.R) && std::isfinite(l.x2) &&
           std::isfinite(l.y2);
}

// The box of a beam's centre-line ends and sides, none when it has no place.
std::optional<PlanBox> beamBox(const LineArc& centre, const LineArc& side1, const LineArc& side2)
{
    for (const LineArc* l : {&centre, &side1, &side2})
        if (!finiteLine(*l) || l->R < 0)
            return std::nullopt;
    const PlanEnds ends = ArcEnds_FromCentre(centre);
    PlanBox b = PlanBox_Of({side1, side2});
    b.add({ends.start.x, ends.start.y, 0, ends.end.x, ends.end.y});
    // so far off that the extent of the plan would overflow
    constexpr float kFarOff = 1e18f;
    const auto placed = [](float v) { return std::fabs(v) <= kFarOff; };
    if (!placed(b.x1) || !placed(b.y1) || !placed(b.x2) || !placed(b.y2))
        return std::nullopt;
    return b;
}

} // namespace

BeamPlanGrid::BeamPlanGrid(const BeamPlan& beams)
{
    for (int k = 1; k <= beams.Count; ++k) {
        const std::optional<PlanBox> b = beamBox(beams.Centre.at(k), beams.Side1.at(k), beams.Side2.at(k));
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
    std::merge(placed.begin(), placed.end(), unplaced_.begin(), unplaced_.end(), std::back_inserter(out));
    return out;
}

} // namespace calc
