#pragma once
// The column window's commands, one class each with the steps it waits in. The window registers
// each once under its menu name (registerCommands in clm_commands.cpp); the framework routes the
// clicks, pointer moves, entries, keys and the right button to the active one.
#include "plan/column/clm_dims.h"
#include "plan/column/clm_place.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>

namespace plan {

class frmCLM;

// What every column command shares: the window, and the calculator entry as the window reads it
// (sums worked out, values over 5000 refused).
class ClmCommand : public qrt95::PlanCommand {
public:
    // `window` is the column window (frmCLM) the command is added to.
    explicit ClmCommand(qrt95::PlanCommandForm& window);

    // Enter with nothing typed and nothing to repeat keeps the panel open.
    bool entryReady(const QString& entry) const override { return entryGiven(entry); }
    static bool entryGiven(const QString& entry);
    // The entry with its sums worked out; false when it is refused (a value over 5000).
    static bool entryValue(QString& entry);

protected:
    // A size entry without a number takes the previous size.
    static void entryOrPrevious(QString& entry);
    // The box from `from` to the pointer, and the arrow from the pointer to `to` (head 20°,
    // 5 × ZuScale): one band slot that every column command shares.
    void bandBox(const qrt95::PlanPoint& from, const qrt95::PlanPoint& pointer);
    void bandArrow(const qrt95::PlanPoint& pointer, const qrt95::PlanPoint& to);
    qrt95::XorBand& band();
    qrt95::XorBand& band(int slot);

    frmCLM& w;
};

// 置き柱: a grid crossing, the side of the column centre, then the size entry.
class ClmPlaceCommand final : public ClmCommand {
public:
    enum class Step { PickCrossing, PickSide, TypeSize };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { OkiCLM(p); }
    void OkiCLM(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry typed(const QString& entry) override;
    void cancel() override;
    bool takesKeyClicks() const override { return step_ == Step::PickSide; }

    Step step() const { return step_; }
    const qrt95::PlanPoint& crossing() const { return crossing_; }
    // The size entry for a placement at a crossing, as the two picks leave it.
    void sizeEntryAt(const qrt95::PlanPoint& crossing, int16_t type);

private:
    void OkiCLMKettei(const QString& entry);
    void restart();

    Step step_ = Step::PickCrossing;
    qrt95::PlanPoint crossing_{};
    int16_t type_ = 0;   // placement 1 to 9 of the side pick
};

// 個別削除: what lies under a click.
class ClmDeleteOneCommand final : public ClmCommand {
public:
    enum class Step { PickColumn };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmKobetu_Sakujyo(p); }
    void ClmKobetu_Sakujyo(qrt95::PlanPoint& p);
};

// The box of the column window's box commands (two corners).
struct ClmBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class ClmBoxCommand : public qrt95::BoxCommand<ClmCommand, ClmBox> {
public:
    using BoxCommand::BoxCommand;

protected:
    int32_t boxColour() const override;
};

// 矩囲削除: what lies wholly inside a box of two clicks, box after box.
class ClmDeleteBoxCommand final : public ClmBoxCommand {
public:
    using ClmBoxCommand::ClmBoxCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmWaku_Siji(p); }
    void ClmWaku_Siji(qrt95::PlanPoint& p) { ClmBoxCommand::click(p); }
    // The delete of what lies wholly inside the box of the two corners (in any order).
    void ClmWaku_Sakujyo(float x1, float y1, float x2, float y2);

protected:
    void boxDone(const ClmBox& box, const qrt95::PlanPoint& last) override;
};

// 柱寸法表示: the dimensions of the column under a click.
class ClmDimsCommand final : public ClmCommand {
public:
    enum class Step { PickColumn };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    bool keepsMarks() const override { return true; }

    // The column or part the last click measured.
    const ClmDimTarget& measured() const { return measured_; }

private:
    ClmDimTarget measured_{};
};

// 円柱に変更: a free square part becomes a round column.
class ClmRoundCommand final : public ClmCommand {
public:
    enum class Step { PickPart };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    bool keepsMarks() const override { return true; }
};

// 柱名称入力: a click picks a column (or makes one of a free part), the name is typed on the
// keyboard panel.
class ClmNamingCommand final : public ClmCommand {
public:
    enum class Step { PickColumn, TypeName };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmName_Siji(p); }
    void ClmName_Siji(qrt95::PlanPoint& p);
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::TypeName ? qrt95::PlanName_Quote(QStringLiteral("柱名称")) : qrt95::PlanNameQuote{};
    }
    void cancel() override;
    bool keepsMarks() const override { return true; }

    Step step() const { return step_; }
    // The column the name entry names (0 none).
    int16_t target() const { return target_; }
    // A key of the keyboard panel, read by the name grammar.
    bool panelKey(int index) override;

private:
    bool targetValid() const;
    void ClmName_Kettei(QString& name);
    void reopen(const QString& keyText);
    void notWall(const QString& message);

    Step step_ = Step::PickColumn;
    int16_t target_ = 0;
    QString prompt_;
};

} // namespace plan
