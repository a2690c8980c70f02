#include "platform/core/folder_names.h"
#include "platform/core/vbpath.h"

#include <QFile>
#include <QHash>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/inotify.h>
#include <sys/vfs.h>
#endif

namespace vb::detail {

namespace {

using Stamp = OwnFolderChange::Stamp;

struct Kept {
    Stamp stamp;
    bool trusted = false;             // no later change can hide behind stamp.mtimeNs
    bool complete = false;            // the folder could be read
    bool ownUpdated = false;          // brought up to date by own changes since listed
    int wd = -1;                      // watched: the folder's change events keep the names current
    std::vector<std::string> ownRemoved;   // names the layer took away, their events still to come
    // the names as the folder gives them, temporary files left out: those all ASCII by their
    // lower case, the others apart
    std::unordered_map<std::string, std::vector<std::string>> ascii;
    std::vector<std::string> other;

    void add(const std::string& name);
    void remove(const std::string& name);
};

std::mutex g_mutex;
QHash<QString, Kept> g_kept;
std::atomic<int> g_listings{0};
bool g_watching = true;
// The folders a session visits are few; past this many the kept listings start again.
constexpr qsizetype kMaxKept = 1024;

bool isAscii(const char* s, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

std::string asciiLower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

void Kept::add(const std::string& name)
{
    std::vector<std::string>& in = isAscii(name.data(), name.size()) ? ascii[asciiLower(name)] : other;
    if (std::find(in.begin(), in.end(), name) == in.end())
        in.push_back(name);
}

void Kept::remove(const std::string& name)
{
    const bool isAsciiName = isAscii(name.data(), name.size());
    const auto slot = isAsciiName ? ascii.find(asciiLower(name)) : ascii.end();
    if (isAsciiName && slot == ascii.end())
        return;
    std::vector<std::string>& in = isAsciiName ? slot->second : other;
    const auto at = std::find(in.begin(), in.end(), name);
    if (at != in.end())
        in.erase(at);
    if (isAsciiName && in.empty())
        ascii.erase(slot);
}

// The file layer's temporary files come and go with every write; listings leave them out.
bool isTempName(const char* n)
{
    return (n[0] == '~' || n[0] == '.') && IsTempLeftover(QFile::decodeName(n));
}

// Change events of watched folders (Linux inotify; elsewhere nothing is watched). A listing is
// watched from before it is read, so every later change of its names has an event, queued by the
// very call that made it (another program's too, in whatever tick of the folder's clock); each
// look-up first drains them all. The last event of a name tells its state: created or moved in,
// it is there; deleted, it is not. Events are applied as they come, own or not, so an own create
// and delete of one name, or a case variant coming as another goes, end as the folder is.
// A move away is the one event that may lie: an exchange of two names reports as two moves. So a
// name moved away drops the listing, unless the layer itself moved it (a plain rename): an own
// removal is noted after its call returned, its event already queued, and the next drain must
// meet it (else that drain drops the listing). Another program's move of such a name comes with
// a move of its own, which finds no note left. Temporary files are left out of listings and
// their events ignored. A folder gone, moved or unwatched, and an overflow, drop listings.
// All under g_mutex.
#if defined(__linux__)
constexpr qsizetype kMaxWatched = 256;   // of the per-user inotify watches, a few
int g_inotify = -2;                      // -2 not yet opened, -1 none to be had
QHash<int, QString> g_watched;           // wd → folder of its kept listing
std::vector<int> g_noted;                // watches with own removals noted

// File systems whose every change to a folder's names goes through this machine's kernel.
bool localFileSystem(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:        // ext2/3/4
    case 0x58465342:    // xfs
    case 0x9123683E:    // btrfs
    case 0x01021994:    // tmpfs
    case 0xF2F52010:    // f2fs
        return true;
    default:
        return false;
    }
}

// A watch of the open folder `fd` for the listing of `dir`, or -1.
int watchFolder(int fd, const QString& dir)
{
    if (g_inotify == -2)
        g_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (g_inotify < 0 || g_watched.size() >= kMaxWatched || !localFileSystem(fd))
        return -1;
    // through the open folder, so the watch is on the very folder read
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const int wd = ::inotify_add_watch(g_inotify, self.constData(),
                                       IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF
                                           | IN_MOVE_SELF | IN_ONLYDIR);
    if (wd < 0)
        return -1;
    if (g_watched.contains(wd))   // the same folder by another path: one listing per watch
        return -1;
    g_watched.insert(wd, dir);
    return wd;
}

void unwatch(int wd)
{
    if (wd >= 0 && g_watched.remove(wd))
        ::inotify_rm_watch(g_inotify, wd);
}

void dropWatched(int wd)
{
    const auto w = g_watched.constFind(wd);
    if (w == g_watched.cend())
        return;
    g_kept.remove(*w);
    unwatch(wd);
}

void dropAllWatched()
{
    for (auto w = g_watched.cbegin(); w != g_watched.cend(); ++w) {
        g_kept.remove(*w);
        ::inotify_rm_watch(g_inotify, w.key());
    }
    g_watched.clear();
}

void drainEvents()
{
    if (g_inotify < 0)
        return;
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = ::read(g_inotify, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        if (n <= 0) {   // the events cannot be had: nothing is watched from now on
            dropAllWatched();
            ::close(g_inotify);
            g_inotify = -1;
            return;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
            at += ssize_t(sizeof(inotify_event) + ev->len);
            if (ev->mask & IN_Q_OVERFLOW) {
                dropAllWatched();
                continue;
            }
            const auto w = g_watched.constFind(ev->wd);
            if (w == g_watched.cend())
                continue;   // a watch already dropped
            if (ev->mask & IN_IGNORED) {
                g_kept.remove(*w);
                g_watched.erase(w);
                continue;
            }
            const auto k = g_kept.find(*w);
            if (k == g_kept.end() || k->wd != ev->wd || (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))) {
                dropWatched(ev->wd);
                continue;
            }
            if (ev->len == 0 || isTempName(ev->name))
                continue;
            if (ev->mask & (IN_CREATE | IN_MOVED_TO)) {
                k->add(ev->name);
                continue;
            }
            const auto noted = std::find(k->ownRemoved.begin(), k->ownRemoved.end(), std::string_view(ev->name));
            if (noted != k->ownRemoved.end())
                k->ownRemoved.erase(noted);
            else if (ev->mask & IN_MOVED_FROM) {
                dropWatched(ev->wd);
                continue;
            }
            k->remove(ev->name);
        }
        if (n < ssize_t(sizeof buf) - ssize_t(sizeof(inotify_event) + NAME_MAX + 1))
            break;   // the queue is empty
    }
    // own removals whose events were not met
    for (const int wd : g_noted) {
        const auto w = g_watched.constFind(wd);
        if (w == g_watched.cend())
            continue;
        const auto k = g_kept.constFind(*w);
        if (k != g_kept.cend() && !k->ownRemoved.empty())
            dropWatched(wd);
    }
    g_noted.clear();
}

void noteOwnRemovals(Kept& k, const std::vector<std::pair<std::string, bool>>& changes)
{
    for (const auto& [name, added] : changes)
        if (!added && !isTempName(name.c_str()))
            k.ownRemoved.push_back(name);
    if (!k.ownRemoved.empty())
        g_noted.push_back(k.wd);
}
#else
int watchFolder(int, const QString&) { return -1; }
void unwatch(int) {}
void dropAllWatched() {}
void drainEvents() {}
void noteOwnRemovals(Kept&, const std::vector<std::pair<std::string, bool>>&) {}
#endif

void dropKept(QHash<QString, Kept>::iterator it)
{
    unwatch(it->wd);
    g_kept.erase(it);
}

// How long after a folder's last change another may still leave its modification time as it
// is: the clock tick of the file system's times, or two seconds where they are whole seconds.
qint64 tickNs(qint64 mtimeNs)
{
    if (mtimeNs % 1'000'000'000 == 0)
        return 2'000'000'000;
    static const qint64 tick = [] {
        timespec r {};
        ::clock_getres(CLOCK_REALTIME_COARSE, &r);
        return std::max<qint64>(timespecNs(r), 1'000'000);
    }();
    return tick;
}

bool nameLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

enum class Listing { Kept, WithTemporaryFiles };

// The folder `path` (`dir` in the kept listings) listed now; one to keep is also watched where it
// can be, from before it is read.
Kept listFolder(const QByteArray& path, const QString& dir, Listing what)
{
    ++g_listings;
    Kept k;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return k;
    }
    k.stamp = {quint64(st.st_dev), quint64(st.st_ino), timespecNs(st.st_mtim)};
    if (what == Listing::Kept && g_watching)
        k.wd = watchFolder(fd, dir);
    k.trusted = k.wd >= 0 || timeSettled(k.stamp.mtimeNs);
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        unwatch(std::exchange(k.wd, -1));
        k.trusted = false;
        return k;
    }
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if ((n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) || (what == Listing::Kept && isTempName(n)))
            continue;
        k.add(n);
    }
    ::closedir(d);
    k.complete = true;
    return k;
}

