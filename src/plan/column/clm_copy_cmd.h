#pragma once
// The copy commands of the column window (平行コピー, 対称コピー) on the framework's box copy: the
// selection by box and by click, ended by 指示終了, then the two base points or the mirror line,
// and the copy.
#include "plan/column/clm_commands.h"
#include "plan/column/clm_copy.h"

namespace plan {

class ClmCopyCmd final : public qrt95::BoxCopyCommand<ClmBoxCommand> {
public:
    ClmCopyCmd(qrt95::PlanCommandForm& window, bool mirror);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { ClmCopy_Siji(p); }
    void ClmCopy_Siji(qrt95::PlanPoint& p) { BoxCopyCommand::click(p); }
    void cancel() override;

    ClmSelection Sel;
    qrt95::PickedElement TaiSyoLine;   // the mirror line of the last 対称コピー

protected:
    void boxDone(const ClmBox& box, const qrt95::PlanPoint& last) override;
    void selectionClick(const qrt95::PlanPoint& p) override;
    void copyMoved(float dx, float dy) override;
    void copyMirrored(const qrt95::LineArc& m) override;
    // Base points that do not move: the selection is dropped and the next box awaited.
    void noMove() override;
    qrt95::XorFigure baseArrow(const qrt95::PlanPoint& p, const qrt95::PlanPoint& base1) const override;

private:
    // Copies the selection through the map; a refusal redraws the plan without the highlights.
    void apply(const ClmPointMap& map);
    void resetCycle();
    // Redraws an entry in a colour (a column with straight edges or its circle).
    void drawPart(int i, int32_t colour) const;
    void drawColumn(int k, int32_t colour) const;
    void highlightSelection() const;
    // 平行コピー from base point 1 to base point 2, and 対称コピー about a straight grid line.
    void ClmHeikoCopy(float dx, float dy);
    void ClmTaiSyoCopy(const qrt95::LineArc& m);
};

} // namespace plan
