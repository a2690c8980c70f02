/*
 * Draws the building section in twips on a Surface, taking its floor positions from
 * SectionGeometry. drawSection clears the surface and draws outline, layer labels and floor names
 * in that order, so the level bands and marks have to be drawn after it. drawLevelBand hands back
 * the ends XL and XR of a level line, which drawLevelMark takes to draw the line and to give the
 * corner of the entry box. The font set on the surface is shared state: text is measured in
 * whatever size was set last.
 */
#include "start/syoki_section.h"

#include "platform/ui/fonts.h"
#include "platform/ui/surface.h"
#include "start/syoki_logic.h"

#include <algorithm>

namespace syoki {

namespace {

void setFont(vbui::Surface& s, double pt)
{
    s.setFontName(vbui::kGothic);
    s.setFontSize(pt);
    s.setFontBold(false);
}

void printAt(vbui::Surface& s, double x, double y, const QString& text, int colour)
{
    s.setForeColor(colour);
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.Print(text, false);
}

// The sign of the scale conversion is dropped, so the result can be compared with a pixel minimum.
double pixelHeight(vbui::Surface& s, const QString& text)
{
    return std::abs(s.ScaleY(s.TextHeight(text), vbui::vbUser, vbui::vbPixels));
}

void drawOutline(vbui::Surface& s, const SectionGeometry& g)
{
    const double U = g.U();
    const int K = g.K();
    const int T = g.T;
    for (int j = K; j >= 0; --j) {
        if (j < T) {
            // the penthouse stands on the left half of the main roof
            s.Line(U, g.y(j), 2 * U, g.y(j), kSecWhite);
            s.Line(U, g.y(j), U, g.y(j + 1), kSecWhite);
            s.Line(2 * U, g.y(j), 2 * U, g.y(j + 1), kSecWhite);
        } else {
            s.Line(U, g.y(j), 3 * U, g.y(j), kSecWhite);
            if (j >= T + 1) {
                s.Line(U, g.y(j - 1), U, g.y(j), kSecWhite);
                s.Line(3 * U, g.y(j - 1), 3 * U, g.y(j), kSecWhite);
            }
        }
    }
    // the ground line lies above the basement floors
    s.Line(U, g.y(K - g.B), 3 * U, g.y(K - g.B), kSecYellow);
}

void drawLayerLabels(vbui::Surface& s, const SectionGeometry& g)
{
    // Remembers the size the caller set; the labels may need a larger one, and the floor names
    // drawn next rely on the old size being back.
    const double pt = s.FontSize();
    legibleFontSize(s, pt, kLayerLabelPixels);   // leaves the surface in the size found
    const double U = g.U();
    const double P = g.P();
    const double w = s.TextWidth(QStringLiteral("00層")) + s.TextWidth(QStringLiteral(" ")) / 2;
    const double h = s.TextHeight(QStringLiteral("00層"));
    // Runs one layer below floor 1 and one above floor K, so K=5 gives labels 00 to 06.
    for (int n = 0; n <= g.K() + 1; ++n) {
        printAt(s, U - U / 5 - w, g.rowTop(n, h), QStringLiteral("%1層").arg(n, 2, 10, QLatin1Char('0')),
                kSecYellow);
        // adjacent brackets leave a gap of P/10
        s.Line(U - U / 5, g.t(n), U - U / 5, g.b(n) - P / 10, kSecYellow);
        s.Line(U - U / 5, g.t(n), U - U / 10, g.t(n), kSecYellow);
        s.Line(U - U / 5, g.b(n) - P / 10, U - U / 10, g.b(n) - P / 10, kSecYellow);
    }
    setFont(s, pt);
}

void drawNamesAndDimensions(vbui::Surface& s, const SectionGeometry& g)
{
    const double U = g.U();
    const int K = g.K();
    for (int n = 1; n <= K + 1; ++n) {
        const QString text = FloorName(n, g.B, g.G, g.T) + QStringLiteral("階");
        printAt(s, U + U / 20, g.rowTop(n, s.TextHeight(text)), text, kSecCyan);
        // The roof level has a name but no storey height, hence no dimension line.
        if (n > K)
            continue;
        s.Circle(1.6 * U, g.y(n), 25, kSecWhite);
        s.Circle(1.6 * U, g.y(n - 1), 25, kSecWhite);
        s.Line(1.6 * U, g.y(n), 1.6 * U, g.y(n - 1), kSecGrey);
    }
}

// Closed outline of eight segments from (x, yv): a base 6W wide, sloping shoulders and a neck
// 2W wide; dir 1 drawn to the right, -1 to the left.
void drawLevelSymbol(vbui::Surface& s, double x, double yv, double W, int dir)
{
    // The steps add up to zero both ways, which closes the outline. The neck ends 5W above the
    // starting point.
    const double moves[8][2] = {{6 * W * dir, 0}, {0, -2 * W}, {-2 * W * dir, -W}, {0, -2 * W},
                                {-2 * W * dir, 0}, {0, 2 * W},  {-2 * W * dir, W},  {0, 2 * W}};
    for (const auto& m : moves) {
        s.Line(x, yv, x + m[0], yv + m[1], kSecYellow);
        x += m[0];
        yv += m[1];
    }
}

} // namespace

double legibleFontSize(vbui::Surface& s, double pt, double pixels)
{
    setFont(s, pt);
    const double h = pixelHeight(s, QStringLiteral("国"));
    // A height of 0 would make the division below meaningless, and a text already high enough
    // keeps its size.
    if (h <= 0 || h >= pixels)
        return pt;
    // text height grows with the size; a last step covers rounding of the pixel sizes
    double bigger = pt * pixels / h;
    // For example 9 pt measuring 10 pixels with 12 wanted gives 10.8 pt; if rounding still leaves
    // it short, it grows by 0.25 pt at a time.
    setFont(s, bigger);
    while (pixelHeight(s, QStringLiteral("国")) < pixels) {
        bigger += 0.25;
        setFont(s, bigger);
    }
    return bigger;
}

void drawSection(vbui::Surface& s, const SectionGeometry& g, double fontPt)
{
    s.Cls();
    drawOutline(s, g);
    // Has to precede drawLayerLabels, which reads its base size from the surface.
    setFont(s, fontPt);
    drawLayerLabels(s, g);
    drawNamesAndDimensions(s, g);
}

double floorBoxLeft(vbui::Surface& s, const SectionGeometry& g, double fontPt)
{
    setFont(s, fontPt);
    const double U = g.U();
    double widest = 0;
    for (int n = 1; n <= g.K() + 1; ++n)
        widest = std::max(widest, s.TextWidth(FloorName(n, g.B, g.G, g.T) + QStringLiteral("階")));
    // With U=1000, a widest name of 400 and a blank of 100, the name ends at 1550, which beats
    // 1300.
    return std::max(1.6 * U - 300, U + U / 20 + widest + s.TextWidth(QStringLiteral(" ")));
}

void drawLevelBand(vbui::Surface& s, const SectionGeometry& g, int n, int sign, double& XL, double& XR)
{
    const double U = g.U();
    const double W = g.W();
    XL = U;
    XR = 3 * U;
    if (n >= 2) {
        if (g.T > 0 && n > g.B + g.G) {
            // the first penthouse layer stands on the main roof: a box without height
            s.Line(3 * U, g.b(n), 3 * U + (n - 1) * U, g.b(n), kSecWhite, vbui::LineBox::B);
        } else {
            s.Line(3 * U, g.t(n), 3 * U + (n - 1) * U, g.b(n), kSecWhite, vbui::LineBox::B);
            // the storey reads as extended to the right
            s.Line(3 * U, g.t(n), 3 * U, g.b(n), kSecBlack);
        }
        // The level line covers the last U of the band: for n=3 the band runs from 3U to 5U and
        // the line from 4U to 5U, so higher layers step out to the right. For n=1 it lies under
        // the building, U to 3U.
        XL = 3 * U + (n - 2) * U;
        XR = 3 * U + (n - 1) * U;
    }
    // The symbol is 5W high, so this start puts its top exactly on the level line that
    // drawLevelMark draws.
    const double yv = g.b(n) + 2 * W * sign + 5 * W;
    drawLevelSymbol(s, XL, yv, W, 1);
    drawLevelSymbol(s, XR, yv, W, -1);
}

QPointF drawLevelMark(vbui::Surface& s, const SectionGeometry& g, int n, double XL, double XR, int sign)
{
    const double W = g.W();
    const double b = g.b(n);
    s.Line(XR + W, b, XR + 6 * W, b, kSecSilver);
    // For a step of 0 this line falls on the layer's edge and covers the silver tick.
    s.Line(XL, b + 2 * W * sign, XR + 6 * W, b + 2 * W * sign, kSecYellow);
    return {XR + 6 * W, b};
}

} // namespace syoki
