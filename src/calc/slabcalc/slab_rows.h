#pragma once
// The row table of one slab: up to 64 rows of the 15 text columns and four counters, one per
// group of columns (concrete, formwork, bars, sub-base); the slab's row count is the largest of
// them. Rows are stored only as far as one was written; the rest read empty.
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <array>

namespace calc {

// The columns of a slab row.
enum SlabColumn : int {
    kSlabRowName = 1,
    kSlabConc = 2,
    kSlabForm = 3,
    kSlabBarName = 4,
    kSlabBarDia = 5,
    kSlabBarLength = 6,
    kSlabBarJoints = 7,
    kSlabBarCount = 8,
    kSlabSubName = 9,
    kSlabSubArea = 10,
    kSlabSubFoam = 11,     // slab on grade: insulation foam, m
    kSlabSubSheet = 12,    // damp-proof sheet: 1 laid
    kSlabSubSand = 13,     // sand bed, m
    kSlabSubBlind = 14,    // blinding concrete, m
    kSlabSubGravel = 15,   // gravel, m
};

inline constexpr int kSlabRowsMax = 64;

// Raised when a slab needs more rows than its table holds.
struct SlabRowsFull {};

class SlabRows : public qrt95::CalcRowFormulaCells<SlabRows, int> {
public:
    enum Group { Concrete = 0, Formwork, Bars, SubBase };

    // The next row of the group (1-based); SlabRowsFull past row 64.
    int next(Group g);
    // The next row of the group below every row of `below` as well (1-based).
    int nextBelow(Group g, Group below);
    // The next row of the group for a row that names itself: below the rows of `named` when the
    // next row of the group already carries a name, so that no name is written over.
    int nextUnnamed(Group g, Group named);
    // nextUnnamed below every row of `below` as well.
    int nextBelowUnnamed(Group g, Group below, Group named);
    int count(Group g) const { return counters_[size_t(g)]; }
    QString& at(int row, int column)
    {
        return (row >= 1 && row <= rows_.size() ? rows_[row - 1] : grownTo(row)).col(column);
    }
    const QString& at(int row, int column) const;
    // The bar count cell of a row, written only as a count the calculation read or counted.
    void setCount(int row, const qrt95::SheetCount& count)
    {
        QString& cell = at(row, kSlabBarCount);
        cell = count.text();
    }
    // The bar length cell of a row, written only as a formula of typed parts.
    void setLength(int row, const qrt95::SheetFormula& formula)
    {
        QString& cell = at(row, kSlabBarLength);
        cell = formula.text();
    }
    // The row's parts (SheetRowPart) written as deductions (CalcRow::deduct).
    void deduct(int row, unsigned parts)
    {
        at(row, kSlabRowName);   // the row stored that far
        rows_[row - 1].deduct(parts);
    }
    int rowCount() const;
    QVector<qrt95::CalcRow> rows() const;
    // The rows as rows() gives them, moved out of the table.
    QVector<qrt95::CalcRow> takeRows();

private:
    // Row `row`, the table stored that far; SlabRowsFull past row 64.
    qrt95::CalcRow& grownTo(int row);

    QVector<qrt95::CalcRow> rows_;
    std::array<int, 4> counters_{};
};

} // namespace calc
