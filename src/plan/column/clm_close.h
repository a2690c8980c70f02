#pragma once
// Closing the temporary lines of the drawn column into parts: where the lines cross, one
// four-sided part at once, one per grid crossing that four lines were drawn from, or the
// crossings offered for picking the vertices of an outline of any shape.
#include "plan/column/clm_drawn.h"
#include "plan/column/clm_model.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <vector>

namespace plan {

inline constexpr int kClmMaxKariCross = 256;   // crossings of the temporary lines
inline constexpr int kClmMaxMotoCross = 128;   // crossings of their base lines
inline constexpr float kClmMaxColumnSpan = 20000;

inline const QString kClmDrawTitle = QStringLiteral("柱作図エラー");
inline const QString kClmTooLarge = QStringLiteral("柱が大き過ぎます。");
inline const QString kClmWallContact = QStringLiteral("すでに描いた壁柱と接触しています。この柱は作図できません。");

// Distinct crossings (both differences under 1 mm count as one point, the first kept) of
// every pair i < k of the elements, each crossing lying on both; (rx, ry) chooses between two.
std::vector<qrt95::PlanPoint> ClmCross_Points(const std::vector<qrt95::LineArc>& els, float rx, float ry, int limit);

// Whether the straight outline through the points (closed back to the first) crosses or
// touches an outline edge of a column of the floor.
bool KabeCLMchk(const ClmFloorData& floor, const std::vector<qrt95::PlanPoint>& pts);

// A four-sided part from four points: the points ordered by their angle about the middle of
// their box, the first the one of the smallest angle.
enum class ClmBuild { Nothing, Built, TooLarge, ShortSide, Contact };
struct ClmBuildResult {
    ClmBuild result = ClmBuild::Nothing;
    std::vector<qrt95::PlanPoint> corners;   // ordered, when four points were given
    qrt95::PlanPoint centre;                 // middle of their box
};
ClmBuildResult ClmClose_Build4(const ClmFloorData& floor, const std::vector<qrt95::PlanPoint>& pts);

// A free straight-edged part through the corners in order (closed back to the first).
ColumnPartRec ClmPart_FromCorners(const std::vector<qrt95::PlanPoint>& corners);

// One click of the closing button on a set of temporary lines.
enum class ClmCloseMode { Built, VertexPick };
struct ClmCloseMessage {
    QString text, title;
    std::vector<qrt95::PlanPoint> flash;   // an outline shown while the message stands (contact refusal)
};
struct ClmCloseOutcome {
    ClmCloseMode mode = ClmCloseMode::Built;
    std::vector<int> newParts;          // numbers of the parts appended, in order
    std::vector<qrt95::PlanPoint> centres;         // where their dimensions are shown
    std::vector<qrt95::PlanPoint> kouten;          // crossings offered for the vertex pick
    std::vector<ClmCloseMessage> messages;
    bool shortSide = false;             // the lines were dropped after a collapsed side
};
// Appends the parts it builds to the floor. (ten1x, ten1y) is the last side point.
ClmCloseOutcome ClmKari_Close(ClmFloorData& floor, const std::vector<ClmKariLine>& lines, float ten1x, float ten1y);

// The vertex pick among the offered crossings.
struct ClmVertexPick {
    std::vector<qrt95::PlanPoint> kouten;   // crossings offered
    std::vector<qrt95::PlanPoint> choten;   // vertices picked, in order (the first again at the end once closed)
};
enum class ClmVertexStep { Ignored, Added, Closed, ShortSide, TooMany };
// A click that snapped to crossing `index` (1-based in kouten). Closed: `part` is the outline.
ClmVertexStep ClmVertex_Click(ClmVertexPick& pick, int index, ColumnPartRec& part);

} // namespace plan
