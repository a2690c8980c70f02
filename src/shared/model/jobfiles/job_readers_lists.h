#pragma once
// The reader of the beam list of a floor, "BEMlist"NN (the column list "CLMlist"NN has its
// record in column_list_file.h, the job-wide lists theirs in list_files.h).
// The caller owns and sizes the arrays; the reader fills marks from index 1, never
// past the arrays' bounds, and sets the count to the marks stored. A missing file
// gives count 0 and leaves the arrays untouched. It does not touch FloorNo.
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

constexpr int kBemListItems = 48;

// Beam list: Items (mark, 1 .. 48) holds the string items in file order (line 1:
// 1 to 15, line 2: 16 to 28, line 3: 29 to 39, line 4: 40 to 48); item 41, the
// 16-bit second value of line 4, is in Line4Value2 (Items(mark, 41) is unused).
struct BemListArrays {
    vb::Array2<QString> Items;
    vb::Array1<int16_t> Line4Value2;
    void ReDim(int marks);
};

// Upgrades on the way in: position set "内端中央外端" becomes "始端中央終端"; a
// "両端中央" mark gets line 2 items 4 and 7 from items 6 and 9; a line 4 item 7
// over 100 with item 5 over 0 becomes the whole quotient item 7 \ item 5. A file
// of the older three-line layout is read again as such (lines 4 stay empty).
void BemList_Read(double floor, int16_t& count, BemListArrays& a);

// "BEMlist" & two-digit floor & ".d8e".
QString BemListFileName(double floor);

} // namespace qrt95
