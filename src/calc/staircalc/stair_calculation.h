#pragma once
// The stair calculation of a job as a calculation of the family: floors 1 to KaiSu + 1, each
// read into a StairFloor, every area with a row of the stair list measured and given its rows.
// Ordinary stairs make the floor's "STEP" sheets; ground stairs make "STEP_DM" of the level
// below, and that level's ground-slab working copy is rebuilt as the slab calculation's
// "DOMA_CT" followed by those rows.
#include "calc/family/calc_run.h"
#include "calc/staircalc/stair_rows.h"

#include <QString>
#include <vector>

namespace calc {

inline constexpr qrt95::CalcRowLimits kStairGroups{256, kStairRows, 128};

// "階段計算": the title of the stair calculation's messages.
QString StairCalc_Title();

// The list entry of a stair area that has no row of the stair list: the floor and the stair.
QString StairCalc_NoListTag(int16_t floor, const QString& name);

// What the window draws while a floor is calculated; nothing by default.
class StairCalcPainter {
public:
    virtual ~StairCalcPainter() = default;
    // The floor's walls and columns, once read.
    virtual void floorRead(const StairFloor& floor) { (void)floor; }
    // Stair area a (1-based) as it is taken.
    virtual void area(const StairFloor& floor, int16_t a) { (void)floor, (void)a; }
};

// The two tables of one floor: ordinary stairs and ground stairs.
struct StairTypes {
    qrt95::CalcRowGroups stairs{kStairGroups};
    qrt95::CalcRowGroups ground{kStairGroups};
    QVector<CalcInvalidFormula> noList;   // stair areas without a list row
    QVector<qrt95::LeftOutPart> leftOut;   // stairs or layers below 0, named where the run ends
    std::optional<CalcFailure> failure;
};

// The rows of every stair of the floor, grouped.
StairTypes Stair_Calc(const StairFloor& floor, const std::vector<qrt95::KdnListRec>& list,
                      const qrt95::JobSettings& settings, StairCalcPainter* painter = nullptr);

// The floor's output: "STEP_CT" and "STEP_CTG_LST" of the floor, "STEP_DM" of the level below and
// that level's "DOMA_CTG_LST" rebuilt from its "DOMA_CT" (a missing one counts as empty; one that
// cannot be read whole stops the floor).
CalcFloorResult StairFloor_Calc(const StairFloor& floor, const std::vector<qrt95::KdnListRec>& list,
                                const qrt95::JobSettings& settings, StairCalcPainter* painter = nullptr);

// The calculation for the open job with the loaded settings.
Calculation StairCalculation(StairCalcPainter* painter = nullptr);

} // namespace calc
