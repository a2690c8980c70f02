#pragma once
// Arcs: a circle from its centre and radius, the arc through two points with a radius, the arc
// through three points, and the fillet of two lines. Each appends the arc and its centre point.
#include "plan/grid/kjs_arc_geom.h"
#include "plan/grid/kjs_figure_cmd.h"

namespace plan {

// An arc command: it repeats, and after its first arc its first step asks with another prompt.
class ArcCommand : public KjsFigureCommand {
public:
    using KjsFigureCommand::KjsFigureCommand;

    void start() override;

protected:
    // The arc and its centre point appended after one undo copy; the command waits for the next.
    void complete(const KjsArc& arc);
    // Marks and guides are taken off before the arc is appended (not by the fillet).
    virtual bool erasesGuides() const { return true; }

    bool again_ = false;   // an arc was made since the menu started the command
};

// 半径円: the centre, then the radius typed on the calculator.
class RadiusCircleCommand final : public ArcCommand {
public:
    enum class Step { PickCentre, TypeRadius };
    using ArcCommand::ArcCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { HankeiEn(p); }
    qrt95::Entry typed(const QString& entry) override { return HankeiKettei(entry); }
    // The centre click; the radius typed.
    void HankeiEn(qrt95::PlanPoint& p);
    qrt95::Entry HankeiKettei(const QString& entry);

    Step step() const { return step_; }

private:
    void reset() override;

    Step step_ = Step::PickCentre;
    qrt95::PlanPoint centre_{};
};

// ２点円弧: two defined points, the side of the centre (a guide arc follows the pointer), then
// the radius.
class TwoPointArcCommand final : public ArcCommand {
public:
    enum class Step { PickFirst, PickSecond, PickSide, TypeRadius };
    using ArcCommand::ArcCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { Enko2Ten(p); }
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry typed(const QString& entry) override { return Enko2tenKettei(entry); }
    // The clicks; the radius typed.
    void Enko2Ten(qrt95::PlanPoint& p);
    qrt95::Entry Enko2tenKettei(const QString& entry);

    Step step() const { return step_; }

private:
    // The guide arc for the pointer; false when the pointer gives no side.
    bool Enko2TenGuide(const qrt95::PlanPoint& p);
    double halfChord() const;
    void reset() override;

    Step step_ = Step::PickFirst;
    qrt95::PlanPoint p1_{}, p2_{};
    KjsArc guide_;   // the guide last drawn (radius 0: none)
};

// ３点円弧: the start, the middle and the end point, each a defined point; the arc is made at the
// third click.
class ThreePointArcCommand final : public ArcCommand {
public:
    enum class Step { PickStart, PickMiddle, PickEnd };
    using ArcCommand::ArcCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { Enko3ten(p); }
    // The three clicks; the arc is made at the third.
    void Enko3ten(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;

    Step step() const { return step_; }

private:
    // The rubber line to the middle point, then the guide arc through the pointer; false when
    // there is none (collinear points).
    bool Enko3TenGuide(const qrt95::PlanPoint& p);
    void reset() override;

    Step step_ = Step::PickStart;
    qrt95::PlanPoint p1_{}, p2_{};
    KjsArc guide_;
};

// ２直円弧: two straight lines, then the radius of the fillet into their corner.
class FilletArcCommand final : public ArcCommand {
public:
    enum class Step { PickFirstLine, PickSecondLine, TypeRadius };
    using ArcCommand::ArcCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { Enko2Sen(p); }
    qrt95::Entry typed(const QString& entry) override { return Enko2SenKettei(entry); }
    // The two line picks; the radius typed.
    void Enko2Sen(qrt95::PlanPoint& p);
    qrt95::Entry Enko2SenKettei(const QString& entry);
    // The picked line highlighted again.
    void redrawn() override;

    Step step() const { return step_; }

private:
    bool erasesGuides() const override { return false; }
    void reset() override;

    Step step_ = Step::PickFirstLine;
    qrt95::PickedElement line1_{}, line2_{};
    // The picks' feet on the two lines and the lines' corner.
    double foot1X_ = 0, foot1Y_ = 0, foot2X_ = 0, foot2Y_ = 0, cornerX_ = 0, cornerY_ = 0;
};

} // namespace plan
