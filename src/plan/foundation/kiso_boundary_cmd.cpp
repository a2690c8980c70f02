// 境界線べた基礎: the picks and their closing.
#include "plan/foundation/kiso_boundary_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "platform/ui/dialogs.h"
#include "shared/model/grid/line_pick.h"
#include "shared/ui/forms/form_buttons.h"

namespace plan {

namespace {

// Collects the boundary lines of a mat click by click and closes them into one. Clicks in the pick
// step add lines to Picks; the instruction end runs MatBoundary_Close, which either keeps the
// picks so that more can follow, or draws and clears them and goes on to the inherited naming.
// Outside the pick step, prompts and step back are left to MatRegionCommand.
constexpr int kMaxBetaPicks = 64;
using vb::palette::kMagenta;   // 13

} // namespace

MatBoundaryCommand::MatBoundaryCommand(qrt95::PlanCommandForm& window)
    : MatRegionCommand(window), Picks(kMaxBetaPicks, kMagenta)
{
}

QString MatBoundaryCommand::prompt() const
{
    if (step_ != Step::Pick)
        return MatRegionCommand::prompt();
    if (Picks.count() == 0)
        return QStringLiteral(" べた基礎の第1線を指示。");
    return qrt95::LinePick_Prompt(QStringLiteral("べた基礎"), Picks.count() + 1);
}

void MatBoundaryCommand::start()
{
    MatRegionCommand::start();
    Picks.clear();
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
    if (e)
        Picks.pick(QStringLiteral("べた基礎"), p, *e);
}

bool MatBoundaryCommand::stepBack(const qrt95::PlanPoint& at)
{
    if (step_ != Step::Pick)
        return MatRegionCommand::stepBack(at);
    // With no pick to take back, false is returned and nothing changes; taking back the last one
    // also hides the end button, since an empty chain cannot be closed.
    if (Picks.count() < 1)
        return false;
    Picks.takeBack();
    if (Picks.count() < 1)
        qrt95::setShown(*w.SijiEndCom, false);
    return true;
}

void MatBoundaryCommand::cancel()
{
    MatRegionCommand::cancel();
    Picks.clear();
    qrt95::setShown(*w.SijiEndCom, false);
}

void MatBoundaryCommand::MatBoundary_Close()
{
    if (step_ != Step::Pick || Picks.count() < 1)
        return;
    qrt95::setShown(*w.SijiEndCom, false);
    std::vector<BetaPick> picks;
    // Picks counts its lines from 1, so three picks are read as k = 1, 2, 3.
    for (int k = 1; k <= Picks.count(); ++k)
        picks.push_back({Picks.side(k), Picks.click(k).x, Picks.click(k).y});
    QString cmd = kCmdKyokaiBeta;
    const MatBoundaryOutcome o = plan::MatBoundary_Close(w.Floor, picks, cmd);
    if (o.result == MatBoundaryOutcome::Open) {
        // No corner closes the chain: more elements may be picked, then the button again.
        qrt95::SijiEndCom_Place(Picks.side(1).x2, Picks.side(1).y2);
        return;
    }
    if (o.result == MatBoundaryOutcome::NoCrossing)
        return;
    // The lines have to be drawn before clear() empties the list they come from.
    Picks.draw();
    Picks.clear();
    if (!o.region.message.isEmpty())
        vbui::MsgBox(o.region.message, vbui::vbOKOnly, kMatAddTitle);
    w.Plan_Redraw();
    // A mat that was neither named nor retraced ends here, after its message if it has one.
    if (o.region.result == MatRegionOutcome::Named || o.region.result == MatRegionOutcome::Retraced)
        nameAsk();
}

} // namespace plan
