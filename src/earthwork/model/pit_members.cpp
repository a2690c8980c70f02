/*
 * Gathers the foundation members of a floor into one list and works out how deep each lies below
 * the current ground. Earth_PitMembers_Sort runs the whole path: it empties placed texts,
 * collects, looks up the overall-excavation depth at each text point and orders the list.
 * Collecting also writes DepthText into the plan's records, so the plan is output as well as
 * input. A member keeps no pointer to its record; PitMember_Own and PitMember_FloorLevel find it
 * again by the number in its label, so the source lists must keep their order meanwhile.
 */
#include "earthwork/model/pit_members.h"

#include "earthwork/model/pit_work.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

double val(const QString& s) { return qrt95::Stored_Number(s); }


// The four edges between the two sides of a strip or beam; edge 4 closes the start, edge 2 the end.
std::vector<LineArc> sidesOutline(const LineArc& cen, const LineArc& a, const LineArc& b)
{
    const PlanEnds ae = ArcEnds_FromCentre(a), be = ArcEnds_FromCentre(b);
    // Side a is walked forwards and side b backwards, so that the four edges form one closed ring.
    if (cen.R == 0)
        return {{ae.start.x, ae.start.y, 0, ae.end.x, ae.end.y},
                {ae.end.x, ae.end.y, 0, be.end.x, be.end.y},
                {be.end.x, be.end.y, 0, be.start.x, be.start.y},
                {be.start.x, be.start.y, 0, ae.start.x, ae.start.y}};
    // Edge 3 is arc b reversed: it starts at b's end angle and takes the opposite sweep. A start
    // of 350 with a sweep of 30 gives 380, brought back to 20, and a sweep of -30.
    float start = b.x2 + b.y2;
    if (start >= 360)
        start -= 360;
    if (start <= 0)
        start += 360;
    if (start == 360)
        start = 0;
    return {a,
            {ae.end.x, ae.end.y, 0, be.end.x, be.end.y},
            {b.x1, b.y1, b.R, start, -b.y2},
            {be.start.x, be.start.y, 0, ae.start.x, ae.start.y}};
}

PlanPoint innerPoint(const std::vector<LineArc>& edges)
{
    try {
        // An outline whose inner point cannot be found yields a default point, so one bad member
        // does not stop the gathering.
        return Outline_InnerPoint(edges);
    } catch (const vb::Error&) {
        return {};
    }
}


double ownOf(const DokuKisoRec& f) { return val(f.kb) + val(f.nr) + val(f.bs) + val(f.StCon) + val(f.Guri); }
double ownOf(const NunoKisoRec& f) { return val(f.kb) + val(f.nr) + val(f.bs) + val(f.StCon) + val(f.Guri); }
double ownOf(const KisoBeamRec& b) { return val(b.MidHeight) - val(b.GLCL) + val(b.StCon) + val(b.Guri); }
double ownOf(const BetaAreaRec& a)
{
    return val(vb::Mid(a.TenbaFukasa, 4, 10)) + val(a.SlbAtu) + val(a.Stylo) + val(a.Suna) + val(a.Guri) +
           val(a.StCon);
}

double floorLevelOf(const EarthPlan& plan, const QString& name)
{
    // Entry 0 of KaiFukasa is never read; a name whose floor is outside the list counts as level
    // 0.
    const int f = EarthKey_Floor(name);
    return f >= 1 && f < int(plan.KaiFukasa.size()) ? val(plan.KaiFukasa[size_t(f)]) : 0.0;
}

template <typename T>
const T* element(const std::vector<T>& list, const PitMember& m)
{
    // The label number is the position counted from 1, so №3-01+F1 leads to list[2]. The range is
    // tested before the cast to an index, and a number outside it gives null.
    const double n = val(vb::Mid(m.label, 2, 10));
    return n >= 1 && n <= double(list.size()) ? &list[size_t(n) - 1] : nullptr;
}

template <typename F>
double byKind(const EarthPlan& plan, const PitMember& m, F f)
{
    // f must accept all four record types. A kind without a list here, such as DOMA, gives 0.
    if (m.kind == QStringLiteral("DOKU"))
        if (const auto* e = element(plan.DokuKiso, m))
            return f(*e);
    if (m.kind == QStringLiteral("NUNO"))
        if (const auto* e = element(plan.NunoKiso, m))
            return f(*e);
    if (m.kind == QStringLiteral("BEAM"))
        if (const auto* e = element(plan.KisoBeam, m))
            return f(*e);
    if (m.kind == QStringLiteral("0"))
        if (const auto* e = element(plan.BetaArea, m))
            return f(*e);
    return 0;
}

} // namespace

double PitMember_Own(const EarthPlan& plan, const PitMember& m)
{
    return byKind(plan, m, [](const auto& e) { return ownOf(e); });
}

double PitMember_FloorLevel(const EarthPlan& plan, const PitMember& m)
{
    return byKind(plan, m, [&plan](const auto& e) { return floorLevelOf(plan, e.Name); });
}

QString PitKind_Word(const QString& kind)
{
    if (kind == QStringLiteral("DOKU"))
        return QStringLiteral("独基");
    if (kind == QStringLiteral("NUNO"))
        return QStringLiteral("布");
    if (kind == QStringLiteral("BEAM"))
        return QStringLiteral("梁");
    if (kind == QStringLiteral("0"))
        return QStringLiteral("耐");
    return {};
}

