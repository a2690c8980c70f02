/*
 * Gives the shared CalcWindow the beam calculation's texts and heading label, the Calculation to
 * run and the closing message, and leaves the run itself to that base class.
 */
#include "calc/frm_beam_keisan.h"

#include "calc/beamcalc/beam_run.h"

using namespace qrt95;

namespace calc {

FrmBEAMkeisan::FrmBEAMkeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("BEAMKeisanMidasiLAbel"),
                 CalcWindowTexts{BeamCalc_Title(), QStringLiteral("階 梁 計算 "), QStringLiteral("階 梁計算 "),
                                 QStringLiteral("梁を計算しています")})
{
    BEAMKeisanMidasiLAbel = heading();
}

QString FrmBEAMkeisan::beamsWrittenText(int floors)
{
    // Below 1 there is no range of floors to name.
    if (floors < 1)
        return QStringLiteral("梁計算が終わりました。");
    return QStringLiteral("梁計算が終わりました。%1の梁計算書を書き込みました。").arg(floorsText(floors));
}

Calculation FrmBEAMkeisan::calculation(CalcMarks& marks) { return BeamCalculation(&marks); }

} // namespace calc
