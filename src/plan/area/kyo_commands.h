#pragma once
// The area-boundary window's commands, one class each with the steps it waits in. The attribute
// commands share the making of a region (a click inside it, or its edges picked one by one and
// closed with 指示終了) and differ in the values they then ask for.
#include "plan/area/model/area_attrs.h"
#include "plan/area/model/area_edge_pick.h"
#include "plan/area/model/area_levels.h"
#include "platform/core/vbarray.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace plan {

class frmKyokai;

// Command names as the menus start them (CmdName).
inline const QString kCmdLevelRyoiki = QStringLiteral("水平レベル(領域)");
inline const QString kCmdLevelKyokai = QStringLiteral("水平レベル(境界)");
inline const QString kCmdShabanRyoiki = QStringLiteral("斜版(領域)");
inline const QString kCmdShabanKyokai = QStringLiteral("斜版(境界)");
inline const QString kCmdKaidanRyoiki = QStringLiteral("階段(領域)");
inline const QString kCmdKaidanKyokai = QStringLiteral("階段(境界)");
inline const QString kCmdArchRyoiki = QStringLiteral("アーチ(領域)");
inline const QString kCmdArchKyokai = QStringLiteral("アーチ(境界)");
inline const QString kCmdAreaDelete = QStringLiteral("領域削除");
inline const QString kCmdLineDeleteRect = QStringLiteral("境界線矩囲削除");
inline const QString kCmdLineDeleteOne = QStringLiteral("境界線要素削除");
inline const QString kCmdKyoSenOfs = QStringLiteral("領域境界線作図");
inline const QString kCmdKyoSenJitu = QStringLiteral("領域境界実線作図");
inline const QString kCmdHeikoCopy = QStringLiteral("平行コピー");
inline const QString kCmdTaisyoCopy = QStringLiteral("対称コピー");
inline const QString kCmdJwPick = QStringLiteral("JWﾗｲﾝ取込み");

inline const QString kAreaErrorTitle = QStringLiteral("領域指定エラー");

// What every command of the window shares: the window.
class KyoCommand : public qrt95::PlanCommand {
public:
    explicit KyoCommand(qrt95::PlanCommandForm& window);

protected:
    qrt95::XorBand& band(int slot);

    frmKyokai& w;
};

// The box of the window's box commands (two corners).
struct KyoBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class KyoBoxCommand : public qrt95::BoxCommand<KyoCommand, KyoBox> {
public:
    using BoxCommand::BoxCommand;

protected:
    int32_t boxColour() const override;
};

// An attribute command: a region made by a click inside it (領域) or by picking its edges (境界),
// then the values of its kind. The region waits in the floor's list for its values; a cancel
// takes it out again.
class KyoAttrCommand : public KyoCommand {
public:
    enum class Variant { Region, Boundary };
    KyoAttrCommand(qrt95::PlanCommandForm& window, Variant variant);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void cancel() override;
    // Boundary variant: the last picked edge taken back.
    bool stepBack(const qrt95::PlanPoint& at) override;
    // Boundary variant (指示終了): the picked edges closed into the region.
    void endList() override;

    // Whether the command waits for a region (its first step).
    bool waitingRegion() const { return waitingRegion_; }
    // Whether a region just made waits for its values.
    bool pending() const { return pending_; }
    // Its own marks, drawn over the plan after every redraw.
    virtual void drawMarks() {}
    // The edges picked so far (boundary variant), drawn again after every redraw.
    void drawPicks() const;
    int pickCount() const { return PickSu; }

protected:
    // "水平レベル", "斜版", "階段", "アーチ".
    virtual QString stem() const = 0;
    // The prompt of a value step.
    virtual QString stepPrompt() const = 0;
    // The region was made: the first value step.
    virtual void regionMade() = 0;
    // A click in a value step.
    virtual void stepClick(qrt95::PlanPoint& p) { (void)p; }
    // Clears the command's own values.
    virtual void clearValues() {}

    qrt95::AreaRec& region();
    // The values are in: the floor is written and the command waits for the next region.
    void finish();
    // The region is taken out again (levels without a plane); the command waits for a new one.
    void dropRegion();
    // Shows the calculator away from the point with the previous entry proposed.
    void askValue(float x, float y, const QString& proposal);

private:
    void makeRegion(float x, float y, const std::vector<qrt95::LineArc>& elements);
    void resetRegionStep();
    void AreaEdge_PickClick(const qrt95::PlanPoint& p);
    void clearPicks();

    Variant variant_;
    bool waitingRegion_ = true;
    bool pending_ = false;
    // The chain of picked edges (1..PickSu) with the clicks that picked them.
    int16_t PickSu = 0;
    vb::Array1<float> PickX1, PickY1, PickR, PickX2, PickY2;
    std::vector<qrt95::PlanPoint> pickClicks_;
    QString pickPrompt_;
};

// 水平レベル: the level typed after the region.
class KyoLevelCommand final : public KyoAttrCommand {
public:
    enum class Step { PickRegion, TypeLevel };
    using KyoAttrCommand::KyoAttrCommand;

