// Element dimensions and chains between points.
#include "plan/grid/kjs_dims.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/grid/grid_files.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/snpo_make.h"

namespace plan {

namespace {

const QString kYosoPrompt = QStringLiteral(" 直線または円弧を指示 ");

} // namespace

void KjsDims::YosoSNPO(float& x, float& y)
{
    if (w.CmdStep == 0) {
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        qrt95::Marks_Erase();
        w.Cmd.Yoso1 = p;
        w.Cmd.TenX1 = x;
        w.Cmd.TenY1 = y;
        w.Prompt_Show(QStringLiteral(" 寸法線位置を指示 "));
        w.CmdStep = 1;
        return;
    }
    if (w.CmdStep != 1)
        return;
    SnpoPoint(x, y);
    const qrt95::PickedElement e = w.Cmd.Yoso1;
    qrt95::GridDimension d;
    qrt95::Snpo_Make(w, arcOf(e), x, y, d, kKjsOlive);
    unmark(e);
    store(d);
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    w.CmdStep = 0;
    w.Prompt_Show(kYosoPrompt);
}

void KjsDims::SnpoPoint(float& x, float& y)
{
    qrt95::PlanBusy busy(w);
    for (const qrt95::GridDimension& d :
         qrt95::GridDimensions_Read(qrt95::GridWorkFile_Path(qrt95::GridFileKind::Dimensions))) {
        const qrt95::LineArc& k = d.head.e;
        int16_t under = 0;
        qrt95::Element_Pick_Check(x, y, k.x1, k.y1, k.R, k.x2, k.y2, under);
        if (under != 1)
            continue;
        ElementDim_Align(arcOf(w.Cmd.Yoso1), w.Cmd.TenX1, w.Cmd.TenY1, k, x, y);
        return;
    }
}

void KjsDims::TenKanSNPO(float& x, float& y)
{
    if (w.CmdStep == 0) {
        if (snap(x, y)) {
            if (SnpoTen.size() >= kMaxChain)
                return;   // a full list takes no more
            w.Cmd.Yoso1 = qrt95::PickedElement{};
            PointMode = 1;
            SnpoTen << QPointF(x, y);
            if (SnpoTen.size() >= 2)
                qrt95::SijiEndCom_Place(x, y);
            w.Prompt_Show(QStringLiteral(" 次の点を指示 "));
            return;
        }
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        qrt95::Marks_Erase();
        w.Cmd.TenX1 = x;
        w.Cmd.TenY1 = y;
        w.Cmd.Yoso1 = p;
        PointMode = p.kind;
        SnpoTen.clear();   // a chain measures along one element or between free points, not both
        w.Prompt_Show(p.kind == 3 ? QStringLiteral(" 円周上の点を指示 ") : QStringLiteral(" 直線上の点を指示 "));
        w.CmdStep = 1;
        return;
    }
    if (w.CmdStep == 1) {
        const qrt95::PickedElement& e = w.Cmd.Yoso1;
        int16_t on = 0;
        if (snap(x, y))
            qrt95::Element_Pick_Check(x, y, e.x1, e.y1, e.r, e.x2, e.y2, on);
        if (on != 1 || SnpoTen.size() >= kMaxChain)
            return;
        SnpoTen << QPointF(x, y);
        if (SnpoTen.size() >= 2)
            qrt95::SijiEndCom_Place(x, y);
        return;
    }
    if (w.CmdStep != 2)
        return;
    const qrt95::PickedElement e = w.Cmd.Yoso1;
    DimChain c = SnpoTen.size() >= 2 ? PointDim_Build(PointMode, arcOf(e), SnpoTen, x, y) : DimChain{};
    if (c.d.h >= 2) {
        unmark(e);
        storeChain(c);
    }
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    clear();
    w.CmdStep = 0;
    w.Prompt_Show(QStringLiteral(" 点を指示 "));
}

} // namespace plan
