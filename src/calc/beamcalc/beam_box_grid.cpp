#include "calc/beamcalc/beam_box_grid.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr float kCell = 2000;   // mm

qint64 cellOf(float v) { return qint64(std::floor(v / kCell)); }
quint64 cellKey(qint64 i, qint64 j) { return (quint64(i) << 32) ^ quint64(quint32(j)); }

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
    const int k = int(boxes_.size());
    if (b.empty())
        return k;
    for (qint64 i = cellOf(b.x1); i <= cellOf(b.x2); ++i)
        for (qint64 j = cellOf(b.y1); j <= cellOf(b.y2); ++j)
            cells_[cellKey(i, j)].push_back(k);
    return k;
}

std::vector<int> PlanBoxGrid::near(std::initializer_list<PlanPoint> points, float margin) const
{
    std::vector<int> out;
    for (PlanPoint p : points)
        for (qint64 i = cellOf(p.x - margin); i <= cellOf(p.x + margin); ++i)
            for (qint64 j = cellOf(p.y - margin); j <= cellOf(p.y + margin); ++j) {
                const auto it = cells_.constFind(cellKey(i, j));
                if (it == cells_.constEnd())
                    continue;
                for (int k : *it)
                    if (boxes_[size_t(k - 1)].near(p, margin))
                        out.push_back(k);
            }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace calc
