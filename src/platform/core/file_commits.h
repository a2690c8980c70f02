#pragma once
// Sets of files committed on a writer thread while the caller goes on. Each set (paths of this
// machine with their bytes) is replaced as writeReplacingAll does it (replace_file.h), the sets
// in the order handed over; after the first failure nothing more is committed. Until a set is
// committed or refused, a look-up of the file layer (vbpath.h: mapPath and all that stands on
// it) of a file of the set, or of a folder holding one, waits for it: no reader sees the old file.
#include "platform/core/replace_file.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vb {

// Where a committer stopped: the set (numbered from 0 as handed over), the file of it that
// failed (the files before it replaced) and the vb::Error number.
struct CommitFailure {
    size_t set = 0;
    size_t file = 0;
    int error = 0;
};

class FileCommitter {
public:
    FileCommitter();
    // Waits until everything handed over is committed or refused.
    ~FileCommitter();
    FileCommitter(const FileCommitter&) = delete;
    FileCommitter& operator=(const FileCommitter&) = delete;

    // Hands a set over and returns (committed at once under testhooks::setCommitsSynchronous).
    void commit(std::vector<FileBytes> files);
    // Waits until every set handed over is committed or refused.
    void wait();
    // The first failure so far.
    std::optional<CommitFailure> failure() const;

    struct State;

private:
    std::shared_ptr<State> s_;
};

namespace detail {
// Waits while a set handed over holds the local path `path`, or a file in a folder under it
// (names compared in any case, as look-ups find them). Not on the writer thread itself.
void waitForCommitOf(const QString& path);
}  // namespace detail

namespace testhooks {
// Sets committed on the caller's thread as they are handed over; returns the setting replaced.
bool setCommitsSynchronous(bool on);
// While held, the writer threads commit nothing (sets wait); returns the setting replaced.
bool setCommitsHeld(bool on);
}  // namespace testhooks

}  // namespace vb
