#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include "support/list_read_case.h"
#include "test_job_fixture.h"

#include <functional>
#include <type_traits>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// A line of n quoted strings "p1" .. "pn", with some items replaced.
QString strLine(const QString& prefix, int n, const QMap<int, QString>& set = {})
{
    QStringList items;
    for (int k = 1; k <= n; ++k)
        items << '"' + set.value(k, prefix + QString::number(k)) + '"';
    return items.join(',');
}

} // namespace

TEST_F(JobFolderTest, ClmListReadReadsMarkLinesThenCornerThenHoopLines)
{
    QStringList lines{"2"};
    lines << "3,\"C1\",600,700," + strLine("s", 16) + ",3,2";
    lines << "1.5,2.5,\"b1\",\"b2\"" << "3.5,4.5,\"b3\",\"b4\"";
    for (int line = 1; line <= 3; ++line)
        lines << strLine(QString("a%1_").arg(line), 5) + ",1,2,3,4,5,6,7," + QString::number(line * 100);
    lines << "4,\"C2\",500,500," + strLine("t", 16) + ",0,1" << "9,9,\"x\",\"y\"";
    writeLines("CLMlist03.d8e", lines);

    jobContext().FloorNo = "xx";
    const std::vector<ClmListRec> a = ClmList_Read(3);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(jobContext().FloorNo, "xx");
    EXPECT_EQ(a[0].EnFlag, 3);
    EXPECT_EQ(a[0].ClmName, "C1");
    EXPECT_EQ(a[0].LayOfsY, 700);
    EXPECT_EQ(a[0].item(5), "s1");
    EXPECT_EQ(a[0].HoopDia, "s9");
    EXPECT_EQ(a[0].item(20), "s16");
    ASSERT_EQ(a[0].WcHP.size(), 3u);
    ASSERT_EQ(a[0].WcSK.size(), 2u);
    EXPECT_EQ(a[0].WcSK[1], (ClmListCornerRec{3.5f, 4.5f, "b3", "b4"}));
    EXPECT_EQ(a[0].WcHP[2].WcHPkj, "a3_1");
    EXPECT_EQ(a[0].WcHP[1].WcHKkei, "a2_5");
    EXPECT_EQ(a[0].WcHP[0].WcHPpx, 1);
    EXPECT_EQ(a[0].WcHP[2].WcHPsy2, 300);
    EXPECT_EQ(a[1].ClmName, "C2");
    EXPECT_TRUE(a[1].WcHP.empty());
    EXPECT_EQ(a[1].WcSK.at(0).WcSKhon, "x");
}

