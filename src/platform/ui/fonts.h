#pragma once
// The Windows Japanese font names the windows use, mapped to the IPA fonts.
#include <QFont>
#include <QString>

namespace vbui {

// "ＭＳ ゴシック"/"MS Gothic" → IPAGothic, "ＭＳ 明朝"/"MS Mincho" → IPAMincho,
// "ＭＳ Ｐゴシック"/"MS PGothic" → IPAPGothic, "ＭＳ Ｐ明朝" → IPAPMincho; others unchanged.
QString fontFamilyFor(const QString& vbFontName);
// Registers the substitutions with Qt once (also done by every font made here).
void installFontSubstitutions();
// A QFont for a VB font description; size in points.
QFont makeFont(const QString& vbFontName, double sizePt, bool bold = false, bool italic = false,
               bool underline = false);

inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace vbui
