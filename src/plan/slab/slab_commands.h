#pragma once
// The slab window's commands: slabs by a click in a bay with their names, void directions and
// layouts; slabs deleted one by one; edge kinds toggled by a click while no command runs.
#include "shared/model/geom/linearc.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/picked_sides.h"
#include "shared/ui/plancmd/plan_command.h"
#include "platform/core/palette.h"

#include <QString>
#include <vector>

namespace plan {

class FrmSlab;

inline const QString kCmdBeamKanRyoiki = QStringLiteral("梁間床版(領域)");
inline const QString kCmdBeamWallRyoiki = QStringLiteral("梁壁間床版(領域)");
inline const QString kCmdBeamKanKyokai = QStringLiteral("梁間床版(境界)");
inline const QString kCmdBeamWallKyokai = QStringLiteral("梁壁間床版(境界)");
inline const QString kCmdVoidDir = QStringLiteral("ボイド配置方向");
inline const QString kCmdSlabOneSakujyo = QStringLiteral("床版個削除");
inline const QString kCmdSlabAllSakujyo = QStringLiteral("全削除");
inline const QString kSlabBusyPrompt = QStringLiteral("．．．しばらくお待ち下さい．．．");
inline const QString kVoidDirPrompt = QStringLiteral("ボイドの方向を指示(座布団形も)");
inline const QString kRegionErrorTitle = QStringLiteral("領域指定エラー");

inline constexpr int32_t kSlabGrey = vb::palette::kGrey;
inline constexpr int32_t kSlabOlive = vb::palette::kDarkYellow;
inline constexpr int32_t kSlabWhite = vb::palette::kWhite;
inline constexpr int32_t kSlabYellow = 0xFFFF;
inline constexpr int32_t kSlabAqua = vb::palette::kCyan;
inline constexpr int32_t kSlabMagenta = vb::palette::kMagenta;   // picked sides
inline constexpr int32_t kSlabKariColour = vb::palette::kBlue;   // temporary lines, lines chosen

inline const QString kCmdPriSetLine = QStringLiteral("ボイド用既定補助線");
inline const QString kCmdKyokaiSen = QStringLiteral("ボイド境界線作図");
inline const QString kCmdKyokaiJitu = QStringLiteral("ボイド境界実線作図");
inline const QString kCmdKyokaiDeleteOne = QStringLiteral("境界線要素削除");
inline const QString kCmdKyokaiDeleteRect = QStringLiteral("境界線矩囲削除");
inline const QString kCmdKyokaiHeiko = QStringLiteral("平行コピー");
inline const QString kCmdKyokaiTaisyo = QStringLiteral("対称コピー");

// 梁間床版(領域) and 梁壁間床版(領域): a click in a bay makes a slab; 梁間床版(境界) and
// 梁壁間床版(境界): its sides picked one after another, closed with 指示終了. The keyboard panel
// names it; a hollow slab then waits for its void direction.
class SlabRegionCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickRegion, TypeName, PickVoidDirection };
    SlabRegionCommand(qrt95::PlanCommandForm& window, QString name);
    QString name() const override { return name_; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::TypeName ? qrt95::PlanName_Quote(QStringLiteral("床版名称")) : qrt95::PlanNameQuote{};
    }
    bool panelKey(int index) override;
    bool panelChar(int& keyAscii) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void redrawn() override;
    // 指示終了: the picked sides closed into the slab's outline.
    void endList() override;

    Step step() const { return step_; }
    // Whether the sides are picked one by one (the 境界 commands).
    bool bySides() const { return name_.contains(QStringLiteral("(境界)")); }
    int sideCount() const { return sides_.count(); }
    const std::vector<qrt95::LineArc>& candidates() const { return candidates_; }
    // Draws what this command shows over the plan (the candidate directions; the window draws the
    // picked sides).
    void drawMarks() const;

private:
    FrmSlab& w;
    QString name_;
    Step step_ = Step::PickRegion;
    std::vector<qrt95::LineArc> candidates_;
    qrt95::PickedSides& sides_;   // the window's
    bool sidesPrompt_ = false;     // the prompt asks for the next side (after a pick or a take-back)

    void regionPick(const qrt95::PlanPoint& p);
    void SlabSide_Line_Pick(const qrt95::PlanPoint& p);
    // The outline made the new last slab, waiting for its name.
    void Slab_Region_Complete(const std::vector<qrt95::LineArc>& outline);
    void nameCommit(QString name);
    // The new slab is hollow: its direction candidates shown, the next click picks one.
    void VoidDir_Start();
    void Void_Layout_Make(const qrt95::PlanPoint& p);
    // The new slab (the last one) taken out again and the plan redrawn.
    void pendingDrop();
    void typeChar(const QString& c);
};

// 床版個削除: a click inside a slab deletes it.
class SlabDeleteCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickSlab };
    explicit SlabDeleteCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdSlabOneSakujyo; }
    QString prompt() const override { return QStringLiteral("削除床を指示(削除完了→[清])"); }
    void click(qrt95::PlanPoint& p) override { Slab_Delete_At(p.x, p.y); }
    void Slab_Delete_At(float x, float y);
    Step step() const { return Step::PickSlab; }

private:
    FrmSlab& w;
};

inline const QString kCmdSlabKuiSakujyo = QStringLiteral("矩囲削除");

// What the box commands of the window build on: the framework's bands.
class SlabCommand : public qrt95::PlanCommand {
public:
    using PlanCommand::PlanCommand;
    qrt95::XorBand& band(int slot) { return window().Band(slot); }
};

struct SlabBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// 矩囲削除: the slabs wholly inside a box are marked, clicks add or take out slabs, 指示終了
// deletes the marked ones.
class SlabBoxDeleteCommand final : public qrt95::BoxCommand<SlabCommand, SlabBox> {
public:
    explicit SlabBoxDeleteCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdSlabKuiSakujyo; }
    QString prompt() const override;
    void start() override;
    void endList() override { Slab_Delete_Marked(); }
    void Slab_Delete_Marked();
    void cancel() override;
    void redrawn() override { drawMarks(); }
    const std::vector<bool>& marks() const { return marks_; }
    void drawMarks() const;

protected:
    int32_t boxColour() const override { return vb::palette::kWhite; }
    void boxDone(const SlabBox& box, const qrt95::PlanPoint& last) override;
    void afterBox(qrt95::PlanPoint& p) override { SlabSel_Toggle(p.x, p.y); }
    void SlabSel_Toggle(float x, float y);

private:
    FrmSlab& w;
    std::vector<bool> marks_;
};

// ボイド用既定補助線: a click in a rectangular bay lays the eight preset temporary lines over it and
// goes on to ボイド境界線作図; any other bay is passed over.
class SlabPriSetLineCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickBay };
    explicit SlabPriSetLineCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdPriSetLine; }
    QString prompt() const override { return QStringLiteral(" 中空スラブ領域を指示。"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { PriSetLine_Click(p); }
    void PriSetLine_Click(const qrt95::PlanPoint& p);
    Step step() const { return Step::PickBay; }

private:
    FrmSlab& w;
};

// With no command running, a click near an edge's letter moves its kind one step round.
class SlabEdgeToggleCommand final : public qrt95::PlanCommand {
public:
    explicit SlabEdgeToggleCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return QString(); }
    QString prompt() const override { return QString(); }
    void click(qrt95::PlanPoint& p) override;
    // The kind of the edge of slab i (0-based) whose letter is near the point, one step round.
    void SlabEdgeKind_Toggle(int i, float x, float y);

private:
    FrmSlab& w;
};

} // namespace plan
