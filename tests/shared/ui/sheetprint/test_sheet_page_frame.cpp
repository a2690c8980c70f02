// The page frame shared by the sheet printers: line widths, font fitting, printing at a point.
#include "sheet_print_support.h"
#include "support/want_texts.h"

using namespace qrt95;
using namespace sheetprint_test;

namespace {

class SheetPageFrame : public SheetPrintTest {};

TEST_F(SheetPageFrame, LineWidthsAndFontFitting)
{
    const struct {
        double twips, perPixel;
        int px;
    } widths[] = {{16, 2.4, 7}, {8, 2.4, 3}, {12, 2.4, 5}, {4, 2.4, 2}, {12, 8, 2}, {4, 8, 0}, {16, 15, 1}};
    for (const auto& c : widths)
        EXPECT_EQ(SheetLine_Px(c.twips, c.perPixel), c.px) << c.twips << " / " << c.perPixel;

    vbui::RecordingSurface s(QSize(4961, 7016), 600.0);
    s.setFontName(want::kSheetFontName);
    EXPECT_DOUBLE_EQ(SheetFont_Fit(s, 100000), 20.0);
    // No size fits: 4.75, the printer left at the last size tried.
    EXPECT_DOUBLE_EQ(SheetFont_Fit(s, 1), 4.75);
    EXPECT_DOUBLE_EQ(s.FontSize(), 5.0);
    // A fitted size is the largest whose "国" is lower than 0.8·u.
    const double u = 200;
    const double fs = SheetFont_Fit(s, u);
    s.setFontSize(fs);
    EXPECT_LT(std::fabs(s.TextHeight(QStringLiteral("国"))), 0.8 * u);
    s.setFontSize(fs + 0.25);
    EXPECT_GE(std::fabs(s.TextHeight(QStringLiteral("国"))), 0.8 * u);
}

TEST_F(SheetPageFrame, PrintAtPutsTheTopLeftCornerAndGoesToTheNextLine)
{
    vbui::RecordingSurface& p = record();
    p.Scale(-100, -50, 900, 650);
    Printer_PrintAt(12.5, 40, QStringLiteral("D13 /継ｶ所"));
    ASSERT_EQ(p.texts(), QStringList{QStringLiteral("D13 /継ｶ所")});
    const vbui::Primitive t = p.ofKind(vbui::Primitive::Text).first();
    EXPECT_DOUBLE_EQ(t.v[0], 12.5);
    EXPECT_DOUBLE_EQ(t.v[1], 40);
    EXPECT_DOUBLE_EQ(p.CurrentX(), -100);
    EXPECT_NEAR(p.CurrentY(), 40 + p.TextHeight(QStringLiteral("A")), 1e-9);
}

// Without a printer set-up recorded at start-up the page takes the printer's own
// landscape page; a recorded set-up is used as it stands.
TEST_F(SheetPageFrame, PrinterStateKeptOrTakenFromThePrinter)
{
    vbui::RecordingSurface& p = record();
    const SheetPrinterState own = SheetPrinter_State(p);
    EXPECT_EQ(p.Orientation(), vbui::vbPRORLandscape);
    EXPECT_NEAR(own.scaleWidth, 7016 * 2.4, 1e-6);
    EXPECT_NEAR(own.scaleHeight, 4961 * 2.4, 1e-6);
    EXPECT_NEAR(own.pageShort, 4961 * 2.4, 1e-6);
    EXPECT_NEAR(own.twipsX, 2.4, 1e-9);

    FormServicesState& fs = formState();
    fs.PrtScaleSaved = true;
    fs.PrtScaleWidth = 16000;
    fs.PrtScaleHeight = 11000;
    fs.PrtPageShort = 11000;
    fs.PrtTwipsX = 3;
    SheetPage pg(p, 45);
    EXPECT_DOUBLE_EQ(pg.u, 11000.0 * 85 / 100 / 45);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 16000);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11000);
    EXPECT_EQ(pg.wide, 5);     // 16 / 3
    EXPECT_EQ(pg.strong, 4);
    EXPECT_EQ(pg.medium, 3);
    EXPECT_EQ(pg.fine, 1);
    EXPECT_EQ(p.FontName(), want::kSheetFontName);
    EXPECT_NEAR(pg.w, p.TextWidth(QStringLiteral("8")), 1e-9);
}

} // namespace
