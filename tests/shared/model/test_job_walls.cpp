#include "shared/model/jobfiles/job_readers_walls.h"

#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// A WallBeamRec line as the plan windows write it.
QString recLine(int v1, int v2, const QString& name, double x = 0)
{
    return QString("%1,%2,\"%3\",%4,0,0,%5,0,1,2,3,4,5,6,7,8,9,10,\"壁厚150\",\"t2\"")
        .arg(v1)
        .arg(v2)
        .arg(name)
        .arg(x)
        .arg(x + 3000);
}

using Reader = void (*)(double, int16_t&, vb::Array1<WallBeamRec>&);

struct Family {
    const char* label;
    Reader read;
    QString stem;
    bool dropsValue2;   // walls drop value 2 <= 0; beams keep every line
};

const Family kFamilies[] = {
    {"Wall", Wall_Read, "Wall", true},
    {"VezWall", VezWall_Read, "VezWall", true},
    {"Beam", Beam_Read, "Beam", false},
};

} // namespace

TEST_F(JobFolderTest, WallBeamReadersFillRecordsAndFilterByValue2)
{
    for (const Family& f : kFamilies) {
        writeLines(f.stem + "04.d8e", {recLine(7, 1, "W1", 100), recLine(8, 0, "W2"), recLine(9, -1, "W3"),
                                        recLine(5, 2, "W4", 200)});
        vb::Array1<WallBeamRec> recs;
        recs.ReDim(10);
        recs(9).Name = "stale";
        int16_t count = -1;
        f.read(4, count, recs);
        EXPECT_EQ(jobContext().FloorNo, "04") << f.label;
        EXPECT_EQ(recs(9).Name, "") << f.label;   // cleared before reading
        if (f.dropsValue2) {
            ASSERT_EQ(count, 2) << f.label;
            EXPECT_EQ(recs(1).Name, "W1");
            EXPECT_EQ(recs(1).Value1, 7);
            EXPECT_EQ(recs(2).Name, "W4");
            EXPECT_EQ(recs(2).Value1, 5);
        } else {
            ASSERT_EQ(count, 4) << f.label;
            EXPECT_EQ(recs(2).Name, "W2");
            EXPECT_EQ(recs(3).Value2, -1);
            EXPECT_EQ(recs(1).Value1, 0);   // item 1 is dropped
        }
        const WallBeamRec& r = recs(1);
        EXPECT_EQ(r.Value2, 1) << f.label;
        EXPECT_EQ(r.Line.x1, 100);
        EXPECT_EQ(r.Line.x2, 3100);
        EXPECT_EQ(r.Line2.x1, 1);
        EXPECT_EQ(r.Line2.y2, 5);
        EXPECT_EQ(r.Line3.x1, 6);
        EXPECT_EQ(r.Line3.y2, 10);
        EXPECT_EQ(r.Text1, "壁厚150");
        EXPECT_EQ(r.Text2, "t2");
    }
}

TEST_F(JobFolderTest, WallBeamReadersOnEmptyMissingAndDamagedFiles)
{
    struct Case {
        const char* label;
        QStringList lines;   // empty list with missing = true: no file
        bool missing;
        int capacity;
        int16_t walls, beams;
    } cases[] = {
        {"missing file", {}, true, 5, 0, 0},
        {"empty file", {}, false, 5, 0, 0},
        {"more lines than the array", {recLine(1, 1, "A"), recLine(1, 1, "B"), recLine(1, 1, "C")}, false, 2, 2, 2},
        {"truncated last line", {recLine(1, 1, "A"), "1,1,\"B\",5,5"}, false, 5, 2, 2},
        {"text for numbers", {"x,y,\"A\",a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,\"\",\"\""}, false, 5, 0, 1},
        {"overflowing value 2", {"1,70000,\"A\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\",\"\"", recLine(1, 3, "B")}, false,
         5, 1, 2},
        {"blank lines at the end", {recLine(1, 1, "A"), "", ""}, false, 5, 1, 1},
    };
    for (const Family& f : kFamilies) {
        for (const Case& c : cases) {
            QFile::remove(jobDir() + "/" + f.stem + "01.d8e");
            if (!c.missing)
                writeLines(f.stem + "01.d8e", c.lines);
            vb::Array1<WallBeamRec> recs;
            recs.ReDim(c.capacity);
            for (int i = 1; i <= c.capacity; ++i)
                recs(i).Name = "stale";
            int16_t count = -1;
            EXPECT_NO_THROW(f.read(1, count, recs)) << f.label << ": " << c.label;
            EXPECT_EQ(count, f.dropsValue2 ? c.walls : c.beams) << f.label << ": " << c.label;
            for (int i = count + 1; i <= c.capacity; ++i)
                EXPECT_EQ(recs(i).Name, "") << f.label << ": " << c.label;
        }
    }
}
