// The earthwork files of a job: their lines as written, the round trip, damaged files read as
// far as they go and said, and the drawing numbers of the excavation regions by position.
#include "platform/core/cp932.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "test_job_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// Writes and reads the excavation, stripping, fill, flag and drawing number files of a job,
// comparing the lines on disk as well as the records. Damaged files are written line by line, and
// the tests check three things: what was kept, what the status message says, and whether the file
// may be written over. The answer from mayRewrite() is handed to the writer, which leaves the file
// alone unless that answer is Yes. smallJob() supplies the valid excavation record that the round
// trip starts from and that the refusal tests then spoil.
class EarthFiles : public qrt95::testing::JobFolderTest {};

// A small record that still reaches the special cases of the layout: a region without edges, a
// list with no regions at all (MysetuArea stays empty) and dimension radii that the file does not
// hold.
DokojiRec smallJob()
{
    DokojiRec d;
    d.EarthKai = 1;
    EarthDimLine site;
    site.line = {0, 0, 0, 1000, 0};
    site.SnpoXs = 0;
    site.SnpoYs = -500;
    site.SnpoR = 7;   // not saved
    site.SnpoXe = 1000;
    site.SnpoYe = -500;
    d.SekouLine = {site};
    SouHoriAreaRec a;
    a.Fukasa = QStringLiteral("1500");
    a.LabelX = 500;
    a.LabelY = 250;
    EarthDimLine edge;
    edge.line = {0, 0, 0, 1000, 0};
    edge.SnpoR = 3;
    a.edges = {edge};
    d.SouHoriArea = {a, SouHoriAreaRec{}};   // the second without edges
    NGRAreaRec p;
    p.Name = QStringLiteral("P1");
    p.Fukasa = QStringLiteral("1200");
    // The colour goes out as a decimal number: 0x80FF80 is 8388608 + 65408 = 8454016, as in the
    // expected pit line.
    p.Col = 0x80FF80;
    p.SnpoXs = 1;
    p.SnpoYs = 2;
    p.SnpoXe = 3;
    p.SnpoYe = 4;
    p.edges = {{0, 0, 0, 10, 0}, {10, 0, 5, 0, 180}};
    d.NGRArea = {p};
    return d;
}

TEST_F(EarthFiles, DokojiLinesAsWrittenAndReadBack)
{
    const DokojiRec d = smallJob();
    ASSERT_TRUE(DokojiFile_WritePath(JobFilePath(DokojiFileName()), d, MayRewrite::Yes));
    // A site line or an overall region's edge takes two lines, the edge and then its dimension
    // ends, whereas a pit edge takes one. The lone "0" after the second region is the count of
    // buried regions, and the "1" after it counts the pits.
    EXPECT_EQ(jobFileLines(QStringLiteral("Dokoji.d8e")),
              (QStringList{"1,\"\"", "1,\"\"", "0,0,0,1000,0", "0,-500,1000,-500", "2", "1,\"1500\",500,250,\"\"",
                           "0,0,0,1000,0", "0,0,0,0", "0,\"\",0,0,\"\"", "0", "1",
                           "\"P1\",2,\"1200\",8454016,1,2,3,4,\"\"", "0,0,0,10,0", "10,0,5,0,180"}));
    const DokojiRead r = DokojiFile_Read();
    EXPECT_TRUE(r.status.found);
    EXPECT_TRUE(r.status.whole()) << r.status.message().toStdString();
    // Compared with stored() and not with d, because SnpoR was 7 and 3 in memory and reads back as
    // 0.
    EXPECT_EQ(r.rec, d.stored());
    EXPECT_EQ(r.rec.SekouLine[0].SnpoR, 0);
    EXPECT_EQ(r.rec.SouHoriArea[0].edges[0].SnpoR, 0);
    EXPECT_TRUE(r.rec.GenjyoGL.isEmpty());
}

TEST_F(EarthFiles, StrippingAndFillRoundTrip)
{
    EXPECT_TRUE(DomaHydoFile_WritePath(JobFilePath(DomaHydoFileName()), {}, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("Doma_Hydo.d8e")), QStringList{"0"});

    // The second outline is empty in every field. It must still take its line and count, or the
    // positions of outlines after it would shift.
    const std::vector<DomaHydoRec> doma{{"S1", "-150", {{0, 0, 0, 1, 1}}}, {}};
    ASSERT_TRUE(DomaHydoFile_WritePath(JobFilePath(DomaHydoFileName()), doma, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("Doma_Hydo.d8e")),
              (QStringList{"2", "\"S1\",\"-150\",1", "0,0,0,1,1", "\"\",\"\",0"}));
    const DomaHydoRead h = DomaHydoFile_Read();
    EXPECT_TRUE(h.status.whole());
    EXPECT_EQ(h.claimed, 2);
    EXPECT_EQ(h.outlines, doma);

    // The label position 9, 9 and the slab name DS1 are set on purpose, to show below that they
    // are lost in the file.
    MoridoAreaRec m{"盛土1", "300", {{0, 0, 0, 5, 5}}, 9, 9, "DS1"};
    ASSERT_TRUE(MoridoFile_WritePath(JobFilePath(DoKJmoridoFileName()), {m}, MayRewrite::Yes));
    const MoridoRead back = MoridoFile_Read();
    EXPECT_TRUE(back.status.whole());
    ASSERT_EQ(back.areas.size(), 1u);
    EXPECT_EQ(back.areas[0].Name, m.Name);
    EXPECT_EQ(back.areas[0].Atusa, m.Atusa);
    EXPECT_EQ(back.areas[0].edges, m.edges);
    EXPECT_EQ(back.areas[0].LabelX, 0);   // not in the file
    EXPECT_TRUE(back.areas[0].SlabName.isEmpty());
}

