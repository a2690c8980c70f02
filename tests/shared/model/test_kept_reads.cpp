// Job files kept once read within a scope: an unchanged file is not read again, a changed,
// removed or just written one is.
#include "test_job_fixture.h"

#include "platform/core/file_trace.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/kept_reads.h"

#include <chrono>
#include <thread>

namespace qrt95 {
namespace {

class KeptReadsTest : public testing::JobFolderTest {
protected:
    struct Reads : vb::testhooks::FileTrace {
        int count = 0;
        void read(const QString&) override { ++count; }
        void written(const QString&, const QByteArray&) override {}
    };
    Reads reads;
    vb::testhooks::FileTrace* saved = nullptr;

    void SetUp() override
    {
        JobFolderTest::SetUp();
        saved = vb::testhooks::setFileTrace(&reads);
    }
    void TearDown() override
    {
        vb::testhooks::setFileTrace(saved);
        JobFolderTest::TearDown();
    }

    static BeamRec beam(const char* name)
    {
        return BeamRec{0, 300, QString::fromUtf8(name), {0, 0, 0, 6000, 0}, {0, 150, 0, 6000, 150},
                       {0, -150, 0, 6000, -150}, {}, {}};
    }
    static QString firstName(const std::vector<BeamRec>& beams) { return beams.empty() ? QString() : beams[0].BemName; }
    // Longer ago than the file system's clock can tell apart from a later change.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
    QString beamPath() const { return jobDir() + QStringLiteral("/Beam01.d8e"); }
};

TEST_F(KeptReadsTest, AnUnchangedFileIsReadOncePerScope)
{
    ASSERT_TRUE(BeamFile_Write(1, {beam("G1"), beam("G2"), beam("G3")}, qrt95::MayRewrite::Yes));
    settle();
    {
        const KeptReadsScope scope;
        reads.count = 0;
        // {limit, records, reads so far}: a lower limit takes the front of what was read, a
        // higher one reads again unless the records ended within the lower one
        const struct {
            int limit;
            size_t records;
            int reads;
        } steps[] = {{2, 2, 1}, {2, 2, 1}, {1, 1, 1}, {0, 0, 1}, {3, 3, 2}, {5, 3, 3}, {640, 3, 3}, {2, 2, 3}};
        for (const auto& s : steps) {
            const std::vector<BeamRec> beams = BeamFile_Read(1, s.limit);
            EXPECT_EQ(beams.size(), s.records) << s.limit;
            EXPECT_EQ(reads.count, s.reads) << s.limit;
            if (!beams.empty()) {
                EXPECT_EQ(beams.back().BemName, QStringLiteral("G%1").arg(beams.size()));
            }
        }
    }
    BeamFile_Read(1);
    BeamFile_Read(1);
    EXPECT_EQ(reads.count, 5);   // outside a scope every read reads the file
}

TEST_F(KeptReadsTest, AChangedFileIsReadAgain)
{
    ASSERT_TRUE(BeamFile_Write(1, {beam("G1")}, qrt95::MayRewrite::Yes));
    settle();
    const KeptReadsScope scope;
    EXPECT_EQ(firstName(BeamFile_Read(1)), "G1");

    // through the layer: a new file renamed over it
    ASSERT_TRUE(BeamFile_Write(1, {beam("G2")}, qrt95::MayRewrite::Yes));
    settle();
    EXPECT_EQ(firstName(BeamFile_Read(1)), "G2");

    // in place, the same size
    QByteArray bytes = readAll(beamPath());
    bytes.replace("G2", "G3");
    writeBytes(QStringLiteral("Beam01.d8e"), bytes);
    EXPECT_EQ(firstName(BeamFile_Read(1)), "G3");

    // just changed, so not kept: a change at once (its times possibly the same) is still seen
    bytes.replace("G3", "G4");
    writeBytes(QStringLiteral("Beam01.d8e"), bytes);
    EXPECT_EQ(firstName(BeamFile_Read(1)), "G4");

    settle();
    EXPECT_EQ(firstName(BeamFile_Read(1)), "G4");
    ASSERT_TRUE(QFile::remove(beamPath()));
    EXPECT_TRUE(BeamFile_Read(1).empty());
}

TEST_F(KeptReadsTest, APausedScopeNeitherServesNorKeeps)
{
    ASSERT_TRUE(BeamFile_Write(1, {beam("G1")}, qrt95::MayRewrite::Yes));
    settle();
    const KeptReadsScope scope;
    reads.count = 0;
    {
        const KeptReadsPause pause;
        BeamFile_Read(1);
        BeamFile_Read(1);
        EXPECT_EQ(reads.count, 2);
    }
    BeamFile_Read(1);   // nothing was kept while paused
    BeamFile_Read(1);
    EXPECT_EQ(reads.count, 3);
    {
        const KeptReadsPause pause;
        BeamFile_Read(1);   // what the scope keeps is not served either
        EXPECT_EQ(reads.count, 4);
    }
}

} // namespace
} // namespace qrt95
