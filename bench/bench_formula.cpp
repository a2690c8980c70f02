// The formula evaluator over typical quantity formulas, and a calculation sheet of
// 5,000 rows written and read back.
#include "platform/core/vbpath.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/calc_sheet.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace qrt95;

namespace {

// Formula texts of the shapes the calculations write: volumes, areas, spacing counts,
// bar lengths with the diameter replaced, deductions, labels and the row mark.
QStringList typicalFormulas(int count)
{
    // The fixed seed gives the same texts on every run with the same standard library, so two
    // timings compare like with like.
    std::mt19937 rng(7);
    // Draws a whole number from lo to hi and shifts the decimal point: num(30, 120, 2) may draw 75
    // and return "0.75". The fixed format keeps trailing zeros, so 120 becomes "1.20".
    auto num = [&](int lo, int hi, int decimals) {
        std::uniform_int_distribution<int> d(lo, hi);
        double v = d(rng);
        for (int i = 0; i < decimals; ++i)
            v /= 10;
        return QString::number(v, 'f', decimals);
    };
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The shapes come round in turn, so 100,000 texts hold 10,000 of each; a new case needs
        // the modulus raised with it.
        switch (i % 10) {
        case 0: out << num(30, 120, 2) + "*" + num(30, 120, 2) + "*" + num(250, 450, 2); break;
        case 1: out << "(" + num(300, 900, 0) + "+" + num(300, 900, 0) + ")*2*" + num(25, 45, 1); break;
        case 2: out << num(20, 90, 1) + "@200+1"; break;
        case 3: out << num(25, 60, 2) + "+40*.013+15*.013"; break;
        case 4: out << "▲" + num(3, 9, 1) + "*" + num(3, 9, 1) + "*2"; break;
        case 5: out << "(" + num(20, 60, 1) + "@200+" + num(10, 40, 1) + "@150)"; break;
        case 6: out << num(10, 99, 2) + "*" + num(20, 40, 2) + "B***"; break;
        case 7: out << "面積=" + num(10, 60, 1) + "*" + num(10, 60, 1); break;
        case 8: out << num(100, 900, 2) + "/" + num(2, 9, 0) + "-" + num(1, 9, 2); break;
        default: out << "√(" + num(1, 99, 0) + ")*" + num(10, 30, 1); break;
        }
    }
    return out;
}

