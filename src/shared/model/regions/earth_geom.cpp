/*
 * Answers small geometric questions about plan elements and sorts like sheet blocks into numbered
 * groups. Lines and arcs share one type: with R 0 a LineArc holds two end points, with a positive
 * R it holds the centre in x1, y1, the start angle in x2 and the sweep in y2, in degrees. The
 * crossing functions leave the intersection itself to Element_Intersect and Element_Intersect_D
 * and decide here which crossing serves as what. Nothing is kept between calls except the list of
 * groups, which the caller owns and passes in again for each block.
 */
#include "shared/model/regions/earth_geom.h"

#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

namespace {

// Folds by one turn at most, so an angle strictly between -360 and 720 ends in [0, 360): -90 gives
// 270, 360 gives 0 and 450 gives 90. Angles further out stay outside that range, which does no
// harm where just their sine and cosine are taken.
double normalised(double a)
{
    if (a == 360)
        return 0;
    if (a > 360)
        return a - 360;
    if (a < 0)
        return a + 360;
    return a;
}

// The direction from the first point to the second in degrees. vecAtn2 takes the x difference
// first, the reverse of std::atan2.
double dirDeg(double fx, double fy, double tx, double ty)
{
    double a = geom::vecAtn2(tx - fx, ty - fy) / kDegToRad;
    return normalised(a);
}

} // namespace

// Tries the sides as four straight elements. An element wholly inside the box that reaches no side
// gives 0, since containment is not tested.
int16_t Element_BoxCross_Check(float x1, float y1, float x2, float y2, const LineArc& e)
{
    const float sides[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto& s : sides) {
        int16_t count = 0;
        const auto cross = Element_Intersect({0, 0}, 1, e, LineArc{s[0], s[1], 0, s[2], s[3]});
        count = cross.count;
        if (count > 0)
            return 1;
    }
    return 0;
}

int16_t Point_OnPolygons_Check(float x, float y, int16_t count, const vb::Array1<int16_t>& edgeCounts,
                               const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                               const OutlineArray& X2, const OutlineArray& Y2)
{
    int hits = 0;
    for (int p = 1; p <= count; ++p) {
        for (int i = 1; i <= edgeCounts(p); ++i) {
            const bool on = Point_OnElement_Check({x, y}, LineArc{X1(p, i), Y1(p, i), R(p, i), X2(p, i), Y2(p, i)});
            if (on == 1) {
                ++hits;
                // One hit settles the polygon. Without this, a corner, which lies on two edges of
                // the same polygon, would pass for a boundary shared by two.
                break;
            }
        }
        if (hits > 1)
            return 1;
    }
    return 0;
}

bool Point_OnPolygons_Check(PlanPoint p, const std::vector<std::vector<LineArc>>& outlines)
{
    int hits = 0;
    for (const auto& outline : outlines) {
        for (const LineArc& e : outline) {
            if (Point_OnElement_Check({p.x, p.y}, e)) {
                ++hits;
                break;
            }
        }
        if (hits > 1)
            return true;
    }
    return false;
}

PlanPoint Circle_Element_Cross(float cx, float cy, float radius, const LineArc& e)
{
    // The circle goes in as an arc with start 0 and sweep 360, and its centre doubles as the
    // reference point that picks between two crossings.
    const auto cross2 = Element_Intersect({cx, cy}, 1, LineArc{cx, cy, radius, 0, 360}, e);
    return PlanPoint{static_cast<float>(cross2.at.x), static_cast<float>(cross2.at.y)};
}

PlanEnds Seg_ToSheetFrame(float x1, float y1, float x2, float y2, float zuScale)
{
    PlanEnds out;
    float& xs = out.start.x;
    float& ys = out.start.y;
    float& xe = out.end.x;
    float& ye = out.end.y;
    const float Z = zuScale;
    const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // At zuScale 100 the frame runs from -2200 to 27500 in x and from -750 to 20250 in y, which is
    // 297 × 210 times 100.
    const float l = -22 * Z, r = 275 * Z, b = -7.5f * Z, t = 202.5f * Z;
    const float sides[4][4] = {{l, b, r, b}, {r, b, r, t}, {r, t, l, t}, {l, t, l, b}};
    for (const auto& s : sides) {
        int16_t count = 0;
        float X = 0, Y = 0;
        const auto cross3 = Element_Intersect({mx, my}, 0, LineArc{x1, y1, 0, x2, y2},
                                              LineArc{s[0], s[1], 0, s[2], s[3]});
        count = cross3.count;
        X = cross3.at.x;
        Y = cross3.at.y;
        if (count > 0) {
            float d1 = 0, d2 = 0;
            d1 = Dist({x1, y1}, {X, Y});
            d2 = Dist({x2, y2}, {X, Y});
            // The nearer end of the segment takes the crossing, the second one on a tie. At
            // zuScale 100 a segment from (0, 1000) to (10000, 1000) meets the right side at x
            // 27500, 17500 from its end, so that becomes the end; x -2200 on the left becomes the
            // start.
            if (d1 >= d2) {
                xe = X;
                ye = Y;
            } else {
                xs = X;
                ys = Y;
            }
        }
        // Stops once both ends are set; a coordinate of 0 counts as not set.
        if (xs != 0 && ys != 0 && xe != 0 && ye != 0)
            return out;
    }
    return out;
}

