// The editor's session without its window: entries recorded in the histories, range copy
// and paste, history paste, and the closing that writes everything back.
#include "sheets/model/editor_logic.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/sheet_rows.h"
#include "support/window_job_fixture.h"
#include "support/want_texts.h"

using namespace sheets;
using namespace qrt95;

namespace {

vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }
const QDateTime kAt(QDate(2024, 3, 9), QTime(14, 5, 9));

class EditorLogicTest : public ::testing::Test {
protected:
    void SetUp() override { winfix::setUpJob(QStringLiteral("\\data\\job1\\"), QStringLiteral("テスト"), 24); }

    static QByteArray bytesOf(const QString& name)
    {
        QFile f(vb::localPath(JobFilePath(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void putColumnSheet()
    {
        QVector<SheetRow> rows;
        for (int i = 1; i <= 3; ++i) {
            rows << testsupport::columnRow(QStringLiteral("C%1").arg(i), QStringLiteral("3.2+40dk4"));
        }
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows));
    }
};

} // namespace

TEST_F(EditorLogicTest, OpenedAndClosedWithoutEditsTheSheetIsUnchanged)
{
    putColumnSheet();
    const QByteArray before = bytesOf(SheetFile_Name(COLM, 1, true));
    EditorSession s;
    Editor_Open(s, COLM, 1);
    EXPECT_EQ(s.sheet.KikaiAnc(1), cur(4));
    EXPECT_TRUE(Editor_Close(s).isEmpty());
    EXPECT_EQ(bytesOf(SheetFile_Name(COLM, 1, true)), before);
    EXPECT_FALSE(JobFileExists(QStringLiteral("Kosin_COLM_Conc01.d8e")));   // no marks: no history file
}

TEST_F(EditorLogicTest, EntriesAreRecordedAndShownAndTheHistoryPasteIsNot)
{
    putColumnSheet();
    EditorSession s;
    Editor_Open(s, COLM, 1);
    Page_Compute(s);
    EXPECT_EQ(Page_CellText(s, 1, 5), QStringLiteral("2.30"));
    EXPECT_EQ(Editor_Enter(s, 1, 4, QStringLiteral("3"), QStringLiteral("2"), kAt).result, EntryResult::Stored);
    EXPECT_EQ(Page_CellText(s, 1, 5), QStringLiteral("3.45"));
    EXPECT_EQ(ConcTotals_Texts(s)[0], QStringLiteral("8.05"));
    EXPECT_EQ(s.ConcKosinData.KosinEntries.size(), 1);
    // unchanged: nothing recorded
    EXPECT_EQ(Editor_Enter(s, 1, 4, QStringLiteral("3"), QStringLiteral("3"), kAt).result, EntryResult::Unchanged);
    EXPECT_EQ(s.ConcKosinData.KosinCells.size(), 1);
    // a text the legend and copy files cannot hold
    const EntryOutcome q = Editor_Enter(s, 2, 1, QStringLiteral("C\"2"), QStringLiteral("C2"), kAt);
    EXPECT_EQ(q.result, EntryResult::Refused);
    EXPECT_EQ(q.message, want::kLegendRefusedText);

    // rebar page: the anchorage column and the total of the row's kind
    s.page = EditPage::Tekn;
    Page_Compute(s);
    EXPECT_EQ(Page_CellText(s, 1, 11), QStringLiteral("4"));
    EXPECT_EQ(Page_CellText(s, 1, 9), QStringLiteral("97.92"));
    Editor_Enter(s, 1, 1, QStringLiteral("主筋 SPR"), QStringLiteral("主筋"), kAt);
    EXPECT_TRUE(Page_CellText(s, 1, 9).isEmpty());
    EXPECT_EQ(Page_CellText(s, 1, 12), QStringLiteral("97.92"));

    ASSERT_TRUE(Editor_Close(s).isEmpty());
    // recalculated: the sheet is written again; the history brings the typed values back
    putColumnSheet();
    EditorSession again;
    Editor_Open(again, COLM, 1);
    ASSERT_EQ(again.ConcKosinData.KosinEntries.size(), 1);
    EXPECT_EQ(Kosin_ChangedColumns(again.ConcKosinData, 1), QVector<int>{4});
    // the row's values from the name to the count, dropped on grid row 3: only the entry columns
    const HistoryPick pick = History_Pick(again, 0, 0, 1, 5);
    ASSERT_EQ(pick.values.size(), 1);
    EXPECT_EQ(pick.values[0][4], QStringLiteral("3"));
    EXPECT_TRUE(pick.values[0][3].isEmpty());   // computed column
    EXPECT_TRUE(pick.values[0][5].isEmpty());   // outside the selection
    const SheetRow row1 = again.sheet.row(1);
    EXPECT_TRUE(History_PasteAt(again, pick, 3).isEmpty());
    EXPECT_EQ(again.sheet.row(3).C_ConcKasyo, 3);
    EXPECT_EQ(again.sheet.row(3).C_MeiSyo, row1.C_MeiSyo);
    EXPECT_EQ(again.sheet.row(3).C_ConcSiki, row1.C_ConcSiki);
    EXPECT_EQ(again.sheet.row(3).C_ConcVol, cur(3.45));
    EXPECT_EQ(again.sheet.row(1).C_ConcKasyo, row1.C_ConcKasyo);   // its own row is untouched
    EXPECT_EQ(again.ConcKosinData.KosinCells.size(), 1);   // not recorded
    EXPECT_EQ(again.ConcKosinData.KosinEntries.size(), 1);

    // refused whole: past the page's last row, on another page
    const SheetRow row40 = again.sheet.row(40);
    EXPECT_FALSE(History_PasteAt(again, History_Pick(again, 0, 0, 1, 11), 41).isEmpty());
    again.page = EditPage::StGr;
    EXPECT_FALSE(History_PasteAt(again, pick, 40).isEmpty());
    EXPECT_TRUE(History_Pick(again, 0, 0, 1, 11).values.isEmpty());
    EXPECT_EQ(again.sheet.row(40).C_ConcKasyo, row40.C_ConcKasyo);
}

// Formwork formulas as the calculations write them: typed again they are taken, and after a
// recalculation the history puts them back as they stood; a formula refused says what it takes.
TEST_F(EditorLogicTest, CalculatedFormulasComeBackFromTheHistory)
{
    const QString perimeter = QStringLiteral("周長= 2.40*(3.50+0.15)");
    const QString wall = QStringLiteral("▲壁に計上");
    auto putSheet = [&](bool withFormwork) {
        QVector<SheetRow> rows{testsupport::columnRow(QStringLiteral("C1")), testsupport::columnRow(QStringLiteral("W"))};
        if (withFormwork) {
            rows[0].C_KataSiki = perimeter;
            rows[1].C_KataSiki = wall;
        }
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows));
    };
    putSheet(true);
    EditorSession s;
    Editor_Open(s, COLM, 1);
    Page_Compute(s);
    EXPECT_EQ(Page_CellText(s, 1, 7), QStringLiteral("8.76"));   // 2.40 * 3.65
    EXPECT_EQ(Editor_Enter(s, 1, 4, QStringLiteral("3"), QStringLiteral("2"), kAt).result, EntryResult::Stored);
    EXPECT_EQ(Editor_Enter(s, 2, 4, QStringLiteral("3"), QStringLiteral("2"), kAt).result, EntryResult::Stored);
    // typed: the label is taken; a character the cell does not take is refused with a word
    EXPECT_EQ(Editor_Enter(s, 5, 6, perimeter, QString(), kAt).result, EntryResult::Stored);
    EXPECT_EQ(s.sheet.row(5).C_KataSiki, perimeter);
    const EntryOutcome refused = Editor_Enter(s, 6, 6, QStringLiteral("2.4x3"), QString(), kAt);
    EXPECT_EQ(refused.result, EntryResult::Refused);
    EXPECT_EQ(refused.message, want::kAreaFormulaRefusedText);
    ASSERT_TRUE(Editor_Close(s).isEmpty());

    putSheet(false);   // recalculated without the formwork
    EditorSession again;
    Editor_Open(again, COLM, 1);
    ASSERT_GE(again.ConcKosinData.KosinEntries.size(), 2);
    const HistoryPick pick = History_Pick(again, 0, 1, 1, 11);
    EXPECT_EQ(History_PasteAt(again, pick, 1), QString());
    QStringList restored{again.sheet.row(1).C_KataSiki, again.sheet.row(2).C_KataSiki};
    restored.sort();
    QStringList written{perimeter, wall};
    written.sort();
    EXPECT_EQ(restored, written);
    const int p = again.sheet.row(1).C_KataSiki == perimeter ? 1 : 2;
    EXPECT_EQ(again.sheet.row(p).C_KataTi, cur(8.76));
    EXPECT_EQ(again.sheet.row(p).C_HeimenKata, cur(26.28));   // three places
}

