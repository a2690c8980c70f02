#pragma once
// A job open in the area-boundary window on a fixed 1024 × 768 screen: three storeys (1, 2, 3 and
// the roof level "R"), grid lines at x = 10000 and 16000 and y = 10000 and 17000, a 600 × 600
// column at each crossing and 200 thick walls between them on floor 1, so that the room inside
// the walls runs from (10100, 10100) to (15900, 16900).
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>

#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

namespace kyowin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_領域窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

inline qrt95::LineArc line(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// A wall "W20" 200 thick along a horizontal or vertical centre line.
inline qrt95::WallRec wall(float x1, float y1, float x2, float y2)
{
    return winfix::straightWall(QStringLiteral("W20"), x1, y1, x2, y2);
}

class KyoWindowTest : public winfix::PlanWindowTest<plan::frmKyokai> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("領域窓"), 4, {2, 6, 16});
        writeFrame(1);
    }

    // Columns at the four crossings and the walls between them on the floor.
    static void writeFrame(int floor)
    {
        winfix::writeCrossingColumns(floor);
        ASSERT_TRUE(qrt95::WallFile_Write(floor, {wall(10300, 10000, 15700, 10000), wall(10300, 17000, 15700, 17000),
                                                  wall(10000, 10300, 10000, 16700), wall(16000, 10300, 16000, 16700)}, qrt95::MayRewrite::Yes));
    }

    // The keyboard panel's entry replaced by the text, then Enter.
    void name(const QString& text)
    {
        w->KeyDspText->selectAll();
        testsupport::typeText(w->KeyDspText, text + QLatin1Char('\r'));
    }
    const std::vector<qrt95::AreaRec>& areas() const { return w->Floor.Data.Areas; }

};

} // namespace kyowin
