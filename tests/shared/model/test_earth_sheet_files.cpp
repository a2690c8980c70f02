// The earthwork and fill sheets' files: lines as written, read back, the earlier layout, damaged
// files read as far as they go and said, the end rows and the row commands over one room.
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"
#include "test_job_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace earth_sheet_files_test {

using namespace qrt95;

// Checks the earthwork and fill calculation sheets, both as files and as rows in memory. The file
// tests write a sheet or raw lines and compare what is read back, including the earlier layout,
// cut rows and values with no written form. The row tests need no job folder: they find the last
// used row, sum the totals and insert or delete rows over the full room. Rows count from 1, and a
// row holds its answers twice, as numbers that go to the file and as texts that are made again on
// reading. The end rows and the totals depend on those texts, so a sheet must have them set before
// it is summed.
class EarthSheetFiles : public qrt95::testing::JobFolderTest {
protected:
    QString path(const QString& name) const { return JobFilePath(name); }
};

// Two filled rows whose figures agree: 10 * 20 * 1.5 = 300 taken once goes to So_ANS, and 2.5 *
// 2.5 * 1 = 6.25 taken twice gives 12.5 in Tb_ANS. H_GK stays 0 although row 1 has a surplus of 6,
// so the expected 0 in the file shows that the writer stores the totals as given and does not sum
// them.
EarthSheet twoRows()
{
    EarthSheet s;
    s.SO_GK = 300;
    s.NG_GK = 12.5f;
    s.GNB = 3;   // the last row written blank
    EarthSheetRow& a = s.row(1);
    a.D_Meis = QStringLiteral("総堀 (基準GL-1500)");
    a.N_Siki = QStringLiteral("10.00*20.00*1.50");
    a.Tb_key = 300;
    a.Kasyo = 1;
    a.So_ANS = 300;
    a.H_Meis = QStringLiteral("埋設躯体 差引");
    a.H_Siki = QStringLiteral("2.00*3.00*1.00");
    a.H_key = 6;
    a.H_Kso = 1;
    a.H_ANS = 6;
    EarthSheetRow& b = s.row(2);
    b.D_Meis = QStringLiteral("[図№=1] 1階F1");
    b.N_Siki = QStringLiteral("2.50*2.50*1.00");
    b.Tb_key = 6.25f;
    b.Kasyo = 2;
    b.Tb_ANS = 12.5f;
    return s;
}

TEST_F(EarthSheetFiles, LinesAsWrittenAndReadBack)
{
    const EarthSheet s = twoRows();
    ASSERT_TRUE(DokojiKsansyo_WritePath(path(DoKJKsanSyoFileName()), s, MayRewrite::Yes));
    // A marker line, the three totals and the row count come before the rows. GNB decides how many
    // rows follow, so the blank third row is written too.
    EXPECT_EQ(jobFileLines(QStringLiteral("DoKJKsanSyo.d8e")),
              (QStringList{QStringLiteral("\"141121\""), QStringLiteral("300,12.5,0"), QStringLiteral("3"),
                           QStringLiteral("\"総堀 (基準GL-1500)\",\"10.00*20.00*1.50\",300,1,300,0,\"埋設躯体 差引\","
                                          "\"2.00*3.00*1.00\",6,1,6"),
                           QStringLiteral("\"[図№=1] 1階F1\",\"2.50*2.50*1.00\",6.25,2,0,12.5,\"\",\"\",0,0,0"),
                           QStringLiteral("\"\",\"\",0,0,0,0,\"\",\"\",0,0,0")}));

    const EarthSheetRead r = DokojiKsansyo_INP();
    EXPECT_TRUE(r.status.whole());
    EXPECT_FALSE(r.earlierLayout);
    EXPECT_EQ(r.sheet.GNB, 3);
    EXPECT_EQ(r.sheet.SO_GK, 300);
    for (int i = 1; i <= 3; ++i) {
        EarthSheetRow want = s.row(i);
        // The answer texts are not in the file; the reader makes them from the numbers. The
        // expected row needs the same step, or the comparison would fail on texts that were never
        // written.
        EarthSheetRow_SetReadTexts(want);
        EXPECT_EQ(r.sheet.row(i), want) << i;
        EXPECT_TRUE(r.sheet.row(i).So_ANS_Text.isEmpty());
        // every row read counts for the end rows: its surplus text is at least 0.00
        EXPECT_FALSE(r.sheet.row(i).blank()) << i;
    }
    // 12.5 becomes 12.50: the texts carry two decimals.
    EXPECT_EQ(r.sheet.row(2).Tb_ANS_Text, QStringLiteral("12.50"));
    EXPECT_EQ(r.sheet.row(3).H_ANS_Text, QStringLiteral("0.00"));
}

