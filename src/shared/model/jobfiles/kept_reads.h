#pragma once
// Job files read once per calculation run: while a KeptReadsScope lives, the records a reader
// made of a file are kept, and the same reader asking again for the same file (with the same
// limits) gets a copy of them, as long as it is still the same file (its inode, size and times
// unchanged, and its last change older than the file system's clock can tell apart). Outside a
// scope every read reads the file.
#include <QString>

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

namespace detail {

// The kept records of the file at the Windows path for `key` when a scope is open and the file is
// as it was when they were kept; else null, with `keepIn` where to keep what is read now (null
// when it may not be kept).
const std::any* keptRead(const QString& winPath, const std::string& key, std::any*& keepIn);

} // namespace detail

// read() for the file at winPath, or a copy of what it gave before in this scope. `variant`
// tells reads of the same file with different limits apart.
template <class T, class Read>
T KeptRead(const QString& winPath, const std::string& variant, Read&& read)
{
    std::any* keepIn = nullptr;
    const std::string key = std::string(typeid(T).name()) + '|' + variant;
    if (const std::any* kept = detail::keptRead(winPath, key, keepIn))
        return std::any_cast<const T&>(*kept);
    T value = read();
    if (keepIn)
        *keepIn = value;
    return value;
}

} // namespace qrt95
