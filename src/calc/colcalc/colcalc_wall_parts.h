#pragma once
// One part of a wall column: its concrete and formwork rows, measured from the faces of
// the part that lie on the column's outline and from the corner polygon those faces
// span, and its sub-bar rows.
#include "calc/colcalc/colcalc_bars.h"
#include "calc/colcalc/colcalc_wall_outline.h"

#include <cstdint>

namespace qrt95 {
class CalcMarks;
}

namespace calc {

struct WallPartConcForm {
    QString title;       // 壁柱･W1(H=…)
    qrt95::SheetFormula concrete;
    qrt95::SheetFormula formwork;
    qrt95::SheetFormula areaText;
    float area = 0;
    qrt95::SheetFormula perimeterText;
    float perimeter = 0;
    WallOutline corners;
};

struct WallPartHeights {
    QString concreteFormula;   // storey height with the foot, top and beam adjustments
    qrt95::SheetFormula concreteValueText; // its value, two decimals
    QString barFormula;        // the same without the beam depth
};

// The display name of a wall column: its name before the wall-column key.
QString WallColumn_DisplayName(const QString& name);

// The corner polygon turned so that it starts with an edge on the column's outline:
// a list whose first edge's midpoint lies on no outline edge is rotated by one.
void Corners_StartOnOutline(WallOutline& list, const WallOutline& columnOutline);

// Concrete and formwork of drawn part `part` of a column with outline `columnOutline`.
// A part whose outer faces span no polygon of its own size takes the area of its drawn
// outline; a part without outer faces has no formwork.
WallPartConcForm WallPart_ConcForm(const WallOutline& columnOutline, const WallOutline& part,
                                   const QString& displayName, const WallPartHeights& heights,
                                   qrt95::CalcMarks& marks);

// Sub-bar rows of a part from its hoop segment's sub-bar count and diameter ("22" or
// "13+10") over the bar height formula: anchored with L2 on the floors of index 1 and of index
// floorCount.
void WallPart_SubBar_Rows(const QString& subCount, const QString& subDia, int floor, int floorCount,
                          const qrt95::SheetDimension& L2, const qrt95::SheetFormula& height, ClmBarRowList& rows);

// A diameter field of one or two ("13+19") split into its first and second diameter by the one
// reading of a pair ("" where it gives none).
void WallDia_Split(const QString& text, QString& first, QString& second);

} // namespace calc
