#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_lists.h"

#include "test_job_fixture.h"

#include <functional>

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

// A beam-list mark of the four-line layout.
QStringList bemMark(const QString& name, const QString& position, const QString& item5 = "4",
                    const QString& item7 = "1000", const QString& item1 = "12")
{
    return {strLine("a", 15, {{1, name}, {3, position}}), strLine("b", 13), strLine("c", 11),
            QString("\"%3\",7,\"d3\",\"d4\",\"%1\",\"d6\",\"%2\",\"d8\",\"d9\"").arg(item5, item7, item1)};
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
    ClmList_WriteFile(JobFilePath("CLMlist02.d8e"), marks);
    EXPECT_EQ(readAll(jobDir() + "/CLMlist02.d8e"), stored);
}

TEST_F(JobFolderTest, BemListReadUpgradesMarksOnTheWayIn)
{
    struct Case {
        const char* label;
        QStringList mark;
        QMap<int, QString> expect;   // item number (1 .. 48) -> text
    } cases[] = {
        {"older position set renamed", bemMark("G1", "内端中央外端"), {{3, "始端中央終端"}, {19, "b4"}}},
        {"both ends copied", bemMark("G1", "両端中央"), {{3, "両端中央"}, {19, "b6"}, {22, "b9"}, {21, "b6"}}},
        {"bar length divided", bemMark("G1", "始端中央終端", "4", "1000"), {{46, "250"}, {44, "4"}}},
        {"divisor 0 keeps the length", bemMark("G1", "始端中央終端", "0", "1000"), {{46, "1000"}}},
        {"100 is kept", bemMark("G1", "始端中央終端", "4", "100"), {{46, "100"}}},
        {"halves to even before dividing", bemMark("G1", "始端中央終端", "2.5", "1001"), {{46, "500"}}},
        {"line 4 starting with 0", bemMark("G1", "始端中央終端", "4", "1000", "0"), {{40, "0"}, {46, "250"}}},
    };
    for (const Case& c : cases) {
        writeLines("BEMlist02.d8e", QStringList{"1"} + c.mark);
        BemListArrays a;
        a.ReDim(3);
        int16_t count = -1;
        BemList_Read(2, count, a);
        ASSERT_EQ(count, 1) << c.label;
        EXPECT_EQ(a.Items(1, 1), "G1") << c.label;
        EXPECT_EQ(a.Line4Value2(1), 7) << c.label;
        EXPECT_EQ(a.Items(1, 48), "d9") << c.label;
        for (auto it = c.expect.begin(); it != c.expect.end(); ++it)
            EXPECT_EQ(a.Items(1, it.key()), it.value()) << c.label << " item " << it.key();
    }
}

TEST_F(JobFolderTest, BemListReadRecognisesTheOlderThreeLineLayout)
{
    QStringList lines{"2"};
    lines << bemMark("G1", "内端中央外端").mid(0, 3) << bemMark("G2", "両端中央").mid(0, 3);
    writeLines("BEMlist01.d8e", lines);
    BemListArrays a;
    a.ReDim(3);
    int16_t count = -1;
    BemList_Read(1, count, a);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(a.Items(1, 1), "G1");
    EXPECT_EQ(a.Items(1, 3), "内端中央外端");   // not renamed in the older layout
    EXPECT_EQ(a.Items(1, 39), "c11");
    EXPECT_EQ(a.Items(1, 40), "");
    EXPECT_EQ(a.Line4Value2(1), 0);
    EXPECT_EQ(a.Items(2, 1), "G2");
    EXPECT_EQ(a.Items(2, 19), "b6");
    EXPECT_EQ(a.Items(2, 22), "b9");
    EXPECT_EQ(a.Items(3, 1), "");
}

TEST_F(JobFolderTest, WallListWidensTheOlderMarkForm)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"ABCD1234", "ABCD01234"}, {"ABCDEFG.5", "ABCD0EFG.5"}, {"ABCDEFG.12345", "ABCD0EFG.1234"},
        {"ABCD01234", "ABCD01234"}, {"W15", "W15"}, {"ABC.1234", "ABC.1234"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WallListMark_Upgrade(c.in), c.out) << c.in.toStdString();

    writeLines("Walllist.d8e", {"2", strLine("w", 8, {{1, "ABCD1234"}}), strLine("w", 8, {{1, "ABCDEFG.5"}})});
    vb::Array2<QString> items(4, kWallListItems);
    int16_t count = -1;
    WallList_Read(count, items);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(items(1, 1), "ABCD01234");
    EXPECT_EQ(items(2, 1), "ABCD0EFG.5");
    EXPECT_EQ(items(2, 8), "w8");
}

