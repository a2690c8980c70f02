/*
 * Turns the report of a list reading into one damage record, the record into a Japanese sentence,
 * and the sentence into the failure that stops a calculation. A report can hold several kinds of
 * damage at once; only the first in file order is told. The list functions share that one path and
 * differ in what they return: a record, a bare text or a failure with title, file and mark.
 * General read reports take a separate way that reuses the report's own message.
 */
#include "calc/family/calc_list_damage.h"

#include "shared/model/jobfiles/job_settings.h"

namespace calc {

std::optional<CalcListDamage> CalcListDamage_Of(const qrt95::ListReadReport& r, int16_t floor, const QString& list,
                                                const QString& file, const QString& unit,
                                                const std::function<QString(int place)>& nameAt)
{
    // A list that was not found counts as no damage here, just like one read whole.
    if (!r.found || r.whole())
        return std::nullopt;
    CalcListDamage d;
    d.floor = floor;
    d.list = list;
    d.file = file;
    d.unit = unit;
    // the name and the values not read as the reading gives them, else the name at that place
    auto named = [&](int place) {
        // The place is kept even when a name turns up, since the text falls back on it when the
        // name is empty.
        d.place = place;
        for (const qrt95::ListMarkDamage& m : r.damage)
            if (m.number == place) {
                d.mark = m.name;
                d.field = m.fields.join(QStringLiteral("・"));
                break;
            }
        // The caller's lookup is optional and is asked only when the report gave no name for this
        // place.
        if (d.mark.isEmpty() && nameAt)
            d.mark = nameAt(place);
    };
    // in the order of the file: the count line, the marks, where the reading lost its step, the end
    if (r.countDamaged) {
        // With an unreadable count line no later finding is reported.
        d.what = CalcListDamage::What::Count;
    } else if (!r.damaged.isEmpty() && (r.ranOnAt == 0 || r.damaged.first() < r.ranOnAt)) {
        // A damaged mark is told only if it lies before the place where the reading lost its step:
        // damage at 3 with the step lost at 5 reports mark 3, but with both at 3 the lost step is
        // reported.
        d.what = CalcListDamage::What::Mark;
        named(r.damaged.first());
    } else if (r.ranOnAt > 0) {
        d.what = CalcListDamage::What::RanOn;
        named(r.ranOnAt);
        // The name recorded where the step was lost takes precedence over the one found by place.
        if (!r.ranOnName.isEmpty())
            d.mark = r.ranOnName;
    } else if (r.cut) {
        d.what = CalcListDamage::What::Cut;
        d.count = r.claimed;
    } else if (r.extra) {
        d.what = CalcListDamage::What::Extra;
    } else {
        // What remains once the other kinds are ruled out: marks beyond the limit, told by their
        // number and the first name among them.
        d.what = CalcListDamage::What::LeftOut;
        d.count = int(r.leftOut());
        if (!r.leftOutNames.isEmpty())
            d.mark = r.leftOutNames.first();
    }
    return d;
}

QString CalcListDamage_Text(const CalcListDamage& d)
{
    // The opening shared by all the sentences: floor name, list and, in brackets, the file. The
    // mark part after it is used only for a damaged mark or a lost step; without a name, place 3
    // reads as "3 番目の" and the unit.
    const QString at = qrt95::KaiName_At(d.floor) + QStringLiteral("階の") + d.list + QLatin1Char('(') + d.file +
                       QLatin1Char(')');
    // the mark by its name where the reading gives one, else by its place
    const QString mark = !d.mark.isEmpty() ? QStringLiteral("の符号<") + d.mark + QLatin1Char('>')
                                           : QStringLiteral("の %1 番目の%2").arg(d.place).arg(d.unit);
    switch (d.what) {
    case CalcListDamage::What::Mark:
        return at + mark +
               (d.field.isEmpty() ? QStringLiteral("の値を読めません。") : QStringLiteral("の値を読めません: ") + d.field);
    case CalcListDamage::What::RanOn:
        return at + mark + qrt95::ListRead_RanOnText(d.unit);
    case CalcListDamage::What::Count:
        return at + QStringLiteral("の符号数を読めません。");
    case CalcListDamage::What::Cut:
        return at + QStringLiteral("は途中で切れています（符号数 %1）。").arg(d.count);
    case CalcListDamage::What::Extra:
        return at + QStringLiteral("の符号数より後にデータがあります。");
    case CalcListDamage::What::LeftOut:
        return at + QStringLiteral("の上限を超える %1 個の符号を読めません").arg(d.count) +
               (d.mark.isEmpty() ? QStringLiteral("。") : QStringLiteral("（符号<") + d.mark + QStringLiteral(">から）。"));
    }
    return at;
}

QString CalcFailure_StoppedLine() { return QStringLiteral("計算を中止しました。計算書は計算前のままです。"); }

CalcFailure CalcFailure_List(const QString& title, const CalcListDamage& d)
{
    // The carriage return parts the damage from the closing line, which says that the sheets stay
    // as they were.
    return CalcFailure{title, CalcListDamage_Text(d) + QLatin1Char('\r') + CalcFailure_StoppedLine(), d.file, d.mark};
}

std::optional<CalcFailure> CalcFailure_ReportOf(const QString& title, const qrt95::ReadReport& report, const QString& file)
{
    if (report.whole())
        return std::nullopt;
    // Works on a copy, so the caller's report keeps its own rule.
    qrt95::ReadReport told = report;
    told.rule = qrt95::ReadReport::Rewrite::AskFirst;   // its last line: the window opens with what was read
    QStringList lines = told.message().split(QLatin1Char('\r'));
    // That last line speaks of a window opening, which does not fit a stopped calculation, so the
    // stop line takes its place.
    lines.removeLast();
    lines << CalcFailure_StoppedLine();
    return CalcFailure{title, lines.join(QLatin1Char('\r')), file, QString()};
}

QString CalcListDamage_StopText(const qrt95::ListReadReport& report, int16_t floor, const QString& list,
                                const QString& file, const QString& unit,
                                const std::function<QString(int place)>& nameAt)
{
    const std::optional<CalcListDamage> d = CalcListDamage_Of(report, floor, list, file, unit, nameAt);
    // The title can stay empty because only the text is taken; an undamaged list gives an empty
    // string.
    return d ? CalcFailure_List(QString(), *d).text : QString();
}

std::optional<CalcFailure> CalcFailure_ListOf(const QString& title, const qrt95::ListReadReport& report, int16_t floor,
                                              const QString& list, const QString& file, const QString& unit,
                                              const std::function<QString(int place)>& nameAt)
{
    const std::optional<CalcListDamage> d = CalcListDamage_Of(report, floor, list, file, unit, nameAt);
    if (!d)
        return std::nullopt;
    return CalcFailure_List(title, *d);
}

} // namespace calc
