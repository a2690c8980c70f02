#pragma once
// A calculation window's working table of the bar rows of the element it is building:
// a row counter and five parallel text columns (name, diameter, bar count, length
// formula, joint count), rows 1 to the capacity.
#include "platform/core/vbarray.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace qrt95 {

constexpr int kBeamBarRows = 64;         // rows of one beam
constexpr int kGroundBeamBarRows = 32;   // rows of one ground beam

struct BarRows {
    int16_t Rows = 0;   // last row written
    vb::Array1<QString> Name, Dia, Count, Formula, Joint;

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
        QString name, dia, count, formula, joint;
    };
    std::vector<Row> rows_;
    quint64 serial_ = 0;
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
        const auto it = kept_.constFind(key);
        if (it != kept_.cend() && it->rows.appendTo(rows)) {
            if (keptAs)
                *keptAs = it->rows.serial();
            return it->extra;
        }
        const KeptBarRows::Mark mark = KeptBarRows::start(rows);
        Extra extra{};
        if constexpr (std::is_void_v<std::invoke_result_t<Build>>)
            build();
        else
            extra = build();
        std::optional<KeptBarRows> k = KeptBarRows::since(rows, mark);
        if (keptAs)
            *keptAs = k ? k->serial() : 0;
        if (k)
            kept_.insert(key, Kept{std::move(*k), extra});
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
        const auto it = kept_.constFind(key);
        return it != kept_.cend() && it->rows.fitsAfter(rows, count) ? &*it : nullptr;
    }

private:
    QHash<Key, Kept> kept_;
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
        const auto it = kept_.constFind(key);
        if (it != kept_.cend())
            for (const Kept& k : *it)
                if (confirmed(k.answers, ask) && k.rows.appendTo(rows)) {
                    if (keptAs)
                        *keptAs = k.rows.serial();
                    return k.extra;
                }
        const KeptBarRows::Mark mark = KeptBarRows::start(rows);
        std::vector<Answer> answers;
        Extra extra = build(answers);
        if (keptAs)
            *keptAs = 0;
        if (std::optional<KeptBarRows> k = KeptBarRows::since(rows, mark)) {
            std::vector<Kept>& same = kept_[key];
            if (same.size() < kSetsPerKey) {
                if (keptAs)
                    *keptAs = k->serial();
                same.push_back(Kept{std::move(*k), std::move(answers), extra});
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
        const auto it = kept_.constFind(key);
        if (it != kept_.cend())
            for (const Kept& k : *it)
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
    QHash<Key, std::vector<Kept>> kept_;
};

// A count or diameter as its number text without the sign position, at most 4 characters.
QString BarCount_Text(double v);

} // namespace qrt95
