#pragma once
// Text helpers of the calculation sheets: widths in byte columns (1 for a single-byte,
// 2 for a double-byte character of the Japanese code page) and the marks of sheet cells.
#include <QString>

#include <cstdint>

namespace qrt95 {

constexpr int kSheetNameWidth = 30;   // byte columns of a sheet row name
constexpr int kFormulaKeep = 30;      // characters kept after a cut inside a formula

// Width of the text in byte columns.
int16_t StrByteWidth(const QString& text);
int16_t StrByteWidth(QStringView text);
inline void StrByteWidth(const QString& text, int16_t& width) { width = StrByteWidth(text); }

// The leading characters of text whose running byte width stays within width.
QString Str_FitWidth(int width, const QString& text);
inline void Str_FitWidth(int16_t width, const QString& text, QString& result) { result = Str_FitWidth(width, text); }

// Blanks before the text up to `width` byte columns; the text alone when it is as wide or wider.
QString Str_PadLeftBytes(const QString& text, int width = kSheetNameWidth);

// An element's first row name: the name, blanks and the label ending at byte column 30; the
// name directly followed by the label when both are wider.
QString Str_JoinAtWidth(const QString& name, const QString& label, int width = kSheetNameWidth);

// Removes the first occurrence of find and keeps at most 30 characters of what
// followed it. A text without find is left unchanged.
void Str_RemoveFirst(QString& text, const QString& find);

// Replaces the first occurrence of find, together with the one character after it,
// by replacement ("+12d*2" with "12d" and "P" gives "+P2").
void Str_ReplaceFirst(QString& text, const QString& find, const QString& replacement);

// text := prefix & text; when that is wider than 30 byte columns every half-width
// blank is dropped from it (full-width blanks stay; no further cut).
void Str_AppendFit30(const QString& prefix, QString& text);

} // namespace qrt95
