#pragma once
// The column calculation of one floor: the rows of the column being calculated, its
// heights and list marks, and the table of column types that becomes the floor's sheets.
// Row builders receive a ColumnCalc and add rows through it.
#include "calc/colcalc/column_calc_input.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/calc_sheet.h"
#include "shared/model/sheets/left_out.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

namespace calc {

constexpr int kColumnRows = 64;   // rows of one column in each row family

// Text columns of a column row (the remaining columns of a CalcRow stay empty).
enum ColumnRowCol {
    kRowTitle = 1,      // concrete and formwork title
    kRowConcrete = 2,   // concrete formula
    kRowFormwork = 3,   // formwork formula
    kRowBarTitle = 4,
    kRowDiameter = 5,
    kRowLength = 6,     // bar length formula with "d"
    kRowJoints = 7,
    kRowCount = 8,      // bar count formula
};

// The rows of the current column. Row k of every family stands in the same row k.
// The rows handed to the grouping (or taken from a run's memo) are shared, not copied:
// writing a row afterwards copies them first.
struct ColumnRows : qrt95::CalcRowFormulaCells<ColumnRows, int> {
    QVector<qrt95::CalcRow> row;   // rows 1 .. row.size() as row[0 ..]; write them through at()
    int16_t concCount = 0;    // rows of columns 1 and 2
    int16_t formCount = 0;    // rows of column 3
    int16_t barCount = 0;     // rows of columns 4 to 8
    int16_t fourthCount = 0;  // kept for the grouping; columns never raise it

