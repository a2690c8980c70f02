#pragma once
// Support codes of the two ends of every beam of a floor: "K" straight continuation,
// "J" meeting another beam's end at an angle, "A" anchored, a pass code
// (support width "/2№" index of the beam beyond "(" its name) or "" (free end).
#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace qrt95 {

// What an index of the floor tells the searches, when set: for points and a reach (mm) the
// beams whose centre-line ends or side lines (an arc's as its whole circle) may lie within the
// reach of one of the points, and the columns that may have an edge within the reach of the
// point, each ascending. Unset, every beam (column) is tested.
struct SupportNear {
    std::function<std::vector<int>(std::initializer_list<PlanPoint> points, float reach)> beams;
    std::function<std::vector<int>(PlanPoint p, float reach)> columns;
};

// Fills codes 1 .. beams.Count of both arrays (grown when shorter). The beams and column
// outlines examined are marked with the painter.
// The beam and ground-beam calculations' BeamBar_Main_Calc.
void BeamEnds_SupportCodes(const BeamPlan& beams, const ColumnPlan& columns, vb::Array1<QString>& firstCodes,
                           vb::Array1<QString>& secondCodes, CalcMarks& marks = noCalcMarks(),
                           const SupportNear& near = {});
// The two codes of beam i alone, as BeamEnds_SupportCodes gives them.
void BeamEnd_SupportCodes(const BeamPlan& beams, const ColumnPlan& columns, int i, QString& firstCode,
                          QString& secondCode, CalcMarks& marks = noCalcMarks(), const SupportNear& near = {});

} // namespace qrt95