TEST_F(EarthSheetFiles, EmptySheetIsTheThreeHeaderLines)
{
    ASSERT_TRUE(DokojiKsansyo_WritePath(path(DoKJKsanSyoFileName()), EarthSheet{}, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("DoKJKsanSyo.d8e")),
              (QStringList{QStringLiteral("\"141121\""), QStringLiteral("0,0,0"), QStringLiteral("0")}));
    Kill_DokojiKsansyo();
    EXPECT_FALSE(jobFileExists(QStringLiteral("DoKJKsanSyo.d8e")));
    // Deleting twice must do no harm, so callers need not ask first whether the file exists.
    Kill_DokojiKsansyo();   // missing: passed over
    const EarthSheetRead r = DokojiKsansyo_INP();
    EXPECT_FALSE(r.status.found);
    EXPECT_EQ(r.sheet, EarthSheet{});
}

TEST_F(EarthSheetFiles, EarlierLayoutRows)
{
    // Without the marker line the file is taken for the earlier layout, which has seven fields to
    // a row and one volume for the surplus, held as text. The third row also has a stray quote
    // after F2, which must not end up in the name.
    writeLines(QStringLiteral("DoKJKsanSyo.d8e"),
               {QStringLiteral("75,12,9"), QStringLiteral("4"),
                QStringLiteral("\"総掘り\",\"10*5*1.5\",75,0,\"\",\"\",\"75\""),
                QStringLiteral("\"F1\",\"\",75,0,\"発生\",\"x\",\"12.5\""),
                QStringLiteral("\"F2\"\",\"\",3,4,\"\",\"\",\"\""),
                QStringLiteral("\"F3\",\"\",0,0,\"\",\"\",\"\"")});
    const EarthSheetRead r = DokojiKsansyo_INP();
    EXPECT_TRUE(r.earlierLayout);
    EXPECT_TRUE(r.status.whole()) << r.status.message().toStdString();
    ASSERT_EQ(r.sheet.GNB, 4);
    EXPECT_EQ(r.sheet.SO_GK, 0);   // the old totals are not taken over
    struct Want {
        const char* name;
        float Tb_key, So_ANS, Tb_ANS, H_key;
    };
    // The first two rows both hold 75,0, yet 総掘り gets its volume in So_ANS and F1 in Tb_ANS. F2
    // holds 3 and 4, and the 4 is taken.
    const Want want[] = {{"総掘り", 75, 75, 0, 75}, {"F1", 75, 0, 75, 12.5f}, {"F2", 4, 0, 4, 0}, {"F3", 0, 0, 0, 0}};
    for (int i = 1; i <= 4; ++i) {
        const EarthSheetRow& row = r.sheet.row(i);
        const Want& w = want[i - 1];
        EXPECT_EQ(row.D_Meis, QString::fromUtf8(w.name)) << i;
        EXPECT_EQ(row.Tb_key, w.Tb_key) << i;   // a row with both volumes takes the pit volume
        EXPECT_EQ(row.Kasyo, 1) << i;
        EXPECT_EQ(row.So_ANS, w.So_ANS) << i;
        EXPECT_EQ(row.Tb_ANS, w.Tb_ANS) << i;
        EXPECT_EQ(row.H_key, w.H_key) << i;
        EXPECT_EQ(row.H_Kso, 1) << i;
        // The number of places is set to 1 on conversion, so the surplus answer equals its key
        // value.
        EXPECT_EQ(row.H_ANS, w.H_key) << i;
        EXPECT_EQ(row.H_ANS_Text, Fmt2dec(w.H_key)) << i;
    }
}

