#pragma once
// A calculation window's working table of the bar rows of the element it is building:
// a row counter and five parallel text columns (name, diameter, bar count, length
// formula, joint count), rows 1 to the capacity.
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace qrt95 {

constexpr int kBeamBarRows = 64;         // rows of one beam
constexpr int kGroundBeamBarRows = 32;   // rows of one ground beam

struct BarRows {
    int16_t Rows = 0;   // last row written
    vb::Array1<QString> Name, Dia, Joint;
    vb::Array1<SheetCount> Count;     // the count cells
    vb::Array1<SheetFormula> Formula;   // the length cells, joined only of typed parts

    explicit BarRows(int capacity = kBeamBarRows);
    int capacity() const { return Name.UBound(); }
    // Empties all five columns and sets the counter to 0.
    void clear();
};

// Adds 1 to the counter and writes the new row's name, right-aligned in 30 byte
// columns by the given byte width of the name, and its diameter. A full table takes
// no row: the counter and columns stay as they are and the result is false.
bool BarRow_Append(BarRows& rows, const QString& name, int16_t nameWidth, const QString& dia);

// The name after 30 - width blanks (no blanks for a name of 30 columns or more).
QString BarRow_PaddedName(const QString& name, int16_t nameWidth);

// The rows a text builder appended, kept by a key of everything they depend on to be
// appended again for equal inputs (Key: equality and qHash). Rows are kept only when the
// builder took them all (no row refused by a full table) without meeting an invalid
// formula (each is reported), and appended again only where they all fit.
class KeptBarRows {
public:
    // Appends the rows to `rows`: false, leaving it as it is, when they do not fit.
    bool appendTo(BarRows& rows) const;
    // Whether they fit into `rows` after its first `count` rows.
    bool fitsAfter(const BarRows& rows, int count) const { return count + size() <= rows.capacity(); }
    // The rows `rows` gained since `mark` was taken, or nothing when they may not be kept.
    struct Mark {
        int rows;
        quint64 invalid;
    };
    static Mark start(const BarRows& rows);
    static std::optional<KeptBarRows> since(const BarRows& rows, Mark mark);
    // Tells these rows apart from all others kept in the process (never 0): rows of one
    // serial are the same texts.
    quint64 serial() const { return serial_; }
    int size() const { return int(rows_.size()); }

private:
    struct Row {
        QString name, dia;
        SheetCount count;
        SheetFormula formula;
        QString joint;
    };
    std::vector<Row> rows_;
    quint64 serial_ = 0;
};

// Entries found by a hash of their keys and a test of a key in place (open addressing): a
// look-up needs no key made. Entries stay where they are until clear().
template <class Entry>
class ProbedEntries {
public:
    // The first entry added of hash h that same(entry) accepts; nullptr none.
    template <class Same>
    Entry* find(size_t h, Same&& same)
    {
        if (slots_.empty())
            return nullptr;
        h = mixed(h);
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.entry == 0)
                return nullptr;
            if (s.hash == h && same(static_cast<const Entry&>(entries_[s.entry - 1])))
                return &entries_[s.entry - 1];
        }
    }
    template <class Same>
    const Entry* find(size_t h, Same&& same) const
    {
        return const_cast<ProbedEntries*>(this)->find(h, same);
    }
    Entry& add(size_t h, Entry e)
    {
        if ((entries_.size() + 1) * 2 > slots_.size())
            grow();
        entries_.push_back(std::move(e));
        place(mixed(h), entries_.size());
        return entries_.back();
    }
    void clear()
    {
        slots_.clear();
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        size_t hash = 0;
        size_t entry = 0;   // 1-based, 0 empty
    };
    // every bit of the hash reaches the low bits the slots are taken by
    static size_t mixed(size_t h)
    {
        uint64_t x = h;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        x ^= x >> 33;
        return size_t(x);
    }
    void place(size_t mixedHash, size_t entry)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = mixedHash & mask;
        while (slots_[i].entry != 0)
            i = (i + 1) & mask;
        slots_[i] = {mixedHash, entry};
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.entry != 0)
                place(s.hash, s.entry);
    }
    std::vector<Slot> slots_;   // a power of two of them, at most half used
    std::deque<Entry> entries_;
};

// A key as a memo is looked up by: a probe tells its hash, whether a kept key is the same,
// and makes the key to keep; a probe may view the key's parts where they are (the key is made
// before a builder runs).
template <class Key>
struct KeyProbe {
    const Key& k;
    size_t hash() const { return qHash(k); }
    bool sameAs(const Key& o) const { return k == o; }
    Key key() const { return k; }
};

// `Extra` is what else the builder gives besides its rows, kept with them.
template <class Key, class Extra = std::monostate>
class BarRowsMemo {
public:
    // Runs `build` on `rows` unless rows are kept for `key`, and keeps what it appended and
    // returned. Returns what the builder returned, or what was kept of it. `keptAs`, where
    // given, is set to the serial of the kept rows `rows` gained, or 0 when they are not kept.
    template <class Build>
    Extra build(const Key& key, BarRows& rows, Build&& build, quint64* keptAs = nullptr)
    {
        return buildBy(KeyProbe<Key>{key}, rows, build, keptAs);
    }
    // The same looked up by a probe (KeyProbe).
    template <class Probe, class Build>
    Extra buildBy(const Probe& probe, BarRows& rows, Build&& build, quint64* keptAs = nullptr)
    {
        const size_t h = probe.hash();
        Entry* e = kept_.find(h, [&](const Entry& k) { return probe.sameAs(k.key); });
        if (e && e->kept.rows.appendTo(rows)) {
            if (keptAs)
                *keptAs = e->kept.rows.serial();
            return e->kept.extra;
        }
        std::optional<Key> made;   // before the builder, which may change what the probe views
        if (!e)
            made.emplace(probe.key());
        const KeptBarRows::Mark mark = KeptBarRows::start(rows);
        Extra extra{};
        if constexpr (std::is_void_v<std::invoke_result_t<Build>>)
            build();
        else
            extra = build();
        std::optional<KeptBarRows> k = KeptBarRows::since(rows, mark);
        if (keptAs)
            *keptAs = k ? k->serial() : 0;
        if (k) {
            if (e)   // kept rows that do not fit now are kept again as made
                e->kept = Kept{std::move(*k), extra};
            else
                kept_.add(h, Entry{std::move(*made), Kept{std::move(*k), extra}});
        }
        return extra;
    }
    void clear() { kept_.clear(); }

