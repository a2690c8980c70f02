// The column window's command menus, the scale entry, and what it does on pointer moves and cancels.
#include "plan/column/clm_commands.h"
#include "plan/column/clm_jw_cmd.h"
#include "plan/column/frm_clm.h"

#include "platform/core/vbpath.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::setShown;

void frmCLM::Menu_Command(const QString& cmdName, bool hidesCopyButton)
{
    NoNameMark_Erase();
    Command_Switch(cmdName, CommandSwitch().endedBy(RunningEnd::Kept).hiding(hidesCopyButton ? ComClmCopy : nullptr));
}

void frmCLM::MnuCLMname_Click() { Menu_Command(kCmdClmName, false); }

void frmCLM::Mnufile1_Click()
{
    qrt95::Marks_Erase();
    Command_Start(kCmdScale);
    Calc_OpenAwayFromGrid(30000, 0);
    ClmMenus_Disable();
    if (KariEndCom->isVisible())
        setShown(*KariEndCom, false);
    qrt95::WariCom_Show();
}

void frmCLM::pointerMoved(const qrt95::PlanPoint&)
{
    if ((JwCmd && !JwCmd->Lines.placed.empty()) ||
        vb::FileExists(qrt95::runState().PrgDrive + QStringLiteral("\\ZURodiDoderuz\\CADZFile.txt")))
        mnuOpenJW->setEnabled(true);
    // A free part is looked for again at the next floor move.
    AllTogoFlag = -1;
}

void frmCLM::commandEnded()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(KariEndCom), static_cast<vbui::Control*>(LabelKaku)})
        if (c && c->Visible())
            setShown(*c, false);
    setShown(*ComHelpBotn, true);
    CalcMae_Clear();
    ClmMenus_Enable();
}

bool frmCLM::undoAllowed() const { return !KariEndCom->isVisible(); }

} // namespace plan
