#pragma once
// The bar and hoop rows of an ordinary column of the floor being calculated: its list
// marks' bar fields, heights and section turned into the row builders' inputs, and
// their rows added to the column's rows.
#include "calc/colcalc/colcalc_bars.h"
#include "calc/colcalc/colcalc_diamond.h"
#include "calc/colcalc/column_calc.h"

#include <QByteArray>
#include <QHash>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calc {

// The bar rows kept for a key, and the whole rows of the first column that took them after
// a single concrete and formwork row: a column whose first row is the same takes them whole.
struct ColumnBarsKept {
    ClmBarRowList rows;
    QVector<qrt95::CalcRow> whole;   // empty when no such column has taken them
    // which of the column's texts (ColumnBars_CountedTexts) the rows' readings counted as 0: a
    // column taking the rows tells its own again
    std::vector<uint16_t> counted;
};

// What the columns of a run give again for the same inputs, by the bytes of those inputs:
// the bar and hoop rows of ordinary columns (the same marks, heights and section give the
// same rows; columns whose names count their lap joints evaluate, and so may report, their
// length formulas and are not kept), and the area and perimeter texts of column sections.
struct ColumnRunMemo {
    static constexpr qsizetype kMost = 4096;   // a table is emptied beyond this
    QHash<QByteArray, ColumnBarsKept> bars;
    // The same rows by a key that holds the outline's section (ClmSection_Of) in place of the
    // outline: the rows read the outline only through it. A column missing in `bars` looks here.
    QHash<QByteArray, ColumnBarsKept> barsBySection;
    QHash<QByteArray, std::pair<qrt95::SheetFormula, qrt95::SheetFormula>> sections;
    QHash<QByteArray, ClmSection> extents;   // by the same keys as `sections`
    // A number for each set of list-mark texts the bar rows read (the same texts, the same
    // number; a number is never given twice), so that the keys of `bars` hold numbers.
    QHash<QByteArray, int32_t> markTexts;
    int32_t lastMarkText = 0;
    // The number of a list mark's texts with the texts it was given for (shared copies): a
    // mark of a later floor with equal texts takes it without a key. Known for the floor when
    // `floor` is the memo's.
    struct MarkTexts {
        int32_t number = 0;
        uint32_t floor = 0;
        std::array<QString, 18> texts;
    };
    uint32_t floor = 1;   // a mark's is 0 until it is known
    // The floor's own, upper and lower list marks by mark.
    std::vector<MarkTexts> selfTexts, upperTexts, lowerTexts;
    std::string keyBuffer, sectionKeyBuffer, markBuffer;   // the bytes of the last keys looked up
    std::vector<float> sectionBytes;

    // The floor's types of rows met again: rows (kept, so the very same) that met a type of
    // the floor's table or made one they would meet, no invalid formula met on the way, by
    // their data.
    struct Grouped {
        QVector<qrt95::CalcRow> rows;
        int type = 0;
    };
    QHash<const qrt95::CalcRow*, Grouped> grouped;

    // What a floor's columns found by column: the joint depth (JointBeamDepth_Find) and the
    // section texts (ClmSection_Texts), with the floor and the tolerance they were found with.
    struct FloorColumn {
        bool jointKnown = false;
        float jointDepth = 0;
        qrt95::SheetFormula jointText;
        std::vector<uint16_t> jointCounted;   // the marks whose depth the joint's readings counted as 0
        std::vector<int> jointBeams;          // the beams above whose depth the joint took
        bool sectionKnown = false;
        qrt95::SheetFormula area;
        qrt95::SheetFormula perimeter;
    };
    struct FloorColumns {
        int floor = 0;
        float scale = 0, zoom = 0;
        bool zoomKnown = false;
        std::vector<FloorColumn> byColumn;   // [0] unused
    };
    // The floor's, and the floor's below: a column whose outline is that of the column of the
    // floor below takes its section texts, and its joint depth when the beams above and their
    // list are those of the floor below (ColumnCalc::FloorLookups).
    FloorColumns floorColumns, floorColumnsBelow;

    // Starts the next floor: forgets the types grouped on the floor before (the list marks' text
    // numbers stay for later floors whose texts of the mark are equal).
    void startFloor();
    // Starts what the columns of the floor of `in` find. `below`: the floor below's serve,
    // found with the same tolerance; `joints`: so do its joint depths, its beams above and
    // their list (the floor's own) being alike with the floor's.
    void startFloorColumns(const ColumnCalcInput& in, bool& below, bool& joints);
    // Of the floor below, column i's when its outline and roundness are those of column i.
    const FloorColumn* keptBelow(const ColumnCalcInput& in, int i) const;
    FloorColumn* kept(int i);
    // The type of the floor's table that these very rows went to before; 0 none.
    int groupedType(const QVector<qrt95::CalcRow>& rows) const;
    // Keeps `value` under a copy of `key`, first emptying a table that holds kMost.
    template <class Value>
    static Value& keep(QHash<QByteArray, Value>& table, const QByteArray& key, Value value)
    {
        if (table.size() >= kMost)
            table.clear();
        return *table.insert(QByteArray(key.constData(), key.size()), std::move(value));
    }
};

// Adds a builder's bar rows as the column's next bar rows.
void ColumnRows_AddBars(ColumnCalc& c, const ClmBarRowList& rows);

// Main, base, head and sub bars, then the hoops and diamond hoops (list marks found).
void ClmOrdinaryBar_Rows(ColumnCalc& c);

} // namespace calc
