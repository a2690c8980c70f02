#pragma once
// Deleting foundations: 個別削除 deletes the footing, strip and mat under each click; 矩囲削除
// selects by a box and clicks and deletes the selection at the instruction end. Each kind changed
// is written at once and its undo copy holds what was there before.
#include "plan/foundation/kiso_command_names.h"
#include "plan/foundation/kiso_copy_cmd.h"
#include "plan/foundation/model/kiso_select.h"
#include "platform/core/palette.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmKISO;

// The foundation commands that draw rubber bands.
class KisoBandCommand : public qrt95::PlanCommand {
public:
    using PlanCommand::PlanCommand;
    qrt95::XorBand& band(int slot) { return window().Band(slot); }
};

class KobetuKillCommand final : public qrt95::PlanCommand {
public:
    explicit KobetuKillCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdKobetuKill; }
    QString prompt() const override { return QStringLiteral("削除する基礎を指示して下さい。"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { Foundation_DeleteAtClick(p); }
    void Foundation_DeleteAtClick(qrt95::PlanPoint& p);
    const KisoDeleted& lastDeleted() const { return last_; }

private:
    frmKISO& w;
    KisoDeleted last_;
};

class KuiKillCommand final : public qrt95::BoxCommand<KisoBandCommand, KisoBox> {
public:
    explicit KuiKillCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdKuiKill; }
    QString prompt() const override;
    void start() override;
    void endList() override { Foundation_DeleteSelected(); }
    void Foundation_DeleteSelected();
    void cancel() override;
    void redrawn() override { Selection_Draw(); }
    const KisoSelection& selection() const { return sel_; }
    const KisoDeleted& lastDeleted() const { return last_; }

protected:
    int32_t boxColour() const override { return vb::palette::kRed; }
    void boxDone(const KisoBox& box, const qrt95::PlanPoint& last) override;
    void afterBox(qrt95::PlanPoint& p) override;

private:
    void Selection_Draw() const;
    frmKISO& w;
    KisoSelection sel_;
    KisoDeleted last_;
};

// Writes the files of the kinds a deletion changed; false, the user told, when one failed.
bool KisoDeleted_Write(const KisoFloor& f, const KisoDeleted& d);
// The undo button during a deletion: only the kinds the command has deleted from since it started
// are exchanged with their copies, so that a kind changed since its copy was taken keeps its
// changes.
void KisoDeleted_UndoSwap(KisoFloor& f, const KisoDeleted& d);

} // namespace plan
