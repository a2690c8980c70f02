/*
 * Puts the readers of wall and beam files through the same checks. Each reader's records are
 * turned into a common Row, and a table pairs the reader with its file stem and its rule for value
 * 2, so one test body serves them all. The lines are written into the fixture's job folder and
 * read back by floor number and record limit.
 */
#include "shared/model/jobfiles/job_readers_walls.h"

#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// A wall or beam line as the plan windows write it.
QString recLine(int v1, int v2, const QString& name, double x = 0)
{
    // After the two numbers and the name come five values for the centre line, then 1 to 5 and 6
    // to 10 for the two side lines, then two texts. With x = 100 the centre line runs from x1 =
    // 100 to x2 = 3100.
    return QString("%1,%2,\"%3\",%4,0,0,%5,0,1,2,3,4,5,6,7,8,9,10,\"壁厚150\",\"t2\"")
        .arg(v1)
        .arg(v2)
        .arg(name)
        .arg(x)
        .arg(x + 3000);
}

// The twenty values of a line, whichever reader gave them.
struct Row {
    int16_t v1 = 0, v2 = 0;
    QString name;
    LineArc centre, a, b;
    QString t1, t2;
};

// The reader is a template argument, so each instance is a plain function with the one signature
// that the table below can hold.
template <class Rec, auto read> std::vector<Row> rows(double floor, int limit)
{
    std::vector<Row> out;
    for (const Rec& r : read(floor, limit)) {
        // The braces fill Row by position, so both lists must follow the order of its fields.
        if constexpr (std::is_same_v<Rec, WallRec>)
            out.push_back({r.WallSelFlg, r.WallAtu, r.WallZokusei, r.Sin, r.L1, r.L2, r.WallJointS, r.WallJointE});
        else
            out.push_back({r.BemSel, r.BemHaba, r.BemName, r.Sin, r.A, r.B, r.BemTanS, r.BemTanE});
    }
    return out;
}

using Reader = std::vector<Row> (*)(double, int);

struct Family {
    const char* label;
    Reader read;
    QString stem;
    bool dropsValue2;   // walls drop value 2 <= 0; beams keep every line
};

const Family kFamilies[] = {
    {"Wall", rows<WallRec, Wall_Read>, "Wall", true},
    {"VezWall", rows<WallRec, VezWall_Read>, "VezWall", true},
    {"Beam", rows<BeamRec, Beam_Read>, "Beam", false},
};

} // namespace

TEST_F(JobFolderTest, WallBeamReadersFillRecordsAndFilterByValue2)
{
    for (const Family& f : kFamilies) {
        writeLines(f.stem + "04.d8e", {recLine(7, 1, "W1", 100), recLine(8, 0, "W2"), recLine(9, -1, "W3"),
                                        recLine(5, 2, "W4", 200)});
        // Floor 4 selects the file ending in "04", and the read also leaves that number in the job
        // context.
        const std::vector<Row> recs = f.read(4, 10);
        EXPECT_EQ(jobContext().FloorNo, "04") << f.label;
        if (f.dropsValue2) {
            // Dropped lines leave no gap: W2 (0) and W3 (-1) go, and W4 becomes the second record.
            ASSERT_EQ(recs.size(), 2u) << f.label;
            EXPECT_EQ(recs[0].name, "W1");
            EXPECT_EQ(recs[0].v1, 7);
            EXPECT_EQ(recs[1].name, "W4");
            EXPECT_EQ(recs[1].v1, 5);
        } else {
            ASSERT_EQ(recs.size(), 4u) << f.label;
            EXPECT_EQ(recs[1].name, "W2");
            EXPECT_EQ(recs[2].v2, -1);
            EXPECT_EQ(recs[0].v1, 0);   // item 1 is dropped
        }
        // W1 comes first in each family, so its remaining values can be checked in common.
        const Row& r = recs[0];
        EXPECT_EQ(r.v2, 1) << f.label;
        EXPECT_EQ(r.centre.x1, 100);
        EXPECT_EQ(r.centre.x2, 3100);
        EXPECT_EQ(r.a.x1, 1);
        EXPECT_EQ(r.a.y2, 5);
        EXPECT_EQ(r.b.x1, 6);
        EXPECT_EQ(r.b.y2, 10);
        EXPECT_EQ(r.t1, "壁厚150");
        EXPECT_EQ(r.t2, "t2");
    }
}

// No damage throws, and the two counts differ only through the rule for value 2. A text there, or
// 70000, which an int16_t cannot hold, costs a wall its line while a beam keeps it. A line cut
// short after its fifth value still counts, as its value 2 is 1.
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
            // The cases share one file name, so the previous case's file must go or "missing file"
            // would read it.
            QFile::remove(jobDir() + "/" + f.stem + "01.d8e");
            if (!c.missing)
                writeLines(f.stem + "01.d8e", c.lines);
            std::vector<Row> recs;
            EXPECT_NO_THROW(recs = f.read(1, c.capacity)) << f.label << ": " << c.label;
            EXPECT_EQ(int(recs.size()), f.dropsValue2 ? c.walls : c.beams) << f.label << ": " << c.label;
        }
    }
}
