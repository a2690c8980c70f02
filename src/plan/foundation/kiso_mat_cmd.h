#pragma once
// The foundation window's mat by one click (領域べた基礎): a click inside the foundation beams
// and strips that bound a region traces the mat; its name is typed on the keyboard panel
// (べた基礎名称) and its depth below GL on the calculator.
#include "shared/ui/plancmd/plan_command.h"

#include <QString>

namespace plan {

class frmKISO;

inline const QString kCmdRyoikiBeta = QStringLiteral("領域べた基礎");
inline const QString kCmdBetaName = QStringLiteral("べた基礎名称");

class MatRegionCommand final : public qrt95::PlanCommand {
public:
    enum class Step { Pick, Name, Depth };
    explicit MatRegionCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdRyoikiBeta; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    qrt95::Entry keyed(const QString& text) override;
    bool entryReady(const QString& entry) const override;
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;

    Step step() const { return step_; }
    // The mat waiting for its name or depth is dropped and the command waits for the next click
    // (the right button; the undo button does it first too).
    void Naming_End();

private:
    void nameAsk();
    void depthAsk();
    frmKISO& w;
    Step step_ = Step::Pick;
    QString depthStart_;
};

} // namespace plan
