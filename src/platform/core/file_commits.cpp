/*
 * Takes sets of files from callers and replaces them on one writer thread per committer, started
 * when the first set is queued. A set gets its number, goes on a process-wide pending list and
 * then into the committer's queue; the writer takes it, writes it, clears its pending entries and
 * last counts it done. Look-ups block on the pending list, while wait() compares the counts of
 * sets handed over and done. Where both locks are needed, the committer's mutex is taken before
 * the pending list's.
 */
#include "platform/core/file_commits.h"

#include "platform/core/vb_error.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vb {

namespace {

// The files of the sets handed over and not yet committed or refused, of every committer, by
// their paths in one case (folded once, as they are handed over).
struct PendingFile {
    QString folded;
    const void* owner;
    size_t set;
};
std::mutex g_pendingMutex;
std::condition_variable g_pendingGone;
std::vector<PendingFile> g_pending;
// Size of g_pending, stored under its mutex but read without it, so that look-ups take no lock
// while nothing is pending.
std::atomic<size_t> g_pendingCount{0};

std::atomic<bool> g_synchronous{false};
std::mutex g_holdMutex;
std::condition_variable g_holdReleased;
bool g_held = false;

// True on writer threads: a look-up made while writing would otherwise wait for the very set being
// written.
thread_local bool t_writer = false;

// A path of this machine in one case, so that names in any case compare equal.
QString folded(const QString& path)
{
    QString out(path.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const QChar* in = path.constData();
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = in[i].unicode();
        // One non-ASCII character hands the whole path to Qt's folding, and the partly filled
        // `out` is dropped.
        if (c >= 0x80)
            return path.toCaseFolded();
        o[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    return out;
}

// `path` itself or a folder holding `file` (both folded).
bool covers(QStringView path, QStringView file)
{
    // The size test keeps file[path.size()] in range, and the slash test stops at whole names:
    // "/a/b" covers "/a/b/c.txt" but not "/a/bc.txt".
    return file.size() >= path.size() && (file.size() == path.size() || file[path.size()] == u'/')
        && file.first(path.size()) == path;
}

void addPending(const std::vector<FileBytes>& files, const void* owner, size_t set)
{
    const std::lock_guard lock(g_pendingMutex);
    for (const FileBytes& f : files)
        g_pending.push_back({folded(f.localPath), owner, set});
    g_pendingCount.store(g_pending.size(), std::memory_order_release);
}

void removePending(const void* owner, size_t set)
{
    {
        const std::lock_guard lock(g_pendingMutex);
        // Set numbers start from 0 in each committer, so a number identifies a set only together
        // with its owner.
        std::erase_if(g_pending, [&](const PendingFile& p) { return p.owner == owner && p.set == set; });
        g_pendingCount.store(g_pending.size(), std::memory_order_release);
    }
    g_pendingGone.notify_all();
}

void waitWhileHeld()
{
    std::unique_lock lock(g_holdMutex);
    g_holdReleased.wait(lock, [] { return !g_held; });
}

}  // namespace

struct FileCommitter::State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<size_t, std::vector<FileBytes>>> queue;
    // `handed` is also the next set's number; everything is finished when `done` has caught up
    // with it.
    size_t handed = 0, done = 0;
    std::optional<CommitFailure> failure;
    bool stopping = false;
    std::thread writer;

    // Commits one set unless an earlier one failed; the failure kept.
    void commitSet(size_t set, const std::vector<FileBytes>& files)
    {
        bool refused;
        {
            // Held just for the look at `failure`, so commit() and failure() are not blocked while
            // files are written.
            const std::lock_guard lock(mutex);
            refused = failure.has_value();
        }
        if (refused)
            return;
        detail::ReplacedFiles r;
        try {
            r = detail::writeReplacingAll(files);
        } catch (...) {   // out of memory: the set counts as failed at its first file
            r = {0, ErrDeviceIO};
        }
        // The count of files replaced is also the index of the one that failed: 1 of 3 means file
        // 0 was replaced and file 1 failed.
        if (r.count < files.size()) {
            const std::lock_guard lock(mutex);
            failure = CommitFailure{set, r.count, r.error};
        }
    }

    void run()
    {
        t_writer = true;
        for (;;) {
            std::pair<size_t, std::vector<FileBytes>> next;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || !queue.empty(); });
                // Tested instead of `stopping`, so sets still queued are committed before the
                // thread ends.
                if (queue.empty())
                    return;
                next = std::move(queue.front());
                queue.pop_front();
            }
            waitWhileHeld();
            commitSet(next.first, next.second);
            // Done for refused sets too, or look-ups of their files would wait forever; and before
            // `done` is raised, so that once wait() returns none of the sets it waited for is
            // still pending.
            removePending(this, next.first);
            {
                const std::lock_guard lock(mutex);
                ++done;
            }
            changed.notify_all();
        }
    }
};

FileCommitter::FileCommitter() : s_(std::make_shared<State>()) {}

FileCommitter::~FileCommitter()
{
    // Blocks for as long as setCommitsHeld keeps a queued set waiting.
    wait();
    {
        const std::lock_guard lock(s_->mutex);
        s_->stopping = true;
    }
    s_->changed.notify_all();
    if (s_->writer.joinable())
        s_->writer.join();
}

void FileCommitter::commit(std::vector<FileBytes> files)
{
    State& s = *s_;
    if (g_synchronous.load()) {
        size_t set;
        {
            const std::lock_guard lock(s.mutex);
            set = s.handed++;
        }
        s.commitSet(set, files);
        const std::lock_guard lock(s.mutex);
        ++s.done;
        return;
    }
    // Checked and started outside the lock, so calls of commit() on one committer must not
    // overlap.
    if (!s.writer.joinable())
        s.writer = std::thread([&s] { s.run(); });
    // Covers numbering and queueing together, which keeps the queue in number order.
    const std::lock_guard lock(s.mutex);
    const size_t set = s.handed++;
    // seen by every look-up from here on, before the writer can take the set
    addPending(files, &s, set);
    // Moves the files away, so it has to follow addPending, which reads their paths.
    s.queue.emplace_back(set, std::move(files));
    s.changed.notify_all();
}

void FileCommitter::wait()
{
    std::unique_lock lock(s_->mutex);
    s_->changed.wait(lock, [&] { return s_->done == s_->handed; });
}

std::optional<CommitFailure> FileCommitter::failure() const
{
    const std::lock_guard lock(s_->mutex);
    return s_->failure;
}

void detail::waitForCommitOf(const QString& path)
{
    if (g_pendingCount.load(std::memory_order_acquire) == 0 || t_writer)
        return;
    const QString key = folded(path);
    std::unique_lock lock(g_pendingMutex);
    // Looks through the whole list after each wake-up, so a matching set handed over meanwhile, by
    // any committer, prolongs the wait.
    g_pendingGone.wait(lock, [&] {
        for (const PendingFile& p : g_pending)
            if (covers(key, p.folded))
                return false;
        return true;
    });
}

bool testhooks::setCommitsSynchronous(bool on) { return g_synchronous.exchange(on); }

// A set whose writer has already passed waitWhileHeld is still written.
bool testhooks::setCommitsHeld(bool on)
{
    bool was;
    {
        const std::lock_guard lock(g_holdMutex);
        was = std::exchange(g_held, on);
    }
    g_holdReleased.notify_all();
    return was;
}

}  // namespace vb
