#pragma once
// Checks that a value written to a list file with Write # reads back unchanged through
// Input # in Windows-31J: the writers of the list windows check every value first and
// leave the previous file alone when one would not come back as it is.
#include "platform/core/cp932.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace lists {

// A text survives when every character has its own Windows-31J code and the quoted
// field reads back whole (no quote before a comma, no line break).
bool ListText_ReadsBack(const QString& text);
// A number survives when it is finite and its written form reads back as the same value
// (seven digits, as a Single is written).
bool ListNumber_ReadsBack(float value);

// The values of a record checked one after another: ok() while every one reads back.
class ListReadBack {
public:
    void text(const QString& t) { ok_ = ok_ && ListText_ReadsBack(t); }
    void number(float v) { ok_ = ok_ && ListNumber_ReadsBack(v); }
    void fail() { ok_ = false; }
    bool ok() const { return ok_; }

private:
    bool ok_ = true;
};

// What a list writer did.
enum class ListWriteStatus {
    Written,
    Unreadable,   // a value would not read back as it is; nothing written
    NotReadWhole, // the file holds marks that were not read; nothing written
    TooMany,      // more marks than the file holds; nothing written
    Failed,       // the file could not be written; the previous file stays
};
struct ListWriteResult {
    ListWriteStatus status = ListWriteStatus::Written;
    QString markName;     // Unreadable: the mark holding the value
    int errorNumber = 0;  // Failed: the error number, 0 none
    int limit = 0;        // TooMany: the marks the file holds
    bool ok() const { return status == ListWriteStatus::Written; }
};

// The writer of a list file of mark texts (a job-wide list whose record is ListMarkTexts): the
// marks' records through `write(records)`, the file writer, which checks every text, the
// capacity and whether the file may be written over (ListFileWriteResult); the file is replaced
// whole or not at all.
template <class Rec, class Mark, class Write> ListWriteResult ListMarks_Write(const std::vector<Mark>& marks, Write write)
{
    const qrt95::ListFileWriteResult w = write(std::vector<Rec>(marks.begin(), marks.end()));
    ListWriteResult r;
    r.markName = w.markName;
    switch (w.status) {
    case qrt95::ListFileWriteStatus::Written:
        break;
    case qrt95::ListFileWriteStatus::Unreadable:
        r.status = ListWriteStatus::Unreadable;
        break;
    case qrt95::ListFileWriteStatus::NotReadWhole:
        r.status = ListWriteStatus::NotReadWhole;
        break;
    case qrt95::ListFileWriteStatus::TooMany:
    case qrt95::ListFileWriteStatus::Failed:
        r.status = ListWriteStatus::Failed;
        break;
    }
    return r;
}

// The marks a write saves once the user let those named in `unsaved` go unsaved (a mark with a
// text no list file holds): each such mark left out, or, where the file held a damaged mark of its
// name (`kept`), that one put back as the file held it. A name no list file holds reads as no
// name, so the file's mark of it is the damaged one whose lines hold the name quoted as written
// there ("G"7"). `name` gives a record's name.
template <class Mark, class Rec, class Name>
std::vector<Mark> ListMarks_Saving(const std::vector<Mark>& marks, const QStringList& unsaved,
                                   const qrt95::ListKept<Rec>& kept, Name name, std::vector<int>* placeOf = nullptr)
{
    if (placeOf)
        placeOf->clear();
    if (unsaved.isEmpty()) {
        if (placeOf)
            for (size_t j = 0; j < marks.size(); ++j)
                placeOf->push_back(int(j));
        return marks;
    }
    std::vector<Mark> out;
    std::vector<bool> given(kept.marks.size(), false);
    const auto putBack = [&](const Mark& m, auto held) {
        for (size_t i = 0; i < kept.marks.size(); ++i)
            if (!given[i] && held(kept.marks[i])) {
                given[i] = true;
                out.push_back(m);
                static_cast<Rec&>(out.back()) = kept.marks[i].asRead;
                return true;
            }
        return false;
    };
    for (const Mark& m : marks) {
        const size_t before = out.size();
        if (!unsaved.contains(name(m))) {
            out.push_back(m);
        } else if (!putBack(m, [&](const qrt95::ListKeptMark<Rec>& k) { return name(k.asRead) == name(m); })) {
            const QByteArray quoted = '"' + vb::toCp932(name(m)) + '"';
            putBack(m, [&](const qrt95::ListKeptMark<Rec>& k) { return !name(m).isEmpty() && k.line.contains(quoted); });
        }
        if (placeOf)
            placeOf->push_back(out.size() > before ? int(before) : -1);
    }
    return out;
}

// The same for a write that keeps `keeping` of the file (the kept marks of the window's marks, each
// at the place of the mark standing for it): its places moved to those of the marks saved; a kept
// mark whose mark is left out keeps no place (it goes back where its record is written unchanged).
template <class Mark, class Rec, class Name>
std::vector<Mark> ListMarks_Saving(const std::vector<Mark>& marks, const QStringList& unsaved,
                                   const qrt95::ListKept<Rec>& kept, Name name, qrt95::ListKept<Rec>& keeping)
{
    std::vector<int> placeOf;
    std::vector<Mark> out = ListMarks_Saving(marks, unsaved, kept, name, &placeOf);
    for (qrt95::ListKeptMark<Rec>& k : keeping.marks)
        if (k.place >= 0)
            k.place = size_t(k.place) < placeOf.size() ? placeOf[size_t(k.place)] : -1;
    return out;
}

// The question after a write refused for such a mark: the writer's `message`, where the name is
// mended (`place`, "2階の梁伏図") and the three ways on.
QString ListUnsavable_Question(const QString& message, const QString& mark, const QString& place);

// What a gathering adds to `damage` of a plan file it read: nothing for a file read whole, else
// the reading's problems and its lines with a value that could not be read (kept as 0, the
// element read on), which may give an element another mark.
void ListPlanDamage_Add(QStringList& damage, const qrt95::ReadReport& report);

// The word on plan files a gathering did not read whole (their messages): the marks of what was
// not read are missing from the list.
QString ListPlanDamage_Text(const QStringList& damage);

// The question before such a write: `list` ("独立基礎リスト"), its file and what would be lost.
QString ListWriteLoses_Question(const QString& list, const QString& file, const QStringList& lost);

// The message of such a writer's result, "" when written: `list` names the list ("基礎リスト")
// and `file` its file ("DKSlist.d8e").
QString ListWrite_Message(const ListWriteResult& r, const QString& list, const QString& file);

} // namespace lists
