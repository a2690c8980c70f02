/*
 * Turns what is typed or picked for a region's level into stored values. A level text is evaluated
 * if it is signed, gets its leading sign, and becomes the region's name through Level_Commit. For
 * a sloped slab, SlopePlane_Compute derives the plane from three corner levels and the region's
 * outline, and SlopePlane_Store writes the result into the region. The two are separate, so a
 * refused plane leaves the region as it was.
 */
#include "plan/area/model/area_levels.h"

#include "plan/area/model/area_lines.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace plan::area {

namespace {

bool hasSign(const QString& t) { return t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-')); }

// A signed entry as the plain text of its value ("+350" and "350." both "350"); "ERROR" for an
// invalid formula.
QString evaluated(const QString& entry)
{
    const QString v = qrt95::Formula_Eval(entry);
    // The error text is passed on unchanged, as reading a number from it would hide the failure
    // from the caller.
    return v == qrt95::kFormulaError ? v : vb::NumText(qrt95::Entry_Number(v));
}

} // namespace

double LevelText_Value(const QString& text) { return qrt95::Entry_Number(text); }

// "+350" is evaluated to "350" and gets its plus back, "350" goes straight to the same end, and
// "-500" keeps its minus. Normalising a stored "+350" or "±0" again gives the same text.
QString LevelText_Normalise(const QString& text)
{
    QString t = hasSign(text) ? evaluated(text) : text;
    // After evaluation only a negative value still carries a sign, so it is already in its stored
    // form.
    if (hasSign(t))
        return t;
    const double v = LevelText_Value(t);
    if (v == 0)
        return QStringLiteral("±0");
    if (v > 0)
        return QLatin1Char('+') + t;
    return t;
}

QString Level_Commit(AreaRec& area, const QString& text)
{
    area.AreaName = LevelText_Normalise(text);
    return area.AreaName;
}

namespace {

float dist(qrt95::PlanPoint a, qrt95::PlanPoint b) { return float(std::hypot(double(a.x) - b.x, double(a.y) - b.y)); }

qrt95::PlanPoint foot(qrt95::PlanPoint p, qrt95::PlanPoint a, qrt95::PlanPoint b)
{
    qrt95::PlanPoint f;
    if (const auto foot = qrt95::Point_FootOnElement(p, qrt95::LineArc{a.x, a.y, 0, b.x, b.y}))
        f = *foot;
    return f;
}

} // namespace

std::optional<std::array<float, 11>> SlopePlane_Compute(std::array<SlopeCorner, 3> c, const AreaRec& area)
{
    // corners ascending by level
    for (int i = 0; i < 2; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (c[size_t(j)].level < c[size_t(i)].level)
                std::swap(c[size_t(i)], c[size_t(j)]);
    // The sort gives l1 <= l2 <= l3, so equal outer levels mean that all three are equal and there
    // is no slope to compute.
    const float l1 = c[0].level, l2 = c[1].level, l3 = c[2].level;
    if (l3 - l1 == 0)
        return std::nullopt;
    const qrt95::PlanPoint p1{c[0].x, c[0].y}, p2{c[1].x, c[1].y}, p3{c[2].x, c[2].y};

    // contour a-b of level lc, reference corner r
    qrt95::PlanPoint a, b, r;
    float lc = 0, rise = 0;
    // Two corners of equal level already span a contour, and the third corner is the reference.
    // Otherwise the contour runs from the middle corner to the point of the same level between the
    // lowest and highest corners.
    if (l2 - l1 == 0) {
        a = p1, b = p2, r = p3, lc = l1, rise = l3 - l1;
    } else if (l3 - l2 == 0) {
        a = p2, b = p3, r = p1, lc = l2, rise = l3 - l1;
    } else {
        float vx = 0, vy = 0;
        // Linear interpolation along p1-p3: with levels 0, 50 and 200 and p1-p3 4000 long, level
        // 50 lies 4000 * 50 / 200 = 1000 from p1.
        const auto v2 = qrt95::Unit_Vector(p1, p3, dist(p1, p3) * (l2 - l1) / (l3 - l1));
        vx = v2.x;
        vy = v2.y;
        a = p2, b = qrt95::PlanPoint{p1.x + vx, p1.y + vy}, r = p1, lc = l2, rise = l2 - l1;
    }
    if (dist(a, b) < 1)
        return std::nullopt;   // two corners at one point
    float d = 0;
    // A distance that cannot be found counts as 0 and is refused below together with corners on
    // one line.
    d = qrt95::Dist_PointElement(r, qrt95::LineArc{a.x, a.y, 0, b.x, b.y}).value_or(0);
    if (d < 1)
        return std::nullopt;   // the corners lie on one line
    // Level gained per unit of distance square to the contour. rise is above 0 and d at least 1
    // here, so 100 / g below does not divide by zero.
    const float g = rise / d;
    const qrt95::PlanPoint f = foot(r, a, b);

    // slope line through r and f; the region's extent along it from the edge start points
    qrt95::PlanPoint s1, s2;
    const auto longLine = qrt95::Seg_ToLongLine(r, f);
    s1 = longLine.start;
    s2 = longLine.end;
    const qrt95::PlanPoint m{(r.x + f.x) / 2, (r.y + f.y) / 2};
    const double ux = (double(r.x) - f.x) / dist(r, f), uy = (double(r.y) - f.y) / dist(r, f);
    // Both ends start at the middle of r-f. t is positive towards r, so e1 becomes the farthest
    // foot on the side of r and e2 the farthest on the side of f.
    qrt95::PlanPoint e1 = m, e2 = m;
    double tMax = 0, tMin = 0;
    for (const qrt95::LineArc& e : area.AreaHen) {
        const PlanPoint start = qrt95::LineArc_Start(e);
        const qrt95::PlanPoint q = foot({start.x, start.y}, s1, s2);
        const double t = (double(q.x) - m.x) * ux + (double(q.y) - m.y) * uy;
        if (t > tMax)
            tMax = t, e1 = q;
        if (t < tMin)
            tMin = t, e2 = q;
    }
    // e1 is the high end: the higher a corner, the nearer its foot to e1
    const float d1 = dist(e1, foot(p1, s1, s2)), d2 = dist(e1, foot(p2, s1, s2)), d3 = dist(e1, foot(p3, s1, s2));
    // When r is the lowest corner, e1 is the low end and the two are exchanged. Feet 1000 and 3000
    // from e1 for the lowest and highest corners give d3 - d1 = 2000, hence a swap. Fix drops the
    // fraction, so differences below 1 count as equal.
    if (!(vb::Fix(d3 - d2) <= 0 && vb::Fix(d3 - d1) <= 0 && vb::Fix(d2 - d1) <= 0))
        std::swap(e1, e2);
    // The contour level carried up to the high end: level 50, g 0.05 and 2000 from f to e1 give
    // 150.
    const float h = lc + g * dist(e1, f);

    qrt95::PlanPoint t1, t2;
    const auto longLine2 = qrt95::Seg_ToLongLine(a, b);
    t1 = longLine2.start;
    t2 = longLine2.end;
    // Shifts the lengthened contour from f to e1, which makes it the level line at height h.
    const auto moved = qrt95::Seg_Move({t1.x, t1.y}, {t2.x, t2.y}, {f.x, f.y}, {e1.x, e1.y});
    t1.x = moved.start.x;
    t1.y = moved.start.y;
    t2.x = moved.end.x;
    t2.y = moved.end.y;
    return std::array<float, 11>{h, -g, 100 / g, t1.x, t1.y, t2.x, t2.y, e1.x, e1.y, e2.x, e2.y};
}

void SlopePlane_Store(AreaRec& area, const std::array<float, 11>& values)
{
    // The values follow the order of kAreaValueFields, so the array built by SlopePlane_Compute
    // and that table must change together.
    area.AreaName = QStringLiteral("0");
    for (size_t k = 0; k < values.size(); ++k)
        area.*qrt95::kAreaValueFields[k] = values[k];
}

} // namespace plan::area
