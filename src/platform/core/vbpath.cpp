/*
 * Carries out VB file operations given with Windows paths on a folder tree of this machine. parse
 * checks the text and splits it into a WinPath, resolve turns that into a local path by matching
 * existing names in any case, and the public functions then act on that path through Qt or POSIX
 * calls. Operations report failure by throwing vb::Error, while the yes/no queries turn a bad path
 * into false. Functions here that create, remove or rename entries also tell the folder-change
 * calls in detail.
 */
#include "platform/core/vbpath.h"
#include "platform/core/folder_listing.h"
#include "platform/core/file_commits.h"
#include "platform/core/folder_names.h"

#include "platform/core/replace_file.h"
#include "platform/core/vb_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

// Empty means no override. It has no lock, so a change must not overlap path calls on other
// threads.
QString g_root;

// Empty parts mean the drive itself, which RmDir and DeleteFolder refuse.
struct WinPath {
    QChar drive;          // upper case
    QStringList parts;    // components, none empty, no "." or ".."
    bool trailingSep = false;
};

bool isSep(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Separators never get here because parse has split at them. A colon does when it follows the
// drive's own, as in "C:\a:b", and is refused.
void checkName(const QString& part, bool allowWildcards)
{
    for (QChar c : part) {
        switch (c.unicode()) {
        case '<': case '>': case ':': case '"': case '|':
            throw Error(ErrBadFileName);
        case '*': case '?':
            if (!allowWildcards)
                throw Error(ErrBadFileName);
            break;
        default:
            if (c.unicode() < 0x20)
                throw Error(ErrBadFileName);
        }
    }
}

// The drive letter is required, and "C:a" gives the same result as "C:\a" since there is no
// current folder per drive. For example "c:\a\.\b. " becomes drive C with parts "a" and "b": the
// lone dot is skipped and the trailing blank and dot are cut.
WinPath parse(const QString& win, bool wildcardLast = false)
{
    if (win.size() < 2 || win[1] != QLatin1Char(':') || win[0].unicode() > 0x7F || !win[0].isLetter())
        throw Error(ErrBadFileName);
    WinPath p;
    p.drive = win[0].toUpper();
    const QStringView rest = QStringView(win).sliced(2);
    p.trailingSep = !rest.isEmpty() && isSep(rest.back());
    auto take = [&](QStringView cur) {
        if (cur.isEmpty() || cur == QLatin1String("."))
            return;
        if (cur.count(QLatin1Char('.')) == cur.size())  // "..", "..."
            throw Error(ErrBadFileName);
        // Windows drops trailing blanks and dots of a name
        while (cur.endsWith(QLatin1Char(' ')) || cur.endsWith(QLatin1Char('.')))
            cur.chop(1);
        // A component such as ". ." passes the all-dots test above but is trimmed to nothing.
        if (cur.isEmpty())
            throw Error(ErrBadFileName);
        p.parts << cur.toString();
    };
    p.parts.reserve(8);
    qsizetype start = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (isSep(rest[i])) {
            take(rest.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The last component has no separator after it. When the path ends in one, this slice is empty
    // and take ignores it.
    take(rest.sliced(start));
    // Wildcards pass only in the last component of a pattern, and not when a separator follows:
    // "C:\a\*" is accepted, "C:\*\b" and "C:\*\" throw.
    for (qsizetype i = 0; i < p.parts.size(); ++i)
        checkName(p.parts[i], wildcardLast && i == p.parts.size() - 1 && !p.trailingSep);
    return p;
}

using detail::findEntry;

// The path is meant for use even when found is false: CreateDrive makes the folder at exactly this
// place.
QString driveFolder(QChar drive, bool& found)
{
    return QDir::cleanPath(driveRoot()) + QLatin1Char('/') + findEntry(QDir::cleanPath(driveRoot()), QString(drive), found);
}

// What resolve found at the path it gives.
struct Found {
    // When there is set without stated, the caller has to query the path itself, as isKind does.
    bool there = false;   // in its own case or another
    bool stated = false;  // in its own case: st holds what it is
    struct stat st {};
};

// Maps the first count components, trying the cheapest lookup first: a stat of the path as typed,
// then a search for the last name alone in its folder as typed, then a walk from the drive down.
// With a folder "data" on disk, "C:\Data\x.txt" fails the first two and is matched by the walk. A
// path that does not exist is still returned, so that callers can create something there.
QString resolve(const WinPath& p, qsizetype count, Found* out = nullptr)
{
    Found scratch;
    Found& f = out ? *out : scratch;
    // most paths name what is there in its own case, or something new in a folder that is
    const QString root = QDir::cleanPath(driveRoot());
    // Ends up as the folder that holds the last component, or as the drive folder when count is 0.
    QString exact = root + QLatin1Char('/') + p.drive;
    for (qsizetype i = 0; i + 1 < count; ++i)
        exact += QLatin1Char('/') + p.parts[i];
    const QString whole = count > 0 ? exact + QLatin1Char('/') + p.parts[count - 1] : QString();
    // a file still being committed, or a folder holding one, is looked up once it is on disk
    detail::waitForCommitOf(count > 0 ? whole : exact);
    if (count > 0) {
        // stat follows links, so a link whose target is gone fails here and goes on to the lookup
        // by name.
        if (::stat(QFile::encodeName(whole).constData(), &f.st) == 0) {
            f.there = f.stated = true;
            return whole;
        }
        detail::FolderStamp stamp;
        if (detail::folderStamp(QFile::encodeName(exact), stamp))
            return exact + QLatin1Char('/') + detail::findAlike(exact, p.parts[count - 1], stamp, f.there);
    }
    bool found = false;
    QString path = driveFolder(p.drive, found);
    for (qsizetype i = 0; i < count; ++i) {
        // After the first missing component nothing below it can exist, so the rest is appended as
        // typed.
        if (found)
            path += QLatin1Char('/') + findEntry(path, p.parts[i], found);
        else
            path += QLatin1Char('/') + p.parts[i];
    }
    f.there = found;
    return path;
}

QString resolve(const WinPath& p, Found* out = nullptr)
{
    return resolve(p, p.parts.size(), out);
}

// FileExists / DirExists: the kind of file a Windows path names, as QFileInfo tells it.
bool isKind(const QString& winPath, mode_t kind)
{
    // parse throws on a malformed path; the question "does it exist" answers false instead.
    try {
        Found f;
        const QString path = resolve(parse(winPath), &f);
        if (!f.there)
            return false;
        // The stat made by resolve answers without a second one. It is filled only when the typed
        // case matched; otherwise QFileInfo is asked.
        if (f.stated)
            return (f.st.st_mode & S_IFMT) == kind;
        return kind == S_IFDIR ? QFileInfo(path).isDir() : QFileInfo(path).isFile();
    } catch (const Error&) {
        return false;
    }
}

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// "*" any run, "?" one character, others in any case. Greedy with one point to
// return to: only the last "*" ever takes one more character, so a match costs
// at most the name's length times the pattern's, never an exponential search.
bool wildMatch(QStringView pat, QStringView s)
{
    qsizetype pi = 0, si = 0;
    // starP is the last "*" seen, -1 for none; starS is where the text after its run begins.
    qsizetype starP = -1, starS = 0;
    while (si < s.size()) {
        if (pi < pat.size() && pat[pi] == QLatin1Char('*')) {
            starP = pi++;
            starS = si;
        } else if (pi < pat.size() && (pat[pi] == QLatin1Char('?') || sameLetter(pat[pi], s[si]))) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            // Lets the last "*" take one more character and retries behind it. With "*ab" on
            // "aab", "a" matches, "b" fails on the second "a", so the star takes the first "a" and
            // "ab" then matches.
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "a*" matches "a"; any other pattern character left
    // over means no match.
    while (pi < pat.size() && pat[pi] == QLatin1Char('*'))
        ++pi;
    return pi == pat.size();
}

// "*.*" finds "README" by the second rule: the name has no dot, so the pattern is tried again as
// "*".
bool matches(const QString& pattern, const QString& name)
{
    if (wildMatch(pattern, name))
        return true;
    // "name.*" also matches "name" without extension, as on Windows
    if (pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return wildMatch(QStringView(pattern).chopped(2), name);
    return false;
}

bool nameLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case get a fixed order, "A.txt" before "a.txt", instead of
    // counting as equal.
    return c != 0 ? c < 0 : a < b;
}

void sortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), nameLess);
}

// Folder and name pattern of a Dir/Kill pattern.
struct Pattern {
    QString folder;  // mapped
    QString name;    // last component, may hold wildcards
    bool folderFound = false;
};

// "C:\a\*.txt" gives folder C:\a and name "*.txt"; "C:\a\" gives the same folder and "*"; "C:\a"
// gives the drive's folder and the name "a". A bad path throws; a missing folder only leaves
// folderFound false.
Pattern splitPattern(const QString& winPattern)
{
    const WinPath p = parse(winPattern, true);
    Pattern r;
    WinPath folder = p;
    if (p.trailingSep || p.parts.isEmpty()) {
        r.name = QStringLiteral("*");
    } else {
        r.name = folder.parts.takeLast();
    }
    r.folder = resolve(folder);
    r.folderFound = QFileInfo(r.folder).isDir();
    return r;
}

}  // namespace

