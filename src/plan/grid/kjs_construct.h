#pragma once
// Constructions of the grid-line commands without a window: angle lines and parallel lines.
// Angles in degrees, anticlockwise from +x; plan millimetres.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QVector>

namespace plan {

// ---- angle line ----
// Direction of a reference from its stored start to its stored end, rounded to 0.001°, in [0, 360).
double AngleLine_Reference(float x1, float y1, float x2, float y2);
// The sense of the reference within 90° of the pointer direction m (the base ray B).
double AngleLine_BaseRay(double reference, double m);
// Sweep of the guide arc from the base ray b to the pointer direction m (shortest way).
double AngleLine_GuideSweep(double b, double m);
// End point of the angle line: the typed angle a turned from the base ray b towards the side of
// the pointer direction m, as long as the base point's distance to the length click.
void AngleLine_End(float bx, float by, double b, double m, double a, float lx, float ly, double& ex, double& ey);
// "30", at most six characters of the angle's text.
QString AngleLine_Text(double angle);

// ---- parallel lines ----
// Copies of a picked line or arc at the running offsets of the distance texts, on the side of
// (sx, sy). A line copy keeps the length and position along the line; an arc copy its centre and
// angles (no copy where the radius would not stay above 0). A side point on the element gives none.
QVector<qrt95::LineArc> Parallel_Copies(const qrt95::LineArc& picked, float sx, float sy, const QVector<QString>& blok);

// A boundary of the parallel lines between two ends: a picked grid element, or a line set by a
// click (the perpendicular through it for a line, the radius through it for an arc).
struct ParallelBound {
    qrt95::LineArc element;
    bool picked = false;
    float clickX = 0, clickY = 0;
};
// The boundary line set by a click on empty canvas (the click already snapped).
ParallelBound Parallel_ClickBound(const qrt95::LineArc& picked, float cx, float cy);

// The n lines (or arcs) at the spacing d towards (sx, sy), each running from the first boundary
// to the second; (px, py) is the click that picked the element (for the sense of an arc).
QVector<qrt95::LineArc> Parallel_Between(const qrt95::LineArc& picked, float sx, float sy, float px, float py,
                                      const ParallelBound& b1, const ParallelBound& b2, double d, int n);

// The spacing and count of an answer "1200@6" (one distance: count 1; a list: its first value).
void Parallel_SpacingCount(const QString& answer, double& d, int& n);

} // namespace plan
