#include "shared/ui/plancmd/jw_import.h"

#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"

namespace qrt95 {

QString JwImport_ProgramFile(const QString& name)
{
    return runState().PrgDrive + QStringLiteral("\\ZURodiDoderuz\\") + name;
}

bool JwImport_Available() { return vb::FileExists(JwImport_ProgramFile(kCadPickProgram)); }

bool JwImport_Run(QVector<LineArc>& lines, const QString& explanation, int limit)
{
    lines.clear();
    const QString program = JwImport_ProgramFile(kCadPickProgram);
    const qint64 pid = vb::FileExists(program) ? vbui::StartProgram(vb::mapPath(program)) : 0;
    if (pid == 0) {
        vbui::MsgBox(QStringLiteral("取込プログラム「CadPick.exe」を起動できませんでした。"), vbui::vbOKOnly);
        return false;
    }
    Process_WaitExit(pid);
    if (CadzFile_Read(JwImport_ProgramFile(kCadzFileName), lines, limit))
        return true;
    vbui::MsgBox(kJwNoDataText + QStringLiteral("\r　\r") + explanation, vbui::vbOKOnly);
    return false;
}

JwImportRead JwImport_Open(PlanCommandForm& w, int32_t modeBack, int limit)
{
    w.ImportMode_Enter(modeBack);
    CmdIfm_Wait(w);
    JwImportRead r;
    JwImport_HelpText(r.help);
    r.fileThere = JwImport_Run(r.lines, r.help, limit);
    return r;
}

void JwImport_Leave(PlanCommandForm& w)
{
    w.ImportMode_Leave();
    CmdIfm_Restore();
}

} // namespace qrt95
