#pragma once
// System services: folder browser, printer orientation, waits, the wait for a started program,
// removing one character from a text and the flat cell index of a grid.
#include <QString>
#include <cstdint>

namespace vbui {
class FlexGrid;
}

namespace qrt95 {

// The folder browser opened at an initial folder (a Windows path such as "c:\temp"; empty = the
// dialog's default). Returns the chosen folder as a Windows path ("D:\data"), "" when cancelled or
// when the folder lies on no drive of the program (the user is told so); a failure shows its
// description and returns "".
// owner, root and flags are kept for the callers' sake (flags 1: file-system folders only).
QString Browse_Folder(const QString& title, int32_t owner, int32_t root, int32_t flags, const QString& initialFolder);

// Turns the printer to landscape and records its scale.
void Printer_Landscape_Init();
// Turns the printer to landscape and restores the scale recorded by Printer_Landscape_Init.
void Printer_SetLandscape();

// Returns after the given seconds, handling window events meanwhile.
void Wait_Seconds(double seconds);
// Returns when the started program with that process id has ended (polled once a second).
int Process_WaitExit(int64_t processId);

// The text without the one character at which `search` first occurs.
void Str_RemoveChar(const QString& text, const QString& search, QString& result);
// row × Cols + col.
int32_t Grid_CellIndex(const vbui::FlexGrid& grid, int16_t row, int16_t col);

// A folder of this machine as the Windows path the program uses ("" when it lies on no drive).
QString windowsPathOf(const QString& localFolder);

} // namespace qrt95
