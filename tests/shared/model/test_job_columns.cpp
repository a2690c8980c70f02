#include "shared/model/jobfiles/job_readers_columns.h"

#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

QString n(double v) { return QString::number(v); }

// One "TogoCLUM" column: the column line, its list, the edge count and a square
// outline of `edges` edges (edge k starts at x + k).
QStringList togoColumn(const QString& name, double x, double y, int edges = 4, QList<int> list = {})
{
    QStringList l;
    l << QString("\"%1\",2,%2,%3,%4,%5,7.5,8.5").arg(name).arg(list.size() + 10).arg(list.size()).arg(n(x), n(y));
    for (int v : list)
        l << n(v);
    l << n(edges);
    for (int k = 1; k <= edges; ++k)
        l << QString("%1,%2,%3,%4,%5,%6").arg(k).arg(n(x + k), n(y - 300), n(k * 0.5), n(x + 300), n(y + k));
    return l;
}

QStringList togoFile(const QList<QStringList>& columns)
{
    QStringList l{n(columns.size())};
    for (const QStringList& c : columns)
        l += c;
    return l;
}

QString clumName(int floor) { return QString("TogoCLUM%1.d8e").arg(floor, 2, 10, QChar('0')); }

} // namespace

TEST_F(JobFolderTest, TogoClumReadFillsNamesReferencePointsAndOutlines)
{
    writeLines("TogoCLUM03.d8e", togoFile({togoColumn("C1", 1000, 2000, 4, {5, 6}), togoColumn("C2", -500, 0, 3)}));
    ClumOutlines c;
    c.ReDim();
    int16_t count = -1;
    TogoClum_Read(3, count, c);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(jobContext().FloorNo, "03");
    EXPECT_EQ(c.Name(1), "C1");
    EXPECT_EQ(c.Value3(1), 12);
    EXPECT_EQ(c.RefX(1), 1000);
    EXPECT_EQ(c.RefY(1), 2000);
    EXPECT_EQ(c.EdgeCount(1), 4);
    EXPECT_EQ(c.X1(1, 4), 1004);
    EXPECT_EQ(c.Y1(1, 4), 1700);
    EXPECT_EQ(c.X2(1, 4), 1300);
    EXPECT_EQ(c.Y2(1, 4), 2004);
    EXPECT_EQ(c.Name(2), "C2");
    EXPECT_EQ(c.Value3(2), 10);
    EXPECT_EQ(c.EdgeCount(2), 3);
    EXPECT_EQ(c.X1(2, 3), -497);

    // The floor below: value 3 and outlines only, FloorNo untouched.
    ClumOutlines lower;
    lower.ReDim();
    jobContext().FloorNo = "xx";
    TogoClum_ReadLower(4, count, lower);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(jobContext().FloorNo, "xx");
    EXPECT_EQ(lower.Name(1), "");
    EXPECT_EQ(lower.Value3(1), 12);
    EXPECT_EQ(lower.Y2(2, 3), 3);

    TogoClum_ReadLower(3, count, lower);   // floor 2 has no file
    EXPECT_EQ(count, 0);
}

TEST_F(JobFolderTest, PartTogoClumReadReadsBothFilesWithEveryField)
{
    writeLines("PartCLUM02.d8e", {"2", "11,21,2", "1,0,0,0,600,0", "2,600,0,0,600,600", "12,22,1", "3,5,5,250,0,360"});
    writeLines("TogoCLUM02.d8e", togoFile({togoColumn("C1", 0, 0, 2, {7, 8, 9})}));
    ClumParts parts;
    parts.ReDim();
    ClumRecords cols;
    cols.ReDim();
    int16_t partCount = -1, colCount = -1;
    PartTogoClum_Read(2, partCount, parts, colCount, cols);
    EXPECT_EQ(jobContext().FloorNo, "02");
    ASSERT_EQ(partCount, 2);
    EXPECT_EQ(parts.Value1(1), 11);
    EXPECT_EQ(parts.Value2(1), 21);
    EXPECT_EQ(parts.EdgeCount(1), 2);
    EXPECT_EQ(parts.EdgeKind(1, 2), 2);
    EXPECT_EQ(parts.Y2(1, 2), 600);
    EXPECT_EQ(parts.R(2, 1), 250);
    EXPECT_EQ(parts.Y2(2, 1), 360);
    ASSERT_EQ(colCount, 1);
    EXPECT_EQ(cols.Name(1), "C1");
    EXPECT_EQ(cols.Value2(1), 2);
    EXPECT_EQ(cols.Value3(1), 13);
    EXPECT_EQ(cols.ListLength(1), 3);
    EXPECT_EQ(cols.List(1, 3), 9);
    EXPECT_EQ(cols.Value7(1), 7.5f);
    EXPECT_EQ(cols.Value8(1), 8.5f);
    EXPECT_EQ(cols.EdgeKind(1, 2), 2);
    EXPECT_EQ(cols.R(1, 2), 1.0f);

    // Only "TogoCLUM": no parts, the columns.
    PartTogoClum_Read(1, partCount, parts, colCount, cols);
    EXPECT_EQ(partCount, 0);
    EXPECT_EQ(colCount, 0);
    writeLines("TogoCLUM05.d8e", togoFile({togoColumn("C9", 0, 0)}));
    PartTogoClum_Read(5, partCount, parts, colCount, cols);
    EXPECT_EQ(partCount, 0);
    EXPECT_EQ(colCount, 1);
    EXPECT_EQ(cols.Name(1), "C9");
}