QString driveRoot()
{
    if (!g_root.isEmpty())
        return g_root;
    const QString env = qEnvironmentVariable("FRAMEQS_DRIVES");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.local/share/frameqs/drives");
}

QString setDriveRoot(const QString& root)
{
    return std::exchange(g_root, root);
}

QString mapPath(const QString& winPath)
{
    return resolve(parse(winPath));
}

QString localPath(const QString& winPath)
{
    return mapPath(winPath);
}

// Works on the text of absolute, cleaned paths and does not resolve links. With the root at
// /r/drives, /r/drives/d/data becomes "D:\data".
QString WindowsPath(const QString& local)
{
    if (local.isEmpty())
        return QString();
    const QString root = QDir::cleanPath(QFileInfo(driveRoot()).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    // The added slash keeps /r/drives2 from passing as part of /r/drives; the root itself lies on
    // no drive and gives "".
    if (!path.startsWith(root + QLatin1Char('/')))
        return QString();
    const QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts[0].size() != 1 || parts[0][0].unicode() > 0x7F || !parts[0][0].isLetter())
        return QString();
    QString win = parts[0].toUpper() + QLatin1Char(':');
    for (qsizetype i = 1; i < parts.size(); ++i)
        win += QLatin1Char('\\') + parts[i];
    if (parts.size() == 1)
        win += QLatin1Char('\\');
    return win;
}

