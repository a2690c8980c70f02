#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/walllist/wal_marks.h"

#include "test_job_fixture.h"

#include <QFile>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

WallListRecord rec(const QString& key, const QString& haikin = "2", const QString& vKei = "1013")
{
    return {key, haikin, vKei, "200", "13", "150.5", "2", "16"};
}

QString recordLine(const WallListRecord& r)
{
    QStringList v;
    for (WallText f : kWallListFields)
        v << '"' + r.*f + '"';
    return v.join(',');
}

} // namespace

// The list as read writes back byte for byte; the older key forms are widened on reading and
// written in the present form.
TEST_F(JobFolderTest, WallListRoundTripsAndWidensOlderKeys)
{
    const std::vector<WallListRecord> marks{rec("00000180."), rec("03870150.2400", ""), rec("031190150.", "1", "")};
    ASSERT_TRUE(WallList_Write(marks, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    const QByteArray bytes = readAll(jobDir() + "/Walllist.d8e");
    EXPECT_TRUE(bytes.startsWith("3\r\n\"00000180.\",\"2\",\"1013\",\"200\",\"13\",\"150.5\",\"2\",\"16\"\r\n"));
    const WallListRead r = WallList_Read();
    EXPECT_TRUE(r.whole()) << r.message().toStdString();
    EXPECT_EQ(r.marks, marks);
    ASSERT_TRUE(WallList_Write(r.marks, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), bytes);

    const struct {
        QString in, out;
    } keys[] = {
        {"ABCD1234", "ABCD01234"}, {"0387150.2400", "03870150.2400"}, {"ABCDEFG.12345", "ABCD0EFG.1234"},
        {"03870150.", "03870150."}, {"031190150.", "031190150."}, {".", "."}, {"", ""},
    };
    for (const auto& k : keys)
        EXPECT_EQ(WallListMark_Upgrade(k.in), k.out) << k.in.toStdString();
    writeLines("Walllist.d8e", {"2", recordLine(rec("0387150.")), recordLine(rec("03870150"))});
    const WallListRead older = WallList_Read();
    ASSERT_EQ(older.marks.size(), 2u);
    EXPECT_EQ(older.marks[0].Key, "03870150.");
    EXPECT_EQ(older.marks[1].Key, "038700150");
    // a key in an older form is never written: it would come back otherwise
    EXPECT_EQ(WallList_Write({rec("0387150.")}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).status, WallListWriteStatus::Unreadable);
    EXPECT_EQ(WallList_Read().marks, older.marks) << "the file keeps its contents";
    ASSERT_TRUE(WallList_Write({}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), QByteArray("0\r\n"));
}

// Damaged files open with what could be read and say what was not.
TEST_F(JobFolderTest, ADamagedWallListReadsWhatItCanAndSaysSo)
{
    const QString a = recordLine(rec("03870150.")), b = recordLine(rec("03870180."));
    QStringList many{"257"};
    for (int i = 1; i <= 257; ++i)
        many << recordLine(rec(QString("0387%1.").arg(i, 4, 10, QChar('0'))));
    const struct {
        const char* label;
        QStringList lines;
        size_t marks;
        bool countDamaged, cut, extra, fewer;
        int leftOut;
        int damaged;
    } cases[] = {
        // every mark read to the end of the file, the count line only checking them
        {"values split over lines", {"2", a.section(',', 0, 2), a.section(',', 3), b}, 2, false, false, false, false, 0, 0},
        {"a value too few", {"2", a.section(',', 0, 6), b}, 2, false, false, false, false, 0, 1},
        {"count line empty", {"", a, b}, 2, true, false, false, false, 0, 0},
        {"count line a fraction", {"1.5", a, b}, 2, true, false, false, false, 0, 0},
        {"count above the marks", {"3", a, b}, 2, false, false, false, true, 0, 0},
        {"last mark short of values", {"2", a, "\"03870180.\",\"1\""}, 2, false, false, false, false, 0, 1},
        {"count unreadable", {"x", a}, 1, true, false, false, false, 0, 0},
        {"marks after the count", {"1", a, b}, 2, false, false, true, false, 0, 0},
        {"more marks than the list holds", many, 256, false, false, false, false, 1, 0},
    };
    for (const auto& c : cases) {
        writeLines("Walllist.d8e", c.lines);
        const WallListRead r = WallList_Read();
        EXPECT_EQ(r.marks.size(), c.marks) << c.label;
        EXPECT_EQ(r.countDamaged, c.countDamaged) << c.label;
        EXPECT_EQ(r.cut, c.cut) << c.label;
        EXPECT_EQ(r.extra, c.extra) << c.label;
        EXPECT_EQ(r.fewer, c.fewer) << c.label;
        EXPECT_EQ(r.leftOutNames.size(), c.leftOut) << c.label;
        EXPECT_EQ(r.damaged.size(), c.damaged) << c.label;
        EXPECT_EQ(r.message().isEmpty(), r.whole()) << c.label;
        // what was read is written whole again
        EXPECT_TRUE(WallList_Write(r.marks, ListKept<WallListRecord>::afresh()).ok()) << c.label;
        EXPECT_EQ(WallList_Read().marks, r.marks) << c.label;
    }
    // the file's bytes end within the last mark: what stands before the cut is read, the file kept
    writeLines("Walllist.d8e", {"2", a});
    writeBytes("Walllist.d8e", readAll(jobDir() + "/Walllist.d8e") + "\"03870180.\",\"1\"");
    const WallListRead cut = WallList_Read();
    ASSERT_EQ(cut.marks.size(), 2u);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.marks[1].Haikin, "1");
    EXPECT_EQ(cut.marks[1].VKei, "");
    EXPECT_TRUE(cut.message().contains("Walllist.d8e"));
    EXPECT_EQ(WallList_Write(cut.marks, cut.kept).status, WallListWriteStatus::NotReadWhole);
    QFile::remove(jobDir() + "/Walllist.d8e");
    EXPECT_FALSE(WallList_Read().found);
    EXPECT_TRUE(WallList_Read().whole());
}

// A mark's line cut within its key (after a comma in it or not), the rest of the line lost, before a
// whole wall's line, the count one too small, right or none: the whole line stays its own wall
// (never the cut key's rest), the cut mark alone damaged, and a save writes both lines back as the
// file held them.
TEST_F(JobFolderTest, AWholeWallLineAfterACutKeyStaysItsOwnWall)
{
    const QByteArray whole = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"";
    for (const char* count : {"1", "2", "x"})
        for (const char* cut : {"\"0187", "\",", "\"0187,"}) {
            SCOPED_TRACE(std::string(count) + " " + cut);
            const QByteArray bytes = QByteArray(count) + "\r\n" + cut + "\r\n" + whole + "\r\n";
            writeBytes("Walllist.d8e", bytes);
            const WallListRead r = WallList_Read();
            ASSERT_EQ(r.marks.size(), 2u) << r.message().toStdString();
            EXPECT_EQ(r.damaged, QList<int>{1});
            EXPECT_EQ(r.marks[1], (WallListRecord{"02870150.", "1", "10", "250", "10", "250", "", ""}));
            EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
            ASSERT_TRUE(WallList_Write(r.marks, r.kept).ok());
            EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), "2\r\n" + QByteArray(cut) + "\r\n" + whole + "\r\n");
        }
}

