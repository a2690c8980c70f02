// The import of lines through the companion program, placed by a click.
#include "plan/grid/kjs_jw.h"
#include "platform/core/palette.h"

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

constexpr int32_t kImportColour = vb::palette::kBlue;   // the window while lines are pending

} // namespace

KjsJw::KjsJw(frmKJS& w) : KjsPart(w)
{
    Waiting.onPlaced = [this](std::vector<qrt95::LineArc>& lines, const qrt95::PlanPoint&) { placed(lines); };
    Waiting.onDropped = [this] { leaveImport(); };
}

void KjsJw::registerCommands()
{
    w.Menu_Set(*w.comJwcGet, [this] { guard(w, [this] { comJwcGet_Click(); }); });
}

void KjsJw::comJwcGet_Click()
{
    vbui::DoEvents();
    Waiting.lines.clear();
    Waiting.drawn.clear();
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kImportColour, JwcSetumei());
    if (read.lines.isEmpty()) {
        // nothing to place: the window leaves the import at once
        qrt95::JwImport_Leave(w);
        return;
    }
    qrt95::JwImport_Taken();
    Waiting.set(std::vector<qrt95::LineArc>(read.lines.begin(), read.lines.end()));
}

void KjsJw::placed(const std::vector<qrt95::LineArc>& lines)
{
    QVector<qrt95::GridLine> grid;
    for (const qrt95::LineArc& at : lines) {
        grid << gridLine(at.R != 0 ? 3 : 2, at.x1, at.y1, at.R, at.x2, at.y2);
        draw(grid.back().kind, at, kKjsYellow);
    }
    w.BeforeChange();   // the placed lines replace the working grid lines
    guard(w, [&] { GridLines_Write(kjsWorkPath(kLineA), grid); });
    leaveImport();
    w.Return_Menu();
}

void KjsJw::leaveImport()
{
    w.ImportMode_Leave();
    qrt95::setShown(*w.SijiEndCom, false);
    w.Plan_Redraw();
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
}

} // namespace plan
