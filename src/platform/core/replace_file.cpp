#include "platform/core/replace_file.h"

#include "platform/core/vb_error.h"
#include "platform/core/folder_listing.h"
#include "platform/core/file_trace.h"
#include "platform/core/folder_names.h"
#include "platform/core/vbpath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

const QString kPrefix = QStringLiteral("~frameqs-tmp-");
const QString kSuffix = QStringLiteral(".tmp");
// Older versions copied through this name.
const QString kOldCopyPrefix = QStringLiteral(".frameqs-copy-");

// A temporary file of a write still under way is younger than this.
constexpr qint64 kLeftoverAgeSecs = 10 * 60;
// A write under way holds a lock on its temporary file; one nobody holds was left by a write that
// was cut off (the program killed, the machine stopped) once it is older than this (the lock is
// taken just after the file is made, and let go just after its rename).
constexpr qint64 kUnlockedLeftoverAgeSecs = 60;

// The process's umask, read once (reading it means setting it, which is not safe to do while
// another thread creates files).
mode_t processUmask()
{
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return mask;
}

// Read while the program loads, before any thread of its own can be creating files.
[[maybe_unused]] const mode_t kUmaskReadAtLoad = processUmask();

mode_t newFileMode()
{
    return 0666 & ~processUmask();
}

// Writes all of [data, data + n) to fd; false on any failure.
bool writeAll(int fd, const char* data, qint64 n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, data, size_t(std::min<qint64>(n, qint64(1) << 30)));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        data += w;
        n -= w;
    }
    return true;
}

// A name for a temporary file: six letters or digits, different for every call of the process.
QByteArray tempLetters()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<quint64> counter{QRandomGenerator::global()->generate64()};
    quint64 v = counter.fetch_add(0x9E3779B97F4A7C15ULL) ^ (quint64(::getpid()) << 32);
    QByteArray out(6, Qt::Uninitialized);
    for (char& c : out) {
        c = kChars[v % 62];
        v /= 62;
    }
    return out;
}

bool removeUnlocked(const QString& path);

// Removes the file at an encoded local path when it is a plain file last written before `before`
// that no write holds (removeUnlocked); false otherwise.
bool removeOldUnlocked(const QByteArray& path, qint64 before)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || qint64(st.st_mtime) > before)
        return false;
    return removeUnlocked(QFile::decodeName(path));
}

// A temporary file beside a target (created exclusively, named as IsTempLeftover knows): written,
// flushed to the disk and closed, then renamed over the target. One that is not renamed is
// removed when it goes. Its name carries the target's ("~frameqs-tmp-BEMlist02.d8e.tmp"), so a
// write of the target finds what an earlier write of it that was cut off left under that name
// and removes it once no write holds it and it is a minute old (a write still under way holds
// its lock); where a write holds that name, or the name would be too long, six letters or
// digits make it another.
class TempFile {
public:
    // vb::Error 70 when it cannot be created.
    TempFile(const QByteArray& target, mode_t mode) : target_(target), mode_(mode)
    {
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray folder = target.left(slash + 1), own = target.mid(slash + 1);
        const QByteArray prefix = QFile::encodeName(kPrefix), suffix = QFile::encodeName(kSuffix);
        constexpr qsizetype kNameMax = 255;
        const bool named = !own.isEmpty() && prefix.size() + own.size() + 7 + suffix.size() <= kNameMax;
        if (named) {
            name_ = folder + prefix + own + suffix;
            for (int attempt = 0; attempt < 2 && fd_ < 0; ++attempt) {
                fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                if (fd_ >= 0 || errno != EEXIST
                    || !removeOldUnlocked(name_, QDateTime::currentSecsSinceEpoch() - kUnlockedLeftoverAgeSecs))
                    break;
            }
        }
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            name_ = folder + prefix + (named ? own + '.' : QByteArray()) + tempLetters() + suffix;
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST && errno != EINTR)
                break;
        }
        if (fd_ < 0)
            throw Error(ErrPermission);
        // tells a later clean-up that this file's write is still under way (a file system without
        // locks leaves it to the age alone)
        ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(name_.constData());
        if (lockFd_ >= 0)
            ::close(lockFd_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool write(const char* data, qint64 n) { return writeAll(fd_, data, n); }
    // fsync (unless the flush is left for later) and close; vb::Error 57 on a failure.
    void flush(bool durable = true)
    {
        // the umask may have taken bits the replaced file had
        if ((mode_ & ~processUmask()) != mode_)
            ::fchmod(fd_, mode_);
        if (durable && ::fsync(fd_) != 0)
            throw Error(ErrDeviceIO);
        // the lock stays on through a second descriptor until the rename (a set of files is
        // renamed only once every one of them is flushed)
        lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (::close(std::exchange(fd_, -1)) != 0)
            throw Error(ErrDeviceIO);
    }
    // vb::Error 75 on a failure.
    void rename()
    {
        if (std::rename(name_.constData(), target_.constData()) != 0)
            throw Error(ErrPathAccess);
        renamed_ = true;
        if (lockFd_ >= 0)
            ::close(std::exchange(lockFd_, -1));
    }

private:
    QByteArray target_, name_;
    mode_t mode_;
    int fd_ = -1, lockFd_ = -1;
    bool renamed_ = false;
};

