/*
 * Checks reading and writing of SLBlist.d8e: a count line, then two lines per mark, line A with
 * five items and line B with 24. SlbList_Read returns what it could read together with flags and
 * names for what it could not, and its kept part is handed back to SlbList_Write when the same
 * list is saved. The writer may change void slab names in the list it is given. When it refuses a
 * list it leaves the existing file byte for byte as it was.
 */
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_gather.h"

#include "../test_job_fixture.h"
#include "support/list_read_case.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// Line A and line B of a mark, quoted.
QStringList markLines(const QString& name, const QString& tag = "x")
{
    // Line B's values carry their own position, from tag1 to tag24, so a shifted or swapped cell
    // shows up as a wrong number in the test.
    QStringList a{'"' + name + '"', "\"150\"", "\"B形配筋\"", "\"100\"", "\"Sc50f25p1s30\""}, b;
    for (int n = 1; n <= 24; ++n)
        b << QString("\"%1%2\"").arg(tag).arg(n);
    return {a.join(','), b.join(',')};
}

// The spacings run from 101 to 112 and each third diameter is a pair, so cells written in the
// wrong order would not read back equal.
SlbListRec sample(const QString& name)
{
    SlbListRec m;
    m.SlbName = name;
    m.SlbAtu = "180";
    m.SlbType = "A/D形配筋";
    m.SlbGuri = "0";
    m.SlbSubBase = "Scnlf25pnlsnl";
    for (int n = 1; n <= kSlbBarCells; ++n) {
        m.kei(n) = n % 3 ? "13" : "10+13";
        m.kan(n) = QString::number(100 + n);
    }
    return m;
}

} // namespace

TEST_F(JobFolderTest, SlbListItemsInFileOrder)
{
    // The second mark uses another tag, so values slipping from one mark into the next would be
    // seen.
    writeLines("SLBlist.d8e", QStringList{"2"} + markLines("S1") + markLines("DS2", "y"));
    const SlbListRead r = SlbList_Read();
    ASSERT_TRUE(r.whole()) << r.message().toStdString();
    ASSERT_EQ(r.marks.size(), 2u);
    const SlbListRec& m = r.marks[0];
    EXPECT_EQ(m.SlbName, "S1");
    EXPECT_EQ(m.SlbAtu, "150");
    EXPECT_EQ(m.SlbType, "B形配筋");
    EXPECT_EQ(m.SlbGuri, "100");          // gravel before the sub-base code
    EXPECT_EQ(m.SlbSubBase, "Sc50f25p1s30");
    EXPECT_EQ(m.kei(1), "x1");
    EXPECT_EQ(m.kei(12), "x12");
    // Line B holds the 12 diameters first and then the 12 spacings, so kan(n) is value 12 + n:
    // kan(1) is x13 and kan(12) is x24. item() counts from 1 across both lines, and its number 29
    // is the five items of line A plus 24.
    EXPECT_EQ(m.kan(1), "x13");
    EXPECT_EQ(m.kan(12), "x24");
    EXPECT_EQ(m.item(29), "x24");
    EXPECT_EQ(r.marks[1].kan(3), "y15");
    EXPECT_EQ(SlbListFileName(), "SLBlist.d8e");
}

