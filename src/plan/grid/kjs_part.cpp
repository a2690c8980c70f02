/*
 * Turns a vb::Error from a handler into a message box and a return to the menu, and gives the
 * commands their common drawing and picking calls. pick() and snap() turn the output flags of the
 * canvas routines into a PickedElement or a bool. The draw() and unmark() overloads take such an
 * element back and do nothing when it was not found. No state is kept here between calls.
 */
#include "plan/grid/kjs_part.h"

#include "plan/grid/frm_kjs.h"

#include <cmath>
#include "shared/ui/canvas/canvas_draw.h"
#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/surface.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

void KjsPart::guard(frmKJS& w, const std::function<void()>& f)
{
    try {
        // Only vb::Error is caught; any other exception passes through to the caller.
        f();
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("基準線ファイルを書き込めませんでした。\r") + e.text, vbui::vbExclamation,
                     frmKJS::kCaption);
        w.Return_Menu();
    }
}

void draw(int16_t kind, const qrt95::LineArc& e, int32_t colour)
{
    qrt95::Shape_Draw(e.R > 0 ? int16_t(3) : kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

void draw(const qrt95::PickedElement& p, int32_t colour)
{
    if (p.found())
        draw(p.kind, arcOf(p), colour);
}

void unmark(int16_t kind, const qrt95::LineArc& e)
{
    draw(kind, e, 0);
    draw(kind, e, kKjsYellow);
}

void unmark(const qrt95::PickedElement& p)
{
    if (p.found())
        unmark(p.kind, arcOf(p));
}

qrt95::PickedElement pick(float x, float y)
{
    qrt95::PickedElement p;
    int16_t flag = 0;
    qrt95::LineA_Pick(x, y, p.kind, p.x1, p.y1, p.r, p.x2, p.y2, flag);
    // Without a hit the whole result is reset, so no leftover coordinates reach the caller.
    if (flag != 1)
        p = qrt95::PickedElement{};
    return p;
}

bool snap(float& x, float& y)
{
    int16_t flag = 0;
    qrt95::LineA_Snap(x, y, flag);
    return flag == 1;
}

void ballErase(const qrt95::GridBall& b)
{
    // The radius follows the drawing scale: a ZuScale of 100 gives 180.
    const double r = 1.8 * qrt95::planView().ZuScale;
    if (!std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    qrt95::Canvas_Picture1().Circle(b.x, b.y, r, 0);
    for (int k = 1; k <= 2; ++k)
        if (qrt95::Canvas_WindowOpen(k) && qrt95::Canvas_PicWindow(k))
            qrt95::Canvas_PicWindowSurface(k).Circle(b.x, b.y, r, 0);
    qrt95::Label_Text_Draw(b.x, b.y, b.name, 9, 0);
}

} // namespace plan
