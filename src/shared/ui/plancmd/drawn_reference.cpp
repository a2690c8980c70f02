/*
 * Takes one member from a picked grid line, through its direction, to its first face, and keeps
 * the canvas in step. stage_ records how far this has come and decides which figure follow() moves
 * with the pointer; an all-zero LineArc in reference_ or face_ means none. The reference is
 * painted in copy mode, while the face, the arrow and the turn are exclusive-or figures. The
 * figures therefore come off before the reference is repainted, and a face comes off by being
 * drawn again with the same coordinates and colour.
 */
#include "shared/ui/plancmd/drawn_reference.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr float kFaceLengthen = 100000;

bool isSet(const LineArc& e) { return e.x1 != 0 || e.y1 != 0 || e.x2 != 0 || e.y2 != 0; }

// The foot of p on a line, or the point of an arc's circle towards p.
PlanPoint footOn(const PlanPoint& p, const LineArc& e)
{
    // For an arc, (x1, y1) is the centre: with the centre at (0, 0), R 1000 and the pointer at
    // (3000, 0), the result is (1000, 0), even where the arc itself does not reach.
    if (e.R > 0) {
        const double a = geom::vecAtn2(double(p.x) - e.x1, double(p.y) - e.y1);
        return PlanPoint{float(e.x1 + e.R * std::cos(a)), float(e.y1 + e.R * std::sin(a))};
    }
    PlanPoint f;
    if (const auto foot = Point_FootOnElement(p, LineArc{e.x1, e.y1, 0, e.x2, e.y2}))
        f = *foot;
    return f;
}

} // namespace

DrawnReference::DrawnReference(PlanCommandForm& window, int arrowSlot, int turnSlot, int32_t red, int32_t faceColour)
    : w_(window), arrowSlot_(arrowSlot), red_(red), faceColour_(faceColour), turn_(window, turnSlot)
{
}

void DrawnReference::clear()
{
    stage_ = Stage::None;
    // A drawn face is only forgotten here, not taken off: DrawnSetsCommand::setAdd draws just the
    // second face of a set and counts on the first one still being on the canvas.
    reference_ = line_ = face_ = LineArc{};
}

bool DrawnReference::picked() const { return isSet(reference_); }

void DrawnReference::look(bool picked) const
{
    const LineArc& k = reference_;
    // This pass covers the earlier line; without it the solid red of the pick would show through
    // the gaps of the dash-dot style (3).
    Shape_DrawElement(k, 0);
    Shape_DrawElement(k, red_, picked ? 0 : 3);
    // The released line is drawn back under the names it runs through.
    if (!picked)
        if (PlanDocument* d = w_.Document())
            d->namesDraw();
}

bool DrawnReference::pick(const PlanPoint& p)
{
    int16_t kind = 0, found = 0;
    LineArc k;
    LineA_Pick(p.x, p.y, kind, k.x1, k.y1, k.R, k.x2, k.y2, found);
    if (found == 0)
        return false;
    reference_ = line_ = k;
    face_ = LineArc{};
    look(true);
    stage_ = Stage::Direction;
    WariCom_Hide();
    return true;
}

DrawnReference::Direction DrawnReference::direct(const PlanPoint& p)
{
    float sx = p.x, sy = p.y;
    int16_t snapped = 0;
    LineA_Snap(sx, sy, snapped);
    Marks_Erase();
    line_ = reference_;
    if (snapped == 0)
        return Direction::Along;
    const bool on = Point_OnElement_Check({sx, sy}, reference_);
    if (on == 0)
        return Direction::Ignored;
    w_.Band(arrowSlot_).erase();
    // The reference redrawn before the turn's figures go over it: copy-mode drawing across an
    // exclusive-or figure would leave a trace when the figure is taken off.
    look(false);
    if (!turn_.begin(reference_, sx, sy)) {
        look(true);
        return Direction::Ignored;
    }
    stage_ = Stage::Turning;
    WariCom_Hide();
    return Direction::Turning;
}

bool DrawnReference::sideClick(const LineArc& found)
{
    // Read while the turn is still active: it is ended below or in setFace, and memberLine() must
    // still give the turned line for the distance.
    line_ = turn_.active() ? turn_.direction() : reference_;
    w_.Band(arrowSlot_).erase();
    int16_t parallel = 0;
    if (isSet(found))
        parallel = Element_Parallel_Check(found, reference_);
    if (parallel != 0) {
        turn_.end();
        look(false);
        faceOn(found);
        return true;
    }
    // The turned line stays on the plan until the distance gives the face.
    if (w_.LabelKaku)
        setShown(*w_.LabelKaku, false);
    // In this stage follow() draws nothing, so no arrow moves while the distance is being typed.
    stage_ = Stage::Side;
    return false;
}

void DrawnReference::faceOn(const LineArc& found)
{
    LineArc e;
    if (const auto extended = Element_Extend(found, kFaceLengthen))
        e = *extended;
    face_ = e;
    Rubber_DrawElement(face_, faceColour_);
    stage_ = Stage::Face;
}

void DrawnReference::setFace(const LineArc& face)
{
    turn_.end();
    w_.Band(arrowSlot_).erase();
    if (picked())
        look(false);
    face_ = face;
    Rubber_DrawElement(face_, faceColour_);
    stage_ = Stage::Face;
}

void DrawnReference::follow(const PlanPoint& p)
{
    if (stage_ == Stage::Turning) {
        turn_.follow(p);
        return;
    }
    const LineArc* on = stage_ == Stage::Direction ? &reference_ : stage_ == Stage::Face ? &face_ : nullptr;
    if (!on)
        return;
    const PlanPoint t = footOn(p, *on);
    w_.Band(arrowSlot_).show(XorFigure::arrow(p.x, p.y, t.x, t.y));
}

bool DrawnReference::backToDirection()
{
    w_.Band(arrowSlot_).erase();
    turn_.end();
    // Coming back from a turn, face_ is still zero because pick() cleared it, and drawing is
    // skipped; a set face is drawn a second time, which removes it.
    if (isSet(face_))
        Rubber_DrawElement(face_, faceColour_);
    face_ = LineArc{};
    if (!picked()) {
        clear();
        return false;
    }
    look(true);
    line_ = reference_;
    stage_ = Stage::Direction;
    return true;
}

void DrawnReference::drop()
{
    end();
    if (picked())
        look(false);
    clear();
}

void DrawnReference::end()
{
    w_.Band(arrowSlot_).erase();
    turn_.end();
}

void DrawnReference::openEntry(const PlanPoint& at, const QString& last)
{
    w_.Calc_Open(at.x, at.y);
    // An empty or zero last value leaves the entry as Calc_Open set it up.
    if (qrt95::Entry_Number(last) > 0)
        w_.CalcDspCombo->setText(last);
    WariCom_Hide();
}

} // namespace qrt95
