#pragma once
// The drafting-program lines of the column window without the window: the floor's file of
// placed lines, columns made by a click inside a region bounded by those lines, and the
// closing of an outline picked line by line.
#include "plan/column/clm_close.h"
#include "plan/column/clm_model.h"
#include "shared/model/jobfiles/jw_lines_file.h"

#include <QString>
#include <vector>

namespace plan {

inline constexpr int kClmJwMaxLines = qrt95::kJwLinesMax;   // the limit of the kept-line files
inline constexpr int kClmJwMaxHits = 128;

// "JwCLM" with the floor suffix and ".d8e" in the job folder (full Windows path).
QString ClmJw_FilePath(const QString& floorSuffix);

// Reads the placed lines; a missing file gives none. A damaged file gives the lines read
// before the damage and `damaged` set.
std::vector<qrt95::LineArc> JwCLMdataInp(const QString& winPath, bool* damaged = nullptr);
// The same with the reading's report.
qrt95::JwLinesRead JwCLMdata_Read(const QString& winPath);
// Writes the placed lines, replacing the file given its reading's answer; false when it could
// not be written or may not be written over (the old file then stays).
bool JwCLMdataOut(const QString& winPath, const std::vector<qrt95::LineArc>& lines, qrt95::MayRewrite rewrite);

// A ray cast from the click: its ends and the crossings it met.
struct ClmJwRay {
    qrt95::PlanPoint from, to;
    std::vector<qrt95::PlanPoint> hits;
};

inline const QString kClmRegionError = QStringLiteral("この位置で柱領域作成はできません");
inline const QString kClmRegionTitle = QStringLiteral("領域指定エラー");
inline const QString kClmOverlap = QStringLiteral("前の柱と重なりました");

enum class ClmRegion { Made, NoRegion, Overlap, TooMany };
struct ClmRegionOutcome {
    ClmRegion result = ClmRegion::NoRegion;
    std::vector<ClmJwRay> rays;          // in the order cast, for the canvas
    std::vector<qrt95::LineArc> edges;   // the placed lines found
    int part = 0;                        // the new part
};
// A click inside a region: up to four rays (right first, then along the edge found last),
// the nearest placed line each meets; three or four distinct lines that close around the
// click become a new free part. Regions bounded by an arc are refused: columns have straight
// edges only.
ClmRegionOutcome ClmJw_RegionClick(ClmFloorData& floor, const std::vector<qrt95::LineArc>& placed, float x, float y);

// Closes an outline picked line by line: the first and the last line cut at their crossing.
// Returns the new part's number, 0 when they do not cross (or an arc is among the lines, or
// the floor is full); `inner` gets a point inside the new part.
int ClmJw_CloseOutline(ClmFloorData& floor, std::vector<qrt95::LineArc>& picked, qrt95::PlanPoint& inner);

// The inner point of a part (its dimensions are shown there).
qrt95::PlanPoint ClmPart_InnerPoint(const ColumnPartRec& part);

} // namespace plan
