/*
 * Captures what the column figure code draws so that a test can query it afterwards. Constructing
 * SheetRig points the shared canvas provider and the shared view scales at its own surfaces and
 * fills env with addresses of its own members. A test then builds a mark with ordinary, hands it
 * with env to a draw or print function, and searches the recordings through linesOf, hasLine and
 * circlesOf. The provider is shared state, so drawing goes to the rig constructed last, not to the
 * one whose env is passed.
 */
#pragma once
// Surfaces and small marks for the column list drawings: the index page, the detail sheet and
// the printer as recording surfaces (or picture boxes), and marks built edge by edge.
#include <gtest/gtest.h>

#include "lists/column/clm_fig_data.h"
#include "lists/column/clm_sheet_env.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/state/list_view_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>
#include <memory>
#include "support/want_texts.h"

namespace clmsheettest {

inline constexpr float kN = 100;   // list scale 1:100

// Page values of a 1:100 index page.
inline clm::ClmPage testPage()
{
    clm::ClmPage p;
    p.ListZuScale = kN;
    p.MidasiHeight = 600;
    // A sixth of 26000, about 4333.3; the height below is half of 19500 - 600, so 9450. Two rows
    // of six such cards fill the page.
    p.CardWidth = 260 * kN / 6;
    p.CardHeight = (195 * kN - p.MidasiHeight) / 2;
    p.CardRowHeight = p.SheetRowHeight = 500;
    p.PrtMidasiHeight = 600;
    p.PrtCardWidth = p.CardWidth;
    p.PrtCardHeight = p.CardHeight;
    p.PrtRowHeight = 450;
    p.KaiName = QStringLiteral("1");
    p.KojiMei = QStringLiteral("柱リスト試験");
    return p;
}

// Must stay where it was built: the provider callbacks hold this, and env holds the addresses of
// labels and window.
struct SheetRig {
    std::unique_ptr<vbui::Surface> p1, p2, printer;
    // The provider reads this flag at call time, so a test can open the sheet after construction
    // just by setting it.
    bool p2Visible = false;
    clm::PlainSheetLabels labels{120, 300};
    clm::SheetWindow window;
    clm::ClmSheetEnv env;

