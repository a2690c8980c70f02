#include "calc/wallcalc/wall_calculation.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/wallcalc/wall_beam_deduct.h"
#include "calc/wallcalc/wall_openings.h"
#include "calc/wallcalc/wall_sheets.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"

#include <cmath>

using namespace qrt95;

namespace calc {

QString WallCalc_ReadingSuffix() { return QStringLiteral("階 壁 計算 "); }
QString WallCalc_RunningSuffix() { return QStringLiteral("階･壁計算 "); }
QString WallCalc_Busy() { return QStringLiteral("壁を計算しています"); }
QString WallCalc_WallPrompt(int i, int n) { return WallCalc_Busy() + QStringLiteral("(%1/%2)").arg(i).arg(n); }

std::optional<CalcFailure> WallFloorCalc::Wall_Rows(int16_t i, WallPass& w)
{
    // values worked out for the rows (the height's value, layer counts, joints) say nothing of a
    // formula they cannot read: the sheet writer lists it under its place
    const FormulaQuietScope quiet;
    if (auto failure = Wall_Identify(i, w))
        return failure;
    WallHeight_Calc(w);
    // a wall the storey leaves no height (the storey no higher than the beam or slab over it, or
    // 0) has no quantity on this floor: no rows, no joints, and its openings deduct nothing
    // (as its rows write it, to two decimals)
    if (!(std::round(LeadDecimal(Formula_Eval(w.h.heightText.text())) * 100) > 0)) {
        w.noHeight = true;
        return std::nullopt;
    }
    WallConcForm_Rows(w);
    if (settings_.TekkinInpSw == QLatin1String("1"))
        WallBarRows_Make(w);
    WallJoint_Rows(w);
    return std::nullopt;
}

namespace {

CalcFailure wallFailure(const WallFloor& floor, int i, const QString& what)
{
    const WallRec& w = floor.walls[size_t(i - 1)];
    return CalcFailure{WallCalc_Title(),
                       QStringLiteral("%1階の壁%2（%3）は%4ため、計算できません。")
                           .arg(KaiName_At(floor.floor))
                           .arg(i)
                           .arg(Wall_RowName(w), what),
                       QString(), w.WallZokusei};
}

} // namespace

bool WallLoop_Run(WallFloorCalc& calc, WallTypes& t, const CalcProgress* progress)
{
    const WallFloor& floor = calc.floor();
    // (a wall its reader left no thickness is no wall of the floor's, but its values are named)
    for (const WallRec& w : floor.unreadWalls)
        ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Walls, w.WallZokusei, w.unread);
    const int n = int(floor.walls.size());
    for (int i = 1; i <= n; ++i) {
        if (progress && progress->stepStart)
            progress->stepStart(floor.floor, CalcStepShown{WallCalc_RunningSuffix(), WallCalc_WallPrompt(i, n)});
        WallPass& w = t.walls.emplace_back();
        try {
            if (auto failure = calc.Wall_Rows(int16_t(i), w)) {
                t.failure = std::move(failure);
                return false;
            }
        } catch (const WallRowsFull&) {
            t.failure = wallFailure(floor, i, QStringLiteral("行が32行を超える"));
            return false;
        }
        if (w.noHeight) {
            const WallRec& wall = floor.walls[size_t(i - 1)];
            LeftOut_Add(t.leftOut, {floor.floor, QStringLiteral("壁%1（%2）").arg(i).arg(Wall_RowName(wall)),
                                    w.h.nameHeight != 0 ? LeftOut_NoWallHeight() : LeftOut_NoHeight()});
            continue;
        }
        double x = w.mid.x, y = w.mid.y;
        if (!BarRows_GroupSame(w.rows.rows(), w.index, x, y, t.groups)) {
            // either the table has no room for a new type, or the wall's type has all its places
            const bool typesFull = t.groups.typeCount() >= t.groups.limits.types;
            t.failure = wallFailure(floor, i,
                                    typesFull ? QStringLiteral("壁の種類が%1を超える").arg(t.groups.limits.types)
                                              : QStringLiteral("同じ壁が%1か所を超える").arg(t.groups.limits.placesPerType));
            return false;
        }
    }
    return true;
}

WallTypes Wall_Calc(const WallFloor& floor, const WallLists& lists, const JobSettings& settings, CalcMarks& marks,
                    const CalcProgress* progress)
{
    WallTypes t;
    WallFloorCalc calc(floor, lists, settings, marks);
    // the walls, each grouped into the floor's types
    if (!WallLoop_Run(calc, t, progress))
        return t;
    // the slab calculation's beam-wall deductions close the types the drawing-number file lists
    if ((t.failure = WallBeamDeduct_Apply(floor.beamWallPairs, floor.beamWallPairsWhole, t.groups, WallCalc_Title())))
        return t;
    t.drawingTypes = int16_t(t.groups.typeCount());
    // the openings, each an element of the sheet of its own
    const OpeningSettings openings{settings.KataSasihiki, settings.TekkinInpSw, calc.floorL1};
    std::vector<bool> noHeight;
    for (const WallPass& w : t.walls)
        noHeight.push_back(w.noHeight);
    if ((t.failure = WallOpenings_Calc(floor, lists, openings, t.groups, noHeight, &t.leftOut)))
        return t;
    t.beamJointRows = std::move(calc.beamJointRows);
    t.columnJointRows = std::move(calc.columnJointRows);
    return t;
}

CalcFloorResult WallFloor_Calc(const WallFloor& floor, const WallLists& lists, const JobSettings& settings,
                               CalcMarks& marks, const CalcProgress* progress)
{
    CalcFloorResult r;
    try {
        WallTypes types = Wall_Calc(floor, lists, settings, marks, progress);
        if (types.failure) {
            r.failure = std::move(types.failure);
            return r;
        }
        return WallFloor_Output(floor.floor, settings.KaiSu, types);
    } catch (const vb::Error& e) {
        r.output = {};
        r.failure = CalcFailure_Floor(WallCalc_Title(), floor.floor, QStringLiteral("壁"), e.text);
    }
    return r;
}

Calculation WallCalculation(CalcMarks* marks)
{
    Calculation c = Calculation_EveryFloor(WorkStep::WallCalc, WallCalc_Title());
    c.floor = [marks](int16_t f, const CalcProgress& progress) {
        const JobSettings& s = jobSettings();
        const WallFloor floor = WallFloor_Read(f, s.KaiSu);
        const WallListsRead lists = WallLists_Read(floor);
        if (lists.failure) {
            CalcFloorResult r;
            r.failure = lists.failure;
            return r;
        }
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        return WallFloor_Calc(floor, lists.lists, s, marks ? *marks : noCalcMarks(), &progress);
    };
    return c;
}

CalcRunResult WallCalc_Run(const CalcProgress& progress, float drawingScale)
{
    return CalcRun(WallCalculation(), progress, drawingScale);
}

} // namespace calc
