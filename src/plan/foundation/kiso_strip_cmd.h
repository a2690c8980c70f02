#pragma once
// The foundation window's strips under members: each pick of a member asks the two split
// dimensions of its strip on the calculator (a strip under a wall then its name); the instruction
// end adjusts the joints of the strips of the batch, stores them and writes the strip file.
// 梁下布基礎 picks foundation beams (BeamStripCommand), 壁下布基礎 the free pieces of walls
// (WallStripCommand, kiso_wall_strip_cmd.h).
#include "plan/foundation/kiso_command_names.h"
#include "plan/foundation/model/kiso_create.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <optional>
#include <vector>

namespace plan {

class frmKISO;

class StripCommand : public qrt95::PlanCommand {
public:
    enum class Step { Pick, Split1, Split2, Name };
    explicit StripCommand(qrt95::PlanCommandForm& window);
    QString prompt() const override;
    void start() override;
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;

    Step step() const { return step_; }

protected:
    // Whether a member may be picked now: in the pick step with room for another strip (else the
    // refusal is shown).
    bool pickAllowed();
    // The pick of the command's member; the split entry opens on it.
    void Host_Picked(const StripSource& src);
    // Both splits are in: a wall strip asks its name, a beam strip is done.
    virtual void Strip_Built();
    virtual QString pickPrompt() const = 0;
    virtual bool beams() const = 0;
    void pickAgain();
    // BeamHasStrip: the beams under stored strips and under the strips of the batch.
    void beamMarks();
    // StripFooting_SplitGuide's sketch: the member's sides and the guide of the side asked.
    void SplitGuide_Draw();

    frmKISO& w;
    Step step_ = Step::Pick;
    StripSource src_;

private:
    void splitAsk();
    QString splitMae_, splitMae2_;
};

class BeamStripCommand final : public StripCommand {
public:
    using StripCommand::StripCommand;
    QString name() const override { return kCmdBeamCft; }
    void click(qrt95::PlanPoint& p) override { BeamStrip_Pick(p); }
    void BeamStrip_Pick(qrt95::PlanPoint& p);

private:
    QString pickPrompt() const override { return QStringLiteral(" 布基礎を持つ梁を指示。"); }
    bool beams() const override { return true; }
};

} // namespace plan
