/*
 * Holds what the beams of one floor share while they are calculated: boxes and grids that find
 * nearby beams and columns, and the answers, plan and mark bars taken from the run's kept data.
 * The boxes and grids are made at the first search after prepare(), and every later search reuses
 * them. The beam grid is made from `plan`, so enterPlan() has to come before that first search.
 */
#include "calc/beamcalc/beam_floor.h"

#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/beamlist/bem_entry.h"
#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/lap_joints.h"

#include <QHash>
#include <QStringBuilder>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

using namespace qrt95;

namespace calc {

void BeamFloorWork::prepare(const BeamCalcInput& in)
{
    // Only the address is kept, so the input must outlive the searches.
    in_ = &in;
    built_ = false;
}

const BeamFloorWork& BeamFloorWork::built() const
{
    if (built_)
        return *this;
    built_ = true;
    beamBoxes_ = {};
    for (const BeamRec& b : in_->beams)
        beamBoxes_.add(PlanBox_Of({b.Sin, b.A, b.B}));
    columnBoxes_ = {};
    widestColumn_ = 0;
    const ColumnPlan& c = in_->columnPlan;
    for (int k = 1; k <= c.Count; ++k) {
        PlanBox b;
        for (int e = 1; e <= c.edges(k); ++e)
            b.add({c.Outlines.X1(k, e), c.Outlines.Y1(k, e), 0, c.Outlines.X2(k, e), c.Outlines.Y2(k, e)});
        // A column without edges is added too, so that a box's position stays the column's number.
        columnBoxes_.add(b);
        // The longer side counts: a 600 by 900 box gives 900, and surroundings() then searches
        // 1200 about the beam's ends.
        if (!b.empty())
            widestColumn_ = std::max({widestColumn_, b.x2 - b.x1, b.y2 - b.y1});
    }
    beamGrid_ = BeamPlanGrid(plan);
    columnGrid_ = ColumnPlanGrid(c);
    return *this;
}

float BeamFloorWork::widestColumn() const { return built().widestColumn_; }

void BeamFloorWork::enterPlan(const BeamCalcInput& in)
{
    // This goes first: beamPlan() returns the plan of the beams planAnswers() was last given.
    answers = &kept().planAnswers(in.beams, in.columns);
    plan = kept().beamPlan();
    markBars = &kept().markBars(in.marks);
}

void BeamWork::keptSet(quint64 serial, int before)
{
    // A set without a serial, or one more than the array holds, means the beam's rows can't be
    // named by their sets alone.
    if (serial == 0 || keptSetCount == int(keptSets.size())) {
        keptKnown = false;
        return;
    }
    keptSets[size_t(keptSetCount++)] = serial;
    // Pending rows count as well: 4 rows before and 9 now add 5.
    keptRows += rows.barRows() - before;
}

const BeamSurroundings& BeamWork::surroundings()
{
    if (!nearFilled_) {
        // what the bar searches look at about its ends: a column's width and 300 mm
        BeamSurroundings_Fill(*nearBuffer, floor, in.columnPlan, b.BmOrigNo, start, end, floor.widestColumn() + 300);
        nearFilled_ = true;
    }
    return *nearBuffer;
}

SupportNear BeamFloorWork::supportNear() const
{
    // The searches refer to this object and must not outlive it.
    const BeamFloorWork& w = built();
    return {[&w](std::initializer_list<PlanPoint> points, float reach) { return w.beamGrid_.near(points, reach); },
            [&w](PlanPoint p, float reach) { return w.columnGrid_.near(p, reach); }};
}

std::vector<int> BeamFloorWork::beamsNear(std::initializer_list<PlanPoint> points, float margin) const
{
    return built().beamBoxes_.near(points, margin);
}

std::vector<int> BeamFloorWork::columnsNear(std::initializer_list<PlanPoint> points, float margin) const
{
    return built().columnBoxes_.near(points, margin);
}

void BeamSurroundings_Fill(BeamSurroundings& s, const BeamFloorWork& f, const ColumnPlan& columns, int origNo,
                           PlanPoint start, PlanPoint end, float margin)
{
    const std::vector<int> beams = f.beamsNear({start, end}, margin);
    const std::vector<int> near = f.columnsNear({start, end}, margin);
    // The beam itself is put first, so with beam 7 and neighbours 3, 7 and 9 the order is 7, 3, 9.
    s.self = 1;
    s.beams.Count = 0;
    s.beams.addView(f.plan, origNo);
    for (int k : beams)
        if (k != origNo)
            s.beams.addView(f.plan, k);
    int edges = 1;
    for (int k : near)
        edges = std::max<int>(edges, columns.edges(k));
    ClumOutlines& o = s.columns.Outlines;
    // The outlines only grow, in either dimension, so a buffer reused from beam to beam is seldom
    // resized.
    if (int(near.size()) > o.Name.UBound() || edges > o.X1.UBound(2))
        o.ReDim(std::max<int>(int(near.size()), o.Name.UBound()), std::max<int>(edges, o.X1.UBound(2)));
    s.columns.Count = 0;
    for (int k : near)
        o.viewColumn(++s.columns.Count, columns.Outlines, k, columns.edges(k));
}

void BeamEnd_MainBarCodes(const BeamFloorWork& f, const ColumnPlan& columns, int origNo, QString& code1,
                          QString& code2)
{
    BeamEnd_SupportCodes(f.plan, columns, origNo, code1, code2, noCalcMarks(), f.supportNear());
}

} // namespace calc
