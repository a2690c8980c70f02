#pragma once
// 柱間梁: two column points, the side of the beam (or a point on their line for a centred beam),
// then the width on the calculator; the provisional beam goes to the beam generation.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_c2c.h"

#include <optional>

namespace plan {

class ClmKanHariCommand final : public BeamCommand {
public:
    enum class Step { PickFirst, PickSecond, PickSide, TypeWidth };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdClmKanHari; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmKanHari_Pick(p); }
    void ClmKanHari_Pick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { ClmKanHari_Rubber(p); }
    void ClmKanHari_Rubber(const qrt95::PlanPoint& p);
    bool entryReady(const QString& entry) const override;
    qrt95::Entry typed(const QString& entry) override;
    void cancel() override;

    Step step() const { return step_; }
    bool centreMarksShown() const { return marks_; }
    // The provisional beam of the last width entry (none for a width of 0).
    const std::optional<ClmKanHariBeam>& lastBeam() const { return last_; }

private:
    void restart();
    void marksShow(bool shown);

    Step step_ = Step::PickFirst;
    BeamPt p1_{}, p2_{}, side_{};
    bool marks_ = false;
    bool sideCentred_ = false;
    std::optional<ClmKanHariBeam> last_;
    mutable QString value_;   // the entry as evaluated by entryReady
};

} // namespace plan