TEST_F(EditorLogicTest, RangePasteKeepsTheCopyPendingWhenRefused)
{
    putColumnSheet();
    EditorSession s;
    Editor_Open(s, COLM, 1);
    Page_Compute(s);
    Range_Copy(s, 1, 2, 8, 9);   // the plane formwork column takes a paste as any other
    EXPECT_TRUE(Range_Paste(s, 5).isEmpty());
    EXPECT_FALSE(s.copy.pending());
    EXPECT_EQ(s.sheet.row(5).C_KataKasyo, s.sheet.row(1).C_KataKasyo);
    Range_Copy(s, 1, 3, 1, 5);
    s.PageNo = kSheetLastPage;
    // past sheet row 5000: the refusal names the sheet's end, not the page's
    EXPECT_EQ(Range_Paste(s, 39), QStringLiteral("貼付範囲が計算書の最終行(5000行目)を越えます。貼付位置を変えて下さい。"));
    EXPECT_TRUE(s.copy.pending());
    EXPECT_TRUE(Range_Paste(s, 38).isEmpty());    // rows 4998 .. 5000
    EXPECT_EQ(s.sheet.row(5000).C_MeiSyo, QStringLiteral("C3"));
    EXPECT_EQ(s.sheet.row(5000).C_ConcVol, cur(2.3));
    EXPECT_FALSE(s.copy.pending());

    // a copy pending at closing is stored under its own kind, whatever page is shown
    s.PageNo = 1;
    Range_Copy(s, 1, 1, 2, 2);
    s.page = EditPage::Tekn;
    ASSERT_TRUE(Editor_Close(s).isEmpty());
    EXPECT_EQ(CopyData_Read().kind, want::kCopyKindConc);
    // the rows up to 5000 were kept
    OpenSheet back;
    OpenSheet_Load(back, COLM, 1);
    EXPECT_EQ(back.readCount, 5000);
}

