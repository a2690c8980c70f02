// Cut, stretch and intersection delete.
#include "plan/grid/kjs_edit.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_edit_geom.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_grid_files.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

using kjsgeom::samePoint;
using qrt95::LineArc;
using qrt95::PickedElement;
using qrt95::PlanPoint;

namespace {

// The arrow is shown and erased through this one band number, so both sides must use the same.
constexpr int kArrowBand = 60;

bool onElement(double x, double y, const LineArc& e)
{
    return qrt95::Point_OnElement_Check({x, y}, e);
}

bool withinPick(double x, double y, const LineArc& e)
{
    return qrt95::Element_Pick_Check({float(x), float(y)}, e);
}

// Meant for straight elements: on an arc x1, y1 is the centre and not an end, which is why the
// callers look at R first.
bool atAnEnd(double x, double y, const LineArc& e)
{
    return samePoint(x, y, e.x1, e.y1) || samePoint(x, y, e.x2, e.y2);
}

// The point of the arc's circle on the line from its centre through (x, y) nearer to the point;
// onArcOnly asks for the crossing with the segment from the centre (mode 1: on both).
bool radialPoint(const LineArc& arc, float x, float y, bool onArcOnly, double& px, double& py)
{
    // The radial line is built as a straight element (radius 0) from the arc's centre to the
    // point. An error from the intersection counts as no point found, and px, py must not be used
    // after false.
    int16_t n = 0;
    try {
        const auto cross = qrt95::Element_Intersect({x, y}, onArcOnly ? 1 : 0, arc,
                                                    qrt95::LineArc{arc.x1, arc.y1, 0, x, y});
        n = cross.count;
        px = cross.at.x;
        py = cross.at.y;
    } catch (const vb::Error&) {
        return false;
    }
    return n > 0;
}

// The click moved onto the element: the foot on a line's carrier, the radial point on an arc's
// circle; `within` asks for a point on the element itself. The element's highlight goes first.
bool ontoElement(const PickedElement& picked, float x, float y, bool within, double& px, double& py)
{
    const LineArc e = arcOf(picked);
    draw(picked, 0);
    if (!(e.R > 0)) {
        // The foot may lie beyond the ends. On a line from (0, 0) to (100, 0) a click at (150, 20)
        // gives (150, 0): a stretch accepts that as its target, while a cut passes within and has
        // it tested against the element.
        kjsgeom::footOnLine(x, y, e.x1, e.y1, e.x2, e.y2, px, py);
        return !within || withinPick(px, py, e);
    }
    return radialPoint(e, x, y, within, px, py);
}

// Replaces the element in the working grid-line file by its two pieces (the undo copies taken
// first) and draws them; dropDegenerate (the intersection delete) also leaves out empty pieces and
// takes the element's own drawing off.
void Data2Chng(qrt95::PlanCommandForm& w, const PickedElement& e, const LineArc& p1, const LineArc& p2,
               bool dropDegenerate)
{
    // Has to precede GridLines_Split, which changes the working file.
    w.Undo_Backup();
    if (dropDegenerate)
        qrt95::Shape_Draw(e.kind, e.x1, e.y1, e.r, e.x2, e.y2, 0, 0);
    const QVector<GridLine> pieces = GridLines_Split(e.x1, e.y1, e.x2, e.y2, p1.x1, p1.y1, p1.x2, p1.y2, p2.x1,
                                                     p2.y1, p2.x2, p2.y2, dropDegenerate);
    // The pieces are drawn from the returned records, which carry their own radius and kind, so
    // what appears is what the split gave back, without any piece it left out.
    for (const GridLine& p : pieces)
        qrt95::Shape_Draw(qrt95::GridLine_Kind(p), p.e.x1, p.e.y1, p.e.R, p.e.x2, p.e.y2, kKjsYellow, 0);
}

} // namespace

void addEditCommands(qrt95::PlanCommandForm& w)
{
    w.Command_Add<CutCommand>();
    w.Command_Add<StretchCommand>();
    w.Command_Add<IntersectionDeleteCommand>();
}

// ---------------------------------------------------------------- cut

QString CutCommand::name() const { return kCmdSetudan; }

QString CutCommand::prompt() const
{
    return step_ == Step::PickCutter ? QStringLiteral("どの線または点で切るか指示 ")
                                     : QStringLiteral("切断する線を指示して下さい。");
}

void CutCommand::clearValues()
{
    cutter_ = PickedElement{};
    step_ = Step::PickElement;
}

