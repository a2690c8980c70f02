#pragma once
// Job files read once per calculation run: while a KeptReadsScope lives, the records a reader
// made of a file are kept, and the same reader asking again for the same file (with the same
// limits) gets a copy of them, as long as it is still the same file (its inode, size and times
// unchanged, and its last change older than the file system's clock can tell apart). Outside a
// scope every read reads the file.
#include <QString>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace qrt95 {

class KeptReadsScope {
public:
    KeptReadsScope();
    ~KeptReadsScope();
    KeptReadsScope(const KeptReadsScope&) = delete;
    KeptReadsScope& operator=(const KeptReadsScope&) = delete;

    struct Store;

private:
    std::unique_ptr<Store> store_;
    Store* outer_ = nullptr;
};

// While it lives, reads on this thread neither use nor keep what a KeptReadsScope holds: for a
// reader that keeps what it read itself and so never asks for a file again.
class KeptReadsPause {
public:
    KeptReadsPause();
    ~KeptReadsPause();
    KeptReadsPause(const KeptReadsPause&) = delete;
    KeptReadsPause& operator=(const KeptReadsPause&) = delete;

private:
    KeptReadsScope::Store* paused_ = nullptr;
};

namespace detail {

// The kept records of the file at the Windows path for `key` when a scope is open and the file is
// as it was when they were kept; else null, with `keepIn` where to keep what is read now (null
// when it may not be kept).
std::any* keptRead(const QString& winPath, const std::string& key, std::any*& keepIn);

} // namespace detail

// read() for the file at winPath, or a copy of what it gave before in this scope. `variant`
// tells reads of the same file with different limits apart.
template <class T, class Read>
T KeptRead(const QString& winPath, const std::string& variant, Read&& read)
{
    std::any* keepIn = nullptr;
    // (built in place: GCC's bounds warning misreads the temporaries of a chain of +)
    std::string key = typeid(T).name();
    key += '|';
    key += variant;
    if (const std::any* kept = detail::keptRead(winPath, key, keepIn))
        return std::any_cast<const T&>(*kept);
    T value = read();
    if (keepIn)
        *keepIn = value;
    return value;
}

// KeptRead for records only looked at: the records read() gave for the file, shared with every
// later read of the same file in this scope (nothing copied).
template <class T, class Read>
std::shared_ptr<const T> KeptReadShared(const QString& winPath, const std::string& variant, Read&& read)
{
    std::any* keepIn = nullptr;
    const std::string key = std::string(typeid(std::shared_ptr<const T>).name()) + '|' + variant;
    if (const std::any* kept = detail::keptRead(winPath, key, keepIn))
        return std::any_cast<const std::shared_ptr<const T>&>(*kept);
    std::shared_ptr<const T> value = std::make_shared<const T>(read());
    if (keepIn)
        *keepIn = value;
    return value;
}

// KeptRead for a reader of records that reads at most `limit` of them, front to back, each as
// it would read it without a limit: read(limit) for the file, or the front of a read made before
// in this scope with a limit as high, or with a lower one that the file's records ended within.
template <class Records, class Read>
Records KeptReadUpTo(const QString& winPath, int limit, Read&& read)
{
    struct Kept {
        int limit = 0;
        Records records;
    };
    std::any* keepIn = nullptr;
    const std::string key = std::string(typeid(Records).name()) + "|up to";
    if (std::any* found = detail::keptRead(winPath, key, keepIn)) {
        const Kept& kept = std::any_cast<const Kept&>(*found);
        const bool ended = qsizetype(kept.records.size()) < qsizetype(kept.limit);
        if (limit <= kept.limit || ended) {
            const size_t n = std::min(kept.records.size(), size_t(std::max(limit, 0)));
            return Records(kept.records.begin(), kept.records.begin() + qsizetype(n));
        }
        keepIn = found;   // the file is unchanged: a read with the higher limit replaces it
    }
    Records records = read(limit);
    if (keepIn)
        *keepIn = Kept{limit, records};
    return records;
}

} // namespace qrt95
