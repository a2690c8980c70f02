/*
 * Checks the two files that hold a floor's columns, PartCLUM for the parts and TogoCLUM for the
 * named columns. Floors built in memory go out through CLMdataOut and come back through
 * ClmFloor_Read, or the text of the files is examined directly. The writer leaves out invalid
 * records and renumbers members to match, while the reader keeps the complete records of a damaged
 * file. CLMdataOut returns the names of the files it could not write, so an empty list means
 * success.
 */
#include "clm_test_fixture.h"


using namespace plan;
using namespace clmtest;
using qrt95::LineArc;

namespace {

// Area and perimeter are passed in and not worked out from the outline, so a test can set them to
// 0 to make a column invalid.
ColumnRec column(const QString& name, std::vector<int16_t> parts, const ColumnPartRec& outline, float area,
                 float perimeter)
{
    ColumnRec c;
    c.Name = name;
    c.Parts = std::move(parts);
    for (const ClmEdge& e : outline.Edges)
        c.Edges.push_back(e.e);
    // The label point is set off from the corner by different amounts in x and y, so a mix-up with
    // the corner or between the axes shows.
    c.X = outline.Edges[0].e.x1 + 1.25f;
    c.Y = outline.Edges[0].e.y1 + 2.5f;
    c.Menseki = area;
    c.Syutyo = perimeter;
    return c;
}

bool sameEdge(const LineArc& a, const LineArc& b)
{
    // Exact comparison on purpose: a digit lost on the way through the text must fail.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.R == b.R && a.x2 == b.x2 && a.y2 == b.y2;
}

void expectSameFloor(const ClmFloorData& a, const ClmFloorData& b)
{
    // The sizes are asserted before indexing. A failed ASSERT leaves this helper only; the calling
    // test runs on.
    ASSERT_EQ(a.partSu(), b.partSu());
    for (int i = 1; i <= a.partSu(); ++i) {
        EXPECT_EQ(a.part(i).TogoFlag, b.part(i).TogoFlag) << i;
        EXPECT_EQ(a.part(i).EnFlag, b.part(i).EnFlag) << i;
        ASSERT_EQ(a.part(i).Edges.size(), b.part(i).Edges.size()) << i;
        for (size_t k = 0; k < a.part(i).Edges.size(); ++k) {
            EXPECT_EQ(a.part(i).Edges[k].Kind, b.part(i).Edges[k].Kind) << i << "," << k;
            EXPECT_TRUE(sameEdge(a.part(i).Edges[k].e, b.part(i).Edges[k].e)) << i << "," << k;
        }
    }
    ASSERT_EQ(a.clmSu(), b.clmSu());
    for (int k = 1; k <= a.clmSu(); ++k) {
        const ColumnRec& x = a.column(k);
        const ColumnRec& y = b.column(k);
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.Yobi, y.Yobi);
        EXPECT_EQ(x.EnFlag, y.EnFlag);
        EXPECT_EQ(x.X, y.X);
        EXPECT_EQ(x.Y, y.Y);
        EXPECT_EQ(x.Menseki, y.Menseki);
        EXPECT_EQ(x.Syutyo, y.Syutyo);
        EXPECT_EQ(x.Parts, y.Parts);
        ASSERT_EQ(x.Edges.size(), y.Edges.size());
        for (size_t j = 0; j < x.Edges.size(); ++j)
            EXPECT_TRUE(sameEdge(x.Edges[j], y.Edges[j])) << k << "," << j;
    }
}

ClmFloorData sampleFloor()
{
    ClmFloorData d;
    // Fractions of seven digits, as Singles are written.
    ColumnPartRec a = rectPart(1234.568f, 2000.5f, 1834.567f, 2800.123f);
    a.TogoFlag = 1;
    ColumnPartRec round = rectPart(-5000, -5000, -4400, -4400);
    round.TogoFlag = 1;
    round.EnFlag = 1;
    ColumnPartRec free = rectPart(9000, 9000, 9300, 9300);
    // The right side of the 300 square as an arc: the centre is the middle of the square, the
    // radius half its diagonal, 150 × √2 = 212.13, and a sweep of 90 from 315 degrees runs from
    // the lower right corner to the upper right one.
    free.Edges[1] = ClmEdge{3, LineArc{9150, 9150, 212.13f, 315, 90}};
    d.parts = {a, round, free};
    ColumnRec c1 = column(QStringLiteral("C1H-200"), {1}, a, 0.4800001f, 2.8f);
    // A value other than 0 shows that the field really is written and read.
    c1.Yobi = 7;
    // The name holds a character outside ASCII, so the text encoding of the file is tested too.
    ColumnRec c2 = column(QStringLiteral("柱C2"), {2}, round, 0.28f, 1.88f);
    c2.EnFlag = 1;
    d.columns = {c1, c2};
    return d;
}

} // namespace