void CreateDrive(QChar letter)
{
    if (letter.unicode() > 0x7F || !letter.isLetter())
        throw Error(ErrBadFileName);
    bool found = false;
    const QString path = driveFolder(letter.toUpper(), found);
    if (found)
        return;
    const bool made = QDir().mkpath(path);
    // Reported before the throw, since mkpath can fail after it has already made some of the
    // folders.
    detail::parentChanged(path);
    if (!made)
        throw Error(ErrPathAccess);
}

bool FileExists(const QString& winPath)
{
    return isKind(winPath, S_IFREG);
}

bool DirExists(const QString& winPath)
{
    return isKind(winPath, S_IFDIR);
}

QStringList Dir(const QString& winPattern, int attr)
{
    const Pattern p = splitPattern(winPattern);
    QStringList out;
    if (!p.folderFound)
        return out;
    // vbDirectory adds folders to the files rather than replacing them. Hidden and System bring in
    // dot files and, on Unix, special files.
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (attr & vbDirectory)
        filters |= QDir::Dirs;
    const QStringList entries = QDir(p.folder).entryList(filters);
    for (const QString& e : entries)
        if (matches(p.name, e) && !IsTempLeftover(e))
            out << e;
    sortNames(out);
    return out;
}

namespace {

// Whether `name`, put after a folder in a Windows path, names that entry itself: no blank or
// dot at its end, nothing a path refuses or splits at.
bool plainName(const QString& name)
{
    // Such names change meaning once inside a path: parse would trim "a." to "a" and so speak of
    // another entry.
    if (name.isEmpty() || name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"|*?\\/").contains(c))
            return false;
    return true;
}

}  // namespace

namespace {
// Counts calls at entry, so a call that finds no folder or throws is counted as well.
std::atomic<int> g_listFolderCalls{0};
}

int testhooks::listFolderCalls() { return g_listFolderCalls.load(); }

FolderListing ListFolder(const QString& winFolder)
{
    ++g_listFolderCalls;
    FolderListing out;
    // The added "\*" makes the whole argument the folder part. A separator already at its end does
    // no harm: "C:\a\\*" has an empty component, which parse skips.
    const Pattern p = splitPattern(winFolder + QStringLiteral("\\*"));
    if (!p.folderFound)
        return out;
    // Set only for a folder that was found, so an empty local tells a missing folder from an empty
    // one.
    out.local = p.folder;
    const QFileInfoList infos =
        QDir(p.folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    out.entries.reserve(infos.size());
    for (const QFileInfo& fi : infos) {
        const QString name = fi.fileName();
        if (IsTempLeftover(name)) {
            out.leftovers << name;
            continue;
        }
        FolderEntry e;
        e.name = name;
        // an odd name goes through the path rules as DirExists takes it
        e.isDir = plainName(name) ? fi.isDir() : DirExists(winFolder + QLatin1Char('\\') + name);
        e.isLink = fi.isSymLink();
        out.entries << e;
    }
    std::sort(out.entries.begin(), out.entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return nameLess(a.name, b.name); });
    return out;
}