TEST_F(EditorLogicTest, RebarRangesCopyWithTheirAnchorages)
{
    putColumnSheet();
    EditorSession s;
    Editor_Open(s, COLM, 1);
    s.page = EditPage::Tekn;
    Range_Copy(s, 1, 1, 1, 11);
    ASSERT_TRUE(Range_Paste(s, 10).isEmpty());
    EXPECT_EQ(s.sheet.row(10).T_NagaSiki, QStringLiteral("3.2+40d"));
    EXPECT_EQ(s.sheet.KikaiAnc(10), cur(4));
    EXPECT_EQ(s.sheet.row(10).T_ZenNaga, cur(97.92));
    Range_Clear(s, 10, 10, 3, 9);
    EXPECT_TRUE(s.sheet.row(10).T_NagaSiki.isEmpty());
    EXPECT_EQ(s.sheet.row(10).T_ZenNaga, cur(0));
    EXPECT_EQ(s.sheet.row(10).T_MeiSyo, QStringLiteral("主筋"));
}

TEST(EditorTypingAids, LegendsAndNumberPickers)
{
    // the part of a row name under the caret chooses the legend
    EXPECT_EQ(Legend_ForCaret(EditPage::Conc, 1, 0), 0);
    EXPECT_EQ(Legend_ForCaret(EditPage::Conc, 1, 5), 1);
    EXPECT_EQ(Legend_ForCaret(EditPage::Conc, 1, 12), 2);
    EXPECT_EQ(Legend_ForCaret(EditPage::Tekn, 1, 5), 2);
    EXPECT_EQ(Legend_ForCaret(EditPage::Tekn, 1, 12), 4);
    EXPECT_EQ(Legend_ForCaret(EditPage::StGr, 1, 20), 3);
    EXPECT_EQ(Legend_ForCaret(EditPage::Conc, 1, 23), -1);
    EXPECT_EQ(Legend_ForCaret(EditPage::Conc, 2, 0), -1);

    QStringList list{QStringLiteral("柱"), QStringLiteral("梁")};
    EXPECT_TRUE(LegendCombo_ItemAdd(list, QStringLiteral("壁"), 0));
    EXPECT_TRUE(LegendCombo_ItemAdd(list, QStringLiteral("梁"), 0));   // already there
    EXPECT_EQ(list, (QStringList{QStringLiteral("壁"), QStringLiteral("柱"), QStringLiteral("梁")}));
    EXPECT_FALSE(LegendCombo_ItemAdd(list, QStringLiteral("a\"b"), 0));
    EXPECT_FALSE(LegendCombo_ItemAdd(list, QStringLiteral("a\nb"), 0));
    EXPECT_EQ(list.size(), 3);

    EXPECT_EQ(Legend_Overwrite(QStringLiteral("   "), QStringLiteral("1F"), 0), QStringLiteral("1F"));
    EXPECT_EQ(Legend_Overwrite(QStringLiteral("1F  C1  "), QStringLiteral("G2"), 5), QStringLiteral("1F  G2  "));
    EXPECT_EQ(Legend_Overwrite(QStringLiteral("1F C"), QStringLiteral("XYZ"), 4), QStringLiteral("1F X"));

    EXPECT_EQ(NumberPicker_Items(QStringLiteral("(0.6+0.6)*2")),
              (QStringList{QStringLiteral("(0.6+0.6)*2"), QString(), QStringLiteral("0.6"), QStringLiteral("0.6"),
                           QString(), QStringLiteral("2")}));
}

