// The column list window opened at its capacity (512 column marks of one floor, each with its
// entries in the list file) up to its first index page.
#include "bench_list_window.h"
#include "lists/column/frm_clm_list.h"
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/job_files.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Puts 512 columns on floor 1 into two text files, one with the placed outlines and one with the
// list entries, and then opens the list window on them in each iteration. The fixture writes both
// files once, under the same names C1 to C512, before the first window is made, so that each
// opening meets the same input. Only construction, Load and Show are timed.
constexpr int kCols = 32, kRows = 16;   // kClmListMaxMarks columns on a 6 m grid, each its own mark
static_assert(kCols * kRows == qrt95::kClmListMaxMarks);

void writeLines(const QString& winName, const QStringList& lines)
{
    QFile f(vb::mapPath(qrt95::JobFilePath(winName)));
    // A file that cannot be opened is skipped silently; a "marks" counter other than 512 is the
    // sign of it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& l : lines)
        f.write(vb::toCp932(l) + "\r\n");
}

struct ClmListJob : benchjob::ListWindowJob {
    ClmListJob()
    {
        benchjob::setUp(dir, 11, 100);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TekkinInpSw = QStringLiteral("1");
        s.ClmHoopRitu = QStringLiteral("1.5");
        QStringList cols{QString::number(kCols * kRows)};
        QStringList list{QString::number(kCols * kRows)};
        for (int k = 0; k < kCols * kRows; ++k) {
            // Columns run row by row: k = 33 has remainder 1 and quotient 1, so C34 stands at
            // (6000, 6000). The row quotient is an integer division and must stay one.
            const double x = (k % kCols) * 6000.0, y = (k / kCols) * 6000.0;
            cols << QStringLiteral("\"C%1\",0,0,0,%2,%3,0,0").arg(k + 1).arg(x).arg(y) << QStringLiteral("4");
            // The first corner is repeated at the end so that edge e can run from point e to point
            // e + 1; the fourth edge closes the 800 × 700 outline.
            const double px[] = {x - 400, x + 400, x + 400, x - 400, x - 400};
            const double py[] = {y - 350, y - 350, y + 350, y + 350, y - 350};
            for (int e = 0; e < 4; ++e)
                cols << QStringLiteral("2,%1,%2,0,%3,%4").arg(px[e]).arg(py[e]).arg(px[e + 1]).arg(py[e + 1]);
            list << QStringLiteral("0,\"C%1\",800,700,\"12\",\"25\",\"4\",\"22\",\"4\",\"22\",\"4\",\"13\",\"13T10B13\","
                                   "\"100T150B150\",\"通常\",\"\",\"\",\"0\",\"2\",\"2\",0,0")
                        .arg(k + 1);
        }
        writeLines(qrt95::ClmTogoFileName(1), cols);
        writeLines(qrt95::ClmListFileName(1), list);
    }
};

void BM_ClmList_OpenAtCapacity(benchmark::State& state)
{
    ClmListJob job;
    for (auto _ : state) {
        auto* w = new lists::FrmCLMlist;
        w->Load();
        w->Show();
        // The count is read before the windows are closed, while w is still open, and neither step
        // enters the measured time.
        state.PauseTiming();
        state.counters["marks"] = double(w->M.ClmSu());
        benchjob::closeWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClmList_OpenAtCapacity)->Unit(benchmark::kMillisecond);

} // namespace