// Damaged files: what could be read is kept, the rest said.
TEST_F(EarthFiles, DamagedDokojiKeepsWhatWasRead)
{
    // The four sizes are the regions expected in each list after the reading, and said is a part
    // of the message that must name the loss.
    struct Case {
        const char* what;
        QStringList file;
        size_t sites, overall, buried, pits;
        const char* said;
    };
    // Valid opening lines shared by most cases: the ground level -300 and one site line. Damage
    // after them must not cost what they hold, so the site count stays 1.
    const QStringList head{"1,\"-300\"", "1,\"\"", "0,0,0,1000,0", "0,-500,1000,-500"};
    const QStringList overall{"1", "1,\"1500\",500,250,\"\"", "0,0,0,1000,0", "0,0,0,0"};
    const std::vector<Case> cases{
        {"cut in the second region", head + QStringList{"2", "1,\"1500\",500,250,\"\"", "0,0,0,1000,0", "0,0,0,0",
                                                        "1,\"900\",0,0,\"\"", "0,0"},
         1, 1, 0, 0, "2件のうち1件まで"},
        {"text in a number field", head + QStringList{"1", "1,\"1500\",abc,250,\"\""}, 1, 0, 0, 0, "総掘り領域は1件のうち0件まで"},
        {"a line break in a depth", head + QStringList{"1", "1,\"15\n00\",500,250,\"\"", "0,0,0,1000,0", "0,0,0,0", "0", "0"},
         1, 0, 0, 0, "総掘り領域は1件のうち0件まで"},
        {"trailing lines", head + overall + QStringList{"0", "0", "7,7"}, 1, 1, 0, 0, "終わりの後"},
        {"count past the limit", head + QStringList{"33"} +
                                     [] {
                                         QStringList l;
                                         // 33 regions without edges take one line each, one more
                                         // than the 32 allowed. The first 32 are kept and the
                                         // message speaks of one left over.
                                         for (int i = 0; i < 33; ++i)
                                             l << "0,\"1\",0,0,\"\"";
                                         return l;
                                     }() +
                                     QStringList{"0", "0"},
         1, 32, 0, 0, "32件までです。後の1件"},
        {"edges past the limit", head + QStringList{"0", "1", "129,\"1\",0,0,\"\""} +
                                     [] {
                                         QStringList l;
                                         // 129 edges in a chain, edge i running from i to i + 1.
                                         // The region itself is kept with its first 128 edges.
                                         for (int i = 0; i < 129; ++i)
                                             l << QStringLiteral("%1,0,0,%2,0").arg(i).arg(i + 1);
                                         return l;
                                     }() +
                                     QStringList{"0"},
         1, 0, 1, 0, "辺は128本までです。後の1本"},
        {"no count line", QStringList{"1,\"-300\""}, 0, 0, 0, 0, "敷地ラインの数が読めません"},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("Dokoji.d8e"), c.file);
        const DokojiRead r = DokojiFile_Read();
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(r.status.whole());
        // Holds even for the case that ends after its first line, since the ground level stands in
        // that line.
        EXPECT_EQ(r.rec.GenjyoGL, "-300");
        EXPECT_EQ(r.rec.SekouLine.size(), c.sites);
        EXPECT_EQ(r.rec.SouHoriArea.size(), c.overall);
        EXPECT_EQ(r.rec.MysetuArea.size(), c.buried);
        EXPECT_EQ(r.rec.NGRArea.size(), c.pits);
        if (c.buried) {
            EXPECT_EQ(r.rec.MysetuArea[0].edges.size(), size_t(kMaxMysetuEdges));
        }
        EXPECT_TRUE(r.status.message().contains(QString::fromUtf8(c.said))) << r.status.message().toStdString();
        EXPECT_TRUE(r.status.message().contains("Dokoji.d8e"));
    }
}

TEST_F(EarthFiles, MissingFilesReadAsNothing)
{
    const DokojiRead d = DokojiFile_Read();
    EXPECT_FALSE(d.status.found);
    // A missing file is a normal state of a job, so it has found false but no message, unlike a
    // damaged one.
    EXPECT_TRUE(d.status.message().isEmpty());
    EXPECT_EQ(d.rec, DokojiRec{});
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
    // The result has one number per region asked for, 0 where the file gives none, so callers can
    // index it by region.
    EXPECT_EQ(NegiriZuNb_Read(2), (std::vector<int16_t>{0, 0}));
}

