#pragma once
// The rows of the foundation element being calculated: 15 text columns of rows 1 to 32 and
// four counters (concrete, formwork, sub-base and bar rows), so that row i of each column
// belongs to sheet row i of the element. Every foundation element calculation fills one.
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace calc {

constexpr int kKisoRows = 32;   // rows of one foundation element

// Text columns of a foundation row.
enum KisoRowCol {
    kKisoName = 1,       // concrete and formwork row name
    kKisoConcrete = 2,   // concrete formula
    kKisoFormwork = 3,   // formwork formula ("B" last: curved)
    kKisoBarName = 4,
    kKisoDiameter = 5,
    kKisoLength = 6,     // bar length formula with "d"
    kKisoJoints = 7,     // joints of one bar
    kKisoCount = 8,      // bar count formula
    kKisoSubName = 9,    // sub-base row name
    kKisoSubArea = 10,   // blinding and gravel area formula
    kKisoSub11 = 11,     // further sub-base quantities
    kKisoSub12 = 12,
    kKisoSub13 = 13,
    kKisoBlinding = 14,  // blinding thickness, m
    kKisoGravel = 15,    // gravel thickness, m
};

// An element with more rows in one counter than the table holds.
struct KisoRowsFull : std::runtime_error {
    KisoRowsFull() : std::runtime_error("foundation rows") {}
};

struct KisoRows : qrt95::CalcRowFormulaCells<KisoRows, KisoRowCol> {
    // Rows 1 .. row.size() as far as written; the rows past them are empty.
    std::vector<qrt95::CalcRow> row;
    int16_t concCount = 0;
    int16_t formCount = 0;
    int16_t subCount = 0;
    int16_t barCount = 0;

    // Empties every row and counter; the room of the rows is kept for the next element.
    void clear();
    // The element's row count: the largest counter.
    int16_t count() const;
    // Column `col` of row r (1 .. 32).
    QString& at(int r, KisoRowCol col);
    const QString& at(int r, KisoRowCol col) const;
    // The bar count cell of row r, written only as a count the calculation read or counted.
    void setCount(int r, const qrt95::SheetCount& count)
    {
        QString& cell = at(r, kKisoCount);
        cell = count.text();
    }
    // The bar length cell of row r, written only as a formula of typed parts.
    void setLength(int r, const qrt95::SheetFormula& formula)
    {
        QString& cell = at(r, kKisoLength);
        cell = formula.text();
    }
    // The same cell as row `barRow` of the shared bar-row builders' table holds it.
    void setLength(int r, const qrt95::BarRows& bars, int barRow)
    {
        QString& cell = at(r, kKisoLength);
        cell = bars.Formula(barRow).text();
    }
    // Row r's parts (SheetRowPart) written as deductions (CalcRow::deduct).
    void deduct(int r, unsigned parts)
    {
        at(r, kKisoName);   // the row stored that far
        row[size_t(r - 1)].deduct(parts);
    }
    // Raise a counter and return the new row number; KisoRowsFull past row 32.
    int16_t nextConcrete();
    int16_t nextFormwork();
    int16_t nextSubBase();
    int16_t nextBar();
    // Rows 1 .. count() for the grouping.
    QVector<qrt95::CalcRow> forGrouping() const;
    // The same rows moved out: the table is left cleared.
    QVector<qrt95::CalcRow> takeForGrouping();
};

// The first row of an element: its name, blanks and the label ending at byte column 30; the
// name directly followed by the label when both are wider.
QString KisoRow_FirstName(const QString& elementName, const QString& label);
// A later row: the label right-aligned at byte column 30.
QString KisoRow_Label(const QString& label);

} // namespace calc
