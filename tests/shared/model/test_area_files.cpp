// The boundary-line and region files: records read and written back, which regions the file takes,
// damaged files.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "support/want_texts.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

class AreaFilesTest : public JobFolderTest {
protected:
    // Path of a sample file in the fixtures folder. It lies outside the job folder, so a test
    // copies the bytes in before the readers can find them.
    static QString stored(const char* name) { return fixturesDir() + QStringLiteral("/areas/") + QLatin1String(name); }
    // Raw bytes of a job file, for checks where line ends and number forms matter as well as the
    // values.
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// A closed square with its corner at x0, y0 and its reference point in the middle. Each edge
// starts where the one before ends, and the 0 in the third place makes it a straight line. With
// the default side and a corner well away from both axes it is a region the file takes, so a test
// can spoil one thing at a time.
AreaRec square(const QString& kind, float x0, float y0, float side = 1000)
{
    AreaRec a;
    a.AreaKind = kind;
    a.AreaX = x0 + side / 2;
    a.AreaY = y0 + side / 2;
    a.AreaHen = {{x0, y0, 0, x0 + side, y0},
                 {x0 + side, y0, 0, x0 + side, y0 + side},
                 {x0 + side, y0 + side, 0, x0, y0 + side},
                 {x0, y0 + side, 0, x0, y0}};
    // A stairs region needs a name with a usable number, or the writer leaves it out; "K1"
    // satisfies that.
    a.AreaName = kind == want::kAreaLevel ? QStringLiteral("+100") : QStringLiteral("K1");
    return a;
}

TEST_F(AreaFilesTest, WritingWhatWasReadGivesTheSameBytes)
{
    const QByteArray areasFile = readAll(stored("AllArea01.d8e"));
    const QByteArray linesFile = readAll(stored("KyoKaiSen01.d8e"));
    // Without these two checks, sample files that could not be read would leave nothing to
    // compare, and the byte comparison further down would say little.
    ASSERT_FALSE(areasFile.isEmpty());
    ASSERT_FALSE(linesFile.isEmpty());
    writeBytes(QStringLiteral("AllArea02.d8e"), areasFile);
    writeBytes(QStringLiteral("KyoKaiSen02.d8e"), linesFile);

    const std::vector<AreaRec> areas = AllAreaFile_Read(2);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].AreaKind, want::kAreaLevel);
    EXPECT_EQ(areas[0].AreaName, QStringLiteral("+350"));
    EXPECT_EQ(areas[0].AreaHen.size(), 4u);
    EXPECT_EQ(areas[1].AreaKind, want::kAreaStairs);
    EXPECT_FLOAT_EQ(areas[1].AreaX, 25000.5f);
    EXPECT_FLOAT_EQ(areas[1].AreaHen[2].y2, -90.5f);
    EXPECT_EQ(areas[1].AreaName, QStringLiteral("KD2"));
    EXPECT_FLOAT_EQ(areas[1].Spacing, 12);
    EXPECT_EQ(areas[2].AreaKind, want::kAreaSloped);
    EXPECT_FLOAT_EQ(areas[2].AreaY, 0.5f);
    EXPECT_FLOAT_EQ(areas[2].Gradient, -0.025f);
    EXPECT_FLOAT_EQ(areas[2].Line2Y2, 6000);

    const std::vector<LineArc> lines = KyoKaiSenFile_Read(2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[1].R, 2500);
    EXPECT_FLOAT_EQ(lines[2].x1, -2500.25f);

    // Written to floor 3 while the data came from floor 2, so the files compared below can only
    // come from this save. Lines and regions each carry their own permission to rewrite.
    ASSERT_TRUE(KyokaiData_Save(3, lines, qrt95::MayRewrite::Yes, areas, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("AllArea03.d8e")), areasFile);
    EXPECT_EQ(jobBytes(QStringLiteral("KyoKaiSen03.d8e")), linesFile);

    // The array reader of the calculations sees the kind in Text and the name in Kind.
    AllAreaArrays a;
    // The arrays get their full size before the read, which fills them in place.
    a.ReDim(kMaxAreas, kMaxAreaEdges);
    int16_t count = 0;
    AllArea_Read(3, count, a);
    EXPECT_EQ(count, 3);
    // These arrays count from 1, so index 2 is the region that is areas[1] above.
    EXPECT_EQ(a.Text(2), want::kAreaStairs);
    EXPECT_EQ(a.Kind(2), QStringLiteral("KD2"));
}

