#pragma once
// Drawn beams: 作図梁 lays out guide lines along a grid line (first face at a typed distance or on
// a parallel line of the plan, then the side and width of the second face); 梁仮線終了 marks the
// crossing points of the guide lines and hands over to 梁実線作図, which lays provisional beams
// between two points (straight, or along an arc guide line); 梁実線終了 joins their ends and
// builds the beams.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_guides.h"
#include "shared/ui/plancmd/drawn_reference.h"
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
// face (distance or parallel line), the side and width of the second face.
class SakuzuHariCommand final : public BeamCommand {
public:
    enum class Step { PickGridLine, PickDirection, TurnDirection, TypeDistance, PickWidthSide, TypeWidth };
    explicit SakuzuHariCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdSakuzuHari; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void move(const qrt95::PlanPoint& p) override;
    bool entryReady(const QString& entry) const override;
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;
    void redrawn() override;
    // Enter or a keypad key at the pointer gives the side (in a turn, the turned line).
    bool takesKeyClicks() const override
    {
        return step_ == Step::PickDirection || step_ == Step::TurnDirection || step_ == Step::PickWidthSide;
    }

    Step step() const { return step_; }
    // The next start goes on with the guide lines as they are (back from 梁実線作図).
    void keepGuides() { keepGuides_ = true; }
    // The width offered at the next width step (also set by the naming command).
    void setMaeHaba(const QString& t) { maeHaba_ = t; }
    // The guide lines and what 梁実線作図 makes of them.
    BeamKari& kari() { return kari_; }
    // The grid line, the beam line (turned in a turn) and the first face.
    const qrt95::DrawnReference& reference() const { return ref_; }

private:
    void sideClick(const qrt95::PlanPoint& p);
    void toStepZero();

    BeamKari kari_;
    Step step_ = Step::PickGridLine;
    bool keepGuides_ = false;
    qrt95::DrawnReference ref_;
    qrt95::PlanPoint pick1_{}, side_{}, widthSide_{};
    QString maeKyori_, maeHaba_;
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
    void click(qrt95::PlanPoint& p) override;
    void move(const qrt95::PlanPoint& p) override;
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