std::vector<LineArc> Earth_WaveLine_Arcs(const LineArc& e)
{
    std::vector<LineArc> out;
    float sx = 0, sy = 0, ex = 0, ey = 0;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
    const double theta = dirDeg((double(sx) + ex) / 2, (double(sy) + ey) / 2, ex, ey);
    double sweep = -180;
    if (e.R == 0) {
        const double len = std::hypot(double(ex) - sx, double(ey) - sy);
        // Centres sit at odd multiples of 100: a line of 650 gives n = 6 and centres at 100, 300
        // and 500, and the last 50 stay bare.
        const int n = int(std::trunc(len)) / 100;
        if (len == 0)
            return out;
        const double vx = (ex - sx) * 100 / len, vy = (ey - sy) * 100 / len;
        for (int i = 1; i <= n; i += 2) {
            out.push_back({float(sx + i * vx), float(sy + i * vy), 100, float(theta), float(sweep)});
            // Flipping the sign sends the next semicircle through the other side. On a line
            // towards larger x, the first sweeps from 0 to -180 through smaller y, the second
            // through larger y.
            sweep = -sweep;
        }
        return out;
    }
    if (e.R < 0)
        return out;
    int16_t count = 0;
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0;
    // A circle of 200 around the start finds where the first chord of 200 ends; the sweep up to
    // there, h, is then repeated along the arc.
    const auto crossings = Element_Intersect_D(1, e, LineArc{sx, sy, 200, 0, 360});
    count = crossings.count;
    c1x = crossings.first.x;
    c1y = crossings.first.y;
    c2x = crossings.second.x;
    c2y = crossings.second.y;
    if (count == 0)
        return out;
    if (c1x == 0 || c1y == 0) {
        c1x = c2x;
        c1y = c2y;
    }
    double h = 0;
    const auto angles = geom::arcFromCentre2Points(e.x1, e.y1, e.y2, sx, sy, c1x, c1y);
    h = angles.sweep;
    const double pieceLen = std::fabs(double(e.R) * h * kDegToRad);
    const double arcLen = std::fabs(double(e.R) * e.y2 * kDegToRad);
    const long piece = long(std::trunc(pieceLen));
    if (piece <= 0)
        return out;
    // With R 1000 and a sweep of 90, a piece is 200 long and the arc 1570, so 7 pieces fit and n
    // is 14. Since n is even, also at the cap of 512, index i + 1 below stays within the points.
    const int n = int(std::min<long>(2 * (long(std::trunc(arcLen)) / piece), kWavePointsMax));
    std::vector<double> px(size_t(n) + 1), py(size_t(n) + 1);
    px[0] = sx;
    py[0] = sy;
    for (int i = 1; i <= n; ++i) {
        const double a = normalised(e.x2 + i * h / 2) * kDegToRad;
        px[size_t(i)] = e.x1 + e.R * std::cos(a);
        py[size_t(i)] = e.y1 + e.R * std::sin(a);
    }
    for (int i = 1; i < n; i += 2) {
        const double ax = px[size_t(i - 1)], ay = py[size_t(i - 1)], bx = px[size_t(i + 1)], by = py[size_t(i + 1)];
        const double cx = (ax + bx) / 2, cy = (ay + by) / 2;
        const double r = std::hypot(bx - ax, by - ay) / 2;
        // Each semicircle stands on the chord of one whole piece and starts at the piece's earlier
        // end, whereas those on a line start at the later end.
        out.push_back({float(cx), float(cy), float(r), float(dirDeg(cx, cy, ax, ay)), float(sweep)});
        sweep = -sweep;
    }
    return out;
}

bool SheetBlockRow::empty() const
{
    // A null QString and an empty one both count as empty here, and the values must be exactly 0.
    return value1 == 0 && value2 == 0 && text1.isEmpty() && text2.isEmpty() && text3.isEmpty() && text4.isEmpty();
}

bool SheetBlockRow::operator==(const SheetBlockRow& o) const
{
    if (empty() && o.empty())
        return true;
    return value1 == o.value1 && value2 == o.value2 && text1 == o.text1 && text2 == o.text2 &&
           text3 == o.text3 && text4 == o.text4;
}

int16_t Earth_Rows_GroupSame(const SheetBlock& item, std::vector<SheetBlockGroup>& groups)
{
    // A block without an empty row keeps all 16; rows after the first empty one are ignored, even
    // when filled.
    int n = kSheetBlockRows;
    for (int r = 0; r < kSheetBlockRows; ++r)
        if (item[size_t(r)].empty()) {
            n = r;
            break;
        }
    for (size_t j = 0; j < groups.size(); ++j) {
        SheetBlockGroup& g = groups[j];
        if (g.rowCount != n)
            continue;
        // With n 0 no row is compared and same stays true, so blocks whose first row is empty
        // share one group.
        bool same = true;
        for (int r = 0; r < n && same; ++r)
            same = g.rows[size_t(r)] == item[size_t(r)];
        if (same) {
            ++g.members;
            return int16_t(j + 1);
        }
    }
    SheetBlockGroup g;
    g.rowCount = int16_t(n);
    g.members = 1;
    for (int r = 0; r < n; ++r)
        g.rows[size_t(r)] = item[size_t(r)];
    groups.push_back(g);
    return int16_t(groups.size());
}

} // namespace qrt95
