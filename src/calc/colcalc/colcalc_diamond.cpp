/*
 * Appends the diamond hoop row of a column when its kind field asks for one. The field alone picks
 * the shape: leg counts around "diaVH", "*" or "+", and whatever else leaves the rows untouched.
 * The row's count spans the bar height formula it is handed, while its length is built from the
 * section's depth and width.
 */
#include "calc/colcalc/colcalc_diamond.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"

#include <cmath>

namespace calc {

using namespace qrt95;

namespace {

// The legs cut from the field go in as the calculation counts them ("2*5" as 2), the section's
// depth and width as it measured them.
SheetFormula countedLength(const QString& vText, const QString& hText, const ClmSection& s)
{
    const double v = CalcField_Count(vText);
    const double h = CalcField_Count(hText);
    const SheetFormula &d = s.depthText, &w = s.widthText;
    const SheetCount vCount = CalcField_CountAsEntered(vText), hCount = CalcField_CountAsEntered(hText);
    if (v > 0 && h > 0)
        return SheetFormula::Joined(d, QLatin1Char('*'), vCount, QLatin1Char('+'), w, QLatin1Char('*'), hCount);
    if (v > 0 && h == 0)
        return SheetFormula::Joined(d, QLatin1Char('*'), vCount);
    if (v == 0 && h > 0)
        return SheetFormula::Joined(w, QLatin1Char('*'), hCount);
    return SheetFormula();
}

} // namespace

void ClmDiaHoop_Rows(const ClmDiaHoopInput& in, const ClmSection& section, ClmBarRowList& rows)
{
    // Filled before the kind is known, but appended only at the end, so an early return leaves no
    // half-made row.
    ClmBarRow r;
    r.dia = in.dia;
    r.count = SheetCount(QLatin1Char('(') + in.barHeightFormula) + ")@" + qrt95::CalcField_SpacingAsEntered(in.pitch) + "+1";
    const int p = int(in.kind.indexOf(QStringLiteral("diaVH")));
    // The count of depth legs stands before the mark and that of width legs in the two characters
    // after its five: "2diaVH3" gives p = 1, then "2" and "3", and the length becomes
    // depth*2+width*3.
    if (p >= 0) {
        // the counts are cut from the field, and read as the field's where they count as 0
        const qrt95::StoredZero_From from(in.kind);
        const QString vText = in.kind.left(p);
        const QString hText = in.kind.mid(p + 5, 2);
        if (!(CalcField_Count(vText) + CalcField_Count(hText) > 0))
            return;
        r.title = Str_PadLeftBytes(QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ"));
        r.length = countedLength(vText, hText, section);
    } else if (in.kind == QLatin1String("*")) {
        // Both diagonals are equally long, so one is measured, rounded to 0.01 and doubled: a 0.6
        // by 0.8 section has a diagonal of 1, taken twice.
        float diagonal = float(std::sqrt(double(section.depth) * section.depth + double(section.width) * section.width));
        Round_ToUnit(0.01f, diagonal);
        r.title = Str_PadLeftBytes(QStringLiteral("×ﾀﾞｲﾔﾌｰﾌﾟ"));
        r.length = SheetFormula::Counted(diagonal, &Fmt2dec<float>) + "*2";
    } else if (in.kind == QLatin1String("+")) {
        r.title = Str_PadLeftBytes(QStringLiteral("＋ﾀﾞｲﾔﾌｰﾌﾟ"));
        r.length = SheetFormula::Joined(section.widthText, QLatin1Char('+'), section.depthText);
    } else {
        return;
    }
    rows.append(r);
}

} // namespace calc
