#pragma once
// The first steps of a member drawn along a grid line (作図梁, 作図壁): the grid line picked as the
// reference (red, solid while the direction is awaited, dash-dot after), the member line — the
// reference itself, or its direction turned about a grid point on it (PivotTurn) — the arrow from
// the pointer to its foot, and the first face: a parallel line of the plan lengthened, or the
// member line moved by a typed distance.
#include "shared/model/geom/linearc.h"
#include "shared/ui/plancmd/pivot_turn.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

class PlanCommandForm;

class DrawnReference {
public:
    // Bands: the arrow in arrowSlot, the turn in turnSlot to turnSlot + 2. The reference is drawn
    // in `red`, the first face in exclusive-or `faceColour`.
    DrawnReference(PlanCommandForm& window, int arrowSlot, int turnSlot, int32_t red, int32_t faceColour);

    // Nothing picked (the canvas is not touched).
    void clear();
    // The grid line under p becomes the reference, drawn red; false when there is none.
    bool pick(const PlanPoint& p);

    // What a click for the direction did.
    enum class Direction { Ignored, Turning, Along };
    // A snapped grid point on the reference starts the turn about it; a snapped point off the
    // reference (or an end of a straight one) is not taken; a click that does not snap takes the
    // reference as the member line and goes on as the side click (sideClick).
    Direction direct(const PlanPoint& p);
    // The click giving the side of the first face; `found` is the plan line under it (zero when
    // none). The member line is fixed (turned, in a turn). When `found` is parallel to the reference
    // it becomes the first face (true); otherwise the distance is to be typed (false).
    bool sideClick(const LineArc& found);
    // The first face on a line of the plan: lengthened by 100000 (an arc to 350 degrees).
    void faceOn(const LineArc& found);
    // The first face given at a distance: the turn and the arrow off, the reference dash-dot.
    void setFace(const LineArc& face);

    // The pointer: the arrow to the reference while the direction is awaited, the turn while it
    // turns, the arrow to the first face once it is set.
    void follow(const PlanPoint& p);
    // Right button from the turn or the first face: both taken off, the reference as just picked.
    // False (nothing picked) when the face came without a reference.
    bool backToDirection();
    // The reference back to dash-dot, the arrow and the turn off, nothing picked.
    void drop();
    // The bands and the angle label off (a cancel).
    void end();

    // The calculator opened away from `at`, offering `last` when its value is above 0.
    void openEntry(const PlanPoint& at, const QString& last);

    bool picked() const;
    bool turning() const { return turn_.active(); }
    const LineArc& reference() const { return reference_; }
    const LineArc& memberLine() const { return line_; }
    const LineArc& face() const { return face_; }
    const PivotTurn& turn() const { return turn_; }

private:
    enum class Stage { None, Direction, Turning, Side, Face };
    void look(bool picked) const;

    PlanCommandForm& w_;
    int arrowSlot_;
    int32_t red_, faceColour_;
    Stage stage_ = Stage::None;
    LineArc reference_{}, line_{}, face_{};
    PivotTurn turn_;
};

} // namespace qrt95
