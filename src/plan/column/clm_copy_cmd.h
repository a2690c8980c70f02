#pragma once
// The copy commands of the column window (平行コピー, 対称コピー): the selection by box and by
// click, the base points or the mirror line, and the copy.
#include "plan/column/clm_copy.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmCLM;

class ClmCopyCmd {
public:
    explicit ClmCopyCmd(frmCLM& w) : w(w) {}
    ClmCopyCmd(const ClmCopyCmd&) = delete;
    ClmCopyCmd& operator=(const ClmCopyCmd&) = delete;

    void registerCommands();

    ClmSelection Sel;
    qrt95::PickedElement TaiSyoLine;   // the mirror line

    void ClmCopy_Siji(float x, float y);
    void ClmHeikoCopy();
    void ClmTaiSyoCopy();

private:
    frmCLM& w;

    void start();
    void endList();
    bool heiko() const;
    QString firstPrompt() const;
    // Redraws an entry in a colour (a column with straight edges or its circle).
    void drawPart(int i, int32_t colour) const;
    void drawColumn(int k, int32_t colour) const;
    void highlightSelection() const;
    void apply(const ClmPointMap& map, bool mirror);
    void resetCycle();
};

} // namespace plan
