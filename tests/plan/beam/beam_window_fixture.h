#pragma once
// A job open in the beam window on a fixed 1024 × 768 screen: program folder on C:, the job
// folder on D: with three storeys (1, 2, 3 and the roof level "R"), grid lines at x = 10000 and
// 16000 and y = 10000 and 17000, and helpers to put 600 × 600 columns on their crossings, walls
// and beams into the job files before the window opens.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>

#include "plan/beam/beam_commands.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/clm_model.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

namespace beamwin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_梁窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

using winfix::addColumn;
using winfix::fourColumns;

// A straight beam of width w on the centre line (x1, y1)–(x2, y2): face A to the left.
inline qrt95::BeamRec straightBeam(float x1, float y1, float x2, float y2, int16_t w, const QString& name = {})
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * w / 2), ny = float((double(x2) - x1) / len * w / 2);
    return qrt95::BeamRec{0, w, name, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                          {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}, {}, {}};
}

inline qrt95::WallRec straightWall(float x1, float y1, float x2, float y2, int16_t t)
{
    const qrt95::BeamRec b = straightBeam(x1, y1, x2, y2, t);
    return qrt95::WallRec{0, t, {}, b.Sin, b.A, b.B, {}, {}};
}

class BeamWindowTest : public winfix::PlanWindowTest<plan::FrmBeam> {
protected:
    void SetUp() override { setUpWindowJob(kJobFolder, QStringLiteral("梁窓"), 6, {2, 13}); }

    void writeColumns(int floor, const plan::ClmFloorData& d) { ASSERT_TRUE(plan::CLMdataOut(floor, d, qrt95::ClmFloorRewrite::afresh()).isEmpty()); }
    void writeBeams(int floor, const std::vector<qrt95::BeamRec>& beams)
    {
        ASSERT_TRUE(qrt95::BeamFile_Write(floor, beams, qrt95::MayRewrite::Yes));
    }
    void writeWalls(int floor, const std::vector<qrt95::WallRec>& walls)
    {
        ASSERT_TRUE(qrt95::WallFile_Write(floor, walls, qrt95::MayRewrite::Yes));
    }
};

} // namespace beamwin