void MkDir(const QString& winPath)
{
    const QString path = mapPath(winPath);
    const QFileInfo fi(path);
    // Anything at the path, file or folder, gives ErrPathAccess, and this is tested before the
    // parent folder.
    if (fi.exists())
        throw Error(ErrPathAccess);
    if (!QFileInfo(fi.absolutePath()).isDir())
        throw Error(ErrPathNotFound);
    // Made before mkdir so that it spans the change; the new entry is recorded only if mkdir
    // succeeded.
    detail::OwnFolderChange change = detail::OwnFolderChange::ofParent(path);
    const bool made = QDir().mkdir(path);
    if (made)
        change.addedEntry();
    if (!made)
        throw Error(ErrPathAccess);
}

void RmDir(const QString& winPath)
{
    const WinPath p = parse(winPath);
    const QString path = resolve(p);
    if (!QFileInfo(path).isDir())
        throw Error(ErrPathNotFound);
    if (p.parts.isEmpty())
        throw Error(ErrPathAccess);
    // a folder that Dir shows empty can go, even with leftovers of an interrupted write
    detail::removeLeftoversIn(path);
    // rmdir takes only an empty folder, so a file or sub-folder still inside makes it fail and
    // ends in ErrPathAccess.
    const bool removed = QDir().rmdir(path);
    // Both reports are made even when rmdir failed, because leftovers may already have been
    // removed from the folder.
    detail::folderChanged(path, true);
    detail::parentChanged(path);
    if (!removed)
        throw Error(ErrPathAccess);
}

