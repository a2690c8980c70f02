/*
 * Prepares the shared view, job and form state for a plan window: the floor it opens on, a usable
 * drawing scale and base view, cleared entries, and the place of the text size button.
 */
#include "shared/ui/plancmd/plan_window_setup.h"

#include "platform/ui/screen.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/plancmd/plan_command_form.h"

namespace qrt95 {

int PlanWindow_GridReturnFloor()
{
    // The return codes are used up by reading: with ReturnKai 3 the first call gives 3, the next
    // one 1.
    JobContext& c = jobContext();
    if (c.ReturnWork > 0)
        c.ReturnWork = 0;
    int floor = 1;
    if (c.ReturnKai > 0) {
        floor = c.ReturnKai;
        c.ReturnKai = 0;
    }
    return floor;
}

static void ZuScale_Default(PlanViewState& v)
{
    // Written as a negation so that a NaN scale also becomes 150, besides zero and negative ones.
    if (!(v.ZuScale > 0))
        v.ZuScale = 150;
}

void PlanView_BaseAtScale()
{
    PlanViewState& v = planView();
    ZuScale_Default(v);
    PlanView_Base(v);
}

float PlanFloor_ViewReset(PlanCommandForm& form)
{
    PlanViewState& v = planView();
    ZuScale_Default(v);
    v.PanX = v.PanY = 0;
    form.Picture1->Cls();
    // A view already set is kept, so the zoom carries over from floor to floor.
    if (v.ViewRitu == 0)
        PlanView_Base(v);
    v.PickWinNo = 0;
    FormServicesState& st = formState();
    form.CalcTexts_Clear();
    st.KeyText.clear();
    st.KeyMaeText.clear();
    return v.ZuScale;
}

void TextSizeButton_Layout(PlanCommandForm& form, vbui::CommandButton& button)
{
    const double k = form.Width() / 1000;
    button.setFontSize(0.5 * k);
    button.setHeight(form.ComHelpBotn->Height() * 2 / 3);
    button.setWidth(form.ComHelpBotn->Width() * 2);
    button.setLeft(form.Picture1->Left() + form.Picture1->Width() - button.Width());
    // A button 30 high starts 24 above the canvas and overlaps it by 6, hence the raise() below.
    button.setTop(form.Picture1->Top() - button.Height() * 4 / 5);
    button.raise();
    button.setCaption(planView().SnpoMojiSize == 1 ? QStringLiteral("寸法文字→大") : QStringLiteral("寸法文字→小"));
}

} // namespace qrt95