TEST_F(ClmTest, WrittenFloorReadsBackThroughTheSharedReaders)
{
    const ClmFloorData d = sampleFloor();
    EXPECT_TRUE(CLMdataOut(4, d, qrt95::ClmFloorRewrite::afresh()).isEmpty());
    expectSameFloor(ClmFloor_Read(4), d);

    // The outline reader of the other windows sees the same names, label points and edges.
    const std::vector<ColumnRec> o = qrt95::TogoClum_Read(4);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[1].Name, QStringLiteral("柱C2"));
    EXPECT_EQ(o[1].EnFlag, 1);
    EXPECT_EQ(o[0].X, d.column(1).X);
    ASSERT_EQ(o[0].Edges.size(), 4u);
    EXPECT_EQ(o[0].Edges[0].x1, 1234.568f);
    EXPECT_EQ(o[0].Edges[1].y2, 2800.123f);
}

TEST_F(ClmTest, EmptyFloorIsWrittenAsTwoFilesHoldingZero)
{
    EXPECT_TRUE(CLMdataOut(1, ClmFloorData{}, qrt95::ClmFloorRewrite::afresh()).isEmpty());
    // Only the count line remains, and it is still ended by a line break.
    EXPECT_EQ(testsupport::readCp932File(jobFile("PartCLUM01.d8e")), "0\r\n");
    EXPECT_EQ(testsupport::readCp932File(jobFile("TogoCLUM01.d8e")), "0\r\n");
}

TEST_F(ClmTest, InvalidPartsAndColumnsAreLeftOutOfTheFiles)
{
    struct Case {
        const char* label;
        // The far corner is at x + 600 and is tested as well: 299400 ends at 300000 and is
        // written, 299401 ends at 300001 and is not. Near the axis, values less than 1 mm from 0
        // on either side are refused.
        float x;        // first corner of a 600 square
        int16_t kind;   // kind of its first edge
        bool written;
    } parts[] = {
        {"ordinary", 1000, 2, true},
        {"on the axis", 0.5f, 2, false},
        {"just left of the axis", -0.9f, 2, false},
        {"one millimetre off", 1, 2, true},
        {"at the bound", 299400, 2, true},
        {"beyond the bound", 299401, 2, false},
        {"beyond the bound on the negative side", -300601, 2, false},
        {"no kind", 1000, 0, false},
    };
    for (const Case& c : parts) {
        ClmFloorData d;
        ColumnPartRec p = rectPart(c.x, 1000, c.x + 600, 1600);
        p.Edges[0].Kind = c.kind;
        // The empty second part must be left out in each case, so the count read back is 1 or 0
        // and never 2.
        d.parts = {p, ColumnPartRec{}};
        CLMdataOut(2, d, qrt95::ClmFloorRewrite::afresh());
        EXPECT_EQ(ClmFloor_Read(2).partSu(), c.written ? 1 : 0) << c.label;
    }

    struct ColCase {
        const char* label;
        QString name;
        // Unlike a part, a column is not held to the outer bound, as the case at 400000 shows;
        // closeness to the axis still rules it out.
        float area, perimeter, x;
        bool written;
    } cols[] = {
        {"valid", "C1", 0.36f, 2.4f, 1000, true},
        {"no name", "", 0.36f, 2.4f, 1000, false},
        {"no area", "C1", 0, 2.4f, 1000, false},
        {"no perimeter", "C1", 0.36f, 0, 1000, false},
        {"on the axis", "C1", 0.36f, 2.4f, 0.3f, false},
        {"far away", "C1", 0.36f, 2.4f, 400000, true},
    };
    for (const ColCase& c : cols) {
        ClmFloorData d;
        d.columns = {column(c.name, {}, rectPart(c.x, 1000, c.x + 600, 1600), c.area, c.perimeter)};
        CLMdataOut(3, d, qrt95::ClmFloorRewrite::afresh());
        EXPECT_EQ(ClmFloor_Read(3).clmSu(), c.written ? 1 : 0) << c.label;
    }
}

