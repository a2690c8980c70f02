// The column window's dimension display (柱寸法) and the change of a free square into a round
// column (円柱に変更).
#include "plan/column/frm_clm.h"

#include "plan/column/clm_dims.h"
#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_round.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/snpo_make.h"

namespace plan {

void frmCLM::registerDimsCommands()
{
    auto oneClick = [this](const QString& name, const QString& prompt) {
        qrt95::PlanCommandHooks c;
        c.name = name;
        c.firstPrompt = prompt;
        c.keepsMarks = true;
        c.onStart = [this] {
            SijiCLMNo = 0;
            SijiPartNo = 0;
            qrt95::setShown(*ComHelpBotn, false);
        };
        return c;
    };
    qrt95::PlanCommandHooks dims = oneClick(kCmdClmSnpo, QStringLiteral("寸法表示する柱を指示"));
    dims.onClick = [this](float& x, float& y) { ClmSnpo_Draw(x, y, kClmDimColour); };
    Command_Register(dims);

    qrt95::PlanCommandHooks round = oneClick(kCmdToEnCLM, QStringLiteral("円柱に変更する柱を指示"));
    round.onClick = [this](float& x, float& y) { ClmEn_Henko(x, y); };
    Command_Register(round);
}

void frmCLM::ClmSnpo_Draw(float x, float y, int32_t colour)
{
    qrt95::PlanBusy busy(*this);
    SijiPartNo = 0;
    SijiCLMNo = 0;
    const ClmDimTarget t = ClmSnpo_Find(Floor, x, y);
    if (!t.found())
        return;
    SijiCLMNo = int16_t(t.column);
    SijiPartNo = int16_t(t.part);
    for (const ClmEdgeDim& d : ClmSnpo_Dims(Floor, t)) {
        qrt95::GridDimension dim;
        qrt95::Snpo_Make(*this, d.edge, d.px, d.py, dim, colour);
    }
}

void frmCLM::ClmEn_Henko(float x, float y)
{
    if (KeyPicture && KeyPicture->isVisible())
        return;
    qrt95::PlanBusy busy(*this);
    SijiPartNo = 0;
    SijiCLMNo = 0;
    const int p = plan::ClmEn_Henko(Floor, x, y);
    if (p == 0)
        return;
    SijiPartNo = int16_t(p);
    ClmPartShape_Draw(Floor.part(p), kClmFreePartColour);
}

} // namespace plan
