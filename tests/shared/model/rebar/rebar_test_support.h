#pragma once
// Fixture and small plan builders of the rebar builder tests: the job's settings cleared,
// a drawing scale of 150 and a plan at zoom 1, beams from their centre line and width,
// columns from their corners.
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_plan.h"
#include "shared/model/geom/geom_tolerance.h"

#include "formula/formula_test_support.h"

#include <QPointF>
#include <QVector>
#include <cmath>

namespace qrt95::testing {

class RebarTest : public FormulaTest {
protected:
    PlanToleranceScope tolerance{PlanTolerance{150, 1}};

    void SetUp() override
    {
        FormulaTest::SetUp();
        resetJobSettings();
    }
    void TearDown() override
    {
        resetJobSettings();
        FormulaTest::TearDown();
    }
};

// A straight beam from (x1, y1) to (x2, y2) with its two faces width/2 to either side.
inline int addBeam(BeamPlan& p, const QString& name, float x1, float y1, float x2, float y2, float width = 300)
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * width / 2);
    const float ny = float((double(x2) - x1) / len * width / 2);
    return p.add(name, width, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                 {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny});
}

// A rectangular column of the given size centred on (cx, cy), corners anticlockwise.
inline int addColumn(ColumnPlan& c, const QString& name, float cx, float cy, float w, float h)
{
    const QVector<PlanPoint> corners = {{cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}, {cx + w / 2, cy + h / 2},
                                      {cx - w / 2, cy + h / 2}};
    return c.addPolygon(name, corners);
}

// The row's name without its padding, and the padding's length.
inline QString bareName(const QString& padded) { return padded.trimmed(); }
inline int padding(const QString& padded) { return int(padded.size() - padded.trimmed().size()); }

} // namespace qrt95::testing
