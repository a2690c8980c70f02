// The sheet editor on a full sheet of 5000 rows: opening it to its first page, one entry
// with its totals, and the closing that writes everything back.
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "sheets/model/editor_logic.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qrt95;

namespace {

// A job folder holding the column sheet of floor 1 with 5000 used rows.
class FullSheetJob {
public:
    // Sets the drive root, makes both folders and names the job's drive and folder before the
    // sheet is written, because the last line asks JobFilePath for a path within that job. All of
    // it runs before a benchmark's loop, so none of it is timed.
    FullSheetJob()
    {
        // The root outlives this object, so the former one is kept here for the destructor to put
        // back.
        saved_ = vb::setDriveRoot(tmp_.path());
        QDir(tmp_.path()).mkpath(QStringLiteral("D/data/job"));
        QDir(tmp_.path()).mkpath(QStringLiteral("C/ZURodiDoderuz"));
        runState().PrgDrive = QStringLiteral("C:");
        JobContext& j = jobContext();
        j.DriveInUse = QStringLiteral("D:");
        j.KojiFolder = QStringLiteral("\\data\\job\\");
        QVector<SheetRow> rows;
        // The rows are alike but for the number in the name, C1 onwards, so each one brings the
        // same formulas to work out.
        for (int i = 1; i <= kSheetMaxRows; ++i) {
            SheetRow r;
            r.C_MeiSyo = QStringLiteral("C%1 600x600").arg(i);
            r.C_ConcSiki = QStringLiteral("0.6*0.6*3.2");
            r.C_ConcKasyo = 2;
            r.C_KataSiki = QStringLiteral("(0.6+0.6)*2*3.2");
            r.C_KataKasyo = 2;
            r.T_MeiSyo = QStringLiteral("主筋");
            r.T_Kei = 22;
            r.T_NagaSiki = QStringLiteral("3.2+40dk4");
            r.T_HonSiki = QStringLiteral("(3.50-0.70)@100+1");
            r.T_Kasyo = 2;
            rows << r;
        }
        SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows);
    }
    // The body of a destructor runs before the members are destroyed, so the root is back in place
    // before tmp_ deletes its folder.
    ~FullSheetJob() { vb::setDriveRoot(saved_); }

private:
    QTemporaryDir tmp_;
    QString saved_;
};

// Computes the page first and then fetches each cell's text and the totals. Rows count from 1 and
// columns from 0. DoNotOptimize keeps the compiler from dropping texts that nobody reads.
void showFirstPage(sheets::EditorSession& s)
{
    sheets::Page_Compute(s);
    for (int r = 1; r <= kSheetRowsPerPage; ++r)
        for (int c = 0; c < sheets::kConcCols; ++c)
            benchmark::DoNotOptimize(sheets::Page_CellText(s, r, c));
    benchmark::DoNotOptimize(sheets::ConcTotals_Texts(s));
}

// The session is made anew in each turn, so its construction and destruction are timed along with
// the opening; the job folder is shared by the turns.
void BM_SheetOpenToFirstPage(benchmark::State& state)
{
    FullSheetJob job;
    for (auto _ : state) {
        sheets::EditorSession s;
        sheets::Editor_Open(s, COLM, 1);
        showFirstPage(s);
    }
}
BENCHMARK(BM_SheetOpenToFirstPage)->Unit(benchmark::kMillisecond);

void BM_SheetEntryWithTotals(benchmark::State& state)
{
    FullSheetJob job;
    sheets::EditorSession s;
    sheets::Editor_Open(s, COLM, 1);
    showFirstPage(s);
    // Taken once, so that reading the clock is not part of the timed entry.
    const QDateTime at = QDateTime::currentDateTime();
    int n = 0;
    for (auto _ : state) {
        // Alternates between two formulas, 0.6*0.6*4 on the first turn (n is 1) and 0.6*0.6*3 on
        // the next, so no entry repeats the text entered just before it.
        const QString text = QStringLiteral("0.6*0.6*%1").arg(3 + (++n % 2));
        benchmark::DoNotOptimize(sheets::Editor_Enter(s, 1, 2, text, QString(), at));
        for (int c = 0; c < sheets::kConcCols; ++c)
            benchmark::DoNotOptimize(sheets::Page_CellText(s, 1, c));
        benchmark::DoNotOptimize(sheets::ConcTotals_Texts(s));
    }
}
BENCHMARK(BM_SheetEntryWithTotals)->Unit(benchmark::kMillisecond);

void BM_SheetClose(benchmark::State& state)
{
    FullSheetJob job;
    sheets::EditorSession s;
    sheets::Editor_Open(s, COLM, 1);
    // Found without its namespace through the type of s (argument-dependent lookup). The entry is
    // made before the loop and so is not timed.
    Editor_Enter(s, 1, 2, QStringLiteral("0.6*0.6*3.5"), QString(), QDateTime::currentDateTime());
    for (auto _ : state)
        benchmark::DoNotOptimize(sheets::Editor_Close(s));
}
BENCHMARK(BM_SheetClose)->Unit(benchmark::kMillisecond);

} // namespace
