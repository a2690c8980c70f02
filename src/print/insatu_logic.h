#pragma once
// What the drawing-print window shows and prints, without its window: the floor grid's rows and
// marks, the drawings of a cell with their titles, and the texts of its questions.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace insatu {

// Grid columns.
inline constexpr int kColKiso = 2;      // "基礎"
inline constexpr int kColKutai = 3;     // "躯体"
inline constexpr int kColParapet = 4;   // "ﾊﾟﾗﾍﾟｯﾄ"
inline constexpr int kGridCols = 5;
inline constexpr int kMarkFloors = 31;  // PrintMark / AllMark: KaiNo 0 .. 30
inline constexpr int kSheetFloors = 27; // PrtList1: KaiNo 0 .. 26

// PrtList1: per BuiKind and KaiNo, 1 when the automatic sheet holds a row.
using SheetFlags = std::array<std::array<int16_t, kSheetFloors>, 14>;
// PrintMark / AllMark: per KaiNo and grid column.
using CellMarks = std::array<std::array<int16_t, kGridCols>, kMarkFloors>;

// Sets the flags of the automatic sheets of KaiNo 0 .. rows - 1 that hold a row; clears none.
void PrtList1_Scan(SheetFlags& flags, int rows);
// Whether a cell of the grid of `rows` rows has data to print, by the flags of its kinds.
bool Cell_HasData(const SheetFlags& flags, int rows, int kaiNo, int col);
// Sets the marks of every cell with data; clears none. True when any cell is marked.
bool CellMarks_Set(CellMarks& marks, const SheetFlags& flags, int rows);

// Grid texts.
QString Insatu_FloorCode(int kaiNo);   // "00", "07", "12"
QString Insatu_LevelText(int kaiNo);   // "03層"
QString Insatu_FloorText(int kaiNo);   // "基礎" on the foundation row, else the name & "階"
QString Insatu_Header(int col);
inline constexpr const char16_t* kMark = u"    ◎";

// The plan printers.
enum class DrawingKind : uint8_t { FoundationPlan, FoundationFramePlan, FloorPlan, FramePlan };
struct Drawing {
    DrawingKind kind;
    QString title;     // the title block's last cell
    QString heading;   // the heading while it prints
};
// The drawings of a cell in print order; none for another column.
std::vector<Drawing> Cell_Drawings(int kaiNo, int col);
// "基礎", "躯体", "ﾊﾟﾗﾍﾟｯﾄ"; "" for another column.
QString Group_Word(int col);
// The window caption and heading while a cell prints.
QString Run_Caption(int kaiNo, int col, const QString& kojiMei);
QString Run_Heading(int kaiNo, int col);
// The confirmation of a one-cell print.
QString Cell_Question(int kaiNo, int col);
inline constexpr const char16_t* kAllQuestion = u"データのあるすべての階を印刷します。プリンタの準備をして下さい";
inline constexpr const char16_t* kTitle = u"図面印刷";

} // namespace insatu