TEST_F(JobFolderTest, ClumTwoFloorReadMergesTheFloorBelowWithNewColumns)
{
    struct Col {
        QString name;
        double x;
    };
    struct Case {
        const char* label;
        QList<Col> lower;   // floor 1
        QList<Col> upper;   // floor 2
        bool lowerMissing;
        QStringList names;  // expected result
        QStringList codes;
    } cases[] = {
        {"near column", {{"C1", 0}}, {{"C1", 300}}, false, {"C1"}, {"DN"}},
        {"500 apart", {{"C1", 0}}, {{"C1", 500}}, false, {"C1", "C1"}, {"DN", "NW"}},
        {"499.9 apart", {{"C1", 0}}, {{"C2", 499.9}}, false, {"C1"}, {"DN"}},
        {"half column below", {{"C1H", 0}, {"C2", 5000}}, {{"C3", 9000}}, false, {"C2", "C3"}, {"DN", "NW"}},
        {"lower-case h", {{"ch", 0}}, {}, false, {}, {}},
        {"wall columns", {}, {{"W1", 0}, {"w2", 9000}, {"C5", 20000}}, false, {"C5"}, {"NW"}},
        {"no lower file", {}, {{"C1", 0}, {"W1", 2000}, {"C2", 4000}}, true, {"C1", "C2"}, {"NW", "NW"}},
    };
    for (const Case& c : cases) {
        QList<QStringList> lower, upper;
        for (const Col& col : c.lower)
            lower << togoColumn(col.name, col.x, 0);
        for (const Col& col : c.upper)
            upper << togoColumn(col.name, col.x, 0);
        QFile::remove(jobDir() + "/" + clumName(1));
        if (!c.lowerMissing)
            writeLines(clumName(1), togoFile(lower));
        writeLines(clumName(2), togoFile(upper));

        ClumOutlines out;
        out.ReDim();
        int16_t count = -1;
        Clum_TwoFloor_Read(2, count, out);
        QStringList names, codes;
        for (int i = 1; i <= count; ++i) {
            names << out.Name(i);
            codes << out.Code(i);
        }
        EXPECT_EQ(names, c.names) << c.label;
        EXPECT_EQ(codes, c.codes) << c.label;
        EXPECT_EQ(jobContext().FloorNo, "01") << c.label;
    }
}

TEST_F(JobFolderTest, ClumTwoFloorReadOfFloorOneGivesItsOwnColumnsWithCodesUntouched)
{
    writeLines(clumName(1), togoFile({togoColumn("C1H", 0, 0), togoColumn("W1", 100, 0)}));
    ClumOutlines out;
    out.ReDim();
    out.Code(1) = "keep";
    int16_t count = -1;
    Clum_TwoFloor_Read(1, count, out);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out.Name(2), "W1");
    EXPECT_EQ(out.Code(1), "keep");
    EXPECT_EQ(out.EdgeCount(2), 4);
    EXPECT_EQ(jobContext().FloorNo, "01");

    Clum_TwoFloor_Read(0, count, out);
    EXPECT_EQ(count, 0);
}

