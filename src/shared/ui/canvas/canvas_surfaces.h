#pragma once
// The drawing surfaces of the current window as the canvas code reaches them:
// the plan canvas Picture1, the magnifier windows PicWindow(1..2) and the list sheet Picture2.
#include <QLineF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace vbui { class PaintHold; class Surface; }

namespace qrt95 {

// A magnifier window as the canvas code sees it: its surface and its placement
// (Left, Top, Width, Height in Picture1's units) and visibility.
class CanvasWindow {
public:
    virtual ~CanvasWindow() = default;
    virtual vbui::Surface& surface() = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool v) = 0;
    virtual void place(double left, double top, double width, double height) = 0;
};

// Where the surfaces come from. By default the controls of CurForm; tests and
// windows without a shell may install their own.
struct CanvasSurfaceProvider {
    std::function<vbui::Surface*()> picture1;
    std::function<CanvasWindow*(int k)> picWindow;      // k = 1, 2
    std::function<vbui::Surface*()> picture2;
    std::function<bool()> picture2Visible;
    std::function<void(const QString&)> labelKaku;      // caption of LabelKaku
    std::function<void()> hideWcLabel;
    std::function<void(const QString&)> setWcLabelText;
    std::function<void(const QString&)> showPrompt;    // CmdIfmText = text, CmdIfm_Show
    std::function<vbui::Surface*()> printer;
};

void Canvas_SetProvider(const CanvasSurfaceProvider& p);
void Canvas_ResetProvider();

// Picture1 of the current window; vb::Error 91 when there is none.
vbui::Surface& Canvas_Picture1();
// Magnifier window k (1 or 2); nullptr when the window has none.
CanvasWindow* Canvas_PicWindow(int k);
// Surface of magnifier window k; vb::Error 91 when the window has none.
vbui::Surface& Canvas_PicWindowSurface(int k);
// Picture2 of the current window; vb::Error 91 when there is none.
vbui::Surface& Canvas_Picture2();
// Whether Picture2 exists and is visible.
bool Canvas_Picture2Visible();
// Whether magnifier window k is open (its scale WinRitu(k) is not 0).
bool Canvas_WindowOpen(int k);

// The printer; vb::Error 91 when there is none.
vbui::Surface& Canvas_Printer();
// The printer's twips per pixel (pen widths and hatch steps on paper).
double Canvas_PrtTwipsX();

// Holds the painters of Picture1 and the magnifier windows of the current window open for a
// redraw (see vbui::PaintHold); what is missing is passed over.
class CanvasPaintHold {
public:
    CanvasPaintHold();
    ~CanvasPaintHold();
    CanvasPaintHold(const CanvasPaintHold&) = delete;
    CanvasPaintHold& operator=(const CanvasPaintHold&) = delete;
    // Whether a hold is alive: a held redraw is shown at its end, so it need not pass events on.
    static bool holding() { return alive_ > 0; }

private:
    std::vector<std::unique_ptr<vbui::PaintHold>> holds_;
    static inline int alive_ = 0;
};

// Collects the lines drawn on Picture1 while it lives (Surface::setLineTrace), in plan
// millimetres, which the magnifier windows share; or those drawn on the surface given (the
// printer's page, in its units). The collection starts empty.
class CanvasLineTrace {
public:
    explicit CanvasLineTrace(QVector<QLineF>& into);
    CanvasLineTrace(vbui::Surface& surface, QVector<QLineF>& into);
    ~CanvasLineTrace();
    CanvasLineTrace(const CanvasLineTrace&) = delete;
    CanvasLineTrace& operator=(const CanvasLineTrace&) = delete;

private:
    vbui::Surface& surface_;
    QVector<QLineF>* before_;
};

void Canvas_SetLabelKaku(const QString& caption);
void Canvas_HideWcLabel();
void Canvas_SetWcLabelText(const QString& text);
// Shows a prompt in the prompt line of the current window (CmdIfmText and CmdIfm_Show).
void Canvas_ShowPrompt(const QString& text);

} // namespace qrt95
