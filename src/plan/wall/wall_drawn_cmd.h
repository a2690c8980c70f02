#pragma once
// Drawn walls: 作図壁 lays out provisional wall-line sets from a reference grid line (or takes a
// column edge or wall outline as the first face); 壁仮線終了 puts candidate points on the sets
// and hands over to 壁実線作図, which cuts straight and arc pieces out of the sets between the
// points; 壁実線終了 joins the pieces' ends and builds the walls.
#include "plan/wall/model/wall_pieces.h"
#include "plan/wall/wall_commands.h"
#include "shared/ui/plancmd/drawn_member_command.h"
#include "shared/ui/plancmd/mark_piece_pick.h"

#include <vector>

namespace plan {

class frmWALL;

inline const QString kCmdJissen = QStringLiteral("壁実線作図");
inline constexpr int32_t kKariColour = 0x808000;   // dark cyan RGB(0, 128, 128)
inline constexpr int32_t kMarkColour = 0xFF00FF;   // magenta

// What the two commands hand each other: the sets, the candidate points and the pieces.
struct WallKari {
    std::vector<KariSenSet> sets;
    std::vector<qrt95::PlanPoint> marks;
    std::vector<ProvisionalWall> pieces;

    // The sets and marks, and the pieces, in exclusive-or (twice restores the canvas).
    void setsXor() const;
    void piecesXor() const;
    void clear() { *this = WallKari{}; }
};

// The candidate points of the sets: crossings of each set's centre line with the centre lines of
// all sets, with the floor's column edges, and (for a set thicker than 10) with the walls' outlines.
std::vector<qrt95::PlanPoint> WallKari_Marks(const WallFloor& floor, const std::vector<KariSenSet>& sets,
                                             qrt95::ColumnCrossFor crossFor);

// Joins the pieces that meet end to end (not those continuing each other in a straight line):
// their side lines are cut or extended to the corner.
void WallKari_JoinEnds(std::vector<ProvisionalWall>& pieces);

// 壁仮線終了: the candidate points of the sets shown and 壁実線作図 started (the undo copy taken
// first). crossFor: DrawnWall from 作図壁, Wall from the drafting-program mode (half columns
// take part).
void WallKari_ToJissen(frmWALL& w, WallKari& kari, qrt95::ColumnCrossFor crossFor);

// 作図壁: reference line, side and distance of the first face, side and thickness of the wall. A
// click on a grid point of the reference line turns the direction about it first. Its clicks
// (SakuzuWall_Pick), band (SakuzuWall_Rubber), distance (SakuzuWall_KyoriKettei) and thickness
// (SakuzuWall_AtuKettei) are the steps of DrawnMemberCommand.
class SakuzuWallCommand final : public qrt95::DrawnMemberCommand<WallCommand> {
public:
    SakuzuWallCommand(qrt95::PlanCommandForm& window, WallKari& kari);
    QString name() const override;
    void start() override;
    void endList() override;
    void redrawn() override;
    // An arrow key turns the thickness arrow to the other side.
    bool key(int keyCode) override;

    // The next start goes on with the sets as they are (back from 壁実線作図).
    void keepSets() { keepSets_ = true; }
    // The wall-line direction: the reference line, or the direction turned about a pivot.
    const qrt95::LineArc& direction() const { return ref_.memberLine(); }
    const qrt95::PivotTurn& turn() const { return ref_.turn(); }

protected:
    void referencePicked() override;
    qrt95::LineArc faceWithoutReference(const qrt95::PlanPoint& p) override;
    qrt95::LineArc lineAt(const qrt95::PlanPoint& p) override;
    void entryOpened() override;
    qrt95::LineArc faceAtDistance(const qrt95::LineArc& line, const qrt95::PlanPoint& side, double d) override;
    bool widthTaken(QString& t) override;
    void memberMade() override;
    bool lastMemberTakenBack() override;
    void backAtStart() override;

private:
    WallKari& kari_;
    bool keepSets_ = false;
};

// 壁実線作図: start and end points among the candidate points; an arc set clicked after a start
// point makes the piece an arc.
class WallJissenCommand final : public WallCommand {
public:
    using Step = qrt95::MarkPiecePick::Step;
    WallJissenCommand(qrt95::PlanCommandForm& window, WallKari& kari, SakuzuWallCommand& sakuzu);
    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { WallJissen_Pick(p); }
    void WallJissen_Pick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { WallJissen_Rubber(p); }
    void WallJissen_Rubber(const qrt95::PlanPoint& p);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;

    Step step() const { return pick_.step; }

private:
    void backToSakuzu();

    WallKari& kari_;
    SakuzuWallCommand& sakuzu_;
    qrt95::MarkPiecePick pick_;
    bool built_ = false;
};

} // namespace plan
