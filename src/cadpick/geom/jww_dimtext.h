#pragma once
// The value text of a dimension re-measured after a transform, and the width of a Jw_cad text.
#include "cadpick/doc/jww_document.h"

namespace cadpick {

// The old text with its number replaced by the value in the form of the format bits (0x08 full
// width, 0x10 divided by 1000, 0x40 grouped by threes, 0x80 every decimal place shown, 0x100 and
// 0x200 rounded down and up, 0x1000/0x2000/0x4000 one to three decimal places). What stands
// before and after the number stays.
QString JwwSunpou_FormatValue(const QString& oldText, double value, int16_t bits);
// Width of the text in drawing units: full-width characters W + G, others half, Jw_cad's text
// codes counted as they draw; no spacing after the last character.
float JwwMoji_TextWidth(const CDataMoji& text);
// Whether the character is unchanged by the conversion to full width (kanji, kana, full-width
// letters and signs); ASCII and half-width forms are not.
bool JwwChar_FullWidth(QChar c);

}  // namespace cadpick
