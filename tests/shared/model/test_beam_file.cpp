// The beam file: its record written and read back (also by the calculations' reader), which beams
// the file takes, the selection flag, damaged files.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <cmath>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

class BeamFileTest : public JobFolderTest {
protected:
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// A straight beam of width w on the centre line (x1, y1)–(x2, y2): face A to the left.
BeamRec straight(float x1, float y1, float x2, float y2, int16_t w = 300, const QString& name = {})
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = len > 0 ? float(-(double(y2) - y1) / len * w / 2) : 0;
    const float ny = len > 0 ? float((double(x2) - x1) / len * w / 2) : float(w / 2);
    return BeamRec{0, w, name, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                   {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}, {}, {}};
}

BeamRec arc(float start, float sweep)
{
    return BeamRec{0, 300, QStringLiteral("G1"), {20000, 20000, 3000, start, sweep},
                   {20000, 20000, 3150, start, sweep}, {20000, 20000, 2850, start, sweep}, {}, {}};
}

TEST_F(BeamFileTest, FileName)
{
    EXPECT_EQ(BeamFileName(1), QStringLiteral("Beam01.d8e"));
    EXPECT_EQ(BeamFileName(12), QStringLiteral("Beam12.d8e"));
}

TEST_F(BeamFileTest, WrittenBeamsReadBackUnchangedByBothReaders)
{
    BeamRec g = straight(10000, 10000, 16000, 10000, 350, QStringLiteral("FG1"));
    g.Sin.x1 = 10000.0f / 3;   // more digits than Write # gives a single
    g.BemTanS = QStringLiteral("C1Eg*12ANC");
    g.BemTanE = QStringLiteral("W2On*3");
    const BeamRec a = arc(0, 90);
    ASSERT_TRUE(BeamFile_Write(2, {g, a}, qrt95::MayRewrite::Yes));

    g.Sin.x1 = 3333.333f;   // as the seven digits written read back
    const std::vector<BeamRec> back = BeamFile_Read(2);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], g);
    EXPECT_EQ(back[1], a);

    const std::vector<BeamRec> lines = Beam_Read(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], g);
    EXPECT_EQ(lines[1], a);
    EXPECT_EQ(jobContext().FloorNo, QStringLiteral("02"));
}

TEST_F(BeamFileTest, SelectionIsWrittenButNotReadAndEmptyCodesAreQuoted)
{
    BeamRec b = straight(10000, 10000, 16000, 10000);
    b.BemSel = 1;
    ASSERT_TRUE(BeamFile_Write(1, {b}, qrt95::MayRewrite::Yes));
    const QByteArray bytes = jobBytes(QStringLiteral("Beam01.d8e"));
    EXPECT_TRUE(bytes.startsWith("1,300,\"\","));
    EXPECT_TRUE(bytes.endsWith(",\"\",\"\"\r\n"));
    EXPECT_EQ(BeamFile_Read(1).at(0).BemSel, 0);
}

// Which beams the file takes.
struct WritableCase {
    const char* name;
    BeamRec beam;
    bool written;
};

void PrintTo(const WritableCase& c, std::ostream* os) { *os << c.name; }

BeamRec with(BeamRec b, const std::function<void(BeamRec&)>& f)
{
    f(b);
    return b;
}

class BeamWritable : public ::testing::TestWithParam<WritableCase> {};

