/*
 * Builds mat foundations from plan clicks: a closed outline, a label point inside it, and a
 * contour that leaves out the footings on its edge. A click in a region is first tested against
 * beams, footings and strips; four rays then gather the bounding lines, which the tracing closes
 * and cuts. A click on a footing flips its cut flag, takes the last mat off the table and traces
 * it again from the kept lines and label point. The floor's tables are the shared state, and a mat
 * is appended only after the undo copy is taken.
 */
#include "plan/foundation/model/kiso_mats.h"

#include "plan/foundation/model/kiso_footing.h"
#include "plan/foundation/model/kiso_trim.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

// Also used as a value: setting the pass counter to it makes the next pass end the contour search.
constexpr int kMaxPasses = 12800;

bool same(qrt95::PlanPoint a, qrt95::PlanPoint b) { return std::trunc(a.x - b.x) == 0 && std::trunc(a.y - b.y) == 0; }

bool onElement(qrt95::PlanPoint p, const LineArc& e)
{
    return qrt95::Point_OnElement_Check({p.x, p.y}, e);
}

// Keeps the first of several agreeing points, so a corner shared by two pieces is listed once.
void addPoint(std::vector<qrt95::PlanPoint>& list, qrt95::PlanPoint p)
{
    for (const qrt95::PlanPoint& q : list)
        if (same(p, q))
            return;
    list.push_back(p);
}

} // namespace

