#pragma once
// Hoop segments of a wall column on its detail sheet: the hoop outline (the part 30 inside),
// the shapes drawn and taken off again, the automatic choice of a segment and of the side its
// labels stand by, the five labels, and a sub-bar pitch turned into a count.
#include "lists/column/clm_sheet_env.h"
#include "shared/model/elements/hoop_anchor.h"

#include <QVector>

namespace clm {

inline const QString kItemShape = QStringLiteral("フープ筋形状指定");
inline const QString kItemLabelPlace = QStringLiteral("壁柱フープ副筋表示位置");

// The hoop outline of segment s (1-based): its polygon offset 30 inward, drawn in the colour
// unless kNoDraw. Edges 1..4 (the polygon's edge count) of the arrays.
struct HoopOutline {
    int16_t n = 0;
    vb::Array1<float> x1{kFigEdgeMax}, y1{kFigEdgeMax}, R{kFigEdgeMax}, x2{kFigEdgeMax}, y2{kFigEdgeMax};
    qrt95::LineArc edge(int e) const { return {x1(e), y1(e), R(e), x2(e), y2(e)}; }
};
HoopOutline hoopOutline(ClmFig& m, int s, int32_t colour);
// Strokes an outline edge by edge (lines, or arcs where R > 0) on the sheet.
void strokeOutline(const HoopOutline& o, int32_t colour);

// The parts of the mark as the shared hoop anchoring reads them (mark column 1).
qrt95::HoopParts hoopParts(const ClmFig& m);

// The single bar of segment s: its label edge moved through the part's inner point.
void singleBar(const ClmFig& m, int s, float& ax, float& ay, float& bx, float& by);

struct AnchorLegs {
    qrt95::HoopVector a1, b1, a2, b2;   // first and second leg at the start (a) and end (b)
    bool start() const { return !a1.isZero() || !a2.isZero(); }
    bool end() const { return !b1.isZero() || !b2.isZero(); }
};
// Draws the segment's hoop in the shape t (its stored shape unless given) in the colour;
// returns the anchor legs of an anchored shape.
AnchorLegs strokeHoop(ClmFig& m, int s, const QString& t, int32_t colour);

// Starting the shape choice on the open wall column.
void WcHoopShape_Begin(ClmFig& m, ClmSheetEnv& env);
int16_t WcHoopShapes_AllSet(const ClmFig& m);
void WcHoopLabel_Place(ClmFig& m, ClmSheetEnv& env, int s);
// The edge of the two lying farther from the sheet's centre (the second on a tie): 1 or 2,
// and its midpoint.
void GetKxKy(int16_t NwPcV, float PCxs1, float PCys1, float PCr1, float PCxe1, float PCye1, float PCxs2,
             float PCys2, float PCr2, float PCxe2, float PCye2, int16_t& PHenNb, float& Kx, float& Ky);
void WcHoopLabels_Show(ClmFig& m, ClmSheetEnv& env);
// The sub-bar count of segment s for a pitch, less the corner bars inside its polygon.
QString WcSubBarCount_Calc(const QString& pitch, const ClmFig& m, int s, int q);

// Takes the selected segment's hoop, leader and labels off the sheet.
void WcHoop_Draw(ClmFig& m, ClmSheetEnv& env);

// The outline last drawn as a rubber band on the index page.
struct RubberOutline {
    QVector<qrt95::LineArc> edges;   // empty: none drawn
};
void WcOutline_Rubber(const ClmFig& m, RubberOutline& rub);

} // namespace clm
