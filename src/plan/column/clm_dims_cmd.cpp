// The column window's dimension display (柱寸法) and the change of a free square into a round
// column (円柱に変更).
#include "plan/column/clm_commands.h"

#include "plan/column/clm_dims.h"
#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_round.h"
#include "plan/column/frm_clm.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/grid/snpo_make.h"

namespace plan {

ClmDimTarget frmCLM::ClmSnpo_Draw(float x, float y, int32_t colour)
{
    // Held until the function returns, so the search and the drawing both run in the busy state.
    qrt95::PlanBusy busy(*this);
    const ClmDimTarget t = ClmSnpo_Find(Floor, x, y);
    if (!t.found())
        return t;
    for (const ClmEdgeDim& d : ClmSnpo_Dims(Floor, t)) {
        // A fresh record for each edge, dropped at the end of the pass: the dimensions are drawn
        // but not kept in the floor.
        qrt95::GridDimension dim;
        qrt95::Snpo_Make(*this, d.edge, d.px, d.py, dim, colour);
    }
    return t;
}

// ------------------------------------------------------------------ 柱寸法表示

QString ClmDimsCommand::name() const { return kCmdClmSnpo; }

QString ClmDimsCommand::prompt() const { return QStringLiteral("寸法表示する柱を指示"); }

void ClmDimsCommand::start()
{
    measured_ = {};
    qrt95::setShown(*w.ComHelpBotn, false);
}

// A click that hits nothing leaves both numbers in measured_ at 0, replacing the earlier target.
void ClmDimsCommand::click(qrt95::PlanPoint& p) { measured_ = w.ClmSnpo_Draw(p.x, p.y, kClmDimColour); }

// ------------------------------------------------------------------ 円柱に変更

QString ClmRoundCommand::name() const { return kCmdToEnCLM; }

QString ClmRoundCommand::prompt() const { return QStringLiteral("円柱に変更する柱を指示"); }

void ClmRoundCommand::start() { qrt95::setShown(*w.ComHelpBotn, false); }

void ClmRoundCommand::click(qrt95::PlanPoint& p)
{
    // Clicks are ignored while KeyPicture is showing; the pointer is tested first because it may
    // be null.
    if (w.KeyPicture && w.KeyPicture->isVisible())
        return;
    qrt95::PlanBusy busy(w);
    // The change is made in w.Floor itself and the part's number comes back, so the part is drawn
    // from its new state; 0 means nothing to draw.
    const int part = ClmEn_Henko(w.Floor, p.x, p.y);
    if (part != 0)
        ClmPartShape_Draw(w.Floor.part(part), kClmFreePartColour);
}

} // namespace plan
