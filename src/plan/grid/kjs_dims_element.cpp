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

using qrt95::PlanPoint;

// ---------------------------------------------------------------- element dimension

QString ElementDimCommand::name() const { return kCmdYosoSnpo; }

QString ElementDimCommand::prompt() const
{
    return step_ == Step::PickPosition ? QStringLiteral(" 寸法線位置を指示 ") : QStringLiteral(" 直線または円弧を指示 ");
}

void ElementDimCommand::clearValues()
{
    step_ = Step::PickElement;
}

// The element stays highlighted between the two clicks, so a redraw in that time has to put the
// mark back.
void ElementDimCommand::redrawn()
{
    if (step_ == Step::PickPosition)
        markPicked();
}

// Two clicks make one dimension. The first picks the element, and a miss leaves the step as it is,
// so the next click tries again. The second gives the position, builds and stores the record and
// returns to the first step.
void ElementDimCommand::YosoSNPO(PlanPoint& p)
{
    if (step_ == Step::PickElement) {
        if (!pickAt(p))
            return;
        qrt95::Marks_Erase();
        step_ = Step::PickPosition;
        return;
    }
    // Moves p in place, so the dimension below is built at the aligned position; without an
    // existing head there the click stays as it was.
    SnpoPoint(p.x, p.y);
    const qrt95::PickedElement e = picked_;
    qrt95::GridDimension d;
    qrt95::Snpo_Make(w, arcOf(e), p.x, p.y, d, kKjsOlive);
    unmark(e);
    store(d);
    restart();
}

// The file order decides: with several heads under the point the first record wins. The head is
// written only on success, so a caller must not use it after false.
bool ElementDimCommand::Catch_Snpo(float x, float y, qrt95::LineArc& head)
{
    qrt95::PlanBusy busy(w);
    for (const qrt95::GridDimension& d :
         qrt95::GridDimensions_Read(qrt95::GridWorkFile_Path(qrt95::GridFileKind::Dimensions))) {
        const bool under = qrt95::Element_Pick_Check({x, y}, d.head.e);
        if (under != 1)
            continue;
        head = d.head.e;
        return true;
    }
    return false;
}

// Which place along the head is taken depends on the click that picked the element, not on this
// one. For a horizontal element picked at (300, 0) and a parallel head at y = 500 clicked at (900,
// 500), the position becomes (300, 500).
void ElementDimCommand::SnpoPoint(float& x, float& y)
{
    qrt95::LineArc k;
    if (Catch_Snpo(x, y, k))
        ElementDim_Align(arcOf(picked_), pickedAt_.x, pickedAt_.y, k, x, y);
}

// ---------------------------------------------------------------- points

QString PointDimCommand::name() const { return kCmdTenkanSnpo; }

QString PointDimCommand::prompt() const
{
    switch (step_) {
    case Step::PickPoint:
        if (!points_.isEmpty())
            return QStringLiteral(" 次の点を指示 ");
        return fresh_ ? QStringLiteral(" 点を指示(円弧上点→先に円弧を指示) ") : QStringLiteral(" 点を指示 ");
    case Step::PickPointOnElement:
        return picked_.kind == 3 ? QStringLiteral(" 円周上の点を指示 ") : QStringLiteral(" 直線上の点を指示 ");
    case Step::PickPosition:
        return QStringLiteral("寸法線位置を指示。");
    }
    return QString();
}

void PointDimCommand::clearValues()
{
    step_ = Step::PickPoint;
    mode_ = 0;
    points_.clear();
}

// Free points have no picked element to mark; in the later steps the mark has to come back after a
// redraw.
void PointDimCommand::redrawn()
{
    if (step_ != Step::PickPoint)
        markPicked();
}

// The number of points is not checked here. With fewer than two, the position click builds nothing
// and restarts the command.
void PointDimCommand::endList() { step_ = Step::PickPosition; }

// The first step takes two kinds of click: one that snaps to a defined point adds a free point,
// any other tries to pick an element and changes to points on it. x and y are references into p,
// so a snap moves the caller's point as well.
void PointDimCommand::TenKanSNPO(PlanPoint& p)
{
    float& x = p.x;
    float& y = p.y;
    switch (step_) {
    case Step::PickPoint:
        if (snap(x, y)) {
            if (points_.size() >= kMaxChain)
                return;   // a full list takes no more
            // Free points are measured along the line through the first two, so no picked element
            // may remain.
            forgetPicked();
            mode_ = 1;
            points_ << qrt95::PlanPointD{x, y};
            // One span needs two points, so the end button is offered from the second one on and
            // moves along with each further point.
            if (points_.size() >= 2)
                qrt95::SijiEndCom_Place(x, y);
            return;
        }
        if (!pickAt(p))
            return;
        qrt95::Marks_Erase();
        // The element kinds 2 (line) and 3 (arc) are also the build modes for points on a line and
        // on an arc.
        mode_ = picked_.kind;
        points_.clear();   // a chain measures along one element or between free points, not both
        step_ = Step::PickPointOnElement;
        return;
    case Step::PickPointOnElement: {
        const qrt95::PickedElement& e = picked_;
        int16_t on = 0;
        // The click must snap to a point, and that point must lie on the picked element. Without a
        // snap, on stays 0 and the click is ignored, while the list so far is kept.
        if (snap(x, y))
            on = qrt95::Element_Pick_Check({x, y}, qrt95::LineArc{e.x1, e.y1, e.r, e.x2, e.y2});
        if (on != 1 || points_.size() >= kMaxChain)
            return;
        points_ << qrt95::PlanPointD{x, y};
        if (points_.size() >= 2)
            qrt95::SijiEndCom_Place(x, y);
        return;
    }
    case Step::PickPosition: {
        const qrt95::PickedElement e = picked_;
        // Fewer than two points would break the precondition of PointDim_Build, so an empty chain
        // stands in and the test on h below skips the storing.
        DimChain c = points_.size() >= 2 ? PointDim_Build(mode_, arcOf(e), points_, x, y) : DimChain{};
        if (c.d.h >= 2) {
            unmark(e);
            storeChain(c);
        }
        restart();
        return;
    }
    }
}

} // namespace plan
