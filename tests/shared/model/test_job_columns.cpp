/*
 * Exercises the readers and writers of the PartCLUM and TogoCLUM floor files in a job folder that
 * the fixture supplies. Small builders turn column descriptions into the text lines of a TogoCLUM
 * file; each test writes such lines, reads them through one or more entry points and compares the
 * records. The two-floor reads add a merge of a floor with the one below it, so those tests write
 * files for both floors. Several reads also set the shared FloorNo of the job context, which is
 * why it is checked straight after the call that should have set it.
 */
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_files.h"

#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// QString::number keeps six significant digits, so 499.9 survives but 1234567 would turn into
// 1.23457e+06. Coordinates with more digits would no longer match the values a test expects.
QString n(double v) { return QString::number(v); }

// One "TogoCLUM" column: the column line, its list, the edge count and a square
// outline of `edges` edges (edge k starts at x + k).
QStringList togoColumn(const QString& name, double x, double y, int edges = 4, QList<int> list = {})
{
    // The third field is the list length plus 10, so EnFlag shows which column was read. For
    // ("C1", 1000, 2000, 4, {5, 6}) the lines are "C1",2,12,2,1000,2000,7.5,8.5, then 5, 6, 4 and
    // four edge lines.
    QStringList l;
    l << QString("\"%1\",2,%2,%3,%4,%5,7.5,8.5").arg(name).arg(list.size() + 10).arg(list.size()).arg(n(x), n(y));
    // List values stand one to a line between the column line and the edge count; an empty list
    // adds no line, so the edge count follows at once.
    for (int v : list)
        l << n(v);
    l << n(edges);
    // The fourth field is a radius that is never zero, so a reader that kept it would be noticed.
    // Edge 4 of a column at 1000,2000 is 4,1004,1700,2,1300,2004, and is expected back with R 0.
    for (int k = 1; k <= edges; ++k)
        l << QString("%1,%2,%3,%4,%5,%6").arg(k).arg(n(x + k), n(y - 300), n(k * 0.5), n(x + 300), n(y + k));
    return l;
}

QStringList togoFile(const QList<QStringList>& columns)
{
    // The leading count always matches the columns given; tests that need a wrong count build
    // their lines by hand.
    QStringList l{n(columns.size())};
    for (const QStringList& c : columns)
        l += c;
    return l;
}

QString clumName(int floor) { return ClmTogoFileName(floor); }

QStringList namesOf(const std::vector<ColumnRec>& cols)
{
    QStringList out;
    for (const ColumnRec& c : cols)
        out << c.Name;
    return out;
}

} // namespace

TEST_F(JobFolderTest, TogoClumReadGivesNamesReferencePointsAndOutlines)
{
    writeLines("TogoCLUM03.d8e", togoFile({togoColumn("C1", 1000, 2000, 4, {5, 6}), togoColumn("C2", -500, 0, 3)}));
    const std::vector<ColumnRec> c = TogoClum_Read(3);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(jobContext().FloorNo, "03");
    EXPECT_EQ(c[0].Name, "C1");
    EXPECT_EQ(c[0].EnFlag, 12);
    EXPECT_EQ(c[0].X, 1000);
    EXPECT_EQ(c[0].Y, 2000);
    ASSERT_EQ(c[0].Edges.size(), 4u);
    EXPECT_EQ(c[0].Edges[3], (LineArc{1004, 1700, 0, 1300, 2004}));   // the radius read is dropped
    EXPECT_EQ(c[1].Name, "C2");
    EXPECT_EQ(c[1].EnFlag, 10);
    EXPECT_EQ(c[1].Edges.size(), 3u);

    // The floor below, FloorNo untouched.
    jobContext().FloorNo = "xx";
    // Asking for floor 4 reads the floor 3 file written above, hence two columns. The marker "xx"
    // would be overwritten if this read set FloorNo as TogoClum_Read does.
    const std::vector<ColumnRec> lower = TogoClum_ReadLower(4);
    EXPECT_EQ(lower.size(), 2u);
    EXPECT_EQ(jobContext().FloorNo, "xx");
    EXPECT_TRUE(TogoClum_ReadLower(3).empty());   // floor 2 has no file
}

