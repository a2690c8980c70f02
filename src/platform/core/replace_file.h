#pragma once
// Files replaced whole: the new content goes to a temporary file in the target's
// folder, flushed to the disk and renamed over the target, so an interruption never
// leaves a half-written file. A failed write removes its temporary file; one that a
// crash leaves behind has a recognisable name (IsTempLeftover in vbpath.h), listings
// skip it and the data-folder scan removes it (RemoveTempLeftovers).
#include <QByteArray>
#include <QString>

namespace vb {

namespace detail {

// The name template (QTemporaryFile's form) of a temporary file in a folder of this machine.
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
