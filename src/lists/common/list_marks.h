#pragma once
// The mark list of a section list, without the window: the gathered occurrences sorted by their
// keys, merged into marks by name with a count of places, the stored values following a mark by
// its name, and the names a capacity left out. A list gives its occurrence and mark types.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lists {

// Exchange sort in ascending key order: for each l, each later j whose key is strictly less is
// swapped in. Equal keys are never swapped with each other directly.
template <class T, class Key> void ListMarks_ExchangeSort(std::vector<T>& items, Key key)
{
    // each item's key once (it may be read from a text), swapped with its item
    std::vector<decltype(key(items.front()))> keys;
    keys.reserve(items.size());
    for (const T& t : items)
        keys.push_back(key(t));
    for (size_t l = 0; l + 1 < items.size(); ++l)
        for (size_t j = l + 1; j < items.size(); ++j)
            if (keys[j] < keys[l]) {
                std::swap(items[j], items[l]);
                std::swap(keys[j], keys[l]);
            }
}

// Merges sorted occurrences into marks: an occurrence that is the same as a mark (same(mark,
// occurrence)) adds a place to it, another makes a new mark (make(occurrence)) while fewer than
// `capacity` marks stand; the names of the marks that did not fit go to leftOut, once each.
template <class Mark, class Occ, class Same, class Name, class Make, class AddPlace>
std::vector<Mark> ListMarks_MergeBy(const std::vector<Occ>& occurrences, int capacity, Same same, Name name, Make make,
                                    AddPlace addPlace, QStringList& leftOut)
{
    std::vector<Mark> marks;
    for (const Occ& o : occurrences) {
        bool found = false;
        for (Mark& m : marks)
            if (same(m, o)) {
                addPlace(m);
                found = true;
                break;
            }
        if (found)
            continue;
        if (int(marks.size()) < capacity)
            marks.push_back(make(o));
        else if (const QString n = name(o); !leftOut.contains(n))
            leftOut.push_back(n);
    }
    return marks;
}

// ListMarks_MergeBy with marks the same when their names are equal (exactly).
template <class Mark, class Occ, class Name, class Make, class AddPlace>
std::vector<Mark> ListMarks_Merge(const std::vector<Occ>& occurrences, int capacity, Name name, Make make,
                                  AddPlace addPlace, QStringList& leftOut)
{
    return ListMarks_MergeBy<Mark>(
        occurrences, capacity, [&](const Mark& m, const Occ& o) { return name(m) == name(o); }, name, make, addPlace,
        leftOut);
}

// Copies into each mark the values of the first stored record that is the same (same(mark,
// record)) with copy(mark, record); a mark without one keeps its values, a record that matches
// no mark is dropped.
template <class Mark, class Stored, class Same, class Copy>
void ListMarks_TakeStoredBy(std::vector<Mark>& marks, const std::vector<Stored>& stored, Same same, Copy copy)
{
    for (Mark& m : marks)
        for (const Stored& s : stored)
            if (same(m, s)) {
                copy(m, s);
                break;
            }
}

// The stored records that a mark of the same name could have taken but did not (same(mark,
// record) false for every mark while name(mark) == storedName(record) for one): records that do
// not fit the plan, which the next write drops. Their names (as `label(record)` gives them), in
// file order.
template <class Mark, class Stored, class Same, class Name, class StoredName, class Label>
QStringList ListMarks_StoredUnfit(const std::vector<Mark>& marks, const std::vector<Stored>& stored, Same same,
                                  Name name, StoredName storedName, Label label)
{
    QStringList unfit;
    for (const Stored& s : stored) {
        bool named = false, taken = false;
        for (const Mark& m : marks) {
            named = named || name(m) == storedName(s);
            taken = taken || same(m, s);
        }
        if (named && !taken)
            unfit << label(s);
    }
    return unfit;
}

// The message naming such records before they are dropped: `list` ("柱リスト"), why they do not
// fit ("平面の柱と丸柱の指定が違う"); "" when none.
QString ListMarks_UnfitText(const QString& list, const QString& why, const QStringList& unfit);

// ListMarks_TakeStoredBy matching a mark's name with a record's name.
template <class Mark, class Stored, class Name, class StoredName, class Copy>
void ListMarks_TakeStored(std::vector<Mark>& marks, const std::vector<Stored>& stored, Name name,
                          StoredName storedName, Copy copy)
{
    ListMarks_TakeStoredBy(
        marks, stored, [&](const Mark& m, const Stored& s) { return storedName(s) == name(m); }, copy);
}

// The message naming what a capacity left out: `what` (as "基礎") and the names; "" when none.
QString ListMarks_LeftOutText(const QString& what, int capacity, const QStringList& leftOut);

// The marks of a list kept per floor, numbered from 1 as the lists count them.
template <class Mark> struct ListMarkList {
    std::vector<Mark> marks;
    int size() const { return int(marks.size()); }
    Mark& operator()(int i) { return marks.at(size_t(i - 1)); }
    const Mark& operator()(int i) const { return marks.at(size_t(i - 1)); }
};

// The previous-floor copy of a list kept per floor: the marks of the floor written last, kept as
// they were written (keep(mark) adjusts each to what its file holds) ...
template <class Mark, class Keep>
void ListPrevFloor_Keep(ListMarkList<Mark>& prev, const std::vector<Mark>& written, Keep keep)
{
    prev.marks = written;
    for (Mark& m : prev.marks)
        keep(m);
}

// ... and the entry of a mark of the floor shown on it: the first that is the same
// (same(previous, mark)); 0 none.
template <class Mark, class Same> int ListPrevFloor_Find(const ListMarkList<Mark>& prev, const Mark& mark, Same same)
{
    for (int i = 1; i <= prev.size(); ++i)
        if (same(prev(i), mark))
            return i;
    return 0;
}

} // namespace lists
