#pragma once
// Bar entries of the section lists: accepted diameters and pairs, splitting a
// slab bar spec, the range of diameters of four specs. Diameters are millimetre
// digits without "D"; comparisons are exact.
#include <QString>

#include <cstdint>

namespace qrt95 {

// 1 when the text is one of 10 13 16 19 22 25 29 32 35, else 0.
int16_t IsRebarDia(const QString& text);
inline void IsRebarDia(const QString& text, int16_t& result) { result = IsRebarDia(text); }

// 1 for an accepted single diameter or an accepted pair "a+b" (smaller first), else 0.
int16_t IsRebarDiaPair(const QString& text);
inline void IsRebarDiaPair(const QString& text, int16_t& result) { result = IsRebarDiaPair(text); }

// D10+D13 -> "10", "13", "", ""; 2D10+12D13 -> "10", "13", "2", "12"; 10+13 -> "10", "13".
void SlabList_BarSpec_Split(const QString& spec, QString& firstDia, QString& secondDia, QString& firstFront,
                            QString& secondFront);

// The largest and smallest diameter in four specs (1000 and -1000 stay when none).
void BarSpecs_DiaRange(const QString& spec1, const QString& spec2, const QString& spec3, const QString& spec4,
                       int16_t& largest, int16_t& smallest);

} // namespace qrt95