TEST_F(EarthSheetFiles, DamagedFilesKeepWhatWasReadAndSaySo)
{
    struct Case {
        const char* what;
        QStringList lines;
        // The expected GNB after reading, which follows the rows really read and not the count
        // line. In the first case the file claims 3, has one full row and one cut row, and gives
        // 2.
        int rows;
        bool whole;
    };
    const Case cases[] = {
        {"a row cut short keeps its values", {"\"141121\"", "0,0,0", "3", "\"A\",\"1*2\",2,1,0,2,\"\",\"\",0,0,0",
                                              "\"B\",\"3\""}, 2, false},
        {"text in a number field", {"\"141121\"", "0,0,0", "2", "\"A\",\"1*2\",x,1,0,2,\"\",\"\",0,0,0"}, 1, false},
        {"a line break in a text", {"\"141121\"", "0,0,0", "1", "\"A\",\"1\n2\",2,1,0,2,\"\",\"\",0,0,0"}, 1, false},
        {"more rows than the room", {"\"141121\"", "0,0,0", "2600"}, 0, false},
        {"no count", {"\"141121\"", "0,0"}, 0, false},
        {"data after the rows", {"\"141121\"", "0,0,0", "0", "\"A\""}, 0, false},
        {"a count without its rows", {"\"141121\"", "0,0,0", "33"}, 0, false},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("DoKJKsanSyo.d8e"), c.lines);
        const EarthSheetRead r = DokojiKsansyo_INP();
        EXPECT_EQ(r.sheet.GNB, c.rows) << c.what;
        EXPECT_EQ(r.status.whole(), c.whole) << c.what;
        EXPECT_TRUE(r.status.message().contains(QStringLiteral("DoKJKsanSyo.d8e"))) << c.what;
        // The row after the last one read must be untouched, so that a partly read row cannot show
        // up outside GNB.
        EXPECT_EQ(r.sheet.row(c.rows + 1), EarthSheetRow{}) << c.what;   // no row beyond those read
    }
    // The row cut after two fields keeps both texts; its missing numbers count as 0 and get the
    // text 0.00 like those of a full row.
    writeLines(QStringLiteral("DoKJKsanSyo.d8e"), cases[0].lines);
    const EarthSheetRead r = DokojiKsansyo_INP();
    EXPECT_EQ(r.sheet.row(2).D_Meis, QStringLiteral("B"));
    EXPECT_EQ(r.sheet.row(2).N_Siki, QStringLiteral("3"));
    EXPECT_EQ(r.sheet.row(2).H_ANS_Text, QStringLiteral("0.00"));
}

TEST_F(EarthSheetFiles, TextsThatWouldNotReadBackAreNotWritten)
{
    EarthSheet s = twoRows();
    s.row(2).H_Siki = QStringLiteral("a\nb");
    // The good sheet goes to disk first. The refused one must leave it there, which the count of 3
    // at the end confirms.
    ASSERT_TRUE(DokojiKsansyo_WritePath(path(DoKJKsanSyoFileName()), twoRows(), MayRewrite::Yes));
    EXPECT_FALSE(DokojiKsansyo_Unwritable(s).isEmpty());
    EXPECT_FALSE(DokojiKsansyo_WritePath(path(DoKJKsanSyoFileName()), s, MayRewrite::Yes));
    EXPECT_EQ(DokojiKsansyo_INP().sheet.GNB, 3);   // the file as it was
}

// A number the writer has no form for (a surplus volume of 45 digits in the earlier layout reads
// past the single's range) is not written as 0: the sheet is refused, the file as it was.
TEST_F(EarthSheetFiles, NumbersBeyondASingleAreNotWritten)
{
    // 45 nines are about 1e45, while a Single ends near 3.4e38, so the value becomes infinite on
    // reading.
    const QStringList earlier{QStringLiteral("0,0,0"), QStringLiteral("1"),
                              QStringLiteral("\"F1\",\"\",1,0,\"発生\",\"x\",\"") + QString(45, QLatin1Char('9')) +
                                  QStringLiteral("\"")};
    writeLines(QStringLiteral("DoKJKsanSyo.d8e"), earlier);
    const EarthSheetRead r = DokojiKsansyo_INP();
    ASSERT_EQ(r.sheet.GNB, 1);
    EXPECT_TRUE(std::isinf(r.sheet.row(1).H_ANS));
    const QString why = DokojiKsansyo_Unwritable(r.sheet);
    // The reason names the row, so the user can find the value on the sheet.
    EXPECT_TRUE(why.contains(QStringLiteral("1行目"))) << why.toStdString();
    EXPECT_FALSE(DokojiKsansyo_WritePath(path(DoKJKsanSyoFileName()), r.sheet, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("DoKJKsanSyo.d8e")), earlier) << "the file as it was";

    EarthSheet totals = twoRows();
    // The totals stand in the header line and not in a row, so they need their own check before
    // writing.
    totals.H_GK = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(DokojiKsansyo_Unwritable(totals).isEmpty());
    FillSheet fill;
    fill.MoridoGyoNb = 2;
    // Not-a-number is refused as well as infinity, here in the second row of the fill sheet.
    fill.row(2).MDm3_ANS = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(MoridoKsansyo_Unwritable(fill).contains(QStringLiteral("2行目")));
}

