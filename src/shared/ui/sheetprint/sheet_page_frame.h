#pragma once
// The page frame that the three calculation sheet printers share: printer set-up,
// row height, font fitting, column unit, banner line, title box and job line, line
// widths, and texts placed in column units w and row heights u.
#include <QString>
#include <cmath>

namespace vbui { class Surface; }

namespace qrt95 {

inline const QString kSheetFontName = QStringLiteral("ＭＳ 明朝");

// The printer values kept at start-up (landscape scale, shorter page side, twips per
// pixel); a value not yet recorded is taken from the printer turned to landscape.
struct SheetPrinterState {
    double scaleWidth = 0;
    double scaleHeight = 0;
    double pageShort = 0;
    double twipsX = 0;
};
SheetPrinterState SheetPrinter_State(vbui::Surface& p);

// Line width in printer pixels of a width in twips: twips ÷ twips per pixel, halves to even.
int SheetLine_Px(double twips, double twipsX);

// Sizes 20 down to 5 in steps of 0.25: the first at which the height of "国" is below
// share·u (compared in single precision); 4.75 when none fits, the printer then left at 5.
double SheetFont_Fit(vbui::Surface& p, double u, double share = 0.8);

// Prints text with its top left corner at (x, y) of the printer's current scale.
void Printer_PrintAt(double x, double y, const QString& text);
void Printer_PrintAt(vbui::Surface& p, double x, double y, const QString& text);
// A text ending at x = right, in a size narrowed until it is no wider than `room` (to no less
// than 60 % of the size in force, so that its digits stay apart), its foot where it would stand
// at the size in force from y; the size in force stays.
void Printer_PrintNarrowed(vbui::Surface& p, double right, double y, const QString& text, double room);

// One page being drawn on the printer.
class SheetPage {
public:
    // Set-up (A4, landscape, the kept scale, "ＭＳ 明朝" size 20), the row height
    // u = short side × 85 ÷ 100 ÷ rowsPerShort, the fitted size FS (its "国" under
    // fontShare·u) and the unit w.
    SheetPage(vbui::Surface& printer, double rowsPerShort, double fontShare = 0.8);

    vbui::Surface& p;
    SheetPrinterState st;
    double u = 0;    // row height
    double FS = 0;   // fitted font size
    double w = 0;    // width of "8" at FS
    double W = 0;    // width of "8" at FS + 1, measured by titleBox
    double H = 0;    // height of "国" at FS + 1, measured by titleBox
    double y0 = 0;   // 1.2·H: top of the header row
    int wide = 1, strong = 1, medium = 1, fine = 1;   // line widths in printer pixels

    // Scale left and top of the printer.
    void place(double left, double top);
    // y of the texts of row r: y0 + r·u + u/10.
    double rowY(double r) const { return y0 + r * u + u / 10; }
    void font(double size);
    void pen(int pixels);
    // Text at (xw·w, y).
    void text(double xw, double y, const QString& t);
    // A formatted figure right-aligned in a field of k characters (at the size in force) from
    // (xw·w, y); leading zeros of the pattern that the field has no room for are left out. One
    // longer than its field after that, or reaching left of the cell's rule at fromXw where
    // the field starts left of it, stands whole, in a size narrowed until it fits (to no less than
    // 60 % of the size in force, so that its digits stay apart), on the same foot; never cut.
    void figure(double xw, double y, const QString& s, int k, double fromXw = std::nan(""));
    // Lines in column units along x and absolute y.
    void hline(double xw1, double xw2, double y);
    void vline(double xw, double y, double length);
    void box(double xw, double y, double widthW, double height);
    // The banner at size FS − 3 unless PrtBannerOff is 1.
    void banner(double x, double y);
    // Font FS; wide line; size FS + 1: W, H and y0 measured, the box (0, 0) to
    // (W·(n + 1), 1.2·H) drawn and the title printed at (w/2, 1.2·H ÷ 10), n the byte
    // width of the title. Returns n.
    int titleBox(const QString& title);
    // "工事名：" & the job name at (x, 0), size FS.
    void jobLine(double x);
};

} // namespace qrt95
