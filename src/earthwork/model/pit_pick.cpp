/*
 * Handles a single foundation member chosen on the plan: finds it under a point, makes its texts
 * and lays the guide lines and points for its pit. Earth_PitGuides_Make grows the outline and adds
 * to the HojoSen and HojoTen lists of the state, while Earth_ClickPit_Touched only reads the state
 * and tells which regions a grown outline meets. Both treat an empty grown outline as nothing to
 * work with.
 */
#include "earthwork/model/pit_pick.h"

#include "earthwork/model/earth_lists.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_offset.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"

namespace qrt95 {

namespace {

bool inside(PlanPoint p, const OutlineRow& row)
{
    // An error in the test counts as outside, so one bad outline does not end a search through the
    // others.
    try {
        return row.n > 0 && Point_InOutline(p, row);
    } catch (const vb::Error&) {
        return false;
    }
}

bool onAny(PlanPoint p, std::span<const LineArc> edges)
{
    for (const LineArc& e : edges)
        if (Point_OnElement_Check(PlanPointD{p.x, p.y}, e))
            return true;
    return false;
}

bool crosses(const LineArc& a, const LineArc& b) { return Element_Intersect_D(1, a, b).count > 0; }

// The member's source name: its label after the first "-".
QString sourceName(const PitMember& m)
{
    // №3-01+F1 gives 01+F1. Only the first dash divides, so dashes within the name survive.
    const qsizetype dash = m.label.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : m.label.mid(dash + 1);
}

QString markOf(const PitMember& m)
{
    const QString name = sourceName(m);
    if (m.kind == QStringLiteral("DOKU"))
        return EarthKey_FootingMark(name);
    if (m.kind == QStringLiteral("NUNO"))
        return EarthKey_StripMark(name);
    // Every kind other than DOKU and NUNO ends here, mats and slabs included.
    return EarthKey_BeamMark(name);
}

} // namespace

int Earth_PitMember_Pick(const std::vector<PitMember>& members, PlanPoint at)
{
    // The answer counts from 1 so that 0 can mean no member. Where outlines overlap, the first in
    // the list wins.
    for (size_t i = 0; i < members.size(); ++i)
        if (inside(at, OutlineRow(members[i].edges)))
            return int(i) + 1;
    return 0;
}

PitMemberTexts Earth_PitMember_Texts(const PitMember& m, double gl, const QString& S)
{
    PitMemberTexts t;
    const bool doma = m.kind == QStringLiteral("DOMA");
    // A slab on grade uses neither S nor the floor level: gl 200 and own 150 give a depth of 350.
    const double soko = doma ? 0.0 : vb::Val(S);
    const double d = doma ? gl + m.own : Earth_MemberDepth(gl, m.level, m.own, soko);
    t.depth = static_cast<float>(d);
    t.depthText = Earth_DepthText(d, m.kind == QStringLiteral("0"));
    t.name = Earth_FloorLabel(KaiName_At(EarthKey_Floor(sourceName(m))), markOf(m));
    t.depthLine = Earth_DepthLabel(gl, soko, d, t.depthText);
    return t;
}

PitGuides Earth_PitGuides_Make(EarthworkState& s, PitMember& m, float depth, int32_t colour, bool markPairs,
                               const PitMarkHook* marks)
{
    PitGuides g;
    // Set before the early returns, so the caller has the values even when the outline cannot be
    // grown; an empty grown then means that no guides were added.
    g.values = PitWork_Values(depth);
    if (!PitOutline_Problem(m.edges).isEmpty())
        return g;
    std::vector<LineArc> grown = DokojiAreaOffSetDraw(m.edges, g.values.negOffset, colour, 0, m.SJ, m.EJ, marks);
    if (grown.empty() || PitOutline_HasZero(grown))
        return g;
    g.grown = grown;

    bool linesFull = false, pointsFull = false;
    auto addLine = [&](const LineArc& e, bool always) {
        // The grown edges do not go through HojoSenMemory, so the limit and the display flag are
        // handled here.
        if (always) {
            if (int(s.HojoSen.size()) >= kMaxHojoSen) {
                linesFull = true;
                return;
            }
            s.HojoSen.push_back(e);
            s.HojoSenDspFlag = 1;
            return;
        }
        if (HojoSenMemory(s, e) == EarthListAdd::Full)
            linesFull = true;
    };
    for (const LineArc& e : grown)
        addLine(e, true);

    std::vector<LineArc> combined;
    for (const NGRAreaRec& a : s.NGRArea)
        combined.insert(combined.end(), a.edges.begin(), a.edges.end());
    for (const SouHoriAreaRec& a : s.SouHoriArea)
        for (const EarthDimLine& d : a.edges)
            combined.push_back(d.line);
    for (const EarthDimLine& d : s.SekouLine)
        combined.push_back(d.line);

    const OutlineRow row(grown);
    // the elements that reach into the grown outline, then those that cross it
    for (const LineArc& c : combined) {
        const PlanEnds ends = ArcEnds_FromCentre(c);
        // This finds elements lying wholly inside, which cross nothing. The next pass finds those
        // running right through with both ends outside. One element may be offered by both.
        if (inside(ends.start, row) || inside(ends.end, row))
            addLine(c, false);
    }
    for (const LineArc& a : grown)
        for (const LineArc& c : combined)
            if (crosses(a, c))
                addLine(c, false);

    auto addPoint = [&](PlanPointD p) {
        // A full list is only noted and the work goes on, so there is one message however many
        // points are refused.
        if (HojoTenMemory(s, PlanPoint{float(p.x), float(p.y)}) == EarthListAdd::Full)
            pointsFull = true;
    };
    // Runs over the whole list, so lines that were there before this call give points too.
    for (size_t i = 0; i < s.HojoSen.size(); ++i) {
        const PlanEnds ends = ArcEnds_FromCentre(s.HojoSen[i]);
        addPoint({ends.start.x, ends.start.y});
        addPoint({ends.end.x, ends.end.y});
    }
    for (size_t i = 0; i < s.HojoSen.size(); ++i) {
        if (markPairs)
            Pit_Mark(marks, PitMark::Solid, s.HojoSen[i], kPitYellow);
        // Each line meets every other, so 10 lines take 90 intersections; the work grows with the
        // square of the list.
        for (size_t j = 0; j < s.HojoSen.size(); ++j) {
            if (i == j)
                continue;
            const Crossings x = Element_Intersect_D(1, s.HojoSen[i], s.HojoSen[j]);
            if (x.count == 1)
                addPoint(x.first);
            else if (x.count == 2)
                addPoint(x.second);
        }
    }
    if (linesFull)
        g.full << EarthList_FullText(EarthList::HojoSen);
    if (pointsFull)
        g.full << EarthList_FullText(EarthList::HojoTen);
    return g;
}

std::vector<int> Earth_ClickPit_Touched(const EarthworkState& s, std::span<const LineArc> grown)
{
    std::vector<int> out;
    if (grown.empty())
        return out;
    const OutlineRow outline(grown);
    for (size_t k = 0; k < s.NGRArea.size(); ++k) {
        const std::vector<LineArc>& region = s.NGRArea[k].edges;
        if (region.empty())
            continue;
        const OutlineRow row(region);
        bool touched = false;
        for (const LineArc& a : grown) {
            const PlanEnds ends = ArcEnds_FromCentre(a);
            for (const PlanPoint p : {ends.start, ends.end})
                if (inside(p, row) || onAny(p, region)) {
                    touched = true;
                    break;
                }
            // The break above leaves only the loop over the two ends.
            if (touched)
                break;
        }
        // Finds a small region wholly inside the grown outline, where the first test sees nothing.
        // In a closed region each end is the next start, so the starts suffice.
        for (size_t j = 0; !touched && j < region.size(); ++j)
            touched = inside(LineArc_Start(region[j]), outline);
        // Needed for long shapes laid across each other, where neither has a corner inside the
        // other.
        for (size_t a = 0; !touched && a < grown.size(); ++a)
            for (size_t j = 0; !touched && j < region.size(); ++j)
                touched = crosses(grown[a], region[j]);
        if (touched)
            out.push_back(int(k));
    }
    return out;
}

} // namespace qrt95
