#pragma once
// Drawn beams: 作図梁 lays out guide lines along a grid line (first face at a typed distance or on
// a parallel line of the plan, then the side and width of the second face); 梁仮線終了 marks the
// crossing points of the guide lines and hands over to 梁実線作図, which lays provisional beams
// between two points (straight, or along an arc guide line); 梁実線終了 joins their ends and
// builds the beams.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_guides.h"
#include "shared/ui/plancmd/drawn_member_pipeline.h"
#include "platform/core/palette.h"

#include <array>
#include <optional>
#include <vector>

namespace plan {

inline constexpr int32_t kKariYellow = vb::palette::kYellow;

// The beam as a drawn member: guide lines, provisional beams laid on them.
struct BeamDrawn {
    static inline const QString kDrawName = kCmdSakuzuHari;
    static inline const QString kPieceName = kCmdKariBem;
    static inline const QString kSetsEnd = QStringLiteral("梁仮線終了");
    static inline const QString kPiecesEnd = QStringLiteral("梁実線終了");
    static constexpr int32_t kSetsEndColour = 0xE0E0E0, kPiecesEndColour = 0xC0FFFF;
    static const int32_t kSetColour, kMarkColour, kBandColour;   // teal, red, red
    static constexpr int32_t kPieceColour = kKariYellow;
    static inline const std::array<QString, 4> kPiecePrompts = {
        QStringLiteral("梁始点を指示して下さい"), QStringLiteral(" 梁の始点を指示。"),
        QStringLiteral(" 梁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"), QStringLiteral(" 円弧梁の終点を指示。")};
    // An end on the start, or on no guide line through it: another end is awaited.
    static constexpr bool kSamePointRestarts = false;

    static const LineArc* arcAt(const std::vector<ProvisionalMember>& kasen, const qrt95::PlanPoint& q, const qrt95::PlanPoint& s);
    static std::optional<ProvisionalMember> piece(const qrt95::DrawnKari<BeamDrawn>& kari, const qrt95::PlanPoint& s,
                                      const qrt95::PlanPoint& e, const LineArc& arc);
};

// What the two commands hand each other: guide lines, crossing points, provisional beams.
using BeamKari = qrt95::DrawnKari<BeamDrawn>;

// The beams of one provisional beam, through the beam generation of the window's floor (the
// toggles as the canvas buttons read); each stored beam drawn white with its width marked. The
// beam file is left to the caller, to be written once for all. Returns how many were stored.
int BeamGen_Store(FrmBeam& w, const ProvisionalMember& k);

// The guide lines, kept by 作図梁 (a base made before the command's own bases).
struct BeamKariHolder {
    BeamKari ownKari;
};

// 作図梁: a grid line, the direction (along it, or turned about a grid point on it), the first
// face (distance or parallel line), the side and width of the second face. Its clicks
// (SakuzuHari_Pick) and band (SakuzuHari_Rubber) are DrawnSetsCommand's; distanceTaken is
// SakuzuHari_KyoriKettei, widthTaken SakuzuHari_HabaKettei.
class SakuzuHariCommand final : private BeamKariHolder, public qrt95::DrawnSetsCommand<BeamCommand, BeamDrawn> {
public:
    explicit SakuzuHariCommand(qrt95::PlanCommandForm& window);
    void start() override;
    bool entryReady(const QString& entry) const override;
    void redrawn() override;

    // The next start goes on with the guide lines as they are (back from 梁実線作図).
    void keepGuides() { kari_.keep = true; }

protected:
    void referencePicked() override;
    LineArc lineAt(const qrt95::PlanPoint& p) override;
    LineArc faceAtDistance(const LineArc& line, const qrt95::PlanPoint& side, double d) override;
    void distanceTaken(const QString& t) override;
    bool widthTaken(QString& t) override;
    void memberMade() override;
    void setTakenBack() override;
    void backAtStart() override;
    void toPieces() override;
};

// 梁実線作図: start and end among the crossing points; an arc guide line clicked after a start
// makes the provisional beam an arc. 梁実線終了 joins their ends and builds the beams.
class KariBemCommand final : public qrt95::DrawnPieceCommand<BeamCommand, BeamDrawn> {
public:
    using DrawnPieceCommand::DrawnPieceCommand;
    void click(qrt95::PlanPoint& p) override { KariBem_Pick(p); }   // HariJissen_Pick
    void KariBem_Pick(qrt95::PlanPoint& p) { DrawnPieceCommand::click(p); }
    void move(const qrt95::PlanPoint& p) override { HariJissen_Rubber(p); }
    void HariJissen_Rubber(const qrt95::PlanPoint& p) { DrawnPieceCommand::move(p); }

protected:
    void pieceAdded() override;
    void backAtSets() override;
    void piecesBuilt() override;
};

// Registers 作図梁 and 梁実線作図 with the guide lines they share, drawn again on every redraw.
void BeamDrawn_Register(FrmBeam& w);

} // namespace plan
