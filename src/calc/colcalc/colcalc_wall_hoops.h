#pragma once
// Hoop rows of one wall-column part from its hoop segment in the column list, and the
// anchored line of the anchored shapes: the segment's hoop line moved to the part,
// pulled back at its anchored ends and stopped at the neighbouring parts.
#include "calc/colcalc/colcalc_bars.h"
#include "calc/colcalc/colcalc_wall_outline.h"

#include <cstdint>

namespace qrt95 {
class CalcMarks;
}

namespace calc {

struct WallHoopSegment {
    QString shape;              // 単線ﾌｰﾌﾟ, 普通ﾌｰﾌﾟ, ７形ﾌｰﾌﾟ, 単線ﾌｰﾌﾟｱﾝｶｰ*E … 普通ﾌｰﾌﾟｱﾝｶｰ*SE
    QString dia;                // "13", or "13+10" alternating
    QString pitch;              // mm
    qrt95::LineArc line;        // the hoop line drawn in the list (straight)
};

// The parts of the wall column in their order: drawn-part number and outline.
struct WallPartShape {
    int16_t number = 0;
    WallOutline edges;
};

// The anchored line (mm, R = 0) for the anchored shape text of part `number`.
qrt95::LineArc WcHoopAnchor_Line(const QString& shape, const qrt95::LineArc& hoopLine, int16_t number,
                                 const QVector<WallPartShape>& parts, qrt95::CalcMarks& marks);

struct WallHoopInput {
    WallHoopSegment segment;
    int16_t number = 0;                 // the part's drawn-part number
    QVector<WallPartShape> parts;       // all parts of the column (the part itself among them)
    qrt95::SheetFormula concreteFormula;   // the part's concrete height formula
    qrt95::SheetDimension L1, L2;   // lap lengths in bar diameters, as counted
};

void WallPart_Hoop_Rows(const WallHoopInput& in, ClmBarRowList& rows, qrt95::CalcMarks& marks);

} // namespace calc
