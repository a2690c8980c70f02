#pragma once
// Windows paths on this machine: drive X: is the folder X under the drive root.
#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vb {

constexpr int vbNormal = 0;
constexpr int vbDirectory = 16;

constexpr int DRIVE_UNKNOWN = 0;
constexpr int DRIVE_NO_ROOT_DIR = 1;
constexpr int DRIVE_FIXED = 3;

// FRAMEQS_DRIVES, else ~/.local/share/frameqs/drives; setDriveRoot overrides both
// (an empty text restores the default). Returns the override it replaces.
QString driveRoot();
QString setDriveRoot(const QString& root);

// "X:\a\b" → <root>/X/a/b. "\" and "/" both separate; every existing component is
// matched case-insensitively. No drive letter, "..", or characters Windows refuses
// in a name → vb::Error 52.
QString mapPath(const QString& winPath);
QString localPath(const QString& winPath);
// The other way: a path of this machine as the Windows path of its drive ("D:\data",
// "D:\" for a whole drive); "" when it lies on no drive under the root.
QString WindowsPath(const QString& localPath);

// Creates the folder of drive `letter` under the root (for first start and tests).
void CreateDrive(QChar letter);

bool FileExists(const QString& winPath);  // false also for a bad path
bool DirExists(const QString& winPath);

// Names (not paths) matching the pattern's last component (* and ?, any case), sorted;
// files, plus folders with vbDirectory. A missing folder or drive gives an empty list.
// Temporary files left by an interrupted write (replace_file.h) are never listed,
// removed by Kill or copied by CopyFolderFiles.
QStringList Dir(const QString& winPattern, int attr = vbNormal);

void MkDir(const QString& winPath);          // 75 exists, 76 parent missing
void RmDir(const QString& winPath);          // 76 missing, 75 not empty (as Dir shows it)
void Kill(const QString& winPattern);        // files only; 53 when nothing matches
void FileCopy(const QString& src, const QString& dst);  // replaces dst; 53, 76
void Name(const QString& oldWin, const QString& newWin); // 53, 58 target exists, 76
void DeleteFolder(const QString& winPath);   // whole tree; 76 missing; a drive itself is refused (75)
// Copies the files (not sub-folders) of src into the existing folder dst;
// without overwrite an existing file → 58 before anything is copied.
void CopyFolderFiles(const QString& src, const QString& dst, bool overwrite = false);
// A temporary file name of the file layer ("~frameqs-tmp-….tmp"): what a rewrite or
// copy cut off on a file system without unnamed temporary files leaves behind.
bool IsTempLeftover(const QString& fileName);
// Removes such files from a folder and its sub-folders when no write under way holds them (the
// lock a write takes on its temporary file) and they are older than a minute, or when older than
// ten minutes whatever holds them; returns how many went.
// A missing folder or a bad path removes nothing.
int RemoveTempLeftovers(const QString& winFolder);

int GetDriveType(QChar letter);              // 1 no such drive, 3 fixed
QDateTime FileDateTime(const QString& winPath);  // 53 missing
qint64 FileLen(const QString& winPath);          // 53 missing
// The bytes of a file as they stand, into `out`; false (out empty) when no plain file stands
// there or it cannot be opened or read whole.
bool FileBytes_Read(const QString& winPath, QByteArray& out);

namespace testhooks {
// A file (path of this machine) that FileBytes_Read cannot open, "" none; returns the one it
// replaces.
QString setUnreadableFile(const QString& localPath);
}  // namespace testhooks

}  // namespace vb
