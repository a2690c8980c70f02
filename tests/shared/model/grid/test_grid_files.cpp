/*
 * Checks the way of the grid's lines, dimensions and balls from the job folder into working copies
 * A and backup copies B, and the reading and writing of their records. GridFiles_LoadWork fills
 * both copies from the job files, while GridFiles_Backup renews B from the present A. Results are
 * compared as bytes, because number forms, quotes and line ends have to survive. The tests also
 * fix what is left when a file is absent, breaks off or has no folder to go to.
 */
#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/job_files.h"

#include "platform/core/vbpath.h"
#include "grid_fixture.h"

#include "support/test_support.h"

using namespace qrt95;
using qrt95::testing::GridFolderTest;

namespace {

// Each record is the kind, five numbers and a selection flag. Forms such as .5 and -.75 are there
// on purpose: a writer that put a zero before the point would break the byte comparison.
const QStringList kLines = {
    "2,12000,8000,0,30000,8000,0",
    "1,12000,8000,0,0,0,0",
    "3,20000,20000,6000,0,90,0",
    "2,-1500.5,7200.25,0,.5,-.75,0",
};
// A dimension is a line record, a point count and then five rows per point, among them a quoted
// text that may be empty. The second record has a count of 0, so the file ends right after it.
const QStringList kDims = {
    "2,12000,9000,0,30000,9000,0", "2",
    "12000,9000", "12000,8050,12000,9050", "\"18000\"", "0", "20100,9100",
    "30000,9000", "30000,8050,30000,9050", "\"\"", "0", "0,0",
    "3,20000,20000,7000,359.5,-91.25,0", "0",
};
// A ball is its position and quoted name followed by a whole line record in the same row. The
// full-width name shows that CP932 text comes through.
const QStringList kBalls = {
    "12000,5000,\"Ｘ１\",2,12000,8000,0,30000,8000,0",
    "9500.5,8000,\"A\",2,12000,8000,0,30000,8000,0",
};

} // namespace

TEST_F(GridFolderTest, JobGridPassesThroughWorkBackupAndSwapByteForByte)
{
    writeLines("LINE.d8e", kLines);
    writeLines("snpo.d8e", kDims);      // written lower case, looked up as "SNPO.d8e"
    writeLines("ball.D8E", kBalls);
    GridFiles_LoadWork();

    for (auto [kind, lines] : {std::pair{GridFileKind::Lines, kLines}, std::pair{GridFileKind::Dimensions, kDims},
                               std::pair{GridFileKind::Balls, kBalls}}) {
        SCOPED_TRACE(GridFile_Name(kind, 'A').toStdString());
        EXPECT_EQ(work(kind, 'A'), crlf(lines));
        EXPECT_EQ(work(kind, 'B'), crlf(lines));
        // the one-level undo exchanges the working file with its backup through the swap name
        vb::Name(GridWorkFile_Path(kind, 'A'), GridWorkFile_Path(kind, 'C'));
        // B can take the name A only after A has moved aside to C, and C can take the name B only
        // once that is free. Any other order would meet a name still in use.
        vb::Name(GridWorkFile_Path(kind, 'B'), GridWorkFile_Path(kind, 'A'));
        vb::Name(GridWorkFile_Path(kind, 'C'), GridWorkFile_Path(kind, 'B'));
        EXPECT_EQ(work(kind, 'A'), crlf(lines));
        EXPECT_EQ(work(kind, 'B'), crlf(lines));
        EXPECT_FALSE(workExists(kind, 'C'));
    }
}

TEST_F(GridFolderTest, LoadClearsSelectionFlagsAndBackupKeepsLaterOnes)
{
    // The last number of every record is the selection flag. It is set here and must be 0 in both
    // copies after the load, with the other fields unchanged.
    writeLines("LINE.d8e", {"2,100,200,0,300,400,1", "1,5,6,0,0,0,1"});
    writeLines("Snpo.d8e", {"2,1,2,0,3,4,1", "0"});
    writeLines("Ball.d8e", {"1,2,\"X1\",2,3,4,0,5,6,1"});
    GridFiles_LoadWork();
    EXPECT_EQ(work(GridFileKind::Lines), crlf({"2,100,200,0,300,400,0", "1,5,6,0,0,0,0"}));
    EXPECT_EQ(work(GridFileKind::Lines, 'B'), work(GridFileKind::Lines));
    EXPECT_EQ(work(GridFileKind::Dimensions), crlf({"2,1,2,0,3,4,0", "0"}));
    EXPECT_EQ(work(GridFileKind::Balls, 'B'), crlf({"1,2,\"X1\",2,3,4,0,5,6,0"}));

    // a selection made later in the working files is backed up as it stands
    writeWork(GridFileKind::Lines, 'A', {"2,100,200,0,300,400,1"});
    writeWork(GridFileKind::Balls, 'A', {"1,2,\"X1\",2,3,4,0,5,6,1"});
    // Unlike the load, the backup leaves the flags set, so undoing a change brings back the
    // selection that went with it.
    GridFiles_Backup();
    EXPECT_EQ(work(GridFileKind::Lines, 'B'), crlf({"2,100,200,0,300,400,1"}));
    EXPECT_EQ(work(GridFileKind::Balls, 'B'), crlf({"1,2,\"X1\",2,3,4,0,5,6,1"}));
}

