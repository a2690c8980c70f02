// The file layer on large or damaged input: Input # over lines with unclosed quotes
// and over one long line of quoted fields, and Dir's wildcard match with many stars.
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lines of 22 characters, each opening a quote that never closes: the damaged file.
QString unclosedQuotes(qint64 bytes)
{
    QString text;
    for (qint64 n = 0; n < bytes; n += 22)
        text += QStringLiteral("\"never closed, text\r\n");
    return text;
}

void BM_InputUnclosedQuotes(benchmark::State& state)
{
    const QString text = unclosedQuotes(state.range(0));
    for (auto _ : state) {
        vb::InputFile in = vb::InputFile::fromText(text);
        QString field;
        long fields = 0;
        while (!in.eof()) {
            in.input(field);
            ++fields;
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InputUnclosedQuotes)->Arg(16 << 10)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One line of quoted fields with stray text after each closing quote.
void BM_InputLongQuotedLine(benchmark::State& state)
{
    QString text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += QStringLiteral("\"ab\"x,");
    for (auto _ : state) {
        vb::InputFile in = vb::InputFile::fromText(text);
        QString field;
        for (int64_t i = 0; i < state.range(0); ++i)
            in.input(field);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(BM_InputLongQuotedLine)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// Dir of a folder holding a 64-character name, with a pattern of n stars that fails
// at its last character.
void BM_DirStars(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString saved = vb::setDriveRoot(tmp.path());
    QDir().mkpath(tmp.path() + QStringLiteral("/C/Long"));
    QFile(tmp.path() + QStringLiteral("/C/Long/") + QString(64, QLatin1Char('a'))).open(QIODevice::WriteOnly);
    QString pattern;
    for (int64_t i = 0; i < state.range(0); ++i)
        pattern += QStringLiteral("*a");
    pattern += QStringLiteral("*c");
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::Dir(QStringLiteral("C:\\Long\\") + pattern));
    vb::setDriveRoot(saved);
}
BENCHMARK(BM_DirStars)->DenseRange(2, 6, 1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

// mapPath and FileExists of a job's file in a folder of 300: 0 named in its own case, 1 in
// another case, 2 not there (a missing optional file).
void BM_MapPath(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString saved = vb::setDriveRoot(tmp.path());
    QDir().mkpath(tmp.path() + QStringLiteral("/C/Data/Job01"));
    for (int i = 0; i < 300; ++i)
        QFile(tmp.path() + QStringLiteral("/C/Data/Job01/Beam%1.d8e").arg(i)).open(QIODevice::WriteOnly);
    const QString win[] = {QStringLiteral("C:\\Data\\Job01\\Beam150.d8e"), QStringLiteral("C:\\DATA\\JOB01\\BEAM150.D8E"),
                           QStringLiteral("C:\\Data\\Job01\\Kiso150.d8e")};
    const QString& path = win[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::mapPath(path));
        benchmark::DoNotOptimize(vb::FileExists(path));
    }
    vb::setDriveRoot(saved);
}
BENCHMARK(BM_MapPath)->DenseRange(0, 2, 1)->Unit(benchmark::kMicrosecond);
