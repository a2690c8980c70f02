#pragma once
// The job folder "D:\data\d8e_001_bench\" of the calculation benchmarks, in a temporary drive root.
#include "calc/family/calc_run.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace benchjob {

// A temporary drive root in force while it lives. FRAMEQS_BENCH_KEEP=1 keeps the folder (its path
// printed) to compare written files.
class BenchDrive {
public:
    BenchDrive() : saved_(vb::setDriveRoot(tmp_.path())) {}
    ~BenchDrive()
    {
        vb::setDriveRoot(saved_);
        if (qEnvironmentVariableIsSet("FRAMEQS_BENCH_KEEP")) {
            tmp_.setAutoRemove(false);
            qInfo("job folder kept: %s", qPrintable(tmp_.path()));
        }
    }
    BenchDrive(const BenchDrive&) = delete;
    BenchDrive& operator=(const BenchDrive&) = delete;
    QString path() const { return tmp_.path(); }

private:
    QTemporaryDir tmp_;
    QString saved_;
};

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

// A rectangular column centred on (x, y), halfW and halfD from its centre either way.
inline qrt95::ColumnRec boxColumn(const QString& name, float x, float y, float halfW, float halfD)
{
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Edges = {{x - halfW, y - halfD, 0, x + halfW, y - halfD},
               {x + halfW, y - halfD, 0, x + halfW, y + halfD},
               {x + halfW, y + halfD, 0, x - halfW, y + halfD},
               {x - halfW, y + halfD, 0, x - halfW, y - halfD}};
    return c;
}

// Seconds of one whole run; a run that stops, or writes other than `floors` floors, skips the
// benchmark ("the <what> calculation did not complete: " and why).
inline double timedWholeRun(benchmark::State& state, const char* what, int floors,
                            const std::function<calc::CalcRunResult()>& run)
{
    QElapsedTimer t;
    t.start();
    const calc::CalcRunResult r = run();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (!r.completed || r.floors != floors) {
        static std::string why;
        why = std::string("the ") + what + " calculation did not complete: " + r.failure.text.toStdString();
        state.SkipWithError(why.c_str());
    }
    return s;
}

// An iteration's two turns, the whole run's time kept in `whole`: the whole run first on every
// other iteration, the reading and writing alone first on the others.
template <class WholeTurn, class IoTurn>
void alternatingTurns(std::vector<double>& whole, WholeTurn wholeTurn, IoTurn ioTurn)
{
    if (whole.size() % 2 == 0) {
        whole.push_back(wholeTurn());
        ioTurn();
    } else {
        ioTurn();
        whole.push_back(wholeTurn());
    }
}

// The quickest whole run and reading and writing, the ratio of the two and their medians.
inline void turnCounters(benchmark::State& state, const std::vector<double>& whole, const std::vector<double>& io)
{
    const double w = *std::min_element(whole.begin(), whole.end()), rw = *std::min_element(io.begin(), io.end());
    state.counters["whole_s"] = w;
    state.counters["read_write_s"] = rw;
    state.counters["ratio"] = rw > 0 ? w / rw : 0;
    state.counters["whole_median_s"] = median(whole);
    state.counters["read_write_median_s"] = median(io);
}

} // namespace benchjob
