// A full redraw of a plan canvas of 1366 x 768 pixels: the working grid (60 lines, 40 chain
// dimensions, 30 balls) read from its files and drawn, then 512 column outlines over it.
#include "platform/core/vbpath.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/surface.h"
#include "platform/core/seqfile.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/grid/grid_draw.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace qrt95;

namespace {

// Sizes round, edges and the four end-point arrays, and is the count passed to Columns_Draw. The
// constructor sets 32 columns to a row, so 512 fill 16 rows.
constexpr int kColumns = 512;

// The least a CanvasWindow needs here: it hands out the box it was given, reports itself hidden
// and ignores being shown or placed. It does not own the box; Canvas declares the boxes before the
// windows, so each box outlives the window that points to it.
class Window : public CanvasWindow {
public:
    explicit Window(vbui::PictureBox* b) : box_(b) {}
    vbui::Surface& surface() override { return *box_; }
    bool Visible() const override { return false; }
    void setVisible(bool) override {}
    void place(double, double, double, double) override {}

private:
    vbui::PictureBox* box_;
};

// Called only after the constructor has set the drive root, made the folder and filled
// PrgWorkFolder, since the three files go where GridWorkFile_Path says.
void writeGrid()
{
    vb::OutputFile lines(GridWorkFile_Path(GridFileKind::Lines));
    // The last line stands at x = 36300, short of the 38000 where the horizontal ones end; those
    // in turn stop at y = 27900, short of 28000, so the lines overrun the outermost crossings.
    for (int i = 0; i < 30; ++i)   // vertical grid lines 1200 apart
        lines.write({int16_t(2), 1500.0f + 1200 * i, 1000.0f, 0.0f, 1500.0f + 1200 * i, 28000.0f, int16_t(0)});
    for (int j = 0; j < 25; ++j)   // horizontal ones 1100 apart
        lines.write({int16_t(2), 1000.0f, 1500.0f + 1100 * j, 0.0f, 38000.0f, 1500.0f + 1100 * j, int16_t(0)});
    for (int k = 0; k < 5; ++k)    // arcs
        lines.write({int16_t(3), 20000.0f, 14000.0f, 3000.0f + 2000 * k, 10.0f * k, 160.0f, int16_t(0)});
    lines.close();

    vb::OutputFile dims(GridWorkFile_Path(GridFileKind::Dimensions));
    for (int d = 0; d < 40; ++d) {   // chain dimensions of three points above and beside the grid
        const bool across = d < 20;
        // The start wraps after 20 in each direction: d = 19 and d = 39 both start at 24300 and
        // end two steps on, at 26700.
        const float a = 1500.0f + 1200 * float(d % 20), step = 1200;
        // Integer division makes two tiers of ten in each direction: d = 0 to 9 lie at y = 28800
        // and 10 to 19 at 29100, d = 20 to 29 at x = 38800 and 30 to 39 at 39100.
        const float fixed = across ? 28800.0f + 300 * float(d / 10) : 38800.0f + 300 * float((d - 20) / 10);
        // Puts the running coordinate in x for a chain across and in y for one going up, so the
        // same code writes both.
        auto at = [&](float s) { return across ? std::pair{s, fixed} : std::pair{fixed, s}; };
        const auto s0 = at(a), s2 = at(a + 2 * step);
        dims.write({int16_t(2), s0.first, s0.second, 0.0f, s2.first, s2.second, int16_t(0)});
        // The point count, which has to match the passes of the loop below; each pass writes five
        // records.
        dims.write({int16_t(3)});
        for (int k = 0; k < 3; ++k) {
            const auto p = at(a + step * float(k));
            dims.write({p.first, p.second});
            dims.write({p.first, p.second - 800, p.first, p.second + 75});
            // Three points have two spans between them, so the last point gets an empty text and
            // still keeps its five records.
            dims.write({k < 2 ? QStringLiteral("1200") : QString()});
            dims.write({across ? 0.0f : 90.0f});
            const auto t = at(a + step * float(k) + 400);
            dims.write({t.first, t.second + 60});
        }
    }
    dims.close();

    vb::OutputFile balls(GridWorkFile_Path(GridFileKind::Balls));
    for (int b = 0; b < 30; ++b) {
        // Ball b repeats the end points of vertical line b: b = 0 gives X1 at x = 1500.
        const float x = 1500.0f + 1200 * b;
        balls.write({x, 30500.0f, QStringLiteral("X%1").arg(b + 1), int16_t(2), x, 1000.0f, 0.0f, x, 28000.0f,
                     int16_t(0)});
    }
    balls.close();
}

struct Canvas {
    QTemporaryDir dir;
    std::unique_ptr<vbui::PictureBox> p1, w1, w2;
    std::unique_ptr<Window> win1, win2;
    vb::Array1<int16_t> round{kColumns}, edges{kColumns};
    vb::Array2<float> X1{kColumns, 4}, Y1{kColumns, 4}, X2{kColumns, 4}, Y2{kColumns, 4};

