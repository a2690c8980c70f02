// The keyboard-edit histories, the legend lists and the pending row copy on file.
#include "sheets/model/sheet_history.h"

#include "shared/model/sheets/sheet_kinds.h"
#include "sheets/model/sheet_legend.h"
#include "shared/model/state/run_state.h"
#include "shared/model/test_job_fixture.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace qrt95;

namespace {

// Covers three kinds of stored editor state: a log of changed cells with one entry per row, lists
// of reusable texts, and a copied range waiting to be pasted. Histories lie in the job folder,
// separate for each kind, floor and page; the lists and the copy lie in the program folder under
// the temporary directory. The damaged cases put raw text on disk and then load it.
vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }
const QDateTime kAt(QDate(2024, 3, 9), QTime(14, 5, 9));

class HistoryTest : public qrt95::testing::JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        // QFile creates a file but not its directory, so the folder must exist before a test opens
        // anything in it. Drive C: corresponds to the folder C under tmp, where programFile looks.
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("C/ZURodiDoderuz")));
        runState().PrgDrive = QStringLiteral("C:");
    }
    QString programFile(const QString& name) const { return tmp.path() + "/C/ZURodiDoderuz/" + name; }
};

} // namespace

// Three changes to two rows give three log cells but two entries: the second change to row 12
// replaces the contents and time of its existing entry.
TEST_F(HistoryTest, RecordKeepsOneEntryPerRowAndALogOfEveryChange)
{
    KosinData d;
    SheetRow r;
    r.C_MeiSyo = QStringLiteral("C1");
    r.C_ConcSiki = QStringLiteral("1*2");
    r.C_ConcTi = cur(2);
    r.T_MeiSyo = QStringLiteral("not on this page");
    Kosin_Record(d, KosinPage::Conc, 12, 3, r, kAt);
    r.C_ConcKasyo = 3;
    Kosin_Record(d, KosinPage::Conc, 12, 4, r, kAt.addSecs(60));
    Kosin_Record(d, KosinPage::Conc, 52, 1, r, kAt);
    ASSERT_EQ(d.KosinCells.size(), 3);
    ASSERT_EQ(d.KosinEntries.size(), 2);
    EXPECT_EQ(d.KosinEntries[0].KyuNo, QStringLiteral("12"));
    EXPECT_EQ(d.KosinEntries[0].KosinStamp, QStringLiteral("03-09-2024/14:06:09"));
    EXPECT_EQ(d.KosinEntries[0].row.C_ConcKasyo, 3);
    EXPECT_TRUE(d.KosinEntries[0].row.T_MeiSyo.isEmpty());   // only the page's fields
    EXPECT_EQ(Kosin_ChangedColumns(d, 12), (QVector<int>{3, 4}));

    KosinData full;
    // Fills the log to kKosinMax, so the next record drops the old cells and becomes the first
    // one.
    for (int i = 0; i < kKosinMax; ++i)
        full.KosinCells.append({1, 1});
    Kosin_Record(full, KosinPage::Tekn, 7, 3, r, kAt);
    EXPECT_EQ(full.KosinCells.size(), 1);   // the log starts again
}

TEST_F(HistoryTest, FilesReadBackAsWrittenAndAnEmptyLogWritesNothing)
{
    KosinData conc, tekn;
    SheetRow r;
    r.C_MeiSyo = QStringLiteral("C1");
    r.C_KataKasyo = 2;
    r.C_DeckKata = cur(1.5);
    r.T_MeiSyo = QStringLiteral("主筋");
    r.T_Kei = 22;
    r.T_NagaSiki = QStringLiteral("3.2+40d");
    r.T_TugiteSu = 1.5f;
    r.T_TugiteKasyo = cur(4);
    Kosin_Record(conc, KosinPage::Conc, 3, 1, r, kAt);
    Kosin_Record(tekn, KosinPage::Tekn, 4, 3, r, kAt);
    ASSERT_TRUE(KosinData_Write(conc, KosinPage::Conc, COLM, 3));
    ASSERT_TRUE(KosinData_Write(tekn, KosinPage::Tekn, COLM, 3));
    EXPECT_TRUE(jobFileExists(QStringLiteral("Kosin_COLM_Conc03.d8e")));

    // line c of a concrete entry ends with field 8
    const QString text = QString::fromLatin1(readAll(jobDir() + "/Kosin_COLM_Conc03.d8e"));
    // The deck area 1.5 precedes the formwork count 2; unequal values make a swapped order
    // visible.
    EXPECT_TRUE(text.contains(QStringLiteral("1.5,2\r\n"))) << text.toStdString();

    const KosinData c2 = KosinData_Read(KosinPage::Conc, COLM, 3);
    ASSERT_EQ(c2.KosinEntries.size(), 1);
    EXPECT_EQ(c2.KosinEntries[0].row.C_KataKasyo, 2);
    EXPECT_EQ(c2.KosinEntries[0].row.C_DeckKata, cur(1.5));
    const KosinData t2 = KosinData_Read(KosinPage::Tekn, COLM, 3);
    ASSERT_EQ(t2.KosinEntries.size(), 1);
    EXPECT_EQ(t2.KosinEntries[0].row.T_NagaSiki, QStringLiteral("3.2+40d"));
    EXPECT_EQ(t2.KosinEntries[0].row.T_TugiteSu, 1.5f);
    EXPECT_EQ(t2.KosinEntries[0].row.T_TugiteKasyo, cur(4));

    // an empty log leaves the file alone; deleting empties history and file
    KosinData none;
    // True is returned although nothing is written, so success does not mean the file was emptied;
    // that takes KosinData_Delete.
    ASSERT_TRUE(KosinData_Write(none, KosinPage::Conc, COLM, 3));
    EXPECT_TRUE(jobFileExists(QStringLiteral("Kosin_COLM_Conc03.d8e")));
    KosinData c3 = c2;
    ASSERT_TRUE(KosinData_Delete(c3, KosinPage::Conc, COLM, 3));
    EXPECT_TRUE(c3.empty());
    EXPECT_FALSE(jobFileExists(QStringLiteral("Kosin_COLM_Conc03.d8e")));
}

