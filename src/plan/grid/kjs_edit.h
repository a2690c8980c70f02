#pragma once
// Cut, stretch and intersection delete of grid lines and arcs already drawn: one command each.
#include "plan/grid/kjs_element_cmd.h"

namespace plan {

// 切断: the element to cut, then the point or the element it is cut at.
class CutCommand final : public KjsElementCommand {
public:
    enum class Step { PickElement, PickCutter };
    using KjsElementCommand::KjsElementCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { Setudan(p); }
    // Both steps of the cut.
    void Setudan(qrt95::PlanPoint& p);

    Step step() const { return step_; }

private:
    bool cutPoint(float& x, float& y, double& px, double& py);
    void clearValues() override;

    Step step_ = Step::PickElement;
    qrt95::PickedElement cutter_{};
};

// 伸縮: the element beside the end that moves (an arrow shows it), then the point or the element
// the end goes to.
class StretchCommand final : public KjsElementCommand {
public:
    enum class Step { PickElement, PickTarget };
    using KjsElementCommand::KjsElementCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { SinSyuku(p); }
    // Both steps of the stretch.
    void SinSyuku(qrt95::PlanPoint& p);
    void redrawn() override;

    Step step() const { return step_; }

private:
    // The direction arrow for the click k beside the picked element (the previous arrow goes);
    // false when none can be drawn.
    bool SinSyukuHoukou(const qrt95::PlanPoint& k);
    bool target(float x, float y, bool snapped, double& tx, double& ty);
    void clearValues() override;

    Step step_ = Step::PickElement;
    qrt95::PickedElement targetLine_{};  // the element the end goes to, when one was picked
};

// 交点削除: the part of an element between the crossings on either side of the click goes.
class IntersectionDeleteCommand final : public KjsElementCommand {
public:
    enum class Step { PickPart };
    using KjsElementCommand::KjsElementCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { KotenSakujyo(p); }
    // The whole intersection delete at the click.
    void KotenSakujyo(qrt95::PlanPoint& p);

    Step step() const { return Step::PickPart; }

private:
    void clearValues() override {}
};

// Adds the three commands to the window.
void addEditCommands(qrt95::PlanCommandForm& w);

} // namespace plan
