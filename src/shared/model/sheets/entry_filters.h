#pragma once
// Checks of what the user types into the cells of a calculation sheet. Each filter
// sets flag to 0 when the entry is accepted and 1 when it is refused; a refused
// formula entry is emptied.
#include <QString>

#include <cstdint>

namespace qrt95 {

// Area, volume and formwork formulas: "1234567890.*+/-()Bb", "√", and "▲" as the first
// character; blanks are not checked. An accepted text stays as typed.
void Formula_KeyFilter_Area(QString& text, int16_t& flag);
// Bar length formulas: "1234567890.*+/-()dDP", "√", "▲"; the accepted text loses its
// blanks and "p" becomes "P".
void Formula_KeyFilter_Bar(QString& text, int16_t& flag);
// Bar count formulas: "1234567890.*+/-()@", "√", "段", "▲"; the accepted text loses its blanks.
void Formula_KeyFilter_Step(QString& text, int16_t& flag);
// Plain numbers: "1234567890."; the text is never changed.
void Formula_KeyFilter_Num(QString& text, int16_t& flag);

// Formula_dToDia with the diameter as whole millimetres.
void Formula_dToDia2(int16_t diameter, const QString& formula, QString& result);

} // namespace qrt95
