#pragma once
// Isolated footings and mats made by the foundation window's commands: a new footing completed
// with its area, perimeter and reference point and appended for naming; a traced mat appended
// for naming, then named and given its depth. Each refuses, with a message, what its table or its
// file would not take.
#include "plan/foundation/model/kiso_floor.h"
#include "platform/core/vbarray.h"

#include <vector>

namespace plan {

inline const QString kFootingAddTitle = QStringLiteral("独立基礎作図エラー");
inline const QString kMatAddTitle = QStringLiteral("べた基礎領域指定エラー");

// A footing's stored values from its straight edges (running round the outline): the area of the
// polygon through the edge starts in m2 to 0.01, the sum of the edge lengths in mm, and the
// reference point (DksRefX, DksRefY) when either is not 0, else a point inside the outline. Each
// Single in its stored form.
struct FootingValues {
    float DksArea = 0, DksPerim = 0, DksX = 0, DksY = 0;
};
FootingValues Footing_Values(const std::vector<LineArc>& edges, float DksRefX, float DksRefY);

// Straight edges' ends in 1-based arrays, as the polygon routines take them.
struct FootingEdgeArrays {
    int16_t n = 0;
    vb::Array1<float> x1, y1, x2, y2;
    explicit FootingEdgeArrays(const std::vector<LineArc>& edges);
};

// Whether a footing of these edges may be added (`adding` footings at once): refused, with its
// message, when the floor would hold more than kMaxDksKept footings, the footing has more than
// kMaxDksEdges edges or fewer than 3, an edge is an arc or 100 mm or shorter, a corner lies exactly
// on x = 0 or y = 0 (the file leaves such a footing out), or its area is under 0.01 m2.
KisoRefusal Footing_Refused(const KisoFloor& f, const std::vector<LineArc>& edges, int adding = 1);

// Footing_NamePrompt's model: the footing completed and appended, unnamed, as its file reads it
// back. Refused (nothing appended) when the floor holds kMaxDksKept footings, the footing has
// more than kMaxDksEdges edges or fewer than 3, an edge is an arc or 100 mm or shorter, a corner
// lies exactly on x = 0 or y = 0, or its area is under 0.01 m2.
KisoRefusal Footing_NamePrompt(KisoFloor& f, const std::vector<LineArc>& edges, float DksRefX, float DksRefY);

// The name of the last footing.
void Footing_NameStore(KisoFloor& f, const QString& name);

// A traced mat appended for naming (the mat undo copy taken first): its outline, cut-out and
// label point; name and depth follow. Refused when the floor holds kMaxBetaKept mats, or the
// outline (1 edge at least) or the cut-out has more than kMaxBetaEdges edges.
KisoRefusal Mat_Append(KisoFloor& f, const std::vector<LineArc>& outline, const std::vector<LineArc>& cut, float x,
                       float y);

// The name and the depth of the last mat (MatName_Store, MatDepth_Store without their drawing).
void MatName_Store(KisoFloor& f, const QString& name);
void MatDepth_Store(KisoFloor& f, const QString& depth);

// The text the depth entry starts with: the previous entry when it holds "GL-", else "GL-".
QString MatDepth_StartText(const QString& CalcMaeText);

} // namespace plan
