#pragma once
// The lines of a section-list file read as Input # reads them: the file's lines (trailing blank
// lines dropped) and the values of one line.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qrt95 {

struct ListLineValues {
    QStringList values;
    bool failed = false;   // a value could not be read
};
// A blank line has no values.
ListLineValues ListLine_Split(const QString& line);

// A text as a list file holds it: one that reads back as written (vb::Field_ReadsBack) and holds
// no quote. No list's entry writes a quote, and no reading can tell a quote within a text from one
// a damage moved ("150" -> "1"50"), so every list's reading takes a text holding one for damage
// and every list's writer writes none.
bool ListText_Writable(const QString& text);
// The same told of a text a list's reading took from its file, in one pass over the text: the
// writer's round trip only for a control character.
bool ListText_ReadBeyondAscii(const QString& text);
// (a text of printable ASCII, nearly every one, is told where it is read)
inline bool ListText_Read(const QString& text)
{
    const char16_t* const chars = QStringView(text).utf16();
    for (qsizetype k = 0, n = text.size(); k < n; ++k) {
        const char16_t u = chars[k];
        if (u == u'"')
            return false;
        if (u < 0x20 || u >= 0x7F)
            return ListText_ReadBeyondAscii(text);
    }
    return true;
}

// A count line: one whole number of 0 to 32767; false for anything else.
bool ListLine_Count(const QString& line, int& count);

// Mark names for a message: the first ten, then how many more ("…ほか5符号").
QString ListMarkNames_Text(const QStringList& names);

// Line or entry numbers for a message: the first ten joined by "・", then "…" for more.
QString ListNumbers_Text(const QList<int>& numbers);

// The lines of the file at a Windows path; found false when it cannot be opened.
QStringList ListFile_Lines(const QString& winPath, bool& found);

// The lines ListFile_Lines gives, held as the file's bytes: a line is decoded or split
// only when it is asked for.
class ListFileLines {
public:
    explicit ListFileLines(const QString& winPath);
    ~ListFileLines();
    ListFileLines(const ListFileLines&) = delete;
    ListFileLines& operator=(const ListFileLines&) = delete;

