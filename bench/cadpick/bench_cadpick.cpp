// CadPick's run on a "Jw_win" block of 100,000 entities (lines and arcs, half of them on a layer
// group of scale 50): the block read, moved, drawn on the hidden picture box and written to
// "CADZFile.txt", as the program does it; and the read and the walk alone, without the file.
#include "archive_bytes.h"
#include "cadpick/app/cadpick_run.h"
#include "cadpick/app/surface_canvas.h"
#include "cadpick/files/jww_clip.h"
#include "cadpick/view/jww_walk.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/system.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntities = 100000;

QByteArray bigBlock()
{
    cadpicktest::Bytes b = cadpicktest::clipHead(1000, 500, 1, 50);
    b.u16(0xFFFF).u32(kEntities);
    for (int i = 0; i < kEntities; i += 2) {
        const double x = 1000 + i * 0.37, y = 500 + (i % 977) * 1.3;
        if (i == 0)
            b.newClass("CDataSen");
        else
            b.u16(0x8001);
        b.sen(x, y, x + 12.5, y + 3.25, int16_t(i % 4 == 0));
        if (i == 0)
            b.newClass("CDataEnko");
        else
            b.u16(0x8003);   // introduced at running number 3
        b.enko(x, y, 2.5 + i % 7, 0.3, 1.2);
    }
    b.u16(0).u16(0);
    return b.b;
}

void BM_CadPickRun(benchmark::State& state)
{
    vbui::SetClipboardData(QStringLiteral("Jw_win"), bigBlock());
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(cadpick::CadPick_Main(dir.path()));
}
BENCHMARK(BM_CadPickRun)->Unit(benchmark::kMillisecond);

struct Count : cadpick::JwwHandOver {
    size_t bytes = 0;
    void append(const QByteArray& l) override { bytes += size_t(l.size()) + 2; }
};

void BM_CadPickReadAndWalk(benchmark::State& state)
{
    using namespace cadpick;
    const QByteArray block = bigBlock();
    vbui::PictureBox picture(nullptr);
    picture.resize(185, 73);
    for (auto _ : state) {
        JwwDocument doc;
        JwwDoc_Init(doc);
        doc.header.version = 420;
        ClipJw_ReadBlock(block, doc);
        JwwView view;
        SurfaceCanvas canvas(picture);
        Count count;
        JwwDrawing d{view, canvas, &count, {}, 0};
        JwwDoc_Draw(d, doc);
        benchmark::DoNotOptimize(count.bytes);
    }
}
BENCHMARK(BM_CadPickReadAndWalk)->Unit(benchmark::kMillisecond);

}  // namespace
