#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/slab_file.h"

#include "test_job_fixture.h"

#include <functional>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

TEST_F(JobFolderTest, PlanReadersFillTheirArraysInFileOrder)
{
    int16_t count = -1;

    writeLines("Door02.d8e", {"2", "1,2,3,4.5,\"AW\",\"1\",\"引違い\"", "5,6,7,8,\"SD\",\"12\",\"片開き\""});
    DoorArrays door;
    door.ReDim(10);
    Door_Read(2, count, door);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(jobContext().FloorNo, "02");
    EXPECT_EQ(door.KigoY(1), 4.5f);
    EXPECT_EQ(door.Symbol(2), "SD");
    EXPECT_EQ(door.Number(2), "12");
    EXPECT_EQ(door.Type(1), "引違い");

    writeLines("AllArea05.d8e", {"1", "\"A1\",1.5,2.5,2", "0,0,0,100,0", "100,0,0,0,0", "\"階段\",11,12,13,14,15,16,17,18,19,20,21"});
    AllAreaArrays area;
    area.ReDim(3, 4);
    AllArea_Read(5, count, area);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(area.Text(1), "A1");
    EXPECT_EQ(area.EdgeCount(1), 2);
    EXPECT_EQ(area.X1(1, 2), 100);
    EXPECT_EQ(area.Kind(1), "階段");
    EXPECT_EQ(area.Line2Y2(1), 21);
    AllArea_Read(6, count, area);
    EXPECT_EQ(count, 0);

}

TEST_F(JobFolderTest, SlabReadDropsNullEdgesAndReadsVoidOutlines)
{
    writeLines("Slab02.d8e", {
                                 "3",
                                 "\"S1\",150,0,3",
                                 "\"e1\",1,2,0,0,0,10,0",      // 10 mm: dropped
                                 "\"e2\",3,4,0,0,0,20,0",      // 20 mm: kept
                                 "\"e3\",5,6,100,0,0,90,5",    // arc of 100 * 5 degrees = 8.7 mm: dropped
                                 "\"VS1@200\",200,0,1",
                                 "\"v\",0,0,0,0,1000,0,90",
                                 "12.5,2,\"void\"",
                                 "0,0,0,50,0",
                                 "50,0,0,50,50",
                                 "\"VS1\",150,0,1",
                                 "\"x\",0,0,0,0,0,1000,0",
                             });
    SlabArrays slab;
    slab.ReDim(5, 8);
    slab.Name(5) = "stale";
    slab.X1(4, 8) = 99;
    int16_t count = -1;
    Slab_Read(2, count, slab);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(jobContext().FloorNo, "02");
    EXPECT_EQ(slab.Name(5), "");
    EXPECT_EQ(slab.X1(4, 8), 0);
    EXPECT_EQ(slab.EdgeCount(1), 1);
    EXPECT_EQ(slab.EdgeText(1, 1), "e2");
    EXPECT_EQ(slab.EdgeValue2(1, 1), 4);
    EXPECT_EQ(slab.X2(1, 1), 20);
    EXPECT_EQ(slab.EdgeCount(2), 1);
    EXPECT_EQ(slab.R(2, 1), 1000);
    EXPECT_EQ(slab.VoidValue(2), 12.5f);
    EXPECT_EQ(slab.VoidCount(2), 2);
    EXPECT_EQ(slab.VoidText(2), "void");
    EXPECT_EQ(slab.VY2(2, 2), 50);
    EXPECT_EQ(slab.Name(3), "VS1");
    EXPECT_EQ(slab.VoidCount(3), 0);
    EXPECT_EQ(slab.EdgeText(3, 1), "x");
}

