/*
 * Evaluates the text typed in the calculator and turns it into an EarthEntry. The three entry
 * functions evaluate the whole text first, then check the number of pieces and the range, and set
 * Taken only after the last check. A caller must look at the status before using a value, since a
 * refused entry leaves the value fields at their defaults.
 */
#include "earthwork/model/earth_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qrt95 {

namespace {

// The values of a calculator entry, one per comma-separated piece; none when a piece is no
// arithmetic.
std::optional<QStringList> evaluated(const QString& entry)
{
    // Narrowed before the check, because the permitted characters below are half-width only. Empty
    // text and letters stop here and do not reach the evaluation.
    const QString text = NumberText_Narrow(entry.trimmed());
    static const QString kArithmetic = QStringLiteral("0123456789.+-*/(), ");
    if (text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return !kArithmetic.contains(c); }))
        return std::nullopt;
    QString answer;
    SikiKeisan(text, answer);
    if (answer.compare(QStringLiteral("Error"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return answer.split(QLatin1Char(','));
}

EarthEntry refused(const QString& why)
{
    EarthEntry r;
    r.status = EarthEntry::Refused;
    r.refusal = why;
    return r;
}

QString beyondSheet(float sheetSpan)
{
    return QStringLiteral("用紙の外になります。%1 mm 以内で入力して下さい。").arg(double(sheetSpan), 0, 'f', 0);
}

} // namespace

EarthEntry Earth_DepthEntry(const QString& entry)
{
    const std::optional<QStringList> v = evaluated(entry);
    if (!v || v->size() != 1)
        return refused(QStringLiteral("深さを数値で入力して下さい。"));
    const double d = qrt95::Entry_Number(v->front());
    // Zero is a valid depth; "500-800" evaluates to -300 and is refused.
    if (d < 0)
        return refused(QStringLiteral("深さは０以上で入力して下さい。"));
    EarthEntry r;
    r.status = EarthEntry::Taken;
    r.value = vb::NumText(d);
    return r;
}

EarthEntry Earth_SoutaiTenEntry(const QString& entry, float sheetSpan)
{
    EarthEntry r;
    // Tested on the raw text, hence both the half-width and the full-width comma. "1000" asks
    // again silently, while "1,2,3" passes here and is refused for its three pieces.
    if (!entry.contains(QLatin1Char(',')) && !entry.contains(QChar(0xFF0C))) {
        r.status = EarthEntry::Again;
        return r;
    }
    const std::optional<QStringList> v = evaluated(entry);
    if (!v || v->size() != 2)
        return refused(QStringLiteral("Ｘ，Ｙの距離を数値で入力して下さい。"));
    const double dx = qrt95::Entry_Number(v->at(0)), dy = qrt95::Entry_Number(v->at(1));
    // Offsets keep their sign, so the size is compared; an offset equal to the span is still
    // accepted.
    if (std::abs(dx) > sheetSpan || std::abs(dy) > sheetSpan)
        return refused(beyondSheet(sheetSpan));
    r.status = EarthEntry::Taken;
    r.offset = {float(dx), float(dy)};
    return r;
}

EarthEntry Earth_HeikoEntry(const QString& entry, float sheetSpan)
{
    const std::optional<QStringList> v = evaluated(entry);
    if (!v || v->size() != 1)
        return refused(QStringLiteral("距離を数値で入力して下さい。"));
    const double d = std::abs(qrt95::Entry_Number(v->front()));
    EarthEntry r;
    // The untouched result still has the status Dropped, which is how 0 ends the command without a
    // message.
    if (d == 0)
        return r;
    if (d > sheetSpan)
        return refused(beyondSheet(sheetSpan));
    r.status = EarthEntry::Taken;
    r.distance = float(d);
    return r;
}

void Str_WidthCut(QString& text, int limit) { text = Str_FitWidth(limit, text); }

} // namespace qrt95
