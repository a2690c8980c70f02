#pragma once
// Drawn semi-frame walls: 作図壁 lays provisional lines (VezKariLines) from a grid line (or takes a
// structure line as the first face), with a typed face distance and a thickness the wall kind
// fixes (typed for wooden studs; 0 for a stop line of one face); 壁仮線終了 computes the cross
// points (VezCrossPts) and hands over to 壁実線作図, which picks solid lines (VezJituLines) between
// them, straight or along an arc; 壁実線終了 joins their ends and makes the walls. The three lists
// are 作図壁's own: every start from the menu, every cancel and every floor move empties them.
#include "semiframe/commands/vez_command.h"
#include "semiframe/model/vez_jitu.h"
#include "shared/ui/plancmd/drawn_member_pipeline.h"
#include "platform/core/palette.h"

#include <array>
#include <optional>
#include <vector>

namespace semiframe {

inline constexpr int32_t kVezKariColour = vb::palette::kMagenta;
inline constexpr int32_t kVezJituColour = vb::palette::kYellow;
inline constexpr int32_t kVezRubberColour = vb::palette::kRed;   // the reference's red too

// The semi-frame wall as a drawn member of the pipeline.
struct VezDrawn {
    static inline const QString kDrawName = kCmdSakuzuWall;
    static inline const QString kPieceName = kCmdJituLine;
    static inline const QString kSetsEnd = kKariLinesEnd;
    static inline const QString kPiecesEnd = kJituLinesEnd;
    static constexpr int32_t kSetsEndColour = vb::palette::kLightGrey;
    static constexpr int32_t kPiecesEndColour = 0x80FFFF;
    static constexpr int32_t kSetColour = kVezKariColour;
    static constexpr int32_t kMarkColour = vb::palette::kMagenta;
    static constexpr int32_t kPieceColour = kVezJituColour, kBandColour = kVezRubberColour;
    static inline const std::array<QString, 4> kPiecePrompts = {
        QStringLiteral("壁始点を指示して下さい"), QStringLiteral(" 壁の始点を指示。"),
        QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"), QStringLiteral(" 円弧壁の終点を指示。")};
    // An end on the start drops the start: the next cross point is a new start.
    static constexpr bool kSamePointRestarts = true;
    // A click takes a cross point only within 100 mm, also where there are one or two: a click
    // on an arc between two cross points gives its direction.
    static constexpr bool kMarksWithin100 = true;

    static const qrt95::LineArc* arcAt(const std::vector<qrt95::ProvisionalMember>& kari, const qrt95::PlanPoint& q,
                                       const qrt95::PlanPoint& s);
    // VezJituLine_Make; none (the start held) also when the solid lines are full, after a message.
    static std::optional<qrt95::ProvisionalMember> piece(const qrt95::DrawnKari<VezDrawn>& kari,
                                                         const qrt95::PlanPoint& s, const qrt95::PlanPoint& e,
                                                         const qrt95::LineArc& arc);
};

using VezKari = qrt95::DrawnKari<VezDrawn>;

// Holds 作図壁's lists ahead of its bases, which take them by reference.
struct VezKariHolder {
    VezKari kari;
};

// 作図壁: VezDrawnWall_Pick (the clicks), VezDrawnWall_Track (the bands),
// VezDrawnWall_ThickSide_Ask (the face at the typed distance) and VezDrawnWall_BaseLine_Ask (the
// second face from the typed thickness, VezKariLine_Add) are the steps of DrawnSetsCommand.
class VezSakuzuWallCommand final : private VezKariHolder, public qrt95::DrawnSetsCommand<VezCommand, VezDrawn> {
public:
    explicit VezSakuzuWallCommand(qrt95::PlanCommandForm& window);

    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { VezDrawnWall_Pick(p); }
    void VezDrawnWall_Pick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { VezDrawnWall_Track(p); }
    void VezDrawnWall_Track(const qrt95::PlanPoint& p) { DrawnSetsCommand::move(p); }
    bool takesWindowClicks() const override { return false; }
    // Its bands show on the plan canvas only.
    bool takesWindowMoves() const override { return false; }
    // The thickness: below 50 (not 0) waits; a fixed kind's other thickness is offered back.
    bool entryReady(const QString& entry) const override;
    // Right button (VezReturn_Menu): an entry being typed is dropped with the calculator.
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void redrawn() override;
    // VezComHCLM_Show.
    void endButtonShow(const qrt95::PlanPoint& from) override;

    const std::vector<qrt95::ProvisionalMember>& VezKariLines() const { return kari_.sets; }
    const std::vector<qrt95::PlanPoint>& VezCrossPts() const { return kari_.marks; }
    const std::vector<qrt95::ProvisionalMember>& VezJituLines() const { return kari_.pieces; }
    VezKari& lists() { return kari_; }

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
    // 壁仮線終了.
    void toPieces() override;

private:
    // The kind fixes the thickness (CB, A_PC, ALC, LGS): its nominal one, else 0.
    double fixedThickness() const;
    // Whether an arc offset by the entry towards `side` keeps a radius above 0.
    static bool arcOffsetKept(const qrt95::LineArc& arc, const qrt95::PlanPoint& side, double d);

    qrt95::PlanPoint distanceSide_;   // the click that opened the distance entry
};

// 壁実線作図: VezJituLine_Pick and VezJituLine_Rubber are the steps of DrawnPieceCommand; 壁実線終了
// (KariEndCom's second press) joins the solid lines' ends and makes the walls.
class VezJituLineCommand final : public qrt95::DrawnPieceCommand<VezCommand, VezDrawn> {
public:
    using DrawnPieceCommand::DrawnPieceCommand;
    void click(qrt95::PlanPoint& p) override { VezJituLine_Pick(p); }
    void VezJituLine_Pick(qrt95::PlanPoint& p) { DrawnPieceCommand::click(p); }
    void move(const qrt95::PlanPoint& p) override { VezJituLine_Rubber(p); }
    void VezJituLine_Rubber(const qrt95::PlanPoint& p) { DrawnPieceCommand::move(p); }
    bool takesWindowClicks() const override { return false; }
    bool takesWindowMoves() const override { return false; }
    void cancel() override;

protected:
    void piecesBuilt() override;
};

} // namespace semiframe
