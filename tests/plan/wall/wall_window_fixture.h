#pragma once
// A job open in the wall window on a fixed 1024 × 768 screen: program folder on C:, the job
// folder on D: with three storeys (1, 2, 3 and the roof level "R"), grid lines at x = 10000 and
// 16000 and y = 10000 and 17000, and four 600 × 600 columns on their crossings, on floor 1.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "plan/column/clm_model.h"
#include "plan/wall/frm_wall.h"
#include "plan/wall/wall_commands.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

namespace wallwin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_壁窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

using winfix::addColumn;
using winfix::fourColumns;

// A straight wall of thickness t on the centre line (x1, y1)–(x2, y2).
inline qrt95::WallRec straightWall(float x1, float y1, float x2, float y2, int16_t t)
{
    qrt95::WallRec w;
    w.WallAtu = t;
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * t / 2), ny = float((double(x2) - x1) / len * t / 2);
    w.Sin = {x1, y1, 0, x2, y2};
    w.L1 = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    w.L2 = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return w;
}

class WallWindowTest : public winfix::PlanWindowTest<plan::frmWALL> {
protected:
    void SetUp() override { setUpWindowJob(kJobFolder, QStringLiteral("壁窓"), 3, {2, 6}); }

    void writeColumns(int floor, const plan::ClmFloorData& d) { ASSERT_TRUE(plan::CLMdataOut(floor, d, qrt95::ClmFloorRewrite::afresh()).isEmpty()); }
    void writeWalls(int floor, const std::vector<qrt95::WallRec>& walls)
    {
        ASSERT_TRUE(qrt95::WallFile_Write(floor, walls, qrt95::MayRewrite::Yes));
    }

    // 柱間壁 from the column point near a to the one near b, the side shown at s, thickness t.
    void clmKan(qrt95::PlanPoint a, qrt95::PlanPoint b, qrt95::PlanPoint s, const QString& t)
    {
        click(a.x, a.y);
        move(b.x, b.y);
        click(b.x, b.y);
        move(s.x, s.y);
        click(s.x, s.y);
        type(t);
    }
};

} // namespace wallwin
