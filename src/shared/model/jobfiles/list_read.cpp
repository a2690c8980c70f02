#include "shared/model/jobfiles/list_read.h"

#include "shared/model/jobfiles/list_lines.h"

#include "platform/core/seqfile.h"

#include <QStringList>

#include <algorithm>

namespace qrt95 {

bool ListMarkReading::line(std::span<QString* const> targets, const LineNames& names)
{
    const int base = valuesBefore_;
    valuesBefore_ += int(targets.size());
    while (next_ < lines_.size() && lines_.blank(next_))
        ++next_;
    if (next_ >= lines_.size()) {
        cut_ = true;
        return false;
    }
    const ListFileLines::MarkLine m = lines_.markLine(next_, targets);
    const bool last = next_ + m.lines >= lines_.size();
    next_ += m.lines;
    const qsizetype want = qsizetype(targets.size());
    lineWhole_ = m.values >= want;
    lineValues_ = m.values;
    // the file ends without a line end where more is to come: its last value may be cut within
    const bool endCut = last && !lines_.endsWithLineEnd() && (names.more || moreMarks_);
    const qsizetype n = std::min(m.values, want);
    auto refused = [&](qsizetype k) { return targets[size_t(k)] && !vb::Field_ReadsBack(*targets[size_t(k)]); };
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
    if (last && !m.failed && (m.values < want || m.open || (endCut && m.values == want))) {
        // the file ends within the mark's line: what it holds stands, less a text the end cut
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
        parts << QStringLiteral("%1 の%2数が読めません。").arg(at, w.unit);
    if (r.cut)
        parts << QStringLiteral("%1 は途中で切れています（%2数 %3、読めた%2 %4）。")
                     .arg(at, w.unit, QString::number(r.claimed), QString::number(own.read));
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
    if (r.extra)
        parts << (r.extraNames.isEmpty()
                      ? QStringLiteral("%1 の%2数より後の行は読んでいません。").arg(at, w.unit)
                      : QStringLiteral("%1 の%2数より後の次の%3%2は読んでいません：%4")
                            .arg(at, w.unit, QString::number(r.extraNames.size()), ListMarkNames_Text(r.extraNames)));
    if (r.leftOut() > 0) {
        const QString limit = QStringLiteral("%1は%2%3までです。").arg(w.holder, QString::number(own.limit), w.unit);
        const QString count = QString::number(r.leftOut());
        parts << (r.leftOutNames.isEmpty()
                      ? limit + QStringLiteral("後の%1%2は読んでいません。").arg(count, w.unit)
                      : limit + QStringLiteral("次の%1%2は読んでいません：%3")
                                    .arg(count, w.unit, ListMarkNames_Text(r.leftOutNames)));
    }
    if (r.mayRewrite() == ListReadReport::MayRewrite::No)
        parts << QStringLiteral("読んでいない%1があるため、このファイルは書き換えません。").arg(w.unit);
    parts << QStringLiteral("読めたデータで開きます。");
    return parts.join(QLatin1Char('\r'));
}

} // namespace qrt95
