#pragma once
// Writing calculation sheet files: one SheetRow of 52 values per line, CP932 on disk,
// replaced through a temporary file so that a failed write keeps the previous file.
// SheetCategory_Read (jobfiles/job_sheets.h) reads them back.
#include "shared/model/jobfiles/job_sheets.h"
#include "shared/model/sheets/sheet_scan_rows.h"

#include <QString>
#include <QVector>

namespace qrt95 {

// The 52 values of a row as one line of the file, fields 6 and 22 ending with "***".
QString SheetRow_Line(const SheetRow& row);

// Replaces the file at the Windows path with the rows. Returns false and the reason
// when it cannot be written; the previous file then stays as it was.
bool SheetFile_Write(const QString& winPath, const QVector<SheetRow>& rows, QString* error = nullptr);

// The rows as the file's text, each line ending in CRLF, and that text written as
// SheetFile_Write writes it: for one set of rows saved under several names.
QString SheetFile_Text(const QVector<SheetRow>& rows);
bool SheetFile_WriteText(const QString& winPath, const QString& text, QString* error = nullptr);

// Whether the working copy of kind and floor index holds a row: the first 19 values of the
// file can be read.
bool SheetFile_HoldsRow(int kind, int kaiNo);

// Writes rows 1 .. count of the array as the working copy (or the automatic result)
// of element kind `kind` and floor index kaiNo in the open job's folder.
bool SheetCategory_Write(int16_t kind, int16_t kaiNo, int16_t count, const vb::Array1<SheetRow>& rows,
                         bool workingCopy = true, QString* error = nullptr);

} // namespace qrt95
