#pragma once
// Names in the folders of this machine, found in any case from a listing kept per folder. Where
// the folder can be watched (Linux, local file systems), its change events keep the listing
// current. Elsewhere a kept listing is renewed when the folder's modification time (or identity)
// has changed since, when it was made too soon after the folder's last change for that time to
// show a later one, and when the file layer itself has created, renamed or removed names there.
#include <QByteArray>
#include <QString>

#include <ctime>
#include <string>
#include <vector>

namespace vb::detail {

// Which folder a local path names, and when it last changed.
struct FolderStamp {
    quint64 dev = 0, ino = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FolderStamp&) const = default;
};

// The stamp of the local folder `localDir` now; false when no folder is there.
bool folderStamp(const QByteArray& localDir, FolderStamp& s);

// The entry of the local folder `dir` named `name`: the one named exactly when there is one,
// else one named alike in any case; `name` itself, found false, when there is none (or `dir` is
// no folder). Safe from several threads at once.
QString findEntry(const QString& dir, const QString& name, bool& found);
// findEntry for a name that the folder `dir`, stamped just before, lacks in its own case.
QString findAlike(const QString& dir, const QString& name, const FolderStamp& stamp, bool& found);

// The file layer has changed names in the local folder `dir`: its kept listing goes, with
// `below` also those of the folders under it.
void folderChanged(const QString& dir, bool below = false);

// Whether a file or folder whose modification time is mtimeNs (since the epoch) changed more
// than two ticks of the file system's clock ago: a later change then shows in its times.
bool timeSettled(qint64 mtimeNs);

// A file time in nanoseconds since the epoch.
qint64 timespecNs(const timespec& t);

// folderChanged for the folder that holds the local path `path`.
void parentChanged(const QString& path);

// A change the file layer makes to the names of one local folder itself. Made before the change
// (it takes the folder's times), told the names that came and went; when it goes, a kept
// listing of the folder that nothing else has changed since is brought up to date in place and
// takes the folder's new times, else it goes and the next look-up lists the folder again. A
// watched listing needs none of this: it follows the change's events.
class OwnFolderChange {
public:
    explicit OwnFolderChange(const QString& dir);
    // The change within the folder holding the local path `path`, of that entry.
    static OwnFolderChange ofParent(const QString& path);
    ~OwnFolderChange();
    OwnFolderChange(OwnFolderChange&& other) noexcept;
    OwnFolderChange(const OwnFolderChange&) = delete;
    OwnFolderChange& operator=(const OwnFolderChange&) = delete;

    void added(const QString& name);
    void removed(const QString& name);
    // The entry of ofParent's path came (or stayed, replaced).
    void addedEntry() { added(entry_); }
    void removedEntry() { removed(entry_); }

    using Stamp = FolderStamp;

private:
    QString dir_;
    QString entry_;
    QByteArray local_;
    Stamp before_;
    bool stamped_ = false;
    int wd_ = -1;   // the watch of the folder's kept listing when the change began
    std::vector<std::pair<std::string, bool>> changes_;   // name, added
};

}  // namespace vb::detail

namespace vb::testhooks {
// How many folders findEntry has listed so far.
int folderNameListings();
// Whether the kept listing of the local folder `localDir` follows the folder's change events.
bool folderNamesWatched(const QString& localDir);
// Whether listings kept from now on are watched where they can be (they are unless turned off);
// returns the setting it replaces.
bool setFolderWatching(bool on);
}  // namespace vb::testhooks
