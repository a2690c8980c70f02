/*
 * Checks how a job's name and date are cleaned for use in a folder name, and how the title file
 * and the stop marker of a job folder are written and read. The writers and the marker reader work
 * on the job context as well as on their arguments, so the tests set its fields before a call and
 * look at them afterwards. Writes are compared byte for byte with the expected line. Reads are
 * given hand-written bytes, damaged ones included, or a stored sample.
 */
#include "shared/model/jobfiles/job_title.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// The first two fields go into JobName_Check, the last two are what it must leave in the same
// variables.
struct NameCase {
    QString name;
    QString date;
    QString cleanName;
    QString cleanDate;
};

} // namespace

// Each replaced character becomes one "_", so the length stays: CR LF gives two, and the nine
// full-width signs after 角 give nine. Names lose full-width signs such as ／ but keep ＜, ＞ and ：,
// whereas a date keeps digits alone, so "H20.8.15" becomes "_20_8_15".
TEST(JobNameCheck, ReplacesFolderUnsafeCharactersAndNonDigitsOfTheDate)
{
    const NameCase cases[] = {
        {"A/B C", "2008-08-15", "A_B_C", "2008_08_15"},
        {"ビル新築工事", "1996/11/23", "ビル新築工事", "1996_11_23"},
        {"a<b>c:d-e*f?g\\h~i|j#k%l/m", "", "a_b_c_d_e_f_g_h_i_j_k_l_m", ""},
        {"全\u3000角\uFF0D\uFF0A\uFF1F\uFFE5\uFF5E\uFF5C\uFF03\uFF05\uFF0F末", "H20.8.15",
         "全_角_________末", "_20_8_15"},
        {"＜＞：keep", "20080815", "＜＞：keep", "20080815"},
        {"line\r\nbreak\t", "", "line__break_", ""},
        {"..", "", "..", ""},
        // full-width digits become half-width, the rest still "_"
        {"a", "２０２５-０４-０９", "a", "2025_04_09"},
        {"a", "２００８－０８－１５", "a", "2008_08_15"},
        {"a", "令和７年４月９日", "a", "__7_4_9_"},
        {"", "", "", ""},
    };
    for (const NameCase& c : cases) {
        // JobName_Check changes both arguments in place, so it gets copies and the case keeps the
        // input for the failure label.
        QString name = c.name;
        QString date = c.date;
        JobName_Check(name, date);
        EXPECT_EQ(name, c.cleanName) << c.name.toStdString();
        EXPECT_EQ(date, c.cleanDate) << c.date.toStdString();
    }
}

TEST_F(JobFolderTest, TytleWriteCreatesDataAndJobFolderAndWritesTheTitleLine)
{
    // With the data folder gone too, the write has to create two levels, not just the job folder.
    QDir(dataDir()).removeRecursively();
    JobContext& j = jobContext();
    j.KojiNo = "007";
    // Emptied so that the folder checked below can only come from the write, which builds it from
    // the job number and the cleaned name.
    j.KojiFolder.clear();
    j.KojiMei = "A/B C";
    j.SekiDay = "2008-08-15";
    j.SinkouStep = 3;

    Tytle_Write(j.KojiMei, j.SekiDay, j.SinkouStep, 150.0f);

    // The context's own fields were passed by reference, so the cleaned texts land in the context
    // itself.
    EXPECT_EQ(j.KojiMei, "A_B_C");
    EXPECT_EQ(j.SekiDay, "2008_08_15");
    EXPECT_EQ(j.KojiFolder, "\\VUZodeデータ\\d8e_007_A_B_C\\");
    // Texts are quoted and numbers are not, and a whole scale is written without decimals: 150.0f
    // gives 150.
    EXPECT_EQ(readAll(dataDir() + "/d8e_007_A_B_C/tytle.d8e"), QByteArray("\"A_B_C\",\"2008_08_15\",3,150\r\n"));

    QString name, date;
    // Start values that differ from the expected 3 and 150 show that the read really set them.
    int16_t progress = -1;
    float scale = -1;
    // KojiFolder begins and ends with a backslash, so drive, folder and file name join without a
    // separator.
    Tytle_Read(j.DriveInUse + j.KojiFolder + "tytle.d8e", name, date, progress, scale);
    EXPECT_EQ(name, "A_B_C");
    EXPECT_EQ(date, "2008_08_15");
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(scale, 150.0f);
}

TEST_F(JobFolderTest, TytleWriteKeepsAnotherFolderOfTheSameNumberAndRewritesTheTitle)
{
    JobContext& j = jobContext();
    QString name = "新名称";
    QString date = "20090101";
    Tytle_Write(name, date, int16_t(5), 100.5f);
    // The same name leads to the same folder, and the file then holds one line with step 6, not a
    // second line after step 5.
    Tytle_Write(name, date, int16_t(6), 100.5f);

    EXPECT_TRUE(QFileInfo(jobDir()).isDir());   // d8e_001_テスト stays
    EXPECT_TRUE(QFileInfo(dataDir() + "/d8e_001_新名称/tytle.d8e").isFile());
    EXPECT_EQ(j.KojiFolder, "\\VUZodeデータ\\d8e_001_新名称\\");
    EXPECT_EQ(readAll(dataDir() + "/d8e_001_新名称/tytle.d8e"),
              vb::toCp932("\"新名称\",\"20090101\",6,100.5\r\n"));
}

