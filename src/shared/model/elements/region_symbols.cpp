/*
 * Works out the geometry and texts of the symbols drawn in a floor's regions: stair arcs and tread
 * lines, sloped slab levels and arch contours. For stairs, Stair_Form compares two step lines A
 * and B and tells a winding, straight or turning-back stair apart. A winding stair's arc turns
 * about the crossing point X, a turning-back stair's about Stair_TurnCentre. Where an arc could
 * turn either way, the point halfway along it is tested against the region. The functions keep no
 * state and hand results back by value or through reference parameters.
 */
#include "shared/model/elements/region_symbols.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_nearest.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace qrt95 {

namespace {

PlanPoint midOf(const PlanSegment& s)
{
    return {float((double(s.start.x) + s.end.x) / 2), float((double(s.start.y) + s.end.y) / 2)};
}

double distOf(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

constexpr double kRayLength = 50000;
constexpr float kTurnSweep = 177;

// A region the arrays do not hold is passed on with an edge count of 0.
bool insideRegion(PlanPoint q, int16_t p, const RegionArraysRef& regions)
{
    return Point_InPolygon(q, p, regions.edges(p), regions.x1, regions.y1, regions.R, regions.x2, regions.y2);
}

} // namespace

// Treats the angles as an arc about c and returns that arc's end, so a sweep of w / 2 gives the
// point halfway along an arc of sweep w.
PlanPoint Circle_PointAt(PlanPoint c, float r, float start, float sweep)
{
    float ex = 0, ey = 0;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{c.x, c.y, r, start, sweep});
    ex = ends.end.x;
    ey = ends.end.y;
    return {ex, ey};
}

// The arc starts at the middle of A and runs towards the middle of B, with its radius taken from A
// alone. Both turning directions are tried, and the first whose halfway point lies in region p is
// kept. If neither does, sweep stays 0 and start is the one from the second try.
void Stair_WindingArc(PlanPoint X, const PlanSegment& A, const PlanSegment& B, int16_t p,
                      const RegionArraysRef& regions, float& start, float& sweep)
{
    const PlanPoint ma = midOf(A), mb = midOf(B);
    const float r = float(distOf(X.x, X.y, ma.x, ma.y));
    float s = 0, w = 0;
    sweep = 0;
    for (int turn : {1, -1}) {
        const auto angles = Arc_FromCentre2Points(LineArc{X.x, X.y, r, 0, float(turn)}, {ma.x, ma.y}, {mb.x, mb.y});
        s = angles.start;
        w = angles.sweep;
        if (insideRegion(Circle_PointAt(X, r, s, w / 2), p, regions)) {
            sweep = w;
            break;
        }
    }
    start = s;
}

// The circle about the turn centre passes through the middle of A, and the arc starts where that
// circle meets A. When neither direction fits the region, the result is false, but start and sweep
// are still set, with the negative sweep.
bool Stair_TurnArc(const PlanSegment& A, const PlanSegment& B, int16_t p, const RegionArraysRef& regions,
                   float& start, float& sweep)
{
    const PlanPoint ma = midOf(A);
    const PlanPoint c = Stair_TurnCentre(A, B);
    const float r = float(distOf(c.x, c.y, ma.x, ma.y));
    int16_t count = 0;
    float ix = 0, iy = 0;
    try {
        const auto cross = Element_Intersect({c.x, c.y}, 1, LineArc{c.x, c.y, r, 0, 360},
                                             LineArc{A.start.x, A.start.y, 0, A.end.x, A.end.y});
        count = cross.count;
        ix = cross.at.x;
        iy = cross.at.y;
    } catch (const vb::Error&) {
        count = 0;   // a first step line without length
    }
    if (count > 0)
        start = Seg_Angle({ix, iy}, {c.x, c.y});
    else
        start = Seg_Angle({ma.x, ma.y}, {c.x, c.y});
    // The sweep is halved for the test, so the points checked lie 88.5 degrees to either side of
    // the start.
    for (float w : {kTurnSweep, -kTurnSweep})
        if (insideRegion(Circle_PointAt(c, r, start, w / 2), p, regions)) {
            sweep = w;
            return true;
        }
    sweep = -kTurnSweep;
    return false;
}

// Sends a ray from z through the point at distance r in the given direction and returns the
// stretch of it around that point, bounded by the nearest division points. piece is written only
// when the result is true.
bool Stair_TreadRay(PlanPoint z, float r, double angle, int16_t p, const RegionArraysRef& regions,
                    PlanSegment& piece)
{
    const double th = angle * kDegToRad;
    const float tx = float(z.x + r * std::cos(th)), ty = float(z.y + r * std::sin(th));
    float ex = 0, ey = 0;
    int16_t same = 0;
    if (const auto at = Point_AtDist(z, {tx, ty}, float(kRayLength))) {
        ex = at->x;
        ey = at->y;
        same = 0;
    } else {
        same = 1;
    }
    if (same != 0 || !std::isfinite(tx) || !std::isfinite(ty))
        return false;
    // z and the ray's far end go in first, so the stretch is bounded even where the region's edges
    // are not met. Edge crossings less than 1 from z in both x and y are dropped as duplicates of
    // it.
    QVector<PlanPoint> list{z, {ex, ey}};
    Region_SegmentCrossings(regions, p, z.x, z.y, ex, ey, list);
    const int n = int(list.size());
    vb::Array1<float> xs(n), ys(n);
    for (int k = 1; k <= n; ++k) {
        xs(k) = list[k - 1].x;
        ys(k) = list[k - 1].y;
    }
    std::optional<PiecesAtPoint> found;
    try {
        found = Element_Piece_AtPoint({tx, ty}, 2, LineArc{z.x, z.y, 0, ex, ey}, int16_t(n), xs, ys);
    } catch (const vb::Error&) {
        return false;   // more points than the piece search takes
    }
    // The two side parts lie before and after the wanted stretch, so it runs from the end of the
    // first to the start of the second.
    piece = {{found->side1.x2, found->side1.y2}, {found->side2.x1, found->side2.y1}};
    return true;
}

