// What the job list's buttons do, run without the start window.
#include "start_test_util.h"

#include "start/start_list_logic.h"

#include "shared/model/jobfiles/resume_marker.h"

#include "platform/core/folder_listing.h"

#include <QDateTime>

using namespace starttest;

namespace {

// Drives the job list's open, copy, delete, rename and data-root functions against a temporary
// drive and checks both the folders on disk and the shared run state. Most tests create job
// folders, scan them into that state and then call the function under test, so the scan has to
// follow the folder creation. Run state and job context are global, which is why each test sets
// the values it relies on.
const QString kBase = QStringLiteral("C:\\VUZodeデータ");

// A drive root with the data folder scanned, as after the start-up.
struct ListRoot : DriveRoot {
    ListRoot()
    {
        // The open, rename and start-up calls below take no drive argument, so the drive is put
        // into the shared state first.
        qrt95::runState().DataDrive = QStringLiteral("C:");
        qrt95::jobContext().DriveInUse = QStringLiteral("C:");
    }
    static void scan() { start::readJobList(QStringLiteral("C:"), kData); }
};

TEST(StartListLogic, StartUpListsTheDataFolderOnceUnlessAnOldFolderIsMoved)
{
    ListRoot root;
    for (int n = 1; n <= 40; ++n)
        makeJob(n, QStringLiteral("工事%1").arg(n));
    // One slot per drive letter from A at 0, so index 2 describes C:.
    QStringList kinds(26);
    kinds[2] = QStringLiteral("HRDdisk");

    // The counter keeps running, so only the difference counts: 40 jobs must still cost a single
    // folder listing.
    int before = vb::testhooks::listFolderCalls();
    ASSERT_TRUE(start::startUpScan(kinds).ok);
    EXPECT_EQ(vb::testhooks::listFolderCalls() - before, 1);
    EXPECT_EQ(qrt95::runState().KojiMeiList[40], QStringLiteral("工事40"));

    // An empty old-layout folder is removed: the list is taken again and no longer shows it.
    vb::MkDir(kBase + QStringLiteral("\\d8e07"));
    before = vb::testhooks::listFolderCalls();
    ASSERT_TRUE(start::startUpScan(kinds).ok);
    // Only "more than one" is required, so the number of extra listings may change without
    // breaking this test.
    EXPECT_GT(vb::testhooks::listFolderCalls() - before, 1);
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e07")));
    EXPECT_EQ(qrt95::runState().KojiMeiList[40], QStringLiteral("工事40"));
}

TEST(StartListLogic, OpeningARowReadsTheTitleOrStartsANewJob)
{
    ListRoot root;
    const QString job = makeJob(4, QStringLiteral("四"), QStringLiteral("2026_02_03"), 9);
    makeJob(6, QStringLiteral("六"));
    root.scan();
    auto& c = qrt95::jobContext();

    // The second argument is the list's top row at the time of opening; it is remembered, as the
    // KojiListTopRow check shows.
    EXPECT_EQ(start::openJobRow(4, 2), start::OpenResult::Board);
    EXPECT_EQ(c.KojiNo, QStringLiteral("004"));
    EXPECT_EQ(c.KojiMei, QStringLiteral("四"));
    EXPECT_EQ(c.SinkouStep, 9);
    EXPECT_EQ(c.KojiFolder, QStringLiteral("\\VUZodeデータ\\d8e_004_四\\"));
    EXPECT_EQ(qrt95::runState().KojiListTopRow, 2);

    // An empty row after an open job: nothing of the previous job is left.
    EXPECT_EQ(start::openJobRow(5, 1), start::OpenResult::Board);
    EXPECT_EQ(c.KojiNo, QStringLiteral("005"));
    EXPECT_TRUE(c.KojiMei.isEmpty());
    EXPECT_EQ(c.SinkouStep, 0);

    // A suspended job: the marker's progress and re-edit step replace the title's.
    start::openJobRow(4, 1);
    // These differ from the stored title, which still says step 9. Getting 7 back after reopening
    // shows that the marker's value won. They must be set before StrStop_Write, which is given
    // only the resume code.
    c.SinkouStep = 7;
    c.EntryWork = 3;
    qrt95::StrStop_Write(QStringLiteral("03*01+000"));
    EXPECT_EQ(start::openJobRow(4, 1), start::OpenResult::Resume);
    EXPECT_EQ(c.ResumeCode, QStringLiteral("03*01+000"));
    EXPECT_EQ(c.SinkouStep, 7);
    EXPECT_EQ(c.EntryWork, 3);
    EXPECT_TRUE(vb::FileExists(job + QStringLiteral("\\StrStop.d8e")));

    // Job numbers start at 1, so row 0 opens nothing.
    EXPECT_EQ(start::openJobRow(0, 0), start::OpenResult::Failed);
}

// A save cut off by a kill leaves a temporary file in the job folder; opening the job takes it
// away, the job's own files stay; also when the job opens to resume a suspended step.
TEST(StartListLogic, OpeningAJobClearsWhatACutOffSaveLeft)
{
    ListRoot root;
    const QString job = makeJob(3, QStringLiteral("三"));
    root.scan();
    const QString leftover = vb::mapPath(job + QStringLiteral("\\~frameqs-tmp-Kill01.tmp"));
    auto leave = [&] {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"W1\",\"2");
        // Flushed before the time is set; otherwise the buffered bytes would be written on close
        // and make the file look new again.
        f.flush();
        // Dated two minutes back so that it counts as left over and not as a save still under way.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-120), QFileDevice::FileModificationTime));
    };
    leave();
    EXPECT_EQ(start::openJobRow(3, 1), start::OpenResult::Board);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(vb::FileExists(job + QStringLiteral("\\tytle.d8e")));

