// The column calculation of a job at its limits (25 storeys of 512 columns, a full column list,
// beams, slab areas and footings) against the time to only read its input files and write its
// sheet files. Counters: the whole run and the read-and-write part per iteration, and their ratio.
#include "calc/colcalc/column_output.h"
#include "calc/colcalc/column_run.h"

#include "platform/core/cp932.h"
#include "bench_calc_job.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes the input files of a 25-storey job as text, runs the whole column calculation on them
// and, in the same iteration, a baseline that reads the same input and writes sheets from tables
// worked out before the loop. MaxJob must be built first, since the calculation, the tables and
// the baseline all work on the current job and its settings. The two parts are timed separately
// and summed over the iterations, and the sums become the counters.
constexpr int kStoreys = 25;
constexpr int kCols = 32, kRows = 16;   // 512 columns on a 6 m grid
constexpr double kSpan = 6000;
constexpr int kMarks = 256;

// Ten significant digits keep a coordinate such as 186400 whole in the file, with no exponent.
QString n(double v) { return QString::number(v, 'g', 10); }

void writeLines(const QString& dir, const QString& name, const QStringList& lines)
{
    QFile f(dir + QLatin1Char('/') + name);
    // A failed open returns without a message, so the floor would simply lack that file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& l : lines)
        f.write(vb::toCp932(l) + "\r\n");
}

