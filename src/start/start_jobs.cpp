/*
 * Finds, reads, repairs and changes the job folders below the data folder, working on the disk and
 * the shared run state without a window. The program drive has to be known first, because the data
 * drive and data folder are read from files in the program folder. A scan then turns a folder
 * listing into job names and dates, stored in the run state by job number. The number in a folder
 * name such as "d8e_003_abc" is the key that look-ups, renumbering and renaming agree on. Copy,
 * delete and rename leave the stored lists as they are, so a new scan has to follow them. They
 * report failures in an OpResult, while look-ups treat an unreadable folder as an empty one.
 */
#include "start/start_jobs.h"

#include "shared/model/state/run_state.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/folder_listing.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/data_root_files.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/jobfiles/job_files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <bitset>

namespace start {

namespace {

// Number of file operations that may still succeed; a negative value switches the counting off.
// With 2, two operations pass and the third throws. The counter then stays at 0, so later
// operations throw as well until the hook sets a new value.
int g_failAfter = -1;

// Counts a file operation; throws when a test asked for a failure here.
void fileOp()
{
    if (g_failAfter < 0)
        return;
    if (g_failAfter == 0)
        throw vb::Error(57, QStringLiteral("Device I/O error"));
    --g_failAfter;
}

// Gives the text first and the number in brackets, for example "Device I/O error (57)".
QString errorText(const vb::Error& e)
{
    return QStringLiteral("%1 (%2)").arg(e.text).arg(e.number);
}

// Sub-folder names of a listed folder, in listing order.
QStringList subFolders(const vb::FolderListing& listing)
{
    QStringList out;
    for (const vb::FolderEntry& e : listing.entries)
        if (e.isDir)
            out << e.name;
    return out;
}

// Sub-folder names of a folder (no "." / "..").
QStringList subFolders(const QString& folder)
{
    // A folder that can't be listed gives an empty list, so callers can't tell it from a folder
    // without sub-folders.
    try {
        return subFolders(vb::ListFolder(folder));
    } catch (const vb::Error&) {
        return {};
    }
}

// Which of the old-layout folders "d8e01".."d8e64" a listed folder holds, in any case: one look at
// the folder instead of a search of the drive for each number.
std::bitset<qrt95::kOldLayoutJobs + 1> oldLayoutFolders(const vb::FolderListing& listing)
{
    // One bit more than there are old jobs, so that the job number itself is the index; bit 0
    // stays unset.
    std::bitset<qrt95::kOldLayoutJobs + 1> present;
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    for (const vb::FolderEntry& e : listing.entries) {
        const QString& n = e.name;
        // The length test comes first because it guards the reads of n[3] and n[4]. "D8E07" passes
        // and gives 7, while "d8e_007_abc" fails on its length and "d8e00" is dropped by the range
        // check below.
        if (n.size() != 5 || !n.startsWith(QLatin1String("d8e"), Qt::CaseInsensitive) || !digit(n[3]) || !digit(n[4]))
            continue;
        const int j = (n[3].unicode() - '0') * 10 + (n[4].unicode() - '0');
        if (j >= 1 && j <= qrt95::kOldLayoutJobs)
            present.set(size_t(j));
    }
    return present;
}

// Plain files of a listed folder.
QStringList filesOf(const vb::FolderListing& listing)
{
    QStringList out;
    for (const vb::FolderEntry& e : listing.entries)
        if (!e.isDir)
            out << e.name;
    return out;
}

// Plain files of a folder.
QStringList filesOf(const QString& folder)
{
    try {
        return filesOf(vb::ListFolder(folder));
    } catch (const vb::Error&) {
        return {};
    }
}

// Leading job number of the text after "d8e_": "003_abc" → 3.
int leadingNumber(const QString& s)
{
    // Stops at the first character that is not an ASCII digit; isDigit alone would also accept
    // digits of other scripts, for which the subtraction of '0' gives nonsense. The limit of six
    // digits keeps the value within an int. Text without a leading digit gives 0, which is no
    // valid job number.
    int v = 0;
    int i = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128 && i < 6) {
        v = v * 10 + (s[i].unicode() - '0');
        ++i;
    }
    return i == 0 ? 0 : v;
}

// The number must be zero-padded and closed by an underscore: for 3 the folder has to begin with
// "d8e_003_", so "d8e_3_abc" does not match.
bool matchesJobNumber(const QString& folderName, int n)
{
    const QString prefix = QStringLiteral("d8e_") + jobNumberText(n) + QLatin1Char('_');
    return folderName.startsWith(prefix, Qt::CaseInsensitive);
}

// Marks a job folder that is being deleted. deleteJobFolder gives a folder this prefix and the
// scan in SijiDrvVuvFile_Open removes what still carries it, so both must use the same text. It
// must not contain "d8e_", or the leftovers would count as jobs.
const QString kTrashPrefix = QStringLiteral("~削除中_");

// Reads only name and date for a list; step and scale go into locals, so the state of the open job
// is untouched. Both texts are emptied again after an error, so a half-read title is not shown.
void readTitle(const QString& path, QString& name, QString& date)
{
    int16_t step = 0;
    float scale = 0;
    name.clear();
    date.clear();
    try {
        qrt95::Tytle_Read(path, name, date, step, scale);
    } catch (const vb::Error&) {
        name.clear();
        date.clear();
    }
}

// The title of a listed job folder: its title file read straight from this machine's path, or
// through the Windows path (any case of the name) when it is not there under its own name.
void readListedTitle(const vb::FolderListing& listing, const QString& drive, const QString& dataFolder,
                     const QString& folderName, QString& name, QString& date)
{
    // The direct path needs the exact spelling of the file name on a case-sensitive file system. A
    // failed open or an incomplete read falls through to the slower Windows path at the end, which
    // makes its own attempt from the start.
    QFile f(listing.local + QLatin1Char('/') + folderName + QLatin1Char('/') + qrt95::TytleFileName());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) {
            int16_t step = 0;
            float scale = 0;
            qrt95::Tytle_ReadBytes(bytes, name, date, step, scale);
            return;
        }
    }
    readTitle(drive + dataFolder + QLatin1Char('\\') + folderName + QLatin1Char('\\') + qrt95::TytleFileName(), name, date);
}

