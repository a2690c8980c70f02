/*
 * Finds what each end of a beam rests on and writes it as a short code. Ends that meet another
 * beam's end are coded first; arcs then take "A" wherever no meeting was found, while straight
 * beams send a probe from their middle through each end still without a code. The probe's two
 * crossings with a column or girder outline give the support width, and a beam found just behind
 * the support turns that width into a pass code. A cantilever's first code is overwritten last.
 * The one-beam and whole-floor entry points keep this same order, because the later steps depend
 * on which codes are still empty.
 */
#include "shared/model/rebar/beam_supports.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qrt95 {

namespace {

constexpr float kProbeReach = 10000;   // mm from the beam's middle
// Upper limit on the beam count handed to the girder search in beamAt; the search for meeting ends
// is not bound by it.
constexpr int kMaxFindBeams = 999;
// what the index is asked for: ends meet within 1 mm, a beam is found within 30 mm of its sides
constexpr float kMeetReach = 2;
// Must stay above the 30 mm at which a beam is found, or the index could leave out a beam that the
// full search would find.
constexpr float kSideReach = 31;

bool coincide(float ax, float ay, float bx, float by)
{
    // Each axis is tested on its own, and the difference is taken in double so that the
    // subtraction adds no float rounding.
    return geom::fixZero(double(ax) - bx) && geom::fixZero(double(ay) - by);
}

bool isCantilever(const QString& name)
{
    // Goes by the first letter alone, in either case; an empty name is no cantilever.
    return name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('C'));
}

struct Ends {
    float sx = 0, sy = 0, ex = 0, ey = 0;
};

// The first two crossings of a probe with a support's outline.
struct Hits {
    PlanPoint at[2];
    int n = 0;
    // Does not check for room: the callers stop at the second crossing, and a third would write
    // past the array.
    void add(float x, float y) { at[n++] = PlanPoint{x, y}; }
};

// Gives start and end points for lines and arcs alike, since an arc is stored as centre, radius,
// start angle and sweep and has no end points of its own.
Ends endsOf(const LineArc& l)
{
    Ends e;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(l);
    e.sx = ends.start.x;
    e.sy = ends.start.y;
    e.ex = ends.end.x;
    e.ey = ends.end.y;
    return e;
}

// Keeps references only, so the plans, the marks and the index must outlive the search. It stores
// no results, which lets one search serve many beams in any order.
class SupportSearch {
public:
    SupportSearch(const BeamPlan& beams, const ColumnPlan& columns, CalcMarks& marks, const SupportNear& near)
        : beams_(beams), columns_(columns), marks_(marks), near_(near)
    {
    }

    // The "K" or "J" codes of beam i's ends where another beam's end meets them.
    void endMeetings(int i, QString& c1, QString& c2) const
    {
        const int n = beams_.Count;
        const LineArc li = beams_.Centre.at(i);
        const Ends ei = endsOf(li);
        // true when the search is done
        const auto meet = [&](int k) {
            const LineArc lk = beams_.Centre.at(k);
            const Ends ek = endsOf(lk);
            // straight run: both straight and the far end of k on i's line
            auto straight = [&](float fx, float fy) {
                // Beam i from (0, 0) to (5000, 0) and k from (5000, 0) to (9000, 0): k's far end
                // lies on i's line, so the meeting is "K". With k going to (5000, 4000) instead,
                // it is "J".
                const bool on = Point_OnLineCircle_Check({fx, fy}, li);
                return li.R == 0 && on == 1 && lk.R == 0;
            };
            // Looked for only while empty, so the first beam visited that meets the start decides
            // the code. A "J" from it is not improved by a later beam that runs straight on.
            if (c1.isEmpty()) {
                bool k1 = false;
                if (coincide(ei.sx, ei.sy, ek.sx, ek.sy)) {
                    k1 = straight(ek.ex, ek.ey);
                    c1 = k1 ? QStringLiteral("K") : QStringLiteral("J");
                }
                // Also tried after a "J" from k's start, so that k's other end can still make it
                // "K"; a "K" already found is kept.
                if (!k1 && coincide(ei.sx, ei.sy, ek.ex, ek.ey))
                    c1 = straight(ek.sx, ek.sy) ? QStringLiteral("K") : QStringLiteral("J");
            }
            if (c2.isEmpty()) {
                if (coincide(ei.ex, ei.ey, ek.sx, ek.sy)) {
                    if (straight(ek.ex, ek.ey)) {
                        c2 = QStringLiteral("K");
                        return true;
                    }
                    c2 = QStringLiteral("J");
                }
                if (coincide(ei.ex, ei.ey, ek.ex, ek.ey)) {
                    if (straight(ek.sx, ek.sy)) {
                        c2 = QStringLiteral("K");
                        return true;
                    }
                    c2 = QStringLiteral("J");
                }
            }
            return false;
        };
        // only a beam with an end at one of i's ends changes a code
        if (near_.beams) {
            // The index may name beams that are farther away, or i itself; meet compares the ends
            // again, so extra entries change nothing. The ascending order matters, because it
            // makes the same beam come first as in the full loop.
            for (int k : near_.beams({{ei.sx, ei.sy}, {ei.ex, ei.ey}}, kMeetReach))
                if (k != i && k >= 1 && k <= n && meet(k))
                    return;
            return;
        }
        for (int k = 1; k <= n; ++k)
            if (k != i && meet(k))
                return;
    }