TEST_F(AreaFilesTest, EmptyFloorWritesACountOfZero)
{
    // Empty lists still produce both files, each holding just its count line. A floor with no file
    // at all, such as floor 9 below, reads back the same way as an empty one.
    ASSERT_TRUE(KyokaiData_Save(4, {}, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("KyoKaiSen04.d8e")), QByteArray("0\r\n"));
    EXPECT_EQ(jobBytes(QStringLiteral("AllArea04.d8e")), QByteArray("0\r\n"));
    EXPECT_TRUE(AllAreaFile_Read(4).empty());
    EXPECT_TRUE(KyoKaiSenFile_Read(4).empty());
    EXPECT_TRUE(AllAreaFile_Read(9).empty());   // missing
    // The floor number is padded to two digits.
    EXPECT_EQ(AllAreaFileName(12), QStringLiteral("AllArea12.d8e"));
    EXPECT_EQ(KyoKaiSenFileName(3), QStringLiteral("KyoKaiSen03.d8e"));
}

// Singles go out in Write #'s seven digits and read back as that text gives them.
TEST_F(AreaFilesTest, EverySingleReadsBackAsItsSevenDigitForm)
{
    // 10000 / 3 has no short decimal form, so the corner and all that is worked out from it lose
    // digits on the way out: 3333.3333 is written as 3333.333.
    AreaRec a = square(want::kAreaSloped, 10000.0f / 3, 7000);
    a.Gradient = -1.0f / 60;
    a.Line2X1 = 16000.07f;
    ASSERT_TRUE(AllAreaFile_Write(1, {a}, qrt95::MayRewrite::Yes));
    AreaRec stored = square(want::kAreaSloped, 3333.333f, 7000);
    // Every figure is rounded from its own full value. Adding 500 or 1000 to the already rounded
    // corner could end on a neighbouring single, so these are set outright.
    stored.AreaX = 3833.333f;
    stored.AreaHen[0].x2 = stored.AreaHen[1].x1 = stored.AreaHen[1].x2 = stored.AreaHen[2].x1 = 4333.333f;
    stored.Gradient = -0.01666667f;
    stored.Line2X1 = 16000.07f;
    const std::vector<AreaRec> back = AllAreaFile_Read(1);
    ASSERT_EQ(back.size(), 1u);
    // Compares the whole record exactly, with no tolerance, so a difference in the last bit of any
    // single fails.
    EXPECT_EQ(back[0], stored);
}

struct StairNameCase {
    const char* name;
    bool written;
};

TEST(StairNames, WhichNamesTheFileTakes)
{
    // After "k", "kd", "kD" or "KD" a number has to follow, and zero does not count: "kd0" fails
    // where "kd1" passes. "KD 12" shows that a blank before the number does no harm.
    const StairNameCase cases[] = {
        {"", false},    {"KD", false},   {"kd0", false},  {"KD1", true},  {"kd1", true},  {"k", false},
        {"ka", false},  {"k3", true},    {"K", true},     {"Ka", true},   {"K0", true},   {"KD 12", true},
        // lower-case first letter with "D": the number follows the "D"
        {"kD0", false}, {"kD1", true},
        // an upper-case first letter is never checked, as "K" alone
        {"Kd0", true},  {"Kd1", true},   {"階段", true},
        // a number too large to hold is none
        {"KD1e999", false}, {"k1e999", false},
    };
    for (const StairNameCase& c : cases)
        EXPECT_EQ(StairName_IsWritable(QString::fromUtf8(c.name)), c.written) << c.name;
}

TEST(AreaValidity, RegionsTheFileLeavesOut)
{
    // Each case makes one change to a region that is otherwise accepted, and the first case, with
    // no change, proves that starting point. The arc has its centre at 3000, 500 and radius 500;
    // turning -90 degrees from 0 brings its end to 3000, 0, on the x axis. The ends of the
    // zero-length edge differ only in their fractions, which is not enough to make it an edge.
    struct Case {
        const char* label;
        std::function<void(AreaRec&)> change;
        bool written;
    } cases[] = {
        {"as made", [](AreaRec&) {}, true},
        {"vertex just off the y axis", [](AreaRec& a) { a.AreaHen[0].x1 = -0.5f; }, false},
        {"vertex 1 from the x axis", [](AreaRec& a) { a.AreaHen[1].y1 = 1; }, true},
        {"zero-length edge", [](AreaRec& a) { a.AreaHen.push_back({5000.2f, 5000, 0, 5000.7f, 5000.9f}); }, false},
        {"full circle", [](AreaRec& a) { a.AreaHen = {{5000, 5000, 1000, 30, 360}}; }, false},
        {"arc whose end meets the x axis", [](AreaRec& a) { a.AreaHen = {{3000, 500, 500, 0, -90}}; }, false},
        {"no edges", [](AreaRec& a) { a.AreaHen.clear(); }, true},
        {"empty kind", [](AreaRec& a) { a.AreaKind.clear(); }, false},
        {"stairs without a number", [](AreaRec& a) { a.AreaKind = want::kAreaStairs; a.AreaName = QStringLiteral("KD"); }, false},
        {"level region named like stairs", [](AreaRec& a) { a.AreaName = QStringLiteral("KD"); }, true},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no change leaks into the next one. Starting at 5000, 5000
        // keeps every vertex off the axes.
        AreaRec a = square(want::kAreaLevel, 5000, 5000);
        c.change(a);
        EXPECT_EQ(AreaRec_IsWritable(a), c.written) << c.label;
    }
}

