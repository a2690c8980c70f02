/*
 * Fits the shared CalcWindow to the slabs, with the same heading suffix for both heading texts,
 * and supplies the Calculation to run and the closing message.
 */
#include "calc/frm_slab_keisan.h"

#include "calc/slabcalc/slab_calculation.h"

using namespace qrt95;

namespace calc {

FrmSLABkeisan::FrmSLABkeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("SLABKeisanMidasiLAbel"),
                 CalcWindowTexts{SlabCalc_Title(), kSlabHeadingSuffix, kSlabHeadingSuffix, kSlabBusyText})
{
    SLABKeisanMidasiLAbel = heading();
    // Replaces the caption head once the base class has been constructed.
    setCaptionHead(QStringLiteral("zize") + SlabCalc_Title());
}

QString FrmSLABkeisan::slabsWrittenText(int floors)
{
    if (floors < 1)
        return QStringLiteral("スラブ計算が終わりました。");
    return QStringLiteral("スラブ計算が終わりました。%1のスラブ計算書を書き込みました。").arg(floorsText(floors));
}

Calculation FrmSLABkeisan::calculation(CalcMarks& marks) { return SlabCalculation(&marks); }

} // namespace calc
