// The earthwork and fill sheets printed to PDF and read back with pdftotext: titles, the rows of
// each page, page and sheet totals, a value too wide for its field printed whole; and where a
// long value stands on the page.
#include "earthwork/sheet/earth_sheet_print.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "support/print_cells.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace qrt95;
using earthwork::DokojiKsansyo_Print;
using earthwork::MoridoKsansyo_Print;

class SheetPrintPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        Canvas_ResetProvider();
        jobContext().KojiMei = QStringLiteral("試験工事");
    }
    void TearDown() override { vbui::setPrinter(nullptr); }
    // The text of each page printed (kept for the eye where FRAMEQS_SHOTS names a folder).
    static QStringList pages(const QString& keepAs)
    {
        QStringList t;
        const QString keep = qEnvironmentVariable("FRAMEQS_SHOTS");
        for (const QString& pdf : testsupport::printedPdfs()) {
            t << testsupport::pdfText(pdf);
            if (!keep.isEmpty())
                QFile::copy(pdf, QDir(keep).filePath(keepAs + QString::number(t.size()) + QStringLiteral(".pdf")));
        }
        return t;
    }
};

EarthSheet earthSheet()
{
    EarthSheet s;
    EarthSheetRow& a = s.row(1);
    a.D_Meis = QStringLiteral("総堀 (基準GL-1500)");
    a.N_Siki = QStringLiteral("10.00*20.00*1.50");
    a.Tb_key = 300;
    a.Kasyo = 1;
    a.So_ANS = 300;
    a.So_ANS_Text = QStringLiteral("300.00");
    a.H_Meis = QStringLiteral("埋設躯体 差引");
    a.H_Siki = QStringLiteral("2.00*3.00*1.00");
    a.H_key = 6;
    a.H_key_Text = QStringLiteral("6.00");
    a.H_Kso = 1;
    a.H_ANS = 6;
    a.H_ANS_Text = QStringLiteral("6.00");
    EarthSheetRow& b = s.row(2);
    b.D_Meis = QStringLiteral("[図№=1] 1階F1");
    b.Tb_key = 6.25f;
    b.Kasyo = 2;
    b.Tb_ANS = 12.5f;
    b.Tb_ANS_Text = QStringLiteral("12.50");
    EarthSheetRow& c = s.row(40);
    c.H_Meis = QStringLiteral("大きな残土");
    c.H_ANS = 123456.5f;
    c.H_ANS_Text = QStringLiteral("123456.50");
    s.row(41).D_Meis = QStringLiteral("名前だけ");
    s.GNB = 41;
    return s;
}

TEST_F(SheetPrintPdf, EarthworkSheetPagesWithTheirTotals)
{
    EXPECT_EQ(DokojiKsansyo_Print(earthSheet()), 2);
    const QStringList t = pages(QStringLiteral("earth-sheet-print-"));
    ASSERT_EQ(t.size(), 2);
    for (const QString& page : t) {
        EXPECT_TRUE(page.contains(QStringLiteral("総堀、つぼ堀、発生土量計算書")));
        EXPECT_TRUE(page.contains(QStringLiteral("工事名：試験工事")));
        EXPECT_TRUE(page.contains(QStringLiteral("根 切 り 計 算 式")));
        EXPECT_TRUE(page.contains(QStringLiteral("土工事㌻計")));
        EXPECT_TRUE(page.contains(QStringLiteral("zize｢Frameqs｣")));
    }
    EXPECT_TRUE(t[0].contains(QStringLiteral("10.00*20.00*1.50")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("12.50")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("123456.50")));   // whole, not its last eight
    EXPECT_TRUE(t[0].contains(QStringLiteral("123462.50")));   // the page's surplus total
    EXPECT_FALSE(t[0].contains(QStringLiteral("土工事計")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("名前だけ")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("名前だけ")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("80")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("土工事計")));
    // the sheet totals on the last page: its own page totals are 0 and left blank
    EXPECT_TRUE(t[1].contains(QStringLiteral("300.00")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("123462.50")));
}

