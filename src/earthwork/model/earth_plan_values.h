#pragma once
// The values the earthwork plan works out besides drawing: the floors' levels below the GL, the
// depth of a member, its labels, and the regions a point lies in.
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"

#include <QString>
#include <vector>

namespace qrt95 {

// The level of each floor j = 1 .. k below the GL of floor k, index j (0 unused): floor k is 0, a
// floor below it the storey heights from j up to k - 1 less the GL-FL step of floor k. Heights
// and the step are taken from the job settings (KaiHeight, KisoSyoki) as the calculations read
// them (CalcField_Entered: an empty text and one no entry writes are 0), for any floor. A level comes as its plain text, with its sign when negative.
std::vector<QString> Earth_KaiFukasa_Make(int k, const std::vector<double>& storeyHeights, double step);
std::vector<QString> Earth_KaiFukasa_Make(int k);

// The number a key or a level text of the earthwork starts with (LeadDecimal of job_settings.h: no
// exponent); 0 where that is not finite.
double Earth_Lead(const QString& text);

// The depth of a member below the current ground (gl + the floor's level + the member's own
// terms), in an overall excavation below its bottom, which lies soko below the current ground.
double Earth_MemberDepth(double gl, double kaiDepth, double own, double soko);

// The highest floor the members come from (their keys' leading numbers); 1 when none is above 0.
int Earth_MaxKai_Get(const EarthPlan& plan);

// A dimension of an outline is there unless all four of its coordinates are 0.
bool Earth_Snpo_IsSet(float xs, float ys, float xe, float ye);

// The first excavation region (1-based) whose outline holds the point; 0 none.
int Earth_NGRArea_Find(const EarthworkState& s, PlanPoint at);
// The depth text of the first overall-excavation region holding the point; "" when none holds
// it; `passed` as it is when there are no such regions.
QString Earth_SouHoriDepth_Get(const EarthworkState& s, PlanPoint at, const QString& passed = QString());

// The mark a label shows of a key: beams, mats after the first "+"; strips after the first "+",
// else after the first "*" (at most 10 characters); footings the key before its first "*".
QString EarthKey_BeamMark(const QString& key);
QString EarthKey_StripMark(const QString& key);
QString EarthKey_FootingMark(const QString& key);
// "(" floor name "階)" mark.
QString Earth_FloorLabel(const QString& floorName, const QString& mark);
// The depth label: "GL-" (gl 0) or "現GL-", in an overall excavation "総底-", and the depth text; a
// member standing above that level "GL+", "現GL+" or "総底+" and the size of its depth.
QString Earth_DepthLabel(double gl, double soko, double depth, const QString& depthText);

// The member's depth as text: the plain text of a depth above 0 (mats: 0 or more), other depths
// whole with their sign.
QString Earth_DepthText(double depth, bool mat = false);

// The floor shade of a member from floor f, the top floor top: pale cyan down to dark blue over
// five floors; black below those.
int32_t Earth_FloorShade(int f, int top);

} // namespace qrt95
