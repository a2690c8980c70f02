#pragma once
// The excavation plan "根切り計画図" and the fill plan "盛土計画図" of the floor shown, on one A4
// landscape page at the drawing scale. Each layer is drawn by one routine on a sheet: the page
// ("P") and, as the print goes, the plan canvas ("D") as its trace.
#include "earthwork/earth_sheet.h"
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "shared/model/regions/earth_areas.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qrt95 {
class PlanSheet;
}
namespace vbui {
class Form;
}

namespace earthwork {

inline const QString kNGRPlanTitle = QStringLiteral("根切り計画図");
inline const QString kMoridoPlanTitle = QStringLiteral("盛土計画図");

// ---- the printing primitives ----

// `Earth_Shape_Print`: a point mark (kind 1), line (2) or circle or arc (3) on the page in the
// colour, line style and width factor.
void Earth_Shape_Print(qrt95::EarthDrawSheet& page, int16_t kind, const qrt95::LineArc& e, int32_t colour,
                       int16_t style, double width);
// `Earth_Text_Print`: the text with its top left at (x, y) on a white box of its own size, in the
// page's current font.
void Earth_Text_Print(qrt95::EarthDrawSheet& page, double x, double y, const QString& text, int32_t colour);
// `Earth_Grid_Print`: the job's grid on the canvas and the page: red dash-dot lines, red
// dimensions, black balls.
void Earth_Grid_Print(vbui::Form& window, qrt95::PlanSheet& run);

// ---- what the plans compute apart from the printer ----

// "1階 根切り計画図": the floor name, "階 " and the plan's name.
QString EarthPlan_PrintTitle(const QString& kaiName, const QString& plan);
// The member label size S: 5 below the scale 300, 3 below 500, else 1.5.
float EarthPrint_MemberSize(float zuScale);
// The region label size T (and the fill labels' font): 5 below 300, 4 below 400, else 3.
float EarthPrint_RegionSize(float zuScale);
// The printed name of an excavation region: after its first "-", at most 10 characters (the
// whole key without one).
QString EarthPrint_RegionName(const QString& key);
// The depth of an excavation region on the page: "総底-" inside an overall excavation of a
// depth, else "GL-" (current ground at the design GL) or "現GL-", "現GL+" for no depth.
QString EarthPrint_RegionDepth(double gl, double soko, const QString& depth);
// A member's printed depth: "総底-" inside an overall excavation, "GL-"/"現GL-" for a depth
// above 0, "" otherwise.
QString EarthPrint_MemberDepth(double gl, double soko, const QString& depth);
// The fill colour of each fill region: a region of an earlier region's height text takes its
// colour, another the first palette entry not yet taken; black once the 36 entries are used.
std::vector<int32_t> EarthPrint_FillColours(const std::vector<qrt95::MoridoAreaRec>& regions);
// The two label lines of fill region n (from 1).
QString EarthPrint_FillLabel(int n, const QString& name);

// ---- the layers ----

// What a plan print reads of the window.
struct EarthPlanPrintInput {
    qrt95::EarthPlan* plan = nullptr;               // members with the depth texts of the last drawing
    const qrt95::EarthworkState* state = nullptr;
    int kai = 1;                                    // the floor shown
    QString command;                                // the active command's name ("" none)
    bool hatch = false;                             // the regions were painted (着色 hidden)
    std::vector<qrt95::EarthSlab> slabs;            // the floor's slabs on grade
    std::vector<int16_t> zuNb;                      // drawing numbers, region by region
};

// The layers of one plan, each drawn on the trace (when given) and then on the page; `grid` runs
// where the grid's layer comes, `progress` takes the bar's values.
struct EarthPlanPrintRun {
    qrt95::EarthDrawSheet* trace = nullptr;
    qrt95::EarthDrawSheet* page = nullptr;
    std::function<void()> grid;
    std::function<void(int)> progress;
    std::function<void()> tick;                     // before each item: events, the stop
};

// `Earth_NGRPlan_Print`'s sheet: GL note, buried walls, regions, grid, members, slabs, site,
// overall excavations, buried walls again, region labels.
void Earth_NGRPlan_Layers(EarthPlanPrintRun& run, const EarthPlanPrintInput& in);
// `Earth_MoridoPlan_Print`'s sheet: grid, members, site, overall excavations, buried walls,
// fill regions with their colours, hatch and labels.
void Earth_MoridoPlan_Layers(EarthPlanPrintRun& run, const EarthPlanPrintInput& in);

} // namespace earthwork