PitMembersGathered Earth_PitMembers_Collect(const PitMemberSources& src)
{
    PitMembersGathered out;
    const double GL = static_cast<float>(src.state.genjyoGLValue());
    auto depthOf = [&](const QString& name, double own, PlanPoint at) {
        // The overall excavation is looked up at the text point, so a member's text must be set
        // before its depth is asked for.
        return Earth_MemberDepth(GL, floorLevelOf(src.plan, name), own, val(Earth_SouHoriDepth_Get(src.state, at)));
    };
    auto add = [&](PitMember m, const QString& name) {
        // Member 1200 still goes in; the next is refused and named. DepthText is written before
        // this call, so a refused member still has its depth on the plan.
        if (int(out.members.size()) >= kMaxPitMembers) {
            out.messages << QStringLiteral("部材が%1を超えるため、%2のつぼ掘りを作りません").arg(kMaxPitMembers).arg(name);
            return;
        }
        if (int(m.edges.size()) > kMaxPitMemberEdges) {
            out.messages << QStringLiteral("%1は辺が%2を超えるため、つぼ掘りを作りません").arg(name).arg(kMaxPitMemberEdges);
            return;
        }
        out.members.push_back(std::move(m));
    };
    auto label = [](size_t i, const QString& name) {
        return QStringLiteral("№%1-%2").arg(i + 1).arg(name);
    };

    EarthPlan& plan = src.plan;
    for (size_t i = 0; i < plan.DokuKiso.size(); ++i) {
        DokuKisoRec& f = plan.DokuKiso[i];
        PitMember m{label(i, f.Name), f.Edges, innerPoint(f.Edges), {}, {}, {}, {}, QStringLiteral("DOKU")};
        const double d = depthOf(f.Name, ownOf(f), m.text);
        // Written as a negation so that a depth that is not a number is dropped along with zero
        // and negative ones.
        if (!(d > 0))
            continue;   // a footing not below the ground is no pit member
        m.depth = Earth_DepthText(d);
        f.DepthText = m.depth;
        add(std::move(m), f.Name);
    }
    for (size_t i = 0; i < plan.NunoKiso.size(); ++i) {
        NunoKisoRec& f = plan.NunoKiso[i];
        // A strip's SJ and EJ are numbers, of which only 2 becomes J; a beam's are passed on as
        // they stand.
        PitMember m{label(i, f.Name), sidesOutline(f.Cen, f.Men1, f.Men2), Element_MidPoint(f.Cen), {}, {},
                    f.SJ == 2 ? QStringLiteral("J") : QString(), f.EJ == 2 ? QStringLiteral("J") : QString(),
                    QStringLiteral("NUNO")};
        m.depth = Earth_DepthText(depthOf(f.Name, ownOf(f), m.text));
        f.DepthText = m.depth;
        add(std::move(m), f.Name);
    }
    for (size_t i = 0; i < plan.KisoBeam.size(); ++i) {
        KisoBeamRec& b = plan.KisoBeam[i];
        PitMember m{label(i, b.Name), sidesOutline(b.Cen, b.Men1, b.Men2), Element_MidPoint(b.Cen), {}, {},
                    b.SJ, b.EJ, QStringLiteral("BEAM")};
        m.depth = Earth_DepthText(depthOf(b.Name, ownOf(b), m.text));
        b.DepthText = m.depth;
        add(std::move(m), b.Name);
    }
    for (size_t i = 0; i < plan.BetaArea.size(); ++i) {
        BetaAreaRec& a = plan.BetaArea[i];
        // One nonzero coordinate is enough for the label point to count; a label exactly at the
        // origin is taken as unset.
        const PlanPoint at = (a.LabelX != 0 || a.LabelY != 0) ? PlanPoint{a.LabelX, a.LabelY} : innerPoint(a.Edges);
        PitMember m{label(i, a.Name), a.Edges, at, {}, {}, {}, {}, QStringLiteral("0")};
        m.depth = Earth_DepthText(depthOf(a.Name, ownOf(a), m.text), true);
        a.DepthText = m.depth;
        add(std::move(m), a.Name);
    }
    return out;
}

void PitMembers_Order(std::vector<PitMember>& members)
{
    // The kind value is added to the depth, not compared first, so depth can outweigh kind: a beam
    // 3500 deep gets 4500 and goes before a footing 1200 deep with 4200.
    auto value = [](const PitMember& m) {
        double k = 0;
        if (m.kind == QStringLiteral("BEAM"))
            k = 1000;
        else if (m.kind == QStringLiteral("NUNO"))
            k = 2000;
        else if (m.kind == QStringLiteral("DOKU"))
            k = 3000;
        return k + val(m.depth);
    };
    // the exchange sort by falling value, each value worked out once
    std::vector<double> keys;
    keys.reserve(members.size());
    for (const PitMember& m : members)
        keys.push_back(-value(m));
    Pit_OrderByKey(members, keys);
}

void Earth_MemberLabels_Clear(EarthPlan& plan)
{
    for (KisoBeamRec& b : plan.KisoBeam)
        b.Labels = {};
    for (DokuKisoRec& f : plan.DokuKiso)
        f.Labels = {};
}

PitMembersGathered Earth_PitMembers_Sort(const PitMemberSources& src)
{
    Earth_MemberLabels_Clear(src.plan);
    PitMembersGathered g = Earth_PitMembers_Collect(src);
    for (PitMember& m : g.members)
        m.souHoriDepth = Earth_SouHoriDepth_Get(src.state, m.text);
    // The labels already hold the list positions, so reordering the members does not disturb the
    // lookup of their records.
    PitMembers_Order(g.members);
    return g;
}

} // namespace qrt95