    qrt95::Entry typed(const QString& entry) override;
    void drawMarks() override;
    Step step() const { return waitingRegion() ? Step::PickRegion : Step::TypeLevel; }

protected:
    QString stem() const override;
    QString stepPrompt() const override;
    void regionMade() override;
};

// 斜版: three corners of the region with their levels.
class KyoSlopeCommand final : public KyoAttrCommand {
public:
    enum class Step { PickRegion, PickCorner, TypeCornerLevel };
    using KyoAttrCommand::KyoAttrCommand;

    qrt95::Entry typed(const QString& entry) override { return Shaban_Input(entry); }
    qrt95::Entry Shaban_Input(const QString& entry);
    void drawMarks() override;
    Step step() const;
    int cornerCount() const { return int(corners_.size()); }

protected:
    QString stem() const override;
    QString stepPrompt() const override;
    void regionMade() override;
    void stepClick(qrt95::PlanPoint& p) override { ShabanCorner_Click(p); }
    void ShabanCorner_Click(qrt95::PlanPoint& p);
    void clearValues() override;

private:
    struct Corner {
        area::SlopeCorner at;
        QString text;   // "" until its level is typed
    };
    std::vector<Corner> corners_;
};

// 階段: the entry and top lines on the region's outline, the steps, the rise and the name.
class KyoStairCommand final : public KyoAttrCommand {
public:
    enum class Step { PickRegion, PickEntry, PickTop, TypeSteps, TypeRise, KeyName };
    using KyoAttrCommand::KyoAttrCommand;

    void move(const qrt95::PlanPoint& p) override { AttrLine_Rubber(p); }
    void AttrLine_Rubber(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    qrt95::Entry keyed(const QString& text) override;
    void drawMarks() override;
    Step step() const { return waitingRegion() ? Step::PickRegion : step_; }

protected:
    QString stem() const override;
    QString stepPrompt() const override;
    void regionMade() override;
    void stepClick(qrt95::PlanPoint& p) override;
    void clearValues() override;

private:
    // The entry line (昇口) and the top line (トップ) picked on the region's outline.
    void StairNobori_Click(qrt95::PlanPoint& p);
    void StairTop_Click(qrt95::PlanPoint& p);
    void askName();

    Step step_ = Step::PickEntry;
    area::StairLines lines_{};
    qrt95::PlanPoint entryFoot_{};
    int16_t steps_ = 0;
    float rise_ = 0;
};

// アーチ: the span-direction line on the region's outline and the radius.
class KyoArchCommand final : public KyoAttrCommand {
public:
    enum class Step { PickRegion, PickSpan, TypeRadius };
    using KyoAttrCommand::KyoAttrCommand;

    qrt95::Entry typed(const QString& entry) override;
    void drawMarks() override;
    Step step() const { return waitingRegion() ? Step::PickRegion : step_; }

protected:
    QString stem() const override;
    QString stepPrompt() const override;
    void regionMade() override;
    void stepClick(qrt95::PlanPoint& p) override { Arch_Click(p); }
    void Arch_Click(qrt95::PlanPoint& p);
    void clearValues() override;

private:
    Step step_ = Step::PickSpan;
    std::optional<area::ArchLines> arch_;
};

// 個別領域削除: the region under each click.
class KyoAreaDeleteCommand final : public KyoCommand {
public:
    enum class Step { PickRegion };
    using KyoCommand::KyoCommand;

    QString name() const override { return kCmdAreaDelete; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
};

// 境界線矩囲削除: the boundary lines wholly inside a rectangle of two clicks.
class KyoLineDeleteRectCommand final : public KyoBoxCommand {
public:
    using KyoBoxCommand::KyoBoxCommand;

    QString name() const override { return kCmdLineDeleteRect; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KyoSenRect_DeleteClick(p); }
    void KyoSenRect_DeleteClick(qrt95::PlanPoint& p) { KyoBoxCommand::click(p); }
    void cancel() override;

protected:
    void boxDone(const KyoBox& box, const qrt95::PlanPoint& last) override;
};

// 境界線要素削除: every boundary line under a click.
class KyoLineDeleteOneCommand final : public KyoCommand {
public:
    enum class Step { PickLine };
    using KyoCommand::KyoCommand;