// A text of a file from elsewhere holding a line break followed by a comma (the line's rest then
// begins with one), in the first or the last wall, the count right or one too small: that wall
// alone is damaged, the other stands, and a save writes both back as the file held them.
TEST_F(JobFolderTest, ALineBreakBeforeACommaWithinAWallTextDamagesThatWallOnly)
{
    const QByteArray whole = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"";
    const QByteArray broken = "\"01870150.\",\"1\r\n,0\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"";
    for (const char* count : {"2", "1"})
        for (const bool brokenFirst : {true, false}) {
            SCOPED_TRACE(std::string(count) + (brokenFirst ? " first" : " last"));
            const QByteArray bytes = QByteArray(count) + "\r\n" + (brokenFirst ? broken : whole) + "\r\n"
                                     + (brokenFirst ? whole : broken) + "\r\n";
            writeBytes("Walllist.d8e", bytes);
            const WallListRead r = WallList_Read();
            ASSERT_EQ(r.marks.size(), 2u) << r.message().toStdString();
            EXPECT_EQ(r.damaged, QList<int>{brokenFirst ? 1 : 2});
            EXPECT_EQ(r.marks[brokenFirst ? 1 : 0], (WallListRecord{"02870150.", "1", "10", "250", "10", "250", "", ""}));
            EXPECT_EQ(r.marks[brokenFirst ? 0 : 1].Key, "01870150.");
            if (WallList_Write(r.marks, r.kept).ok())
                EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), "2" + bytes.mid(1));
            else
                EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), bytes);
        }
}

TEST_F(JobFolderTest, AWallListTextThatWouldNotReadBackIsNotWritten)
{
    ASSERT_TRUE(WallList_Write({rec("03870150.")}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    const QByteArray before = readAll(jobDir() + "/Walllist.d8e");
    WallListRecord bad = rec("03870180.");
    bad.VKan = "2\r00";
    const WallListWriteResult r = WallList_Write({rec("03870150."), bad}, qrt95::ListKept<qrt95::WallListRecord>::afresh());
    EXPECT_EQ(r.status, WallListWriteStatus::Unreadable);
    EXPECT_EQ(r.key, "03870180.");
    EXPECT_TRUE(WallListWrite_Message(r).contains("03870180."));
    EXPECT_EQ(WallList_Write(std::vector<WallListRecord>(257, rec("03870150.")), qrt95::ListKept<qrt95::WallListRecord>::afresh()).status, WallListWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/Walllist.d8e"), before);
}

// A wall named with two letters gets a key of a short number part: it is gathered in the form the
// file reads back, so that its entries survive a write and the next gathering.
TEST_F(JobFolderTest, AnUnusualWallNameKeepsItsEntriesThroughTheFile)
{
    const std::vector<WallFloorPlan> plans{{2, {{200, "EW200"}}}};
    WallGatherResult g = WallMarks_Gather(plans, {});
    ASSERT_EQ(g.marks.size(), 1u);
    g.marks[0].Haikin = "1";
    ASSERT_TRUE(WallList_Write(g.marks, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    const WallGatherResult again = WallMarks_Gather(plans, WallList_Read().marks);
    EXPECT_EQ(again.marks, g.marks);
}