TEST_F(JobFolderTest, PartTogoClumReadReadsBothFilesWithEveryField)
{
    // Each part starts with TogoFlag, EnFlag and its edge count, followed by that many edges with
    // their kind in front. The kind 3 edge has a radius of 250 that must survive, unlike the
    // radius of a column outline edge.
    writeLines("PartCLUM02.d8e", {"2", "1,0,2", "2,0,0,0,600,0", "2,600,0,0,600,600", "0,1,1", "3,5,5,250,0,360"});
    writeLines("TogoCLUM02.d8e", togoFile({togoColumn("C1", 0, 0, 2, {7, 8, 9})}));
    const ClmFloorData d = PartTogoClum_Read(2);
    EXPECT_EQ(jobContext().FloorNo, "02");
    ASSERT_EQ(d.partSu(), 2);
    EXPECT_EQ(d.part(1).TogoFlag, 1);
    EXPECT_EQ(d.part(1).EnFlag, 0);
    // part() and column() count from 1 while Edges is indexed from 0, so Edges[1] is the second
    // edge line of the first part.
    ASSERT_EQ(d.part(1).Edges.size(), 2u);
    EXPECT_EQ(d.part(1).Edges[1], (ClmEdge{2, LineArc{600, 0, 0, 600, 600}}));
    EXPECT_EQ(d.part(2).EnFlag, 1);
    EXPECT_EQ(d.part(2).Edges[0], (ClmEdge{3, LineArc{5, 5, 250, 0, 360}}));
    ASSERT_EQ(d.clmSu(), 1);
    const ColumnRec& c = d.column(1);
    EXPECT_EQ(c.Name, "C1");
    EXPECT_EQ(c.Yobi, 2);
    EXPECT_EQ(c.EnFlag, 13);
    EXPECT_EQ(c.Parts, (std::vector<int16_t>{7, 8, 9}));
    EXPECT_EQ(c.Menseki, 7.5f);
    EXPECT_EQ(c.Syutyo, 8.5f);
    EXPECT_EQ(c.Edges[1].R, 0.0f);   // outline edges are straight: a radius read is dropped, as written

    // One file only: the other gives no records.
    EXPECT_EQ(PartTogoClum_Read(1), ClmFloorData{});
    writeLines("TogoCLUM05.d8e", togoFile({togoColumn("C9", 0, 0)}));
    const ClmFloorData only = PartTogoClum_Read(5);
    EXPECT_EQ(only.partSu(), 0);
    EXPECT_EQ(namesOf(only.columns), QStringList{"C9"});
}

// A column of the upper floor is left out when it lies less than 500 from a kept column below:
// 499.9 is dropped, 500 stays. Columns from below come first with code DN, the remaining ones
// follow with NW. Names ending in H or h are left out of the lower floor, and names starting with
// W or w out of the upper one. In the case with several below, C4 at 0 is 480 from C2 and goes,
// while C5 at 8400 is 600 from C1 and stays.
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
        {"near one of several below", {{"C1", 9000}, {"C2", -480}, {"C3", 600}}, {{"C4", 0}, {"C5", 8400}}, false,
         {"C1", "C2", "C3", "C5"}, {"DN", "DN", "DN", "NW"}},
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
        // All cases share one folder, so the lower file of the case before has to go first;
        // otherwise the "no lower file" case would find one.
        QFile::remove(jobDir() + "/" + clumName(1));
        if (!c.lowerMissing)
            writeLines(clumName(1), togoFile(lower));
        writeLines(clumName(2), togoFile(upper));

        QStringList names, codes;
        for (const FloorColumn& f : Clum_TwoFloor_Read(2)) {
            names << f.rec.Name;
            codes << f.Code;
        }
        EXPECT_EQ(names, c.names) << c.label;
        EXPECT_EQ(codes, c.codes) << c.label;
        // Floor 2 was asked for, yet FloorNo ends up as the floor below, even when that floor has
        // no file.
        EXPECT_EQ(jobContext().FloorNo, "01") << c.label;
    }
}

// Floor 1 has nothing below to merge with, so the H and W name filters do not apply: both columns
// come back, with an empty code.
TEST_F(JobFolderTest, ClumTwoFloorReadOfFloorOneGivesItsOwnColumnsUncoded)
{
    writeLines(clumName(1), togoFile({togoColumn("C1H", 0, 0), togoColumn("W1", 100, 0)}));
    const std::vector<FloorColumn> out = Clum_TwoFloor_Read(1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].rec.Name, "W1");
    EXPECT_EQ(out[0].Code, "");
    EXPECT_EQ(out[1].rec.Edges.size(), 4u);
    EXPECT_EQ(jobContext().FloorNo, "01");
    EXPECT_TRUE(Clum_TwoFloor_Read(0).empty());
}

