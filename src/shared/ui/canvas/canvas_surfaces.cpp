#include "shared/ui/canvas/canvas_surfaces.h"

#include "platform/core/vb_error.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/surface.h"
#include "platform/ui/printer.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/state/plan_view_state.h"

#include <QPointer>

namespace qrt95 {

namespace {

constexpr int kErrObjectNotSet = 91;

// A magnifier picture box of a plan window; placed in Picture1's units.
class ShellWindow : public CanvasWindow {
public:
    void attach(vbui::PictureBox* box) { box_ = box; }
    vbui::Surface& surface() override { return *box_; }
    bool Visible() const override { return box_->Visible(); }
    void setVisible(bool v) override { box_->vbui::Control::setVisible(v); }
    void place(double left, double top, double width, double height) override
    {
        box_->setWidth(width);
        box_->setHeight(height);
        box_->setLeft(left);
        box_->setTop(top);
    }

private:
    vbui::PictureBox* box_ = nullptr;
};

PlanForm_Shell* planShell()
{
    vbui::Form* f = CurForm();
    return f ? dynamic_cast<PlanForm_Shell*>(f) : nullptr;
}

// The controls of CurForm.
CanvasSurfaceProvider defaultProvider()
{
    CanvasSurfaceProvider p;
    p.picture1 = []() -> vbui::Surface* {
        // The current window's shell, kept while that window stays current: every stroke asks.
        static QPointer<vbui::Form> form;
        static FormShell* shell = nullptr;
        vbui::Form* f = CurForm();
        if (!f || f != form.data()) {
            shell = &curShell();
            form = f;
        }
        return &need(shell->Picture1, "Picture1");
    };
    p.picWindow = [](int k) -> CanvasWindow* {
        static ShellWindow windows[3];
        PlanForm_Shell* f = planShell();
        if (!f || !f->PicWindow.exists(k))
            return nullptr;
        windows[k].attach(f->PicWindow.at(k));
        return &windows[k];
    };
    p.picture2 = []() -> vbui::Surface* { return &need(curShell().Picture2, "Picture2"); };
    p.picture2Visible = [] {
        FormShell& s = curShell();
        return s.Picture2 && s.Picture2->Visible();
    };
    p.labelKaku = [](const QString& caption) { need(curPlanForm().LabelKaku, "LabelKaku").setCaption(caption); };
    p.hideWcLabel = [] {
        if (vbui::Label* l = curShell().WCLabel)
            l->vbui::Control::setVisible(false);
    };
    p.setWcLabelText = [](const QString& text) {
        formState().WcLabelText = text;
        formState().WcLabelOf = nullptr;
    };
    p.showPrompt = [](const QString& text) { CmdIfm_Say(text); };
    p.printer = []() -> vbui::Surface* { return &vbui::Printer(); };
    return p;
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
    if (!provider().picture2 || !provider().picture2())
        return false;
    return provider().picture2Visible ? provider().picture2Visible() : false;
}

bool Canvas_WindowOpen(int k)
{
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
    const float kept = formState().PrtTwipsX;
    const double t = kept > 0 ? kept : Canvas_Printer().TwipsPerPixelX();
    return t > 0 ? t : 1.0;
}

CanvasPaintHold::CanvasPaintHold()
{
    ++alive_;
    auto hold = [this](vbui::Surface* s) {
        if (s)
            holds_.push_back(std::make_unique<vbui::PaintHold>(s));
    };
    try {
        hold(&Canvas_Picture1());
    } catch (const vb::Error&) {
    }
    for (int k = 1; k <= 2; ++k)
        if (CanvasWindow* w = Canvas_PicWindow(k))
            hold(&w->surface());
}

CanvasPaintHold::~CanvasPaintHold()
{
    --alive_;
}

CanvasLineTrace::CanvasLineTrace(QVector<QLineF>& into) : CanvasLineTrace(Canvas_Picture1(), into) {}

CanvasLineTrace::CanvasLineTrace(vbui::Surface& surface, QVector<QLineF>& into)
    : surface_(surface), before_(surface_.lineTrace())
{
    into.clear();
    surface_.setLineTrace(&into);
}

CanvasLineTrace::~CanvasLineTrace() { surface_.setLineTrace(before_); }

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
