#pragma once
// The area-boundary window's commands, one class each with the steps it waits in. The attribute
// commands share the making of a region (a click inside it, or its edges picked one by one and
// closed with 指示終了) and differ in the values they then ask for.
#include "plan/area/model/area_attrs.h"
#include "plan/area/model/area_edge_pick.h"
#include "plan/area/model/area_levels.h"
#include "platform/core/palette.h"
#include "platform/core/vbarray.h"
#include "shared/ui/plancmd/boundary_commands.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/plancmd/picked_sides.h"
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
    int pickCount() const { return picks_.count(); }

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
    // The chain of picked edges with the clicks that picked them.
    qrt95::PickedSides picks_;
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
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step() == Step::KeyName ? qrt95::PlanName_Quote(QStringLiteral("階段名称")) : qrt95::PlanNameQuote{};
    }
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

// The boundary-line commands are the plan windows' shared ones (boundary_commands.h), under this
// window's names: 領域境界線作図 (temporary lines; a click on no grid line while none is held starts
// the real lines between the floor's end points), 領域境界実線作図, 境界線矩囲削除, 境界線要素削除,
// 平行コピー and 対称コピー.
using KyoOffsetCommand = qrt95::BoundaryOffsetCommand;
using KyoRealCommand = qrt95::BoundaryRealCommand;
using KyoLineDeleteRectCommand = qrt95::BoundaryDeleteRectCommand;
using KyoLineDeleteOneCommand = qrt95::BoundaryDeleteOneCommand;
using KyoCopyCommand = qrt95::BoundaryCopyCommand;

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
    qrt95::JwWaitingLines Waiting{vb::palette::kRed};

private:
    void enterPick();
    // The waiting lines were placed: the floor's guide lines, written and shown.
    void placed(std::vector<qrt95::LineArc>& lines);
    QString prompt_;
};

// The construction of the boundary-line commands drawn onto a cleared canvas.
void KyoSen_Draw(frmKyokai& w);

} // namespace plan