TEST_F(EditorLogicTest, RebarTotalsWithLapsOrWeldsAndTheOtherKinds)
{
    JobSettings& js = jobSettings();
    js.Syoki_L1 = QStringLiteral("40");
    EditorSession s;
    s.sheet.kind = BEAM;
    s.sheet.kaiNo = 0;
    auto bar = [&](int i, const char* name, int dia, double len, double joints, double anc = 0) {
        s.sheet.row(i).T_MeiSyo = QString::fromUtf8(name);
        s.sheet.row(i).T_Kei = int16_t(dia);
        s.sheet.row(i).T_NagaSiki = QStringLiteral("1");
        s.sheet.row(i).T_ZenNaga = cur(len);
        s.sheet.row(i).T_TugiteKasyo = cur(joints);
        s.sheet.KikaiAnc(i) = cur(anc);
    };
    bar(1, "上端筋", 13, 100, 4);
    bar(2, "主筋", 22, 50, 0, 6);
    bar(3, "SPR", 13, 7.5, 0);
    bar(45, "URB", 10, 3, 0);   // on page 2

    js.AssetuSpec = QStringLiteral("0");   // laps everywhere: 4 × 40 × 0.013 = 2.08 m more
    RebarTotalsTexts t = RebarTotals_Texts(s);
    EXPECT_EQ(t.pagePlain[2], QStringLiteral("100.00"));
    EXPECT_EQ(t.pagePlain[3], QStringLiteral("4.0"));
    EXPECT_EQ(t.pageJoint[2], QStringLiteral("102.08"));
    EXPECT_TRUE(t.pageJoint[3].isEmpty());
    EXPECT_EQ(t.ancPage[1], QStringLiteral("6"));
    EXPECT_EQ(t.sprPage[2], QStringLiteral("7.50"));   // D13's length; its joints after it
    EXPECT_TRUE(t.sprPage[3].isEmpty());
    EXPECT_FALSE(t.sheetShown);   // the last rebar row is on page 2
    EXPECT_TRUE(t.sheetJoint[2].isEmpty());
    EXPECT_EQ(s.sheet.EditRowCount, 45);

    s.PageNo = 2;
    js.AssetuSpec = QStringLiteral("1");   // pressure welds from D13: counts stay
    js.Syoki2_2 = QStringLiteral("13");
    t = RebarTotals_Texts(s);
    EXPECT_TRUE(t.sheetShown);
    EXPECT_EQ(t.sheetJoint[2], QStringLiteral("100.00"));
    EXPECT_EQ(t.sheetJoint[3], QStringLiteral("4.0"));
    EXPECT_EQ(t.urbPage[0], QStringLiteral("3.00"));
    EXPECT_EQ(t.urbSheet[0], QStringLiteral("3.00"));
}

