// "Doorlist.d8e": written and read back byte for byte, a damaged or cut file read as far as it
// goes and said so, and texts that would not read back refused before the file is touched.
#include "../test_job_fixture.h"

#include "shared/model/jobfiles/door_list_file.h"
#include "support/list_harm.h"
#include "support/list_read_case.h"

namespace qrt95 {
namespace {

class DoorListFile : public testing::JobFolderTest {
protected:
    QByteArray file() const { return readAll(jobDir() + "/Doorlist.d8e"); }
};

DoorMark sample(int n)
{
    DoorMark m;
    m.Symbol = "AW";
    m.Number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    m.OpeningType = "2";
    m.Places = int16_t(n * 3);
    m.SymbolKey = "486587";
    m.NumberKey = "484849";
    m.WallKey = "0187001.1200";
    m.maxW = "600+300";
    m.hR = "0";
    m.LVhon = "2.5";
    m.BYRD3kei = "13";
    m.BYLD3hon = "建";
    return m;
}

TEST_F(DoorListFile, WrittenLinesAndTheirRewriteAreTheSame)
{
    ASSERT_TRUE(DoorList_Write({sample(1), sample(2)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    const QByteArray first = file();
    const QList<QByteArray> lines = first.split('\n');
    ASSERT_EQ(lines.size(), 6);   // count, A and B twice, the last line break
    EXPECT_EQ(lines[0], "2\r");
    EXPECT_TRUE(lines[1].startsWith("\"AW\",\"001\",\"2\",3,\"486587\",\"484849\",\"0187001.1200\",\"600+300\",\"\",\"0\",")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(',') + 1, 37);
    EXPECT_EQ(lines[2].count(',') + 1, 16);

    const DoorListRead r = DoorList_Read();
    EXPECT_TRUE(r.whole()) << r.message().toStdString();
    EXPECT_EQ(r.marks, (std::vector<DoorMark>{sample(1), sample(2)}));
    ASSERT_TRUE(DoorList_Write(r.marks, r.kept).ok());
    EXPECT_EQ(file(), first);
}

TEST_F(DoorListFile, DamagedOrCutFileOpensWithWhatCouldBeRead)
{
    ASSERT_TRUE(DoorList_Write({sample(1), sample(2)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    const QList<QByteArray> lines = file().split('\n');
    // entry 2 cut after its line A, a count of 3; entry 1 with "x" for Places
    QByteArray damaged = "3\r\n" + QByteArray(lines[1]).replace(",3,", ",x,") + "\n" + lines[2] + "\n" + lines[3] + "\n";
    writeBytes("Doorlist.d8e", damaged);
    const DoorListRead r = DoorList_Read();
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_TRUE(r.cut);
    EXPECT_EQ(r.damaged, QList<int>{1});
    EXPECT_EQ(r.marks[0].Places, 0);
    EXPECT_EQ(r.marks[0].maxW, "600+300");
    EXPECT_EQ(r.marks[1].maxW, "600+300");
    EXPECT_TRUE(r.marks[1].BYRD3kei.isEmpty());
    EXPECT_TRUE(r.message().contains("途中で切れています")) << r.message().toStdString();
    EXPECT_TRUE(r.message().endsWith("読めたデータで開きます。"));

    writeBytes("Doorlist.d8e", "abc\r\n");
    EXPECT_TRUE(DoorList_Read().countDamaged);
    QFile::remove(jobDir() + "/Doorlist.d8e");
    const DoorListRead none = DoorList_Read();
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.whole());
}

TEST_F(DoorListFile, EntriesPastTheLimitAreCounted)
{
    ASSERT_TRUE(DoorList_Write({sample(1), sample(2), sample(3)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    const DoorListRead r = DoorList_Read(2);
    EXPECT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.leftOut(), 1);
    EXPECT_EQ(r.leftOutNames, QStringList{r.leftOutNames.value(0)});
    EXPECT_FALSE(r.leftOutNames.value(0).isEmpty());
    EXPECT_TRUE(r.message().contains("次の1符号は読んでいません：" + r.leftOutNames.value(0))) << r.message().toStdString();
    EXPECT_EQ(r.mayRewrite(), MayRewrite::No);
    EXPECT_EQ(DoorList_Write(r.marks, r.kept).status, DoorListWriteStatus::NotReadWhole);
}

TEST_F(DoorListFile, NothingIsWrittenThatWouldNotReadBack)
{
    ASSERT_TRUE(DoorList_Write({sample(1)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    const QByteArray kept = file();
    DoorMark foreign = sample(2);
    foreign.maxH = QString::fromUtf8("12é");   // no Windows-31J character
    DoorMark lineBreak = sample(2);
    lineBreak.WallKey = "01\r87";
    for (const DoorMark& bad : {foreign, lineBreak}) {
        const DoorListWriteResult w = DoorList_Write({sample(1), bad}, qrt95::ListKept<qrt95::DoorMark>::afresh());
        EXPECT_EQ(w.status, DoorListWriteStatus::Unreadable);
        EXPECT_EQ(w.mark, 2);
        EXPECT_TRUE(w.message().contains("書き換えていません"));
        EXPECT_EQ(file(), kept);
    }
    EXPECT_EQ(DoorList_Write(std::vector<DoorMark>(size_t(kMaxDoorListMarks) + 1, sample(1)), qrt95::ListKept<qrt95::DoorMark>::afresh()).status,
              DoorListWriteStatus::TooMany);
    EXPECT_EQ(file(), kept);
}

TEST_F(DoorListFile, DamagedAndLeftOutEntriesAreCountedInTheReport)
{
    ASSERT_TRUE(DoorList_Write({sample(1), sample(2), sample(3)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    QByteArray bytes = file();
    bytes.replace(bytes.indexOf(",3,"), 3, ",x,");
    writeBytes("Doorlist.d8e", bytes);
    const DoorListRead r = DoorList_Read(2);
    EXPECT_EQ(r.damaged, QList<int>{1});
    testsupport::expectCountedInReport(r, 1, 1);
}

// A lone CR within an empty text in the middle of an entry's line A: that entry alone is
// damaged, the next entry (one without a symbol) reads as it stood, the count of entries stays,
// and a save with no edit leaves the file as it was.
TEST_F(DoorListFile, ALoneCrWithinAnEmptyTextDamagesItsEntryOnly)
{
    DoorMark first;
    first.Symbol = "992";
    ASSERT_TRUE(DoorList_Write({first, DoorMark()}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    QList<QByteArray> lines = file().split('\n');
    // line B of the first entry beginning as a line A does (a symbol, then a number of places)
    lines[2] = "\"AW\",\"\",\"\",\"0\"" + QByteArray(",\"\"").repeated(12) + "\r";
    writeBytes("Doorlist.d8e", lines.join('\n'));
    const DoorListRead valid = DoorList_Read();
    ASSERT_TRUE(valid.whole()) << valid.message().toStdString();
    // value 21 of line A's 37: "" -> "<CR>"
    qsizetype at = -1;
    for (int k = 0; k < 20; ++k)
        at = lines[1].indexOf(',', at + 1);
    ASSERT_EQ(lines[1].mid(at, 4), ",\"\",");
    lines[1].insert(at + 2, '\r');
    const QByteArray damaged = lines.join('\n');
    writeBytes("Doorlist.d8e", damaged);
    const DoorListRead r = DoorList_Read();
    ASSERT_EQ(r.marks.size(), 2u) << r.message().toStdString();
    EXPECT_EQ(r.marks[0].Symbol, "992");
    EXPECT_EQ(r.marks[1], valid.marks[1]);
    EXPECT_FALSE(r.cut) << r.message().toStdString();
    EXPECT_EQ(r.damaged, QList<int>{1});
    EXPECT_TRUE(DoorList_Write(r.marks, r.kept).ok());
    EXPECT_EQ(file(), damaged);
}

// An opening is named by its symbol and number together: the second of three entries damaged on
// its line A, the reading's message names it "AW002" where both read, and by its place where the
// damage leaves either unread or nothing shows which value is out of place (never by half its
// name); a save with no edit leaves the file as it was.
TEST_F(DoorListFile, ADamagedEntryIsNamedByItsWholeNameOrByItsPlace)
{
    using testsupport::Harm;
    ASSERT_TRUE(DoorList_Write({sample(1), sample(2), sample(3)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    const QList<QByteArray> lines = file().split('\n');
    const QString byName = QStringLiteral("符号「AW002」"), byPlace = QStringLiteral(" 2 番目の符号");
    const struct {
        Harm harm;
        qsizetype value;   // of line A
        QString named;
    } cases[] = {
        {Harm::ValueTooMany, 0, byPlace},      // nothing shows which value is out of place
        {Harm::ValueTooFew, 1, byPlace},
        {Harm::ValueTooMany, 36, byPlace},
        {Harm::BreakInText, 0, byPlace},       // the symbol not read ("A" CR LF "W")
        {Harm::QuoteAdded, 1, byPlace},        // the number not read, the symbol alone no name
        {Harm::QuoteAdded, 0, byPlace},
        {Harm::QuoteAdded, 7, byName},         // both read
        {Harm::BreakInText, 7, byName},
        {Harm::CloseLostMidLine, 7, byName},
    };
    for (const auto& c : cases) {
        QList<QByteArray> d = lines;
        QByteArray a = lines[3];
        a.chop(1);   // its CR
        d[3] = testsupport::harmed(a.split(','), c.harm, c.value) + '\r';
        SCOPED_TRACE(d[3].toStdString());
        const QByteArray damaged = d.join('\n');
        writeBytes("Doorlist.d8e", damaged);
        const DoorListRead r = DoorList_Read();
        ASSERT_EQ(r.marks.size(), 3u) << r.message().toStdString();
        EXPECT_EQ(r.damaged, QList<int>{2}) << r.message().toStdString();
        EXPECT_TRUE(r.message().contains(QStringLiteral("Doorlist.d8e の") + c.named)) << r.message().toStdString();
        EXPECT_FALSE(r.message().contains(QStringLiteral("「AW」")) || r.message().contains(QStringLiteral("「002」")))
            << r.message().toStdString();
        EXPECT_EQ(r.marks[0], sample(1));
        EXPECT_EQ(r.marks[2], sample(3));
        EXPECT_TRUE(DoorList_Write(r.marks, r.kept).ok());
        EXPECT_EQ(file(), damaged);
    }
}

} // namespace
} // namespace qrt95
