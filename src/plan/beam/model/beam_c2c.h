#pragma once
// Beams between two column points (柱間梁), the part that computes: the column point under a
// click, the crossings of a line with the column outlines, and from the two column points, the
// side point and the width the provisional beam that the beam generation divides and stores.
#include "plan/beam/model/beam_floor.h"
#include "shared/model/elements/provisional_member.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace plan {

using qrt95::ProvisionalMember;

// The width a beam keeps: the entered width rounded to whole millimetres, halves away from zero
// (the "#####" pattern); 0 for a width that does not fit.
int16_t BemHaba_Round(double width);

// The entry the width step takes: an entry of value 0 is replaced by the previous entry when
// that is not 0.
QString ClmKanHari_Entry(const QString& calcText, const QString& calcMaeText);
// A width the calculator keeps open for another entry: above 0 and below 100.
bool ClmKanHari_WidthRefused(double width);

// The column point a click picks: column by column a corner, then an edge middle within 100 mm in
// x and in y; failing all, the nearest reference point (every loaded column takes part).
std::optional<qrt95::PlanPoint> ClmKanHari_ColumnPoint(const BeamColumns& columns, float x, float y);

// Crossings of the segment with the outline edges of the columns that take part
// (BeamColumn_TakesPart), each listed once (points less than 1 mm apart in x and y are one).
std::vector<qrt95::PlanPoint> ClmOutline_Cross(const BeamColumns& columns, bool wallColumnsOn, const LineArc& segment);

// The two centre marks 200 mm either side of the line between the points.
std::array<LineArc, 2> ClmKanHari_CentreMarks(qrt95::PlanPoint e1, qrt95::PlanPoint e2);

// Whether the pointer is close enough to the line through the points for a centred beam.
bool ClmKanHari_NearLine(qrt95::PlanPoint e1, qrt95::PlanPoint e2, qrt95::PlanPoint p);

// The cut ends of an offset beam's centre line: the line lengthened 10000 mm each way, the
// crossing nearest each old end. An end without a crossing keeps its place.
LineArc ClmKanHari_CenterTrim(const BeamColumns& columns, bool wallColumnsOn, const LineArc& line);
// The cut ends of a centred beam's side line: of the crossings of the line lengthened 1000 mm each
// way, those less than 1000 mm from an old end; the nearest on each side of the middle. A side
// without one keeps the old end.
LineArc ClmKanHari_SideTrim(const BeamColumns& columns, bool wallColumnsOn, const LineArc& line);

// The provisional beam from the column points e1, e2, the side point and the width: an offset
// beam (face A, side1, on the line e1–e2, the beam on the side point's side) or, when centred, a
// beam centred on that line; straight, its width in whole millimetres, its free ends cut square.
// None for a width that rounds to 0 or less, or when the side point lies on
// the line of an offset beam.
std::optional<ProvisionalMember> ClmKanHari_Make(const BeamColumns& columns, bool wallColumnsOn, qrt95::PlanPoint e1, qrt95::PlanPoint e2,
                                              qrt95::PlanPoint side, bool centred, double width);

} // namespace plan