TEST_F(ClmTest, MemberNumbersFollowThePartsWritten)
{
    ClmFloorData d;
    ColumnPartRec bad = rectPart(0, 0, 600, 600);  // on the axes: not written
    ColumnPartRec a = rectPart(1000, 1000, 1600, 1600);
    ColumnPartRec b = rectPart(1300, 1300, 2000, 1500);
    a.TogoFlag = b.TogoFlag = 1;
    d.parts = {bad, a, b};
    // Numbers refer to the parts in memory, where the unwritable part is number 1. In the file
    // parts 2 and 3 become 1 and 2.
    d.columns = {column("wC1", {2, 3}, a, 0.5f, 3), column("C2", {1}, rectPart(5000, 5000, 5600, 5600), 0.36f, 2.4f)};
    const ClmFloorData before = d;
    CLMdataOut(5, d, qrt95::ClmFloorRewrite::afresh());
    expectSameFloor(d, before);  // the arrays in memory stay as they were

    const ClmFloorData r = ClmFloor_Read(5);
    ASSERT_EQ(r.partSu(), 2);
    ASSERT_EQ(r.clmSu(), 2);
    EXPECT_EQ(r.column(1).Parts, (std::vector<int16_t>{1, 2}));
    // Its only member was not written, so the column is kept with an empty member list.
    EXPECT_TRUE(r.column(2).Parts.empty());
}

TEST_F(ClmTest, ColumnOutlinesAreWrittenStraight)
{
    ClmFloorData d;
    ColumnRec c = column("C1", {}, rectPart(1000, 1000, 1600, 1600), 0.36f, 2.4f);
    // A radius in the outline in memory must come out as 0 in the file.
    c.Edges[2].R = 55;
    d.columns = {c};
    CLMdataOut(6, d, qrt95::ClmFloorRewrite::afresh());
    // Empty lines are dropped, so for a column without members the count, its record, the number
    // of edges and the four edges remain, which puts the edges at 3 to 6.
    const QStringList lines = testsupport::readCp932File(jobFile("TogoCLUM06.d8e")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 4);
    for (int j = 3; j < 7; ++j)
        EXPECT_TRUE(lines[j].startsWith("2,") && lines[j].section(',', 3, 3) == "0") << lines[j].toStdString();
}

TEST_F(ClmTest, AFileThatCannotBeWrittenIsReportedAndTheOtherIsWritten)
{
    CLMdataOut(7, sampleFloor(), qrt95::ClmFloorRewrite::afresh());
    // Floor 7 holds the same data and serves as the reference: nothing in the text depends on the
    // floor number, so the column file of floor 8 must match it exactly.
    const QString oldTogo = testsupport::readCp932File(jobFile("TogoCLUM07.d8e"));
    // The part file's place is taken by a folder.
    vb::MkDir(jobFile("PartCLUM08.d8e"));
    ClmFloorData d = sampleFloor();
    const QStringList failed = CLMdataOut(8, d, qrt95::ClmFloorRewrite::afresh());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.front().endsWith("PartCLUM08.d8e"));
    // The columns are read even though the part file is not available.
    EXPECT_EQ(ClmFloor_Read(8).clmSu(), 2);
    EXPECT_EQ(testsupport::readCp932File(jobFile("TogoCLUM08.d8e")), oldTogo);

    // Without the job folder neither file can be written, and nothing is thrown.
    qrt95::jobContext().KojiFolder = QStringLiteral("\\data\\missing\\");
    EXPECT_EQ(CLMdataOut(8, d, qrt95::ClmFloorRewrite::afresh()).size(), 2);
}

TEST_F(ClmTest, DamagedColumnFilesOpenWhatCanBeRead)
{
    // The count promises three parts, but the second breaks off in the middle of an edge and the
    // third is absent. A part cut short is dropped whole, not kept with fewer edges.
    testsupport::writeCp932File(jobFile("PartCLUM09.d8e"), QStringList{
        "3",
        "1,0,4", "2,1000,1000,0,1600,1000", "2,1600,1000,0,1600,1600", "2,1600,1600,0,1000,1600",
        "2,1000,1600,0,1000,1000",
        "0,0,4", "2,3000,3000,0,3600,3000", "2,3600,abc"});
    // C2 ends within its own record and is dropped, while C1 before it stays. The area .36 has no
    // leading zero and must still be read as 0.36.
    testsupport::writeCp932File(jobFile("TogoCLUM09.d8e"), QStringList{
        "2",
        "\"C1\",0,0,1,1300,1300,.36,2.4", "1", "4", "2,1000,1000,0,1600,1000", "2,1600,1000,0,1600,1600",
        "2,1600,1600,0,1000,1600", "2,1000,1600,0,1000,1000",
        "\"C2\",0,0,1,1300"});
    const ClmFloorData r = ClmFloor_Read(9);
    ASSERT_EQ(r.partSu(), 1);
    EXPECT_EQ(r.part(1).TogoFlag, 1);
    ASSERT_EQ(r.clmSu(), 1);
    EXPECT_EQ(r.column(1).Name, "C1");
    EXPECT_FLOAT_EQ(r.column(1).Menseki, 0.36f);

    // Missing files read as an empty floor.
    const ClmFloorData none = ClmFloor_Read(10);
    EXPECT_EQ(none.partSu(), 0);
    EXPECT_EQ(none.clmSu(), 0);
}
