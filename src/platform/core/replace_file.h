#pragma once
// Files replaced whole: the new content goes to a temporary file in the target's
// folder, which is renamed over the target, so an interruption never leaves a
// half-written file. Where the file system cannot create unnamed temporary files
// (vfat, exFAT, network drives) an interruption leaves a named one behind; those
// names are recognisable, listings skip them and the data-folder scan removes them.
#include <QByteArray>
#include <QString>

namespace vb {

// A temporary file name of this layer ("~frameqs-tmp-…"), also one left by an interruption.
bool IsTempLeftover(const QString& fileName);

// Removes the temporary files left in a folder and its sub-folders (a Windows path)
// that are older than a few minutes (younger ones may belong to a write still under
// way). Returns how many it removed; a missing folder removes nothing.
int RemoveTempLeftovers(const QString& winFolder);

namespace detail {

// The QTemporaryFile name template of a temporary file in a folder of this machine.
QString tempFileTemplate(const QString& localFolder);

// Replaces (or creates) the file at a path of this machine with bytes; the
// permissions of a replaced file stay. vb::Error 70 when the folder cannot be
// written, 57 when writing fails.
void writeReplacing(const QString& localPath, const QByteArray& bytes);
// Replaces (or creates) `to` with a copy of `from` (paths of this machine).
void copyReplacing(const QString& from, const QString& to);
// Removes the temporary files of one folder whatever their age.
void removeLeftoversIn(const QString& localFolder);

}  // namespace detail

}  // namespace vb
