// The slab file of a floor: its record read and written back, and what the writer refuses.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/slab_file.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Checks the slab file's writer and reader against each other and against literal bytes. The tests
// build slabs with edge and rectangle, write them to a floor's file in the job folder, then
// compare the records or raw bytes that come back. Expected records go through stored() first,
// since a single loses digits on its way to the file and void data is kept for certain slab names
// alone.
class SlabFileTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// The point written ahead of the line is its start shifted by 100 on both axes: a start of
// 1000,1000 gives the 1100,1100 in the expected bytes below.
SlabEdgeRec edge(const QString& kind, const LineArc& e) { return {kind, e.x1 + 100, e.y1 + 100, e}; }

// The four edges run corner to corner and close at x, y; the slab's own point is the middle of the
// square.
SlabRec rectangle(const QString& name, float x, float y)
{
    SlabRec s{name, x + 500, y + 500, {}, 0, {}, {}};
    s.SlabEdges = {edge("A", {x, y, 0, x + 1000, y}), edge("E", {x + 1000, y, 0, x + 1000, y + 1000}),
                   edge("P", {x + 1000, y + 1000, 0, x, y + 1000}), edge("", {x, y + 1000, 0, x, y})};
    return s;
}

TEST_F(SlabFileTest, TheFileReadsBackWhatWasWritten)
{
    // 10000 / 3 has more digits than the file gives a single, so it reads back equal only in its
    // stored form.
    SlabRec hollow = rectangle("VS1-150@500*90L1L3", 10000.0f / 3, 2000);
    hollow.SlabVoidAngle = 90;
    hollow.SlabVoidEdge = {{3400, 2100, 0, 4000, 2100}, {4000, 2100, 0, 4000, 2800}};
    hollow.SlabVoidText = "L1L3";
    SlabRec arcEdge = rectangle("S2", 5000, 5000);
    // A third value other than 0 makes this an arc: centre, radius 500.5, start angle and a sweep
    // of 90.
    arcEdge.SlabEdges.push_back(edge("A", {6000, 6000, 500.5f, 10.0f / 3, 90}));
    SlabRec voidDataWithoutVoidName = hollow;
    voidDataWithoutVoidName.SlabName = "VS2";   // no "@": no void line

    const std::vector<std::vector<SlabRec>> tables = {
        {}, {rectangle("S1", 1000, 1000)}, {hollow, arcEdge}, {voidDataWithoutVoidName, rectangle("S3", 1, 1)}};
    for (const auto& table : tables) {
        ASSERT_TRUE(SlabFile_Write(2, table, qrt95::MayRewrite::Yes));
        std::vector<SlabRec> expected;
        for (const SlabRec& s : table)
            expected.push_back(s.stored());
        EXPECT_EQ(SlabFile_Read(2), expected) << table.size() << " slabs";
    }
    // The file still holds the last table, whose first slab is VS2. This check does not rest on
    // stored(), so it also fails if both sides kept the void edges.
    EXPECT_TRUE(SlabFile_Read(2)[0].SlabVoidEdge.empty());
}

TEST_F(SlabFileTest, TheLinesAsTheFileHoldsThem)
{
    SlabRec hollow{"VS1@500ヵ所", 1500, 1200, {edge("A", {1000, 1000, 0, 2000, 1000})}, 12.5f,
                   {{1000, 1000, 0, 1500, 1000}}, "3ヵ所"};
    // S1 carries an angle, a void edge and a text, but its name takes no void line: its record
    // ends after the edge count 0.
    ASSERT_TRUE(SlabFile_Write(1, {hollow, {"S1", 1, 2, {}, 45, {{1, 1, 0, 2, 2}}, "x"}}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes("Slab01.d8e"), vb::toCp932("2\r\n\"VS1@500ヵ所\",1500,1200,1\r\n\"A\",1100,1100,1000,1000,0,2000,1000\r\n"
                                                  "12.5,1,\"3ヵ所\"\r\n1000,1000,0,1500,1000\r\n\"S1\",1,2,0\r\n"));
    ASSERT_TRUE(SlabFile_Write(3, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes("Slab03.d8e"), QByteArray("0\r\n"));
    EXPECT_EQ(SlabFileName(12), "Slab12.d8e");
}

TEST_F(SlabFileTest, TheWriterRefusesWhatWouldNotReadBack)
{
    writeLines("Slab01.d8e", {"0"});
    SlabRec shortEdge = rectangle("S1", 1000, 1000);
    shortEdge.SlabEdges.push_back(edge("", {1000, 1000, 0, 1000, 1010}));
    SlabRec manyEdges = rectangle("S1", 1000, 1000);
    manyEdges.SlabEdges.resize(size_t(kMaxSlabEdges) + 1, manyEdges.SlabEdges[0]);
    SlabRec manyVoids = rectangle("VS1@500L", 1000, 1000);
    // The name has to be one that carries void lines, or the surplus void edges would not count.
    manyVoids.SlabVoidEdge.resize(size_t(kMaxSlabEdges) + 1, LineArc{1, 1, 0, 2, 2});
    const std::vector<SlabRec> tooMany(size_t(kMaxSlabs) + 1, rectangle("S1", 1000, 1000));
    SlabRec overlong = rectangle("S1", 1000, 1000);
    // Each end fits a single, but the length of 6e38 is past the largest one, about 3.4e38.
    overlong.SlabEdges.push_back(edge("", {-3e38f, 1000, 0, 3e38f, 1000}));
    struct Case {
        const char* label;
        std::vector<SlabRec> slabs;
    } cases[] = {
        {"an edge of 0.01 m", {shortEdge}},
        {"edges past the limit", {manyEdges}},
        {"void edges past the limit", {manyVoids}},
        {"slabs past the limit", tooMany},
        {"an edge whose length overflows a single", {overlong}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SlabFile_Write(1, c.slabs, qrt95::MayRewrite::Yes)) << c.label;
        // A refusal must come before the old file is touched.
        EXPECT_EQ(jobBytes("Slab01.d8e"), QByteArray("0\r\n")) << c.label;
    }
}

// Neither the "@" nor the VS beginning is enough alone, and small letters do not match.
TEST(SlabNames, WhichNamesCarryVoidLines)
{
    EXPECT_TRUE(SlabName_HasVoid("VS1-150@500"));
    EXPECT_TRUE(SlabName_HasVoid("FVS1-1200@1500"));
    EXPECT_FALSE(SlabName_HasVoid("VS1"));
    EXPECT_FALSE(SlabName_HasVoid("S1@200"));
    EXPECT_FALSE(SlabName_HasVoid("vs1@200"));
}

} // namespace
} // namespace qrt95
