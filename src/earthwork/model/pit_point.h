#pragma once
// The point pit without the window: the member under a click, its depth and texts worked out at
// the click, its grown outline and the guides (auxiliary lines and points) the manual excavation
// lines are drawn on, and the region a closed figure makes. The guides' rules serve the point
// stripping as well.
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_region.h"
#include "earthwork/model/pit_work.h"

#include <QString>
#include <span>
#include <vector>

namespace qrt95 {

// The first member (1-based, the lowest number where members overlap) whose outline holds the
// point; 0 when none does.
int Earth_PitMember_Pick(const std::vector<PitMember>& members, PlanPoint at);

// A member's depth worked out at a click, with the texts that move there.
struct PitMemberTexts {
    float depth = 0;          // below the current ground; in an overall excavation below its bottom
    QString depthText;        // its text: "1450" (a depth not above 0 keeps its sign)
    QString nameLine;         // "(" floor name ")" mark, written at the click
    QString depthLine;        // "GL-1450", "現GL-1450", "総底-1350"
};
// Member m of the list at the click: its floor's level and own depth from the structure, the
// overall excavation at the click.
PitMemberTexts Earth_PitMember_Texts(const EarthPlan& plan, const EarthworkState& s, const PitMember& m,
                                     PlanPoint at);

// How the guides are laid round an outline.
struct GuideRules {
    // The outline's edges skip those already listed (the point stripping); otherwise each goes in.
    bool outlineListedOnce = false;
    // Edges of the overall excavations and site lines are taken also where they only cross the
    // outline (the point pit); otherwise only where an end lies inside.
    bool crossingOthers = true;
};
struct GuidesLaid {
    std::vector<LineArc> lines;       // auxiliary lines added, in order
    std::vector<PlanPoint> points;    // auxiliary points added, in order
    bool full = false;                // a list reached its limit: the rest not laid
};
// Lays the guides round the outline into HojoSen and HojoTen: the outline's edges; every
// excavation-region edge, overall-excavation edge and site line with an end inside it or crossing
// it (as the rules say); then every end of every auxiliary line and their crossings (of each
// ordered pair crossing twice only the second point). Arcs are told apart by their centre,
// radius and ends, not by the radius alone.
GuidesLaid Earth_Guides_Lay(EarthworkState& s, std::span<const LineArc> outline, const GuideRules& rules);

// The point pit's guides of member m at its depth: the working values, the outline grown by their
// offset (SJ / EJ kept) and the guides laid round it. The grown outline is empty when it cannot be
// grown (no guides then).
struct PitGuides {
    PitWorkValues values;
    std::vector<LineArc> grown;
    GuidesLaid laid;
};
PitGuides Earth_PitGuides_Make(EarthworkState& s, const PitMember& m, float depth);

} // namespace qrt95
