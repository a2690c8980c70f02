#pragma once
// The pieces an opening's card and detail sheet share: the outline by type, the dimensions' lines
// and points, the bar positions' strokes with their anchors, and the break marks.
#include "lists/door/door_fig_mark.h"

#include <QLineF>

namespace lists {

// The drawn opening: its edges about the card centre and its notches (0 where the type has none).
struct DoorOutline {
    double cx = 0, cy = 0, W = 0, H = 0;
    double dwL = 0, dwR = 0, dhL = 0, dhR = 0;
    double L() const { return cx - W / 2; }
    double R() const { return cx + W / 2; }
    double B() const { return cy - H / 2; }
    double T() const { return cy + H / 2; }
};

// The outline of a type ("1" or "" a box, "2" the right notch, "3" both) as a closed path.
std::vector<QPointF> DoorOutline_Path(const DoorOutline& o, const QString& type);
void DoorOutline_Draw(ListFigure& f, const DoorOutline& o, const QString& type, int colour);

// The six dimensions, in the order they are drawn.
enum class DoorDim { maxW, maxH, wR, hR, wL, hL };
// Its lines (the width line after its ends) and the point its text or label is centred on, for a
// text or label w by h on a card cw by ch.
struct DoorDimGeom {
    std::vector<QLineF> lines;
    QPointF at;
};
DoorDimGeom DoorDim_Geom(DoorDim d, const DoorOutline& o, double cw, double ch, double w, double h);
QString DoorDim_Label(DoorDim d);

// How a position's text stands about its anchor: along the bar, or beside a corner.
enum class DoorBarLayout { Straight, LeftBelow, LeftAbove, RightAbove, RightBelow };
struct DoorBarGeom {
    std::vector<QLineF> strokes;
    QPointF anchor;   // the sheet's labels and "なし"
    QPointF cardAt;   // where the card centres a straight position's text
    DoorBarLayout layout = DoorBarLayout::Straight;
};
DoorBarGeom DoorBar_Geom(const DoorBarPos& p, const DoorOutline& o);
// A text w by h beside a corner anchor, 100 off it: its centre.
QPointF DoorBar_CornerCentre(DoorBarLayout l, const QPointF& a, double w, double h);

// The break marks of a capped width (across at a quarter of it) and a capped height.
void DoorBreakMarks_Draw(ListFigure& f, const DoorOutline& o, bool width, bool height, int colour);

} // namespace lists