    explicit SheetRig(bool pictureBoxes = false)
    {
        auto make = [&](int back) -> std::unique_ptr<vbui::Surface> {
            if (pictureBoxes) {
                // Created without a parent, so the unique_ptr returned below is its only owner.
                auto* b = new vbui::PictureBox(nullptr);
                b->setBorderStyle(0);
                b->resize(QSize(900, 640));
                b->setBackColor(back);
                b->Cls();
                return std::unique_ptr<vbui::Surface>(b);
            }
            return std::make_unique<vbui::RecordingSurface>(QSize(900, 640));
        };
        p1 = make(want::kBlack);
        p2 = make(want::kNavy);
        printer = std::make_unique<vbui::RecordingSurface>(QSize(2000, 1400), 600.0);
        qrt95::planView().ZuScale = kN;
        qrt95::planView().ViewRitu = 1;
        qrt95::listView().ListRitu = 1;
        for (int i = 1; i <= 12; ++i) {
            // Entry 0 only fills the unused index; the loop starts at 1 and gives 3.6 for i = 1,
            // 12 for i = 8 and 21.6 for i = 12.
            static const float mult[13] = {0, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
            qrt95::formState().ScrnFit[i] = mult[i] * 12;
        }
        // the index page at 1:100: 317 x 224.9 paper mm
        scale(*p1, -3200, 20950, 31700, -22486);
        // The negative height makes y grow upwards, from 20950 at the top edge to -1536 at the
        // bottom.
        scale(*p2, -3200, 20950, 31700, -22486);
        scale(*printer, -3200, 20950, 31700, -22486);
        qrt95::CanvasSurfaceProvider pv;
        pv.picture1 = [this] { return p1.get(); };
        pv.picture2 = [this] { return p2.get(); };
        pv.picture2Visible = [this] { return p2Visible; };
        pv.printer = [this] { return printer.get(); };
        qrt95::Canvas_SetProvider(pv);
        qrt95::installCanvasDrawing();
        env.page = testPage();
        env.labels = &labels;
        env.window = &window;
        env.gapTwips = 90;
    }
    // Runs before the members are destroyed, so the callbacks are withdrawn while their surfaces
    // still exist.
    ~SheetRig() { qrt95::Canvas_ResetProvider(); }

    static void scale(vbui::Surface& s, double left, double top, double width, double height)
    {
        s.setScaleWidth(width);
        s.setScaleHeight(height);
        s.setScaleLeft(left);
        s.setScaleTop(top);
    }
    // The cast is unchecked: it holds only for a rig built without picture boxes, while paper()
    // works for both kinds.
    vbui::RecordingSurface& rec(std::unique_ptr<vbui::Surface>& s) { return *static_cast<vbui::RecordingSurface*>(s.get()); }
    vbui::RecordingSurface& page() { return rec(p1); }
    vbui::RecordingSurface& sheet() { return rec(p2); }
    vbui::RecordingSurface& paper() { return *static_cast<vbui::RecordingSurface*>(printer.get()); }
    // Needs a rig built with pictureBoxes true, and p1 or p2 as its argument, since the printer is
    // a recording in either case.
    QImage image(std::unique_ptr<vbui::Surface>& s) { return static_cast<vbui::PictureBox*>(s.get())->picture(); }
};

// An ordinary column: a rectangle w x h centred on (cx, cy) as its outline and its one part.
inline clm::ClmFig ordinary(const QString& name, float cx, float cy, float w, float h)
{
    clm::ClmFig f;
    f.Mark = 1;
    f.ClmName = name;
    // Centre (2000, 10000) with 800 x 600 gives x 1600 .. 2400 and y 9700 .. 10300, the numbers
    // the figure tests expect.
    const float x1 = cx - w / 2, x2 = cx + w / 2, y1 = cy - h / 2, y2 = cy + h / 2;
    const QVector<qrt95::LineArc> e = {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
    // The edges form a closed loop, each starting where the one before ends; the start point is
    // passed along with the edge.
    for (const qrt95::LineArc& a : e)
        f.addEdge(a, a.x1, a.y1);
    f.addPart(e);
    f.ClmCenX = f.FigCX = f.CardCenX = cx;
    f.ClmCenY = f.FigCY = f.CardCenY = cy;
    f.CardMidY = cy;
    return f;
}

inline QVector<qrt95::LineArc> rect(float x1, float y1, float x2, float y2)
{
    // Takes two opposite corners, unlike ordinary, which takes a centre and a size.
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// Lines of a colour (and style) on a recording, as (x1, y1, x2, y2) rounded to 0.1.
inline QVector<QVector<double>> linesOf(const vbui::RecordingSurface& s, int colour, int style = -1)
{
    QVector<QVector<double>> out;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Line)) {
        // A negative style matches lines of every style.
        if (p.color != colour || (style >= 0 && p.drawStyle != style))
            continue;
        QVector<double> v;
        for (int i = 0; i < 4; ++i)
            v << std::round(p.v[i] * 10) / 10;
        out << v;
    }
    return out;
}

inline bool hasLine(const vbui::RecordingSurface& s, int colour, double x1, double y1, double x2, double y2,
                    double tol = 0.5)
{
    // Styles are not compared, so a dotted line satisfies this as well as a solid one.
    for (const QVector<double>& l : linesOf(s, colour)) {
        const bool same = std::fabs(l[0] - x1) < tol && std::fabs(l[1] - y1) < tol && std::fabs(l[2] - x2) < tol &&
                          std::fabs(l[3] - y2) < tol;
        const bool swapped = std::fabs(l[0] - x2) < tol && std::fabs(l[1] - y2) < tol && std::fabs(l[2] - x1) < tol &&
                             std::fabs(l[3] - y1) < tol;
        // Either direction counts, so a test need not know from which end a line was drawn.
        if (same || swapped)
            return true;
    }
    return false;
}

inline QVector<vbui::Primitive> circlesOf(const vbui::RecordingSurface& s, int colour)
{
    QVector<vbui::Primitive> out;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Circle))
        if (p.color == colour)
            out << p;
    return out;
}

} // namespace clmsheettest
