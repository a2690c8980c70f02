#pragma once
// Names in the folders of this machine, found in any case from a listing kept per folder. A
// kept listing is renewed when the folder's modification time (or identity) has changed since,
// when it was made too soon after the folder's last change for that time to show a later one,
// and when the file layer itself has created, renamed or removed names there.
#include <QString>

namespace vb::detail {

// The entry of the local folder `dir` named `name`: the one named exactly when there is one,
// else one named alike in any case; `name` itself, found false, when there is none (or `dir` is
// no folder). Safe from several threads at once.
QString findEntry(const QString& dir, const QString& name, bool& found);

// The file layer has changed names in the local folder `dir`: its kept listing goes, with
// `below` also those of the folders under it.
void folderChanged(const QString& dir, bool below = false);

// Whether a file or folder whose modification time is mtimeNs (since the epoch) changed more
// than two ticks of the file system's clock ago: a later change then shows in its times.
bool timeSettled(qint64 mtimeNs);

// folderChanged for the folder that holds the local path `path`.
void parentChanged(const QString& path);

}  // namespace vb::detail

namespace vb::testhooks {
// How many folders findEntry has listed so far.
int folderNameListings();
}  // namespace vb::testhooks
