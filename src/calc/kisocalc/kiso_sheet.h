#pragma once
// The sheet output of the foundation element calculations: a floor's table of element types
// becomes evaluated sheet rows, each type numbered on the plan ("図№n】" before its first row,
// "№n" beside each element). The footings, strips and foundation walls differ in a few fields;
// the style names them.
#include "calc/family/calc_run.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/sheet_file.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace calc {

enum class KisoSheetStyle : uint8_t {
    Footing,   // isolated footings
    Strip,     // strip footings: the curved marker stays in the formula, thicknesses as stored
    Wall,      // foundation walls: no sub-base, names padded, counts rounded once
    Mat,       // mat slabs: names padded, the slab-on-grade layers of the sub-base
    ColumnBase,   // column bases: names padded, "図№n]" on bar names too, no sub-base
    GroundBeam,   // ground beams: thicknesses as stored, joint totals in single precision
};

// The location tags put after the floor name, one a quantity ("" none).
struct KisoSheetTags {
    QString concrete, formwork, barLength, barCount, subBase;
};

struct KisoSheetSettings {
    KisoSheetStyle style = KisoSheetStyle::Footing;
    KisoSheetTags tags;
    bool bars = true;   // the bar fields filled (mat slabs and column bases: TekkinInpSw "1")
};

// "図№" & n & "】" and "№" & n; the column bases' "図№" & n & "]" and the mat bar rows' "[№" & n & "]".
QString KisoSheet_Label(int typeNo);
QString KisoSheet_ColumnBaseLabel(int typeNo);
QString KisoSheet_MatBarLabel(int typeNo);
QString KisoSheet_PlanNumber(int typeNo);

// The rows of the table for floor `floor` (1 .. 5), numbered after `rowsBefore` rows of the
// same sheet; every formula evaluated under its tag and sheet row. Rows beyond what a sheet
// holds are counted in `dropped`.
QVector<qrt95::SheetRow> KisoSheet_Rows(int16_t floor, const qrt95::CalcRowGroups& groups,
                                        const KisoSheetSettings& settings, int rowsBefore = 0, int* dropped = nullptr);

// Appends the table's rows to the floor's sheet of `kind` in `out` (made when missing; its
// rows are the ones before), with the plan numbers of every place as labels.
void KisoSheet_Write(CalcFloorOutput& out, int16_t kind, int16_t floor, const qrt95::CalcRowGroups& groups,
                     const KisoSheetSettings& settings);

} // namespace calc
