// The dimension commands' registration and their common end: texts placed, drawn, appended.
#include "plan/grid/kjs_dims.h"

#include "plan/grid/frm_kjs.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/snpo_make.h"

namespace plan {

namespace {

const QString kYoso = QStringLiteral("要素寸法");
const QString kTenkan = QStringLiteral("点間寸法");
const QString kSenkan = QStringLiteral("線間寸法");
const QString kKakudo = QStringLiteral("角度寸法");

} // namespace

void KjsDims::registerCommands()
{
    struct Item {
        const QString* name;
        const char* prompt;
        void (KjsDims::*click)(float&, float&);
    };
    const Item items[] = {{&kYoso, " 直線または円弧を指示 ", &KjsDims::YosoSNPO},
                          {&kTenkan, " 点を指示(円弧上点→先に円弧を指示) ", &KjsDims::TenKanSNPO},
                          {&kSenkan, " 直線または円弧を指示 ", &KjsDims::SenKanSNPO},
                          {&kKakudo, " 直線１を指示 ", &KjsDims::KakudoSNPO}};
    for (const Item& it : items) {
        qrt95::PlanCommandHooks c;
        c.name = *it.name;
        c.firstPrompt = QString::fromUtf8(it.prompt);
        auto click = it.click;
        c.onClick = [this, click](float& x, float& y) { (this->*click)(x, y); };
        c.onStart = [this] { clear(); };
        if (*it.name == kTenkan || *it.name == kSenkan)
            c.onEndList = [this] { endList(); };
        add(c);
    }
}

void KjsDims::clear()
{
    PointMode = 0;
    SnpoTen.clear();
    SnpoSen.clear();
}

void KjsDims::afterView()
{
    if (w.CmdStep < 1)
        return;
    if (active(kYoso) || active(kTenkan))
        draw(w.Cmd.Yoso1, kKjsLightGrey);
    if (active(kKakudo)) {
        draw(w.Cmd.Yoso1, kKjsLightGrey);
        if (w.CmdStep == 2)
            draw(w.Cmd.Yoso2, kKjsLightGrey);
    }
}

void KjsDims::endList()
{
    w.Prompt_Show(QStringLiteral("寸法線位置を指示。"));
    w.CmdStep = 2;
}

void KjsDims::store(qrt95::GridDimension& d)
{
    d.head.flag = 0;
    qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, kKjsOlive);   // also writes the texts as shown
    w.Undo_Backup();
    w.SnpoMemory(d);
}

void KjsDims::storeChain(DimChain& c)
{
    qrt95::GridDimension& d = c.d;
    qrt95::LineArc& h = d.head.e;
    for (int i = 0; i < c.texts.size(); ++i) {
        const DimSpanText& t = c.texts[i];
        qrt95::GridDimPoint& p = d.pts[i];
        if (t.useHead) {
            const float px = t.headStartAsClick ? h.x1 : t.px, py = t.headStartAsClick ? h.y1 : t.py;
            qrt95::SnpoText_Locate(p.snp, h.x1, h.y1, h.x2, h.y2, t.mx, t.my, px, py, t.fx, t.fy, p.mj_k, p.mjx,
                                   p.mjy);
        } else {
            float ax = t.ax, ay = t.ay, bx = t.bx, by = t.by;
            qrt95::SnpoText_Locate(p.snp, ax, ay, bx, by, t.mx, t.my, t.px, t.py, t.fx, t.fy, p.mj_k, p.mjx, p.mjy);
        }
    }
    qrt95::Marks_Erase();
    store(d);
}

} // namespace plan
