/*
 * Fits the ends of newly built working strip footings to existing strips, columns, footings, other
 * beams and each other, then commits them to the floor. The passes run in a fixed order over
 * f.WkCft and share one state: the start and end codes of a strip, where 0 means the end is still
 * free. Most passes take up free ends only and mark what they settle, so an earlier pass has
 * priority over a later one. The two trimming passes cut side lines whatever the code says.
 * Positions are measured from the beam's centre line or the working axis, which no pass moves,
 * while the changes go into the two side lines.
 */
#include "plan/foundation/model/kiso_joints.h"

#include "plan/foundation/model/kiso_strips.h"
#include "plan/foundation/model/kiso_trim.h"
#include "shared/model/elements/footing_corners.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plan {

namespace {

constexpr float kPi = 3.1415927f;

// Truncation works toward zero on both signs, so differences of 0.9 and -0.9 count as the same
// point and a difference of 1.0 does not.
bool samePoint(qrt95::PlanPoint a, qrt95::PlanPoint b) { return std::trunc(a.x - b.x) == 0 && std::trunc(a.y - b.y) == 0; }

// Mode 1 is used below where the crossing has to lie on the lines as drawn or lengthened, mode 0
// where the lines may have to be carried on to meet. x is overwritten even when there is no
// crossing, so read it only after a true result.
bool cross(qrt95::PlanPoint g, int16_t mode, const LineArc& a, const LineArc& b, qrt95::PlanPoint& x)
{
    int16_t n = 0;
    x = {};
    const auto cross2 = qrt95::Element_Intersect({g.x, g.y}, mode, a, b);
    n = cross2.count;
    x.x = cross2.at.x;
    x.y = cross2.at.y;
    return n > 0;
}

// The edge goes in with radius 0, so its own R is ignored and its four values are read as the two
// end points of a straight line.
bool onEdge(qrt95::PlanPoint p, const LineArc& e)
{
    return qrt95::Point_OnElement_Check({p.x, p.y}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
}

// Turns a length along an arc into degrees: 2000 on a radius of 10000 gives about 11.46. R must
// not be 0, so call it only in the arc branches. An arc LineArc holds its centre in x1, y1, its
// start angle in x2 and its signed sweep in y2.
float arcDeg(float len, float R) { return len / (2 * R * kPi) * 360; }
// Gives the turning direction of a sweep. A sweep of 0 gives 0, so such an arc is not lengthened
// by a step multiplied with it.
float sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Corrects by one turn at most, which is enough for a start angle changed by less than 360: 370
// becomes 10, -5 becomes 355, and exactly 360 becomes 0.
float once360(float a)
{
    if (a >= 360)
        return a - 360;
    if (a < 0)
        return a + 360;
    return a;
}

// The straight side point of an end: start (x1, y1) or finish (x2, y2).
void setPoint(LineArc& side, bool atStart, qrt95::PlanPoint p)
{
    (atStart ? side.x1 : side.x2) = p.x;
    (atStart ? side.y1 : side.y2) = p.y;
}

// Returns a reference, so the same call tests an end and marks it. 0 is a free end, 1 one joined
// to an existing strip or run through a column, 2 a corner between two strips, and 3 one cut at a
// footing or a beam side. StripSides_FitEarlier counts up from whatever is there.
int16_t& codeOf(WkCftRec& s, bool atStart) { return atStart ? s.CftStartCode : s.CftEndCode; }

// The beam a working strip was built under (its name, centre line and side lines); none for a
// wall strip.
const qrt95::BeamRec* StripFooting_SourceLines(const KisoFloor& f, const WkCftRec& s)
{
    // CftSrc is 1-based; a value outside the beam list gives a null pointer, which callers must
    // test. The pointer goes into f.Bem, so it stays good when a pass replaces f.WkCft.
    return s.CftSrc >= 1 && s.CftSrc <= f.BemCount() ? &f.Bem[size_t(s.CftSrc - 1)] : nullptr;
}

// The line a strip was built along: its beam's centre line, or the wall piece (the working axis).
bool sourceLine(const KisoFloor& f, const WkCftRec& s, bool beams, LineArc& L)
{
    // A wall strip cannot fail here. A beam strip without a source beam returns false and leaves L
    // untouched, and the callers then pass over the strip.
    if (!beams) {
        L = s.CftAxis;
        return true;
    }
    const qrt95::BeamRec* b = StripFooting_SourceLines(f, s);
    if (b)
        L = b->Sin;
    return b != nullptr;
}

// The first ordinary column with an edge through the point (1-based; 0 none).
int columnAt(const KisoFloor& f, qrt95::PlanPoint p) { return Column_AtPoint(f, p.x, p.y); }

// g is 1-based and must not be 0, so test the result of columnAt first.
const std::vector<LineArc>& columnEdges(const KisoFloor& f, int g) { return f.Clm[size_t(g - 1)].rec.Edges; }

// The side and axis arrays of the working strips for the shared corner routines.
struct WorkArrays {
    // Copies of the strips in 1-based parallel arrays. They do not follow later changes to the
    // strips: whoever cuts a side and goes on using the arrays has to call put again.
    qrt95::TwoSidedArrays sides;
    vb::Array1<float> x1, y1, R, x2, y2;   // axes

    explicit WorkArrays(const std::vector<WkCftRec>& w)
    {
        // At least one element is dimensioned even for an empty list; sides.count still holds the
        // true number of strips.
        const int n = std::max<int>(1, int(w.size()));
        for (auto* a : {&sides.ax1, &sides.ay1, &sides.aR, &sides.ax2, &sides.ay2, &sides.bx1, &sides.by1, &sides.bR,
                        &sides.bx2, &sides.by2, &x1, &y1, &R, &x2, &y2})
            a->ReDim(n);
        sides.count = int16_t(w.size());
        for (int i = 1; i <= int(w.size()); ++i)
            put(i, w[size_t(i - 1)]);
    }
    void put(int i, const WkCftRec& s)
    {
        const LineArc& a = s.CftS1;
        const LineArc& b = s.CftS2;
        sides.ax1(i) = a.x1, sides.ay1(i) = a.y1, sides.aR(i) = a.R, sides.ax2(i) = a.x2, sides.ay2(i) = a.y2;
        sides.bx1(i) = b.x1, sides.by1(i) = b.y1, sides.bR(i) = b.R, sides.bx2(i) = b.x2, sides.by2(i) = b.y2;
        x1(i) = s.CftAxis.x1, y1(i) = s.CftAxis.y1, R(i) = s.CftAxis.R, x2(i) = s.CftAxis.x2, y2(i) = s.CftAxis.y2;
    }
    void get(int i, WkCftRec& s) const
    {
        s.CftS1 = {sides.ax1(i), sides.ay1(i), sides.aR(i), sides.ax2(i), sides.ay2(i)};
        s.CftS2 = {sides.bx1(i), sides.by1(i), sides.bR(i), sides.bx2(i), sides.by2(i)};
    }
    // Refers to this object's own arrays, so the object must outlive the call that uses the
    // result.
    qrt95::ElementListRef axis() const { return {x1, y1, R, x2, y2}; }
};

// The corner of ends (i, atStartI) and (k, atStartK) placed by the pairing code (Footing_Corner_Type):
// P1 and P2 onto the side lines the code names (straight strips), the side arcs re-fitted (arc
// strips: Footing_Shape1, Footing_Shape2, Footing_Shape4 by the ends that move). False, changing
// nothing, when a code names a corner that was not found.
bool placeCorner(std::vector<WkCftRec>& w, int i, bool atStartI, int k, bool atStartK, qrt95::PlanPoint M)
{
    // The corners are computed from the strips as they stand on entry, so any shift of the ends
    // toward M has to be made before this call.
    WorkArrays arr(w);
    const qrt95::StripJointCorners j = qrt95::StripFooting_JointCorners(M.x, M.y, int16_t(i), int16_t(k), arr.sides.ref());
    const double p1x = j.P1x, p1y = j.P1y, p2x = j.P2x, p2y = j.P2y;
    const QString& code = j.Code;
    if (code.isEmpty())
        return true;   // sides in line or on one circle: the ends meet as they are
    // Both corners are needed. This test comes before the first write, so a missing corner leaves
    // the strips untouched.
    if (!qrt95::Point_IsSet(p1x, p1y) || !qrt95::Point_IsSet(p2x, p2y))
        return false;
    WkCftRec& si = w[size_t(i - 1)];
    WkCftRec& sk = w[size_t(k - 1)];
    // The first character tells which side of strip i takes P1, the second which side of strip k;
    // the other side of each takes P2. With "12", P1 joins side 1 of i to side 2 of k, and P2
    // joins side 2 of i to side 1 of k.
    const bool i1 = code.at(0) == QLatin1Char('1'), k1 = code.at(1) == QLatin1Char('1');
    LineArc& ai = i1 ? si.CftS1 : si.CftS2;
    LineArc& bi = i1 ? si.CftS2 : si.CftS1;
    LineArc& ak = k1 ? sk.CftS1 : sk.CftS2;
    LineArc& bk = k1 ? sk.CftS2 : sk.CftS1;
    const qrt95::PlanPoint P1{float(p1x), float(p1y)}, P2{float(p2x), float(p2y)};
    // A straight strip takes the corner points directly as its end. An arc stores angles there, so
    // it is left to the fitting routine below.
    if (si.CftAxis.R == 0) {
        setPoint(ai, atStartI, P1);
        setPoint(bi, atStartI, P2);
    }
    if (sk.CftAxis.R == 0) {
        setPoint(ak, atStartK, P1);
        setPoint(bk, atStartK, P2);
    }
    if (si.CftAxis.R > 0 || sk.CftAxis.R > 0) {
        // The routine is chosen by the ends that meet, i first: SE is the start of i with the end
        // of k. It gets references to x2, y2 of the four sides, which are angles on an arc but the
        // end point on a straight strip, so the straight ends have to be set before it runs.
        auto fit = atStartI ? (atStartK ? qrt95::StripFooting_ArcFit_SS : qrt95::StripFooting_ArcFit_SE)
                            : (atStartK ? qrt95::StripFooting_ArcFit_ES : qrt95::StripFooting_ArcFit_EE);
        fit(int16_t(i), int16_t(k), p1x, p1y, p2x, p2y, {ai.x2, ai.y2}, {bi.x2, bi.y2}, {ak.x2, ak.y2},
            {bk.x2, bk.y2}, arr.axis());
    }
    // A strip erased by the fitting also counts as failure. By now w has been changed, which is
    // why callers pass a trial copy and drop it on false.
    return !WorkStrip_IsErased(si) && !WorkStrip_IsErased(sk);
}

// The opposite of samePoint: true from a difference of 1 in x or y upward.
bool movedMm(qrt95::PlanPoint a, qrt95::PlanPoint b) { return std::trunc(a.x - b.x) != 0 || std::trunc(a.y - b.y) != 0; }

} // namespace

// ---------------------------------------------------------------- 1: existing strip footings

void StripEnds_JoinExisting(KisoFloor& f)
{
    // The outlines are built once, before the loop, since this pass changes only working strips.
    // Both lists run in the order of f.Cft, so index j - 1 names the same strip in each.
    std::vector<std::array<LineArc, 4>> outlines;
    std::vector<qrt95::OutlineRow> rows;
    for (const CfKisoRec& c : f.Cft) {
        outlines.push_back(qrt95::StripFooting_Outline(c.CftS1, c.CftS2));
        rows.emplace_back(std::vector<LineArc>(outlines.back().begin(), outlines.back().end()));
    }
    for (WkCftRec& w : f.WkCft) {
        // Only the start code is tested, and a strip passed over here has neither end cut.
        if (w.CftStartCode != 0)
            continue;
        LineArc P = w.CftAxis;
        if (P.R == 0) {
            if (const auto extended = qrt95::Element_Extend(
                    qrt95::LineArc{w.CftAxis.x1, w.CftAxis.y1, 0, w.CftAxis.x2, w.CftAxis.y2}, -100))
                P = *extended;
        } else {
            // Draws the arc in by a length of 100 at both ends: the start angle moves along the
            // sweep and the sweep loses twice that step. With R = 1000 the step is about 5.73
            // degrees, so a sweep of 90 becomes about 78.54.
            const float a = arcDeg(100, P.R) * sgn(P.y2);
            P.x2 += a;
            P.y2 -= 2 * a;
        }
        // S and E are the ends of the adjusted axis P and serve as probes; the side ends are read
        // from the unadjusted sides.
        const qrt95::PlanPoint S = qrt95::LineArc_Start(P), E = qrt95::LineArc_End(P);
        qrt95::PlanPoint s1s = qrt95::LineArc_Start(w.CftS1), s1e = qrt95::LineArc_End(w.CftS1), s2s = qrt95::LineArc_Start(w.CftS2), s2e = qrt95::LineArc_End(w.CftS2);
        auto cut = [&](qrt95::PlanPoint probe, qrt95::PlanPoint& side1, qrt95::PlanPoint& side2, int16_t& code) {
            // The first existing strip that holds the probe is taken; further ones over the same
            // point are not looked at. With none, the end stays free.
            int k = 0;
            for (int j = 1; j <= f.CftCount() && k == 0; ++j) {
                const qrt95::OutlineRow& row = rows[size_t(j - 1)];
                const bool in = qrt95::Point_InPolygon(probe, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
                if (in == 1)
                    k = j;
            }
            if (k == 0)
                return;
            for (const LineArc& edge : outlines[size_t(k - 1)]) {
                qrt95::PlanPoint x;
                // The axis chooses the edge, and both sides are then cut on that same edge, so the
                // end does not get its two corners from different edges. If the axis crosses no
                // edge, nothing is cut and the code stays 0.
                if (!cross(probe, 1, P, edge, x))
                    continue;
                // A side that misses the chosen edge keeps its old end, but the end is still
                // marked as joined.
                if (cross(probe, 1, w.CftS1, edge, x))
                    side1 = x;
                if (cross(probe, 1, w.CftS2, edge, x))
                    side2 = x;
                code = 1;
                break;
            }
        };
        cut(S, s1s, s2s, w.CftStartCode);
        cut(E, s1e, s2e, w.CftEndCode);
        // The cuts only changed local points. Each side is rebuilt from its two points here, after
        // both ends are known, so an arc gets start angle and sweep together.
        for (auto [side, s, e] : {std::tuple{&w.CftS1, s1s, s1e}, std::tuple{&w.CftS2, s2s, s2e}}) {
            LineArc r;
            r = qrt95::Element_FromEnds(*side, s, e);
            *side = r;
        }
    }
}

// ---------------------------------------------------------------- 3: in line through a column

void BeamStrip_ThroughColumn(KisoFloor& f)
{
    const int n = f.WkCftCount();
    for (int i = 1; i <= n; ++i) {
        WkCftRec& w = f.WkCft[size_t(i - 1)];
        const qrt95::BeamRec* bi = StripFooting_SourceLines(f, w);
        if (!bi)
            continue;
        // The beam's line is used rather than the strip's sides, which may already have been moved
        // by this pass.
        const LineArc CL = bi->Sin;
        const qrt95::PlanPoint S = qrt95::LineArc_Start(CL), E = qrt95::LineArc_End(CL);
        for (const bool atStart : {false, true}) {
            if (codeOf(w, atStart) != 0)
                continue;
            // B is the end being treated and A the far one, so A to B points out of the strip.
            const qrt95::PlanPoint A = atStart ? E : S, B = atStart ? S : E;
            const int g = columnAt(f, B);
            if (g == 0)
                continue;
            const auto& edges = columnEdges(f, g);
            float ai = qrt95::Seg_Angle({A.x, A.y}, {B.x, B.y});
            bool partner = false;
            // Looks for another beam strip of the same kind, straight or arc, with an end on an
            // edge of this column. Codes are not consulted, so a strip already extended still
            // counts as partner when the other one has its turn.
            for (int j = 1; j <= n && !partner; ++j) {
                const qrt95::BeamRec* bj = j == i ? nullptr : StripFooting_SourceLines(f, f.WkCft[size_t(j - 1)]);
                if (!bj || (CL.R == 0) != (bj->Sin.R == 0))
                    continue;
                const qrt95::PlanPoint Sj = qrt95::LineArc_Start(bj->Sin), Ej = qrt95::LineArc_End(bj->Sin);
                for (const LineArc& e : edges) {
                    if (!onEdge(Sj, e) && !onEdge(Ej, e))
                        continue;
                    if (CL.R == 0) {
                        float aj = qrt95::Seg_Angle({Ej.x, Ej.y}, {Sj.x, Sj.y});
                        // Parallel within one degree, running the same way or opposite: 0 against
                        // 180.4 leaves 0.4, which truncates to 0.
                        partner = std::trunc(ai - aj) == 0 || std::trunc(std::fabs(ai - aj) - 180) == 0;
                    } else {
                        // Arcs count as continuing each other when their centres agree to less
                        // than 1 in x and y; the radii are not compared.
                        partner = std::trunc(CL.x1 - bj->Sin.x1) == 0 && std::trunc(CL.y1 - bj->Sin.y1) == 0;
                    }
                    if (partner)
                        break;
                }
            }
            if (!partner)
                continue;
            std::vector<qrt95::PlanPoint> hits;
            LineArc probe;
            qrt95::PlanPoint ref = B;
            if (CL.R == 0) {
                float vx = 0, vy = 0;
                const auto v2 = qrt95::Unit_Vector(A, B, 2000);
                vx = v2.x;
                vy = v2.y;
                // The probe is carried 2000 beyond B so that it can reach the far face of the
                // column.
                probe = {E.x, E.y, 0, B.x + vx, B.y + vy};
                ref = {B.x + vx, B.y + vy};
            } else {
                const float t = arcDeg(2000, CL.R);
                const float sweep = CL.y2 + sgn(CL.y2) * t;
                // At the start the arc is run backward from its end angle and past its start. With
                // start 30, sweep 60 and t = 11.46, the probe begins at 90 and sweeps -71.46, to
                // 18.54.
                probe = atStart ? LineArc{CL.x1, CL.y1, CL.R, once360(CL.x2 + CL.y2), -sweep}
                                : LineArc{CL.x1, CL.y1, CL.R, CL.x2, sweep};
            }
            for (const LineArc& e : edges) {
                qrt95::PlanPoint x;
                if (cross(ref, 1, probe, e, x))
                    hits.push_back(x);
                if (hits.size() == 2)
                    break;
            }
            // With fewer than two faces crossed there is no middle to go to, and the end stays
            // free for the later passes.
            if (hits.size() < 2)
                continue;
            // The middle of the column along the line. With faces at x = 4000 and 4600 and B at
            // 4000, M is at 4300 and both sides grow by 300.
            const qrt95::PlanPoint M{(hits[0].x + hits[1].x) / 2, (hits[0].y + hits[1].y) / 2};
            if (CL.R == 0) {
                const float dx = M.x - B.x, dy = M.y - B.y;
                // An end already in the middle is not marked, so later passes may still take it.
                if (dx == 0 && dy == 0)
                    continue;
                for (LineArc* side : {&w.CftS1, &w.CftS2}) {
                    (atStart ? side->x1 : side->x2) += dx;
                    (atStart ? side->y1 : side->y2) += dy;
                }
            } else {
                float dA = 0;
                const auto angles = qrt95::Arc_FromCentre2Points(qrt95::LineArc{CL.x1, CL.y1, CL.R, probe.x2, probe.y2},
                                                                 {B.x, B.y}, {M.x, M.y});
                dA = angles.sweep;
                if (dA == 0)
                    continue;
                for (LineArc* side : {&w.CftS1, &w.CftS2}) {
                    if (atStart) {
                        // Moving the start of an arc must leave its end where it is, so the sweep
                        // loses what the start angle gains. With dA = -5, start 30 and sweep 60
                        // become 25 and 65, and the end stays at 90.
                        side->x2 = once360(side->x2 + dA);
                        side->y2 -= dA;
                    } else {
                        side->y2 += dA;
                    }
                }
            }
            codeOf(w, atStart) = 1;
        }
    }
}

// ---------------------------------------------------------------- 4: corner at a column

void BeamStrip_JoinAtColumn(KisoFloor& f)
{
    const int n = f.WkCftCount();
    // Starts are treated before ends, and for each the partners' starts before their ends. This
    // order decides who is joined when more than two beams reach one column.
    for (const bool endsAtStart : {true, false}) {
        for (int i = 1; i <= n; ++i) {
            WkCftRec& wi = f.WkCft[size_t(i - 1)];
            const qrt95::BeamRec* bi = StripFooting_SourceLines(f, wi);
            // Only straight beams are joined here; arcs are left to StripEnds_JoinCorners, which
            // can fit them.
            if (!bi || bi->Sin.R != 0 || codeOf(wi, endsAtStart) != 0)
                continue;
            const qrt95::PlanPoint Pi = endsAtStart ? qrt95::LineArc_Start(bi->Sin) : qrt95::LineArc_End(bi->Sin);
            const int g = columnAt(f, Pi);
            if (g == 0)
                continue;
            const auto& edges = columnEdges(f, g);
            bool joined = false;
            for (const bool partnerAtStart : {true, false}) {
                for (int j = 1; j <= n && !joined; ++j) {
                    if (j == i)
                        continue;
                    WkCftRec& wj = f.WkCft[size_t(j - 1)];
                    const qrt95::BeamRec* bj = StripFooting_SourceLines(f, wj);
                    if (!bj || bj->Sin.R != 0 || codeOf(wj, partnerAtStart) != 0)
                        continue;
                    const qrt95::PlanPoint Pj = partnerAtStart ? qrt95::LineArc_Start(bj->Sin) : qrt95::LineArc_End(bj->Sin);
                    // The partner's end has to lie on an edge of the very column found for Pi.
                    if (std::none_of(edges.begin(), edges.end(), [&](const LineArc& e) { return onEdge(Pj, e); }))
                        continue;
                    qrt95::PlanPoint X;
                    // The centre lines are crossed as carriers, because both beams stop at the
                    // column's faces and need not reach each other.
                    if (!cross(Pj, 0, bi->Sin, bj->Sin, X))
                        continue;   // in line: no corner to carry the ends to
                    // Worked out on a copy of the whole list, so a corner that cannot be placed
                    // leaves the floor unchanged and the next partner is tried.
                    std::vector<WkCftRec> trial = f.WkCft;
                    for (auto [s, P, atStart] : {std::tuple{&trial[size_t(i - 1)], Pi, endsAtStart},
                                                 std::tuple{&trial[size_t(j - 1)], Pj, partnerAtStart}}) {
                        // X lies on both centre lines, so each shift runs along its own beam. A
                        // beam on y = 0 ending at x = 700 and one on x = 1000 ending at y = 300
                        // meet at (1000, 0), and each is lengthened by 300 before the corner is
                        // placed.
                        const float dx = X.x - P.x, dy = X.y - P.y;
                        for (LineArc* side : {&s->CftS1, &s->CftS2}) {
                            (atStart ? side->x1 : side->x2) += dx;
                            (atStart ? side->y1 : side->y2) += dy;
                        }
                    }
                    if (!placeCorner(trial, i, endsAtStart, j, partnerAtStart, X))
                        continue;
                    codeOf(trial[size_t(i - 1)], endsAtStart) = 2;
                    codeOf(trial[size_t(j - 1)], partnerAtStart) = 2;
                    // The assignment invalidates wi and wj. Setting joined ends both partner loops
                    // before either is read again.
                    f.WkCft = std::move(trial);
                    joined = true;
                }
                if (joined)
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------- 5: axes ending at one point

void StripEnds_JoinCorners(KisoFloor& f)
{
    const int n = f.WkCftCount();
    auto join = [&](int i, bool atStartI, int k, bool atStartK) {
        const WkCftRec& wi = f.WkCft[size_t(i - 1)];
        // M is copied out before the list can be replaced. The axes of both ends agree to less
        // than 1 there, so either would do as the corner point.
        const qrt95::PlanPoint M = atStartI ? qrt95::LineArc_Start(wi.CftAxis) : qrt95::LineArc_End(wi.CftAxis);
        std::vector<WkCftRec> trial = f.WkCft;
        // On failure both codes stay 0 and the ends remain open to the later passes.
        if (!placeCorner(trial, i, atStartI, k, atStartK, M))
            return false;
        codeOf(trial[size_t(i - 1)], atStartI) = 2;
        codeOf(trial[size_t(k - 1)], atStartK) = 2;
        f.WkCft = std::move(trial);
        return true;
    };
    for (int i = 1; i <= n; ++i) {
        if (f.WkCft[size_t(i - 1)].CftStartCode != 0)
            continue;
        const qrt95::PlanPoint Si = qrt95::LineArc_Start(f.WkCft[size_t(i - 1)].CftAxis);
        bool done = false;
        for (const bool partnerAtStart : {true, false}) {
            for (int k = 1; k <= n && !done; ++k) {
                const WkCftRec& wk = f.WkCft[size_t(k - 1)];
                if (k == i || codeOf(f.WkCft[size_t(k - 1)], partnerAtStart) != 0)
                    continue;
                // The first partner found settles the search even when its corner could not be
                // placed: "|| true" stops further attempts, unlike the column pass, which goes on
                // to the next partner. It also ends the loop before wk, possibly invalid after
                // join, is used again.
                if (samePoint(Si, partnerAtStart ? qrt95::LineArc_Start(wk.CftAxis) : qrt95::LineArc_End(wk.CftAxis)))
                    done = join(i, true, k, partnerAtStart) || true;
            }
            if (done)
                break;
        }
    }
    // Only end against end is left to do, since the first loop has already tried the free starts
    // against both starts and ends.
    for (int i = 1; i <= n; ++i) {
        if (f.WkCft[size_t(i - 1)].CftEndCode != 0)
            continue;
        const qrt95::PlanPoint Ei = qrt95::LineArc_End(f.WkCft[size_t(i - 1)].CftAxis);
        for (int k = 1; k <= n; ++k) {
            const WkCftRec& wk = f.WkCft[size_t(k - 1)];
            if (k != i && wk.CftEndCode == 0 && samePoint(Ei, qrt95::LineArc_End(wk.CftAxis))) {
                join(i, false, k, false);
                // Leaves at the first match, joined or not; wk must not be read after join.
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- 6, 7: trimming

void StripEnds_CutAtFootings(KisoFloor& f)
{
    const std::vector<FootingShape> feet = Footing_Shapes(f, false);
    if (feet.empty())
        return;
    for (WkCftRec& w : f.WkCft) {
        for (LineArc* side : {&w.CftS1, &w.CftS2}) {
            // A side is cut only if exactly one piece remains. With no piece, or with several
            // because a footing interrupts the side, it is left whole.
            const std::vector<LineArc> pieces = Element_TrimByFootings(*side, feet);
            if (pieces.size() != 1)
                continue;
            const LineArc& q = pieces[0];
            const qrt95::PlanPoint qs = qrt95::LineArc_Start(q), qe = qrt95::LineArc_End(q);
            const qrt95::PlanPoint s = qrt95::LineArc_Start(*side), e = qrt95::LineArc_End(*side);
            // An end shifted by less than 1 in both directions counts as unmoved and keeps its
            // code. One moved side is enough to mark the end with 3, which replaces a 1 or 2 from
            // an earlier pass.
            const bool ms = movedMm(s, qs), me = movedMm(e, qe);
            if (ms)
                w.CftStartCode = 3;
            if (me)
                w.CftEndCode = 3;
            if (side->R == 0) {
                if (ms)
                    setPoint(*side, true, qs);
                if (me)
                    setPoint(*side, false, qe);
            } else if (ms || me) {
                // Start angle and sweep depend on each other, so an arc takes both even if only
                // one end moved.
                side->x2 = q.x2;
                side->y2 = q.y2;
            }
        }
    }
}

// Each side line of a later working strip cut back to its first piece outside the earlier ones:
// their crossings (Footing_Edges), then the piece (Footing_Beam_Fit).
void StripSides_FitEarlier(KisoFloor& f)
{
    const int n = f.WkCftCount();
    // The first strip is never cut here, so a single strip has nothing to be fitted to.
    if (n < 2)
        return;
    WorkArrays arr(f.WkCft);
    const qrt95::TwoSidedRef family = arr.sides.ref();
    for (int i = 2; i <= n; ++i) {
        WkCftRec& w = f.WkCft[size_t(i - 1)];
        for (LineArc* side : {&w.CftS1, &w.CftS2}) {
            int16_t count = 0;
            vb::Array1<float> X(256), Y(256);
            // Only strips 1 to i - 1 are tested, so of two overlapping strips the later one gives
            // way.
            qrt95::Element_OutlineCrossings(*side, int16_t(i - 1), family, count, X, Y);
            if (count == 0)
                continue;
            LineArc piece;
            int16_t sc = 0, ec = 0;
            if (!qrt95::Element_FirstFreePiece(*side, count, X, Y, int16_t(i - 1), family, piece, sc, ec))
                continue;   // wholly inside the earlier strips: the side is left as it was
            // Measures the move along the side, and less than 1 counts as none.
            auto alongMm = [&side](qrt95::PlanPoint a, qrt95::PlanPoint b) {
                if (side->R == 0) {
                    float d = qrt95::Dist(a, b);
                    return std::trunc(d / 1000 * 1000) != 0;
                }
                float sw = 0;
                const auto angles2 = qrt95::Arc_FromCentre2Points(
                    qrt95::LineArc{side->x1, side->y1, side->R, side->x2, 1}, {a.x, a.y}, {b.x, b.y});
                sw = angles2.sweep;
                // The shorter way round is taken, so a tiny step back is not read as nearly a full
                // turn: 359.9 degrees becomes 0.1, about 8.7 along a radius of 5000.
                const float turned = std::min(std::fabs(sw), 360 - std::fabs(sw));
                return std::trunc(turned * kPi / 180 * side->R) != 0;
            };
            // Counted up rather than set, so an end cut on both sides gains 2. Any value above 0
            // keeps the two passes that follow away from the end.
            if (alongMm(qrt95::LineArc_Start(*side), qrt95::LineArc_Start(piece)))
                ++w.CftStartCode;
            if (alongMm(qrt95::LineArc_End(*side), qrt95::LineArc_End(piece)))
                ++w.CftEndCode;
            *side = piece;
        }
        // Puts the cut sides back into the arrays that family refers to, so the next strips are
        // compared with this one as it now is.
        arr.put(i, w);
    }
}

// ---------------------------------------------------------------- 8: to another beam's side

void StripEnds_ToBeamSide(KisoFloor& f, bool beams)
{
    for (WkCftRec& w : f.WkCft) {
        LineArc L;
        if (!sourceLine(f, w, beams, L))
            continue;
        for (const bool atStart : {false, true}) {
            if (codeOf(w, atStart) != 0)
                continue;
            const qrt95::PlanPoint P = atStart ? qrt95::LineArc_Start(L) : qrt95::LineArc_End(L);
            const LineArc* T = nullptr;
            for (int j = 1; j <= f.BemCount() && !T; ++j) {
                // A beam strip's line belongs to its own beam, so that beam is left out. For wall
                // strips the index is not compared.
                if (beams && j == w.CftSrc)
                    continue;
                const qrt95::BeamRec& b = f.Bem[size_t(j - 1)];
                // Side A is tried before B and the first beam that fits is kept, so the list order
                // decides where several sides pass through P.
                if (qrt95::Point_OnElement_Check({P.x, P.y}, b.A)) {
                    T = &b.A;
                    break;
                }
                if (qrt95::Point_OnElement_Check({P.x, P.y}, b.B))
                    T = &b.B;
            }
            if (!T)
                continue;
            // Both sides are worked out on copies, because one may meet the beam and the other
            // not; the strip then keeps both as they were.
            LineArc sides[2] = {w.CftS1, w.CftS2};
            bool fitted = true;
            for (LineArc& side : sides) {
                const qrt95::PlanPoint s = qrt95::LineArc_Start(side), e = qrt95::LineArc_End(side);
                if (side.R == 0) {
                    const qrt95::PlanPoint from = atStart ? e : s, to = atStart ? s : e;
                    float mx = 0, my = 0, vx = 0, vy = 0;
                    const auto mid = qrt95::Element_MidPoint(qrt95::LineArc{side.x1, side.y1, 0, side.x2, side.y2});
                    mx = mid.x;
                    my = mid.y;
                    const auto v3 = qrt95::Unit_Vector({mx, my}, to, 10000);
                    vx = v3.x;
                    vy = v3.y;
                    qrt95::PlanPoint X;
                    // The side is carried 10000 beyond its end and then stopped at T, so it may
                    // grow or shrink. Against a beam side at 45 degrees, a strip with sides 300
                    // off its axis has one side lengthened by 300 and the other shortened by 300.
                    if (!cross(P, 1, LineArc{from.x, from.y, 0, to.x + vx, to.y + vy}, *T, X)) {
                        fitted = false;
                        break;
                    }
                    setPoint(side, atStart, X);
                } else {
                    const float t = arcDeg(2000, side.R) * sgn(side.y2);
                    // Lengthens the arc by 2000 at the treated end only. At the start the angle
                    // steps back by t and the sweep grows by t, which leaves the far end in place.
                    const LineArc probe = atStart ? LineArc{side.x1, side.y1, side.R, side.x2 - t, side.y2 + t}
                                                  : LineArc{side.x1, side.y1, side.R, side.x2, side.y2 + t};
                    qrt95::PlanPoint X;
                    if (!cross(P, 0, probe, *T, X)) {
                        fitted = false;
                        break;
                    }
                    float s0 = 0, sw = 0;
                    if (atStart) {
                        const auto angles3 = qrt95::Arc_FromCentre2Points(side, {X.x, X.y}, {e.x, e.y});
                        s0 = angles3.start;
                        sw = angles3.sweep;
                    } else {
                        const auto angles4 = qrt95::Arc_FromCentre2Points(side, {s.x, s.y}, {X.x, X.y});
                        s0 = angles4.start;
                        sw = angles4.sweep;
                    }
                    // A sweep of 0 would leave no arc, so the whole end is given up.
                    if (sw == 0) {
                        fitted = false;
                        break;
                    }
                    side.x2 = s0;
                    side.y2 = sw;
                }
            }
            if (!fitted)
                continue;   // no crossing with the beam side: the end stays free
            w.CftS1 = sides[0];
            w.CftS2 = sides[1];
            codeOf(w, atStart) = 3;
        }
    }
}

// ---------------------------------------------------------------- 9: free ends at columns

void StripEnds_ToColumn(KisoFloor& f, bool beams)
{
    for (WkCftRec& w : f.WkCft) {
        LineArc L;
        if (!sourceLine(f, w, beams, L))
            continue;
        const qrt95::PlanPoint S = qrt95::LineArc_Start(L), E = qrt95::LineArc_End(L);
        for (const bool atStart : {false, true}) {
            if (codeOf(w, atStart) != 0)
                continue;
            const qrt95::PlanPoint B = atStart ? S : E, A = atStart ? E : S;
            const int g = columnAt(f, B);
            // A column with code "DN" at the end stops the extension altogether; even the half
            // width is not added.
            const bool below = g > 0 && f.Clm[size_t(g - 1)].Code == QLatin1String("DN");
            if (below)
                continue;
            std::vector<qrt95::PlanPoint> hits;
            if (L.R == 0) {
                float qx = 0, qy = 0;
                const auto v4 = qrt95::Unit_Vector(A, B, 2000);
                qx = v4.x;
                qy = v4.y;
                const LineArc probe{A.x, A.y, 0, B.x + qx, B.y + qy};
                float dcx = 0, dcy = 0;
                // Without a column, or with fewer than two faces crossed, this part stays 0 and
                // only the half width is added.
                if (g > 0) {
                    for (const LineArc& e : columnEdges(f, g)) {
                        qrt95::PlanPoint x;
                        if (cross(B, 1, probe, e, x))
                            hits.push_back(x);
                        if (hits.size() == 2) {
                            dcx = (hits[0].x + hits[1].x) / 2 - B.x;
                            dcy = (hits[0].y + hits[1].y) / 2 - B.y;
                            break;
                        }
                    }
                }
                float mx = 0, my = 0, dwx = 0, dwy = 0;
                const auto mid2 = qrt95::Element_MidPoint(qrt95::LineArc{L.x1, L.y1, 0, L.x2, L.y2});
                mx = mid2.x;
                my = mid2.y;
                // Half the strip's width is added beyond the column's middle, or beyond the end
                // itself. With a column 600 deep from B and a width of 500, the sides go 300 + 250
                // = 550 past B. The code is left at 0.
                const auto v5 = qrt95::Unit_Vector({mx, my}, B, w.CftWidth / 2.0f);
                dwx = v5.x;
                dwy = v5.y;
                for (LineArc* side : {&w.CftS1, &w.CftS2}) {
                    (atStart ? side->x1 : side->x2) += dcx + dwx;
                    (atStart ? side->y1 : side->y2) += dcy + dwy;
                }
            } else {
                const float t = arcDeg(2000, L.R);
                const LineArc probe =
                    atStart ? LineArc{L.x1, L.y1, L.R, once360(L.x2 + L.y2), -L.y2 - sgn(L.y2) * t}
                            : LineArc{L.x1, L.y1, L.R, L.x2, L.y2 + sgn(L.y2) * t};
                float Ac = 0;
                if (g > 0) {
                    for (const LineArc& e : columnEdges(f, g)) {
                        qrt95::PlanPoint x;
                        if (cross(B, 1, probe, e, x))
                            hits.push_back(x);
                        if (hits.size() == 2) {
                            const qrt95::PlanPoint M{(hits[0].x + hits[1].x) / 2, (hits[0].y + hits[1].y) / 2};
                            const auto angles5 = qrt95::Arc_FromCentre2Points(
                                qrt95::LineArc{L.x1, L.y1, L.R, probe.x2, probe.y2}, {B.x, B.y}, {M.x, M.y});
                            Ac = angles5.sweep;
                            break;
                        }
                    }
                }
                // The sign follows the probe, which runs backward at the start, so the amount
                // lengthens the strip at either end.
                const float Aw = sgn(probe.y2) * arcDeg(w.CftWidth / 2.0f, L.R);
                for (LineArc* side : {&w.CftS1, &w.CftS2}) {
                    if (atStart) {
                        // The start angle and sweep change by opposite amounts to hold the far
                        // end: with a sum of -8, start 30 and sweep 60 become 22 and 68, still
                        // ending at 90.
                        side->x2 = once360(side->x2 + Ac + Aw);
                        side->y2 -= Ac + Aw;
                    } else {
                        side->y2 += Ac + Aw;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------- drivers

namespace {

std::vector<int> adjust(KisoFloor& f, bool beams)
{
    if (f.CftCount() > 0)
        StripEnds_JoinExisting(f);
    // These two passes need the beam behind a strip, so wall strips do without them.
    if (beams) {
        BeamStrip_ThroughColumn(f);
        BeamStrip_JoinAtColumn(f);
    }
    StripEnds_JoinCorners(f);
    StripEnds_CutAtFootings(f);
    StripSides_FitEarlier(f);
    StripEnds_ToBeamSide(f, beams);
    // Has to come last of the fitting passes: it lengthens whatever is still free and marks
    // nothing, so a pass after it would take those ends as untouched.
    StripEnds_ToColumn(f, beams);
    // Called before the commit, so it meets the floor without the strips about to be added.
    StripFooting_Backup(f);
    return WorkStrips_Commit(f);
}

} // namespace

std::vector<int> BeamStrip_AdjustJoints(KisoFloor& f) { return adjust(f, true); }
std::vector<int> WallStrip_AdjustJoints(KisoFloor& f) { return adjust(f, false); }

} // namespace plan
