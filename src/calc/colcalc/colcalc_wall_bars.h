#pragma once
// Main-bar rows of a wall column from the corner bar groups of its list mark: one row per
// bar size for the whole column when all groups stand alike, else one row per group.
#include "calc/colcalc/colcalc_bars.h"
#include "shared/model/geom/plan_point.h"

namespace calc {

struct WallCornerGroup {
    float x = 0, y = 0;       // mm
    QString count;            // "6", or "4+2" for two bar sizes
    QString dia;              // "22", or "22+19"
    float a = 0, b = 0;       // foot and top level adjustments at the group's point (m)
    bool continues = false;   // a corner group of the floor above stands at the same place
};

// Marks each group under which some corner group of the floor above stands closer than 100 mm.
void WallCornerGroups_Continuation(QVector<WallCornerGroup>& groups, const QVector<qrt95::PlanPoint>& abovePoints);

struct WallMainBarInput {
    QString name;             // with its wall-column key
    QString storeyHeight;     // mm, as the settings hold it
    qrt95::SheetDimension L2;
    bool topStorey = false;   // anchored with L2 at the top
};

void WallColumnMainBar_Rows(const WallMainBarInput& in, const QVector<WallCornerGroup>& groups, ClmBarRowList& rows);

} // namespace calc
