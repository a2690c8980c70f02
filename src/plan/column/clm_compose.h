#pragma once
// Composing a free part and every free part touching or crossing it into one column: the
// members, their crossing points, the outer outline pieces, the chained outline, its label
// point, area and perimeter. Every part edge is taken as the straight segment between its
// two stored points.
#include "plan/column/clm_model.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <vector>

namespace plan {

struct ClmPiece {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Working state of one composition.
struct TogoWork {
    std::vector<int> members;          // clicked part first, then in the order they joined
    std::vector<qrt95::PlanPointD> crossings;   // crossings of edges of different members
    std::vector<ClmPiece> pieces;      // outer outline pieces
    void clear() { *this = TogoWork{}; }
};

inline constexpr int kTogoMaxList = 64;      // members, crossings and pieces
inline constexpr int kTogoMaxCorners = 32;   // whole edges taken as pieces

// Two points coincide when both differences, truncated toward zero, are 0.
bool Clm_Coincide(double ax, double ay, double bx, double by);

// Members and crossing points of the free part p; the members become non-free.
void TogoPart_Kouten(ClmFloorData& floor, int p, TogoWork& work);
// Collects the outer outline pieces of the members. False when the outline needs more than
// 32 whole edges (or more pieces than the list holds).
bool TogoSen_Collect(const ClmFloorData& floor, TogoWork& work);
// True when S, M and E lie on an edge of another member of the same composition.
bool TogoSen_OnEdgeChk(const ClmFloorData& floor, const TogoWork& work, float sx, float sy, float mx, float my,
                       float ex, float ey, int member);
// True when the point lies inside a member other than `member`.
bool TogoTen_InPart(const ClmFloorData& floor, const TogoWork& work, double x, double y, int member);
// Chains the pieces and appends the new (unnamed) column; returns its number.
int TogoCLM_Make(ClmFloorData& floor, const TogoWork& work);

// The whole composition for the clicked free part. On success `column` is the new column;
// when refused every member is free again and `message` / `title` hold the refusal.
struct ClmComposeResult {
    int column = 0;
    QString message;
    QString title;
    TogoWork work;  // as it stood before the lists were emptied
};
ClmComposeResult ClmParts_Compose(ClmFloorData& floor, int clickedPart);

inline const QString kClmTooManyCorners = QStringLiteral("柱の角数が多過ぎます。");
inline const QString kClmComposeTitle = QStringLiteral("柱合成エラー");

} // namespace plan
