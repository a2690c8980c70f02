// Move, copy and rotation of the selection, and the mirror copy of selected grid elements.
#include "plan/grid/kjs_select.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_grid_files.h"
#include "plan/grid/kjs_part.h"
#include "shared/model/grid/grid_files.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_draw.h"

#include <cmath>

namespace plan {

namespace {

// Separate slots let the rotation's reference and its guide arc be shown together and erased one
// by one.
constexpr int kMoveBand = 71;
constexpr int kRefBand = 72;
constexpr int kGuideBand = 73;

} // namespace

// The common path of all four moves and copies: reads the working files, lets Transform_Apply
// change them in memory, draws each pair of old and new shapes, and writes the result.
void SelectionCommand::transform(const KjsTransform& t)
{
    const bool copy = copies();
    // A copy leaves the original in yellow, or in red after a rotation.
    const int32_t copyColour = rotates() ? kKjsRed : kKjsYellow;
    qrt95::PlanBusy busy(kjs_);
    GridWork g = GridWork_Read();
    const TransformPairs p = Transform_Apply(g, t, copy);
    for (const auto& [old, now] : p.lines) {
        // The old shape is drawn before its new one, so where the two overlap the new one stays on
        // top.
        draw(old.kind, old.e, copy ? copyColour : 0);
        // Straight records of kind 1 are drawn in red, all others in yellow.
        draw(now.kind, now.e, now.kind == 1 && !(now.e.R > 0) ? kKjsRed : kKjsYellow);
    }
    for (const auto& [old, now] : p.dims) {
        drawDim(old, copy ? kKjsOlive : 0);
        drawDim(now, kKjsOlive);
    }
    for (const auto& [old, now] : p.balls) {
        if (copy)
            qrt95::Ball_Draw(old.x, old.y, old.name, kKjsYellow);
        else
            ballErase(old);
        qrt95::Ball_Draw(now.x, now.y, now.name, kKjsYellow);
    }
    rewrite(g);
}

// Builds the same shift as HeikoCopy; whether the original stays is decided by copies() inside
// transform, not by the function called. The rotation pair works alike.
void SelectionCommand::HeikoIdo(float mvx, float mvy) { transform(KjsTransform{false, mvx, mvy, 0, 0, 0}); }

void SelectionCommand::HeikoCopy(float mvx, float mvy) { transform(KjsTransform{false, mvx, mvy, 0, 0, 0}); }

void SelectionCommand::Kaiten_Ido(double sweep) { transform(KjsTransform{true, 0, 0, centre_.x, centre_.y, sweep}); }

void SelectionCommand::Kaiten_Copy(double sweep) { transform(KjsTransform{true, 0, 0, centre_.x, centre_.y, sweep}); }

void SelectionCommand::moveEnd(qrt95::PlanPoint& p)
{
    // The result is ignored, so a free point will do. The shift is the click minus the base point:
    // from (1000, 500) to (4000, 500) gives (3000, 0).
    snap(p.x, p.y);
    kjs_.Band(kMoveBand).erase();
    if (copies())
        HeikoCopy(p.x - base_.x, p.y - base_.y);
    else
        HeikoIdo(p.x - base_.x, p.y - base_.y);
    reset();
}

void SelectionCommand::Kaiten_Guide(const qrt95::PlanPoint& p)
{
    // The radius merely lets the arc follow the pointer; the sweep depends on direction alone.
    const double radius = std::hypot(p.x - centre_.x, p.y - centre_.y);
    const double sweep = Rotation_Angle(startAngle_, kjsgeom::dirTo(centre_.x, centre_.y, p.x, p.y));
    kjs_.Band(kGuideBand).show(qrt95::XorFigure::arc(centre_.x, centre_.y, radius, startAngle_, sweep));
}

void SelectionCommand::rotationEnd(qrt95::PlanPoint& p)
{
    snap(p.x, p.y);
    // Worked out again instead of taken from the guide, because snapping may have moved the point.
    // It must precede reset(), as must the transform, which reads centre_.
    const double sweep = Rotation_Angle(startAngle_, kjsgeom::dirTo(centre_.x, centre_.y, p.x, p.y));
    if (copies())
        Kaiten_Copy(sweep);
    else
        Kaiten_Ido(sweep);
    kjs_.Band(kGuideBand).erase();
    kjs_.Band(kRefBand).erase();
    qrt95::Marks_Erase();
    reset();
}

void SelectionCommand::mirrorLine(const qrt95::PlanPoint& p)
{
    const qrt95::PickedElement base = pick(p.x, p.y);
    // Only a straight element of kind 2 can be the axis. Any other click returns with the state
    // kept, so the user can pick again.
    if (base.kind != 2)
        return;
    {
        qrt95::PlanBusy busy(kjs_);
        qrt95::Marks_Erase();
        QVector<qrt95::GridLine> lines = qrt95::GridLines_Read(kjsWorkPath(kLineA));
        QVector<qrt95::GridLine> result;
        // When this yields nothing, no file is touched, but the command still starts over.
        if (Taisyo_Copy(lines, base.x1, base.y1, base.x2, base.y2, result)) {
            for (qrt95::GridLine& r : lines) {
                // The marks are cleared only after Taisyo_Copy has been given the lines with them.
                r.flag = 0;
                draw(r.kind, r.e, kKjsYellow);
            }
            // the undo copies: the grid lines as they were, unmarked; dimensions and balls as they are
            kjs_.Undo_BackupFile(kjsWorkPath(kLineA), [&](const QString& b) { GridLines_Write(b, lines); });
            kjs_.Undo_BackupFile(kjsWorkPath(kSnpoA));
            kjs_.Undo_BackupFile(kjsWorkPath(kBallA));
            GridLines_Write(kjsWorkPath(kLineA), result);
            for (const qrt95::GridLine& r : result)
                draw(r.kind, r.e, kKjsYellow);
        }
    }
    reset();
    // Set after reset(), so that the reset cannot overwrite it.
    mirrored_ = byBox_;
}

} // namespace plan
