#pragma once
// Straight lines of the grid-line window: between two points (２点線, 水平線, 鉛直線) and at a
// typed angle to a reference line or the X axis (角度線).
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmKJS;

// ２点線 (both ends on defined points), 水平線 and 鉛直線 (free points too).
class StraightLineCommand final : public qrt95::PlanCommand {
public:
    enum class Kind { TwoPoint, Horizontal, Vertical };
    enum class Step { PickStart, PickEnd };

    StraightLineCommand(qrt95::PlanCommandForm& w, Kind kind);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { NitenSen(p); }
    void NitenSen(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    bool keepsMarks() const override { return true; }

    Step step() const { return step_; }
    const qrt95::PlanPoint& startPoint() const { return start_; }

private:
    void pickStart(const qrt95::PlanPoint& p, bool snapped);
    void pickEnd(const qrt95::PlanPoint& p, bool snapped);

    frmKJS& kjs_;
    const Kind kind_;
    Step step_ = Step::PickStart;
    bool fresh_ = false;   // started from the menu, no line made yet
    qrt95::PlanPoint start_{};
};

// 角度線: base point, reference line (or the X axis), the side and length by a click with the
// guide on the pointer, then the angle on the calculator.
class AngleLineCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickBase, PickReference, PickDirection, TypeAngle };

    explicit AngleLineCommand(qrt95::PlanCommandForm& w);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KakudoSen(p); }
    void KakudoSen(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { KakudoGuide(p); }
    void KakudoGuide(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    bool keepsMarks() const override { return true; }

    Step step() const { return step_; }
    // Direction of the reference (degrees), turned to the side of the pointer by the guide.
    double referenceAngle() const { return reference_; }

private:
    void pickReference(const qrt95::PlanPoint& p);
    void KakudoKettei(double angle);
    void reset();

    frmKJS& kjs_;
    Step step_ = Step::PickBase;
    qrt95::PlanPoint base_{}, lengthAt_{};
    qrt95::PickedElement picked_{};   // the reference line (none: the X axis)
    double reference_ = 0;            // direction of the reference, replaced by each guide's base ray
    double baseRay_ = 0;              // the base ray of the last guide
    double pointerAngle_ = 0;         // direction of the pointer from the base point
};

} // namespace plan
