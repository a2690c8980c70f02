#pragma once
// The deduction files that pass between the calculations, stem & NN & ".d8e" in the job folder:
// lines of sheet rows, no count line. "COLM_M_BEM" (the beam calculation's deductions against the
// columns), "BEAM_M_SLB" (the slab calculation's against the beams), "BEAM_M_WAL" and
// "COLM_M_WAL" (the wall calculation's against beams and columns) hold deduction lines;
// "STEP_DM" holds the rows of the ground stairs. The wall calculation merges them into the column
// and beam working copies, the stair calculation appends "STEP_DM" to the slab-on-grade sheet.
#include "shared/model/sheets/sheet_file.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>

namespace qrt95 {

enum class DeductionFile : uint8_t { ColmMBem, BeamMSlb, BeamMWal, ColmMWal, StepDm };

// "COLM_M_BEM" … "STEP_DM", and stem & NN & ".d8e".
QString DeductionFile_Stem(DeductionFile file);
QString DeductionFile_Name(DeductionFile file, int nn);

// One group of identical deduction rows: the row name, its formwork formula (without the
// layout mark) and the number of rows it stands for.
struct DeductionLine {
    QString name;
    QString formula;
    int16_t count = 1;
    bool operator==(const DeductionLine&) const = default;
};

// Adds one deduction row to the groups: the first group of the same name and formula (exact
// texts) counts one more, else a group of count 1 is appended. False, the groups unchanged,
// when a new group would pass `most`.
bool DeductionLines_Add(QVector<DeductionLine>& groups, const QString& name, const QString& formula, int most);
// The same for many groups: `index` holds the groups by name and formula, kept by this
// function from the groups' first row on.
using DeductionLineIndex = QHash<std::pair<QString, QString>, int>;
bool DeductionLines_Add(QVector<DeductionLine>& groups, DeductionLineIndex& index, const QString& name,
                        const QString& formula, int most);
// The group at `at` counted once more, as DeductionLines_Add counts a row of its name and
// formula: false, the group unchanged, when its count cannot grow.
bool DeductionLine_CountAgain(QVector<DeductionLine>& groups, qsizetype at);

// The sheet row of a deduction line: the name, the formula with its value (evaluated and rounded
// to 0.01; 0 for a formula that cannot be evaluated), the count and their product as deck
// formwork for a formula with "DPL", curved for one with "B", else plane formwork; every other
// field empty or 0.
SheetRow DeductionLine_Row(const DeductionLine& line);
// The name, formula and count of a row read back.
DeductionLine DeductionLine_OfRow(const SheetRow& row);

// One deduction file: which one, its number and its rows in file order.
struct DeductionFileRec {
    DeductionFile file = DeductionFile::ColmMBem;
    int16_t nn = 0;
    QVector<SheetRow> rows;
};

// The file's rows as SheetCategory_Read reads a sheet; a missing file gives none.
// damagedRow receives the row that could not be read whole (0 when the file was read whole).
DeductionFileRec DeductionFile_Read(DeductionFile file, int nn, int16_t* damagedRow = nullptr);
// The rows as the file's text (an empty text for none), and the file replaced with it; false,
// the old file as it was, when it cannot be written.
QString DeductionFile_Text(const DeductionFileRec& rec);
QByteArray DeductionFile_Bytes(const DeductionFileRec& rec);
bool DeductionFile_Write(const DeductionFileRec& rec, QString* error = nullptr);
// The rows of deduction lines, in their order.
QVector<SheetRow> DeductionLines_Rows(const QVector<DeductionLine>& lines);

// "BemWallMyns" & NN (NN the slab calculation's floor index itself, not the level): the formwork
// of the walls standing in a slab's joint over a ground beam, which the slab calculation hands to
// the wall calculation for its sheet. A count line, then one line of row name (ending "部埋壁差引")
// and formula a pair.
inline constexpr int kBemWallPairs = 256;   // pairs the wall calculation reads
struct BemWallPair {
    QString name;
    QString formula;
    bool operator==(const BemWallPair&) const = default;
};
struct BemWallPairFileRec {
    int16_t floor = 0;
    QVector<BemWallPair> pairs;
    bool operator==(const BemWallPairFileRec&) const = default;
};
QString BemWallPairFile_Name(int floor);
// The pairs of the floor's file, at most `most`; a missing file gives none. `whole` false when the
// file ended before its count of pairs, a line could not be read or pairs beyond `most` were left
// out (the pairs before kept).
BemWallPairFileRec BemWallPairFile_Read(int floor, bool* whole = nullptr, int most = INT16_MAX);
// Whether the count line holds the pairs (at most 32,767, what the reader takes).
bool BemWallPairFile_Fits(const BemWallPairFileRec& rec);
void BemWallPairFile_Write(vb::OutputFile& out, const BemWallPairFileRec& rec);
// The file replaced through a temporary file; false, the old file as it was, when it cannot be
// or the pairs do not fit.
bool BemWallPairFile_WritePath(const BemWallPairFileRec& rec);

} // namespace qrt95