// Two digits, padded with a zero, as the file names need: 1 gives "01" and 25 gives "25".
QString nn(int f) { return QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0')); }

void writeFloor(const QString& dir, int f)
{
    QStringList cols{QString::number(kCols * kRows)};
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            const double x = i * kSpan, y = j * kSpan;
            const int k = j * kCols + i;
            // 512 columns share 256 marks, so each mark stands twice on a floor: k = 0 and k = 256
            // are both C1. The "4" is the number of edge lines that follow, and must agree with
            // the loop below.
            cols << QStringLiteral("\"C%1\",0,0,0,%2,%3,0,0").arg(k % kMarks + 1).arg(n(x), n(y)) << "4";
            const double px[] = {x - 400, x + 400, x + 400, x - 400, x - 400};
            const double py[] = {y - 350, y - 350, y + 350, y + 350, y - 350};
            for (int e = 0; e < 4; ++e)
                cols << QStringLiteral("2,%1,%2,0,%3,%4").arg(n(px[e]), n(py[e]), n(px[e + 1]), n(py[e + 1]));
        }
    }
    writeLines(dir, QStringLiteral("TogoCLUM") + nn(f) + QStringLiteral(".d8e"), cols);

    // The leading count must equal the number of entries after it. The entries C1 to C256 cover
    // each name that the placed columns use.
    QStringList list{QString::number(kMarks)};
    for (int m = 1; m <= kMarks; ++m)
        list << QStringLiteral("1,\"C%1\",800,700,\"12\",\"25\",\"4\",\"22\",\"4\",\"22\",\"4\",\"13\",\"13T10B13\","
                               "\"100T150B150\",\"通常\",\"\",\"\",\"0\",\"2\",\"2\",0,0")
                    .arg(m);
    writeLines(dir, QStringLiteral("CLMlist") + nn(f) + QStringLiteral(".d8e"), list);

    // Beams along every grid line between the columns, 400 wide.
    QStringList beams;
    // Writes one beam as its centre line and two side lines, shifted by minus and plus (ox, oy).
    // The first arg call takes nine values and fills %1 to %9; the second fills the remaining %10
    // to %13, so the split between the calls must stay at nine.
    auto beam = [&](const QString& name, double x1, double y1, double x2, double y2, double ox, double oy) {
        beams << QStringLiteral("0,1,\"%1\",%2,%3,0,%4,%5,%6,%7,0,%8,%9,%10,%11,0,%12,%13,\"\",\"\"")
                     .arg(name, n(x1), n(y1), n(x2), n(y2), n(x1 - ox), n(y1 - oy), n(x2 - ox), n(y2 - oy))
                     .arg(n(x1 + ox), n(y1 + oy), n(x2 + ox), n(y2 + oy));
    };
    // Beams along x stop 400 short of each column centre, at the column's face: the first runs
    // from 400 to 5600. The shift of 200 is in y, across the beam. i + j is at most 45 here, so
    // the names go up to G46, within the 64 G marks listed below.
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i)
            beam(QStringLiteral("G%1").arg((i + j) % 64 + 1), i * kSpan + 400, j * kSpan, (i + 1) * kSpan - 400,
                 j * kSpan, 0, 200);
    // Beams along y stop at 350 instead, half of the column's 700, and are shifted in x.
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j + 1 < kRows; ++j)
            beam(QStringLiteral("B%1").arg((i + j) % 64 + 1), i * kSpan, j * kSpan + 350, i * kSpan,
                 (j + 1) * kSpan - 350, 200, 0);
    writeLines(dir, QStringLiteral("Beam") + nn(f) + QStringLiteral(".d8e"), beams);

    // 64 G marks and 64 B marks, each written as four lines below.
    QStringList bem{QString::number(128)};
    // Makes one line of count quoted fields: the first holds first, field at holds value and the
    // others hold x. Fields count from 1, so at = 0 places no value.
    auto items = [](int count, const QString& first, int at, const QString& value) {
        QStringList l;
        for (int k = 1; k <= count; ++k)
            l << QLatin1Char('"') + (k == 1 ? first : k == at ? value : QStringLiteral("x")) + QLatin1Char('"');
        return l.join(',');
    };
    for (const char* key : {"G", "B"})
        for (int m = 1; m <= 64; ++m)
            bem << items(15, QString::fromLatin1(key) + QString::number(m), 3, QStringLiteral("始端中央終端"))
                << items(13, QStringLiteral("x"), 0, {}) << items(11, QStringLiteral("0"), 8, QStringLiteral("700"))
                << QStringLiteral("\"0\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    writeLines(dir, QStringLiteral("BEMlist") + nn(f) + QStringLiteral(".d8e"), bem);

    // Level slab areas, one per two by two columns, with the columns inside them.
    QStringList areas{QString::number(16 * 8)};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 16; ++i) {
            // An area begins half a span before its first column, so its border runs between
            // columns and not through them: for i = 0 it spans -3000 to 9000 and holds the columns
            // at 0 and 6000.
            const double x1 = (i * 2 - 0.5) * kSpan, y1 = (j * 2 - 0.5) * kSpan, x2 = x1 + 2 * kSpan,
                         y2 = y1 + 2 * kSpan;
            areas << "\"水平\",0,0,4";
            const double px[] = {x1, x2, x2, x1, x1}, py[] = {y1, y1, y2, y2, y1};
            for (int e = 0; e < 4; ++e)
                areas << QStringLiteral("%1,%2,0,%3,%4").arg(n(px[e]), n(py[e]), n(px[e + 1]), n(py[e + 1]));
            // The first field cycles through -50, 0 and 50 along x, so neighbouring areas in a row
            // differ.
            areas << QStringLiteral("\"%1\",0,0,0,0,0,0,0,0,0,0,0").arg(i % 3 * 50 - 50);
        }
    writeLines(dir, QStringLiteral("AllArea") + nn(f) + QStringLiteral(".d8e"), areas);

    // Footings are written for floor 1 only, one 2400 × 2400 square centred under each column. A
    // place marker used twice in a pattern gets the same value both times, which is how an edge
    // keeps its constant x or y; the four edges go round the square in order.
    if (f == 1) {
        QStringList kiso{QString::number(kCols * kRows)};
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                const double x = i * kSpan, y = j * kSpan;
                kiso << QStringLiteral("\"F1\",0,0,0,0") << "4"
                     << QStringLiteral("%1,%2,%3,%2").arg(n(x - 1200), n(y - 1200), n(x + 1200))
                     << QStringLiteral("%1,%2,%1,%3").arg(n(x + 1200), n(y - 1200), n(y + 1200))
                     << QStringLiteral("%1,%2,%3,%2").arg(n(x + 1200), n(y + 1200), n(x - 1200))
                     << QStringLiteral("%1,%2,%1,%3").arg(n(x - 1200), n(y + 1200), n(y - 1200));
            }
        writeLines(dir, QStringLiteral("Kiso01.d8e"), kiso);
    }
}

// A job with kStoreys storeys in a temporary drive root, opened as the current job.
class MaxJob {
public:
    // The job has to be set up before the settings are changed and the floors written, because it
    // supplies the folder that writeFloor fills.
    MaxJob()
    {
        const QString dir = benchjob::setUpCalcJob(drive_.path(), 20, kStoreys - 1);   // a re-run: no progress written
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KisoSyoki(1) = QStringLiteral("50");
        for (int f = 1; f <= kStoreys; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiHeight(f) = QStringLiteral("3500");
            writeFloor(dir, f);
        }
    }
    QString folder() const { return drive_.path() + QStringLiteral("/D/data/d8e_001_bench"); }

private:
    // Held as a member so that the drive lives as long as the job whose files are on it.
    benchjob::BenchDrive drive_;   // FRAMEQS_BENCH_KEEP=1 keeps the folder
};

