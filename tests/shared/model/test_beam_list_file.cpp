#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/job_context.h"

#include "test_job_fixture.h"
#include "support/list_read_case.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// A line of n quoted texts "p1" .. "pn", some replaced.
QString textLine(const QString& prefix, int n, const QMap<int, QString>& set = {})
{
    QStringList items;
    for (int k = 1; k <= n; ++k)
        items << '"' + set.value(k, prefix + QString::number(k)) + '"';
    return items.join(',');
}

// A mark of the four-line layout: stirrups b1 .. b13, line 4 with the joint stirrup diameter
// and anchorage given.
QStringList fourLines(const QString& name, const QString& type, const QString& rkStrpKei = "4",
                      const QString& ankL = "1000", const QString& spare1 = "")
{
    return {textLine("a", 15, {{1, name}, {3, type}}), textLine("b", 13), textLine("c", 11),
            QString("\"%1\",7,\"d3\",\"d4\",\"%2\",\"d6\",\"%3\",\"d8\",\"d9\"").arg(spare1, rkStrpKei, ankL)};
}

QStringList threeLines(const QString& name, const QString& type = "全断") { return fourLines(name, type).mid(0, 3); }

BeamMarkRecord sample(const QString& name)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = "300";
    m.DanmenType = "始端中央終端";
    m.UpLhon = "3+2";
    m.UpLkei = "22D19";
    m.UpMhon = "4";
    m.UpMkei = "22";
    m.LstrpType = "4Urbｽﾀﾗｯﾌﾟ";
    m.LstrpKei = "10+13";
    m.LstrpKan = "150";
    m.GLCL = "+1500";
    m.Mheigt = "800";
    m.RkStrpAnkL = "L2";
    return m;
}

} // namespace

