// The placed column command (置き柱): a grid crossing, the side of the column centre, then the
// size entry on the calculator.
#include "plan/column/clm_commands.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/frm_clm.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

namespace {

constexpr int kGuideBand = 11;
const QString kCrossingPrompt = QStringLiteral("柱の基準点を指示して下さい。");
const QString kSidePrompt = QStringLiteral("柱芯の位置を指示して下さい。");

// The pick distance of the canvas view.
double placeTolerance()
{
    // A ViewRitu of zero is read as 1 so that the division holds. With ZuScale 100 and ViewRitu 2
    // the result is 100, and zooming in to 4 halves it to 50.
    const qrt95::PlanViewState& v = qrt95::planView();
    return 2.0 * v.ZuScale / (v.ViewRitu != 0 ? v.ViewRitu : 1.0f);
}

} // namespace

QString ClmPlaceCommand::name() const { return kCmdOkiCLM; }

QString ClmPlaceCommand::prompt() const
{
    switch (step_) {
    case Step::PickCrossing:
        return kCrossingPrompt;
    case Step::PickSide:
        return kSidePrompt;
    case Step::TypeSize:
        return ClmPlace_Prompt(type_);
    }
    return QString();
}

void ClmPlaceCommand::start()
{
    step_ = Step::PickCrossing;
    crossing_ = {};
    type_ = 0;
    w.Band(kGuideBand).forget();
    w.CalcMae_Clear();
    qrt95::setShown(*w.ComHelpBotn, true);
}

// Takes the two picks in turn; once the size is awaited, further clicks change nothing. The point
// is passed by reference and the snap may move it.
void ClmPlaceCommand::OkiCLM(qrt95::PlanPoint& p)
{
    int16_t snapped = 0;
    if (step_ == Step::PickCrossing) {
        qrt95::LineA_Snap(p.x, p.y, snapped);
        // Off a crossing the click is ignored and the step stays, so the user can simply pick
        // again.
        if (snapped == 0)
            return;
        crossing_ = p;
        step_ = Step::PickSide;
        w.ClmMenus_Disable();
        qrt95::Marks_Erase();
        return;
    }
    if (step_ != Step::PickSide)
        return;
    // The snap result is not tested here: this pick only has to show a side, so a point away from
    // any crossing counts too.
    qrt95::LineA_Snap(p.x, p.y, snapped);
    type_ = ClmPlace_Type(double(p.x) - crossing_.x, double(p.y) - crossing_.y, placeTolerance());
    step_ = Step::TypeSize;
    w.Calc_Open(p.x, p.y);
    w.CalcMae_Offer();
}

// Enters the size step directly from a known crossing and placement, in place of the two picks. It
// neither opens the calculator nor disables the menus.
void ClmPlaceCommand::sizeEntryAt(const qrt95::PlanPoint& crossing, int16_t type)
{
    crossing_ = crossing;
    type_ = type;
    step_ = Step::TypeSize;
}

void ClmPlaceCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ != Step::PickSide)
        return;
    const int16_t type = ClmPlace_Type(double(p.x) - crossing_.x, double(p.y) - crossing_.y, placeTolerance());
    // The guide is built from the crossing, not from the pointer, so it jumps between the nine
    // placements instead of following the cursor.
    const ClmRect g = ClmPlace_Guide(type, crossing_.x, crossing_.y);
    w.Band(kGuideBand).show(qrt95::XorFigure{qrt95::kKindBox, g.x1, g.y1, 0, g.x2, g.y2, kClmRed});
}

qrt95::Entry ClmPlaceCommand::typed(const QString& entry)
{
    QString t = entry;
    if (!entryValue(t))
        return qrt95::Entry::Refused;
    entryOrPrevious(t);
    qrt95::CalcDspCombo_Add(w, t);
    w.CalcText_Set(t);
    OkiCLMKettei(t);
    // Read back after OkiCLMKettei, because restart() clears the calculator text while an
    // unrecognised entry leaves it standing.
    w.CalcDspCombo->setText(w.CalcText());
    return qrt95::Entry::Taken;
}

// Runs after a stored column and after a refusal alike, so the command stays active for the next
// crossing. The old crossing and type remain until the next picks overwrite them.
void ClmPlaceCommand::restart()
{
    w.Band(kGuideBand).erase();
    step_ = Step::PickCrossing;
    w.CalcText_Clear();
    w.ClmMenus_Enable();
}

void ClmPlaceCommand::OkiCLMKettei(const QString& entry)
{
    qrt95::Marks_Erase();
    const ClmPlaceOutcome r = ClmPlace_Check(w.Floor, crossing_.x, crossing_.y, type_, entry);
    // The step stays at TypeSize, so another size can be typed for the same crossing.
    if (r.status == ClmPlaceStatus::NotRecognised)
        return;
    if (r.status != ClmPlaceStatus::Stored) {
        vbui::MsgBox(r.message, vbui::vbOKOnly, kClmPlaceTitle);
        restart();
        return;
    }
    // The undo copy is written from Floor, so it must be taken before the append. Taking it only
    // after the check keeps a refused entry from replacing the earlier copy.
    w.Undo_Backup();
    const int p = ClmPlace_Append(w.Floor, r.corners);
    w.Band(kGuideBand).erase();
    w.CalcMae_Set(entry);
    ClmPartShape_Draw(w.Floor.part(p), kClmFreePartColour);
    w.Floor_Save();
    restart();
}

void ClmPlaceCommand::cancel() { w.Band(kGuideBand).erase(); }

} // namespace plan
