/*
 * Takes strip footings from working strips into the floor's strip table, checks them again after
 * the beams change, and lengthens them at a free end. A beam strip is tied to its beam by a
 * 1-based number in CftSrc and a flag per beam, while a wall strip is told by its name. The
 * extension runs in two steps: the pick squares the sides and takes the undo copy, then the apply
 * lengthens the sides using the strip number and end from the pick, so the strip table must keep
 * its order in between.
 */
#include "plan/foundation/model/kiso_strips.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace plan {

namespace {

constexpr float kPi = 3.1415927f;

bool outlineHolds(const std::vector<LineArc>& edges, float x, float y)
{
    const qrt95::OutlineRow row(edges);
    return qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

bool stripHolds(const CfKisoRec& s, float x, float y)
{
    const auto o = qrt95::StripFooting_Outline(s.CftS1, s.CftS2);
    return outlineHolds({o.begin(), o.end()}, x, y);
}

// Corrects by one turn at most, so the input must lie between -360 and 720. 370 becomes 10 and -30
// becomes 330, while exactly 360 stays as it is.
float angle360(float a)
{
    if (a > 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    return a;
}

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

} // namespace

KisoRefusal WorkStrip_Room(const KisoFloor& f)
{
    if (f.CftCount() + f.WkCftCount() >= kMaxCftKept)
        return {QStringLiteral("１つの階に作図できる布基礎は%1までです。").arg(kMaxCftKept), kStripAddTitle};
    return {};
}

bool BeamStrip_Offered(const KisoFloor& f, int j)
{
    if (j < 1 || j > f.BemCount())
        return false;
    const QString& name = f.Bem[size_t(j - 1)].BemName;
    // The flag list may be shorter than the beam table; a beam without an entry counts as not
    // flagged.
    const bool flagged = size_t(j) <= f.BemCftFlag.size() && f.BemCftFlag[size_t(j - 1)] != 0;
    return (name.contains(QLatin1Char('F')) || name.contains(QLatin1Char('f'))) &&
           !qrt95::StripFooting_IsWallStrip(name) && !flagged;
}

bool WorkStrip_IsErased(const WkCftRec& s)
{
    // The radius of CftS1 decides the kind for both sides. On an arc x2 is the start angle, where
    // 0 is an ordinary value, so it is left out of the arc test.
    auto zero = [&s](const LineArc& e) {
        if (s.CftS1.R == 0)
            return e.x1 == 0 || e.y1 == 0 || e.x2 == 0 || e.y2 == 0;
        return e.x1 == 0 || e.y1 == 0 || e.y2 == 0;
    };
    return zero(s.CftS1) || zero(s.CftS2);
}

std::vector<int> WorkStrips_Commit(KisoFloor& f)
{
    std::vector<int> made;
    // Gives every beam a flag, so that any CftSrc within the beam table can be used as an index
    // below. Flags already set are kept.
    f.BemCftFlag.resize(f.Bem.size(), 0);
    for (const WkCftRec& w : f.WkCft) {
        // The count is tested for each strip because the table grows inside this loop.
        if (WorkStrip_IsErased(w) || f.CftCount() >= kMaxCftKept)
            continue;
        CfKisoRec s = w;
        // A beam strip whose CftSrc is no number in the beam table is still added, but with the
        // axis and code it already has, and no beam is flagged for it.
        if (!qrt95::StripFooting_IsWallStrip(s.CftName) && s.CftSrc >= 1 && s.CftSrc <= f.BemCount()) {
            const qrt95::BeamRec& b = f.Bem[size_t(s.CftSrc - 1)];
            f.BemCftFlag[size_t(s.CftSrc - 1)] = 1;
            s.CftAxis = b.Sin;
            s.CftSrcCode = b.BemHaba;
        }
        f.Cft.push_back(s.stored());
        // Read after the push, the count is the new strip's own table number: with 5 strips
        // present the first new one is 6.
        made.push_back(f.CftCount());
    }
    f.WkCft.clear();
    return made;
}

int Column_AtPoint(const KisoFloor& f, float x, float y)
{
    for (int k = 1; k <= f.ClmCount(); ++k) {
        const qrt95::ColumnRec& c = f.Clm[size_t(k - 1)].rec;
        if (c.Name.contains(QLatin1Char('w')) || c.Name.contains(QLatin1Char('W')))
            continue;
        for (const LineArc& e : c.Edges) {
            // The edge is passed on with radius 0, so column edges are tested as straight lines.
            const bool on = qrt95::Point_OnElement_Check({x, y}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
            if (on == 1)
                return k;
        }
    }
    return 0;
}

bool BCFTandBeamTrim(KisoFloor& f)
{
    std::vector<CfKisoRec> kept;
    for (const CfKisoRec& s : f.Cft) {
        if (qrt95::StripFooting_IsWallStrip(s.CftName)) {
            // Wall strips do not depend on beams, so they pass without any test.
            kept.push_back(s);
            kept.back().CftSrc = 0;
            continue;
        }
        const auto o = qrt95::StripFooting_Outline(s.CftS1, s.CftS2);
        const std::vector<LineArc> outline(o.begin(), o.end());
        for (int j = 1; j <= f.BemCount(); ++j) {
            const qrt95::BeamRec& b = f.Bem[size_t(j - 1)];
            if (b.BemName != s.CftName)
                continue;
            float mx = 0, my = 0;
            const auto mid = qrt95::Element_MidPoint(b.Sin);
            mx = mid.x;
            my = mid.y;
            int16_t parallel = 0;
            const LineArc& a = s.CftAxis;
            parallel = qrt95::Element_Parallel_Check(b.Sin, a);
            // A matching name does not settle it: the search goes on past a beam of the same name
            // that crosses the strip or lies elsewhere, until one passes both tests. A strip for
            // which none does is not copied to kept, and so is dropped.
            if (parallel == 1 && outlineHolds(outline, mx, my)) {
                kept.push_back(s);
                // The number is set afresh, since the strip's old one may stand for another beam
                // in the current table.
                kept.back().CftSrc = int16_t(j);
                break;
            }
        }
    }
    // The sizes are compared before the move, while both tables are still whole.
    const bool dropped = kept.size() != f.Cft.size();
    f.Cft = std::move(kept);
    f.CftB.clear();
    return dropped;
}

StripEndPick StripFooting_EndPick(KisoFloor& f, float x, float y, float ZuScale)
{
    StripEndPick pick;
    int k = 0;
    for (int i = 1; i <= f.CftCount() && k == 0; ++i)
        if (stripHolds(f.Cft[size_t(i - 1)], x, y))
            k = i;
    if (k == 0)
        return pick;
    // From here on a return without an end leaves the strip number set, but picked() is false and
    // the floor is unchanged.
    pick.CftEdgeIdx = k;
    CfKisoRec s = f.Cft[size_t(k - 1)];
    if (s.CftStartCode != 0 && s.CftEndCode != 0)
        return pick;
    const LineArc& a = s.CftAxis;
    const qrt95::PlanEnds ends = qrt95::LineArc_Ends(a);
    float sx = ends.start.x, sy = ends.start.y, ex = ends.end.x, ey = ends.end.y;
    float dS = 0, dE = 0;
    dS = qrt95::Dist({x, y}, {sx, sy});
    dE = qrt95::Dist({x, y}, {ex, ey});
    // Only the end nearer the click can be picked, and it must have code 0. With the click 300
    // from the start and 700 from the end, a strip that is free only at its end gives no pick;
    // equal distances give none either.
    if (s.CftEndCode == 0 && dE < dS)
        pick.CftEdgeEnd = QStringLiteral("E");
    else if (s.CftStartCode == 0 && dS < dE)
        pick.CftEdgeEnd = QStringLiteral("S");
    else
        return pick;
    const bool atEnd = pick.CftEdgeEnd == QLatin1String("E");
    float px = atEnd ? ex : sx, py = atEnd ? ey : sy, tx = 0, ty = 0;
    if (a.R == 0) {
        // Each side line's end is moved to the foot of the perpendicular from the centre line's
        // end, so both sides finish level with it.
        for (LineArc* side : {&s.CftS1, &s.CftS2}) {
            float fx = 0, fy = 0;
            if (const auto foot =
                    qrt95::Point_FootOnElement({px, py}, qrt95::LineArc{side->x1, side->y1, 0, side->x2, side->y2})) {
                fx = foot->x;
                fy = foot->y;
            }
            (atEnd ? side->x2 : side->x1) = fx;
            (atEnd ? side->y2 : side->y1) = fy;
        }
        float vx = 0, vy = 0;
        // The arrow points away from the strip, along the direction from the far end to the picked
        // one. For a centre line from (0, 0) to (5000, 0) picked at its end, the tip is at (6000,
        // 0).
        const auto v2 = qrt95::Unit_Vector({atEnd ? sx : ex, atEnd ? sy : ey}, {px, py}, 1000);
        vx = v2.x;
        vy = v2.y;
        tx = px + vx;
        ty = py + vy;
    } else {
        for (LineArc* side : {&s.CftS1, &s.CftS2}) {
            const qrt95::PlanEnds sideEnds = qrt95::LineArc_Ends(*side);
            float ssx = sideEnds.start.x, ssy = sideEnds.start.y, sex = sideEnds.end.x, sey = sideEnds.end.y;
            float start = 0, sweep = 0;
            // The angles are worked out about the side's own centre, taking the centre line's
            // point at the picked end and the side's own point at the other, so the far end stays
            // where it is.
            if (atEnd) {
                const auto angles = qrt95::Arc_FromCentre2Points(*side, {ssx, ssy}, {ex, ey});
                start = angles.start;
                sweep = angles.sweep;
            } else {
                const auto angles2 = qrt95::Arc_FromCentre2Points(*side, {sx, sy}, {sex, sey});
                start = angles2.start;
                sweep = angles2.sweep;
            }
            if (sweep != 0) {   // an end already on the chosen angle: the side is left as it is
                side->x2 = start;
                side->y2 = sweep;
            }
        }
        // Turns a length of 10 times ZuScale along the centre line into degrees. With ZuScale 150
        // and radius 4000 the length is 1500 and the angle about 21.5.
        const float arcAngle = 10 * ZuScale / (2 * a.R * kPi) * 360;
        float start = a.x2, sweep = 0;
        if (atEnd) {
            start = angle360(a.x2 + a.y2);
            sweep = std::fabs(arcAngle) * sign(s.CftS2.y2);
        } else {
            // At the start the arrow turns against the strip's own direction, so that it leads
            // outward there as well.
            sweep = std::fabs(arcAngle) * -sign(s.CftS2.y2);
        }
        const qrt95::PlanEnds moved = qrt95::LineArc_Ends(LineArc{a.x1, a.y1, a.R, start, sweep});
        px = moved.start.x;
        py = moved.start.y;
        tx = moved.end.x;
        ty = moved.end.y;
    }
    // All the work so far was done on the copy s, so the undo copy taken here still holds the
    // strip as it was before squaring.
    StripFooting_Backup(f);
    f.Cft[size_t(k - 1)] = s.stored();
    pick.CftEdgeBaseX = px;
    pick.CftEdgeBaseY = py;
    pick.CftEdgeArrowX = tx;
    pick.CftEdgeArrowY = ty;
    return pick;
}

void StripFooting_ExtendApply(KisoFloor& f, const StripEndPick& pick, float L)
{
    // Also turns away a pick whose strip number lies past the end of the table, as can happen when
    // strips were removed since.
    if (!pick.picked() || pick.CftEdgeIdx > f.CftCount())
        return;
    CfKisoRec& s = f.Cft[size_t(pick.CftEdgeIdx - 1)];
    const LineArc& a = s.CftAxis;
    const bool atEnd = pick.CftEdgeEnd == QLatin1String("E");
    if (a.R == 0) {
        float vx = 0, vy = 0;
        // The vector runs outward from the far end through the picked one. For a centre line from
        // (0, 0) to (3000, 0) and L 500, the end moves both sides by (500, 0) and the start by
        // (-500, 0).
        if (atEnd) {
            const auto v3 = qrt95::Unit_Vector({a.x1, a.y1}, {a.x2, a.y2}, L);
            vx = v3.x;
            vy = v3.y;
        } else {
            const auto v4 = qrt95::Unit_Vector({a.x2, a.y2}, {a.x1, a.y1}, L);
            vx = v4.x;
            vy = v4.y;
        }
        for (LineArc* side : {&s.CftS1, &s.CftS2}) {
            (atEnd ? side->x2 : side->x1) += vx;
            (atEnd ? side->y2 : side->y1) += vy;
        }
    } else if (a.y2 != 0) {
        // One angle, measured on the centre line's radius, serves both sides, so they stay level
        // although their own lengths grow by different amounts. With radius 5000 and L 500 it is
        // about 5.7 degrees.
        const float ang = L / (a.R * 2 * kPi) * 360;
        for (LineArc* side : {&s.CftS1, &s.CftS2}) {
            // At the start the start angle goes back by the angle and the sweep grows by the same,
            // which leaves the far end in place. Start 10, sweep 90 and angle 20 give start 350
            // and sweep 110, still ending at 100. The sweep is held to one full turn.
            if (a.y2 > 0) {
                if (!atEnd)
                    side->x2 = angle360(side->x2 - ang);
                side->y2 = std::min(side->y2 + ang, 360.0f);
            } else {
                if (!atEnd)
                    side->x2 = angle360(side->x2 + ang);
                side->y2 = std::max(-(std::fabs(side->y2) + ang), -360.0f);
            }
        }
    }
    s = s.stored();
}

bool StripEndMenu_Enabled(const KisoFloor& f)
{
    for (const CfKisoRec& s : f.Cft)
        if (s.CftStartCode == 0 || s.CftEndCode == 0)
            return true;
    return false;
}

} // namespace plan
