// The floor's file of beam tops under slab edges: written and read back, its lines, a missing or
// cut file, and what the writer refuses.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/beam_top_strip_file.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Writes floors of beam-top strips into a job folder and checks the result from two sides: the raw
// bytes on disk and the records and ReadReport that BeamTopStripFile_Read gives back. The
// rectangle from strip() is the common sample, so the coordinates in the byte strings can be
// checked against it. The tests of damaged input put bytes in the folder directly, because the
// writer refuses such content itself. Each test works on its own floor numbers, and where a
// refusal is tested a good file is written first.
class BeamTopStripFileTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// Builds a closed rectangle 6000 long and 400 deep with (x, y) as its top left corner, each side
// starting where the one before it ends. For y = 200 the lower edge lies at -200, which is the
// value seen in the expected file lines.
BeamTopStripRec strip(const QString& name, float x, float y)
{
    return {name,
            {LineArc{x, y, 0, x + 6000, y}, LineArc{x + 6000, y, 0, x + 6000, y - 400},
             LineArc{x + 6000, y - 400, 0, x, y - 400}, LineArc{x, y - 400, 0, x, y}}};
}

TEST_F(BeamTopStripFileTest, TheStripsReadBackAsWritten)
{
    // 10000/3 has no exact seven-digit text, so this strip would not equal itself after a round
    // trip. The expectation therefore goes through stored().
    BeamTopStripRec arc = strip("Doma", 10000.0f / 3, 200);
    arc.StzkAreaSides[0] = {0, 0, 5000.5f, 10.0f / 3, 90};
    const std::vector<std::vector<BeamTopStripRec>> tables = {{}, {strip("Slab", 0, 200)}, {strip("Slab", 0, 200), arc}};
    for (const auto& table : tables) {
        ASSERT_TRUE(BeamTopStripFile_Write(1, table, MayRewrite::Yes));
        std::vector<BeamTopStripRec> expected;
        for (const BeamTopStripRec& s : table)
            expected.push_back(s.stored());
        ReadReport report;
        EXPECT_EQ(BeamTopStripFile_Read(1, kMaxBeamTopStrips, &report), expected) << table.size() << " strips";
        EXPECT_TRUE(report.found && report.whole());
    }
    // The last table of the loop is still on disk with two strips, so a limit of 1 must stop after
    // the first.
    EXPECT_EQ(BeamTopStripFile_Read(1, 1).size(), 1u);   // the wall calculation reads its first ones
}

TEST_F(BeamTopStripFileTest, TheLinesAsTheFileHoldsThem)
{
    ASSERT_TRUE(BeamTopStripFile_Write(0, {strip("Slab", 0, 200)}, MayRewrite::Yes));
    // The strip count comes first, then the quoted name on a line of its own and one line per
    // side. Each line, the last one included, ends in CR LF.
    EXPECT_EQ(jobBytes("StzkArea00.d8e"), QByteArray("1\r\n\"Slab\"\r\n0,200,0,6000,200\r\n6000,200,0,6000,-200\r\n"
                                                     "6000,-200,0,0,-200\r\n0,-200,0,0,200\r\n"));
    ASSERT_TRUE(BeamTopStripFile_Write(3, {}, MayRewrite::Yes));
    EXPECT_EQ(jobBytes("StzkArea03.d8e"), QByteArray("0\r\n"));
    EXPECT_EQ(BeamTopStripFileName(12), "StzkArea12.d8e");
}

TEST_F(BeamTopStripFileTest, MissingOrCutFileGivesWhatIsThere)
{
    ReadReport report;
    EXPECT_TRUE(BeamTopStripFile_Read(4, kMaxBeamTopStrips, &report).empty());
    EXPECT_FALSE(report.found);
    // The count promises two strips, but the second ends after three values of its first side.
    writeBytes("StzkArea04.d8e", "2\r\n\"Slab\"\r\n0,200,0,6000,200\r\n6000,200,0,6000,-200\r\n"
                                            "6000,-200,0,0,-200\r\n0,-200,0,0,200\r\n\"Doma\"\r\n1,2,0\r\n");
    const std::vector<BeamTopStripRec> read = BeamTopStripFile_Read(4, kMaxBeamTopStrips, &report);
    EXPECT_TRUE(report.found && report.cut);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], strip("Slab", 0, 200));
    EXPECT_EQ(read[1].StzkAreaName, "Doma");
    // The values missing from the cut side are 0, and the strip is kept rather than dropped.
    EXPECT_EQ(read[1].StzkAreaSides[0], (LineArc{1, 2, 0, 0, 0}));
}

TEST_F(BeamTopStripFileTest, TooManyStripsOrANameThatDoesNotReadBackAreRefused)
{
    ASSERT_TRUE(BeamTopStripFile_Write(1, {strip("Slab", 0, 0)}, MayRewrite::Yes));
    // Kept to show that a refused write leaves the earlier file untouched, byte for byte.
    const QByteArray before = jobBytes("StzkArea01.d8e");
    EXPECT_FALSE(BeamTopStripFile_Write(1, std::vector<BeamTopStripRec>(kMaxBeamTopStrips + 1, strip("Slab", 0, 0)), MayRewrite::Yes));
    EXPECT_FALSE(BeamTopStripFile_Write(1, {strip("Sl\r\nab", 0, 0)}, MayRewrite::Yes));
    EXPECT_EQ(jobBytes("StzkArea01.d8e"), before);
    // Exactly kMaxBeamTopStrips is still writable; the refusal above begins one strip later.
    EXPECT_TRUE(BeamTopStrips_AreWritable(std::vector<BeamTopStripRec>(kMaxBeamTopStrips, strip("Slab", 0, 0))));
}

TEST_F(BeamTopStripFileTest, ANameTheWriterWouldRefuseIsReadAsDamaged)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool cut;
    };
    // The same four sides as strip("", 0, 200), so a reader that lost its place after the bad name
    // would give other coordinates.
    const QByteArray sides = "0,200,0,6000,200\r\n6000,200,0,6000,-200\r\n6000,-200,0,0,-200\r\n0,-200,0,0,200\r\n";
    for (const Case& c : {Case{"a quoted line feed alone", "1\n\"\n\"", true},
                          Case{"a line break inside", "1\r\n\"Sl\r\nab\"\r\n" + sides, false},
                          Case{"a carriage return inside", "1\r\n\"Sl\rab\"\r\n" + sides, false}}) {
        SCOPED_TRACE(c.what);
        writeBytes("StzkArea02.d8e", c.bytes);
        ReadReport report;
        const std::vector<BeamTopStripRec> read = BeamTopStripFile_Read(2, kMaxBeamTopStrips, &report);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].StzkAreaName, "");
        // A bad name counts as one damaged line, and the name becomes empty instead of being
        // shortened to "Sl".
        EXPECT_EQ(report.damagedLines, 1);
        EXPECT_EQ(report.cut, c.cut);
        if (!c.cut) {
            EXPECT_EQ(read[0].StzkAreaSides, strip("", 0, 200).StzkAreaSides);
        }
        // what was read is written, and reads back whole
        ASSERT_TRUE(BeamTopStripFile_Write(2, read, MayRewrite::Yes));
        EXPECT_EQ(BeamTopStripFile_Read(2, kMaxBeamTopStrips, &report), read);
        EXPECT_TRUE(report.whole());
    }
}

} // namespace
} // namespace qrt95
