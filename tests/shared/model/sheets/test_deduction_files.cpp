// The deduction files between the calculations: names, grouping of identical rows, the line of a
// group, and what is written reads back.
#include "../test_job_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/state/run_state.h"

#include <QDir>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// The 26 sub-base values of a deduction line.
QString zeros(int n)
{
    // join puts commas only between the values, so 26 zeros hold 25 commas and n = 0 gives an
    // empty string. The text in front of them has to bring its own comma.
    QStringList z;
    for (int k = 0; k < n; ++k)
        z << QStringLiteral("0");
    return z.join(',');
}

// The number is padded to two digits, so 3 becomes 03 and 0 becomes 00, while 12 and 26 stand as
// they are.
TEST(DeductionFiles, NamesByStemAndNumber)
{
    const struct {
        DeductionFile file;
        int nn;
        const char* name;
    } cases[] = {
        {DeductionFile::ColmMBem, 3, "COLM_M_BEM03.d8e"}, {DeductionFile::BeamMSlb, 0, "BEAM_M_SLB00.d8e"},
        {DeductionFile::BeamMWal, 12, "BEAM_M_WAL12.d8e"}, {DeductionFile::ColmMWal, 26, "COLM_M_WAL26.d8e"},
        {DeductionFile::StepDm, 1, "STEP_DM01.d8e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeductionFile_Name(c.file, c.nn), QString::fromUtf8(c.name));
}

// The same with and without the index of the groups.
TEST(DeductionFiles, IdenticalRowsBecomeOneGroupInOrderOfFirstAppearance)
{
    // Both overloads run through the same steps and must leave equal groups. The vector and its
    // index are created anew for each pass, so nothing is carried from one to the other.
    for (const bool indexed : {false, true}) {
        QVector<DeductionLine> groups;
        DeductionLineIndex index;
        // most is the limit on the number of groups and is given on each call, so the steps below
        // can tighten it to 3 and widen it again on the same vector.
        const auto add = [&](const QString& name, const QString& formula, int most) {
            return indexed ? DeductionLines_Add(groups, index, name, formula, most)
                           : DeductionLines_Add(groups, name, formula, most);
        };
        const QString g1 = QStringLiteral("1階 梁の小口差引(G1)"), g2 = QStringLiteral("1階 梁の小口差引(G2)");
        // Three rows of g1 and one of g2 give the counts 3 and 1. g2 keeps second place although
        // g1 comes again after it.
        for (const QString& name : {g1, g2, g1, g1})
            ASSERT_TRUE(add(name, QStringLiteral("-1*0.30*0.60"), 128));
        // A name already present with another formula opens a third group: rows are identical only
        // when both name and formula agree.
        ASSERT_TRUE(add(g2, QStringLiteral("-1*0.30*0.70"), 128));
        EXPECT_EQ(groups,
                  (QVector<DeductionLine>{{g1, "-1*0.30*0.60", 3}, {g2, "-1*0.30*0.60", 1}, {g2, "-1*0.30*0.70", 1}}));
        // a new group past the limit is refused, a count of an existing one is not
        EXPECT_FALSE(add(QStringLiteral("x"), QStringLiteral("-1"), 3));
        // With three groups and a limit of 3 this row still enters, since it only raises the count
        // of g1 from 3 to 4.
        EXPECT_TRUE(add(g1, QStringLiteral("-1*0.30*0.60"), 3));
        EXPECT_EQ(groups.size(), 3);
        // a full count is refused and stays
        groups[1].count = INT16_MAX;
        // The limit of 128 leaves room for groups, so only the full count of 32767 can cause this
        // refusal. The count was set directly in the vector, so the indexed form must also go by
        // the count held there and not by one of its own.
        EXPECT_FALSE(add(g2, QStringLiteral("-1*0.30*0.60"), 128));
        EXPECT_EQ(groups[1].count, INT16_MAX);
        EXPECT_EQ(groups.size(), 3);
        // a refused row leaves nothing behind: once room is given it is a new group
        ASSERT_TRUE(add(QStringLiteral("x"), QStringLiteral("-1"), 128));
        ASSERT_TRUE(add(QStringLiteral("x"), QStringLiteral("-1"), 128));
        EXPECT_EQ(groups.size(), 4);
        // A count of 2 and not 3: the refused attempt with this name and formula was not counted.
        EXPECT_EQ(groups[3], (DeductionLine{"x", "-1", 2}));
    }
}

// The ending of the formula picks the field of the total: none for plane, B for curved, DPL for
// deck. The total is value times count, as in -0.18 * 3 = -.54, and numbers are written without
// the zero before the point.
TEST(DeductionFiles, LineOfAGroupCarriesValueCountAndTotalInItsFormworkField)
{
    const struct {
        const char* formula;
        const char* value;
        const char* fields9to11;   // plane, curved, deck formwork
    } cases[] = {
        {"-1*0.30*0.60", "-.18", "-.54,0,0"},
        {"-1*0.25*0.40B", "-.1", "0,-.3,0"},
        {"-1*0.25*0.40DPL", "-.1", "0,0,-.3"},
        {"-1*0.333*0.5", "-.17", "-.51,0,0"},   // the value rounded to 0.01 before the total
    };
    // In the last case 0.333 * 0.5 = 0.1665 becomes 0.17 and times 3 gives 0.51. Rounding only the
    // total would give 0.4995, so 0.50.
    for (const auto& c : cases) {
        const SheetRow r = DeductionLine_Row({QStringLiteral("梁小口差引(G1)"), QString::fromUtf8(c.formula), 3});
        // The formula is the sixth field, with *** added to it, followed by the value, the count 3
        // and the three formwork fields. The arg call binds before the +, so the zeros are
        // appended to the finished text.
        EXPECT_EQ(SheetRow_Line(r), QStringLiteral("\"梁小口差引(G1)\",\"\",0,0,0,\"%1***\",%2,3,%3,\"\",0,\"\",0,0,\"\",0,0,0,0,"
                                                   "\"***\",\"\",0,0,0,")
                                        .arg(QString::fromUtf8(c.formula), QString::fromUtf8(c.value),
                                             QString::fromUtf8(c.fields9to11)) +
                                        zeros(26))
            << c.formula;
    }
}

// The row is still produced, with value and total zero. The failure shows only in the shared error
// list, once for the line and not once per counted row.
TEST(DeductionFiles, FormulaThatCannotBeEvaluatedCountsZeroAndIsListed)
{
    // The list is shared state, so it is emptied first for the count of 1 below to hold.
    calcErrors().clear();
    const SheetRow r = DeductionLine_Row({QStringLiteral("梁小口差引(G9)"), QStringLiteral("-1*0.30*/"), 2});
    EXPECT_EQ(r.C_KataTi.toDouble(), 0);
    EXPECT_EQ(r.C_HeimenKata.toDouble(), 0);
    ASSERT_EQ(calcErrors().SikiErrCount, 1);
    // Entries are numbered from 1, and the text is the name of the line with a fixed ending.
    EXPECT_EQ(calcErrors().SikiErrText[1], QStringLiteral("梁小口差引(G9)･型枠"));
}

// Lines repeating formulas under other names and counts give the rows each line gives alone, and
// an invalid formula is listed for every line it stands in.
TEST(DeductionFiles, RepeatedFormulasGiveEachLinesOwnRow)
{
    // G1 and G3 share a formula but not a count, so a total may not be taken over with the value:
    // -0.17 gives -.51 for G1 and -.17 for G3. G7 has the same value under a different text, and
    // its row must keep its own text.
    const QVector<DeductionLine> lines{{QStringLiteral("差引(G1)"), QStringLiteral("-1*0.333*0.5"), 3},
                                       {QStringLiteral("差引(G2)"), QStringLiteral("-1*0.30*/"), 2},
                                       {QStringLiteral("差引(G3)"), QStringLiteral("-1*0.333*0.5"), 1},
                                       {QStringLiteral("差引(G4)"), QStringLiteral("-1*0.25*0.40B"), 4},
                                       {QStringLiteral("差引(G5)"), QStringLiteral("-1*0.30*/"), 5},
                                       {QStringLiteral("差引(G6)"), QStringLiteral("-1*0.25*0.40B"), 2},
                                       {QStringLiteral("差引(G7)"), QStringLiteral("-1*0.333*0.50"), 2}};
    calcErrors().clear();
    const QVector<SheetRow> rows = DeductionLines_Rows(lines);
    // The list is checked before the loop below, because evaluating G2 and G5 alone adds their
    // errors again.
    ASSERT_EQ(calcErrors().SikiErrCount, 2);
    EXPECT_EQ(calcErrors().SikiErrText[1], QStringLiteral("差引(G2)･型枠"));
    EXPECT_EQ(calcErrors().SikiErrText[2], QStringLiteral("差引(G5)･型枠"));
    ASSERT_EQ(rows.size(), lines.size());
    for (int k = 0; k < lines.size(); ++k) {
        const SheetRow alone = DeductionLine_Row(lines[k]);
        EXPECT_EQ(rows[k].RowNo, k + 1);
        EXPECT_EQ(SheetRow_Line(rows[k]), SheetRow_Line(alone)) << k;
    }
    // Empties the list of what the single evaluations in the loop have added.
    calcErrors().clear();
}

TEST_F(JobFolderTest, DeductionFileReadsBackItsLinesAndAMissingOneIsEmpty)
{
    const QVector<DeductionLine> lines{{QStringLiteral("1階 梁の小口差引(G1)"), QStringLiteral("-1*0.30*0.60"), 3},
                                       {QStringLiteral("1階 梁の小口差引(G2)"), QStringLiteral("-1*0.40*0.70B"), 1}};
    DeductionFileRec rec{DeductionFile::ColmMBem, 2, DeductionLines_Rows(lines)};
    ASSERT_TRUE(DeductionFile_Write(rec));
    const DeductionFileRec back = DeductionFile_Read(DeductionFile::ColmMBem, 2);
    ASSERT_EQ(back.rows.size(), 2);
    for (int k = 0; k < 2; ++k) {
        // The row holds the formula with *** behind it and the line does not, so equality here
        // means the ending is taken off again.
        EXPECT_EQ(DeductionLine_OfRow(back.rows[k]), lines[k]);
        // Comparing the whole text also covers the derived fields, such as the value -.28 of the
        // second line and its place under curved formwork.
        EXPECT_EQ(SheetRow_Line(back.rows[k]), SheetRow_Line(rec.rows[k]));
    }
    EXPECT_TRUE(DeductionFile_Read(DeductionFile::BeamMSlb, 2).rows.isEmpty());

    // an empty set of lines is an empty file
    ASSERT_TRUE(DeductionFile_Write({DeductionFile::BeamMWal, 3, {}}));
    // Existence is checked on its own, since a missing file also reads back as no rows.
    EXPECT_TRUE(jobFileExists(QStringLiteral("BEAM_M_WAL03.d8e")));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/BEAM_M_WAL03.d8e")), QByteArray());
}

TEST_F(JobFolderTest, BeamWallPairsReadBackAndACutFileKeepsWhatItHolds)
{
    const QVector<BemWallPair> pairs{{QStringLiteral("1階･G1部埋壁差引"), QStringLiteral("-1*(5.40*0.60)*2")},
                                     {QStringLiteral("1階･G2部埋壁差引"), QStringLiteral("-1*(3.00*0.70)")}};
    // The 2 given here is the file number and goes into the name. The 2 on the first line of the
    // file is the count of pairs and only happens to be equal.
    ASSERT_TRUE(BemWallPairFile_WritePath({2, pairs}));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/BemWallMyns02.d8e")),
              vb::toCp932(QStringLiteral("2\r\n\"1階･G1部埋壁差引\",\"-1*(5.40*0.60)*2\"\r\n"
                                         "\"1階･G2部埋壁差引\",\"-1*(3.00*0.70)\"\r\n")));
    bool whole = false;
    EXPECT_EQ(BemWallPairFile_Read(2, &whole).pairs, pairs);
    EXPECT_TRUE(whole);
    EXPECT_EQ(BemWallPairFile_Read(2, &whole, 1).pairs.size(), 1);   // more pairs than the reader takes
    EXPECT_FALSE(whole);
    // A missing file counts as whole, as nothing was cut off. The flag was false from the read
    // before, so the reader must set it in both directions.
    EXPECT_TRUE(BemWallPairFile_Read(3, &whole).pairs.isEmpty());   // no file
    EXPECT_TRUE(whole);

    // a count of three over one pair
    writeLines(QStringLiteral("BemWallMyns04.d8e"), {QStringLiteral("3"), QStringLiteral("\"1階･G1部埋壁差引\",\"-1*(1.00)\"")});
    const BemWallPairFileRec back = BemWallPairFile_Read(4, &whole);
    EXPECT_FALSE(whole);
    ASSERT_EQ(back.pairs.size(), 1);
    EXPECT_EQ(back.pairs[0].formula, QStringLiteral("-1*(1.00)"));
    // a negative count
    writeLines(QStringLiteral("BemWallMyns05.d8e"), {QStringLiteral("-1")});
    // No pairs come back here either, but the flag tells this damaged file from a missing one.
    EXPECT_TRUE(BemWallPairFile_Read(5, &whole).pairs.isEmpty());
    EXPECT_FALSE(whole);

    // more pairs than a floor's 256 are all read by default: the wall calculation's table takes
    // what it holds
    BemWallPairFileRec many{6, {}};
    for (int k = 1; k <= 300; ++k)
        many.pairs.append({QStringLiteral("1階･G%1部埋壁差引").arg(k), QStringLiteral("-1*(1.00)")});
    ASSERT_TRUE(BemWallPairFile_WritePath(many));
    EXPECT_EQ(BemWallPairFile_Read(6, &whole), many);
    EXPECT_TRUE(whole);
}

TEST_F(JobFolderTest, BeamWallPairsPastTheCountLineAreRefusedAndTheOldFileKept)
{
    const BemWallPairFileRec old{7, {{QStringLiteral("1階･G1部埋壁差引"), QStringLiteral("-1*(1.00)")}}};
    ASSERT_TRUE(BemWallPairFile_WritePath(old));
    const QByteArray before = readAll(jobDir() + QStringLiteral("/BemWallMyns07.d8e"));
    // 32767 is the largest count that fits in 16 bits and 32768 the first that does not. 70000
    // would wrap to 4464, a believable positive count, so a test for a negative number would not
    // catch it.
    for (const int count : {32767, 32768, 70000}) {
        BemWallPairFileRec many{7, QVector<BemWallPair>(count, old.pairs[0])};
        bool whole = false;
        if (count <= INT16_MAX) {
            EXPECT_TRUE(BemWallPairFile_Fits(many));
            ASSERT_TRUE(BemWallPairFile_WritePath(many));
            EXPECT_EQ(BemWallPairFile_Read(7, &whole).pairs.size(), count);
            EXPECT_TRUE(whole);
            // Puts the old file back, as the refused counts that follow are compared with its
            // bytes.
            ASSERT_TRUE(BemWallPairFile_WritePath(old));
            continue;
        }
        EXPECT_FALSE(BemWallPairFile_Fits(many)) << count;
        EXPECT_FALSE(BemWallPairFile_WritePath(many)) << count;
        EXPECT_EQ(readAll(jobDir() + QStringLiteral("/BemWallMyns07.d8e")), before) << count;
        EXPECT_EQ(BemWallPairFile_Read(7, &whole), old) << count;
    }
}

TEST_F(JobFolderTest, SetOfFilesIsWrittenAllOrNone)
{
    writeLines(QStringLiteral("a.d8e"), {QStringLiteral("old a")});
    writeLines(QStringLiteral("c.d8e"), {QStringLiteral("old c")});
    ASSERT_TRUE(QDir(jobDir()).mkpath(QStringLiteral("b.d8e")));   // a folder in the file's place
    // The body runs only later, inside JobFiles_RewriteAll, so it captures the text pointer by
    // value. The string literals passed in outlive it.
    auto file = [](const char* name, const char* text) {
        return JobFileWrite{JobFilePath(QString::fromLatin1(name)), [text](vb::OutputFile& o) { o.print(QString::fromLatin1(text)); }};
    };
    QString failed;
    // The file that fails stands in the middle, so both one before it and one after it must be
    // seen to keep their old text.
    EXPECT_FALSE(JobFiles_RewriteAll({file("a.d8e", "new a"), file("b.d8e", "new b"), file("c.d8e", "new c")}, &failed));
    EXPECT_EQ(failed, QStringLiteral("b.d8e"));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/a.d8e")), QByteArray("old a\r\n"));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/c.d8e")), QByteArray("old c\r\n"));

    // The same two files without the folder go through, which shows that b.d8e alone held the set
    // back.
    EXPECT_TRUE(JobFiles_RewriteAll({file("a.d8e", "new a"), file("c.d8e", "new c")}, &failed));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/a.d8e")), QByteArray("new a\r\n"));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/c.d8e")), QByteArray("new c\r\n"));
}

