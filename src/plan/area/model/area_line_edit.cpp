#include "plan/area/model/area_line_edit.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace plan::area {

bool KyoSen_InRect(const LineArc& line, PlanPoint c1, PlanPoint c2)
{
    int16_t flag = 0;
    qrt95::Element_InWindow_Check(c1.x, c1.y, c2.x, c2.y, line.R > 0 ? 3 : 2, line.x1, line.y1, line.R, line.x2,
                                  line.y2, flag);
    return flag == 1;
}

namespace {

bool picked(const LineArc& e, PlanPoint click)
{
    int16_t flag = 0;
    qrt95::Element_Pick_Check(click.x, click.y, e.x1, e.y1, e.R, e.x2, e.y2, flag);
    return flag == 1;
}

template <class Removes> int deleteWhere(AreaFloor& floor, Removes removes)
{
    floor.Backup();
    std::vector<LineArc> kept;
    for (const LineArc& e : floor.Data.KyoSen)
        if (!removes(e))
            kept.push_back(e);
    const int removed = int(floor.Data.KyoSen.size() - kept.size());
    floor.Data.KyoSen = std::move(kept);
    floor.Save();
    return removed;
}

int markedCount(const std::vector<char>& marks)
{
    int n = 0;
    for (char m : marks)
        n += m ? 1 : 0;
    return n;
}

bool roomFor(const AreaFloor& floor, const std::vector<char>& marks)
{
    return int(floor.Data.KyoSen.size()) + markedCount(marks) <= qrt95::kMaxBoundaryLines;
}

bool marked(const std::vector<char>& marks, size_t i) { return i < marks.size() && marks[i]; }

bool sameLine(const LineArc& a, const LineArc& b)
{
    int16_t same = 0;
    qrt95::Element_Same_Check(a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2, same);
    return same == 1;
}

void ends(const LineArc& e, float& sx, float& sy, float& ex, float& ey)
{
    const qrt95::PlanEnds endPoints = qrt95::ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2);
    sx = endPoints.start.x;
    sy = endPoints.start.y;
    ex = endPoints.end.x;
    ey = endPoints.end.y;
}

bool within1(float a, float b) { return std::trunc(a - b) == 0; }

} // namespace

int KyoSen_DeleteInRect(AreaFloor& floor, PlanPoint c1, PlanPoint c2)
{
    return deleteWhere(floor, [&](const LineArc& e) { return KyoSen_InRect(e, c1, c2); });
}

int KyoSen_DeleteAtClick(AreaFloor& floor, PlanPoint click)
{
    return deleteWhere(floor, [&](const LineArc& e) { return picked(e, click); });
}

std::vector<char> KyoSenCopy_RectSelect(const std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2)
{
    std::vector<char> marks;
    for (const LineArc& e : lines)
        marks.push_back(KyoSen_InRect(e, c1, c2) ? 1 : 0);
    return marks;
}

void KyoSenCopy_SelToggle(const std::vector<LineArc>& lines, std::vector<char>& marks, PlanPoint click)
{
    marks.resize(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i)
        if (picked(lines[i], click)) {
            marks[i] = marks[i] ? 0 : 1;
            return;
        }
}

LineArc KyoSen_Mirror(const LineArc& e, const LineArc& axis)
{
    LineArc m = e;
    if (e.R <= 0) {
        qrt95::Point_Mirror(e.x1, e.y1, axis.x1, axis.y1, axis.x2, axis.y2, m.x1, m.y1);
        qrt95::Point_Mirror(e.x2, e.y2, axis.x1, axis.y1, axis.x2, axis.y2, m.x2, m.y2);
        m.R = 0;
        return m;
    }
    qrt95::Point_Mirror(e.x1, e.y1, axis.x1, axis.y1, axis.x2, axis.y2, m.x1, m.y1);
    const double a0 = double(e.x2) * 0.01745329277777778;
    float sx = 0, sy = 0;
    qrt95::Point_Mirror(float(e.x1 + e.R * std::cos(a0)), float(e.y1 + e.R * std::sin(a0)), axis.x1, axis.y1,
                        axis.x2, axis.y2, sx, sy);
    float start = 0;
    qrt95::Seg_Angle(double(sx), double(sy), double(m.x1), double(m.y1), start);
    m.x2 = start;
    m.y2 = -e.y2;
    return m;
}

CopyResult KyoSen_TaisyoCopy(AreaFloor& floor, const std::vector<char>& marks, const LineArc& axis)
{
    if (!roomFor(floor, marks))
        return CopyResult::Full;
    floor.Backup();
    auto& lines = floor.Data.KyoSen;
    const size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!marked(marks, i))
            continue;
        const LineArc copy = KyoSen_Mirror(lines[i], axis);
        for (const LineArc& held : lines)
            if (sameLine(copy, held))
                return CopyResult::Overlap;
        lines.push_back(copy);
    }
    return CopyResult::Copied;
}

CopyResult KyoSen_HeikoCopy(AreaFloor& floor, const std::vector<char>& marks, PlanPoint from, PlanPoint to)
{
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0)
        return CopyResult::NoMove;
    if (!roomFor(floor, marks))
        return CopyResult::Full;
    floor.Backup();
    auto& lines = floor.Data.KyoSen;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!marked(marks, i))
            continue;
        float sx, sy, ex, ey;
        ends(lines[i], sx, sy, ex, ey);
        sx += dx, sy += dy, ex += dx, ey += dy;
        for (const LineArc& held : lines) {
            float hsx, hsy, hex, hey;
            ends(held, hsx, hsy, hex, hey);
            const bool sameWay = within1(hsx, sx) && within1(hsy, sy) && within1(hex, ex) && within1(hey, ey);
            const bool otherWay = within1(hsx, ex) && within1(hsy, ey) && within1(hex, sx) && within1(hey, sy);
            if (sameWay || otherWay)
                return CopyResult::Overlap;
        }
    }
    const size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!marked(marks, i))
            continue;
        LineArc c = lines[i];
        c.x1 += dx, c.y1 += dy;
        if (c.R <= 0)
            c.x2 += dx, c.y2 += dy;
        lines.push_back(c);
    }
    return CopyResult::Copied;
}

} // namespace plan::area
