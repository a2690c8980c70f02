#pragma once
// Files replaced whole: the new content goes to a temporary file in the target's
// folder, which is renamed over the target, so an interruption never leaves a
// half-written file. Where the file system cannot create unnamed temporary files
// (vfat, exFAT, network drives) an interruption leaves a named one behind; those
// names are recognisable (IsTempLeftover in vbpath.h), listings skip them and the
// data-folder scan removes them (RemoveTempLeftovers).
#include <QByteArray>
#include <QString>

namespace vb {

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