    Canvas()
    {
        // The drive root comes first: the folder made under it as C/ZURodiDoderuz is the one
        // PrgWorkFolder then names with a drive letter.
        vb::setDriveRoot(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("C/ZURodiDoderuz"));
        runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
        writeGrid();

        auto box = [](QSize size) {
            auto b = std::make_unique<vbui::PictureBox>(nullptr);
            b->setBorderStyle(0);
            b->resize(size);
            b->setBackColor(0);
            return b;
        };
        p1 = box(QSize(1366, 768));
        w1 = box(QSize(400, 300));
        w2 = box(QSize(400, 300));
        win1 = std::make_unique<Window>(w1.get());
        win2 = std::make_unique<Window>(w2.get());
        CanvasSurfaceProvider pv;
        pv.picture1 = [this] { return p1.get(); };
        // Window 1 is win1, and every other number gets win2.
        pv.picWindow = [this](int k) -> CanvasWindow* { return k == 1 ? win1.get() : win2.get(); };
        Canvas_SetProvider(pv);

        for (int c = 1; c <= kColumns; ++c) {   // 600 x 600 columns on a 32 x 16 grid
            // c is 1-based: c = 33 starts the second row at (1200, 2900), and c = 512 lies at
            // (36850, 26700).
            const float x = 1200.0f + 1150 * float((c - 1) % 32), y = 1200.0f + 1700 * float((c - 1) / 32);
            // The fifth point repeats the first, so edge e runs from point e - 1 to point e and
            // the fourth edge closes the outline.
            const float xs[5] = {x, x + 600, x + 600, x, x}, ys[5] = {y, y, y + 600, y + 600, y};
            for (int e = 1; e <= 4; ++e) {
                X1(c, e) = xs[e - 1];
                Y1(c, e) = ys[e - 1];
                X2(c, e) = xs[e];
                Y2(c, e) = ys[e];
            }
            edges(c) = 4;
        }
    }
    // The provider's lambdas hold this, so they must be gone before the members they reach are
    // destroyed.
    ~Canvas() { Canvas_ResetProvider(); }

    // The home view at 1:150, or zoomed about its centre.
    void view(float zoom)
    {
        // The plan view is shared by all the benchmarks here, so a zoom left by an earlier one is
        // cleared first.
        resetPlanView();
        planView().ZuScale = 150;
        PlanView_Home();
        PlanViewState& v = planView();
        // The centre is taken before the size shrinks. With left 0, width 40000 and zoom 2, the
        // centre is 20000, the width 20000 and the new left 10000.
        const float cx = v.ViewLeft + v.ViewWidth / 2, cy = v.ViewTop + v.ViewHeight / 2;
        v.ViewRitu = zoom;
        v.ViewWidth /= zoom;
        v.ViewHeight /= zoom;
        v.ViewLeft = cx - v.ViewWidth / 2;
        v.ViewTop = cy - v.ViewHeight / 2;
        // The box gets the same rectangle as planView(), so the two agree on what is in view.
        p1->setScaleWidth(v.ViewWidth);
        p1->setScaleHeight(v.ViewHeight);
        p1->setScaleLeft(v.ViewLeft);
        p1->setScaleTop(v.ViewTop);
    }

    // A plan window's redraw: its canvas painters held open over the whole of it.
    void redraw(bool grid = true, bool columns = true)
    {
        CanvasPaintHold hold;
        p1->Cls();
        if (grid)
            Grid_Load_Draw();
        if (columns)
            Columns_Draw(kColumns, round, edges, X1, Y1, X2, Y2, 0x00FFFF);
    }
};

void BM_PlanRedraw_GridAndColumns(benchmark::State& state)
{
    // Writing the files and building the canvas stay outside the timed loop.
    Canvas canvas;
    canvas.view(float(state.range(0)));
    for (auto _ : state)
        canvas.redraw();
    state.counters["zoom"] = double(state.range(0));
}
BENCHMARK(BM_PlanRedraw_GridAndColumns)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The two parts of that redraw alone, at the home view.
void BM_PlanRedraw_GridOnly(benchmark::State& state)
{
    // Cls and the paint hold remain in each pass, here and in the columns' benchmark, so the two
    // times added together count them twice.
    Canvas canvas;
    canvas.view(1);
    for (auto _ : state)
        canvas.redraw(true, false);
}
BENCHMARK(BM_PlanRedraw_GridOnly)->Unit(benchmark::kMillisecond);

void BM_PlanRedraw_ColumnsOnly(benchmark::State& state)
{
    Canvas canvas;
    canvas.view(1);
    for (auto _ : state)
        canvas.redraw(false, true);
}
BENCHMARK(BM_PlanRedraw_ColumnsOnly)->Unit(benchmark::kMillisecond);

} // namespace
