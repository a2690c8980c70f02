/*
 * Turns the findings of a file's reading into two answers: whether a write may replace the file,
 * and the text that tells the user what was not read. Both rest on whole(): mayRewrite() hands it
 * to MayRewrite_Of, and message() uses it to tell a partial reading from one that only left notes.
 */
#include "shared/model/jobfiles/read_report.h"

namespace qrt95 {

MayRewrite MayRewrite_Of(bool found, bool nothingPassedOver, RewriteRule rule)
{
    // A missing file holds nothing a write could lose, so it gets Yes whatever its rule.
    if (!found || nothingPassedOver)
        return MayRewrite::Yes;
    return rule == RewriteRule::AskFirst ? MayRewrite::AskFirst : MayRewrite::No;
}

QString ReadReport::message() const
{
    const bool partial = !whole();
    // Notes alone still give a message, but without the opening and closing lines of a partial
    // reading.
    if (!partial && notes.isEmpty())
        return QString();
    QStringList parts;
    if (partial && !dataName.isEmpty())
        parts << QStringLiteral("%1 %2 を全部は読めませんでした。").arg(dataName, file);
    if (countDamaged)
        parts << QStringLiteral("%1 の件数が読めません。").arg(file);
    if (cut)
        parts << QStringLiteral("%1 は途中で切れています。").arg(file);
    if (damagedLines > 0)
        parts << damagedLinesText();
    if (leftOut > 0)
        parts << QStringLiteral("%1 の上限を超える%2件は読んでいません。").arg(file).arg(leftOut);
    parts << problems << notes;
    if (partial)
        parts << (rule == RewriteRule::AskFirst ? QStringLiteral("読めたデータで開きます。")
                                            : QStringLiteral("読めたデータで開きます。このファイルは書き換えません。"));
    return parts.join(QLatin1Char('\r'));
}

QString ReadReport::damagedLinesText() const
{
    return damagedLines > 0 ? QStringLiteral("%1 の%2行が読めません。").arg(file).arg(damagedLines) : QString();
}

QString ReadReport_FileName(const QString& winPath)
{
    const qsizetype cut = winPath.lastIndexOf(QLatin1Char('\\'));
    // A path without a backslash is returned unchanged.
    return cut < 0 ? winPath : winPath.mid(cut + 1);
}

} // namespace qrt95