// The listed name alike to `name` in any case (of several, always the same one); "" for none.
QString lookUp(const Kept& k, const QString& name)
{
    const QByteArray want = QFile::encodeName(name);
    QString best;
    auto take = [&](const std::string& n) {
        const QString hit = QFile::decodeName(n.c_str());
        if (best.isEmpty() || nameLess(hit, best))
            best = hit;
    };
    auto alike = [&](const std::string& n) {
        return QFile::decodeName(n.c_str()).compare(name, Qt::CaseInsensitive) == 0;
    };
    if (isAscii(want.constData(), size_t(want.size()))) {
        // an ASCII name is alike to another only in its ASCII letters' case
        if (const auto slot = k.ascii.find(asciiLower(std::string_view(want.constData(), size_t(want.size()))));
            slot != k.ascii.end())
            for (const std::string& n : slot->second)
                take(n);
    } else {
        for (const auto& [lower, names] : k.ascii)
            for (const std::string& n : names)
                if (alike(n))
                    take(n);
    }
    for (const std::string& n : k.other)
        if (alike(n))
            take(n);
    return best;
}

bool exists(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), F_OK) == 0;
}

// The kept listing of `dir` to look a name up in, listed (again) where it is missing or may be
// behind the folder.
QHash<QString, Kept>::iterator keptListing(const QString& dir, const QByteArray& local, const Stamp& stamp)
{
    drainEvents();
    auto it = g_kept.find(dir);
    if (it != g_kept.end()) {
        const bool same = it->wd >= 0 ? it->stamp.dev == stamp.dev && it->stamp.ino == stamp.ino
                                      : it->trusted && it->stamp == stamp;
        if (same)
            return it;
        dropKept(it);
    } else if (g_kept.size() >= kMaxKept) {
        dropAllWatched();
        g_kept.clear();
    }
    return g_kept.insert(dir, listFolder(local, dir, Listing::Kept));
}

}  // namespace

