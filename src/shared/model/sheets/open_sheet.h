#pragma once
// The sheet open in the editor: its rows, the mechanical anchorage count of each rebar
// row (kept in the file as "k" and the count after the bar-length formula), and the
// row operations that keep every row inside the 5000 rows of a sheet.
#include "platform/core/currency.h"
#include "shared/model/jobfiles/job_sheets.h"

#include <QString>
#include <QVector>

#include <cstdint>

namespace qrt95 {

constexpr int kSheetRowsPerPage = 40;
constexpr int kSheetLastPage = kSheetMaxRows / kSheetRowsPerPage;   // 125

// Splits field 14 at its first lower-case "k": the formula before it, and the leading
// number of at most 10 characters after it as the count (0 when there is no "k").
void Anchorage_Split(QString& field14, vb::Currency& count);
// The formula with "k" and the count appended when the count is above 0.
QString Anchorage_Join(const QString& field14, vb::Currency count);

struct OpenSheet {
    int16_t kind = 0;
    int16_t kaiNo = 0;
    vb::Array1<SheetRow> rows{kSheetMaxRows};            // rows 1 .. 5000
    vb::Array1<vb::Currency> KikaiAnc{kSheetMaxRows};    // anchorage count per row
    int16_t readCount = 0;                               // rows read from the file
    int16_t damagedRow = 0;                              // the row the reading failed on; 0: read whole
    int16_t EditRowCount = 0;

    SheetRow& row(int i) { return rows(i); }
    const SheetRow& row(int i) const { return rows(i); }
};

// Reads the working copy of kind and floor index into a fresh sheet and splits the
// anchorage counts off field 14. A damaged file gives the rows up to the damaged one, which
// damagedRow names.
void OpenSheet_Load(OpenSheet& sheet, int16_t kind, int16_t kaiNo);

// True when any field of the row, or its anchorage count, holds something.
bool SheetRow_HoldsAnything(const SheetRow& row, vb::Currency anc = {});
// The last row that holds anything; 0 for an empty sheet.
int OpenSheet_LastUsedRow(const OpenSheet& sheet);

// The rows 1 .. last used as the file holds them (anchorage counts joined to field 14).
QVector<SheetRow> OpenSheet_FileRows(const OpenSheet& sheet);
// Writes the working copy through a temporary file; false and the reason on failure,
// the previous file then stays.
bool OpenSheet_Save(const OpenSheet& sheet, QString* error = nullptr);

// Inserts n empty rows before row `at`. Refused (false, nothing changes) when a row that
// holds anything would be pushed past row 5000.
bool OpenSheet_InsertRows(OpenSheet& sheet, int at, int n);
// Deletes rows at .. at + n − 1; the rows below move up, empty rows fill the end.
bool OpenSheet_DeleteRows(OpenSheet& sheet, int at, int n);

// The first row of page p, and whether p is a page of a sheet (1 .. 125).
inline int SheetPage_FirstRow(int page) { return (page - 1) * kSheetRowsPerPage + 1; }
inline bool SheetPage_Valid(int page) { return page >= 1 && page <= kSheetLastPage; }

} // namespace qrt95
