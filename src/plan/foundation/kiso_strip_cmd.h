#pragma once
// The foundation window's strips under beams (梁下布基礎): each pick of a foundation beam asks the
// two split dimensions of its strip on the calculator; the instruction end adjusts the joints of
// the strips of the batch, stores them and writes the strip file.
#include "plan/foundation/model/kiso_create.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>

namespace plan {

class frmKISO;

inline const QString kCmdBeamCft = QStringLiteral("梁下布基礎");

class BeamStripCommand final : public qrt95::PlanCommand {
public:
    enum class Step { Pick, Split1, Split2 };
    explicit BeamStripCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdBeamCft; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { BeamStrip_Pick(p); }
    void BeamStrip_Pick(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;

    Step step() const { return step_; }

private:
    void splitAsk();
    void pickAgain();
    frmKISO& w;
    Step step_ = Step::Pick;
    StripSource src_;
    QString splitMae_;
};

} // namespace plan
