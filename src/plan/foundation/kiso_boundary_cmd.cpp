// 境界線べた基礎: the picks and their closing.
#include "plan/foundation/kiso_boundary_cmd.h"

#include "plan/foundation/frm_kiso.h"
#include "platform/ui/dialogs.h"
#include "shared/model/grid/line_pick.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/line_pick_command.h"

namespace plan {

namespace {

constexpr int kMaxBetaPicks = 64;
constexpr int32_t kMagenta = 0xFF00FF;   // 13

} // namespace

MatBoundaryCommand::MatBoundaryCommand(qrt95::PlanCommandForm& window) : MatRegionCommand(window)
{
    for (vb::Array1<float>* a : {&PickX1, &PickY1, &PickR, &PickX2, &PickY2})
        a->ReDim(kMaxBetaPicks + 1);
}

QString MatBoundaryCommand::prompt() const
{
    if (step_ != Step::Pick)
        return MatRegionCommand::prompt();
    if (PickSu == 0)
        return QStringLiteral(" べた基礎の第1線を指示。");
    return qrt95::LinePick_Prompt(QStringLiteral("べた基礎"), PickSu + 1);
}

void MatBoundaryCommand::start()
{
    MatRegionCommand::start();
    picksClear();
}

void MatBoundaryCommand::click(qrt95::PlanPoint& p)
{
    if (step_ == Step::Name) {
        MatCut_Click(p);
        return;
    }
    if (step_ == Step::Pick)
        MatBoundary_LinePick(p);
}

void MatBoundaryCommand::MatBoundary_LinePick(const qrt95::PlanPoint& p)
{
    const std::optional<LineArc> e = MatBoundary_Line(w.Floor, p.x, p.y);
    if (!e || PickSu >= kMaxBetaPicks)
        return;
    const int16_t before = PickSu;
    qrt95::Line_Pick_Command(QStringLiteral("べた基礎"), p.x, p.y, e->x1, e->y1, e->R, e->x2, e->y2, PickSu, PickX1,
                             PickY1, PickR, PickX2, PickY2, kMagenta);
    if (PickSu != before)
        pickClicks_.push_back(p);
}

void MatBoundaryCommand::picksDraw() const
{
    for (int k = 1; k <= PickSu; ++k)
        qrt95::Rubber_DrawElement(LineArc{PickX1(k), PickY1(k), PickR(k), PickX2(k), PickY2(k)}, kMagenta);
}

void MatBoundaryCommand::picksClear()
{
    for (int k = 1; k <= kMaxBetaPicks; ++k)
        PickX1(k) = PickY1(k) = PickR(k) = PickX2(k) = PickY2(k) = 0;
    PickSu = 0;
    pickClicks_.clear();
}

bool MatBoundaryCommand::stepBack(const qrt95::PlanPoint& at)
{
    if (step_ != Step::Pick)
        return MatRegionCommand::stepBack(at);
    if (PickSu < 1)
        return false;
    const int n = PickSu;
    qrt95::Rubber_DrawElement(LineArc{PickX1(n), PickY1(n), PickR(n), PickX2(n), PickY2(n)}, kMagenta);
    PickX1(n) = PickY1(n) = PickR(n) = PickX2(n) = PickY2(n) = 0;
    PickSu = int16_t(n - 1);
    pickClicks_.pop_back();
    if (PickSu < 1)
        qrt95::setShown(*w.SijiEndCom, false);
    return true;
}

void MatBoundaryCommand::cancel()
{
    MatRegionCommand::cancel();
    picksClear();
    qrt95::setShown(*w.SijiEndCom, false);
}

void MatBoundaryCommand::MatBoundary_Close()
{
    if (step_ != Step::Pick || PickSu < 1)
        return;
    qrt95::setShown(*w.SijiEndCom, false);
    std::vector<BetaPick> picks;
    for (int k = 1; k <= PickSu; ++k)
        picks.push_back({{PickX1(k), PickY1(k), PickR(k), PickX2(k), PickY2(k)},
                         pickClicks_[size_t(k - 1)].x,
                         pickClicks_[size_t(k - 1)].y});
    QString cmd = kCmdKyokaiBeta;
    const MatBoundaryOutcome o = plan::MatBoundary_Close(w.Floor, picks, cmd);
    if (o.result == MatBoundaryOutcome::Open) {
        // No corner closes the chain: more elements may be picked, then the button again.
        qrt95::SijiEndCom_Place(PickX2(1), PickY2(1));
        return;
    }
    if (o.result == MatBoundaryOutcome::NoCrossing)
        return;
    picksDraw();
    picksClear();
    if (!o.region.message.isEmpty())
        vbui::MsgBox(o.region.message, vbui::vbOKOnly, kMatAddTitle);
    w.Plan_Redraw();
    if (o.region.result == MatRegionOutcome::Named || o.region.result == MatRegionOutcome::Retraced)
        nameAsk();
}

} // namespace plan
