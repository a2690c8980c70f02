#pragma once
// The steps the click pit and the point pit share before a member's region is made: the member
// under the click, its depth and texts worked out at the click, and its outline grown with the
// guides around it (auxiliary lines and points). Also the regions the click pit's grown outline
// touches.
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_region.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace qrt95 {

// The first member (1-based) whose outline holds the point; 0 none.
int Earth_PitMember_Pick(const std::vector<PitMember>& members, PlanPoint at);

// A member's depth and texts where it was clicked.
struct PitMemberTexts {
    float depth = 0;
    QString depthText;   // Earth_DepthText: the plain text of a depth above 0, else with its sign
    QString name;        // "(" floor name "階)" mark, as the plan writes it
    QString depthLine;   // "GL-", "現GL-" or "総底-" and the depth text (Earth_DepthLabel)
};
// gl: the current ground level's value; S: the overall-excavation depth text at the click ("" none).
// A slab on grade ("DOMA") is taken below the current ground alone: no floor level, no overall
// excavation.
PitMemberTexts Earth_PitMember_Texts(const PitMember& m, double gl, const QString& S);

// The grown outline and the guides of one member.
struct PitGuides {
    PitWorkValues values;
    std::vector<LineArc> grown;   // as many edges as the member; empty when it cannot be grown
    QStringList full;             // the lists that could not take every guide (EarthList_FullText)
};
// Grows the member's outline by the working width and half the slope allowance of `depth` (drawn
// in `colour` through the marks), appends its edges to HojoSen, then every region edge,
// overall-excavation edge or site line that reaches into it or crosses it (an element already
// listed, position compared, is not taken twice), then the ends of every auxiliary line and their
// crossings to HojoTen. markPairs: each auxiliary line is marked yellow as its crossings are
// sought (the click pit).
PitGuides Earth_PitGuides_Make(EarthworkState& s, PitMember& m, float depth, int32_t colour, bool markPairs,
                               const PitMarkHook* marks = nullptr);

// The excavation regions (0-based, in order) that a grown outline touches: an end of one of its
// edges inside the region or on any edge of it, a corner of the region inside the outline, or an
// edge of the one crossing an edge of the other.
std::vector<int> Earth_ClickPit_Touched(const EarthworkState& s, std::span<const LineArc> grown);

} // namespace qrt95
