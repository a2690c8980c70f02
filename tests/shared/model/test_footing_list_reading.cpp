// The footing and strip-footing lists read mark by mark from damaged files: each kind of damage
// damages its own mark only, the message names the mark and the field, and a write puts every
// line back that it did not change.
#include "shared/model/jobfiles/list_files.h"

#include "test_job_fixture.h"

#include <functional>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

template <class Rec> QStringList texts(const Rec& r) { return QStringList(r.Items.begin(), r.Items.end()); }

template <class Rec> Rec record(const QStringList& t)
{
    Rec r;
    for (int k = 1; k <= int(r.Items.size()); ++k)
        r.item(k) = t.value(k - 1);
    return r;
}

// The reading as texts: marks, places, kept lines, unread, report.
struct Read {
    std::vector<QStringList> marks;
    std::vector<int> places;
    std::vector<QByteArray> kept;
    QStringList unread;
    ReadReport report;
};

template <class Rec> Read asTexts(const ListTextsRead<Rec>& r)
{
    Read t;
    for (const Rec& m : r.marks)
        t.marks.push_back(texts(m));
    t.places = r.places;
    t.kept = r.keptLines;
    t.unread = r.unread;
    t.report = r.report;
    return t;
}

struct ListCase {
    const char* label;
    QString file;
    int items;
    int field;
    QString fieldName;
    std::function<Read(int)> read;
    // the marks written, over the reading with `limit` when given
    std::function<bool(const std::vector<QStringList>&, int limit)> write;
    std::function<QStringList(const std::vector<QStringList>&, int limit)> lost;
};

template <class Rec>
ListCase listCase(const char* label, const QString& file, int field, const QString& name,
                  ListTextsRead<Rec> (*read)(int), bool (*writeWith)(const std::vector<Rec>&, const ListTextsRead<Rec>&))
{
    auto recs = [](const std::vector<QStringList>& t) {
        std::vector<Rec> out;
        for (const QStringList& m : t)
            out.push_back(record<Rec>(m));
        return out;
    };
    return {label,
            file,
            int(Rec{}.Items.size()),
            field,
            name,
            [read](int limit) { return asTexts(read(limit)); },
            [=](const std::vector<QStringList>& t, int limit) { return writeWith(recs(t), read(limit)); },
            [=](const std::vector<QStringList>& t, int limit) { return read(limit).lostBy(recs(t)); }};
}

std::vector<ListCase> footingLists()
{
    return {listCase<DksListRec>("DKSlist", "DKSlist.d8e", DKSbs, "ベース高", DksList_Read, DksListFile_Write),
            listCase<CftListRec>("CFTlist", "CFTlist.d8e", CFTbs, "ベース高", CftList_Read, CftListFile_Write)};
}

// Mark m's texts: its name 01+F<m>, then m<m>v<k>.
QStringList values(int m, int items)
{
    QStringList v{QStringLiteral("01+F%1").arg(m)};
    for (int k = 2; k <= items; ++k)
        v << QStringLiteral("m%1v%2").arg(m).arg(k);
    return v;
}
QString line(const QStringList& v)
{
    QStringList q;
    for (const QString& t : v)
        q << '"' + t + '"';
    return q.join(',');
}

} // namespace

