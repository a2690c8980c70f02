#pragma once
// The editor's legend lists and the row copy that waits to be pasted across a closing,
// both in the program folder ("KaiCombo.d8e" …, "CopyData.d8e").
#include "shared/model/sheets/sheet_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qrt95 {

constexpr int kLegendMax = 128;

// The program folder path of a file: PrgDrive & "\ZURodiDoderuz\" & name.
QString ProgramFile_Path(const QString& name);

// A text that the legend and copy files can hold: no double quote, no line break.
bool Legend_TextStorable(const QString& text);
inline const QString kLegendRefusedText =
    QStringLiteral("「\"」と改行は使えません。");

// The non-empty entries among the first 128 of the file; a missing or damaged file
// gives what could be read.
QStringList Combo_ListLoad(const QString& fileName);
// Writes the count and the entries; entries that cannot be stored are left out.
bool Combo_ListSave(const QString& fileName, const QStringList& entries, QString* error = nullptr);

inline const QString kCopyKindConc = QStringLiteral("コンクリート");
inline const QString kCopyKindTekn = QStringLiteral("鉄筋");

// A copy of a block of page cells: grid rows and columns 1 .. 40 and 1 .. 11.
struct CopyBuffer {
    QString kind;   // kCopyKindConc, kCopyKindTekn, or empty (nothing pending)
    int16_t firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    std::array<SheetRow, 41> rows{};             // slots 1 .. 40
    std::array<vb::Currency, 41> anc{};          // anchorage counts (rebar column 11)

    bool pending() const { return !kind.isEmpty() && firstRow >= 1 && lastRow >= 1 && firstCol >= 1 && lastCol >= 1; }
    void clear() { *this = CopyBuffer{}; }
};

// The value of page column col of a row as the single-column lines hold it.
// Reads "CopyData.d8e"; a missing or damaged file gives no pending copy or what could be read.
CopyBuffer CopyData_Read();
// Writes "CopyData.d8e" (through a temporary file).
bool CopyData_Write(const CopyBuffer& copy, QString* error = nullptr);
// Deletes "CopyData.d8e" when it exists.
void CopyData_Delete();

} // namespace qrt95
