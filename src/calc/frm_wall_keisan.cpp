/*
 * Fits the shared CalcWindow to the walls, taking its progress texts from the wall calculation's
 * own functions, and supplies the Calculation to run and the closing message.
 */
#include "calc/frm_wall_keisan.h"

#include "calc/wallcalc/wall_calculation.h"

using namespace qrt95;

namespace calc {

FrmWALLkeisan::FrmWALLkeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("WALLKeisanMidasiLAbel"),
                 CalcWindowTexts{WallCalc_Title(), WallCalc_ReadingSuffix(), WallCalc_RunningSuffix(),
                                 WallCalc_Busy()})
{
    WALLKeisanMidasiLAbel = heading();
}

QString FrmWALLkeisan::wallsWrittenText(int floors)
{
    // The short message also leaves out the deductions.
    if (floors < 1)
        return QStringLiteral("壁計算が終わりました。");
    return QStringLiteral("壁計算が終わりました。%1の壁計算書を書き込み、梁と柱の作業用計算書に差引を加えました。")
        .arg(floorsText(floors));
}

Calculation FrmWALLkeisan::calculation(CalcMarks& marks) { return WallCalculation(&marks); }

} // namespace calc