TEST_F(JobFolderTest, FootingListDamageStaysWithItsMark)
{
    for (const ListCase& l : footingLists()) {
        const QStringList m1 = values(1, l.items), m2 = values(2, l.items), m3 = values(3, l.items);
        const QString good = line(m2);
        const QString field = QStringLiteral("\"m2v%1\"").arg(l.field);
        struct Damage {
            const char* what;
            QStringList lines;        // mark 2's lines
            QStringList asRead;       // mark 2 as read ({} none)
        };
        QStringList emptied = m2;
        emptied[l.field - 1].clear();
        QStringList cutAtField = m2;   // the texts before the damaged one kept
        for (int k = l.field - 1; k < l.items; ++k)
            cutAtField[k].clear();
        QStringList lastOpen = m2;
        lastOpen[l.items - 1].clear();
        const Damage damages[] = {
            {"a line break inside a text",
             QString(good).replace(field, QStringLiteral("\"m2\r\nv%1\"").arg(l.field)).split("\r\n"), emptied},
            {"a closing quote lost mid-line", {QString(good).replace(field, field.chopped(1))}, cutAtField},
            {"a quote left open at the line's end", {good.chopped(1)}, lastOpen},
            {"a quote inside a text", {QString(good).replace(field, QStringLiteral("\"m2\"v%1\"").arg(l.field))}, emptied},
            {"a quote after a text", {QString(good).replace(field, field + '"')}, emptied},
        };
        for (const Damage& d : damages) {
            writeLines(l.file, QStringList{"3", line(m1)} + d.lines + QStringList{line(m3)});
            const QByteArray before = readAll(jobDir() + "/" + l.file);
            const Read r = l.read(500);
            ASSERT_EQ(r.marks.size(), 3u) << l.label << ": " << d.what;
            EXPECT_EQ(r.marks[0], m1) << l.label << ": " << d.what;
            EXPECT_EQ(r.marks[1], d.asRead) << l.label << ": " << d.what;
            EXPECT_EQ(r.marks[2], m3) << l.label << ": " << d.what;
            EXPECT_EQ(r.places, (std::vector<int>{1, 2, 3})) << l.label << ": " << d.what;
            EXPECT_FALSE(r.report.whole()) << l.label << ": " << d.what;
            const QString message = r.report.message();
            EXPECT_TRUE(message.contains("01+F2")) << l.label << ": " << d.what << " " << message.toStdString();
            EXPECT_FALSE(message.contains("01+F1 ") || message.contains("01+F3")) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QStringLiteral("読めたデータで開きます。"))) << message.toStdString();

            // written back unchanged: the file as it was; nothing is lost
            EXPECT_TRUE(l.lost(r.marks, 500).isEmpty()) << l.label << ": " << d.what;
            ASSERT_TRUE(l.write(r.marks, 500)) << l.label << ": " << d.what;
            EXPECT_EQ(readAll(jobDir() + "/" + l.file), before) << l.label << ": " << d.what;

            // mark 2 entered again: its new line, the others' lines as they were, nothing lost
            std::vector<QStringList> entered = r.marks;
            entered[1] = m2;
            writeBytes(l.file, before);
            EXPECT_TRUE(l.lost(entered, 500).isEmpty()) << l.label << ": " << d.what;
            ASSERT_TRUE(l.write(entered, 500));
            EXPECT_EQ(readAll(jobDir() + "/" + l.file),
                      ("3\r\n" + line(m1) + "\r\n" + line(m2) + "\r\n" + line(m3) + "\r\n").toLatin1())
                << l.label << ": " << d.what;

            // mark 2 dropped from the list: what is lost is named
            writeBytes(l.file, before);
            EXPECT_EQ(l.lost({r.marks[0], r.marks[2]}, 500), QStringList{"01+F2"}) << l.label << ": " << d.what;
        }
    }
}

TEST_F(JobFolderTest, FootingListDamageNamesTheMarkAndTheField)
{
    for (const ListCase& l : footingLists()) {
        const QStringList m1 = values(1, l.items);
        QString broken = line(m1);
        broken.replace(QStringLiteral("\"m1v%1\"").arg(l.field), QStringLiteral("\"m1\r\nv%1\"").arg(l.field));
        writeLines(l.file, {"1", broken});
        const QString message = l.read(500).report.message();
        EXPECT_TRUE(message.contains(QStringLiteral("符号 01+F1 の") + l.fieldName + QStringLiteral("が読めません。")))
            << l.label << " " << message.toStdString();
        EXPECT_TRUE(message.startsWith(QString(l.label == QString("DKSlist") ? "独立基礎リスト" : "布基礎リスト") + " " +
                                       l.file))
            << message.toStdString();

        // a mark whose name does not read is named by its place, and lost on a write
        QString nameless = line(values(2, l.items));
        nameless.replace("\"01+F2\"", "\"01+F2");
        writeLines(l.file, {"2", line(m1), nameless.left(4)});
        const Read r = l.read(500);
        ASSERT_EQ(r.marks.size(), 1u) << l.label;
        EXPECT_TRUE(r.report.message().contains(QStringLiteral("2 番目の符号の符号が読めません。")))
            << r.report.message().toStdString();
        EXPECT_EQ(l.lost(r.marks, 500), QStringList{QStringLiteral("2 番目の符号")}) << l.label;
    }
}