// A bad count yields no columns at all, whereas text in a coordinate or size field costs only that
// field and the record is kept. In the truncated case C2 promises four edges, but its second one
// breaks off after three fields, so C2 is dropped and C1 stays.
TEST_F(JobFolderTest, DamagedColumnFilesKeepTheWholeRecordsBeforeTheDamage)
{
    const QStringList one = togoColumn("C1", 0, 0);
    const QStringList two = togoColumn("C2", 1000, 0);
    struct Case {
        const char* label;
        QStringList lines;
        QStringList names;
    } cases[] = {
        {"count above lines present", QStringList{"3"} + one + two, {"C1", "C2"}},
        {"truncated edge line", QStringList{"2"} + one + two.mid(0, 3) + QStringList{"1,5,5"}, {"C1"}},
        {"text for the count", QStringList{"abc"} + one, {}},
        {"negative count", QStringList{"-4"} + one, {}},
        {"text in number fields", QStringList{"1", "\"C1\",x,y,0,a,b,c,d", "1", "1,p,q,r,s,t"}, {"C1"}},
        {"count above 16 bits", QStringList{"99999"} + one, {}},
        {"empty file", QStringList{}, {}},
    };
    for (const Case& c : cases) {
        writeLines(clumName(2), c.lines);
        EXPECT_EQ(namesOf(TogoClum_Read(2)), c.names) << c.label;
        EXPECT_EQ(namesOf(PartTogoClum_Read(2).columns), c.names) << c.label;
        // The same damaged file serves in both roles: as the floor below when 3 is read, and as
        // the floor itself when 2 is read.
        EXPECT_NO_THROW(Clum_TwoFloor_Read(3)) << c.label;
        EXPECT_NO_THROW(Clum_TwoFloor_Read(2)) << c.label;
    }
}

TEST_F(JobFolderTest, ClumTwoFloorReadStopsAtItsTableLimits)
{
    QList<QStringList> many;
    for (int i = 1; i <= kClmMaxColumns + 3; ++i)
        many << togoColumn(QString("C%1").arg(i), i * 1000.0, 0, 1);
    // With no columns on floor 1 nothing can be dropped for being near, so the table limit alone
    // decides the size.
    writeLines(clumName(1), {});
    writeLines(clumName(2), togoFile(many));
    EXPECT_EQ(Clum_TwoFloor_Read(2).size(), size_t(kClmMaxColumns));

    // A column of 65 edges ends the reading of its file there.
    writeLines(clumName(2), togoFile({togoColumn("C1", 0, 0), togoColumn("C2", 5000, 0, kClmMaxEdges + 1),
                                      togoColumn("C3", 9000, 0)}));
    const std::vector<FloorColumn> out = Clum_TwoFloor_Read(2);
    // C3 would fit by itself but is lost as well, because it comes after the column that is too
    // long.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rec.Name, "C1");
}

TEST_F(JobFolderTest, OneReadOfAFloorGivesBothColumnLists)
{
    // The second column of floor 2 has more edges than a column keeps: a plain read keeps it cut
    // and goes on, a read that stops at long outlines keeps only the first.
    writeLines(clumName(1), togoFile({togoColumn("C1", 0, 0), togoColumn("C7", 20000, 0)}));
    writeLines(clumName(2), togoFile({togoColumn("C1", 0, 0), togoColumn("C2", 5000, 0, kClmMaxEdges + 1),
                                      togoColumn("C3", 9000, 0)}));
    // With longEnds set, a read stops at the first outline that is too long instead of cutting it
    // and going on.
    ClmReadLimits longEnds;
    longEnds.longEnds = true;
    for (int floor : {1, 2}) {
        SCOPED_TRACE(floor);
        const TogoClumRead r = TogoClum_ReadWhole(floor);
        // Checked before the next line, since TogoClum_Read sets FloorNo too and would hide a
        // ReadWhole that did not.
        EXPECT_EQ(jobContext().FloorNo, floor == 1 ? "01" : "02");
        EXPECT_EQ(r.columns, TogoClum_Read(floor));
        EXPECT_EQ(r.wholeColumns(), TogoClum_ReadFile(JobFilePath(clumName(floor)), longEnds));
    }
    // whole counts the columns before the first overlong outline: only C1 here, although columns
    // also holds the cut C2 and C3.
    EXPECT_EQ(TogoClum_ReadWhole(2).whole, 1u);
    // Merging lists already in memory must equal the merge that reads the files itself; the
    // floor's own columns are passed first, those below second.
    EXPECT_EQ(Clum_TwoFloor_Of(2, TogoClum_ReadWhole(2).wholeColumns(), TogoClum_ReadWhole(1).wholeColumns()),
              Clum_TwoFloor_Read(2));
    EXPECT_EQ(Clum_TwoFloor_Of(1, TogoClum_ReadWhole(1).wholeColumns(), {}), Clum_TwoFloor_Read(1));
}

