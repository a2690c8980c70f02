#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_readers_walls.h"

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
    EXPECT_EQ(door.Value4(1), 4.5f);
    EXPECT_EQ(door.Symbol(2), "SD");
    EXPECT_EQ(door.Number(2), "12");
    EXPECT_EQ(door.Type(1), "引違い");

    writeLines("BetaKiso01.d8e", {"1", "2,1,500,600,\"F1\",\"t\"", "0,0,0,1000,0", "1000,0,0,1000,1000", "1",
                                  "100,100,0,200,100"});
    BetaKisoArrays beta;
    beta.ReDim(5, 8);
    jobContext().FloorNo = "xx";
    BetaKiso_Read(1, count, beta);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(jobContext().FloorNo, "xx");
    EXPECT_EQ(beta.EdgeCount(1), 2);
    EXPECT_EQ(beta.CutCount(1), 1);
    EXPECT_EQ(beta.Value4(1), 600);
    EXPECT_EQ(beta.Text6(1), "t");
    EXPECT_EQ(beta.Y2(1, 2), 1000);
    EXPECT_EQ(beta.CX2(1, 1), 200);

    // Footing edges of 150, 100 and 100.9 mm: only the first is kept.
    writeLines("Kiso03.d8e", {"1", "\"F1\",1,2,3,4", "3", "0,0,150,0", "0,0,0,100", "10,10,10,110.9"});
    KisoArrays kiso;
    kiso.ReDim(5, 8);
    Kiso_Read(3, count, kiso);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(jobContext().FloorNo, "03");
    EXPECT_EQ(kiso.Name(1), "F1");
    EXPECT_EQ(kiso.Value5(1), 4);
    EXPECT_EQ(kiso.EdgeCount(1), 1);
    EXPECT_EQ(kiso.X2(1, 1), 150);

    writeLines("CFKiso01.d8e", {"1", "1,\"FG1\",3,4,5", "6,7,8,9,10,11", "12,13,14,15,16", "17,18,19,20,21", "22,23"});
    CfKisoArrays cf;
    cf.ReDim(3);
    CfKiso_Read(1, count, cf);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(cf.Value1(1), 1);
    EXPECT_EQ(cf.Name(1), "FG1");
    EXPECT_EQ(cf.Value5(1), 5);
    EXPECT_EQ(cf.Value10(1), 10);
    EXPECT_EQ(cf.Value11(1), 11);
    EXPECT_EQ(cf.Value16(1), 16);
    EXPECT_EQ(cf.Value21(1), 21);
    EXPECT_EQ(cf.Value23(1), 23);

    // Slit_Read reads the floor of the preceding Wall_Read, whatever it is given.
    writeLines("Slit04.d8e", {"1", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\"a\",\"b\",\"c\""});
    Wall_Read(4, 4);
    SlitArrays slit;
    slit.ReDim(3);
    Slit_Read(9, count, slit);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(slit.Value4(1), 4);
    EXPECT_EQ(slit.Value14(1), 14);
    EXPECT_EQ(slit.Value15(1), 15);
    EXPECT_EQ(slit.Text18(1), "c");

    writeLines("AllArea05.d8e", {"1", "\"A1\",1.5,2.5,2", "0,0,0,100,0", "100,0,0,0,0", "\"階段\",11,12,13,14,15,16,17,18,19,20,21"});
    AllAreaArrays area;
    area.ReDim(3, 4);
    AllArea_Read(5, count, area);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(area.Text(1), "A1");
    EXPECT_EQ(area.EdgeCount(1), 2);
    EXPECT_EQ(area.X1(1, 2), 100);
    EXPECT_EQ(area.Kind(1), "階段");
    EXPECT_EQ(area.Value21(1), 21);
    AllArea_Read(6, count, area);
    EXPECT_EQ(count, 0);

    // Two blocks: the last one fills the arrays again from index 1.
    writeLines("KyoKaiSen01.d8e", {"2", "0,0,0,100,0", "0,0,0,0,100", "1", "5,5,0,6,6"});
    KyoKaiSenArrays kyo;
    kyo.ReDim(4);
    KyoKaiSen_Read(1, count, kyo);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(kyo.X1(1), 5);
    EXPECT_EQ(kyo.Y2(2), 100);
    writeLines("KyoKaiSen01.d8e", {});
    KyoKaiSen_Read(1, count, kyo);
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
         [](int cap) { BetaKisoArrays a; a.ReDim(cap, 4); int16_t n = -1; BetaKiso_Read(1, n, a); return n; }},
        {"Kiso", "Kiso01.d8e", {"\"F\",1,2,3,4", "1", "0,0,500,0"},
         [](int cap) { KisoArrays a; a.ReDim(cap, 4); int16_t n = -1; Kiso_Read(1, n, a); return n; }},
        {"CfKiso", "CFKiso01.d8e", {"1,\"F\",3,4,5", "6,7,8,9,10,11", "1,2,3,4,5", "1,2,3,4,5", "1,2"},
         [](int cap) { CfKisoArrays a; a.ReDim(cap); int16_t n = -1; CfKiso_Read(1, n, a); return n; }},
        {"Slit", "Slit01.d8e", {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\"a\",\"b\",\"c\""},
         [](int cap) { jobContext().FloorNo = "01"; SlitArrays a; a.ReDim(cap); int16_t n = -1; Slit_Read(1, n, a); return n; }},
        {"AllArea", "AllArea01.d8e", {"\"A\",1,2,1", "0,0,0,900,0", "\"水平\",1,2,3,4,5,6,7,8,9,10,11"},
         [](int cap) { AllAreaArrays a; a.ReDim(cap, 4); int16_t n = -1; AllArea_Read(1, n, a); return n; }},
        {"Slab", "Slab01.d8e", {"\"S\",1,2,1", "\"e\",1,2,0,0,0,900,0"},
         [](int cap) { SlabArrays a; a.ReDim(cap, 4); int16_t n = -1; Slab_Read(1, n, a); return n; }},
        {"KyoKaiSen", "KyoKaiSen01.d8e", {"0,0,0,900,0"},
         [](int cap) { KyoKaiSenArrays a; a.ReDim(cap); int16_t n = -1; KyoKaiSen_Read(1, n, a); return n; }},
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

    writeLines("Kiso01.d8e", {"2", "\"F1\",1,2,3,4", "6", "0,0,1000,0", "0,0,2000,0", "0,0,3000,0", "0,0,4000,0",
                              "0,0,5000,0", "0,0,6000,0", "\"F2\",1,2,3,4", "1", "0,0,700,0"});
    KisoArrays kiso;
    kiso.ReDim(3, 4);
    Kiso_Read(1, count, kiso);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kiso.EdgeCount(1), 4);
    EXPECT_EQ(kiso.X2(1, 4), 4000);
    EXPECT_EQ(kiso.Name(2), "F2");

    // Mat foundations: outline and cut-outs, each above the arrays.
    writeLines("BetaKiso01.d8e", QStringList{"2", "6,5,1,2,\"a\",\"b\""} + edgeLines(6) + QStringList{"5"}
                                     + edgeLines(5) + QStringList{"1,0,1,2,\"M2\",\"b\""} + edgeLines(1)
                                     + QStringList{"0"});
    BetaKisoArrays beta;
    beta.ReDim(3, 4);
    BetaKiso_Read(1, count, beta);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(beta.EdgeCount(1), 4);
    EXPECT_EQ(beta.CutCount(1), 4);
    EXPECT_EQ(beta.CX1(1, 4), 400);
    EXPECT_EQ(beta.Text5(2), "M2");
    EXPECT_EQ(beta.EdgeCount(2), 1);
    EXPECT_EQ(beta.CutCount(2), 0);
}
