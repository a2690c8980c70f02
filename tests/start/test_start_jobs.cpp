// Job folders without the window: scan, migration, copy, delete, names.
#include "start_test_util.h"

#include "start/start_history.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"

#include "platform/core/cp932.h"

#include <QDir>
#include <QFile>

using namespace starttest;

namespace {

// The same folder that "C:" plus kData names, so the two must change together. It is a drive-style
// path that the vb helpers understand; Qt file calls such as QFile::copy need it passed through
// vb::mapPath first.
const QString kBase = QStringLiteral("C:\\VUZodeデータ");

// The scan reports through two channels: its return value, and the shared jobContext() and
// runState() objects, which outlive the call. An absent data folder counts as success, and the
// scan makes the folder itself.
TEST(StartScan, MissingDataFolderIsCreatedAndListsNoJobs)
{
    DriveRoot root;
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(vb::DirExists(kBase));
    EXPECT_EQ(qrt95::jobContext().DriveInUse, QStringLiteral("C:"));
    EXPECT_EQ(qrt95::runState().DriveInUseType, QStringLiteral("HRDdisk"));
    // Job numbers start at 1, so slot 0 is not looked at. ASSERT ends the test at the first filled
    // slot instead of reporting hundreds of them.
    for (int i = 1; i <= qrt95::kMaxJobs; ++i)
        ASSERT_TRUE(qrt95::runState().KojiMeiList[i].isEmpty());
}

// Two scans of the same folder show that one unexpected file is enough to turn success into
// failure. The first also has a desktop.ini in upper case, so a case-sensitive exception for that
// file would break it.
TEST(StartScan, StrayFileStopsButDesktopIniIsAccepted)
{
    DriveRoot root;
    makeJob(1, QStringLiteral("一"));
    writeRaw(kBase + QStringLiteral("\\DESKTOP.INI"), "[x]\r\n");
    auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(qrt95::runState().KojiMeiList[1], QStringLiteral("一"));

    writeRaw(kBase + QStringLiteral("\\memo.txt"), "x");
    r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    EXPECT_FALSE(r.ok);
    // The stray name carries its leading backslash, and strayFileMessage prints it that way
    // between the 『 』 marks.
    EXPECT_EQ(r.strayFile, QStringLiteral("\\memo.txt"));
    const QString msg = start::strayFileMessage(QStringLiteral("C:") + kData, r.strayFile);
    EXPECT_TRUE(msg.startsWith(QStringLiteral("申し訳ありません。\r\rﾌｫﾙﾀﾞ 「C:\\VUZodeデータ」 にある 『 \\memo.txt 』 を\r\r")));
    EXPECT_TRUE(msg.endsWith(QStringLiteral("エクスプローラで、削除するか他のﾌｫﾙﾀﾞに移動し、再起動して下さい。")));
}

// When two folders claim one number, the one listed first keeps it and the other is renamed on
// disk as well as in the list. Here 2 and 3 are taken, so the loser gets 1, the lowest gap, not
// the next number after 3.
TEST(StartScan, DuplicateNumberIsRenumberedToLowestFree)
{
    DriveRoot root;
    makeJob(2, QStringLiteral("二"));
    makeJob(3, QStringLiteral("甲"));
    makeJob(3, QStringLiteral("乙"));   // same number, listed second by name order
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    ASSERT_TRUE(r.ok);
    const auto& names = qrt95::runState().KojiMeiList;
    EXPECT_EQ(names[2], QStringLiteral("二"));
    // "d8e_003_乙" comes first in the listing and keeps 003; the other takes 001.
    EXPECT_EQ(names[3], QStringLiteral("乙"));
    EXPECT_EQ(names[1], QStringLiteral("甲"));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_001_甲")));
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e_003_甲")));
}

// A bad title must not fail the whole scan or cost the user a folder. Three forms are tried,
// namely no title file, garbage bytes and an empty file, next to a sound job that must still be
// listed.
TEST(StartScan, DamagedOrMissingTitleIsListedWithoutName)
{
    DriveRoot root;
    makeJob(1, QStringLiteral("正常"));
    vb::MkDir(kBase + QStringLiteral("\\d8e_007_無題"));     // no title file
    vb::MkDir(kBase + QStringLiteral("\\d8e_008_壊れ"));
    // The length is given explicitly because the data holds a zero byte; without it QByteArray
    // would stop there, after 16 bytes. The 23 bytes are a quote, 12 letters, a comma, three raw
    // bytes, three commas and three quotes.
    writeRaw(kBase + QStringLiteral("\\d8e_008_壊れ\\tytle.d8e"), QByteArray("\"unterminated,\x81\xff\x00,,,\"\"\"", 23));
    vb::MkDir(kBase + QStringLiteral("\\d8e_009_空"));
    writeRaw(kBase + QStringLiteral("\\d8e_009_空\\tytle.d8e"), QByteArray());
    vb::MkDir(kBase + QStringLiteral("\\d8e_xyz"));            // not a job number
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    ASSERT_TRUE(r.ok);
    const auto& s = qrt95::runState();
    EXPECT_EQ(s.KojiMeiList[1], QStringLiteral("正常"));
    EXPECT_TRUE(s.KojiMeiList[7].isEmpty());
    EXPECT_TRUE(s.SekiDayList[7].isEmpty());
    EXPECT_TRUE(s.KojiMeiList[9].isEmpty());
    // The damaged folders stay where they were.
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_007_無題")));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_008_壊れ")));
}

