#pragma once
// Mat foundations traced from the lines that bound them: the outline closed and stored with its
// label point, refused when it is a region already made, and the cut-out contour traced round the
// isolated footings on its edge.
#include "plan/foundation/model/kiso_footing.h"

#include <optional>
#include <vector>

namespace plan {

inline const QString kMatTraceMessage = QStringLiteral("べた基礎領域を作成できません。｢境界線｣で試して下さい。");
inline const QString kMatOverlapMessage = QStringLiteral("前のべた基礎領域と重なりました");
inline const QString kMatCornersMessage = QStringLiteral("べた基礎の角数が多すぎます。");

struct MatRegionOutcome {
    enum Result {
        Named,      // stored: ask the mat's name
        Retraced,   // stored again after a cut-out change, closed along a footing: no new name prompt
        NotClosed,  // the lines do not close: nothing stored, the lines emptied, redraw
        Failed,     // the contour did not close: the mat removed, redraw
        Overlap,    // the region is an earlier mat's: the mat removed, no redraw
        TooMany,    // the contour would pass kMaxBetaEdges edges (or the table is full): removed, redraw
    } result = NotClosed;
    QString message;                  // empty when stored; title kMatAddTitle
    bool restartBoundary = false;     // start the boundary-line command afresh
};

// MatRegion_FromClick without its drawing. (x, y) a point inside the region; `lines` the bounding
// lines in order round it (emptied when they cannot be closed); KisoCmd the command ("境界…"
// takes the lines as they are; set to "境界線べた基礎" when the tracing runs in circles);
// retrace: the mat is traced again after a footing's DksNoCut was changed. On success the mat is
// the last of the table, with outline, label point and cut-out, its undo copy taken before.
MatRegionOutcome MatRegion_FromClick(KisoFloor& f, float x, float y, std::vector<LineArc>& lines, QString& KisoCmd,
                                     bool retrace);

// MatRegion_Click: refused on a beam ("梁をｸﾘｯｸしました"), inside an isolated footing
// ("独基礎をｸﾘｯｸしました") or on a strip footing ("布基礎をｸﾘｯｸしました"); else four rays from the
// click (right, up, left, down) each take the nearest side of a foundation beam (name "f…", "F…",
// "cf…", "cF…", "CF…") or strip footing, and three or four distinct lines go to MatRegion_FromClick
// ("この位置でべた基礎領域指定はできません" when a ray meets none or fewer than three are found).
// The lines, as the tracing left them, are kept in BetaLine.
MatRegionOutcome MatRegion_Click(KisoFloor& f, float x, float y, QString& KisoCmd);

// MatBoundary_LinePick's element: the first beam side, else strip outline edge, else column edge
// the click picks; none when it picks nothing.
std::optional<LineArc> MatBoundary_Line(const KisoFloor& f, float x, float y);

// A click on a footing while a new mat is named: the first footing holding the point changes its
// DksNoCut, and the last mat is traced again from BetaLine with its label point. False when the
// click holds no footing (nothing changes).
bool MatCut_Toggle(KisoFloor& f, float x, float y, QString& KisoCmd, MatRegionOutcome& outcome);

} // namespace plan
