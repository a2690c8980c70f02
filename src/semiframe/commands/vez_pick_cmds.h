#pragma once
// The commands whose work is one click: 壁厚表示 (the thickness of the wall under a click drawn
// across it) and 壁高さ入力 (the wall under a click takes the height typed next).
#include "semiframe/commands/vez_command.h"

namespace semiframe {

// 壁厚表示: every click draws one more thickness dimension; the view button 清 takes them off.
class VezWallSunpoCommand final : public VezCommand {
public:
    using VezCommand::VezCommand;
    QString name() const override { return kCmdWallSunpo; }
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override;
    bool takesWindowClicks() const override { return false; }
};

// 壁高さ入力: a click on a wall, then its height on the calculator ("H" and the height in its
// kind text, an earlier height replaced); the command then waits for the next wall.
class VezWallHeightCommand final : public VezCommand {
public:
    enum class Step { PickWall, TypeHeight };
    using VezCommand::VezCommand;
    QString name() const override { return kCmdWallHeight; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { VezWallHeight_Pick(p); }
    void VezWallHeight_Pick(const qrt95::PlanPoint& p);
    bool takesWindowClicks() const override { return false; }
    // A height the kind text cannot take (0, negative, more than five characters) keeps the
    // calculator open.
    bool entryReady(const QString& entry) const override;
    qrt95::Entry typed(const QString& entry) override;
    void cancel() override;

    Step step() const { return step_; }
    int wall() const { return HeightWallIdx; }

private:
    Step step_ = Step::PickWall;
    int HeightWallIdx = 0;   // 1-based; 0 none
};

// 準躯体画面印刷 while its plan prints (frmJnVuvWall::mnuJnktyWallPrint_Click): its name and
// prompt only; clicks do nothing.
class VezPrintCommand final : public VezCommand {
public:
    using VezCommand::VezCommand;
    QString name() const override { return kCmdVezPrint; }
    QString prompt() const override { return QStringLiteral("準躯体画面を印刷します。"); }
};

} // namespace semiframe
