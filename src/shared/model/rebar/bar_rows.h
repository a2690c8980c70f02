#pragma once
// A calculation window's working table of the bar rows of the element it is building:
// a row counter and five parallel text columns (name, diameter, bar count, length
// formula, joint count), rows 1 to the capacity.
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

constexpr int kBeamBarRows = 64;         // rows of one beam
constexpr int kGroundBeamBarRows = 32;   // rows of one ground beam

struct BarRows {
    int16_t Rows = 0;   // last row written
    vb::Array1<QString> Name, Dia, Count, Formula, Joint;

    explicit BarRows(int capacity = kBeamBarRows);
    int capacity() const { return Name.UBound(); }
    // Empties all five columns and sets the counter to 0.
    void clear();
};

// Adds 1 to the counter and writes the new row's name, right-aligned in 30 byte
// columns by the given byte width of the name, and its diameter. A full table takes
// no row: the counter and columns stay as they are and the result is false.
bool BarRow_Append(BarRows& rows, const QString& name, int16_t nameWidth, const QString& dia);

// The name after 30 - width blanks (no blanks for a name of 30 columns or more).
QString BarRow_PaddedName(const QString& name, int16_t nameWidth);

// A count or diameter as its number text without the sign position, at most 4 characters.
QString BarCount_Text(double v);

} // namespace qrt95