TEST_F(JobFolderTest, ColumnListAndEdgeCountsStopAtTheReadLimits)
{
    // Limits of 3 edges and lists of 2: longer outlines and lists keep what fits,
    // and the records after them are read in step.
    writeLines("PartCLUM02.d8e", {"2", "0,0,5", "1,1,0,0,0,0", "2,2,0,0,0,0", "3,3,0,0,0,0", "4,4,0,0,0,0",
                                  "5,5,0,0,0,0", "1,0,1", "6,6,0,0,0,0"});
    writeLines("TogoCLUM02.d8e", togoFile({togoColumn("C1", 0, 0, 5, {7, 8, 9}), togoColumn("C2", 100, 0, 1, {4})}));
    ClmReadLimits lim;
    lim.maxPartEdges = lim.maxColumnEdges = 3;
    lim.maxMembers = 2;
    const ClmFloorData d = PartTogoClum_Read(2, lim);
    ASSERT_EQ(d.partSu(), 2);
    EXPECT_EQ(d.part(1).Edges.size(), 3u);
    EXPECT_EQ(d.part(1).Edges[2].e.x1, 3);
    EXPECT_EQ(d.part(2).TogoFlag, 1);
    EXPECT_EQ(d.part(2).Edges.size(), 1u);
    ASSERT_EQ(d.clmSu(), 2);
    EXPECT_EQ(d.column(1).Parts, (std::vector<int16_t>{7, 8}));
    EXPECT_EQ(d.column(1).Edges.size(), 3u);
    EXPECT_EQ(d.column(2).Name, "C2");
    EXPECT_EQ(d.column(2).Parts.size(), 1u);

    // A negative list length stores none.
    writeLines("TogoCLUM02.d8e", {"1", "\"C1\",2,3,-4,0,0,7.5,8.5", "1", "1,0,0,0,1,1"});
    // With a length of -4 no list lines are consumed, so the next line, 1, is taken as the edge
    // count and the single edge is still found.
    const ClmFloorData neg = PartTogoClum_Read(2);
    ASSERT_EQ(neg.clmSu(), 1);
    EXPECT_TRUE(neg.column(1).Parts.empty());
    EXPECT_EQ(neg.column(1).Edges.size(), 1u);
}

// A floor as stored: both files read and written again give the same bytes.
TEST_F(JobFolderTest, ColumnFilesWrittenFromWhatWasReadAreTheSameBytes)
{
    for (const QString& name : {QStringLiteral("PartCLUM01.d8e"), QStringLiteral("TogoCLUM01.d8e")}) {
        const QByteArray stored = readAll(fixturesDir() + "/files/" + name);
        // Without this stop, a missing fixture could compare as empty against empty further down
        // and pass.
        ASSERT_FALSE(stored.isEmpty()) << name.toStdString();
        writeBytes(name, stored);
    }
    const ClmFloorData d = PartTogoClum_Read(1);
    EXPECT_GT(d.clmSu(), 0);
    // The output goes to floor 2 names, so the floor 1 copies that were read cannot be mistaken
    // for freshly written files.
    EXPECT_TRUE(ClmData_WriteAll(JobFilePath("PartCLUM02.d8e"), JobFilePath("TogoCLUM02.d8e"), d, qrt95::ClmFloorRewrite::afresh()).isEmpty());
    EXPECT_EQ(readAll(jobDir() + "/PartCLUM02.d8e"), readAll(fixturesDir() + "/files/PartCLUM01.d8e"));
    EXPECT_EQ(readAll(jobDir() + "/TogoCLUM02.d8e"), readAll(fixturesDir() + "/files/TogoCLUM01.d8e"));
}

// Singles are written as Singles: seven digits at most, never the digits of the double
// they widen to.
TEST_F(JobFolderTest, ColumnSinglesAreWrittenWithSevenDigits)
{
    ColumnRec c;
    c.Name = "C1";
    c.X = 1234.5f;
    c.Y = -0.1f;
    c.Menseki = 0.36000013f;
    c.Syutyo = 2.4f;
    c.Edges = {LineArc{1000.3f, 2000, 0, 1000.3f, 2600.7f}};
    TogoClum_Write(JobFilePath("TogoCLUM01.d8e"), {c}, qrt95::MayRewrite::Yes);
    const QByteArray bytes = readAll(jobDir() + "/TogoCLUM01.d8e");
    // Fields left unset are written as 0, the zero before a decimal point is omitted (-.1), and
    // 0.36000013 is cut to .3600001. Parts is empty, so the edge count directly follows the column
    // line.
    EXPECT_EQ(bytes, "1\r\n\"C1\",0,0,0,1234.5,-.1,.3600001,2.4\r\n1\r\n2,1000.3,2000,0,1000.3,2600.7\r\n");
    const std::vector<ColumnRec> back = TogoClum_ReadFile(JobFilePath("TogoCLUM01.d8e"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Menseki, 0.3600001f);
}
