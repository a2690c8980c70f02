// Deleting boundary lines: inside a rectangle, or under a click. The regions keep their own edges.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "plan/area/model/area_line_edit.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

namespace {

area::PlanPoint at(const qrt95::PlanPoint& p) { return {p.x, p.y}; }

// After a deletion: the floor was written by the model; a failed write is told here, and the plan
// is drawn without the deleted lines.
void afterDelete(frmKyokai& w)
{
    w.KyokaiData_Save();
    w.Menus_Unlock();
    w.Plan_Redraw();
}

} // namespace

// ------------------------------------------------------------------ 境界線矩囲削除

QString KyoLineDeleteRectCommand::prompt() const { return boxPrompt(QStringLiteral(" 矩形の第1点を指示して下さい。")); }

void KyoLineDeleteRectCommand::start()
{
    BoxCommand::start();
    qrt95::setShown(*w.ComHelpBotn, false);
}

void KyoLineDeleteRectCommand::boxDone(const KyoBox& box, const qrt95::PlanPoint&)
{
    {
        qrt95::PlanBusy busy(w);
        area::KyoSen_DeleteInRect(w.Floor, area::PlanPoint{box.x1, box.y1}, area::PlanPoint{box.x2, box.y2});
        afterDelete(w);
    }
    step_ = Step::PickFirstCorner;
    again_ = true;
}

void KyoLineDeleteRectCommand::cancel()
{
    BoxCommand::cancel();
    again_ = false;
}

// ------------------------------------------------------------------ 境界線要素削除

void KyoLineDeleteOneCommand::start() { qrt95::setShown(*w.ComHelpBotn, false); }

void KyoLineDeleteOneCommand::KyoSenElem_DeleteClick(qrt95::PlanPoint& p)
{
    qrt95::PlanBusy busy(w);
    area::KyoSen_DeleteAtClick(w.Floor, at(p));
    afterDelete(w);
}

} // namespace plan
