#pragma once
// 全自動つぼ掘り: the current GL asked, then every pit member of the floor gets its excavation
// region in one run of the model (Earth_PitAuto_Run), its progress on DokojiProgressBar, the
// window busy meanwhile; the result drawn and saved.
#include "earthwork/commands/pit_cmd.h"

#include <functional>

namespace earthwork {

inline const QString kAutoLevelPrompt = QStringLiteral("現状GLを数値入力して下さい");
inline const QString kAutoRunCaption = QStringLiteral("全自動つぼ掘り処理中");
inline const QString kAutoRefusedTitle = QStringLiteral("全自動処理　不可認");
QString AutoRefused_Text();

class PitAutoCommand final : public PitCommand {
public:
    enum class Step { TypeLevel, Building };
    using PitCommand::PitCommand;
    QString name() const override { return kCmdAutoTubo; }
    QString prompt() const override { return step_ == Step::TypeLevel ? kAutoLevelPrompt : QString(); }
    // Refused with its message while excavation regions stand; the sheet's deletion asked.
    bool mayStart() override;
    void start() override;
    void cancel() override;
    // The panel's OK took the level: the run.
    void Earth_PitAuto_Start();
    Step step() const { return step_; }
    // Called after each member with the members done and their number (the progress shown).
    std::function<void(int done, int total)> progressSeen;

private:
    Step step_ = Step::TypeLevel;
};

} // namespace earthwork
