#pragma once
// The row table of the element the wall calculation is processing (a wall or an opening): rows
// 1 to 32 of the 15 text columns with one counter for the concrete rows (columns 1 and 2), the
// formwork rows (column 3) and the bar rows (columns 4 to 8).
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace calc {

inline constexpr int kWallRows = 32;   // rows of one element

enum WallRowCol {
    kWallName = 1,       // concrete and formwork row name
    kWallConcrete = 2,   // concrete formula
    kWallFormwork = 3,   // formwork formula ("B" last: curved)
    kWallBarName = 4,
    kWallDiameter = 5,
    kWallLength = 6,     // bar length formula with "d"
    kWallJoints = 7,     // joints of one bar
    kWallCount = 8,      // bar count formula
};

// An element with more rows than the table holds.
struct WallRowsFull {};

class WallRows : public qrt95::CalcRowFormulaCells<WallRows, WallRowCol> {
public:
    enum Group { Concrete = 0, Formwork, Bars };

    // The next row of the group (1-based); WallRowsFull past row 32.
    int16_t next(Group g);
    int16_t count(Group g) const { return counters_[size_t(g)]; }
    QString& at(int row, WallRowCol col);
    const QString& at(int row, WallRowCol col) const;
    // The bar count cell of a row, written only as a count the calculation read or counted.
    void setCount(int row, const qrt95::SheetCount& count)
    {
        QString& cell = at(row, kWallCount);
        cell = count.text();
    }
    // The bar length cell of a row, written only as a formula of typed parts.
    void setLength(int row, const qrt95::SheetFormula& formula)
    {
        QString& cell = at(row, kWallLength);
        cell = formula.text();
    }
    // The element's row count: the largest counter.
    int16_t rowCount() const;
    // Rows 1 .. rowCount() for the grouping.
    QVector<qrt95::CalcRow> rows() const;

private:
    std::array<qrt95::CalcRow, kWallRows> rows_{};
    std::array<int16_t, 3> counters_{};
};

} // namespace calc