TEST_F(JobFolderTest, DamagedPlanFilesNeverOverrunTheArrays)
{
    // Each reader with a file of two good elements under a damaged count, and arrays
    // for `capacity` elements of 4 edges.
    struct Reader {
        const char* label;
        QString file;
        QStringList element;   // the lines of one element
        std::function<int16_t(int capacity)> read;
    };
    const Reader readers[] = {
        {"Door", "Door01.d8e", {"1,2,3,4,\"A\",\"1\",\"t\""},
         [](int cap) { DoorArrays a; a.ReDim(cap); int16_t n = -1; Door_Read(1, n, a); return n; }},
        {"BetaKiso", "BetaKiso01.d8e", {"1,0,5,6,\"a\",\"b\"", "0,0,0,900,0", "0"},
         [](int cap) { return int16_t(BetaKisoFile_Read(1, cap).size()); }},
        {"Kiso", "Kiso01.d8e", {"\"F\",1,2,3,4", "1", "0,0,500,0"},
         [](int cap) { return int16_t(KisoFile_Read(1, cap).size()); }},
        {"CfKiso", "CFKiso01.d8e", {"1,\"F\",3,4,5", "6,7,8,9,10,11", "1,2,3,4,5", "1,2,3,4,5", "1,2"},
         [](int cap) { return int16_t(CfKisoFile_Read(1, cap).size()); }},
        {"AllArea", "AllArea01.d8e", {"\"A\",1,2,1", "0,0,0,900,0", "\"水平\",1,2,3,4,5,6,7,8,9,10,11"},
         [](int cap) { AllAreaArrays a; a.ReDim(cap, 4); int16_t n = -1; AllArea_Read(1, n, a); return n; }},
        {"Slab", "Slab01.d8e", {"\"S\",1,2,1", "\"e\",1,2,0,0,0,900,0"},
         [](int cap) { SlabArrays a; a.ReDim(cap, 4); int16_t n = -1; Slab_Read(1, n, a); return n; }},
        {"Slab records", "Slab01.d8e", {"\"S\",1,2,1", "\"e\",1,2,0,0,0,900,0"},
         [](int cap) { return int16_t(SlabFile_Read(1, cap).size()); }},
    };
    for (const Reader& r : readers) {
        const QStringList two = r.element + r.element;
        struct Case {
            const char* label;
            QStringList lines;
            int capacity;
            int16_t count;
        } cases[] = {
            {"as written", QStringList{"2"} + two, 5, 2},
            {"count above the lines present", QStringList{"5"} + two, 5, 2},
            {"count above the arrays", QStringList{"2"} + two, 1, 1},
            {"count far above the arrays", QStringList{"30000"} + two, 1, 1},
            {"count above 16 bits", QStringList{"70000"} + two, 5, 0},
            {"text for the count", QStringList{"two"} + two, 5, -1},   // any count the arrays hold
            {"empty", QStringList{}, 5, 0},
        };
        for (const Case& c : cases) {
            writeLines(r.file, c.lines);
            int16_t count = -1;
            EXPECT_NO_THROW(count = r.read(c.capacity)) << r.label << ": " << c.label;
            if (c.count >= 0) {
                EXPECT_EQ(count, c.count) << r.label << ": " << c.label;
            } else {
                EXPECT_GE(count, 0) << r.label << ": " << c.label;
                EXPECT_LE(count, c.capacity) << r.label << ": " << c.label;
            }
        }
        // A truncated last element: stopping readers keep the whole elements only,
        // skipping readers also the element cut short.
        QStringList cut = QStringList{"2"} + r.element + r.element;
        cut.last() = cut.last().left(3);
        writeLines(r.file, cut);
        int16_t count = -1;
        EXPECT_NO_THROW(count = r.read(5)) << r.label;
        EXPECT_GE(count, 1) << r.label;
        EXPECT_LE(count, 2) << r.label;
    }
}

namespace {

// n LineArc lines, edge k from (k, 0) to (k, 10).
QStringList edgeLines(int n)
{
    QStringList l;
    for (int k = 1; k <= n; ++k)
        l << QString("%1,0,0,%1,10").arg(k * 100);
    return l;
}

} // namespace

