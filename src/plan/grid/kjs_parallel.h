#pragma once
// Parallel lines of the grid-line window: copies of a picked line or arc at typed distances
// (普通平行線), or lines spaced between two ends (両端平行線).
#include "plan/grid/kjs_construct.h"
#include "shared/model/geom/linearc.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QVector>

namespace plan {

class frmKJS;

class ParallelLineCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickReference, PickSide, TypeDistances, PickEnd1, PickEnd2 };

    ParallelLineCommand(qrt95::PlanCommandForm& w, bool betweenEnds);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { HeikoSen(p); }
    void HeikoSen(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry typed(const QString& entry) override;
    void cancel() override;
    bool takesKeyClicks() const override;

    Step step() const { return step_; }

private:
    void pickReference(const qrt95::PlanPoint& p);
    void pickEnd(qrt95::PlanPoint& p);
    void HeikoKettei(const QVector<QString>& blok);
    void between();
    // The picked reference and the end boundaries get back their plain look.
    void unmark();
    void reset();

    frmKJS& kjs_;
    const bool betweenEnds_;
    Step step_ = Step::PickReference;
    bool fresh_ = false;        // started from the menu, nothing picked yet
    bool guided_ = false;       // the side arrow has shown its prompt in this side step
    qrt95::LineArc reference_{};
    qrt95::PlanPoint pickedAt_{}, side_{};
    QString answer_;            // the distances as the entry table read them ("1200@6" …)
    ParallelBound end1_, end2_;
};

} // namespace plan
