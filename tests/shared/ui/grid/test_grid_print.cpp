/*
 * Grid printing is checked at two levels. The fixture's recording printer keeps the primitives, so
 * pens, radii and single strokes can be compared with numbers; the PDF test puts the real printer
 * in its place and reads the text of the finished page. Ball names are printed as font text, while
 * dimension values are drawn as line strokes, so they count as lines and never show up as text.
 * DimText_Strokes gives the expected strokes for a value.
 */
#include "grid_ui_fixture.h"

#include "platform/ui/printer.h"
#include "shared/model/grid/dim_text.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_print.h"

#include <QFile>

using namespace qrt95;
using namespace grid_test;

namespace {

// Three points at x = 10000, 13600 and 20000 form two spans on the line y = 12000. Each text sits
// on the point that opens its span, and the last point has none. textY is the stored height of
// both texts, which shows whether a print routine uses the stored position or works out its own.
GridDimension straight(const QString& first, const QString& second, float textY)
{
    GridDimension d;
    d.head = {2, {10000, 12000, 0, 20000, 12000}, 0};
    d.h = 3;
    d.pts = {{10000, 12000, 10000, 10050, 10000, 12050, first, 0, 11000, textY},
             {13600, 12000, 13600, 10050, 13600, 12050, second, 0, 15000, textY},
             {20000, 12000, 20000, 10050, 20000, 12050, "", 0, 0, 0}};
    return d;
}

} // namespace

TEST_F(GridUiTest, PrintedGridLinePenFollowsThePrinterResolution)
{
    writeWork(GridFileKind::Lines, {"2,10000,10000,0,20000,10000,0", "3,30000,20000,5000,0,90,0"});
    // At 1440 twips to the inch, 2.4 twips per pixel is 600 dpi and 4.8 is 300 dpi. The finer
    // printer needs a wider pen in pixels to keep the line visible on paper.
    for (auto [twips, pixels] : {std::pair{2.4f, 3}, std::pair{4.8f, 1}}) {
        SCOPED_TRACE(twips);
        printer(*rig).clear();
        formState().PrtTwipsX = twips;
        Grid_Load_Print();
        const auto lines = ofColour(printer(*rig), Primitive::Line, kGridRed);
        // The record of kind 2 gives the one line, and the arc of kind 3 is recorded as a circle.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].drawWidth, pixels);
        EXPECT_EQ(lines[0].drawStyle, vbui::vbDashDot);
        ASSERT_EQ(ofColour(printer(*rig), Primitive::Circle, kGridRed).size(), 1);
        EXPECT_EQ(printer(*rig).DrawWidth(), 1);   // left as it was found
        EXPECT_EQ(printer(*rig).ForeColor(), 0);
    }
    // PrtTwipsX lives in shared form state, so it is put back before another test prints.
    resetFormState();
}

// At 1:150 with the factor 5 a character is 225 units: the "３" begins at (3, 3) of its cell,
// (42.19, 63.28) from its anchor with the height factor 1.5.
TEST_F(GridUiTest, PrintedSpanTextsStandOnTheChordAsStrokes)
{
    GridDimension d = straight("3600", "0", 50000);   // text positions far above the line
    Dim_Print(2, d, 5, 0);
    // Dim_Print changes the record it is given: the digits come back full-width, and the second
    // text, a plain "0", comes back empty. A caller that needs the original texts must pass a
    // copy.
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("３６００"));   // the texts come back as drawn
    EXPECT_EQ(d.pts[1].snp, "");
    EXPECT_TRUE(printer(*rig).texts().isEmpty());   // no printer font
    const auto circles = printer(*rig).ofKind(Primitive::Circle);
    ASSERT_EQ(circles.size(), 3);
    EXPECT_DOUBLE_EQ(circles[0].v[2], 0.125 * 150);

    QString text = "3600";
    // The expected strokes are built at y = 12000, on the dimension line, although the record
    // stores the texts at y = 50000. The count below leaves room for one text only, so the
    // suppressed "0" adds no strokes.
    const auto glyphs = DimText_Strokes(text, 11000, 12000, 225, 0, 0, 0, 1.5, 0);
    const auto lines = printer(*rig).ofKind(Primitive::Line);
    ASSERT_EQ(lines.size(), 1 + 3 + glyphs.size());   // dimension line, extension lines, strokes of one text
    // The offsets follow from a cell 16 units wide: 3 * 225 / 16 = 42.1875 across, and the same
    // times 1.5 = 63.28125 up. The search does not depend on where the stroke comes in the drawing
    // order.
    bool found = false;
    for (const Primitive& l : lines)
        if (std::fabs(l.v[0] - (11000 + 42.1875)) < 1e-3 && std::fabs(l.v[1] - (12000 + 63.28125)) < 1e-3)
            found = true;
    EXPECT_TRUE(found) << "the first stroke of the text anchored on the chord at (11000, 12000)";
}

TEST_F(GridUiTest, ArcDimensionPrintStopsWhereTheChordMissesTheArc)
{
    // The sweep runs from 0 to 90 degrees around (10000, 10000), but the points stand at 0, 90 and
    // 180 degrees. The first span fits, and its length is 1000 * pi / 2, rounded to 1571; the
    // second lies wholly beyond the end of the arc.
    GridDimension d;
    d.head = {3, {10000, 10000, 1000, 0, 90}, 0};
    d.h = 3;
    d.pts = {{11000, 10000, 11000, 10000, 11050, 10000, "1571", 45, 10800, 10800},
             {10000, 11000, 10000, 11000, 10000, 11050, "1571", 135, 9000, 10000},
             {9000, 10000, 9000, 10000, 8950, 10000, "", 0, 0, 0}};
    Dim_Print(3, d, 5, 0);
    // point 2's mark and extension line are printed, then its span (outside the sweep) ends it
    EXPECT_EQ(printer(*rig).ofKind(Primitive::Circle).size(), 1 + 2);   // the arc itself and two marks
    EXPECT_EQ(d.pts[2].snp, "");
}