// Writes through a temporary file beside `to` and renames it over `to`; a failure removes the
// temporary file and leaves `to` as it was. `fill(write)` gives the content through
// write(data, size), false on a failure.
template <class Fill>
void replaceThrough(const QString& to, mode_t mode, Fill fill, bool durable = true)
{
    // the temporary file comes and goes, and the target may be new
    detail::OwnFolderChange change = detail::OwnFolderChange::ofParent(to);
    TempFile tmp(QFile::encodeName(to), mode);
    if (!fill([&](const char* data, qint64 n) { return tmp.write(data, n); }))
        throw Error(ErrDeviceIO);
    tmp.flush(durable);
    tmp.rename();
    change.addedEntry();
}

// The flushes to the disk left for later: the files (encoded local paths), each flushed once
// however often it was replaced meanwhile, then their folders, on a thread of their own that
// the process joins at its end.
class LaterFlushes {
public:
    ~LaterFlushes()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    static LaterFlushes& instance()
    {
        static LaterFlushes flushes;
        return flushes;
    }

    void hand(const QByteArray& path)
    {
        {
            const std::lock_guard lock(mutex_);
            if (std::find(queued_.begin(), queued_.end(), path) == queued_.end())
                queued_.push_back(path);
            busy_.store(true, std::memory_order_release);
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }
    // Until nothing handed over is left unflushed; false when a flush failed since the last wait.
    bool wait()
    {
        if (!busy_.load(std::memory_order_acquire)) {
            const std::lock_guard lock(mutex_);
            return !std::exchange(failedSinceWait_, false);
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queued_.empty() && !flushing_; });
        return !std::exchange(failedSinceWait_, false);
    }
    // A failed flush since the last write that asked: that write is then made durable at once.
    bool takeFailed()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(failedForWrite_, false);
    }
    void hold(bool on)
    {
        {
            const std::lock_guard lock(mutex_);
            held_ = on;
        }
        changed_.notify_all();
    }
    int flushedFiles() const
    {
        const std::lock_guard lock(mutex_);
        return flushedFiles_;
    }

private:
    LaterFlushes() = default;

    // fsync of the file or folder at path; one no longer there has nothing left to flush.
    static bool syncPath(const QByteArray& path, bool folder)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
        if (fd < 0)
            return errno == ENOENT || errno == ENOTDIR;
        const bool ok = ::fsync(fd) == 0 || errno == EINVAL;   // a folder some file systems do not sync
        ::close(fd);
        return ok;
    }

    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || (!queued_.empty() && !held_); });
            if (queued_.empty() || (held_ && !stopping_)) {
                if (stopping_)
                    return;
                continue;
            }
            std::vector<QByteArray> files;
            files.swap(queued_);
            flushing_ = true;
            lock.unlock();
            bool ok = true;
            std::vector<QByteArray> folders;
            for (const QByteArray& f : files) {
                ok = syncPath(f, false) && ok;
                const QByteArray folder = f.left(std::max<qsizetype>(f.lastIndexOf('/'), 1));
                if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                    folders.push_back(folder);
            }
            for (const QByteArray& d : folders)
                ok = syncPath(d, true) && ok;
            lock.lock();
            flushedFiles_ += int(files.size());
            flushing_ = false;
            if (!ok)
                failedSinceWait_ = failedForWrite_ = true;
            if (queued_.empty())
                busy_.store(false, std::memory_order_release);
            changed_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<QByteArray> queued_;
    std::atomic<bool> busy_{false};
    bool flushing_ = false, stopping_ = false, held_ = false;
    bool failedSinceWait_ = false, failedForWrite_ = false;
    int flushedFiles_ = 0;
    std::thread thread_;
};

