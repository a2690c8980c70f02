// Deleting boundary lines: inside a rectangle, or under a click. The regions keep their own edges.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "plan/area/model/area_line_edit.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

namespace {

constexpr int kRectBand = 1;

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

QString KyoLineDeleteRectCommand::prompt() const
{
    if (step_ == Step::PickSecondCorner)
        return QStringLiteral(" 矩形の第２点を指示して下さい。");
    return started_ ? QStringLiteral(" 矩形の第１点を指示して下さい。") : QStringLiteral(" 矩形の第1点を指示して下さい。");
}

void KyoLineDeleteRectCommand::start()
{
    step_ = Step::PickFirstCorner;
    started_ = false;
    corner_ = {};
    qrt95::setShown(*w.ComHelpBotn, false);
}

void KyoLineDeleteRectCommand::KyoSenRect_DeleteClick(qrt95::PlanPoint& p)
{
    if (step_ == Step::PickFirstCorner) {
        corner_ = p;
        step_ = Step::PickSecondCorner;
        return;
    }
    w.Band(kRectBand).erase();
    {
        qrt95::PlanBusy busy(w);
        area::KyoSen_DeleteInRect(w.Floor, at(corner_), at(p));
        afterDelete(w);
    }
    step_ = Step::PickFirstCorner;
    started_ = true;
}

void KyoLineDeleteRectCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSecondCorner)
        w.Band(kRectBand).show(qrt95::XorFigure{qrt95::kKindBox, corner_.x, corner_.y, 0, p.x, p.y, kKyoRed});
}

void KyoLineDeleteRectCommand::cancel()
{
    step_ = Step::PickFirstCorner;
    started_ = false;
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
