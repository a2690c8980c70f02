#pragma once
// The keyboard-edit histories of the editor's concrete and formwork page and rebar page:
// a log of the changed cells and, per changed sheet row, the row as it stood after its
// latest change. Stored per kind and floor index in "Kosin_" key "_Conc"/"_Tekn" NN ".d8e".
#include "shared/model/sheets/sheet_file.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <cstdint>

namespace qrt95 {

constexpr int kKosinMax = 5000;

enum class KosinPage { Conc, Tekn };

struct KosinCell {
    int16_t KosinRow = 0;
    int16_t KosinCol = 0;
};

struct KosinEntry {
    QString KosinStamp;   // "mm-dd-yyyy/hh:mm:ss"
    QString KyuNo;        // the sheet row number as digits
    SheetRow row;         // fields 1 .. 11 or 12 .. 21 of the page
};

struct KosinData {
    QVector<KosinCell> KosinCells;     // the log, at most 5000
    QVector<KosinEntry> KosinEntries;  // one per sheet row, in the order first recorded

    bool empty() const { return KosinCells.isEmpty(); }
};

// "Kosin_" & key & "_Conc" or "_Tekn" & NN & ".d8e" (in the job folder).
QString KosinFile_Name(KosinPage page, int kind, int kaiNo);

// The stamp of a moment: "mm-dd-yyyy/hh:mm:ss".
QString Kosin_Stamp(const QDateTime& at);

// Records a change of cell (row, col) with the row's values after the change (ConcKosin_Record,
// TeknKosin_Record).
void Kosin_Record(KosinData& data, KosinPage page, int row, int col, const SheetRow& values, const QDateTime& at);

// Reads a history file; what cannot be read is left empty. A missing file gives an empty history
// (ConcKosinData_Inp, TeknKosinData_Inp).
KosinData KosinData_Read(KosinPage page, int kind, int kaiNo);
// Writes the history when its log holds a mark (through a temporary file); an empty log
// leaves the file as it was. False and the reason when it cannot be written (ConcKosinData_Out,
// TeknKosinData_Out).
bool KosinData_Write(const KosinData& data, KosinPage page, int kind, int kaiNo, QString* error = nullptr);
// Empties the history and deletes its file.
bool KosinData_Delete(KosinData& data, KosinPage page, int kind, int kaiNo, QString* error = nullptr);

// The columns changed in an entry's row, from the log.
QVector<int> Kosin_ChangedColumns(const KosinData& data, int row);

// Puts the page fields of a history entry back into a sheet row (nothing else changes).
void Kosin_PasteInto(const KosinEntry& entry, KosinPage page, SheetRow& target);

} // namespace qrt95
