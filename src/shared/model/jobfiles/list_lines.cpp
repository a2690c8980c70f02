#include "shared/model/jobfiles/list_lines.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cstring>

namespace qrt95 {

ListLineValues ListLine_Split(const QString& line)
{
    ListLineValues v;
    v.failed = !vb::InputFile::lineTexts(QStringView(line), v.values);
    return v;
}

bool ListText_Writable(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && vb::Field_ReadsBack(text);
}

bool ListText_ReadBeyondAscii(const QString& text)
{
    // the text told last that reads back, kept: the file reading shares the text of equal values,
    // which nearly every list repeats from mark to mark ("通常"), so the same characters are told
    // again (while kept here they stay as they are)
    thread_local QString lastRead;
    if (text.constData() == lastRead.constData() && text.size() == lastRead.size())
        return true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"')
            return false;
        if (u >= 0x20 && u < 0x7F)
            continue;
        // a character Windows-31J holds and gives back, as the writer writes it
        if (u >= 0x80 && !c.isSurrogate()) {
            const int code = vb::cp932Code(c);
            if (code < 0 || vb::cp932Char(code) != c)
                return false;
            continue;
        }
        if (!ListText_Writable(text))
            return false;
        break;
    }
    if (text.data_ptr().isMutable())   // (characters of its own, not another's it only points at)
        lastRead = text;
    return true;
}

bool ListLine_Count(const QString& line, int& count)
{
    const ListLineValues v = ListLine_Split(line);
    const std::optional<int> n = FileField_WholeInt(v.values.value(0));
    if (v.failed || v.values.size() != 1 || !n || *n < 0 || *n > 32767)
        return false;
    count = *n;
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
    bool popped = false;
    while (!lines_.empty() && vb::InputFile::isBlankLine(lines_.back())) {
        lines_.pop_back();
        popped = true;
    }
    if (file_ && !lines_.empty()) {
        const vb::InputFile::RawField rest = file_->restRaw();
        if (popped || !rest.toString().isEmpty())
            blankEnd_ = rest;
    }
}

// List files repeat whole lines from mark to mark: a line split into targets before, byte for
// byte the same and into targets of the same places, gives what it gave then.
struct ListFileLines::SplitMemo {
    static constexpr int kSlotBits = 6;
    static constexpr size_t kMostTargets = 64;
    struct Slot {
        std::string_view bytes;   // in the file's bytes
        uint64_t hash = 0;
        uint64_t nulls = 0;       // the targets given as null
        size_t targets = 0;
        Count count;
        std::vector<QString> values;   // those taken, one a target that was not null
        bool used = false;
    };
    Slot table[1 << kSlotBits];

