/*
 * Lays out and draws a text whose string may hold caret codes for style, colour and placement.
 * JwwMoji_Draw first fits the text to its baseline with JwwMoji_Fit; vertical text skips that
 * step. Both then have JwwMoji_Pieces walk the string, trying a format code and then a layout code
 * at each position, and turn it into runs with a place, font and colour of their own. The runs are
 * drawn in order, with d.textColor carrying each colour to JwwMoji_Out. Character positions count
 * from 1 throughout.
 */
#include "cadpick/view/jww_text.h"

#include "cadpick/geom/jww_dimtext.h"
#include "cadpick/geom/jww_geometry.h"

#include <array>
#include <cmath>

namespace cadpick {

namespace {

const QChar kDotFull(0x30FB);   // ・
const QChar kDotHalf(0xFF65);   // ･

int32_t rounded(double v)
{
    // Out of range values and NaN become 0, which as a font height or width leads drawText to the
    // box instead of characters.
    if (!(std::fabs(v) < 2.0e9))
        return 0;
    return int32_t(std::nearbyint(v));
}

// Character i (from 1) of the string, or a null character past its end.
QChar at(const QString& s, int i) { return i >= 1 && i <= s.size() ? s[i - 1] : QChar(); }

// Tells whether a code may start at character i. While codes are off, only a double caret counts,
// as that is the code that turns them on again.
bool caretCode(const QString& s, int i, const JwwFontSpec& spec)
{
    if (at(s, i) != QLatin1Char('^'))
        return false;
    return !(spec.codesOn == 0 && at(s, i + 1) != QLatin1Char('^'));
}

// The height is always halved, the width only on request. Halves round to even, so a height of 5
// becomes 2 and one of 7 becomes 4.
JwwFontSpec halved(const JwwFontSpec& spec, bool width)
{
    JwwFontSpec r = spec;
    r.height = rounded(spec.height / 2.0);
    if (width)
        r.width = rounded(spec.width / 2.0);
    return r;
}

void piece(std::vector<JwwMojiPiece>& out, const QString& text, double x, double y, const JwwFontSpec& spec)
{
    // A code at the end of the string has no character to place; it is still consumed but leaves
    // no piece.
    if (!text.isEmpty())
        out.push_back(JwwMojiPiece{text, float(x), float(y), spec});
}

struct Setup {
    JwwMojiLayout l;
    float x = 0, y = 0;
    JwwFontSpec spec;
};

void drawPieces(JwwDrawing& d, const std::vector<JwwMojiRun>& runs)
{
    for (const JwwMojiRun& r : runs) {
        // JwwMoji_Out takes its colour from the drawing, so this must be set before each run. The
        // last run's colour stays there afterwards.
        d.textColor = r.color;
        JwwMoji_Out(d, r.piece.text, r.piece.x, r.piece.y, r.piece.spec);
    }
}

// The outline of a text too small to draw in characters, through its four corners.
void box(JwwDrawing& d, const std::array<JwwPickPoint, 4>& c)
{
    const double f = d.view.factorX;
    d.canvas.setPen(d.textColor, JwwLineStyle::Solid, 1);
    for (size_t k = 0; k < 4; ++k) {
        const JwwPickPoint& a = c[k];
        const JwwPickPoint& b = c[(k + 1) % 4];
        d.canvas.line(float(a.x * f), float(a.y * f), float(b.x * f), float(b.y * f));
    }
}

}  // namespace

JwwFontSpec JwwMoji_Font(const CDataMoji& text)
{
    JwwFontSpec f;
    // The ten-thousands of textKind hold the style: 10000 is bold, 20000 italic, 30000 both, and
    // small values such as 5 round to 0, plain.
    const int32_t s = rounded(text.textKind / 10000.0);
    f.codesOn = -1;
    f.weight = s == 1 || s == 3 ? 700 : 400;
    f.italic = s == 2 || s == 3 ? 1 : 0;
    f.faceName = text.fontName;
    return f;
}

// Returns a copy with its trailing dots or its caret and digit removed and the spacing or width
// adjusted. Text is only cut from the end, so character positions still match those in the
// original, which JwwMoji_Pieces relies on.
CDataMoji JwwMoji_Fit(const CDataMoji& text)
{
    CDataMoji T = text;
    QString& s = T.text;
    if (s.isEmpty())
        return T;
    const QChar last = s.back();
    const double cell = text.sizeX + text.spacing;
    if (last == kDotFull || last == kDotHalf) {
        // Lengths are counted in half cells: a full dot is 2, a half dot 1. Only full dots are
        // stripped before the last one.
        const double a = last == kDotFull ? 2 : 1;
        s.chop(1);
        const double D = Geo_Distance(text.startX, text.startY, text.endX, text.endY);
        double dots = a;
        while (!s.isEmpty() && s.back() == kDotFull) {
            s.chop(1);
            dots += 2;
        }
        // Stretches the step so that the remaining text fills the room of the dots. Four
        // full-width characters and one full dot, size 10 and spacing 0, have D = 50, P = 40 and k
        // = 40 / 30. The spacing becomes 3.33, the characters start at 0, 13.3, 26.7 and 40, and
        // the last one ends at 50.
        const double P = D - a * cell / 2;
        const double k = P / (P - dots * cell / 2);
        // One full-width character before a full dot makes the divisor 0; the spacing is then left
        // as it was.
        if (std::isfinite(k))
            T.spacing = text.spacing * k + text.sizeX * (k - 1);
        return T;
    }
    const int n = int(s.size());
    // A final caret and digit squeezes the text by that many half cells. With D = 90, a cell of 10
    // and digit 2, k = 90 / 100, so size and spacing shrink to 0.9. The two characters are removed
    // even when no squeeze follows.
    if (n >= 2 && s[n - 2] == QLatin1Char('^') && s[n - 1] >= QLatin1Char('1') && s[n - 1] <= QLatin1Char('9')) {
        const int m = s[n - 1].unicode() - '0';
        s.chop(2);
        const double D = Geo_Distance(text.startX, text.startY, text.endX, text.endY);
        const float N = JwwMoji_TextWidth(text);
        if (float(m * cell / 2) < N) {
            const double k = D / (D + m * cell / 2);
            if (std::isfinite(k)) {
                T.spacing = text.spacing * k;
                T.sizeX = text.sizeX * k;
            }
        }
    }
    return T;
}

// Applies the format code at character i to spec or textColor and returns the position after it.
// Returning i unchanged means that no format code was found, and the characters go on to the
// layout step.
int JwwMoji_FormatCode(int32_t& textColor, const CDataMoji& text, const JwwHeader& h, int i, JwwFontSpec& spec)
{
    const QString& s = text.text;
    if (!caretCode(s, i, spec))
        return i;
    // Clears the styles and restores the text's own face, but leaves the colour and codesOn alone.
    const auto plain = [&] {
        spec.weight = 0;
        spec.italic = 0;
        spec.underline = 0;
        spec.strikeOut = 0;
        spec.faceName = text.fontName;
    };
    switch (at(s, i + 1).unicode()) {
    case '!': spec.weight = 700; return i + 2;
    case '/': spec.italic = 1; return i + 2;
    case '_': spec.underline = 1; return i + 2;
    case '-': spec.strikeOut = 1; return i + 2;
    case '$': {
        const QChar c = at(s, i + 2);
        // Digits 1 to 8 pick a pen colour of the header and 9 a fixed colour. With 0 or anything
        // else this is no code, and i comes back unchanged.
        const int k = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
        if (k >= 1 && k <= 8)
            textColor = h.penColor[size_t(k)];
        else if (k == 9)
            textColor = 0xFF80FF;
        else
            return i;
        return i + 3;
    }
    case '#': plain(); return i + 2;
    case '*': spec.codesOn = 0; return i + 2;
    case '^': spec.codesOn = -1; return i + 2;
    case '%':
        plain();
        // A pen outside the table leaves the current colour in place.
        if (text.penColor >= 0 && text.penColor < kPens)
            textColor = h.penColor[size_t(text.penColor)];
        return i + 2;
    case '\\': spec.faceName = kJwwGothic; return i + 2;
    case '&': spec.faceName = text.fontName; return i + 2;
    // A code only as the last two characters. The position returned is then past the end, which
    // stops the walk in JwwMoji_Pieces.
    case 'm': return i + 1 == int(s.size()) ? i + 2 : i;
    default: return i;
    }
}

// Unlike JwwMoji_FormatCode, this returns the last character used, not the one after it, because
// the caller's loop steps on by itself. An unchanged i means no layout code. The position (x, y)
// is where the next character would start, so codes that overprint place their pieces back from
// it.
int JwwMoji_LayoutCode(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                       std::vector<JwwMojiPiece>& out)
{
    if (!caretCode(text.text, i, spec))
        return i;
    switch (at(text.text, i + 1).unicode()) {
    case 'u': case 'd': case 'c': case 'o': return JwwMoji_SmallChar(text, i, x, y, l, spec, out);
    case 'b': case 'B': case 'n': return JwwMoji_BackChar(text, i, x, y, l, spec, out);
    case 'w': return JwwMoji_PairChar(text, i, x, y, l, spec, out);
    default: return i;
    }
}

int JwwMoji_SmallChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                      std::vector<JwwMojiPiece>& out)
{
    const QChar code = at(text.text, i + 1);
    const QChar c = at(text.text, i + 2);
    // A half-width character already takes half a cell, so only its height is halved; a full-width
    // one is halved both ways. Either ends up half a cell wide.
    const JwwFontSpec small = halved(spec, !c.isNull() && JwwChar_FullWidth(c));
    const QString one = c.isNull() ? QString() : QString(c);
    const double hf = l.h * l.factor, wf = l.w * l.factor;
    if (code == QLatin1Char('o')) {
        // Set in the middle of the whole cell just passed: back one step, then a quarter cell in
        // and a quarter down. The position does not advance.
        piece(out, one, x - l.dX + wf / 4 * l.cosT + hf / 4 * l.sinT, y - l.dY + wf / 4 * l.sinT - hf / 4 * l.cosT, small);
        return i + 2;
    }
    // Share of the character height to move down: for a height of 100, u starts at 0, d at 50 and
    // c at 25, which centres the half-height character. The position then advances half a cell.
    const double down = code == QLatin1Char('u') ? 0 : code == QLatin1Char('d') ? 0.5 : 0.25;
    piece(out, one, x + hf * down * l.sinT, y - hf * down * l.cosT, small);
    x = float(x + l.dX / 2);
    y = float(y + l.dY / 2);
    return i + 2;
}