TEST_F(JobFolderTest, FootingListCountLinesOnlyCheckTheMarks)
{
    for (const ListCase& l : footingLists()) {
        const std::vector<QStringList> three{values(1, l.items), values(2, l.items), values(3, l.items)};
        struct Count {
            const char* line;
            bool countDamaged, cut, whole;
        } counts[] = {
            {"3", false, false, true}, {"x", true, false, false},  {"", true, false, false},
            {"-1", true, false, false}, {"1", false, false, false}, {"3.5", true, false, false},
            {"9", false, true, false},
        };
        for (const Count& c : counts) {
            writeLines(l.file, {c.line, line(three[0]), line(three[1]), line(three[2])});
            const Read r = l.read(500);
            EXPECT_EQ(r.marks, three) << l.label << " count " << c.line;
            EXPECT_EQ(r.report.countDamaged, c.countDamaged) << l.label << " count " << c.line;
            EXPECT_EQ(r.report.cut, c.cut) << l.label << " count " << c.line;
            EXPECT_EQ(r.report.whole(), c.whole) << l.label << " count " << c.line;
            // every mark was read: the write loses nothing and mends the count
            EXPECT_TRUE(l.lost(r.marks, 500).isEmpty()) << l.label << " count " << c.line;
            ASSERT_TRUE(l.write(r.marks, 500));
            EXPECT_TRUE(readAll(jobDir() + "/" + l.file).startsWith("3\r\n" + line(three[0]).toLatin1() + "\r\n"))
                << l.label << " count " << c.line;
        }
    }
}

TEST_F(JobFolderTest, FootingListMarksPastTheLimitAreNamedAndNeverWrittenOverUnasked)
{
    for (const ListCase& l : footingLists()) {
        writeLines(l.file, {"3", line(values(1, l.items)), line(values(2, l.items)), line(values(3, l.items))});
        const Read r = l.read(2);
        EXPECT_EQ(r.marks, (std::vector<QStringList>{values(1, l.items), values(2, l.items)})) << l.label;
        EXPECT_EQ(r.unread, QStringList{"01+F3"}) << l.label;
        EXPECT_TRUE(r.report.message().contains("01+F3")) << r.report.message().toStdString();
        EXPECT_EQ(r.report.mayRewrite(), MayRewrite::AskFirst) << l.label;
        EXPECT_EQ(l.lost(r.marks, 2), QStringList{"01+F3"}) << l.label;
    }
}

// Two marks of one name, one damaged: the damaged one's line goes back to itself only.
TEST_F(JobFolderTest, FootingListKeptLinesGoBackToTheirOwnMarks)
{
    for (const ListCase& l : footingLists()) {
        const QStringList m1 = values(1, l.items);
        QString broken = line(m1);
        broken.replace(QStringLiteral("\"m1v%1\"").arg(l.field), QStringLiteral("\"m1\r\nv%1\"").arg(l.field));
        QStringList emptied = m1;
        emptied[l.field - 1].clear();

        // the first whole, the second damaged: a gathering takes the first; the second is lost
        writeLines(l.file, QStringList{"2", line(emptied)} + broken.split("\r\n"));
        Read r = l.read(500);
        ASSERT_EQ(r.marks.size(), 2u);
        EXPECT_EQ(r.marks[0], r.marks[1]);
        EXPECT_EQ(l.lost({r.marks[0]}, 500), QStringList{"01+F1"}) << l.label;
        ASSERT_TRUE(l.write({r.marks[0]}, 500));
        EXPECT_EQ(readAll(jobDir() + "/" + l.file), ("1\r\n" + line(emptied) + "\r\n").toLatin1()) << l.label;

        // the first damaged, the second whole: the first's lines go back to it
        writeLines(l.file, QStringList{"2"} + broken.split("\r\n") + QStringList{line(emptied)});
        r = l.read(500);
        ASSERT_EQ(r.marks.size(), 2u);
        EXPECT_TRUE(l.lost({r.marks[0]}, 500).isEmpty()) << l.label;
        ASSERT_TRUE(l.write({r.marks[0]}, 500));
        EXPECT_EQ(readAll(jobDir() + "/" + l.file), ("1\r\n" + broken + "\r\n").toLatin1()) << l.label;
    }
}