// With every number in use, a duplicate cannot be renumbered. The scan still succeeds and leaves
// the extra folder alone, rather than pushing out a job already listed.
TEST(StartScan, FullDataFolderListsInOrderAndRefusesThe513th)
{
    DriveRoot root;
    for (int n = 1; n <= qrt95::kMaxJobs; ++n)
        makeJob(n, QStringLiteral("J%1").arg(n));
    // "J5" sorts before "余分", so the original job 5 is met first and keeps its slot.
    makeJob(5, QStringLiteral("余分"));   // a duplicate with no free number left
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    ASSERT_TRUE(r.ok);
    for (int n = 1; n <= qrt95::kMaxJobs; ++n)
        ASSERT_EQ(qrt95::runState().KojiMeiList[n], QStringLiteral("J%1").arg(n));
    // Zero means that no number is free; it cannot be mistaken for a job, since jobs start at 1.
    EXPECT_EQ(start::lowestFreeJobNumber(QStringLiteral("C:"), kData), 0);
    // The extra folder keeps its name and is not listed.
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_005_余分")));
}

// Migration fills gaps around jobs that already use the new layout. Number 1 is taken by 既存, so
// the first old folder becomes 002 and the next 003, whatever their old numbers were. Files beside
// the title, such as LINE.d8e, move along with it.
TEST(StartMigration, OldLayoutFoldersMoveToLowestFreeNumbers)
{
    DriveRoot root;
    // Fixture: old-layout folders with CP932 title files as the old program left them.
    const QString fx = QStringLiteral(FRAMEQS_FIXTURES "/start/oldlayout");
    vb::MkDir(kBase);
    for (const QString& d : QDir(fx).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        vb::MkDir(kBase + QLatin1Char('\\') + d);
        // QFile::copy handles single files only, so each folder is made first and then filled. The
        // fixture path is a real host path and is used as it is, while the target has to be
        // mapped.
        for (const QString& f : QDir(fx + QLatin1Char('/') + d).entryList(QDir::Files))
            QFile::copy(fx + QLatin1Char('/') + d + QLatin1Char('/') + f,
                        vb::mapPath(kBase + QLatin1Char('\\') + d) + QLatin1Char('/') + f);
    }
    vb::MkDir(kBase + QStringLiteral("\\d8e03"));   // empty, no title: removed
    makeJob(1, QStringLiteral("既存"));

    // Migration runs before the scan, so the list checked below is built from the folders under
    // their new names.
    start::OldKojiFolder_Rename(QStringLiteral("C:"));
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    ASSERT_TRUE(r.ok);
    const auto& s = qrt95::runState();
    EXPECT_EQ(s.KojiMeiList[1], QStringLiteral("既存"));
    EXPECT_EQ(s.KojiMeiList[2], QStringLiteral("旧工事_一"));
    EXPECT_EQ(s.SekiDayList[2], QStringLiteral("1999_04_01"));
    EXPECT_EQ(s.KojiMeiList[3], QStringLiteral("旧工事二"));
    EXPECT_TRUE(vb::FileExists(kBase + QStringLiteral("\\d8e_002_旧工事_一\\LINE.d8e")));
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e01")));
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e03")));
    // Without a title but with files: kept as it is.
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e04")));
}

// Drives are directories under vb::driveRoot() named by their letter. The result has one entry per
// letter, with A at index 0, so C and D are 2 and 3; a letter without a directory gives an empty
// string.
TEST(StartScan, DriveKindsFollowTheDriveFoldersInAnyCase)
{
    DriveRoot root;   // C
    QDir(vb::driveRoot()).mkdir(QStringLiteral("d"));
    QFile plain(vb::driveRoot() + QStringLiteral("/E"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));   // a file is no drive
    plain.close();
    const QStringList kinds = start::recordDriveKinds();
    ASSERT_EQ(kinds.size(), 26);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(kinds[i], i == 2 || i == 3 ? QStringLiteral("HRDdisk") : QString()) << char('A' + i);
}