    QString name() const override { return kCmdLineDeleteOne; }
    QString prompt() const override { return QStringLiteral("削除する境界線を指示して下さい。"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { KyoSenElem_DeleteClick(p); }
    void KyoSenElem_DeleteClick(qrt95::PlanPoint& p);
};

// 領域境界線作図: temporary lines parallel to a grid line at a typed distance, optionally turned
// in 15-degree steps about a grid point on it. A click on no grid line while no temporary line
// exists starts the real lines at once (the floor's end points become the marks).
class KyoOffsetCommand final : public KyoCommand {
public:
    enum class Step { PickGridLine, PickSide, PickTurnedSide, TypeDistance };
    using KyoCommand::KyoCommand;

    QString name() const override { return kCmdKyoSenOfs; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KyoSenOfs_Click(p); }
    void KyoSenOfs_Click(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { KyoSenOfs_Rubber(p); }
    void KyoSenOfs_Rubber(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override { return KyoSenOfs_Distance(entry); }
    qrt95::Entry KyoSenOfs_Distance(const QString& entry);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    // 境界仮線終了: on to the real lines between the crossing marks.
    void endList() override;
    bool takesKeyClicks() const override
    {
        return step_ == Step::PickSide || step_ == Step::PickTurnedSide;
    }
    void keyClick(qrt95::PlanPoint& p) override;
    Step step() const { return step_; }

private:
    void sidePoint(const qrt95::PlanPoint& p);
    void takeOffFeedback();
    void clearValues();
    qrt95::PlanPoint calcAnchor() const;

    Step step_ = Step::PickGridLine;
    qrt95::PickedElement kijun_{};       // the picked grid line
    bool turned_ = false;               // turned about a grid point on it
    area::PlanPoint centre_{}, p1_{}, p2_{};
    float guideKaku_ = 0;
    qrt95::LineArc ofsSen_{};                  // the line offset: the grid line, or the turned line
    area::PlanPoint dir_{};             // the side of the offset
    QString lastDistance_;              // the distance last typed, offered again
};

// 領域境界実線作図: real lines from mark to mark (or along a temporary arc); 実線終了 makes them
// the floor's boundary lines.
class KyoRealCommand final : public KyoCommand {
public:
    enum class Step { PickStart, PickEnd };
    using KyoCommand::KyoCommand;

    QString name() const override { return kCmdKyoSenJitu; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KyoSenJitu_Click(p); }
    void KyoSenJitu_Click(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { KyoSenJitu_Rubber(p); }
    void KyoSenJitu_Rubber(const qrt95::PlanPoint& p);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    // 実線終了.
    void endList() override;
    Step step() const { return draft_.started ? Step::PickEnd : Step::PickStart; }
    const area::RealLineDraft& draft() const { return draft_; }

private:
    area::RealLineDraft draft_{};
    bool afterLine_ = false;   // the start prompt after a line ends with a full stop
};

// 平行コピー and 対称コピー: lines chosen by a rectangle and single clicks, closed with 指示終了,
// then copied by the vector between two grid points or mirrored about a grid line.
class KyoCopyCommand final : public qrt95::BoxCopyCommand<KyoBoxCommand> {
public:
    enum class Variant { Parallel, Mirror };
    KyoCopyCommand(qrt95::PlanCommandForm& window, Variant variant);

    QString name() const override { return mirror_ ? kCmdTaisyoCopy : kCmdHeikoCopy; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { KyoSenCopy_Click(p); }
    void KyoSenCopy_Click(qrt95::PlanPoint& p) { BoxCopyCommand::click(p); }
    void cancel() override;
    const std::vector<char>& marks() const { return sel_; }

protected:
    void boxDone(const KyoBox& box, const qrt95::PlanPoint& last) override;
    void selectionClick(const qrt95::PlanPoint& p) override;
    void baseUnsnapped() override;
    void noMove() override;
    void copyMoved(float dx, float dy) override;
    void copyMirrored(const qrt95::LineArc& m) override;

private:
    // The copies drawn and the floor written; the command waits for the next rectangle.
    void copied(size_t before);
    void refused(const QString& text, const QString& title);
    void clearMarks();

    std::vector<char> sel_;
};

// JWﾗｲﾝ取込み: lines of the drafting program, placed on a grid point, then taken one by one as
// boundary lines. The lines read and not yet placed follow the pointer.
class KyoJwCommand final : public KyoCommand {
public:
    enum class Step { PickLine };
    explicit KyoJwCommand(qrt95::PlanCommandForm& window);

    QString name() const override { return kCmdJwPick; }
    QString prompt() const override { return prompt_; }
    void start() override;
    void click(qrt95::PlanPoint& p) override { JwLine_PickClick(p); }
    void JwLine_PickClick(qrt95::PlanPoint& p);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    // JW 取込 閉じる.
    void endList() override;

    // The menus: a new import through the companion program, or the lines kept on a floor.
    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    void loadKept(const QString& winPath);

    // JwNew (Waiting.lines: read, not yet placed) and JwMove (Waiting.drawn: where they follow
    // the pointer).
    qrt95::JwWaitingLines Waiting{0x0000FF};

private:
    void enterPick();
    // The waiting lines were placed: the floor's guide lines, written and shown.
    void placed(std::vector<qrt95::LineArc>& lines);
    QString prompt_;
};

// A picked grid line back in its own look (black first, then red dash-dot).
void KyoGridLine_Restore(const qrt95::PickedElement& p);
// The construction of the boundary-line commands drawn onto a cleared canvas.
void KyoSen_Draw(frmKyokai& w);

} // namespace plan
