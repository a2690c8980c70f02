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
#include <cstdio>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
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

mode_t newFileMode()
{
    return 0666 & ~processUmask();
}

// An open file descriptor closed when it goes.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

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

// Writes through a named temporary file beside `to` (created exclusively, written, flushed to
// the disk) and renames it over `to`; a failure removes the temporary file and leaves `to` as
// it was. `fill(write)` gives the content through write(data, size), false on a failure.
template <class Fill>
void replaceThrough(const QString& to, mode_t mode, Fill fill)
{
    // the temporary file comes and goes, and the target may be new
    detail::OwnFolderChange change = detail::OwnFolderChange::ofParent(to);
    const QByteArray target = QFile::encodeName(to);
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    const QByteArray prefix = QFile::encodeName(kPrefix), suffix = QFile::encodeName(kSuffix);
    QByteArray tmpName;
    Fd out;
    for (int attempt = 0; attempt < 100 && out.fd < 0; ++attempt) {
        tmpName = folder + prefix + tempLetters() + suffix;
        out.fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (out.fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (out.fd < 0)
        throw Error(ErrPermission);
    struct Removed {
        const QByteArray& name;
        bool keep = false;
        ~Removed()
        {
            if (!keep)
                ::unlink(name.constData());
        }
    } removed{tmpName};
    if (!fill([&](const char* data, qint64 n) { return writeAll(out.fd, data, n); }))
        throw Error(ErrDeviceIO);
    // the umask may have taken bits the replaced file had
    if ((mode & ~processUmask()) != mode)
        ::fchmod(out.fd, mode);
    if (::fsync(out.fd) != 0)
        throw Error(ErrDeviceIO);
    const int fd = std::exchange(out.fd, -1);
    if (::close(fd) != 0)
        throw Error(ErrDeviceIO);
    if (std::rename(tmpName.constData(), target.constData()) != 0)
        throw Error(ErrPathAccess);
    removed.keep = true;
    change.addedEntry();
}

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

// Removes those of the named files of a local folder last written before `before`.
int removeOld(const QString& folder, const QStringList& names, const QDateTime& before)
{
    int removed = 0;
    for (const QString& n : names) {
        const QFileInfo fi(folder + QLatin1Char('/') + n);
        if (fi.isSymLink() || fi.isDir() || !fi.exists() || fi.lastModified().toUTC() > before)
            continue;
        if (QFile::remove(fi.filePath()))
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
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSecs);
    int removed = removeOld(listing.local, listing.leftovers, before);
    for (const FolderEntry& e : listing.entries) {
        if (!e.isDir || e.isLink)
            continue;
        const QString sub = listing.local + QLatin1Char('/') + e.name;
        removed += removeOld(sub, leftoverNames(sub), before);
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
    if (testhooks::FileTrace* t = testhooks::fileTrace())
        t->written(localPath, bytes);
    replaceThrough(localPath, modeOf(localPath, newFileMode()),
                   [&](const auto& write) { return write(bytes.constData(), bytes.size()); });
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

namespace testhooks {
namespace {
FileTrace* g_trace = nullptr;
}
FileTrace* setFileTrace(FileTrace* trace) { return std::exchange(g_trace, trace); }
FileTrace* fileTrace() { return g_trace; }
}  // namespace testhooks

}  // namespace vb