    // Code of a straight beam's end (x, y) found on a column or a girder; "" when neither.
    QString endSupport(int i, float mx, float my, float x, float y) const
    {
        const ClumOutlines& o = columns_.Outlines;
        int16_t c = 0;
        // The count is held to the outlines' bound, so that no column without an outline is looked
        // at.
        const int16_t count = std::min<int16_t>(columns_.Count, int16_t(o.Name.UBound()));
        // Without an index, or when no reach can be given, all the columns are tested.
        const std::optional<float> reach = near_.columns ? Elem_AtPoint_Reach() : std::nullopt;
        if (reach)
            Elem_AtPoint_Find(x, y, near_.columns({x, y}, *reach), count, o.EdgeCount, o.X1, o.Y1, o.X2, o.Y2, c);
        else
            Elem_AtPoint_Find(x, y, count, o.EdgeCount, o.X1, o.Y1, o.X2, o.Y2, c);
        // A column goes before a girder: once one holds the end, no girder is looked for, even if
        // the column yields only "A".
        if (c > 0)
            return columnSupport(i, c, mx, my, x, y);
        float vx = 0, vy = 0;
        // The girder is looked for a little beyond the end, in the direction from the middle to
        // the end, and this shifted point is also the one the girder's probe is aimed at.
        const auto v = Unit_Vector({mx, my}, {x, y}, 50);
        vx = v.x;
        vy = v.y;
        const float px = x + vx, py = y + vy;
        const int16_t g = beamAt(px, py, i);
        if (g == 0)
            return {};
        QString code = girderSupport(i, g, mx, my, px, py);
        // The width is read back from the front of the code: one starting with 0.12 becomes "A",
        // one starting with 0.2 stays. "A" itself reads as 0 and is left alone. Columns do not go
        // through this limit.
        const double w = qrt95::CalcField_Entered(code).orOverflow();
        if (w > 0 && w < 0.15)
            code = QStringLiteral("A");
        return code;
    }

    void markBeam(int i) const { marks_.rubber(kMarkLine, beams_.Centre.at(i), kMarkLightGreen); }

private:
    // Returns the number of a beam other than `self` whose area holds the point, 0 when there is
    // none. Both branches take the same side lines; the index only shortens the list of
    // candidates.
    int16_t beamAt(float x, float y, int self) const
    {
        const int16_t n = int16_t(std::min<int>(beams_.Count, kMaxFindBeams));
        const ElementLines& a = beams_.Side1;
        const ElementLines& b = beams_.Side2;
        if (near_.beams)
            return Element_Find_AtPoint_Listed({x, y}, int16_t(self), near_.beams({{x, y}}, kSideReach), n, a.X1, a.Y1,
                                               a.R, a.X2, a.Y2, b.X1, b.Y1, b.R, b.X2, b.Y2);
        return Element_Find_AtPoint({x, y}, int16_t(self), n, a.X1, a.Y1, a.R, a.X2, a.Y2, b.X1, b.Y1, b.R, b.X2,
                                    b.Y2);
    }