// Job folders by number, as jobFolderIndex finds them, from a listing of the data folder.
QMap<int, QString> jobFolderIndex(const vb::FolderListing& listing)
{
    QMap<int, QString> index;
    for (const vb::FolderEntry& e : listing.entries) {
        if (!e.isDir)
            continue;
        const QString& name = e.name;
        if (!name.startsWith(QLatin1String("d8e_"), Qt::CaseInsensitive))
            continue;
        // For "d8e_003_abc" the rest is "003_abc": the underscore is expected at index 3 and the
        // three characters before it give 3. A name like "d8e_12a_x" reads as 12, but
        // matchesJobNumber then rejects it because it wants "d8e_012_".
        const QString rest = name.mid(4);
        if (rest.size() < 4 || rest[3] != QLatin1Char('_'))
            continue;
        const int n = leadingNumber(rest.left(3));
        if (n < 1 || n > qrt95::kMaxJobs || !matchesJobNumber(name, n))
            continue;
        // The first folder in listing order keeps the number. A plain insert would replace it by
        // the later one and disagree with jobFolderName and the duplicate check of the scan.
        if (!index.contains(n))
            index.insert(n, name);
    }
    return index;
}

// The map key is the index into both lists, so numbers without a folder keep the cleared entry.
// Clearing first drops the entries of folders that have since gone.
void readJobList(const vb::FolderListing& listing, const QString& drive, const QString& dataFolder)
{
    qrt95::RunState& s = qrt95::runState();
    s.clearJobLists();
    const QMap<int, QString> index = jobFolderIndex(listing);
    for (auto it = index.begin(); it != index.end(); ++it) {
        QString name, date;
        readListedTitle(listing, drive, dataFolder, it.value(), name, date);
        s.KojiMeiList[it.key()] = name;
        s.SekiDayList[it.key()] = date;
    }
}

