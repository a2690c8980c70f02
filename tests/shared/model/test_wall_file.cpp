// The wall file: its record read and written back, which walls the file takes, damaged files.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <cmath>
#include <functional>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

class WallFileTest : public JobFolderTest {
protected:
    QString stored() const { return fixturesDir() + QStringLiteral("/walls/Wall01.d8e"); }
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(WallFileTest, WritingWhatWasReadGivesTheSameBytes)
{
    const QByteArray original = readAll(stored());
    ASSERT_FALSE(original.isEmpty());
    writeBytes(QStringLiteral("Wall03.d8e"), original);

    const std::vector<WallRec> walls = WallFile_Read(3);
    ASSERT_EQ(walls.size(), 6u);
    EXPECT_EQ(walls[0].WallZokusei, QStringLiteral("A150H1200"));
    EXPECT_EQ(walls[0].WallJointE, QStringLiteral("C1On*2"));
    EXPECT_EQ(walls[2].WallSelFlg, 1);
    EXPECT_FLOAT_EQ(walls[2].Sin.x1, 13000.5f);
    EXPECT_EQ(walls[3].WallZokusei, QStringLiteral("腰壁"));
    EXPECT_FLOAT_EQ(walls[3].Sin.y1, 0.5f);
    EXPECT_FLOAT_EQ(walls[4].L1.x2, 337.5f);
    EXPECT_FLOAT_EQ(walls[4].L1.y2, -45);

    ASSERT_TRUE(WallFile_Write(4, walls, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Wall04.d8e")), original);
}

// Singles go out in Write #'s seven digits and read back as that text gives them.
TEST_F(WallFileTest, EverySingleReadsBackAsItsSevenDigitForm)
{
    WallRec w{0, 150, {}, {10000, 10000, 0, 16000, 10000}, {10000, 10075, 0, 16000, 10075},
              {10000, 9925, 0, 16000, 9925}, {}, {}};
    w.Sin.x1 = 10000.0f / 3;   // needs more than the seven digits Write # gives a single
    w.L1.y1 = 1.0e-3f;
    w.L2.x2 = 16000.07f;
    ASSERT_TRUE(WallFile_Write(1, {w}, qrt95::MayRewrite::Yes));
    w.Sin.x1 = 3333.333f;
    const std::vector<WallRec> back = WallFile_Read(1);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], w);
}

TEST_F(WallFileTest, FileName)
{
    EXPECT_EQ(WallFileName(1), QStringLiteral("Wall01.d8e"));
    EXPECT_EQ(WallFileName(12), QStringLiteral("Wall12.d8e"));
}

// Which walls the file takes.
struct WritableCase {
    const char* name;
    WallRec wall;
    bool written;
};

void PrintTo(const WritableCase& c, std::ostream* os) { *os << c.name; }

WallRec straight(float x1, float y1, float x2, float y2)
{
    return WallRec{0, 150, {}, {x1, y1, 0, x2, y2}, {x1, y1 + 75, 0, x2, y2 + 75}, {x1, y1 - 75, 0, x2, y2 - 75},
                   {}, {}};
}

WallRec arc(float start, float sweep)
{
    return WallRec{0, 150, {}, {20000, 20000, 3000, start, sweep}, {20000, 20000, 3075, start, sweep},
                   {20000, 20000, 2925, start, sweep}, {}, {}};
}

class WallWritable : public ::testing::TestWithParam<WritableCase> {};

TEST_P(WallWritable, Rule) { EXPECT_EQ(WallRec_IsWritable(GetParam().wall), GetParam().written); }

INSTANTIATE_TEST_SUITE_P(
    Cases, WallWritable,
    ::testing::Values(
        WritableCase{"a wall of 6 m", straight(10000, 10000, 16000, 10000), true},
        // 0.05 as a single is not greater than 0.05 as a single.
        WritableCase{"a wall of 50 mm is not longer than 0.05 m", straight(10000, 10000, 10050, 10000), false},
        WritableCase{"a wall of 40 mm", straight(10000, 10000, 10040, 10000), false},
        WritableCase{"a wall of 60 mm", straight(10000, 10000, 10060, 10000), true},
        WritableCase{"an arc wall starting at 0 degrees", arc(0, 90), true},
        WritableCase{"an arc wall starting at 337.5 degrees", arc(337.5f, -45), true},
        WritableCase{"an arc wall with its side lines not set",
                     [] {
                         WallRec w = arc(0, 90);
                         w.L2 = {};
                         return w;
                     }(),
                     false},
        WritableCase{"a straight side line with an end on the axis",
                     [] {
                         WallRec w = straight(10000, 10000, 16000, 10000);
                         w.L1.x1 = 0;
                         return w;
                     }(),
                     false},
        WritableCase{"a value that is no number",
                     [] {
                         WallRec w = straight(10000, 10000, 16000, 10000);
                         w.L2.y2 = std::nanf("");
                         return w;
                     }(),
                     false},
        // a length past the largest single: judged, not raised
        WritableCase{"a centre line too long for a single", straight(-3e38f, 10000, 3e38f, 10000), false}));

TEST_F(WallFileTest, WallsTheFileDoesNotTakeAreLeftOut)
{
    const WallRec kept = straight(10000, 10000, 16000, 10000);
    ASSERT_TRUE(WallFile_Write(2, {straight(10000, 10000, 10050, 10000), kept, straight(0, 0, 0, 0)}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(WallFile_Read(2), std::vector<WallRec>{kept});
}

// The floor is written again after a command: a wall changed since the last write goes out as it
// now stands, and one the file no longer takes is left out.
// Walls held in their stored form floor after floor, with walls changed, added and moved between
// the calls: each as stored() gives it.
TEST_F(WallFileTest, WallsHeldInTheirStoredFormWhateverChangedSinceTheLastTime)
{
    const auto storedEach = [](std::vector<WallRec> walls) {
        for (WallRec& w : walls)
            w = w.stored();
        return walls;
    };
    std::vector<WallRec> walls{straight(10000, 10000, 16000, 10000), straight(10000, 12000, 16000, 12000)};
    walls[0].Sin.x1 = 10000.0f / 3;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::vector<WallRec> want = storedEach(walls);
        WallRecs_Store(walls);
        ASSERT_EQ(walls, want);
        WallRecs_Store(walls);
        ASSERT_EQ(walls, want) << "a second time the same";
        // a face moved by a fraction, a wall put in front, a thickness changed
        walls[1].L2.x2 += 0.123457f * float(round + 1);
        walls.insert(walls.begin(), straight(20000, 10000 + 7.77777f * float(round), 26000, 10000));
        walls.back().WallAtu = int16_t(150 + round);
    }
}

TEST_F(WallFileTest, AWallChangedSinceTheLastWriteIsWrittenAsItNowStands)
{
    const std::pair<const char*, std::function<void(WallRec&)>> changes[] = {
        {"thickness", [](WallRec& w) { w.WallAtu = 180; }},
        {"attribute", [](WallRec& w) { w.WallZokusei = QStringLiteral("腰壁"); }},
        {"joint code", [](WallRec& w) { w.WallJointE = QStringLiteral("W1On*1"); }},
        {"selection", [](WallRec& w) { w.WallSelFlg = 1; }},
        {"a face end by a fraction", [](WallRec& w) { w.L2.x2 += 0.25f; }},
        {"centre line cut to 40 mm", [](WallRec& w) { w.Sin.x2 = w.Sin.x1 + 40; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        std::vector<WallRec> walls{straight(10000, 10000, 16000, 10000), straight(10000, 12000, 16000, 12000)};
        ASSERT_TRUE(WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        change(walls[1]);
        ASSERT_TRUE(WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        if (!WallRec_IsWritable(walls[1]))
            walls.pop_back();
        EXPECT_EQ(WallFile_Read(1), walls);
    }
}

// The undo copy (every wall) and the floor's file (the walls it takes) written in turn from the
// same walls.
TEST_F(WallFileTest, EveryWallAndTheWallsTheFileTakesInTurn)
{
    const std::vector<WallRec> walls{straight(10000, 10000, 10040, 10000), straight(10000, 12000, 16000, 12000)};
    const QString all = JobFilePath(QStringLiteral("all.d8e"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(WallFile_WritePath(all, walls, qrt95::MayRewrite::Yes, true));
        ASSERT_TRUE(WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        EXPECT_EQ(WallFile_ReadPath(all, WallReadMode::All), walls);
        EXPECT_EQ(WallFile_Read(1), std::vector<WallRec>{walls[1]});
    }
}

TEST_F(WallFileTest, EmptyFloorWritesAnEmptyFileAndMissingFileReadsEmpty)
{
    EXPECT_TRUE(WallFile_Read(5).empty());
    ASSERT_TRUE(WallFile_Write(5, {}, qrt95::MayRewrite::Yes));
    EXPECT_TRUE(jobFileExists(QStringLiteral("Wall05.d8e")));
    EXPECT_TRUE(jobBytes(QStringLiteral("Wall05.d8e")).isEmpty());
    EXPECT_TRUE(WallFile_Read(5).empty());
}

TEST_F(WallFileTest, DamagedFileGivesWhatCanBeRead)
{
    writeLines(QStringLiteral("Wall06.d8e"),
               {QStringLiteral(R"(0,150,"",10000,10000,0,16000,10000,10000,10075,0,16000,10075,10000,9925,0,16000,9925,"","")"),
                // thickness 0: dropped when the floor is read, kept by the raw reading
                QStringLiteral(R"(0,0,"",1,1,0,2,2,1,1,0,2,2,1,1,0,2,2,"","")"),
                // thickness out of the integer range: the field is passed over, the line dropped
                QStringLiteral(R"(0,99999,"",1,1,0,2,2,1,1,0,2,2,1,1,0,2,2,"","")"),
                // a text where a number stands reads as 0; the rest of the line stays in step
                QStringLiteral(R"(0,200,"",abc,20000,0,26000,20000,20000,20100,0,26000,20100,20000,19900,0,26000,19900,"C1On*1","")"),
                // cut short by the end of the file
                QStringLiteral(R"(0,180,"A180",30000,30000,0,36000)")});
    const std::vector<WallRec> kept = WallFile_Read(6);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].WallAtu, 150);
    EXPECT_EQ(kept[1].WallAtu, 200);
    EXPECT_EQ(kept[1].Sin.x1, 0);
    EXPECT_EQ(kept[1].Sin.y1, 20000);
    EXPECT_EQ(kept[1].WallJointS, QStringLiteral("C1On*1"));
    EXPECT_EQ(kept[2].WallZokusei, QStringLiteral("A180"));
    EXPECT_EQ(kept[2].Sin.x2, 36000);
    EXPECT_EQ(WallFile_Read(6, WallReadMode::All).size(), 5u);

    // Written back, the cut-short wall (its side lines never set) is left out; what is written
    // reads back unchanged.
    ASSERT_TRUE(WallFile_Write(7, kept, qrt95::MayRewrite::Yes));
    const std::vector<WallRec> again = WallFile_Read(7);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], kept[0]);
    EXPECT_EQ(again[1], kept[1]);
}

TEST_F(WallFileTest, ReadingStopsAtTheLimit)
{
    QStringList lines;
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral(R"(0,150,"",1,1,0,2,2,1,1,0,2,2,1,1,0,2,2,"%1","")").arg(i);
    writeLines(QStringLiteral("Wall08.d8e"), lines);
    const std::vector<WallRec> two = WallFile_Read(8, WallReadMode::Kept, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].WallJointS, QStringLiteral("2"));
}

} // namespace
} // namespace qrt95