// The stored list: its records written again are the same bytes.
TEST_F(JobFolderTest, ClmListWrittenFromWhatWasReadIsTheSameBytes)
{
    const QByteArray stored = readAll(fixturesDir() + "/files/CLMlist01.d8e");
    ASSERT_FALSE(stored.isEmpty());
    writeBytes("CLMlist01.d8e", stored);
    const std::vector<ClmListRec> marks = ClmList_Read(1);
    EXPECT_EQ(marks.size(), 3u);
    ASSERT_TRUE(ClmList_WriteFile(JobFilePath("CLMlist02.d8e"), marks, qrt95::ListKept<qrt95::ClmListRec>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/CLMlist02.d8e"), stored);
}

// What a reading of the list could not read: the count, the marks past the count or the limit,
// a mark cut short by the end of the file (the value the end cut into is not taken), a value
// that is no number and more lines than a mark keeps.
TEST_F(JobFolderTest, ClmListReadTellsWhatItCouldNotRead)
{
    const QByteArray stored = readAll(fixturesDir() + "/files/CLMlist01.d8e");
    ASSERT_TRUE(stored.endsWith("\r\n"));
    const qsizetype firstLineEnd = stored.indexOf("\r\n", 3) + 2;   // after C1's mark line
    QByteArray badOffset = stored;
    badOffset.replace("0,\"C2\",0,", "0,\"C2\",1e999,");
    QByteArray manyHoops = stored;
    manyHoops.replace("\"2diaVH3\",\"2\",\"2\",1,0", "\"2diaVH3\",\"2\",\"2\",33,0");
    for (int k = 0; k < kClmListMaxSubs; ++k)
        manyHoops.insert(firstLineEnd, "\"\",\"\",\"\",\"\",\"\",0,0,0,0,0,0,0,0\r\n");
    struct Case {
        const char* label;
        QByteArray bytes;
        int maxMarks;
        size_t marks;
        bool countDamaged, cut, extra;
        int leftOut;
        QList<int> damaged;
    } cases[] = {
        {"whole", stored, kClmListMaxMarks, 3, false, false, false, 0, {}},
        {"whole, no line end after the last line", stored.chopped(2), kClmListMaxMarks, 3, false, false, false, 0, {}},
        {"cut within C1's line", stored.left(60), kClmListMaxMarks, 1, false, true, false, 0, {}},
        {"cut after C1's line", stored.left(firstLineEnd), kClmListMaxMarks, 1, false, true, false, 0, {}},
        {"no count", "40000\r\n" + stored.mid(3), kClmListMaxMarks, 3, true, false, false, 0, {}},
        {"a mark past the count", "2" + stored.mid(1), kClmListMaxMarks, 3, false, false, true, 0, {}},
        {"marks past the limit", stored, 2, 2, false, false, false, 1, {}},
        {"an offset past a single", badOffset, kClmListMaxMarks, 3, false, false, false, 0, {2}},
        {"hoop lines past a mark's", manyHoops, kClmListMaxMarks, 3, false, false, false, 0, {1}},
    };
    for (const Case& c : cases) {
        writeBytes("CLMlist01.d8e", c.bytes);
        const ClmListRead r = ClmList_ReadFileChecked(JobFilePath("CLMlist01.d8e"), c.maxMarks);
        EXPECT_TRUE(r.found) << c.label;
        EXPECT_EQ(r.marks.size(), c.marks) << c.label;
        EXPECT_EQ(r.countDamaged, c.countDamaged) << c.label;
        EXPECT_EQ(r.cut, c.cut) << c.label;
        EXPECT_EQ(r.extra, c.extra) << c.label;
        EXPECT_EQ(r.leftOut(), c.leftOut) << c.label;
        EXPECT_EQ(r.damaged, c.damaged) << c.label << " " << r.message("CLMlist01.d8e").toStdString();
        EXPECT_EQ(r.whole(), r.message("CLMlist01.d8e").isEmpty()) << c.label;
    }

    // Cut within C1's line: what stands before the cut is read, the hoop diameter the end of the
    // file cut into ("1 of "13T10B10") is not.
    writeBytes("CLMlist01.d8e", stored.left(60));
    ClmListRead r = ClmList_ReadChecked(1);
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].HKkei, "13");
    EXPECT_EQ(r.marks[0].HoopDia, "");
    EXPECT_EQ(r.message("CLMlist01.d8e"),
              "柱リスト CLMlist01.d8e は途中で切れています（符号数 3、読めた符号 1）。\r"
              "読んでいない符号があるため、このファイルは書き換えません。\r読めたデータで開きます。");
    // The line ended: its last value is whole.
    writeBytes("CLMlist01.d8e", stored.left(firstLineEnd));
    r = ClmList_ReadChecked(1);
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].HhoopHon, "2");
    EXPECT_TRUE(r.marks[0].WcHP.empty()) << "its hoop line is missing";
    // Cut within the last value of a wall column's corner line ("D1 of "D19"), and within the
    // last value of the hoop line closing C2, before the next mark: neither cut value is taken.
    struct CutCase {
        const char* label;
        QByteArray bytes;
        size_t marks;
    } cuts[] = {
        {"corner line", stored.left(stored.indexOf("\"D19\"") + 3), 3},
        {"C2's hoop line", QByteArray(stored).replace("0,0,0,0\r\n0,\"WC3", "0,0,0,40\r\n0,\"WC3").left(
                               stored.indexOf("\r\n0,\"WC3")), 2},
    };
    for (const CutCase& c : cuts) {
        writeBytes("CLMlist01.d8e", c.bytes);
        r = ClmList_ReadChecked(1);
        ASSERT_EQ(r.marks.size(), c.marks) << c.label;
        EXPECT_TRUE(r.cut) << c.label;
    }
    writeBytes("CLMlist01.d8e", cuts[0].bytes);
    r = ClmList_ReadChecked(1);
    ASSERT_EQ(r.marks[2].WcSK.size(), 1u);
    EXPECT_EQ(r.marks[2].WcSK[0].WcSKhon, "2＋2");
    EXPECT_EQ(r.marks[2].WcSK[0].WcSKkei, "");
    writeBytes("CLMlist01.d8e", cuts[1].bytes);
    r = ClmList_ReadChecked(1);
    ASSERT_EQ(r.marks[1].WcHP.size(), 1u);
    EXPECT_EQ(r.marks[1].WcHP[0].WcHPsy2, 0.f) << "4 of 40 not taken";

    EXPECT_FALSE(ClmList_ReadChecked(5).found);
    EXPECT_TRUE(ClmList_ReadChecked(5).whole());
}

// Texts a quoted field cannot hold: the writer refuses before touching the file, which keeps
// its bytes, and names the first mark holding one.
TEST_F(JobFolderTest, ClmListWriterRefusesTextsThatWouldNotReadBack)
{
    const QString path = JobFilePath("CLMlist01.d8e");
    ClmListRec good;
    good.ClmName = "C1";
    good.SKhon = "12";
    good.WcSK.resize(1);
    good.WcHP.resize(1);
    ASSERT_TRUE(ClmList_WriteFile(path, {good}, qrt95::ListKept<qrt95::ClmListRec>::afresh()).ok());
    const QByteArray old = readAll(jobDir() + "/CLMlist01.d8e");

    struct Case {
        const char* label;
        std::function<void(ClmListRec&)> spoil;
    } cases[] = {
        {"CR in the name", [](ClmListRec& r) { r.ClmName = "C\r2"; }},
        {"LF in an item", [](ClmListRec& r) { r.HoopPitch = "100\n150"; }},
        {"quote before a comma", [](ClmListRec& r) { r.DHPtyp = "2\",3"; }},
        {"quote in a corner text", [](ClmListRec& r) { r.WcSK[0].WcSKkei = "D\",19"; }},
        {"CR in a hoop text", [](ClmListRec& r) { r.WcHP[0].WcHKkei = "10\r"; }},
        {"hoop lines past a read", [](ClmListRec& r) { r.WcHP.resize(kClmListMaxSubs + 1); }},
    };
    for (const Case& c : cases) {
        ClmListRec bad = good;
        bad.ClmName = "C2";
        c.spoil(bad);
        const ListFileWriteResult r = ClmList_WriteFile(path, {good, bad, good}, qrt95::ListKept<qrt95::ClmListRec>::afresh());
        EXPECT_EQ(r.status, ListFileWriteStatus::Unreadable) << c.label;
        EXPECT_EQ(r.markName, bad.ClmName) << c.label;
        EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), old) << c.label;
    }
    const ListFileWriteResult many = ClmList_WriteFile(path, std::vector<ClmListRec>(kClmListMaxMarks + 1, good), qrt95::ListKept<qrt95::ClmListRec>::afresh());
    EXPECT_EQ(many.status, ListFileWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), old);
}