// On failure the result has no entries and an empty local path; SijiDrvVuvFile_Open takes that
// empty path as the sign that the data folder may have to be created.
vb::FolderListing listFolder(const QString& winFolder)
{
    try {
        return vb::ListFolder(winFolder);
    } catch (const vb::Error&) {
        return {};
    }
}

// The listing of `winFolder`: the one taken already when it is that folder.
vb::FolderListing listingOf(const QString& winFolder, const ListedFolder* listed)
{
    // A listing handed in is used only for its own folder, compared without regard to case. It is
    // used as it stands, so the caller must not pass one taken before the folder was changed.
    if (listed && listed->folder.compare(winFolder, Qt::CaseInsensitive) == 0)
        return listed->listing;
    return listFolder(winFolder);
}

} // namespace

namespace testhooks {
// A negative number turns the forced failures off again.
void failFileOpsAfter(int n) { g_failAfter = n; }
}

// Pads to at least three digits, 7 to "007"; a longer number is not cut.
QString jobNumberText(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// Needs PrgDrive to be set, which locateProgramDrive does; with an empty drive the path would name
// no drive at all.
QString programFolder() { return qrt95::runState().PrgDrive + qrt95::kProgramFolder; }

// ---- data root ----

void VuvDrvFrd_Read()
{
    // Both values are emptied before either file is read, so an exception from the first read
    // can't leave an old folder paired with no drive.
    qrt95::RunState& s = qrt95::runState();
    auto& ctx = qrt95::jobContext();
    s.DataDrive.clear();
    ctx.DataFolder.clear();
    s.DataDrive = qrt95::DataRootFile_Read(programFolder() + qrt95::DataDriveFileName());
    ctx.DataFolder = qrt95::DataRootFile_Read(programFolder() + qrt95::DataFolderFileName());
}

void VuvDrvFrd_Write()
{
    qrt95::DataRootFile_Write(programFolder() + qrt95::DataDriveFileName(), qrt95::runState().DataDrive);
    qrt95::DataRootFile_Write(programFolder() + qrt95::DataFolderFileName(), qrt95::jobContext().DataFolder);
}

// ---- program drive and drive kinds ----

QString findProgramDrive()
{
    // The first letter in the order A to Z that holds the program file wins. An error on one
    // drive, such as a drive that is not ready, counts as not found and the search goes on. The
    // result is "C:" without a backslash.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString drive = QString(QLatin1Char(c)) + QLatin1Char(':');
        try {
            if (vb::FileExists(drive + qrt95::kProgramFolder + qrt95::kProgramFile))
                return drive;
        } catch (const vb::Error&) {
        }
    }
    return {};
}

// Searches only while no drive is known, so a drive found or set earlier stays in force.
bool locateProgramDrive()
{
    qrt95::RunState& s = qrt95::runState();
    if (s.PrgDrive.isEmpty())
        s.PrgDrive = findProgramDrive();
    return !s.PrgDrive.isEmpty();
}

// The codes are the return values of the Windows GetDriveType call. VuvFile_Open compares these
// texts literally, including the spelling "RAMdsik", so a change here has to be made there too.
// Codes 0 and 1 give an empty text, which is treated as no usable drive.
QString driveKindText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("FLPdisk");
    case 3: return QStringLiteral("HRDdisk");
    case 4: return QStringLiteral("ELSdisk");
    case 5: return QStringLiteral("CDROM");
    case 6: return QStringLiteral("RAMdsik");
    default: return {};
    }
}