    qrt95::StrStop_Write(QStringLiteral("03*01+000"));
    leave();
    EXPECT_EQ(start::openJobRow(3, 1), start::OpenResult::Resume);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(vb::FileExists(job + QStringLiteral("\\StrStop.d8e")));
}

TEST(StartListLogic, CopySkipsTakenNumbersAndStopsPastTheLastOne)
{
    ListRoot root;
    const QString a = makeJob(1, QStringLiteral("甲"), QStringLiteral("2026_01_01"));
    writeRaw(a + QStringLiteral("\\Beam01.d8e"), "b\r\n");
    makeJob(2, QStringLiteral("乙"));
    makeJob(3, QStringLiteral("丙"));
    root.scan();

    // The range is given backwards, yet the entries come out in ascending order: job 1 first, then
    // job 2.
    const QVector<start::CopyEntry> entries = start::copyEntries(2, 1);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].jobName(), QStringLiteral("甲"));
    EXPECT_EQ(entries[1].date, QStringLiteral("2026_12_16"));
    // A range with an empty row prepares nothing.
    EXPECT_TRUE(start::copyEntries(3, 4).isEmpty());

    QStringList said;
    start::CopyHooks hooks;
    hooks.taken = [&](int n) {
        said << QStringLiteral("taken %1").arg(n);
        return true;
    };
    hooks.pastEnd = [&](int n) { said << QStringLiteral("end %1").arg(n); };
    hooks.failed = [&](int n, const QString&) { said << QStringLiteral("failed %1").arg(n); };
    hooks.progress = [&](int k, int count) { said << QStringLiteral("dots %1").arg(start::copyProgressDots(k, count)); };

    // Each entry has its own target, first number plus position. 甲 meets number 3, which is taken,
    // and 乙 still lands on 4, not 5. Progress is reported for both entries: 9 dots after one of
    // two, 18 after the second.
    start::copyJobsTo(3, entries, QStringLiteral("C:"), kData, hooks);
    EXPECT_EQ(said, (QStringList{QStringLiteral("taken 3"), QStringLiteral("dots 9"), QStringLiteral("dots 18")}));
    EXPECT_EQ(readRaw(kBase + QStringLiteral("\\d8e_004_乙\\tytle.d8e")),
              readRaw(kBase + QStringLiteral("\\d8e_002_乙\\tytle.d8e")));

    said.clear();
    // 512 is the last job number: 甲 fits there, 乙 would need 513, so the run reports the end and
    // gives no second progress.
    start::copyJobsTo(512, entries, QStringLiteral("C:"), kData, hooks);
    EXPECT_EQ(said, (QStringList{QStringLiteral("dots 9"), QStringLiteral("end 513")}));
    EXPECT_EQ(readRaw(kBase + QStringLiteral("\\d8e_512_甲\\Beam01.d8e")), QByteArray("b\r\n"));

    said.clear();
    // One file operation succeeds and the next fails, which breaks the copy partway through.
    start::testhooks::failFileOpsAfter(1);
    start::copyJobsTo(20, entries, QStringLiteral("C:"), kData, hooks);
    // The fault switch is global, so it is turned off before anything else touches files.
    start::testhooks::failFileOpsAfter(-1);
    // A failure ends the run: the second entry is neither tried nor reported.
    EXPECT_EQ(said, QStringList{QStringLiteral("failed 20")});
    // The partly made folder must be gone, or number 20 would look taken.
    EXPECT_TRUE(start::jobFolderName(QStringLiteral("C:"), kData, 20).isEmpty());
}