mode_t modeOf(const QString& path, mode_t fallback)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return fallback;
    return st.st_mode & 07777;
}

}  // namespace

bool IsTempLeftover(const QString& fileName)
{
    return (fileName.startsWith(kPrefix, Qt::CaseInsensitive) && fileName.endsWith(kSuffix, Qt::CaseInsensitive))
        || fileName.startsWith(kOldCopyPrefix, Qt::CaseInsensitive);
}

namespace {

// The temporary-file names of a local folder, from its names alone.
QStringList leftoverNames(const QString& folder)
{
    QStringList out;
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d)
        return out;
    while (const dirent* e = ::readdir(d)) {
        // both kinds of name start with one of these
        if (e->d_name[0] != '~' && e->d_name[0] != '.')
            continue;
        const QString name = QFile::decodeName(e->d_name);
        if (IsTempLeftover(name))
            out << name;
    }
    ::closedir(d);
    return out;
}

// Removes the file at a local path if no write holds its lock; false when one does, the file
// system takes no locks or it cannot be removed.
bool removeUnlocked(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(local.constData()) == 0;
    ::close(fd);
    return removed;
}

// Removes those of the named files of a local folder that were left by a write cut off: those
// last written before `before`, and those last written before `unlockedBefore` that no write
// holds.
int removeOld(const QString& folder, const QStringList& names, const QDateTime& before,
              const QDateTime& unlockedBefore)
{
    int removed = 0;
    for (const QString& n : names) {
        const QFileInfo fi(folder + QLatin1Char('/') + n);
        if (fi.isSymLink() || fi.isDir() || !fi.exists())
            continue;
        const QDateTime written = fi.lastModified().toUTC();
        if (written > unlockedBefore)
            continue;
        if (written <= before ? QFile::remove(fi.filePath()) : removeUnlocked(fi.filePath()))
            ++removed;
    }
    if (removed > 0)
        detail::folderChanged(folder);
    return removed;
}

}  // namespace

int RemoveTempLeftovers(const FolderListing& listing)
{
    if (listing.local.isEmpty())
        return 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime before = now.addSecs(-kLeftoverAgeSecs), unlockedBefore = now.addSecs(-kUnlockedLeftoverAgeSecs);
    int removed = removeOld(listing.local, listing.leftovers, before, unlockedBefore);
    for (const FolderEntry& e : listing.entries) {
        if (!e.isDir || e.isLink)
            continue;
        const QString sub = listing.local + QLatin1Char('/') + e.name;
        removed += removeOld(sub, leftoverNames(sub), before, unlockedBefore);
    }
    return removed;
}

int RemoveTempLeftovers(const QString& winFolder)
{
    try {
        return RemoveTempLeftovers(ListFolder(winFolder));
    } catch (const Error&) {
        return 0;
    }
}