// The folder is created as D8E02, and both the drive search and the migration have to find it. The
// name d8e7, with a single digit, must be left where it is.
TEST(StartMigration, OldLayoutFoldersAreFoundInAnyCase)
{
    DriveRoot root;
    const QString fx = QStringLiteral(FRAMEQS_FIXTURES "/start/oldlayout/d8e02/tytle.d8e");
    vb::MkDir(kBase);
    vb::MkDir(kBase + QStringLiteral("\\D8E02"));
    ASSERT_TRUE(QFile::copy(fx, vb::mapPath(kBase + QStringLiteral("\\D8E02")) + QStringLiteral("/tytle.d8e")));
    vb::MkDir(kBase + QStringLiteral("\\d8e7"));   // not an old-layout name
    auto& s = qrt95::runState();

    // Only C is marked as a disk, so the search has one candidate drive.
    QStringList kinds(26, QString());
    kinds[2] = QStringLiteral("HRDdisk");
    // Starts at a value other than the expected 0, so the check proves that the call wrote its
    // result.
    int16_t err = -1;
    start::VuvFile_Open(err, kinds);   // the drive whose title it read
    EXPECT_EQ(err, 0);
    EXPECT_EQ(qrt95::jobContext().DriveInUse, QStringLiteral("C:"));

    start::OldKojiFolder_Rename(QStringLiteral("C:"));
    // No scan follows the migration here, so the name is still in slot 2, from the old folder
    // number, although the folder on disk is already 001.
    EXPECT_EQ(s.KojiMeiList[2], QStringLiteral("旧工事二"));
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e02")));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_001_旧工事二")));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e7")));
}

// A failed copy must leave nothing at the target, and a retry to the same target must then
// succeed. The clean-up runs inside copyJobFolder while the failure hook is still set, so it has
// to work in that state too.
TEST(StartJobOps, CopyFailingPartWayRemovesTheCopyAndKeepsTheSource)
{
    DriveRoot root;
    const QString src = makeJob(1, QStringLiteral("元"));
    writeRaw(src + QStringLiteral("\\LINE.d8e"), "1,2\r\n");
    writeRaw(src + QStringLiteral("\\PartCLUM01.d8e"), "3\r\n");
    const QString dst = kBase + QStringLiteral("\\d8e_002_元");

    start::testhooks::failFileOpsAfter(2);   // folder made, one file copied, then a failure
    auto r = start::copyJobFolder(src, dst);
    // The hook is not tied to an object and would carry over into the retry and later tests.
    // Passing -1 switches it off, so keep this directly after the call under test.
    start::testhooks::failFileOpsAfter(-1);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(vb::DirExists(dst));
    EXPECT_EQ(readRaw(src + QStringLiteral("\\LINE.d8e")), QByteArray("1,2\r\n"));
    EXPECT_TRUE(vb::FileExists(src + QStringLiteral("\\tytle.d8e")));

    r = start::copyJobFolder(src, dst);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(readRaw(dst + QStringLiteral("\\PartCLUM01.d8e")), QByteArray("3\r\n"));
    EXPECT_EQ(readRaw(dst + QStringLiteral("\\tytle.d8e")), readRaw(src + QStringLiteral("\\tytle.d8e")));
}

// A count of 0 makes the very first file operation fail. The job's files must then be untouched,
// so that a later delete can still be done in full.
TEST(StartJobOps, DeleteThatCannotStartLeavesTheJob)
{
    DriveRoot root;
    const QString src = makeJob(4, QStringLiteral("残す"));
    writeRaw(src + QStringLiteral("\\Wall01.d8e"), "w\r\n");
    start::testhooks::failFileOpsAfter(0);
    auto r = start::deleteJobFolder(QStringLiteral("C:"), kData, QStringLiteral("d8e_004_残す"));
    start::testhooks::failFileOpsAfter(-1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(readRaw(src + QStringLiteral("\\Wall01.d8e")), QByteArray("w\r\n"));

    r = start::deleteJobFolder(QStringLiteral("C:"), kData, QStringLiteral("d8e_004_残す"));
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(vb::DirExists(src));
    // Looks at the whole data folder, not just the old name, so a job folder left behind under
    // another name would also be caught.
    EXPECT_TRUE(folderNames(kBase).isEmpty());
}

// Each separator, colon, quote, tab or space, half or full width, becomes exactly one underscore,
// and nothing is collapsed: the colon and backslash in "C:\Windows" give two. Dots stay, since
// without a separator they cannot climb to a parent folder.
TEST(StartNames, JobNameCannotLeaveTheDataFolder)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"テスト 工事", "テスト_工事"},
        {"..\\..\\evil", ".._.._evil"},
        {"../x", ".._x"},
        {"C:\\Windows", "C__Windows"},
        {"a\"b", "a_b"},
        {"全角／斜線　空白", "全角_斜線_空白"},
        {"tab\there", "tab_here"},
    };
    for (const auto& c : cases) {
        const QString out = start::cleanJobName(QString::fromUtf8(c.in));
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
    }
}

