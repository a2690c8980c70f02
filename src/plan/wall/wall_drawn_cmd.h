#pragma once
// Drawn walls: 作図壁 lays out provisional wall-line sets from a reference grid line (or takes a
// column edge or wall outline as the first face); 壁仮線終了 puts candidate points on the sets
// and hands over to 壁実線作図, which cuts straight and arc pieces out of the sets between the
// points; 壁実線終了 joins the pieces' ends and builds the walls.
#include "plan/wall/model/wall_pieces.h"
#include "plan/wall/wall_commands.h"
#include "shared/ui/plancmd/drawn_member_pipeline.h"
#include "platform/core/palette.h"

#include <array>
#include <optional>
#include <vector>

namespace plan {

class frmWALL;

inline const QString kCmdJissen = QStringLiteral("壁実線作図");
inline constexpr int32_t kKariColour = vb::palette::kDarkCyan;
inline constexpr int32_t kMarkColour = vb::palette::kMagenta;

// The wall as a drawn member: wall-line sets, pieces cut from them.
struct WallDrawn {
    static const QString kDrawName;
    static inline const QString kPieceName = kCmdJissen;
    static inline const QString kSetsEnd = QStringLiteral("壁仮線終了");
    static inline const QString kPiecesEnd = QStringLiteral("壁実線終了");
    static constexpr int32_t kSetsEndColour = vb::palette::kLightGrey;
    static constexpr int32_t kPiecesEndColour = 0x80FFFF;
    static constexpr int32_t kSetColour = kKariColour, kMarkColour = plan::kMarkColour;
    static const int32_t kPieceColour, kBandColour;   // yellow, red
    static inline const std::array<QString, 4> kPiecePrompts = {
        QStringLiteral("壁始点を指示して下さい"), QStringLiteral(" 壁の始点を指示。"),
        QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"), QStringLiteral(" 円弧壁の終点を指示。")};
    // An end on the start takes the start back.
    static constexpr bool kSamePointRestarts = true;
    // The columns the crossing points and the walls count: half columns only with HanClmFlag.
    static constexpr qrt95::ColumnCrossFor kCrossFor = qrt95::ColumnCrossFor::DrawnWall;

    static const qrt95::LineArc* arcAt(const std::vector<ProvisionalMember>& sets, const qrt95::PlanPoint& q,
                                       const qrt95::PlanPoint& s);
    static std::optional<ProvisionalMember> piece(const qrt95::DrawnKari<WallDrawn>& kari, const qrt95::PlanPoint& s,
                                      const qrt95::PlanPoint& e, const qrt95::LineArc& arc);
};

// What the two commands hand each other: the sets, the candidate points and the pieces.
using WallKari = qrt95::DrawnKari<WallDrawn>;

// The candidate points of the sets: crossings of each set's centre line with the centre lines of
// all sets, with the floor's column edges, and (for a set thicker than 10) with the walls' outlines.
// KariSen_CrossAdd: the crossings of e with the centre lines of the sets, appended to pts (none at
// x = 0 or y = 0, none twice).
void KariSen_CrossAdd(const qrt95::LineArc& e, const std::vector<ProvisionalMember>& sets, std::vector<qrt95::PlanPoint>& pts);
std::vector<qrt95::PlanPoint> WallKari_Marks(const WallFloor& floor, const std::vector<ProvisionalMember>& sets,
                                             qrt95::ColumnCrossFor crossFor);

// Joins the pieces that meet end to end (not those continuing each other in a straight line):
// their side lines are cut or extended to the corner.
void WallKari_JoinEnds(std::vector<ProvisionalMember>& pieces);

// 壁仮線終了: the candidate points of the sets shown and 壁実線作図 started (the undo copy taken
// first). crossFor: DrawnWall from 作図壁, Wall from the drafting-program mode (half columns
// take part).
void WallKari_ToJissen(frmWALL& w, WallKari& kari, qrt95::ColumnCrossFor crossFor);

// 作図壁: reference line, side and distance of the first face, side and thickness of the wall. A
// click on a grid point of the reference line turns the direction about it first. Its clicks
// (SakuzuWall_Pick), band (SakuzuWall_Rubber), distance (SakuzuWall_KyoriKettei) and thickness
// (SakuzuWall_AtuKettei, finished by widthTaken) are the steps of DrawnSetsCommand.
class SakuzuWallCommand final : public qrt95::DrawnSetsCommand<WallCommand, WallDrawn> {
public:
    SakuzuWallCommand(qrt95::PlanCommandForm& window, WallKari& kari);
    void start() override;
    void redrawn() override;
    // KariEndCom, and ComHCLM on a floor with half columns (frmWALL::KariEndCom_Show).
    void endButtonShow(const qrt95::PlanPoint& from) override;
    // An arrow key turns the thickness arrow to the other side.
    bool key(int keyCode) override;

    // The next start goes on with the sets as they are (back from 壁実線作図).
    void keepSets() { kari_.keep = true; }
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
    void setTakenBack() override;
    void backAtStart() override;
    void toPieces() override;

};

// 壁実線作図: start and end points among the candidate points; an arc set clicked after a start
// point makes the piece an arc. 壁実線終了 joins the pieces' ends and builds the walls.
class WallJissenCommand final : public qrt95::DrawnPieceCommand<WallCommand, WallDrawn> {
public:
    using DrawnPieceCommand::DrawnPieceCommand;
    void click(qrt95::PlanPoint& p) override { WallJissen_Pick(p); }
    void WallJissen_Pick(qrt95::PlanPoint& p) { DrawnPieceCommand::click(p); }
    void move(const qrt95::PlanPoint& p) override { WallJissen_Rubber(p); }
    void WallJissen_Rubber(const qrt95::PlanPoint& p) { DrawnPieceCommand::move(p); }

protected:
    void piecesBuilt() override;
};

} // namespace plan
