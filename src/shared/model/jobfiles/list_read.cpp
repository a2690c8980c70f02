#include "shared/model/jobfiles/list_read.h"

#include "shared/model/jobfiles/list_lines.h"

#include "platform/core/seqfile.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <optional>

namespace qrt95 {

bool ListMarkReading::line(std::span<QString* const> targets, const LineNames& names)
{
    const int base = valuesBefore_;
    valuesBefore_ += int(targets.size());
    wants_.push_back(int(targets.size()));
    // (after a line left within a text the next may be that text's rest)
    bool nextMark = missing_;
    std::optional<ListFileLines::Count> split;   // the line's own split, where the look-ahead made it
    if (!nextMark && base > 0 && quotedFirst_ && !lastOpen_) {
        qsizetype i = next_;
        while (i < lines_.size() && lines_.blank(i))
            ++i;
        if (counts_.size() >= 2 && i < lines_.size() && lines_.beginsWith(i, '"')) {
            // the look-ahead begins with the values of the line this one is read from: the line's
            // own split counts them for both, the targets put back where the next mark begins there
            // (they hold nothing yet but in a reading again)
            const bool heldNone = std::all_of(targets.begin(), targets.end(), [](const QString* t) { return !t || t->isNull(); });
            QVarLengthArray<QString, 32> before;
            if (!heldNone)
                for (QString* t : targets)
                    before.push_back(t ? *t : QString());
            split = lines_.splitInto(i, targets);
            // a line closed within itself, no line after it its rest (one beginning with a comma),
            // holds the values it counts: the next mark's first line holds others, or none at all;
            // fewer only where the line may be that first line broken in place of a comma (fewer
            // than this line's own, which the look-ahead then joins)
            const bool ownCount = !split->open && (split->failed || split->skippedAt >= 0 || i + 1 >= lines_.size()
                                                   || !lines_.beginsWith(i + 1, ','));
            const bool mayBeBroken = split->values < counts_[0] && split->values != qsizetype(wants_.back());
            nextMark = !(ownCount && (split->failed || (split->values != counts_[0] && !mayBeBroken))) && nextBeginsMark();
            if (nextMark)
                for (size_t k = 0; k < targets.size(); ++k)
                    if (targets[k])
                        *targets[k] = heldNone ? QString() : before[qsizetype(k)];
        }
    }
    if (nextMark) {
        missing_ = true;
        for (int k = 0; k < int(targets.size()); ++k)
            fieldDamaged(base + k);
        return false;
    }
    // a blank line no writer writes: the mark's lines go back as the file holds them
    for (; next_ < lines_.size() && lines_.blank(next_); ++next_)
        otherBreaks_ = true;
    if (next_ >= lines_.size()) {
        cut_ = true;
        return false;
    }
    lineStart_ = next_;
    ListFileLines::MarkLine m = split ? lines_.markLineFrom(next_, targets, *split, counts_)
                                      : lines_.markLine(next_, targets, counts_);
    lastOpen_ = m.open;
    const bool last = next_ + m.lines >= lines_.size();
    next_ += m.lines;
    // a line read over more of the file's lines than one (a text holding a line break, or line
    // ends a reading takes between values): its lines go back as the file holds them
    if (m.lines > 1)
        otherBreaks_ = true;
    const qsizetype want = qsizetype(targets.size());
    if (m.values > 0 && lines_.loneCrAfter(next_ - 1)) {
        const qsizetype k = std::min(m.values, want) - 1;
        loneCrValues_.push_back({next_ - 1, base + int(k),
                                 size_t(k) < names.values.size() ? names.values[size_t(k)] : QString()});
    }
    lineWhole_ = m.values >= want;
    lineValues_ = m.values;
    // the file ends without a line end where more is to come (more of the mark, or marks the
    // count gives after it): its last value may be cut within
    const bool endCut = last && !lines_.endsWithLineEnd() && (names.more || moreMarks_);
    const qsizetype n = std::min(m.values, want);
    // a text no writer writes back, or one its writer would not have followed by more
    auto refused = [&](qsizetype k) {
        return k == m.skippedAt || (targets[size_t(k)] && !ListText_Read(*targets[size_t(k)]));
    };
    auto drop = [&](qsizetype k) {
        if (targets[size_t(k)])
            targets[size_t(k)]->clear();
        if (names.values.empty())
            fields_ << base + int(k);
        else if (size_t(k) < names.values.size() && !named_.contains(names.values[size_t(k)]))
            named_ << names.values[size_t(k)];
        damaged_ = true;
    };
    // the values that stand at the line's end, taken from there
    auto takeTail = [&] {
        if (names.tail <= 0 || names.tail > want)
            return;
        QStringList all;
        vb::InputFile::lineTexts(lines_.textOf(next_ - m.lines, next_ - 1), all);
        for (int t = 0; t < names.tail && all.size() >= names.tail; ++t)
            if (QString* target = targets[size_t(want - names.tail + t)])
                *target = all[all.size() - names.tail + t];
    };
    if (last && !lines_.endsWithLineEnd() && !m.failed && (m.values < want || m.open || (endCut && m.values == want))) {
        // the file's bytes end within the mark's line: what it holds stands, less a text the end
        // cut (a last line with its line end is the mark's own, damaged where it is no line of it)
        cut_ = true;
        for (qsizetype k = 0; k < n; ++k)
            if (refused(k))
                drop(k);
        // a text left open, or a value the end of the file falls within (not a closed text)
        const bool closedText = lines_.line(next_ - 1).trimmed().endsWith(QLatin1Char('"'));
        const bool lastCut = m.open || (!lines_.endsWithLineEnd() && !closedText);
        if (lastCut && m.values >= 1 && m.values <= want && targets[size_t(m.values - 1)])
            targets[size_t(m.values - 1)]->clear();
        return true;
    }
    if (!m.failed && !m.open && (m.values < want || (m.values == want && m.skippedAt == want - 1)) && !last) {
        // a line broken where its writer wrote a comma: its whole lines that make its values
        // or one holding a text that holds a quote and is cut by a line break (that text not read)
        QStringList values;
        qsizetype after = 0;
        int cutText = -1;
        bool joined = joinedLines(lineStart_, want, values, after, &cutText);
        if (!joined && !counts_.empty()) {   // else a line break (or a lone CR) within a value
            cutText = -1;
            joined = joinedLines(lineStart_, want, values, after, &cutText, true);
        }
        if (joined) {
            for (qsizetype k = 0; k < want; ++k)
                if (targets[size_t(k)])
                    *targets[size_t(k)] = values[k];
            next_ = after;
            otherBreaks_ = lineWhole_ = true;
            lineValues_ = want;
            if (cutText >= 0)
                drop(cutText);
            return true;
        }
    }
    if (!m.failed && (m.values != want || m.skippedAt == want - 1)) {
        // the lines after it that are its rest: a text of it cut by a line break, or values after
        // a line break where a comma stood
        qsizetype rest = 0;
        const bool cutText = m.skippedAt >= 0 && m.skippedAt == m.values - 1;
        // (a comma its last text holds, that text cut or left open with a quote of its own, is no
        // comma between values; a text left open that holds none may be broken after its comma)
        const QString* lastText = m.values >= 1 && m.values <= want ? targets[size_t(m.values - 1)] : nullptr;
        const bool endInText = cutText || (m.open && lastText && lastText->contains(QLatin1Char('"')));
        while (next_ + rest < lines_.size()
               && continuesLine(next_ + rest, cutText && rest == 0, endInText && rest == 0, m.open && rest == 0))
            ++rest;
        next_ += rest;
        m.lines += rest;
    }
    for (QString rest; !m.failed && !m.open && m.skippedAt < 0 && m.values == want
                       && lines_.loneCrRest(next_ - 1, counts_, rest) && lines_.joinsLoneCrAt(next_ - 1);) {
        // a lone CR within the line's last value, a number: the line after it is that number's
        // rest (the mark's lines go back as the file holds them)
        if (targets[size_t(want - 1)])
            *targets[size_t(want - 1)] += rest;
        ++next_;
        m.lines += 1;
        otherBreaks_ = true;
    }
    if (!m.failed && m.values == want) {
        // a text no writer writes back, or the one left open at the line's end, is not taken
        for (qsizetype k = 0; k < n; ++k)
            if (refused(k) || (m.open && k == n - 1))
                drop(k);
        return true;
    }
    damaged_ = true;
    // the line's values out of place: none from the first that is no text of the file on, or
    // holds two run together where a quote between them was lost ("13,"200")
    auto runTogether = [&](qsizetype k) {
        const QString* t = targets[size_t(k)];
        return t && (t->contains(QLatin1String(",\"")) || t->contains(QLatin1String("\",")));
    };
    qsizetype bad = 0;
    while (bad < n && !refused(bad) && !runTogether(bad) && !(m.open && bad == m.values - 1))
        ++bad;
    if (bad == n) {
        // nothing tells which value is out of place: none is taken but a mark's name
        if (names.values.empty())
            lineWrong_ = true;
        else if (!named_.contains(names.line))
            named_ << names.line;
        for (qsizetype k = 0; k < n; ++k)
            if (targets[size_t(k)] && !(base == 0 && k == names.name))
                targets[size_t(k)]->clear();
        takeTail();
        return true;
    }
    for (qsizetype k = bad; k < std::min<qsizetype>(n, want - names.tail); ++k)
        drop(k);
    for (qsizetype k = std::max<qsizetype>(bad, want - names.tail); k < n; ++k)
        if (targets[size_t(k)])
            targets[size_t(k)]->clear();
    takeTail();
    return true;
}

bool ListMarkReading::continuesLine(qsizetype j, bool afterCutText, bool commaInText, bool afterOpenText)
{
    if (lines_.blank(j))
        return false;
    const QString line = lines_.line(j).trimmed();
    // a whole line of the list's, beginning with a quote where its writer writes one there
    auto wholeListLine = [&] {
        if (quotedFirst_ && !line.startsWith(QLatin1Char('"')))
            return false;
        const ListFileLines::Count c = lines_.splitInto(j, {});
        return std::find(counts_.begin(), counts_.end(), int(c.values)) != counts_.end() && !c.failed && !c.open
               && c.skippedAt < 0;
    };
    // within a text: after a line whose last text was cut, or where the line is none of the list's;
    // a whole line of the list's is that line, not the cut text's rest (whatever the count line
    // says, so that a file written with its count mended reads as it did)
    auto withinText = [&] {
        if (line != QLatin1String("\"") && !line.startsWith(QLatin1String("\",")))
            return false;
        const ListFileLines::Count c = lines_.splitInto(j, {});
        const bool listLine = std::find(counts_.begin(), counts_.end(), int(c.values)) != counts_.end();
        const bool wholeLine = listLine && !c.failed && !c.open && c.skippedAt < 0;
        return (afterCutText && !wholeLine) || !listLine;
    };
    return line.startsWith(QLatin1Char(',')) || (quotedFirst_ && !line.startsWith(QLatin1Char('"')))
           || (!commaInText && j > 0 && lines_.line(j - 1).trimmed().endsWith(QLatin1Char(','))
               && !(afterOpenText && wholeListLine()))
           || withinText();
}

bool ListMarkReading::nextBeginsMark()
{
    if (counts_.size() < 2)
        return false;
    qsizetype i = next_;
    for (size_t k = 0; k < 2; ++k) {
        while (i < lines_.size() && lines_.blank(i))
            ++i;
        if (i >= lines_.size() || !lines_.beginsWith(i, '"'))
            return false;
        const ListFileLines::MarkLine m = lines_.markLineCounted(i, counts_[k], counts_);
        if (m.failed || m.open)
            return false;
        qsizetype values = m.values, end = i + m.lines;
        if (m.lines == 1 && m.skippedAt < 0) {
            const ListFileLines::Count own = lines_.ownLineAt(i);
            if (own.failed || own.open)
                return false;
            values = own.values;
            while (end < lines_.size() && !lines_.blank(end) && lines_.beginsWith(end, ','))
                ++end;
        }
        // a line that does not hold the values of the mark's line that should stand there: with
        // the whole lines after it, joined where a line break stands for a comma, that line (its
        // writer's line broken in place of a comma), unless a line so joined in begins a mark of
        // its own (a line that reads whole as a mark's first is never joined into another)
        QStringList joined;
        qsizetype joinedEnd = end;
        if (values < counts_[k] && (k > 0 || wants_.empty() || values != wants_.back())
            && joinedLines(i, counts_[k], joined, joinedEnd) && !marksBeginWithin(i + 1, joinedEnd)) {
            values = counts_[k];
            end = joinedEnd;
        }
        if (values != counts_[k])
            return false;
        i = end;
    }
    return true;
}

bool ListMarkReading::marksBeginWithin(qsizetype from, qsizetype to)
{
    // a line beginning with a quote, holding the values of the list's first line, and the next
    // line those of its second, each with its rest on the lines after it that begin with a comma
    auto holds = [&](qsizetype& j, int want) {
        while (j < lines_.size() && lines_.blank(j))
            ++j;
        if (j >= lines_.size() || !lines_.beginsWith(j, '"'))
            return false;
        const ListFileLines::Count own = lines_.ownLineAt(j);
        if (own.failed || own.open || own.skippedAt >= 0 || own.values != want)
            return false;
        for (++j; j < lines_.size() && !lines_.blank(j) && lines_.beginsWith(j, ','); ++j) {
        }
        return true;
    };
    for (qsizetype j = from; j < to; ++j) {
        qsizetype at = j;
        if (!lines_.blank(j) && holds(at, counts_[0]) && holds(at, counts_[1]))
            return true;
    }
    return false;
}

bool ListMarkReading::lineReadHolds(qsizetype want)
{
    const ListFileLines::Count own = lines_.ownLineAt(lineStart_);
    if (!own.failed && !own.open && own.values == want)
        return true;
    QStringList values;
    qsizetype after = 0;
    return joinedLines(lineStart_, want, values, after);
}

qsizetype ListMarkReading::nextValuesAsLineOf(qsizetype want)
{
    qsizetype i = next_;
    while (i < lines_.size() && lines_.blank(i))
        ++i;
    if (i >= lines_.size())
        return -1;
    const ListFileLines::MarkLine m = lines_.markLineCounted(i, want);
    if (m.lines > 1 || m.failed || m.open || m.skippedAt >= 0)
        return m.values;
    // a line broken before a comma (no writer begins a line with one): the lines after it that
    // begin with a comma are its rest
    const ListFileLines::Count own = lines_.ownLineAt(i);
    return own.failed || own.open ? m.values : own.values;
}

bool ListMarkReading::joinedLines(qsizetype from, qsizetype want, QStringList& values, qsizetype& after, int* cutText,
                                  bool withinValue)
{
    int parts = 0;   // the lines joined
    // a text cut by more lines than this is no line of the mark
    constexpr qsizetype kMostLines = 64;
    QStringList done;   // the values before a text cut by a line break, that text the last
    QString joined;     // the lines after it, joined
    bool inText = false;   // the line before ended within a text that holds a quote
    for (qsizetype j = from; j < lines_.size() && j - from < kMostLines; ++j) {
        // a blank line is passed over between values, but no text runs on over one (else the
        // line after it, which a save writes whole where the end of the file cut it, would
        // read as the cut text's rest once saved)
        if (lines_.blank(j) && inText)
            return false;
        if (lines_.blank(j))
            continue;
        QString line = lines_.line(j);
        if (inText) {
            // the rest of that text: its closing quote, then the rest of the line's values
            const QString rest = line.trimmed();
            const QString after = rest.mid(1).trimmed();
            if (!rest.startsWith(QLatin1Char('"')) || !(after.isEmpty() || after.startsWith(QLatin1Char(','))))
                return false;
            line = after.mid(1);
        }
        // a last line the end of the file may cut within is no whole line
        if (j + 1 == lines_.size() && !lines_.endsWithLineEnd())
            return false;
        // (the rest of a cut text's line is read with the values before it)
        const ListFileLines::Count c = inText ? ListFileLines::Count{} : lines_.splitInto(j, {});
        if (c.failed || c.open)
            return false;
        // a text holding a quote as its line's last value: that text cut by a line break
        const bool cutHere = c.skippedAt >= 0 && c.skippedAt == c.values - 1 && cutText && *cutText < 0 && !inText;
        if (c.skippedAt >= 0 && !cutHere)
            return false;
        // a line break where a comma stood (withinValue: within the value the second line goes
        // on with, where that line holds the values of none of the list's lines, or a lone CR
        // parts the two)
        if (!joined.isEmpty() && !inText && !joined.trimmed().endsWith(QLatin1Char(','))
            && !line.trimmed().startsWith(QLatin1Char(','))) {
            if (!withinValue || parts != 1)
                joined += QLatin1Char(',');
            else if (std::find(counts_.begin(), counts_.end(), int(c.values)) != counts_.end()
                     && !(j == from + 1 && lines_.loneCrAfter(from)))
                return false;
        }
        joined += line;
        ++parts;
        QStringList more;
        if (!vb::InputFile::lineTexts(QStringView(joined), more))
            return false;
        values = done + more;
        if (values.size() > want)
            return false;
        inText = cutHere;
        if (cutHere) {
            *cutText = int(values.size() - 1);
            done = values;
            joined.clear();
            continue;
        }
        if (values.size() == want) {
            // a line after them that begins with a comma is the rest of the last (no writer
            // begins a line so): they hold more than the line's values
            if (j + 1 < lines_.size() && lines_.line(j + 1).trimmed().startsWith(QLatin1Char(',')))
                return false;
            for (qsizetype k = 0; k < values.size(); ++k)
                if ((!cutText || k != *cutText) && !ListText_Read(values[k]))
                    return false;
            after = j + 1;
            return true;
        }
    }
    return false;
}

bool ListMarkReading::asWholeLines(std::span<QString* const> targets)
{
    QStringList values;
    qsizetype after = 0;
    // (a mark the file ended before its lines were all read is whole where its lines, ended by
    // their line ends, hold all its values)
    // (never over the next mark's lines where a line of this one is missing)
    if (!damaged_ || !joinedLines(first_, qsizetype(targets.size()), values, after) || (missing_ && after > next_))
        return false;
    // the line breaks, each by the values before it, against its writer's: lines joined (no break
    // where the writer writes one) or parted further (a break where it writes none) read as they
    // stand, but a break elsewhere than its writer's beside one of the writer's missing may be a
    // value too many on one line and one too few on another, the values between them moved to
    // other items: the mark stays damaged (its lines go back as the file holds them)
    {
        std::vector<qsizetype> held, laidOut;
        qsizetype inLines = 0;
        for (qsizetype j = first_; j < after; ++j) {
            if (lines_.blank(j))
                continue;
            if (j > first_)
                held.push_back(inLines);
            // (a comma a line begins or ends with parts no values of its own)
            const QString line = lines_.line(j).trimmed();
            inLines += lines_.splitInto(j, {}).values - (line.startsWith(QLatin1Char(',')) ? 1 : 0)
                       - (line.endsWith(QLatin1Char(',')) && line.size() > 1 ? 1 : 0);
        }
        // (its writer's lines: the list's, where they make the mark's values; else those read, of
        // a mark the file's end cut short as far as they go)
        std::span<const int> layout(wants_);
        if (std::accumulate(counts_.begin(), counts_.end(), qsizetype(0)) == qsizetype(targets.size()))
            layout = counts_;
        for (qsizetype n = 0, at = 0; n < qsizetype(layout.size()); ++n)
            if ((at += layout[size_t(n)]) < qsizetype(targets.size()))
                laidOut.push_back(at);
        auto within = [](const std::vector<qsizetype>& a, const std::vector<qsizetype>& b) {
            return std::all_of(a.begin(), a.end(), [&](qsizetype x) { return std::find(b.begin(), b.end(), x) != b.end(); });
        };
        if (!within(held, laidOut) && !within(laidOut, held)) {
            // (lines that hold all its values are no mark the file's end cut short)
            cut_ = false;
            return false;
        }
    }
    cut_ = false;
    for (size_t t = 0; t < targets.size(); ++t)
        if (targets[t])
            *targets[t] = values[qsizetype(t)];
    damaged_ = lineWrong_ = false;
    fields_.clear();
    named_.clear();
    otherBreaks_ = lineWhole_ = true;
    lineValues_ = qsizetype(targets.size());
    next_ = after;
    return true;
}

void ListMarkReading::fieldDamaged(int k)
{
    damaged_ = true;
    if (!fields_.contains(k))
        fields_ << k;
}

QStringList ListMarkReading::fieldNames(std::span<const QString> names) const
{
    QStringList out;
    if (lineWrong_)
        return out;
    out = named_;
    QList<int> fields = fields_;
    std::sort(fields.begin(), fields.end());
    for (int k : fields)
        if (k >= 0 && size_t(k) < names.size() && !out.contains(names[size_t(k)]))
            out << names[size_t(k)];
    return out;
}

QString ListRead_RanOnText(const QString& unit)
{
    return QStringLiteral("から後は、その%1の行の数が読めないため読んでいません。").arg(unit);
}

QString ListRead_Message(const ListReadReport& r, const ListReadWords& w, const QString& file, const ListReadOwn& own)
{
    if (r.whole())
        return QString();
    const QString at = w.list + QLatin1Char(' ') + file;
    QStringList parts;
    if (r.countDamaged)
        parts << QStringLiteral("%1 の%2数が読めません。ファイルにある%3%2を読みました。")
                     .arg(at, w.unit, QString::number(r.inFile));
    if (r.cut)
        parts << QStringLiteral("%1 は途中で切れています（%2数 %3、読めた%2 %4）。")
                     .arg(at, w.unit, QString::number(r.claimed), QString::number(own.read));
    if (r.extra || r.fewer)
        parts << QStringLiteral("%1 の%2数 %3 は、ファイルにある%4%2より%5なっています。")
                     .arg(at, w.unit, QString::number(r.claimed), QString::number(r.inFile),
                          r.extra ? QStringLiteral("少なく") : QStringLiteral("多く"));
    if (r.ranOnAt > 0)
        parts << (r.ranOnName.isEmpty()
                      ? QStringLiteral("%1 の %2 番目の%3").arg(at, QString::number(r.ranOnAt), w.unit)
                      : QStringLiteral("%1 の%2「%3」").arg(at, w.unit, r.ranOnName)) +
                     ListRead_RanOnText(w.unit);
    constexpr int kMostTold = 10;
    for (qsizetype i = 0; i < std::min<qsizetype>(r.damage.size(), kMostTold); ++i) {
        const ListMarkDamage& d = r.damage[i];
        const QString mark = d.name.isEmpty() ? QStringLiteral(" %1 番目の%2").arg(QString::number(d.number), w.unit)
                                              : QStringLiteral("%1「%2」").arg(w.unit, d.name);
        parts << (d.fields.isEmpty()
                      ? QStringLiteral("%1 の%2は値の並びが正しくないため読めませんでした。").arg(at, mark)
                      : QStringLiteral("%1 の%2の%3が読めませんでした。")
                            .arg(at, mark, d.fields.join(QStringLiteral("・"))));
    }
    if (r.damage.isEmpty() && !r.damaged.isEmpty())
        parts << QStringLiteral("%1 の %2 番目の%3に読めない値がありました。").arg(at, ListNumbers_Text(r.damaged), w.unit);
    if (r.damage.size() > kMostTold)
        parts << QStringLiteral("%1 のほか%2%3にも読めない値があります。")
                     .arg(at, QString::number(r.damage.size() - kMostTold), w.unit);
    if (r.leftOut() > 0) {
        const QString limit = QStringLiteral("%1は%2%3までです。").arg(w.holder, QString::number(own.limit), w.unit);
        const QString count = QString::number(r.leftOut());
        parts << (r.leftOutNames.isEmpty()
                      ? limit + QStringLiteral("後の%1%2は読んでいません。").arg(count, w.unit)
                      : limit + QStringLiteral("次の%1%2は読んでいません：%3")
                                    .arg(count, w.unit, ListMarkNames_Text(r.leftOutNames)));
    }
    if (r.olderKept)
        parts << QStringLiteral("%1 は古い形式のため、読めない%2を元のまま書き戻せません。").arg(at, w.unit);
    if (r.mayRewrite() == MayRewrite::No)
        parts << (r.cut || r.leftOut() > 0 || r.ranOnAt > 0
                      ? QStringLiteral("読んでいない%1があるため、このファイルは書き換えません。").arg(w.unit)
                      : QStringLiteral("このファイルは書き換えません。"));
    parts << QStringLiteral("読めたデータで開きます。");
    return parts.join(QLatin1Char('\r'));
}

} // namespace qrt95
