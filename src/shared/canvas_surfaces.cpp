/*
 * Hands out drawing surfaces and passes on label texts through one shared set of callbacks, which
 * Canvas_SetProvider replaces and Canvas_ResetProvider puts back to the default. Getters that
 * return a reference throw error 91 when their callback is unset or yields null, while the label
 * functions then do nothing. Canvas_WindowOpen reads the plan view state instead of the callbacks.
 */
#include "shared/canvas_surfaces.h"

#include "platform/core/vb_error.h"
#include "platform/ui/surface.h"
#include "shared/plan_view_state.h"

namespace qrt95 {

namespace {

constexpr int kErrObjectNotSet = 91;

CanvasSurfaceProvider defaultProvider()
{
    return {};
}

CanvasSurfaceProvider& provider()
{
    static CanvasSurfaceProvider p = defaultProvider();
    return p;
}

} // namespace

void Canvas_SetProvider(const CanvasSurfaceProvider& p) { provider() = p; }
void Canvas_ResetProvider() { provider() = defaultProvider(); }

vbui::Surface& Canvas_Picture1()
{
    vbui::Surface* s = provider().picture1 ? provider().picture1() : nullptr;
    if (!s)
        throw vb::Error(kErrObjectNotSet);
    return *s;
}

// Gives null for a window number other than 1 or 2 and for an unset callback, so callers have to
// test the result.
CanvasWindow* Canvas_PicWindow(int k)
{
    if (k < 1 || k > 2 || !provider().picWindow)
        return nullptr;
    return provider().picWindow(k);
}

vbui::Surface& Canvas_PicWindowSurface(int k)
{
    CanvasWindow* w = Canvas_PicWindow(k);
    if (!w)
        throw vb::Error(kErrObjectNotSet);
    return w->surface();
}

vbui::Surface& Canvas_Picture2()
{
    vbui::Surface* s = provider().picture2 ? provider().picture2() : nullptr;
    if (!s)
        throw vb::Error(kErrObjectNotSet);
    return *s;
}

bool Canvas_Picture2Visible()
{
    // Without a surface the answer is false, whatever picture2Visible would say.
    if (!provider().picture2 || !provider().picture2())
        return false;
    return provider().picture2Visible ? provider().picture2Visible() : false;
}

bool Canvas_WindowOpen(int k)
{
    // The range test must come first, as it guards the index. PlanView_Home zeroes both ratios and
    // so closes both windows.
    return k >= 1 && k <= 2 && planView().WinRitu[k] != 0;
}

vbui::Surface& Canvas_Printer()
{
    vbui::Surface* s = provider().printer ? provider().printer() : nullptr;
    if (!s)
        throw vb::Error(kErrObjectNotSet);
    return *s;
}

double Canvas_PrtTwipsX()
{
    const double t = Canvas_Printer().TwipsPerPixelX();
    return t > 0 ? t : 1.0;
}

void Canvas_SetLabelKaku(const QString& caption)
{
    if (provider().labelKaku)
        provider().labelKaku(caption);
}

void Canvas_HideWcLabel()
{
    if (provider().hideWcLabel)
        provider().hideWcLabel();
}

void Canvas_SetWcLabelText(const QString& text)
{
    if (provider().setWcLabelText)
        provider().setWcLabelText(text);
}

void Canvas_ShowPrompt(const QString& text)
{
    if (provider().showPrompt)
        provider().showPrompt(text);
}

} // namespace qrt95