TEST_F(JobFolderTest, PerElementCountsStopAtTheArraysAndAtTheEndOfTheFile)
{
    // Arrays of 4 edges. An element claiming more edges keeps the 4 that fit and
    // the next element is read in step; an element the file ends inside keeps the
    // edges it has.
    struct Case {
        const char* label;
        QStringList lines;
        int16_t count;             // elements
        int16_t edges1;            // stored count of element 1 (edges, cut-outs or voids)
        float lastX1;              // X1 of the last stored edge of element 1
        QString name2;             // a field of element 2 when it is read
    };
    const QString kind = "\"水平\",1,2,3,4,5,6,7,8,9,10,11";
    const Case areas[] = {
        {"edges above the arrays", QStringList{"2", "\"A\",1,2,6"} + edgeLines(6) + QStringList{kind, "\"B\",1,2,1"}
                                       + edgeLines(1) + QStringList{kind},
         2, 4, 400, "B"},
        {"file ends inside the outline", QStringList{"1", "\"A\",1,2,5"} + edgeLines(2), 1, 2, 200, ""},
        {"file ends inside an edge", QStringList{"1", "\"A\",1,2,3"} + edgeLines(2) + QStringList{"300,0"}, 1, 2, 200, ""},
        {"huge count", QStringList{"1", "\"A\",1,2,30000"} + edgeLines(3), 1, 3, 300, ""},
        {"negative count", QStringList{"2", "\"A\",1,2,-3", kind, "\"B\",1,2,0", kind}, 2, 0, 0, "B"},
    };
    for (const Case& c : areas) {
        writeLines("AllArea01.d8e", c.lines);
        AllAreaArrays a;
        a.ReDim(3, 4);
        int16_t count = -1;
        AllArea_Read(1, count, a);
        EXPECT_EQ(count, c.count) << c.label;
        EXPECT_EQ(a.EdgeCount(1), c.edges1) << c.label;
        if (c.edges1 > 0) {
            EXPECT_EQ(a.X1(1, c.edges1), c.lastX1) << c.label;
        }
        EXPECT_EQ(a.Text(2), c.name2) << c.label;
        if (!c.name2.isEmpty()) {
            EXPECT_EQ(a.Kind(1), "水平") << c.label;
        }
    }

    // Void outlines of slabs.
    const Case slabs[] = {
        {"voids above the arrays", QStringList{"2", "\"VS1@200\",200,0,0", "12.5,6,\"void\""} + edgeLines(6)
                                       + QStringList{"\"S2\",150,0,0"},
         2, 4, 400, "S2"},
        {"file ends inside the voids", QStringList{"1", "\"VS1@200\",200,0,0", "12.5,9,\"void\""} + edgeLines(2), 1,
         2, 200, ""},
    };
    for (const Case& c : slabs) {
        writeLines("Slab01.d8e", c.lines);
        SlabArrays a;
        a.ReDim(3, 4);
        int16_t count = -1;
        Slab_Read(1, count, a);
        EXPECT_EQ(count, c.count) << c.label;
        EXPECT_EQ(a.VoidCount(1), c.edges1) << c.label;
        EXPECT_EQ(a.VX1(1, c.edges1), c.lastX1) << c.label;
        EXPECT_EQ(a.Name(2), c.name2) << c.label;
    }

    // Slab edges and footing edges beyond the arrays, and a slab edge cut short.
    writeLines("Slab01.d8e", {"2", "\"S1\",150,0,6", "\"e\",1,2,0,0,0,1000,0", "\"e\",1,2,0,0,0,2000,0",
                              "\"e\",1,2,0,0,0,3000,0", "\"e\",1,2,0,0,0,4000,0", "\"e\",1,2,0,0,0,5000,0",
                              "\"e\",1,2,0,0,0,6000,0", "\"S2\",150,0,2", "\"e\",1,2,0,0,0,1000,0", "\"e\",1"});
    SlabArrays slab;
    slab.ReDim(3, 4);
    int16_t count = -1;
    Slab_Read(1, count, slab);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(slab.EdgeCount(1), 4);
    EXPECT_EQ(slab.X2(1, 4), 4000);
    EXPECT_EQ(slab.Name(2), "S2");
    EXPECT_EQ(slab.EdgeCount(2), 1);

    // Footing and mat outlines past the outline limit keep the first edges, and the next element
    // is read in step.
    QStringList footingEdges;
    for (int k = 1; k <= kMaxFootingEdges + 2; ++k)
        footingEdges << QString("0,0,%1,0").arg(k * 1000);
    writeLines("Kiso01.d8e", QStringList{"2", "\"F1\",1,2,3,4", QString::number(kMaxFootingEdges + 2)} + footingEdges
                                 + QStringList{"\"F2\",1,2,3,4", "1", "0,0,700,0"});
    const std::vector<KisoRec> kiso = KisoFile_Read(1);
    ASSERT_EQ(kiso.size(), 2u);
    EXPECT_EQ(kiso[0].DksEdge.size(), size_t(kMaxFootingEdges));
    EXPECT_EQ(kiso[0].DksEdge.back().x2, kMaxFootingEdges * 1000);
    EXPECT_EQ(kiso[1].DksName, "F2");

    // Mat foundations: outline and cut-outs, each past the limit.
    const int past = kMaxMatEdges + 2;
    writeLines("BetaKiso01.d8e", QStringList{"2", QString("%1,%1,1,2,\"a\",\"b\"").arg(past)} + edgeLines(past)
                                     + QStringList{QString::number(past)} + edgeLines(past)
                                     + QStringList{"1,0,1,2,\"M2\",\"b\""} + edgeLines(1) + QStringList{"0"});
    const std::vector<BetaKisoRec> beta = BetaKisoFile_Read(1);
    ASSERT_EQ(beta.size(), 2u);
    EXPECT_EQ(beta[0].BetaEdge.size(), size_t(kMaxMatEdges));
    EXPECT_EQ(beta[0].BetaCut.size(), size_t(kMaxMatEdges));
    EXPECT_EQ(beta[0].BetaCut.back().x1, kMaxMatEdges * 100);
    EXPECT_EQ(beta[1].BetaName, "M2");
    EXPECT_EQ(beta[1].BetaEdge.size(), 1u);
    EXPECT_TRUE(beta[1].BetaCut.empty());
}