QStringList recordDriveKinds()
{
    // Only a letter named in the drive root can be a drive: one look at the root instead of
    // a search of it for each of the 26 letters.
    QSet<QChar> named;
    // Hidden and system entries are asked for explicitly, since QDir leaves them out by default
    // and a drive entry may be one of them.
    const QStringList entries =
        QDir(vb::driveRoot()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.size() == 1)
            named.insert(e[0].toUpper());
    QStringList kinds;
    // One text is added per letter even when there is no drive, because callers use the position
    // as the letter: index 2 is C.
    for (int i = 0; i < 26; ++i) {
        int code = 0;
        try {
            if (named.contains(QChar(65 + i)))
                code = vb::GetDriveType(QChar(65 + i));
        } catch (const vb::Error&) {
            code = 0;
        }
        kinds << driveKindText(code);
    }
    return kinds;
}

// ---- job folders ----

QMap<int, QString> jobFolderIndex(const QString& drive, const QString& dataFolder)
{
    return jobFolderIndex(listFolder(drive + dataFolder));
}

// Lists the disk anew at each call, so it sees a rename made just before. An empty text means that
// no folder has this number.
QString jobFolderName(const QString& drive, const QString& dataFolder, int n)
{
    for (const QString& name : subFolders(drive + dataFolder))
        if (matchesJobNumber(name, n))
            return name;
    return {};
}

// With 001, 002 and 004 taken the result is 3; 0 means that all numbers are in use. The folder is
// listed afresh here, which lets a loop of renames call it repeatedly without getting the same
// number twice.
int lowestFreeJobNumber(const QString& drive, const QString& dataFolder)
{
    const QMap<int, QString> index = jobFolderIndex(drive, dataFolder);
    for (int n = 1; n <= qrt95::kMaxJobs; ++n)
        if (!index.contains(n))
            return n;
    return 0;
}

// The prefix "d8e_003_" is eight characters long, so "d8e_003_abc" gives "abc". This holds for
// three-digit numbers; a shorter name gives an empty text.
QString folderJobName(const QString& folderName) { return folderName.mid(8); }

