#pragma once
// Hoop rows of an ordinary column by its hoop type: the joint zone within the connected
// beam depth first, then the main part of the bar height; the diamond hoop rows last.
#include "calc/colcalc/colcalc_diamond.h"
#include "shared/model/geom/linearc.h"

#include <optional>

namespace calc {

struct ClmHoopInput {
    QString mainCount;          // main bar count of the mark: no hoops unless above 0
    QString hoopType;           // 通常, 縦横指定, ウルボン縦横指定, ｽﾊﾟｲﾗﾙ, 中子入ｽﾊﾟｲﾗﾙ
    QString mainDia, mainPitch;
    QString jointDia, jointPitch;   // head joint; the pitch may end in 普 (ordinary bars)
    QString vCount, hCount;     // hoop legs (inner ties for 中子入ｽﾊﾟｲﾗﾙ) by direction
    QVector<qrt95::LineArc> outline;
    std::optional<ClmSection> section;   // ClmSection_Of(outline) when already measured
    qrt95::SheetFormula perimeterText;   // the column's perimeter formula or "周長= " & its value
    qrt95::SheetFormula barHeightFormula;
    float barHeightValue = 0;
    float D = 0;                // connected beam depth (m) and its text
    qrt95::SheetFormula Dt;
    ClmDiaHoopInput diamond;    // its bar height formula is taken from above
};

// The section extents of the outline (depth across, width along its first edge).
ClmSection ClmSection_Of(const QVector<qrt95::LineArc>& outline);

// Appends the hoop rows and then the diamond hoop rows; nothing when the mark has no main bars.
void ClmHoop_Rows(const ClmHoopInput& in, ClmBarRowList& rows);
// Whether the bars are no higher than the joint over them (both to two decimals): the column has
// no hoops on the floor, which ClmHoop_Rows then writes none of.
bool ClmHoops_NoRun(const ClmHoopInput& in);
// The same of bars `barHeight` high under a joint `D` deep (the beam joined to the column, else
// the beam over its head).
bool ClmHoops_NoHeight(float barHeight, float D);

} // namespace calc
