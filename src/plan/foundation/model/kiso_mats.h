#pragma once
// Mat foundations traced from the lines that bound them: the outline closed and stored with its
// label point, refused when it is a region already made, and the cut-out contour traced round the
// isolated footings on its edge.
#include "plan/foundation/model/kiso_footing.h"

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

} // namespace plan
