#include "shared/model/elements/element_marks.h"

#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

namespace {

bool finite(double v) { return std::isfinite(v); }

bool holdsEdges(const vb::Array2<float>& a, int n, int edges)
{
    return n >= a.LBound(1) && n <= a.UBound(1) && a.LBound(2) <= 1 && a.UBound(2) >= edges;
}

float endAngle(float a, float w)
{
    float e = a + w;
    if (e < 0)
        e += 360;
    if (e >= 360)
        e -= 360;
    return e;
}

} // namespace

bool Element_IsDrawable(const LineArc& e)
{
    if (!LineArc_IsFinite(e) || e.R < 0)
        return false;
    // Plan coordinates take the origin and the axes like any other place; only a line that
    // is the origin alone (an empty slot) has nothing to draw.
    return e.R > 0 || !(e.x1 == 0 && e.y1 == 0 && e.x2 == 0 && e.y2 == 0);
}

bool Point_IsDrawable(double x, double y)
{
    return finite(x) && finite(y) && !(x == 0 && y == 0);
}

std::optional<QuadCircle> ColumnQuad_Circle(int n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                                            const vb::Array2<float>& X2, const vb::Array2<float>& Y2,
                                            bool truncate)
{
    for (const auto* a : {&X1, &Y1, &X2, &Y2})
        if (!holdsEdges(*a, n, 4))
            return std::nullopt;
    float cx = 0, cy = 0;
    float xmin = 1000000, ymin = 1000000, xmax = -1000000, ymax = -1000000;
    for (int i = 1; i <= 4; ++i) {
        if (X1(n, i) < xmin)
            xmin = X1(n, i);
        if (X1(n, i) > xmax)
            xmax = X1(n, i);
        if (Y1(n, i) < ymin)
            ymin = Y1(n, i);
        if (Y1(n, i) > ymax)
            ymax = Y1(n, i);
    }
    cx = (xmin + xmax) / 2;
    cy = (ymin + ymax) / 2;
    float best = 1000000;
    for (int i = 1; i <= 4; ++i) {
        float fx = cx, fy = cy, d = 0;
        if (const auto foot = Point_FootOnElement({cx, cy}, LineArc{X1(n, i), Y1(n, i), 0, X2(n, i), Y2(n, i)})) {
            fx = foot->x;
            fy = foot->y;
        }
        d = Dist({cx, cy}, {fx, fy});
        if (!finite(d))
            continue;
        const float whole = truncate ? std::trunc(d) : std::floor(d + 0.5f);
        if (whole < best)
            best = whole;
    }
    return QuadCircle{{cx, cy}, best};
}

std::pair<PlanEnds, PlanEnds> ArcPair_Ends(float cx1, float cy1, float R1, float a1, float w1, float cx2, float cy2,
                                           float R2, float a2, float w2)
{
    auto ends = [](float cx, float cy, float R, float a, float w) {
        const float e = endAngle(a, w);
        PlanEnds p;
        p.start.x = static_cast<float>(cx + double(R) * std::cos(a * kDegToRad));
        p.start.y = static_cast<float>(cy + double(R) * std::sin(a * kDegToRad));
        p.end.x = static_cast<float>(cx + double(R) * std::cos(e * kDegToRad));
        p.end.y = static_cast<float>(cy + double(R) * std::sin(e * kDegToRad));
        return p;
    };
    return {ends(cx1, cy1, R1, a1, w1), ends(cx2, cy2, R2, a2, w2)};
}

std::optional<PlanEnds> ArrowHead_Corners(float tipX, float tipY, float tailX, float tailY, float angle,
                                           float length)
{
    float ux = 0, uy = 0;
    const auto v2 = Unit_Vector({tipX, tipY}, {tailX, tailY}, length);
    ux = v2.x;
    uy = v2.y;
    if ((ux == 0 && uy == 0) || !finite(ux) || !finite(uy))
        return std::nullopt;
    const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    PlanEnds r;
    r.start.x = static_cast<float>(tipX + ux * c - uy * s);
    r.start.y = static_cast<float>(tipY + ux * s + uy * c);
    r.end.x = static_cast<float>(tipX + ux * c + uy * s);
    r.end.y = static_cast<float>(tipY - ux * s + uy * c);
    return r;
}

namespace {

// Whether the element's length, rounded as the sheet shows it (whole millimetres, then 0.01 m),
// is 1.5 m or more. The rounding moves a length by less than 11 mm, so a straight element well
// away from 1.5 m is decided without it.
bool sheetLengthFrom1500(const LineArc& n)
{
    if (n.R == 0) {
        float raw = Dist({n.x1, n.y1}, {n.x2, n.y2});
        if (std::isfinite(raw) && std::fabs(raw - 1500.0f) > 50)
            return raw > 1500;
    }
    float metres = 0;
    QString text;
    const auto len = Element_Length(n);
    metres = len.metres;
    text = len.text;
    return metres * 1000 >= 1500;
}

} // namespace

