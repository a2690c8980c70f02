// Chains across parallel lines or concentric arcs, and angle dimensions.
#include "plan/grid/kjs_dims.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"

namespace plan {

namespace {

const QString kAngleFirst = QStringLiteral(" 直線１を指示 ");

bool sameElement(const qrt95::LineArc& a, const qrt95::LineArc& b)
{
    using kjsgeom::same;
    return same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.R, b.R) && same(a.x2, b.x2) && same(a.y2, b.y2);
}

} // namespace

void KjsDims::SenKanSNPO(float& x, float& y)
{
    if (w.CmdStep == 0) {
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        qrt95::Marks_Erase();
        const qrt95::LineArc e = arcOf(p);
        if (SnpoSen.isEmpty()) {
            w.Cmd.Yoso1 = p;
        } else {
            for (const qrt95::LineArc& l : SnpoSen)
                if (sameElement(l, e))
                    return;   // picked already
            const bool straight = w.Cmd.Yoso1.kind == 2;
            bool fits = straight ? p.kind == 2 : p.kind == 3;
            for (const qrt95::LineArc& l : SnpoSen)
                fits = fits && (straight ? LineDim_Parallel(l, e) : LineDim_Concentric(l, e));
            if (!fits || SnpoSen.size() >= kMaxChain) {
                unmark(p);
                return;
            }
        }
        w.Prompt_Show(w.Cmd.Yoso1.kind == 2 ? QStringLiteral(" 次の平行直線を指示 ")
                                            : QStringLiteral(" 次の同心円を指示 "));
        SnpoSen << e;
        if (SnpoSen.size() >= 2)
            qrt95::SijiEndCom_Place(x, y);
        return;
    }
    if (w.CmdStep != 2)
        return;
    QVector<qrt95::LineArc> picked = SnpoSen;
    DimChain c = picked.size() >= 2 ? LineDim_Build(w.Cmd.Yoso1.kind == 3, picked, x, y) : DimChain{};
    if (c.d.h >= 2) {
        for (const qrt95::LineArc& l : SnpoSen)
            unmark(l.R > 0 ? 3 : 2, l);
        storeChain(c);
    }
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    clear();
    w.CmdStep = 0;
    w.Prompt_Show(QStringLiteral(" 点・直線または円弧を指示 "));
}

void KjsDims::KakudoSNPO(float& x, float& y)
{
    if (w.CmdStep == 0 || w.CmdStep == 1) {
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        if (p.kind != 2) {
            draw(p, kKjsYellow);
            return;
        }
        if (w.CmdStep == 0) {
            w.Cmd.TenX1 = x;
            w.Cmd.TenY1 = y;
            w.Cmd.Yoso1 = p;
            w.Prompt_Show(QStringLiteral(" 直線２を指示 "));
            w.CmdStep = 1;
            return;
        }
        if (AngleDim_Parallel(arcOf(w.Cmd.Yoso1), arcOf(p))) {
            draw(p, kKjsYellow);
            return;
        }
        w.Cmd.TenX2 = x;
        w.Cmd.TenY2 = y;
        w.Cmd.Yoso2 = p;
        w.Prompt_Show(QStringLiteral(" 寸法線位置を指示 "));
        w.CmdStep = 2;
        return;
    }
    if (w.CmdStep != 2)
        return;
    qrt95::GridDimension d;
    if (!AngleDim_Build(arcOf(w.Cmd.Yoso1), w.Cmd.TenX1, w.Cmd.TenY1, arcOf(w.Cmd.Yoso2), w.Cmd.TenX2, w.Cmd.TenY2,
                        x, y, d))
        return;   // no crossing, or the click on it
    unmark(w.Cmd.Yoso1);
    unmark(w.Cmd.Yoso2);
    store(d);
    w.Cmd.Yoso1 = w.Cmd.Yoso2 = qrt95::PickedElement{};
    w.Cmd.TenX1 = w.Cmd.TenY1 = w.Cmd.TenX2 = w.Cmd.TenY2 = 0;
    w.CmdStep = 0;
    w.Prompt_Show(kAngleFirst);
}

} // namespace plan
