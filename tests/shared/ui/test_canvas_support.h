/*
 * Supplies the surroundings that canvas code needs in a test, without a real plan window. Rig owns
 * the surfaces, resets the global view state, applies the home view and installs itself as the
 * provider through which canvas code finds its drawing targets. A test then calls the canvas
 * functions and reads the result back with rec() as recorded primitives or with image() as pixels.
 * Outline builds the edge arrays for the hatch functions, and the free functions set scales and
 * convert colours.
 */
#pragma once
// Surfaces for canvas tests: recording surfaces (or picture boxes) installed as the current
// window's Picture1, magnifier windows, Picture2 and printer.
#include "platform/ui/picturebox.h"
#include "platform/ui/recording_surface.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/model/state/plan_view_state.h"

#include <QImage>
#include <cmath>
#include <memory>

namespace canvas_test {

// Stands in for a magnifier window: placement and visibility are only stored, so a test can read
// back what the canvas code asked for.
struct TestWindow : qrt95::CanvasWindow {
    // Borrowed from the Rig, and must be set before surface() is called.
    vbui::Surface* s = nullptr;
    bool visible = false;
    double left = 0, top = 0, width = 0, height = 0;
    vbui::Surface& surface() override { return *s; }
    bool Visible() const override { return visible; }
    void setVisible(bool v) override { visible = v; }
    void place(double l, double t, double w, double h) override
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
};

// Sets a y-up user scale showing [left, left + width] x [top + height, top] (height < 0).
inline void setScale(vbui::Surface& s, double left, double top, double width, double height)
{
    s.setScaleWidth(width);
    s.setScaleHeight(height);
    s.setScaleLeft(left);
    s.setScaleTop(top);
}

// The home view at scale 1:150 applied to a surface.
inline void setHomeScale(vbui::Surface& s)
{
    const qrt95::PlanViewState& v = qrt95::planView();
    setScale(s, v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight);
}

struct Rig {
    std::unique_ptr<vbui::Surface> p1, w1, w2, p2, printer;
    TestWindow win1, win2;
    bool p2Visible = false;
    // Read at each request, so a test can clear it after construction to act as a form without
    // magnifier windows.
    bool withWindows = true;
    QString kaku, prompt;

    explicit Rig(bool pictureBoxes = false, QSize px = QSize(634, 448))
    {
        auto make = [&]() -> std::unique_ptr<vbui::Surface> {
            if (pictureBoxes) {
                // Created without a parent, so the unique_ptr is its only owner.
                auto* b = new vbui::PictureBox(nullptr);
                b->setBorderStyle(0);
                b->resize(px);
                b->setBackColor(0);
                return std::unique_ptr<vbui::Surface>(b);
            }
            return std::make_unique<vbui::RecordingSurface>(px);
        };
        p1 = make();
        w1 = make();
        w2 = make();
        p2 = make();
        // The printer is a recording surface even when pictureBoxes is true, so rec(printer) works
        // in both modes.
        printer = std::make_unique<vbui::RecordingSurface>(QSize(1000, 700), 600.0);   // 2.4 twips a pixel
        win1.s = w1.get();
        win2.s = w2.get();
        // The order matters: the state is reset, PlanView_Home computes the view from it, and
        // setHomeScale copies that view to p1.
        qrt95::resetPlanView();
        qrt95::resetPlanPick();
        qrt95::SnapFlag().count = 0;
        qrt95::ErrNo() = 0;
        qrt95::PlanView_Home();
        setHomeScale(*p1);
        install();
    }
    ~Rig()
    {
        // The installed lambdas capture this, so the provider must go before the surfaces are
        // destroyed.
        qrt95::Canvas_ResetProvider();
        qrt95::resetPlanView();
        qrt95::resetPlanPick();
    }
    void install()
    {
        qrt95::CanvasSurfaceProvider pv;
        pv.picture1 = [this] { return p1.get(); };
        pv.picWindow = [this](int k) -> qrt95::CanvasWindow* {
            if (!withWindows)
                return nullptr;
            return k == 1 ? &win1 : &win2;
        };
        pv.picture2 = [this] { return p2.get(); };
        pv.picture2Visible = [this] { return p2Visible; };
        pv.labelKaku = [this](const QString& s) { kaku = s; };
        pv.showPrompt = [this](const QString& s) { prompt = s; };
        pv.printer = [this] { return printer.get(); };
        qrt95::Canvas_SetProvider(pv);
    }
    vbui::RecordingSurface& rec(std::unique_ptr<vbui::Surface>& s)
    {
        // The cast is unchecked: with picture boxes only the printer may be passed here.
        return *static_cast<vbui::RecordingSurface*>(s.get());
    }
    QImage image(std::unique_ptr<vbui::Surface>& s)
    {
        // Valid only for p1, w1, w2 and p2 of a Rig made with pictureBoxes true.
        return static_cast<vbui::PictureBox*>(s.get())->picture();
    }
    // Opens magnifier window k over the same model area as Picture1 at the given factor.
    void openWindow(int k, float ritu)
    {
        // Only the factor and the scale are set; the window's visible flag stays as it was.
        qrt95::planView().WinRitu[k] = ritu;
        vbui::Surface& s = k == 1 ? *w1 : *w2;
        setScale(s, p1->ScaleLeft(), p1->ScaleTop(), p1->ScaleWidth(), p1->ScaleHeight());
    }
};

inline bool finiteValues(const vbui::Primitive& p)
{
    // For a circle only the first three values are tested, and the loop also stops at the end of a
    // shorter list.
    const int n = p.kind == vbui::Primitive::Circle ? 3 : int(p.v.size());
    for (int i = 0; i < n && i < p.v.size(); ++i)
        if (!std::isfinite(p.v[i]))
            return false;
    return true;
}

// An outline (outline 1 unless given) built edge by edge.
struct Outline {
    vb::Array2<float> x1{2, 16}, y1{2, 16}, R{2, 16}, x2{2, 16}, y2{2, 16};
    // Counts edges across all outlines, so edges added with another p continue the numbering and
    // do not restart at 1.
    int16_t n = 0;
    void line(float ax, float ay, float bx, float by, int p = 1)
    {
        ++n;
        // A radius of 0 marks a straight edge.
        x1(p, n) = ax; y1(p, n) = ay; R(p, n) = 0; x2(p, n) = bx; y2(p, n) = by;
    }
    void arc(float cx, float cy, float r, float s, float w, int p = 1)
    {
        ++n;
        // An arc reuses the fields: x1, y1 hold the centre and x2, y2 the angles in degrees.
        x1(p, n) = cx; y1(p, n) = cy; R(p, n) = r; x2(p, n) = s; y2(p, n) = w;
    }
    void rect(float ax, float ay, float bx, float by)
    {
        line(ax, ay, bx, ay);
        line(bx, ay, bx, by);
        line(bx, by, ax, by);
        line(ax, by, ax, ay);
    }
};

// Qt pixel value of a &HBBGGRR colour.
inline QRgb rgbOf(int vbColour)
{
    // Red is the low byte of vbColour: 0x80C0FF becomes 0xFFC080. Alpha is masked off, so pixels
    // must be masked before comparing.
    return qRgb(vbColour & 0xFF, (vbColour >> 8) & 0xFF, (vbColour >> 16) & 0xFF) & 0xFFFFFF;
}

} // namespace canvas_test
