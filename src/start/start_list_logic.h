#pragma once
// What the job list's buttons do to the jobs, without a window: start-up,
// opening a row, copying, deleting and renaming jobs, choosing a data folder.
// The start window asks the user and shows the results; these do the work on
// the job context, the job lists and the data folder.
#include "start/start_jobs.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <functional>

namespace start {

// ---- start-up ----
// The data root as the start-up takes it: the data folder with one leading
// "\" and no trailing one (the default when empty), the data drive (the program
// drive, else the current drive, when empty); a root that names no place on
// this machine falls back to both defaults. Sets DataDrive and DataFolder.
void takeDataRoot();
// Reads the data root, brings old-layout folders into the present layout and
// scans the data folder (driveKinds: the kinds recorded by the window's load).
ScanResult startUpScan(const QStringList& driveKinds);

// ---- opening a job ----
enum class OpenResult { Board, Resume, Failed };
// Opens the job of list row `row` (topRow: the list's first visible row):
// clears the job context, takes the job number, folder and list place, reads
// the title file and the resume marker. Resume when the job was suspended.
OpenResult openJobRow(int row, int topRow);

// ---- copying ----
struct CopyEntry {
    QString folder;   // job folder name "d8e_nnn_name"
    QString date;     // the row's estimation date, at most 20 characters shown
    QString jobName() const { return folderJobName(folder); }
};
// The jobs of rows first..last (either order) of the data folder; empty when
// a row of the range has no job. The caller limits the range to kMaxCopyJobs.
QVector<CopyEntry> copyEntries(int first, int last);

// What the copy asks and tells on the way.
struct CopyHooks {
    // Job number n already has a folder; true to go on with the next job.
    std::function<bool(int n)> taken;
    // The copy would go past the last job number (n is the first number beyond).
    std::function<void(int n)> pastEnd;
    // Copying into job number n failed; nothing of it is left.
    std::function<void(int n, const QString& error)> failed;
    // Entry k of count has been handled.
    std::function<void(int k, int count)> progress;
};
// Copies the entries from srcDrive & srcFolder to the job numbers target,
// target + 1, ... of the open data folder (DataDrive & DataFolder); a number
// that has a folder is skipped. Stops at the first failure, past the last job
// number, or when `taken` says so.
void copyJobsTo(int target, const QVector<CopyEntry>& entries, const QString& srcDrive, const QString& srcFolder,
                const CopyHooks& hooks);
// Number of dots the copying prompt shows after entry k of count (18 at the end).
int copyProgressDots(int k, int count);

// ---- deleting ----
// "№001[d8e_001_a] のデータを削除します。" for one row, the range form for several.
QString deleteQuestion(int first, int last, const QMap<int, QString>& folders);

struct RowDelete {
    bool ok = true;           // the job is gone (or the row had none)
    bool stillThere = false;  // on failure: the job is still in the data folder
    QString error;
};
// Deletes the job folder of row `row` (none when folder is empty) and clears
// its list entries, SinkouStep and ZuScale. A job that cannot be removed keeps
// its entries.
RowDelete deleteJobRow(int row, const QString& folder);
QString deleteFailureText(int row, const QString& folder, const RowDelete& r);

// ---- renaming ----
// Gives the open job the cleaned name: its folder (when it exists under
// another name) takes the new name, KojiFolder follows, and the job list entry
// of the job number too. KojiMei itself is the caller's.
OpResult renameOpenJob(const QString& cleanedName);

// ---- title file ----
// What to tell the user when the open job's title file cannot be written
// (error: what the system said).
QString titleWriteFailureText(const QString& error);

// ---- data folder ----
struct DataRootChoice {
    bool driveRoot = false;   // a drive root was chosen: refused
    QString drive;            // "D:"
    QString folder;           // "\Data", at most 128 characters, no trailing "\"
};
// A path chosen in the folder browser, as the new data root.
DataRootChoice dataRootOf(const QString& chosen);

} // namespace start
