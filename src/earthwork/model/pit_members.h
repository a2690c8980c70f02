#pragma once
// The foundation members of the floor for which pit-excavation regions are made: isolated
// footings, strip footings, ground beams and mats, each with its label, outline, text point,
// depth (Earth_MemberDepth, as the plan labels it) and kind.
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxPitMembers = 1200;
inline constexpr int kMaxPitMemberEdges = 128;

struct PitMember {
    QString label;            // "№" number in its source list "-" source name: №3-01+F1
    std::vector<LineArc> edges;
    PlanPoint text;           // where its name and depth stand
    QString depth;            // mm below the current ground, less an overall excavation's depth
    QString souHoriDepth;     // depth of the overall excavation holding the text point (the run's)
    QString SJ, EJ;           // "J": the start / end closing edge stays in place when grown
    QString kind;             // "DOKU", "NUNO", "BEAM", "0" (mat), "DOMA" (slab on grade)
};

// What the gathering reads: the floor structure (whose elements' DepthText it writes, and whose
// KaiFukasa gives each floor's level), the current ground level and the overall excavations.
struct PitMemberSources {
    EarthPlan& plan;
    const EarthworkState& state;
};

struct PitMembersGathered {
    std::vector<PitMember> members;
    QStringList messages;     // members left out past the limits, each named
};

// The member's kind word on labels: "独基", "布", "梁", "耐".
QString PitKind_Word(const QString& kind);

// All isolated footings of positive depth, then all strip footings, ground beams and mats, each
// in its list's order; each element's DepthText written. The text point is where the plan writes
// the member (a mat's label point when it has one).
PitMembersGathered Earth_PitMembers_Collect(const PitMemberSources& src);

// The texts the plan placed for the footings and beams emptied: the next drawing places them afresh.
void Earth_MemberLabels_Clear(EarthPlan& plan);

// The member's own depth below its floor's level (its element's section values) and that floor's
// level, read again from the structure by the number in its label and its kind; 0 when the number
// names no element of the kind.
double PitMember_Own(const EarthPlan& plan, const PitMember& m);
double PitMember_FloorLevel(const EarthPlan& plan, const PitMember& m);

// The gathering of the full-automatic run: with each member's overall-excavation depth, ordered
// from the highest sort value to the lowest (kind value BEAM 1000, NUNO 2000, DOKU 3000, mat 0,
// plus the depth; the kind value follows its member), equal values keeping their order. The
// texts the plan placed for the members are emptied, so that it places them afresh.
PitMembersGathered Earth_PitMembers_Sort(const PitMemberSources& src);
void PitMembers_Order(std::vector<PitMember>& members);

} // namespace qrt95
