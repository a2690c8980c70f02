/*
 * Files boxes under the 4000 mm square cells they touch, so that a search looks only at the cells
 * round a place and hands back candidate numbers for the caller's own clear test. Boxes are filed
 * as they come until the first search sorts the list; later ones wait in a side list, tested one
 * by one, until fold() merges them in. Searches share one result list, which the next search
 * overwrites.
 */
#include "plan/beam/model/beam_boxes.h"

namespace plan {

namespace {

constexpr double kCell = 4000;          // mm
constexpr double kFarOut = 1.0e9;       // beyond this a place is not put in cells
constexpr int64_t kMostCells = 64;      // a box over more cells is offered always
constexpr int64_t kMostSearched = 1024; // a search over more cells takes every box

bool placeable(double v) { return std::fabs(v) <= kFarOut; }   // false for NaN
// Floor, not truncation: -1 falls in cell -1, while a cast alone would put it in cell 0 together
// with +1.
int64_t cellOf(double v) { return int64_t(std::floor(v / kCell)); }
int64_t key(int64_t i, int64_t j) { return (i << 32) ^ (j & 0xffffffff); }

} // namespace

void BeamBoxCells::add(const BeamNearBox& b)
{
    // Counted before any return, so an empty box still uses up a number and numbers follow the
    // order of adding.
    const int n = ++count_;
    if (b.bounded && b.minX > b.maxX)
        return;   // nothing in it: clear of everything
    if (!b.bounded || !placeable(b.minX) || !placeable(b.maxX) || !placeable(b.minY) || !placeable(b.maxY)) {
        always_.push_back(n);
        return;
    }
    const int64_t i1 = cellOf(b.minX), i2 = cellOf(b.maxX), j1 = cellOf(b.minY), j2 = cellOf(b.maxY);
    if ((i2 - i1 + 1) * (j2 - j1 + 1) > kMostCells) {
        always_.push_back(n);
        return;
    }
    // Appending to cells_ now would break the order that the binary search in within() needs.
    if (sorted_) {
        late_.emplace_back(n, b);
        return;
    }
    for (int64_t i = i1; i <= i2; ++i)
        for (int64_t j = j1; j <= j2; ++j)
            cells_.emplace_back(key(i, j), n);
}

void BeamBoxCells::index() const
{
    std::sort(cells_.begin(), cells_.end());
    sorted_ = true;
}

void BeamBoxCells::fold()
{
    if (late_.empty())
        return;
    const size_t sortedPart = cells_.size();
    for (const auto& [n, b] : late_) {
        const int64_t i1 = cellOf(b.minX), i2 = cellOf(b.maxX), j1 = cellOf(b.minY), j2 = cellOf(b.maxY);
        for (int64_t i = i1; i <= i2; ++i)
            for (int64_t j = j1; j <= j2; ++j)
                cells_.emplace_back(key(i, j), n);
    }
    late_.clear();
    // late_ fills only once cells_ is sorted, so sorting the tail gives the merge two sorted runs.
    std::sort(cells_.begin() + std::ptrdiff_t(sortedPart), cells_.end());
    std::inplace_merge(cells_.begin(), cells_.begin() + std::ptrdiff_t(sortedPart), cells_.end());
}

const std::vector<int>& BeamBoxCells::within(double x1, double y1, double x2, double y2) const
{
    if (!sorted_)
        index();
    found_.clear();
    const bool placed = placeable(x1) && placeable(x2) && placeable(y1) && placeable(y2);
    const int64_t i1 = placed ? cellOf(x1) : 0, i2 = placed ? cellOf(x2) : 0;
    const int64_t j1 = placed ? cellOf(y1) : 0, j2 = placed ? cellOf(y2) : 0;
    if (!placed || (i2 - i1 + 1) * (j2 - j1 + 1) > kMostSearched) {
        for (int n = 1; n <= count_; ++n)
            found_.push_back(n);
        return found_;
    }
    found_ = always_;
    for (int64_t i = i1; i <= i2; ++i)
        for (int64_t j = j1; j <= j2; ++j) {
            const int64_t k = key(i, j);
            // Numbers start at 1, so {k, 0} sorts before every entry of cell k.
            for (auto c = std::lower_bound(cells_.begin(), cells_.end(), std::pair<int64_t, int>{k, 0});
                 c != cells_.end() && c->first == k; ++c)
                found_.push_back(c->second);
        }
    for (const auto& [n, b] : late_)
        if (b.maxX >= x1 && b.minX <= x2 && b.maxY >= y1 && b.minY <= y2)
            found_.push_back(n);
    // A box over several cells is found once in each, and always_ stands ahead of lower numbers;
    // callers rely on ascending numbers.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    return found_;
}

const std::vector<int>& BeamBoxCells::near(double x, double y, double margin) const
{
    // With margin 200 a point at (3900, 100) searches x 3699 to 4101 and y -101 to 301: cells 0 to
    // 1 by -1 to 0, four in all.
    const double m = margin + 1;   // a little wider: the clear test decides
    return within(x - m, y - m, x + m, y + m);
}

const std::vector<int>& BeamBoxCells::near(const BeamNearBox& b, double margin) const
{
    if (!b.bounded)
        return within(NAN, NAN, NAN, NAN);
    if (b.minX > b.maxX) {   // nothing in it: clear of every bounded box
        found_ = always_;
        return found_;
    }
    const double m = margin + 1;
    return within(b.minX - m, b.minY - m, b.maxX + m, b.maxY + m);
}

} // namespace plan
