#pragma once
// The beam window's deletion and copy commands: 要素削除 (the picked beam with the chain joined
// to it end to end), 矩囲削除 (every beam inside a box), 平行コピー (the beams chosen by a box,
// moved by two grid points) and 対称コピー (mirrored about a straight grid line).
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_copy.h"
#include "shared/ui/plancmd/box_command.h"
#include "platform/core/palette.h"

namespace plan {

// Colours of a beam a copy command handled (palette 14 outline, 15 name) and of a selected beam.
inline constexpr int32_t kBeamHandled = vb::palette::kYellow;
inline constexpr int32_t kBeamHandledName = vb::palette::kWhite;
inline constexpr int32_t kBeamSelected = 999;

// Registers the commands of this header and the opening of the menu 削除.
void BeamCopy_Register(FrmBeam& w);
// Opening the menu 削除: which of its items are enabled.
void MnuHariSakujyo_Click(FrmBeam& w);

// 要素削除.
class BeamDeleteOneCommand final : public BeamCommand {
public:
    enum class Step { PickBeam };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdYosoSakujyo; }
    QString prompt() const override { return QStringLiteral(" 削除する梁を指示。"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { Bem_DeleteAt(p); }
    // The beam under the click with its chain (HariYoso_Delete in a magnifier window too).
    void Bem_DeleteAt(qrt95::PlanPoint& p);
};

// The box of 矩囲削除, 平行コピー and 対称コピー: two corners with the box following the pointer
// (BemBox_Step, HariBox_Pick: the box command's click).
class BeamBoxCommand : public qrt95::BoxCommand<BeamCommand, BeamBox> {
public:
    using BoxCommand::BoxCommand;
    void start() override;

protected:
    int32_t boxColour() const override;
};

// 矩囲削除.
class BeamDeleteBoxCommand final : public BeamBoxCommand {
public:
    using BeamBoxCommand::BeamBoxCommand;
    QString name() const override { return kCmdKuiSakujyo; }
    QString prompt() const override { return boxPrompt(QStringLiteral(" 矩囲領域の第1点を指示。")); }

protected:
    void boxDone(const BeamBox& box, const qrt95::PlanPoint&) override { BemBox_Delete(box); }

private:
    // The beams inside the box.
    void BemBox_Delete(const BeamBox& box);
};

// 平行コピー and 対称コピー.
class BeamCopyCommand final : public qrt95::BoxCopyCommand<BeamBoxCommand> {
public:
    using BoxCopyCommand::BoxCopyCommand;
    QString name() const override { return mirror_ ? kCmdTaisyoCopy : kCmdHeikoCopy; }
    void cancel() override;

protected:
    void boxDone(const BeamBox& box, const qrt95::PlanPoint& last) override;
    void selectionClick(const qrt95::PlanPoint& p) override;
    void copyMoved(float dx, float dy) override;
    void copyMirrored(const qrt95::LineArc& m) override;

private:
    void beamDraw(int i, int32_t colour) const;
    void selectionDraw(int32_t colour) const;
    void finish(const BeamCopyResult& r);
};

} // namespace plan
