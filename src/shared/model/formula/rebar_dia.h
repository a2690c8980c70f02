#pragma once
// The diameters a bar entry of the section lists accepts: single diameters and pairs, as
// millimetre digits without "D"; comparisons are exact. The split of a slab bar spec.
#include <QString>

#include <cstdint>

namespace qrt95 {

// The list diameters D10 to D41, two digits each.
inline const QString kListBarDiameters = QStringLiteral("1013161922252932353841");
// A text of two characters that stands at a diameter's place in kListBarDiameters.
bool ListBarDia_Listed(const QString& text);

// 1 when the text is one of 10 13 16 19 22 25 29 32 35, else 0.
int16_t IsRebarDia(const QString& text);
inline void IsRebarDia(const QString& text, int16_t& result) { result = IsRebarDia(text); }

// 1 for an accepted single diameter or an accepted pair "a+b" (smaller first), else 0.
int16_t IsRebarDiaPair(const QString& text);
inline void IsRebarDiaPair(const QString& text, int16_t& result) { result = IsRebarDiaPair(text); }

// D10+D13 -> "10", "13", "", ""; 2D10+12D13 -> "10", "13", "2", "12"; 10+13 -> "10", "13".
void SlabList_BarSpec_Split(const QString& spec, QString& firstDia, QString& secondDia, QString& firstFront,
                            QString& secondFront);

} // namespace qrt95
