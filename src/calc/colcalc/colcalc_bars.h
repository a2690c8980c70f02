#pragma once
// Longitudinal bar rows of an ordinary column: main bars, column-base bars, column-head
// bars and sub bars, storey by storey from the bar counts of the column's own list mark
// and of the marks at the same place on the floors above and below.
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <QVector>

namespace calc {

// One bar row of a column's rows: title, diameter, length formula ("d" for the
// diameter), joint count and count formula.
struct ClmBarRow {
    QString title;
    QString dia;
    qrt95::SheetFormula length;   // joined only of typed parts
    QString joint;
    qrt95::SheetCount count;
};
using ClmBarRowList = QVector<ClmBarRow>;

// Appends a row without joint count, its label padded to the title width.
void ClmBarRow_Append(ClmBarRowList& rows, const QString& label, const QString& dia, const qrt95::SheetFormula& length,
                      const qrt95::SheetCount& count);

// The bar fields of one column-list mark, as entered; an absent mark has all empty.
struct ClmMarkBars {
    QString mainCount, mainDia;
    QString baseCount, baseDia;
    QString headCount, headDia;
    QString subCount, subDia;
};

struct ClmBarInput {
    QString name;             // the column's name: a name with "H" counts its lap joints
    QString title;            // row title of the column, 柱・(C1)
    qrt95::SheetFormula h;    // two-decimal text of the bar height value
    float D = 0;              // connected beam depth (m) and its text ("0" when none)
    qrt95::SheetFormula Dt;
    float headBeamDepth = 0;  // depth of the beam covering the column's point (m)
    qrt95::SheetDimension L2; // anchorage length in bar diameters, as counted
    QString topHook;          // "0": always hook the top storey; above 0: only under shallow beams
    ClmMarkBars self, upper, lower;
};

// Appends the main, base, head and sub bar rows in this order. Between the main bars
// and the base bars a column under a beam takes that beam's depth as its connected
// depth when it has none: D and Dt of `in` hold the depth the hoops then use (Dt "0"
// when there is none).
void ClmBar_Rows(ClmBarInput& in, ClmBarRowList& rows);

// A count text as a whole number (rounded half to even), CalcField_Count's: 0 for no number and
// for a count no sheet row holds, within ±kBarCountMax.
int ClmWholeCount(const QString& text);

// Whether a mark's main-bar count has a value above 0. The main bars, the hoops and the
// perimeter the hoops are measured by all go by it, so that they cannot disagree.
bool ClmMainBars_Counted(const QString& mainCount);

} // namespace calc