TEST_F(HistoryTest, ADamagedHistoryGivesWhatCouldBeRead)
{
    // The first 2 announces two cells, row 5 column 3 and row 7 column 3; the later 2 announces
    // two entries. Row 5's entry is whole, its total 48 being 6 × 4 × 2, but row 7's stops after
    // its heading.
    writeLines(QStringLiteral("Kosin_BEAM_Tekn01.d8e"),
               {"2", "5", "3", "7", "3", "2", "\"03-09-2024/14:05:09\",\"5\"", "\"主筋\",22,\"6\",6,0,\"4\"",
                "4,2,48,0", "\"03-09-2024/14:05:09\",\"7\""});
    const KosinData d = KosinData_Read(KosinPage::Tekn, BEAM, 1);
    EXPECT_EQ(d.KosinCells.size(), 2);
    ASSERT_GE(d.KosinEntries.size(), 1);
    EXPECT_EQ(d.KosinEntries[0].row.T_ZenNaga, cur(48));
    EXPECT_TRUE(KosinData_Read(KosinPage::Conc, BEAM, 1).empty());   // missing file
}

TEST_F(HistoryTest, HistoryPastePutsThePageFieldsBackWithoutRecording)
{
    KosinData d;
    SheetRow typed;
    typed.T_MeiSyo = QStringLiteral("主筋");
    typed.T_Kei = 19;
    Kosin_Record(d, KosinPage::Tekn, 4, 2, typed, kAt);
    SheetRow now;
    now.C_MeiSyo = QStringLiteral("keep");
    now.T_Kei = 22;
    // Gets one entry and the target row, not the log, so no change can be added. T_Kei returns
    // from 22 to 19; C_MeiSyo belongs to the other page.
    Kosin_PasteInto(d.KosinEntries[0], KosinPage::Tekn, now);
    EXPECT_EQ(now.T_Kei, 19);
    EXPECT_EQ(now.C_MeiSyo, QStringLiteral("keep"));
    EXPECT_EQ(d.KosinCells.size(), 1);
}

TEST_F(HistoryTest, LegendListsKeepTheirNonEmptyEntries)
{
    QStringList lines{"130"};
    for (int i = 1; i <= 130; ++i)
        lines << (i == 2 ? QStringLiteral("\"\"") : QStringLiteral("\"e%1\"").arg(i));
    QFile f(programFile(QStringLiteral("KaiCombo.d8e")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();
    const QStringList got = Combo_ListLoad(QStringLiteral("KaiCombo.d8e"));
    // Of the 130 entries the first 128 are taken, and the empty second one drops out: 128 - 1 =
    // 127.
    EXPECT_EQ(got.size(), 127);
    EXPECT_EQ(got.first(), QStringLiteral("e1"));
    EXPECT_EQ(got.last(), QStringLiteral("e128"));

    // The save succeeds, yet the text with a quote inside does not come back, as quotes enclose
    // the entries on file.
    ASSERT_TRUE(Combo_ListSave(QStringLiteral("SnpoCombo.d8e"), {QStringLiteral("600x600"), QStringLiteral("a\"b")}));
    EXPECT_EQ(Combo_ListLoad(QStringLiteral("SnpoCombo.d8e")), QStringList{QStringLiteral("600x600")});
    EXPECT_FALSE(Legend_TextStorable(QStringLiteral("a\nb")));
    EXPECT_TRUE(Combo_ListLoad(QStringLiteral("none.d8e")).isEmpty());
}

TEST_F(HistoryTest, APendingCopyIsStoredUnderItsOwnKind)
{
    CopyBuffer c;
    c.kind = want::kCopyKindConc;
    c.firstRow = 3;
    c.lastRow = 4;
    c.firstCol = 2;
    c.lastCol = 5;
    // The index is the copied row's own number, not its offset in the range, so rows 3 to 4 use
    // indexes 3 and 4.
    c.rows[3].C_ConcSiki = QStringLiteral("1*2");
    c.rows[4].C_ConcVol = cur(7.5);
    ASSERT_TRUE(CopyData_Write(c));
    const CopyBuffer back = CopyData_Read();
    EXPECT_EQ(back.kind, want::kCopyKindConc);
    EXPECT_TRUE(back.pending());
    EXPECT_EQ(back.rows[3].C_ConcSiki, QStringLiteral("1*2"));
    EXPECT_EQ(back.rows[4].C_ConcVol, cur(7.5));

    CopyBuffer one;
    one.kind = kCopyKindTekn;
    one.firstRow = one.lastRow = 1;
    one.firstCol = one.lastCol = 11;   // the anchorage column
    // The count is not a field of SheetRow, so the buffer carries it in anc, again indexed by row
    // number.
    one.anc[1] = cur(6);
    ASSERT_TRUE(CopyData_Write(one));
    EXPECT_EQ(CopyData_Read().anc[1], cur(6));

    CopyData_Delete();
    EXPECT_FALSE(CopyData_Read().pending());

    // a damaged file: a range outside the page gives no pending copy
    QFile f(programFile(QStringLiteral("CopyData.d8e")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"x\",1,50,1,2\r\n");
    f.close();
    EXPECT_FALSE(CopyData_Read().pending());
}