TEST(EarthSheetRows, EndRowsLookAtTheWholeRoom)
{
    EarthSheet s;
    // The result is also an input: with no used row it keeps the value passed in, so callers must
    // set it beforehand.
    int16_t n = 7;
    Get_DokojiKsansyo_End(s, n);
    EXPECT_EQ(n, 7);   // all blank: as it was
    s.row(5).H_Meis = QStringLiteral("x");
    // The last used row wins whatever gaps lie before it; rows 6 to 2099 are blank here.
    s.row(2100).So_ANS = 1;
    Get_DokojiKsansyo_End(s, n);
    EXPECT_EQ(n, 2100);
    // A text alone makes a row used, even 0.00. That is why rows read from a file count although
    // their numbers are all 0.
    s.row(kEarthSheetRows).H_ANS_Text = QStringLiteral("0.00");
    Get_DokojiKsansyo_End(s, n);
    EXPECT_EQ(n, kEarthSheetRows);

    FillSheet f;
    int16_t m = 3;
    Get_MoridoKsansyo_End(f, m);
    EXPECT_EQ(m, 3);
    f.row(700).MD_AT = 0.3f;
    Get_MoridoKsansyo_End(f, m);
    EXPECT_EQ(m, 700);
}

TEST(EarthSheetRows, TotalsOverTheWholeRoom)
{
    // GNB is left at 0 and the answers are set as texts alone. The sums must therefore come from
    // the texts of all rows, not from the numeric answers or from the rows up to GNB.
    EarthSheet s;
    s.row(1).So_ANS_Text = QStringLiteral("300.00");
    s.row(2049).Tb_ANS_Text = QStringLiteral("12.50");
    s.row(kEarthSheetRows).H_ANS_Text = QStringLiteral("1.25");
    s.row(3).H_ANS_Text = QString();
    EarthSheet_SumTotals(s);
    EXPECT_EQ(s.SO_GK, 300);
    EXPECT_EQ(s.NG_GK, 12.5f);
    EXPECT_EQ(s.H_GK, 1.25f);
}

TEST(EarthSheetRows, InsertAndDelete)
{
    EarthSheet s;
    for (int i = 1; i <= 10; ++i)
        s.row(i).D_Meis = QString::number(i);
    s.GNB = 10;
    // An empty result means success; otherwise the text tells why nothing was done.
    EXPECT_TRUE(EarthSheet_InsertRow(s, 4).isEmpty());
    EXPECT_EQ(s.GNB, 11);
    EXPECT_TRUE(s.row(4).D_Meis.isEmpty());
    EXPECT_EQ(s.row(5).D_Meis, QStringLiteral("4"));
    EXPECT_EQ(s.row(11).D_Meis, QStringLiteral("10"));
    EarthSheet_DeleteRow(s, 4);
    // Deleting moves the rows below up but leaves GNB at 11, so the last counted row is now blank.
    // Inserting, by contrast, raised it from 10.
    EXPECT_EQ(s.GNB, 11);
    EXPECT_EQ(s.row(4).D_Meis, QStringLiteral("4"));
    EXPECT_EQ(s.row(10).D_Meis, QStringLiteral("10"));
    EXPECT_TRUE(s.row(11).D_Meis.isEmpty());

    // at the room: the last used row cannot move, nothing changes
    s.row(kEarthSheetRows).H_Siki = QStringLiteral("1");
    const EarthSheet before = s;
    EXPECT_FALSE(EarthSheet_InsertRow(s, 4).isEmpty());
    EXPECT_EQ(s, before);

    FillSheet f;
    f.row(kFillSheetRows).MD_Meisyou = QStringLiteral("x");
    EXPECT_FALSE(FillSheet_InsertRow(f, 1).isEmpty());
    // Clearing the last row gives the insertion room again.
    f.row(kFillSheetRows) = {};
    f.row(1).MD_Meisyou = QStringLiteral("a");
    f.MoridoGyoNb = 1;
    EXPECT_TRUE(FillSheet_InsertRow(f, 1).isEmpty());
    EXPECT_EQ(f.row(2).MD_Meisyou, QStringLiteral("a"));
    EXPECT_EQ(f.MoridoGyoNb, 2);
}

