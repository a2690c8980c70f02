#pragma once
// Drawn beams: 作図梁 lays out guide lines along a grid line (first face at a typed distance or on
// a parallel line of the plan, then the side and width of the second face); 梁仮線終了 marks the
// crossing points of the guide lines and hands over to 梁実線作図, which lays provisional beams
// between two points (straight, or along an arc guide line); 梁実線終了 joins their ends and
// builds the beams.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_guides.h"
#include "shared/ui/plancmd/drawn_member_command.h"
#include "shared/ui/plancmd/mark_piece_pick.h"

#include <vector>

namespace plan {

// What the two commands hand each other: guide lines, crossing points, provisional beams.
struct BeamKari {
    std::vector<Kasen> kasen;
    std::vector<GuidePoint> marks;
    std::vector<KariBeam> pieces;

    // The guide lines' faces (teal), the crossing marks (red) and the provisional beams (yellow)
    // in exclusive-or: drawing twice restores the canvas.
    void kasenXor() const;
    void marksXor() const;
    void piecesXor() const;
    void clear() { *this = BeamKari{}; }
};

// The beams of one provisional beam, through the beam generation of the window's floor (the
// toggles as the canvas buttons read, the beam file written after each stored beam); each
// stored beam drawn white with its width marked. Returns how many were stored.
int BeamGen_Store(FrmBeam& w, const KariBeam& k);

// 作図梁: a grid line, the direction (along it, or turned about a grid point on it), the first
// face (distance or parallel line), the side and width of the second face. Its clicks
// (SakuzuHari_Pick) and band (SakuzuHari_Rubber) are DrawnMemberCommand's; distanceTaken is
// SakuzuHari_KyoriKettei, widthTaken SakuzuHari_HabaKettei.
class SakuzuHariCommand final : public qrt95::DrawnMemberCommand<BeamCommand> {
public:
    explicit SakuzuHariCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdSakuzuHari; }
    void start() override;
    bool entryReady(const QString& entry) const override;
    void endList() override;
    void redrawn() override;

    // The next start goes on with the guide lines as they are (back from 梁実線作図).
    void keepGuides() { keepGuides_ = true; }
    // The guide lines and what 梁実線作図 makes of them.
    BeamKari& kari() { return kari_; }

protected:
    void referencePicked() override;
    qrt95::LineArc lineAt(const qrt95::PlanPoint& p) override;
    qrt95::LineArc faceAtDistance(const qrt95::LineArc& line, const qrt95::PlanPoint& side, double d) override;
    void distanceTaken(const QString& t) override;
    bool widthTaken(QString& t) override;
    void memberMade() override;
    bool lastMemberTakenBack() override;
    void backAtStart() override;

private:
    BeamKari kari_;
    bool keepGuides_ = false;
};

// 梁実線作図: start and end among the crossing points; an arc guide line clicked after a start
// makes the provisional beam an arc.
class KariBemCommand final : public BeamCommand {
public:
    using Step = qrt95::MarkPiecePick::Step;
    KariBemCommand(qrt95::PlanCommandForm& window, BeamKari& kari);
    QString name() const override { return kCmdKariBem; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KariBem_Pick(p); }
    void KariBem_Pick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { HariJissen_Rubber(p); }
    void HariJissen_Rubber(const qrt95::PlanPoint& p);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;

    Step step() const { return pick_.step; }

private:
    void backToSakuzu();

    BeamKari& kari_;
    qrt95::MarkPiecePick pick_;
};

// Registers 作図梁 and 梁実線作図 with the guide lines they share, drawn again on every redraw.
void BeamDrawn_Register(FrmBeam& w);

} // namespace plan
