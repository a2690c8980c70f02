#pragma once
// The box commands of the semi-frame wall window: 矩囲削除 (every wall in a box, with its
// openings), 平行コピー and 対称コピー (the walls of a box, clicks adding or taking out walls until
// 指示終了, then two grid points or a straight grid line). The copy selection is the command's:
// the walls' SelMark only while it runs, 0 again after a copy and after a cancel.
#include "platform/core/palette.h"
#include "semiframe/commands/vez_command.h"
#include "shared/ui/plancmd/box_command.h"

namespace semiframe {

struct VezBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class VezBoxCommand : public qrt95::BoxCommand<VezCommand, VezBox> {
public:
    using BoxCommand::BoxCommand;
    // The name without the spaces round it, as the window shows its box commands.
    QString caption() const override { return name(); }
    bool takesWindowClicks() const override { return false; }

protected:
    int32_t boxColour() const override { return vb::palette::kRed; }
    // The last wall gone: the command ends.
    void endWhenNoWall();
};

// 矩囲削除.
class VezBoxDeleteCommand final : public VezBoxCommand {
public:
    using VezBoxCommand::VezBoxCommand;
    QString name() const override { return kCmdKuiDelete; }
    QString prompt() const override { return boxPrompt(QStringLiteral(" 矩囲領域の第1点を指示。")); }
    void click(qrt95::PlanPoint& p) override { VezBoxCmd_Pick(p); }
    void VezBoxCmd_Pick(qrt95::PlanPoint& p) { VezBoxCommand::click(p); }

protected:
    // VezWall_BoxDelete.
    void boxDone(const VezBox& box, const qrt95::PlanPoint& last) override;
};

// 平行コピー (mirror false) and 対称コピー (mirror true).
class VezCopyCommand final : public qrt95::BoxCopyCommand<VezBoxCommand> {
public:
    using BoxCopyCommand::BoxCopyCommand;
    QString name() const override { return mirror_ ? kCmdTaisyoCopy : kCmdHeikoCopy; }
    QString caption() const override { return mirror_ ? name() : VezCommand::caption(); }
    void click(qrt95::PlanPoint& p) override { VezBoxCmd_Pick(p); }
    void VezBoxCmd_Pick(qrt95::PlanPoint& p) { BoxCopyCommand::click(p); }
    void cancel() override;

protected:
    // VezWall_BoxSelect.
    void boxDone(const VezBox& box, const qrt95::PlanPoint& last) override;
    // VezWall_SelToggle.
    void selectionClick(const qrt95::PlanPoint& p) override;
    // VezWall_HeikoCopy.
    void copyMoved(float dx, float dy) override;
    // VezWall_TaisyoCopy.
    void copyMirrored(const qrt95::LineArc& m) override;

private:
    void wallDraw(int wall) const;
    bool anySelected() const;
};

} // namespace semiframe
