/*
 * Tests whether a text or number comes back from a list file as it went in, and words the Japanese
 * messages and questions around reading and writing such files. The checks write nothing to disk,
 * and the wording functions only build strings, leaving the showing and the decision to the
 * caller.
 */
#include "lists/common/list_file_fields.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/list_lines.h"

#include <cmath>

namespace lists {

bool ListText_ReadsBack(const QString& text) { return qrt95::ListText_Writable(text); }

bool ListNumber_ReadsBack(float value)
{
    if (!std::isfinite(value))
        return false;
    // Writes and reads the value in memory as a file would hold it. A third, written with seven
    // threes, reads back as a neighbouring Single and still passes, since both are written alike;
    // an error while reading counts as not surviving.
    try {
        vb::InputFile in = vb::InputFile::fromText(vb::Field(value).writeText() + QStringLiteral("\r\n"));
        float back = 0;
        in.input(back);
        // seven digits as a Single is written: a value of more digits reads back as the
        // Single of its written text, and stays that from then on
        return back == value || vb::NumText(back) == vb::NumText(value);
    } catch (const vb::Error&) {
        return false;
    }
}

QString ListWrite_Message(const ListWriteResult& r, const QString& list, const QString& file)
{
    switch (r.status) {
    case ListWriteStatus::Written:
        return {};
    case ListWriteStatus::Unreadable:
        return QStringLiteral("%1 %2 に保存できない文字があります。前の%1はそのままです。").arg(list, r.markName);
    case ListWriteStatus::NotReadWhole:
        return qrt95::ListFileWrite_Message(qrt95::ListFileWriteStatus::NotReadWhole, {}, {}, {}, 0, file);
    case ListWriteStatus::TooMany:
        return qrt95::ListFileWrite_Message(qrt95::ListFileWriteStatus::TooMany, {}, list, list, r.limit, file);
    // Leaves the switch for the general message at the end, which says the previous list is
    // unchanged.
    case ListWriteStatus::Failed:
        break;
    }
    return QStringLiteral("%1（%2）を保存できませんでした。前の%1はそのままです。").arg(list, file);
}

void ListPlanDamage_Add(QStringList& damage, const qrt95::ReadReport& report)
{
    if (report.whole())
        return;
    damage << report.problems;
    if (report.damagedLines > 0)
        damage << report.damagedLinesText();
}

// Even an empty list yields the closing sentence, so test for damage before calling.
QString ListPlanDamage_Text(const QStringList& damage)
{
    return damage.join(QLatin1Char('\r')) +
           QStringLiteral("\r読めなかった部分の符号はリストにありません。保存の前に確かめます。");
}

QString ListWriteLoses_Question(const QString& list, const QString& file, const QStringList& lost)
{
    return QStringLiteral("%1 %2 を書き換えると、次の符号の保存されている値が失われます。\r%3\r"
                          "はい: 書き換えます。いいえ: ファイルはそのまま残します（今回の入力は保存しません）。キャンセル: リストに戻ります。")
        .arg(list, file, qrt95::ListMarkNames_Text(lost));
}

QString ListUnsavable_Question(const QString& message, const QString& mark, const QString& place)
{
    // arg binds before +, so it fills the literal alone and a percent sign in message stays as it
    // is. An empty place is given as 伏図.
    return message + QStringLiteral("\r「%1」の名称は%2で直して下さい。\r"
                                    "はい: ほかの符号を保存します（「%1」は保存しません。ファイルにあった行はそのまま残します）。\r"
                                    "いいえ: ファイルはそのまま残します（今回の入力は保存しません）。\r"
                                    "キャンセル: リストに戻ります。")
                         .arg(mark, place.isEmpty() ? QStringLiteral("伏図") : place);
}

} // namespace lists