TEST(StartListLogic, DeleteQuestionsAndAFailedDelete)
{
    ListRoot root;
    const QString keep = makeJob(2, QStringLiteral("二"));
    root.scan();
    const QMap<int, QString> folders = start::jobFolderIndex(QStringLiteral("C:"), kData);
    // Row 1 has no folder, so its brackets stay empty in the range form. The single form has a
    // blank before の, the range form has none.
    const struct {
        int first, last;
        const char* text;
    } cases[] = {
        {2, 2, "№002[d8e_002_二] のデータを削除します。"},
        {1, 2, "№001[]～№002[d8e_002_二]のデータを削除します。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start::deleteQuestion(c.first, c.last, folders), QString::fromUtf8(c.text)) << c.text;

    // With 0 the very first operation fails, so the folder is untouched and the row must keep its
    // name.
    start::testhooks::failFileOpsAfter(0);
    const start::RowDelete r = start::deleteJobRow(2, folders.value(2));
    start::testhooks::failFileOpsAfter(-1);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.stillThere);
    EXPECT_EQ(qrt95::runState().KojiMeiList[2], QStringLiteral("二"));
    EXPECT_TRUE(start::deleteFailureText(2, folders.value(2), r).contains(QStringLiteral("データはそのままです")));

    // The index taken before the failed attempt is still valid, because that attempt left the
    // folder in place.
    EXPECT_TRUE(start::deleteJobRow(2, folders.value(2)).ok);
    EXPECT_FALSE(vb::DirExists(keep));
    EXPECT_TRUE(qrt95::runState().KojiMeiList[2].isEmpty());
}

TEST(StartListLogic, RenameMovesTheFolderOfAnExistingJobOnly)
{
    ListRoot root;
    makeJob(3, QStringLiteral("旧"));
    root.scan();
    auto& c = qrt95::jobContext();
    start::openJobRow(3, 1);
    EXPECT_TRUE(start::renameOpenJob(QStringLiteral("新")).ok);
    EXPECT_EQ(folderNames(kBase), QStringList{QStringLiteral("d8e_003_新")});
    // The open job's own path has to follow the rename, or it would point to a folder that no
    // longer exists.
    EXPECT_EQ(c.KojiFolder, QStringLiteral("\\VUZodeデータ\\d8e_003_新\\"));
    EXPECT_EQ(qrt95::runState().KojiMeiList[3], QStringLiteral("新"));

    start::openJobRow(8, 1);   // a new job: no folder yet
    // Without a folder there is nothing to move, yet the call succeeds and only the name in the
    // list changes.
    EXPECT_TRUE(start::renameOpenJob(QStringLiteral("八")).ok);
    EXPECT_EQ(folderNames(kBase), QStringList{QStringLiteral("d8e_003_新")});
    EXPECT_EQ(qrt95::runState().KojiMeiList[8], QStringLiteral("八"));
}

TEST(StartListLogic, ChosenFolderAsDataRoot)
{
    const struct {
        const char* chosen;
        bool root;
        const char* drive;
        const char* folder;
    } cases[] = {
        {"D:\\", true, "", ""},
        {"D:\\Data", false, "D:", "\\Data"},
        {"d:\\Data\\Sub\\", false, "d:", "\\Data\\Sub"},
    };
    // A bare drive root is flagged and gives neither drive nor folder. Otherwise the drive letter
    // keeps its case and a trailing backslash is dropped.
    for (const auto& c : cases) {
        const start::DataRootChoice d = start::dataRootOf(QString::fromUtf8(c.chosen));
        EXPECT_EQ(d.driveRoot, c.root) << c.chosen;
        EXPECT_EQ(d.drive, QString::fromUtf8(c.drive)) << c.chosen;
        EXPECT_EQ(d.folder, QString::fromUtf8(c.folder)) << c.chosen;
    }
    // The folder part would be 201 characters, the leading backslash and 200 x; it is cut to 128
    // in all.
    const start::DataRootChoice longOne = start::dataRootOf(QStringLiteral("E:\\") + QString(200, QLatin1Char('x')));
    EXPECT_EQ(longOne.folder.size(), 128);
}

TEST(StartListLogic, DataRootFallsBackToTheDefaults)
{
    DriveRoot root;
    auto& s = qrt95::runState();
    s.PrgDrive = QStringLiteral("C:");
    const struct {
        const char* drive;
        const char* folder;
        const char* takenDrive;
        const char* takenFolder;
    } cases[] = {
        {"", "", "C:", "\\VUZodeデータ"},
        {"C:", "Data\\", "C:", "\\Data"},
        {"C:", "\\Data\\\\", "C:", "\\Data"},
        {"1:", "\\Data", "C:", "\\VUZodeデータ"},
    };
    // takeDataRoot works on the shared state in place, so both inputs are set anew for each case.
    // Missing or extra backslashes are put right, but an unusable drive such as "1:" discards the
    // folder too, even a well-formed one.
    for (const auto& c : cases) {
        s.DataDrive = QString::fromUtf8(c.drive);
        qrt95::jobContext().DataFolder = QString::fromUtf8(c.folder);
        start::takeDataRoot();
        EXPECT_EQ(s.DataDrive, QString::fromUtf8(c.takenDrive)) << c.drive << c.folder;
        EXPECT_EQ(qrt95::jobContext().DataFolder, QString::fromUtf8(c.takenFolder)) << c.drive << c.folder;
    }
}

} // namespace
