#pragma once
// The rows of one stair: concrete and formwork (the sloped slab, the steps and the side
// formwork), the sub-base row of a ground stair, and the reinforcement rows. An ordinary stair
// fills its ordinary row list, a ground stair its ground row list with the same rows.
#include "shared/model/sheets/left_out.h"
#include "calc/staircalc/stair_geometry.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace calc {

inline constexpr int kStairRows = 32;   // rows of one stair's list

// One row list of a stair: the rows (row k is rows[k - 1], columns as CalcRow) and one counter
// per part; a concrete row and its formwork row share their number.
struct StairRowList {
    QVector<qrt95::CalcRow> rows;
    int16_t concRows = 0, formRows = 0, barRows = 0, subBaseRows = 0;

    // Row k, the list grown to it.
    qrt95::CalcRow& row(int k);
    // The rows the stair gives: the largest of the counters.
    int16_t rowCount() const;
};

struct StairRows {
    StairRowList ordinary, ground;
    QVector<qrt95::LeftOutPart> leftOut;   // the layers below 0, none of them written
};

// What one stair's rows are made of.
struct StairRowInput {
    QString name;                      // the area's name
    const qrt95::KdnListRec* list = nullptr;
    StairMeasure measure;
};

// "階段<K1>": a stair as the run names its parts left out.
QString StairElement_Name(const QString& name);

// The slab thickness of a list row in metres, rounded once to the two decimals the sheet shows
// (125 mm gives "0.13").
qrt95::SheetFormula StairSlab_Thickness(const QString& item);

// The concrete and formwork rows, and for a ground stair its sub-base row (a layer below 0 is
// none, named in rows.leftOut).
void StairConcForm_Rows(const StairRowInput& in, StairRows& rows);

// The lap and anchorage lengths in bar diameters of the floor's bars: its KaiL1 and KaiL2 (the
// floor below the top for the floor KaiSu + 1), a value that reads 0 falling back to floor 1's.
struct StairLaps {
    qrt95::SheetDimension L1, L2;   // as counted
};
StairLaps StairFloor_Laps(const qrt95::JobSettings& settings, int16_t floor);

// The reinforcement rows (built only while the bar-entry switch is "1").
void StairBar_Rows(const StairRowInput& in, const StairLaps& laps, StairRows& rows);

} // namespace calc
