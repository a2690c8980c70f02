#pragma once
// Files replaced whole: the new content goes to a temporary file in the target's
// folder, flushed to the disk and renamed over the target, so an interruption never
// leaves a half-written file. A failed write removes its temporary file; one that a
// crash leaves behind has a recognisable name (IsTempLeftover in vbpath.h) that carries
// the target's, listings skip it, the next write of that target removes it once no write
// holds it, and the data-folder scan removes it (RemoveTempLeftovers).
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace vb {

// One file to replace whole: its path on this machine and its bytes.
struct FileBytes {
    QString localPath;
    QByteArray bytes;
};

namespace detail {

// The name template (QTemporaryFile's form) of a temporary file in a folder of this machine.
QString tempFileTemplate(const QString& localFolder);

// Replaces (or creates) the file at a path of this machine with bytes; the
// permissions of a replaced file stay. vb::Error 70 when the folder cannot be
// written, 57 when writing fails.
void writeReplacing(const QString& localPath, const QByteArray& bytes);
// How a set of files was replaced: the first `count` of them; `error` (a vb::Error number, 0
// none) for the one after them, which failed.
struct ReplacedFiles {
    size_t count = 0;
    int error = 0;
};
// As writeReplacing, the file in place when it returns, but its flush to the disk (and its
// folder's) is left to a writer of its own, which takes each file once however often it was
// replaced meanwhile (WaitForLaterFlushes waits for it). After a flush that failed, the next such
// write flushes before its rename, as writeReplacing does, and reports a failure as it would.
void writeReplacingFlushLater(const QString& localPath, const QByteArray& bytes);
// Replaces a set of files in order as writeReplacing does each, the disk's waits shared: every
// temporary file is written first, then each is flushed, then each renamed. A file that fails
// leaves the files before it replaced, itself and those after it as they were, their temporary
// files removed.
ReplacedFiles writeReplacingAll(const std::vector<FileBytes>& files);
// Replaces (or creates) `to` with a copy of `from` (paths of this machine).
void copyReplacing(const QString& from, const QString& to);
// Removes the temporary files of one folder whatever their age.
void removeLeftoversIn(const QString& localFolder);

}  // namespace detail

// Waits until every flush left for later (writeReplacingFlushLater) is done: before a window
// closes, before another program is started, at the end. False when one failed since the last wait.
bool WaitForLaterFlushes();

namespace testhooks {
// While held, the flushes left for later wait (they are still done at the end).
void setLaterFlushesHeld(bool on);
// The files flushed so far by the writer of later flushes.
int laterFlushedFiles();
// A file (path of this machine) whose writing in writeReplacingAll fails as a full disk would,
// "" none; returns the one it replaces.
QString setFailingWrite(const QString& localPath);
bool writeFails(const QString& localPath);
// Run in writeReplacingAll once every temporary file is flushed, before the first rename (null
// none); returns the one it replaces.
void (*setBeforeRenames(void (*run)()))();
void beforeRenames();
}  // namespace testhooks

}  // namespace vb