TEST_F(GridUiTest, PrintedBallAndListSheetBall)
{
    GridBall_Print(12000, 5000, QStringLiteral("Ｘ１"));
    const auto c = printer(*rig).ofKind(Primitive::Circle);
    ASSERT_EQ(c.size(), 1);
    // The ball's radius is 2.5 * 150 = 375 at this scale.
    EXPECT_EQ(c[0].v.mid(0, 3), (QVector<double>{12000, 5000, 375}));
    const auto t = printer(*rig).ofKind(Primitive::Text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, QStringLiteral("Ｘ１"));
    EXPECT_DOUBLE_EQ(t[0].fontSize, 8);
    // centred by two half-width estimates: starts left of the centre by one "?"
    EXPECT_NEAR(t[0].v[0], 12000 - printer(*rig).TextWidth("?"), 1e-6);

    // The list sheet has to be visible before Ball_Draw_Pic is called, as it is the surface the
    // ball is expected on.
    rig->p2Visible = true;
    Ball_Draw_Pic(12000, 5000, "A", 1);
    const auto c2 = p2().ofKind(Primitive::Circle);
    ASSERT_EQ(c2.size(), 1);
    EXPECT_EQ(c2[0].color, kGridOlive);
    EXPECT_EQ(p2().texts(), QStringList{"A"});
}

// The whole grid on a PDF page: names as text, dimension values only as strokes.
TEST_F(GridUiTest, GridPrintedOnAPdfPage)
{
    writeWork(GridFileKind::Lines, {"2,1000,1000,0,30000,1000,0", "2,1000,1000,0,1000,20000,0",
                                    "2,13600,1000,0,13600,20000,0", "3,20000,10000,5000,0,180,0"});
    // Each dimension is a head line and a point count, then five entries per point: position,
    // extension line, text, text angle and text position. The texts match their spans: 13600 -
    // 1000 = 12600, and 20000 - 1000 = 19000 for the vertical one at 90 degrees.
    writeWork(GridFileKind::Dimensions,
              {"2,1000,22000,0,13600,22000,0", "2", "1000,22000", "1000,20500,1000,22500", "\"12600\"", "0",
               "6500,22300", "13600,22000", "13600,20500,13600,22500", "\"\"", "0", "0,0",
               "2,32000,1000,0,32000,20000,0", "2", "32000,1000", "30500,1000,32500,1000", "\"19000\"", "90",
               "31500,9000", "32000,20000", "30500,20000,32500,20000", "\"\"", "0", "0,0"});
    writeWork(GridFileKind::Balls, {"1000,24000,\"Ｘ１\",2,1000,1000,0,1000,20000,0",
                                    "13600,24000,\"Ｘ２\",2,13600,1000,0,13600,20000,0",
                                    "-1000,1000,\"Ｙ１\",2,1000,1000,0,30000,1000,0"});
    Canvas_ResetProvider();   // the real printer
    planView().ZuScale = 150;
    planView().ViewRitu = 1;
    // Frame and grid go to the same document, and EndDoc closes it. The list of PDFs is read only
    // after that, and one file is expected.
    Frame_Print(QStringLiteral("伏図"));
    Grid_Load_Print();
    vbui::Printer().EndDoc();

    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("伏図")));
    for (const QString& name : {QStringLiteral("Ｘ１"), QStringLiteral("Ｘ２"), QStringLiteral("Ｙ１")})
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    // Both forms of the value are looked for, because printing turns the digits full-width: a
    // check for "12600" alone would pass even if the value had been printed as font text.
    EXPECT_FALSE(text.contains(QStringLiteral("12600")));
    EXPECT_FALSE(text.contains(QStringLiteral("１２６００")));
    // Setting GRID_PRINT_KEEP to a path keeps the page for viewing. QFile::copy does not
    // overwrite, so an existing file at that path stays as it is.
    if (const QByteArray keep = qgetenv("GRID_PRINT_KEEP"); !keep.isEmpty())
        QFile::copy(pdfs[0], QString::fromLocal8Bit(keep));
}

TEST_F(GridUiTest, ColumnListDimensionPrintsFixedSizesAndStoredTexts)
{
    GridDimension d = straight("3600", "x", 12000);
    Dim_Print2(2, d, 0x808080);
    EXPECT_EQ(d.pts[0].snp, "3600");   // the caller's record is untouched
    const auto circles = printer(*rig).ofKind(Primitive::Circle);
    ASSERT_EQ(circles.size(), 3);
    // The mark's radius of 25 and the character size of 100 are constants here, where Dim_Print
    // gave 18.75 and 225 from the scale and its factor.
    EXPECT_DOUBLE_EQ(circles[0].v[2], 25);
    QString text = "3600";
    const auto glyphs = DimText_Strokes(text, 11000, 12000, 100, 0, 0, 0, 1.5, 0);
    const auto lines = printer(*rig).ofKind(Primitive::Line);
    ASSERT_EQ(lines.size(), 1 + 3 + glyphs.size());   // "x" has no strokes
    // Index 2 is the first stroke of the text: the dimension line and the first point's extension
    // line are drawn before it. A change in the drawing order breaks this check even if the
    // picture stays the same.
    EXPECT_NEAR(lines[2].v[0], glyphs[0].x1, 1e-6);
    EXPECT_NEAR(lines[2].v[1], glyphs[0].y1, 1e-6);
    for (const Primitive& l : lines)
        EXPECT_EQ(l.color, 0x808080);
}
