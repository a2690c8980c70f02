#pragma once
// 境界線べた基礎: beam sides, strip edges and column edges picked one after the other round a mat
// (each joined to the one before at their crossing); the instruction end closes them into the
// mat, which is then named and given its depth like a mat by one click.
#include "plan/foundation/kiso_mat_cmd.h"
#include "plan/foundation/model/kiso_boundary.h"
#include "shared/ui/plancmd/picked_sides.h"

#include <vector>

namespace plan {

class MatBoundaryCommand final : public MatRegionCommand {
public:
    explicit MatBoundaryCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdKyokaiBeta; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override { MatBoundary_Close(); }
    void redrawn() override { Picks.draw(); }

    void MatBoundary_LinePick(const qrt95::PlanPoint& p);
    void MatBoundary_Close();
    int BetaLineCount() const { return Picks.count(); }

private:
    // The lines picked round the mat, with their clicks.
    qrt95::PickedSides Picks;
};

} // namespace plan
