// Chains across parallel lines or concentric arcs, and angle dimensions.
#include "plan/grid/kjs_dims.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"

namespace plan {

using qrt95::PlanPoint;

namespace {

// The ends are compared in their stored order, so a line with its two ends exchanged does not
// count as the same element.
bool sameElement(const qrt95::LineArc& a, const qrt95::LineArc& b)
{
    using kjsgeom::same;
    return same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.R, b.R) && same(a.x2, b.x2) && same(a.y2, b.y2);
}

} // namespace

// ---------------------------------------------------------------- across lines

QString LineDimCommand::name() const { return kCmdSenkanSnpo; }

QString LineDimCommand::prompt() const
{
    if (step_ == Step::PickPosition)
        return QStringLiteral("寸法線位置を指示。");
    if (!lines_.isEmpty())
        return picked_.kind == 2 ? QStringLiteral(" 次の平行直線を指示 ") : QStringLiteral(" 次の同心円を指示 ");
    return fresh_ ? QStringLiteral(" 直線または円弧を指示 ") : QStringLiteral(" 点・直線または円弧を指示 ");
}

void LineDimCommand::clearValues()
{
    step_ = Step::PickLine;
    lines_.clear();
}

void LineDimCommand::endList() { step_ = Step::PickPosition; }

// Needs the first element in picked_, whose kind decides between parallel and concentric. The new
// element is tested against each one in the chain, because a tolerance of 1° does not carry over:
// with lines at 0° and 0.8°, one at 1.6° fits the second but not the first and is refused.
bool LineDimCommand::fits(const qrt95::PickedElement& p) const
{
    const qrt95::LineArc e = arcOf(p);
    const bool straight = picked_.kind == 2;
    bool fits = straight ? p.kind == 2 : p.kind == 3;
    for (const qrt95::LineArc& l : lines_)
        fits = fits && (straight ? LineDim_Parallel(l, e) : LineDim_Concentric(l, e));
    return fits && lines_.size() < kMaxChain;
}

void LineDimCommand::SenKanSNPO(PlanPoint& p)
{
    if (step_ == Step::PickLine) {
        const qrt95::PickedElement picked = pick(p.x, p.y);
        if (!picked.found())
            return;
        qrt95::Marks_Erase();
        const qrt95::LineArc e = arcOf(picked);
        if (lines_.isEmpty()) {
            // The first element sets the kind of the whole chain: the prompt, fits() and the final
            // build all read it from picked_.
            picked_ = picked;
            pickedAt_ = p;
        } else {
            // Tested before fits(), which a repeated line would pass as parallel to itself. It
            // returns without unmarking, since the element still belongs to the chain.
            for (const qrt95::LineArc& l : lines_)
                if (sameElement(l, e))
                    return;   // picked already
            if (!fits(picked)) {
                // A refused element loses its mark again, so that the marked ones are those in the
                // chain.
                unmark(picked);
                return;
            }
        }
        lines_ << e;
        if (lines_.size() >= 2)
            qrt95::SijiEndCom_Place(p.x, p.y);
        return;
    }
    // A copy, because LineDim_Build reorders its elements by their distance from the first. Fewer
    // than two elements give an empty chain, and the command then restarts without storing.
    QVector<qrt95::LineArc> picked = lines_;
    DimChain c = picked.size() >= 2 ? LineDim_Build(picked_.kind == 3, picked, p.x, p.y) : DimChain{};
    if (c.d.h >= 2) {
        // The marks go before the chain is drawn; the radius gives each element's kind, as the
        // list holds geometry only.
        for (const qrt95::LineArc& l : lines_)
            unmark(l.R > 0 ? 3 : 2, l);
        storeChain(c);
    }
    restart();
}

// ---------------------------------------------------------------- angle

QString AngleDimCommand::name() const { return kCmdKakudoSnpo; }

QString AngleDimCommand::prompt() const
{
    switch (step_) {
    case Step::PickLine1: return QStringLiteral(" 直線１を指示 ");
    case Step::PickLine2: return QStringLiteral(" 直線２を指示 ");
    case Step::PickPosition: return QStringLiteral(" 寸法線位置を指示 ");
    }
    return QString();
}

void AngleDimCommand::clearValues()
{
    line2_ = qrt95::PickedElement{};
    line2At_ = PlanPoint{};
    step_ = Step::PickLine1;
}

void AngleDimCommand::redrawn()
{
    if (step_ == Step::PickLine1)
        return;
    markPicked();
    if (step_ == Step::PickPosition)
        draw(line2_, kKjsLightGrey);
}

void AngleDimCommand::KakudoSNPO(PlanPoint& p)
{
    if (step_ == Step::PickPosition) {
        qrt95::GridDimension d;
        // On failure the step and both lines are kept, so another position can be clicked at once.
        if (!AngleDim_Build(arcOf(picked_), pickedAt_.x, pickedAt_.y, arcOf(line2_), line2At_.x, line2At_.y, p.x, p.y,
                            d))
            return;   // no crossing, or the click on it
        unmark(picked_);
        unmark(line2_);
        store(d);
        restart();
        return;
    }
    const qrt95::PickedElement line = pick(p.x, p.y);
    if (!line.found())
        return;
    // Only straight lines, and not parallel to line 1.
    if (line.kind != 2 || (step_ == Step::PickLine2 && AngleDim_Parallel(arcOf(picked_), arcOf(line)))) {
        draw(line, kKjsYellow);
        return;
    }
    if (step_ == Step::PickLine1) {
        picked_ = line;
        pickedAt_ = p;
        step_ = Step::PickLine2;
        return;
    }
    line2_ = line;
    line2At_ = p;
    step_ = Step::PickPosition;
}

} // namespace plan