    LineArc probe(float mx, float my, float px, float py) const
    {
        float qx = px, qy = py;
        // When no point can be set out along the direction, the probe simply ends at the given
        // point.
        if (const auto at = Point_AtDist({mx, my}, {px, py}, kProbeReach)) {
            qx = at->x;
            qy = at->y;
        }
        return {mx, my, 0, qx, qy};
    }

    QString columnSupport(int i, int c, float mx, float my, float px, float py) const
    {
        const LineArc pr = probe(mx, my, px, py);
        const ClumOutlines& o = columns_.Outlines;
        Hits hits;
        for (int e = 1; e <= columns_.edges(c); ++e) {
            const LineArc edge{o.X1(c, e), o.Y1(c, e), 0, o.X2(c, e), o.Y2(c, e)};
            marks_.rubber(kMarkLine, edge, kMarkLightGreen);
            const auto x = Element_Crossing(mx, my, 1, pr, edge);
            // A probe through a corner meets both edges there. Counted twice, that point would
            // fill both places and give a width of 0, and the real far face would not be reached.
            if (!x)
                continue;
            // a corner shared by two edges is one crossing
            if (hits.n == 1 && coincide(hits.at[0].x, hits.at[0].y, x->x, x->y))
                continue;
            hits.add(x->x, x->y);
            if (hits.n == 2)
                break;
        }
        return tail(i, mx, my, px, py, hits);
    }

    QString girderSupport(int i, int g, float mx, float my, float px, float py) const
    {
        const LineArc pr = probe(mx, my, px, py);
        const LineArc a = beams_.Side1.at(g);
        const LineArc b = beams_.Side2.at(g);
        const Ends ea = endsOf(a), eb = endsOf(b);
        LineArc edges[4];
        // The outline is a ring: side 1 forwards, across to the end of side 2, side 2 backwards,
        // and across to the start of side 1.
        if (beams_.Centre.R(g) == 0) {
            edges[0] = {ea.sx, ea.sy, 0, ea.ex, ea.ey};
            edges[1] = {ea.ex, ea.ey, 0, eb.ex, eb.ey};
            edges[2] = {eb.ex, eb.ey, 0, eb.sx, eb.sy};
            edges[3] = {eb.sx, eb.sy, 0, ea.sx, ea.sy};
        } else {
            edges[0] = a;
            edges[1] = {ea.ex, ea.ey, 0, eb.ex, eb.ey};
            // Side 2 is walked backwards, so it begins at its end angle with the sweep negated:
            // start 300 and sweep 90 give 390, wrapped to 30, with sweep -90.
            float start = b.x2 + b.y2;
            if (start > 360)
                start -= 360;
            edges[2] = {b.x1, b.y1, b.R, start, -b.y2};
            edges[3] = {eb.sx, eb.sy, 0, ea.sx, ea.sy};
        }
        Hits hits;
        for (const LineArc& edge : edges) {
            const auto x = Element_Crossing(px, py, 1, pr, edge);
            if (!x)
                continue;
            hits.add(x->x, x->y);
            if (hits.n == 2)
                break;
        }
        return tail(i, mx, my, px, py, hits);
    }

    // Turns the crossings into a code. Both distances run from the beam's middle, so their
    // difference is the support width along the beam's axis, whichever crossing was found first.
    QString tail(int i, float mx, float my, float px, float py, const Hits& hits) const
    {
        // a support the probe does not pass through has no width to cross: anchored
        if (hits.n < 2)
            return QStringLiteral("A");
        float d1 = 0, d2 = 0;
        d1 = Dist({mx, my}, hits.at[0]);
        d2 = Dist({mx, my}, hits.at[1]);
        float qx = px, qy = py;
        // Looks 100 mm behind the farther crossing, which is where a beam running on from the
        // support would lie.
        if (const auto at = Point_AtDist({mx, my}, {px, py}, std::max(d1, d2) + 100)) {
            qx = at->x;
            qy = at->y;
        }
        const int16_t m = beamAt(qx, qy, i);
        if (m == 0)
            return QStringLiteral("A");
        // Millimetres to metres, rounded to 0.01: crossings at 2800 and 3200 mm give 0.4.
        float w = std::fabs(d2 - d1) / 1000;
        Round_ToUnit(0.01f, w);
        // A cantilever beyond the support does not count as a beam to pass into.
        if (isCantilever(beams_.Name(m)))
            return QStringLiteral("A");
        // For width 0.4 and beam 7 named G1 the text is the width followed by "/2№7(G1"; the
        // bracket stays open. The width has to stand first, since endSupport reads it from there.
        return Fmt2dec(w) % QStringLiteral("/2№") % IntDigits(m).view() % QLatin1Char('(') % beams_.Name(m);
    }