TEST_F(SheetPrintPdf, FillSheetPagesAndAnEmptySheet)
{
    FillSheet s;
    s.row(1) = {QStringLiteral("[№1]DS1現GL+1200"), QStringLiteral("12.00*8.50"), 102, 1.2f, 122.4f};
    s.row(40).MD_AT = 0.3f;   // a row with its height alone counts
    s.MoridoGyoNb = 1;
    EXPECT_EQ(MoridoKsansyo_Print(s), 2);
    const QStringList t = pages(QStringLiteral("fill-sheet-print-"));
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains(QStringLiteral("盛土計算書")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("[№1]DS1現GL+1200")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("102.00")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("1.20")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("0.30")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("122.40")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("盛土㌻計")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("盛土計\n")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("盛土計")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("122.40")));   // every used row in the sheet totals

    EXPECT_EQ(MoridoKsansyo_Print(FillSheet{}), 0);
    EXPECT_EQ(DokojiKsansyo_Print(EarthSheet{}), 0);
    EXPECT_EQ(testsupport::printedPdfs().size(), 2);   // no document for an empty sheet
}

// A value of nine characters ends where an eight-character value of its column ends.
TEST_F(SheetPrintPdf, AWideValueEndsWhereItsFieldEnds)
{
    vbui::RecordingSurface rec(QSize(4961, 7016), 600.0);
    vbui::setPrinter(&rec);
    EarthSheet s;
    s.row(1).H_ANS = 12.5f;
    s.row(1).H_ANS_Text = QStringLiteral("12.50");
    s.row(2).H_ANS = 123456.5f;
    s.row(2).H_ANS_Text = QStringLiteral("123456.50");
    ASSERT_EQ(DokojiKsansyo_Print(s), 1);
    const vbui::Primitive *narrow = nullptr, *wide = nullptr;
    const QVector<vbui::Primitive> texts = rec.ofKind(vbui::Primitive::Text);
    for (const vbui::Primitive& p : texts) {
        if (p.text == QStringLiteral("12.50") && !narrow)
            narrow = &p;
        if (p.text == QStringLiteral("123456.50") && !wide)
            wide = &p;
    }
    ASSERT_TRUE(narrow && wide);
    EXPECT_LT(wide->fontSize, narrow->fontSize);
    EXPECT_LT(wide->v[0], narrow->v[0]);   // the wider text starts further left
}

// Figures of eight digits and counts of five in every column of both sheets, and their totals:
// each stands whole inside its cell, clear of its rules.
TEST_F(SheetPrintPdf, EveryFigureStandsWholeInItsCell)
{
    vbui::RecordingSurface rec(QSize(4961, 7016), 600.0);
    vbui::setPrinter(&rec);
    EarthSheet s;
    for (int i = 1; i <= 3; ++i) {
        EarthSheetRow& r = s.row(i);
        r.D_Meis = QStringLiteral("総堀 (基準GL-1500)");
        r.N_Siki = QStringLiteral("1000.00*2000.00*1.50");
        r.Tb_key = r.So_ANS = r.Tb_ANS = r.H_key = r.H_ANS = 12345678.f;
        r.So_ANS_Text = r.Tb_ANS_Text = r.H_key_Text = r.H_ANS_Text = QStringLiteral("12345678.00");
        r.Kasyo = r.H_Kso = 32000;
        r.H_Meis = QStringLiteral("埋設躯体 差引");
        r.H_Siki = QStringLiteral("2.00*3.00*1.00");
    }
    s.GNB = 3;
    ASSERT_EQ(DokojiKsansyo_Print(s), 1);
    QStringList faults = testsupport::figuresOutsideTheirCells(rec, rec.primitives(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    rec.clear();
    FillSheet f;
    for (int i = 1; i <= 3; ++i)
        f.row(i) = {QStringLiteral("[№1]DS1現GL+1200"), QStringLiteral("1200.00*850.00"), 12345678.f, 1.2f, 12345678.f};
    f.MoridoGyoNb = 3;
    ASSERT_EQ(MoridoKsansyo_Print(f), 1);
    faults = testsupport::figuresOutsideTheirCells(rec, rec.primitives(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

} // namespace