void BM_FormulaEval(benchmark::State& state)
{
    const QStringList formulas = typicalFormulas(100000);
    QString result;
    for (auto _ : state) {
        for (const QString& f : formulas) {
            // A copy for each evaluation keeps the list as it was built, whatever happens to text,
            // so every iteration meets the same formulas.
            QString text = f;
            Formula_Eval(text, result);
            benchmark::DoNotOptimize(result);
        }
    }
    // The counter holds millions of formulas evaluated; kIsRate divides it by the measured seconds
    // and kInvert turns that over, leaving microseconds per formula. For one iteration of 50 ms:
    // 0.1 / 0.05 = 2, inverted 0.5.
    state.counters["per_formula_us"] =
        benchmark::Counter(double(formulas.size()) * double(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormulaEval)->Unit(benchmark::kMillisecond);

// A table of 500 column types of 10 rows: 5,000 sheet rows.
CalcRowGroups columnTable()
{
    CalcRowGroups g(CalcRowLimits{600, 64, 512});
    for (int t = 1; t <= 500; ++t) {
        CalcRowType type;
        for (int k = 1; k <= 10; ++k) {
            CalcRow r;
            // Columns 1 to 3 are filled on a type's first row only. The size runs through seven
            // values in step with the metre figures: t = 1 gives 550×550 and 0.55*0.55*3.5, t = 7
            // gives 500×500 and 0.50*0.50*3.5.
            r.col(1) = k == 1 ? QString("C%1・%2×%2").arg(t).arg(500 + t % 7 * 50) : QString();
            r.col(2) = k == 1 ? QString("0.%1*0.%1*3.5").arg(50 + t % 7 * 5) : QString();
            r.col(3) = k == 1 ? QString("(0.%1+0.%1)*2*3.5").arg(50 + t % 7 * 5) : QString();
            r.col(4) = QString("主筋%1").arg(k);
            r.col(5) = k % 2 ? "22" : "10";
            r.col(6) = k % 2 ? "3.5+40d+15d" : "(0.5+0.5)*2+10d";
            r.col(7) = "1";
            r.col(8) = k % 2 ? "12" : "3.2@100+1";
            r.col(10) = k == 1 ? "1.2*1.2" : "";
            type.rows << r;
        }
        // One to three places a type: t = 3 has one, t = 1 two and t = 2 three.
        for (int p = 1; p <= 1 + t % 3; ++p)
            type.places << CalcPlace{int16_t(t), 1000.0 * p, 2000.0 * t};
        g.types << type;
    }
    return g;
}

// Points the drive root and the job context, both shared by the whole process, at a temporary
// folder. A benchmark that uses job files makes one before it asks for a path; the folder is
// deleted when the object goes.
struct JobFolder {
    QTemporaryDir dir;
    JobFolder()
    {
        vb::setDriveRoot(dir.path());
        QDir(dir.path()).mkpath("D/data/job");
        JobContext& j = jobContext();
        j.DriveInUse = "D:";
        j.KojiFolder = "\\data\\job\\";
    }
};

// The rows as the sheet editor holds them, written and read back.
void BM_SheetWriteRead5000(benchmark::State& state)
{
    JobFolder job;
    const QVector<SheetRow> rows = CalcSheet_Rows(3, columnTable());
    const QString path = JobFilePath(SheetFile_Name(COLM, 3, true));
    // Allocated once, outside the loop, so the timing covers the file work and not the making of
    // the array.
    vb::Array1<SheetRow> back(kSheetMaxRows);
    for (auto _ : state) {
        SheetFile_Write(path, rows);
        // Starts from 0 every turn, so a count left over from the previous read cannot pass the
        // check below. That check needs the table's 500 x 10 rows to equal kSheetMaxRows; change
        // one and the other must follow.
        int16_t count = 0;
        SheetCategory_Read(COLM, 3, count, back);
        if (count != kSheetMaxRows)
            state.SkipWithError("rows lost");
    }
}
BENCHMARK(BM_SheetWriteRead5000)->Unit(benchmark::kMillisecond);

// The two halves of it.
void BM_SheetWrite5000(benchmark::State& state)
{
    JobFolder job;
    const QVector<SheetRow> rows = CalcSheet_Rows(3, columnTable());
    const QString path = JobFilePath(SheetFile_Name(COLM, 3, true));
    for (auto _ : state)
        SheetFile_Write(path, rows);
}
BENCHMARK(BM_SheetWrite5000)->Unit(benchmark::kMillisecond);

void BM_SheetRead5000(benchmark::State& state)
{
    JobFolder job;
    // Written once before the clock starts; the loop measures reading alone.
    SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 3, true)), CalcSheet_Rows(3, columnTable()));
    vb::Array1<SheetRow> back(kSheetMaxRows);
    for (auto _ : state) {
        int16_t count = 0;
        SheetCategory_Read(COLM, 3, count, back);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_SheetRead5000)->Unit(benchmark::kMillisecond);

// A calculation's write: 5,000 rows built from the table with their 25,000 formulas
// evaluated, then the file.
void BM_CalcSheetWrite5000(benchmark::State& state)
{
    JobFolder job;
    // Only the table is prepared beforehand. BM_SheetWrite5000 gets finished rows, so the gap
    // between the two timings is roughly the cost of building and evaluating them.
    const CalcRowGroups table = columnTable();
    const QString path = JobFilePath(SheetFile_Name(COLM, 3, false));
    for (auto _ : state) {
        const SheetWriteResult r = CalcSheet_Write(path, table);
        if (r.rows != kSheetMaxRows)
            state.SkipWithError("rows lost");
    }
}
BENCHMARK(BM_CalcSheetWrite5000)->Unit(benchmark::kMillisecond);

} // namespace
