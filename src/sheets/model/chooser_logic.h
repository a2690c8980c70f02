#pragma once
// What the sheet chooser shows and asks, without its window: the grid of floors by kinds,
// the marks of working copies that hold a row, the texts of its questions, and the
// sheets that its print commands read.
#include "shared/model/sheets/sheet_file.h"
#include "sheets/model/sheet_blocks.h"

#include <QString>
#include <QVector>

#include <array>

namespace sheets {

constexpr int kChooserCols = 16;   // level, floor name, 14 kinds

// Rows of the grid (header included): KaiSu + 3 when the job settings hold a value, else 27.
int Chooser_Rows();
// The KaiNo of grid row r and back.
inline int Chooser_KaiNo(int rows, int row) { return rows - 1 - row; }
inline int Chooser_Row(int rows, int kaiNo) { return rows - 1 - kaiNo; }

// Column 0 and 1 texts of a level ("00層", "基礎"; "03層", "3階").
QString Chooser_LevelText(int kaiNo);
QString Chooser_FloorText(int kaiNo);
// Header texts and width samples of the 16 columns.
QString Chooser_Header(int col);
QString Chooser_WidthSample(int col);
// Normal back colour of a kind's cells.
int Chooser_KindColor(int kind);

// PrtList1: per kind and KaiNo 0 .. 26, 1 when the working copy holds a row (its first
// 19 values can be read).
using SheetMarks = std::array<std::array<int16_t, 27>, 14>;
SheetMarks SheetMarks_Scan(int levels);

// The texts of a block's floors and kinds ("1～3", "柱～梁").
QString Block_FloorsText(const qrt95::SheetBlock& b);
QString Block_KindsText(const qrt95::SheetBlock& b);
// "1～3階の柱～梁 のデータを削除します。よろしいですか？"
QString Block_DeleteQuestion(const qrt95::SheetBlock& b);

// The warning before a sheet of the automatic calculation is edited.
QString Chooser_AutoWarning(int kind);

// The sheet as the print commands read it: rows, anchorage counts split off field 14,
// and the last row of each part.
struct PrintSheet {
    vb::Array1<qrt95::SheetRow> rows{qrt95::kSheetMaxRows};
    vb::Array1<vb::Currency> mech{qrt95::kSheetMaxRows};
    int16_t count = 0;
    int16_t lastConc = 0, lastGravel = 0, lastRebar = 0;
    bool any() const { return lastConc > 0 || lastGravel > 0 || lastRebar > 0; }
};
void PrintSheet_Read(PrintSheet& s, int kind, int kaiNo);

// The print panel's caption of a sheet ("柱3階 印刷中！", "00層基礎 印刷中！").
QString PrintSheet_Caption(int kind, int kaiNo);

} // namespace sheets
