#include "calc/slabcalc/slab_void.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/slablist/slb_names.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

// The number of a slab of floor `floor`'s plan in the text of its name, read as a value of the
// plan (named by the slab where it counts as 0).
double nameNumber(int floor, const QString& name, QStringView number)
{
    const ZeroedPlanValue reading(floor, ZeroedPlan::Slabs, &name, "名前のボイド寸法", number);
    return Field_Value(number);
}

// The number in the ten characters after the key's first occurrence; has is false without it.
double after(int floor, const QString& name, const QString& key, bool* has = nullptr)
{
    const qsizetype p = name.indexOf(key);
    if (has)
        *has = p >= 0;
    return p < 0 ? 0 : nameNumber(floor, name, QStringView(name).mid(p + key.size(), 10));
}

// With a zero before the point (0.5), as the row names show it.
QString plain(double v)
{
    const QString t = PlainText(v);
    return t.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + t : t;
}

void addRow(SlabRows& rows, const QString& name, SheetFormula conc)
{
    const int k = rows.next(SlabRows::Concrete);
    rows.at(k, kSlabRowName) = name;
    rows.setConcrete(k, std::move(conc));
    rows.deduct(k, kRowConcrete);   // the void's volume taken off the slab
}

} // namespace

void Slab_VoidRows(const QString& name, SlabRows& rows, int floor, QVector<LeftOutPart>* leftOut)
{
    if (!SlbName_IsVoid(name))
        return;
    // a part of a dimension below 0 would deduct a negative volume: it is left out and named
    const auto belowZero = [&](std::initializer_list<double> dims) {
        if (std::none_of(dims.begin(), dims.end(), [](double v) { return v < 0; }))
            return false;
        if (leftOut)
            LeftOut_Add(*leftOut, {int16_t(floor), QStringLiteral("スラブ(") + name + QLatin1Char(')'),
                                   LeftOut_FieldBelowZero(QStringLiteral("ボイド寸法"))});
        return true;
    };
    if (name.contains(QLatin1Char('-'))) {
        const double d = after(floor, name, QStringLiteral("-"));
        const SheetFormula r = SheetFormula::Counted(float(d / 2 / 1000), &Fmt3dec<float>);
        const SheetFormula tube = SheetFormula::Joined(u"▲", r, QLatin1Char('*'), r, "*3.14*");
        for (int n = 1; n <= 3; ++n) {
            bool hasL = false, hasP = false;
            const double L = after(floor, name, QStringLiteral("L%1L").arg(n), &hasL);
            const double p = after(floor, name, QStringLiteral("p%1p").arg(n), &hasP);
            if (!hasL || (!hasP && n > 1))
                continue;
            if (belowZero({d, L, hasP ? p : 0}))
                continue;
            const QString label = (n == 1 ? QStringLiteral("ボイド体積") : QString(5, QChar(0x3000))) +
                                  QStringLiteral("(径") + plain(d) + QStringLiteral(" L=") + plain(L) +
                                  QLatin1Char(')');
            const SheetFormula bare = SheetFormula::Figure(PlainText(L).left(10));
            addRow(rows, label, hasP ? tube + bare + QLatin1Char('*') + SheetFormula::Figure(PlainText(p).left(10)) : tube + bare);
        }
    }
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    if (plus >= 0) {
        // The volume is the text after "+" up to the "@" that follows it: a tube part before the
        // "+" has its own "@".
        const qsizetype at = name.indexOf(QLatin1Char('@'), plus + 1);
        const double v = nameNumber(floor, name, QStringView(name).mid(plus + 1, at < 0 ? -1 : at - plus - 1));
        const double c = std::nearbyint(after(floor, name, QStringLiteral("ヵ所")));
        if (belowZero({v, c}))
            return;
        QString vt = vb::Format(v, QStringLiteral("#0.#####"));
        if (vt.endsWith(QLatin1Char('.')))
            vt.chop(1);
        const SheetFormula ct = SheetFormula::Counted(c, &CountText);
        addRow(rows, QStringLiteral("ボイド体積") + vt + QStringLiteral("m3×") + ct.text() + QStringLiteral("ヵ所"),
               SheetFormula::Joined(u"▲", SheetFormula::Figure(vt), QLatin1Char('*'), ct));
    }
}

} // namespace calc
