#include "shared/model/jobfiles/list_lines.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"

namespace qrt95 {

ListLineValues ListLine_Split(const QString& line)
{
    ListLineValues v;
    v.failed = !vb::InputFile::lineTexts(QStringView(line), v.values);
    return v;
}

bool ListLine_Count(const QString& line, int& count)
{
    const ListLineValues v = ListLine_Split(line);
    bool number = false;
    const int n = v.values.value(0).trimmed().toInt(&number);
    if (v.failed || v.values.size() != 1 || !number || n < 0 || n > 32767)
        return false;
    count = n;
    return true;
}

QString ListMarkNames_Text(const QStringList& names)
{
    QString text = names.mid(0, 10).join(QStringLiteral("、"));
    if (names.size() > 10)
        text += QStringLiteral("…ほか%1符号").arg(names.size() - 10);
    return text;
}

QStringList ListFile_Lines(const QString& winPath, bool& found)
{
    const ListFileLines file(winPath);
    found = file.found();
    QStringList lines;
    lines.reserve(file.size());
    for (qsizetype i = 0; i < file.size(); ++i)
        lines << file.line(i);
    return lines;
}

ListFileLines::ListFileLines(const QString& winPath)
{
    try {
        file_ = vb::InputFile::openIfOpens(winPath);
        if (file_)
            lines_.reserve(size_t(file_->linesAhead()));
        while (file_ && !file_->eof())
            lines_.push_back(file_->lineInputRaw());
    } catch (const vb::Error&) {
    }
    while (!lines_.empty() && vb::InputFile::isBlankLine(lines_.back()))
        lines_.pop_back();
}

ListFileLines::~ListFileLines() = default;

const ListLineValues& ListFileLines::split(qsizetype i)
{
    values_.values.clear();
    values_.failed = !file_->lineTexts(lines_[size_t(i)], values_.values);
    return values_;
}

ListFileLines::Count ListFileLines::splitInto(qsizetype i, std::span<QString* const> targets)
{
    Count c;
    c.failed = !file_->lineTexts(lines_[size_t(i)], targets, c.values);
    return c;
}

QString ListNumbers_Text(const QList<int>& numbers)
{
    QStringList nums;
    for (int n : numbers.mid(0, 10))
        nums << QString::number(n);
    if (numbers.size() > 10)
        nums << QStringLiteral("…");
    return nums.join(QStringLiteral("・"));
}

QString ListFileWrite_Message(ListFileWriteStatus status, const QString& markName, const QString& holder,
                              const QString& list, int maxMarks, const QString& file)
{
    switch (status) {
    case ListFileWriteStatus::Written:
        return QString();
    case ListFileWriteStatus::TooMany:
        return QStringLiteral("%1は%2符号までです。\rリストファイル %3 は書き換えていません。")
            .arg(holder)
            .arg(maxMarks)
            .arg(file);
    case ListFileWriteStatus::Unreadable:
        return QStringLiteral("%1「%2」に保存できない文字があります。\rリストファイル %3 は書き換えていません。")
            .arg(list, markName, file);
    case ListFileWriteStatus::Failed:
        break;
    }
    return QStringLiteral("リストファイル %1 を書き込めませんでした。\r前のファイルはそのまま残っています。").arg(file);
}

} // namespace qrt95
