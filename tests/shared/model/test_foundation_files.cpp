// The foundation files of a floor: footings, strip footings and mats read, written back, and
// what the writers leave out or refuse.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Takes footings, strip footings and mats through their floor files in both directions, inside a
// job folder. Writer tests read the file back with the reader or compare its raw bytes. Reader
// tests put hand-made lines in the folder and look at the records, the report or the job context.
// Every test works on files named by kind and floor number, so a later write to the same floor
// replaces what an earlier one left.
class FoundationFilesTest : public JobFolderTest {
protected:
    // Raw bytes rather than records, so a comparison also covers quotes, line ends and the zeros a
    // reader would skip over.
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

// A square footing of side `side` with its lower-left corner at (x, y).
KisoRec square(const QString& name, float x, float y, float side)
{
    // The centre and perimeter are in millimetres, the area in square metres: a side of 2000 gives
    // 2000 * 2000 / 1.0e6 = 4 and 4 * 2000 = 8000.
    KisoRec f{name, x + side / 2, y + side / 2, side * side / 1.0e6f, 4 * side, {}};
    // The sides run anticlockwise from the lower-left corner, each starting where the one before
    // ended. The third value is the radius, 0 for a straight side.
    f.DksEdge = {{x, y, 0, x + side, y}, {x + side, y, 0, x + side, y + side}, {x + side, y + side, 0, x, y + side},
                 {x, y + side, 0, x, y}};
    return f;
}

TEST_F(FoundationFilesTest, EachFileReadsBackWhatWasWritten)
{
    // 10000 / 3 has no finite decimal form, so this footing tests what becomes of a value that
    // text cannot hold exactly.
    KisoRec odd = square("F2", 10000.0f / 3, 2000, 1200);
    odd.DksArea = 1.44f;
    // The side of 101 mm lies just above the edge lengths of 100 and 100.9 mm that the reader
    // drops, so all four sides of F3 must come back.
    const std::vector<std::vector<KisoRec>> footings = {{}, {square("F1", 1000, 1000, 2000)}, {odd, square("F3", 5000, 5000, 101)}};
    for (const auto& table : footings) {
        ASSERT_TRUE(KisoFile_Write(1, table, qrt95::MayRewrite::Yes));
        std::vector<KisoRec> expected;
        // The comparison is with stored(), not with the record handed to the writer, because
        // fractions such as 3333.33 need not survive the trip through text unchanged.
        for (const KisoRec& f : table)
            expected.push_back(f.stored());
        EXPECT_EQ(KisoFile_Read(1), expected) << table.size() << " footings";
    }

    // The width 600 is the sum of the two offsets 300 and 300, and the side lines lie at y = 700
    // and 1300, that far from the centre line at 1000.
    const CfKisoRec beam{3, "FG1", 600, 300, 300, {1000, 1000, 0, 7000, 1000}, 2, {1000, 700, 0, 7000, 700},
                         {1000, 1300, 0, 7000, 1300}, 1, 3};
    // An arc strip: the side lines have radii 3250 and 2850, 250 and 150 from a centre line of
    // about 3000. The radius 3000.5 and start angle 10 / 3 add fractions to the test.
    const CfKisoRec arc{7, "f1", 400, 250, 150, {5000, 5000, 3000.5f, 10.0f / 3, 90}, 0, {5000, 5000, 3250, 10, 90},
                        {5000, 5000, 2850, 10, 90}, 0, 5};
    for (const auto& table : std::vector<std::vector<CfKisoRec>>{{}, {beam}, {beam, arc}}) {
        ASSERT_TRUE(CfKisoFile_Write(2, table, qrt95::MayRewrite::Yes));
        std::vector<CfKisoRec> expected;
        for (const CfKisoRec& s : table)
            expected.push_back(s.stored());
        EXPECT_EQ(CfKisoFile_Read(2), expected) << table.size() << " strips";
    }

    const BetaKisoRec plain{{{1000, 1000, 0, 9000, 1000}, {9000, 1000, 0, 9000, 6000}, {9000, 6000, 0, 1000, 1000}},
                            {}, 5000, 3000, "FS1", "GL-300"};
    // The cut-out is a full circle, a sweep of 360 with a fractional radius, so the mat file is
    // tested with an arc as well as with straight edges.
    const BetaKisoRec cut{{{0.5f, 0, 0, 100, 0}, {100, 0, 0, 0.5f, 0}}, {{20, 20, 5.0f / 3, 0, 360}}, 50, 10.0f / 3,
                          "fs2", "GL-1200"};
    for (const auto& table : std::vector<std::vector<BetaKisoRec>>{{}, {plain}, {plain, cut}}) {
        ASSERT_TRUE(BetaKisoFile_Write(3, table, qrt95::MayRewrite::Yes));
        std::vector<BetaKisoRec> expected;
        for (const BetaKisoRec& m : table)
            expected.push_back(m.stored());
        EXPECT_EQ(BetaKisoFile_Read(3), expected) << table.size() << " mats";
    }
}

TEST_F(FoundationFilesTest, TheLinesAsTheFilesHoldThem)
{
    ASSERT_TRUE(KisoFile_Write(1, {square("F1", 1000, 1000, 2000)}, qrt95::MayRewrite::Yes));
    // A footing edge is written as its two end points without a radius, unlike the five values of
    // strip and mat lines, so this file has no place for an arc.
    EXPECT_EQ(jobBytes("Kiso01.d8e"), QByteArray("1\r\n\"F1\",2000,2000,4,8000\r\n4\r\n1000,1000,3000,1000\r\n"
                                                 "3000,1000,3000,3000\r\n3000,3000,1000,3000\r\n1000,3000,1000,1000\r\n"));

    // An arc centre line: radius third, start angle and sweep fourth and fifth.
    ASSERT_TRUE(CfKisoFile_Write(1, {{3, "FG1", 600, 300, 300, {5000, 5000, 3000, 10, 90}, 2,
                                      {5000, 5000, 3300, 10, 90}, {5000, 5000, 2700, 10, 90}, 1, 0}}, qrt95::MayRewrite::Yes));
    // The 2 that follows the centre line shares its line, while the last two codes stand on a line
    // of their own.
    EXPECT_EQ(jobBytes("CFKiso01.d8e"), QByteArray("1\r\n3,\"FG1\",600,300,300\r\n5000,5000,3000,10,90,2\r\n"
                                                   "5000,5000,3300,10,90\r\n5000,5000,2700,10,90\r\n1,0\r\n"));

    // A mat without cut-outs: its line 0 and no cut-out lines; a floor without mats: the line 0.
    ASSERT_TRUE(BetaKisoFile_Write(1, {{{{1000, 1000, 0, 2000, 1000}}, {}, 1500, 1200, "FS1", "GL-300"}}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes("BetaKiso01.d8e"),
              QByteArray("1\r\n1,0,1500,1200,\"FS1\",\"GL-300\"\r\n1000,1000,0,2000,1000\r\n0\r\n"));
    ASSERT_TRUE(BetaKisoFile_Write(2, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes("BetaKiso02.d8e"), QByteArray("0\r\n"));

    // Floor numbers below ten are padded to two digits: 3 becomes 03, while 12 stays as it is.
    EXPECT_EQ(KisoFileName(3), "Kiso03.d8e");
    EXPECT_EQ(CfKisoFileName(12), "CFKiso12.d8e");
    EXPECT_EQ(BetaKisoFileName(1), "BetaKiso01.d8e");
}

// The footing, strip-footing and boundary-line readers of a floor set FloorNo to it, present
// file or not; the mat reader leaves it.
TEST_F(FoundationFilesTest, FloorReadersSetFloorNo)
{
    writeLines("Kiso05.d8e", {"0"});
    const struct {
        const char* label;
        std::function<void()> read;
        QString floorNo;
    } cases[] = {
        {"footings", [] { KisoFile_Read(5); }, "05"},
        {"strip footings", [] { CfKisoFile_Read(12); }, "12"},
        {"boundary lines", [] { KyoKaiSenFile_Read(3); }, "03"},
        {"mats", [] { BetaKisoFile_Read(4); }, "xx"},
    };
    for (const auto& c : cases) {
        // Reset before each reader, so that a floor number left by the previous case cannot pass
        // for one set by this case.
        jobContext().FloorNo = "xx";
        c.read();
        EXPECT_EQ(jobContext().FloorNo, c.floorNo) << c.label;
    }
}

TEST_F(FoundationFilesTest, ReadersTakeTheFieldsInFileOrder)
{
    // Footing edges of 150, 100 and 100.9 mm: only the first is kept.
    writeLines("Kiso03.d8e", {"1", "\"F1\",1,2,3,4", "3", "0,0,150,0", "0,0,0,100", "10,10,10,110.9"});
    const std::vector<KisoRec> kiso = KisoFile_Read(3);
    ASSERT_EQ(kiso.size(), 1u);
    // The values 1, 2, 3 and 4 are taken as the file gives them. The perimeter is not worked out
    // again from the edges, since an edge of 150 alone exceeds 4.
    EXPECT_EQ(kiso[0], (KisoRec{"F1", 1, 2, 3, 4, {{0, 0, 0, 150, 0}}}));

    // The numbers run on from 1 to 23 without a repeat, so a field read from the wrong place shows
    // up in the comparison.
    writeLines("CFKiso01.d8e", {"1", "1,\"FG1\",3,4,5", "6,7,8,9,10,11", "12,13,14,15,16", "17,18,19,20,21", "22,23"});
    const std::vector<CfKisoRec> cf = CfKisoFile_Read(1);
    ASSERT_EQ(cf.size(), 1u);
    EXPECT_EQ(cf[0], (CfKisoRec{1, "FG1", 3, 4, 5, {6, 7, 8, 9, 10}, 11, {12, 13, 14, 15, 16}, {17, 18, 19, 20, 21},
                                22, 23}));

    // The cut-out edges go by the count that stands alone before them.
    writeLines("BetaKiso01.d8e", {"1", "2,5,500,600,\"F1\",\"t\"", "0,0,0,1000,0", "1000,0,0,1000,1000", "1",
                                  "100,100,0,200,100"});
    // The first line has 5 in its second place, yet one cut-out edge is read, following the lone
    // 1.
    const std::vector<BetaKisoRec> beta = BetaKisoFile_Read(1);
    ASSERT_EQ(beta.size(), 1u);
    EXPECT_EQ(beta[0], (BetaKisoRec{{{0, 0, 0, 1000, 0}, {1000, 0, 0, 1000, 1000}}, {{100, 100, 0, 200, 100}}, 500,
                                    600, "F1", "t"}));

    // The strip footings as the drawing's arrays.
    CfKisoArrays a;
    a.ReDim(1);
    // Two records are offered to arrays dimensioned for one. The call stores the first and returns
    // 1, the number that fitted. The elements count from 1.
    EXPECT_EQ(CfKisoArrays_Put({cf[0], cf[0]}, a), 1);
    EXPECT_EQ(a.Name(1), "FG1");
    EXPECT_EQ(a.CftAxisY2(1), 10);
    EXPECT_EQ(a.CftSrcCode(1), 11);
    EXPECT_EQ(a.CftS1Y2(1), 16);
    EXPECT_EQ(a.CftS2Y2(1), 21);
    EXPECT_EQ(a.CftEndCode(1), 23);
}

TEST_F(FoundationFilesTest, AValueThatCannotBeReadEndsReadingWithTheWholeRecordsBefore)
{
    const QStringList footing = {"\"F\",1,2,3,4", "1", "0,0,500,0"};
    const QStringList strip = {"1,\"F\",3,4,5", "6,7,8,9,10,11", "1,2,3,4,5", "1,2,3,4,5", "1,2"};
    const QStringList mat = {"1,0,5,6,\"a\",\"b\"", "0,0,0,900,0", "0"};
    // The count is how many records must come back. In the footing case good, bad and good records
    // follow each other and only the first returns, so reading does not resume after a bad value.
    // In the strip case the bad value is the very last of the second record, and that whole record
    // is dropped.
    struct Case {
        const char* label;
        QString file;
        QStringList lines;
        std::function<size_t()> read;
        size_t count;
    } cases[] = {
        {"footing edge count", "Kiso01.d8e", QStringList{"3"} + footing + QStringList{"\"G\",1,2,3,4", "70000", "0,0,500,0"} + footing,
         [] { return KisoFile_Read(1).size(); }, 1},
        {"strip code", "CFKiso01.d8e", QStringList{"2"} + strip + strip.mid(0, 4) + QStringList{"1,70000"},
         [] { return CfKisoFile_Read(1).size(); }, 1},
        {"mat cut-out count", "BetaKiso01.d8e", QStringList{"2", "1,0,5,6,\"a\",\"b\"", "0,0,0,900,0", "70000"} + mat,
         [] { return BetaKisoFile_Read(1).size(); }, 0},
        {"mat last line cut", "BetaKiso01.d8e", QStringList{"2"} + mat + mat.mid(0, 2), [] { return BetaKisoFile_Read(1).size(); }, 1},
    };
    for (const Case& c : cases) {
        writeLines(c.file, c.lines);
        EXPECT_EQ(c.read(), c.count) << c.label;
    }
}

// Given a report, the footing and strip readers say from which record on they could not read.
TEST_F(FoundationFilesTest, TheFootingAndStripReadersTellWhereTheyStopped)
{
    const QStringList footing = {"\"F\",1,2,3,4", "1", "0,0,500,0"};
    const QStringList strip = {"1,\"F\",3,4,5", "6,7,8,9,10,11", "1,2,3,4,5", "1,2,3,4,5", "1,2"};
    // the readers of floor 1 with a report
    const auto footings = [] {
        ReadReport r;
        // The records are ignored here; only the report matters.
        KisoFile_Read(1, kMaxFootings, &r);
        return r;
    };
    const auto strips = [] {
        ReadReport r;
        CfKisoFile_Read(1, kMaxStripFootings, &r);
        return r;
    };
    // A record number in a message is the first one not read: a count of 3 with two records names
    // record 3. Data left after the counted records is a problem too, and a count of -1 is treated
    // as 0.
    struct Case {
        const char* label;
        QString file;
        QStringList lines;
        std::function<ReadReport()> read;
        QString problem;   // "" read whole
    } cases[] = {
        {"footings whole", "Kiso01.d8e", QStringList{"2"} + footing + footing, footings, ""},
        {"footings cut", "Kiso01.d8e", QStringList{"3"} + footing + footing, footings,
         "Kiso01.d8e は 3 件目から先を読めませんでした。"},
        {"footings past the count", "Kiso01.d8e", QStringList{"1"} + footing + footing, footings,
         "Kiso01.d8e には件数の 1 件の後にも読んでいないデータがあります。"},
        {"footings under a negative count", "Kiso01.d8e", QStringList{"-1"} + footing, footings,
         "Kiso01.d8e には件数の 0 件の後にも読んでいないデータがあります。"},
        {"strips past the count", "CFKiso01.d8e", QStringList{"1"} + strip + strip, strips,
         "CFKiso01.d8e には件数の 1 件の後にも読んでいないデータがあります。"},
        {"strips whole", "CFKiso01.d8e", QStringList{"2"} + strip + strip, strips, ""},
        {"strip value", "CFKiso01.d8e", QStringList{"2"} + strip + strip.mid(0, 4) + QStringList{"1,70000"}, strips,
         "CFKiso01.d8e は 2 件目から先を読めませんでした。"},
    };
    for (const Case& c : cases) {
        writeLines(c.file, c.lines);
        const ReadReport r = c.read();
        EXPECT_TRUE(r.found) << c.label;
        // Being found and being whole are separate: a cut file is found but not whole.
        EXPECT_EQ(r.whole(), c.problem.isEmpty()) << c.label;
        EXPECT_EQ(r.problems.join(""), c.problem) << c.label;
    }
    // A missing file gives no problem and counts as whole, so a caller must look at found to tell
    // it from a file read to its end.
    ReadReport missing;
    CfKisoFile_Read(3, kMaxStripFootings, &missing);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.whole());
}

TEST_F(FoundationFilesTest, TheFootingFileLeavesOutFootingsWithoutAreaOrOnAnAxis)
{
    KisoRec noArea = square("F2", 1000, 1000, 2000);
    // An area of 0.009 is left out as if it were none, although the edges are those of a full
    // square.
    noArea.DksArea = 0.009f;
    KisoRec onAxis = square("F3", 0, 1000, 2000);
    // Leaving footings out is not a failure: the writer still returns true. The count in the file
    // must be that of the kept footings, or the reader would not return both.
    ASSERT_TRUE(KisoFile_Write(1, {square("F1", 1000, 1000, 2000), noArea, onAxis, square("F4", 5000, 5000, 1000)}, qrt95::MayRewrite::Yes));
    const std::vector<KisoRec> back = KisoFile_Read(1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].DksName, "F1");
    EXPECT_EQ(back[1].DksName, "F4");
}

TEST_F(FoundationFilesTest, WritersRefuseWhatWouldNotReadBack)
{
    // Known contents are laid down first, so that the check at the end can show that a refused
    // write left each file alone.
    writeLines("Kiso01.d8e", {"0"});
    writeLines("CFKiso01.d8e", {"0"});
    writeLines("BetaKiso01.d8e", {"0"});

    std::vector<KisoRec> many;
    for (int i = 1; i <= kMaxFootingsWritten + 1; ++i)
        many.push_back(square(QString("F%1").arg(i), 1000, 1000, 1000));
    KisoRec shortEdge = square("F", 1000, 1000, 1000);
    // From y = 1000 to 1100 is exactly 100 mm, a length the footing reader drops, so the record
    // would come back with an edge missing.
    shortEdge.DksEdge.push_back({1000, 1000, 0, 1000, 1100});
    KisoRec manyEdges = square("F", 1000, 1000, 1000);
    manyEdges.DksEdge.resize(size_t(kMaxFootingEdges) + 1, manyEdges.DksEdge[0]);
    KisoRec arcEdge = square("F", 1000, 1000, 1000);
    arcEdge.DksEdge[0].R = 500;
    BetaKisoRec bigMat{{}, {}, 1, 1, "FS1", "GL-1"};
    // The outline stays empty, so the cut-out edges alone exceed the limit.
    bigMat.BetaCut.resize(size_t(kMaxMatEdges) + 1, LineArc{1, 1, 0, 2000, 1});

    struct Case {
        const char* label;
        std::function<bool()> write;
    } cases[] = {
        {"footings past the written limit", [&] { return KisoFile_Write(1, many, qrt95::MayRewrite::Yes); }},
        {"a footing edge of 100 mm", [&] { return KisoFile_Write(1, {shortEdge}, qrt95::MayRewrite::Yes); }},
        {"a footing past the edge limit", [&] { return KisoFile_Write(1, {manyEdges}, qrt95::MayRewrite::Yes); }},
        {"an arc footing edge", [&] { return KisoFile_Write(1, {arcEdge}, qrt95::MayRewrite::Yes); }},
        {"strips past the limit",
         [] { return CfKisoFile_Write(1, std::vector<CfKisoRec>(size_t(kMaxStripFootings) + 1), qrt95::MayRewrite::Yes); }},
        {"mats past the limit",
         [] { return BetaKisoFile_Write(1, std::vector<BetaKisoRec>(size_t(kMaxMats) + 1), qrt95::MayRewrite::Yes); }},
        {"cut-out past the edge limit", [&] { return BetaKisoFile_Write(1, {bigMat}, qrt95::MayRewrite::Yes); }},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.write()) << c.label;
    for (const char* name : {"Kiso01.d8e", "CFKiso01.d8e", "BetaKiso01.d8e"})
        EXPECT_EQ(jobBytes(name), QByteArray("0\r\n")) << name << " keeps its contents";

    // With one footing fewer the table is exactly at the limit and is written, which shows that
    // the number alone caused the refusal.
    many.pop_back();
    EXPECT_TRUE(KisoFile_Write(1, many, qrt95::MayRewrite::Yes));
    EXPECT_EQ(KisoFile_Read(1).size(), size_t(kMaxFootingsWritten));
}

} // namespace
} // namespace qrt95
