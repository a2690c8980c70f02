// Lines of the drafting program in the area-boundary window: the import through the companion
// program (or the lines kept on a floor), their placing on a grid point, and the lines taken one by
// one as boundary lines (JWﾗｲﾝ取込み).
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/jw_import.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::setShown;

const QString kStartPrompt = QStringLiteral("取り込むJW線を指示して下さい");
const QString kNextPrompt = QStringLiteral("取り込むJW線を指示");
const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");
// Straight lines this short or shorter are not taken from the drawing.
constexpr float kShortLine = 100;

bool alreadyBoundary(const LineArc& e, const std::vector<LineArc>& lines)
{
    const int n = int(lines.size());
    vb::Array1<float> x1(n), y1(n), r(n), x2(n), y2(n);
    for (int k = 1; k <= n; ++k) {
        const LineArc& l = lines[size_t(k - 1)];
        x1(k) = l.x1, y1(k) = l.y1, r(k) = l.R, x2(k) = l.x2, y2(k) = l.y2;
    }
    return qrt95::Element_InList(e, int16_t(n), x1, y1, r, x2, y2);
}

} // namespace

QString frmKyokai::JwKyokaiFile(const QString& floorSuffix) const
{
    return qrt95::JwLines_Path(qrt95::kJwKyokaiPrefix, floorSuffix);
}

QString frmKyokai::JwWallFile() const
{
    return qrt95::JwLines_Path(qrt95::kJwWallPrefix, FloorNo());
}

// ------------------------------------------------------------------ the menus

void KyoJwCommand::mnuOpenJW_Click()
{
    const QString floor = w.FloorNo();
    const bool now = vb::FileExists(w.JwKyokaiFile(floor));
    const bool mae = !w.MaeKai.isEmpty() && vb::FileExists(w.JwKyokaiFile(w.MaeKai));
    const bool wall = vb::FileExists(w.JwWallFile());
    w.mnuNowJwData->setEnabled(now);
    w.mnuMaeJwData->setEnabled(mae);
    w.mnuNowWallJwData->setEnabled(wall);
    w.mnuUseJWdata->setEnabled(now || mae || wall);
}

void KyoJwCommand::mnuGetNewJW_Click()
{
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kKyoJwModeBack);
    if (!read.fileThere) {
        qrt95::JwImport_Leave(w);
        return;
    }
    // A file was left: the guide lines placed before go.
    w.JwSen.clear();
    Waiting.discard();
    std::vector<LineArc> taken;
    for (const LineArc& l : read.lines) {
        if (l.R == 0 && std::hypot(double(l.x2) - l.x1, double(l.y2) - l.y1) <= kShortLine)
            continue;
        taken.push_back(l);
    }
    if (taken.empty()) {
        qrt95::JwImport_Leave(w);
        return;
    }
    qrt95::JwImport_Taken();
    // The pick starts first: ending another command there drops what waits.
    enterPick();
    Waiting.set(std::move(taken));
}

void KyoJwCommand::loadKept(const QString& winPath)
{
    qrt95::JwLinesRead read = qrt95::JwLines_ReadPath(winPath);
    std::vector<LineArc> kept = std::move(read.lines);
    if (!read.report.whole())
        vbui::MsgBox(QStringLiteral("JWデータの一部が読めませんでした。読めた線だけを表示します。"), vbui::vbOKOnly,
                     QStringLiteral("JWデータ読込エラー"));
    if (kept.empty())
        return;
    w.JwSen = std::move(kept);
    w.ImportMode_Enter(kKyoJwModeBack);
    w.Plan_Redraw();
    enterPick();
}

void KyoJwCommand::enterPick()
{
    // Another command still running ends first.
    if (w.Command_Active() && w.Command_Active() != this)
        w.Return_Menu();
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.LabelKaku), static_cast<vbui::Control*>(w.SijiEndCom),
                             static_cast<vbui::Control*>(w.CalcPicture), static_cast<vbui::Control*>(w.KeyPicture),
                             static_cast<vbui::Control*>(w.KariEndCom)})
        if (c && c->Visible())
            setShown(*c, false);
    w.Command_Start(kCmdJwPick);
    w.SijiEndCom->setCaption(kCloseCaption);
    qrt95::SijiEndCom_Place(0, 0);
}

void KyoJwCommand::start()
{
    prompt_ = kStartPrompt;
    w.Menus_Lock();
}

// ------------------------------------------------------------------ the waiting lines

KyoJwCommand::KyoJwCommand(qrt95::PlanCommandForm& window) : KyoCommand(window)
{
    Waiting.onPlaced = [this](std::vector<LineArc>& lines, const qrt95::PlanPoint&) { placed(lines); };
}

void KyoJwCommand::placed(std::vector<LineArc>& lines)
{
    w.JwSen = std::move(lines);
    const QString floor = w.FloorNo();
    // lines placed by a click replace the floor's file
    if (!qrt95::JwLines_WritePath(w.JwKyokaiFile(floor), w.JwSen, qrt95::MayRewrite::Yes))
        vbui::MsgBox(QStringLiteral("JWデータを保存できませんでした。"), vbui::vbOKOnly,
                     QStringLiteral("JWデータ保存エラー"));
    w.Plan_Redraw();
    prompt_ = kStartPrompt;
    w.Prompt_Show(prompt_);
}

// ------------------------------------------------------------------ taking lines

void KyoJwCommand::JwLine_PickClick(qrt95::PlanPoint& p)
{
    // On every click, also when nothing is taken: an undo after a miss leaves the lines.
    w.Floor.KyoSen_Backup();
    std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    for (const LineArc& g : w.JwSen) {
        const bool hit = qrt95::Element_Pick_Check(p, g);
        if (!hit || alreadyBoundary(g, lines))
            continue;
        if (int(lines.size()) >= qrt95::kMaxBoundaryLines)
            return;
        qrt95::Paint_Element(g, 0);
        qrt95::Paint_Element(g, kKyoLineColour);
        lines.push_back(g);
        // Written at once: a suspend right after keeps the line.
        w.KyokaiData_Save();
        prompt_ = kNextPrompt;
        return;
    }
}

bool KyoJwCommand::stepBack(const qrt95::PlanPoint&)
{
    // A right button while lines wait to be placed ends the import.
    if (!Waiting.empty()) {
        Waiting.discard();
        endList();
        return true;
    }
    return false;
}

void KyoJwCommand::endList()
{
    w.ImportMode_Leave();
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    setShown(*w.SijiEndCom, false);
    w.JwSen.clear();
    Waiting.discard();
    w.Return_Menu();
    w.Plan_Redraw();
}

void KyoJwCommand::cancel()
{
    // The guide lines stay shown; the waiting lines go.
    Waiting.discard();
    w.ImportMode_Leave();
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
}

} // namespace plan