TEST_F(AreaFilesTest, LeftOutRegionsCloseUp)
{
    std::vector<AreaRec> areas = {square(want::kAreaLevel, 5000, 5000), square(want::kAreaLevel, 7000, 5000),
                                  square(want::kAreaStairs, 9000, 5000)};
    // Without a kind the middle region is not written, yet the write still succeeds. The count
    // must drop to 2 and the third region move up, or the reader would look for a region that is
    // not there.
    areas[1].AreaKind.clear();
    ASSERT_TRUE(AllAreaFile_Write(1, areas, qrt95::MayRewrite::Yes));
    const std::vector<AreaRec> back = AllAreaFile_Read(1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], areas[0]);
    EXPECT_EQ(back[1], areas[2]);
}

TEST_F(AreaFilesTest, DamagedAreaFileOpensWhatCanBeRead)
{
    // The last value is the number of edges that follow, here 2. Cases that reuse this line with
    // fewer edges are therefore cut short.
    const QString level = QStringLiteral("\"水平\",1500,1500,2");
    const QString edge1 = QStringLiteral("1000,1000,0,2000,1000");
    const QString edge2 = QStringLiteral("2000,1000,0,1000,1000");
    const QString values = QStringLiteral("\"+350\",0,0,0,0,0,0,0,0,0,0,0");
    // What was read before the damage is kept: a region cut inside its edges still counts, with
    // the edges it has. A bad coordinate loses neither the edge nor the region, but a count that
    // is text or negative gives no regions at all.
    struct Case {
        const char* label;
        QStringList lines;
        size_t regions;
        size_t edgesOfLast;
    } cases[] = {
        {"count above the regions", {"3", level, edge1, edge2, values}, 1, 2},
        {"cut inside the edges", {"2", level, edge1, edge2, values, level, edge1}, 2, 1},
        {"cut inside the values", {"1", level, edge1, edge2, "\"+350\",0,0"}, 1, 2},
        {"text for a coordinate", {"1", level, "1000,abc,0,2000,1000", edge2, values}, 1, 2},
        {"text for the count", {"x", level, edge1, edge2, values}, 0, 0},
        {"negative count", {"-1", level, edge1, edge2, values}, 0, 0},
        {"empty", {}, 0, 0},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("AllArea01.d8e"), c.lines);
        // Declared outside the macro so that the result is still there for the checks after it.
        std::vector<AreaRec> areas;
        EXPECT_NO_THROW(areas = AllAreaFile_Read(1)) << c.label;
        ASSERT_EQ(areas.size(), c.regions) << c.label;
        // The empty cases have no first or last region to look at.
        if (!areas.empty()) {
            EXPECT_EQ(areas.front().AreaKind, want::kAreaLevel) << c.label;
            EXPECT_EQ(areas.back().AreaHen.size(), c.edgesOfLast) << c.label;
        }
    }
}

TEST_F(AreaFilesTest, AnOutlineBeyondSixtyFourEdgesKeepsTheFieldsInStep)
{
    // The region declares 70 edges, more than the reader keeps. The surplus lines must still be
    // read and dropped; if reading stopped at the limit, the next edge would be taken for the name
    // and values.
    QStringList lines = {"1", "\"階段\",1500,1500,70"};
    for (int i = 0; i < 70; ++i)
        lines << QStringLiteral("%1,1000,0,%2,1000").arg(1000 + i).arg(1001 + i);
    lines << QStringLiteral("\"K1\",3000,0,12,0,0,0,0,0,0,0,0");
    writeLines(QStringLiteral("AllArea01.d8e"), lines);
    const std::vector<AreaRec> areas = AllAreaFile_Read(1);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].AreaHen.size(), size_t(kMaxAreaEdges));
    // Name and spacing come from the line after the last edge, so they are right only if all 70
    // edges were passed over.
    EXPECT_EQ(areas[0].AreaName, QStringLiteral("K1"));
    EXPECT_FLOAT_EQ(areas[0].Spacing, 12);
}

