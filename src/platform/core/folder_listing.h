#pragma once
// A folder listed once, for work that would otherwise list it and look up each name again.
#include <QList>
#include <QString>
#include <QStringList>

namespace vb {

// The names Dir(winFolder & "\*", vbDirectory) gives, in its order, each with what
// DirExists(winFolder & "\" & name) answers, and the temporary files Dir leaves out.
// `local` is the folder on this machine, "" (and nothing listed) when it is missing.
struct FolderEntry {
    QString name;
    bool isDir = false;
    bool isLink = false;   // a symbolic link
};
struct FolderListing {
    QString local;
    QList<FolderEntry> entries;
    QStringList leftovers;
};
// A bad path → vb::Error 52.
FolderListing ListFolder(const QString& winFolder);

// RemoveTempLeftovers (vbpath.h) for a folder already listed: its own temporary files and those
// of its sub-folders, one level down where files are written, links not followed; the
// sub-folders are read for their names only.
int RemoveTempLeftovers(const FolderListing& listing);

namespace testhooks {
// How many times ListFolder has listed a folder so far.
int listFolderCalls();
}

} // namespace vb