// The first click picks the element to cut, the second says where. cutPoint finds the place and
// Cut_Pieces may still refuse it; in either case the file is untouched, the elements are drawn
// again and the command starts over.
void CutCommand::Setudan(PlanPoint& p)
{
    if (step_ == Step::PickElement) {
        qrt95::Marks_Erase();
        if (pickAt(p))
            step_ = Step::PickCutter;
        return;
    }
    const PickedElement e = picked_;
    double px = 0, py = 0;
    LineArc p1, p2;
    if (!cutPoint(p.x, p.y, px, py) || !Cut_Pieces(arcOf(e), px, py, p1, p2)) {
        draw(e, kKjsYellow);
        draw(cutter_, kKjsYellow);
        restart();
        return;
    }
    // Copies, because snap moves the coordinates it is given, and the cut itself is already worked
    // out from px, py.
    float mx = float(px), my = float(py);
    snap(mx, my);   // its marker only
    draw(e, 0);
    draw(cutter_, 0);
    Data2Chng(w, e, p1, p2, false);
    // The cutter was cleared together with the element, so it gets its colour back once the pieces
    // are drawn.
    draw(cutter_, kKjsYellow);
    restart();
}

// Tries in this order: a defined point, the crossing with another picked element, the click itself
// when it is on the element, and last the nearest place on the element. x and y are references,
// and a snap changes them for the caller too.
bool CutCommand::cutPoint(float& x, float& y, double& px, double& py)
{
    const LineArc e = arcOf(picked_);
    // A snapped point is not tested against the element here; whether it can cut is left to
    // Cut_Pieces.
    if (snap(x, y)) {
        px = x;
        py = y;
        return true;
    }
    cutter_ = pick(x, y);
    const LineArc c = arcOf(cutter_);
    // Without this the element would be crossed with itself. With the cutter emptied, the click
    // counts as a place on the element.
    if (cutter_.found() && kjsgeom::same(c.x1, e.x1) && kjsgeom::same(c.y1, e.y1) && kjsgeom::same(c.x2, e.x2) &&
        kjsgeom::same(c.y2, e.y2) && c.R == e.R)
        cutter_ = PickedElement{};   // the element itself picked again
    if (cutter_.found()) {
        qrt95::Marks_Erase();
        if (kjsgeom::carrierCrossing(e, c, x, y, px, py)) {
            // A line cut at its own end would leave an empty piece: (0, 0) to (100, 0) cut at
            // (100, 0) gives lengths 100 and 0. Arcs skip the test, since their x1, y1 is the
            // centre.
            if (!(e.R > 0) && atAnEnd(px, py, e))
                return false;
            // The crossing is that of the carriers, so it may lie off the element itself; then
            // there is no cut.
            return withinPick(px, py, e);
        }
    }
    if (onElement(x, y, e)) {
        px = x;
        py = y;
        return true;
    }
    return ontoElement(picked_, x, y, true, px, py);
}

// ---------------------------------------------------------------- stretch

QString StretchCommand::name() const { return kCmdSinsyuku; }

QString StretchCommand::prompt() const
{
    if (step_ == Step::PickTarget)
        return QStringLiteral("どこまで伸縮するか、点または線を指示。");
    return fresh_ ? QStringLiteral(" 伸縮する直線と伸縮方向を指示。") : QStringLiteral(" 伸縮する線と伸縮方向を指示。");
}

void StretchCommand::clearValues()
{
    targetLine_ = PickedElement{};
    step_ = Step::PickElement;
}

void StretchCommand::redrawn()
{
    if (step_ != Step::PickTarget)
        return;
    markPicked();
    // Uses the stored click and not the present pointer, because the arrow's direction depends on
    // where the element was picked.
    SinSyukuHoukou(pickedAt_);
}

// False when nothing is picked or no arrow can be worked out; in that case the band is left alone.
bool StretchCommand::SinSyukuHoukou(const PlanPoint& k)
{
    double tx = 0, ty = 0, bx = 0, by = 0;
    const qrt95::PlanViewState& v = qrt95::planView();
    if (!picked_.found() || !Stretch_Arrow(arcOf(picked_), k.x, k.y, v.ZuScale, v.ViewRitu, false, 0, 0, tx, ty, bx, by))
        return false;
    w.Band(kArrowBand).show(qrt95::XorFigure::arrow(tx, ty, bx, by));
    return true;
}