// The limit counts CP932 bytes, while the cursor counts characters. Excess is removed just before
// the cursor, so text that was there before a paste survives, and the cursor moves back by the
// characters removed.
TEST(StartNames, EnteredNameIsCutToFortyBytesWhereItWasTyped)
{
    // Ten two-byte characters, 20 bytes, so two of these fill the limit exactly. In the paste case
    // three full-width letters make 46 bytes; the three before the cursor go, and it moves from 13
    // to 10.
    const QString k10(10, QChar(0x56FD));
    const struct {
        QString text;
        int cursor;
        QString kept;
        int cursorAfter;
    } cases[] = {
        {k10 + k10, 20, k10 + k10, 20},                                        // fits
        {k10 + QStringLiteral("ＡＢＣ") + k10, 13, k10 + k10, 10},             // pasted in the middle
        {QStringLiteral("abc") + QString(40, QLatin1Char('x')), 3, QString(40, QLatin1Char('x')), 0},
        {k10 + k10 + QStringLiteral("xy"), 0, k10 + k10, 0},                  // nothing before the cursor: the end goes
        {k10 + QString(19, QLatin1Char('a')) + QStringLiteral("国"), 30, k10 + QString(19, QLatin1Char('a')), 29},
    };
    // The last case holds 20 + 19 + 2 = 41 bytes. Dropping the final two-byte character leaves 39,
    // since half of it cannot be kept to reach 40.
    for (const auto& c : cases) {
        QString t = c.text;
        int cursor = c.cursor;
        start::fitJobName(t, cursor);
        EXPECT_EQ(t.toStdString(), c.kept.toStdString());
        EXPECT_EQ(cursor, c.cursorAfter) << c.text.toStdString();
    }
}

// The title is padded with dashes or cut to 30 characters, not bytes: the first one has 12
// characters and gets 18 dashes. The line number is not of fixed width, as 7 gives 007, 12 gives
// 0012 and 123 gives 0123.
TEST(StartNames, CalcErrorLine)
{
    EXPECT_EQ(start::calcErrorLine(QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ"), 7),
              QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ") + QString(18, QLatin1Char('-')) + QStringLiteral("(行№007)"));
    EXPECT_EQ(start::calcErrorLine(QString(40, QLatin1Char('x')), 12), QString(30, QLatin1Char('x')) + QStringLiteral("(行№0012)"));
    EXPECT_EQ(start::calcErrorLine(QStringLiteral("t"), 123).right(8), QStringLiteral("(行№0123)"));
}

TEST(StartHistory, FileRecordsBeforeBuiltinOnes)
{
    DriveRoot root;
    const auto builtin = start::builtinHistory();
    // ASSERT, because the fixed indexes below must not be read from a list of the wrong size.
    ASSERT_EQ(builtin.size(), start::kBuiltinHistoryCount);
    EXPECT_EQ(builtin[0].date, QStringLiteral("17/02/08"));
    EXPECT_EQ(builtin[84].date, QStringLiteral("22/08/25"));
    EXPECT_EQ(builtin[102].date, QStringLiteral("25/04/09"));
    for (int i = 1; i < builtin.size(); ++i) {
        // Dates are zero-padded with the year first, so plain string order is date order. Equal
        // neighbours are allowed.
        const QString a = builtin[i - 1].date, b = builtin[i].date;
        EXPECT_LE(a, b) << i;
    }
    const QString path = QStringLiteral("C:\\ZURodiDoderuz\\kousinrireki.d8e");
    // The file is written in CP932 as quoted date and text pairs. The second record has an empty
    // text and is skipped, so two remain and 三 moves up to index 1.
    writeRaw(path, vb::toCp932(QStringLiteral("\"26/01/01\",\"一\"\r\n\"26/01/02\",\"\"\r\n\"26/01/03\",\"三\"\r\n")));
    const auto recs = start::readHistoryFile(path, 408);
    ASSERT_EQ(recs.size(), 2);
    EXPECT_EQ(recs[1].text, QStringLiteral("三"));
    // A missing file gives an empty list, not an error.
    EXPECT_TRUE(start::readHistoryFile(QStringLiteral("C:\\ZURodiDoderuz\\none.d8e"), 408).isEmpty());
}

} // namespace
