#pragma once
// Isolated footings made and changed by the foundation window's footing commands: the
// construction lines of a drawn footing and their crossings, the rectangle completed from one
// side, the footing under a click and its pivot, the parallel and mirror copies, the 90-degree
// turn, and the footings made from drafting-program lines. Every way of making a footing passes
// Footing_Refused.
#include "plan/foundation/model/kiso_footing.h"
#include "plan/foundation/model/kiso_select.h"
#include "shared/model/geom/plan_point.h"

#include <optional>
#include <vector>

namespace plan {

using qrt95::PlanPoint;

// At most this many construction lines, crossings and outline points in one drawn footing.
inline constexpr int kKariMax = 64;
// How far a construction line reaches from its foot to either side.
inline constexpr float kKariReach = 50000;

// Two points the same to the millimetre (differences truncated toward zero are 0).
bool Kiso_SamePoint(const PlanPoint& a, const PlanPoint& b);

// KariSen_Add's line: the guide moved parallel to itself so that it lies `d` from its foot F of
// the slope click, on the click's side (a negative d the other side). None when the click lies on
// the guide (no side).
std::optional<LineArc> KariSen_Line(const LineArc& guide, const PlanPoint& slopeClick, float d);

// Whether a construction line equal to `line` (all four values within 1 mm) is among `lines`.
bool KariSen_Has(const std::vector<LineArc>& lines, const LineArc& line);

// The crossings of every pair of construction lines (i < j, on both lines), each once to the
// millimetre, at most kKariMax.
std::vector<PlanPoint> KariTen_Rebuild(const std::vector<LineArc>& lines);

// The rectangle completed from its first side a–b over four crossings: edges 2 to 4 walk along the
// construction line through each corner that does not hold the side before it. None when a corner
// finds no line or crossing to go on with.
std::optional<std::vector<LineArc>> Footing_RectComplete(const std::vector<LineArc>& lines,
                                                         const std::vector<PlanPoint>& crossings, const PlanPoint& a,
                                                         const PlanPoint& b);

// The outline through the points in order, the last edge back to the first point.
std::vector<LineArc> Footing_OutlineEdges(const std::vector<PlanPoint>& points);

// The first selected footing (sel 1-based by footing, 1 = selected) with an edge under the pick.
int Footing_EdgeAt(const KisoFloor& f, const std::vector<int16_t>& sel, float x, float y);
// The reference point of the first column whose reference point lies inside footing i, else the
// footing's own reference point: the pivot of a turn and the base of a copy.
PlanPoint Footing_Pivot(const KisoFloor& f, int i);
// The reference point of the first column whose outline holds the point.
std::optional<PlanPoint> Column_CentreAt(const KisoFloor& f, float x, float y);

// A copy: done, refused as lying on a footing (parallel) or over its source (mirror), or refused by
// Footing_Refused (message and title given).
struct FootingCopyOutcome {
    enum Result { Copied, Overlap, Refused } result = Copied;
    QString message;
    QString title;
};
inline const QString kHeikoCopyTitle = QStringLiteral("基礎平行コピーエラー");
inline const QString kTaisyoCopyTitle = QStringLiteral("基礎対称コピーエラー");

// Whether a copy lies on footing k, to the millimetre: every edge of k is the copy's edge of the
// same number (k may have fewer), or the two have the same edges, each found in the copy in any
// order and either way round (a mirrored copy runs its outline the other way).
bool Footing_Coincides(const KisoRec& k, const KisoRec& copy);

// Footing_ParallelCopy: the footing undo copy taken, then each selected footing copied moved by
// (dx, dy). Refused when a moved copy lies on a footing of the floor (Footing_Coincides).
FootingCopyOutcome Footing_ParallelCopy(KisoFloor& f, const std::vector<int16_t>& sel, float dx, float dy);
// Footing_MirrorCopy: the undo copy taken, then each selected footing copied mirrored about the
// straight line. Refused when a mirrored corner falls inside its own source, or when a mirrored
// copy lies on a footing of the floor as a moved one would.
FootingCopyOutcome Footing_MirrorCopy(KisoFloor& f, const std::vector<int16_t>& sel, const LineArc& axis);

// Footing_Rotate90: footing i turned +90° about its pivot (the undo copy taken first); its
// reference point, name, area and perimeter kept. Refused when a turned corner would lie on
// x = 0 or y = 0.
KisoRefusal Footing_Rotate90(KisoFloor& f, int i);

// Footing lines from the drafting program: straight lines of 100 mm or less left out, at most
// `limit` kept.
std::vector<LineArc> JwKiso_Usable(const std::vector<LineArc>& lines, int limit);

// Whether an outline's inner point is, to the millimetre, that of a footing of the floor.
bool JwKiso_Duplicates(const KisoFloor& f, const std::vector<LineArc>& outline);

// JwFooting_Close's outline: the picked lines with line 1 starting and the last line ending at the
// crossing of their carriers. None when they do not cross (one line, or parallel).
std::optional<std::vector<LineArc>> JwKiso_CloseOutline(const std::vector<LineArc>& picked);

} // namespace plan
