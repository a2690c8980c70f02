// CadPick's run on a "Jw_win" block of 100,000 entities (lines and arcs, half of them on a layer
// group of scale 50): the block read, moved, drawn on the hidden picture box and written to
// "CADZFile.txt", as the program does it; and the read and the walk alone, without the file.
#include "archive_bytes.h"
#include "jww_make.h"
#include "cadpick/app/cadpick_run.h"
#include "cadpick/app/surface_canvas.h"
#include "cadpick/doc/jww_lists.h"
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

// The walk of the document on the picture box, the hand-over counted: its bytes.
size_t walk(vbui::PictureBox& picture, const cadpick::JwwDocument& doc)
{
    using namespace cadpick;
    JwwView view;
    SurfaceCanvas canvas(picture);
    Count count;
    JwwDrawing d{view, canvas, &count, {}, 0};
    JwwDoc_Draw(d, doc);
    return count.bytes;
}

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
        benchmark::DoNotOptimize(walk(picture, doc));
    }
}
BENCHMARK(BM_CadPickReadAndWalk)->Unit(benchmark::kMillisecond);

// Nested definitions: block n holds `inserts` inserts of block n - 1, block 1 holds `leaf` lines;
// one insert of the outermost block is walked, up to the budget of placed entities.
cadpick::JwwDocument nestedBlocks(int depth, int inserts, int leaf)
{
    using namespace cadpick;
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.header.version = 420;
    doc.data.blockIndex.assign(size_t(depth) + 1, 0);
    for (int n = 1; n <= depth; ++n) {
        CDataList def;
        def.number = n;
        if (n == 1) {
            for (int i = 0; i < leaf; ++i)
                JwwLists_AddSen(def.entities, cadpicktest::sen(i * 0.37, i % 97 * 1.3, i * 0.37 + 12.5, i % 97 * 1.3 + 3.25));
        } else {
            for (int i = 0; i < inserts; ++i) {
                CDataBlock b;
                b.blockNumber = n - 1;
                b.x = 10.5 * i + 0.25;
                b.y = 3.75 * (i % 3);
                b.scaleX = b.scaleY = 1;
                JwwLists_AddBlock(def.entities, b);
            }
        }
        JwwBlockDefs_Add(doc.data, def);
        doc.data.blockIndex[size_t(n)] = n;
    }
    CDataBlock top;
    top.blockNumber = depth;
    top.scaleX = top.scaleY = 1;
    JwwLists_AddBlock(doc.data.entities, top);
    return doc;
}

void BM_CadPickNested(benchmark::State& state)
{
    using namespace cadpick;
    const JwwDocument doc = nestedBlocks(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    vbui::PictureBox picture(nullptr);
    picture.resize(185, 73);
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(picture, doc));
}
// 63 definitions of 3 inserts and of 30 inserts over one line, and a 60,000-line leaf doubled 40 times.
BENCHMARK(BM_CadPickNested)->Args({64, 3, 1})->Args({64, 30, 1})->Args({41, 2, 60000})->Unit(benchmark::kMillisecond);

}  // namespace
