#include "shared/model/jobfiles/list_read.h"

#include "shared/model/jobfiles/list_lines.h"

#include <QStringList>

namespace qrt95 {

QString ListRead_Message(const ListReadReport& r, const ListReadWords& w, const QString& file, const ListReadOwn& own)
{
    if (r.whole())
        return QString();
    const QString at = w.list + QLatin1Char(' ') + file;
    QStringList parts;
    if (r.countDamaged)
        parts << QStringLiteral("%1 の%2数が読めません。").arg(at, w.unit);
    if (r.cut)
        parts << QStringLiteral("%1 は途中で切れています（%2数 %3、読めた%2 %4）。")
                     .arg(at, w.unit, QString::number(r.claimed), QString::number(own.read));
    if (r.ranOnAt > 0)
        parts << QStringLiteral("%1 の %2 番目の%3で引用符が閉じていないため、その%3から後は読んでいません。"
                                "このファイルは書き換えません。")
                     .arg(at, QString::number(r.ranOnAt), w.unit);
    if (!r.damaged.isEmpty())
        parts << QStringLiteral("%1 の %2 %3").arg(at, ListNumbers_Text(r.damaged), w.damaged);
    if (r.extra)
        parts << QStringLiteral("%1 の%2数より後の%3は読んでいません。").arg(at, w.unit, w.extraWhat);
    if (r.leftOut() > 0) {
        const QString limit = QStringLiteral("%1は%2%3までです。").arg(w.holder, QString::number(own.limit), w.unit);
        const QString count = QString::number(r.leftOut());
        parts << (!own.leftOutNames
                      ? limit + QStringLiteral("後の%1%2は読んでいません。").arg(count, w.unit)
                      : limit + QStringLiteral("次の%1%2は読んでいません：%3").arg(count, w.unit, *own.leftOutNames));
    }
    parts << QStringLiteral("読めたデータで開きます。");
    return parts.join(QLatin1Char('\r'));
}

} // namespace qrt95
