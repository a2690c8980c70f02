#pragma once
// The job folder "D:\data\d8e_001_bench\" of the calculation benchmarks, in a temporary drive root.
#include "calc/family/calc_run.h"
#include "platform/core/file_trace.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace benchjob {

// FRAMEQS_BENCH_KEEP=1 keeps the folder (its path printed) to compare written files.
inline void keepFolderIfAsked(QTemporaryDir& dir)
{
    if (qEnvironmentVariableIsSet("FRAMEQS_BENCH_KEEP")) {
        dir.setAutoRemove(false);
        qInfo("job folder kept: %s", qPrintable(dir.path()));
    }
}

// A temporary drive root in force while it lives, kept when asked (keepFolderIfAsked).
class BenchDrive {
public:
    BenchDrive() : saved_(vb::setDriveRoot(tmp_.path())) {}
    ~BenchDrive()
    {
        vb::setDriveRoot(saved_);
        keepFolderIfAsked(tmp_);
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

// The floor's column list "CLMlist" with its one mark "C1": 12-D22 main bars, D13 hoops at 100.
inline void writeColumnMarkC1(int floor)
{
    qrt95::ClmListRec c1;
    c1.ClmName = QStringLiteral("C1");
    c1.SKhon = QStringLiteral("12");
    c1.SKkei = QStringLiteral("22");
    c1.HoopDia = QStringLiteral("13");
    c1.HoopPitch = QStringLiteral("100");
    c1.HPtyp = QStringLiteral("通常");
    c1.VhoopHon = c1.HhoopHon = QStringLiteral("2");
    qrt95::ClmList_WriteFile(qrt95::JobFilePath(qrt95::ClmListFileName(floor)), {c1}, qrt95::ListKept<qrt95::ClmListRec>::afresh());
}

// Seconds of CPU time (user and system) the process has used so far.
inline double cpuSeconds()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The median of a run's times (0 for none).
// The least of `v`, 0 when it is empty (a benchmark stopped before it timed anything).
inline double minOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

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
// Its CPU seconds are added to `cpu` where given.
inline double timedWholeRun(benchmark::State& state, const char* what, int floors,
                            const std::function<calc::CalcRunResult()>& run, std::vector<double>* cpu = nullptr)
{
    QElapsedTimer t;
    const double c0 = cpuSeconds();
    t.start();
    const calc::CalcRunResult r = run();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (cpu)
        cpu->push_back(cpuSeconds() - c0);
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
    const double w = minOf(whole), rw = minOf(io);
    state.counters["whole_s"] = w;
    state.counters["read_write_s"] = rw;
    state.counters["ratio"] = rw > 0 ? w / rw : 0;
    state.counters["whole_median_s"] = median(whole);
    state.counters["read_write_median_s"] = median(io);
}

// The bare file work of a run: the files it read, read again as bytes, and the sets of files it
// wrote, written again with the same bytes as the run writes a set: every file of the set to a
// temporary file beside it, then every one fsynced and closed, then each renamed over its file.
// The sets in the order the run wrote them.
class RawWork {
public:
    // Traces one call of `run`.
    template <class Run>
    static RawWork of(Run&& run)
    {
        Trace t;
        vb::testhooks::FileTrace* saved = vb::testhooks::setFileTrace(&t);
        run();
        vb::testhooks::setFileTrace(saved);
        for (auto& [thread, open] : t.open)
            if (!open.empty())
                t.sets.push_back(std::move(open));
        RawWork w;
        w.reads_ = t.reads;
        w.sets_ = std::move(t.sets);
        return w;
    }
    // Seconds of doing it once; false in `ok` when a file could not be read or written.
    double seconds(bool& ok) const
    {
        QElapsedTimer t;
        t.start();
        ok = true;
        std::vector<char> buf;
        for (const std::string& path : reads_) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0) {
                ok = false;
                continue;
            }
            buf.resize(size_t(std::max<off_t>(::lseek(fd, 0, SEEK_END), 0)) + 1);
            ::lseek(fd, 0, SEEK_SET);
            size_t at = 0;
            for (ssize_t n; (n = ::read(fd, buf.data() + at, buf.size() - at)) > 0;)
                at += size_t(n);
            benchmark::DoNotOptimize(buf.data());
            ::close(fd);
        }
        for (const Set& set : sets_)
            ok = writeSet(set) && ok;
        return double(t.nsecsElapsed()) / 1e9;
    }
    qsizetype files() const
    {
        qsizetype n = qsizetype(reads_.size());
        for (const Set& set : sets_)
            n += qsizetype(set.size());
        return n;
    }

private:
    using Set = std::vector<std::pair<std::string, QByteArray>>;

