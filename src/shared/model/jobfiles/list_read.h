#pragma once
// What reading a section-list file found besides its marks, and the one message that tells it.
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/read_report.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <optional>
#include <vector>

namespace qrt95 {

// A mark that could not be read whole: where it stands, its name where that was read, and the
// values it lacks.
struct ListMarkDamage {
    int number = 0;        // 1-based, in the file
    QString name;          // "" where its name could not be read
    QStringList fields;    // the values not read, by their item names; none named: its line's values
};

// The reading of a list file: whether it was there, its count line, where it ended, the marks
// not read whole and the marks past the limit. The marks are read to the end of the file; the
// count line only checks them. Each list's reading adds its marks. Every answer about the
// reading is worked out from these, so no two can differ.
struct ListReadReport {
    bool found = false;          // the file exists
    RewriteRule rule = RewriteRule::Refuse;   // what a file with marks not read gets
    bool countDamaged = false;   // the count line is no count (the marks are read all the same)
    bool cut = false;            // the file's bytes end within a mark
    int claimed = 0;             // marks the count line gives
    int inFile = 0;              // marks the file holds, read or past the limit
    bool extra = false;          // the file holds more marks than its count gives (all read)
    bool fewer = false;          // the file holds fewer marks than its count gives, none cut
    QList<int> damaged;          // marks (1-based) not read whole
    QList<ListMarkDamage> damage;   // the same marks: names and values
    QStringList leftOutNames;    // marks past the limit, by name where it could be read
    int leftOutUnnamed = 0;      // marks past the limit, where the list does not read them
    int ranOnAt = 0;             // the mark (1-based) after which the reading lost its step;
                                 // nothing from it on was read
    QString ranOnName;           // that mark's name, "" where it could not be read
    bool olderKept = false;      // a file of an older layout with damaged marks, which a write in
                                 // the current layout could not put back as the file holds them