    const BeamPlan& beams_;
    const ColumnPlan& columns_;
    CalcMarks& marks_;
    const SupportNear& near_;
};

} // namespace

// The codes of one beam depend on that beam alone: each is found on its own.
void BeamEnd_SupportCodes(const BeamPlan& beams, const ColumnPlan& columns, int i, QString& c1, QString& c2,
                          CalcMarks& marks, const SupportNear& near)
{
    // Needed because the search only fills codes that are empty; text left by the caller would be
    // taken as a result.
    c1.clear();
    c2.clear();
    const SupportSearch search(beams, columns, marks, near);
    search.endMeetings(i, c1, c2);
    const LineArc l = beams.Centre.at(i);
    // An arc has no straight probe, so its ends are not looked up on columns or girders: an end
    // without a "J" becomes "A".
    if (l.R > 0) {
        for (QString* c : {&c1, &c2})
            if (*c != QLatin1String("J") && *c != QLatin1String("A"))
                *c = QStringLiteral("A");
        return;
    }
    if (l.R == 0 && !coincide(l.x1, l.y1, l.x2, l.y2)) {
        // a beam without length has no direction to search along
        const float mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
        search.markBeam(i);
        // A meeting with another beam's end goes before any support found at the same place.
        if (c1.isEmpty())
            c1 = search.endSupport(i, mx, my, l.x1, l.y1);
        if (c2.isEmpty())
            c2 = search.endSupport(i, mx, my, l.x2, l.y2);
    }
    // Has to come last, as it replaces whatever was found, a "K" or "J" included. It also holds
    // for a cantilever without length.
    if (l.R == 0 && isCantilever(beams.Name(i)))
        c1 = QStringLiteral("A");
}

void BeamEnds_SupportCodes(const BeamPlan& beams, const ColumnPlan& columns, vb::Array1<QString>& c1,
                           vb::Array1<QString>& c2, CalcMarks& marks, const SupportNear& near)
{
    const int n = beams.Count;
    // The arrays are only ever enlarged, so entries beyond the beam count keep their old text.
    for (auto* c : {&c1, &c2})
        if (c->UBound() < n)
            c->ReDimPreserve(n);
    for (int i = 1; i <= n; ++i) {
        c1(i).clear();
        c2(i).clear();
    }
    SupportSearch search(beams, columns, marks, near);
    for (int i = 1; i <= n; ++i)
        search.endMeetings(i, c1(i), c2(i));

    for (int i = 1; i <= n; ++i) {
        if (beams.Centre.R(i) > 0) {
            for (auto* c : {&c1, &c2})
                if ((*c)(i) != QLatin1String("J") && (*c)(i) != QLatin1String("A"))
                    (*c)(i) = QStringLiteral("A");
        }
    }

    // Reads the plans and this beam's own two codes, never another beam's, so the order of the
    // beams does not affect the result.
    for (int i = 1; i <= n; ++i) {
        const LineArc l = beams.Centre.at(i);
        if (l.R != 0)
            continue;
        // a beam without length has no direction to search along
        if (!coincide(l.x1, l.y1, l.x2, l.y2)) {
            const float mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
            search.markBeam(i);
            if (c1(i).isEmpty())
                c1(i) = search.endSupport(i, mx, my, l.x1, l.y1);
            if (c2(i).isEmpty())
                c2(i) = search.endSupport(i, mx, my, l.x2, l.y2);
        }
        if (isCantilever(beams.Name(i)))
            c1(i) = QStringLiteral("A");
    }
}

} // namespace qrt95