// A body that closes or drops its own file fails the set: the set's other files stay, and the
// file keeps what is there instead of being emptied.
TEST_F(JobFolderTest, SetWithABodyThatClosesItsFileWritesNoneAndEmptiesNothing)
{
    // A closed file has already taken its new text and keeps it, while an abandoned one keeps the
    // old. In both cases the set as a whole fails.
    const struct {
        const char* what;
        void (*end)(vb::OutputFile&);
        QByteArray b;   // b.d8e afterwards
    } cases[] = {
        {"closed", [](vb::OutputFile& o) { o.close(); }, "new b\r\n"},
        {"abandoned", [](vb::OutputFile& o) { o.abandon(); }, "old b\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written afresh for each case, because the closed case leaves the new text
        // in b.d8e.
        writeLines(QStringLiteral("a.d8e"), {QStringLiteral("old a")});
        writeLines(QStringLiteral("b.d8e"), {QStringLiteral("old b")});
        const std::vector<JobFileWrite> set{
            {JobFilePath(QStringLiteral("a.d8e")), [](vb::OutputFile& o) { o.print(QStringLiteral("new a")); }},
            {JobFilePath(QStringLiteral("b.d8e")), [&c](vb::OutputFile& o) {
                 o.print(QStringLiteral("new b"));
                 c.end(o);
             }}};
        QString failed;
        EXPECT_FALSE(JobFiles_RewriteAll(set, &failed));
        EXPECT_EQ(failed, QStringLiteral("b.d8e"));
        // The body of a.d8e ran without fault and comes first, yet its text may not reach the file
        // once b.d8e has failed.
        EXPECT_EQ(readAll(jobDir() + QStringLiteral("/a.d8e")), QByteArray("old a\r\n"));
        EXPECT_EQ(readAll(jobDir() + QStringLiteral("/b.d8e")), c.b);
    }
}

} // namespace
} // namespace qrt95