    struct Kept {
        KeptBarRows rows;
        Extra extra;
    };
    // What build() would append for `key` after the first `count` rows of `rows`, without
    // appending it; nothing when it would build. Valid until the memo changes.
    const Kept* find(const Key& key, const BarRows& rows, int count) const
    {
        return findBy(KeyProbe<Key>{key}, rows, count);
    }
    template <class Probe>
    const Kept* findBy(const Probe& probe, const BarRows& rows, int count) const
    {
        const Entry* e = kept_.find(probe.hash(), [&](const Entry& k) { return probe.sameAs(k.key); });
        return e && e->kept.rows.fitsAfter(rows, count) ? &e->kept : nullptr;
    }

private:
    struct Entry {
        Key key;
        Kept kept;
    };
    ProbedEntries<Entry> kept_;
};

// Rows kept as BarRowsMemo keeps them, each with the answers of the look-ups its builder
// asked on the way (Answer: equality; it holds its question too). For an equal key kept rows
// are taken only where every look-up, asked again, answers as it did; a key keeps the rows
// of a few different sets of answers. `ask(answer)` gives the answer again, or tells whether
// it is the same (bool).
template <class Key, class Answer, class Extra>
class CheckedBarRowsMemo {
public:
    // Runs build(answers), which appends to answers what it asked, unless rows are kept for
    // `key` whose answers ask(answer) confirms; keeps what it appended and returned.
    // `keptAs` as BarRowsMemo::build sets it.
    template <class Ask, class Build>
    Extra build(const Key& key, BarRows& rows, Ask&& ask, Build&& build, quint64* keptAs = nullptr)
    {
        return buildBy(KeyProbe<Key>{key}, rows, ask, build, keptAs);
    }
    // The same looked up by a probe (KeyProbe).
    template <class Probe, class Ask, class Build>
    Extra buildBy(const Probe& probe, BarRows& rows, Ask&& ask, Build&& build, quint64* keptAs = nullptr)
    {
        const size_t h = probe.hash();
        Entry* e = kept_.find(h, [&](const Entry& k) { return probe.sameAs(k.key); });
        if (e)
            for (const Kept& k : e->sets)
                if (confirmed(k.answers, ask) && k.rows.appendTo(rows)) {
                    if (keptAs)
                        *keptAs = k.rows.serial();
                    return k.extra;
                }
        std::optional<Key> made;   // before the builder, which may change what the probe views
        if (!e)
            made.emplace(probe.key());
        const KeptBarRows::Mark mark = KeptBarRows::start(rows);
        std::vector<Answer> answers;
        Extra extra = build(answers);
        if (keptAs)
            *keptAs = 0;
        if (std::optional<KeptBarRows> k = KeptBarRows::since(rows, mark)) {
            if (!e)
                e = &kept_.add(h, Entry{std::move(*made), {}});
            if (e->sets.size() < kSetsPerKey) {
                if (keptAs)
                    *keptAs = k->serial();
                e->sets.push_back(Kept{std::move(*k), std::move(answers), extra});
            }
        }
        return extra;
    }
    void clear() { kept_.clear(); }

    struct Kept {
        KeptBarRows rows;
        std::vector<Answer> answers;
        Extra extra;
    };
    // What build() would append for `key` after the first `count` rows of `rows`, without
    // appending it; nothing when it would build. Valid until the memo changes.
    template <class Ask>
    const Kept* find(const Key& key, const BarRows& rows, int count, Ask&& ask) const
    {
        return findBy(KeyProbe<Key>{key}, rows, count, ask);
    }
    template <class Probe, class Ask>
    const Kept* findBy(const Probe& probe, const BarRows& rows, int count, Ask&& ask) const
    {
        if (const Entry* e = kept_.find(probe.hash(), [&](const Entry& k) { return probe.sameAs(k.key); }))
            for (const Kept& k : e->sets)
                if (confirmed(k.answers, ask) && k.rows.fitsAfter(rows, count))
                    return &k;
        return nullptr;
    }

private:
    static constexpr size_t kSetsPerKey = 8;
    template <class Ask>
    static bool confirmed(const std::vector<Answer>& answers, Ask& ask)
    {
        for (const Answer& a : answers) {
            if constexpr (std::is_same_v<std::invoke_result_t<Ask&, const Answer&>, bool>) {
                if (!ask(a))
                    return false;
            } else if (!(ask(a) == a)) {
                return false;
            }
        }
        return true;
    }
    struct Entry {
        Key key;
        std::vector<Kept> sets;
    };
    ProbedEntries<Entry> kept_;
};

// A count or diameter as its number text without the sign position, at most 4 characters where
// that drops decimals only: a count's whole digits are never cut ("12345" stays whole).
QString BarCount_Text(double v);

} // namespace qrt95
