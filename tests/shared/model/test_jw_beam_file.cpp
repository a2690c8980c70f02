// The drafting-program lines placed on a floor's beam plan ("JwBeam"): written and read back,
// the empty set, files cut short or damaged, more lines than a floor keeps.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/jw_lines_file.h"
#include "support/want_texts.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Adds a look at the raw bytes of a job file, so that the written form is checked apart from what
// the reader makes of it.
class JwBeamFileTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(JwBeamFileTest, LinesAndArcsReadBackAsWritten)
{
    // The third value is R, 0 for a straight line and 500 for the arc here.
    const std::vector<LineArc> lines = {{6000, 3000, 0, 7000.25f, 3000}, {6100, 3000, 500, 30, -90.5f},
                                        {-1234.5f, 0.1f, 0, 1e6f, -3.75f}};
    ASSERT_TRUE(JwLines_Write(want::kJwBeamPrefix, 2, lines, qrt95::MayRewrite::Yes));
    EXPECT_EQ(JwLinesFileName(want::kJwBeamPrefix, 2), QStringLiteral("JwBeam02.d8e"));
    EXPECT_TRUE(JwLines_Exists(want::kJwBeamPrefix, 2));
    EXPECT_FALSE(JwLines_Exists(want::kJwBeamPrefix, 3));
    // Compared exactly, so the written text must carry enough digits to give back the same float,
    // 0.1f for instance.
    EXPECT_EQ(JwLines_Read(want::kJwBeamPrefix, 2), lines);
    EXPECT_TRUE(jobBytes(QStringLiteral("JwBeam02.d8e")).startsWith("3\r\n6000,3000,0,7000.25,3000\r\n"));
}

TEST_F(JwBeamFileTest, AnEmptySetIsTheSingleLineZero)
{
    ASSERT_TRUE(JwLines_Write(want::kJwBeamPrefix, 1, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("JwBeam01.d8e")), QByteArray("0\r\n"));
    EXPECT_TRUE(JwLines_Read(want::kJwBeamPrefix, 1).empty());
    EXPECT_TRUE(JwLines_Read(want::kJwBeamPrefix, 9).empty()) << "a missing file holds no lines";
}

// The count is an upper bound: 3 with two lines gives two, 1 with two lines gives one, and a
// negative or unreadable count gives none. A line with too few values is left out, but a text in
// place of a number reads as 0 and its line is kept.
TEST_F(JwBeamFileTest, DamagedFilesKeepWhatCanBeRead)
{
    struct Case {
        const char* what;
        QStringList text;
        std::vector<LineArc> want;
    } cases[] = {
        {"count larger than the lines", {"3", "1,2,0,3,4", "5,6,0,7,8"}, {{1, 2, 0, 3, 4}, {5, 6, 0, 7, 8}}},
        {"a line cut short", {"2", "1,2,0,3,4", "5,6"}, {{1, 2, 0, 3, 4}}},
        {"a field that is no number", {"2", "1,2,0,3,4", "5,x,0,7,8"}, {{1, 2, 0, 3, 4}, {5, 0, 0, 7, 8}}},
        {"count smaller than the lines", {"1", "1,2,0,3,4", "5,6,0,7,8"}, {{1, 2, 0, 3, 4}}},
        {"negative count", {"-2", "1,2,0,3,4"}, {}},
        {"no count", {"abc"}, {}},
        {"empty file", {}, {}},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("JwBeam04.d8e"), c.text);
        EXPECT_EQ(JwLines_Read(want::kJwBeamPrefix, 4), c.want) << c.what;
    }
}

TEST_F(JwBeamFileTest, AtMostTheLimitIsRead)
{
    QStringList text{QStringLiteral("5")};
    for (int i = 1; i <= 5; ++i)
        text << QStringLiteral("%1,1,0,2,2").arg(i);
    writeLines(QStringLiteral("JwBeam05.d8e"), text);
    // The limit of 3 wins over the count of 5.
    const std::vector<LineArc> lines = JwLines_Read(want::kJwBeamPrefix, 5, 3);
    ASSERT_EQ(lines.size(), 3u);
    // Each line's x1 is its own number, so 3 at the end shows that the first three lines were
    // taken, in file order.
    EXPECT_EQ(lines[2].x1, 3);
}

} // namespace
} // namespace qrt95
