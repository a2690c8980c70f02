#pragma once
// The wall window's commands, one class each with the steps it waits in. The window registers
// each once under its menu name (registerCommands in wall_commands.cpp); the framework routes the
// clicks, pointer moves, entries, keys and the right button to the active one.
#include "plan/wall/model/clmkan.h"
#include "plan/wall/model/wall_attr.h"
#include "plan/wall/model/wall_edit.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/column_member_command.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>

namespace plan {

class frmWALL;

// The foot of the point on the element (its carrier line, or its circle).
qrt95::PlanPoint Wall_FootOn(const qrt95::PlanPoint& p, const qrt95::LineArc& e);

// What every wall command shares: the window, and the calculator entry as the window reads it.
class WallCommand : public qrt95::PlanCommand {
public:
    explicit WallCommand(qrt95::PlanCommandForm& window);

    // An entry whose leading number is above 32000 is not taken: the panel stays open with it.
    bool entryReady(const QString& entry) const override { return entryFits(entry); }
    static bool entryFits(const QString& entry);
    // The entry with its sums worked out (an entry holding "+" or "-" is a formula).
    static QString entryValue(const QString& entry);

protected:
    // Opens the calculator again for a new entry, the view buttons hidden.
    void reopenCalc(const qrt95::PlanPoint& at);
    // A thickness under 50 refused: says what the box takes, then reopens the calculator.
    void thicknessRefused(const qrt95::PlanPoint& at);
    // The menus disabled and the help button shown, as every command start does.
    void begin();
    qrt95::XorBand& band(int slot = 0);

    frmWALL& w;
};

// 柱間壁: two column points, the side of the wall (on the guides: a wall centred on their line),
// then the thickness.
class ClmKanCommand final : public qrt95::ColumnMemberCommand<WallCommand> {
public:
    explicit ClmKanCommand(qrt95::PlanCommandForm& window);
    QString name() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmKanKabe_Pick(p); }
    void ClmKanKabe_Pick(qrt95::PlanPoint& p) { ColumnMemberCommand::click(p); }
    void move(const qrt95::PlanPoint& p) override { ClmKanWall_Rubber(p); }
    void ClmKanWall_Rubber(const qrt95::PlanPoint& p) { ColumnMemberCommand::move(p); }

protected:
    bool columnPoint(qrt95::PlanPoint& p) override;
    std::array<qrt95::LineArc, 2> guideLines() const override;
    void widthOpened() override;
    bool widthTaken(const QString& entry, QString& width) override;
    bool ClmKanKabe_AtuKettei(const QString& entry, QString& width);
    void memberMake(const QString& width, const std::array<qrt95::LineArc, 2>& guides) override;
    void restarted() override;
};

// 壁属性入力: a click picks a wall, the attribute is typed on the keyboard panel.
class WallAttrCommand final : public WallCommand {
public:
    enum class Step { PickWall, TypeAttr };
    using WallCommand::WallCommand;
    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { WallZokusei_Begin(p); }
    void WallZokusei_Begin(qrt95::PlanPoint& p);
    bool panelKey(int index) override;
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::TypeAttr ? qrt95::PlanName_Quote(QStringLiteral("壁属性")) : qrt95::PlanNameQuote{};
    }
    void cancel() override;

    Step step() const { return step_; }
    int target() const { return target_; }

private:
    void highlight(bool on);
    void WallZokusei_Set(const QString& text);

    Step step_ = Step::PickWall;
    int target_ = 0;
};

// 要素削除: the wall under each click, picked by the number the plan shows.
class WallDeleteOneCommand final : public WallCommand {
public:
    enum class Step { PickWall };
    using WallCommand::WallCommand;
    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { Wall_DeleteAtPoint(p); }
    void Wall_DeleteAtPoint(qrt95::PlanPoint& p);
};

// The box of 矩囲削除, 平行コピー and 対称コピー: two corners with the box following the pointer.
class WallBoxCommand : public qrt95::BoxCommand<WallCommand, WallBox> {
public:
    using BoxCommand::BoxCommand;
    void start() override;
    void cancel() override;

protected:
    int32_t boxColour() const override;
};

// 矩囲削除: every wall inside a box.
class WallDeleteBoxCommand final : public WallBoxCommand {
public:
    using WallBoxCommand::WallBoxCommand;
    QString name() const override;
    QString prompt() const override;

protected:
    void boxDone(const WallBox& box, const qrt95::PlanPoint& last) override;
};

// 平行コピー and 対称コピー: the walls in a box, then 指示終了, then two base points or a mirror line.
class WallCopyCommand final : public qrt95::BoxCopyCommand<WallBoxCommand> {
public:
    using BoxCopyCommand::BoxCopyCommand;
    QString name() const override;

protected:
    void boxDone(const WallBox& box, const qrt95::PlanPoint& last) override;
    void selectionClick(const qrt95::PlanPoint&) override {}
    void copyMoved(float dx, float dy) override;
    void copyMirrored(const qrt95::LineArc& m) override;

private:
    void finish(const WallCopyResult& r);
};

// ２直円弧 (壁角丸め): two straight walls of one thickness, then the radius.
class WallEnkoCommand final : public WallCommand {
public:
    enum class Step { PickFirst, PickSecond, TypeRadius };
    using WallCommand::WallCommand;
    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { WallEnko_Pick(p); }
    void WallEnko_Pick(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    void cancel() override;
    Step step() const { return step_; }

private:
    void restart();

    Step step_ = Step::PickFirst;
    int k1_ = 0, k2_ = 0;
    qrt95::PlanPoint f1_{}, f2_{};
    QString hankeiMax_;
};

// 壁厚表示: the thickness of the wall under a click, as a dimension.
class WallSunpoCommand final : public WallCommand {
public:
    enum class Step { PickWall };
    using WallCommand::WallCommand;
    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    bool keepsMarks() const override { return true; }
};

} // namespace plan