// Damaged lists whose quoted texts hold line breaks and stray quotes: the reading keeps its step
// (each mark begins at a mark's line), and a save either leaves a file not read whole as it was
// or writes what was read, the damaged marks as the file held them, reading back the same.
TEST_F(JobFolderTest, DamagedClmListTextsAreReadAsDamagedMarks)
{
    for (const char* name : {"CLMlist-cr-in-text.d8e", "CLMlist-quotes-in-text.d8e"}) {
        const QByteArray damaged = readAll(fixturesDir() + "/damaged/" + name);
        ASSERT_FALSE(damaged.isEmpty()) << name;
        writeBytes("CLMlist01.d8e", damaged);
        const ClmListRead read = ClmList_ReadChecked(1);
        EXPECT_FALSE(read.whole()) << name;
        EXPECT_EQ(read.ranOnAt, 0) << name;
        EXPECT_FALSE(read.marks.empty()) << name;
        const ListFileWriteResult saved = ClmList_WriteFile(JobFilePath("CLMlist01.d8e"), read.marks, read.kept);
        if (read.mayRewrite() != MayRewrite::Yes) {
            EXPECT_EQ(saved.status, ListFileWriteStatus::NotReadWhole) << name;
            EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), damaged) << name;
            continue;
        }
        ASSERT_TRUE(saved.ok()) << name;
        EXPECT_EQ(ClmList_ReadChecked(1).marks, read.marks) << name;
    }
}

// A quoted text holding a line break damages its own mark only: the marks after it are read, the
// file is not called cut, and a write puts the damaged mark back as the file holds it while the
// mark is unchanged; a mark entered anew is written as entered.
TEST_F(JobFolderTest, ALineBreakInAListTextDamagesItsMarkOnly)
{
    auto check = [&](const char* fixture, const QString& file, auto read, auto write, auto field, const QString& unit,
                     const QString& name, const QByteArray& secondFrom, const QByteArray& secondTo) {
        SCOPED_TRACE(fixture);
        const QByteArray damaged = readAll(fixturesDir() + "/damaged/" + fixture);
        ASSERT_FALSE(damaged.isEmpty());
        writeBytes(file, damaged);
        const auto r = read();
        EXPECT_EQ(r.damaged, QList<int>{1});
        EXPECT_FALSE(r.cut);
        EXPECT_FALSE(r.extra);
        testsupport::expectCountsInStep(r);
        ASSERT_EQ(r.marks.size(), 2u);
        EXPECT_EQ(r.marks[0].*field, "");
        EXPECT_NE(r.marks[1].*field, "");
        EXPECT_TRUE(r.message().contains(QStringLiteral("の%1「%2」の").arg(unit, name))) << r.message().toStdString();
        EXPECT_FALSE(r.message().contains(QStringLiteral("途中で切れています"))) << r.message().toStdString();

        // written back unchanged, the file is as it was, byte for byte
        ASSERT_TRUE(write(r.marks, r.kept));
        EXPECT_EQ(readAll(jobDir() + '/' + file), damaged);
        // the intact mark changed: the damaged one still as the file held it
        auto marks = r.marks;
        marks[1].*field = "9";
        ASSERT_TRUE(write(marks, r.kept));
        EXPECT_EQ(readAll(jobDir() + '/' + file), QByteArray(damaged).replace(secondFrom, secondTo));
        // the file cut within the damaged mark: no line of it to put back
        writeBytes(file, damaged.left(damaged.indexOf("\",\"13\"") + 5));
        const auto cut = read();
        EXPECT_TRUE(cut.cut);
        EXPECT_EQ(cut.damaged, QList<int>{1});
        EXPECT_TRUE(cut.kept.marks.empty());
        // the damaged mark entered anew: written as entered, the file then whole
        marks[0].*field = "1";
        ASSERT_TRUE(write(marks, r.kept));
        EXPECT_TRUE(read().whole());
        EXPECT_EQ(read().marks, marks);
    };
    // two damaged marks that read alike each go back as their own line
    const QByteArray alike = "2\r\n\"01870150.\",\"2\r\n\",\"13\",\"200\",\"13\",\"200\",\"\",\"\"\r\n"
                             "\"01870150.\",\"1\r\n\",\"13\",\"200\",\"13\",\"200\",\"\",\"\"\r\n";
    writeBytes(WallListFileName(), alike);
    const WallListRead twice = WallList_Read();
    ASSERT_EQ(twice.damaged, (QList<int>{1, 2}));
    ASSERT_EQ(twice.marks[0], twice.marks[1]);
    ASSERT_TRUE(WallList_Write(twice.marks, twice.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + WallListFileName()), alike);
    // a damaged mark with an older key goes back with the key in its current form
    writeBytes(WallListFileName(), QByteArray(alike).replace("01870150.", "0187150."));
    const WallListRead older = WallList_Read();
    ASSERT_EQ(older.marks[0].Key, "01870150.");
    ASSERT_TRUE(WallList_Write(older.marks, older.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + WallListFileName()), alike);
    // a mark whose key was lost, its next value of eight characters first (what an older key looks
    // like), before a whole one: its values out of place, its line goes back as the file held it
    const QByteArray lostKey = "2\r\n\"0187015A\",\"1013\",\"200\",\"13\",\"150\",\"2\",\"16\"\r\n"
                               "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    writeBytes(WallListFileName(), lostKey);
    const WallListRead lost = WallList_Read();
    ASSERT_EQ(lost.damaged, QList<int>{1});
    ASSERT_TRUE(WallList_Write(lost.marks, lost.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + WallListFileName()), lostKey);

    check("Walllist-break-in-text.d8e", WallListFileName(), [] { return WallList_Read(); },
          [](const auto& m, const auto& kept) { return WallList_Write(m, kept).ok(); }, &WallListRecord::Haikin,
          QStringLiteral("符号"), "01870150.", "\"02870150.\",\"1\"", "\"02870150.\",\"9\"");
    check("KDNlist-break-in-text.d8e", KdnListFileName(), [] { return KdnList_Read(); },
          [](const auto& m, const auto& kept) { return KdnList_Write(m, kept).ok(); }, &KdnListRec::KdnDanHon,
          QStringLiteral("階段"), "KD1", "\"180\",\"\",\"\",\"3\"", "\"180\",\"\",\"\",\"9\"");
}

