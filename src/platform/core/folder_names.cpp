#include "platform/core/folder_names.h"

#include <QFile>
#include <QHash>

#include <string>
#include <utility>
#include <vector>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace vb::detail {

namespace {

using Stamp = OwnFolderChange::Stamp;

struct Kept {
    Stamp stamp;
    bool trusted = false;             // no later change can hide behind stamp.mtimeNs
    bool complete = false;            // the folder could be read
    bool ownUpdated = false;          // brought up to date by own changes since listed
    std::vector<std::string> names;   // as the folder gives them
    std::vector<bool> ascii;          // whether names[i] is all ASCII
};

std::mutex g_mutex;
QHash<QString, Kept> g_kept;
std::atomic<int> g_listings{0};
// The folders a session visits are few; past this many the kept listings start again.
constexpr qsizetype kMaxKept = 1024;

bool stampOf(const QByteArray& path, Stamp& s)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    s = {quint64(st.st_dev), quint64(st.st_ino), timespecNs(st.st_mtim)};
    return true;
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

bool isAscii(const char* s, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

Kept listFolder(const QByteArray& path, const Stamp& stamp)
{
    ++g_listings;
    Kept k;
    k.stamp = stamp;
    k.trusted = timeSettled(stamp.mtimeNs);
    DIR* d = ::opendir(path.constData());
    if (!d) {
        k.trusted = false;
        return k;
    }
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        k.names.emplace_back(n);
        k.ascii.push_back(isAscii(n, k.names.back().size()));
    }
    ::closedir(d);
    k.complete = true;
    return k;
}

bool asciiSameNoCase(const std::string& a, const QByteArray& b)
{
    if (qsizetype(a.size()) != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[qsizetype(i)];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The listed name alike to `name` in any case (of several, always the same one); "" for none.
QString lookUp(const Kept& k, const QString& name)
{
    const QByteArray want = QFile::encodeName(name);
    const bool wantAscii = isAscii(want.constData(), size_t(want.size()));
    QString best;
    for (size_t i = 0; i < k.names.size(); ++i) {
        const std::string& n = k.names[i];
        if (wantAscii && k.ascii[i]) {
            if (!asciiSameNoCase(n, want))
                continue;
        } else if (QFile::decodeName(n.c_str()).compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString hit = QFile::decodeName(n.c_str());
        if (best.isEmpty() || nameLess(hit, best))
            best = hit;
    }
    return best;
}

bool exists(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), F_OK) == 0;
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

QString findEntry(const QString& dir, const QString& name, bool& found)
{
    found = exists(dir + QLatin1Char('/') + name);
    if (found)
        return name;
    const QByteArray local = QFile::encodeName(dir);
    Stamp stamp;
    if (!stampOf(local, stamp))
        return name;
    const std::lock_guard lock(g_mutex);
    auto it = g_kept.find(dir);
    if (it == g_kept.end() || !it->trusted || it->stamp != stamp) {
        if (it == g_kept.end() && g_kept.size() >= kMaxKept)
            g_kept.clear();
        it = g_kept.insert(dir, listFolder(local, stamp));
    }
    QString hit = lookUp(*it, name);
    // another program's change may hide behind the time an own change gave the folder
    if (hit.isEmpty() && it->ownUpdated) {
        it = g_kept.insert(dir, listFolder(local, stamp));
        hit = lookUp(*it, name);
    }
    if (hit.isEmpty())
        return name;
    found = true;
    return hit;
}

void folderChanged(const QString& dir, bool below)
{
    const std::lock_guard lock(g_mutex);
    g_kept.remove(dir);
    if (below) {
        const QString prefix = dir + QLatin1Char('/');
        g_kept.removeIf([&](const QHash<QString, Kept>::iterator& i) { return i.key().startsWith(prefix); });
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
    stamped_ = stampOf(local_, before_);
}

OwnFolderChange::OwnFolderChange(OwnFolderChange&& other) noexcept
    : dir_(std::exchange(other.dir_, QString())), entry_(std::move(other.entry_)), local_(std::move(other.local_)),
      before_(other.before_), stamped_(other.stamped_), changes_(std::move(other.changes_))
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
    const bool stamped = stamped_ && stampOf(local_, after);
    const std::lock_guard lock(g_mutex);
    const auto it = g_kept.find(dir_);
    if (it == g_kept.end())
        return;
    // a listing another change may have passed by is listed again
    if (!stamped || !it->complete || it->stamp != before_) {
        g_kept.erase(it);
        return;
    }
    for (const auto& [name, added] : changes_) {
        const auto at = std::find(it->names.begin(), it->names.end(), name);
        if (added && at == it->names.end()) {
            it->names.push_back(name);
            it->ascii.push_back(isAscii(name.data(), name.size()));
        } else if (!added && at != it->names.end()) {
            it->ascii.erase(it->ascii.begin() + (at - it->names.begin()));
            it->names.erase(at);
        }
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
}  // namespace vb::testhooks