// What cannot be read comes back as an empty text or 0, and later values are still taken: 99999
// does not fit an int16_t and gives 0, yet the 150 after it is read. Names and dates are cleaned
// on reading too, so "A/B" gives "A_B" and the date "d" gives "_".
TEST_F(JobFolderTest, TytleReadOfMissingOrDamagedFilesNeverFails)
{
    struct Case {
        const char* bytes;   // nullptr: no file
        QString name;
        QString date;
        int16_t progress;
        float scale;
    } cases[] = {
        {nullptr, "", "", 0, 0},
        {"", "", "", 0, 0},
        {"\"Job\"\r\n", "Job", "", 0, 0},
        {"\"Job\",\"2008-08-15\"", "Job", "2008_08_15", 0, 0},
        {"\"Job\",\"d\",abc,xyz\r\n", "Job", "_", 0, 0},
        {"\"Job\",\"1\",99999,150\r\n", "Job", "1", 0, 150},
        {"\"A/B\",\"1\",2,1E+20\r\n", "A_B", "1", 2, 1e20f},
    };
    for (const Case& c : cases) {
        QFile::remove(jobDir() + "/tytle.d8e");
        if (c.bytes)
            writeBytes("tytle.d8e", QByteArray(c.bytes));
        // Old values in all four outputs prove that even a missing file resets them.
        QString name = "old", date = "old";
        int16_t progress = 9;
        float scale = 9;
        Tytle_Read("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e", name, date, progress, scale);
        // A std::string must not be built from a null pointer, so the case without a file gets its
        // own label.
        const std::string label = c.bytes ? c.bytes : "(missing)";
        EXPECT_EQ(name, c.name) << label;
        EXPECT_EQ(date, c.date) << label;
        EXPECT_EQ(progress, c.progress) << label;
        EXPECT_EQ(scale, c.scale) << label;
    }
}

// A name such as ".." holds nothing that the cleaning replaces. It stays inside the data folder
// because it is only the tail of one folder name that starts with d8e_001_.
TEST_F(JobFolderTest, JobNamesCannotReachOutsideTheDataFolder)
{
    const QString names[] = {"..", "..\\..\\evil", "../../evil", "C:\\evil", "D:evil", "\\\\server\\x", ".",
                             "a\\..\\..\\..\\b"};
    for (const QString& original : names) {
        // Starting from an empty drive for each name means that the entries counted below belong
        // to this name alone.
        QDir(tmp.path() + "/D").removeRecursively();
        QDir(tmp.path()).mkpath("D/VUZodeデータ");
        QString name = original;
        QString date;
        Tytle_Write(name, date, int16_t(1), 150.0f);
        const std::string label = original.toStdString();
        EXPECT_FALSE(name.contains('\\') || name.contains('/') || name.contains(':')) << label;
        // Exactly one job folder, directly in the data folder, holding the title file.
        const QStringList entries = allEntries();
        // The four are the drive, the data folder, the job folder and the title file. The checks
        // below index the list, so a wrong size has to end the test here.
        ASSERT_EQ(entries.size(), 4) << label;
        EXPECT_EQ(entries[0], "D");
        EXPECT_EQ(entries[1], "D/VUZodeデータ");
        EXPECT_TRUE(entries[2].startsWith("D/VUZodeデータ/d8e_001_")) << label;
        // Two slashes mean drive, data folder, job folder; a third would show a name that was
        // split into nested folders.
        EXPECT_EQ(entries[2].count('/'), 2) << label;
        EXPECT_EQ(entries[3], entries[2] + "/tytle.d8e") << label;
        EXPECT_TRUE(vb::FileExists(jobContext().DriveInUse + jobContext().KojiFolder + "tytle.d8e")) << label;
    }
}

// The job number becomes part of the folder name and is refused rather than cleaned: an empty one,
// or one with a single letter as in "01a", raises an error.
TEST_F(JobFolderTest, JobNumberThatIsNotDigitsIsRefused)
{
    QDir(tmp.path() + "/D").removeRecursively();
    QDir(tmp.path()).mkpath("D/VUZodeデータ");
    for (const QString no : {"..\\..", "1\\..", "", "01a"}) {
        jobContext().KojiNo = no;
        QString name = "x";
        QString date;
        // Caught by hand because the error's number is checked as well; ADD_FAILURE lets the
        // remaining numbers still be tried.
        try {
            Tytle_Write(name, date, int16_t(1), 150.0f);
            ADD_FAILURE() << "accepted job number " << no.toStdString();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number, 52);
        }
    }
    // One check after the loop is enough, since a folder made by any of the four attempts would
    // still be there.
    EXPECT_EQ(allEntries(), QStringList({"D", "D/VUZodeデータ"}));
}

