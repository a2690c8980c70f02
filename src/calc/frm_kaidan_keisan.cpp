/*
 * Runs the stair calculation in the shared CalcWindow and paints its progress. Unlike a window
 * that passes on the marks, this one hands its Painter to the StairCalculation, which reports
 * through floorRead and area. Both draw in dark blue from the StairFloor they are given and keep
 * no state.
 */
#include "calc/frm_kaidan_keisan.h"

#include "shared/model/elements/region_lists.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/regions/area_attr_draw.h"
#include "shared/ui/regions/region_colours.h"

using namespace qrt95;

namespace calc {

FrmKaidankeisan::FrmKaidankeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("KaidanKeisanMidasiLAbel"),
                 CalcWindowTexts{StairCalc_Title(), QStringLiteral("階 階段 計算 "), QStringLiteral("階 階段計算 "),
                                 QStringLiteral("階段を計算しています")})
{
    KaidanKeisanMidasiLAbel = heading();
}

QString FrmKaidankeisan::stairsWrittenText(int floors)
{
    if (floors < 1)
        return QStringLiteral("階段計算が終わりました。");
    return QStringLiteral("階段計算が終わりました。%1の階段計算書を書き込みました。").arg(floorsText(floors));
}

// The calculation gets the address of a member, so it must not outlive this window.
Calculation FrmKaidankeisan::calculation(CalcMarks&) { return StairCalculation(&painter_); }

// An EntryWork of 0, as the start panel sets it for a full run, also hands back.
bool FrmKaidankeisan::handsBack() const { return jobContext().EntryWork <= stepCode(WorkStep::StairCalc); }

void FrmKaidankeisan::Painter::floorRead(const StairFloor& floor)
{
    for (const WallRec& w : floor.walls)
        Element_Sides_Draw(w.WallZokusei, w.Sin, w.L1, w.L2, regioncolour::kDarkBlue, regioncolour::kDarkBlue);
    ColumnRecs_Draw(floor.columns, regioncolour::kDarkBlue);
}

void FrmKaidankeisan::Painter::area(const StairFloor& floor, int16_t a)
{
    // Area numbers start at 1 and the vector at 0, so area 1 reads areas[0]; a must be at least 1.
    const AreaRec& r = floor.areas[size_t(a - 1)];
    const PlanSegment entrance{{r.Line1X1, r.Line1Y1}, {r.Line1X2, r.Line1Y2}};
    const PlanSegment top{{r.Line2X1, r.Line2Y1}, {r.Line2X2, r.Line2Y2}};
    Slope_Draw(0, entrance, top, StairArea_Steps(r), r.Height, r.AreaName, a, RegionArraysRef::of(floor.regions));
}

} // namespace calc