    void clear();
    // Takes `rows` as the rows, keeping the room of the rows it replaces.
    void adopt(const QVector<qrt95::CalcRow>& rows);
    // The largest of the four counters.
    int16_t count() const;
    // Text column `col` of row r (1 .. 64); ColumnRowsFull beyond the table.
    QString& at(int r, int col);
    const QString& at(int r, int col) const;
    // The bar count cell of row r, written only as a count the calculation read or counted.
    void setCount(int r, const qrt95::SheetCount& count)
    {
        QString& cell = at(r, kRowCount);
        cell = count.text();
    }
    // The bar length cell of row r, written only as a formula of typed parts.
    void setLength(int r, const qrt95::SheetFormula& formula)
    {
        QString& cell = at(r, kRowLength);
        cell = formula.text();
    }
    // Raises the counter and returns the new row number (ColumnRowsFull past row 64).
    int16_t nextConcrete();
    int16_t nextFormwork();
    int16_t nextBar();
    // Rows 1 .. count() for the type table, shared with it.
    QVector<qrt95::CalcRow> takeForGrouping();

private:
    QVector<qrt95::CalcRow> spare_;   // room for the next column's rows
};

// Heights of the current column (or wall part), metres.
struct ColumnHeights {
    float foot = 0;            // a: added when the column reaches below the floor level
    float top = 0;             // b: added when the slab above stands higher
    float headBeam = 0;        // c: depth of the beam above covering the column's point
    qrt95::SheetFormula headBeamText;   // unsigned two-decimal text of c
    float jointBeam = 0;       // D: largest depth of the beams meeting the outline
    qrt95::SheetFormula jointBeamText;   // its text, "0" when none
    qrt95::SheetFormula concFormula;    // storey height & a & b & c texts
    float concValue = 0;
    qrt95::SheetFormula concValueText;
    qrt95::SheetFormula barFormula;      // storey height & a & b texts
    float barValue = 0;
    qrt95::SheetFormula barValueText;
};

// The column's entries in the column lists (0 = none).
struct ColumnMarks {
    int16_t self = 0;    // this floor's list
    int16_t upper = 0;   // floor above, column at the same place
    int16_t lower = 0;   // floor below
};

// A column whose name has no column-list mark on its floor: the floor cannot be calculated.
struct ColumnNameError : std::runtime_error {
    QString title;
    QString text;
    ColumnNameError(QString t, QString x) : std::runtime_error("column name"), title(std::move(t)), text(std::move(x)) {}
};

// A column with more rows in one family than a column holds.
struct ColumnRowsFull : std::runtime_error {
    ColumnRowsFull() : std::runtime_error("column rows") {}
};

struct ColumnCalc;
struct ColumnRunMemo;

// Equal texts; at once for two sharing their data.
inline bool SameText(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

// The last few answers of a pure function, each kept with what it was made of; the oldest
// gives way.
template <class Answer, size_t N = 8>
struct KeptFew {
    std::array<Answer, N> answers{};
    size_t used = 0, next = 0;

    // The answer that `same` takes, else the one `make` fills in and keeps.
    template <class Same, class Make>
    const Answer& get(Same same, Make make)
    {
        for (size_t k = 0; k < used; ++k)
            if (same(answers[k]))
                return answers[k];
        Answer& a = answers[next];
        next = (next + 1) % N;
        used = std::max(used, next == 0 ? N : next);
        make(a);
        return a;
    }
};

// The rebar rows other than concrete and formwork: for an ordinary column the main,
// base, head and sub bars and the hoops (called after the list marks are found, only
// when bars are entered); for a wall column its main bars and parts (called after its
// list marks are found). An empty builder adds no rows.
struct ColumnRowBuilders {
    std::function<void(ColumnCalc&)> ordinaryBars;
    std::function<void(ColumnCalc&)> wallColumn;
};
// The builders the column calculation uses.
const ColumnRowBuilders& columnRowBuilders();

// Everything a row builder works with for the current column.
struct ColumnCalc {
    const ColumnCalcInput& in;
    qrt95::JobSettings& settings;
    qrt95::CalcMarks& marks;

    int16_t column = 0;        // index of the column on the floor
    QString name;              // with the wall-column key
    float x = 0, y = 0;        // reference point, mm
    ColumnRows rows;
    ColumnHeights h;
    ColumnMarks mark;
    QString title;             // "柱・(" name ")" of the concrete row, the stem of the bar titles
    // The section's perimeter text as the concrete and formwork rows took it, for the hoops;
    // set with `sectionKnown` once those rows are made.
    qrt95::SheetFormula sectionPerimeter;
    bool sectionKnown = false;
    // What earlier columns of the run gave (ColumnRunMemo); nothing kept without one.
    ColumnRunMemo* memo = nullptr;
    // The columns (and wall-column parts) of the floor that the storey leaves no height.
    QVector<qrt95::LeftOutPart> leftOut;
    // What the floor's columns look up again: kept while the floor's input stays as it is.
    struct FloorLookups {
        std::vector<int> beams;                 // room for the beams near a column
        std::vector<int8_t> jointDepthKnown;    // by beam above: 1 depth known, -1 no mark
        std::vector<float> jointDepth;
        bool storeyKnown = false;
        float storeyHeight = 0;                 // the storey's height, m, and its text
        qrt95::SheetFormula storeyText;
        // The last joint depths: the largest depth found, rounded, and its text.
        struct JointDepth {
            uint32_t largest;
            float depth;
            qrt95::SheetFormula text;
        };
        KeptFew<JointDepth> jointDepths;
        // The last heights' values and texts (ColumnHeight_Texts) by foot, top and head beam.
        struct Heights {
            std::array<uint32_t, 3> made;   // the bits of foot, top and headBeam
            qrt95::SheetFormula headBeamText;
            float concValue, barValue;
            qrt95::SheetFormula concFormula;
            qrt95::SheetFormula concValueText;
            qrt95::SheetFormula barFormula, barValueText;
        };
        KeptFew<Heights> heights;
        // The last concrete and formwork texts by section texts, height formula and roundness.
        struct ConcForm {
            bool round;
            QString area, perimeter, height;
            qrt95::SheetFormula concrete, formwork;
        };
        KeptFew<ConcForm> concForms;
        // The areas above find as the floor's own (AreaSet::findsAsIn): looked up in those,
        // whose found areas the floor above takes over.
        bool areasAboveAsOwn = false;
        // What the floor below's columns found serves columns whose outline is the same
        // (ColumnRunMemo::keptBelow): their section texts, and their joint depths with `jointsAsBelow`.
        bool keptBelow = false;
        bool jointsAsBelow = false;
        const AreaSet& areasAbove(const ColumnCalcInput& in) const { return areasAboveAsOwn ? in.areas : in.areasAbove; }
    } lookups;

    ColumnCalc(const ColumnCalcInput& input, qrt95::JobSettings& s, qrt95::CalcMarks& m)
        : in(input), settings(s), marks(m) {}

    int16_t floor() const { return in.floor; }
    bool barsEntered() const { return settings.TekkinInpSw == QLatin1String("1"); }
    // Starts column i: rows, heights, marks and title cleared.
    void startColumn(int i);

    // Joint count of the current bar row: "1", or the lap joints of its length for a
    // column whose name holds "H". The length formula is evaluated once so that an
    // invalid one is recorded.
    void BarRow_Finish();
    // Joint count of the current bar row from its diameter and length.
    void BarRow_Joints();
};

// Outcome of one floor's calculation into its table of types (the run writes the floor's files).
struct ColumnFloorResult {
    bool written = false;   // the table holds every column of the floor
    int types = 0;
    QString errorTitle;     // why the floor stopped
    QString errorText;
    QString mark;           // the column it stopped at, "" none
    QVector<qrt95::LeftOutPart> leftOut;   // the columns without a height, named where the run ends
};

// "柱計算": the title of the column calculation's messages.
QString ColumnCalc_Title();

// Where the floor's calculation draws: the painter of the marks and the type numbers.
struct ColumnCalcCanvas {
    qrt95::CalcMarks* marks = nullptr;   // nothing drawn without one
    qrt95::PlanLabelSink label;
};

// Calculates every column of the loaded floor into the table of column types; `written`
// stands for a complete table here. A column name without a list mark stops the floor.
// `memo` keeps what the columns give from floor to floor of a run.
ColumnFloorResult ColumnFloor_Types(const ColumnCalcInput& in, qrt95::JobSettings& settings,
                                    const ColumnCalcCanvas& canvas, const ColumnRowBuilders& builders,
                                    qrt95::CalcRowGroups& groups, ColumnRunMemo* memo = nullptr);

} // namespace calc
