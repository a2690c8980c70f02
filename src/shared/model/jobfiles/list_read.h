#pragma once
// What reading a section-list file found besides its marks, and the one message that tells it.
#include "shared/model/jobfiles/job_files.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace qrt95 {

// The reading of a list file: whether it was there, its count line, where it ended, the marks or
// lines not read whole and the marks past the limit. Each list's reading adds its marks. Every
// answer about the reading is worked out from these, so no two can differ.
struct ListReadReport {
    bool found = false;          // the file exists
    bool countDamaged = false;   // the count line is no count; nothing after it was read
    bool cut = false;            // the file ends before the marks the count gives
    int claimed = 0;             // marks the count line gives
    bool extra = false;          // values after the last mark the count gives
    QList<int> damaged;          // marks or lines (1-based, as the list numbers them) not read whole
    QStringList leftOutNames;    // marks past the limit, where the list names them
    int leftOutUnnamed = 0;      // marks past the limit, where the list does not name them
    int ranOnAt = 0;             // the mark (1-based) whose quoted text ran on past its line's end
                                 // into the values after it; nothing from it on was read

    // Marks past the limit, not read.
    qsizetype leftOut() const { return leftOutNames.size() + leftOutUnnamed; }
    // Nothing was passed over.
    bool whole() const
    {
        return !countDamaged && !cut && !extra && damaged.isEmpty() && leftOut() == 0 && ranOnAt == 0;
    }
};

// A mark with a value that could not be read, as the file holds it: the record as read (that
// value empty) and its line as it stands, which a write puts back while the record is unchanged.
template <class Rec> struct ListKeptMark {
    Rec asRead;
    QByteArray line;   // Windows-31J, with its line end
};

// What a write must keep of the file a reading found: the damaged marks as the file holds them,
// and whether the file holds marks that were not read (then it is never written over).
template <class Rec> struct ListKept {
    std::vector<ListKeptMark<Rec>> marks;
    bool unreadRest = false;
};

// The kept marks as a write takes them: the line of a record that is one of them unchanged, each
// line given once (two marks may read alike from different lines); null for any other record.
template <class Rec> class ListKeptLines {
public:
    explicit ListKeptLines(const std::vector<ListKeptMark<Rec>>& kept) : kept_(kept), given_(kept.size(), false) {}
    const QByteArray* lineOf(const Rec& m)
    {
        for (size_t i = 0; i < kept_.size(); ++i)
            if (!given_[i] && kept_[i].asRead == m) {
                given_[i] = true;
                return &kept_[i].line;
            }
        return nullptr;
    }

private:
    const std::vector<ListKeptMark<Rec>>& kept_;
    std::vector<bool> given_;
};

// The texts of one mark read in file order, each as it stands (Input #, so a mark may go on over
// lines). A text that cannot be read stays empty and makes the mark damaged; the mark's line is
// then kept as the file holds it: the texts read as the writer writes them, the others byte for
// byte. The end of the file ends the mark. A quoted text that goes on over a line end and then
// holds a quote is one whose quote was left open at that line's end: it took the next lines'
// values, so the reading is out of step from this mark on and the mark ends there (ranOn).
struct ListMarkRead {
    int read = 0;          // texts taken or passed before the end of the file
    bool damaged = false;
    bool ranOn = false;
    QByteArray line;       // a damaged mark's line, with its line end
};
// A refused text as the file holds it (quotes included) that ran on into the next lines' values.
inline bool ListText_RanOn(const QByteArray& asHeld)
{
    qsizetype lineEnd = 0;
    while (lineEnd < asHeld.size() && asHeld[lineEnd] != '\r' && asHeld[lineEnd] != '\n')
        ++lineEnd;
    const qsizetype quote = asHeld.indexOf('"', lineEnd);
    return quote >= 0 && quote < asHeld.size() - 1;
}
template <class Rec, size_t N>
ListMarkRead ListMark_ReadTexts(JobFileReader& in, Rec& m, const std::array<QString Rec::*, N>& fields)
{
    ListMarkRead t;
    std::array<QByteArray, N> refused;
    for (size_t k = 0; k < N && !in.ended(); ++k) {
        if (in.get(m.*fields[k])) {
            ++t.read;
        } else if (!in.ended()) {
            ++t.read;
            t.damaged = true;
            if (in.refusedText())
                refused[k] = in.refusedBytes();
            if (ListText_RanOn(refused[k])) {
                t.ranOn = true;
                return t;
            }
        }
    }
    if (!t.damaged)
        return t;
    for (size_t k = 0; k < size_t(t.read); ++k) {
        if (k > 0)
            t.line += ',';
        if (!refused[k].isEmpty())
            t.line += refused[k];
        else
            vb::Field(m.*fields[k]).appendWriteBytes(t.line);
    }
    t.line += "\r\n";
    return t;
}

// The words of one list in its message.
struct ListReadWords {
    QString list;        // "柱リスト"
    QString unit;        // what the count counts: "符号", "階段"
    QString damaged;     // after the damaged numbers: "番目の符号が正しく読めませんでした。"
    QString extraWhat;   // what follows the last mark: "行", "データ"
    QString holder;      // what holds at most the limit: "この階の柱リスト"
};

// The list's own part of its message.
struct ListReadOwn {
    qsizetype read = 0;      // marks kept, told of a cut file
    int limit = 0;           // the marks told as the limit
    std::optional<QString> leftOutNames;   // the left-out marks' names, where the list names them
};

// "" when whole; otherwise what was read and what was not, one line each, and that the window
// opens with what was read.
QString ListRead_Message(const ListReadReport& r, const ListReadWords& w, const QString& file, const ListReadOwn& own);

} // namespace qrt95
