// The sheet open in the editor: read, anchorage counts split and joined, written back,
// rows inserted and deleted inside the sheet's 5000 rows.
#include "sheets/model/open_sheet.h"
#include "support/disk_full.h"
#include "support/sheet_rows.h"

#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/test_job_fixture.h"

#include <gtest/gtest.h>


using namespace qrt95;

namespace {

// Writes rows to a sheet file, loads them into an OpenSheet, edits and saves it, then compares the
// file's bytes or loads a second copy. The file keeps a length formula and its anchorage count as
// one text, while the open sheet holds the count apart in KikaiAnc, so loading splits and saving
// joins. Open sheet rows count from 1, the vectors given to writeSheet from 0.
vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }

class OpenSheetTest : public qrt95::testing::JobFolderTest {
protected:
    QString sheetPath(int kind, int floor) const { return jobDir() + QLatin1Char('/') + SheetFile_Name(kind, floor, true); }
    void writeSheet(int kind, int floor, const QVector<SheetRow>& rows)
    {
        ASSERT_TRUE(SheetFile_Write(JobFilePathOf(kind, floor), rows));
    }
    static QString JobFilePathOf(int kind, int floor)
    {
        return QStringLiteral("D:\\VUZodeデータ\\d8e_001_テスト\\") + SheetFile_Name(kind, floor, true);
    }
};

SheetRow sampleRow(int i)
{
    SheetRow r = testsupport::columnRow(QStringLiteral("C1 600x600"));
    testsupport::addColumnFormwork(r);
    r.RowNo = int16_t(i);
    return r;
}

} // namespace

TEST(Anchorage, SplitAndJoin)
{
    // Each case gives the stored text, the formula and the count. In 1Pk.5 the formula is 1P and
    // the rest reads as 0.5; a lone k leaves an empty formula.
    const struct {
        const char* stored;
        const char* formula;
        double count;
    } cases[] = {
        {"6.0k4", "6.0", 4}, {"3.2+40dk2.5", "3.2+40d", 2.5}, {"1Pk.5", "1P", 0.5},
        {"6.0K4", "6.0K4", 0},   // only a lower-case k splits
        {"6.0", "6.0", 0},       {"k", "", 0},
    };
    for (const auto& c : cases) {
        QString f = QString::fromUtf8(c.stored);
        vb::Currency n;
        Anchorage_Split(f, n);
        EXPECT_EQ(f, QString::fromUtf8(c.formula)) << c.stored;
        EXPECT_EQ(n, cur(c.count)) << c.stored;
    }
    EXPECT_EQ(Anchorage_Join(QStringLiteral("6.0"), cur(4)), QStringLiteral("6.0k4"));
    // A fraction loses its leading zero, the same form that 1Pk.5 has above; a count of 0 adds no
    // k at all.
    EXPECT_EQ(Anchorage_Join(QStringLiteral("6.0"), cur(0.5)), QStringLiteral("6.0k.5"));
    EXPECT_EQ(Anchorage_Join(QStringLiteral("6.0"), cur(0)), QStringLiteral("6.0"));
}

TEST_F(OpenSheetTest, ASheetClosedWithoutEditsIsWrittenBackUnchanged)
{
    QVector<SheetRow> rows;
    for (int i = 1; i <= 45; ++i)
        rows.append(sampleRow(i));
    rows[3].T_NagaSiki = QStringLiteral("6.0k4");
    rows[10] = SheetRow{};   // an empty row inside the sheet stays
    // Assigning a blank SheetRow also wiped the number set by sampleRow, so row 11 gets it back.
    rows[10].RowNo = 11;
    writeSheet(COLM, 3, rows);
    const QByteArray before = readAll(sheetPath(COLM, 3));

    OpenSheet s;
    OpenSheet_Load(s, COLM, 3);
    EXPECT_EQ(s.readCount, 45);
    EXPECT_EQ(s.row(4).T_NagaSiki, QStringLiteral("6.0"));
    EXPECT_EQ(s.KikaiAnc(4), cur(4));
    ASSERT_TRUE(OpenSheet_Save(s));
    EXPECT_EQ(readAll(sheetPath(COLM, 3)), before);
}