    bool found() const { return file_ != nullptr; }
    // The file's last line has its line end (a file that ends without one may end within a value).
    bool endsWithLineEnd() const { return file_ && file_->endsWithLineEnd(); }
    qsizetype size() const { return qsizetype(lines_.size()); }
    QString line(qsizetype i) const { return lines_[size_t(i)].toString(); }
    // Line i's bytes as the file holds them, without its line end.
    QByteArray bytes(qsizetype i) const;
    // Line i ends with a CR alone, which no writer writes nor an editor makes, and line i + 1
    // follows it.
    bool loneCrAfter(qsizetype i) const { return anyLoneCr() && loneCrAt(i); }
    // Line i's first character that is no blank is c (an ASCII character, no blank).
    bool beginsWith(qsizetype i, char c) const;
    // Line i holds only blanks.
    bool blank(qsizetype i) const { return vb::InputFile::isBlankLine(lines_[size_t(i)]); }
    // ListLine_Split of line i; the values stay until the next split.
    const ListLineValues& split(qsizetype i);
    // The same values of line i straight into targets: value k into *targets[k] while there
    // are targets (none into a null one), the values past them only counted.
    struct Count {
        qsizetype values = 0;
        bool failed = false;
        bool open = false;   // the line ends within a quoted text nothing on it closes
        qsizetype skippedAt = -1;   // the first value with more after its closing quote, -1: none
    };
    Count splitInto(qsizetype i, std::span<QString* const> targets);
    // One line of a mark as its writer writes it, from line i on, its values into targets as
    // splitInto takes them (the targets one a value the line should hold). A line that ends
    // within a quoted text, where the next lines close that text and then hold just the rest of
    // the line's values, is one line cut by line breaks: `lines` counts the file's lines it takes.
    // Otherwise it is line i alone (`open` when it ends within a quoted text); no text runs on
    // over a blank line, nor over a line that alone holds the values of this line or of another
    // line of the list's (`ownCounts`), beginning with a quote as its writer writes it (with the
    // lines after it that begin with a comma: its own line broken before a comma).
    struct MarkLine {
        qsizetype lines = 1;
        qsizetype values = 0;
        bool failed = false;
        bool open = false;
        qsizetype skippedAt = -1;
    };
    MarkLine markLine(qsizetype i, std::span<QString* const> targets, std::span<const int> ownCounts = {})
    {
        return markLineFrom(i, targets, splitInto(i, targets), ownCounts);
    }
    // The same where line i was split into targets already, giving `split`.
    MarkLine markLineFrom(qsizetype i, std::span<QString* const> targets, const Count& split,
                          std::span<const int> ownCounts = {});
    // The same for a line of `want` values only counted, none taken.
    MarkLine markLineCounted(qsizetype i, qsizetype want, std::span<const int> ownCounts = {});
    // A line left within a text, followed by one that alone holds all the values of its line, may
    // also be that text broken by a line break (the next line its rest): markLine takes the next
    // line as one of its own, unless told to join them where they make exactly the line's values.
    // How often such lines were met since the last call to joinOpenTexts.
    void joinOpenTexts(bool join)
    {
        joinOpenTexts_ = join;
        ownAfterOpen_ = 0;
    }
    int ownLinesAfterOpenText() const { return ownAfterOpen_; }
    // Line i ends at a lone CR within a number, its last value: the line after it is nothing but
    // that number's rest (a number's characters, no comma, no quote; not in a list whose `counts`
    // hold a line of one value), so line i may also be whole with the rest a line of its own. The
    // rest into `rest`; false where none stands after it. Lines are read with such rests only
    // where told so (joinLoneCrs: the lines i whose rest is joined); how often they were met
    // since then, and the lines i met so by any reading of the file (each once, as met).
    bool loneCrRest(qsizetype i, std::span<const int> counts, QString& rest)
    {
        return loneCrAfter(i) && loneCrRestAt(i, counts, rest);
    }
    void joinLoneCrs(std::vector<qsizetype> at)
    {
        loneCrsJoined_ = std::move(at);
        loneCrRests_ = 0;
    }
    bool joinsLoneCrAt(qsizetype i) const
    {
        return std::find(loneCrsJoined_.begin(), loneCrsJoined_.end(), i) != loneCrsJoined_.end();
    }
    int loneCrRests() const { return loneCrRests_; }
    const std::vector<qsizetype>& loneCrRestLines() const { return loneCrRestLines_; }
    // The lines i whose rest is not joined where joining it would have read other marks: the
    // number before that lone CR may be cut there (the rest its own), so it is not read for sure.
    void doubtLoneCrs(std::vector<qsizetype> at) { loneCrsDoubted_ = std::move(at); }
    bool doubtsLoneCrAt(qsizetype i) const
    {
        return !loneCrsDoubted_.empty() && !joinsLoneCrAt(i)
               && std::find(loneCrsDoubted_.begin(), loneCrsDoubted_.end(), i) != loneCrsDoubted_.end();
    }
    // The values of line j with the lines after it that begin with a comma (its rest, each
    // whole in itself), as splitInto counts them.
    Count ownLineAt(qsizetype j);
    // Lines first to last as the file holds them, line ends between them included, and CR LF
    // (the last line's own where a CR alone parts it from the next line).
    QByteArray bytesOf(qsizetype first, qsizetype last) const;
    // The file goes on after its last line's line end: blank lines, which size() leaves out.
    bool blankLinesAtEnd() const { return blankEnd_.has_value(); }
    // Lines `first` to the end of the file as bytesOf gives them, the blank lines at its end included.
    QByteArray bytesToEnd(qsizetype first) const;
    // The same as a text, without the last line end.
    QString textOf(qsizetype first, qsizetype last) const
    {
        return vb::InputFile::lineSpan(lines_[size_t(first)], lines_[size_t(last)]).toString();
    }

private:
    // The span's bytes as the file holds them (CR LF after them where lineEnd).
    static QByteArray bytesOfSpan(const vb::InputFile::RawField& span, bool lineEnd);
    Count splitOnce(qsizetype i, std::span<QString* const> targets, bool takesNone);
    struct SplitMemo;
    struct Counted {
        Count count;
        bool known = false;
    };
    std::vector<Counted> counted_;   // what each line's split counted, once split
    std::unique_ptr<vb::InputFile> file_;
    std::vector<vb::InputFile::RawField> lines_;
    // after the last line, where the file goes on after its line end: the rest of the file
    std::optional<vb::InputFile::RawField> blankEnd_;
    ListLineValues values_;
    std::unique_ptr<SplitMemo> memo_;   // lines split into targets, by their bytes
    bool joinOpenTexts_ = false;
    int ownAfterOpen_ = 0;
    std::vector<qsizetype> loneCrsJoined_, loneCrRestLines_, loneCrsDoubted_;
    int loneCrRests_ = 0;
    // whether any line ends with a CR alone (nearly no file's): -1 not looked at yet
    mutable int anyLoneCr_ = -1;
    bool anyLoneCr() const;
    bool loneCrAt(qsizetype i) const;
    bool loneCrRestAt(qsizetype i, std::span<const int> counts, QString& rest);
};

// What a list write did (TooMany: more marks than the list holds; NotReadWhole: the file holds
// marks that were not read).
using ListFileWriteStatus = JobFileWriteStatus;
struct ListFileWriteResult {
    ListFileWriteStatus status = ListFileWriteStatus::Written;
    QString markName;   // Unreadable: the mark holding the text
    int errorNumber = 0;   // Failed: the error number, 0 none
    bool ok() const { return status == ListFileWriteStatus::Written; }
};

// The message of a list write, "" when written: `holder` is what holds at most maxMarks
// ("この階の梁リスト"), `list` names the list before a mark ("梁リスト「…」").
QString ListFileWrite_Message(ListFileWriteStatus status, const QString& markName, const QString& holder,
                              const QString& list, int maxMarks, const QString& file);

} // namespace qrt95
