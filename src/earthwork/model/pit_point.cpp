/*
 * Resolves a click to a member, works out that member's depth and texts at the clicked spot, and
 * lays guide geometry round its grown outline. The pick and the texts only read their inputs. The
 * guide functions change the lists in EarthworkState: lines go into HojoSen first, then points
 * derived from that whole list go into HojoTen. What was newly laid is also returned, so a caller
 * can tell it from what was listed before.
 */
#include "earthwork/model/pit_point.h"

#include "earthwork/model/earth_lists.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_offset.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

// Only the two ends are tested, so an edge that passes right through the outline with both ends
// outside gives false; crosses() covers that case.
bool inside(const OutlineRow& row, const LineArc& e)
{
    const PlanEnds ends = ArcEnds_FromCentre(e);
    return Point_InOutline(ends.start, row) || Point_InOutline(ends.end, row);
}

bool crosses(std::span<const LineArc> outline, const LineArc& e)
{
    for (const LineArc& a : outline)
        if (Element_Intersect_D(1, a, e).count > 0)
            return true;
    return false;
}

} // namespace

int Earth_PitMember_Pick(const std::vector<PitMember>& members, PlanPoint at)
{
    for (size_t m = 0; m < members.size(); ++m) {
        // A member without edges is skipped but keeps its number, so the result still matches its
        // place in the list.
        if (members[m].edges.empty())
            continue;
        if (Point_InOutline(at, OutlineRow(members[m].edges)))
            return int(m + 1);
    }
    return 0;
}

PitMemberTexts Earth_PitMember_Texts(const EarthPlan& plan, const EarthworkState& s, const PitMember& m,
                                     PlanPoint at)
{
    PitMemberTexts t;
    const QString& L = m.label;
    const int dash = vb::InStr(L, QStringLiteral("-"));
    // For "№3-01+F1" the dash is at 3 and "01" is read, giving floor 1. Without a dash InStr gives
    // 0 and the first two characters are read. Anything outside 0 to 99 becomes floor 0.
    const double flv = qrt95::Stored_Number(vb::Mid(L, dash + 1, 2));
    const int fl = flv >= 0 && flv < 100 ? int(std::lround(flv)) : 0;
    QString part;
    // The text after "+" wins over the text after "-": "№3-01+F1" gives "F1", "№3-01" gives "01",
    // and a label with neither leaves it empty.
    if (const int plus = vb::InStr(L, QStringLiteral("+")); plus > 0)
        part = vb::Mid(L, plus + 1, 10);
    else if (dash > 0)
        part = vb::Mid(L, dash + 1, 10);
    const double gl = float(s.genjyoGLValue());
    // Looked up at the clicked point, so one member can give different depths when clicked in
    // different places.
    const double soko = qrt95::Stored_Number(Earth_SouHoriDepth_Get(s, at));
    const double d = Earth_MemberDepth(gl, PitMember_FloorLevel(plan, m), PitMember_Own(plan, m), soko);
    t.depth = float(d);
    t.depthText = Earth_DepthText(t.depth, m.kind == QStringLiteral("0"));
    t.nameLine = QStringLiteral("(") + KaiName_At(fl) + QStringLiteral(")") + part;
    t.depthLine = Earth_DepthLabel(gl, soko, t.depth, t.depthText);
    return t;
}

// Both lambdas share out.full: once either list is full, every later line and point is skipped, so
// a full HojoSen also means that no points are laid.
GuidesLaid Earth_Guides_Lay(EarthworkState& s, std::span<const LineArc> outline, const GuideRules& rules)
{
    GuidesLaid out;
    // What a listing said: a new item is laid, a full list ends the laying.
    auto laid = [&](EarthListAdd added, auto& list, const auto& item) {
        if (added == EarthListAdd::Added)
            list.push_back(item);
        else if (added == EarthListAdd::Full)
            out.full = true;
    };
    auto line = [&](const LineArc& e, bool test) {
        if (out.full)
            return;
        // This branch bypasses HojoSenMemory, so it checks the limit and sets the display flag
        // itself, and it lets an edge in even when an equal one is listed.
        if (!test) {
            if (int(s.HojoSen.size()) >= kMaxHojoSen) {
                out.full = true;
                return;
            }
            s.HojoSen.push_back(e);
            s.HojoSenDspFlag = 1;
            out.lines.push_back(e);
            return;
        }
        laid(HojoSenMemory(s, e), out.lines, e);
    };
    auto point = [&](PlanPoint p) {
        if (out.full)
            return;
        laid(HojoTenMemory(s, p), out.points, p);
    };

    for (const LineArc& e : outline)
        line(e, rules.outlineListedOnce);
    const OutlineRow row(outline);
    // Region edges that merely cross the outline are taken whatever rules.crossingOthers says;
    // that switch governs only the edges gathered below.
    for (const NGRAreaRec& r : s.NGRArea)
        for (const LineArc& e : r.edges)
            if (inside(row, e) || crosses(outline, e))
                line(e, true);
    std::vector<LineArc> others;
    for (const SouHoriAreaRec& a : s.SouHoriArea)
        for (const EarthDimLine& e : a.edges)
            others.push_back(e.line);
    for (const EarthDimLine& e : s.SekouLine)
        others.push_back(e.line);
    for (const LineArc& e : others)
        if (inside(row, e) || (rules.crossingOthers && crosses(outline, e)))
            line(e, true);

    // Taken after the line passes, so it holds the new lines and also those listed before the
    // call; all of them yield points.
    const std::vector<LineArc> lines = s.HojoSen;
    for (const LineArc& e : lines) {
        const PlanEnds ends = ArcEnds_FromCentre(e);
        point(ends.start);
        point(ends.end);
    }
    // Each pair is met in both orders, so n lines cost n × (n − 1) intersections: 100 lines make
    // 9,900.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = 0; j < lines.size(); ++j) {
            if (i == j)
                continue;
            const Crossings c = Element_Intersect_D(1, lines[i], lines[j]);
            if (c.count == 1)
                point({float(c.first.x), float(c.first.y)});
            else if (c.count == 2)
                point({float(c.second.x), float(c.second.y)});
        }
    return out;
}

// The values are set before the outline is checked, so they are filled even when grown stays
// empty. At depth 2000 the slope is 600 and the offset 800, and −800 is passed to grow the outline
// outwards. The default rules list each grown edge without a duplicate test.
PitGuides Earth_PitGuides_Make(EarthworkState& s, const PitMember& m, float depth)
{
    PitGuides g;
    g.values = PitWork_Values(depth);
    if (!PitOutline_Problem(m.edges).isEmpty())
        return g;
    std::vector<LineArc> edges = m.edges;
    std::vector<LineArc> grown = DokojiAreaOffSetDraw(edges, g.values.negOffset, 0, 0, m.SJ, m.EJ);
    if (PitOutline_HasZero(grown))
        return g;
    g.grown = std::move(grown);
    g.laid = Earth_Guides_Lay(s, g.grown, GuideRules{});
    return g;
}

} // namespace qrt95
