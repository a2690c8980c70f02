// The foundation window's full redraw (the 清 button) on a floor of 512 columns (a 32 × 16 grid of
// crossings), 976 foundation beams between them, 399 isolated footings round the first columns
// and 512 strip footings under the first beams, with the grid.
// With FRAMEQS_KISO_PICTURE=<png> the redrawn canvas is compared with that picture, pixel for
// pixel, and the run fails on any difference; where the file is missing it is written.
#include "bench_plan_job.h"
#include "plan/column/clm_model.h"
#include "plan/foundation/frm_kiso.h"
#include "platform/ui/picturebox.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/foundation_files.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Gives 32 x 16 = 512 columns and 31 x 16 + 32 x 15 = 976 beams. The check after loading has these
// counts written out, so a change here needs one there.
constexpr int kCols = 32, kRows = 16;

// The columns, beams and footings all take their places from these two, which keeps them on the
// same crossings.
float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

qrt95::BeamRec beam(float x1, float y1, float x2, float y2)
{
    // An exact comparison is enough, as both ends of a beam across get their y from the same gridY
    // call value. Its sides then lie 200 above and below the axis: at y = 10000, 10200 and 9800.
    const bool across = y1 == y2;
    const float dx = across ? 0 : 200, dy = across ? 200 : 0;
    return qrt95::BeamRec{0, 400, QStringLiteral("FG1"), {x1, y1, 0, x2, y2}, {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy},
                          {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy}, {}, {}};
}

// Lays a strip of 800 along the beam's axis, 400 to each side. src is the beam's number counted
// from 1, one more than its index in the vector.
qrt95::CfKisoRec strip(int src, const qrt95::BeamRec& b)
{
    const bool across = b.Sin.y1 == b.Sin.y2;
    const float dx = across ? 0 : 400, dy = across ? 400 : 0;
    qrt95::CfKisoRec c;
    c.CftSrc = int16_t(src);
    c.CftName = b.BemName;
    c.CftWidth = 800;
    c.CftSplit1 = c.CftSplit2 = 400;
    c.CftAxis = b.Sin;
    c.CftS1 = {b.Sin.x1 - dx, b.Sin.y1 + dy, 0, b.Sin.x2 - dx, b.Sin.y2 + dy};
    c.CftS2 = {b.Sin.x1 + dx, b.Sin.y1 - dy, 0, b.Sin.x2 + dx, b.Sin.y2 - dy};
    return c.stored();
}

// The canvas against the picture at `path` (written there first when there is none).
void comparePicture(benchmark::State& state, const QImage& canvas, const QString& path)
{
    // Both pictures are brought to one format, and the mask below leaves only the colour to
    // compare.
    const QImage now = canvas.convertToFormat(QImage::Format_RGB32);
    // A first run has nothing to compare with: it keeps its own picture and sets no counter.
    if (!QFileInfo::exists(path)) {
        if (!now.save(path))
            state.SkipWithError("the picture could not be written");
        return;
    }
    // A file that cannot be read as a picture gives an empty image, which then counts as a
    // difference in size.
    const QImage kept = QImage(path).convertToFormat(QImage::Format_RGB32);
    int64_t differing = 0;
    if (kept.size() != now.size()) {
        // With different sizes there is no pixel-for-pixel match, so every pixel of the new
        // picture counts as differing.
        differing = int64_t(now.width()) * now.height();
    } else {
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if ((now.pixel(x, y) & 0xFFFFFF) != (kept.pixel(x, y) & 0xFFFFFF))
                    ++differing;
    }
    state.counters["differing_pixels"] = double(differing);
    if (differing)
        state.SkipWithError("the redrawn picture differs from the kept one");
}

void BM_KisoWin_Redraw(benchmark::State& state)
{
    QTemporaryDir dir;
    benchjob::setUp(dir, 7, 300);
    benchjob::writeColumnGrid(kCols, kRows, gridX, gridY, [](const qrt95::ClmFloorData& d) { plan::CLMdataOut(1, d, qrt95::ClmFloorRewrite::afresh()); });
    std::vector<qrt95::BeamRec> beams;
    // The beams across come first and fill indexes 0 to 495; the order decides which beams get
    // strips.
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i)
            beams.push_back(beam(gridX(i) + 300, gridY(j), gridX(i + 1) - 300, gridY(j)));
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j + 1 < kRows; ++j)
            beams.push_back(beam(gridX(i), gridY(j) + 300, gridX(i), gridY(j + 1) - 300));
    std::vector<qrt95::CfKisoRec> strips;
    // Takes all 496 beams across and the first 16 going up: the 15 of the first column line and
    // one of the second.
    for (int k = 0; k < 512; ++k)
        strips.push_back(strip(k + 1, beams[size_t(k)]));
    std::vector<qrt95::KisoRec> footings;
    for (int k = 0; k < 399; ++k) {
        // Fills twelve rows of 32 and 15 places of the next; the last, k = 398, is at column 14 of
        // row 12, counted from 0.
        const float cx = gridX(k % kCols), cy = gridY(k / kCols), h = 500;
        const float l = cx - h, r = cx + h, b = cy - h, t = cy + h;
        footings.push_back(qrt95::KisoRec{QStringLiteral("F1"), cx, cy, 1.0f, 4000,
                                          {{l, b, 0, r, b}, {r, b, 0, r, t}, {r, t, 0, l, t}, {l, t, 0, l, b}}}
                               .stored());
    }
    if (!qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes) || !qrt95::CfKisoFile_Write(1, strips, qrt95::MayRewrite::Yes) || !qrt95::KisoFile_Write(1, footings, qrt95::MayRewrite::Yes)) {
        state.SkipWithError("the floor's files could not be written");
        return;
    }
    auto* w = new plan::frmKISO;
    w->Load();
    w->Show();
    // The counts are checked so that a floor loaded only in part is not timed. After the error the
    // loop makes no pass, but control still reaches the closing of the windows.
    if (w->Floor.ClmCount() != 512 || w->Floor.BemCount() != 976 || w->Floor.DksCount() != 399 ||
        w->Floor.CftCount() != 512)
        state.SkipWithError("the floor does not hold 512 columns, 976 beams, 399 footings and 512 strips");
    for (auto _ : state)
        w->WariCom(0).click();
    // Runs after the loop, so it adds nothing to the time and sees the canvas of the last redraw.
    // With the variable unset the path is empty and nothing is compared.
    if (const QString path = qEnvironmentVariable("FRAMEQS_KISO_PICTURE"); !path.isEmpty())
        comparePicture(state, w->Picture1->picture(), path);
    benchjob::closeWindows();
    vbui::Screen::setDpiOverride(0);
}
BENCHMARK(BM_KisoWin_Redraw)->Unit(benchmark::kMillisecond);

} // namespace
