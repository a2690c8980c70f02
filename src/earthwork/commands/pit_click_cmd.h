#pragma once
// ｸﾘｯｸつぼ掘り: a click inside a pit member builds its excavation region at once, against the
// regions its grown outline touches; the data saved after each region; the command waits for the
// next member.
#include "earthwork/commands/pit_cmd.h"
#include "earthwork/model/pit_members.h"

#include <vector>

namespace earthwork {

inline const QString kClickPitPrompt = QStringLiteral("対象の部材を指示して下さい");
inline const QString kClickPitBusyPrompt = QStringLiteral("指示部材の根切領域作成中です");
inline const QString kClickPitTakenText = QStringLiteral("すでに根切りが行われている領域です");
inline const QString kClickPitTakenTitle = QStringLiteral("鋤取処理　エラー");

class PitClickCommand final : public PitCommand {
public:
    enum class Step { PickMember };
    using PitCommand::PitCommand;
    QString name() const override { return kCmdClickTubo; }
    QString prompt() const override { return kClickPitPrompt; }
    // Without a pit member on the floor the command shows no caption (its clicks find none).
    QString caption() const override { return members_.empty() ? QString() : name(); }
    // The run deletes the saved sheet at its start: asked first.
    bool mayStart() override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void cancel() override;
    Step step() const { return step_; }

    // Earth_ClickPit: the member under the click gets its region.
    void Earth_ClickPit(qrt95::PlanPoint p);

    int PitPickNo() const { return pick_; }
    const std::vector<qrt95::PitMember>& members() const { return members_; }

private:
    Step step_ = Step::PickMember;
    std::vector<qrt95::PitMember> members_;   // gathered at the start
    int pick_ = 0;                            // the member picked, 1-based; 0 none
};

} // namespace earthwork
