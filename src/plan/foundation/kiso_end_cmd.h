#pragma once
// 布基礎端部処理: a click on a free end of a strip footing squares that end back to the centre
// line and shows an arrow of 1000; the length typed on the calculator (布基礎延長) lengthens both
// side lines there, and the strip file is written. A length cancelled leaves the strip as it was.
#include "plan/foundation/kiso_command_names.h"
#include "plan/foundation/model/kiso_strips.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmKISO;

class StripEndCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickEnd, Length };
    explicit StripEndCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdCftEdge; }
    QString prompt() const override;
    QString stepName() const override { return step_ == Step::Length ? kCmdCftExtend : QString(); }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;

    Step step() const { return step_; }
    const StripEndPick& pick() const { return pick_; }

private:
    void lengthDrop();
    frmKISO& w;
    Step step_ = Step::PickEnd;
    StripEndPick pick_;
    CfKisoRec before_;
    std::vector<CfKisoRec> copyBefore_;   // the undo copy as it was before the pick
};

} // namespace plan
