#pragma once
// Move, copy, rotation and mirror copy of the grid-line window without a window: the records
// shifted or turned, the marked records of the three working files moved or copied, and the
// mirror images of the marked grid elements merged into the grid-line file.
#include "plan/grid/kjs_selection.h"

#include <QPair>

namespace plan {

// A parallel shift (mvx, mvy) or a turn by `angle` degrees (anticlockwise) about (cx, cy).
struct KjsTransform {
    bool rotate = false;
    double mvx = 0, mvy = 0;
    double cx = 0, cy = 0, angle = 0;
};

// The rotation angle from the direction a0 to the direction a1, the smaller way (-180 to 180).
double Rotation_Angle(double a0, double a1);

void Transform_Line(qrt95::GridLine& r, const KjsTransform& t);
void Transform_Dim(qrt95::GridDimension& d, const KjsTransform& t);
void Transform_Ball(qrt95::GridBall& b, const KjsTransform& t);

// Each marked record and what it became (a moved record, or the copy of a copied one).
struct TransformPairs {
    QVector<QPair<qrt95::GridLine, qrt95::GridLine>> lines;
    QVector<QPair<qrt95::GridDimension, qrt95::GridDimension>> dims;
    QVector<QPair<qrt95::GridBall, qrt95::GridBall>> balls;
};

// Moves the marked records in place, or leaves them and adds their copies after all records of
// each file; afterwards no record is marked.
TransformPairs Transform_Apply(GridWork& w, const KjsTransform& t, bool copy);

// The grid-line records after a mirror copy about the straight base line b1–b2: the marked
// elements (not the base line itself, nor a record whose first point lies on x = 0 or y = 0)
// mirrored and added, every line and arc merged where lines overlap and dropped where 0.1 m
// long or shorter; points kept. Every mark cleared. False when the list is too long to merge.
bool Taisyo_Copy(const QVector<qrt95::GridLine>& lines, float b1x, float b1y, float b2x, float b2y,
                 QVector<qrt95::GridLine>& out);

} // namespace plan
