#include "shared/model/jobfiles/kept_reads.h"

#include "platform/core/folder_names.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"

#include <QFile>

#include <sys/stat.h>
#include <unordered_map>

namespace qrt95 {

namespace {

struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

bool stampOf(const QString& localPath, FileStamp& s)
{
    struct stat st {};
    if (::stat(QFile::encodeName(localPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    s = {st.st_dev, st.st_ino, st.st_size, vb::detail::timespecNs(st.st_mtim), vb::detail::timespecNs(st.st_ctim)};
    return true;
}

thread_local KeptReadsScope::Store* t_store = nullptr;

} // namespace

struct KeptReadsScope::Store {
    struct Entry {
        FileStamp stamp;
        std::any value;
    };
    std::unordered_map<std::string, Entry> entries;
};

KeptReadsScope::KeptReadsScope() : store_(std::make_unique<Store>()), outer_(t_store) { t_store = store_.get(); }

KeptReadsScope::~KeptReadsScope() { t_store = outer_; }

KeptReadsPause::KeptReadsPause() : paused_(t_store) { t_store = nullptr; }

KeptReadsPause::~KeptReadsPause() { t_store = paused_; }

std::any* detail::keptRead(const QString& winPath, const std::string& key, std::any*& keepIn)
{
    keepIn = nullptr;
    if (!t_store)
        return nullptr;
    QString local;
    try {
        local = vb::mapPath(winPath);
    } catch (const vb::Error&) {
        return nullptr;   // the reader says what is wrong with the path
    }
    FileStamp stamp;
    if (!stampOf(local, stamp))
        return nullptr;
    const std::string at = QFile::encodeName(local).toStdString() + '\0' + key;
    KeptReadsScope::Store::Entry& e = t_store->entries[at];
    if (e.stamp == stamp && e.value.has_value())
        return &e.value;
    e.value.reset();
    e.stamp = stamp;
    // a file changed within the clock's tick could change again unseen
    if (vb::detail::timeSettled(stamp.mtimeNs) && vb::detail::timeSettled(stamp.ctimeNs))
        keepIn = &e.value;
    return nullptr;
}

} // namespace qrt95
