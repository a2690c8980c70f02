#pragma once
// 点指示つぼ掘り: a click inside a pit member moves its name and depth to the click, grows its
// outline and lays guides round it; the region is then drawn by hand on them (the manual
// excavation lines) and entered as the member's excavation region.
#include "earthwork/commands/manual_line_cmd.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_region.h"

namespace earthwork {

inline const QString kCmdTenSijiTubo = QStringLiteral("点指示つぼ掘り");

class PitPointCommand final : public ManualLineCommand {
public:
    using ManualLineCommand::ManualLineCommand;
    QString name() const override { return kCmdTenSijiTubo; }
    // Without a pit member on the floor the command shows no caption.
    QString caption() const override { return members_.empty() ? QString() : name(); }
    // The run deletes the saved sheet at its start: asked first.
    bool mayStart() override;
    // `Earth_PointPit`: the member under the click, its texts, its guides; then the lines.
    void Earth_PointPit(qrt95::PlanPoint& p);

    int PitPickNo() const { return pick_; }
    const std::vector<qrt95::PitMember>& members() const { return members_; }
    const qrt95::PitWorkValues& values() const { return values_; }

private:
    void ownerStart() override;
    void targetClick(qrt95::PlanPoint& p) override { Earth_PointPit(p); }
    QString targetPrompt() const override { return QStringLiteral("対象の部材を指示して下さい"); }
    bool figureEnter(const std::vector<qrt95::LineArc>& figure) override;
    void targetDone() override;
    void membersGather();

    std::vector<qrt95::PitMember> members_;
    int pick_ = 0;
    qrt95::PitWorkValues values_;
};

} // namespace earthwork
