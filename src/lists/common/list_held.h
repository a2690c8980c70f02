#pragma once
// The damaged marks of a list file as a list window holds them: each tied at gathering to the
// window's mark that stands for it, so that a mark the user did not edit goes back with the lines
// the file held whatever the window derives, shows or gathers for it, and a mark the user edited
// whose values were not all read is named before a write loses them.
#include "lists/common/list_file_fields.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/list_read.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace lists {

// The first `count` values of a mark's lines as the file holds them, a quoted text with the line
// breaks within it taken out (a name a line break cut reads as it was written); fewer where the
// lines do not begin with as many values.
QStringList ListLines_LeadTexts(const QByteArray& lines, int count);

// What a write would lose of the marks the user edited, and the question before it.
struct ListHeldLoses {
    QStringList lost;
    QString question;
};

template <class Rec> class ListHeld {
public:
    ListHeld() = default;
    // The reading's kept marks, `read` its marks, tied to the window's `marks` as gathered:
    // a kept mark to the mark whose key (keyOf) is its key as read, where no other mark read has
    // that key and fits (fits: the window's mark took its values from such a record), so that one
    // read whole from lines its writer does not write goes back so too whatever the window
    // derives; a damaged one else, its key not read whole, to the mark of the key its lines give
    // (keyOfLines), where no mark read has that key; else by its place: the damaged marks so left
    // between the same two marks read, in file order, to as many window marks between those
    // two's that took no stored values. Each window mark is tied to one kept mark at most.
    // `entered` (given) tells a record read whole that holds a value the user entered, apart from
    // those the window derives and writes itself: such a one that a write drops (no window mark
    // has its key, or it follows a mark of its key and differs from it) is named as lost.
    // `nameOf` (given) names a mark so lost as the user knows it where its key is more; one it
    // gives no name (its name not read whole) is named by its place in the file. The stored marks
    // whose key no window mark has are noted too, whatever they hold (gatheredLoses).
    template <class Mark>
    ListHeld(qrt95::ListKept<Rec> kept, const std::vector<Rec>& read, const std::vector<Mark>& marks,
             const std::function<QString(const Rec&)>& keyOf,
             const std::function<QString(const QByteArray&)>& keyOfLines,
             const std::type_identity_t<std::function<bool(const Rec&, const Mark&)>>& fits = {},
             const std::function<bool(const Rec&)>& entered = {},
             const std::function<QString(const Rec&)>& nameOf = {})
        : kept_(std::move(kept)), at_(kept_.marks.size(), -1), placedWhole_(kept_.marks.size(), false)
    {
        // a mark by its name (nameOf), else by its key where no nameOf is given, else by its place
        // among the marks read (1-based; 0 none: by its key)
        const auto named = [&](const Rec& r, const QString& key, qsizetype place) {
            const QString name = nameOf ? nameOf(r) : QString();
            if (!name.isEmpty() || (!nameOf && !key.isEmpty()) || place <= 0)
                return name.isEmpty() ? key : name;
            return QStringLiteral("%1 番目の符号").arg(place);
        };
        std::vector<bool> taken(marks.size(), false);
        QHash<QString, int> readsWithKey;   // the marks read of each key
        for (const Rec& r : read)
            ++readsWithKey[keyOf(r)];
        std::vector<QString> markKeys;
        QHash<QString, int> markOfKey;   // the first window mark of each key
        for (size_t j = 0; j < marks.size(); ++j) {
            markKeys.push_back(keyOf(marks[j]));
            markOfKey.insert(markKeys.back(), markOfKey.value(markKeys.back(), int(j)));
        }
        auto tieTo = [&](size_t i, const QString& key) {
            for (size_t j = 0; j < marks.size(); ++j)
                if (!taken[j] && markKeys[j] == key && (!fits || fits(kept_.marks[i].asRead, marks[j]))) {
                    taken[j] = true;
                    at_[i] = int(j);
                    return true;
                }
            return false;
        };
        // per kept mark: read whole, held as damaged from here on
        std::vector<bool> readWhole(kept_.marks.size(), false);
        for (size_t i = 0; i < kept_.marks.size(); ++i) {
            qrt95::ListKeptMark<Rec>& k = kept_.marks[i];
            const QString key = keyOf(k.asRead);
            if (!key.isEmpty() && readsWithKey.value(key) == 1 && tieTo(i, key))
                continue;
            // (one read whole from other lines that no window mark stands for by its key may hold
            // its values elsewhere than read: as a damaged one from here on, so that it is tied
            // by its place, or a write that loses it names it)
            if (!k.damaged && !std::any_of(marks.begin(), marks.end(), [&](const Mark& m) {
                    return static_cast<const Rec&>(m) == k.asRead;
                }))
                k.damaged = readWhole[i] = true;
            if (!k.damaged)
                continue;
            const QString held = keyOfLines(k.line);
            if (!held.isEmpty() && held != key && readsWithKey.value(held) == 0)
                tieTo(i, held);
        }
        // a damaged mark whose key reads as no mark's: by its place among the marks read
        std::vector<int> keptRead(kept_.marks.size(), -1);   // per kept mark, the mark read it is
        std::vector<int> keptAt(read.size(), -1);            // per mark read, the kept mark it is
        for (size_t i = 0, from = 0; i < kept_.marks.size(); ++i) {
            const qrt95::ListKeptMark<Rec>& k = kept_.marks[i];
            for (size_t r = from; r < read.size(); ++r)   // the kept marks stand in file order
                if (read[r] == k.asRead && std::count(read.begin(), read.begin() + qsizetype(r), read[r]) == k.alike) {
                    keptRead[i] = int(r);
                    keptAt[r] = int(i);
                    from = r + 1;
                    break;
                }
        }
        auto windowOf = [&](size_t r) {
            if (keptAt[r] >= 0 && at_[size_t(keptAt[r])] >= 0)
                return at_[size_t(keptAt[r])];
            const QString key = keyOf(read[r]);
            return key.isEmpty() ? -1 : markOfKey.value(key, -1);
        };
        // the damaged marks so left between the same two marks read, each paired in file order with
        // one of as many marks between those two's window marks that took no stored values
        std::map<std::pair<int, int>, std::vector<size_t>> between;
        for (size_t i = 0; i < kept_.marks.size(); ++i) {
            const int r = keptRead[i];
            if (at_[i] >= 0 || !kept_.marks[i].damaged || r < 0)
                continue;
            int before = -1, after = int(marks.size());
            for (int b = r - 1; b >= 0 && before < 0; --b)
                before = windowOf(size_t(b));
            for (size_t a = size_t(r) + 1; a < read.size() && after == int(marks.size()); ++a)
                if (const int w = windowOf(a); w >= 0)
                    after = w;
            between[{before, after}].push_back(i);
        }
        for (const auto& [range, held] : between) {
            std::vector<int> fresh;
            for (int j = range.first + 1; j < range.second; ++j)
                if (!taken[size_t(j)] && readsWithKey.value(markKeys[size_t(j)]) == 0)
                    fresh.push_back(j);
            if (fresh.size() != held.size())
                continue;
            for (size_t n = 0; n < held.size(); ++n) {
                taken[size_t(fresh[n])] = true;
                at_[held[n]] = fresh[n];
            }
        }
        // a damaged mark tied to none whose record no window mark is goes with a write (its lines
        // go back only for a record that is it, or for a mark whose name no list file holds, which
        // its lines hold quoted as written there: ListMarks_Saving): named by its key, else by its
        // place in the file as the file layer's question names it ("1 番目の符号")
        for (size_t i = 0; i < kept_.marks.size(); ++i) {
            const qrt95::ListKeptMark<Rec>& k = kept_.marks[i];
            // (one read whole and tied by its place to a mark of another key goes back at that
            // mark's place; an edit of that mark loses it where it holds a value the user entered)
            if (readWhole[i] && at_[i] >= 0 && entered && entered(k.asRead))
                editLoses_.push_back({int(i), keptRead[i], named(k.asRead, keyOf(k.asRead), keptRead[i] + 1)});
            else if (readWhole[i] && at_[i] >= 0 && entered)
                placedWhole_[i] = true;
            if (!k.damaged || at_[i] >= 0)
                continue;
            const auto alike = std::count_if(marks.begin(), marks.end(),
                                             [&](const Mark& m) { return static_cast<const Rec&>(m) == k.asRead; });
            if (alike > k.alike)
                continue;
            // (a key may lead its name with other values: "0,C"1")
            const bool nameHeld = std::any_of(markKeys.begin(), markKeys.end(), [&](const QString& key) {
                const QString name = key.mid(std::max<qsizetype>(key.left(key.indexOf(QLatin1Char('"'))).indexOf(QLatin1Char(',')) + 1, 0));
                return key.contains(QLatin1Char('"')) && k.line.contains('"' + vb::toCp932(name) + '"');
            });
            // (one read whole that holds no value the user entered loses nothing)
            if (nameHeld || (readWhole[i] && entered && !entered(k.asRead)))
                continue;
            const QString key = keyOf(k.asRead);
            untied_ << named(k.asRead, key, keptRead[i] + 1);
            untiedAt_.push_back(keptRead[i]);
        }
        // a window mark no mark read has the key of, whose name stands quoted within the lines of a
        // damaged stored mark (a text left open there ran on over the mark's own lines): a write adds
        // it anew while its stored values stay within the other's lines, so it is named as lost
        for (size_t j = 0; j < marks.size(); ++j) {
            const QString name = nameOf ? nameOf(marks[j]) : QString();
            if (name.isEmpty() || taken[j] || readsWithKey.value(markKeys[j]) > 0)
                continue;
            const QByteArray quoted = '"' + vb::toCp932(name) + '"';
            for (size_t i = 0; i < kept_.marks.size(); ++i) {
                const qrt95::ListKeptMark<Rec>& k = kept_.marks[i];
                if (!k.damaged || !k.line.contains(quoted) || keyOf(k.asRead) == markKeys[j])
                    continue;
                if (!untied_.contains(name)) {
                    untied_ << name;
                    untiedAt_.push_back(keptRead[i]);
                }
                break;
            }
        }
        // each key read once: the first mark read of each key, the window marks of each key
        std::vector<QString> readKeys;
        readKeys.reserve(read.size());
        QHash<QString, int> firstOfKey, marksOfKey, readBefore;
        for (size_t r = 0; r < read.size(); ++r) {
            readKeys.push_back(keyOf(read[r]));
            firstOfKey.insert(readKeys.back(), firstOfKey.value(readKeys.back(), int(r)));
        }
        // the marks read whose key no window mark has, whatever they hold
        for (size_t r = 0; r < read.size(); ++r)
            if (readKeys[r].isEmpty() || !markOfKey.contains(readKeys[r]))
                unlisted_.push_back({int(r), readKeys[r], named(read[r], readKeys[r], qsizetype(r) + 1)});
        // a mark read whole holding an entered value that the write drops: named by its key, else
        // by its place (the kept ones are named above where they go)
        if (!entered)
            return;
        for (const QString& k : markKeys)
            ++marksOfKey[k];
        for (size_t r = 0; r < read.size(); ++r) {
            const QString& key = readKeys[r];
            const int before = readBefore.value(key, 0);   // the marks of its key read before it
            ++readBefore[key];
            if (keptAt[r] >= 0 || !entered(read[r]))
                continue;
            // (a window holding n marks of a key takes the first n read of it)
            const bool followsOther =
                !(read[size_t(firstOfKey.value(key))] == read[r]) && marksOfKey.value(key, 0) <= before;
            if (!key.isEmpty() && markOfKey.contains(key) && !followsOther)
                continue;
            const QString name = named(read[r], key, qsizetype(r) + 1);
            if (!untied_.contains(name)) {
                untied_ << name;
                untiedAt_.push_back(int(r));
            }
        }
    }
    bool unreadRest() const { return kept_.unreadRest(); }
    const qrt95::ListKept<Rec>& asRead() const { return kept_; }
    // What a write of the window's marks keeps (agreed: the user agreed to write over what was not
    // read): each mark tied to a kept mark and not edited (edited(k), k 1-based) takes its lines at
    // its place; the kept marks of edited marks are dropped (the question named them).
    qrt95::ListKept<Rec> forWrite(const std::function<bool(int)>& edited, bool agreed = false) const
    {
        qrt95::ListKept<Rec> k = agreed ? kept_.agreed() : kept_;
        std::vector<qrt95::ListKeptMark<Rec>> marks;
        for (size_t i = 0; i < k.marks.size(); ++i) {
            if (at_[i] >= 0 && edited(at_[i] + 1))
                continue;
            marks.push_back(k.marks[i]);
            marks.back().place = at_[i];
        }
        k.marks = std::move(marks);
        return k;
    }
    // The window's marks (1-based) the user edited that stand for a damaged mark: a write loses
    // the values of it that were not read.
    std::vector<int> editedDamaged(const std::function<bool(int)>& edited) const
    {
        std::vector<int> out;
        for (size_t i = 0; i < at_.size(); ++i)
            if (at_[i] >= 0 && kept_.marks[i].damaged && edited(at_[i] + 1))
                out.push_back(at_[i] + 1);
        return out;
    }

    // The family's question before a write that would lose them: the damaged marks no window mark
    // stands for, then the edited marks by their names (nameOf), the list ("床版リスト") and its file.
    template <class Mark>
    ListHeldLoses loses(const std::vector<Mark>& marks, const std::function<bool(int)>& edited,
                                   const std::type_identity_t<std::function<QString(const Mark&)>>& nameOf, const QString& list,
                                   const QString& file) const
    {
        ListHeldLoses w;
        w.lost = untied_;
        // (a stored mark read whole that stands for a mark of another key by its place: the edit
        // loses that stored mark, named as it is where it holds a value the user entered)
        for (size_t i = 0; i < at_.size(); ++i) {
            if (at_[i] < 0 || !kept_.marks[i].damaged || !edited(at_[i] + 1))
                continue;
            const auto placed = std::find_if(editLoses_.begin(), editLoses_.end(),
                                             [&](const EditLoses& e) { return e.kept == int(i); });
            const QString name = placed != editLoses_.end() ? placed->name
                                 : placedWhole_[i]          ? QString()
                                                            : nameOf(marks.at(size_t(at_[i])));
            if (!name.isEmpty() && !w.lost.contains(name))
                w.lost << name;
        }
        if (!w.lost.isEmpty())
            w.question = ListWriteLoses_Question(list, file, w.lost);
        return w;
    }

    // What a write of the window's marks loses of a list file whose reading names what it would
    // not put back (the footing lists' ListTextsRead: what was not read, and each damaged mark
    // whose lines do not go back with this write, unless the values it did not read were entered
    // since): those first, then the marks the write drops whatever is edited (as loses() names
    // them), then, where the window's marks may lack stored marks only because the gathering did
    // not read its plans whole (gatheredWhole false) or its capacity left them out (their keys in
    // `leftOut`), each stored mark so missed that no window mark has the key of.
    template <class Mark>
    QStringList gatheredLoses(const std::vector<Mark>& marks, qrt95::ListTextsRead<Rec> read,
                              const std::function<bool(int)>& edited, bool gatheredWhole,
                              const QStringList& leftOut) const
    {
        read.kept = forWrite(edited);
        QStringList lost = qrt95::ListTexts_LostBy(read, std::vector<Rec>(marks.begin(), marks.end()));
        // the rest in file order, each by the mark read it is
        std::vector<std::pair<int, QString>> more;
        for (qsizetype i = 0; i < untied_.size(); ++i)
            more.push_back({untiedAt_[size_t(i)], untied_[i]});
        for (const Unlisted& u : unlisted_)
            if (!gatheredWhole || leftOut.contains(u.key))
                more.push_back({u.at, u.name});
        for (const EditLoses& e : editLoses_)
            if (edited(at_[size_t(e.kept)] + 1))
                more.push_back({e.at, e.name});
        std::stable_sort(more.begin(), more.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, name] : more)
            if (!lost.contains(name))
                lost << name;
        return lost;
    }

private:
    qrt95::ListKept<Rec> kept_;
    std::vector<int> at_;   // per kept mark, the window's mark (0-based) standing for it; -1 none
    QStringList untied_;    // the damaged marks a write loses whatever is edited, by their names
    std::vector<int> untiedAt_;   // per name of untied_, the mark read (0-based) it is; -1 none
    struct Unlisted {
        int at;   // the mark read (0-based)
        QString key, name;
    };
    std::vector<Unlisted> unlisted_;   // the marks read whose key no window mark has, in file order
    struct EditLoses {
        int kept;   // the kept mark
        int at;     // the mark read (0-based) it is
        QString name;
    };
    std::vector<EditLoses> editLoses_;   // the marks read whole tied by their place, holding a
                                         // value the user entered: lost by an edit of their mark
    std::vector<bool> placedWhole_;      // per kept mark, one such holding none: an edit loses nothing
};

} // namespace lists
