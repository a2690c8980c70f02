// Cut, stretch and intersection delete.
#include "plan/grid/kjs_edit.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_edit_geom.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_grid_files.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

using kjsgeom::samePoint;
using qrt95::LineArc;
using qrt95::PickedElement;

namespace {

const QString kSetudan = QStringLiteral("切断");
const QString kSinsyuku = QStringLiteral("伸縮");
const QString kKoten = QStringLiteral("交点削除");
constexpr int kArrowBand = 60;

bool onElement(double x, double y, const LineArc& e)
{
    int16_t f = 0;
    qrt95::Point_OnElement_Check(x, y, e.x1, e.y1, e.R, e.x2, e.y2, f);
    return f == 1;
}

bool withinPick(double x, double y, const LineArc& e)
{
    int16_t f = 0;
    qrt95::Element_Pick_Check(float(x), float(y), e.x1, e.y1, e.R, e.x2, e.y2, f);
    return f == 1;
}

bool atAnEnd(double x, double y, const LineArc& e)
{
    return samePoint(x, y, e.x1, e.y1) || samePoint(x, y, e.x2, e.y2);
}

// The point of the arc's circle on the line from its centre through (x, y) nearer to the point;
// onArcOnly asks for the crossing with the segment from the centre (mode 1: on both).
bool radialPoint(const LineArc& arc, float x, float y, bool onArcOnly, double& px, double& py)
{
    int16_t n = 0;
    try {
        qrt95::Element_Intersect(x, y, onArcOnly ? 1 : 0, n, px, py, arc.x1, arc.y1, arc.R, arc.x2, arc.y2, arc.x1,
                                 arc.y1, 0, x, y);
    } catch (const vb::Error&) {
        return false;
    }
    return n > 0;
}

} // namespace

void KjsEdit::registerCommands()
{
    struct Item {
        const QString* name;
        const char* prompt;
        void (KjsEdit::*click)(float&, float&);
    };
    const Item items[] = {{&kSetudan, "切断する線を指示して下さい。", &KjsEdit::Setudan},
                          {&kSinsyuku, " 伸縮する直線と伸縮方向を指示。", &KjsEdit::SinSyuku},
                          {&kKoten, " 削除部分を指示して下さい。", &KjsEdit::KotenSakujyo}};
    for (const Item& it : items) {
        qrt95::PlanCommandHooks c;
        c.name = *it.name;
        c.firstPrompt = QString::fromUtf8(it.prompt);
        auto click = it.click;
        c.onClick = [this, click](float& x, float& y) { (this->*click)(x, y); };
        c.onStart = [this] { clear(); };
        add(c);
    }
}

void KjsEdit::clear() { Cutter = PickedElement{}; }

void KjsEdit::afterView()
{
    if (!active(kSinsyuku) || w.CmdStep < 1)
        return;
    draw(w.Cmd.Yoso1, kKjsLightGrey);
    SinSyukuHoukou(w.Cmd.TenX1, w.Cmd.TenY1, w.Cmd.Yoso1);
}

// ---------------------------------------------------------------- cut

void KjsEdit::Setudan(float& x, float& y)
{
    if (w.CmdStep == 0) {
        qrt95::Marks_Erase();
        const PickedElement p = pick(x, y);
        if (!p.found())
            return;
        w.Cmd.Yoso1 = p;
        w.Prompt_Show(QStringLiteral("どの線または点で切るか指示 "));
        w.CmdStep = 1;
        return;
    }
    if (w.CmdStep != 1)
        return;
    const PickedElement e = w.Cmd.Yoso1;
    double px = 0, py = 0;
    LineArc p1, p2;
    if (!cutPoint(x, y, px, py) || !Cut_Pieces(arcOf(e), px, py, p1, p2)) {
        draw(e, kKjsYellow);
        draw(Cutter, kKjsYellow);
        resetCut();
        return;
    }
    float mx = float(px), my = float(py);
    snap(mx, my);   // its marker only
    draw(e, 0);
    draw(Cutter, 0);
    w.Data2Chng(e.x1, e.y1, e.x2, e.y2, p1.x1, p1.y1, p1.x2, p1.y2, p2.x1, p2.y1, p2.x2, p2.y2);
    draw(Cutter, kKjsYellow);
    resetCut();
}

bool KjsEdit::cutPoint(float& x, float& y, double& px, double& py)
{
    const LineArc e = arcOf(w.Cmd.Yoso1);
    if (snap(x, y)) {
        px = x;
        py = y;
        return true;
    }
    Cutter = pick(x, y);
    const LineArc c = arcOf(Cutter);
    if (Cutter.found() && kjsgeom::same(c.x1, e.x1) && kjsgeom::same(c.y1, e.y1) && kjsgeom::same(c.x2, e.x2) &&
        kjsgeom::same(c.y2, e.y2) && c.R == e.R)
        Cutter = PickedElement{};   // the element itself picked again
    if (Cutter.found()) {
        qrt95::Marks_Erase();
        if (kjsgeom::carrierCrossing(e, c, x, y, px, py)) {
            if (!(e.R > 0) && atAnEnd(px, py, e))
                return false;
            return withinPick(px, py, e);
        }
    }
    if (onElement(x, y, e)) {
        px = x;
        py = y;
        return true;
    }
    draw(w.Cmd.Yoso1, 0);
    if (!(e.R > 0)) {
        kjsgeom::footOnLine(x, y, e.x1, e.y1, e.x2, e.y2, px, py);
        return withinPick(px, py, e);
    }
    return radialPoint(e, x, y, true, px, py);
}

void KjsEdit::resetCut()
{
    w.Cmd.Yoso1 = PickedElement{};
    Cutter = PickedElement{};
    w.CmdStep = 0;
    w.Prompt_Show(QStringLiteral("切断する線を指示して下さい。"));
}

