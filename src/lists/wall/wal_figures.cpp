/*
 * Builds the wall list's drawings as lists of lines, arcs and texts in a ListFigure, in units
 * where y grows upward. WalFrame_Figure comes first: it draws the title band and card grid and
 * returns the geometry from which WalCard_Centre and WalSheet_Open find a mark's place.
 * WalCard_Values turns a stored record into drawable numbers and texts, and WalCard_Figure and
 * WalSheet_Figure both draw from these through the same outline and bar helpers. WalFigEnv, passed
 * through the drawing calls, decides sizes, fonts and colours for page, paper or sheet. Nothing is
 * kept between calls, so the caller has to hold the geometry.
 */
#include "lists/wall/wal_figures.h"

#include "lists/common/list_fig_labels.h"
#include "lists/common/list_title_band.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/fonts.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/walllist/wal_marks.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::WallListRecord;

// A colour of its own on screen; black (the figure's colour) on paper.
int on(const WalFigEnv& env, int colour) { return env.paper() ? -1 : colour; }

// Colour -1 leaves the line in the figure's own colour, which is how a card drawing can serve both
// screen and paper.
void line(ListFigure& f, double x1, double y1, double x2, double y2, int colour = -1, int style = 0, int width = 1)
{
    ListFigLine l{x1, y1, x2, y2};
    l.colour = colour, l.style = style, l.width = width;
    f.lines.push_back(l);
}

// With y up, (x, y) is the lower left corner for a positive w and h.
void rect(ListFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1)
{
    line(f, x, y, x + w, y, colour, style, width);
    line(f, x + w, y, x + w, y + h, colour, style, width);
    line(f, x + w, y + h, x, y + h, colour, style, width);
    line(f, x, y + h, x, y, colour, style, width);
}

void circle(ListFigure& f, double x, double y, double r, int colour = -1)
{
    ListFigArc a{x, y, r};
    a.colour = colour;
    f.arcs.push_back(a);
}

void text(ListFigure& f, const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour,
          double size, const QString& font)
{
    ListFigText ft{t, x, y, align, v};
    ft.colour = colour, ft.size = size, ft.font = font;
    f.texts.push_back(ft);
}

QString fontOf(const WalFigEnv& env) { return env.paper() ? vbui::kMincho : vbui::kGothic; }

// A number as the band prints it: decimal, no leading blank, cut to `width` characters.
QString bandNumber(double v, int width) { return vb::Str(v).trimmed().left(width); }

} // namespace

