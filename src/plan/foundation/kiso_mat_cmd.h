#pragma once
// The foundation window's mat by one click (領域べた基礎): a click inside the foundation beams
// and strips that bound a region traces the mat; its name is typed on the keyboard panel
// (べた基礎名称) and its depth below GL on the calculator. While the name is asked, a click on an
// isolated footing changes whether the mat is cut out round it and traces the mat again. The mat
// from boundary lines (境界線べた基礎, kiso_boundary_cmd.h) is named the same way.
#include "plan/foundation/kiso_command_names.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>

namespace plan {

class frmKISO;

class MatRegionCommand : public qrt95::PlanCommand {
public:
    enum class Step { Pick, Name, Depth };
    explicit MatRegionCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdRyoikiBeta; }
    QString prompt() const override;
    QString stepName() const override { return step_ != Step::Pick ? kCmdBetaName : QString(); }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::Name ? qrt95::PlanName_Quote(QStringLiteral("べた基礎名称")) : qrt95::PlanNameQuote{};
    }
    bool entryReady(const QString& entry) const override;
    qrt95::Entry typed(const QString& entry) override;
    QString entryPrefix() const override;
    // The panel's BS in the name keeps the "FS" the name starts with.
    bool panelKey(int index) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;

    Step step() const { return step_; }
    // The mat waiting for its name or depth is dropped and the command waits for the next click
    // (the right button; the undo button does it first too).
    void Naming_End();

protected:
    // MatName_KeyShow: the mat just traced (the last of the table) is asked its name.
    void nameAsk();
    // A click while the name is asked (KakikomiNo): the footing under it changes its cut-out.
    void MatCut_Click(const qrt95::PlanPoint& p);
    frmKISO& w;
    Step step_ = Step::Pick;

private:
    void depthAsk();
    void namingClose();
};

} // namespace plan