    static uint64_t hashOf(std::string_view b)
    {
        constexpr uint64_t k = 0x9E3779B97F4A7C15ULL;
        uint64_t h = b.size() * k;
        size_t i = 0;
        for (; i + 8 <= b.size(); i += 8) {
            uint64_t w = 0;
            std::memcpy(&w, b.data() + i, 8);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        if (i < b.size()) {
            uint64_t w = 0;
            std::memcpy(&w, b.data() + i, b.size() - i);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        return h * k;
    }
    static uint64_t nullsOf(std::span<QString* const> targets)
    {
        uint64_t n = 0;
        for (size_t k = 0; k < targets.size(); ++k)
            if (!targets[k])
                n |= uint64_t(1) << k;
        return n;
    }
};

ListFileLines::~ListFileLines() = default;

QByteArray ListFileLines::bytes(qsizetype i) const
{
    std::string_view b;
    if (!lines_[size_t(i)].fileBytes(b))
        return QByteArray();
    return QByteArray(b.data(), qsizetype(b.size()));
}

const ListLineValues& ListFileLines::split(qsizetype i)
{
    values_.values.clear();
    values_.failed = !file_->lineTexts(lines_[size_t(i)], values_.values);
    return values_;
}

ListFileLines::Count ListFileLines::splitInto(qsizetype i, std::span<QString* const> targets)
{
    // what a split counts does not depend on its targets: one that takes no value is told the
    // count of any split of the same line, or of the same bytes
    const bool takesNone = std::all_of(targets.begin(), targets.end(), [](const QString* t) { return !t; });
    if (counted_.empty())
        counted_.resize(lines_.size());
    Counted& known = counted_[size_t(i)];
    if (takesNone && known.known)
        return known.count;
    known.count = splitOnce(i, targets, takesNone);
    known.known = true;
    return known.count;
}

ListFileLines::Count ListFileLines::splitOnce(qsizetype i, std::span<QString* const> targets, bool takesNone)
{
    const vb::InputFile::RawField& line = lines_[size_t(i)];
    std::string_view bytes;
    if ((targets.size() > SplitMemo::kMostTargets && !takesNone) || !line.fileBytes(bytes)) {
        Count c;
        c.failed = !file_->lineTexts(line, targets, c.values, c.open, &c.skippedAt);
        return c;
    }
    if (!memo_)
        memo_ = std::make_unique<SplitMemo>();
    const uint64_t hash = SplitMemo::hashOf(bytes);
    SplitMemo::Slot& slot = memo_->table[hash >> (64 - SplitMemo::kSlotBits)];
    if (takesNone) {
        if (slot.used && slot.hash == hash && slot.bytes == bytes)
            return slot.count;
        // (the slot keeps the values it holds for the lines that take them)
        Count c;
        c.failed = !file_->lineTexts(line, targets, c.values, c.open, &c.skippedAt);
        return c;
    }
    const uint64_t nulls = SplitMemo::nullsOf(targets);
    // the targets a split writes: those of the values it took, a value a target
    auto written = [&](const Count& c) { return std::min(size_t(std::max<qsizetype>(c.values, 0)), targets.size()); };
    if (slot.used && slot.hash == hash && slot.nulls == nulls && slot.targets == targets.size() && slot.bytes == bytes) {
        size_t v = 0;
        for (size_t k = 0, n = written(slot.count); k < n; ++k)
            if (targets[k])
                *targets[k] = slot.values[v++];
        return slot.count;
    }
    Count c;
    c.failed = !file_->lineTexts(line, targets, c.values, c.open, &c.skippedAt);
    slot.used = true;
    slot.bytes = bytes;
    slot.hash = hash;
    slot.nulls = nulls;
    slot.targets = targets.size();
    slot.count = c;
    slot.values.clear();
    for (size_t k = 0, n = written(c); k < n; ++k)
        if (targets[k])
            slot.values.push_back(*targets[k]);
    return c;
}

ListFileLines::MarkLine ListFileLines::markLineFrom(qsizetype i, std::span<QString* const> targets, const Count& c,
                                                    std::span<const int> ownCounts)
{
    // a text cut by more line breaks than this is taken for a quote left open
    constexpr qsizetype kMostLines = 8;
    MarkLine m{1, c.values, c.failed, c.open, c.skippedAt};
    if (!c.open)
        return m;
    const qsizetype want = qsizetype(targets.size());
    const std::vector<QString*> counted(targets.size(), nullptr);
    for (qsizetype j = i + 1; j < size() && j - i < kMostLines; ++j) {
        if (blank(j))
            break;   // a blank line ends it: no text runs on over one
        // a line that alone (or with its rest after line breaks before commas) holds all the
        // values of this one, or of another line of the list, beginning with a quote as its
        // writer writes it, is a line of its own: the text before it was left open
        const Count own = ownLineAt(j);
        const bool ownCount = own.values == want
                              || std::find(ownCounts.begin(), ownCounts.end(), int(own.values)) != ownCounts.end();
        const bool ownLine = !own.failed && !own.open && ownCount && beginsWith(j, '"');
        const vb::InputFile::RawField span = vb::InputFile::lineSpan(lines_[size_t(i)], lines_[size_t(j)]);
        qsizetype n = 0;
        bool open = false;
        const bool read = file_->lineTexts(span, counted, n, open);
        if (ownLine) {
            // both readings hold: the text's rest, closing it with exactly the line's values, or a
            // line of its own
            const bool joins = read && !open && n == want;
            ownAfterOpen_ += joins ? 1 : 0;
            if (!joins || !joinOpenTexts_)
                break;
        }
        if (!read || n > want)
            break;   // the next line is a line of its own
        // the text closed within the line's values, or still open where the file ends
        if (!open || j + 1 == size()) {
            Count s;
            s.failed = !file_->lineTexts(span, targets, s.values, s.open, &s.skippedAt);
            m = {j - i + 1, s.values, s.failed, s.open, s.skippedAt};
            break;
        }
    }
    return m;
}

ListFileLines::MarkLine ListFileLines::markLineCounted(qsizetype i, qsizetype want, std::span<const int> ownCounts)
{
    // (a line that closes its texts is that line alone: told by its count, no targets laid out)
    const Count c = splitInto(i, {});
    if (!c.open)
        return {1, c.values, c.failed, c.open, c.skippedAt};
    const std::vector<QString*> none(size_t(want), nullptr);
    return markLine(i, none, ownCounts);
}

ListFileLines::Count ListFileLines::ownLineAt(qsizetype j)
{
    Count c = splitInto(j, {});
    // the lines after it that begin with a comma (a line break its writer never writes before
    // one) are its rest, each whole in itself
    QString joined;
    for (qsizetype k = j + 1; k < size() && !c.failed && !c.open && c.skippedAt < 0; ++k) {
        if (!beginsWith(k, ','))
            break;
        const Count rest = splitInto(k, {});
        if (k == j + 1)
            joined = line(j);
        joined += line(k);
        QStringList values;
        c.failed = rest.failed || !vb::InputFile::lineTexts(QStringView(joined), values);
        c.open = rest.open;
        c.skippedAt = rest.skippedAt;
        c.values = values.size();
    }
    return c;
}

bool ListFileLines::beginsWith(qsizetype i, char c) const
{
    // (an ASCII byte at a character's start is that character in Windows-31J; past the first
    // byte beyond ASCII the line is decoded, for the blanks beyond ASCII)
    std::string_view b;
    if (lines_[size_t(i)].fileBytes(b))
        for (const char ch : b) {
            if (uchar(ch) >= 0x80)
                break;
            if (ch != ' ' && (ch < '\t' || ch > '\r'))
                return ch == c;
        }
    return line(i).trimmed().startsWith(QLatin1Char(c));
}

bool ListFileLines::anyLoneCr() const
{
    if (anyLoneCr_ < 0) {
        anyLoneCr_ = 0;
        for (qsizetype i = 0; i + 1 < size() && anyLoneCr_ == 0; ++i)
            anyLoneCr_ = loneCrAt(i) ? 1 : 0;
    }
    return anyLoneCr_ > 0;
}

bool ListFileLines::loneCrAt(qsizetype i) const
{
    if (i + 1 >= size())
        return false;
    // (both lines stand in the file's bytes: the byte after line i is the next one's start less one)
    std::string_view line, next;
    if (!lines_[size_t(i)].fileBytes(line) || !lines_[size_t(i + 1)].fileBytes(next))
        return false;
    return next.data() == line.data() + line.size() + 1 && line.data()[line.size()] == '\r';
}

bool ListFileLines::loneCrRestAt(qsizetype i, std::span<const int> counts, QString& rest)
{
    // the characters of a number as a writer writes one
    auto number = [](QStringView s) {
        s = s.trimmed();
        return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
                   || c == QLatin1Char('+') || c == QLatin1Char('E') || c == QLatin1Char('e');
        });
    };
    if (!loneCrAfter(i) || (i + 2 >= size() && !endsWithLineEnd())
        || std::find(counts.begin(), counts.end(), 1) != counts.end())
        return false;
    const QString before = line(i), after = line(i + 1);
    if (!number(QStringView(before).mid(before.lastIndexOf(QLatin1Char(',')) + 1)) || !number(after))
        return false;
    rest = after.trimmed();
    ++loneCrRests_;
    if (std::find(loneCrRestLines_.begin(), loneCrRestLines_.end(), i) == loneCrRestLines_.end())
        loneCrRestLines_.push_back(i);
    return true;
}