TEST_F(GridFolderTest, MissingJobFilesLeaveEmptyWorkingAndBackupFiles)
{
    writeLines("LINE.d8e", {"2,100,200,0,300,400,0"});
    // Leftovers are planted in one A and one B copy. If the load skipped a kind whose job file is
    // absent, these records would turn up in the present job's grid.
    writeWork(GridFileKind::Dimensions, 'A', {"2,1,2,0,3,4,0", "0"});   // left from another job
    writeWork(GridFileKind::Balls, 'B', {"1,2,\"X1\",2,3,4,0,5,6,0"});
    GridFiles_LoadWork();
    EXPECT_EQ(work(GridFileKind::Lines), crlf({"2,100,200,0,300,400,0"}));
    for (GridFileKind kind : {GridFileKind::Dimensions, GridFileKind::Balls}) {
        for (char copy : {'A', 'B'}) {
            // Existence is asserted on its own, so that an empty file is told apart from no file.
            EXPECT_TRUE(workExists(kind, copy));
            EXPECT_TRUE(work(kind, copy).isEmpty());
        }
    }
}

// A job file that breaks off keeps its whole records before the fault; later stages still run.
TEST_F(GridFolderTest, DamagedJobFilesKeepTheWholeRecordsBeforeTheFault)
{
    // The job rows go to the file of the given kind, and the other two files get one good record
    // each.
    struct Case {
        const char* what;
        GridFileKind kind;
        QStringList job;
        QStringList kept;
    };
    // Reading stops at the fault, so the good record after the kind 99999 is lost as well. In the
    // dimension case the second record promises two points and breaks off inside the second one;
    // the first point does not save it, and the whole record is dropped.
    const QVector<Case> cases = {
        {"line cut short", GridFileKind::Lines, {"2,1,2,0,3,4,0", "2,5,6,0"}, {"2,1,2,0,3,4,0"}},
        {"kind out of range", GridFileKind::Lines, {"2,1,2,0,3,4,0", "99999,5,6,0,7,8,0", "2,1,2,0,3,4,0"},
         {"2,1,2,0,3,4,0"}},
        {"dimension ends inside its points", GridFileKind::Dimensions,
         {"2,1,2,0,3,4,0", "0", "2,1,2,0,3,4,0", "2", "1,2", "1,2,3,4", "\"5\"", "0", "7,8", "9,9"},
         {"2,1,2,0,3,4,0", "0"}},
        {"ball without its flag", GridFileKind::Balls, {"1,2,\"X1\",2,3,4,0,5,6,0", "1,2,\"X2\",2,3,4,0,5,6"},
         {"1,2,\"X1\",2,3,4,0,5,6,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines("LINE.d8e", c.kind == GridFileKind::Lines ? c.job : QStringList{"2,9,9,0,8,8,0"});
        writeLines("Snpo.d8e", c.kind == GridFileKind::Dimensions ? c.job : QStringList{"2,9,9,0,8,8,0", "0"});
        writeLines("Ball.d8e", c.kind == GridFileKind::Balls ? c.job : QStringList{"9,9,\"Z\",2,9,9,0,8,8,0"});
        GridFiles_LoadWork();
        EXPECT_EQ(work(c.kind), crlf(c.kept));
        EXPECT_EQ(work(c.kind, 'B'), crlf(c.kept));
        // When the fault is in the lines or the dimensions, the ball file must still arrive, which
        // shows that the load went on to its last stage.
        if (c.kind != GridFileKind::Balls) {
            EXPECT_EQ(work(GridFileKind::Balls), crlf({"9,9,\"Z\",2,9,9,0,8,8,0"}));
        }
    }
}

TEST_F(GridFolderTest, LineBackupFailureStopsTheBackupAndReachesTheCaller)
{
    writeWork(GridFileKind::Dimensions, 'A', {"2,1,2,0,3,4,0", "0"});
    // 53 is Visual Basic's "File not found". The lines are copied first and their error is passed
    // on, so the dimensions get no backup although their working file is good.
    EXPECT_EQ(testsupport::errorOf([] { GridFiles_Backup(); }), 53);   // no LineA.d8e
    EXPECT_FALSE(workExists(GridFileKind::Dimensions, 'B'));

    // the other two copies pass over a damaged working file and keep what they read
    writeWork(GridFileKind::Lines, 'A', {"2,1,2,0,3,4,0"});
    writeWork(GridFileKind::Balls, 'A', {"1,2,\"X1\",2,3,4,0,5,6,0", "1,2"});
    // The line file is there now, so the call reports no error even though the second ball record
    // ends after two of its fields.
    EXPECT_EQ(testsupport::errorOf([] { GridFiles_Backup(); }), 0);
    EXPECT_EQ(work(GridFileKind::Dimensions, 'B'), crlf({"2,1,2,0,3,4,0", "0"}));
    EXPECT_EQ(work(GridFileKind::Balls, 'B'), crlf({"1,2,\"X1\",2,3,4,0,5,6,0"}));
}

TEST_F(GridFolderTest, LoadEndsQuietlyWhenTheProgramFolderIsMissing)
{
    writeLines("LINE.d8e", {"2,1,2,0,3,4,0"});
    // The folder goes after the job file has been written, so the load has something to read but
    // nowhere to put it. It must neither raise an error nor make the folder again.
    QDir(workDir()).removeRecursively();
    EXPECT_EQ(testsupport::errorOf([] { GridFiles_LoadWork(); }), 0);
    EXPECT_FALSE(QFile::exists(workDir()));
}

TEST(GridRecords, DrawableRecordsAvoidEmptySlotsAndNonFiniteValues)
{
    struct Case {
        const char* what;
        // The record reads as kind, five numbers and flag. A radius in the third number turns the
        // last two from an end point into a start angle and a sweep, which is why 0 is allowed
        // there for an arc but marks an empty slot in a line.
        GridLine r;
        bool drawable;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"line", {2, {100, 200, 0, 300, 400}, 0}, true},
        {"line ending at x = 0", {2, {100, 200, 0, 0, 400}, 0}, false},
        {"line starting at y = 0", {2, {100, 0, 0, 300, 400}, 0}, false},
        {"point", {1, {100, 200, 0, 0, 0}, 0}, true},
        {"arc from angle 0", {3, {100, 200, 50, 0, 90}, 0}, true},
        {"kind 2 with a radius is an arc", {2, {100, 200, 50, 0, 90}, 0}, true},
        {"arc about the origin", {3, {0, 0, 50, 0, 90}, 0}, false},
        {"infinite end", {2, {100, 200, 0, inf, 400}, 0}, false},
        {"unknown kind", {7, {100, 200, 0, 300, 400}, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridLine_Drawable(c.r), c.drawable) << c.what;
}

// The stored grid files: the records read and written again are the same bytes.
TEST_F(GridFolderTest, StoredGridFilesWrittenFromTheirRecordsAreTheSameBytes)
{
    // The checks against empty content matter: a reader that returned nothing and a writer that
    // wrote nothing would otherwise agree on an empty file. A failed ASSERT_FALSE leaves only this
    // lambda, so the remaining kinds are still tried.
    auto roundTrip = [&](const QString& name, auto read, auto write) {
        const QByteArray stored = readAll(fixturesDir() + "/files/" + name);
        ASSERT_FALSE(stored.isEmpty()) << name.toStdString();
        writeBytes(name, stored);
        const auto recs = read(JobFilePath(name));
        EXPECT_FALSE(recs.isEmpty()) << name.toStdString();
        write(JobFilePath("copy.d8e"), recs);
        EXPECT_EQ(readAll(jobDir() + "/copy.d8e"), stored) << name.toStdString();
    };
    // Each call pairs the reader and writer of one kind with the name its file has in the job
    // folder.
    roundTrip(kGridLineJobFile, GridLines_Read, GridLines_Write);
    roundTrip(kGridDimJobFile, GridDimensions_Read, GridDimensions_Write);
    roundTrip(kGridBallJobFile, GridBalls_Read, GridBalls_Write);
}
