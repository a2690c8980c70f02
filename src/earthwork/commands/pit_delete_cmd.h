#pragma once
// Deleting excavation regions: 個別根切り削除 (the region under each click), 全根切り削除 (all of
// them and what was derived from them) and 処理全リセット (the job's whole earthwork).
#include "earthwork/commands/pit_cmd.h"

namespace earthwork {

inline const QString kNGRDeletePrompt = QStringLiteral("削除する根切り領域を指示");
inline const QString kAllNGRAskText = QStringLiteral("全根切りデータを削除します");
inline const QString kAllNGRAskTitle = QStringLiteral("根切りデータ　削除");
inline const QString kResetAskText = QStringLiteral("敷地境界線、総堀ライン、つぼ堀　を含む全根切りデータをリセットします");
inline const QString kResetAskTitle = QStringLiteral("土工事データ　リセット");

class PitDeleteCommand final : public PitCommand {
public:
    enum class Step { PickRegion };
    using PitCommand::PitCommand;
    QString name() const override { return kCmdNGRDelete; }
    QString prompt() const override { return kNGRDeletePrompt; }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    Step step() const { return step_; }
    // Earth_NGRArea_Delete: the first region holding the point deleted.
    void Earth_NGRArea_Delete(qrt95::PlanPoint p);

private:
    Step step_ = Step::PickRegion;
};

// 全根切り削除 and 処理全リセット: asked, done within their start, the window left idle.
class PitClearCommand final : public PitCommand {
public:
    enum class Step { Confirm };
    PitClearCommand(qrt95::PlanCommandForm& w, bool reset) : PitCommand(w), reset_(reset) {}
    QString name() const override { return reset_ ? kCmdDokojiReset : kCmdAllNGRDelete; }
    QString prompt() const override { return QString(); }
    bool keepsMarks() const override { return true; }
    void start() override;

private:
    // ALLNGRKILL_Click / DokojiReset_Click after the OK.
    void ALLNGRKILL_Run();
    void DokojiReset_Run();
    Step step_ = Step::Confirm;
    bool reset_;
};

} // namespace earthwork