// Lines edited by hand that Input # reads as the writer's: blanks around the texts, plain values.
TEST_F(JobFolderTest, FootingListMarksEditedByHandReadWhole)
{
    for (const ListCase& l : footingLists()) {
        const QStringList m1 = values(1, l.items);
        QStringList spaced, plain;
        for (const QString& t : m1) {
            spaced << " \"" + t + "\" ";
            plain << t;
        }
        writeLines(l.file, {"2", spaced.join(','), plain.join(',')});
        const Read r = l.read(500);
        EXPECT_EQ(r.marks, (std::vector<QStringList>{m1, m1})) << l.label;
        EXPECT_TRUE(r.report.whole()) << l.label << " " << r.report.message().toStdString();
    }
}

// A file whose count line is missing: its first line is the first mark, read with the others, and
// a write puts the count line back in front of them.
TEST_F(JobFolderTest, FootingListWithoutItsCountLineReadsItsFirstMark)
{
    for (const ListCase& l : footingLists()) {
        const std::vector<QStringList> two{values(1, l.items), values(2, l.items)};
        writeLines(l.file, {line(two[0]), line(two[1])});
        const Read r = l.read(500);
        EXPECT_EQ(r.marks, two) << l.label;
        EXPECT_EQ(r.places, (std::vector<int>{1, 2})) << l.label;
        EXPECT_TRUE(r.report.countDamaged) << l.label;
        EXPECT_TRUE(l.lost(r.marks, 500).isEmpty()) << l.label;
        ASSERT_TRUE(l.write(r.marks, 500));
        EXPECT_EQ(readAll(jobDir() + "/" + l.file), ("2\r\n" + line(two[0]) + "\r\n" + line(two[1]) + "\r\n").toLatin1())
            << l.label;
    }
}

// Two damaged marks side by side, the first left open at its line's end, the second broken by a
// line break inside a text: neither takes the other's lines nor the next mark's, and a write
// puts all of them back as they were.
TEST_F(JobFolderTest, FootingListNeighbouringDamagesKeepToTheirOwnLines)
{
    for (const ListCase& l : footingLists()) {
        const QStringList m1 = values(1, l.items), m2 = values(2, l.items), m3 = values(3, l.items);
        QString second = line(m2);
        second.replace(QStringLiteral("\"m2v%1\"").arg(l.field), QStringLiteral("\"m2\r\nv%1\"").arg(l.field));
        writeLines(l.file, QStringList{"3", line(m1).chopped(1)} + second.split("\r\n") + QStringList{line(m3)});
        const QByteArray before = readAll(jobDir() + "/" + l.file);
        const Read r = l.read(500);
        ASSERT_EQ(r.marks.size(), 3u) << l.label;
        QStringList first = m1, middle = m2;
        first[l.items - 1].clear();
        middle[l.field - 1].clear();
        EXPECT_EQ(r.marks[0], first) << l.label;
        EXPECT_EQ(r.marks[1], middle) << l.label;
        EXPECT_EQ(r.marks[2], m3) << l.label;
        EXPECT_TRUE(r.kept[2].isEmpty()) << l.label;
        EXPECT_TRUE(l.lost(r.marks, 500).isEmpty()) << l.label;
        ASSERT_TRUE(l.write(r.marks, 500));
        EXPECT_EQ(readAll(jobDir() + "/" + l.file), before) << l.label;
    }
}
