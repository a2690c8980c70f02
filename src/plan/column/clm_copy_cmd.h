#pragma once
// The copy commands of the column window (平行コピー, 対称コピー): the selection by box and by
// click, ended by 指示終了, then the two base points or the mirror line, and the copy.
#include "plan/column/clm_commands.h"
#include "plan/column/clm_copy.h"

namespace plan {

class ClmCopyCmd : public ClmCommand {
public:
    enum class Step { PickFirstCorner, PickSecondCorner, ToggleEntries, PickFirstBase, PickSecondBase, PickMirrorLine };
    using ClmCommand::ClmCommand;

    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmCopy_Siji(p); }
    void ClmCopy_Siji(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    void cancel() override;
    void endList() override;

    Step step() const { return step_; }
    ClmSelection Sel;

protected:
    virtual bool mirror() const = 0;
    // The copy itself once the last point or the line is picked.
    virtual void copy(const qrt95::PlanPoint& p) = 0;
    // Copies the selection through the map; a refusal redraws the plan without the highlights.
    void apply(const ClmPointMap& map);
    void resetCycle();

    qrt95::PlanPoint first_{};   // first corner of the box, then the first base point

private:
    QString firstPrompt() const;
    // Redraws an entry in a colour (a column with straight edges or its circle).
    void drawPart(int i, int32_t colour) const;
    void drawColumn(int k, int32_t colour) const;
    void highlightSelection() const;

    Step step_ = Step::PickFirstCorner;
};

// 平行コピー: from base point 1 to base point 2.
class ClmParallelCopyCmd final : public ClmCopyCmd {
public:
    using ClmCopyCmd::ClmCopyCmd;
    QString name() const override;

protected:
    bool mirror() const override { return false; }
    void copy(const qrt95::PlanPoint& p) override { ClmHeikoCopy(p); }
    void ClmHeikoCopy(const qrt95::PlanPoint& p);
};

// 対称コピー: about a picked straight grid line.
class ClmMirrorCopyCmd final : public ClmCopyCmd {
public:
    using ClmCopyCmd::ClmCopyCmd;
    QString name() const override;

    qrt95::PickedElement TaiSyoLine;   // the mirror line

protected:
    bool mirror() const override { return true; }
    void copy(const qrt95::PlanPoint& p) override { ClmTaiSyoCopy(p); }
    void ClmTaiSyoCopy(const qrt95::PlanPoint& p);
};

} // namespace plan