namespace detail {

QString tempFileTemplate(const QString& localFolder)
{
    return localFolder + QLatin1Char('/') + kPrefix + QStringLiteral("XXXXXX") + kSuffix;
}

void writeReplacing(const QString& localPath, const QByteArray& bytes)
{
    testhooks::traceWritten(localPath, bytes);
    testhooks::traceSetEnded();
    replaceThrough(localPath, modeOf(localPath, newFileMode()),
                   [&](const auto& write) { return write(bytes.constData(), bytes.size()); });
}

void writeReplacingFlushLater(const QString& localPath, const QByteArray& bytes)
{
    LaterFlushes& later = LaterFlushes::instance();
    if (later.takeFailed()) {   // the disk refused a flush: this write waits for its own
        writeReplacing(localPath, bytes);
        return;
    }
    testhooks::traceWritten(localPath, bytes);
    testhooks::traceSetEnded();
    replaceThrough(localPath, modeOf(localPath, newFileMode()),
                   [&](const auto& write) { return write(bytes.constData(), bytes.size()); }, false);
    later.hand(QFile::encodeName(localPath));
}

ReplacedFiles writeReplacingAll(const std::vector<FileBytes>& files)
{
    ReplacedFiles r;
    r.count = files.size();
    // one note of own changes per folder, taken before its first temporary file comes
    std::vector<std::pair<QString, OwnFolderChange>> changes;
    auto changeOf = [&](const QString& dir) -> OwnFolderChange& {
        for (auto& [d, c] : changes)
            if (d == dir)
                return c;
        return changes.emplace_back(dir, OwnFolderChange(dir)).second;
    };
    std::vector<std::unique_ptr<TempFile>> temps;
    temps.reserve(files.size());
    auto failAt = [&](size_t k, const Error& e) {
        r.count = k;
        r.error = e.number;
    };
    // every file written to its temporary file, then every one flushed, then renamed in order: a
    // file that fails leaves those before it replaced, itself and those after it as they were
    for (size_t k = 0; k < files.size(); ++k) {
        const FileBytes& f = files[k];
        testhooks::traceWritten(f.localPath, f.bytes);
        try {
            const qsizetype slash = f.localPath.lastIndexOf(QLatin1Char('/'));
            if (slash > 0)
                changeOf(f.localPath.left(slash));
            temps.push_back(std::make_unique<TempFile>(QFile::encodeName(f.localPath),
                                                       modeOf(f.localPath, newFileMode())));
            if (!temps.back()->write(f.bytes.constData(), f.bytes.size()) || testhooks::writeFails(f.localPath))
                throw Error(ErrDeviceIO);
        } catch (const Error& e) {
            failAt(k, e);
            break;
        }
    }
    testhooks::traceSetEnded();
    for (size_t k = 0; k < r.count; ++k) {
        try {
            temps[k]->flush();
        } catch (const Error& e) {
            failAt(k, e);
            break;
        }
    }
    testhooks::beforeRenames();
    for (size_t k = 0; k < r.count; ++k) {
        try {
            temps[k]->rename();
        } catch (const Error& e) {
            failAt(k, e);
            break;
        }
        const QString& path = files[k].localPath;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            changeOf(path.left(slash)).added(path.mid(slash + 1));
    }
    temps.clear();   // the temporary files not renamed go before the folders' notes are told
    return r;
}

void copyReplacing(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(ErrPermission);
    // the copy keeps the source's permissions, and stays writable for its owner
    const mode_t mode = modeOf(from, newFileMode()) | S_IRUSR | S_IWUSR;
    replaceThrough(to, mode, [&](const auto& write) {
        char buf[65536];
        for (;;) {
            const qint64 n = in.read(buf, sizeof buf);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (!write(buf, n))
                return false;
        }
    });
}

void removeLeftoversIn(const QString& localFolder)
{
    const QStringList names = QDir(localFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (IsTempLeftover(n))
            QFile::remove(localFolder + QLatin1Char('/') + n);
    detail::folderChanged(localFolder);
}

}  // namespace detail

bool WaitForLaterFlushes() { return LaterFlushes::instance().wait(); }

namespace testhooks {
void setLaterFlushesHeld(bool on) { LaterFlushes::instance().hold(on); }
int laterFlushedFiles() { return LaterFlushes::instance().flushedFiles(); }
namespace {
std::atomic<FileTrace*> g_trace{nullptr};
std::mutex g_traceWrites;
}
FileTrace* setFileTrace(FileTrace* trace) { return g_trace.exchange(trace); }
FileTrace* fileTrace() { return g_trace.load(std::memory_order_acquire); }
namespace {
std::mutex g_failingMutex;
QString g_failing;
}
QString setFailingWrite(const QString& localPath)
{
    const std::lock_guard lock(g_failingMutex);
    return std::exchange(g_failing, localPath);
}
namespace {
std::atomic<void (*)()> g_beforeRenames{nullptr};
}
void (*setBeforeRenames(void (*run)()))() { return g_beforeRenames.exchange(run); }
void beforeRenames()
{
    if (void (*run)() = g_beforeRenames.load())
        run();
}
bool writeFails(const QString& localPath)
{
    const std::lock_guard lock(g_failingMutex);
    return !g_failing.isEmpty() && g_failing == localPath;
}
void traceWritten(const QString& localPath, const QByteArray& bytes)
{
    if (FileTrace* t = fileTrace()) {
        const std::lock_guard lock(g_traceWrites);
        t->written(localPath, bytes);
    }
}
void traceSetEnded()
{
    if (FileTrace* t = fileTrace()) {
        const std::lock_guard lock(g_traceWrites);
        t->setEnded();
    }
}
}  // namespace testhooks

}  // namespace vb
