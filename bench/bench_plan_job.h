#pragma once
// A one-storey job ("1" and the roof "R") for the plan-window benchmarks: a 1366 × 768 screen, the
// program folder on C: and the job folder "D:\data\d8e_001_bench\" in a temporary drive root, at
// the given progress step and drawing scale.
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/state_reset.h"

#include <QDir>
#include <QTemporaryDir>

namespace benchjob {

inline const QString kLineFile = QStringLiteral("D:\\data\\d8e_001_bench\\LINE.d8e");

inline void setUp(const QTemporaryDir& dir, int step, float zuScale)
{
    qrt95::resetSharedState();
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    vbui::Screen::setDpiOverride(96);
    vb::setDriveRoot(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("C/ZURodiDoderuz"));
    QDir(dir.path()).mkpath(QStringLiteral("D/data/d8e_001_bench"));
    qrt95::RunState& rs = qrt95::runState();
    rs.PrgDrive = QStringLiteral("C:");
    rs.PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    qrt95::JobContext& c = qrt95::jobContext();
    c.DriveInUse = QStringLiteral("D:");
    c.DataFolder = QStringLiteral("\\data");
    c.KojiNo = QStringLiteral("001");
    c.KojiMei = QStringLiteral("bench");
    c.KojiFolder = QStringLiteral("\\data\\d8e_001_bench\\");
    c.SinkouStep = int16_t(step);
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiSu = 1;
    s.KaiName(1) = QStringLiteral("1");
    s.KaiName(2) = QStringLiteral("R");
    qrt95::planView().ZuScale = zuScale;
}

} // namespace benchjob
