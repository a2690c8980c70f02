#pragma once
// Readers of the section-list files: per floor "BEMlist"NN (the column list "CLMlist"NN
// has its record in column_list_file.h), per job "SLBlist", "Walllist", "KDNlist", "Doorlist", "DKSlist", "CFTlist".
// The caller owns and sizes the arrays; a reader fills marks from index 1, never
// past the arrays' bounds, and sets the count to the marks stored. A missing file
// gives count 0 and leaves the arrays untouched. None touches FloorNo.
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

// Job-wide lists of strings: items (mark, value) in file order.
constexpr int kSlbListItems = 29;
constexpr int kWallListItems = 8;
constexpr int kKdnListItems = 13;
constexpr int kDoorListItems = 53;
constexpr int kDksListItems = 16;
constexpr int kCftListItems = 26;

void SlbList_Read(int16_t& count, vb::Array2<QString>& items);
// Widens the older form of the first value ("ABCD1234" -> "ABCD01234",
// "ABCDEFG.5" -> "ABCD0EFG.5").
void WallList_Read(int16_t& count, vb::Array2<QString>& items);
void KdnList_Read(int16_t& count, vb::Array2<QString>& items);
// The fourth value is 16-bit and goes to value4 (items(mark, 4) is unused).
void DoorList_Read(int16_t& count, vb::Array2<QString>& items, vb::Array1<int16_t>& value4);
void DksList_Read(int16_t& count, vb::Array2<QString>& items);
void CftList_Read(int16_t& count, vb::Array2<QString>& items);

// The older-form widening of a wall list's first value.
QString WallListMark_Upgrade(const QString& value);

} // namespace qrt95