// The result becomes part of a folder name. Windows allows neither the double quote nor control
// characters there, so what is left of them after JobName_Check is replaced one for one by
// underscores.
QString cleanJobName(const QString& name)
{
    QString n = name;
    QString dummy;
    qrt95::JobName_Check(n, dummy);
    for (QChar& c : n) {
        if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    return n;
}

void fitJobName(QString& text, int& cursor)
{
    // The limit counts bytes in code page 932, where a kanji takes two, so a character count would
    // not do. Text before the cursor goes first, as that is where typing or pasting has just put
    // it, and the cursor moves back with it. If the text is still too long at cursor 0, it is cut
    // from the end.
    cursor = std::clamp(cursor, 0, int(text.size()));
    auto removeAt = [&text](int i) {
        // A surrogate pair goes as one character.
        const int n = i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate() ? 2 : 1;
        text.remove(i - n + 1, n);
        return n;
    };
    while (vb::LenB932(text) > kJobNameBytes && cursor > 0)
        cursor -= removeAt(cursor - 1);
    while (vb::LenB932(text) > kJobNameBytes && !text.isEmpty())
        removeAt(int(text.size()) - 1);
}

// Keeps the length and replaces what is not an ASCII digit, so "17/02/08" becomes "17_02_08".
QString cleanJobDate(const QString& date)
{
    QString d = date;
    for (QChar& c : d)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            c = QLatin1Char('_');
    return d;
}

// ---- start-up ----

void VuvFile_Open(int16_t& ErrCD, const QStringList& driveKinds, const ListedFolder* listed)
{
    qrt95::RunState& s = qrt95::runState();
    auto& ctx = qrt95::jobContext();
    ErrCD = 0;
    ctx.DriveInUse.clear();
    for (int i = 0; i < 26; ++i) {
        s.clearJobLists();
        const QString kind = i < driveKinds.size() ? driveKinds[i] : QString();
        // Leaves fixed and network drives. A list with fewer than 26 kinds gives an empty kind for
        // the letters beyond it, which skips them.
        if (kind.isEmpty() || kind == QLatin1String("FLPdisk") || kind == QLatin1String("CDROM")
            || kind == QLatin1String("RAMdsik"))
            continue;
        const QString drive = QString(QChar(65 + i)) + QLatin1Char(':');
        const auto present = oldLayoutFolders(listingOf(drive + ctx.DataFolder, listed));
        bool lastRead = false;
        for (int j = 1; j <= qrt95::kOldLayoutJobs; ++j) {
            if (!present[size_t(j)])
                continue;
            const QString path = drive + ctx.DataFolder + QStringLiteral("\\d8e")
                + QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0')) + QLatin1Char('\\') + qrt95::TytleFileName();
            try {
                if (!vb::FileExists(path))
                    continue;
                QString name, date;
                int16_t step = 0;
                float scale = 0;
                // Reads into locals first, so a title that throws halfway leaves the lists, the
                // step and the scale as they were.
                qrt95::Tytle_ReadFields(path, name, date, step, scale);
                s.KojiMeiList[j] = name;
                s.SekiDayList[j] = date;
                ctx.SinkouStep = step;
                qrt95::planView().ZuScale = scale;
                ctx.DriveInUse = drive;
                s.DriveInUseType = QStringLiteral("HRDdisk");
                if (j == qrt95::kOldLayoutJobs)
                    lastRead = true;
            } catch (const vb::Error&) {
            }
        }
        // Reading the title of the highest old number ends the search with this drive's lists in
        // place; otherwise the next letter starts with cleared lists.
        if (lastRead)
            break;
    }
}

// Moves folders of the old layout to the new naming. True means that at least one folder was
// renamed or removed, so a listing taken before the call is out of date. The lists are filled
// under the old numbers, so they have to be read again to show the new ones.
bool OldKojiFolder_Rename(const QString& drive, const ListedFolder* listed)
{
    qrt95::RunState& s = qrt95::runState();
    const QString dataFolder = qrt95::jobContext().DataFolder;
    const QString base = drive + dataFolder;
    s.clearJobLists();
    const auto present = oldLayoutFolders(listingOf(base, listed));
    bool changed = false;
    for (int i = 1; i <= qrt95::kOldLayoutJobs; ++i) {
        if (!present[size_t(i)])
            continue;
        const QString oldName = QStringLiteral("d8e%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString oldPath = base + QLatin1Char('\\') + oldName;
        try {
            // The listing may have been taken some time before, so the folder is looked up once
            // more before it is touched.
            if (!vb::DirExists(oldPath))
                continue;
        } catch (const vb::Error&) {
            continue;
        }
        QString name, date;
        readTitle(oldPath + QLatin1Char('\\') + qrt95::TytleFileName(), name, date);
        name = cleanJobName(name);
        s.KojiMeiList[i] = name;
        s.SekiDayList[i] = date;
        if (!name.isEmpty()) {
            // The old number is not carried over, as a new-layout folder may already hold it. With
            // 001 and 002 taken, "d8e05" titled "abc" becomes "d8e_003_abc".
            const int j = lowestFreeJobNumber(drive, dataFolder);
            if (j == 0)
                continue;   // no free number: the folder keeps its old name
            try {
                vb::Name(oldPath, base + QStringLiteral("\\d8e_") + jobNumberText(j) + QLatin1Char('_') + name);
                changed = true;
            } catch (const vb::Error&) {
            }
        } else {
            try {
                // Without a name there is nothing to build the new folder name from. Such a folder
                // goes only when it lists neither files nor sub-folders; otherwise it stays under
                // its old name.
                if (filesOf(oldPath).isEmpty() && subFolders(oldPath).isEmpty()) {
                    vb::RmDir(oldPath);
                    changed = true;
                }
            } catch (const vb::Error&) {
            }
        }
    }
    return changed;
}

QString strayFileMessage(const QString& dataPath, const QString& part)
{
    // The part comes from the scan with its leading backslash and may be shortened.
    return QStringLiteral("申し訳ありません。\r\r") + QStringLiteral("ﾌｫﾙﾀﾞ 「") + dataPath
        + QStringLiteral("」 にある 『 ") + part + QStringLiteral(" 』 を\r\r")
        + QStringLiteral("エクスプローラで、削除するか他のﾌｫﾙﾀﾞに移動し、再起動して下さい。");
}

void readJobList(const QString& drive, const QString& dataFolder)
{
    readJobList(listFolder(drive + dataFolder), drive, dataFolder);
}

// Brings the data folder of one drive into order and then reads its jobs. Leftovers go first, then
// unexpected files are checked, then duplicate numbers are resolved, and only then are the titles
// read. A stray file ends the scan early: the lists stay cleared, DriveInUse keeps its value and
// no duplicate is renamed.
ScanResult SijiDrvVuvFile_Open(const QString& SJ_DRV, const ListedFolder* listed)
{
    qrt95::RunState& s = qrt95::runState();
    auto& ctx = qrt95::jobContext();
    const QString dataFolder = ctx.DataFolder;
    const QString base = SJ_DRV + dataFolder;
    ScanResult result;

    s.clearJobLists();
    // One listing of the data folder serves the whole scan; only a change made here lists it again.
    vb::FolderListing listing = listingOf(base, listed);
    if (listing.local.isEmpty()) {
        try {
            if (!vb::DirExists(base))
                vb::MkDir(base);
        } catch (const vb::Error&) {
        }
        listing = listFolder(base);
    }

    // Leftovers of a delete that was cut off.
    bool trashFound = false;
    for (const QString& name : subFolders(listing)) {
        // A leftover that can't be deleted now keeps its prefix, so the next scan tries again.
        if (name.startsWith(kTrashPrefix)) {
            trashFound = true;
            try {
                vb::DeleteFolder(base + QLatin1Char('\\') + name);
            } catch (const vb::Error&) {
            }
        }
    }
    if (trashFound)
        listing = listFolder(base);

    // Temporary files of rewrites and copies that were cut off.
    vb::RemoveTempLeftovers(listing);

    // Found list: full folder names of the job folders.
    QStringList found;
    for (const QString& name : subFolders(listing)) {
        // Accepts "d8e_" anywhere in the name, wider than jobFolderIndex, which wants it at the
        // start. A folder such as "x_d8e_003_a" therefore takes part in the duplicate check but
        // does not appear in the job list.
        if (name.contains(QLatin1String("d8e_"), Qt::CaseInsensitive))
            found << name;
    }

    // The data folder may hold job folders and "desktop.ini" only.
    for (const QString& f : filesOf(listing)) {
        // The backslash counts towards the 50 characters, so at most 49 of the file name remain
        // for the message.
        const QString part = (QLatin1Char('\\') + f).left(50);
        if (part.toLower() != QLatin1String("\\desktop.ini")) {
            result.ok = false;
            result.strayFile = part;
            return result;
        }
    }

    // Duplicates: the first folder (listing order) of a number keeps it.
    QList<int> kept;
    QStringList duplicates;
    for (const QString& name : found) {
        const int at = name.indexOf(QLatin1String("d8e_"), 0, Qt::CaseInsensitive);
        // Starts right after "d8e_", wherever that stands. A name without digits there gives 0, so
        // a second folder of that kind is a duplicate of the first and receives a real number
        // below.
        const QString entry = name.mid(at + 4, 30);
        const int v = leadingNumber(entry);
        if (kept.contains(v))
            duplicates << name;
        else
            kept << v;
    }
    for (const QString& dup : duplicates) {
        // Asked anew for each duplicate, so numbers given out in earlier rounds count as taken.
        // With two folders numbered 003 and 001 free, the second one becomes "d8e_001_" plus the
        // name from its title file, not from its folder name.
        const int n = lowestFreeJobNumber(SJ_DRV, dataFolder);
        if (n == 0)
            break;   // no free number: the duplicate keeps its folder
        QString name, date;
        readTitle(base + QLatin1Char('\\') + dup + QLatin1Char('\\') + qrt95::TytleFileName(), name, date);
        name = cleanJobName(name).left(50);
        try {
            vb::Name(base + QLatin1Char('\\') + dup,
                     base + QStringLiteral("\\d8e_") + jobNumberText(n) + QLatin1Char('_') + name);
        } catch (const vb::Error&) {
        }
    }

    // The listing still holds the names from before the renames, and the titles are read by folder
    // name.
    if (!duplicates.isEmpty())
        listing = listFolder(base);
    readJobList(listing, SJ_DRV, dataFolder);
    ctx.DriveInUse = SJ_DRV;
    s.DriveInUseType = QStringLiteral("HRDdisk");
    return result;
}

// ---- job folder operations ----

OpResult copyJobFolder(const QString& srcFolder, const QString& dstFolder)
{
    // Copies plain files only, not sub-folders. If a step fails, the target is removed only when
    // this call created it; a folder that was there before keeps its contents and the files copied
    // so far.
    OpResult r;
    bool created = false;
    try {
        const QStringList files = filesOf(srcFolder);
        if (!vb::DirExists(dstFolder)) {
            fileOp();
            vb::MkDir(dstFolder);
            created = true;
        }
        for (const QString& f : files) {
            const QString dst = dstFolder + QLatin1Char('\\') + f;
            // Existing files stay as they are, so a repeated copy adds only the missing ones.
            if (vb::FileExists(dst))
                continue;   // overwrite off
            fileOp();
            vb::FileCopy(srcFolder + QLatin1Char('\\') + f, dst);
        }
    } catch (const vb::Error& e) {
        r.ok = false;
        r.error = errorText(e);
        if (created) {
            try {
                vb::DeleteFolder(dstFolder);
            } catch (const vb::Error&) {
            }
        }
    }
    return r;
}

// Works in two steps so that a job is never left half deleted under its own name. The rename takes
// it out of the job numbers at once, then the contents are removed. If the rename fails the job is
// untouched; if the removal fails the result is an error although the job has already left the
// list.
OpResult deleteJobFolder(const QString& drive, const QString& dataFolder, const QString& folderName)
{
    OpResult r;
    const QString base = drive + dataFolder + QLatin1Char('\\');
    // Twelve random hex digits keep the new name apart from leftovers of earlier deletes.
    const QString trash = kTrashPrefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
    try {
        fileOp();
        vb::Name(base + folderName, base + trash);
    } catch (const vb::Error& e) {
        r.ok = false;
        r.error = errorText(e);
        return r;
    }
    try {
        fileOp();
        vb::DeleteFolder(base + trash);
    } catch (const vb::Error& e) {
        // The job is out of the data folder; what is left goes at the next scan.
        r.ok = false;
        r.error = errorText(e);
    }
    return r;
}

OpResult renameJobFolder(const QString& drive, const QString& dataFolder,
                         const QString& oldName, const QString& newName)
{
    OpResult r;
    const QString base = drive + dataFolder + QLatin1Char('\\');
    try {
        fileOp();
        vb::Name(base + oldName, base + newName);
    } catch (const vb::Error& e) {
        r.ok = false;
        r.error = errorText(e);
    }
    return r;
}

OpResult alignJobFolder()
{
    auto& ctx = qrt95::jobContext();
    // Text that is no number converts to 0, so without a valid open job the call does nothing and
    // reports success.
    const int n = ctx.KojiNo.toInt();
    if (n < 1 || n > qrt95::kMaxJobs)
        return {};
    // KojiNo goes in as written, so it must already be padded to three digits, or matchesJobNumber
    // would not find the folder again.
    const QString want = QStringLiteral("d8e_") + ctx.KojiNo + QLatin1Char('_') + ctx.KojiMei;
    try {
        if (vb::DirExists(ctx.DriveInUse + ctx.DataFolder + QLatin1Char('\\') + want))
            return {};
    } catch (const vb::Error& e) {
        return {false, errorText(e)};
    }
    // The folder still bears the former name. After a change from "abc" to "xyz" job 003 moves
    // from "d8e_003_abc" to "d8e_003_xyz"; if no folder has the number, there is nothing to
    // rename.
    const QString have = jobFolderName(ctx.DriveInUse, ctx.DataFolder, n);
    if (have.isEmpty() || have == want)
        return {};
    return renameJobFolder(ctx.DriveInUse, ctx.DataFolder, have, want);
}

OpResult writeTitle()
{
    auto& ctx = qrt95::jobContext();
    // The cleaned name is stored back, so that the folder name and the title file get the same
    // text. The folder comes first: if its rename fails, the title is not written. If the write
    // fails, the folder already has the new name.
    ctx.KojiMei = cleanJobName(ctx.KojiMei);
    OpResult r = alignJobFolder();
    if (!r.ok)
        return r;
    try {
        qrt95::Tytle_Write(ctx.KojiMei, ctx.SekiDay, ctx.SinkouStep, qrt95::planView().ZuScale);
    } catch (const vb::Error& e) {
        r.ok = false;
        r.error = errorText(e);
    }
    return r;
}

// ---- calculation errors ----

QString calcErrorLine(const QString& tag, int row)
{
    // The tag is filled with dashes to exactly 30 characters, or cut to that length. The row keeps
    // its last four characters after "00" is put in front: 12 gives "0012", 123 gives "0123" and
    // 12345 gives "2345".
    const QString t = (tag + QString(30, QLatin1Char('-'))).left(30);
    const QString r = (QStringLiteral("00") + QString::number(row)).right(4);
    return t + QStringLiteral("(行№") + r + QLatin1Char(')');
}

// ---- first start ----

QString prepareFirstStart(const QString& drive, const QString& programPath)
{
    // Does nothing on disk for a program drive that already exists with both data files. Otherwise
    // it creates what is missing and returns the drive; an empty result means that the set-up
    // failed. The drive must not be empty, because its first character is read.
    QString prg = findProgramDrive();
    try {
        if (prg.isEmpty()) {
            const QString folder = drive + qrt95::kProgramFolder;
            if (vb::GetDriveType(drive.at(0)) == vb::DRIVE_NO_ROOT_DIR)
                vb::CreateDrive(drive.at(0));
            if (!vb::DirExists(drive + qrt95::kProgramFolder.chopped(1)))
                vb::MkDir(drive + qrt95::kProgramFolder.chopped(1));
            // This is the file findProgramDrive looks for, so the next start recognises the drive
            // by it.
            vb::OutputFile marker(folder + qrt95::kProgramFile);
            marker.print(QStringLiteral("Frameqs program marker: ") + programPath);
            marker.close();
            // Set only after the marker is closed, so an error before this point returns an empty
            // drive.
            prg = drive;
        }
        const QString folder = prg + qrt95::kProgramFolder;
        // Each file is written only when missing, so a data drive or folder chosen earlier is
        // kept.
        if (!vb::FileExists(folder + qrt95::DataDriveFileName()))
            qrt95::DataRootFile_Write(folder + qrt95::DataDriveFileName(), prg);
        if (!vb::FileExists(folder + qrt95::DataFolderFileName()))
            qrt95::DataRootFile_Write(folder + qrt95::DataFolderFileName(), qrt95::kDefaultDataFolder);
    } catch (const vb::Error&) {
    }
    return prg;
}

} // namespace start
