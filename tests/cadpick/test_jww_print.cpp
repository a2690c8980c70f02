// Printing a document at full size: the page's coordinates, pen widths, layer states, the
// colours of elements and dimensions, and a print to PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "cadpick/app/print_device.h"
#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_geometry.h"
#include "jww_make.h"
#include "platform/ui/recording_surface.h"

using namespace cadpick;
using cadpicktest::sen;

namespace {

// An A4 landscape page of 297 x 210 mm at 10 pixels a millimetre.
struct Page : JwwPrintDevice {
    // A stroke records the pen in force when it was drawn, so a test can check colour and width
    // line by line after the print has ended.
    struct Stroke {
        QPoint from, to;
        int32_t color, width;
    };
    QList<Stroke> strokes;
    QList<QString> texts;
    int fills = 0, arcs = 0, ends = 0;
    QPoint at;
    int32_t color = 0, width = 0;
    int32_t pageWidthMm() const override { return 297; }
    int32_t pageHeightMm() const override { return 210; }
    int32_t pageWidthPx() const override { return 2970; }
    int32_t pageHeightPx() const override { return 2100; }
    void startDoc() override {}
    void startPage() override {}
    void endPage() override {}
    void endDoc() override { ++ends; }
    // The pen stays in force until the next call, and lineTo copies it into its stroke. The line
    // style is dropped, so these tests cannot see it.
    void setPen(int32_t c, JwwLineStyle, int32_t w) override
    {
        color = c;
        width = w;
    }
    void moveTo(QPoint p) override { at = p; }
    // The end of one stroke becomes the start of the next, so a polyline needs a single moveTo and
    // gives one stroke fewer than it has points.
    void lineTo(QPoint p) override
    {
        strokes.append(Stroke{at, p, color, width});
        at = p;
    }
    void arc(QPoint, QPoint, QPoint, QPoint) override { ++arcs; }
    void polygon(const std::vector<QPoint>&, int32_t, int32_t) override { ++fills; }
    void textOut(QPoint, const QString& t, const JwwFontSpec&, int32_t) override { texts.append(t); }
};

JwwDocument printDoc()
{
    JwwDocument d;
    JwwDoc_Init(d);
    return d;
}

}  // namespace

TEST(JwwPrint, PageCoordinatesWidthsAndLayers)
{
    JwwDocument d = printDoc();
    // This width reaches the stroke unchanged as 4 pixels, whereas pen 105 takes its width from
    // penWidth and is converted: 50 / 100 mm * 10 = 5.
    d.header.printPenWidth[2] = 4;
    d.header.penWidth[105] = 50;   // half a millimetre: 5 pixels
    JwwLists_AddSen(d.data.entities, sen(0, 0, 148.5, 105));
    CDataSen wide = sen(0, 0, 10, 0);
    wide.penColor = 105;
    JwwLists_AddSen(d.data.entities, wide);
    JwwLists_AddSen(d.data.entities, sen(0, 0, 1, 1, 1, 2));   // group 1 state 1, layer 2 state 2: printed
    JwwLists_AddSen(d.data.entities, sen(0, 0, 2, 2, 2, 0));   // group 2 hidden
    d.header.groupState[1] = 1;
    d.header.groupState[2] = 0;

    Page page;
    JwwPrinter p;
    p.device = &page;
    JwwDoc_Print(p, d);
    // Four lines went in and three come out: state 0 hides group 2, while state 1 still prints.
    ASSERT_EQ(page.strokes.size(), 3);
    EXPECT_EQ(page.strokes[0].from, QPoint(1485, 1050));   // the middle
    // The drawing's origin is the middle of the page and its y axis points up: 1485 + 148.5 * 10 =
    // 2970 and 1050 - 105 * 10 = 0.
    EXPECT_EQ(page.strokes[0].to, QPoint(2970, 0));        // the top-right corner
    EXPECT_EQ(page.strokes[0].width, 4);
    EXPECT_EQ(page.strokes[1].width, 5);
    EXPECT_EQ(page.strokes[2].to, QPoint(1495, 1040));
    EXPECT_EQ(page.ends, 1);
    // A stored width of zero or less still has to print, so it is raised to one pixel.
    EXPECT_EQ(JwwPen_PrintWidth(p, d.header, 0), d.header.printPenWidth[0] > 0 ? d.header.printPenWidth[0] : 1);
}