TEST_F(JobFolderTest, BemListReadTakesEachMarkWithTheReadingRules)
{
    struct Case {
        const char* label;
        QStringList mark;
        std::function<void(const BeamMarkRecord&)> check;
    } cases[] = {
        {"older section type renamed", fourLines("G1", "内端中央外端"),
         [](const BeamMarkRecord& m) {
             EXPECT_EQ(m.DanmenType, "始端中央終端");
             EXPECT_EQ(m.RstrpKei, "b6");
         }},
        {"両端中央 right stirrups from the left", fourLines("G1", "両端中央"),
         [](const BeamMarkRecord& m) {
             EXPECT_EQ(m.LstrpKei, "b4");
             EXPECT_EQ(m.RstrpKei, "b4");
             EXPECT_EQ(m.LstrpKan, "b7");
             EXPECT_EQ(m.RstrpKan, "b7");
             EXPECT_EQ(m.RstrpType, "b3");
         }},
        {"anchorage in mm divided", fourLines("G1", "全断", "20", "700"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "35"); }},
        {"halves to even before dividing", fourLines("G1", "全断", "2.5", "101"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "50"); }},
        {"a quotient over 100 stays", fourLines("G1", "全断", "4", "1000"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1000"); }},
        {"100 stays", fourLines("G1", "全断", "4", "100"), [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "100"); }},
        {"diameter 0 keeps the length", fourLines("G1", "全断", "0", "1000"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1000"); }},
        {"diameter rounding to 0 keeps the length", fourLines("G1", "全断", "0.4", "1000"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1000"); }},
        {"35d and L2 stay", fourLines("G1", "全断", "10", "35d"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "35d"); }},
        {"L2 stays", fourLines("G1", "全断", "10", "L2"), [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "L2"); }},
        {"a length no entry writes stays", fourLines("G1", "全断", "10", "1e3"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1e3"); }},
        {"a length no entry writes stays, without a diameter", fourLines("G1", "全断", "", "1e3"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1e3"); }},
        {"a length of 100 in a form no entry writes stays", fourLines("G1", "全断", "10", "1e2"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "1e2"); }},
        {"a length beyond what a field holds stays", fourLines("G1", "全断", "10", "99999999999"),
         [](const BeamMarkRecord& m) { EXPECT_EQ(m.RkStrpAnkL, "99999999999"); }},
        {"line 4 beginning with a number", fourLines("G1", "全断", "4", "40", "0"),
         [](const BeamMarkRecord& m) {
             EXPECT_EQ(m.SpareText1, "0");
             EXPECT_EQ(m.RkSkHon, "d4");
         }},
    };
    for (const Case& c : cases) {
        writeLines("BEMlist02.d8e", QStringList{"1"} + c.mark);
        const BemListRead r = BemList_Read(2);
        SCOPED_TRACE(c.label);
        ASSERT_EQ(r.marks.size(), 1u);
        EXPECT_TRUE(r.whole());
        EXPECT_FALSE(r.olderLayout);
        const BeamMarkRecord& m = r.marks[0];
        EXPECT_EQ(m.MarkName, "G1");
        EXPECT_EQ(m.DnRkei, "a15");
        EXPECT_EQ(m.HBtomeKan, "b13");
        EXPECT_EQ(m.GLCL, "c1");
        EXPECT_EQ(m.Mheigt, "c8");
        EXPECT_EQ(m.Guri, "c11");
        EXPECT_EQ(m.SpareInt, 7);
        EXPECT_EQ(m.SpareText9, "d9");
        c.check(m);
    }
}

// The older layout is told by the shape of the lines, whatever the next mark is called and under
// a count line of no marks or no count too.
TEST_F(JobFolderTest, BemListReadsTheOlderThreeLineLayout)
{
    const struct {
        const char* label;
        QStringList marks;
        int count;
    } cases[] = {
        {"two marks", threeLines("G1", "内端中央外端") + threeLines("G2", "両端中央"), 2},
        {"one mark, no line after it", threeLines("G1", "内端中央外端"), 1},
        {"next name beginning with a digit", threeLines("G1", "内端中央外端") + threeLines("2G1", "両端中央"), 2},
        {"next name empty", threeLines("G1", "内端中央外端") + threeLines("", "両端中央"), 2},
        {"next name a number", threeLines("G1", "内端中央外端") + threeLines("0", "両端中央"), 2},
        {"a blank line at the file's end", threeLines("G1", "内端中央外端") + QStringList{""}, 1},
    };
    for (const auto& c : cases)
        for (const QString& count : {QString::number(c.count), QStringLiteral("0"), QStringLiteral("x")}) {
            SCOPED_TRACE(c.label + std::string(", count ") + count.toStdString());
            writeLines("BEMlist01.d8e", QStringList{count} + c.marks);
            const BemListRead r = BemList_Read(1);
            EXPECT_TRUE(r.olderLayout);
            EXPECT_EQ(r.whole(), count == QString::number(c.count)) << r.message("BEMlist01.d8e").toStdString();
            EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);   // written in the newer layout
            ASSERT_EQ(int(r.marks.size()), c.count);
            EXPECT_EQ(r.marks[0].MarkName, "G1");
            EXPECT_EQ(r.marks[0].DanmenType, "始端中央終端");   // renamed in this layout too
            EXPECT_EQ(r.marks[0].Guri, "c11");
            EXPECT_EQ(r.marks[0].SpareText1, "");
            EXPECT_EQ(r.marks[0].SpareInt, 0);
            EXPECT_EQ(r.marks[0].RkStrpAnkL, "");
            if (c.count == 2) {
                EXPECT_EQ(r.marks[1].MarkName, c.marks[3].section(',', 0, 0).remove('"'));
                EXPECT_EQ(r.marks[1].RstrpKei, "b4");
                EXPECT_EQ(r.marks[1].RstrpKan, "b7");
            }
            std::vector<BeamMarkRecord> marks = r.marks;
            ASSERT_TRUE(BemList_Write(1, marks, r.kept).ok());
            const BemListRead back = BemList_Read(1);
            EXPECT_FALSE(back.olderLayout);
            EXPECT_EQ(back.marks, r.marks);
        }
}

// A text cut by a line break in a mark of the older layout damages that mark alone: the layout is
// still told from the first mark's lines as they are read, and the other marks read as they stand;
// the file is kept as it is.
TEST_F(JobFolderTest, BemListOlderLayoutWithALineBreakInAText)
{
    for (int broken : {0, 1, 2}) {
        for (bool firstLine : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "mark " << broken + 1 << (firstLine ? ", line 1" : ", line 2"));
            QStringList marks[3] = {threeLines("G1", "両端中央"), threeLines("G2", "両端中央"),
                                    threeLines("G3", "両端中央")};
            QString& line = marks[broken][firstLine ? 0 : 1];
            line.replace(firstLine ? "\"a2\"" : "\"b5\"", firstLine ? "\"a\r\n2\"" : "\"b\r\n5\"");
            writeLines("BEMlist01.d8e", QStringList{"3"} + marks[0] + marks[1] + marks[2]);
            const BemListRead r = BemList_Read(1);
            EXPECT_TRUE(r.olderLayout);
            EXPECT_FALSE(r.cut);
            EXPECT_FALSE(r.extra);
            EXPECT_EQ(r.damaged, QList<int>{broken + 1}) << r.message("BEMlist01.d8e").toStdString();
            // a write gives the newer layout, where the damaged mark's lines as the file holds
            // them would not read as they did: the file is not written over, and the message says so
            EXPECT_EQ(r.mayRewrite(), MayRewrite::No);
            EXPECT_TRUE(r.message("BEMlist01.d8e").contains(QStringLiteral("古い形式"))) << r.message("BEMlist01.d8e").toStdString();
            ASSERT_EQ(r.marks.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(r.marks[size_t(k)].MarkName, QStringLiteral("G%1").arg(k + 1));
                if (k == broken)
                    continue;
                EXPECT_EQ(r.marks[size_t(k)].PlanWidth, "a2") << k;
                EXPECT_EQ(r.marks[size_t(k)].MstrpKan, "b8") << k;
                EXPECT_EQ(r.marks[size_t(k)].Guri, "c11") << k;
            }
        }
    }
}

// One line of a mark of the older layout with a value too few, one too many, only nine values
// (as many as a newer mark's fourth line) or missing (0): that mark alone is damaged, the layout
// still the older, the other marks read as they stand and nothing told cut.
TEST_F(JobFolderTest, BemListOlderLayoutWithOneLineOfOtherValuesDamagesThatMarkAlone)
{
    for (int damaged : {0, 1, 2})
        for (int at : {0, 1, 2})
            for (int values : {-1, 1, 9, 0}) {
                if (values == 0 && (at == 0 || damaged == 2))
                    continue;   // a mark with no first line, or the last one short: no other mark to keep
                SCOPED_TRACE(::testing::Message() << "mark " << damaged + 1 << ", line " << at + 1 << ", values "
                                                  << values);
                QStringList marks[3] = {threeLines("G1", "両端中央"), threeLines("G2", "両端中央"),
                                        threeLines("G3", "両端中央")};
                QStringList items = marks[damaged][at].split(',');
                if (values == 9 || values == 0)
                    items = items.mid(0, values);
                else if (values < 0)
                    items.removeLast();
                else
                    items << "\"x\"";
                marks[damaged][at] = items.join(',');
                if (values == 0)
                    marks[damaged].removeAt(at);
                if (at == 0 && items.size() == 9 && damaged == 0)
                    continue;   // a first mark whose first line is a newer mark's fourth: no layout to tell
                writeLines("BEMlist01.d8e", QStringList{"3"} + marks[0] + marks[1] + marks[2]);
                const BemListRead r = BemList_Read(1);
                EXPECT_TRUE(r.olderLayout);
                EXPECT_FALSE(r.cut);
                EXPECT_EQ(r.damaged, QList<int>{damaged + 1}) << r.message("BEMlist01.d8e").toStdString();
                ASSERT_EQ(r.marks.size(), 3u);
                for (int k = 0; k < 3; ++k) {
                    if (k != damaged || at != 0) {
                        EXPECT_EQ(r.marks[size_t(k)].MarkName, QStringLiteral("G%1").arg(k + 1)) << k;
                    }
                }
            }
}

TEST_F(JobFolderTest, BemListWrittenReadsBackAsTheSameBytes)
{
    std::vector<BeamMarkRecord> marks{sample("FG1"), sample("G1"), sample("ｂ２")};
    marks[1].SpareText8 = "kept";
    marks[1].SpareInt = -3;
    ASSERT_TRUE(BemList_Write(3, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    const QByteArray first = readAll(jobDir() + "/BEMlist03.d8e");
    const BemListRead r = BemList_Read(3);
    ASSERT_TRUE(r.whole());
    EXPECT_EQ(r.marks, marks);
    std::vector<BeamMarkRecord> again = r.marks;
    ASSERT_TRUE(BemList_Write(3, again, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/BEMlist03.d8e"), first);
}

TEST_F(JobFolderTest, BemListFileLayout)
{
    BeamMarkRecord m;
    m.MarkName = "G1";
    m.PlanWidth = "300";
    m.DanmenType = "全断";
    m.MstrpKei = "10";
    m.MstrpKan = "200";
    m.LstrpKei = "13";   // the write makes the ends the middle
    std::vector<BeamMarkRecord> marks{m};
    ASSERT_TRUE(BemList_Write(4, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    EXPECT_EQ(jobContext().FloorNo, "04");
    EXPECT_EQ(marks[0].LstrpKei, "10");
    EXPECT_EQ(marks[0].RstrpKan, "200");
    const QString e = "\"\"";
    auto empties = [&](int n) { return QStringList(n, e).join(','); };
    const QString expected = "1\r\n"
                             "\"G1\",\"300\",\"全断\"," + empties(12) + "\r\n"
                             + empties(3) + ",\"10\",\"10\",\"10\",\"200\",\"200\",\"200\"," + empties(4) + "\r\n"
                             + empties(11) + "\r\n"
                             + "\"\",0," + empties(7) + "\r\n";
    EXPECT_EQ(vb::fromCp932(readAll(jobDir() + "/BEMlist04.d8e")), expected);

    std::vector<BeamMarkRecord> none;
    ASSERT_TRUE(BemList_Write(5, none, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/BEMlist05.d8e"), "0\r\n");
    const BemListRead empty = BemList_Read(5);
    EXPECT_TRUE(empty.found);
    EXPECT_TRUE(empty.whole());
    EXPECT_TRUE(empty.marks.empty());
    const BemListRead missing = BemList_Read(6);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.marks.empty());
    EXPECT_EQ(missing.message("BEMlist06.d8e"), "");
}

// A cut or damaged file gives what could be read and says what could not.
TEST_F(JobFolderTest, BemListDamagedFileReadsWhatItCan)
{
    const QStringList g1 = fourLines("G1", "全断"), g2 = fourLines("G2", "全断");
    QStringList shortLine = g2;
    shortLine[1] = textLine("b", 12);
    const testsupport::ListReadCase cases[] = {
        {"cut inside the second mark", QStringList{"2"} + g1 + g2.mid(0, 2), 2, true, false, false, {}},
        {"count claims more marks", QStringList{"3"} + g1 + g2, 2, false, false, false, {}},
        {"count line no number", QStringList{"x"} + g1, 1, false, true, false, {}},
        {"negative count", QStringList{"-2"} + g1, 1, false, true, false, {}},
        {"a line short of a value", QStringList{"2"} + g1 + shortLine, 2, false, false, false, {2}},
        {"marks after the count's", QStringList{"1"} + g1 + g2, 2, false, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeLines("BEMlist07.d8e", c.lines);
        const BemListRead r = BemList_Read(7);
        testsupport::expectListRead(r, c);
        EXPECT_TRUE(r.message("BEMlist07.d8e").contains("BEMlist07.d8e"));
        if (c.marks > 0) {
            EXPECT_EQ(r.marks[0].MarkName, "G1");
        }
        if (c.marks > 1) {
            EXPECT_EQ(r.marks[1].MarkName, "G2");
        }
    }
    // the mark cut short keeps its first two lines
    writeLines("BEMlist07.d8e", QStringList{"2"} + g1 + g2.mid(0, 2));
    const BemListRead r = BemList_Read(7);
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.marks[1].HBtomeKan, "b13");
    EXPECT_EQ(r.marks[1].GLCL, "");
}

// A byte that is no Windows-31J character makes a text the writer would refuse: its line is
// damaged and the text left empty; what was read is written.
TEST_F(JobFolderTest, BemListTextTheWriterWouldRefuseIsDamaged)
{
    QByteArray bytes;
    for (const QString& l : QStringList{"2"} + fourLines("G1", "全断") + fourLines("G2", "全断"))
        bytes += vb::toCp932(l) + "\r\n";
    const qsizetype second = bytes.indexOf("\"b2\"", bytes.indexOf("G2"));
    bytes.replace(second, 4, "\"b\x85\x40\"");
    writeBytes("BEMlist07.d8e", bytes);
    const BemListRead r = BemList_Read(7);
    EXPECT_EQ(r.damaged, QList<int>{2});
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.marks[1].MstrpType, "");
    EXPECT_EQ(r.marks[1].RstrpType, "b3");
    std::vector<BeamMarkRecord> marks = r.marks;
    EXPECT_TRUE(BemList_Write(7, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
}

// One capacity a floor: the reader names what it leaves out, the writer refuses more.
TEST_F(JobFolderTest, BemListHoldsThreeHundredMarksAFloor)
{
    QStringList lines{QString::number(kBemListMaxMarks + 2)};
    for (int i = 1; i <= kBemListMaxMarks + 2; ++i)
        lines << fourLines(QString("G%1").arg(i), "全断");
    writeLines("BEMlist08.d8e", lines);
    const BemListRead r = BemList_Read(8);
    EXPECT_EQ(int(r.marks.size()), kBemListMaxMarks);
    EXPECT_EQ(r.leftOutNames, (QStringList{"G301", "G302"}));
    EXPECT_TRUE(r.message("BEMlist08.d8e").contains("G301、G302"));
    // the capacity is every floor's, not the first floor's
    EXPECT_TRUE(r.message("BEMlist08.d8e").contains("この階の梁リストは300符号までです"));
    EXPECT_FALSE(r.message("BEMlist08.d8e").contains("1階"));

    std::vector<BeamMarkRecord> marks = r.marks;
    marks.push_back(sample("G301"));
    const QByteArray before = readAll(jobDir() + "/BEMlist08.d8e");
    const BemListWriteResult w = BemList_Write(8, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
    EXPECT_EQ(w.status, BemListWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/BEMlist08.d8e"), before);
    EXPECT_TRUE(BemListWrite_Message(w, "BEMlist08.d8e").startsWith("この階の梁リストは300符号までです"));
}

TEST_F(JobFolderTest, BemListRefusesTextsThatWouldNotReadBack)
{
    std::vector<BeamMarkRecord> good{sample("G1")};
    ASSERT_TRUE(BemList_Write(9, good, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    const QByteArray before = readAll(jobDir() + "/BEMlist09.d8e");
    for (const QString& bad : {QString("a\",b"), QString("two\rlines"), QString("€")}) {
        std::vector<BeamMarkRecord> marks{sample("G1"), sample("G2")};
        marks[1].BodyKei = bad;
        const BemListWriteResult w = BemList_Write(9, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
        EXPECT_EQ(w.status, BemListWriteStatus::Unreadable) << bad.toStdString();
        EXPECT_EQ(w.markName, "G2");
        EXPECT_EQ(readAll(jobDir() + "/BEMlist09.d8e"), before);
    }
}

// A reading of a few texts gives those texts of every mark, and tells of the file, as a whole
// reading does.
TEST_F(JobFolderTest, BemListReadOfSomeTextsMatchesTheWholeReading)
{
    QStringList shortLine = fourLines("G2", "全断");
    shortLine[2] = textLine("c", 10);
    QStringList many{QString::number(kBemListMaxMarks + 1)};
    for (int i = 1; i <= kBemListMaxMarks + 1; ++i)
        many << fourLines(QString("G%1").arg(i), i % 2 ? "両端中央" : "内端中央外端", "20", "700", "s");
    const QStringList files[] = {
        QStringList{"2"} + fourLines("G1", "両端中央") + fourLines("G2", "内端中央外端", "20", "700", "0"),
        QStringList{"2"} + threeLines("G1", "内端中央外端") + threeLines("G2", "両端中央"),
        QStringList{"2"} + fourLines("G1", "全断") + shortLine,
        QStringList{"3"} + fourLines("G1", "全断") + fourLines("G2", "全断").mid(0, 2),
        QStringList{"1"} + fourLines("G1", "全断") + fourLines("G2", "全断"),
        QStringList{"x"} + fourLines("G1", "全断"),
        many,
    };
    using M = BeamMarkRecord;
    const std::vector<std::vector<BemText>> asked = {
        {&M::GLCL, &M::Mheigt}, {&M::RstrpKei, &M::RstrpKan, &M::DanmenType}, {&M::SpareText1, &M::SpareText9, &M::RkStrpAnkL}};
    for (size_t f = 0; f < std::size(files); ++f) {
        writeLines("BEMlist09.d8e", files[f]);
        const QByteArray bytes = readAll(jobDir() + "/BEMlist09.d8e");
        const QString path = JobFilePath("BEMlist09.d8e");
        const BemListRead whole = BemList_ReadFile(path);
        for (const std::vector<BemText>& only : asked) {
            SCOPED_TRACE(::testing::Message() << "file " << f << ", texts " << only.size());
            const BemListRead some = BemList_ReadFile(path, only);
            EXPECT_EQ(some.found, whole.found);
            EXPECT_EQ(some.olderLayout, whole.olderLayout);
            EXPECT_EQ(some.claimed, whole.claimed);
            EXPECT_EQ(some.countDamaged, whole.countDamaged);
            EXPECT_EQ(some.damaged, whole.damaged);
            EXPECT_EQ(some.extra, whole.extra);
            EXPECT_EQ(some.leftOutNames, whole.leftOutNames);
            EXPECT_EQ(some.cut, whole.cut);
            // its marks lack the texts not asked for: no write replaces the file from them
            EXPECT_EQ(some.kept.rewrite, MayRewrite::No);
            std::vector<BeamMarkRecord> marks = some.marks;
            EXPECT_EQ(BemList_WriteFile(path, marks, some.kept).status, BemListWriteStatus::NotReadWhole);
            ASSERT_EQ(some.marks.size(), whole.marks.size());
            for (size_t m = 0; m < whole.marks.size(); ++m) {
                EXPECT_EQ(some.marks[m].MarkName, whole.marks[m].MarkName);
                EXPECT_EQ(some.marks[m].SpareInt, whole.marks[m].SpareInt);
                for (BemText t : only)
                    EXPECT_EQ(some.marks[m].*t, whole.marks[m].*t) << m;
            }
        }
        EXPECT_EQ(readAll(jobDir() + "/BEMlist09.d8e"), bytes);
    }
}

TEST_F(JobFolderTest, BemListReadCountsItsDamagedLinesAndLeftOutMarksInItsReport)
{
    QStringList lines{QString::number(kBemListMaxMarks + 2)};
    for (int i = 1; i <= kBemListMaxMarks + 2; ++i)
        lines << fourLines(QString("G%1").arg(i), "全断");
    lines[2] = textLine("b", 12);
    writeLines("BEMlist08.d8e", lines);
    const BemListRead r = BemList_Read(8);
    EXPECT_EQ(r.damaged, QList<int>{1});
    EXPECT_EQ(r.leftOutNames.size(), 2);
    testsupport::expectCountedInReport(r, 1, 2);
}

// A mark of damaged lines that the older layout reads under a count that reads as well as the
// newer one does (a text left open joined into its first line), and not under a count that does
// not: the file saved with its count mended reads as it did, its lines as the file held them.
TEST_F(JobFolderTest, BemListDamagedMarkReadsAlikeUnderItsCountMended)
{
    const QStringList mark{R"("2","2","2","10","10"=,"10","200","200","200","2"")", R"("+2)",
                           R"("G1","300","始端中央終端","4","4","4","4","4","4","4","4","4","4")",
                           R"("2","1","","10","10","10","200","4","4","4","4","4","4","10","10")"};
    for (const char* count : {"x", "", "-1"}) {
        SCOPED_TRACE(count);
        writeLines("BEMlist01.d8e", QStringList{count} + mark);
        const BemListRead first = BemList_Read(1);
        ASSERT_EQ(first.marks.size(), 1u);
        EXPECT_EQ(first.damaged, QList<int>{1});
        std::vector<BeamMarkRecord> marks = first.marks;
        ASSERT_TRUE(BemList_Write(1, marks, first.kept).ok());
        EXPECT_EQ(jobFileLines("BEMlist01.d8e"), QStringList{"1"} + mark);
        const BemListRead back = BemList_Read(1);
        EXPECT_EQ(back.olderLayout, first.olderLayout);
        EXPECT_EQ(back.marks, first.marks);
    }
}