TEST_F(EarthSheetFiles, FillSheetLinesAndDamage)
{
    FillSheet s;
    s.MoridoGyoNb = 1;
    // The area 12 * 8.5 = 102 times the thickness 1.2 gives the volume 122.4, in the same order as
    // the fields of the written line.
    s.row(1) = {QStringLiteral("[№1]DS1現GL+1200"), QStringLiteral("12.00*8.50"), 102, 1.2f, 122.4f};
    ASSERT_TRUE(MoridoKsansyo_WritePath(path(MoridoKsanSyoFileName()), s, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("MoridoKsanSyo.d8e")),
              (QStringList{QStringLiteral("1"), QStringLiteral("\"[№1]DS1現GL+1200\",\"12.00*8.50\",102,1.2,122.4")}));
    EXPECT_EQ(MoridoKsansyo_Inp().sheet, s);

    ASSERT_TRUE(MoridoKsansyo_WritePath(path(MoridoKsanSyoFileName()), FillSheet{}, MayRewrite::Yes));
    EXPECT_EQ(jobFileLines(QStringLiteral("MoridoKsanSyo.d8e")), QStringList{QStringLiteral("0")});

    // a count of 5 with three rows: the count of the file, rows 4 and 5 empty, and said
    writeLines(QStringLiteral("MoridoKsanSyo.d8e"),
               {QStringLiteral("5"), QStringLiteral("\"a\",\"1\",1,0,0"), QStringLiteral("\"b\",\"1\",1,0,0"),
                QStringLiteral("\"c\",\"1\",1,0,0")});
    const FillSheetRead r = MoridoKsansyo_Inp();
    // The fill sheet keeps the count from the file even when rows are missing, unlike the
    // earthwork sheet, whose GNB falls to the rows read.
    EXPECT_EQ(r.sheet.MoridoGyoNb, 5);
    EXPECT_EQ(r.sheet.row(3).MD_Meisyou, QStringLiteral("c"));
    EXPECT_TRUE(r.sheet.row(4).empty());
    EXPECT_TRUE(r.sheet.row(5).empty());
    EXPECT_FALSE(r.status.whole());
    EXPECT_TRUE(r.status.message().contains(QStringLiteral("MoridoKsanSyo.d8e")));
}

// The totals take each answer's leading number as the sheet's writer writes it: an answer beyond
// a Single or in full-width digits adds nothing, and no total becomes infinite.
TEST_F(EarthSheetFiles, TotalsStayFiniteAndTakeOnlyTheWritersNumbers)
{
    EarthSheet s;
    s.row(1).So_ANS_Text = QStringLiteral("12.50");
    // 1e60 fits a double but not a Single, and the 1e400 further down fits neither. Both must add
    // nothing, so 12.5 is left for the first total and 0 for the surplus.
    s.row(2).So_ANS_Text = QStringLiteral("1") + QString(60, QLatin1Char('0'));
    s.row(3).So_ANS_Text = QStringLiteral("１２");
    // A negative answer is a valid number and must be taken with its sign.
    s.row(1).Tb_ANS_Text = QStringLiteral("-3.00");
    s.row(2).H_ANS_Text = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    EarthSheet_SumTotals(s);
    EXPECT_EQ(s.SO_GK, 12.5f);
    EXPECT_EQ(s.NG_GK, -3.0f);
    EXPECT_EQ(s.H_GK, 0.0f);
}

} // namespace