TEST(JwwPrint, WhitePrintsBlackButNotInDimensions)
{
    JwwDocument d = printDoc();
    d.header.penColor[2] = 0xFFFFFF;
    JwwLists_AddSen(d.data.entities, sen(0, 0, 10, 0));
    CDataSunpou dim;
    dim.line = sen(0, 5, 10, 5);
    dim.text.text = QStringLiteral("10");
    dim.text.sizeX = dim.text.sizeY = 3;
    dim.text.endX = 3;
    JwwLists_AddSunpou(d.data.entities, dim);
    CDataTen mark;
    mark.penStyle = 100;
    mark.code = 7;
    mark.scale = 1;
    JwwLists_AddTen(d.data.entities, mark);

    Page page;
    JwwPrinter p;
    p.device = &page;
    JwwDoc_Print(p, d);
    ASSERT_EQ(page.strokes.size(), 2);
    EXPECT_EQ(page.strokes[0].color, 0x000000);
    // The dimension line keeps the white it was given, unlike the plain line before it.
    EXPECT_EQ(page.strokes[1].color, 0xFFFFFF);
    // The value arrives one character per call, so "10" is two texts.
    EXPECT_EQ(page.texts, (QList<QString>{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(page.fills, 1);   // the marker's disc
    EXPECT_EQ(page.arcs, 1);    // and its ring
}

TEST(JwwPrint, APrintFlattensWithinTheBudgetOfAWalk)
{
    // Flat ellipses of 100,000 points each after two arc discs: past the print's limit they
    // are left off, while the line still prints; every print starts afresh.
    JwwDocument d = printDoc();
    CDataSolid disc;
    disc.penStyle = 101;
    disc.penColor = 2;
    disc.x2 = 10, disc.y2 = 1, disc.y4 = 100;   // radius 10, a whole disc
    JwwLists_AddSolid(d.data.entities, disc);
    JwwLists_AddSolid(d.data.entities, disc);
    CDataEnko flat = cadpicktest::enko(0, 0, 50, 0, 0, 0, 1);
    flat.flatness = 1e-6;
    for (int i = 0; i < 3; ++i)
        JwwLists_AddEnko(d.data.entities, flat);
    JwwLists_AddSen(d.data.entities, sen(0, 0, 10, 0));
    // A polyline of n points is drawn as n - 1 strokes.
    const qsizetype ellipse = qsizetype(JwwEnko_Flatten(flat).size()) - 1;   // strokes of one
    const struct {
        int64_t limit;
        int fills;
        qsizetype ellipses;
    } cases[] = {{kDrawMaxFlattened, 2, 3}, {150000, 2, 2}, {50, 1, 0}};
    for (const auto& c : cases) {
        JwwPrinter p;
        p.flatten.limit = c.limit;
        // The printer is kept for the second round while the page is new, so a count carried over
        // from the first print would show as missing shapes.
        for (int print = 0; print < 2; ++print) {
            Page page;
            p.device = &page;
            JwwDoc_Print(p, d);
            EXPECT_EQ(page.fills, c.fills) << c.limit;
            // The line needs no flattening, hence the + 1. ASSERT is needed here because back()
            // below must not be called on an empty list.
            ASSERT_EQ(page.strokes.size(), c.ellipses * ellipse + 1) << c.limit;
            EXPECT_EQ(page.strokes.back().to, QPoint(1585, 1050)) << "the line after them";
        }
    }
}

TEST(JwwPrint, APdfOfTheDrawing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("drawing.pdf"));
    // This has to be set before CadPick_Print, which then writes to the named file and returns its
    // path. It is unset afterwards so that later tests in the same process do not inherit it.
    qputenv("FRAMEQS_PRINT_PDF", pdf.toLocal8Bit());
    JwwDocument d = printDoc();
    JwwEntityLists& e = d.data.entities;
    JwwLists_AddSen(e, sen(-140, -100, 140, 100));
    JwwLists_AddSen(e, sen(-140, 100, 140, -100));
    JwwLists_AddEnko(e, cadpicktest::enko(0, 0, 50, 0, kTwoPi, 0, 1));
    CDataSolid s;
    s.penColor = 10;
    // The low byte of a colour is its red part, so 0x0000FF prints red.
    s.color = 0x0000FF;
    s.x1 = 60, s.y1 = 60, s.x2 = 100, s.y2 = 60, s.x3 = 100, s.y3 = 90, s.x4 = 60, s.y4 = 90;
    JwwLists_AddSolid(e, s);
    CDataMoji t;
    t.text = QStringLiteral("CadPick 印刷");
    t.startX = -100, t.startY = -90, t.endX = 0, t.endY = -90, t.sizeX = 8, t.sizeY = 8;
    t.penColor = 1;
    JwwLists_AddMoji(e, t);
    EXPECT_EQ(CadPick_Print(d, 0, 0), pdf);
    qunsetenv("FRAMEQS_PRINT_PDF");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 1000);
    f.close();
    // Where the page can be turned into a picture: red inside the solid, ink on the diagonals.
    const QString png = dir.filePath(QStringLiteral("page"));
    // QProcess::execute returns a negative number if the program cannot start, so a missing tool
    // and a failing one both lead to the skip.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf, png}) != 0)
        GTEST_SKIP() << "no pdftoppm to look at the page";
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());   // landscape
    const auto at = [&](double x, double y) {   // drawing millimetres to the picture's pixels
        // Moves the origin from the page's middle to its top-left corner and turns y round. For
        // (80, 75) that is 228.5 / 297 = 0.77 of the width and 30 / 210 = 0.14 of the height.
        return page.pixelColor(int((x + 148.5) / 297 * page.width()), int((105 - y) / 210 * page.height()));
    };
    EXPECT_EQ(at(80, 75).red(), 255);
    // White paper also has red 255; the low green value is what tells the fill from blank paper.
    EXPECT_LT(at(80, 75).green(), 60);
    // The diagonals cross here. At 20 dots per inch a pixel covers 1.27 mm, so a thin line may
    // only tint it, hence the mild bound.
    EXPECT_LT(at(0, 0).lightness(), 250);
    // Blank paper: the circle ends at y = 50, the diagonals pass x = 0 at the origin and the solid
    // starts at x = 60.
    EXPECT_EQ(at(0, 80).lightness(), 255);
    // The temporary directory goes away with the test, so a path given here keeps a copy of the
    // picture. QFile::copy does not overwrite a file that already exists.
    if (const QByteArray keep = qgetenv("CADPICK_KEEP_PRINT"); !keep.isEmpty())
        QFile::copy(png + QStringLiteral(".png"), QString::fromLocal8Bit(keep));
}