    // One set written, fsynced, then renamed; false on any failure (the rest still done).
    static bool writeSet(const Set& set)
    {
        bool ok = true;
        std::vector<std::string> tmps(set.size());
        std::vector<int> fds(set.size(), -1);
        for (size_t k = 0; k < set.size(); ++k) {
            const std::string& path = set[k].first;
            const QByteArray& bytes = set[k].second;
            tmps[k] = path.substr(0, path.rfind('/') + 1) + "~raw-work-" + std::to_string(k) + ".tmp";
            fds[k] = ::open(tmps[k].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fds[k] < 0) {
                ok = false;
                continue;
            }
            ok = ::write(fds[k], bytes.constData(), size_t(bytes.size())) == bytes.size() && ok;
        }
        for (int fd : fds)
            if (fd >= 0) {
                ok = ::fsync(fd) == 0 && ok;
                ::close(fd);
            }
        for (size_t k = 0; k < set.size(); ++k)
            if (fds[k] >= 0)
                ok = ::rename(tmps[k].c_str(), set[k].first.c_str()) == 0 && ok;
        return ok;
    }

    struct Trace : vb::testhooks::FileTrace {
        std::vector<std::string> reads;
        std::vector<Set> sets;
        std::map<std::thread::id, Set> open;   // each thread's set still being told
        void read(const QString& path) override
        {
            const std::string p = QFile::encodeName(path).toStdString();
            if (std::find(reads.begin(), reads.end(), p) == reads.end())
                reads.push_back(p);
        }
        void written(const QString& path, const QByteArray& bytes) override
        {
            open[std::this_thread::get_id()].emplace_back(QFile::encodeName(path).toStdString(), bytes);
        }
        void setEnded() override
        {
            Set& set = open[std::this_thread::get_id()];
            if (!set.empty())
                sets.push_back(std::move(set));
            set.clear();
        }
    };
    std::vector<std::string> reads_;
    std::vector<Set> sets_;
};

// The run's time and its raw file work's, each the quickest of its turns, as `run_per_raw`; with
// the CPU seconds of each (the quickest), which a loaded disk swings less, and their ratio as
// `cpu_per_raw`.
inline void rawCounters(benchmark::State& state, const std::vector<double>& runs, const std::vector<double>& raws,
                        const std::vector<double>& runCpu = {}, const std::vector<double>& rawCpu = {})
{
    if (runs.empty() || raws.empty())
        return;
    const double run = minOf(runs), raw = minOf(raws);
    state.counters["raw_s"] = raw;
    state.counters["raw_median_s"] = median(raws);
    state.counters["run_per_raw"] = raw > 0 ? run / raw : 0;
    if (!runCpu.empty())
        state.counters["run_cpu_s"] = minOf(runCpu);
    if (!rawCpu.empty())
        state.counters["raw_cpu_s"] = minOf(rawCpu);
    if (!runCpu.empty() && !rawCpu.empty() && minOf(rawCpu) > 0)
        state.counters["cpu_per_raw"] = minOf(runCpu) / minOf(rawCpu);
}

// Seconds of one turn of raw work, its CPU seconds added to `cpu` where given; a failure skips
// the benchmark.
inline double rawTurn(benchmark::State& state, const RawWork& raw, std::vector<double>* cpu = nullptr)
{
    bool ok = true;
    const double c0 = cpuSeconds();
    const double s = raw.seconds(ok);
    if (cpu)
        cpu->push_back(cpuSeconds() - c0);
    if (!ok)
        state.SkipWithError("the raw file work could not read or write a file");
    return s;
}

// One hash of the names and contents of the files of a folder (its temporary files left
// out), as the benchmark's label: a change of speed must leave it as it was.
inline void labelWithFilesHash(benchmark::State& state, const QString& folder)
{
    QCryptographicHash all(QCryptographicHash::Md5);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(QLatin1Char('~')))
            continue;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        all.addData(name.toUtf8());
        all.addData(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    state.SetLabel("files md5 " + all.result().toHex().left(12).toStdString());
}

} // namespace benchjob
