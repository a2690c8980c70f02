#include "shared/ui/plancmd/jw_import.h"

#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/system.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/grid/grid_pick.h"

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

namespace {

void xorElement(const LineArc& e, int32_t colour)
{
    Rubber_Draw(e.R > 0 ? kKindArc : kKindLine, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

} // namespace

void JwWaitingLines::set(std::vector<LineArc> relative)
{
    lines = std::move(relative);
    drawn.clear();
}

void JwWaitingLines::takeOff()
{
    for (const LineArc& d : drawn)
        xorElement(d, colour_);
    drawn.clear();
}

void JwWaitingLines::follow(float x, float y)
{
    if (lines.empty())
        return;
    takeOff();
    for (const LineArc& l : lines) {
        drawn.push_back(JwLine_Placed(l, x, y));
        xorElement(drawn.back(), colour_);
    }
}

bool JwWaitingLines::place(float& x, float& y, std::vector<LineArc>& placed)
{
    if (lines.empty())
        return false;
    int16_t snapped = 0;
    float sx = x, sy = y;
    LineA_Snap(sx, sy, snapped);
    if (!snapped)
        return false;
    x = sx;
    y = sy;
    takeOff();
    placed.clear();
    for (const LineArc& l : lines)
        placed.push_back(JwLine_Placed(l, sx, sy));
    lines.clear();
    return true;
}

void JwWaitingLines::drop()
{
    takeOff();
    lines.clear();
}

} // namespace qrt95
