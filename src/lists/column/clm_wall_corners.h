#pragma once
// The corner main-bar groups of a wall column, derived from its parts (where parts meet and
// at the free ends of the parts) and from the walls of the floor ending on its outline.
#include "lists/column/clm_fig_data.h"
#include "shared/model/geom/plan_point.h"

#include <QVector>

namespace clm {

struct CornerGroupFound {
    QVector<qrt95::PlanPoint> points;   // page coordinates
    float sheetX = 0, sheetY = 0;          // centre of the points' box
    bool fromWall = false;                 // opened by a wall end
};

// A wall face to draw (page coordinates): solid at a wall whose centre line starts on the
// outline, dotted on paper where it ends there.
struct WallFaceStroke {
    qrt95::LineArc face;
    bool atStart = true;
};

struct CornerDerivation {
    QVector<CornerGroupFound> groups;
    QVector<WallFaceStroke> faces;
};

// The card offset: plan point p lies at p + D on the page.
void cardOffset(const ClmFig& m, float& dx, float& dy);

// The groups in the order they are opened: junction groups, free-edge groups (or those of a
// single part), wall-end groups; at most 32.
CornerDerivation deriveCorners(const ClmFig& m, const QVector<FigWall>& walls);

// Stores the derivation in the mark: the group count follows it, entered counts and
// diameters stay with the group numbers; plan positions are sheet positions - D (a wall-end
// group gets its plan position only when setWallPlan).
void storeCorners(ClmFig& m, const CornerDerivation& d, bool setWallPlan);

} // namespace clm
