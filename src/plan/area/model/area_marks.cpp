/*
 * Collects the points a real line can be drawn between, either as crossings with the temporary
 * lines or as end points of the floor's elements. Both functions walk the same sources and feed a
 * MarkList, which merges near points and is bounded by kMaxMarks. The order of the loops matters,
 * because a point found earlier stands for the near ones found later.
 */
#include "plan/area/model/area_marks.h"


namespace plan::area {

std::vector<PlanPoint> KariSen_CrossMarks(const RegionSources& s, const std::vector<LineArc>& kariSen)
{
    qrt95::MarkList marks(0, kMaxMarks);
    auto cross = [&](const LineArc& a, const LineArc& b) { marks.addCrossings(a, b); };
    // Each kind of element is crossed with every temporary line before the next kind.
    auto withAll = [&](const LineArc& e) {
        for (const LineArc& k : kariSen)
            cross(k, e);
    };
    // Areas is an optional pointer; without it the region edges are simply left out.
    if (s.Areas)
        for (const AreaRec& a : *s.Areas)
            for (const LineArc& e : a.AreaHen)
                withAll(e);
    for (const LineArc& e : s.KyoSen)
        withAll(e);
    // Starting at i + 1 crosses each pair of temporary lines once and no line with itself.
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
                // Column edges count as straight lines. The loop variable is a copy, so clearing R
                // leaves the source outline alone.
                e.R = 0;
                cross(k, e);
            }
    return marks.take();
}

std::vector<PlanPoint> TanTen_Marks(const RegionSources& s)
{
    // An end less than 25 from a listed one in x and y is the same mark.
    qrt95::MarkList marks(25, kMaxMarks);
    auto ends = [&](const LineArc& e) { marks.addEnds(e); };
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
            // Straight here too, so that the ends are those of the same edge that
            // KariSen_CrossMarks crosses.
            e.R = 0;
            ends(e);
        }
    return marks.take();
}

} // namespace plan::area