// Closes the lines, refuses a known label point, trims the outline by the footings, then chains
// pieces and footing edges from the first piece until its start is reached again. The mat table
// grows only at the very end, so an early return adds no mat.
MatRegionOutcome MatRegion_FromClick(KisoFloor& f, float x, float y, std::vector<LineArc>& lines, QString& KisoCmd,
                                     bool retrace)
{
    MatRegionOutcome out;
    const std::vector<LineArc> closed =
        qrt95::Element_AreaEdges_Collect(KisoCmd, {x, y}, lines).value_or(std::vector<LineArc>{});
    if (closed.empty()) {
        lines.clear();
        out.message = kMatTraceMessage;
        return out;
    }
    if (f.BetaCount() >= kMaxBetaKept || int(closed.size()) > kMaxBetaEdges) {
        out.result = MatRegionOutcome::TooMany;
        out.message = f.BetaCount() >= kMaxBetaKept
                          ? QStringLiteral("１つの階に作図できるべた基礎は%1までです。").arg(kMaxBetaKept)
                          : kMatCornersMessage;
        return out;
    }

    // B, C: the outline and its label point, unless an earlier mat has that point.
    const std::vector<BetaKisoRec> copy = f.Beta;
    const qrt95::OutlineRow row(closed);
    float px = 0, py = 0;
    // The label point is taken from the untrimmed outline, so flipping a footing's cut does not
    // enter into it. It serves both as the region's identity in the test below and as the click
    // point of a later retrace.
    const auto inner = qrt95::ArcPolygon_InnerPoint(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    px = inner.x;
    py = inner.y;
    for (const BetaKisoRec& m : f.Beta) {
        if (same({px, py}, {m.BetaX, m.BetaY})) {
            out.result = MatRegionOutcome::Overlap;
            out.message = kMatOverlapMessage;
            return out;
        }
    }

    // E: the pieces of the outline outside the footings, and the points the contour may pass.
    const std::vector<FootingShape> feet = Footing_Shapes(f, true);
    std::vector<LineArc> pieces;
    std::vector<qrt95::PlanPoint> points;
    for (const LineArc& edge : closed) {
        for (const LineArc& p : Element_TrimByFootings(edge, feet)) {
            addPoint(points, qrt95::LineArc_Start(p));
            addPoint(points, qrt95::LineArc_End(p));
            pieces.push_back(p);
        }
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const auto bounds2 = qrt95::ArcPolygon_Bounds(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    minX = bounds2.minX;
    minY = bounds2.minY;
    maxX = bounds2.maxX;
    maxY = bounds2.maxY;
    std::vector<const FootingShape*> onEdge;   // the footings within the region's bounds
    for (const FootingShape& s : feet) {
        // The margin of 1 matches the tolerance of same(): a footing that just touches the
        // region's bounds is still walked.
        if (s.maxX < minX - 1 || s.minX > maxX + 1 || s.maxY < minY - 1 || s.minY > maxY + 1)
            continue;
        onEdge.push_back(&s);
        // Footing corners inside the region are where the contour turns. With a region corner at
        // (0,0) and a footing from -500 to 500 both ways, the contour arrives at (0,500), turns at
        // (500,500) and leaves at (500,0); without the middle point neither footing edge would
        // lead on.
        for (const LineArc& e : s.edges) {
            const bool in = qrt95::Point_InPolygon({e.x1, e.y1}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
            if (in == 1)
                addPoint(points, {e.x1, e.y1});
        }
    }

    auto removed = [&](MatRegionOutcome::Result r, const QString& message) {
        f.Beta = copy;
        out.result = r;
        out.message = message;
        out.restartBoundary = KisoCmd == QStringLiteral("境界線べた基礎");
        return out;
    };
    // Nothing is left when footings cover the whole outline, and pieces[0] below needs at least
    // one piece.
    if (pieces.empty())
        return removed(MatRegionOutcome::Failed, kMatTraceMessage);

    // F: the contour, from the first piece on.
    std::vector<LineArc> contour = {pieces[0]};
    std::vector<bool> taken(pieces.size(), false);
    taken[0] = true;
    // Marked by footing and edge: each footing edge is used once at most, so the walk cannot go
    // back and forth on it.
    std::vector<std::vector<bool>> walked(onEdge.size());
    for (size_t k = 0; k < onEdge.size(); ++k)
        walked[k].assign(onEdge[k]->edges.size(), false);
    // S is the fixed start the contour must return to; C is its moving end.
    const qrt95::PlanPoint S = qrt95::LineArc_Start(pieces[0]);
    qrt95::PlanPoint C = qrt95::LineArc_End(pieces[0]);
    bool closedInSweep = false, closedAtFooting = false;
    int16_t lastSearch = 0;
    for (int pass = 1; !closedInSweep && !closedAtFooting; ++pass) {
        if (pass > kMaxPasses) {
            // Set before removed() runs, because that reads KisoCmd to decide whether the boundary
            // command starts afresh.
            KisoCmd = QStringLiteral("境界線べた基礎");
            return removed(MatRegionOutcome::Failed, kMatTraceMessage);
        }
        bool changed = false;
        // C moves on within the sweep, so one sweep follows a whole run of joined pieces when they
        // are listed in order. Piece 0 is the start and is passed over.
        for (size_t g = 1; g < pieces.size() && !closedInSweep; ++g) {
            if (taken[g] || !same(qrt95::LineArc_Start(pieces[g]), C))
                continue;
            if (int(contour.size()) >= kMaxBetaEdges)
                return removed(MatRegionOutcome::TooMany, kMatCornersMessage);
            contour.push_back(pieces[g]);
            taken[g] = true;
            changed = true;
            C = qrt95::LineArc_End(pieces[g]);
            closedInSweep = same(C, S);
        }
        if (closedInSweep)
            break;
        // Where no free piece starts at C, the contour goes on along a footing edge holding C, to
        // the first listed point on that edge other than C. The order of the points therefore
        // decides which one is taken.
        for (size_t k = 0; k < onEdge.size() && !closedAtFooting; ++k) {
            const auto& edges = onEdge[k]->edges;
            for (size_t e = 0; e < edges.size() && !closedAtFooting; ++e) {
                const LineArc edge{edges[e].x1, edges[e].y1, 0, edges[e].x2, edges[e].y2};
                if (walked[k][e] || !onElement(C, edge))
                    continue;
                const qrt95::PlanPoint* Q = nullptr;
                for (const qrt95::PlanPoint& p : points) {
                    if (same(p, C))
                        continue;
                    const bool on = onElement(p, edge);
                    lastSearch = on ? 1 : 0;
                    if (on) {
                        Q = &p;
                        break;
                    }
                }
                if (!Q)
                    continue;
                // When C and Q both lie on the last contour element, that stretch is already
                // drawn: the edge is only marked as walked and C stays.
                if (!(onElement(C, contour.back()) && onElement(*Q, contour.back()))) {
                    if (int(contour.size()) >= kMaxBetaEdges)
                        return removed(MatRegionOutcome::TooMany, kMatCornersMessage);
                    contour.push_back(qrt95::StoredLineArc(LineArc{C.x, C.y, 0, Q->x, Q->y}));
                    C = *Q;
                    closedAtFooting = same(C, S);
                }
                walked[k][e] = true;
                changed = true;
                // The loop's ++e wraps this to 0. The restart is needed because C may have moved
                // onto an edge that was passed over before.
                e = size_t(-1);   // the same footing again from its first edge
            }
        }
        if (closedAtFooting)
            break;
        // lastSearch keeps the result of the last point tested, even from an earlier pass, and
        // starts at 0. With no footing edge at C from the outset the trace thus fails here in its
        // first pass, with KisoCmd left as it was.
        if (lastSearch == 0)
            return removed(MatRegionOutcome::Failed, kMatTraceMessage);
        if (!changed)
            pass = kMaxPasses;   // every further pass would repeat this one
    }

    MatFoundation_Backup(f);
    BetaKisoRec m;
    m.BetaEdge = closed;
    m.BetaCut = contour;
    m.BetaX = px;
    m.BetaY = py;
    f.Beta.push_back(m.stored());
    // A retrace that closes on an outline piece, not along a footing, still reports Named.
    out.result = closedAtFooting && retrace ? MatRegionOutcome::Retraced : MatRegionOutcome::Named;
    return out;
}

namespace {

bool inStrips(const std::vector<CfKisoRec>& strips, float x, float y)
{
    for (const CfKisoRec& c : strips) {
        const auto o = qrt95::StripFooting_Outline(c.CftS1, c.CftS2);
        const qrt95::OutlineRow row(std::vector<LineArc>(o.begin(), o.end()));
        const bool in = qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
        if (in == 1)
            return true;
    }
    return false;
}

// The test is on case as well: "CF1" and "cF1" count, "Cf1" does not.
bool foundationBeam(const QString& name)
{
    return name.startsWith(QLatin1Char('f')) || name.startsWith(QLatin1Char('F')) ||
           name.startsWith(QLatin1String("cf")) || name.startsWith(QLatin1String("cF")) ||
           name.startsWith(QLatin1String("CF"));
}

bool picks(float x, float y, const LineArc& e)
{
    return qrt95::Element_Pick_Check({x, y}, e);
}

// Gives the 1-based number of the first footing in table order that holds the point, 0 for none;
// callers subtract 1 to index the tables.
int footingAt(const KisoFloor& f, float x, float y)
{
    for (int i = 1; i <= f.DksCount(); ++i) {
        const qrt95::OutlineRow row(f.Dks[size_t(i - 1)].DksEdge);
        const bool in = qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
        if (in == 1)
            return i;
    }
    return 0;
}

} // namespace

MatRegionOutcome MatRegion_Click(KisoFloor& f, float x, float y, QString& KisoCmd)
{
    MatRegionOutcome out;
    out.result = MatRegionOutcome::NotClosed;
    std::vector<CfKisoRec> beams;   // the beams in the strip shape, for the outline test
    // Beams of whatever name refuse the click here, while the rays below stop only at foundation
    // beams.
    for (const qrt95::BeamRec& b : f.Bem) {
        CfKisoRec c;
        c.CftS1 = b.A;
        c.CftS2 = b.B;
        beams.push_back(c);
    }
    if (inStrips(beams, x, y)) {
        out.message = QStringLiteral("梁をｸﾘｯｸしました");
        return out;
    }
    if (footingAt(f, x, y) > 0) {
        out.message = QStringLiteral("独基礎をｸﾘｯｸしました");
        return out;
    }
    if (inStrips(f.Cft, x, y)) {
        out.message = QStringLiteral("布基礎をｸﾘｯｸしました");
        return out;
    }
    const QString nowhere = QStringLiteral("この位置でべた基礎領域指定はできません");
    std::vector<LineArc> found;
    const float ray = 50000;
    // Right, up, left, down: the lines are found in order round the click, as the tracing expects
    // them. A side farther than 50000 from the click is not met.
    const qrt95::PlanPoint ends[4] = {{x + ray, y}, {x, y + ray}, {x - ray, y}, {x, y - ray}};
    for (const qrt95::PlanPoint& end : ends) {
        const LineArc r{x, y, 0, end.x, end.y};
        const LineArc* best = nullptr;
        double bestD = 0;
        auto candidate = [&](const LineArc& side) {
            int16_t n = 0;
            float cx = 0, cy = 0;
            const auto cross = qrt95::Element_Intersect({x, y}, 1, r, side);
            n = cross.count;
            cx = cross.at.x;
            cy = cross.at.y;
            if (n == 0)
                return;
            const double d = std::hypot(double(cx) - x, double(cy) - y);
            // On equal distances the earlier candidate stays, so a beam side wins over a strip
            // side in the same place.
            if (!best || d < bestD) {
                best = &side;
                bestD = d;
            }
        };
        for (const qrt95::BeamRec& b : f.Bem) {
            if (!foundationBeam(b.BemName))
                continue;
            candidate(b.A);
            candidate(b.B);
        }
        for (const CfKisoRec& c : f.Cft) {
            candidate(c.CftS1);
            candidate(c.CftS2);
        }
        if (!best) {
            out.message = nowhere;
            return out;
        }
        // Two rays may meet the same side, for instance a curved one; it must be listed once or
        // the count of distinct lines below would be wrong.
        const bool listed = std::any_of(found.begin(), found.end(), [best](const LineArc& e) {
            return std::trunc(e.x1 - best->x1) == 0 && std::trunc(e.y1 - best->y1) == 0 &&
                   std::trunc(e.R - best->R) == 0 && std::trunc(e.x2 - best->x2) == 0 &&
                   std::trunc(e.y2 - best->y2) == 0;
        });
        if (!listed)
            found.push_back(*best);
    }
    if (found.size() < 3) {
        out.message = nowhere;
        return out;
    }
    out = MatRegion_FromClick(f, x, y, found, KisoCmd, false);
    // Stored after the tracing, which empties the lines when they do not close; a later retrace
    // starts from this list.
    f.BetaLine = found;
    return out;
}

// The order of the loops is the priority where elements overlap. Column edges are handed back as
// straight lines, with R 0.
std::optional<LineArc> MatBoundary_Line(const KisoFloor& f, float x, float y)
{
    for (const qrt95::BeamRec& b : f.Bem) {
        if (picks(x, y, b.A))
            return b.A;
        if (picks(x, y, b.B))
            return b.B;
    }
    for (const CfKisoRec& c : f.Cft)
        for (const LineArc& e : qrt95::StripFooting_Outline(c.CftS1, c.CftS2))
            if (picks(x, y, e))
                return e;
    for (const qrt95::FloorColumn& c : f.Clm)
        for (const LineArc& e : c.rec.Edges)
            if (picks(x, y, LineArc{e.x1, e.y1, 0, e.x2, e.y2}))
                return LineArc{e.x1, e.y1, 0, e.x2, e.y2};
    return std::nullopt;
}

bool MatCut_Toggle(KisoFloor& f, float x, float y, QString& KisoCmd, MatRegionOutcome& outcome)
{
    const int k = footingAt(f, x, y);
    if (k == 0 || f.Beta.empty())
        return false;
    // New entries get 0, so the flag table matches the footing table before it is indexed.
    f.DksNoCut.resize(f.Dks.size(), 0);
    f.DksNoCut[size_t(k - 1)] = f.DksNoCut[size_t(k - 1)] == 0 ? 1 : 0;
    // A copy, since the record is removed below while its label point and name are still needed.
    const BetaKisoRec last = f.Beta.back();
    const std::vector<BetaKisoRec> before = f.BetaB;
    // The mat must leave the table first, or its own label point would make the trace answer
    // Overlap.
    f.Beta.pop_back();
    // Traced from a copy, so a failed closing does not empty BetaLine.
    std::vector<LineArc> lines = f.BetaLine;
    outcome = MatRegion_FromClick(f, last.BetaX, last.BetaY, lines, KisoCmd, true);
    f.BetaB = before;   // the copy stays the table before the mat being named
    // On a refusal the mat stays off the table and the footing keeps its flipped flag; true tells
    // the caller that something changed.
    if (!outcome.message.isEmpty())
        return true;
    f.Beta.back().BetaName = last.BetaName;
    return true;
}

} // namespace plan