// Reading every floor's input and writing its sheet files from the floor's table of types
// (computed once beforehand): what the calculation cannot do without.
double readAndWrite(const QVector<qrt95::CalcRowGroups>& tables, double& reading)
{
    QElapsedTimer t;
    t.start();
    calc::ColumnCalcInput in;
    QString ritu = qrt95::jobSettings().ClmHoopRitu;
    // Counts only the input reading, as a part of the returned time; making the rows and writing
    // the files are in the total alone.
    reading = 0;
    for (int f = 1; f <= kStoreys; ++f) {
        QElapsedTimer r;
        r.start();
        calc::ColumnCalcInput_Read(in, int16_t(f), int16_t(kStoreys - 1), ritu);
        reading += double(r.nsecsElapsed()) / 1e9;
        // Floors count from 1 and tables from 0, so the caller must pass one table per storey, in
        // floor order.
        const QVector<qrt95::SheetRow> rows = qrt95::CalcSheet_Rows(f, tables[f - 1]);
        // The same rows go out twice, once under each of the two names that the working flag
        // selects.
        for (bool working : {false, true})
            qrt95::SheetFile_Write(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::COLM, f, working)), rows);
        calc::ClmZuNb_Write(f, tables[f - 1]);
    }
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_ColumnCalculation(benchmark::State& state)
{
    MaxJob job;
    // The floors' tables of types, for the read-and-write baseline.
    QVector<qrt95::CalcRowGroups> tables;
    {
        // The tables are made outside the measured loop, so the baseline carries no calculation of
        // types. One input object is reused from floor to floor, as in readAndWrite.
        calc::ColumnCalcInput in;
        QString ritu;
        for (int f = 1; f <= kStoreys; ++f) {
            calc::ColumnCalcInput_Read(in, int16_t(f), int16_t(kStoreys - 1), ritu);
            qrt95::CalcRowGroups g;
            calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), g);
            tables << g;
        }
    }
    const benchjob::RawWork raw =
        benchjob::RawWork::of([] { calc::ColumnCalc_Run({}, calc::columnRowBuilders(), 150); });
    double whole = 0, io = 0, reading = 0;
    std::vector<double> runs, raws, runCpu, rawCpu;
    for (auto _ : state) {
        QElapsedTimer t;
        // The CPU clock is read before the timer starts and again after the elapsed time is taken,
        // so reading it adds nothing to the wall time of the run.
        const double c0 = benchjob::cpuSeconds();
        t.start();
        const calc::ColumnRunResult r = calc::ColumnCalc_Run({}, calc::columnRowBuilders(), 150);
        runs.push_back(double(t.nsecsElapsed()) / 1e9);
        runCpu.push_back(benchjob::cpuSeconds() - c0);
        whole += runs.back();
        raws.push_back(benchjob::rawTurn(state, raw, &rawCpu));
        // A run counts only if it completed and covered all 25 floors; a shorter run would make
        // the ratio look better than it is.
        if (!r.completed || r.floors != kStoreys)
        {
            // SkipWithError takes a plain character pointer, so the text is kept in a static
            // string that outlives this block.
            static std::string why;
            why = ("the column calculation did not complete: " + r.errorText).toStdString();
            state.SkipWithError(why.c_str());
        }
        double readPart = 0;
        // The baseline follows the calculation inside the same iteration, so the library's own
        // time per iteration is not the time of the calculation; whole_s is.
        io += readAndWrite(tables, readPart);
        reading += readPart;
    }
    const double it = double(state.iterations());
    state.counters["whole_s"] = whole / it;
    state.counters["read_write_s"] = io / it;
    state.counters["reading_s"] = reading / it;
    // Total over total, not a mean of ratios: 6 s of runs against 2 s of baseline gives 3. With no
    // baseline time the ratio is reported as 0.
    state.counters["ratio"] = io > 0 ? whole / io : 0;
    benchjob::rawCounters(state, runs, raws, runCpu, rawCpu);
    benchjob::labelWithFilesHash(state, job.folder());
}
BENCHMARK(BM_ColumnCalculation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
