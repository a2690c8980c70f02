#pragma once
// 柱間梁: two column points, the side of the beam (or a point on their line for a centred beam),
// then the width on the calculator; the provisional beam goes to the beam generation.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_c2c.h"
#include "shared/ui/plancmd/column_member_command.h"

#include <optional>

namespace plan {

class ClmKanHariCommand final : public qrt95::ColumnMemberCommand<BeamCommand> {
public:
    explicit ClmKanHariCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdClmKanHari; }
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmKanHari_Pick(p); }
    void ClmKanHari_Pick(qrt95::PlanPoint& p) { ColumnMemberCommand::click(p); }
    void move(const qrt95::PlanPoint& p) override { ClmKanHari_Rubber(p); }
    void ClmKanHari_Rubber(const qrt95::PlanPoint& p) { ColumnMemberCommand::move(p); }
    bool entryReady(const QString& entry) const override;
    void cancel() override;

    bool centreMarksShown() const { return guidesShown(); }
    // The provisional beam of the last width entry (none for a width of 0).
    const std::optional<ProvisionalMember>& lastBeam() const { return last_; }

protected:
    bool columnPoint(qrt95::PlanPoint& p) override;
    // The centre marks 200 mm either side of the line.
    std::array<LineArc, 2> guideLines() const override;
    bool widthTaken(const QString& entry, QString& width) override;
    void memberMake(const QString& width, const std::array<LineArc, 2>& guides) override;
    void restarted() override;

private:
    std::optional<ProvisionalMember> last_;
    mutable QString value_;   // the entry as evaluated by entryReady
};

} // namespace plan