void StretchCommand::SinSyuku(PlanPoint& p)
{
    if (step_ == Step::PickElement) {
        qrt95::Marks_Erase();
        if (!pickAt(p))
            return;
        SinSyukuHoukou(p);
        step_ = Step::PickTarget;
        return;
    }
    const PickedElement e = picked_;
    const bool snapped = snap(p.x, p.y);
    // On an arc x1, y1 is the centre, so a snap to the centre is turned away as well. The step
    // stays, and another target can be clicked.
    if (snapped && samePoint(p.x, p.y, e.x1, e.y1)) {
        // the element's own first point is no target
        w.Erase1CatTen(p.x, p.y, 1);
        return;
    }
    double tx = 0, ty = 0;
    // Without a target the arrow goes, the element is drawn normally again and the command starts
    // over; the working file has not been touched.
    if (!target(p.x, p.y, snapped, tx, ty)) {
        w.Band(kArrowBand).erase();
        draw(e, kKjsYellow);
        restart();
        return;
    }
    w.Band(kArrowBand).erase();
    float mx = float(tx), my = float(ty);
    snap(mx, my);   // its marker only
    draw(e, 0);
    draw(targetLine_, 0);
    w.Undo_Backup();
    const LineArc old = arcOf(e);
    // The click that picked the element is passed along with the target, as it tells in which
    // direction to stretch.
    const LineArc n = Stretch_Element(old, pickedAt_.x, pickedAt_.y, tx, ty);
    draw(e.kind, n, kKjsYellow);
    // The record is found by its old values, so they are kept in old. No new radius is passed: a
    // stretch moves the ends and leaves the radius.
    w.Line1Chng(old.x1, old.y1, old.R, old.x2, old.y2, n.x1, n.y1, n.x2, n.y2);
    if (targetLine_.found()) {
        const LineArc t = arcOf(targetLine_);
        // A target lying on the old element with both its points counts as the element itself. It
        // is not drawn again, since that would put the old length back over a shortened line.
        const bool isItself = onElement(t.x1, t.y1, old) && onElement(t.x2, t.y2, old);
        if (!isItself && (t.R > 0 || (t.x1 != 0 && t.y1 != 0)))
            draw(targetLine_, kKjsYellow);
    }
    restart();
}

// Gives the place to stretch to. Apart from a snapped point on the element, that is the crossing
// with a picked target or else the click carried over to the element's line or circle.
bool StretchCommand::target(float x, float y, bool snapped, double& tx, double& ty)
{
    const LineArc e = arcOf(picked_);
    targetLine_ = PickedElement{};
    if (!snapped) {
        targetLine_ = pick(x, y);
        if (targetLine_.found()) {
            qrt95::Marks_Erase();
            // For a line from (0, 0) to (100, 0), a vertical target at x = 150 gives (150, 0); one
            // at x = 100 meets the line's own end and is refused. Arcs are not held to this.
            if (kjsgeom::carrierCrossing(e, arcOf(targetLine_), x, y, tx, ty))
                return e.R > 0 || !atAnEnd(tx, ty, e);
            draw(targetLine_, kKjsYellow);   // no crossing: the target is dropped
            targetLine_ = PickedElement{};
        }
    } else if (onElement(x, y, e)) {
        tx = x;
        ty = y;
        return true;
    }
    // Passes false for within, because the target of a stretch may lie beyond the present ends.
    return ontoElement(picked_, x, y, false, tx, ty);
}

// ---------------------------------------------------------------- intersection delete

QString IntersectionDeleteCommand::name() const { return kCmdKotenSakujyo; }

QString IntersectionDeleteCommand::prompt() const { return QStringLiteral(" 削除部分を指示して下さい。"); }

// One click does the whole job, so there is no step to keep, and after a refusal the next click
// can follow directly.
void IntersectionDeleteCommand::KotenSakujyo(PlanPoint& p)
{
    const PickedElement e = pick(p.x, p.y);
    if (!e.found())
        return;
    const LineArc a = arcOf(e);
    // Read from the working file on every click, so lines added or changed since the last one
    // count for the crossings.
    const QVector<qrt95::PlanPointD> points = Koten_Points(a, qrt95::GridLines_Read(kjsWorkPath(kLineA)));
    LineArc p1, p2;
    if (!Koten_Pieces(a, p.x, p.y, points, p1, p2)) {
        draw(e, kKjsYellow);
        return;
    }
    w.Undo_Backup();
    // The pieces are what remains on both sides of the clicked part. With crossings at 30 and 70
    // on a line from 0 to 100, a click at 50 leaves 0–30 and 70–100. A click at 10 leaves only
    // 30–100, the empty piece being dropped because of the true.
    Data2Chng(w, e, p1, p2, true);
}

} // namespace plan