TEST_F(JobFolderTest, DamagedColumnFilesNeverOverrunTheArrays)
{
    const QStringList one = togoColumn("C1", 0, 0);
    const QStringList two = togoColumn("C2", 1000, 0);
    struct Case {
        const char* label;
        QStringList lines;
        int columns, edges;   // array sizes
        int16_t count;        // TogoClum_Read
    } cases[] = {
        {"count above lines present", QStringList{"3"} + one + two, 10, 8, 2},
        {"count above the arrays", QStringList{"3"} + one + two + togoColumn("C3", 0, 0), 2, 8, 2},
        {"edges above the arrays", QStringList{"2"} + one + togoColumn("C2", 0, 0, 9), 10, 8, 2},   // 8 kept
        {"truncated edge line", QStringList{"2"} + one + two.mid(0, 3) + QStringList{"1,5,5"}, 10, 8, 1},
        {"text for the count", QStringList{"abc"} + one, 10, 8, 0},
        {"negative count", QStringList{"-4"} + one, 10, 8, 0},
        {"text in number fields", QStringList{"1", "\"C1\",x,y,0,a,b,c,d", "1", "1,p,q,r,s,t"}, 10, 8, 1},
        {"count above 16 bits", QStringList{"99999"} + one, 10, 8, 0},
        {"empty file", QStringList{}, 10, 8, 0},
        {"unsized arrays", QStringList{"1"} + one, 0, 0, 0},
    };
    for (const Case& c : cases) {
        writeLines(clumName(2), c.lines);
        ClumOutlines out;
        out.ReDim(c.columns, c.edges);
        int16_t count = -1;
        EXPECT_NO_THROW(TogoClum_Read(2, count, out)) << c.label;
        EXPECT_EQ(count, c.count) << c.label;
        ClumRecords rec;
        rec.ReDim(c.columns, c.edges, 4);
        ClumParts parts;
        parts.ReDim(c.columns, c.edges);
        int16_t partCount = -1;
        EXPECT_NO_THROW(PartTogoClum_Read(2, partCount, parts, count, rec)) << c.label;
        EXPECT_EQ(count, c.count) << c.label;
        EXPECT_NO_THROW(Clum_TwoFloor_Read(3, count, out)) << c.label;
        EXPECT_NO_THROW(Clum_TwoFloor_Read(2, count, out)) << c.label;
    }
}

TEST_F(JobFolderTest, ClumTwoFloorReadStopsAtItsTableLimits)
{
    QList<QStringList> many;
    for (int i = 1; i <= kMaxColumns + 3; ++i)
        many << togoColumn(QString("C%1").arg(i), i * 1000.0, 0, 1);
    writeLines(clumName(1), {});
    writeLines(clumName(2), togoFile(many));
    ClumOutlines out;
    out.ReDim(kMaxColumns + 10, 4);
    int16_t count = -1;
    Clum_TwoFloor_Read(2, count, out);
    EXPECT_EQ(count, kMaxColumns);

    // A column of 65 edges ends the reading of its file there.
    writeLines(clumName(2), togoFile({togoColumn("C1", 0, 0), togoColumn("C2", 5000, 0, kMaxColumnEdges + 1),
                                      togoColumn("C3", 9000, 0)}));
    out.ReDim(10, 80);
    Clum_TwoFloor_Read(2, count, out);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(out.Name(1), "C1");
}

TEST_F(JobFolderTest, ColumnListAndEdgeCountsStopAtTheArrays)
{
    // Arrays of 3 edges and lists of 2: longer outlines and lists keep what fits,
    // and the columns after them are read in step.
    writeLines("PartCLUM02.d8e", {"2", "11,21,5", "1,1,0,0,0,0", "2,2,0,0,0,0", "3,3,0,0,0,0", "4,4,0,0,0,0",
                                  "5,5,0,0,0,0", "12,22,1", "6,6,0,0,0,0"});
    writeLines("TogoCLUM02.d8e", togoFile({togoColumn("C1", 0, 0, 5, {7, 8, 9}), togoColumn("C2", 100, 0, 1, {4})}));
    ClumParts parts;
    parts.ReDim(4, 3);
    ClumRecords cols;
    cols.ReDim(4, 3, 2);
    int16_t partCount = -1, colCount = -1;
    PartTogoClum_Read(2, partCount, parts, colCount, cols);
    ASSERT_EQ(partCount, 2);
    EXPECT_EQ(parts.EdgeCount(1), 3);
    EXPECT_EQ(parts.X1(1, 3), 3);
    EXPECT_EQ(parts.Value1(2), 12);
    EXPECT_EQ(parts.EdgeCount(2), 1);
    ASSERT_EQ(colCount, 2);
    EXPECT_EQ(cols.ListLength(1), 2);
    EXPECT_EQ(cols.List(1, 2), 8);
    EXPECT_EQ(cols.EdgeCount(1), 3);
    EXPECT_EQ(cols.EdgeKind(1, 3), 3);
    EXPECT_EQ(cols.Name(2), "C2");
    EXPECT_EQ(cols.ListLength(2), 1);
    EXPECT_EQ(cols.EdgeCount(2), 1);

    ClumOutlines out;
    out.ReDim(4, 3);
    int16_t count = -1;
    TogoClum_Read(2, count, out);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out.EdgeCount(1), 3);
    EXPECT_EQ(out.X1(1, 3), 3);
    EXPECT_EQ(out.RefX(2), 100);

    // A negative list length stores none.
    writeLines("TogoCLUM02.d8e", {"1", "\"C1\",2,3,-4,0,0,7.5,8.5", "1", "1,0,0,0,1,1"});
    PartTogoClum_Read(2, partCount, parts, colCount, cols);
    ASSERT_EQ(colCount, 1);
    EXPECT_EQ(cols.ListLength(1), 0);
    EXPECT_EQ(cols.EdgeCount(1), 1);
}