// X is written only for a winding stair and Q only for the other two forms, so a caller must look
// at the form before using either.
StairForm Stair_Form(const PlanSegment& A, const PlanSegment& B, PlanPoint& X, float& Q)
{
    const PlanPoint ma = midOf(A);
    int16_t count = 0;
    float cx = 0, cy = 0;
    const auto cross2 = Element_Intersect({ma.x, ma.y}, 0, LineArc{A.start.x, A.start.y, 0, A.end.x, A.end.y},
                                          LineArc{B.start.x, B.start.y, 0, B.end.x, B.end.y});
    count = cross2.count;
    cx = cross2.at.x;
    cy = cross2.at.y;
    if (count > 0) {
        X = {cx, cy};
        return StairForm::Winding;
    }
    float fx = ma.x, fy = ma.y;
    if (const auto foot = Point_FootOnElement(ma, LineArc{B.start.x, B.start.y, 0, B.end.x, B.end.y})) {
        fx = foot->x;
        fy = foot->y;
    }
    Q = float(distOf(ma.x, ma.y, fx, fy));
    // A stair turns back only when the foot of A's middle falls outside B and the gap Q is at most
    // kStairTurnGap; otherwise it is straight.
    const bool onB = Point_OnElement_Check({fx, fy}, LineArc{B.start.x, B.start.y, 0, B.end.x, B.end.y});
    return (Q > kStairTurnGap || onB > 0) ? StairForm::Straight : StairForm::TurningBack;
}

// Takes the closest pair of ends, one from each line, and drops the point midway between them onto
// A. For A from (0, 0) to (1000, 0) and B from (1200, 0) to (2200, 0) the centre is (1100, 0). On
// equal distances the first pair found stays.
PlanPoint Stair_TurnCentre(const PlanSegment& A, const PlanSegment& B)
{
    const PlanPoint a[2] = {{A.start.x, A.start.y}, {A.end.x, A.end.y}};
    const PlanPoint b[2] = {{B.start.x, B.start.y}, {B.end.x, B.end.y}};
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
    if (const auto foot = Point_FootOnElement(p, LineArc{A.start.x, A.start.y, 0, A.end.x, A.end.y})) {
        fx = foot->x;
        fy = foot->y;
    }
    return {fx, fy};
}

// The text is cut after ten characters, not rounded to fit.
QString Region_NumberText(float v)
{
    return vb::NumText(v).left(10);
}

QString SlopedSlab_LevelText(float level)
{
    // Tenths taken in single precision: -0.05 is -0.5 tenths and rounds up to 0.
    const float tenths = level * 10.0f;
    // Halves round upwards for both signs: 1.25 becomes 1.3 and -1.25 becomes -1.2.
    const float rounded = float(std::floor(double(tenths) + 0.5) / 10);
    if (!std::isfinite(rounded))
        return QString();
    if (rounded == 0)
        return QStringLiteral("±0");
    if (rounded > 0)
        return QStringLiteral("+") + Region_NumberText(rounded);
    // The sign is written separately from the positive value, so it does not count towards the ten
    // characters.
    return QStringLiteral("-") + Region_NumberText(-rounded);
}

// The level changes with the distance from X, measured along the slope line to the foot of V. With
// a reference of 100, a change of 0.02 and a distance of 1500 the level is 130. The distance has
// no sign, so the sign of change alone decides between rise and fall.
float SlopedSlab_CornerLevel(float reference, float change, PlanPoint X, const PlanSegment& slope, PlanPoint V)
{
    float fx = V.x, fy = V.y;
    if (const auto foot = Point_FootOnElement(V, LineArc{slope.start.x, slope.start.y, 0, slope.end.x, slope.end.y})) {
        fx = foot->x;
        fy = foot->y;
    }
    const float d = float(distOf(X.x, X.y, fx, fy));
    return reference + change * d;
}

// The signs of O - V choose the position; when either difference is 0 the text is centred on O
// instead. For V (100, 100), O (50, 200), w 40 and h 10 the result is (60, 90).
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

// Gives the horizontal distances from the crown at which the arch has dropped by 100, 200 and so
// on, with the crown's own 0 first. A span of 6000 with radius 5000 rises 5000 - 4000 = 1000,
// which gives ten more offsets, from about 995 to 3000.
QVector<float> Arch_ContourOffsets(const PlanSegment& span, float radius)
{
    QVector<float> offsets{0};
    const double h = distOf(span.start.x, span.start.y, span.end.x, span.end.y) / 2;
    const double r = radius;
    // A radius below half the span would put a negative number under the root, so only the crown
    // is returned.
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
