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
#include <QTemporaryFile>

#include <cstdio>
#include <utility>
#include <dirent.h>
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

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes through a temporary file beside `to` and renames it over `to`.
template <class Fill>
void replaceThrough(const QString& to, mode_t mode, Fill fill)
{
    // the temporary file comes and goes, and the target may be new, whatever happens
    struct Changed {
        const QString& path;
        ~Changed() { detail::parentChanged(path); }
    } changed{to};
    QTemporaryFile tmp(detail::tempFileTemplate(QFileInfo(to).absolutePath()));
    if (!tmp.open())
        throw Error(ErrPermission);
    fill(tmp);
    if (!tmp.flush() || ::fsync(tmp.handle()) != 0)
        throw Error(ErrDeviceIO);
    ::fchmod(tmp.handle(), mode);
    // fileName() gives an unnamed file its name in the folder
    const QByteArray from = QFile::encodeName(tmp.fileName());
    if (std::rename(from.constData(), QFile::encodeName(to).constData()) != 0)
        throw Error(ErrPathAccess);
    tmp.setAutoRemove(false);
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
    replaceThrough(localPath, modeOf(localPath, newFileMode()), [&](QTemporaryFile& tmp) {
        if (tmp.write(bytes) != bytes.size())
            throw Error(ErrDeviceIO);
    });
}

void copyReplacing(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(ErrPermission);
    // the copy keeps the source's permissions, and stays writable for its owner
    const mode_t mode = modeOf(from, newFileMode()) | S_IRUSR | S_IWUSR;
    replaceThrough(to, mode, [&](QTemporaryFile& tmp) {
        char buf[65536];
        for (;;) {
            const qint64 n = in.read(buf, sizeof buf);
            if (n < 0)
                throw Error(ErrDeviceIO);
            if (n == 0)
                break;
            if (tmp.write(buf, n) != n)
                throw Error(ErrDeviceIO);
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
