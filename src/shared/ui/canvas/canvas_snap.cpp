#include "shared/ui/canvas/canvas_snap.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/grid/grid_snap.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

namespace qrt95 {

PlanPickState& planPick()
{
    static PlanPickState s;
    return s;
}

void resetPlanPick() { planPick() = PlanPickState{}; }

int PicWindow_Fit(float ax1, float ay1, float ax2, float ay2, float px1, float py1, float px2, float py2)
{
    Canvas_SetWcLabelText(QString());
    Canvas_HideWcLabel();

    CanvasWindow* w1 = Canvas_PicWindow(1);
    CanvasWindow* w2 = Canvas_PicWindow(2);
    const bool v1 = w1 && w1->Visible();
    const bool v2 = w2 && w2->Visible();
    int k = 0;
    if (!v1 && !v2)
        k = 1;
    else if (v1 && !v2)
        k = 2;
    else if (!v1 && v2)
        k = 1;
    CanvasWindow* w = k == 1 ? w1 : (k == 2 ? w2 : nullptr);
    if (!w)
        return 0;

    const double dx = std::fabs(double(ax2) - ax1), dy = std::fabs(double(ay2) - ay1);
    const double pw = std::fabs(double(px2) - px1), ph = std::fabs(double(py2) - py1);
    if (!(dx > 0 && dy > 0 && pw > 0 && ph > 0) || !std::isfinite(dx + dy + pw + ph))
        return 0;
    const double rx = dx > pw ? dx / pw : pw / dx;
    const double ry = dy > ph ? dy / ph : ph / dy;
    const float ritu = float(ry < rx ? ry : rx);
    planView().WinRitu[k] = ritu;

    vbui::Surface& s = w->surface();
    s.Cls();
    w->place(std::min(px1, px2), std::max(py1, py2), pw, ph);
    s.setScaleHeight(-ph / ritu);
    s.setScaleWidth(pw / ritu);
    s.setScaleLeft((double(ax1) + ax2) / 2 - s.ScaleWidth() / 2);
    s.setScaleTop((double(ay1) + ay2) / 2 - s.ScaleHeight() / 2);
    w->setVisible(true);
    return k;
}

void View_ZoomOut()
{
    vbui::Surface& p1 = Canvas_Picture1();
    PlanPickState& c = planPick();
    const double cx = p1.ScaleLeft() + p1.ScaleWidth() / 2;
    const double cy = p1.ScaleTop() + p1.ScaleHeight() / 2;
    const double w = 1.5 * p1.ScaleWidth(), hv = 1.5 * p1.ScaleHeight();
    c.WcX2 = float(cx - w / 2);
    c.WcY2 = float(cy - hv / 2);
    c.WcX3 = float(cx + w / 2);
    c.WcY3 = float(cy + hv / 2);
    PlanView_FromBox(c.WcX2, c.WcY2, c.WcX3, c.WcY3);
    Marks_Erase();
}

void Point_SnapTo(float& x, float& y, float tx, float ty, int16_t& flag)
{
    flag = 0;
    if (!Point_SnapWithin(x, y, tx, ty))
        return;
    flag = 1;
    x = tx;
    y = ty;
    Marker_Blink(x, y);
}

bool Direction_Show(float x, float y)
{
    PlanForm_Shell& c = curPlanForm();
    const float n = planView().ZuScale;
    float fx = 0, fy = 0;
    if (c.SijiR == 0) {
        if (const auto foot = Point_FootOnElement({x, y}, LineArc{c.SijiX1, c.SijiY1, 0, c.SijiX2, c.SijiY2})) {
            fx = foot->x;
            fy = foot->y;
        }
    } else if (c.SijiR > 0) {
        const double a = geom::vecAtn2(double(x) - c.SijiX1, double(y) - c.SijiY1);
        fx = float(c.SijiR * std::cos(a) + c.SijiX1);
        fy = float(c.SijiR * std::sin(a) + c.SijiY1);
    }
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return false;
    auto store = [&] {
        c.SijiIdx1 = fx;
        c.SijiIdy1 = fy;
        c.SijiIdx2 = x;
        c.SijiIdy2 = y;
    };
    if (c.SijiIdx1 == 0 && c.SijiIdy1 == 0) {
        Rubber_Line_Draw(x, y, fx, fy, 15, 3.0 * n);
        store();
    } else if (!(c.SijiIdx2 == x && c.SijiIdy2 == y && c.SijiIdx1 == fx && c.SijiIdy1 == fy)) {
        Rubber_Line_Draw(c.SijiIdx2, c.SijiIdy2, c.SijiIdx1, c.SijiIdy1, 15, 3.0 * n);
        Rubber_Line_Draw(x, y, fx, fy, 15, 3.0 * n);
        store();
    }
    Canvas_ShowPrompt(kDirectionPrompt);
    return true;
}

} // namespace qrt95