    // Marks past the limit, not read.
    qsizetype leftOut() const { return leftOutNames.size() + leftOutUnnamed; }
    // Nothing was passed over.
    bool whole() const
    {
        return !countDamaged && !cut && !extra && !fewer && damaged.isEmpty() && leftOut() == 0 && ranOnAt == 0;
    }
    // Every byte of the file was read into its marks, whole or not (a damaged mark is written back
    // as the file holds it; a count line that does not give the marks read is written anew): no
    // file cut within a mark, no marks past the limit, no reading that lost its step.
    bool allRead() const { return !cut && leftOut() == 0 && ranOnAt == 0 && !olderKept; }
    // Whether a write may replace the file (MayRewrite_Of): Yes for a file missing or with every
    // mark read; else the list's rule: once the user agrees, or never (the file is left as it was).
    MayRewrite mayRewrite() const { return MayRewrite_Of(found, allRead(), rule); }
};

// A mark with a value that could not be read, as the file holds it: the record as read (that
// value empty) and its lines as they stand, which a write puts back while the record is unchanged.
template <class Rec> struct ListKeptMark {
    Rec asRead;
    QByteArray line;   // Windows-31J, its lines as the file holds them, with a line end
    int alike = 0;     // marks before it in the file that read the same
    bool damaged = false;   // a value of it could not be read, or its name (else only its line
                            // breaks are not its writer's)
    int place = -1;    // the record of a write (0-based, in the order written) it stands for whatever
                       // that record holds (a mark its window holds unedited); -1: the record that is asRead
};

// What a write must keep of the file a reading found: the damaged marks as the file holds them,
// and the reading's answer whether the file may be written over. A write takes it always: the
// file is replaced only on Yes (AskFirst: once the user's word turned it into Yes, agreed()) and
// left as it was otherwise. Nothing read yet is No; a file made afresh, not read, is afresh().
template <class Rec> struct ListKept {
    std::vector<ListKeptMark<Rec>> marks;
    MayRewrite rewrite = MayRewrite::No;
    bool unreadRest() const { return rewrite != MayRewrite::Yes; }
    // The same once the user agreed to write over what was not read.
    ListKept agreed() const
    {
        ListKept k = *this;
        if (k.rewrite == MayRewrite::AskFirst)
            k.rewrite = MayRewrite::Yes;
        return k;
    }
    // A file written afresh, from nothing read of it (a new job's, a copy's, a test's).
    static ListKept afresh()
    {
        ListKept k;
        k.rewrite = MayRewrite::Yes;
        return k;
    }
};

// The kept marks as they stand once the reading's marks were changed (an older form upgraded, the
// form a window holds them in): `read` the marks as read, `changed` the same marks changed. Each
// kept mark takes its mark's changed record, and counts again the marks before it that read alike
// now (two marks a change made alike go back each to its own lines).
template <class Rec> void ListKept_AsChanged(ListKept<Rec>& kept, const std::vector<Rec>& read, const std::vector<Rec>& changed)
{
    size_t at = 0;
    for (ListKeptMark<Rec>& k : kept.marks) {
        // its mark: the one as read that it is, with as many alike before it
        for (; at < read.size() && at < changed.size(); ++at)
            if (read[at] == k.asRead
                && std::count(read.begin(), read.begin() + qsizetype(at), read[at]) == k.alike)
                break;
        if (at >= read.size() || at >= changed.size())
            return;
        k.asRead = changed[at];
        k.alike = int(std::count(changed.begin(), changed.begin() + qsizetype(at), changed[at]));
        ++at;
    }
}

// The kept marks as a write takes them, record by record in the order written: the lines of the
// kept mark placed at the record's place, else of a record that is one of them unchanged, each
// given once and to its own mark, the marks that read alike matched in file order; null for any
// other record.
template <class Rec> class ListKeptLines {
public:
    explicit ListKeptLines(const ListKept<Rec>& kept) : kept_(kept.marks), given_(kept.marks.size(), false) {}
    const QByteArray* lineOf(const Rec& m)
    {
        const QByteArray* line = nullptr;
        const int at = int(written_.size());
        for (size_t i = 0; i < kept_.size() && !line; ++i)
            if (!given_[i] && kept_[i].place == at) {
                given_[i] = true;
                line = &kept_[i].line;
            }
        int before = -1;   // the records written before alike, counted once one of the kept is
        for (size_t i = 0; i < kept_.size() && !line; ++i) {
            if (given_[i] || kept_[i].place >= 0 || !(kept_[i].asRead == m))
                continue;
            if (before < 0) {
                before = 0;
                for (const Rec* w : written_)
                    before += *w == m ? 1 : 0;
            }
            if (kept_[i].alike == before) {
                given_[i] = true;
                line = &kept_[i].line;
            }
        }
        written_.push_back(&m);
        return line;
    }

private:
    const std::vector<ListKeptMark<Rec>>& kept_;
    std::vector<bool> given_;
    std::vector<const Rec*> written_;
};

// The one writer of every list file over the file its reading read (JobFile_GuardedRewrite): left
// as it was unless `kept` says Yes, for more marks than `limit`, or for a mark that `writable`
// refuses (its place, 0-based, in `refused`); else the whole file through the atomic rewrite: the
// count line, then each mark that is one of `kept` unchanged as the file held it and every other
// through `writeMark`.
template <class Rec, class Writable, class WriteMark>
ListFileWriteStatus ListFile_Rewrite(const QString& winPath, const std::vector<Rec>& marks, int limit,
                                     const ListKept<Rec>& kept, Writable writable, WriteMark writeMark,
                                     qsizetype* refused = nullptr, int* error = nullptr)
{
    auto readsBack = [&] {
        for (size_t i = 0; i < marks.size(); ++i)
            if (!writable(marks[i])) {
                if (refused)
                    *refused = qsizetype(i);
                return false;
            }
        return true;
    };
    auto body = [&](vb::OutputFile& out) {
        ListKeptLines keptLines(kept);
        out.write({int16_t(marks.size())});
        for (const Rec& m : marks) {
            if (const QByteArray* asRead = keptLines.lineOf(m)) {
                out.printBytes(*asRead);
                // lines kept with the lone CR that parted them from the next line: written last,
                // that CR would end the file, which reads as an end cut within its CR LF
                if (&m == &marks.back() && asRead->endsWith('\r'))
                    out.printBytes(QByteArrayView("\n"));
            } else
                writeMark(out, m);
        }
    };
    return JobFile_GuardedRewrite(winPath, kept.rewrite, marks.size() > size_t(limit), readsBack, body, error);
}

// The same with the result a list's writer gives: the refused mark named by `nameOf`.
template <class Rec, class Writable, class WriteMark, class NameOf>
ListFileWriteResult ListFile_RewriteNamed(const QString& winPath, const std::vector<Rec>& marks, int limit,
                                          const ListKept<Rec>& kept, Writable writable, WriteMark writeMark,
                                          NameOf nameOf)
{
    ListFileWriteResult r;
    qsizetype refused = -1;
    r.status = ListFile_Rewrite(winPath, marks, limit, kept, writable, writeMark, &refused, &r.errorNumber);
    if (r.status == ListFileWriteStatus::Unreadable && refused >= 0)
        r.markName = nameOf(marks[size_t(refused)]);
    return r;
}

// One mark read from its own lines as its writer lays them out, and only from them (a blank line,
// which no writer writes, passed over). A line that
// does not hold its values as laid out (too few or too many, a quote left open at its end, a
// text no writer would write back) damages the mark: such a text is left empty, and where the
// line holds too few or too many values, its values from the first such text on (none such: all
// but the mark's name). The mark's lines are kept as the file holds them.
class ListMarkReading {
public:
    // moreMarks: the count gives marks after this one.
    ListMarkReading(ListFileLines& lines, qsizetype first, bool moreMarks = false)
        : lines_(lines), first_(first), next_(first), moreMarks_(moreMarks)
    {
    }
    // The mark's next line into targets (one a value the line holds, null for one not taken);
    // false, nothing read, when the file has ended before it, or when the next mark begins where
    // it should stand (a list whose lines begin with a quoted text: nextBeginsMark), the mark
    // then damaged, the values of that line and those after it not read.
    bool line(std::span<QString* const> targets) { return line(targets, LineNames{}); }
    // The same for a line that names its own values (a mark of lines of its own count): the
    // names of its values, what a line whose values are out of place is called, and how many
    // values stand at its end whatever comes before them (they are taken from there then).
    struct LineNames {
        std::span<const QString> values;
        QString line;
        int tail = 0;
        bool more = false;   // more lines of the mark follow this one
        int name = 0;        // the value of a mark's first line that names the mark
    };
    bool line(std::span<QString* const> targets, const LineNames& names);
    // The next lines are a mark's first two lines, each as a line of its own (its rest on the
    // lines after it that begin with a comma) of the values of the list's first and second line,
    // the first beginning with a quote: where a later line of the mark being read should stand,
    // they are the next mark's, and the mark lacks its lines from there on.
    bool nextBeginsMark();
    // One of lines from to to (not taking it) and the line after it are a mark's first two
    // lines, each whole as a line of its own of the list's first and second line's values.
    bool marksBeginWithin(qsizetype from, qsizetype to);
    // The line read last, with its rest on the lines after it that begin with a comma, or with
    // the whole lines after it joined where a line break stands for a comma, holds `want` values
    // (a line of another kind of the list's, broken so).
    bool lineReadHolds(qsizetype want);
    // The next line of the mark taken for one of `want` values (a text cut by line breaks
    // within it one line, and so a line with the lines after it that begin with a comma): the
    // values it holds, -1 where the file has ended.
    qsizetype nextValuesAsLineOf(qsizetype want);
    // The blank lines after the mark, which no writer writes, are its own: its lines go back with
    // them as the file holds them (a line of it that runs on on the next line stays parted so).
    // So are the blank lines the file ends with after the last mark (a lone CR after its last
    // value is such a line end and a blank line).
    void takeBlankLinesAfter()
    {
        for (; next_ < lines_.size() && lines_.blank(next_); ++next_)
            otherBreaks_ = true;
        toEnd_ = next_ >= lines_.size() && lines_.blankLinesAtEnd();
        otherBreaks_ = otherBreaks_ || toEnd_;
    }
    // The record read is not what its writer writes for these lines (a write would write them
    // otherwise): they go back as the file holds them while the record is unchanged.
    void keepAsHeld() { otherBreaks_ = true; }
    // The line read last given back: the mark ends before it (it is damaged by a line missing).
    void putBack()
    {
        next_ = lineStart_;
        damaged_ = true;
    }
    // The counts of values the list's lines hold as its writer writes them, and whether each
    // begins with a quoted text: after a line of the mark that is no line of it, a line that
    // begins otherwise, or within a text and holds no such count, is that line's rest.
    void laidOut(std::span<const int> counts, bool quotedFirst)
    {
        counts_ = counts;
        quotedFirst_ = quotedFirst;
    }
    // Line `i` of the file holds this many values (its first physical line only).
    qsizetype valuesAt(qsizetype i)
    {
        while (i < lines_.size() && lines_.blank(i))
            ++i;
        return i < lines_.size() ? lines_.splitInto(i, {}).values : 0;
    }
    // A mark its lines as laid out did not hold (damaged, or cut where the file ended before one
    // of its lines): read again from whole lines from its first on, when their values make
    // exactly its own (targets over all its lines, each a text its writer writes back, no line
    // left within a text), where no more than one of its line breaks stands elsewhere than its
    // writer's (lines as many as the mark's, parted at other values in two places, hold a value
    // too few on one line and one too many on another: two damages, no values moved between
    // its lines). The mark is then read as it stands, its lines kept as the file holds them;
    // false, the reading as it was, otherwise.
    bool asWholeLines(std::span<QString* const> targets);
    // Value k of the mark (0-based over its lines) could not be taken as its kind.
    void fieldDamaged(int k);
    // The same of a value of a line that names its own values, by its name.
    void fieldDamaged(const QString& name)
    {
        damaged_ = true;
        if (!named_.contains(name))
            named_ << name;
    }
    // A value not read (a mark the end of the file cuts short is cut, and damaged only where a
    // value it holds could not be read).
    bool damaged() const { return damaged_; }
    bool cut() const { return cut_; }
    // The mark's lines go back as the file holds them while the record is unchanged: it is
    // damaged, or it was read whole from lines its writer does not write.
    bool kept() const { return damaged_ || otherBreaks_; }
    // The line read last held all its values (the end of the file may have cut within the last).
    bool lineWhole() const { return lineWhole_; }
    // The values the line read last held.
    qsizetype lineValues() const { return lineValues_; }
    qsizetype next() const { return next_; }
    // The mark's first line.
    qsizetype first() const { return first_; }
    // The mark's lines as the file holds them.
    QByteArray bytes() const { return toEnd_ ? lines_.bytesToEnd(first_) : lines_.bytesOf(first_, next_ - 1); }
    // The values not read, by the names of the mark's values in order; none: a line as a whole.
    QStringList fieldNames(std::span<const QString> names) const;
    // A line of the mark read whose last value, a number, ends at a lone CR the lines doubt
    // (ListFileLines::doubtsLoneCrAt): that value is not read for sure, the mark damaged (the
    // value stays as read).
    void doubtLoneCrs()
    {
        for (const LoneCrValue& v : loneCrValues_)
            if (lines_.doubtsLoneCrAt(v.line)) {
                if (v.name.isEmpty())
                    fieldDamaged(v.value);
                else
                    fieldDamaged(v.name);
            }
    }

private:
    ListFileLines& lines_;
    qsizetype first_ = 0, next_ = 0, lineStart_ = 0;
    int valuesBefore_ = 0;   // the values of the lines read
    bool moreMarks_ = false, quotedFirst_ = false;
    std::span<const int> counts_;
    // Line j begins at a comma, or the line before it ends with one (no writer writes a line so),
    // or, after a line whose last text holds a quote (afterCutText), it begins within that text
    // unless it is a whole line of the list's. commaInText: the line before ends within a text
    // (cut or left open), so a comma it ends with is that text's. afterOpenText: the line before
    // ends within a text left open, so a whole line of the list's after its comma is that line.
    bool continuesLine(qsizetype j, bool afterCutText, bool commaInText = false, bool afterOpenText = false);
    QVarLengthArray<int, 8> wants_;   // the values of each of the mark's lines read, as laid out
    bool missing_ = false;     // the next mark began where a line of this one should stand
    bool lastOpen_ = false;    // the line read last ended within a text
    bool damaged_ = false, cut_ = false, lineWrong_ = false, lineWhole_ = false, otherBreaks_ = false;
    bool toEnd_ = false;   // the mark's lines run to the end of the file, blank lines after them taken
    qsizetype lineValues_ = 0;
    // Whole lines from `from` on, joined where a line break stands for a comma or beside one,
    // whose values make exactly `want` (each a text its writer writes back): their values, and
    // the line after them; false where no such lines follow. Given cutText, a text that holds a
    // quote and is cut by a line break (the next line holding its rest up to its closing quote) is taken
    // as one value, its place given there (-1: none). withinValue: the first two lines joined
    // where a line break stands within a value, the second holding the values of none of the
    // list's lines.
    bool joinedLines(qsizetype from, qsizetype want, QStringList& values, qsizetype& after, int* cutText = nullptr,
                     bool withinValue = false);
    QList<int> fields_;
    QStringList named_;   // the values not read of lines that name their own
    // the lines read that end at a lone CR: that line, and its last value (by its name where the
    // line names its own, else its place in the mark)
    struct LoneCrValue {
        qsizetype line = 0;
        int value = 0;
        QString name;
    };
    QVarLengthArray<LoneCrValue, 1> loneCrValues_;
};

// The marks of a list file read mark by mark: the count line (one whole number of 0 to 32767,
// ListLine_Count; an empty file holds no marks), then every mark to the end of the file, each
// through readMark (a ListMarkReading, the record) from its own lines; the count line only checks
// the marks found, and tells a line break within a text from a line of its own where both read. A damaged mark is kept as the file holds it, marks past `limit` are named and
// not kept. nameOf gives a mark's name ("" where it could not be read). A readMark that gives
// false has lost the step of the file's lines (a mark of lines of its own count whose counts
// could not be read): that mark and those after it are not read (ranOnAt).
template <class ReadMark, class Rec> bool ListMark_Read(ReadMark& readMark, ListMarkReading& in, Rec& m)
{
    if constexpr (std::is_same_v<decltype(readMark(in, m)), bool>)
        return readMark(in, m);
    else {
        readMark(in, m);
        return true;
    }
}

// Where a reading began each mark it read; whether that mark is damaged: a value not read, or
// no name (no entry writes a mark without one); and whether it stands as a mark of its own:
// undamaged and read from its lines as its writer lays them out.
struct ListMarkStart {
    qsizetype line = 0;
    bool damaged = false;
    bool own = false;
};

template <class Rec, class ReadMark, class NameOf>
void ListMarks_ReadOnce(ListFileLines& lines, ListReadReport& r, std::vector<Rec>& marks, ListKept<Rec>& kept,
                        int limit, std::span<const QString> fieldNames, ReadMark& readMark, NameOf& nameOf,
                        std::vector<ListMarkStart>& starts)
{
    r.countDamaged = !ListLine_Count(lines.line(0), r.claimed);
    if (r.countDamaged)
        r.claimed = 0;
    auto named = [&](const QString& name, int i) {
        return name.isEmpty() ? QStringLiteral("%1 番目").arg(i) : name;
    };
    marks.reserve(size_t(std::clamp(r.claimed, 0, limit)));
    int i = 0;
    for (qsizetype next = 1; next < lines.size();) {
        ++i;
        ListMarkReading in(lines, next, !r.countDamaged && i < r.claimed);
        Rec m;
        if (!ListMark_Read(readMark, in, m)) {
            r.ranOnAt = i;
            r.ranOnName = nameOf(m);
            break;
        }
        in.doubtLoneCrs();
        const bool laidOut = !in.kept();
        // a line end within the file that is a CR alone, which its writer does not write: the
        // lines go back so (a file's last CR alone is the end of the file cut within its CR LF)
        for (qsizetype j = in.first(); j < in.next() && !in.kept(); ++j)
            if (lines.loneCrAfter(j))
                in.keepAsHeld();
        in.takeBlankLinesAfter();
        next = std::max(in.next(), next + 1);
        // a damaged mark the file's bytes end within, with no line end after it: the end may
        // have cut it anywhere
        const bool cutShort = in.cut() || (in.damaged() && next >= lines.size() && !lines.endsWithLineEnd());
        r.cut = r.cut || cutShort;
        const bool damaged = in.damaged() || cutShort || nameOf(m).isEmpty();
        starts.push_back({in.first(), damaged, laidOut && !damaged});
        if (int(marks.size()) >= limit) {
            r.leftOutNames << named(nameOf(m), i);
            continue;
        }
        if (in.damaged()) {
            r.damaged << i;
            r.damage.push_back({i, nameOf(m), in.fieldNames(fieldNames)});
        }
        if (in.kept() && !cutShort) {   // a mark cut short is no line to put back
            int alike = 0;
            for (const Rec& before : marks)
                alike += before == m ? 1 : 0;
            // (a mark without a name, which no entry writes, stands for no mark a window gathers
            // by its name: damaged too)
            kept.marks.push_back({m, in.bytes(), alike, in.damaged() || nameOf(m).isEmpty()});
        }
        marks.push_back(std::move(m));
    }
    r.inFile = i;
    r.extra = !r.countDamaged && r.ranOnAt == 0 && i > r.claimed;
    r.fewer = !r.countDamaged && !r.cut && r.ranOnAt == 0 && i < r.claimed;
    kept.rewrite = r.mayRewrite();
}

template <class Rec, class ReadMark, class NameOf>
void ListMarks_Read(ListFileLines& lines, ListReadReport& r, std::vector<Rec>& marks, ListKept<Rec>& kept, int limit,
                    std::span<const QString> fieldNames, ReadMark readMark, NameOf nameOf)
{
    r.found = lines.found();
    if (!r.found || lines.size() == 0) {
        kept.rewrite = r.mayRewrite();
        return;
    }
    const ListReadReport before = r;
    const ListKept<Rec> keptBefore = kept;
    const size_t marksBefore = marks.size();
    lines.joinOpenTexts(false);
    lines.joinLoneCrs({});
    std::vector<ListMarkStart> starts;
    ListMarks_ReadOnce(lines, r, marks, kept, limit, fieldNames, readMark, nameOf, starts);
    const int ownAfterOpen = lines.ownLinesAfterOpenText(), loneCrRests = lines.loneCrRests();
    // the marks read again with lines joined otherwise (a line break within a text, a lone CR
    // within a number), their reading taken where `better` says so and a line that read whole as
    // a mark of its own in the first reading begins a mark of it too
    const std::vector<ListMarkStart> firstStarts = starts;
    auto readAgain = [&](bool openTexts, std::vector<qsizetype> loneCrs, auto better) {
        ListReadReport again = before;
        ListKept<Rec> keptAgain = keptBefore;
        std::vector<Rec> marksAgain(marks.begin(), marks.begin() + qsizetype(marksBefore));
        std::vector<ListMarkStart> startsAgain;
        lines.joinOpenTexts(openTexts);
        lines.joinLoneCrs(std::move(loneCrs));
        ListMarks_ReadOnce(lines, again, marksAgain, keptAgain, limit, fieldNames, readMark, nameOf, startsAgain);
        lines.joinOpenTexts(false);
        lines.joinLoneCrs({});
        if (!better(again, startsAgain))
            return false;
        for (const ListMarkStart& s : firstStarts)
            if (s.own && std::none_of(startsAgain.begin(), startsAgain.end(),
                                      [&](const ListMarkStart& j) { return j.line == s.line; }))
                return false;
        r = std::move(again);
        kept = std::move(keptAgain);
        marks = std::move(marksAgain);
        starts = std::move(startsAgain);
        return true;
    };
    // a line left within a text whose next line could be its rest as well as a line of its own:
    // where the marks read do not make the count, and joining them does with fewer marks damaged,
    // the line break stood within the text (one damage, not a mark more). (A mark read whole from
    // lines not as its writer lays them out is damage too: its lines go back as the file holds them.)
    auto notOwn = [](const std::vector<ListMarkStart>& s) {
        return std::count_if(s.begin(), s.end(), [](const ListMarkStart& m) { return !m.own; });
    };
    // a lone CR, which no writer writes, within a line's last value, a number, whose rest alone on
    // the line after it could be a line of what is left of a mark too, each such CR decided on its
    // own (in the order the readings meet them, those taken before it joined). A count line that
    // is a count tells where one of the two readings makes it: the rest is the number's where the
    // marks so read make the count and those read without it do not, and not the other way (a
    // rest alone on its line may be what is left of a mark). Where neither makes it, or the count
    // line is no count, the rest is the number's where fewer marks are damaged so. Only where the
    // two readings give different counts of marks, so that the file saved, its count the marks
    // read, reads as it did. Decided before the lines left within a text, which only the count
    // decides (a text cut elsewhere in the file, which its writer writes back whole, leaves these
    // rests as they were, and the count a save writes keeps them). Where the count tells, the
    // rests that alone make it are tried first, those leaving fewer marks damaged first. But first
    // the rests are decided as under a count line that is no count, by the marks damaged alone, and
    // that reading is taken where its marks make the count: the reading of a file whose count line
    // was no count, saved with the count of its marks, joins the rests it joined.
    auto damagedIn = [](const std::vector<ListMarkStart>& s) {
        return std::count_if(s.begin(), s.end(), [](const ListMarkStart& m) { return m.damaged; });
    };
    bool byCount = false;      // the count line tells where one of the two readings makes it
    bool otherMarks = false;   // the last reading again read other marks, not taken
    auto loneCrJoined = [&](const ListReadReport& again, const std::vector<ListMarkStart>& s) {
        otherMarks = false;
        if ((again.cut && !r.cut) || (again.ranOnAt > 0 && r.ranOnAt == 0) || again.inFile == r.inFile)
            return false;
        otherMarks = true;
        if (byCount && (again.inFile == again.claimed) != (r.inFile == r.claimed))
            return again.inFile == again.claimed;
        return damagedIn(s) < damagedIn(starts);
    };
    // (past this many each read again on its own, the rests are joined all or none)
    constexpr size_t kMostLoneCrsOneByOne = 32;
    // A lone CR whose rest is not joined where joining it read other marks (the count, or the
    // damage, chose the reading without it): the number before it may be cut there, so its mark
    // is damaged too, its lines going back as the file holds them and an edit of it asking first.
    std::vector<qsizetype> joined, doubted;
    auto decideRests = [&] {
        joined.clear();
        doubted.clear();
        std::vector<qsizetype> met = lines.loneCrRestLines();
        if (byCount && r.inFile != r.claimed && met.size() > 1 && met.size() <= kMostLoneCrsOneByOne) {
            // each rest alone: whether it makes the count, and the marks then damaged
            struct Alone {
                bool count = false;
                qsizetype damaged = 0;
            };
            std::vector<Alone> alone(met.size());
            for (size_t k = 0; k < met.size(); ++k)
                readAgain(false, {met[k]}, [&](const ListReadReport& again, const std::vector<ListMarkStart>& s) {
                    alone[k] = {again.inFile == again.claimed && !(again.cut && !r.cut)
                                    && !(again.ranOnAt > 0 && r.ranOnAt == 0),
                                damagedIn(s)};
                    return false;
                });
            std::vector<size_t> order(met.size());
            for (size_t k = 0; k < order.size(); ++k)
                order[k] = k;
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                if (alone[a].count != alone[b].count)
                    return alone[a].count;
                return alone[a].count && alone[a].damaged < alone[b].damaged;
            });
            std::vector<qsizetype> ordered;
            for (const size_t k : order)
                ordered.push_back(met[k]);
            met = std::move(ordered);
        }
        if (met.size() > kMostLoneCrsOneByOne) {
            if (readAgain(false, met, loneCrJoined))
                joined = met;
            else if (otherMarks)
                doubted = met;
        } else {
            for (size_t k = 0; k < met.size() && k < kMostLoneCrsOneByOne; ++k) {   // (more met on the way)
                std::vector<qsizetype> trying = joined;
                trying.push_back(met[k]);
                if (readAgain(false, trying, loneCrJoined))
                    joined = std::move(trying);
                else if (otherMarks)
                    doubted.push_back(met[k]);
            }
        }
    };
    if (loneCrRests > 0) {
        const ListReadReport r0 = r;
        const ListKept<Rec> kept0 = kept;
        const std::vector<Rec> marks0 = marks;
        const std::vector<ListMarkStart> starts0 = starts;
        decideRests();
        if (!r.countDamaged && r.inFile != r.claimed) {
            r = r0;
            kept = kept0;
            marks = marks0;
            starts = starts0;
            byCount = true;
            decideRests();
        }
    }
    const bool anyDoubted = !doubted.empty();
    lines.doubtLoneCrs(std::move(doubted));
    if (anyDoubted)
        readAgain(false, joined, [](const ListReadReport&, const std::vector<ListMarkStart>&) { return true; });
    // then the lines left within a text, the rests as decided
    if (!r.countDamaged && r.inFile != r.claimed && ownAfterOpen > 0)
        readAgain(true, joined, [&](const ListReadReport& again, const std::vector<ListMarkStart>& s) {
            return again.inFile == again.claimed && notOwn(s) < notOwn(starts);
        });
    lines.doubtLoneCrs({});
}

// The words of one list in its message.
struct ListReadWords {
    QString list;        // "柱リスト"
    QString unit;        // what the count counts: "符号", "階段"
    QString holder;      // what holds at most the limit: "この階の柱リスト"
};

// The list's own part of its message.
struct ListReadOwn {
    qsizetype read = 0;      // marks kept, told of a cut file
    int limit = 0;           // the marks told as the limit
};

// What follows the mark after which a reading lost its step (ranOnAt), in every message that
// tells it, the list window's and the calculations' stop: "から後は、その符号の行の数が読めないため
// 読んでいません。" (`unit`: what the list's count counts).
QString ListRead_RanOnText(const QString& unit);

// "" when whole; otherwise what was read and what was not, one line each, and that the window
// opens with what was read.
QString ListRead_Message(const ListReadReport& r, const ListReadWords& w, const QString& file, const ListReadOwn& own);

} // namespace qrt95
