#pragma once
// The job folder "D:\data\d8e_001_bench\" of the calculation benchmarks, in a temporary drive root.
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QString>
#include <algorithm>
#include <vector>

namespace benchjob {

// The job folder made below the drive root `root`, the job context and settings reset, the job
// entered again at entryWork (a re-run writes no progress) with kaiSu floors and bar entry on.
// Returns the folder's local path.
inline QString setUpCalcJob(const QString& root, int entryWork, int kaiSu)
{
    const QString dir = root + QStringLiteral("/D/data/d8e_001_bench");
    QDir().mkpath(dir);
    qrt95::resetJobContext();
    qrt95::JobContext& j = qrt95::jobContext();
    j.DriveInUse = QStringLiteral("D:");
    j.KojiNo = QStringLiteral("001");
    j.KojiMei = QStringLiteral("bench");
    j.DataFolder = QStringLiteral("\\data");
    j.KojiFolder = QStringLiteral("\\data\\d8e_001_bench\\");
    j.EntryWork = int16_t(entryWork);
    qrt95::resetJobSettings();
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiSu = int16_t(kaiSu);
    s.TekkinInpSw = QStringLiteral("1");
    return dir;
}

// The median of a run's times (0 for none).
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace benchjob