TEST_F(JobFolderTest, SlbListWrittenFromWhatWasReadIsTheSameBytes)
{
    // The void slab already has a suffix. Without one the writer would add it, and the names would
    // differ from what the test expects.
    std::vector<SlbListRec> marks{sample("S1"), sample("2VS1-150@500T0K0A0"), sample("DS1"), SlbListRec{}};
    marks[3].SlbName = "R1";
    ASSERT_TRUE(SlbList_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    const QByteArray first = readAll(jobDir() + "/SLBlist.d8e");
    SlbListRead r = SlbList_Read();
    ASSERT_TRUE(r.whole());
    EXPECT_EQ(r.marks, marks);
    // Passes on the kept part of the read, where the first write started afresh. Both ways must
    // give the same bytes.
    ASSERT_TRUE(SlbList_Write(r.marks, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/SLBlist.d8e"), first);
    // an empty mark still has its 24 items on line B
    EXPECT_TRUE(first.endsWith("\"R1\",\"\",\"\",\"\",\"\"\r\n" + QByteArray("\"\",").repeated(23) + "\"\"\r\n"));

    std::vector<SlbListRec> none;
    // An empty list is written as a file with the count 0; the file is neither left out nor empty.
    ASSERT_TRUE(SlbList_Write(none, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/SLBlist.d8e"), QByteArray("0\r\n"));
}

// A name with "@" and no suffix gets T1K10A200, meaning type 1, diameter 10 and spacing 200. A
// suffix already there is kept, even T0K0A0, which stands for no stirrups and must not turn into
// the default.
TEST_F(JobFolderTest, SlbListWriteGivesAVoidSlabItsDefaultSuffix)
{
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        {"VS1-150@500", "VS1-150@500T1K10A200"},
        {"VS2+0.0294@600", "VS2+0.0294@600T1K10A200"},
        {"VS1-150@500T0K0A0", "VS1-150@500T0K0A0"},
        {"VS1-150@500T2K13A150", "VS1-150@500T2K13A150"},
        {"VS3-150@500T2", "VS3-150@500T2"},   // a suffix cut short is left as it is
        {"VS1", "VS1"},                       // no "@": no void slab
        {"ST1", "ST1"},
    };
    std::vector<SlbListRec> marks;
    for (const auto& c : cases)
        marks.push_back(sample(c.name));
    ASSERT_TRUE(SlbList_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    const SlbListRead r = SlbList_Read();
    ASSERT_EQ(r.marks.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(marks[i].SlbName, cases[i].written) << cases[i].name;   // the list's own name too
        EXPECT_EQ(r.marks[i].SlbName, cases[i].written) << cases[i].name;
    }
}

TEST_F(JobFolderTest, SlbListDamagedFileReadsWhatItCan)
{
    const QStringList s1 = markLines("S1"), s2 = markLines("S2");
    QStringList shortB = s2, shortB1 = s1;
    // Keeps the first 20 of the 24 values, so the spacings of cells 9 to 12 are missing.
    shortB[1] = shortB[1].section(',', 0, 19);
    shortB1[1] = shortB1[1].section(',', 0, 19);
    // The number after the lines is how many marks must be read. Going by the rows that set them,
    // the three flags stand for a cut file, an unusable count line and marks beyond the count; the
    // set holds the damaged marks, counted from 1. A wrong count does not limit the reading: a
    // count of 1 still gives both marks, and so does a count of 3.
    const testsupport::ListReadCase cases[] = {
        {"cut after line A", QStringList{"2"} + s1 + s2.mid(0, 1), 2, true, false, false, {}},
        {"count claims more marks", QStringList{"3"} + s1 + s2, 2, false, false, false, {}},
        {"count line no number", QStringList{"x"} + s1, 1, false, true, false, {}},
        {"negative count", QStringList{"-1"} + s1, 1, false, true, false, {}},
        // the last mark's line short of values, with its line end: that mark's damage
        {"line B short of values at the end", QStringList{"2"} + s1 + shortB, 2, false, false, false, {2}},
        {"line B short of values", QStringList{"2"} + shortB1 + s2, 2, false, false, false, {1}},
        {"marks after the count's", QStringList{"1"} + s1 + s2, 2, false, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeLines("SLBlist.d8e", c.lines);
        const SlbListRead r = SlbList_Read();
        EXPECT_TRUE(r.found);
        testsupport::expectListRead(r, c);
        EXPECT_TRUE(r.message().contains("SLBlist.d8e"));
        EXPECT_TRUE(r.message().endsWith("読めたデータで開きます。"));
        // Where the second mark is there and undamaged it must be read whole, also after a short
        // line B in the first. Damage in one mark must not shift the lines of the next.
        if (c.marks > 1 && !c.damaged.contains(2)) {
            EXPECT_EQ(r.marks[1].SlbName, "S2");
            EXPECT_EQ(r.marks[1].SlbSubBase, "Sc50f25p1s30");
        }
    }
    // a short line B the end of the file cuts keeps the values it has
    writeLines("SLBlist.d8e", QStringList{"2"} + s1 + shortB);
    // Without its last two bytes the file has no finished last line, and the same short line B now
    // counts as a cut file where the table row above has a damaged mark.
    writeBytes("SLBlist.d8e", readAll(jobDir() + "/SLBlist.d8e").chopped(2));
    const SlbListRead r = SlbList_Read();
    EXPECT_TRUE(r.cut);
    ASSERT_EQ(r.marks.size(), 2u);
    // The 20 values left are 12 diameters and 8 spacings, so kan(8) is the last one filled and
    // kan(9) stays empty.
    EXPECT_EQ(r.marks[1].kan(8), "x20");
    EXPECT_EQ(r.marks[1].kan(9), "");
    // a missing file is an empty list
    QFile::remove(jobDir() + "/SLBlist.d8e");
    const SlbListRead missing = SlbList_Read();
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.marks.empty());
    // A file that is not there is no damage, so whole() alone does not tell that it is missing;
    // found does.
    EXPECT_TRUE(missing.whole());
}

// The reader names the marks past the capacity; the writer refuses more and keeps the file.
TEST_F(JobFolderTest, SlbListHoldsTwoHundredMarks)
{
    QStringList lines{QString::number(kMaxSlbListMarks + 2)};
    for (int i = 1; i <= kMaxSlbListMarks + 2; ++i)
        lines << markLines(QString("S%1").arg(i));
    writeLines("SLBlist.d8e", lines);
    const SlbListRead r = SlbList_Read();
    EXPECT_EQ(int(r.marks.size()), kMaxSlbListMarks);
    EXPECT_EQ(r.leftOutNames, (QStringList{"S201", "S202"}));
    EXPECT_TRUE(r.message().contains("床版リストは200符号までです"));
    EXPECT_TRUE(r.message().contains("S201、S202"));

    std::vector<SlbListRec> marks = r.marks;
    // This makes 201 marks, one above the limit. The write must be refused as a whole, not
    // shortened to 200.
    marks.push_back(sample("S201"));
    const QByteArray before = readAll(jobDir() + "/SLBlist.d8e");
    const SlbListWriteResult w = SlbList_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh());
    EXPECT_EQ(w.status, SlbListWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/SLBlist.d8e"), before);
    EXPECT_TRUE(SlbListWrite_Message(w).startsWith("床版リストは200符号までです"));
}

TEST_F(JobFolderTest, SlbListRefusesTextsThatWouldNotReadBack)
{
    std::vector<SlbListRec> good{sample("S1")};
    ASSERT_TRUE(SlbList_Write(good, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    const QByteArray before = readAll(jobDir() + "/SLBlist.d8e");
    // A quote followed by a comma would end the quoted item early, and a carriage return would
    // break line B in two. The euro sign is refused with the same status.
    for (const QString& bad : {QString("a\",b"), QString("two\rlines"), QString("€")}) {
        std::vector<SlbListRec> marks{sample("S1"), sample("S2")};
        marks[1].kan(7) = bad;
        const SlbListWriteResult w = SlbList_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh());
        EXPECT_EQ(w.status, SlbListWriteStatus::Unreadable) << bad.toStdString();
        // The result names the mark holding the bad text, here the second one, so the message can
        // point the user to it.
        EXPECT_EQ(w.markName, "S2");
        EXPECT_TRUE(SlbListWrite_Message(w).contains("S2"));
        EXPECT_EQ(readAll(jobDir() + "/SLBlist.d8e"), before);
    }
}

TEST_F(JobFolderTest, SlbListReadCountsItsDamagedLinesAndLeftOutMarksInItsReport)
{
    QStringList lines{QString::number(kMaxSlbListMarks + 2)};
    for (int i = 1; i <= kMaxSlbListMarks + 2; ++i)
        lines << markLines(QString("S%1").arg(i));
    // Index 0 is the count line and index 1 is line A of S1, so this shortens line B of the first
    // mark, which is reported as damaged mark 1.
    lines[2] = lines[2].section(',', 0, 19);
    writeLines("SLBlist.d8e", lines);
    const SlbListRead r = SlbList_Read();
    EXPECT_EQ(r.damaged, QList<int>{1});
    EXPECT_EQ(r.leftOutNames.size(), 2);
    testsupport::expectCountedInReport(r, 1, 2);
}

// A file cut past the limit tells the marks kept as read, the ones past the limit as not read.
TEST_F(JobFolderTest, SlbListCutPastItsLimitCountsTheMarksKept)
{
    // The count claims 205 while 202 marks are written. The message must give 205 as the count and
    // 200 as read, and name S201 and S202 as not read although they stand in the file.
    QStringList lines{QString::number(kMaxSlbListMarks + 5)};
    for (int i = 1; i <= kMaxSlbListMarks + 2; ++i)
        lines << markLines(QString("S%1").arg(i));
    writeLines("SLBlist.d8e", lines);
    writeBytes("SLBlist.d8e", readAll(jobDir() + "/SLBlist.d8e").chopped(2));   // its bytes end within S202
    const SlbListRead r = SlbList_Read();
    ASSERT_TRUE(r.cut);
    EXPECT_TRUE(r.message().contains("途中で切れています（符号数 205、読めた符号 200）")) << r.message().toStdString();
    EXPECT_TRUE(r.message().contains("次の2符号は読んでいません：S201、S202")) << r.message().toStdString();
}