// One copied column pasted into another column, on the same or the other page: each value
// takes the kind of the column it goes into, and a value that kind cannot hold leaves the
// cell as it was.
TEST_F(EditorLogicTest, OneColumnPastesConvertToTheColumnUnderTheCursor)
{
    struct Case {
        const char* what;
        EditPage from;
        int fromCol;
        EditPage to;
        int toCol;
        QString expected;   // the target cell's text after the paste
    };
    const Case cases[] = {
        {"a numeric name into a count", EditPage::Conc, 1, EditPage::Conc, 4, QStringLiteral("3")},
        {"a count into a name", EditPage::Conc, 4, EditPage::Conc, 1, QStringLiteral("2")},
        {"a volume into the joints per bar", EditPage::Conc, 5, EditPage::Tekn, 5, QStringLiteral("2.3")},
        {"a formula into a bar name", EditPage::Conc, 2, EditPage::Tekn, 1, QStringLiteral("0.6*0.6*3.2")},
        {"a bar name into a count: kept", EditPage::Tekn, 1, EditPage::Conc, 8, QString()},
        {"a diameter into the places", EditPage::Tekn, 2, EditPage::Tekn, 8, QStringLiteral("22")},
        {"a count formula into a count", EditPage::Tekn, 6, EditPage::Conc, 4, QStringLiteral("12")},
    };
    for (const Case& c : cases) {
        putColumnSheet();
        EditorSession s;
        Editor_Open(s, COLM, 1);
        s.sheet.row(1).C_MeiSyo = QStringLiteral("3");
        s.page = c.from;
        Page_Compute(s);
        Range_Copy(s, 1, 1, c.fromCol, c.fromCol);
        s.page = c.to;
        ASSERT_TRUE(Range_Paste(s, 2, c.toCol).isEmpty()) << c.what;
        Page_Compute(s);
        EXPECT_EQ(Page_CellText(s, 2, c.toCol).trimmed(), c.expected) << c.what;
        EXPECT_FALSE(s.copy.pending()) << c.what;
    }
    // a value out of a column's range stays out
    putColumnSheet();
    EditorSession s;
    Editor_Open(s, COLM, 1);
    s.sheet.row(1).C_MeiSyo = QStringLiteral("40000");
    Range_Copy(s, 1, 1, 1, 1);
    ASSERT_TRUE(Range_Paste(s, 2, 4).isEmpty());
    EXPECT_EQ(s.sheet.row(2).C_ConcKasyo, 2);
    // the sub-base page takes no paste; the copy stays
    Range_Copy(s, 1, 1, 1, 1);
    s.page = EditPage::StGr;
    EXPECT_FALSE(Range_Paste(s, 2, 1).isEmpty());
    EXPECT_TRUE(s.copy.pending());
}

// The history's cells of an entry: figures by their masks, a zero left empty also beside its
// formula (where the page shows it), the formwork value as its plain number.
TEST(EditorHistoryCells, FiguresByTheirMasksAndZerosEmpty)
{
    SheetRow conc;
    conc.C_ConcSiki = QStringLiteral("0*3");
    conc.C_KataSiki = QStringLiteral("12.5");
    conc.C_KataTi = cur(12.5);
    conc.C_KataKasyo = 2;
    SheetRow figures = conc;
    figures.C_ConcSiki = QStringLiteral("12.5");
    figures.C_ConcTi = cur(12.5);
    figures.C_ConcVol = cur(3.456);
    figures.C_KataTi = cur(3);
    SheetRow rebar;
    rebar.T_Kei = 13;
    rebar.T_TaniNaga = cur(2.345);
    rebar.T_TugiteSu = 1.5f;
    rebar.T_HonSu = cur(12);
    rebar.T_TugiteKasyo = cur(2.5);
    SheetRow bare;
    bare.T_NagaSiki = QStringLiteral("0");
    const struct {
        EditPage page;
        const SheetRow& row;
        int col;
        const char* text;
    } cases[] = {{EditPage::Conc, conc, 4, ""},        {EditPage::Conc, conc, 6, ""},
                 {EditPage::Conc, conc, 8, "12.5"},    {EditPage::Conc, conc, 9, "2"},
                 {EditPage::Conc, figures, 4, "12.50"}, {EditPage::Conc, figures, 6, "3.46"},
                 {EditPage::Conc, figures, 8, "3"},     {EditPage::Tekn, rebar, 3, "D13"},
                 {EditPage::Tekn, bare, 3, ""},         {EditPage::Tekn, rebar, 5, "2.35"},
                 {EditPage::Tekn, rebar, 6, "1.5"},     {EditPage::Tekn, rebar, 8, "12"},
                 {EditPage::Tekn, rebar, 11, "2.5"},    {EditPage::Tekn, bare, 5, ""},
                 {EditPage::Tekn, bare, 8, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.page == EditPage::Conc ? "conc " : "rebar ") << c.col);
        EXPECT_EQ(Kosin_CellText(c.page, c.row, c.col), QString::fromUtf8(c.text));
    }
}
