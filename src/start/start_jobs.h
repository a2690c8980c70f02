#pragma once
// Job folders of the data folder: data-root files, the program-drive search,
// the old-layout migration, the data-folder scan, and the copy, delete and
// rename of job folders. No windows here; the start window calls these.
#include "platform/core/folder_listing.h"

#include <QString>
#include <QStringList>
#include <QMap>
#include <cstdint>

namespace start {

// "007"
QString jobNumberText(int n);
// Program folder on the program drive: PrgDrive & "\ZURodiDoderuz\".
QString programFolder();

// ---- data root ("VuvDrv.dat", "VuvFrd.dat") ----
void VuvDrvFrd_Read();
// Throws vb::Error when a file cannot be written.
void VuvDrvFrd_Write();

// ---- program drive and drive kinds ----
// First drive letter A..Z on which "\ZURodiDoderuz\Frameqs.exe" exists, "" when none.
QString findProgramDrive();
// Sets PrgDrive while it is empty; true when it is set afterwards.
bool locateProgramDrive();
// Kind text of a GetDriveType code: "FLPdisk", "HRDdisk", "ELSdisk", "CDROM", "RAMdsik" or "".
QString driveKindText(int code);
// 26 kind texts for A..Z.
QStringList recordDriveKinds();

// ---- job folders ----
// Name of every job folder (sub-folder named "d8e_..." ) of drive & dataFolder,
// by job number: the first folder (in listing order) matching "d8e_" & nnn & "_*".
QMap<int, QString> jobFolderIndex(const QString& drive, const QString& dataFolder);
// The first folder matching "d8e_" & nnn & "_*" in drive & dataFolder, "" when none.
QString jobFolderName(const QString& drive, const QString& dataFolder, int n);
// Lowest job number 1..512 without a folder, 0 when all are taken.
int lowestFreeJobNumber(const QString& drive, const QString& dataFolder);
// The job-name part of a folder name "d8e_007_name" → "name".
QString folderJobName(const QString& folderName);

// Job name fit for a folder name: JobName_Check, and further characters that
// no folder name or title file may hold (double quote, control characters).
QString cleanJobName(const QString& name);
// Room for a job name as the name box announces it: 20 full-width characters,
// counted as bytes in Windows-31J.
constexpr int kJobNameBytes = 40;
// Cuts an entered name to kJobNameBytes: the characters just before `cursor`
// (the ones being typed or pasted) go first, then those at the end.
void fitJobName(QString& text, int& cursor);

// The estimation date as stored: every character but a digit becomes "_".
QString cleanJobDate(const QString& date);

// ---- start-up ----
// The data folder listed once for the start-up scans below. A scan given it uses it for that
// folder instead of listing it again; other folders are listed as before.
struct ListedFolder {
    QString folder;   // drive & DataFolder as listed
    vb::FolderListing listing;
};
// Old-layout search over the hard and network drives (kinds from recordDriveKinds()).
void VuvFile_Open(int16_t& ErrCD, const QStringList& driveKinds, const ListedFolder* listed = nullptr);
// Moves the old-layout folders "d8e01".."d8e64" of drive & DataFolder to present names.
// True when a folder was renamed or removed (a listing taken before is then stale).
bool OldKojiFolder_Rename(const QString& drive, const ListedFolder* listed = nullptr);

struct ScanResult {
    bool ok = true;
    QString strayFile;   // path part after drive & data folder ("\memo.txt") when !ok
};
// Scans drive & DataFolder: creates it when missing, refuses stray files,
// renumbers duplicates, fills KojiMeiList/SekiDayList, sets DriveInUse.
ScanResult SijiDrvVuvFile_Open(const QString& SJ_DRV, const ListedFolder* listed = nullptr);
// The message shown for a stray file before the program ends.
QString strayFileMessage(const QString& dataPath, const QString& part);

// Fills KojiMeiList/SekiDayList from the title files of drive & dataFolder.
void readJobList(const QString& drive, const QString& dataFolder);

// ---- job folder operations ----
struct OpResult {
    bool ok = true;
    QString error;    // what failed, for the message box
};
// Copies the files (not sub-folders) of srcFolder into a new folder dstFolder
// (both full Windows paths). A failure part-way removes what was copied.
OpResult copyJobFolder(const QString& srcFolder, const QString& dstFolder);
// Removes a job folder with everything in it. The folder is first moved
// aside in one step, so a failure either leaves the job as it was or has
// taken it out of the data folder as a whole.
OpResult deleteJobFolder(const QString& drive, const QString& dataFolder, const QString& folderName);
// Renames folder oldName to newName inside drive & dataFolder.
OpResult renameJobFolder(const QString& drive, const QString& dataFolder,
                         const QString& oldName, const QString& newName);
// Makes the folder of the open job (KojiNo) carry the name "d8e_" & KojiNo & "_" & KojiMei
// when the job's folder exists under another name, so a title write finds it.
OpResult alignJobFolder();

// Writes the title file of the open job (Tytle_Write with KojiMei, SekiDay,
// SinkouStep, ZuScale), keeping the job's folder under its name first.
OpResult writeTitle();

// ---- calculation-error panel ----
// "tag------(行№0012)": tag filled with "-" / cut to 30, row with "00" in front, last 4.
QString calcErrorLine(const QString& tag, int row);

// ---- first start ----
// Makes the program folder findable on a fresh drive root: creates
// <drive>\ZURodiDoderuz\ with a "Frameqs.exe" marker when no drive holds the
// program file, and "VuvDrv.dat"/"VuvFrd.dat" when they are missing.
// Returns the program drive.
QString prepareFirstStart(const QString& drive, const QString& programPath);

namespace testhooks {
// Makes the n+1-th file operation of copy/delete/rename fail (n < 0: never).
void failFileOpsAfter(int n);
}

} // namespace start