TEST_P(BeamWritable, Rule) { EXPECT_EQ(BeamRec_IsWritable(GetParam().beam), GetParam().written); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamWritable,
    ::testing::Values(
        WritableCase{"a beam of 6 m", straight(10000, 10000, 16000, 10000), true},
        // 0.1 as a single is not greater than 0.1 as a single.
        WritableCase{"a beam of 100 mm", straight(10000, 10000, 10100, 10000), false},
        WritableCase{"a beam of 110 mm", straight(10000, 10000, 10110, 10000), true},
        WritableCase{"a beam of 104 mm rounds to 0.1 m", straight(10000, 10000, 10104, 10000), false},
        WritableCase{"faces that coincide", straight(10000, 10000, 16000, 10000, 0), false},
        WritableCase{"an arc beam starting at 0 degrees", arc(0, 90), true},
        WritableCase{"an arc beam starting at 337.5 degrees", arc(337.5f, -45), true},
        WritableCase{"an arc face without sweep", with(arc(0, 90), [](BeamRec& b) { b.B.y2 = 0; }), false},
        WritableCase{"a face never set", with(straight(10000, 10000, 16000, 10000), [](BeamRec& b) { b.A = {}; }),
                     false},
        // A face on the plan's axis is a real face: only an end at the origin counts as unset.
        WritableCase{"a face on the axis y = 0", straight(10000, 150, 16000, 150), true},
        WritableCase{"a face on the axis x = 0", straight(150, 10000, 150, 16000), true},
        WritableCase{"a face ending at the origin",
                     with(straight(10000, 150, 16000, 150), [](BeamRec& b) { b.B.x1 = 0; }), false},
        WritableCase{"a value that is no number",
                     with(straight(10000, 10000, 16000, 10000), [](BeamRec& b) { b.B.y2 = std::nanf(""); }),
                     false},
        // lengths past the largest single: judged, not raised
        WritableCase{"a centre line too long for a single", straight(-3e38f, 10000, 3e38f, 10000), false},
        WritableCase{"an arc too long for a single", with(arc(0, 90), [](BeamRec& b) { b.Sin.R = b.A.R = b.B.R = 3e38f; }),
                     false}));

