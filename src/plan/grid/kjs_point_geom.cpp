/*
 * Reads typed answers into numbers and turns picked coordinates into construction points, without
 * drawing or storing anything. The two point functions split on the radius: a positive one works
 * with angles about the centre, otherwise the points are stepped along a straight line. Failure
 * shows as an empty list, false or an enum value.
 */
#include "plan/grid/kjs_point_geom.h"

#include "plan/grid/kjs_geom_common.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using namespace kjsgeom;

namespace {

int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

qrt95::PlanPointD circlePoint(const qrt95::LineArc& e, double a)
{
    double x = 0, y = 0;
    onCircle(e.x1, e.y1, e.R, turn360(a), x, y);
    return {x, y};
}

} // namespace

RelativeEntry Relative_Offsets(const QString& answer, int& dx, int& dy)
{
    const int comma = answer.indexOf(QLatin1Char(','));
    if (comma < 0)
        return RelativeEntry::Ignored;
    try {
        dx = vb::CInt(qrt95::Entry_Number(answer));
        // In "5500,3000" the comma is at index 4, so dy is read from "3000", with at most 30
        // characters taken.
        dy = vb::CInt(qrt95::Entry_Number(answer.mid(comma + 1, 30)));
    } catch (const vb::Error&) {
        return RelativeEntry::OutOfRange;
    }
    return RelativeEntry::Accepted;
}

QVector<qrt95::PlanPointD> Divide_Points(const qrt95::LineArc& e, qrt95::PlanPointD p, qrt95::PlanPointD s, qrt95::PlanPointD end, double n)
{
    QVector<qrt95::PlanPointD> pts;
    // Written as a negation so that NaN is turned away too. An n of 1 passes but gives last = 0
    // and so no points.
    if (!(n >= 1) || !std::isfinite(n))
        return pts;
    int last = 0;
    try {
        last = vb::CInt(n - 1);
    } catch (const vb::Error&) {
        return pts;
    }
    if (e.R > 0) {
        const double a0 = dirTo(e.x1, e.y1, p.x, p.y);
        const double a1 = dirTo(e.x1, e.y1, s.x, s.y);
        const double a2 = dirTo(e.x1, e.y1, end.x, end.y);
        double o1 = 0, o2 = 0;
        const auto sweep = qrt95::Arc_Sweep_Find(a1, a0, a2);
        o1 = sweep.P;
        o2 = sweep.Q;
        // The way from s to the end is the sum of both sweep parts, and the sign of the second
        // gives its sense. Parts of 30 and 60 degrees with n = 3 give steps of 30.
        const double step = (std::fabs(o1) + std::fabs(o2)) * sgn(o2) / n;
        if (step == 0)
            return pts;
        for (int i = 1; i <= last; ++i)
            pts << circlePoint(e, a1 + i * step);
        return pts;
    }
    // From x = 0 to x = 1000 with n = 4, last is 3 and the points fall at 250, 500 and 750.
    for (int i = 1; i <= last; ++i)
        pts << qrt95::PlanPointD{s.x + (end.x - s.x) / n * i, s.y + (end.y - s.y) / n * i};
    return pts;
}

bool OnLine_Entry(const QString& answer, double& interval, int& count)
{
    interval = qrt95::Entry_Number(answer);
    const int at = answer.indexOf(QLatin1Char('@'));
    const double c = at < 0 ? 0 : qrt95::Entry_Number(answer.mid(at + 1, 5));
    if (interval < 10 || c > 99)
        return false;
    // A missing "@" leaves c at 0, which becomes 1; fractions are cut, so 2.7 gives 2.
    count = c < 1 ? 1 : int(std::floor(c));
    return true;
}

QVector<qrt95::PlanPointD> OnLine_Points(const qrt95::LineArc& e, qrt95::PlanPointD p, qrt95::PlanPointD b, qrt95::PlanPointD d, double a, int count)
{
    QVector<qrt95::PlanPointD> pts;
    if (e.R > 0) {
        const double ap = dirTo(e.x1, e.y1, p.x, p.y);
        const double ab = dirTo(e.x1, e.y1, b.x, b.y);
        const double ad = dirTo(e.x1, e.y1, d.x, d.y);
        double o2 = 0;
        const auto sweep2 = qrt95::Arc_Sweep_Find(ab, ap, ad);
        o2 = sweep2.Q;
        const int rho = sgn(o2);
        if (rho == 0)
            return pts;
        // The interval is a length along the arc: a = 1000 on R = 1000 is one radian, about 57.3
        // degrees.
        const double step = rho * a / e.R / qrt95::kDegToRad;
        for (int i = 1; i <= count; ++i)
            pts << circlePoint(e, ab + i * step);
        return pts;
    }
    const double len = std::hypot(d.x - b.x, d.y - b.y);
    // Guards the division below: points closer than 0.01 give no direction, and a NaN length is
    // refused as well.
    if (!(len >= 0.01))
        return pts;
    const double ux = (d.x - b.x) / len, uy = (d.y - b.y) / len;
    for (int i = 1; i <= count; ++i)
        pts << qrt95::PlanPointD{b.x + a * i * ux, b.y + a * i * uy};
    return pts;
}

} // namespace plan