TEST_F(EarthFiles, StrippingFlag)
{
    ASSERT_TRUE(SkMrFlg_Write(1, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("SkMrFlg.d8e")), QStringList{"1"});
    EXPECT_EQ(SkMrFlg_Read().flag, 1);
    writeLines(QStringLiteral("SkMrFlg.d8e"), {"yes"});
    const SkMrFlgRead r = SkMrFlg_Read();
    EXPECT_EQ(r.flag, 0);
    EXPECT_FALSE(r.status.whole());
    // Both the answer from reading the damaged file and a plain No must stop the writer. The flag
    // read as 0 here, so writing it back would replace text that was not understood.
    for (const MayRewrite answer : {r.status.mayRewrite(), MayRewrite::No}) {
        EXPECT_FALSE(SkMrFlg_Write(1, answer));
        EXPECT_EQ(jobFileLines(QStringLiteral("SkMrFlg.d8e")), QStringList{"yes"}) << "left as it was";
    }
}

// Drawing numbers go by position; the count line is not used.
TEST_F(EarthFiles, DrawingNumbersByPosition)
{
    // In the fourth case x is no number and 70000 is beyond the 32767 of an int16_t. Both become 0
    // in their own places, so the 3 still belongs to the fourth region. Moving the numbers up
    // would give regions the wrong drawings.
    struct Case {
        QStringList file;
        int regions;
        std::vector<int16_t> numbers;
        // Fewer numbers than regions is still whole, since nothing in the file would be lost. More
        // numbers than regions is not, because a write would drop the rest.
        bool whole;   // read whole: a write with its answer may replace it
    };
    const std::vector<Case> cases{
        {{"3", "1", "2", "1"}, 3, {1, 2, 1}, true},
        {{"2", "1", "2"}, 4, {1, 2, 0, 0}, true},        // regions added since
        {{"3", "1", "2", "1"}, 1, {1}, false},           // regions removed since: lines left unread
        {{"9", "1", "x", "70000", "3"}, 4, {1, 0, 0, 3}, false},
        {{"x", "1"}, 1, {1}, false},
        {{"0"}, 0, {}, true},
    };
    for (const Case& c : cases) {
        writeLines(NegiriZuNbFileName(), c.file);
        const std::string at = c.file.join(' ').toStdString();
        EXPECT_EQ(NegiriZuNb_Read(c.regions), c.numbers) << at;
        ReadReport report;
        // NegiriZuNb_Read gives no report, so the file is read again by path to get one.
        NegiriZuNbFile_ReadPath(JobFilePath(NegiriZuNbFileName()), c.regions, &report);
        EXPECT_TRUE(report.found) << at;
        EXPECT_EQ(report.whole(), c.whole) << at;
        EXPECT_EQ(report.mayRewrite(), c.whole ? MayRewrite::Yes : MayRewrite::AskFirst) << at << ": asked first";
        // The writer takes AskFirst as a refusal. A caller has to get the user's consent and pass
        // Yes to replace such a file.
        EXPECT_EQ(NegiriZuNbFile_WritePath(JobFilePath(NegiriZuNbFileName()), {5}, report.mayRewrite()), c.whole) << at;
        if (!c.whole) {
            EXPECT_EQ(jobFileLines(NegiriZuNbFileName()), c.file) << at << ": left as it was";
        }
    }
    ASSERT_TRUE(NegiriZuNbFile_WritePath(JobFilePath(NegiriZuNbFileName()), {1, 2, 1}, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(NegiriZuNbFileName()), (QStringList{"3", "1", "2", "1"}));
}

TEST_F(EarthFiles, WritersRefuseWhatWouldNotReadBack)
{
    DokojiRec d = smallJob();
    // One region over the limit, the added ones being empty, so that the number of regions is the
    // sole reason to refuse.
    d.SouHoriArea.resize(kMaxSouHoriAreas + 1);
    EXPECT_TRUE(DokojiFile_Unwritable(d).contains("32件まで"));
    EXPECT_FALSE(DokojiFile_WritePath(JobFilePath(DokojiFileName()), d, MayRewrite::Yes));
    // The refusal comes before any file is made; a partly written one would be left here
    // otherwise.
    EXPECT_FALSE(jobFileExists(QStringLiteral("Dokoji.d8e")));

    d = smallJob();
    // A quote inside a text would end the field early when read, and the rest would be taken for
    // the next fields.
    d.NGRArea[0].Name = QStringLiteral("a\",b");
    EXPECT_TRUE(DokojiFile_Unwritable(d).contains("読み戻せない"));
    d = smallJob();
    d.NGRArea[0].edges.resize(kMaxNGREdges + 1);
    EXPECT_TRUE(DokojiFile_Unwritable(d).contains("192本まで"));
    // The unchanged sample has no reason against it, so the refusals above come from the one
    // change made each time.
    EXPECT_TRUE(DokojiFile_Unwritable(smallJob()).isEmpty());
}

} // namespace
