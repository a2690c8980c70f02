#pragma once
// Jw_cad texts drawn character by character: their font, the fit of a trailing dot or "^n"
// code, the caret format codes (bold, italic, underline, strike-out, colour, font) and layout
// codes (superscripts, subscripts, overlays, half-size pairs). Positions in a text count from 1.
#include "cadpick/view/jww_walk.h"

namespace cadpick {

inline const QString kJwwGothic = QStringLiteral("ＭＳ ゴシック");

JwwFontSpec JwwMoji_Font(const CDataMoji& text);
// A copy whose character width, spacing and string are fitted to its end point.
CDataMoji JwwMoji_Fit(const CDataMoji& text);
void JwwMoji_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& header, int32_t color, bool force);
void JwwMojiTate_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& header, int32_t color, bool force);
// Vertical writing (flag 0x20) or horizontal.
void JwwMojiAny_Draw(JwwDrawing& d, const CDataMoji& text, const JwwHeader& header, int32_t color, bool force);
void JwwMoji_Out(JwwDrawing& d, const QString& piece, float x, float y, const JwwFontSpec& spec);

// The layout of a text on its surface or page: where its cells go and how its pieces are put
// there. The screen and the printer each give theirs.
struct JwwMojiLayout {
    double factor = 1;   // drawing units to the positions' units
    float h = 0, w = 0;  // the text's height and character width
    double sinT = 0, cosT = 1;
    float dX = 0, dY = 0;  // step of a whole cell
};

// The format code at position i of the text's string: the font and the text colour changed,
// and the position after the code; i when none is there.
int JwwMoji_FormatCode(int32_t& textColor, const CDataMoji& text, const JwwHeader& header, int i, JwwFontSpec& spec);
// What a layout code draws: a piece at a position in a font.
struct JwwMojiPiece {
    QString text;
    float x = 0, y = 0;
    JwwFontSpec spec;
};
// The layout code at position i: its pieces appended, (x, y) moved as the code says, and the
// position of the last character used; i when none is there.
int JwwMoji_LayoutCode(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                       std::vector<JwwMojiPiece>& out);
int JwwMoji_SmallChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                      std::vector<JwwMojiPiece>& out);
int JwwMoji_BackChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                     std::vector<JwwMojiPiece>& out);
int JwwMoji_PairChar(const CDataMoji& text, int i, float& x, float& y, const JwwMojiLayout& l, const JwwFontSpec& spec,
                     std::vector<JwwMojiPiece>& out);

// The pieces of a whole text in the layout, from its first cell at (x, y): each with its
// position, font and text colour. `fixedColor` is the colour every piece keeps (kColorOwn: the
// colour codes change it); `textColor` is the colour to start with.
struct JwwMojiRun {
    JwwMojiPiece piece;
    int32_t color = 0;
};
std::vector<JwwMojiRun> JwwMoji_Pieces(const CDataMoji& codes, const CDataMoji& drawn, const JwwHeader& header,
                                       float x, float y, const JwwMojiLayout& l, JwwFontSpec spec, int32_t textColor,
                                       int32_t fixedColor);

}  // namespace cadpick
