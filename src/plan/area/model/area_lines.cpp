#include "plan/area/model/area_lines.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/geom/geom_tolerance.h"

#include <cmath>
#include <cstdlib>

namespace plan::area {

namespace {

constexpr double kDeg = 0.01745329277777778;

double angleOf(PlanPoint from, PlanPoint to)
{
    double a = 0;
    qrt95::Seg_Angle(double(to.x), double(to.y), double(from.x), double(from.y), a);
    return a;
}

} // namespace

int OffsetTurn_Angle(double c)
{
    struct Band {
        double upTo;
        int angle;
    } bands[] = {{7.5, 0},    {22.5, 15},   {42.5, 30},   {52.5, 45},   {67.5, 60},   {82.5, 75},  {97.5, 90},
                 {112.5, 105}, {127.5, 120}, {142.5, 135}, {162.5, 150}, {172.5, 165}};
    const double m = std::abs(c);
    int a = 0;
    for (const Band& b : bands)
        if (m <= b.upTo) {
            a = b.angle;
            break;
        }
    return c < 0 ? -a : a;
}

QString OffsetTurn_Label(int angle) { return QString::number(std::abs(angle)) + QStringLiteral("度"); }

LineArc OffsetTurn_Line(PlanPoint centre, PlanPoint p1, PlanPoint p2, int angle)
{
    const double t1 = (angleOf(p1, centre) + angle) * kDeg;
    const double t2 = (angleOf(p2, centre) + angle) * kDeg;
    return LineArc{float(centre.x + 50000 * std::cos(t1)), float(centre.y + 50000 * std::sin(t1)), 0,
                   float(centre.x + 50000 * std::cos(t2)), float(centre.y + 50000 * std::sin(t2))};
}

std::optional<LineArc> KariSen_Offset(const LineArc& ofs, PlanPoint dir, float s)
{
    if (ofs.R > 0) {
        const double d = std::hypot(double(dir.x) - ofs.x1, double(dir.y) - ofs.y1);
        if (d == ofs.R)
            return std::nullopt;
        const float r = d < ofs.R ? ofs.R - s : ofs.R + s;
        if (r <= 0)
            return std::nullopt;
        return LineArc{ofs.x1, ofs.y1, r, ofs.x2, ofs.y2};
    }
    float fx = 0, fy = 0;
    int16_t err = 0;
    qrt95::Point_FootOnElement(dir.x, dir.y, ofs.x1, ofs.y1, 0, ofs.x2, ofs.y2, fx, fy, err);
    float vx = 0, vy = 0;
    qrt95::Unit_Vector(fx, fy, dir.x, dir.y, s, vx, vy);
    return LineArc{ofs.x1 + vx, ofs.y1 + vy, 0, ofs.x2 + vx, ofs.y2 + vy};
}

bool KariSen_Add(std::vector<LineArc>& kariSen, const LineArc& line)
{
    if (int(kariSen.size()) >= kMaxKariSen)
        return false;
    for (const LineArc& k : kariSen) {
        int16_t same = 0;
        qrt95::Element_Same_Check(k.x1, k.y1, k.R, k.x2, k.y2, line.x1, line.y1, line.R, line.x2, line.y2, same);
        if (same)
            return false;
    }
    kariSen.push_back(line);
    return true;
}

namespace {

bool withinPick(PlanPoint a, PlanPoint b)
{
    const qrt95::PlanTolerance t = qrt95::planTolerance();
    const double tol = t.scale / qrt95::geom::pickZoom(t);
    return std::abs(double(a.x) - b.x) < tol && std::abs(double(a.y) - b.y) < tol;
}

} // namespace

std::optional<PlanPoint> RealLine_TakePoint(PlanPoint click, std::vector<PlanPoint>& marks,
                                            const CornerSources& corners)
{
    if (!marks.empty()) {
        const int n = int(marks.size());
        vb::Array1<float> xs(n), ys(n);
        for (int i = 1; i <= n; ++i) {
            xs(i) = marks[size_t(i - 1)].x;
            ys(i) = marks[size_t(i - 1)].y;
        }
        int16_t k = 0;
        qrt95::Point_Nearest(click.x, click.y, int16_t(n), xs, ys, k);
        if (k > 0)
            return marks[size_t(k - 1)];
    }
    for (const auto& column : corners.ColumnEdges)
        for (const LineArc& e : column)
            if (withinPick(click, {e.x1, e.y1})) {
                marks.push_back({e.x1, e.y1});
                return marks.back();
            }
    for (const auto& [w1, w2] : corners.WallSides)
        for (const LineArc* side : {&w1, &w2})
            if (const PlanPoint s = qrt95::LineArc_Start(*side); withinPick(click, s)) {
                marks.push_back(s);
                return s;
            }
    return std::nullopt;
}

bool RealLine_FollowArc(RealLineDraft& draft, PlanPoint click, const std::vector<LineArc>& kariSen)
{
    if (!draft.started)
        return false;
    for (const LineArc& k : kariSen) {
        if (k.R <= 0)
            continue;
        int16_t picked = 0, carries = 0;
        qrt95::Element_Pick_Check(click.x, click.y, k.x1, k.y1, k.R, k.x2, k.y2, picked);
        qrt95::Point_OnElement_Check(draft.start.x, draft.start.y, k.x1, k.y1, k.R, k.x2, k.y2, carries);
        if (!picked || !carries)
            continue;
        const PlanPoint centre{k.x1, k.y1};
        const double a1 = angleOf(centre, draft.start);
        double d = angleOf(centre, click) - a1;
        if (d > 180)
            d -= 360;
        if (d < -180)
            d += 360;
        draft.arc = LineArc{k.x1, k.y1, k.R, float(a1), float(d)};
        return true;
    }
    return false;
}

std::optional<LineArc> RealLine_Finish(const RealLineDraft& draft, PlanPoint end, PlanPoint click)
{
    if (std::trunc(end.x - draft.start.x) == 0 && std::trunc(end.y - draft.start.y) == 0)
        return std::nullopt;
    if (draft.arc.R <= 0)
        return LineArc{draft.start.x, draft.start.y, 0, end.x, end.y};
    const LineArc& a = draft.arc;
    float start = 0, stop = 0, sweep = 0;
    qrt95::Arc_FromCentre2Points(a.x1, a.y1, a.R, a.x2, a.y2, draft.start.x, draft.start.y, click.x, click.y, start,
                                 stop, sweep);
    return LineArc{a.x1, a.y1, a.R, start, sweep};
}

int RealLines_Commit(AreaFloor& floor, const std::vector<LineArc>& realLines)
{
    floor.Backup();
    int added = 0;
    for (const LineArc& e : realLines) {
        if (int(floor.Data.KyoSen.size()) >= qrt95::kMaxBoundaryLines)
            break;
        floor.Data.KyoSen.push_back(e);
        ++added;
    }
    floor.Save();
    return added;
}

} // namespace plan::area