qint64 timespecNs(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool timeSettled(qint64 mtimeNs)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return timespecNs(now) - mtimeNs > 2 * tickNs(mtimeNs);
}

bool folderStamp(const QByteArray& localDir, FolderStamp& s)
{
    struct stat st {};
    if (::stat(localDir.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    s = {quint64(st.st_dev), quint64(st.st_ino), timespecNs(st.st_mtim)};
    return true;
}

QString findEntry(const QString& dir, const QString& name, bool& found)
{
    found = exists(dir + QLatin1Char('/') + name);
    if (found)
        return name;
    Stamp stamp;
    if (!folderStamp(QFile::encodeName(dir), stamp))
        return name;
    return findAlike(dir, name, stamp, found);
}

QString findAlike(const QString& dir, const QString& name, const FolderStamp& stamp, bool& found)
{
    found = false;
    const QByteArray local = QFile::encodeName(dir);
    const std::lock_guard lock(g_mutex);
    QString hit;
    if (isTempName(QFile::encodeName(name).constData())) {
        hit = lookUp(listFolder(local, dir, Listing::WithTemporaryFiles), name);   // kept listings leave these out
    } else {
        auto it = keptListing(dir, local, stamp);
        hit = lookUp(*it, name);
        // unwatched, another program's change may hide behind the time an own change gave the
        // folder: a miss, or a hit that is gone, lists it again
        if (it->ownUpdated && (hit.isEmpty() || !exists(dir + QLatin1Char('/') + hit))) {
            dropKept(it);
            it = g_kept.insert(dir, listFolder(local, dir, Listing::Kept));
            hit = lookUp(*it, name);
        }
    }
    if (hit.isEmpty())
        return name;
    found = true;
    return hit;
}
void folderChanged(const QString& dir, bool below)
{
    const std::lock_guard lock(g_mutex);
    if (const auto it = g_kept.find(dir); it != g_kept.end())
        dropKept(it);
    if (below) {
        const QString prefix = dir + QLatin1Char('/');
        g_kept.removeIf([&](const QHash<QString, Kept>::iterator& i) {
            if (!i.key().startsWith(prefix))
                return false;
            unwatch(i->wd);
            return true;
        });
    }
}

void parentChanged(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        folderChanged(path.left(slash));
}

OwnFolderChange::OwnFolderChange(const QString& dir) : dir_(dir), local_(QFile::encodeName(dir))
{
    {
        // a watched listing follows the change's events
        const std::lock_guard lock(g_mutex);
        const auto it = g_kept.constFind(dir_);
        if (it != g_kept.cend() && it->wd >= 0) {
            wd_ = it->wd;
            return;
        }
    }
    stamped_ = folderStamp(local_, before_);
}

OwnFolderChange::OwnFolderChange(OwnFolderChange&& other) noexcept
    : dir_(std::exchange(other.dir_, QString())), entry_(std::move(other.entry_)), local_(std::move(other.local_)),
      before_(other.before_), stamped_(other.stamped_), wd_(other.wd_), changes_(std::move(other.changes_))
{
}

OwnFolderChange OwnFolderChange::ofParent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    OwnFolderChange c(slash > 0 ? path.left(slash) : QString());
    c.entry_ = path.mid(slash + 1);
    return c;
}

void OwnFolderChange::added(const QString& name)
{
    changes_.emplace_back(QFile::encodeName(name).toStdString(), true);
}

void OwnFolderChange::removed(const QString& name)
{
    changes_.emplace_back(QFile::encodeName(name).toStdString(), false);
}

OwnFolderChange::~OwnFolderChange()
{
    if (dir_.isEmpty())
        return;   // moved from, or no folder
    Stamp after;
    const bool stamped = stamped_ && folderStamp(local_, after);
    const std::lock_guard lock(g_mutex);
    const auto it = g_kept.find(dir_);
    if (it == g_kept.end())
        return;
    if (it->wd >= 0) {
        // a listing watched since before the change meets its events; a later one shows it
        if (it->wd == wd_)
            noteOwnRemovals(*it, changes_);
        return;
    }
    // a listing another change may have passed by is listed again
    if (!stamped || !it->complete || it->stamp != before_) {
        dropKept(it);
        return;
    }
    for (const auto& [name, added] : changes_) {
        if (added)
            it->add(name);
        else
            it->remove(name);
    }
    it->stamp = after;
    it->trusted = true;
    it->ownUpdated = true;
}

}  // namespace vb::detail

namespace vb::testhooks {
int folderNameListings()
{
    return vb::detail::g_listings.load();
}

bool setFolderWatching(bool on)
{
    const std::lock_guard lock(vb::detail::g_mutex);
    vb::detail::dropAllWatched();
    return std::exchange(vb::detail::g_watching, on);
}

bool folderNamesWatched(const QString& localDir)
{
    const std::lock_guard lock(vb::detail::g_mutex);
    const auto it = vb::detail::g_kept.constFind(localDir);
    return it != vb::detail::g_kept.cend() && it->wd >= 0;
}
}  // namespace vb::testhooks