int JwwMoji_BackChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                     std::vector<JwwMojiPiece>& out)
{
    const QChar code = at(text.text, i + 1);
    const QChar c = at(text.text, i + 2);
    const QString one = c.isNull() ? QString() : QString(c);
    // The cell's width along x and y without the spacing, whereas dX and dY include it.
    const float b = float(l.w * l.factor * l.cosT), e = float(l.w * l.factor * l.sinT);
    // The three codes differ in how far back the character is set. With no spacing and a cell of
    // 100, b moves it 30, B 37.5 and n 50, which is the start of a preceding half-width character.
    // The position stays where it was.
    if (code == QLatin1Char('b'))
        piece(out, one, x - (l.dX - 0.4 * b) / 2, y - (l.dY - 0.4 * e) / 2, spec);
    else if (code == QLatin1Char('B'))
        piece(out, one, x - (l.dX - b / 4) / 2, y - (l.dY - e / 4) / 2, spec);
    else
        piece(out, one, x - l.dX / 2, y - l.dY / 2, spec);
    return i + 2;
}

int JwwMoji_PairChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                     std::vector<JwwMojiPiece>& out)
{
    const QChar c1 = at(text.text, i + 2), c2 = at(text.text, i + 3);
    // Without a half-width character to follow, this is not a code, and the caret is laid out like
    // any other character.
    if (c1.isNull() || JwwChar_FullWidth(c1))
        return i;
    const JwwFontSpec small = halved(spec, true);
    const double hf = l.h * l.factor, wf = l.w * l.factor;
    // Only the first character belongs to the code here. At a quarter of a cell wide it starts at
    // 3/8 and ends at 5/8, centred. Returning i + 2 leaves the full-width one to be laid out
    // normally.
    if (!c2.isNull() && JwwChar_FullWidth(c2)) {
        piece(out, QString(c1), x - l.dX + wf * 3 / 8 * l.cosT + hf / 4 * l.sinT,
              y - l.dY + wf * 3 / 8 * l.sinT - hf / 4 * l.cosT, small);
        return i + 2;
    }
    QString two(c1);
    if (!c2.isNull())
        two += c2;
    // Two quarter-cell characters fill the middle half of the previous cell, from 1/4 to 3/4.
    piece(out, two, x - l.dX + wf / 4 * l.cosT + hf / 4 * l.sinT, y - l.dY + wf / 4 * l.sinT - hf / 4 * l.cosT, small);
    return i + 3;
}

