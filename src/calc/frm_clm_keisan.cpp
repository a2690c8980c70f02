/*
 * Fits the shared CalcWindow to the columns by handing it their texts, a heading label, the
 * Calculation object and the closing message, while the base class keeps the run.
 */
#include "calc/frm_clm_keisan.h"

#include "calc/colcalc/column_run.h"

using namespace qrt95;

namespace calc {

FrmCLMkeisan::FrmCLMkeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("CLMKeisanMidasiLAbel"),
                 CalcWindowTexts{ColumnCalc_Title(), QStringLiteral("階 柱 計算 "), QStringLiteral("階 柱計算 "),
                                 QStringLiteral("柱を計算しています")})
{
    CLMKeisanMidasiLAbel = heading();
}

QString FrmCLMkeisan::columnsWrittenText(int floors)
{
    // At 0 the message leaves out the floor range.
    if (floors < 1)
        return QStringLiteral("柱計算が終わりました。");
    return QStringLiteral("柱計算が終わりました。%1の柱計算書を書き込みました。").arg(floorsText(floors));
}

Calculation FrmCLMkeisan::calculation(CalcMarks& marks) { return ColumnCalculation(&marks); }

} // namespace calc