TEST_F(BeamFileTest, FloorWhoseBeamsAreAllSkippedWritesAnEmptyFile)
{
    EXPECT_TRUE(BeamFile_Read(5).empty());
    const BeamRec kept = straight(10000, 10000, 16000, 10000);
    ASSERT_TRUE(BeamFile_Write(5, {straight(10000, 10000, 10100, 10000), kept, BeamRec{}}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(BeamFile_Read(5), std::vector<BeamRec>{kept});
    ASSERT_TRUE(BeamFile_Write(5, {straight(10000, 10000, 10100, 10000)}, qrt95::MayRewrite::Yes));
    EXPECT_TRUE(jobFileExists(QStringLiteral("Beam05.d8e")));
    EXPECT_TRUE(jobBytes(QStringLiteral("Beam05.d8e")).isEmpty());
    EXPECT_TRUE(BeamFile_Read(5).empty());
}

// Writing through kept lines gives the bytes of a plain write after every kind of change: the
// kept line of a beam is used only while the beam is the same.
TEST_F(BeamFileTest, KeptLinesFollowEveryChange)
{
    const BeamRec g = straight(10000, 10000, 16000, 10000, 300, QStringLiteral("G1"));
    const BeamRec h = straight(10000, 17000, 16000, 17000);
    const BeamRec a = arc(0, 90);
    struct Step {
        const char* name;
        std::vector<BeamRec> beams;
    };
    const std::vector<Step> steps{
        {"first beams", {g, h}},
        {"one added", {g, h, a}},
        {"a name given", {g, with(h, [](BeamRec& b) { b.BemName = QStringLiteral("B1"); }), a}},
        {"a joint code", {g, with(h, [](BeamRec& b) { b.BemTanE = QStringLiteral("C1Eg*2"); }), a}},
        {"selected", {with(g, [](BeamRec& b) { b.BemSel = 1; }), h, a}},
        {"a width", {with(g, [](BeamRec& b) { b.BemHaba = 350; }), h, a}},
        {"a face moved", {with(g, [](BeamRec& b) { b.A.y1 += 0.5f; }), h, a}},
        {"no longer taken", {with(g, [](BeamRec& b) { b.B.y2 = std::nanf(""); }), h, a}},
        {"taken again", {g, h, a}},
        {"the middle one taken out", {g, a}},
        {"all taken out", {}},
        {"back", {g, h, a}},
    };
    BeamFileLines kept;
    for (const Step& s : steps) {
        ASSERT_TRUE(BeamFile_Write(1, s.beams, qrt95::MayRewrite::Yes));
        const QByteArray plain = jobBytes(QStringLiteral("Beam01.d8e"));
        ASSERT_TRUE(BeamFile_Write(1, s.beams, qrt95::MayRewrite::Yes, &kept));
        EXPECT_EQ(jobBytes(QStringLiteral("Beam01.d8e")), plain) << s.name;
    }
}

// Beams held in their stored form command after command, with beams changed, added and moved
// between the calls: each as stored() gives it.
TEST_F(BeamFileTest, BeamsHeldInTheirStoredFormWhateverChangedSinceTheLastTime)
{
    const auto storedEach = [](std::vector<BeamRec> beams) {
        for (BeamRec& b : beams)
            b = b.stored();
        return beams;
    };
    std::vector<BeamRec> beams{straight(10000, 10000, 16000, 10000), arc(0, 90)};
    beams[0].Sin.x1 = 10000.0f / 3;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::vector<BeamRec> want = storedEach(beams);
        BeamRecs_Store(beams);
        ASSERT_EQ(beams, want);
        BeamRecs_Store(beams);
        ASSERT_EQ(beams, want) << "a second time the same";
        // a face moved by a fraction, a beam put in front, a name given
        beams[1].B.x2 += 0.123457f * float(round + 1);
        beams.insert(beams.begin(), straight(20000, 10000 + 7.77777f * float(round), 26000, 10000));
        beams.back().BemName = QStringLiteral("G%1").arg(round);
    }
}

TEST_F(BeamFileTest, DamagedFileGivesWhatCanBeRead)
{
    writeLines(QStringLiteral("Beam06.d8e"),
               {QStringLiteral(R"(0,300,"G1",10000,10000,0,16000,10000,10000,10150,0,16000,10150,10000,9850,0,16000,9850,"","")"),
                // width 0: every beam line is kept
                QStringLiteral(R"(0,0,"",1,1,0,2,2,1,1,0,2,2,1,1,0,2,2,"","")"),
                // a text where a number stands reads as 0; the rest of the line stays in step
                QStringLiteral(R"(0,250,"B1",abc,20000,0,26000,20000,20000,20125,0,26000,20125,20000,19875,0,26000,19875,"C1On*1","")"),
                // cut short by the end of the file
                QStringLiteral(R"(0,400,"FG1",30000,30000,0,36000)")});
    const std::vector<BeamRec> beams = BeamFile_Read(6);
    ASSERT_EQ(beams.size(), 4u);
    EXPECT_EQ(beams[0].BemName, QStringLiteral("G1"));
    EXPECT_EQ(beams[1].BemHaba, 0);
    EXPECT_EQ(beams[2].BemName, QStringLiteral("B1"));
    EXPECT_EQ(beams[2].Sin.x1, 0);
    EXPECT_EQ(beams[2].Sin.y1, 20000);
    EXPECT_EQ(beams[2].BemTanS, QStringLiteral("C1On*1"));
    EXPECT_EQ(beams[3].BemName, QStringLiteral("FG1"));
    EXPECT_EQ(beams[3].Sin.x2, 36000);
}

TEST_F(BeamFileTest, ReadingStopsAtTheLimit)
{
    QStringList lines;
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral(R"(0,300,"G%1",1,1,0,2,2,1,1,0,2,2,1,1,0,2,2,"","")").arg(i);
    writeLines(QStringLiteral("Beam08.d8e"), lines);
    const std::vector<BeamRec> two = BeamFile_Read(8, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].BemName, QStringLiteral("G2"));
}

} // namespace
} // namespace qrt95
