/*
 * Maps Windows Japanese font names to IPA families and builds fonts from them. fontFamilyFor
 * compares a normalised spelling, so width, case and spaces do not matter; makeFont uses it
 * directly, after registering the same mapping with Qt for fonts made elsewhere.
 */
#include "platform/ui/fonts.h"

#include <QFontDatabase>

namespace vbui {

namespace {
QString normalisedFontName(const QString& name) {
  // Full-width letters and spaces as half-width, lower case, no spaces.
  QString s;
  for (QChar c : name) {
    ushort u = c.unicode();
    // Full-width "Ｍ" (0xFF2D) minus 0xFEE0 is 0x4D, "M", which is lowered to "m" below. Katakana
    // and kanji lie outside this range and stay as they are.
    if (u >= 0xFF01 && u <= 0xFF5E) u = ushort(u - 0xFEE0);
    if (u == 0x3000 || u == ' ') continue;
    s.append(QChar(u).toLower());
  }
  return s;
}
}  // namespace

QString fontFamilyFor(const QString& vbFontName) {
  const QString n = normalisedFontName(vbFontName);
  if (n == u"msゴシック" || n == u"msgothic" || n == u"msuigothic" || n == u"osaka")
    return QStringLiteral("IPAGothic");
  if (n == u"ms明朝" || n == u"msmincho") return QStringLiteral("IPAMincho");
  if (n == u"msｐゴシック" || n == u"mspゴシック" || n == u"mspgothic") return QStringLiteral("IPAPGothic");
  if (n == u"msｐ明朝" || n == u"msp明朝" || n == u"mspmincho") return QStringLiteral("IPAPMincho");
  // A name that is empty or only spaces gets the fixed-pitch Gothic; an unknown one passes through
  // as given.
  if (n.isEmpty()) return QStringLiteral("IPAGothic");
  return vbFontName;
}

void installFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  const char16_t* names[] = {u"ＭＳ ゴシック", u"MS Gothic", u"ＭＳ 明朝", u"MS Mincho", u"ＭＳ Ｐゴシック",
                             u"MS PGothic", u"ＭＳ Ｐ明朝", u"MS PMincho", u"MS UI Gothic"};
  for (const char16_t* n : names) {
    const QString name = QString::fromUtf16(n);
    QFont::insertSubstitution(name, fontFamilyFor(name));
  }
}

QFont makeFont(const QString& vbFontName, double sizePt, bool bold, bool italic, bool underline) {
  installFontSubstitutions();
  QFont f(fontFamilyFor(vbFontName));
  // A size of zero or less becomes 9 points, as Qt rejects such sizes.
  f.setPointSizeF(sizePt > 0 ? sizePt : 9.0);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace vbui
