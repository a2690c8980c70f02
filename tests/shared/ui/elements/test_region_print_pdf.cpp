#include "test_region_support.h"

#include "platform/ui/printer.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/region_slope_print.h"
#include "shared/ui/elements/region_stair_print.h"
#include "support/test_support.h"

using namespace qrt95;
using region_test::Regions;

namespace {

// A stair, a sloped slab and an arch printed on one sheet of the real printer (a PDF file in
// the test's print folder), as the drawing print does it: frame first, then the symbols.
TEST(RegionPrintPdf, SymbolsAndTheirTextsOnPaper)
{
    Canvas_ResetProvider();
    resetPlanView();
    planView().ZuScale = 100;
    planView().ViewRitu = 1;
    Frame_Print(QStringLiteral("記号"));

    Regions r;
    r.rect(1, 2000, 2000, 8000, 12000);
    r.label(1, 5000, 7000);
    r.rect(2, 10000, 2000, 16000, 8000);
    r.rect(3, 18000, 2000, 24000, 8000);
    Stair_Print(5, 0, 2000, 3000, 8000, 3000, 2000, 11000, 8000, 11000, 9, 1800, QStringLiteral("Ｋ１"), 1, r.ref());
    SlopedSlab_Print(5, 0, 10000, 4000, 16000, 4000, 13000, 2000, 13000, 8000, 350, 0.1f, 500, 2, r.ref());
    Arch_Print(0, 18000, 5000, 24000, 5000, 21000, 2000, 21000, 8000, 5000, 3, r.ref());
    Canvas_Printer().EndDoc();

    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("記号")));
    EXPECT_TRUE(text.contains(QStringLiteral("1800")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ｋ１")));
    // Corners 2000 below the crossing (13000, 4000): 550; 4000 above: 750.
    EXPECT_EQ(text.count(QStringLiteral("+550")), 2);
    EXPECT_EQ(text.count(QStringLiteral("+750")), 2);
}

} // namespace
