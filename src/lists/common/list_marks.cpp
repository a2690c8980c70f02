#include "lists/common/list_marks.h"

namespace lists {

QString ListMarks_LeftOutText(const QString& what, int capacity, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return QStringLiteral("%1は%2までです。次の%3件はリストに入りません：").arg(what).arg(capacity).arg(leftOut.size()) +
           QLatin1Char('\r') + leftOut.join(QStringLiteral("、"));
}

} // namespace lists
