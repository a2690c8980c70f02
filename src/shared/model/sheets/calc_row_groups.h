#pragma once
// A calculation window's table of the distinct element types of one floor: each type
// keeps its rows once and counts the identical elements as its places.
#include "shared/model/formula/number_reading.h"
#include "shared/model/sheets/left_out.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qrt95 {

constexpr int kCalcColumns = 15;
constexpr int kKisoFactors = 5;

// One row of an element: the 15 text columns
//  1 name・size, 2 concrete formula, 3 formwork formula, 4 bar row name, 5 diameter (mm),
//  6 bar length formula with "d", 7 joints of one bar, 8 bar count formula, 9 unused,
//  10 sub-base area formula, 11 slab-on-grade insulation thickness, 12 moisture-proof
//  sheet (its sign), 13 sand, 14 blinding concrete, 15 gravel thickness
// and the foundation factors (insulation, moisture-proof sheet, sand, blinding, gravel).
struct CalcRow {
    std::array<QString, kCalcColumns> cols;
    std::array<QString, kKisoFactors> kiso;

    QString& col(int k) { return cols.at(size_t(k - 1)); }
    const QString& col(int k) const { return cols.at(size_t(k - 1)); }
    // The bar count cell (column 8), written only as a count the calculation read or counted.
    void setCount(const SheetCount& count) { cols[kCountColumn - 1] = count.text(); }
    void setCount(SheetCount&& count) { cols[kCountColumn - 1] = std::move(count).takeText(); }
    const QString& count() const { return cols[kCountColumn - 1]; }
    // The bar length cell (column 6), written only as a formula of typed parts.
    void setLength(const SheetFormula& formula) { cols[kLengthColumn - 1] = formula.text(); }
    void setLength(SheetFormula&& formula) { cols[kLengthColumn - 1] = std::move(formula).takeText(); }
    // The concrete (column 2), formwork (column 3) and sub-base area (column 10) cells, written
    // only as formulas of typed parts, so that a stored text reaches them only through the
    // reading the calculation counted it by.
    void setConcrete(const SheetFormula& formula) { cols[kConcreteColumn - 1] = formula.text(); }
    void setConcrete(SheetFormula&& formula) { cols[kConcreteColumn - 1] = std::move(formula).takeText(); }
    void setFormwork(const SheetFormula& formula) { cols[kFormworkColumn - 1] = formula.text(); }
    void setFormwork(SheetFormula&& formula) { cols[kFormworkColumn - 1] = std::move(formula).takeText(); }
    void setSubArea(const SheetFormula& formula) { cols[kSubAreaColumn - 1] = formula.text(); }
    void setSubArea(SheetFormula&& formula) { cols[kSubAreaColumn - 1] = std::move(formula).takeText(); }
    static constexpr int kCountColumn = 8;
    static constexpr int kLengthColumn = 6;
    static constexpr int kConcreteColumn = 2;
    static constexpr int kFormworkColumn = 3;
    static constexpr int kSubAreaColumn = 10;
    // The parts (SheetRowPart) the row writes as deductions, its figures then not above 0: set
    // where a deduction is built (an opening's concrete, formwork and bars off its wall), never
    // read from a formula's sign. Every other part's figure is not below 0. Not in the file.
    uint8_t deducts = 0;
    void deduct(unsigned parts) { deducts = uint8_t(deducts | parts); }
};

// The formula cells of a calculation's row table (its at(r, column) the cell of row r, 1-based):
// the concrete, formwork and sub-base area of row r, each written only as a formula of typed
// parts (CalcRow::setConcrete ...).
template <class Table, class Column>
class CalcRowFormulaCells {
public:
    void setConcrete(int r, SheetFormula formula) { cell(r, CalcRow::kConcreteColumn) = std::move(formula).takeText(); }
    void setFormwork(int r, SheetFormula formula) { cell(r, CalcRow::kFormworkColumn) = std::move(formula).takeText(); }
    void setSubArea(int r, SheetFormula formula) { cell(r, CalcRow::kSubAreaColumn) = std::move(formula).takeText(); }

private:
    QString& cell(int r, int column) { return static_cast<Table&>(*this).at(r, Column(column)); }
};

// One identical element of a type: its number on the plan (0 none) and position (mm).
struct CalcPlace {
    int16_t elementNo = 0;
    double x = 0;
    double y = 0;
};

struct CalcRowType {
    QVector<CalcRow> rows;
    QVector<CalcPlace> places;
};