// A missing data folder is created by the write, but a missing drive is not, and the failure must
// reach the caller as vb::Error.
TEST_F(JobFolderTest, TytleWriteReportsAFolderThatCannotBeCreated)
{
    QDir(tmp.path() + "/D").removeRecursively();   // the drive itself is missing
    QString name = "x";
    QString date;
    EXPECT_THROW(Tytle_Write(name, date, int16_t(1), 150.0f), vb::Error);
}

// The code is replaced in every case, by an empty text if there is none. Without a code the two
// steps stay as they were. With a code, a step that is absent becomes 0, while one that is present
// but unreadable keeps its value: "abc" leaves 11 and 99999 leaves 22.
TEST_F(JobFolderTest, StrStopReadTakesCodeAndStepsByTheMarkerRules)
{
    struct Case {
        const char* bytes;   // nullptr: no marker
        QString code;
        int16_t step;
        int16_t entry;
    } cases[] = {
        {nullptr, "", 11, 22},
        {"\"01*00+000\",5,2\r\n", "01*00+000", 5, 2},
        {"\"07*01+002\"\r\n", "07*01+002", 0, 0},
        {"\"07*01+002\",4\r\n", "07*01+002", 4, 0},
        {"\"\",5,2\r\n", "", 11, 22},
        {"\"09\",abc,3\r\n", "09", 11, 3},
        {"\"09\",\"6\",99999\r\n", "09", 6, 22},
    };
    for (const Case& c : cases) {
        QFile::remove(jobDir() + "/StrStop.d8e");
        if (c.bytes)
            writeBytes("StrStop.d8e", QByteArray(c.bytes));
        JobContext& j = jobContext();
        // Set again for each case because the read changes them; 11 and 22 are the values expected
        // back where a step is left alone.
        j.ResumeCode = "stale";
        j.SinkouStep = 11;
        j.EntryWork = 22;
        StrStop_Read();
        const std::string label = c.bytes ? c.bytes : "(missing)";
        EXPECT_EQ(j.ResumeCode, c.code) << label;
        EXPECT_EQ(j.SinkouStep, c.step) << label;
        EXPECT_EQ(j.EntryWork, c.entry) << label;
    }
    EXPECT_TRUE(jobFileExists("StrStop.d8e"));   // left for the resuming step to delete
}

TEST_F(JobFolderTest, ReadsTheTitleAndMarkerOfACommittedCp932Job)
{
    for (const QString name : {"tytle.d8e", "StrStop.d8e"}) {
        const QByteArray bytes = readAll(fixturesDir() + "/sample/" + name);
        // An empty title file reads without an error, so a sample that could not be loaded has to
        // be caught here.
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        writeBytes(name, bytes);
    }
    QString title, date;
    int16_t progress = 0;
    float scale = 0;
    Tytle_Read("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e", title, date, progress, scale);
    EXPECT_EQ(title, "ビル新築工事_第２期");   // the wave dash is replaced
    EXPECT_EQ(date, "2008_08_15");
    EXPECT_EQ(progress, 5);
    EXPECT_EQ(scale, 150.0f);
    StrStop_Read();
    EXPECT_EQ(jobContext().ResumeCode, "07*01+002");
    EXPECT_EQ(jobContext().SinkouStep, 7);
    EXPECT_EQ(jobContext().EntryWork, 1);
}

TEST_F(JobFolderTest, StrStopWriteRecordsTheCodeWithProgressAndEntryStep)
{
    // The new marker is only 17 bytes long, so leftovers of these 500 would show in the
    // comparison.
    writeBytes("StrStop.d8e", QByteArray(500, 'x'));   // an earlier marker is replaced whole
    JobContext& j = jobContext();
    j.SinkouStep = 3;
    j.EntryWork = 1;
    StrStop_Write("12*04+007");
    EXPECT_EQ(j.ResumeCode, "12*04+007");
    EXPECT_EQ(readAll(jobDir() + "/StrStop.d8e"), QByteArray("\"12*04+007\",3,1\r\n"));
    // what is written reads back
    j.ResumeCode.clear();
    // Cleared so that the values checked next can only come from the file.
    j.SinkouStep = 0;
    j.EntryWork = 0;
    StrStop_Read();
    EXPECT_EQ(j.ResumeCode, "12*04+007");
    EXPECT_EQ(j.SinkouStep, 3);
    EXPECT_EQ(j.EntryWork, 1);
    // a job folder that has gone is reported to the caller
    j.KojiFolder = "\\VUZodeデータ\\d8e_009_GONE\\";
    // Unlike Tytle_Write, the marker's writer does not create a missing job folder.
    EXPECT_THROW(StrStop_Write("12*04+007"), vb::Error);
}