TEST_F(AreaFilesTest, DamagedBoundaryFileOpensWhatCanBeRead)
{
    // x1s lists the first coordinate of each line expected back. A line that is cut short or holds
    // text stays in the list with the values that could be read. When a second count follows the
    // first block, its lines replace the earlier ones instead of joining them: only 5000 remains.
    struct Case {
        const char* label;
        QStringList lines;
        std::vector<float> x1s;
    } cases[] = {
        {"as written", {"2", "1000,1000,0,2000,1000", "3000,1000,0,4000,1000"}, {1000, 3000}},
        {"two blocks: the last wins", {"2", "1000,1000,0,2000,1000", "3000,1000,0,4000,1000", "1", "5000,5,0,6,6"}, {5000}},
        {"count above the lines", {"3", "1000,1000,0,2000,1000"}, {1000}},
        {"line cut short", {"2", "1000,1000,0,2000,1000", "3000,1000"}, {1000, 3000}},
        {"text for a value", {"1", "1000,x,0,2000,1000"}, {1000}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("KyoKaiSen01.d8e"), c.lines);
        std::vector<LineArc> lines;
        EXPECT_NO_THROW(lines = KyoKaiSenFile_Read(1)) << c.label;
        ASSERT_EQ(lines.size(), c.x1s.size()) << c.label;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_FLOAT_EQ(lines[i].x1, c.x1s[i]) << c.label;
    }
}

// A block of `count` boundary lines whose x1 runs from `first` up by one.
QStringList boundaryBlock(int count, int first)
{
    QStringList block = {QString::number(count)};
    // One arg() call fills both places of %1, so each line is vertical, from y 1000 to y 2000.
    for (int i = 0; i < count; ++i)
        block << QStringLiteral("%1,1000,0,%1,2000").arg(first + i);
    return block;
}

TEST_F(AreaFilesTest, ABlockPastTheLimitIsMarkedAndTheNextBlockReadsInPlace)
{
    const int limit = kMaxBoundaryLines;
    // The damaged mark speaks for the block that is kept, not for the whole file. An oversized
    // block followed by a good one is replaced by it and leaves no mark, while an oversized block
    // in last place is cut at the limit and marked.
    struct Case {
        const char* label;
        QStringList lines;
        size_t kept;
        float firstX1;
        bool damaged;
    } cases[] = {
        {"at the limit", boundaryBlock(limit, 1000), size_t(limit), 1000, false},
        {"one past the limit", boundaryBlock(limit + 1, 1000), size_t(limit), 1000, true},
        {"past the limit, then a block", boundaryBlock(limit + 1, 1000) + boundaryBlock(2, 9000), 2, 9000, false},
        {"a block, then one past the limit", boundaryBlock(2, 9000) + boundaryBlock(limit + 1, 1000), size_t(limit),
         1000, true},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("KyoKaiSen01.d8e"), c.lines);
        const BoundaryLinesRead read = KyoKaiSenFile_ReadChecked(JobFilePath(KyoKaiSenFileName(1)));
        EXPECT_EQ(read.damaged, c.damaged) << c.label;
        ASSERT_EQ(read.lines.size(), c.kept) << c.label;
        for (size_t i = 0; i < read.lines.size(); ++i) {
            // x1 goes up by one per line, so a lost, repeated or shifted line shows at its exact
            // index. ASSERT ends the test there and avoids a failure for each line after it.
            ASSERT_FLOAT_EQ(read.lines[i].x1, c.firstX1 + float(i)) << c.label << " line " << i + 1;
            ASSERT_FLOAT_EQ(read.lines[i].y2, 2000) << c.label << " line " << i + 1;
        }
    }
}

TEST_F(AreaFilesTest, MoreBoundaryLinesThanTheLimitAreNotWritten)
{
    std::vector<LineArc> lines(size_t(kMaxBoundaryLines), LineArc{1000, 1000, 0, 2000, 1000});
    // Exactly the limit is still accepted; the bytes saved here are the reference for the refused
    // write.
    ASSERT_TRUE(KyoKaiSenFile_Write(1, lines, qrt95::MayRewrite::Yes));
    const QByteArray before = jobBytes(QStringLiteral("KyoKaiSen01.d8e"));
    lines.push_back(lines.front());
    // One line too many refuses the whole write. The list is not cut down to fit, and the file
    // from the earlier write must stay untouched.
    EXPECT_FALSE(KyoKaiSenFile_Write(1, lines, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("KyoKaiSen01.d8e")), before) << "the file as it was";
}

TEST_F(AreaFilesTest, AnUnwritableFolderIsReported)
{
    // The job folder now names a place that does not exist, so neither file can be created. The
    // save has to answer with false; an exception would fail the test as well.
    jobContext().KojiFolder = QStringLiteral("\\VUZodeデータ\\missing\\");
    EXPECT_FALSE(KyokaiData_Save(1, {}, qrt95::MayRewrite::Yes, {square(want::kAreaLevel, 5000, 5000)}, qrt95::MayRewrite::Yes));
}

} // namespace
} // namespace qrt95