std::vector<JwwMojiRun> JwwMoji_Pieces(const CDataMoji& codes, const CDataMoji& drawn, const JwwHeader& h, float x,
                                       float y, const JwwMojiLayout& l, JwwFontSpec spec, int32_t textColor,
                                       int32_t fixedColor)
{
    std::vector<JwwMojiRun> runs;
    std::vector<JwwMojiPiece> pieces;
    // The count comes from the fitted text, so the ending that JwwMoji_Fit removed is not drawn,
    // although format codes are read from the original.
    const int n = int(drawn.text.size());
    for (int i = 1; i <= n; ++i) {
        i = JwwMoji_FormatCode(textColor, codes, h, i, spec);
        // Applied after every format code, so colour codes are still consumed but cannot override
        // a colour fixed by the caller.
        if (fixedColor != kColorOwn)
            textColor = fixedColor;
        // A format code at the end of the string leaves no character to lay out.
        if (i > n)
            break;
        pieces.clear();
        const int a = JwwMoji_LayoutCode(drawn, i, x, y, l, spec, pieces);
        if (a == i) {
            const QChar c = drawn.text[i - 1];
            pieces.push_back(JwwMojiPiece{QString(c), x, y, spec});
            // Full-width characters advance a whole cell, others half of one, spacing included.
            const double part = JwwChar_FullWidth(c) ? 1 : 0.5;
            x = float(x + l.dX * part);
            y = float(y + l.dY * part);
        } else {
            // The loop's own increment steps past the last character used.
            i = a;
        }
        for (JwwMojiPiece& p : pieces)
            runs.push_back(JwwMojiRun{std::move(p), textColor});
    }
    return runs;
}