TEST_F(JobFolderTest, JobListReadersReadMarksWhateverTheLineBreaks)
{
    struct Reader {
        const char* label;
        QString file;
        int items;
        std::function<int16_t(vb::Array2<QString>&, vb::Array1<int16_t>&)> read;
        bool stopsAtFailure;
    };
    const Reader readers[] = {
        {"SLBlist", "SLBlist.d8e", kSlbListItems, [](auto& a, auto&) { int16_t n = -1; SlbList_Read(n, a); return n; }, true},
        {"Walllist", "Walllist.d8e", kWallListItems, [](auto& a, auto&) { int16_t n = -1; WallList_Read(n, a); return n; }, true},
        {"KDNlist", "KDNlist.d8e", kKdnListItems, [](auto& a, auto&) { int16_t n = -1; KdnList_Read(n, a); return n; }, true},
        {"Doorlist", "Doorlist.d8e", kDoorListItems, [](auto& a, auto& v4) { int16_t n = -1; DoorList_Read(n, a, v4); return n; }, false},
        {"DKSlist", "DKSlist.d8e", kDksListItems, [](auto& a, auto&) { int16_t n = -1; DksList_Read(n, a); return n; }, false},
        {"CFTlist", "CFTlist.d8e", kCftListItems, [](auto& a, auto&) { int16_t n = -1; CftList_Read(n, a); return n; }, false},
    };
    for (const Reader& r : readers) {
        const bool door = QString(r.label) == "Doorlist";
        // A mark: its values in one run, the fourth a number for the openings list.
        auto mark = [&](int m) {
            QStringList v;
            for (int k = 1; k <= r.items; ++k)
                v << ((door && k == 4) ? QString::number(m * 10) : QString("\"m%1v%2\"").arg(m).arg(k));
            return v;
        };
        auto read = [&](const QStringList& lines, int capacity, int16_t& count, vb::Array2<QString>& items,
                        vb::Array1<int16_t>& v4) {
            writeLines(r.file, lines);
            items.ReDim(capacity, r.items);
            v4.ReDim(capacity);
            EXPECT_NO_THROW(count = r.read(items, v4)) << r.label;
        };
        vb::Array2<QString> items;
        vb::Array1<int16_t> v4;
        int16_t count = -1;

        // Two marks, each split into lines of 5 values.
        QStringList lines{"2"};
        for (int m = 1; m <= 2; ++m) {
            const QStringList v = mark(m);
            for (int k = 0; k < v.size(); k += 5)
                lines << v.mid(k, 5).join(',');
        }
        read(lines, 4, count, items, v4);
        EXPECT_EQ(count, 2) << r.label;
        EXPECT_EQ(items(2, r.items), QString("m2v%1").arg(r.items)) << r.label;
        if (door)
            EXPECT_EQ(v4(2), 20);
        else
            EXPECT_EQ(items(1, 4), "m1v4") << r.label;

        // Count above the marks present; count above the arrays; too few items per mark.
        read(QStringList{"9", mark(1).join(',')}, 4, count, items, v4);
        EXPECT_EQ(count, 1) << r.label;
        EXPECT_EQ(items(1, 1), "m1v1") << r.label;
        read(QStringList{"3", mark(1).join(','), mark(2).join(','), mark(3).join(',')}, 2, count, items, v4);
        EXPECT_EQ(count, 2) << r.label;
        // A second mark cut short: stopping readers keep the whole mark only.
        read(QStringList{"2", mark(1).join(','), mark(2).mid(0, r.items - 3).join(',')}, 4, count, items, v4);
        EXPECT_EQ(count, r.stopsAtFailure ? 1 : 2) << r.label;
        writeLines(r.file, QStringList{"1", mark(1).join(',')});
        items.ReDim(2, r.items - 1);
        EXPECT_NO_THROW(count = r.read(items, v4)) << r.label;
        EXPECT_EQ(count, 0) << r.label;

        // A missing file gives 0 and leaves the arrays untouched.
        QFile::remove(jobDir() + "/" + r.file);
        items.ReDim(2, r.items);
        items(1, 1) = "kept";
        EXPECT_EQ(r.read(items, v4), 0) << r.label;
        EXPECT_EQ(items(1, 1), "kept") << r.label;
    }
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
