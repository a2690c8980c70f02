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

QString countedLength(const QString& vText, const QString& hText, const ClmSection& s)
{
    const double v = CalcField_Count(vText);
    const double h = CalcField_Count(hText);
    if (v > 0 && h > 0)
        return s.depthText + QLatin1Char('*') + vText + QLatin1Char('+') + s.widthText + QLatin1Char('*') + hText;
    if (v > 0 && h == 0)
        return s.depthText + QLatin1Char('*') + vText;
    if (v == 0 && h > 0)
        return s.widthText + QLatin1Char('*') + hText;
    return QString();
}

} // namespace

void ClmDiaHoop_Rows(const ClmDiaHoopInput& in, const ClmSection& section, ClmBarRowList& rows)
{
    ClmBarRow r;
    r.dia = in.dia;
    r.count = QLatin1Char('(') + in.barHeightFormula + QStringLiteral(")@") + qrt95::CalcField_SpacingAsEntered(in.pitch) +
              QStringLiteral("+1");
    const int p = int(in.kind.indexOf(QStringLiteral("diaVH")));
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
        float diagonal = float(std::sqrt(double(section.depth) * section.depth + double(section.width) * section.width));
        Round_ToUnit(0.01f, diagonal);
        r.title = Str_PadLeftBytes(QStringLiteral("×ﾀﾞｲﾔﾌｰﾌﾟ"));
        r.length = Fmt2dec(diagonal) + QStringLiteral("*2");
    } else if (in.kind == QLatin1String("+")) {
        r.title = Str_PadLeftBytes(QStringLiteral("＋ﾀﾞｲﾔﾌｰﾌﾟ"));
        r.length = section.widthText + QLatin1Char('+') + section.depthText;
    } else {
        return;
    }
    rows.append(r);
}

} // namespace calc
