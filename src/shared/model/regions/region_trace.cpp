#include "shared/model/regions/region_trace.h"
#include "platform/core/palette.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/plan_point.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qrt95 {

namespace {

using vb::palette::kBlue;
using vb::palette::kRed;
constexpr int32_t kBlack = vb::palette::kBlack;
constexpr double kTurnMid = -180;   // lowest turn taken before the end of the current piece
constexpr double kTurnEnd = -500;   // at the end of the current piece every branch is taken
constexpr double kFarthest = 100000;

bool samePoint(PlanPointD a, PlanPointD b) { return std::trunc(a.x - b.x) == 0 && std::trunc(a.y - b.y) == 0; }

double dist(PlanPointD a, PlanPointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The plan point in double precision, as the tracing computes.
PlanPointD at(PlanPoint p) { return {p.x, p.y}; }

double dirDeg(PlanPointD from, PlanPointD to)
{
    return Angle_Fold(std::atan2(to.y - from.y, to.x - from.x) / kDegToRad);
}

// Clockwise angle at X from the direction X→back to the direction X→p, in [-360, 0):
// -180 is straight on, larger values turn left.
double turnAt(PlanPointD X, PlanPointD back, PlanPointD p)
{
    double d = dirDeg(X, p) - dirDeg(X, back);
    while (d >= 0)
        d -= 360;
    while (d < -360)
        d += 360;
    return d;
}

// The part of e from a to b; an arc keeps its circle, its sense follows the sign source.
LineArc piece(const LineArc& e, PlanPointD a, PlanPointD b, float signSource)
{
    LineArc o;
    o = Element_FromEnds(LineArc{e.x1, e.y1, e.R, e.x2, signSource}, {float(a.x), float(a.y)},
                         {float(b.x), float(b.y)});
    return o;
}

LineArc piece(const LineArc& e, PlanPointD a, PlanPointD b) { return piece(e, a, b, e.y2); }

bool crossNearest(const LineArc& a, const LineArc& b, PlanPointD ref, PlanPointD& X)
{
    int16_t count = 0;
    float qx = 0, qy = 0;
    if (const auto nearest = Element_Cross_Nearest(1, {float(ref.x), float(ref.y)}, a, b)) {
        qx = nearest->x;
        qy = nearest->y;
        count = 1;
    } else {
        count = 0;
    }
    if (count <= 0)
        return false;
    X = {qx, qy};
    return true;
}

// Distance of S from the start of c along c's course when S lies on c (1 mm), running the way
// the first piece runs through S; negative otherwise.
double alongTo(const LineArc& c, const LineArc& first, PlanPointD S)
{
    const PlanPointD cs = at(LineArc_Start(c)), ce = at(LineArc_End(c));
    if (c.R == 0 && first.R == 0) {
        const double dx = ce.x - cs.x, dy = ce.y - cs.y, len = std::hypot(dx, dy);
        const double fx = first.x2 - first.x1, fy = first.y2 - first.y1, flen = std::hypot(fx, fy);
        if (len < 1 || flen < 1)
            return -1;
        if (std::fabs(dx * fy - dy * fx) / (len * flen) > 1e-4 || dx * fx + dy * fy <= 0)
            return -1;
        const double t = ((S.x - cs.x) * dx + (S.y - cs.y) * dy) / len;
        const double off = std::fabs((S.x - cs.x) * dy - (S.y - cs.y) * dx) / len;
        if (off >= 1 || t < -1 || t > len + 1)
            return -1;
        return std::max(0.0, t);
    }
    if (c.R > 0 && first.R > 0) {
        if (std::fabs(c.x1 - first.x1) >= 1 || std::fabs(c.y1 - first.y1) >= 1 || std::fabs(c.R - first.R) >= 1)
            return -1;
        if ((c.y2 > 0) != (first.y2 > 0))
            return -1;
        if (std::fabs(std::hypot(S.x - c.x1, S.y - c.y1) - c.R) >= 1)
            return -1;
        const double a = Arc_AngleAlong(dirDeg({c.x1, c.y1}, S), c.x2, c.y2);
        const double slack = 1 / c.R / kDegToRad;   // 1 mm along the arc
        if (a > std::fabs(c.y2) + slack && a < 360 - slack)
            return -1;
        return dist(cs, S);
    }
    return -1;
}

struct Candidate {
    PlanPointD X;
    int k = 0;
    double distance = 0;
    double turn = 0;
    LineArc branch;
    bool lost = false;
};

// Offers the branch at X: among branches at one point the sharpest left turn wins, of equal turns
// the one listed first. A branch that lost can never be chosen, however near its point is.
void offer(std::vector<Candidate>& list, const Candidate& c)
{
    for (Candidate& m : list) {
        if (m.lost || !samePoint(at(LineArc_Start(m.branch)), c.X))
            continue;
        if (c.turn > m.turn)
            m.lost = true;
        else
            return;
    }
    list.push_back(c);
}

// The start element turned so that it runs towards larger x at S (the click above lies on its left).
LineArc orientAt(LineArc e, PlanPointD S)
{
    double dx;
    if (e.R == 0) {
        dx = double(e.x2) - e.x1;
    } else {
        const double th = std::atan2(S.y - e.y1, S.x - e.x1);
        dx = -std::sin(th) * (e.y2 < 0 ? -1 : 1);
    }
    if (dx < 0)
        e = Element_Reverse(e);
    return e;
}

} // namespace

void Element_Crossings_Collect(int16_t mode, const LineArc& e, const std::vector<LineArc>& elements,
                               std::vector<float>& xs, std::vector<float>& ys)
{
    xs.clear();
    ys.clear();
    auto add = [&](double x, double y) {
        for (size_t i = 0; i < xs.size(); ++i)
            if (samePoint({x, y}, {xs[i], ys[i]}))
                return;
        xs.push_back(float(x));
        ys.push_back(float(y));
    };
    for (const LineArc& k : elements) {
        int16_t count = 0;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        const auto crossings2 = Element_Intersect_D(mode, e, k);
        count = crossings2.count;
        X1 = crossings2.first.x;
        Y1 = crossings2.first.y;
        X2 = crossings2.second.x;
        Y2 = crossings2.second.y;
        if (count >= 1)
            add(X1, Y1);
        if (count >= 2)
            add(X2, Y2);
    }
}

PlanEnds Element_PieceEnds_AtPoint(PlanPoint at, const std::vector<float>& xs, const std::vector<float>& ys,
                                   const LineArc& e)
{
    const float x = at.x, y = at.y;
    const int n = int(std::min(xs.size(), ys.size()));
    if (e.R == 0) {
        vb::Array1<float> X(std::max(n, 1)), Y(std::max(n, 1));
        for (int i = 0; i < n; ++i) {
            X(i + 1) = xs[size_t(i)];
            Y(i + 1) = ys[size_t(i)];
        }
        return Points_NearestEachSide({x, y}, int16_t(n), X, Y);
    }
    if (e.R < 0 || n == 0)
        return PlanEnds{};
    double best = 1000, worst = -1000;
    PlanPointD q1, q2;
    for (int i = 0; i < n; ++i) {
        double w = 0;
        const auto angles = Arc_FromCentre2Points(e, {x, y}, {xs[size_t(i)], ys[size_t(i)]});
        w = angles.sweep;
        const double size = std::fabs(w);
        if (size < best) {
            best = size;
            q1 = {xs[size_t(i)], ys[size_t(i)]};
        }
        if (size > worst) {
            worst = size;
            q2 = {xs[size_t(i)], ys[size_t(i)]};
        }
    }
    double s = 0, w = 0;
    const auto angles2 = Arc_FromCentre2Points(e, {q2.x, q2.y}, {q1.x, q1.y});
    s = angles2.start;
    w = angles2.sweep;
    return ArcEnds_FromCentre(LineArc{e.x1, e.y1, e.R, float(s), float(w)});
}

namespace {

// The element under the click: the nearest crossing of the ray straight down, ties left to the
// exchange sort. Its crossing and 1-based index; none when the ray meets nothing.
struct StartHit {
    PlanPointD X;
    int k = 0;
};
std::optional<StartHit> startElement(float px, float py, const std::vector<LineArc>& elements)
{
    const int n = int(elements.size());
    const PlanPointD click{px, py};
    const LineArc ray{px, py, 0, px, py - kTraceRayLength};
    struct Hit {
        PlanPointD X;
        int k;
        float d;
    };
    std::vector<Hit> hits;
    for (int k = 1; k <= n; ++k) {
        PlanPointD X;
        if (crossNearest(ray, elements[size_t(k - 1)], click, X)) {
            float d = Dist({px, py}, {float(X.x), float(X.y)});
            hits.push_back({X, k, d});
        }
    }
    if (hits.empty())
        return std::nullopt;
    for (size_t i = 0; i + 1 < hits.size(); ++i)
        for (size_t j = i + 1; j < hits.size(); ++j)
            if (hits[j].d < hits[i].d)
                std::swap(hits[i], hits[j]);
    return StartHit{hits[0].X, hits[0].k};
}

// The branches the walk may take from the current piece C: at each element's nearest crossing with
// C (not C's start), the element's part turning most to the left, offered as offer() rules.
std::vector<Candidate> branchesOf(const LineArc& C, const std::vector<LineArc>& elements)
{
    const int n = int(elements.size());
    const PlanPointD Cs = at(LineArc_Start(C)), Ce = at(LineArc_End(C));
    std::vector<Candidate> list;
    for (int k = 1; k <= n; ++k) {
        const LineArc& el = elements[size_t(k - 1)];
        PlanPointD X;
        if (!crossNearest(C, el, Ce, X) || samePoint(X, Cs))
            continue;
        const double threshold = samePoint(X, Ce) ? kTurnEnd : kTurnMid;
        const PlanPointD Es = at(LineArc_Start(el)), Ee = at(LineArc_End(el));
        const double tS = turnAt(X, Cs, Es), tE = turnAt(X, Cs, Ee);
        Candidate c;
        c.X = X;
        c.k = k;
        c.distance = dist(Cs, X);
        bool toStart;
        if (samePoint(X, Es)) {
            toStart = false;
        } else if (samePoint(X, Ee)) {
            toStart = true;
        } else if (tS > tE) {
            toStart = true;
        } else if (tE > tS) {
            toStart = false;
        } else {
            continue;
        }
        c.turn = toStart ? tS : tE;
        if (!(c.turn > threshold))
            continue;
        c.branch = toStart ? piece(el, X, Es, -el.y2) : piece(el, X, Ee);
        offer(list, c);
    }
    return list;
}

// The nearest branch that did not lose; nullptr when none.
const Candidate* nearestBranch(const std::vector<Candidate>& list)
{
    const Candidate* chosen = nullptr;
    double nearest = kFarthest;
    for (const Candidate& c : list)
        if (!c.lost && c.distance < nearest) {
            nearest = c.distance;
            chosen = &c;
        }
    return chosen;
}

// Each piece walked cut at its crossings with its neighbours.
std::vector<LineArc> piecesCut(const std::vector<LineArc>& traced)
{
    const size_t m = traced.size();
    std::vector<LineArc> pieces = traced;
    for (size_t j = 0; j < m; ++j) {
        const LineArc& a = traced[j];
        const LineArc& b = traced[(j + 1) % m];
        const LineArc& before = traced[(j + m - 1) % m];
        PlanPointD from = at(LineArc_Start(a)), to = at(LineArc_End(a));
        PlanPointD X;
        if (m > 1 && crossNearest(a, b, to, X))
            to = X;
        if (m > 1 && crossNearest(before, a, at(LineArc_End(before)), X))
            from = X;
        pieces[j] = piece(a, from, to);
    }
    return pieces;
}

// The inner point of the walked outline (into r) and its area in m².
float innerPointAndArea(RegionTraceResult& r)
{
    const size_t m = r.traced.size();
    vb::Array2<float> X1(1, int(m)), Y1(1, int(m)), R(1, int(m)), X2(1, int(m)), Y2(1, int(m));
    for (size_t j = 0; j < m; ++j) {
        const LineArc& e = r.traced[j];
        X1(1, int(j + 1)) = e.x1;
        Y1(1, int(j + 1)) = e.y1;
        R(1, int(j + 1)) = e.R;
        X2(1, int(j + 1)) = e.x2;
        Y2(1, int(j + 1)) = e.y2;
    }
    const auto inner2 = ArcPolygon_InnerPoint(1, int16_t(m), X1, Y1, R, X2, Y2);
    r.innerX = inner2.x;
    r.innerY = inner2.y;
    r.innerSet = true;
    return ArcPolygon_Area(1, int16_t(m), X1, Y1, R, X2, Y2);
}

} // namespace

RegionTraceResult Region_Trace(float px, float py, const std::vector<LineArc>& elements, const TraceDrawHook& draw)
{
    RegionTraceResult r;
    auto paint = [&](const LineArc& e, int32_t colour) {
        if (draw)
            draw(e, colour);
    };
    auto fail = [&](TraceFailure why) {
        r.failure = why;
        for (const LineArc& e : r.traced)
            paint(e, kBlack);
        r.pieces.clear();
        return r;
    };

    const std::optional<StartHit> hit = startElement(px, py, elements);
    if (!hit)
        return fail(TraceFailure::NoElement);
    const PlanPointD S = hit->X;
    r.startElement = hit->k;
    // Always a listed element: one lying on the origin and the x axis is as real as any other.
    const LineArc& E0 = elements[size_t(r.startElement - 1)];

    try {
        // The first piece runs from S to the end of the start element, like every later piece from
        // its crossing to its element's end, so a stub or a joint on it is judged as anywhere else.
        const LineArc E = orientAt(E0, S);
        const PlanPointD Eend = at(LineArc_End(E));
        if (samePoint(S, Eend))
            return fail(TraceFailure::DeadEnd);
        std::vector<LineArc>& P = r.traced;
        P.push_back(piece(E, S, Eend));
        paint(P.back(), kBlue);

        for (;;) {
            const size_t i = P.size();
            const LineArc C = P.back();
            const PlanPointD Cs = at(LineArc_Start(C));
            paint(C, kRed);
            const std::vector<Candidate> list = branchesOf(C, elements);
            const Candidate* chosen = nearestBranch(list);

            // Back on the start element's course: the region closes at S unless a branch comes first.
            if (i >= 2) {
                const double dS = alongTo(C, P.front(), S);
                if (dS >= 0 && (chosen == nullptr || dS <= chosen->distance)) {
                    paint(C, kBlack);
                    const LineArc first = P.front();
                    P.front() = piece(first, Cs, at(LineArc_End(first)));
                    P.pop_back();
                    paint(P.front(), kBlue);
                    break;
                }
            }
            if (chosen == nullptr)
                return fail(TraceFailure::DeadEnd);
            paint(C, kBlack);
            P.back() = piece(C, Cs, chosen->X);
            paint(P.back(), kBlue);
            if (int(i) > kTracePiecesMax)
                return fail(TraceFailure::TooManyPieces);
            P.push_back(chosen->branch);
        }

        r.pieces = piecesCut(r.traced);
        const float area = innerPointAndArea(r);
        if (!(std::trunc(double(area) * 10) > 0))
            return fail(TraceFailure::TooSmall);
    } catch (const vb::Error&) {
        // A region beyond the working lists of the outline measures.
        return fail(TraceFailure::TooManyPieces);
    }
    return r;
}

} // namespace qrt95
