#pragma once
// The rows of the foundation element being calculated: 15 text columns of rows 1 to 32 and
// four counters (concrete, formwork, sub-base and bar rows); row i of every column belongs to
// sheet row i of the element. Every foundation element calculation fills one.
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace calc {

constexpr int kFoundationRows = 32;   // rows of one foundation element

// Text columns of a foundation row.
enum FoundationRowCol {
    kFndName = 1,        // concrete and formwork row name
    kFndConcrete = 2,    // concrete formula
    kFndFormwork = 3,    // formwork formula ("B" last: curved)
    kFndBarName = 4,
    kFndDiameter = 5,
    kFndLength = 6,      // bar length formula with "d"
    kFndJoints = 7,      // joints of one bar
    kFndCount = 8,       // bar count formula
    kFndSubName = 9,     // sub-base row name
    kFndSubArea = 10,    // blinding and gravel area formula
    kFndSub11 = 11,      // further sub-base quantities
    kFndSub12 = 12,
    kFndSub13 = 13,
    kFndBlinding = 14,   // blinding thickness, m
    kFndGravel = 15,     // gravel thickness, m
};

// An element with more rows in one counter than the table holds.
struct FoundationRowsFull : std::runtime_error {
    FoundationRowsFull() : std::runtime_error("foundation rows") {}
};

struct FoundationRows {
    std::array<qrt95::CalcRow, kFoundationRows> row{};
    int16_t concCount = 0;
    int16_t formCount = 0;
    int16_t subCount = 0;
    int16_t barCount = 0;

    void clear() { *this = FoundationRows{}; }
    // The element's row count: the largest counter.
    int16_t count() const;
    // Column `col` of row r (1 .. 32); FoundationRowsFull beyond.
    QString& at(int r, FoundationRowCol col);
    const QString& at(int r, FoundationRowCol col) const;
    // Raise a counter and return the new row number; FoundationRowsFull past row 32.
    int16_t nextConcrete();
    int16_t nextFormwork();
    int16_t nextSubBase();
    int16_t nextBar();
    // Rows 1 .. count() for the grouping.
    QVector<qrt95::CalcRow> forGrouping() const;
};

// The first row of an element: its name, blanks and the label ending at byte column 30; the
// name directly followed by the label when both are wider.
QString FoundationRow_FirstName(const QString& elementName, const QString& label);
// A later row: the label right-aligned at byte column 30.
QString FoundationRow_Label(const QString& label);

} // namespace calc
