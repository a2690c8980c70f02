/*
 * Builds the texts by which walls are matched to list entries and writes the labels and counts of
 * their bars by layout. WallNames_ToKeys runs WallName_SortKeys over a floor's walls and keeps the
 * second key; the layout and count functions stand on their own.
 */
#include "shared/model/rebar/wall_list_keys.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

QString digits(double v) { return vb::NumText(v).left(5); }

// The first character's code in the Japanese code page; a double-byte code is written as
// its signed 16-bit value without the minus sign.
QString firstCharCode(const QString& name)
{
    return digits(std::abs(vb::Asc(name.left(1))));
}

} // namespace

void WallName_SortKeys(int16_t floor, int16_t thickness, const QString& name, QString& key1, QString& key2)
{
    key1.clear();
    key2.clear();
    // Parts left empty here stay empty: a name with a leading number above 0 but no H takes no
    // branch, and both its keys are just ".".
    QString A, B, N, H;
    const int h = int(name.indexOf(QLatin1Char('H')));
    // The height is padded to four characters, so "90" after the H becomes "0090".
    const QString height = h < 0 ? QString() : (QStringLiteral("0000") + name.mid(h + 1, 5)).right(4);
    const double lead = qrt95::Stored_Number(name);
    if (name.isEmpty()) {
        A = B = QStringLiteral("00");
        N = digits(thickness);
    } else if (lead > 0 && h >= 0) {
        A = B = QStringLiteral("00");
        N = digits(qrt95::Stored_Number(name.left(5)));
        H = height;
    } else if (lead == 0) {
        // On floor 2 the name "W15" gives "02", then 87 for W, then the number: key 1 is
        // "02870015." and key 2 "0287015.".
        A = (QStringLiteral("00") + digits(floor)).right(2);
        B = firstCharCode(name);
        N = digits(qrt95::Stored_Number(name.mid(1, 5)));
        H = height;
    }
    const QString n = N.isEmpty() ? QString() : QStringLiteral("00") + N;
    key1 = A + B + n.right(4) + QLatin1Char('.') + H;
    // Numbers that differ only before their last three digits share key 2; 1200 and 200 both end
    // in "200".
    key2 = A + B + n.right(3) + QLatin1Char('.') + H;
}

void WallNames_ToKeys(int16_t floor, int16_t count, const vb::Array1<int16_t>& thickness, vb::Array1<QString>& names)
{
    for (int i = 1; i <= count && names.inRange(i) && thickness.inRange(i); ++i) {
        QString k1, k2;
        WallName_SortKeys(floor, thickness(i), names(i), k1, k2);
        // The name is overwritten in place, so a second run would build keys from keys.
        names(i) = k2;
    }
}

QString WallLayout_Label(const QString& stem, const QString& layout)
{
    // Layouts are compared as exact text, here and in WallLayout_Count, so "01" is unknown to
    // both.
    if (layout == QLatin1String("1"))
        return stem + QStringLiteral("(S)");
    if (layout == QLatin1String("2"))
        return stem + QStringLiteral("(W)");
    return QString();
}

SheetCount WallLayout_Count(const SheetCount& term, const QString& layout)
{
    if (layout == QLatin1String("1"))
        return term;
    if (layout == QLatin1String("2"))
        return QLatin1Char('(') + term + ")*2";
    return SheetCount();
}

namespace {

QString blankBefore(double v) { return QLatin1Char(' ') + PlainText(v); }

} // namespace

SheetCount WallBarCount_Value(const SheetCount& formula)
{
    const SheetFormula result = Formula_Eval(SheetFormula(formula));
    const double v = LeadNum(result.text());
    return v > 0 ? SheetCount::Counted(v, &blankBefore) : SheetCount(result);
}

} // namespace qrt95
