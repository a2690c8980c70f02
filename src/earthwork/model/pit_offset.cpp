/*
 * Moves the edges of a closed outline sideways and joins them into a new outline, with checks for
 * use before and after. DokojiAreaOffSetDraw makes two passes: the first moves each edge by itself
 * into raw, testing points beside its middle to find the inner side; the second ends each raw edge
 * where it meets its raw neighbours. A failed join is not thrown but shows as zero coordinates,
 * which PitOutline_HasZero looks for. PitOutline_Problem tests the outline as given, since the
 * joins rely on edges that follow one another.
 */
#include "earthwork/model/pit_offset.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

namespace {

bool zeroIn(const LineArc& e) { return e.x1 == 0 || e.y1 == 0 || e.x2 == 0 || e.y2 == 0; }

// The crossing of the two carriers nearest the reference point; none when they have none.
std::optional<PlanPoint> join(PlanPoint ref, const LineArc& a, const LineArc& b)
{
    try {
        // The moved end serves as reference because carriers can meet twice when one is an arc;
        // the crossing nearest the corner is wanted.
        const Crossing c = Element_Intersect({ref.x, ref.y}, 0, a, b);
        if (c.count == 0 || !std::isfinite(c.at.x) || !std::isfinite(c.at.y))
            return std::nullopt;
        return PlanPoint{static_cast<float>(c.at.x), static_cast<float>(c.at.y)};
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

// Two lines running on one carrier the same way (a vertex in the middle of a straight side).
bool collinearOnward(const LineArc& a, const LineArc& b)
{
    if (a.R != 0 || b.R != 0)
        return false;
    const double ax = double(a.x2) - a.x1, ay = double(a.y2) - a.y1;
    const double bx = double(b.x2) - b.x1, by = double(b.y2) - b.y1;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A positive dot product means that both run the same way, so a side folded back on itself is
    // not taken as straight.
    if (la == 0 || lb == 0 || ax * bx + ay * by <= 0)
        return false;
    // Divided by both lengths, this is the sine of the angle between the lines, so the limit does
    // not depend on how long they are.
    const double cross = std::fabs(ax * by - ay * bx) / (la * lb);
    if (cross > 1e-6)
        return false;
    // b's start on a's carrier
    const double off = std::fabs(ax * (double(b.y1) - a.y1) - ay * (double(b.x1) - a.x1)) / la;
    // Parallel lines with a step between them fail here: if one half stayed and the other moved by
    // 500, off is 500.
    return off < 1;
}

bool inside(PlanPoint p, const OutlineRow& row) { return Point_InOutline(p, row); }

} // namespace

bool PitOutline_HasZero(std::span<const LineArc> edges)
{
    for (const LineArc& e : edges)
        if (zeroIn(e))
            return true;
    return false;
}

QString PitOutline_Problem(std::span<const LineArc> edges)
{
    // Two edges enclose an area only if one is an arc, as with a half circle and its chord. A
    // single edge is refused, even a full circle.
    if (edges.size() < 2 || (edges.size() == 2 && edges[0].R == 0 && edges[1].R == 0))
        return QStringLiteral("辺が3本未満です");
    for (size_t i = 0; i < edges.size(); ++i) {
        const LineArc& e = edges[i];
        if (!LineArc_IsFinite(e) || e.R < 0)
            return QStringLiteral("辺%1の値が読めません").arg(i + 1);
        const PlanEnds a = ArcEnds_FromCentre(e);
        if (e.R == 0 ? (a.start == a.end) : e.y2 == 0)
            return QStringLiteral("辺%1の長さが0です").arg(i + 1);
        const PlanEnds b = ArcEnds_FromCentre(edges[(i + 1) % edges.size()]);
        // A gap of 0.9 passes, one of 1.0 is reported. The modulo also tests the last edge against
        // the first, so the ring must close.
        if (!geom::fixZero(double(a.end.x) - b.start.x) || !geom::fixZero(double(a.end.y) - b.start.y))
            return QStringLiteral("辺%1の終点が次の辺の始点と離れています（閉じていません）").arg(i + 1);
    }
    return {};
}

std::vector<LineArc> DokojiAreaOffSetDraw(std::span<LineArc> outline, float OfSet, int32_t Col, int16_t Style,
                                          const QString& SJ, const QString& EJ, const PitMarkHook* marks)
{
    const int n = int(outline.size());
    std::vector<LineArc> result(outline.size());
    if (n < 2 || n > kOffsetEdgesMax)
        return result;
    const OutlineRow row(outline);

    // raw moved edges
    std::vector<LineArc> raw(outline.size());
    for (int i = 1; i <= n; ++i) {
        LineArc& e = outline[size_t(i - 1)];
        float d = OfSet;
        // In a strip or beam outline edge 2 joins the two ends and edge 4 the two starts. With d
        // at 0 such an edge does not shift, but it is still joined to its moved neighbours and so
        // changes length.
        if ((i == 4 && SJ == QStringLiteral("J")) || (i == 2 && EJ == QStringLiteral("J")))
            d = 0;
        const float sign = float(geom::sgn(d));
        // The probe p and the full move v point the same way for either sign of d. Inwards, the
        // edge goes where a probe lies inside; outwards, where one lies outside. If both probes
        // qualify the second decides; if neither does, the edge stays.
        auto shift = [&](PlanPoint m, PlanPoint p, PlanPoint v) {
            const bool in1 = inside(m + p, row), in2 = inside(m - p, row);
            PlanPoint s{0, 0};
            if (d > 0) {
                if (in1) s = v;
                if (in2) s = PlanPoint{-v.x, -v.y};
            } else if (d < 0) {
                if (!in1) s = v;
                if (!in2) s = PlanPoint{-v.x, -v.y};
            }
            return s;
        };
        LineArc& r = raw[size_t(i - 1)];
        if (e.R == 0) {
            const PlanPoint st{e.x1, e.y1}, en{e.x2, e.y2};
            const PlanPoint m{static_cast<float>((double(e.x1) + e.x2) / 2), static_cast<float>((double(e.y1) + e.y2) / 2)};
            const double a = Seg_Angle(PlanPointD{st.x, st.y}, PlanPointD{m.x, m.y});
            const float h = Dist(st, m);
            const PlanPoint t{static_cast<float>(m.x + h * std::cos((a + 90) * kDegToRad)),
                              static_cast<float>(m.y + h * std::sin((a + 90) * kDegToRad))};
            const PlanPoint p = h == 0 ? PlanPoint{} : Unit_Vector(m, t, sign * 90);
            const PlanPoint v = h == 0 ? PlanPoint{} : Unit_Vector(m, t, d);
            // With OfSet -500, a side from (1000, 1000) to (5000, 1000) below its region has p (0,
            // -90) and v (0, -500). m + p lies outside and m - p inside, so the side moves to y =
            // 500.
            const PlanPoint s = shift(m, p, v);
            r = LineArc{st.x + s.x, st.y + s.y, 0, en.x + s.x, en.y + s.y};
        } else if (e.R > 0) {
            if (geom::fixZero(double(e.x2) - 360))
                e.x2 = 0;
            const double am = (double(e.x2) + e.y2 / 2.0) * kDegToRad;
            const PlanPoint c{e.x1, e.y1};
            const PlanPoint m{static_cast<float>(e.x1 + e.R * std::cos(am)), static_cast<float>(e.y1 + e.R * std::sin(am))};
            const PlanPoint p = Unit_Vector(c, m, sign * 50);
            const PlanPoint v = Unit_Vector(c, m, d);
            const PlanPoint s = shift(m, p, v);
            // Only the radius changes here. With R 2000, OfSet -500 and the centre on the inner
            // side, m moves out to 2500 from the centre.
            r = LineArc{e.x1, e.y1, Dist(c, m + s), e.x2, e.y2};
        }
        if (!zeroIn(r))
            Pit_Mark(marks, PitMark::Solid, r, kPitLightRed, 0);
    }

    // joins
    for (int i = 1; i <= n; ++i) {
        const LineArc& e = raw[size_t(i - 1)];
        // Neighbours come from raw, not from result, so no corner depends on one already joined.
        // Edge 1 follows edge n.
        const LineArc& prev = raw[size_t(i == 1 ? n - 1 : i - 2)];
        const LineArc& next = raw[size_t(i == n ? 0 : i)];
        LineArc& out = result[size_t(i - 1)];
        if (e.R < 0)
            continue;
        const PlanEnds se = ArcEnds_FromCentre(e);
        // A straight side cut by a vertex keeps that vertex: the moved halves meet there.
        auto startJoin = [&]() -> std::optional<PlanPoint> {
            // Both edges at this vertex take the mean of the same two moved ends, so they get the
            // same point.
            if (collinearOnward(prev, e))
                return PlanPoint{static_cast<float>((double(prev.x2) + e.x1) / 2),
                                 static_cast<float>((double(prev.y2) + e.y1) / 2)};
            return join(se.start, e, prev);
        };
        auto endJoin = [&]() -> std::optional<PlanPoint> {
            if (collinearOnward(e, next))
                return PlanPoint{static_cast<float>((double(e.x2) + next.x1) / 2),
                                 static_cast<float>((double(e.y2) + next.y1) / 2)};
            return join(se.end, e, next);
        };
        const auto s = startJoin();
        const auto t = endJoin();
        if (e.R == 0) {
            // Each end fails by itself: a line may carry one good end and one at zero.
            out = LineArc{s ? s->x : 0, s ? s->y : 0, 0, t ? t->x : 0, t ? t->y : 0};
        } else if (s && t) {
            // A start and an end on a circle fit two arcs; the middle of the raw arc tells which
            // is meant.
            out = Arc_FromCentre3Points(e, *s, Element_MidPoint(e), *t);
        }
        // an arc whose join failed stays all zero, so that its failure shows
    }

    if (Col != 0)
        for (const LineArc& e : result)
            if (!zeroIn(e))
                Pit_Mark(marks, PitMark::Solid, e, Col, Style);
    return result;
}

} // namespace qrt95
