// The kept drafting-program lines of a floor: read and written back, and what a damaged file gives.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "support/want_texts.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

class JwLinesFileTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(JwLinesFileTest, FileNames)
{
    EXPECT_EQ(JwLinesFileName(want::kJwWallPrefix, 3), QStringLiteral("JwWall03.d8e"));
    EXPECT_EQ(JwLinesFileName(want::kJwClmPrefix, 12), QStringLiteral("JwCLM12.d8e"));
    // No floor left yet: the name without a floor number.
    EXPECT_EQ(JwLinesFileName(want::kJwWallPrefix, 0), QStringLiteral("JwWall.d8e"));
}

TEST_F(JwLinesFileTest, WritingWhatWasReadGivesTheSameBytes)
{
    // A line, an arc with fractions, a negative coordinate and a fraction below 1 (written without its 0).
    const QByteArray bytes("3\r\n15500,16700,0,16500,16700\r\n10000,10000,6000,12.5,167.5\r\n"
                           "-300.25,.1,0,25000,9876.543\r\n");
    writeBytes(QStringLiteral("JwWall01.d8e"), bytes);
    const JwLinesRead r = JwLines_ReadPath(JobFilePath(QStringLiteral("JwWall01.d8e")));
    EXPECT_TRUE(r.report.whole());
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_FLOAT_EQ(r.lines[1].R, 6000);
    EXPECT_FLOAT_EQ(r.lines[1].y2, 167.5f);
    EXPECT_FLOAT_EQ(r.lines[2].x1, -300.25f);
    ASSERT_TRUE(JwLines_WritePath(JobFilePath(QStringLiteral("JwWall02.d8e")), r.lines, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("JwWall02.d8e")), bytes);
}

TEST_F(JwLinesFileTest, NoLinesWritesTheCountAlone)
{
    ASSERT_TRUE(JwLines_WritePath(JobFilePath(QStringLiteral("JwCLM01.d8e")), {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("JwCLM01.d8e")), QByteArray("0\r\n"));
    const JwLinesRead r = JwLines_ReadPath(JobFilePath(QStringLiteral("JwCLM01.d8e")));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(r.report.whole());
}

TEST_F(JwLinesFileTest, DamagedFilesGiveTheLinesReadWholeBeforeTheDamage)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        size_t lines;
        bool damaged;
    };
    const Case cases[] = {
        {"missing file", QByteArray(), 0, false},
        {"empty file", QByteArray(""), 0, false},
        {"count beyond the lines", "3\r\n1,2,0,3,4\r\n5,6,0,7,8\r\n", 2, true},
        {"a line cut short", "2\r\n1,2,0,3,4\r\n5,6\r\n", 1, true},
        {"a value out of range", "3\r\n1,2,0,3,4\r\n5,1e999,0,7,8\r\n9,9,0,9,9\r\n", 1, true},
        // A text where a number belongs reads as 0, as in every job file.
        {"a text for a value", "2\r\n1,2,0,3,4\r\n5,x,0,7,8\r\n", 2, false},
        // Lines the count leaves unread: the file is not read whole, and not written over.
        {"a text for the count", "zwei\r\n1,2,0,3,4\r\n", 0, true},
        {"a negative count", "-2\r\n1,2,0,3,4\r\n", 0, true},
        {"fewer lines counted than written", "1\r\n1,2,0,3,4\r\n5,6,0,7,8\r\n", 1, true},
        {"a count of 0 and nothing after it", "0\r\n\r\n", 0, false},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("JwWall05.d8e");
        QFile::remove(jobDir() + QStringLiteral("/") + name);
        if (QString::fromLatin1(c.what) != QStringLiteral("missing file"))
            writeBytes(name, c.bytes);
        const JwLinesRead r = JwLines_ReadPath(JobFilePath(name));
        EXPECT_EQ(r.lines.size(), c.lines) << c.what;
        EXPECT_EQ(!r.report.whole(), c.damaged) << c.what;
        if (!r.lines.empty()) {
            EXPECT_FLOAT_EQ(r.lines[0].x2, 3) << c.what;
        }
    }
}

// The column window keeps 5000 lines and the wall window reads and rewrites its file: every
// window reads the whole file, and a file or a list past the limit is reported, never cut.
TEST_F(JwLinesFileTest, ALimitPassedIsReportedAndNeverCut)
{
    const QString path = JobFilePath(QStringLiteral("JwCLM01.d8e"));
    const std::vector<LineArc> full(size_t(kJwLinesMax), LineArc{1, 2, 0, 3, 4});
    ASSERT_TRUE(JwLines_WritePath(path, full, qrt95::MayRewrite::Yes));
    const JwLinesRead whole = JwLines_ReadPath(path);
    EXPECT_EQ(whole.lines.size(), full.size());
    EXPECT_TRUE(whole.report.whole());
    EXPECT_GE(kJwLinesMax, 5000);

    const QByteArray before = jobBytes(QStringLiteral("JwCLM01.d8e"));
    std::vector<LineArc> more = full;
    more.push_back(LineArc{5, 6, 0, 7, 8});
    EXPECT_FALSE(JwLines_WritePath(path, more, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("JwCLM01.d8e")), before);

    QByteArray past = QByteArray::number(kJwLinesMax + 1) + "\r\n";
    for (int i = 0; i <= kJwLinesMax; ++i)
        past += "1,2,0,3,4\r\n";
    writeBytes(QStringLiteral("JwCLM02.d8e"), past);
    const JwLinesRead cut = JwLines_ReadPath(JobFilePath(QStringLiteral("JwCLM02.d8e")));
    EXPECT_FALSE(cut.report.whole());
    EXPECT_EQ(cut.report.leftOut, 1);
    EXPECT_EQ(cut.lines.size(), size_t(kJwLinesMax));
}

} // namespace
} // namespace qrt95