// A quote left open at a line's end, the next line a mark's line of its own: the wall, stair and
// openings lists take that line for its own mark, damaged, read every other mark as it stands and
// write the damaged line back as the file holds it.
TEST_F(JobFolderTest, AQuoteLeftOpenAtALineEndDamagesItsOwnMarkOnly)
{
    const QByteArray secondWall = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    const struct {
        const char* label;
        QByteArray bytes;
        const char* field;   // the value not read
    } walls[] = {
        {"the last value's quote open",
         "2\r\n\"01870150.\",\"2\",\"13\",\"200\",\"13\",\"200\",\"\",\"\r\n" + secondWall, "端部筋径"},
        {"a middle value's quote open, the line ending there", "2\r\n\"01870150.\",\"2\r\n" + secondWall, "配筋"},
    };
    for (const auto& c : walls) {
        SCOPED_TRACE(c.label);
        writeBytes(WallListFileName(), c.bytes);
        const WallListRead r = WallList_Read();
        EXPECT_EQ(r.ranOnAt, 0);
        EXPECT_EQ(r.damaged, QList<int>{1});
        EXPECT_FALSE(r.cut);
        EXPECT_FALSE(r.extra);
        testsupport::expectCountsInStep(r);
        ASSERT_EQ(r.marks.size(), 2u);
        EXPECT_EQ(r.marks[0].Key, "01870150.");
        EXPECT_EQ(r.marks[1], (WallListRecord{"02870150.", "1", "10", "250", "10", "250", "", ""}));
        EXPECT_TRUE(r.message().contains(QStringLiteral("壁リスト Walllist.d8e の符号「01870150.」の%1が読めませんでした。")
                                             .arg(QString::fromUtf8(c.field))))
            << r.message().toStdString();
        EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
        ASSERT_TRUE(WallList_Write(r.marks, r.kept).ok());
        EXPECT_EQ(readAll(jobDir() + '/' + WallListFileName()), c.bytes);
    }
    QByteArray stairs = readAll(fixturesDir() + "/damaged/KDNlist-break-in-text.d8e");
    ASSERT_TRUE(stairs.contains("\"2\r\n\","));
    stairs.replace("\"2\r\n\",", "\"2\r\n,");   // the text's closing quote gone
    writeBytes(KdnListFileName(), stairs);
    const KdnListRead k = KdnList_Read();
    EXPECT_EQ(k.ranOnAt, 0);
    testsupport::expectCountsInStep(k);
    EXPECT_FALSE(k.damaged.isEmpty());
    EXPECT_FALSE(k.damaged.contains(k.claimed)) << "the last stair reads as it stands";
    ASSERT_TRUE(KdnList_Write(k.marks, k.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + KdnListFileName()), stairs);

    // A floor's column list: C2's line ends within a text, its corner and hoop counts with it.
    // The next line is a mark's line, so C2 ends at its line: damaged, kept as the file holds it,
    // and C3 is read as it stands.
    const QByteArray columns = readAll(fixturesDir() + "/damaged/CLMlist-quote-left-open.d8e");
    ASSERT_FALSE(columns.isEmpty());
    writeBytes("CLMlist01.d8e", columns);
    const ClmListRead c = ClmList_ReadChecked(1);
    EXPECT_EQ(c.ranOnAt, 0);
    EXPECT_FALSE(c.cut);
    EXPECT_EQ(c.damaged, QList<int>{2});
    testsupport::expectCountsInStep(c);
    ASSERT_EQ(c.marks.size(), 3u);
    EXPECT_EQ(c.marks[0].ClmName, "C1");
    EXPECT_EQ(c.marks[0].HPtyp, QStringLiteral("普通"));
    EXPECT_EQ(c.marks[1].ClmName, "C2");
    EXPECT_EQ(c.marks[2].ClmName, "C3");
    EXPECT_EQ(c.marks[2].SKhon, "16");
    EXPECT_TRUE(c.message("CLMlist01.d8e").contains(QStringLiteral("柱リスト CLMlist01.d8e の符号「C2」の")))
        << c.message("CLMlist01.d8e").toStdString();
    EXPECT_EQ(c.mayRewrite(), MayRewrite::Yes);
    ASSERT_TRUE(ClmList_WriteFile(JobFilePath("CLMlist01.d8e"), c.marks, c.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), columns);
    // The same in a wall column's hoop line: WC3's first hoop line ends with its fifth text open;
    // its other lines and the marks after it read as they stand.
    const QByteArray whole = readAll(fixturesDir() + "/files/CLMlist01.d8e");
    writeBytes("CLMlist01.d8e", whole);
    const ClmListRead undamaged = ClmList_ReadChecked(1);
    ASSERT_TRUE(undamaged.whole());
    QByteArray hoopOpen = whole;
    ASSERT_TRUE(hoopOpen.contains("\"2\",\"13\",.5,-.25,10,20,100,200,300,400\r\n"));
    hoopOpen.replace("\"2\",\"13\",.5,-.25,10,20,100,200,300,400\r\n", "\"2\",\"13\r\n");
    writeBytes("CLMlist01.d8e", hoopOpen);
    const ClmListRead h = ClmList_ReadChecked(1);
    EXPECT_EQ(h.ranOnAt, 0);
    testsupport::expectCountsInStep(h);
    EXPECT_EQ(h.damaged, QList<int>{3});
    ASSERT_EQ(h.marks.size(), undamaged.marks.size());
    for (size_t k = 0; k < h.marks.size(); ++k) {
        if (k != 2) {
            EXPECT_EQ(h.marks[k], undamaged.marks[k]) << k;
        }
    }
    ASSERT_TRUE(ClmList_WriteFile(JobFilePath("CLMlist01.d8e"), h.marks, h.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), hoopOpen);
    // A mark line whose counts cannot be read, with its corner lines after it: its lines are
    // those of a corner's or a hoop's count of values after it, the other marks read as they
    // stand and a save puts every line back.
    QByteArray lost = whole;
    const qsizetype wc = lost.indexOf("\"WC3");
    ASSERT_GT(wc, 0);
    const qsizetype end = lost.indexOf("\r\n", wc);
    const qsizetype lastComma = lost.lastIndexOf(',', end);
    lost.replace(lastComma + 1, end - lastComma - 1, "x");
    writeBytes("CLMlist01.d8e", lost);
    const ClmListRead l = ClmList_ReadChecked(1);
    EXPECT_EQ(l.ranOnAt, 0);
    testsupport::expectCountsInStep(l);
    EXPECT_EQ(l.damaged, QList<int>{3});
    ASSERT_EQ(l.marks.size(), undamaged.marks.size());
    for (size_t k = 0; k < l.marks.size(); ++k) {
        if (k != 2) {
            EXPECT_EQ(l.marks[k], undamaged.marks[k]) << k;
        }
    }
    EXPECT_EQ(l.marks[2].WcSK.size(), undamaged.marks[2].WcSK.size());
    ASSERT_TRUE(ClmList_WriteFile(JobFilePath("CLMlist01.d8e"), l.marks, l.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/CLMlist01.d8e"), lost);

    DoorMark first;
    first.Symbol = "AW";
    first.Number = "1";
    first.BYLD3kei = "150";
    DoorMark second = first;
    second.Number = "2";
    second.LVkei = "13";
    ASSERT_TRUE(DoorList_Write(std::vector{first, second}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    QByteArray doors = readAll(jobDir() + '/' + DoorListFileName());
    ASSERT_EQ(doors.count("\"150\"\r\n"), 2);
    doors.replace(doors.indexOf("\"150\"\r\n") + 4, 1, "");   // the first mark's last quote gone
    writeBytes(DoorListFileName(), doors);
    const DoorListRead d = DoorList_Read();
    EXPECT_EQ(d.ranOnAt, 0);
    testsupport::expectCountsInStep(d);
    EXPECT_EQ(d.damaged, QList<int>{1});
    ASSERT_EQ(d.marks.size(), 2u);
    EXPECT_EQ(d.marks[1], second);
    EXPECT_TRUE(d.message().contains(QStringLiteral("符号「AW1」の"))) << d.message().toStdString();
    ASSERT_TRUE(DoorList_Write(d.marks, d.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + DoorListFileName()), doors);
}

namespace {

// A list file through its record: the values of each mark as texts (the openings list's number
// as its digits), and the writer from such texts.
struct ListFile {
    const char* label;
    QString file;
    int items;
    int limit;
    std::function<std::vector<QStringList>(int limit)> read;
    std::function<bool(const std::vector<QStringList>&)> write;
    std::vector<int> layout = {};   // values a line of a mark, as its writer writes them; none: read over lines
    bool readsToLimit = true;       // read(limit) reads at most `limit` marks; false: at most this->limit
};

// Values a mark of the record.
template <class Rec> int itemCount()
{
    if constexpr (std::is_same_v<Rec, KdnListRec>)
        return kKdnListItems;
    else
        return int(Rec{}.Items.size());
}

// `read(limit)` gives the marks; a reader of one limit of its own (readsToLimit false) reads
// `limit` marks whatever it is given.
template <class Rec, class Read, class Write>
ListFile listFile(const char* label, const QString& file, int limit, Read read, Write write, bool readsToLimit = true)
{
    auto toTexts = [](const std::vector<Rec>& marks) {
        std::vector<QStringList> out;
        for (const Rec& r : marks) {
            QStringList l;
            for (int k = 1; k <= itemCount<Rec>(); ++k)
                l << r.item(k);
            out.push_back(l);
        }
        return out;
    };
    auto fromTexts = [](const std::vector<QStringList>& texts) {
        std::vector<Rec> marks;
        for (const QStringList& l : texts) {
            Rec& r = marks.emplace_back();
            for (int k = 1; k <= itemCount<Rec>(); ++k)
                r.item(k) = l.at(k - 1);
        }
        return marks;
    };
    return {label, file, itemCount<Rec>(), limit, [=](int n) { return toTexts(read(n)); },
            [=](const std::vector<QStringList>& t) { return write(fromTexts(t)); },
            std::is_same_v<Rec, KdnListRec> ? std::vector<int>{kKdnListItems} : std::vector<int>{}, readsToLimit};
}

// The lists' readers and writers as listFile takes them.
ListFile stairListFile()
{
    return listFile<KdnListRec>("KDNlist", "KDNlist.d8e", kMaxKdnListMarks, KdnListFile_Read,
                                [](const std::vector<KdnListRec>& m) { return KdnList_Write(m, ListKept<KdnListRec>::afresh()).ok(); });
}
ListFile footingListFile()
{
    return listFile<DksListRec>("DKSlist", "DKSlist.d8e", kMaxDksListMarks, [](int) { return DksListFile_Read(); },
                                [](const std::vector<DksListRec>& m) { return DksListFile_Write(m, ListKept<DksListRec>::afresh()).ok(); },
                                false);
}
ListFile stripListFile()
{
    return listFile<CftListRec>("CFTlist", "CFTlist.d8e", kMaxCftListMarks, [](int) { return CftListFile_Read(); },
                                [](const std::vector<CftListRec>& m) { return CftListFile_Write(m, ListKept<CftListRec>::afresh()).ok(); },
                                false);
}

// The openings list as its 53 values in file order, the fourth (Places) a number.
std::array<DoorText, 6> doorIdentity()
{
    return {&DoorMark::Symbol, &DoorMark::Number, &DoorMark::OpeningType,
            &DoorMark::SymbolKey, &DoorMark::NumberKey, &DoorMark::WallKey};
}

ListFile doorListFile()
{
    auto texts = [](const DoorMark& m) {
        const auto id = doorIdentity();
        QStringList l{m.*id[0], m.*id[1], m.*id[2], QString::number(m.Places), m.*id[3], m.*id[4], m.*id[5]};
        for (const DoorItem& it : kDoorItems)
            l << m.*it.field;
        return l;
    };
    auto mark = [](const QStringList& l) {
        const auto id = doorIdentity();
        DoorMark m;
        for (int k : {0, 1, 2})
            m.*id[size_t(k)] = l.at(k);
        m.Places = int16_t(l.at(3).toInt());
        for (int k : {3, 4, 5})
            m.*id[size_t(k)] = l.at(k + 1);
        for (size_t k = 0; k < kDoorItems.size(); ++k)
            m.*kDoorItems[k].field = l.at(qsizetype(k) + 7);
        return m;
    };
    return {"Doorlist", "Doorlist.d8e", kDoorListFileValues, kMaxDoorListMarks,
            [=](int n) {
                std::vector<QStringList> out;
                for (const DoorMark& m : DoorList_Read(n).marks)
                    out.push_back(texts(m));
                return out;
            },
            [=](const std::vector<QStringList>& t) {
                std::vector<DoorMark> marks;
                for (const QStringList& l : t)
                    marks.push_back(mark(l));
                return DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok();
            },
            {37, 16}};
}

} // namespace

TEST_F(JobFolderTest, JobListFilesReadMarksWhateverTheLineBreaks)
{
    const ListFile lists[] = {
        stairListFile(),
        doorListFile(),
        footingListFile(),
        stripListFile(),
    };
    for (const ListFile& r : lists) {
        const bool door = QString(r.label) == "Doorlist";
        // A mark: its values in one run, the fourth a number for the openings list.
        auto values = [&](int m) {
            QStringList v;
            for (int k = 1; k <= r.items; ++k)
                v << ((door && k == 4) ? QString::number(m * 10) : QString("m%1v%2").arg(m).arg(k));
            return v;
        };
        auto mark = [&](int m) {
            QStringList v = values(m);
            for (int k = 0; k < v.size(); ++k)
                if (!(door && k == 3))
                    v[k] = '"' + v[k] + '"';
            return v;
        };
        // cut: the file's bytes end with the last line, without its line end
        auto read = [&](const QStringList& lines, int limit, bool cut = false) {
            writeLines(r.file, lines);
            if (cut)
                writeBytes(r.file, readAll(jobDir() + '/' + r.file).chopped(2));
            std::vector<QStringList> marks;
            EXPECT_NO_THROW(marks = r.read(limit)) << r.label;
            return marks;
        };
        // A mark's values (the first `upTo`) on its lines as the writer lays them out.
        auto markLines = [&](int m, int upTo = -1) {
            const QStringList v = mark(m).mid(0, upTo < 0 ? r.items : upTo);
            QStringList out;
            if (r.layout.empty())
                return QStringList{v.join(',')};
            qsizetype at = 0;
            for (int n : r.layout) {
                if (at >= v.size())
                    break;
                out << v.mid(at, n).join(',');
                at += n;
            }
            return out;
        };

        // Two marks, each split into lines of 5 values: read across the lines only by a list with
        // no layout of its own; the others read each mark from its own lines as their writer lays
        // them out
        QStringList lines{"2"};
        for (int m = 1; m <= 2; ++m) {
            const QStringList v = mark(m);
            for (int k = 0; k < v.size(); k += 5)
                lines << v.mid(k, 5).join(',');
        }
        if (r.layout.empty()) {
            EXPECT_EQ(read(lines, 4), (std::vector<QStringList>{values(1), values(2)})) << r.label;
        } else {
            // read by its lines: each value read is its own, in its own place, or none (past
            // a mark's name, which is its line's first value whatever that holds)
            for (const QStringList& got : read(lines, 4))
                for (qsizetype k = 1; k < got.size(); ++k)
                    EXPECT_TRUE(got[k].isEmpty() || (door && k == 3) || got[k] == values(1)[k] || got[k] == values(2)[k])
                        << r.label << " value " << k << " " << got[k].toStdString();
        }

        // Count above the marks present; more marks than the limit.
        EXPECT_EQ(read(QStringList{"9"} + markLines(1), 4).size(), 1u) << r.label;
        const int limit = r.readsToLimit ? 2 : r.limit;
        QStringList many{QString::number(limit + 1)};
        for (int m = 1; m <= limit + 1; ++m)
            many << markLines(m);
        EXPECT_EQ(read(many, limit).size(), size_t(limit)) << r.label;
        // A mark the end of the file cuts short, after its first value or three before its end,
        // keeps what was read.
        for (int cut : {1, r.items - 3}) {
            QStringList kept = values(2);
            for (int k = cut; k < r.items; ++k)
                kept[k] = (door && k == 3) ? "0" : "";
            EXPECT_EQ(read(QStringList{"2"} + markLines(1) + markLines(2, cut), 4, true),
                      (std::vector<QStringList>{values(1), kept}))
                << r.label << " cut after value " << cut;
        }

        // Written and read back; more marks than the list holds are refused, the file kept.
        const std::vector<QStringList> two{values(1), values(2)};
        ASSERT_TRUE(r.write(two)) << r.label;
        EXPECT_EQ(r.read(r.limit), two) << r.label;
        EXPECT_FALSE(r.write(std::vector<QStringList>(size_t(r.limit) + 1, values(3)))) << r.label;
        EXPECT_EQ(r.read(r.limit), two) << r.label;
        ASSERT_TRUE(r.write({})) << r.label;
        EXPECT_EQ(readAll(jobDir() + "/" + r.file), QByteArray("0\r\n")) << r.label;

        // A missing file gives none.
        QFile::remove(jobDir() + "/" + r.file);
        EXPECT_TRUE(r.read(r.limit).empty()) << r.label;
    }
}

// A text holding a line break, which the list windows would not write, is passed over as a value
// that cannot be read; the values after it are read.
TEST_F(JobFolderTest, FootingListTextsThatWouldNotReadBackAreEmpty)
{
    const std::vector<ListFile> lists{
        footingListFile(),
        stripListFile(),
    };
    for (const ListFile& r : lists) {
        QStringList quoted, want;
        for (int k = 1; k <= r.items; ++k) {
            const QString v = QString("v%1").arg(k);
            quoted << '"' + (k == 2 ? "v\n2" : k == 3 ? "v\r3" : v) + '"';
            want << (k == 2 || k == 3 ? QString() : v);
        }
        writeLines(r.file, {"1", quoted.join(',')});
        EXPECT_EQ(r.read(r.limit), std::vector<QStringList>{want}) << r.label;
    }
}

TEST_F(JobFolderTest, TwoLineListMarksAreWrittenOnTheirTwoLines)
{
    SlbListRec slab;
    for (int k = 1; k <= kSlbListItems; ++k)
        slab.item(k) = QString::number(k);
    std::vector<SlbListRec> slabs{slab};
    ASSERT_TRUE(SlbListFile_Write(slabs, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    QStringList a, b;
    for (int k = 1; k <= kSlbListItems; ++k)
        (k <= 5 ? a : b) << QString("\"%1\"").arg(k);
    EXPECT_EQ(readAll(jobDir() + "/SLBlist.d8e"), ("1\r\n" + a.join(',') + "\r\n" + b.join(',') + "\r\n").toLatin1());

    DoorMark door;
    door.Symbol = "AW";
    door.Places = 3;
    ASSERT_TRUE(DoorList_Write({door}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    QStringList c{"\"AW\"", "\"\"", "\"\"", "3"}, d;
    for (int k = 5; k <= kDoorListFileValues; ++k)
        (k <= 37 ? c : d) << "\"\"";
    EXPECT_EQ(readAll(jobDir() + "/Doorlist.d8e"), ("1\r\n" + c.join(',') + "\r\n" + d.join(',') + "\r\n").toLatin1());
    EXPECT_EQ(SlbListFileName(), "SLBlist.d8e");
    EXPECT_EQ(DoorListFileName(), "Doorlist.d8e");
}

TEST_F(JobFolderTest, ClmListLineCountsStopAtTheLimitAndAtTheEndOfTheFile)
{
    const QString mark1 = "3,\"C1\",600,700," + strLine("s", 16);
    const QString aLine = strLine("a", 5) + ",1,2,3,4,5,6,7,8";
    const QString mark2 = "4,\"C2\",1,1," + strLine("t", 16) + ",0,0";
    QStringList manyB, manyA;
    for (int k = 1; k <= kClmListMaxSubs + 2; ++k) {
        manyB << QString("%1,%1,\"b\",\"b\"").arg(k);
        manyA << aLine;
    }
    struct Case {
        const char* label;
        QStringList lines;
        size_t count, countA, countB;
        QString name2;   // the next mark, when it is read in step
    } cases[] = {
        {"corner lines above the limit", QStringList{"2", mark1 + QString(",1,%1").arg(manyB.size())} + manyB +
                                             QStringList{aLine, mark2},
         2, 1, size_t(kClmListMaxSubs), "C2"},
        {"hoop lines above the limit", QStringList{"2", mark1 + QString(",%1,0").arg(manyA.size())} + manyA +
                                           QStringList{mark2},
         2, size_t(kClmListMaxSubs), 0, "C2"},
        {"file ends inside the corner lines", {"1", mark1 + ",3,5", "1,1,\"b\",\"b\"", "2,2,\"b\",\"b\""}, 1, 0, 2, ""},
        {"file ends inside a corner line", {"1", mark1 + ",3,5", "1,1,\"b\",\"b\"", "2,2"}, 1, 0, 1, ""},
        {"file ends inside the hoop lines", {"1", mark1 + ",3,1", "1,1,\"b\",\"b\"", aLine}, 1, 1, 1, ""},
        {"negative counts", {"2", mark1 + ",-2,-7", mark2}, 2, 0, 0, "C2"},
    };
    for (const Case& c : cases) {
        writeLines("CLMlist01.d8e", c.lines);
        const std::vector<ClmListRec> a = ClmList_Read(1);
        ASSERT_EQ(a.size(), c.count) << c.label;
        EXPECT_EQ(a[0].WcHP.size(), c.countA) << c.label;
        EXPECT_EQ(a[0].WcSK.size(), c.countB) << c.label;
        EXPECT_EQ(a.size() > 1 ? a[1].ClmName : QString(), c.name2) << c.label;
    }
    writeLines("CLMlist01.d8e", cases[0].lines);
    const std::vector<ClmListRec> a = ClmList_Read(1);
    EXPECT_EQ(a[0].WcSK.back().WcSKx, kClmListMaxSubs);
    EXPECT_EQ(a[0].WcHP[0].WcHPsy2, 8);
}

// A list that holds a byte that is no Windows-31J character opens saying so, the text no writer
// could write back left empty; what it read is saved and reads back the same.
TEST_F(JobFolderTest, DamagedListsOpenSayingSoAndSaveWhatTheyRead)
{
    struct Damage {
        const char* what;
        QByteArray from, to;
    };
    const Damage badByte{"a byte that is no character", "\"150\"", "\"1\x81\x7F" "50\""};
    auto damaged = [&](const QString& file, const Damage& d, auto write, auto read, auto mark, auto field) {
        SCOPED_TRACE(file.toStdString() + ": " + d.what);
        auto second = mark;
        second.*field = "200";
        ASSERT_TRUE(write(std::vector{mark, second}));
        QByteArray bytes = readAll(jobDir() + '/' + file);
        ASSERT_EQ(bytes.count(d.from), 1);
        writeBytes(file, bytes.replace(d.from, d.to));
        const auto r = read();
        EXPECT_FALSE(r.whole());
        testsupport::expectCountsInStep(r);
        EXPECT_TRUE(r.message().endsWith(QStringLiteral("読めたデータで開きます。"))) << r.message().toStdString();
        ASSERT_GE(r.marks.size(), 1u);
        auto kept = mark;
        (kept.*field).clear();
        EXPECT_EQ(r.marks[0], kept);
        EXPECT_TRUE(write(r.marks));
        EXPECT_EQ(read().marks, r.marks);
    };

    // the text at the end of its mark's line
    WallListRecord wall;
    wall.Key = "03870150.2400";
    wall.Haikin = "2";
    wall.TanKei = "150";
    KdnListRec stair;
    stair.KdnName = "K1";
    stair.KdnSyaTyoDnKan = "150";
    DoorMark door;
    door.Symbol = "AW";
    door.BYLD3kei = "150";
    SlbListRec slab;
    slab.SlbName = "S1";
    slab.SlbSubBase = "150";
    // (the wall, stair and openings lists stop at a quote left open:
    // AQuoteLeftOpenAtALineEndStopsTheReadingAndKeepsTheFile)
    damaged(WallListFileName(), badByte, [](const auto& m) { return WallList_Write(m, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok(); },
            [] { return WallList_Read(); }, wall, &WallListRecord::TanKei);
    damaged(KdnListFileName(), badByte, [](const auto& m) { return KdnList_Write(m, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok(); },
            [] { return KdnList_Read(); }, stair, &KdnListRec::KdnSyaTyoDnKan);
    damaged(DoorListFileName(), badByte, [](const auto& m) { return DoorList_Write(m, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok(); },
            [] { return DoorList_Read(); }, door, &DoorMark::BYLD3kei);
    // lines read one by one: a quote left open ends with its line, which reads back as written
    damaged(SlbListFileName(), badByte, [](const auto& m) { return SlbListFile_Write(m, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok(); },
            [] { return SlbList_Read(); }, slab, &SlbListRec::SlbSubBase);
}

TEST_F(JobFolderTest, ClmListReadCountsItsDamagedAndLeftOutMarksInItsReport)
{
    QByteArray bytes = readAll(fixturesDir() + "/files/CLMlist01.d8e");
    bytes.replace("0,\"C2\",0,", "0,\"C2\",1e999,");
    writeBytes("CLMlist01.d8e", bytes);
    const ClmListRead r = ClmList_ReadFileChecked(JobFilePath("CLMlist01.d8e"), 2);
    EXPECT_EQ(r.damaged, QList<int>{2});
    testsupport::expectCountedInReport(r, 1, 1);
}
