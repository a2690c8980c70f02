#include "shared/model/elements/region_symbols.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"

#include <cmath>

namespace qrt95 {

namespace {

PlanPoint midOf(const PlanSegment& s)
{
    return {float((double(s.x1) + s.x2) / 2), float((double(s.y1) + s.y2) / 2)};
}

double distOf(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

} // namespace

StairForm Stair_Form(const PlanSegment& A, const PlanSegment& B, PlanPoint& X, float& Q)
{
    const PlanPoint ma = midOf(A);
    int16_t count = 0;
    float cx = 0, cy = 0;
    Element_Intersect(ma.x, ma.y, 0, count, cx, cy, A.x1, A.y1, 0, A.x2, A.y2, B.x1, B.y1, 0, B.x2, B.y2);
    if (count > 0) {
        X = {cx, cy};
        return StairForm::Winding;
    }
    float fx = ma.x, fy = ma.y;
    int16_t err = 0;
    Point_FootOnElement(ma.x, ma.y, B.x1, B.y1, 0, B.x2, B.y2, fx, fy, err);
    Q = float(distOf(ma.x, ma.y, fx, fy));
    int16_t onB = 0;
    Point_OnElement_Check(fx, fy, B.x1, B.y1, 0, B.x2, B.y2, onB);
    return (Q > kStairTurnGap || onB > 0) ? StairForm::Straight : StairForm::TurningBack;
}

PlanPoint Stair_TurnCentre(const PlanSegment& A, const PlanSegment& B)
{
    const PlanPoint a[2] = {{A.x1, A.y1}, {A.x2, A.y2}};
    const PlanPoint b[2] = {{B.x1, B.y1}, {B.x2, B.y2}};
    double best = 0;
    PlanPoint p;
    bool first = true;
    for (const PlanPoint& pa : a)
        for (const PlanPoint& pb : b) {
            const double d = distOf(pa.x, pa.y, pb.x, pb.y);
            if (first || d < best) {
                best = d;
                p = {float((double(pa.x) + pb.x) / 2), float((double(pa.y) + pb.y) / 2)};
                first = false;
            }
        }
    float fx = p.x, fy = p.y;
    int16_t err = 0;
    Point_FootOnElement(p.x, p.y, A.x1, A.y1, 0, A.x2, A.y2, fx, fy, err);
    return {fx, fy};
}

QString Region_NumberText(float v)
{
    return vb::NumText(v).left(10);
}

QString SlopedSlab_LevelText(float level)
{
    // Tenths taken in single precision: -0.05 is -0.5 tenths and rounds up to 0.
    const float tenths = level * 10.0f;
    const float rounded = float(std::floor(double(tenths) + 0.5) / 10);
    if (!std::isfinite(rounded))
        return QString();
    if (rounded == 0)
        return QStringLiteral("±0");
    if (rounded > 0)
        return QStringLiteral("+") + Region_NumberText(rounded);
    return QStringLiteral("-") + Region_NumberText(-rounded);
}

float SlopedSlab_CornerLevel(float reference, float change, PlanPoint X, const PlanSegment& slope, PlanPoint V)
{
    float fx = V.x, fy = V.y;
    int16_t err = 0;
    Point_FootOnElement(V.x, V.y, slope.x1, slope.y1, 0, slope.x2, slope.y2, fx, fy, err);
    const float d = float(distOf(X.x, X.y, fx, fy));
    return reference + change * d;
}

PlanPoint SlopedSlab_TextPosition(PlanPoint V, PlanPoint O, double w, double h)
{
    const double dx = double(O.x) - V.x, dy = double(O.y) - V.y;
    if (dx == 0 || dy == 0)
        return {float(O.x - w / 2), float(O.y + h / 2)};
    if (dx > 0 && dy > 0)
        return {V.x, float(V.y - h)};
    if (dx < 0 && dy > 0)
        return {float(V.x - w), float(V.y - h)};
    if (dx < 0)
        return {float(V.x - w), V.y};
    return V;
}

QVector<float> Arch_ContourOffsets(const PlanSegment& span, float radius)
{
    QVector<float> offsets{0};
    const double h = distOf(span.x1, span.y1, span.x2, span.y2) / 2;
    const double r = radius;
    if (!std::isfinite(h) || !std::isfinite(r) || r < h)
        return offsets;
    const double rise = r - std::sqrt(r * r - h * h);
    const long m = long(std::trunc(rise / 100));
    for (long i = 1; i <= m; ++i) {
        const double below = r - 100.0 * double(i);
        offsets.push_back(float(std::sqrt(std::max(0.0, r * r - below * below))));
    }
    return offsets;
}

} // namespace qrt95
