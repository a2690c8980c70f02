// The import of lines through the companion program, placed by a click.
#include "plan/grid/kjs_jw.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_grid_files.h"
#include "plan/grid/kjs_help.h"
#include "platform/ui/system.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/plancmd/jw_import.h"

namespace plan {

namespace {

constexpr int32_t kImportColour = 0xFF0000;            // the window while lines are pending
constexpr int32_t kSystemColour = int32_t(0x80000000);  // and otherwise

void xorDraw(const qrt95::LineArc& l)
{
    qrt95::Rubber_Draw(l.R != 0 ? 3 : 2, l.x1, l.y1, l.R, l.x2, l.y2, kKjsRed, 0);
}

} // namespace

void KjsJw::registerCommands()
{
    w.comJwcGet->onClick = [this] { guard(w, [this] { comJwcGet_Click(); }); };
}

void KjsJw::comJwcGet_Click()
{
    vbui::DoEvents();
    w.setBackColor(kImportColour);
    Pending.clear();
    Drawn.clear();
    QVector<qrt95::LineArc> lines;
    if (!qrt95::JwImport_Run(lines, JwcSetumei()) || lines.isEmpty()) {
        // nothing to place: the window leaves the import at once
        leaveImport();
        qrt95::CmdIfm_Show();
        return;
    }
    Pending = lines;
}

void KjsJw::eraseGuide()
{
    for (const qrt95::LineArc& l : Drawn)
        xorDraw(l);
    Drawn.clear();
}

void KjsJw::guide(float x, float y)
{
    if (!pending())
        return;
    eraseGuide();
    for (const qrt95::LineArc& l : Pending) {
        const qrt95::LineArc at = qrt95::JwLine_Placed(l, x, y);
        xorDraw(at);
        Drawn << at;
    }
}

void KjsJw::leaveImport()
{
    Pending.clear();
    Drawn.clear();
    w.setBackColor(kSystemColour);
}

bool KjsJw::place(float x, float y)
{
    if (!pending())
        return false;
    eraseGuide();
    QVector<qrt95::GridLine> placed;
    for (const qrt95::LineArc& l : Pending) {
        const qrt95::LineArc at = qrt95::JwLine_Placed(l, x, y);
        placed << gridLine(at.R != 0 ? 3 : 2, at.x1, at.y1, at.R, at.x2, at.y2);
        draw(placed.back().kind, at, kKjsYellow);
    }
    guard(w, [&] { GridLines_Write(kjsWorkPath(kLineA), placed); });
    drop();
    w.Return_Menu();
    return true;
}

void KjsJw::drop()
{
    if (!pending())
        return;
    eraseGuide();
    leaveImport();
    qrt95::setShown(*w.SijiEndCom, false);
    w.Plan_Redraw();
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
}

} // namespace plan