// Looks the tenths up in a table parallel to fit, so size(8) reads fit[6] and size(10) reads
// fit[8]. A value not in the table, such as 11, gives 0. A factor of 0 counts as 1, so an unset
// scale does not shrink the text to nothing.
double WalFigEnv::size(int tenths) const
{
    static const int kTenths[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    for (int i = 1; i <= 12; ++i)
        if (kTenths[i] == tenths)
            return fit[i] * (factor == 0 ? 1 : factor);
    return 0;
}

QSizeF WalFigEnv::textSize(const QString& text, double size, bool mincho) const
{
    const QString font = mincho ? vbui::kMincho : vbui::kGothic;
    // Without a measure function the size is estimated: 5 characters at size 2 come out 100 wide
    // and 30 high. Layout that depends on text size therefore still works without a surface.
    return measure ? measure(text, size, font) : QSizeF(double(text.size()) * size * 10, size * 15);
}

WalPageGeom WalFrame_Figure(ListFigure& f, const WalPageBand& band, const WalFigEnv& env, const WalPageGeom& page)
{
    const double s = band.listScale;
    const bool paper = env.paper();
    const int yellow = on(env, kWalYellow), olive = on(env, kWalOlive);
    // The origin is the lower left corner of the band, so the paper edge starts at negative
    // coordinates. At scale 30 it begins at (-660, -225) and is 8910 by 6300.
    if (!env.sheet())
        rect(f, -22 * s, -7.5 * s, 297 * s, 210 * s, yellow, 2);
    ListTitleBand b;
    b.width = 260 * s;
    b.heading = band.title, b.kojiMei = band.kojiMei;
    b.pageNo = band.pageNo, b.pageCount = band.pageCount;
    b.scaleText = QStringLiteral("縮尺=1／") + bandNumber(band.listScale, 5);
    b.font = fontOf(env), b.colour = olive;
    // the band one line of the frame's base font high; on paper the scale printed smaller
    b.bandSize = paper ? env.size(8) : env.size(10);
    b.titleSize = paper ? env.size(6) : env.size(10);
    b.jobSize = paper ? env.size(5) : env.size(6);
    b.scaleSize = env.size(8);
    b.scalePrint = paper ? env.size(5) : 0;
    b.scaleTopAsPlaced = true;
    b.shownLeft = band.shownLeft, b.shownRight = band.shownRight;
    WalPageGeom g;
    // The band has to be drawn before the grid, because its height is known only from this call
    // and the cards stand directly on it.
    const double bh = ListTitleBand_Draw(f, b, [&](const QString& t, double size, const QString& font) {
        return env.textSize(t, size, font == vbui::kMincho);
    });
    g.bandHeight = bh;
    if (env.sheet()) {
        // A sheet keeps the card size of the index page, since its own band may have another
        // height and would otherwise change the cards. The caller must pass the page's geometry
        // here; the default one has cards of size 0.
        g.cardW = page.cardW, g.cardH = page.cardH;
    } else {
        // Three rows share what the band leaves of 195 units times the scale, six columns share
        // 260. At scale 30 a card is 1300 wide and (5850 - bh) / 3 high.
        g.cardH = (195 * s - bh) / 3;
        g.cardW = 260 * s / 6;
    }
    ListFigCardBoxes_Add(f, kWalGrid.rows, kWalGrid.cols, g.cardW, g.cardH, bh, yellow, paper ? 3 : 1);
    g.gridLeft = 0;
    g.gridBottom = bh;
    return g;
}

// The slot's row and column count from 1, and row 1 is the lowest because y grows upward from
// gridBottom.
QPointF WalCard_Centre(const WalPageGeom& g, int mark)
{
    int r = 0, c = 0;
    ListCard_SlotOf(kWalGrid, mark, r, c);
    return {g.gridLeft + (c - 1) * g.cardW + g.cardW / 2, g.gridBottom + (r - 1) * g.cardH + g.cardH / 2};
}

// With 20 marks page 2 gives {19, 20}; with 18 marks it gives {19, 18}, so a loop from first to
// last does nothing. No marks at all give {1, 0} for page 1.
std::pair<int, int> WalPage_Marks(int pageNo, int markCount)
{
    const int first = (pageNo - 1) * kWalCardsPerPage + 1;
    return {first, std::min(markCount, pageNo * kWalCardsPerPage)};
}

int WalPage_Count(int markCount) { return ListPage_Count(kWalGrid, markCount); }

WalCardValues WalCard_Values(const WallListRecord& m, bool sheet, const std::function<QString(int)>& floorName)
{
    const qrt95::WallKeyParts p = qrt95::WallKey_Parts(m.Key);
    WalCardValues v;
    v.markText = p.markText();
    v.title = (p.common() ? QStringLiteral("[共通]") : QStringLiteral("[") + floorName(p.floorNo()) + QStringLiteral("階]")) +
              v.markText;
    v.t = p.thickness();
    v.height = p.height;
    v.upstand = p.upstand();
    const bool chosen = !m.Haikin.isEmpty();
    // A sheet keeps an empty layout so that it can ask for one. A card falls back on the
    // thickness: 150 is drawn with one bar line, 180 with two.
    v.layout = sheet || chosen ? m.Haikin : v.t > 150 ? QStringLiteral("2") : QStringLiteral("1");
    // On a card the bar texts stay placeholders until a layout is chosen, even if the record
    // already holds values. N and T below depend on their own fields alone.
    auto shown = [&](const QString& t, const char* placeholder) {
        return t.isEmpty() || (!sheet && !chosen) ? QString::fromLatin1(placeholder) : t;
    };
    v.U = shown(m.VKei, "??"), v.V = shown(m.VKan, "???"), v.W = shown(m.HKei, "??"), v.X = shown(m.HKan, "???");
    v.N = m.TanHon.isEmpty() ? QStringLiteral("?") : m.TanHon;
    v.T = m.TanKei.isEmpty() ? QStringLiteral("??") : m.TanKei;
    v.sH = m.HKan.isEmpty() || (!sheet && !chosen) ? 200 : qrt95::ListField_Number(m.HKan);
    // a spacing that rounds to nothing (not from the entry) is drawn as 200
    double whole = std::nearbyint(v.sH);
    // The rounded spacing is the divisor for the bar count, so zero, negative and non-finite
    // values must be replaced before that division.
    if (!std::isfinite(whole) || whole <= 0)
        v.sH = 200, whole = 200;
    // Bars are counted over the 800 high wall: spacing 200 gives 4, 150 gives 5, and 1000 would
    // give 0 but is held at 1.
    v.n = std::max(1, int(800 / int64_t(whole)));
    // Centres the row of bars on the wall's middle. Spacing 200 starts at -300 and puts bars at
    // -300, -100, 100 and 300.
    v.y0 = -400 + (800 - v.sH * (v.n - 1)) / 2;
    // Looks for the first midpoint between bars above the wall's middle, so that the vertical
    // bars' leader starts clear of the horizontal bars. For spacing 200 the midpoints run -200, 0,
    // 200; 0 does not count, so ys is 200. For 150 it is 75.
    int k = v.n;
    for (int i = 1; i <= v.n; ++i)
        if (float(v.y0 + (i - 0.5) * v.sH) > 0) {
            k = i;
            break;
        }
    v.ys = v.y0 + (k - 0.5) * v.sH;
    return v;
}

namespace {

// Title, wall faces, upstand lines with the height text, mark text with the thickness dimension.
void wallOutline(ListFigure& f, const WalCardValues& v, double cx, double cy, double hc, const WalFigEnv& env,
                 int colour, double textSize, const QString& font)
{
    // The right face stands at cx and the left one at cx - t, so the wall lies to the left of cx,
    // not centred on it.
    const double t = v.t;
    const bool paper = env.paper();
    // title standing on the card's lower edge
    const double h0 = env.textSize(v.title, env.size(8)).height();
    text(f, v.title, cx, cy - hc / 2 + h0 / 2, 1, ListFigText::Middle, on(env, kWalYellow),
         paper ? env.size(5) : env.size(8), font);
    line(f, cx, cy - 400, cx, cy + 400, colour);
    line(f, cx - t, cy - 400, cx - t, cy + 400, colour);
    if (v.upstand) {
        line(f, cx - t, cy + 400, cx, cy + 400, colour);
        line(f, cx - t, cy - 400, cx - t - 400, cy - 400, colour);
        line(f, cx, cy - 400, cx + 100, cy - 400, colour);
        const double xd = cx - t - 200;
        const QSizeF hs = env.textSize(v.height, textSize);
        // the height text interrupts its dimension line on screen
        if (paper) {
            line(f, xd, cy - 450, xd, cy + 450, colour);
        } else {
            line(f, xd, cy - 450, xd, cy - hs.height() / 2 - 25, colour);
            line(f, xd, cy + hs.height() / 2 + 25, xd, cy + 450, colour);
        }
        line(f, cx - t - 50, cy + 400, cx - t - 250, cy + 400, colour);
        text(f, v.height, xd, cy, 1, ListFigText::Middle, colour, textSize, font);
    }
    const double h = env.textSize(v.markText, textSize).height();
    text(f, v.markText, cx - t / 2, cy + hc / 2 - h, 1, ListFigText::Middle, colour, textSize, font);
    // The dimension line runs half a text height below the centre of the mark text, so the text
    // stands on it. The lines from the two faces go 50 past it.
    const double yd = cy + hc / 2 - 1.5 * h;
    line(f, cx + 50, yd, cx - t - 50, yd, colour);
    line(f, cx, cy + 450, cx, yd + 50, colour);
    line(f, cx - t, cy + 450, cx - t, yd + 50, colour);
}

// The bar lines of a layout: one at the middle, or two at the thirds (right first).
std::vector<double> barLines(const WalCardValues& v, double cx)
{
    if (v.layout == QLatin1String("1"))
        return {cx - v.t / 2};
    if (v.layout == QLatin1String("2"))
        return {cx - v.t / 3, cx - 2 * v.t / 3};
    // Any other layout text gives no bar lines, and the callers take the empty result as a sign to
    // stop after the outline.
    return {};
}

// Bars, crosses, vertical bars and the three leaders with their shelves; the shelves' heights
// (vertical, horizontal, end bars) come back.
struct Shelves {
    double vertical = 0, horizontal = 0, end = 0;
};
Shelves barsAndLeaders(ListFigure& f, const WalCardValues& v, double cx, double cy, int colour)
{
    const std::vector<double> xs = barLines(v, cx);
    // Each height is a leader's starting point plus the 400 it rises, so these must change
    // together with the leader calls below. With spacing 200 they are cy + 600, cy + 100 and cy +
    // 750.
    Shelves sh{cy + v.ys + 400, cy + v.y0 + 400, cy + 750};
    if (xs.empty())
        return sh;
    for (double xb : xs) {
        for (int i = 1; i <= v.n; ++i)
            circle(f, xb, cy + v.y0 + (i - 1) * v.sH, 10, colour);
        // With an upstand the vertical bars stop at cy + 350, 50 short of the top, and a cross
        // marks the end bar there.
        if (v.upstand) {
            line(f, xb - 25, cy + 325, xb + 25, cy + 375, colour);
            line(f, xb - 25, cy + 375, xb + 25, cy + 325, colour);
        }
        line(f, xb, cy - 400, xb, v.upstand ? cy + 350 : cy + 400, colour);
    }
    // Two leaders end t / 3 apart, and the shelf starts at the left one, so it is longer by that
    // amount. For t = 180 it runs from cx + 280 past the right leader's end at cx + 340 to cx +
    // 573.
    const double shelf = xs.size() == 1 ? 233 : v.t / 3 + 233;
    auto leader = [&](double y, bool circles) {
        for (double xb : xs) {
            if (circles)
                circle(f, xb, y, 30, colour);
            line(f, xb, y, xb + 400, y + 400, colour);
        }
        // Relies on barLines listing the right line first, which makes the last entry the
        // leftmost.
        const double from = xs.back() + 400;
        line(f, from, y + 400, from + shelf, y + 400, colour);
    };
    leader(cy + v.ys, true);
    leader(cy + v.y0, true);
    if (v.upstand)
        leader(cy + 350, false);
    return sh;
}

} // namespace

ListFigure WalCard_Figure(const WalCardValues& v, double cx, double cy, double hc, const WalFigEnv& env)
{
    ListFigure f;
    const QString font = fontOf(env);
    const double size = env.paper() ? env.size(3) : env.size(5);
    wallOutline(f, v, cx, cy, hc, env, -1, size, font);
    if (barLines(v, cx).empty())
        return f;
    const Shelves sh = barsAndLeaders(f, v, cx, cy, -1);
    // Labels start 400 right of the wall's middle: exactly the shelf's start for one bar line,
    // halfway between the two leader ends for two.
    const double xl = cx - v.t / 2 + 400;
    auto pair = [&](const QString& over, const QString& under, double y) {
        text(f, over, xl, y, 0, ListFigText::Stand, -1, size, font);
        text(f, under, xl, y, 0, ListFigText::Hang, -1, size, font);
    };
    pair(QStringLiteral("D") + v.U, QStringLiteral("@") + v.V, sh.vertical);
    pair(QStringLiteral("D") + v.W, QStringLiteral("@") + v.X, sh.horizontal);
    if (v.upstand) {
        const QString count = v.N + QStringLiteral("-");
        const double w1 = env.textSize(count, size).width();
        text(f, count, xl, sh.end, 0, ListFigText::Stand, -1, size, font);
        text(f, QStringLiteral("D") + v.T, xl + 2 * w1, sh.end, 1, ListFigText::Stand, -1, size, font);
    }
    return f;
}

WalSheetDrawing WalSheet_Figure(const WallListRecord& m, const WalCardValues& v, double cx, double cy, double hc,
                                const WalFigEnv& env)
{
    WalSheetDrawing d;
    const double size = env.size(4);
    wallOutline(d.fig, v, cx, cy, hc, env, kWalOlive, size, vbui::kGothic);
    // Tests the record, not v.layout, which on a card may hold a layout derived from the
    // thickness. The outline is still returned, so the picker has a drawing behind it.
    if (m.Haikin.isEmpty()) {
        d.askLayout = true;
        return d;
    }
    if (barLines(v, cx).empty())
        return d;
    const Shelves sh = barsAndLeaders(d.fig, v, cx, cy, kWalOlive);
    const double xl = cx - v.t / 2 + 400;
    auto or_ = [](const QString& t, const char* placeholder) { return t.isEmpty() ? QString::fromLatin1(placeholder) : t; };
    // a label standing on the shelf (above) or hanging from it, its left edge at `left`
    auto place = [&](const char* name, const QString& caption, double left, double shelf, bool above) {
        const QSizeF sz = env.textSize(caption, size);
        ListCellPlace p;
        p.label = QString::fromLatin1(name);
        p.caption = caption;
        p.left = left;
        // A label is placed by its top edge, and y grows upward, so one standing on the shelf
        // needs its own height added.
        p.top = above ? shelf + sz.height() : shelf;
        p.size = size;
        p.fore = kWalYellow, p.back = 0;
        d.labels.push_back(p);
        return sz.width();
    };
    place("LblVKei", QStringLiteral("D") + or_(m.VKei, "??"), xl, sh.vertical, true);
    place("LblVKan", QStringLiteral("@") + or_(m.VKan, "???"), xl, sh.vertical, false);
    place("LblHKei", QStringLiteral("D") + or_(m.HKei, "??"), xl, sh.horizontal, true);
    place("LblHKan", QStringLiteral("@") + or_(m.HKan, "???"), xl, sh.horizontal, false);
    if (v.upstand) {
        // The count's measured width sets where the diameter label begins, so a longer count
        // pushes it to the right.
        const double w = place("LblTanHon", or_(m.TanHon, "?") + QStringLiteral("-"), xl, sh.end, true);
        place("LblTanKei", QStringLiteral("D") + or_(m.TanKei, "??"), xl + w, sh.end, true);
    }
    return d;
}

WalSheetView WalSheet_Open(const WalPageGeom& g, const QRectF& view, double buttonH, int mark, double u)
{
    WalSheetView s;
    // The box is twice the card together with a margin of 8 * u on each side.
    const double w = 2 * (16 * u + g.cardW), h = 2 * (16 * u + g.cardH);
    const double d = buttonH / 5;
    const double vLeft = view.left(), vRight = view.left() + view.width();
    const double vTop = view.top(), vBottom = view.top() + view.height();   // y up: height < 0
    const QPointF c = WalCard_Centre(g, mark);
    // The sheet opens on the side away from its card: columns 1 to 3 send it to the right edge, 4
    // to 6 to the left. Likewise a card in the top row sends it to the bottom.
    const double left = c.x() <= 3 * g.cardW ? vRight - d - w : vLeft + d;
    const double top = c.y() > g.bandHeight + 1.5 * g.cardH ? vBottom + d + h : vTop - d;
    s.box = QRectF(left, top, w, h);
    const int col = mark % 6 == 0 ? 6 : mark % 6;
    const int m18 = mark % 18;
    // A remainder of 0 is the last slot, so mark 18 falls in row 3, column 6, while mark 20 is in
    // row 1, column 2.
    const int row = m18 >= 1 && m18 <= 6 ? 1 : m18 >= 7 && m18 <= 12 ? 2 : 3;
    s.sheetLeft = (col - 1) * g.cardW - 8 * u;
    s.sheetTop = g.bandHeight + row * g.cardH + 8 * u;
    s.sheetRight = s.sheetLeft + g.cardW + 16 * u;
    s.sheetBottom = s.sheetTop - g.cardH - 16 * u;
    // Taking the smaller ratio makes the sheet's part of the page fit the box both ways. With the
    // sizes above both ratios come to 2.
    s.listRitu = std::min(w / std::fabs(s.sheetLeft - s.sheetRight), h / std::fabs(s.sheetTop - s.sheetBottom));
    return s;
}

WalPageGeom WalSheetFrame_Figure(ListFigure& f, WalPageBand band, const WalFigEnv& env, const WalPageGeom& page,
                                 const WalSheetView& v)
{
    // The band is a copy, so narrowing it to the strip under this card leaves the caller's band as
    // it was. The environment's target must be Sheet, or the page's card size is not used.
    band.shownLeft = std::min(v.sheetLeft, v.sheetRight);
    band.shownRight = std::max(v.sheetLeft, v.sheetRight);
    return WalFrame_Figure(f, band, env, page);
}

} // namespace lists