void Kill(const QString& winPattern)
{
    const Pattern p = splitPattern(winPattern);
    if (!p.folderFound)
        throw Error(ErrPathNotFound);
    // Folders are not listed, so a pattern that matches only a folder ends in ErrFileNotFound.
    const QStringList entries =
        QDir(p.folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList hits;
    for (const QString& e : entries)
        if (matches(p.name, e) && !IsTempLeftover(e))
            hits << e;
    if (hits.isEmpty())
        throw Error(ErrFileNotFound);
    bool removed = true;
    {
        detail::OwnFolderChange change(p.folder);
        for (const QString& e : hits) {
            // The assignment is intended. The first failure ends the loop; files deleted before it
            // stay deleted, and the error is thrown once the change object is gone.
            if (!(removed = QFile::remove(p.folder + QLatin1Char('/') + e)))
                break;
            change.removed(e);
        }
    }
    if (!removed)
        throw Error(ErrPathAccess);
}

void FileCopy(const QString& src, const QString& dst)
{
    const QString from = mapPath(src);
    const QString to = mapPath(dst);
    if (!QFileInfo(from).isFile())
        throw Error(ErrFileNotFound);
    const QFileInfo toInfo(to);
    if (!QFileInfo(toInfo.absolutePath()).isDir())
        throw Error(ErrPathNotFound);
    if (toInfo.isDir())
        throw Error(ErrPathAccess);
    detail::copyReplacing(from, to);
}

void Name(const QString& oldWin, const QString& newWin)
{
    const QString from = mapPath(oldWin);
    const WinPath np = parse(newWin);
    QString to = resolve(np);
    if (!QFileInfo::exists(from))
        throw Error(ErrFileNotFound);
    // resolve ignores case, so renaming a.txt to A.TXT leads back to the existing a.txt. The
    // target is then rebuilt with the name as typed; if that is still the same, nothing is left to
    // do.
    if (to == from) {
        // only the case of the name may change
        if (np.parts.isEmpty())
            return;
        to = QFileInfo(from).absolutePath() + QLatin1Char('/') + np.parts.last();
        if (to == from)
            return;
    } else if (QFileInfo::exists(to)) {
        // rename would replace an existing file without asking, so this test has to come before
        // it.
        throw Error(ErrFileExists);
    }
    if (!QFileInfo(QFileInfo(to).absolutePath()).isDir())
        throw Error(ErrPathNotFound);
    // Reached when the new name is a drive that does not exist: a rename must not create one.
    if (np.parts.isEmpty())
        throw Error(ErrPathAccess);
    bool renamed = false;
    {
        detail::OwnFolderChange fromChange = detail::OwnFolderChange::ofParent(from);
        const bool sameFolder = QFileInfo(from).absolutePath() == QFileInfo(to).absolutePath();
        std::optional<detail::OwnFolderChange> toChange;
        // Within one folder a single change object records both the removal and the addition; a
        // move between folders needs one for each.
        if (!sameFolder)
            toChange.emplace(detail::OwnFolderChange::ofParent(to));
        // rename cannot cross file systems; such a move fails and ends in ErrPathAccess.
        renamed = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        if (renamed) {
            fromChange.removedEntry();
            if (toChange)
                toChange->addedEntry();
            else
                fromChange.added(QFileInfo(to).fileName());
        }
    }
    // The old path may have been a folder, so what is known of it no longer holds.
    detail::folderChanged(from, true);
    if (!renamed)
        throw Error(ErrPathAccess);
}

void DeleteFolder(const QString& winPath)
{
    const WinPath p = parse(winPath);
    const QString path = resolve(p);
    if (!QFileInfo(path).isDir())
        throw Error(ErrPathNotFound);
    if (p.parts.isEmpty())
        throw Error(ErrPathAccess);
    // read-only contents go too; links are removed, never followed
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // On POSIX, deleting an entry takes write and search rights on its folder, not on the entry.
    // The iterator yields only what is inside, so the top folder gets its rights here.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        // Setting permissions follows a link and would change a folder outside the tree, so links
        // are skipped.
        if (fi.isDir() && !fi.isSymLink())
            QFile::setPermissions(fi.filePath(), fi.permissions() | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    }
    const bool removed = QDir(path).removeRecursively();
    // Reported on failure too, as part of the tree may already be gone.
    detail::folderChanged(path, true);
    detail::parentChanged(path);
    if (!removed)
        throw Error(ErrPermission);
}

void CopyFolderFiles(const QString& src, const QString& dst, bool overwrite)
{
    const QString from = mapPath(src);
    const QString to = mapPath(dst);
    if (!QFileInfo(from).isDir() || !QFileInfo(to).isDir())
        throw Error(ErrPathNotFound);
    QStringList files =
        QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    files.removeIf([](const QString& f) { return IsTempLeftover(f); });
    // Runs parallel to files: targets[i] is the name to write for files[i]. Where the destination
    // already has that name in another case, the existing entry is the one replaced.
    QStringList targets;
    for (const QString& f : files) {
        bool found = false;
        targets << findEntry(to, f, found);
        if (found && !overwrite)
            throw Error(ErrFileExists);
        if (found && QFileInfo(to + QLatin1Char('/') + targets.last()).isDir())
            throw Error(ErrPathAccess);
    }
    // Starts only after every target has passed the tests above. A copy that fails midway leaves
    // the earlier ones in place.
    for (qsizetype i = 0; i < files.size(); ++i)
        detail::copyReplacing(from + QLatin1Char('/') + files[i], to + QLatin1Char('/') + targets[i]);
}

int GetDriveType(QChar letter)
{
    // Answers "no such drive" for a character that is no letter, where CreateDrive throws.
    if (letter.unicode() > 0x7F || !letter.isLetter())
        return DRIVE_NO_ROOT_DIR;
    bool found = false;
    const QString path = driveFolder(letter.toUpper(), found);
    return found && QFileInfo(path).isDir() ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
}

QDateTime FileDateTime(const QString& winPath)
{
    const QFileInfo fi(mapPath(winPath));
    // Folders have a date too, so existence is enough here, while FileLen insists on a plain file.
    if (!fi.exists())
        throw Error(ErrFileNotFound);
    return fi.lastModified();
}

qint64 FileLen(const QString& winPath)
{
    const QFileInfo fi(mapPath(winPath));
    if (!fi.isFile())
        throw Error(ErrFileNotFound);
    return fi.size();
}

namespace {
std::mutex g_unreadableMutex;
// Holds a local path, compared after mapping, so any Windows spelling of the file is caught.
QString g_unreadable;
}  // namespace

bool FileBytes_Read(const QString& winPath, QByteArray& out)
{
    // Cleared first, so that the early returns below leave out empty.
    out.clear();
    QString path;
    try {
        path = mapPath(winPath);
    } catch (const Error&) {
        return false;
    }
    {
        // The lock covers only the comparison, so reads of files do not wait for one another.
        const std::lock_guard lock(g_unreadableMutex);
        if (!g_unreadable.isEmpty() && g_unreadable == path)
            return false;
    }
    if (!QFileInfo(path).isFile())
        return false;   // a folder, a pipe (whose opening would wait for a writer) or nothing
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.readAll();
    // readAll returns what it got before an error, so the error is checked afterwards and partial
    // bytes are dropped.
    if (f.error() != QFileDevice::NoError) {
        out.clear();
        return false;
    }
    return true;
}

namespace testhooks {
QString setUnreadableFile(const QString& localPath)
{
    const std::lock_guard lock(g_unreadableMutex);
    return std::exchange(g_unreadable, localPath);
}
}  // namespace testhooks

}  // namespace vb