void JwwMoji_Out(JwwDrawing& d, const QString& text, float x, float y, const JwwFontSpec& spec)
{
    d.canvas.text(x, y, text, spec, d.textColor);
}

namespace {

// A text on the view from the top-left corner of its first cell, its font turned by the
// escapement, stepping `cell` drawing units a whole cell; the box through `corners` when it is
// too small to draw in characters.
void drawText(JwwDrawing& d, const CDataMoji& codes, const CDataMoji& T, const JwwHeader& h, int32_t color,
              double x0, double y0, double cell, double escapement, const std::array<JwwPickPoint, 4>& corners)
{
    JwwFontSpec spec = JwwMoji_Font(codes);
    const double th = T.angle * kDegree;
    const double f = d.view.factorX;
    spec.escapement = rounded(escapement);
    spec.height = rounded(T.sizeY * d.view.factorY / d.canvas.twipsPerPixelY());
    // The font width is that of a half-width character, hence half the size. Size 3 at a factor of
    // 50 and 15 twips a pixel gives 150 / 15 / 2 = 5 pixels; at a factor of 10 it gives 1, and the
    // box is drawn.
    spec.width = rounded(T.sizeX * f / d.canvas.twipsPerPixelX() / 2);
    d.textColor = color == kColorOwn ? JwwScreen_Color(d.view, codes.penColor) : color;
    if (spec.height <= 1 || spec.width <= 1) {
        box(d, corners);
        return;
    }
    JwwMojiLayout l;
    l.factor = f;
    l.h = float(codes.sizeY);
    l.w = float(codes.sizeX);
    l.sinT = std::sin(th);
    l.cosT = std::cos(th);
    // The step of a whole cell is split along the text's direction, so JwwMoji_Pieces can advance
    // without knowing the angle.
    l.dX = float(cell * f * l.cosT);
    l.dY = float(cell * f * l.sinT);
    drawPieces(d, JwwMoji_Pieces(codes, T, h, float(x0 * f), float(y0 * d.view.factorY), l, spec, d.textColor, color));
}

}  // namespace

void JwwMoji_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, text))
        return;
    const CDataMoji T = JwwMoji_Fit(text);
    const double th = T.angle * kDegree;
    // The text's points lie on its baseline, so the first cell's top-left corner is one height
    // away at right angles: (0, 5) for height 5 at angle 0, (-5, 0) at 90 degrees. The escapement
    // is in tenths of a degree.
    const double ux = -T.sizeY * std::sin(th), uy = T.sizeY * std::cos(th);
    drawText(d, text, T, h, color, T.startX + ux, T.startY + uy, T.sizeX + T.spacing, T.angle * 10,
             {JwwPickPoint{T.startX + ux, T.startY + uy, 0}, JwwPickPoint{T.endX + ux, T.endY + uy, 0},
              JwwPickPoint{T.endX, T.endY, 0}, JwwPickPoint{T.startX, T.startY, 0}});
}

void JwwMojiTate_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, text))
        return;
    const double th = text.angle * kDegree;
    const double ux = -text.sizeX * std::sin(th), uy = text.sizeX * std::cos(th);
    // Cells advance by the character height, and the glyphs are turned 90 degrees further than the
    // line. A line running straight down at 270 degrees gives 2700 + 900 = 3600, a full turn, so
    // its characters stand upright.
    drawText(d, text, text, h, color, text.startX, text.startY, text.sizeY + text.spacing, text.angle * 10 + 900,
             {JwwPickPoint{text.startX, text.startY, 0}, JwwPickPoint{text.endX, text.endY, 0},
              JwwPickPoint{text.endX + ux, text.endY + uy, 0}, JwwPickPoint{text.startX + ux, text.startY + uy, 0}});
}

void JwwMojiAny_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& h, int32_t color, bool force)
{
    // Flag 0x20 marks vertical text. The layer test is left to the function called.
    if (text.flags & 0x20)
        JwwMojiTate_Draw(d, text, h, color, force);
    else
        JwwMoji_Draw(d, text, h, color, force);
}

}  // namespace cadpick
