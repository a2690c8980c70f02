/*
 * Does the work behind the job list without showing any window: it settles the data folder, opens
 * a job, and copies, deletes and renames job folders. Results go back as small structs or enum
 * values, and copyJobsTo reports through hooks, so the form decides what to ask and show. The
 * functions share the run state (job names and dates by row number, data drive, list position) and
 * the job context (the open job and its folder). A job is tied to its row by the number in its
 * folder name, d8e_, number, underscore, name. startUpScan settles the drive and folder that the
 * rest build their paths from.
 */
#include "start/start_list_logic.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/model/jobfiles/job_files.h"

#include <cmath>

namespace start {

namespace {

qrt95::RunState& st() { return qrt95::runState(); }
qrt95::JobContext& ctx() { return qrt95::jobContext(); }

QString withoutTrailingBackslash(QString folder)
{
    // The loop takes off however many backslashes there are. A lone backslash becomes empty, which
    // takeDataRoot then replaces by the default folder.
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

} // namespace

// ---- start-up ----

void takeDataRoot()
{
    // Brings the folder to the form the path building relies on, a leading backslash and none at
    // the end: "jobs\" becomes "\jobs".
    QString folder = withoutTrailingBackslash(ctx().DataFolder.trimmed());
    if (!folder.isEmpty() && !folder.startsWith(QLatin1Char('\\')))
        folder.prepend(QLatin1Char('\\'));
    if (folder.isEmpty())
        folder = qrt95::kDefaultDataFolder;
    const QString fallbackDrive = st().PrgDrive.isEmpty() ? st().CurrentDrive : st().PrgDrive;
    if (st().DataDrive.isEmpty())
        st().DataDrive = fallbackDrive;
    try {
        // The mapped path is not used; the call is made to see whether it throws.
        vb::mapPath(st().DataDrive + folder);
    } catch (const vb::Error&) {
        // A data root that names no place on this machine: the defaults.
        st().DataDrive = fallbackDrive;
        folder = qrt95::kDefaultDataFolder;
    }
    ctx().DataFolder = folder;
}

ScanResult startUpScan(const QStringList& driveKinds)
{
    // The order counts: the stored drive and folder are read first, then put in form, and the
    // listing below is made from the result.
    VuvDrvFrd_Read();
    takeDataRoot();
    st().PrgWorkFolder = st().PrgDrive + qrt95::kProgramFolder;
    int16_t errCD = 0;
    const QString drive = st().DataDrive;
    ListedFolder data{drive + ctx().DataFolder, {}};
    try {
        // The folder is listed once and the listing handed to the steps below. If that fails it
        // stays empty and start-up goes on.
        data.listing = vb::ListFolder(data.folder);
    } catch (const vb::Error&) {
    }
    VuvFile_Open(errCD, driveKinds, &data);
    if (OldKojiFolder_Rename(drive, &data))
        return SijiDrvVuvFile_Open(drive);
    return SijiDrvVuvFile_Open(drive, &data);
}

// ---- opening a job ----

OpenResult openJobRow(int row, int topRow)
{
    auto& c = ctx();
    // Everything of the job opened before is reset first, even for a row out of range, so a failed
    // opening does not show the former job's name or step.
    c.KojiMei.clear();
    c.SekiDay.clear();
    c.KojiNo.clear();
    c.SinkouStep = 0;
    c.EntryWork = 0;
    qrt95::planView().ZuScale = 0;
    if (row < 1 || row > qrt95::kMaxJobs)
        return OpenResult::Failed;
    try {
        c.KojiNo = jobNumberText(row);
        QString folder = jobFolderName(c.DriveInUse, c.DataFolder, row);
        // A row without a folder on disk gets the name its folder would have, built from its
        // number and its listed name.
        if (folder.isEmpty())
            folder = QStringLiteral("d8e_") + c.KojiNo + QLatin1Char('_') + st().KojiMeiList.value(row);
        // KojiFolder holds no drive but has a backslash at both ends, as in "\data\d8e_...\". Its
        // users put the drive in front and a file name behind.
        c.KojiFolder = c.DataFolder + QLatin1Char('\\') + folder + QLatin1Char('\\');
        // Stored before the reading, so the list returns to this row even if the title file cannot
        // be read.
        st().KojiListRow = static_cast<int16_t>(row);
        st().KojiListTopRow = static_cast<int16_t>(topRow);
        int16_t step = 0;
        float scale = 0;
        qrt95::Tytle_Read(c.DriveInUse + c.KojiFolder + qrt95::TytleFileName(), c.KojiMei, c.SekiDay, step, scale);
        c.SinkouStep = step;
        qrt95::planView().ZuScale = scale;
        // what a rewrite cut off (the program killed during a save) left in the job folder
        vb::RemoveTempLeftovers(c.DriveInUse + c.KojiFolder.chopped(1));
        qrt95::StrStop_Read();
    } catch (const vb::Error&) {
        // Tytle_Read writes straight into the name and date, so a failure partway may have left
        // something there.
        c.KojiMei.clear();
        c.SekiDay.clear();
        c.SinkouStep = 0;
        c.EntryWork = 0;
        return OpenResult::Failed;
    }
    // The code is looked at after StrStop_Read has run; a non-empty one means the job was
    // suspended within a step.
    if (!c.ResumeCode.isEmpty())
        return OpenResult::Resume;
    st().ZatuWarnFlag = 0;
    return OpenResult::Board;
}

// ---- copying ----

QVector<CopyEntry> copyEntries(int first, int last)
{
    if (last < first)
        std::swap(first, last);
    first = std::max(first, 1);
    const QMap<int, QString> folders = jobFolderIndex(st().DataDrive, ctx().DataFolder);
    QVector<CopyEntry> entries;
    for (int i = first; i <= last; ++i) {
        // One row without a folder or name empties the whole result: with rows 3 to 5 chosen and 4
        // empty, nothing is copied.
        if (!folders.contains(i) || st().KojiMeiList.value(i).isEmpty())
            return {};
        entries.push_back({folders.value(i), st().SekiDayList.value(i).left(20)});
    }
    return entries;
}

void copyJobsTo(int target, const QVector<CopyEntry>& entries, const QString& srcDrive, const QString& srcFolder,
                const CopyHooks& hooks)
{
    // The target place is noted before the loop, so it stays the same while the hooks show
    // messages.
    const QString dataDrive = st().DataDrive;
    const QString dataFolder = ctx().DataFolder;
    const int count = entries.size();
    for (int k = 1; k <= count; ++k) {
        const CopyEntry& e = entries[k - 1];
        // Entries go to consecutive rows: with target 5 the third goes to row 7. A row passed over
        // as taken does not shift the later ones.
        const int n = target + k - 1;
        if (n > qrt95::kMaxJobs) {
            if (hooks.pastEnd)
                hooks.pastEnd(n);
            return;
        }
        // The disk is asked anew for each row just before its copy. Without a taken hook an
        // occupied row is passed over silently.
        if (!jobFolderName(dataDrive, dataFolder, n).isEmpty()) {
            if (hooks.taken && !hooks.taken(n))
                return;
        } else {
            const QString src = srcDrive + srcFolder + QLatin1Char('\\') + e.folder;
            const QString dst = dataDrive + dataFolder + QStringLiteral("\\d8e_") + jobNumberText(n)
                + QLatin1Char('_') + e.jobName();
            const OpResult r = copyJobFolder(src, dst);
            if (!r.ok) {
                if (hooks.failed)
                    hooks.failed(n, r.error);
                // The first failure ends the run; the jobs copied before it stay.
                return;
            }
        }
        if (hooks.progress)
            hooks.progress(k, count);
    }
}

// The full run is 18 dots, rounded to the nearest: job 2 of 5 gives 7.2 and so 7 dots. A count of
// 0 gives none instead of dividing by zero.
int copyProgressDots(int k, int count)
{
    return count > 0 ? static_cast<int>(std::lround(k * 18.0 / count)) : 0;
}

// ---- deleting ----

QString deleteQuestion(int first, int last, const QMap<int, QString>& folders)
{
    // The bracket is left open because the two endings below close it differently. A row without a
    // folder shows empty brackets.
    const QString one = QStringLiteral("№") + jobNumberText(first) + QLatin1Char('[') + folders.value(first);
    if (first == last)
        return one + QStringLiteral("] のデータを削除します。");
    return one + QStringLiteral("]～№") + jobNumberText(last) + QLatin1Char('[') + folders.value(last)
        + QStringLiteral("]のデータを削除します。");
}

RowDelete deleteJobRow(int row, const QString& folder)
{
    RowDelete r;
    if (!folder.isEmpty()) {
        const OpResult op = deleteJobFolder(st().DataDrive, ctx().DataFolder, folder);
        if (!op.ok) {
            r.ok = false;
            r.error = op.error;
            // After a failure the disk decides: if a folder with this number is still found, the
            // row keeps its name and date and the caller stops. If not, the row is cleared as
            // after a success, with ok still false so that the error gets reported.
            r.stillThere = !jobFolderName(st().DataDrive, ctx().DataFolder, row).isEmpty();
            if (r.stillThere)
                return r;
        }
    }
    st().KojiMeiList[row].clear();
    st().SekiDayList[row].clear();
    ctx().SinkouStep = 0;
    qrt95::planView().ZuScale = 0;
    return r;
}

QString deleteFailureText(int row, const QString& folder, const RowDelete& r)
{
    return QStringLiteral("№") + jobNumberText(row) + QLatin1Char('[') + folder
        + (r.stillThere ? QStringLiteral("] のデータを削除できませんでした。データはそのままです。\r")
                        : QStringLiteral("] のデータを一部削除できませんでした。\r"))
        + r.error;
}

// ---- renaming ----

OpResult renameOpenJob(const QString& cleanedName)
{
    auto& c = ctx();
    // An empty or non-numeric number gives 0, so with no job open nothing is renamed.
    const int n = c.KojiNo.toInt();
    if (n < 1 || n > qrt95::kMaxJobs)
        return {};
    const QString have = jobFolderName(c.DriveInUse, c.DataFolder, n);
    const QString want = QStringLiteral("d8e_") + c.KojiNo + QLatin1Char('_') + cleanedName;
    // Without a folder, or with one already named so, just the listed name changes.
    if (!have.isEmpty() && have != want) {
        const OpResult r = renameJobFolder(c.DriveInUse, c.DataFolder, have, want);
        if (!r.ok)
            return r;
        // Updated after the rename has succeeded; otherwise later paths would lead to a folder
        // that does not exist.
        c.KojiFolder = c.DataFolder + QLatin1Char('\\') + want + QLatin1Char('\\');
    }
    st().KojiMeiList[n] = cleanedName;
    return {};
}

// ---- title file ----

QString titleWriteFailureText(const QString& error)
{
    return QStringLiteral("工事ファイルを書き込めませんでした。\r\r")
        + QStringLiteral("データフォルダ「") + st().DataDrive.toUpper() + ctx().DataFolder
        + QStringLiteral("」の空き容量と書込みの許可を確かめるか、[▲]で工事名を短く(または別の名前に)して、"
                         "もう一度実行して下さい。\r\r")
        + QStringLiteral("(詳細: ") + error + QLatin1Char(')');
}

// ---- data folder ----

DataRootChoice dataRootOf(const QString& chosen)
{
    DataRootChoice d;
    // "D:\" is refused as a drive root, while "D:\jobs\" gives drive "D:" and folder "\jobs".
    if (chosen.endsWith(QStringLiteral(":\\"))) {
        d.driveRoot = true;
        return d;
    }
    d.drive = chosen.left(2);
    // At most 128 characters are taken after the drive, and the closing backslashes go last, so a
    // cut that ends on one leaves none behind.
    d.folder = withoutTrailingBackslash(chosen.mid(2, 128));
    return d;
}

} // namespace start
