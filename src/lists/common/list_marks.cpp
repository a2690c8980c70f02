/*
 * Builds the messages naming the marks a list leaves out or whose stored values go unused.
 */
#include "lists/common/list_marks.h"

namespace lists {

QString ListMarks_LeftOutText(const QString& what, int capacity, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return {};
    // The names are appended after the arg() calls, so a "%1" inside a mark's name stays plain
    // text.
    return QStringLiteral("%1は%2までです。次の%3件はリストに入りません：").arg(what).arg(capacity).arg(leftOut.size()) +
           QLatin1Char('\r') + leftOut.join(QStringLiteral("、"));
}

QString ListMarks_UnfitText(const QString& list, const QString& why, const QStringList& unfit)
{
    if (unfit.isEmpty())
        return {};
    return QStringLiteral("%1の次の符号は%2ため、保存されている値を使っていません。保存するとその値は消えます：")
               .arg(list, why) +
           QLatin1Char('\r') + unfit.join(QStringLiteral("、"));
}

} // namespace lists
