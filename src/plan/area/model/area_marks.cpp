#include "plan/area/model/area_marks.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"

#include <cmath>

namespace plan::area {

namespace {

class MarkList {
public:
    explicit MarkList(float near) : near_(near) {}
    void add(double x, double y)
    {
        if (int(marks_.size()) >= kMaxMarks)
            return;
        for (const PlanPoint& m : marks_)
            if (same(m.x - x) && same(m.y - y))
                return;
        marks_.push_back({float(x), float(y)});
    }
    std::vector<PlanPoint> take() { return std::move(marks_); }

private:
    // The crossing rule truncates the difference; the end-point rule takes a box of 25.
    bool same(double d) const { return near_ > 0 ? std::abs(d) < near_ : std::trunc(d) == 0; }
    float near_;
    std::vector<PlanPoint> marks_;
};

} // namespace

std::vector<PlanPoint> KariSen_CrossMarks(const RegionSources& s, const std::vector<LineArc>& kariSen)
{
    MarkList marks(0);
    auto cross = [&](const LineArc& a, const LineArc& b) {
        int16_t n = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        qrt95::Element_Intersect_D(1, n, x1, y1, x2, y2, a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2);
        if (n >= 1 && x1 != 0 && y1 != 0)
            marks.add(x1, y1);
        if (n >= 2 && x2 != 0 && y2 != 0)
            marks.add(x2, y2);
    };
    // Each kind of element is crossed with every temporary line before the next kind.
    auto withAll = [&](const LineArc& e) {
        for (const LineArc& k : kariSen)
            cross(k, e);
    };
    if (s.Areas)
        for (const AreaRec& a : *s.Areas)
            for (const LineArc& e : a.AreaHen)
                withAll(e);
    for (const LineArc& e : s.KyoSen)
        withAll(e);
    for (size_t i = 0; i < kariSen.size(); ++i)
        for (size_t j = i + 1; j < kariSen.size(); ++j)
            cross(kariSen[i], kariSen[j]);
    for (const LineArc& k : kariSen)
        for (const auto& [side1, side2] : s.WallSides) {
            cross(k, side1);
            cross(k, side2);
        }
    for (const LineArc& k : kariSen)
        for (const auto& column : s.ColumnEdges)
            for (LineArc e : column) {
                e.R = 0;
                cross(k, e);
            }
    return marks.take();
}

std::vector<PlanPoint> TanTen_Marks(const RegionSources& s)
{
    MarkList marks(25);
    auto ends = [&](const LineArc& e) {
        float sx = 0, sy = 0, ex = 0, ey = 0;
        const qrt95::PlanEnds endPoints = qrt95::ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2);
        sx = endPoints.start.x;
        sy = endPoints.start.y;
        ex = endPoints.end.x;
        ey = endPoints.end.y;
        marks.add(sx, sy);
        marks.add(ex, ey);
    };
    if (s.Areas)
        for (const AreaRec& a : *s.Areas)
            for (const LineArc& e : a.AreaHen)
                ends(e);
    for (const LineArc& e : s.KyoSen)
        ends(e);
    for (const auto& [side1, side2] : s.WallSides) {
        ends(side1);
        ends(side2);
    }
    for (const auto& column : s.ColumnEdges)
        for (LineArc e : column) {
            e.R = 0;
            ends(e);
        }
    return marks.take();
}

} // namespace plan::area