// ---------------------------------------------------------------- stretch

bool KjsEdit::SinSyukuHoukou(float kx, float ky, const PickedElement& e)
{
    double tx = 0, ty = 0, bx = 0, by = 0;
    const qrt95::PlanViewState& v = qrt95::planView();
    if (!e.found() || !Stretch_Arrow(arcOf(e), kx, ky, v.ZuScale, v.ViewRitu, false, 0, 0, tx, ty, bx, by))
        return false;
    w.Band(kArrowBand).show(qrt95::XorFigure::arrow(tx, ty, bx, by));
    return true;
}

void KjsEdit::SinSyuku(float& x, float& y)
{
    if (w.CmdStep == 0) {
        qrt95::Marks_Erase();
        const PickedElement p = pick(x, y);
        w.Cmd.TenX1 = x;
        w.Cmd.TenY1 = y;
        if (!p.found())
            return;
        w.Cmd.Yoso1 = p;
        SinSyukuHoukou(x, y, p);
        w.Prompt_Show(QStringLiteral("どこまで伸縮するか、点または線を指示。"));
        w.CmdStep = 1;
        return;
    }
    if (w.CmdStep != 1)
        return;
    const PickedElement e = w.Cmd.Yoso1;
    const bool snapped = snap(x, y);
    if (snapped && samePoint(x, y, e.x1, e.y1)) {
        // the element's own first point is no target
        w.Erase1CatTen(x, y, 1);
        return;
    }
    w.Cmd.TenX2 = x;
    w.Cmd.TenY2 = y;
    double tx = 0, ty = 0;
    if (!stretchTarget(x, y, snapped, tx, ty)) {
        w.Band(kArrowBand).erase();
        draw(e, kKjsYellow);
        resetStretch();
        return;
    }
    w.Band(kArrowBand).erase();
    float mx = float(tx), my = float(ty);
    snap(mx, my);   // its marker only
    draw(e, 0);
    draw(Cutter, 0);
    w.Undo_Backup();
    const LineArc old = arcOf(e);
    const LineArc n = Stretch_Element(old, w.Cmd.TenX1, w.Cmd.TenY1, tx, ty);
    draw(e.kind, n, kKjsYellow);
    w.Line1Chng(old.x1, old.y1, old.R, old.x2, old.y2, n.x1, n.y1, n.x2, n.y2);
    if (Cutter.found()) {
        const LineArc t = arcOf(Cutter);
        const bool isItself = onElement(t.x1, t.y1, old) && onElement(t.x2, t.y2, old);
        if (!isItself && (t.R > 0 || (t.x1 != 0 && t.y1 != 0)))
            draw(Cutter, kKjsYellow);
    }
    resetStretch();
}

bool KjsEdit::stretchTarget(float x, float y, bool snapped, double& tx, double& ty)
{
    const LineArc e = arcOf(w.Cmd.Yoso1);
    Cutter = PickedElement{};
    if (!snapped) {
        Cutter = pick(x, y);
        if (Cutter.found()) {
            qrt95::Marks_Erase();
            if (kjsgeom::carrierCrossing(e, arcOf(Cutter), x, y, tx, ty))
                return e.R > 0 || !atAnEnd(tx, ty, e);
            draw(Cutter, kKjsYellow);   // no crossing: the target is dropped
            Cutter = PickedElement{};
        }
    } else if (onElement(x, y, e)) {
        tx = x;
        ty = y;
        return true;
    }
    draw(w.Cmd.Yoso1, 0);
    if (!(e.R > 0)) {
        kjsgeom::footOnLine(x, y, e.x1, e.y1, e.x2, e.y2, tx, ty);
        return true;
    }
    return radialPoint(e, x, y, false, tx, ty);
}

void KjsEdit::resetStretch()
{
    w.Cmd.Yoso1 = PickedElement{};
    Cutter = PickedElement{};
    w.Cmd.TenX1 = w.Cmd.TenY1 = w.Cmd.TenX2 = w.Cmd.TenY2 = 0;
    w.CmdStep = 0;
    w.Prompt_Show(QStringLiteral(" 伸縮する線と伸縮方向を指示。"));
}

// ---------------------------------------------------------------- intersection delete

void KjsEdit::KotenSakujyo(float& x, float& y)
{
    auto forget = [this] {
        w.Cmd.SijiKind = 0;
        w.SijiX1 = w.SijiY1 = w.SijiR = w.SijiX2 = w.SijiY2 = 0;
        w.Cmd.Yoso1 = PickedElement{};
        w.Cmd.TenX1 = w.Cmd.TenY1 = 0;
    };
    forget();
    const PickedElement p = pick(x, y);
    if (!p.found())
        return;
    w.Cmd.SijiKind = p.kind;
    w.SijiX1 = p.x1;
    w.SijiY1 = p.y1;
    w.SijiR = p.r;
    w.SijiX2 = p.x2;
    w.SijiY2 = p.y2;
    w.Cmd.Yoso1 = p;
    w.Cmd.TenX1 = x;
    w.Cmd.TenY1 = y;
    const LineArc e = arcOf(p);
    const QVector<QPointF> points = Koten_Points(e, qrt95::GridLines_Read(kjsWorkPath(kLineA)));
    LineArc p1, p2;
    if (!Koten_Pieces(e, x, y, points, p1, p2)) {
        draw(p, kKjsYellow);
        forget();
        return;
    }
    w.Undo_Backup();
    w.Data2Chng(e.x1, e.y1, e.x2, e.y2, p1.x1, p1.y1, p1.x2, p1.y2, p2.x1, p2.y1, p2.x2, p2.y2);
    forget();
}

} // namespace plan