QByteArray ListFileLines::bytesOf(qsizetype first, qsizetype last) const
{
    const bool loneCr = loneCrAfter(last);
    QByteArray out = bytesOfSpan(vb::InputFile::lineSpan(lines_[size_t(first)], lines_[size_t(last)]), !loneCr);
    if (loneCr)
        out += '\r';
    return out;
}

QByteArray ListFileLines::bytesToEnd(qsizetype first) const
{
    if (!blankEnd_)
        return bytesOf(first, size() - 1);
    // the blank lines hold their line ends, but for a last one without any
    QByteArray out = bytesOfSpan(vb::InputFile::lineSpan(lines_[size_t(first)], *blankEnd_), false);
    if (!out.endsWith('\r') && !out.endsWith('\n'))
        out += "\r\n";
    return out;
}

QByteArray ListFileLines::bytesOfSpan(const vb::InputFile::RawField& span, bool lineEnd)
{
    std::string_view bytes;
    QByteArray out = span.fileBytes(bytes) ? QByteArray(bytes.data(), qsizetype(bytes.size()))
                                           : vb::toCp932(span.toString());
    if (lineEnd)
        out += "\r\n";
    return out;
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
    case ListFileWriteStatus::NotReadWhole:
        return QStringLiteral("リストファイル %1 には読めなかった符号があるため、書き換えていません。").arg(file);
    case ListFileWriteStatus::Failed:
        break;
    }
    return QStringLiteral("リストファイル %1 を書き込めませんでした。\r前のファイルはそのまま残っています。").arg(file);
}

} // namespace qrt95
