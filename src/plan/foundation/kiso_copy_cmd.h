#pragma once
// The foundation window's footing edits under 独立基礎: the parallel and mirror copies
// (平行コピー, 対称コピー) on the framework's box copy, and the 90-degree turn (基礎回転).
#include "plan/foundation/kiso_command_names.h"
#include "plan/foundation/model/kiso_footing_edit.h"
#include "platform/core/palette.h"
#include "shared/ui/plancmd/box_command.h"

#include <QString>
#include <vector>

namespace plan {

class frmKISO;

// One isolated footing, its edges and its name, in the colours of a chosen footing (light blue
// edges, light cyan name) or of an unchosen one (light cyan edges, yellow name).
void Footing_Draw(const KisoRec& k, bool selected);

// The command base of the foundation window's box commands.
class KisoBoxBase : public qrt95::PlanCommand {
public:
    using PlanCommand::PlanCommand;
    qrt95::XorBand& band(int slot) { return window().Band(slot); }
};

struct KisoBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class KisoBoxCommand : public qrt95::BoxCommand<KisoBoxBase, KisoBox> {
public:
    using BoxCommand::BoxCommand;

protected:
    int32_t boxColour() const override { return vb::palette::kRed; }
};

// FootingCopy_Click: the footings of the box, clicks adding or taking out footings until 指示終了;
// then the edge of a selected footing names the base (the column inside it, else its reference
// point) and a grid point or a column the destination, or a straight grid line the mirror.
class FootingCopyCommand final : public qrt95::BoxCopyCommand<KisoBoxCommand> {
public:
    FootingCopyCommand(qrt95::PlanCommandForm& window, bool mirror);
    QString name() const override { return mirror_ ? kCmdTaisyoCopy : kCmdHeikoCopy; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { FootingCopy_Click(p); }
    void FootingCopy_Click(qrt95::PlanPoint& p) { BoxCopyCommand::click(p); }
    void cancel() override;
    void redrawn() override { highlight(); }

    KisoSelection Sel;   // the footings chosen (FootingSelected)

protected:
    void boxDone(const KisoBox& box, const qrt95::PlanPoint& last) override;   // Foundation_BoxSelect
    void selectionClick(const qrt95::PlanPoint& p) override;                   // Foundation_ToggleSelect
    bool basePoint(qrt95::PlanPoint& p) override;
    bool destinationPoint(qrt95::PlanPoint& p) override;
    void noMove() override;
    void copyMoved(float dx, float dy) override;              // Footing_ParallelCopy
    void copyMirrored(const qrt95::LineArc& m) override;      // Footing_MirrorCopy

private:
    void highlight() const;
    // Footing i (1-based), its edges and its name, marked or back to normal.
    void Footing_Draw(int i, bool selected) const;
    void applied(const FootingCopyOutcome& out);
    frmKISO& w;
};

// Footing_Rotate90 by each click on a footing; the menus stay free.
class FootingRotateCommand final : public qrt95::PlanCommand {
public:
    explicit FootingRotateCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdKisoKaiten; }
    QString prompt() const override { return QStringLiteral("回転する基礎を指示して下さい"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override;

private:
    frmKISO& w;
};

} // namespace plan
