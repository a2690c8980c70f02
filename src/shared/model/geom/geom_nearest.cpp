/*
 * Sorts listed points by their direction from a point P and finds the nearest, the farthest or the
 * middle of the nearest pair on two sides. The straight-line searches go through groupBySide,
 * which gives each point a side number and a distance; index 0 then means an empty side. Searches
 * on an arc compare angles about its centre instead. Lists are 1-based, and one longer than a
 * search's table raises a subscript error before it is read.
 */
#include "shared/model/geom/geom_nearest.h"
#include "platform/core/vb_error.h"

namespace qrt95 {

namespace {

// Both angles must already lie in 0..360, as the difference is folded by one turn at most.
// Directions less than one degree apart count as equal: 359.5 and 0.2 differ by 359.3, which folds
// to -0.7 and matches.
bool sameDirection(double a, double b)
{
    double d = a - b;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return geom::fixZero(d);
}

// Side of each listed point from P: 1, 2 or 0 (neither). maxPoints / maxGroups are
// the sizes of the working tables.
struct Sides {
    std::vector<int> side;      // index 1..n
    std::vector<float> dist;    // distance from P
};

// Founds the groups in one pass and hands out the sides in a second, since a point too near P to
// found a group may lie in the direction of a group founded further down the list. Groups after
// the second still count against maxGroups, but their points keep side 0.
Sides groupBySide(double px, double py, int n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                  bool fromPointToP, int maxPoints, int maxGroups, float minFounder)
{
    if (n > maxPoints)
        throw vb::Error(vb::ErrSubscript);
    Sides s;
    s.side.assign(size_t(std::max(n, 0)) + 1, 0);
    s.dist.assign(size_t(std::max(n, 0)) + 1, 0);
    std::vector<double> dir(size_t(std::max(n, 0)) + 1, 0);
    std::vector<double> groups;
    for (int i = 1; i <= n; ++i) {
        const double x = XS(i), y = YS(i);
        dir[size_t(i)] = fromPointToP ? geom::segAngle(px, py, x, y) : geom::segAngle(x, y, px, py);
        s.dist[size_t(i)] = static_cast<float>(std::sqrt((x - px) * (x - px) + (y - py) * (y - py)));
        bool known = false;
        for (double g : groups)
            known = known || sameDirection(dir[size_t(i)], g);
        if (known)
            continue;
        // The first point founds group 1 at whatever distance; a later one must be farther than
        // minFounder. A limit of -1 lets even a point lying on P found a group, with direction 0.
        if (i > 1 && s.dist[size_t(i)] <= minFounder)
            continue;
        if (int(groups.size()) >= maxGroups)
            throw vb::Error(vb::ErrSubscript);
        groups.push_back(dir[size_t(i)]);
    }
    for (int i = 1; i <= n; ++i) {
        if (!groups.empty() && sameDirection(dir[size_t(i)], groups[0]))
            s.side[size_t(i)] = 1;
        else if (groups.size() > 1 && sameDirection(dir[size_t(i)], groups[1]))
            s.side[size_t(i)] = 2;
    }
    return s;
}

// Index of the nearest (or farthest) point of a side; 0 when the side is empty. Earlier wins ties.
int pick(const Sides& s, int n, int side, bool farthest)
{
    int best = 0;
    for (int i = 1; i <= n; ++i) {
        if (s.side[size_t(i)] != side)
            continue;
        // best == 0 has to be tested first: slot 0 holds a distance of 0, which would win a
        // nearest search.
        if (best == 0 || (farthest ? s.dist[size_t(i)] > s.dist[size_t(best)] : s.dist[size_t(i)] < s.dist[size_t(best)]))
            best = i;
    }
    return best;
}

// Index 0 from pick becomes (0, 0) without reading the arrays.
void put(int i, const vb::Array1<float>& XS, const vb::Array1<float>& YS, float& qx, float& qy)
{
    qx = i ? XS(i) : 0;
    qy = i ? YS(i) : 0;
}

} // namespace

PlanEnds Points_NearestEachSide(PlanPoint p, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS)
{
    PlanEnds q;
    const Sides s = groupBySide(p.x, p.y, n, XS, YS, false, 128, 128, -1);
    put(pick(s, n, 1, false), XS, YS, q.start.x, q.start.y);
    put(pick(s, n, 2, false), XS, YS, q.end.x, q.end.y);
    return q;
}

PlanEnds Points_FarthestEachSide(PlanPoint p, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS)
{
    PlanEnds q;
    // The limit of 100 applies to founding a side, not to joining it. Points 500 east, 60 west and
    // 900 west of P give side 2 to the third point; the second then joins it, and the farthest is
    // 900.
    const Sides s = groupBySide(p.x, p.y, n, XS, YS, false, 128, 128, 100);
    put(pick(s, n, 1, true), XS, YS, q.start.x, q.start.y);
    put(pick(s, n, 2, true), XS, YS, q.end.x, q.end.y);
    return q;
}

PlanEnds geom::pointsNearestPairMid(double px, double py, int16_t n, const vb::Array1<float>& XS,
                                    const vb::Array1<float>& YS)
{
    PlanEnds q;
    const Sides s = groupBySide(px, py, n, XS, YS, true, 128, 128, -1);
    auto mid = [&](int side, float& qx, float& qy) {
        vb::Array1<float> ax(128), ay(128), k(128);
        int16_t m = 0;
        for (int i = 1; i <= n; ++i)
            if (s.side[size_t(i)] == side) {
                ++m;
                ax(m) = XS(i);
                ay(m) = YS(i);
                k(m) = s.dist[size_t(i)];
            }
        // Entries 1 and 2 are averaged below as the nearest pair, so the result depends on
        // Points_Order leaving the coordinates in ascending order of the distance k.
        Points_Order(m, ax, ay, k);
        if (m == 0) {
            qx = qy = 0;
        } else if (m == 1) {
            qx = ax(1);
            qy = ay(1);
        } else {
            qx = static_cast<float>((double(ax(1)) + ax(2)) / 2);
            qy = static_cast<float>((double(ay(1)) + ay(2)) / 2);
        }
    };
    mid(1, q.start.x, q.start.y);
    mid(2, q.end.x, q.end.y);
    return q;
}

// Keeps the points with the least and the greatest sweep from P. With sweeps measured one way
// round, these are the next point ahead and the next one behind: from P at 90 degrees, points at
// 100 and 60 give 10 and 330, and the piece from 60 to 100 sweeps 40 through P.
std::optional<LineArc> Arc_NearestEachSide(PlanPoint p, const LineArc& arc, int16_t n, const vb::Array1<float>& XS,
                                           const vb::Array1<float>& YS)
{
    const float px = p.x, py = p.y, cx = arc.x1, cy = arc.y1, sweep = arc.y2;
    if (n > 128)
        throw vb::Error(vb::ErrSubscript);
    // An empty list has to leave here, as a and b would stay 0 and index the arrays below.
    if (n < 1)
        return std::nullopt;
    double fMin = 1000, fMax = -1000;
    int b = 0, a = 0;
    for (int i = 1; i <= n; ++i) {
        double w;
        const auto angles = geom::arcFromCentre2Points(cx, cy, sweep, px, py, XS(i), YS(i));
        w = angles.sweep;
        const double f = std::fabs(w);
        if (f < fMin) {
            fMin = f;
            b = i;
        }
        if (f > fMax) {
            fMax = f;
            a = i;
        }
    }
    double st, w;
    const auto angles2 = geom::arcFromCentre2Points(cx, cy, sweep, XS(a), YS(a), XS(b), YS(b));
    st = angles2.start;
    w = angles2.sweep;
    return LineArc{cx, cy, arc.R, static_cast<float>(st), static_cast<float>(w)};
}

std::optional<PiecesAtPoint> Element_Piece_AtPoint(PlanPoint p, int16_t mode, const LineArc& e, int16_t n,
                                                   const vb::Array1<float>& XS, const vb::Array1<float>& YS)
{
    const float px = p.x, py = p.y, x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2;
    PiecesAtPoint r;
    r.at = {px, py};
    if (mode == 2) {
        float fx = px, fy = py;
        if (const auto foot = Point_FootOnElement({px, py}, LineArc{x1, y1, 0, x2, y2})) {
            fx = foot->x;
            fy = foot->y;
        }
        r.at = {fx, fy};
        const Sides s = groupBySide(fx, fy, n, XS, YS, false, 50, 10, -1);
        put(pick(s, n, 1, false), XS, YS, r.side1.x2, r.side1.y2);
        put(pick(s, n, 1, true), XS, YS, r.side1.x1, r.side1.y1);
        put(pick(s, n, 2, false), XS, YS, r.side2.x1, r.side2.y1);
        put(pick(s, n, 2, true), XS, YS, r.side2.x2, r.side2.y2);
        return r;
    }
    if (mode != 3)
        return std::nullopt;
    if (n > 50)
        throw vb::Error(vb::ErrSubscript);
    const float a0 = static_cast<float>(Angle_Fold(x2));
    const float aE = static_cast<float>(Arc_EndAngle(x2, y2));
    auto dirOf = [&](float x, float y) {
        float a = static_cast<float>(geom::vecAtn2(x - x1, y - y1) / kDegToRad);
        if (a < 0)
            a += 360;
        // A tiny negative angle plus 360 can round to exactly 360 in single precision; that has to
        // become 0.
        if (a >= 360)
            a -= 360;
        return a;
    };
    auto back = [&](float a) {
        double P = 0;
        const auto sweep2 = geom::arcSweepFind(a0, a, aE);
        P = sweep2.P;
        return P;
    };
    const float aP = dirOf(px, py);
    const double sP = back(aP);
    double posNear = 0, posFar = 0, negNear = 0, negFar = 0;
    bool anyPos = false, anyNeg = false;
    for (int i = 1; i <= n; ++i) {
        // Entries 1 and 2 stand for the arc's own start and end, at 0 and minus the sweep on the
        // scale of sP, so their coordinates are not read. Callers must list the two ends first.
        const double t = i == 1 ? 0.0 : (i == 2 ? -double(y2) : back(dirOf(XS(i), YS(i))));
        const double o = sP - t;
        if (o > 0) {
            posNear = anyPos ? std::min(posNear, o) : o;
            posFar = anyPos ? std::max(posFar, o) : o;
            anyPos = true;
        } else if (o < 0) {
            negNear = anyNeg ? std::min(negNear, -o) : -o;
            negFar = anyNeg ? std::max(negFar, -o) : -o;
            anyNeg = true;
        }
    }
    float s1 = aP, w1 = 0, s2 = aP, w2 = 0;
    if (anyPos) {
        // The piece runs from the nearest point to the farthest: with P at 30 degrees and points
        // 10 and 60 degrees ahead, it starts at 40 and sweeps 50. On the other side the sweep is
        // negative.
        s1 = static_cast<float>(aP + posNear);
        if (s1 < 0)
            s1 += 360;
        w1 = static_cast<float>(posFar - posNear);
    }
    if (anyNeg) {
        s2 = static_cast<float>(aP - negNear);
        if (s2 < 0)
            s2 += 360;
        w2 = static_cast<float>(-(negFar - negNear));
    }
    r.side1 = {x1, y1, R, s1, w1};
    r.side2 = {x1, y1, R, s2, w2};
    return r;
}

} // namespace qrt95