// The last used row decides how much is written. Rows 2 to 6 are blank but lie before row 7, so 7
// rows come back.
TEST_F(OpenSheetTest, EveryRowUpToTheLastHoldingAnythingIsKept)
{
    OpenSheet s;
    OpenSheet_Load(s, ZAT1, 0);   // no file: an empty sheet
    EXPECT_EQ(s.readCount, 0);
    s.row(1).C_MeiSyo = QStringLiteral("a");
    s.row(7).StGr_Siki = QStringLiteral("▲1.2*1.2");   // a sub-base deduction typed last
    s.row(7).KisoSuteAtu = -0.05f;
    ASSERT_TRUE(OpenSheet_Save(s));
    OpenSheet back;
    OpenSheet_Load(back, ZAT1, 0);
    EXPECT_EQ(back.readCount, 7);
    EXPECT_EQ(back.row(7).StGr_Siki, QStringLiteral("▲1.2*1.2"));
    EXPECT_FLOAT_EQ(back.row(7).KisoSuteAtu, -0.05f);

    s.row(9).T_TugiteKasyo = cur(3);   // a currency value alone also counts
    s.KikaiAnc(12) = cur(2); // and an anchorage count
    // Row 12 holds nothing but its count in KikaiAnc, outside SheetRow, so the search has to cover
    // both.
    EXPECT_EQ(OpenSheet_LastUsedRow(s), 12);
}

TEST_F(OpenSheetTest, AFailedWriteKeepsThePreviousFileAndSaysSo)
{
    writeSheet(BEAM, 2, {sampleRow(1)});
    const QByteArray before = readAll(sheetPath(BEAM, 2));
    OpenSheet s;
    OpenSheet_Load(s, BEAM, 2);
    s.row(1).C_MeiSyo = QStringLiteral("changed");
    QString error;
    bool ok = true;
    {
        // The disk is full only until this block ends, so the comparison below reads the file
        // normally.
        testsupport::DiskFull full;
        ok = OpenSheet_Save(s, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(sheetPath(BEAM, 2)), before);
}

TEST_F(OpenSheetTest, ADamagedSheetOpensWithTheRowsBeforeTheDamage)
{
    writeSheet(SLAB, 1, {sampleRow(1), sampleRow(2)});
    QByteArray bytes = readAll(sheetPath(SLAB, 1));
    bytes += "\"broken\r\n";
    writeBytes(SheetFile_Name(SLAB, 1, true), bytes);
    OpenSheet s;
    OpenSheet_Load(s, SLAB, 1);
    EXPECT_EQ(s.row(2).C_MeiSyo, QStringLiteral("C1 600x600"));
    // At least 2, not exactly 2: the test leaves open whether part of the broken record lands in
    // row 3.
    EXPECT_GE(OpenSheet_LastUsedRow(s), 2);
}

// Anchorage counts must move with their rows: inserting two rows at 2 takes row 3 and its count to
// row 5, and deleting the same two brings both back.
TEST(OpenSheetRows, InsertAndDeleteStayInsideTheSheet)
{
    OpenSheet s;
    for (int i = 1; i <= 5; ++i)
        s.row(i).C_MeiSyo = QString::number(i);
    s.KikaiAnc(3) = cur(2);
    ASSERT_TRUE(OpenSheet_InsertRows(s, 2, 2));
    EXPECT_EQ(s.row(1).C_MeiSyo, QStringLiteral("1"));
    EXPECT_TRUE(s.row(2).C_MeiSyo.isEmpty());
    EXPECT_EQ(s.row(4).C_MeiSyo, QStringLiteral("2"));
    EXPECT_EQ(s.KikaiAnc(5), cur(2));
    ASSERT_TRUE(OpenSheet_DeleteRows(s, 2, 2));
    EXPECT_EQ(s.row(2).C_MeiSyo, QStringLiteral("2"));
    EXPECT_EQ(s.KikaiAnc(3), cur(2));

    // a row holding something at 5000 cannot be pushed out
    s.row(kSheetMaxRows).T_MeiSyo = QStringLiteral("last");
    EXPECT_FALSE(OpenSheet_InsertRows(s, 4999, 1));
    EXPECT_EQ(s.row(kSheetMaxRows).T_MeiSyo, QStringLiteral("last"));
    EXPECT_FALSE(OpenSheet_InsertRows(s, kSheetMaxRows + 1, 1));
    EXPECT_FALSE(OpenSheet_DeleteRows(s, 0, 1));
    // Three rows from 5000 would run to 5002, so just row 5000 is cleared and the call still
    // succeeds.
    ASSERT_TRUE(OpenSheet_DeleteRows(s, kSheetMaxRows, 3));   // clipped at the end
    EXPECT_TRUE(s.row(kSheetMaxRows).T_MeiSyo.isEmpty());
    // At 40 rows a page, 5000 rows fill 125 pages, so 126 is the first number too high.
    EXPECT_TRUE(SheetPage_Valid(125));
    EXPECT_FALSE(SheetPage_Valid(126));
}
