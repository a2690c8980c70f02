// The drawing-number file: what is written reads back, and a damaged file keeps what was read.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// The file holds the number of types, then for each type its number of places and one line per
// place. A type without places still takes a line, the 0, and so keeps its position on reading.
TEST_F(JobFolderTest, DrawingNumberFileReadsBackWhatWasWritten)
{
    const QString path = JobFilePath(ClmZuNbFileName(2));
    const std::vector<ZuNbType> types{{{1, 1000, 2000}, {3, 7000.5f, 2000}}, {}, {{4, 10000.0f / 3, -5000}}};
    ASSERT_TRUE(ZuNbFile_WritePath(path, types));
    EXPECT_EQ(readAll(jobDir() + "/ClmZuNb02.d8e"),
              QByteArray("3\r\n2\r\n1,1000,2000\r\n3,7000.5,2000\r\n0\r\n1\r\n4,3333.333,-5000\r\n"));
    const std::vector<ZuNbType> back = ZuNbFile_ReadPath(path);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], types[0]);
    EXPECT_TRUE(back[1].empty());
    // 10000/3 is written as 3333.333, which reads back as a slightly different float, so this type
    // is compared with the written number and not with types[2].
    EXPECT_EQ(back[2], (ZuNbType{{4, 3333.333f, -5000}}));
}

TEST_F(JobFolderTest, DrawingNumberFileReadStopsAtDamageKeepingWhatWasRead)
{
    // The place cut after 30 is kept with 0 for its missing value. The place count 99999 ends the
    // reading before 2,30,40, while -4 gives one type without places.
    const struct {
        const char* label;
        QStringList lines;
        std::vector<ZuNbType> expect;
    } cases[] = {
        {"count above the types present", {"3", "1", "1,10,20"}, {{{1, 10, 20}}}},
        {"cut inside a place", {"1", "2", "1,10,20", "2,30"}, {{{1, 10, 20}, {2, 30, 0}}}},
        {"a place count past the 16-bit range", {"2", "1", "1,10,20", "99999", "2,30,40"}, {{{1, 10, 20}}}},
        {"negative counts", {"1", "-4", "1,10,20"}, {{}}},
        {"an empty file", {}, {}},
    };
    for (const auto& c : cases) {
        writeLines("ClmZuNb01.d8e", c.lines);
        EXPECT_EQ(ZuNbFile_ReadPath(JobFilePath("ClmZuNb01.d8e")), c.expect) << c.label;
    }
    QFile::remove(jobDir() + "/ClmZuNb01.d8e");
    EXPECT_TRUE(ZuNbFile_ReadPath(JobFilePath("ClmZuNb01.d8e")).empty());
}

} // namespace
} // namespace qrt95
