#pragma once
// The foundation members of the floor for which pit-excavation regions are made: isolated
// footings, strip footings, ground beams and mats, each with its label, outline, text point,
// depth below the current ground and kind; and the lookups of a plan point in the overall
// excavations and the excavation regions.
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

// The depth texts per source element (index = number in its source list, 0-based), kept for
// the plan drawing.
struct PitDepthTexts {
    std::vector<QString> Dks, Cft, Bem, ZeroKind;
};

// What the gathering reads: the floor structure, the current ground level and the overall
// excavations (of the state), and the level text of each floor (index = floor, "" = 0).
struct PitMemberSources {
    const EarthPlan& plan;
    const EarthworkState& state;
    QStringList floorLevels;
};

struct PitMembersGathered {
    std::vector<PitMember> members;
    QStringList messages;     // members left out past the limits, each named
};

// Depth d as a member's text: the digits without sign or blank for d > 0, else with its sign
// ("0", "-350"), so that a depth not below the ground never reads as one below it.
QString PitDepth_Text(double d);

// The member's kind word on labels: "独基", "布", "梁", "耐".
QString PitKind_Word(const QString& kind);

// All isolated footings of positive depth, then all strip footings, ground beams and mats, each
// in its list's order. The depth texts of the elements are written into `texts`.
PitMembersGathered Earth_PitMembers_Collect(const PitMemberSources& src, PitDepthTexts& texts);

// The gathering of the full-automatic run: with each member's overall-excavation depth, ordered
// from the highest sort value to the lowest (kind value BEAM 1000, NUNO 2000, DOKU 3000, mat 0,
// plus the depth; the kind value follows its member), equal values keeping their order.
PitMembersGathered Earth_PitMembers_Sort(const PitMemberSources& src, PitDepthTexts& texts);
void PitMembers_Order(std::vector<PitMember>& members);

// The depth text of the first overall excavation holding the point; "" when none holds it, the
// caller's text unchanged when there are none.
void Earth_SouHoriDepth_Get(const EarthworkState& s, PlanPoint p, QString& depth);

// The first excavation region (1-based) holding the point, 0 when none.
int Earth_NGRArea_Find(const EarthworkState& s, PlanPoint p);

} // namespace qrt95