std::optional<ArrowPoints> DirArrow_Points(const LineArc& n)
{
    if (!Element_IsDrawable(n))
        return std::nullopt;
    ArrowPoints r;
    float& tailX = r.tail.x;
    float& tailY = r.tail.y;
    float& tipX = r.tip.x;
    float& tipY = r.tip.y;
    float mx = 0, my = 0, ex = 0, ey = 0;
    const auto mid = Element_MidPoint(n);
    mx = mid.x;
    my = mid.y;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(n);
    ex = ends.end.x;
    ey = ends.end.y;
    tailX = tailY = tipX = tipY = 0;
    if (sheetLengthFrom1500(n)) {
        LineArc h;
        h = Element_FromEnds(n, {mx, my}, {ex, ey});
        float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        if (const auto nearest = Element_Cross_Nearest(1, {mx, my}, h, LineArc{mx, my, 375, 0, 360})) {
            p1x = nearest->x;
            p1y = nearest->y;
        }
        if (const auto nearest = Element_Cross_Nearest(1, {mx, my}, h, LineArc{mx, my, 750, 0, 360})) {
            p2x = nearest->x;
            p2y = nearest->y;
        }
        if (!geom::fixZero(double(p1x) - p2x) || !geom::fixZero(double(p1y) - p2y)) {
            tailX = p1x;
            tailY = p1y;
            tipX = p2x;
            tipY = p2y;
        } else {
            tailX = mx;
            tailY = my;
            if (const auto at = Point_AtDist({mx, my}, {ex, ey}, 375)) {
                tipX = at->x;
                tipY = at->y;
            }
        }
    } else {
        tailX = mx;
        tailY = my;
        tipX = ex;
        tipY = ey;
    }
    if (tailX == 0 || tailY == 0) {
        tailX = mx;
        tailY = my;
    }
    if (tipX == 0 || tipY == 0) {
        tipX = ex;
        tipY = ey;
    }
    return r;
}

QVector<EndMarkShape> EndMark_Shapes(const QString& mark, const LineArc& n)
{
    QVector<EndMarkShape> out;
    const bool atStart = mark == QLatin1String("S") || mark == QLatin1String("SE");
    const bool atEnd = mark == QLatin1String("E") || mark == QLatin1String("SE");
    if ((!atStart && !atEnd) || !Element_IsDrawable(n))
        return out;
    if (n.R == 0) {
        float mx = 0, my = 0;
        const auto mid2 = Element_MidPoint(n);
        mx = mid2.x;
        my = mid2.y;
        auto at = [&](float ex, float ey) {
            float vx = 0, vy = 0;
            const auto v3 = Unit_Vector({mx, my}, {ex, ey}, 500);
            vx = v3.x;
            vy = v3.y;
            EndMarkShape m;
            m.axis = LineArc{ex - vx, ey - vy, 0, ex + vx, ey + vy};
            m.tipX = ex - vx;
            m.tipY = ey - vy;
            m.tailX = ex + vx;
            m.tailY = ey + vy;
            out.append(m);
        };
        if (atStart)
            at(n.x1, n.y1);
        if (atEnd)
            at(n.x2, n.y2);
        return out;
    }
    const double e = 500.0 / (double(n.R) * 2 * kPi) * 360;
    const double sg = n.y2 > 0 ? 1 : (n.y2 < 0 ? -1 : 0);
    auto piece = [&](double start, double sweep) {
        while (start < 0)
            start += 360;
        while (start >= 360)
            start -= 360;
        EndMarkShape m;
        m.axis = LineArc{n.x1, n.y1, n.R, static_cast<float>(start), static_cast<float>(sweep)};
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(m.axis);
        m.tipX = ends.start.x;
        m.tipY = ends.start.y;
        m.tailX = ends.end.x;
        m.tailY = ends.end.y;
        out.append(m);
    };
    if (atStart)
        piece(n.x2 + sg * e, -sg * 2 * e);
    if (atEnd)
        piece(double(n.x2) + n.y2 - sg * e, sg * 2 * e);
    return out;
}

std::optional<PlanEnds> Wedge_Corners(float ax, float ay, float dx, float dy, float halfAngle, float length)
{
    float ux = 0, uy = 0;
    const auto v4 = Unit_Vector({ax, ay}, {dx, dy}, 1);
    ux = v4.x;
    uy = v4.y;
    if ((ux == 0 && uy == 0) || !finite(ux) || !finite(uy))
        return std::nullopt;
    const double c = std::cos(halfAngle * kDegToRad), s = std::sin(halfAngle * kDegToRad);
    PlanEnds r;
    r.start.x = static_cast<float>(ax + length * (ux * c + uy * s));
    r.start.y = static_cast<float>(ay + length * (-ux * s + uy * c));
    r.end.x = static_cast<float>(ax + length * (ux * c - uy * s));
    r.end.y = static_cast<float>(ay + length * (ux * s + uy * c));
    return r;
}

} // namespace qrt95
