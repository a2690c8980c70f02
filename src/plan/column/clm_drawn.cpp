/*
 * Keeps the temporary lines and computes new ones at a distance from a straight or arc base line.
 * ClmKari_Offset builds the geometry and stores nothing; a line joins the set through
 * ClmKariSet::add, after which holds and overlaps compare against it.
 */
#include "plan/column/clm_drawn.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace plan {


bool ClmKariSet::holds(const qrt95::LineArc& e) const
{
    for (const ClmKariLine& k : lines) {
        const bool same = qrt95::Element_Same_Check(e, k.line);
        if (same)
            return true;
    }
    return false;
}

bool ClmKariSet::overlaps(const qrt95::LineArc& e) const
{
    for (const ClmKariLine& k : lines) {
        const bool flag = qrt95::Element_Overlap_Check(e, k.line);
        if (flag)
            return true;
    }
    return false;
}

void ClmKariSet::add(const ClmKariLine& k, const QString& distanceText)
{
    lines.push_back(k);
    // The size already counts the new line. After typing 500 and then 300 the set holds two lines,
    // and offered() returns 500 for the third.
    if (lines.size() % 2 == 1)
        kyori1 = distanceText;
    else
        kyori2 = distanceText;
}

bool ClmKari_Offset(const qrt95::LineArc& moto, float sx, float sy, float d, qrt95::LineArc& out)
{
    if (moto.R == 0) {
        if (moto.x1 == moto.x2 && moto.y1 == moto.y2)
            return false;
        float fx = sx, fy = sy;
        int16_t err = 0;
        if (const auto foot = qrt95::Point_FootOnElement({sx, sy},
                                                         qrt95::LineArc{moto.x1, moto.y1, 0, moto.x2, moto.y2})) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        if (err)
            return false;
        float vx = 0, vy = 0;
        // The vector runs from the foot towards the side point with length d. Base (0, 0) to
        // (1000, 0), side point (300, 200) and d = 500 give (0, 500), hence the line (0, 500) to
        // (1000, 500).
        const auto v = qrt95::Unit_Vector({fx, fy}, {sx, sy}, d);
        vx = v.x;
        vy = v.y;
        out = qrt95::LineArc{moto.x1 + vx, moto.y1 + vy, 0, moto.x2 + vx, moto.y2 + vy};
        return true;
    }
    if (moto.R < 0)
        return false;
    const float r = float(std::sqrt(double(sx - moto.x1) * (sx - moto.x1) + double(sy - moto.y1) * (sy - moto.y1)));
    float radius = 0;
    // With R = 1000 and d = 300, a side point 600 from the centre gives radius 700, one 1200 away
    // gives 1300.
    if (r < moto.R)
        radius = moto.R - d;
    else if (r > moto.R)
        radius = moto.R + d;
    else
        return false;   // a side point on the arc tells no side
    if (radius <= 0)
        return false;
    float a = qrt95::Seg_Angle({sx, sy}, {moto.x1, moto.y1});
    // Starting 90 degrees before the angle a puts a in the middle of the half circle. An angle of
    // 30 gives -60, stored as 300; 90 gives 0, which becomes 360 and then 0 again.
    float start = a - 90;
    if (start <= 0)
        start += 360;
    if (start == 360)
        start = 0;
    out = qrt95::LineArc{moto.x1, moto.y1, radius, start, 180};
    return true;
}

} // namespace plan