// The limits each calculation window sets for its table.
struct CalcRowLimits {
    int types;
    int rowsPerType;
    int placesPerType;
};
constexpr CalcRowLimits kColumnGroups{256, 64, 512};
constexpr CalcRowLimits kBeamGroups{512, 256, 256};
constexpr CalcRowLimits kGroundSlabGroups{320, 64, 256};
constexpr CalcRowLimits kWallGroups{500, 32, 220};
constexpr CalcRowLimits kFoundationGroups{512, 320, 320};

// A bar length's diameter and length formula.
struct BarLengthKey {
    QString dia;
    QString formula;
    bool operator==(const BarLengthKey&) const = default;
};
size_t qHash(const BarLengthKey& key, size_t seed = 0) noexcept;

struct CalcRowGroups {
    CalcRowLimits limits;
    QVector<CalcRowType> types;   // type t is types[t - 1]
    // Evaluated bar lengths of valid formulas by (diameter, length formula): every new
    // element is compared with the types' rows, so the same lengths come up again.
    QHash<BarLengthKey, float> barLengths;
    // The remembered lengths of the types' rows, by type and row: a type's rows are
    // compared with many elements, without a look-up each time.
    std::vector<std::vector<std::optional<float>>> typeRowLengths;
    // Those of the rows of the element being grouped, compared with several types.
    std::vector<std::optional<float>> elementRowLengths;
    // The types by a hash of their exactly compared columns, in order, for the first
    // `hashedTypes` types: only types of an element's hash can be the same as it.
    QHash<size_t, QVector<int>> typesByHash;
    qsizetype hashedTypes = 0;

    explicit CalcRowGroups(CalcRowLimits l = kBeamGroups) : limits(l) {}
    int typeCount() const { return int(types.size()); }
};

// A bar whose diameter is none, 0 or in a form no entry writes (BarDia_Counted) is no bar: its
// row is taken out of the element's rows, or, where the row also holds the element's concrete,
// formwork or sub-base, its bar columns (4 to 8) are emptied. The grouping does so to every
// element's rows, so that no calculation writes a bar row without a diameter.
bool CalcRows_HaveBarWithoutDiameter(const QVector<CalcRow>& rows);
void CalcRows_DropBarsWithoutDiameter(QVector<CalcRow>& rows);

// Adds one element (its rows, number and plan position) to the table: a type with
// the same rows (columns 1, 2, 3, 4, 5, 7, 8, 10, 14, 15 equal and the same evaluated
// bar lengths) gains a place, otherwise a new type is made. When a new type is made
// for an element without a number, x and y are set to 0. Bars without a diameter go first (CalcRows_DropBarsWithoutDiameter). Returns false, leaving the
// table unchanged, when the element does not fit the table's limits.
bool BarRows_GroupSame(const QVector<CalcRow>& rows, int16_t elementNo, double& x, double& y, CalcRowGroups& groups);
// The same, a new type taking the rows: `rows` is left empty then, else as it was. `type`,
// where given, is set to the type (1-based) the element went to.
bool BarRows_GroupSame(QVector<CalcRow>&& rows, int16_t elementNo, double& x, double& y, CalcRowGroups& groups,
                       int* type = nullptr);
// Whether an element of the rows of type `type` (1-based) would be of that type once the types
// before it are not: every row's bar length valid and a number. Works the lengths out without
// reporting an invalid formula.
bool CalcRowType_MeetsItsRows(CalcRowGroups& groups, int type);
// One more place of type `type` (1-based), as an element of its rows adds it: false, leaving
// the table unchanged, at the limit of places.
bool CalcRowType_AddPlace(CalcRowGroups& groups, int type, int16_t elementNo, double x, double y);

// The bar length formula with every "D" and "d" replaced by "*" and the first four
// characters of the diameter in metres (13 -> "*.013", 10 -> "*.01", 0 -> "*0").
void Formula_dToDia(const QString& diameter, const QString& formula, QString& result);
QString Formula_dToDia(const QString& diameter, const QString& formula);

// b := its evaluated value with two decimals; result := "(" a "×" b ")", six blanks
// and name, right-aligned to 30 byte columns.
void SheetName_Dims(const QString& name, const QString& a, QString& b, QString& result);
// The same of a formula of the calculation's own figures, whose value is one too.
void SheetName_Dims(const QString& name, const QString& a, SheetFormula& b, QString& result);

} // namespace qrt95
