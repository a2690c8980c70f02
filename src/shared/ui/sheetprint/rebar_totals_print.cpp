/*
 * Rules, labels and fills the bands of per-diameter totals from row 41 down on a rebar page.
 * Positions are in digit widths (w) across and row heights (u) below y0, so the page's title box
 * must be drawn first: it sets y0 and H. RebarTotals_DrawBlocks lays down lines and heads, and the
 * print functions put figures at the same column positions, so both sides must change together.
 * Nothing is added up here; the caller passes page sums or sheet sums.
 */
#include "shared/ui/sheetprint/rebar_totals_print.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

namespace qrt95 {

namespace {

constexpr double kRight = 174.5;   // right edge of the frame, in w
// A label column of 10.5 plus three bar columns of 14.9 gives 55.2, which is also xi(3).
constexpr double kSpiralWidth = 55.2;
// One w more than kSpiralWidth, which leaves a gap between the blocks; kXK is twice this shift, so
// the same gap follows the second block.
constexpr double kXU = 56.2;       // the ウルボン block's shift
constexpr double kXK = 112.4;      // start of the mechanical anchorage block
// (174.5 - 112.4 - 10.5) / 8 = 6.45, so eight columns end on the frame's right edge.
constexpr double kC = (kRight - kXK - 10.5) / 8;   // its column width

// Full patterns take nine, six and five characters, the widths passed to figure; change a pattern
// and its width together.
const QString kLen9 = QStringLiteral("#####0.00");
const QString kJnt6 = QStringLiteral("###0.0");
const QString kMech5 = QStringLiteral("#####");

// Left rule of diameter column i: 10.5, 25.4, 40.3 and so on; xi(11) = 174.4 all but meets kRight.
double xi(int i)
{
    return 10.5 + 14.9 * i;
}

QString diaHead(int i)
{
    return QStringLiteral("D") + QString::number(kTeknKei[size_t(i)]);
}

void normalPageBlock(SheetPage& pg)
{
    const double u = pg.u, y0 = pg.y0;
    pg.pen(pg.strong);
    for (double r : {41.0, 42.0, 44.0})
        pg.hline(0, kRight, y0 + r * u);
    pg.vline(0, y0 + 41 * u, 3 * u);
    pg.vline(10.5, y0 + 41 * u, 3 * u);
    for (int i = 1; i <= 11; ++i)
        pg.vline(xi(i), y0 + 41 * u, 3 * u);
    pg.pen(pg.fine);
    pg.hline(0, kRight, y0 + 43 * u);
    // Splits each column 9.5 in from its left rule, length on the left and joints on the right. It
    // starts at row 42 because a diameter head spans both parts.
    for (int i = 0; i <= 10; ++i)
        pg.vline(20 + 14.9 * i, y0 + 42 * u, 2 * u);
    pg.text(0.5, y0 + 41 * u + u / 10, QStringLiteral("普通筋＼径"));
    for (int i = 0; i < kRebarDiaCount; ++i)
        pg.text(xi(i) + 5, y0 + 41 * u + 0.1 * pg.H, diaHead(i) + QStringLiteral(" /継ｶ所"));
    pg.text(0.4, y0 + 42 * u + u / 10, QStringLiteral("原始㌻計(M"));
    pg.text(0.4, y0 + 43 * u + u / 10, QStringLiteral("圧接㌻計(M"));
}

// The spiral block at shift 0 or the ウルボン block at shift xU.
void barPageBlock(SheetPage& pg, double shift, double fineFrom, const QString& head, const QString& label)
{
    const double u = pg.u, y0 = pg.y0;
    pg.pen(pg.strong);
    pg.box(shift, y0 + 45.2 * u, kSpiralWidth, 2 * u);
    pg.hline(shift, shift + kSpiralWidth, y0 + 46.2 * u);
    for (int i = 0; i <= 2; ++i)
        pg.vline(shift + xi(i), y0 + 45.2 * u, 2 * u);
    pg.pen(pg.fine);
    // Only the figure row is split. sheetBlocks repeats the same 20 and 20.5, so the fine rules
    // line up through both rows.
    for (int i = 0; i <= 2; ++i)
        pg.vline(shift + fineFrom + 14.9 * i, y0 + 46.2 * u, u);
    pg.text(shift + 0.5, y0 + 45.3 * u, head);
    for (int i = 0; i < kRebarSpiralCount; ++i)
        pg.text(shift + xi(i) + 5, y0 + 45.2 * u + 0.1 * pg.H, diaHead(i));
    pg.text(shift + 0.5, y0 + 46.3 * u, label);
}

void mechPageBlock(SheetPage& pg)
{
    const double u = pg.u, y0 = pg.y0;
    pg.pen(pg.strong);
    pg.box(kXK, y0 + 45.2 * u, kRight - kXK, 2 * u);
    pg.hline(kXK, kRight, y0 + 46.2 * u);
    pg.vline(kXK + 10.5, y0 + 45.2 * u, 2 * u);
    pg.pen(pg.fine);
    for (int j = 1; j <= 7; ++j)
        pg.vline(kXK + 10.5 + j * kC, y0 + 45.2 * u, 2 * u);
    pg.text(kXK + 1, y0 + 45.3 * u, QStringLiteral("機定着/径"));
    // Heads start at kRebarMechFirst while MECH is indexed from 0; printMech uses the same j to
    // stay under its head.
    for (int j = 0; j < kRebarMechCount; ++j)
        pg.text(kXK + 12 + j * kC, y0 + 45.5 * u, diaHead(kRebarMechFirst + j));
    pg.text(kXK + 1, y0 + 46.3 * u, QStringLiteral("㌻計(ｶ所"));
}

// Runs last in RebarTotals_DrawBlocks, so its wide outlines cover the strong lower edges already
// drawn at 44 and 47.2.
void sheetBlocks(SheetPage& pg)
{
    const double u = pg.u, y0 = pg.y0;
    // normal bars, drawn over the lower edge of the page block
    pg.pen(pg.wide);
    pg.box(0, y0 + 44 * u, kRight, u);
    for (int i = 0; i <= 10; ++i)
        pg.vline(xi(i), y0 + 44 * u, u);
    pg.pen(pg.fine);
    for (int i = 0; i <= 10; ++i)
        pg.vline(20 + 14.9 * i, y0 + 44 * u, u);
    pg.text(2.5, y0 + 44 * u + u / 10, QStringLiteral("計(M"));

    const double y = y0 + 47.2 * u;
    for (double shift : {0.0, kXU}) {
        pg.pen(pg.wide);
        pg.box(shift, y, kSpiralWidth, u);
        pg.pen(pg.strong);
        for (int i = 0; i <= 2; ++i)
            pg.vline(shift + xi(i), y, u);
        pg.pen(pg.fine);
        for (int i = 0; i <= 2; ++i)
            pg.vline(shift + (shift == 0 ? 20 : 20.5) + 14.9 * i, y, u);
    }
    pg.text(0.4, y + u / 10, QStringLiteral("SPR.計(M"));
    pg.text(kXU + 0.4, y + u / 10, QStringLiteral("URB.計(M"));

    pg.pen(pg.wide);
    pg.box(kXK, y, kRight - kXK, u);
    pg.vline(kXK + 10.5, y, u);
    for (int j = 1; j <= 7; ++j)
        pg.vline(kXK + 10.5 + j * kC, y, u);
    pg.text(kXK + 1, y0 + 47.3 * u, QStringLiteral("  計(ｶ所"));
}

// Spiral and ウルボン lengths at y, each only when not 0.
void printBars(SheetPage& pg, const RebarDiaTotals& t, double y, double dx)
{
    // Prints in the current font, and figure measures digits in it, so callers select FS - 1
    // first. Zero leaves a cell empty.
    for (int i = 0; i < kRebarSpiralCount; ++i) {
        if (t.SPR[size_t(i)].raw() != 0)
            pg.figure(xi(i) + dx, y, vb::Format(t.SPR[size_t(i)], kLen9), 9);
        if (t.URB[size_t(i)].raw() != 0)
            pg.figure(kXU + xi(i) + dx, y, vb::Format(t.URB[size_t(i)], kLen9), 9);
    }
}

// Five digits start 1.5 into a 6.45 wide column and at full size would end at 6.5, past the next
// rule; the callers' FS - 1 keeps them narrower.
void printMech(SheetPage& pg, const RebarDiaTotals& t, double y)
{
    for (int j = 0; j < kRebarMechCount; ++j)
        if (t.MECH[size_t(j)].raw() != 0)
            pg.figure(kXK + 12 + j * kC, y, vb::Format(t.MECH[size_t(j)], kMech5), 5);
}

} // namespace

void RebarTotals_DrawBlocks(SheetPage& pg, bool withSheet)
{
    pg.font(pg.FS - 1);
    normalPageBlock(pg);
    barPageBlock(pg, 0, 20, QStringLiteral("ｽﾊﾟｲﾗﾙ＼径"), QStringLiteral("SPR.㌻計(M"));
    barPageBlock(pg, kXU, 20.5, QStringLiteral("ｳﾙボン＼径"), QStringLiteral("URB.㌻計(M"));
    mechPageBlock(pg);
    if (withSheet)
        sheetBlocks(pg);
}

// RebarJointRow_Cell decides whether a diameter shows a length, a joint count or both. The two use
// different sizes, so the font left behind depends on the last cell printed, and the callers below
// set FS - 1 again.
void RebarJointRow_Print(SheetPage& pg, const RebarDiaTotals& t, double y, const QString& kindName,
                         const QString& L1)
{
    for (int i = 0; i < kRebarDiaCount; ++i) {
        const RebarJointCell c = RebarJointRow_Cell(t, i, kindName, L1);
        if (c.length) {
            pg.font(pg.FS - 1);
            pg.figure(xi(i) + 1, y, vb::Format(c.lengthValue, kLen9), 9);
        }
        if (c.joints) {
            pg.font(pg.FS - 2);
            pg.figure(xi(i) + 10, y, vb::Format(c.jointValue, kJnt6), 6);
        }
    }
}

void RebarTotals_PrintPage(SheetPage& pg, const RebarDiaTotals& t, const QString& kindName, const QString& L1)
{
    const double u = pg.u, y0 = pg.y0;
    const double raw = y0 + 42 * u + u / 4;
    for (int i = 0; i < kRebarDiaCount; ++i) {
        if (t.LEN[size_t(i)].raw() != 0) {
            pg.font(pg.FS - 1);
            pg.figure(xi(i) + 1, raw, vb::Format(t.LEN[size_t(i)], kLen9), 9);
        }
        if (t.JNT[size_t(i)].raw() != 0) {
            pg.font(pg.FS - 2);
            pg.figure(xi(i) + 10, raw, vb::Format(t.JNT[size_t(i)], kJnt6), 6);
        }
    }
    pg.font(pg.FS - 1);
    printBars(pg, t, y0 + 46.2 * u + u / 4, 1);
    printMech(pg, t, y0 + 46.3 * u);
    RebarJointRow_Print(pg, t, y0 + 43 * u + u / 4, kindName, L1);
    pg.font(pg.FS - 1);
}

// Unlike the page, the sheet has no raw row: the joint row goes straight into band 44.
void RebarTotals_PrintSheet(SheetPage& pg, const RebarDiaTotals& t, const QString& kindName, const QString& L1)
{
    const double u = pg.u, y0 = pg.y0;
    RebarJointRow_Print(pg, t, y0 + 44 * u + u / 4, kindName, L1);
    pg.font(pg.FS - 1);
    printBars(pg, t, y0 + 47.2 * u + u / 10, 0.75);
    printMech(pg, t, y0 + 47.3 * u);
}

} // namespace qrt95
